/*
 * Shows one student's subject choice for the areas A1 and A2 as two groups of radio buttons, and
 * enters, deletes, imports and exports such choices for several students. faecherZeigen() puts the
 * area lists on the buttons, so a button's index is also its code's index in m_faecherA1 or
 * m_faecherA2. Selecting a row leads through SchList_Change() to SchEintrag(), which loads the
 * student; eintrag() writes the buttons back before a step to a neighbour. m_gezeigt, m_stand and
 * m_geladen belong together: whose buttons these are, what a store writes over, and which buttons
 * count as saved.
 */
#include "choices/ui/WahlenA.h"

#include "app/ui/Routing.h"
#include "choices/WahlenADatei.h"
#include "choices/WahlenADaten.h"
#include "choices/ui/Wahlfenster.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"
#include "common/text/Lookups.h"
#include "common/text/Namensform.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Namenspalte.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/SelectCellLB.h"
#include "common/ui/Wartecursor.h"
#include "common/ui/WindowHelpers.h"
#include "ui_WahlenA.h"
#include "yeargroups/SchuelerDaten.h"
#include "yeargroups/ui/SchuelerZeile.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QTreeWidget>

using namespace globalsModule;
using WahlenADaten::A1;
using WahlenADaten::A2;

// Becomes null by itself when the window is deleted on closing, so existing() then gives nullptr
// and instance() builds a new window.
QPointer<WahlenA> WahlenA::s_instance;

namespace {

// The letter bar shows from this many listed students on.
constexpr int AlphaAb = 41;

QString bereichsname(int area) { return area == A1 ? QStringLiteral("A1") : QStringLiteral("A2"); }

} // namespace

WahlenA *WahlenA::existing() { return s_instance.data(); }

