/*
 * Reads and writes the Lehrer table, the teacher register. A form loaded through formular goes
 * back into speichern, which updates the row it found or inserts a new one. Code changes go
 * through Kuerzelregel, so that every other place holding the code follows. The import may add a
 * second row for a code already held, and bereinigen removes such repeats afterwards.
 */
#include "masterdata/LehrerDaten.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/text/TextUtil.h"
#include "masterdata/Einlesen.h"
#include "masterdata/Spalten.h"

#include <QSqlQuery>

namespace LehrerDaten {

// Teachers of the same name keep their storage order through rowid. A read error is reported here
// and gives an empty list, never a partial one, so callers can't tell it from an empty register by
// the result.
QList<Lehrer> liste()
{
    QList<Lehrer> out;
    try {
        QSqlQuery q = Db::exec(
            QStringLiteral("SELECT LehrerKuerzel, LehrerAnrede, LehrerName FROM Lehrer ORDER BY LehrerName, rowid"));
        while (Db::next(q))
            out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    } catch (const Db::Error &e) {
        Db::readFailed(e);
        return {};
    }
    return out;
}

// Unlike liste, this doesn't catch Db::Error, so the caller must. Where a code stands twice, the
// lowest rowid wins, the same row that formular loads and bereinigen keeps.
std::optional<Lehrer> finde(const QString &kuerzel)
{
    QSqlQuery q = Db::exec(QStringLiteral("SELECT LehrerKuerzel, LehrerAnrede, LehrerName FROM Lehrer "
                                          "WHERE LehrerKuerzel = ? ORDER BY rowid LIMIT 1"),
                           {kuerzel});
    if (!Db::next(q))
        return std::nullopt;
    return Lehrer {q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

// Only the first letter counts, in either case: "h" and "Hr." both give "Herr". Any other first
// letter, or an empty field, gives an empty string.
QString anredeAusListe(const QString &feld)
{
    if (feld.isEmpty())
        return QString();
    switch (feld.at(0).toUpper().unicode()) {
    case 'H':
        return QStringLiteral("Herr");
    case 'F':
        return QStringLiteral("Frau");
    case 'S':
        return QStringLiteral("Schule");
    default:
        return QString();
    }
}

Db::Formular formular(const QString &kuerzel)
{
    // The row is held by rowid, not by its code, so the form still points to the same teacher
    // after a rename. An unknown code gets -1, which matches no ordinary row; speichern then
    // inserts.
    const QVariant rowid =
        Db::scalar(QStringLiteral("SELECT rowid FROM Lehrer WHERE LehrerKuerzel = ? ORDER BY rowid LIMIT 1"), {kuerzel});
    return Db::Formular(QStringLiteral("der Lehrer ") + kuerzel, QStringLiteral("Lehrer"), QStringLiteral("rowid = ?"),
                        {rowid.isValid() ? rowid : QVariant(qint64(-1))},
                        {{QStringLiteral("LehrerKuerzel"), QStringLiteral("Kürzel")},
                         {QStringLiteral("LehrerAnrede"), QStringLiteral("Anrede")},
                         {QStringLiteral("LehrerName"), QStringLiteral("Name")}});
}

const Kuerzelregel::Editor Kuerzelfeld {Kuerzelregel::Art::Lehrer, QStringLiteral("LehrerKuerzel"), std::nullopt};

bool speichern(const Lehrer &lehrer, const Db::Formular &geladen)
{
    return Db::transaction([&] {
        // The teacher loaded: only what the user changed, so a code renamed
        // elsewhere meanwhile is not put back. (A new code's carry sends the
        // teachers' notice itself.)
        if (geladen.gefunden()) {
            const Db::Formular::Werte werte {{QStringLiteral("LehrerKuerzel"), lehrer.kuerzel},
                                             {QStringLiteral("LehrerAnrede"), lehrer.anrede},
                                             {QStringLiteral("LehrerName"), lehrer.name}};
            if (!Kuerzelfeld.neuesKuerzel(geladen, lehrer.kuerzel))
                ProgramSignals::lehrerGespeichert();
            Kuerzelfeld.schreiben(geladen, werte, lehrer.kuerzel);
            return;
        }
        ProgramSignals::lehrerGespeichert();
        // The lookup ignores letter case: with "ABE" stored, a new "abe" is refused, and the
        // message names the stored spelling.
        if (const QString da = Kuerzelregel::eintrag(Kuerzelregel::Art::Lehrer, lehrer.kuerzel); !da.isEmpty())
            throw Db::Refused(QStringLiteral("Den Lehrer %1 gibt es schon. Es wurde nichts gespeichert.").arg(da));
        // A form of address that isn't recognised is kept as typed here, whereas importieren
        // stores the empty result.
        const QString anrede = anredeAusListe(lehrer.anrede);
        Db::exec(QStringLiteral("INSERT INTO Lehrer (LehrerKuerzel, LehrerAnrede, LehrerName) VALUES (?, ?, ?)"),
                 {Spalten::wert(lehrer.kuerzel), Spalten::wert(anrede.isEmpty() ? lehrer.anrede : anrede),
                  Spalten::wert(lehrer.name)});
    });
}

bool loeschen(const QStringList &kuerzel)
{
    return Db::transaction([&] {
        // All codes go in one transaction, so a failure keeps every row. Only the register's rows
        // are deleted here.
        for (const QString &k : kuerzel)
            Db::exec(QStringLiteral("DELETE FROM Lehrer WHERE LehrerKuerzel = ?"), {k});
        ProgramSignals::lehrerGespeichert();
    });
}

// A strict comparison, fit for sorting: names that are equal apart from letter case are not less
// either way round.
bool kleiner(const QString &nameA, const QString &nameB)
{
    using globalsModule::umlauteAusgeschrieben;
    return QString::compare(umlauteAusgeschrieben(nameA), umlauteAusgeschrieben(nameB), Qt::CaseInsensitive) < 0;
}

// Checks only that both codes are filled in; whether the new one is free is decided in
// Kuerzelregel::aendern, inside the transaction.
QString pruefeKuerzelAenderung(const QString &alt, const QString &neu)
{
    if (alt.isEmpty() || neu.isEmpty())
        return QStringLiteral("Bitte das bisherige Kürzel (von) und das neue Kürzel (in) eingeben.");
    return QString();
}

bool kuerzelAendern(const QString &alt, const QString &neu)
{
    if (!pruefeKuerzelAenderung(alt, neu).isEmpty())
        return false;
    return Db::transaction([&] { Kuerzelregel::aendern({Kuerzelregel::Art::Lehrer, alt, neu, std::nullopt}); });
}

bool bereinigen()
{
    return Db::transaction([] {
        // Keeps the lowest rowid of each code: of rows 3 and 7, both "ABE", row 7 goes, whatever
        // its name says. Rows with a NULL code are left alone, since they aren't repeats of one
        // another.
        Db::exec(QStringLiteral("DELETE FROM Lehrer WHERE LehrerKuerzel IS NOT NULL AND rowid NOT IN "
                                "(SELECT MIN(rowid) FROM Lehrer WHERE LehrerKuerzel IS NOT NULL GROUP BY LehrerKuerzel)"));
        ProgramSignals::lehrerGespeichert();
    });
}

std::optional<Textdatei::Bilanz> importieren(const QStringList &zeilen)
{
    return Einlesen::jedeZeile(zeilen, 4, [](int nummer, const QStringList &f, Textdatei::Bilanz &bilanz) {
        // A teacher held in another letter case is that teacher: the row
        // takes the stored spelling ("Lehrerdatei prüfen" drops it then).
        const QString gespeichert = f.at(0).isEmpty() ? QString() : Kuerzelregel::eintrag(Kuerzelregel::Art::Lehrer, f.at(0));
        Db::exec(QStringLiteral("INSERT INTO Lehrer (LehrerKuerzel, LehrerAnrede, LehrerName) VALUES (?, ?, ?)"),
                 {gespeichert.isEmpty() ? f.at(0) : gespeichert, Spalten::wert(anredeAusListe(f.value(1))),
                  Spalten::wert(f.value(3))});
        // Counted before the check below, so a line with a misplaced name is both taken and
        // reported.
        bilanz.nimm();
        // "ABE;Frau;;Abel": the name moved up into the third field, which
        // is not stored.
        if (f.value(3).isEmpty() && !f.value(2).isEmpty())
            bilanz.nichtUebernommen(
                nummer, QStringLiteral("Feld 3 nicht gespeichert und kein Name in Feld 4: leere Felder rücken auf"));
    });
}

} // namespace LehrerDaten
