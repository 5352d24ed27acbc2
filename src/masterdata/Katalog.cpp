/*
 * Queries and changes the rows of Faecher and carries a change into the tables that repeat a code.
 * Changes run inside Db::transaction, and a Db::Refused thrown in its body gives up the whole
 * change. The editors load a row as a Db::Formular and hand it back on saving; a changed code then
 * goes through Kuerzelfeld into Kuerzelregel. Deletion works through the tables here itself, in an
 * order that its subquery and the closing signals depend on.
 */
#include "masterdata/Katalog.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/text/Fachkuerzel.h"
#include "masterdata/Bereichslisten.h"
#include "masterdata/Kuerzelregel.h"
#include "masterdata/Spalten.h"

#include <QSqlQuery>

namespace Katalog {

namespace {

Eintrag eintrag(const QSqlQuery &q)
{
    Eintrag e;
    e.rowid = q.value(0).toLongLong();
    e.kuerzel = q.value(1).toString();
    e.name = q.value(2).toString();
    e.art = q.value(3).toInt();
    e.bewFeld = q.value(4).toInt();
    return e;
}

// The column order is the one eintrag reads by position, so both change together. The closing
// blank lets a condition be appended directly.
const QString Auswahl = QStringLiteral("SELECT rowid, FachKuerzel, Fachname, Art, BewFeld FROM Faecher ");

std::optional<Eintrag> erstes(const QString &bedingung, const QVariantList &werte)
{
    QSqlQuery q = Db::exec(Auswahl + bedingung + QStringLiteral(" ORDER BY rowid LIMIT 1"), werte);
    if (!Db::next(q))
        return std::nullopt;
    return eintrag(q);
}

// The rows of the kind: sports, or subjects (neither sport nor profile code).
QString artBedingung(int art, const char *spalte = "Art")
{
    // Any kind but Sport gets the subject condition, Profil included. The column name becomes part
    // of the SQL text, so it must be one of the program's own names.
    return art == Sport ? QStringLiteral("%1 = 7").arg(QLatin1String(spalte))
                        : QStringLiteral("%1 NOT IN (7, 8)").arg(QLatin1String(spalte));
}

// A code column matching the code as entered or in capitals.
QString kuerzelBedingung(const char *spalte = "FachKuerzel")
{
    // The column is filled in twice, and the two question marks need two bound values: the code
    // and its raised-level form.
    return QStringLiteral("(%1 = ? OR %1 = ?)").arg(QLatin1String(spalte));
}

} // namespace

QList<Eintrag> liste(int art, int bewFeld)
{
    QList<Eintrag> out;
    try {
        QString sql = Auswahl + QStringLiteral("WHERE Art = ?");
        QVariantList werte {art};
        // With 0 no condition is added, so sports without a movement field are listed too.
        if (bewFeld > 0) {
            sql += QStringLiteral(" AND BewFeld = ?");
            werte << bewFeld;
        }
        QSqlQuery q = Db::exec(sql + QStringLiteral(" ORDER BY Fachname, rowid"), werte);
        while (Db::next(q))
            out << eintrag(q);
    } catch (const Db::Error &e) {
        Db::readFailed(e);
        // Entries read before the failure are dropped, so a partial list is not taken for the
        // whole one.
        return {};
    }
    return out;
}

std::optional<Eintrag> fach(const QString &kuerzel)
{
    return erstes(QStringLiteral("WHERE FachKuerzel = ? AND Art NOT IN (7, 8)"), {kuerzel});
}

std::optional<Eintrag> sportart(const QString &kuerzel)
{
    return erstes(QStringLiteral("WHERE FachKuerzel = ? AND Art = 7"), {kuerzel});
}

namespace {
Db::Formular formular(const QString &was, qint64 rowid, const QString &art, const QList<Db::Formular::Feld> &felder)
{
    // The kind is part of the row's condition: a row that has become another kind since is not
    // found, although its rowid still exists.
    return Db::Formular(was, QStringLiteral("Faecher"), QStringLiteral("rowid = ? AND ") + art, {rowid}, felder);
}

const Db::Formular::Feld KuerzelFeld {QStringLiteral("FachKuerzel"), QStringLiteral("Kürzel")};
const Db::Formular::Feld NameFeld {QStringLiteral("Fachname"), QStringLiteral("Name")};

// The editor's fields over the row loaded: a new code through the rule.
void schreiben(const Db::Formular &geladen, const Db::Formular::Werte &werte, const QString &kuerzel)
{
    // The editor object compares the code with the one loaded. A new code is checked and carried
    // everywhere first, then the remaining fields are written; an unchanged code goes straight to
    // the form with the others.
    Kuerzelfeld.schreiben(geladen, werte, kuerzel);
}
} // namespace

// Art::Katalog without a year group makes a rename reach the code as subject, sport and profile
// code, in all year groups.
const Kuerzelregel::Editor Kuerzelfeld {Kuerzelregel::Art::Katalog, QStringLiteral("FachKuerzel"), std::nullopt};

Db::Formular fachFormular(qint64 rowid)
{
    // The code read here names the row in the form's description; the form finds its row by rowid
    // and kind.
    const QString code = Db::scalar(QStringLiteral("SELECT FachKuerzel FROM Faecher WHERE rowid = ?"), {rowid}).toString();
    return formular(QStringLiteral("das Fach ") + code, rowid, artBedingung(Fach),
                    {KuerzelFeld, NameFeld, {QStringLiteral("Art"), QStringLiteral("Art")}});
}

Db::Formular sportFormular(qint64 rowid)
{
    const QString code = Db::scalar(QStringLiteral("SELECT FachKuerzel FROM Faecher WHERE rowid = ?"), {rowid}).toString();
    return formular(QStringLiteral("die Sportart ") + code, rowid, artBedingung(Sport),
                    {KuerzelFeld, NameFeld, {QStringLiteral("BewFeld"), QStringLiteral("Bewegungsfeld")}});
}

std::optional<qint64> fachSpeichern(qint64 rowid, const QString &kuerzel, const QString &name, const Db::Formular &geladen)
{
    qint64 geschrieben = rowid;
    const bool ok = Db::transaction([&] {
        // Set again inside the body, so a body run anew would not start from the rowid of an
        // insert that was undone.
        geschrieben = rowid;
        if (rowid > 0) {
            // The kind goes along with the user's fields: a subject loaded with Art 1 is stored
            // with Art 3 after saving.
            schreiben(geladen, {{KuerzelFeld.spalte, kuerzel}, {NameFeld.spalte, name}, {QStringLiteral("Art"), Fach}},
                      kuerzel);
            return;
        }
        // A second subject of a code would share its courses and choices.
        if (const QString da = Kuerzelregel::eintrag(Kuerzelregel::Art::Fach, kuerzel); !da.isEmpty())
            throw Db::Refused(QStringLiteral("Das Fach %1 gibt es schon. Es wurde nichts gespeichert.").arg(da));
        const QSqlQuery q = Db::exec(QStringLiteral("INSERT INTO Faecher (FachKuerzel, Fachname, Art) VALUES (?, ?, 3)"),
                                     {Spalten::wert(kuerzel), Spalten::wert(name)});
        geschrieben = q.lastInsertId().toLongLong();
    });
    // After a failure geschrieben may hold the rowid of an insert that was undone, so it is not
    // handed out.
    if (!ok)
        return std::nullopt;
    return geschrieben;
}

bool sportSpeichern(const QString &kuerzel, const QString &name, int bewFeld, const Db::Formular &geladen)
{
    return Db::transaction([&] {
        if (geladen.gefunden()) {
            // BewFeld joins these only when it differs as a number: a loaded NULL reads as 0, so
            // choosing none over it writes nothing.
            Db::Formular::Werte werte {{KuerzelFeld.spalte, kuerzel}, {NameFeld.spalte, name}};
            // No field chosen is the 0 of a sport stored without one.
            if (bewFeld != geladen.wert(QStringLiteral("BewFeld")).toInt())
                werte.append({QStringLiteral("BewFeld"), bewFeld});
            schreiben(geladen, werte, kuerzel);
            return;
        }
        // A second sport of a code would share its courses and choices.
        if (const QString da = Kuerzelregel::eintrag(Kuerzelregel::Art::Sport, kuerzel); !da.isEmpty())
            throw Db::Refused(QStringLiteral("Die Sportart %1 gibt es schon. Es wurde nichts gespeichert.").arg(da));
        Db::exec(QStringLiteral("INSERT INTO Faecher (FachKuerzel, Fachname, Art, BewFeld) VALUES (?, ?, 7, ?)"),
                 {Spalten::wert(kuerzel), Spalten::wert(name), bewFeld});
    });
}

QStringList jahrgaengeMitKursen(const QString &kuerzel, int art)
{
    QStringList out;
    // COALESCE lets DISTINCT fold courses with a NULL and with an empty year group into one entry,
    // the empty name.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT DISTINCT COALESCE(Jahrgang, '') FROM Kurse WHERE %1 AND %2 ORDER BY 1")
                               .arg(artBedingung(art), kuerzelBedingung()),
                           {kuerzel, Fachkuerzel::erhoehtesKuerzel(kuerzel)});
    while (Db::next(q))
        out << q.value(0).toString();
    return out;
}

