// The choice file of the large area: its fields, levels and layouts, and
// the import into SchWahl_II and the base courses.
#include "choices/wahlost_helpers.h"

#include "choices/WahlOStImport.h"
#include "common/text/Textdatei.h"
#include "support/Zufallsdatei.h"

#include <QStringEncoder>
#include <QtTest>

using namespace WahlOStTest;
namespace WI = WahlOStImport;

// Tests the import of choice lines at three depths: the rule for a single level field, the
// splitting of one line into code and level pairs, and whole imports checked against the database
// and the returned report. The import tests set up a TestEnv, then the year group, then its
// students, and only then call importiere, because lines are matched to students by name. The last
// test builds random lines together with the rows and report they should give, and compares the
// two after each of two runs.
class TestWahlOStImport : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot ending in _data before the slot of the same name and then calls that
    // slot once for each row, so the two names must stay in step.
    void niveau_data();
    void niveau();
    void paare_data();
    void paare();
    void dateiInDreiKodierungen_data();
    void dateiInDreiKodierungen();
    void niveauwechselUndNummerierterKurs();
    void fehlerAendertNichts();
    void zufallsdateien_data();
    void zufallsdateien();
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
    // The level is judged by its spelling, not its numeric value: "01" is refused although it
    // equals 1 as a number.
    QTest::newRow("01") << "01" << -1;
    // The two sides look alike by chance: the left is the text in the field, the right the marker
    // for no level.
    QTest::newRow("-1") << "-1" << -1;
}

void TestWahlOStImport::niveau()
{
    QFETCH(QString, feld);
    QFETCH(int, niveau);
    const std::optional<bool> ist = WI::erhoeht(feld);
    // An empty optional has to stay apart from a contained false: "" gives false and so 0, while
    // "eA" gives no value and so -1.
    QCOMPARE(ist ? int(*ist) : -1, niveau);
}

void TestWahlOStImport::paare_data()
{
    QTest::addColumn<QString>("zeile");
    // Field number of the first code, counted from 1: two names and three profile fields put it at
    // 6, one profile field at 4, none at 3.
    QTest::addColumn<int>("erste");
    QTest::addColumn<QString>("paare"); // "Code+" for the higher level; the reason for a line skipped

    QTest::newRow("drei Profilfelder") << "Meier; Anna;;;; Mat ;1;Deu;0" << 6 << "Mat+ Deu";
    QTest::newRow("ein Profilfeld") << "Meier;Anna;P1;Mat;1;Deu;0" << 4 << "Mat+ Deu";
    // Read with the wrong layout, the line gives no error: Mat stands in field 4 and its level in
    // 5, so reading from 6 finds only Deu.
    QTest::newRow("ein Profilfeld, ohne Haken gelesen") << "Meier;Anna;P1;Mat;1;Deu;0" << 6 << "Deu";
    QTest::newRow("ohne Profilfelder") << "Meier;Anna;Mat;1;Deu; 1 " << 3 << "Mat+ Deu+";
    // One bad level spoils the whole line: the valid Mat;1 before it does not count, and the
    // reason is the result.
    QTest::newRow("Stufe eA ist kein Niveau")
        << "Meier;Anna;;;;Mat;1;Deu;eA" << 6 << "Niveau \"eA\" bei Deu ist weder 1 (eA) noch 0 oder leer (gA)";
    QTest::newRow("Stufe 2 ist kein Niveau")
        << "Meier;Anna;;;;Mat;2" << 6 << "Niveau \"2\" bei Mat ist weder 1 (eA) noch 0 oder leer (gA)";
    QTest::newRow("Semikolon am Ende") << "Meier;Anna;;;;Mat;" << 6 << "Mat";
    // A code in the last field has no level field: the basic level.
    QTest::newRow("Kürzel im letzten Feld") << "Meier;Anna;;;;Mat;1;Deu" << 6 << "Mat+ Deu";
    QTest::newRow("nur ein Kürzel im letzten Feld") << "Meier;Anna;;;;Kun" << 6 << "Kun";
    QTest::newRow("ohne Profilfelder, letztes Feld") << "Meier;Anna;Mat;;Kun" << 3 << "Mat Kun";
    // Field 6 is empty, so the "eA" in field 7 belongs to no code and is not judged; reading goes
    // on with Deu in field 8.
    QTest::newRow("leeres Kürzel, Niveau nicht gelesen") << "Meier;Anna;;;;;eA;Deu;1" << 6 << "Deu+";
    QTest::newRow("nur Namen") << "Meier;Anna" << 6 << "";
    QStringList felder {"Meier", "Anna", "", "", ""};
    // Each step fills places p and p + 1: C6 and its level stand in 6 and 7, C44 and its level in
    // 44 and 45.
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
    // paare() goes by field numbers, so the split must keep empty fields; dropping the three empty
    // profile fields would move a code from place 6 to 3.
    for (const WI::Paar &p : WI::paare(Textdatei::felderAnIhrenPlaetzen(zeile), erste, &fehler))
        ist << p.code + (p.erhoeht ? "+" : "");
    QCOMPARE(fehler.isEmpty() ? ist.join(' ') : fehler, paare);
}

