// Membership check and size recount on a year group of 300 students with
// 12 course memberships each (12 subjects, a base course and 4 numbered
// courses per subject).
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/membership/KurseSchueler.h"
#include "common/db/globalsModule.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int Schueler = 300;
constexpr int Faecher = 12;
constexpr int Kurse = 4;

// Writes through Db and sets the globals that the timed loops read, so each benchmark calls it
// after creating its TestEnv and before its loop, outside the measured time.
void jahrgangAnlegen()
{
    globalsModule::Jhrg = QStringLiteral("2024");
    // The same 3 stands as a literal in the courses, the memberships and the recount calls; change
    // them together.
    globalsModule::art = 3;
    Db::transaction([] {
        QList<QList<qint64>> kurse;
        for (int f = 0; f < Faecher; ++f) {
            const QString fach = QStringLiteral("F%1").arg(f, 2, 10, QLatin1Char('0'));
            QList<qint64> nr;
            // The bound is inclusive: number 0 is the base course, so nr holds five entries and
            // the index equals the course number.
            for (int k = 0; k <= Kurse; ++k)
                nr << Fixture::course(globalsModule::Jhrg, 3, fach, QString::number(k), QStringLiteral("K"));
            kurse << nr;
        }
        QStringList liste;
        // Must build the same names as the course loop, F00 to F11, so that the year group lists
        // the subjects its courses use.
        for (int f = 0; f < Faecher; ++f)
            liste << QStringLiteral("F%1").arg(f, 2, 10, QLatin1Char('0'));
        Fixture::yearGroup(globalsModule::Jhrg, QStringLiteral("Studienstufe"), {{QStringLiteral("JahrgFaecher"), liste.join(", ")}});
        for (int s = 0; s < Schueler; ++s) {
            const qint64 sch = Fixture::student(globalsModule::Jhrg, QStringLiteral("Name%1").arg(s), QStringLiteral("V"));
            // The 1 + skips the base course, which stays without members. Student 5 in subject 2
            // gets 1 + 7 % 4 = course 4; each numbered course ends up with 75 students.
            for (int f = 0; f < Faecher; ++f)
                Fixture::membership(sch, kurse.at(f).at(1 + (s + f) % Kurse), globalsModule::Jhrg, 3);
        }
    });
}

void BM_PruefSchKurseUndZahl(benchmark::State &state)
{
    TestEnv env;
    jahrgangAnlegen();
    for (auto _ : state) {
        globalsModule::PruefSchKurse(globalsModule::Jhrg);
        // Loading the year group is part of the measured time.
        globalsModule::PruefSchZahl(::Jahrgang::laden(globalsModule::Jhrg), 3, QStringLiteral("K"));
    }
}
BENCHMARK(BM_PruefSchKurseUndZahl)->Unit(benchmark::kMillisecond);

void BM_PruefSchKurse(benchmark::State &state)
{
    TestEnv env;
    jahrgangAnlegen();
    for (auto _ : state)
        globalsModule::PruefSchKurse(globalsModule::Jhrg);
}
BENCHMARK(BM_PruefSchKurse)->Unit(benchmark::kMillisecond);

// Every size wrong, so every course is written.
void BM_PruefSchZahlAlleFalsch(benchmark::State &state)
{
    TestEnv env;
    jahrgangAnlegen();
    for (auto _ : state) {
        state.PauseTiming();
        // Repeated before each pass, because the recount overwrites it; with 300 students no
        // course can really have 999.
        Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = 999"));
        state.ResumeTiming();
        globalsModule::PruefSchZahl(::Jahrgang::laden(globalsModule::Jhrg), 3, QStringLiteral("K"));
    }
}
BENCHMARK(BM_PruefSchZahlAlleFalsch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
