// What a user typed and has not saved, when a change made elsewhere (or by
// the window's own action on other rows, or a backup put back that its
// question somehow left the input to) reaches the window: the input stays
// on screen. Where the change touches the input
// the user is told that nothing is lost yet, and the next save is refused
// with "Neu laden" / "Abbruch": "Abbruch" keeps the input and writes
// nothing, "Neu laden" shows what is stored. Where it does not touch it,
// the window takes the change in and the save stores the input.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"
#include "support/ui/Sicherung.h"

#include "app/ui/Routing.h"
#include "choices/ui/ProfilWahl.h"
#include "choices/ui/WahlOSt.h"
#include "choices/ui/WahlenA.h"
#include "choices/ui/WahlenI.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/ui/AutoButton.h"
#include "common/ui/BevelButton.h"
#include "common/ui/ScopeGuard.h"
#include "courses/ui/KurseF.h"
#include "courses/ui/KurseFach.h"
#include "masterdata/Bereichslisten.h"
#include "masterdata/Katalog.h"
#include "masterdata/ProfilDaten.h"
#include "masterdata/ui/LehrerFaecher.h"
#include "yeargroups/KlassenDaten.h"
#include "yeargroups/OberstufeDaten.h"
#include "yeargroups/SchuelerDaten.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/KlassenJg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <QHash>

#include <functional>

using Bedienung::ctl;
using Bedienung::klick;
using Bedienung::tippen;

class TestEingabenBleiben : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void eingabeBleibt_data();
    void eingabeBleibt();
};

