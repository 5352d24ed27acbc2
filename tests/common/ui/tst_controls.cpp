/*
 * Drives the picture buttons, captions, letter grid, switch and colour helpers of common/ui and
 * compares their state, signals and painted pixels. Picture buttons are sized, given a backdrop
 * and opened with Event_Open before their mouse methods are called directly, while captions get
 * mouse events in a shown window because they look up their button by name on showing.
 * Table-driven tests take their rows from the slot of the same name ending in _data. One test
 * opens no window: it parses the .ui files of the source tree and judges from their geometry which
 * labels belong to a button. The pictures from Bilder are shared by the whole process, so a look
 * marked in one test can still be there in the next.
 */
#include "support/TestEnv.h"

#include "common/ui/AutoButton.h"
#include "common/ui/Beschriftung.h"
#include "common/ui/BevelButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/ControlArray.h"
#include "common/ui/Farben.h"
#include "common/ui/SelectCellLB.h"
#include "common/ui/class_iOS_Button.h"

#include <QApplication>
#include <QDirIterator>
#include <QFrame>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

// Qt Test runs the private slots in the order declared here. There is no init or cleanup slot, so
// each test builds its own widgets and has to put back global state it replaces, such as the
// handler for missing controls.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    void picturesAreSharedAndNamed();
    void openingMarksThePictureWhiteTransparent();
    void pressedLookPixelRules_data();
    void pressedLookPixelRules();
    void disabledLookIsSeeThrough();
    void looksAreCutToTheButton();
    void pushClickRaisesActionOnlyInside_data();
    void pushClickRaisesActionOnlyInside();
    void dragOutAndBack();
    void disabledLooks();
    void actionHandlerMayCloseTheWindow();
    void toggleMode();
    void captionActsLikeItsButton_data();
    void captionActsLikeItsButton();
    void captionOfAMissingButtonIsReported();
    void theWholeFieldTakesTheClick_data();
    void theWholeFieldTakesTheClick();
    void everyCaptionNamesAButtonOfItsWindow();
    void letterGrid();
    void switchButton();
    void colourPresets();
    void bevelButtonShowsItsColourUnderTheCaption();
};

void TestControls::picturesAreSharedAndNamed()
{
    // Pins the number of named pictures; adding or removing one means changing this figure too.
    QCOMPARE(Bilder::names().size(), 42);
    for (const QString &name : Bilder::names()) {
        const QPixmap a = Bilder::byName(name);
        QVERIFY2(!a.isNull(), qPrintable(name));
        // gleich compares identity, so two lookups under one name must hand out the same shared
        // picture, not two loads of the same file.
        QVERIFY(Bilder::gleich(a, Bilder::byName(name)));
    }
    QVERIFY(Bilder::gleich(Bilder::Exit1(), Bilder::Exit1()));
    QVERIFY(!Bilder::gleich(Bilder::lock(), Bilder::unlock()));
    // A name cannot simply be turned into a file name: four of these names lose a final 1
    // (wahlen11 becomes wahlen1.png), and Button gains a plus sign.
    QCOMPARE(Bilder::fileOf("Exit1"), QStringLiteral(":/bilder/Exit.png"));
    QCOMPARE(Bilder::fileOf("Button"), QStringLiteral(":/bilder/+Button.png"));
    QCOMPARE(Bilder::fileOf("Screen1"), QStringLiteral(":/bilder/Screen.png"));
    QCOMPARE(Bilder::fileOf("wahlen11"), QStringLiteral(":/bilder/wahlen1.png"));
    QCOMPARE(Bilder::fileOf("Shared1"), QStringLiteral(":/bilder/Shared.png"));
    // An unknown name gives a null pixmap, which the caller has to test for.
    QVERIFY(Bilder::byName("gibtsnicht").isNull());

    // A button's icon is read back by identity; a copy is not the picture.
    QToolButton b;
    Bilder::setzeIcon(&b, Bilder::lock());
    QVERIFY(Bilder::hatIcon(&b, Bilder::lock()));
    QVERIFY(!Bilder::hatIcon(&b, Bilder::unlock()));
    // copy() makes a deep copy with the same pixels but its own cache key, which shows that
    // identity counts here and not content.
    const QPixmap copy = Bilder::lock().copy();
    QVERIFY(!Bilder::gleich(copy, Bilder::lock()));

    // A derived look is not the shared picture.
    AutoButton btn;
    // The size comes before Event_Open because the derived looks are cut to the button's size.
    btn.resize(29, 22);
    btn.setBackdrop(Bilder::Exit1());
    btn.Event_Open();
    QVERIFY(Bilder::gleich(btn.enabledIcon, Bilder::Exit1()));
    QVERIFY(!Bilder::gleich(btn.pressedIcon, Bilder::Exit1()));
}

