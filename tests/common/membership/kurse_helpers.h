#pragma once
// Small readers and set-ups for the course-membership tests.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"

#include <QStringList>
#include <QVariant>

namespace KurseTest {

// The area's list of the current year group (globalsModule::Jhrg) as
// stored, written into its row (made when missing).
inline void liste(int area, const QStringList &codes)
{
    const QString jg = globalsModule::Jhrg;
    if (Fixture::count(QStringLiteral("Jahrgaenge"), QStringLiteral("Jahrgang = ?"), {jg}) == 0)
        Fixture::yearGroup(jg, QString());
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET %1 = ? WHERE Jahrgang = ?").arg(QLatin1String(Jahrgang::spalte(area))),
             {codes.join(QStringLiteral(", ")), jg});
}

// The current year group as a window loads it.
inline Jahrgang wert() { return Jahrgang::laden(globalsModule::Jhrg); }

// KursNummer of the first course of the subject with that KursNr, or -1.
inline qint64 kurs(const QString &fach, const QString &kursArt, int area, const QString &kursNr = QStringLiteral("0"))
{
    const QVariant v = Db::scalar(QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? AND KursArt = ? "
                                                 "AND Art = ? AND KursNr = ? ORDER BY rowid LIMIT 1"),
                                  {globalsModule::Jhrg, fach, kursArt, area, kursNr});
    return v.isValid() ? v.toLongLong() : -1;
}

inline int groesse(qint64 kursNummer)
{
    return Db::scalar(QStringLiteral("SELECT KursSchZ FROM Kurse WHERE KursNummer = ?"), {kursNummer}).toInt();
}

// Students of a course, one entry per membership row, sorted.
inline QList<qint64> mitglieder(qint64 kursNummer)
{
    QList<qint64> out;
    for (const QVariantList &r : Fixture::rows(QStringLiteral("SELECT SchNummer FROM SchKurse WHERE KursNummer = ? ORDER BY SchNummer"),
                                               {kursNummer}))
        out << r.at(0).toLongLong();
    return out;
}

// Course numbers (KursNr) of the student's memberships, in storage order,
// as "Fach/KursNr".
inline QStringList kurseVon(qint64 schNr)
{
    QStringList out;
    for (const QVariantList &r : Fixture::rows(QStringLiteral("SELECT k.FachKuerzel, k.KursNr, k.KursArt FROM SchKurse s "
                                                              "JOIN Kurse k ON k.KursNummer = s.KursNummer WHERE s.SchNummer = ? "
                                                              "ORDER BY s.rowid"),
                                               {schNr}))
        out << r.at(0).toString() + QLatin1Char('/') + r.at(2).toString() + QLatin1Char('/') + r.at(1).toString();
    return out;
}

inline QStringList rollen(qint64 schNr, int area)
{
    QStringList out;
    for (const QVariant &v : Fixture::rows(QStringLiteral("SELECT R1, R2, R3, R4 FROM SchWahl_I WHERE SchNummer = ? AND Art = ?"),
                                           {schNr, area})
                                 .value(0))
        out << v.toString();
    return out;
}

// The whole database as text, for "nothing changed" comparisons.
inline QStringList alles()
{
    QStringList out;
    for (const char *t : {"Kurse", "SchKurse", "SchWahl_I", "SchWahl_II", "Schueler"})
        out << QString::fromLatin1(t) << Fixture::snapshot(QString::fromLatin1(t));
    return out;
}

// Makes every change of the given table fail from now on.
inline void sperren(const QString &table, const QString &op)
{
    Db::exec(QStringLiteral("CREATE TRIGGER sperre_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END").arg(table, op));
}

// Makes the change of the given table fail for the rows of one student
// (INSERT: the new row, UPDATE/DELETE: the old one).
inline void sperrenFuer(const QString &table, const QString &op, qint64 schNr)
{
    Db::exec(QStringLiteral("CREATE TRIGGER sperre_%1_%2_%3 BEFORE %2 ON %1 WHEN %4.SchNummer = %3 "
                            "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                 .arg(table, op, QString::number(schNr), op == QLatin1String("INSERT") ? QStringLiteral("NEW") : QStringLiteral("OLD")));
}

// Every course's size equals its member count.
inline bool groessenStimmen()
{
    return Fixture::count(QStringLiteral("Kurse"),
                          QStringLiteral("IFNULL(KursSchZ, 0) <> (SELECT COUNT(*) FROM SchKurse s WHERE s.KursNummer = Kurse.KursNummer)"))
           == 0;
}

} // namespace KurseTest
