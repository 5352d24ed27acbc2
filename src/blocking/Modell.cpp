// The blocking model: its tables, putting students into and out of courses,
// and balancing the sizes of parallel courses.
#include "blocking/Modell.h"

#include "common/text/Namenssuche.h"

#include <QList>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

namespace BlockungsMethoden {

// ---- BloTabelle ----

void BloTabelle::resize(int ubBlock, int ubKurs, int ubSch)
{
    // The bounds are the highest valid indexes, so each dimension holds one cell more than its
    // bound. Marks and counts are reset together because set() only adjusts the counts by
    // differences.
    if (ubBlock < 0 || ubKurs < 0 || ubSch < 0)
        throw std::out_of_range("Blo: negative bound");
    m_ub1 = ubBlock;
    m_ub2 = ubKurs;
    m_ub3 = ubSch;
    m_marks.assign(std::size_t(m_ub1 + 1) * std::size_t(m_ub2 + 1) * std::size_t(m_ub3 + 1), 0);
    m_count.assign(std::size_t(m_ub1 + 1) * std::size_t(m_ub3 + 1), 0);
}

void BloTabelle::check(int b, int k, int s) const
{
    if (b < 0 || k < 0 || s < 0 || b > m_ub1 || k > m_ub2 || s > m_ub3)
        throw std::out_of_range("Blo: index out of bounds");
}

void BloTabelle::set(int b, int k, int s, bool value)
{
    unsigned char &m = m_marks[index(b, k, s)];
    // An unchanged mark must not reach the counter: setting the same mark twice would otherwise
    // count the student twice in the block.
    if ((m != 0) == value)
        return;
    m = value ? 1 : 0;
    // Row 0 and column 0 carry block and course marks, not students.
    if (k >= 1 && s >= 1)
        m_count[std::size_t(b) * std::size_t(m_ub3 + 1) + std::size_t(s)] += value ? 1 : -1;
}

// ---- Rows ----

qint64 &Kurs::spalte(int c)
{
    // The result is a reference into the row, so a caller can write through it. Writing column 1
    // this way changes the block number but none of the marks in the table.
    switch (c) {
    case 0: return nummer;
    case 1: return block;
    case 2: return status;
    case 3: return pool;
    case 4: return platziert;
    case 5: return wartend;
    case 6: return parallel;
    case 7: return stunden;
    case 8: return erhoeht;
    default: throw std::out_of_range("ku: column out of bounds");
    }
}

bool Kurs::operator==(const Kurs &o) const
{
    return std::tie(nummer, block, status, pool, platziert, wartend, parallel, stunden, erhoeht, label, lehrer)
        == std::tie(o.nummer, o.block, o.status, o.pool, o.platziert, o.wartend, o.parallel, o.stunden, o.erhoeht,
                    o.label, o.lehrer);
}

QString &Schueler::spalte(int c)
{
    switch (c) {
    case 0: return nummer;
    case 1: return name;
    case 2: return vorname;
    case 3: return klasse;
    case 4: return schutz;
    default: throw std::out_of_range("SchNam: column out of bounds");
    }
}

bool Schueler::operator==(const Schueler &o) const
{
    return std::tie(nummer, name, vorname, klasse, schutz) == std::tie(o.nummer, o.name, o.vorname, o.klasse, o.schutz);
}

// ---- Model ----

Modell::Modell() { leeren(0, 0); }

Kurzname::Zwillinge Modell::zwillinge() const
{
    std::vector<Kurzname::Person> personen;
    for (int s = 1; s <= m_schZahl; ++s) {
        const Schueler &x = schueler(s);
        personen.push_back({x.name, x.vorname, x.klasse, x.nummer.toLongLong()});
    }
    return Kurzname::Zwillinge(personen);
}

void Modell::leeren(int kursZeilen, int schZahl)
{
    // Rows run from 0 to the requested number plus one, the same range m_blo gets, so a row index
    // valid in one table is valid in the other. The course count restarts at 0 although the rows
    // exist, while the student count holds at once.
    m_kurse.assign(std::size_t(kursZeilen) + 2, Kurs());
    m_schueler.assign(std::size_t(schZahl) + 2, Schueler());
    m_blo.resize(MaxBlock, kursZeilen + 1, schZahl + 1);
    m_kursZahl = 0;
    m_schZahl = schZahl;
    m_index.clear();
}

bool Modell::operator==(const Modell &o) const
{
    return m_jahrgang == o.m_jahrgang && m_art == o.m_art && m_kursZahl == o.m_kursZahl && m_schZahl == o.m_schZahl
        && m_kurse == o.m_kurse && m_schueler == o.m_schueler && m_blo == o.m_blo && m_stund4 == o.m_stund4
        && BlockZahl == o.BlockZahl && BlockZahl4 == o.BlockZahl4 && wechsel == o.wechsel;
}

// Keeps a double block and its halves in step: a mark in block 1 also sets planes 14 and 15.
// Setting a single plane directly would make a half look free while the whole is taken.
void Modell::markiere(int b, int k, int s, bool value)
{
    for (int e : ebenen(b))
        m_blo.set(e, k, s, value);
}

// Tells whether block b would be free for student s if his marks in course k were gone. Example:
// he sits in k in double block 1, so plane 14 counts 1; less k's own mark that is 0, and half
// block 14 is free for him. Another course there would leave 1 and the answer is false.
bool Modell::freiOhne(int s, int b, int k) const
{
    if (b < 0 || b > m_blo.ub1())
        return false;
    for (int e : ebenen(b))
        if (m_blo.belegt(e, s) - (m_blo(e, k, s) ? 1 : 0) != 0)
            return false;
    return true;
}

// ---- Student placement ----

void Modell::SchInKurSetz(int b, int k, int s, int r)
{
    // Nothing is tested here: the caller must know that s waits in row r and has block b free. The
    // two counters move even if a mark was already in the wanted state, so a second call for the
    // same student would falsify them.
    markiere(b, k, s, true);
    m_blo.set(0, r, s, false);
    kurs(k).platziert += 1;
    kurs(r).wartend -= 1;
}

// Seats a waiting student without asking. A status 1 course takes nobody. placed is only ever set
// to true, so the caller has to start it at false to learn the outcome.
void Modell::einsetzen(int s, int k, bool &placed)
{
    const Kurs &c = kurs(k);
    const int b = int(c.block);
    const int p = int(c.pool);
    if (b < 1)
        return;
    if (c.status == 0) {
        if (m_blo(0, p, s) && SchPasstInBlock(s, b)) {
            SchInKurSetz(b, k, s, p);
            placed = true;
        }
    } else if (c.status >= 2) {
        // A frozen course takes its own waiting students first.
        const int r = m_blo(0, k, s) ? k : p;
        if (m_blo(0, r, s) && SchPasstInBlock(s, b)) {
            SchInKurSetz(b, k, s, r);
            placed = true;
        }
    }
}

QString Modell::eintragsFrage(int s, int k) const
{
    const Schueler &x = schueler(s);
    return QStringLiteral("der Schüler ") + Namenssuche::benannt({x.nummer.toLongLong(), x.name, x.vorname, x.klasse})
           + QStringLiteral(" in den Kurs ") + kurs(k).label;
}

void Modell::SchInKur(int s, int k, bool &placed, const Frage &frage)
{
    const Kurs &c = kurs(k);
    if (c.block < 1 || c.status == 1 || c.status < 0)
        return;
    // A missing frage counts as a refusal for courses of status 2 and above. The question comes
    // before the test for a free block, so even a yes can leave placed unchanged.
    if (c.status >= 2 && !(frage && frage(eintragsFrage(s, k))))
        return;
    einsetzen(s, k, placed);
}

void Modell::SchAusKur(int s, int k)
{
    Kurs &c = kurs(k);
    const int b = int(c.block);
    // Only a student who sits in the course can leave it; anything else
    // would break the counts.
    if (b < 1 || !m_blo(b, k, s))
        return;
    markiere(b, k, s, false);
    // A student leaving a status 0 course waits in the shared pool row again; from any other
    // course he goes to that course's own waiting row.
    const int r = c.status == 0 ? int(c.pool) : k;
    m_blo.set(0, r, s, true);
    kurs(r).wartend += 1;
    c.platziert -= 1;
    // Column 0 marks that the course has students in this block, so it goes with the last one.
    if (c.platziert == 0)
        m_blo.set(b, k, 0, false);
}

int Modell::warteZeile(int t) const { return kurs(t).status >= 1 ? t : int(kurs(t).pool); }

// Makes the same tests as SchWechsel but changes nothing, so the conditions of the two must stay
// alike. Neither looks at whether the student is free in the target block; that is left to the
// caller.
bool Modell::zugMoeglich(int s, int t, int f) const
{
    const int bt = int(kurs(t).block);
    if (bt < 1 || m_blo(bt, t, s))
        return false;
    if (f != 0) {
        const int bf = int(kurs(f).block);
        return bf >= 1 && m_blo(bf, f, s);
    }
    return kurs(t).status != 2 && m_blo(0, warteZeile(t), s);
}

// Moves a student directly from course f to course t, or out of the waiting row when f is 0. All
// refusals come before the first change, so a refused move leaves the model as it was. Only a
// student missing from the waiting row yields a message.
Ergebnis Modell::SchWechsel(int s, int t, int f)
{
    Kurs &ziel = kurs(t);
    const int bt = int(ziel.block);
    // A move needs a placed target that does not hold the student yet and a
    // source that does; otherwise the counts would no longer match.
    if (bt < 1 || m_blo(bt, t, s))
        return {};
    if (f != 0) {
        Kurs &quelle = kurs(f);
        const int bf = int(quelle.block);
        if (bf < 1 || !m_blo(bf, f, s))
            return {};
        // With a source course the student never passes through a waiting row, so the waiting
        // counts stay untouched.
        markiere(bf, f, s, false);
        quelle.platziert -= 1;
        if (quelle.platziert == 0)
            m_blo.set(bf, f, 0, false);
    } else {
        if (ziel.status == 2)
            return {};
        const int r = warteZeile(t);
        if (!m_blo(0, r, s))
            return {false, schueler(s).name + QStringLiteral(", falscher Kurs:") + kurs(r).label + QLatin1Char('-')
                               + ziel.label};
        m_blo.set(0, r, s, false);
        kurs(r).wartend -= 1;
    }
    markiere(bt, t, s, true);
    ziel.platziert += 1;
    // Set on each move, since the target may have been empty and without its course mark until
    // now.
    m_blo.set(bt, t, 0, true);
    wechsel = true;
    return {true, {}};
}

// ---- Balancing ----

void Modell::KursAusgleich(qint64 n, Array2<qint64> &list, const Frage &frage)
{
    // On entry column 1 of the list holds course rows and column 2 their sizes; column 0 receives
    // the deviation from the target size.
    if (n > list.ub1())
        n = list.ub1();
    if (n > 1) {
        qint64 sum = 0;
        for (int i = 1; i <= n; ++i)
            sum += list(i, 2);
        // Rounds the mean to the nearest whole number, halves upwards: sizes 20 and 25 give 22.5,
        // so the target is 23 and the deviations are -3 and 2.
        const qint64 ziel = qint64(std::floor(double(sum) / double(n) + 0.5));
        for (int i = 1; i <= n; ++i)
            list(i, 0) = list(i, 2) - ziel;
    }
    if (n < 1)
        return;
    // Would course kt take student s once he has left course ks? Tested
    // before anything moves, so a refused student stays where he is.
    auto nimmtAuf = [this](int s, int kt, int ks) {
        const Kurs &t = kurs(kt);
        const int bt = int(t.block);
        if (bt < 1 || m_blo(bt, kt, s) || t.status == 1 || t.status < 0)
            return false;
        const int nachher = kurs(ks).status == 0 ? int(kurs(ks).pool) : ks; // where SchAusKur puts him
        const int p = int(t.pool);
        const bool wartetInPool = nachher == p || m_blo(0, p, s);
        // Mirrors the waiting rows einsetzen accepts: only the pool for status 0, the pool or the
        // course's own row for a frozen one. The row he would enter on leaving ks counts as if he
        // already waited there.
        const bool wartet = t.status == 0 ? wartetInPool : (wartetInPool || nachher == kt || m_blo(0, kt, s));
        return wartet && freiOhne(s, bt, ks);
    };
    QList<int> abgelehnt;
    // Moves in a later pair change the deviations of earlier pairs, so the pairs are gone through
    // again, four times at most.
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= n - 1; ++i) {
            for (int j = i + 1; j <= n; ++j) {
                const qint64 di = list(i, 0), dj = list(j, 0);
                // A difference of one cannot be improved, since moving a student would merely swap
                // the larger and the smaller course.
                if (std::llabs(di - dj) <= 1)
                    continue;
                int von, nach;
                if (dj < di) {
                    von = i;
                    nach = j;
                } else if (dj > 0 && di < dj) {
                    von = j;
                    nach = i;
                } else {
                    continue;
                }
                const int ks = int(list(von, 1)), kt = int(list(nach, 1));
                const int bs = int(kurs(ks).block), bt = int(kurs(kt).block);
                if (bs < 1 || bt < 1 || abgelehnt.contains(kt))
                    continue;
                for (int s = 1; s <= m_schZahl; ++s) {
                    // Protected students are never moved. When both courses lie in the same block,
                    // the student's own place in the source occupies it, so the first test is
                    // waived and nimmtAuf decides with that mark left out.
                    if (!geschuetzt(s) && m_blo(bs, ks, s) && (SchPasstInBlock(s, bt) || bs == bt)
                        && nimmtAuf(s, kt, ks)) {
                        // A frozen target asks, as SchInKur does, but before
                        // the student leaves the source; a refusal holds for
                        // the rest of this balancing.
                        if (kurs(kt).status >= 2 && !(frage && frage(eintragsFrage(s, kt)))) {
                            abgelehnt << kt;
                            break;
                        }
                        // Leaving first puts the student into a waiting row, from which einsetzen
                        // then takes him. Because nimmtAuf has already checked both steps, the
                        // deviations are adjusted without looking at placed.
                        SchAusKur(s, ks);
                        bool placed = false;
                        einsetzen(s, kt, placed);
                        list(von, 0) -= 1;
                        list(nach, 0) += 1;
                    }
                    // Checked after each student, so the moves stop as soon as the pair is even:
                    // deviations -3 and 2 become -1 and 0 after two moves.
                    if (std::llabs(list(i, 0) - list(j, 0)) <= 1)
                        break;
                }
            }
        }
    }
}

void Modell::AusgleichAlle()
{
    Array2<qint64> list(25, 3);
    for (int i = 1; i <= m_kursZahl; ++i) {
        // Each base course with parallel courses stands for its subject, so a subject is balanced
        // from its base course and not once per numbered course.
        if (!istBasis(kurs(i).label) || kurs(i).parallel <= 0)
            continue;
        const QStringView code = QStringView(kurs(i).label).left(3);
        qint64 n = 0;
        // The list has room for 25 courses; further ones of the same subject stay out of the
        // balancing.
        for (int k = 1; k <= m_kursZahl && n < list.ub1(); ++k) {
            const Kurs &c = kurs(k);
            // Courses without a block have no seats to compare, and frozen ones are left alone
            // here, which is why no question is needed below.
            if (QStringView(c.label).left(3) == code && !istBasis(c.label) && c.block > 0 && c.status == 0) {
                ++n;
                list(int(n), 1) = k;
                list(int(n), 2) = c.platziert;
            }
        }
        // Status-0 courses never ask.
        if (n >= 1)
            KursAusgleich(n, list, Frage());
    }
}

} // namespace BlockungsMethoden
