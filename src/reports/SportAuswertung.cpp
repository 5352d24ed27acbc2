/*
 * Reads the students and sports courses of one year group, saves the edited data of one course,
 * and turns a set of radio buttons into a print run. Printing takes two steps: waehle() reduces
 * the window's state to an Auswahl that holds either a report with its input or the text of a
 * refusal, and bericht() wraps that Auswahl in a closure that draws when it is run. For a save,
 * formular() fixes the row and the values that were loaded, and speichern() checks the input and
 * writes the changes over them in one transaction. Nothing read here is kept between calls, so a
 * list shows a saved change only after it is read anew.
 */
#include "reports/SportAuswertung.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/text/Lookups.h"
#include "common/text/Namensform.h"
#include "common/text/TextUtil.h"
#include "masterdata/Lehrercodes.h"
#include "reports/Fachnamen.h"
#include "reports/OStAuswertung.h"
#include "reports/SekIWahlen.h"
#include "reports/SportBerichte.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>

namespace SportAuswertung {

// ---- Students ----

std::vector<Schueler> schueler(const QString &jahrgang, const QString &klasse)
{
    std::vector<Schueler> out;
    // Judged over the year group: a class may hold one twin alone.
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
    // The rowid order matters although the list is sorted below: the stable sort keeps it for
    // students of equal name.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, Name, Vorname, Klasse FROM Schueler WHERE Jahrgang = ? "
                                          "ORDER BY rowid"),
                           {jahrgang});
    while (Db::next(q)) {
        Schueler s {q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
        s.zusatz = zwillinge.zusatz(s.nummer);
        // The test is isNull(), not isEmpty(): the default argument takes every class, while an
        // empty but non-null string is compared with the students' classes like any other.
        if (klasse.isNull() || Namensform::gleicheKlasse(s.klasse, klasse))
            out.push_back(s);
    }
    std::stable_sort(out.begin(), out.end(), [](const Schueler &a, const Schueler &b) {
        return globalsModule::schuelerLess(a.name, a.vorname, b.name, b.vorname);
    });
    return out;
}

// ---- Sports courses ----

int bewegungsfeld(const QVariant &kursFeld, const QVariant &sportFeld)
{
    // The course's own value goes first, so it overrides the sport's. A value that is no number or
    // lies outside 1 to 7 is passed over, not taken as "no field": course "9" and sport "3" give
    // 3, course " 5 " gives 5 whatever the sport says, and two empty values give 0.
    for (const QVariant &v : {kursFeld, sportFeld}) {
        bool zahl = false;
        const int n = v.toString().trimmed().toInt(&zahl);
        if (zahl && n >= 1 && n <= 7)
            return n;
    }
    return 0;
}

std::vector<KursZeile> kursListe(const QString &jahrgang, int filter, bool melden)
{
    // The movement field of each sport: its first catalogue row of kind 7.
    QHash<QString, QVariant> sportFeld;
    QSqlQuery f = Db::exec(QStringLiteral("SELECT FachKuerzel, BewFeld FROM Faecher WHERE Art = 7 ORDER BY rowid"));
    // Only the first row of a code is kept, even when its BewFeld is unusable; a later row of the
    // same code does not stand in for it.
    while (Db::next(f))
        if (!sportFeld.contains(f.value(0).toString()))
            sportFeld.insert(f.value(0).toString(), f.value(1));

    Berichte::Fachnamen namen(jahrgang);
    std::vector<KursZeile> out;
    // The test for NULL has to stand beside the comparison: in SQL, NULL <> '0' is not true, so a
    // course without a number would otherwise drop out with the base courses.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT KursNummer, FachKuerzel, KursNr, LehrerKuerzel, BewFeld FROM Kurse "
                                          "WHERE Jahrgang = ? AND Art = 7 AND (KursNr IS NULL OR KursNr <> '0') "
                                          "ORDER BY FachKuerzel, rowid"),
                           {jahrgang});
    while (Db::next(q)) {
        const QString code = q.value(1).toString();
        // A code missing from the catalogue yields an invalid QVariant here, which counts as no
        // field. Such a course without a field of its own has field 0 and appears only with filter
        // 0.
        if (filter != 0 && bewegungsfeld(q.value(4), sportFeld.value(code)) != filter)
            continue;
        // The label joins code and number with one blank, as "Vol 2"; the sport's name comes from
        // the lookup for kind 7.
        out.push_back({q.value(0).toLongLong(), code + QLatin1Char(' ') + q.value(2).toString(), q.value(3).toString(),
                       namen.nameN(code, 7)});
    }
    if (melden)
        namen.meldeFehlende();
    return out;
}

