// "Blockung sichern" writes only over what the blocking window loaded: a
// change another window made meanwhile (a choice, a rebuild, blocks or
// memberships cleared, a subject, year group or student deleted, a backup
// put back) stays whole; the window says what changed and, asked, shows
// the stored blocking.
#include "support/ui/Bedienung.h"
#include "support/ui/Sicherung.h"
#include "../BlockungsTestHilfe.h"
#include "blocking/ui/blockung_fenster.h"
#include "courses/ui/kurse_fenster.h"

#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "blocking/BlockFenster.h"
#include "blocking/ui/BlockListe.h"
#include "blocking/ui/BlockungI_II.h"
#include "choices/ui/ProfilWahl.h"
#include "choices/ui/WahlOSt.h"
#include "common/db/ProgramSignals.h"
#include "common/ui/AutoButton.h"
#include "common/ui/BevelButton.h"
#include "courses/ui/KurseF.h"
#include "courses/ui/KurseFach.h"
#include "masterdata/ui/LehrerFaecher.h"
#include "start/YearGroupChoice.h"
#include "start/ui/Startfenster.h"
#include "yeargroups/JahrgangDaten.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"

#include <QCheckBox>
#include <QMimeData>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

using namespace BlockTest;
using Bedienung::ctl;
using Bedienung::klick;
using Bedienung::spalte;

// One sequence: the other window's change while the blocking window holds
// an unsaved placement.
struct Zug {
    bool seki = false;                        // lower-secondary year group, area 1; else Q1, area 3
    std::function<void(TestEnv &)> aendern;   // the change in the other window
    QString meldung;                          // what the refused save names; empty: taken in at once
    std::function<void(TestEnv &)> danach {}; // what follows once the stored blocking is saved again
};
Q_DECLARE_METATYPE(Zug)

class TestBlockungSichern : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void anderswoGeaendert_data();
    void anderswoGeaendert();
    void folgtOhneUngespeichertes_data();
    void folgtOhneUngespeichertes();
    void uebernehmenBehaeltSetzungen_data();
    void uebernehmenBehaeltSetzungen();
    void zweimalSichern_data();
    void zweimalSichern();
};

using Aenderung = std::function<void(TestEnv &)>;
Q_DECLARE_METATYPE(Aenderung)

