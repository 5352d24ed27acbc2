#include "choices/WahlOStImport.h"

#include "common/db/Db.h"
#include "common/membership/Umbelegung.h"
#include "common/text/Lookups.h"
#include "common/text/Textdatei.h"

#include <QHash>
#include <QMap>
#include <QSqlQuery>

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

namespace {

// The choice rows of the area: one per student and subject (letter case
// ignored). A pair of a stored subject changes its level; the first row of
// the subject takes it and further rows of it go; subjects the file does
// not name stay as they are. Read once, written once
// at the end, inside the import's transaction.
class Wahlen {
public:
    Wahlen(const QString &jahrgang, int area) : m_jahrgang(jahrgang), m_area(QString::number(area))
    {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, SchNummer, Fach, Kursart FROM SchWahl_II WHERE Jahrgang = ? "
                                              "AND Art = ? ORDER BY rowid"),
                               {jahrgang, m_area});
        while (Db::next(q)) {
            const QString k = schluessel(q.value(1).toLongLong(), q.value(2).toString());
            auto it = m_zeilen.find(k);
            if (it == m_zeilen.end()) {
                m_zeilen.insert(k, {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString(),
                                    q.value(3).toString(), false, false, {}});
            } else {
                // A subject stored twice: the first row stays.
                it->weg << q.value(0).toLongLong();
            }
        }
    }

    void setze(qint64 sch, const QString &fach, const QString &niveau)
    {
        const QString k = schluessel(sch, fach);
        auto it = m_zeilen.find(k);
        if (it == m_zeilen.end()) {
            m_zeilen.insert(k, {0, sch, fach, niveau, true, true, {}});
            m_reihenfolge << k;
            return;
        }
        it->beruehrt = true;
        if (it->kursart != niveau) {
            it->kursart = niveau;
            it->geaendert = true;
        }
    }

    void schreiben()
    {
        for (const Zeile &z : std::as_const(m_zeilen)) {
            if (!z.beruehrt)
                continue;
            for (const qint64 rowid : z.weg)
                Db::exec(QStringLiteral("DELETE FROM SchWahl_II WHERE rowid = ?"), {rowid});
            if (z.rowid != 0 && z.geaendert)
                Db::exec(QStringLiteral("UPDATE SchWahl_II SET Kursart = ? WHERE rowid = ?"), {z.kursart, z.rowid});
        }
        // New rows in the order the file named them.
        for (const QString &k : std::as_const(m_reihenfolge)) {
            const Zeile &z = m_zeilen[k];
            Db::exec(QStringLiteral("INSERT INTO SchWahl_II (SchNummer, Art, Jahrgang, Fach, Kursart) VALUES (?, ?, ?, ?, ?)"),
                     {z.sch, m_area, m_jahrgang, z.fach, z.kursart});
        }
    }

private:
    struct Zeile {
        qint64 rowid = 0; // 0: new
        qint64 sch = 0;
        QString fach;
        QString kursart;
        bool geaendert = false;
        bool beruehrt = false; // named by the file
        QList<qint64> weg;     // further rows of the subject
    };
    static QString schluessel(qint64 sch, const QString &fach)
    {
        return QString::number(sch) + QLatin1Char('|') + fach.toCaseFolded();
    }

    QString m_jahrgang;
    QString m_area;
    QHash<QString, Zeile> m_zeilen;
    QStringList m_reihenfolge; // keys of new rows
};

} // namespace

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
        Wahlen wahlen(jahrgang, area);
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
                const QString &f = *it;
                const QString niveau = area == 3 && p.erhoeht ? QStringLiteral("eA") : QStringLiteral("K");
                const QString anderes = niveau == QLatin1String("eA") ? QStringLiteral("K") : QStringLiteral("eA");
                kurse.aus(sch, f, anderes);
                kurse.in(sch, f, niveau);
                wahlen.setze(sch, f, niveau);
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