WahlenA *WahlenA::instance()
{
    if (!s_instance) {
        s_instance = new WahlenA(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

WahlenA::WahlenA(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()),
      ui(std::make_unique<Ui::WahlenA>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(831, 546);
    W = ControlArray<QRadioButton>(this, QStringLiteral("W"), 0, WahlenADaten::Knoepfe - 1);
    WR = ControlArray<QRadioButton>(this, QStringLiteral("WR"), 0, WahlenADaten::Knoepfe - 1);
    // One group per area: Qt's own rule would not let the program turn the
    // last button of a group off.
    m_gruppeA1 = new QButtonGroup(this);
    m_gruppeA2 = new QButtonGroup(this);
    // The group id equals the button's index. Indices without a control are skipped, and the later
    // loops over the buttons test for null as well.
    for (int i = 0; i < WahlenADaten::Knoepfe; ++i) {
        if (QRadioButton *b = W[i])
            m_gruppeA1->addButton(b, i);
        if (QRadioButton *b = WR[i])
            m_gruppeA2->addButton(b, i);
    }

    QTreeWidget *liste = ui->SchList;
    schuelerListeEinrichten(liste);
    // Column 0 holds the student's number. It is hidden by its width but has to stay filled,
    // because schuelerInZeile() reads the number back from its text.
    liste->setColumnWidth(0, 0);
    liste->setColumnWidth(1, 100);
    liste->setItemDelegate(new SchListZeilenfarbe(liste));
    schuelerNamenKuerzen(liste);

    ui->vorwaerts1->setIcon(QIcon(Bilder::ArrowButtonR()));
    ui->InfoKomp11->setPixmap(Bilder::InfominiRot2());
    ui->InfoKomp111->setPixmap(Bilder::InfominiRot2());
    ui->AusgangWin->setBackdrop(Bilder::Exit1());
    ui->AusgangWin1->setBackdrop(Bilder::ArrowButtonR());
    ui->zurueck->setBackdrop(Bilder::ArrowButtonL());
    ui->Eintragen->setBackdrop(Bilder::DataIn());
    ui->InfoKomp11->installEventFilter(this);
    ui->InfoKomp111->installEventFilter(this);
    // The keys "a" and "<" belong to the window, also where the focus is in
    // a list or a pop-up that would otherwise search with them.
    for (QWidget *w : std::initializer_list<QWidget *>{liste, ui->popupwahl, ui->PopCode1, ui->PopCode11})
        w->installEventFilter(this);

    // Connected before Event_Open() runs below: that selects the first row, and only this signal
    // then loads the first student.
    connect(liste, &QTreeWidget::itemSelectionChanged, this, &WahlenA::SchList_Change);
    connect(ui->popupwahl, &QComboBox::currentIndexChanged, this, &WahlenA::popupwahl_Change);
    connect(ui->PushButton1, &QPushButton::clicked, this, &WahlenA::PushButton1_Action);
    connect(ui->E1, &QPushButton::clicked, this, &WahlenA::E1_Action);
    connect(ui->L1, &QPushButton::clicked, this, &WahlenA::L1_Action);
    connect(ui->EK1, &QPushButton::clicked, this, &WahlenA::EK1_Action);
    connect(ui->E2, &QPushButton::clicked, this, &WahlenA::E2_Action);
    connect(ui->L2, &QPushButton::clicked, this, &WahlenA::L2_Action);
    connect(ui->EK2, &QPushButton::clicked, this, &WahlenA::EK2_Action);
    connect(ui->WahlImport, &QPushButton::clicked, this, &WahlenA::WahlImport_Action);
    connect(ui->WahlImport1, &QPushButton::clicked, this, &WahlenA::WahlImport1_Action);
    connect(ui->WahlExport, &QPushButton::clicked, this, &WahlenA::WahlExport_Action);
    connect(ui->WahlExport1, &QPushButton::clicked, this, &WahlenA::WahlExport1_Action);
    connect(ui->vorwaerts1, &QToolButton::clicked, this, &WahlenA::vorwaerts1_Action);
    connect(ui->Alpha, &SelectCellLB::CellClick, this, [this](int row, int column, int, int) { Alpha_CellClick(row, column); });
    connect(ui->AusgangWin, &AutoButton::Action, this, &WahlenA::AusgangWin_Action);
    connect(ui->AusgangWin1, &AutoButton::Action, this, &WahlenA::AusgangWin1_Action);
    connect(ui->zurueck, &AutoButton::Action, this, &WahlenA::zurueck_Action);
    connect(ui->Eintragen, &AutoButton::Action, this, &WahlenA::Eintragen_Action);

    // The signal comes for any year group; the slot drops those the window does not show.
    connect(&ProgramSignals::instance(), &ProgramSignals::schuelerGeaendert, this, &WahlenA::schuelerGeaendert);
    // The callback loads the shown student anew; with m_gezeigt at 0 there is nobody to load.
    wahlstandFolgen(m_scope, m_stand, m_umbenannt, [this] {
        if (m_gezeigt != 0)
            schuelerNeuLaden(m_gezeigt);
    });

    Alpha_Open();
    Event_Open();
    // The buttons stand for the A1 and A2 lists: changed elsewhere, the
    // window shows the stored ones, also when it is checked before a store.
    m_scope.haeltListen({A1, A2}, [this] { listenGeaendert(); }, [this] { return listenUebernehmen(); });
    m_scope.ersetztSelbstPruefen();
}

WahlenA::~WahlenA() = default;

// Unsaved means that the buttons differ from the pair noted at loading. Loaded {2, -1} and now {2,
// 5} gives the phrase with the student's name; back at {2, -1} the result is empty again. Without
// a shown student nothing counts as unsaved.
QString WahlenA::ungespeicherteEingaben() const
{
    return m_gezeigt != 0 && std::pair(gewaehlterKnopf(A1), gewaehlterKnopf(A2)) != m_geladen
               ? wahlVon(ui->SchNa->text())
               : QString();
}

// --- Opening ---------------------------------------------------------------

void WahlenA::Alpha_Open() { ui->Alpha->buchstabenFuellen(); }

void WahlenA::Event_Open()
{
    faecherZeigen();
    {
        // Filling an empty combo box changes its current index and would run popupwahl_Change()
        // halfway through. Blocked here, it runs once below, with the filter complete.
        QSignalBlocker block(ui->popupwahl);
        ui->popupwahl->clear();
        // Entry 0 must stay the one for all students: listeFuellen() takes index 0 as "no class
        // filter" and the text of the others as a class.
        ui->popupwahl->addItem(QStringLiteral("alle Schüler"));
        ui->popupwahl->addItems(m_scope.wert().klassen);
        ui->popupwahl->setCurrentIndex(0);
    }
    popupwahl_Change();
    WindowToCenter(this);
}

void WahlenA::faecherZeigen()
{
    const Jahrgang &jg = m_scope.wert();
    // Only as many codes as there are buttons are kept, which is what makes the button index a
    // valid index into these lists.
    m_faecherA1 = jg.liste(A1).mid(0, WahlenADaten::Knoepfe);
    m_faecherA2 = jg.liste(A2).mid(0, WahlenADaten::Knoepfe);
    // The buttons now carry the current codes, so renames noted for the earlier ones no longer
    // apply. Whoever still needs them must use them before calling this.
    m_umbenannt.vergessen();
    // The captions come before the list: showing its first student matches
    // his or her stored subjects against them.
    {
        // One message for the names missing in both lists.
        FehlendeNamen sammeln;
        knoepfeBeschriften(W, A1);
        knoepfeBeschriften(WR, A2);
    }
    // Both areas are checked first so that the user gets one message. A list with two codes more
    // than there are buttons has just those two named in it.
    QStringList zuViele;
    for (const int area : {A1, A2}) {
        const QStringList ohne = jg.liste(area).mid(WahlenADaten::Knoepfe);
        if (!ohne.isEmpty())
            zuViele << QStringLiteral("Die Fächerliste des Bereichs %1 hat %2 Fächer, das Fenster zeigt nur die ersten %3. "
                                      "Die Fächer %4 können hier nicht gewählt werden.")
                           .arg(bereichsname(area))
                           .arg(jg.anzahl(area))
                           .arg(WahlenADaten::Knoepfe)
                           .arg(ohne.join(QStringLiteral(", ")));
    }
    if (!zuViele.isEmpty())
        MsgBox(zuViele.join(QLatin1Char('\n')));
    // Reported only when both lists are empty; one empty area just shows no buttons.
    if (m_faecherA1.isEmpty() && m_faecherA2.isEmpty())
        leereFaecherlisteMelden(jg);
}

void WahlenA::listenGeaendert()
{
    // The selected students stay selected; the current one shows his
    // stored subjects on the buttons of the stored lists. Buttons turned on
    // but not stored are dropped.
    m_namen.clear();
    // The name cache had to be emptied first, or the captions would repeat the old names.
    // SchEintrag() comes last because it matches the stored subjects against the new captions.
    faecherZeigen();
    SchEintrag();
}

// Moves the buttons turned on, and the pair noted as loaded, to the places their subjects have in
// the stored lists. It returns false before anything in the window has changed, so the caller can
// still take the other way and show everything anew.
bool WahlenA::listenUebernehmen()
{
    const QStringList a1 = m_scope.wert().liste(A1).mid(0, WahlenADaten::Knoepfe);
    const QStringList a2 = m_scope.wert().liste(A2).mid(0, WahlenADaten::Knoepfe);
    // A button's place in the stored list; -2 when its subject has none.
    const auto stelle = [](const QStringList &alt, const QStringList &neu, int knopf) {
        // No button on is a valid state and stays -1. With the old list D, E, M and button 2 on,
        // the new list D, M gives 1, while the new list D, E gives -2.
        if (knopf < 0)
            return -1;
        for (int i = 0; i < neu.size(); ++i)
            if (neu.at(i).compare(alt.value(knopf), Qt::CaseInsensitive) == 0)
                return i;
        return -2;
    };
    // The old codes are brought to their new names first, so a renamed subject is found again
    // instead of counting as removed.
    const QStringList alt1 = m_umbenannt.neu(m_faecherA1);
    const QStringList alt2 = m_umbenannt.neu(m_faecherA2);
    // Worked out before faecherZeigen() below, which replaces m_faecherA1 and m_faecherA2.
    const std::pair<int, int> an {stelle(alt1, a1, gewaehlterKnopf(A1)), stelle(alt2, a2, gewaehlterKnopf(A2))};
    const std::pair<int, int> geladen {stelle(alt1, a1, m_geladen.first), stelle(alt2, a2, m_geladen.second)};
    bool unveraendert = false;
    // The database is asked only when all four places are found. A failed read counts like changed
    // rows, since unveraendert is then not to be relied on.
    if (an.first == -2 || an.second == -2 || geladen.first == -2 || geladen.second == -2
        || !Db::read([&] { unveraendert = ohneUmbenennungUnveraendert(m_stand, m_umbenannt); }) || !unveraendert)
        return false;
    m_namen.clear();
    // Only from here on is the window changed: this call forgets the renames that the comparisons
    // above needed.
    faecherZeigen();
    // This also sets m_geladen to {-1, -1}, which is why the loaded pair is put back at the end.
    // The shown student and m_stand stay as they are.
    Wahlloesch();
    if (an.first >= 0)
        W[an.first]->setChecked(true);
    if (an.second >= 0)
        WR[an.second]->setChecked(true);
    // The moved loaded pair, not the pair now on, so unsaved marks stay unsaved. With a new
    // subject at the front of the A1 list, loaded {0, -1} and on {2, -1} become {1, -1} and {3,
    // -1}, which still differ.
    m_geladen = geladen;
    return true;
}

void WahlenA::knoepfeBeschriften(const ControlArray<QRadioButton> &knoepfe, int area)
{
    const QStringList &codes = faecher(area);
    Db::read([&] {
        for (int i = 0; i < codes.size(); ++i)
            if (QRadioButton *b = knoepfe[i])
                b->setText(anzeigename(codes.at(i)));
    });
    // Visibility depends on the length of the list alone, so it is set outside the read and is
    // right even when the names could not be fetched.
    for (int i = 0; i < WahlenADaten::Knoepfe; ++i)
        if (QRadioButton *b = knoepfe[i])
            b->setVisible(i < codes.size());
}

// Looks a name up once and then serves it from m_namen, so the cache must be cleared wherever
// names or lists may have changed. Both callers run it inside Db::read(), as a first lookup needs
// the database.
QString WahlenA::anzeigename(const QString &code)
{
    // Areas 4 and 5 name a code alike; a missing name is said once.
    const auto it = m_namen.constFind(code);
    if (it != m_namen.constEnd())
        return *it;
    const QString name = FachnameBl(m_scope.wert(), code, A1);
    m_namen.insert(code, name);
    return name;
}

const QStringList &WahlenA::faecher(int area) const { return area == A1 ? m_faecherA1 : m_faecherA2; }

const ControlArray<QRadioButton> &WahlenA::knoepfe(int area) const { return area == A1 ? W : WR; }

// The index of the button that is on, which is also the index of its code in faecher(area); -1
// when none is on.
int WahlenA::gewaehlterKnopf(int area) const
{
    const ControlArray<QRadioButton> &k = knoepfe(area);
    for (int i = 0; i < WahlenADaten::Knoepfe; ++i)
        if (k[i] && k[i]->isChecked())
            return i;
    return -1;
}

// --- Student list ----------------------------------------------------------

void WahlenA::popupwahl_Change()
{
    // When the user wants to keep the unsaved marks, the filter goes back to the entry the list
    // still shows. The signal is blocked so that going back does not ask again.
    if (!m_scope.weiter()) {
        const QSignalBlocker block(ui->popupwahl);
        ui->popupwahl->setCurrentIndex(m_klasse);
        return;
    }
    // With m_gezeigt at 0, SchList_Change() cannot take the first row for the student already
    // shown, so selecting it below always loads him. An empty list leaves the window without a
    // student.
    keinSchueler();
    listeFuellen();
    QTreeWidget *liste = ui->SchList;
    if (liste->topLevelItemCount() > 0)
        liste->setCurrentItem(liste->topLevelItem(0));
}

// Fills the list for the chosen filter entry without signalling a selection change. The caller
// therefore has to clear the shown student or select a row itself, or the buttons and the list
// would not match.
void WahlenA::listeFuellen()
{
    QTreeWidget *liste = ui->SchList;
    const int eintrag = ui->popupwahl->currentIndex();
    // Remembered so that popupwahl_Change() can return to it when the user declines the change.
    m_klasse = eintrag;
    {
        QSignalBlocker block(liste);
        liste->clear();
        // The filter's classes may have been taken in from the stored ones.
        if (eintrag >= 0 && eintrag < ui->popupwahl->count()) {
            // The null string stands for all students and skips the class comparison below.
            const QString klasse = eintrag == 0 ? QString() : ui->popupwahl->itemText(eintrag);
            for (const SchuelerDaten::Schueler &s : SchuelerDaten::liste(m_scope.jahrgang()))
                if (klasse.isNull() || Namensform::gleicheKlasse(s.klasse, klasse))
                    liste->addTopLevelItem(new SchuelerZeile(s));
            liste->sortItems(1, Qt::AscendingOrder);
        }
    }
    Namenspalte::kuerzen({liste}, 1, 2);
    // With 40 students the letter bar is hidden, with 41 it shows.
    ui->Alpha->setVisible(liste->topLevelItemCount() >= AlphaAb);
}

// Brings the window to "nobody shown". From then on eintrag() writes nothing and
// ungespeicherteEingaben() is empty, until SchEintrag() sets a student again.
void WahlenA::keinSchueler()
{
    Wahlloesch();
    ui->SchNa->clear();
    m_gezeigt = 0;
    m_stand = {};
}

void WahlenA::schuelerNeuLaden(qint64 nr)
{
    listeFuellen();
    // Needed before the student is selected again: were m_gezeigt still his number,
    // SchList_Change() would return at once and leave the old buttons standing. eintrag() hands
    // this method to the store as the way to show what is stored.
    keinSchueler();
    schuelerWaehlen(ui->SchList, nr);
}

void WahlenA::schuelerGeaendert(const QString &jahrgang)
{
    if (jahrgang == m_scope.jahrgang())
        schuelerFolgenOderBehalten(m_scope, ui->SchList, ui->popupwahl, jahrgang, [this] { listeFuellen(); }, ui->SchNa,
                                   [this] { keinSchueler(); });
}

void WahlenA::jahrgangZeigen()
{
    // Kept aside because keinSchueler() below sets m_gezeigt to 0.
    const qint64 gezeigt = m_gezeigt;
    m_namen.clear();
    faecherZeigen();
    klassenfilterFuellen(ui->popupwahl, m_scope.wert().klassen);
    keinSchueler();
    listeFuellen();
    schuelerWaehlen(ui->SchList, gezeigt);
}

void WahlenA::SchList_Change()
{
    // Another student, not another row selected beside him: his buttons go
    // only with the user's answer.
    const int zeile = aktuelleZeile();
    // The first selected row decides. With row 3 shown, adding row 7 to the selection changes
    // nothing, while adding row 1 makes that student the current one.
    if (zeile >= 0 && schuelerInZeile(zeile) == m_gezeigt)
        return;
    if (!m_scope.weiter(ui->SchList, QString::number(m_gezeigt)))
        return;
    // The row is looked up anew after the question. Without a selection the buttons are cleared,
    // so no student's marks stay on without a row for him.
    if (aktuelleZeile() < 0)
        return keinSchueler();
    SchEintrag();
}

// Row 0 is then the first selected one, so the first student becomes the one shown, after the
// question about unsaved marks if there are any.
void WahlenA::PushButton1_Action() { ui->SchList->selectAll(); }

int WahlenA::aktuelleZeile() const
{
    // The first selected row in list order, whatever order they were
    // selected in.
    QTreeWidget *liste = ui->SchList;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->isSelected())
            return i;
    return -1;
}

// Gives 0 for a row that does not exist, the same value m_gezeigt has when nobody is shown.
qint64 WahlenA::schuelerInZeile(int zeile) const
{
    const QTreeWidgetItem *z = ui->SchList->topLevelItem(zeile);
    return z ? z->text(0).toLongLong() : 0;
}

// The selected students in list order; the bulk entry and removal work on these.
QList<qint64> WahlenA::ausgewaehlteSchueler() const
{
    QList<qint64> out;
    for (int i = 0; i < ui->SchList->topLevelItemCount(); ++i)
        if (ui->SchList->topLevelItem(i)->isSelected())
            out << schuelerInZeile(i);
    return out;
}

// All students the list shows, selected or not. A class filter therefore limits the export and the
// entry for students without a choice.
QList<qint64> WahlenA::gelisteteSchueler() const
{
    QList<qint64> out;
    for (int i = 0; i < ui->SchList->topLevelItemCount(); ++i)
        out << schuelerInZeile(i);
    return out;
}

void WahlenA::Alpha_CellClick(int row, int column)
{
    buchstabenMarkieren(ui->SchList, SelectCellLB::letter(row, column), 1);
}

// --- One student -----------------------------------------------------------

void WahlenA::Wahlloesch()
{
    for (QButtonGroup *g : {m_gruppeA1, m_gruppeA2}) {
        // An exclusive group refuses to turn its checked button off. The rule is lifted for the
        // loop and must be set again, or the user could turn on two subjects in one area.
        g->setExclusive(false);
        for (QAbstractButton *b : g->buttons())
            b->setChecked(false);
        g->setExclusive(true);
    }
    // No button on is nothing unsaved.
    m_geladen = {-1, -1};
}

// Loads the student of the first selected row: empties the window, reads the stored state, then
// turns on the buttons of his subjects. Unsaved marks are lost without a question, so callers ask
// or store beforehand.
void WahlenA::SchEintrag()
{
    const int zeile = aktuelleZeile();
    if (zeile < 0)
        return;
    const qint64 nr = schuelerInZeile(zeile);
    keinSchueler();
    // Buttons count from here; a read that fails leaves his store refused.
    m_gezeigt = nr;
    m_stand = Wahlstand::ungelesen(m_scope.jahrgang(), nr);
    Db::read([&] {
        // Built apart and taken over last: if the read breaks off here or at the heading, m_stand
        // stays the unread one set above.
        const Wahlstand stand(m_scope.jahrgang(), nr, WahlenADaten::speicherUmfang());
        ui->SchNa->setText(schuelerUeberschrift(m_scope.jahrgang(), nr));
        m_stand = stand;
    });
    for (const int area : {A1, A2}) {
        std::optional<QString> fach;
        // Each area is read by itself, so a failure in one does not keep the other from showing
        // its subject.
        Db::read([&] { fach = WahlenADaten::wahl(m_scope.jahrgang(), area, nr); });
        if (!fach || fach->isEmpty())
            continue;
        // Matched by name, as the captions were made: a code no longer in
        // the list, or unknown to the catalogue, turns no button on.
        QString name;
        Db::read([&] { name = anzeigename(*fach); });
        const QStringList &codes = faecher(area);
        for (int i = 0; i < codes.size(); ++i)
            if (QRadioButton *b = knoepfe(area)[i])
                if (b->text().compare(name, Qt::CaseInsensitive) == 0)
                    b->setChecked(true);
    }
    // Taken from the buttons and not from the stored codes. A stored subject without a button
    // counts as -1 here, so the student is not held to be changed right after loading.
    m_geladen = {gewaehlterKnopf(A1), gewaehlterKnopf(A2)};
}

// Stores the two subjects of the shown student. True means that the caller may move on, also when
// there was nothing to store; false means that he must stay with this student.
bool WahlenA::eintrag()
{
    // The student shown: the list may already point at the next one.
    const qint64 nr = m_gezeigt;
    if (nr == 0)
        return true;
    const int a1 = gewaehlterKnopf(A1);
    const int a2 = gewaehlterKnopf(A2);
    // With no button on in either area nothing is written, so this is no way to delete a choice;
    // fuerAusgewaehlte() does that.
    if (a1 < 0 && a2 < 0)
        return true;
    if (!m_scope.speichernPruefen())
        return false;
    // Only over what was loaded: changed elsewhere, the window offers to
    // show what is stored.
    const ScopeGuard::Eigenes eigenes(m_scope);
    if (!Speicherstand::speichern(
            [&] {
                return WahlenADaten::speichern(m_scope.jahrgang(), nr, a1 < 0 ? QString() : m_faecherA1.value(a1),
                                               a2 < 0 ? QString() : m_faecherA2.value(a2), m_stand);
            },
            [this, nr] { schuelerNeuLaden(nr); }, std::pair(a1, a2) != m_geladen))
        return false;
    // The rows just written become the new base, so the next store for the same student is
    // compared with them and not with the state before.
    Db::read([&] { m_stand.erneuern(); });
    m_geladen = {a1, a2};
    return true;
}

// Moves the selection one row down; on the last row, or without a selection, nothing happens and
// the buttons stay. Callers store first, because the marks are cleared here.
void WahlenA::weiter()
{
    QTreeWidget *liste = ui->SchList;
    const int i = aktuelleZeile();
    if (i < 0 || i >= liste->topLevelItemCount() - 1)
        return;
    // Cleared before the selection moves: buttons and loaded pair are then both {-1, -1}, so
    // SchList_Change() finds nothing unsaved to ask about.
    Wahlloesch();
    // The other selected rows stay selected.
    liste->topLevelItem(i)->setSelected(false);
    // With only row 2 selected, taking it out shows nobody for a moment, and selecting row 3 then
    // loads that student. With rows 2 and 5 selected, row 5 comes first in between, then row 3.
    liste->topLevelItem(i + 1)->setSelected(true);
}

void WahlenA::zuruck()
{
    QTreeWidget *liste = ui->SchList;
    const int i = aktuelleZeile();
    if (i <= 0)
        return;
    Wahlloesch();
    // Selected before row i is taken out: row i - 1 is then the first one and gets loaded, and the
    // second change finds its student already shown and does nothing.
    liste->topLevelItem(i - 1)->setSelected(true);
    liste->topLevelItem(i)->setSelected(false);
}

void WahlenA::AusgangWin1_Action()
{
    if (!eintrag())
        return;
    weiter();
    // On the last row weiter() did nothing, and this call shows the student there as stored.
    SchEintrag();
}

void WahlenA::zurueck_Action()
{
    if (!eintrag())
        return;
    zuruck();
    SchEintrag();
}

// The result is not needed, as the window stays with the same student either way.
void WahlenA::Eintragen_Action() { eintrag(); }

// Stores and steps on with "a" or "A", back with "<". The result tells whether the key belongs to
// the window, not whether the step succeeded: it is true also when the store was refused, so the
// key never goes on to a list's search.
bool WahlenA::Event_KeyDown(const QString &key)
{
    const bool vor = key.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0;
    const bool zurueck = key == QLatin1String("<");
    if (!vor && !zurueck)
        return false;
    if (eintrag()) {
        if (vor)
            weiter();
        else
            zuruck();
    }
    return true;
}

bool WahlenA::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Combinations with Ctrl or Alt are left alone, so Ctrl+A still reaches the list.
        if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && Event_KeyDown(k->text()))
            return true;
    } else if (e->type() == QEvent::MouseButtonPress && (o == ui->InfoKomp11 || o == ui->InfoKomp111)) {
        InfoKomp11_MouseDown();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void WahlenA::keyPressEvent(QKeyEvent *e)
{
    // Catches the keys that arrive at the window itself or that a child without the event filter
    // passed up, under the same condition as there.
    if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && Event_KeyDown(e->text()))
        return;
    QWidget::keyPressEvent(e);
}

