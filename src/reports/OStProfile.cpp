/*
 * Prints six reports on the profiles of a year group: choice counts, choices with substitutes,
 * core-subject levels, an overview, a student list and a check for students without a choice. Each
 * has its own namespace with a loader and a planner, and a print function at the end runs the pair
 * through berichtLaufen with a message for an empty result. The choices are the rows of SchWahl_I
 * with Art 8, where Fach1 is the first choice and Fach2 and Fach3 are the substitutes. Students
 * travel as a label and a name side by side: the label supplies the class and stands in when the
 * name is empty. The planners count lines themselves, and where a page has vertical rules these
 * are drawn once its last row is known, so before neueSeite.
 */
#include "reports/OStProfile.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/text/Lookups.h"
#include "reports/Fachnamen.h"
#include "common/text/TextUtil.h"
#include "reports/OStBerichte.h"
#include "reports/OStLauf.h"

#include <QSqlQuery>

#include <algorithm>

namespace OStAuswertung {

namespace {

// "Name, Vorname(Klasse)" apart at its first bracket.
struct Label {
    QString name;   // before the bracket
    QString rest;   // from the bracket on, "(Klasse)"
    QString klasse; // between the brackets
};
// Example: "Name, Vorname(11a)" gives the name "Name, Vorname", the rest "(11a)" and the class
// "11a". Without a bracket the whole label is the name and the other two stay empty.
Label teile(const QString &label)
{
    Label l;
    const int auf = label.indexOf(QLatin1Char('('));
    if (auf < 0) {
        l.name = label;
        return l;
    }
    l.name = label.left(auf);
    l.rest = label.mid(auf);
    // Searched from the opening bracket on. If the closing one is missing, the length -1 makes mid
    // take everything up to the end.
    const int zu = label.indexOf(QLatin1Char(')'), auf);
    l.klasse = label.mid(auf + 1, zu < 0 ? -1 : zu - auf - 1);
    return l;
}

// The student's name as the lists print it (the row the label is read from),
// a twin with what tells him apart.
Drucken::Name nameVon(const QString &jahrgang, qint64 nr, const Kurzname::Zwillinge &zwillinge)
{
    // If a number is stored twice in the year group, the row with the lowest rowid counts. No row
    // gives an empty name, on which the planners fall back to the label.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT Name, Vorname FROM Schueler WHERE SchNummer = ? AND Jahrgang = ? "
                                          "ORDER BY rowid LIMIT 1"),
                           {nr, jahrgang});
    if (!Db::next(q))
        return {};
    return {globalsModule::kurzerNachname(q.value(0).toString()), q.value(1).toString(), zwillinge.zusatz(nr)};
}

// A name where the report knows it, else the label's name part, in breite.
void nameOderLabel(Drucken::Plan &plan, qint64 x, qint64 y, qint64 breite, const std::vector<Drucken::Name> &namen,
                   std::size_t i, const QString &label, const QString &danach = QString())
{
    // The index check allows a name list shorter than the labels. The fallback ignores danach:
    // callers that pass it hand over the full label, which already contains the class.
    if (i < namen.size() && !namen[i].leer())
        plan.name(x, y, breite, namen[i], QString(), danach);
    else
        plan.passend(x, y, breite, label);
}

// The line step of the reports that follow the print size.
qint64 schritt(int fontSize) { return qint64(std::max(fontSize, 1) + 3); }

} // namespace

// ---- Profile choice results ----

