// Speed of the blocking model on generated year groups: the load from a real
// database file, the free-in-block test, balancing of all subjects and the
// exchange-chain search for every waiting student and for every busy
// (student, block) pair, and the subject blocking search for every subject
// (its courses taken back) against the step-by-step form that scans the
// course rows for every free test.
//
// The generator writes each year group into its own SQLite file through the
// program's schema (students, a base course and 2 to 6 numbered courses per
// subject, memberships), with the courses placed in blocks by a seeded
// random draw and each student put into a free parallel course where there
// is one and left waiting in the base course otherwise; the benchmarks then
// read it back through the normal load. The first three boards are loose
// (nearly every chain search succeeds early); the fourth is tight (12
// choices per student in 12 blocks, few parallel courses), where most chain
// searches fail and so run through all their levels.
#include "blocking/BlockungsMethoden.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "blocking/FachsucheWoertlich.h"
#include "blocking/JahrgangsGenerator.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

namespace {

using namespace BlockungsMethoden;
using globalsModule::ku;
using globalsModule::KuNam;
using globalsModule::KursZahl;
using globalsModule::SchZahl;


constexpr std::size_t Bretter = 5;
std::array<Generator::Jahrgang, Bretter> g_jahrgaenge = {{
    {"150 students, 60 courses", 150, 20, 60, false, 11},
    {"300 students, 120 courses", 300, 24, 120, false, 22},
    {"150 students, 4 double blocks", 150, 20, 60, true, 33},
    {"150 students, tight, 12 blocks", 150, 16, 32, false, 44, 12, 12, 12},
    {"150 students, 90 courses", 150, 20, 90, false, 55},
}};
std::array<QString, Bretter> g_pfade;

TestEnv *g_env = nullptr;
int g_offen = -1;

// Opens the year group's file and loads its model.
void lade(int i)
{
    if (g_offen != i) {
        g_env->closeDatabase();
        g_env->openDatabase(g_pfade[std::size_t(i)]);
        g_offen = i;
        Generator::erzeugeListe(g_jahrgaenge[std::size_t(i)]);
    }
    zeigeBericht(leseKurse(::Jahrgang::laden(QStringLiteral("Q1")), 3));
    g_env->dialogs.clear();
}

void BM_Laden(benchmark::State &state)
{
    const int i = int(state.range(0));
    lade(i);
    for (auto _ : state)
        lade(i);
    state.SetLabel(g_jahrgaenge[std::size_t(i)].name);
    state.counters["courses"] = KursZahl();
    state.counters["students"] = SchZahl();
}

void BM_SchPasstInBlock(benchmark::State &state)
{
    const int i = int(state.range(0));
    lade(i);
    const int S = SchZahl();
    std::int64_t n = 0, frei = 0;
    for (auto _ : state) {
        for (int s = 1; s <= S; ++s)
            for (int b = 1; b <= MaxBlock; ++b)
                frei += SchPasstInBlock(s, b);
        n += std::int64_t(S) * MaxBlock;
    }
    benchmark::DoNotOptimize(frei);
    state.SetItemsProcessed(n);
    state.SetLabel(g_jahrgaenge[std::size_t(i)].name);
}

// The same question answered by scanning every course row, for comparison.
void BM_SchPasstInBlockScan(benchmark::State &state)
{
    const int i = int(state.range(0));
    lade(i);
    const Modell &m = modell();
    const int S = m.SchZahl(), K = m.KursZahl();
    std::int64_t n = 0, frei = 0;
    for (auto _ : state) {
        for (int s = 1; s <= S; ++s)
            for (int b = 1; b <= MaxBlock; ++b) {
                bool ok = !m.geschuetzt(s);
                for (int r = 1; ok && r <= K; ++r)
                    if (m.Blo(b, r, s)
                        || (istDoppelblock(b) && (m.Blo(halbblockA(b), r, s) || m.Blo(halbblockB(b), r, s))))
                        ok = false;
                frei += ok;
            }
        n += std::int64_t(S) * MaxBlock;
    }
    benchmark::DoNotOptimize(frei);
    state.SetItemsProcessed(n);
    state.SetLabel(g_jahrgaenge[std::size_t(i)].name);
}

void BM_AusgleichAlle(benchmark::State &state)
{
    const int i = int(state.range(0));
    lade(i);
    const Modell vorher = modell();
    for (auto _ : state) {
        state.PauseTiming();
        modell() = vorher;
        state.ResumeTiming();
        AusgleichAlle();
    }
    state.SetLabel(g_jahrgaenge[std::size_t(i)].name);
}

// Every waiting student of every subject, with the subject's placed
// courses, as the blocking window's "insert all" tries them.
struct Wartend {
    int s;
    std::vector<int> kurse;
};

std::vector<Wartend> wartende()
{
    std::vector<Wartend> out;
    std::vector<int> list(std::size_t(SchZahl()) + 2), kurse(181), gebl(23);
    for (int r = 1; r <= KursZahl(); ++r) {
        if (ku(r, 3) != r)
            continue;
        const QString code = KuNam(r, 0).left(3);
        SucheSchuelerUmwahl(code, list, kurse);
        int n = 0;
        SucheGeblKurseFach(code, gebl, n);
        for (int i = 1; i <= list[0]; ++i)
            out.push_back({list[std::size_t(i)], std::vector<int>(gebl.begin() + 1, gebl.begin() + 1 + n)});
    }
    return out;
}

// Tries, for each waiting student, the placed courses of the subject until
// the chain search finds a way; returns how many found one.
int alleWartenden(const std::vector<Wartend> &w, bool ausfuehren)
{
    int gefunden = 0;
    for (const Wartend &x : w)
        for (int kurs : x.kurse) {
            int st = x.s;
            bool perform = ausfuehren;
            SchWechselPruefExtrem(st, kurs, 0, perform);
            if (perform) {
                ++gefunden;
                break;
            }
        }
    return gefunden;
}

// Test mode leaves the model as it is; perform mode carries the chains out
// one student after the other, on a fresh copy of the model each round.
void BM_Ketten(benchmark::State &state)
{
    const int i = int(state.range(0));
    const bool ausfuehren = state.range(1) != 0;
    lade(i);
    const std::vector<Wartend> w = wartende();
    const Modell vorher = modell();
    int gefunden = 0;
    for (auto _ : state) {
        if (ausfuehren) {
            state.PauseTiming();
            modell() = vorher;
            state.ResumeTiming();
        }
        gefunden = alleWartenden(w, ausfuehren);
    }
    state.SetLabel(QStringLiteral("%1, %2").arg(QString::fromLatin1(g_jahrgaenge[std::size_t(i)].name),
                                                 ausfuehren ? QStringLiteral("performed") : QStringLiteral("test mode"))
                       .toStdString());
    state.counters["waiting"] = double(w.size());
    state.counters["found"] = gefunden;
}

// Test mode for every unprotected student and every block in use in which
// he is busy: can a chain free him there? (The subject blocking search asks
// this for each candidate block.)
void BM_KettenBelegt(benchmark::State &state)
{
    const int i = int(state.range(0));
    lade(i);
    std::vector<std::pair<int, int>> paare;
    for (int s = 1; s <= SchZahl(); ++s) {
        if (modell().geschuetzt(s))
            continue;
        for (int b = 1; b <= MaxBlock; ++b) {
            const bool inUse = b <= BlockZahl() || (istHalbblock(b) && doppelblockVon(b) <= BlockZahl4());
            if (inUse && !SchPasstInBlock(s, b))
                paare.emplace_back(s, b);
        }
    }
    int gefunden = 0;
    for (auto _ : state) {
        gefunden = 0;
        for (const auto &[s, b] : paare) {
            int st = s;
            bool perform = false;
            SchWechselPruefExtrem(st, -b, 0, perform);
            gefunden += perform;
        }
    }
    state.SetLabel(g_jahrgaenge[std::size_t(i)].name);
    state.counters["busy"] = double(paare.size());
    state.counters["found"] = gefunden;
}

// One subject searched: the model with the subject's courses taken back,
// its base course, its number of courses and the mode of its hours.
struct Fachfall {
    QString code;
    int basis = 0;
    int kurse = 0;
    Modell modell;
    Fachmodus modus;
};

std::vector<Fachfall> fachfaelle(bool tausch)
{
    std::vector<Fachfall> out;
    const Modell geladen = modell();
    for (int basis = 1; basis <= geladen.KursZahl(); ++basis) {
        if (geladen.kurs(basis).pool != basis || geladen.kurs(basis).parallel < 2)
            continue;
        Fachfall f;
        f.code = geladen.kurs(basis).label.left(3);
        f.basis = basis;
        f.kurse = int(geladen.kurs(basis).parallel);
        f.modell = geladen;
        f.modell.FachZurueck(f.code);
        f.modus.CheckExtrem = tausch;
        f.modus.st4Fach = f.modell.PruefeSt4(f.code);
        f.modus.st4 = BlockZahl4() > 0 ? (f.modus.st4Fach ? 1 : 2) : 0;
        out.push_back(std::move(f));
    }
    return out;
}

// Runs the search over the subjects; 'nur' > 0 takes only the subjects
// with that many courses. Counts nodes and chain tests of the last round.
void fachsuche(benchmark::State &state, bool woertlich)
{
    const int i = int(state.range(0));
    const bool tausch = state.range(1) != 0;
    const int nur = int(state.range(2));
    lade(i);
    std::vector<Fachfall> faelle = fachfaelle(tausch);
    if (nur > 0)
        faelle.erase(std::remove_if(faelle.begin(), faelle.end(), [nur](const Fachfall &f) { return f.kurse != nur; }),
                     faelle.end());
    if (faelle.empty()) {
        state.SkipWithError("no such subject");
        return;
    }
    qint64 knoten = 0, ketten = 0, sauber = 0;
    for (auto _ : state) {
        knoten = ketten = sauber = 0;
        for (Fachfall &f : faelle) {
            if (woertlich) {
                Woertlich::Suche w(f.modell, f.modus);
                const Woertlich::Ergebnis e = w.SuchBloeckeFuerFach(f.basis, f.kurse);
                sauber += saubereVorschlaege(e.rangliste()).size();
            } else {
                const Fachsuche r = f.modell.SuchBloeckeFuerFach(f.basis, f.kurse, f.modus);
                knoten += r.knoten;
                ketten += r.kettentests;
                sauber += r.sauber().size();
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(faelle.size()));
    state.SetLabel(QStringLiteral("%1, %2%3").arg(QString::fromLatin1(g_jahrgaenge[std::size_t(i)].name),
                                                   tausch ? QStringLiteral("exchange") : QStringLiteral("no exchange"),
                                                   nur ? QStringLiteral(", %1-course subjects").arg(nur) : QString())
                       .toStdString());
    state.counters["subjects"] = double(faelle.size());
    state.counters["clean"] = double(sauber);
    if (!woertlich) {
        state.counters["nodes/search"] = double(knoten) / double(faelle.size());
        state.counters["chains/search"] = double(ketten) / double(faelle.size());
    }
}

void BM_Fachsuche(benchmark::State &state) { fachsuche(state, false); }
void BM_FachsucheWoertlich(benchmark::State &state) { fachsuche(state, true); }

// The two give the same proposals: checked once for every subject before
// anything is timed.
bool fachsucheGleich()
{
    bool gleich = true;
    for (int i : {0, 1, 2, 4}) {
        lade(i);
        for (bool tausch : {false, true})
            for (Fachfall &f : fachfaelle(tausch)) {
                const Fachsuche r = f.modell.SuchBloeckeFuerFach(f.basis, f.kurse, f.modus);
                Woertlich::Suche w(f.modell, f.modus);
                const Woertlich::Ergebnis e = w.SuchBloeckeFuerFach(f.basis, f.kurse);
                Rangliste kopf(r.rang.begin(), r.rang.begin() + std::min<std::size_t>(r.rang.size(), AnzeigeGrenze));
                if (!(kopf == e.rangliste())) {
                    std::printf("DIFFERENT: %s, subject %s\n", g_jahrgaenge[std::size_t(i)].name, qPrintable(f.code));
                    gleich = false;
                }
            }
    }
    return gleich;
}

BENCHMARK(BM_Laden)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchPasstInBlock)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchPasstInBlockScan)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AusgleichAlle)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ketten)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KettenBelegt)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
// board, exchange, only subjects with this many courses (0 = all)
BENCHMARK(BM_Fachsuche)->ArgsProduct({{0, 1, 2}, {0, 1}, {0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fachsuche)->ArgsProduct({{4}, {0, 1}, {0, 6}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fachsuche)->ArgsProduct({{1}, {0, 1}, {6}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FachsucheWoertlich)->ArgsProduct({{0, 1, 2}, {0, 1}, {0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FachsucheWoertlich)->ArgsProduct({{4}, {0, 1}, {0, 6}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FachsucheWoertlich)->ArgsProduct({{1}, {0, 1}, {6}})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TestEnv env;
    g_env = &env;
    for (std::size_t i = 0; i < g_jahrgaenge.size(); ++i) {
        Generator::Jahrgang &j = g_jahrgaenge[i];
        g_pfade[i] = QDir(env.root()).filePath(QStringLiteral("bench_%1.rbd").arg(i));
        env.closeDatabase();
        env.openDatabase(g_pfade[i]);
        Generator::erzeuge(j);
        std::printf("%s: %d numbered courses, %d memberships placed, %d waiting\n", j.name, j.kursZahl, j.gesetzt,
                    j.wartend);
    }
    if (qEnvironmentVariableIsEmpty("BENCH_OHNE_VERGLEICH"))
        std::printf("subject search equal to the step-by-step form: %s\n", fachsucheGleich() ? "yes" : "NO");
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_env = nullptr;
    return 0;
}
