// The names a course list shows in the room it has: two different students
// never read alike, the first name's initial stays, the surname is cut in
// its middle.
#include "common/text/Kurzname.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

using Kurzname::Eintrag;

namespace {

// One unit a character, "…" included; bold one more per name.
double zeichen(const QString &text, const Eintrag &e) { return double(text.size()) + (e.fett ? 1 : 0); }

// "Nachname|Vorname@Breite" (Breite default 14).
std::vector<Eintrag> eintraege(const QStringList &namen)
{
    std::vector<Eintrag> out;
    for (const QString &n : namen) {
        Eintrag e;
        const QString name = n.section(QLatin1Char('@'), 0, 0);
        e.nachname = name.section(QLatin1Char('|'), 0, 0);
        e.vorname = name.section(QLatin1Char('|'), 1);
        e.breite = n.contains(QLatin1Char('@')) ? n.section(QLatin1Char('@'), 1).toDouble() : 14;
        if (e.nachname.startsWith(QLatin1Char('*'))) {
            e.nachname = e.nachname.mid(1);
            e.fett = true;
        }
        out.push_back(e);
    }
    return out;
}

// What must hold for every set of names: each text fits its room (unless
// even "N…n, V." does not), different names read differently, the surname's
// first letter and the first name's initial stay.
QString verletzt(const std::vector<Eintrag> &e, const QStringList &t, const Kurzname::Mass &mass)
{
    QHash<QString, QString> wer;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const QString &text = t.at(int(i));
        const QString voll = Kurzname::voll(e[i].nachname, e[i].vorname);
        if (mass(text, e[i]) > e[i].breite)
            return QStringLiteral("%1 wider than %2").arg(text).arg(e[i].breite);
        if (!text.startsWith(e[i].nachname.left(1)))
            return text + QStringLiteral(" lost the surname's start");
        if (!e[i].vorname.isEmpty() && !text.contains(QStringLiteral(", ") + e[i].vorname.left(1)))
            return text + QStringLiteral(" lost the initial");
        if (wer.contains(text) && wer.value(text) != voll)
            return QStringLiteral("%1 and %2 both read %3").arg(wer.value(text), voll, text);
        wer.insert(text, voll);
    }
    return QString();
}

// Names that read alike where they are cut: one surname, an umlaut, a letter
// in the middle, a first name that begins another; then more of their kind
// made by changing one letter of them.
std::vector<Eintrag> aehnlicheNamen()
{
    const QStringList nachnamen {"Müller-Ludenscheidt", "Müller-Lüdenscheidt", "Schmidt-Berg", "Schmitz-Berg",
                                 "Meier", "Maier", "Mayer", "von Kahl-Bergen", "von Kahl-Berger",
                                 "Leutheusser-Schnarrenberger", "Leutheusser-Schnorrenberger", "Köster", "Koester",
                                 "Roth", "Rothe", "Schwarzenberger-Hölderlin", "Schwarzenberger-Hoelderlin"};
    const QStringList vornamen {"Maximiliane", "Maximilian-Marie", "Maximiliane-Marie", "Anna-Katharina",
                                "Anna-Katharine", "Saskia", "Jan", "Jana", "Jörg", "Jorg", "Anna", ""};
    std::vector<Eintrag> out;
    for (int i = 0; i < nachnamen.size(); ++i)
        for (int j = 0; j < 5; ++j)
            out.push_back({nachnamen.at(i), vornamen.at((i + j * 5) % vornamen.size())});
    QRandomGenerator zufall(59);
    const QString ersatz = QStringLiteral("aeöüunr-");
    for (int i = 0; i < 60; ++i) {
        Eintrag e = out.at(zufall.bounded(int(out.size())));
        QString &teil = zufall.bounded(2) == 0 || e.vorname.size() < 2 ? e.nachname : e.vorname;
        teil[1 + zufall.bounded(int(teil.size()) - 1)] = ersatz.at(zufall.bounded(int(ersatz.size())));
        out.push_back(e);
    }
    return out;
}

} // namespace

