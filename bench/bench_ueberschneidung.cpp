// The overlap analysis of an upper-secondary year group: the generated
// year group of the blocking benchmark (300 students, 24 subjects, about
// 120 courses, 10 to 12 choices each) with 8 sports of two courses each, in a real database
// file. The overlap matrix the program's way (one query for all membership
// rows, counts per student) against the literal way (one query per code
// and per course, every pair of member lists compared entry by entry),
// both including the read from the file and checked to be equal; the
// matrix report and the combination report into a PDF; and the removal of
// contained sets both ways (subset look-ups and the count test) on a
// sparse year group (60 students, 2 or 3 choices each) that finds a few
// thousand sets.
#include "blocking/JahrgangsGenerator.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"
#include "reports/OStAuswertung.h"
#include "reports/OStBerichte.h"
#include "reports/OStUeberschneidung.h"
#include "reports/OStUeberschneidungBerichte.h"
#include "reports/OStUeberschneidungHilfe.h"
#include "reports/OStUeberschneidungWoertlich.h"
#include "support/TestEnv.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace OStAuswertung::Ueberschneidung;

const QString Q1 = QStringLiteral("Q1");

struct Daten {
    TestEnv env;
    QString pdfOrdner; // ORDALIS_SHOTS, or the temporary folder
    QString dicht, duennPfad, offen;
    QStringList faecher;
    // The sparse year group's sets before the removal.
    Kombinationen duenn;
};
Daten *g_daten = nullptr;

void oeffne(const QString &pfad)
{
    if (g_daten->offen != pfad) {
        g_daten->env.openDatabase(pfad);
        g_daten->offen = pfad;
    }
}

int saetze(const Kombinationen &k)
{
    return int(k.sechs.size() + k.fuenf.size() + k.vier.size() + k.drei.size());
}
int uebrig(const Kombinationen &k)
{
    int z = 0;
    for (int g = 3; g <= 6; ++g)
        for (const QString &s : k.liste(g))
            z += s.isEmpty() ? 0 : 1;
    return z;
}

void BM_MatrixProgramm(benchmark::State &state)
{
    oeffne(g_daten->dicht);
    for (auto _ : state)
        benchmark::DoNotOptimize(ladeMatrix(Q1, g_daten->faecher));
}

void BM_MatrixWoertlich(benchmark::State &state)
{
    oeffne(g_daten->dicht);
    for (auto _ : state)
        benchmark::DoNotOptimize(Woertlich::berechneMatrix(Q1, g_daten->faecher));
}

void BM_SucheProgramm(benchmark::State &state)
{
    oeffne(g_daten->dicht);
    const Matrix m = ladeMatrix(Q1, g_daten->faecher);
    for (auto _ : state)
        benchmark::DoNotOptimize(suche(m, 0));
}

void laufe(benchmark::State &state, const QString &pfad, const QString &name, const OStAuswertung::Routine &routine,
           const QString &mindest, const QStringList &faecher = {})
{
    oeffne(pfad);
    OStAuswertung::Auftrag a;
    a.fenster.jahrgang = Q1;
    a.fenster.art = 3;
    a.fenster.mindest = mindest;
    a.faecher = faecher;
    const Drucken::Report bericht = [&](QPainter *&g, qint64 w, qint64 h) { routine(g, w, h, a); };
    const QString pdf = g_daten->pdfOrdner + QLatin1Char('/') + name + QStringLiteral(".pdf");
    for (auto _ : state)
        if (!Drucken::zeichnePdf(bericht, pdf))
            state.SkipWithError("no page drawn");
}

void BM_DruckM(benchmark::State &state)
{
    laufe(state, g_daten->dicht, QStringLiteral("DruckM"), OStAuswertung::DruckM, QStringLiteral("1"));
}
void BM_DruckKombi(benchmark::State &state)
{
    laufe(state, g_daten->dicht, QStringLiteral("DruckKombi"), OStAuswertung::DruckKombi, QStringLiteral("1"));
}
void BM_DruckKombiDuenn(benchmark::State &state)
{
    laufe(state, g_daten->duennPfad, QStringLiteral("DruckKombi_duenn"), OStAuswertung::DruckKombi,
          QStringLiteral("1"));
}
void BM_DruckPruefListe(benchmark::State &state)
{
    laufe(state, g_daten->dicht, QStringLiteral("DruckPruefListe"), OStAuswertung::DruckPruefListe,
          QStringLiteral("1"), {QString(), QStringLiteral("Deu"), QStringLiteral("Mat"), QString(), QString()});
}

void BM_BereinigeTeilmengen(benchmark::State &state)
{
    for (auto _ : state) {
        Kombinationen k = g_daten->duenn;
        if (!bereinigeMitTeilmengen(k))
            state.SkipWithError("subset test not applicable");
        benchmark::DoNotOptimize(k);
    }
}

void BM_BereinigeZaehlen(benchmark::State &state)
{
    for (auto _ : state) {
        Kombinationen k = g_daten->duenn;
        bereinigeDurchZaehlen(k);
        benchmark::DoNotOptimize(k);
    }
}

BENCHMARK(BM_MatrixProgramm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixWoertlich)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SucheProgramm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DruckM)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DruckKombi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DruckKombiDuenn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DruckPruefListe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BereinigeTeilmengen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BereinigeZaehlen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Daten d;
    g_daten = &d;
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
    d.pdfOrdner = qEnvironmentVariable("ORDALIS_SHOTS", d.env.root());
    d.duennPfad = d.env.root() + QStringLiteral("/duenn.rbd");
    d.dicht = d.env.root() + QStringLiteral("/jahrgang.rbd");

    // The sparse year group first, in its own file.
    oeffne(d.duennPfad);
    UeberHilfe::erzeuge(60, 7, 2, 3);
    d.duenn = suche(ladeMatrix(Q1, UeberHilfe::faecherListe()), 0);
    {
        Kombinationen a = d.duenn, b = d.duenn;
        const bool teilmengen = bereinigeMitTeilmengen(a);
        bereinigeDurchZaehlen(b);
        std::printf("sparse year group: %d sets found (6/5/4/3: %d/%d/%d/%d), %d left after the removal; "
                    "subset test %s, both ways equal: %s\n",
                    saetze(d.duenn), int(d.duenn.sechs.size()), int(d.duenn.fuenf.size()), int(d.duenn.vier.size()),
                    int(d.duenn.drei.size()), uebrig(b), teilmengen ? "applied" : "not applicable",
                    a == b ? "yes" : "NO");
    }

    oeffne(d.dicht);
    Generator::Jahrgang jahrgang {"300 students, 120 courses", 300, 24, 120, false, 22};
    Generator::erzeuge(jahrgang);
    UeberHilfe::sportDazu(300, 23);
    d.faecher = UeberHilfe::faecherListe();
    {
        const Matrix a = ladeMatrix(Q1, d.faecher);
        const Matrix b = Woertlich::berechneMatrix(Q1, d.faecher);
        const qint64 zeilen = Db::scalar(QStringLiteral("SELECT COUNT(*) FROM SchKurse")).toLongLong();
        const Kombinationen k = kombinationen(a, QStringLiteral("1"));
        std::printf("300 students, %d subjects and sports, %lld membership rows; matrices equal: %s; "
                    "%d sets found, %d printed\n",
                    int(d.faecher.size()), zeilen, a == b ? "yes" : "NO", saetze(k), uebrig(k));
        if (!(a == b))
            return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