namespace {

// One sequence: the window opened on a row, the user's input, the change,
// the save, and what is stored of the input.
struct Fall {
    // The window class the row drives.
    QString fenster;
    std::function<QWidget *()> oeffnen;
    std::function<void(QWidget *)> eingeben;
    // What the window shows of the input.
    std::function<QString(QWidget *)> eingabe;
    std::function<void(TestEnv &, QWidget *)> aendern;
    std::function<void(QWidget *)> speichern;
    std::function<QString()> gespeichert;
    // The change touches the input: kept and refused. Else taken in, and
    // the save stores erwartet (when given).
    bool behalten = true;
    QString erwartet;
};

// Berg, by year group.
QHash<QString, qint64> berg;

QWidget *oeffnen(const QString &jahrgang, const char *knopf, int area, const char *liste = nullptr, int zeile = 0)
{
    Bedienung::waehleImStartfenster(jahrgang);
    QWidget *w = Routing::bringUp(Routing::buttonRoute(QString::fromLatin1(knopf), area));
    if (w && liste)
        Bedienung::zeileKlicken(ctl<QTreeWidget>(w, QString::fromLatin1(liste)), zeile);
    return w;
}

QString werte(const QString &sql, const QVariantList &param = {})
{
    QStringList out;
    for (const QVariantList &z : Fixture::rows(sql, param))
        for (const QVariant &v : z)
            out << v.toString();
    return out.join(QLatin1Char('/'));
}

void taste(QWidget *w) { QTest::keyClick(ctl<QTreeWidget>(w, "SchList"), 'a'); }

// The choice windows of 07 filtered on 7a, on Berg.
QWidget *aufBergIn7a(int area)
{
    QWidget *w = oeffnen("07", "Wahlein", area);
    auto *filter = ctl<QComboBox>(w, "popupwahl");
    filter->setCurrentIndex(filter->findText("7a"));
    Bedienung::zeileKlicken(ctl<QTreeWidget>(w, "SchList"), 1);
    return w;
}

// The student above the grid, without his class (a move changes it).
QString ueberschrift(QWidget *w)
{
    const QString text = ctl<QLabel>(w, "SchNa")->text();
    return text.left(text.indexOf(QStringLiteral(" (")));
}

// WahlenI: the toggles pressed, by name.
QString wahlenIMarken(QWidget *w)
{
    QStringList out;
    for (const char *spalte : {"W1", "W2", "E1", "E2"})
        for (int z = 0; z < 4; ++z)
            if (auto *b = w->findChild<BevelButton *>(QStringLiteral("%1_%2").arg(spalte).arg(z)); b && b->isChecked())
                out << b->objectName();
    return out.join(QLatin1Char(' ')) + QLatin1Char('|') + ueberschrift(w);
}

QString wahlenI(int area)
{
    return werte("SELECT Fach1, Fach2, Fach3, Fach4 FROM SchWahl_I WHERE SchNummer = ? AND Art = ?",
                 {berg.value("07"), area});
}

// The course windows on Bio with one course, Bio1, set up.
QWidget *kursfensterAufBio(const QString &jahrgang, int area)
{
    QWidget *w = oeffnen(jahrgang, "KurseEinr", area, "FachList", 0);
    tippen(ctl<QLineEdit>(w, "KurseGK"), "1");
    klick(ctl<QPushButton>(w, "KurseEinrichten"));
    return w;
}

// The teachers typed into the course rows, by course.
QString kurslehrer(QWidget *w)
{
    QStringList out;
    for (int i = 0; i < 4; ++i) {
        auto *kurs = w->findChild<QLineEdit *>(QStringLiteral("GK_%1").arg(i));
        auto *lehrer = w->findChild<QLineEdit *>(QStringLiteral("GKL_%1").arg(i));
        if (kurs && lehrer && !lehrer->text().isEmpty())
            out << kurs->text() + QLatin1Char(':') + lehrer->text();
    }
    return out.join(QLatin1Char(' '));
}

void lehrerInBio1(QWidget *w)
{
    for (int i = 0; i < 4; ++i)
        if (ctl<QLineEdit>(w, QStringLiteral("GK_%1").arg(i))->text() == "Bio1")
            tippen(ctl<QLineEdit>(w, QStringLiteral("GKL_%1").arg(i)), "Mue");
}

QString kurseMitLehrer(const QString &jahrgang, int area)
{
    return werte("SELECT FachKuerzel || KursNr, LehrerKuerzel FROM Kurse WHERE Jahrgang = ? AND Art = ? AND KursNr <> '0' "
                 "ORDER BY FachKuerzel, KursNr",
                 {jahrgang, area});
}

// The teacher page on Mül.
QWidget *lehrerseite()
{
    QWidget *w = LehrerFaecher::instance();
    auto *liste = ctl<QTreeWidget>(w, "LehrerList");
    Bedienung::zeileKlicken(liste, Bedienung::spalte(liste, 0).indexOf("Mül"));
    return w;
}

QString lehrerEditor(QWidget *w)
{
    return ctl<QLineEdit>(w, "LehrerKuerzel")->text() + QLatin1Char('/') + ctl<QLineEdit>(w, "LehrerName")->text();
}

QString lehrer() { return werte("SELECT LehrerKuerzel, LehrerName FROM Lehrer ORDER BY rowid"); }

// Berg moved to 7b in the student editor's save, or the classes renamed
// 7 -> 8: his choice rows stay as they are, and the window, filtered on
// 7a, lists all students.
void klassenwechsel(Fall &f, const QString &name)
{
    f.behalten = false;
    const bool umbenannt = name.contains("umbenannt");
    f.aendern = [umbenannt](TestEnv &, QWidget *w) {
        if (umbenannt) {
            QVERIFY(KlassenDaten::umbenennen("07", "7", "8"));
        } else {
            Db::Formular form;
            Db::read([&] { form = SchuelerDaten::formular("07", berg.value("07")); });
            QVERIFY(SchuelerDaten::aendern("07", {berg.value("07"), "Berg", "Bernd", "7b", QString()}, form));
        }
        auto *filter = ctl<QComboBox>(w, "popupwahl");
        QCOMPARE(filter->currentText(), QStringLiteral("alle Schüler"));
        QCOMPARE(filter->itemText(1), umbenannt ? QStringLiteral("8a") : QStringLiteral("7a"));
    };
}

// WahlOSt: the buttons pressed, by subject name.
QString wahlOStMarken(QWidget *w)
{
    auto *o = qobject_cast<WahlOSt *>(w);
    QStringList an;
    for (int i = 0; i < 3; ++i)
        if (o->Fach(i)->isChecked())
            an << o->Fach(i)->text();
    return an.join(QLatin1Char(' '));
}

// Berg's choice rows of the year group and his courses.
QString wahlenII(const QString &jahrgang)
{
    return werte("SELECT Art, Fach FROM SchWahl_II WHERE SchNummer = ? ORDER BY rowid", {berg.value(jahrgang)})
           + QLatin1Char('|')
           + werte("SELECT K.FachKuerzel || K.KursNr FROM SchKurse S JOIN Kurse K ON K.KursNummer = S.KursNummer "
                   "WHERE S.SchNummer = ? ORDER BY 1",
                   {berg.value(jahrgang)});
}

// 07 deleted and made again under its name, as the lower-secondary import
// does: other students, another list.
void neuAngelegt07()
{
    QVERIFY(Db::transaction([] {
        for (const char *t : {"Schueler", "SchWahl_I", "SchKurse", "Kurse", "Klassen", "Jahrgaenge"})
            Db::exec(QStringLiteral("DELETE FROM %1 WHERE Jahrgang = '07'").arg(QLatin1String(t)));
        Fixture::yearGroup("07", "07", {{"JahrgWP12", "Geo, Bio"}});
        Fixture::klasse("07", "7a", "a");
        Fixture::student("07", "Neu", "Nina", "7a");
        ProgramSignals::schuelerGespeichert("07");
    }));
}

Fall fall(const QString &name)
{
    Fall f;
    if (name.startsWith("WahlOSt: Jahrgang")) {
        f.fenster = QStringLiteral("WahlOSt");
        // Phy clicked for Berg; Q1 made anew in the upper-secondary window.
        f.oeffnen = [] { return oeffnen("Q1", "Wahlein", 3, "SchList", 1); };
        f.eingeben = [](QWidget *w) { klick(qobject_cast<WahlOSt *>(w)->Fach(2)); };
        f.eingabe = wahlOStMarken;
        f.aendern = [](TestEnv &, QWidget *) { QVERIFY(OberstufeDaten::neuerJahrgang("Q1", false)); };
        f.speichern = taste;
        f.gespeichert = [] { return werte("SELECT SchNummer, Fach FROM SchWahl_II ORDER BY rowid"); };
    } else if (name.startsWith("WahlOSt: Blockung")) {
        f.fenster = QStringLiteral("WahlOSt");
        // Berg chose Che and sits in Che1; Phy clicked; the blocking's save
        // moves him to Che2: his store keeps him there.
        f.behalten = false;
        f.oeffnen = [] {
            const qint64 che1 = Fixture::course("Q1", 3, "Che", "1", "K");
            Fixture::course("Q1", 3, "Che", "2", "K");
            Fixture::choiceII("Q1", berg.value("Q1"), "Che", "3", "K");
            Fixture::membership(berg.value("Q1"), che1, "Q1", 3);
            return oeffnen("Q1", "Wahlein", 3, "SchList", 1);
        };
        f.eingeben = [](QWidget *w) { klick(qobject_cast<WahlOSt *>(w)->Fach(2)); };
        f.eingabe = wahlOStMarken;
        f.aendern = [](TestEnv &, QWidget *) {
            // As the blocking writes the memberships: course by course anew.
            Db::exec("DELETE FROM SchKurse WHERE SchNummer = ? AND Jahrgang = 'Q1'", {berg.value("Q1")});
            Db::exec("INSERT INTO SchKurse (SchNummer, Art, Jahrgang, KursNummer, Status) SELECT ?, 3, 'Q1', KursNummer, 0 "
                     "FROM Kurse WHERE Jahrgang = 'Q1' AND FachKuerzel = 'Che' AND KursNr = '2'",
                     {berg.value("Q1")});
            ProgramSignals::kurseGespeichert("Q1", 3);
        };
        f.speichern = taste;
        f.gespeichert = [] { return wahlenII("Q1"); };
        f.erwartet = QStringLiteral("3/Che/3/Phy|Che2/Phy0");
    } else if (name.startsWith("ProfilWahl")) {
        f.fenster = QStringLiteral("ProfilWahl");
        // Pnw ranked first for Berg; the profile page renames it, or Pge.
        f.oeffnen = [] { return oeffnen("Q1", "Wahlein", 8, "SchList", 1); };
        f.eingeben = [](QWidget *w) { klick(qobject_cast<ProfilWahl *>(w)->W1(0)); };
        f.eingabe = [](QWidget *w) {
            auto *p = qobject_cast<ProfilWahl *>(w);
            return QString::number(p->W1(0)->isChecked()) + QLatin1Char('|') + ctl<QLabel>(w, "SchName")->text();
        };
        f.speichern = taste;
        f.gespeichert = [] {
            return werte("SELECT Fach1, R1, Fach2, R2, Fach3, R3 FROM SchWahl_I WHERE SchNummer = ? AND Art = 8",
                         {berg.value("Q1")})
                   + QLatin1Char('|') + werte("SELECT Wostu FROM Schueler WHERE SchNummer = ?", {berg.value("Q1")});
        };
        // A rename is no deletion: the mark follows the new code.
        f.behalten = false;
        if (name.contains("anderes")) {
            f.aendern = [](TestEnv &, QWidget *) { QVERIFY(ProfilDaten::kuerzelAendern("Q1", "Pge", "Pgs")); };
            f.erwartet = QStringLiteral("Pnw/1//2//3|4");
        } else {
            f.aendern = [](TestEnv &, QWidget *) { QVERIFY(ProfilDaten::kuerzelAendern("Q1", "Pnw", "Pnt")); };
            f.erwartet = QStringLiteral("Pnt/1//2//3|4");
        }
    } else if (name.startsWith("WahlOSt")) {
        f.fenster = QStringLiteral("WahlOSt");
        // Phy clicked for Berg; the catalogue renames Che, which his choice
        // does not name, or Phy itself: taken in.
        f.behalten = false;
        f.oeffnen = [] { return oeffnen("Q1", "Wahlein", 3, "SchList", 1); };
        f.eingeben = [](QWidget *w) { klick(qobject_cast<WahlOSt *>(w)->Fach(2)); };
        f.eingabe = wahlOStMarken;
        const bool eigenes = name.contains("geklickten");
        f.aendern = [eigenes](TestEnv &, QWidget *) { QVERIFY(Katalog::umbenennen(eigenes ? "Phy" : "Che", "Phx")); };
        // A deletion is no rename: kept and refused.
        if (name.contains("gelöscht")) {
            f.behalten = true;
            f.aendern = [](TestEnv &, QWidget *) { QVERIFY(Katalog::loeschen("Phy", Katalog::Fach)); };
        }
        f.speichern = taste;
        f.gespeichert = [] { return werte("SELECT Fach FROM SchWahl_II WHERE SchNummer = ?", {berg.value("Q1")}); };
        f.erwartet = QString::fromLatin1(eigenes ? "Phx" : "Phy");
    } else if (name.startsWith("WahlenI")) {
        f.fenster = QStringLiteral("WahlenI");
        f.oeffnen = [] { return aufBergIn7a(1); };
        f.eingeben = [](QWidget *w) { klick(ctl<BevelButton>(w, "W1_0")); };
        f.eingabe = wahlenIMarken;
        f.speichern = taste;
        f.gespeichert = [] { return wahlenI(1); };
        if (name.contains("angehängt")) {
            // A row more: taken in.
            f.behalten = false;
            f.aendern = [](TestEnv &, QWidget *) { QVERIFY(Bereichslisten::einfuegen("07", 1, {"Geo"}).gespeichert); };
        } else if (name.contains("gelöscht")) {
            f.aendern = [](TestEnv &, QWidget *) { QVERIFY(Katalog::loeschen("Bio", Katalog::Fach)); };
        } else if (name.contains("Kürzel")) {
            // Another code, or Bio itself, marked in the first row.
            f.behalten = false;
            const bool eigenes = name.contains("markierten");
            f.aendern = [eigenes](TestEnv &, QWidget *) { QVERIFY(Katalog::umbenennen(eigenes ? "Bio" : "Che", "Chm")); };
            f.erwartet = QString::fromLatin1(eigenes ? "Chm///" : "Bio///");
        } else if (name.contains("neu angelegt")) {
            f.aendern = [](TestEnv &, QWidget *) { neuAngelegt07(); };
        } else {
            klassenwechsel(f, name);
        }
    } else if (name.startsWith("WahlenA")) {
        f.fenster = QStringLiteral("WahlenA");
        // A1's first button turned on.
        f.oeffnen = [] { return aufBergIn7a(4); };
        f.eingeben = [](QWidget *w) {
            QRadioButton *b = qobject_cast<WahlenA *>(w)->W[0];
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        };
        f.eingabe = [](QWidget *w) {
            return QString::number(qobject_cast<WahlenA *>(w)->W[0]->isChecked()) + QLatin1Char('|') + ueberschrift(w);
        };
        if (name.contains("Kürzel")) {
            f.behalten = false;
            const bool eigenes = name.contains("markierten");
            f.aendern = [eigenes](TestEnv &, QWidget *) { QVERIFY(Katalog::umbenennen(eigenes ? "Bio" : "Phy", "Phx")); };
            f.erwartet = QString::fromLatin1(eigenes ? "Phx///" : "Bio///");
        } else {
            klassenwechsel(f, name);
        }
        f.speichern = taste;
        f.gespeichert = [] { return wahlenI(4); };
    } else if (name.startsWith("KurseFach")) {
        // Before "KurseF", which is its prefix.
        f.fenster = QStringLiteral("KurseFach");
        f.oeffnen = [] { return kursfensterAufBio("Q1", 3); };
        f.eingeben = lehrerInBio1;
        f.eingabe = kurslehrer;
        f.speichern = [](QWidget *w) { klick(ctl<AutoButton>(w, "speichern")); };
        f.gespeichert = [] { return kurseMitLehrer("Q1", 3); };
        if (name.contains("Katalog")) {
            // The subject shown gets another code: its rows follow with the
            // teacher typed (the course labels change, the teachers stay).
            f.behalten = false;
            f.eingabe = [](QWidget *w) { return kurslehrer(w).replace(QStringLiteral("Bil1:"), QStringLiteral("Bio1:")); };
            f.aendern = [](TestEnv &, QWidget *) { QVERIFY(Katalog::umbenennen("Bio", "Bil")); };
            f.erwartet = QStringLiteral("Bil1/Mue");
        } else {
            // A second course set up by the window itself.
            f.behalten = false;
            f.aendern = [](TestEnv &, QWidget *w) {
                tippen(ctl<QLineEdit>(w, "KurseGK"), "2");
                klick(ctl<QPushButton>(w, "KurseEinrichten"));
                QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'Q1' AND FachKuerzel = 'Bio' AND KursNr = '2'"), 1);
            };
        }
    } else if (name.startsWith("KurseF")) {
        f.fenster = QStringLiteral("KurseF");
        f.oeffnen = [] { return kursfensterAufBio("07", 1); };
        f.eingeben = lehrerInBio1;
        f.eingabe = kurslehrer;
        f.speichern = [](QWidget *w) { klick(ctl<AutoButton>(w, "Speichern")); };
        f.gespeichert = [] { return kurseMitLehrer("07", 1); };
        f.behalten = false;
        if (name.contains("angehängt"))
            f.aendern = [](TestEnv &, QWidget *) { QVERIFY(Bereichslisten::einfuegen("07", 1, {"Geo"}).gespeichert); };
        else if (name.contains("Katalog"))
            f.aendern = [](TestEnv &, QWidget *) { QVERIFY(Katalog::umbenennen("Che", "Chm")); };
        else {
            f.behalten = true;
            f.aendern = [](TestEnv &env, QWidget *) { Sicherung::ungefragt(env, {}, false); };
        }
    } else if (name.startsWith("Klassen")) {
        f.fenster = QStringLiteral("KlassenJg");
        f.oeffnen = [] {
            Bedienung::waehleImStartfenster("07");
            KlassenJg *k = KlassenJg::instance();
            Bedienung::zeileKlicken(ctl<QTreeWidget>(k, "KlassLibo"), 0);
            return static_cast<QWidget *>(k);
        };
        f.eingeben = [](QWidget *w) { tippen(ctl<QLineEdit>(w, "Tut1"), "Mue"); };
        f.eingabe = [](QWidget *w) { return ctl<QLineEdit>(w, "Tut1")->text(); };
        f.aendern = [](TestEnv &env, QWidget *) { Sicherung::ungefragt(env, {}, false); };
        f.speichern = [](QWidget *w) { klick(ctl<QWidget>(w, "KlasSpeichern")); };
        f.gespeichert = [] { return werte("SELECT KlasseKurz, Tutor1 FROM Klassen ORDER BY KlasseKurz"); };
    } else {
        f.fenster = QStringLiteral("LehrerFaecher");
        f.oeffnen = lehrerseite;
        f.eingeben = [](QWidget *w) { tippen(ctl<QLineEdit>(w, "LehrerName"), "Mueller"); };
        f.eingabe = [](QWidget *w) { return ctl<QLineEdit>(w, "LehrerName")->text(); };
        f.speichern = [](QWidget *w) { klick(ctl<QWidget>(w, "LehrerSpeichern")); };
        f.gespeichert = lehrer;
        if (name.contains("Sicherung")) {
            f.aendern = [](TestEnv &env, QWidget *) { Sicherung::ungefragt(env, {}, false); };
        } else {
            // Its own "ändern" of another code, then of the code shown.
            f.behalten = false;
            f.aendern = [](TestEnv &env, QWidget *w) {
                for (const auto &[von, nach] : {std::pair("Sch", "Scm"), std::pair("Mül", "Mlr")}) {
                    tippen(ctl<QLineEdit>(w, "von"), von);
                    tippen(ctl<QLineEdit>(w, "nach"), nach);
                    env.dialogs.answers << "Ändern";
                    klick(ctl<QWidget>(w, "LehrerAendern"));
                }
                QCOMPARE(lehrerEditor(w), QStringLiteral("Mlr/Mueller"));
            };
        }
    }
    return f;
}

// Lower secondary 07 (classes 7a, 7b) and main phase Q1, each with Abel and
// Berg in 7a; every list "Bio, Che, Phy"; the teachers Mül and Sch.
void aufbauen()
{
    const QString faecher = QStringLiteral("Bio, Che, Phy");
    Fixture::yearGroup("07", "07", {{"JahrgWP12", faecher}, {"JahrgWPA1", faecher}, {"JahrgWPA2", faecher}});
    Fixture::klasse("07", "7a", "a");
    Fixture::klasse("07", "7b", "b");
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", faecher}, {"JahrgProfile", "Pnw, Pge"}});
    Fixture::yearGroup("V1", "Vorstufe", {{"JahrgVS", faecher}});
    for (const char *p : {"Pnw", "Pge"}) {
        Db::exec(QStringLiteral("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel, ProfilFach1, "
                                "Pro1Stdn) VALUES (?, 'Q1', ?, ?, 'Bio', 4)"),
                 {Db::nextNumber("Profile", "ProfilNummer"), QStringLiteral("Profil ") + p, QString::fromLatin1(p)});
        Fixture::subject(p, QStringLiteral("Profil ") + p, 8);
    }
    for (const char *j : {"07", "Q1", "V1"}) {
        Fixture::student(j, "Abel", "Anna", "7a");
        berg[QString::fromLatin1(j)] = Fixture::student(j, "Berg", "Bernd", "7a");
    }
    for (const char *c : {"Bio", "Che", "Phy", "Geo"})
        Fixture::subject(c, QString::fromLatin1(c) + QStringLiteral("-Kurs"));
    Fixture::teacher("Mül", "Frau", "Müller");
    Fixture::teacher("Sch", "Herr", "Schmidt");
    Fixture::teacher("Mue", "Herr", "Mueller");
}

} // namespace