void WahlenA::AusgangWin_Action() { close(); }

void WahlenA::vorwaerts1_Action()
{
    // The course lists of both areas; the area stays as it is.
    Routing::Route r;
    r.window = QStringLiteral("KurslistenA");
    Routing::bringUp(r);
}

void WahlenA::InfoKomp11_MouseDown() { Importtext(); }

// --- Several students ------------------------------------------------------

void WahlenA::fuerAusgewaehlte(int area, bool eintragen)
{
    // Deleting shows the student anew.
    if (!(eintragen ? m_scope.check() : eigeneAktion()))
        return;
    const WahlenADaten::Fachwahl fach = WahlenADaten::fachFuerSammelaktion(faecher(area), gewaehlterKnopf(area), false);
    if (!fach.fehler.isEmpty()) {
        MsgBox(fach.fehler);
        return;
    }
    const QList<qint64> schueler = ausgewaehlteSchueler();
    // Without a value the action ends here, before the user is asked and before anything is
    // written.
    const std::optional<QString> bei = beiAusgewaehlten(m_scope.jahrgang(), schueler);
    if (!bei)
        return;
    const QString objekt = QStringLiteral(" das Fach ") + fach.code + *bei;
    if (!(eintragen ? ConfirmEintrag(objekt) : ConfirmDelete(objekt)))
        return;
    // Starts as false, so a write that does not come about is treated like a refused one.
    bool ok = false;
    {
        const ScopeGuard::Eigenes eigenes(m_scope);
        Wartecursor warte;
        m_stand.eigeneAenderung([&] {
            ok = eintragen ? WahlenADaten::eintragen(m_scope.jahrgang(), area, fach.code, schueler)
                           : WahlenADaten::loeschen(m_scope.jahrgang(), area, fach.code, schueler);
        });
    }
    // Refused or failed: the buttons stay unsaved, as they were.
    if (!ok)
        return;
    // Deleting shows what is stored. Entering: the student shown, when he is
    // among them, has the subject stored now, and its button shows it (the
    // first subject when none was on).
    if (!eintragen) {
        // Reading anew drops all marks of the shown student, which is why eigeneAktion() asked
        // about them at the start.
        SchEintrag();
    } else if (m_gezeigt != 0 && schueler.contains(m_gezeigt)) {
        // value() is used because indexOf() may give -1. Only this area's half of the loaded pair
        // follows: with loaded {1, 4} and on {1, 6}, entering subject 3 in A1 gives on {3, 6} and
        // loaded {3, 4}, so the A2 mark is still unsaved.
        if (QRadioButton *b = knoepfe(area).value(int(faecher(area).indexOf(fach.code))))
            b->setChecked(true);
        (area == A1 ? m_geladen.first : m_geladen.second) = gewaehlterKnopf(area);
    }
}

