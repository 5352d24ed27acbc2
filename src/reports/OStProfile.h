#pragma once
// The profile reports of the evaluation window: choice results, one
// profile with its substitute choosers, the core-subject levels of a
// profile's students, the profile overview, the list of a profile's
// students, and the students without a profile choice. Each continues on
// further pages under its repeated heading.
#include "common/db/Jahrgang.h"
#include "common/print/Schritte.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace OStAuswertung {

// ---- Profile choice results ----
namespace WahlProf {
struct Zeile {
    QString name;
    std::array<qint64, 3> wahl {}; // first, second, third choices
};
struct Daten {
    QString jahrgang;
    QDate heute;
    std::vector<Zeile> profile;
};
// Per profile of the list, the choice rows naming it in Fach1, Fach2,
// Fach3 (each slot counted on its own). A failed read throws Db::Error.
Daten lade(const Jahrgang &jahrgang, int art, const QStringList &profile);
Drucken::Plan plane(const Daten &d, const Drucken::Seite &seite);
} // namespace WahlProf

// ---- Profile with substitute choices ----
namespace ProfErsatz {
struct Ersatz {
    QString label;    // "Name, Vorname(Klasse)"
    QString erstwahl; // Fach1 as stored
    Drucken::Name name {}; // the student's name as printed
};
struct Daten {
    QString jahrgang;
    QString profil;
    QDate heute;
    QStringList erstwahl;         // labels of the first choosers
    std::vector<Drucken::Name> erstwahlNamen {}; // their names as printed
    std::vector<Ersatz> ersatz1;  // named it second
    std::vector<Ersatz> ersatz2;  // named it third
    bool leer() const { return erstwahl.isEmpty() && ersatz1.empty() && ersatz2.empty(); }
};
// Each column in the student order; each student in the first slot that
// names the profile (letter case ignored). A failed read throws Db::Error.
Daten lade(const QString &jahrgang, const QString &profil);
Drucken::Plan plane(const Daten &d, int fontSize, const Drucken::Seite &seite);
} // namespace ProfErsatz

// ---- Core-subject levels of a profile ----
namespace ProfKern {
// The core subjects and their column headings.
const std::array<QString, 4> &kernfaecher();
struct Zeile {
    QString label;
    std::array<QString, 4> stufe; // "im Profil", the course kind "eA", or empty
    Drucken::Name name {};        // the student's name as printed
};
struct Daten {
    QString profil;
    QString profilName;
    QDate heute;
    std::vector<Zeile> schueler;
};
// The students whose first choice is the profile, in name order. A failed
// read throws Db::Error.
Daten lade(const Jahrgang &jahrgang, int art, const QString &profil);
Drucken::Plan plane(const Daten &d, int fontSize, const Drucken::Seite &seite);
} // namespace ProfKern

// ---- Profile overview ----
namespace ProfilUebersicht {
constexpr int MaxProfile = 14;
extern const QString ZuViele; // "Zu viele Profile."
struct Profil {
    QString name;
    QString code;
    QString anzahl; // first choices, as text (empty for the filler entry)
    std::array<QString, 5> fach;
    std::array<QString, 5> lehrer;
};
struct Daten {
    QString jahrgang;
    QDate heute;
    std::vector<Profil> profile; // at most MaxProfile, by name
    bool zuViele = false;
};
// Says ZuViele when the year group has more profiles than the list holds.
// A failed read throws Db::Error.
Daten lade(const QString &jahrgang);
Drucken::Plan plane(const Daten &d, const Drucken::Seite &seite);
} // namespace ProfilUebersicht

// ---- Profile list with students ----
namespace ProfListe {
struct Daten {
    QString jahrgang;
    QString profilName;
    QDate heute;
    QStringList faecher;  // names of the profile's subjects, slot 1 always
    QStringList schueler; // labels in the German name order
    std::vector<Drucken::Name> namen {}; // their names as printed
};
Daten lade(const Jahrgang &jahrgang, int art, const QString &profil);
Drucken::Plan plane(const Daten &d, int fontSize, const Drucken::Seite &seite);
} // namespace ProfListe

// ---- Students without a profile ----
namespace KontrolleProfil {
struct Daten {
    QString jahrgang;
    QDate heute;
    QStringList schueler; // labels in the German name order
    std::vector<Drucken::Name> namen {}; // their names as printed
};
// The year group's students without a profile choice row.
Daten lade(const QString &jahrgang);
Drucken::Plan plane(const Daten &d, const Drucken::Seite &seite);
} // namespace KontrolleProfil

} // namespace OStAuswertung
