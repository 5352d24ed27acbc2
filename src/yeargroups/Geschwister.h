#pragma once
// The databases of the two sibling programs, opened for one import and only
// read. A sibling file opens as a plain SQLite file, or, when the sibling
// encrypted it, with the passphrase (the setting Geschwisterschluessel)
// through the sqlcipher tool: it writes a plain copy into a folder of its
// own that only the user may read, and the copy goes with the connection.
// The tool gets the passphrase on its standard input only; neither its
// output nor the passphrase ever reaches a message.
//
// Why the tool and not the library: libsqlcipher exports the same sqlite3_*
// symbols as the SQLite under Qt's driver, so it can only be loaded apart
// (dlopen with RTLD_DEEPBIND), which the sanitizer builds refuse; through
// the tool every read goes through Qt SQL, for plain and encrypted files
// alike.
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

class QTemporaryDir;

namespace Geschwister {

enum class Programm { SEKI, Oberstufe };

// "Lunaris.rbd" (lower secondary) or "Tavelor.rbd" (upper secondary).
QString dateiname(Programm p);
// Its default place: in the folder "SEKI" or "Oberstufe" beside the
// program's folder.
QString standardPfad(Programm p);

// The tables and columns an import reads.
struct Tabelle {
    QString name;
    QStringList spalten;
};

class Datenbank {
public:
    enum class Zugang { Klar, MitSchluessel };

    // Opens the file read only: plainly, else with the passphrase, and runs
    // SQLite's quick check on it. Null when neither works, with an empty
    // *grund, or when the file is missing or cannot be read, is the school
    // database itself, is locked by another program or fails the check,
    // with the reason in *grund.
    static std::unique_ptr<Datenbank> oeffne(const QString &pfad, const QString &schluessel,
                                             QString *grund = nullptr);
    ~Datenbank();
    Datenbank(const Datenbank &) = delete;
    Datenbank &operator=(const Datenbank &) = delete;

    Zugang zugang() const { return m_zugang; }
    const QString &datei() const { return m_datei; }
    // The plain copy of an encrypted file while the connection is open;
    // empty for a plain file.
    QString kopie() const;

    // A select on the sibling; a failure throws Db::Error, so that an
    // import reading it stops and rolls back.
    QSqlQuery exec(const QString &sql, const QVariantList &params = {}) const;
    // Empty when every table and column is there (columns without regard
    // to case), else a German sentence naming the first one missing.
    QString fehlt(const QList<Tabelle> &tabellen) const;
    // Whether the table Jahrgaenge holds the year group; false when the
    // sibling has no such table. A failed read throws Db::Error.
    bool hatJahrgang(const QString &jahrgang) const;

private:
    enum class Verbindung { Offen, Gesperrt, Fremd };
    Datenbank() = default;
    Verbindung verbinde(const QString &pfad);
    // Empty when SQLite's quick check passes, else the German reason.
    QString beschaedigt() const;

    QString m_verbindung;
    QString m_datei;
    Zugang m_zugang = Zugang::Klar;
    std::unique_ptr<QTemporaryDir> m_kopie;
};

// A sibling's value as a whole number: an integer, or a text holding one
// (blanks around it allowed); nothing for anything else (a fraction, other
// text, a number beyond 64 bits). NULL and an empty text give leer.
std::optional<qint64> ganzzahl(const QVariant &wert, std::optional<qint64> leer = std::nullopt);

// Entries for a closing message: the first ten joined by "; ", then how
// many more.
QString aufzaehlung(const QStringList &eintraege);

// Steps both imports share, inside their transaction. The subjects of the
// sibling's Faecher that the catalogue lacks (exact code; with rechtschr in
// the program's letter case first) come in as subjects (Art 3), except a
// code that breaks the code rule (Fachkuerzel): those come back, each once;
// the teachers of its Lehrer that the register lacks come in as well.
QStringList faecherUebernehmen(const Datenbank &db, bool rechtschr);
void lehrerUebernehmen(const Datenbank &db);
// The closing message's note on the codes of the sibling's lists that the
// catalogue lacks, left out of the year group's lists
// (Bereichslisten::imKatalog); empty for none.
QString ohneKatalogHinweis(const QStringList &codes);

} // namespace Geschwister
