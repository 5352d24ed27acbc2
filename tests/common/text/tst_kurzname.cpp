// The names a course list shows in the room it has: two different students
// never read alike, the first name's initial stays, the surname is cut in
// its middle.
#include "common/text/Kurzname.h"

#include <QFont>
#include <QFontMetricsF>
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

} // namespace

class TestKurzname : public QObject {
    Q_OBJECT
private slots:
    void texte_data();
    void texte();
    void inDerSchriftDerListen();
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
    QTest::newRow("bold takes its own width") << QStringList {"*Meier|Anna@11", "Meier|Anna@11"}
                                              << QStringList {"Meier, An.", "Meier, Anna"};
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

// The names in the lists' font, in a column as narrow as six course
// lists leave: nobody reads like another, everybody keeps the initial.
void TestKurzname::inDerSchriftDerListen()
{
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(12);
    const QFontMetricsF fm(schrift);
    const Kurzname::Mass mass = [&](const QString &text, const Eintrag &) { return fm.horizontalAdvance(text); };
    const QStringList namen {"von Bülow-Schwerin|Anna", "von Bülow-Schwerin|Arne", "Leutheusser-Schnarrenberger|Sabine",
                             "Leutheusser-Schnarrenberger|Stefan", "Köster|Sarah", "Köster|Sven", "Schmidt-Berg|Jonas",
                             "Schmitz-Berg|Jonas", "Meier|Anna", "Maier|Anna"};
    for (int breite : {70, 90, 110, 140, 400}) {
        std::vector<Eintrag> e = eintraege(namen);
        for (Eintrag &x : e)
            x.breite = breite;
        const QStringList t = Kurzname::texte(e, mass);
        QVERIFY2(verletzt(e, t, mass).isEmpty(), qPrintable(QString::number(breite) + QStringLiteral(": ") + verletzt(e, t, mass)));
        if (breite == 400)
            QCOMPARE(t.first(), QStringLiteral("von Bülow-Schwerin, Anna"));
    }
}

QTEST_MAIN(TestKurzname)
#include "tst_kurzname.moc"
