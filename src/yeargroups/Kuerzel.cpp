#include "yeargroups/Kuerzel.h"

#include "common/text/TextUtil.h"

namespace Kuerzel {

QStringList codes(const QString &liste) { return globalsModule::felderVon(liste, QStringLiteral(",")); }

int indexOf(const QStringList &liste, const QString &code)
{
    for (int i = 0; i < liste.size(); ++i)
        if (globalsModule::einKuerzel(liste.at(i), code))
            return i;
    return -1;
}

QString anStelle(const QStringList &vorher, const QStringList &nachher, const QString &code)
{
    if (nachher.contains(code))
        return code;
    const qsizetype i = vorher.indexOf(code);
    if (i < 0 || vorher.size() != nachher.size() || vorher.contains(nachher.at(i)))
        return QString();
    return nachher.at(i);
}

} // namespace Kuerzel
