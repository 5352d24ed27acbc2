/*
 * Shows the page pictures of the global list Drucken::p in a modal dialog. On opening, the pages
 * are copied to m_base; from then on a zoom step replaces the entry in Drucken::p by a copy scaled
 * from the base picture, and the paint routine draws that entry. Drucken::bild is the current
 * page's index, and showPage keeps pic, factor1 and the page number in step with it. done() puts
 * the base pictures back before the dialog ends, so the zoomed copies must not be taken for the
 * drawn pages.
 */
#include "common/ui/PrintPreview.h"
#include "ui_PrintPreview.h"

#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "common/dialogs/Dialogs.h"
#include "common/ui/WindowHelpers.h"
#include "common/print/Drucken.h"
#include "common/db/globalsModule.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {
// Window width minus canvas width as laid out, and the canvas's distance
// to the bottom edge.
constexpr int kFrame = 15;
constexpr int kBottom = 69;
} // namespace

QPointer<PrintPreview> PrintPreview::s_instance;

PrintPreview *PrintPreview::instance()
{
    // Creating the window prepares page 1 but calls neither show nor exec; that is left to the
    // caller.
    if (!s_instance)
        s_instance = new PrintPreview();
    return s_instance;
}

PrintPreview *PrintPreview::openWindow() { return s_instance; }

PrintPreview::PrintPreview(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::PrintPreview>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    Preview = ui->Preview;
    vertScrollBar = ui->vertScrollBar;
    HorzScrollBar = ui->HorzScrollBar;
    bildz = ui->bildz;
    PrintButton = ui->PrintButton;
    AutoButton1 = ui->AutoButton1;
    AutoButton2 = ui->AutoButton2;
    plus1 = ui->plus1;
    minus1 = ui->minus1;
    AusgangWin = ui->AusgangWin;

    AutoButton2->setBackdrop(Bilder::ArrowButtonL());
    AutoButton1->setBackdrop(Bilder::ArrowButtonR());
    // The enlarging button shows minus2mini, the reducing one plus2mini.
    plus1->setBackdrop(Bilder::minus2mini());
    minus1->setBackdrop(Bilder::plus2mini());
    AusgangWin->setBackdrop(Bilder::Exit1());
    PrintButton->setIcon(QIcon(Bilder::print()));

    // Preview is a plain widget, so its painting is done from eventFilter().
    Preview->installEventFilter(this);
    connect(PrintButton, &QToolButton::clicked, this, &PrintPreview::PrintButton_Action);
    connect(AutoButton1, &AutoButton::Action, this, &PrintPreview::AutoButton1_Action);
    connect(AutoButton2, &AutoButton::Action, this, &PrintPreview::AutoButton2_Action);
    connect(plus1, &AutoButton::Action, this, &PrintPreview::plus1_Action);
    connect(minus1, &AutoButton::Action, this, &PrintPreview::minus1_Action);
    connect(AusgangWin, &AutoButton::Action, this, &PrintPreview::AusgangWin_Action);
    connect(vertScrollBar, &QScrollBar::valueChanged, this, &PrintPreview::vertScrollBar_ValueChanged);
    connect(HorzScrollBar, &QScrollBar::valueChanged, this, &PrintPreview::HorzScrollBar_ValueChanged);
    setFocusPolicy(Qt::StrongFocus);
    // Must stay last: it uses the widget pointers set above.
    Event_Open();
}

PrintPreview::~PrintPreview() = default;

PrintPreview::Sizing PrintPreview::sizeFor(const QSize &page, const QSize &screen)
{
    Sizing s;
    const int m = page.width() + kFrame;
    // On a screen of 1280 x 1024 a page 800 wide gives a window of 815 x 844; one 1300 wide does
    // not fit and gets min(1200, 1220) = 1200.
    s.width = m < screen.width() - 10 ? m : std::min(1200, screen.width() - 60);
    s.height = screen.height() - 180;
    s.leftmargin = m < s.width - kFrame ? kFrame + 2 : 0;
    return s;
}

