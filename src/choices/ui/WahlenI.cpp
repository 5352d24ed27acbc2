/*
 * Shows one student's subject choice as rows of toggle buttons, lets the user change it and stores
 * it before stepping to another student. The marks live in m_raster: clicks change it,
 * rasterZeigen() paints the buttons from it, and rollen() turns it into the places that are
 * compared and stored. Selecting a row in the list leads through SchList_Change() to SchEintrag(),
 * which loads the student and sets m_gezeigt, m_stand and m_geladen together; eintrag() later
 * relies on these three. Whatever writes choices ends by loading the student again, so that marks
 * and stored state match once more.
 */
#include "choices/ui/WahlenI.h"

#include "choices/WahlenIDatei.h"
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
#include "common/ui/Namenspalte.h"
#include "common/ui/Bilder.h"
#include "common/ui/Farben.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/SelectCellLB.h"
#include "common/ui/WindowHelpers.h"
#include "common/ui/Wartecursor.h"
#include "reports/Fachnamen.h"
#include "ui_WahlenI.h"
#include "yeargroups/ui/SchuelerZeile.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidgetItem>

#include <array>

using namespace globalsModule;
using WahlenIRaster::Farbe;
using WahlenIRaster::Spalte;

// The window deletes itself on closing, and the QPointer then turns null by itself, so that
// existing() reports no window and instance() builds a new one.
QPointer<WahlenI> WahlenI::s_instance;

namespace {

// Row tops of the two columns of subject rows (subject button and role
// toggles) and of the indicators, which stand a pixel off in a few rows.
constexpr std::array<int, WahlenIDaten::Zeilen> zeilenOben = {
    14, 39, 63, 88, 112, 136, 161, 185, 209, 233, 257, 282, 306, 330, 354, 378,
    14, 39, 63, 87, 112, 136, 160, 184, 208, 233, 257, 281, 305, 330, 354, 378};
constexpr std::array<int, WahlenIDaten::Zeilen> realOben = {
    14, 39, 63, 88, 112, 136, 160, 185, 209, 233, 258, 283, 306, 330, 354, 378,
    14, 39, 63, 87, 111, 136, 160, 184, 209, 234, 257, 281, 306, 331, 354, 378};
// The right column stands this far right of the left one.
constexpr int rechteSpalte = 304;

// The subject buttons do not follow the pattern row: the right column starts at 556, where the
// usual left edge of 251 plus rechteSpalte would give 555, and rows 0 and 15 stand one pixel off
// the rest of the left column.
int fachLinks(int zeile)
{
    if (zeile >= 16)
        return 556;
    return zeile == 0 ? 250 : zeile == 15 ? 252 : 251;
}

const QColor kZeileGerade(255, 235, 232);
const QColor kInklusion(0, 117, 58);
const QColor kBuchstabe(0, 0, 255);

void faerbe(QAbstractButton *b, Farbe f)
{
    switch (f) {
    case Farbe::Weiss: Farben::weiss(b); break;
    case Farbe::Rosa: Farben::rosa1(b); break;
    case Farbe::Rot: Farben::rot(b); break;
    case Farbe::Gruen: Farben::gruen(b); break;
    }
}

} // namespace

WahlenI *WahlenI::existing() { return s_instance.data(); }

