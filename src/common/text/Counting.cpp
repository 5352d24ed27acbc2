/*
 * Counts stored choices by subject, class and role and tests a student's Status, each time through
 * the Db helpers and with values bound as parameters.
 */
#include "common/text/Counting.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace globalsModule {

namespace {

int countA(const QString &jahrgang, const QString &fach, const QString &klasse, int area)
{
    // One query; the class is compared in memory so that case is ignored
    // for every letter, umlauts included. A choice row without its student
    // in the year group does not count.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT (SELECT s.Klasse FROM Schueler s WHERE s.Jahrgang = w.Jahrgang "
                                          "AND s.SchNummer = w.SchNummer LIMIT 1) FROM SchWahl_I w "
                                          "WHERE w.Jahrgang = ? AND w.Fach1 = ? COLLATE KUERZEL AND w.Art = ?"),
                           {jahrgang, fach, area});
    int n = 0;
    while (Db::next(q))
        if (!q.value(0).isNull() && q.value(0).toString().compare(klasse, Qt::CaseInsensitive) == 0)
            ++n;
    return n;
}

} // namespace

int HoleZahlenA1(const QString &jahrgang, const QString &fach, const QString &klasse)
{
    return countA(jahrgang, fach, klasse, 4);
}

int HoleZahlenA2(const QString &jahrgang, const QString &fach, const QString &klasse)
{
    return countA(jahrgang, fach, klasse, 5);
}

int FachSummeR(int rolle, const QString &bedingung, const QVariantList &werte)
{
    static const QRegularExpression fach1(QStringLiteral("\\bFach1\\b"));
    int sum = 0;
    for (int k = 1; k <= 4; ++k) {
        QString cond = bedingung;
        // The word boundaries leave a name such as Fach10 alone. For k = 3, "Art = ? AND Fach1 =
        // ?" becomes "(Art = ? AND Fach3 = ?) AND R3 = ?"; the brackets keep an OR inside the
        // condition from bypassing the role test. The role's '?' stands last, so rolle is bound
        // after werte. A row that matches in two slots counts twice.
        cond.replace(fach1, QStringLiteral("Fach%1").arg(k));
        QVariantList params = werte;
        params << rolle;
        sum += Db::scalar(QStringLiteral("SELECT count(*) FROM SchWahl_I WHERE (%1) AND R%2 = ?").arg(cond).arg(k), params)
                   .toInt();
    }
    return sum;
}

bool InklusionsSchueler(qint64 schNummer)
{
    return !Db::scalar(QStringLiteral("SELECT Status FROM Schueler WHERE SchNummer = ?"), {schNummer}).toString().isEmpty();
}

} // namespace globalsModule