namespace WahlProf {

Daten lade(const Jahrgang &jg, int art, const QStringList &profile)
{
    const QString &jahrgang = jg.name;
    Daten d;
    d.jahrgang = jahrgang;
    d.heute = QDate::currentDate();
    Berichte::Fachnamen namen(jahrgang);
    for (const QString &code : profile) {
        Zeile z;
        // Each comparison yields 1 or 0, so the three sums count the first, second and third
        // choices of this code in one pass. Over no rows SUM is NULL, which IFNULL turns into 0.
        QSqlQuery q = Db::exec(QStringLiteral("SELECT IFNULL(SUM(Fach1 = ? COLLATE KUERZEL), 0), IFNULL(SUM(Fach2 = ? COLLATE KUERZEL), 0), IFNULL(SUM(Fach3 = ? COLLATE KUERZEL), 0) "
                                              "FROM SchWahl_I WHERE Art = 8 AND Jahrgang = ?"),
                               {code, code, code, jahrgang});
        if (Db::next(q))
            for (int i = 0; i < 3; ++i)
                z.wahl[std::size_t(i)] = q.value(i).toLongLong();
        // Looked up for every profile of the list, since one that nobody chose still gets its row.
        z.name = namen.nameImBereich(code, art);
        d.profile.push_back(z);
    }
    namen.meldeFehlende();
    return d;
}

Drucken::Plan plane(const Daten &d, const Drucken::Seite &seite)
{
    constexpr qint64 Schritt = 18;
    // A row keeps the column lines below it (one step) on the page.
    const qint64 grenze = std::max<qint64>(3 * Schritt + 86, seite.layoutHoehe() - Schritt - 2);
    Drucken::Plan plan(seite.massstab);
    qint64 k = 1;
    auto kopf = [&] {
        plan.kopf({QStringLiteral("Wahlergebnisse Profil-Wahlen"), QStringLiteral("Jahrgang: ") + d.jahrgang,
                   Drucken::stand(d.heute), 30, 550},
                  25);
        plan.linie(10, 28, 550, 28);
        plan.text(30, 68, QStringLiteral("Profil"));
        for (int w = 1; w <= 3; ++w)
            plan.mitte(150 + 50 * w, 200 + 50 * w, 68, QStringLiteral("Wahl %1").arg(w));
        plan.linie(10, 70, 550, 70);
        k = 1;
    };
    auto senkrechte = [&] {
        const qint64 bis = 50 + Schritt * (k + 1);
        for (qint64 x : {200, 250, 300, 350})
            plan.linie(x, 40, x, bis);
    };
    kopf();
    // Counts the profiles across pages, whereas k starts again on each page. The rule after every
    // fifth profile therefore keeps its rhythm over a page break.
    int i = 0;
    for (const Zeile &z : d.profile) {
        ++i;
        // Tests the next row before k is raised, because senkrechte still needs the line of the
        // last printed row.
        if (50 + Schritt * (k + 1) > grenze) {
            senkrechte();
            plan.neueSeite();
            kopf();
        }
        ++k;
        const qint64 y = 50 + Schritt * k;
        plan.passend(30, y, 170, z.name);
        // A count of 0 leaves the cell blank.
        for (int w = 0; w < 3; ++w)
            if (z.wahl[std::size_t(w)] > 0)
                plan.mitte(200 + 50 * w, 250 + 50 * w, y, QString::number(z.wahl[std::size_t(w)]));
        if (i % 5 == 0)
            plan.linie(10, y + 5, 550, y + 5);
    }
    senkrechte();
    return plan;
}

} // namespace WahlProf

// ---- Profile with substitute choices ----

namespace ProfErsatz {

Daten lade(const QString &jahrgang, const QString &profil)
{
    Daten d;
    d.jahrgang = jahrgang;
    d.profil = profil;
    d.heute = QDate::currentDate();
    // Fetches a student if the profile is any of his three choices; which one it is gets decided
    // below. NULL choices become empty text.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, IFNULL(Fach1, ''), IFNULL(Fach2, ''), IFNULL(Fach3, '') FROM SchWahl_I "
                                          "WHERE Art = 8 AND Jahrgang = ? AND (Fach1 = ? COLLATE KUERZEL OR Fach2 = ? COLLATE KUERZEL OR Fach3 = ? COLLATE KUERZEL) ORDER BY rowid"),
                           {jahrgang, profil, profil, profil});
    struct Zeile {
        qint64 schueler;
        QString fach[3];
    };
    std::vector<Zeile> zeilen;
    while (Db::next(q))
        zeilen.push_back({q.value(0).toLongLong(), {q.value(1).toString(), q.value(2).toString(), q.value(3).toString()}});
    // Each column in the student order, as the other profile lists.
    globalsModule::inSchuelerfolge(jahrgang, zeilen, [](const Zeile &z) { return z.schueler; });
    auto gleich = [&](const QString &f) { return f.compare(profil, Qt::CaseInsensitive) == 0; };
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
    for (const Zeile &z : zeilen) {
        const QString label = globalsModule::Schuelername2Bl(jahrgang, z.schueler);
        const Drucken::Name name = nameVon(jahrgang, z.schueler, zwillinge);
        // The chain puts a student into one column only, that of his highest choice, even if he
        // named the profile more than once.
        if (gleich(z.fach[0])) {
            // Label and name are added together, so that one index fits both lists in plane.
            d.erstwahl << label;
            d.erstwahlNamen.push_back(name);
        } else if (gleich(z.fach[1])) {
            // Keeps what the student chose first instead; it is printed beside him under "Erstw.".
            d.ersatz1.push_back({label, z.fach[0], name});
        } else if (gleich(z.fach[2])) {
            d.ersatz2.push_back({label, z.fach[0], name});
        }
    }
    return d;
}

