/*
 * Shows a text in a single reusable window that is sized to fit it. zeige measures the text, lets
 * hoehenFuer work out the visible part and the window's height from the free screen height, then
 * sizes, fills, places and raises the window. Closing the window deletes it, which empties the
 * QPointer, so a later call to instance builds a new one.
 */
#include "common/ui/ShowMSG.h"
#include "ui_ShowMSG.h"

#include "common/ui/ProgramWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {
// Above and below the text: the button's row and the margins.
constexpr int kRand = 53;
// A title bar's height, assumed until the window manager has framed the
// window.
constexpr int kTitelleiste = 32;
// However small the screen, a line of text stays visible.
constexpr int kMindestSicht = 20;
} // namespace

QPointer<ShowMSG> ShowMSG::s_instance;

ShowMSG *ShowMSG::instance()
{
    if (!s_instance) {
        s_instance = new ShowMSG(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance;
}

ShowMSG *ShowMSG::existing() { return s_instance; }

ShowMSG::ShowMSG(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::ShowMSG>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    Bildlauf = ui->Bildlauf;
    message = ui->message;
    PushClose = ui->PushClose;
    QFont f = QApplication::font();
    f.setPointSize(14);
    message->setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(28, 28, 28));
    setPalette(pal);
    // The text scrolls over the window's own dark background.
    Bildlauf->viewport()->setAutoFillBackground(false);
    setFixedSize(662, 290);
    PushClose->installEventFilter(this);
    connect(PushClose, &QPushButton::clicked, this, &ShowMSG::PushClose_Action);
}

// Defined here because the unique_ptr needs the complete Ui::ShowMSG to delete it.
ShowMSG::~ShowMSG() = default;

int ShowMSG::textHeight(const QFont &font, const QString &text)
{
    const QFontMetrics fm(font);
    return fm.boundingRect(QRect(0, 0, 622, 1400), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text).height();
}

// With platz 1000, a text of 200 is wholly visible in a window of 253, while a text of 1200 shows
// 947 in a window of 1000 and scrolls. With platz 60 the minimum of 20 wins and the window becomes
// 73, more than platz.
ShowMSG::Hoehen ShowMSG::hoehenFuer(int textHoehe, int platz)
{
    Hoehen h;
    h.sicht = std::min(textHoehe, std::max(platz - kRand, kMindestSicht));
    h.fenster = h.sicht + kRand;
    h.rollt = h.sicht < textHoehe;
    return h;
}

void ShowMSG::zeige(const QString &text)
{
    ShowMSG *w = instance();
    const int textHoehe = textHeight(w->message->font(), text);
    QScreen *schirm = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QRect frei = schirm ? schirm->availableGeometry() : QRect(0, 0, 1280, 1024);
    const int leiste = w->frameGeometry().height() - w->height();
    const Hoehen h = hoehenFuer(textHoehe, frei.height() - (leiste > 0 ? leiste : kTitelleiste));
    w->setFixedSize(662, h.fenster);
    w->Bildlauf->setGeometry(20, 16, 642, h.sicht);
    w->message->resize(622, textHoehe);
    w->message->setText(text);
    // A reused window would otherwise show the new text at the old scroll position.
    w->Bildlauf->verticalScrollBar()->setValue(0);
    w->aufDenSchirm(frei);
    w->show();
    w->raise();
}

void ShowMSG::aufDenSchirm(const QRect &frei)
{
    const QRect rahmen = frameGeometry();
    if (rahmen.bottom() <= frei.bottom() && rahmen.top() >= frei.top())
        return;
    // With a free area from 0 to 1039 and a frame 343 high at 900, this gives 1040 - 343 = 697, so
    // the window moves up by 203. A frame taller than the area starts at its top, which keeps the
    // title bar in view.
    const int oben = std::max(frei.top(), frei.bottom() + 1 - rahmen.height());
    move(x(), y() + oben - rahmen.top());
}

void ShowMSG::PushClose_Action() { close(); }

bool ShowMSG::PushClose_KeyDown(int key)
{
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

bool ShowMSG::eventFilter(QObject *obj, QEvent *e)
{
    // Escape is consumed here; for other keys the false result lets the button handle them as
    // usual.
    if (obj == PushClose && e->type() == QEvent::KeyPress)
        return PushClose_KeyDown(static_cast<QKeyEvent *>(e)->key());
    return QWidget::eventFilter(obj, e);
}

void ShowMSG::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The button keeps its distance to the bottom edge.
    PushClose->move(309, height() - 31);
}
