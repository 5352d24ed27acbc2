/*
 * Runs the window for teachers, subjects, sports and the profiles of a year group. Each page pairs
 * a list with an editor and remembers the entry as loaded; where the controls differ from it,
 * there is unsaved input. Choosing another row, beginning a new entry or a change made elsewhere
 * goes through that comparison before an editor is overwritten. Saves hand the loaded state to the
 * data layer together with the new values, then lists and editors are read again. m_scope holds
 * the year group that the area buttons and profiles work on, and ArtF tells the shared catalogue
 * code which list is meant.
 */
#include "masterdata/ui/LehrerFaecher.h"

#include "app/ui/App.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"
#include "common/text/Fachkuerzel.h"
#include "common/text/Namenssuche.h"
#include "common/text/Textdatei.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/WindowHelpers.h"
#include "masterdata/Bereichslisten.h"
#include "masterdata/Katalog.h"
#include "masterdata/KatalogDatei.h"
#include "masterdata/LehrerDaten.h"
#include "masterdata/ProfilDaten.h"
#include "reports/Fachnamen.h"
#include "start/YearGroupChoice.h"
#include "yeargroups/JahrgangDaten.h"
#include "ui_LehrerFaecher.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTreeWidgetItem>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

using namespace globalsModule;

// Turns null by itself once the closed window is deleted, which is how instance() knows that it
// has to build a new one.
QPointer<LehrerFaecher> LehrerFaecher::s_instance;

namespace {

// A teacher row: sorts by name (umlauts spelt out, case ignored) whatever
// heading was clicked; equal names keep their order.
class LehrerZeile : public QTreeWidgetItem {
public:
    explicit LehrerZeile(const LehrerDaten::Lehrer &l) : QTreeWidgetItem(QStringList {l.kuerzel, l.name, QString()}) {}
    bool operator<(const QTreeWidgetItem &o) const override { return LehrerDaten::kleiner(text(1), o.text(1)); }
};

// The first selected row in list order, or nullptr.
QTreeWidgetItem *ersteAuswahl(QTreeWidget *liste)
{
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->isSelected())
            return liste->topLevelItem(i);
    return nullptr;
}

// Columns: the code 45 points wide, the name column marked as the sort
// column.
void listeEinrichten(QTreeWidget *liste, int nameBreite = -1)
{
    QHeaderView *kopf = liste->header();
    kopf->setStretchLastSection(true);
    kopf->setSortIndicatorShown(true);
    // The constructor connects to sortIndicatorChanged after this call, so setting up the
    // indicator does not reach that handler.
    kopf->setSortIndicator(1, Qt::AscendingOrder);
    // Headings start out without clicks; the constructor turns them on again for the teacher list.
    kopf->setSectionsClickable(false);
    liste->setColumnWidth(0, 45);
    if (nameBreite > 0)
        liste->setColumnWidth(1, nameBreite);
}

void bild(QToolButton *b, const QPixmap &p)
{
    // The icon is 6 pixels smaller than the button each way, so a button of 30 by 30 gets an icon
    // of 24 by 24. The size is read once, here, so setupUi must have run before.
    b->setIconSize(b->size() - QSize(6, 6));
    b->setIcon(QIcon(p));
}

const QString Textdateien = QStringLiteral("Textdateien (*.txt *.text)");

// A word-processor document, which the teacher import cannot read.
bool keinReinerText(const QString &pfad)
{
    // The name alone decides, the file is not opened: "Liste.DOCX" is caught through the
    // lower-case "docx", while "liste.doc.txt" has the suffix "txt" and passes.
    const QString endung = QFileInfo(pfad).suffix().toLower();
    return endung == QLatin1String("doc") || endung == QLatin1String("docx") || endung == QLatin1String("rtf")
           || endung == QLatin1String("rtfd");
}

} // namespace

// Gives the open window or nullptr and, unlike instance(), creates none.
LehrerFaecher *LehrerFaecher::existing() { return s_instance.data(); }

