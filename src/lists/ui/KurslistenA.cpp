/*
 * Shows the courses of one chosen subject side by side with their students and stores each
 * accepted drop of students on another list in its own transaction. A selection in either subject
 * list sets m_fach, m_area and m_kurs, and m_start then decides which of those courses fall on the
 * six lists. SchreibeKurslisten turns that state into the page and takes m_stand along, which the
 * next drop hands to the move for checking. Changes signalled from elsewhere go through
 * fachNeuLesen, which reads the courses again before the page is filled.
 */
#include "lists/ui/KurslistenA.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/Namenspalte.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/WindowHelpers.h"
#include "lists/AKurslisten.h"
#include "lists/ui/KursListe.h"
#include "lists/ui/Listenzeilen.h"
#include "ui_KurslistenA.h"

#include <QHeaderView>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidgetItem>

using namespace globalsModule;
using AKurslisten::Listen;

// Empties itself when the closed window is deleted, so instance() then builds a new one.
QPointer<KurslistenA> KurslistenA::s_instance;

namespace {
// Only the first rows of a list are collected.
constexpr int MaxZeilen = 50;
const QString Format = QStringLiteral("application/x-ordalis-kurslisten-a");

// The rows of a course list: the first, third, ... tinted, the others
// white.
void fuellen(QTreeWidget *liste, const std::vector<AKurslisten::Zeile> &zeilen)
{
    // Column 0 takes the student's number as text; drags and schuelerVon read it back from there.
    // Tinting and fitting the class column come last because both go over all the rows.
    liste->clear();
    for (const AKurslisten::Zeile &z : zeilen) {
        QTreeWidgetItem *it = Listenzeilen::zeile(liste, {QString::number(z.schueler), QString(), z.klasse}, false);
        Namenspalte::setzen(it, 1, z.nachname, z.vorname, QString(), z.zusatz);
        if (z.inklusion)
            Listenzeilen::inklusion(it);
    }
    Listenzeilen::toenen(liste);
    Listenzeilen::klassenspalteAnpassen(liste);
}

// The code in the first selected row, or an empty string when nothing is selected; fachGewaehlt
// passes either on to fachWahl.
QString gewaehlt(const QTreeWidget *liste)
{
    const QList<QTreeWidgetItem *> zeilen = liste->selectedItems();
    return zeilen.isEmpty() ? QString() : zeilen.first()->text(0);
}
} // namespace

KurslistenA *KurslistenA::existing() { return s_instance.data(); }

