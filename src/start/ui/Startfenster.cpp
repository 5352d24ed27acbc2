/*
 * Shows the year groups and, for the one chosen, enables the area buttons its stage allows and
 * opens the window behind the button pressed. A choice runs either way: a click in the list goes
 * through JgList_Change to makeCurrent, while a choice made elsewhere arrives by the
 * jahrgangGewaehlt signal and moves the selection. Both end in auswahlZeigen, which reads the
 * selected row and the global SEKI, so row and globals must agree. List changes made by code block
 * the list's signals, or they would count as clicks. The last area pressed per year group is kept
 * in m_bereich.
 */
#include "start/ui/Startfenster.h"
#include "ui_Startfenster.h"

#include "start/YearGroupChoice.h"
#include "app/Backup.h"
#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "common/db/ProgramSignals.h"
#include "common/dialogs/Dialogs.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/ScopeGuard.h"
#include "common/ui/WindowHelpers.h"
#include "common/db/globalsModule.h"
#include "yeargroups/JahrgangDaten.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

using namespace globalsModule;

namespace {
QPointer<Startfenster> s_instance;

// The area button arrays by name, in the order of the rows.
using ButtonArray = ControlArray<QPushButton> Startfenster::*;
// Pointers to members name no particular window, so one static table serves for filling the arrays
// in the constructor and for finding them in buttonArray.
const QList<QPair<QString, ButtonArray>> &areaArrays()
{
    static const QList<QPair<QString, ButtonArray>> arrays = {
        {QStringLiteral("faecherDef"), &Startfenster::faecherDef}, {QStringLiteral("Wahlein"), &Startfenster::Wahlein},
        {QStringLiteral("KurseEinr"), &Startfenster::KurseEinr},   {QStringLiteral("Blocke"), &Startfenster::Blocke},
        {QStringLiteral("SchKurs"), &Startfenster::SchKurs},       {QStringLiteral("Ersatz"), &Startfenster::Ersatz},
        {QStringLiteral("Auswe"), &Startfenster::Auswe},
    };
    return arrays;
}

// The indexes of an array's buttons (their areas).
QList<int> areaIndexes(const QString &array)
{
    // Follows the table's order: Blocke gives 1, 2, 3, 7, so an index is an area and not a
    // position.
    QList<int> indexes;
    for (const YearGroupChoice::AreaButton &b : YearGroupChoice::areaButtons())
        if (array == QLatin1String(b.array))
            indexes << b.index;
    return indexes;
}

const QColor kHighlight(0xFF, 0xFF, 0xB5);

// The window's fonts, text colours and column fills are set as fonts and
// palettes, not as style sheets: a control with a style sheet is polished
// by the style-sheet engine, and for the seventy controls of this window
// that was a good part of the program's start.
void flaecheSetzen(QWidget *w, const QColor &farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
    // A child widget does not paint its Window colour by itself; without this the fill would stay
    // invisible.
    w->setAutoFillBackground(true);
}

struct Schrift {
    int pixel; // 0: the window's size
    bool fett;
    bool unterstrichen;
    QRgb farbe; // 0: the style's
};

void schriftSetzen(QWidget *w, const Schrift &s)
{
    // A fresh font carries only what is set here; the rest still comes
    // from the window.
    QFont f;
    if (s.pixel > 0)
        f.setPixelSize(s.pixel);
    if (s.fett)
        f.setBold(true);
    if (s.unterstrichen)
        f.setUnderline(true);
    w->setFont(f);
    // 0 means no colour of its own; opaque black is 0xFF000000 and so is still set.
    if (s.farbe) {
        QPalette p;
        p.setColor(QPalette::WindowText, QColor::fromRgb(s.farbe));
        w->setPalette(p);
    }
}

void aussehenSetzen(QWidget *fenster)
{
    static const struct {
        const char *namen;
        Schrift schrift;
    } schriften[] = {
        {"StaticText17", {11, true, true, 0xFF000000}},
        {"StaticText171", {11, false, false, 0xFF000000}},
        {"JahrgNeu JahrgNeu1", {12, false, false, 0}},
        {"Label11 Label12 Label22", {0, true, false, 0xFFBC0000}},
        {"Label23", {0, true, false, 0xFF910401}},
        {"Label20 Label35 Label31", {0, true, false, 0xFF0000FF}},
        {"Label15 Label17", {10, true, false, 0xFF910401}},
        {"Label21 Label34 Label30", {11, true, false, 0xFF0000B6}},
        {"Label25", {0, true, false, 0xFF0209A2}},
        {"Label26", {11, false, false, 0xFFD2060B}},
        {"PEnde PEnde1", {11, false, false, 0}},
    };
    for (const auto &eintrag : schriften)
        for (const QString &name : QString::fromLatin1(eintrag.namen).split(QLatin1Char(' ')))
            if (QWidget *w = fenster->findChild<QWidget *>(name))
                schriftSetzen(w, eintrag.schrift);
    // The area buttons.
    for (const YearGroupChoice::AreaButton &b : YearGroupChoice::areaButtons())
        if (QWidget *w = fenster->findChild<QWidget *>(QStringLiteral("%1_%2").arg(QLatin1String(b.array)).arg(b.index)))
            schriftSetzen(w, {11, false, false, 0});

    static const struct {
        const char *name;
        QRgb farbe;
    } flaechen[] = {
        {"Rectangle1_1", 0xFFFFFFBF}, {"Rectangle1_2", 0xFFFFFFBF}, {"Rectangle1_3", 0xFFFFFFBF},
        {"Rectangle1_4", 0xFFFFE5E2}, {"Rectangle1_5", 0xFFDDFFDC}, {"Rectangle1_6", 0xFFDDFFDC},
        {"Rectangle2", 0xFFFFFFBF},
    };
    for (const auto &f : flaechen)
        if (QWidget *w = fenster->findChild<QWidget *>(QLatin1String(f.name)))
            flaecheSetzen(w, QColor::fromRgb(f.farbe));
    // The notice at the foot has a thin red border.
    if (auto *hinweis = fenster->findChild<QFrame *>(QStringLiteral("Rectangle2"))) {
        hinweis->setFrameStyle(QFrame::Box | QFrame::Plain);
        hinweis->setLineWidth(1);
        // Starts from the panel's own palette, since a fresh one would drop the fill flaecheSetzen
        // gave it above.
        QPalette p = hinweis->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        hinweis->setPalette(p);
    }
}

} // namespace

