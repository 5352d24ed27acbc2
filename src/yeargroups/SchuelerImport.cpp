#include "yeargroups/SchuelerImport.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "masterdata/Fachvorlage.h"
#include "yeargroups/JahrgangDaten.h"

namespace SchuelerImport {

QString standardFaecher() { return Fachvorlage::text(Fachvorlage::Liste::Schuelerimport); }

std::optional<bool> jahrgangAnlegen(const QString &jahrgang, QStringList *ohneKatalog)
{
    bool angelegt = false;
    QStringList weg;
    const bool ok = Db::transaction([&] {
        if (Db::scalar(QStringLiteral("SELECT 1 FROM Jahrgaenge WHERE Jahrgang = ? LIMIT 1"), {jahrgang}).isValid())
            return;
        // Rows still filed under the name belong to a year group deleted
        // before: new students get numbers from the largest on, so they
        // would take over the memberships and choices of old ones.
        JahrgangDaten::loeschen(jahrgang, JahrgangDaten::tabellenOberstufe());
        Db::exec(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, BlockZahl, JahrgFaecher, Stufe, JahrgKennung) "
                                "VALUES (?, ?, 13, ?, 'Studienstufe', ?)"),
                 {Db::nextNumber("Jahrgaenge", "JahrgNummer"), jahrgang,
                  Fachvorlage::imKatalog(Fachvorlage::Liste::Schuelerimport, &weg), Jahrgang::neueKennung()});
        angelegt = true;
    });
    if (!ok)
        return std::nullopt;
    if (ohneKatalog)
        *ohneKatalog = weg;
    return angelegt;
}

Ergebnis importiere(const QString &jahrgang, const QStringList &zeilen)
{
    Ergebnis e;
    Textdatei::Bilanz bilanz;
    e.ok = Db::transaction([&] {
        bilanz = Textdatei::Bilanz();
        Db::Nummern nr("Schueler", "SchNummer");
        for (int i = 0; i < zeilen.size(); ++i) {
            const QStringList f = Textdatei::felder(zeilen.at(i), 25);
            if (f.size() < 2) {
                bilanz.ueberspringe(i + 1, QStringLiteral("weniger als zwei Felder"));
                continue;
            }
            // Rows of earlier lines are seen: a repeated name comes in once.
            if (Db::scalar(QStringLiteral("SELECT 1 FROM Schueler WHERE Jahrgang = ? AND Name = ? AND Vorname = ? LIMIT 1"),
                           {jahrgang, f[0], f[1]})
                    .isValid()) {
                bilanz.ueberspringe(i + 1, QStringLiteral("Schüler schon vorhanden"));
                continue;
            }
            Db::exec(QStringLiteral("INSERT INTO Schueler (SchNummer, Jahrgang, Name, Vorname, Tutor) VALUES (?, ?, ?, ?, '')"),
                     {nr.naechste(), jahrgang, f[0], f[1]});
            bilanz.nimm();
        }
        ProgramSignals::schuelerGespeichert(jahrgang);
    });
    e.bilanz = bilanz;
    return e;
}

} // namespace SchuelerImport
