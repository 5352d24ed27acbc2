#include "support/TestEnv.h"

#include "app/ui/App.h"
#include "app/ui/FrontWindow.h"
#include "app/Menus.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "start/ui/Startfenster.h"
#include "start/YearGroupChoice.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QtTest>

using namespace globalsModule;

class TestStartfenster : public QObject {
    Q_OBJECT
private slots:
    void layoutAndEmptyList();
    void enableTable_data();
    void enableTable();
    void removingTheSelectionDisablesButtonsAndKeepsYearGroup();
    void conversionRunsOnlyForLowerSecondaryAndOnce();
    void failedConversionIsRolledBackAndChoiceStands();
    void columnHighlight();
    void buttonOfMissingWindowDoesNothing();
    void areaButtonSetsAreaHighlightsAndOpensItsWindow();
    void infoIcons();
    void endButtons();
    void startUpOpensItAndEndQuitsWithoutBackupQuestion();
};

namespace {
int enabledAreaButtons(Startfenster *w)
{
    int n = 0;
    for (const auto &b : YearGroupChoice::areaButtons())
        n += w->buttonArray(QString::fromLatin1(b.array)).value(b.index)->isEnabled();
    return n;
}

void choose(Startfenster *w, const QString &name)
{
    const auto rows = w->JgList->findItems(name, Qt::MatchExactly);
    QVERIFY(!rows.isEmpty());
    w->JgList->setCurrentItem(rows.first());
}

QString schWahlArt(const QString &jahrgang, qint64 nr)
{
    return Db::scalar(QStringLiteral("SELECT Art FROM SchWahl_II WHERE Jahrgang = ? AND SchNummer = ?"), {jahrgang, nr})
        .toString();
}

int totalChanges() { return Db::scalar(QStringLiteral("SELECT total_changes()")).toInt(); }
} // namespace

void TestStartfenster::layoutAndEmptyList()
{
    TestEnv env;
    Startfenster *w = Startfenster::instance();
    QCOMPARE(w->windowTitle(), QStringLiteral("Was ist wo?"));
    QCOMPARE(w->size(), QSize(930, 500));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->JgList->topLevelItemCount(), 0);
    QCOMPARE(w->JgList->headerItem()->text(0), QStringLiteral("Datei"));
    QCOMPARE(YearGroupChoice::areaButtons().size(), 38);
    QCOMPARE(enabledAreaButtons(w), 0);
    for (QPushButton *b : {w->JahrgNeu, w->JahrgNeu1, w->PEnde, w->PEnde1})
        QVERIFY(b->isEnabled());
    QVERIFY(!w->DatKontrolle->isVisible());
    // The A2 course set-up stands in the A1/A2 column as element 5.
    QCOMPARE(w->KurseEinr.value(5)->text(), QStringLiteral("Kurse einrichten A2"));
    QCOMPARE(w->KurseEinr.value(5)->geometry(), QRect(265, 195, 120, 24));
    QCOMPARE(w->Blocke.keys(), QList<int>({1, 2, 3, 7}));
    QCOMPARE(w->Ersatz.keys(), QList<int>({1, 2, 7, 8}));
    delete w;
}

void TestStartfenster::enableTable_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<int>("count");
    QTest::newRow("class level 08") << "08" << true << 26;
    QTest::newRow("Vorstufe") << "Vorstufe" << false << 32;
    QTest::newRow("Studienstufe") << "Studienstufe" << false << 32;
    QTest::newRow("no stage") << "" << false << 32;
}

void TestStartfenster::enableTable()
{
    QFETCH(QString, stage);
    QFETCH(bool, lower);
    QFETCH(int, count);
    TestEnv env;
    Fixture::yearGroup("Alt", "Studienstufe");
    Fixture::yearGroup("Jg", stage);
    Fixture::klasse("Jg", "8a", "1");
    Startfenster *w = Startfenster::instance();
    QCOMPARE(w->JgList->topLevelItemCount(), 2);
    QCOMPARE(w->JgList->topLevelItem(0)->text(0), QStringLiteral("Alt"));
    choose(w, "Alt");
    choose(w, "Jg");
    QCOMPARE(Jhrg, QStringLiteral("Jg"));
    QCOMPARE(SEKI, lower);
    QCOMPARE(enabledAreaButtons(w), count);
    for (const auto &b : YearGroupChoice::areaButtons())
        QVERIFY2(w->buttonArray(QString::fromLatin1(b.array)).value(b.index)->isEnabled() == (lower ? b.lower : b.upper),
                 qPrintable(QStringLiteral("%1 %2").arg(QString::fromLatin1(b.array)).arg(b.index)));
    QCOMPARE(klassen, QStringList({"8a"}));
    delete w;
}