Drucken::Plan plane(const Daten &d, int fontSize, const Drucken::Seite &seite)
{
    const qint64 L = schritt(fontSize);
    // The lower bound leaves two lines below the head even on a very low page, so the first row
    // after a page break fits under it.
    const qint64 grenze = std::max<qint64>(61 + 2 * L, seite.layoutHoehe() - 30);
    Drucken::Plan plan(seite.massstab);
    auto kopf = [&](bool erste) {
        plan.kopf({QStringLiteral("Profilwahlen + Ersatzwahlen  -  Profil: ") + d.profil, QStringLiteral("Jahrgang: ") + d.jahrgang,
                   Drucken::stand(d.heute), 30, 550},
                  25);
        const qint64 versatz = erste ? 0 : 3;
        plan.text(30, 60, QStringLiteral("Erstwahl"));
        plan.text(180, 60, QStringLiteral("Ersatzwahl 1"));
        plan.text(320 - versatz, 60, QStringLiteral("Erstw."));
        plan.text(360, 60, QStringLiteral("Ersatzwahl 2"));
        plan.text(500 - versatz, 60, QStringLiteral("Erstw."));
        plan.linie(10, 62, 550, 62);
    };
    auto senkrechte = [&](qint64 bis) {
        for (qint64 x : {175, 173, 355})
            plan.linie(x, 50, x, bis);
    };
    kopf(true);
    // Three lists of different length share the rows. The longest sets their number, and each
    // column stops by its own size check.
    const std::size_t zeilen = std::max({std::size_t(d.erstwahl.size()), d.ersatz1.size(), d.ersatz2.size()});
    qint64 k = 0;
    qint64 y = 61;
    for (std::size_t j = 0; j < zeilen; ++j) {
        ++k;
        y = 61 + k * L;
        if (y > grenze) {
            senkrechte(y);
            plan.neueSeite();
            kopf(false);
            k = 1;
            y = 61 + k * L;
        }
        if (j < std::size_t(d.erstwahl.size())) {
            const Label l = teile(d.erstwahl.at(int(j)));
            // The name may take 25 to 142 and the class starts at 147, so a long name is fitted
            // before it can touch the class.
            nameOderLabel(plan, 25, y, 117, d.erstwahlNamen, j, l.name);
            if (!l.rest.isEmpty())
                plan.text(147, y, l.rest);
        }
        // The name and its class keep clear of the first choice.
        if (j < d.ersatz1.size()) {
            // The name is wrapped in a list of one, hence the index 0 instead of j. The class
            // follows the name as danach and has no column of its own here.
            nameOderLabel(plan, 180, y, 136, {d.ersatz1[j].name}, 0, d.ersatz1[j].label, teile(d.ersatz1[j].label).rest);
            plan.text(320, y, d.ersatz1[j].erstwahl);
        }
        if (j < d.ersatz2.size()) {
            nameOderLabel(plan, 360, y, 136, {d.ersatz2[j].name}, 0, d.ersatz2[j].label, teile(d.ersatz2[j].label).rest);
            plan.text(500, y, d.ersatz2[j].erstwahl);
        }
    }
    // y still holds the last printed row; without any row it is 61 and the rule falls onto the one
    // under the head.
    plan.linie(10, y + 2, 550, y + 2);
    // The totals take one more line without a page check. The 30 units that grenze holds back from
    // the page height are meant for it: at print size 10 a step is 13.
    ++k;
    y = 61 + k * L;
    plan.text(30, y, QString::number(d.erstwahl.size()));
    plan.text(180, y, QString::number(d.ersatz1.size()));
    plan.text(360, y, QString::number(d.ersatz2.size()));
    senkrechte(y);
    return plan;
}

} // namespace ProfErsatz

// ---- Core-subject levels of a profile ----