LehrerFaecher *LehrerFaecher::instance()
{
    // The window is shown when it is created; one that exists already is handed back as it is,
    // without being raised.
    if (!s_instance) {
        s_instance = new LehrerFaecher(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

LehrerFaecher::LehrerFaecher(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()),
      ui(std::make_unique<Ui::LehrerFaecher>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(845, 540);

    // The control arrays come after setupUi, which creates the controls. BF counts from 1, which
    // leaves 0 free to mean that no movement field is chosen, as bewegungsfeld() returns it.
    m_BF = ControlArray<QRadioButton>(this, QStringLiteral("BF"), 1, 7);
    m_s = ControlArray<QLabel>(this, QStringLiteral("s"),
                               QList<int> {0,  1,  3,  8,  9,  10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21,
                                           23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                                           39, 41, 42, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56});
    m_Fachwahl = ControlArray<QToolButton>(this, QStringLiteral("Fachwahl"), 0, 4);
    m_PFL = ControlArray<QLineEdit>(this, QStringLiteral("PFL"), 0, 4);
    m_PFW = ControlArray<QLineEdit>(this, QStringLiteral("PFW"), 0, 4);

    // The seven movement fields: at most one on, none when a sport has none.
    auto *felder = new QButtonGroup(this);
    for (QRadioButton *b : m_BF)
        felder->addButton(b);

    listeEinrichten(ui->LehrerList, 120);
    ui->LehrerList->header()->setSectionsClickable(true);
    // Either heading leads to an order by name, because LehrerZeile compares column 1 itself; what
    // the click contributes is the direction.
    connect(ui->LehrerList->header(), &QHeaderView::sortIndicatorChanged, this,
            [this](int spalte, Qt::SortOrder folge) { ui->LehrerList->sortItems(spalte, folge); });
    listeEinrichten(ui->FaecherList1);
    listeEinrichten(ui->FaecherList);
    // The profile number stands hidden in a column of no width.
    ui->ProfilList->header()->setStretchLastSection(true);
    ui->ProfilList->header()->setMinimumSectionSize(0);
    // The column must stay although it has no width: choosing, following and deleting profiles
    // take the profile number from text(0) of the row.
    ui->ProfilList->setColumnWidth(0, 0);
    // The profile page's pop-up buttons, filled by the profile definitions.
    for (QToolButton *b : {ui->Fachwahl_0, ui->Fachwahl_1, ui->Fachwahl_2, ui->Fachwahl_3, ui->Fachwahl_4, ui->Profl,
                           ui->Jahrgangswahl})
        b->setMenu(new QMenu(b));

    for (QToolButton *b : {ui->LehrerSpeichern, ui->FachSpeichern, ui->FachSpeichern1, ui->ProfilSpeichern})
        bild(b, Bilder::DataIn());
    for (QToolButton *b : {ui->LehrerLoeschen, ui->FachLoeschen, ui->FachLoeschen1, ui->Profilloeschen})
        bild(b, Bilder::DataDel());
    ui->AusgangWin->setBackdrop(Bilder::Exit1());

    connect(ui->TabPanel1, &QTabWidget::currentChanged, this, &LehrerFaecher::TabPanel1_Change);
    connect(ui->AusgangWin, &AutoButton::Action, this, &LehrerFaecher::AusgangWin_Action);

    connect(ui->LehrerList, &QTreeWidget::itemSelectionChanged, this, &LehrerFaecher::LehrerList_Change);
    // Buttons and handlers stand in one table and are connected in a loop; the common base class
    // lets push buttons and tool buttons share it. The handlers take no argument, so the checked
    // flag of clicked() is dropped.
    const std::pair<QAbstractButton *, void (LehrerFaecher::*)()> knoepfe[] = {
        {ui->LehrerEinfuegen, &LehrerFaecher::LehrerEinfuegen_Action},
        {ui->LehrerSpeichern, &LehrerFaecher::LehrerSpeichern_Action},
        {ui->LehrerLoeschen, &LehrerFaecher::LehrerLoeschen_Action},
        {ui->LehrerAendern, &LehrerFaecher::LehrerAendern_Action},
        {ui->LehrerLoeschen1, &LehrerFaecher::LehrerLoeschen1_Action},
        {ui->LehrerImport1, &LehrerFaecher::LehrerImport1_Action},
        {ui->FachNeu1, &LehrerFaecher::FachNeu1_Action},
        {ui->FachSpeichern1, &LehrerFaecher::FachSpeichern1_Action},
        {ui->FachLoeschen1, &LehrerFaecher::FachLoeschen1_Action},
        {ui->PushButton1, &LehrerFaecher::PushButton1_Action},
        {ui->PushButton2, &LehrerFaecher::PushButton2_Action},
        {ui->PushButton4, &LehrerFaecher::PushButton4_Action},
        {ui->FAendern12, &LehrerFaecher::FAendern12_Action},
        {ui->FAendern34, &LehrerFaecher::FAendern34_Action},
        {ui->FAendern16, &LehrerFaecher::FAendern16_Action},
        {ui->FAendern162, &LehrerFaecher::FAendern162_Action},
        {ui->FAendernA1, &LehrerFaecher::FAendernA1_Action},
        {ui->FAendernA11, &LehrerFaecher::FAendernA11_Action},
        {ui->FachNeu, &LehrerFaecher::FachNeu_Action},
        {ui->FachSpeichern, &LehrerFaecher::FachSpeichern_Action},
        {ui->FachLoeschen, &LehrerFaecher::FachLoeschen_Action},
        {ui->aendern1, &LehrerFaecher::aendern1_Action},
        {ui->KursImport, &LehrerFaecher::KursImport_Action},
        {ui->Fachexport, &LehrerFaecher::Fachexport_Action},
        {ui->FAendern161, &LehrerFaecher::FAendern161_Action},
        {ui->PushButton5, &LehrerFaecher::PushButton5_Action},
    };
    for (const auto &[knopf, handler] : knoepfe)
        connect(knopf, &QAbstractButton::clicked, this, handler);
    const std::pair<QAbstractButton *, void (LehrerFaecher::*)()> profilKnoepfe[] = {
        {ui->ProfilNeu, &LehrerFaecher::ProfilNeu_Action},
        {ui->ProfilSpeichern, &LehrerFaecher::ProfilSpeichern_Action},
        {ui->Profilloeschen, &LehrerFaecher::Profilloeschen_Action},
        {ui->PushButton3, &LehrerFaecher::PushButton3_Action},
        {ui->FAendern1, &LehrerFaecher::FAendern1_Action},
        {ui->ProfilLaden, &LehrerFaecher::ProfilLaden_Action},
    };
    for (const auto &[knopf, handler] : profilKnoepfe)
        connect(knopf, &QAbstractButton::clicked, this, handler);
    connect(ui->ProfilList, &QTreeWidget::itemSelectionChanged, this, &LehrerFaecher::ProfilList_Change);
    // Connected to the menu itself and not to its entries: later refills clear and fill the same
    // QMenu, so this connection outlives them.
    connect(ui->Jahrgangswahl->menu(), &QMenu::triggered, this,
            [this](QAction *a) { Jahrgangswahl_Action(a->text()); });
    connect(ui->Profl->menu(), &QMenu::triggered, this, [this](QAction *a) { Profl_Action(a->text()); });
    for (auto it = m_Fachwahl.begin(); it != m_Fachwahl.end(); ++it) {
        // Copied for the lambda, because the iterator is gone by the time the menu is used.
        const int index = it.index();
        connect((*it)->menu(), &QMenu::triggered, this, [this, index](QAction *a) { Fachwahl_Action(index, a->text()); });
    }
    connect(&ProgramSignals::instance(), &ProgramSignals::currentYearGroupChosen, this, &LehrerFaecher::jahrgangGewaehlt);
    connect(&ProgramSignals::instance(), &ProgramSignals::yearGroupsChanged, this, &LehrerFaecher::Jahrgangswahl_Open);
    // Teachers changed elsewhere (an import): the list shows them as stored,
    // and so does the editor unless it holds unsaved input.
    connect(&ProgramSignals::instance(), &ProgramSignals::lehrerGeaendert, this,
            [this] { anderswoGeaendert(LehrerTeil | ProfilTeil, QStringLiteral("die Lehrerdatei")); });
    // Year groups made, taken over or imported bring subjects and sports.
    connect(&ProgramSignals::instance(), &ProgramSignals::yearGroupsChanged, this,
            [this] { anderswoGeaendert(FachTeil | SportTeil, QStringLiteral("der Fächerkatalog")); });
    // A backup put back: the teacher and catalogue pages show the new file
    // (the guard shows the year group's part anew).
    connect(&ProgramSignals::instance(), &ProgramSignals::datenbankErsetzt, this, [this] {
        // An editor's row belonged to the former file: it is emptied, unless
        // it holds unsaved input the guard has kept and named (its save is
        // refused until "Neu laden"); input dropped before the put-back goes.
        m_ausAlterDatei = m_scope.behaelt() && (lehrerUngespeichert() || fachUngespeichert() || sportUngespeichert());
        if (!m_ausAlterDatei)
            editorenLeeren();
        // Profile input is judged apart from the other three editors and does not enter
        // m_ausAlterDatei: typed input stays in place, otherwise the editor is emptied.
        if (!profilUngespeichert())
            ClearProfil();
        // The register has to come from the same file as the rows shown, because
        // profilLehrerUmbenennen() compares it with a later state to find out which codes were
        // renamed.
        Db::read([&] { m_profilLehrer = Lehrercodes::lesen(); }); // the new file's rows
        lehrerListeFuellen();
        beideListenNeu();
    });
    connect(ui->FaecherList1, &QTreeWidget::itemSelectionChanged, this, &LehrerFaecher::FaecherList1_Change);
    connect(ui->FaecherList, &QTreeWidget::itemSelectionChanged, this, &LehrerFaecher::FaecherList_Change);
    connect(ui->PopupMenu1, &QComboBox::currentIndexChanged, this, &LehrerFaecher::PopupMenu1_Change);

    // The controls open first (the subject list before the sports list),
    // then the window.
    LehrerList_Open();
    // Both openers set ArtF before they fill their list, so the one that runs last decides its
    // value until a tab change or another catalogue action sets it.
    FaecherList1_Open();
    FaecherList_Open();
    jahrgangZeigen();
    // The profile page: list, subject menus, year-group and template menus;
    // saving only in the large area of the main phase until a profile is
    // chosen or begun.
    Db::read([&] { m_profilLehrer = Lehrercodes::lesen(); });
    ProfillistUpdate();
    UpdateProfilfaecher();
    Jahrgangswahl_Open();
    Profl_Open();
    ui->ProfilSpeichern->setEnabled(m_scope.art() == 3);
    ui->Profilloeschen->setEnabled(true);
    ui->Profl->setVisible(true);
    Event_Open();
}

LehrerFaecher::~LehrerFaecher() = default;

// ---- What the user typed ----

namespace {

// The order is a contract: lehrerFelder() and lehrerFelderZeigen() use the same one, so loaded,
// typed and stored texts can be compared position by position. Index 0 is the code, which the list
// handler uses to recognise the row shown.
const QStringList LehrerSpalten {QStringLiteral("LehrerKuerzel"), QStringLiteral("LehrerAnrede"),
                                 QStringLiteral("LehrerName")};
// Serves subjects and sports alike; for a sport, sportFormFelder() adds the movement field as a
// third text, matching sportFelder().
const QStringList FachSpalten {QStringLiteral("FachKuerzel"), QStringLiteral("Fachname")};

// A form's fields as texts, in the order of spalten (empty without a row).
QStringList formFelder(const Db::Formular &form, const QStringList &spalten)
{
    QStringList out;
    for (const QString &spalte : spalten)
        out << form.text(spalte);
    return out;
}

// The sports editor's fields: code, name and the movement field as a
// number (0 for none, also where the row holds no value).
QStringList sportFormFelder(const Db::Formular &form)
{
    // Going through a number makes both sides comparable: a row without a value gives "0", and so
    // does sportFelder() when no button is on, so an untouched blank editor does not count as
    // changed.
    return formFelder(form, FachSpalten) << QString::number(form.wert(QStringLiteral("BewFeld")).toInt());
}

QStringList profilFelder(const ProfilEditor::Editor &e)
{
    // Layout of the flat list: name, code, then three texts for each subject, so subject 0 stands
    // at 2, 3 and 4 and subject 1 at 5, 6 and 7. mitProfilFeldern() reads the same layout back, so
    // the two must change together. Profile number and total are left out and therefore do not
    // count as input.
    QStringList out {e.name, e.kuerzel};
    for (int i = 0; i < ProfilDaten::Faecher; ++i)
        out << e.faecher[i] << e.lehrer[i] << e.stunden[i];
    return out;
}

// The editor comes in by value: its number and total survive, while name, code and the texts of
// the subjects are replaced from felder.
ProfilEditor::Editor mitProfilFeldern(ProfilEditor::Editor e, const QStringList &felder)
{
    e.name = felder.value(0);
    e.kuerzel = felder.value(1);
    for (int i = 0; i < ProfilDaten::Faecher; ++i) {
        e.faecher[i] = felder.value(2 + 3 * i);
        e.lehrer[i] = felder.value(3 + 3 * i);
        e.stunden[i] = felder.value(4 + 3 * i);
    }
    return e;
}

// What an editor shows when a change elsewhere reached the row it loaded
// while it holds unsaved input: the fields the user changed as typed, the
// others as stored now; nothing when a field the user changed was changed
// there too (to another value).
std::optional<QStringList> zusammenfuehren(const QStringList &geladen, const QStringList &getippt, const QStringList &jetzt)
{
    // Example: loaded A, B, C, typed A, B, X and stored now Z, B, C. The first field changed
    // elsewhere, the third here, and the result is Z, B, X. Were the third stored as Y by now,
    // both sides would have changed it differently and there would be no result.
    QStringList out;
    for (int i = 0; i < getippt.size(); ++i) {
        // value() gives an empty text beyond the end of a list, so the length of getippt decides
        // how many fields are compared.
        const bool hier = getippt.at(i) != geladen.value(i);
        const bool dort = jetzt.value(i) != geladen.value(i);
        // Both sides arriving at the same text is no conflict: typed X and stored X give X.
        if (hier && dort && jetzt.value(i) != getippt.at(i))
            return std::nullopt;
        out << (hier ? getippt.at(i) : jetzt.value(i));
    }
    return out;
}

// An editor over one stored row (form) after a change elsewhere, as
// LehrerFaecher::teileFolgen says. felder: a form's fields as the editor
// shows them; getippt: what it shows now.
bool formularFolgen(Db::Formular &form, bool behalten, const QStringList &getippt,
                    const std::function<QStringList(const Db::Formular &)> &felder,
                    const std::function<void(const QStringList &)> &zeigen)
{
    // Without behalten whatever was typed is treated as given up, and the editor takes over the
    // stored row.
    const bool eingabe = behalten && getippt != felder(form);
    if (!form.gefunden()) {
        // A new entry: nothing stored it could follow.
        if (!eingabe)
            zeigen(felder(form));
        return true;
    }
    // The refresh works on a copy. form still holds the row as loaded, which the merge below needs
    // as its base, and it stays untouched when the read fails or a conflict turns up.
    Db::Formular jetzt = form;
    if (!Db::read([&] { jetzt.erneuern(); }))
        return true; // said; the editor stays as it is
    if (!eingabe) {
        // A row deleted meanwhile becomes an empty form, so the editor goes blank and stands for a
        // new entry.
        form = jetzt.gefunden() ? jetzt : Db::Formular();
        zeigen(felder(form));
        return true;
    }
    // The row is gone while input is pending: false reports that the input could not follow, and
    // editor and form keep their state.
    if (!jetzt.gefunden())
        return false;
    const std::optional<QStringList> neu = zusammenfuehren(felder(form), getippt, felder(jetzt));
    if (!neu)
        return false;
    // The fresh row becomes the new base of comparison. In the example of zusammenfuehren(), X is
    // then the one field still counted as unsaved, and the next save compares with what is stored
    // now.
    form = jetzt;
    zeigen(*neu);
    return true;
}

} // namespace

// Contents are compared, there is no "edited" flag: a text typed and then put back to its loaded
// value no longer counts. With no row loaded the stored side is empty, so a single character typed
// into a blank editor is unsaved input.
bool LehrerFaecher::lehrerUngespeichert() const { return lehrerFelder() != formFelder(m_lehrer, LehrerSpalten); }
bool LehrerFaecher::fachUngespeichert() const { return fachFelder() != formFelder(m_fach, FachSpalten); }
bool LehrerFaecher::sportUngespeichert() const { return sportFelder() != sportFormFelder(m_sport); }
// Compared with the editor as last loaded, not with the stored row: captions such as "MAT:
// Mathematik" and the blank field for an hour of 0 exist on the editor's side alone.
bool LehrerFaecher::profilUngespeichert() const { return profilFelder(editorLesen()) != profilFelder(m_profilGezeigt); }

// Puts the unsaved input of the parts asked for into words; weiterIn() relies on an empty result
// meaning that nothing is unsaved. A blank code field falls back on the loaded code, a blank
// profile name on the profile's code, and trimmed() drops the blank left over when both are
// missing.
QString LehrerFaecher::ungespeicherteEingaben(int teile) const
{
    const auto benannt = [](const QString &text, const QString &sonst) { return text.isEmpty() ? sonst : text; };
    QStringList teileText;
    if ((teile & LehrerTeil) && lehrerUngespeichert())
        teileText << QStringLiteral("die Angaben des Lehrers %1").arg(benannt(ui->LehrerKuerzel->text(), m_lehrer.text(LehrerSpalten[0]))).trimmed();
    if ((teile & FachTeil) && fachUngespeichert())
        teileText << QStringLiteral("die Angaben des Fachs %1").arg(benannt(ui->FachKuerzel1->text(), m_fach.text(FachSpalten[0]))).trimmed();
    if ((teile & SportTeil) && sportUngespeichert())
        teileText << QStringLiteral("die Angaben der Sportart %1").arg(benannt(ui->FachKuerzel->text(), m_sport.text(FachSpalten[0]))).trimmed();
    if ((teile & ProfilTeil) && profilUngespeichert())
        teileText << QStringLiteral("die Angaben des Profils %1").arg(benannt(ui->Profilname->text(), ui->ProfilKuerzel->text())).trimmed();
    return teileText.join(QStringLiteral(", "));
}

// m_teile selects the editors to save. While weiterIn() has narrowed it to one part, input on the
// other pages is left alone.
void LehrerFaecher::eingabenSpeichern()
{
    // Each through its page's save, with its checks and questions; what
    // one does not store stays named.
    if ((m_teile & LehrerTeil) && lehrerUngespeichert())
        LehrerSpeichern_Action();
    if ((m_teile & FachTeil) && fachUngespeichert())
        FachSpeichern1_Action();
    if ((m_teile & SportTeil) && sportUngespeichert())
        FachSpeichern_Action();
    // The state of the button counts here as well: a profile that could not be saved by a click is
    // not saved this way either.
    if ((m_teile & ProfilTeil) && profilUngespeichert() && ui->ProfilSpeichern->isEnabled())
        ProfilSpeichern_Action();
}

// Gate in front of steps that replace an editor's content; true lets the caller go on. A caller
// with a list passes it along with the key of the entry shown, a button such as "new" passes
// neither.
bool LehrerFaecher::weiterIn(Teil teil, QTreeWidget *liste, const QString &gezeigt)
{
    // Nothing to ask: the list keeps its selection (several rows chosen).
    if (ungespeicherteEingaben(teil).isEmpty())
        return true;
    bool weiter = true;
    {
        // The inner block ends the narrowing of m_teile before markeZeigen() runs. Without it the
        // mark would be judged for this one part, although another editor may still hold input.
        QScopedValueRollback<int> nur(m_teile, teil);
        weiter = liste ? m_scope.weiter(liste, gezeigt) : m_scope.weiter();
    }
    m_scope.markeZeigen(); // the other editors' input counts again
    return weiter;
}

// Has three outcomes. No value means that the editor stays as it is; a null pointer means that no
// row is selected and the editor is to be emptied; any other pointer is the row to load. Callers
// must therefore test the optional first and the pointer after it.
std::optional<QTreeWidgetItem *> LehrerFaecher::naechsteZeile(Teil teil, QTreeWidget *liste, const QString &gezeigt)
{
    // A row added to the selection (to delete several, for the area
    // buttons): the entry shown stays, with what was typed.
    const QTreeWidgetItem *zeile = ersteAuswahl(liste);
    // For a new entry gezeigt is empty; it then matches no row, and choosing one goes on to the
    // question about the input.
    if (zeile && !gezeigt.isEmpty() && zeile->text(0) == gezeigt)
        return std::nullopt;
    if (!weiterIn(teil, liste, gezeigt))
        return std::nullopt;
    return ersteAuswahl(liste); // a save fills the list anew
}

// Offers the guard two reactions to a change: the first callback puts the stored state into the
// editors whatever was typed, the second merges input and stored state and returns false when that
// fails. teile names the pages concerned.
void LehrerFaecher::anderswoGeaendert(int teile, const QString &was)
{
    m_scope.folgenOderBehalten(was, [this, teile] { teileFolgen(teile, false); },
                               [this, teile] { return teileFolgen(teile, true); });
}

bool LehrerFaecher::teileFolgen(int teile, bool behalten)
{
    // Each call stands left of the &&, so every part asked for follows even if an earlier one
    // failed. Turned round, a conflict in the teacher editor would leave the subject list showing
    // old rows.
    bool ok = true;
    if (teile & LehrerTeil)
        ok = lehrerFolgen(behalten) && ok;
    if (teile & FachTeil)
        ok = fachFolgen(behalten) && ok;
    if (teile & SportTeil)
        ok = sportFolgen(behalten) && ok;
    if (teile & ProfilTeil)
        ok = profilFolgen(behalten) && ok;
    return ok;
}

QStringList LehrerFaecher::lehrerFelder() const
{
    return {ui->LehrerKuerzel->text(), ui->LehrerAnrede->text(), ui->LehrerName->text()};
}

void LehrerFaecher::lehrerFelderZeigen(const QStringList &felder)
{
    ui->LehrerKuerzel->setText(felder.value(0));
    ui->LehrerAnrede->setText(felder.value(1));
    ui->LehrerName->setText(felder.value(2));
}

bool LehrerFaecher::lehrerFolgen(bool behalten)
{
    // The refill sends no selection signal, so formularFolgen() alone decides what becomes of the
    // editor. The new rows are unselected, even if the editor still shows one of them.
    lehrerListeFuellen();
    return formularFolgen(
        m_lehrer, behalten, lehrerFelder(), [](const Db::Formular &f) { return formFelder(f, LehrerSpalten); },
        [this](const QStringList &felder) { lehrerFelderZeigen(felder); });
}

QStringList LehrerFaecher::fachFelder() const { return {ui->FachKuerzel1->text(), ui->FachName1->text()}; }

void LehrerFaecher::fachFelderZeigen(const QStringList &felder)
{
    // The label carries the rowid of the subject loaded and is emptied when no row stands behind
    // the editor any more. With a row found the number is still right, because following does not
    // move to another row.
    if (!m_fach.gefunden())
        ui->FNummer->clear();
    ui->FachKuerzel1->setText(felder.value(0));
    ui->FachName1->setText(felder.value(1));
}

bool LehrerFaecher::fachFolgen(bool behalten)
{
    // FachlisteNeu() goes by ArtF, which otherwise depends on the page shown. It is lent for this
    // one call and put back, so a change from elsewhere does not switch the kind while the user
    // works on another page.
    const qint64 art = std::exchange(ArtF, Katalog::Fach);
    FachlisteNeu();
    ArtF = art;
    return formularFolgen(
        m_fach, behalten, fachFelder(), [](const Db::Formular &f) { return formFelder(f, FachSpalten); },
        [this](const QStringList &felder) { fachFelderZeigen(felder); });
}

QStringList LehrerFaecher::sportFelder() const
{
    return {ui->FachKuerzel->text(), ui->FachName->text(), QString::number(bewegungsfeld())};
}

void LehrerFaecher::sportFelderZeigen(const QStringList &felder)
{
    ui->FachKuerzel->setText(felder.value(0));
    ui->FachName->setText(felder.value(1));
    zeigeBewegungsfeld(felder.value(2).toInt());
}

bool LehrerFaecher::sportFolgen(bool behalten)
{
    const qint64 art = std::exchange(ArtF, Katalog::Sport);
    FachlisteNeu();
    ArtF = art;
    return formularFolgen(m_sport, behalten, sportFelder(), sportFormFelder,
                          [this](const QStringList &felder) { sportFelderZeigen(felder); });
}

// Drops the loaded rows and the input of three editors. This is needed when the database file was
// replaced: a rowid read from the former file may belong to another row in the new one, or to
// none.
void LehrerFaecher::editorenLeeren()
{
    LehrerListUpdate();
    m_fach = {};
    fachZeigen(0);
    m_sport = {};
    sportZeigen();
}

void LehrerFaecher::Event_Open() { WindowToCenter(this); }

void LehrerFaecher::AusgangWin_Action() { close(); }

// Tabs count from 0, so 2 is the third one. Any other page sets Fach, also a page that shows no
// catalogue list.
void LehrerFaecher::TabPanel1_Change() { ArtF = ui->TabPanel1->currentIndex() == 2 ? Katalog::Sport : Katalog::Fach; }

bool LehrerFaecher::CheckMandatoryFields(const QList<QWidget *> &controls, const QStringList &names)
{
    return App::CheckEingabe(controls, names);
}

// With a year group chosen, seki decides which area buttons appear: set, they are FAendern12,
// FAendern34, FAendernA1, FAendernA11 and FAendern16; not set, they are FAendern16, FAendern162
// and FAendern161. FAendern16 serves both cases and changes its caption with them. Call it after
// m_scope has taken over another year group.
void LehrerFaecher::jahrgangZeigen()
{
    const QString &jahrgang = m_scope.jahrgang();
    const bool gewaehlt = !jahrgang.isEmpty();
    const bool seki = m_scope.wert().seki;
    s(54)->setText(gewaehlt ? QStringLiteral("Jahrgang ") + jahrgang + QLatin1Char(':') : QString());
    for (QPushButton *b : {ui->FAendern12, ui->FAendern34, ui->FAendernA1})
        b->setVisible(seki && gewaehlt);
    ui->FAendernA11->setVisible(seki);
    ui->FAendern16->setVisible(gewaehlt);
    ui->FAendern16->setText(seki ? QStringLiteral("großer Ber.") : QStringLiteral("Vorstufe"));
    ui->FAendern162->setVisible(gewaehlt && !seki);
    ui->FAendern161->setVisible(gewaehlt && !seki);
    ui->FAendern161->setText(gewaehlt && !seki ? jahrgang : QString());
}

// Walks the rows and not the selection, so the codes come in the order the list shows; with no row
// selected the result is empty.
QStringList LehrerFaecher::gewaehlteCodes(QTreeWidget *liste)
{
    QStringList codes;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->isSelected())
            codes << liste->topLevelItem(i)->text(0);
    return codes;
}

// ---- Teacher page ----

void LehrerFaecher::LehrerList_Open() { LehrerListUpdate(); }

void LehrerFaecher::lehrerListeFuellen()
{
    // Without the blocker, clearing the list could report a changed selection, and
    // LehrerList_Change() would ask about the input or empty the editor. Refilling thus concerns
    // the list alone.
    QSignalBlocker block(ui->LehrerList);
    ui->LehrerList->clear();
    for (const LehrerDaten::Lehrer &l : LehrerDaten::liste())
        ui->LehrerList->addTopLevelItem(new LehrerZeile(l));
}

// Refills the list and also gives up the teacher loaded, with what was typed. Where the input has
// to survive, lehrerListeFuellen() is the one to call.
void LehrerFaecher::LehrerListUpdate()
{
    lehrerListeFuellen();
    ui->LehrerKuerzel->clear();
    ui->LehrerName->clear();
    ui->LehrerAnrede->clear();
    m_lehrer = {};
}

void LehrerFaecher::LehrerList_Change()
{
    const std::optional<QTreeWidgetItem *> naechste =
        naechsteZeile(LehrerTeil, ui->LehrerList, m_lehrer.text(LehrerSpalten[0]));
    if (!naechste)
        return;
    // Taken from the result and not from a pointer fetched earlier: the question about unsaved
    // input can end in a save, which refills the list and deletes the old rows.
    QTreeWidgetItem *zeile = *naechste;
    if (!zeile) {
        ui->LehrerKuerzel->clear();
        ui->LehrerName->clear();
        ui->LehrerAnrede->clear();
        m_lehrer = {};
        return;
    }
    std::optional<LehrerDaten::Lehrer> l;
    Db::Formular form;
    // Teacher and form are read together, and the editor is not touched before both are there. If
    // the read is refused or the teacher no longer exists, the editor keeps its former entry.
    if (!Db::read([&] {
            l = LehrerDaten::finde(zeile->text(0));
            form = LehrerDaten::formular(zeile->text(0));
        })
        || !l)
        return;
    m_lehrer = form;
    ui->LehrerKuerzel->setText(l->kuerzel);
    ui->LehrerName->setText(l->name);
    ui->LehrerAnrede->setText(l->anrede);
    ui->LehrerSpeichern->setEnabled(true);
}

void LehrerFaecher::LehrerEinfuegen_Action()
{
    if (!weiterIn(LehrerTeil))
        return;
    ui->LehrerKuerzel->clear();
    ui->LehrerAnrede->clear();
    ui->LehrerName->clear();
    // Forgetting the loaded row is what turns the blank fields into a new teacher; otherwise the
    // next save would compare them with the former one, and the blanks would count as unsaved
    // input.
    m_lehrer = {};
    ui->LehrerKuerzel->setFocus();
    ui->LehrerSpeichern->setEnabled(true);
}

// The order is: a change held back, the mandatory fields, the question about a new code, then the
// write. Each of the first three can end the save before anything is stored.
void LehrerFaecher::LehrerSpeichern_Action()
{
    // A change kept back for the input is offered first ("Neu laden").
    if (m_scope.behaelt() && !m_scope.check())
        return;
    if (!CheckMandatoryFields({ui->LehrerKuerzel, ui->LehrerAnrede, ui->LehrerName},
                              {QStringLiteral("Lehrerkürzel"), QStringLiteral("Anrede"), QStringLiteral("Lehrername")}))
        return;
    // The teacher loaded gets only what the user changed, over what was
    // loaded; a new code for him goes everywhere, as "Kürzel ändern" does.
    const LehrerDaten::Lehrer l {ui->LehrerKuerzel->text(), ui->LehrerAnrede->text(), ui->LehrerName->text()};
    if (!kuerzelWechselFragen(LehrerDaten::Kuerzelfeld, m_lehrer, l.kuerzel))
        return;
    // Refused and "Abbruch": the editor keeps the input.
    const Db::Formular geladen = m_lehrer;
    // A successful save empties the editor, unlike on the subject and sports pages, where the
    // entry saved stays open. The same refresh is handed over as a callback for reloading.
    if (Speicherstand::speichern([&] { return LehrerDaten::speichern(l, geladen); }, [this] { LehrerListUpdate(); }, true))
        LehrerListUpdate();
}

void LehrerFaecher::LehrerLoeschen_Action()
{
    // The question names the teachers selected, who go: code and name.
    QStringList codes, namen;
    // Codes and names are gathered in one pass, so the question lists the same rows that
    // loeschen() gets.
    for (int i = 0; i < ui->LehrerList->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem *z = ui->LehrerList->topLevelItem(i); z->isSelected()) {
            codes << z->text(0);
            namen << Namenssuche::mitName(z->text(0), z->text(1));
        }
    if (codes.isEmpty()) {
        MsgBox(QStringLiteral("Bitte zuerst den Lehrer auswählen, der gelöscht werden soll."));
        return;
    }
    // The text continues the question that ConfirmDelete() begins, hence the leading blank for one
    // teacher and the leading "en" for several: three rows give "en die 3 Lehrer " and their
    // names.
    if (!ConfirmDelete(namen.size() == 1 ? QStringLiteral(" der Lehrer ") + namen.first()
                                         : QStringLiteral("en die %1 Lehrer ").arg(namen.size())
                                               + Namenssuche::aufzaehlung(namen, QStringLiteral(", "))))
        return;
    // The editor shows one of them: he goes with what was typed for him.
    // A teacher it shows otherwise stays, with what was typed.
    if (m_lehrer.gefunden() && codes.contains(m_lehrer.text(LehrerSpalten[0])))
        LehrerListUpdate();
    LehrerDaten::loeschen(codes); // its notice shows the list as stored
}

// Works from the two fields von and nach and not from the row in the editor. Two checks come
// before the question: the input itself, then the rule against the stored codes, which also yields
// the old code as stored for the wording.
void LehrerFaecher::LehrerAendern_Action()
{
    const QString alt = ui->von->text();
    const QString neu = ui->nach->text();
    const QString fehlt = LehrerDaten::pruefeKuerzelAenderung(alt, neu);
    if (!fehlt.isEmpty()) {
        MsgBox(fehlt);
        return;
    }
    Kuerzelregel::Urteil u;
    if (!Db::read([&] { u = Kuerzelregel::pruefen({Kuerzelregel::Art::Lehrer, alt, neu, std::nullopt}); }))
        return;
    if (!u.ok()) {
        MsgBox(u.meldung);
        return;
    }
    if (!umbenennenFragen(Kuerzelregel::Art::Lehrer, u.alt, neu))
        return;
    if (LehrerDaten::kuerzelAendern(alt, neu))
        MsgBox(QStringLiteral("Änderungen wurden durchgeführt."));
    // A teacher typed and not saved stays in the editor; shown from the
    // list, it shows his code as stored now.
    m_scope.folgenOderBehalten(QStringLiteral("die Lehrerkürzel"), [this] { LehrerListUpdate(); }, [this] {
        lehrerListeFuellen();
        const QString spalte = QStringLiteral("LehrerKuerzel");
        // The field is renewed if the user has not touched the code. erneuern() is given this one
        // column, so the loaded name and form of address stay the base of comparison and typed
        // changes to them still count as unsaved.
        if (m_lehrer.gefunden() && ui->LehrerKuerzel->text() == m_lehrer.text(spalte)
            && Db::read([&] { m_lehrer.erneuern({spalte}); }))
            ui->LehrerKuerzel->setText(m_lehrer.text(spalte));
        return true;
    });
}

void LehrerFaecher::LehrerLoeschen1_Action()
{
    // The editor's teacher is the one kept of his code: it stays, with
    // what was typed; the notice shows the list as stored.
    LehrerDaten::bereinigen();
}

void LehrerFaecher::LehrerImport1_Action()
{
    if (!ConfirmImport(QStringLiteral("Lehrer")))
        return;
    const QString pfad = Dialogs::service().openFile(QStringLiteral("Lehrerliste importieren"), QString(), Textdateien);
    if (pfad.isEmpty())
        return;
    if (keinReinerText(pfad)) {
        MsgBox(QStringLiteral("Die Datei hat das falsche Format. Es muss ein reines Text-Format sein."));
        return;
    }
    // The encoding is the one picked in PopCode, whereas the imports of subjects and sports read
    // UTF-8.
    const Textdatei::Inhalt datei = Textdatei::lies(pfad, ui->PopCode->currentText());
    if (!datei.ok()) {
        MsgBox(datei.fehler);
        return;
    }
    // Without a result there is nothing to report; the list is refilled in both cases.
    if (const auto bilanz = LehrerDaten::importieren(datei.zeilen))
        ShowMessage(bilanz->meldung(QStringLiteral("Lehrer")));
    // New rows only: the editor keeps what it shows.
    lehrerListeFuellen();
}

// ---- Catalogue lists ----

void LehrerFaecher::FachlisteNeu()
{
    // ArtF picks the widget as well as the kind that is read, so callers must set it before; any
    // value other than Sport means the subject list.
    QTreeWidget *liste = ArtF == Katalog::Sport ? ui->FaecherList : ui->FaecherList1;
    // Read before the rows go: a read refused (another program holds the
    // database locked) leaves the rows shown, which are what is stored.
    QList<Katalog::Eintrag> eintraege;
    if (!Db::read([&] { eintraege = Katalog::liste(int(ArtF)); }))
        return;
    // Keeps the refill from running the selection handler, which would ask about unsaved input or
    // empty the editor.
    QSignalBlocker block(liste);
    liste->clear();
    for (const Katalog::Eintrag &e : std::as_const(eintraege))
        liste->addTopLevelItem(new QTreeWidgetItem(QStringList {e.kuerzel, e.name}));
}

void LehrerFaecher::FaecherList1_Open()
{
    ArtF = Katalog::Fach;
    FachlisteNeu();
}

void LehrerFaecher::FaecherList_Open()
{
    ArtF = Katalog::Sport;
    FachlisteNeu();
}

// ---- Subject page ----

void LehrerFaecher::FaecherList1_Change()
{
    const std::optional<QTreeWidgetItem *> naechste = naechsteZeile(FachTeil, ui->FaecherList1, m_fach.text(FachSpalten[0]));
    if (!naechste)
        return;
    QTreeWidgetItem *zeile = *naechste;
    if (!zeile) {
        m_fach = {};
        fachZeigen(0);
        return;
    }
    std::optional<Katalog::Eintrag> e;
    Db::Formular form;
    // The code of the row leads to the entry, and its rowid leads to the form. From then on the
    // editor is tied to the row itself, so its code can be changed and saved without losing track
    // of which subject was meant.
    if (!Db::read([&] {
            e = Katalog::fach(zeile->text(0));
            if (e)
                form = Katalog::fachFormular(e->rowid);
        })
        || !e)
        return;
    m_fach = form;
    fachZeigen(e->rowid);
    ui->FachLoeschen1->setEnabled(true);
    ui->FachSpeichern1->setEnabled(true);
}

void LehrerFaecher::FachNeu1_Action()
{
    if (!weiterIn(FachTeil))
        return;
    m_fach = {};
    fachZeigen(0);
}

// Texts come from m_fach and just the number from the argument, so m_fach must be set before the
// call. Without a row in it the argument is ignored, and callers pass 0.
void LehrerFaecher::fachZeigen(qint64 rowid)
{
    const bool da = m_fach.gefunden();
    ui->FNummer->setText(da ? QString::number(rowid) : QString());
    ui->FachKuerzel1->setText(m_fach.text(QStringLiteral("FachKuerzel")));
    ui->FachName1->setText(m_fach.text(QStringLiteral("Fachname")));
}

void LehrerFaecher::fachNeuLaden()
{
    // The label is where the rowid is kept between loading and saving; a blank one converts to 0.
    const qint64 rowid = ui->FNummer->text().toLongLong();
    Db::read([&] { m_fach = Katalog::fachFormular(rowid); });
    fachZeigen(rowid);
    ArtF = Katalog::Fach;
    FachlisteNeu();
}

// As with a teacher, the checks and the question come before the write. Afterwards the editor
// keeps the subject, now tied to the stored row.
void LehrerFaecher::FachSpeichern1_Action()
{
    if (m_scope.behaelt() && !m_scope.check())
        return;
    if (!App::CheckEingabe({ui->FachName1, ui->FachKuerzel1}, {QStringLiteral("Fachname"), QStringLiteral("Kürzel")}))
        return;
    const QString code = ui->FachKuerzel1->text();
    // The length matters beyond this page: ProfilEditor::fachVon() takes the first three
    // characters of a caption as the code, so a code "MA" with its caption "MA: Mathematik" would
    // come back as "MA:".
    if (code.size() != 3) {
        MsgBox(QStringLiteral("Fachkürzel müssen 3-stellig sein."));
        return;
    }
    if (!Fachkuerzel::erlaubt(code)) {
        MsgBox(Fachkuerzel::meldung({code}));
        return;
    }
    // A new code for the subject loaded goes everywhere, as "ändern" does.
    const bool neuesKuerzel = Katalog::Kuerzelfeld.neuesKuerzel(m_fach, code);
    if (!kuerzelWechselFragen(Katalog::Kuerzelfeld, m_fach, code))
        return;
    // The editor then stands for the row it wrote, as stored, so a second
    // press changes that row instead of adding the subject again.
    std::optional<qint64> rowid;
    Speicherstand::speichern(
        [&] {
            // 0 stands for no row loaded; a subject that was loaded goes in with its rowid and
            // with m_fach, the state it was loaded in. If nothing was stored, rowid stays empty,
            // and the rest of the method goes by that.
            rowid = Katalog::fachSpeichern(m_fach.gefunden() ? ui->FNummer->text().toLongLong() : 0, code,
                                           ui->FachName1->text(), m_fach);
            return rowid.has_value();
        },
        [this] { fachNeuLaden(); }, true);
    if (rowid && Db::read([&] { m_fach = Katalog::fachFormular(*rowid); }))
        fachZeigen(*rowid);
    // neuesKuerzel has to be worked out before the save, since m_fach holds the new code by now
    // and the comparison would find no change. A new code goes everywhere, hence both lists.
    if (rowid && neuesKuerzel)
        beideListenNeu();
    else
        FachlisteNeu();
}

void LehrerFaecher::FachLoeschen1_Action() { katalogLoeschen(Katalog::Fach); }

// Shared by the subject and the sports page; code and name come from the editor of the page, not
// from the rows selected. One question comes first, a second one if year groups have courses in
// this code. Refusing the second leaves the entry in place, and the list is read again all the
// same.
void LehrerFaecher::katalogLoeschen(int art)
{
    const bool sport = art == Katalog::Sport;
    const QString code = sport ? ui->FachKuerzel->text() : ui->FachKuerzel1->text();
    const QString name = sport ? ui->FachName->text() : ui->FachName1->text();
    if (!ConfirmDelete((sport ? QStringLiteral(" die Sportart ") : QStringLiteral(" das Fach "))
                       + Namenssuche::mitName(code, name)))
        return;
    QStringList jahrgaenge;
    if (!Db::read([&] { jahrgaenge = Katalog::jahrgaengeMitKursen(code, art); }))
        return;
    bool weiter = true;
    if (!jahrgaenge.isEmpty()) {
        MsgBox(QStringLiteral("Es gibt Jahrgänge mit Kursen in ") + code);
        // With a code BIO and one year group the text reads "en die Kurse BIO des Jahrgangs " and
        // its name; from two on it is "der Jahrgänge " and the names with commas.
        weiter = ConfirmDelete(QStringLiteral("en die Kurse ") + code
                               + (jahrgaenge.size() == 1 ? QStringLiteral(" des Jahrgangs ") : QStringLiteral(" der Jahrgänge "))
                               + Namenssuche::aufzaehlung(jahrgaenge, QStringLiteral(", ")));
    }
    if (weiter)
        Katalog::loeschen(code, art);
    if (sport)
        ArtF = Katalog::Sport;
    FachlisteNeu();
}

void LehrerFaecher::PushButton1_Action()
{
    QStringList zeilen;
    const QStringList codes = gewaehlteCodes(ui->FaecherList1);
    // Read before the file dialog opens, so a refused read ends the export before the user has
    // picked a file.
    if (!Db::read([&] { zeilen = KatalogDatei::fachZeilen(codes); }))
        return;
    const QString pfad =
        Dialogs::service().saveFile(QStringLiteral("Fächer exportieren"), QStringLiteral("Fachkürzel.txt"), Textdateien);
    if (pfad.isEmpty())
        return;
    // The result is the error text; an empty one means that there is nothing to report.
    const QString fehler = Textdatei::schreibe(pfad, zeilen);
    if (!fehler.isEmpty())
        MsgBox(fehler);
}

void LehrerFaecher::PushButton2_Action()
{
    if (!ConfirmImport(QStringLiteral("Fächer")))
        return;
    const QString pfad = Dialogs::service().openFile(QStringLiteral("Fächer importieren"), QString(), Textdateien);
    if (!pfad.isEmpty()) {
        const Textdatei::Inhalt datei = Textdatei::lies(pfad, Textdatei::Kodierung::Utf8);
        if (!datei.ok())
            MsgBox(datei.fehler);
        else if (const auto bilanz = KatalogDatei::faecherEinlesen(datei.zeilen))
            ShowMessage(bilanz->meldung(QStringLiteral("Fächer")));
    }
    FachlisteNeu();
}

void LehrerFaecher::PushButton4_Action() { katalogBereinigen(Katalog::Fach, ui->FaecherList1); }

void LehrerFaecher::katalogBereinigen(int art, QTreeWidget *liste)
{
    // Every row of the list goes in, selected or not. A sports list narrowed through PopupMenu1
    // therefore hands over the codes it shows at that moment.
    QStringList codes;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        codes << liste->topLevelItem(i)->text(0);
    Katalog::bereinigen(art, codes);
    ArtF = art;
    FachlisteNeu();
}

// Common way of the seven area buttons: the codes selected in quelle go into the list of the year
// group that area stands for. The number must match what Bereichslisten::einfuegen() expects.
void LehrerFaecher::inBereich(int area, QTreeWidget *quelle)
{
    if (!m_scope.check())
        return;
    const Bereichslisten::Ergebnis e = Bereichslisten::einfuegen(m_scope.jahrgang(), area, gewaehlteCodes(quelle));
    // Message and save are treated apart, because one call can bring both, for example when the
    // result reports something and still was stored.
    if (!e.meldung.isEmpty())
        MsgBox(e.meldung);
    if (e.gespeichert)
        m_scope.recapture(); // the window's year group with its longer list
}

void LehrerFaecher::FAendern12_Action() { inBereich(1, ui->FaecherList1); }
void LehrerFaecher::FAendern34_Action() { inBereich(2, ui->FaecherList1); }
void LehrerFaecher::FAendern162_Action() { inBereich(3, ui->FaecherList1); }
void LehrerFaecher::FAendernA1_Action() { inBereich(4, ui->FaecherList1); }
void LehrerFaecher::FAendernA11_Action() { inBereich(5, ui->FaecherList1); }
void LehrerFaecher::FAendern16_Action() { inBereich(6, ui->FaecherList1); }
// Area 7 takes its codes from the sports list; areas 1 to 6 take them from the subject list.
void LehrerFaecher::FAendern161_Action() { inBereich(7, ui->FaecherList); }

// ---- Sports page ----

int LehrerFaecher::bewegungsfeld() const
{
    // Stays 0 when no button is on. The loop runs on after a hit, which changes nothing as the
    // group allows one checked button at most.
    int feld = 0;
    for (auto it = m_BF.begin(); it != m_BF.end(); ++it)
        if ((*it)->isChecked())
            feld = it.index();
    return feld;
}

void LehrerFaecher::zeigeBewegungsfeld(int feld)
{
    // The group lets no button go off while it is exclusive.
    QButtonGroup *gruppe = BF(1)->group();
    gruppe->setExclusive(false);
    for (QRadioButton *b : m_BF)
        b->setChecked(false);
    gruppe->setExclusive(true);
    // For 0, or a number without a button, the test fails and all seven stay off, which is how a
    // sport without a movement field is shown.
    if (QRadioButton *b = BF(feld))
        b->setChecked(true);
}

void LehrerFaecher::FaecherList_Change()
{
    const std::optional<QTreeWidgetItem *> naechste = naechsteZeile(SportTeil, ui->FaecherList, m_sport.text(FachSpalten[0]));
    if (!naechste)
        return;
    QTreeWidgetItem *zeile = *naechste;
    if (!zeile) {
        m_sport = {};
        sportZeigen();
        return;
    }
    std::optional<Katalog::Eintrag> e;
    Db::Formular form;
    if (!Db::read([&] {
            e = Katalog::sportart(zeile->text(0));
            if (e)
                form = Katalog::sportFormular(e->rowid);
        })
        || !e)
        return;
    m_sport = form;
    sportZeigen();
}

void LehrerFaecher::sportZeigen()
{
    ui->FachKuerzel->setText(m_sport.text(QStringLiteral("FachKuerzel")));
    ui->FachName->setText(m_sport.text(QStringLiteral("Fachname")));
    zeigeBewegungsfeld(m_sport.wert(QStringLiteral("BewFeld")).toInt());
}

void LehrerFaecher::sportNeuLaden()
{
    // A sport has no label for its rowid as the subject has, so the form renews itself from the
    // row it was loaded from. If that row is gone, the editor ends up blank.
    Db::read([&] { m_sport.erneuern(); });
    if (!m_sport.gefunden())
        m_sport = {};
    sportZeigen();
    ArtF = Katalog::Sport;
    FachlisteNeu();
}

void LehrerFaecher::PopupMenu1_Change()
{
    // The editor keeps its sport, because the blocker holds back the change of selection.
    QSignalBlocker block(ui->FaecherList);
    ui->FaecherList->clear();
    // The position in the combo box goes into the query, not its text, so reordering its entries
    // would change what each of them lists.
    for (const Katalog::Eintrag &e : Katalog::liste(Katalog::Sport, ui->PopupMenu1->currentIndex()))
        ui->FaecherList->addTopLevelItem(new QTreeWidgetItem(QStringList {e.kuerzel, e.name}));
}

void LehrerFaecher::FachNeu_Action()
{
    if (!weiterIn(SportTeil))
        return;
    // A new sport starts empty, its movement field too.
    m_sport = {};
    sportZeigen();
}

void LehrerFaecher::FachSpeichern_Action()
{
    if (m_scope.behaelt() && !m_scope.check())
        return;
    if (!App::CheckEingabe({ui->FachName, ui->FachKuerzel}, {QStringLiteral("Fachname"), QStringLiteral("Kürzel")}))
        return;
    const QString code = ui->FachKuerzel->text();
    if (code.size() != 3) {
        MsgBox(QStringLiteral("Das Kürzel der Sportart muss 3-stellig sein."));
        return;
    }
    // A new code for the sport loaded goes everywhere, as "ändern" does;
    // another sport's code is refused by the same rule.
    const bool neuesKuerzel = Katalog::Kuerzelfeld.neuesKuerzel(m_sport, code);
    if (!kuerzelWechselFragen(Katalog::Kuerzelfeld, m_sport, code))
        return;
    // A copy, because sportNeuLaden() can replace m_sport while the save is running; the step
    // after it goes on from the row this save was meant for.
    const Db::Formular geladen = m_sport;
    const bool ok = Speicherstand::speichern(
        [&] { return Katalog::sportSpeichern(code, ui->FachName->text(), bewegungsfeld(), geladen); },
        [this] { sportNeuLaden(); }, true);
    // The editor then stands for the sport as stored.
    if (ok && Db::read([&] {
            // A sport that was loaded is renewed through its own row. A new one had no row before
            // the save, so it is looked up by the code just stored.
            if (geladen.gefunden()) {
                m_sport = geladen;
                m_sport.erneuern();
            } else if (const auto e = Katalog::sportart(code)) {
                m_sport = Katalog::sportFormular(e->rowid);
            }
        }))
        sportZeigen();
    // beideListenNeu() fills the sports list as well and puts ArtF back, so the refill below is
    // not needed.
    if (ok && neuesKuerzel) {
        beideListenNeu();
        return;
    }
    ArtF = Katalog::Sport;
    FachlisteNeu();
}

void LehrerFaecher::FachLoeschen_Action() { katalogLoeschen(Katalog::Sport); }

void LehrerFaecher::aendern1_Action() { Aendere(); }

// Changes a code typed into Fach1 to the one in Fach2 for subjects and sports alike, independent
// of what the editors show. An empty old code ends it without a message, a new one that is not
// three characters long with one.
void LehrerFaecher::Aendere()
{
    const QString alt = ui->Fach1->text();
    if (alt.isEmpty())
        return;
    const QString neu = ui->Fach2->text();
    if (neu.size() != 3) {
        MsgBox(QStringLiteral("Das neue Fachkürzel ist ungültig."));
        return;
    }
    // The rule of every code change: a subject's code keeps the code rule,
    // no kind gets a code it holds already. The question names the code as
    // stored.
    Kuerzelregel::Urteil u;
    if (!Db::read([&] { u = Kuerzelregel::pruefen({Kuerzelregel::Art::Katalog, alt, neu, std::nullopt}); }))
        return;
    if (!u.ok()) {
        MsgBox(u.meldung);
        return;
    }
    // The || stops at the first refusal: without consent umbenennen() is not called, and the lists
    // are refilled after a rename that went through.
    if (!umbenennenFragen(Kuerzelregel::Art::Katalog, u.alt, neu) || !Katalog::umbenennen(alt, neu))
        return;
    beideListenNeu();
}

bool LehrerFaecher::umbenennenFragen(Kuerzelregel::Art art, const QString &alt, const QString &neu)
{
    MessageBoxSpec frage;
    frage.message = art == Kuerzelregel::Art::Katalog
                        ? QStringLiteral("Soll das Fachkürzel ") + alt + QStringLiteral(" überall in ") + neu
                              + QStringLiteral(" geändert werden?")
                        : QStringLiteral("Soll ") + alt + QStringLiteral(" wirklich in ") + neu
                              + QStringLiteral(" geändert werden?");
    frage.actionCaption = QStringLiteral("Ändern");
    frage.cancelCaption = QStringLiteral("Abbruch");
    // ask() answers with the caption of the button pressed. Comparing with the field and not with
    // a second literal keeps question and test in step; any other answer counts as no.
    return Dialogs::service().ask(frage) == frage.actionCaption;
}

// Tells a save whether it may go on. True without a question if the code is unchanged or the
// loaded row is out of date; false after a refused read, a broken rule or a "no". It asks and
// checks but changes nothing itself.
bool LehrerFaecher::kuerzelWechselFragen(const Kuerzelregel::Editor &feld, const Db::Formular &geladen,
                                         const QString &neu)
{
    if (!feld.neuesKuerzel(geladen, neu))
        return true;
    Kuerzelregel::Editor::Vorpruefung v;
    if (!Db::read([&] { v = feld.pruefen(geladen, neu); }))
        return false;
    if (v.veraltet)
        return true; // the save refuses it and offers to load it again
    if (!v.urteil.ok()) {
        MsgBox(v.urteil.meldung);
        return false;
    }
    return umbenennenFragen(feld.art, v.urteil.alt, neu);
}

void LehrerFaecher::beideListenNeu()
{
    // Kept and put back because both rounds of the loop overwrite it, and the page shown still
    // depends on it.
    const qint64 art = ArtF;
    for (int a : {Katalog::Fach, Katalog::Sport}) {
        ArtF = a;
        FachlisteNeu();
    }
    ArtF = art;
}

void LehrerFaecher::KursImport_Action()
{
    if (!ConfirmImport(QStringLiteral("Sportarten")))
        return;
    const QString pfad = Dialogs::service().openFile(QStringLiteral("Sportarten importieren"), QString(), Textdateien);
    if (pfad.isEmpty())
        return;
    const Textdatei::Inhalt datei = Textdatei::lies(pfad, Textdatei::Kodierung::Utf8);
    if (!datei.ok()) {
        MsgBox(datei.fehler);
        return;
    }
    if (const auto bilanz = KatalogDatei::sportartenEinlesen(datei.zeilen))
        ShowMessage(bilanz->meldung(QStringLiteral("Sportarten")));
    ArtF = Katalog::Sport;
    FachlisteNeu();
}

void LehrerFaecher::Fachexport_Action()
{
    QStringList zeilen;
    // No selection goes in, unlike in the export of subjects, which passes the selected codes.
    if (!Db::read([&] { zeilen = KatalogDatei::sportZeilen(); }))
        return;
    const QString pfad = Dialogs::service().saveFile(QStringLiteral("Sportarten exportieren"),
                                                     QStringLiteral("Sportkürzel.txt"), Textdateien);
    if (pfad.isEmpty())
        return;
    const QString fehler = Textdatei::schreibe(pfad, zeilen);
    if (!fehler.isEmpty())
        MsgBox(fehler);
}

void LehrerFaecher::PushButton5_Action() { katalogBereinigen(Katalog::Sport, ui->FaecherList); }

// ---- Profile page ----

ProfilEditor::Editor LehrerFaecher::editorLesen() const
{
    // Takes the texts as they stand in the controls, without checking them. Turning captions into
    // codes and hour texts into numbers is left to profil().
    ProfilEditor::Editor e;
    e.nummer = ui->Profilnummer->text();
    e.name = ui->Profilname->text();
    e.kuerzel = ui->ProfilKuerzel->text();
    for (int i = 0; i < ProfilDaten::Faecher; ++i) {
        e.faecher[i] = Fachwahl(i)->text();
        e.lehrer[i] = PFL(i)->text();
        e.stunden[i] = PFW(i)->text();
    }
    e.summe = ui->PFWstdn->text();
    return e;
}

// Writes the controls alone. m_profilGezeigt keeps its value, so a template or a merge shown this
// way counts as unsaved input; profilGeladen() is the call that also moves the base of comparison.
void LehrerFaecher::editorZeigen(const ProfilEditor::Editor &e)
{
    ui->Profilnummer->setText(e.nummer);
    ui->Profilname->setText(e.name);
    ui->ProfilKuerzel->setText(e.kuerzel);
    for (int i = 0; i < ProfilDaten::Faecher; ++i) {
        Fachwahl(i)->setText(e.faecher[i]);
        PFL(i)->setText(e.lehrer[i]);
        PFW(i)->setText(e.stunden[i]);
    }
    ui->PFWstdn->setText(e.summe);
}

// Expects m_scope to hold the new year group already, since button, list and subject menus take it
// from there. The editor is not touched.
void LehrerFaecher::profilSeiteZeigen()
{
    ui->Jahrgangswahl->setText(m_scope.jahrgang());
    ProfillistUpdate();
    UpdateProfilfaecher();
}

void LehrerFaecher::ProfillistUpdate()
{
    const QList<ProfilDaten::Zeile> zeilen = ProfilDaten::liste(m_scope.jahrgang());
    {
        // The editor keeps what it holds (a saved profile stays in it).
        QSignalBlocker block(ui->ProfilList);
        ui->ProfilList->clear();
        const QBrush hell(QColor(0xE5, 0xFC, 0xFF));
        for (const ProfilDaten::Zeile &z : zeilen) {
            // The background goes by the number of rows already in the list, so the first row (0),
            // the third (2) and so on get the light colour.
            auto *zeile = new QTreeWidgetItem(QStringList {QString::number(z.nummer), z.name});
            if (ui->ProfilList->topLevelItemCount() % 2 == 0)
                for (int c = 0; c < 2; ++c)
                    zeile->setBackground(c, hell);
            ui->ProfilList->addTopLevelItem(zeile);
        }
    }
    // Comes from 18 profiles on, after the list has been filled, and leaves all of them in it.
    if (zeilen.size() > 17)
        MsgBox(QStringLiteral("Bitte beachten: Es können nur 17 Profile bei der Wahleingabe verarbeitet werden."));
}

// Brings the profile page in line after one of its own actions: the list, the template menu, then
// the editor. With false the stored row replaces what the editor holds, as is right after a save.
void LehrerFaecher::gespeichertZeigen(bool behalten)
{
    ProfillistUpdate();
    Profl_Open();
    bool weg = false;
    // profilFolgen() returns false for a deleted profile and for a conflict; weg tells them apart.
    // A conflict leaves the input in the editor.
    if (!profilFolgen(behalten, &weg) && weg)
        ClearProfil(); // deleted on the page: what was typed for it goes with it
}

// Takes renames of teachers over into codes that were typed but not saved. The last register and
// the new one together show what became of a code: MUE typed, renamed to MUL elsewhere, and the
// field says MUL. Fields equal to the loaded state are passed over, because they follow the stored
// profile.
void LehrerFaecher::profilLehrerUmbenennen()
{
    Lehrercodes::Register jetzt;
    if (!Db::read([&] { jetzt = Lehrercodes::lesen(); }))
        return;
    // Saved as typed, such a code would name no one.
    for (int i = 0; i < ProfilDaten::Faecher; ++i)
        if (PFL(i)->text() != m_profilGezeigt.lehrer[i])
            PFL(i)->setText(Lehrercodes::umbenannt(m_profilLehrer, jetzt, PFL(i)->text()));
    // The starting point for the next rename. After a refused read the former register stays, so a
    // later call still covers the step missed.
    m_profilLehrer = std::move(jetzt);
}

// Counterpart of formularFolgen() for a profile, with the number in the label as its key and 0 for
// a new one. False means that the input could not follow, because the profile is gone or both
// sides changed the same field. weg may be null and is set once the read has succeeded.
bool LehrerFaecher::profilFolgen(bool behalten, bool *weg)
{
    // Has to come before the comparison and the merge, which read the editor's fields: a teacher
    // code renamed elsewhere would otherwise go into the merge in its former spelling.
    profilLehrerUmbenennen();
    const bool eingabe = behalten && profilUngespeichert();
    const qint64 nummer = ui->Profilnummer->text().toLongLong();
    if (nummer == 0) {
        // A new profile: nothing stored it could follow.
        if (!eingabe)
            profilGeladen(ProfilEditor::Editor(), {});
        return true;
    }
    std::optional<ProfilDaten::Profil> p;
    ProfilEditor::Editor e;
    ProfilDaten::Geladen geladen;
    // Missing subject names were said when the profile was chosen.
    if (!Db::read([&] {
            p = ProfilDaten::laden(nummer);
            Berichte::Fachnamen namen;
            if (p) {
                e.zeigen(*p, namen);
                geladen = {ProfilDaten::formular(nummer), e.profil()};
            }
        }))
        return true;
    if (weg)
        *weg = !p;
    if (!p) {
        if (eingabe)
            return false;
        ClearProfil();
        return true;
    }
    ProfilEditor::Editor zeigen = e;
    if (eingabe) {
        const std::optional<QStringList> felder =
            zusammenfuehren(profilFelder(m_profilGezeigt), profilFelder(editorLesen()), profilFelder(e));
        if (!felder)
            return false;
        zeigen = mitProfilFeldern(e, *felder);
    }
    // The order matters: profilGeladen() shows the stored profile and makes it the base, then
    // editorZeigen() puts the merged texts over it. What the user typed so differs from the base
    // and stays unsaved.
    profilGeladen(e, geladen);
    editorZeigen(zeigen);
    // A refill has lost the selection, so the row is found again by its number. Signals are
    // blocked, otherwise ProfilList_Change() would treat this as a choice by the user.
    const QSignalBlocker block(ui->ProfilList);
    for (int i = 0; i < ui->ProfilList->topLevelItemCount(); ++i)
        if (ui->ProfilList->topLevelItem(i)->text(0).toLongLong() == nummer)
            ui->ProfilList->setCurrentItem(ui->ProfilList->topLevelItem(i));
    return true;
}

// Sets three things that belong together: the controls, m_profil as the state a save compares
// with, and m_profilGezeigt as the base for finding unsaved input. With one of them left behind, a
// save or the question about input would go by another profile.
void LehrerFaecher::profilGeladen(const ProfilEditor::Editor &e, const ProfilDaten::Geladen &geladen)
{
    editorZeigen(e);
    m_profil = geladen;
    m_profilGezeigt = e;
}

void LehrerFaecher::ClearProfil()
{
    // A new record starts empty, its total of hours too.
    profilGeladen(ProfilEditor::Editor(), {});
    // ProfilNeu_Action() shows the template button again, so it has to do so after calling this.
    ui->Profl->setVisible(false);
}

void LehrerFaecher::UpdateProfilfaecher()
{
    for (QToolButton *b : m_Fachwahl) {
        QMenu *menu = b->menu();
        menu->clear();
        if (m_scope.jahrgang().isEmpty())
            continue;
        // Choosing the blank entry gives the caption ": ", which fachVon() reads back as no
        // subject. Without a year group the menus stay empty and lack this entry too.
        menu->addAction(QString());
        for (const QString &code : m_scope.wert().liste(3))
            menu->addAction(code);
    }
}

void LehrerFaecher::Jahrgangswahl_Open()
{
    const QStringList namen = JahrgangDaten::namen();
    QMenu *menu = ui->Jahrgangswahl->menu();
    menu->clear();
    menu->addAction(QString());
    for (const QString &name : namen)
        menu->addAction(name);
    ui->Jahrgangswahl->setText(m_scope.jahrgang());
}

void LehrerFaecher::Jahrgangswahl_Action(const QString &jahrgang)
{
    // A profile typed belongs to the year group shown.
    if (!weiterIn(ProfilTeil))
        return;
    // Permission to go on can also mean that the input is given up. What is still unsaved then is
    // cleared, so it does not move into the other year group.
    if (profilUngespeichert())
        ClearProfil(); // dropped
    {
        // Should makeCurrent() raise currentYearGroupChosen, jahrgangGewaehlt() stands back while
        // this flag is set, because the refresh follows below. The rollback clears it again when
        // the block ends.
        QScopedValueRollback<bool> selbst(m_waehltJahrgang, true);
        YearGroupChoice::makeCurrent(jahrgang);
    }
    m_scope.recaptureChosen();
    jahrgangZeigen();
    profilSeiteZeigen();
}

// Follows a choice made elsewhere unless profile input is open. In that case the page lags behind
// with its old year group, and ProfilSpeichern_Action() catches up after a successful save.
void LehrerFaecher::jahrgangGewaehlt(const QString &jahrgang)
{
    if (m_waehltJahrgang || jahrgang == m_scope.jahrgang())
        return;
    // A profile typed belongs to the year group shown: the page stays on
    // it, and its next action asks (check()).
    if (profilUngespeichert())
        return;
    m_scope.recaptureChosen();
    jahrgangZeigen();
    profilSeiteZeigen();
}

void LehrerFaecher::ProfilList_Change()
{
    const auto gewaehlt = [this] {
        QTreeWidgetItem *zeile = ui->ProfilList->currentItem();
        // The current row counts if it is selected; if the last click took it out of the
        // selection, the first selected row is used, and nullptr if there is none. The lambda is
        // called again after the question, because a row pointer may not outlive a refill.
        return zeile && zeile->isSelected() ? zeile : ersteAuswahl(ui->ProfilList);
    };
    const QString gezeigt = ui->Profilnummer->text();
    // A row added to the selection (to delete several): the profile shown
    // stays, with what was typed.
    if (QTreeWidgetItem *zeile = gewaehlt(); zeile && !gezeigt.isEmpty() && zeile->text(0) == gezeigt)
        return;
    if (!weiterIn(ProfilTeil, ui->ProfilList, gezeigt))
        return;
    ClearProfil();
    QTreeWidgetItem *zeile = gewaehlt(); // a save fills the list anew
    if (!zeile)
        return;
    const qint64 nummer = zeile->text(0).toLongLong();
    std::optional<ProfilDaten::Profil> p;
    // Optional, because it is built inside the read but used after it: the message about missing
    // names then comes when the read is over and the editor is filled.
    std::optional<Berichte::Fachnamen> namen;
    ProfilEditor::Editor e = editorLesen();
    ProfilDaten::Geladen geladen;
    const bool gelesen = Db::read([&] {
        p = ProfilDaten::laden(nummer);
        namen.emplace();
        if (p) {
            e.zeigen(*p, *namen);
            // What a save compares with: the profile as the editor reads it.
            geladen = {ProfilDaten::formular(nummer), e.profil()};
        }
    });
    // The editor has been cleared by now, so a refused read or a deleted profile leaves it blank
    // with a total of 0. profilFelder() leaves out the total, so this does not count as input.
    if (!gelesen || !p) {
        ui->PFWstdn->setText(QStringLiteral("0"));
        return;
    }
    profilGeladen(e, geladen);
    ui->Profilloeschen->setEnabled(true);
    ui->ProfilSpeichern->setEnabled(true);
    namen->meldeFehlende();
}

void LehrerFaecher::ProfilNeu_Action()
{
    if (!weiterIn(ProfilTeil))
        return;
    ClearProfil();
    // Must follow ClearProfil(), which hides the button: a template is offered for the new
    // profile.
    ui->Profl->setVisible(true);
    ui->Profilname->setFocus();
    ui->Profilloeschen->setEnabled(false);
    ui->ProfilSpeichern->setEnabled(true);
}

void LehrerFaecher::Fachwahl_Action(int index, const QString &code)
{
    std::optional<Berichte::Fachnamen> namen;
    QString text;
    if (!Db::read([&] {
            namen.emplace();
            text = ProfilEditor::beschriftung(code, *namen);
        }))
        return;
    Fachwahl(index)->setText(text);
    // Setting a caption in code sends no signal of an edit, so the mark for unsaved input is
    // brought up to date here.
    m_scope.markeZeigen();
    namen->meldeFehlende();
}

void LehrerFaecher::ProfilSpeichern_Action()
{
    // The guard gets the save itself as a callback, so it can be started again from the top with
    // the controls read anew.
    if (!m_scope.speichernPruefen([this] { ProfilSpeichern_Action(); }))
        return;
    if (!CheckMandatoryFields({ui->Profilname, ui->ProfilKuerzel}, {QStringLiteral("Profilname"), QStringLiteral("Profilkürzel")}))
        return;
    const ProfilDaten::Profil p = editorLesen().profil();
    // A new code for the profile loaded goes everywhere in its year group,
    // as "ändern" does.
    const ProfilDaten::Kuerzel code = ProfilDaten::pruefeKuerzel(p.kuerzel);
    // The question needs an old code to replace: a new profile (number 0) or a row loaded without
    // a code has none. For a code that fails pruefeKuerzel() no rename is offered here.
    if (p.nummer != 0 && code.ok() && !m_profil.zeile.text(QStringLiteral("ProfilKuerzel")).isEmpty()) {
        std::optional<ProfilDaten::Profil> gespeichert;
        if (!Db::read([&] { gespeichert = ProfilDaten::laden(p.nummer); }))
            return;
        // The rule is applied to the year group the profile is stored in, not to the one the page
        // shows.
        if (gespeichert && !kuerzelWechselFragen(ProfilDaten::kuerzelfeld(gespeichert->jahrgang), m_profil.zeile, code.code))
            return;
    }
    std::optional<qint64> nummer;
    const bool ok = Speicherstand::speichern(
        [&] {
            nummer = ProfilDaten::speichern(m_scope.jahrgang(), p, m_profil);
            return nummer.has_value();
        },
        [this] { gespeichertZeigen(false); }, true);
    if (ok) {
        // Its longer profile list; a year group chosen meanwhile (the input
        // kept the page on its own) is shown now.
        const QString gezeigt = m_scope.jahrgang();
        m_scope.recaptureChosen();
        if (m_scope.jahrgang() != gezeigt) {
            jahrgangZeigen();
            profilSeiteZeigen();
        }
        // The editor shows the row as stored (its code in the stored case
        // form); a new one is the stored profile from now on.
        if (nummer && *nummer > 0)
            ui->Profilnummer->setText(QString::number(*nummer));
        // The label must hold the number by now, because profilFolgen() finds the profile through
        // it. With a blank label a newly saved profile would be taken for an empty one and its
        // fields cleared.
        gespeichertZeigen(false);
        ui->Profilloeschen->setEnabled(true);
    } else {
        ProfillistUpdate();
    }
    // After a failed save of a new profile the template button stays, so a template can still be
    // used; a success or a profile with a number hides it.
    if (ok || p.nummer != 0)
        ui->Profl->setVisible(false);
}

void LehrerFaecher::Profilloeschen_Action()
{
    if (!m_scope.check())
        return;
    QList<qint64> nummern;
    for (int i = 0; i < ui->ProfilList->topLevelItemCount(); ++i)
        if (ui->ProfilList->topLevelItem(i)->isSelected())
            nummern << ui->ProfilList->topLevelItem(i)->text(0).toLongLong();
    QString profile;
    // The || stops at the first obstacle: nothing selected, a refused read or a "no".
    // loeschObjekt() supplies the wording, so it has to be read before the question.
    if (nummern.isEmpty() || !Db::read([&] { profile = ProfilDaten::loeschObjekt(m_scope.jahrgang(), nummern); })
        || !ConfirmDelete(profile))
        return;
    if (ProfilDaten::loeschen(nummern))
        m_scope.recapture();
    // Runs whether or not the deletion succeeded, so the list shows what is stored either way.
    gespeichertZeigen();
}

void LehrerFaecher::PushButton3_Action()
{
    if (!m_scope.check())
        return;
    ProfilDaten::bereinigen(m_scope.wert());
    gespeichertZeigen();
}

void LehrerFaecher::FAendern1_Action()
{
    const QString alt = ui->Fvon1->text();
    const QString neu = ui->Fnach1->text();
    if (alt.isEmpty() || neu.isEmpty() || !m_scope.check())
        return;
    const ProfilDaten::Kuerzel k = ProfilDaten::pruefeKuerzel(neu);
    if (!k.ok()) {
        MsgBox(k.meldung);
        return;
    }
    // The question names the code as stored ("Pnw" for "pnw" typed).
    QString gespeichert;
    if (!Db::read([&] { gespeichert = Kuerzelregel::eintrag(Kuerzelregel::Art::Profil, alt, m_scope.jahrgang()); }))
        return;
    // An old code that is not found is named as typed; the new one appears in the form
    // pruefeKuerzel() gave it.
    if (!ConfirmAktion(QStringLiteral("Soll ") + (gespeichert.isEmpty() ? alt : gespeichert) + QStringLiteral(" wirklich in ")
                           + k.code + QStringLiteral(" geändert werden?"),
                       QStringLiteral("(Die Profilliste des Jahrgangs, seine Profile, Profilkurse und Profilwahlen werden "
                                      "mitgeändert.)"), QStringLiteral("Ändern")))
        return;
    if (!ProfilDaten::kuerzelAendern(m_scope.jahrgang(), alt, neu))
        return;
    // The rename also changes the year group's own list of profiles, so m_scope is captured anew
    // before the page is drawn from it.
    m_scope.recapture();
    FachlisteNeu();
    gespeichertZeigen(); // the editor's profile with its new code
}

void LehrerFaecher::ProfilLaden_Action()
{
    if (!m_scope.check() || !weiterIn(ProfilTeil))
        return;
    // The input is saved or given up by now. The blank editor stands for number 0, so
    // gespeichertZeigen() below has no stored row to follow.
    ClearProfil();
    if (ProfilDaten::kopieren(m_scope.jahrgang(), ui->Jg->text()))
        m_scope.recapture();
    gespeichertZeigen();
}

void LehrerFaecher::Profl_Open()
{
    QMenu *menu = ui->Profl->menu();
    menu->clear();
    // Choosing the blank entry resets the button's caption; Profl_Action() then stops, and the
    // editor keeps its fields.
    menu->addAction(QString());
    for (const QString &code : ProfilDaten::vorlagen())
        menu->addAction(code);
}

void LehrerFaecher::Profl_Action(const QString &kuerzel)
{
    ui->Profl->setText(kuerzel);
    if (kuerzel.isEmpty())
        return;
    std::optional<ProfilDaten::Profil> p;
    std::optional<Berichte::Fachnamen> namen;
    // Starts from the controls so that vorlage() lays the template over them: with 4 typed as an
    // hour, a template hour of 3 gives 3, one of 0 leaves the 4.
    ProfilEditor::Editor e = editorLesen();
    if (!Db::read([&] {
            p = ProfilDaten::vorlage(kuerzel);
            namen.emplace();
            if (p)
                e.vorlage(*p, *namen);
        })
        || !p)
        return;
    // Not profilGeladen(): the template is input still to be saved, so the base of comparison has
    // to stay where it was.
    editorZeigen(e);
    m_scope.markeZeigen();
    namen->meldeFehlende();
}