// Half the canvas is taken off the page: page 1000 and canvas 600 give 700, so at the upper end
// the page's last 300 pixels still fill half the canvas. A result of 0 or less means no scrolling
// is needed.
int PrintPreview::scrollRange(int pageExtent, int canvasExtent)
{
    return int(std::trunc(double(pageExtent) - double(canvasExtent) / 2.0));
}

QImage PrintPreview::ScalePicture(const QImage &source, double factor)
{
    // The exact comparison works because zoom moves in quarters, which a double holds exactly: 1.0
    // + 0.25 - 0.25 is 1.0 again.
    if (source.isNull() || factor == 1.0)
        return source;
    const int w = int(std::trunc(source.width() * factor));
    const int h = int(std::trunc(source.height() * factor));
    // Less than one pixel cannot be a picture; the null image is then painted as an empty canvas.
    if (w < 1 || h < 1)
        return QImage();
    return source.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

void PrintPreview::Event_Open()
{
    Drucken::SeitenAbschliessen();
    m_base.clear();
    for (const QImage &img : Drucken::p) {
        // The first null picture ends the document; pages behind it are not taken in.
        if (img.isNull())
            break;
        // QImage shares its pixels until one side is written to, so this copy costs little.
        m_base.push_back(img);
    }
    m_zoom.assign(m_base.size(), 1.0);
    Drucken::bild = 0;
    bildz->setText(QStringLiteral("1"));
    pic = m_base.empty() ? QImage() : m_base.front();

    QSize screen(1280, 1024);
    if (QScreen *sc = QGuiApplication::primaryScreen())
        screen = sc->availableGeometry().size();
    const Sizing s = sizeFor(pic.isNull() ? QSize(565, 367) : pic.size(), screen);
    resize(s.width, s.height);
    leftmargin = s.leftmargin;
    // A hidden window gets its resize event only when it is shown, but the scroll ranges below
    // need the canvas size now.
    placeControls();
    const int cw = Preview->width(), ch = Preview->height();
    if (!pic.isNull()) {
        const int r = scrollRange(pic.width(), cw);
        if (r > 0)
            HorzScrollBar->setRange(-r, r);
        const int v = scrollRange(pic.height(), ch);
        if (v > 0)
            vertScrollBar->setRange(-v, v);
    }
    factor1 = 1.0;
    globalsModule::WindowToCenter(this);
}

void PrintPreview::placeControls()
{
    const int W = width(), H = height();
    // The canvas takes what the frame leaves: a window of 815 x 844 gives 800 x 775. The controls
    // on the right and at the bottom keep their distance to those edges.
    Preview->setGeometry(0, 0, W - kFrame, H - kBottom);
    vertScrollBar->setGeometry(W - 16, 0, 16, H - 70);
    HorzScrollBar->setGeometry(-1, H - 70, W - 14, 15);
    AutoButton2->move(14, H - 41);
    bildz->move(44, H - 38);
    AutoButton1->move(74, H - 41);
    plus1->move(W - 220, H - 39);
    minus1->move(W - 183, H - 39);
    PrintButton->move(W - 126, H - 43);
    AusgangWin->move(W - 57, H - 39);
}

void PrintPreview::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    placeControls();
}

bool PrintPreview::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == Preview && e->type() == QEvent::Paint) {
        // Qt lets a widget be painted only while its paint event is being handled, so the painter
        // is made here; returning true then keeps the widget's own handler out.
        QPainter g(Preview);
        Preview_Paint(g);
        return true;
    }
    return QDialog::eventFilter(obj, e);
}

