#pragma once
// The text a list or a printed column shows of a student's name in the
// width it has. The lists of the course lists (blocking and A1/A2), the
// blocking window's "nicht gesetzt:", the choice windows' student lists (in
// two cells) and the printed course lists show names through it, so that
// two different students never read alike:
//   1. the full "Nachname, Vorname" when it fits;
//   2. else the whole surname with as much of the first name as fits, cut
//      ending in "." ("Köster, Sa."), but never fewer letters than tell it
//      from another first name under the same surname among the names shown
//      together (at least the initial);
//   3. else the first name keeps those letters, and the surname is cut in
//      its middle, keeping as many letters of both ends as fit
//      ("Leutheus…enberger, S.");
//   4. where two different surnames would still read alike (alike at both
//      ends), the cut moves to keep the letters where they differ;
//   5. names that still read alike each show the part where they differ
//      ("Müller-Lu…dt, S.", "Müller-Lü…dt, S."; "v…n, Max…e-Marie"), so that
//      no other name shown could read so.
// A name without a first name is the surname alone. Only a room too narrow
// for any such text gets the narrowest one that still tells the name apart.
// Pure: the caller measures (screen or printer font).
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace Kurzname {

struct Eintrag {
    QString nachname; // as the list writes it (the A1/A2 lists shorten "von ")
    QString vorname;
    double breite = 0; // the room for the text
    bool fett = false; // drawn bold (a student with a special status)
    int schrift = 0;   // the caller's mark of the font it is drawn in
    // A list with the first name in a column of its own: its room (breite
    // then is the surname's). Negative: one text "Nachname, Vorname".
    double breiteVorname = -1;
    // What tells him from a twin (Zwillinge::zusatz): kept whole after the
    // first name (after the surname without one), in the room the name has;
    // the name is cut to what is left. Only where even the narrowest name
    // leaves no room for it is it cut as a part of the first name.
    QString zusatz = {};
};

// The two cells of a name in a list with a first-name column.
struct Zellen {
    QString nachname;
    QString vorname;
};

// The width of a text as the entry's row draws it, in the units of breite.
using Mass = std::function<double(const QString &text, const Eintrag &eintrag)>;

// "Nachname, Vorname" (the surname alone without a first name): the text
// when there is room, and the tool tip.
QString voll(const QString &nachname, const QString &vorname);

// The texts of the names shown together, in their order (an entry with a
// first-name column: its cells joined by ", ").
QStringList texte(const std::vector<Eintrag> &eintraege, const Mass &mass);

// The same as cells: an entry without a first-name column has its whole
// text as nachname.
std::vector<Zellen> zellen(const std::vector<Eintrag> &eintraege, const Mass &mass);

// A student as a list or a report knows him, for telling apart students of
// one year group who read alike.
struct Person {
    QString nachname;
    QString vorname;
    QString klasse;
    qint64 nummer = 0; // SchNummer; 0: unknown
};

// What each of the persons needs after the first name so that two students
// of the same surname and first name (letter case and outer spaces aside,
// different numbers) do not read alike: " (7a)" where the class is his
// alone among them, else " (Nr. 12)"; empty for every other. The same
// number twice is one student (a student in two courses).
std::vector<QString> unterscheidung(const std::vector<Person> &personen);

// Whether two students' short forms ("Krüger, J.") read alike: one
// surname (Namensform::gleich) and the same first initial, letter case
// aside. Jana and Jan-Ole Krüger do.
bool gleicheKurzform(const QString &nachnameA, const QString &vornameA, const QString &nachnameB, const QString &vornameB);

// The twins of a year group: unterscheidung over all its students, so that
// a list, a page or a question naming one of them alone still says which
// (globalsModule::zwillinge reads them).
class Zwillinge {
public:
    Zwillinge() = default;
    explicit Zwillinge(const std::vector<Person> &jahrgang);
    // " (7a)" or " (Nr. 12)" for a twin; empty for every other student and
    // an unknown number.
    QString zusatz(qint64 nummer) const;
    // " (Nr. 12)" for a twin: for a text that names the class beside the
    // name anyway.
    QString nummer(qint64 nummer) const;

private:
    std::map<qint64, QString> m_zusatz;
};

} // namespace Kurzname
