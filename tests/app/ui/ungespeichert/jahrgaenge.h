#pragma once
// The year-group windows: classes, lower- and upper-secondary year groups.
#include "Fenster.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "masterdata/Bereichslisten.h"
#include "masterdata/Katalog.h"
#include "masterdata/LehrerDaten.h"
#include "yeargroups/KlassenDaten.h"
#include "yeargroups/SchuelerDaten.h"
#include "yeargroups/ui/KlassenJg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <functional>
#include <vector>

namespace Ungespeichert {

inline std::vector<Fenster> fenster_jahrgaenge()
{
    using Bedienung::ctl;
    std::vector<Fenster> alle;

    // The classes window on 7a, a tutor typed.
    Fenster k;
    k.name = k.klasse = QStringLiteral("KlassenJg");
    k.aufbauen = [](TestEnv &) {
        Fixture::yearGroup("07", "07", {{"JahrgWP12", "Bio"}});
        Fixture::klasse("07", "7a", "a", "ALT");
        Fixture::klasse("07", "7b", "b", "Sch");
        Fixture::student("07", "Abel", "Anna", "7a");
        for (const char *t : {"ALT", "Mue", "Sch"})
            Fixture::teacher(t, "Herr", t);
    };
    k.oeffnen = [] {
        Bedienung::waehleImStartfenster("07");
        QWidget *w = Routing::bringUp(Routing::menuRoute("JgKlassen"));
        Bedienung::zeileKlicken(ctl<QTreeWidget>(w, "KlassLibo"), 0);
        return w;
    };
    k.eingeben = [](QWidget *w) { Bedienung::tippen(ctl<QLineEdit>(w, "Tut1"), "Mue"); };
    k.gezeigt = [](QWidget *w) { return ctl<QLineEdit>(w, "KlasNam")->text() + '/' + ctl<QLineEdit>(w, "Tut1")->text(); };
    // The tutors only: the changes elsewhere rename the classes.
    k.gespeichert = [] { return werte("SELECT Tutor1 FROM Klassen WHERE Jahrgang = '07' ORDER BY KlassNummer"); };
    k.eingabeGespeichert = QStringLiteral("Mue/Sch");
    k.speichern = [](QWidget *w) { Bedienung::klick(ctl<QWidget>(w, "KlasSpeichern")); };
    // 7a renamed elsewhere; a student added elsewhere.
    k.aendernBeruehrt = [](TestEnv &, QWidget *) { QVERIFY(KlassenDaten::umbenennen("07", "7", "8")); };
    k.aendernUnberuehrt = [](TestEnv &, QWidget *) {
        Fixture::student("07", "Berg", "Bernd", "7b");
        ProgramSignals::schuelerGespeichert("07");
    };
    // No start-window button brings the classes window up.
    k.menuePunkt = QStringLiteral("JgKlassen");
    k.navigieren = [](QWidget *w) { Bedienung::zeileKlicken(ctl<QTreeWidget>(w, "KlassLibo"), 1); };
    // "7 -> 8" in the window: the class shown is 8a now, the tutor typed.
    const auto hochstufen = [](QWidget *w) {
        Bedienung::tippen(ctl<QLineEdit>(w, "vonklas"), "7");
        Bedienung::tippen(ctl<QLineEdit>(w, "nachKlas"), "8");
        Bedienung::klick(ctl<QWidget>(w, "KlasPlus1"));
    };
    k.hochstufen = hochstufen;
    k.hochgestuftGezeigt = QStringLiteral("8a/Mue");
    k.hochgestuftGespeichert = QStringLiteral("Mue/Sch");
    alle.push_back(k);

    // "neue Klasse" pressed while 7a is shown: 7c typed with its tutor. It
    // starts empty, its order letter too, and is stored as typed.
    Fenster n = k;
    n.name = QStringLiteral("KlassenJg neue Klasse");
    n.oeffnen = [oeffnen = k.oeffnen] {
        QWidget *w = oeffnen();
        Bedienung::klick(ctl<QWidget>(w, "KlasNeu"));
        return w;
    };
    n.eingeben = [](QWidget *w) {
        Bedienung::tippen(ctl<QLineEdit>(w, "KlasNam"), "7c");
        Bedienung::tippen(ctl<QLineEdit>(w, "Tut1"), "Mue");
    };
    n.gezeigt = [](QWidget *w) {
        return ctl<QLineEdit>(w, "KlasNam")->text() + '/' + ctl<QLineEdit>(w, "Tut1")->text() + '/'
            + ctl<QComboBox>(w, "PopupID")->currentText();
    };
    n.gespeichert = [] {
        return werte("SELECT KlasseKurz, Tutor1, KlasseID FROM Klassen WHERE Jahrgang = '07' ORDER BY KlassNummer");
    };
    n.eingabeGespeichert = QStringLiteral("7a/ALT/a/7b/Sch/b/7c/Mue/");
    // The classes renamed 7 -> 8 elsewhere: the class typed follows.
    n.beruehrtUebernommen = true;
    n.beruehrtGezeigt = QStringLiteral("8c/Mue/");
    n.beruehrtGespeichert = QStringLiteral("8a/ALT/a/8b/Sch/b/8c/Mue/");
    n.hochgestuftGezeigt = QStringLiteral("8c/Mue/");
    n.hochgestuftGespeichert = QStringLiteral("8a/ALT/a/8b/Sch/b/8c/Mue/");
    alle.push_back(n);

    // The year-group windows: a first name typed for Abel in the student
    // form; a code appended to a list. Each window on its year group as
    // the start window chooses it.
    using Aendern = std::function<void(TestEnv &, QWidget *)>;
    const auto eintrag = [&](const char *name, std::function<void(TestEnv &)> aufbauen, const QString &jahrgang,
                             const char *knopf, Aendern beruehrt, Aendern unberuehrt) {
        Fenster f;
        f.name = QString::fromUtf8(name);
        f.klasse = f.name.section(' ', 0, 0);
        f.aufbauen = std::move(aufbauen);
        f.oeffnen = [jahrgang, knopf] { return imStartfenster(jahrgang, QString::fromLatin1(knopf), 0); };
        f.startKnopf = QString::fromLatin1(knopf);
        f.startIndex = 0;
        f.schueler = schuelerIn("SchList");
        f.aendernBeruehrt = std::move(beruehrt);
        f.aendernUnberuehrt = std::move(unberuehrt);
        // No menu item brings the year-group windows up.
        return f;
    };
    // Abel clicked, his first name typed.
    const auto schuelerForm = [](Fenster f, const QString &jahrgang) {
        const auto oeffnen = f.oeffnen;
        f.oeffnen = [oeffnen] {
            QWidget *w = oeffnen();
            Bedienung::zeileKlicken(ctl<QTreeWidget>(w, "SchList"), 0);
            return w;
        };
        f.eingeben = [](QWidget *w) { Bedienung::tippen(ctl<QLineEdit>(w, "SchVorname"), "Anne"); };
        f.gezeigt = [](QWidget *w) {
            return ctl<QLineEdit>(w, "SchName")->text() + '/' + ctl<QLineEdit>(w, "SchVorname")->text();
        };
        f.gespeichert = [jahrgang] { return werte("SELECT Vorname FROM Schueler WHERE Jahrgang = ? ORDER BY SchNummer", {jahrgang}); };
        f.eingabeGespeichert = QStringLiteral("Anne/Bernd");
        f.speichern = [](QWidget *w) { Bedienung::klick(ctl<QWidget>(w, "SchSpeichern")); };
        f.navigieren = [](QWidget *w) { Bedienung::zeileKlicken(ctl<QTreeWidget>(w, "SchList"), 1); };
        // The form is emptied by a save, and shows no student after the
        // year group is shown anew from a backup put back.
        f.sicherungZeigtZeile = false;
        return f;
    };
    // "neuer Schüler" pressed while Abel is shown: Cramer, Clara typed, with
    // her class (lower secondary) or tutor (upper secondary). Dora, added
    // elsewhere, is left out of what is read back.
    const auto neuerSchueler = [](Fenster f, const QString &jahrgang, const char *feld3, const char *wert3) {
        const auto oeffnen = f.oeffnen;
        f.name += QStringLiteral(" neuer Schüler");
        f.oeffnen = [oeffnen] {
            QWidget *w = oeffnen();
            Bedienung::klick(ctl<QWidget>(w, "SchNeu"));
            return w;
        };
        f.eingeben = [feld3, wert3](QWidget *w) {
            Bedienung::tippen(ctl<QLineEdit>(w, "SchName"), "Cramer");
            Bedienung::tippen(ctl<QLineEdit>(w, "SchVorname"), "Clara");
            Bedienung::tippen(ctl<QLineEdit>(w, QString::fromLatin1(feld3)), wert3);
        };
        f.gezeigt = [feld3](QWidget *w) {
            return ctl<QLineEdit>(w, "SchName")->text() + '/' + ctl<QLineEdit>(w, "SchVorname")->text() + '/'
                + ctl<QLineEdit>(w, QString::fromLatin1(feld3))->text();
        };
        f.gespeichert = [jahrgang] {
            // The others' surnames aside: a backup holds one under another.
            return werte("SELECT CASE WHEN Vorname = 'Clara' THEN Name END, Vorname, Klasse, Tutor FROM Schueler "
                         "WHERE Jahrgang = ? AND Vorname <> 'Dora' ORDER BY SchNummer",
                         {jahrgang});
        };
        f.aendernUnberuehrt = [jahrgang](TestEnv &, QWidget *) {
            Fixture::student(jahrgang, "Dorn", "Dora");
            ProgramSignals::schuelerGespeichert(jahrgang);
        };
        f.beruehrtUebernommen = true;
        return f;
    };
    // Abel renamed elsewhere: the input is his under his former name.
    const auto abelUmbenannt = [](const QString &jahrgang) {
        return [jahrgang](TestEnv &, QWidget *) {
            const qint64 nr = Db::scalar("SELECT SchNummer FROM Schueler WHERE Name = 'Abel'").toLongLong();
            SchuelerDaten::Schueler s = *SchuelerDaten::finde(nr, jahrgang);
            s.name = QStringLiteral("Abelt");
            QVERIFY(SchuelerDaten::aendern(jahrgang, s, SchuelerDaten::formular(jahrgang, nr)));
        };
    };
    // The code appended to the list; what is stored of the input is
    // whether the list holds it (a change elsewhere changes the list too).
    const auto listen = [](Fenster f, const QString &jahrgang, const char *feld, const char *spalte, const char *code) {
        f.eingeben = [feld, code](QWidget *w) {
            auto *liste = ctl<QPlainTextEdit>(w, QString::fromLatin1(feld));
            Bedienung::tippen(liste, liste->toPlainText() + ", " + QLatin1String(code));
        };
        f.gezeigt = [feld](QWidget *w) { return ctl<QPlainTextEdit>(w, QString::fromLatin1(feld))->toPlainText(); };
        f.gespeichert = [jahrgang, spalte, code] {
            return werte(QStringLiteral("SELECT instr(%1, ?) > 0 FROM Jahrgaenge WHERE Jahrgang = ?").arg(QLatin1String(spalte)),
                         {QString::fromLatin1(code), jahrgang});
        };
        f.eingabeGespeichert = QStringLiteral("1");
        f.speichern = [](QWidget *w) { Bedienung::klick(ctl<QWidget>(w, "FaecherSpeichern")); };
        // Another year group chosen in the window's own list.
        f.navigieren = [](QWidget *w) { Bedienung::zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 1); };
        return f;
    };
    const auto bereich = [](const char *jahrgang, int area, const char *code) {
        return [=](TestEnv &, QWidget *) {
            QVERIFY(Bereichslisten::einfuegen(QString::fromLatin1(jahrgang), area, {QString::fromLatin1(code)}).gespeichert);
        };
    };

