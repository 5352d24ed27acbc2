// Windows on a year group that is made anew under its name (imported over
// itself, deleted and imported again, "neuer Jahrgang") or that is no longer
// the one chosen in the start window, driven as a user would.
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
};

void TestJahrgangErsetzt::cleanup()
{
    for (QWidget *w : {static_cast<QWidget *>(JahrgLadenSEKI::existing()),
                       static_cast<QWidget *>(JahrgLadenOSt::existing()), static_cast<QWidget *>(KlassenJg::existing()),
                       static_cast<QWidget *>(Startfenster::existing())})
        delete w;
}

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
    // without a question, then it says so and shows 8 with its classes.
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
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Inzwischen ist ein anderer Jahrgang gewählt worden: Dieses Fenster zeigte den Jahrgang 7, "
                          "gewählt ist der Jahrgang 8. Die Eingaben wurden in den Jahrgang 7 gespeichert; das Fenster "
                          "zeigt jetzt den Jahrgang 8."});
    QCOMPARE(ScopeGuard::of(k)->jahrgang(), QStringLiteral("8"));
    QCOMPARE(ctl<QLabel>(k, "Jga")->text(), QStringLiteral("Jahrgang 8"));
    QCOMPARE(spalte(ctl<QTreeWidget>(k, "KlassLibo"), 0), (QStringList {"8a", "8b"}));
    QVERIFY(!k->isWindowModified());

    // On 8 now, its saves go there.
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
    QVERIFY(ctl<QCheckBox>(w, "VS")->isChecked());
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

QTEST_MAIN(TestJahrgangErsetzt)
#include "tst_jahrgangersetzt.moc"
