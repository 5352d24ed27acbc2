#pragma once
// Year groups and matrices for the overlap tests and the benchmark: the
// generated year group of the blocking benchmark with sports courses added,
// and small matrices written by hand or drawn at random.
#include "blocking/JahrgangsGenerator.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "reports/OStUeberschneidung.h"

#include <QStringList>

#include <random>
#include <utility>
#include <vector>

namespace UeberHilfe {

using OStAuswertung::Ueberschneidung::Matrix;

inline const QStringList &sportarten()
{
    static const QStringList s {"Fus", "Sch", "Vol", "Tur", "Bad", "Bas", "Han", "Ten"};
    return s;
}

// Sports courses of area 7 in the generated year group "Q1" (two per sport,
// half-years 1 and 2) and every student in one course of one or two
// sports; the sports list of the year group stored.
inline void sportDazu(int anzahlSchueler, unsigned seed, int sportZahl = 8)
{
    std::mt19937 rng(seed);
    const QString jg = QStringLiteral("Q1");
    std::vector<std::pair<qint64, qint64>> kurse; // per sport: its two courses
    Db::transaction([&] {
        qint64 nr = Db::scalar(QStringLiteral("SELECT IFNULL(MAX(KursNummer), 0) FROM Kurse")).toLongLong();
        for (int s = 0; s < sportZahl; ++s) {
            const qint64 a = ++nr, b = ++nr;
            kurse.emplace_back(a, b);
            for (qint64 k : {a, b})
                Db::exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Art, KursArt, FachKuerzel, KursNr, "
                                        "Blocknummer, KursStunden, KursStatus, KursSchZ, Status) "
                                        "VALUES (?, ?, 7, 'S', ?, ?, ?, 2, 0, 0, 0)"),
                         {k, jg, sportarten().at(s), QString::number(k - a + 1), int(k - a + 1)});
        }
        for (int schueler = 1; schueler <= anzahlSchueler; ++schueler) {
            std::vector<int> wahl(static_cast<std::size_t>(sportZahl));
            for (int s = 0; s < sportZahl; ++s)
                wahl[std::size_t(s)] = s;
            std::shuffle(wahl.begin(), wahl.end(), rng);
            const int anzahl = std::uniform_int_distribution<int>(1, 2)(rng);
            for (int i = 0; i < anzahl && i < sportZahl; ++i) {
                const auto [a, b] = kurse[std::size_t(wahl[std::size_t(i)])];
                Db::exec(QStringLiteral("INSERT INTO SchKurse (SchNummer, KursNummer, Jahrgang, Status, Art) "
                                        "VALUES (?, ?, ?, 0, 7)"),
                         {schueler, i == 0 ? a : b, jg});
            }
        }
    });
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET JahrgSport = ? WHERE Jahrgang = ?"),
             {sportarten().mid(0, sportZahl).join(QStringLiteral(", ")), jg});
}

// The subject list of the matrix: area 3, then the sports.
inline QStringList faecherListe()
{
    const ::Jahrgang j = ::Jahrgang::laden(QStringLiteral("Q1"));
    return j.liste(3) + j.liste(7);
}

// A generated year group "Q1" of the blocking benchmark with sports.
inline void erzeuge(int schueler, unsigned seed, int wahlMin = 10, int wahlMax = 12, int faecher = 24)
{
    Generator::Jahrgang j {"Q1", schueler, faecher, faecher * 3, false, seed};
    j.wahlMin = wahlMin;
    j.wahlMax = wahlMax;
    Generator::erzeuge(j);
    sportDazu(schueler, seed + 1);
}

// A matrix by hand: the names (places 1..n), each subject's students and
// the pairs of places that share one student.
inline Matrix matrix(const QStringList &namen, const std::vector<qint64> &schueler,
                     const std::vector<std::pair<int, int>> &gemeinsam = {})
{
    Matrix m;
    m.n = int(namen.size());
    m.namen = QStringList() << QString() << namen << QString();
    m.zellen.resize(m.n + 1, m.n + 1);
    for (int i = 1; i <= m.n; ++i) {
        m.zellen(i, i) = schueler.at(std::size_t(i - 1));
        if (m.zellen(i, i) == 0)
            m.namen[i] = QString();
    }
    for (const auto &[a, b] : gemeinsam) {
        m.zellen(a, b) = 1;
        m.zellen(b, a) = 1;
    }
    return m;
}

// n subjects "F01".. with 0 to 4 students each, every pair of subjects
// with students sharing one with probability `dichte`.
inline Matrix zufall(std::mt19937 &rng, int n, double dichte)
{
    QStringList namen;
    std::vector<qint64> schueler;
    std::vector<std::pair<int, int>> gemeinsam;
    for (int i = 1; i <= n; ++i) {
        namen << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
        schueler.push_back(std::uniform_int_distribution<int>(0, 4)(rng));
    }
    std::bernoulli_distribution teilt(dichte);
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (teilt(rng) && schueler[std::size_t(i - 1)] > 0 && schueler[std::size_t(j - 1)] > 0)
                gemeinsam.emplace_back(i, j);
    return matrix(namen, schueler, gemeinsam);
}

} // namespace UeberHilfe
