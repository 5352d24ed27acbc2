#pragma once
// The automatic setting of the blocking: whole subjects from random clean
// proposals of the subject search, and the single courses into blocks
// without problem students, with block exchanges. The runs change only the
// model. What they need from outside comes in a Laufumgebung: the random
// choice, the stop request, the progress display. The program passes an
// unseeded generator, the Control key and the progress window; a test or
// the benchmark a seeded generator and nothing else, and runs headless.
#include <QString>
#include <QStringList>

#include <functional>
#include <random>
#include <vector>

namespace BlockungsMethoden {

class Modell;
struct Fachmodus;

// A uniform choice among 1..n, seeded or not.
class Zufall {
public:
    // Seeded from the system: two runs differ.
    Zufall() : m_gen(std::random_device {}()) {}
    explicit Zufall(unsigned seed) : m_gen(seed) {}
    int operator()(int n) { return n <= 1 ? 1 : std::uniform_int_distribution<int>(1, n)(m_gen); }

private:
    std::mt19937 m_gen;
};

struct Laufumgebung {
    // A number from 1 to n (n >= 2), uniform.
    std::function<int(int n)> zufall;
    // The user asks to stop (the window: Control key held). Empty: never.
    std::function<bool()> abbruch;
    // The progress window's three labels: the line "Noch zu prüfen (n) :",
    // the subject searched, the line "gesetzt: ..." of the subjects set.
    std::function<void(const QString &tex3, const QString &tex1, const QString &tex2)> fortschritt;
    // Single courses: many to place, "Etwas Geduld bitte." is shown.
    std::function<void()> geduld;
    // The run ends: the progress window closes.
    std::function<void()> ende;
    // After each subject set: the model changed (the window rewrites its
    // block counts).
    std::function<void()> nachFach;
    // The clean proposals of a subject search (base course row, number of
    // courses); empty: the model's own search. The benchmark compares it
    // with the step-by-step form here.
    std::function<QStringList(Modell &m, int basis, int kurse, const Fachmodus &modus)> fachsuche;

    int ziehe(int n) const { return n > 1 && zufall ? zufall(n) : 1; }
    bool stop() const { return abbruch && abbruch(); }
};

// What the automatic setting of subjects did.
struct Fachautomatik {
    // The exclusion box after the run: subjects with unplaced students that
    // have no, one or more than seven unplaced courses are appended
    // (",Code"), unless the code would name a subject the run sets.
    QString ohneFach;
    // Subjects set, in order.
    QStringList gesetzt;
    // A subject without a clean proposal stopped the run: its code and the
    // message the window shows.
    QString abbruchFach;
    QString meldung;
    // The user stopped the run.
    bool gestoppt = false;
    // Next subject only: the subject that would be set next (code empty
    // when none is left), its unplaced courses and students, its clean
    // proposals.
    QString code;
    int kursAnzahl = 0;
    int schueler = 0;
    QStringList vorschlaege;
};

// The blocks for the u unplaced courses of a subject from its clean
// proposals: proposal p (0-based), completed by the names of the other
// proposals (in their order) it does not hold yet (compared without regard
// to case), then by repeating its own names from the first on; at most 8.
QStringList blockListe(const QStringList &vorschlaege, int p, int u);

// What the automatic setting of single courses did.
struct Einzelautomatik {
    // The single courses of the run in list order: positive = still
    // waiting, negative = placed by the run.
    std::vector<int> kurse;
    bool gestoppt = false;
    int tausche = 0; // courses moved by block exchanges
    // Subjects whose unplaced single courses the run left alone because
    // the exclusion box names them, in course order.
    QStringList ausgeschlossen;
};

} // namespace BlockungsMethoden