namespace ProfKern {

const std::array<QString, 4> &kernfaecher()
{
    // The position in this array is the index into stufe and the column in print. A change of
    // order or number has to be matched by the heads in plane.
    static const std::array<QString, 4> codes {QStringLiteral("Deu"), QStringLiteral("Mat"), QStringLiteral("Eng"),
                                               QStringLiteral("Frz")};
    return codes;
}

namespace {
// Ignores case and returns -1 for a code that is not a core subject, so callers must test the
// result before using it as an index.
int kernIndex(const QString &code)
{
    for (std::size_t i = 0; i < kernfaecher().size(); ++i)
        if (code.compare(kernfaecher()[i], Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}
} // namespace

Daten lade(const Jahrgang &jg, int art, const QString &profil)
{
    const QString &jahrgang = jg.name;
    Daten d;
    d.profil = profil;
    d.heute = QDate::currentDate();
    std::vector<qint64> nummern;
    // Only first choices count for this report; the substitutes are not looked at.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer FROM SchWahl_I WHERE Art = 8 AND Jahrgang = ? AND Fach1 = ? COLLATE KUERZEL ORDER BY rowid"),
                           {jahrgang, profil});
    while (Db::next(q))
        nummern.push_back(q.value(0).toLongLong());
    globalsModule::sortiereSchnr(jahrgang, nummern);

    QStringList imProfil;
    // Without a stored profile the students are still listed, but their levels stay empty: both
    // the "im Profil" marks and the course query depend on this flag.
    bool profilDa = false;
    QSqlQuery p = Db::exec(QStringLiteral("SELECT ProfilFach1, ProfilFach2, ProfilFach3, ProfilFach4 FROM Profile "
                                          "WHERE Jahrgang = ? AND ProfilKuerzel = ? ORDER BY rowid LIMIT 1"),
                           {jahrgang, profil});
    if (Db::next(p)) {
        profilDa = true;
        for (int i = 0; i < 4; ++i)
            imProfil << p.value(i).toString();
    }
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
    for (qint64 nr : nummern) {
        Zeile z;
        z.label = globalsModule::Schuelername2Bl(jahrgang, nr);
        z.name = nameVon(jahrgang, nr, zwillinge);
        if (profilDa) {
            for (const QString &f : imProfil)
                if (kernIndex(f) >= 0)
                    z.stufe[std::size_t(kernIndex(f))] = QStringLiteral("im Profil");
            // A higher-level course of a core subject replaces "im Profil".
            QSqlQuery k = Db::exec(QStringLiteral("SELECT k.FachKuerzel, k.KursArt FROM SchKurse s JOIN Kurse k "
                                                  "ON k.KursNummer = s.KursNummer AND k.Jahrgang = s.Jahrgang "
                                                  "WHERE s.Jahrgang = ? AND s.SchNummer = ? ORDER BY s.rowid, k.rowid"),
                                   {jahrgang, nr});
            while (Db::next(k)) {
                const int i = kernIndex(k.value(0).toString());
                const QString kursArt = k.value(1).toString();
                // Only a higher-level course changes the cell. Any other course leaves "im Profil"
                // or the blank as it was, and a core subject outside the profile can be filled
                // here too.
                if (i >= 0 && kursArt.compare(QLatin1String("eA"), Qt::CaseInsensitive) == 0)
                    z.stufe[std::size_t(i)] = kursArt;
            }
        }
        d.schueler.push_back(z);
    }
    Berichte::Fachnamen namen(jahrgang);
    d.profilName = namen.nameImBereich(profil, art);
    namen.meldeFehlende();
    return d;
}

Drucken::Plan plane(const Daten &d, int fontSize, const Drucken::Seite &seite)
{
    static const QStringList spalten {QStringLiteral("Deutsch"), QStringLiteral("Mathematik"), QStringLiteral("Englisch"),
                                      QStringLiteral("Französisch")};
    const qint64 L = schritt(fontSize);
    const qint64 grenze = std::max<qint64>(61 + 2 * L, seite.layoutHoehe() - 30);
    Drucken::Plan plan(seite.massstab);
    auto kopf = [&](bool erste) {
        // The first page names the profile in full, the following ones by its code.
        const QString titel = erste ? QStringLiteral("Profilwahlen + erhöhtes Niveau der Kernfächer  -  Profil: ") + d.profilName
                                    : QStringLiteral("Profilwahlen + Niveau der Kernfächer  -  Profil: ") + d.profil;
        plan.kopf({titel, QString(), Drucken::stand(d.heute), 30, 550}, 25);
        plan.text(30, 60, QStringLiteral("Name"));
        // Columns are 90 wide from 180 on: c = 2 spans 360 to 450. The rules in senkrechte stand
        // on the same borders, so both must change together.
        for (int c = 0; c < 4; ++c)
            plan.mitte(180 + 90 * c, 270 + 90 * c, 60, spalten.at(c));
        plan.linie(10, 62, 550, 62);
    };
    auto senkrechte = [&](qint64 bis) {
        for (qint64 x : {180, 270, 360, 450})
            plan.linie(x, 50, x, bis);
    };
    kopf(true);
    qint64 j = 0;
    qint64 y = 61;
    for (const Zeile &z : d.schueler) {
        ++j;
        y = 61 + j * L;
        if (y > grenze) {
            senkrechte(y);
            plan.neueSeite();
            kopf(false);
            j = 1;
            y = 61 + j * L;
        }
        const Label l = teile(z.label);
        if (!l.rest.isEmpty())
            plan.text(147, y, l.rest);
        nameOderLabel(plan, 25, y, 117, {z.name}, 0, l.name);
        for (int c = 0; c < 4; ++c)
            if (!z.stufe[std::size_t(c)].isEmpty())
                plan.mitte(180 + 90 * c, 270 + 90 * c, y, z.stufe[std::size_t(c)]);
    }
    plan.linie(10, y + 2, 550, y + 2);
    // One step further, so that the vertical rules reach below the closing line.
    ++j;
    senkrechte(61 + j * L);
    return plan;
}

} // namespace ProfKern

// ---- Profile overview ----

namespace ProfilUebersicht {

const QString ZuViele = QStringLiteral("Zu viele Profile.");

Daten lade(const QString &jahrgang)
{
    Daten d;
    d.jahrgang = jahrgang;
    d.heute = QDate::currentDate();
    QSqlQuery q = Db::exec(QStringLiteral("SELECT ProfilName, ProfilKuerzel, ProfilFach1, PF1Lehrer, ProfilFach2, PF2Lehrer, "
                                          "ProfilFach3, PF3Lehrer, ProfilFach4, PF4Lehrer, ProfilFach5, PF5Lehrer FROM Profile "
                                          "WHERE Jahrgang = ? ORDER BY ProfilName, rowid"),
                           {jahrgang});
    while (Db::next(q)) {
        // Checked before a further row is taken in, so the flag means that at least one profile
        // was left out; exactly MaxProfile of them raise no message.
        if (int(d.profile.size()) == MaxProfile) {
            d.zuViele = true;
            break;
        }
        Profil p;
        p.name = q.value(0).toString();
        p.code = q.value(1).toString();
        // Subject and teacher alternate after name and code: f = 1 reads fields 4 and 5.
        for (int f = 0; f < 5; ++f) {
            p.fach[std::size_t(f)] = q.value(2 + 2 * f).toString();
            p.lehrer[std::size_t(f)] = q.value(3 + 2 * f).toString();
        }
        d.profile.push_back(p);
    }
    Berichte::Fachnamen namen(jahrgang);
    // A second pass over the capped list, so that counts and names are fetched only for profiles
    // that will be printed.
    for (Profil &p : d.profile) {
        // Counts first choices only; a student who named the profile as a substitute is not
        // included.
        p.anzahl = QString::number(Db::scalar(QStringLiteral("SELECT COUNT(*) FROM SchWahl_I WHERE Art = 8 AND Jahrgang = ? AND Fach1 = ? COLLATE KUERZEL"),
                                              {jahrgang, p.code})
                                       .toLongLong());
        // Replaces each code by its name in place. From here on fach holds printable text, and the
        // test for a fifth subject in plane works on that text.
        for (QString &f : p.fach)
            f = namen.nameN(f, 3);
    }
    namen.meldeFehlende();
    // The first MaxProfile by name are printed.
    if (d.zuViele)
        globalsModule::MsgBox(ZuViele);
    return d;
}

Drucken::Plan plane(const Daten &d, const Drucken::Seite &seite)
{
    constexpr qint64 Schritt = 18;
    const qint64 grenze = std::max<qint64>(50 + 8 * Schritt, seite.layoutHoehe() - 10);
    Drucken::Plan plan(seite.massstab);
    auto kopf = [&] {
        plan.kopf({QStringLiteral("Profile"), QStringLiteral("Jahrgang: ") + d.jahrgang, Drucken::stand(d.heute), 30, 550}, 25);
        plan.linie(10, 28, 550, 28);
    };
    auto y = [](qint64 zeile) { return 50 + Schritt * zeile; };
    kopf();
    qint64 zeile = 1;
    // Fills the right half when the number of profiles is odd. rechts is a reference to it, so it
    // has to live as long as the loop.
    const Profil leer;
    for (std::size_t k = 0; k < d.profile.size(); k += 2) {
        const Profil &links = d.profile[k];
        const Profil &rechts = k + 1 < d.profile.size() ? d.profile[k + 1] : leer;
        // Both halves get the same number of lines, so that the next pair starts level. A fifth
        // subject on one side is enough to give both sides five.
        const bool fuenf = !links.fach[4].isEmpty() || !rechts.fach[4].isEmpty();
        const qint64 faecher = fuenf ? 5 : 4;
        if (zeile > 1 && y(zeile + faecher) > grenze) {
            plan.neueSeite();
            kopf();
            zeile = 1;
        }
        for (int seitenHaelfte = 0; seitenHaelfte < 2; ++seitenHaelfte) {
            const Profil &p = seitenHaelfte == 0 ? links : rechts;
            const qint64 x = seitenHaelfte == 0 ? 20 : 310;
            const qint64 yp = y(zeile);
            plan.text(x, yp, p.name + QStringLiteral(" (") + p.code + QLatin1Char(')'));
            plan.rechts(seitenHaelfte == 0 ? 270 : 540, yp, p.anzahl);
            plan.linie(seitenHaelfte == 0 ? 10 : 310, yp + 2, seitenHaelfte == 0 ? 270 : 550, yp + 2);
            for (qint64 f = 0; f < faecher; ++f) {
                const qint64 yf = y(zeile + 1 + f);
                plan.text(x, yf, f == 0 ? QStringLiteral("( 4)") : QStringLiteral("(   )"));
                plan.text(x + 20, yf, p.fach[std::size_t(f)]);
                plan.text(x + 230, yf, p.lehrer[std::size_t(f)]);
            }
        }
        zeile += faecher + 2;
    }
    return plan;
}

} // namespace ProfilUebersicht

// ---- Profile list with students ----

namespace ProfListe {

Daten lade(const Jahrgang &jg, int art, const QString &profil)
{
    const QString &jahrgang = jg.name;
    Daten d;
    d.jahrgang = jahrgang;
    d.heute = QDate::currentDate();
    std::vector<qint64> nummern;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, IFNULL(Fach1, '') FROM SchWahl_I WHERE Art = 8 AND Jahrgang = ? "
                                          "AND (Fach1 = ? COLLATE KUERZEL OR Fach2 = ? COLLATE KUERZEL OR Fach3 = ? COLLATE KUERZEL) ORDER BY rowid"),
                           {jahrgang, profil, profil, profil});
    // The query also returns those who named the profile as a substitute; only rows with it as
    // first choice are kept.
    while (Db::next(q))
        if (q.value(1).toString().compare(profil, Qt::CaseInsensitive) == 0)
            nummern.push_back(q.value(0).toLongLong());
    globalsModule::sortiereSchnr(jahrgang, nummern);
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
    for (qint64 nr : nummern) {
        d.schueler << globalsModule::Schuelername2Bl(jahrgang, nr);
        d.namen.push_back(nameVon(jahrgang, nr, zwillinge));
    }
    // Without students the name and subject lookups are skipped. plane then returns an empty plan,
    // and the print function gives its message.
    if (d.schueler.isEmpty())
        return d;
    Berichte::Fachnamen namen(jahrgang);
    d.profilName = namen.nameImBereich(profil, art);
    QSqlQuery p = Db::exec(QStringLiteral("SELECT ProfilFach1, ProfilFach2, ProfilFach3, ProfilFach4, ProfilFach5 FROM Profile "
                                          "WHERE Jahrgang = ? AND ProfilKuerzel = ? ORDER BY rowid LIMIT 1"),
                           {jahrgang, profil});
    if (Db::next(p))
        for (int f = 0; f < 5; ++f) {
            const QString code = p.value(f).toString();
            // The first subject stays in the list even when its code is empty, while later empty
            // ones are dropped. The subjects therefore close up without gaps.
            if (f == 0 || !code.isEmpty())
                d.faecher << namen.nameN(code, 3);
        }
    namen.meldeFehlende();
    return d;
}

