#pragma once
// The choice windows, each on Berg with a mark not stored yet: the
// elective choices of areas 1, 2 and sport, the alternative choices, the
// large area of the main and the introductory phase, the profiles; the
// substitute choices store every drop at once.
//
// A change that touches the mark: the subject marked deleted from the
// catalogue (a rename is carried into the mark; the profile choice's row
// shows that). One that does not: another code of the list renamed.
#include "Fenster.h"

#include "choices/ui/Ersatzwahlen.h"
#include "choices/ui/ProfilWahl.h"
#include "choices/ui/WahlOSt.h"
#include "choices/ui/WahlenA.h"
#include "common/db/Db.h"
#include "common/ui/BevelButton.h"
#include "common/ui/ScopeGuard.h"
#include "masterdata/Katalog.h"
#include "masterdata/ProfilDaten.h"

#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

#include <vector>

namespace Ungespeichert {

namespace wahlen {

// Berg, by year group.
inline QHash<QString, qint64> &berg()
{
    static QHash<QString, qint64> b;
    return b;
}

// Lower secondary 07 (class 7a), the main phase Q1 and the introductory
// phase V1, each with Abel and Berg: every subject list "Bio, Ges, The",
// A1 "Frz, Lat", A2 "Mus, Kun", the sports "Vol, Fub, Tan" and the
// profiles "Pnw, Pge" of Q1. Nobody has chosen yet.
inline void aufbauen(TestEnv &)
{
    const QString faecher = QStringLiteral("Bio, Ges, The");
    Fixture::yearGroup("07", "07",
                       {{"JahrgWP12", faecher}, {"JahrgWP34", faecher}, {"JahrgWPA1", "Frz, Lat"}, {"JahrgWPA2", "Mus, Kun"}});
    Fixture::klasse("07", "7a", "a");
    Fixture::yearGroup("Q1", "Studienstufe",
                       {{"JahrgFaecher", faecher}, {"JahrgSport", "Vol, Fub, Tan"}, {"JahrgProfile", "Pnw, Pge"}});
    Fixture::yearGroup("V1", "Vorstufe", {{"JahrgVS", faecher}});
    for (const char *j : {"07", "Q1", "V1"}) {
        Fixture::student(j, "Abel", "Anna", "7a");
        berg()[QString::fromLatin1(j)] = Fixture::student(j, "Berg", "Bernd", "7a");
    }
    const QList<std::pair<const char *, const char *>> fach {{"Bio", "Biologie"},   {"Ges", "Geschichte"}, {"The", "Theater"},
                                                             {"Frz", "Französisch"}, {"Lat", "Latein"},     {"Mus", "Musik"},
                                                             {"Kun", "Kunst"}};
    for (const auto &[code, name] : fach)
        Fixture::subject(code, name);
    for (const auto &[code, name] : {std::pair("Vol", "Volleyball"), std::pair("Fub", "Fußball"), std::pair("Tan", "Tanz")})
        Fixture::subject(code, name, 7);
    for (const char *p : {"Pnw", "Pge"}) {
        Db::exec(QStringLiteral("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel, ProfilFach1, "
                                "Pro1Stdn) VALUES (?, 'Q1', ?, ?, 'Bio', 4)"),
                 {Db::nextNumber("Profile", "ProfilNummer"), QStringLiteral("Profil ") + p, QString::fromLatin1(p)});
        Fixture::subject(p, QStringLiteral("Profil ") + p, 8);
    }
}

inline QTreeWidget *schList(QWidget *w) { return Bedienung::ctl<QTreeWidget>(w, "SchList"); }

// Opened from the start window on Berg (the second row).
inline std::function<QWidget *()> aufBerg(const char *jahrgang, int area)
{
    return [jahrgang, area] {
        QWidget *w = imStartfenster(QString::fromLatin1(jahrgang), QStringLiteral("Wahlein"), area);
        if (w)
            Bedienung::zeileKlicken(schList(w), 1);
        return w;
    };
}

// What the heading names, without the class.
inline QString ueberschrift(QWidget *w, const char *label)
{
    return Bedienung::ctl<QLabel>(w, QString::fromLatin1(label))->text().section(QStringLiteral(" ("), 0, 0);
}

inline void umbenennen(const char *alt, const char *neu) { QVERIFY(Katalog::umbenennen(alt, neu)); }
inline void loeschen(const char *code, int art = Katalog::Fach) { QVERIFY(Katalog::loeschen(code, art)); }

inline void klickeAbel(QWidget *w) { Bedienung::zeileKlicken(schList(w), 0); }

// Berg's rows of the choice table, by area.
inline std::function<QString()> wahlenI(const char *jahrgang, const QList<int> &areas)
{
    return [jahrgang, areas] {
        QStringList out;
        for (const int a : areas)
            out << werte("SELECT Art, Fach1, R1, Fach2, R2, Fach3, R3, Fach4, R4 FROM SchWahl_I WHERE SchNummer = ? AND Art = ?",
                         {berg().value(jahrgang), a});
        return out.join(QLatin1Char('|'));
    };
}

// WahlenI: the roles pressed, by subject name.
inline QString wahlenIGezeigt(QWidget *w)
{
    QStringList out;
    for (int r = 0; r < 3; ++r)
        for (const char *rolle : {"W1", "W2", "E1", "E2"})
            if (Bedienung::ctl<BevelButton>(w, QStringLiteral("%1_%2").arg(rolle).arg(r))->isChecked())
                out << Bedienung::ctl<BevelButton>(w, QStringLiteral("Fach_%1").arg(r))->text() + QLatin1Char(':') + rolle;
    return out.join(QLatin1Char(' ')) + QLatin1Char('|') + ueberschrift(w, "SchNa");
}

// WahlenI on Berg of the year group and area: Geschichte (row 1) his first
// choice; the change elsewhere deletes the code marked, or renames another.
inline Fenster wahlenI(const char *jahrgang, int area, const char *menue, const char *marke, const char *andere,
                       const char *andereNeu)
{
    Fenster f;
    f.name = QStringLiteral("WahlenI %1").arg(area);
    f.klasse = QStringLiteral("WahlenI");
    f.aufbauen = aufbauen;
    f.oeffnen = aufBerg(jahrgang, area);
    f.eingeben = [](QWidget *w) { Bedienung::klick(Bedienung::ctl<BevelButton>(w, "W1_1")); };
    f.gezeigt = wahlenIGezeigt;
    f.gespeichert = wahlenI(jahrgang, {area});
    f.eingabeGespeichert = QStringLiteral("%1/%2/1//0//0//0").arg(area).arg(QString::fromLatin1(marke));
    f.speichern = [](QWidget *w) { Bedienung::klick(Bedienung::ctl<QWidget>(w, "Eintragen1")); };
    f.aendernBeruehrt = [marke, area](TestEnv &, QWidget *) { loeschen(marke, area == 7 ? Katalog::Sport : Katalog::Fach); };
    f.aendernUnberuehrt = [andere, andereNeu](TestEnv &, QWidget *) { umbenennen(andere, andereNeu); };
    f.startKnopf = QStringLiteral("Wahlein");
    f.startIndex = area;
    f.menuePunkt = QString::fromLatin1(menue);
    f.navigieren = klickeAbel;
    if (area == 7)
        f.andereStufe = Sicherung::andereStufe(QString::fromLatin1(jahrgang), false);
    f.schueler = schuelerIn("SchList");
    return f;
}

// WahlOSt on Berg: Geschichte chosen (at the higher level in area 3).
inline Fenster wahlOSt(const char *jahrgang, int area)
{
    Fenster f;
    f.name = QStringLiteral("WahlOSt %1").arg(area);
    f.klasse = QStringLiteral("WahlOSt");
    f.aufbauen = aufbauen;
    f.oeffnen = aufBerg(jahrgang, 3);
    // At the higher level where the window shows the main phase (also after
    // a backup from the other stage put back).
    f.eingeben = [](QWidget *w) {
        auto *o = qobject_cast<WahlOSt *>(w);
        Bedienung::klick(ScopeGuard::of(w)->art() == 3 ? o->LK(1) : o->Fach(1));
    };
    f.gezeigt = [](QWidget *w) {
        auto *o = qobject_cast<WahlOSt *>(w);
        QStringList an;
        for (int i = 0; i < 3; ++i) {
            if (o->Fach(i)->isChecked())
                an << o->Fach(i)->text();
            if (o->LK(i)->isChecked())
                an << o->Fach(i)->text() + QStringLiteral(" eA");
        }
        return an.join(QLatin1Char(' ')) + QLatin1Char('|') + ueberschrift(w, "SchName");
    };
    f.gespeichert = [jahrgang] {
        return werte("SELECT Art, Fach, Kursart FROM SchWahl_II WHERE SchNummer = ? ORDER BY rowid", {berg().value(jahrgang)});
    };
    f.eingabeGespeichert = area == 3 ? QStringLiteral("3/Ges/eA") : QStringLiteral("6/Ges/K");
    f.speichern = [](QWidget *w) { Bedienung::klick(Bedienung::ctl<QWidget>(w, "speichern")); };
    f.aendernBeruehrt = [](TestEnv &, QWidget *) { loeschen("Ges"); };
    f.aendernUnberuehrt = [](TestEnv &, QWidget *) { umbenennen("The", "Tht"); };
    f.startKnopf = QStringLiteral("Wahlein");
    f.startIndex = 3;
    f.menuePunkt = QStringLiteral("SchWahl_II");
    f.navigieren = klickeAbel;
    // Loaded anew from a backup put back, it shows no student.
    f.sicherungZeigtZeile = false;
    f.andereStufe = Sicherung::andereStufe(QString::fromLatin1(jahrgang), area == 6);
    f.schueler = schuelerIn("SchList");
    return f;
}

} // namespace wahlen

inline std::vector<Fenster> fenster_wahlen()
{
    using namespace wahlen;
    using Bedienung::ctl;
    std::vector<Fenster> alle;

    alle.push_back(wahlenI("07", 1, "SchWahl_I", "Ges", "The", "Tht"));
    alle.push_back(wahlenI("07", 2, "Schwahl34", "Ges", "The", "Tht"));
    alle.push_back(wahlenI("Q1", 7, "Sport", "Fub", "Tan", "Tnz"));
    alle.push_back(wahlOSt("Q1", 3));
    alle.push_back(wahlOSt("V1", 6));

    // The alternative choices: Französisch turned on in A1.
    Fenster a;
    a.name = a.klasse = QStringLiteral("WahlenA");
    a.aufbauen = aufbauen;
    a.oeffnen = aufBerg("07", 4);
    a.eingeben = [](QWidget *w) {
        QRadioButton *b = qobject_cast<WahlenA *>(w)->W[0];
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    };
    a.gezeigt = [](QWidget *w) {
        auto *o = qobject_cast<WahlenA *>(w);
        QStringList an;
        for (int i = 0; i < 2; ++i)
            for (QRadioButton *b : {o->W[i], o->WR[i]})
                if (b->isChecked())
                    an << b->text();
        return an.join(QLatin1Char(' ')) + QLatin1Char('|') + ueberschrift(w, "SchNa");
    };
    a.gespeichert = wahlenI("07", {4, 5});
    a.eingabeGespeichert = QStringLiteral("4/Frz///////|"); // A1 chosen, nothing in A2
    a.speichern = [](QWidget *w) { Bedienung::klick(ctl<QWidget>(w, "Eintragen")); };
    a.aendernBeruehrt = [](TestEnv &, QWidget *) { loeschen("Frz"); };
    a.aendernUnberuehrt = [](TestEnv &, QWidget *) { umbenennen("Lat", "Ltn"); };
    a.startKnopf = QStringLiteral("Wahlein");
    a.startIndex = 4;
    a.menuePunkt = QStringLiteral("SchwahlA");
    a.navigieren = klickeAbel;
    a.schueler = schuelerIn("SchList");
    alle.push_back(a);

    // The profiles: Pnw his first choice. The profile page renames a code.
    Fenster p;
    p.name = p.klasse = QStringLiteral("ProfilWahl");
    p.aufbauen = aufbauen;
    p.oeffnen = aufBerg("Q1", 8);
    p.eingeben = [](QWidget *w) { Bedienung::klick(qobject_cast<ProfilWahl *>(w)->W1(0)); };
    p.gezeigt = [](QWidget *w) {
        auto *o = qobject_cast<ProfilWahl *>(w);
        QStringList an;
        for (int i = 0; i < 2; ++i)
            for (int rang : {1, 2, 3})
                if ((rang == 1 ? o->W1(i) : rang == 2 ? o->W2(i) : o->W3(i))->isChecked())
                    an << o->Prof(i)->text() + QLatin1Char(':') + QString::number(rang);
        return an.join(QLatin1Char(' ')) + QLatin1Char('|') + ueberschrift(w, "SchName");
    };
    p.gespeichert = wahlenI("Q1", {8});
    p.eingabeGespeichert = QStringLiteral("8/Pnw/1//2//3//");
    p.beruehrtGespeichert = QStringLiteral("8/Pnt/1//2//3//");
    p.speichern = [](QWidget *w) { Bedienung::klick(ctl<QWidget>(w, "BevelButton3")); };
    // Pnw renamed: the mark follows, and the save stores it under Pnt.
    p.beruehrtUebernommen = true;
    p.aendernBeruehrt = [](TestEnv &, QWidget *) { QVERIFY(ProfilDaten::kuerzelAendern("Q1", "Pnw", "Pnt")); };
    p.aendernUnberuehrt = [](TestEnv &, QWidget *) { QVERIFY(ProfilDaten::kuerzelAendern("Q1", "Pge", "Pgs")); };
    p.startKnopf = QStringLiteral("Wahlein");
    p.startIndex = 8;
    // No menu item opens the profile choices.
    p.navigieren = klickeAbel;
    p.andereStufe = Sicherung::andereStufe(QStringLiteral("Q1"), false);
    p.schueler = schuelerIn("SchList");
    alle.push_back(p);

    // The substitute choices: every drop is stored when it is made.
    Fenster e;
    e.name = e.klasse = QStringLiteral("Ersatzwahlen");
    e.aufbauen = aufbauen;
    e.oeffnen = [] { return imStartfenster(QStringLiteral("07"), QStringLiteral("Ersatz"), 1); };
    alle.push_back(e);

    // ... of the profiles: Abel chose Pnw first, Pge second; Pnw in work
    // (the first column, while it shows a profile of the list). The backup
    // from the other stage has no profiles.
    Fenster ep;
    ep.name = QStringLiteral("Ersatzwahlen Profile");
    ep.klasse = QStringLiteral("Ersatzwahlen");
    ep.aufbauen = [](TestEnv &env) {
        aufbauen(env);
        const qint64 abel =
            Db::scalar(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = 'Q1' AND Name = 'Abel'")).toLongLong();
        Fixture::choiceI(QStringLiteral("Q1"), abel, 8, {QStringLiteral("Pnw"), QStringLiteral("Pge")}, {1, 2});
    };
    ep.oeffnen = [] {
        QWidget *w = imStartfenster(QStringLiteral("Q1"), QStringLiteral("Ersatz"), 8);
        auto *e = qobject_cast<Ersatzwahlen *>(w);
        if (e && Jahrgang::laden(QStringLiteral("Q1")).liste(8).contains(e->spaltenFach(0)))
            Bedienung::klick(ctl<QWidget>(w, QStringLiteral("inArbeit_0")));
        return w;
    };
    ep.andereStufe = Sicherung::andereStufe(QStringLiteral("Q1"), false)
        << QStringLiteral("UPDATE Jahrgaenge SET JahrgProfile = '' WHERE Jahrgang = 'Q1'")
        << QStringLiteral("DELETE FROM Profile WHERE Jahrgang = 'Q1'")
        << QStringLiteral("DELETE FROM SchWahl_I WHERE Art = 8");
    alle.push_back(ep);
    return alle;
}

} // namespace Ungespeichert
