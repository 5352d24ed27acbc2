#pragma once
// The sports fixture of the evaluation tests: year group "Q1" of the main
// phase with classes 5a and 5b, five students (one "5A", one without class,
// one of a class the year group lacks), the sports Vol, Bad, Sch, Tur (Tur
// missing from the catalogue), six sports courses and Vol's base course;
// and year group "Q2" beside it with a student and a course of its own.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"

#include <QString>

namespace SportHilfe {

struct Beispiel {
    qint64 anna = 0, ben = 0, carla = 0, dora = 0, alex = 0;
    qint64 volBasis = 0, vol1 = 0, vol2 = 0, bad1 = 0, sch1 = 0, tur1 = 0, tur2 = 0;
    qint64 q2Kurs = 0;
};

inline QVariantMap kursDaten(const QString &lehrer, const QVariant &bewFeld = QVariant(), const QString &stuPla = {},
                             const QString &ort = {})
{
    return {{QStringLiteral("LehrerKuerzel"), lehrer}, {QStringLiteral("BewFeld"), bewFeld},
            {QStringLiteral("StuPla"), stuPla}, {QStringLiteral("Ort"), ort}};
}

inline void sport(const QString &code, const QString &name, const QVariant &bewFeld)
{
    Fixture::subject(code, name, 7);
    Db::exec(QStringLiteral("UPDATE Faecher SET BewFeld = ? WHERE FachKuerzel = ? AND Art = 7"), {bewFeld, code});
}

inline Beispiel anlegen()
{
    using namespace globalsModule;
    Beispiel b;
    Fixture::yearGroup(QStringLiteral("Q1"), QStringLiteral("St"),
                       {{QStringLiteral("JahrgSport"), QStringLiteral("Vol, Bad, Sch, Tur")}});
    Fixture::yearGroup(QStringLiteral("Q2"), QStringLiteral("St"), {{QStringLiteral("JahrgSport"), QStringLiteral("Ten")}});
    Jhrg = QStringLiteral("Q1");
    SEKI = false;
    vorstuf = false;
    Fixture::klasse(QStringLiteral("Q1"), QStringLiteral("5b"), QStringLiteral("b"));
    Fixture::klasse(QStringLiteral("Q1"), QStringLiteral("5a"), QStringLiteral("a"));
    b.ben = Fixture::student(QStringLiteral("Q1"), QStringLiteral("Berg"), QStringLiteral("Ben"), QStringLiteral("5A"));
    b.anna = Fixture::student(QStringLiteral("Q1"), QStringLiteral("Adam"), QStringLiteral("Anna"), QStringLiteral("5a"));
    b.carla = Fixture::student(QStringLiteral("Q1"), QStringLiteral("Clever"), QStringLiteral("Carla"));
    b.dora = Fixture::student(QStringLiteral("Q1"), QStringLiteral("Dorn"), QStringLiteral("Dora"), QStringLiteral("7c"));
    b.alex = Fixture::student(QStringLiteral("Q1"), QStringLiteral("Adam"), QStringLiteral("Alex"), QStringLiteral("5b"));
    Fixture::student(QStringLiteral("Q2"), QStringLiteral("Anders"), QStringLiteral("Olga"), QStringLiteral("5a"));

    // A subject row of the same code comes first: the sports take kind 7.
    Fixture::subject(QStringLiteral("Vol"), QStringLiteral("Volkswirtschaft"), 3);
    sport(QStringLiteral("Vol"), QStringLiteral("Volleyball"), 3);
    sport(QStringLiteral("Bad"), QStringLiteral("Badminton"), 3);
    sport(QStringLiteral("Sch"), QStringLiteral("Schwimmen"), 1);
    Fixture::teacher(QStringLiteral("MUE"), QStringLiteral("Herr"), QStringLiteral("Müller"), QStringLiteral("Dr. "));
    Fixture::teacher(QStringLiteral("SCH"), QStringLiteral("Frau"), QStringLiteral("Schulz"));

    const QString q1 = QStringLiteral("Q1");
    const QString S = QStringLiteral("S");
    b.volBasis = Fixture::course(q1, 7, QStringLiteral("Vol"), QStringLiteral("0"), S, 0, 2, kursDaten({}));
    b.vol2 = Fixture::course(q1, 7, QStringLiteral("Vol"), QStringLiteral("2"), S, 1, 2,
                             kursDaten(QStringLiteral("MUE"), 0, QStringLiteral("Mo 3/4,"), QStringLiteral("Halle 1")));
    b.tur1 = Fixture::course(q1, 7, QStringLiteral("Tur"), QStringLiteral("1"), S, 2, 2, kursDaten(QStringLiteral("SCH")));
    // Its own movement field outranks the sport's; one out of range does not.
    b.sch1 = Fixture::course(q1, 7, QStringLiteral("Sch"), QStringLiteral("1"), S, 2, 2, kursDaten(QStringLiteral("SCH"), 2));
    b.vol1 = Fixture::course(q1, 7, QStringLiteral("Vol"), QStringLiteral("1"), S, 1, 2, kursDaten(QStringLiteral("SCH"), 9));
    b.bad1 = Fixture::course(q1, 7, QStringLiteral("Bad"), QStringLiteral("1"), S, 1, 2, kursDaten(QStringLiteral("MUE")));
    b.tur2 = Fixture::course(q1, 7, QStringLiteral("Tur"), QStringLiteral("2"), S, 0, 2, kursDaten({}));
    b.q2Kurs = Fixture::course(QStringLiteral("Q2"), 7, QStringLiteral("Ten"), QStringLiteral("1"), S, 1, 2, kursDaten({}));
    // A course of another area of the year group.
    Fixture::course(q1, 3, QStringLiteral("Deu"), QStringLiteral("1"), QStringLiteral("K"), 1, 2, kursDaten({}));

    for (qint64 s : {b.anna, b.ben})
        Fixture::membership(s, b.vol2, q1, 7);
    Fixture::membership(b.carla, b.bad1, q1, 7);
    Fixture::membership(b.alex, b.sch1, q1, 7);
    Fixture::choiceI(q1, b.anna, 7, {QStringLiteral("Vol"), QStringLiteral("Bad"), QStringLiteral("Sch"), QStringLiteral("Tur")});
    Fixture::choiceI(q1, b.ben, 7, {QStringLiteral("Vol"), QStringLiteral("Sch"), QStringLiteral("Bad"), QString()});
    Fixture::choiceI(q1, b.carla, 7, {QStringLiteral("Bad"), QStringLiteral("Vol"), QStringLiteral("Tur"), QStringLiteral("Sch")});
    return b;
}

} // namespace SportHilfe