std::optional<KursDaten> kurs(qint64 kursNummer)
{
    // The key alone decides here, without the year group. It is formular() that ties the row to
    // the year group before anything is written.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT KursNummer, FachKuerzel, KursNr, LehrerKuerzel, StuPla, Ort FROM Kurse "
                                          "WHERE KursNummer = ? ORDER BY rowid LIMIT 1"),
                           {kursNummer});
    if (!Db::next(q))
        return std::nullopt;
    return KursDaten {q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                      q.value(3).toString(), q.value(4).toString(), q.value(5).toString()};
}

Db::Formular formular(const QString &jahrgang, const KursDaten &k)
{
    // The condition names one course by key and year group. KursNummer and KursNr are listed
    // although speichern() never writes them: it reads both from here to look for a twin of the
    // course.
    return Db::Formular(QStringLiteral("der Kurs %1 %2").arg(k.fach, k.kursNr), QStringLiteral("Kurse"),
                        QStringLiteral("KursNummer = ? AND Jahrgang = ?"), {k.nummer, jahrgang},
                        {{QStringLiteral("KursNummer"), QStringLiteral("Schlüssel")},
                         {QStringLiteral("KursNr"), QStringLiteral("Kursnummer")},
                         {QStringLiteral("FachKuerzel"), QStringLiteral("Kürzel")},
                         {QStringLiteral("StuPla"), QStringLiteral("Stundenplan")},
                         {QStringLiteral("LehrerKuerzel"), QStringLiteral("Lehrer")},
                         {QStringLiteral("Ort"), QStringLiteral("Ort")}});
}

const QString KuerzelDreistellig = QStringLiteral("Das Kürzel der Sportart muss 3-stellig sein.");

QString schonVorhanden(const QString &code, const QString &kursNr)
{
    return QStringLiteral("Den Kurs %1 %2 gibt es in diesem Jahrgang schon.").arg(code, kursNr);
}

// The text names the known code twice; the two-argument arg() fills both places of %2 in one pass,
// so a percent sign inside a code is not taken for a placeholder.
QString nurAndersGeschrieben(const QString &code, const QString &bekannt)
{
    return QStringLiteral("Das Kürzel „%1“ unterscheidet sich von „%2“ nur in der Groß- und Kleinschreibung. "
                          "Listen und Berichte nehmen ein Kürzel genau so, wie es geschrieben ist: bitte „%2“ schreiben.")
        .arg(code, bekannt);
}

