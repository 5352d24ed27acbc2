// The choice file of the large area: 300 students, 15 subject pairs a line
// (20 subjects, both levels), read and imported; then the base courses of
// the area rebuilt from the stored choices ("Wahl rekonstruieren"); one
// student stored from the grid in that year group.
#include "support/TestEnv.h"

#include "choices/OberstufenWahl.h"
#include "choices/WahlOStImport.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/membership/KurseSchueler.h"
#include "common/text/Textdatei.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

constexpr int Schueler = 300;
constexpr int Paare = 15;
constexpr int Faecher = 20;

QStringList faecher()
{
    QStringList out;
    for (int f = 0; f < Faecher; ++f)
        out << QStringLiteral("F%1").arg(f, 2, 10, QLatin1Char('0'));
    return out;
}

// The year group with its students and the file; returns the file's path.
QString anlegen(const TestEnv &env)
{
    globalsModule::Jhrg = QStringLiteral("Q1");
    globalsModule::art = 3;
    QStringList zeilen;
    Db::transaction([&] {
        for (int s = 0; s < Schueler; ++s) {
            const QString name = QStringLiteral("Name%1").arg(s);
            Fixture::student(globalsModule::Jhrg, name, QStringLiteral("Vorname"));
            QStringList felder {name, QStringLiteral("Vorname"), QStringLiteral("P1"), QString(), QString()};
            for (int p = 0; p < Paare; ++p)
                felder << faecher().at((s + p) % Faecher) << ((s + p) % 4 == 0 ? QStringLiteral("1") : QStringLiteral("2"));
            zeilen << felder.join(QLatin1Char(';'));
        }
    });
    const QString pfad = env.root() + QStringLiteral("/wahlen.txt");
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(zeilen.join(QLatin1Char('\n')).toUtf8());
    return pfad;
}

void leeren()
{
    Db::exec(QStringLiteral("DELETE FROM SchWahl_II"));
    Db::exec(QStringLiteral("DELETE FROM SchKurse"));
    Db::exec(QStringLiteral("DELETE FROM Kurse"));
}

void importieren(const QString &pfad)
{
    const Textdatei::Inhalt datei = Textdatei::lies(pfad, QStringLiteral("UTF-8"));
    const WahlOStImport::Ergebnis e = WahlOStImport::importiere(datei.zeilen, globalsModule::Jhrg, 3, faecher(), false);
    if (!e.ok || e.uebernommen != Schueler)
        qFatal("import failed");
}

void BM_Import300Zeilen(benchmark::State &state)
{
    TestEnv env;
    const QString pfad = anlegen(env);
    for (auto _ : state) {
        state.PauseTiming();
        leeren();
        state.ResumeTiming();
        importieren(pfad);
    }
    state.counters["Wahlen"] = double(Fixture::count(QStringLiteral("SchWahl_II")));
}
BENCHMARK(BM_Import300Zeilen)->Unit(benchmark::kMillisecond);

void BM_WahlRekonstruieren(benchmark::State &state)
{
    TestEnv env;
    importieren(anlegen(env));
    for (auto _ : state)
        KurseSchueler::BasiskurseAusWahlen(globalsModule::Jhrg, 3);
    state.counters["Mitgliedschaften"] = double(Fixture::count(QStringLiteral("SchKurse")));
}
BENCHMARK(BM_WahlRekonstruieren)->Unit(benchmark::kMillisecond);

// One student stored from the grid (the key "a") in the imported year group.
void BM_EinSchuelerSpeichern(benchmark::State &state)
{
    TestEnv env;
    importieren(anlegen(env));
    std::vector<OberstufenWahl::Knopf> knoepfe(Faecher);
    for (int f = 0; f < Faecher; f += 2)
        knoepfe[std::size_t(f)] = {true, f % 4 == 0, false};
    const qint64 sch = Db::scalar(QStringLiteral("SELECT SchNummer FROM Schueler ORDER BY rowid LIMIT 1")).toLongLong();
    for (auto _ : state)
        OberstufenWahl::speichern(globalsModule::Jhrg, 3, sch, faecher(), knoepfe);
}
BENCHMARK(BM_EinSchuelerSpeichern)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