void TestControls::openingMarksThePictureWhiteTransparent()
{
    // Must come before the first print(): a button opened earlier may already have turned the
    // white of the shared picture transparent, and the search below needs a pixel that is still
    // opaque white.
    Bilder::vergessen();
    const QPixmap before = Bilder::print();
    // A QImage taken now keeps the colours from before the marking, to compare with afterwards.
    const QImage original = before.toImage();
    QPoint white(-1, -1), other(-1, -1);
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x) {
            // Half-transparent pixels are passed over, so both samples start out fully opaque and
            // a later alpha of 0 can come only from the marking. The last match of each kind is
            // kept.
            const QRgb c = original.pixel(x, y);
            if (qAlpha(c) == 255 && (c & 0xFFFFFF) == 0xFFFFFF)
                white = {x, y};
            else if (qAlpha(c) == 255)
                other = {x, y};
        }
    // Still (-1, -1) means the picture has no such pixel, and the checks below would then prove
    // nothing.
    QVERIFY(white.x() >= 0 && other.x() >= 0);
    QToolButton shown;
    // This icon is set before the marking, so that the comparison further down shows whether an
    // icon already in use is still recognised.
    Bilder::setzeIcon(&shown, before);

    AutoButton btn;
    // With the button as large as the picture nothing is cut off, and a pixel has the same
    // coordinates in the picture and in the look.
    btn.resize(before.size());
    btn.setBackdrop(before);
    btn.Event_Open();
    // The normal look and every later user of the shared picture draw its
    // white transparent; other colours stay as they were.
    const QPixmap after = Bilder::print();
    // Checks the button's own look and a fresh lookup alike, since the marking has to reach the
    // shared picture as well.
    for (const QImage &img : {btn.enabledIcon.toImage(), after.toImage()}) {
        QCOMPARE(qAlpha(img.pixel(white)), 0);
        QCOMPARE(img.pixel(other), original.pixel(other));
    }
    QVERIFY(btn.showsEnabled());
    // Still the same named picture for the windows that compare icons.
    QVERIFY(Bilder::gleich(before, after));
    QVERIFY(Bilder::hatIcon(&shown, after));
    QVERIFY(!Bilder::gleich(after, Bilder::Screen1()));
    // A second button takes the marked picture as it is.
    AutoButton second;
    second.resize(before.size());
    second.setBackdrop(after);
    second.Event_Open();
    // Equal cache keys mean that no new pixmap was made; altering or copying a QPixmap would give
    // it another key.
    QCOMPARE(second.enabledIcon.cacheKey(), after.cacheKey());
}

// The pressed look lowers the HSV value by 0.2, which is 51 steps of 255, with a floor at 0. Exact
// white is the exception: it keeps its colour and becomes transparent.
void TestControls::pressedLookPixelRules_data()
{
    QTest::addColumn<QColor>("in");
    QTest::addColumn<QColor>("out");
    QTest::addColumn<int>("alpha");
    // The full value of 1.0 drops to 0.8, and 0.8 * 255 = 204.
    QTest::newRow("pure red") << QColor(255, 0, 0) << QColor(204, 0, 0) << 255;
    QTest::newRow("white stays, transparent") << QColor(255, 255, 255) << QColor(255, 255, 255) << 0;
    // One step off white is enough to be treated as a colour. The expected result is computed
    // through HSV with the same hue and saturation, so that it rounds as a conversion through
    // QColor does.
    QTest::newRow("almost white darkened") << QColor(254, 255, 255) << QColor::fromHsvF(QColor(254, 255, 255).hsvHueF(),
                                                                                        QColor(254, 255, 255).hsvSaturationF(), 0.8)
                                           << 255;
    // 128 - 51 = 77 in each channel, as a grey has no saturation.
    QTest::newRow("mid grey") << QColor(128, 128, 128) << QColor(77, 77, 77) << 255;
    // 20 - 51 would be negative, so the value stops at 0 and the pixel turns black while staying
    // opaque.
    QTest::newRow("near black clamps") << QColor(20, 20, 20) << QColor(0, 0, 0) << 255;
}

void TestControls::pressedLookPixelRules()
{
    QFETCH(QColor, in);
    QFETCH(QColor, out);
    QFETCH(int, alpha);
    AutoButton b;
    b.resize(4, 4);
    // This format has no alpha channel, so transparency in the result must have been added by
    // makePressedIcon.
    QImage src(4, 4, QImage::Format_RGB32);
    src.fill(in);
    const QImage pressed = b.makePressedIcon(src);
    const QColor got = QColor::fromRgba(pressed.pixel(1, 1));
    QCOMPARE(got.alpha(), alpha);
    // rgb() ignores alpha, so the white row demands white even at alpha 0. An image with
    // premultiplied alpha would lose that colour and read back as black.
    QCOMPARE(got.rgb(), out.rgb());
    // The source picture is not changed.
    QCOMPARE(QColor(src.pixel(1, 1)), in);
}

void TestControls::disabledLookIsSeeThrough()
{
    AutoButton b;
    // Two pixels are enough: the left one is an ordinary colour, the right one the exact white
    // that gets special treatment.
    b.resize(2, 1);
    QImage src(2, 1, QImage::Format_RGB32);
    src.setPixel(0, 0, qRgb(10, 120, 200));
    src.setPixel(1, 0, qRgb(255, 255, 255));
    const QImage dis = b.makeDisabledIcon(src);
    // Colours unchanged, at 130/255 opacity; white fully transparent.
    QCOMPARE(qAlpha(dis.pixel(0, 0)), 130);
    // Compares the colour without its alpha: the fading must lie in the alpha channel alone and
    // not be mixed into the colour.
    QCOMPARE(QColor::fromRgba(dis.pixel(0, 0)).rgb(), qRgb(10, 120, 200));
    QCOMPARE(qAlpha(dis.pixel(1, 0)), 0);
}

void TestControls::looksAreCutToTheButton()
{
    AutoButton b;
    b.resize(10, 10);
    // Larger than the button on both sides; the result must shrink to the 10 x 10 of the button.
    QImage big(20, 20, QImage::Format_RGB32);
    big.fill(QColor(0, 0, 255));
    QCOMPARE(b.makePressedIcon(big).size(), QSize(10, 10));
    QCOMPARE(b.makeDisabledIcon(big).size(), QSize(10, 10));
    QImage small(5, 5, QImage::Format_RGB32);
    small.fill(QColor(0, 0, 255));
    const QImage pressed = b.makePressedIcon(small);
    // (2, 2) lies within the 5 x 5 picture and (7, 7) beyond it. Had the picture been stretched to
    // the button, (7, 7) would be opaque blue.
    QCOMPARE(qAlpha(pressed.pixel(2, 2)), 255);
    QCOMPARE(qAlpha(pressed.pixel(7, 7)), 0); // not covered: transparent
    QCOMPARE(qAlpha(b.makeDisabledIcon(small).pixel(7, 7)), 0);
}

