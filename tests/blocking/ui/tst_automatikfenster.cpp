// The blocking window's exchange and automatic commands driven as a user
// would: "Tausch?" marks the movable courses, a proposal button places a
// course (also into its own block again), "alle Fächer" sets the area-3
// year group and the save writes it.
#include "../BlockungsFixture.h"

#include "app/ui/Routing.h"
#include "blocking/ui/BlockListe.h"
#include "blocking/ui/BlockungI_II.h"
#include "common/ui/AutoButton.h"
#include "common/ui/class_iOS_Button.h"
#include "support/ui/Bedienung.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

#include <random>

using namespace BlockTest;
using Bedienung::bild;
using Bedienung::ctl;

class TestAutomatikfenster : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void tauschenMarkiertBeweglicheKurse_data();
    void tauschenMarkiertBeweglicheKurse();
    void vorschlagInDenEigenenBlock();
    void kursMitSchuelernZeigtTauschbloecke();
    void alleFaecherSetzenUndSpeichern();
    void einzelkurseNennenDasAusgelasseneFach();
    void ersteSchritteMitBisBlock();
};

namespace {
BlockungI_II *oeffne() { return qobject_cast<BlockungI_II *>(Routing::bringUp(Routing::menuRoute("Blockung14"))); }

QSet<int> gewaehlteKurse(QTreeWidget *l)
{
    QSet<int> out;
    for (const QTreeWidgetItem *it : l->selectedItems())
        out << it->text(0).toInt();
    return out;
}
} // namespace

void TestAutomatikfenster::cleanup()
{
    if (BlockungI_II *w = BlockungI_II::existing()) {
        BlockungsMethoden::blowindow = false;
        delete w;
    }
}

void TestAutomatikfenster::tauschenMarkiertBeweglicheKurse_data()
{
    QTest::addColumn<bool>("klein");    // the small year group, else three blocks
    QTest::addColumn<bool>("tausch");   // "Blockung mit Kurstausch"
    QTest::addColumn<QStringList>("markiert"); // the placed courses marked
    // The window opens the small year group with 13 blocks, 5 to 13
    // empty: every placed course can go there.
    const QStringList alle = {"Deu1", "Deu2", "Deu3", "Eng1", "Eng2", "Mat1", "Mat2"};
    QTest::newRow("small year group") << true << false << alle;
    QTest::newRow("small year group, exchange") << true << true << alle;
    // Three blocks. A and B sit in Mat1 (block 1); A is busy in block 3
    // (Eng1), B in block 2 (Bio1), neither has another course there. With
    // the exchange A could change to Mat2 in 2 and B to Mat3 in 3, which
    // frees both in block 1, Mat1's own block: that is no reason to mark
    // Mat1. Eng1 and Bio1 can go to block 2 and 3 or, with the exchange,
    // to 1; Mat2 and Mat3 hold nobody and are not looked at.
    const QStringList ohneMat1 = {"Bio1", "Eng1"};
    QTest::newRow("three blocks") << false << false << ohneMat1;
    QTest::newRow("three blocks, exchange") << false << true << ohneMat1;
}