Startfenster *Startfenster::instance()
{
    if (s_instance)
        return s_instance;
    auto *w = new Startfenster(ProgramWindow::frame());
    // Stored before show and Event_Open, so that code reached from there asking for the window
    // finds this one and makes no second.
    s_instance = w;
    w->show();
    w->Event_Open();
    return w;
}

Startfenster *Startfenster::existing() { return s_instance; }

Startfenster::Startfenster(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()),
      ui(new Ui::Startfenster)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(930, 500);
    // Needs the widgets setupUi has made, as it finds them by object name.
    aussehenSetzen(this);

    JgList = ui->JgList;
    JahrgNeu = ui->JahrgNeu;
    JahrgNeu1 = ui->JahrgNeu1;
    PEnde = ui->PEnde;
    PEnde1 = ui->PEnde1;
    DatKontrolle = ui->DatKontrolle;
    InfoKomp11111 = ui->InfoKomp11111;
    InfoKomp1111 = ui->InfoKomp1111;

    JgList->header()->setSectionsMovable(false);
    JgList->header()->setSectionResizeMode(QHeaderView::Fixed);
    JgList->header()->setSectionsClickable(false);

    // Each array is filled before its clicks are connected. The lambda holds its own copy of the
    // name, so one slot serves them all: a click on button 7 of Ersatz arrives as ("Ersatz", 7).
    for (const auto &[array, member] : areaArrays()) {
        this->*member = ControlArray<QPushButton>(this, array, areaIndexes(array));
        (this->*member).connect(&QPushButton::clicked, [this, array = array](int index) { areaButton_Action(array, index); });
    }
    Rectangle1 = ControlArray<QFrame>(this, QStringLiteral("Rectangle1"), 1, 6);

    InfoKomp11111->setPixmap(Bilder::InfominiRot2());
    InfoKomp1111->setPixmap(Bilder::InfominiRot2());
    // Presses on the two pictures reach their MouseDown methods through eventFilter, not through a
    // signal.
    InfoKomp11111->installEventFilter(this);
    InfoKomp1111->installEventFilter(this);

    connect(JgList, &QTreeWidget::itemSelectionChanged, this, &Startfenster::JgList_Change);
    connect(JahrgNeu, &QPushButton::clicked, this, &Startfenster::JahrgNeu_Action);
    connect(JahrgNeu1, &QPushButton::clicked, this, &Startfenster::JahrgNeu1_Action);
    connect(PEnde1, &QPushButton::clicked, this, &Startfenster::PEnde1_Action);
    connect(PEnde, &QPushButton::clicked, this, &Startfenster::PEnde_Action);
    connect(DatKontrolle, &QPushButton::clicked, this, &Startfenster::DatKontrolle_Action);
    connect(&ProgramSignals::instance(), &ProgramSignals::yearGroupsChanged, this, &Startfenster::JgListupdate);
    // This also arrives for a choice made in this window, while JgList_Change is still inside
    // makeCurrent.
    connect(&ProgramSignals::instance(), &ProgramSignals::jahrgangGewaehlt, this, &Startfenster::jahrgangGewaehlt);
}

