// The confirmation sheets and the profile reports of the upper-secondary
// evaluation window, on one small year group: 3 profiles, 8 students.
#include "support/ExternalTools.h"
#include "support/TestEnv.h"

#include "common/print/Drucken.h"

#include "reports/OStBestaetigung.h"
#include "reports/OStHilfe.h"
#include "reports/OStProfile.h"
#include "reports/OStWahlliste.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace OStAuswertung;
using namespace OStHilfe;

class TestOStProfile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void bogenAnfrage_data();
    void bogenAnfrage();
    void bogenPasstAufDieSeite_data();
    void bogenPasstAufDieSeite();
    void bogenStundenUndHalbjahr();
    void bogenZweiSchuelerEinesNamens();
    void bogenLangeNamenVorDenStunden_data();
    void bogenLangeNamenVorDenStunden();
    void bogenZuLangerNameGekuerzt();
    void langerBogenGehtWeiter();

    void wahlProfZaehltJeSpalte();
    void ersatzwahlenErsterTreffer();
    void kernfaecherEaVorImProfil();
    void profiluebersicht();
    void profillisteBrichtBei812();
    void ohneProfil();

private:
    std::unique_ptr<TestEnv> env;
    QList<qint64> s; // s[1] .. s[8]
};

// Profiles PrA (Deu, Eng), PrB (Mat, Bio), PrC (Kun); students 1..8:
//   1 A,B,C  2 A,C,B  3 B,A,C  4 C,B,A  5 A,A,-  6 no row  7 -,B,-  8 B,C,A
void TestOStProfile::init()
{
    env = std::make_unique<TestEnv>();
    jahrgang();
    Db::exec("DELETE FROM Profile");
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel, ProfilFach1, PF1Lehrer, Pro1Stdn, "
             "ProfilFach2, PF2Lehrer, Pro2Stdn) VALUES "
             "(1, 'Q1', 'Alpha', 'PrA', 'Deu', 'MUE', 3, 'Eng', 'SCH', 3), (2, 'Q1', 'Beta', 'PrB', 'Mat', 'KOC', 3, 'Bio', 'LIN', 2), "
             "(3, 'Q1', 'Gamma', 'PrC', 'Kun', 'ROT', 2, '', '', 0)");
    Fixture::subject("Eng", "Englisch", 3);
    Fixture::subject("Bio", "Biologie", 3);
    Fixture::subject("Kun", "Kunst", 3);
    Fixture::subject("PrC", "Profil Gamma (Katalog)", 8);
    KurseTest::liste(8, {"PrA", "PrB", "PrC"});
    s = {0};
    const QStringList namen {"", "Adam", "Bauer", "Cramer", "Dorn", "Ebert", "Fuchs", "Graf", "Horn"};
    for (int i = 1; i <= 8; ++i)
        s << Fixture::student("Q1", namen[i], "V", QString("1%1").arg(i));
    const QList<QStringList> wahl {{}, {"PrA", "PrB", "PrC"}, {"PrA", "PrC", "PrB"}, {"PrB", "PrA", "PrC"}, {"PrC", "PrB", "PrA"},
                                   {"PrA", "PrA", ""}, {}, {"", "PrB", ""}, {"PrB", "PrC", "PrA"}};
    for (int i = 1; i <= 8; ++i)
        if (i != 6)
            Fixture::choiceI("Q1", s[i], 8, wahl[i], {1, 2, 3, 0});
    Fixture::choiceI("Q2", s[6], 8, {"PrA"}); // another year group's row
}

void TestOStProfile::cleanup() { env.reset(); }

// ---- 25.104 ----

void TestOStProfile::bogenAnfrage_data()
{
    QTest::addColumn<QString>("zurueck");
    QTest::addColumn<QString>("zweiteZeile");
    QTest::newRow("date") << "14.03.2025" << "und ihn bis Freitag, 14. März 2025 bei der Tutorin/dem Tutor abgeben.";
    QTest::newRow("empty") << "" << "und ihn innerhalb von einer Woche bei der Tutorin/dem Tutor abgeben.";
    QTest::newRow("no date") << "31.02.2025" << "und ihn innerhalb von einer Woche bei der Tutorin/dem Tutor abgeben.";
}

