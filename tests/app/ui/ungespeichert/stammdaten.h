#pragma once
// The master-data window: one row per editor, each of its own page (the
// teacher, subject, sports and profile editors). The menu items
// "JahrgangLehrer" and "Faecher" bring it up on its teacher or subject page;
// the start window has no button for it.
#include "Fenster.h"

#include "../../../yeargroups/GeschwisterFixture.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "masterdata/LehrerDaten.h"
#include "yeargroups/Geschwister.h"
#include "yeargroups/ImportOberstufe.h"
#include "yeargroups/ImportSekI.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <vector>

namespace Ungespeichert {

namespace stammdaten {

// Two teachers, three subjects (Vol still one), two sports and the
// year group ST1 with two profiles.
inline void aufbauen(TestEnv &)
{
    Fixture::teacher("Mue", "Herr", "Müller");
    Fixture::teacher("Sch", "Frau", "Schulz");
    Fixture::subject("Bio", "Biologie");
    Fixture::subject("Che", "Chemie");
    Fixture::subject("Vol", "Volleyball");
    Db::exec("INSERT INTO Faecher (FachKuerzel, Fachname, Art, BewFeld) VALUES ('Fus', 'Fußball', 7, 5), "
             "('Ten', 'Tennis', 7, 3)");
    Fixture::yearGroup("ST1", "Studienstufe", {{"JahrgFaecher", "Bio, Che"}, {"JahrgProfile", "Nat, Spr"}});
    Fixture::subject("Nat", "Naturwissenschaft", 8);
    Fixture::subject("Spr", "Sprachen", 8);
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilKuerzel, ProfilName, ProfilFach1, PF1Lehrer, Pro1Stdn, "
             "ProfilFach2, Pro2Stdn) VALUES (1, 'ST1', 'Nat', 'Naturwissenschaft', 'Bio', 'Mue', 4, 'Che', 2), "
             "(2, 'ST1', 'Spr', 'Sprachen', 'Che', 'Sch', 2, NULL, NULL)");
}

// Clicks the row with the text (in the column) of a list.
inline void waehlen(QWidget *w, const char *liste, const QString &zeile, int spalte = 0)
{
    auto *l = Bedienung::ctl<QTreeWidget>(w, QString::fromLatin1(liste));
    Bedienung::zeileKlicken(l, int(Bedienung::spalte(l, spalte).indexOf(zeile)));
}

// Opened from the menu on a page, the row with the text chosen in a list.
inline QWidget *oeffnen(const char *menue, int seite, const char *liste, const QString &zeile, int spalte = 0)
{
    Bedienung::waehleImStartfenster("ST1");
    QWidget *w = Routing::bringUp(Routing::menuRoute(QString::fromLatin1(menue)));
    Bedienung::ctl<QTabWidget>(w, "TabPanel1")->setCurrentIndex(seite);
    waehlen(w, liste, zeile, spalte);
    return w;
}

// Presses a page's button, the page shown first.
inline void druecken(QWidget *w, int seite, const char *knopf)
{
    Bedienung::ctl<QTabWidget>(w, "TabPanel1")->setCurrentIndex(seite);
    Bedienung::klick(Bedienung::ctl<QWidget>(w, QString::fromLatin1(knopf)));
}

inline QString felder(QWidget *w, const QStringList &namen)
{
    QStringList out;
    for (const QString &n : namen)
        out << Bedienung::ctl<QLineEdit>(w, n)->text();
    return out.join(QLatin1Char('/'));
}

// The lower-secondary import of year group 7, as its window runs it: it
// brings the teachers MEI and NEU and the subject Fra.
inline void sekiImport(TestEnv &env, QWidget *)
{
    const auto q = Geschwister::Datenbank::oeffne(GeschwisterFixture::seki(QDir(env.root()).filePath("SEKI/Lunaris.rbd")),
                                                  globalsModule::Geschwisterschluessel);
    QVERIFY(q);
    QVERIFY(ImportSekI::importiere(*q, "7", "7", true, "07").ok);
    emit ProgramSignals::instance().yearGroupsChanged();
}

// The upper-secondary import of year group Q1 with its sports courses, as
// its window runs it: Vol becomes a sport.
inline void oberstufenImport(TestEnv &env, QWidget *)
{
    const auto q = Geschwister::Datenbank::oeffne(
        GeschwisterFixture::oberstufe(QDir(env.root()).filePath("Oberstufe/Tavelor.rbd")), globalsModule::Geschwisterschluessel);
    QVERIFY(q);
    // Q1 whole: with its courses, profiles and sports, of semester 2.
    QVERIFY(ImportOberstufe::importiere(*q, {"Q1", QString(), false, false, true, true, true, 2}).ok);
    emit ProgramSignals::instance().yearGroupsChanged();
}

} // namespace stammdaten

