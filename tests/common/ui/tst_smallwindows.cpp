/*
 * Drives the print preview, the message window, the progress window and the file dialog as real
 * widgets, mostly checking exact sizes, texts and page numbers. The windows are reached through
 * static accessors and the page list, current page and factor in Drucken are shared, so init() and
 * cleanup() run around each test and each data row to start from nothing open. Preview tests first
 * draw pages with drawPages(), then let PrintPreview::instance() show them. Message and file
 * dialog tests call a QtDialogService of their own, because the environment's scripted service
 * only records.
 */
#include "support/TestEnv.h"

#include "common/ui/AutoButton.h"
#include "common/print/Drucken.h"
#include "common/ui/Info.h"
#include "common/ui/PrintPreview.h"
#include "common/ui/ShowMSG.h"
#include "common/db/globalsModule.h"
#include "common/ui/QtDialogService.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QTreeView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace globalsModule;

class TestSmallWindows : public QObject {
    Q_OBJECT
private slots:
    // Puts the shared state the tests lean on back to known values: an empty environment, the
    // print module reset, and a font size of 10.
    void init();
    // Qt Test calls this after a failed test as well, so a window left open by an early return
    // does not reach the next test.
    void cleanup();
    void previewWindowSize_data();
    void previewWindowSize();
    void previewOpensOnPageOne();
    void paging();
    void zoomSteps();
    void zoomAlwaysScalesTheDrawnPage();
    void closingResetsFactor_data();
    void closingResetsFactor();
    void messageWindowFollowsTheText();
    void messageHeights_data();
    void messageHeights();
    void longMessageFitsTheScreenAndScrolls();
    void progressWindowStartsFromItsLayout();
    void fileDialogShowsItsColumnsInFull();

private:
    // Held by pointer so that it can be torn down and rebuilt between tests while the test object
    // itself lives on.
    std::unique_ptr<TestEnv> env;
};

void TestSmallWindows::init()
{
    env.reset(); // the old environment closes its connection first
    // Assignment alone would build the new environment before destroying the old one, so two would
    // be alive for a moment; hence the reset before it.
    env = std::make_unique<TestEnv>(false);
    Drucken::reset();
    FontSize = 10;
}

void TestSmallWindows::cleanup()
{
    // Deleted outright instead of closed: a closed preview goes away only later, as
    // closingResetsFactor() has to wait for, and the next test would meet it through instance().
    // The windows go before the environment does.
    if (PrintPreview *w = PrintPreview::existing())
        delete w;
    Info::schliessen();
    if (ShowMSG *m = ShowMSG::existing())
        delete m;
    env.reset();
}

// A report of n pages, each page showing its number as grey level.
static void drawPages(int n, qint64 w = 200, qint64 h = 300, double fac = 1.0)
{
    // The callback sets up the first page itself and asks for a new one only before the second and
    // later pages, so n pages need n - 1 calls of neueSeite(). The defaults give pages of 200 x
    // 300 at factor 1.
    Drucken::zeichneSeiten(
        [n](QPainter *&g, qint64 pw, qint64 ph) {
            Drucken::SeiteEinrichten(g, pw, ph);
            for (int i = 0; i < n; ++i) {
                if (i)
                    Drucken::neueSeite(g, pw, ph);
                Drucken::drawstring1(g, QStringLiteral("Seite %1").arg(i + 1), 20, 40);
            }
        },
        w, h, fac);
}

void TestSmallWindows::previewWindowSize_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // In all four rows the height is the screen's less 180: 900 gives 720, 1440 gives 1260, 700
    // gives 520. The width is the page's plus 15 where the screen has room for it, 1190 + 15 =
    // 1205 here and 1684 + 15 = 1699 on the wide screen; in the other two rows it stays below the
    // screen's width.
    QTest::newRow("fits the screen") << QSize(1190, 1684) << QSize(1440, 900) << 1205 << 720;
    QTest::newRow("wider than the screen") << QSize(1684, 1190) << QSize(1440, 900) << 1200 << 720;
    QTest::newRow("wide screen") << QSize(1684, 1190) << QSize(2560, 1440) << 1699 << 1260;
    QTest::newRow("small screen") << QSize(1190, 1684) << QSize(1000, 700) << 940 << 520;
}

