// What changed elsewhere since the blocking was loaded or saved: named for
// the refusal of its save, and taken in with the placements the model made
// meanwhile put back.
#include "blocking/ModellLadung.h"
#include "common/text/Fachkuerzel.h"
#include "common/text/TextUtil.h"
#include "yeargroups/Kuerzel.h"

#include <algorithm>
#include <map>
#include <set>

namespace BlockungsMethoden {

namespace {

using Zuordnungen = std::vector<std::pair<qint64, qint64>>; // (KursNummer, status), sorted

QString kursLabel(const KursRohzeile &z)
{
    const bool erhoeht = z.kursArt.compare(QLatin1String("eA"), Qt::CaseInsensitive) == 0;
    return (erhoeht ? Fachkuerzel::erhoehtesKuerzel(z.fach) : z.fach) + QString::number(zahlwert(z.kursNr));
}

// "a, b, c und 2 weitere".
QString aufzaehlung(QStringList eintraege, int hoechstens = 3)
{
    const int weitere = int(eintraege.size()) - hoechstens;
    if (weitere > 0) {
        eintraege = eintraege.mid(0, hoechstens);
        return eintraege.join(QStringLiteral(", ")) + QStringLiteral(" und %1 weitere").arg(weitere);
    }
    return eintraege.join(QStringLiteral(", "));
}

// The entries of a that b lacks and of b that a lacks (both sorted).
template <typename T>
std::vector<T> unterschied(const std::vector<T> &a, const std::vector<T> &b)
{
    std::vector<T> d;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(d));
    return d;
}

// The keys of both, ascending.
template <typename H>
std::set<qint64> schluessel(const H &a, const H &b)
{
    std::set<qint64> alle;
    for (const H *h : {&a, &b})
        for (auto it = h->cbegin(); it != h->cend(); ++it)
            alle.insert(it.key());
    return alle;
}

// The subject codes renamed meanwhile, old to new: a course that kept its
// number under another code, a list entry that changed in its place. The
// capitals of a code (the raised level of a choice) go along.
QHash<QString, QString> umbenannt(const QHash<qint64, KursRohzeile> &vorher, const QHash<qint64, KursRohzeile> &jetzt,
                                  const QStringList &alteListe, const QStringList &neueListe)
{
    QHash<QString, QString> neu;
    const auto dazu = [&neu](const QString &alt, const QString &code) {
        if (alt.isEmpty() || code.isEmpty() || alt == code)
            return;
        neu.insert(alt, code);
        if (const QString hoch = Fachkuerzel::erhoehtesKuerzel(alt); hoch != alt)
            neu.insert(hoch, Fachkuerzel::erhoehtesKuerzel(code));
    };
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
        if (const auto j = jetzt.constFind(it.key()); j != jetzt.cend())
            dazu(it->fach, j->fach);
    // A code struck and another added is no rename.
    for (const QString &alt : alteListe)
        dazu(alt, Kuerzel::anStelle(alteListe, neueListe, alt));
    return neu;
}

// Choice entries ("Fach Rolle") with renamed codes written as now.
QStringList mitNeuenCodes(QStringList wahlen, const QHash<QString, QString> &codes)
{
    for (QString &w : wahlen) {
        const QString fach = w.section(QLatin1Char(' '), 0, 0);
        if (const auto it = codes.constFind(fach); it != codes.cend())
            w = *it + w.mid(fach.size());
    }
    wahlen.sort();
    return wahlen;
}

} // namespace