inline std::vector<Fenster> fenster_stammdaten()
{
    using Bedienung::ctl;
    using Bedienung::tippen;
    std::vector<Fenster> alle;
    const auto neu = [](const char *name) {
        Fenster f;
        f.name = QStringLiteral("LehrerFaecher ") + QString::fromUtf8(name);
        f.klasse = QStringLiteral("LehrerFaecher");
        f.aufbauen = stammdaten::aufbauen;
        // A backup put back empties the editors; the lists show the file.
        f.sicherungZeigtZeile = false;
        f.andereStufe = Sicherung::andereStufe(QStringLiteral("ST1"), false);
        return f;
    };

    // The teacher page on Mue, his name typed. Nothing elsewhere changes or
    // deletes a teacher (the imports only add the ones the register lacks),
    // so no change touches the input.
    Fenster l = neu("Lehrer");
    l.oeffnen = [] { return stammdaten::oeffnen("JahrgangLehrer", 0, "LehrerList", "Mue"); };
    l.eingeben = [](QWidget *w) { tippen(ctl<QLineEdit>(w, "LehrerName"), "Müller-Lüdenscheidt"); };
    l.gezeigt = [](QWidget *w) { return stammdaten::felder(w, {"LehrerKuerzel", "LehrerAnrede", "LehrerName"}); };
    l.gespeichert = [] {
        return werte("SELECT LehrerKuerzel, LehrerAnrede, LehrerName FROM Lehrer WHERE LehrerKuerzel IN ('Mue', 'Sch') "
                     "ORDER BY rowid");
    };
    l.eingabeGespeichert = QStringLiteral("Mue/Herr/Müller-Lüdenscheidt/Sch/Frau/Schulz");
    l.speichern = [](QWidget *w) { stammdaten::druecken(w, 0, "LehrerSpeichern"); };
    l.aendernUnberuehrt = stammdaten::sekiImport;
    l.menuePunkt = QStringLiteral("Faecher"); // the subject page comes up; the teacher page keeps the name
    l.navigieren = [](QWidget *w) { stammdaten::waehlen(w, "LehrerList", "Sch"); };
    alle.push_back(l);

    // The subject editor on Vol, its name typed. The upper-secondary import
    // makes Vol a sport: the row the editor loaded is no subject any more.
    Fenster f = neu("Fächer");
    f.oeffnen = [] { return stammdaten::oeffnen("Faecher", 1, "FaecherList1", "Vol"); };
    f.eingeben = [](QWidget *w) { tippen(ctl<QLineEdit>(w, "FachName1"), "Volleyball (Halle)"); };
    f.gezeigt = [](QWidget *w) { return stammdaten::felder(w, {"FachKuerzel1", "FachName1"}); };
    f.gespeichert = [] { return werte("SELECT Fachname FROM Faecher WHERE FachKuerzel = 'Vol'"); };
    f.eingabeGespeichert = QStringLiteral("Volleyball (Halle)");
    f.speichern = [](QWidget *w) { stammdaten::druecken(w, 1, "FachSpeichern1"); };
    f.aendernBeruehrt = stammdaten::oberstufenImport;
    f.aendernUnberuehrt = stammdaten::sekiImport;
    f.menuePunkt = QStringLiteral("JahrgangLehrer");
    f.navigieren = [](QWidget *w) { stammdaten::waehlen(w, "FaecherList1", "Bio"); };
    alle.push_back(f);

    // The sports editor on Fus: name typed, movement field 3 clicked.
    // Nothing elsewhere changes or deletes a sport.
    Fenster s = neu("Sportarten");
    s.oeffnen = [] { return stammdaten::oeffnen("Faecher", 2, "FaecherList", "Fus"); };
    s.eingeben = [](QWidget *w) {
        tippen(ctl<QLineEdit>(w, "FachName"), "Fußball (Rasen)");
        Bedienung::klick(ctl<QRadioButton>(w, "BF_3"));
    };
    s.gezeigt = [](QWidget *w) {
        QString feld;
        for (int i = 1; i <= 7; ++i)
            if (ctl<QRadioButton>(w, QStringLiteral("BF_%1").arg(i))->isChecked())
                feld = QString::number(i);
        return stammdaten::felder(w, {"FachKuerzel", "FachName"}) + '/' + feld;
    };
    s.gespeichert = [] { return werte("SELECT Fachname, BewFeld FROM Faecher WHERE FachKuerzel = 'Fus'"); };
    s.eingabeGespeichert = QStringLiteral("Fußball (Rasen)/3");
    s.speichern = [](QWidget *w) { stammdaten::druecken(w, 2, "FachSpeichern"); };
    s.aendernUnberuehrt = stammdaten::oberstufenImport; // Vol joins the sports
    s.menuePunkt = QStringLiteral("JahrgangLehrer");
    s.navigieren = [](QWidget *w) { stammdaten::waehlen(w, "FaecherList", "Ten"); };
    alle.push_back(s);

    // The profile editor on Naturwissenschaft: another name, and Sch as the
    // first subject's teacher. Mue, its teacher as loaded, given another
    // code on the teacher page touches it.
    Fenster p = neu("Profile");
    p.oeffnen = [] { return stammdaten::oeffnen("Faecher", 3, "ProfilList", "Naturwissenschaft", 1); };
    p.eingeben = [](QWidget *w) {
        tippen(ctl<QLineEdit>(w, "Profilname"), "Natur und Technik");
        tippen(ctl<QLineEdit>(w, "PFL_0"), "Sch");
    };
    p.gezeigt = [](QWidget *w) { return stammdaten::felder(w, {"Profilname", "ProfilKuerzel", "PFL_0"}); };
    p.gespeichert = [] { return werte("SELECT ProfilName, PF1Lehrer = 'Sch' FROM Profile WHERE ProfilNummer = 1"); };
    p.eingabeGespeichert = QStringLiteral("Natur und Technik/1");
    p.speichern = [](QWidget *w) { stammdaten::druecken(w, 3, "ProfilSpeichern"); };
    p.aendernBeruehrt = [](TestEnv &, QWidget *) { QVERIFY(LehrerDaten::kuerzelAendern("Mue", "Mul")); };
    p.aendernUnberuehrt = stammdaten::sekiImport;
    p.menuePunkt = QStringLiteral("Faecher");
    p.navigieren = [](QWidget *w) { stammdaten::waehlen(w, "ProfilList", "Sprachen", 1); };
    alle.push_back(p);

    // Each editor's new button pressed while a stored row is shown; what is
    // typed there is stored as a new row.
    const auto neuerEintrag = [](Fenster f, const char *knopf, int seite) {
        const auto oeffnen = f.oeffnen;
        f.name += QStringLiteral(" neu");
        f.oeffnen = [oeffnen, knopf, seite] {
            QWidget *w = oeffnen();
            stammdaten::druecken(w, seite, knopf);
            return w;
        };
        f.aendernBeruehrt = {};
        return f;
    };
    Fenster ln = neuerEintrag(l, "LehrerEinfuegen", 0);
    ln.eingeben = [](QWidget *w) {
        tippen(ctl<QLineEdit>(w, "LehrerKuerzel"), "Wei");
        tippen(ctl<QLineEdit>(w, "LehrerAnrede"), "Frau");
        tippen(ctl<QLineEdit>(w, "LehrerName"), "Weiß");
    };
    ln.gespeichert = [] {
        return werte("SELECT LehrerKuerzel, LehrerAnrede, LehrerName FROM Lehrer WHERE LehrerKuerzel IN ('Mue', 'Sch', "
                     "'Wei') ORDER BY rowid");
    };
    ln.eingabeGespeichert = QStringLiteral("Mue/Herr/Müller/Sch/Frau/Schulz/Wei/Frau/Weiß");
    alle.push_back(ln);

    Fenster fn = neuerEintrag(f, "FachNeu1", 1);
    fn.eingeben = [](QWidget *w) {
        tippen(ctl<QLineEdit>(w, "FachKuerzel1"), "Phy");
        tippen(ctl<QLineEdit>(w, "FachName1"), "Physik");
    };
    fn.gespeichert = [] { return werte("SELECT FachKuerzel, Fachname, Art FROM Faecher WHERE Fachname = 'Physik'"); };
    fn.eingabeGespeichert = QStringLiteral("Phy/Physik/3");
    alle.push_back(fn);

    Fenster sn = neuerEintrag(s, "FachNeu", 2);
    sn.eingeben = [](QWidget *w) {
        tippen(ctl<QLineEdit>(w, "FachKuerzel"), "Bad");
        tippen(ctl<QLineEdit>(w, "FachName"), "Badminton");
        Bedienung::klick(ctl<QRadioButton>(w, "BF_3"));
    };
    sn.gespeichert = [] { return werte("SELECT FachKuerzel, Fachname, Art, BewFeld FROM Faecher WHERE Fachname = 'Badminton'"); };
    sn.eingabeGespeichert = QStringLiteral("Bad/Badminton/7/3");
    alle.push_back(sn);

    // The teacher typed follows his new code.
    Fenster pn = neuerEintrag(p, "ProfilNeu", 3);
    pn.eingeben = [](QWidget *w) {
        tippen(ctl<QLineEdit>(w, "Profilname"), "Technik");
        tippen(ctl<QLineEdit>(w, "ProfilKuerzel"), "Tec");
        // Bio chosen for the first subject, its teacher typed.
        for (QAction *a : ctl<QToolButton>(w, "Fachwahl_0")->menu()->actions())
            if (a->text() == QLatin1String("Bio"))
                a->trigger();
        tippen(ctl<QLineEdit>(w, "PFL_0"), "Mue");
    };
    pn.gespeichert = [] {
        return werte("SELECT ProfilKuerzel, ProfilName, ProfilFach1, PF1Lehrer, Jahrgang FROM Profile WHERE ProfilName = 'Technik'");
    };
    pn.eingabeGespeichert = QStringLiteral("Tec/Technik/Bio/Mue/ST1");
    pn.aendernBeruehrt = p.aendernBeruehrt;
    pn.beruehrtUebernommen = true;
    pn.beruehrtGezeigt = QStringLiteral("Technik/Tec/Mul");
    pn.beruehrtGespeichert = QStringLiteral("Tec/Technik/Bio/Mul/ST1");
    alle.push_back(pn);
    return alle;
}

} // namespace Ungespeichert
