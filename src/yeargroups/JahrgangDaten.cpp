/*
 * Reads, checks and deletes stored year groups and clears subjects from stored choices, without
 * any window of its own. Callers load an Auswahl through lesen() and later hand its Jahrgang to
 * neueStufe() or derselbe(), which load the year group again under the same name and compare
 * kennung to see whether it was made anew meanwhile. Deletion runs from entfernen() through
 * loeschen(), which accepts table names from the two fixed lists alone. Before a year group is
 * created, anlegenFragen() puts the counts from bestand() into its question.
 */
#include "yeargroups/JahrgangDaten.h"

#include "yeargroups/Kuerzel.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/dialogs/Dialogs.h"

#include <QSqlQuery>

namespace JahrgangDaten {

QStringList namen()
{
    // A failure midway also drops the names already read, so that a caller never takes a partial
    // list for the whole one.
    QStringList out;
    try {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge ORDER BY Jahrgang, rowid"));
        while (Db::next(q))
            out << q.value(0).toString();
    } catch (const Db::Error &e) {
        Db::readFailed(e);
        return {};
    }
    return out;
}

int grosserBereich(bool seki, const QString &stufe) { return Jahrgang::grosserBereich(seki, stufe); }

std::optional<QString> neueStufe(const Jahrgang &j)
{
    if (!j.vorhanden)
        return std::nullopt;
    // The order of the tests matters: jetzt is filled only when the read succeeds, so Db::read
    // must come before any access through it. The kennung is compared before the stage because
    // another year group under the same name says nothing about the stage of j.
    std::optional<Jahrgang> jetzt;
    if (!Db::read([&] { jetzt = Jahrgang::laden(j.name); }) || !jetzt->vorhanden || jetzt->kennung != j.kennung
        || jetzt->stufe == j.stufe)
        return std::nullopt;
    return jetzt->stufe;
}

bool derselbe(const Jahrgang &j)
{
    std::optional<Jahrgang> jetzt;
    if (!j.vorhanden || !Db::read([&] { jetzt = Jahrgang::laden(j.name); }))
        return true;
    // A year group deleted since counts as the same one too; only another kennung stored under the
    // name gives false.
    return !jetzt->vorhanden || jetzt->kennung == j.kennung;
}

// A read error is not caught here, whereas neueStufe() and derselbe() wrap the same load in
// Db::read.
std::optional<Auswahl> lesen(const QString &name)
{
    Jahrgang j = Jahrgang::laden(name);
    if (!j.vorhanden)
        return std::nullopt;

    Auswahl a;
    a.jahrgang = j.name;
    a.nummer = j.nummer;
    // The index into folge is the area number, so the large-area text comes from folge[6] or
    // folge[3], and grossArea must be set before wp14 is taken.
    a.grossArea = j.grosserBereich();
    a.wp12 = j.folge[1];
    a.wp34 = j.folge[2];
    a.wp14 = j.folge[std::size_t(a.grossArea)];
    a.wpa1 = j.folge[4];
    a.wpa2 = j.folge[5];

    if (j.klassenFehlen())
        a.hinweise.append({QStringLiteral("Die Klassen müssen noch eingerichtet werden.")});
    // The five lists the window shows, each with this window's words.
    const struct {
        int area;
        const char *doppelt;
        const char *zuViele; // empty: no bound
    } listen[] = {
        {1, "Identische Fachkürzel in WP1/2: Bitte löschen.", ""},
        {2, "Identische Fachkürzel in WP3/4: Bitte löschen.", ""},
        {a.grossArea, "Identische Fachkürzel im gr. Bereich: Bitte löschen.", ""},
        {4, "Identische Fachkürzel in WP3: Bitte löschen.",
         "Es sind zu viele Fächer im WP-Bereich 3. Höchstens 4 Fächer sind möglich."},
        {5, "Identische Fachkürzel in WP4: Bitte löschen.",
         "Es sind zu viele Fächer im WP-Bereich 4. Höchstens 4 Fächer sind möglich."},
    };
    // The notices keep the order of this table, and within one list the order cut-off codes,
    // duplicates, too many codes. The area must match the field filled above, or a message would
    // speak of another list.
    for (const auto &l : listen) {
        const QString abgeschnitten = j.abgeschnittenMeldung(l.area);
        if (!abgeschnitten.isEmpty())
            a.hinweise.append({abgeschnitten, true});
        // One notice for each entry doppelte() returns: two entries give the same message twice.
        for (int n = int(j.doppelte(l.area).size()); n > 0; --n)
            a.hinweise.append({QString::fromUtf8(l.doppelt)});
        // An empty zuViele starts with the terminating zero and so switches the bound off. With
        // five codes in area 4 the message is added, with four it is not.
        if (*l.zuViele && j.anzahl(l.area) > 4)
            a.hinweise.append({QString::fromUtf8(l.zuViele)});
    }
    // Moved last, because the notices above still read from j.
    a.wert = std::move(j);
    return a;
}

namespace {
// What every year group files under its name, and one table of its own.
QStringList jahrgangsTabellen(const char *eigene)
{
    return {QStringLiteral("Schueler"),   QStringLiteral("Kurse"),     QStringLiteral("SchKurse"),
            QStringLiteral("Jahrgaenge"), QStringLiteral("SchWahl_I"), QStringLiteral("SchWahl_II"),
            QString::fromLatin1(eigene)};
}
} // namespace

// Built once and handed out by reference. The list is both the default for loeschen() and part of
// its check, so a table added here becomes deletable there.
const QStringList &tabellenSEKI()
{
    static const QStringList t = jahrgangsTabellen("Klassen");
    return t;
}

const QStringList &tabellenOberstufe()
{
    static const QStringList t = jahrgangsTabellen("Profile");
    return t;
}

bool loeschen(const QString &jahrgang, const QStringList &tabellen)
{
    // An unknown table throws inside the transaction, so the rows already deleted from earlier
    // tables of the list come back.
    return Db::transaction([&] {
        for (const QString &t : tabellen) {
            // The table name goes into the statement: only known ones.
            if (!tabellenSEKI().contains(t) && !tabellenOberstufe().contains(t))
                throw Db::Refused(QStringLiteral("Interner Fehler: Die Tabelle %1 gehört nicht zu einem Jahrgang.").arg(t));
            Db::exec(QStringLiteral("DELETE FROM %1 WHERE Jahrgang = ?").arg(t), {jahrgang});
        }
        // Student windows are told only when the list included the students' table.
        if (tabellen.contains(QStringLiteral("Schueler")))
            ProgramSignals::schuelerGespeichert(jahrgang);
    });
}

bool entfernen(const QString &jahrgang, const QStringList &tabellen, const std::function<void()> &abgewaehlt)
{
    // After a failed deletion the year group is still there, so it stays chosen and the lists hear
    // nothing.
    if (!loeschen(jahrgang, tabellen))
        return false;
    // No window may go on writing to the deleted year group.
    if (abgewaehlt)
        abgewaehlt();
    // Every list of year groups follows, the deleting window's own too.
    emit ProgramSignals::instance().yearGroupsChanged();
    return true;
}

std::optional<Bestand> bestand(const QString &name)
{
    // Asked separately from the counts, so that a stored year group without students, courses or
    // choices still gives a Bestand, with three zeros, instead of nothing.
    if (!Db::scalar(QStringLiteral("SELECT 1 FROM Jahrgaenge WHERE Jahrgang = ? LIMIT 1"), {name}).isValid())
        return std::nullopt;
    const auto zahl = [&](const char *tabelle) {
        return Db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Jahrgang = ?").arg(QLatin1String(tabelle)), {name})
            .toLongLong();
    };
    Bestand b;
    b.schueler = zahl("Schueler");
    b.kurse = zahl("Kurse");
    // Counts rows of both choice tables, not students: 30 rows and 45 rows give 75.
    b.wahlen = zahl("SchWahl_I") + zahl("SchWahl_II");
    return b;
}

bool anlegenFragen(const QString &name)
{
    const QString endgueltig = QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden.");
    std::optional<Bestand> b;
    // An empty name skips the read and gets the general question. When the read fails the answer
    // is no, since the user could not be told what would be lost.
    if (!name.isEmpty() && !Db::read([&] { b = bestand(name); }))
        return false;
    if (!b)
        return globalsModule::ConfirmAktion(QStringLiteral("Vorhandene Jahrgangsdaten werden ggf. gelöscht. Weiter?"),
                                            endgueltig);
    // Only exactly one takes the singular: "1 Kurs", but "0 Kurse" and "2 Kurse".
    const auto anzahl = [](qint64 n, const char *eins, const char *mehr) {
        return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? eins : mehr);
    };
    return globalsModule::ConfirmAktion(
        QStringLiteral("Den Jahrgang %1 gibt es schon. Er wird mit allen seinen Daten gelöscht und neu angelegt. Weiter?")
            .arg(name),
        QStringLiteral("Gelöscht werden %1, %2 und %3. ")
                .arg(anzahl(b->schueler, "Schüler", "Schüler"), anzahl(b->kurse, "Kurs", "Kurse"),
                     anzahl(b->wahlen, "Wahl", "Wahlen"))
            + endgueltig);
}

