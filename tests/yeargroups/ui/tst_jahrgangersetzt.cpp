// Windows on a year group that is made anew under its name (imported over
// itself, deleted and imported again, "neuer Jahrgang"), deleted, or no
// longer the one chosen in the start window, driven as a user would.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/ui/ScopeGuard.h"
#include "start/ui/Startfenster.h"
#include "yeargroups/GeschwisterFixture.h"
#include "yeargroups/OberstufeDaten.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"
#include "yeargroups/ui/KlassenJg.h"
#include "yeargroups/ui/Selbstimport.h"

#include "app/ui/ungespeichert/alle.h"

#include <QEventLoop>
#include <QTimer>
#include <QtTest>

using namespace globalsModule;
using namespace Bedienung;

class TestJahrgangErsetzt : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void klassenfensterNimmtDenNeuenAn_data();
    void klassenfensterNimmtDenNeuenAn();
    void eigenesSpeichernFragtNicht();
    void neuerJahrgangZeigtDenGewaehlten_data();
    void neuerJahrgangZeigtDenGewaehlten();
    void ueberSichImportiert_data();
    void ueberSichImportiert();
    void eigeneAktionEndet();
    void geloeschtNachVerwerfen();
};

void TestJahrgangErsetzt::cleanup() { Ungespeichert::alleSchliessen(); }

namespace {
// The Klassen rows of year group 7: class, first tutor.
QList<QVariantList> klassen7()
{
    return Fixture::rows("SELECT KlasseKurz, Tutor1 FROM Klassen WHERE Jahrgang = '7' ORDER BY KlasseKurz");
}

// Year group 7 as the sibling program holds it (7b: NEU; 7a: MEI) and as
// this one holds it before (7a: NEU, another student).
void siebenAnlegen(TestEnv &env)
{
    QVERIFY(GeschwisterFixture::verschluesseln(GeschwisterFixture::seki(QDir(env.root()).filePath("klar.rbd")),
                                               QDir(env.root()).filePath("SEKI/Lunaris.rbd"), Geschwisterschluessel));
    Fixture::yearGroup("7", "07", {{"JahrgWP12", "Fra, Spa"}});
    Fixture::klasse("7", "7a", "a", "NEU");
    Fixture::student("7", "Xaver", "Xena", "7a");
    for (const char *c : {"Fra", "Spa"})
        Fixture::subject(c, QStringLiteral("%1-Fach").arg(c), 1);
    for (const char *l : {"ABE", "MEI", "NEU"})
        Fixture::teacher(l, "Frau", QStringLiteral("%1-Name").arg(l));
}

// Year group 7 imported from the sibling program through the year-group
// window, after deleting it there first when loeschen.
void importieren(TestEnv &env, bool loeschen)
{
    JahrgLadenSEKI *s = JahrgLadenSEKI::instance();
    if (loeschen) {
        zeileKlicken(ctl<QTreeWidget>(s, "JgList"), 0);
        env.dialogs.answers = QStringList {"Löschen"};
        klick(ctl<QWidget>(s, "JgLoeschen"));
        QCOMPARE(Fixture::count("Jahrgaenge"), 0);
    }
    klick(ctl<QWidget>(s, "JgNeu"));
    tippen(ctl<QLineEdit>(s, "JgBezeichnung"), "7");
    ctl<QComboBox>(s, "KlasseStufe")->setCurrentText("07");
    env.dialogs.answers = QStringList {"Import", "Weiter"};
    klick(ctl<QWidget>(s, "SchImport"));
    QCOMPARE(Fixture::count("Klassen", "KlasseKurz = '7b'"), 1);
    env.dialogs.answers.clear();
}
} // namespace

void TestJahrgangErsetzt::klassenfensterNimmtDenNeuenAn_data()
{
    QTest::addColumn<bool>("loeschen");
    QTest::newRow("über sich selbst importiert") << false;
    QTest::newRow("gelöscht und neu importiert") << true;
}