Drucken::Plan plane(const Daten &d, int fontSize, const Drucken::Seite &seite)
{
    Drucken::Plan plan(seite.massstab);
    if (d.schueler.isEmpty())
        return plan;
    const qint64 L = schritt(fontSize);
    const qint64 grenze = std::max<qint64>(75 + 2 * L, seite.layoutHoehe() - 30);
    auto y = [&](qint64 k) { return 75 + k * L; };
    auto datum = [&] {
        plan.rechts(550, 40, Drucken::stand(d.heute));
        plan.rechts(550, 60, QStringLiteral("Jahrgang: ") + d.jahrgang);
    };
    plan.text(40, 40, QStringLiteral("Profilliste  -   ") + d.profilName);
    datum();
    plan.text(40, y(0), QStringLiteral("Fächer: "));
    for (int j = 0; j < d.faecher.size(); ++j)
        plan.text(110, y(j), d.faecher.at(j));
    qint64 k = std::max<qint64>(1, d.faecher.size() + 1);
    plan.text(40, y(k), QStringLiteral("Name"));
    plan.linie(30, y(k) + 2, 550, y(k) + 2);
    // Top of the vertical rule, 15 above the head. On later pages the head is at 75, which is why
    // the value is set to 60 there.
    qint64 oben = y(k) - 15;
    for (qsizetype i = 0; i < d.schueler.size(); ++i) {
        const QString &label = d.schueler.at(i);
        ++k;
        if (y(k) > grenze) {
            plan.linie(250, oben, 250, y(k));
            plan.neueSeite();
            plan.text(40, 40, QStringLiteral("Profilliste  -  Profil: ") + d.profilName);
            datum();
            plan.text(40, 75, QStringLiteral("Name"));
            plan.linie(30, 77, 550, 77);
            oben = 60;
            k = 1;
        }
        const Label l = teile(label);
        // The class comes from the label even if the name does not, as Name is filled without it.
        if (!l.rest.isEmpty())
            plan.text(205, y(k), l.rest);
        // The name keeps clear of the class column.
        nameOderLabel(plan, 40, y(k), 160, d.namen, std::size_t(i), l.name);
    }
    plan.linie(30, y(k) + 2, 550, y(k) + 2);
    // The number of students stands on its own line below the closing rule, in the space that
    // grenze keeps free.
    ++k;
    plan.text(40, y(k), QString::number(d.schueler.size()));
    plan.linie(250, oben, 250, y(k));
    return plan;
}

} // namespace ProfListe

