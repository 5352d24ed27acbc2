// A whole year group changed under open windows: the three phase buttons,
// deleting it, making it anew under its name and importing it over itself
// from either sibling program. Every window on it is asked about first,
// once; each answer does what it says; afterwards the windows show the year
// group as stored, in its new stage, and nothing of an area the stage does
// not have is stored.
#include "support/ExternalTools.h"
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"
#include "support/ui/PdfDialogs.h"

#include "app/ui/Routing.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"
#include "common/ui/ScopeGuard.h"
#include "reports/ui/AuswertungOSt.h"
#include "yeargroups/Kuerzel.h"
#include "yeargroups/OberstufeDaten.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"

#include "ungespeichert/alle.h"
#include "yeargroups/ui/Selbstimport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

#include <optional>

using namespace Ungespeichert;
using Bedienung::ctl;
using Bedienung::klick;

class TestJahreswechsel : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void vorstufeZurStudienstufe();
    void verwerfenLaesstFolgen();
    void abbruchAendertNichts();
    void korrigierenUndLoeschenMelden_data();
    void korrigierenUndLoeschenMelden();
    void bereichOhneGegenstueck();
    void nachDemWechselGeoeffnet();
    void ohneNachrichtGewechselt();
    void blockungUebernimmtVerschobeneKurse();
    void wechselTraegtDieFaecherliste();
    void korrigierenTraegtDieListeZurueck();
    void korrigierenNenntWasEsLoescht();
    void vorstufeLoeschenNenntWasGeht_data();
    void vorstufeLoeschenNenntWasGeht();
    void blockungGeloeschtSagtWarum();
    void erneuterKlickWaehlt_data();
    void erneuterKlickWaehlt();
    void berichteBeiLeererListe_data();
    void berichteBeiLeererListe();
    void blockungBereich1NachKorrigieren();
    void geloeschterJahrgangOhneLeereListe();
    void jedesFenster_data();
    void jedesFenster();
};

namespace {

const QString V1 = QStringLiteral("V1");
const char *const faecherV1[] = {"Deu", "Mat", "Rel", "Inf", "Eng", "Bio"};

// V1 in the Vorstufe: six subjects with a base course and two numbered
// ones each in area 6 (18 courses), Mat1 and Mat2 placed (a saved
// blocking), Abel, Berg and Cohn choosing Deu, Mat and Rel and in their
// base courses.
void jahrgangV1()
{
    const QString liste = QStringLiteral("Deu, Mat, Rel, Inf, Eng, Bio");
    Fixture::yearGroup(V1, QStringLiteral("Vorstufe"),
                       {{"JahrgVS", liste}, {"JahrgFaecher", liste}, {"BlockZahl", 6}, {"BlockZahl4", 0}});
    const char *const namen[][2] = {{"Deu", "Deutsch"},  {"Mat", "Mathematik"}, {"Rel", "Religion"},
                                    {"Inf", "Informatik"}, {"Eng", "Englisch"}, {"Bio", "Biologie"}};
    for (const auto &n : namen)
        Fixture::subject(QString::fromLatin1(n[0]), QString::fromUtf8(n[1]));
    for (const char *t : {"ABE", "MUE", "ALT"})
        Fixture::teacher(QString::fromLatin1(t), QStringLiteral("Herr"), QString::fromLatin1(t));
    QMap<QString, qint64> basis;
    for (const char *f : faecherV1) {
        const QString c = QString::fromLatin1(f);
        basis[c] = Fixture::course(V1, 6, c, QStringLiteral("0"), QStringLiteral("K"));
        for (int nr = 1; nr <= 2; ++nr)
            Fixture::course(V1, 6, c, QString::number(nr), QStringLiteral("K"), c == QLatin1String("Mat") ? nr : 0, 2,
                            {{"LehrerKuerzel", "MUE"}});
    }
    for (const char *name : {"Abel", "Berg", "Cohn"}) {
        const qint64 s = Fixture::student(V1, QString::fromLatin1(name), QStringLiteral("V"), V1);
        for (const char *f : {"Deu", "Mat", "Rel"}) {
            Fixture::membership(s, basis.value(QString::fromLatin1(f)), V1, 6);
            Fixture::choiceII(V1, s, QString::fromLatin1(f), QStringLiteral("6"), QStringLiteral("K"));
        }
    }
}

// Rows of the year group in an area its stored stage does not have (a
// Studienstufe's 6, a Vorstufe's 3 and 1), or any row when it is gone.
int fremdeZeilen(const QString &jahrgang)
{
    const QString stufe = Fixture::rows(QStringLiteral("SELECT Stufe FROM Jahrgaenge WHERE Jahrgang = ?"), {jahrgang})
                              .value(0)
                              .value(0)
                              .toString();
    QString fremd = QStringLiteral("1 = 1");
    if (stufe.startsWith(QLatin1String("St")))
        fremd = QStringLiteral("Art = 6");
    else if (stufe.startsWith(QLatin1String("Vo")))
        fremd = QStringLiteral("Art IN (1, 3)");
    else if (!stufe.isEmpty())
        fremd = QStringLiteral("Art = 3");
    int n = 0;
    for (const char *t : {"Kurse", "SchKurse", "SchWahl_II"})
        n += Fixture::count(QString::fromLatin1(t), QStringLiteral("Jahrgang = ? AND ") + fremd, {jahrgang});
    return n;
}

JahrgLadenOSt *oberstufenfenster(const QString &jahrgang)
{
    JahrgLadenOSt *jg = JahrgLadenOSt::instance();
    auto *liste = ctl<QTreeWidget>(jg, "JgList");
    Bedienung::zeileKlicken(liste, liste->indexOfTopLevelItem(liste->findItems(jahrgang, Qt::MatchExactly).value(0)));
    return jg;
}

QWidget *kurseF(const QString &fach)
{
    QWidget *w = Routing::bringUp(Routing::menuRoute(QStringLiteral("KurseFaecher14")));
    KursFenster::fachWaehlen(w, fach);
    return w;
}

QWidget *blockung() { return Routing::bringUp(Routing::menuRoute(QStringLiteral("Blockung14"))); }

WahlOSt *wahlOSt()
{
    auto *w = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::menuRoute(QStringLiteral("SchWahl_II"))));
    Bedienung::zeileKlicken(wahlen::schList(w), 1); // Berg
    return w;
}

BevelButton *fachknopf(WahlOSt *w, const QString &name)
{
    for (int i = 0; w->Fach(i); ++i)
        if (w->Fach(i)->text() == name || w->Fach(i)->text().startsWith(name))
            return w->Fach(i);
    return nullptr;
}

// The block whose list shows the course, from 1; 0 when none does.
int blockVon(QWidget *blockung, const QString &kurs)
{
    for (int b = 0; b < 13; ++b)
        if (auto *l = blockung->findChild<QTreeWidget *>(QStringLiteral("Block_%1").arg(b)))
            if (!l->findItems(kurs, Qt::MatchExactly, 1).isEmpty())
                return b + 1;
    return 0;
}

QString gespeichert(const QString &sql, const QVariantList &param = {}) { return werte(sql, param); }

// The V1 windows with input: "ABE" for Deu1, Rel1 in block 5, Inf
// clicked for Berg.
struct DreiFenster {
    QPointer<QWidget> kurse, block;
    QPointer<WahlOSt> wahl;
};

DreiFenster dreiMitEingaben(TestEnv &env)
{
    jahrgangV1();
    Bedienung::waehleImStartfenster(V1);
    DreiFenster d;
    d.kurse = kurseF(QStringLiteral("Deu"));
    Bedienung::tippen(qobject_cast<KurseF *>(d.kurse.data())->GKL(0), QStringLiteral("ABE"));
    d.block = blockung();
    BlockungFenster::ziehe(d.block, QStringLiteral("Rel1"), QStringLiteral("Block_4"));
    d.wahl = wahlOSt();
    BevelButton *inf = fachknopf(d.wahl, QStringLiteral("Inf"));
    if (inf)
        klick(inf);
    QCoreApplication::processEvents();
    env.dialogs.clear();
    return d;
}

} // namespace

void TestJahreswechsel::cleanup() { alleSchliessen(); }