void TestJahrgangErsetzt::klassenfensterNimmtDenNeuenAn()
{
    // The classes window is open on 7 while 7 is made anew from the
    // sibling program: it shows the new one's classes and takes on its
    // identity, so a class teacher typed on 7b afterwards is stored.
    QFETCH(bool, loeschen);
    TestEnv env;
    siebenAnlegen(env);
    waehleImStartfenster("7");
    KlassenJg *k = KlassenJg::instance();
    QCOMPARE(spalte(ctl<QTreeWidget>(k, "KlassLibo"), 0), QStringList {"7a"});

    importieren(env, loeschen);
    env.dialogs.clear();
    QCOMPARE(ScopeGuard::of(k)->wert().kennung, Jahrgang::laden("7").kennung);
    QCOMPARE(spalte(ctl<QTreeWidget>(k, "KlassLibo"), 0), (QStringList {"7a", "7b"}));

    zeileKlicken(ctl<QTreeWidget>(k, "KlassLibo"), 1);
    QCOMPARE(ctl<QLineEdit>(k, "Tut1")->text(), QStringLiteral("NEU"));
    tippen(ctl<QLineEdit>(k, "Tut1"), "ABE");
    klick(ctl<QWidget>(k, "KlasSpeichern"));
    QCOMPARE(env.dialogs.texts(), QStringList());
    QCOMPARE(klassen7(), (QList<QVariantList> {{"7a", "MEI"}, {"7b", "ABE"}}));
    QVERIFY(!k->isWindowModified());
    QCOMPARE(ctl<QLineEdit>(k, "Tut1")->text(), QStringLiteral("ABE"));
}

void TestJahrgangErsetzt::eigenesSpeichernFragtNicht()
{
    // The classes window on 7 holds a class teacher typed for 7a; another
    // year group is chosen in the start window. Its own save stores into 7
    // without a question or a word; the window stays on 7, named in its
    // title, until it is brought up for 8.
    TestEnv env;
    Fixture::yearGroup("7", "07");
    Fixture::klasse("7", "7a", "a", "NEU");
    Fixture::yearGroup("8", "08");
    Fixture::klasse("8", "8a", "a");
    Fixture::klasse("8", "8b", "b");
    for (const char *l : {"ABE", "NEU"})
        Fixture::teacher(l, "Frau", QStringLiteral("%1-Name").arg(l));
    waehleImStartfenster("7");
    KlassenJg *k = KlassenJg::instance();
    zeileKlicken(ctl<QTreeWidget>(k, "KlassLibo"), 0);
    tippen(ctl<QLineEdit>(k, "Tut1"), "ABE");
    waehleImStartfenster("8");
    env.dialogs.clear();

    klick(ctl<QWidget>(k, "KlasSpeichern"));
    QCOMPARE(klassen7(), (QList<QVariantList> {{"7a", "ABE"}}));
    QCOMPARE(env.dialogs.texts(), QStringList());
    QCOMPARE(ScopeGuard::of(k)->jahrgang(), QStringLiteral("7"));
    QTRY_COMPARE(k->windowTitle(), QStringLiteral("Klassen – Jahrgang 7"));
    QVERIFY(!k->isWindowModified());

    // Brought up for 8, it shows 8; its saves go there.
    KlassenJg::instance();
    ScopeGuard::of(k)->broughtUp();
    QCOMPARE(ScopeGuard::of(k)->jahrgang(), QStringLiteral("8"));
    QCOMPARE(ctl<QLabel>(k, "Jga")->text(), QStringLiteral("Jahrgang 8"));
    QCOMPARE(spalte(ctl<QTreeWidget>(k, "KlassLibo"), 0), (QStringList {"8a", "8b"}));
    QCOMPARE(k->windowTitle(), QStringLiteral("Klassen"));
    zeileKlicken(ctl<QTreeWidget>(k, "KlassLibo"), 1);
    tippen(ctl<QLineEdit>(k, "Tut1"), "NEU");
    env.dialogs.clear();
    klick(ctl<QWidget>(k, "KlasSpeichern"));
    QCOMPARE(env.dialogs.texts(), QStringList());
    QCOMPARE(Fixture::rows("SELECT Tutor1 FROM Klassen WHERE KlasseKurz = '8b'"), QList<QVariantList> {{"NEU"}});
}

void TestJahrgangErsetzt::neuerJahrgangZeigtDenGewaehlten_data()
{
    QTest::addColumn<QString>("gewaehlt"); // chosen in the start window before "neuer Jahrgang"
    // The year group the window shows is current: it is shown again.
    QTest::newRow("eigener Jahrgang gewählt") << "V1";
    // Another one is current: none is highlighted nor shown until the user
    // chooses one.
    QTest::newRow("anderer Jahrgang gewählt") << "09";
}

