/*
 * Edits the comma-separated code lists of the table Jahrgaenge as plain text, so the blanks and
 * separators around untouched entries survive. The text functions cut a list at its commas,
 * compare the trimmed pieces and join them again. jedeListe() runs such a function over whole
 * columns and writes back what changed, on which entfernen() and umbenennen() rest. einfuegen()
 * instead reads one list, checks the lengthened text and stores it together with the base courses
 * in a transaction of its own.
 */
#include "masterdata/Bereichslisten.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/db/Jahrgang.h"
#include "common/text/Fachkuerzel.h"
#include "common/text/TextUtil.h"
#include "masterdata/Kuerzelregel.h"
#include "yeargroups/FaecherListen.h"
#include "yeargroups/Kuerzel.h"

#include <QSqlQuery>

#include <algorithm>

using namespace globalsModule;

namespace Bereichslisten {

namespace {

struct Liste {
    int area;
    const char *spalte;
    const char *kursArt; // kind of the base course; empty: the area has no courses
};

const QList<Liste> &listen()
{
    // Built at the first call and constant afterwards, so the pointers liste() hands out stay
    // valid.
    static const QList<Liste> l = [] {
        // Indexed by the area number itself, which starts at 1, so the first element only fills
        // place 0.
        const char *const kursArten[] = {"", "WP12", "WP34", "K", "", "", "K", "S", "P"};
        QList<Liste> out;
        for (int a = 1; a <= Jahrgang::Bereiche; ++a)
            out.append({a, Jahrgang::spalte(a), kursArten[a]});
        return out;
    }();
    return l;
}

// Null for a number that is no area. jedeListe() uses the result unchecked, so its callers pass
// existing areas only.
const Liste *liste(int area)
{
    for (const Liste &l : listen())
        if (l.area == area)
            return &l;
    return nullptr;
}

// Applies f to the lists of the areas in every year group (or the one
// given) and writes back the lists it changed.
void jedeListe(const QList<int> &areas, const std::function<QString(const QString &)> &f,
               const std::optional<QString> &jahrgang = std::nullopt)
{
    QStringList spalten;
    for (int a : areas)
        spalten << QString::fromLatin1(liste(a)->spalte);
    // Column names cannot be bound as values, so they go into the text. They come from the fixed
    // table above, not from input.
    QString sql = QStringLiteral("SELECT rowid, Jahrgang, %1 FROM Jahrgaenge").arg(spalten.join(QStringLiteral(", ")));
    QVariantList werte;
    if (jahrgang) {
        sql += QStringLiteral(" WHERE Jahrgang = ?");
        werte << *jahrgang;
    }
    QSqlQuery q = Db::exec(sql, werte);
    struct Aenderung {
        qint64 rowid;
        QString jahrgang;
        int spalte;
        QString text;
    };
    // The changes are gathered first and written after the query has run to its end, so no row is
    // altered while the same table is still being read.
    QList<Aenderung> aenderungen;
    while (Db::next(q))
        for (int i = 0; i < spalten.size(); ++i) {
            // The columns rowid and Jahrgang come first in the query, so list i is value i + 2.
            const QString alt = q.value(i + 2).toString();
            const QString neu = f(alt);
            if (neu != alt)
                aenderungen.append({q.value(0).toLongLong(), q.value(1).toString(), i, neu});
        }
    // A row with two changed lists gives two updates and two signals.
    for (const Aenderung &a : aenderungen) {
        Db::exec(QStringLiteral("UPDATE Jahrgaenge SET %1 = ? WHERE rowid = ?").arg(spalten.at(a.spalte)), {a.text, a.rowid});
        ProgramSignals::listenGespeichert(a.jahrgang);
    }
}

} // namespace

Ergebnis einfuegen(const QString &jahrgang, int area, const QStringList &codes)
{
    const Liste *l = liste(area);
    if (!l || area == 8)
        return {false, QString()};
    if (jahrgang.isEmpty())
        return {false, QStringLiteral("Es ist kein Jahrgang ausgewählt.")};

    // Stays invalid when the query finds no row, which tells a missing year group from one with an
    // empty list.
    QVariant rowid;
    QString alt;
    try {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, %1 FROM Jahrgaenge WHERE Jahrgang = ? ORDER BY rowid LIMIT 1")
                                   .arg(QLatin1String(l->spalte)),
                               {jahrgang});
        if (Db::next(q)) {
            rowid = q.value(0);
            alt = q.value(1).toString();
        }
    } catch (const Db::Error &e) {
        Db::readFailed(e);
        return {};
    }
    if (!rowid.isValid())
        return {false, QStringLiteral("Es ist kein Jahrgang ausgewählt.")};

    QString neu = alt;
    // Grows along with neu, so a code given twice is appended once: for "Bio" and "bio" the second
    // is found and skipped.
    QStringList vorhanden = Kuerzel::codes(alt);
    QStringList angehaengt;
    for (const QString &c : codes) {
        if (Kuerzel::indexOf(vorhanden, c) >= 0)
            continue;
        FaecherListen::anhaengen(neu, c);
        vorhanden << c;
        angehaengt << c;
    }
    // Nothing new to store: no write, and no message either.
    if (angehaengt.isEmpty())
        return {};
    // Checks the lengthened list as a whole, so a rule broken by a code that was there before
    // refuses the append too.
    const QString meldung = FaecherListen::pruefeCodes(area, Kuerzel::codes(neu));
    if (!meldung.isEmpty())
        return {false, meldung};