void TestJahreswechsel::vorstufeZurStudienstufe()
{
    // The sequence as a user goes it: three windows with input on V1, then
    // "Vorstufe -> Studienstufe". One question first, naming the three;
    // "Speichern" stores them and the turn moves them; the windows show
    // area 3 as stored.
    TestEnv env;
    DreiFenster d = dreiMitEingaben(env);
    QVERIFY(d.kurse && d.block && d.wahl);
    for (QWidget *w : {d.kurse.data(), d.block.data(), static_cast<QWidget *>(d.wahl.data())})
        QVERIFY2(!ScopeGuard::of(w)->ungespeichert().isEmpty(), qPrintable(w->windowTitle()));
    const int vorher = Fixture::count("Kurse", "Jahrgang = 'V1'");
    JahrgLadenOSt *jg = oberstufenfenster(V1);
    env.dialogs.clear();
    // The question about the input comes first, then the button's own.
    env.dialogs.answers << "Speichern" << "Weiter";
    klick(ctl<QWidget>(jg, "JgNeu1"));

    const QStringList texte = env.dialogs.texts();
    QVERIFY2(texte.size() >= 2, qPrintable(texte.join('\n')));
    QCOMPARE(texte.last(), QStringLiteral("Soll der Jahrgang V1 in einen Jahrgang der Studienstufe umgewandelt werden?"));
    const QString frage = texte.value(0);
    QVERIFY2(frage.startsWith(QStringLiteral("Die Eingaben (")) && frage.endsWith(QStringLiteral(") sind noch nicht gespeichert.")),
             qPrintable(frage));
    for (QWidget *w : {d.kurse.data(), d.block.data(), static_cast<QWidget *>(d.wahl.data())})
        QVERIFY2(frage.contains(w->windowTitle().remove(QStringLiteral("[*]")).trimmed()), qPrintable(frage));
    QCOMPARE(texte.filter(QStringLiteral("Inzwischen")), QStringList());
    QCOMPARE(texte.filter(QStringLiteral("gelöscht")), QStringList());

    // Stored, then moved.
    QCOMPARE(gespeichert("SELECT Art, LehrerKuerzel FROM Kurse WHERE Jahrgang = 'V1' AND FachKuerzel = 'Deu' AND KursNr = '1'"),
             QStringLiteral("3/ABE"));
    QCOMPARE(gespeichert("SELECT Art, Blocknummer FROM Kurse WHERE Jahrgang = 'V1' AND FachKuerzel = 'Rel' AND KursNr = '1'"),
             QStringLiteral("3/5"));
    QCOMPARE(gespeichert("SELECT Art FROM SchWahl_II WHERE Jahrgang = 'V1' AND Fach = 'Inf'"), QStringLiteral("3"));
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'V1'"), vorher);
    QCOMPARE(fremdeZeilen(V1), 0);

    // The windows show area 3 as stored, with nothing unsaved.
    QVERIFY(d.kurse && d.block && d.wahl);
    for (QWidget *w : {d.kurse.data(), d.block.data(), static_cast<QWidget *>(d.wahl.data())}) {
        QCOMPARE(ScopeGuard::of(w)->art(), 3);
        QVERIFY2(ScopeGuard::of(w)->ungespeichert().isEmpty(), qPrintable(ScopeGuard::of(w)->ungespeichert()));
    }
    QCOMPARE(d.wahl->bereich(), 3);
    KursFenster::fachWaehlen(d.kurse, QStringLiteral("Deu"));
    QCOMPARE(qobject_cast<KurseF *>(d.kurse.data())->GKL(0)->text(), QStringLiteral("ABE"));
    QCOMPARE(blockVon(d.block, QStringLiteral("Rel1")), 5);
    QCOMPARE(blockVon(d.block, QStringLiteral("Mat1")), 1);
    Bedienung::zeileKlicken(wahlen::schList(d.wahl), 1);
    QVERIFY(fachknopf(d.wahl, QStringLiteral("Inf"))->isChecked());

    // Work goes on in the new stage: a course made and the blocking saved
    // go to area 3.
    env.dialogs.clear();
    Bedienung::tippen(ctl<QLineEdit>(d.kurse, "KurseGK"), QStringLiteral("3"));
    klick(ctl<QPushButton>(d.kurse, "KurseEinrichten"));
    klick(ctl<QWidget>(d.block, "BlockungUebern"));
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'V1' AND FachKuerzel = 'Deu' AND Art = 3 AND KursNr = '3'"), 1);
    QCOMPARE(fremdeZeilen(V1), 0);
}

void TestJahreswechsel::verwerfenLaesstFolgen()
{
    // "Verwerfen" drops the input: the windows follow the turn without a
    // further word, and nothing typed is stored.
    TestEnv env;
    DreiFenster d = dreiMitEingaben(env);
    JahrgLadenOSt *jg = oberstufenfenster(V1);
    env.dialogs.clear();
    env.dialogs.answers << "Verwerfen" << "Weiter";
    klick(ctl<QWidget>(jg, "JgNeu1"));
    QCOMPARE(env.dialogs.shown.size(), 2);
    QCOMPARE(gespeichert("SELECT LehrerKuerzel FROM Kurse WHERE Jahrgang = 'V1' AND FachKuerzel = 'Deu' AND KursNr = '1'"),
             QStringLiteral("MUE"));
    QCOMPARE(gespeichert("SELECT Blocknummer FROM Kurse WHERE Jahrgang = 'V1' AND FachKuerzel = 'Rel' AND KursNr = '1'"),
             QStringLiteral("0"));
    QCOMPARE(Fixture::count("SchWahl_II", "Jahrgang = 'V1' AND Fach = 'Inf'"), 0);
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'V1' AND Stufe = 'Studienstufe'"), 1);
    QCOMPARE(fremdeZeilen(V1), 0);
    QCoreApplication::processEvents();
    for (QWidget *w : {d.kurse.data(), d.block.data(), static_cast<QWidget *>(d.wahl.data())}) {
        QCOMPARE(ScopeGuard::of(w)->art(), 3);
        QVERIFY2(ScopeGuard::of(w)->ungespeichert().isEmpty(), qPrintable(ScopeGuard::of(w)->ungespeichert()));
        QVERIFY(!w->isWindowModified());
    }
    QCOMPARE(blockVon(d.block, QStringLiteral("Rel1")), 0);
    QCOMPARE(blockVon(d.block, QStringLiteral("Mat2")), 2);
}

void TestJahreswechsel::abbruchAendertNichts()
{
    // "Abbruch": no turn, the input stays in every window and is stored by
    // their saves as before.
    TestEnv env;
    DreiFenster d = dreiMitEingaben(env);
    const QStringList kurse = Fixture::snapshot("Kurse");
    JahrgLadenOSt *jg = oberstufenfenster(V1);
    env.dialogs.clear();
    env.dialogs.answers << "Abbruch";
    klick(ctl<QWidget>(jg, "JgNeu1"));
    QCOMPARE(env.dialogs.shown.size(), 1);
    QCOMPARE(Fixture::snapshot("Kurse"), kurse);
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'V1' AND Stufe = 'Vorstufe'"), 1);
    QCoreApplication::processEvents();
    for (QWidget *w : {d.kurse.data(), d.block.data(), static_cast<QWidget *>(d.wahl.data())}) {
        QVERIFY(!ScopeGuard::of(w)->ungespeichert().isEmpty());
        QVERIFY(w->isWindowModified());
    }
    QCOMPARE(qobject_cast<KurseF *>(d.kurse.data())->GKL(0)->text(), QStringLiteral("ABE"));
    env.dialogs.clear();
    klick(ctl<QWidget>(d.kurse, "Speichern"));
    QCOMPARE(gespeichert("SELECT Art, LehrerKuerzel FROM Kurse WHERE Jahrgang = 'V1' AND FachKuerzel = 'Deu' AND KursNr = '1'"),
             QStringLiteral("6/ABE"));
}

void TestJahreswechsel::korrigierenUndLoeschenMelden_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<int>("bereichDanach");
    QTest::newRow("korrigieren") << "JgNeu12" << "Studienstufe" << 6;
    QTest::newRow("Vorstufe löschen") << "JgNeu11" << "Vorstufe" << 6;
}

