/*
 * Takes down the ranked profile choice of one student at a time and stores it only over the state
 * it was loaded from. Selecting a student leads through SchList_Change to SchEintrag, which sets
 * m_gezeigt, m_stand, m_raster and m_geladen for him. Clicks change m_raster alone, and
 * rasterZeigen paints the controls from it. eintrag turns grid and m_codes back into a choice,
 * stores it for m_gezeigt and takes it as the loaded one; keys and arrows then move on. A grid row
 * means the profile at the same place in m_codes, so the two have to be exchanged together.
 */
#include "choices/ui/ProfilWahl.h"

#include "app/Backup.h"
#include "choices/OberstufenWahl.h"
#include "choices/Profilwahl.h"
#include "choices/ui/Wahlfenster.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"
#include "common/membership/KurseSchueler.h"
#include "common/text/Lookups.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/Farben.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/SelectCellLB.h"
#include "common/ui/Wartecursor.h"
#include "common/ui/WindowHelpers.h"
#include "reports/Fachnamen.h"
#include "yeargroups/ui/SchuelerZeile.h"
#include "ui_ProfilWahl.h"

#include <QHeaderView>

using namespace globalsModule;
namespace PR = ProfilRaster;

// Becomes null when the closed window is deleted, which makes instance() build a fresh one.
QPointer<ProfilWahl> ProfilWahl::s_instance;

namespace {
const QString NL = QStringLiteral("\n");
} // namespace

ProfilWahl *ProfilWahl::existing() { return s_instance.data(); }