bool speichern(const QString &jahrgang, const Db::Formular &kurs, const Eingabe &e)
{
    if (!kurs.gefunden())
        return false; // no course chosen
    // Declared outside the lambda because the number of writes is needed after the transaction,
    // whose own result only tells success or failure.
    int geschrieben = 0;
    const bool ok = Db::transaction([&] {
        // The course is still the one loaded, in the file it was read from.
        kurs.schreiben({});
        const QString bisher = kurs.text(QStringLiteral("FachKuerzel"));
        // "Vol 2" gives "Vol". "Vo 2" gives "Vo ", which is three characters long, so the size
        // test alone would accept it; the test for blanks refuses it.
        const QString code = e.kurs1.left(3);
        // The checks run only for a changed code. A course stored with an unusual code can
        // therefore still have its teacher, place or timetable text saved.
        if (code != bisher) {
            // A code shorter than three letters would take the course and
            // its members out of every list of its sport.
            if (code.size() < 3 || code.contains(QRegularExpression(QStringLiteral("\\s"))))
                throw Db::Refused(KuerzelDreistellig);
            // The codes in use: the catalogue's sports and the year group's
            // sports courses (this one's among them).
            QStringList bekannt {bisher};
            QSqlQuery q = Db::exec(QStringLiteral("SELECT FachKuerzel FROM Faecher WHERE Art = 7 UNION "
                                                  "SELECT FachKuerzel FROM Kurse WHERE Jahrgang = ? AND Art = 7"),
                                   {jahrgang});
            while (Db::next(q))
                bekannt << q.value(0).toString();
            // An exact match with one known code is enough, even if another known one differs in
            // letter case. With "Vol" and "VOL" both in use either may be typed; with only "Vol"
            // known, "VOL" is refused. As the course's present code is in the list, this also
            // holds for respelling it.
            if (!bekannt.contains(code)) {
                for (const QString &b : std::as_const(bekannt))
                    if (b.compare(code, Qt::CaseInsensitive) == 0)
                        throw Db::Refused(nurAndersGeschrieben(code, b));
            }
            // A new code must not make the course the twin of another one.
            const QString kursNr = kurs.text(QStringLiteral("KursNr"));
            // The course itself is excluded by its key. The query selects the constant 1, so a
            // valid result means that at least one other course has this code and number.
            if (Db::scalar(QStringLiteral("SELECT 1 FROM Kurse WHERE Jahrgang = ? AND Art = 7 AND KursNummer <> ? "
                                          "AND KursNr = ? AND FachKuerzel = ? COLLATE KUERZEL LIMIT 1"),
                           {jahrgang, kurs.wert(QStringLiteral("KursNummer")), kursNr, code})
                    .isValid())
                throw Db::Refused(schonVorhanden(code, kursNr));
        }
        // A teacher typed anew as the register spells him.
        const QString lehrer =
            kurs.geaendert(QStringLiteral("LehrerKuerzel"), e.lehrerk) ? Lehrercodes::imRegister(e.lehrerk) : e.lehrerk;
        // When this gives 0, no signal is sent and speichern() returns false, although no check
        // has failed.
        geschrieben = kurs.schreiben({{QStringLiteral("FachKuerzel"), code},
                                      {QStringLiteral("StuPla"), e.stpl},
                                      {QStringLiteral("LehrerKuerzel"), lehrer},
                                      {QStringLiteral("Ort"), e.ort}});
        if (geschrieben > 0)
            ProgramSignals::kurseGespeichert(jahrgang, 7);
    });
    return ok && geschrieben > 0;
}

// ---- The choice of report ----

const QString NichtsGewaehlt = QStringLiteral("Was soll gedruckt werden?");
// Meant for a list that has students of whom none is selected. When the list itself is empty,
// waehle() takes the text of OStAuswertung::ohneSchueler() instead.
const QString KeineSchueler = QStringLiteral("Es sind keine Schüler ausgewählt");
const QString KeineKurse = QStringLiteral("Es sind keine Kurse ausgewählt");

QStringList codes(const QString &popup, const QString &feld)
{
    // A chosen pop-up entry wins, and the text field is then not looked at.
    if (!popup.isEmpty())
        return {popup};
    // The list's upper bound is 20: only the first 20 fields are looked at.
    QStringList felder(21);
    // The fields are counted from 1, hence 21 places for 20 fields and the mid(1, n) that leaves
    // out place 0. "Vol,Bas" gives n = 2 and the list "Vol", "Bas".
    int n = 0;
    globalsModule::zerlege(feld, QStringLiteral(","), felder, n);
    return felder.mid(1, n);
}