void TestJahreswechsel::korrigierenUndLoeschenMelden()
{
    // The other two phase buttons tell the open windows: the course
    // window and the blocking show what is stored now, without input on
    // them and without a question.
    QFETCH(QString, knopf);
    QFETCH(QString, stufe);
    QFETCH(int, bereichDanach);
    TestEnv env;
    jahrgangV1();
    if (stufe == QLatin1String("Studienstufe")) {
        Db::exec("UPDATE Jahrgaenge SET Stufe = 'Studienstufe' WHERE Jahrgang = 'V1'");
        Db::exec("UPDATE Kurse SET Art = 3 WHERE Jahrgang = 'V1'");
        Db::exec("UPDATE SchKurse SET Art = 3 WHERE Jahrgang = 'V1'");
        Db::exec("UPDATE SchWahl_II SET Art = '3' WHERE Jahrgang = 'V1'");
    }
    Bedienung::waehleImStartfenster(V1);
    QPointer<QWidget> k = kurseF(QStringLiteral("Mat"));
    QPointer<QWidget> b = blockung();
    QCOMPARE(blockVon(b, QStringLiteral("Mat2")), 2);
    QVERIFY(!qobject_cast<KurseF *>(k.data())->GKL(0)->text().isEmpty());
    JahrgLadenOSt *jg = oberstufenfenster(V1);
    env.dialogs.clear();
    env.dialogs.answers << "Weiter";
    klick(ctl<QWidget>(jg, knopf));
    // (The blocking's own checks of what is stored may speak.)
    QVERIFY2(env.dialogs.texts().filter(QRegularExpression(QStringLiteral("Inzwischen|Die Eingaben|\\(gelöscht\\)"))).isEmpty(),
             qPrintable(env.dialogs.texts().join('\n')));
    QVERIFY(k && b);
    QCOMPARE(ScopeGuard::of(k)->art(), bereichDanach);
    QCOMPARE(ScopeGuard::of(b)->art(), bereichDanach);
    if (knopf == QLatin1String("JgNeu11")) {
        // The area's courses are gone: the windows show none.
        QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'V1'"), 0);
        KursFenster::fachWaehlen(k, QStringLiteral("Mat"));
        QCOMPARE(qobject_cast<KurseF *>(k.data())->GKL(0)->text(), QString());
        QCOMPARE(blockVon(b, QStringLiteral("Mat2")), 0);
    } else {
        // Placed courses stay, in area 6.
        KursFenster::fachWaehlen(k, QStringLiteral("Mat"));
        QCOMPARE(qobject_cast<KurseF *>(k.data())->GKL(0)->text(), QStringLiteral("MUE"));
        QCOMPARE(blockVon(b, QStringLiteral("Mat2")), 2);
    }
    QCOMPARE(fremdeZeilen(V1), 0);
}