void TestWahlOStImport::dateiInDreiKodierungen_data()
{
    QTest::addColumn<QString>("kodierung");
    QTest::addColumn<int>("area");
    // What true means depends on the area: one profile field in area 3, none in area 6. With false
    // both areas have three.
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
    // Three more semicolons put the first code in field 6; without them it follows the names in
    // field 3.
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
    // QFile buffers what is written; closing it first makes sure that lies() finds the whole text.
    f.close();

    const Textdatei::Inhalt datei = Textdatei::lies(pfad, kodierung);
    QVERIFY2(datei.ok(), qPrintable(datei.fehler));
    const WI::Ergebnis e = WI::importiere(datei.zeilen, J, area, {"Deu", "Mat", "Eng"}, profile1);
    QVERIFY(e.ok);
    const QString hoch = area == 3 ? "eA" : "K";
    // The code is stored as the list spells it; level 1 is "eA" in area 3 only.
    QCOMPARE(wahlen(m, area), (QStringList {"Mat/" + hoch, "Deu/K"}));
    QCOMPARE(kurse(m), (QStringList {"Deu/K/0", "Mat/" + hoch + "/0"}));
    // The namesake in Q2 stays empty: names are looked up within the given year group only.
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
    // The report comes back in the result; the import itself opens no dialog for skipped lines.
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

    // Bernd's two lines name the same code in different case and must leave one row, yet both
    // count as taken. The fifth line would put Anna back to the basic level if its Deu;0 were used
    // in spite of the faulty Mat field.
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
    // His level does not change, so he must not be moved from course 2 to the base course 0.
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
    // Taken after the fixtures, so that a difference at the end can only come from the import.
    const QStringList vorher = KurseTest::alles();
    KurseTest::sperrenFuer("SchWahl_II", "INSERT", b);
    // Anna's line is skipped for its level 2, so it is Bernd's line that runs into the blocked
    // insert.
    const WI::Ergebnis e = WI::importiere({"Abel;Anna;;;;Deu;1;Mat;2", "Berg;Bernd;;;;Deu;1"}, J, 3, {"Deu", "Mat"}, false);
    // Skipped lines leave ok true; a database error makes it false and is shown in a dialog.
    QVERIFY(!e.ok);
    QCOMPARE(KurseTest::alles(), vorher);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestWahlOStImport::zufallsdateien_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("profile1");
    // The seeds are fixed and stand in the row names, so a failing file can be made again. The u
    // suffix matters: the streamed type must match the unsigned column.
    for (const unsigned seed : {1u, 2u, 3u}) {
        QTest::addRow("Studienstufe, drei Profilfelder, seed %u", seed) << seed << 3 << false;
        QTest::addRow("Studienstufe, ein Profilfeld, seed %u", seed) << seed << 3 << true;
        QTest::addRow("Vorstufe, drei Profilfelder, seed %u", seed) << seed << 6 << false;
        QTest::addRow("Vorstufe ohne Profilfelder, seed %u", seed) << seed << 6 << true;
    }
}