// ---- Students without a profile ----

namespace KontrolleProfil {

Daten lade(const QString &jahrgang)
{
    Daten d;
    d.jahrgang = jahrgang;
    d.heute = QDate::currentDate();
    std::vector<qint64> nummern;
    // What counts is whether a row with Art 8 exists, not what it holds: a student with such a row
    // but empty choices is not listed.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer FROM Schueler s WHERE Jahrgang = ? AND NOT EXISTS (SELECT 1 FROM SchWahl_I w "
                                          "WHERE w.Art = 8 AND w.Jahrgang = s.Jahrgang AND w.SchNummer = s.SchNummer) "
                                          "ORDER BY rowid"),
                           {jahrgang});
    while (Db::next(q))
        nummern.push_back(q.value(0).toLongLong());
    globalsModule::sortiereSchnr(jahrgang, nummern);
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
    for (qint64 nr : nummern) {
        d.schueler << globalsModule::Schuelername2Bl(jahrgang, nr);
        d.namen.push_back(nameVon(jahrgang, nr, zwillinge));
    }
    return d;
}

Drucken::Plan plane(const Daten &d, const Drucken::Seite &seite)
{
    constexpr qint64 Schritt = 14;
    const qint64 letzte = std::max<qint64>(5, seite.letzteZeile(int(Schritt), 20));
    Drucken::Plan plan(seite.massstab);
    auto kopf = [&] {
        plan.kopf({QStringLiteral("Kontrolle der Profilwahlen"), QStringLiteral("Jahrgang: ") + d.jahrgang, Drucken::stand(d.heute),
                   30, 540},
                  20);
        plan.text(20, 48, QStringLiteral("Schüler ohne Profil:"));
    };
    kopf();
    qint64 k = 4;
    int p = 0;
    for (qsizetype i = 0; i < d.schueler.size(); ++i) {
        const QString &label = d.schueler.at(i);
        // Wraps when the next name comes, not after the fourth one, so a full last row does not
        // open an empty line or page.
        if (p == 4) {
            p = 0;
            ++k;
        }
        // Only reached with a new row in effect, since k changes nowhere but in the wrap above; a
        // row of four is not split between pages.
        if (k > letzte) {
            plan.neueSeite();
            kopf();
            k = 4;
        }
        ++p;
        const Label l = teile(label);
        const qint64 y = 20 + Schritt * k;
        // Taken before the name is added, so that the range handed to zusammen starts with the
        // name and not with the class.
        const std::size_t ab = plan.anzahl();
        if (std::size_t(i) < d.namen.size() && !d.namen[std::size_t(i)].leer())
            plan.name(18 + 130 * (p - 1), y, 115, d.namen[std::size_t(i)]);
        else
            plan.gekuerzt(18 + 130 * (p - 1), y, 115, l.name);
        if (!l.klasse.isEmpty()) {
            // The class ends at the right edge of its field: for p = 2 the name may run from 148
            // to 263 and the class ends at 270.
            plan.rechts(10 + 130 * p, y, l.klasse);
            plan.zusammen(ab); // name and class never run into each other
        }
    }
    return plan;
}

} // namespace KontrolleProfil