// Releases on a button of 26 x 26. Both 0 and 26 count as outside, so the inside is 0 < x < 26 and
// likewise for y, one column and one row less than the widget's own rectangle, which starts at 0.
void TestControls::pushClickRaisesActionOnlyInside_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("actions");
    QTest::newRow("inside") << 10 << 10 << 1;
    QTest::newRow("left column") << 0 << 10 << 0;
    QTest::newRow("top row") << 10 << 0 << 0;
    QTest::newRow("x = Width") << 26 << 10 << 0;
    QTest::newRow("y = Height") << 10 << 26 << 0;
}

// Gives a 26 x 26 picture button that has already been through Event_Open, so its looks exist and
// the mouse methods can be called without showing a window. The caller owns it.
static std::unique_ptr<AutoButton> openedButton(bool enabled = true)
{
    auto b = std::make_unique<AutoButton>();
    b->resize(26, 26);
    // Set before Event_Open, which picks the first look from the enabled state; a later change
    // would not show until paintIcon.
    b->setEnabled(enabled);
    b->setBackdrop(Bilder::DataIn());
    b->Event_Open();
    return b;
}

void TestControls::pushClickRaisesActionOnlyInside()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, actions);
    auto b = openedButton();
    QLabel caption;
    // A label linked through myText turns bold while the button is pressed.
    b->myText = &caption;
    QSignalSpy action(b.get(), &AutoButton::Action);
    QSignalSpy down(b.get(), &AutoButton::MouseDown);
    QSignalSpy up(b.get(), &AutoButton::MouseUp);
    // The spies count but cannot tell which signal came first, so both signals also write into
    // this common list.
    QStringList order;
    connect(b.get(), &AutoButton::Action, [&] { order << "Action"; });
    connect(b.get(), &AutoButton::MouseUp, [&] { order << "MouseUp"; });
    QVERIFY(b->Event_MouseDown(5, 5));
    QVERIFY(b->showsPressed());
    QVERIFY(caption.font().bold());
    b->Event_MouseUp(x, y);
    QCOMPARE(action.count(), actions);
    QCOMPARE(down.count(), 1);
    // A release outside still raises MouseUp here because no drag came before it. Once
    // Event_MouseDrag has left the button, the release raises nothing, as dragOutAndBack shows.
    QCOMPARE(up.count(), 1);
    // For a release inside, Action has to come before MouseUp; outside, MouseUp is the sole entry.
    QCOMPARE(order.first(), actions ? QStringLiteral("Action") : QStringLiteral("MouseUp"));
    QVERIFY(b->showsEnabled());
}

void TestControls::dragOutAndBack()
{
    auto b = openedButton();
    QSignalSpy action(b.get(), &AutoButton::Action);
    QSignalSpy up(b.get(), &AutoButton::MouseUp);
    // Out and released outside: nothing raised.
    b->Event_MouseDown(5, 5);
    // 30 lies beyond the width of 26, so the drag takes back the pressed look before the button is
    // released.
    b->Event_MouseDrag(30, 5);
    QVERIFY(b->showsEnabled());
    b->Event_MouseUp(30, 5);
    QCOMPARE(action.count(), 0);
    QCOMPARE(up.count(), 0);
    // On the border line nothing changes.
    b->Event_MouseDown(5, 5);
    // 26 equals the width. A release there counts as outside, but a drag to it keeps the look the
    // button had; the look changes at 30 and -3 on one side and at 8 on the other.
    b->Event_MouseDrag(26, 5);
    QVERIFY(b->showsPressed());
    // Out, back in, released inside: one Action and one MouseUp.
    b->Event_MouseDrag(-3, 5);
    QVERIFY(b->showsEnabled());
    b->Event_MouseDrag(8, 8);
    QVERIFY(b->showsPressed());
    b->Event_MouseUp(8, 8);
    // The spies have run since the start of the test, so the count of one also confirms that the
    // first two presses added nothing.
    QCOMPARE(action.count(), 1);
    QCOMPARE(up.count(), 1);
}

void TestControls::disabledLooks()
{
    // Opened disabled: disabled look, presses declined.
    auto b = openedButton(false);
    QVERIFY(b->showsDisabled());
    QSignalSpy down(b.get(), &AutoButton::MouseDown);
    QVERIFY(!b->Event_MouseDown(5, 5));
    QCOMPARE(down.count(), 0);
    // Enabled later: still the disabled look until paintIcon.
    b->setEnabled(true);
    // Whether a press is accepted depends on the look shown, not on isEnabled() alone: the button
    // is enabled here but still declines.
    QVERIFY(!b->Event_MouseDown(5, 5));
    b->paintIcon();
    QVERIFY(b->showsEnabled());
    QVERIFY(b->Event_MouseDown(5, 5));

    // An Action handler that disables its own button: disabled look at once.
    auto c = openedButton();
    // Action is raised in the middle of Event_MouseUp, so the method has to look at the enabled
    // state again once the handlers have returned, or it would paint the normal look.
    connect(c.get(), &AutoButton::Action, c.get(), [&] { c->setEnabled(false); });
    c->Event_MouseDown(5, 5);
    c->Event_MouseUp(5, 5);
    QVERIFY(c->showsDisabled());
    // Disabled at another time: the normal look stays until paintIcon.
    auto d = openedButton();
    d->setEnabled(false);
    // The counterpart of the case above: without a running click, setEnabled alone leaves the look
    // as it is.
    QVERIFY(d->showsEnabled());
}