void TestAutomatikfenster::tauschenMarkiertBeweglicheKurse()
{
    QFETCH(bool, klein);
    QFETCH(bool, tausch);
    QFETCH(QStringList, markiert);
    TestEnv env;
    if (klein) {
        kleinerJahrgang();
    } else {
        Aufbau a;
        for (const char *c : {"Mat0", "Mat1@1", "Mat2@2", "Mat3@3", "Eng0", "Eng1@3", "Bio0", "Bio1@2"})
            a.kurs(QString::fromLatin1(c));
        a.schueler(QStringLiteral("A"), {"Mat1", "Eng1"});
        a.schueler(QStringLiteral("B"), {"Mat1", "Bio1"});
        a.lade(3, 0);
        Db::exec("UPDATE Jahrgaenge SET BlockZahl = 3, BlockZahl4 = 0");
    }
    BlockungI_II *w = oeffne();
    env.dialogs.clear();
    if (tausch)
        ctl<QCheckBox>(w, "CheckExtrem")->click();
    auto *liste = ctl<BlockListe>(w, "KursList");
    liste->selectAll();
    const QString panel = ctl<QLineEdit>(w, "VorschlKurs")->text();
    const Modell vorher = modell();
    w->Tauschen_Action();
    QVERIFY(modell() == vorher);
    // Unplaced Eng3 keeps its selection; a placed course is marked when
    // some other block holds none of its students, or none who cannot be
    // moved away (with the exchange).
    const QSet<int> gewaehlt = gewaehlteKurse(liste);
    if (klein)
        QVERIFY(gewaehlt.contains(k("Eng3")));
    QStringList gesetzt;
    for (int r = 1; r <= KursZahl(); ++r)
        if (ku(r, 1) > 0 && gewaehlt.contains(r))
            gesetzt << KuNam(r, 0);
    gesetzt.sort();
    QCOMPARE(gesetzt, markiert);
    // The marks are the answer, not a choice: the course panel stays.
    QCOMPARE(ctl<QLineEdit>(w, "VorschlKurs")->text(), panel);
}

void TestAutomatikfenster::vorschlagInDenEigenenBlock()
{
    // Deu2 lies in block 4; Ben waits for Deu and is free there. A click on
    // the button "4" places Deu2 anew: Ben joins, the others stay (Fritz's
    // protection is released on the way).
    TestEnv env;
    kleinerJahrgang();
    BlockungI_II *w = oeffne();
    env.dialogs.clear();
    Invarianten inv;
    ctl<QLineEdit>(w, "VorschlKurs")->setText(QStringLiteral("Deu2"));
    auto *knopf = ctl<QToolButton>(w, "Vorschl_0");
    knopf->setText(QStringLiteral("4"));
    knopf->click();
    QCOMPARE(ku(k("Deu2"), 1), qint64(4));
    QCOMPARE(ku(k("Deu2"), 4), qint64(4));
    QVERIFY(wo(s("Ben")).contains(QStringLiteral("Deu2")));
    QVERIFY(SchNam(s("Fritz"), 4) != QLatin1String("2"));
    // The next course of the list gets the panel.
    QCOMPARE(ctl<QLineEdit>(w, "VorschlKurs")->text(), QStringLiteral("Deu3"));
}

void TestAutomatikfenster::kursMitSchuelernZeigtTauschbloecke()
{
    // Deu2 (block 4: Anna, Emil, Fritz) chosen in the course list: the
    // buttons show where it could go. The window opens this year group with
    // 13 blocks and no double blocks. Nobody of them is busy in 2 and 5 to
    // 13; block 1 counts Fritz, who sits in Mat2 of its half 1a; block 3
    // holds all three (Mat1, Eng1), block 4 is its own.
    TestEnv env;
    kleinerJahrgang();
    BlockungI_II *w = oeffne();
    env.dialogs.clear();
    auto *liste = ctl<BlockListe>(w, "KursList");
    for (int r = 0; r < liste->topLevelItemCount(); ++r)
        if (liste->topLevelItem(r)->text(1) == QLatin1String("Deu2"))
            liste->topLevelItem(r)->setSelected(true);
    QCOMPARE(ctl<QLabel>(w, "VorschlKuSch")->text(), QStringLiteral("3"));
    const QStringList bloecke = {"2", "5", "6", "7", "8", "9", "10", "11", "12", "13", "1", "3"};
    const QStringList zahlen = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "3"};
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(ctl<QToolButton>(w, qPrintable(QStringLiteral("Vorschl_%1").arg(i)))->text(), bloecke.at(i));
        QCOMPARE(ctl<QLabel>(w, qPrintable(QStringLiteral("VorschlSch_%1").arg(i)))->text(), zahlen.at(i));
    }
}