namespace {

const QString Q1 = QStringLiteral("Q1");
const QString Jg10 = QStringLiteral("Jg10");

QStringList tabellen()
{
    QStringList out;
    for (const char *t : {"Jahrgaenge", "Schueler", "Kurse", "SchKurse", "SchWahl_I", "SchWahl_II"})
        out << QString::fromLatin1(t) << Fixture::snapshot(QString::fromLatin1(t));
    return out;
}

qint64 schueler(const QString &name)
{
    return Db::scalar(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Name = ?"), {name}).toLongLong();
}

qint64 kursNummer(const QString &jahrgang, const QString &fach, const QString &nr)
{
    return Db::scalar(QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? AND KursNr = ?"),
                      {jahrgang, fach, nr})
        .toLongLong();
}

// Q1 of the main phase, area 3: Deu, Mat and, made last (so its course
// numbers are the highest), Bio; four students in their courses or
// waiting in the base courses, Ernst without a choice; one profile.
void q1()
{
    Fixture::yearGroup(Q1, QStringLiteral("Studienstufe"),
                       {{"JahrgFaecher", "Deu, Mat, Bio"}, {"JahrgProfile", "P1"}, {"BlockZahl", 6}, {"BlockZahl4", 0}});
    Fixture::klasse(Q1, QStringLiteral("Q1"), QStringLiteral("a"));
    for (const char *f : {"Deu", "Mat", "Bio"})
        Fixture::subject(QString::fromLatin1(f), QString::fromLatin1(f) + QStringLiteral("-Kurs"), 3);
    Fixture::subject(QStringLiteral("P1"), QStringLiteral("Profil 1"), 8);
    Db::exec(QStringLiteral("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel, ProfilFach1, "
                            "Pro1Stdn) VALUES (1, 'Q1', 'Profil 1', 'P1', 'Deu', 4)"));
    QMap<QString, qint64> kurs;
    for (const char *c : {"Deu0", "Deu1@1", "Deu2@2", "Mat0", "Mat1@3", "Mat2", "Bio0", "Bio1@4", "Bio2"}) {
        const QString s = QString::fromLatin1(c);
        kurs[s.left(4)] = Fixture::course(Q1, 3, s.left(3), s.mid(3, 1), QStringLiteral("K"), s.mid(5).toInt());
    }
    const struct {
        const char *name;
        QStringList kurse;
    } wer[] = {{"Abel", {"Deu1", "Mat1", "Bio1"}},
               {"Berg", {"Deu2", "Mat0", "Bio0"}},
               {"Cohn", {"Deu1", "Mat0"}},
               {"Dorn", {"Deu0", "Mat1", "Bio0"}},
               {"Ernst", {}}};
    for (const auto &w : wer) {
        const qint64 nr = Fixture::student(Q1, QString::fromLatin1(w.name), QStringLiteral("V"), QStringLiteral("Q1"));
        for (const QString &k : w.kurse) {
            Fixture::membership(nr, kurs.value(k), Q1, 3);
            Fixture::choiceII(Q1, nr, k.left(3), QStringLiteral("3"), QStringLiteral("K"));
        }
    }
}

// Jg10 of the lower secondary, area 1 (WP12): Deu and Mat, first choices.
void jg10()
{
    Fixture::yearGroup(Jg10, QStringLiteral("10"), {{"JahrgWP12", "Deu, Mat"}});
    Fixture::klasse(Jg10, QStringLiteral("10a"), QStringLiteral("a"));
    for (const char *f : {"Deu", "Mat"})
        Fixture::subject(QString::fromLatin1(f), QString::fromLatin1(f) + QStringLiteral("-Kurs"), 3);
    QMap<QString, qint64> kurs;
    for (const char *c : {"Deu0", "Deu1@1", "Deu2", "Mat0", "Mat1@2", "Mat2@3"}) {
        const QString s = QString::fromLatin1(c);
        kurs[s.left(4)] = Fixture::course(Jg10, 1, s.left(3), s.mid(3, 1), QStringLiteral("WP12"), s.mid(5).toInt());
    }
    const struct {
        const char *name;
        QStringList kurse;
    } wer[] = {{"Abel", {"Deu1", "Mat1"}}, {"Berg", {"Deu0", "Mat2"}}, {"Cohn", {"Deu1", "Mat0"}}};
    for (const auto &w : wer) {
        const qint64 nr = Fixture::student(Jg10, QString::fromLatin1(w.name), QStringLiteral("V"), QStringLiteral("10a"));
        QStringList faecher;
        for (const QString &k : w.kurse) {
            Fixture::membership(nr, kurs.value(k), Jg10, 1);
            faecher << k.left(3);
        }
        Fixture::choiceI(Jg10, nr, 1, faecher, {1, 1});
    }
}

BlockListe *liste(QWidget *w, const QString &name) { return ctl<BlockListe>(w, name); }

void ziehe(BlockungI_II *w, const QString &kurs, const QString &blockliste) { BlockungFenster::ziehe(w, kurs, blockliste); }

// The row of the student in a window's student list (column 1 the name).
int zeileVon(QTreeWidget *l, const QString &name)
{
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        if (l->topLevelItem(r)->text(1).startsWith(name))
            return r;
    qFatal("student not listed");
    return -1;
}

QString datei(TestEnv &env, const char *name, const QByteArray &inhalt) { return env.datei(QString::fromLatin1(name), inhalt); }

const QString Geaendert = QStringLiteral("Inzwischen wurde an anderer Stelle geändert: %1. Es wurde nichts gespeichert.");
const QString Geloescht = QStringLiteral("Inzwischen wurde an anderer Stelle gelöscht: %1. Es wurde nichts gespeichert.");

// ---- The other windows' changes ----

void eintragen(TestEnv &)
{
    // Ernst chooses Deu and is stored with "a".
    auto *w = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Wahlein"), 3)));
    QTreeWidget *l = ctl<QTreeWidget>(w, QStringLiteral("SchList"));
    Bedienung::zeileKlicken(l, zeileVon(l, QStringLiteral("Ernst")));
    klick(w->Fach(0));
    QTest::keyClick(l, 'a');
    QCOMPARE(Fixture::count(QStringLiteral("SchKurse"), QStringLiteral("SchNummer = ?"), {schueler(QStringLiteral("Ernst"))}), 1);
}

void importieren(TestEnv &env)
{
    auto *w = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Wahlein"), 3)));
    env.dialogs.answers = QStringList {QStringLiteral("Eintragen"), datei(env, "wahl.txt", "Ernst;V;;;;Mat;0\n")};
    klick(ctl<QWidget>(w, QStringLiteral("WahlImport")));
    QCOMPARE(Fixture::count(QStringLiteral("SchKurse"), QStringLiteral("SchNummer = ?"), {schueler(QStringLiteral("Ernst"))}), 1);
}

void rekonstruieren(TestEnv &env)
{
    auto *w = qobject_cast<ProfilWahl *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Wahlein"), 8)));
    QVERIFY(w);
    env.dialogs.answers = QStringList {QStringLiteral("Eintragen")};
    klick(ctl<QWidget>(w, QStringLiteral("WahlImport1")));
    QCOMPARE(Fixture::count(QStringLiteral("Kurse"), QStringLiteral("Blocknummer <> 0")), 0);
}

KurseFach *kursfenster(const QString &fach)
{
    auto *w = qobject_cast<KurseFach *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("KurseEinr"), 3)));
    KurseFenster::fachWaehlen(w, fach);
    return w;
}

void bloeckeLoeschen(TestEnv &)
{
    klick(ctl<QPushButton>(kursfenster(QStringLiteral("Deu")), QStringLiteral("BlockLoesche")));
    QCOMPARE(Fixture::count(QStringLiteral("Kurse"), QStringLiteral("FachKuerzel = 'Deu' AND Blocknummer <> 0")), 0);
}

void zuordnungLoeschen(TestEnv &env)
{
    env.dialogs.answers = QStringList {QStringLiteral("Löschen")};
    klick(ctl<QPushButton>(kursfenster(QStringLiteral("Deu")), QStringLiteral("leerenGKFach")));
    QCOMPARE(env.dialogs.shown.last().text,
             QStringLiteral("Soll die Kurszuordnung im Fach Deu bei allen Schülern des Jahrgangs Q1 wirklich gelöscht werden?"));
    QCOMPARE(Fixture::count(QStringLiteral("SchKurse"), QStringLiteral("KursNummer = ?"), {kursNummer(Q1, "Deu", "0")}), 4);
}

