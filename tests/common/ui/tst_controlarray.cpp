#include "common/ui/ControlArray.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

class TestControlArray : public QObject {
    Q_OBJECT
private slots:
    void findsControlsByNameAndIndex();
    void missingControlIsReportedAndLeftEmpty();
    void deletedControlDropsOut();
    void handlerGetsTheIndex();
};

namespace {
// A window with buttons B_1, B_2 (in a sub-panel), B_4 and a check box B_3.
struct Window {
    QWidget w;
    Window()
    {
        w.setObjectName("Fenster");
        auto *panel = new QWidget(&w);
        for (int i : {1, 2, 4}) {
            auto *b = new QPushButton(i == 2 ? panel : &w);
            b->setObjectName(QStringLiteral("B_%1").arg(i));
        }
        (new QCheckBox(&w))->setObjectName("B_3");
    }
};

// How many controls a range-for visits.
int present(const ControlArray<QPushButton> &b)
{
    int n = 0;
    for (QPushButton *p : b)
        n += p != nullptr;
    return n;
}

// Records reports instead of the test kit's fatal handler.
struct Reports {
    QStringList texts;
    ControlArrays::MissingHandler before;
    Reports() { before = ControlArrays::setMissingHandler([this](const QString &t) { texts << t; }); }
    ~Reports() { ControlArrays::setMissingHandler(before); }
};
} // namespace

void TestControlArray::findsControlsByNameAndIndex()
{
    Window win;
    const ControlArray<QPushButton> b(&win.w, "B", {1, 2, 4});
    QCOMPARE(b.keys(), QList<int>({1, 2, 4}));
    QCOMPARE(b.value(2)->objectName(), QStringLiteral("B_2")); // nested panels are searched
    QCOMPARE(b[4]->objectName(), QStringLiteral("B_4"));
    QCOMPARE(b.value(3), nullptr); // not in the array
    QCOMPARE(b.value(-1), nullptr);
    QStringList order;
    for (QPushButton *p : b)
        order << p->objectName();
    QCOMPARE(order, QStringList({"B_1", "B_2", "B_4"}));
    b.setEnabled(false);
    b.setEnabled(4, true);
    b.setEnabled(99, true); // outside: nothing happens
    QVERIFY(!b[1]->isEnabled() && !b[2]->isEnabled() && b[4]->isEnabled());
}

void TestControlArray::missingControlIsReportedAndLeftEmpty()
{
    Window win;
    Reports reports;
    // B_3 is a check box and B_5 does not exist: both missing as buttons.
    const ControlArray<QPushButton> b(&win.w, "B", 1, 5);
    QCOMPARE(reports.texts, QStringList({"QWidget: control B_3 (QPushButton) is missing",
                                         "QWidget: control B_5 (QPushButton) is missing"}));
    QCOMPARE(b.size(), 5);
    QCOMPARE(b.value(3), nullptr);
    QVERIFY(!b.contains(5));
    b.setEnabled(5, false); // a renamed control never crashes the caller
    b.setEnabled(false);
    QCOMPARE(present(b), 3);
}

void TestControlArray::deletedControlDropsOut()
{
    Window win;
    const ControlArray<QPushButton> b(&win.w, "B", {1, 2, 4});
    delete b.value(2);
    QCOMPARE(b.value(2), nullptr);
    b.setEnabled(2, false);
    QCOMPARE(b.keys(), QList<int>({1, 2, 4}));
    QCOMPARE(present(b), 2);
}

void TestControlArray::handlerGetsTheIndex()
{
    Window win;
    const ControlArray<QPushButton> b(&win.w, "B", {1, 2, 4});
    QList<int> pressed;
    b.connect(&QPushButton::clicked, [&](int i) { pressed << i; });
    b[4]->click();
    b[1]->click();
    QCOMPARE(pressed, QList<int>({4, 1}));
}

QTEST_MAIN(TestControlArray)
#include "tst_controlarray.moc"