void TestJahrgangErsetzt::neuerJahrgangZeigtDenGewaehlten()
{
    // V1 is shown in the upper-secondary year-group window; "neuer
    // Jahrgang" makes V2. At every moment the window highlights, shows and
    // acts on the same year group.
    QFETCH(QString, gewaehlt);
    TestEnv env;
    Fixture::vorlagenImKatalog();
    Fixture::yearGroup("09", "09", {{"JahrgWP12", "Fra"}});
    Fixture::yearGroup("V1", "Vorstufe", {{"JahrgVS", "Deu, Mat"}});
    Fixture::student("V1", "Abel", "Anna");
    waehleImStartfenster("V1");
    auto *w = JahrgLadenOSt::instance();
    auto *liste = ctl<QTreeWidget>(w, "JgList");
    QCOMPARE(spalte(liste, 0), (QStringList {"09", "V1"}));
    QCOMPARE(ausgewaehlt(liste), QList<int> {1});
    waehleImStartfenster(gewaehlt);
    const auto phasenknoepfe = [&] {
        QStringList sichtbar;
        for (const char *b : {"JgNeu1", "JgNeu11", "JgNeu12"})
            if (ctl<QWidget>(w, b)->isVisible())
                sichtbar << QString::fromLatin1(b);
        return sichtbar;
    };

    // Filling in a new one: no phase button stands for the row highlighted.
    klick(ctl<QWidget>(w, "JgNeu"));
    QCOMPARE(phasenknoepfe(), QStringList());
    tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "V2");
    // Its stage is the user's: the box starts unticked.
    QVERIFY(!ctl<QCheckBox>(w, "VS")->isChecked());
    klick(ctl<QWidget>(w, "VS"));
    env.dialogs.answers = QStringList {"Weiter"};
    klick(ctl<QWidget>(w, "DateiAnlegen"));
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'V2'"), 1);
    QCOMPARE(spalte(liste, 0), (QStringList {"09", "V1", "V2"}));
    QCOMPARE(Jhrg, gewaehlt);

    const bool eigener = gewaehlt == "V1";
    QStringList markiert;
    for (const QTreeWidgetItem *it : liste->selectedItems())
        markiert << it->text(0);
    QCOMPARE(markiert, eigener ? QStringList {"V1"} : QStringList());
    QCOMPARE(ctl<QLineEdit>(w, "JgBezeichnung")->text(), eigener ? QStringLiteral("V1") : QString());
    QCOMPARE(ctl<QPlainTextEdit>(w, "FachKuerzel")->toPlainText(), eigener ? QStringLiteral("Deu, Mat") : QString());
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), eigener ? QStringList {"Abel"} : QStringList());
    QCOMPARE(phasenknoepfe().isEmpty(), !eigener);
    if (!eigener) {
        // Chosen in the list, V2 is shown, current, and what the buttons act on.
        zeileKlicken(liste, 2);
        QCOMPARE(Jhrg, QStringLiteral("V2"));
        QCOMPARE(ctl<QLineEdit>(w, "JgBezeichnung")->text(), QStringLiteral("V2"));
        QCOMPARE(ctl<QPlainTextEdit>(w, "FachKuerzel")->toPlainText(), OberstufeDaten::standardFaecher());
    }
    const QString danach = eigener ? QStringLiteral("V1") : QStringLiteral("V2");
    QCOMPARE(ScopeGuard::of(w)->jahrgang(), danach);

    // "Vorstufe -> Studienstufe" acts on that year group.
    QVERIFY(ctl<QWidget>(w, "JgNeu1")->isVisible());
    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Weiter"};
    klick(ctl<QWidget>(w, "JgNeu1"));
    QVERIFY2(env.dialogs.texts().value(0).contains(QStringLiteral("Jahrgang %1 ").arg(danach)),
             qPrintable(env.dialogs.texts().join(" / ")));
    QCOMPARE(Fixture::rows("SELECT Jahrgang FROM Jahrgaenge WHERE Stufe = 'Studienstufe'"),
             QList<QVariantList> {{danach}});
}

namespace {

// The program's boxes are modal: each runs an event loop of its own while
// it is open, where what waits for the loop (a timer due) runs meanwhile.
class ModaleDialoge : public DialogWeiterleitung {
public:
    explicit ModaleDialoge(DialogService &ziel) : DialogWeiterleitung(ziel), m_vorher(Dialogs::setService(this)) {}
    ~ModaleDialoge() override { Dialogs::setService(m_vorher); }
    ModaleDialoge(const ModaleDialoge &) = delete;
    ModaleDialoge &operator=(const ModaleDialoge &) = delete;