void TestOStProfile::bogenAnfrage()
{
    QFETCH(QString, zurueck);
    QFETCH(QString, zweiteZeile);
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English)); // whatever the program's language
    QCOMPARE(Belegbogen::anfrage(zurueck), "Bitte diesen Belegbogen auf Richtigkeit prüfen\n" + zweiteZeile);
    QLocale::setDefault(vorher);
}

static Belegbogen::Bogen bogen(int profilFaecher, int kurse)
{
    Belegbogen::Bogen b;
    b.vorname = "Anna";
    b.name = "Adam";
    b.profil = Belegbogen::Bogen::Gefunden;
    b.profilName = "Alpha";
    for (int i = 0; i < profilFaecher; ++i)
        b.profilFaecher.push_back({QString("P%1").arg(i), 2});
    for (int i = 0; i < kurse; ++i)
        b.kurse.push_back({QString("K%1").arg(i), 3});
    return b;
}

void TestOStProfile::bogenPasstAufDieSeite_data()
{
    // Five profile subjects (lines 7-11), further courses from line 13:
    // four end at c = 17, (17 + 8) x 14 + 40 = 390; five at 18: 404.
    QTest::addColumn<int>("kurse");
    QTest::addColumn<int>("seite");
    QTest::addColumn<qint64>("y");
    QTest::newRow("c 17 stays") << 4 << 0 << qint64(420);
    QTest::newRow("c 18 moves") << 5 << 1 << qint64(20);
}

void TestOStProfile::bogenPasstAufDieSeite()
{
    QFETCH(int, kurse);
    QFETCH(int, seite);
    QFETCH(qint64, y);
    Belegbogen::Daten d;
    d.wostu = false;
    d.boegen = {bogen(5, kurse), bogen(2, 1), bogen(2, 1)};
    const Drucken::Plan plan = Belegbogen::plane(d, OStHilfe::seite(595, 842));
    QCOMPARE(text(plan, "(1)  Anna Adam").y, qint64(40));
    QCOMPARE(texte(plan, "Weitere Fächer: ")[0].y, qint64(40 + 14 * 13));
    const Schritt zweiter = text(plan, "(2)  Anna Adam");
    QCOMPARE(zweiter.seite, seite);
    QCOMPARE(zweiter.y, y);
    // The third sheet always starts a page.
    QCOMPARE(text(plan, "(3)  Anna Adam").y, qint64(20));
    QCOMPARE(text(plan, "(3)  Anna Adam").seite, seite + 1);
}

void TestOStProfile::bogenLangeNamenVorDenStunden_data()
{
    // The hours stand right-aligned at 397; a name must end before them.
    QTest::addColumn<bool>("wostu");
    QTest::addColumn<qint64>("rechts");
    QTest::newRow("mit Wochenstunden") << true << qint64(380);
    QTest::newRow("ohne Wochenstunden") << false << qint64(550);
}

void TestOStProfile::bogenLangeNamenVorDenStunden()
{
    QFETCH(bool, wostu);
    QFETCH(qint64, rechts);
    const QString lang = QStringLiteral("Turnen an Geräten und am Boden (1. Halbjahr)");
    Belegbogen::Daten d;
    d.wostu = wostu;
    Belegbogen::Bogen b = bogen(2, 0);
    b.profilFaecher[0].name = QStringLiteral("Politik-Gesellschaft-Wirtschaft und Philosophie");
    b.kurse.push_back({lang, 2});
    d.boegen = {b};
    const Drucken::Plan plan = Belegbogen::plane(d, seite(595, 842));
    for (const QString &name : {lang, b.profilFaecher[0].name}) {
        const Schritt s = text(plan, name);
        QCOMPARE(s.art, Schritt::Passend);
        QCOMPARE(s.x, qint64(200));
        QVERIFY2(s.x + s.breite <= rechts, qPrintable(name));
    }
}

