// The date picker without its window: the day grid of a month, paging
// through months and years, Easter and the public holidays, the school
// holiday file and the marks of the day cells.
#include "support/TestEnv.h"

#include "tools/Kalender.h"
#include "support/Zufallsdatei.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace Kalender;

namespace {

// The cells of the month that show a day, as "first..last" cell indexes.
QString sichtbar(int jahr, int monat)
{
    const Tage t = tage(jahr, monat);
    int erste = -1, letzte = -1;
    for (int k = 0; k < Zellen; ++k)
        if (t[std::size_t(k)] > 0) {
            if (erste < 0)
                erste = k;
            letzte = k;
        }
    return QStringLiteral("%1..%2").arg(erste).arg(letzte);
}

// The pressed month buttons.
QList<int> gedrueckt(const Modell &m)
{
    QList<int> out;
    for (int i = 0; i < 12; ++i)
        if (m.gedrueckt(i))
            out << i;
    return out;
}

// The cells with mark m, as a list of indexes, weekend cells left out.
QList<int> werktage(const Marken &marken, Marke m)
{
    QList<int> out;
    for (int k = 0; k < Zellen; ++k)
        if (!istWochenende(k) && marken[std::size_t(k)] == m)
            out << k;
    return out;
}

void schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

} // namespace

class TestKalender : public QObject {
    Q_OBJECT
private slots:
    void monatsraster_data();
    void monatsraster();
    void blaettern_data();
    void blaettern();
    void monatsknoepfe();
    void grenzenDerJahre();
    void ostersonntag_data();
    void ostersonntag();
    void datumplusx_data();
    void datumplusx();
    void feiertageMarken_data();
    void feiertageMarken();
    void ferienZeilen_data();
    void ferienZeilen();
    void ferienZeilenEinzelnGelesen();
    void ferienMarken();
    void ferienDatei();
    void ferienZufallsdateien_data();
    void ferienZufallsdateien();
};

void TestKalender::monatsraster_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<QString>("zellen");
    QTest::newRow("März 2022: der 1. ein Dienstag") << 2022 << 3 << "2..32";
    QTest::newRow("Februar 2015: genau vier Reihen") << 2015 << 2 << "0..27";
    QTest::newRow("Januar 2022: bis in die letzte Zelle") << 2022 << 1 << "6..36";
    QTest::newRow("Februar 2000") << 2000 << 2 << "2..30";
    QTest::newRow("Februar 2023") << 2023 << 2 << "3..30";
    QTest::newRow("Februar 2024") << 2024 << 2 << "4..32";
    QTest::newRow("Februar 1904") << 1904 << 2 << "1..29";
    QTest::newRow("Dezember 2099") << 2099 << 12 << "2..32";
}

void TestKalender::monatsraster()
{
    QFETCH(int, jahr);
    QFETCH(int, monat);
    QFETCH(QString, zellen);
    QCOMPARE(sichtbar(jahr, monat), zellen);
    // Visible cells count up from 1 without a gap.
    const Tage t = tage(jahr, monat);
    const int erste = zellen.section(QStringLiteral(".."), 0, 0).toInt();
    const int letzte = zellen.section(QStringLiteral(".."), 1, 1).toInt();
    for (int k = erste; k <= letzte; ++k)
        QCOMPARE(t[std::size_t(k)], k - erste + 1);
    QCOMPARE(letzte - erste + 1, QDate(jahr, monat, 1).daysInMonth());
}

