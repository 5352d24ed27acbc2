#pragma once
// The subject choices of the large choice area (area 3 with the levels "K"
// and "eA", area 6 without) without the window: what the grid shows for a
// student, storing the grid, entering and removing one subject for many
// students, and the weekly hours. Choices live in SchWahl_II, memberships
// in the base courses through KurseSchueler.
//
// The year group passed in is the window's. Every writing routine is one
// transaction (joining a caller's) and returns true when its work was
// stored; a failure has been shown to the user.
#include "choices/Wahlstand.h"
#include "common/membership/Umbelegung.h"
#include "yeargroups/SchuelerDaten.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace OberstufenWahl {

// Subject buttons of the grid: pairs 0..50, of which at most 50 carry a
// subject (positions 1..50 of the area's list).
constexpr int Paare = 51;
constexpr int MitFach = 50;

// One pair of the grid: the subject button pressed, the level toggle
// pressed (area 3 only), the subject belongs to the student's profile
// (green and bold).
struct Knopf {
    bool fach = false;
    bool eA = false;
    bool profil = false;
    bool operator==(const Knopf &o) const { return fach == o.fach && eA == o.eA && profil == o.profil; }
};

// A stored choice row.
struct Wahl {
    QString fach;
    QString kursart;
};

// What the window shows of one student.
struct Schuelerwahl {
    std::vector<Wahl> wahlen;  // the rows of the area, in storage order
    bool mitProfil = false;    // a profile choice (SchWahl_I, area 8) exists
    QString profilCode;        // its code
    QStringList profilFaecher; // the profile's subjects (empty without a Profile row)
    int stunden = 0;           // stored weekly hours
};

// How many positions carry a button for a list of n codes.
int gezeigt(int n);

// The grid of a student: every position whose code equals a stored
// subject (letter case ignored) is pressed, in area 3 with its level toggle
// for "eA"; the positions of the profile's subjects are marked as profile
// subjects. One entry per shown position.
std::vector<Knopf> raster(const QStringList &codes, int area, const Schuelerwahl &w);

// The grid carried to another list of the area: each position of the new
// list takes the state of its code (letter case ignored) in the old grid
// (merged where the old list named it twice), a new code none. Nothing
// when a code marked in the old grid has no button in the new list: the
// grid cannot show it there.
std::optional<std::vector<Knopf>> umordnen(const QStringList &alt, const std::vector<Knopf> &grid, const QStringList &neu);

// Reads what the window shows of the student. Throws Db::Error.
Schuelerwahl lade(const QString &jahrgang, int area, qint64 sch);

// Level of the bulk entry and removal: "eA" only in area 3 when the level
// pop-up reads "eA".
QString niveau(const QString &nivoText, int area);

// Stores the grid of the student (one entry per shown position of codes):
// memberships first, then the choice rows, in area 3 also the weekly
// hours, which `stunden` receives. A chosen subject keeps a course of its
// level the student sits in, else he joins its base course; he leaves the
// courses of the other level, and of both levels for a subject not chosen
// or a profile subject without its level toggle. Choice rows: those of the
// other large area go, those of this area are the pressed buttons (a
// pressed profile subject too), one row per subject: a code listed twice
// (letter case ignored) is one subject, chosen when one of its buttons is
// pressed, at the higher level when one of its level toggles is. Rows of
// subjects listed beyond position 50 stay. In area 6 the year group's
// area-3 and "VS" courses go with their memberships, unless its stored
// stage is the main phase ("Studienstufe"). The window passes what it
// loaded of the student (his choice rows of both large areas and of the
// profile, his memberships of the area): changed since, nothing is written.
bool speichern(const QString &jahrgang, int area, qint64 sch, const QStringList &codes,
               const std::vector<Knopf> &knoepfe, int *stunden = nullptr, const Wahlstand &stand = {});
// What the store of a student writes over (for Wahlstand).
Wahlstand::Umfang speicherUmfang(int area);

// The choice rows of the area as every way in writes them: one row per
// student and subject (letter case ignored). A subject set again takes the
// new level in its first row and its further rows go; a subject not yet
// stored gets a row; subjects not set stay as they are. Reads the area's
// rows once; inside a transaction, schreiben() once at the end.
class Fachwahlen {
public:
    Fachwahlen(const QString &jahrgang, int area);
    void setze(qint64 sch, const QString &fach, const QString &niveau);
    // Every subject stored twice keeps its first row (after rows were
    // moved in from another area).
    void doppelteWeg();
    void schreiben();

private:
    struct Zeile {
        qint64 rowid = 0; // 0: new
        qint64 sch = 0;
        QString fach;
        QString kursart;
        bool geaendert = false;
        bool beruehrt = false;
        QList<qint64> weg; // further rows of the subject
    };
    static QString schluessel(qint64 sch, const QString &fach);

    QString m_jahrgang;
    QString m_area;
    QHash<QString, Zeile> m_zeilen;
    QStringList m_neu; // keys of new rows, in order
};

// One subject at one level for students, as the bulk entry and the choice
// import enter it: the student leaves the subject's courses of the other
// level, joins a course of the level (the base course unless he sits in
// one), and his choice row of the subject takes the level. Inside a
// transaction; schreiben() once at the end.
class Eintrag {
public:
    Eintrag(const QString &jahrgang, int area);
    void eintragen(qint64 sch, const QString &fach, const QString &niveau);
    void schreiben();

private:
    KurseSchueler::Umbelegung m_kurse;
    Fachwahlen m_wahlen;
};

// Rows moved into the area from another: one row per student and subject
// again, the first stored staying. Inside a transaction.
void einmalJeFach(const QString &jahrgang, int area);

// For each student: the subject at the level (Eintrag), the level the same
// for all.
bool fachEintragen(const QString &jahrgang, int area, const QList<qint64> &schueler, const QString &fach,
                   const QString &niveau);
// For each student: out of the subject's courses of the level, and his
// first choice row of the subject at that level deleted.
bool fachLoeschen(const QString &jahrgang, int area, const QList<qint64> &schueler, const QString &fach,
                  const QString &niveau);

// The area argument of the weekly hours that counts the courses of every
// area (the profile choice entry); the large-area entry counts its own.
constexpr int AlleBereiche = 0;

// Stored weekly hours (Wostu); 0 for a student not in the year group.
// Throws Db::Error.
int SchStunden(const QString &jahrgang, qint64 sch);
// The weekly hours as the choices make them: the hours of the profile that
// counts (the slot with role 1 of the profile choice) plus
// those of every course of the area (every area with AlleBereiche) the
// student belongs to, profile courses excepted. Throws Db::Error.
int stundenBerechnen(const QString &jahrgang, int area, qint64 sch);
// Computes and stores them; `stunden` receives them.
bool SchAddStunden(const QString &jahrgang, int area, qint64 sch, int *stunden = nullptr);
// The same for every student of the list, in one transaction.
bool stundenAddieren(const QString &jahrgang, int area, const QList<qint64> &schueler);

} // namespace OberstufenWahl