void TestAutomatikfenster::alleFaecherSetzenUndSpeichern()
{
    TestEnv env;
    q1Jahrgang();
    BlockungI_II *w = oeffne();
    env.dialogs.clear();
    w->show();
    QCoreApplication::processEvents();
    bild(w, QStringLiteral("automatik-vorher"));
    const QStringList dbVorher = Fixture::snapshot("Kurse") + Fixture::snapshot("SchKurse");

    auto z = std::make_shared<Zufall>(17u);
    w->zufall = [z](int n) { return (*z)(n); };
    ctl<QCheckBox>(w, "CheckExtrem")->click();
    QTest::mouseClick(ctl<AutoButton>(w, "SetzeEinzelGK"), Qt::LeftButton);
    QTest::mouseClick(ctl<AutoButton>(w, "PruefSetzeFach"), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Nothing written yet.
    QCOMPARE(Fixture::snapshot("Kurse") + Fixture::snapshot("SchKurse"), dbVorher);
    // With the exchange option the single courses and then every subject
    // find their blocks: each run ends with its line, no question.
    QCOMPARE(env.dialogs.texts(), (QStringList {"Automatisch in Blöcke gesetzt: 1 Kurs. 448 Schülerwahlen sind noch ohne Kurs.",
                                                "Automatisch in Blöcke gesetzt: 32 Kurse. Jede Schülerwahl hat ihren Kurs."}));
    int gesetzt = 0, offen = 0;
    for (int r = 1; r <= KursZahl(); ++r)
        if (KuNam(r, 0).at(3) != QLatin1Char('0'))
            (ku(r, 1) > 0 ? gesetzt : offen) += 1;
    QVERIFY(gesetzt > 0);
    QCOMPARE(offen, 0);
    // The counts under the blocks are those of the model.
    for (int i : {0, 1, 2, 3, 4, 12, 14, 16})
        QCOMPARE(ctl<QToolButton>(w, qPrintable(QStringLiteral("SchBl_%1").arg(i)))->text(), QString::number(modell().SchBl(i)));
    bild(w, QStringLiteral("automatik-nachher"));

    // Saved through the tool bar: every course's block in the database.
    QTest::mouseClick(ctl<AutoButton>(w, "BlockungUebern"), Qt::LeftButton);
    for (int r = 1; r <= KursZahl(); ++r) {
        if (KuNam(r, 0).at(3) == QLatin1Char('0'))
            continue;
        QCOMPARE(Db::scalar("SELECT Blocknummer FROM Kurse WHERE KursNummer = ?", {ku(r, 0)}).toLongLong(), ku(r, 1));
    }
}

void TestAutomatikfenster::einzelkurseNennenDasAusgelasseneFach()
{
    // Informatik has one course; with its code in the exclusion box
    // "Einzelkurse" leaves it out and says so of one subject.
    TestEnv env;
    q1Jahrgang();
    BlockungI_II *w = oeffne();
    env.dialogs.clear();
    auto z = std::make_shared<Zufall>(17u);
    w->zufall = [z](int n) { return (*z)(n); };
    Bedienung::tippen(ctl<QPlainTextEdit>(w, "ohneFach"), "Inf");
    QTest::mouseClick(ctl<AutoButton>(w, "SetzeEinzelGK"), Qt::LeftButton);
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Die Einzelkurse des Fachs Inf wurden nicht gesetzt, weil dieses Fach im Feld der "
                          "ausgeschlossenen Fächer steht (\"alle Fächer\" trägt dort die Fächer ein, die es nicht "
                          "setzen konnte). Zum Setzen das Fach aus dem Feld löschen.\n\nAutomatisch in Blöcke gesetzt: kein Kurs. "
                          "480 Schülerwahlen sind noch ohne Kurs."});
    QCOMPARE(ku(k("Inf1"), 1), qint64(0));
}