    QString ask(const MessageBoxSpec &anfrage) override
    {
        const QString antwort = DialogWeiterleitung::ask(anfrage);
        offen();
        return antwort;
    }
    void msgBox(const QString &text) override
    {
        DialogWeiterleitung::msgBox(text);
        offen();
    }
    void showMessage(const QString &text) override
    {
        DialogWeiterleitung::showMessage(text);
        offen();
    }

private:
    static void offen()
    {
        QEventLoop schleife;
        QTimer::singleShot(0, &schleife, &QEventLoop::quit);
        schleife.exec();
    }
    DialogService *m_vorher;
};

// What a window must not say after an action of the user here.
QStringList anderswo(const ScriptedDialogs &d)
{
    return d.texts().filter(QRegularExpression(QStringLiteral("anderer Stelle|schließen und neu öffnen")));
}

QStringList gespeicherteNamen(const QString &jahrgang)
{
    QStringList namen;
    for (const QVariantList &z : Fixture::rows("SELECT Name FROM Schueler WHERE Jahrgang = ? ORDER BY Name", {jahrgang}))
        namen << z.value(0).toString();
    return namen;
}

QStringList sortiert(QStringList l)
{
    l.sort();
    return l;
}

// Runs the step as the program runs a click: from its event loop, so that
// a box shown meanwhile opens a loop of its own inside it.
void ausDerSchleife(const std::function<void()> &schritt)
{
    QEventLoop schleife;
    QTimer::singleShot(0, &schleife, [&] {
        schritt();
        schleife.quit();
    });
    schleife.exec();
}

} // namespace

void TestJahrgangErsetzt::ueberSichImportiert_data()
{
    QTest::addColumn<QString>("fenster");
    for (const Ungespeichert::Fenster &f : Ungespeichert::alleFenster())
        if (Ungespeichert::gehalten(f).jahrgang) // a window on no year group has none to import over
            QTest::newRow(qPrintable(f.name)) << f.name;
}

void TestJahrgangErsetzt::ueberSichImportiert()
{
    // Each window of the program on its year group, nothing typed; the
    // year group is imported over itself from the sibling program of its
    // stage, with other students. The window shows the new year group at
    // once, its students listed, says nothing of a change elsewhere, and
    // its next action goes through.
    QFETCH(QString, fenster);
    const Ungespeichert::Fenster *f = Ungespeichert::finden(fenster);
    QVERIFY(f);
    TestEnv env;
    f->aufbauen(env);
    QPointer<QWidget> w = f->oeffnen();
    QVERIFY(w);
    QPointer<ScopeGuard> guard = ScopeGuard::of(w);
    QVERIFY(guard);
    const Jahrgang vorher = guard->wert();
    QVERIFY(vorher.vorhanden);
    env.dialogs.clear();
    {
        const ModaleDialoge modal(env.dialogs);
        ausDerSchleife([&] {
            if (vorher.seki)
                Selbstimport::sekI(env, vorher.name, {});
            else
                Selbstimport::oberstufe(env, vorher.name, vorher.vorstufe, {});
        });
    }
    QCoreApplication::processEvents();
    const Jahrgang neu = Jahrgang::laden(vorher.name);
    QVERIFY(neu.vorhanden && neu.kennung != vorher.kennung);
    QVERIFY(gespeicherteNamen(vorher.name).contains(QStringLiteral("Pohl")));
    QVERIFY2(anderswo(env.dialogs).isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QVERIFY(w && guard);
    QCOMPARE(guard->wert().kennung, neu.kennung);
    if (f->schueler)
        QCOMPARE(sortiert(f->schueler(w)), gespeicherteNamen(vorher.name));
    env.dialogs.clear();
    QVERIFY(guard->check());
    QCOMPARE(env.dialogs.texts(), QStringList());
}

void TestJahrgangErsetzt::eigeneAktionEndet()
{
    // The choice window follows the import the user made here; once that
    // is over, the same year group made anew by another writer (a notice,
    // no question) is refused as before.
    TestEnv env;
    const Ungespeichert::Fenster *f = Ungespeichert::finden(QStringLiteral("WahlenI 1"));
    QVERIFY(f);
    f->aufbauen(env);
    QPointer<QWidget> w = f->oeffnen();
    QVERIFY(w);
    ausDerSchleife([&] { Selbstimport::sekI(env, QStringLiteral("07"), {}); });
    QCoreApplication::processEvents();
    QCOMPARE(ScopeGuard::of(w)->wert().kennung, Jahrgang::laden("07").kennung);
    const QString gefolgt = ScopeGuard::of(w)->wert().kennung;

    env.dialogs.clear();
    QVERIFY(Db::transaction([] {
        Db::exec("UPDATE Jahrgaenge SET JahrgKennung = ? WHERE Jahrgang = '07'", {Jahrgang::neueKennung()});
        ProgramSignals::schuelerGespeichert("07");
    }));
    QCOMPARE(ScopeGuard::of(w)->wert().kennung, gefolgt);
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Inzwischen wurde an anderer Stelle gelöscht: der Jahrgang 07 (seitdem neu angelegt). Es wurde "
                          "nichts gespeichert. Bitte das Fenster schließen und neu öffnen."});
}

