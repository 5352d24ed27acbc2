/*
 * Shows one year group's block designations and subject rows in a window, compares them with the
 * table last read or written, and writes them back on request. Data comes in through dateiLesen,
 * which fills the fields and then takes m_gespeichert from the fields themselves; tabelle() reads
 * them back for saving and for ungespeichert. A subject row is held as a popup index, so the
 * popups, m_faecher and the rows of m_gespeichert have to change together, as they do in
 * listeUebernehmen. The guard m_scope keeps the year group and is given callbacks that name
 * unsaved input, save it or read everything anew.
 */
#include "blocking/ui/AustauschTab.h"

#include "blocking/Bloecke.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/print/Drucken.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/WindowHelpers.h"
#include "ui_AustauschTab.h"

#include <QApplication>
#include <QPrinter>

using namespace globalsModule;
using namespace Austauschtabelle;

namespace {
// A text the window puts into a field shows from its start: a field set
// with setText shows the end of a text longer than the field.
void setzeText(QLineEdit *feld, const QString &text)
{
    feld->setText(text);
    feld->setCursorPosition(0);
}
} // namespace

// Turns null by itself when the window is destroyed. Closing destroys it through WA_DeleteOnClose,
// so the next instance() builds a new window, for the year group its guard then holds.
QPointer<AustauschTab> AustauschTab::s_instance;

AustauschTab *AustauschTab::existing() { return s_instance.data(); }