void TestEingabenBleiben::cleanup()
{
    for (QWidget *w : std::initializer_list<QWidget *> {WahlenI::existing(), WahlenA::existing(), WahlOSt::existing(),
                                                        ProfilWahl::existing(), JahrgLadenOSt::existing(),
                                                        KurseF::existing(), KurseFach::existing(), KlassenJg::existing(),
                                                        LehrerFaecher::existing(), Startfenster::existing()})
        delete w;
}

void TestEingabenBleiben::eingabeBleibt_data()
{
    QTest::addColumn<QString>("name");
    for (const char *n : {"WahlOSt: anderes Kürzel im Katalog umbenannt", "WahlenI: Code an die Liste angehängt",
                          "WahlenI: Schüler in eine andere Klasse", "WahlenI: Klassen umbenannt 7 -> 8",
                          "WahlenA: Schüler in eine andere Klasse", "WahlenA: Klassen umbenannt 7 -> 8",
                          "KurseF: Code an die Liste angehängt", "KurseF: anderes Kürzel im Katalog umbenannt",
                          "KurseFach: Kürzel des gezeigten Fachs im Katalog umbenannt", "KurseFach: Kurse einrichten",
                          "Lehrerseite: eigenes Ändern eines Kürzels", "KurseF: Sicherung zurückgeholt",
                          "Klassen: Sicherung zurückgeholt", "Lehrerseite: Sicherung zurückgeholt",
                          "WahlenI: anderes Kürzel im Katalog umbenannt", "WahlenA: anderes Kürzel im Katalog umbenannt",
                          "WahlOSt: Blockung setzt ihn in einen anderen Kurs des Fachs",
                          "ProfilWahl: Kürzel des markierten Profils umbenannt", "ProfilWahl: anderes Profilkürzel umbenannt",
                          "WahlOSt: Jahrgang neu angelegt",
                          "WahlenI: Jahrgang neu angelegt", "WahlOSt: Kürzel des geklickten Fachs umbenannt",
                          "WahlenI: Kürzel des markierten Fachs umbenannt", "WahlenA: Kürzel des markierten Fachs umbenannt",
                          "WahlOSt: geklicktes Fach im Katalog gelöscht", "WahlenI: markiertes Fach im Katalog gelöscht"})
        QTest::newRow(n) << QString::fromUtf8(n);
}