void TestSmallWindows::previewWindowSize()
{
    QFETCH(QSize, page);
    QFETCH(QSize, screen);
    QFETCH(int, width);
    QFETCH(int, height);
    const PrintPreview::Sizing s = PrintPreview::sizeFor(page, screen);
    QCOMPARE(s.width, width);
    QCOMPARE(s.height, height);
    QCOMPARE(s.leftmargin, 0);
    // Canvas 1190 x 651 for the first case: ranges 595 and 1358.
    QCOMPARE(PrintPreview::scrollRange(1190, 1190), 595);
    // The range is the page's length less half the canvas: 1684 - 325.5, cut to 1358. The canvas
    // sizes come from the first row, 1205 - 15 = 1190 and 720 - 69 = 651.
    QCOMPARE(PrintPreview::scrollRange(1684, 651), 1358);
    // A page much smaller than the canvas gives a negative range, 100 - 200 = -100; it is not
    // raised to zero.
    QCOMPARE(PrintPreview::scrollRange(100, 400), -100);
}

void TestSmallWindows::previewOpensOnPageOne()
{
    drawPages(2);
    // Set to the second page beforehand, so that the zero below shows that opening the preview
    // goes back to the first.
    Drucken::bild = 1;
    PrintPreview *w = PrintPreview::instance();
    QCOMPARE(PrintPreview::instance(), w);
    QCOMPARE(Drucken::bild, 0);
    // Drucken::bild counts from 0, the number shown to the user from 1.
    QCOMPARE(w->bildz->text(), QStringLiteral("1"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Voransicht"));
    QCOMPARE(w->zoom(), 1.0);
    // Canvas keeps 69 pixels to the bottom; the controls follow their edges.
    QCOMPARE(w->Preview->height(), w->height() - 69);
    // Measured from the right edge: 57 less the button's width of 29 leaves 28 pixels beside it.
    QCOMPARE(w->AusgangWin->x(), w->width() - 57);
    QCOMPARE(w->AusgangWin->size(), QSize(29, 22));
    QCOMPARE(w->PrintButton->size(), QSize(38, 31));
    QVERIFY(w->PrintButton->text().isEmpty());
}

void TestSmallWindows::paging()
{
    // Three pages, so the valid indexes are 0 to 2; both ends are tried, and a step beyond either
    // leaves the page as it is.
    drawPages(3);
    PrintPreview *w = PrintPreview::instance();
    w->AutoButton2_Action(); // on page 1: stays
    QCOMPARE(Drucken::bild, 0);
    w->AutoButton1_Action();
    w->AutoButton1_Action();
    QCOMPARE(Drucken::bild, 2);
    QCOMPARE(w->bildz->text(), QStringLiteral("3"));
    w->AutoButton1_Action(); // no page 4
    QCOMPARE(Drucken::bild, 2);
    // The arrow keys turn pages like the buttons, Left back and Right forward, and keep the shown
    // number in step.
    QTest::keyClick(w, Qt::Key_Left);
    QCOMPARE(Drucken::bild, 1);
    QTest::keyClick(w, Qt::Key_Right);
    QCOMPARE(Drucken::bild, 2);
    QCOMPARE(w->bildz->text(), QStringLiteral("3"));

    // A one-page report cannot move forward.
    delete w;
    // The first preview is gone before these pages are drawn, so instance() has to build a new one
    // for the new list.
    drawPages(1);
    w = PrintPreview::instance();
    w->AutoButton1_Action();
    QTest::keyClick(w, Qt::Key_Right);
    QCOMPARE(Drucken::bild, 0);
    QCOMPARE(w->bildz->text(), QStringLiteral("1"));
}

void TestSmallWindows::zoomSteps()
{
    drawPages(1, 200, 300);
    // Kept to compare cache keys later: copies of a QImage share their key until one of them is
    // changed, so an equal key means the same picture data and not merely equal pixels.
    const QImage base = Drucken::p[0];
    PrintPreview *w = PrintPreview::instance();
    QList<double> up;
    for (int i = 0; i < 7; ++i) {
        w->plus1_Action();
        up << w->zoom();
    }
    // Steps of 0.25 up to 2.5, where the seventh press changes nothing. Comparing doubles exactly
    // works because multiples of 0.25 have no rounding error in binary.
    QCOMPARE(up, QList<double>({1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.5}));
    // The list entry itself is replaced by the scaled picture: 200 x 300 times 2.5.
    QCOMPARE(Drucken::p[0].size(), QSize(500, 750));
    while (w->zoom() > 1.0)
        w->minus1_Action();
    // Back at 1: the entry is the drawn page itself, not a copy.
    QVERIFY(Drucken::p[0].cacheKey() == base.cacheKey());
    QList<double> down;
    for (int i = 0; i < 4; ++i) {
        w->minus1_Action();
        down << w->zoom();
    }
    // The lower end is 0.25; the fourth press stays there, and the page becomes 50 x 75.
    QCOMPARE(down, QList<double>({0.75, 0.5, 0.25, 0.25}));
    QCOMPARE(Drucken::p[0].size(), QSize(50, 75));
    // Scrolling keeps the zoom.
    w->vertScrollBar->setValue(10);
    QCOMPARE(w->zoom(), 0.25);
}

void TestSmallWindows::zoomAlwaysScalesTheDrawnPage()
{
    drawPages(2, 200, 300);
    PrintPreview *w = PrintPreview::instance();
    w->plus1_Action();
    w->plus1_Action(); // page 1 at 1.5
    w->AutoButton1_Action();
    QCOMPARE(w->zoom(), 1.0); // page 2 at its own zoom
    w->plus1_Action();
    // 200 x 300 times 1.25. Page 1 stands at 1.5 meanwhile, so a zoom shared between pages would
    // show here.
    QCOMPARE(Drucken::p[1].size(), QSize(250, 375)); // page 2's own picture
    w->AutoButton2_Action();
    QCOMPARE(w->zoom(), 1.5); // page 1 keeps its zoom
    w->plus1_Action();
    // Scaled from the drawn page, not from the enlarged copy: 1.75, not 1.875.
    QCOMPARE(Drucken::p[0].size(), QSize(350, 525));
    // Turning away and back before each step makes the preview pick up page 1 again every time.
    // From 1.75 the limit is reached after three rounds; the other seven must not enlarge it
    // further.
    for (int i = 0; i < 10; ++i) {
        w->AutoButton1_Action();
        w->AutoButton2_Action();
        w->plus1_Action();
    }
    QCOMPARE(Drucken::p[0].size(), QSize(500, 750)); // never beyond 2.5
}

void TestSmallWindows::closingResetsFactor_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("print");
    QTest::newRow("print button") << "print" << true;
    QTest::newRow("exit button") << "exit" << false;
    QTest::newRow("close box") << "close" << false;
}

void TestSmallWindows::closingResetsFactor()
{
    QFETCH(QString, how);
    QFETCH(bool, print);
    // A factor other than 1, so that its return to 1 on closing can be seen.
    drawPages(1, 200, 300, 2.0);
    const QImage drawn = Drucken::p[0];
    QCOMPARE(Drucken::factor, 2.0);
    // Cleared first, because only the print button may set it; the other two ways of closing must
    // leave it false.
    gPrintOkay = false;
    PrintPreview *w = PrintPreview::instance();
    // The window deletes itself after closing, so from then on only this guard is asked, not w.
    QPointer<PrintPreview> guard(w);
    w->show();
    // Enlarges the page in the list, otherwise the check that the drawn page is back would pass
    // without anything being restored.
    w->plus1_Action();
    if (how == "print")
        QTest::mouseClick(w->PrintButton, Qt::LeftButton);
    else if (how == "exit")
        w->AusgangWin_Action();
    else
        w->close();
    QCOMPARE(gPrintOkay, print);
    QCOMPARE(Drucken::factor, 1.0);
    // The page list holds the drawn page again.
    QVERIFY(Drucken::p[0].cacheKey() == drawn.cacheKey());
    QTRY_VERIFY(!guard);
}

void TestSmallWindows::messageWindowFollowsTheText()
{
    // Goes through the installed scripted service, so no window comes up; the real service is
    // called directly below.
    ShowMessage(QStringLiteral("Eine Zeile."));
    // The scripted service records; the real service sizes the window.
    QCOMPARE(env->dialogs.lastText(), QStringLiteral("Eine Zeile."));
    QtDialogService real;
    real.showMessage(QStringLiteral("Eine Zeile."));
    ShowMSG *w = ShowMSG::existing();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    const int one = ShowMSG::textHeight(w->message->font(), QStringLiteral("Eine Zeile."));
    QCOMPARE(w->message->font().pointSize(), 14);
    // The 53 pixels are what the window needs around the text: 16 above it and 37 below for the
    // gap, the button and the edge.
    QCOMPARE(w->height(), one + 53);
    QCOMPARE(w->width(), 662);
    // The margins are equal: 20 + 622 + 20 gives the window's width of 662.
    QCOMPARE(QRect(w->message->mapTo(w, QPoint(0, 0)), w->message->size()), QRect(20, 16, 622, one));
    QVERIFY(!w->Bildlauf->verticalScrollBar()->isVisible());
    // Beside the text the window's dark background shows, not a light field.
    QCOMPARE(w->grab().toImage().pixelColor(20 + 630, 16 + one / 2), QColor(28, 28, 28));
    // The text ends at one + 16, so the button starts 6 pixels under it.
    QCOMPARE(w->PushClose->geometry().top(), one + 22);
    QCOMPARE(w->PushClose->text(), QStringLiteral("OK"));

    // A long text wraps and the same window grows.
    const QString lang = QString(QStringLiteral("Ein recht langer Hilfetext, ")).repeated(20);
    real.showMessage(lang);
    // An open message window is reused for the next text, so it must be able to grow and shrink in
    // place.
    QCOMPARE(ShowMSG::existing(), w);
    QVERIFY(w->height() > one * 3 + 53);
    QCOMPARE(w->message->text(), lang);

    // Other keys stay with the button; Esc closes.
    QPointer<ShowMSG> guard(w);
    QTest::keyClick(w->PushClose, Qt::Key_A);
    QVERIFY(guard && w->isVisible());
    QTest::keyClick(w->PushClose, Qt::Key_Escape);
    QTRY_VERIFY(!guard);
    // After Esc has removed the window, the next message has to build a new one.
    real.showMessage(QStringLiteral("neu"));
    QVERIFY(ShowMSG::existing() && ShowMSG::existing() != nullptr);
}

void TestSmallWindows::messageHeights_data()
{
    QTest::addColumn<int>("text");    // the text's height
    QTest::addColumn<int>("platz");   // the screen's free height less the title bar
    QTest::addColumn<int>("sicht");   // the text's visible height
    QTest::addColumn<int>("fenster"); // the window's height
    // The window is the visible text plus 53, and the visible text is at most the free height less
    // 53. With 828 that limit is 775, so a text of 775 still fits whole and one of 776 scrolls.
    QTest::newRow("short text") << 100 << 828 << 100 << 153;
    QTest::newRow("just fits") << 775 << 828 << 775 << 828;
    QTest::newRow("one pixel more scrolls") << 776 << 828 << 775 << 828;
    // The blocking window's help text, 835 pixels with its margins, on a
    // screen of 860 pixels.
    QTest::newRow("blocking help") << 782 << 828 << 775 << 828;
    // 40 - 53 would be negative, so the visible height stops at 20 and the window at 73, taller
    // than the space there is.
    QTest::newRow("tiny screen keeps a line") << 300 << 40 << 20 << 73;
}

void TestSmallWindows::messageHeights()
{
    QFETCH(int, text);
    QFETCH(int, platz);
    QFETCH(int, sicht);
    QFETCH(int, fenster);
    const ShowMSG::Hoehen h = ShowMSG::hoehenFuer(text, platz);
    QCOMPARE(h.sicht, sicht);
    QCOMPARE(h.fenster, fenster);
    // Scrolling is needed exactly when some of the text is hidden; at equal heights there is none.
    QCOMPARE(h.rollt, sicht < text);
}

void TestSmallWindows::longMessageFitsTheScreenAndScrolls()
{
    QtDialogService real;
    real.showMessage(QStringLiteral("Eine Zeile."));
    ShowMSG *w = ShowMSG::existing();
    QVERIFY(w);
    const QRect frei = w->screen()->availableGeometry();
    // Opened low on the screen, where the long text would run off its edge.
    w->move(w->x(), frei.bottom() - 100);

    QStringList zeilen;
    for (int i = 1; i <= 80; ++i)
        zeilen << QStringLiteral("Zeile %1 der Hilfe").arg(i);
    const QString lang = zeilen.join(QLatin1Char('\n'));
    const int textHoehe = ShowMSG::textHeight(w->message->font(), lang);
    // A precondition of the test: on a screen tall enough for all 80 lines nothing would have to
    // scroll.
    QVERIFY(textHoehe > frei.height());
    real.showMessage(lang);
    QCOMPARE(ShowMSG::existing(), w);
    QVERIFY2(frei.contains(w->frameGeometry()), "the window lies on the screen's free area");
    QVERIFY(w->rect().contains(w->PushClose->geometry()));
    QVERIFY(w->PushClose->isVisible());
    QCOMPARE(w->message->text(), lang);
    // The label keeps the full height of its text; only the part seen through the scroll area is
    // limited.
    QCOMPARE(w->message->height(), textHoehe);
    QScrollBar *bar = w->Bildlauf->verticalScrollBar();
    QTRY_VERIFY(bar->isVisible()); // shown from the event loop
    QCOMPARE(bar->value(), 0);
    // The last position brings the text's end to the lower edge of the view, so no line is out of
    // reach.
    QCOMPARE(bar->maximum(), textHoehe - w->Bildlauf->viewport()->height());
    // The text keeps its width beside the scroll bar.
    QVERIFY(w->Bildlauf->viewport()->width() >= w->message->width());

    // Scrolled down, then a short text: shown from its top, nothing to scroll.
    bar->setValue(bar->maximum());
    real.showMessage(QStringLiteral("Eine Zeile."));
    QCOMPARE(w->height(), ShowMSG::textHeight(w->message->font(), QStringLiteral("Eine Zeile.")) + 53);
    QTRY_VERIFY(!bar->isVisible());
    QCOMPARE(w->message->mapTo(w, QPoint(0, 0)), QPoint(20, 16));
}

void TestSmallWindows::progressWindowStartsFromItsLayout()
{
    Info *w = Info::instance();
    QCOMPARE(Info::instance(), w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->size(), QSize(524, 92));
    QCOMPARE(w->tex3->text(), QStringLiteral("Prüfen:"));
    QCOMPARE(w->tex1->text(), QStringLiteral("Fach"));
    QCOMPARE(w->tex2->text(), QStringLiteral("gesetzt: "));
    QCOMPARE(w->StaticText1->text(), QStringLiteral("Abbruch: Strg-Taste gedrückt halten"));
    // Changes the window as a running check would, so that the new window below can show that
    // nothing of it carries over.
    w->tex1->hide();
    w->tex2->setText(w->tex2->text() + QStringLiteral("Deu,"));
    w->neuZeichnen();
    QPointer<Info> guard(w);
    Info::schliessen();
    QTRY_VERIFY(!guard);
    Info::schliessen(); // nothing open: nothing happens
    Info *again = Info::instance();
    QCOMPARE(again->tex2->text(), QStringLiteral("gesetzt: "));
    QVERIFY(!again->tex1->isHidden());
}

void TestSmallWindows::fileDialogShowsItsColumnsInFull()
{
    // The backup folder with copies named by the minute: the open dialog
    // shows their size and time in full beside the names.
    const QString ordner = QDir(env->root()).filePath(QStringLiteral("Sicherungskopien"));
    QVERIFY(QDir().mkpath(ordner));
    // Odd numbers get a longer name, and the sizes run from 37,000 to 1,332,000 bytes, so names
    // and size column need different widths from row to row.
    for (int i = 0; i < 6; ++i) {
        QFile f(QDir(ordner).filePath(QStringLiteral("Ordalis(18.12. 13.%1)%2.rbd")
                                          .arg(10 + i)
                                          .arg(i % 2 ? QStringLiteral(" beschädigt") : QString())));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000 * (i + 1) * (i + 1) * 37, 'x'));
    }
    QStringList befund;
    QTimer pruefen;
    int runden = 0;
    // openFile() blocks until the dialog is closed, so the checks run from a timer inside the
    // dialog's own event loop.
    QObject::connect(&pruefen, &QTimer::timeout, [&] {
        auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *liste = dlg ? dlg->findChild<QTreeView *>(QStringLiteral("treeView")) : nullptr;
        // The folder is read in the background, so rows may come after the list is visible. Rounds
        // are counted only while the visible list has too few; after 100 of them, about five
        // seconds, it is measured as it stands.
        if (!liste || !liste->isVisible() || (liste->model()->rowCount(liste->rootIndex()) < 6 && ++runden < 100))
            return;
        pruefen.stop();
        QHeaderView *kopf = liste->header();
        const QAbstractItemView *ansicht = liste; // the tree view's own sizes, protected there
        // Column 0 holds the names and is checked on its own further down; hidden columns take no
        // room.
        for (int i = 1; i < kopf->count(); ++i) {
            if (kopf->isSectionHidden(i))
                continue;
            // A column must fit both its widest content and its header's text.
            const int noetig = qMax(ansicht->sizeHintForColumn(i), kopf->sectionSizeHint(i));
            if (kopf->sectionSize(i) < noetig)
                befund << QStringLiteral("column %1 %2 < %3").arg(i).arg(kopf->sectionSize(i)).arg(noetig);
        }
        if (kopf->length() > liste->viewport()->width())
            befund << QStringLiteral("columns %1 wider than the list %2").arg(kopf->length()).arg(liste->viewport()->width());
        if (kopf->sectionSize(0) < ansicht->sizeHintForColumn(0))
            befund << QStringLiteral("names cut: %1 < %2").arg(kopf->sectionSize(0)).arg(ansicht->sizeHintForColumn(0));
        // With this variable naming a folder, a picture of the dialog is saved there; it does not
        // affect the result.
        const QString bilder = qEnvironmentVariable("ORDALIS_SHOTS");
        if (!bilder.isEmpty())
            dlg->grab().save(QDir(bilder).filePath(QStringLiteral("sicherungsdialog.png")));
        // Marks that the checks ran to their end. The final comparison wants this entry alone, so
        // a dialog that was never measured fails as well as one with a finding.
        befund << QStringLiteral("geprueft");
        // Ends the blocking call; a cancelled dialog gives an empty name, which is what openFile()
        // is compared with.
        dlg->reject();
    });
    pruefen.start(50);
    QtDialogService real;
    QCOMPARE(real.openFile(QStringLiteral("Wählen Sie die Sicherungskopie"), ordner, QString()), QString());
    QVERIFY2(befund == QStringList {"geprueft"}, qPrintable(befund.join("; ")));
}

QTEST_MAIN(TestSmallWindows)
#include "tst_smallwindows.moc"
