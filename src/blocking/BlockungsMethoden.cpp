#include "BlockungsMethoden.h"

#include "BlockungsIntern.h"
#include "common/dialogs/Dialogs.h"
#include "common/db/globalsModule.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

using globalsModule::KuNam;
using globalsModule::KursZahl;
using globalsModule::ku;
using globalsModule::SchNam;
using globalsModule::SchZahl;

namespace BlockungsMethoden {

BloTabelle Blo;
int BlockZahl = 0;
int BlockZahl4 = 0;
bool blowindow = false;
QString Folge;

// ---- BloTabelle ----

void BloTabelle::resize(int ubBlock, int ubKurs, int ubSch)
{
    if (ubBlock < 0 || ubKurs < 0 || ubSch < 0)
        throw std::out_of_range("Blo: negative bound");
    m_ub1 = ubBlock;
    m_ub2 = ubKurs;
    m_ub3 = ubSch;
    m_marks.assign(std::size_t(m_ub1 + 1) * (m_ub2 + 1) * (m_ub3 + 1), 0);
    m_count.assign(std::size_t(m_ub1 + 1) * (m_ub3 + 1), 0);
}

void BloTabelle::check(int b, int k, int s) const
{
    if (b < 0 || k < 0 || s < 0 || b > m_ub1 || k > m_ub2 || s > m_ub3)
        throw std::out_of_range("Blo: index out of bounds");
}

void BloTabelle::set(int b, int k, int s, bool value)
{
    unsigned char &m = m_marks[index(b, k, s)];
    if ((m != 0) == value)
        return;
    m = value ? 1 : 0;
    // Row 0 and column 0 carry block and course marks, not students.
    if (k >= 1 && s >= 1)
        m_count[std::size_t(b) * (m_ub3 + 1) + s] += value ? 1 : -1;
}

// ---- Model state ----

void reset()
{
    Blo.resize(MaxBlock, 1, 1);
    BlockZahl = 0;
    BlockZahl4 = 0;
    blowindow = false;
    Folge.clear();
    intern::schuelerIndex().clear();
    ku.resize(1, 9);
    KuNam.resize(1, 2);
    SchNam.resize(1, 4);
    KursZahl = 0;
    SchZahl = 0;
    globalsModule::stund4 = true;
    globalsModule::wechsel = false;
}

namespace intern {

QHash<qint64, int> &schuelerIndex()
{
    static QHash<qint64, int> index;
    return index;
}

qint64 zahlwert(const QString &text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    bool neg = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        neg = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 v = 0;
    while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        if (v < (qint64(1) << 58))
            v = v * 10 + (text.at(i).unicode() - '0');
        ++i;
    }
    return neg ? -v : v;
}

bool geschuetzt(int s) { return SchNam(s, 4).compare(QLatin1String("2"), Qt::CaseInsensitive) == 0; }

void markiere(int b, int k, int s, bool value)
{
    Blo.set(b, k, s, value);
    if (b >= 1 && b < 5) {
        Blo.set(2 * b + 12, k, s, value);
        Blo.set(2 * b + 13, k, s, value);
    }
}

bool freiOhne(int s, int b, int k)
{
    if (b < 0 || b > Blo.ub1())
        return false;
    auto leer = [&](int ebene) { return Blo.belegt(ebene, s) - (Blo(ebene, k, s) ? 1 : 0) == 0; };
    if (!leer(b))
        return false;
    if (b < 5)
        return leer(2 * b + 12) && leer(2 * b + 13);
    return true;
}

} // namespace intern

int SchuelerZeile(qint64 schNummer) { return intern::schuelerIndex().value(schNummer, 0); }

// ---- Block numbers ----

QString nameBlo(int b)
{
    if (b < 14)
        return QString::number(b);
    if (b % 2 == 0)
        return QString::number((b - 12) / 2) + QLatin1Char('a');
    return QString::number((b - 13) / 2) + QLatin1Char('b');
}

