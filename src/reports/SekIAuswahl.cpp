/*
 * Turns the state of the evaluation window into a decision and the decision into a runnable
 * report, without touching a widget. waehle reads a Fensterzustand and returns an Auftrag with one
 * of three outcomes: a refusal message, a report with its arguments, or neither, which means there
 * is nothing to draw. berichtFuer then binds that order and the same state into a callable for
 * preview or printer. It relies on checks made by waehle, above all that subject reports carry at
 * least one code. The functions before them supply the presets, captions and area codes.
 */
#include "reports/SekIAuswahl.h"

#include "common/db/globalsModule.h"
#include "common/text/TextUtil.h"
#include "reports/OStAuswertung.h"
#include "reports/SekIKurse.h"
#include "reports/SekIMitteilung.h"
#include "reports/SekIWahlen.h"

#include <vector>

namespace SekIBerichte {

// Area 3 and unlisted areas leave gesetzt false, so the caller keeps its table, course kind and
// caption. The column flags are set independently of that: area 3 turns on neither column.
Voreinstellung voreinstellungFuer(int art)
{
    Voreinstellung v;
    v.links = art < 3 || art == 6;
    v.rechts = art == 4 || art == 5;
    // fuer is decoded as UTF-8 because "großer Bereich" holds a non-ASCII letter, which fromLatin1
    // would split into two wrong characters.
    auto setze = [&v](const char *tabelle, const char *kua, const char *fuer) {
        v.gesetzt = true;
        v.tabelle = QString::fromLatin1(tabelle);
        v.KuA = QString::fromLatin1(kua);
        v.fuer = QString::fromUtf8(fuer);
    };
    switch (art) {
    case 1: setze("SchWahl_I", "WP12", "Bereich 1/2"); break;
    case 2: setze("SchWahl_I", "WP34", "Bereich 3/4"); break;
    case 4: setze("SchWahl_I", "WP4", "Bereich A1"); break;
    case 5: setze("SchWahl_I", "WP5", "Bereich A2"); break;
    case 6: setze("SchWahl_II", "K", "großer Bereich"); break;
    default: break;
    }
    return v;
}

QString beschriftungW4(int art)
{
    return art == 6 ? QStringLiteral("Fach, Schüler") : QStringLiteral("Fach, Schüler, Ersatzwahlen");
}

int artVonBereich(int bereich) { return bereich == 3 ? 6 : bereich; }

// Areas 3 and 6 share radio 3, so the way back is not exact: 6 gives radio 3 and again 6, but 3
// also ends as 6.
int bereichVonArt(int art)
{
    switch (art) {
    case 1: case 2: case 4: case 5: return art;
    case 3: case 6: return 3;
    default: return 0;
    }
}

QString klassenOhneKnopf(const QStringList &klassen)
{
    if (klassen.size() <= KlassenKnoepfe)
        return QString();
    // With 14 classes this takes the 13th and 14th, and the plural sentence is used. The list is
    // filled in before the second sentence is appended, because that one has a %1 of its own, for
    // the limit of 12.
    const QStringList ohne = klassen.mid(KlassenKnoepfe);
    const QString liste = ohne.join(QStringLiteral(", "));
    return (ohne.size() == 1 ? QStringLiteral("Für die Klasse %1 gibt es keinen Klassenknopf")
                             : QStringLiteral("Für die Klassen %1 gibt es keine Klassenknöpfe"))
               .arg(liste)
        + QStringLiteral(": Im Bericht \"Kurse und Schüler der Klasse(n)\" sind höchstens %1 Klassen wählbar.")
              .arg(KlassenKnoepfe);
}

namespace {

const QString kWas = QStringLiteral("Was soll gedruckt werden?");
const QString kKeineSchueler = QStringLiteral("Es sind keine Schüler ausgewählt");
const QString kBereiche =
    QStringLiteral("Bitte die Bereiche kennzeichnen, die in der Mitteilung berücksichtigt werden sollen.");
const QString kKeineKlasse = QStringLiteral("Es ist keine Klasse ausgewählt.");

// None chosen, or none to choose.
QString keineSchueler(const Fensterzustand &z)
{
    return z.ohneSchueler ? OStAuswertung::ohneSchueler(z.jahrgang) : kKeineSchueler;
}

// bericht stays Keiner, so a refused order draws nothing even if its message is ignored.
Auftrag abgelehnt(const QString &meldung)
{
    Auftrag a;
    a.meldung = meldung;
    return a;
}

Auftrag bericht(Bericht b)
{
    Auftrag a;
    a.bericht = b;
    return a;
}

// One subject from a pop-up; none: nothing to draw.
Auftrag fachBericht(Bericht b, const QString &fach, const QString &kursArt)
{
    Auftrag a;
    if (fach.isEmpty())
        return a;
    a.bericht = b;
    a.faecher << fach;
    a.kursArt = kursArt;
    return a;
}

// The course kind of the A1 and A2 courses.
QString kursArtAlternativ(const Fensterzustand &z)
{
    // The kind follows from the area here; z.KuA counts only outside A1 and A2.
    return z.art == 4 ? QStringLiteral("WP4") : z.art == 5 ? QStringLiteral("WP5") : z.KuA;
}

bool einBereich(const Fensterzustand &z)
{
    for (bool b : z.was)
        if (b)
            return true;
    return false;
}

Auftrag wahlA(const Fensterzustand &z, bool mitKursen)
{
    Auftrag a;
    if (z.art != 4 && z.art != 5)
        return a; // the radio stayed on after the area changed: nothing to draw
    a.bericht = z.art == 4 ? Bericht::WahlA1 : Bericht::WahlA2;
    a.mitKursen = mitKursen;
    return a;
}

} // namespace

// The case numbers are the indexes of the report radios, so they must change together with
// LinkeBerichte and RechteBerichte. Where a report needs several choices, the areas are checked
// before the students or classes, and the user sees one message at a time.
Auftrag waehle(const Fensterzustand &z)
{
    switch (z.bericht) {
    case 0:
        // Nothing chosen the report says itself; nothing to choose is said here.
        return z.ohneSchueler ? abgelehnt(keineSchueler(z)) : bericht(Bericht::SchWahl);
    case 1:
        return wahlA(z, false);
    case 2:
        return bericht(Bericht::WahlErg);
    case 3:
        return z.schueler.isEmpty() ? abgelehnt(keineSchueler(z)) : bericht(Bericht::SchWahl);
    case 4: {
        Auftrag a;
        // A subject chosen in the pop-up takes precedence; the whole list is used only when none
        // is chosen.
        if (!z.fachpop1[0].isEmpty()) {
            a.faecher << z.fachpop1[0];
        } else {
            // At most the first 20 codes of the list.
            std::vector<QString> felder(21);
            // The parts are read from index 1 to n, so slot 0 is not used and 21 slots hold 20
            // codes.
            int n = 0;
            globalsModule::zerlege(z.fachkzl1, QStringLiteral(","), felder, n);
            for (int i = 1; i <= n; ++i)
                a.faecher << felder[std::size_t(i)];
        }
        // With no code at all the order stays at Keiner without a message, which means nothing to
        // draw.
        if (!a.faecher.isEmpty())
            a.bericht = Bericht::Ersatz;
        return a;
    }
    case 5:
        return bericht(Bericht::Blockung);
    case 6:
        return fachBericht(Bericht::FachKurs, z.fachpop1[2], z.KuA);
    case 7: {
        Auftrag a = bericht(Bericht::KursUeb);
        a.kursArt = z.KuA;
        return a;
    }
    case 8:
        return wahlA(z, true);
    case 9:
        return fachBericht(Bericht::FachWahl, z.fachpop4[0], kursArtAlternativ(z));
    case 10:
        return fachBericht(Bericht::FachKurs, z.fachpop4[1], kursArtAlternativ(z));
    case 11:
        if (!einBereich(z))
            return abgelehnt(kBereiche);
        // Unlike report 0, which goes ahead without a selection as long as the list holds
        // students, this one needs at least one selected student.
        return z.schueler.isEmpty() ? abgelehnt(keineSchueler(z)) : bericht(Bericht::Mitteilung);
    case 12: {
        if (!einBereich(z))
            return abgelehnt(kBereiche);
        if (z.klassen.isEmpty())
            return abgelehnt(kKeineKlasse);
        Auftrag a = bericht(Bericht::KursUebKl);
        a.klassen = z.klassen;
        return a;
    }
    case 13:
        return fachBericht(Bericht::FachWahl, z.fachpop1[1], z.KuA);
    // This also catches -1, the state in which no report radio is on.
    default:
        return abgelehnt(kWas);
    }
}

// The callables capture the order and the state by value, so they can run after the arguments are
// gone, and later changes in the window do not reach a report already built.
Drucken::Report berichtFuer(const Auftrag &a, const Fensterzustand &z)
{
    switch (a.bericht) {
    case Bericht::Keiner:
        return {};
    case Bericht::SchWahl:
        return [z](QPainter *&g, qint64 w, qint64 h) {
            DruckSchWahl(g, w, h, z.jahrgang, z.schueler, z.Bezeichnung, z.fuer, z.art);
        };
    case Bericht::WahlA1:
        return [a, z](QPainter *&g, qint64 w, qint64 h) { DruckWahlA1(g, w, h, z.jahrgang, a.mitKursen); };
    case Bericht::WahlA2:
        return [a, z](QPainter *&g, qint64 w, qint64 h) { DruckWahlA2(g, w, h, z.jahrgang, a.mitKursen); };
    case Bericht::WahlErg:
        return [z](QPainter *&g, qint64 w, qint64 h) { DruckWahlErg(g, w, h, z.jahrgang, z.fuer, z.art); };
    case Bericht::Ersatz:
        return [a, z](QPainter *&g, qint64 w, qint64 h) {
            // The preview shows the first subject; the printer prints each.
            const qsizetype n = globalsModule::gPrintOkay ? a.faecher.size() : 1;
            for (qsizetype i = 0; i < n; ++i)
                DruckErsatz(g, w, h, z.jahrgang, z.tabelle, z.Bezeichnung, a.faecher.at(i), z.art, i > 0);
        };
    case Bericht::Blockung:
        return [z](QPainter *&g, qint64 w, qint64 h) { DruckBlockung(g, w, h, z.jahrgang, z.Bezeichnung, z.fuer, z.art); };
    case Bericht::FachKurs:
        return [a, z](QPainter *&g, qint64 w, qint64 h) {
            // at(0) needs a code; fachBericht sets this report only when a subject was chosen.
            DruckFachKurs(g, w, h, z.jahrgang, z.Bezeichnung, a.faecher.at(0), a.kursArt, z.art);
        };
    case Bericht::KursUeb:
        return [a, z](QPainter *&g, qint64 w, qint64 h) { DruckKursUeb(g, w, h, z.jahrgang, a.kursArt, z.art); };
    case Bericht::FachWahl:
        return [a, z](QPainter *&g, qint64 w, qint64 h) {
            DruckFachWahl(g, w, h, z.jahrgang, a.faecher.at(0), a.kursArt, z.art);
        };
    case Bericht::Mitteilung:
        return [z](QPainter *&g, qint64 w, qint64 h) {
            Mitteilung(g, w, h, {z.jahrgang, z.schueler, z.schule, z.zusatztext, z.Bezeichnung, z.was, z.raOben});
        };
    case Bericht::KursUebKl:
        return [a, z](QPainter *&g, qint64 w, qint64 h) { DruckKursUebKl(g, w, h, z.jahrgang, a.klassen, z.was); };
    }
    return {};
}

} // namespace SekIBerichte