void TestOStProfile::bogenZuLangerNameGekuerzt()
{
    // A name still too wide at the smallest size ran on into the hours
    // column: in the printed sheet it ends in "…" before the hours.
    const QString lang = QStringLiteral("Turnen an Geräten, Bodenturnen, Akrobatik und Trampolinspringen in der Halle "
                                        "(1. Halbjahr)");
    Belegbogen::Daten d;
    d.heute = QDate(2025, 3, 1);
    d.anfrage = Belegbogen::anfrage(QString());
    Belegbogen::Bogen b = bogen(2, 0);
    b.kurse.push_back({lang, 7});
    b.kurse.push_back({QStringLiteral("Schwimmen (2. Halbjahr)"), 2});
    d.boegen = {b};
    seite(595, 842); // the print font and size
    const Drucken::Report bericht = [&](QPainter *&g, qint64 w, qint64 h) {
        if (!Drucken::SeiteEinrichten(g, w, h))
            return;
        Drucken::Texteigenschaft(g);
        Drucken::zeichne(g, w, h, Belegbogen::plane(d, Drucken::Seite::fuer(w, h)));
    };
    const QString pdf = env->root() + QStringLiteral("/bogen.pdf");
    QVERIFY(Drucken::zeichnePdf(bericht, pdf));
    if (const QString bilder = qEnvironmentVariable("ORDALIS_SHOTS"); !bilder.isEmpty()) {
        QFile::remove(bilder + QStringLiteral("/bestaetigung.pdf"));
        QFile::copy(pdf, bilder + QStringLiteral("/bestaetigung.pdf"));
    }
    const ExternalTools::Result r = ExternalTools::run(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    QVERIFY2(r.ok, qPrintable(r.error));
    struct Wort {
        double x0, y0, x1;
        QString text;
    };
    QList<Wort> woerter;
    static const QRegularExpression wort(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    for (auto m = wort.globalMatch(QString::fromUtf8(r.output)); m.hasNext();) {
        const auto t = m.next();
        woerter.append({t.captured(1).toDouble(), t.captured(2).toDouble(), t.captured(3).toDouble(), t.captured(4)});
    }
    auto zeile = [&](const QString &erstes) {
        QList<Wort> out;
        const auto a = std::find_if(woerter.cbegin(), woerter.cend(), [&](const Wort &w) { return w.text == erstes; });
        if (a != woerter.cend())
            for (const Wort &w : woerter)
                if (std::abs(w.y0 - a->y0) < 5)
                    out << w;
        return out;
    };
    const QList<Wort> turnen = zeile(QStringLiteral("Turnen"));
    QStringList texte;
    for (const Wort &w : turnen)
        texte << w.text;
    // The name, cut; then the hours and their word, clear of it.
    QVERIFY2(texte.size() >= 4 && texte.at(texte.size() - 3).endsWith(QChar(0x2026)) && texte.at(texte.size() - 2) == "7"
                 && texte.last() == "Wochenstunden",
             qPrintable(texte.join(QLatin1Char('|'))));
    QVERIFY2(turnen.at(texte.size() - 3).x1 < turnen.at(texte.size() - 2).x0,
             qPrintable(QStringLiteral("%1 reaches %2").arg(turnen.at(texte.size() - 3).x1).arg(turnen.at(texte.size() - 2).x0)));
    // A name that fits is drawn whole.
    QCOMPARE(zeile(QStringLiteral("Schwimmen")).size(), 5);
    QCOMPARE(zeile(QStringLiteral("Schwimmen")).at(2).text, QStringLiteral("Halbjahr)"));
}

void TestOStProfile::bogenStundenUndHalbjahr()
{
    // Alpha with 3 + 3 + 2 + 2 hours; courses of 4 and 2 hours: 16.
    Db::exec("UPDATE Profile SET ProfilFach3 = 'Kun', Pro3Stdn = 2, ProfilFach4 = 'Bio', Pro4Stdn = 2, Pro5Stdn = 0 "
             "WHERE ProfilKuerzel = 'PrA'");
    Fixture::membership(s[1], Fixture::course("Q1", 3, "Mat", "1", "eA", 1, 4), "Q1", 3);
    Fixture::membership(s[1], Fixture::course("Q1", 7, "Fus", "1", "S", 1, 2), "Q1", 7);
    Fixture::membership(s[1], Fixture::course("Q1", 8, "PrA", "1", "P", 1, 9), "Q1", 8); // profile course: not listed
    Fixture::membership(s[2], Fixture::course("Q1", 7, "Sch", "1", "S", 2, 2), "Q1", 7);
    Fixture::membership(s[2], Fixture::course("Q1", 7, "Fus", "2", "S", 3, 2), "Q1", 7);
    const Belegbogen::Daten d = Belegbogen::lade(Jahrgang::laden("Q1"), 3, "2024/25", "", true);
    QCOMPARE(int(d.boegen.size()), 8);
    const Belegbogen::Bogen &adam = d.boegen[0];
    QCOMPARE(adam.profilFaecher.size(), std::size_t(4));
    QCOMPARE(adam.kurse.size(), std::size_t(2));
    QCOMPARE(adam.kurse[0].name, QString("MATHEMATIK")); // higher level in capitals
    QCOMPARE(adam.kurse[1].name, QString("Fußball (1. Halbjahr)"));
    QCOMPARE(d.boegen[1].kurse[0].name, QString("Schwimmen (2. Halbjahr)"));
    QCOMPARE(d.boegen[1].kurse[1].name, QString("Fußball"));
    QCOMPARE(Belegbogen::halbjahr(3, 1), QString());
    // A student without a profile row; one with an empty first choice.
    QCOMPARE(d.boegen[5].profil, Belegbogen::Bogen::KeineWahl);
    QCOMPARE(d.boegen[6].profil, Belegbogen::Bogen::Unbekannt);

    const Drucken::Plan plan = Belegbogen::plane(d, seite(595, 842));
    const Schritt zehn = texte(plan, "10")[0]; // Adam's profile hours
    QCOMPARE(zehn.x, qint64(397));
    QCOMPARE(zehn.y, qint64(40 + 14 * 10)); // on the last profile line
    QCOMPARE(texte(plan, "16")[0].y, qint64(40 + 14 * 14));
    QCOMPARE(texte(plan, "'Alpha'").size(), 3); // three chose Alpha first
    QCOMPARE(texte(plan, "'Alpha'")[0].x, qint64(200));
    // Without a profile row the first course stands on line 6; students
    // without any course still get a whole sheet.
    QCOMPARE(texte(plan, "Bestätigung der Kurswahl").size(), 8);
    QVERIFY(env->dialogs.shown.isEmpty());
}

void TestOStProfile::bogenZweiSchuelerEinesNamens()
{
    // Twins in one class by their number, a third of the name by his class;
    // a namesake with another first name stays as he is.
    const qint64 a = Fixture::student("Q1", "Krüger", "Jan-Ole", "10a");
    const qint64 b = Fixture::student("Q1", "Krüger", "Jan-Ole", "10a");
    Fixture::student("Q1", "Krüger", "Jan-Ole", "10b");
    Fixture::student("Q1", "Krüger", "Jana", "10a");
    const Belegbogen::Daten d = Belegbogen::lade(Jahrgang::laden("Q1"), 3, "2024/25", "", true);
    const Drucken::Plan plan = Belegbogen::plane(d, seite(595, 842));
    QStringList koepfe;
    for (const Schritt &t : plan.schritte())
        if (t.text.contains(QStringLiteral("Krüger")))
            koepfe << t.text.section(QLatin1String("  "), 1);
    koepfe.removeDuplicates(); // a sheet's head stands on each of its pages
    QCOMPARE(koepfe, QStringList({QString("Jan-Ole Krüger (Nr. %1)").arg(a), QString("Jan-Ole Krüger (Nr. %1)").arg(b),
                                  "Jan-Ole Krüger (10b)", "Jana Krüger"}));
}

void TestOStProfile::langerBogenGehtWeiter()
{
    // The fault: a sheet longer than its page ran off the paper.
    Belegbogen::Daten d;
    d.boegen = {bogen(2, 70)};
    const Drucken::Seite sz = seite(595, 842);
    const Drucken::Plan plan = Belegbogen::plane(d, sz);
    QCOMPARE(seiten(plan), 2);
    QCOMPARE(texte(plan, "(1)  Anna Adam").size(), 2);
    QCOMPARE(text(plan, "K69").seite, 1);
    QCOMPARE(ausserhalb(plan, sz), QString());
}

// ---- 25.105 to 25.111 ----

void TestOStProfile::wahlProfZaehltJeSpalte()
{
    const WahlProf::Daten d = WahlProf::lade(Jahrgang::laden("Q1"), 8, {"PrA", "PrB", "PrC"});
    QCOMPARE(d.profile[0].name, QString("Alpha"));
    QCOMPARE(d.profile[0].wahl, (std::array<qint64, 3> {3, 2, 2}));
    QCOMPARE(d.profile[1].wahl, (std::array<qint64, 3> {2, 3, 1})); // an empty first slot counts nowhere
    QCOMPARE(d.profile[2].wahl, (std::array<qint64, 3> {1, 2, 2}));
    const Drucken::Plan plan = WahlProf::plane(d, seite(595, 842));
    QCOMPARE(text(plan, "Alpha").y, qint64(86));
    // With 60 profiles the list goes on on the next page under its heads.
    WahlProf::Daten viele;
    for (int i = 1; i <= 60; ++i)
        viele.profile.push_back({QString("Profil %1").arg(i), {1, 0, 0}});
    const Drucken::Seite sz = seite(595, 842);
    const Drucken::Plan lang = WahlProf::plane(viele, sz);
    QCOMPARE(seiten(lang), 2);
    QCOMPARE(texte(lang, "Wahl 1").size(), 2);
    QCOMPARE(ausserhalb(lang, sz), QString());
}

void TestOStProfile::ersatzwahlenErsterTreffer()
{
    const ProfErsatz::Daten a = ProfErsatz::lade("Q1", "PrA");
    // A code in any letter case is the same code.
    QCOMPARE(ProfErsatz::lade("Q1", "pra").erstwahl, a.erstwahl);
    QCOMPARE(a.erstwahl, QStringList({"Adam, V(11)", "Bauer, V(12)", "Ebert, V(15)"}));
    QCOMPARE(a.ersatz1.size(), std::size_t(1)); // student 5 counts as first choice only
    QCOMPARE(a.ersatz1[0].erstwahl, QString("PrB"));
    QCOMPARE(a.ersatz2.size(), std::size_t(2));
    const Drucken::Plan plan = ProfErsatz::plane(a, 10, seite(595, 842));
    QCOMPARE(text(plan, "Adam, V").y, qint64(74));
    QCOMPARE(text(plan, "(11)").x, qint64(147));
    QCOMPARE(text(plan, "Cramer, V(13)").x, qint64(180));
    QCOMPARE(text(plan, "3").y, qint64(74 + 3 * 13)); // totals below three rows
    QCOMPARE(text(plan, "1").x, qint64(180));
}

void TestOStProfile::kernfaecherEaVorImProfil()
{
    Fixture::membership(s[1], Fixture::course("Q1", 3, "Deu", "1", "eA"), "Q1", 3);
    Fixture::membership(s[1], Fixture::course("Q1", 3, "Mat", "1", "eA"), "Q1", 3);
    Fixture::membership(s[1], Fixture::course("Q1", 3, "Frz", "1", "K"), "Q1", 3);
    const ProfKern::Daten d = ProfKern::lade(Jahrgang::laden("Q1"), 8, "PrA");
    QCOMPARE(d.profilName, QString("Alpha"));
    QCOMPARE(int(d.schueler.size()), 3); // first choices only
    QCOMPARE(d.schueler[0].stufe, (std::array<QString, 4> {"eA", "eA", "im Profil", ""}));
    QCOMPARE(d.schueler[1].stufe, (std::array<QString, 4> {"im Profil", "", "im Profil", ""}));
    const Drucken::Plan plan = ProfKern::plane(d, 10, seite(595, 842));
    QCOMPARE(texte(plan, "eA")[0].x2, qint64(270));
    QVERIFY(text(plan, "Profilwahlen + erhöhtes Niveau der Kernfächer  -  Profil: Alpha").seite == 0);
}

void TestOStProfile::profiluebersicht()
{
    ProfilUebersicht::Daten d = ProfilUebersicht::lade("Q1");
    QCOMPARE(int(d.profile.size()), 3);
    QCOMPARE(d.profile[0].anzahl, QString("3"));
    QCOMPARE(d.profile[0].fach[1], QString("Englisch"));
    const Drucken::Plan plan = ProfilUebersicht::plane(d, seite(595, 842));
    QCOMPARE(text(plan, "Alpha (PrA)").y, qint64(68));
    QCOMPARE(text(plan, "Gamma (PrC)").y, qint64(68 + 6 * 18));
    QCOMPARE(text(plan, " ()").x, qint64(310)); // the empty half beside Gamma
    QVERIFY(env->dialogs.shown.isEmpty());
    // A 15th profile: the message, and the first 14 by name.
    for (int i = 4; i <= 15; ++i)
        Db::exec("INSERT INTO Profile (Jahrgang, ProfilName, ProfilKuerzel, ProfilFach5) VALUES ('Q1', ?, ?, 'Kun')",
                 {QString("Zeta %1").arg(i, 2, 10, QChar('0')), QString("P%1").arg(i, 2, 10, QChar('0'))});
    d = ProfilUebersicht::lade("Q1");
    QCOMPARE(env->dialogs.texts(), QStringList({"Zu viele Profile."}));
    QCOMPARE(int(d.profile.size()), 14);
    QCOMPARE(d.profile.back().name, QString("Zeta 14"));
    // Seven rows with a fifth subject run past one page: the rest follows.
    const Drucken::Seite sz = seite(595, 842);
    const Drucken::Plan lang = ProfilUebersicht::plane(d, sz);
    QCOMPARE(seiten(lang), 2);
    QCOMPARE(texte(lang, "Profile").size(), 2);
    QCOMPARE(ausserhalb(lang, sz), QString());
}

void TestOStProfile::profillisteBrichtBei812()
{
    const ProfListe::Daten d = ProfListe::lade(Jahrgang::laden("Q1"), 8, "PrA");
    QCOMPARE(d.schueler, QStringList({"Adam, V(11)", "Bauer, V(12)", "Ebert, V(15)"}));
    QCOMPARE(d.faecher, QStringList({"Deutsch", "Englisch"}));
    // Four subject names at size 10: names at 75 .. 114, "Name" at 140,
    // first student at 153; a row below 812 moves to the next page.
    ProfListe::Daten viele;
    viele.profilName = "Alpha";
    viele.faecher = QStringList {"A", "B", "C", "D"};
    for (int i = 1; i <= 60; ++i)
        viele.schueler << QString("Name%1, V(11)").arg(i);
    const Drucken::Plan plan = ProfListe::plane(viele, 10, seite(595, 842));
    QCOMPARE(texte(plan, "Name")[0].y, qint64(140));
    QCOMPARE(text(plan, "Name1, V").y, qint64(153));
    QCOMPARE(text(plan, "Name51, V").y, qint64(803));
    QCOMPARE(text(plan, "Name51, V").seite, 0);
    QCOMPARE(text(plan, "Name52, V").seite, 1);
    QCOMPARE(text(plan, "Name52, V").y, qint64(88));
    QCOMPARE(text(plan, "60").seite, 1);
    QVERIFY(ProfListe::plane(ProfListe::lade(Jahrgang::laden("Q1"), 8, "Xyz"), 10, seite(595, 842)).schritte().empty());
}

void TestOStProfile::ohneProfil()
{
    // Student 6 has only another year group's row; student 7's empty first
    // choice still counts as a choice.
    const KontrolleProfil::Daten d = KontrolleProfil::lade("Q1");
    QCOMPARE(d.schueler, QStringList({"Fuchs, V(16)"}));
    KontrolleProfil::Daten viele;
    for (int i = 1; i <= 300; ++i)
        viele.schueler << QString("S%1, V(11)").arg(i);
    const Drucken::Seite sz = seite(595, 842);
    const Drucken::Plan plan = KontrolleProfil::plane(viele, sz);
    QCOMPARE(text(plan, "S1, V").y, qint64(76));
    QCOMPARE(text(plan, "S4, V").x, qint64(408));
    QCOMPARE(text(plan, "S5, V").y, qint64(90));
    QCOMPARE(seiten(plan), 2);
    QCOMPARE(texte(plan, "Schüler ohne Profil:").size(), 2);
    QCOMPARE(ausserhalb(plan, sz), QString());

    // Every student with his or her three profile choices.
    const Wahlliste::Daten w = Wahlliste::lade(Jahrgang::laden("Q1"), 8, 8, "Wahlen zu den Profilen ");
    QCOMPARE(w.schueler[0].wahl, (std::array<QString, 3> {"Alpha", "Beta", "Gamma"}));
    QVERIFY(!w.schueler[5].mitWahl);
}

QTEST_MAIN(TestOStProfile)
#include "tst_ostprofile.moc"
