#include "blocking/Bloecke.h"

namespace BlockungsMethoden {

QString nameBlo(int b)
{
    if (b < ErsterHalbblock)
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
            // Only the first character counts: "12a" is 14.
            const int v = int(zahlwert(name.left(1)));
            return last == QLatin1Char('a') ? halbblockA(v) : halbblockB(v);
        }
    }
    return int(zahlwert(name));
}

qint64 zahlwert(const QString &text)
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
    qint64 v = 0;
    while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        if (v < (qint64(1) << 58))
            v = v * 10 + (text.at(i).unicode() - '0');
        ++i;
    }
    return neg ? -v : v;
}

} // namespace BlockungsMethoden
