#pragma once
// Test helpers of the blocking model: a compact builder that writes courses,
// students and memberships into the test database and loads them through the
// normal load, and the whole-model invariant check every test runs. To prove
// that an operation changed nothing, compare the model with a copy.
#include "blocking/BlockungsMethoden.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "support/TestEnv.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace BlockTest {

using namespace BlockungsMethoden;
using globalsModule::ku;
using globalsModule::KuNam;
using globalsModule::KursZahl;
using globalsModule::SchNam;
using globalsModule::SchZahl;

// Courses are written as "Deu1@3" (subject Deu, course 1, block 3), with
// optional "!2" (stored KursStatus 2) and "h4" (4 weekly hours); "Deu0" is
// the base course. A leading "eA:" makes a raised-level course.
// Students name their memberships by the same labels (without block).
class Aufbau {
public:
    explicit Aufbau(int art = 3, QString jahrgang = QStringLiteral("11")) : m_art(art), m_jhrg(std::move(jahrgang))
    {
        // One transaction for all rows keeps the fixtures fast.
        Db::exec(QStringLiteral("BEGIN TRANSACTION"));
        Fixture::yearGroup(m_jhrg, QStringLiteral("Studienstufe"));
    }

    qint64 kurs(const QString &angabe, const QString &lehrer = QString())
    {
        static const QRegularExpression re(
            QStringLiteral("^(eA:)?([A-Za-z]{3})(\\d+)(?:@(-?\\d+))?(?:!(\\d+))?(?:h(\\d+))?$"));
        const auto m = re.match(angabe);
        if (!m.hasMatch())
            qFatal("bad course description");
        const bool eA = !m.captured(1).isEmpty();
        const QString fach = m.captured(2);
        const QString kind = eA ? QStringLiteral("eA") : (m_art == 1 ? QStringLiteral("WP12") : QStringLiteral("K"));
        const qint64 nr = Fixture::course(m_jhrg, m_art, fach, m.captured(3), kind, m.captured(4).toInt(),
                                          m.captured(6).isEmpty() ? 2 : m.captured(6).toInt(),
                                          {{QStringLiteral("KursStatus"), m.captured(5).toInt()},
                                           {QStringLiteral("LehrerKuerzel"), lehrer}});
        const QString label = (eA ? fach.toUpper() : fach) + m.captured(3);
        m_kurse[label] = nr;
        if (!m_faecher.contains(fach))
            m_faecher << fach;
        return nr;
    }

    // Memberships by label; protected: the first membership gets Status 2.
    qint64 schueler(const QString &name, const QStringList &kurse, bool geschuetzt = false,
                    const QString &vorname = QStringLiteral("V"))
    {
        const qint64 nr = Fixture::student(m_jhrg, name, vorname, QStringLiteral("K1"));
        bool erster = true;
        for (const QString &k : kurse) {
            if (!m_kurse.contains(k))
                qFatal("unknown course label");
            Fixture::membership(nr, m_kurse.value(k), m_jhrg, m_art, geschuetzt && erster ? 2 : 0);
            erster = false;
        }
        return nr;
    }

    // Subject list of the area in the order the subjects were first used.
    void lade(int blockZahl = 6, int blockZahl4 = 1)
    {
        Db::exec(QStringLiteral("UPDATE Jahrgaenge SET %1 = ? WHERE Jahrgang = ?").arg(QLatin1String(Jahrgang::spalte(m_art))),
                 {m_faecher.join(QStringLiteral(", ")), m_jhrg});
        Db::exec(QStringLiteral("COMMIT"));
        globalsModule::Jhrg = m_jhrg;
        globalsModule::art = m_art;
        BlockZahl() = blockZahl;
        BlockZahl4() = blockZahl4;
        // As the blocking window does: load its year group, then show the
        // report.
        zeigeBericht(leseKurse(Jahrgang::laden(m_jhrg), m_art));
    }

    QMap<QString, qint64> m_kurse;
    QStringList m_faecher;
    int m_art;
    QString m_jhrg;
};

