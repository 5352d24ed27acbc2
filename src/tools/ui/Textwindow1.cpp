/*
 * Builds the change-list viewer, lays out its controls by hand and draws the page footers. One
 * viewer is kept track of: instance() makes it on demand, and closing it deletes it, which empties
 * the pointer that both accessors read. The text control paints and prints its pages itself and
 * calls back through PostPageDraw after each one, so screen and paper get their footer from the
 * same slot.
 */
#include "tools/ui/Textwindow1.h"
#include "ui_Textwindow1.h"

#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/print/Drucken.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/WindowHelpers.h"
#include "tools/Aenderungsliste.h"
#include "tools/ui/FormattedText.h"

#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

QPointer<Textwindow1> Textwindow1::s_instance;

Textwindow1 *Textwindow1::instance()
{
    if (!s_instance)
        s_instance = new Textwindow1(ProgramWindow::frame());
    return s_instance.data();
}

Textwindow1 *Textwindow1::existing() { return s_instance.data(); }

Textwindow1::Textwindow1(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags() | Qt::WindowMaximizeButtonHint)
    , ui(std::make_unique<Ui::Textwindow1>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // A single blank until the release check names the window.
    setWindowTitle(QStringLiteral(" "));
    // These pointers alias widgets that the form made. They must be set before setScrollbars
    // below, since the two getters return them.
    TestDisplay = ui->TestDisplay;
    VScrollbar = ui->VScrollbar;
    HScrollbar = ui->HScrollbar;
    AutoButton1 = ui->AutoButton1;
    Ausgang1 = ui->Ausgang1;

    // The text control takes both scrollbars over and places them itself.
    TestDisplay->setScrollbars(TestDisplay_GetHorizontalScrollbar(TestDisplay),
                               TestDisplay_GetVerticalScrollbar(TestDisplay));
    connect(TestDisplay, &FormattedText::PostPageDraw, this, &Textwindow1::TestDisplay_PostPageDraw);
    AutoButton1->setBackdrop(Bilder::print());
    Ausgang1->setBackdrop(Bilder::Exit1());
    connect(AutoButton1, &AutoButton::Action, this, &Textwindow1::AutoButton1_Action);
    connect(Ausgang1, &AutoButton::Action, this, &Textwindow1::Ausgang1_Action);

    Event_Open();
}

// Defined where the whole Ui class is known: the unique_ptr needs it to delete the form, and the
// header only declares it.
Textwindow1::~Textwindow1() = default;

QScrollBar *Textwindow1::TestDisplay_GetHorizontalScrollbar(FormattedText *) { return HScrollbar; }

QScrollBar *Textwindow1::TestDisplay_GetVerticalScrollbar(FormattedText *) { return VScrollbar; }

void Textwindow1::Event_Open()
{
    TestDisplay->setFocus();
    globalsModule::WindowToCenter(this);
}

void Textwindow1::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Event_Resized();
}

void Textwindow1::Event_Resized()
{
    // The text keeps 20, 12, 20 and 56 pixels to the edges; the buttons stay
    // in the bottom right corner.
    const int w = width();
    const int h = height();
    // A window of 800 by 600 gives a text of 760 by 532. The bound of 0 prevents a negative size
    // once the window is narrower than 40 or lower than 68 pixels.
    TestDisplay->setGeometry(20, 12, std::max(0, w - 40), std::max(0, h - 68));
    AutoButton1->move(w - 138, h - 40);
    Ausgang1->move(w - 49, h - 34);
}

void Textwindow1::TestDisplay_PostPageDraw(FormattedText *sender, QPainter *g, int absolutePage, bool printing,
                                           double scale)
{
    if (!sender->isPageViewMode())
        return;
    // On paper the scale is printer dots per point: 600 dots per inch make 600 / 72, about 8.33.
    const double s = printing ? scale : sender->getDisplayScale();
    Aenderungsliste::seitenfussZeichnen(g, sender->getDoc(), absolutePage, s, globalsModule::FontName);
}

void Textwindow1::AutoButton1_Action()
{
    // The printer object lives for this one action; cancelling the dialog ends it before a page is
    // drawn.
    std::unique_ptr<QPrinter> einrichtung;
    // Without a page format the user was told; the action ends there.
    if (!Drucken::DruckerSetup(einrichtung))
        return;
    if (!Dialogs::service().printDialog(*einrichtung))
        return;
    TestDisplay->print(*einrichtung);
}

void Textwindow1::Ausgang1_Action() { close(); }
