#pragma once
// What the lower-secondary reports read, each with a few joined queries per
// run: subject names looked up once, courses with their members' labels,
// the classes of a year group with their order letters. Loading only reads;
// a failed read throws Db::Error.
#include "common/db/Db.h"
#include "common/print/Drucken.h"
#include "common/print/Schritte.h"
#include "reports/Fachnamen.h"
#include "reports/OStLauf.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QPainter;

namespace SekIBerichte {

// Subject names for one report run, shared with the upper-secondary
// reports (reports/Fachnamen.h).
using Berichte::Fachnamen;
using OStAuswertung::ohneKurse;

// "Name, Vorname(Klasse)" with "von der "/"von " written "v.d."/"v." (the
// student label of the course lists).
QString schuelerLabel(const QString &name, const QString &vorname, const QString &klasse);

// A member label split as the course reports print it: the name before the
// first "(", the class inside the brackets.
struct Geteilt {
    QString name;
    QString klasse;
};
Geteilt teile(const QString &label);

// A member of a course as the membership row and the student's row of the
// year group give it.
struct Mitglied {
    qint64 nummer = 0;
    QString name, vorname, klasse; // empty when the student has no row in the year group
    bool inklusion = false;        // special educational needs
    QString zusatz = {};           // what tells him from a twin of the year group
    QString label() const { return schuelerLabel(name, vorname, klasse); }
};

// A course with its members (membership rows in stored order).
struct Kurs {
    qint64 nummer = 0;
    int art = 0;
    QString fach, kursNr, lehrer, kursArt;
    int block = 0;
    int groesse = 0;         // KursSchZ
    qint64 klassenMaske = 0; // KursKlassen
    std::vector<Mitglied> mitglieder;
};

// The member labels of a course in the student name order; with markiert a
// special-needs student's label ends in "*"; with klasse only the members
// of that class (case ignored).
QStringList labels(const Kurs &k, bool markiert = false, const QString &klasse = QString());
// The same members as names to print (no mark), in the same order.
std::vector<Drucken::Name> namen(const Kurs &k, const QString &klasse = QString());

// Which courses to read.
struct KursFilter {
    enum Ordnung { Gespeichert, NachBlock, NachFach };
    QString jahrgang;
    int art = 0;
    QString kursArt;
    QString fach;              // empty: every subject
    bool nurGeblockt = false;  // Blocknummer > 0
    Ordnung ordnung = Gespeichert;
    // Members: none, or the membership rows of the course in the year
    // group and area, or every membership row of the course number.
    enum Mitglieder { Keine, ImBereich, AlleZeilen };
    Mitglieder mitglieder = ImBereich;
};
// The courses with their members in two queries. Courses of one block or
// subject keep their stored order.
std::vector<Kurs> ladeKurse(const KursFilter &f);

// A class of the year group with its order letter.
struct Klasse {
    QString kurz;
    QString id; // "a" .. ; may be empty
};
// The classes in order-letter order (as the year group's value holds them).
std::vector<Klasse> ladeKlassen(const QString &jahrgang);

// The subject codes of an area's list of the year group as stored.
// Throws Db::Error.
QStringList faecherListe(const QString &jahrgang, int area);

// The area codes of the five letter boxes / sections: area 1/2, 3/4, the
// large area, A1, A2, with their course kinds.
struct Abschnitt {
    int art;
    const char *kursArt;
};
constexpr std::array<Abschnitt, 5> Abschnitte {{{1, "WP12"}, {2, "WP34"}, {6, "K"}, {4, "WP4"}, {5, "WP5"}}};

// Width of the page in layout units.
qint64 layoutBreite(const Drucken::Seite &seite);

// One report run, the same run as the upper-secondary reports'
// (OStLauf.h): the data are loaded before any page (a failed read is
// reported and begins none); a report with nothing to print says why
// (leer) and begins none; then the page is set up and the plan drawn.
// The plan's layout reaches x rechterRand (Drucken::Seite).
template <class Daten>
void fuehreAus(QPainter *&g, qint64 w, qint64 h, const std::function<Daten()> &lade,
               const std::function<Drucken::Plan(const Daten &, const Drucken::Seite &)> &plane,
               const std::function<QString(const Daten &)> &leer, qint64 rechterRand = 550)
{
    OStAuswertung::berichtLaufen(g, w, h, rechterRand, lade, plane, leer);
}

// "Im Jahrgang <jahrgang> <was>; es wurde nichts gedruckt.": the sentence
// of a report with nothing to print.
QString nichtsGedruckt(const QString &jahrgang, const QString &was);

} // namespace SekIBerichte
