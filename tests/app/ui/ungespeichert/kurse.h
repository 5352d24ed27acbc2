#pragma once
// The course windows: the A1/A2 grid, the courses of an area, the courses
// of the large area, the sports window and its slot editor.
#include "Fenster.h"

#include "common/ui/BevelButton.h"
#include "courses/ui/KurseA.h"
#include "courses/ui/KurseF.h"
#include "courses/ui/KurseFach.h"
#include "courses/ui/Stundenpln.h"
#include "courses/ui/kurse_fenster.h"
#include "masterdata/Katalog.h"
#include "masterdata/LehrerDaten.h"
#include "reports/SportAuswertung.h"
#include "reports/SportHilfe.h"
#include "reports/ui/AuswertungSport.h"

#include <QToolButton>
#include <QTreeWidget>

#include <optional>
#include <tuple>
#include <vector>

namespace Ungespeichert {

namespace KursFenster {

using Bedienung::ctl;

// Lower-secondary year group 07 with classes 7a and 7b: A1 Mus with two
// courses, A2 Spa with two, area 1 Deu with two and Mat with one.
inline void jahrgang07(TestEnv &)
{
    Fixture::yearGroup("07", "07", {{"JahrgWPA1", "Mus, Bio"}, {"JahrgWPA2", "Spa, Ita"}, {"JahrgWP12", "Deu, Mat"}});
    Fixture::klasse("07", "7a", "a");
    Fixture::klasse("07", "7b", "b");
    const char *const faecher[][2] = {{"Mus", "Musik"},   {"Bio", "Biologie"},   {"Spa", "Spanisch"},
                                      {"Ita", "Italienisch"}, {"Deu", "Deutsch"}, {"Mat", "Mathematik"}};
    for (const auto &f : faecher)
        Fixture::subject(QString::fromUtf8(f[0]), QString::fromUtf8(f[1]));
    for (const char *t : {"MUE", "ALT", "SCH"})
        Fixture::teacher(t, "Herr", t);
    for (const auto &[area, fach, art] : {std::tuple {4, "Mus", "WP4"}, std::tuple {5, "Spa", "WP5"}}) {
        Fixture::course("07", area, fach, "1", art, 0, 2, {{"LehrerKuerzel", "MUE"}, {"KursKlassen", 1}});
        Fixture::course("07", area, fach, "2", art, 0, 2, {{"LehrerKuerzel", "ALT"}, {"KursKlassen", 2}});
    }
    Fixture::course("07", 1, "Deu", "0", "WP12");
    Fixture::course("07", 1, "Deu", "1", "WP12", 0, 2, {{"LehrerKuerzel", "MUE"}});
    Fixture::course("07", 1, "Deu", "2", "WP12", 0, 2, {{"LehrerKuerzel", "ALT"}});
    Fixture::course("07", 1, "Mat", "0", "WP12");
    Fixture::course("07", 1, "Mat", "1", "WP12");
    const qint64 s = Fixture::student("07", "Abel", "Anna", "7b");
    Fixture::choiceI("07", s, 4, {"Mus"});
    Fixture::choiceI("07", s, 5, {"Spa"});
    Fixture::choiceI("07", s, 1, {"Deu", "Mat"});
}

// A large-area year group with Deu (courses 1 with MUE, 2 with ALT) and Mat.
inline void grosserBereich(const QString &jahrgang, const QString &stufe, const char *liste, int area)
{
    Fixture::yearGroup(jahrgang, stufe, {{liste, "Deu, Mat"}});
    Fixture::subject("Deu", "Deutsch");
    Fixture::subject("Mat", "Mathematik");
    for (const char *t : {"MUE", "ALT", "SCH"})
        Fixture::teacher(t, "Herr", t);
    Fixture::course(jahrgang, area, "Deu", "0", "K");
    Fixture::course(jahrgang, area, "Deu", "1", "K", 0, 2, {{"LehrerKuerzel", "MUE"}});
    Fixture::course(jahrgang, area, "Deu", "2", "K", 0, 2, {{"LehrerKuerzel", "ALT"}});
    Fixture::course(jahrgang, area, "Mat", "0", "K");
    Fixture::course(jahrgang, area, "Mat", "1", "K");
}

inline void fachWaehlen(QWidget *w, const QString &code)
{
    auto *liste = ctl<QTreeWidget>(w, QStringLiteral("FachList"));
    liste->setCurrentItem(liste->findItems(code, Qt::MatchExactly, 0).value(0));
}

// The sports fixture (every sport named) and a sports course of Q1.
inline void sport(TestEnv &)
{
    SportHilfe::anlegen();
    SportHilfe::sport("Tur", "Turnen", 4);
}

inline qint64 sportkurs(const char *fach, const char *nr)
{
    return Fixture::rows("SELECT KursNummer FROM Kurse WHERE Jahrgang = 'Q1' AND Art = 7 AND FachKuerzel = ? AND KursNr = ?",
                         {fach, nr})
        .value(0)
        .value(0)
        .toLongLong();
}

inline void sportkursWaehlen(QWidget *sportfenster, qint64 kurs)
{
    auto *liste = ctl<QTreeWidget>(sportfenster, QStringLiteral("KursList"));
    Bedienung::zeileKlicken(liste, Bedienung::spalte(liste, 0).indexOf(QString::number(kurs)));
}

// The sports window's core save of Vol 2, as another window makes it.
inline void vol2Speichern(const SportAuswertung::Eingabe &e)
{
    std::optional<SportAuswertung::KursDaten> k;
    Db::Formular form;
    QVERIFY(Db::read([&] {
        k = SportAuswertung::kurs(sportkurs("Vol", "2"));
        form = SportAuswertung::formular("Q1", *k);
    }));
    QVERIFY(SportAuswertung::speichern("Q1", form, e));
}

// The A1 or A2 grid: a teacher typed and class 7b marked for the first
// course.
inline Fenster kurseA(int area)
{
    Fenster f;
    const QString bereich = area == 4 ? QStringLiteral("A1") : QStringLiteral("A2");
    f.name = QStringLiteral("KurseA ") + bereich;
    f.klasse = QStringLiteral("KurseA");
    f.aufbauen = jahrgang07;
    f.oeffnen = [area] { return imStartfenster("07", "KurseEinr", area); };
    f.eingeben = [](QWidget *w) {
        auto *k = qobject_cast<KurseA *>(w);
        Bedienung::tippen(k->L(0), "SCH");
        Bedienung::klick(k->K(0, 1));
    };
    f.gezeigt = [](QWidget *w) {
        auto *k = qobject_cast<KurseA *>(w);
        // A row without a course is hidden; what it kept is not shown.
        if (!k->L(0)->isVisibleTo(w))
            return QString();
        return k->L(0)->text() + (k->Pruefe1(0, 0) ? "/7a" : "") + (k->Pruefe1(0, 1) ? "/7b" : "");
    };
    // The course with the teacher typed, and its classes.
    f.gespeichert = [area] {
        return werte("SELECT KursNr, KursKlassen FROM Kurse WHERE Jahrgang = '07' AND Art = ? AND LehrerKuerzel = 'SCH'", {area});
    };
    f.eingabeGespeichert = QStringLiteral("1/3"); // course 1, classes 7a and 7b
    f.speichern = [](QWidget *w) { Bedienung::klick(ctl<QToolButton>(w, "KuSpeichern")); };
    // The first course's teacher renamed on the teacher page; the area's
    // subject renamed in the catalogue (taken in under its new code).
    f.aendernBeruehrt = [](TestEnv &, QWidget *) { QVERIFY(LehrerDaten::kuerzelAendern("MUE", "MUL")); };
    f.aendernUnberuehrt = [area](TestEnv &, QWidget *) {
        QVERIFY(area == 4 ? Katalog::umbenennen("Mus", "Msk") : Katalog::umbenennen("Spa", "Spn"));
    };
    f.startKnopf = QStringLiteral("KurseEinr");
    f.startIndex = area;
    f.menuePunkt = area == 4 ? QStringLiteral("KuKlaA1") : QStringLiteral("KuKlaA2");
    // No navigation of its own: the grid shows the area whole, and "Kurse
    // einrichten" keeps what is typed.
    return f;
}

// The courses of area 1: a teacher typed for Deu 1.
inline Fenster kurseF()
{
    Fenster f;
    f.name = QStringLiteral("KurseF 1/2");
    f.klasse = QStringLiteral("KurseF");
    f.aufbauen = jahrgang07;
    f.oeffnen = [] {
        QWidget *w = imStartfenster("07", "KurseEinr", 1);
        fachWaehlen(w, "Deu");
        return w;
    };
    f.eingeben = [](QWidget *w) { Bedienung::tippen(qobject_cast<KurseF *>(w)->GKL(0), "SCH"); };
    f.gezeigt = [](QWidget *w) { return qobject_cast<KurseF *>(w)->GKL(0)->text(); };
    f.gespeichert = [] { return werte("SELECT FachKuerzel, KursNr FROM Kurse WHERE Jahrgang = '07' AND Art = 1 AND LehrerKuerzel = 'SCH'"); };
    f.eingabeGespeichert = QStringLiteral("Deu/1");
    f.speichern = [](QWidget *w) { KurseFenster::klick(ctl<QWidget>(w, "Speichern")); };
    // The teacher typed over renamed; the other course's teacher renamed.
    f.aendernBeruehrt = [](TestEnv &, QWidget *) { QVERIFY(LehrerDaten::kuerzelAendern("MUE", "MUL")); };
    f.aendernUnberuehrt = [](TestEnv &, QWidget *) { QVERIFY(LehrerDaten::kuerzelAendern("ALT", "ALX")); };
    f.startKnopf = QStringLiteral("KurseEinr");
    f.startIndex = 1;
    f.menuePunkt = QStringLiteral("KurseFaecher12");
    f.navigieren = [](QWidget *w) { fachWaehlen(w, "Mat"); };
    // Loaded anew from a backup put back, it shows no subject.
    f.sicherungZeigtZeile = false;
    return f;
}

// "Kurse einrichten" of the large area: a teacher typed for Deu 1.
inline Fenster kurseFach(const QString &name, const QString &jahrgang, const QString &stufe, const char *liste, int area)
{
    Fenster f;
    f.name = name;
    f.klasse = QStringLiteral("KurseFach");
    f.aufbauen = [=](TestEnv &) { grosserBereich(jahrgang, stufe, liste, area); };
    f.oeffnen = [jahrgang] {
        QWidget *w = imStartfenster(jahrgang, "KurseEinr", 3);
        fachWaehlen(w, "Deu");
        return w;
    };
    f.eingeben = [](QWidget *w) { Bedienung::tippen(qobject_cast<KurseFach *>(w)->GKL(0), "SCH"); };
    f.gezeigt = [](QWidget *w) { return qobject_cast<KurseFach *>(w)->GKL(0)->text(); };
    // In the large area of either stage.
    f.gespeichert = [jahrgang] {
        return werte("SELECT FachKuerzel, KursNr FROM Kurse WHERE Jahrgang = ? AND Art IN (3, 6) AND LehrerKuerzel = 'SCH'",
                     {jahrgang});
    };
    f.eingabeGespeichert = QStringLiteral("Deu/1");
    f.speichern = [](QWidget *w) { KurseFenster::klick(ctl<QWidget>(w, "speichern")); };
    f.aendernBeruehrt = [](TestEnv &, QWidget *) { QVERIFY(LehrerDaten::kuerzelAendern("MUE", "MUL")); };
    f.aendernUnberuehrt = [](TestEnv &, QWidget *) { QVERIFY(LehrerDaten::kuerzelAendern("ALT", "ALX")); };
    f.startKnopf = QStringLiteral("KurseEinr");
    f.startIndex = 3;
    // Its menu item opens the courses of an area (KurseF).
    f.navigieren = [](QWidget *w) { fachWaehlen(w, "Mat"); };
    // Loaded anew from a backup put back, it shows no subject.
    f.sicherungZeigtZeile = false;
    f.andereStufe = Sicherung::andereStufe(jahrgang, area == 6);
    return f;
}

// The sports window on Vol 2: a teacher and a place typed.
inline Fenster auswertungSport()
{
    Fenster f;
    f.name = f.klasse = QStringLiteral("AuswertungSport");
    f.aufbauen = sport;
    f.oeffnen = [] {
        QWidget *w = imStartfenster("Q1", "Auswe", 7);
        sportkursWaehlen(w, sportkurs("Vol", "2"));
        return w;
    };
    f.eingeben = [](QWidget *w) {
        Bedienung::tippen(ctl<QLineEdit>(w, "Lehrerk"), "SCH");
        Bedienung::tippen(ctl<QLineEdit>(w, "Ort"), "Nord");
    };
    f.gezeigt = [](QWidget *w) { return ctl<QLineEdit>(w, "Lehrerk")->text() + '/' + ctl<QLineEdit>(w, "Ort")->text(); };
    f.gespeichert = [] { return werte("SELECT FachKuerzel, KursNr FROM Kurse WHERE LehrerKuerzel = 'SCH' AND Ort = 'Nord'"); };
    f.eingabeGespeichert = QStringLiteral("Vol/2");
    f.speichern = [](QWidget *w) { Bedienung::klick(ctl<QToolButton>(w, "KursSpeichern1")); };
    // Another window stores a place for the course; another sport is
    // renamed in the catalogue.
    f.aendernBeruehrt = [](TestEnv &, QWidget *) { vol2Speichern({"Vol 2", "Mo 3/4,", "MUE", "Süd"}); };
    f.aendernUnberuehrt = [](TestEnv &, QWidget *) { QVERIFY(Katalog::umbenennen("Bad", "Bdm")); };
    f.startKnopf = QStringLiteral("Auswe");
    f.startIndex = 7;
    f.navigieren = [](QWidget *w) { sportkursWaehlen(w, sportkurs("Bad", "1")); };
    f.andereStufe = Sicherung::andereStufe("Q1", false);
    f.schueler = schuelerIn("SchList");
    return f;
}

// The slot editor opened from the sports window for Vol 2: a period
// pressed.
inline Fenster stundenpln()
{
    Fenster f;
    f.name = f.klasse = QStringLiteral("Stundenpln");
    f.aufbauen = sport;
    f.oeffnen = []() -> QWidget * {
        QWidget *w = imStartfenster("Q1", "Auswe", 7);
        sportkursWaehlen(w, sportkurs("Vol", "2"));
        Bedienung::klick(ctl<QWidget>(w, "stundpla"));
        return Stundenpln::existing();
    };
    f.eingeben = [](QWidget *w) { Bedienung::klick(qobject_cast<Stundenpln *>(w)->FR(7)); };
    f.gezeigt = [](QWidget *w) { return Stundenplan::buildTimetable(qobject_cast<Stundenpln *>(w)->raster()); };
    f.gespeichert = [] { return werte("SELECT FachKuerzel, KursNr, StuPla FROM Kurse WHERE StuPla LIKE '%Fr 7%'"); };
    f.eingabeGespeichert = QStringLiteral("Vol/2/Mo 3/4,Fr 7,");
    f.speichern = [](QWidget *w) { Bedienung::klick(ctl<QToolButton>(w, "stuspeich")); };
    // The sports window's save of the course's timetable text, and of its
    // teacher, which the editor does not show.
    f.aendernBeruehrt = [](TestEnv &, QWidget *) { vol2Speichern({"Vol 2", "Di 1,", "MUE", "Halle 1"}); };
    f.aendernUnberuehrt = [](TestEnv &, QWidget *) { vol2Speichern({"Vol 2", "Mo 3/4,", "SCH", "Halle 1"}); };
    // Opened by the sports window only: no button, no menu item. Its own
    // navigation: another course chosen there and "Stundenplan" pressed.
    f.navigieren = [](QWidget *) {
        AuswertungSport *s = AuswertungSport::existing();
        sportkursWaehlen(s, sportkurs("Bad", "1"));
        Bedienung::klick(ctl<QWidget>(s, "stundpla"));
    };
    f.andereStufe = Sicherung::andereStufe("Q1", false);
    return f;
}

} // namespace KursFenster

inline std::vector<Fenster> fenster_kurse()
{
    using namespace KursFenster;
    return {kurseA(4),
            kurseA(5),
            kurseF(),
            kurseFach(QStringLiteral("KurseFach"), QStringLiteral("ST1"), QStringLiteral("Studienstufe"), "JahrgFaecher", 3),
            kurseFach(QStringLiteral("KurseFach Vorstufe"), QStringLiteral("VS1"), QStringLiteral("Vorstufe"), "JahrgVS", 6),
            auswertungSport(),
            stundenpln()};
}

} // namespace Ungespeichert