void TestEingabenBleiben::eingabeBleibt()
{
    QFETCH(QString, name);
    TestEnv env;
    aufbauen();
    const Fall f = fall(name);
    QWidget *w = f.oeffnen();
    QVERIFY(w);
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), f.fenster);
    f.eingeben(w);
    const QString getippt = f.eingabe(w);
    QVERIFY(!getippt.isEmpty());
    env.dialogs.clear();

    f.aendern(env, w);
    if (QTest::currentTestFailed()) {
        qWarning() << env.dialogs.texts();
        return;
    }
    // The input is on screen, whatever came.
    QCOMPARE(f.eingabe(w), getippt);
    const QString stand = f.gespeichert();
    const auto gesagt = [&](const QString &teil) {
        return int(std::count_if(env.dialogs.shown.cbegin(), env.dialogs.shown.cend(),
                             [&](const ScriptedDialogs::Shown &s) { return s.text.contains(teil); }));
    };
    if (!f.behalten) {
        // Taken in: no word of keeping, the input still counts as unsaved,
        // and the save stores it.
        QCOMPARE(gesagt("Eingabe"), 0);
        QVERIFY(!ScopeGuard::of(w)->ungespeichert().isEmpty());
        env.dialogs.clear();
        f.speichern(w);
        QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
        QVERIFY2(f.gespeichert() != stand, qPrintable(f.eingabe(w)));
        if (!f.erwartet.isEmpty())
            QCOMPARE(f.gespeichert(), f.erwartet);
        return;
    }
    // Kept: one word that nothing is lost yet.
    QCOMPARE(gesagt("Ihre Eingabe ("), 1);
    QCOMPARE(gesagt("„Neu laden“ angeboten"), 1);

    // Its save is refused; "Abbruch" keeps the input and writes nothing.
    env.dialogs.clear();
    env.dialogs.answers << "Abbruch";
    f.speichern(w);
    QCOMPARE(env.dialogs.shown.size(), 1);
    const ScriptedDialogs::Shown frage = env.dialogs.shown.first();
    QVERIFY2(frage.text.startsWith("Inzwischen "), qPrintable(frage.text));
    QVERIFY(frage.text.endsWith(" Es wurde nichts gespeichert. Soll das Fenster neu geladen werden?"));
    QCOMPARE(frage.buttons, (QStringList {"Neu laden", "Abbruch"}));
    QCOMPARE(f.gespeichert(), stand);
    QCOMPARE(f.eingabe(w), getippt);

    // "Neu laden" shows what is stored.
    env.dialogs.clear();
    env.dialogs.answers << "Neu laden";
    f.speichern(w);
    QCOMPARE(f.gespeichert(), stand);
    QVERIFY(f.eingabe(w) != getippt);
}

QTEST_MAIN(TestEingabenBleiben)
#include "tst_eingabenbleiben.moc"