QString Modell::aenderungenAnderswo() const
{
    if (!m_ladestand)
        return {};
    const Ladestand &vorher = *m_ladestand;
    Ladung l;
    Ladebericht b;
    if (!ladungLesen(m_jahrgang.name, m_art, l, b)) {
        if (b.fehler)
            throw *b.fehler;
        return {};
    }
    const Ladestand jetzt = Ladestand::aus(l);
    // A renamed subject is one subject, not two: the choices compare with
    // its code as now.
    const QHash<QString, QString> codes =
        umbenannt(vorher.kurse, jetzt.kurse, m_jahrgang.liste(m_art), Jahrgang::laden(m_jahrgang.name).liste(m_art));
    auto fachVon = [&](qint64 kursNummer) {
        const auto it = jetzt.kurse.constFind(kursNummer);
        if (it != jetzt.kurse.constEnd())
            return it->fach;
        return vorher.kurse.value(kursNummer).fach;
    };

    // Students, each with the subjects whose choices or memberships changed.
    QStringList schueler;
    for (const qint64 n : schluessel(vorher.namen, jetzt.namen)) {
        if (!jetzt.namen.contains(n)) {
            schueler << vorher.namen.value(n) + QStringLiteral(" (gelöscht)");
            continue;
        }
        if (!vorher.namen.contains(n)) {
            schueler << jetzt.namen.value(n) + QStringLiteral(" (neu)");
            continue;
        }
        QStringList faecher;
        auto dazu = [&faecher](const QString &f) {
            if (!f.isEmpty() && !faecher.contains(f))
                faecher << f;
        };
        const QStringList wv = mitNeuenCodes(vorher.wahlen.value(n), codes), wj = jetzt.wahlen.value(n);
        for (const QString &e : unterschied(std::vector<QString>(wv.begin(), wv.end()),
                                            std::vector<QString>(wj.begin(), wj.end())))
            dazu(e.section(QLatin1Char(' '), 0, 0));
        for (const auto &[kurs, status] : unterschied(vorher.mitglieder.value(n), jetzt.mitglieder.value(n)))
            dazu(fachVon(kurs));
        if (!faecher.isEmpty())
            schueler << jetzt.namen.value(n) + QStringLiteral(" (") + faecher.join(QStringLiteral(", "))
                    + QLatin1Char(')');
    }
    // In the German name order, whatever the system's language.
    globalsModule::Sortiere1(schueler);

    // Courses added, deleted or changed.
    QStringList kurse;
    for (const qint64 nr : schluessel(vorher.kurse, jetzt.kurse)) {
        const auto v = vorher.kurse.constFind(nr);
        const auto j = jetzt.kurse.constFind(nr);
        if (j == jetzt.kurse.constEnd())
            kurse << kursLabel(*v) + QStringLiteral(" (gelöscht)");
        else if (v == vorher.kurse.constEnd())
            kurse << kursLabel(*j) + QStringLiteral(" (neu)");
        else if (!v->gleichGespeichert(*j))
            kurse << kursLabel(*j);
    }

    QStringList teile;
    if (!schueler.isEmpty())
        teile << QStringLiteral("Betroffene Schüler: ") + aufzaehlung(schueler) + QLatin1Char('.');
    if (!kurse.isEmpty())
        teile << QStringLiteral("Betroffene Kurse: ") + aufzaehlung(kurse) + QLatin1Char('.');
    return teile.join(QLatin1Char('\n'));
}

QHash<qint64, QString> Modell::gespeicherteLehrer(const QString &jahrgang, int art)
{
    QHash<qint64, QString> lehrer;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT KursNummer, LehrerKuerzel FROM Kurse WHERE Jahrgang = ? AND Art = ? "
                                          "ORDER BY rowid"),
                           {jahrgang, art});
    while (Db::next(q)) {
        const qint64 nummer = q.value(0).toLongLong();
        if (!lehrer.contains(nummer)) // the first row, as the load takes it
            lehrer.insert(nummer, q.value(1).toString());
    }
    return lehrer;
}

bool Modell::lehrerSetzen(const QHash<qint64, QString> &lehrer)
{
    bool geaendert = false;
    for (int k = 1; k <= m_kursZahl; ++k) {
        Kurs &c = kurs(k);
        const auto it = lehrer.constFind(c.nummer);
        // The base course has no teacher of its own.
        if (c.pool == k || it == lehrer.constEnd() || *it == c.lehrer)
            continue;
        c.lehrer = *it;
        geaendert = true;
    }
    return geaendert;
}

