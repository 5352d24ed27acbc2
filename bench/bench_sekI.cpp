// The lower-secondary evaluation reports on a generated year group of 300
// students in 12 classes (all five areas, 2 to 4 courses per subject, every
// course in a block, 6 to 8 memberships each), in a real database file,
// each drawn into a PDF: the class course overview of all classes and
// areas, the letter to every student, the courses by block and the courses
// of the largest subject.
#include "reports/SekIGenerator.h"
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"
#include "reports/SekIKurse.h"
#include "reports/SekIMitteilung.h"

#include <QGuiApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

struct Beispiel {
    TestEnv env;
    QString pdf;
    QList<qint64> schueler;
    QString groesstesFach;

    Beispiel()
    {
        globalsModule::FontName = QStringLiteral("Arial");
        globalsModule::FontSize = 10;
        SekIGenerator::erzeuge(QStringLiteral("08"), {});
        pdf = env.root() + QStringLiteral("/bericht.pdf");
        QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer FROM Schueler ORDER BY Name, Vorname"));
        while (Db::next(q))
            schueler << q.value(0).toLongLong();
        groesstesFach = Db::scalar(QStringLiteral("SELECT k.FachKuerzel FROM SchKurse sk JOIN Kurse k ON "
                                                  "k.KursNummer = sk.KursNummer WHERE k.Art = 6 GROUP BY "
                                                  "k.FachKuerzel ORDER BY count(*) DESC LIMIT 1"))
                            .toString();
    }
};

// One year group for all benchmarks (made in main): generating it takes
// longer than they do.
Beispiel *g_jahrgang = nullptr;
Beispiel &jahrgang() { return *g_jahrgang; }

void laufe(benchmark::State &state, const Drucken::Report &bericht)
{
    Beispiel &j = jahrgang();
    for (auto _ : state)
        if (!Drucken::zeichnePdf(bericht, j.pdf))
            state.SkipWithError("no page drawn");
}

void BM_KlassenKursuebersicht(benchmark::State &state)
{
    const QStringList klassen = ::Jahrgang::laden(QStringLiteral("08")).klassen;
    laufe(state, [klassen](QPainter *&g, qint64 w, qint64 h) {
        SekIBerichte::DruckKursUebKl(g, w, h, QStringLiteral("08"), klassen, {true, true, true, true, true});
    });
}

void BM_MitteilungAlle(benchmark::State &state)
{
    SekIBerichte::MitteilungAuftrag a;
    a.jahrgang = QStringLiteral("08");
    a.schueler = jahrgang().schueler;
    a.schule = QStringLiteral("Schule am Park");
    a.bezeichnung = QStringLiteral("Kurse");
    a.was = {true, true, true, true, true};
    laufe(state, [a](QPainter *&g, qint64 w, qint64 h) { SekIBerichte::Mitteilung(g, w, h, a); });
}

void BM_KurseNachBlock(benchmark::State &state)
{
    laufe(state, [](QPainter *&g, qint64 w, qint64 h) {
        SekIBerichte::DruckKursUeb(g, w, h, QStringLiteral("08"), QStringLiteral("K"), 6);
    });
}

void BM_FachKurseGroesstesFach(benchmark::State &state)
{
    const QString fach = jahrgang().groesstesFach;
    laufe(state, [fach](QPainter *&g, qint64 w, qint64 h) {
        SekIBerichte::DruckFachWahl(g, w, h, QStringLiteral("08"), fach, QStringLiteral("K"), 6);
    });
}

BENCHMARK(BM_KlassenKursuebersicht)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MitteilungAlle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KurseNachBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FachKurseGroesstesFach)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Beispiel j;
    g_jahrgang = &j;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
