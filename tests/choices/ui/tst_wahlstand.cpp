// The choice entry windows store only over what they loaded of the student
// they show, driven as a user drives them: a window shows Berg with a mark
// not stored yet; meanwhile Berg is deleted in the year-group window, a
// backup is put back into service, his choices come in by an import, or a
// writer deletes him without a word; then the user stores ("a", or the
// drop in the substitute choices). Nothing is written over the change, the
// window says what changed, and a deleted student leaves its list at once.
// And where the coordinator types, two long names never read alike.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"
#include "support/ui/Sicherung.h"
#include "choices/wahlost_helpers.h"

#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "choices/Profilwahl.h"
#include "choices/WahlOStImport.h"
#include "choices/WahlenADatei.h"
#include "choices/WahlenIDatei.h"
#include "choices/ui/ErsatzListe.h"
#include "choices/ui/Ersatzwahlen.h"
#include "choices/ui/ProfilWahl.h"
#include "choices/ui/WahlOSt.h"
#include "choices/ui/WahlenA.h"
#include "choices/ui/WahlenI.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/ui/BevelButton.h"
#include "masterdata/ui/LehrerFaecher.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStyle>
#include <QtTest>

#include <functional>
#include <memory>

using Bedienung::ctl;
using Bedienung::klick;

class TestWahlstand : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void geloeschterSchueler_data();
    void geloeschterSchueler();
    void umbenannterSchueler_data();
    void umbenannterSchueler();
    void sicherungZurueck_data();
    void sicherungZurueck();
    void anderswoGeaendert_data();
    void anderswoGeaendert();
    void langeNamen_data();
    void langeNamen();
    void neuAngelegt_data();
    void neuAngelegt();
    void langeNamenMitBildlauf_data();
    void langeNamenMitBildlauf();
    void fehlendeNamenEinmal_data();
    void fehlendeNamenEinmal();
};

