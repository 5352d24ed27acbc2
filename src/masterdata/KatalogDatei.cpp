/*
 * Turns catalogue rows into semicolon-separated lines and such lines back into rows. Both imports
 * give Einlesen::jedeZeile a function for one line; it supplies the transaction and the count, and
 * the function either inserts a row and calls nimm or calls ueberspringe with the reason. They
 * treat a code already stored differently: a subject line is still taken, under the stored
 * spelling, while a sport line is skipped.
 */
#include "masterdata/KatalogDatei.h"

#include "common/db/Db.h"
#include "common/text/Fachkuerzel.h"
#include "masterdata/Einlesen.h"
#include "masterdata/Kuerzelregel.h"
#include "masterdata/Spalten.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace KatalogDatei {

QStringList fachZeilen(const QStringList &kuerzel)
{
    QStringList zeilen;
    for (const QString &k : kuerzel) {
        // Asks for Art 3 alone, which is narrower than Katalog::fach: a code stored just with Art
        // 1 gives no line.
        QSqlQuery q = Db::exec(QStringLiteral("SELECT Fachname, FachKuerzel, Art FROM Faecher WHERE FachKuerzel = ? AND Art = 3 "
                                              "ORDER BY rowid LIMIT 1"),
                               {k});
        if (Db::next(q))
            zeilen << q.value(0).toString() + QLatin1Char(';') + q.value(1).toString() + QLatin1Char(';')
                          + QString::number(q.value(2).toLongLong());
    }
    return zeilen;
}

QStringList sportZeilen()
{
    QStringList zeilen;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT Fachname, FachKuerzel, BewFeld FROM Faecher WHERE Art = 7 ORDER BY Fachname, rowid"));
    // A sport whose movement field is NULL is written with 0, the value the import also stores
    // when the field has no number.
    while (Db::next(q))
        zeilen << q.value(0).toString() + QLatin1Char(';') + q.value(1).toString() + QLatin1Char(';')
                      + QString::number(q.value(2).toLongLong());
    return zeilen;
}

int fuehrendeZahl(const QString &text)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch m = zahl.match(text);
    bool ok = false;
    // toInt reports a number too large for int through ok: "99999999999" matches the pattern but
    // gives 0, while " -2x" gives -2.
    const int n = m.hasMatch() ? m.captured(1).toInt(&ok) : 0;
    return ok ? n : 0;
}

std::optional<Textdatei::Bilanz> faecherEinlesen(const QStringList &zeilen)
{
    return Einlesen::jedeZeile(zeilen, 3, [](int nummer, const QStringList &f, Textdatei::Bilanz &bilanz) {
        // value(1) is empty when the line has a single field, so a missing code ends at the length
        // check.
        const QString code = Spalten::wert(f.value(1));
        if (code.size() != 3) {
            bilanz.ueberspringe(nummer, QStringLiteral("Das Fachkürzel ") + code
                                            + QStringLiteral(" ist ungültig; es muss 3-stellig sein."));
            return;
        }
        if (!Fachkuerzel::erlaubt(code)) {
            bilanz.ueberspringe(nummer, Fachkuerzel::meldung({code}));
            return;
        }
        // A subject held in another letter case is that subject: its code
        // keeps the stored spelling.
        const QString gespeichert = Kuerzelregel::eintrag(Kuerzelregel::Art::Fach, code);
        // With "Mat" stored, a line with "mat" that passed the checks adds another row, spelled
        // "Mat". The number is asked for line by line, because the inserts before it raise the
        // largest one. at(0) exists, as jedeZeile passes on no line without a field.
        Db::exec(QStringLiteral("INSERT INTO Faecher (FachNummer, Fachname, FachKuerzel, Art) VALUES (?, ?, ?, 3)"),
                 {Db::nextNumber("Faecher", "FachNummer"), f.at(0), gespeichert.isEmpty() ? code : gespeichert});
        bilanz.nimm();
    }, Einlesen::Felder::AnIhrenPlaetzen);
}

std::optional<Textdatei::Bilanz> sportartenEinlesen(const QStringList &zeilen)
{
    return Einlesen::jedeZeile(zeilen, 3, [](int nummer, const QStringList &f, Textdatei::Bilanz &bilanz) {
        const QString code = Spalten::wert(f.value(1));
        // Letter case aside: "FUS" is the stored "Fus"; a sport without a
        // code is there once.
        const QString da = code.isEmpty() ? code : Kuerzelregel::eintrag(Kuerzelregel::Art::Sport, code);
        // The rule's list of entries leaves out empty codes, so eintrag cannot find a sport
        // without one; the table is asked directly for that case.
        const bool vorhanden = code.isEmpty()
            ? Db::scalar(QStringLiteral("SELECT 1 FROM Faecher WHERE Art = 7 AND FachKuerzel = ? LIMIT 1"), {code}).isValid()
            : !da.isEmpty();
        if (vorhanden) {
            bilanz.ueberspringe(nummer, QStringLiteral("Sportart ") + da + QStringLiteral(" schon vorhanden"));
            return;
        }
        // A missing third field reads as empty and is stored as movement field 0.
        Db::exec(QStringLiteral("INSERT INTO Faecher (FachNummer, Fachname, FachKuerzel, Art, BewFeld) VALUES (?, ?, ?, 7, ?)"),
                 {Db::nextNumber("Faecher", "FachNummer"), f.at(0), code, fuehrendeZahl(f.value(2))});
        bilanz.nimm();
    }, Einlesen::Felder::AnIhrenPlaetzen);
}

} // namespace KatalogDatei