void leereKurse(TestEnv &env)
{
    auto *w = qobject_cast<KurseF *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("KurseEinr"), 1)));
    KurseFenster::fachWaehlen(w, QStringLiteral("Deu"));
    env.dialogs.answers = QStringList {QStringLiteral("Löschen"), QStringLiteral("Neu")};
    klick(ctl<QPushButton>(w, QStringLiteral("leereKurse")));
    QCOMPARE(Fixture::count(QStringLiteral("SchKurse"), QStringLiteral("KursNummer = ?"), {kursNummer(Jg10, "Deu", "0")}), 3);
}

void fachLoeschen(TestEnv &env)
{
    QVERIFY(MenuCommands::run(QStringLiteral("Faecher")));
    LehrerFaecher *w = LehrerFaecher::existing();
    QTreeWidget *l = ctl<QTreeWidget>(w, QStringLiteral("FaecherList1"));
    Bedienung::zeileKlicken(l, spalte(l, 0).indexOf(QStringLiteral("Bio")));
    env.dialogs.answers = QStringList {QStringLiteral("Löschen"), QStringLiteral("Löschen")};
    klick(ctl<QWidget>(w, QStringLiteral("FachLoeschen1")));
    QCOMPARE(Fixture::count(QStringLiteral("Kurse"), QStringLiteral("FachKuerzel = 'Bio'")), 0);
}

void neuerKursOhneMitglieder(TestEnv &)
{
    // Courses made now take the numbers Bio's courses had (numbers are the
    // largest plus one): nobody sits in them.
    const qint64 frei = Db::scalar(QStringLiteral("SELECT MAX(KursNummer) FROM Kurse")).toLongLong() + 1;
    KurseFach *w = kursfenster(QStringLiteral("Deu"));
    Bedienung::tippen(ctl<QLineEdit>(w, QStringLiteral("KurseGK")), QStringLiteral("3"));
    klick(ctl<QPushButton>(w, QStringLiteral("KurseEinrichten")));
    QVERIFY(kursNummer(Q1, "Deu", "3") >= frei);
    QCOMPARE(Fixture::count(QStringLiteral("SchKurse"), QStringLiteral("KursNummer >= ?"), {frei}), 0);
    QCOMPARE(Fixture::count(QStringLiteral("SchKurse"), QStringLiteral("KursNummer NOT IN (SELECT KursNummer FROM Kurse)")), 0);
}

void jahrgangLoeschenOSt(TestEnv &env)
{
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    env.dialogs.answers = QStringList {QStringLiteral("Löschen")};
    klick(ctl<QWidget>(w, QStringLiteral("JgLoeschen")));
    QCOMPARE(Fixture::count(QStringLiteral("Jahrgaenge"), QStringLiteral("Jahrgang = 'Q1'")), 0);
}

void wiederImportiert(TestEnv &env)
{
    // Q1 comes back by "Schülerimport (Textdat.)": its new students take
    // over no row of the deleted one.
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    klick(ctl<QWidget>(w, QStringLiteral("JgNeu")));
    Bedienung::tippen(ctl<QLineEdit>(w, QStringLiteral("JgBezeichnung")), Q1);
    env.dialogs.clear();
    env.dialogs.answers = QStringList {QStringLiteral("Import"), datei(env, "namen.txt", "Neu;Nina\nNeu;Nils\n")};
    klick(ctl<QWidget>(w, QStringLiteral("SchImport2")));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("2 Schüler übernommen.\nNeu im Jahrgang: Neu, Nina; Neu, Nils."));
    QCOMPARE(Fixture::count(QStringLiteral("Schueler"), QStringLiteral("Jahrgang = 'Q1'")), 2);
    for (const char *t : {"Kurse", "SchKurse", "SchWahl_I", "SchWahl_II"})
        QVERIFY2(Fixture::count(QString::fromLatin1(t), QStringLiteral("Jahrgang = 'Q1'")) == 0, t);
}

// Deleted where no question reaches the blocking (the year-group windows
// ask about its placements first): the deletion routine alone.
void jahrgangEntfernen(const QString &jahrgang, const QStringList &tabellen)
{
    QVERIFY(JahrgangDaten::entfernen(jahrgang, tabellen, [] {}));
    QCOMPARE(Fixture::count(QStringLiteral("Jahrgaenge"), QStringLiteral("Jahrgang = ?"), {jahrgang}), 0);
}

void schuelerLoeschen(TestEnv &env)
{
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    QTreeWidget *l = ctl<QTreeWidget>(w, QStringLiteral("SchList"));
    Bedienung::zeileKlicken(l, zeileVon(l, QStringLiteral("Berg")));
    env.dialogs.answers = QStringList {QStringLiteral("Löschen")};
    klick(ctl<QWidget>(w, QStringLiteral("SchLoeschen")));
    QCOMPARE(Fixture::count(QStringLiteral("Schueler"), QStringLiteral("Name = 'Berg'")), 0);
}

// The backup holds Ernst's choice of Deu and his place in its base course.
QStringList ernstInDerSicherung()
{
    return {QStringLiteral("INSERT INTO SchWahl_II (Jahrgang, SchNummer, Fach, Art, Kursart) VALUES ('Q1', %1, 'Deu', '3', 'K')")
                .arg(schueler(QStringLiteral("Ernst"))),
            QStringLiteral("INSERT INTO SchKurse (SchNummer, KursNummer, Jahrgang, Art) VALUES (%1, %2, 'Q1', 3)")
                .arg(schueler(QStringLiteral("Ernst")))
                .arg(kursNummer(Q1, "Deu", "0"))};
}

