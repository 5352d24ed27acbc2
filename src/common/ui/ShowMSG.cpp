#include "common/ui/ShowMSG.h"
#include "ui_ShowMSG.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>

QPointer<ShowMSG> ShowMSG::s_instance;

ShowMSG *ShowMSG::instance()
{
    if (!s_instance) {
        s_instance = new ShowMSG();
        s_instance->show();
    }
    return s_instance;
}

ShowMSG *ShowMSG::openWindow() { return s_instance; }

ShowMSG::ShowMSG(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::ShowMSG>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    message = ui->message;
    PushClose = ui->PushClose;
    QFont f = QApplication::font();
    f.setPointSize(14);
    message->setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(28, 28, 28));
    setPalette(pal);
    setFixedSize(662, 290);
    PushClose->installEventFilter(this);
    connect(PushClose, &QPushButton::clicked, this, &ShowMSG::PushClose_Action);
}

ShowMSG::~ShowMSG() = default;

int ShowMSG::textHeight(const QFont &font, const QString &text)
{
    const QFontMetrics fm(font);
    return fm.boundingRect(QRect(0, 0, 622, 1400), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text).height();
}

void ShowMSG::zeige(const QString &text)
{
    ShowMSG *w = instance();
    const int h = textHeight(w->message->font(), text);
    w->setFixedSize(662, h + 53);
    w->message->setGeometry(20, 16, 622, h);
    w->message->setText(text);
    w->show();
    w->raise();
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