    // Lower secondary, 07: Abel and Berg in 7a; 08 beside it.
    const auto sekI = [](TestEnv &) {
        for (const char *jg : {"07", "08"}) {
            Fixture::yearGroup(jg, jg, {{"JahrgWP12", "Fra"}, {"JahrgWPA1", "Kun"}});
            Fixture::klasse(jg, QStringLiteral("%1a").arg(QString::fromLatin1(jg).right(1)), "a");
        }
        Fixture::student("07", "Abel", "Anna", "7a");
        Fixture::student("07", "Berg", "Bernd", "7a");
        Fixture::subject("Fra", "Französisch", 1);
        Fixture::subject("Spa", "Spanisch", 1);
    };
    // The classes renamed 7 -> 8: Abel's class follows in the form.
    alle.push_back(schuelerForm(eintrag("JahrgLadenSEKI", sekI, "07", "JahrgNeu1", abelUmbenannt("07"),
                                        [](TestEnv &, QWidget *) { QVERIFY(KlassenDaten::umbenennen("07", "7", "8")); }),
                                "07"));
    // The class typed follows the classes renamed 7 -> 8 elsewhere.
    {
        Fenster f = neuerSchueler(schuelerForm(eintrag("JahrgLadenSEKI", sekI, "07", "JahrgNeu1", {}, {}), "07"), "07",
                                  "SchKlasse1", "7a");
        f.eingabeGespeichert = QStringLiteral("/Anna/7a///Bernd/7a//Cramer/Clara/7a/");
        f.aendernBeruehrt = [](TestEnv &, QWidget *) { QVERIFY(KlassenDaten::umbenennen("07", "7", "8")); };
        f.beruehrtGezeigt = QStringLiteral("Cramer/Clara/8a");
        f.beruehrtGespeichert = QStringLiteral("/Anna/8a///Bernd/8a//Cramer/Clara/8a/");
        alle.push_back(f);
    }
    // Bereich 1/2, the list typed, gets a code elsewhere; A1 does.
    alle.push_back(listen(eintrag("JahrgLadenSEKI Fächerlisten", sekI, "07", "JahrgNeu1", bereich("07", 1, "Lat"),
                                  bereich("07", 4, "Mus")),
                          "07", "WP12", "JahrgWP12", "Spa"));