void TestControls::actionHandlerMayCloseTheWindow()
{
    auto *window = new QWidget;
    auto *b = new AutoButton(window);
    b->resize(29, 22);
    b->setBackdrop(Bilder::Exit1());
    b->Event_Open();
    // A QPointer turns null when its object is destroyed, so the test can ask about the window
    // without touching freed memory.
    QPointer<QWidget> alive(window);
    // A plain delete rather than deleteLater: the window and its child button are gone before the
    // Action signal returns, while Event_MouseUp of that same button is still running.
    connect(b, &AutoButton::Action, window, [&] { delete window; });
    b->Event_MouseDown(5, 5);
    b->Event_MouseUp(5, 5); // must not touch the deleted button
    QVERIFY(!alive);
}

void TestControls::toggleMode()
{
    auto b = openedButton();
    b->Toggle = true;
    QSignalSpy action(b.get(), &AutoButton::Action);
    QSignalSpy down(b.get(), &AutoButton::MouseDown);
    QSignalSpy up(b.get(), &AutoButton::MouseUp);
    QVERIFY(b->Event_MouseDown(5, 5));
    // The state flips on the press already; the release merely confirms it and raises Action.
    QVERIFY(b->toggleOn);
    b->Event_MouseUp(5, 5);
    QVERIFY(b->showsPressed()); // stays on
    QCOMPARE(action.count(), 1);
    // The next press turns it off at once: MouseDown and MouseUp, no Action.
    QVERIFY(!b->Event_MouseDown(5, 5));
    QVERIFY(!b->toggleOn);
    QVERIFY(b->showsEnabled());
    QCOMPARE(action.count(), 1);
    // Two of each: the first press and its release give one pair, and the second press gives the
    // other pair by itself, with no call to Event_MouseUp.
    QCOMPARE(down.count(), 2);
    QCOMPARE(up.count(), 2);
}

// Six situations for each of the two button kinds, so twelve rows. A click counts only if the
// button is enabled and visible and the release falls on the caption.
void TestControls::captionActsLikeItsButton_data()
{
    QTest::addColumn<bool>("bild");     // an AutoButton, else a QToolButton
    QTest::addColumn<QString>("knopf"); // the button: "enabled", "disabled", "hidden"
    QTest::addColumn<bool>("draussen"); // released outside the caption
    QTest::addColumn<bool>("spaet");    // the button's state set after the window is shown
    QTest::addColumn<int>("klicks");
    for (const bool bild : {true, false}) {
        const char *art = bild ? "picture button" : "tool button";
        QTest::addRow("%s: click", art) << bild << "enabled" << false << false << 1;
        QTest::addRow("%s: dragged off the caption", art) << bild << "enabled" << true << false << 0;
        QTest::addRow("%s: disabled", art) << bild << "disabled" << false << false << 0;
        QTest::addRow("%s: hidden", art) << bild << "hidden" << false << false << 0;
        QTest::addRow("%s: disabled after the window is shown", art) << bild << "disabled" << false << true << 0;
        QTest::addRow("%s: hidden after the window is shown", art) << bild << "hidden" << false << true << 0;
    }
}