namespace {

QHash<QString, qint64> berg; // Berg by year group

// A window of the tables: it opens on Berg and marks a choice for him
// that is not stored yet; the user's store; what it lists and shows.
struct Fenster {
    QString jahrgang;
    std::function<QWidget *()> oeffnen;
    std::function<void(QWidget *)> speichern;
    // The surnames it lists.
    std::function<QStringList(QWidget *)> liste;
    // The heading of the student shown; empty for a window of lists.
    std::function<QString(QWidget *)> gezeigt;
    // A writer elsewhere changes Berg's choices (an import for him).
    std::function<void()> importieren;
};

QTreeWidget *schList(QWidget *w) { return ctl<QTreeWidget>(w, "SchList"); }

QWidget *oeffnen(const QString &jahrgang, const char *knoepfe, int area)
{
    Bedienung::waehleImStartfenster(jahrgang);
    return Routing::bringUp(Routing::buttonRoute(QString::fromLatin1(knoepfe), area));
}

// A choice window on Berg, the second student.
QWidget *aufBerg(const QString &jahrgang, int area)
{
    QWidget *w = oeffnen(jahrgang, "Wahlein", area);
    if (w)
        Bedienung::zeileKlicken(schList(w), 1);
    return w;
}

void taste(QWidget *w) { QTest::keyClick(schList(w), 'a'); }
QStringList namen(QWidget *w) { return Bedienung::spalte(schList(w), 1); }
std::function<QString(QWidget *)> ueberschrift(const char *label)
{
    return [label](QWidget *w) { return ctl<QLabel>(w, QString::fromLatin1(label))->text(); };
}

void radio(QRadioButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

// The substitute choices of area 1 with Phy in work: Berg (Bio counts,
// Phy his substitute) stands in the Bio column.
ErsatzListe *spalte(QWidget *w, int i) { return ctl<ErsatzListe>(w, QStringLiteral("Kurs1_%1").arg(i)); }
QWidget *ersatzMitPhy()
{
    QWidget *w = oeffnen("07", "Ersatz", 1);
    if (w)
        klick(ctl<BevelButton>(w, "inArbeit_2"));
    return w;
}
QStringList ersatzNamen(QWidget *w)
{
    QStringList out;
    for (int i = 0; i < 3; ++i)
        for (const QString &n : Bedienung::spalte(spalte(w, i), 1))
            out << n.section(QLatin1Char(','), 0, 0);
    out.removeDuplicates();
    out.sort();
    return out;
}
// Berg dragged from the Bio column onto the working list.
void bergAblegen(QWidget *w)
{
    ErsatzListe *bio = spalte(w, 0);
    bio->clearSelection();
    for (int r = 0; r < bio->topLevelItemCount(); ++r)
        bio->topLevelItem(r)->setSelected(bio->topLevelItem(r)->text(1).startsWith("Berg"));
    std::unique_ptr<QMimeData> daten(bio->ziehen());
    if (daten)
        Bedienung::ablegen(ctl<ErsatzListe>(w, "Kurs"), daten.get());
}

void import(bool ok) { QVERIFY(ok); }

Fenster fenster(const QString &name)
{
    if (name == "WahlOSt")
        return {"Q1",
                [] {
                    auto *w = qobject_cast<WahlOSt *>(aufBerg("Q1", 3));
                    klick(w->Fach(0)); // Bio
                    return w;
                },
                taste, namen, ueberschrift("SchName"),
                [] {
                    import(WahlOStImport::importiere({"Berg;Bernd;;;;Che;1"}, "Q1", 3, {"Bio", "Che", "Phy"}, false).ok);
                }};
    if (name == "WahlenA A1" || name == "WahlenA A2") {
        const bool a1 = name.endsWith("A1");
        return {"07",
                [a1] {
                    auto *w = qobject_cast<WahlenA *>(aufBerg("07", 4));
                    radio(a1 ? w->W[0] : w->WR[0]); // Frz, Mus
                    return w;
                },
                taste, namen, ueberschrift("SchNa"),
                [a1] {
                    import(WahlenADatei::importiere("07", a1 ? 4 : 5, {a1 ? "Lat" : "Kun"},
                                                   {a1 ? "Berg;Bernd;Lat" : "Berg;Bernd;Kun"})
                               .ok);
                }};
    }
    if (name == "WahlenI")
        return {"07",
                [] {
                    QWidget *w = aufBerg("07", 1);
                    klick(ctl<BevelButton>(w, "W1_2")); // Phy first
                    return w;
                },
                taste, namen, ueberschrift("SchNa"),
                [] {
                    import(WahlenIDatei::importiere(WahlenIDaten::Bereich::von(Jahrgang::laden("07"), 1),
                                                    {"Berg;Bernd;Che;Bio"})
                               .ok);
                }};
    if (name == "ProfilWahl")
        return {"Q1",
                [] {
                    auto *w = qobject_cast<ProfilWahl *>(aufBerg("Q1", 8));
                    klick(w->W1(0)); // Pa first
                    return w;
                },
                taste, namen, ueberschrift("SchName"),
                [] { import(Profilwahl::importiere({"Berg;Bernd;Pb"}, "Q1", {"Pa", "Pb"}).ok); }};
    // Ersatzwahlen: shows lists, no one student.
    return {"07", ersatzMitPhy, bergAblegen, ersatzNamen, [](QWidget *) { return QString(); }, {}};
}

// Lower secondary 07 and main phase Q1, each with Abel and Berg. 07: area
// 1 "Bio, Che, Phy" (Berg Bio/1 Che/2 Phy/3, in the base courses of Bio and
// Che; no Phy course yet), A1 "Frz, Lat", A2 "Mus, Kun". Q1: area 3 "Bio,
// Che, Phy", the profiles Pa and Pb.
void aufbauen()
{
    Fixture::yearGroup("07", "07", {{"JahrgWP12", "Bio, Che, Phy"}, {"JahrgWPA1", "Frz, Lat"}, {"JahrgWPA2", "Mus, Kun"}});
    Fixture::klasse("07", "7a", "a");
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", "Bio, Che, Phy"}, {"JahrgProfile", "Pa, Pb"}});
    for (const char *j : {"07", "Q1"}) {
        Fixture::student(j, "Abel", "Anna", "7a");
        berg[QString::fromLatin1(j)] = Fixture::student(j, "Berg", "Bernd", "7a");
    }
    const QStringList codes {"Bio", "Che", "Phy", "Frz", "Lat", "Mus", "Kun"};
    const QStringList faecher {"Biologie", "Chemie", "Physik", "Französisch", "Latein", "Musik", "Kunst"};
    for (int i = 0; i < codes.size(); ++i)
        Fixture::subject(codes.at(i), faecher.at(i));
    for (const char *p : {"Pa", "Pb"}) {
        WahlOStTest::profil(QString::fromLatin1(p), {"Bio", "Che"}, {4, 2});
        Fixture::subject(QString::fromLatin1(p), QStringLiteral("Profil ") + QString::fromLatin1(p), 8);
    }
    Fixture::choiceI("07", berg.value("07"), 1, {"Bio", "Che", "Phy"}, {1, 2, 3});
    for (const char *f : {"Bio", "Che"})
        Fixture::membership(berg.value("07"), Fixture::course("07", 1, QString::fromLatin1(f), "0", "WP12"), "07", 1);
}

// What a store may write: choices, memberships, courses.
QStringList gespeichert()
{
    return Fixture::snapshot("SchWahl_I") + Fixture::snapshot("SchWahl_II") + Fixture::snapshot("SchKurse")
           + Fixture::snapshot("Kurse");
}

const QStringList alleFenster {"WahlOSt", "WahlenA A1", "WahlenA A2", "WahlenI", "ProfilWahl", "Ersatzwahlen"};
// The windows that show one student.
const QStringList einzelne = alleFenster.mid(0, 5);

void zeilen(const QStringList &namen)
{
    QTest::addColumn<QString>("name");
    for (const QString &f : namen)
        QTest::newRow(qPrintable(f)) << f;
}

// The year-group window of the year group, on Berg.
QWidget *jahrgangsfensterAufBerg(const QString &jahrgang)
{
    QWidget *jg = jahrgang == "07" ? static_cast<QWidget *>(JahrgLadenSEKI::instance())
                                   : static_cast<QWidget *>(JahrgLadenOSt::instance());
    QTreeWidget *schueler = ctl<QTreeWidget>(jg, "SchList");
    const QList<QTreeWidgetItem *> zeile = schueler->findItems("Berg", Qt::MatchExactly, 1);
    if (zeile.size() == 1)
        Bedienung::zeileKlicken(schueler, schueler->indexOfTopLevelItem(zeile.first()));
    return jg;
}

} // namespace

void TestWahlstand::cleanup()
{
    for (QWidget *w : std::initializer_list<QWidget *> {WahlOSt::existing(), WahlenA::existing(), WahlenI::existing(),
                                                        ProfilWahl::existing(), Ersatzwahlen::existing(),
                                                        JahrgLadenSEKI::existing(), JahrgLadenOSt::existing(),
                                                        LehrerFaecher::existing(),
                                                        Startfenster::existing()})
        delete w;
}

void TestWahlstand::geloeschterSchueler_data() { zeilen(alleFenster); }

void TestWahlstand::geloeschterSchueler()
{
    // Berg deleted in the year-group window while the window shows him:
    // its list drops him at once and it says so; "a" then writes nothing
    // (no choice row, no membership, no base course for him).
    QFETCH(QString, name);
    TestEnv env;
    aufbauen();
    const Fenster f = fenster(name);
    QWidget *w = f.oeffnen();
    QVERIFY(w);
    QVERIFY(f.liste(w).contains("Berg"));
    QVERIFY(env.dialogs.shown.isEmpty());

    QWidget *jg = jahrgangsfensterAufBerg(f.jahrgang);
    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Löschen"};
    klick(ctl<QWidget>(jg, "SchLoeschen"));
    QCOMPARE(Fixture::count("Schueler", "SchNummer = ?", {berg.value(f.jahrgang)}), 0);
    const QStringList danach = gespeichert();

    QVERIFY(!f.liste(w).contains("Berg"));
    QVERIFY(f.gezeigt(w).isEmpty());
    const QString meldung = QStringLiteral("Der Schüler Berg, Bernd ist inzwischen an anderer Stelle gelöscht worden. "
                                           "Das Fenster zeigt ihn nicht mehr.");
    QCOMPARE(env.dialogs.texts().contains(meldung), name != "Ersatzwahlen");

    env.dialogs.clear();
    f.speichern(w);
    QCOMPARE(gespeichert(), danach);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWahlstand::umbenannterSchueler_data() { zeilen(einzelne); }

void TestWahlstand::umbenannterSchueler()
{
    // Berg renamed in the year-group window: the window shows the new name
    // and keeps what was marked for him; "a" stores it.
    QFETCH(QString, name);
    TestEnv env;
    aufbauen();
    const Fenster f = fenster(name);
    QWidget *w = f.oeffnen();
    QVERIFY(w);
    QWidget *jg = jahrgangsfensterAufBerg(f.jahrgang);
    Bedienung::tippen(ctl<QLineEdit>(jg, "SchName"), "Bergmann");
    klick(ctl<QWidget>(jg, "SchSpeichern"));
    QCOMPARE(Fixture::count("Schueler", "Name = 'Bergmann'"), 1);

    QCOMPARE(f.liste(w), (QStringList {"Abel", "Bergmann"}));
    QVERIFY(f.gezeigt(w).startsWith("Bergmann, Bernd"));
    const QStringList vorher = gespeichert();
    env.dialogs.clear();
    f.speichern(w);
    QVERIFY(gespeichert() != vorher);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWahlstand::sicherungZurueck_data() { zeilen(alleFenster); }

void TestWahlstand::sicherungZurueck()
{
    // A backup put back into service under the open window holding a
    // mark its question did not reach (the refusal kept for input that
    // somehow remains), then the store: the mark belongs to a database that
    // is gone, so the choice and the membership the backup lacks are not
    // written.
    QFETCH(QString, name);
    TestEnv env;
    aufbauen();
    globalsModule::SicherungsPfad = env.root() + QStringLiteral("/Sicherungskopien");
    QDir().mkpath(globalsModule::SicherungsPfad);
    const Fenster f = fenster(name);
    QWidget *w = f.oeffnen();
    QVERIFY(w);
    const QStringList vorher = gespeichert();

    env.dialogs.clear();
    Sicherung::ungefragt(env, {});
    QCOMPARE(gespeichert(), vorher);

    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Abbruch"};
    f.speichern(w);
    if (name == "Ersatzwahlen") {
        // It held nothing: it shows the backup at once, and a drop made
        // afterwards is stored.
        QVERIFY(gespeichert() != vorher);
        QCOMPARE(env.dialogs.texts().filter(QStringLiteral("Sicherungskopie")), QStringList());
        return;
    }
    QCOMPARE(gespeichert(), vorher);
    QCOMPARE(env.dialogs.texts(), QStringList {"Inzwischen ist die Datenbank durch eine Sicherungskopie ersetzt worden. Es "
                                               "wurde nichts gespeichert. Soll das Fenster neu geladen werden?"});
}

void TestWahlstand::anderswoGeaendert_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("geloescht"); // deleted by a writer that says nothing
    for (const QString &f : einzelne) {
        QTest::addRow("%s, Import", qPrintable(f)) << f << false;
        QTest::addRow("%s, ohne Nachricht gelöscht", qPrintable(f)) << f << true;
    }
}

void TestWahlstand::anderswoGeaendert()
{
    // While the window shows Berg, his choices come in by an import (his
    // rows and courses change), or a writer deletes him without a notice.
    // "a" writes nothing over that: the window says what changed and, when
    // the user agrees, shows him as stored (or no longer).
    QFETCH(QString, name);
    QFETCH(bool, geloescht);
    TestEnv env;
    aufbauen();
    const Fenster f = fenster(name);
    QWidget *w = f.oeffnen();
    QVERIFY(w);
    if (geloescht) {
        for (const char *t : {"Schueler", "SchWahl_I", "SchWahl_II", "SchKurse"})
            Db::exec(QStringLiteral("DELETE FROM %1 WHERE SchNummer = ?").arg(QLatin1String(t)), {berg.value(f.jahrgang)});
    } else {
        f.importieren();
    }
    const QStringList danach = gespeichert();

    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Neu laden"};
    f.speichern(w);
    QCOMPARE(gespeichert(), danach);
    const QString was = geloescht ? QStringLiteral("gelöscht: der Schüler Berg, Bernd")
                                  : QStringLiteral("geändert: die Wahlen von Berg, Bernd");
    QCOMPARE(env.dialogs.texts(), QStringList {QStringLiteral("Inzwischen wurde an anderer Stelle %1. Es wurde nichts "
                                                              "gespeichert. Soll das Fenster neu geladen werden?")
                                                   .arg(was)});
    QCOMPARE(env.dialogs.shown.last().explanation,
             QStringLiteral("Was in diesem Fenster noch nicht gespeichert ist, geht dabei verloren."));

    // Loaded again: Berg as stored, or no one; a store now writes what is
    // stored and nothing else.
    QCOMPARE(f.liste(w).contains("Berg"), !geloescht);
    QCOMPARE(f.gezeigt(w).startsWith("Berg"), !geloescht);
    env.dialogs.clear();
    f.speichern(w);
    QCOMPARE(gespeichert(), danach);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWahlstand::neuAngelegt_data() { zeilen(alleFenster); }

// The year group deleted and made again under its name (other students,
// other lists) while the window shows Berg, nothing marked: the window
// shows the new year group whole, its first store of a new student goes
// through; or, where it keeps the lists of its opening, nothing of it and
// it says so.
void TestWahlstand::neuAngelegt()
{
    QFETCH(QString, name);
    TestEnv env;
    aufbauen();
    const Fenster f = fenster(name);
    const QString j = f.jahrgang;
    QWidget *w = name == "Ersatzwahlen" ? ersatzMitPhy()
                 : name == "WahlOSt"   ? aufBerg(j, 3)
                 : name == "ProfilWahl" ? aufBerg(j, 8)
                 : name == "WahlenI"    ? aufBerg(j, 1)
                                        : aufBerg(j, 4);
    QVERIFY(w);
    env.dialogs.clear();
    QVERIFY(Db::transaction([&] {
        for (const char *t : {"Schueler", "SchWahl_I", "SchWahl_II", "SchKurse", "Kurse", "Klassen", "Jahrgaenge"})
            Db::exec(QStringLiteral("DELETE FROM %1 WHERE Jahrgang = ?").arg(QLatin1String(t)), {j});
        Fixture::yearGroup(j, j == "Q1" ? "Studienstufe" : "07",
                           {{"JahrgWP12", "Phy, Bio"}, {"JahrgWPA1", "Lat, Frz"}, {"JahrgFaecher", "Phy, Bio"},
                            {"JahrgProfile", "Pb, Pa"}});
        Fixture::klasse(j, "7a", "a");
        Fixture::student(j, "Neu", "Nina", "7a");
        Fixture::student(j, "Zorn", "Zoe", "7a");
        ProgramSignals::schuelerGespeichert(j);
    }));
    // A window that shows it whole follows without a word, as it follows
    // any change while nothing is typed.
    const bool ganz = name == "WahlOSt" || name == "ProfilWahl";
    const QString text = QStringLiteral("Inzwischen wurde an anderer Stelle gelöscht: der Jahrgang %1 (seitdem neu angelegt). Es "
                                        "wurde nichts gespeichert. Bitte das Fenster schließen und neu öffnen.")
                             .arg(j);
    QCOMPARE(env.dialogs.texts(), ganz ? QStringList() : QStringList {text});
    if (!ganz) {
        // Nothing of the new one; nothing is stored.
        QVERIFY(f.liste(w).isEmpty());
        QVERIFY(f.gezeigt(w).isEmpty());
        const QStringList vorher = gespeichert();
        env.dialogs.clear();
        f.speichern(w);
        QCOMPARE(gespeichert(), vorher);
        return;
    }
    // Whole: its students under its lists; Neu's first choice is stored.
    QCOMPARE(f.liste(w), (QStringList {"Neu", "Zorn"}));
    Bedienung::zeileKlicken(schList(w), 0);
    if (auto *o = qobject_cast<WahlOSt *>(w)) {
        QCOMPARE(o->Fach(0)->text(), QStringLiteral("Physik"));
        klick(o->Fach(0));
    } else {
        auto *p = qobject_cast<ProfilWahl *>(w);
        QVERIFY2(p->Prof(0)->text().contains("Pb"), qPrintable(p->Prof(0)->text()));
        klick(p->W1(0));
    }
    env.dialogs.clear();
    f.speichern(w);
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    const QString gewaehlt = name == "WahlOSt" ? "SELECT Fach FROM SchWahl_II WHERE Jahrgang = 'Q1'"
                                               : "SELECT Fach1 FROM SchWahl_I WHERE Jahrgang = 'Q1' AND Art = 8";
    QCOMPARE(Fixture::rows(gewaehlt).value(0).value(0).toString(), name == "WahlOSt" ? QStringLiteral("Phy") : QStringLiteral("Pb"));
}

void TestWahlstand::langeNamen_data() { zeilen({"WahlOSt", "WahlenA A1", "WahlenI", "ProfilWahl"}); }

// Students whose long names part only late ("Schwarzenber… Anna-Kathari"
// twice, without a tool tip): their name cells never read alike and fit
// their columns, the tool tip of both cells is the full name, the list
// keeps the name order and the heading of the student shown is whole.
void TestWahlstand::langeNamen()
{
    QFETCH(QString, name);
    TestEnv env;
    aufbauen();
    const QString jahrgang = fenster(name).jahrgang;
    const QStringList vornamen {"Anna-Katharina", "Anna-Katharine", "Anna-Katharina-Sophie", "Anna-Katharine-Sophie"};
    for (const QString &v : vornamen)
        Fixture::student(jahrgang, "Schwarzenberger-Hölderlin", v, "7a");
    QWidget *w = fenster(name).oeffnen();
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    QTreeWidget *liste = schList(w);
    QCOMPARE(liste->topLevelItemCount(), 6);
    const int rand = 2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1);
    QSet<QString> gelesen;
    QStringList voll;
    for (int r = 0; r < liste->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *it = liste->topLevelItem(r);
        voll << it->toolTip(1);
        QCOMPARE(it->toolTip(2), it->toolTip(1));
        QVERIFY2(voll.last().startsWith(it->text(1).left(1)), qPrintable(voll.last()));
        for (int c : {1, 2}) {
            QFont f = liste->font();
            f.setBold(it->font(c).bold() || it->font(1).bold());
            QVERIFY2(QFontMetrics(f).horizontalAdvance(it->text(c)) + rand <= liste->header()->sectionSize(c),
                     qPrintable(it->text(c)));
        }
        gelesen.insert(it->text(1) + QLatin1Char('|') + it->text(2));
    }
    QCOMPARE(voll.mid(0, 2), (QStringList {"Abel, Anna", "Berg, Bernd"}));
    for (const QString &v : vornamen)
        QVERIFY(voll.contains("Schwarzenberger-Hölderlin, " + v));
    QCOMPARE(gelesen.size(), 6);
    QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("Abel"));
    // The name above the grid is the whole name (the mark made on Berg is
    // dropped when asked).
    const int letzte = int(voll.indexOf("Schwarzenberger-Hölderlin, Anna-Katharine-Sophie"));
    env.dialogs.answers << "Verwerfen";
    Bedienung::zeileKlicken(liste, letzte);
    QVERIFY(fenster(name).gezeigt(w).startsWith("Schwarzenberger-Hölderlin, Anna-Katharine-Sophie"));
}

void TestWahlstand::langeNamenMitBildlauf_data() { zeilen({"WahlOSt", "WahlenA A1", "WahlenI", "ProfilWahl"}); }

namespace {

// What the list draws of a cell: its text cut with "…" to the cell, and of
// that what the list's edge leaves in view.
QString gezeichnet(QTreeWidget *liste, const QTreeWidgetItem *it, int spalte)
{
    QFont f = liste->font();
    f.setBold(it->font(spalte).bold());
    const QFontMetrics fm(f);
    const int rand = 2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1);
    const QHeaderView *kopf = liste->header();
    const int links = kopf->sectionViewportPosition(spalte);
    QString text = fm.elidedText(it->text(spalte), Qt::ElideRight, kopf->sectionSize(spalte) - rand);
    const int sichtbar = std::min(links + kopf->sectionSize(spalte), liste->viewport()->width()) - links - rand;
    while (!text.isEmpty() && fm.horizontalAdvance(text) > sichtbar)
        text.chop(1);
    return text;
}

} // namespace

