#include "masterdata/Kuerzelregel.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/text/Fachkuerzel.h"
#include "masterdata/ProfilDaten.h"
#include "yeargroups/Kuerzel.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace Kuerzelregel {

namespace {

enum Gruppe { Fach, Sport, Profil, Lehrer };

// A place where codes of a kind stand: columns of a table (program
// constants), the rows of the kind, and whether the rows belong to a year
// group.
struct Ort {
    const char *tabelle;
    QStringList spalten;
    QString bedingung;
    bool katalog = false;
};

QList<Ort> orte(Gruppe g)
{
    const QStringList wahlen {QStringLiteral("Fach1"), QStringLiteral("Fach2"), QStringLiteral("Fach3"), QStringLiteral("Fach4")};
    const auto art = [](const char *bedingung) { return QString::fromLatin1(bedingung); };
    switch (g) {
    case Fach:
        return {{"Faecher", {QStringLiteral("FachKuerzel")}, art("Art NOT IN (7, 8)"), true},
                {"Kurse", {QStringLiteral("FachKuerzel")}, art("Art NOT IN (7, 8)")},
                {"SchWahl_I", wahlen, art("Art NOT IN (7, 8)")},
                {"SchWahl_II", {QStringLiteral("Fach")}, art("Art NOT IN ('7', '8')")},
                {"Profile",
                 {QStringLiteral("ProfilFach1"), QStringLiteral("ProfilFach2"), QStringLiteral("ProfilFach3"),
                  QStringLiteral("ProfilFach4"), QStringLiteral("ProfilFach5")},
                 QString()}};
    case Sport:
        return {{"Faecher", {QStringLiteral("FachKuerzel")}, art("Art = 7"), true},
                {"Kurse", {QStringLiteral("FachKuerzel")}, art("Art = 7")},
                {"SchWahl_I", wahlen, art("Art = 7")},
                {"SchWahl_II", {QStringLiteral("Fach")}, art("Art = '7'")}};
    case Profil:
        return {{"Faecher", {QStringLiteral("FachKuerzel")}, art("Art = 8"), true},
                {"Profile", {QStringLiteral("ProfilKuerzel")}, QString()},
                {"Kurse", {QStringLiteral("FachKuerzel")}, art("Art = 8")},
                {"SchWahl_I", wahlen, art("Art = 8")},
                {"SchWahl_II", {QStringLiteral("Fach")}, art("Art = '8'")}};
    case Lehrer:
        return {{"Lehrer", {QStringLiteral("LehrerKuerzel")}, QString(), true},
                {"Kurse", {QStringLiteral("LehrerKuerzel")}, QString()},
                {"Klassen", {QStringLiteral("Tutor1"), QStringLiteral("Tutor2"), QStringLiteral("Tutor3")}, QString()},
                {"Profile",
                 {QStringLiteral("PF1Lehrer"), QStringLiteral("PF2Lehrer"), QStringLiteral("PF3Lehrer"),
                  QStringLiteral("PF4Lehrer"), QStringLiteral("PF5Lehrer")},
                 QString()},
                {"Schueler", {QStringLiteral("Tutor")}, QString()}};
    }
    return {};
}

// The areas whose lists hold codes of the kind.
QList<int> bereiche(Gruppe g)
{
    switch (g) {
    case Fach: return {1, 2, 3, 4, 5, 6};
    case Sport: return {7};
    case Profil: return {8};
    case Lehrer: break;
    }
    return {};
}

// The codes the places of a kind hold: the entries of the catalogue or
// register, and what refers to them elsewhere.
struct Codes {
    QStringList eintraege;
    QStringList sonst;
};

// Every code the places of the kind hold; only the year group's rows when
// one is given, and then without the catalogue's profile entries, which
// every year group shares.
Codes codes(Gruppe g, const std::optional<QString> &jahrgang)
{
    Codes out;
    const auto nimm = [&](const QString &c, bool eintrag) {
        QStringList &l = eintrag ? out.eintraege : out.sonst;
        if (!c.isEmpty() && !l.contains(c))
            l << c;
    };
    for (const Ort &o : orte(g)) {
        if (jahrgang && o.katalog && g == Profil)
            continue;
        QStringList bedingungen;
        QVariantList werte;
        if (!o.bedingung.isEmpty())
            bedingungen << o.bedingung;
        if (jahrgang && !o.katalog) {
            bedingungen << QStringLiteral("Jahrgang = ?");
            werte << *jahrgang;
        }
        QSqlQuery q = Db::exec(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY rowid")
                                   .arg(o.spalten.join(QStringLiteral(", ")), QLatin1String(o.tabelle),
                                        bedingungen.isEmpty() ? QString()
                                                              : QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "))),
                               werte);
        while (Db::next(q))
            for (int i = 0; i < o.spalten.size(); ++i)
                nimm(q.value(i).toString().trimmed(), o.katalog);
    }
    const QList<int> areas = bereiche(g);
    if (!areas.isEmpty()) {
        QStringList spalten;
        for (int a : areas)
            spalten << QString::fromLatin1(Jahrgang::spalte(a));
        QSqlQuery q = Db::exec(QStringLiteral("SELECT %1 FROM Jahrgaenge%2 ORDER BY rowid")
                                   .arg(spalten.join(QStringLiteral(", ")),
                                        jahrgang ? QStringLiteral(" WHERE Jahrgang = ?") : QString()),
                               jahrgang ? QVariantList {*jahrgang} : QVariantList {});
        while (Db::next(q))
            for (int i = 0; i < spalten.size(); ++i)
                for (const QString &c : Kuerzel::codes(q.value(i).toString()))
                    nimm(c, false);
    }
    return out;
}

bool gleich(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

Urteil pruefen(const Wechsel &w)
{
    const QString art = w.art == Art::Lehrer ? QStringLiteral("Lehrerkürzel") : QStringLiteral("Fachkürzel");
    // The kinds in which the old code lives; a catalogue code may be a
    // subject and a sport at once.
    QList<Gruppe> gruppen;
    switch (w.art) {
    case Art::Lehrer: gruppen = {Lehrer}; break;
    case Art::Profil: gruppen = {Profil}; break;
    case Art::Katalog: gruppen = {Fach, Sport, Profil}; break;
    }
    QList<Gruppe> mitAlt;
    QHash<int, Codes> gelesen;
    const auto lies = [&](Gruppe g) -> const Codes & {
        if (!gelesen.contains(g))
            gelesen.insert(g, codes(g, w.jahrgang));
        return gelesen[g];
    };
    for (Gruppe g : gruppen) {
        const Codes &c = lies(g);
        if (std::any_of(c.eintraege.cbegin(), c.eintraege.cend(), [&](const QString &x) { return gleich(x, w.alt); })
            || std::any_of(c.sonst.cbegin(), c.sonst.cend(), [&](const QString &x) { return gleich(x, w.alt); }))
            mitAlt << g;
    }
    if (mitAlt.isEmpty())
        return {QStringLiteral("Das %1 %2 gibt es nicht. Es wurde nichts geändert.").arg(art, w.alt), QString()};

    // Subjects and profile codes meet each other: a profile code must not be
    // a subject's.
    QList<Gruppe> gegen;
    for (Gruppe g : mitAlt) {
        gegen << g;
        if (g == Fach)
            gegen << Profil;
        if (g == Profil)
            gegen << Fach;
    }
    for (Gruppe g : {Fach, Sport, Profil, Lehrer}) {
        if (!gegen.contains(g))
            continue;
        const Codes &c = lies(g);
        // Another code meets the new one wherever it stands; the code's own
        // letter case changed meets only another entry written so.
        const bool eigener = gleich(w.alt, w.neu);
        for (const QString &x : eigener ? c.eintraege : c.eintraege + c.sonst)
            if (gleich(x, w.neu) && x != w.alt)
                return {QStringLiteral("Das %1 %2 kann nicht in %3 geändert werden, weil es das Kürzel %4 schon gibt. "
                                       "Es wurde nichts geändert.")
                            .arg(art, w.alt, w.neu, x),
                        x};
    }

    if (mitAlt.contains(Fach) && !Fachkuerzel::erlaubt(w.neu))
        return {Fachkuerzel::meldung({w.neu}), QString()};
    if (mitAlt.contains(Profil) && !mitAlt.contains(Fach)) {
        const ProfilDaten::Kuerzel k = ProfilDaten::pruefeKuerzel(w.neu);
        if (!k.ok())
            return {k.meldung, QString()};
    }
    return {};
}

} // namespace Kuerzelregel