// The courses and the students S0, S1, ... with their memberships, loaded
// with the block counts.
inline void aufbauen(const QStringList &kurse, const QList<QStringList> &schueler, int blockZahl, int blockZahl4)
{
    Aufbau a;
    for (const QString &c : kurse)
        a.kurs(c);
    for (int i = 0; i < schueler.size(); ++i)
        a.schueler(QStringLiteral("S%1").arg(i), schueler.at(i));
    a.lade(blockZahl, blockZahl4);
}

// The small hand-checked year group most tests use (area 3, six blocks,
// double block 1 with its halves 14 and 15):
//   Deu0, Deu1 in 1 (4 hours), Deu2 in 4, Deu3 in 14
//   Mat0, Mat1 in 3, Mat2 in 14
//   Eng0, Eng1 in 3, Eng2 in 15 (stored frozen), Eng3 not placed
// Students: Anna Deu2 Mat1 (Eng waiting); Ben (Deu waiting) Mat2 Eng2;
// Cem Deu3 Mat1 (Eng waiting); Dora Deu1 (Mat waiting) Eng1;
// Emil Deu2 Mat1 and Eng3 (waiting in the unplaced course); Fritz,
// protected: Deu2 Mat2 Eng1.
inline void kleinerJahrgang()
{
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@1h4", "Deu2@4", "Deu3@14", "Mat0", "Mat1@3", "Mat2@14", "Eng0", "Eng1@3",
                          "Eng2@15!2", "Eng3"})
        a.kurs(QString::fromLatin1(c), QStringLiteral("L%1").arg(a.m_kurse.size() + 1));
    a.schueler(QStringLiteral("Anna"), {"Deu2", "Mat1", "Eng0"});
    a.schueler(QStringLiteral("Ben"), {"Deu0", "Mat2", "Eng2"});
    a.schueler(QStringLiteral("Cem"), {"Deu3", "Mat1", "Eng0"});
    a.schueler(QStringLiteral("Dora"), {"Deu1", "Mat0", "Eng1"});
    a.schueler(QStringLiteral("Emil"), {"Deu2", "Mat1", "Eng3"});
    a.schueler(QStringLiteral("Fritz"), {"Deu2", "Mat2", "Eng1"}, true);
    a.lade(6, 1);
}

// Row of a course label / of a student's surname in the loaded model.
inline int k(const QString &label)
{
    for (int i = 1; i <= KursZahl(); ++i)
        if (KuNam(i, 0) == label)
            return i;
    qFatal("course label not loaded");
    return 0;
}

inline int s(const QString &name)
{
    for (int i = 1; i <= SchZahl(); ++i)
        if (SchNam(i, 1) == name)
            return i;
    qFatal("student not loaded");
    return 0;
}

// Where a student is: the labels of his placed courses and, in brackets,
// the rows he waits in; sorted.
inline QStringList wo(int st)
{
    QStringList out;
    for (int r = 1; r <= KursZahl(); ++r) {
        const int b = int(ku(r, 1));
        if (b >= 1 && Blo(b, r, st))
            out << KuNam(r, 0);
        if (Blo(0, r, st))
            out << QLatin1Char('(') + KuNam(r, 0) + QLatin1Char(')');
    }
    out.sort();
    return out;
}

// The whole-model invariant check. Made right after a load, it remembers
// who chose which subject group and where the protected students sit;
// fehler() then lists every rule the model breaks (empty when sound):
// counts equal the marks, the occupancy index equals the marks, base
// courses are never placed, every course marks only its own block (and a
// double block's halves), nobody sits in two courses that share time,
// every chooser is in exactly one course of the subject or waits, and the
// protected students have not moved.
class Invarianten {
public:
    Invarianten()
    {
        const int K = KursZahl(), S = SchZahl();
        for (int st = 1; st <= S; ++st) {
            for (int r = 1; r <= K; ++r)
                if (mitglied(r, st))
                    m_waehler.insert({int(ku(r, 3)), st});
            if (SchNam(st, 4) == QLatin1String("2"))
                m_geschuetzt[st] = wo(st);
        }
    }