void TestKalender::blaettern_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("schritte"); // < > « » or a year "j2030"
    QTest::addColumn<QDate>("gezeigt");
    QTest::newRow("geöffnet am 15. März") << QDate(2022, 3, 15) << "" << QDate(2022, 3, 1);
    QTest::newRow("< im Januar") << QDate(2022, 1, 20) << "<" << QDate(2021, 12, 1);
    QTest::newRow("> im Dezember") << QDate(2021, 12, 31) << ">" << QDate(2022, 1, 1);
    QTest::newRow("Jahre behalten den Monat") << QDate(2024, 2, 29) << "«««»" << QDate(2022, 2, 1);
    QTest::newRow("Jahr gewählt") << QDate(2024, 5, 5) << "j1999" << QDate(1999, 5, 1);
    QTest::newRow("vor dem Bereich") << QDate(1890, 6, 3) << "" << QDate(1904, 1, 1);
    QTest::newRow("nach dem Bereich") << QDate(2150, 6, 3) << "" << QDate(2099, 12, 1);
    QTest::newRow("ohne Datum") << QDate() << "" << QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
}

void TestKalender::blaettern()
{
    QFETCH(QDate, start);
    QFETCH(QString, schritte);
    QFETCH(QDate, gezeigt);
    Modell m(start);
    if (schritte.startsWith(QLatin1Char('j')))
        m.jahrGewaehlt(schritte.mid(1).toInt());
    else
        for (QChar c : schritte) {
            if (c == QLatin1Char('<'))
                m.monatZurueck();
            else if (c == QLatin1Char('>'))
                m.monatVor();
            else if (c == QChar(0xAB))
                m.jahrZurueck();
            else
                m.jahrVor();
        }
    QCOMPARE(m.whichDate(), gezeigt);
    QCOMPARE(gedrueckt(m), QList<int> {gezeigt.month() - 1});
    QCOMPARE(m.altMon(), gezeigt.month() - 1);
}

void TestKalender::monatsknoepfe()
{
    // Any mix of steps and clicks: a click on a month button shows that
    // month and leaves only its button pressed; a click on the pressed one
    // keeps its month.
    Modell m(QDate(2022, 3, 15));
    m.monatGeklickt(2);
    QCOMPARE(m.whichDate(), QDate(2022, 3, 1));
    QCOMPARE(gedrueckt(m), QList<int> {2});
    m.monatGeklickt(7);
    QCOMPARE(m.whichDate(), QDate(2022, 8, 1));
    QCOMPARE(gedrueckt(m), QList<int> {7});
    m.monatVor();
    m.jahrVor();
    m.monatGeklickt(8); // the pressed one
    m.jahrGewaehlt(2010);
    m.monatZurueck();
    m.monatZurueck();
    QCOMPARE(m.whichDate(), QDate(2010, 7, 1));
    for (int i : {0, 11, 11, 5}) {
        m.monatGeklickt(i);
        QCOMPARE(m.whichDate(), QDate(2010, i + 1, 1));
        QCOMPARE(gedrueckt(m), QList<int> {i});
        QCOMPARE(m.altMon(), i);
    }
    // A chosen day belongs to the month on display.
    QCOMPARE(m.tag(30), QDate(2010, 6, 30));
}

void TestKalender::grenzenDerJahre()
{
    // At the ends of the years the steps do nothing.
    Modell anfang(QDate(1904, 1, 10));
    anfang.monatZurueck();
    anfang.jahrZurueck();
    anfang.jahrGewaehlt(1903);
    QCOMPARE(anfang.whichDate(), QDate(1904, 1, 1));
    QCOMPARE(gedrueckt(anfang), QList<int> {0});
    anfang.monatVor();
    QCOMPARE(anfang.whichDate(), QDate(1904, 2, 1));

    Modell ende(QDate(2099, 12, 24));
    ende.monatVor();
    ende.jahrVor();
    ende.jahrGewaehlt(2100);
    QCOMPARE(ende.whichDate(), QDate(2099, 12, 1));
    QCOMPARE(gedrueckt(ende), QList<int> {11});
    ende.jahrZurueck();
    QCOMPARE(ende.whichDate(), QDate(2098, 12, 1));

    // In the middle of a year ">>" at the last year does nothing either.
    Modell mitte(QDate(2099, 6, 1));
    mitte.jahrVor();
    QCOMPARE(mitte.whichDate(), QDate(2099, 6, 1));
}

