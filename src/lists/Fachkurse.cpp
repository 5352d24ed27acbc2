/*
 * Answers what a course list needs to know from the in-memory blocking model, and applies moves,
 * placements, balancing and locks to that same model. Courses and students are row numbers counted
 * from 1, and lists of them pass from one function to the next. verschiebe and pruefeEinfach share
 * SchWechselPruef, so the simple test and the direct move follow one rule; the wider test and the
 * move with help both use SchWechselPruefExtrem of the model. Balancing copies the model first and
 * compares the copy with the result to report who moved.
 */
#include "lists/Fachkurse.h"

#include "common/text/Kurzname.h"
#include "common/text/TextUtil.h"

#include <algorithm>

namespace Listen {

namespace {

// The searches of the model write into tables the caller sizes; these hold
// every course row and every student row, so nothing is cut off.
std::vector<int> kursTabelle(const Modell &m) { return std::vector<int>(std::size_t(m.kursUb()) + 2, 0); }
std::vector<int> schuelerTabelle(const Modell &m) { return std::vector<int>(std::size_t(m.schuelerUb()) + 2, 0); }

bool gueltigerKurs(const Modell &m, int k) { return k >= 1 && k <= m.KursZahl(); }

} // namespace

// ---- What the window shows ----

std::vector<FachZeile> faecher(const Modell &m)
{
    std::vector<FachZeile> out;
    for (int k = 1; k <= m.KursZahl(); ++k) {
        const BlockungsMethoden::Kurs &c = m.kurs(k);
        if (!Modell::istBasis(c.label) || c.parallel <= 0)
            continue;
        FachZeile z;
        // The first three characters of the label serve as the subject code, both for the search
        // for unplaced students and for the report of ausgleichAlle.
        z.code = c.label.left(3);
        z.unplatziert = int(unplatzierte(m, z.code).size());
        out.push_back(z);
    }
    return out;
}

std::vector<int> geblKurse(const Modell &m, const QString &code)
{
    std::vector<int> tabelle = kursTabelle(m);
    int n = 0;
    m.SucheGeblKurseFach(code, tabelle, n);
    return std::vector<int>(tabelle.begin() + 1, tabelle.begin() + 1 + n);
}

std::vector<int> schuelerImKurs(const Modell &m, int k)
{
    std::vector<int> out;
    if (!gueltigerKurs(m, k))
        return out;
    // A course outside the blocks 1 to MaxBlock gives an empty list, and the test keeps the block
    // index given to Blo in range.
    const int b = int(m.kurs(k).block);
    if (b < 1 || b > BlockungsMethoden::MaxBlock)
        return out;
    for (int s = 1; s <= m.SchZahl(); ++s)
        if (m.Blo(b, k, s))
            out.push_back(s);
    return out;
}

std::vector<int> nachNamen(const Modell &m, std::vector<int> schueler)
{
    // Surname, then first name: never the shown "Name, V." text.
    std::stable_sort(schueler.begin(), schueler.end(), [&m](int a, int b) {
        const BlockungsMethoden::Schueler &x = m.schueler(a);
        const BlockungsMethoden::Schueler &y = m.schueler(b);
        return globalsModule::schuelerLess(x.name, x.vorname, y.name, y.vorname);
    });
    return schueler;
}

std::vector<int> unplatzierte(const Modell &m, const QString &code)
{
    std::vector<int> liste = schuelerTabelle(m);
    std::vector<int> kurse = kursTabelle(m);
    m.SucheSchuelerUmwahl(code, liste, kurse);
    // Index 0 holds the number of students found and the rows follow: {2, 5, 9, 0} gives {5, 9}.
    // The course table is needed just for the call and is dropped.
    const int n = liste.empty() ? 0 : liste[0];
    return std::vector<int>(liste.begin() + 1, liste.begin() + 1 + n);
}

QString kursKopf(const Modell &m, int k)
{
    const BlockungsMethoden::Kurs &c = m.kurs(k);
    return c.label + QLatin1Char(' ') + c.lehrer + QStringLiteral(" (Bl ") + QString::number(c.block)
        + QLatin1Char(')');
}

QString kurzname(const Modell &m, int s)
{
    const BlockungsMethoden::Schueler &sch = m.schueler(s);
    const QString kurz = sch.name + QStringLiteral(", ") + sch.vorname.left(1) + QLatin1Char('.');
    // Jana and Jan-Ole Krüger would both be "Krüger, J.": such a student is
    // named in full, a twin with what tells him apart.
    for (int o = 1; o <= m.SchZahl(); ++o)
        if (o != s && Kurzname::gleicheKurzform(m.schueler(o).name, m.schueler(o).vorname, sch.name, sch.vorname))
            return Kurzname::voll(sch.name, sch.vorname) + m.zwillinge().zusatz(sch.nummer.toLongLong());
    return kurz;
}

bool offen(const Modell &m, int k) { return gueltigerKurs(m, k) && m.kurs(k).status == 0; }

bool gueltigerSchueler(const Modell &m, int s) { return s >= 1 && s <= m.SchZahl(); }

// ---- Moves ----

bool SchWechselPruef(const Modell &m, int s, int nach, int von)
{
    if (!gueltigerSchueler(m, s) || !gueltigerKurs(m, nach) || !gueltigerKurs(m, von))
        return false;
    const int bn = int(m.kurs(nach).block);
    // Tested before the comparison of blocks, because two courses without a block would otherwise
    // count as lying in the same one (0 == 0).
    if (bn < 1)
        return false;
    // Within one block the student's own source course occupies the block, so the free test below
    // would turn him away; this case is therefore settled first.
    if (bn == m.kurs(von).block)
        return true;
    return m.SchPasstInBlock(s, bn);
}

std::vector<int> verschiebe(Modell &m, const std::vector<int> &schueler, int nach, int von, bool mitKette)
{
    std::vector<int> bewegt;
    if (!gueltigerKurs(m, nach) || !gueltigerKurs(m, von))
        return bewegt;
    for (int s : schueler) {
        // Protection is tested here since SchWechselPruef does not look at it.
        if (!gueltigerSchueler(m, s) || m.geschuetzt(s))
            continue;
        if (SchWechselPruef(m, s, nach, von)) {
            if (m.SchWechsel(s, nach, von).erfolg)
                bewegt.push_back(s);
        } else if (mitKette) {
            // st is a copy that the model may change, so s stays intact for the result. ausfuehren
            // goes in as the order to carry out the chain and is read back as whether that
            // happened.
            int st = s;
            bool ausfuehren = true;
            m.SchWechselPruefExtrem(st, nach, von, ausfuehren);
            if (ausfuehren)
                bewegt.push_back(s);
        }
    }
    return bewegt;
}

// One entry for each given student, in the same order, false for an invalid row. All are tested
// against the same state, so two positive answers do not promise that both moves succeed one after
// the other.
std::vector<bool> pruefeEinfach(const Modell &m, const std::vector<int> &schueler, int nach, int von)
{
    std::vector<bool> out;
    for (int s : schueler)
        out.push_back(gueltigerSchueler(m, s) && !m.geschuetzt(s) && SchWechselPruef(m, s, nach, von));
    return out;
}

std::vector<bool> pruefeMitHilfe(Modell &m, const std::vector<int> &schueler, int nach, int von)
{
    std::vector<bool> out;
    for (int s : schueler) {
        bool kann = false;
        if (gueltigerSchueler(m, s) && !m.geschuetzt(s)) {
            // With ausfuehren false the model just searches; st comes back as 0 when a way was
            // found.
            int st = s;
            bool ausfuehren = false;
            m.SchWechselPruefExtrem(st, nach, von, ausfuehren);
            kann = st == 0;
        }
        out.push_back(kann);
    }
    return out;
}

QString einzelpruefung(Modell &m, int s, int nach, int von)
{
    if (!gueltigerSchueler(m, s))
        return {};
    const QString name = kurzname(m, s);
    if (m.geschuetzt(s))
        return name + QStringLiteral(" ist vor einem Kurswechsel geschützt.");
    int st = s;
    bool ausfuehren = false;
    m.SchWechselPruefExtrem(st, nach, von, ausfuehren);
    // Folge is read directly after this student's search, so that the text belongs to him. Three
    // results are told apart: st is 0, st is not 0 but Folge has text, and neither.
    if (st == 0)
        return name + QStringLiteral(": Wechsel möglich\n") + m.Folge();
    if (m.Folge().isEmpty())
        return name + QStringLiteral(": kein Wechsel möglich");
    return name + QStringLiteral(":\n") + m.Folge();
}

// ---- Placing unplaced students ----

QStringList einfuegen(Modell &m, const std::vector<int> &schueler, int ziel, bool mitKette, const Frage &frage)
{
    QStringList meldungen;
    if (gueltigerKurs(m, ziel)) {
        for (int s : schueler) {
            if (!gueltigerSchueler(m, s))
                continue;
            if (mitKette) {
                int st = s;
                bool ausfuehren = true;
                // Source 0 stands for the pool instead of a course, so it must not go through
                // gueltigerKurs. Messages are collected whatever the outcome of the placement.
                const BlockungsMethoden::Ergebnis e = m.SchWechselPruefExtrem(st, ziel, 0, ausfuehren);
                if (!e.meldung.isEmpty())
                    meldungen << e.meldung;
            } else {
                bool platziert = false;
                m.SchInKur(s, ziel, platziert, frage);
            }
        }
    }
    m.wechsel = true;
    return meldungen;
}

// ---- Balancing ----

namespace {

// The courses of the subject that balancing evens out: numbered, placed,
// open (code compared exactly).
std::vector<int> auszugleichen(const Modell &m, const QString &code)
{
    std::vector<int> kurse;
    if (!code.isEmpty())
        for (int k = 1; k <= m.KursZahl(); ++k) {
            const BlockungsMethoden::Kurs &c = m.kurs(k);
            if (Modell::gleichesFach(c.label, code) && c.label.size() > 3 && !Modell::istBasis(c.label)
                && c.block > 0 && c.status == 0)
                kurse.push_back(k);
        }
    return kurse;
}

// What balancing the subjects did: who sits in another of the subject's
// courses than before, and whether the courses now differ by at most one.
Ausgleich bilanz(const Modell &vorher, const Modell &nachher, const QStringList &codes)
{
    Ausgleich a;
    for (const QString &code : codes) {
        int bewegt = 0;
        int kleinster = -1, groesster = -1;
        // Counts arrivals: a student who went from one course to another is new in just one of
        // them and counts once. All placed courses are looked at here, while the size comparison
        // below takes the open ones alone.
        for (int k : geblKurse(nachher, code)) {
            const std::vector<int> jetzt = schuelerImKurs(nachher, k);
            const std::vector<int> frueher = schuelerImKurs(vorher, k);
            bewegt += int(std::count_if(jetzt.begin(), jetzt.end(), [&](int s) {
                return std::find(frueher.begin(), frueher.end(), s) == frueher.end();
            }));
        }
        for (int k : auszugleichen(nachher, code)) {
            const int n = int(nachher.kurs(k).platziert);
            // -1 means that no course has been seen. Sizes 12, 15 and 14 end as 12 and 15, a
            // difference of 3; without an open course both stay -1 and the subject counts as
            // balanced.
            kleinster = kleinster < 0 ? n : std::min(kleinster, n);
            groesster = std::max(groesster, n);
        }
        if (bewegt > 0)
            a.verschoben.emplace_back(code, bewegt);
        if (groesster - kleinster > 1)
            a.ausgeglichen = false;
    }
    return a;
}

} // namespace

// A student who changed course in two subjects counts twice.
int Ausgleich::schueler() const
{
    int n = 0;
    for (const auto &[code, zahl] : verschoben)
        n += zahl;
    return n;
}

QString Ausgleich::meldung() const
{
    if (verschoben.empty())
        return ausgeglichen ? QStringLiteral("Kursgrößenausgleich: Die Kurse sind schon ausgeglichen, niemand hat den "
                                             "Kurs gewechselt.")
                            : QStringLiteral("Kursgrößenausgleich: Niemand konnte den Kurs wechseln: kein Schüler "
                                             "eines größeren Kurses ist im Block eines kleineren frei.");
    QStringList teile;
    for (const auto &[code, zahl] : verschoben)
        teile << QStringLiteral("%1: %2").arg(code).arg(zahl);
    const int n = schueler();
    return QStringLiteral("Kursgrößenausgleich: %1 %2 den Kurs gewechselt (%3).")
        .arg(n)
        .arg(n == 1 ? QStringLiteral("Schüler hat") : QStringLiteral("Schüler haben"))
        .arg(teile.join(QStringLiteral(", ")));
}

Ausgleich ausgleichFach(Modell &m, const QString &code)
{
    // The copy must be taken before balancing, as bilanz finds the moved students by comparing the
    // old seats with the new.
    const Modell vorher = m;
    const std::vector<int> kurse = auszugleichen(m, code);
    // The table keeps one row even without courses, while the number passed to KursAusgleich is
    // the true one, then 0. Rows and columns count from 1, so kurse[0] goes into row 1.
    Array2<qint64> liste(std::max(int(kurse.size()), 1), 3);
    for (std::size_t i = 0; i < kurse.size(); ++i) {
        liste(int(i) + 1, 1) = kurse[i];
        liste(int(i) + 1, 2) = m.kurs(kurse[i]).platziert;
    }
    // Only open courses take part, so nothing asks.
    m.KursAusgleich(qint64(kurse.size()), liste, Frage());
    m.wechsel = true;
    return bilanz(vorher, m, code.isEmpty() ? QStringList() : QStringList {code});
}

Ausgleich ausgleichAlle(Modell &m)
{
    const Modell vorher = m;
    m.AusgleichAlle();
    m.wechsel = true;
    QStringList codes;
    for (const FachZeile &z : faecher(m))
        codes << z.code;
    return bilanz(vorher, m, codes);
}

// ---- Locks ----

void sperreSchueler(Modell &m, int s, bool sperren)
{
    // Unlocking clears the mark whatever it held.
    if (gueltigerSchueler(m, s))
        m.schueler(s).schutz = sperren ? QStringLiteral("2") : QString();
}

bool gesperrt(const Modell &m, int s) { return gueltigerSchueler(m, s) && m.geschuetzt(s); }

Sperrwirkung sperreKurs(Modell &m, int k)
{
    Sperrwirkung w = Sperrwirkung::Keine;
    if (gueltigerKurs(m, k)) {
        if (m.kurs(k).status == 0) {
            m.KursSperren(k);
            w = Sperrwirkung::Gesperrt;
        } else if (m.KursFreigeben(k)) {
            // Reached only if KursFreigeben agreed; a refusal leaves w at Keine.
            w = Sperrwirkung::Freigegeben;
        }
    }
    m.wechsel = true;
    return w;
}

} // namespace Listen
