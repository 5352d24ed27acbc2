#include "masterdata/Dateijournal.h"

#include "blocking/Austauschtabelle.h"
#include "common/db/Db.h"
#include "common/db/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <unistd.h>

namespace Dateijournal {

namespace {

const QByteArray kKopf = "Ordalis-Dateijournal 1";
const QByteArray kEnde = "Ende";
// Far more than the bytes before of every exchange table together.
constexpr qint64 kHoechstBytes = 64 * 1024 * 1024;

QByteArray pruefsumme(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

struct Eintrag {
    QString name;
    std::optional<QByteArray> vorher;
    std::optional<QByteArray> nachherSumme;
};
struct Journal {
    int stand = 0;
    QList<Eintrag> eintraege;
};

std::optional<QByteArray> base64(const QByteArray &feld)
{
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
    if (!text.endsWith(kEnde + '\n'))
        return std::nullopt;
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
    for (qsizetype i = 2; i + 1 < zeilen.size(); ++i) {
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
        if (utf8.hasError() || !Austauschtabelle::istDateiname(e.name))
            return std::nullopt;
        if (std::any_of(j.eintraege.cbegin(), j.eintraege.cend(), [&](const Eintrag &d) { return d.name == e.name; }))
            return std::nullopt;
        if (f.at(2) != "-")
            e.vorher = *vorher;
        if (f.at(3) != "-") {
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

void anlegen(const QList<Dateischreiber::Satz::Datei> &dateien)
{
    const int bisher = Db::scalar(QStringLiteral("PRAGMA user_version")).toInt();
    const int stand = bisher < std::numeric_limits<int>::max() ? bisher + 1 : 1;
    Db::exec(QStringLiteral("PRAGMA user_version = %1").arg(stand));
    QByteArray text = kKopf + '\n' + "Stand " + QByteArray::number(stand) + '\n';
    for (const Dateischreiber::Satz::Datei &d : dateien)
        text += "Datei " + QFileInfo(d.pfad).fileName().toUtf8().toBase64() + ' '
                + (d.vorher ? d.vorher->toBase64() : QByteArray("-")) + ' '
                + (d.nachher ? pruefsumme(*d.nachher) : QByteArray("-")) + '\n';
    text += kEnde + '\n';
    if (const QString f = Dateischreiber::schreibe(pfad(), text); !f.isEmpty())
        throw Db::Refused(f + QStringLiteral(" Es wurde nichts geändert."));
}

void entfernen() { QFile::remove(pfad()); }

Abgleich abgleichen()
{
    const QFileInfo info(pfad());
    if (!info.exists())
        return {};
    const QString journal = info.fileName();
    std::optional<Journal> j;
    QString unlesbar; // why it cannot be read; empty: read, or too large to be one
    if (info.isDir()) {
        unlesbar = Dateischreiber::lesegrund(EISDIR);
    } else if (info.isFile() && info.size() <= kHoechstBytes) {
        QByteArray text;
        if (Dateischreiber::lesen(pfad(), text, &unlesbar).isEmpty())
            j = lesen(text);
    }
    if (!j) {
        // Nothing in it can be trusted: it goes, and the user hears what
        // may be out of step.
        const bool weg = QFile::remove(pfad());
        const QString befund = unlesbar.isEmpty()
                                   ? QStringLiteral("ist beschädigt")
                                   : QStringLiteral("kann nicht gelesen werden (%1)").arg(unlesbar);
        return {QStringLiteral("Die Datei \"%1\" im Ordner des Programms %2 und wurde %3. Falls eine Änderung "
                               "eines Fachkürzels abgebrochen wurde, passen die Austauschtabellen (\"Blocknummern "
                               "<Jahrgang>.txt\") vielleicht nicht zur Datenbank; bitte prüfen.")
                    .arg(journal, befund, weg ? QStringLiteral("entfernt") : QStringLiteral("nicht verwendet")),
                weg};
    }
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
    if (!stand)
        return {QStringLiteral("Die Austauschtabellen %1 gehören zu einer Änderung eines Fachkürzels, die nicht "
                               "abgeschlossen wurde; ob die Datenbank sie enthält, lässt sich nicht lesen (%2). Sie "
                               "passen vielleicht nicht zur Datenbank.")
                    .arg(namen(dateien), dbFehler),
                false};
    if (*stand == j->stand) {
        // Committed: the files are the database's.
        entfernen();
        return {};
    }
    const QDir ordner(Paths::programFolder());
    QStringList zurueck, geaendert, fehler;
    for (const Eintrag &e : std::as_const(j->eintraege)) {
        const QString datei = ordner.filePath(e.name);
        std::optional<QByteArray> jetzt;
        if (QFileInfo(datei).isFile()) {
            QByteArray bytes;
            if (const QString f = Dateischreiber::lesen(datei, bytes); !f.isEmpty()) {
                fehler << f;
                continue;
            }
            jetzt = bytes;
        } else if (QFileInfo::exists(datei)) {
            geaendert << e.name;
            continue;
        }
        if (jetzt == e.vorher)
            continue;
        if ((jetzt ? std::optional<QByteArray>(pruefsumme(*jetzt)) : std::nullopt) != e.nachherSumme) {
            geaendert << e.name;
            continue;
        }
        QString warum;
        if (e.vorher) {
            Dateischreiber::Entwurf w(datei);
            if (!w.schreiben(*e.vorher).isEmpty() || !w.ersetzen().isEmpty())
                warum = w.letzterGrund();
        } else {
            errno = 0;
            if (::unlink(QFile::encodeName(datei).constData()) != 0)
                warum = Dateischreiber::grund(errno);
        }
        if (warum.isEmpty())
            zurueck << e.name;
        else
            fehler << QStringLiteral("Die Datei \"%1\" konnte nicht auf den Stand der Datenbank zurückgesetzt werden (%2).")
                          .arg(e.name, warum);
    }
    QStringList saetze;
    if (!zurueck.isEmpty())
        saetze << (zurueck.size() == 1 ? QStringLiteral("Die Austauschtabelle %1 wurde auf den Stand der Datenbank "
                                                        "zurückgesetzt.")
                                       : QStringLiteral("Die Austauschtabellen %1 wurden auf den Stand der Datenbank "
                                                        "zurückgesetzt."))
                      .arg(namen(zurueck));
    if (!geaendert.isEmpty())
        saetze << (geaendert.size() == 1 ? QStringLiteral("Die Austauschtabelle %1 wurde seitdem geändert und passt "
                                                          "vielleicht nicht zur Datenbank; bitte prüfen.")
                                         : QStringLiteral("Die Austauschtabellen %1 wurden seitdem geändert und passen "
                                                          "vielleicht nicht zur Datenbank; bitte prüfen."))
                      .arg(namen(geaendert));
    saetze << fehler;
    const bool erledigt = fehler.isEmpty();
    if (erledigt)
        entfernen();
    else
        saetze << QStringLiteral("Das Programm versucht es beim nächsten Start noch einmal.");
    if (zurueck.isEmpty() && geaendert.isEmpty() && erledigt)
        return {};
    saetze.prepend(QStringLiteral("Eine Änderung eines Fachkürzels wurde nicht abgeschlossen; die Datenbank enthält sie "
                                  "nicht."));
    return {saetze.join(QLatin1Char(' ')), erledigt};
}

} // namespace Dateijournal
