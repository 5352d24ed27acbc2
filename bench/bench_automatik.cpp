// The whole automatic setting of a blocking, timed: load, every course
// taken back, the single courses, all subjects, the insertion of the
// unplaced students, the balancing, and the save, once per seed, with and
// without the exchange option, and the same with the step-by-step subject
// search (every free test scans the course rows) for comparison.
//
//   bench_automatik                      the generated 150- and 300-student
//                                        year groups, seeds 1..5
//   bench_automatik --db F --jahrgang J --bereich A [--seeds N]
//                                        year group J, area A of the school
//                                        database F; every run works on a
//                                        fresh copy, F is never written; a
//                                        case it cannot read ends with the
//                                        reason and exit status 1
//   --ohne-vergleich                     without the step-by-step runs
#include "blocking/Automatik.h"
#include "blocking/BlockFenster.h"
#include "blocking/BlockungsMethoden.h"
#include "blocking/FachsucheWoertlich.h"
#include "blocking/JahrgangsGenerator.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

using namespace BlockungsMethoden;

struct Quelle {
    QString name;
    QString pfad;     // database file, copied for every run
    QString jahrgang; // empty: the generated one (its lists are set by the generator)
    int art = 3;
    Generator::Jahrgang *generiert = nullptr;
};

struct Ergebnis {
    double ms = 0;
    QString ausgang;
    int gesetzt = 0, kurse = 0, offeneWahlen = 0, schuelerOffen = 0;
    QString ohneFach;
    int spreizungMax = 0;
    double spreizungMittel = 0;
    // "Tausch?" over the placed courses afterwards: time, courses marked.
    double tauschMs = 0;
    int tauschbar = 0;
};

TestEnv *g_env = nullptr;

Laufumgebung umgebung(unsigned seed, bool woertlich)
{
    auto z = std::make_shared<Zufall>(seed);
    Laufumgebung l;
    l.zufall = [z](int n) { return (*z)(n); };
    if (woertlich)
        l.fachsuche = [](Modell &m, int basis, int kurse, const Fachmodus &modus) {
            Woertlich::Suche w(m, modus);
            return saubereVorschlaege(w.SuchBloeckeFuerFach(basis, kurse).rangliste());
        };
    return l;
}

void auswerten(const Modell &m, Ergebnis &e)
{
    std::map<QString, std::pair<int, int>> groesse; // subject: min, max of placed courses
    for (int k = 1; k <= m.KursZahl(); ++k) {
        const Kurs &c = m.kurs(k);
        e.offeneWahlen += int(c.wartend);
        if (Modell::istBasis(c.label) || c.nummer <= 0)
            continue;
        ++e.kurse;
        if (c.block <= 0)
            continue;
        ++e.gesetzt;
        auto [it, neu] = groesse.try_emplace(c.label.left(3), int(c.platziert), int(c.platziert));
        if (!neu) {
            it->second.first = std::min(it->second.first, int(c.platziert));
            it->second.second = std::max(it->second.second, int(c.platziert));
        }
    }
    for (int s = 1; s <= m.SchZahl(); ++s)
        if (m.belegung().belegt(0, s) > 0)
            ++e.schuelerOffen;
    double summe = 0;
    for (const auto &[code, mm] : groesse) {
        e.spreizungMax = std::max(e.spreizungMax, mm.second - mm.first);
        summe += mm.second - mm.first;
    }
    e.spreizungMittel = groesse.empty() ? 0 : summe / double(groesse.size());
}

