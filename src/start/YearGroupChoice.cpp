/*
 * Turns a year group's name into the program-wide choice held in the globals Jhrg, Stufe, SEKI,
 * vorstuf and art. makeCurrent loads the row, uebernehmen sets the area and JahrgangWaehlen writes
 * the rest before signalling; the notes about the lists come after that, then a second signal.
 * finishChoice relies on SEKI and so must follow the choice. The button table does not depend on
 * the choice; the start window connects, styles and enables its buttons from it.
 */
#include "start/YearGroupChoice.h"

#include "choices/OberstufenWahl.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"

#include <QSqlQuery>

using namespace globalsModule;

namespace YearGroupChoice {

// Area 4 is marked lower only, 7 and 8 upper only and 1 to 3 both. A pair not listed, such as
// Blocke with 4, gets no button connected or enabled.
const QList<AreaButton> &areaButtons()
{
    // L = lower, U = upper secondary.
    static const QList<AreaButton> buttons = {
        {"faecherDef", 1, true, true},  {"faecherDef", 2, true, true},  {"faecherDef", 3, true, true},
        {"faecherDef", 4, true, false}, {"faecherDef", 7, false, true}, {"faecherDef", 8, false, true},
        {"Wahlein", 1, true, true},     {"Wahlein", 2, true, true},     {"Wahlein", 3, true, true},
        {"Wahlein", 4, true, false},    {"Wahlein", 7, false, true},    {"Wahlein", 8, false, true},
        {"KurseEinr", 1, true, true},   {"KurseEinr", 2, true, true},   {"KurseEinr", 3, true, true},
        {"KurseEinr", 4, true, false},  {"KurseEinr", 5, true, false},  {"KurseEinr", 7, false, true},
        {"Blocke", 1, true, true},      {"Blocke", 2, true, true},      {"Blocke", 3, true, true},
        {"Blocke", 7, false, true},
        {"SchKurs", 1, true, true},     {"SchKurs", 2, true, true},     {"SchKurs", 3, true, true},
        {"SchKurs", 4, true, false},    {"SchKurs", 7, false, true},    {"SchKurs", 8, false, true},
        {"Ersatz", 1, true, true},      {"Ersatz", 2, true, true},      {"Ersatz", 7, false, true},
        {"Ersatz", 8, false, true},
        {"Auswe", 1, true, true},       {"Auswe", 2, true, true},       {"Auswe", 3, true, true},
        {"Auswe", 4, true, false},      {"Auswe", 7, false, true},      {"Auswe", 8, false, true},
    };
    return buttons;
}

QStringList arrays()
{
    return {QStringLiteral("faecherDef"), QStringLiteral("Wahlein"), QStringLiteral("KurseEinr"),
            QStringLiteral("Blocke"),     QStringLiteral("SchKurs"), QStringLiteral("Ersatz"),
            QStringLiteral("Auswe")};
}

void hinweiseZeigen(const Jahrgang &j)
{
    if (j.klassenFehlen())
        MsgBox(QStringLiteral("Die Klassen müssen noch eingerichtet werden."));
    // Each list in the order it was always loaded; a doubled code is told
    // once per pair.
    const struct {
        int area;
        const char *doppelt; // empty: not tested
    } listen[] = {
        {3, "Identische Fachkürzel %1 in den Fächern: Bitte löschen."},
        {1, "Identische Fachkürzel in WP1/2: Bitte löschen."},
        {2, "Identische Fachkürzel in WP3/4: Bitte löschen."},
        {8, "Identische Profilkürzel: Bitte löschen."},
        {7, "Identische Fachkürzel in Sport: Bitte löschen."},
        {6, ""},
        {4, "Identische Fachkürzel in WP4: Bitte löschen."},
        {5, "Identische Fachkürzel in Bereich A: Bitte löschen."},
    };
    // Area 6 takes part only in the test for cut codes; doubles and count are not looked at there.
    for (const auto &l : listen) {
        const QString abgeschnitten = j.abgeschnittenMeldung(l.area);
        if (!abgeschnitten.isEmpty())
            ShowMessage(abgeschnitten);
        // Only the text for area 3 has a %1 to fill; the others are shown as they stand.
        if (*l.doppelt)
            for (const QString &code : j.doppelte(l.area))
                MsgBox(l.area == 3 ? QString::fromUtf8(l.doppelt).arg(code) : QString::fromUtf8(l.doppelt));
        if (l.area == 4 && j.anzahl(4) > 4)
            MsgBox(QStringLiteral("Es sind zu viele Fächer im WP-Bereich A1. Höchstens 4 Fächer sind möglich."));
        if (l.area == 5 && j.anzahl(5) > 4)
            MsgBox(QStringLiteral("Es sind zu viele Fächer im Bereich A2. Höchstens 4 Fächer sind möglich."));
    }
}

// A year group with neither flag leaves art at its former value.
void uebernehmen(const Jahrgang &j)
{
    // The area first: whoever follows the choice finds it set.
    if (j.vorstufe)
        art = 6;
    else if (j.studienstufe)
        art = 3;
    JahrgangWaehlen(j);
}

bool makeCurrent(const QString &name)
{
    const Jahrgang j = Jahrgang::laden(name);
    uebernehmen(j);
    hinweiseZeigen(j);
    emit ProgramSignals::instance().currentYearGroupChosen(name);
    return j.seki;
}

bool convertLargeAreaChoices(const QString &name)
{
    return Db::transaction([&] {
        // The update goes first because it creates the doubles: a student with the same subject
        // under 3 and 6 then has two rows under 6, which einmalJeFach reduces to one.
        Db::exec(QStringLiteral("UPDATE SchWahl_II SET Art = '6' WHERE Jahrgang = ? AND Art = '3'"), {name});
        OberstufenWahl::einmalJeFach(name, 6);
    });
}

void finishChoice(const QString &name)
{
    // SEKI describes the current choice, not name, so name must be the year group just chosen.
    if (SEKI)
        convertLargeAreaChoices(name);
}

} // namespace YearGroupChoice

namespace globalsModule {

void JahrgangWaehlen(const Jahrgang &j)
{
    Jhrg = j.name;
    Stufe = j.stufe;
    SEKI = j.seki;
    vorstuf = j.vorstufe;
    // Sent last, because slots read the globals at once: the start window picks its buttons by
    // SEKI.
    emit ProgramSignals::instance().jahrgangGewaehlt();
}

Jahrgang JahrgangWaehlen(const QString &name)
{
    Jahrgang j = Jahrgang::laden(name);
    JahrgangWaehlen(j);
    return j;
}

void JahrgangBenennen(const QString &name)
{
    // Stufe, SEKI and vorstuf keep their values, so a caller naming another year group sets them
    // beforehand.
    Jhrg = name;
    emit ProgramSignals::instance().jahrgangGewaehlt();
}

void JahrgangAbwaehlen(const QString &name)
{
    // Any year group other than the current one changes nothing here and sends no signal.
    if (Jhrg == name)
        JahrgangBenennen(QString());
}

} // namespace globalsModule