class TestKurzname : public QObject {
    Q_OBJECT
private slots:
    void texte_data();
    void texte();
    void inDerSchriftDerListen();
    void zweiZellen_data();
    void zweiZellen();
    void nieZweiGleich_data();
    void nieZweiGleich();
    void unterscheidung_data();
    void unterscheidung();
    void zusatz_data();
    void zusatz();
    void zwillingeDesJahrgangs();
};

void TestKurzname::texte_data()
{
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QStringList>("erwartet");
    QTest::newRow("room for the whole name") << QStringList {"Meier|Anna@11"} << QStringList {"Meier, Anna"};
    QTest::newRow("first name cut before the surname") << QStringList {"Meier|Annabell@12"}
                                                       << QStringList {"Meier, Anna."};
    QTest::newRow("no first name: the surname") << QStringList {"Meier|@5", "Lindenberger|@8"}
                                                << QStringList {"Meier", "Lind…ger"};
    // "Köster, S." twice in one list.
    QTest::newRow("same surname: the letters that tell the first names apart")
        << QStringList {"Köster|Sven@11", "Köster|Sarah@11", "Köster|Sabine@11"}
        << QStringList {"Köster, Sv.", "Kö…er, Sar.", "Kö…er, Sab."};
    QTest::newRow("a first name that begins another") << QStringList {"Roth|Jan@9", "Roth|Jana@9"}
                                                      << QStringList {"Roth, Jan", "R…h, Jana"};
    // "von Bülow-Schwerin…" twice in one screen.
    QTest::newRow("double surname cut in its middle")
        << QStringList {"von Bülow-Schwerin|Anna@16", "von Bülow-Schwerin|Arne@16"}
        << QStringList {"von B…werin, An.", "von B…werin, Ar."};
    // "Leutheusser-Schnar…" in two lists.
    QTest::newRow("two lists of different width")
        << QStringList {"Leutheusser-Schnarrenberger|Sabine@22", "Leutheusser-Schnarrenberger|Stefan@18"}
        << QStringList {"Leutheus…enberger, Sa.", "Leuthe…berger, St."};
    QTest::newRow("surnames alike at both ends: the cut keeps where they differ")
        << QStringList {"Schmidt-Berg|Anna@12", "Schmitz-Berg|Anna@12"} << QStringList {"Schmid…g, A.", "Schmit…g, A."};
    // "Müll…eidt, Sa." twice.
    QTest::newRow("surnames that differ in an umlaut in their middle")
        << QStringList {"Müller-Ludenscheidt|Saskia@16", "Müller-Lüdenscheidt|Saskia@16"}
        << QStringList {"Müller-Lu…dt, S.", "Müller-Lü…dt, S."};
    QTest::newRow("no room for the front: a window where they differ")
        << QStringList {"Müller-Ludenscheidt|Saskia@11", "Müller-Lüdenscheidt|Saskia@11"}
        << QStringList {"M…u…idt, S.", "Mü…ü…dt, S."};
    // "v…n, Maximilian." three times in "nicht gesetzt:".
    QTest::newRow("first names of one surname that differ late")
        << QStringList {"von Kahl-Bergen|Maximiliane@16", "von Kahl-Bergen|Maximilian-Marie@16",
                        "von Kahl-Bergen|Maximiliane-Marie@16"}
        << QStringList {"v…n, Maximiliane", "v…, Maximilian-.", "v…n, Max…e-Marie"};
    QTest::newRow("bold takes its own width") << QStringList {"*Meier|Anna@11", "Meier|Anna@11"}
                                              << QStringList {"Meier, An.", "Meier, Anna"};
    // "S…, Maximie." too wide where "S…, M…eiane" fits.
    QTest::newRow("bold: the text that fits as measured whole")
        << QStringList {"Schmidt-Berg|Maximiliane@11", "*Schmidt-Berg|Maximieiane@12"}
        << QStringList {"S…, M…liane", "S…, M…eiane"};
}