// ---- The routines ----

namespace {
// No student chose the profile of the run (as first choice).
QString niemand(const Auftrag &a, bool ersteWahl)
{
    // The reports that list first choices only pass true; the one with substitutes passes false,
    // as there none of the three choices matched. Filling all places in one arg call keeps a "%1"
    // inside a code from being replaced in turn.
    return QStringLiteral("Im Jahrgang %1 hat niemand das Profil %2%3 gewählt; es wurde nichts gedruckt.")
        .arg(a.fenster.jahrgang, a.text, ersteWahl ? QStringLiteral(" als erstes") : QString());
}
} // namespace

void DruckWahlProf(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    berichtLaufen(
        g, w, h, 550,
        [&] {
            const Jahrgang jg = Jahrgang::laden(a.fenster.jahrgang);
            return WahlProf::lade(jg, a.fenster.art, jg.liste(8));
        },
        [](const WahlProf::Daten &d, const Drucken::Seite &seite) { return WahlProf::plane(d, seite); },
        [&](const WahlProf::Daten &d) {
            // Tests the counts and not the list, because the loader makes a row for each profile
            // even if nobody chose it. One count other than 0 is enough to print.
            for (const WahlProf::Zeile &z : d.profile)
                for (qint64 n : z.wahl)
                    if (n != 0)
                        return QString();
            return QStringLiteral("Im Jahrgang %1 gibt es noch keine Profilwahlen; es wurde nichts gedruckt.").arg(a.fenster.jahrgang);
        });
}

