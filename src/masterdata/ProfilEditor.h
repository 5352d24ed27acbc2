#pragma once
// The profile editor of the master-data window's profile page as a value,
// apart from its widgets: the texts its controls show, how a chosen
// profile or a template fills them and what a save reads back from them.
// The subject buttons show "code: name"; one pair of functions writes and
// reads that caption.
#include "masterdata/ProfilDaten.h"

#include <QString>

#include <array>

namespace Berichte {
class Fachnamen;
}

namespace ProfilEditor {

// The caption of a subject button: the code, ": " and the name (the empty
// menu item gives ": ").
QString beschriftung(const QString &code, const QString &name);
// The subject a caption stands for: its first three characters; none
// (empty) for an empty caption or one beginning with ":".
QString fachVon(const QString &beschriftung);
// The caption of a chosen code, named as a subject (kind 3) of the
// catalogue; a missing name is noted in namen and the code stands for it.
QString beschriftung(const QString &code, Berichte::Fachnamen &namen);

struct Editor {
    QString nummer; // the label Profilnummer: empty while it holds a new profile
    QString name;
    QString kuerzel;
    std::array<QString, ProfilDaten::Faecher> faecher; // captions of the subject buttons
    std::array<QString, ProfilDaten::Faecher> lehrer;
    std::array<QString, ProfilDaten::Faecher> stunden; // texts of the hour fields
    QString summe;                                      // the total of the profile last loaded

    // Empties everything but the total.
    void leeren();
    // A profile chosen in the list: its number, name, code, subjects,
    // teachers, the hours above 0 and the total of all five.
    void zeigen(const ProfilDaten::Profil &p, Berichte::Fachnamen &namen);
    // A template over what the editor holds: the number stays, an hour of
    // 0 or less leaves its field as it is.
    void vorlage(const ProfilDaten::Profil &p, Berichte::Fachnamen &namen);
    // What a save stores: the subjects read from their captions, the hours
    // as the whole number their fields begin with (0 when none).
    ProfilDaten::Profil profil() const;
};

} // namespace ProfilEditor