void TestKurzname::texte()
{
    QFETCH(QStringList, namen);
    QFETCH(QStringList, erwartet);
    const std::vector<Eintrag> e = eintraege(namen);
    const QStringList t = Kurzname::texte(e, zeichen);
    QCOMPARE(t, erwartet);
    QCOMPARE(verletzt(e, t, zeichen), QString());
}

// Names that read alike in the lists' font, in a column as narrow as six
// course lists leave and wider: nobody reads like another, everybody keeps
// the initial.
void TestKurzname::inDerSchriftDerListen()
{
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(12);
    const QFontMetricsF fm(schrift);
    const Kurzname::Mass mass = [&](const QString &text, const Eintrag &) { return fm.horizontalAdvance(text); };
    const QStringList namen {"von Bülow-Schwerin|Anna", "von Bülow-Schwerin|Arne", "Leutheusser-Schnarrenberger|Sabine",
                             "Leutheusser-Schnarrenberger|Stefan", "Köster|Sarah", "Köster|Sven", "Schmidt-Berg|Jonas",
                             "Schmitz-Berg|Jonas", "Meier|Anna", "Maier|Anna", "Müller-Ludenscheidt|Saskia",
                             "Müller-Lüdenscheidt|Saskia"};
    // First names that part after ten letters need more room than 70
    // pixels (there the narrowest text that tells them apart: nieZweiGleich).
    const QStringList vonKahl {"von Kahl-Bergen|Maximiliane", "von Kahl-Bergen|Maximilian-Marie",
                               "von Kahl-Bergen|Maximiliane-Marie"};
    for (int breite : {70, 90, 110, 140, 400}) {
        std::vector<Eintrag> e = eintraege(breite > 70 ? namen + vonKahl : namen);
        for (Eintrag &x : e)
            x.breite = breite;
        const QStringList t = Kurzname::texte(e, mass);
        QVERIFY2(verletzt(e, t, mass).isEmpty(), qPrintable(QString::number(breite) + QStringLiteral(": ") + verletzt(e, t, mass)));
        if (breite == 400)
            QCOMPARE(t.first(), QStringLiteral("von Bülow-Schwerin, Anna"));
    }
}

// A list with the first name in a column of its own: each cell cut to its
// room, the pair never that of another name.
void TestKurzname::zweiZellen_data()
{
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QStringList>("erwartet");
    // "Schwarzenber… Anna-Kathari" twice in the choice windows.
    QTest::newRow("first names that differ in their last letter")
        << QStringList {"Schwarzenberger-Hölderlin|Anna-Katharina", "Schwarzenberger-Hölderlin|Anna-Katharine"}
        << QStringList {"Schwar…derlin|Anna-Kat…a", "Schwar…derlin|Anna-Kat…e"};
    QTest::newRow("room for the whole name") << QStringList {"Roth|Jana", "Rothe|Jan"}
                                             << QStringList {"Roth|Jana", "Rothe|Jan"};
    QTest::newRow("surnames that differ in an umlaut")
        << QStringList {"Schwarzenberger-Hölderlin|Anna", "Schwarzenberger-Hoelderlin|Anna"}
        << QStringList {"Schw…ölderlin|Anna", "Schw…elderlin|Anna"};
}

void TestKurzname::zweiZellen()
{
    QFETCH(QStringList, namen);
    QFETCH(QStringList, erwartet);
    std::vector<Eintrag> e = eintraege(namen);
    for (Eintrag &x : e) {
        x.breite = 13;
        x.breiteVorname = 10;
    }
    QStringList t;
    for (const Kurzname::Zellen &z : Kurzname::zellen(e, zeichen)) {
        QVERIFY2(z.nachname.size() <= 13 && z.vorname.size() <= 10, qPrintable(z.nachname + "|" + z.vorname));
        t << z.nachname + "|" + z.vorname;
    }
    QCOMPARE(t, erwartet);
}

