// The choice file of the large area: 300 students, 15 subject pairs a line
// (20 subjects, both levels), read and imported; then the base courses of
// the area rebuilt from the stored choices ("Wahl rekonstruieren"); one
// student stored from the grid in that year group. The profile choice
// window's rebuild of every membership (300 students with 12 choices and a
// profile course each) and its import of 300 profile choice lines.
#include "support/TestEnv.h"

#include "choices/OberstufenWahl.h"
#include "choices/Profilwahl.h"
#include "common/db/Jahrgang.h"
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
                felder << faecher().at((s + p) % Faecher) << ((s + p) % 4 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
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
        qFatal("import failed: %s", qPrintable(e.meldung));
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

// A main-phase year group of 300 students, each with 12 subject choices
// (a third of them raised) and a membership in the base course of his
// profile (6 profiles); returns the path of a file with a profile choice
// line for each student.
QString profileAnlegen(const TestEnv &env)
{
    const QString jg = QStringLiteral("Q1");
    QStringList profile, zeilen;
    for (int p = 0; p < 6; ++p)
        profile << QStringLiteral("P%1").arg(p);
    Db::transaction([&] {
        Fixture::yearGroup(jg, QStringLiteral("Studienstufe"),
                           {{QStringLiteral("JahrgFaecher"), faecher().join(QStringLiteral(", "))},
                            {QStringLiteral("JahrgProfile"), profile.join(QStringLiteral(", "))}});
        QList<qint64> kurse;
        for (int p = 0; p < 6; ++p) {
            Db::exec(QStringLiteral("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel, Pro1Stdn, Pro2Stdn) "
                                    "VALUES (?, ?, ?, ?, 4, 4)"),
                     {p + 1, jg, QStringLiteral("Profil %1").arg(p), profile.at(p)});
            kurse << Fixture::course(jg, 8, profile.at(p), QStringLiteral("0"), QStringLiteral("P"), 2, 0);
        }
        for (int s = 0; s < Schueler; ++s) {
            const QString name = QStringLiteral("Name%1").arg(s);
            const qint64 sch = Fixture::student(jg, name, QStringLiteral("Vorname"));
            for (int f = 0; f < 12; ++f)
                Fixture::choiceII(jg, sch, faecher().at((s + f) % Faecher), QStringLiteral("3"),
                                  f % 3 == 0 ? QStringLiteral("eA") : QStringLiteral("K"));
            Fixture::choiceI(jg, sch, 8, {profile.at(s % 6), profile.at((s + 1) % 6), profile.at((s + 2) % 6)}, {1, 2, 3});
            Fixture::membership(sch, kurse.at(s % 6), jg, 8);
            zeilen << QStringList {name, QStringLiteral("Vorname"), profile.at((s + 3) % 6), profile.at((s + 4) % 6),
                                   profile.at((s + 5) % 6)}
                          .join(QLatin1Char(';'));
        }
    });
    const QString pfad = env.root() + QStringLiteral("/profile.txt");
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(zeilen.join(QLatin1Char('\n')).toUtf8());
    return pfad;
}

void BM_ProfilwahlRekonstruieren(benchmark::State &state)
{
    TestEnv env;
    profileAnlegen(env);
    const Jahrgang j = Jahrgang::laden(QStringLiteral("Q1"));
    for (auto _ : state)
        if (!Profilwahl::rekonstruieren(j))
            qFatal("rebuild failed");
    state.counters["Mitgliedschaften"] = double(Fixture::count(QStringLiteral("SchKurse")));
}
BENCHMARK(BM_ProfilwahlRekonstruieren)->Unit(benchmark::kMillisecond);

void BM_ProfilImport300Zeilen(benchmark::State &state)
{
    TestEnv env;
    const QString pfad = profileAnlegen(env);
    const Jahrgang j = Jahrgang::laden(QStringLiteral("Q1"));
    for (auto _ : state) {
        const Textdatei::Inhalt datei = Textdatei::lies(pfad, QStringLiteral("UTF-8"));
        const Profilwahl::Importergebnis e = Profilwahl::importiere(datei.zeilen, j.name, j.liste(8));
        if (!e.ok || e.uebernommen != Schueler)
            qFatal("profile import failed");
        state.PauseTiming();
        // Back to the stored choices, so every run changes every student.
        Db::exec(QStringLiteral("UPDATE SchWahl_I SET Fach1 = Fach3, Fach3 = Fach1 WHERE Art = 8"));
        state.ResumeTiming();
    }
    state.counters["Profilwahlen"] = double(Fixture::count(QStringLiteral("SchWahl_I")));
}
BENCHMARK(BM_ProfilImport300Zeilen)->Unit(benchmark::kMillisecond);

} // namespace


int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