void TestKalender::ostersonntag_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QString>("ostern");
    QTest::newRow("2024") << 2024 << "31.03.2024";
    QTest::newRow("2021: einstelliger Tag") << 2021 << "4.04.2021";
    QTest::newRow("1981: 26 wird 19") << 1981 << "19.04.1981";
    QTest::newRow("1954: 25 wird 18") << 1954 << "18.04.1954";
    QTest::newRow("2049: 25 wird 18") << 2049 << "18.04.2049";
    QTest::newRow("2038: 25 bleibt") << 2038 << "25.04.2038";
}

void TestKalender::ostersonntag()
{
    QFETCH(int, jahr);
    QFETCH(QString, ostern);
    QCOMPARE(Ostersonntag(jahr), ostern);
}

void TestKalender::datumplusx_data()
{
    QTest::addColumn<QString>("datum");
    QTest::addColumn<int>("tage");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("Schalttag") << "28.02.2024" << 1 << "29.02.2024";
    QTest::newRow("Jahreswechsel") << "31.12.2024" << 1 << "01.01.2025";
    QTest::newRow("zurück") << "4.04.2021" << -2 << "02.04.2021";
    QTest::newRow("vor Ende der Sommerzeit") << "26.10.2024" << 1 << "27.10.2024";
    QTest::newRow("über das Ende der Sommerzeit") << "27.10.2024" << 1 << "28.10.2024";
    QTest::newRow("kein Datum") << "32.01.2024" << 1 << "";
    QTest::newRow("zweistelliges Jahr") << "01.08.22" << 1 << "";
    QTest::newRow("Text") << "Sommer" << 1 << "";
}

void TestKalender::datumplusx()
{
    QFETCH(QString, datum);
    QFETCH(int, tage);
    QFETCH(QString, ergebnis);
    QCOMPARE(Datumplusx(datum, tage), ergebnis);
}

void TestKalender::feiertageMarken_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<QStringList>("ferien");
    QTest::addColumn<QList<int>>("rosa");
    QTest::addColumn<QList<int>>("gelb");
    // 1 April 2024 is a Monday: day n lies in cell n.
    QTest::newRow("April 2024: Ostermontag") << 2024 << 4 << QStringList() << QList<int> {1} << QList<int>();
    QTest::newRow("März 2024: Karfreitag") << 2024 << 3 << QStringList() << QList<int> {33} << QList<int>();
    QTest::newRow("Mai 2024: 1. Mai, Himmelfahrt, Pfingstmontag")
        << 2024 << 5 << QStringList() << QList<int> {3, 11, 22} << QList<int>();
    QTest::newRow("Oktober 1994: kein 3.") << 1994 << 10 << QStringList() << QList<int>() << QList<int>();
    QTest::newRow("Oktober 1995: der 3.") << 1995 << 10 << QStringList() << QList<int> {2} << QList<int>();
    // 25 December 2022 is a Sunday, the 26th a Monday in cell 29.
    QTest::newRow("Dezember 2022: 25. an einem Sonntag") << 2022 << 12 << QStringList() << QList<int> {29}
                                                              << QList<int>();
    QTest::newRow("Ostermontag in den Ferien")
        << 2024 << 4 << QStringList {"29.03.2024", "01.04.2024", "02.04.2024", "06.04.2024"} << QList<int>()
        << QList<int> {1, 2};
    QTest::newRow("Ferien anderer Monate und Jahre")
        << 2024 << 4 << QStringList {"02.05.2024", "02.04.2023", "2.4.24", "Ostern"} << QList<int> {1}
        << QList<int>();
    QTest::newRow("Ferien mit einstelligen Zahlen") << 2024 << 4 << QStringList {"3.4.2024"} << QList<int> {1}
                                                    << QList<int> {3};
}