int nrBlo(const QString &name)
{
    if (!name.isEmpty()) {
        const QChar last = name.back().toLower();
        if (last == QLatin1Char('a') || last == QLatin1Char('b')) {
            const int v = int(intern::zahlwert(name.left(1)));
            return last == QLatin1Char('a') ? 2 * v + 12 : 2 * v + 13;
        }
    }
    return int(intern::zahlwert(name));
}

// ---- Student placement ----

bool SchPasstInBlock(int s, int b)
{
    if (intern::geschuetzt(s))
        return false;
    if (b < 0 || b > Blo.ub1())
        return false;
    if (Blo.belegt(b, s) != 0)
        return false;
    if (b < 5)
        return Blo.belegt(2 * b + 12, s) == 0 && Blo.belegt(2 * b + 13, s) == 0;
    return true;
}

void SchInKurSetz(int b, int k, int s, int r)
{
    intern::markiere(b, k, s, true);
    Blo.set(0, r, s, false);
    ku(k, 4) += 1;
    ku(r, 5) -= 1;
}

namespace intern {

// SchInKur without its question; for a frozen course the caller has asked.
void einsetzen(int s, int k, bool &placed)
{
    const int b = ku(k, 1);
    const int p = ku(k, 3);
    if (b < 1)
        return;
    const int st = ku(k, 2);
    if (st == 0) {
        if (Blo(0, p, s) && SchPasstInBlock(s, b)) {
            SchInKurSetz(b, k, s, p);
            placed = true;
        }
    } else if (st >= 2) {
        if (Blo(0, k, s)) {
            if (SchPasstInBlock(s, b)) {
                SchInKurSetz(b, k, s, k);
                placed = true;
            }
        } else if (Blo(0, p, s) && SchPasstInBlock(s, b)) {
            SchInKurSetz(b, k, s, p);
            placed = true;
        }
    }
}

} // namespace intern

void SchInKur(int s, int k, bool &placed)
{
    if (ku(k, 1) < 1 || ku(k, 2) == 1 || ku(k, 2) < 0)
        return;
    if (ku(k, 2) >= 2 && !globalsModule::ConfirmEintrag(QStringLiteral("der Schüler")))
        return;
    intern::einsetzen(s, k, placed);
}

void SchAusKur(int s, int k)
{
    const int b = ku(k, 1);
    const int p = ku(k, 3);
    // Only a student who sits in the course can leave it; anything else
    // would break the counts.
    if (b < 1 || !Blo(b, k, s))
        return;
    intern::markiere(b, k, s, false);
    const int r = ku(k, 2) == 0 ? p : k;
    Blo.set(0, r, s, true);
    ku(r, 5) += 1;
    ku(k, 4) -= 1;
    if (ku(k, 4) == 0)
        Blo.set(b, k, 0, false);
}

namespace intern {

int warteZeile(int t) { return ku(t, 2) >= 1 ? t : ku(t, 3); }

bool zugMoeglich(int s, int t, int f)
{
    const int bt = ku(t, 1);
    if (bt < 1 || Blo(bt, t, s))
        return false;
    if (f != 0) {
        const int bf = ku(f, 1);
        return bf >= 1 && Blo(bf, f, s);
    }
    return ku(t, 2) != 2 && Blo(0, warteZeile(t), s);
}

bool wechsle(int s, int t, int f)
{
    const int bt = ku(t, 1);
    // A move needs a placed target that does not hold the student yet and a
    // source that does; otherwise the counts would no longer match.
    if (bt < 1 || Blo(bt, t, s))
        return false;
    if (f != 0) {
        const int bf = ku(f, 1);
        if (bf < 1 || !Blo(bf, f, s))
            return false;
        markiere(bf, f, s, false);
        ku(f, 4) -= 1;
        if (ku(f, 4) == 0)
            Blo.set(bf, f, 0, false);
    } else {
        if (ku(t, 2) == 2)
            return false;
        const int r = warteZeile(t);
        if (!Blo(0, r, s)) {
            globalsModule::MsgBox(SchNam(s, 1) + QStringLiteral(", falscher Kurs:") + KuNam(r, 0)
                                  + QLatin1Char('-') + KuNam(t, 0));
            return false;
        }
        Blo.set(0, r, s, false);
        ku(r, 5) -= 1;
    }
    markiere(bt, t, s, true);
    ku(t, 4) += 1;
    Blo.set(bt, t, 0, true);
    globalsModule::wechsel = true;
    return true;
}

} // namespace intern

