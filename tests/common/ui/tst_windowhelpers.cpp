#include "support/TestEnv.h"

#include "app/ui/App.h"
#include "common/db/globalsModule.h"
#include "common/ui/WindowHelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QListView>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <QtTest>

using namespace globalsModule;

class TestWindowHelpers : public QObject {
    Q_OBJECT
private slots:
    void checkEingabe();
    void dateEntry();
};

void TestWindowHelpers::checkEingabe()
{
    TestEnv env(false);
    QLineEdit name, first;
    QComboBox combo;
    QListWidget list;
    QVERIFY(App::CheckEingabe({}, {}));
    QVERIFY(env.dialogs.shown.isEmpty());

    // Both empty: listed in reverse order, each on its own line.
    QVERIFY(!App::CheckEingabe({&name, &first}, {"Schülername", "Vorname"}));
    QCOMPARE(env.dialogs.shown.size(), 1);
    QCOMPARE(env.dialogs.shown[0].text, QStringLiteral("Es fehlen notwendige Eingaben"));
    QCOMPARE(env.dialogs.shown[0].explanation,
             QStringLiteral("Eine Eingabe ist erforderlich bei: \n     - Vorname\n     - Schülername"));
    QCOMPARE(env.dialogs.shown[0].buttons, QStringList {"OK"});

    // Only the second empty; blanks count as filled.
    name.setText("   ");
    env.dialogs.clear();
    QVERIFY(!App::CheckEingabe({&name, &first}, {"Schülername", "Vorname"}));
    QCOMPARE(env.dialogs.shown[0].explanation, QStringLiteral("Eine Eingabe ist erforderlich bei: \n     - Vorname"));

    // A list box counts by its rows; a combo box by its text.
    first.setText("Anna");
    combo.addItem("x");
    list.addItem("row");
    env.dialogs.clear();
    QVERIFY(App::CheckEingabe({&name, &first, &combo, &list}, {"a", "b", "c", "d"}));
    QVERIFY(env.dialogs.shown.isEmpty());
    list.clear();
    QVERIFY(!App::CheckEingabe({&list}, {"Liste"}));

    // Every kind of list box counts by its rows, not only QListWidget.
    QTreeWidget tree;
    QListView view;
    QStandardItemModel model;
    view.setModel(&model);
    env.dialogs.clear();
    QVERIFY(!App::CheckEingabe({&tree, &view}, {"Baum", "Ansicht"}));
    QCOMPARE(env.dialogs.shown[0].explanation,
             QStringLiteral("Eine Eingabe ist erforderlich bei: \n     - Ansicht\n     - Baum"));
    tree.addTopLevelItem(new QTreeWidgetItem(QStringList {"5a"}));
    model.appendRow(new QStandardItem("x"));
    QVERIFY(App::CheckEingabe({&tree, &view}, {"Baum", "Ansicht"}));
}

void TestWindowHelpers::dateEntry()
{
    TestEnv env(false);
    QLineEdit field("03.05.2026");
    env.dialogs.dateAnswer = PickedDate::ofDay(QDate(2026, 6, 12));
    datum(&field);
    QCOMPARE(env.dialogs.shown[0].text, QStringLiteral("2026-05-03")); // opens on the field's date
    QCOMPARE(field.text(), QStringLiteral("12.06.2026"));
    env.dialogs.dateAnswer = PickedDate::closed(); // closed without a choice
    datum(&field);
    QCOMPARE(field.text(), QStringLiteral("12.06.2026"));
    env.dialogs.dateAnswer = PickedDate::noDate();
    datum(&field);
    QVERIFY(field.text().isEmpty());
    // A day in 1904 is no date.
    env.dialogs.dateAnswer = PickedDate::ofDay(QDate(1904, 5, 1));
    field.setText("kein Datum hier");
    datum(&field);
    QVERIFY(field.text().isEmpty());
}

QTEST_MAIN(TestWindowHelpers)
#include "tst_windowhelpers.moc"
