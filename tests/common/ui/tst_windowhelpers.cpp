#include "support/TestEnv.h"

#include "app/ui/App.h"
#include "common/db/globalsModule.h"
#include "common/ui/WindowHelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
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
}

void TestWindowHelpers::dateEntry()
{
    TestEnv env(false);
    QLineEdit field("03.05.2026");
    env.dialogs.dateAnswer = QDate(2026, 6, 12);
    datum(&field);
    QCOMPARE(env.dialogs.shown[0].text, QStringLiteral("2026-05-01")); // starts at the month of the field's date
    QCOMPARE(field.text(), QStringLiteral("12.06.2026"));
    env.dialogs.dateAnswer = QDate(); // "kein Datum"
    datum(&field);
    QVERIFY(field.text().isEmpty());
    env.dialogs.dateAnswer = QDate(1904, 1, 1);
    field.setText("kein Datum hier");
    datum(&field);
    QVERIFY(field.text().isEmpty());
}

QTEST_MAIN(TestWindowHelpers)
#include "tst_windowhelpers.moc"
