/*
 * Brings names to one form with simplified() and compares them only in that form, so blanks alone
 * never part two names.
 */
#include "common/text/Namensform.h"

namespace Namensform {

QString bereinigt(const QString &name) { return name.simplified(); }

bool gleich(const QString &a, const QString &b) { return bereinigt(a) == bereinigt(b); }

int vergleich(const QString &a, const QString &b) { return QString::compare(bereinigt(a), bereinigt(b)); }

bool gleicheKlasse(const QString &a, const QString &b) { return bereinigt(a).compare(bereinigt(b), Qt::CaseInsensitive) == 0; }

QString klassenSchluessel(const QString &klasse) { return bereinigt(klasse).toCaseFolded(); }

QVariant ueber(const QVariant &geladen, const QString &text)
{
    // A loaded NULL and an empty text count as one name, so NULL stays NULL.
    return gleich(geladen.toString(), text) ? geladen : QVariant(bereinigt(text));
}

} // namespace Namensform
