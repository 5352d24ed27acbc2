/*
 * Turns the state of the window's controls into a runnable report or a reason for not running it.
 * waehle works on the control values alone and fixes the report and its input; bericht then reads
 * the year group afresh, checks that input against the stored lists and binds it to the report's
 * routine. For a choice that waehle did not let run, leereListe tells whether an empty list is the
 * cause. The course checks at the end are independent of a choice: pruefungen lists them and
 * pruefe runs them in that order.
 */
#include "reports/OStAuswertung.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/membership/KurseSchueler.h"

#include <algorithm>

namespace OStAuswertung {

// The extern declarations in the header give these const objects external linkage; without them
// each would be local to this file.
const QString NichtsGewaehlt = QStringLiteral("Was soll gedruckt werden?");
const QString ZweiFaecher = QStringLiteral("Bitte mindestens zwei Fächer auswählen.");
const QString NochNichtVerfuegbar = QStringLiteral("Dieser Bericht ist in diesem Programm noch nicht enthalten.");

Auswahl waehle(const Wahl &wahl)
{
    // Holds each index from 0 to 17 once, and its order decides when several flags are set: with
    // W[11] and W[17] both true, 17 wins. If AnzahlBerichte grows without a new entry here, the
    // array is padded with 0 and the new report is never found.
    static constexpr int reihenfolge[AnzahlBerichte] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 13, 14, 11, 12, 15, 16};
    Auswahl a;
    int index = -1;
    for (int i : reihenfolge)
        if (wahl.W[std::size_t(i)]) {
            index = i;
            break;
        }
    if (index < 0) {
        a.ablehnung = NichtsGewaehlt;
        return a;
    }
    // Set before the input is checked, while index follows only once the input is complete. A
    // refused choice thus has index -1 but still names its report, which the public leereListe
    // relies on.
    a.gewaehlt = index;
    switch (berichte()[std::size_t(index)].eingabe) {
    case Eingabe::Keine:
        break;
    case Eingabe::Fachtext:
        a.text = wahl.fachpop1;
        break;
    case Eingabe::Profil:
        // The empty first entry: nothing runs, and nothing is said.
        if (wahl.fachpop11.isEmpty())
            return a;
        a.text = wahl.fachpop11.left(3);
        break;
    case Eingabe::Faecherpaar: {
        // Five empty strings; ++n fills from entry 1, so entry 0 stays empty. With only fachpopU1
        // set, its code lands in entry 1, n ends at 1 and the choice is refused.
        QStringList liste(5);
        int n = 0;
        for (const QString *t : {&wahl.fachpopU0, &wahl.fachpopU1})
            if (!t->isEmpty())
                liste[++n] = t->left(3);
        if (n != 2) {
            a.ablehnung = ZweiFaecher;
            return a;
        }
        a.faecher = liste;
        break;
    }
    }
    a.index = index;
    return a;
}

QStringList faecher(const Jahrgang &jahrgang, int art)
{
    // A Vorstufe keeps its subjects in its own list.
    return jahrgang.liste(art == 6 ? 6 : 3) + jahrgang.liste(7);
}

QString ohneSchueler(const QString &jahrgang)
{
    return QStringLiteral("Im Jahrgang %1 gibt es keine Schüler; es wurde nichts gedruckt.").arg(jahrgang);
}

namespace {
// The first code of the choice that the lists do not hold, each taken as
// the report takes it; empty when all are there.
QString fehlend(const Auswahl &auswahl, const Jahrgang &jahrgang, int art, bool &profil)
{
    // An empty code never counts as missing, which lets the unused entries of a subject pair pass.
    // A length of -1 makes left() return the whole string, so Fachtext must match a list entry in
    // full, while the other inputs compare the first three characters.
    const auto fehlt = [](const QStringList &liste, const QString &code, qsizetype laenge) {
        return !code.isEmpty() && std::none_of(liste.begin(), liste.end(), [&](const QString &c) { return c.left(laenge) == code; });
    };
    profil = false;
    switch (berichte()[std::size_t(auswahl.index)].eingabe) {
    case Eingabe::Keine:
        return {};
    case Eingabe::Fachtext:
        return fehlt(faecher(jahrgang, art), auswahl.text, -1) ? auswahl.text : QString();
    case Eingabe::Profil:
        profil = true;
        return fehlt(jahrgang.liste(8), auswahl.text, 3) ? auswahl.text : QString();
    case Eingabe::Faecherpaar:
        for (const QString &code : auswahl.faecher)
            if (fehlt(faecher(jahrgang, art), code, 3))
                return code;
        return {};
    }
    return {};
}
// Why the report W(index) is not run over the year group's lists: the list
// its rows or its menu's codes come from is empty (where it is filled is
// named). Empty when it is not.
QString leereListe(int index, const Jahrgang &jahrgang, int art)
{
    const QString nichts = QStringLiteral("es wurde nichts gedruckt");
    const Eintrag &e = berichte()[std::size_t(index)];
    if (e.eingabe == Eingabe::Fachtext && faecher(jahrgang, art).isEmpty())
        return jahrgang.leereListeMeldung(art == 6 ? 6 : 3, nichts);
    // 0 stands for a report that depends on no list. With art 6, Bereich checks list 6, whereas
    // Profile checks list 8 whatever the art.
    const int area = e.liste == Liste::Bereich ? art : e.liste == Liste::Profile ? 8 : 0;
    if (area != 0 && jahrgang.liste(area).isEmpty())
        return jahrgang.leereListeMeldung(area, nichts);
    return {};
}
} // namespace

