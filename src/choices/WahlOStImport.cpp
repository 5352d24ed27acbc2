#include "choices/WahlOStImport.h"

#include "choices/OberstufenWahl.h"
#include "common/db/Db.h"
#include "common/membership/Umbelegung.h"
#include "common/text/Lookups.h"
#include "common/text/Textdatei.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <cmath>

namespace WahlOStImport {

int ersteCodePosition(int area, bool profile1)
{
    if (!profile1)
        return 6;
    return area == 3 ? 4 : 3;
}

bool erhoeht(const QString &feld)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = zahl.match(feld);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    const double wert = m.captured(0).trimmed().toDouble(&ok);
    return ok && std::trunc(wert) == 1.0;
}

QList<Paar> paare(const QStringList &felder, int erste)
{
    QList<Paar> out;
    const int n = int(felder.size());
    // Position p (from 1) is index p - 1; its level field p + 1 must exist.
    for (int p = erste; p <= n - 1; p += 2) {
        const QString &code = felder.at(p - 1);
        if (code.isEmpty())
            continue;
        out.push_back({code, erhoeht(felder.at(p))});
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
        bilanz = Textdatei::Bilanz();
        unbekannt.clear();
        reihenfolge.clear();
        KurseSchueler::Umbelegung kurse(jahrgang, area);
        OberstufenWahl::Wahlzeilen wahlen(jahrgang, area);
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
            for (const Paar &p : paare(felder, erste)) {
                const auto it = liste.constFind(p.code.toCaseFolded());
                if (it == liste.constEnd()) {
                    if (!unbekannt.contains(p.code))
                        reihenfolge << p.code;
                    QList<int> &nr = unbekannt[p.code];
                    if (nr.isEmpty() || nr.last() != i + 1)
                        nr << i + 1;
                    continue;
                }
                const QString &f = *it;
                const QString niveau = area == 3 && p.erhoeht ? QStringLiteral("eA") : QStringLiteral("K");
                const QString anderes = niveau == QLatin1String("eA") ? QStringLiteral("K") : QStringLiteral("eA");
                kurse.aus(sch, f, anderes);
                kurse.in(sch, f, niveau);
                wahlen.hinzufuegen(sch, f, niveau);
            }
            bilanz.nimm();
        }
        kurse.schreiben();
        wahlen.schreiben();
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