void TestJahreswechsel::bereichOhneGegenstueck()
{
    // "korrigieren" under a course window on area 1 of the Studienstufe:
    // the Vorstufe has no such area. The window says so and stores
    // nothing there.
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", "Deu"}, {"JahrgWP12", "Deu"}});
    Fixture::subject("Deu", "Deutsch");
    Fixture::teacher("MUE", "Herr", "MUE");
    Fixture::course("Q1", 1, "Deu", "0", "K");
    Fixture::course("Q1", 1, "Deu", "1", "K", 0, 2, {{"LehrerKuerzel", "MUE"}});
    Bedienung::waehleImStartfenster("Q1");
    QPointer<QWidget> k = Routing::bringUp(Routing::menuRoute(QStringLiteral("KurseFaecher12")));
    QVERIFY(k);
    QCOMPARE(ScopeGuard::of(k)->art(), 1);
    KursFenster::fachWaehlen(k, QStringLiteral("Deu"));
    JahrgLadenOSt *jg = oberstufenfenster("Q1");
    env.dialogs.clear();
    env.dialogs.answers << "Weiter";
    klick(ctl<QWidget>(jg, "JgNeu12"));
    QVERIFY2(env.dialogs.texts().filter(QStringLiteral("hat er dort nicht")).size() == 1,
             qPrintable(env.dialogs.texts().join('\n')));
    env.dialogs.clear();
    Bedienung::tippen(ctl<QLineEdit>(k, "KurseGK"), QStringLiteral("3"));
    klick(ctl<QPushButton>(k, "KurseEinrichten"));
    QVERIFY2(env.dialogs.texts().filter(QStringLiteral("Es wurde nichts gespeichert")).size() == 1,
             qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'Q1' AND Art = 1"), 0);
    QCOMPARE(fremdeZeilen("Q1"), 0);
}

void TestJahreswechsel::nachDemWechselGeoeffnet()
{
    // A course window opened from the menu right after the turn, while
    // the start window still has V1 chosen as it was: it works on area 3,
    // or refuses; nothing goes to area 6.
    TestEnv env;
    jahrgangV1();
    Bedienung::waehleImStartfenster(V1);
    JahrgLadenOSt *jg = oberstufenfenster(V1);
    env.dialogs.answers << "Weiter";
    klick(ctl<QWidget>(jg, "JgNeu1"));
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'V1' AND Stufe = 'Studienstufe'"), 1);
    QPointer<QWidget> k = kurseF(QStringLiteral("Deu"));
    QVERIFY(k);
    QCOMPARE(ScopeGuard::of(k)->art(), 3);
    env.dialogs.clear();
    Bedienung::tippen(ctl<QLineEdit>(k, "KurseGK"), QStringLiteral("3"));
    klick(ctl<QPushButton>(k, "KurseEinrichten"));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'V1' AND FachKuerzel = 'Deu' AND Art = 3 AND KursNr = '3'"), 1);
    QCOMPARE(fremdeZeilen(V1), 0);
}

void TestJahreswechsel::ohneNachrichtGewechselt()
{
    // The stage changed where no notice reaches the window (another run of
    // the program on the same file): the course window with "ABE" typed
    // refuses its save and offers "Neu laden"; whatever it shows then,
    // its next action stores nothing in area 6 of the Studienstufe.
    TestEnv env;
    jahrgangV1();
    Bedienung::waehleImStartfenster(V1);
    QPointer<QWidget> k = kurseF(QStringLiteral("Deu"));
    Bedienung::tippen(qobject_cast<KurseF *>(k.data())->GKL(0), QStringLiteral("ABE"));
    QCoreApplication::processEvents();
    Db::exec("UPDATE Jahrgaenge SET Stufe = 'Studienstufe' WHERE Jahrgang = 'V1'");
    Db::exec("UPDATE Kurse SET Art = 3 WHERE Jahrgang = 'V1'");
    Db::exec("UPDATE SchKurse SET Art = 3 WHERE Jahrgang = 'V1'");
    Db::exec("UPDATE SchWahl_II SET Art = '3' WHERE Jahrgang = 'V1'");
    env.dialogs.clear();
    env.dialogs.answers << "Neu laden";
    klick(ctl<QWidget>(k, "Speichern"));
    QVERIFY(!env.dialogs.texts().filter(QStringLiteral("Es wurde nichts gespeichert")).isEmpty());
    QCOMPARE(Fixture::count("Kurse", "LehrerKuerzel = 'ABE'"), 0);
    env.dialogs.clear();
    KursFenster::fachWaehlen(k, QStringLiteral("Deu"));
    Bedienung::tippen(ctl<QLineEdit>(k, "KurseGK"), QStringLiteral("3"));
    klick(ctl<QPushButton>(k, "KurseEinrichten"));
    QCOMPARE(fremdeZeilen(V1), 0);
}

void TestJahreswechsel::blockungUebernimmtVerschobeneKurse()
{
    // The turn reaches a blocking with Rel1 placed by hand, unsaved,
    // where no question came first (the phase routine alone, as another run
    // of the program does it): its save takes the moved courses in as the
    // same courses, none "gelöscht", and the next save stores them in area 3.
    TestEnv env;
    jahrgangV1();
    Bedienung::waehleImStartfenster(V1);
    QPointer<QWidget> b = blockung();
    BlockungFenster::ziehe(b, QStringLiteral("Rel1"), QStringLiteral("Block_4"));
    QCoreApplication::processEvents();
    QVERIFY(!ScopeGuard::of(b)->ungespeichert().isEmpty());
    QVERIFY(OberstufeDaten::zurStudienstufe(V1));
    emit ProgramSignals::instance().yearGroupsChanged();
    QCOMPARE(blockVon(b, QStringLiteral("Rel1")), 5);
    env.dialogs.clear();
    klick(ctl<QWidget>(b, "BlockungUebern"));
    QVERIFY2(env.dialogs.texts().filter(QStringLiteral("gelöscht")).isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(ScopeGuard::of(b)->art(), 3);
    QCOMPARE(blockVon(b, QStringLiteral("Rel1")), 5);
    QCOMPARE(blockVon(b, QStringLiteral("Mat1")), 1);
    env.dialogs.clear();
    klick(ctl<QWidget>(b, "BlockungUebern"));
    QVERIFY2(env.dialogs.texts().isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(gespeichert("SELECT Art, Blocknummer FROM Kurse WHERE Jahrgang = 'V1' AND FachKuerzel = 'Rel' AND KursNr = '1'"),
             QStringLiteral("3/5"));
    QCOMPARE(fremdeZeilen(V1), 0);
}

// ---- The turn carries the subject list; reports say when nothing prints ----

namespace {

// The codes a year group made with "neuer Jahrgang" starts with.
QStringList standardliste()
{
    QStringList codes;
    Db::read([&] { codes = Kuerzel::codes(OberstufeDaten::standardFaecher()); });
    return codes;
}

// "neuer Jahrgang" in the year-group window as a user makes one: the name
// typed, "Vorstufe" ticked, "Datei anlegen"; then chosen in its list.
JahrgLadenOSt *neuerJahrgangImFenster(TestEnv &env, const QString &name)
{
    JahrgLadenOSt *jg = JahrgLadenOSt::instance();
    klick(ctl<QWidget>(jg, "JgNeu"));
    Bedienung::tippen(ctl<QLineEdit>(jg, "JgBezeichnung"), name);
    auto *vs = ctl<QCheckBox>(jg, "VS");
    if (!vs->isChecked())
        klick(vs);
    env.dialogs.answers << "Weiter";
    klick(ctl<QWidget>(jg, "DateiAnlegen"));
    return oberstufenfenster(name);
}

// The text of a PDF, its layout kept (columns apart by blanks).
QString pdfText(const QString &pdf)
{
    const ExternalTools::Result r = ExternalTools::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return r.ok ? QString::fromUtf8(r.output) : QString();
}

// The report W(knopf) of the evaluation window printed into a PDF, as
// the print button does it; its text, empty when nothing was printed.
QString gedruckt(TestEnv &env, AuswertungOSt *w, int knopf)
{
    PdfDialogs pdf;
    pdf.pdfPath = QDir(env.root()).filePath(QStringLiteral("W%1.pdf").arg(knopf));
    pdf.printAnswer = true;
    Dialogs::setService(&pdf);
    ctl<QRadioButton>(w, QStringLiteral("W_%1").arg(knopf))->setChecked(true);
    klick(ctl<QWidget>(w, "AutoButton2"));
    Dialogs::setService(&env.dialogs);
    env.dialogs.shown += pdf.shown;
    if (!QFile::exists(pdf.pdfPath))
        return QString();
    // Kept for looking at, as the screenshots are.
    if (const QString dir = qEnvironmentVariable("ORDALIS_SHOTS"); !dir.isEmpty())
        QFile::copy(pdf.pdfPath, QDir(dir).filePath(QFileInfo(pdf.pdfPath).fileName()));
    return pdfText(pdf.pdfPath);
}

AuswertungOSt *auswertung()
{
    return qobject_cast<AuswertungOSt *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Auswe"), 3)));
}

QStringList eintraege(QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace

void TestJahreswechsel::wechselTraegtDieFaecherliste()
{
    // E26 made with "neuer Jahrgang" in the Vorstufe: its list is its own
    // (JahrgVS). Three students in the base courses of its first three
    // subjects (3, 2 and 1 of them), the windows on it open; then
    // "Vorstufe -> Studienstufe". The Studienstufe holds the same subjects:
    // every window shows them, the reports print them with their counts.
    TestEnv env;
    globalsModule::gThePrintSettings = QStringLiteral("Paper=A4;Orientation=Portrait;MarginLeft=0;MarginTop=0;"
                                                      "MarginRight=0;MarginBottom=0");
    globalsModule::FontSize = 10; // as the preferences give it
    const QStringList liste = standardliste();
    QVERIFY(liste.size() >= 3);
    for (const QString &c : liste)
        Fixture::subject(c, c + QStringLiteral("-Fach"));
    Fixture::teacher("MUE", "Herr", "MUE");
    const QString E26 = QStringLiteral("E26");
    JahrgLadenOSt *jg = neuerJahrgangImFenster(env, E26);
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'E26' AND Stufe = 'Vorstufe'"), 1);
    const QString a = liste.at(0), b = liste.at(1), c = liste.at(2);
    QMap<QString, qint64> basis;
    for (const QString &f : {a, b, c})
        basis[f] = Fixture::course(E26, 6, f, "0", "K");
    Fixture::course(E26, 6, a, "1", "K", 0, 2, {{"LehrerKuerzel", "MUE"}});
    const QList<QStringList> gewaehlt {{a, b, c}, {a, b}, {a}};
    for (int i = 0; i < gewaehlt.size(); ++i) {
        const qint64 s = Fixture::student(E26, QStringLiteral("Name%1").arg(i), QStringLiteral("V"), E26);
        for (const QString &f : gewaehlt.at(i)) {
            Fixture::membership(s, basis.value(f), E26, 6);
            Fixture::choiceII(E26, s, f, QStringLiteral("6"), QStringLiteral("K"));
        }
    }
    Bedienung::waehleImStartfenster(E26);
    QPointer<QWidget> kurse = kurseF(a);
    QPointer<KurseFach> fach = qobject_cast<KurseFach *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("KurseEinr"), 3)));
    QVERIFY(fach);
    KursFenster::fachWaehlen(fach, a);
    QPointer<WahlOSt> wahl = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::menuRoute(QStringLiteral("SchWahl_II"))));
    QPointer<AuswertungOSt> ausw = auswertung();
    QVERIFY(kurse && wahl && ausw);
    // In the Vorstufe the report menus offer its own list.
    QCOMPARE(eintraege(ctl<QComboBox>(ausw, "Fachpop1")), QStringList {QString()} + liste);

    oberstufenfenster(E26);
    env.dialogs.clear();
    env.dialogs.answers << "Weiter";
    klick(ctl<QWidget>(jg, "JgNeu1"));
    QCOMPARE(env.dialogs.texts(),
             QStringList {QStringLiteral("Soll der Jahrgang E26 in einen Jahrgang der Studienstufe umgewandelt werden?")});
    QCOMPARE(Fixture::rows("SELECT Stufe, JahrgFaecher, JahrgVS FROM Jahrgaenge WHERE Jahrgang = 'E26'"),
             (QList<QVariantList> {{"Studienstufe", liste.join(", "), liste.join(", ")}}));
    QCOMPARE(fremdeZeilen(E26), 0);

    // The year-group window's box, the course windows with the rows of the
    // subject shown at once, the choice entry with its buttons.
    QCOMPARE(ctl<QPlainTextEdit>(jg, "FachKuerzel")->toPlainText(), liste.join(", "));
    Bedienung::bild(jg, QStringLiteral("wechsel_jahrgang"));
    QVERIFY(kurse && fach && wahl && ausw);
    QCOMPARE(ScopeGuard::of(kurse)->art(), 3);
    QCOMPARE(Bedienung::spalte(ctl<QTreeWidget>(kurse, "FachList"), 0), liste);
    QCOMPARE(qobject_cast<KurseF *>(kurse.data())->GKL(0)->text(), QStringLiteral("MUE"));
    QCOMPARE(Bedienung::spalte(ctl<QTreeWidget>(fach, "FachList"), 0), liste);
    QCOMPARE(fach->GKL(0)->text(), QStringLiteral("MUE"));
    Bedienung::bild(kurse, QStringLiteral("wechsel_kurse"));
    QCOMPARE(wahl->bereich(), 3);
    QCOMPARE(wahl->Fach(0)->text(), a + QStringLiteral("-Fach"));
    QVERIFY(wahl->Fach(0)->isVisible());
    Bedienung::zeileKlicken(wahlen::schList(wahl), 0);
    QVERIFY(wahl->Fach(0)->isChecked() && wahl->Fach(2)->isChecked());
    Bedienung::bild(wahl, QStringLiteral("wechsel_wahl"));

    // The statistics: the menus, the subject summary and the overlap
    // matrix with the stored counts.
    QCOMPARE(ScopeGuard::of(ausw)->art(), 3);
    QCOMPARE(eintraege(ctl<QComboBox>(ausw, "Fachpop1")), QStringList {QString()} + liste);
    env.dialogs.clear();
    const QString uebersicht = gedruckt(env, ausw, 2);
    for (const auto &[f, n] : {std::pair {a, 3}, std::pair {b, 2}, std::pair {c, 1}})
        QVERIFY2(uebersicht.contains(QRegularExpression(QRegularExpression::escape(f + "-Fach") + QStringLiteral("\\s+%1\\b").arg(n))),
                 qPrintable(uebersicht));
    const QString matrix = gedruckt(env, ausw, 8);
    QVERIFY2(matrix.contains(QRegularExpression(QRegularExpression::escape(a) + QStringLiteral("\\s+3\\s+2\\s+1\\b"))),
             qPrintable(matrix));
    QVERIFY2(env.dialogs.texts().isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
}

void TestJahreswechsel::korrigierenTraegtDieListeZurueck()
{
    // Q1 made in the Studienstufe: its list is JahrgFaecher, the Vorstufe's
    // is empty. "Vorstufe korrigieren" carries the list back with the
    // choices: the choice entry and the year-group window show it.
    TestEnv env;
    const QStringList liste {"Deu", "Mat", "Bio"};
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", liste.join(", ")}});
    for (const QString &c : liste)
        Fixture::subject(c, c + QStringLiteral("-Fach"));
    const qint64 s = Fixture::student("Q1", "Abel", "Anna", "Q1");
    Fixture::membership(s, Fixture::course("Q1", 3, "Mat", "0", "K"), "Q1", 3);
    Fixture::choiceII("Q1", s, "Mat", "3", "K");
    Bedienung::waehleImStartfenster("Q1");
    QPointer<WahlOSt> wahl = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::menuRoute(QStringLiteral("SchWahl_II"))));
    QVERIFY(wahl);
    JahrgLadenOSt *jg = oberstufenfenster("Q1");
    env.dialogs.clear();
    env.dialogs.answers << "Weiter";
    klick(ctl<QWidget>(jg, "JgNeu12"));
    QCOMPARE(env.dialogs.texts(), QStringList {QStringLiteral("Soll der Jahrgang Q1 korrigiert werden?")});
    QCOMPARE(Fixture::rows("SELECT Stufe, JahrgVS, JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = 'Q1'"),
             (QList<QVariantList> {{"Vorstufe", liste.join(", "), liste.join(", ")}}));
    QCOMPARE(ctl<QPlainTextEdit>(jg, "FachKuerzel")->toPlainText(), liste.join(", "));
    QVERIFY(wahl);
    QCOMPARE(wahl->bereich(), 6);
    QCOMPARE(wahl->Fach(1)->text(), QStringLiteral("Mat-Fach"));
    Bedienung::zeileKlicken(wahlen::schList(wahl), 0);
    QVERIFY(wahl->Fach(1)->isChecked());
    QCOMPARE(fremdeZeilen("Q1"), 0);
}

