#pragma once
// The one rule every change of a code follows, and the one routine that
// carries it out. Its doors: the catalogue's "ändern" (Katalog::umbenennen),
// the teacher page's "Kürzel ändern", the profile page's code change, and
// the code field of every editor (teacher, subject, sport, profile), which
// renames the code of the row it loaded.
//
// A code lives in the catalogue, the teacher register, the year groups'
// area lists, the courses, the choices, the profiles, the class and student
// tutors, the profile teachers and the block exchange tables' files. A
// code is one code in any letter case: the old code typed is found in the
// spelling stored, and the new code is refused when any place of its kind
// holds it already, for the two would become one (a list would hold it
// twice, a student the subject twice, two teachers one code); the
// exchange-table files alone refuse no new code, the carry reaches them. Subjects and
// profile codes meet here (a profile code must not be a subject's); sports
// and teachers are kinds of their own. The carry changes every place of the
// kind with the same comparison the check reads it with.
#include "common/db/Formular.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Kuerzelregel {

enum class Art {
    Katalog, // a catalogue code: every kind (subject, sport, profile code) in which the old code lives
    Fach,    // a subject
    Sport,   // a sport
    Profil,  // a profile code: of one year group (Wechsel::jahrgang), else of all
    Lehrer,  // a teacher code
};

struct Wechsel {
    Art art = Art::Katalog;
    QString alt;
    QString neu;
    // Profile codes: the year group whose profile code changes (the
    // catalogue's profile entries are shared and not counted).
    std::optional<QString> jahrgang;
};

struct Urteil {
    QString meldung;   // empty: the change may run
    QString vorhanden; // the code, as stored, that the new one would meet
    QString alt;       // the old code as stored; empty when it stands nowhere
    bool ok() const { return meldung.isEmpty(); }
};

// The one comparison of codes, wherever they stand: letter case aside.
bool gleich(const QString &a, const QString &b);

// Why the code change is refused, or an empty verdict. Also refused: an
// old code that stands nowhere (nothing would change), one that the
// entries of its kind hold in two spellings (which of them is meant?), and
// a new code that breaks the rule of its kind (Fachkuerzel for a subject,
// ProfilDaten::pruefeKuerzel for a profile code). A profile code of a year
// group meeting another code is refused with ProfilDaten::SchonDa. Reads
// only; throws Db::Error.
Urteil pruefen(const Wechsel &w);

// Carries the change into every place of the kinds where the old code
// lives: every code there that is the old one, letter case aside, becomes
// the new one (a subject's raised-level capitals stay capitals). A year
// group's profile code: its rows only, and the shared catalogue entry is
// renamed unless another year group still uses the old code (then the new
// code gets an entry of its own). Checks nothing: pruefen comes first.
// Inside the caller's transaction, one change of a code per transaction:
// the exchange-table files are read as they stand, written to the disk
// before the commit and put in place right before it (Db::vorCommit).
// Throws Db::Error, and Db::Refused when such a file cannot be read or
// written (the whole change is rolled back then).
void tragen(const Wechsel &w);
// pruefen, refused as Db::Refused with its message; else tragen.
void aendern(const Wechsel &w);

// A code as a list save or an import stores it in a year group's list
// (code), and the spelling the list held it in before (vorher; empty when
// it held none).
struct Schreibweise {
    QString vorher;
    QString code;
};
// A code stored in a new spelling is a change of the code: every row of
// the year group (courses, choices, profiles, the other lists, the
// exchange-table file) that holds one of the codes (Fach: subjects of
// areas 1 to 6; Sport: area 7; Profil: the profile codes of area 8, the
// year group's profiles included) in another spelling takes the one given,
// with the comparison of tragen; a raised-level mark stays one, read
// against the spelling before ("E5A" of a list that held "E5A" is the
// code, of one that held "E5a" the mark). A code given twice in two
// spellings takes the first. The shared catalogue is not touched. Checks
// nothing; the windows' marks follow (codeGeaendert). Inside the caller's
// transaction, in place of tragen for that transaction; throws as tragen.
void angleichen(Art art, const QString &jahrgang, const QList<Schreibweise> &codes);

// The code as stored of an entry of the kind (Fach, Sport, Lehrer: the
// catalogue or the register; Profil: the profiles of the year group) that
// is the code in any letter case; empty when there is none. Throws
// Db::Error.
QString eintrag(Art art, const QString &code, const std::optional<QString> &jahrgang = std::nullopt);
// The codes as stored of every entry of the kind, each spelling once, in
// storage order: for many lookups at once. Throws Db::Error.
QStringList eintraege(Art art, const std::optional<QString> &jahrgang = std::nullopt);

// An editor whose form (Db::Formular) holds a row with a code in the
// column spalte: a new code typed for the row loaded is a rename by the
// rule.
struct Editor {
    Art art;
    QString spalte;
    std::optional<QString> jahrgang;

    // Whether the code typed differs from the one of the row loaded.
    bool neuesKuerzel(const Db::Formular &geladen, const QString &neu) const;
    // Before its question: the rule's verdict, or veraltet when the row's
    // code was changed elsewhere since loading (the save refuses that).
    struct Vorpruefung {
        Urteil urteil;
        bool veraltet = false;
    };
    Vorpruefung pruefen(const Db::Formular &geladen, const QString &neu) const;
    // Inside the save's transaction: the rule, the code carried everywhere
    // (the row loaded included), then the other fields the user changed
    // (werte, which hold the new code too) over those loaded. Db::Veraltet
    // when the row or its code changed elsewhere, Db::Refused by the rule.
    void aendern(const Db::Formular &geladen, const Db::Formular::Werte &werte, const QString &neu) const;
    // The editor's save over the row loaded: a new code through aendern,
    // else the fields the user changed.
    void schreiben(const Db::Formular &geladen, const Db::Formular::Werte &werte, const QString &neu) const;
};

} // namespace Kuerzelregel