// While a window is open, a call just returns it, without showing it again or bringing it to the
// front.
AustauschTab *AustauschTab::instance()
{
    if (!s_instance) {
        s_instance = new AustauschTab(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

// The class declares m_scope before m_faecher, and members are initialised in that order; swapped,
// the subject list would ask a guard not yet built for its year group.
AustauschTab::AustauschTab(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()),
      m_scope(this, ScopeGuard::Refuse, ScopeGuard::YearGroup,
              ScopeGuard::Eingaben([this] { return ungespeichert(); }, [this] { speichern_Action(); }),
              [this] { neuLesen(); }),
      m_faecher(faecherliste(m_scope.jahrgang())),
      ui(std::make_unique<Ui::AustauschTab>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(839, 421);

    // setupUi has to run before this, since it creates the fields that the arrays gather.
    Bloc = ControlArray<QLineEdit>(this, QStringLiteral("Bloc"), 0, Blockzeilen - 1);
    BlocInt = ControlArray<QLineEdit>(this, QStringLiteral("BlocInt"), 0, Blockzeilen - 1);
    BlocNeu = ControlArray<QLineEdit>(this, QStringLiteral("BlocNeu"), 0, Blockzeilen - 1);
    GKBl = ControlArray<QLabel>(this, QStringLiteral("GKBl"), 1, 51);
    FachBl = ControlArray<QComboBox>(this, QStringLiteral("FachBl"), 0, Fachzeilen - 1);
    Fach1 = ControlArray<QLineEdit>(this, QStringLiteral("Fach1"), 0, Fachzeilen - 1);

    // textChanged also follows setText: reading the file runs the double
    // blocks' evaluation as each half block is set.
    BlocNeu.connect(&QLineEdit::textChanged, [this](int r) { BlocNeu_TextChange(r); });
    connect(ui->speichern, &QToolButton::clicked, this, &AustauschTab::speichern_Action);
    connect(ui->Druck, &QToolButton::clicked, this, &AustauschTab::Druck_Action);
    connect(ui->PushButton1, &QPushButton::clicked, this, &AustauschTab::PushButton1_Action);
    connect(ui->AusgangWin, &AutoButton::Action, this, &AustauschTab::AusgangWin_Action);
    ui->speichern->setIcon(QIcon(Bilder::DataIn()));
    ui->speichern->setIconSize(ui->speichern->size() - QSize(6, 6));
    ui->Druck->setIcon(QIcon(Bilder::print()));
    ui->Druck->setIconSize(ui->Druck->size() - QSize(6, 6));
    ui->AusgangWin->setBackdrop(Bilder::Exit1());

    for (int k = 0; k < Fachzeilen; ++k)
        FachBl_Open(k);
    connect(&ProgramSignals::instance(), &ProgramSignals::codeListsChanged, this, &AustauschTab::listeGeaendert);
    // Comes last because reading needs the filled popups: BemTextlesen skips a row whose index is
    // not below the popup's count, and in an empty popup that would be row 0 too.
    Event_Open();
}

AustauschTab::~AustauschTab() = default;

// Index 0 is the blank row and means no subject, so m_faecher[0] stands at index 1. Entries are
// appended; a refill has to clear the popup first.
void AustauschTab::FachBl_Open(int k)
{
    QComboBox *p = FachBl[k];
    if (!p)
        return;
    p->addItem(QString());
    p->addItems(m_faecher);
    p->setCurrentIndex(0);
}

void AustauschTab::Event_Open()
{
    dateiLesen();
    WindowToCenter(this);
}

// After an error, or without a table, the fields stay as they are and still become m_gespeichert,
// so the window does not count as unsaved.
void AustauschTab::dateiLesen()
{
    const Gelesen datei = lies(m_scope.jahrgang(), m_faecher);
    if (!datei.fehler.isEmpty())
        MsgBox(datei.fehler);
    else if (datei.vorhanden)
        BemTextlesen(datei.tabelle);
    // As shown: a half block read may have changed its double block.
    m_gespeichert = tabelle();
    // What the file holds that the table does not show, said once.
    QStringList nicht;
    for (const QString &m : {meldungNichtInListe(m_scope.jahrgang(), datei.nichtInListe),
                             meldungUeberzaehlig(m_scope.jahrgang(), datei.ueberzaehlig)})
        if (!m.isEmpty())
            nicht << m;
    if (!nicht.isEmpty())
        MsgBox(nicht.join(QLatin1Char('\n')));
}

void AustauschTab::neuLesen()
{
    // The new list has to be in place first: the popups are filled from it, and dateiLesen passes
    // it to lies.
    m_faecher = faecherliste(m_scope.jahrgang());
    for (int s = 0; s < Fachzeilen; ++s)
        if (FachBl[s]) {
            FachBl[s]->clear();
            FachBl_Open(s);
        }
    // Nothing of the former file stays where the file in service has no
    // table, or leaves a field empty.
    BemTextlesen(leer());
    dateiLesen();
}

// Compares popup indexes, not codes, which works because both sides refer to the same m_faecher.
// Text typed and then changed back to the stored wording no longer counts as unsaved.
QString AustauschTab::ungespeichert() const
{
    const Tabelle jetzt = tabelle();
    bool gleich = jetzt.bloecke == m_gespeichert.bloecke && jetzt.faecher.size() == m_gespeichert.faecher.size();
    for (qsizetype s = 0; gleich && s < jetzt.faecher.size(); ++s)
        gleich = jetzt.faecher.at(s).eintrag == m_gespeichert.faecher.at(s).eintrag
            && jetzt.faecher.at(s).bezeichnung == m_gespeichert.faecher.at(s).bezeichnung;
    return gleich ? QString()
                  : QStringLiteral("die Bezeichnungen der Block-Tauschtabelle von %1").arg(m_scope.jahrgang());
}

void AustauschTab::gespeichertZeigen()
{
    BemTextlesen(m_gespeichert);
    m_scope.markeZeigen();
}

// value() gives a default for a row past the end of a list, so a short table empties the remaining
// designations. With 5 codes a popup has 6 entries: index 5 is set, index 6 leaves the popup where
// it stands, and a negative one becomes 0.
void AustauschTab::BemTextlesen(const Tabelle &t)
{
    // Row order: the double blocks are in place before their halves are
    // set and evaluated against them.
    for (int r = 0; r < Blockzeilen; ++r)
        if (QLineEdit *f = BlocNeu[r])
            setzeText(f, t.bloecke.value(r));
    for (int s = 0; s < Fachzeilen; ++s) {
        const Fachzeile z = t.faecher.value(s);
        if (FachBl[s] && z.eintrag < FachBl[s]->count())
            FachBl[s]->setCurrentIndex(std::max(0, z.eintrag));
        if (Fach1[s])
            setzeText(Fach1[s], z.bezeichnung);
    }
}

void AustauschTab::listeGeaendert(const QString &jahrgang)
{
    if (jahrgang != m_scope.jahrgang())
        return;
    const QStringList neu = faecherliste(jahrgang);
    if (neu == m_faecher)
        return;
    // The guard is handed two ways to follow the change. The first drops what is typed and reads
    // the list again when it runs; the second keeps the fields, uses the list as it was at the
    // signal, and reports by false that it could not.
    m_scope.folgenOderBehalten(
        QStringLiteral("die Fächerliste des Jahrgangs %1").arg(jahrgang),
        [this] {
            // The list as stored when it is shown, and the table as in the file.
            listeUebernehmen(faecherliste(m_scope.jahrgang()), true);
            gespeichertZeigen();
        },
        [this, neu] { return listeUebernehmen(neu, false); });
}

// Both sets of rows are converted as copies from the old list to the new one, and the members are
// written only after the check, so a refusal leaves everything as it was. Example: a row saved
// with index 2 and switched to 3 whose subject is gone converts to 0 and refuses the list; had it
// still been at its saved 2, it would be emptied and named in the message. With auchGetippte the
// check is skipped.
bool AustauschTab::listeUebernehmen(const QStringList &neu, bool auchGetippte)
{
    const QList<Fachzeile> vorher = tabelle().faecher;
    QList<Fachzeile> zeilen = vorher;
    QList<Fachzeile> gespeichert = m_gespeichert.faecher;
    const QStringList weg = Austauschtabelle::listeGeaendert(zeilen, m_faecher, neu);
    Austauschtabelle::listeGeaendert(gespeichert, m_faecher, neu);
    for (qsizetype s = 0; !auchGetippte && s < vorher.size(); ++s) {
        // vorher and m_gespeichert both still count by the old list here. Comparing the converted
        // rows instead would take a mere shift of index for typed input.
        const Fachzeile g = m_gespeichert.faecher.value(s);
        const bool getippt = vorher.at(s).eintrag != g.eintrag || vorher.at(s).bezeichnung != g.bezeichnung;
        if (getippt && vorher.at(s).eintrag > 0 && zeilen.at(s).eintrag == 0)
            return false; // its subject is gone: the row stays as typed
    }
    // Must precede the refill below, since FachBl_Open reads m_faecher. The block designations in
    // m_gespeichert do not depend on the list and stay.
    m_faecher = neu;
    m_gespeichert.faecher = gespeichert;
    for (int s = 0; s < Fachzeilen; ++s) {
        QComboBox *p = FachBl[s];
        if (!p)
            continue;
        p->clear();
        FachBl_Open(s);
        p->setCurrentIndex(zeilen.value(s).eintrag);
    }
    if (!weg.isEmpty())
        MsgBox(meldungNichtInListe(m_scope.jahrgang(), weg));
    return true;
}

// r counts from 0 and block numbers from 1, hence the - 1 at each field access. A changed half
// block has its double block's text worked out anew from both halves and the present text.
void AustauschTab::BlocNeu_TextChange(int r)
{
    using namespace BlockungsMethoden;
    const int block = r + 1;
    if (!istHalbblock(block))
        return;
    const int doppel = doppelblockVon(block);
    QLineEdit *d = BlocNeu[doppel - 1];
    QLineEdit *a = BlocNeu[halbblockA(doppel) - 1];
    QLineEdit *b = BlocNeu[halbblockB(doppel) - 1];
    if (!d || !a || !b)
        return;
    const bool istA = block == halbblockA(doppel);
    const QString neu = AuswerteDoppelblock(d->text(), istA ? a->text() : b->text(), a->text(), b->text(),
                                            istA ? Haelfte::A : Haelfte::B);
    // Set only when different, so an unchanged double block keeps its cursor position.
    if (neu != d->text())
        setzeText(d, neu);
}

Tabelle AustauschTab::tabelle() const
{
    Tabelle t = leer();
    t.bloecke = bezeichnungen();
    for (int s = 0; s < Fachzeilen; ++s) {
        // currentIndex() is -1 in a popup without a selection; it is stored as 0, the blank row.
        t.faecher[s].eintrag = FachBl[s] ? std::max(0, FachBl[s]->currentIndex()) : 0;
        t.faecher[s].bezeichnung = Fach1[s] ? Fach1[s]->text() : QString();
    }
    return t;
}

QStringList AustauschTab::bezeichnungen() const
{
    QStringList out;
    for (int r = 0; r < Blockzeilen; ++r)
        out << (BlocNeu[r] ? BlocNeu[r]->text() : QString());
    return out;
}

// The fields are read once, and the same t is written and remembered. On failure m_gespeichert
// stays, so the input still counts as unsaved.
void AustauschTab::BloeckeSpeichern()
{
    const Tabelle t = tabelle();
    const QString fehler = schreibe(m_scope.jahrgang(), t, m_faecher);
    if (!fehler.isEmpty()) {
        MsgBox(fehler);
        return;
    }
    m_gespeichert = t;
    m_scope.markeZeigen();
}

// Runs from the button and as the guard's save callback; if the guard's check fails, nothing is
// written.
void AustauschTab::speichern_Action()
{
    // Whatever year group is chosen now: the file is this one's. Refused
    // over a list kept back ("Neu laden") or a database put back since.
    if (m_scope.behaelt() ? !m_scope.check() : !m_scope.listenPruefen())
        return;
    BloeckeSpeichern();
}

// Checks the designations as they stand in the fields, saved or not, and shows one box per
// message.
void AustauschTab::PushButton1_Action()
{
    for (const QString &meldung : pruefe(bezeichnungen()))
        MsgBox(meldung);
}

void AustauschTab::Druck_Action()
{
    if (gThePrintSettings.isEmpty())
        Drucken::PageSetup();
    // Still empty after the page setup: there is nothing to print with, so it beeps and stops.
    if (gThePrintSettings.isEmpty()) {
        QApplication::beep();
        return;
    }
    std::unique_ptr<QPrinter> printer;
    if (!Drucken::DruckerSetup(printer) || !Dialogs::service().printDialog(*printer))
        return;
    // The print takes the designations from the fields, including those not yet saved.
    const QString jahrgang = m_scope.jahrgang();
    const QStringList b = bezeichnungen();
    Drucken::druckeAuf(*printer, [&](QPainter *&g, qint64 w, qint64 h) { DruckTabelle(g, w, h, jahrgang, b); });
}

void AustauschTab::AusgangWin_Action() { close(); }