bool loeschWahl(const QString &jahrgang, const QString &fach, const QString &tabelle, int area)
{
    // Any other table is refused with false before the database is touched; loeschWahl1() handles
    // SchWahl_II.
    if (tabelle != QLatin1String("SchWahl_I"))
        return false;
    return Db::transaction([&] {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, Fach1, Fach2, Fach3, Fach4 FROM SchWahl_I "
                                              "WHERE Jahrgang = ? AND Art = ?"),
                               {jahrgang, area});
        while (Db::next(q)) {
            // The slot number is also the column index in the result, because rowid takes index 0;
            // the order of the SELECT must stay as it is.
            for (int slot = 1; slot <= 4; ++slot) {
                if (q.value(slot).toString().compare(fach, Qt::CaseInsensitive) != 0)
                    continue;
                // Both %1 take the slot, so slot 3 sets Fach3 to empty and R3 to 0, and the two
                // never part.
                Db::exec(QStringLiteral("UPDATE SchWahl_I SET Fach%1 = '', R%1 = 0 WHERE rowid = ?").arg(slot),
                         {q.value(0)});
                // One slot is cleared per row: a row with the code in Fach2 and Fach4 keeps Fach4.
                break;
            }
        }
    });
}

bool loeschWahl1(const QString &jahrgang, const QString &fach, const QString &tabelle, int area)
{
    if (tabelle != QLatin1String("SchWahl_II"))
        return false;
    return Db::transaction([&] {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, Fach FROM SchWahl_II WHERE Jahrgang = ? AND Art = ?"),
                               {jahrgang, QString::number(area)});
        // The rowids are gathered first, so that no row is deleted while the query is still
        // walking the table.
        QVariantList weg;
        while (Db::next(q))
            if (q.value(1).toString().compare(fach, Qt::CaseInsensitive) == 0)
                weg << q.value(0);
        for (const QVariant &id : weg)
            Db::exec(QStringLiteral("DELETE FROM SchWahl_II WHERE rowid = ?"), {id});
    });
}

} // namespace JahrgangDaten