ProfilWahl *ProfilWahl::instance()
{
    if (!s_instance) {
        s_instance = new ProfilWahl(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

ProfilWahl::ProfilWahl(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()),
      ui(std::make_unique<Ui::ProfilWahl>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(828, 532);
    // Last row of controls in the layout. The grid has its own size, PR::Zeilen, and the click
    // handlers ignore rows beyond it.
    const int letzte = PR::Steuerzeilen - 1;
    m_prof = ControlArray<BevelButton>(this, QStringLiteral("Prof"), 0, letzte);
    m_grb = ControlArray<QGroupBox>(this, QStringLiteral("GrB"), 0, letzte);
    m_w1 = ControlArray<QRadioButton>(this, QStringLiteral("W1"), 0, letzte);
    m_w2 = ControlArray<QRadioButton>(this, QStringLiteral("W2"), 0, letzte);
    m_w3 = ControlArray<QRadioButton>(this, QStringLiteral("W3"), 0, letzte);
    // Long profile names often differ only at their end: a name too long
    // for its button is cut in the middle (whole in its tool tip).
    for (BevelButton *b : m_prof)
        b->setElideMode(Qt::ElideMiddle);

    schuelerListeEinrichten(ui->SchList);
    ui->SchList->header()->setSectionsMovable(false);
    ui->SchList->setColumnWidth(1, 100);
    ui->SchList->setItemDelegate(new SchListZeilenfarbe(ui->SchList));
    schuelerNamenKuerzen(ui->SchList);

    // The first button steps forward and the second back, so the numbers run against the places of
    // the arrows.
    ui->Bevelbutton1->setBackdrop(Bilder::ArrowButtonR());
    ui->Bevelbutton2->setBackdrop(Bilder::ArrowButtonL());
    ui->AusgangWin->setBackdrop(Bilder::Exit1());
    ui->Vermerke->setPixmap(Bilder::InfominiRot2().scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ui->Vermerke1->setPixmap(Bilder::InfominiRot().scaled(25, 25, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ui->BevelButton3->setRounded(true);
    Farben::blau(ui->BevelButton3);

    // Connected before fuellen() runs, because selecting a student there loads his choice through
    // this signal.
    connect(ui->SchList, &QTreeWidget::itemSelectionChanged, this, &ProfilWahl::SchList_Change);
    connect(ui->SchPopup, &QComboBox::currentIndexChanged, this, &ProfilWahl::SchPopup_Change);
    // A profile button colours itself by the state its completed click left.
    m_prof.connect(&QAbstractButton::clicked, [this](int i) { Prof_MouseDown(i); });
    m_w1.connect(&QAbstractButton::clicked, [this](int i) { W_Action(i, 1); });
    m_w2.connect(&QAbstractButton::clicked, [this](int i) { W_Action(i, 2); });
    m_w3.connect(&QAbstractButton::clicked, [this](int i) { W_Action(i, 3); });
    connect(ui->BevelButton3, &QPushButton::clicked, this, &ProfilWahl::BevelButton3_Action);
    connect(ui->WahlImport, &QPushButton::clicked, this, &ProfilWahl::WahlImport_Action);
    connect(ui->WahlImport1, &QPushButton::clicked, this, &ProfilWahl::WahlImport1_Action);
    connect(ui->Bevelbutton1, &AutoButton::Action, this, &ProfilWahl::Bevelbutton1_Action);
    connect(ui->Bevelbutton2, &AutoButton::Action, this, &ProfilWahl::Bevelbutton2_Action);
    connect(ui->AusgangWin, &AutoButton::Action, this, &ProfilWahl::AusgangWin_Action);
    connect(ui->Alpha, &SelectCellLB::CellClick, this, &ProfilWahl::Alpha_CellClick);
    // Owned by the window as its child. What Event_KeyDown() returns is not passed on here.
    auto *tasten = new Wahltasten(this, [this](const QString &taste) { Event_KeyDown(taste); });
    tasten->beiMausdruck(ui->Vermerke, [this] { Vermerke_MouseDown(); });
    tasten->beiMausdruck(ui->Vermerke1, [this] { Vermerke1_MouseDown(); });
    connect(&ProgramSignals::instance(), &ProgramSignals::schuelerGeaendert, this, &ProfilWahl::schuelerGeaendert);
    wahlstandFolgen(m_scope, m_stand, m_umbenannt, [this] {
        // At 0 no student is loaded, so a change elsewhere has nothing to reload.
        if (m_gezeigt != 0)
            schuelerNeuLaden(m_gezeigt);
    });

    buchstabenleisteFuellen(ui->Alpha);
    // The grid's codes are what "a" stores: a profile list changed
    // elsewhere is shown at once, and checked again before each store.
    m_scope.haeltListen({8}, [this] { fuellen(); }, [this] { return profileUebernehmen(); });
    m_scope.ersetztSelbstPruefen();
    fuellen();
}

ProfilWahl::~ProfilWahl() = default;

QString ProfilWahl::ungespeicherteEingaben() const
{
    // Compares values and keeps no "changed" flag: a mark set and taken back counts as nothing
    // unsaved. The loaded choice is also replaced after each store.
    return m_gezeigt != 0 && PR::wahl(m_raster, m_codes) != m_geladen ? wahlVon(ui->SchName->text()) : QString();
}

bool ProfilWahl::profileUebernehmen()
{
    // Takes over a changed profile list without losing marks. Members are written only after every
    // test has passed, so false leaves grid, codes and state as they were.
    const QStringList neu = m_scope.wert().liste(8);
    // Only codes at the first PR::Zeilen places have a row; a chosen profile further down could
    // not be shown.
    const QStringList mitZeile = neu.mid(0, PR::Zeilen);
    const auto hatZeilen = [&](const PR::Wahl &w) {
        for (int rang = 1; rang <= 3; ++rang)
            if (!w.rang(rang).isEmpty() && !mitZeile.contains(w.rang(rang), Qt::CaseInsensitive))
                return false;
        return true;
    };
    // The old order under the new names. If "A, B" became "B, C" by renaming A to C, this gives
    // "C, B", and the marks of the first row can be found again at the second place.
    const QStringList alt = m_umbenannt.neu(m_codes);
    // Renamed as well, or the unsaved check would take the new name of a profile for a change by
    // the user.
    const PR::Wahl geladen {m_umbenannt.neu(m_geladen.erste), m_umbenannt.neu(m_geladen.zweite),
                            m_umbenannt.neu(m_geladen.dritte)};
    // Starts as false, so a read that fails counts as changed.
    bool unveraendert = false;
    if (!hatZeilen(PR::wahl(m_raster, alt)) || !hatZeilen(geladen)
        || !Db::read([&] { unveraendert = ohneUmbenennungUnveraendert(m_stand, m_umbenannt); }) || !unveraendert)
        return false;
    // Worked out while m_raster still follows the old order; the codes are replaced after it.
    const PR::Raster raster = PR::umordnen(m_raster, alt, neu);
    m_codes = neu;
    m_umbenannt.vergessen();
    m_geladen = geladen;
    profileZeigen();
    m_raster = raster;
    rasterZeigen();
    return true;
}

void ProfilWahl::fuellen()
{
    // Its own year group with another profile list: the student shown
    // stays chosen and shows his stored choice.
    const int zeile = ersteAusgewaehlte(ui->SchList);
    // The selection is carried over only within the same year group, since a student number
    // belongs to its year group here. 0 stands for nobody.
    const qint64 gezeigt =
        m_jahrgangGezeigt == m_scope.jahrgang() && zeile >= 0 ? schuelerNummer(ui->SchList, zeile) : 0;
    // After the comparison above, which needs the year group shown until now.
    m_jahrgangGezeigt = m_scope.jahrgang();
    m_codes = m_scope.wert().liste(8);
    m_umbenannt.vergessen();
    // Also makes the reload work: SchList_Change() ignores a student whose number equals
    // m_gezeigt, and the same one is selected again below.
    m_gezeigt = 0;
    m_geladen = {};
    for (BevelButton *b : m_prof) {
        b->setChecked(false);
        b->setText(QString());
        b->setIcon(QIcon());
    }
    m_raster = PR::Raster {};
    m_stand = {};
    for (int r = 0; r < PR::Zeilen; ++r)
        rangZeigen(r, 0);
    ui->SchName->clear();
    Event_Open();
    // Comes after Event_Open(), which fills the list to select from and hides the entry controls
    // that a selection shows again.
    schuelerWaehlen(ui->SchList, gezeigt);
}

void ProfilWahl::Event_Open()
{
    // The filter has to be set up before SchUpdate() reads its index and fills the list by it.
    filterEinrichten(ui->SchPopup);
    SchUpdate();
    m_change = false;
    profileZeigen();
    eingabeVerbergen();
    PruefSchKurse(m_scope.jahrgang());
    WindowToCenter(this);
}

void ProfilWahl::profileZeigen()
{
    // The captions by one name table: a missing name is said once.
    const int n = PR::inGebrauch(int(m_codes.size()));
    // Created inside the read and used after it. It stays empty when the read fails before
    // creating it, hence the test further down.
    std::optional<Berichte::Fachnamen> namen;
    Db::read([&] {
        namen.emplace(m_scope.jahrgang());
        for (int i = 0; i < n; ++i) {
            Prof(i)->setText(namen->nameImBereich(m_codes.at(i), 8));
            Prof(i)->setToolTip(Prof(i)->text());
        }
    });
    // Rows from n on are hidden; with n = 0 the captions go as well.
    for (int r = 0; r < PR::Steuerzeilen; ++r)
        for (QWidget *w : std::initializer_list<QWidget *> {Prof(r), GrB(r)})
            w->setVisible(r < n);
    for (QWidget *w : std::initializer_list<QWidget *> {ui->StaticText6, ui->StaticText7, ui->StaticText10, ui->StaticText14,
                                                        ui->StaticText15})
        w->setVisible(n > 0);
    // Reported once the read action is over, for all missing names together.
    if (namen)
        namen->meldeFehlende();
    if (const QString zuViele = Profilwahl::zuVieleMeldung(m_codes); !zuViele.isEmpty())
        MsgBox(zuViele);
}

void ProfilWahl::eingabeVerbergen()
{
    // Without a student there is nothing to store or step from. SchList_Change() brings these
    // controls back.
    for (QWidget *w : std::initializer_list<QWidget *> {ui->StaticText18, ui->Bevelbutton1, ui->StaticText3, ui->Bevelbutton2,
                                                        ui->BevelButton3, ui->StaticText1})
        w->hide();
}

// The grid

void ProfilWahl::rangZeigen(int zeile, int rang)
{
    QRadioButton *b[] = {W1(zeile), W2(zeile), W3(zeile)};
    // Exclusive radios cannot all be switched off otherwise.
    for (QRadioButton *w : b)
        w->setAutoExclusive(false);
    // Rank 2 checks W2 alone, rank 0 none. setChecked() does not emit clicked, so painting does
    // not run W_Action().
    for (int k = 0; k < 3; ++k)
        b[k]->setChecked(rang == k + 1);
    for (QRadioButton *w : b)
        w->setAutoExclusive(true);
}

void ProfilWahl::rasterZeigen()
{
    for (int r = 0; r < PR::Zeilen; ++r) {
        const PR::Zeile &z = m_raster[std::size_t(r)];
        BevelButton *b = Prof(r);
        b->setChecked(z.gedrueckt);
        switch (z.farbe) {
        case PR::Farbe::Keine:
            b->setIcon(QIcon());
            break;
        case PR::Farbe::Weiss:
            Farben::weiss(b);
            break;
        case PR::Farbe::Rosa:
            Farben::rosa1(b);
            break;
        case PR::Farbe::Rot:
            Farben::rot(b);
            break;
        }
        rangZeigen(r, z.rang);
    }
}

void ProfilWahl::WahlLoesch()
{
    // No student's choice is loaded any more.
    m_gezeigt = 0;
    m_stand = {};
    m_geladen = {};
    m_raster = PR::geloescht();
    rasterZeigen();
}

void ProfilWahl::Prof_MouseDown(int index)
{
    if (index >= PR::Zeilen)
        return;
    // The new grid is computed as a whole and then painted in full, as a click may touch more rows
    // than its own.
    m_raster = PR::profilGeklickt(m_raster, index, Prof(index)->isChecked());
    rasterZeigen();
}

void ProfilWahl::W_Action(int index, int rang)
{
    if (index >= PR::Zeilen)
        return;
    m_raster = PR::rangGewaehlt(m_raster, index, rang);
    rasterZeigen();
}

// One student

void ProfilWahl::SchEintrag()
{
    const int zeile = ersteAusgewaehlte(ui->SchList);
    if (zeile < 0) {
        ui->SchName->clear();
        return;
    }
    // Clears the previous student first, so that a failed read leaves an empty grid and not his
    // marks under another number.
    WahlLoesch();
    const qint64 s = schuelerNummer(ui->SchList, zeile);
    // Marks count from here; a read that fails leaves his store refused.
    m_gezeigt = s;
    m_stand = Wahlstand::ungelesen(m_scope.jahrgang(), s);
    QString name;
    std::optional<PR::Wahl> gespeichert;
    // Filled locally and taken over only when all three reads succeeded; until then m_stand
    // remains the unread one that refuses a store.
    Wahlstand stand;
    if (!Db::read([&] {
            stand = Wahlstand(m_scope.jahrgang(), s, Profilwahl::speicherUmfang());
            name = schuelerUeberschrift(m_scope.jahrgang(), s);
            gespeichert = Profilwahl::gespeichert(m_scope.jahrgang(), s);
        }))
        return;
    ui->SchName->setText(name);
    // No stored choice is shown as an empty one.
    m_raster = PR::zeigen(m_codes, gespeichert.value_or(PR::Wahl {}));
    rasterZeigen();
    m_stand = stand;
    // Taken from the grid and not from the stored rows: a stored code without a row in the grid
    // would otherwise look like an unsaved change at once.
    m_geladen = PR::wahl(m_raster, m_codes);
}

bool ProfilWahl::eintrag()
{
    if (!m_scope.speichernPruefen())
        return false;
    m_change = true;
    // The student shown: the list may already point at the next one.
    const qint64 s = m_gezeigt;
    // Nothing loaded is no failure: true lets the arrows and keys move on.
    if (s == 0)
        return true;
    const PR::Wahl w = PR::wahl(m_raster, m_codes);
    // Only over what was loaded: changed elsewhere, the window offers to
    // show what is stored. Without profiles there is no choice to store;
    // the hours still are.
    const ScopeGuard::Eigenes eigenes(m_scope);
    const bool ok = Speicherstand::speichern(
        [&] {
            if (!m_codes.isEmpty())
                return Profilwahl::speichern(m_scope.jahrgang(), s, w, m_stand);
            // The check and the write share one transaction, so no change can come in between
            // them.
            return Db::transaction([&] {
                m_stand.pruefen();
                OberstufenWahl::SchAddStunden(m_scope.jahrgang(), OberstufenWahl::AlleBereiche, s);
            });
        },
        [this, s] { schuelerNeuLaden(s); }, !(w == m_geladen));
    if (!ok)
        return false;
    // The store changed the very rows m_stand compares. Without reading them again, a second store
    // for the same student would be refused.
    Db::read([&] { m_stand.erneuern(); });
    // From here on the marks count as stored, and stepping on raises no question about them.
    m_geladen = w;
    return true;
}

void ProfilWahl::BevelButton3_Action() { eintrag(); }

bool ProfilWahl::Event_KeyDown(const QString &key)
{
    // "a" stores and goes to the next student, "<" stores and goes back. If the store is refused
    // the student stays, with his marks.
    if (key.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0) {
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

void ProfilWahl::Bevelbutton1_Action()
{
    if (eintrag())
        schreite(+1);
}

void ProfilWahl::Bevelbutton2_Action()
{
    if (eintrag())
        schreite(-1);
}

// Student list

void ProfilWahl::SchUpdate()
{
    // Remembered so that SchPopup_Change() can return to the filter the list was filled with.
    m_filter = ui->SchPopup->currentIndex();
    schuelerListeFuellen(ui->SchList, ui->SchPopup, ui->Alpha, m_scope.jahrgang());
}

void ProfilWahl::SchPopup_Change()
{
    if (!m_scope.weiter()) {
        // Setting the index back would otherwise call this method again and repeat the question.
        const QSignalBlocker block(ui->SchPopup);
        ui->SchPopup->setCurrentIndex(m_filter);
        return;
    }
    // The marks are settled by now. Clearing them before the list is refilled keeps a changing
    // selection from asking about them again.
    WahlLoesch();
    SchUpdate();
    // No student is chosen any more: nothing to store.
    ui->SchName->clear();
    eingabeVerbergen();
}

void ProfilWahl::keinSchueler()
{
    WahlLoesch();
    ui->SchName->clear();
    eingabeVerbergen();
}

void ProfilWahl::schuelerNeuLaden(qint64 s)
{
    SchUpdate();
    // Resets m_gezeigt, without which selecting the same student again would be ignored and his
    // choice not read.
    keinSchueler();
    schuelerWaehlen(ui->SchList, s);
}

void ProfilWahl::schuelerGeaendert(const QString &jahrgang)
{
    // Other year groups do not matter here, and a year group made anew is already dealt with by
    // the helper when it returns true.
    if (jahrgang != m_scope.jahrgang() || jahrgangNeuAngelegtFolgen(m_scope))
        return;
    // The arrows follow the place of the student shown.
    if (schuelerFolgen(ui->SchList, jahrgang, [this] { SchUpdate(); }, ui->SchName, [this] { keinSchueler(); })
        && ersteAusgewaehlte(ui->SchList) >= 0)
        pfeileZeigen(ui->SchList, ui->Bevelbutton2, ui->StaticText3, ui->Bevelbutton1, ui->StaticText1);
}

void ProfilWahl::SchList_Change()
{
    // Another student: his marks go only with the user's answer.
    const int zeile = ersteAusgewaehlte(ui->SchList);
    // Selecting the student already loaded keeps his marks; reading him again would throw them
    // away.
    if (zeile >= 0 && schuelerNummer(ui->SchList, zeile) == m_gezeigt)
        return;
    if (!m_scope.weiter(ui->SchList, QString::number(m_gezeigt)))
        return;
    // The selection is asked anew instead of using zeile, because weiter() was given the list and
    // may have changed it.
    if (ersteAusgewaehlte(ui->SchList) < 0)
        return keinSchueler();
    SchEintrag();
    ui->StaticText18->show();
    ui->BevelButton3->show();
    pfeileZeigen(ui->SchList, ui->Bevelbutton2, ui->StaticText3, ui->Bevelbutton1, ui->StaticText1);
}

void ProfilWahl::schreite(int richtung)
{
    // The callers step only after eintrag() returned true, so clearing the grid loses no marks.
    schreiten(ui->SchList, richtung, [this] { WahlLoesch(); }, [this] { SchList_Change(); });
}

void ProfilWahl::Alpha_CellClick(int row, int column, int, int) { buchstabeMarkieren(ui->SchList, row, column); }

void ProfilWahl::AusgangWin_Action() { close(); }

// Import and rebuild

bool ProfilWahl::eigeneAktion() { return m_scope.check() && m_scope.weiter(); }

void ProfilWahl::WahlImport_Action()
{
    // Unsaved marks are settled before the import, because the grid is loaded anew at its end.
    if (!eigeneAktion())
        return;
    const std::optional<QStringList> zeilen = wahldateiWaehlen(m_scope.jahrgang(), ui->PopCode1->currentText());
    if (!zeilen)
        return;
    // Made after a file was chosen and before anything is written; cancelling the file choice
    // makes no copy.
    Sicherungskopie();
    m_change = true;
    if (m_codes.isEmpty()) {
        MsgBox(QStringLiteral("Es sind noch keine Profile definiert"));
        return;
    }
    Profilwahl::Importergebnis e;
    {
        // The block ends the wait cursor before the result is shown.
        const ScopeGuard::Eigenes eigenes(m_scope);
        Wartecursor warte;
        e = Profilwahl::importiere(*zeilen, m_scope.jahrgang(), m_codes);
    }
    if (!e.ok)
        return;
    // The student shown shows his imported choice, so a store right after
    // does not write the old marks over it.
    SchEintrag();
    ShowMessage(e.meldung);
}

void ProfilWahl::WahlImport1_Action()
{
    // Asks nothing about unsaved marks, unlike the import, because the grid is not reloaded.
    if (!m_scope.check())
        return;
    if (!ConfirmEintrag(QStringLiteral(" die ursprüngliche Wahl") + beiAllen(m_scope.jahrgang())))
        return;
    // The student shown keeps his marks; his memberships are the rebuilt ones.
    const ScopeGuard::Eigenes eigenes(m_scope);
    // Goes through m_stand so that the rebuilt memberships count as loaded. Called directly, the
    // rebuild would make the next store of this student look like a conflict.
    m_stand.eigeneAenderung([&] { Profilwahl::rekonstruieren(m_scope.wert()); });
}

// Notes

void ProfilWahl::Vermerke_MouseDown()
{
    // The format line as other programs write it: "ü" as u with a
    // combining diaeresis.
    const QString u = QStringLiteral("u\u0308");
    // arg() replaces every %1 in the text, so one call fills in all three places.
    ShowMessage(NL + QStringLiteral("Wahlen aus anderen Programmen können übernommen werden, wenn sie folgendes Format haben:") + NL
                + NL + QStringLiteral("Name; Vorname; Profilk%1rzel1; Profilk%1rzel2; Profilk%1rzel3").arg(u) + NL + NL
                + QStringLiteral("Wichtig ist, dass die Fachkürzel übereinstimmen.") + NL);
}

void ProfilWahl::Vermerke1_MouseDown()
{
    ShowMessage(NL + QStringLiteral("Für Notfälle: Die vorhandenen Wahlen für die Fächer werden neu eingetragen (Fach, Niveau)") + NL
                + QStringLiteral("und alle Kurse neu eingerichtet, wobei alle Kurszugehörigkeiten und bestehenden") + NL
                + QStringLiteral("Blockungen gelöscht werden !!!") + NL + NL
                + QStringLiteral("Wenn Sie die Kurse eines bestimmten Faches aus den Wahlen rekonstruieren wollen,") + NL
                + QStringLiteral("dann Sie bitte in 'Wahlen und Auswertung - Kurse einrichten'.") + NL);
}
