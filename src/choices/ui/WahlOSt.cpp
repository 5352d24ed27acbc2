/*
 * Shows one student's subject choices as a grid of toggle buttons, one row per subject of the year
 * group's list, and stores them back. Selecting a row in the student list loads his stored choice
 * into the buttons; the buttons themselves then hold the working state, which is read back for the
 * store and for the test for unsaved marks. A snapshot of the grid as loaded and two records of
 * the rows it came from are replaced together with it, so that a store only writes over what was
 * loaded. Area 3 works with level toggles, profile and weekly hours, area 6 with subjects alone.
 * Signals about lists, courses and students changed elsewhere lead either to a reload or to a
 * merge that keeps the unsaved marks.
 */
#include "choices/ui/WahlOSt.h"

#include "app/Backup.h"
#include "choices/OberstufenWahl.h"
#include "choices/WahlOStImport.h"
#include "choices/ui/Wahlfenster.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"
#include "common/membership/KurseSchueler.h"
#include "common/text/Lookups.h"
#include "common/text/Textdatei.h"
#include "common/ui/AutoButton.h"
#include "common/ui/BevelButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/Farben.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/SelectCellLB.h"
#include "common/ui/WindowHelpers.h"
#include "common/ui/Wartecursor.h"
#include "reports/Fachnamen.h"
#include "yeargroups/ui/SchuelerZeile.h"
#include "ui_WahlOSt.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTreeWidgetItem>

using namespace globalsModule;
namespace OW = OberstufenWahl;

// The window deletes itself on close, and QPointer then turns null by itself, so the next
// instance() builds a new window instead of returning a dangling pointer.
QPointer<WahlOSt> WahlOSt::s_instance;

namespace {

// Bold is more than looks here: knoepfe() reads it back as the mark of a profile subject, and
// Fach_MouseDown() leaves a bold button's colour alone. Setting a subject button bold for another
// purpose would change what is compared and stored.
void setBold(QWidget *w, bool bold)
{
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}


const QString NL = QStringLiteral("\n");

// Takes area 8, the profile choice, out of the extent. The record built from it is the one
// profilUebernehmen() tests, so a profile stored elsewhere does not by itself count as a change of
// the student's subject rows. The argument is a copy; the caller's extent stays whole.
Wahlstand::Umfang ohneProfil(Wahlstand::Umfang u)
{
    u.wahlenI.removeAll(8);
    return u;
}

} // namespace

WahlOSt *WahlOSt::existing() { return s_instance.data(); }

