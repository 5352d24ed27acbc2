/*
 * Shows a single window whose links and buttons hand addresses from UpdateCheck to the opener. The
 * constructor does the whole set-up, centring included, so instance() only has to show the result.
 * Addresses are checked at the click, not when the window opens, and an unusable one makes the
 * click do nothing. Closing the window deletes it, which clears s_instance, so a later instance()
 * call builds a new one.
 */
#include "tools/ui/AboutWindow.h"
#include "ui_AboutWindow.h"

#include "app/ui/FrontWindow.h"
#include "common/dialogs/Oeffner.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/WindowHelpers.h"
#include "tools/UpdateCheck.h"
#include "tools/ui/cAutoUpdate.h"

#include <QMouseEvent>

QPointer<AboutWindow> AboutWindow::s_instance;

AboutWindow *AboutWindow::instance()
{
    if (!s_instance) {
        s_instance = new AboutWindow(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

AboutWindow *AboutWindow::existing() { return s_instance.data(); }

AboutWindow::AboutWindow(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags())
    , ui(std::make_unique<Ui::AboutWindow>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(435, 552);
    // These public pointers only borrow the form's widgets: they are valid after setupUi() and end
    // with the window.
    StaticText10 = ui->StaticText10;
    StaticText11 = ui->StaticText11;
    StaticText15 = ui->StaticText15;
    Canvas1 = ui->Canvas1;
    BevelButton1 = ui->BevelButton1;
    PushButton2 = ui->PushButton2;
    PushButton3 = ui->PushButton3;
    BevelButton2 = ui->BevelButton2;

    Canvas1->setPixmap(Bilder::Hinweis());
    Canvas1->hide();
    BevelButton1->setIcon(QIcon(Bilder::wahlen11()));

    // The links show the addresses of the preferences; a long one gets
    // the room it needs to the right.
    ui->StaticText5->setText(UpdateCheck::eigeneVersion());
    StaticText10->setText(UpdateCheck::hostname(UpdateCheck::Webadresse));
    StaticText11->setText(UpdateCheck::Mailadresse);
    for (QLabel *link : {StaticText10, StaticText11}) {
        // width() is already the fixed 435 here, so a link at x 200 could grow to 235 pixels at
        // most. A link is never made narrower than the form has it.
        const int breit = std::min(link->sizeHint().width(), width() - link->x());
        if (breit > link->width())
            link->resize(breit, link->height());
        // QLabel has no clicked signal, so the presses are caught in eventFilter().
        link->installEventFilter(this);
        link->setCursor(Qt::PointingHandCursor);
    }

    connect(PushButton2, &QPushButton::clicked, this, &AboutWindow::PushButton2_Action);
    connect(PushButton3, &QPushButton::clicked, this, &AboutWindow::PushButton3_Action);
    connect(BevelButton2, &QPushButton::clicked, this, &AboutWindow::BevelButton2_Action);

    Event_Open();
}

// Defined here because unique_ptr needs the complete Ui::AboutWindow to delete it, and the header
// only declares that class.
AboutWindow::~AboutWindow() = default;

void AboutWindow::Event_Open() { globalsModule::WindowToCenter(this); }

void AboutWindow::zeigeHinweis() { Canvas1->show(); }

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == StaticText10)
            StaticText10_MouseDown();
        else if (watched == StaticText11)
            StaticText11_MouseDown();
    }
    // The press is only observed: the base class returns false, so the label still receives it.
    return QWidget::eventFilter(watched, event);
}

namespace {
// Opens a page in the browser; nothing when the setting is no web page.
void seiteOeffnen(const QUrl &adresse)
{
    if (adresse.isValid())
        Oeffner::oeffnen(adresse, QStringLiteral("Die Seite ") + adresse.toDisplayString(),
                         QStringLiteral("Bitte einen Webbrowser einrichten."));
}
} // namespace

void AboutWindow::StaticText10_MouseDown() { seiteOeffnen(UpdateCheck::webseite(UpdateCheck::Webadresse)); }

void AboutWindow::StaticText11_MouseDown()
{
    const QUrl adresse = UpdateCheck::mailAdresse(UpdateCheck::Mailadresse);
    // For a "mailto:" address, path() is the bare mail address, which suits the message.
    if (adresse.isValid())
        Oeffner::oeffnen(adresse, QStringLiteral("Das Mailprogramm für ") + adresse.path(),
                         QStringLiteral("Bitte ein Mailprogramm einrichten."));
}

// The installer buttons start nothing: they open the edition's download
// page, and the program goes on.
void AboutWindow::PushButton2_Action() { seiteOeffnen(UpdateCheck::downloadseite(UpdateCheck::DownloadLunaris)); }

void AboutWindow::PushButton3_Action() { seiteOeffnen(UpdateCheck::downloadseite(UpdateCheck::DownloadSolvaris)); }

// The cAutoUpdate object is a temporary and is gone once CheckVersion1() has returned.
void AboutWindow::BevelButton2_Action() { cAutoUpdate().CheckVersion1(FrontWindow::front()); }