void sicherungReaktivieren(TestEnv &env)
{
    Sicherung::zurueck(env, ernstInDerSicherung(), false);
    QCOMPARE(Fixture::count(QStringLiteral("SchKurse"), QStringLiteral("SchNummer = ?"), {schueler(QStringLiteral("Ernst"))}), 1);
}

// The same backup meets the placement unasked (the refusal kept for input
// the put-back's question somehow left).
void sicherungUngefragt(TestEnv &env)
{
    Sicherung::ungefragt(env, ernstInDerSicherung(), false);
    QCOMPARE(Fixture::count(QStringLiteral("SchKurse"), QStringLiteral("SchNummer = ?"), {schueler(QStringLiteral("Ernst"))}), 1);
}

void ernstWartetInDeu0(TestEnv &)
{
    QVERIFY(Blo(0, k(QStringLiteral("Deu0")), SchuelerZeile(schueler(QStringLiteral("Ernst")))));
}

} // namespace

void TestBlockungSichern::cleanup()
{
    BlockungsMethoden::blowindow = false;
    delete BlockungI_II::existing();
    delete WahlOSt::existing();
    delete ProfilWahl::existing();
    delete KurseFach::existing();
    delete KurseF::existing();
    delete LehrerFaecher::existing();
    delete JahrgLadenOSt::existing();
    delete JahrgLadenSEKI::existing();
    delete Startfenster::existing();
}

void TestBlockungSichern::anderswoGeaendert_data()
{
    QTest::addColumn<Zug>("zug");
    // Changes that leave the placement where it can stand are taken in at
    // once; the save then goes through.
    QTest::newRow("Wahl eingetragen") << Zug {false, eintragen, {}};
    QTest::newRow("Wahlen importiert") << Zug {false, importieren, {}};
    QTest::newRow("Wahl rekonstruiert") << Zug {false, rekonstruieren, {}};
    QTest::newRow("Blöcke gelöscht") << Zug {false, bloeckeLoeschen, {}};
    // The memberships go back to the base courses, and the courses out of
    // their blocks.
    QTest::newRow("Kurszuordnung im Fach gelöscht") << Zug {false, zuordnungLoeschen, {}};
    QTest::newRow("leere Kurse (Bereich 1/2)") << Zug {true, leereKurse, {}};
    QTest::newRow("Fach im Katalog gelöscht") << Zug {false, fachLoeschen, {}, neuerKursOhneMitglieder};
    QTest::newRow("Jahrgang gelöscht (Bereich 3)")
        << Zug {false, [](TestEnv &) { jahrgangEntfernen(Q1, JahrgangDaten::tabellenOberstufe()); },
                Geloescht.arg(QStringLiteral("der Jahrgang Q1")), wiederImportiert};
    QTest::newRow("Jahrgang gelöscht (Bereich 1/2)")
        << Zug {true, [](TestEnv &) { jahrgangEntfernen(QStringLiteral("Jg10"), JahrgangDaten::tabellenSEKI()); },
                Geloescht.arg(QStringLiteral("der Jahrgang Jg10"))};
    QTest::newRow("Schüler gelöscht") << Zug {false, schuelerLoeschen, {}};
    QTest::newRow("Sicherungskopie reaktiviert")
        << Zug {false, sicherungUngefragt,
                QStringLiteral("Inzwischen ist die Datenbank durch eine Sicherungskopie ersetzt worden. Es wurde nichts "
                               "gespeichert."),
                ernstWartetInDeu0};
}

