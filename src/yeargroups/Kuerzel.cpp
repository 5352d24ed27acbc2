/*
 * Splits comma lists of subject codes and follows codes that were renamed while a list was in use.
 * Both followers compare the old and new lists place by place: equal length and a code the old
 * list lacked mean a rename, anything else a different change.
 */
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
    // From A,B to A,C the code B gives C. From A,B to B,X the code A gives nothing, because its
    // place now holds B, which was only moved.
    const qsizetype i = vorher.indexOf(code);
    if (i < 0 || vorher.size() != nachher.size() || vorher.contains(nachher.at(i)))
        return QString();
    return nachher.at(i);
}

std::optional<QString> umbenennungenUebernehmen(const QString &geladen, const QString &gespeichert,
                                                const QString &getippt)
{
    const QStringList vorher = codes(geladen);
    const QStringList nachher = codes(gespeichert);
    if (vorher.size() != nachher.size())
        return std::nullopt;
    QStringList alt, neu;
    for (qsizetype i = 0; i < vorher.size(); ++i) {
        if (vorher.at(i) == nachher.at(i))
            continue;
        if (vorher.contains(nachher.at(i)))
            return std::nullopt; // moved, not renamed
        alt << vorher.at(i);
        neu << nachher.at(i);
    }
    // Each code of the typed text in its place, the blanks around it kept.
    QStringList teile = getippt.split(QLatin1Char(','));
    // Loaded "MAT,DEU", stored "MAT,DEX" and typed "MAT, deu,ENG" give "MAT, DEX,ENG".
    for (QString &teil : teile) {
        const QString code = teil.trimmed();
        const int i = indexOf(alt, code);
        if (i >= 0)
            teil.replace(teil.indexOf(code), code.size(), neu.at(i));
    }
    return teile.join(QLatin1Char(','));
}

} // namespace Kuerzel