namespace {

// Whether some cut of the name could read as the text: each "…" stands
// for letters left out, a last "." for the rest of the name.
bool liestSichAls(QStringView text, QStringView name)
{
    if (text.isEmpty())
        return name.isEmpty();
    if (text.front() == QChar(0x2026) || (text.size() == 1 && text.front() == QLatin1Char('.')))
        for (qsizetype i = 0; i <= name.size(); ++i)
            if (liestSichAls(text.mid(1), name.mid(i)))
                return true;
    return !name.isEmpty() && text.front() == name.front() && liestSichAls(text.mid(1), name.mid(1));
}

// How far a name's texts go past their room (0 when they fit).
double zuViel(const Eintrag &e, const Kurzname::Zellen &z, const Kurzname::Mass &mass)
{
    if (e.breiteVorname < 0)
        return std::max(0.0, mass(z.nachname, e) - e.breite);
    return std::max(0.0, mass(z.nachname, e) - e.breite)
           + (e.vorname.isEmpty() ? 0.0 : std::max(0.0, mass(z.vorname, e) - e.breiteVorname));
}

// A text of entry i that goes less past its room than `ueber` and that no
// other name could read as: a cut of the surname (whole, or its first a and
// last b letters) with one of the first name (whole, its first v letters
// and ".", or those, "…" and its last w letters); empty when there is none.
QString schmaler(const std::vector<Eintrag> &e, std::size_t i, double ueber, const Kurzname::Mass &mass)
{
    const Eintrag &x = e[i];
    const bool geteilt = x.breiteVorname >= 0;
    const auto schluessel = [&](const QString &n, const QString &v) {
        return geteilt ? n + QChar(0x1f) + v : Kurzname::voll(n, v);
    };
    const QString eigen = schluessel(x.nachname, x.vorname);
    const auto schnitte = [](const QString &t, bool punkt) {
        QStringList out {t};
        for (int a = 1; a < t.size(); ++a) {
            if (punkt)
                out << t.left(a) + QLatin1Char('.');
            for (int b = punkt ? 1 : 0; a + b < t.size(); ++b)
                out << t.left(a) + QChar(0x2026) + t.right(b);
        }
        return out;
    };
    const QStringList vor = x.vorname.isEmpty() ? QStringList {QString()} : schnitte(x.vorname, true);
    for (const QString &n : schnitte(x.nachname, false))
        for (const QString &v : vor) {
            const Kurzname::Zellen z = geteilt ? Kurzname::Zellen {n, v} : Kurzname::Zellen {Kurzname::voll(n, v), {}};
            if (zuViel(x, z, mass) >= ueber)
                continue;
            const QString text = schluessel(n, v);
            if (std::none_of(e.begin(), e.end(), [&](const Eintrag &y) {
                    const QString name = schluessel(y.nachname, y.vorname);
                    return name != eigen && liestSichAls(text, name);
                }))
                return text;
        }
    return QString();
}

} // namespace

// Many names alike where they are cut, in one text or two cells, in
// characters and in the lists' font, at several widths, some of them bold:
// two different names never give one text, every text begins with its
// surname's first letter and keeps its first name's initial, where there
// is room for it each fits, and a text wider than its room has no narrower
// one that tells the name apart.
void TestKurzname::nieZweiGleich_data()
{
    QTest::addColumn<bool>("schrift");
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("breiteVorname");
    QTest::addColumn<bool>("passt");
    QTest::addColumn<bool>("fett"); // every second name
    for (double b : {8.0, 11.0, 14.0, 16.0, 20.0, 26.0})
        QTest::addRow("one text, %g characters", b) << false << b << -1.0 << (b >= 14) << false;
    for (double b : {5.0, 8.0, 11.0})
        QTest::addRow("two cells, %g characters each", b) << false << b << b << (b >= 11) << false;
    for (double b : {60.0, 80.0, 100.0, 140.0})
        QTest::addRow("one text, %g pixels", b) << true << b << -1.0 << (b >= 100) << false;
    QTest::addRow("two cells, 80 and 90 pixels") << true << 80.0 << 90.0 << true << false;
    // "Rothe, M…ie" wider than 11 where "R…e, M…ie" fits.
    for (double b = 10; b <= 17; ++b)
        QTest::addRow("one text, %g characters, bold among them", b) << false << b << -1.0 << false << true;
    for (double b : {7.0, 9.0})
        QTest::addRow("two cells, %g characters each, bold among them", b) << false << b << b << false << true;
    for (double b : {60.0, 80.0})
        QTest::addRow("one text, %g pixels, bold among them", b) << true << b << -1.0 << false << true;
}