    const QString kursArt = QString::fromLatin1(l->kursArt);
    // List and base courses are stored together or not at all. Codes the list held already get no
    // course here.
    const bool ok = Db::transaction([&] {
        Db::exec(QStringLiteral("UPDATE Jahrgaenge SET %1 = ? WHERE rowid = ?").arg(QLatin1String(l->spalte)), {neu, rowid});
        ProgramSignals::listenGespeichert(jahrgang);
        if (!kursArt.isEmpty())
            for (const QString &c : angehaengt)
                FaecherListen::basiskursWennOhneKurs(jahrgang, kursArt, c, area);
    });
    if (!ok)
        return {};
    return {true, QString()};
}

QString wieImKatalog(const QString &liste, int area, const QString &jahrgang)
{
    if (area < 1 || area > 8)
        return liste;
    // Sports and profile codes have no raised-level mark.
    const bool fach = area <= 6;
    const QStringList katalog = area == 8 ? Kuerzelregel::eintraege(Kuerzelregel::Art::Profil, jahrgang)
                                : fach    ? Kuerzelregel::eintraege(Kuerzelregel::Art::Fach)
                                          : Kuerzelregel::eintraege(Kuerzelregel::Art::Sport);
    // The exact hit is tested first, so a code spelled right is never swapped for another entry
    // that differs in letter case alone.
    return ersetzt(liste, [&](const QString &code) {
        if (code.isEmpty() || katalog.contains(code) || (fach && !Fachkuerzel::erlaubt(code)))
            return code;
        const QString gespeichert = kuerzelInListe(katalog, code);
        return gespeichert.isEmpty() ? code : gespeichert;
    });
}

QList<Kuerzelregel::Schreibweise> schreibweisen(const QString &vorher, const QString &liste)
{
    const QStringList alt = Kuerzel::codes(vorher);
    QList<Kuerzelregel::Schreibweise> out;
    // The pairs follow the order of the new list; a code that only the old list held gives none.
    for (const QString &c : Kuerzel::codes(liste))
        out.append({kuerzelInListe(alt, c), c});
    return out;
}

QString imKatalog(const QString &liste, int area, QStringList *ohneKatalog)
{
    const bool sport = area == 7;
    const QStringList katalog = Kuerzelregel::eintraege(sport ? Kuerzelregel::Art::Sport : Kuerzelregel::Art::Fach);
    QStringList teile = liste.split(QLatin1Char(','));
    QStringList rest, weg;
    // With Bio and Ma in the catalogue, "bio, Xy, Ma" is cut into "bio", " Xy" and " Ma". The
    // first becomes "Bio", the second goes to weg, and the rest joins to "Bio, Ma".
    for (QString &t : teile) {
        const QString code = t.trimmed();
        const QString gespeichert = code.isEmpty() || katalog.contains(code) ? code
                                    : sport || Fachkuerzel::erlaubt(code)   ? kuerzelInListe(katalog, code)
                                                                            : QString();
        // An empty entry, as between two commas, is kept and not reported as missing.
        if (!gespeichert.isEmpty() || code.isEmpty()) {
            if (gespeichert != code)
                t.replace(t.indexOf(code), code.size(), gespeichert);
            rest << t;
        } else if (kuerzelInListe(weg, code).isEmpty()) {
            weg << code;
        }
    }
    if (ohneKatalog)
        *ohneKatalog = weg;
    // Trimmed only when an entry was taken out: without the first one, the next would leave its
    // leading blank at the start of the text.
    return rest.size() == teile.size() ? rest.join(QLatin1Char(',')) : rest.join(QLatin1Char(',')).trimmed();
}

QString ohne(const QString &liste, const QStringList &codes)
{
    const QStringList teile = liste.split(QLatin1Char(','));
    QStringList rest;
    for (const QString &t : teile)
        if (!codes.contains(t.trimmed()))
            rest << t;
    // Returned as it was, outer blanks included, so that jedeListe() sees no difference and writes
    // nothing.
    if (rest.size() == teile.size())
        return liste;
    return rest.join(QLatin1Char(',')).trimmed();
}

QString ersetzt(const QString &liste, const std::function<QString(const QString &)> &ersetzen)
{
    QStringList teile = liste.split(QLatin1Char(','));
    for (QString &t : teile) {
        const QString code = t.trimmed();
        // ersetzen is not asked about empty entries. If it returns an empty text, the code
        // vanishes but its comma stays.
        const QString neu = code.isEmpty() ? code : ersetzen(code);
        if (neu != code)
            t.replace(t.indexOf(code), code.size(), neu);
    }
    return teile.join(QLatin1Char(','));
}

bool enthaelt(const QString &liste, const QString &code)
{
    const QStringList teile = liste.split(QLatin1Char(','));
    return std::any_of(teile.begin(), teile.end(), [&](const QString &t) { return t.trimmed() == code; });
}

QString vorn(const QString &liste, const QString &code)
{
    // The comparison minds letter case, so a list with "bio" still gets "Bio" in front.
    if (code.isEmpty() || enthaelt(liste, code))
        return liste;
    return code + QStringLiteral(", ") + liste;
}

void entfernen(const QStringList &codes, const QList<int> &areas)
{
    // An error of the database passes through to the caller, whose transaction covers the lists
    // written so far.
    jedeListe(areas, [&](const QString &t) { return ohne(t, codes); });
}

void umbenennen(const std::function<QString(const QString &)> &ersetzen, const QList<int> &areas,
                const std::optional<QString> &jahrgang)
{
    jedeListe(areas, [&](const QString &t) { return ersetzt(t, ersetzen); }, jahrgang);
}

} // namespace Bereichslisten
