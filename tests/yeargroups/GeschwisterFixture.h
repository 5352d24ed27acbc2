/*
 * Builds small SQLite files that stand in for the databases of two sibling programs, so that tests
 * can open them or import from them. A Datei holds one named connection for its lifetime; the
 * table functions run their CREATE statements through it, and seki and oberstufe then add the
 * rows. Both return the path, and by the time the caller has it the connection is closed.
 * verschluesseln works on such a finished file through the external tool. A failed open or
 * statement ends the test program through qFatal, while verschluesseln reports failure by its
 * return value.
 */
#pragma once
// Sibling program databases built by the tests: a plain SQLite file with
// the sibling's tables, filled statement by statement, and its encrypted
// twin made with the sqlcipher tool (the passphrase on standard input).
#include "support/ExternalTools.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace GeschwisterFixture {

// A sibling file; statements run on a connection of its own that closes
// with the object.
class Datei {
public:
    // The counter makes the connection name unique in the process ("fixture_1", then "fixture_2"),
    // so several objects can be open at once, even on the same file. addDatabase would replace a
    // connection whose name is already in use.
    explicit Datei(const QString &pfad) : m_name(QStringLiteral("fixture_") + QString::number(++zaehler()))
    {
        // SQLite creates a missing file but not a missing folder, which a path such as
        // Oberstufe/Tavelor.rbd needs.
        QDir().mkpath(QFileInfo(pfad).path());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(pfad);
        if (!db.open())
            qFatal("sibling fixture cannot be opened");
    }
    ~Datei()
    {
        // The false keeps a closed connection from being reopened just to close it. No
        // QSqlDatabase handle may live past this line, because removeDatabase expects the
        // connection to be out of use.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // A copy would share the connection name, and the first destructor to run would remove the
    // connection under the other object. Moving is ruled out too, so an optional Datei has to be
    // built with emplace.
    Datei(const Datei &) = delete;
    Datei &operator=(const Datei &) = delete;

    // Values are bound in list order to the question marks of the statement.
    void sql(const QString &stmt, const QVariantList &werte = {})
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        q.prepare(stmt);
        for (const QVariant &v : werte)
            q.addBindValue(v);
        if (!q.exec())
            qFatal("sibling fixture: %s: %s", qPrintable(stmt), qPrintable(q.lastError().text()));
    }

private:
    static int &zaehler()
    {
        static int n = 0;
        return n;
    }
    QString m_name;
};

// The lower-secondary sibling's tables, lists of every class level.
inline void tabellenSEKI(Datei &d)
{
    // Columns without a type keep a value as it was inserted, so the year group '7' stays text.
    d.sql("CREATE TABLE Faecher (FachKuerzel, Fachname, Art)");
    d.sql("CREATE TABLE Lehrer (LehrerKuerzel, LehrerAnrede, LehrerName)");
    d.sql("CREATE TABLE Klassen (Jahrgang, KlasseID, KlasseKurz, Tutor1, Tutor2, Tutor3)");
    d.sql("CREATE TABLE Schueler (Jahrgang, SchNummer INTEGER, Name, Vorname, Status, Klasse)");
    // Yields 30 names, five areas for each of six levels: JgWP1_05 to JgWP5_05 first, JgWP5_10
    // last.
    QStringList spalten;
    for (const char *l : {"05", "06", "07", "08", "09", "10"})
        for (int i = 1; i <= 5; ++i)
            spalten << QStringLiteral("JgWP%1_%2").arg(i).arg(QLatin1String(l));
    d.sql("CREATE TABLE Jahrgaenge (Jahrgang, " + spalten.join(", ") + ")");
}

