/*
 * Turns block numbers into names and back, and reads the leading whole number of a text. Naming
 * and parsing rest on the same half block formulas, 2n + 12 and 2n + 13, so a change to the
 * numbering must reach nameBlo and nrBlo together.
 */
#include "blocking/Bloecke.h"

#include <limits>

namespace BlockungsMethoden {

QString nameBlo(int b)
{
    if (b < ErsterHalbblock)
        return QString::number(b);
    // From 14 on, even numbers are the a halves and odd ones the b halves: 17 gives (17 - 13) / 2
    // = 2, so "2b".
    if (b % 2 == 0)
        return QString::number((b - 12) / 2) + QLatin1Char('a');
    return QString::number((b - 13) / 2) + QLatin1Char('b');
}

int nrBlo(const QString &name)
{
    if (!name.isEmpty()) {
        const QChar last = name.back().toLower();
        if (last == QLatin1Char('a') || last == QLatin1Char('b')) {
            // Only the first character counts: "12a" is 14.
            const int v = int(zahlwert(name.left(1)));
            return last == QLatin1Char('a') ? halbblockA(v) : halbblockB(v);
        }
    }
    return int(zahlwert(name));
}

qint64 zahlwert(const QString &text, bool *ganz)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && text.at(i).isSpace())
        ++i;
    bool neg = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        neg = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // Every 64-bit number whole: student and course numbers use the range.
    const quint64 grenze = neg ? quint64(std::numeric_limits<qint64>::max()) + 1 : quint64(std::numeric_limits<qint64>::max());
    quint64 v = 0;
    bool ueber = false;
    while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        const quint64 d = quint64(text.at(i).unicode() - '0');
        // The limit is tested before multiplying, so v cannot wrap. After the first digit that
        // does not fit, the rest are only skipped.
        if (!ueber && v <= (grenze - d) / 10)
            v = v * 10 + d;
        else
            ueber = true;
        ++i;
    }
    if (ueber)
        v = grenze;
    if (ganz)
        *ganz = !ueber;
    if (!neg)
        return qint64(v);
    // The lowest value has no positive counterpart, so negation cannot produce it.
    return v == grenze ? std::numeric_limits<qint64>::min() : -qint64(v);
}

} // namespace BlockungsMethoden
