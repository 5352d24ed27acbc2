/*
 * Shows the courses of one subject side by side in six lists, next to the students not yet placed,
 * and turns clicks, keys and drags into changes of the blocking model. SchreibeKurslisten fills a
 * page of courses, and m_listKurs records which course a list shows; kursVonListe reads that back
 * for the actions. A move first sets raus1, rein1, rausaus and reinin, by VonNach from the marks
 * or by a drop from its data, then changes the model and redraws those two lists. Students are
 * identified by the model row kept in column 0 of a list row.
 */
#include "lists/ui/Kurslisten.h"

#include "blocking/BlockungsMethoden.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/print/Drucken.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Namenspalte.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/WindowHelpers.h"
#include "common/ui/Wartecursor.h"
#include "lists/Fachkurse.h"
#include "lists/KurslistenDruck.h"
#include "lists/ui/KursListe.h"
#include "lists/ui/Listenzeilen.h"
#include "ui_Kurslisten.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidgetItem>

using BlockungsMethoden::modell;
using namespace globalsModule;

namespace {

// Only the first rows of the start course take part in the checks and the
// marked move.
constexpr int MaxZeilenPruefen = 50;

using Listenzeilen::bereiteListeVor;
using Listenzeilen::klassenspalteAnpassen;
using Listenzeilen::zeile;

void bild(QToolButton *knopf, const QPixmap &picture)
{
    // The icon size follows the button's present size, so the button must have its final size
    // first; a 30 by 30 button gets a 28 by 28 icon.
    knopf->setIconSize(knopf->size() - QSize(2, 2));
    Bilder::setzeIcon(knopf, picture);
}

} // namespace

QPointer<Kurslisten> Kurslisten::s_instance;

Kurslisten *Kurslisten::existing() { return s_instance.data(); }