void TestControls::captionActsLikeItsButton()
{
    QFETCH(bool, bild);
    QFETCH(QString, knopf);
    QFETCH(bool, draussen);
    QFETCH(bool, spaet);
    QFETCH(int, klicks);
    QWidget window;
    window.resize(200, 100);
    QWidget *button = nullptr;
    // Both kinds of button count into this one variable, from Action or from clicked, so the
    // checks at the end need not know the kind.
    int geklickt = 0;
    AutoButton *ab = nullptr;
    if (bild) {
        ab = new AutoButton(&window);
        ab->setBackdrop(Bilder::DataIn());
        connect(ab, &AutoButton::Action, [&] { ++geklickt; });
        button = ab;
    } else {
        auto *tb = new QToolButton(&window);
        connect(tb, &QToolButton::clicked, [&] { ++geklickt; });
        button = tb;
    }
    button->setObjectName("speichern");
    button->setGeometry(10, 10, 26, 26);
    auto *caption = new Beschriftung(&window);
    caption->setText("Blockung\nsichern");
    // Just the object name is given here; the widget is looked up when the window is shown, so the
    // button must carry its name by then.
    caption->setKnopf("speichern");
    caption->setGeometry(5, 40, 60, 30);
    // Applied either before or after showing: a caption that read the button's state once, on
    // being shown, would pass the early rows and fail the late ones.
    const auto zustand = [&] {
        button->setEnabled(knopf != "disabled");
        button->setVisible(knopf != "hidden");
    };
    if (!spaet)
        zustand();
    window.show();
    if (spaet)
        zustand();
    // The link holds for a disabled or hidden button too; such a button is found but takes no
    // click.
    QCOMPARE(caption->knopfWidget(), button);

    const QPoint mitte = caption->rect().center();
    QTest::mousePress(caption, Qt::LeftButton, {}, mitte);
    // True exactly for the rows with an enabled button: the sole enabled row expecting no click is
    // the one released outside.
    if (klicks || draussen) {
        // Held on the caption, the button shows itself pressed; the picture
        // button's caption turns bold as on a press of the button itself.
        if (ab) {
            QVERIFY(ab->showsPressed());
            QVERIFY(caption->font().bold());
        } else {
            QVERIFY(static_cast<QToolButton *>(button)->isDown());
        }
    }
    // (150, 90) is a point of the window, clear of both widgets, and is converted to the caption's
    // coordinates. The caption's position is read here rather than assumed, as its widget may
    // cover more than its text.
    const QPoint los = draussen ? QPoint(150, 90) - caption->pos() : mitte;
    // A move with the mouse button held names no button of its own but lists the left one as down.
    // The event is built by hand to say just that, so that the caption sees a drag and not a
    // hover.
    QMouseEvent zug(QEvent::MouseMove, QPointF(los), caption->mapToGlobal(QPointF(los)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(caption, &zug);
    QTest::mouseRelease(caption, Qt::LeftButton, {}, los);
    QCOMPARE(geklickt, klicks);
    // After the release nothing may stay pressed or bold, also when the mouse was dragged away and
    // no click came of it.
    if (ab && knopf == "enabled") {
        QVERIFY(ab->showsEnabled());
        QVERIFY(!caption->font().bold());
    }
    if (!ab)
        QVERIFY(!static_cast<QToolButton *>(button)->isDown());
}

void TestControls::captionOfAMissingButtonIsReported()
{
    QStringList gemeldet;
    // The handler is global and this one refers to a local list, so the previous handler is put
    // back as soon as the window has been shown.
    const auto vorher = ControlArrays::setMissingHandler([&](const QString &text) { gemeldet << text; });
    QWidget window;
    auto *caption = new Beschriftung(&window);
    caption->setText("sichern");
    caption->setKnopf("umbenannt");
    window.show();
    ControlArrays::setMissingHandler(vorher);
    // The report comes from showing the window, not from setKnopf, and starts with the window's
    // class name.
    QCOMPARE(gemeldet, QStringList({"QWidget: control umbenannt (button) is missing"}));
    // A click on it does nothing.
    QTest::mouseClick(caption, Qt::LeftButton);
}

// The symbol lies at (113, 25) to (138, 50) in the window and its caption starts at y = 55, so
// (126, 53) hits neither; (102, 22) is on the bare ground. For the pair side by side the gap runs
// from x = 36 to 39, which holds 38. For the far pair it runs from 36 to 76, too wide to belong to
// the field, so 60 takes nothing.
void TestControls::theWholeFieldTakesTheClick_data()
{
    // Where the mouse is clicked, in the window; what takes the click: the
    // symbol button ("knopf"), the other control on its field ("andere"),
    // or nothing.
    QTest::addColumn<QPoint>("wo");
    QTest::addColumn<QString>("nimmt");
    QTest::addColumn<bool>("verschoben"); // the window moved the controls after showing them
    for (const bool verschoben : {false, true}) {
        const char *wann = verschoben ? "moved" : "as laid out";
        // The save symbol on its yellow ground (100, 20, 51 x 60), the
        // caption under it (99, 55, 52 x 24).
        QTest::addRow("%s: the symbol", wann) << QPoint(126, 38) << "knopf" << verschoben;
        QTest::addRow("%s: between symbol and caption", wann) << QPoint(126, 53) << "knopf" << verschoben;
        QTest::addRow("%s: the corner of its ground", wann) << QPoint(102, 22) << "knopf" << verschoben;
        QTest::addRow("%s: the caption", wann) << QPoint(125, 66) << "knopf" << verschoben;
        QTest::addRow("%s: a control on the field", wann) << QPoint(145, 25) << "andere" << verschoben;
        QTest::addRow("%s: outside the field", wann) << QPoint(95, 40) << "" << verschoben;
        // A symbol with its caption beside it: (10, 120, 26 x 26), the
        // caption (40, 123, 60 x 20); one 40 away takes only its own.
        QTest::addRow("%s: between symbol and caption beside it", wann) << QPoint(38, 130) << "knopf" << verschoben;
        QTest::addRow("%s: between a symbol and its far caption", wann) << QPoint(60, 180) << "" << verschoben;
    }
}

void TestControls::theWholeFieldTakesTheClick()
{
    QFETCH(QPoint, wo);
    QFETCH(QString, nimmt);
    QFETCH(bool, verschoben);
    QWidget window;
    window.resize(300, 250);
    int knopf = 0, andere = 0;
    // The symbols share one counter, so a row with "knopf" tells that a symbol was clicked, not
    // which one.
    const auto symbol = [&](QWidget *eltern, const char *name, const QRect &r) {
        auto *b = new AutoButton(eltern);
        b->setObjectName(QLatin1String(name));
        b->setBackdrop(Bilder::DataIn());
        b->setGeometry(r);
        connect(b, &AutoButton::Action, [&] { ++knopf; });
        return b;
    };
    const auto beschriftung = [&](const char *name, const QString &text, const QRect &r) {
        auto *c = new Beschriftung(&window);
        c->setKnopf(QLatin1String(name));
        c->setText(text);
        c->setAlignment(Qt::AlignCenter);
        c->setGeometry(r);
        return c;
    };
    auto *grund = new QFrame(&window);
    grund->setGeometry(100, 20, 51, 60);
    // The button lies inside the frame while its caption is a child of the window, so the lookup
    // by name has to reach into nested widgets, and the field joins two different parents.
    symbol(grund, "sichern", QRect(13, 5, 26, 26));
    // Made before the caption, so it starts out below it in the stacking order. A caption that
    // spreads over the whole field must still leave this control its clicks.
    auto *fremd = new QToolButton(&window);
    fremd->setGeometry(140, 21, 10, 10);
    connect(fremd, &QToolButton::clicked, [&] { ++andere; });
    Beschriftung *unten = beschriftung("sichern", "Blockung\nsichern", QRect(99, 55, 52, 24));
    symbol(&window, "weiter", QRect(10, 120, 26, 26));
    beschriftung("weiter", "weiter", QRect(40, 123, 60, 20));
    symbol(&window, "fern", QRect(10, 170, 26, 26));
    beschriftung("fern", "fern", QRect(77, 173, 60, 20));
    // Kept from before showing, because the caption's widget may grow to cover the field. The text
    // has to stay in this place, which is later read from contentsRect().
    const QRect text = unten->geometry();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (verschoben) {
        // As a window anchors controls to its right edge.
        for (QWidget *c : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            c->move(c->x() + 20, c->y());
        // The clicked point moves with the controls, so each row still means the same spot.
        wo += QPoint(20, 0);
    }
    // Lets posted events run, so that a caption adjusting itself after the move is done before it
    // is measured and clicked.
    QCoreApplication::processEvents();
    // The caption's text stands where it stood.
    QCOMPARE(QRect(unten->mapToParent(unten->contentsRect().topLeft()), unten->contentsRect().size()),
             text.translated(verschoben ? 20 : 0, 0));

    // childAt gives the topmost visible widget at the point, the one a real click would go to, or
    // null on the bare window.
    QWidget *ziel = window.childAt(wo);
    if (ziel)
        QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->mapFrom(&window, wo));
    // Both counters are checked in each row, so a click that reaches two controls, or the wrong
    // one, fails.
    QCOMPARE(knopf, nimmt == QLatin1String("knopf") ? 1 : 0);
    QCOMPARE(andere, nimmt == QLatin1String("andere") ? 1 : 0);
}

namespace {
// A control of a .ui as the caption test reads it.
struct UiControl {
    // The texts stay empty when the .ui does not set the property; symbolKnopf relies on that for
    // knopfStil.
    QString klasse, name, text, knopf, knopfStil;
    QRect rect;
    // -1 marks the outermost widget. A parent is listed before its children, so this index is
    // smaller than the child's own.
    int eltern = -1; // index of the widget it lies in
};

// Every widget of a .ui with its place, in its parent's coordinates.
QList<UiControl> uiControls(QFile &f, QString *fehler)
{
    QList<UiControl> out;
    // Used as a stack of indexes into the list: a widget element pushes on its start and pops on
    // its end, so the last entry is the widget whose properties are being read.
    QList<int> offen; // the widgets whose element is open
    QXmlStreamReader xml(&f);
    // Name of the property whose value is expected next. It carries the name from the property
    // element to the value element that follows as a separate token.
    QString eigenschaft;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("widget")) {
            offen.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("widget")) {
            UiControl c;
            c.klasse = xml.attributes().value("class").toString();
            c.name = xml.attributes().value("name").toString();
            c.eltern = offen.isEmpty() ? -1 : offen.last();
            out << c;
            offen << int(out.size() - 1);
        } else if (xml.name() == QLatin1String("property") && !offen.isEmpty()) {
            eigenschaft = xml.attributes().value("name").toString();
        } else if (!offen.isEmpty() && !eigenschaft.isEmpty()) {
            // The reference stays valid because nothing is appended to the list in this branch.
            UiControl &c = out[offen.last()];
            if (eigenschaft == QLatin1String("geometry") && xml.name() == QLatin1String("rect")) {
                QMap<QString, int> r;
                // Reads the child elements up to the end of the rect. readElementText takes each
                // child's end tag along, so the loop moves from sibling to sibling.
                while (xml.readNextStartElement())
                    r[xml.name().toString()] = xml.readElementText().toInt();
                // A coordinate absent from the file reads as 0.
                c.rect = QRect(r["x"], r["y"], r["width"], r["height"]);
            } else if (xml.name() == QLatin1String("string") || xml.name() == QLatin1String("enum")) {
                const QString wert = xml.readElementText();
                if (eigenschaft == QLatin1String("text"))
                    c.text = wert;
                else if (eigenschaft == QLatin1String("knopf"))
                    c.knopf = wert;
                else if (eigenschaft == QLatin1String("toolButtonStyle"))
                    c.knopfStil = wert;
            }
            // Cleared after the first value element, wanted or not, so that elements nested in a
            // font or size value are not taken for values of the property.
            eigenschaft.clear();
        }
    }
    // Written only on an error, so a text left empty tells the caller that the whole file was
    // read. A parse error also ends the loop, and the list then holds what came before it.
    if (xml.hasError())
        *fehler = xml.errorString();
    return out;
}

// A button that shows a symbol: the picture button, a tool button that is
// no text button.
bool symbolKnopf(const UiControl &c)
{
    // A tool button without a toolButtonStyle has Qt's default, the icon alone; one that names a
    // style is treated as a text button.
    return c.klasse == QLatin1String("AutoButton") || (c.klasse == QLatin1String("QToolButton") && c.knopfStil.isEmpty());
}

// Beside: the two touch or nearly so, side by side with their middles on
// one line, or one above the other with their middles one above the other.
bool daneben(const QRect &a, const QRect &b)
{
    // Free pixels between the two; right() is the last column inside, hence the - 1. For a at x 10
    // to 35 and b from 40 this gives 40 - 35 - 1 = 4. Touching gives 0 and overlapping a negative
    // number. The larger of the two directions counts, so the order of a and b does not matter.
    const int waagrecht = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
    const int senkrecht = std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
    const int dx = std::abs(a.center().x() - b.center().x());
    const int dy = std::abs(a.center().y() - b.center().y());
    // A gap of up to 30 counts along one axis while the other axis must overlap, so rectangles
    // that meet at a corner do not. In the whole-field test the gap of 4 passes, while the far
    // caption, 77 - 35 - 1 = 41 away, does not. The middles may be off by up to 8.
    return (waagrecht <= 30 && senkrecht < 0 && dy <= 8) || (senkrecht <= 30 && waagrecht < 0 && dx <= 8);
}
} // namespace

