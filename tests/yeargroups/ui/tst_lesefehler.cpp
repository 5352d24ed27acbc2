// The year-group window on a damaged file: choosing a year group is one
// read action, reported once, and the window shows nothing half-read.
#include "support/TestEnv.h"

#include "common/db/globalsModule.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"

#include <QTreeWidget>
#include <QtTest>

using namespace globalsModule;

class TestLesefehler : public QObject {
    Q_OBJECT
private slots:
    void jahrgangWaehlenMeldetEinmal();
};

void TestLesefehler::jahrgangWaehlenMeldetEinmal()
{
    TestEnv env;
    Fixture::yearGroup("Jg5", "Studienstufe", {{"JahrgWP12", "Fra"}});
    Fixture::klasse("Jg5", "5a", "a");
    for (const char *n : {"Abel", "Berg", "Cohn"})
        Fixture::student("Jg5", n, "X", "5a");
    Fixture::damage("Schueler", 1);
    Fixture::damage("Klassen");

    JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
    auto *jahrgaenge = w->findChild<QTreeWidget *>("JgList");
    QCOMPARE(jahrgaenge->topLevelItemCount(), 1);
    jahrgaenge->setCurrentItem(jahrgaenge->topLevelItem(0));
    // Students and classes are both unreadable: one message, then the
    // action stops before the class list is read.
    const QStringList texts = env.dialogs.texts();
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.first().startsWith(QStringLiteral("Datenbankfehler: ")));
    QCOMPARE(w->findChild<QTreeWidget *>("SchList")->topLevelItemCount(), 0);
    delete w;
}

QTEST_MAIN(TestLesefehler)
#include "tst_lesefehler.moc"