void TestWahlOStImport::zufallsdateien()
{
    // Files as schools write them, in each layout the manual shows: level
    // fields 1, 0, empty or left out after the last code, a ";" at the
    // line's end or not, empty pairs, codes in any letter case and codes
    // outside the list, names with blanks around them, twins and names no
    // student has. What is stored is what each line says.
    QFETCH(unsigned, seed);
    QFETCH(int, area);
    QFETCH(bool, profile1);
    using namespace Zufallsdatei;
    TestEnv env;
    const QStringList liste {"Deu", "Eng", "Mat", "Phi", "Che", "Frz", "Pgw", "Geo", "Kun", "Bio", "Phy", "Ges"};
    jahrgang(liste, area, area == 3 ? "Studienstufe" : "Vorstufe");
    // Persons, lines and the way through the file all draw from this one generator, so a draw
    // added or removed changes what comes after it for the same seed.
    Zufall z(seed);
    const QList<Person> leute =
        personen(z, 120, [](const QString &n, const QString &v, const QString &k) { return Fixture::student(J, n, v, k); });
    // The first code therefore stands in field 3 plus this number: 4, 3 or 6.
    const int profilfelder = profile1 ? (area == 3 ? 1 : 0) : 3;

    QStringList zeilen;
    // A student without an entry is expected to have no rows at all, since value() gives an empty
    // list for a missing key.
    QMap<qint64, QStringList> wahl, kurs; // per student, sorted
    Erwartet soll;
    for (int i = 0; i < leute.size(); ++i) {
        const Person &p = leute.at(i);
        const int nr = i + 1;
        QStringList f {p.n.name, p.n.vorname};
        for (int k = 0; k < profilfelder; ++k)
            f << (z.ja(50) ? z.eines({"PNW", "PSP", "P1"}) : QString());
        bool falsch = false, ohneKuerzel = false, nurGA = false;
        QStringList w, k, fremde;
        // The codes are shuffled and then cut, so none comes twice in a line.
        const QStringList codes = z.gemischt(liste + QStringList {"Xyz", "Qrs"}).mid(0, z.zahl(0, 8));
        for (int c = 0; c < codes.size(); ++c) {
            if (z.ja(8)) { // an empty pair, now and then with a level for no code
                const QString niveau = z.ja(50) ? QStringLiteral("1") : QString();
                f << QString() << niveau;
                ohneKuerzel = ohneKuerzel || !niveau.isEmpty();
            }
            const QString &code = codes.at(c);
            // The wrong level is kept rare because a single one makes the whole line a skipped
            // one.
            const QString niveau = z.ja(3) ? QStringLiteral("eA") : z.eines({"1", "0", ""});
            const QString geschrieben = z.schreibweise(code);
            f << geschrieben;
            // The last code's empty level field is often left out.
            if (!(c == codes.size() - 1 && niveau.isEmpty() && z.ja(70)))
                f << niveau;
            // Stands before the test for unknown codes, because a wrong level spoils the line even
            // beside a code outside the list.
            falsch = falsch || niveau == QLatin1String("eA");
            if (!liste.contains(code)) {
                // The report quotes an unknown code as the line spells it, while known codes are
                // expected in the list's spelling.
                fremde << geschrieben;
                continue;
            }
            const QString art = area == 3 && niveau == QLatin1String("1") ? QStringLiteral("eA") : QStringLiteral("K");
            w << code + QLatin1Char('/') + art;
            k << code + QLatin1Char('/') + art + QStringLiteral("/0");
            // Not reached for unknown codes: in area 6 "Xyz;1" is reported as unknown only, not
            // also for its level.
            nurGA = nurGA || (area != 3 && niveau == QLatin1String("1"));
        }
        zeilen << z.zeile(f, z.ja(40));
        // A code outside the list is passed over; the line is taken.
        if (!soll.zeileFuer(nr, p, {}, falsch))
            continue;
        // Both sides are sorted before comparing, so the order in which rows are stored does not
        // matter.
        w.sort();
        k.sort();
        wahl[p.nummern.first()] = w;
        kurs[p.nummern.first()] = k;
        for (const QString &c : fremde)
            soll.fremdes(nr, c);
        // A flag, not a count: several levels without a code in one line give a single note.
        if (ohneKuerzel)
            soll.nichtUebernommen(nr, QStringLiteral("Niveau ohne Fachkürzel"));
        if (nurGA)
            soll.nichtUebernommen(nr, QStringLiteral("Niveau 1 (eA), das die Vorstufe nicht hat: als gA eingetragen"));
    }
    const QStringList gelesen = durchDieDatei(z, env.root() + QStringLiteral("/wahlen.txt"), zeilen);
    // Settles that the text survived writing and reading, so later differences belong to the
    // import.
    QCOMPARE(gelesen, zeilen);

    for (int lauf = 1; lauf <= 2; ++lauf) {
        // The same file again stores nothing new and says the same.
        const WI::Ergebnis e = WI::importiere(gelesen, J, area, liste, profile1);
        QVERIFY(e.ok);
        for (int i = 0; i < leute.size(); ++i)
            for (const qint64 sch : leute.at(i).nummern) {
                const QString zeile = QStringLiteral("line %1: %2").arg(i + 1).arg(zeilen.at(i));
                QStringList w = wahlen(sch, area), k = kurse(sch);
                w.sort();
                // The loop takes in the numbers of namesakes too, so a row stored for one of them
                // fails here, as does a row stored twice by the second run.
                QVERIFY2(w == wahl.value(sch), qPrintable(zeile + QStringLiteral(" stored ") + w.join(' ')));
                QVERIFY2(k == kurs.value(sch), qPrintable(zeile + QStringLiteral(" in ") + k.join(' ')));
            }
        const QString anders = abweichung(e.uebernommen, e.uebersprungen, e.uebergangen, e.meldung, soll);
        QVERIFY2(anders.isEmpty(), qPrintable(anders));
    }
    QVERIFY(groessenStimmen());
}

// The class is declared in this source file, so its moc file has to be included after it; without
// that the meta-object code is missing at link time.
QTEST_MAIN(TestWahlOStImport)
#include "tst_wahlostimport.moc"
