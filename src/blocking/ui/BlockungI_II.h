#pragma once
// The blocking window: the courses of one area of one year group placed
// into time blocks. It shows and drives the one blocking model
// (BlockungsMethoden::modell()): the subject list with the unplaced
// students, the course list with its filter, 21 block lists with their
// counts, the two proposal panels, the settings panel, the tool bar, the
// keys "x" and "<", drag and drop of courses, the block overview print and
// the save. The blocking keeps the year group and area it was loaded for;
// bringing the open window up again changes neither.
//
// What it holds unsaved (placements, typed block counts, locks) its guard
// names; closing asks "Soll die Blockung wirklich beendet werden?" while
// there is any. A change elsewhere is followed at once when nothing is
// unsaved, taken in keeping the placements when that keeps every one of
// them, and else kept back for the save, which offers "Übernehmen". Each
// keeps the subject and course the user had chosen.
#include "blocking/BlockFenster.h"
#include "blocking/Fachblockung.h"
#include "blocking/Kurssuche.h"
#include "blocking/Modell.h"
#include "common/ui/ScopeGuard.h"
#include "common/ui/ControlArray.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class BlockungI_II;
}
class AutoButton;
class BlockListe;
class class_iOS_Button;
class QLabel;
class QLineEdit;
class QToolButton;

class BlockungI_II : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened, loading the blocking) when none
    // is open.
    static BlockungI_II *instance();
    static BlockungI_II *existing();
    ~BlockungI_II() override;

    const WindowScope &scope() const { return m_scope.scope(); }

    // ---- Redraw (also for the course lists) ----
    void liboFachNeu();
    void liboKurseNeu(int filter);
    void KurseEintragBloecke();
    void LoescheSchUmwahl();
    void LoeschVorschlaege();
    void LoeschVorschlFach();
    void ZeigeSchuelerUmwahl(const QString &code);

    // ---- Window properties ----
    int wahl = 0;          // course filter of the course list
    int vonListe = 0;      // where the last drag started: 0 course list, 1..21 block
    int FWahl = 0;         // subject row to select again after a redraw
    int KuWahl = 0;        // course row to select again after a redraw
    int FachZahl = 0;      // index of the last subject row
    int st4 = 0;           // setting mode: 0 all, 1 4-hour, 2 2-hour, 3 raised level
    bool st4Fach = false;  // the selected subject is a 4-hour subject
    int BloZ = 0;          // highest block the automatic setting of single courses tries
    int BlockZahlMax4 = 0; // last block for 4-hour courses
    // The random choice of the automatic runs (1..n); empty: a new unseeded
    // generator for every pick. A test sets a seeded one.
    std::function<int(int n)> zufall;

    // ---- Hour modes ----
    // Course k may go into block b in the current mode.
    bool KursPasstZuBock(int k, int b) const;
    // The subject group (three-character label) belongs to the current mode.
    bool StundenzahlPasst(const QString &gruppe) const;
    // Shows the course list filter of the current mode.
    void PruefeBlockUmfang();

    // ---- Handlers ----
    // The window's keys; true when the key was handled.
    bool Event_KeyDown(const QString &key);
    // Drops of course rows, as the lists report them.
    void Block_DropObject(int index, int quelle, const QList<int> &zeilen);
    void KursList_DropObject(int quelle, const QList<int> &zeilen);
    // Writes the blocking to the database; false when that failed or was
    // refused (a subject with choices but no courses: said so).
    bool uebernehmen();
    // The closing question: 1 "Beenden", 2 "Blockung speichern", 0 other.
    int ConfirmEnde();
    // What the window holds unsaved, as the guard names it; empty when
    // nothing is.
    QString ungespeichert() const;
    // Prints the block overview on the printer.
    void AutoButton1_Action();