WahlenI *WahlenI::instance()
{
    // The pointer is set after the constructor has returned, so existing() still yields nullptr
    // while the constructor runs, including during messages it raises.
    if (!s_instance) {
        s_instance = new WahlenI(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

// m_bereich is built from m_scope, so m_scope has to be declared ahead of it in the class; members
// are initialised in the order of declaration, not in the order written here.
WahlenI::WahlenI(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()),
      ui(std::make_unique<Ui::WahlenI>()),
      m_bereich(WahlenIDaten::Bereich::von(m_scope.wert(), m_scope.art()))
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(949, 545);
    // Has to stand between setupUi(), which makes the pattern buttons, and the arrays below, which
    // expect a button for each of their indexes.
    zeilenBauen();
    Fach = ControlArray<BevelButton>(this, QStringLiteral("Fach"), 0, WahlenIDaten::Zeilen - 1);
    W1 = ControlArray<BevelButton>(this, QStringLiteral("W1"), 0, WahlenIDaten::Zeilen - 1);
    W2 = ControlArray<BevelButton>(this, QStringLiteral("W2"), 0, WahlenIDaten::Zeilen - 1);
    E1 = ControlArray<BevelButton>(this, QStringLiteral("E1"), 0, WahlenIDaten::Zeilen - 1);
    E2 = ControlArray<BevelButton>(this, QStringLiteral("E2"), 0, WahlenIDaten::Zeilen - 1);
    real = ControlArray<BevelButton>(this, QStringLiteral("real"), 0, WahlenIDaten::Zeilen - 1);
    // The work of a click is done once it is complete: a press released
    // outside the button changes nothing.
    Fach.connect(&QPushButton::clicked, [this](int i) { Fach_Action(i); });
    W1.connect(&QPushButton::clicked, [this](int i) { W1_Action(i); });
    W2.connect(&QPushButton::clicked, [this](int i) { W2_Action(i); });
    E1.connect(&QPushButton::clicked, [this](int i) { E1_Action(i); });
    E2.connect(&QPushButton::clicked, [this](int i) { E2_Action(i); });

    QTreeWidget *liste = ui->SchList;
    QHeaderView *kopf = liste->header();
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->setStretchLastSection(true);
    kopf->setSectionsClickable(false);
    kopf->setSortIndicator(1, Qt::AscendingOrder);
    kopf->setSortIndicatorShown(true);
    // Column 0 carries the student number as text. It is hidden but not spare:
    // gewaehlterSchueler() and gelisteteSchueler() read the number from it.
    liste->setColumnWidth(0, 0);
    liste->setColumnHidden(0, true);
    liste->setColumnWidth(1, 100);
    schuelerNamenKuerzen(liste);

    ui->zurueck->setIcon(QIcon(Bilder::ArrowButtonL()));
    ui->vorwaerts->setIcon(QIcon(Bilder::ArrowButtonR()));
    for (QToolButton *b : {ui->zurueck, ui->vorwaerts})
        b->setIconSize(b->size() - QSize(6, 6));
    ui->InfoKomp11->setPixmap(Bilder::InfominiRot2());
    ui->Vermerke->setPixmap(Bilder::InfominiRot2());
    ui->AusgangWin->setBackdrop(Bilder::Exit1());
    ui->Eintragen1->setBackdrop(Bilder::DataIn());
    ui->InfoKomp11->installEventFilter(this);
    ui->Vermerke->installEventFilter(this);
    // The keys "a" and "<" belong to the window, also where the focus is in
    // a list or a pop-up that would otherwise search with them.
    for (QWidget *w : std::initializer_list<QWidget *>{liste, ui->popupwahl, ui->Fachpop3, ui->PopCode1})
        w->installEventFilter(this);

    // The connections are made before Event_Open(), because filling the window selects the first
    // student and counts on this signal to load him.
    connect(liste, &QTreeWidget::itemSelectionChanged, this, &WahlenI::SchList_Change);
    connect(ui->popupwahl, &QComboBox::currentIndexChanged, this, &WahlenI::popupwahl_Change);
    connect(ui->Alpha, &SelectCellLB::CellClick, this, [this](int row, int column, int, int) { Alpha_CellClick(row, column); });
    connect(ui->PushButton1, &QPushButton::clicked, this, &WahlenI::PushButton1_Action);
    connect(ui->AlleWahl1, &QPushButton::clicked, this, &WahlenI::AlleWahl1_Action);
    connect(ui->AlleWahl11, &QPushButton::clicked, this, &WahlenI::AlleWahl11_Action);
    connect(ui->zurueck, &QToolButton::clicked, this, &WahlenI::zurueck_Action);
    connect(ui->vorwaerts, &QToolButton::clicked, this, &WahlenI::vorwaerts_Action);
    connect(ui->Eintragen1, &AutoButton::Action, this, &WahlenI::Eintragen1_Action);
    connect(ui->AusgangWin, &AutoButton::Action, this, &WahlenI::AusgangWin_Action);
    connect(ui->WahlImport, &QPushButton::clicked, this, &WahlenI::WahlImport_Action);
    connect(ui->WahlExport, &QPushButton::clicked, this, &WahlenI::WahlExport_Action);
    connect(&ProgramSignals::instance(), &ProgramSignals::schuelerGeaendert, this, &WahlenI::schuelerGeaendert);

    Alpha_Open();
    Event_Open();
    // The rows are the area's list: changed elsewhere, the window shows the
    // stored one, also when it is checked before a save.
    m_scope.haeltListen({m_bereich.art}, [this] { listeGeaendert(); }, [this] { return listeUebernehmen(); });
    m_scope.ersetztSelbstPruefen();
    // The callback loads the student again from the database, and does nothing while none is shown
    // (m_gezeigt is 0).
    wahlstandFolgen(m_scope, m_stand, m_umbenannt, [this] {
        if (m_gezeigt != 0)
            schuelerNeuLaden(m_gezeigt);
    });
}

// Defined here, where ui_WahlenI.h makes Ui::WahlenI a complete type, as the unique_ptr needs for
// deleting it.
WahlenI::~WahlenI() = default;

// Compares the marks with those at loading instead of noting clicks, so a mark set and taken back
// again does not count as unsaved.
QString WahlenI::ungespeicherteEingaben() const
{
    return m_gezeigt != 0 && m_raster.rollen(m_zeilenFaecher) != m_geladen ? wahlVon(ui->SchNa->text()) : QString();
}

void WahlenI::zeilenBauen()
{
    // Row 0 of the layout is the pattern of every row.
    const struct {
        const char *name;
        bool rund;
    } arrays[] = {{"real", false}, {"Fach", false}, {"W1", true}, {"W2", true}, {"E1", true}, {"E2", true}};
    // Takes the button "<name>_0" as the pattern and makes the other rows from it. Example: W1_17
    // is in the right column, so it stands 304 pixels right of W1_0, at the top zeilenOben[17] =
    // 39.
    for (const auto &a : arrays) {
        const QString name = QString::fromLatin1(a.name);
        auto *muster = findChild<BevelButton *>(name + QStringLiteral("_0"));
        if (!muster)
            continue; // reported when the array is built
        muster->setRounded(a.rund);
        for (int r = 0; r < WahlenIDaten::Zeilen; ++r) {
            BevelButton *b = muster;
            if (r > 0) {
                b = new BevelButton(this);
                b->setObjectName(name + QLatin1Char('_') + QString::number(r));
                b->setText(muster->text());
                b->setCheckable(muster->isCheckable());
                b->setFocusPolicy(muster->focusPolicy());
                b->setStyleSheet(muster->styleSheet());
                b->setRounded(a.rund);
            }
            const bool rechts = r >= 16;
            int links = muster->x() + (rechts ? rechteSpalte : 0);
            // The top comes from the table also for row 0; of the pattern's own place just the
            // left edge counts, and for Fach not even that.
            int oben = zeilenOben[std::size_t(r)];
            if (name == QLatin1String("Fach"))
                links = fachLinks(r);
            else if (name == QLatin1String("real"))
                oben = realOben[std::size_t(r)];
            b->setGeometry(links, oben, muster->width(), muster->height());
        }
    }
}

void WahlenI::Alpha_Open() { ui->Alpha->buchstabenFuellen(); }

void WahlenI::Event_Open()
{
    faecherZeigen();
    {
        // Filling an empty combo box changes its current index. With the signal blocked,
        // popupwahl_Change() does not run half way through but once, by the call below.
        QSignalBlocker block(ui->popupwahl);
        ui->popupwahl->clear();
        ui->popupwahl->addItem(QStringLiteral("alle Schüler"));
        ui->popupwahl->addItems(m_bereich.klassen);
        ui->popupwahl->setCurrentIndex(0);
    }
    popupwahl_Change();
    WindowToCenter(this);
}

// Builds the rows for m_bereich, which the caller must have set before. The raster is replaced by
// an empty one, so the caller must afterwards load a student, show none, or put the marks back as
// listeUebernehmen() does.
void WahlenI::faecherZeigen()
{
    // Rows that come into use take the second-choice column as it is shown.
    const bool zweitwahl = m_zeilenFaecher.isEmpty() || (W2[0] && !W2[0]->isHidden());
    const int n = int(m_bereich.zeilenFaecher().size());
    m_zeilenFaecher = m_bereich.zeilenFaecher();
    // The renames were collected against the old row codes. The rows now carry the stored codes,
    // so applying them again would be wrong.
    m_umbenannt.vergessen();
    m_raster = WahlenIRaster::Raster(n);
    // One message for every missing name, with where names are entered
    // (a new database has an empty catalogue).
    Db::read([&] {
        Berichte::Fachnamen namen(m_bereich.jahrgang);
        for (int j = 0; j < n; ++j)
            if (BevelButton *b = Fach[j])
                b->setText(namen.nameN(m_zeilenFaecher.at(j), m_bereich.art == 7 ? 7 : 3));
        namen.meldeFehlende(Berichte::Fachnamen::eintragHinweis());
    });
    // Runs over all built rows, not just the n in use, so that rows left over from a longer list
    // lose their caption and are hidden.
    for (int r = 0; r < WahlenIDaten::Zeilen; ++r) {
        if (BevelButton *b = Fach[r]; b && r >= n)
            b->setText(QString());
        for (const ControlArray<BevelButton> *a : {&Fach, &W1, &W2, &E1, &E2, &real})
            if (BevelButton *b = a->value(r))
                b->setVisible(r < n && (a != &W2 || zweitwahl));
    }
    rasterZeigen();
    if (n == 0 && m_bereich.art != 7)
        leereFaecherlisteMelden(m_scope.wert());
    if (!m_bereich.ohneZeile().isEmpty())
        MsgBox(QStringLiteral("Die Fächerliste dieses Bereichs hat %1 Fächer, das Fenster zeigt nur die ersten %2. "
                              "Die Wahlen der Fächer %3 können hier nicht eingegeben werden; gespeicherte Wahlen "
                              "dieser Fächer bleiben beim Sichern erhalten.")
                   .arg(m_bereich.faecher.size())
                   .arg(WahlenIDaten::Zeilen)
                   .arg(m_bereich.ohneZeile().join(QStringLiteral(", "))));

    // The empty first entry stands for no subject: AlleWahl1_Action() then does nothing,
    // AlleWahl11_Action() takes all subjects. The entries come from faecher, not from
    // zeilenFaecher(), so subjects without a row can be picked here too.
    ui->Fachpop3->clear();
    ui->Fachpop3->addItem(QString());
    ui->Fachpop3->addItems(m_bereich.faecher);
    ui->Fachpop3->setCurrentIndex(0);
}

void WahlenI::listeGeaendert()
{
    // The student shown stays chosen and shows his stored choice in the
    // rows of the stored list; marks not saved are dropped.
    m_bereich = WahlenIDaten::Bereich::von(m_scope.wert(), m_scope.art());
    faecherZeigen();
    SchEintrag();
}

// Moves unsaved marks onto the stored list. The checks work on local copies, so on false the
// window still has its old rows, marks and m_geladen.
bool WahlenI::listeUebernehmen()
{
    const WahlenIDaten::Bereich neu = WahlenIDaten::Bereich::von(m_scope.wert(), m_scope.art());
    const QStringList zeilen = neu.zeilenFaecher();
    // An empty place needs no row; a place with a subject must find its code among the new rows,
    // whatever its case.
    const auto hatZeilen = [&](const WahlenIDaten::Plaetze &p) {
        return std::all_of(p.cbegin(), p.cend(), [&](const QString &c) {
            return c.isEmpty() || zeilen.contains(c, Qt::CaseInsensitive);
        });
    };
    // Renamed codes are translated first. Example: with rows M, D, a rename of M to MA and a
    // stored list D, MA, the old rows read MA, D, and a mark on M can still be matched to its row
    // in the new list.
    const QStringList alt = m_umbenannt.neu(m_zeilenFaecher);
    WahlenIDaten::Plaetze geladen = m_geladen;
    for (QString &c : geladen)
        c = m_umbenannt.neu(c);
    bool unveraendert = false;
    // Both the marks on screen and those loaded must fit the new rows. The database is asked last,
    // when the two cheaper tests have passed; a failed read counts as changed.
    if (!hatZeilen(m_raster.rollen(alt)) || !hatZeilen(geladen)
        || !Db::read([&] { unveraendert = ohneUmbenennungUnveraendert(m_stand, m_umbenannt); }) || !unveraendert)
        return false;
    // Worked out before faecherZeigen(), which empties m_raster, and put back after it. The old
    // and new rows are both needed at this point.
    const WahlenIRaster::Raster raster = m_raster.umordnen(alt, zeilen);
    m_umbenannt.vergessen();
    // The loaded places take the new codes as well. Otherwise a mere rename would make them differ
    // from the marks and look like an unsaved change.
    m_geladen = geladen;
    m_bereich = neu;
    faecherZeigen();
    m_raster = raster;
    rasterZeigen();
    return true;
}

// --- Student list ----------------------------------------------------------

void WahlenI::popupwahl_Change()
{
    // When the user does not go on, the filter returns to the entry the list still shows; the
    // blocker keeps this from calling the method again.
    if (!m_scope.weiter()) {
        const QSignalBlocker block(ui->popupwahl);
        ui->popupwahl->setCurrentIndex(m_klasse);
        return;
    }
    // Sets m_gezeigt to 0 before the first row is selected. If that row were the student shown
    // until now, SchList_Change() would take him for unchanged and leave the rows empty.
    keinSchueler();
    listeFuellen();
    QTreeWidget *liste = ui->SchList;
    if (liste->topLevelItemCount() > 0)
        liste->setCurrentItem(liste->topLevelItem(0));
}

// Fills the list for the current filter entry and leaves no row selected. Signals of the list are
// blocked, so m_gezeigt and the marks stay as they were, and the caller must select a student or
// call keinSchueler().
void WahlenI::listeFuellen()
{
    QTreeWidget *liste = ui->SchList;
    const int eintrag = ui->popupwahl->currentIndex();
    m_klasse = eintrag;
    {
        QSignalBlocker block(liste);
        liste->clear();
    }
    if (eintrag >= 0) {
        // Entry 0 is "alle Schüler", passed on as an empty class name; the other entries are class
        // names themselves.
        const QString klasse = eintrag == 0 ? QString() : ui->popupwahl->itemText(eintrag);
        QList<QTreeWidgetItem *> zeilen;
        for (const WahlenIDaten::Schueler &s : WahlenIDaten::schueler(m_bereich.jahrgang, klasse)) {
            auto *z = new QTreeWidgetItem(QStringList {QString::number(s.nummer)});
            Namenspalte::setzen(z, 1, 2, s.name, s.vorname, s.zusatz);
            // The bold font of column 1 is also the mark that listeFaerben() reads back to choose
            // the colour, so it must not be used for anything else.
            if (s.inklusion) {
                QFont f = z->font(1);
                f.setBold(true);
                z->setFont(1, f);
            }
            zeilen << z;
        }
        QSignalBlocker block(liste);
        liste->addTopLevelItems(zeilen);
        Namenspalte::kuerzen({liste}, 1, 2);
    }
    listeFaerben();
    ui->Alpha->setVisible(liste->topLevelItemCount() > 46);
}

// Leaves the list's selection alone. With m_gezeigt at 0, eintrag() has nothing to store and
// reports success.
void WahlenI::keinSchueler()
{
    WahlLoesch();
    ui->SchNa->clear();
    m_gezeigt = 0;
    m_stand = {};
}

// Drops the marks on screen. keinSchueler() has to come before the selection, since
// SchList_Change() ignores a student whose number still equals m_gezeigt.
void WahlenI::schuelerNeuLaden(qint64 nr)
{
    listeFuellen();
    keinSchueler();
    schuelerWaehlen(ui->SchList, nr);
}

void WahlenI::schuelerGeaendert(const QString &jahrgang)
{
    if (jahrgang == m_bereich.jahrgang)
        schuelerFolgenOderBehalten(m_scope, ui->SchList, ui->popupwahl, jahrgang, [this] { listeFuellen(); }, ui->SchNa,
                                   [this] { keinSchueler(); });
}

void WahlenI::jahrgangZeigen()
{
    // Kept in a local variable, because keinSchueler() below sets m_gezeigt to 0 before the
    // student is selected again.
    const qint64 gezeigt = m_gezeigt;
    m_bereich = WahlenIDaten::Bereich::von(m_scope.wert(), m_scope.art());
    faecherZeigen();
    // The class filter is renewed before listeFuellen(), which reads its current entry.
    klassenfilterFuellen(ui->popupwahl, m_bereich.klassen);
    keinSchueler();
    listeFuellen();
    schuelerWaehlen(ui->SchList, gezeigt);
}

// Colours depend on the row's position and on its bold fonts, so this has to run after each
// filling and after each marking of a letter. Where both columns are bold, column 1 decides: the
// text turns green, not blue.
void WahlenI::listeFaerben()
{
    QTreeWidget *liste = ui->SchList;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem *z = liste->topLevelItem(i);
        const QColor text = z->font(1).bold() ? kInklusion : z->font(2).bold() ? kBuchstabe : QColor(Qt::black);
        for (int c = 0; c < 3; ++c) {
            z->setBackground(c, i % 2 == 0 ? kZeileGerade : QColor(Qt::white));
            z->setForeground(c, text);
        }
    }
}

void WahlenI::SchList_Change()
{
    // Another student: his marks go only with the user's answer.
    if (gewaehlterSchueler() == m_gezeigt)
        return;
    // Hands over the number of the student still shown, since the list already points at the new
    // one.
    if (!m_scope.weiter(ui->SchList, QString::number(m_gezeigt)))
        return;
    // The selection is read again after the question instead of reusing a value from before it.
    if (gewaehlterSchueler() < 0)
        return keinSchueler();
    SchEintrag();
}

// Returns -1 without a selection, whereas m_gezeigt uses 0 for no student; the two values must not
// be mixed up.
qint64 WahlenI::gewaehlterSchueler() const
{
    const QList<QTreeWidgetItem *> sel = ui->SchList->selectedItems();
    return sel.isEmpty() ? -1 : sel.first()->text(0).toLongLong();
}

// Follows the class filter: the export and the deleting of a subject work on the students listed,
// not on the whole year group.
QList<qint64> WahlenI::gelisteteSchueler() const
{
    QList<qint64> out;
    for (int i = 0; i < ui->SchList->topLevelItemCount(); ++i)
        out << ui->SchList->topLevelItem(i)->text(0).toLongLong();
    return out;
}

void WahlenI::Alpha_CellClick(int row, int column)
{
    // Column 1 in bold marks a student with special needs: the letter marks
    // the first name.
    buchstabenMarkieren(ui->SchList, SelectCellLB::letter(row, column), 2);
    // The marked letter shows in the bold font of column 2, from which the colours have to be
    // worked out anew.
    listeFaerben();
}

// --- Subject rows ----------------------------------------------------------

void WahlenI::rasterZeigen()
{
    // A checkable button flips by itself when clicked; setting it from the raster here makes the
    // raster's state win. setChecked() does not emit clicked(), so painting does not lead back
    // into the click methods.
    for (int r = 0; r < m_raster.zeilen(); ++r) {
        const WahlenIRaster::Zeile &z = m_raster.zeile(r);
        const ControlArray<BevelButton> *arrays[] = {&Fach, &W1, &W2, &E1, &E2};
        for (int s = 0; s < 5; ++s)
            if (BevelButton *b = arrays[s]->value(r)) {
                b->setChecked(z.knopf[std::size_t(s)].gedrueckt);
                faerbe(b, z.knopf[std::size_t(s)].farbe);
            }
        if (BevelButton *b = real[r])
            faerbe(b, z.real);
    }
}

void WahlenI::rolleGeklickt(Spalte rolle, int index)
{
    // The raster decides what a click does. All rows are painted afterwards, so the caller need
    // not know which of them it changed.
    m_raster.klickRolle(rolle, index);
    rasterZeigen();
}

void WahlenI::Fach_Action(int index)
{
    m_raster.klickFach(index);
    rasterZeigen();
}

void WahlenI::W1_Action(int index) { rolleGeklickt(WahlenIRaster::W1, index); }
void WahlenI::W2_Action(int index) { rolleGeklickt(WahlenIRaster::W2, index); }
void WahlenI::E1_Action(int index) { rolleGeklickt(WahlenIRaster::E1, index); }
void WahlenI::E2_Action(int index) { rolleGeklickt(WahlenIRaster::E2, index); }

void WahlenI::PushButton1_Action()
{
    // Asks isHidden(), not isVisible(): the button's own setting counts even while the window is
    // not on screen. Hiding the column leaves the raster alone, so second choices already marked
    // are still stored.
    const bool sichtbar = W2[0] && !W2[0]->isHidden();
    for (int r = 0; r < m_raster.zeilen(); ++r)
        if (BevelButton *b = W2[r])
            b->setVisible(!sichtbar);
}

// --- Showing, saving, stepping ---------------------------------------------

void WahlenI::WahlLoesch()
{
    // Nothing marked is nothing unsaved.
    m_raster.leeren();
    // The empty marks become the state to compare with. m_gezeigt and m_stand stay, so a caller
    // that shows no student has to reset them as well.
    m_geladen = m_raster.rollen(m_zeilenFaecher);
    rasterZeigen();
}

// Loads the student selected in the list, while eintrag() stores the one in m_gezeigt. Without a
// selection nothing changes.
void WahlenI::SchEintrag()
{
    const qint64 nr = gewaehlterSchueler();
    if (nr < 0)
        return;
    WahlLoesch();
    // Marks count from here; a read that fails leaves his store refused.
    m_gezeigt = nr;
    m_stand = Wahlstand::ungelesen(m_bereich.jahrgang, nr);
    Db::read([&] {
        // The stored state is taken in the same read as the choice, so that it belongs to the
        // marks shown. It reaches m_stand as the last step; a read broken off earlier leaves the
        // unread state in place.
        const Wahlstand stand(m_bereich.jahrgang, nr, WahlenIDaten::speicherUmfang(m_bereich.art));
        ui->SchNa->setText(schuelerUeberschrift(m_bereich.jahrgang, nr));
        if (const auto w = WahlenIDaten::wahl(m_bereich.jahrgang, m_bereich.art, nr))
            m_raster.zeige(*w, m_zeilenFaecher);
        m_stand = stand;
    });
    // Taken from the raster, not from the stored choice: a stored subject without a row cannot
    // appear in the marks and would otherwise look like an unsaved change.
    m_geladen = m_raster.rollen(m_zeilenFaecher);
    rasterZeigen();
}

// Returns true when the window may step on: stored, nothing to store, or no student shown. It
// returns false after a failed read or store, a change made elsewhere, or the user's refusal. The
// order is plan, compare with m_stand, ask about lost courses, write.
bool WahlenI::eintrag()
{
    // The student shown: the list may already point at the next one.
    const qint64 nr = m_gezeigt;
    if (nr == 0)
        return true;
    const WahlenIDaten::Plaetze markiert = m_raster.rollen(m_zeilenFaecher);
    WahlenIDaten::Speicherplan plan;
    QString aenderung;
    if (!Db::read([&] {
            plan = WahlenIDaten::planen(m_bereich, nr, markiert);
            aenderung = m_stand.aenderung();
        }))
        return false;
    // Comes before the test for changes made elsewhere: when the marks already equal what is
    // stored, there is nothing to overwrite and no reason to stop the user.
    if (plan.unveraendert) {
        // Nothing to write: shown as stored.
        SchEintrag();
        return true;
    }
    // Changed elsewhere since he was shown: said before the question.
    const bool ungespeichert = markiert != m_geladen;
    const auto neuLaden = [this, nr] { schuelerNeuLaden(nr); };
    if (!aenderung.isEmpty()) {
        Speicherstand::neuLadenAnbieten(aenderung, neuLaden, ungespeichert);
        return false;
    }
    // The question appears just when storing would cost the student a course. On cancelling, the
    // marks stay on screen unsaved and the window does not step on.
    if (!plan.verloreneKurse.isEmpty()) {
        QString name;
        Db::read([&] { name = SchuelerNameBl(m_bereich.jahrgang, nr); });
        MessageBoxSpec frage;
        frage.message = QStringLiteral("Soll die geänderte Wahl von ") + name + QStringLiteral(" gespeichert werden?");
        frage.explanation = name + QStringLiteral(" ist in ") + plan.verloreneKurse.join(QStringLiteral(", "))
                            + QStringLiteral(" eingeteilt. Diese Kurseinteilung geht beim Sichern verloren; ")
                            + QStringLiteral("die betroffenen Fächer müssen neu geblockt werden.");
        frage.actionCaption = QStringLiteral("Sichern");
        frage.cancelCaption = QStringLiteral("Abbruch");
        if (Dialogs::service().ask(frage) != frage.actionCaption)
            return false;
    }
    // Lives to the end of the method, so it spans the reload below as well as the store.
    const ScopeGuard::Eigenes eigenes(m_scope);
    if (!Speicherstand::speichern([&] { return WahlenIDaten::speichern(m_bereich, nr, plan, m_stand); }, neuLaden,
                                  ungespeichert))
        return false;
    // Fetches a new m_stand and m_geladen. Without this the next store would be compared with the
    // state from before this one.
    SchEintrag();
    return true;
}

void WahlenI::weiter() { schreite(+1); }

void WahlenI::zuruck() { schreite(-1); }

// Example with three students: from index 2, +1 gives 3 and from index 0, -1 gives -1; both return
// before anything is cleared.
void WahlenI::schreite(int richtung)
{
    // No wrap-around: at the ends, and without a selection, nothing happens.
    QTreeWidget *liste = ui->SchList;
    const QList<QTreeWidgetItem *> sel = liste->selectedItems();
    if (sel.isEmpty())
        return;
    const int ziel = liste->indexOfTopLevelItem(sel.first()) + richtung;
    if (ziel < 0 || ziel >= liste->topLevelItemCount())
        return;
    // Clears the marks so that the change of selection raises no question about unsaved ones. The
    // marks must therefore have been stored by eintrag() beforehand; called alone, this step would
    // drop them.
    WahlLoesch();
    liste->setCurrentItem(liste->topLevelItem(ziel));
}

// For actions that load the student again at their end. The question about unsaved marks comes
// second, so it is not put when check() has already refused.
bool WahlenI::eigeneAktion() { return m_scope.check() && m_scope.weiter(); }

void WahlenI::zurueck_Action()
{
    // The check runs before eintrag(), which does not check the scope itself; when either fails,
    // the student and his marks stay.
    if (!m_scope.speichernPruefen() || !eintrag())
        return;
    zuruck();
    SchEintrag();
}

void WahlenI::vorwaerts_Action()
{
    if (!m_scope.speichernPruefen() || !eintrag())
        return;
    weiter();
    SchEintrag();
}

void WahlenI::Eintragen1_Action()
{
    if (m_scope.speichernPruefen())
        eintrag();
}

// Also returns true when storing was refused: the key still belongs to the window and must not go
// on to the list's search by letter.
bool WahlenI::Event_KeyDown(const QString &key)
{
    const bool vor = key.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0;
    const bool zurueck = key == QLatin1String("<");
    if (!vor && !zurueck)
        return false;
    if (m_scope.speichernPruefen() && eintrag()) {
        if (vor)
            weiter();
        else
            zuruck();
    }
    return true;
}

bool WahlenI::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Shift is not excluded, since a capital "A" counts and "<" may need it. Returning true
        // keeps the key from the watched widget.
        if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && Event_KeyDown(k->text()))
            return true;
    } else if (e->type() == QEvent::MouseButtonPress) {
        // The mouse press is acted on but not swallowed; it goes on to the base class and the
        // label as usual.
        if (o == ui->InfoKomp11)
            InfoKomp11_MouseDown();
        else if (o == ui->Vermerke)
            Vermerke_MouseDown();
    }
    return QWidget::eventFilter(o, e);
}