void TestBlockungSichern::anderswoGeaendert()
{
    QFETCH(Zug, zug);
    TestEnv env;
    globalsModule::SicherungsPfad = env.root() + QStringLiteral("/Sicherungskopien");
    QDir().mkpath(globalsModule::SicherungsPfad);
    const QString jahrgang = zug.seki ? Jg10 : Q1;
    const int art = zug.seki ? 1 : 3;
    zug.seki ? jg10() : q1();
    YearGroupChoice::makeCurrent(jahrgang);
    auto *w = qobject_cast<BlockungI_II *>(
        Routing::bringUp(Routing::menuRoute(zug.seki ? QStringLiteral("Blockung12") : QStringLiteral("Blockung14"))));
    QVERIFY(w);
    // The user places a course and leaves the blocking unsaved; a subject
    // whose courses are all placed lists its students not yet in one.
    const QString kurs = zug.seki ? QStringLiteral("Deu2") : QStringLiteral("Mat2");
    ziehe(w, kurs, QStringLiteral("Block_4"));
    QCOMPARE(ku(k(kurs), 1), qint64(5));
    BlockListe *fachliste = liste(w, QStringLiteral("FachList"));
    Bedienung::zeileKlicken(fachliste, spalte(fachliste, 1).indexOf(zug.seki ? QStringLiteral("Mat") : QStringLiteral("Deu")));
    QTreeWidget *nichtGesetzt = liste(w, QStringLiteral("UmwahlSch"));
    QVERIFY(nichtGesetzt->topLevelItemCount() > 0);
    env.dialogs.clear();

    zug.aendern(env);
    QCOMPARE(BlockungI_II::existing(), w);
    QCOMPARE(ku(k(kurs), 1), qint64(5)); // the placement is the user's until he decides
    if (zug.meldung.isEmpty()) {
        // Taken in without a word: the placement stands beside the change,
        // which the save leaves whole.
        QVERIFY2(env.dialogs.texts().filter(QStringLiteral("Inzwischen")).isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
        QVERIFY(modell().stand().unveraendert());
        QVERIFY(w->isWindowModified());
        env.dialogs.clear();
        klick(ctl<AutoButton>(w, QStringLiteral("BlockungUebern")));
        QCOMPARE(env.dialogs.texts(), QStringList());
        QCOMPARE(Db::scalar(QStringLiteral("SELECT Blocknummer FROM Kurse WHERE KursNummer = ?"), {ku(k(kurs), 0)}).toInt(), 5);
        // What is stored now places the courses as the window does.
        BlockungsMethoden::Modell gespeichert;
        gespeichert.leseKurse(modell().jahrgangWert(), art);
        const auto gesetzt = [](const BlockungsMethoden::Modell &m) {
            QStringList out;
            for (int i = 1; i <= m.KursZahl(); ++i)
                out << m.kurs(i).label + QStringLiteral("@%1").arg(m.kurs(i).block);
            return out;
        };
        QCOMPARE(gesetzt(gespeichert), gesetzt(modell()));
        if (zug.danach)
            zug.danach(env);
        return;
    }
    // Kept back: said once at once (a backup put back by the guard).
    QCOMPARE(env.dialogs.texts().filter(QRegularExpression(QStringLiteral("bleibt .*stehen"))).size(), 1);
    const QStringList vorher = tabellen();
    env.dialogs.clear();
    env.dialogs.answers = QStringList {QStringLiteral("Neu laden")};
    klick(ctl<AutoButton>(w, QStringLiteral("BlockungUebern")));

    // The other change stays whole; the window names it and offers to take
    // it in or the stored blocking, saying the placement would go.
    QCOMPARE(tabellen(), vorher);
    QCOMPARE(env.dialogs.shown.size(), 1);
    const ScriptedDialogs::Shown frage = env.dialogs.shown.first();
    QVERIFY2(frage.text.startsWith(zug.meldung), qPrintable(frage.text));
    QVERIFY(frage.text.endsWith(QStringLiteral("\n\nSollen die Änderungen übernommen werden?")));
    QCOMPARE(frage.explanation, BlockFenster::uebernehmenErklaerung());
    QCOMPARE(frage.buttons,
             (QStringList {QStringLiteral("Übernehmen"), QStringLiteral("Neu laden"), QStringLiteral("Abbruch")}));

    // "Neu laden": the window holds and shows the stored blocking.
    BlockungsMethoden::Modell gespeichert;
    gespeichert.BlockZahl = modell().BlockZahl;
    gespeichert.BlockZahl4 = modell().BlockZahl4;
    gespeichert.leseKurse(Jahrgang::laden(jahrgang), art);
    QVERIFY(modell() == gespeichert);
    const auto bloecke = BlockFenster::blockListen(gespeichert);
    QStringList labels;
    for (const BlockFenster::BlockZeile &z : bloecke[4])
        labels << z.label;
    QCOMPARE(spalte(liste(w, QStringLiteral("Block_4")), 1), labels);
    QVERIFY(!labels.contains(kurs));
    QCOMPARE(nichtGesetzt->topLevelItemCount(), 0); // its rows were those of the model before

    // Now it saves without a word; a year group gone says why nothing is
    // stored.
    env.dialogs.clear();
    klick(ctl<AutoButton>(w, QStringLiteral("BlockungUebern")));
    if (QByteArray(QTest::currentDataTag()).startsWith("Jahrgang gelöscht"))
        QCOMPARE(env.dialogs.texts(),
                 QStringList {QStringLiteral("Der Jahrgang %1 ist gelöscht worden. Es wurde nichts gespeichert.").arg(jahrgang)});
    else
        QCOMPARE(env.dialogs.texts(), QStringList());
    if (zug.danach)
        zug.danach(env);
}

void TestBlockungSichern::folgtOhneUngespeichertes_data()
{
    QTest::addColumn<Aenderung>("aendern");
    QTest::newRow("Kurse geändert") << Aenderung([](TestEnv &) {
        // As a routine of another window does after its commit.
        Db::exec(QStringLiteral("UPDATE Kurse SET Blocknummer = 0 WHERE Jahrgang = 'Q1'"));
        emit ProgramSignals::instance().kurseGeaendert(Q1, 3);
    });
    QTest::newRow("Jahrgang gelöscht") << Aenderung(jahrgangLoeschenOSt);
    QTest::newRow("Sicherungskopie reaktiviert") << Aenderung(sicherungReaktivieren);
}

void TestBlockungSichern::folgtOhneUngespeichertes()
{
    // The blocking window holds nothing unsaved: when another window
    // changes what it was loaded from, it shows the stored blocking at once
    // and asks nothing.
    QFETCH(Aenderung, aendern);
    TestEnv env;
    globalsModule::SicherungsPfad = env.root() + QStringLiteral("/Sicherungskopien");
    QDir().mkpath(globalsModule::SicherungsPfad);
    q1();
    YearGroupChoice::makeCurrent(Q1);
    auto *w = qobject_cast<BlockungI_II *>(Routing::bringUp(Routing::menuRoute(QStringLiteral("Blockung14"))));
    QVERIFY(w);
    env.dialogs.clear();
    aendern(env);
    for (const ScriptedDialogs::Shown &d : env.dialogs.shown)
        QVERIFY2(!d.text.startsWith(QStringLiteral("Inzwischen")), qPrintable(d.text));
    BlockungsMethoden::Modell gespeichert;
    gespeichert.BlockZahl = modell().BlockZahl;
    gespeichert.BlockZahl4 = modell().BlockZahl4;
    gespeichert.leseKurse(Jahrgang::laden(Q1), 3);
    QVERIFY(modell() == gespeichert);
    QVERIFY(modell().stand().unveraendert());
    QStringList kurse;
    for (const BlockFenster::KursZeile &z : BlockFenster::kursListe(gespeichert, w->wahl))
        kurse << z.label;
    QCOMPARE(spalte(liste(w, QStringLiteral("KursList")), 1), kurse);
}

namespace {

// Q1 with five subjects of two courses each, Deu1 stored in block 1 with
// three students, every other student waiting in the base courses.
void q1Fuenf()
{
    Fixture::yearGroup(Q1, QStringLiteral("Studienstufe"),
                       {{"JahrgFaecher", "Deu, Mat, Eng, Bio, Geo"}, {"BlockZahl", 6}, {"BlockZahl4", 0}});
    Fixture::klasse(Q1, QStringLiteral("Q1"), QStringLiteral("a"));
    QMap<QString, qint64> kurs;
    for (const char *f : {"Deu", "Mat", "Eng", "Bio", "Geo"}) {
        const QString c = QString::fromLatin1(f);
        Fixture::subject(c, c + QStringLiteral("-Kurs"), 3);
        for (const char *nr : {"0", "1", "2"})
            kurs[c + QLatin1String(nr)] = Fixture::course(Q1, 3, c, QString::fromLatin1(nr), QStringLiteral("K"),
                                                          c == QLatin1String("Deu") && *nr == '1' ? 1 : 0);
    }
    const struct {
        const char *name, *vorname;
        QStringList kurse;
    } wer[] = {{"Abel", "Anna", {"Deu1", "Mat0", "Eng0", "Bio0"}}, {"Berg", "Bernd", {"Deu1", "Mat0", "Bio0", "Geo0"}},
               {"Cohn", "Carla", {"Deu1", "Eng0", "Geo0", "Bio0"}}, {"Dorn", "Dora", {"Deu0", "Mat0", "Eng0", "Geo0"}},
               {"Ernst", "Emil", {"Deu0", "Mat0", "Bio0", "Geo0"}}, {"Frei", "Fritz", {"Mat0", "Eng0", "Bio0", "Geo0"}}};
    for (const auto &w : wer) {
        const qint64 nr = Fixture::student(Q1, QString::fromLatin1(w.name), QString::fromLatin1(w.vorname), QStringLiteral("Q1"));
        for (const QString &k : w.kurse) {
            Fixture::membership(nr, kurs.value(k), Q1, 3);
            Fixture::choiceII(Q1, nr, k.left(3), QStringLiteral("3"), QStringLiteral("K"));
        }
    }
}

// The ten courses placed by hand: course and block list.
const std::pair<const char *, const char *> Setzungen[] = {
    {"Deu1", "Block_5"}, {"Deu2", "Block_1"}, {"Mat1", "Block_0"}, {"Mat2", "Block_2"}, {"Eng1", "Block_3"},
    {"Eng2", "Block_4"}, {"Bio1", "Block_1"}, {"Bio2", "Block_0"}, {"Geo1", "Block_2"}, {"Geo2", "Block_5"}};

// The course's row in the current model; 0 when it is not loaded.
int kursZeile(const QString &label)
{
    for (int i = 1; i <= modell().KursZahl(); ++i)
        if (modell().kurs(i).label == label)
            return i;
    return 0;
}

// Where the student sits: "Deu1@6" placed, "Geo0" waiting, in course order.
QStringList belegung(const BlockungsMethoden::Modell &m, const QString &name)
{
    QStringList out;
    const int s = m.SchuelerZeile(schueler(name));
    for (int k = 1; k <= m.KursZahl(); ++k)
        for (int b = 0; b <= BlockungsMethoden::MaxBlock; ++b)
            if (m.Blo(b, k, s)) {
                out << m.kurs(k).label + (b > 0 ? QStringLiteral("@%1").arg(b) : QString());
                break;
            }
    return out;
}

// The subjects of the student's stored memberships and of his choices.
QStringList gespeicherteFaecher(const QString &name, const char *tabelle)
{
    const QString sql = QString::fromLatin1(tabelle) == QLatin1String("SchKurse")
        ? QStringLiteral("SELECT DISTINCT k.FachKuerzel FROM SchKurse s JOIN Kurse k ON k.KursNummer = s.KursNummer "
                         "WHERE s.SchNummer = ? ORDER BY 1")
        : QStringLiteral("SELECT DISTINCT Fach FROM SchWahl_II WHERE SchNummer = ? ORDER BY 1");
    QStringList out;
    for (const QVariantList &r : Fixture::rows(sql, {schueler(name)}))
        out << r.at(0).toString();
    return out;
}

// Anna drops Bio and takes Geo in the choice window, stored with "a".
void annaWaehltUm(TestEnv &)
{
    auto *w = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Wahlein"), 3)));
    QTreeWidget *l = ctl<QTreeWidget>(w, QStringLiteral("SchList"));
    Bedienung::zeileKlicken(l, zeileVon(l, QStringLiteral("Abel")));
    klick(w->Fach(3));
    klick(w->Fach(4));
    QTest::keyClick(l, 'a');
    QCOMPARE(gespeicherteFaecher(QStringLiteral("Abel"), "SchWahl_II"),
             (QStringList {QStringLiteral("Deu"), QStringLiteral("Eng"), QStringLiteral("Geo"), QStringLiteral("Mat")}));
    QCOMPARE(gespeicherteFaecher(QStringLiteral("Abel"), "SchKurse"),
             (QStringList {QStringLiteral("Deu"), QStringLiteral("Eng"), QStringLiteral("Geo"), QStringLiteral("Mat")}));
}

// "Kurse einrichten" with one course of Geo: Geo2, stored without
// students, is deleted (and the raised level gets its base course).
void geo2Geloescht(TestEnv &)
{
    KurseFach *w = kursfenster(QStringLiteral("Geo"));
    Bedienung::tippen(ctl<QLineEdit>(w, QStringLiteral("KurseGK")), QStringLiteral("1"));
    klick(ctl<QPushButton>(w, QStringLiteral("KurseEinrichten")));
    QCOMPARE(Fixture::count(QStringLiteral("Kurse"), QStringLiteral("FachKuerzel = 'Geo' AND KursNr = '2'")), 0);
}

// "Blöcke löschen" of Deu: Deu1 leaves block 1 in the stored blocking.
void deuBloeckeGeloescht(TestEnv &)
{
    klick(ctl<QPushButton>(kursfenster(QStringLiteral("Deu")), QStringLiteral("BlockLoesche")));
    QCOMPARE(Fixture::count(QStringLiteral("Kurse"), QStringLiteral("FachKuerzel = 'Deu' AND Blocknummer <> 0")), 0);
}

} // namespace

void TestBlockungSichern::uebernehmenBehaeltSetzungen_data()
{
    QTest::addColumn<Aenderung>("aendern");
    QTest::addColumn<QString>("betroffen");    // what the refusal names
    QTest::addColumn<QStringList>("verloren"); // the placements named as not kept
    // Every placement can stay: taken in at once.
    QTest::newRow("Wahl eines Schülers geändert") << Aenderung(annaWaehltUm) << QString() << QStringList();
    QTest::newRow("Kurs anderswo gelöscht")
        << Aenderung(geo2Geloescht) << QStringLiteral("Betroffene Kurse: Geo2 (gelöscht), GEO0 (neu).")
        << QStringList {QStringLiteral("Geo2 (Block 6): Der Kurs wurde an anderer Stelle gelöscht.")};
    QTest::newRow("Kurs anderswo aus dem Block genommen")
        << Aenderung(deuBloeckeGeloescht) << QStringLiteral("Betroffene Kurse: Deu1.")
        << QStringList {QStringLiteral("Deu1 (Block 6): Der Kurs wurde an anderer Stelle aus seinem Block genommen.")};
}

void TestBlockungSichern::uebernehmenBehaeltSetzungen()
{
    // Ten courses placed by hand and not saved; something changes
    // elsewhere. When every placement can stay, the blocking takes the
    // change in at once; else the save is refused naming it, and
    // "Übernehmen" loads what is stored with the ten placements put back,
    // but for those whose course changed elsewhere, which it names. The save
    // then goes through.
    QFETCH(Aenderung, aendern);
    QFETCH(QString, betroffen);
    QFETCH(QStringList, verloren);
    TestEnv env;
    q1Fuenf();
    YearGroupChoice::makeCurrent(Q1);
    auto *w = qobject_cast<BlockungI_II *>(Routing::bringUp(Routing::menuRoute(QStringLiteral("Blockung14"))));
    QVERIFY(w);
    QMap<QString, qint64> gesetzt;
    for (const auto &[kurs, liste] : Setzungen) {
        ziehe(w, QString::fromLatin1(kurs), QString::fromLatin1(liste));
        gesetzt[QString::fromLatin1(kurs)] = QString::fromLatin1(liste).mid(6).toInt() + 1;
    }
    for (auto it = gesetzt.cbegin(); it != gesetzt.cend(); ++it)
        QCOMPARE(ku(k(it.key()), 1), it.value());
    const BlockungsMethoden::Modell vorher = modell();
    env.dialogs.clear();

    aendern(env);
    const QStringList anderswo = tabellen();
    if (betroffen.isEmpty()) {
        QVERIFY2(env.dialogs.texts().filter(QStringLiteral("Inzwischen")).isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
        QVERIFY(modell().stand().unveraendert());
    } else {
        QVERIFY(modell() == vorher); // the placements stand until the user decides
        env.dialogs.clear();
        env.dialogs.answers = QStringList {QStringLiteral("Übernehmen")};
        klick(ctl<AutoButton>(w, QStringLiteral("BlockungUebern")));
        QCOMPARE(tabellen(), anderswo);
        QCOMPARE(env.dialogs.shown.size(), 2);
        const ScriptedDialogs::Shown frage = env.dialogs.shown.first();
        QVERIFY2(frage.text.startsWith(QStringLiteral("Inzwischen wurde an anderer Stelle geändert: ")), qPrintable(frage.text));
        QVERIFY2(frage.text.contains(QStringLiteral(". Es wurde nichts gespeichert.\n\n") + betroffen + QStringLiteral("\n\n")),
                 qPrintable(frage.text));
        QVERIFY(frage.text.endsWith(QStringLiteral("Sollen die Änderungen übernommen werden?")));
        QCOMPARE(frage.explanation, BlockFenster::uebernehmenErklaerung());
        QCOMPARE(frage.buttons, (QStringList {QStringLiteral("Übernehmen"), QStringLiteral("Neu laden"), QStringLiteral("Abbruch")}));
        QString meldung = QStringLiteral("Die Änderungen wurden übernommen. %1 noch nicht gespeicherte Setzungen von Kursen "
                                         "sind erhalten geblieben.")
                              .arg(10 - verloren.size());
        meldung += QStringLiteral("\n\nNicht behalten werden konnte:\n") + verloren.join(QLatin1Char('\n'));
        QCOMPARE(env.dialogs.shown.last().text, meldung + QStringLiteral("\n\nBitte die Blockung prüfen und dann sichern."));
    }

    // The placements stand where their course did not change elsewhere;
    // the others as stored now. The block lists show it.
    const auto nichtBehalten = [&](const QString &e) {
        return std::any_of(verloren.begin(), verloren.end(), [&](const QString &v) { return v.startsWith(e.left(4)); });
    };
    // A subject with a course not kept: its students as stored.
    const auto imFachNichtBehalten = [&](const QString &e) {
        return std::any_of(verloren.begin(), verloren.end(), [&](const QString &v) { return v.startsWith(e.left(3)); });
    };
    for (auto it = gesetzt.cbegin(); it != gesetzt.cend(); ++it) {
        const bool weg = nichtBehalten(it.key());
        if (weg && kursZeile(it.key()) == 0)
            continue; // the course is gone
        const qint64 block = weg ? 0 : it.value();
        QCOMPARE(ku(kursZeile(it.key()), 1), block);
        for (int b = 1; b <= 6; ++b)
            QCOMPARE(spalte(liste(w, QStringLiteral("Block_%1").arg(b - 1)), 1).contains(it.key()), b == block);
    }
    // Every student keeps where he sat, but in a subject changed elsewhere
    // (Anna's Bio and Geo) and in the subject of a course not kept.
    for (const char *name : {"Abel", "Berg", "Cohn", "Dorn", "Ernst", "Frei"}) {
        QStringList erwartet = belegung(vorher, QString::fromLatin1(name));
        if (QLatin1String(name) == QLatin1String("Abel") && verloren.isEmpty()) {
            erwartet.removeIf([](const QString &e) { return e.startsWith(QLatin1String("Bio")); });
            erwartet << QStringLiteral("Geo0");
        }
        erwartet.removeIf(imFachNichtBehalten);
        QStringList jetzt = belegung(modell(), QString::fromLatin1(name));
        jetzt.removeIf(imFachNichtBehalten);
        QCOMPARE(jetzt, erwartet);
    }

    // The user checks and saves: it goes through, nothing asked; what was
    // changed elsewhere stays, the placements are stored.
    env.dialogs.clear();
    klick(ctl<AutoButton>(w, QStringLiteral("BlockungUebern")));
    QCOMPARE(env.dialogs.texts(), QStringList());
    QVERIFY(tabellen() != anderswo);
    for (auto it = gesetzt.cbegin(); it != gesetzt.cend(); ++it) {
        const int z = kursZeile(it.key());
        if (z == 0)
            continue;
        QCOMPARE(Db::scalar(QStringLiteral("SELECT Blocknummer FROM Kurse WHERE KursNummer = ?"), {ku(z, 0)}).toLongLong(),
                 ku(z, 1));
    }
    QCOMPARE(gespeicherteFaecher(QStringLiteral("Abel"), "SchKurse"), gespeicherteFaecher(QStringLiteral("Abel"), "SchWahl_II"));
    QCOMPARE(Fixture::count(QStringLiteral("SchKurse"), QStringLiteral("KursNummer NOT IN (SELECT KursNummer FROM Kurse)")), 0);
    QVERIFY(modell().stand().unveraendert());
}

void TestBlockungSichern::zweimalSichern_data()
{
    QTest::addColumn<bool>("dazwischenSetzen");
    QTest::newRow("nichts dazwischen") << false;
    QTest::newRow("ein Kurs dazwischen gesetzt") << true;
}

void TestBlockungSichern::zweimalSichern()
{
    // Saved twice in a row with nothing changed elsewhere: the second save
    // goes through too, without a question and without loading again.
    QFETCH(bool, dazwischenSetzen);
    TestEnv env;
    q1();
    YearGroupChoice::makeCurrent(Q1);
    auto *w = qobject_cast<BlockungI_II *>(Routing::bringUp(Routing::menuRoute(QStringLiteral("Blockung14"))));
    QVERIFY(w);
    ziehe(w, QStringLiteral("Mat2"), QStringLiteral("Block_4"));
    env.dialogs.clear();
    klick(ctl<AutoButton>(w, QStringLiteral("BlockungUebern")));
    QCOMPARE(env.dialogs.texts(), QStringList());
    QCOMPARE(Db::scalar(QStringLiteral("SELECT Blocknummer FROM Kurse WHERE KursNummer = ?"), {kursNummer(Q1, "Mat", "2")}).toLongLong(),
             qint64(5));
    if (dazwischenSetzen)
        ziehe(w, QStringLiteral("Bio2"), QStringLiteral("Block_5"));
    const BlockungsMethoden::Modell vorher = modell();
    env.dialogs.clear();
    klick(ctl<AutoButton>(w, QStringLiteral("BlockungUebern")));
    QCOMPARE(env.dialogs.texts(), QStringList());
    QVERIFY(modell() == vorher);
    QCOMPARE(Db::scalar(QStringLiteral("SELECT Blocknummer FROM Kurse WHERE KursNummer = ?"), {kursNummer(Q1, "Bio", "2")}).toLongLong(),
             qint64(dazwischenSetzen ? 6 : 0));
    QVERIFY(modell().stand().unveraendert());
}

QTEST_MAIN(TestBlockungSichern)
#include "tst_blockungsichern.moc"