void TestControls::everyCaptionNamesAButtonOfItsWindow()
{
    // A caption shows its button's name only when it is first shown; some
    // are shown late (the year-group window's "Ohne Datenübernahme:"), so
    // every .ui is read here. And every text beside a symbol button is such
    // a caption, unless it names no single button.
    static const QMap<QString, QString> keineBeschriftung {
        {"BlockungI_II.ui s_1", "heading of the row of set buttons"},
        {"BlockungI_II.ui s_20", "heading of the course buttons"},
        {"BlockungI_II.ui s_24", "heading of the automatic setting"},
        {"BlockungI_II.ui s_2", "heading of the proposals' second row"},
        {"WahlOSt.ui StaticText24", "heading of three buttons"},
        {"PrintPreview.ui bildz", "the page number between the page buttons"},
        {"KurseA.ui StaticText71", "a note"},
        {"KurseA.ui StaticText711", "a note"},
        {"Kurslisten.ui s_1", "heading of the course buttons"},
        {"LehrerFaecher.ui s_42", "heading of a group"},
        {"AboutWindow.ui StaticText1", "the program's description"},
        {"AboutWindow.ui StaticText2", "the program's name"},
        {"JahrgLadenOSt.ui s_7", "shared by two buttons"},
        {"JahrgLadenSEKI.ui StaticText16", "shared by two buttons"},
        {"JahrgLadenSEKI.ui SEK_IText_5", "caption of a text field"},
    };
    // The classes a caption may name. Wider than symbolKnopf: a text button may have a caption,
    // but a plain label beside one is not questioned.
    const QStringList knoepfe {"AutoButton", "QToolButton", "QPushButton"};
    int beschriftungen = 0;
    QStringList ausnahmen;
    // The macro must be a string literal set by the build, as it is joined here with the path that
    // follows. The test therefore needs the source tree when it runs.
    QDirIterator it(QStringLiteral(ORDALIS_SOURCE_DIR "/src"), {"*.ui"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString fehler;
        const QList<UiControl> controls = uiControls(f, &fehler);
        QVERIFY2(fehler.isEmpty(), qPrintable(f.fileName() + ": " + fehler));
        // Filled in a pass of its own, because a caption may stand in the file before the button
        // it names.
        QMap<QString, QString> klasse; // widget name -> class
        for (const UiControl &c : controls)
            klasse[c.name] = c.klasse;
        for (const UiControl &c : controls) {
            if (c.klasse == QLatin1String("Beschriftung")) {
                ++beschriftungen;
                // An unknown name gives an empty class, which is not in the list, so a misspelt
                // button and a widget that is no button fail in the same way.
                QVERIFY2(knoepfe.contains(klasse.value(c.knopf)), qPrintable(f.fileName() + ": " + c.name + " -> " + c.knopf));
                continue;
            }
            // Labels without text are left out, as they cannot be read as the caption of anything.
            if (c.klasse != QLatin1String("QLabel") || c.text.isEmpty())
                continue;
            for (const UiControl &k : controls) {
                // Rectangles are relative to the parent, so they can be compared only between
                // widgets of the same parent.
                if (k.eltern != c.eltern || !symbolKnopf(k) || !daneben(c.rect, k.rect))
                    continue;
                // Must match the keys of the exception map: file name without its folder, a space,
                // then the object name.
                const QString wo = QFileInfo(f.fileName()).fileName() + QLatin1Char(' ') + c.name;
                QVERIFY2(keineBeschriftung.contains(wo),
                         qPrintable(QStringLiteral("%1 („%2“) stands beside %3 but is a plain label").arg(wo, c.text, k.name)));
                ausnahmen << wo;
                // One symbol button beside it is enough to settle the label; looking further would
                // add the same exception again.
                break;
            }
        }
    }
    // Guards against a search that finds no files or no captions, in which case the loops above
    // would pass without checking anything.
    QVERIFY(beschriftungen >= 50);
    // Every exception is still there, so the list stays the list of today.
    ausnahmen.removeDuplicates();
    // Comparing the sizes suffices: each entry was checked to be in the map and duplicates are
    // gone, so equal sizes mean that each key was met. Turning one of these labels into a caption
    // means removing its line from the map.
    QCOMPARE(ausnahmen.size(), keineBeschriftung.size());
}

void TestControls::letterGrid()
{
    SelectCellLB box;
    box.setColumnCount(13);
    box.setRowCount(2);
    box.resize(210, 30);
    // Both spies must be in place before show(), since Open is raised on showing.
    QSignalSpy open(&box, &SelectCellLB::Open);
    QSignalSpy click(&box, &SelectCellLB::CellClick);
    box.show();
    QCOMPARE(open.count(), 1);
    // -1 in both fields means that no cell has been chosen yet.
    QCOMPARE(box.SelectedRow, -1);
    QCOMPARE(box.SelectedColumn, -1);
    QCOMPARE(SelectCellLB::rowTint(0), QColor(229, 252, 255));
    QCOMPARE(SelectCellLB::rowTint(1), QColor(255, 255, 255));
    // The thirteen columns of a letter bar fit its width.
    QVERIFY(box.visualRect(box.model()->index(0, 12)).right() <= box.viewport()->width());

    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.visualRect(box.model()->index(1, 0)).center());
    QCOMPARE(click.count(), 1);
    // The signal carries the row first, then the column.
    QCOMPARE(click.last().at(0).toInt(), 1);
    QCOMPARE(click.last().at(1).toInt(), 0);
    QCOMPARE(box.SelectedRow, 1);
    QCOMPARE(box.SelectedColumn, 0);
    // The chosen cell is kept in SelectedRow and SelectedColumn; the selection of the Qt view
    // stays empty, so code must not ask the selection model for it.
    QVERIFY(box.selectionModel()->selectedIndexes().isEmpty());
    // A second click on the same (empty) cell keeps it and reports again.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.visualRect(box.model()->index(1, 0)).center());
    QCOMPARE(click.count(), 2);

    // Painting: highlighted cell in the highlight colour but for its right
    // 3-pixel strip; other cells in their row tint.
    QImage img(20, 14, QImage::Format_RGB32);
    QPainter g(&img);
    // Called directly on an image, so no paint event is needed. Row 1, column 0 is still the
    // chosen cell from the clicks above.
    box.Event_CellBackgroundPaint(&g, QRect(0, 0, 20, 14), 1, 0);
    QCOMPARE(QColor(img.pixel(5, 5)), box.highlightColour());
    // The cell is 20 wide, so the strip covers x = 17 to 19; 18 lies in it and 5 does not.
    QCOMPARE(QColor(img.pixel(18, 5)), box.palette().color(QPalette::Base));
    box.Event_CellBackgroundPaint(&g, QRect(0, 0, 20, 14), 0, 3);
    QCOMPARE(QColor(img.pixel(5, 5)), QColor(229, 252, 255));
}