Ergebnis lauf(const Quelle &q, unsigned seed, bool tausch, bool woertlich)
{
    const QString kopie = QDir(g_env->root()).filePath(QStringLiteral("lauf.rbd"));
    g_env->closeDatabase();
    QFile::remove(kopie);
    QFile::copy(q.pfad, kopie);
    g_env->openDatabase(kopie, false);
    int max4 = 0;
    ::Jahrgang jahrgang;
    if (q.generiert) {
        jahrgang = Generator::erzeugeListe(*q.generiert);
    } else {
        globalsModule::art = q.art;
        jahrgang = ::Jahrgang::laden(q.jahrgang);
        const BlockFenster::Blockzahlen z =
            BlockFenster::beimOeffnen(q.art, {jahrgang.blockZahl, jahrgang.blockZahl4, jahrgang.blockZahlMax4});
        BlockZahl() = z.BlockZahl;
        BlockZahl4() = z.BlockZahl4;
        max4 = z.BlockZahlMax4;
    }
    g_env->dialogs.clear();

    Ergebnis e;
    QElapsedTimer t;
    t.start();
    leseKurse(jahrgang, q.art);
    Modell &m = modell();
    for (int k = 1; k <= m.KursZahl(); ++k)
        m.KursZurueck(k);
    Fachmodus modus;
    modus.CheckExtrem = tausch;
    modus.BlockZahlMax4 = max4;
    const Laufumgebung l = umgebung(seed, woertlich);
    // Mode "all courses": the blocks up to the last half block in use.
    m.EinzelSetz(QString(), modus, 2 * BlockZahl4() + 13, l);
    const Fachautomatik f = m.FachPruefSetz(true, QString(), modus, l);
    QStringList faecher;
    for (const BlockFenster::FachZeile &z : BlockFenster::fachListe(m, f.ohneFach))
        faecher << z.code;
    m.EinfuegAlle(faecher);
    m.AusgleichAlle();
    const bool gespeichert = m.speichern(max4);
    e.ms = double(t.nsecsElapsed()) / 1e6;

    e.ausgang = f.abbruchFach.isEmpty() ? QStringLiteral("completed")
                                        : QStringLiteral("aborted at %1").arg(f.abbruchFach);
    if (!gespeichert)
        e.ausgang += QStringLiteral(", SAVE FAILED");
    e.ohneFach = f.ohneFach;
    auswerten(m, e);
    QElapsedTimer tt;
    tt.start();
    for (int k = 1; k <= m.KursZahl(); ++k)
        if (m.kurs(k).block > 0 && m.kannBlockWechseln(k, modus))
            ++e.tauschbar;
    e.tauschMs = double(tt.nsecsElapsed()) / 1e6;
    g_env->dialogs.clear();
    return e;
}

void zeile(const char *was, unsigned seed, const Ergebnis &e)
{
    std::printf("  %-8s seed %3u %9.1f ms  %-18s courses %d/%d  unplaced choices %d  students %d  "
                "ohneFach \"%s\"  size spread max %d mean %.2f  Tausch? %.1f ms, %d movable\n",
                was, seed, e.ms, qPrintable(e.ausgang), e.gesetzt, e.kurse, e.offeneWahlen, e.schuelerOffen,
                qPrintable(e.ohneFach), e.spreizungMax, e.spreizungMittel, e.tauschMs, e.tauschbar);
}

// Best, median, worst by unplaced choices, then time.
void zusammenfassen(std::vector<std::pair<unsigned, Ergebnis>> v)
{
    std::stable_sort(v.begin(), v.end(), [](const auto &a, const auto &b) {
        if (a.second.offeneWahlen != b.second.offeneWahlen)
            return a.second.offeneWahlen < b.second.offeneWahlen;
        return a.second.ms < b.second.ms;
    });
    zeile("best", v.front().first, v.front().second);
    zeile("median", v[v.size() / 2].first, v[v.size() / 2].second);
    zeile("worst", v.back().first, v.back().second);
}

void messe(const Quelle &q, int seeds, bool vergleich)
{
    for (bool tausch : {false, true}) {
        std::printf("%s, %s\n", qPrintable(q.name), tausch ? "with exchange" : "without exchange");
        std::vector<std::pair<unsigned, Ergebnis>> alle;
        double summe = 0, summeW = 0;
        for (int i = 1; i <= seeds; ++i) {
            const Ergebnis e = lauf(q, unsigned(i), tausch, false);
            zeile("run", unsigned(i), e);
            alle.push_back({unsigned(i), e});
            summe += e.ms;
            if (vergleich) {
                const Ergebnis w = lauf(q, unsigned(i), tausch, true);
                zeile("literal", unsigned(i), w);
                summeW += w.ms;
                if (w.gesetzt != e.gesetzt || w.offeneWahlen != e.offeneWahlen)
                    std::printf("  DIFFERENT result of the step-by-step form\n");
            }
        }
        zusammenfassen(alle);
        std::printf("  mean %.1f ms", summe / seeds);
        if (vergleich)
            std::printf(", step-by-step %.1f ms, ratio %.1f", summeW / seeds, summeW / std::max(summe, 1e-9));
        std::printf("\n");
        std::fflush(stdout);
    }
}