void TestJahreswechsel::korrigierenNenntWasEsLoescht()
{
    // V1 in the Studienstufe with a higher-level course of two students and
    // Abel in the unplaced Inf1: the question names the courses and
    // memberships "korrigieren" deletes, and those go.
    TestEnv env;
    jahrgangV1();
    Db::exec("UPDATE Jahrgaenge SET Stufe = 'Studienstufe' WHERE Jahrgang = 'V1'");
    for (const char *t : {"Kurse", "SchKurse"})
        Db::exec(QStringLiteral("UPDATE %1 SET Art = 3 WHERE Jahrgang = 'V1'").arg(QLatin1String(t)));
    Db::exec("UPDATE SchWahl_II SET Art = '3' WHERE Jahrgang = 'V1'");
    const qint64 eA = Fixture::course(V1, 3, "Deu", "1", "eA", 3);
    const QList<QVariantList> schueler = Fixture::rows("SELECT SchNummer FROM Schueler WHERE Jahrgang = 'V1' ORDER BY Name");
    for (int i : {0, 1})
        Fixture::membership(schueler.at(i).at(0).toLongLong(), eA, V1, 3);
    const qint64 inf1 = Fixture::rows("SELECT KursNummer FROM Kurse WHERE FachKuerzel = 'Inf' AND KursNr = '1'").value(0).value(0).toLongLong();
    Fixture::membership(schueler.at(0).at(0).toLongLong(), inf1, V1, 3);
    // Ten unplaced numbered courses (all but Mat1 and Mat2) and the eA one.
    const QString erklaerung = QStringLiteral("Gelöscht werden 11 Kurse (die noch nicht geblockten Kurse der Studienstufe und die "
                                              "Kurse auf erhöhtem Niveau) und 3 Kurszuordnungen. Dieser Vorgang kann nicht "
                                              "rückgängig gemacht werden, evtl. vorhandene Wahlen zur Studienstufe werden gelöscht.");
    Bedienung::waehleImStartfenster(V1);
    JahrgLadenOSt *jg = oberstufenfenster(V1);
    const int kurse = Fixture::count("Kurse", "Jahrgang = 'V1'");
    const int zuordnungen = Fixture::count("SchKurse", "Jahrgang = 'V1'");
    for (const char *antwort : {"Abbruch", "Weiter"}) {
        env.dialogs.clear();
        env.dialogs.answers << antwort;
        klick(ctl<QWidget>(jg, "JgNeu12"));
        QCOMPARE(env.dialogs.shown.value(0).text, QStringLiteral("Soll der Jahrgang V1 korrigiert werden?"));
        QCOMPARE(env.dialogs.shown.value(0).explanation, erklaerung);
    }
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'V1'"), kurse - 11);
    QCOMPARE(Fixture::count("SchKurse", "Jahrgang = 'V1'"), zuordnungen - 3);
    QCOMPARE(fremdeZeilen(V1), 0);
}

void TestJahreswechsel::vorstufeLoeschenNenntWasGeht_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<bool>("blockungGetippt"); // Rel1 moved in the open blocking, saved on the question
    QTest::addColumn<QString>("erklaerung");
    QTest::newRow("Vorstufe löschen")
        << "JgNeu11" << false
        << "Gelöscht werden 9 Wahlen der Vorstufe, 18 Kurse (davon 2 in Blöcken der Blockung gesetzt) und 9 "
           "Kurszuordnungen. Die Stufe des Jahrgangs bleibt. Dieser Vorgang kann nicht rückgängig gemacht werden.";
    QTest::newRow("Vorstufe löschen, Blockung gespeichert")
        << "JgNeu11" << true
        << "Gelöscht werden 9 Wahlen der Vorstufe, 18 Kurse (davon 3 in Blöcken der Blockung gesetzt) und 9 "
           "Kurszuordnungen. Die Stufe des Jahrgangs bleibt. Dieser Vorgang kann nicht rückgängig gemacht werden.";
    // In the Studienstufe Rel1 unplaced goes with "korrigieren"; placed in
    // the question's save, it stays.
    const QString korrigieren = QStringLiteral("Gelöscht werden %1 Kurse (die noch nicht geblockten Kurse der Studienstufe "
                                               "und die Kurse auf erhöhtem Niveau) und 0 Kurszuordnungen. Dieser Vorgang "
                                               "kann nicht rückgängig gemacht werden, evtl. vorhandene Wahlen zur "
                                               "Studienstufe werden gelöscht.");
    QTest::newRow("korrigieren") << "JgNeu12" << false << korrigieren.arg(10);
    QTest::newRow("korrigieren, Blockung gespeichert") << "JgNeu12" << true << korrigieren.arg(9);
}

void TestJahreswechsel::vorstufeLoeschenNenntWasGeht()
{
    // The question names what goes, counted after the question about
    // unsaved input, whose "Speichern" may store a blocking first. After
    // "Vorstufe löschen" the window shows the stage as stored, and the
    // list save pressed untouched keeps it.
    QFETCH(QString, knopf);
    QFETCH(bool, blockungGetippt);
    QFETCH(QString, erklaerung);
    TestEnv env;
    jahrgangV1();
    const bool korrigieren = knopf == QLatin1String("JgNeu12");
    if (korrigieren) {
        Db::exec("UPDATE Jahrgaenge SET Stufe = 'Studienstufe' WHERE Jahrgang = 'V1'");
        for (const char *t : {"Kurse", "SchKurse"})
            Db::exec(QStringLiteral("UPDATE %1 SET Art = 3 WHERE Jahrgang = 'V1'").arg(QLatin1String(t)));
        Db::exec("UPDATE SchWahl_II SET Art = '3' WHERE Jahrgang = 'V1'");
    }
    Bedienung::waehleImStartfenster(V1);
    QPointer<QWidget> b = blockung();
    if (blockungGetippt) {
        BlockungFenster::ziehe(b, QStringLiteral("Rel1"), QStringLiteral("Block_4"));
        QCoreApplication::processEvents();
        QVERIFY(!ScopeGuard::of(b)->ungespeichert().isEmpty());
    }
    JahrgLadenOSt *jg = oberstufenfenster(V1);
    auto *vs = ctl<QCheckBox>(jg, "VS");
    QCOMPARE(vs->isChecked(), !korrigieren);
    env.dialogs.clear();
    if (blockungGetippt)
        env.dialogs.answers << "Speichern";
    env.dialogs.answers << "Weiter";
    klick(ctl<QWidget>(jg, knopf));
    const QString gesagt = env.dialogs.texts().join('\n');
    const ScriptedDialogs::Shown frage = env.dialogs.shown.value(blockungGetippt ? 1 : 0);
    QVERIFY2(frage.text.startsWith(QStringLiteral("Soll")), qPrintable(gesagt));
    QCOMPARE(frage.explanation, erklaerung);
    if (blockungGetippt)
        QVERIFY2(env.dialogs.shown.value(0).text.contains(QStringLiteral("sind noch nicht gespeichert")), qPrintable(gesagt));
    QCOMPARE(fremdeZeilen(V1), 0);
    if (korrigieren)
        return;
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'V1'"), 0);
    QCOMPARE(Fixture::count("SchWahl_II", "Jahrgang = 'V1'"), 0);
    // The stage as stored, in the box; the untouched list save keeps it.
    QCOMPARE(vs->isChecked(), true);
    env.dialogs.clear();
    klick(ctl<QWidget>(jg, "FaecherSpeichern"));
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'V1' AND Stufe = 'Vorstufe'"), 1);
    QVERIFY(vs->isChecked());
}

