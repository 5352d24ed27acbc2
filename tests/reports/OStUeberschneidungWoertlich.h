#pragma once
// The overlap analysis done the slow, literal way, for the tests and the
// benchmark only: member lists by one query per code and one per course,
// every pair of two member lists compared, and the four searches as nested
// loops over the places. The program's ways must give the same results.
#include "common/db/Db.h"
#include "reports/OStUeberschneidung.h"

#include <QSqlQuery>

#include <vector>

namespace Woertlich {

using OStAuswertung::Ueberschneidung::Kombinationen;
using OStAuswertung::Ueberschneidung::Matrix;

// The student numbers of the membership rows of the code's courses: the
// course rows in reading order, in each course its rows in reading order.
inline std::vector<qint64> fachSchuelerListe(const QString &jahrgang, const QString &code)
{
    QList<QVariant> kurse;
    QSqlQuery k = Db::exec(QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL"),
                           {jahrgang, code});
    while (Db::next(k))
        kurse << k.value(0);
    std::vector<qint64> liste;
    for (const QVariant &nr : kurse) {
        QSqlQuery s = Db::exec(QStringLiteral("SELECT SchNummer FROM SchKurse WHERE KursNummer = ? AND Jahrgang = ?"),
                               {nr, jahrgang});
        while (Db::next(s))
            liste.push_back(s.value(0).toLongLong());
    }
    return liste;
}

// The matrix of the subject list: every pair of member lists compared
// entry by entry. Without students all zeros (as the program does it).
inline Matrix berechneMatrix(const QString &jahrgang, const QStringList &faecher)
{
    Matrix m;
    m.n = int(faecher.size());
    m.namen = QStringList() << QString() << faecher << QString();
    m.zellen.resize(m.n + 1, m.n + 1);
    const bool hatSchueler =
        Db::scalar(QStringLiteral("SELECT COUNT(*) FROM Schueler WHERE Jahrgang = ?"), {jahrgang}).toLongLong() > 0;
    if (hatSchueler) {
        std::vector<std::vector<qint64>> listen(std::size_t(m.n + 1));
        for (int p = 1; p <= m.n; ++p)
            listen[std::size_t(p)] = fachSchuelerListe(jahrgang, faecher.at(p - 1));
        for (int j = 1; j <= m.n; ++j)
            for (int i = 1; i <= m.n; ++i) {
                const auto &a = listen[std::size_t(j)];
                const auto &b = listen[std::size_t(i)];
                if (a.empty() || b.empty())
                    continue;
                if (i == j) {
                    m.zellen(j, j) = qint64(a.size());
                    continue;
                }
                for (qint64 x : a)
                    for (qint64 y : b)
                        if (x == y)
                            ++m.zellen(j, i);
            }
    }
    for (int p = 1; p <= m.n; ++p)
        if (m.zellen(p, p) == 0)
            m.namen[p] = QString();
    return m;
}

// One search for sets of `groesse` places: the k-th place runs from the
// one after the (k-1)-th up to n - groesse + k; a place enters when it is a
// candidate and shares no student with any place already in the set.
inline void suche(const Matrix &m, qint64 schwelle, int groesse, std::vector<int> &satz, Kombinationen &k)
{
    const int tiefe = int(satz.size());
    if (tiefe == groesse) {
        QStringList codes;
        for (int p : satz)
            codes << m.namen.value(p);
        k.liste(groesse) << codes.join(QLatin1Char(','));
        k.gefunden = true;
        return;
    }
    const int von = satz.empty() ? 1 : satz.back() + 1;
    for (int x = von; x <= m.n - groesse + tiefe + 1; ++x) {
        if (m(x, x) <= schwelle)
            continue;
        bool frei = true;
        for (int y : satz)
            if (m(x, y) != 0) {
                frei = false;
                break;
            }
        if (!frei)
            continue;
        satz.push_back(x);
        suche(m, schwelle, groesse, satz, k);
        satz.pop_back();
    }
}

inline Kombinationen suche(const Matrix &m, qint64 schwelle)
{
    Kombinationen k;
    for (int groesse : {6, 5, 4, 3}) {
        std::vector<int> satz;
        suche(m, schwelle, groesse, satz, k);
    }
    return k;
}

} // namespace Woertlich