// Why the case cannot be measured: its year group is not in the file, or
// reading it says something (a file from before a column of the program's
// tables fails on it), or the area holds no course. Empty when it can. On
// a copy, as every run.
QString unlesbar(const Quelle &q)
{
    const QString kopie = QDir(g_env->root()).filePath(QStringLiteral("pruefung.rbd"));
    g_env->closeDatabase();
    QFile::remove(kopie);
    if (!QFile::copy(q.pfad, kopie))
        return QStringLiteral("the file cannot be copied");
    g_env->openDatabase(kopie, false);
    g_env->dialogs.clear();
    globalsModule::art = q.art;
    const ::Jahrgang jahrgang = ::Jahrgang::laden(q.jahrgang);
    if (g_env->dialogs.texts().isEmpty() && jahrgang.vorhanden) {
        leseKurse(jahrgang, q.art);
        if (g_env->dialogs.texts().isEmpty() && modell().KursZahl() == 0)
            return QStringLiteral("area %1 of year group %2 has no courses").arg(q.art).arg(q.jahrgang);
    }
    if (!jahrgang.vorhanden && g_env->dialogs.texts().isEmpty())
        return QStringLiteral("the file has no year group %1").arg(q.jahrgang);
    return g_env->dialogs.texts().join(QLatin1Char('\n'));
}

QString argument(const QStringList &a, const QString &name)
{
    const qsizetype i = a.indexOf(name);
    return i >= 0 && i + 1 < a.size() ? a.at(i + 1) : QString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const bool vergleich = !a.contains(QStringLiteral("--ohne-vergleich"));
    const int seeds = std::max(1, argument(a, QStringLiteral("--seeds")).isEmpty()
                                      ? 5
                                      : argument(a, QStringLiteral("--seeds")).toInt());
    TestEnv env;
    g_env = &env;
    const QString db = argument(a, QStringLiteral("--db"));
    if (!db.isEmpty()) {
        Quelle q;
        q.pfad = QFileInfo(db).absoluteFilePath();
        q.jahrgang = argument(a, QStringLiteral("--jahrgang"));
        q.art = argument(a, QStringLiteral("--bereich")).toInt();
        q.name = QStringLiteral("%1, year group %2, area %3").arg(db, q.jahrgang).arg(q.art);
        if (!QFile::exists(q.pfad) || q.jahrgang.isEmpty() || q.art < 1) {
            std::fprintf(stderr, "usage: bench_automatik --db FILE --jahrgang J --bereich A [--seeds N]\n");
            return 2;
        }
        if (const QString warum = unlesbar(q); !warum.isEmpty()) {
            std::fprintf(stderr, "bench_automatik: cannot read %s:\n%s\n", qPrintable(q.name), qPrintable(warum));
            g_env = nullptr;
            return 1;
        }
        messe(q, seeds, vergleich);
    } else {
        Generator::Jahrgang jahrgaenge[] = {{"150 students, 60 courses", 150, 20, 60, false, 11},
                                            {"300 students, 120 courses", 300, 24, 120, false, 22}};
        for (Generator::Jahrgang &j : jahrgaenge) {
            Quelle q;
            q.name = QString::fromLatin1(j.name);
            q.pfad = QDir(env.root()).filePath(QStringLiteral("gen_%1.rbd").arg(j.schueler));
            q.generiert = &j;
            env.closeDatabase();
            env.openDatabase(q.pfad);
            Generator::erzeuge(j);
            messe(q, seeds, vergleich);
        }
    }
    g_env = nullptr;
    return 0;
}