void TestControls::switchButton()
{
    class_iOS_Button s;
    s.resize(109, 22);
    s.Initialize(11, QStringLiteral("erhöht.Niveau"), true, QColor(0, 90, 0), Qt::black);
    QCOMPARE(s.xcaption, QStringLiteral("erhöht.Niveau"));
    QCOMPARE(s.colorstart, QColor(0, 90, 0));
    QCOMPARE(s.captionX(), 22);
    s.xradio = false;
    s.xtext = 12;
    // With xradio off and a nonzero xtext the caption moves with it: 12 gives 24. At 0 it does not
    // go to the left edge but back to 22.
    QCOMPARE(s.captionX(), 24);
    s.xtext = 0;
    QCOMPARE(s.captionX(), 22);
    s.show();
    // Counting paints needs an exposed window; before that a repaint request may lead to no
    // painting at all.
    QVERIFY(QTest::qWaitForWindowExposed(&s));

    QSignalSpy changed(&s, &class_iOS_Button::ValueChanged);
    const int paints = s.paintCount();
    s.setValue(false); // same state: nothing
    QCOMPARE(s.paintCount(), paints);
    s.setValue(true); // painted at once, no event
    // No event loop runs between the call and this check, so setValue has to repaint immediately
    // and not just schedule an update.
    QVERIFY(s.paintCount() > paints);
    QCOMPARE(changed.count(), 0);
    // A click toggles wherever the release is.
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(5, 5));
    // Far outside the 109 x 22 switch. Unlike the picture button, it does not care where the mouse
    // is let go.
    QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(500, 500));
    QVERIFY(!s.Value());
    QCOMPARE(changed.count(), 1);
    // The click has already turned the value to false, so this changes nothing and raises no
    // second event.
    s.Change(false);
    QCOMPARE(changed.count(), 1);
}

