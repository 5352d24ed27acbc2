/*
 * Decides who counts where, using the arguments alone and no stored state. A choice row has four
 * slots, each with a code and a role, and a counting subject whose role differs from its slot
 * number is a substitute taken into account. tauschen() creates that difference by exchanging
 * roles, eintraege() and kandidat() read it, and umwandeln() removes it by moving code and role
 * together. Area 8, the profiles, has one counting role where the other areas have two, so most
 * rules branch on it.
 */
#include "choices/ErsatzRegeln.h"

#include "common/text/TextUtil.h"

#include <algorithm>
#include <utility>

namespace Ersatz {

namespace {

// Slots are numbered 1 to 4 as the roles are, the arrays from 0. The number is not checked, so
// callers must stay in that range.
const QString &fachIn(const Wahl &w, int platz) { return w.fach[std::size_t(platz - 1)]; }
int rolleIn(const Wahl &w, int platz) { return w.rolle[std::size_t(platz - 1)]; }
bool haelt(const Wahl &w, int platz, const QString &code) { return gleich(fachIn(w, platz), code); }
bool haelt(const Wahl &w, int platz, const QString &code, int r1, int r2)
{
    return haelt(w, platz, code) && (rolleIn(w, platz) == r1 || rolleIn(w, platz) == r2);
}

// Exchanges code and role of two slots.
void platzTausch(Wahl &w, int a, int b)
{
    std::swap(w.fach[std::size_t(a - 1)], w.fach[std::size_t(b - 1)]);
    std::swap(w.rolle[std::size_t(a - 1)], w.rolle[std::size_t(b - 1)]);
}

// Counts slots, not rows: a row holding the code in two matching slots adds 2.
int slotsMit(const QList<Wahl> &wahlen, const QString &code, int r1, int r2)
{
    int n = 0;
    for (const Wahl &w : wahlen)
        for (int k = 1; k <= 4; ++k)
            if (haelt(w, k, code, r1, r2))
                ++n;
    return n;
}

} // namespace

bool gleich(const QString &a, const QString &b)
{
    // Two empty codes do not match either; otherwise an empty code would find every unused slot.
    return !a.isEmpty() && !b.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

QList<Eintrag> eintraege(const Wahl &w, const QString &code, int art)
{
    QList<Eintrag> out;
    const QList<int> rollen = art == 8 ? QList<int> {1} : QList<int> {1, 2};
    // Roles form the outer loop, so the entry for role 1 comes first even from a later slot. A
    // code in slot 1 with role 2 and in slot 3 with role 1 gives {3, 1}, then {1, 2}. The break
    // ends only the slot search, which limits each role to one entry.
    for (int r : rollen)
        for (int k = 1; k <= 4; ++k)
            if (haelt(w, k, code) && rolleIn(w, k) == r) {
                out << Eintrag {k, r};
                break;
            }
    return out;
}

bool kandidat(const Wahl &w, const QString &spalte, const QString &inArbeit, int art)
{
    // Only slots 1 to 3 take part for profiles. With A/1, B/2, C/3 and C in work, the student is
    // listed under A but not under B, whose role 2 does not count here.
    if (art == 8) {
        bool zaehlt = false, ersatz = false;
        for (int k = 1; k <= 3; ++k) {
            zaehlt = zaehlt || haelt(w, k, spalte, 1, 1);
            ersatz = ersatz || haelt(w, k, inArbeit, 2, 3);
        }
        return zaehlt && ersatz;
    }
    // Slot 1 with role 2 and slot 2 with role 1 do not count here, nor are
    // slot 3 with role 4 and slot 4 with role 3 a substitute.
    const bool zaehlt = haelt(w, 1, spalte, 1, 1) || haelt(w, 2, spalte, 2, 2) || haelt(w, 3, spalte, 1, 2)
                        || haelt(w, 4, spalte, 1, 2);
    const bool ersatz = haelt(w, 3, inArbeit, 3, 3) || haelt(w, 4, inArbeit, 4, 4) || haelt(w, 1, inArbeit, 3, 4)
                        || haelt(w, 2, inArbeit, 3, 4);
    return zaehlt && ersatz;
}

bool rolleZaehlt(int rolle, int art) { return rolle == 1 || (art != 8 && rolle == 2); }

// Role 2 is what separates the areas: it counts outside the profile area and is a substitute
// inside it. Role 4 is neither for a profile, so a fourth profile cannot be the target of an
// exchange.
bool rolleErsatz(int rolle, int art) { return art == 8 ? rolle == 2 || rolle == 3 : rolle == 3 || rolle == 4; }

std::optional<Tausch> tauschPlaetze(const Wahl &w, const QString &ziel, const QString &quelle, int art)
{
    for (int s = 1; s <= 4; ++s) {
        if (!haelt(w, s, quelle) || !rolleZaehlt(rolleIn(w, s), art))
            continue;
        for (int t = 1; t <= 4; ++t)
            if (t != s && haelt(w, t, ziel) && rolleErsatz(rolleIn(w, t), art))
                return Tausch {s, t};
        // A later slot holding quelle could not succeed either, since the search for ziel finds
        // the same slots whichever source is taken.
        return std::nullopt;
    }
    return std::nullopt;
}

bool tauschen(Wahl &w, const QString &ziel, const QString &quelle, int art)
{
    const auto t = tauschPlaetze(w, ziel, quelle, art);
    if (!t)
        return false;
    // Only the roles move. Exchanging A for C in A/1, B/2, C/3, D/4 leaves A/3, B/2, C/1, D/4, and
    // C in slot 3 with role 1 now carries the substitute mark.
    std::swap(w.rolle[std::size_t(t->quelle - 1)], w.rolle[std::size_t(t->ziel - 1)]);
    return true;
}

bool umwandeln(Wahl &w, int art)
{
    const auto r = [&](int k) { return rolleIn(w, k); };
    // Each exchange swaps code and role, since the partner's role is the
    // number of the slot it moves to.
    if (art == 8) {
        if (r(2) == 1)
            platzTausch(w, 1, 2);
        else if (r(3) == 1)
            platzTausch(w, 1, 3);
        else
            return false;
        return true;
    }
    // Slot 1 goes before slot 2, one step per call: A/3, B/4, C/1, D/2 first becomes C/1, B/4,
    // A/3, D/2, and the next call gives C/1, D/2, A/3, B/4.
    if (r(1) > 2) {
        // Slot 2 waits for a later run.
        if (r(4) == 1)
            platzTausch(w, 1, 4);
        else if (r(3) == 1)
            platzTausch(w, 1, 3);
        else
            return false;
        return true;
    }
    if (r(2) > 2) {
        if (r(4) == 2)
            platzTausch(w, 2, 4);
        else if (r(3) == 2)
            platzTausch(w, 2, 3);
        else
            return false;
        return true;
    }
    return false;
}

Blatt blaettern(int pfeil, int offset, int n, int art, int profilAnz)
{
    switch (pfeil) {
    case 0:
        return {0, true};
    case 1:
        return offset > 0 ? Blatt {offset - 1, true} : Blatt {offset, false};
    case 2:
        // Outside the profile area, 8 entries allow the offsets 0, 1 and 2. At the end the offset
        // stays but the columns are still read again, unlike one back at offset 0. With fewer than
        // six entries the limit is negative and nothing moves.
        if (offset < n - Spalten && (art != 8 || offset < profilAnz - Spalten))
            return {offset + 1, true};
        return {offset, true};
    case 3:
        if (art == 8 && offset < profilAnz - Spalten)
            return {profilAnz - Spalten, true};
        return {std::max(0, n - Spalten), true};
    default:
        return {offset, false};
    }
}

std::array<std::optional<QString>, Spalten> seite(const QStringList &liste, int offset)
{
    std::array<std::optional<QString>, Spalten> out;
    const int n = int(liste.size());
    // With 8 entries and offset 4, the first four columns show entries 5 to 8 and the last two the
    // dash. With only 4 entries the last two columns stay empty optionals instead.
    for (int i = 0; i < std::min(Spalten, n); ++i) {
        const int p = offset + i + 1;
        out[std::size_t(i)] = p > n || p < 1 ? keinFach() : liste.at(p - 1);
    }
    return out;
}

bool pfeileSichtbar(int art, int profilAnz) { return art != 8 || profilAnz > Spalten; }

int spaltenZahl(const QList<Wahl> &wahlen, const QString &code, int art)
{
    // Can exceed the length of the list from eintraege(), which takes each role once: a code with
    // role 1 in two slots counts 2 here but gives one entry there.
    return art == 8 ? slotsMit(wahlen, code, 1, 1) : slotsMit(wahlen, code, 1, 2);
}

Zahlen zahlen(const QList<Wahl> &wahlen, const QString &code)
{
    // The two role ranges do not overlap, so gesamt() counts no slot twice.
    return {slotsMit(wahlen, code, 1, 2), slotsMit(wahlen, code, 3, 4)};
}

QString sortKey(const QString &label, const QString &klasse)
{
    QString name = label;
    // The longer prefix must be tested first, because "v.d." also begins with "v." and would
    // otherwise turn into "von d.".
    if (name.startsWith(QLatin1String("v.d.")))
        name.replace(0, 4, QStringLiteral("von der "));
    else if (name.startsWith(QLatin1String("v.")))
        name.replace(0, 2, QStringLiteral("von "));
    return globalsModule::nameKey(name) + klasse.left(2);
}

QString titel(int art)
{
    switch (art) {
    case 1: return QStringLiteral("Ersatzwahlen Bereich 1/2");
    case 2: return QStringLiteral("Ersatzwahlen Bereich 3/4");
    case 7: return QStringLiteral("Ersatzwahlen Sport");
    case 8: return QStringLiteral("Schüler in den Profilen und ihre Ersatzwahlen");
    default: return QStringLiteral("Berücksichtigung von Ersatzwahlen");
    }
}

QString hilfetext(int art)
{
    QString t = QStringLiteral("'Profil bearbeiten' zeigt die Schüler, die das Profil als Ersatzwahl gewählt haben. "
                               "Die aktuelle Profilgröße wird hellblau unterlegt dargestellt. Profiltausch per 'drag and drop'.");
    if (art == 8)
        return t;
    if (art == 7) {
        // Replaces the word inside compounds too, so Profilgröße becomes Kursgröße. Kurs is
        // masculine, which is why the first "das" then has to become "den"; Fach is neuter like
        // Profil and needs no such step.
        t.replace(QStringLiteral("Profil"), QStringLiteral("Kurs"), Qt::CaseInsensitive);
        const int das = t.indexOf(QStringLiteral("das"), 0, Qt::CaseInsensitive);
        if (das >= 0)
            t.replace(das, 3, QStringLiteral("den"));
        return t;
    }
    return t.replace(QStringLiteral("Profil"), QStringLiteral("Fach"), Qt::CaseInsensitive);
}

QString bearbeitenText(int art) { return art == 8 ? QStringLiteral("Profil bearbeiten") : QStringLiteral("Fach bearbeiten"); }

QString zeigeAlleText(int art) { return art == 8 ? QStringLiteral("Zeige alle Profile") : QStringLiteral("Zeige alle Fächer"); }

} // namespace Ersatz
