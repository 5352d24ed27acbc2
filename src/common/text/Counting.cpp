#include "common/text/Counting.h"

#include "common/db/globalsModule.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace globalsModule {

namespace {

int countA(const QString &fach, const QString &klasse, int area)
{
    // One query; the class is compared in memory so that case is ignored
    // for every letter, umlauts included. A choice row without its student
    // in the year group does not count.
    QSqlQuery q(WahlenDB);
    q.prepare(QStringLiteral("SELECT (SELECT s.Klasse FROM Schueler s WHERE s.Jahrgang = w.Jahrgang "
                             "AND s.SchNummer = w.SchNummer LIMIT 1) FROM SchWahl_I w "
                             "WHERE w.Jahrgang = ? AND w.Fach1 = ? AND w.Art = ?"));
    q.addBindValue(Jhrg);
    q.addBindValue(fach);
    q.addBindValue(area);
    if (!q.exec())
        return 0;
    int n = 0;
    while (q.next())
        if (!q.value(0).isNull() && q.value(0).toString().compare(klasse, Qt::CaseInsensitive) == 0)
            ++n;
    return n;
}

} // namespace

int HoleZahlenA1(const QString &fach, const QString &klasse) { return countA(fach, klasse, 4); }
int HoleZahlenA2(const QString &fach, const QString &klasse) { return countA(fach, klasse, 5); }

int FachSummeR(int rolle, const QString &bedingung, const QVariantList &werte)
{
    static const QRegularExpression fach1(QStringLiteral("\\bFach1\\b"));
    int sum = 0;
    for (int k = 1; k <= 4; ++k) {
        QString cond = bedingung;
        cond.replace(fach1, QStringLiteral("Fach%1").arg(k));
        QSqlQuery q(WahlenDB);
        if (!q.prepare(QStringLiteral("SELECT count(*) FROM SchWahl_I WHERE (%1) AND R%2 = ?").arg(cond).arg(k)))
            continue;
        for (const QVariant &v : werte)
            q.addBindValue(v);
        q.addBindValue(rolle);
        if (q.exec() && q.next())
            sum += q.value(0).toInt();
    }
    return sum;
}

bool InklusionsSchueler(qint64 schNummer)
{
    QSqlQuery q(WahlenDB);
    q.prepare(QStringLiteral("SELECT Status FROM Schueler WHERE SchNummer = ?"));
    q.addBindValue(schNummer);
    if (!q.exec() || !q.next())
        return false;
    return !q.value(0).toString().isEmpty();
}

} // namespace globalsModule
