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
    explicit Datei(const QString &pfad) : m_name(QStringLiteral("fixture_") + QString::number(++zaehler()))
    {
        QDir().mkpath(QFileInfo(pfad).path());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(pfad);
        if (!db.open())
            qFatal("sibling fixture cannot be opened");
    }
    ~Datei()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    Datei(const Datei &) = delete;
    Datei &operator=(const Datei &) = delete;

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
    d.sql("CREATE TABLE Faecher (FachKuerzel, Fachname, Art)");
    d.sql("CREATE TABLE Lehrer (LehrerKuerzel, LehrerAnrede, LehrerName)");
    d.sql("CREATE TABLE Klassen (Jahrgang, KlasseID, KlasseKurz, Tutor1, Tutor2, Tutor3)");
    d.sql("CREATE TABLE Schueler (Jahrgang, SchNummer INTEGER, Name, Vorname, Status, Klasse)");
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
    d.sql("CREATE TABLE Schueler (SchJahrg, SchNummer INTEGER, SchName, SchVorname, SchTutor, SchKlasse)");
    d.sql("CREATE TABLE Jahrgaenge (Jahrgang, JahrgFaecher, JahrgFaecherVS)");
    d.sql("CREATE TABLE Profile (Jahrgang, ProfilNummer INTEGER, Profilname, ProfilKuerzel, ProfilFach1, ProfilFach2, "
          "ProfilFach3, ProfilFach4, ProfilSemi1, ProfilSemi2, ProfilSemi3, ProfilSemi4)");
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
    QFile::remove(ziel);
    auto literal = [](QString t) { return "'" + t.replace("'", "''") + "'"; };
    const QByteArray skript = QStringLiteral("ATTACH DATABASE %1 AS geheim KEY %2;\nSELECT sqlcipher_export('geheim');\n"
                                             "DETACH DATABASE geheim;\n")
                                  .arg(literal(ziel), literal(schluessel))
                                  .toUtf8();
    const ExternalTools::Result r = ExternalTools::run(QStringLiteral("sqlcipher"), {QStringLiteral("-bail"), klar}, skript);
    return r.ok && QFileInfo(ziel).size() > 0;
}

} // namespace GeschwisterFixture
