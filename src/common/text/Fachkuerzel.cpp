#include "common/text/Fachkuerzel.h"

#include "common/text/TextUtil.h"

namespace Fachkuerzel {

bool erhoeht(const QString &code)
{
    if (code.size() != 3)
        return false;
    const QChar zweites = code.at(1);
    return zweites >= QLatin1Char('A') && zweites <= QLatin1Char('Z');
}

bool erlaubt(const QString &code) { return !erhoeht(code); }

QStringList unerlaubte(const QStringList &codes)
{
    QStringList out;
    for (const QString &c : codes)
        if (!erlaubt(c) && !out.contains(c))
            out << c;
    return out;
}

QString meldung(const QStringList &codes)
{
    const QStringList falsch = unerlaubte(codes);
    if (falsch.isEmpty())
        return QString();
    QStringList richtig;
    for (const QString &c : falsch)
        richtig << globalsModule::Rechtschr(c);
    const bool eines = falsch.size() == 1;
    return (eines ? QStringLiteral("Das Fachkürzel %1 ist nicht möglich: ")
                  : QStringLiteral("Die Fachkürzel %1 sind nicht möglich: "))
               .arg(falsch.join(QStringLiteral(", ")))
        + QStringLiteral("Ein Großbuchstabe an zweiter Stelle kennzeichnet in der Studienstufe den Kurs auf erhöhtem "
                         "Niveau. Bitte den zweiten Buchstaben klein schreiben (%1).")
              .arg(richtig.join(QStringLiteral(", ")));
}

QString ohneUnerlaubte(const QString &liste, QStringList *weg)
{
    const QStringList teile = liste.split(QLatin1Char(','));
    QStringList rest;
    QStringList raus;
    for (const QString &t : teile) {
        if (erlaubt(t.trimmed()))
            rest << t;
        else
            raus << t.trimmed();
    }
    if (weg)
        *weg = raus;
    if (raus.isEmpty())
        return liste;
    return rest.join(QLatin1Char(',')).trimmed();
}

} // namespace Fachkuerzel