void PrintPreview::Preview_Paint(QPainter &g)
{
    const QColor grey(204, 204, 204);
    const int cw = Preview->width(), ch = Preview->height();
    g.fillRect(0, 0, cw, ch, grey);
    const std::size_t i = std::size_t(Drucken::bild);
    // Read from Drucken::p, not from pic, because the zoomed copy is stored there.
    const QImage page = i < Drucken::p.size() ? Drucken::p[i] : QImage();
    if (page.isNull()) {
        g.setPen(grey);
        g.drawRect(0, 0, cw - 1, ch - 1);
        return;
    }
    const int r = scrollRange(page.width(), cw);
    if (r > 0) {
        // A new range can move the bar's value, which asks for another paint; setting it only when
        // it differs lets this come to rest.
        if (HorzScrollBar->minimum() != -r || HorzScrollBar->maximum() != r)
            HorzScrollBar->setRange(-r, r);
        HorzScrollBar->setEnabled(true);
    } else if (HorzScrollBar->minimum() < 0) {
        // Once the page fits after zooming out, the empty range also brings the value back to 0,
        // so no old offset remains.
        HorzScrollBar->setRange(0, 0);
    }
    const int v = scrollRange(page.height(), ch);
    if (v > 0) {
        if (vertScrollBar->minimum() != -v || vertScrollBar->maximum() != v)
            vertScrollBar->setRange(-v, v);
    } else if (vertScrollBar->minimum() < 0) {
        vertScrollBar->setRange(0, 0);
    }
    // Page point (h, v) goes to canvas point (leftmargin, 0).
    g.drawImage(QPoint(leftmargin - HorzScrollBar->value(), -vertScrollBar->value()), page);
}

void PrintPreview::showPage(int index)
{
    Drucken::bild = index;
    bildz->setText(QString::number(index + 1));
    // pic is the unscaled page although the canvas shows the zoomed one; with the page's own
    // factor restored, the next zoom step goes on from there.
    pic = std::size_t(index) < m_base.size() ? m_base[std::size_t(index)] : QImage();
    factor1 = std::size_t(index) < m_zoom.size() ? m_zoom[std::size_t(index)] : 1.0;
    Preview->update();
}

void PrintPreview::AutoButton1_Action()
{
    const std::size_t next = std::size_t(Drucken::bild) + 1;
    // On the last page, or before a null picture, nothing happens.
    if (next < Drucken::p.size() && !Drucken::p[next].isNull())
        showPage(int(next));
}

// On the first page max(-1, 0) keeps index 0.
void PrintPreview::AutoButton2_Action() { showPage(std::max(Drucken::bild - 1, 0)); }

void PrintPreview::applyZoom()
{
    const std::size_t i = std::size_t(Drucken::bild);
    if (i < m_zoom.size())
        m_zoom[i] = factor1;
    // Scaling from pic rather than from the previous copy keeps repeated steps from blurring the
    // page.
    if (i < Drucken::p.size())
        Drucken::p[i] = ScalePicture(pic, factor1);
    Preview->update();
}

void PrintPreview::plus1_Action()
{
    // From 1.0 six steps reach 2.5; further clicks stay there.
    factor1 = std::min(factor1 + 0.25, 2.5);
    applyZoom();
}

void PrintPreview::minus1_Action()
{
    // From 1.0 three steps reach 0.25, the smallest size.
    factor1 = std::max(factor1 - 0.25, 0.25);
    applyZoom();
}

void PrintPreview::PrintButton_Action()
{
    // Set before accept(), so the answer stands when the dialog's exec() returns.
    globalsModule::gPrintOkay = true;
    accept();
}

void PrintPreview::AusgangWin_Action()
{
    globalsModule::gPrintOkay = false;
    reject();
}

void PrintPreview::done(int r)
{
    // Every way out (print, exit, close box, Esc) leaves the drawing scale
    // at 1 and the page list as drawn.
    Drucken::factor = 1.0;
    // Bounded by both sizes, as the global list need not still have the length it had on opening.
    for (std::size_t i = 0; i < m_base.size() && i < Drucken::p.size(); ++i)
        Drucken::p[i] = m_base[i];
    // Last, so that the caller finds the pages restored when the dialog ends.
    QDialog::done(r);
}

void PrintPreview::vertScrollBar_ValueChanged() { Preview->update(); }
void PrintPreview::HorzScrollBar_ValueChanged() { Preview->update(); }

void PrintPreview::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Left)
        AutoButton2_Action();
    else if (e->key() == Qt::Key_Right)
        AutoButton1_Action();
    // Passed on for the arrow keys too; QDialog handles Esc and Enter here.
    QDialog::keyPressEvent(e);
}