    // Upper secondary, Q1: Abel and Berg; Q2 beside it.
    const auto oberstufe = [](TestEnv &) {
        for (const char *jg : {"Q1", "Q2"})
            Fixture::yearGroup(jg, "Studienstufe", {{"JahrgFaecher", "Deu, Mat"}, {"JahrgSport", "Vol"}});
        Fixture::student("Q1", "Abel", "Anna");
        Fixture::student("Q1", "Berg", "Bernd");
        Fixture::subject("Mat", "Mathematik");
        Fixture::teacher("ALT", "Herr", "Alt");
    };
    const auto inAndererStufe = [](Fenster f) {
        f.andereStufe = Sicherung::andereStufe(QStringLiteral("Q1"), false);
        return f;
    };
    // A teacher's code changed on the teacher page (no one's tutor).
    alle.push_back(inAndererStufe(schuelerForm(eintrag("JahrgLadenOSt", oberstufe, "Q1", "JahrgNeu", abelUmbenannt("Q1"),
                                        [](TestEnv &, QWidget *) { QVERIFY(LehrerDaten::kuerzelAendern("ALT", "NEU")); }),
                                "Q1")));
    // The tutor typed follows his new code.
    {
        Fenster f = inAndererStufe(
            neuerSchueler(schuelerForm(eintrag("JahrgLadenOSt", oberstufe, "Q1", "JahrgNeu", {}, {}), "Q1"), "Q1",
                          "SchTutor", "ALT"));
        f.eingabeGespeichert = QStringLiteral("/Anna////Bernd///Cramer/Clara//ALT");
        f.aendernBeruehrt = [](TestEnv &, QWidget *) { QVERIFY(LehrerDaten::kuerzelAendern("ALT", "NEU")); };
        f.beruehrtGezeigt = QStringLiteral("Cramer/Clara/NEU");
        f.beruehrtGespeichert = QStringLiteral("/Anna////Bernd///Cramer/Clara//NEU");
        alle.push_back(f);
    }
    // The sports, the list typed, get a code elsewhere; a subject of the
    // subject list is renamed in the catalogue.
    alle.push_back(inAndererStufe(listen(eintrag("JahrgLadenOSt Fächerlisten", oberstufe, "Q1", "JahrgNeu", bereich("Q1", 7, "Ten"),
                                  [](TestEnv &, QWidget *) { QVERIFY(Katalog::umbenennen("Mat", "Mth")); }),
                          "Q1", "Sportkuerzel", "JahrgSport", "Bad")));
    return alle;
}

} // namespace Ungespeichert