void TestStartfenster::removingTheSelectionDisablesButtonsAndKeepsYearGroup()
{
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe");
    Startfenster *w = Startfenster::instance();
    choose(w, "Q1");
    QCOMPARE(enabledAreaButtons(w), 32);
    w->JgList->clearSelection();
    QCOMPARE(enabledAreaButtons(w), 0);
    QCOMPARE(Jhrg, QStringLiteral("Q1"));
    QCOMPARE(art, 3);
    delete w;
}

void TestStartfenster::conversionRunsOnlyForLowerSecondaryAndOnce()
{
    TestEnv env;
    Fixture::yearGroup("8", "08");
    Fixture::yearGroup("Q1", "Studienstufe");
    Fixture::klasse("8", "8a", "1");
    const qint64 a = Fixture::student("8", "Abel", "Anna");
    const qint64 b = Fixture::student("8", "Berg", "Ben");
    const qint64 q = Fixture::student("Q1", "Cohn", "Cem");
    Fixture::choiceII("8", a, "Bio", "3", "K");
    Fixture::choiceII("8", b, "Che", "3", "K");
    Fixture::choiceII("Q1", q, "Bio", "3", "K");
    Startfenster *w = Startfenster::instance();

    choose(w, "Q1");
    QCOMPARE(schWahlArt("Q1", q), QStringLiteral("3"));
    choose(w, "8");
    QCOMPARE(schWahlArt("8", a), QStringLiteral("6"));
    QCOMPARE(schWahlArt("8", b), QStringLiteral("6"));
    QCOMPARE(schWahlArt("Q1", q), QStringLiteral("3"));
    QVERIFY(env.dialogs.texts().isEmpty());

    // A second choice finds nothing left to convert and writes nothing.
    choose(w, "Q1");
    const int before = totalChanges();
    choose(w, "8");
    QCOMPARE(totalChanges(), before);
    delete w;
}

void TestStartfenster::failedConversionIsRolledBackAndChoiceStands()
{
    TestEnv env;
    Fixture::yearGroup("8", "08");
    Fixture::klasse("8", "8a", "1");
    const qint64 a = Fixture::student("8", "Abel", "Anna");
    const qint64 b = Fixture::student("8", "Berg", "Ben");
    Fixture::choiceII("8", a, "Bio", "3", "K");
    Fixture::choiceII("8", b, "Che", "3", "K");
    Db::exec(QStringLiteral("CREATE TRIGGER stop BEFORE UPDATE ON SchWahl_II WHEN NEW.Fach = 'Che' "
                            "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    Startfenster *w = Startfenster::instance();
    choose(w, "8");
    QCOMPARE(schWahlArt("8", a), QStringLiteral("3"));
    QCOMPARE(schWahlArt("8", b), QStringLiteral("3"));
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith(QStringLiteral("Datenbankfehler: ")));
    QVERIFY(env.dialogs.lastText().contains(QStringLiteral("gesperrt")));
    QCOMPARE(Jhrg, QStringLiteral("8"));
    QVERIFY(SEKI);
    QCOMPARE(enabledAreaButtons(w), 26);
    QCOMPARE(Klassenanzahl, 1);
    delete w;
}

void TestStartfenster::columnHighlight()
{
    TestEnv env;
    Startfenster *w = Startfenster::instance();
    const QColor highlight(0xFF, 0xFF, 0xB5);
    const QColor sport = w->panelFill(5), profile = w->panelFill(6);
    QCOMPARE(sport, QColor(0xDD, 0xFF, 0xDC));
    QCOMPARE(w->panelFill(1), QColor(0xFF, 0xFF, 0xBF));

    w->LoeschFarbe(4);
    QCOMPARE(w->panelFill(4), highlight);
    for (int i : {1, 2, 3})
        QCOMPARE(w->panelFill(i), QColor(Qt::white));
    // The A2, sport and profile buttons highlight nothing.
    for (int index : {5, 7, 8}) {
        w->LoeschFarbe(index);
        for (int i : {1, 2, 3, 4})
            QCOMPARE(w->panelFill(i), QColor(Qt::white));
        QCOMPARE(w->panelFill(5), sport);
        QCOMPARE(w->panelFill(6), profile);
    }
    delete w;
}

void TestStartfenster::buttonOfMissingWindowDoesNothing()
{
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe");
    Startfenster *w = Startfenster::instance();
    choose(w, "Q1");
    const QColor before = w->panelFill(1);
    art = 0;
    w->Blocke.value(1)->click();
    QCOMPARE(art, 0);
    QCOMPARE(w->panelFill(1), before);
    delete w;
}

void TestStartfenster::areaButtonSetsAreaHighlightsAndOpensItsWindow()
{
    TestEnv env;
    Fixture::yearGroup("8", "08");
    Fixture::klasse("8", "8a", "1");
    Startfenster *w = Startfenster::instance();
    choose(w, "8");
    w->faecherDef.value(2)->click();
    QCOMPARE(art, 2);
    QCOMPARE(w->panelFill(2), QColor(0xFF, 0xFF, 0xB5));
    QWidget *opened = FrontWindow::front();
    QVERIFY(opened && opened != w);
    QCOMPARE(opened->metaObject()->className(), "JahrgLadenSEKI");
    // Pressed again with the window open: the same window, the new area.
    w->faecherDef.value(4)->click();
    QCOMPARE(art, 4);
    QCOMPARE(FrontWindow::front(), opened);
    QCOMPARE(w->panelFill(4), QColor(0xFF, 0xFF, 0xB5));
    QCOMPARE(w->panelFill(2), QColor(Qt::white));
    delete opened;
    delete w;
}

void TestStartfenster::infoIcons()
{
    TestEnv env;
    Startfenster *w = Startfenster::instance();
    QTest::mouseClick(w->InfoKomp11111, Qt::LeftButton);
    QTest::mouseClick(w->InfoKomp1111, Qt::LeftButton);
    const QStringList texts = env.dialogs.texts();
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts[0].startsWith(QStringLiteral("\nBitte beachten: Nach Änderungen")));
    QCOMPARE(texts[1].count(QLatin1Char('\n')), 3);
    QVERIFY(texts[1].startsWith(QStringLiteral("\nDie Alternativwahlen können nur")));
    delete w;
}