Startfenster::~Startfenster()
{
    delete ui;
}

const ControlArray<QPushButton> &Startfenster::buttonArray(const QString &name) const
{
    // An unknown name yields this empty array, so the reference returned is valid for any input.
    static const ControlArray<QPushButton> none;
    for (const auto &[array, member] : areaArrays())
        if (array == name)
            return this->*member;
    return none;
}

void Startfenster::Event_Open()
{
    // The current year group is chosen again (JgListupdate): a return to
    // the start window keeps its buttons.
    JgListupdate();
    WindowToCenter(this);
}

void Startfenster::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Deletion comes later than closing, so the pointer is cleared here: instance() called in
    // between then opens a new window instead of returning the closing one.
    if (event->isAccepted() && s_instance == this)
        s_instance = nullptr;
}

void Startfenster::JgListupdate()
{
    const QStringList names = JahrgangDaten::namen();
    {
        // clear and setCurrentItem change the selection; unblocked, JgList_Change would choose the
        // year group anew and show its notes again.
        QSignalBlocker block(JgList);
        JgList->clear();
        QTreeWidgetItem *aktuell = nullptr;
        for (const QString &name : names) {
            auto *row = new QTreeWidgetItem(JgList);
            row->setText(0, name);
            if (!aktuell && !Jhrg.isEmpty() && name == Jhrg)
                aktuell = row;
        }
        if (aktuell)
            JgList->setCurrentItem(aktuell);
    }
    auswahlZeigen();
}

void Startfenster::auswahlZeigen()
{
    // Everything goes off first because the calls below only switch on; with no row selected it
    // stays that way.
    ButtonEnable(false);
    const QList<QTreeWidgetItem *> selected = JgList->selectedItems();
    // Until an area button is pressed the columns keep their first colours.
    if (!m_bereich.isEmpty())
        LoeschFarbe(selected.isEmpty() ? 0 : m_bereich.value(selected.first()->text(0), 0));
    if (selected.isEmpty())
        return;
    if (SEKI)
        ButtonEnableSEKI();
    else
        ButtonEnableOst();
}

void Startfenster::ButtonEnable(bool enabled)
{
    for (const YearGroupChoice::AreaButton &b : YearGroupChoice::areaButtons())
        buttonArray(QString::fromLatin1(b.array)).setEnabled(b.index, enabled);
}

// Only switches on: going from an upper to a lower-secondary year group without
// ButtonEnable(false) before it would leave areas 7 and 8 pressable.
void Startfenster::ButtonEnableSEKI()
{
    for (const YearGroupChoice::AreaButton &b : YearGroupChoice::areaButtons())
        if (b.lower)
            buttonArray(QString::fromLatin1(b.array)).setEnabled(b.index, true);
}

void Startfenster::ButtonEnableOst()
{
    for (const YearGroupChoice::AreaButton &b : YearGroupChoice::areaButtons())
        if (b.upper)
            buttonArray(QString::fromLatin1(b.array)).setEnabled(b.index, true);
}

void Startfenster::setPanelFill(int column, const QColor &colour)
{
    QFrame *panel = Rectangle1.value(column);
    if (!panel)
        return;
    flaecheSetzen(panel, colour);
    // Paints at once rather than on return to the event loop, so the colour shows before a window
    // is brought up.
    panel->repaint();
}

// Renders the panel and reads one pixel, so it tells what is painted, not what the palette says; a
// column without a panel gives an invalid colour.
QColor Startfenster::panelFill(int column) const
{
    QFrame *panel = Rectangle1.value(column);
    if (!panel)
        return {};
    return panel->grab().toImage().pixelColor(panel->width() / 2, panel->height() / 2);
}

// An index outside 1 to 4 turns all four white: 0 when nothing is remembered, 7 or 8 for an
// upper-secondary area. With 2, column 2 gets kHighlight and 1, 3 and 4 white.
void Startfenster::LoeschFarbe(int index)
{
    // Only the first four columns take part in the highlighting.
    for (int i = 1; i <= 4; ++i)
        setPanelFill(i, i == index ? kHighlight : QColor(Qt::white));
}