Kurslisten *Kurslisten::instance()
{
    // WA_DeleteOnClose destroys the window on closing and the QPointer then turns null by itself,
    // so the next call builds a new window instead of returning a dangling pointer.
    if (!s_instance) {
        s_instance = new Kurslisten(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

Kurslisten::Kurslisten(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()), ui(std::make_unique<Ui::Kurslisten>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    // The layout's size: room for six course lists whose names and classes
    // stay readable, within a screen 1280 wide (with the frame).
    setFixedSize(size());

    Kurs1 = ControlArray<KursListe>(this, QStringLiteral("Kurs1"), 0, 5);
    ico = ControlArray<QToolButton>(this, QStringLiteral("ico"), 0, 5);
    status = ControlArray<QToolButton>(this, QStringLiteral("status"), 0, 5);
    PruefEinzel = ControlArray<QToolButton>(this, QStringLiteral("PruefEinzel"), 0, 5);
    sch = ControlArray<QLabel>(this, QStringLiteral("sch"), 0, 5);
    s = ControlArray<QLabel>(this, QStringLiteral("s"), QList<int> {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16});
    for (int i = 0; i < Listen::Spalten; ++i)
        m_tafelRahmen[std::size_t(i)] = findChild<QFrame *>(QStringLiteral("Rectangle%1").arg(i + 1));

    // The splitter bars between the columns, by the names the window gives
    // them; no column can be pushed to nothing.
    for (int i = 1; i < ui->Spalten->count(); ++i) {
        // Handle 0 of a QSplitter lies before the first column and stays hidden, so the loop
        // starts at 1; widget 0 gets its minimum width after it.
        ui->Spalten->handle(i)->setObjectName(QStringLiteral("imSplitter%1").arg(i));
        ui->Spalten->widget(i)->setMinimumWidth(40);
    }
    ui->Spalten->widget(0)->setMinimumWidth(40);
    // "nicht gesetzt:" shows names only: it stays narrow, and the course
    // lists share the rest equally.
    Listenzeilen::gleichVerteilen(ui->Spalten, 0, 107);

    bereiteListeVor(ui->UmwahlSch, 0);
    // Tab goes through the lists in the window's own order; the picture
    // buttons take no focus.
    const QList<QWidget *> folge {ui->UmwahlSch, Kurs1[0], Kurs1[1], Kurs1[2], Kurs1[3], ui->FachList1,
                                  Kurs1[4], Kurs1[5], ui->CheckBox1, ui->ZeigeEinfrier};
    for (int i = 1; i < folge.size(); ++i)
        setTabOrder(folge.at(i - 1), folge.at(i));
    for (KursListe *liste : Kurs1)
        bereiteListeVor(liste, 24);
    Namenspalte::einrichten(namenslisten(), 1);
    ui->FachList1->header()->setSectionsClickable(false);
    ui->FachList1->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    ui->FachList1->header()->resizeSection(0, 35);
    ui->FachList1->header()->setStretchLastSection(true);

    for (int i = 0; i < Listen::Spalten; ++i) {
        KursListe *liste = Kurs1[i];
        // i is captured by value: the callbacks run long after the loop and need the number of the
        // list they were made for.
        liste->ziehen = [this, i] { return Kurs1_DragRow(i); };
        liste->ablegen = [this, i](const QMimeData *daten) { Kurs1_DropObject(i, daten); };
        bild(PruefEinzel[i], Bilder::PfeilFrage());
        bild(status[i], Bilder::lock());
        // These pictures are placeholders: Event_Open further down reaches zeigeTafeln, which sets
        // the lock and mark pictures from m_marken.
        bild(ico[i], i == 1 ? Bilder::raus() : i == 2 ? Bilder::Kugelorange() : Bilder::rein());
    }
    bild(ui->UmwPruef, Bilder::Button());
    bild(ui->SchEinfrier, Bilder::lock());
    bild(ui->SchAuftau1, Bilder::unlock());
    bild(ui->GrAusgleichAlle, Bilder::ausgl());
    bild(ui->GrAusgleichKurs, Bilder::ausgl1());
    bild(ui->PruefWechselEinfach, Bilder::w());
    bild(ui->PruefWechselExtrem, Bilder::ww());
    bild(ui->WechselAusf, Bilder::laden());
    bild(ui->links, Bilder::ArrowButtonL());
    bild(ui->rechts, Bilder::ArrowButtonR());
    ui->AutoButton1->setBackdrop(Bilder::print());
    ui->AusgangWin->setBackdrop(Bilder::Exit1());

    connect(ui->FachList1, &QTreeWidget::itemSelectionChanged, this, &Kurslisten::FachList1_Change);
    connect(ui->rechts, &QToolButton::clicked, this, &Kurslisten::rechts_Action);
    connect(ui->links, &QToolButton::clicked, this, &Kurslisten::links_Action);
    connect(ui->UmwPruef, &QToolButton::clicked, this, &Kurslisten::UmwPruef_Action);
    connect(ui->GrAusgleichAlle, &QToolButton::clicked, this, &Kurslisten::GrAusgleichAlle_Action);
    connect(ui->GrAusgleichKurs, &QToolButton::clicked, this, &Kurslisten::GrAusgleichKurs_Action);
    connect(ui->SchEinfrier, &QToolButton::clicked, this, &Kurslisten::SchEinfrier_Action);
    connect(ui->SchAuftau1, &QToolButton::clicked, this, &Kurslisten::SchAuftau1_Action);
    connect(ui->ZeigeEinfrier, &QPushButton::clicked, this, &Kurslisten::ZeigeEinfrier_Action);
    connect(ui->PruefWechselEinfach, &QToolButton::clicked, this, &Kurslisten::PruefWechselEinfach_Action);
    connect(ui->PruefWechselExtrem, &QToolButton::clicked, this, &Kurslisten::PruefWechselExtrem_Action);
    connect(ui->WechselAusf, &QToolButton::clicked, this, &Kurslisten::WechselAusf_Action);
    connect(ui->AutoButton1, &AutoButton::Action, this, &Kurslisten::AutoButton1_Action);
    connect(ui->AusgangWin, &AutoButton::Action, this, &Kurslisten::AusgangWin_Action);
    PruefEinzel.connect(&QToolButton::clicked, [this](int i) { PruefEinzel_Action(i); });
    status.connect(&QToolButton::clicked, [this](int i) { status_Action(i); });
    ico.connect(&QToolButton::clicked, [this](int i) { ico_Action(i); });
    // "<" runs the single test wherever the focus is in the window: the
    // lists would take it for a type-ahead search, the other controls pass
    // it on to the window.
    for (QAbstractItemView *liste : findChildren<QAbstractItemView *>())
        liste->installEventFilter(this);

    connect(&ProgramSignals::instance(), &ProgramSignals::blockungBeendet, this, [this] {
        // Set before close(), because close() runs closeEvent at once and Event_Close reads the
        // flag to keep from reporting changes to a blocking that has ended.
        m_mitBlockungBeendet = true;
        close();
    });
    connect(&ProgramSignals::instance(), &ProgramSignals::blockungGeladen, this, &Kurslisten::neuBeginnen);

    // A random number for this window, written into its drags, so that a drop can tell them from
    // those of another window or another running copy of the program that uses the same format.
    m_kennung = QRandomGenerator::global()->generate64();
    // Comes last: it writes into the lists, labels and buttons looked up above.
    Event_Open();
}

Kurslisten::~Kurslisten() = default;

int Kurslisten::kursVonListe(int i) const
{
    // 0 stands for no course, as courses count from 1. An index of -1, which start() and ziel()
    // return for a missing mark, gives 0 as well, so callers need just one test.
    return i >= 0 && i < Listen::Spalten ? m_listKurs[std::size_t(i)] : 0;
}

// ---- Opening and closing ----

void Kurslisten::Event_Open()
{
    neuBeginnen();
    // Cleared on opening, so that Event_Close reports just what has changed since then.
    modell().wechsel = false;
    WindowToCenter(this);
}

// Runs on opening and again whenever a blocking was loaded. It remembers the subject and page,
// resets the window's state, rebuilds the subject list and then shows the same subject again if
// the model still has it; otherwise the course lists stay empty.
void Kurslisten::neuBeginnen()
{
    // The subject shown, when the same blocking was loaded anew and still
    // has it; its code as the blocking has it now.
    QString fach;
    // Course rows may have shifted with the reload, so the subject is found by the number of its
    // first course, not by row. The first three characters of the label are taken as the subject
    // code: "Deu1" gives "Deu".
    if (modell().jahrgang() == m_jahrgang && modell().art() == m_art) {
        for (int k = 1; k <= modell().KursZahl() && fach.isEmpty(); ++k)
            if (m_fachKurs != 0 && modell().kurs(k).nummer == m_fachKurs)
                fach = modell().kurs(k).label.left(3);
        // A subject with no placed course has none to be found by: its code.
        if (m_fachKurs == 0)
            fach = m_fach;
    }
    // Saved before the reset below; SchreibeKurslisten brings it back into range if the subject
    // now has fewer courses.
    const int beg = m_beg;
    m_jahrgang = modell().jahrgang();
    m_art = modell().art();
    // Nothing of an earlier model survives: no course rows.
    m_fach.clear();
    m_kurs.clear();
    m_beg = 0;
    m_fachKurs = 0;
    rein1 = raus1 = -1;
    reinin = rausaus = 0;
    FachList();
    LoeschKurse();
    for (int i = 0; i < Listen::Spalten; ++i)
        Kurs1[i]->headerItem()->setText(1, QStringLiteral("Kurs %1").arg(i + 1));
    ui->UmwahlSch->clear();
    for (QWidget *w : {static_cast<QWidget *>(s[1]), static_cast<QWidget *>(ui->links),
                       static_cast<QWidget *>(ui->rechts)})
        w->show();
    const auto zeilen = ui->FachList1->findItems(fach, Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
    if (fach.isEmpty() || zeilen.isEmpty())
        return;
    {
        // Selecting the row would otherwise run FachList1_Change, and the lists would be filled
        // once for page 1 and again below.
        QSignalBlocker sperre(ui->FachList1);
        zeilen.first()->setSelected(true);
    }
    m_fach = fach;
    SchreibeKurslisten(m_fach, beg);
}

void Kurslisten::closeEvent(QCloseEvent *e)
{
    // The window never refuses to close.
    Event_Close();
    e->accept();
}

void Kurslisten::Event_Close()
{
    // One signal at closing covers whatever set wechsel while the window was open; none is sent
    // when the blocking itself was ended.
    if (!m_mitBlockungBeendet && modell().wechsel)
        emit ProgramSignals::instance().blockungGeaendert();
}

void Kurslisten::AusgangWin_Action() { close(); }

// ---- Keys ----

bool Kurslisten::istEinzeltest(const QEvent *e)
{
    // Compares the text typed, not a key code, since the key that yields "<" differs between
    // keyboard layouts.
    return e->type() == QEvent::KeyPress && static_cast<const QKeyEvent *>(e)->text() == QLatin1String("<");
}

bool Kurslisten::eventFilter(QObject *o, QEvent *e)
{
    if (!istEinzeltest(e))
        return QWidget::eventFilter(o, e);
    // Returning true afterwards keeps the key from the list and from keyPressEvent, so the test
    // runs once.
    Einzelpruef();
    return true;
}

void Kurslisten::keyPressEvent(QKeyEvent *e)
{
    if (istEinzeltest(e))
        Einzelpruef();
    else
        QWidget::keyPressEvent(e);
}

// ---- Subject list ----

void Kurslisten::FachList()
{
    QSignalBlocker sperre(ui->FachList1);
    ui->FachList1->clear();
    // A subject with 3 unplaced students gets "3" in column 1; with none the cell stays empty.
    // Column 0 must hold the bare code, as FachList1_Change and the findItems calls read it back.
    for (const Listen::FachZeile &z : Listen::faecher(modell())) {
        const bool vollstaendig = z.unplatziert == 0;
        auto *it = new QTreeWidgetItem(
            QStringList {z.code, vollstaendig ? QString() : QString::number(z.unplatziert)});
        // Subjects with unplaced students in red, complete ones in bold
        // dark grey.
        QFont f = ui->FachList1->font();
        f.setBold(vollstaendig);
        it->setFont(0, f);
        const QColor farbe = vollstaendig ? QColor(80, 80, 80) : QColor(255, 0, 0);
        it->setForeground(0, farbe);
        it->setForeground(1, farbe);
        ui->FachList1->addTopLevelItem(it);
    }
}

// Shows the first page of the chosen subject. With no row selected the course lists stay as they
// are.
void Kurslisten::FachList1_Change()
{
    QTreeWidget *liste = ui->FachList1;
    for (int r = 0; r < liste->topLevelItemCount(); ++r)
        if (liste->topLevelItem(r)->isSelected()) {
            m_fach = liste->topLevelItem(r)->text(0);
            SchreibeKurslisten(m_fach, 1);
            return;
        }
}

// Paging moves by one course, not by a whole page. With 8 courses the first position goes up to 8
// - 5 = 3, which shows courses 3 to 8.
void Kurslisten::rechts_Action()
{
    const int n = int(m_kurs.size());
    SchreibeKurslisten(m_fach, std::max(1, std::min(m_beg + 1, n - 5)));
}

void Kurslisten::links_Action() { SchreibeKurslisten(m_fach, std::max(1, m_beg - 1)); }

// ---- Filling the course lists ----

void Kurslisten::LoeschKurse()
{
    for (int i = 0; i < Listen::Spalten; ++i) {
        Kurs1[i]->clear();
        sch[i]->clear();
        // Dropped together with the rows, so that no action can reach a course through an emptied
        // list.
        m_listKurs[std::size_t(i)] = 0;
    }
    m_marken = Listen::Wechselmarken();
    zeigeTafeln();
}

QList<QTreeWidget *> Kurslisten::namenslisten() const
{
    QList<QTreeWidget *> out {ui->UmwahlSch};
    for (KursListe *liste : Kurs1)
        out << liste;
    return out;
}

void Kurslisten::namenKuerzen()
{
    // While SchreibeKurslisten is filling, each list written would otherwise shorten the names
    // again. A single list rewritten after a move gets its names shortened here at once.
    if (!m_fuellen)
        Namenspalte::kuerzen(namenslisten(), 1);
}

// Shows a page of the subject's courses from position beg, counted from 1, with the unplaced
// students and freshly proposed marks. Marks the user had set are replaced; a move that should
// keep them redraws through nachWechsel instead.
void Kurslisten::SchreibeKurslisten(const QString &code, int beg)
{
    // The names of all lists are shortened together once they are in.
    m_fuellen = true;
    LoeschKurse();
    m_kurs = Listen::geblKurse(modell(), code);
    m_fachKurs = m_kurs.empty() ? 0 : modell().kurs(m_kurs.front()).nummer;
    const int n = int(m_kurs.size());
    // max is applied last so that a subject with fewer than six courses still starts at 1: with n
    // = 4, min(beg, -1) is -1 and becomes 1.
    m_beg = std::max(1, std::min(beg, n - 5));
    std::array<bool, Listen::Spalten> offen {};
    std::array<int, Listen::Spalten> groesse {};
    for (int i = 0; i < Listen::Spalten; ++i) {
        // m_beg counts from 1 and the vector from 0: with m_beg = 3, list 0 shows m_kurs[2].
        const std::size_t pos = std::size_t(m_beg - 1 + i);
        if (pos < m_kurs.size()) {
            SchreibeKurs(m_kurs[pos], i);
            offen[std::size_t(i)] = Listen::offen(modell(), m_kurs[pos]);
            // Read from the filled list, so SchreibeKurs has to run first.
            groesse[std::size_t(i)] = Kurs1[i]->topLevelItemCount();
        } else {
            Kurs1[i]->headerItem()->setText(1, QStringLiteral("  "));
        }
    }
    const bool blaettern = n > Listen::Spalten;
    for (QWidget *w : {static_cast<QWidget *>(s[1]), static_cast<QWidget *>(ui->links),
                       static_cast<QWidget *>(ui->rechts)})
        w->setVisible(blaettern);
    // Gets the full course count n, not the number shown, because the rules for one, two or more
    // courses depend on it.
    m_marken.fuelle(n, offen, groesse);
    zeigeTafeln();
    SchreibeUmwahl(code);
    m_fuellen = false;
    namenKuerzen();
}

// Rewrites list i with course k: heading, students in name order and their count. The selection in
// the list is lost, while the marks are left alone. A list out of range, or a course out of range
// such as 0 for no course, changes nothing.
void Kurslisten::SchreibeKurs(int k, int i)
{
    if (i < 0 || i >= Listen::Spalten || k < 1 || k > modell().KursZahl())
        return;
    KursListe *liste = Kurs1[i];
    liste->clear();
    // The block on a line of its own: the whole heading stays readable in
    // a narrow column.
    liste->headerItem()->setText(1, Listen::kursKopf(modell(), k).replace(QStringLiteral(" (Bl "), QStringLiteral("\n(Bl ")));
    const std::vector<int> schueler = Listen::nachNamen(modell(), Listen::schuelerImKurs(modell(), k));
    const Kurzname::Zwillinge zwillinge = modell().zwillinge();
    for (std::size_t r = 0; r < schueler.size(); ++r) {
        const int st = schueler[r];
        const BlockungsMethoden::Schueler &x = modell().schueler(st);
        // Column 0 carries the student's row in the model. Drags, checks and locks read it back
        // from the text, so it must stay a plain number.
        QTreeWidgetItem *z = zeile(liste, {QString::number(st), QString(), x.klasse}, r % 2 == 0);
        Namenspalte::setzen(z, 1, x.name, x.vorname, QString(), zwillinge.zusatz(x.nummer.toLongLong()));
    }
    klassenspalteAnpassen(liste);
    sch[i]->setText(QString::number(schueler.size()));
    m_listKurs[std::size_t(i)] = k;
    namenKuerzen();
}

void Kurslisten::SchreibeUmwahl(const QString &code)
{
    ui->UmwahlSch->clear();
    const Kurzname::Zwillinge zwillinge = modell().zwillinge();
    for (int st : Listen::unplatzierte(modell(), code)) {
        const BlockungsMethoden::Schueler &x = modell().schueler(st);
        QTreeWidgetItem *z = zeile(ui->UmwahlSch, {QString::number(st), QString()}, false);
        Namenspalte::setzen(z, 1, x.name, x.vorname, QString(), zwillinge.zusatz(x.nummer.toLongLong()));
    }
    namenKuerzen();
}

// Brings the buttons in line with m_marken, which draws nothing itself, so it has to be called
// after a change of marks or locks. The check button needs both a start mark and visible buttons.
void Kurslisten::zeigeTafeln()
{
    for (int i = 0; i < Listen::Spalten; ++i) {
        const Listen::Tafel &t = m_marken.tafel(i);
        const bool knoepfe = t.zeigtKurs && t.knoepfe;
        bild(status[i], t.offen ? Bilder::unlock() : Bilder::lock());
        bild(ico[i], t.marke == Listen::Marke::Start  ? Bilder::raus()
                     : t.marke == Listen::Marke::Ziel ? Bilder::rein()
                                                      : Bilder::Kugelorange());
        status[i]->setVisible(knoepfe);
        ico[i]->setVisible(knoepfe);
        PruefEinzel[i]->setVisible(knoepfe && t.pruefen);
    }
}

// ---- Course locks and move marks ----

void Kurslisten::status_Action(int i)
{
    const int k = kursVonListe(i);
    if (k == 0)
        return;
    // sperreKurs acts on the model and reports the outcome; the panel follows that result instead
    // of toggling by itself, so the two stay in step.
    switch (Listen::sperreKurs(modell(), k)) {
    case Listen::Sperrwirkung::Gesperrt:
        m_marken.gesperrt(i);
        break;
    case Listen::Sperrwirkung::Freigegeben:
        m_marken.freigegeben(i);
        break;
    case Listen::Sperrwirkung::Keine:
        break;
    }
    zeigeTafeln();
}

void Kurslisten::ico_Action(int i)
{
    if (!m_marken.klickMarke(i))
        MsgBox(QStringLiteral("Kurs ist eingefroren."));
    zeigeTafeln();
}

// ---- Moves by drag and drop ----

bool Kurslisten::SchWechselPruef(int st, int nach, int von) const
{
    return Listen::SchWechselPruef(modell(), st, nach, von);
}

// Packs the selected rows as lines of text: the window number, the list, the course, then one
// student row per line. Course 14 in list 2 with students 7 and 31 gives 2, 14, 7, 31 after the
// window number. Without a selection just the three leading parts exist and no drag starts.
QMimeData *Kurslisten::Kurs1_DragRow(int a) const
{
    const int k = kursVonListe(a);
    // A locked course gives nobody up.
    if (k == 0 || !m_marken.tafel(a).offen)
        return nullptr;
    QStringList teile {QString::number(m_kennung), QString::number(a), QString::number(k)};
    const KursListe *liste = Kurs1[a];
    for (int r = 0; r < liste->topLevelItemCount(); ++r)
        if (liste->topLevelItem(r)->isSelected())
            teile << liste->topLevelItem(r)->text(0);
    if (teile.size() == 3)
        return nullptr;
    auto *daten = new QMimeData;
    daten->setData(liste->format(), teile.join(QLatin1Char('\n')).toLatin1());
    return daten;
}

// Reads back the lines written by Kurs1_DragRow and checks them before the model is touched. A
// drop on the list it came from, on a locked course or on a list without a course does nothing and
// shows no message.
void Kurslisten::Kurs1_DropObject(int j, const QMimeData *daten)
{
    if (!daten || !Kurs1[j])
        return;
    const QString &format = Kurs1[j]->format();
    if (!daten->hasFormat(format))
        return;
    const QStringList teile = QString::fromLatin1(daten->data(format)).split(QLatin1Char('\n'));
    // Made by this window, from a list that still shows the course it
    // showed when the drag began.
    bool ok = teile.size() > 3 && teile.at(0).toULongLong() == m_kennung;
    const int von = ok ? teile.at(1).toInt(&ok) : -1;
    // The course is compared as well as the list, since a refill could put another course into
    // list von while the drag is under way.
    ok = ok && von >= 0 && von < Listen::Spalten && kursVonListe(von) != 0
        && teile.at(2).toInt() == kursVonListe(von);
    const int nach = kursVonListe(j);
    if (!ok || nach == 0 || !m_marken.tafel(j).offen || j == von)
        return;
    std::vector<int> schueler;
    for (int i = 3; i < teile.size(); ++i) {
        bool zahl = false;
        const int st = teile.at(i).toInt(&zahl);
        // A line that is no number or no valid student is left out; the others still move.
        if (zahl && Listen::gueltigerSchueler(modell(), st))
            schueler.push_back(st);
    }
    // Set before the move, because nachWechsel redraws from these four values.
    rein1 = j;
    raus1 = von;
    reinin = nach;
    rausaus = kursVonListe(von);
    Listen::verschiebe(modell(), schueler, reinin, rausaus, ui->CheckBox1->isChecked());
    nachWechsel();
}

// Redraws just the two courses of the move, from the values that VonNach or the drop has set. Page
// and marks stay, so a further move between the same courses can follow directly.
void Kurslisten::nachWechsel()
{
    SchreibeKurs(reinin, rein1);
    SchreibeKurs(rausaus, raus1);
}

// ---- Marked moves ----

bool Kurslisten::VonNach()
{
    // Turns the marks into the lists and courses of the move that follows. The members are set
    // even when a mark is missing, so callers must go by the return value; with both marks missing
    // both messages appear.
    raus1 = m_marken.start();
    rein1 = m_marken.ziel();
    rausaus = kursVonListe(raus1);
    reinin = kursVonListe(rein1);
    if (raus1 < 0)
        MsgBox(QStringLiteral("Bitte Startkurs angeben."));
    if (rein1 < 0)
        MsgBox(QStringLiteral("Bitte Zielkurs angeben."));
    return rausaus != 0 && reinin != 0;
}

int Kurslisten::schuelerDerZeile(const QTreeWidget *liste, int r) { return liste->topLevelItem(r)->text(0).toInt(); }

namespace {
// Narrows the 64-bit numbers from the shared list helper to the int rows that the blocking
// functions take.
std::vector<int> alsSchueler(const std::vector<qint64> &nummern) { return std::vector<int>(nummern.begin(), nummern.end()); }
} // namespace

std::vector<int> Kurslisten::SchuelerVon(int i) const
{
    return alsSchueler(Listenzeilen::schuelerVon(Kurs1[i], false, MaxZeilenPruefen));
}

std::vector<int> Kurslisten::SchuelerSelectVon(int i) const
{
    return alsSchueler(Listenzeilen::schuelerVon(Kurs1[i], true, MaxZeilenPruefen));
}

void Kurslisten::waehleZeilen(int i, const std::vector<bool> &auswahl)
{
    KursListe *liste = Kurs1[i];
    // auswahl[r] belongs to row r, so the students checked must come from the rows in list order,
    // starting at the first. This adds to the selection: rows marked false or beyond the end of
    // auswahl keep the state they had.
    for (std::size_t r = 0; r < auswahl.size() && int(r) < liste->topLevelItemCount(); ++r)
        if (auswahl[r])
            liste->topLevelItem(int(r))->setSelected(true);
}

void Kurslisten::PruefWechselEinfach_Action()
{
    if (!VonNach())
        return;
    // The result appears as selected rows in the start list, which the user can alter before
    // WechselAusf_Action moves them.
    waehleZeilen(raus1, Listen::pruefeEinfach(modell(), SchuelerVon(raus1), reinin, rausaus));
}

void Kurslisten::PruefWechselExtrem_Action()
{
    if (!VonNach())
        return;
    waehleZeilen(raus1, Listen::pruefeMitHilfe(modell(), SchuelerVon(raus1), reinin, rausaus));
}

void Kurslisten::WechselAusf_Action()
{
    if (!VonNach())
        return;
    // Takes the selected students within the limit of MaxZeilenPruefen rows; a drag has no such
    // limit.
    Listen::verschiebe(modell(), SchuelerSelectVon(raus1), reinin, rausaus, ui->CheckBox1->isChecked());
    nachWechsel();
}

// The button's index is not needed: it shows beside the start mark alone, and VonNach finds that
// list itself.
void Kurslisten::PruefEinzel_Action(int) { Einzelpruef(); }

void Kurslisten::Einzelpruef()
{
    if (!VonNach())
        return;
    const KursListe *liste = Kurs1[raus1];
    int st = 0;
    // Stops at the first selected row, so one student is tested however many are selected; st == 0
    // doubles as the sign that none was found yet.
    for (int r = 0; r < liste->topLevelItemCount() && st == 0; ++r)
        if (liste->topLevelItem(r)->isSelected())
            st = schuelerDerZeile(liste, r);
    if (st == 0)
        return;
    QString text;
    {
        // The inner block limits warte to the check, so it is gone before the message box opens.
        Wartecursor warte;
        text = Listen::einzelpruefung(modell(), st, reinin, rausaus);
    }
    if (!text.isEmpty())
        MsgBox(text);
}

// ---- Placing unplaced students ----

void Kurslisten::UmwPruef_Action()
{
    if (m_kurs.empty())
        return;
    // With a selection one student is tried, the first that selectedItems returns, even if more
    // rows are selected. Without one the rows from the top are tried, up to MaxEinfuegen.
    std::vector<int> kandidaten;
    QTreeWidget *umwahl = ui->UmwahlSch;
    const QList<QTreeWidgetItem *> gewaehlt = umwahl->selectedItems();
    if (!gewaehlt.isEmpty())
        kandidaten.push_back(gewaehlt.first()->text(0).toInt());
    else
        for (int r = 0; r < umwahl->topLevelItemCount() && r < Listen::MaxEinfuegen; ++r)
            kandidaten.push_back(schuelerDerZeile(umwahl, r));
    // A start mark is not asked for, as unplaced students leave no course. The target is read
    // before the refill below, which proposes new marks.
    rein1 = m_marken.ziel();
    if (rein1 < 0) {
        MsgBox(QStringLiteral("Bitte Zielkurs angeben."));
        return;
    }
    reinin = kursVonListe(rein1);
    const QStringList meldungen = Listen::einfuegen(modell(), kandidaten, reinin, ui->CheckBox1->isChecked(),
                                                    [](const QString &objekt) { return ConfirmEintrag(objekt); });
    // Both displays are rebuilt, since placing students changes the lists as well as the unplaced
    // count beside the subject.
    SchreibeKurslisten(m_fach, m_beg);
    FachList();
    {
        // The subject stays chosen, on the page it was.
        QSignalBlocker sperre(ui->FachList1);
        // Without the blocker, selecting the row would run FachList1_Change, which goes back to
        // page 1.
        const auto zeilen = ui->FachList1->findItems(m_fach, Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
        if (!zeilen.isEmpty())
            zeilen.first()->setSelected(true);
    }
    // Shown last, so that the lists already display the result while the user reads the messages.
    for (const QString &m : meldungen)
        MsgBox(m);
}

// ---- Balancing ----

void Kurslisten::GrAusgleichAlle_Action()
{
    // Takes no subject, unlike GrAusgleichKurs_Action. The refill keeps the page in view but
    // proposes the marks anew.
    const Listen::Ausgleich a = Listen::ausgleichAlle(modell());
    SchreibeKurslisten(m_fach, m_beg);
    MsgBox(a.meldung());
}

void Kurslisten::GrAusgleichKurs_Action()
{
    const Listen::Ausgleich a = Listen::ausgleichFach(modell(), m_fach);
    SchreibeKurslisten(m_fach, m_beg);
    // Without a subject shown there was nothing to balance.
    if (!m_fach.isEmpty())
        MsgBox(a.meldung());
}

// ---- Locking students ----

void Kurslisten::SchEinfrier_Action()
{
    // Covers the selection in all six course lists at once, whatever their marks; the unplaced
    // students in UmwahlSch are left out. The rows stay selected.
    for (KursListe *liste : Kurs1)
        for (int r = 0; r < liste->topLevelItemCount(); ++r)
            if (liste->topLevelItem(r)->isSelected())
                Listen::sperreSchueler(modell(), schuelerDerZeile(liste, r), true);
}

void Kurslisten::SchAuftau1_Action()
{
    for (KursListe *liste : Kurs1)
        for (int r = 0; r < liste->topLevelItemCount(); ++r) {
            QTreeWidgetItem *it = liste->topLevelItem(r);
            if (it->isSelected()) {
                Listen::sperreSchueler(modell(), schuelerDerZeile(liste, r), false);
                // Clearing the selection here does not disturb the loop, which goes by row index
                // and not over a list of selected items.
                it->setSelected(false);
            }
        }
}

void Kurslisten::ZeigeEinfrier_Action()
{
    for (KursListe *liste : Kurs1)
        for (int r = 0; r < liste->topLevelItemCount(); ++r)
            liste->topLevelItem(r)->setSelected(Listen::gesperrt(modell(), schuelerDerZeile(liste, r)));
}

// ---- Printing ----

void Kurslisten::AutoButton1_Action()
{
    // Copied so that the drawing function holds its own subject code; the model itself is read
    // when the drawing runs.
    const QString code = m_fach;
    // Without a subject there is nothing to print: it is said, and why
    // none can be chosen.
    if (code.isEmpty()) {
        globalsModule::MsgBox(ui->FachList1->topLevelItemCount() == 0
                                  ? QStringLiteral("Im Jahrgang %1 gibt es in diesem Bereich keine Kurse; es wurde nichts "
                                                   "gedruckt.")
                                        .arg(modell().jahrgang())
                                  : QStringLiteral("Bitte zuerst ein Fach auswählen."));
        return;
    }
    const QString jahrgang = modell().jahrgang();
    // Straight to the printer, as a list to hand out.
    Drucken::drucke(
        [code, jahrgang](QPainter *&g, qint64 w, qint64 h) { Listen::DruckKurse(g, w, h, modell(), code, jahrgang); },
        false);
}
