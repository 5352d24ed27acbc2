// The upper-secondary evaluation's choice of report and input, its report
// table and the course checks of its opening.
#include "support/TestEnv.h"

#include "reports/OStAuswertung.h"
#include "reports/OStHilfe.h"

#include <QtTest>

using namespace OStAuswertung;

// Drives the evaluation's selection logic without opening a window. Button states and pop-up texts
// go through waehle, which yields an Auswahl with an index or a refusal text; bericht turns that
// choice into a runnable report, or refuses it when the year group lacks a code. The last two
// tests cover pruefungen, which names the checks of an area, and pruefe, which corrects stored
// course sizes. Tests that need stored data build their own TestEnv first and then fill the year
// group, so rows written by one do not reach the next.
class TestOStAuswahl : public QObject {
    Q_OBJECT
private slots:
    void auswahl_data();
    void auswahl();
    void tabelleFolgtDenKnoepfen();
    void codeDesJahrgangs_data();
    void codeDesJahrgangs();
    void pruefungenJeBereich_data();
    void pruefungenJeBereich();
    void pruefungenReparierenNurDenBereich();
};

namespace {
// The radio buttons set and the pop-ups' texts: Fachpop1, Fachpop11,
// FachpopU(0), FachpopU(1).
Wahl wahl(const QList<int> &gesetzt, const QStringList &popups)
{
    Wahl w;
    for (int i : gesetzt)
        w.W[std::size_t(i)] = true;
    // The list must hold four texts in this order; a shorter one would be indexed past its end.
    // That is why cases without input pass four empty strings instead of an empty list.
    w.fachpop1 = popups[0];
    w.fachpop11 = popups[1];
    w.fachpopU0 = popups[2];
    w.fachpopU1 = popups[3];
    return w;
}
} // namespace

void TestOStAuswahl::auswahl_data()
{
    QTest::addColumn<QList<int>>("gesetzt");
    QTest::addColumn<QStringList>("popups"); // Fachpop1, Fachpop11, FachpopU(0), FachpopU(1)
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("faecher");
    QTest::addColumn<QString>("ablehnung");

    const QStringList leer {"", "", "", ""};
    // Index -1 means that nothing runs. Here a refusal text goes with it, while the empty
    // Fachpop11 below also gives -1 but leaves the text empty, so callers cannot take an empty
    // ablehnung as a sign that a report runs.
    QTest::newRow("nothing chosen") << QList<int> {} << leer << -1 << "" << QStringList {} << NichtsGewaehlt;
    QTest::newRow("plain report") << QList<int> {4} << leer << 4 << "" << QStringList {} << "";
    QTest::newRow("W(6) passes its text whole") << QList<int> {6} << QStringList {"Deutsch-LK", "", "", ""} << 6
                                                << "Deutsch-LK" << QStringList {} << "";
    QTest::newRow("W(6) with the empty entry runs") << QList<int> {6} << leer << 6 << "" << QStringList {} << "";
    // Only the first three characters are kept: "PrA:Alpha" becomes the code "PrA". The subject
    // text of W(6) above is not cut, so "Deutsch-LK" arrives complete.
    QTest::newRow("profile code cut to 3") << QList<int> {12} << QStringList {"", "PrA:Alpha", "", ""} << 12 << "PrA"
                                           << QStringList {} << "";
    QTest::newRow("empty Fachpop11 runs nothing, silently") << QList<int> {15} << leer << -1 << "" << QStringList {} << "";
    QTest::newRow("one subject") << QList<int> {16} << QStringList {"", "", "", "Mat"} << -1 << "" << QStringList {}
                                 << ZweiFaecher;
    // A pair fills places 1 and 2 of a list of five; places 0, 3 and 4 stay empty. Both texts must
    // be present, but they need not differ.
    QTest::newRow("same subject twice runs") << QList<int> {16} << QStringList {"", "", "Mat", "Mat"} << 16 << ""
                                             << QStringList {"", "Mat", "Mat", "", ""} << "";
    QTest::newRow("subjects cut to 3") << QList<int> {16} << QStringList {"", "", "Deutsch", "Mathe"} << 16 << ""
                                       << QStringList {"", "Deu", "Mat", "", ""} << "";
    // At most one is set in the window; the order decides all the same.
    QTest::newRow("17 before 13") << QList<int> {13, 17} << leer << 17 << "" << QStringList {} << "";
    QTest::newRow("14 before 11") << QList<int> {11, 14} << leer << 14 << "" << QStringList {} << "";
}