KurslistenA *KurslistenA::instance()
{
    if (!s_instance) {
        s_instance = new KurslistenA(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

KurslistenA::KurslistenA(QWidget *parent) : QWidget(parent, ProgramWindow::flags()), ui(std::make_unique<Ui::KurslistenA>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    // setupUi has to run first, as it creates the lists gathered here.
    m_kurs1 = ControlArray<KursListe>(this, QStringLiteral("Kurs1"), 0, Listen - 1);

    // The splitter bars between the lists and before the panel, by the
    // names the window gives them; no list can be pushed to nothing.
    for (int i = 1; i < ui->Spalten->count(); ++i)
        ui->Spalten->handle(i)->setObjectName(QStringLiteral("imSplitter%1").arg(i));
    for (int i = 0; i < ui->Spalten->count(); ++i)
        ui->Spalten->setStretchFactor(i, i < Listen ? 1 : 0);
    // The layout's size leaves each list room for a long name with its
    // initial, the class and the scroll bar, within a screen of 1366 x 768;
    // the panel keeps its own width.
    layout()->activate();
    // Works from the splitter's current width, so it has to follow the activation of the layout.
    // The panel is the pane behind the last list, hence the index Listen.
    Listenzeilen::gleichVerteilen(ui->Spalten, Listen, ui->Rectangle1->minimumWidth());

    for (int j = 0; j < Listen; ++j) {
        KursListe *liste = m_kurs1[j];
        if (!liste)
            continue;
        // This switches clicks on the headings off, so the call below that allows them again has
        // to stay after it.
        Listenzeilen::bereiteListeVor(liste, 24);
        liste->setFormat(Format);
        liste->ziehen = [this, j] { return Kurs1_DragRow(j); };
        liste->ablegen = [this, j](const QMimeData *daten) { Kurs1_DropObject(j, daten); };
        // A click on a heading sorts by the name order, whichever column.
        liste->header()->setSectionsClickable(true);
        connect(liste->header(), &QHeaderView::sectionClicked, this, [this, j] { kopfGeklickt(j); });
    }
    Namenspalte::einrichten(namenslisten(), 1);
    for (QTreeWidget *f : {ui->FachList1, ui->FachList2})
        f->header()->setSectionsClickable(false);
    Bilder::setzeIcon(ui->zurueck, Bilder::ArrowButtonL());
    Bilder::setzeIcon(ui->vorw, Bilder::ArrowButtonR());
    ui->AusgangWin->setBackdrop(Bilder::Exit1());

    connect(ui->FachList1, &QTreeWidget::itemSelectionChanged, this, &KurslistenA::FachList1_Change);
    connect(ui->FachList2, &QTreeWidget::itemSelectionChanged, this, &KurslistenA::FachList2_Change);
    connect(ui->zurueck, &QToolButton::clicked, this, &KurslistenA::zurueck_Action);
    connect(ui->vorw, &QToolButton::clicked, this, &KurslistenA::vorw_Action);
    connect(ui->AusgangWin, &AutoButton::Action, this, &KurslistenA::AusgangWin_Action);

    // Courses made, deleted or moved between elsewhere: the lists show
    // them as stored (they hold no input of their own).
    connect(&ProgramSignals::instance(), &ProgramSignals::kurseGeaendert, this, [this](const QString &jahrgang, int art) {
        // An empty year group or an area of 0 in the notice matches whatever is shown. With area 4
        // on the page, a notice for area 5 is passed over, while one for 0 or 4 reads the courses
        // again.
        if ((jahrgang.isEmpty() || jahrgang == m_scope.jahrgang()) && (art == 0 || art == m_area) && !m_fach.isEmpty())
            fachNeuLesen();
    });
    // Students deleted, renamed or moved: the lists name them as stored,
    // and a drop checks what it moves against them.
    connect(&ProgramSignals::instance(), &ProgramSignals::schuelerGeaendert, this, [this](const QString &jahrgang) {
        if (jahrgang == m_scope.jahrgang() && !m_fach.isEmpty())
            fachNeuLesen();
    });
    // What a drop checks (the subject's courses and their students),
    // changed elsewhere.
    m_scope.folgtGelesenem([this] { return m_stand; }, [this] {
        if (!m_fach.isEmpty())
            fachNeuLesen();
    });

    // The data format is the same for each window of this class, so this number drawn per window
    // is what ties a drag to the window it began in.
    m_kennung = QRandomGenerator::global()->generate64();
    Event_Open();
}

KurslistenA::~KurslistenA() = default;

KursListe *KurslistenA::Kurs1(int i) const { return m_kurs1.value(i); }

void KurslistenA::Event_Open()
{
    m_start = 0;
    FachList();
    WindowToCenter(this);
}

void KurslistenA::FachList()
{
    // Area 4 belongs to FachList1 and area 5 to FachList2; the selection slots and neuZeigen rely
    // on the same pairing.
    for (auto [liste, area] : {std::pair {ui->FachList1, 4}, std::pair {ui->FachList2, 5}}) {
        // Clearing a list with a selected row would report a changed selection, and fachGewaehlt
        // would then run without a subject and empty the page.
        QSignalBlocker sperre(liste);
        liste->clear();
        for (const QString &code : m_scope.wert().liste(area))
            liste->addTopLevelItem(new QTreeWidgetItem(QStringList {code}));
    }
}

void KurslistenA::FachList1_Change() { fachGewaehlt(ui->FachList1, 4); }

void KurslistenA::FachList2_Change() { fachGewaehlt(ui->FachList2, 5); }

// Starts the chosen subject on its first page, with the students sorted by name. The subject and
// area are taken from fachWahl's answer, not from the row itself, so a selection it turns down
// leaves m_fach empty.
void KurslistenA::fachGewaehlt(QTreeWidget *liste, int area)
{
    const AKurslisten::Fachwahl w = AKurslisten::fachWahl(m_scope.wert(), area, gewaehlt(liste));
    m_fach = w.fach;
    m_area = w.area;
    m_kurs.clear();
    m_start = 0;
    // No subject (no row, a code beyond the area's first four): the page
    // is empty, so a drop always lands on the courses shown.
    int weitere = 0;
    if (!m_fach.isEmpty())
        Db::read([&] {
            const AKurslisten::Kurse k = AKurslisten::kurseDesFachs(m_scope.jahrgang(), m_area, m_fach);
            m_kurs = k.nummern;
            weitere = k.weitere;
        });
    // Filled before the message below, so the courses that do fit are already on the page while
    // the user reads it.
    SchreibeKurslisten(true);
    if (weitere > 0)
        MsgBox(QStringLiteral("Das Fach %1 hat %2 weitere Kurse, die hier nicht gezeigt werden: höchstens %3 Kurse je Fach.")
                   .arg(m_fach)
                   .arg(weitere)
                   .arg(AKurslisten::MaxKurse));
}

// Keeps the subject and, as far as possible, the page, but not an order chosen by clicking a
// heading.
void KurslistenA::fachNeuLesen()
{
    m_kurs.clear();
    if (!Db::read([&] { m_kurs = AKurslisten::kurseDesFachs(m_scope.jahrgang(), m_area, m_fach).nummern; }))
        m_kurs.clear();
    // The offset may now lie too far right. With 9 courses and an offset of 3, losing one course
    // gives min(3, 8 - 6) = 2, so the last page stays full; with 4 courses min yields -2 and max
    // lifts it to 0.
    m_start = std::max(0, std::min(m_start, Kurszahl1() - Listen));
    SchreibeKurslisten();
}

// FachList has emptied the subject lists, so the selection must be set again by hand.
void KurslistenA::neuZeigen()
{
    FachList();
    m_fach = AKurslisten::fachWahl(m_scope.wert(), m_area, m_fach).fach;
    if (!m_fach.isEmpty()) {
        QTreeWidget *liste = m_area == 5 ? ui->FachList2 : ui->FachList1;
        // Without the blocker, selecting the row would run fachGewaehlt, which sets the offset
        // back to 0 and loses the page.
        const QSignalBlocker sperre(liste);
        const QList<QTreeWidgetItem *> zeilen = liste->findItems(m_fach, Qt::MatchFixedString);
        if (!zeilen.isEmpty()) {
            liste->setCurrentItem(zeilen.first());
            zeilen.first()->setSelected(true);
        }
    }
    fachNeuLesen();
}

// Lists hidden on the last page are shown again, as the coming page decides that anew. The kept
// rows go too, or a click on a heading could bring back students of an earlier page.
void KurslistenA::LoeschKurse()
{
    for (KursListe *liste : m_kurs1) {
        liste->clear();
        liste->setVisible(true);
    }
    m_zeilen = {};
}

// Only a newly chosen subject is sorted here; paging, drops and rereading leave the rows in the
// order AKurslisten::zeilen returns them.
void KurslistenA::SchreibeKurslisten(bool sortiert)
{
    LoeschKurse();
    const auto seite = AKurslisten::seite(m_kurs, m_start);
    // A read that fails leaves the drops refused.
    m_stand = Db::Stand::ungelesen();
    // The stand and the rows share one read, so that a later drop is checked against what the
    // lists show. Without a subject an empty stand replaces the unread one.
    Db::read([&] {
        m_stand = m_fach.isEmpty() ? Db::Stand() : AKurslisten::stand(m_scope.jahrgang(), m_area, m_fach);
        for (int j = 0; j < Listen; ++j) {
            const AKurslisten::Liste &l = seite[std::size_t(j)];
            m_kurs1[j]->headerItem()->setText(1, l.kopf);
            m_kurs1[j]->setVisible(l.sichtbar);
            if (l.kurs > 0)
                SchreibeKurs(l.kurs, j, sortiert);
        }
    });
    // Names are shortened across the six lists together, so this waits until the last of them is
    // filled.
    namenKuerzen();
}

void KurslistenA::SchreibeKurs(qint64 kurs, int j, bool sortiert)
{
    KursListe *liste = m_kurs1[j];
    if (!liste)
        return;
    // A reference into m_zeilen: sorting it here also sets the order kopfGeklickt starts from.
    std::vector<AKurslisten::Zeile> &zeilen = m_zeilen[std::size_t(j)];
    zeilen = AKurslisten::zeilen(m_scope.jahrgang(), kurs);
    if (sortiert)
        AKurslisten::sortiere(zeilen);
    // Fresh rows count as ascending, so the first click on a heading turns them to descending.
    liste->setProperty("absteigend", false);
    fuellen(liste, zeilen);
}

// Sorts the rows already held, without reading the database, and refills just this list. The
// direction is kept as a property on the list, so each of the six turns round independently of the
// others.
void KurslistenA::kopfGeklickt(int j)
{
    KursListe *liste = m_kurs1[j];
    // Each click turns the order round; the list came sorted ascending.
    const bool absteigend = !liste->property("absteigend").toBool();
    liste->setProperty("absteigend", absteigend);
    std::vector<AKurslisten::Zeile> &zeilen = m_zeilen[std::size_t(j)];
    AKurslisten::sortiere(zeilen, absteigend);
    fuellen(liste, zeilen);
    namenKuerzen();
}

QList<QTreeWidget *> KurslistenA::namenslisten() const
{
    QList<QTreeWidget *> out;
    for (KursListe *liste : m_kurs1)
        if (liste)
            out << liste;
    return out;
}

void KurslistenA::namenKuerzen() { Namenspalte::kuerzen(namenslisten(), 1); }

void KurslistenA::zurueck_Action()
{
    // An unchanged offset means there is no further page that way, which spares a needless read
    // and refill.
    const int neu = AKurslisten::zurueck(m_start);
    if (neu == m_start)
        return;
    m_start = neu;
    SchreibeKurslisten();
}

void KurslistenA::vorw_Action()
{
    const int neu = AKurslisten::vorwaerts(m_start, Kurszahl1());
    if (neu == m_start)
        return;
    m_start = neu;
    SchreibeKurslisten();
}

// ---- Moves ----

QMimeData *KurslistenA::Kurs1_DragRow(int a) const
{
    const auto seite = AKurslisten::seite(m_kurs, m_start);
    const KursListe *liste = m_kurs1[a];
    if (!liste || a < 0 || a >= Listen || seite[std::size_t(a)].kurs == 0)
        return nullptr;
    // The data is one text with a line each for the window's number, the list, its course and then
    // the students. Students 1001 and 1002 dragged from list 2 showing course 417 give the number,
    // 2, 417, 1001, 1002.
    QStringList teile {QString::number(m_kennung), QString::number(a), QString::number(seite[std::size_t(a)].kurs)};
    for (int r = 0; r < liste->topLevelItemCount(); ++r)
        if (liste->topLevelItem(r)->isSelected())
            teile << liste->topLevelItem(r)->text(0);
    // Three parts are just the head, so no student is selected and no drag begins.
    if (teile.size() == 3)
        return nullptr;
    auto *daten = new QMimeData;
    daten->setData(Format, teile.join(QLatin1Char('\n')).toLatin1());
    return daten;
}

void KurslistenA::Kurs1_DropObject(int j, const QMimeData *daten)
{
    if (!daten || j < 0 || j >= Listen || !daten->hasFormat(Format))
        return;
    const QStringList teile = QString::fromLatin1(daten->data(Format)).split(QLatin1Char('\n'));
    const auto seite = AKurslisten::seite(m_kurs, m_start);
    // At least one student must follow the three head parts, and the number must be this window's.
    bool ok = teile.size() > 3 && teile.at(0).toULongLong() == m_kennung;
    const int von = ok ? teile.at(1).toInt(&ok) : -1;
    // The source list must still show the course the drag began with. If list 2 showed course 417
    // then and shows 418 now, the drop is refused.
    ok = ok && von >= 0 && von < Listen && seite[std::size_t(von)].kurs != 0
        && teile.at(2).toLongLong() == seite[std::size_t(von)].kurs;
    const qint64 neu = seite[std::size_t(j)].kurs;
    // A list without a course cannot take anybody, and a drop on the source list changes nothing.
    if (!ok || neu == 0 || j == von)
        return;
    std::vector<qint64> schueler;
    for (int i = 3; i < teile.size(); ++i) {
        bool zahl = false;
        const qint64 s = teile.at(i).toLongLong(&zahl);
        if (zahl)
            schueler.push_back(s);
    }
    if (schueler.empty() || !m_scope.check())
        return;
    QStringList geblieben;
    bool neuGelesen = false;
    const ScopeGuard::Eigenes eigenes(m_scope);
    // The move runs as one transaction and gets m_stand, the state the lists were filled from.
    // Students it could not move come back in geblieben. The second function rereads the subject
    // and notes that it did.
    const bool gespeichert = Speicherstand::speichern(
        [&] {
            return Db::transaction([&] {
                geblieben = AKurslisten::SchWechsel2(m_scope.jahrgang(), schueler, neu, seite[std::size_t(von)].kurs, m_stand);
            });
        },
        [&] {
            neuGelesen = true;
            fachNeuLesen();
        });
    // Refills the lists after a failed save as well, unless fachNeuLesen has just done so.
    if (!neuGelesen)
        SchreibeKurslisten();
    // The names are reported only once the move is stored; after a failure they would describe a
    // move that never took place.
    if (gespeichert && !geblieben.isEmpty())
        MsgBox(QStringLiteral("Nicht verschoben, weil nicht mehr im Ausgangskurs oder schon im Zielkurs: ")
               + geblieben.join(QStringLiteral("; ")) + QLatin1Char('.'));
}

std::vector<qint64> KurslistenA::SchuelerVon(int i) const
{
    return m_kurs1[i] ? Listenzeilen::schuelerVon(m_kurs1[i], false, MaxZeilen) : std::vector<qint64> {};
}

std::vector<qint64> KurslistenA::SchuelerSelectVon(int i) const
{
    return m_kurs1[i] ? Listenzeilen::schuelerVon(m_kurs1[i], true, MaxZeilen) : std::vector<qint64> {};
}

// Closing also deletes the window, because the constructor sets WA_DeleteOnClose.
void KurslistenA::AusgangWin_Action() { close(); }