void TestKurzname::nieZweiGleich()
{
    QFETCH(bool, schrift);
    QFETCH(double, breite);
    QFETCH(double, breiteVorname);
    QFETCH(bool, passt);
    QFETCH(bool, fett);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    QFont fettF = f;
    fettF.setBold(true);
    const QFontMetricsF fm(f), fmFett(fettF);
    const Kurzname::Mass mass = schrift ? Kurzname::Mass([&](const QString &text, const Eintrag &e) {
        return (e.fett ? fmFett : fm).horizontalAdvance(text);
    })
                                        : Kurzname::Mass(zeichen);
    std::vector<Eintrag> e = aehnlicheNamen();
    for (std::size_t i = 0; i < e.size(); ++i) {
        e[i].breite = breite;
        e[i].breiteVorname = breiteVorname;
        e[i].fett = fett && i % 2 == 0;
    }
    const std::vector<Kurzname::Zellen> z = Kurzname::zellen(e, mass);
    QHash<QString, QString> wer;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const QString voll = Kurzname::voll(e[i].nachname, e[i].vorname);
        const QString text = z[i].nachname + QLatin1Char('|') + z[i].vorname;
        QVERIFY2(!wer.contains(text) || wer.value(text) == voll,
                 qPrintable(wer.value(text) + " and " + voll + " both read " + text));
        wer.insert(text, voll);
        QVERIFY2(text.startsWith(e[i].nachname.left(1)), qPrintable(text + " for " + voll));
        const QString vor = breiteVorname < 0 ? z[i].nachname.section(QStringLiteral(", "), 1) : z[i].vorname;
        QVERIFY2(e[i].vorname.isEmpty() || vor.startsWith(e[i].vorname.left(1)), qPrintable(text + " for " + voll));
        const double ueber = zuViel(e[i], z[i], mass);
        QVERIFY2(!passt || ueber == 0, qPrintable(text + " too wide for " + voll));
        if (ueber > 0) {
            const QString besser = schmaler(e, i, ueber, mass);
            QVERIFY2(besser.isEmpty(), qPrintable(text + " for " + voll + ", narrower: " + besser));
        }
    }
}

// Persons as "Name|Vorname|Klasse|Nummer".
void TestKurzname::unterscheidung_data()
{
    QTest::addColumn<QStringList>("personen");
    QTest::addColumn<QStringList>("erwartet");
    QTest::newRow("one student in two courses") << QStringList {"Krüger|Jan-Ole|7a|4", "Krüger|Jan-Ole|7a|4"}
                                                << QStringList {"", ""};
    QTest::newRow("twins in one class: numbers") << QStringList {"Krüger|Jan-Ole|7a|4", "Krüger|Jan-Ole|7a|5", "Krüger|Jana|7a|6"}
                                                 << QStringList {" (Nr. 4)", " (Nr. 5)", ""};
    QTest::newRow("twins in two classes: classes") << QStringList {"Krüger|Jan-Ole|7a|4", "Krüger|Jan-Ole|7b|5"}
                                                   << QStringList {" (7a)", " (7b)"};
    QTest::newRow("letter case and spaces aside") << QStringList {"krüger |Jan-Ole|7a|4", "Krüger| JAN-OLE|7a|5"}
                                                  << QStringList {" (Nr. 4)", " (Nr. 5)"};
    QTest::newRow("three: the one alone in his class by class")
        << QStringList {"Ohm|Eva|7a|1", "Ohm|Eva|7a|2", "Ohm|Eva|7b|3", "Ohm|Eva||7"}
        << QStringList {" (Nr. 1)", " (Nr. 2)", " (7b)", " (Nr. 7)"};
}