    QString fehler() const
    {
        QStringList f;
        const int K = KursZahl(), S = SchZahl();
        for (int r = 1; r <= K; ++r) {
            const int b = int(ku(r, 1));
            int platz = 0, warten = 0;
            for (int st = 1; st <= S; ++st) {
                if (b >= 1 && Blo(b, r, st))
                    ++platz;
                if (Blo(0, r, st))
                    ++warten;
                for (int e = 1; e <= MaxBlock; ++e) {
                    const bool eigen = e == b || (b >= 1 && b < 5 && (e == 2 * b + 12 || e == 2 * b + 13));
                    if (Blo(e, r, st) && !eigen)
                        f << QStringLiteral("%1 marks student %2 in foreign block %3").arg(KuNam(r, 0)).arg(st).arg(e);
                }
                if (b >= 1 && b < 5 && (Blo(b, r, st) != Blo(2 * b + 12, r, st) || Blo(b, r, st) != Blo(2 * b + 13, r, st)))
                    f << QStringLiteral("%1: half-block marks of student %2 differ").arg(KuNam(r, 0)).arg(st);
            }
            if (b >= 1 && ku(r, 4) != platz)
                f << QStringLiteral("%1: ku(,4)=%2 but %3 marked").arg(KuNam(r, 0)).arg(ku(r, 4)).arg(platz);
            if (b < 1 && ku(r, 4) != 0)
                f << QStringLiteral("%1: unplaced but ku(,4)=%2").arg(KuNam(r, 0)).arg(ku(r, 4));
            if (ku(r, 5) != warten)
                f << QStringLiteral("%1: ku(,5)=%2 but %3 waiting").arg(KuNam(r, 0)).arg(ku(r, 5)).arg(warten);
            if (ku(r, 3) == r && (b != 0 || ku(r, 4) != 0))
                f << QStringLiteral("%1: base course placed").arg(KuNam(r, 0));
        }
        for (int st = 1; st <= S; ++st) {
            for (int e = 0; e <= MaxBlock; ++e) {
                int n = 0;
                const BloTabelle &blo = modell().belegung();
                for (int r = 1; r <= blo.ub2(); ++r)
                    n += blo(e, r, st) ? 1 : 0;
                if (blo.belegt(e, st) != n)
                    f << QStringLiteral("occupancy index (%1,%2)=%3, marks %4").arg(e).arg(st).arg(blo.belegt(e, st)).arg(n);
                if (e >= 1 && n > 1)
                    f << QStringLiteral("student %1 twice in block %2").arg(SchNam(st, 1)).arg(nameBlo(e));
            }
            std::map<int, int> jeGruppe;
            for (int r = 1; r <= K; ++r)
                if (mitglied(r, st))
                    jeGruppe[int(ku(r, 3))] += 1 + (ku(r, 1) >= 1 && Blo(int(ku(r, 1)), r, st) && Blo(0, r, st) ? 1 : 0);
            for (const auto &[pool, n] : jeGruppe) {
                if (!m_waehler.count({pool, st}))
                    f << QStringLiteral("student %1 joined group %2").arg(SchNam(st, 1), KuNam(pool, 0));
                else if (n != 1)
                    f << QStringLiteral("student %1 %2 times in group %3").arg(SchNam(st, 1)).arg(n).arg(KuNam(pool, 0));
            }
            for (const auto &[pool, wer] : m_waehler)
                if (wer == st && !jeGruppe.count(pool))
                    f << QStringLiteral("student %1 lost from group %2").arg(SchNam(st, 1), KuNam(pool, 0));
        }
        for (const auto &[st, wo0] : m_geschuetzt)
            if (wo(st) != wo0)
                f << QStringLiteral("protected student %1 moved").arg(SchNam(st, 1));
        return f.join(QLatin1Char('\n'));
    }

private:
    static bool mitglied(int r, int st)
    {
        const int b = int(ku(r, 1));
        return (b >= 1 && Blo(b, r, st)) || Blo(0, r, st);
    }
    std::set<std::pair<int, int>> m_waehler; // (pool row, student)
    std::map<int, QStringList> m_geschuetzt;
};

} // namespace BlockTest

// Fails the test with the list of broken rules.
#define PRUEFE_MODELL(inv) QVERIFY2((inv).fehler().isEmpty(), qPrintable((inv).fehler()))