void TestOStAuswahl::auswahl()
{
    QFETCH(QList<int>, gesetzt);
    QFETCH(QStringList, popups);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QStringList, faecher);
    QFETCH(QString, ablehnung);
    const Auswahl a = waehle(wahl(gesetzt, popups));
    QCOMPARE(a.index, index);
    // laeuft must agree with the index in every row, so index 0 would count as a running report
    // and only a negative one as none.
    QCOMPARE(a.laeuft(), index >= 0);
    QCOMPARE(a.text, text);
    QCOMPARE(a.faecher, faecher);
    QCOMPARE(a.ablehnung, ablehnung);
}

void TestOStAuswahl::tabelleFolgtDenKnoepfen()
{
    // Row i belongs to W(i); the inputs as the pop-ups give them.
    const auto &t = berichte();
    // The table is addressed by button number, so an entry inserted or moved without its index
    // following would start a different report from the one chosen.
    for (int i = 0; i < AnzahlBerichte; ++i)
        QCOMPARE(t[std::size_t(i)].index, i);
    QCOMPARE(t[6].eingabe, Eingabe::Fachtext);
    for (int i : {11, 12, 15})
        QCOMPARE(t[std::size_t(i)].eingabe, Eingabe::Profil);
    QCOMPARE(t[16].eingabe, Eingabe::Faecherpaar);
    // An entry without a routine could be chosen but not drawn; the failure message names the
    // report concerned.
    for (int i = 0; i < AnzahlBerichte; ++i)
        QVERIFY2(bool(t[std::size_t(i)].routine), qPrintable(t[std::size_t(i)].name));
    QCOMPARE(t[8].name, QString("DruckM"));
    QCOMPARE(t[9].name, QString("DruckKombi"));
    QCOMPARE(t[16].name, QString("DruckPruefListe"));
    // No report chosen gives no report to run.
    QVERIFY(!bericht(Auswahl {}, Fenster {}));
}

void TestOStAuswahl::codeDesJahrgangs_data()
{
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QStringList>("popups"); // Fachpop1, Fachpop11, FachpopU(0), FachpopU(1)
    QTest::addColumn<QString>("ablehnung");  // empty: the report runs
    const QString fach = QStringLiteral("Im Jahrgang Q1 gibt es „%1“ nicht mehr. Bitte das Fach neu auswählen; es wurde "
                                        "nichts gedruckt.");
    // Every pop-up holds a code the year group lacks, yet the report runs: button 4 takes no
    // input, so its pop-ups must not be checked.
    QTest::newRow("no input") << 4 << QStringList {"Bio", "PrX:", "Bio", "Bio"} << "";
    QTest::newRow("W(6) subject") << 6 << QStringList {"Deu", "", "", ""} << "";
    QTest::newRow("W(6) sport") << 6 << QStringList {"Sch", "", "", ""} << "";
    // waehle lets the empty entry through with index 6. It is bericht that refuses it, which is
    // why the test can demand laeuft() for this row as well.
    QTest::newRow("W(6) empty") << 6 << QStringList {"", "", "", ""} << "Bitte zuerst ein Fach auswählen.";
    QTest::newRow("W(6) gone") << 6 << QStringList {"Bio", "", "", ""} << fach.arg("Bio");
    // Codes are compared with regard to case: "Deu" is known, "deu" is refused and named exactly
    // as it was given.
    QTest::newRow("W(6) other letter case") << 6 << QStringList {"deu", "", "", ""} << fach.arg("deu");
    for (int knopf : {11, 12, 15}) {
        QTest::addRow("W(%d) profile", knopf) << knopf << QStringList {"", "PrB:Beta", "", ""} << "";
        QTest::addRow("W(%d) profile gone", knopf)
            << knopf << QStringList {"", "PrX:Alpha", "", ""}
            << "Im Jahrgang Q1 gibt es „PrX“ nicht mehr. Bitte das Profil neu auswählen; es wurde nichts gedruckt.";
    }
    QTest::newRow("pair") << 16 << QStringList {"", "", "Deu", "Fus"} << "";
    // Both places of the pair are checked, and the message names the missing code whichever place
    // it stands in. This row and the next keep one valid code each to show that.
    QTest::newRow("pair, second gone") << 16 << QStringList {"", "", "Mat", "Bio"} << fach.arg("Bio");
    QTest::newRow("pair, first gone") << 16 << QStringList {"", "", "Che", "Mat"} << fach.arg("Che");
}