void TestJahreswechsel::blockungGeloeschtSagtWarum()
{
    // V1 deleted in its window under the open blocking: "Blockung sichern"
    // says why it stores nothing.
    TestEnv env;
    jahrgangV1();
    Bedienung::waehleImStartfenster(V1);
    QPointer<QWidget> b = blockung();
    JahrgLadenOSt *jg = oberstufenfenster(V1);
    env.dialogs.answers << "Löschen";
    klick(ctl<QWidget>(jg, "JgLoeschen"));
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'V1'"), 0);
    QVERIFY(b);
    env.dialogs.clear();
    klick(ctl<QWidget>(b, "BlockungUebern"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Der Jahrgang V1 ist gelöscht worden. Es wurde nichts gespeichert."});
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'V1'"), 0);
}

void TestJahreswechsel::erneuterKlickWaehlt_data()
{
    QTest::addColumn<bool>("oberstufe");
    QTest::newRow("Oberstufe") << true;
    QTest::newRow("Sekundarstufe I") << false;
}

void TestJahreswechsel::erneuterKlickWaehlt()
{
    // The year-group window shows one year group, the start window chooses
    // another: the user's own step. The window's title names the year
    // group it shows, and an action goes through on it at once, without
    // the year group chosen in its list again.
    QFETCH(bool, oberstufe);
    TestEnv env;
    const QString eigener = oberstufe ? V1 : QStringLiteral("07");
    if (oberstufe) {
        jahrgangV1();
        Fixture::yearGroup("Q2", "Studienstufe", {{"JahrgFaecher", "Deu"}});
    } else {
        for (const char *j : {"07", "08"}) {
            Fixture::yearGroup(j, j, {{"JahrgWP12", "Fra"}});
            Fixture::klasse(j, QStringLiteral("%1a").arg(QLatin1String(j)), "a");
        }
        Fixture::student("07", "Abel", "Anna", "07a");
    }
    QWidget *w = oberstufe ? static_cast<QWidget *>(JahrgLadenOSt::instance()) : JahrgLadenSEKI::instance();
    auto *liste = ctl<QTreeWidget>(w, "JgList");
    const int zeile = liste->indexOfTopLevelItem(liste->findItems(eigener, Qt::MatchExactly).value(0));
    Bedienung::zeileKlicken(liste, zeile);
    QCOMPARE(globalsModule::Jhrg, eigener);
    const QString titel = w->windowTitle();
    const QString anderer = oberstufe ? QStringLiteral("Q2") : QStringLiteral("08");
    const QStringList andererVorher = Fixture::snapshotJahrgang(anderer);
    Bedienung::waehleImStartfenster(anderer);
    QCOMPARE(w->windowTitle(), titel + QStringLiteral(" – Jahrgang ") + eigener);
    env.dialogs.clear();
    // "Vorstufe löschen", or a student deleted.
    if (oberstufe) {
        env.dialogs.answers << "Weiter";
        klick(ctl<QWidget>(w, "JgNeu11"));
    } else {
        Bedienung::zeileKlicken(ctl<QTreeWidget>(w, "SchList"), 0);
        env.dialogs.answers << "Löschen";
        klick(ctl<QWidget>(w, "SchLoeschen"));
    }
    QVERIFY2(env.dialogs.texts().filter(QRegularExpression(QStringLiteral("erneut auswählen|anderer Jahrgang"))).isEmpty(),
             qPrintable(env.dialogs.texts().join('\n')));
    if (oberstufe)
        QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'V1' AND Art = 6"), 0);
    else
        QCOMPARE(Fixture::count("Schueler", "Jahrgang = '07'"), 0);
    QCOMPARE(Fixture::snapshotJahrgang(anderer), andererVorher);
    QCOMPARE(ScopeGuard::of(w)->jahrgang(), eigener);
}

void TestJahreswechsel::berichteBeiLeererListe_data()
{
    // The state a turn left without its list: the Studienstufe's list (and
    // the profiles') empty, its courses and choices stored.
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QString>("liste");
    const QString faecher = QStringLiteral("Die Fächerliste des Jahrgangs Q1 (Studienstufe) ist leer: es wurde nichts "
                                           "gedruckt. Die Fächer werden im Fenster „Oberstufe - Jahrgänge / Fächerlisten / "
                                           "Schüler“ unter „Fächer“ eingetragen und mit „Fächer / Stufe speichern“ gesichert.");
    const QString profile = QStringLiteral("Die Profilliste des Jahrgangs Q1 (Studienstufe) ist leer: es wurde nichts "
                                           "gedruckt. Die Profile werden im Fenster „Oberstufe - Jahrgänge / Fächerlisten / "
                                           "Schüler“ unter „Profilkürzel“ eingetragen und mit „Fächer / Stufe speichern“ "
                                           "gesichert.");
    QTest::newRow("Fächerwahl, Ergebnisübersicht") << 2 << faecher;
    QTest::newRow("Planung Lehrereinsatz") << 4 << faecher;
    QTest::newRow("Kurs-/Fachlisten") << 6 << faecher;
    QTest::newRow("Überschneidungsmatrix") << 8 << faecher;
    QTest::newRow("mögl. Fächerkombinationen") << 9 << faecher;
    QTest::newRow("Überschneidungen") << 16 << faecher;
    QTest::newRow("Profilwahl, Ergebnisübersicht") << 1 << profile;
}

void TestJahreswechsel::berichteBeiLeererListe()
{
    // Preview or print: the list is named with where it is filled; no page
    // is shown or printed.
    QFETCH(int, knopf);
    QFETCH(QString, liste);
    TestEnv env;
    globalsModule::gThePrintSettings = QStringLiteral("Paper=A4;Orientation=Portrait;MarginLeft=0;MarginTop=0;"
                                                      "MarginRight=0;MarginBottom=0");
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgVS", "Deu, Mat"}});
    for (const char *f : {"Deu", "Mat"}) {
        Fixture::subject(f, QString::fromLatin1(f) + QStringLiteral("-Fach"));
        const qint64 k = Fixture::course("Q1", 3, f, "1", "K", 1);
        for (int i = 0; i < 2; ++i) {
            const qint64 s = Fixture::student("Q1", QStringLiteral("%1%2").arg(QLatin1String(f)).arg(i), "V", "Q1");
            Fixture::membership(s, k, "Q1", 3);
            Fixture::choiceII("Q1", s, f, "3", "K");
        }
    }
    Bedienung::waehleImStartfenster("Q1");
    AuswertungOSt *w = auswertung();
    QVERIFY(w);
    int vorschauen = 0;
    Drucken::zeigeVorschau = [&] { ++vorschauen; };
    env.dialogs.clear();
    ctl<QRadioButton>(w, QStringLiteral("W_%1").arg(knopf))->setChecked(true);
    klick(ctl<QWidget>(w, "AutoButton3"));
    QCOMPARE(env.dialogs.texts(), QStringList {liste});
    QCOMPARE(vorschauen, 0);
    env.dialogs.clear();
    QCOMPARE(gedruckt(env, w, knopf), QString());
    QCOMPARE(env.dialogs.texts(), QStringList {liste});
    QVERIFY(std::none_of(env.dialogs.shown.cbegin(), env.dialogs.shown.cend(),
                         [](const ScriptedDialogs::Shown &s) { return s.kind == QLatin1String("print"); }));
}

void TestJahreswechsel::blockungBereich1NachKorrigieren()
{
    // "Vorstufe korrigieren" turns Q1's area 1 into area 6; the Vorstufe
    // has no area 1. Area-1 courses set up meanwhile where no check stops
    // them (another run of the program), the blocking opened for area 1
    // from the menu: its save stores nothing there and says so.
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgWP12", "Deu, Bio"}, {"JahrgFaecher", "Mat"}, {"BlockZahl", 6}});
    Fixture::klasse("Q1", "Q1", "a");
    for (const char *f : {"Deu", "Bio"})
        Fixture::subject(f, QString::fromLatin1(f) + QStringLiteral("-Kurs"));
    const qint64 deu = Fixture::course("Q1", 1, "Deu", "0", "WP12");
    Fixture::course("Q1", 1, "Deu", "1", "WP12", 2);
    for (const char *name : {"Abel", "Berg"}) {
        const qint64 s = Fixture::student("Q1", QString::fromLatin1(name), "V", "Q1");
        Fixture::membership(s, deu, "Q1", 1);
        Fixture::choiceI("Q1", s, 1, {"Deu", "Bio"}, {1, 1});
    }
    Bedienung::waehleImStartfenster("Q1");
    JahrgLadenOSt *jg = oberstufenfenster("Q1");
    env.dialogs.answers << "Weiter";
    klick(ctl<QWidget>(jg, "JgNeu12"));
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'Q1' AND Art = 1"), 0);
    Fixture::course("Q1", 1, "Deu", "0", "WP12");
    Fixture::course("Q1", 1, "Deu", "3", "WP12");
    QPointer<QWidget> b = Routing::bringUp(Routing::menuRoute(QStringLiteral("Blockung12")));
    QVERIFY(b);
    QCOMPARE(ScopeGuard::of(b)->art(), 1);
    BlockungFenster::ziehe(b, QStringLiteral("Deu3"), QStringLiteral("Block_4"));
    const QStringList vorher = Fixture::snapshotJahrgang("Q1");
    env.dialogs.clear();
    env.dialogs.answers << "Abbruch" << "Abbruch";
    klick(ctl<QWidget>(b, "BlockungUebern"));
    QVERIFY2(env.dialogs.texts().filter(QStringLiteral("hat er dort nicht. Es wurde nichts gespeichert.")).size() == 1,
             qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(Fixture::snapshotJahrgang("Q1"), vorher);
}

void TestJahreswechsel::geloeschterJahrgangOhneLeereListe()
{
    // The choice entry with a click on V1 not yet stored; V1 deleted in the
    // year-group window, the click dropped ("Verwerfen"); the choice entry
    // brought up again from the menu, with no year group chosen: it says
    // nothing of the empty list of a year group that is gone.
    TestEnv env;
    jahrgangV1();
    Bedienung::waehleImStartfenster(V1);
    QPointer<WahlOSt> wahl = wahlOSt();
    klick(fachknopf(wahl, QStringLiteral("Inf")));
    QVERIFY(!ScopeGuard::of(wahl)->ungespeichert().isEmpty());
    JahrgLadenOSt *jg = oberstufenfenster(V1);
    env.dialogs.answers << "Löschen" << "Verwerfen";
    klick(ctl<QWidget>(jg, "JgLoeschen"));
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'V1'"), 0);
    env.dialogs.clear();
    QVERIFY(Routing::bringUp(Routing::menuRoute(QStringLiteral("SchWahl_II"))));
    QVERIFY2(env.dialogs.texts().filter(QStringLiteral("ist leer")).isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
}

// ---- Every window × every whole-year-group action -------------------------

namespace {

enum class Aktion { ZurStudienstufe, Korrigieren, VorstufeLoeschen, Loeschen, NeuAnlegen, ImportOberstufe };

const char *aktionsname(Aktion a)
{
    switch (a) {
    case Aktion::ZurStudienstufe:
        return "Vorstufe -> Studienstufe";
    case Aktion::Korrigieren:
        return "korrigieren";
    case Aktion::VorstufeLoeschen:
        return "Vorstufe löschen";
    case Aktion::Loeschen:
        return "Jahrgang löschen";
    case Aktion::NeuAnlegen:
        return "neu angelegt oder importiert";
    case Aktion::ImportOberstufe:
        return "Oberstufenimport";
    }
    return "";
}

// What the window's year group holds, to tell whether the action was done.
QStringList zustand(const QString &jahrgang)
{
    QStringList out;
    out << werte(QStringLiteral("SELECT Stufe, JahrgKennung FROM Jahrgaenge WHERE Jahrgang = ?"), {jahrgang});
    for (const char *t : {"Kurse", "SchKurse", "SchWahl_II"})
        out << werte(QStringLiteral("SELECT Art, COUNT(*) FROM %1 WHERE Jahrgang = ? GROUP BY Art ORDER BY Art")
                         .arg(QString::fromLatin1(t)),
                     {jahrgang});
    return out;
}

// The action done, as stored: the stage turned, the introductory phase's
// rows gone, the year group gone, or made anew (another JahrgKennung than
// kennung, its former one).
void gelaufen(Aktion a, const QString &jahrgang, const QString &kennung)
{
    const QList<QVariantList> zeile =
        Fixture::rows(QStringLiteral("SELECT Stufe, JahrgKennung FROM Jahrgaenge WHERE Jahrgang = ?"), {jahrgang});
    if (a == Aktion::Loeschen) {
        QCOMPARE(zeile.size(), 0);
        return;
    }
    QCOMPARE(zeile.size(), 1);
    switch (a) {
    case Aktion::ZurStudienstufe:
        QCOMPARE(zeile[0][0].toString(), QStringLiteral("Studienstufe"));
        break;
    case Aktion::Korrigieren:
        QCOMPARE(zeile[0][0].toString(), QStringLiteral("Vorstufe"));
        break;
    case Aktion::VorstufeLoeschen:
        for (const char *t : {"Kurse", "SchKurse", "SchWahl_II"})
            QCOMPARE(Fixture::count(QString::fromLatin1(t), QStringLiteral("Jahrgang = ? AND Art = 6"), {jahrgang}), 0);
        break;
    case Aktion::NeuAnlegen:
    case Aktion::ImportOberstufe:
        QVERIFY(zeile[0][1].toString() != kennung);
        break;
    case Aktion::Loeschen:
        break;
    }
}

// Runs the action on the year group in its window, the answers queued.
void ausfuehren(TestEnv &env, Aktion a, const Jahrgang &jahrgang, const QStringList &antworten)
{
    if (jahrgang.seki) {
        if (a == Aktion::Loeschen) {
            JahrgLadenSEKI *jg = JahrgLadenSEKI::instance();
            auto *liste = ctl<QTreeWidget>(jg, "JgList");
            liste->setCurrentItem(liste->findItems(jahrgang.name, Qt::MatchExactly).value(0));
            env.dialogs.answers << "Löschen" << antworten;
            klick(ctl<QWidget>(jg, "JgLoeschen"));
            return;
        }
        // Imported anew from the SEK I program under its name.
        Selbstimport::sekI(env, jahrgang.name, antworten);
        return;
    }
    if (a == Aktion::ImportOberstufe) {
        Selbstimport::oberstufe(env, jahrgang.name, jahrgang.vorstufe, antworten);
        return;
    }
    JahrgLadenOSt *jg = oberstufenfenster(jahrgang.name);
    switch (a) {
    case Aktion::ZurStudienstufe:
    case Aktion::Korrigieren:
    case Aktion::VorstufeLoeschen:
        // The question about input comes first; "Abbruch" there ends it.
        env.dialogs.answers << antworten;
        if (!antworten.contains(QStringLiteral("Abbruch")))
            env.dialogs.answers << "Weiter";
        klick(ctl<QWidget>(jg, a == Aktion::ZurStudienstufe ? "JgNeu1" : a == Aktion::Korrigieren ? "JgNeu12" : "JgNeu11"));
        break;
    case Aktion::Loeschen:
        env.dialogs.answers << "Löschen" << antworten;
        klick(ctl<QWidget>(jg, "JgLoeschen"));
        break;
    case Aktion::NeuAnlegen:
        // "neuer Jahrgang", the stored name typed, "Datei anlegen".
        klick(ctl<QWidget>(jg, "JgNeu"));
        Bedienung::tippen(ctl<QLineEdit>(jg, "JgBezeichnung"), jahrgang.name);
        env.dialogs.answers << "Weiter" << antworten;
        klick(ctl<QWidget>(jg, "DateiAnlegen"));
        break;
    case Aktion::ImportOberstufe:
        break;
    }
}

// What is stored of the input at the moment the mark of unsaved input
// leaves the window's title (its save done, or the input dropped), or the
// window goes.
class BeimMarkeWeg : public QObject {
public:
    BeimMarkeWeg(QWidget *w, std::function<QString()> lesen) : m_lesen(std::move(lesen)) { w->installEventFilter(this); }
    std::optional<QString> gespeichert;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const bool weg = (e->type() == QEvent::ModifiedChange && !static_cast<QWidget *>(o)->isWindowModified())
            || e->type() == QEvent::Hide;
        if (weg && !gespeichert)
            gespeichert = m_lesen();
        return false;
    }

private:
    std::function<QString()> m_lesen;
};

// The action fails at its first write into the year group's tables.
const QString datenbankfehler = QStringLiteral("Datenbankfehler");
const char *const gesperrt[] = {"Jahrgaenge", "Schueler", "Kurse", "SchKurse", "SchWahl_II"};

// "Vorstufe -> Studienstufe" refuses a year group of that stage.
bool schonStudienstufe(const QString &stufe) { return stufe.compare(QLatin1String("Studienstufe"), Qt::CaseInsensitive) == 0; }

void sperren()
{
    for (const char *t : gesperrt)
        for (const char *was : {"INSERT", "UPDATE", "DELETE"})
            Db::exec(QStringLiteral("CREATE TEMP TRIGGER sperre_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, "
                                    "'gesperrt'); END")
                         .arg(QLatin1String(t), QLatin1String(was)));
}

void entsperren()
{
    for (const char *t : gesperrt)
        for (const char *was : {"INSERT", "UPDATE", "DELETE"})
            Db::exec(QStringLiteral("DROP TRIGGER sperre_%1_%2").arg(QLatin1String(t), QLatin1String(was)));
}

// After an action of the user here.
QStringList anderswo(const TestEnv &env)
{
    return env.dialogs.texts().filter(QRegularExpression(QStringLiteral("anderer Stelle|schließen und neu öffnen")));
}

} // namespace

void TestJahreswechsel::jedesFenster_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<int>("aktion");
    QTest::addColumn<QString>("antwort"); // empty: nothing typed
    for (const Fenster &f : alleFenster()) {
        // Only what the window can meet: a year group it holds, the phase
        // buttons and the upper-secondary import only in that stage, and no
        // row for the year-group window's own "neuer Jahrgang" and imports,
        // which ask about its input as its navigation does
        // (tst_ungespeichert).
        const Gehalten halt = gehalten(f);
        if (!halt.jahrgang)
            continue;
        for (Aktion a : {Aktion::ZurStudienstufe, Aktion::Korrigieren, Aktion::VorstufeLoeschen, Aktion::Loeschen,
                         Aktion::NeuAnlegen, Aktion::ImportOberstufe}) {
            if (halt.seki && a != Aktion::Loeschen && a != Aktion::NeuAnlegen)
                continue;
            const bool import = a == Aktion::NeuAnlegen || a == Aktion::ImportOberstufe;
            const bool eigeneNavigation = import && f.klasse.startsWith(QLatin1String("JahrgLaden"));
            const auto zeile = [&](const QString &antwort) {
                if (!antwort.isEmpty() && eigeneNavigation)
                    return;
                QTest::newRow(qPrintable(QStringLiteral("%1: %2, %3")
                                             .arg(f.name, QString::fromUtf8(aktionsname(a)),
                                                  antwort.isEmpty() ? QStringLiteral("nichts getippt") : antwort)))
                    << f.name << int(a) << antwort;
            };
            zeile(QString());
            if (!f.eingeben)
                continue;
            for (const char *antwort : {"Speichern", "Verwerfen", "Abbruch"})
                zeile(QString::fromLatin1(antwort));
            // Dropped for an action that then does not happen: its own
            // question (the phase buttons ask theirs after the input's),
            // or a failure.
            if (a == Aktion::ZurStudienstufe || a == Aktion::Korrigieren || a == Aktion::VorstufeLoeschen)
                zeile(QStringLiteral("Verwerfen, Abbruch"));
            // Where the action writes (a Studienstufe is turned no more;
            // the fixtures hold no choices of the Vorstufe to delete).
            if (!(a == Aktion::ZurStudienstufe && schonStudienstufe(halt.stufe)) && a != Aktion::VorstufeLoeschen)
                zeile(QStringLiteral("Verwerfen, ") + datenbankfehler);
        }
    }
}

void TestJahreswechsel::jedesFenster()
{
    QFETCH(QString, fenster);
    QFETCH(int, aktion);
    QFETCH(QString, antwort);
    const Fenster *f = finden(fenster);
    QVERIFY(f);
    TestEnv env;
    if (f->aufbauen)
        f->aufbauen(env);
    QPointer<QWidget> w = f->oeffnen();
    QVERIFY(w);
    QPointer<ScopeGuard> guard = ScopeGuard::of(w);
    QVERIFY(guard);
    const Jahrgang wert = guard->wert();
    const QString jahrgang = wert.name;
    QVERIFY(!jahrgang.isEmpty() && wert.vorhanden);
    const Aktion a = Aktion(aktion);

    const QString vorher = f->gespeichert ? f->gespeichert() : QString();
    QString getippt;
    std::optional<BeimMarkeWeg> marke;
    if (!antwort.isEmpty()) {
        f->eingeben(w);
        QCoreApplication::processEvents();
        getippt = f->gezeigt(w);
        QVERIFY(!guard->ungespeichert().isEmpty());
        QVERIFY(w->isWindowModified());
        marke.emplace(w, f->gespeichert);
    }
    const QStringList davor = zustand(jahrgang);
    env.dialogs.clear();
    QStringList antworten = antwort.isEmpty() ? QStringList() : antwort.split(QStringLiteral(", "));
    const bool fehler = antworten.removeAll(datenbankfehler) > 0;
    if (fehler)
        sperren();
    ausfuehren(env, a, wert, antworten);
    QCoreApplication::processEvents();
    if (fehler) {
        QVERIFY2(env.dialogs.texts().join('\n').contains(QStringLiteral("gesperrt")), qPrintable(env.dialogs.texts().join('\n')));
        entsperren();
    }
    // Dropped, but the action did not happen: its own question answered
    // "Abbruch", a failure, or its refusal (a Studienstufe is turned into
    // one no more).
    const bool nichtGeschehen = antwort == QLatin1String("Abbruch") || antworten.size() > 1 || fehler
        || (a == Aktion::ZurStudienstufe && schonStudienstufe(wert.stufe));
    const QString gesagt = env.dialogs.texts().join('\n');
    const QString gefragt = env.dialogs.texts().filter(QStringLiteral(") sind noch nicht gespeichert.")).join('\n');
    // Done here, it happened nowhere else.
    QVERIFY2(anderswo(env).isEmpty(), qPrintable(gesagt));

    if (antwort.isEmpty()) {
        // Nothing typed: no question about input.
        QVERIFY2(gefragt.isEmpty(), qPrintable(gefragt));
    } else {
        QVERIFY2(!gefragt.isEmpty(), qPrintable(gesagt));
        if (antwort.startsWith(QLatin1String("Speichern")) || !nichtGeschehen) {
            // Stored as shown before the action changed it, or dropped with
            // it; afterwards nothing is left unsaved and the mark is gone.
            QVERIFY2(marke->gespeichert, "the mark of unsaved input stayed");
            if (antwort == QLatin1String("Verwerfen")) {
                if (!f->eingabeGespeichert.isEmpty())
                    QVERIFY(*marke->gespeichert != f->eingabeGespeichert);
            } else if (f->eingabeGespeichert.isEmpty()) {
                QVERIFY2(*marke->gespeichert != vorher, qPrintable(gesagt));
            } else {
                QCOMPARE(*marke->gespeichert, f->eingabeGespeichert);
            }
            if (w) {
                QVERIFY2(guard->ungespeichert().isEmpty(), qPrintable(guard->ungespeichert()));
                QVERIFY(!w->isWindowModified());
            }
        } else {
            // Not done; the input stays as typed, unsaved and marked, and
            // its save stores it.
            QVERIFY(w);
            QCOMPARE(zustand(jahrgang), davor);
            QCOMPARE(f->gezeigt(w), getippt);
            QCOMPARE(f->gespeichert(), vorher);
            QVERIFY(!guard->ungespeichert().isEmpty());
            QVERIFY(w->isWindowModified());
            if (antwort != QLatin1String("Abbruch") && f->speichern) {
                env.dialogs.clear();
                f->speichern(w);
                if (f->eingabeGespeichert.isEmpty())
                    QVERIFY2(f->gespeichert() != vorher, qPrintable(env.dialogs.texts().join('\n')));
                else
                    QCOMPARE(f->gespeichert(), f->eingabeGespeichert);
                return;
            }
        }
        if (antwort == QLatin1String("Verwerfen") && !nichtGeschehen) {
            // The window shows what is stored, and quitting asks nothing.
            QVERIFY(w);
            QVERIFY2(f->gezeigt(w) != getippt, qPrintable(getippt));
            env.dialogs.clear();
            QVERIFY(ScopeGuard::beendenErlaubt());
            ScopeGuard::beendenAbgebrochen();
            QCOMPARE(env.dialogs.texts(), QStringList());
        }
    }
    if (!nichtGeschehen)
        gelaufen(a, jahrgang, wert.kennung);
    // Whatever the window does next, nothing of an area the stage does not
    // have is written, and nothing speaks of a change elsewhere (the
    // year-group window itself, after its own action, hides its saves).
    QCOMPARE(fremdeZeilen(jahrgang), 0);
    if (w && w->isVisible() && f->speichern) {
        env.dialogs.clear();
        env.dialogs.answers << "Abbruch" << "Abbruch";
        f->speichern(w);
        QCOMPARE(fremdeZeilen(jahrgang), 0);
        if (!f->klasse.startsWith(QLatin1String("JahrgLaden")))
            QVERIFY2(anderswo(env).isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    }
}

QTEST_MAIN(TestJahreswechsel)
#include "tst_jahreswechsel.moc"
