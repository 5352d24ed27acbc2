#include "yeargroups/Kuerzel.h"

#include "common/text/TextUtil.h"

namespace Kuerzel {

QStringList codes(const QString &liste) { return globalsModule::felderVon(liste, QStringLiteral(",")); }

int indexOf(const QStringList &liste, const QString &code)
{
    for (int i = 0; i < liste.size(); ++i)
        if (liste.at(i).compare(code, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace Kuerzel