Uebernahme Modell::uebernehmen(const Jahrgang &wert)
{
    Uebernahme u;
    // After a year turn the courses are the same rows in the large area of
    // the new stage (placements and locks with them): taken in from there.
    const int art = (m_art == 3 || m_art == 6) && wert.vorhanden ? wert.grosserBereich() : m_art;
    Ladung jetzt;
    Db::Stand stand;
    if (!ladungLesen(wert.name, art, jetzt, u.bericht))
        return u; // the model stays as it is, placements and all
    try {
        stand = standLesen(wert.name, art);
    } catch (const Db::Error &e) {
        u.bericht.fehler = e;
        return u;
    }
    u.geladen = true;
    auto neu = std::make_shared<Ladestand>(Ladestand::aus(jetzt));

    // The blocking as stored, to tell what is unsaved afterwards.
    {
        Ladung kopie = jetzt;
        Ladebericht unbeachtet;
        u.gespeichert.BlockZahl = BlockZahl;
        u.gespeichert.BlockZahl4 = BlockZahl4;
        u.gespeichert.aufbauen(wert, art, kopie, unbeachtet);
        u.gespeichert.gesetztMerken(*neu);
        u.gespeichert.m_stand = stand;
    }

    if (m_ladestand) {
        const Ladestand &vorher = *m_ladestand;
        QHash<qint64, std::vector<KursRohzeile *>> jetztKurse;
        for (KursRohzeile &z : jetzt.kurse)
            jetztKurse[z.kursNummer].push_back(&z);
        auto gruppeVon = [&](qint64 nr) {
            const auto it = jetztKurse.constFind(nr);
            if (it != jetztKurse.constEnd())
                return it->front()->gruppe();
            const auto v = vorher.kurse.constFind(nr);
            return v != vorher.kurse.constEnd() ? v->gruppe() : QStringLiteral("#%1").arg(nr);
        };

        // Courses: what the model placed since, back where it still can.
        QSet<qint64> nichtGehalten;
        for (int k = 1; k <= m_kursZahl; ++k) {
            const Kurs &c = kurs(k);
            if (c.pool == k)
                continue;
            const auto g = vorher.gesetzt.constFind(c.nummer);
            if (g != vorher.gesetzt.constEnd() && g->first == c.block && g->second == c.status)
                continue;
            QString was = c.label + QStringLiteral(" (")
                + (c.block > 0 ? QStringLiteral("Block %1").arg(c.block) : QStringLiteral("nicht gesetzt"))
                + (c.status == 2 ? QStringLiteral(", gesperrt") : QString()) + QStringLiteral("): ");
            const auto j = jetztKurse.constFind(c.nummer);
            const auto v = vorher.kurse.constFind(c.nummer);
            if (j == jetztKurse.constEnd()) {
                u.nichtBehalten << was + QStringLiteral("Der Kurs wurde an anderer Stelle gelöscht.");
                nichtGehalten.insert(c.nummer);
                continue;
            }
            const KursRohzeile &z = *j->front();
            // Renamed meanwhile, it is still the course: it takes its code
            // from the stored row.
            if (v == vorher.kurse.constEnd() || !v->selberKurs(z)) {
                if (v != vorher.kurse.constEnd() && z.block != v->block)
                    was += z.block == 0 ? QStringLiteral("Der Kurs wurde an anderer Stelle aus seinem Block genommen.")
                                        : QStringLiteral("Der Kurs wurde an anderer Stelle in Block %1 gesetzt.").arg(z.block);
                else
                    was += QStringLiteral("Der Kurs wurde an anderer Stelle geändert.");
                u.nichtBehalten << was;
                nichtGehalten.insert(c.nummer);
                continue;
            }
            for (KursRohzeile *r : *j) {
                r->block = c.block;
                r->status = c.status;
            }
            ++u.behalten;
        }

        // Students: in each subject the model holds, the model's courses,
        // unless his memberships there changed elsewhere or name a course
        // not kept.
        QSet<QString> gehalten;
        for (int k = 1; k <= m_kursZahl; ++k)
            gehalten.insert(gruppeVon(kurs(k).nummer));
        using NachGruppe = std::map<QString, Zuordnungen>;
        auto nachGruppe = [&](const Zuordnungen &z) {
            NachGruppe m;
            for (const auto &e : z)
                m[gruppeVon(e.first)].push_back(e);
            return m;
        };
        QHash<qint64, Zuordnungen> modellZ;
        for (const Schreibplan::Zuordnung &z : schreibplan().zuordnungen) {
            const Schueler &x = schueler(z.s);
            modellZ[zahlwert(x.nummer)].push_back({z.kurs, z.mitStatus ? zahlwert(x.schutz) : 0});
        }
        QHash<qint64, std::set<QString>> ersetzt; // SchNummer -> groups taken from the model
        std::vector<std::pair<qint64, std::pair<qint64, qint64>>> dazu; // SchNummer, (KursNummer, status)
        for (const SchuelerRohzeile &x : jetzt.schueler) {
            const qint64 n = x.wert;
            if (ersetzt.contains(n))
                continue;
            std::sort(modellZ[n].begin(), modellZ[n].end());
            const NachGruppe v = nachGruppe(vorher.mitglieder.value(n));
            const NachGruppe j = nachGruppe(neu->mitglieder.value(n));
            const NachGruppe m = nachGruppe(modellZ.value(n));
            std::set<QString> &gruppen = ersetzt[n];
            for (const QString &g : gehalten) {
                const auto leer = Zuordnungen();
                const auto find = [&leer, &g](const NachGruppe &ng) -> const Zuordnungen & {
                    const auto it = ng.find(g);
                    return it != ng.end() ? it->second : leer;
                };
                const Zuordnungen &vg = find(v), &jg = find(j), &mg = find(m);
                if (vg != jg || mg == jg)
                    continue;
                const bool gehtNicht = std::any_of(mg.begin(), mg.end(), [&](const auto &e) {
                    return !jetztKurse.contains(e.first) || nichtGehalten.contains(e.first) || gruppeVon(e.first) != g;
                });
                if (gehtNicht)
                    continue;
                gruppen.insert(g);
                for (const auto &e : mg)
                    dazu.push_back({n, e});
            }
        }
        for (auto it = jetzt.mitglieder.begin(); it != jetzt.mitglieder.end(); ++it) {
            const QString g = gruppeVon(it.key());
            auto &liste = it.value();
            liste.erase(std::remove_if(liste.begin(), liste.end(),
                                       [&](const Mitglied &mg) {
                                           const auto e = ersetzt.constFind(mg.schNummer);
                                           return e != ersetzt.constEnd() && e->count(g) > 0;
                                       }),
                        liste.end());
        }
        for (const auto &[n, e] : dazu)
            jetzt.mitglieder[e.first].push_back({n, e.second});
    }

    aufbauen(wert, art, jetzt, u.bericht);
    m_stand = std::move(stand);
    m_ladestand = std::move(neu);
    u.gespeichert.m_ladestand = m_ladestand;
    return u;
}

} // namespace BlockungsMethoden
