// The bevel button of the choice windows: its face is the colour preset's
// icon over the whole button, the caption stays on top, and a toggle flips
// with every completed click only.
#include "common/ui/BevelButton.h"
#include "common/ui/Farben.h"

#include <QtTest>

class TestBevelButton : public QObject {
    Q_OBJECT
private slots:
    void faceAndCaption();
    void toggleFlipsOnCompletedClicks();
};

void TestBevelButton::faceAndCaption()
{
    BevelButton b;
    b.resize(140, 22);
    b.setText(QStringLiteral("Mathematik"));
    b.show();
    // Without a preset the face is white.
    QCOMPARE(b.faceColour(), QColor(Qt::white));
    Farben::rosa1(&b);
    QCOMPARE(b.faceColour(), Farben::rosa1Farbe());
    const QImage bild = b.grab().toImage();
    // The face fills the button up to its bevel; the caption is drawn
    // over it in the middle.
    QCOMPARE(bild.pixelColor(10, 11), Farben::rosa1Farbe());
    QCOMPARE(bild.pixelColor(b.width() - 10, 11), Farben::rosa1Farbe());
    bool schrift = false;
    for (int x = 40; x < 100 && !schrift; ++x)
        for (int y = 4; y < 18 && !schrift; ++y)
            schrift = bild.pixelColor(x, y).lightness() < 100;
    QVERIFY(schrift);
}

void TestBevelButton::toggleFlipsOnCompletedClicks()
{
    BevelButton b;
    b.setCheckable(true);
    b.resize(32, 22);
    b.show();
    QSignalSpy clicked(&b, &QAbstractButton::clicked);
    QTest::mouseClick(&b, Qt::LeftButton);
    QVERIFY(b.isChecked());
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(60, 60));
    QVERIFY(b.isChecked());
    QCOMPARE(clicked.size(), 1);
}

QTEST_MAIN(TestBevelButton)
#include "tst_bevelbutton.moc"
