/*
 * Shows one subject of a year group and area at a time and stores what the user changes in it.
 * Picking a subject runs FachList_Change, which settles unsaved input, and then Eintrag, which
 * reads the courses in a transaction and fills the rows. m_zeilenKurse and m_anzahl hold the
 * loaded state that ungespeichert and the saves compare the fields with, so they must be renewed
 * together with the rows. Changes announced by ProgramSignals arrive in folgen, which stays quiet
 * while m_eigeneAktion is set. eintragMitEingaben is the reload that puts typed input back.
 */
#include "courses/ui/KurseF.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"
#include "common/membership/KurseSchueler.h"
#include "common/print/CourseOverview.h"
#include "common/print/Drucken.h"
#include "common/text/Lookups.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "courses/Wahlzahlen.h"
#include "courses/ui/Fachliste.h"
#include "yeargroups/Kuerzel.h"
#include "yeargroups/ui/Platzierung.h"
#include "ui_KurseF.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QTreeWidgetItem>

using namespace globalsModule;

// A QPointer turns null by itself when the widget is destroyed. As closing deletes the window,
// instance() then builds a new one instead of returning a dangling pointer.
QPointer<KurseF> KurseF::s_instance;

namespace {
// The shared switch reaches the window (and opens it when none is open).
[[maybe_unused]] const bool g_hideHook = [] {
    KurseFHideHook = [](bool visible) { KurseF::instance()->zweitwahlenZeigen(visible); };
    return true;
}();

// Used both as the bound of the control arrays (indexes 0 to 9) and as the limit given to
// Kurssatz, so the rows read can't outnumber the widgets. A higher value needs the matching
// widgets in the form as well.
constexpr int Zeilen = 10;
} // namespace

KurseF *KurseF::existing() { return s_instance.data(); }