// The upper-secondary sibling's tables.
inline void tabellenOberstufe(Datei &d)
{
    d.sql("CREATE TABLE Faecher (FachKuerzel, FachName)");
    d.sql("CREATE TABLE Lehrer (LehrerKuerzel, LehrerAnrede, LehrerName)");
    // INTEGER is only a preference in SQLite: text that is no number, such as 'x', is stored as
    // text. Tests of invalid student and profile numbers depend on that.
    d.sql("CREATE TABLE Schueler (SchJahrg, SchNummer INTEGER, SchName, SchVorname, SchTutor, SchKlasse)");
    d.sql("CREATE TABLE Jahrgaenge (Jahrgang, JahrgFaecher, JahrgFaecherVS)");
    d.sql("CREATE TABLE Profile (Jahrgang, ProfilNummer INTEGER, Profilname, ProfilKuerzel, ProfilFach1, ProfilFach2, "
          "ProfilFach3, ProfilFach4, ProfilSemi1, ProfilSemi2, ProfilSemi3, ProfilSemi4)");
    // A table name cannot be bound as a value, so it is put into the text. The VS table has the
    // same columns as the other one.
    for (const char *t : {"Kurse", "KurseVS"})
        d.sql(QStringLiteral("CREATE TABLE %1 (Jahrgang, KursSemester INTEGER, KursNummer INTEGER, FachKuerzel, KursArt, "
                             "LehrerKuerzel, KursWochenstdn INTEGER, KursBlock, KursName, Profilnummer INTEGER, "
                             "Profilnummer2 INTEGER)")
                  .arg(QLatin1String(t)));
    for (const char *t : {"KurseSch", "KurseSchVS"})
        d.sql(QStringLiteral("CREATE TABLE %1 (KursNummer INTEGER, Semester INTEGER, SchNummer INTEGER)").arg(QLatin1String(t)));
}

// The encrypted twin of a plain sibling file, made by the sqlcipher tool.
inline bool verschluesseln(const QString &klar, const QString &ziel, const QString &schluessel)
{
    // The export creates its tables in the target, so a file left there with the same tables or
    // another key would make it fail.
    QFile::remove(ziel);
    QDir().mkpath(QFileInfo(ziel).path());
    // Doubling the quotes keeps a path or passphrase with an apostrophe one SQL literal: a'b
    // becomes 'a''b'.
    auto literal = [](QString t) { return "'" + t.replace("'", "''") + "'"; };
    // Both literals go in with a single arg call, so a "%2" inside the path is not replaced by the
    // passphrase. The export has to run while the target is attached.
    const QByteArray skript = QStringLiteral("ATTACH DATABASE %1 AS geheim KEY %2;\nSELECT sqlcipher_export('geheim');\n"
                                             "DETACH DATABASE geheim;\n")
                                  .arg(literal(ziel), literal(schluessel))
                                  .toUtf8();
    // With -bail the tool stops at the first failing statement instead of going on with the rest
    // of the script.
    const ExternalTools::Result r = ExternalTools::run(QStringLiteral("sqlcipher"), {QStringLiteral("-bail"), klar}, skript);
    return r.ok && QFileInfo(ziel).size() > 0;
}

// A sibling with the year group "7" at class level "07".
inline QString seki(const QString &pfad, const QString &wp4 = "Kun, Mus, Tex, Spo", const QString &wp5 = "A, B")
{
    Datei d(pfad);
    tabellenSEKI(d);
    d.sql("INSERT INTO Faecher VALUES ('Fra', 'Französisch', 1), ('deu', 'Deutsch neu', 3)");
    d.sql("INSERT INTO Lehrer VALUES ('MEI', 'Herr', 'Meier neu'), ('NEU', 'Frau', 'Neumann')");
    d.sql("INSERT INTO Klassen VALUES ('7', 'b', '7b', 'NEU', '', ''), ('7', 'a', '7a', 'MEI', 'NEU', ''), "
          "('8', 'a', '8a', '', '', '')");
    d.sql("INSERT INTO Schueler VALUES ('7', 11, 'Abel', 'Anna', '', '7a'), ('7', 12, '   ', 'Leer', '', '7a'), "
          "('7', 13, 'Berg', '', 'I', '7b'), ('8', 14, 'Cohn', 'Carl', '', '8a')");
    // JgWP1_08 belongs to another level than the year group's own, so its 'X' shows up if the
    // wrong level is read. Columns not named here are NULL.
    d.sql("INSERT INTO Jahrgaenge (Jahrgang, JgWP1_07, JgWP2_07, JgWP3_07, JgWP4_07, JgWP5_07, JgWP1_08) "
          "VALUES ('7', 'Fra', 'Spa', 'Inf', ?, ?, 'X')",
          {wp4, wp5});
    return pfad;
}

