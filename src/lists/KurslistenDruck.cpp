#include "lists/KurslistenDruck.h"

#include "common/db/globalsModule.h"
#include "common/print/Berichtslauf.h"
#include "common/print/Drucken.h"
#include "common/text/Kurzname.h"
#include "common/text/TextUtil.h"
#include "lists/Fachkurse.h"

#include <QFont>
#include <QFontMetricsF>

namespace Listen {

std::vector<DruckKurs> ladeDruck(const BlockungsMethoden::Modell &m, const QString &code)
{
    std::vector<DruckKurs> out;
    for (int k : geblKurse(m, code)) {
        const BlockungsMethoden::Kurs &c = m.kurs(k);
        DruckKurs d;
        d.kopf = c.label;
        if (!c.lehrer.trimmed().isEmpty())
            d.kopf += QStringLiteral("   [") + c.lehrer + QLatin1Char(']');
        d.kopf += QStringLiteral(" (Block ") + QString::number(c.block) + QLatin1Char(')');
        for (int s : nachNamen(m, schuelerImKurs(m, k)))
            d.eintraege << m.schueler(s).name + QStringLiteral(", ") + m.schueler(s).vorname;
        out.push_back(d);
    }
    return out;
}

Drucken::Plan planeDruck(const std::vector<DruckKurs> &kurse, const QString &code, const QString &jahrgang,
                         const QDate &heute, int fontSize, const Drucken::Seite &seite)
{
    Drucken::Bandsatz satz = Drucken::Bandsatz::fuer(Drucken::spaltenrasterFuer(fontSize), seite);
    // The head on line 1, the first row's headings on line 4, a row that
    // begins a page on line 0; three empty lines after a row.
    satz.start = 3;
    satz.neueSeiteZeile = 0;
    satz.leerzeilen = 3;
    satz.gekuerzt = true;
    satz.mitgliedBreite = satz.raster.spaltenbreite;

    Drucken::Plan plan(seite.massstab);
    plan.kopf({QStringLiteral("Kurslisten ") + code, QStringLiteral("Jahrgang ") + jahrgang, Drucken::stand(heute)},
              satz.raster.y(1));

    // The names shortened as the lists on screen shorten them, all of the
    // printout together, each to the room its number leaves in the column;
    // measured in the print font, with a little to spare for the printer's
    // own rounding.
    QFont schrift(globalsModule::FontName.isEmpty() ? QStringLiteral("Arial") : globalsModule::FontName);
    schrift.setPixelSize(fontSize > 0 ? fontSize : 10);
    const QFontMetricsF fm(schrift);
    const Kurzname::Mass mass = [&fm](const QString &text, const Kurzname::Eintrag &) {
        return fm.horizontalAdvance(text) * 1.03;
    };
    std::vector<Kurzname::Eintrag> namen;
    for (const DruckKurs &k : kurse)
        for (int i = 0; i < k.eintraege.size(); ++i) {
            const QString &e = k.eintraege.at(i);
            const int komma = e.indexOf(QStringLiteral(", "));
            const QString nummer = QString::number(i + 1) + QLatin1Char('.');
            Kurzname::Eintrag n;
            n.nachname = komma < 0 ? e : e.left(komma);
            n.vorname = komma < 0 ? QString() : e.mid(komma + 2);
            n.breite = double(satz.mitgliedBreite) - mass(nummer, n);
            namen.push_back(n);
        }
    const QStringList gekuerzt = Kurzname::texte(namen, mass);

    std::vector<Drucken::Spalte> spalten;
    int n = 0;
    for (const DruckKurs &k : kurse) {
        Drucken::Spalte s;
        const int klammer = k.kopf.indexOf(QLatin1Char('('));
        s.kopf.links = klammer < 0 ? k.kopf : k.kopf.left(klammer);
        if (klammer >= 0)
            s.kopf.rechts = k.kopf.mid(klammer);
        for (int i = 0; i < k.eintraege.size(); ++i)
            s.zeilen.push_back({QString::number(i + 1) + QLatin1Char('.') + gekuerzt.at(n++), QString()});
        // An empty course takes a line as one with a single student does.
        if (s.zeilen.empty())
            s.zeilen.push_back({});
        spalten.push_back(s);
    }
    Drucken::planeBaender(plan, Drucken::inBaender(spalten, satz.raster.spalten, false), satz, satz.start);
    return plan;
}

void DruckKurse(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const BlockungsMethoden::Modell &m,
                const QString &code, const QString &jahrgang)
{
    // A subject without a course in a block prints no empty page; it is said.
    Drucken::berichtLaufen(
        g, pageWidth, pageHeight, 550, [&] { return ladeDruck(m, code); },
        [&](const std::vector<DruckKurs> &kurse, const Drucken::Seite &) {
            return planeDruck(kurse, code, jahrgang, QDate::currentDate(), globalsModule::FontSize,
                              Drucken::Seite::fuer(pageWidth, pageHeight));
        },
        [&](const std::vector<DruckKurs> &kurse) {
            return kurse.empty()
                ? QStringLiteral("Im Jahrgang %1 hat das Fach %2 keinen Kurs in einem Block; es wurde nichts gedruckt.")
                      .arg(jahrgang, code)
                : QString();
        });
}

} // namespace Listen
