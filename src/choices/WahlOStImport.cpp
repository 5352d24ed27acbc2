#include "choices/WahlOStImport.h"

#include "choices/OberstufenWahl.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/text/Lookups.h"
#include "common/text/Textdatei.h"

#include <QHash>
#include <QMap>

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
    // The list's spelling of each code.
    QHash<QString, QString> liste;
    for (const QString &c : codes)
        if (!liste.contains(c.toCaseFolded()))
            liste.insert(c.toCaseFolded(), c);
    const int erste = ersteCodePosition(area, profile1);

    Textdatei::Bilanz bilanz;
    QMap<QString, QList<int>> unbekannt; // code -> lines
    QStringList reihenfolge;             // unknown codes as first met
    const bool ok = Db::transaction([&] {
        ProgramSignals::kurseGespeichert(jahrgang, area);
        bilanz = Textdatei::Bilanz();
        unbekannt.clear();
        reihenfolge.clear();
        OberstufenWahl::Eintrag eintrag(jahrgang, area);
        for (int i = 0; i < zeilen.size(); ++i) {
            if (zeilen.at(i).trimmed().isEmpty())
                continue;
            const QStringList felder = Textdatei::felderAnIhrenPlaetzen(zeilen.at(i), MaxFelder);
            const QString name = felder.value(0), vorname = felder.value(1);
            const qint64 sch = globalsModule::SucheSch(jahrgang, name, vorname);
            if (sch == 0) {
                bilanz.ueberspringe(i + 1, QStringLiteral("Schüler nicht gefunden (%1, %2)").arg(name, vorname));
                continue;
            }
            QString fehler;
            const QList<Paar> gelesen = paare(felder, erste, &fehler);
            if (!fehler.isEmpty()) {
                bilanz.ueberspringe(i + 1, fehler);
                continue;
            }
            for (const Paar &p : gelesen) {
                const auto it = liste.constFind(p.code.toCaseFolded());
                if (it == liste.constEnd()) {
                    if (!unbekannt.contains(p.code))
                        reihenfolge << p.code;
                    QList<int> &nr = unbekannt[p.code];
                    if (nr.isEmpty() || nr.last() != i + 1)
                        nr << i + 1;
                    continue;
                }
                eintrag.eintragen(sch, *it, area == 3 && p.erhoeht ? QStringLiteral("eA") : QStringLiteral("K"));
            }
            bilanz.nimm();
        }
        eintrag.schreiben();
    });

    Ergebnis e;
    e.ok = ok;
    e.uebernommen = bilanz.uebernommen();
    e.uebersprungen = bilanz.uebersprungen();
    if (!ok)
        return e;
    e.meldung = bilanz.meldung();
    if (!reihenfolge.isEmpty()) {
        e.meldung += QStringLiteral("\nNicht in der Fächerliste, daher übergangen:");
        const int gezeigt = 10;
        for (int k = 0; k < reihenfolge.size() && k < gezeigt; ++k) {
            QStringList nr;
            for (const int z : unbekannt.value(reihenfolge.at(k)))
                nr << QString::number(z);
            e.meldung += QStringLiteral("\n%1 (%2 %3)")
                             .arg(reihenfolge.at(k), nr.size() == 1 ? QStringLiteral("Zeile") : QStringLiteral("Zeilen"),
                                  nr.join(QStringLiteral(", ")));
        }
        if (reihenfolge.size() > gezeigt)
            e.meldung += QStringLiteral("\n… und %1 weitere.").arg(reihenfolge.size() - gezeigt);
    }
    return e;
}

} // namespace WahlOStImport
