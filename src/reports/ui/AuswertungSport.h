#pragma once
// "Auswertung Sportwahlen - Drucken": the students of a year group with a
// class filter, its sports courses with a movement-field filter, the data
// of one course (saved here, its times in the slot editor) and the seven
// sports reports with preview and print. The window keeps the year group it
// was opened for until it closes, whatever is chosen elsewhere (a Refuse
// guard: brought up again it reloads nothing) and follows its sports list
// as stored; the lists, the course save and the reports are core (reports/SportAuswertung.h,
// reports/SportBerichte.h). What the user typed into the course data stays
// when a change arrives that leaves those fields as they were loaded (the
// fields not typed show what is stored now); another course or movement
// field chosen asks first.
#include "common/ui/ScopeGuard.h"
#include "common/ui/ControlArray.h"
#include "masterdata/Lehrercodes.h"
#include "reports/SportAuswertung.h"

#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class AuswertungSport;
}

class AuswertungSport : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static AuswertungSport *instance();
    // The open window, or nullptr.
    static AuswertungSport *existing();
    ~AuswertungSport() override;

    // The year group the window was opened for.
    const QString &jahrgang() const { return m_scope.jahrgang(); }
    const WindowScope &scope() const { return m_scope.scope(); }
    // The key of the course the course data shows; 0 while none is chosen.
    qint64 kursNummer() const { return m_kursNummer; }
    // The report choice, the codes and the list selections as they stand.
    SportAuswertung::Wahl wahl() const;

    ControlArray<QRadioButton> W;
    ControlArray<QLabel> Label1;
    ControlArray<QLabel> Label2;
    ControlArray<QLabel> Label3;

public slots:
    void alle_Action();
    void PopupWahl_Change();
    void Fachpop1_Open();
    void Fachpop2_Open();
    void AutoButton2_Action();
    void AutoButton3_Action();
    void Lehrerk_LostFocus();
    void stundpla_Action();
    void KursSpeichern1_Action();
    void PopupMenu1_Change();
    void KursList_Change();
    void AusgangWin_Action();
    // Fills the course list for a movement field (0: all); no course is
    // chosen afterwards.
    void KursListeNeu(int filter);
    // Runs the chosen report into the preview (true) or to the printer.
    void Druck(bool vorschau);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AuswertungSport(QWidget *parent = nullptr);
    void Event_Open();
    void ladeSchueler(const QString &klasse);
    // The class pop-up of m_klassen; behalten: the class chosen stays
    // chosen by its place (a renaming keeps the order).
    void klassenZeigen(bool behalten);
    // The year group's students were stored changed elsewhere (renamed,
    // moved, the classes renamed): the list shows them as stored, the
    // students selected still selected.
    void schuelerFolgen();
    // The students of the class chosen as stored, those selected still
    // selected.
    void schuelerNeuLesen();
    // The guard shows its year group anew (a backup put back, another
    // stage, made anew or deleted by the user's action): its classes (all
    // students when they are others), its students, its sports list and
    // courses as stored.
    void jahrgangZeigen();
    void kursdatenLeeren();
    // The sports list was stored changed elsewhere: the pop-ups, the
    // courses and the course shown as stored.
    void listeGeaendert();
    // The course list for a movement field; a missing sport name is said
    // when melden.
    void kurseFuellen(int filter, bool melden);
    // The rows of the course list for a movement field, the course shown
    // still selected (no change signal).
    void zeilenFuellen(int filter, bool melden);
    // The courses and the course shown read anew, as stored.
    void kurseNeuLesen(bool melden);
    // The slot editor saved a course's times.
    void zeitGespeichert(qint64 kursNummer, const QString &stuPla, const QString &ort);
    // What the course data holds for the save.
    SportAuswertung::Eingabe eingabe() const;
    // Whether the course data holds input that is not stored.
    bool ungespeichert() const;
    // The course data's input as a phrase for the guard; empty when none.
    QString ungespeicherteEingaben() const;
    // Courses or teachers were stored changed elsewhere: the list and the
    // course shown are read again, and typed input stays (uebernehmen).
    void folgen();
    // Takes what is stored now into the list and the course data keeping
    // what the user typed: a field not typed shows the stored value, a
    // typed one stays (a teacher renamed meanwhile under the new code). False when the course is gone or a typed field was
    // stored changed too; then nothing changed, or with teilweise the
    // fields not typed show the stored values all the same.
    bool uebernehmen(bool melden, bool teilweise);

    // Its students, classes and sports list stay those of the opening; the
    // course save writes that year group's course by its key, so it needs
    // no check against the start window's choice.
    ScopeGuard m_scope {this, ScopeGuard::Refuse, ScopeGuard::YearGroup,
                        ScopeGuard::Eingaben([this] { return ungespeicherteEingaben(); }, [this] { KursSpeichern1_Action(); }),
                        [this] { jahrgangZeigen(); }};
    std::unique_ptr<Ui::AuswertungSport> ui;
    qint64 m_kursNummer = 0;
    // The year group's classes the pop-up offers, as last read.
    QStringList m_klassen;
    // The course the course data shows, as loaded.
    Db::Formular m_kurs;
    // The teacher codes as the course data was read: a code typed there
    // follows a rename.
    Lehrercodes::Register m_lehrercodes;
    // The movement field the course list shows.
    int m_filter = 0;
    // The timetable text typed here that the slot editor started from: its
    // save of the course stores it, with what the grid added.
    std::optional<QString> m_stplImEditor;
    // Its own course save runs: the notice of it is no change elsewhere
    // (the teacher is stored as the register spells him, not as typed).
    bool m_speichert = false;
    static QPointer<AuswertungSport> s_instance;
};
