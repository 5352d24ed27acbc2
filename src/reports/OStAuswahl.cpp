#include "reports/OStAuswertung.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/membership/KurseSchueler.h"

#include <algorithm>

namespace OStAuswertung {

const QString NichtsGewaehlt = QStringLiteral("Was soll gedruckt werden?");
const QString ZweiFaecher = QStringLiteral("Bitte mindestens zwei Fächer auswählen.");
const QString NochNichtVerfuegbar = QStringLiteral("Dieser Bericht ist in diesem Programm noch nicht enthalten.");

Auswahl waehle(const Wahl &wahl)
{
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

QStringList faecher(const Jahrgang &jahrgang) { return jahrgang.liste(3) + jahrgang.liste(7); }

namespace {
// The first code of the choice that the lists do not hold, each taken as
// the report takes it; empty when all are there.
QString fehlend(const Auswahl &auswahl, const Jahrgang &jahrgang, bool &profil)
{
    const auto fehlt = [](const QStringList &liste, const QString &code, qsizetype laenge) {
        return !code.isEmpty() && std::none_of(liste.begin(), liste.end(), [&](const QString &c) { return c.left(laenge) == code; });
    };
    profil = false;
    switch (berichte()[std::size_t(auswahl.index)].eingabe) {
    case Eingabe::Keine:
        return {};
    case Eingabe::Fachtext:
        return fehlt(faecher(jahrgang), auswahl.text, -1) ? auswahl.text : QString();
    case Eingabe::Profil:
        profil = true;
        return fehlt(jahrgang.liste(8), auswahl.text, 3) ? auswahl.text : QString();
    case Eingabe::Faecherpaar:
        for (const QString &code : auswahl.faecher)
            if (fehlt(faecher(jahrgang), code, 3))
                return code;
        return {};
    }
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
    // A code renamed or dropped since the window offered it.
    QString code;
    bool profil = false;
    if (!Db::read([&] { code = fehlend(auswahl, Jahrgang::laden(fenster.jahrgang), profil); }))
        return {};
    if (!code.isEmpty()) {
        if (ablehnung)
            *ablehnung = QStringLiteral("Im Jahrgang %1 gibt es „%2“ nicht mehr. Bitte %3 neu auswählen; es wurde nichts gedruckt.")
                             .arg(fenster.jahrgang, code, profil ? QStringLiteral("das Profil") : QStringLiteral("das Fach"));
        return {};
    }
    const Auftrag auftrag {fenster, auswahl.text, auswahl.faecher};
    return [routine, auftrag](QPainter *&g, qint64 w, qint64 h) { routine(g, w, h, auftrag); };
}

std::vector<Pruefung> pruefungen(int area)
{
    std::vector<Pruefung> p = {{Pruefung::SchKurse, {}},
                               {Pruefung::SchZahl, QStringLiteral("K")},
                               {Pruefung::SchZahl, QStringLiteral("S")},
                               {Pruefung::Kurse, QStringLiteral("K")},
                               {Pruefung::Kurse, QStringLiteral("S")}};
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
