#pragma once
// Taking a year group over from the lower-secondary sibling's database
// (replace), or the classes and students of one of its year groups into a
// year group of the school database (add). One transaction: a failure
// anywhere, a failed read of the sibling included, leaves everything as it
// was; the replaced year group's rows are deleted inside it.
#include "yeargroups/Geschwister.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace ImportSekI {

// The lists of a replaced year group, as stored.
struct Listen {
    QString wp12, wp34, wpa1, wpa2;
};

struct Ergebnis {
    bool ok = false;
    QString meldung;  // why nothing was imported (a missing table or column)
    int schueler = 0; // students taken over
    int neuNummeriert = 0; // of them with a new number (theirs was taken)
    QStringList neueNummern; // "surname, first name (old → new)" of those
    QStringList ungueltig;   // rows skipped for a number that is no positive whole number
    std::optional<Listen> listen; // replace: the year-group row written with lists
    QStringList hinweise;         // what the user should hear after the commit
};

// The class levels whose lists the sibling keeps ("05" to "10").
bool istKlassenstufe(const QString &stufe);
// What a run reads of the sibling, checked before it begins.
QList<Geschwister::Tabelle> tabellen(bool ersetzen, const QString &stufe);
// An A1/A2 list as stored: its first four codes, whole, joined by ", ";
// the codes left out go to *weg.
QString vierFaecher(const QString &liste, QStringList *weg = nullptr);

// Replace (ersetzen): the year group ziel is made anew from the sibling
// year group quelle at the class level stufe. Add: the classes and students
// of quelle are added to ziel, which must exist. A student whose sibling
// number the school database has already gets a new number above all
// numbers of both databases; the others keep theirs. Rows whose number is
// no positive whole number are skipped. A subject code that breaks the
// code rule (Fachkuerzel) enters neither the catalogue nor the lists; the
// lists keep only the codes the catalogue holds, in its spelling
// (Bereichslisten::imKatalog). The closing message (hinweise) names the
// students added (add only: "Neu im Jahrgang: …"), the names the year
// group now holds more than once (Namenssuche::mehrfachHinweis), the
// students given a new number, the rows skipped and the codes left out.
Ergebnis importiere(const Geschwister::Datenbank &quelleDb, const QString &ziel, const QString &quelle, bool ersetzen,
                    const QString &stufe);

} // namespace ImportSekI
