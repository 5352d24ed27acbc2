#pragma once
// Small blockings for the course-list tests, built with the blocking
// model's test helpers (written to the test database and loaded as the
// blocking window loads them).
#include "blocking/BlockungsTestHilfe.h"

namespace KurslistenTest {

using namespace BlockTest;

// Deu: Deu1 in 5, Deu2 in 6, Deu3 in 5 too, Deu4 in double block 1, Deu5
// in its half 1a, Deu6 not placed, Deu7 in 8, Deu8 in 7. Mat: Mat1 in 6, Mat2 in 7.
// Eng: the single course Eng1 in 8.
//   Frei     Deu1 Mat2         free in block 6
//   Belegt   Deu1 Mat1         busy in 6; Mat1 -> Mat2 would free it
//   Gesperrt Deu1 Mat2, protected
//   Doppel   Deu4 Mat2
//   Halb     Deu5 Mat2
//   Wartet   Deu waiting, Mat2
//   Einzel   Deu1 Eng1         busy in 8 with no way out
inline void faecherJahrgang()
{
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@5", "Deu2@6", "Deu3@5", "Deu4@1", "Deu5@14", "Deu6", "Deu7@8", "Deu8@7", "Mat0",
                          "Mat1@6", "Mat2@7", "Eng0", "Eng1@8"})
        a.kurs(QString::fromLatin1(c), QStringLiteral("L%1").arg(a.m_kurse.size()));
    a.schueler(QStringLiteral("Frei"), {"Deu1", "Mat2"});
    a.schueler(QStringLiteral("Belegt"), {"Deu1", "Mat1"});
    a.schueler(QStringLiteral("Gesperrt"), {"Deu1", "Mat2"}, true);
    a.schueler(QStringLiteral("Doppel"), {"Deu4", "Mat2"});
    a.schueler(QStringLiteral("Halb"), {"Deu5", "Mat2"});
    a.schueler(QStringLiteral("Wartet"), {"Deu0", "Mat2"});
    a.schueler(QStringLiteral("Einzel"), {"Deu1", "Eng1"});
    a.lade(13, 4);
}

// One subject Deu with a course per size, in blocks 5, 6, 7, ... and the
// given number of students waiting in its pool; the students of course i
// are named "K<i>_<n>".
inline void einFach(const QList<int> &groessen, int wartend = 0)
{
    Aufbau a;
    a.kurs(QStringLiteral("Deu0"));
    for (int i = 0; i < groessen.size(); ++i)
        a.kurs(QStringLiteral("Deu%1@%2").arg(i + 1).arg(i + 5), QStringLiteral("T%1").arg(i + 1));
    for (int i = 0; i < groessen.size(); ++i)
        for (int n = 0; n < groessen.at(i); ++n)
            a.schueler(QStringLiteral("K%1_%2").arg(i + 1).arg(n, 2, 10, QLatin1Char('0')),
                       {QStringLiteral("Deu%1").arg(i + 1)});
    for (int n = 0; n < wartend; ++n)
        a.schueler(QStringLiteral("W%1").arg(n, 2, 10, QLatin1Char('0')), {"Deu0"});
    a.lade(13, 4);
}

inline QList<int> groessen(const QStringList &labels)
{
    QList<int> out;
    for (const QString &l : labels)
        out << int(ku(k(l), 4));
    return out;
}

} // namespace KurslistenTest