void TestKalender::feiertageMarken()
{
    QFETCH(int, jahr);
    QFETCH(int, monat);
    QFETCH(QStringList, ferien);
    QFETCH(QList<int>, rosa);
    QFETCH(QList<int>, gelb);
    const Marken m = marken(jahr, monat, ferien);
    QCOMPARE(werktage(m, Marke::Rosa), rosa);
    QCOMPARE(werktage(m, Marke::Gelb), gelb);
    for (int k = 0; k < Zellen; ++k)
        if (istWochenende(k))
            QCOMPARE(m[std::size_t(k)], Marke::Rosa);
    // The same month again gives the same marks.
    QVERIFY(marken(jahr, monat, ferien) == m);
}

void TestKalender::ferienZeilen_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QStringList>("tage");
    QTest::addColumn<QStringList>("ausgelassen"); // "Zeile n: reason"
    const QStringList fuenf {"01.08.2022", "02.08.2022", "03.08.2022", "04.08.2022", "05.08.2022"};
    QStringList sechzig {"01.07.2022"};
    for (int i = 1; i <= 60; ++i)
        sechzig << QDate(2022, 7, 1).addDays(i).toString("dd.MM.yyyy");
    QStringList weihnachten;
    for (QDate d(2022, 12, 23); d <= QDate(2023, 1, 6); d = d.addDays(1))
        weihnachten << d.toString("dd.MM.yyyy");
    const QStringList keine;
    QTest::newRow("nur der erste Tag") << QStringList {"A;B;01.08.2022"} << QStringList {"01.08.2022"} << keine;
    QTest::newRow("ein Tag") << QStringList {"A;B;01.08.2022;01.08.2022"} << QStringList {"01.08.2022"} << keine;
    QTest::newRow("fünf Tage") << QStringList {"A;B;01.08.2022;05.08.2022"} << fuenf << keine;
    QTest::newRow("mit Blanks") << QStringList {" A ; B ; 01.08.2022 ;05.08.2022 "} << fuenf << keine;
    QTest::newRow("leere Felder vorn") << QStringList {";;A;B;01.08.2022;05.08.2022"} << fuenf << keine;
    // An empty name field moves the first day up to the second field: the
    // line would mark its last day alone; it is left out and named.
    QTest::newRow("leeres Feld zwischen den Namen")
        << QStringList {"Herbst;;01.10.2024;10.10.2024", "C;D;03.08.2022"} << QStringList {"03.08.2022"}
        << QStringList {"Zeile 1: „01.10.2024“ steht vor dem ersten Tag; leere Felder rücken auf, und der erste Tag "
                        "gehört ins dritte nicht leere Feld"};
    QTest::newRow("Datum im siebten Feld") << QStringList {"A;B;;;;;01.08.2022"} << QStringList()
                                           << QStringList {"Zeile 1: kein erster Tag im dritten Feld"};
    QTest::newRow("leere Zeilen") << QStringList {"", "  "} << QStringList() << keine;
    QTest::newRow("weiter Zeile ohne letzten Tag")
        << QStringList {"A;B;01.08.2022;02.08.2022", "C;D;10.10.2022"}
        << QStringList {"01.08.2022", "02.08.2022", "10.10.2022"} << keine;
    QTest::newRow("höchstens 61 Tage") << QStringList {"A;B;01.07.2022;31.12.2022"} << sechzig << keine;
    QTest::newRow("über den Jahreswechsel") << QStringList {"W;X;23.12.2022;06.01.2023"} << weihnachten << keine;
    QTest::newRow("erster Tag einstellig") << QStringList {"A;B;1.8.2022;03.08.2022"}
                                           << QStringList {"1.8.2022", "02.08.2022", "03.08.2022"} << keine;
    // A last day in another form is still that day.
    QTest::newRow("letzter Tag einstellig") << QStringList {"A;B;01.08.2022;5.08.2022"} << fuenf << keine;
    // A line with a bad date is left out and named; the others count.
    QTest::newRow("erster Tag kein Datum")
        << QStringList {"A;B;1.08.22;05.08.2022", "A;B;Sommer;05.08.2022", "C;D;10.10.2022"} << QStringList {"10.10.2022"}
        << QStringList {"Zeile 1: „1.08.22“ ist kein Datum", "Zeile 2: „Sommer“ ist kein Datum"};
    QTest::newRow("kein Tag des Monats") << QStringList {"A;B;01.08.2022", "A;B;31.02.2022", "C;D;03.08.2022"}
                                         << QStringList {"01.08.2022", "03.08.2022"}
                                         << QStringList {"Zeile 2: „31.02.2022“ ist kein Datum"};
    QTest::newRow("letzter Tag kein Datum") << QStringList {"A;B;01.08.2022;Ende"} << QStringList()
                                            << QStringList {"Zeile 1: „Ende“ ist kein Datum"};
    QTest::newRow("letzter vor dem ersten") << QStringList {"A;B;05.08.2022;01.08.2022"} << QStringList()
                                            << QStringList {"Zeile 1: der letzte Tag liegt vor dem ersten"};
    // A long field is quoted cut.
    QTest::newRow("langes Feld") << QStringList {"A;B;" + QString(10000, 'x')} << QStringList()
                                 << QStringList {"Zeile 1: „" + QString(40, 'x') + "…“ ist kein Datum"};
}