bool loeschen(const QString &kuerzel, int art)
{
    const QVariantList code {Spalten::wert(kuerzel), Spalten::wert(Fachkuerzel::erhoehtesKuerzel(kuerzel))};
    // Faecher and Kurse both have the columns Art and FachKuerzel, so one condition and one pair
    // of values serve all three deletions below.
    const QString kurse = artBedingung(art) + QStringLiteral(" AND ") + kuerzelBedingung();
    return Db::transaction([&] {
        Db::exec(QStringLiteral("DELETE FROM Faecher WHERE ") + kurse, code);
        // The memberships must go before the courses: the subquery looks their numbers up in Kurse
        // and would find none once those rows are deleted.
        Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE KursNummer IN (SELECT KursNummer FROM Kurse WHERE %1)").arg(kurse),
                 code);
        Db::exec(QStringLiteral("DELETE FROM Kurse WHERE ") + kurse, code);

        // In each choice row the first slot holding the code is emptied;
        // its role stays.
        QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, Fach1, Fach2, Fach3, Fach4 FROM SchWahl_I WHERE ") + artBedingung(art));
        // Row and slot are noted during the read and written afterwards, so the table is not
        // changed under the running query.
        QList<std::pair<qint64, int>> leeren;
        while (Db::next(q))
            for (int slot = 1; slot <= 4; ++slot)
                if (!kuerzel.isEmpty() && q.value(slot).toString().compare(kuerzel, Qt::CaseInsensitive) == 0) {
                    // For "Mat", a row with Deu, MAT, Mat, Eng notes slot 2: letter case is
                    // ignored and the search of that row ends there.
                    leeren.append({q.value(0).toLongLong(), slot});
                    break;
                }
        for (const auto &[rowid, slot] : leeren)
            Db::exec(QStringLiteral("UPDATE SchWahl_I SET Fach%1 = '' WHERE rowid = ?").arg(slot), {rowid});

        // The kinds are compared as text in this table, so artBedingung with its numbers does not
        // serve here.
        if (art != Sport)
            Db::exec(QStringLiteral("DELETE FROM SchWahl_II WHERE %1 AND Art NOT IN ('7', '8')").arg(kuerzelBedingung("Fach")),
                     code);
        // The code leaves the year groups' lists too, so no list names a
        // subject that has gone.
        if (!kuerzel.isEmpty())
            Bereichslisten::entfernen({kuerzel, Fachkuerzel::erhoehtesKuerzel(kuerzel)},
                                      art == Sport ? QList<int> {7} : QList<int> {1, 2, 3, 4, 5, 6});
        // After the lists: a window that follows both has let the code go
        // before it reads its courses anew.
        ProgramSignals::kurseGespeichert(QString()); // courses of every year group
    });
}

