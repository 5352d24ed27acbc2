#pragma once
// Taking a year group over from the upper-secondary sibling's database: in
// full, with its profiles and, for one semester, its profile, sport and
// subject courses with every student's memberships and choices, then the
// numbering of the courses and the base courses; or only the students of a
// sibling year group into a year group that exists. One transaction: the
// deletion of the year group's former rows and a failed read of the
// sibling roll back with everything else.
#include "yeargroups/Geschwister.h"

#include <QString>

#include <optional>

namespace ImportOberstufe {

struct Auftrag {
    QString jahrgang;     // the year group here and, in a full import, in the sibling
    QString quelle;       // adding students: the sibling year group
    bool nurSchueler = false;
    bool vorstufe = false;    // area 6, else 3
    bool mitKursen = false;   // "mit alter Kurswahl"
    bool mitProfilen = false; // "mit den Profilen" (main phase only)
    bool mitSport = false;    // "Sportarten separat"
    int semester = 0;         // 1..4; 0 none
};

struct Ergebnis {
    bool ok = false;
    QString meldung; // why nothing was imported (a missing table or column)
    int schueler = 0;
    // What the run stored, for the window to show.
    std::optional<QString> faecher; // the subject list (full import)
    std::optional<QString> profile; // the profile list (profile step ran)
    std::optional<QString> sport;   // the sport list (sports courses found)
    // The students added to a year group that is kept (nurSchueler:
    // "Neu im Jahrgang: …") and the names the year group now holds more
    // than once (Namenssuche::mehrfachHinweis); then the sibling rows
    // skipped for a value no row here may take (a student
    // number or profile number that is no positive whole number, weekly
    // hours below 0 or no whole number), and the codes of the subject list
    // the catalogue lacks, named for the closing message.
    QStringList hinweise;
};

// What a run reads of the sibling, checked before it begins.
QList<Geschwister::Tabelle> tabellen(const Auftrag &a);
// A sibling KursBlock as a block number: the leading whole number; above
// 100 its second and third digits; above 21, or negative, 0.
int blocknummer(const QString &kursBlock);

// A full import makes the year group as "neuer Jahrgang" does: its subject
// list (the sibling's, else the template) holds only the codes the
// catalogue holds, in its spelling (Bereichslisten::imKatalog), and so do
// the courses of those subjects; profile and sport codes meet the
// catalogue letter case aside.
Ergebnis importiere(const Geschwister::Datenbank &quelle, const Auftrag &a);

} // namespace ImportOberstufe