void Startfenster::JgList_Change()
{
    ButtonEnable(false);
    const QList<QTreeWidgetItem *> selected = JgList->selectedItems();
    if (selected.isEmpty())
        return;
    // Taken as a copy before the signals of makeCurrent run, since JgListupdate deletes the rows.
    const QString name = selected.first()->text(0);
    // By the time this returns, jahrgangGewaehlt has run and found the row selected already, so it
    // left finishChoice to the call below.
    YearGroupChoice::makeCurrent(name);
    auswahlZeigen();
    YearGroupChoice::finishChoice(name);
}

void Startfenster::jahrgangGewaehlt()
{
    const QList<QTreeWidgetItem *> selected = JgList->selectedItems();
    // Its own choice is shown already: only the buttons follow the stage.
    const bool gezeigt = !Jhrg.isEmpty() && !selected.isEmpty() && selected.first()->text(0) == Jhrg;
    if (!gezeigt) {
        // Without the block, selecting the row would run JgList_Change, which would choose it
        // again and send this signal anew.
        QSignalBlocker block(JgList);
        JgList->clearSelection();
        const QList<QTreeWidgetItem *> zeilen =
            Jhrg.isEmpty() ? QList<QTreeWidgetItem *>() : JgList->findItems(Jhrg, Qt::MatchExactly);
        if (!zeilen.isEmpty()) {
            JgList->setCurrentItem(zeilen.first());
            zeilen.first()->setSelected(true);
        }
    }
    auswahlZeigen();
    // Only for a choice that had to be selected here; one from the list gets it in JgList_Change.
    if (!gezeigt && !JgList->selectedItems().isEmpty())
        YearGroupChoice::finishChoice(Jhrg);
}

void Startfenster::areaButton_Action(const QString &array, int index)
{
    const Routing::Route route = Routing::buttonRoute(array, index);
    // A button whose window is not in the program yet does nothing.
    if (!Routing::isBound(route.window))
        return;
    // Highlight and note come before the window opens. The note is keyed by Jhrg, so returning to
    // this year group shows its last area again.
    LoeschFarbe(index);
    m_bereich.insert(Jhrg, index);
    Routing::bringUp(route);
}

// Not tied to an area: the route is looked up with index 0, no column is coloured and m_bereich
// stays as it is.
void Startfenster::JahrgNeu_Action() { Routing::bringUp(Routing::buttonRoute(QStringLiteral("JahrgNeu"), 0)); }
void Startfenster::JahrgNeu1_Action() { Routing::bringUp(Routing::buttonRoute(QStringLiteral("JahrgNeu1"), 0)); }

bool Startfenster::InfoKomp11111_MouseDown(int, int)
{
    ShowMessage(QStringLiteral("\nBitte beachten: Nach Änderungen in der Schülerwahl müssen die Schüler über 'Kurse "
                               "einrichten ...' den Kursen neu zugeordnet werden, (unteres Feld)."));
    return false;
}

bool Startfenster::InfoKomp1111_MouseDown(int, int)
{
    ShowMessage(QStringLiteral("\nDie Alternativwahlen können nur in das SEK I-Programm übernommen werden, die Profil- "
                               "und Sportwahlen nur in das Oberstufenprogramm."
                               "\nDie Wahlen und Kurseinteilungen in den übrigen Bereichen können in beide Programme "
                               "und in das Programm 'Mervantis' übernommen werden."
                               "\nDie Wahlen aller Bereiche können in 'Ordalis' mit den Wahlergebnissen und "
                               "Kurslisten gedruckt werden."));
    return false;
}

bool Startfenster::eventFilter(QObject *watched, QEvent *event)
{
    // Other events of the two pictures go on to the base class; the type test also makes the cast
    // below valid.
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (watched == InfoKomp11111)
            return InfoKomp11111_MouseDown(pos.x(), pos.y());
        if (watched == InfoKomp1111)
            return InfoKomp1111_MouseDown(pos.x(), pos.y());
    }
    return QWidget::eventFilter(watched, event);
}

void Startfenster::PEnde1_Action()
{
    // The copy holds what the user stores in this step: the question about
    // unsaved input comes first, as at every end, and "Abbruch" there makes
    // no copy.
    if (!ScopeGuard::beendenErlaubt())
        return;
    // Reached only when the question let the end go on; a refusal leaves ok_ende untouched.
    Sicherungskopie();
    ok_ende = true;
    MenuCommands::quitProgram();
}

// Makes no copy and asks nothing itself before quitProgram is called.
void Startfenster::PEnde_Action()
{
    ok_ende = true;
    MenuCommands::quitProgram();
}

void Startfenster::DatKontrolle_Action() {}
