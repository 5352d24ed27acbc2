#include "Kuerzel.h"

#include "common/globalsModule.h"

namespace Kuerzel {

QStringList codes(const QString &liste)
{
    QStringList out;
    for (const QString &f : liste.split(QLatin1Char(','))) {
        const QString t = f.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

int indexOf(const QStringList &liste, const QString &code)
{
    for (int i = 0; i < liste.size(); ++i)
        if (liste.at(i).compare(code, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace Kuerzel

void ladeBereich(const QString &liste, int area)
{
    const QStringList c = Kuerzel::codes(liste);
    const int n = std::min<int>(c.size(), globalsModule::MaxCodes);
    for (int i = 0; i < n; ++i)
        globalsModule::Faechernam(area, i + 1) = c.at(i);
    globalsModule::FaecherAnz[area] = n;
}