void TestKalender::ferienZeilen()
{
    QFETCH(QStringList, zeilen);
    QFETCH(QStringList, tage);
    QFETCH(QStringList, ausgelassen);
    const Ferien f = ferienTage(zeilen);
    QCOMPARE(f.tage, tage);
    QCOMPARE(f.bilanz.uebersprungen(), int(ausgelassen.size()));
    QCOMPARE(f.bilanz.meldung().split('\n').mid(1), ausgelassen);
    QCOMPARE(f.meldung().isEmpty(), ausgelassen.isEmpty());
}

void TestKalender::ferienZeilenEinzelnGelesen()
{
    // Each line decodes on its own: a byte Windows Latin 1 leaves
    // undefined or a NUL costs only its line; UTF-8 and Windows Latin 1
    // lines side by side, a byte order mark dropped, CR LF, CR and LF.
    static const char datei[] = "\xEF\xBB\xBF" "A;B;01.08.2022\r\n"
                                "X\x81;Y;02.08.2022\n"
                                "N\0;;03.08.2022\r"
                                "Herbst \xC3\xBC;NI;04.08.2022\n"
                                "Winter \xFC;NI;05.08.2022";
    const QList<Zeile> z = zeilenVon(QByteArray(datei, sizeof(datei) - 1));
    QStringList texte, fehler;
    for (const Zeile &zeile : z) {
        texte << zeile.text;
        fehler << zeile.fehler;
    }
    QCOMPARE(texte, QStringList({"A;B;01.08.2022", "", "", "Herbst ü;NI;04.08.2022", "Winter ü;NI;05.08.2022"}));
    QCOMPARE(fehler, QStringList({"", "Zeichen, die weder UTF-8 noch Windows Latin 1 sind",
                                  "keine reine Textzeile (NUL-Zeichen)", "", ""}));
    const Ferien f = ferienTage(z);
    QCOMPARE(f.tage, QStringList({"01.08.2022", "04.08.2022", "05.08.2022"}));
    QCOMPARE(f.bilanz.uebernommen(), 3);

    // UTF-16 with its mark, a line with a NUL among them.
    QByteArray utf16("\xFF\xFE", 2);
    static const char text[] = "A;B;06.08.2022\nC\0;D;07.08.2022\nE;F;08.08.2022";
    for (const QChar c : QString::fromUtf8(text, sizeof(text) - 1)) {
        utf16 += char(c.unicode() & 0xFF);
        utf16 += char(c.unicode() >> 8);
    }
    const Ferien g = ferienTage(zeilenVon(utf16));
    QCOMPARE(g.tage, QStringList({"06.08.2022", "08.08.2022"}));
    QCOMPARE(g.bilanz.meldung().split('\n').mid(1), QStringList({"Zeile 2: keine reine Textzeile (NUL-Zeichen)"}));

    // A lone surrogate, right before a line break, in both byte orders;
    // CR LF line ends.
    for (const bool le : {true, false}) {
        QByteArray daten = le ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
        const auto einheit = [&](char16_t u) {
            daten += le ? char(u & 0xFF) : char(u >> 8);
            daten += le ? char(u >> 8) : char(u & 0xFF);
        };
        for (const char16_t u : u"A;B;06.08.2022\r\nC;D;07.08.2022")
            if (u)
                einheit(u);
        einheit(0xD800);
        for (const char16_t u : u"\r\nE;F;08.08.2022\r\n")
            if (u)
                einheit(u);
        const Ferien h = ferienTage(zeilenVon(daten));
        QCOMPARE(h.tage, QStringList({"06.08.2022", "08.08.2022"}));
        QCOMPARE(h.bilanz.meldung().split('\n').mid(1), QStringList({"Zeile 2: Zeichen, die kein UTF-16 sind"}));
    }
}

