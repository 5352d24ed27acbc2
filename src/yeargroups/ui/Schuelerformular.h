#pragma once
// The student list and form of the two year-group windows: the form's
// fields, the stored student it shows as loaded (what its save writes
// over), and what the user typed there. The window's own steps that replace
// the form ask about the input first; a change of the students, classes or
// teachers made elsewhere is followed at once, or taken in where it leaves
// the input alone (a tutor typed before his teacher got another code gets
// the new code, a class typed before the classes were renamed "7 -> 8" the
// new name), or the input is kept and the user told
// (ScopeGuard::folgenOderBehalten).
#include "common/db/Formular.h"
#include "masterdata/Lehrercodes.h"
#include "yeargroups/KlassenDaten.h"
#include "yeargroups/SchuelerDaten.h"

#include <QObject>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class ScopeGuard;

class Schuelerformular : public QObject {
public:
    struct Felder {
        QLineEdit *name;
        QLineEdit *vorname;
        QLineEdit *klasse;
        QLineEdit *tutor;
        QLabel *nummer;
        QCheckBox *status; // "sonderpäd. Förderbedarf"; nullptr where the window has none
        QTreeWidget *liste; // the students, their numbers in column 0
    };
    // fuellen: fills the list with the year group's students (the window's
    // filter, count and order), without its change signal. klasseBleibt:
    // emptying the form for a new student leaves the class.
    Schuelerformular(const Felder &felder, ScopeGuard &guard, std::function<void()> fuellen, bool klasseBleibt);

    // The student shown; 0 for a new one.
    qint64 nummer() const;
    // The stored student the form shows, as loaded.
    const Db::Formular &geladen() const { return m_geladen; }
    // What the fields hold, for a save.
    SchuelerDaten::Schueler eingabe() const;
    // The input not yet saved as a phrase ("die Angaben des Schülers Abel,
    // Anna", a twin with what tells him apart; "die Angaben eines neuen
    // Schülers"); empty when none.
    QString eingaben() const;

    // The form stands for no stored student (a new one): its fields are
    // emptied (the class too unless klasseBleibt and not ganz).
    void leeren(bool ganz = false);
    // The list filled anew and the form emptied.
    void neuFuellen();
    // The list filled anew, the student in the form selected; the form
    // stays.
    void listeFuellen();
    // The list's selection changed: the form shows the first student
    // selected (none: empty), after asking about its input; the student
    // shown among more selected keeps the form.
    void auswahlGeaendert();
    // Before a step of the window replaces the form ("neuer Schüler", an
    // import, another filter): asks about the form's input alone.
    bool weiter();
    // While the guard asks about the form alone.
    bool nurFormular() const { return m_nurFormular; }

    // The window's own action changes students: their notices are its own
    // (it shows what it did). For the window's other notices too.
    bool eigeneAktion = false;

private:
    // Shows the year group's student as stored now. False, the form as it
    // was, when he is not there or could not be read (said once).
    bool zeigen(qint64 nummer);
    bool fragen(bool vonDerListe);
    // The fields as the form shows them, by column.
    Db::Formular::Werte werte() const;
    // Students or teachers were changed elsewhere (was names it).
    void anderswo(const QString &was);
    // The list and the student shown, as stored.
    void folgen();
    // The change taken in keeping the input; false when it touches it (the
    // student gone or renamed, or a field the user changed changed
    // elsewhere).
    bool uebernehmen();

    Felder m_f;
    ScopeGuard &m_guard;
    std::function<void()> m_fuellen;
    bool m_klasseBleibt;
    bool m_nurFormular = false;
    Db::Formular m_geladen;
    QString m_zusatz; // what tells the student shown from a twin
    // The teacher codes as the form last saw them.
    Lehrercodes::Register m_lehrer;
    // The renamings of the year group's classes since the form showed its
    // student (or emptied itself for a new one).
    QList<KlassenDaten::Umbenennung> m_klassen;
};