WahlOSt *WahlOSt::instance()
{
    // Only a newly built window is shown here. If one is open already, it is returned as it is,
    // with its year group, student and unsaved marks.
    if (!s_instance) {
        s_instance = new WahlOSt(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

WahlOSt::WahlOSt(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()),
      ui(std::make_unique<Ui::WahlOSt>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(917, 532);
    m_lk = ControlArray<BevelButton>(this, QStringLiteral("LK"), 0, OW::Paare - 1);
    m_fach = ControlArray<BevelButton>(this, QStringLiteral("Fach"), 0, OW::Paare - 1);
    // The label numbers have gaps, 9 and 16, so they are listed one by one rather than given as a
    // range.
    m_st = ControlArray<QLabel>(this, QStringLiteral("st"), QList<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 17, 18});

    for (BevelButton *b : m_fach) {
        QFont f = b->font();
        f.setPixelSize(11);
        b->setFont(f);
    }

    auto *hdr = ui->SchList->header();
    hdr->setSectionResizeMode(QHeaderView::Fixed);
    hdr->setStretchLastSection(true);
    hdr->setSectionsClickable(true);
    hdr->setSectionsMovable(false);
    // Column 0 stays hidden; the names are in column 1, which is also why a click on the header
    // sorts by column 1.
    ui->SchList->setColumnHidden(0, true);
    ui->SchList->setColumnWidth(1, 100);
    ui->SchList->setItemDelegate(new SchListZeilenfarbe(ui->SchList));
    schuelerNamenKuerzen(ui->SchList);
    ui->Alpha->setColumnCount(13);

    ui->Bevelbutton1->setBackdrop(Bilder::ArrowButtonR());
    ui->Bevelbutton2->setBackdrop(Bilder::ArrowButtonL());
    ui->speichern->setBackdrop(Bilder::DataIn());
    ui->AusgangWin->setBackdrop(Bilder::Exit1());
    ui->Vermerke->setPixmap(Bilder::InfominiRot2().scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ui->Vermerke1->setPixmap(Bilder::InfominiRot().scaled(25, 25, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ui->Vermerke2->setPixmap(Bilder::InfominiRot2().scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    connect(ui->SchList, &QTreeWidget::itemSelectionChanged, this, &WahlOSt::SchList_Change);
    connect(hdr, &QHeaderView::sectionClicked, this, [this] { ui->SchList->sortItems(1, Qt::AscendingOrder); });
    // Colours follow a completed click: a press released outside changes
    // neither the state nor the colours.
    m_lk.connect(&QAbstractButton::clicked, [this](int i) { LK_MouseDown(i); });
    m_fach.connect(&QAbstractButton::clicked, [this](int i) { Fach_MouseDown(i); });
    connect(ui->FachEintrag, &QPushButton::clicked, this, &WahlOSt::FachEintrag_Action);
    connect(ui->FachLoesch, &QPushButton::clicked, this, &WahlOSt::FachLoesch_Action);
    connect(ui->SchPopup, &QComboBox::currentIndexChanged, this, &WahlOSt::SchPopup_Change);
    connect(ui->WahlImport, &QPushButton::clicked, this, &WahlOSt::WahlImport_Action);
    connect(ui->StuEintrag, &QPushButton::clicked, this, &WahlOSt::StuEintrag_Action);
    connect(ui->WahlImport1, &QPushButton::clicked, this, &WahlOSt::WahlImport1_Action);
    connect(ui->Bevelbutton1, &AutoButton::Action, this, &WahlOSt::Bevelbutton1_Action);
    connect(ui->Bevelbutton2, &AutoButton::Action, this, &WahlOSt::Bevelbutton2_Action);
    connect(ui->speichern, &AutoButton::Action, this, &WahlOSt::speichern_Action);
    connect(ui->AusgangWin, &AutoButton::Action, this, &WahlOSt::AusgangWin_Action);
    connect(ui->Alpha, &SelectCellLB::Open, this, &WahlOSt::Alpha_Open);
    connect(ui->Alpha, &SelectCellLB::CellClick, this, &WahlOSt::Alpha_CellClick);
    // The info icons take mouse presses; the keys "a" and "<" belong to the
    // window whichever control has the focus.
    auto *tasten = new Wahltasten(this, [this](const QString &taste) { Event_KeyDown(taste); });
    tasten->beiMausdruck(ui->Vermerke, [this] { Vermerke_MouseDown(); });
    tasten->beiMausdruck(ui->Vermerke1, [this] { Vermerke1_MouseDown(); });
    tasten->beiMausdruck(ui->Vermerke2, [this] { Vermerke2_MouseDown(); });
    connect(&ProgramSignals::instance(), &ProgramSignals::schuelerGeaendert, this, &WahlOSt::schuelerGeaendert);
    connect(&ProgramSignals::instance(), &ProgramSignals::kurseGeaendert, this, &WahlOSt::kurseGeaendert);
    // The first function reloads the student shown, the second tries to keep the marks and take
    // over only the profile. The second answers false without a student or outside area 3, where
    // there is no profile to take over.
    wahlstandFolgen(
        m_scope, m_stand, m_umbenannt,
        [this] {
            if (m_gezeigt != 0)
                schuelerNeuLaden(m_gezeigt);
        },
        [this] { return m_gezeigt != 0 && m_area == 3 && profilUebernehmen(); });

    ui->Alpha->Event_Open();
    // The area it was opened for; a reload takes the large area of the year
    // group it then shows (the area the window was last set to may be
    // another window's).
    m_area = (m_scope.art() == 3 || m_scope.art() == 6) ? m_scope.art() : grosserBereich(m_scope.wert());
    fuellen();
    WindowToCenter(this);
}

// Defaulted here because the unique_ptr needs the complete Ui::WahlOSt to delete it, and
// ui_WahlOSt.h is included in this file.
WahlOSt::~WahlOSt() = default;

QString WahlOSt::ungespeicherteEingaben() const
{
    // Compares the state of the buttons, not the clicks: a subject pressed and released again
    // equals the snapshot and counts as nothing unsaved. An empty snapshot means no choice is
    // loaded, so there is nothing to ask about.
    const bool geklickt = m_gezeigt != 0 && !m_geladen.empty() && knoepfe() != m_geladen;
    return geklickt ? wahlVon(ui->SchName->text()) : QString();
}

int WahlOSt::grosserBereich(const Jahrgang &j)
{
    // By the stage, as the start window opens the window.
    return (j.seki || j.vorstufe) ? 6 : 3;
}

void WahlOSt::neuLaden()
{
    m_area = grosserBereich(m_scope.wert());
    // After a year turn the guard holds the area of the new stage too.
    if (m_scope.art() != m_area)
        m_scope.bereichSetzen(m_area);
    fuellen();
    WindowToCenter(this);
}

void WahlOSt::listeGeaendert()
{
    // Same year group and area: the student shown stays chosen and shows
    // his stored choice in the buttons of the stored list.
    const int zeile = aktuelleZeile();
    // The student's number has to be taken before fuellen(), which resets the shown student and
    // fills the list anew. The change flag is carried across for the same reason, as Event_Open()
    // sets it to false.
    const qint64 gezeigt = zeile >= 0 ? schuelerIn(zeile) : 0;
    const bool geschrieben = m_change;
    fuellen();
    m_change = geschrieben;
    schuelerWaehlen(ui->SchList, gezeigt);
}

// Puts the marks on the rows of a changed subject list without losing unsaved ones. The grid and
// the loaded snapshot are rearranged in the same way, so their difference, the user's input,
// survives. Until both have been rearranged and the stored rows found unchanged apart from
// renames, no member is touched; a false therefore leaves the window as it was.
bool WahlOSt::listeUebernehmen()
{
    const QStringList neu = m_scope.wert().liste(m_area);
    const QStringList alt = m_umbenannt.neu(m_codes);
    const std::optional<std::vector<OW::Knopf>> grid = OW::umordnen(alt, knoepfe(), neu);
    const std::optional<std::vector<OW::Knopf>> geladen = OW::umordnen(alt, m_geladen, neu);
    bool unveraendert = false;
    if (!grid || !geladen || !Db::read([&] { unveraendert = ohneUmbenennungUnveraendert(m_stand, m_umbenannt); })
        || !unveraendert)
        return false;
    // The new list goes in only now, because knoepfe() above had to read the buttons by the old
    // one. faecherZeigen() then labels the rows from it, and the rearranged marks follow on the
    // right rows.
    m_codes = neu;
    m_umbenannt.vergessen();
    // His rows as stored now are the ones loaded (renamed at most).
    Db::read([&] { m_wahlenStand.erneuern(); });
    faecherZeigen();
    knoepfeZeigen(*grid);
    m_geladen = *geladen;
    return true;
}

void WahlOSt::fuellen()
{
    m_codes = m_scope.wert().liste(m_area);
    // The list just read already carries the codes as they are now; renames noted earlier would
    // otherwise be applied to it a second time in listeUebernehmen().
    m_umbenannt.vergessen();
    // The buttons are the area's list: changed elsewhere, the window shows
    // the stored one, also when it is checked before a store.
    m_scope.haeltListen({m_area}, [this] { listeGeaendert(); }, [this] { return listeUebernehmen(); });
    m_scope.ersetztSelbstPruefen();
    for (int i = 0; i < OW::Paare; ++i)
        LK_Open(i);
    WahlFelderLoesch();
    ui->SchName->clear();
    Event_Open();
}

// Opening handlers

void WahlOSt::LK_Open(int index)
{
    if (BevelButton *b = LK(index))
        b->setVisible(m_area != 6);
}

void WahlOSt::Fachpop1_Open()
{
    ui->Fachpop1->clear();
    // The empty first entry is preselected, so bulk entry and removal do nothing until a subject
    // is picked: both return on a blank text.
    ui->Fachpop1->addItem(QString());
    ui->Fachpop1->addItems(m_codes);
    ui->Fachpop1->setCurrentIndex(0);
}

void WahlOSt::Alpha_Open() { buchstabenleisteFuellen(ui->Alpha); }

// Brings the window to its state without a student: filter at the first entry, list filled,
// area-dependent controls shown or hidden, arrows and store button hidden. It also clears the
// change flag, so a caller that refills the window in the middle of work has to save the flag and
// put it back.
void WahlOSt::Event_Open()
{
    filterEinrichten(ui->SchPopup);
    m_filter = 0;
    SchUpdate();
    m_change = false;
    faecherZeigen();
    const bool oberstufe = m_area == 3;
    for (int k : {0, 1, 2, 3, 4, 5, 6, 13, 14, 15, 17})
        st(k)->setVisible(oberstufe);
    for (QWidget *w : std::initializer_list<QWidget *> {ui->Profil, ui->stunden, ui->StuEintrag, ui->NivoPop, ui->Vermerke2})
        w->setVisible(oberstufe);
    st(18)->setText(oberstufe ? QStringLiteral("Fachwahl beginnt schon hinter dem ersten Profil.")
                              : QStringLiteral("Fachwahl beginnt direkt hinter dem Schülernamen."));
    for (QWidget *w : std::initializer_list<QWidget *> {ui->Bevelbutton1, ui->Bevelbutton2, ui->StaticText1, ui->StaticText3,
                                                        ui->speichern})
        w->hide();
    PruefSchKurse(m_scope.jahrgang());
}

// Labels the rows and shows as many as OW::gezeigt() gives for the list; the remaining rows are
// emptied and hidden. It changes neither pressed states nor bold marks, so callers set those
// separately with knoepfeZeigen() or WahlFelderLoesch().
void WahlOSt::faecherZeigen()
{
    Fachpop1_Open();
    const bool oberstufe = m_area == 3;
    const int n = OW::gezeigt(int(m_codes.size()));
    // One message for every missing name, with where names are entered
    // (a new database has an empty catalogue).
    Db::read([&] {
        Berichte::Fachnamen namen(m_scope.jahrgang());
        for (int i = 0; i < n; ++i)
            Fach(i)->setText(namen.nameN(m_codes.at(i), 3));
        namen.meldeFehlende(Berichte::Fachnamen::eintragHinweis());
    });
    for (int i = 0; i < OW::Paare; ++i) {
        const bool mitFach = i < n;
        if (!mitFach)
            Fach(i)->setText(QString());
        Fach(i)->setVisible(mitFach);
        LK(i)->setVisible(mitFach && oberstufe);
    }
    if (m_codes.isEmpty())
        leereFaecherlisteMelden(m_scope.wert());
    // A list of exactly OW::MitFach subjects gives no message; it takes one more for the user to
    // be told that later subjects cannot be chosen here.
    if (m_codes.size() > OW::MitFach)
        MsgBox(QStringLiteral("Die Fächerliste dieses Bereichs hat %1 Fächer; hier können nur die ersten %2 gewählt werden. "
                              "Gespeicherte Wahlen der übrigen Fächer bleiben beim Speichern erhalten.")
                   .arg(m_codes.size())
                   .arg(OW::MitFach));
}

// One student's choices

void WahlOSt::WahlFelderLoesch()
{
    // No student's choice is loaded any more.
    m_gezeigt = 0;
    // Both records and the snapshot go together with the student number. If one stayed behind, the
    // next comparison or store would measure the blank buttons against the previous student's
    // choice.
    m_stand = {};
    m_wahlenStand = {};
    m_geladen.clear();
    for (BevelButton *b : m_fach) {
        b->setChecked(false);
        setBold(b, false);
        Farben::weiss(b);
    }
    if (m_area == 3)
        for (BevelButton *b : m_lk) {
            b->setChecked(false);
            Farben::weiss(b);
        }
    ui->stunden->clear();
    ui->Profil->clear();
}

// Sets the pressed state, font and colour of the whole grid; rows beyond the end of the given
// vector are shown blank. For example, fach and eA without profil give a pink subject and a red
// level button, while the same with profil gives a green, bold subject and still a red level
// button. setChecked() does not emit clicked, so the click handlers do not run here.
void WahlOSt::knoepfeZeigen(const std::vector<OW::Knopf> &grid)
{
    for (int k = 0; k < OW::Paare; ++k) {
        const OW::Knopf b = k < int(grid.size()) ? grid[std::size_t(k)] : OW::Knopf {};
        Fach(k)->setChecked(b.fach);
        setBold(Fach(k), b.profil);
        // The profile marks come last: a chosen profile subject stays
        // pressed and shows green and bold.
        if (b.profil)
            Farben::gruen(Fach(k));
        else if (b.fach || b.eA)
            Farben::rosa1(Fach(k));
        else
            Farben::weiss(Fach(k));
        if (m_area == 3) {
            LK(k)->setChecked(b.eA);
            if (b.eA)
                Farben::rot(LK(k));
            else
                Farben::weiss(LK(k));
        }
    }
}

// Loads the student of the first selected row. Everything is read into locals within one Db::read
// and shown only if that succeeds, so a failed read leaves blank buttons and no mixture of two
// students.
void WahlOSt::SchEintrag()
{
    const int zeile = aktuelleZeile();
    if (zeile < 0) {
        ui->SchName->clear();
        return;
    }
    WahlFelderLoesch();
    const qint64 s = schuelerIn(zeile);
    // Clicks count from here; a read that fails leaves his store refused.
    m_gezeigt = s;
    m_stand = Wahlstand::ungelesen(m_scope.jahrgang(), s);
    m_wahlenStand = m_stand;
    // Snapshot of the blank grid. If the read below fails, clicks made afterwards still differ
    // from it and are reported as unsaved.
    m_geladen = knoepfe();
    OW::Schuelerwahl w;
    QString name, profil;
    Wahlstand stand, wahlenStand;
    // A profile without a name is said once, not at every student.
    FehlendeNamen sammeln;
    if (!Db::read([&] {
            stand = Wahlstand(m_scope.jahrgang(), s, OW::speicherUmfang(m_area));
            wahlenStand = Wahlstand(m_scope.jahrgang(), s, ohneProfil(OW::speicherUmfang(m_area)));
            w = OW::lade(m_scope.jahrgang(), m_area, s);
            name = schuelerUeberschrift(m_scope.jahrgang(), s);
            if (m_area == 3 && w.mitProfil)
                profil = FachnameBl(m_scope.wert(), w.profilCode, m_area);
        }))
        return;
    ui->stunden->setText(QString::number(w.stunden));
    ui->SchName->setText(name);
    ui->Profil->setText(profil);

    knoepfeZeigen(OW::raster(m_codes, m_area, w));
    m_stand = stand;
    m_wahlenStand = wahlenStand;
    // Taken from the buttons after showing, not from the raster, so the snapshot has the same form
    // that knoepfe() gives in later comparisons.
    m_geladen = knoepfe();
}

void WahlOSt::kurseGeaendert(const QString &jahrgang, int art)
{
    // A profile choice stored, or a code renamed (every area): the profile
    // he is shown with may be another now. Kept input waits for "Neu laden".
    if ((art != 8 && art != 0) || (!jahrgang.isEmpty() && jahrgang != m_scope.jahrgang()) || m_gezeigt == 0 || m_area != 3
        || m_scope.behaelt())
        return;
    m_scope.folgenOderBehalten(wahlVon(ui->SchName->text()), [this] { SchEintrag(); }, [this] { return profilUebernehmen(); });
}

// Takes over a profile stored elsewhere while the user's unsaved marks stay. It refuses with false
// if the read fails or the student's other choices are no longer those loaded, and changes nothing
// in that case.
bool WahlOSt::profilUebernehmen()
{
    bool unveraendert = false;
    OW::Schuelerwahl w;
    QString profil;
    Wahlstand stand;
    if (!Db::read([&] {
            // This return leaves only the lambda; the flag tested after the read then makes the
            // method answer false.
            unveraendert = m_wahlenStand.aenderung().isEmpty();
            if (!unveraendert)
                return;
            w = OW::lade(m_scope.jahrgang(), m_area, m_gezeigt);
            if (w.mitProfil)
                profil = FachnameBl(m_scope.wert(), w.profilCode, m_area);
            stand = Wahlstand(m_scope.jahrgang(), m_gezeigt, OW::speicherUmfang(m_area));
        })
        || !unveraendert)
        return false;
    // What the user pressed stays; which subjects are the profile's is
    // what is stored.
    const std::vector<OW::Knopf> gespeichert = OW::raster(m_codes, m_area, w);
    std::vector<OW::Knopf> grid = knoepfe();
    // The profile flag is set in the grid and in the snapshot alike, so it never looks like input.
    // Example: the user pressed row 2 and that subject has now become a profile subject; both
    // sides get profil = true, and the remaining difference is fach, true against false, which is
    // still unsaved.
    for (std::size_t k = 0; k < grid.size() && k < gespeichert.size(); ++k)
        grid[k].profil = gespeichert[k].profil;
    for (std::size_t k = 0; k < m_geladen.size() && k < gespeichert.size(); ++k)
        m_geladen[k].profil = gespeichert[k].profil;
    knoepfeZeigen(grid);
    ui->Profil->setText(profil);
    m_stand = stand;
    return true;
}

// Reads the grid back from the buttons: subject pressed, level pressed, and profile from the bold
// font. The level is false outside area 3 whatever the hidden button holds. The result has one
// entry per shown row, in the order of m_codes, which the store relies on when it gets both.
std::vector<OW::Knopf> WahlOSt::knoepfe() const
{
    std::vector<OW::Knopf> out;
    for (int k = 0; k < OW::gezeigt(int(m_codes.size())); ++k)
        out.push_back({Fach(k)->isChecked(), m_area == 3 && LK(k)->isChecked(), Fach(k)->font().bold()});
    return out;
}

// Stores the marks of the student shown. True means the caller may move on, which includes the
// case that no student is shown; false means the store was refused, and the callers then stay
// where they are.
bool WahlOSt::eintrag()
{
    if (!m_scope.speichernPruefen())
        return false;
    m_change = true;
    // The student shown: the list may already point at the next one.
    const qint64 s = m_gezeigt;
    if (s == 0)
        return true;
    const std::vector<OW::Knopf> grid = knoepfe();
    int stunden = 0;
    // Only over what was loaded: changed elsewhere, the window offers to
    // show what is stored.
    const ScopeGuard::Eigenes eigenes(m_scope);
    if (!Speicherstand::speichern(
            [&] { return OW::speichern(m_scope.jahrgang(), m_area, s, m_codes, grid, &stunden, m_stand); },
            [this, s] { schuelerNeuLaden(s); }, grid != m_geladen))
        return false;
    if (m_area == 3)
        ui->stunden->setText(QString::number(stunden));
    // The rows just written become the ones the next store may write over. Without this a second
    // store for the same student would take the first for a change made elsewhere.
    Db::read([&] {
        m_stand.erneuern();
        m_wahlenStand.erneuern();
    });
    m_geladen = grid;
    return true;
}

bool WahlOSt::Event_KeyDown(const QString &key)
{
    if (key.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0) {
        // Stepping on depends on the store: if it is refused, the student stays selected instead
        // of his marks being cleared by schreite().
        if (eintrag())
            schreite(+1);
        return true;
    }
    if (key == QLatin1String("<")) {
        if (eintrag())
            schreite(-1);
        return false;
    }
    return false;
}

void WahlOSt::speichern_Action() { eintrag(); }

void WahlOSt::AusgangWin_Action() { close(); }

// Subject and level buttons

void WahlOSt::Fach_MouseDown(int index)
{
    BevelButton *b = Fach(index);
    // A profile subject stays green and bold however it is clicked; only its pressed state
    // changes.
    if (!b || b->font().bold())
        return;
    if (b->isChecked())
        Farben::rosa1(b);
    else
        Farben::weiss(b);
}

void WahlOSt::LK_MouseDown(int index)
{
    BevelButton *b = LK(index);
    if (!b)
        return;
    if (b->isChecked())
        Farben::rot(b);
    else
        Farben::weiss(b);
    // The subject counts as chosen while its level toggle is pressed.
    Farben::rosa1(Fach(index));
}

// Student list

void WahlOSt::SchUpdate() { schuelerListeFuellen(ui->SchList, ui->SchPopup, ui->Alpha, m_scope.jahrgang()); }

void WahlOSt::SchPopup_Change()
{
    if (!m_scope.weiter()) {
        // Putting the old index back emits currentIndexChanged again; without the blocker this
        // slot would run a second time and ask once more. m_filter is the last filter accepted, so
        // it is the one to return to.
        const QSignalBlocker block(ui->SchPopup);
        ui->SchPopup->setCurrentIndex(m_filter);
        return;
    }
    m_filter = ui->SchPopup->currentIndex();
    listeNeu();
}

void WahlOSt::listeNeu()
{
    SchUpdate();
    keinSchueler();
}

void WahlOSt::keinSchueler()
{
    WahlFelderLoesch();
    ui->SchName->clear();
    for (QWidget *w : std::initializer_list<QWidget *> {ui->Bevelbutton1, ui->Bevelbutton2, ui->StaticText1, ui->StaticText3,
                                                        ui->speichern})
        w->hide();
}

// listeNeu() sets the shown student to 0 first. Selecting s afterwards therefore counts as a
// change of student in SchList_Change(), and his stored choice is read again even though he was
// shown before.
void WahlOSt::schuelerNeuLaden(qint64 s)
{
    listeNeu();
    schuelerWaehlen(ui->SchList, s);
}

void WahlOSt::schuelerGeaendert(const QString &jahrgang)
{
    if (jahrgang != m_scope.jahrgang() || jahrgangNeuAngelegtFolgen(m_scope))
        return;
    // The arrows follow the place of the student shown.
    if (schuelerFolgen(ui->SchList, jahrgang, [this] { SchUpdate(); }, ui->SchName, [this] { keinSchueler(); })
        && ersteAusgewaehlte(ui->SchList) >= 0)
        pfeileZeigen(ui->SchList, ui->Bevelbutton2, ui->StaticText3, ui->Bevelbutton1, ui->StaticText1);
}

int WahlOSt::aktuelleZeile() const { return ersteAusgewaehlte(ui->SchList); }

qint64 WahlOSt::schuelerIn(int zeile) const { return schuelerNummer(ui->SchList, zeile); }

QList<qint64> WahlOSt::ausgewaehlt() const
{
    QList<qint64> out;
    for (int i = 0; i < ui->SchList->topLevelItemCount(); ++i)
        if (ui->SchList->topLevelItem(i)->isSelected())
            out << schuelerIn(i);
    return out;
}

void WahlOSt::SchList_Change()
{
    const int zeile = aktuelleZeile();
    // Another student, not another row selected beside him: his marks go
    // only with the user's answer.
    if (zeile < 0 || schuelerIn(zeile) != m_gezeigt) {
        if (!m_scope.weiter(ui->SchList, QString::number(m_gezeigt)))
            return;
        // The row is looked up again because weiter() is handed the list, so the row found before
        // the question need not hold after it.
        if (aktuelleZeile() < 0)
            return keinSchueler();
        SchEintrag();
    }
    ui->speichern->show();
    pfeileZeigen(ui->SchList, ui->Bevelbutton2, ui->StaticText3, ui->Bevelbutton1, ui->StaticText1);
}

void WahlOSt::schreite(int richtung)
{
    schreiten(ui->SchList, richtung, [this] { WahlFelderLoesch(); }, [this] { SchList_Change(); });
}

// The check comes first; if it fails, the user is not asked about marks for an action that will
// not run.
bool WahlOSt::eigeneAktion() { return m_scope.check() && m_scope.weiter(); }

void WahlOSt::Bevelbutton1_Action()
{
    if (eintrag())
        schreite(+1);
}

void WahlOSt::Bevelbutton2_Action()
{
    if (eintrag())
        schreite(-1);
}

void WahlOSt::Alpha_CellClick(int row, int column, int, int) { buchstabeMarkieren(ui->SchList, row, column); }

// Bulk entry and removal

QString WahlOSt::fachMitNiveau(const QString &fach) const
{
    // The level the pop-up shows goes with the subject in the main phase.
    const QString niveau = m_area == 3 ? QStringLiteral(" (%1)").arg(ui->NivoPop->currentText()) : QString();
    return QStringLiteral(" das Fach ") + fach + niveau;
}

void WahlOSt::FachEintrag_Action()
{
    const QString fach = ui->Fachpop1->currentText();
    if (fach.trimmed().isEmpty())
        return;
    if (!eigeneAktion())
        return;
    // The selection is read only after eigeneAktion(), so the question names the students as
    // selected then. No text from beiAusgewaehlten() ends the action like a refused confirmation.
    const std::optional<QString> bei = beiAusgewaehlten(m_scope.jahrgang(), ausgewaehlt());
    if (!bei || !ConfirmEintrag(fachMitNiveau(fach) + *bei))
        return;
    {
        const ScopeGuard::Eigenes eigenes(m_scope);
        Wartecursor warte;
        m_change = true;
        OW::fachEintragen(m_scope.jahrgang(), m_area, ausgewaehlt(), fach, OW::niveau(ui->NivoPop->currentText(), m_area));
    }
    // Shown anew, so a store right after keeps what was entered.
    SchEintrag();
}

void WahlOSt::FachLoesch_Action()
{
    const QString fach = ui->Fachpop1->currentText();
    if (fach.trimmed().isEmpty())
        return;
    // The student is loaded anew after the removal, which replaces the grid, so unsaved marks have
    // to be settled first.
    if (!eigeneAktion())
        return;
    const std::optional<QString> bei = beiAusgewaehlten(m_scope.jahrgang(), ausgewaehlt());
    if (!bei || !ConfirmDelete(fachMitNiveau(fach) + *bei))
        return;
    {
        const ScopeGuard::Eigenes eigenes(m_scope);
        Wartecursor warte;
        m_change = true;
        OW::fachLoeschen(m_scope.jahrgang(), m_area, ausgewaehlt(), fach, OW::niveau(ui->NivoPop->currentText(), m_area));
    }
    SchEintrag();
}

// Weekly hours

void WahlOSt::StuEintrag_Action()
{
    // Only the check is made, without the question about unsaved marks, because the buttons are
    // not reloaded here. The hours go to all students in the list under the current filter,
    // selected or not; the field shown is then read again for the first selected one.
    if (!m_scope.check())
        return;
    QList<qint64> alle;
    for (int i = 0; i < ui->SchList->topLevelItemCount(); ++i)
        alle << schuelerIn(i);
    if (!OW::stundenAddieren(m_scope.jahrgang(), m_area, alle))
        return;
    const int zeile = aktuelleZeile();
    if (zeile >= 0)
        Db::read([&] { ui->stunden->setText(QString::number(OW::SchStunden(m_scope.jahrgang(), schuelerIn(zeile)))); });
}

// Import and rebuild

void WahlOSt::WahlImport_Action()
{
    if (!eigeneAktion())
        return;
    const std::optional<QStringList> zeilen = wahldateiWaehlen(m_scope.jahrgang(), ui->PopCode1->currentText());
    if (!zeilen)
        return;
    // The backup is made after a file was chosen and before the first write: a cancelled choice
    // costs no copy, and the copy holds the state before the import.
    Sicherungskopie();
    m_change = true;
    WahlOStImport::Ergebnis e;
    {
        const ScopeGuard::Eigenes eigenes(m_scope);
        Wartecursor warte;
        e = WahlOStImport::importiere(*zeilen, m_scope.jahrgang(), m_area, m_codes, ui->Profile1->isChecked());
    }
    if (!e.ok)
        return;
    SchEintrag();
    ShowMessage(e.meldung);
}

void WahlOSt::WahlImport1_Action()
{
    if (!m_scope.check())
        return;
    if (!ConfirmEintrag(QStringLiteral(" die ursprüngliche Wahl") + beiAllen(m_scope.jahrgang())))
        return;
    // The student shown keeps his marks; his memberships are the rebuilt ones.
    const ScopeGuard::Eigenes eigenes(m_scope);
    m_stand.eigeneAenderung(
        [&] { m_wahlenStand.eigeneAenderung([&] { KurseSchueler::BasiskurseAusWahlen(m_scope.jahrgang(), m_area); }); });
}

// Notes

void WahlOSt::Vermerke_MouseDown()
{
    // The file format as other programs write it: "ü" of the format line
    // as u with a combining diaeresis.
    const QString u = QStringLiteral("u\u0308");
    // arg() replaces all places marked %1 in the format line with the same spelling; it applies to
    // that literal alone, not to the joined text before it.
    ShowMessage(NL + QStringLiteral("Wahlen aus anderen Programmen können übernommen werden, wenn sie folgendes Format haben:") + NL
                + NL + QStringLiteral("Name; Vorname; Profilk%1rzel1; Profilk%1rzel2; Profilk%1rzel3; Fachk%1rzel1; Niveau; "
                                      "Fachk%1rzel2; Niveau; ...")
                           .arg(u)
                + NL + NL
                + QStringLiteral("(In der SEK I und Vorstufe bleiben die Felder für die Profile leer. Wenn die Felder gar nicht "
                                 "vorhanden sind, setzen Sie bitte den Haken bei dieser Option.)")
                + NL + NL + QStringLiteral("Wichtig ist, dass die Fachkürzel übereinstimmen.") + NL);
}

void WahlOSt::Vermerke1_MouseDown()
{
    ShowMessage(NL + QStringLiteral("Für Notfälle: Die vorhandenen Wahlen für die Fächer werden neu eingetragen (Fach, Niveau)") + NL
                + QStringLiteral("und alle Basiskurse neu eingerichtet, wobei alle Kurszugehörigkeiten und bestehenden") + NL
                + QStringLiteral("Blockungen gelöscht werden !!!") + NL + NL
                + QStringLiteral("Wenn Sie die Kurse eines bestimmten Faches aus den Wahlen rekonstruieren wollen,") + NL
                + QStringLiteral("dann gehen Sie bitte in 'Kurse einrichten'.") + NL);
}

void WahlOSt::Vermerke2_MouseDown()
{
    // The icon for this note is visible only in area 3, so the text can take the levels eA and gA
    // for granted.
    ShowMessage(NL
                + QStringLiteral("Falls in einem Fach bei gleichem Niveau sowohl 2-Stunden- als auch 4-Stunden-Kurse eingerichtet "
                                 "werden müssen, gibt es nur folgende Möglichkeiten:")
                + NL
                + QStringLiteral("1. Wenn es keine eA-Kurse gibt, sollte das Fach bei den Schülern mit 4-Stunden-Kursen als eA-Wahl "
                                 "eingegeben werden. Das Niveau kann später im Oberstufenprogramm leicht korrigiert werden.")
                + NL
                + QStringLiteral("2. Sonst können die Schüler mit 4-Stunden-Kurs nur in der Blockung als erste gesetzt und ihre Kurse "
                                 "eingefroren werden. Dazu können alle Kurse des Faches in einen leeren Block geschoben und dann in "
                                 "'Kurslisten' die 4-Stunden-Kurse zusammengestellt und eingefroren werden. Danach können die Kurse "
                                 "aus dem Block zurückgenommen und normal verplant werden.")
                + NL + NL
                + QStringLiteral("Bei binnendifferenzierten Kursen sollte die Wahl entweder als reine eA-Wahl oder als gA-Wahl "
                                 "erfolgen. Das Niveau muss später im Oberstufenprogramm festgelegt werden."));
}