void TestKalender::ferienMarken()
{
    // Christmas holidays over the turn of the year mark January 2023.
    const QStringList ferien = ferienTage(QStringList {"Weihnachten;NI;23.12.2022;06.01.2023"}).tage;
    // 1 January 2023 is a Sunday (cell 0): the weekdays 2 to 6 lie in cells 1 to 5.
    QCOMPARE(werktage(marken(2023, 1, ferien), Marke::Gelb), (QList<int> {1, 2, 3, 4, 5}));
    // December 2022 starts on a Thursday (cell 4): the 23rd lies in cell 26.
    QCOMPARE(werktage(marken(2022, 12, ferien), Marke::Gelb), (QList<int> {26, 29, 30, 31, 32, 33}));
}

void TestKalender::ferienDatei()
{
    TestEnv env(false);
    const QDir prog(env.programFolder());
    QCOMPARE(Kalender::ferienDatei(), QString());
    QVERIFY(LeseFerien().tage.isEmpty());
    QVERIFY(LeseFerien().meldung().isEmpty());

    // The folder "Termine" beside the program's folder comes last.
    schreibe(prog.filePath("../Termine/Ferien.txt"), "A;B;01.08.2022\r\nC;D;02.08.2022");
    QCOMPARE(LeseFerien().tage, (QStringList {"01.08.2022", "02.08.2022"}));
    // Before it the folder "Termine" in the program's folder.
    schreibe(prog.filePath("Termine/Ferien.txt"), "Sommerferien;NI;03.08.2022;04.08.2022\n");
    QCOMPARE(LeseFerien().tage, (QStringList {"03.08.2022", "04.08.2022"}));
    // First the program's folder itself; Windows Latin 1, CR line ends.
    schreibe(prog.filePath("Ferien.txt"), "Herbstferien \xfc;NI;05.08.2022\rWinter \xfc;NI;06.08.2022\r");
    QCOMPARE(LeseFerien().tage, (QStringList {"05.08.2022", "06.08.2022"}));
    QVERIFY(LeseFerien().meldung().isEmpty());
    QCOMPARE(QFileInfo(Kalender::ferienDatei()).absoluteFilePath(), QFileInfo(prog.filePath("Ferien.txt")).absoluteFilePath());

    // A bad byte, a NUL and a bad date cost their lines; the rest counts,
    // and the lines left out are named with the file.
    static const char schlecht[] = "Herbst;NI;05.08.2022\nX\x81;NI;06.08.2022\nN\0;NI;07.08.2022\n"
                                   "Fehler;NI;32.08.2022\nWinter;NI;09.08.2022\n";
    schreibe(prog.filePath("Ferien.txt"), QByteArray(schlecht, sizeof(schlecht) - 1));
    const Ferien f = LeseFerien();
    QCOMPARE(f.tage, (QStringList {"05.08.2022", "09.08.2022"}));
    QCOMPARE(f.meldung(), QStringLiteral("Schulferien aus \"%1\": 2 Zeilen übernommen, 3 Zeilen übersprungen:\n"
                                         "Zeile 2: Zeichen, die weder UTF-8 noch Windows Latin 1 sind\n"
                                         "Zeile 3: keine reine Textzeile (NUL-Zeichen)\n"
                                         "Zeile 4: „32.08.2022“ ist kein Datum")
                              .arg(QDir::toNativeSeparators(Kalender::ferienDatei())));

    // A file that cannot be opened is said and marks nothing, also where
    // the ones after it could be read: a folder of that name, which no
    // user can read as a file, root neither.
    QVERIFY(QFile::remove(prog.filePath("Ferien.txt")));
    QVERIFY(prog.mkpath("Ferien.txt"));
    const Ferien ordner = LeseFerien();
    QVERIFY(ordner.tage.isEmpty());
    QCOMPARE(ordner.meldung(), QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden (an ihrer Stelle steht ein "
                                              "Ordner); der Kalender zeigt keine Schulferien.")
                                   .arg(QDir::toNativeSeparators(QDir::cleanPath(prog.filePath("Ferien.txt")))));
}

