#include "choices/WahlOStImport.h"

#include "choices/OberstufenWahl.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/text/Lookups.h"
#include "common/text/Namenssuche.h"
#include "common/text/Textdatei.h"
#include "common/text/TextUtil.h"

namespace WahlOStImport {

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

QList<Paar> paare(const QStringList &felder, int erste, QString *fehler)
{
    QList<Paar> out;
    const int n = int(felder.size());
    // Position p (from 1) is index p - 1; its level field p + 1 must exist.
    for (int p = erste; p <= n - 1; p += 2) {
        const QString &code = felder.at(p - 1);
        if (code.isEmpty())
            continue;
        const std::optional<bool> hoch = erhoeht(felder.at(p));
        if (!hoch) {
            if (fehler)
                *fehler = QStringLiteral("Niveau \"%1\" bei %2 ist weder 1 (eA) noch 0 oder leer (gA)")
                              .arg(felder.at(p), code);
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
            const QStringList felder = Textdatei::felderAnIhrenPlaetzen(zeilen.at(i), MaxFelder);
            const QString name = felder.value(0), vorname = felder.value(1);
            const qint64 sch = Namenssuche::fuerZeile(jahrgang, name, vorname, i + 1, bilanz,
                                                      QStringLiteral("Schüler nicht gefunden (%1, %2)").arg(name, vorname));
            if (sch == 0)
                continue;
            QString fehler;
            const QList<Paar> gelesen = paare(felder, erste, &fehler);
            if (!fehler.isEmpty()) {
                bilanz.ueberspringe(i + 1, fehler);
                continue;
            }
            // A subject outside the list is passed over; the line's other
            // subjects are entered, which takes nothing from the student.
            for (const Paar &p : gelesen) {
                const QString code = globalsModule::kuerzelInListe(codes, p.code);
                if (code.isEmpty())
                    bilanz.fremdesKuerzel(i + 1, p.code);
                else
                    eintrag.eintragen(sch, code, area == 3 && p.erhoeht ? QStringLiteral("eA") : QStringLiteral("K"));
            }
            bilanz.nimm();
        }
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
