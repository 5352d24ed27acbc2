// The choice file of the large area: its fields, levels and layouts, and
// the import into SchWahl_II and the base courses.
#include "choices/wahlost_helpers.h"

#include "choices/WahlOStImport.h"
#include "common/text/Textdatei.h"

#include <QStringEncoder>
#include <QtTest>

using namespace WahlOStTest;
namespace WI = WahlOStImport;

class TestWahlOStImport : public QObject {
    Q_OBJECT
private slots:
    void niveau_data();
    void niveau();
    void paare_data();
    void paare();
    void dateiInDreiKodierungen_data();
    void dateiInDreiKodierungen();
    void niveauwechselUndNummerierterKurs();
    void fehlerAendertNichts();
};

void TestWahlOStImport::niveau_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("niveau"); // 1 higher, 0 basic, -1 no level
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("leer") << "" << 0;
    QTest::newRow("eA") << "eA" << -1;
    QTest::newRow("gA") << "gA" << -1;
    QTest::newRow("2") << "2" << -1;
    QTest::newRow("1.5") << "1.5" << -1;
    QTest::newRow("01") << "01" << -1;
    QTest::newRow("-1") << "-1" << -1;
}

void TestWahlOStImport::niveau()
{
    QFETCH(QString, feld);
    QFETCH(int, niveau);
    const std::optional<bool> ist = WI::erhoeht(feld);
    QCOMPARE(ist ? int(*ist) : -1, niveau);
}

void TestWahlOStImport::paare_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<int>("erste");
    QTest::addColumn<QString>("paare"); // "Code+" for the higher level; the reason for a line skipped

    QTest::newRow("drei Profilfelder") << "Meier; Anna;;;; Mat ;1;Deu;0" << 6 << "Mat+ Deu";
    QTest::newRow("ein Profilfeld") << "Meier;Anna;P1;Mat;1;Deu;0" << 4 << "Mat+ Deu";
    QTest::newRow("ein Profilfeld, ohne Haken gelesen") << "Meier;Anna;P1;Mat;1;Deu;0" << 6 << "Deu";
    QTest::newRow("ohne Profilfelder") << "Meier;Anna;Mat;1;Deu; 1 " << 3 << "Mat+ Deu+";
    QTest::newRow("Stufe eA ist kein Niveau")
        << "Meier;Anna;;;;Mat;1;Deu;eA" << 6 << "Niveau \"eA\" bei Deu ist weder 1 (eA) noch 0 oder leer (gA)";
    QTest::newRow("Stufe 2 ist kein Niveau")
        << "Meier;Anna;;;;Mat;2" << 6 << "Niveau \"2\" bei Mat ist weder 1 (eA) noch 0 oder leer (gA)";
    QTest::newRow("Semikolon am Ende") << "Meier;Anna;;;;Mat;" << 6 << "Mat";
    // A code in the last field has no level field: the basic level.
    QTest::newRow("Kürzel im letzten Feld") << "Meier;Anna;;;;Mat;1;Deu" << 6 << "Mat+ Deu";
    QTest::newRow("nur ein Kürzel im letzten Feld") << "Meier;Anna;;;;Kun" << 6 << "Kun";
    QTest::newRow("ohne Profilfelder, letztes Feld") << "Meier;Anna;Mat;;Kun" << 3 << "Mat Kun";
    QTest::newRow("leeres Kürzel, Niveau nicht gelesen") << "Meier;Anna;;;;;eA;Deu;1" << 6 << "Deu+";
    QTest::newRow("nur Namen") << "Meier;Anna" << 6 << "";
    QStringList felder {"Meier", "Anna", "", "", ""};
    for (int p = 6; p <= 44; p += 2)
        felder << QStringLiteral("C%1").arg(p) << "1";
    // 45 fields: read to the end, the code in field 45 without a level.
    QString alle;
    for (int p = 6; p <= 44; p += 2)
        alle += QStringLiteral(" C%1+").arg(p);
    QTest::newRow("45 Felder") << felder.join(';') + ";C46" << 6 << alle.trimmed() + " C46";
}

void TestWahlOStImport::paare()
{
    QFETCH(QString, zeile);
    QFETCH(int, erste);
    QFETCH(QString, paare);
    QStringList ist;
    QString fehler;
    for (const WI::Paar &p : WI::paare(Textdatei::felderAnIhrenPlaetzen(zeile), erste, &fehler))
        ist << p.code + (p.erhoeht ? "+" : "");
    QCOMPARE(fehler.isEmpty() ? ist.join(' ') : fehler, paare);
}

void TestWahlOStImport::dateiInDreiKodierungen_data()
{
    QTest::addColumn<QString>("kodierung");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("profile1");
    QTest::newRow("UTF-8") << "UTF-8" << 3 << false;
    QTest::newRow("WindowsLatin") << "WindowsLatin" << 3 << false;
    QTest::newRow("MacRoman, Bereich 6") << "MacRoman" << 6 << false;
    QTest::newRow("UTF-8, Bereich 6 ohne Profilfelder") << "UTF-8" << 6 << true;
}

