/*
 * Tells subject codes from raised-level marks by one test, erhoeht, on which reading labels back,
 * refusing codes and filtering lists all rest. lesen undoes what erhoehtesKuerzel builds, and
 * meldung words what unerlaubte collects. No state is kept between calls.
 */
#include "common/text/Fachkuerzel.h"

#include "common/text/TextUtil.h"

namespace Fachkuerzel {

namespace {
// ß has no capital of its own in the simple case mapping; the capital ẞ
// keeps the label at three characters and reads back as ß.
constexpr char16_t kSz = 0x00DF;
constexpr char16_t kGrossesSz = 0x1E9E;

QChar gross(QChar c) { return c == QChar(kSz) ? QChar(kGrossesSz) : c.toUpper(); }
} // namespace

// The length is tested first, so at(1) is never reached on an empty or one-letter code.
bool erhoeht(const QString &code) { return code.size() == 3 && code.at(1).isUpper(); }

QString erhoehtesKuerzel(const QString &code)
{
    QString out = code;
    for (QChar &c : out)
        c = gross(c);
    return out;
}

Lesart lesen(const QString &label, const QStringList &codes)
{
    // The list goes before the mark test: if it holds "DEU" itself, the label "DEU" is that code
    // on the usual level.
    if (const QString code = globalsModule::kuerzelInListe(codes, label); !code.isEmpty())
        return {code, code != label && label == erhoehtesKuerzel(code)};
    if (!erhoeht(label))
        return {label, false};
    QString code = label;
    // Starts at 1 because the first letter stays as it is: "MAẞ" becomes "Maß".
    for (qsizetype i = 1; i < code.size(); ++i)
        code[i] = code.at(i).toLower();
    return {code, true};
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
    // Counts distinct codes, so "DSp" given twice still gets the singular.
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
        // Trimmed only for the test; "Deu, DSp, Mat" keeps " Mat" with its space and gives "Deu,
        // Mat".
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
