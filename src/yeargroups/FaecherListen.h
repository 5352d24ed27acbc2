#pragma once
// Saving the subject lists of the five choice areas of a year group (the
// window's own): checks every list first, asks about the removed codes that
// still have courses, then changes courses, choices, base courses and the
// year group's row in one transaction. The window loads its year group
// anew after the commit.
#include "common/db/Stand.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Jahrgang;

namespace FaecherListen {

// The rules every change of an area's list follows (this save and the
// master-data window's area buttons): at most MaxCodes codes, at most 4 in
// the areas without courses (A1, A2), three characters each, and in the
// subject areas (1 to 6) no code that Fachkuerzel refuses. Empty when the
// codes pass, else the message that refuses them.
QString pruefeCodes(int area, const QStringList &codes);
// Appends a code to a list text: alone when the list is empty, else after
// ", " (a trailing comma gets only the blank).
void anhaengen(QString &text, const QString &code);
// Creates the base course of the code in the area of the year group unless
// the area has a course of the code (compared without regard to case).
// Joins the caller's transaction.
void basiskursWennOhneKurs(const QString &jahrgang, const QString &kursArt, const QString &code, int area);

// A code dropped from an area's list by a save, with the numbers of its
// courses in the area (compared without regard to case).
struct Entfernt {
    int area = 0;
    QString code;
    QList<qint64> kurse;
};
// The codes of an area's stored list (vorher) that the new list (codes, the
// codes of text) drops. A code with courses is asked about first
// ("Sollen die Kurse und event. vorhandene Wahlen in Fra (Bereich 1/2) des
// Jahrgangs 07 gelöscht werden?", bereich naming the area where the window
// shows more than one): "Abbruch" keeps it, appended to text and codes.
// Asks before the save's transaction; throws Db::Error.
QList<Entfernt> entfernteFragen(const QString &jahrgang, int area, const QString &vorher, QString &text,
                                QStringList &codes, const QString &bereich = QString());
// Deletes the dropped codes' courses with their memberships and the choices
// of the codes in the area (SchWahl_II for areas 3 and 6, the slots of
// SchWahl_I otherwise), together: no membership outlives its choice. Inside
// the save's transaction.
void entfernteLoeschen(const QString &jahrgang, const QList<Entfernt> &entfernt);

// A list the window shows: the columns of the areas (read together) and
// how a message names it ("die Sportliste").
struct Liste {
    QList<int> areas;
    QString name;
};
// What a list save writes over, read now. The year group's row: its number
// (a year group made anew under the name is another one) and its stage,
// which decides where the lists go.
Db::Stand jahrgangStand(const QString &jahrgang);
// The lists, each a part of its own, so a refusal names the list that
// changed ("die Fächerliste des Bereichs A1 im Jahrgang 7a").
Db::Stand listenStand(const QString &jahrgang, const QList<Liste> &listen);
// The five lists of this window with the year group's row, taken when the
// window shows them.
Db::Stand stand(const Jahrgang &j);

struct Texte {
    QString wp12, wp34, wp14, wpa1, wpa2;
};

enum class Ergebnis { Gespeichert, Abgelehnt, Fehler };

// jahrgang: as the window loaded it (its stored lists are the previous
// ones). texte: the five list fields as typed; a code is stored as the
// catalogue spells it (Bereichslisten::wieImKatalog), one the catalogue
// lacks in every list as the first list that holds it; the year group's
// rows under another spelling follow in the same transaction
// (Kuerzelregel::angleichen). A code whose removal
// the user cancelled stays in its list: it is appended to the stored text,
// and texte then holds what was stored. geladen: stand() taken when the window
// showed the lists; when they changed elsewhere since (a code appended on
// the master-data page, a catalogue rename), the save stops with
// Db::Veraltet before it asks or writes anything (Abgelehnt).
Ergebnis speichern(const Jahrgang &jahrgang, Texte &texte, const Db::Stand &geladen);

} // namespace FaecherListen