void TestKalender::ferienZufallsdateien_data()
{
    Zufallsdatei::seeds();
}

void TestKalender::ferienZufallsdateien()
{
    // Name; region; first day; last day or none, with empty fields before
    // and after them, blanks around the fields, a ";" at the end or not, a
    // remark after the last day, and now and then an empty region, which
    // moves the days up.
    QFETCH(unsigned, seed);
    Zufallsdatei::Zufall z(seed);
    TestEnv env(false);
    QStringList zeilen, tage;
    int genommen = 0;
    QList<int> ausgelassen;
    for (int i = 0; i < 150; ++i) {
        const QDate von = QDate(2022, 1, 1).addDays(z.zahl(0, 1000));
        const QDate bis = von.addDays(z.zahl(0, 20));
        const bool ohneLetzten = z.ja(20), ohneRegion = z.ja(10);
        QStringList f {z.eines({"Herbstferien", "Weihnachten", "Brückentag"}), ohneRegion ? QString() : QStringLiteral("NI"),
                       kurz(von)};
        // A remark after the last day; without one it would be read as such.
        if (!ohneLetzten)
            f << kurz(bis);
        if (!ohneLetzten && z.ja(10))
            f << QStringLiteral("beweglich");
        for (int leer = z.zahl(0, 2); leer > 0; --leer)
            f.insert(z.zahl(0, ohneRegion ? 0 : int(f.size())), QString());
        zeilen << z.zeile(f, z.ja(40));
        if (ohneRegion) {
            ausgelassen << i + 1;
            continue;
        }
        ++genommen;
        for (QDate d = von; d <= (ohneLetzten ? von : bis); d = d.addDays(1))
            tage << kurz(d);
    }
    const QString pfad = QDir(env.programFolder()).filePath("Ferien.txt");
    QCOMPARE(Zufallsdatei::durchDieDatei(z, pfad, zeilen, z.eines({"UTF-8", "WindowsLatin"})), zeilen);
    const Ferien f = LeseFerien();
    QCOMPARE(f.tage, tage);
    Zufallsdatei::Erwartet soll;
    soll.uebernommen = genommen;
    soll.uebersprungen = ausgelassen;
    const QString anders = Zufallsdatei::abweichung(f.bilanz, soll);
    QVERIFY2(anders.isEmpty(), qPrintable(anders));
}

QTEST_MAIN(TestKalender)
#include "tst_kalender.moc"
