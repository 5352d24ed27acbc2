#pragma once
// The rules of the substitute-choice window, as pure functions over choice
// rows (common/membership/Wahlzeile.h) and the area: who stands in a
// subject's own list and who is a candidate for the subject in work, the
// exchange of two roles, the conversion of counting substitutes back into
// slots 1 and 2, the paging of the six columns, the counts and the name
// order, and the window's texts per area. Codes are compared without
// regard to letter case; an empty code never matches.
#include "common/membership/Wahlzeile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace Ersatz {

using Wahlzeile::Wahl;

// Columns side by side.
constexpr int Spalten = 6;
// The heading of a column past the end of the area's list.
inline QString keinFach() { return QStringLiteral("-"); }

bool gleich(const QString &a, const QString &b);

// ---- Lists ----

// One row of a subject's own list: the slot through which the subject
// counts (1..4) and the role it has there. A row whose slot differs from
// its role carries the substitute mark.
struct Eintrag {
    int platz = 0;
    int rolle = 0;
    bool ersatz() const { return platz != rolle; }
    bool operator==(const Eintrag &o) const { return platz == o.platz && rolle == o.rolle; }
};
// The rows the choice row gives in the list of the code: the first slot
// with role 1, then (not in the profile area) the first slot with role 2.
QList<Eintrag> eintraege(const Wahl &w, const QString &code, int art);
// Whether the student is listed in the column of subject spalte while
// inArbeit is in work: spalte counts for him and he named inArbeit as a
// substitute not taken into account.
bool kandidat(const Wahl &w, const QString &spalte, const QString &inArbeit, int art);

// ---- Taking a substitute into account ----

// Whether a role counts in the area (1 or 2; in the profile area 1), and
// whether it is a substitute not taken into account (3 or 4; 2 or 3).
bool rolleZaehlt(int rolle, int art);
bool rolleErsatz(int rolle, int art);
// The slots (1..4) whose roles are exchanged: the source is the first slot
// holding quelle with a role that counts, the target the first other slot
// holding ziel as a substitute not taken into account. The roles as
// stored decide, not the list a student was dragged from: an exchange
// done already (or the reverse one) finds no pair.
struct Tausch {
    int quelle = 0;
    int ziel = 0;
};
std::optional<Tausch> tauschPlaetze(const Wahl &w, const QString &ziel, const QString &quelle, int art);
// Exchanges the two roles; false (nothing changed) when there is no pair.
bool tauschen(Wahl &w, const QString &ziel, const QString &quelle, int art);

// ---- Converting substitutes into first choices ----

// At most one exchange of code and role per row: in the profile area the
// counting profile into slot 1; else a first choice standing in slot 3 or
// 4 into slot 1, or, when slot 1 needs nothing, a second choice into slot
// 2. True when the row changed.
bool umwandeln(Wahl &w, int art);

// ---- Paging ----

// The offset after arrow pfeil (0 first page, 1 one back, 2 one on, 3 last
// page) in a list of n entries, and whether the columns are read again.
struct Blatt {
    int offset = 0;
    bool neu = false;
    bool operator==(const Blatt &o) const { return offset == o.offset && neu == o.neu; }
};
Blatt blaettern(int pfeil, int offset, int n, int art, int profilAnz);
// The headings of the page: the code of entry offset + i + 1, keinFach()
// past the end; an empty optional for a column the page leaves alone (its
// index is n or more).
std::array<std::optional<QString>, Spalten> seite(const QStringList &liste, int offset);
// The arrows show in the profile area only when there are more than six.
bool pfeileSichtbar(int art, int profilAnz);

// ---- Counts ----

// The length of a column's band: the slots holding the code with role 1,
// and (not in the profile area) those with role 2; a row holding it in two
// such slots counts twice.
int spaltenZahl(const QList<Wahl> &wahlen, const QString &code, int art);
// The subject in work: slots with role 1 or 2, and with role 3 or 4.
struct Zahlen {
    int wahl1 = 0;
    int ersatz = 0;
    int gesamt() const { return wahl1 + ersatz; }
};
Zahlen zahlen(const QList<Wahl> &wahlen, const QString &code);

// ---- Order ----

// Sort key of a row: the label in the German name order with the first two
// characters of the class appended; keys compare by nameKeyLess. A surname
// the label begins "v.d." or "v." (globalsModule::kurzerNachname) sorts as
// "von der " / "von " does: by the name after it.
QString sortKey(const QString &label, const QString &klasse);

// ---- Texts ----

QString titel(int art);
QString hilfetext(int art);
QString bearbeitenText(int art); // caption of the buttons under the columns
QString zeigeAlleText(int art);  // caption of the show-all button

} // namespace Ersatz