void TestWahlOStImport::dateiInDreiKodierungen()
{
    QFETCH(QString, kodierung);
    QFETCH(int, area);
    QFETCH(bool, profile1);
    TestEnv env;
    jahrgang({"Deu", "Mat", "Eng"}, area, area == 3 ? "Studienstufe" : "Vorstufe");
    const qint64 m = Fixture::student(J, "Müller", "Jörg");
    const qint64 m2 = Fixture::student("Q2", "Müller", "Jörg"); // the same name in another year group
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const QString vor = profile1 ? QString() : QStringLiteral(";;;");
    const QStringList zeilen {
        "Müller;Jörg" + vor + ";Mat;1;deu;;Phy;1;;2",
        "",
        "Name;Vorname;P1;P2;P3;Fach;Niveau",
        "abel;Anna" + vor + ";Deu;1",
        "Abel;Anna" + vor + ";Eng;0;Xyz;1",
        "Zorn;Zoe" + vor + ";Deu;1",
    };
    QStringEncoder enc(Textdatei::decoderName(Textdatei::kodierungVon(kodierung)));
    const QString pfad = env.root() + "/wahlen.txt";
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(enc.encode(zeilen.join("\r\n")));
    f.close();

    const Textdatei::Inhalt datei = Textdatei::lies(pfad, kodierung);
    QVERIFY2(datei.ok(), qPrintable(datei.fehler));
    const WI::Ergebnis e = WI::importiere(datei.zeilen, J, area, {"Deu", "Mat", "Eng"}, profile1);
    QVERIFY(e.ok);
    const QString hoch = area == 3 ? "eA" : "K";
    // The code is stored as the list spells it; level 1 is "eA" in area 3 only.
    QCOMPARE(wahlen(m, area), (QStringList {"Mat/" + hoch, "Deu/K"}));
    QCOMPARE(kurse(m), (QStringList {"Deu/K/0", "Mat/" + hoch + "/0"}));
    QVERIFY(wahlen(m2, area).isEmpty());
    QCOMPARE(wahlen(a, area), QStringList {"Eng/K"});
    // Unknown codes create no course.
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel IN ('Phy', 'Xyz')"), 0);
    QCOMPARE(e.uebernommen, 2);
    QCOMPARE(e.uebersprungen, 3);
    QCOMPARE(e.meldung, QStringLiteral("2 Zeilen übernommen, 3 Zeilen übersprungen:\n"
                                       "Zeile 3: Schüler nicht gefunden (Name, Vorname)\n"
                                       "Zeile 4: Schüler nicht gefunden (abel, Anna)\n"
                                       "Zeile 6: Schüler nicht gefunden (Zorn, Zoe)\n"
                                       "Nicht in der Fächerliste, daher übergangen:\n"
                                       "Phy (Zeile 1)\n"
                                       "Xyz (Zeile 5)\n"
                                       "Nicht übernommen:\n"
                                       "Niveau ohne Fachkürzel (Zeile 1)")
                            + (area == 3 ? QString()
                                         : QStringLiteral("\nNiveau 1 (eA), das die Vorstufe nicht hat: als gA eingetragen "
                                                          "(Zeile 1)")));
    QVERIFY(groessenStimmen());
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWahlOStImport::niveauwechselUndNummerierterKurs()
{
    TestEnv env;
    jahrgang({"Deu", "Mat"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    const qint64 c = Fixture::student(J, "Cohn", "Carl");
    Fixture::choiceII(J, a, "Deu", "3", "K");
    Fixture::membership(a, Fixture::course(J, 3, "Deu", "0", "K"), J, 3);
    Fixture::choiceII(J, b, "Deu", "3", "K");
    Fixture::membership(b, Fixture::course(J, 3, "Deu", "2", "K"), J, 3);
    // Carl holds Deu at both levels from before; Mat is not in the file.
    Fixture::choiceII(J, c, "Deu", "3", "K");
    Fixture::choiceII(J, c, "Mat", "3", "K");
    Fixture::choiceII(J, c, "Deu", "3", "eA");
    Fixture::choiceII(J, c, "Mat", "3", "eA");

    const WI::Ergebnis e = WI::importiere({"Abel;Anna;;;;Deu;1", "Berg;Bernd;;;;Deu;0", "Berg;Bernd;;;;deu;",
                                           "Cohn;Carl;;;;Deu;1", "Abel;Anna;;;;Mat;eA;Deu;0"},
                                          J, 3, {"Deu", "Mat"}, false);
    QVERIFY(e.ok);
    QCOMPARE(e.meldung, QStringLiteral("4 Zeilen übernommen, 1 Zeile übersprungen:\n"
                                       "Zeile 5: Niveau \"eA\" bei Mat ist weder 1 (eA) noch 0 oder leer (gA)"));
    // Anna moves to the higher level, her row with her; the skipped line
    // changes nothing. Bernd stays in course 2 with his one row.
    QCOMPARE(kurse(a), QStringList {"Deu/eA/0"});
    QCOMPARE(wahlen(a), QStringList {"Deu/eA"});
    QCOMPARE(kurse(b), QStringList {"Deu/K/2"});
    QCOMPARE(wahlen(b), QStringList {"Deu/K"});
    // Carl's first Deu row takes the level, the second goes; Mat stays.
    QCOMPARE(wahlen(c), (QStringList {"Deu/eA", "Mat/K", "Mat/eA"}));
    QVERIFY(groessenStimmen());
}

void TestWahlOStImport::fehlerAendertNichts()
{
    TestEnv env;
    jahrgang({"Deu", "Mat"});
    Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    const QStringList vorher = KurseTest::alles();
    KurseTest::sperrenFuer("SchWahl_II", "INSERT", b);
    const WI::Ergebnis e = WI::importiere({"Abel;Anna;;;;Deu;1;Mat;2", "Berg;Bernd;;;;Deu;1"}, J, 3, {"Deu", "Mat"}, false);
    QVERIFY(!e.ok);
    QCOMPARE(KurseTest::alles(), vorher);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

QTEST_MAIN(TestWahlOStImport)
#include "tst_wahlostimport.moc"
