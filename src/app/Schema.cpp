/*
 * Holds the table layout of the school database as SQL text and uses that one text to create the
 * tables, to check a file and to bring an older one up to date. pruefen reads through the
 * connection it is handed and answers in sentences, while createTables and cleanUpAndMigrate write
 * through Db, each within one transaction. The check belongs before the migration, which relies on
 * the tables being there. Both share one list of late columns: the check tolerates their absence
 * and the migration adds them.
 */
#include "app/Schema.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "masterdata/Fachvorlage.h"

#include <QSqlError>
#include <QSqlQuery>

namespace Schema {

// The position matters: pruefen pairs statement i with tableNames().at(i), so both lists must keep
// the same order. spaltenVon cuts these texts at commas, so a type with a comma in it or a table
// constraint would be taken for a column.
const QStringList &createStatements()
{
    static const QStringList stmts = {
        QStringLiteral("CREATE TABLE Jahrgaenge (JahrgNummer Integer, Jahrgang VarChar, JahrgFaecher VarChar, "
                       "JahrgProfile VarChar, JahrgVS VarChar, JahrgSport VarChar, JahrgWP12 VarChar, "
                       "JahrgWP34 VarChar, JahrgWPA1 VarChar, JahrgWPA2 VarChar, BlockZahl Integer, "
                       "BlockZahl4 Integer, BlockZahlMax4 Integer, Stufe VarChar, NichtProfil integer, JahrgKennung VarChar)"),
        QStringLiteral("CREATE TABLE Schueler (SchNummer Integer, Vorname VarChar, Name VarChar, Jahrgang VarChar, "
                       "Tutor VarChar, WostuProfil Integer, Wostu Integer, Klasse VarChar, BewFeld VarChar, "
                       "Status VarChar)"),
        QStringLiteral("CREATE TABLE Faecher (FachNummer Integer, FachKuerzel VarChar, Fachname VarChar, "
                       "Art Integer, BewFeld Integer)"),
        QStringLiteral("CREATE TABLE Lehrer (LehrerNummer Integer, LehrerKuerzel VarChar, LehrerAnrede VarChar, "
                       "LehrerTitel VarChar, LehrerName VarChar, LehrerVorname VarChar)"),
        QStringLiteral("CREATE TABLE Klassen (KlassNummer Integer, KlasseKurz VarChar, KlasseID VarChar, "
                       "Jahrgang VarChar, Tutor1 VarChar, Tutor2 VarChar, Tutor3 VarChar)"),
        QStringLiteral("CREATE TABLE Profile (ProfilNummer Integer, Jahrgang VarChar, ProfilName VarChar, "
                       "ProfilKuerzel VarChar, ProfilFach1 VarChar, Pro1Stdn Integer, PF1Lehrer VarChar, "
                       "ProfilFach2 VarChar, Pro2Stdn Integer, PF2Lehrer VarChar, ProfilFach3 VarChar, "
                       "Pro3Stdn Integer, PF3Lehrer VarChar, ProfilFach4 VarChar, Pro4Stdn Integer, "
                       "PF4Lehrer VarChar, ProfilFach5 VarChar, Pro5Stdn Integer, PF5Lehrer VarChar)"),
        QStringLiteral("CREATE TABLE SchWahl_II (Jahrgang VarChar, SchNummer integer, Fach VarChar, Art VarChar, "
                       "Kursart VarChar)"),
        QStringLiteral("CREATE TABLE SchWahl_I (Jahrgang VarChar, SchNummer Integer, Art integer, Fach1 VarChar, "
                       "R1 Integer, Fach2 VarChar, R2 Integer, Fach3 VarChar, R3 Integer, Fach4 VarChar, "
                       "R4 Integer, BewFeld Integer)"),
        QStringLiteral("CREATE TABLE SchKurse (SchNummer Integer, KursNummer Integer, Jahrgang VarChar, "
                       "Status Integer, Art Integer)"),
        QStringLiteral("CREATE TABLE Kurse (KursNummer Integer, Jahrgang VarChar, KursKlassen Integer, Art Integer, "
                       "KursArt VarChar, FachKuerzel VarChar, KursNr VarChar, LehrerKuerzel VarChar, "
                       "Blocknummer Integer, KursStunden Integer, KursStatus Integer, WPNr VarChar, "
                       "BewFeld Integer, KursSchZ Integer, StuPla VarChar, Ort VarChar, Status Integer)"),
    };
    return stmts;
}

// Fachvorlage has no statement in this file and must stay behind the others; placed earlier, it
// would shift the pairing with createStatements().
const QStringList &tableNames()
{
    static const QStringList names = {
        QStringLiteral("Jahrgaenge"), QStringLiteral("Schueler"), QStringLiteral("Faecher"),
        QStringLiteral("Lehrer"),     QStringLiteral("Klassen"),  QStringLiteral("Profile"),
        QStringLiteral("SchWahl_II"), QStringLiteral("SchWahl_I"), QStringLiteral("SchKurse"),
        QStringLiteral("Kurse"),      QStringLiteral("Fachvorlage"),
    };
    return names;
}

bool isTableName(const QString &name)
{
    // SQLite ignores case in table names, so "kurse" has to count as "Kurse" here too.
    return tableNames().contains(name, Qt::CaseInsensitive);
}

namespace {
// The columns the start's migration adds to a file of an older version:
// the check lets a file without them pass.
struct Nachtrag {
    const char *tabelle;
    const char *spalte;
    const char *typ;
};
// Both columns also stand in the CREATE TABLE text, so a new file has them from the start and
// needs no ALTER.
const Nachtrag kNachtraege[] = {{"Jahrgaenge", "BlockZahlMax4", "Integer"}, {"Jahrgaenge", "JahrgKennung", "VarChar"}};

bool nachgetragen(const QString &tabelle, const QString &spalte)
{
    for (const Nachtrag &n : kNachtraege)
        if (tabelle.compare(QLatin1String(n.tabelle), Qt::CaseInsensitive) == 0
            && spalte.compare(QLatin1String(n.spalte), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The column names of one of the program's CREATE TABLE statements.
QStringList spaltenVon(const QString &create)
{
    // From "CREATE TABLE Klassen (KlassNummer Integer, KlasseKurz VarChar, ...)" the text between
    // the first "(" and the last ")" is split at the commas, giving KlassNummer, KlasseKurz and so
    // on. Without trimmed() the blank after a comma would make the first word empty.
    const qsizetype auf = create.indexOf(QLatin1Char('('));
    QStringList out;
    for (const QString &teil : create.mid(auf + 1, create.lastIndexOf(QLatin1Char(')')) - auf - 1).split(QLatin1Char(',')))
        out << teil.trimmed().section(QLatin1Char(' '), 0, 0);
    return out;
}

// The program's columns that the table of the file lacks, the migration's
// aside.
QStringList fehlendeSpalten(const QSqlDatabase &db, const QString &tabelle, const QString &create)
{
    QSqlQuery q(db);
    QStringList da;
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    q.addBindValue(tabelle);
    if (q.exec())
        while (q.next())
            da << q.value(0).toString();
    QStringList fehlen;
    // A Jahrgaenge table lacking BlockZahl4 and BlockZahlMax4 yields only BlockZahl4, because the
    // migration adds the other.
    for (const QString &s : spaltenVon(create))
        if (!da.contains(s, Qt::CaseInsensitive) && !nachgetragen(tabelle, s))
            fehlen << s;
    return fehlen;
}
} // namespace

QString pruefen(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY rowid"))) {
        const QSqlError e = q.lastError();
        return QStringLiteral("Ihr Aufbau lässt sich nicht lesen (%1).")
            .arg(Db::grund(e.nativeErrorCode(), e.databaseText().isEmpty() ? e.text() : e.databaseText()));
    }
    QStringList tabellen, fremd;
    while (q.next()) {
        const QString typ = q.value(0).toString();
        const QString name = q.value(1).toString();
        // Tables the program does not know are collected here as well but never reported, so extra
        // tables do not fail the check.
        if (typ == QLatin1String("table")) {
            tabellen << name;
        } else if (typ == QLatin1String("trigger")) {
            fremd << QStringLiteral("den Trigger „%1“").arg(name);
        } else if (typ == QLatin1String("view")) {
            fremd << QStringLiteral("die Sicht „%1“").arg(name);
        } else if (typ == QLatin1String("index") && !q.value(2).isNull()) {
            // An index without SQL is SQLite's own, for a table's key.
            fremd << QStringLiteral("den Index „%1“").arg(name);
        }
    }
    QStringList fehlen;
    for (const QString &t : tableNames())
        if (t != QLatin1String("Fachvorlage") && !tabellen.contains(t, Qt::CaseInsensitive))
            fehlen << t;
    QStringList saetze;
    if (fehlen.size() == 1)
        saetze << QStringLiteral("Ihr fehlt die Tabelle %1.").arg(fehlen.first());
    else if (!fehlen.isEmpty())
        saetze << QStringLiteral("Ihr fehlen die Tabellen %1.").arg(fehlen.join(QStringLiteral(", ")));
    // A column the migration does not add would fail every read of its
    // table afterwards.
    for (qsizetype i = 0; i < createStatements().size(); ++i) {
        // A table that is missing altogether has been named above; without this skip all its
        // columns would be listed too.
        if (!tabellen.contains(tableNames().at(i), Qt::CaseInsensitive))
            continue;
        const QStringList spalten = fehlendeSpalten(db, tableNames().at(i), createStatements().at(i));
        if (spalten.size() == 1)
            saetze << QStringLiteral("Ihrer Tabelle %1 fehlt die Spalte %2.").arg(tableNames().at(i), spalten.first());
        else if (!spalten.isEmpty())
            saetze << QStringLiteral("Ihrer Tabelle %1 fehlen die Spalten %2.")
                          .arg(tableNames().at(i), spalten.join(QStringLiteral(", ")));
    }
    if (!fremd.isEmpty())
        saetze << QStringLiteral("Sie enthält, was das Programm nicht anlegt: %1.").arg(fremd.join(QStringLiteral(", ")));
    // With nothing to report the list is empty and so is the result, which callers read as passed.
    return saetze.join(QLatin1Char(' '));
}

namespace {
// Asks through Db's own connection, unlike fehlendeSpalten. A table that does not exist gives no
// rows and therefore false.
bool hasColumn(const QString &table, const QString &column)
{
    QSqlQuery q = Db::exec(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    while (Db::next(q))
        if (q.value(0).toString().compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

bool createTables()
{
    // The statements have no IF NOT EXISTS: a single table already present makes the whole
    // creation fail and roll back.
    return Db::transaction([] {
        for (const QString &sql : createStatements())
            Db::exec(sql);
        Fachvorlage::anlegen();
    });
}

namespace {
bool alsEineAktion(const std::function<void()> &fn, std::optional<Db::Error> *fehler)
{
    return fehler ? Db::transaction(fn, *fehler) : Db::transaction(fn);
}

void kennungenNachtragen()
{
    // What tells a year group made anew under a stored name from the one
    // before: given to rows that lack it.
    QList<QVariant> ohne;
    // The rowids are gathered before the first UPDATE, so the rows are not changed while the query
    // is still walking over them. COALESCE treats NULL, as left by a newly added column, like an
    // empty value.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid FROM Jahrgaenge WHERE COALESCE(JahrgKennung, '') = ''"));
    while (Db::next(q))
        ohne << q.value(0);
    for (const QVariant &rowid : ohne)
        Db::exec(QStringLiteral("UPDATE Jahrgaenge SET JahrgKennung = ? WHERE rowid = ?"), {Jahrgang::neueKennung(), rowid});
}
} // namespace

bool cleanUpAndMigrate(std::optional<Db::Error> *fehler)
{
    return alsEineAktion([] {
        // Rows whose Jahrgang is NULL stay, since a comparison with NULL is never true.
        Db::exec(QStringLiteral("DELETE FROM Klassen WHERE Jahrgang = ''"));
        // The column has integer affinity, so SQLite turns '0' into the number 0 before comparing.
        Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE KursNummer = '0'"));
        Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE Art = '0' or Art is NULL"));
        Db::exec(QStringLiteral("DELETE FROM SchWahl_I WHERE Art = '0' or Art is NULL"));
        // A missing BlockZahlMax4 marks a file from before that column. Any
        // other failure of the probe (a damaged table) is reported as such.
        try {
            Db::exec(QStringLiteral("SELECT rowid, BlockZahlMax4 FROM Jahrgaenge"));
        } catch (const Db::Error &) {
            if (hasColumn(QStringLiteral("Jahrgaenge"), QStringLiteral("BlockZahlMax4")))
                throw;
        }
        // Each column is tested on its own: a file with BlockZahlMax4 but no JahrgKennung gets one
        // ALTER, and a second run adds nothing.
        for (const Nachtrag &n : kNachtraege)
            if (!hasColumn(QLatin1String(n.tabelle), QLatin1String(n.spalte)))
                Db::exec(QStringLiteral("ALTER TABLE %1 ADD Column %2 %3")
                             .arg(QLatin1String(n.tabelle), QLatin1String(n.spalte), QLatin1String(n.typ)));
        // Unlike the rows deleted above, these subjects are kept and only their Art is replaced.
        Db::exec(QStringLiteral("UPDATE Faecher SET Art = 3 WHERE art = '0' or Art is Null"));
        // Must follow the loop above: in an older file JahrgKennung exists only from there on.
        kennungenNachtragen();
        // pruefen lets a file without this table pass, so it has to be made here.
        Fachvorlage::anlegen();
    }, fehler);
}

} // namespace Schema