// Handles keys that reach the window itself, such as those a focused button ignores and Qt passes
// up to its parent.
void WahlenI::keyPressEvent(QKeyEvent *e)
{
    if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && Event_KeyDown(e->text()))
        return;
    QWidget::keyPressEvent(e);
}

void WahlenI::AusgangWin_Action() { close(); }

// --- Subject-wide actions and help notes ----------------------------------

void WahlenI::AlleWahl1_Action()
{
    if (!eigeneAktion())
        return;
    const QString code = ui->Fachpop3->currentText();
    if (code.trimmed().isEmpty())
        return;
    // Compares exactly, with case and spaces; the trimming above serves just to recognise an empty
    // entry.
    if (!m_bereich.faecher.contains(code)) {
        MsgBox(QStringLiteral("Fach '") + code + QStringLiteral("' unbekannt."));
        return;
    }
    if (!ConfirmDelete(QStringLiteral(" das Fach ") + code + beiAllen(m_bereich.jahrgang, ui->popupwahl)))
        return;
    const ScopeGuard::Eigenes eigenes(m_scope);
    Wartecursor warte;
    WahlenIDaten::fachBeiAllenLoeschen(m_bereich, code, gelisteteSchueler());
    // Without this the rows would still show the deleted subject, and the next eintrag() could
    // write it back.
    SchEintrag();
}

