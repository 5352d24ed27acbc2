/*
 * Keeps at most one progress window, made at the first instance() call and destroyed after
 * schliessen() closes it, while callers write straight into its public label pointers.
 */
#include "common/ui/Info.h"
#include "ui_Info.h"

#include <QCoreApplication>
#include <QLabel>

// Becomes null by itself when the window is deleted, so instance() then makes a new one.
QPointer<Info> Info::s_instance;

Info *Info::instance()
{
    if (!s_instance) {
        s_instance = new Info();
        s_instance->show();
        // show() alone leaves the painting to the event loop, which the caller's run keeps
        // waiting.
        s_instance->neuZeichnen();
    }
    return s_instance;
}

void Info::schliessen()
{
    if (s_instance)
        s_instance->close();
}

Info::Info(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui::Info>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    tex1 = ui->tex1;
    tex2 = ui->tex2;
    tex3 = ui->tex3;
    StaticText1 = ui->StaticText1;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(230, 230, 230));
    setPalette(pal);
    setFixedSize(524, 92);
}

Info::~Info() = default;

void Info::neuZeichnen()
{
    repaint();
    // Let the window system show it; user input waits for the run's end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