void DruckProfErsatz(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    // Read before the run and captured by value, so that all pages are planned with the same size.
    const int schrift = globalsModule::FontSize;
    berichtLaufen(
        g, w, h, 550, [&] { return ProfErsatz::lade(a.fenster.jahrgang, a.text); },
        [schrift](const ProfErsatz::Daten &d, const Drucken::Seite &seite) { return ProfErsatz::plane(d, schrift, seite); },
        [&](const ProfErsatz::Daten &d) { return d.leer() ? niemand(a, false) : QString(); });
}

void DruckProfKern(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    const int schrift = globalsModule::FontSize;
    berichtLaufen(
        g, w, h, 550, [&] { return ProfKern::lade(Jahrgang::laden(a.fenster.jahrgang), a.fenster.art, a.text); },
        [schrift](const ProfKern::Daten &d, const Drucken::Seite &seite) { return ProfKern::plane(d, schrift, seite); },
        [&](const ProfKern::Daten &d) { return d.schueler.empty() ? niemand(a, true) : QString(); });
}

void Profile(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    // The message about too many profiles comes from the loader, so it appears before anything is
    // planned, and the report then goes on with the shortened list.
    berichtLaufen(
        g, w, h, 550, [&] { return ProfilUebersicht::lade(a.fenster.jahrgang); },
        [](const ProfilUebersicht::Daten &d, const Drucken::Seite &seite) { return ProfilUebersicht::plane(d, seite); },
        [&](const ProfilUebersicht::Daten &d) {
            return d.profile.empty()
                ? QStringLiteral("Im Jahrgang %1 sind keine Profile eingerichtet; es wurde nichts gedruckt.").arg(a.fenster.jahrgang)
                : QString();
        });
}

void DruckProfListe(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    const int schrift = globalsModule::FontSize;
    berichtLaufen(
        g, w, h, 550, [&] { return ProfListe::lade(Jahrgang::laden(a.fenster.jahrgang), a.fenster.art, a.text); },
        [schrift](const ProfListe::Daten &d, const Drucken::Seite &seite) { return ProfListe::plane(d, schrift, seite); },
        [&](const ProfListe::Daten &d) { return d.schueler.empty() ? niemand(a, true) : QString(); });
}

void DruckKontrolleProfil(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    berichtLaufen(
        g, w, h, 550, [&] { return KontrolleProfil::lade(a.fenster.jahrgang); },
        [](const KontrolleProfil::Daten &d, const Drucken::Seite &seite) { return KontrolleProfil::plane(d, seite); },
        [&](const KontrolleProfil::Daten &d) {
            // An empty list is the good outcome here: each student has a choice stored, and the
            // message says so instead of printing a page with only its head.
            return d.schueler.empty() ? QStringLiteral("Im Jahrgang %1 gibt es keinen Schüler ohne Profilwahl; es wurde "
                                                       "nichts gedruckt.")
                                            .arg(a.fenster.jahrgang)
                                      : QString();
        });
}

} // namespace OStAuswertung