void SchWechsel(int s, int t, int f) { intern::wechsle(s, t, f); }

// ---- Balancing ----

namespace {

// Would course kt take student s once he has left course ks? Tested before
// anything moves, so a refused student stays where he is.
bool nimmtAuf(int s, int kt, int ks)
{
    const int bt = ku(kt, 1);
    if (bt < 1 || Blo(bt, kt, s))
        return false;
    const int st = ku(kt, 2);
    if (st == 1 || st < 0)
        return false;
    const int nachher = ku(ks, 2) == 0 ? ku(ks, 3) : ks; // where SchAusKur puts him
    const int p = ku(kt, 3);
    const bool wartetInPool = nachher == p || Blo(0, p, s);
    const bool wartet = st == 0 ? wartetInPool : (wartetInPool || nachher == kt || Blo(0, kt, s));
    return wartet && intern::freiOhne(s, bt, ks);
}

} // namespace

void KursAusgleich(qint64 n, Array2<qint64> &list)
{
    if (n > list.ub1())
        n = list.ub1();
    if (n > 1) {
        qint64 sum = 0;
        for (int i = 1; i <= n; ++i)
            sum += list(i, 2);
        const qint64 ziel = qint64(std::floor(double(sum) / double(n) + 0.5));
        for (int i = 1; i <= n; ++i)
            list(i, 0) = list(i, 2) - ziel;
    }
    if (n < 1)
        return;
    QList<int> abgelehnt;
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= n - 1; ++i) {
            for (int j = i + 1; j <= n; ++j) {
                const qint64 di = list(i, 0), dj = list(j, 0);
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
                const int bs = ku(ks, 1), bt = ku(kt, 1);
                if (bs < 1 || bt < 1)
                    continue;
                if (abgelehnt.contains(kt))
                    continue;
                for (int s = 1; s <= SchZahl; ++s) {
                    if (!intern::geschuetzt(s) && Blo(bs, ks, s) && (SchPasstInBlock(s, bt) || bs == bt)
                        && nimmtAuf(s, kt, ks)) {
                        // A frozen target asks, as SchInKur does, but before
                        // the student leaves the source; a refusal holds for
                        // the rest of this balancing.
                        if (ku(kt, 2) >= 2 && !globalsModule::ConfirmEintrag(QStringLiteral("der Schüler"))) {
                            abgelehnt << kt;
                            break;
                        }
                        SchAusKur(s, ks);
                        bool placed = false;
                        intern::einsetzen(s, kt, placed);
                        list(von, 0) -= 1;
                        list(nach, 0) += 1;
                    }
                    if (std::llabs(list(i, 0) - list(j, 0)) <= 1)
                        break;
                }
            }
        }
    }
}

void AusgleichAlle()
{
    Array2<qint64> list(25, 3);
    for (int i = 1; i <= KursZahl; ++i) {
        if (!intern::istBasis(KuNam(i, 0)) || ku(i, 6) <= 0)
            continue;
        const QStringView code = QStringView(KuNam(i, 0)).left(3);
        qint64 n = 0;
        for (int k = 1; k <= KursZahl && n < list.ub1(); ++k) {
            const QString &lab = KuNam(k, 0);
            if (QStringView(lab).left(3) == code && !intern::istBasis(lab) && ku(k, 1) > 0 && ku(k, 2) == 0) {
                ++n;
                list(int(n), 1) = k;
                list(int(n), 2) = ku(k, 4);
            }
        }
        if (n >= 1)
            KursAusgleich(n, list);
    }
}

} // namespace BlockungsMethoden