// Year group Q1: two profiles (5 with two courses, 6 with one that does not
// qualify), two sports courses, four subject courses of semester 2 (one
// without members, one of a kind "S1"), five students, one without a name.
inline QString oberstufe(const QString &pfad)
{
    Datei d(pfad);
    tabellenOberstufe(d);
    d.sql("INSERT INTO Faecher VALUES ('DEU', 'Deutsch neu'), ('mat', 'Mathe'), ('Bio', 'Biologie')");
    d.sql("INSERT INTO Lehrer VALUES ('SCH', 'Herr', 'Schulz')");
    // The list is untidy on purpose of the data: a blank entry, a space before a comma and codes
    // in capitals. A full import is expected to make "Deu, mat" of it.
    d.sql("INSERT INTO Jahrgaenge VALUES ('Q1', 'DEU, ,Eng ,MAT', 'Bio, che')");
    d.sql("INSERT INTO Profile VALUES ('Q1', 5, 'Naturwissenschaft', 'PNW', 'bio', 'che', '', '', 's1', 's2', 's3', 's4'), "
          "('Q1', 6, 'Gesellschaft', 'pge', 'ges', '', '', '', '', 'SEM2', '', '')");
    d.sql("INSERT INTO Schueler VALUES ('Q1', 101, 'Abel', 'Anna', 'T1', 'S1'), ('Q1', 102, '  ', 'Leer', '', 'S1'), "
          "('Q1', 103, 'Berg', 'Ben', '*K', 'S1'), ('Q1', 104, 'Cohn', 'Clara', 'T2', 'S2'), "
          "('Q1', 105, 'Dorn', 'Dora', '', 'S2'), ('Q2', 106, 'Ernst', 'Emil', '', 'S3')");
    // Courses 500 and 501 differ in the second profile number, 0 against NULL; 502 has a 1 there.
    // Course 530 lies in semester 1, outside an import of semester 2.
    d.sql("INSERT INTO Kurse VALUES "
          "('Q1', 2, 500, 'PNW', 'P', '', 6, '', '', 5, 0), ('Q1', 2, 501, 'PNW', 'P', '', 6, '', '', 5, NULL), "
          "('Q1', 2, 502, 'pge', 'P', '', 6, '', '', 6, 1), "
          "('Q1', 2, 510, 'Spo', 'GK', 'SCH', 2, '105', 'Volleyball', 0, 0), "
          "('Q1', 2, 511, 'Spo', 'GK', 'SCH', 2, '7', 'VOLLEY ', 0, 0), "
          "('Q1', 2, 520, 'DEU', 'GK', 'SCH', 3, '30', 'Deutsch', 0, 0), "
          "('Q1', 2, 521, 'Deu', 'LK1', '', 5, '150', 'Deutsch', 0, 0), "
          "('Q1', 2, 522, 'MAT', '1x', '', 3, '1012', 'Mathe', 0, 0), "
          "('Q1', 2, 523, 'Bio', 'GK', '', 3, '12', 'Bio', 0, 0), "
          "('Q1', 2, 524, 'Che', 'S1', '', 3, '12', 'Chemie', 0, 0), "
          "('Q1', 1, 530, 'Deu', 'GK', '', 3, '3', 'Deutsch', 0, 0)");
    // Student 102, who has no name, is a member of 520 as well, and 523 has no row here at all.
    d.sql("INSERT INTO KurseSch VALUES (500, 2, 101), (500, 2, 103), (510, 2, 101), (510, 2, 104), (511, 2, 103), "
          "(520, 2, 101), (520, 2, 103), (520, 2, 104), (520, 2, 102), (521, 2, 105), (522, 2, 101), (530, 1, 101)");
    d.sql("INSERT INTO KurseVS VALUES ('Q1', 2, 600, 'Spo', 'GK', '', 2, '4', 'Volleyball', NULL, NULL), "
          "('Q1', 2, 601, 'bio', 'LK1', '', 4, '2', 'Bio', NULL, NULL)");
    d.sql("INSERT INTO KurseSchVS VALUES (600, 2, 101), (601, 2, 103)");
    return pfad;
}

} // namespace GeschwisterFixture
