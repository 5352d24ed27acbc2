/*
 * Reads and changes Fach1 in the SchWahl_I rows of A1 and A2. The helper zeile picks the one row
 * that counts, and setzen and leeren work on that row without opening a transaction, which the
 * public functions do around them. Clearing a choice empties Fach1 but keeps the row, so a missing
 * row and an empty one are different states that both mean no choice.
 */
#include "choices/WahlenADaten.h"

#include "common/db/Db.h"

#include <QSqlQuery>

namespace WahlenADaten {

namespace {

struct Zeile {
    qint64 rowid = 0;
    QString fach;
};

// The student's first row of the area. Throws Db::Error.
std::optional<Zeile> zeile(const QString &jahrgang, int area, qint64 schNr)
{
    // The fixed order makes reading and writing meet the same row if a student has more than one
    // in the area.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, Fach1 FROM SchWahl_I WHERE SchNummer = ? AND Jahrgang = ? "
                                          "AND Art = ? ORDER BY rowid LIMIT 1"),
                           {schNr, jahrgang, area});
    if (!Db::next(q))
        return std::nullopt;
    return Zeile {q.value(0).toLongLong(), q.value(1).toString()};
}

// Inside a transaction: Fach1 of the first row, or a new row.
void setzen(const QString &jahrgang, qint64 schNr, const QString &code, int area)
{
    // Looks first and then writes, which is why it belongs inside a transaction. A student listed
    // twice in one bulk action gets one row: the second call finds the row the first one added.
    if (const auto z = zeile(jahrgang, area, schNr))
        Db::exec(QStringLiteral("UPDATE SchWahl_I SET Fach1 = ? WHERE rowid = ?"), {code, z->rowid});
    else
        Db::exec(QStringLiteral("INSERT INTO SchWahl_I (SchNummer, Art, Jahrgang, Fach1) VALUES (?, ?, ?, ?)"),
                 {schNr, area, jahrgang, code});
}

// Inside a transaction: empties Fach1 when it holds the code.
void leeren(const QString &jahrgang, qint64 schNr, const QString &code, int area)
{
    const auto z = zeile(jahrgang, area, schNr);
    // A different subject stays untouched. Letter case does not matter, so de also clears a stored
    // De.
    if (z && z->fach.compare(code, Qt::CaseInsensitive) == 0)
        Db::exec(QStringLiteral("UPDATE SchWahl_I SET Fach1 = '' WHERE rowid = ?"), {z->rowid});
}

} // namespace

// Nothing means there is no row; empty text means there is a row without a subject, as leeren
// leaves it.
std::optional<QString> wahl(const QString &jahrgang, int area, qint64 schNr)
{
    if (const auto z = zeile(jahrgang, area, schNr))
        return z->fach;
    return std::nullopt;
}

bool Wahleintrag(const QString &jahrgang, qint64 schNr, const QString &code, int area)
{
    return Db::transaction([&] { setzen(jahrgang, schNr, code, area); });
}

bool WahlLoeschen(const QString &jahrgang, qint64 schNr, const QString &code, int area)
{
    return Db::transaction([&] { leeren(jahrgang, schNr, code, area); });
}

Wahlstand::Umfang speicherUmfang() { return {{A1, A2}, {}, {}}; }

bool speichern(const QString &jahrgang, qint64 schNr, const QString &codeA1, const QString &codeA2, const Wahlstand &stand)
{
    // With nothing to write, neither the transaction nor the check of stand takes place, and the
    // call counts as a success.
    if (codeA1.isEmpty() && codeA2.isEmpty())
        return true;
    return Db::transaction([&] {
        stand.pruefen();
        // An empty code leaves the stored choice of its area alone and does not clear it: De for
        // A1 and nothing for A2 writes only A1.
        if (!codeA1.isEmpty())
            setzen(jahrgang, schNr, codeA1, A1);
        if (!codeA2.isEmpty())
            setzen(jahrgang, schNr, codeA2, A2);
    });
}

// knopf is an index into faecher, negative if no button is chosen; that is either refused or read
// as the first subject. An index past the end, or an empty list, gives an empty code and so the
// message about an unknown one. The code is filled in even then, so callers have to go by fehler.
Fachwahl fachFuerSammelaktion(const QStringList &faecher, int knopf, bool ohneKnopfVerweigern)
{
    Fachwahl w;
    if (knopf < 0) {
        if (ohneKnopfVerweigern) {
            w.fehler = QStringLiteral("Bitte ein Fach wählen.");
            return w;
        }
        knopf = 0;
    }
    w.code = faecher.value(knopf);
    if (w.code.trimmed().isEmpty())
        w.fehler = QStringLiteral("Fachkürzel '") + w.code + QStringLiteral("' unbekannt.");
    return w;
}

// Overwrites whatever the students had chosen in the area; eintragenOhneWahl is the variant that
// spares existing choices.
bool eintragen(const QString &jahrgang, int area, const QString &code, const QList<qint64> &schueler)
{
    return Db::transaction([&] {
        for (const qint64 nr : schueler)
            setzen(jahrgang, nr, code, area);
    });
}

// Students whose stored subject is another one keep it.
bool loeschen(const QString &jahrgang, int area, const QString &code, const QList<qint64> &schueler)
{
    return Db::transaction([&] {
        for (const qint64 nr : schueler)
            leeren(jahrgang, nr, code, area);
    });
}

bool eintragenOhneWahl(const QString &jahrgang, int area, const QString &code, const QList<qint64> &schueler)
{
    return Db::transaction([&] {
        for (const qint64 nr : schueler) {
            // Three cases: no row gets a new one, an empty Fach1 is filled in the row just read,
            // and a stored subject stays. A student listed twice is filled once, as the second
            // pass finds the subject already there.
            const auto z = zeile(jahrgang, area, nr);
            if (!z)
                setzen(jahrgang, nr, code, area);
            else if (z->fach.isEmpty())
                Db::exec(QStringLiteral("UPDATE SchWahl_I SET Fach1 = ? WHERE rowid = ?"), {code, z->rowid});
        }
    });
}

} // namespace WahlenADaten
