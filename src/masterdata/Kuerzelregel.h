#pragma once
// Whether a code may become another: the one rule every change of a code
// follows (the catalogue's "ändern" and the subject and sports editors'
// code fields through Katalog::umbenennen, the teacher page's "Kürzel
// ändern", the profile page's code change). A code lives in the catalogue,
// the teacher register, the year groups' area lists, the courses, the
// choices and the profiles; the new code is refused when any of those
// places of its kind holds it already, letter case ignored, for the two
// would become one: a list would hold it twice, a student the subject
// twice, two teachers one code. Subjects and profile codes are one kind
// here (a profile code must not be a subject's); sports and teachers are
// kinds of their own.
#include <QString>

#include <optional>

namespace Kuerzelregel {

enum class Art {
    Katalog, // a subject, sport or profile code: its kinds are where the old code lives
    Profil,  // a profile code of one year group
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
    bool ok() const { return meldung.isEmpty(); }
};

// Why the code change is refused, or an empty verdict. Also refused: an
// old code that stands nowhere (nothing would change), and a new code that
// breaks the rule of its kind (Fachkuerzel for a subject). Reads only;
// throws Db::Error.
Urteil pruefen(const Wechsel &w);

} // namespace Kuerzelregel
