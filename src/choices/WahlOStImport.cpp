/*
 * Turns the lines of a choice file into course entries for one area. The position of the first
 * code is fixed once for the file; paare then splits each line into codes and levels, and
 * importiere finds the student, checks the codes against the list and passes them to a shared
 * Eintrag. An unreadable level drops the line before anything of it is entered, while an unknown
 * code drops only itself.
 */
#include "choices/WahlOStImport.h"

#include "choices/OberstufenWahl.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/text/Lookups.h"
#include "common/text/Namenssuche.h"
#include "common/text/Textdatei.h"
#include "common/text/TextUtil.h"

namespace WahlOStImport {

// Positions count from 1, list indexes from 0: result 4 means index 3, after surname, first name
// and one profile field.
int ersteCodePosition(int area, bool profile1)
{
    if (!profile1)
        return 6;
    return area == 3 ? 4 : 3;
}

std::optional<bool> erhoeht(const QString &feld)
{
    const QString f = feld.trimmed();
    if (f.isEmpty() || f == QLatin1String("0"))
        return false;
    if (f == QLatin1String("1"))
        return true;
    return std::nullopt;
}

QList<Paar> paare(const QStringList &felder, int erste, QString *fehler, bool *ohneKuerzel)
{
    QList<Paar> out;
    const int n = int(felder.size());
    // Position p (from 1) is index p - 1, its level field index p; a code
    // in the last field has none, which reads as an empty one.
    for (int p = erste; p <= n; p += 2) {
        const QString &code = felder.at(p - 1);
        // value() gives empty text past the end, where at() would not be allowed. With erste = 3
        // and the fields Name, Vorname, De, 1, Ma, position 3 gives De with level 1, position 5
        // gives Ma at the basic level, and 7 ends the loop.
        const QString niveau = felder.value(p);
        if (code.isEmpty()) {
            if (ohneKuerzel && !niveau.isEmpty())
                *ohneKuerzel = true;
            continue;
        }
        const std::optional<bool> hoch = erhoeht(niveau);
        // Tests whether a level was recognised at all, not whether it is the higher one; a basic
        // level is a present value of false.
        if (!hoch) {
            if (fehler)
                *fehler = QStringLiteral("Niveau \"%1\" bei %2 ist weder 1 (eA) noch 0 oder leer (gA)").arg(niveau, code);
            // Pairs already read are dropped too, so that no line is entered by half.
            return {};
        }
        out.push_back({code, *hoch});
    }
    return out;
}

Ergebnis importiere(const QStringList &zeilen, const QString &jahrgang, int area, const QStringList &codes, bool profile1)
{
    const int erste = ersteCodePosition(area, profile1);

    Textdatei::Bilanz bilanz;
    const bool ok = Db::transaction([&] {
        ProgramSignals::kurseGespeichert(jahrgang, area);
        bilanz = Textdatei::Bilanz();
        OberstufenWahl::Eintrag eintrag(jahrgang, area);
        for (int i = 0; i < zeilen.size(); ++i) {
            if (zeilen.at(i).trimmed().isEmpty())
                continue;
            const QStringList felder = Textdatei::felderAnIhrenPlaetzen(zeilen.at(i));
            const QString name = felder.value(0), vorname = felder.value(1);
            const qint64 sch = Namenssuche::fuerZeile(jahrgang, name, vorname, i + 1, bilanz,
                                                      QStringLiteral("Schüler nicht gefunden (%1, %2)").arg(name, vorname));
            if (sch == 0)
                continue;
            QString fehler;
            // Fresh for each line, because paare only sets the flag and never resets it.
            bool ohneKuerzel = false;
            const QList<Paar> gelesen = paare(felder, erste, &fehler, &ohneKuerzel);
            if (!fehler.isEmpty()) {
                bilanz.ueberspringe(i + 1, fehler);
                continue;
            }
            // A subject outside the list is passed over; the line's other
            // subjects are entered, which takes nothing from the student.
            bool nurGA = false;
            for (const Paar &p : gelesen) {
                const QString code = globalsModule::kuerzelInListe(codes, p.code);
                if (code.isEmpty())
                    bilanz.fremdesKuerzel(i + 1, p.code);
                else
                    eintrag.eintragen(sch, code, area == 3 && p.erhoeht ? QStringLiteral("eA") : QStringLiteral("K"));
                // Remembers that a listed subject asked for level 1 outside area 3 and was entered
                // as K; the line is then noted once, however many subjects did so. Codes outside
                // the list are left out, having been reported above.
                nurGA = nurGA || (area != 3 && p.erhoeht && !code.isEmpty());
            }
            // Reached even if none of the line's codes was in the list; such a line still counts
            // as taken.
            bilanz.nimm();
            if (ohneKuerzel)
                bilanz.nichtUebernommen(i + 1, QStringLiteral("Niveau ohne Fachkürzel"));
            if (nurGA)
                bilanz.nichtUebernommen(i + 1, QStringLiteral("Niveau 1 (eA), das die Vorstufe nicht hat: als gA eingetragen"));
        }
        // Called once after the last line and still inside the transaction, so the entries of all
        // lines are stored or undone together.
        eintrag.schreiben();
    });

    Ergebnis e;
    e.ok = ok;
    e.uebernommen = bilanz.uebernommen();
    e.uebersprungen = bilanz.uebersprungen();
    e.uebergangen = bilanz.uebergangen();
    if (ok)
        e.meldung = bilanz.meldung();
    return e;
}

} // namespace WahlOStImport
