#pragma once
// Students of a year group without the window: list and sort key, save,
// delete, and the class order letters checked when the window closes.
#include <QList>
#include <QString>

#include <optional>

namespace SchuelerDaten {

struct Schueler {
    qint64 nummer = 0;
    QString name, vorname, klasse, tutor;
    bool status = false; // special educational needs ("I")
};

// Sort key of the student lists: surname without its first "von der " and
// then its first "von ", umlauts and ß spelt out, plus the first two
// characters of the first name.
QString sortKey(const QString &name, const QString &vorname);
// Strict ordering by that key, without regard to case.
bool kleiner(const Schueler &a, const Schueler &b);

// The students of the year group in name order; empty for a blank name.
QList<Schueler> liste(const QString &jahrgang);
std::optional<Schueler> finde(qint64 nummer, const QString &jahrgang);

// Inserts a new student into the year group; returns the new number, or
// nothing when the save failed.
std::optional<qint64> neu(const QString &jahrgang, const Schueler &s);
// Changes the student of that number in the year group; false on failure.
// A student no longer in the year group is left alone.
bool aendern(const QString &jahrgang, const Schueler &s);
// Deletes the students with their memberships and choices; the sizes of
// their courses go down in the same transaction.
bool loeschen(const QList<qint64> &nummern);

// Gives classes of the year group without an order letter the letter of
// their place in name order, then warns when the letters are not distinct.
void klassID(const QString &jahrgang);

} // namespace SchuelerDaten