Drucken::Report bericht(const Auswahl &auswahl, const Fenster &fenster, QString *ablehnung)
{
    if (!auswahl.laeuft())
        return {};
    const Routine routine = berichte()[std::size_t(auswahl.index)].routine;
    if (!routine) {
        if (ablehnung)
            *ablehnung = NochNichtVerfuegbar;
        return {};
    }
    // An empty list, then a code renamed or dropped since the window
    // offered it.
    QString code, leer;
    bool profil = false;
    // Both checks use the same loaded year group. When the read fails, ablehnung is left
    // untouched, so a caller can tell this from a refusal.
    if (!Db::read([&] {
            const Jahrgang j = Jahrgang::laden(fenster.jahrgang);
            leer = leereListe(auswahl.index, j, fenster.art);
            code = fehlend(auswahl, j, fenster.art, profil);
        }))
        return {};
    // The course lists of no subject would be a blank page.
    if (leer.isEmpty() && berichte()[std::size_t(auswahl.index)].eingabe == Eingabe::Fachtext && auswahl.text.isEmpty())
        leer = QStringLiteral("Bitte zuerst ein Fach auswählen.");
    // The empty list is reported ahead of the missing code, since with an empty list every chosen
    // code would be missing too.
    if (!leer.isEmpty()) {
        if (ablehnung)
            *ablehnung = leer;
        return {};
    }
    if (!code.isEmpty()) {
        if (ablehnung)
            *ablehnung = QStringLiteral("Im Jahrgang %1 gibt es „%2“ nicht mehr. Bitte %3 neu auswählen; es wurde nichts gedruckt.")
                             .arg(fenster.jahrgang, code, profil ? QStringLiteral("das Profil") : QStringLiteral("das Fach"));
        return {};
    }
    const Auftrag auftrag {fenster, auswahl.text, auswahl.faecher};
    // The closure holds its own copies of the routine and the input, so it stays valid after the
    // caller's auswahl and fenster are gone.
    return [routine, auftrag](QPainter *&g, qint64 w, qint64 h) { routine(g, w, h, auftrag); };
}

// Three results are possible: nullopt for a failed read, an empty string when no report is chosen
// or no list is empty, otherwise the message.
std::optional<QString> leereListe(const Auswahl &auswahl, const Fenster &fenster)
{
    if (auswahl.gewaehlt < 0)
        return QString();
    QString leer;
    // The menus of a pair or a profile offer the list's codes: without
    // any there is nothing to choose.
    if (!Db::read([&] { leer = leereListe(auswahl.gewaehlt, Jahrgang::laden(fenster.jahrgang), fenster.art); }))
        return std::nullopt;
    return leer;
}

std::vector<Pruefung> pruefungen(int area)
{
    std::vector<Pruefung> p = {{Pruefung::SchKurse, {}},
                               {Pruefung::SchZahl, QStringLiteral("K")},
                               {Pruefung::SchZahl, QStringLiteral("S")},
                               {Pruefung::Kurse, QStringLiteral("K")},
                               {Pruefung::Kurse, QStringLiteral("S")}};
    // Area 3 runs nine checks, the other areas the first five.
    if (area == 3) {
        p.push_back({Pruefung::SchZahl, QStringLiteral("eA")});
        p.push_back({Pruefung::SchZahl, QStringLiteral("P")});
        p.push_back({Pruefung::Kurse, QStringLiteral("eA")});
        p.push_back({Pruefung::Kurse, QStringLiteral("P")});
    }
    return p;
}

void pruefe(const Jahrgang &jahrgang, int area)
{
    for (const Pruefung &p : pruefungen(area)) {
        switch (p.art) {
        case Pruefung::SchKurse:
            globalsModule::PruefSchKurse(jahrgang.name);
            break;
        case Pruefung::SchZahl:
            globalsModule::PruefSchZahl(jahrgang, area, p.kursArt);
            break;
        case Pruefung::Kurse:
            globalsModule::PruefeKurse(jahrgang, area, p.kursArt);
            break;
        }
    }
}

int katalogArt(int area)
{
    if (area == 8 || area == 7)
        return area;
    return 3;
}

} // namespace OStAuswertung