void TestOStAuswahl::codeDesJahrgangs()
{
    // A report asked for a code its year group does not have (renamed or
    // dropped since the window offered it) is refused, naming it, before
    // anything is drawn: it would print empty or wrong.
    QFETCH(int, knopf);
    QFETCH(QStringList, popups);
    QFETCH(QString, ablehnung);
    TestEnv env;
    OStHilfe::jahrgang();
    const Auswahl a = waehle(wahl({knopf}, popups));
    QVERIFY(a.laeuft());
    Fenster f;
    f.jahrgang = QStringLiteral("Q1");
    // The marker text shows whether bericht wrote to its output: it must stay as it is when the
    // report runs and be replaced by the message when the report is refused.
    QString text = QStringLiteral("unberührt");
    QCOMPARE(bool(bericht(a, f, &text)), ablehnung.isEmpty());
    QCOMPARE(text, ablehnung.isEmpty() ? QStringLiteral("unberührt") : ablehnung);
    // The refusal comes back as text only. Showing it is left to the caller, so no dialog may have
    // appeared here.
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestOStAuswahl::pruefungenJeBereich_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QStringList>("erwartet");
    // Areas 6 and 8 have just these five checks; area 3 has the same five followed by four for eA
    // and P. The comparison is of lists, so the order counts too.
    const QStringList grund {"SchKurse", "SchZahl K", "SchZahl S", "Kurse K", "Kurse S"};
    QTest::newRow("3") << 3 << grund + QStringList {"SchZahl eA", "SchZahl P", "Kurse eA", "Kurse P"};
    QTest::newRow("6") << 6 << grund;
    QTest::newRow("8") << 8 << grund;
}

void TestOStAuswahl::pruefungenJeBereich()
{
    QFETCH(int, area);
    QFETCH(QStringList, erwartet);
    QStringList namen;
    for (const Pruefung &p : pruefungen(area)) {
        const char *art = p.art == Pruefung::SchKurse ? "SchKurse" : p.art == Pruefung::SchZahl ? "SchZahl" : "Kurse";
        // The course kind follows after a space only where there is one: SchZahl with "K" gives
        // "SchZahl K", while SchKurse without a kind stays a single word.
        namen << (QString::fromLatin1(art) + (p.kursArt.isEmpty() ? QString() : QLatin1Char(' ') + p.kursArt));
    }
    QCOMPARE(namen, erwartet);
}

void TestOStAuswahl::pruefungenReparierenNurDenBereich()
{
    // A wrong eA course size is mended in area 3 only; the checks see the
    // area they are run for, not the one another window left in art.
    TestEnv env;
    OStHilfe::jahrgang();
    const qint64 s = Fixture::student("Q1", "Adam", "Anna");
    const qint64 eA = Fixture::course("Q1", 3, "Deu", "0", "eA");
    const qint64 gk = Fixture::course("Q1", 3, "Deu", "0", "K");
    // Anna is the only member of the eA course and the basic course has none, so the correct sizes
    // are 1 and 0.
    Fixture::membership(s, eA, "Q1", 3);
    // Sets every stored course to 5, a size that is wrong for both courses, so that any correction
    // becomes visible.
    Db::exec("UPDATE Kurse SET KursSchZ = 5");
    // A third area, neither 8 nor 3: if pruefe read the global instead of its argument, the course
    // sizes below would not come out as expected.
    globalsModule::art = 7;

    const Jahrgang q1 = Jahrgang::laden("Q1");
    // Area 8 has to come first. After the run for area 3 the sizes would already be 1 and 0, and
    // the values of 5 could no longer show that area 8 left these courses alone.
    pruefe(q1, 8);
    QCOMPARE(KurseTest::groesse(eA), 5);
    QCOMPARE(KurseTest::groesse(gk), 5); // area 8 has no course of Deu
    pruefe(q1, 3);
    QCOMPARE(KurseTest::groesse(eA), 1);
    QCOMPARE(KurseTest::groesse(gk), 0);
    // pruefe must not leave its own area in the global either, since the other window still relies
    // on it.
    QCOMPARE(globalsModule::art, 7);
    QVERIFY(env.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestOStAuswahl)
#include "tst_ostauswahl.moc"