void WahlenA::fuerAlleOhneWahl(int area)
{
    // No question about unsaved marks here, since the shown student is not loaded anew afterwards.
    if (!m_scope.check())
        return;
    const WahlenADaten::Fachwahl fach =
        WahlenADaten::fachFuerSammelaktion(faecher(area), gewaehlterKnopf(area), area == A2);
    if (!fach.fehler.isEmpty()) {
        MsgBox(fach.fehler);
        return;
    }
    if (!ConfirmEintrag(QStringLiteral(" das Fach ") + fach.code + beiAllen(m_scope.jahrgang(), ui->popupwahl)
                        + QStringLiteral(" ohne Wahl")))
        return;
    const ScopeGuard::Eigenes eigenes(m_scope);
    Wartecursor warte;
    // Works on every listed student, whatever is selected, which matches the filter named in the
    // question above.
    m_stand.eigeneAenderung([&] { WahlenADaten::eintragenOhneWahl(m_scope.jahrgang(), area, fach.code, gelisteteSchueler()); });
}

void WahlenA::E1_Action() { fuerAusgewaehlte(A1, true); }
void WahlenA::L1_Action() { fuerAusgewaehlte(A1, false); }
void WahlenA::EK1_Action() { fuerAlleOhneWahl(A1); }
void WahlenA::E2_Action() { fuerAusgewaehlte(A2, true); }
void WahlenA::L2_Action() { fuerAusgewaehlte(A2, false); }
void WahlenA::EK2_Action() { fuerAlleOhneWahl(A2); }

