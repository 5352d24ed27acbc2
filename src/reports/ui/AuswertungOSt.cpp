/*
 * Runs the report selector window: it fills the subject and profile menus for the window's year
 * group and area, then turns the chosen radio button and fields into a preview or a print. Data
 * leaves the window as two value snapshots, wahl() for the choice and fenster() for the inputs,
 * which OStAuswertung turns into a report for Drucken. The scope guard drives the refreshes: a
 * change of year group or area resets the window through neuLaden(), while a changed list only
 * refills the menus through listenGeaendert(). Both share the same fill helpers and differ in
 * whether a chosen code is kept.
 */
#include "reports/ui/AuswertungOSt.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/print/Drucken.h"
#include "reports/Fachnamen.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/WindowHelpers.h"
#include "reports/ui/Kuerzelmenue.h"
#include "ui_AuswertungOSt.h"

#include <QComboBox>
#include <QHash>
#include <QMouseEvent>
#include <QRadioButton>

#include <optional>

using namespace globalsModule;

// Becomes null by itself when the window is destroyed, so after a close existing() returns nullptr
// and instance() builds a new window.
QPointer<AuswertungOSt> AuswertungOSt::s_instance;

AuswertungOSt *AuswertungOSt::existing() { return s_instance.data(); }

AuswertungOSt *AuswertungOSt::instance()
{
    // Only a newly built window is shown here; one already open is returned as it is.
    if (!s_instance) {
        s_instance = new AuswertungOSt(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

AuswertungOSt::AuswertungOSt(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()),
      ui(std::make_unique<Ui::AuswertungOSt>())
{
    // Closing destroys the object, which is what empties s_instance. A pointer to the window must
    // not be kept across a close.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(704, 449);
    W = ControlArray<QRadioButton>(this, QStringLiteral("W"), 0, OStAuswertung::AnzahlBerichte - 1);
    FachpopU = ControlArray<QComboBox>(this, QStringLiteral("FachpopU"), 0, 1);

    ui->AutoButton1->setBackdrop(Bilder::Shared1());
    ui->AutoButton2->setBackdrop(Bilder::print());
    ui->AutoButton3->setBackdrop(Bilder::Screen1());
    ui->AusgangWin->setBackdrop(Bilder::Exit1());
    connect(ui->AutoButton1, &AutoButton::Action, this, &AuswertungOSt::AutoButton1_Action);
    connect(ui->AutoButton2, &AutoButton::Action, this, &AuswertungOSt::AutoButton2_Action);
    connect(ui->AutoButton3, &AutoButton::Action, this, &AuswertungOSt::AutoButton3_Action);
    connect(ui->AusgangWin, &AutoButton::Action, this, &AuswertungOSt::AusgangWin_Action);
    connect(ui->Kontrolle, &QPushButton::clicked, this, &AuswertungOSt::Kontrolle_Action);
    // A press on the date field reaches Zurueck_MouseDown() only through this filter.
    ui->Zurueck->installEventFilter(this);

    Fachpop1_Open();
    Fachpop11_Open();
    for (int i : FachpopU.keys())
        FachpopU_Open(i);
    Event_Open();
    // The menus offer codes of the lists: changed elsewhere, they show the
    // stored ones at once, a code chosen under its new spelling.
    m_scope.haeltListen({3, 6, 7, 8}, [this] { listenGeaendert(); });
}

AuswertungOSt::~AuswertungOSt() = default;

// Puts the window into its starting state, on opening and again on every reload, so the area's
// checks run and the fields set here lose what the user changed.
void AuswertungOSt::Event_Open()
{
    const int area = m_scope.art();
    ui->MitVorschau->setChecked(vorschau);
    ui->Schuljahr1->setText(Schuljahr);
    OStAuswertung::pruefe(m_scope.wert(), area);
    ui->MitVorschau->hide();
    ui->AutoButton1->hide();
    // The introductory phase has no profiles.
    const bool profile = area != 6;
    // The reports that need a profile disappear together with the profile menu and its labels; in
    // area 6 they cannot be picked.
    for (int i : {1, 10, 11, 12, 14, 15})
        if (QRadioButton *w = W[i])
            w->setVisible(profile);
    for (QWidget *w : std::initializer_list<QWidget *> {ui->StaticText10, ui->StaticText11, ui->Separator3, ui->Fachpop11})
        w->setVisible(profile);
    ui->Wostu->setChecked(profile);
    WindowToCenter(this);
}

void AuswertungOSt::neuLaden()
{
    // Shown anew for the current year group and area, as if just opened.
    Fachpop1_Open();
    Fachpop11_Open();
    for (int i : FachpopU.keys())
        FachpopU_Open(i);
    Event_Open();
}

void AuswertungOSt::Fachpop1_Open()
{
    Kuerzelmenue::fuellen(ui->Fachpop1, OStAuswertung::faecher(m_scope.wert(), m_scope.art()), false);
}

void AuswertungOSt::FachpopU_Open(int index)
{
    Kuerzelmenue::fuellen(FachpopU[index], OStAuswertung::faecher(m_scope.wert(), m_scope.art()), false);
}

void AuswertungOSt::Fachpop11_Open() { profileEintragen(false); }

// Builds each menu text as code, colon and name, so a code AB named Beispiel gives "AB:Beispiel".
// The names are looked up inside one read, and the optional lets the name object outlive it for
// the report of missing names.
void AuswertungOSt::profileEintragen(bool behalten)
{
    const int area = m_scope.art();
    std::optional<Berichte::Fachnamen> namen;
    QHash<QString, QString> texte;
    const bool gelesen = Db::read([&] {
        namen.emplace(m_scope.jahrgang());
        for (const QString &code : m_scope.wert().liste(8))
            texte.insert(code, code + QLatin1Char(':') + namen->nameImBereich(code, area));
    });
    // A failed read empties the menu instead of offering codes without their texts.
    Kuerzelmenue::fuellen(ui->Fachpop11, gelesen ? m_scope.wert().liste(8) : QStringList(), behalten,
              [&](const QString &code) { return texte.value(code); });
    // Missing names are said once, and not after a failed read.
    if (gelesen && namen)
        namen->meldeFehlende();
}

// Refills the menus only. Event_Open() is left out, so typed fields stay and the checks do not run
// again.
void AuswertungOSt::listenGeaendert()
{
    const QStringList faecher = OStAuswertung::faecher(m_scope.wert(), m_scope.art());
    Kuerzelmenue::fuellen(ui->Fachpop1, faecher, true);
    for (int i : FachpopU.keys())
        Kuerzelmenue::fuellen(FachpopU[i], faecher, true);
    profileEintragen(true);
}

OStAuswertung::Wahl AuswertungOSt::wahl() const
{
    OStAuswertung::Wahl w;
    // Stored under the button's own index, not a running count, so a gap in the control array
    // would not shift later reports.
    for (auto it = W.begin(); it != W.end(); ++it)
        w.W[std::size_t(it.index())] = (*it)->isChecked();
    w.fachpop1 = ui->Fachpop1->currentText();
    w.fachpop11 = ui->Fachpop11->currentText();
    if (QComboBox *c = FachpopU[0])
        w.fachpopU0 = c->currentText();
    if (QComboBox *c = FachpopU[1])
        w.fachpopU1 = c->currentText();
    return w;
}

OStAuswertung::Fenster AuswertungOSt::fenster() const
{
    OStAuswertung::Fenster f;
    f.jahrgang = m_scope.jahrgang();
    f.art = m_scope.art();
    f.mitLehrer = ui->mitLehrer->isChecked();
    f.bloVon = ui->BloVon->text();
    f.bloBis = ui->BloBis->text();
    f.mindest = ui->Mindest->text();
    // The mask's dots alone, or half a date, are no date.
    f.zurueck = ui->Zurueck->hasAcceptableInput() ? ui->Zurueck->text() : QString();
    f.schuljahr = ui->Schuljahr1->text();
    f.wostu = ui->Wostu->isChecked();
    return f;
}

// Works in stages that can each end the run before anything is printed: scope check, choice,
// building the report, output.
void AuswertungOSt::druck3(bool vorschau)
{
    if (!m_scope.check())
        return;
    // Cleared before the first refusal can return, so a refused run does not keep the success of
    // an earlier one.
    gPrintOkay = false;
    // The choice and its inputs are checked before any dialog opens.
    const OStAuswertung::Auswahl auswahl = OStAuswertung::waehle(wahl());
    if (!auswahl.laeuft()) {
        // An empty list is named with where it is filled, rather than what
        // to choose from it.
        const std::optional<QString> leer = OStAuswertung::leereListe(auswahl, fenster());
        // Three outcomes: no value ends silently, an empty string falls back to the refusal of the
        // choice, and any other text is shown in its place.
        if (!leer)
            return;
        if (const QString text = leer->isEmpty() ? auswahl.ablehnung : *leer; !text.isEmpty())
            MsgBox(text);
        return;
    }
    QString ablehnung;
    const Drucken::Report bericht = OStAuswertung::bericht(auswahl, fenster(), &ablehnung);
    // An empty report with no refusal text ends without a message.
    if (!bericht) {
        if (!ablehnung.isEmpty())
            MsgBox(ablehnung);
        return;
    }
    Drucken::drucke(bericht, vorschau, 2.0);
}

void AuswertungOSt::AutoButton3_Action() { druck3(true); }

void AuswertungOSt::AutoButton2_Action() { druck3(false); }

void AuswertungOSt::AutoButton1_Action() { ui->MitVorschau->setChecked(!ui->MitVorschau->isChecked()); }

void AuswertungOSt::AusgangWin_Action() { close(); }

void AuswertungOSt::Kontrolle_Action()
{
    if (!m_scope.check())
        return;
    gPrintOkay = false;
    const OStAuswertung::Routine routine = OStAuswertung::kontrollBericht();
    if (!routine) {
        MsgBox(OStAuswertung::NochNichtVerfuegbar);
        return;
    }
    // The fields are read once here and captured by value, so the drawing routine does not depend
    // on the widgets while it runs.
    const OStAuswertung::Auftrag auftrag {fenster(), {}, {}};
    Drucken::drucke([routine, auftrag](QPainter *&g, qint64 w, qint64 h) { routine(g, w, h, auftrag); },
                    ui->MitVorschau->isChecked(), 2.0);
}

bool AuswertungOSt::Zurueck_MouseDown(int, int)
{
    datum(ui->Zurueck);
    // Returning false leaves the press unconsumed, so the date field still handles it itself.
    return false;
}

bool AuswertungOSt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Zurueck && event->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(event);
        return Zurueck_MouseDown(int(m->position().x()), int(m->position().y()));
    }
    return QWidget::eventFilter(watched, event);
}