void WahlenI::AlleWahl11_Action()
{
    if (!eigeneAktion())
        return;
    const QString text = ui->Fachpop3->currentText();
    const ScopeGuard::Eigenes eigenes(m_scope);
    KurseSchueler::ResetWahlFach_I(m_scope.wert(), text.trimmed().isEmpty() ? QStringLiteral("alle") : text, QString(),
                                   m_bereich.art);
    // The roles may have changed: the indicators show the stored ones.
    SchEintrag();
}

void WahlenI::InfoKomp11_MouseDown() { Importtext(); }

void WahlenI::Vermerke_MouseDown()
{
    ShowMessage(QStringLiteral("\n'Ist ein Fach vorgewählt, wird für dieses Fach dass die ursprüngliche Wahl der Schüler "
                               "wieder hergestellt, ist kein Fach vorgewählt, wird das für alle Fächer gemacht.\n"
                               "Die Berücksichtigungen von Ersatzwahlen werden also rückgängig gemacht. Die betroffenen "
                               "Kurse der Fächer müssen neu geblockt werden.\n"));
}

// --- Choice files ----------------------------------------------------------

void WahlenI::WahlImport_Action()
{
    if (!eigeneAktion())
        return;
    const std::optional<QStringList> zeilen = wahldateiWaehlen(m_bereich.jahrgang, ui->PopCode1->currentText());
    // No value means there are no lines to import; the window is left as it is.
    if (!zeilen)
        return;
    WahlenIDatei::Importergebnis e;
    {
        // The inner block ends the wait cursor and eigenes before the result is shown, so the
        // message does not appear under a busy cursor.
        const ScopeGuard::Eigenes eigenes(m_scope);
        Wartecursor warte;
        e = WahlenIDatei::importiere(m_bereich, *zeilen);
        // The marks on screen would otherwise overwrite what came in at the
        // next step.
        SchEintrag();
    }
    if (e.ok)
        ShowMessage(e.bilanz.meldung());
}

void WahlenI::WahlExport_Action()
{
    // The export does not load the student anew, so unsaved marks stay on screen and need no
    // question; check() is enough here.
    if (!m_scope.check())
        return;
    const QString ordner = Dialogs::service().chooseFolder(QStringLiteral("Auswählen"), QString());
    if (ordner.isEmpty() || gewaehlterSchueler() < 0)
        return;
    QString fehler;
    // An empty text means success. The message box appears for an error the export itself reports,
    // not for a failed read.
    if (Db::read([&] { fehler = WahlenIDatei::exportiere(m_bereich, gelisteteSchueler(), ordner); }) && !fehler.isEmpty())
        MsgBox(fehler);
}
