/*
 * Serves the starting subject lists from their table and falls back to built-in lists when the
 * table is missing or holds no usable code. The same built-in lists fill a new table, and renames
 * rewrite the stored codes in place. Row order is list order, so reads sort by rowid and a rename
 * updates rows instead of replacing them.
 */
#include "masterdata/Fachvorlage.h"

#include "common/db/Db.h"
#include "common/text/TextUtil.h"
#include "masterdata/Bereichslisten.h"
#include "masterdata/Spalten.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace Fachvorlage {

namespace {

QString eingebaut(Liste liste)
{
    // The two lists differ in one code: The for Jahrgang, Dsp for the student import.
    return liste == Liste::Jahrgang
               ? QStringLiteral("Deu, Eng, Frz, Spa, Spn, Kun, Mus, The, Mpr, Pgw, Geo, Ges, Wir, Rel, Phi, Päd, Mat, "
                                "Bio, Che, Phy, Inf")
               : QStringLiteral("Deu, Eng, Frz, Spa, Spn, Kun, Mus, Dsp, Mpr, Pgw, Geo, Ges, Wir, Rel, Phi, Päd, Mat, "
                                "Bio, Che, Phy, Inf");
}

} // namespace

QString text(Liste liste)
{
    if (!Spalten::gibtTabelle("Fachvorlage"))
        return eingebaut(liste);
    QStringList codes;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT FachKuerzel FROM Fachvorlage WHERE Liste = ? ORDER BY rowid"),
                           {int(liste)});
    while (Db::next(q)) {
        const QString c = q.value(0).toString().trimmed();
        // A rename onto a code the list holds leaves it twice.
        if (!c.isEmpty()
            && std::none_of(codes.cbegin(), codes.cend(), [&](const QString &d) { return globalsModule::einKuerzel(c, d); }))
            codes << c;
    }
    // Rows that are all blank count as no list. Stored "Deu", "deu" and " Eng " give "Deu, Eng":
    // trimmed, with the first spelling kept.
    return codes.isEmpty() ? eingebaut(liste) : codes.join(QStringLiteral(", "));
}

QString imKatalog(Liste liste, QStringList *ohneKatalog)
{
    return Bereichslisten::imKatalog(text(liste), 3, ohneKatalog);
}

QString ohneKatalogMeldung(const QString &jahrgang, const QStringList &ohneKatalog)
{
    if (ohneKatalog.isEmpty())
        return QString();
    return QStringLiteral("Der Jahrgang %1 ist angelegt. Nicht im Fächerkatalog, daher nicht in seine Fächerliste "
                          "übernommen: %2.")
        .arg(jahrgang, ohneKatalog.join(QStringLiteral(", ")));
}

void anlegen()
{
    // An existing table is left alone, even an empty one, so codes already renamed are not written
    // over.
    if (Spalten::gibtTabelle("Fachvorlage"))
        return;
    Db::exec(QStringLiteral("CREATE TABLE Fachvorlage (Liste Integer, FachKuerzel VarChar)"));
    // The separator must match the one in eingebaut. Inserting in list order gives the new table
    // rising rowids, which text sorts by.
    for (Liste l : {Liste::Jahrgang, Liste::Schuelerimport})
        for (const QString &c : eingebaut(l).split(QStringLiteral(", ")))
            Db::exec(QStringLiteral("INSERT INTO Fachvorlage (Liste, FachKuerzel) VALUES (?, ?)"), {int(l), c});
}

void umbenennen(const std::function<QString(const QString &)> &ersetzen)
{
    if (!Spalten::gibtTabelle("Fachvorlage"))
        return;
    // Changes are gathered first and written after the read has ended, so no row is updated while
    // the query still steps through the table.
    QList<std::pair<QVariant, QString>> neu;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, FachKuerzel FROM Fachvorlage"));
    while (Db::next(q)) {
        const QString alt = q.value(1).toString();
        const QString n = ersetzen(alt);
        if (n != alt)
            neu.append({q.value(0), n});
    }
    for (const auto &[rowid, code] : std::as_const(neu))
        Db::exec(QStringLiteral("UPDATE Fachvorlage SET FachKuerzel = ? WHERE rowid = ?"), {code, rowid});
}

} // namespace Fachvorlage
