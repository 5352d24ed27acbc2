/*
 * Keeps a journal file that lets a change to both the database and the exchange tables be finished
 * or undone after an interruption. The journal holds each table's former bytes, the checksum of
 * its new ones, and a mark compared with the database's user_version: equal means the database has
 * the change, different means it has not. abgleichen() settles a code change at the start with the
 * database open. rueckholungAbgleichen() settles the putting back of a backup copy and has to run
 * before that, since it renames and removes the database file itself. Both keep the journal while
 * something failed, so the next start can repeat the work.
 */
#include "masterdata/Dateijournal.h"

#include "blocking/Austauschtabelle.h"
#include "common/db/Db.h"
#include "common/db/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <limits>
#include <optional>
#include <unistd.h>

namespace Dateijournal {

namespace {

// First and last line of the file. lesen() wants both exactly, so a journal written with other
// texts counts as damaged.
const QByteArray kKopf = "Ordalis-Dateijournal 1";
const QByteArray kEnde = "Ende";
// Far more than the bytes before of every exchange table together.
constexpr qint64 kHoechstBytes = 64 * 1024 * 1024;

// 64 lowercase hex digits, the form lesen() demands. The new content only has to be recognised, so
// its sum is enough; the former content is written back and is stored in full.
QByteArray pruefsumme(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// vorher without a value: the file did not exist before the change. nachherSumme without a value:
// it does not exist after it. An empty file is a value in both.
struct Eintrag {
    QString name;
    std::optional<QByteArray> vorher;
    std::optional<QByteArray> nachherSumme;
};
// stand is the user_version the database bears once the change is in it. rueckholung is set only
// for the putting back of a backup copy.
struct Journal {
    int stand = 0;
    std::optional<Rueckholung> rueckholung;
    QList<Eintrag> eintraege;
};

std::optional<QString> utf8Feld(const QByteArray &feld)
{
    // Stops at the first character that is not Base64 instead of skipping it, so a damaged field
    // is refused and not read as something else. An empty field is refused too.
    const auto r = QByteArray::fromBase64Encoding(feld, QByteArray::AbortOnBase64DecodingErrors);
    if (!r || r.decoded.isEmpty())
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(*r);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

std::optional<QByteArray> base64(const QByteArray &feld)
{
    // The sign for "no file" cannot be mistaken for content, as "-" is no valid Base64 here. It
    // gives an empty value, so the caller must look at the field itself to tell it from an empty
    // file.
    if (feld == "-")
        return QByteArray();
    const auto r = QByteArray::fromBase64Encoding(feld, QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return std::nullopt;
    return *r;
}

// The journal as written by anlegen(), or nothing: every line and field
// exactly as expected, every name an exchange table's.
std::optional<Journal> lesen(const QByteArray &text)
{
    // A journal that was cut off lacks this ending and is refused before a field is read.
    if (!text.endsWith(kEnde + '\n'))
        return std::nullopt;
    // Without the last line break, which would otherwise give an empty line after the end line.
    const QList<QByteArray> zeilen = text.chopped(1).split('\n');
    if (zeilen.size() < 3 || zeilen.first() != kKopf || zeilen.last() != kEnde)
        return std::nullopt;
    Journal j;
    const QList<QByteArray> stand = zeilen.at(1).split(' ');
    bool ok = false;
    if (stand.size() != 2 || stand.at(0) != "Stand")
        return std::nullopt;
    j.stand = stand.at(1).toInt(&ok);
    if (!ok)
        return std::nullopt;
    qsizetype erste = 2;
    if (zeilen.at(2).startsWith("Rueckholung ")) {
        const QList<QByteArray> f = zeilen.at(2).split(' ');
        if (f.size() != 5)
            return std::nullopt;
        Rueckholung r;
        QString *felder[] = {&r.datenbank, &r.alt, &r.neu, &r.kopie};
        for (int k = 0; k < 4; ++k) {
            const auto text = utf8Feld(f.at(k + 1));
            if (!text)
                return std::nullopt;
            *felder[k] = *text;
        }
        j.rueckholung = r;
        erste = 3;
    }
    // Stops before the end line.
    for (qsizetype i = erste; i + 1 < zeilen.size(); ++i) {
        // An empty former file is an empty field between two blanks. split() keeps it, so the
        // count is still four.
        const QList<QByteArray> f = zeilen.at(i).split(' ');
        if (f.size() != 4 || f.at(0) != "Datei")
            return std::nullopt;
        const auto nameBytes = base64(f.at(1));
        const auto vorher = base64(f.at(2));
        if (!nameBytes || !vorher || f.at(1) == "-")
            return std::nullopt;
        QStringDecoder utf8(QStringDecoder::Utf8);
        Eintrag e;
        e.name = utf8(*nameBytes);
        // The name is later joined to the program's folder and that file overwritten or deleted,
        // so nothing but an exchange table's name may pass.
        if (utf8.hasError() || !Austauschtabelle::istDateiname(e.name))
            return std::nullopt;
        // A second entry for the same file would be judged against the bytes the first one had
        // just put back.
        if (std::any_of(j.eintraege.cbegin(), j.eintraege.cend(), [&](const Eintrag &d) { return d.name == e.name; }))
            return std::nullopt;
        if (f.at(2) != "-")
            e.vorher = *vorher;
        if (f.at(3) != "-") {
            // fromHex() skips characters that are no hex digits, so the way there and back reveals
            // them, and capital letters as well.
            if (f.at(3).size() != 64 || QByteArray::fromHex(f.at(3)).toHex() != f.at(3))
                return std::nullopt;
            e.nachherSumme = f.at(3);
        }
        j.eintraege.append(e);
    }
    return j;
}

QString namen(const QStringList &liste)
{
    QStringList out;
    for (const QString &n : liste)
        out << QStringLiteral("\"%1\"").arg(n);
    return out.join(QStringLiteral(", "));
}

} // namespace

QString pfad() { return Paths::inProgramFolder(QStringLiteral("Ordalis.journal")); }

namespace {
// The counterpart of lesen(). Single blanks part the fields, which works because Base64 and hex
// contain none. Of each path only the file name is stored, so the files have to lie in the
// program's folder, where the reset looks for them.
QByteArray text(int stand, const std::optional<Rueckholung> &r, const QList<Dateischreiber::Satz::Datei> &dateien)
{
    QByteArray out = kKopf + '\n' + "Stand " + QByteArray::number(stand) + '\n';
    if (r)
        out += "Rueckholung " + r->datenbank.toUtf8().toBase64() + ' ' + r->alt.toUtf8().toBase64() + ' '
               + r->neu.toUtf8().toBase64() + ' ' + r->kopie.toUtf8().toBase64() + '\n';
    for (const Dateischreiber::Satz::Datei &d : dateien)
        out += "Datei " + QFileInfo(d.pfad).fileName().toUtf8().toBase64() + ' '
               + (d.vorher ? d.vorher->toBase64() : QByteArray("-")) + ' '
               + (d.nachher ? pruefsumme(*d.nachher) : QByteArray("-")) + '\n';
    return out + kEnde + '\n';
}
} // namespace

// Belongs inside the transaction of the change and before the first exchange table is replaced.
// user_version is rolled back with the transaction: from 7 the journal gets 8, and a database
// found at 7 later shows that the change was never committed.
void anlegen(const QList<Dateischreiber::Satz::Datei> &dateien)
{
    const int bisher = Db::scalar(QStringLiteral("PRAGMA user_version")).toInt();
    // Starts again at 1 after the largest int. The marks are compared for equality only, so their
    // order does not matter.
    const int stand = bisher < std::numeric_limits<int>::max() ? bisher + 1 : 1;
    Db::exec(QStringLiteral("PRAGMA user_version = %1").arg(stand));
    // The mark is already raised at this point; the exception makes the caller's transaction take
    // it back.
    if (const QString f = Dateischreiber::schreibe(pfad(), text(stand, std::nullopt, dateien)); !f.isEmpty())
        throw Db::Refused(f + QStringLiteral(" Es wurde nichts geändert."));
}

QString rueckholungAnlegen(int stand, const Rueckholung &r, const QList<Dateischreiber::Satz::Datei> &dateien)
{
    // Here the caller supplies the mark, the one the backup copy bears, and the open database is
    // not touched. A failure comes back as text instead of an exception.
    return Dateischreiber::schreibe(pfad(), text(stand, r, dateien));
}

void entfernen() { QFile::remove(pfad()); }

namespace {

// The journal as it lies in the program's folder: read, or why not
// (unlesbar; empty with no journal read: damaged, or too large to be one).
std::optional<Journal> journalLesen(QString &unlesbar)
{
    const QFileInfo info(pfad());
    std::optional<Journal> j;
    if (info.isDir()) {
        unlesbar = Dateischreiber::lesegrund(EISDIR);
    } else if (info.isFile() && info.size() <= kHoechstBytes) {
        QByteArray bytes;
        // Two functions of one name: Dateischreiber::lesen() fetches the bytes and returns an
        // empty text on success, lesen() takes them apart.
        if (Dateischreiber::lesen(pfad(), bytes, &unlesbar).isEmpty())
            j = lesen(bytes);
    }
    return j;
}

// The exchange tables of the journal back to their bytes from before,
// where they hold what the change wrote.
struct Zurueckgesetzt {
    // zurueck and geaendert hold file names, fehler holds whole sentences for the user.
    QStringList zurueck, geaendert, fehler;
};
// Can be repeated after a partial failure. With "A" before and "B" written by the change, a file
// with "A" is left alone, one with "B" gets "A" back, and one with "C" was edited since and is
// only reported.
Zurueckgesetzt dateienZuruecksetzen(const Journal &j)
{
    const QDir ordner(Paths::programFolder());
    Zurueckgesetzt z;
    for (const Eintrag &e : std::as_const(j.eintraege)) {
        const QString datei = ordner.filePath(e.name);
        // No value means there is no such file, which matches entries whose vorher or nachherSumme
        // has none.
        std::optional<QByteArray> jetzt;
        if (QFileInfo(datei).isFile()) {
            QByteArray bytes;
            if (const QString f = Dateischreiber::lesen(datei, bytes); !f.isEmpty()) {
                z.fehler << f;
                continue;
            }
            jetzt = bytes;
        } else if (QFileInfo::exists(datei)) {
            // Something other than a plain file bears the name, such as a folder: it is reported
            // and left alone.
            z.geaendert << e.name;
            continue;
        }
        // Has to come before the checksum test: a file the change had not reached yet would
        // otherwise count as edited by someone.
        if (jetzt == e.vorher)
            continue;
        // Two missing values are equal as well: a file the change removed and that is still
        // missing gets its former bytes back.
        if ((jetzt ? std::optional<QByteArray>(pruefsumme(*jetzt)) : std::nullopt) != e.nachherSumme) {
            z.geaendert << e.name;
            continue;
        }
        QString warum;
        if (e.vorher) {
            Dateischreiber::Entwurf w(datei);
            // The file is replaced only after the draft was written in full, so a failed write
            // leaves the table as it is.
            if (!w.schreiben(*e.vorher).isEmpty() || !w.ersetzen().isEmpty())
                warum = w.letzterGrund();
        } else {
            // The file did not exist before the change, so undoing means deleting it.
            errno = 0;
            if (::unlink(QFile::encodeName(datei).constData()) != 0)
                warum = Dateischreiber::grund(errno);
        }
        if (warum.isEmpty())
            z.zurueck << e.name;
        else
            z.fehler << QStringLiteral("Die Datei \"%1\" konnte nicht auf den Stand der Datenbank zurückgesetzt werden (%2).")
                            .arg(e.name, warum);
    }
    return z;
}

// Whether every exchange table of the journal holds what the change wrote.
bool alleEingesetzt(const Journal &j)
{
    const QDir ordner(Paths::programFolder());
    for (const Eintrag &e : std::as_const(j.eintraege)) {
        const QString datei = ordner.filePath(e.name);
        // Holds the checksum here, not the bytes. A missing file fits only an entry that expects
        // none.
        std::optional<QByteArray> jetzt;
        if (QFileInfo(datei).isFile()) {
            QByteArray bytes;
            // A file that cannot be read counts as not in place.
            if (!Dateischreiber::lesen(datei, bytes).isEmpty())
                return false;
            jetzt = pruefsumme(bytes);
        } else if (QFileInfo::exists(datei)) {
            return false;
        }
        if (jetzt != e.nachherSumme)
            return false;
    }
    return true;
}

// The sentences on the files reset and those changed since.
QStringList saetzeZu(const Zurueckgesetzt &z)
{
    QStringList saetze;
    if (!z.zurueck.isEmpty())
        saetze << (z.zurueck.size() == 1 ? QStringLiteral("Die Austauschtabelle %1 wurde auf den Stand der Datenbank "
                                                          "zurückgesetzt.")
                                         : QStringLiteral("Die Austauschtabellen %1 wurden auf den Stand der Datenbank "
                                                          "zurückgesetzt."))
                      .arg(namen(z.zurueck));
    if (!z.geaendert.isEmpty())
        saetze << (z.geaendert.size() == 1 ? QStringLiteral("Die Austauschtabelle %1 wurde seitdem geändert und passt "
                                                            "vielleicht nicht zur Datenbank; bitte prüfen.")
                                           : QStringLiteral("Die Austauschtabellen %1 wurden seitdem geändert und passen "
                                                            "vielleicht nicht zur Datenbank; bitte prüfen."))
                      .arg(namen(z.geaendert));
    // The errors are whole sentences already and follow as they are.
    return saetze + z.fehler;
}

// Used only in results that leave the journal where it is, since the next start has nothing to
// repeat without it.
const QString kNochEinmal = QStringLiteral("Das Programm versucht es beim nächsten Start noch einmal.");

} // namespace

Abgleich abgleichen()
{
    const QFileInfo info(pfad());
    if (!info.exists())
        return {};
    const QString journal = info.fileName();
    QString unlesbar;
    const std::optional<Journal> j = journalLesen(unlesbar);
    if (!j) {
        // Nothing in it can be trusted: it goes, and the user hears what
        // may be out of step.
        const bool weg = QFile::remove(pfad());
        // An empty reason means that the file could be read but is no valid journal, or is too
        // large for one.
        const QString befund = unlesbar.isEmpty()
                                   ? QStringLiteral("ist beschädigt")
                                   : QStringLiteral("kann nicht gelesen werden (%1)").arg(unlesbar);
        return {QStringLiteral("Die Datei \"%1\" im Ordner des Programms %2 und wurde %3. Falls eine Änderung "
                               "eines Fachkürzels abgebrochen wurde, passen die Austauschtabellen (\"Blocknummern "
                               "<Jahrgang>.txt\") vielleicht nicht zur Datenbank; bitte prüfen.")
                    .arg(journal, befund, weg ? QStringLiteral("entfernt") : QStringLiteral("nicht verwendet")),
                weg};
    }
    // Still there although the database is open, so rueckholungAbgleichen() could not finish it.
    // It stays untouched, as undoing it would mean exchanging the open database's file.
    if (j->rueckholung)
        return {QStringLiteral("Das Reaktivieren der Sicherungskopie „%1“ ist nicht abgeschlossen. %2")
                    .arg(j->rueckholung->kopie, kNochEinmal),
                false};
    // Keeps a mark that could not be read apart from the mark 0.
    std::optional<int> stand;
    QString dbFehler;
    try {
        stand = Db::scalar(QStringLiteral("PRAGMA user_version")).toInt();
    } catch (const Db::Error &e) {
        dbFehler = e.message;
    }
    QStringList dateien;
    for (const Eintrag &e : std::as_const(j->eintraege))
        dateien << e.name;
    // Without the mark it is open whether the new or the former tables are right, so tables and
    // journal both stay.
    if (!stand)
        return {QStringLiteral("Die Austauschtabellen %1 gehören zu einer Änderung eines Fachkürzels, die nicht "
                               "abgeschlossen wurde; ob die Datenbank sie enthält, lässt sich nicht lesen (%2). Sie "
                               "passen vielleicht nicht zur Datenbank.")
                    .arg(namen(dateien), dbFehler),
                false};
    // With 8 in the journal, a database at 8 has the change and the tables stay as written; one at
    // 7 does not, and they are reset below.
    if (*stand == j->stand) {
        // Committed: the files are the database's.
        entfernen();
        return {};
    }
    const Zurueckgesetzt z = dateienZuruecksetzen(*j);
    QStringList saetze = saetzeZu(z);
    // Files edited since do not hold this up, but an error does: the journal has the only copy of
    // the former bytes used here, so it must outlast a failed reset.
    const bool erledigt = z.fehler.isEmpty();
    if (erledigt)
        entfernen();
    else
        saetze << kNochEinmal;
    // The tables were all in their former state, as when the change broke off before replacing the
    // first one. The user needs no message.
    if (z.zurueck.isEmpty() && z.geaendert.isEmpty() && erledigt)
        return {};
    saetze.prepend(QStringLiteral("Eine Änderung eines Fachkürzels wurde nicht abgeschlossen; die Datenbank enthält sie "
                                  "nicht."));
    return {saetze.join(QLatin1Char(' ')), erledigt};
}

namespace {

// The files SQLite keeps beside a database in WAL mode.
const QStringList kBeiDatei = {QStringLiteral("-wal"), QStringLiteral("-shm")};

// Whether name is base followed by the ending and digits at most, as the
// put-back names the files beside the database.
bool daneben(const QString &name, const QString &base, const QString &endung)
{
    if (!name.startsWith(base + endung))
        return false;
    const QString rest = name.mid(base.size() + endung.size());
    // With the ending ".alt", "x.db.alt" and "x.db.alt2" pass for the base "x.db", while
    // "x.db.alt.txt" does not. An empty rest is accepted.
    return std::all_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isDigit(); });
}


// Empty, or the reason the file could not be removed (the files beside it
// go too).
QString entfernenMitWal(const QString &datei)
{
    // SQLite would take a left-over "-wal" for that of the next database under this name, and the
    // undoing moves another file to the same name.
    for (const QString &e : kBeiDatei)
        QFile::remove(datei + e);
    errno = 0;
    // A file that is already gone counts as removed, so a repeated run gets past this step.
    if (!QFileInfo::exists(datei) || ::unlink(QFile::encodeName(datei).constData()) == 0)
        return QString();
    const QString warum = Dateischreiber::grund(errno);
    // An empty text would read as success, so a failure without a known reason gets a general one.
    return warum.isEmpty() ? QStringLiteral("Systemfehler") : warum;
}

// The mark of the database file at pfad, through a connection of its own;
// nothing when it cannot be read (warum then says why).
std::optional<int> standDer(const QString &pfad, QString &warum)
{
    static int verbindungen = 0;
    // A number of its own for each call, because addDatabase() replaces a connection that already
    // has the name.
    const QString name = QStringLiteral("Journal_%1").arg(++verbindungen);
    std::optional<int> stand;
    {
        // The inner block ends the life of db and q before removeDatabase(), which must not be
        // called while objects still use the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        QSqlQuery q(db);
        if (db.open() && Db::einrichten(db) && q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
            stand = q.value(0).toInt();
        else
            warum = Db::grund(q.lastError().nativeErrorCode(), q.lastError().databaseText().isEmpty()
                                                                  ? db.lastError().text()
                                                                  : q.lastError().databaseText());
        // Lets go of the statement before the connection is closed.
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return stand;
}

} // namespace

Abgleich rueckholungAbgleichen(const QString &datenbank)
{
    if (!QFileInfo::exists(pfad()))
        return {};
    QString unlesbar;
    const std::optional<Journal> j = journalLesen(unlesbar);
    // A code change's journal, or one that cannot be read: the start
    // meets it once the database is open.
    if (!j || !j->rueckholung)
        return {};
    const Rueckholung &r = *j->rueckholung;
    // Both sides are compared as absolute paths, so a relative spelling of the same file still
    // matches.
    const QString db = QFileInfo(datenbank).absoluteFilePath();
    const QString anzeige = QDir::toNativeSeparators(db);
    const QString unterbrochen = QStringLiteral("Das Reaktivieren der Sicherungskopie „%1“ wurde beim letzten Lauf "
                                                "unterbrochen.")
                                     .arg(r.kopie);
    // Checked before anything is renamed or removed, because the paths acted on below come from
    // the journal.
    if (QFileInfo(r.datenbank).absoluteFilePath() != db || !daneben(r.alt, r.datenbank, QStringLiteral(".alt"))
        || !daneben(r.neu, r.datenbank, QStringLiteral(".neu"))) {
        // Another database's, or not the program's: nothing of it is
        // done, and what may lie beside the database is named by the start.
        const bool weg = QFile::remove(pfad());
        return {unterbrochen
                    + QStringLiteral(" Die Datei \"%1\" im Ordner des Programms gehört nicht zur Datenbank %2 und wurde "
                                     "%3; bitte prüfen, ob neben der Datenbank eine Datei „….alt“ liegt.")
                          .arg(QFileInfo(pfad()).fileName(), anzeige,
                               weg ? QStringLiteral("entfernt") : QStringLiteral("nicht verwendet")),
                weg};
    }
    // Ends the run before the exchange tables are touched. The journal stays.
    const auto misslungen = [&](const QString &warum) -> Abgleich {
        return {unterbrochen + QLatin1Char(' ') + warum + QLatin1Char(' ') + kNochEinmal, false};
    };
    // Killed between the two renames: the former file comes back first.
    bool kopieInGebrauch = false;
    if (!QFileInfo(db).isFile() && QFileInfo(r.alt).isFile()) {
        // Afterwards the former database is in use, so kopieInGebrauch stays false and the branch
        // for undoing resets the tables and clears away r.neu.
        if (const QString w = Dateischreiber::datenbankUmbenennen(r.alt, db); !w.isEmpty())
            return misslungen(QStringLiteral("Die bisherige Datenbank %1 konnte nicht wieder an ihre Stelle %2 gesetzt "
                                             "werden (%3).")
                                  .arg(QDir::toNativeSeparators(r.alt), anzeige, w));
    } else if (QFileInfo(db).isFile()) {
        QString warum;
        const std::optional<int> stand = standDer(db, warum);
        if (!stand)
            return misslungen(QStringLiteral("Ob die Datenbank %1 schon die Sicherungskopie ist, lässt sich nicht lesen "
                                             "(%2).")
                                  .arg(anzeige, warum));
        // The copy bears the journal's mark: with 12 in the journal, a database at 12 is the copy,
        // and any other number means the former file is still in place.
        kopieInGebrauch = *stand == j->stand;
    } else {
        return misslungen(QStringLiteral("Die Datenbank %1 fehlt, und die bisherige liegt nicht als %2 daneben.")
                              .arg(anzeige, QDir::toNativeSeparators(r.alt)));
    }

    QStringList saetze {unterbrochen};
    QStringList fehler;
    // Finished in two cases: the tables all hold the new content, or the former file is gone and
    // there is no way back.
    if (kopieInGebrauch && (alleEingesetzt(*j) || !QFileInfo(r.alt).isFile())) {
        // Only the clean-up was left: the former file goes, as at the end
        // of the put-back (a backup of it was made before).
        saetze << QStringLiteral("Es ist jetzt abgeschlossen: Die Sicherungskopie ist die Datenbank.");
        // Reached with the former file missing and a table that differs: the copy stays in use, so
        // the user is told.
        if (!alleEingesetzt(*j))
            saetze << QStringLiteral("Die Austauschtabellen passen vielleicht nicht zu ihr; bitte prüfen.");
        for (const QString &datei : {r.alt, r.neu})
            if (const QString w = entfernenMitWal(datei); !w.isEmpty())
                fehler << QStringLiteral("Die Datei %1 konnte nicht entfernt werden (%2).")
                              .arg(QDir::toNativeSeparators(datei), w);
    } else {
        // Undone: the exchange tables back to the former state, the former
        // file back in its place.
        const Zurueckgesetzt z = dateienZuruecksetzen(*j);
        fehler = z.fehler;
        // The database follows only once the tables are reset without error. Until then the copy
        // stays with its mark, and the next start takes this same path again.
        if (kopieInGebrauch && fehler.isEmpty()) {
            if (const QString w = entfernenMitWal(db); !w.isEmpty())
                fehler << QStringLiteral("Die Sicherungskopie an der Stelle der Datenbank %1 konnte nicht entfernt "
                                         "werden (%2).")
                              .arg(anzeige, w);
            else if (const QString w2 = Dateischreiber::datenbankUmbenennen(r.alt, db); !w2.isEmpty())
                fehler << QStringLiteral("Die bisherige Datenbank %1 konnte nicht wieder an ihre Stelle %2 gesetzt "
                                         "werden (%3).")
                              .arg(QDir::toNativeSeparators(r.alt), anzeige, w2);
        }
        // The prepared file goes last, when the former state is restored.
        if (fehler.isEmpty())
            if (const QString w = entfernenMitWal(r.neu); !w.isEmpty())
                fehler << QStringLiteral("Die Datei %1 konnte nicht entfernt werden (%2).")
                              .arg(QDir::toNativeSeparators(r.neu), w);
        if (fehler.isEmpty())
            saetze << QStringLiteral("Es ist jetzt rückgängig gemacht: Die bisherige Datenbank ist wieder in Gebrauch.");
        // Passed without the errors, which are appended below for both branches and would
        // otherwise appear twice.
        saetze << saetzeZu({z.zurueck, z.geaendert, {}});
    }
    saetze << fehler;
    const bool erledigt = fehler.isEmpty();
    // The journal goes after all other steps, so an interruption at any of them leads back here at
    // the next start.
    if (erledigt)
        entfernen();
    else
        saetze << kNochEinmal;
    return {saetze.join(QLatin1Char(' ')), erledigt};
}

} // namespace Dateijournal