void TestStartfenster::endButtons()
{
    {
        TestEnv env;
        QPointer<Startfenster> w = Startfenster::instance();
        w->PEnde->click();
        QVERIFY(ok_ende);
        QVERIFY(env.dialogs.texts().isEmpty());
        QVERIFY(!w || !w->isVisible());
        delete w.data();
    }
    {
        TestEnv env;
        SicherungsPfad = QDir::toNativeSeparators(env.root());
        QPointer<Startfenster> w = Startfenster::instance();
        w->PEnde1->click();
        QVERIFY(ok_ende);
        QCOMPARE(env.dialogs.texts(), QStringList({"Eine Sicherungskopie von Ordalis.rbd wurde gespeichert."}));
        QCOMPARE(QDir(env.root()).entryList({"Ordalis(*).rbd"}).size(), 1);
        delete w.data();
    }
    {
        // A failed copy is reported and the program still ends.
        TestEnv env;
        SicherungsPfad.clear();
        QPointer<Startfenster> w = Startfenster::instance();
        w->PEnde1->click();
        QVERIFY(ok_ende);
        QCOMPARE(env.dialogs.texts().size(), 1);
        delete w.data();
    }
}

void TestStartfenster::startUpOpensItAndEndQuitsWithoutBackupQuestion()
{
    TestEnv env(false);
    qputenv("TMPDIR", env.root().toLocal8Bit());
    {
        App app;
        env.dialogs.answers << "" << "Einrichten";
        QVERIFY(app.Event_Open());
        QCOMPARE(Startfenster::existing(), nullptr);
        app.makeDefaultView();
        Startfenster *w = Startfenster::existing();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->parentWidget(), app.frame());
        QVERIFY(w->isWindow());
        QCOMPARE(FrontWindow::front(), w);
        QCOMPARE(Menus::caption("Updatesuche"), QStringLiteral("keine Updatesuche"));
        QCOMPARE(Menus::caption("FSize", 5), QStringLiteral("24"));
        QVERIFY(Menus::item("FontsFont", 0)->text() != QStringLiteral("Font"));
        env.dialogs.clear();
        w->PEnde->click();
        app.Event_Close();
    }
    QVERIFY(env.dialogs.shown.isEmpty());
    qunsetenv("TMPDIR");
}

QTEST_MAIN(TestStartfenster)
#include "tst_startfenster.moc"