public slots:
    void FachList_Change();
    void KursList_Change();
    void Block_Change();
    void PopupKurse_Change(int index);
    void UmwahlSch_DoubleClick();
    void VorschlList_DoubleClick();
    void KombiSetz_Action();
    void Vorschl_Action(int index);
    void Blockzal_TextChange();
    void Blockzal4_TextChange();
    void Blockzal41_TextChange();
    void ohneFach_TextChange();
    void CheckExtrem_Action();
    void wal_ValueChanged(int index);
    void zuruecknehm_Action();
    void Ausgleich_Action();
    void Tauschen_Action();
    void SetzeEinzelGK_Action();
    void PruefSetzeFach_Action();
    void PruefSetzeFach1_Action();
    void BlockungUebern_Action();
    void AusgangWin_Action();
    void ZeigeKurslisten_Action();
    void einfrieren_Action();
    void Auftauen_Action();
    void BevelButton1_Action();
    void BevelButton2_Action();

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    explicit BlockungI_II(QWidget *parent = nullptr);
    // Loads the blocking of the window's area of the year group (as the
    // value holds it) and shows it. nurNeueHinweise: of the load's notices
    // only those the last load did not give.
    // laden, when given, loads the model in place of a plain load; zahlen,
    // when given, are the block counts shown in place of the stored ones
    // (those typed here, kept through a take-in).
    void Event_Open(const Jahrgang &jahrgang, bool nurNeueHinweise = false,
                    const std::function<BlockungsMethoden::Ladebericht()> &laden = {},
                    const std::optional<BlockFenster::Blockzahlen> &zahlen = {});
    // "Neu laden": the stored blocking, of the year group as stored now;
    // what the window held unsaved is gone.
    void neuLaden();
    // Another window changed what the blocking was loaded from (was: what,
    // "die Kurse des Jahrgangs Q1"; immer: also what the save's check does
    // not see, names and classes). Nothing unsaved: the stored blocking is
    // shown at once. Else it is taken in when that keeps every unsaved
    // placement; otherwise the placements stay, the user is told once, and
    // the save offers "Übernehmen".
    void anderswoGeaendert(const QString &was, bool immer = false);
    // The course list's teachers as the model holds them, its choice kept.
    void lehrerZeigen();
    // The year group's list of the area is stored otherwise than the model
    // holds it. Reads.
    bool listeGeaendert() const;
    // "Übernehmen" after a refused save: the stored blocking with the
    // placements made here put back where their courses still stand as
    // loaded; says what it could not keep. The save stays the user's.
    void aenderungenUebernehmen();
    // The same, without a word, when it keeps every unsaved placement in
    // the year group the blocking was loaded from; false (nothing changed)
    // otherwise.
    bool uebernehmenOhneVerlust();
    // Shows the model neu, which has taken in u, with the typed block counts.
    void uebernahmeZeigen(BlockungsMethoden::Uebernahme &u, BlockungsMethoden::Modell &neu, const Jahrgang &gespeichert);
    // The closing question as the guard asks it: "Blockung speichern"
    // stores, "Beenden" drops; the box closed otherwise keeps the work.
    ScopeGuard::Antwort schliessFrage();
    // What the user had chosen, by the courses' numbers, so that it is found
    // again in a blocking loaded anew (a subject renamed meanwhile too).
    struct Ansicht {
        QList<qint64> faecher; // base courses of the subjects selected
        QList<qint64> kurse;   // courses selected in the course list
        qint64 umwahl = 0;     // base course of the subject "nicht gesetzt:" shows
        qint64 panel = 0;      // course of the course panel
        int filter = 0;
        int st4 = 0;
    };
    Ansicht ansicht() const;
    // Chooses again what still exists.
    void ansichtZeigen(const Ansicht &a);
    // Loads anew (Event_Open), keeping the view.
    void ladenMitAnsicht(const Jahrgang &jahrgang, const std::function<BlockungsMethoden::Ladebericht()> &laden = {},
                         const std::optional<BlockFenster::Blockzahlen> &zahlen = {});

    // Shows the lists of the whole blocks in use / the double blocks.
    void ZeigeBloecke();
    void ZeigeBloecke4();
    // The setting mode of switch wal(schalter): st4, BloZ, the course list
    // of the mode; shown by the switches and the "bis Block" box.
    void modusSetzen(int schalter);
    // The switches and the "bis Block" box as the mode st4 is.
    void zeigeModus();
    // Moves the controls anchored to the right edge after a width change.
    void setzeBreite(int breite);
    void ZeigeSchWahl(int s);
    void FachlistChange();
    // The settings the subject search reads.
    BlockungsMethoden::Fachmodus fachmodus() const;
    void Kurslistchange();
    // The course panel ("Kursblockung") for course k as the model stands.
    void zeigeKursPanel(int k);
    // After every change of the placement (drop, proposal, automatic run,
    // balancing, inserting, the course lists): the subject, course and block
    // lists with their counts, "nicht gesetzt:" and the course panel drawn
    // anew from the model; the subject proposals, searched for the state
    // before, are emptied.
    void nachAenderungZeigen();
    // "nicht gesetzt:" for the subject chosen last, as the model stands.
    void zeigeUmwahl();
    // A row of "nicht gesetzt:" for student row st.
    void umwahlZeile(int st, const Kurzname::Zwillinge &zwillinge);
    // The course panel: the best blocks of blfr on the twelve buttons.
    void ZeigeBesteBloeckeKurs(int n, int schnitt, BlockungsMethoden::Problemzahlen &blfr);
    // The course search for course k with the window's settings; shows the
    // number of candidates beside the course.
    BlockungsMethoden::Kurssuche suchBloeckeFuerKurs(int k);
    void zurueck();
    // After "x": lists redrawn, courses balanced.
    void nachZurueck();
    void ohneFach_MouseDown();
    void setzeRahmen(QWidget *rahmen, const QString &farbe);
    // Writes the model's block counts into their fields without running
    // the fields' handlers.
    void zeigeFeld(QLineEdit *feld, int wert);
    void feldGeaendert(QLineEdit *feld, int mindestens, int hoechstens, int &letzter,
                       const std::function<void(int)> &uebernehmen);
    // Inserts the unplaced students of every fully placed subject, balances,
    // redraws.
    void EinfuegAlle();
    // The same in the model only; the refusals to show.
    QStringList einfuegenAlle();
    // After inserting: the refusals shown, the lists redrawn.
    void nachEinfuegen(const QStringList &meldungen);
    // Seams of the automatic setting. EinzelSetz draws the result and
    // gives back the message on what it left unplaced.
    QString EinzelSetz();
    void FachPruefSetz(bool alle);
    // Applies the subject proposal selected in VorschlList.
    void KombinSetzen();

    std::unique_ptr<Ui::BlockungI_II> ui;
    ControlArray<BlockListe> Block;
    ControlArray<QToolButton> SchBl;
    ControlArray<QToolButton> Vorschl;
    ControlArray<QLabel> VorschlSch;
    ControlArray<QLabel> s;
    ControlArray<class_iOS_Button> wal;
    // Last valid values of the block-count fields: the window's counts,
    // which the model holds too (another window may write the model's, the
    // year-group window when it shows a year group).
    int m_blockzal = 0, m_blockzal4 = 0, m_blockzal41 = 0;
    // The model's block counts as the window shows them.
    void zahlenDesFensters();
    // Identifies this window's drags.
    quint64 m_kennung = 0;
    // The blocking as loaded or saved last: closing warns only when the
    // model (or the 4-hour limit) differs from it.
    BlockungsMethoden::Modell m_gespeichert;
    int m_gespeichertMax4 = 0;
    void alsGespeichertMerken();
    // What the last load told the user.
    QStringList m_hinweise;
    // The subject "nicht gesetzt:" belongs to: the one chosen last.
    QString m_umwahlFach;
    // A change elsewhere kept back has been said (once, until the next load
    // or save: the save names them all).
    bool m_gesagt = false;
    // A load on a change elsewhere: the warning that a blocking may not be
    // saved comes at the save, not unasked.
    bool m_ohneSpeicherwarnung = false;
    bool geaendertSeitSpeichern() const;
    ScopeGuard m_scope {this, ScopeGuard::Refuse, ScopeGuard::YearGroupAndArea,
                        ScopeGuard::Eingaben([this] { return ungespeichert(); }, [this] { uebernehmen(); })
                            .frageBeimSchliessen([this] { return schliessFrage(); }),
                        // after a year turn: the blocking of the new stage's area
                        [this] { neuLaden(); }};
    static QPointer<BlockungI_II> s_instance;
};