// --- Choice files ----------------------------------------------------------

bool WahlenA::eigeneAktion() { return m_scope.check() && m_scope.weiter(); }

void WahlenA::importieren(int area)
{
    // Asked before the file is chosen, because SchEintrag() after the import replaces the buttons.
    if (!eigeneAktion())
        return;
    const std::optional<QStringList> zeilen =
        wahldateiWaehlen(m_scope.jahrgang(), (area == A1 ? ui->PopCode1 : ui->PopCode11)->currentText(),
                         area == A1 ? QStringLiteral("en die A 1-Wahlen") : QStringLiteral("en die A2-Wahlen"));
    if (!zeilen)
        return;
    WahlenADatei::Importergebnis e;
    {
        const ScopeGuard::Eigenes eigenes(m_scope);
        Wartecursor warte;
        // The whole stored list goes in, not only the part that has buttons. An imported subject
        // beyond the last button is therefore possible, and SchEintrag() turns no button on for
        // it.
        e = WahlenADatei::importiere(m_scope.jahrgang(), area, m_scope.wert().liste(area), *zeilen);
        // The buttons would otherwise store the student's old choice over
        // the imported one at the next step.
        SchEintrag();
    }
    // The summary appears only after a successful import.
    if (e.ok)
        ShowMessage(e.bilanz.meldung());
}

void WahlenA::exportieren(int area)
{
    const QString ordner = Dialogs::service().chooseFolder(QStringLiteral("Auswählen"), QString());
    // A selected row is required although the export covers all listed students; it also rules out
    // an empty list.
    if (ordner.isEmpty() || aktuelleZeile() < 0)
        return;
    QString fehler;
    // The text in fehler is shown only when the read itself went through.
    if (Db::read([&] { fehler = WahlenADatei::exportiere(m_scope.jahrgang(), area, gelisteteSchueler(), ordner); })
        && !fehler.isEmpty())
        MsgBox(fehler);
}

void WahlenA::WahlImport_Action() { importieren(A1); }
void WahlenA::WahlImport1_Action() { importieren(A2); }
void WahlenA::WahlExport_Action() { exportieren(A1); }
void WahlenA::WahlExport1_Action() { exportieren(A2); }