KurseF *KurseF::instance()
{
    if (!s_instance) {
        s_instance = new KurseF(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

KurseF::KurseF(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()),
      ui(std::make_unique<Ui::KurseF>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(630, 455);
    // The arrays collect widgets that setupUi has created, so these lines must stay below it, and
    // above Event_Open, which already clears the rows through them.
    m_gk = ControlArray<QLineEdit>(this, QStringLiteral("GK"), 0, Zeilen - 1);
    m_gkl = ControlArray<QLineEdit>(this, QStringLiteral("GKL"), 0, Zeilen - 1);
    m_gks = ControlArray<QLabel>(this, QStringLiteral("GKS"), 0, Zeilen - 1);
    m_gkbl = ControlArray<QLabel>(this, QStringLiteral("GKBl"), 0, Zeilen - 1);

    Fachliste::einrichten(ui->FachList);

    ui->Speichern->setBackdrop(Bilder::DataIn());
    ui->Druck->setBackdrop(Bilder::print());
    ui->AusgangWin->setBackdrop(Bilder::Exit1());
    ui->InfoKomp1111->setPixmap(Bilder::InfominiRot2());
    // A QLabel has no clicked signal, so the press on the info picture is caught in eventFilter.
    ui->InfoKomp1111->installEventFilter(this);

    connect(ui->FachList, &QTreeWidget::itemSelectionChanged, this, &KurseF::FachList_Change);
    connect(ui->KurseEinrichten, &QPushButton::clicked, this, &KurseF::KurseEinrichten_Action);
    connect(ui->WahlReset, &QPushButton::clicked, this, &KurseF::WahlReset_Action);
    connect(ui->leereKurse, &QPushButton::clicked, this, &KurseF::leereKurse_Action);
    connect(ui->AusgangWin, &AutoButton::Action, this, &KurseF::AusgangWin_Action);
    connect(ui->Speichern, &AutoButton::Action, this, &KurseF::Speichern_Action);
    connect(ui->Druck, &AutoButton::Action, this, &KurseF::Druck_Action);
    connect(&ProgramSignals::instance(), &ProgramSignals::kurseGeaendert, this, [this](const QString &jahrgang, int art) {
        // An empty year group or an area of 0 in the notice stands for all of them. With the
        // window on area 1, a notice for area 0 or 1 of its year group is followed, one for area 3
        // is passed over.
        if ((jahrgang.isEmpty() || jahrgang == m_scope.jahrgang()) && (art == 0 || art == m_scope.art()))
            folgen();
    });
    connect(&ProgramSignals::instance(), &ProgramSignals::lehrerGeaendert, this, &KurseF::folgen);

    // Must stay last: it fills the list and clears the rows, which needs the arrays, the list set
    // up by Fachliste and the selection signal connected.
    Event_Open();
}

// Defined here and not in the header because the unique_ptr needs the complete Ui::KurseF to
// delete it, and the header only declares that class.
KurseF::~KurseF() = default;

QString KurseF::ungespeicherteEingaben() const
{
    return !m_fachkuerzl.isEmpty() && ungespeichert() ? QStringLiteral("die Kurse im Fach %1").arg(m_fachkuerzl)
                                                      : QString();
}

void KurseF::Event_Open()
{
    neuLaden();
    platziereUnterMitte(this);
}

void KurseF::neuLaden()
{
    // After a year turn the subject's courses are shown in the new stage.
    const QString fach = Fachliste::bleibtGezeigt(m_fachJahrgang, m_fachArt, m_scope) ? m_fachkuerzl : QString();
    const int area = m_scope.art();
    const Wahlzahlen::Bereich b = Wahlzahlen::bereich(area);
    m_tabelle = b.tabelle;
    m_kuA = b.kursArt;
    // The code to select again was copied to fach above. With no subject shown,
    // ungespeicherteEingaben returns an empty phrase, so selection changes during the refill find
    // no input to ask about.
    m_fachkuerzl.clear();
    // Emptied before KurseLoesch, which takes the text of this field over as the loaded number.
    // Both are then empty and the field doesn't count as typed input.
    ui->KurseGK->clear();
    Fachliste::fuellen(ui->FachList, m_scope.wert(), area);
    KurseLoesch();
    // The large area counts first choices only.
    zweitwahlenZeigen(area != 3 && area != 6);
    // Courses are set up for a code of the list: changed elsewhere, the
    // window shows the stored one, also when it is checked before an action.
    m_scope.haeltListen({area}, [this] { listeGeaendert(); },
                        [this] {
                            return Fachliste::uebernehmen(ui->FachList, m_scope, m_fachkuerzl, [this] { eintragMitEingaben(); });
                        });
    // The rows aren't filled here: a changed selection reaches FachList_Change through the list's
    // signal, and that calls Eintrag.
    Fachliste::waehlen(ui->FachList, fach);
}

void KurseF::listeGeaendert()
{
    // The subject shown stays chosen while the list holds its code, and
    // under its new code after a rename.
    const QString fach = m_fachkuerzl;
    const QStringList vorher = Fachliste::codes(ui->FachList);
    // Clears m_fachkuerzl and refills the list, so the shown code and the old order of codes have
    // to be copied before this call.
    neuLaden();
    Fachliste::waehlen(ui->FachList, Kuerzel::anStelle(vorher, Fachliste::codes(ui->FachList), fach));
}

void KurseF::zweitwahlenZeigen(bool visible)
{
    for (QWidget *w : std::initializer_list<QWidget *> {ui->StaticText8, ui->SchW2, ui->StaticText9, ui->SchE1,
                                                        ui->StaticText10, ui->SchE2})
        w->setVisible(visible);
}

// Put together at each call from the current members. Eintrag therefore sets m_fachkuerzl before
// its first read, or the courses of the previous subject would be read.
Kurssatz::Satz KurseF::satz() const { return {m_scope.jahrgang(), m_scope.art(), m_fachkuerzl, m_kuA}; }

QString KurseF::gewaehltesFach() const { return Fachliste::gewaehlt(ui->FachList); }

std::vector<Kurssatz::Lehrer> KurseF::lehrer() const
{
    std::vector<Kurssatz::Lehrer> out;
    // Row i of the window and entry i of m_zeilenKurse belong to the same course, because Eintrag
    // fills both from one list. Rows hidden for lack of a course have no entry and are left out.
    for (int i = 0; i < int(m_zeilenKurse.size()); ++i)
        out.push_back({m_zeilenKurse[std::size_t(i)], GKL(i)->text()});
    return out;
}

// Texts are compared, not numbers: with "3" loaded, typing 4 and then 3 again counts as unchanged,
// while "03" counts as input.
bool KurseF::ungespeichert() const { return ui->KurseGK->text() != m_anzahl || Kurssatz::geaendert(lehrer()); }

void KurseF::folgen()
{
    // The actions read the subject again themselves after writing. Following their own notices as
    // well would reload the rows in the middle of the action.
    if (m_fachkuerzl.isEmpty() || m_eigeneAktion)
        return;
    m_scope.folgenOderBehalten(QStringLiteral("die Kurse im Fach %1").arg(m_fachkuerzl), [this] { Eintrag(); }, [this] {
        return Fachliste::aenderungUebernehmen(
            m_scope, m_fachkuerzl,
            [this] { return Fachliste::beruehrt(Fachliste::getippt(lehrer(), [this](int i) { return GK(i); })); },
            [this] { eintragMitEingaben(); });
    });
}

void KurseF::eintragMitEingaben()
{
    const auto kursname = [this](int i) { return GK(i); };
    // The typed teachers are collected together with the course label of their row, since the
    // reload may move a course to another row.
    Fachliste::Getippt getippt = Fachliste::getippt(lehrer(), kursname);
    const Fachliste::Felder felder = Fachliste::getippteFelder({{ui->KurseGK, m_anzahl}});
    // Eintrag replaces both the teacher register and the shown code, so the old values are copied
    // first; the two renames below need old and new side by side.
    const Lehrercodes::Register vorher = m_lehrercodes;
    const QString fach = m_fachkuerzl;
    Eintrag();
    Fachliste::umbenennen(getippt, vorher, m_lehrercodes);
    Fachliste::umbenennen(getippt, fach, m_fachkuerzl);
    // Comes after both renames, because the typed input is matched to the reloaded rows by the
    // course label, which begins with the subject code.
    Fachliste::zuruecksetzen(getippt, m_zeilenKurse, kursname, [this](int i) { return GKL(i); });
    Fachliste::zuruecksetzen(felder);
}

void KurseF::KurseLoesch()
{
    for (QLabel *l : {ui->SchnittFach, ui->Fachnam, ui->SchW1, ui->SchW2, ui->SchE1, ui->SchE2, ui->nichtAngezeigt})
        l->clear();
    m_zeilenKurse.clear();
    // Takes the present text as the loaded number, so an emptied display doesn't report unsaved
    // input. Eintrag sets it again once the stored number is shown.
    m_anzahl = ui->KurseGK->text();
    for (int i = 0; i < Zeilen; ++i) {
        for (QLineEdit *f : {GK(i), GKL(i)}) {
            f->clear();
            // All rows are made visible here and Eintrag hides those without a course. Otherwise
            // rows hidden for a subject with 2 courses would stay hidden for one with 5.
            f->setVisible(true);
        }
        GKS(i)->clear();
        GKS(i)->setVisible(true);
        GKBl(i)->clear();
    }
}

void KurseF::FachList_Change()
{
    // A refill can leave the list without a selection for a moment; nothing is asked or read then.
    if (gewaehltesFach().isEmpty())
        return;
    // Another subject replaces the rows: unsaved input is asked for first.
    if (!m_scope.weiter(ui->FachList, m_fachkuerzl, 0))
        return;
    Eintrag();
}

void KurseF::Eintrag()
{
    KurseLoesch();
    const QString code = gewaehltesFach();
    if (code.isEmpty())
        return;
    m_fachkuerzl = code;
    m_fachJahrgang = m_scope.jahrgang();
    m_fachArt = m_scope.art();
    const int area = m_scope.art();
    Db::read([&] { ui->Fachnam->setText(FachnameBl(m_scope.wert(), code, area)); });

    // Reading the courses also stores each course's counted size.
    std::vector<Kurssatz::Kurs> kurse;
    std::vector<Db::Formular> formulare;
    // One row per course that exists, labelled with its number: a row
    // always stands for a course its teacher can be stored for, as loaded.
    std::vector<Kurssatz::Kurs> zeilen;
    Lehrercodes::Register lehrercodes;
    // A transaction and not Db::read, because reading the courses writes as well. Its result
    // becomes m_gelesen, which KurseEinrichten_Action tests before it changes the set of courses.
    m_gelesen = Db::transaction([&] {
        kurse = Kurssatz::lesen(satz());
        zeilen = Kurssatz::tabellenzeilen(kurse, Zeilen);
        // The vector lives outside the body, so it is emptied in case the body runs more than
        // once; doubled entries would shift rows against courses.
        formulare.clear();
        for (const Kurssatz::Kurs &k : zeilen)
            formulare.push_back(Kurssatz::zeile(satz(), k));
        lehrercodes = Lehrercodes::lesen();
    });
    if (m_gelesen)
        m_lehrercodes = std::move(lehrercodes);
    // If the read breaks off while the forms are built, say after 2 of 4, the rows are dropped, as
    // a row without its form couldn't be matched to a course when saving.
    if (formulare.size() != zeilen.size())
        zeilen.clear();
    for (int i = 0; i < int(zeilen.size()); ++i) {
        const Kurssatz::Kurs &k = zeilen[std::size_t(i)];
        GK(i)->setText(code + QString::number(k.nr));
        GKS(i)->setText(QString::number(k.groesse));
        GKL(i)->setText(k.lehrer);
        GKBl(i)->setText(QString::number(k.block));
    }
    m_zeilenKurse = std::move(formulare);
    ui->nichtAngezeigt->setText(Kurssatz::ohneZeileSatz(Kurssatz::ohneZeile(code, kurse, Zeilen)));
    for (int i = int(zeilen.size()); i < Zeilen; ++i)
        for (QWidget *w : std::initializer_list<QWidget *> {GK(i), GKS(i), GKL(i)})
            w->setVisible(false);
    // The base course is no course of its own; without any row the subject
    // has none either.
    const int anzahl = std::max(int(kurse.size()) - 1, 0);
    // With 5 courses read, the base course among them, 4 is shown; with none read the max above
    // gives 0 and not -1.
    ui->KurseGK->setText(QString::number(anzahl));
    m_anzahl = ui->KurseGK->text();

    Wahlzahlen::Zahlen z;
    Db::read([&] { z = Wahlzahlen::zaehlen(m_scope.jahrgang(), area, code, m_kuA); });
    // This table gets the total alone in SchW1. The other three counts keep the empty text that
    // KurseLoesch gave them.
    if (m_tabelle == QLatin1String("SchWahl_II")) {
        ui->SchW1->setText(QString::number(z.gesamt));
    } else {
        ui->SchW1->setText(QString::number(z.erst));
        ui->SchW2->setText(QString::number(z.zweit));
        ui->SchE1->setText(QString::number(z.ersatz1));
        ui->SchE2->setText(QString::number(z.ersatz2));
    }
    ui->SchnittFach->setText(Wahlzahlen::schnitt(z.gesamt, anzahl));
}

void KurseF::KurseEinrichten_Action()
{
    if (!m_scope.check())
        return;
    // Goes back to its former value on every way out, the early returns included, so folgen can't
    // be left switched off.
    const QScopedValueRollback<bool> eigenes(m_eigeneAktion, true);
    // No subject chosen (yet, or its code was dropped): no course without
    // a subject.
    if (m_fachkuerzl.isEmpty()) {
        MsgBox(QStringLiteral("Bitte zuerst ein Fach auswählen."));
        return;
    }
    // Loaded again first after a read that failed.
    if (!m_gelesen) {
        Speicherstand::neuLadenAnbieten(Db::StandTexte::nichtGelesen(), [this] { Eintrag(); }, ungespeichert());
        return;
    }
    // Number and typed teachers are taken before anything is written, because Eintrag below
    // overwrites the fields.
    const int gewuenscht = Kurssatz::zahl(ui->KurseGK->text());
    const auto kursname = [this](int i) { return GK(i); };
    const Fachliste::Getippt getippt = Fachliste::getippt(lehrer(), kursname);
    Kurssatz::Einrichtung e;
    // The message is shown after the transaction has ended, so no open dialog holds it, and not at
    // all when the transaction failed and its changes don't count.
    if (Db::transaction([&] { e = Kurssatz::einrichten(satz(), gewuenscht); }) && !e.meldung.isEmpty())
        MsgBox(e.meldung);
    Eintrag();
    Fachliste::zuruecksetzen(getippt, m_zeilenKurse, kursname, [this](int i) { return GKL(i); });
}

void KurseF::Speichern_Action()
{
    if (!m_scope.speichernPruefen())
        return;
    const QScopedValueRollback<bool> eigenes(m_eigeneAktion, true);
    if (m_fachkuerzl.isEmpty())
        return;
    // Only the teachers the user changed, over what the rows loaded.
    const std::vector<Kurssatz::Lehrer> zeilen = lehrer();
    // After a successful save the rows are read again, so the next comparison starts from the
    // stored teachers. The number of courses isn't written here; that goes through
    // KurseEinrichten_Action.
    if (Speicherstand::speichern([&] { return Db::transaction([&] { Kurssatz::speichern(satz(), zeilen); }); },
                                 [this] { Eintrag(); }, ungespeichert()))
        Eintrag();
}

void KurseF::leereKurse_Action()
{
    if (!m_scope.check())
        return;
    const QScopedValueRollback<bool> eigenes(m_eigeneAktion, true);
    const int area = m_scope.art();
    const bool alle = ui->alle->isChecked();
    if (!alle && m_fachkuerzl.isEmpty()) {
        MsgBox(QStringLiteral("Bitte zuerst ein Fach auswählen."));
        return;
    }
    const QString jahrgang = QStringLiteral(" des Jahrgangs ") + m_scope.jahrgang();
    if (ConfirmDelete(alle ? QStringLiteral(" die Schüler-Kurs-Zuordnung in allen Fächern") + jahrgang
                           : QStringLiteral(" die Schüler-Kurs-Zuordnung im Fach ") + m_fachkuerzl + jahrgang)) {
        if (m_tabelle == QLatin1String("SchWahl_II")) {
            // The large area's choices carry their level: every chooser goes
            // back to the base course of it, as in the large area's window.
            const QStringList faecher = alle ? m_scope.wert().liste(area) : QStringList {m_fachkuerzl};
            // One transaction for the whole list: a failure in the third subject takes back the
            // first two as well.
            Db::transaction([&] {
                for (const QString &f : faecher)
                    KurseSchueler::BasiskurseAusWahlen(m_scope.jahrgang(), area, f);
            });
        } else {
            KurseSchueler::ResetKurseFach_I(m_scope.wert(), alle ? QStringLiteral("alle") : m_fachkuerzl, area);
        }
    }
    // Runs after a declined question too, and then just reads the subject again with the typed
    // input kept.
    eintragMitEingaben();
}

void KurseF::WahlReset_Action()
{
    if (!m_scope.check())
        return;
    KurseSchueler::ResetWahlFach_I(m_scope.wert(), ui->alle->isChecked() ? QStringLiteral("alle") : m_fachkuerzl, m_kuA,
                                   m_scope.art());
}

bool KurseF::InfoKomp1111_MouseDown(int, int)
{
    ShowMessage(QStringLiteral("\nLöscht alle Kurse und die Schülerzuordnungen zu den Kursen im Bereich.\n"
                               "Die Wahlen der Schüler bleiben unberührt, die Berücksichtigung von Ersatzwahlen wird aber "
                               "wieder zurückgenommen und es muss neu geblockt werden.\n"));
    return false;
}

void KurseF::Druck_Action()
{
    if (!m_scope.check())
        return;
    // Without a subject there is nothing to print: it is said.
    const QString code = gewaehltesFach();
    if (code.isEmpty()) {
        MsgBox(QStringLiteral("Bitte zuerst ein Fach auswählen."));
        return;
    }
    const int area = m_scope.art();
    const QString jahrgang = m_scope.jahrgang();
    // The lambda holds copies of year group, code and area and doesn't touch the window, so a page
    // drawn later still shows the subject chosen at the click.
    Drucken::drucke([jahrgang, code, area](QPainter *&g, qint64 w, qint64 h) { KursUeb(g, w, h, jahrgang, code, area); },
                    ui->Vorschau1->isChecked());
}

void KurseF::AusgangWin_Action() { close(); }

bool KurseF::eventFilter(QObject *watched, QEvent *event)
{
    // The press is handled but not swallowed: the call to the base class below decides the result,
    // and the label still receives the event.
    if (watched == ui->InfoKomp1111 && event->type() == QEvent::MouseButtonPress)
        InfoKomp1111_MouseDown(0, 0);
    return QWidget::eventFilter(watched, event);
}
