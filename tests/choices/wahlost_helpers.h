#pragma once
// A year group of the upper secondary for the choice-entry tests, and
// readers of what a student holds afterwards.
#include "support/TestEnv.h"
#include "common/membership/kurse_helpers.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"

#include <QStringList>

namespace WahlOStTest {

const QString J = QStringLiteral("Q1");

// The year group J with the area's list, current as the start window
// leaves it; every code in the catalogue (kind 3) named "<code>-Kurs".
inline void jahrgang(const QStringList &codes, int area = 3, const QString &stufe = QStringLiteral("Studienstufe"))
{
    Fixture::yearGroup(J, stufe, {{area == 3 ? QStringLiteral("JahrgFaecher") : QStringLiteral("JahrgVS"), codes.join(", ")}});
    globalsModule::Jhrg = J;
    globalsModule::art = area;
    globalsModule::Stufe = stufe;
    globalsModule::SEKI = false;
    globalsModule::vorstuf = stufe.startsWith(QLatin1String("Vo"));
    KurseTest::liste(area, codes);
    for (const QString &c : codes)
        if (Fixture::count(QStringLiteral("Faecher"), QStringLiteral("FachKuerzel = ?"), {c}) == 0)
            Fixture::subject(c, c + QStringLiteral("-Kurs"), 3);
}

// A profile of J with up to five subjects and their hours; the student's
// profile choice (SchWahl_I, area 8) when sch is given.
inline void profil(const QString &kuerzel, const QStringList &faecher, const QList<int> &stunden = {}, qint64 sch = 0)
{
    QVariantList v {Db::nextNumber("Profile", "ProfilNummer"), J, kuerzel + QStringLiteral("-Profil"), kuerzel};
    for (int i = 0; i < 5; ++i) {
        v << faecher.value(i);
        v << (i < stunden.size() ? QVariant(stunden.at(i)) : QVariant());
    }
    Db::exec(QStringLiteral("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel, ProfilFach1, Pro1Stdn, "
                            "ProfilFach2, Pro2Stdn, ProfilFach3, Pro3Stdn, ProfilFach4, Pro4Stdn, ProfilFach5, Pro5Stdn) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             v);
    if (sch)
        Fixture::choiceI(J, sch, 8, {kuerzel});
}

// The student's memberships as sorted "Fach/KursArt/KursNr".
inline QStringList kurse(qint64 sch)
{
    QStringList out = KurseTest::kurseVon(sch);
    out.sort();
    return out;
}

// The student's choice rows in storage order as "Fach/Kursart" (with
// "@6" for a row of area 6 in an area-3 test and the other way round).
inline QStringList wahlen(qint64 sch, int area = 3)
{
    QStringList out;
    for (const QVariantList &r : Fixture::rows(QStringLiteral("SELECT Fach, Kursart, Art FROM SchWahl_II WHERE SchNummer = ? "
                                                              "ORDER BY rowid"),
                                               {sch}))
        out << r.at(0).toString() + QLatin1Char('/') + r.at(1).toString()
                   + (r.at(2).toString() == QString::number(area) ? QString() : QLatin1Char('@') + r.at(2).toString());
    return out;
}

using KurseTest::groessenStimmen;

} // namespace WahlOStTest