bool bereinigen(int art, const QStringList &kuerzel)
{
    return Db::transaction([&] {
        QStringList erledigt;
        for (const QString &k : kuerzel) {
            if (erledigt.contains(k))
                continue;
            erledigt << k;
            // The smallest rowid is sought within the same kind and code: of rows 4, 9 and 12 with
            // one code, 9 and 12 go. A code with a single row loses nothing, as its rowid is not
            // above itself.
            Db::exec(QStringLiteral("DELETE FROM Faecher WHERE Art = ? AND FachKuerzel = ? AND rowid > "
                                    "(SELECT MIN(rowid) FROM Faecher WHERE Art = ? AND FachKuerzel = ?)"),
                     {art, k, art, k});
        }
        // This covers the whole kind whatever codes were passed, so an empty list still clears the
        // entries with an empty code.
        Db::exec(QStringLiteral("DELETE FROM Faecher WHERE Art = ? AND FachKuerzel = ''"), {art});
    });
}

bool umbenennen(const QString &alt, const QString &neu)
{
    // A refusal is thrown out of aendern before anything is written, and the caller sees it as
    // false.
    return Db::transaction([&] { Kuerzelregel::aendern({Kuerzelregel::Art::Katalog, alt, neu, std::nullopt}); });
}

} // namespace Katalog
