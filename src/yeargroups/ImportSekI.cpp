/*
 * Copies one year group's classes and students from a sibling database into a year group here,
 * either replacing it or adding to it, and reports the result as messages for the user. The
 * sibling's tables and columns are checked first, and then all writing happens in a single
 * transaction: subjects and teachers, classes, students, and only when replacing, the year group's
 * own row with its elective lists. The level test decides both which columns are demanded up front
 * and which are read later, so the check and the reads have to stay in step. Data gathered inside
 * the transaction is turned into hints only after it has succeeded.
 */
#include "yeargroups/ImportSekI.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/text/Fachkuerzel.h"
#include "common/text/Kurzname.h"
#include "common/text/Namensform.h"
#include "common/text/Namenssuche.h"
#include "common/text/TextUtil.h"
#include "masterdata/Bereichslisten.h"
#include "yeargroups/JahrgangDaten.h"

#include <QSqlQuery>

#include <optional>
#include <vector>

namespace ImportSekI {

// Exact match on the two-digit form: "07" passes, "7" and "07a" do not. This matters beyond
// validation, because an accepted value becomes part of column names in SQL text.
bool istKlassenstufe(const QString &stufe)
{
    static const QStringList stufen = {QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"),
                                       QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("10")};
    return stufen.contains(stufe);
}

namespace {
// The five list columns of a class level (only a checked level gets here).
QStringList listenSpalten(const QString &stufe)
{
    // For "07" this yields JgWP1_07 to JgWP5_07. The order counts: the import reads the result
    // columns by position and picks the subject area from the index.
    QStringList out;
    for (int i = 1; i <= 5; ++i)
        out << QStringLiteral("JgWP%1_%2").arg(i).arg(stufe);
    return out;
}
} // namespace

QList<Geschwister::Tabelle> tabellen(bool ersetzen, const QString &stufe)
{
    QList<Geschwister::Tabelle> t = {
        {QStringLiteral("Faecher"), {QStringLiteral("FachKuerzel"), QStringLiteral("Fachname")}},
        {QStringLiteral("Lehrer"), {QStringLiteral("LehrerKuerzel"), QStringLiteral("LehrerAnrede"), QStringLiteral("LehrerName")}},
        {QStringLiteral("Klassen"),
         {QStringLiteral("Jahrgang"), QStringLiteral("KlasseID"), QStringLiteral("KlasseKurz"), QStringLiteral("Tutor1"),
          QStringLiteral("Tutor2"), QStringLiteral("Tutor3")}},
        {QStringLiteral("Schueler"),
         {QStringLiteral("Jahrgang"), QStringLiteral("SchNummer"), QStringLiteral("Name"), QStringLiteral("Vorname"),
          QStringLiteral("Status"), QStringLiteral("Klasse")}},
    };
    // The year group table is demanded only when replacing, since adding students never reads it
    // from the sibling. The list columns join in only for a known level; without one the import
    // merely asks whether the year group exists there.
    if (ersetzen)
        t.append({QStringLiteral("Jahrgaenge"),
                  QStringList {QStringLiteral("Jahrgang")} + (istKlassenstufe(stufe) ? listenSpalten(stufe) : QStringList())});
    return t;
}

// Keeps the first four codes in their order and hands the rest to the caller through weg, which
// may be null. With A, B, C, D, E the result is "A, B, C, D" and weg holds E; with four or fewer,
// weg is set to an empty list.
QString vierFaecher(const QString &liste, QStringList *weg)
{
    const QStringList codes = globalsModule::felderVon(liste, QStringLiteral(","));
    if (weg)
        *weg = codes.mid(4);
    return codes.mid(0, 4).join(QStringLiteral(", "));
}

Ergebnis importiere(const Geschwister::Datenbank &quelleDb, const QString &ziel, const QString &quelle, bool ersetzen,
                    const QString &stufe)
{
    Ergebnis e;
    // A non-empty message means a missing table or column, and the run ends here before anything
    // is written, with ok still false.
    e.meldung = quelleDb.fehlt(tabellen(ersetzen, stufe));
    if (!e.meldung.isEmpty())
        return e;
    // Filled inside the transaction and returned only if that succeeds. On failure e goes back
    // instead, so counts and hints of rows that were not kept never reach the caller.
    Ergebnis lauf;
    QStringList abgelehnt; // codes of the sibling the code rule refuses
    QString neuHinweis, mehrfachHinweis;
    e.ok = Db::transaction([&] {
        lauf = Ergebnis();
        if (ersetzen) {
            JahrgangDaten::loeschen(ziel, JahrgangDaten::tabellenSEKI());
        } else if (!Db::scalar(QStringLiteral("SELECT 1 FROM Jahrgaenge WHERE Jahrgang = ? LIMIT 1"), {ziel}).isValid()) {
            throw Db::Refused(QStringLiteral("Den Jahrgang %1 gibt es nicht. Bitte zuerst den Jahrgang auswählen, in "
                                             "den die Schüler geladen werden sollen.")
                                  .arg(ziel));
        }
        // Has to run before the elective lists are handled, as they are matched against the
        // catalogue this call adds to. The refused codes are kept because the list filter further
        // down extends the same collection.
        abgelehnt = Geschwister::faecherUebernehmen(quelleDb, false);
        Geschwister::lehrerUebernehmen(quelleDb);

        // Created on the first class row, so a sibling year group without classes draws no number.
        // KlassNummer is always assigned afresh, while KlasseID is carried over as it is.
        std::optional<Db::Nummern> klasse;
        QSqlQuery k = quelleDb.exec(QStringLiteral("SELECT KlasseID, KlasseKurz, Tutor1, Tutor2, Tutor3 FROM Klassen "
                                                   "WHERE Jahrgang = ?"),
                                    {quelle});
        while (Db::next(k)) {
            if (!klasse)
                klasse.emplace("Klassen", "KlassNummer");
            Db::exec(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseID, KlasseKurz, Jahrgang, Tutor1, Tutor2, "
                                    "Tutor3) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {klasse->naechste(), k.value(0).toString(), Namensform::bereinigt(k.value(1).toString()), ziel,
                      k.value(2).toString(),
                      k.value(3).toString(), k.value(4).toString()});
        }

        // A student keeps the sibling's number unless the school database
        // has it already (an earlier row of this run included); only such a
        // student gets a new number, above every number of both databases.
        // A row whose number is no positive whole number is no student's
        // row: it is skipped and named.
        struct Zeile {
            qint64 nr;
            QString name, vorname, status, klasse;
        };
        // All rows are read before the first is stored, because the highest sibling number must be
        // known before any new number is given out.
        std::vector<Zeile> zeilen;
        qint64 hoechste = 0;
        QSqlQuery s = quelleDb.exec(QStringLiteral("SELECT SchNummer, Name, Vorname, Status, Klasse FROM Schueler "
                                                   "WHERE Jahrgang = ?"),
                                    {quelle});
        while (Db::next(s)) {
            // The sibling's names and classes as names are stored here.
            const QString name = Namensform::bereinigt(s.value(1).toString());
            const QString vorname = Namensform::bereinigt(s.value(2).toString());
            // A row without a surname is dropped silently; this comes before the number check, so
            // it does not show up among the rows named as invalid.
            if (name.isEmpty())
                continue;
            const std::optional<qint64> nr = Geschwister::ganzzahl(s.value(0));
            if (!nr || *nr <= 0) {
                lauf.ungueltig << QStringLiteral("%1, %2 (%3)").arg(name, vorname,
                                                                     s.value(0).isNull() ? QStringLiteral("leer")
                                                                                         : s.value(0).toString());
                continue;
            }
            hoechste = std::max(hoechste, *nr);
            zeilen.push_back({*nr, name, vorname, s.value(3).toString(), Namensform::bereinigt(s.value(4).toString())});
        }
        // Example: the sibling has 12, 12 and 40, and 12 is free here. The first row keeps 12, the
        // second finds it taken by the first and gets a number above 40, and the third still keeps
        // 40. Without the raise to hoechste, a new number could take one that a later row is
        // entitled to keep.
        std::optional<Db::Nummern> frei;
        QList<qint64> neue;
        QStringList neueNamen;
        for (const Zeile &z : zeilen) {
            qint64 nr = z.nr;
            if (Db::scalar(QStringLiteral("SELECT 1 FROM Schueler WHERE SchNummer = ? LIMIT 1"), {nr}).isValid()) {
                if (!frei) {
                    frei.emplace("Schueler", "SchNummer");
                    frei->ueber(hoechste);
                }
                nr = frei->naechste();
                // The arg call with several strings replaces all places in one pass, so a percent
                // sign in a name cannot be mistaken for a placeholder.
                lauf.neueNummern << QStringLiteral("%1, %2 (%3 → %4)")
                                        .arg(z.name, z.vorname, QString::number(z.nr),
                                             QString::number(nr));
            }
            Db::exec(QStringLiteral("INSERT INTO Schueler (SchNummer, Jahrgang, Name, Vorname, Status, Klasse) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {nr, ziel, z.name, z.vorname, z.status, z.klasse});
            ++lauf.schueler;
            neue << nr;
            neueNamen << Kurzname::voll(z.name, z.vorname);
        }
        ProgramSignals::schuelerGespeichert(ziel);
        // Students added to a year group that is kept are named; a name
        // the year group has twice now is said.
        if (!ersetzen)
            neuHinweis = Namenssuche::neuHinweis(neueNamen);
        mehrfachHinweis = Namenssuche::mehrfachHinweis(Namenssuche::mehrfachUnter(ziel, neue));
        // Codes the catalogue refuses stay out of the lists as well.
        const auto ohneAbgelehnte = [&abgelehnt](const QString &liste) {
            // Besides returning the cleaned list, this adds newly refused codes to abgelehnt, each
            // once, so that the closing message covers codes found only in a list.
            QStringList weg;
            const QString rest = Fachkuerzel::ohneUnerlaubte(liste, &weg);
            for (const QString &c : weg)
                if (!abgelehnt.contains(c))
                    abgelehnt << c;
            return rest;
        };
        // Leaves only the transaction body; the closing hints are still put together afterwards.
        if (!ersetzen)
            return;

        const qint64 jahrgNummer = Db::nextNumber("Jahrgaenge", "JahrgNummer");
        // Without a known level there are no list columns to read, so the row gets just its
        // number, name and identifier, and only if the sibling has the year group.
        if (!istKlassenstufe(stufe)) {
            if (quelleDb.hatJahrgang(quelle))
                Db::exec(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, JahrgKennung) VALUES (?, ?, ?)"),
                         {jahrgNummer, ziel, Jahrgang::neueKennung()});
            return;
        }
        // Column names cannot be bound as SQL parameters, so they are put into the text; the level
        // test above limits them to the six fixed levels.
        QSqlQuery j = quelleDb.exec(QStringLiteral("SELECT %1 FROM Jahrgaenge WHERE Jahrgang = ? LIMIT 1")
                                        .arg(listenSpalten(stufe).join(QStringLiteral(", "))),
                                    {quelle});
        if (!Db::next(j))
            return; // the sibling has no row: no own row either
        // As "neuer Jahrgang" makes one: only the codes the catalogue holds
        // (the sibling's taken in before), in its spelling.
        QStringList l, ohneKatalog;
        for (int i = 0; i < 5; ++i) {
            QStringList weg;
            // Columns 0 and 1 are checked against area 1, columns 2 and 3 against area 2, column 4
            // against area 5. Refused codes are taken out first, so they are reported as refused
            // and not a second time as lacking in the catalogue.
            l << Bereichslisten::imKatalog(ohneAbgelehnte(j.value(i).toString()), i < 2 ? 1 : i < 4 ? 2 : 5, &weg);
            for (const QString &c : std::as_const(weg))
                if (globalsModule::kuerzelInListe(ohneKatalog, c).isEmpty())
                    ohneKatalog << c;
        }
        if (const QString h = Geschwister::ohneKatalogHinweis(ohneKatalog); !h.isEmpty())
            lauf.hinweise << h;
        Listen listen;
        listen.wp12 = l[0] + QLatin1Char(',') + l[1];
        listen.wp34 = l[2] + QLatin1Char(',') + l[3];
        QStringList weg1, weg2;
        // The fourth column is used twice: whole as the second half of wp34, and cut to four codes
        // here.
        listen.wpa1 = vierFaecher(l[3], &weg1);
        listen.wpa2 = vierFaecher(l[4], &weg2);
        if (!weg1.isEmpty())
            lauf.hinweise << QStringLiteral("Im Bereich A1 sind höchstens vier Fächer möglich; nicht übernommen: %1.")
                                 .arg(weg1.join(QStringLiteral(", ")));
        if (!weg2.isEmpty())
            lauf.hinweise << QStringLiteral("Im Bereich A2 sind höchstens vier Fächer möglich; nicht übernommen: %1.")
                                 .arg(weg2.join(QStringLiteral(", ")));
        Db::exec(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, Stufe, JahrgWP12, JahrgWP34, "
                                "JahrgWPA1, JahrgWPA2, JahrgKennung) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {jahrgNummer, ziel, stufe, listen.wp12, listen.wp34, listen.wpa1, listen.wpa2, Jahrgang::neueKennung()});
        // Set only once the row with the lists has been written; on the earlier returns the result
        // carries no lists.
        lauf.listen = listen;
    });
    if (!e.ok)
        return e;
    lauf.ok = true;
    lauf.neuNummeriert = int(lauf.neueNummern.size());
    QStringList vorne {QStringLiteral("%1 Schüler übernommen.").arg(lauf.schueler)};
    if (!neuHinweis.isEmpty())
        vorne << neuHinweis;
    if (!mehrfachHinweis.isEmpty())
        vorne << mehrfachHinweis;
    if (!lauf.neueNummern.isEmpty())
        vorne << QStringLiteral("%1 Schüler bekamen eine neue Schülernummer, weil ihre Nummer in der Datenbank schon "
                                "vergeben war: %2.")
                     .arg(QString::number(lauf.neuNummeriert), Geschwister::aufzaehlung(lauf.neueNummern));
    if (!lauf.ungueltig.isEmpty())
        vorne << QStringLiteral("Nicht übernommen, weil ihre Schülernummer keine positive ganze Zahl ist: %1.")
                     .arg(Geschwister::aufzaehlung(lauf.ungueltig));
    if (!abgelehnt.isEmpty())
        vorne << QStringLiteral("Nicht übernommen: ") + Fachkuerzel::meldung(abgelehnt);
    // The hints about the lists arose during the transaction, yet the student count and the hints
    // about students and refused codes are meant to be read first, so they go in front.
    lauf.hinweise = vorne + lauf.hinweise;
    return lauf;
}

} // namespace ImportSekI