Auswahl waehle(const Wahl &wahl)
{
    // The order decides when more than one entry is set: with 8 and 6 both true, 8 is taken.
    // Indices 1 and 3 are left out because no button has them.
    static constexpr int reihenfolge[] = {0, 2, 4, 5, 8, 6, 7};
    Auswahl a;
    int index = -1;
    for (int i : reihenfolge)
        if (wahl.W[std::size_t(i)]) {
            index = i;
            break;
        }
    switch (index) {
    case 0:
        // On a refusal the report stays at Keiner, so laeuft() is false and only the text remains
        // for the caller.
        if (wahl.schueler.isEmpty())
            a.ablehnung = wahl.ohneSchueler ? OStAuswertung::ohneSchueler(wahl.jahrgang) : KeineSchueler;
        else {
            a.bericht = Bericht::SchWahl;
            a.schueler = wahl.schueler;
        }
        break;
    case 2:
        a.bericht = Bericht::WahlErg;
        break;
    case 4:
    case 8:
        // An empty list of codes runs nothing and says nothing.
        a.codes = index == 4 ? codes(wahl.fachpop1, wahl.fachkzl1) : codes(wahl.fachpop2, wahl.fachkzl11);
        if (!a.codes.isEmpty())
            a.bericht = index == 4 ? Bericht::Ersatz : Bericht::FachWahl;
        break;
    case 5:
        a.bericht = Bericht::Blockung;
        break;
    case 6:
        if (wahl.kurse.isEmpty())
            a.ablehnung = wahl.ohneKurse ? SportBerichte::keineKurse(wahl.jahrgang) : KeineKurse;
        else {
            a.bericht = Bericht::FachKurs;
            a.kurse = wahl.kurse;
        }
        break;
    case 7:
        a.bericht = Bericht::KursUeb;
        break;
    default:
        a.ablehnung = NichtsGewaehlt;
        break;
    }
    return a;
}

// The closures hold copies of what they need, since they run after this function has returned and
// its arguments may be gone. The using directive makes the unqualified drawing calls those of
// SportBerichte; DruckErsatz is qualified because it belongs to SekIBerichte.
Drucken::Report bericht(const Auswahl &a, const Fenster &f)
{
    using namespace SportBerichte;
    const QString jahrgang = f.jahrgang;
    switch (a.bericht) {
    case Bericht::Keiner:
        return {};
    case Bericht::SchWahl:
        return [a, jahrgang](QPainter *&g, qint64 w, qint64 h) { DruckSchWahl(g, w, h, jahrgang, a.schueler); };
    case Bericht::WahlErg:
        return [f](QPainter *&g, qint64 w, qint64 h) { DruckWahlErg(g, w, h, f.jahrgang, f.sportliste); };
    case Bericht::Ersatz:
        return [a, jahrgang](QPainter *&g, qint64 w, qint64 h) {
            // The preview shows the first code; the printer prints each.
            const qsizetype n = globalsModule::gPrintOkay ? a.codes.size() : 1;
            // gPrintOkay is read when the closure runs, not when it is built, so one closure can
            // serve preview and printer. The last argument is false for the first code and true
            // for the later ones, which then ask for a sheet of their own.
            for (qsizetype i = 0; i < n; ++i)
                SekIBerichte::DruckErsatz(g, w, h, jahrgang, QStringLiteral("SchWahl_I"), QStringLiteral("Sport"),
                                          a.codes.at(i), 7, i > 0);
        };
    case Bericht::Blockung:
        return [jahrgang](QPainter *&g, qint64 w, qint64 h) { DruckBlockung(g, w, h, jahrgang); };
    case Bericht::FachWahl:
        return [a, jahrgang](QPainter *&g, qint64 w, qint64 h) {
            const qsizetype n = globalsModule::gPrintOkay ? a.codes.size() : 1;
            for (qsizetype i = 0; i < n; ++i)
                DruckFachWahl(g, w, h, jahrgang, a.codes.at(i), i > 0);
        };
    case Bericht::FachKurs:
        return [a, jahrgang](QPainter *&g, qint64 w, qint64 h) { DruckFachKurs(g, w, h, jahrgang, a.kurse); };
    case Bericht::KursUeb:
        return [jahrgang](QPainter *&g, qint64 w, qint64 h) { DruckKursUeb(g, w, h, jahrgang); };
    }
    // Reached only with a value outside the enumeration, as each enumerator returns above.
    return {};
}

} // namespace SportAuswertung