void TestAutomatikfenster::ersteSchritteMitBisBlock()
{
    // The README's blocking steps on a year group where every student has
    // three 4-hour courses out of five subjects: with "bis Block" at its
    // opening value the run stops and says so; raised by one, as the
    // README says, "alle Fächer" again sets every course.
    TestEnv env;
    Aufbau a(3, QStringLiteral("Q1"));
    struct G {
        const char *fach;
        int kurse;
        bool eA;
    };
    const G gruppen[] = {{"Deu", 3, false}, {"Deu", 3, true}, {"Mat", 3, false}, {"Mat", 3, true}, {"Eng", 3, false},
                         {"Eng", 2, true},  {"Bio", 2, true}, {"Ges", 1, true},  {"Che", 2, false}, {"Phy", 2, false},
                         {"Geo", 2, false}, {"Kun", 2, false}, {"Inf", 1, false}, {"Rel", 2, false}, {"Spo", 5, false},
                         {"Phi", 2, false}};
    for (const G &g : gruppen) {
        const QString kurs = (g.eA ? QStringLiteral("eA:") : QString()) + QLatin1String(g.fach) + QStringLiteral("%1h%2");
        for (int i = 0; i <= g.kurse; ++i)
            a.kurs(kurs.arg(i).arg(g.eA ? 4 : 2), i ? QStringLiteral("L%1").arg(a.m_kurse.size()) : QString());
    }
    std::mt19937 rng(11);
    for (int i = 0; i < 130; ++i) {
        QStringList hoch = {"DEU0", "MAT0", "ENG0", "BIO0", "GES0"};
        std::shuffle(hoch.begin(), hoch.end(), rng);
        QStringList wahl = hoch.mid(0, 3);
        for (const QString &f : {QStringLiteral("Deu0"), QStringLiteral("Mat0"), QStringLiteral("Eng0")})
            if (!wahl.contains(f.toUpper()))
                wahl << f;
        QStringList rest = {"Che0", "Phy0", "Geo0", "Kun0", "Inf0", "Rel0", "Phi0"};
        std::shuffle(rest.begin(), rest.end(), rng);
        a.schueler(QStringLiteral("S%1").arg(i), wahl + rest.mid(0, 3) + QStringList {"Spo0"});
    }
    Db::exec("UPDATE Jahrgaenge SET JahrgFaecher = ?, BlockZahl = 13, BlockZahl4 = 0 WHERE Jahrgang = 'Q1'",
             {a.m_faecher.join(QLatin1Char(','))});
    a.lade(13, 0);
    BlockungI_II *w = oeffne();
    env.dialogs.clear();
    auto z = std::make_shared<Zufall>(17u);
    w->zufall = [z](int n) { return (*z)(n); };
    auto *bisBlock = ctl<QLineEdit>(w, "Blockzal41");
    QCOMPARE(bisBlock->text(), QStringLiteral("4"));

    QTest::mouseClick(ctl<class_iOS_Button>(w, "wal_2"), Qt::LeftButton); // "4-Std.-Kurse"
    QTest::mouseClick(ctl<AutoButton>(w, "SetzeEinzelGK"), Qt::LeftButton);
    QTest::mouseClick(ctl<class_iOS_Button>(w, "wal_0"), Qt::LeftButton); // "alle"
    QTest::mouseClick(ctl<AutoButton>(w, "SetzeEinzelGK"), Qt::LeftButton);
    QTest::mouseClick(ctl<AutoButton>(w, "PruefSetzeFach"), Qt::LeftButton);
    QCOMPARE(env.dialogs.texts().size(), 3); // each run's closing line
    QVERIFY2(env.dialogs.lastText().contains("kann nicht vollständig gesetzt werden!  Abbruch.\nVersuchen Sie es mit "
                                             "'Blockung mit Kurstausch'.\n\nAutomatisch in Blöcke gesetzt: "),
             qPrintable(env.dialogs.lastText()));

    env.dialogs.clear();
    Bedienung::tippen(bisBlock, "5");
    QTest::mouseClick(ctl<AutoButton>(w, "PruefSetzeFach"), Qt::LeftButton);
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY2(env.dialogs.lastText().startsWith("Automatisch in Blöcke gesetzt: ")
                 && env.dialogs.lastText().endsWith(". Jede Schülerwahl hat ihren Kurs."),
             qPrintable(env.dialogs.lastText()));
    QStringList offen;
    for (int r = 1; r <= KursZahl(); ++r)
        if (KuNam(r, 0).at(3) != QLatin1Char('0') && ku(r, 1) == 0)
            offen << KuNam(r, 0);
    QCOMPARE(offen, QStringList());
}

QTEST_MAIN(TestAutomatikfenster)
#include "tst_automatikfenster.moc"