void TestKurzname::unterscheidung()
{
    QFETCH(QStringList, personen);
    QFETCH(QStringList, erwartet);
    std::vector<Kurzname::Person> p;
    for (const QString &z : personen) {
        const QStringList f = z.split(QLatin1Char('|'));
        p.push_back({f[0], f[1], f[2], f[3].toLongLong()});
    }
    const std::vector<QString> u = Kurzname::unterscheidung(p);
    QCOMPARE(QStringList(u.begin(), u.end()), erwartet);
}

// "Nachname|Vorname@Breite#Zusatz": the twin's mark stays whole while the
// name leaves room for it; twins read apart by their marks.
void TestKurzname::zusatz_data()
{
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QStringList>("erwartet");
    QTest::newRow("room for all") << QStringList {"Krüger|Jan-Ole@30#(7a)"} << QStringList {"Krüger, Jan-Ole (7a)"};
    QTest::newRow("the name cut, the mark whole") << QStringList {"Krüger|Jan-Ole@20# (Nr. 12)"}
                                                 << QStringList {"Krüger, Ja. (Nr. 12)"};
    QTest::newRow("one twin alone keeps his mark") << QStringList {"Krüger|Jan-Ole@16# (Nr. 12)", "Krüger|Jana@16"}
                                                   << QStringList {"K…r, J. (Nr. 12)", "Krüger, Jana"};
    QTest::newRow("two twins, one cut") << QStringList {"Krüger|Jan-Ole@21# (Nr. 12)", "Krüger|Jan-Ole@21# (Nr. 13)"}
                                        << QStringList {"Krüger, Jan. (Nr. 12)", "Krüger, Jan. (Nr. 13)"};
    QTest::newRow("no room for the mark: cut with the first name, still apart")
        << QStringList {"Krüger|Jan-Ole@9# (Nr. 12)", "Krüger|Jan-Ole@9# (Nr. 13)"}
        << QStringList {"K…r, J…2)", "K…r, J…3)"};
}

void TestKurzname::zusatz()
{
    QFETCH(QStringList, namen);
    QFETCH(QStringList, erwartet);
    QStringList ohne;
    QStringList zusaetze;
    for (const QString &n : namen) {
        ohne << n.section(QLatin1Char('#'), 0, 0);
        zusaetze << n.section(QLatin1Char('#'), 1);
    }
    std::vector<Eintrag> e = eintraege(ohne);
    for (std::size_t i = 0; i < e.size(); ++i)
        e[i].zusatz = zusaetze.at(int(i)).startsWith(QLatin1Char(' ')) || zusaetze.at(int(i)).isEmpty()
            ? zusaetze.at(int(i))
            : QLatin1Char(' ') + zusaetze.at(int(i));
    QCOMPARE(Kurzname::texte(e, zeichen), erwartet);
}

void TestKurzname::zwillingeDesJahrgangs()
{
    // Judged over the year group, whoever a list shows.
    const Kurzname::Zwillinge z({{"Krüger", "Jan-Ole", "7a", 4}, {"Krüger", "Jan-Ole", "7b", 5}, {"Krüger", "Jana", "7a", 6},
                                 {"Ohm", "Eva", "7a", 7}, {"ohm ", "eva", "7a", 8}});
    QCOMPARE(z.zusatz(4), QStringLiteral(" (7a)"));
    QCOMPARE(z.zusatz(5), QStringLiteral(" (7b)"));
    QCOMPARE(z.zusatz(6), QString());
    QCOMPARE(z.zusatz(8), QStringLiteral(" (Nr. 8)"));
    QCOMPARE(z.zusatz(99), QString());
    QCOMPARE(z.nummer(4), QStringLiteral(" (Nr. 4)"));
    QCOMPARE(z.nummer(6), QString());
}

QTEST_MAIN(TestKurzname)
#include "tst_kurzname.moc"