void TestControls::colourPresets()
{
    QToolButton b;
    b.resize(40, 20);
    struct Case {
        // The presets are plain functions taking the button, so a table of function pointers
        // covers them in one loop.
        void (*fn)(QAbstractButton *);
        QColor colour;
    };
    const Case cases[] = {{Farben::blau, QColor(152, 213, 255)},
                          {Farben::gruen, QColor(204, 240, 204)},
                          {Farben::rosa1, QColor(255, 222, 220)},
                          {Farben::rot, QColor(255, 102, 102)},
                          {Farben::weiss, QColor(255, 255, 255)}};
    for (const Case &c : cases) {
        c.fn(&b);
        // The colour is applied as an icon of the button's size, so it is read back from the icon
        // and not from the palette.
        const QImage img = b.icon().pixmap(QSize(40, 20)).toImage();
        QCOMPARE(img.size(), QSize(40, 20));
        QCOMPARE(QColor(img.pixel(0, 0)), c.colour);
        // With the first and the last pixel checked, an icon that fills just part of the button
        // would be noticed.
        QCOMPARE(QColor(img.pixel(39, 19)), c.colour);
    }
    // Resized: the old picture stays until coloured again.
    b.resize(60, 30);
    QCOMPARE(b.iconSize(), QSize(40, 20));
    Farben::rot(&b);
    QCOMPARE(b.iconSize(), QSize(60, 30));
}

void TestControls::bevelButtonShowsItsColourUnderTheCaption()
{
    BevelButton b;
    b.setCheckable(true);
    b.setText(QStringLiteral("E1"));
    b.resize(30, 22);
    QCOMPARE(b.focusPolicy(), Qt::NoFocus);
    // Without a preset the face is white.
    QCOMPARE(b.faceColour(), QColor(Qt::white));
    Farben::rot(&b);
    QCOMPARE(b.faceColour(), Farben::rotFarbe());
    // The whole face inside the bevel shows the colour; the caption stands
    // on it, within its own box, whatever font the system draws it in.
    b.setText(QString());
    // The face without a caption serves as the reference: whatever differs from it later was drawn
    // by the caption.
    const QImage leer = b.grab().toImage();
    // Three pixels on each side are left to the bevel, so for 30 x 22 this covers x from 3 to 26
    // and y from 3 to 18.
    for (int y = 3; y < b.height() - 3; ++y)
        for (int x = 3; x < b.width() - 3; ++x)
            QCOMPARE(leer.pixelColor(x, y), Farben::rotFarbe());
    b.setText(QStringLiteral("E1"));
    const QImage face = b.grab().toImage();
    // The box of the text as it is fitted: shortened to the width less 6 for the bevel and
    // centred. Two more pixels each way allow for smoothed edges and glyphs that reach beyond
    // their box.
    const QRect kasten = b.fontMetrics()
                             .boundingRect(b.rect().adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextSingleLine,
                                           b.fontMetrics().elidedText(b.text(), Qt::ElideRight, b.width() - 6))
                             .adjusted(-2, -2, 2, 2);
    int schrift = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (face.pixel(x, y) != leer.pixel(x, y)) {
                QVERIFY2(kasten.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++schrift;
            }
    // Without this a caption that is not drawn at all would pass, as there would be no pixel to
    // find outside the box.
    QVERIFY(schrift > 0);
    // A completed click flips it and looks pressed.
    QTest::mouseClick(&b, Qt::LeftButton);
    QVERIFY(b.isChecked());
    // The text is the same in both pictures, so the difference must come from the checked look.
    QVERIFY(b.grab().toImage() != face);
}

// Makes a main() with a QApplication, which widgets and pixmaps need before they are created. The
// .moc file has to be included because the Q_OBJECT class is declared in a .cpp and not in a
// header.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