void TestJahrgangErsetzt::geloeschtNachVerwerfen()
{
    // The choice window shows Berg with a mark, the course window a
    // teacher typed; 07 is deleted, "Verwerfen" answered. No window speaks
    // of a change elsewhere or shows the dropped input: they show 07
    // empty, a save says plainly that it is gone, quitting asks nothing.
    // Imported again, 07 is shown new in both.
    TestEnv env;
    Ungespeichert::wahlen::aufbauen(env);
    Fixture::teacher("MUE", "Herr", "MUE");
    Fixture::course("07", 1, "Bio", "0", "WP12");
    Fixture::course("07", 1, "Bio", "1", "WP12", 0, 2, {{"LehrerKuerzel", "MUE"}});
    QPointer<QWidget> kurse = Ungespeichert::imStartfenster("07", "KurseEinr", 1);
    QVERIFY(kurse);
    Ungespeichert::KursFenster::fachWaehlen(kurse, "Bio");
    auto *lehrer = qobject_cast<KurseF *>(kurse.data())->GKL(0);
    tippen(lehrer, "SCH");
    QPointer<QWidget> wahl = Ungespeichert::wahlen::aufBerg("07", 1)();
    QVERIFY(wahl);
    klick(ctl<BevelButton>(wahl, "W1_1"));
    QCoreApplication::processEvents();
    QVERIFY(kurse->isWindowModified() && wahl->isWindowModified());

    JahrgLadenSEKI *s = JahrgLadenSEKI::instance();
    auto *jahrgaenge = ctl<QTreeWidget>(s, "JgList");
    jahrgaenge->setCurrentItem(jahrgaenge->findItems("07", Qt::MatchExactly).value(0));
    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Löschen", "Verwerfen"};
    klick(ctl<QWidget>(s, "JgLoeschen"));
    QCoreApplication::processEvents();
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = '07'"), 0);
    const QStringList texte = env.dialogs.texts();
    QCOMPARE(texte.size(), 2);
    QVERIFY2(texte.value(1).contains(QStringLiteral("die Kurse im Fach Bio"))
                 && texte.value(1).contains(QStringLiteral("die Wahl von Berg, Bernd")),
             qPrintable(texte.value(1)));
    QVERIFY(kurse && wahl);
    for (QWidget *w : {kurse.data(), wahl.data()}) {
        QVERIFY2(ScopeGuard::of(w)->ungespeichert().isEmpty(), qPrintable(ScopeGuard::of(w)->ungespeichert()));
        QVERIFY(!w->isWindowModified());
    }
    QCOMPARE(lehrer->text(), QString());
    QCOMPARE(spalte(Ungespeichert::wahlen::schList(wahl), 1), QStringList());
    bild(wahl, "jahrgang-geloescht-wahlen");
    bild(kurse, "jahrgang-geloescht-kurse");

    env.dialogs.clear();
    klick(ctl<QWidget>(kurse, "Speichern"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Der Jahrgang 07 ist gelöscht worden. Es wurde nichts gespeichert."});
    env.dialogs.clear();
    QVERIFY(ScopeGuard::beendenErlaubt());
    ScopeGuard::beendenAbgebrochen();
    QCOMPARE(env.dialogs.texts(), QStringList());

    Selbstimport::sekI(env, QStringLiteral("07"), {});
    QCoreApplication::processEvents();
    QVERIFY2(anderswo(env.dialogs).isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    const QString kennung = Jahrgang::laden("07").kennung;
    for (QWidget *w : {kurse.data(), wahl.data()})
        QCOMPARE(ScopeGuard::of(w)->wert().kennung, kennung);
    QCOMPARE(sortiert(spalte(Ungespeichert::wahlen::schList(wahl), 1)), gespeicherteNamen("07"));
    bild(wahl, "jahrgang-neu-importiert-wahlen");
}

QTEST_MAIN(TestJahrgangErsetzt)
#include "tst_jahrgangersetzt.moc"