// More students than the list shows, with long double names that part
// late ("Müller-L…scheidt | Anna-Kathari" twice once the scroll bar came):
// in the lists' font, at the window's size, which fits a screen of 1366 x
// 768, every name cell is drawn whole beside the scroll bar, and no two
// students read alike.
void TestWahlstand::langeNamenMitBildlauf()
{
    QFETCH(QString, name);
    TestEnv env;
    aufbauen();
    const QString jahrgang = fenster(name).jahrgang;
    const QStringList nachnamen {"Müller-Lüdenscheidt", "Müller-Ludenscheidt", "Schwarzenberger-Hölderlin",
                                 "Schwarzenberger-Hoelderlin", "Leutheusser-Schnarrenberger", "von Kahl-Bergen"};
    const QStringList vornamen {"Anna-Katharina", "Anna-Katharine", "Anna-Magdalena", "Anna-Magdalene",
                                "Maximiliane",    "Maximilian-Marie", "Friederike"};
    for (int i = 0; i < 41; ++i)
        Fixture::student(jahrgang, nachnamen.at(i % nachnamen.size()), vornamen.at(i / nachnamen.size()), "7a");
    QWidget *w = fenster(name).oeffnen();
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY2(w->width() <= 1366 - 20 && w->height() <= 768 - 60,
             qPrintable(QStringLiteral("%1 x %2").arg(w->width()).arg(w->height())));
    QTreeWidget *liste = schList(w);
    QCOMPARE(QFontInfo(liste->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(liste->topLevelItemCount(), 43);
    QTRY_VERIFY(liste->verticalScrollBar()->isVisible());
    const auto fehler = [&] {
        QHash<QString, QString> wer;
        for (int r = 0; r < liste->topLevelItemCount(); ++r) {
            const QTreeWidgetItem *it = liste->topLevelItem(r);
            QStringList zellen;
            for (int c : {1, 2}) {
                zellen << gezeichnet(liste, it, c);
                if (zellen.last() != it->text(c))
                    return QStringLiteral("'%1' drawn as '%2'").arg(it->text(c), zellen.last());
            }
            const QString text = zellen.join(QLatin1Char('|'));
            const QString voll = it->toolTip(1);
            if (wer.contains(text) && wer.value(text) != voll)
                return QStringLiteral("%1 and %2 both read %3").arg(wer.value(text), voll, text);
            wer.insert(text, voll);
        }
        return QString();
    };
    // The names follow the scroll bar once the events in hand are done.
    QTRY_COMPARE(fehler(), QString());
}


void TestWahlstand::fehlendeNamenEinmal_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("spalte");  // the list in Jahrgaenge that gets a code without a name
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("zeile");   // what the message says of it
    QTest::addColumn<QStringList>("umbenannt"); // a code of the window's lists, renamed twice
    const QString fach = QStringLiteral("Konnte den Fachnamen zu 'Spn' nicht finden.");
    QTest::newRow("WahlOSt") << "WahlOSt" << 3 << "JahrgFaecher" << "Spn" << fach << QStringList {"Che", "Chx", "Chy"};
    QTest::newRow("WahlenA A1") << "WahlenA A1" << 4 << "JahrgWPA1" << "Spn" << fach << QStringList {"Lat", "Lax", "Lay"};
    QTest::newRow("WahlenI") << "WahlenI" << 1 << "JahrgWP12" << "Spn" << fach << QStringList {"Che", "Chx", "Chy"};
    QTest::newRow("ProfilWahl") << "ProfilWahl" << 8 << "JahrgProfile" << "Pxx"
                                << QStringLiteral("Konnte den Profilnamen zu 'Pxx' nicht finden.") << QStringList {"Pa", "Pqa", "Pqb"};
}

// A code of the window's year group without a name (Spn of Q1), said while
// another year group is chosen ("Jahrgang 07" in the first menu), and the
// window following renames of its lists elsewhere: the message names the
// year group the code belongs to, and comes once, not after every rename.
void TestWahlstand::fehlendeNamenEinmal()
{
    QFETCH(QString, name);
    QFETCH(int, area);
    QFETCH(QString, spalte);
    QFETCH(QString, code);
    QFETCH(QString, zeile);
    QFETCH(QStringList, umbenannt);
    TestEnv env;
    aufbauen();
    const QString jahrgang = fenster(name).jahrgang;
    const QString anderer = jahrgang == "Q1" ? QStringLiteral("07") : QStringLiteral("Q1");
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET %1 = %1 || ', ' || ? WHERE Jahrgang = ?").arg(spalte), {code, jahrgang});
    const auto datenfehler = [&] { return env.dialogs.texts().filter(QRegularExpression("^Datenfehler")); };
    env.dialogs.clear();
    QWidget *w = oeffnen(jahrgang, "Wahlein", area);
    QVERIFY(w);
    QCOMPARE(datenfehler().size(), 1);
    QVERIFY2(datenfehler().first().startsWith("Datenfehler\n\nJahrgang " + jahrgang + ":\n" + zeile),
             qPrintable(datenfehler().first()));

    Bedienung::waehleImStartfenster(anderer);
    QVERIFY(MenuCommands::run("Faecher"));
    LehrerFaecher *lf = LehrerFaecher::existing();
    QVERIFY(lf);
    ctl<QTabWidget>(lf, "TabPanel1")->setCurrentIndex(2);
    env.dialogs.clear();
    for (int i = 1; i < umbenannt.size(); ++i) {
        const QString &alt = umbenannt.at(i - 1);
        const QString &neu = umbenannt.at(i);
        Bedienung::tippen(ctl<QLineEdit>(lf, "Fach1"), alt);
        Bedienung::tippen(ctl<QLineEdit>(lf, "Fach2"), neu);
        env.dialogs.answers << "Ändern";
        klick(ctl<QWidget>(lf, "aendern1"));
        QVERIFY2(Fixture::count("Faecher", "FachKuerzel = ?", {neu}) == 1, qPrintable(env.dialogs.texts().join(" / ")));
    }
    QVERIFY2(datenfehler().isEmpty(), qPrintable(datenfehler().join(" / ")));
}

QTEST_MAIN(TestWahlstand)
#include "tst_wahlstand.moc"
