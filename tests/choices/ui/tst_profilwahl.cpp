// The profile choice window driven as a user does: the grid on opening,
// marking, storing with the keys and arrows, the import, the rebuild, and
// the profile choice results afterwards.
#include "support/ui/Bedienung.h"
#include "choices/profilwahl_helpers.h"

#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "choices/ui/ProfilWahl.h"
#include "common/print/Drucken.h"
#include "common/ui/Farben.h"
#include "common/ui/ScopeGuard.h"
#include "common/ui/SelectCellLB.h"
#include "masterdata/ui/LehrerFaecher.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "reports/OStAuswertung.h"
#include "reports/OStBerichte.h"
#include "reports/OStProfile.h"
#include "support/ExternalTools.h"

#include <QDir>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

using namespace ProfilTest;
using Bedienung::bild;
using Bedienung::ctl;
using Bedienung::klick;

class TestProfilWahlFenster : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void oeffnen();
    void ohneProfile();
    void aehnlicheLangeNamen();
    void markieren();
    void speichernWeiterImportieren();
    void fehlgeschlagenesSpeichernBleibtStehen();
    void rekonstruieren();
    void buchstabenleiste();
    void fremderJahrgangAendertNichts_data();
    void fremderJahrgangAendertNichts();
    void eigeneSpeicherungNachAnderemJahrgang_data();
    void eigeneSpeicherungNachAnderemJahrgang();
    void folgtDerGespeichertenProfilliste();
    void folgtDemJahrgangsfenster();
    void folgtDerProfilseite();
    void umbenanntesProfilBleibtMarkiert();
    void ohneMarkeKeineZeile();
};

namespace {

QStringList codes(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

ProfilWahl *fenster()
{
    auto *w = qobject_cast<ProfilWahl *>(Routing::bringUp(Routing::buttonRoute("Wahlein", 8)));
    if (w)
        w->show();
    return w;
}

QTreeWidget *liste(ProfilWahl *w) { return ctl<QTreeWidget>(w, "SchList"); }

int zeile(ProfilWahl *w) { return Bedienung::ersteAusgewaehlte(liste(w)); }

void zeileKlicken(ProfilWahl *w, int z) { Bedienung::zeileKlicken(liste(w), z); }

// A row of the grid as the user sees it: the rank radio on, "P" pressed,
// and the colour of the profile button.
QString reihe(ProfilWahl *w, int r)
{
    QString s = w->W1(r)->isChecked() ? "1" : w->W2(r)->isChecked() ? "2" : w->W3(r)->isChecked() ? "3" : "-";
    if (w->Prof(r)->isChecked())
        s += "P";
    const QColor c = w->Prof(r)->faceColour();
    s += c == Farben::rotFarbe() ? "/rot" : c == Farben::rosa1Farbe() ? "/rosa" : c == Farben::weissFarbe() ? "/weiss" : "/?";
    return s;
}

bool sichtbar(ProfilWahl *w, const char *name) { return ctl<QWidget>(w, name)->isVisible(); }

// How the 2nd and 3rd rank of the student's profile choice are stored.
QVariantList leereRaenge(qint64 sch)
{
    return Fixture::rows("SELECT typeof(Fach2), typeof(Fach3) FROM SchWahl_I WHERE SchNummer = ? AND Art = 8", {sch}).value(0);
}

} // namespace

void TestProfilWahlFenster::cleanup()
{
    delete LehrerFaecher::existing();
    delete ProfilWahl::existing();
    delete JahrgLadenOSt::existing();
    delete Startfenster::existing();
}

void TestProfilWahlFenster::oeffnen()
{
    // 20 profiles, two shown ones without a Profile row: the first 17
    // show, the window says once which names are missing and which
    // profiles it leaves out.
    TestEnv env;
    jahrgang(codes(20));
    Db::exec("DELETE FROM Profile WHERE ProfilKuerzel IN ('P05', 'P06', 'P20')");
    Fixture::student(J, "Abel", "Anna");
    ProfilWahl *w = fenster();
    QVERIFY(w);
    QCOMPARE(ProfilWahl::instance(), w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Schülerwahlen"));
    QCOMPARE(w->size(), QSize(828, 532));
    QVERIFY(!w->change());
    QCOMPARE(w->Prof(0)->text(), QStringLiteral("P01-Profil"));
    QVERIFY(w->Prof(16)->isVisible() && w->W3(16)->isVisible());
    for (int r = 17; r < 20; ++r)
        QVERIFY(!w->Prof(r)->isVisible() && !w->GrB(r)->isVisible());
    QCOMPARE(w->Prof(4)->text(), QStringLiteral("P05"));
    QCOMPARE(env.dialogs.texts(), (QStringList {"Datenfehler\n\nJahrgang Q1:\nKonnte den Profilnamen zu 'P05' nicht finden.\n"
                                                "Konnte den Profilnamen zu 'P06' nicht finden.",
                                                "Die Profilliste dieses Jahrgangs hat 20 Profile; hier können nur die ersten 17 "
                                                "gewählt werden. Nicht gezeigt: P18, P19, P20."}));
    // Layout: the rows of the right column, the radios inside their box.
    QCOMPARE(w->Prof(13)->geometry(), QRect(454, 126, 146, 22));
    QCOMPARE(w->GrB(13)->geometry(), QRect(609, 124, 61, 27));
    QCOMPARE(w->W2(13)->mapTo(w, QPoint(0, 0)), QPoint(630, 127));
    QCOMPARE(w->W1(5)->width(), 21);
    QCOMPARE(w->Prof(3)->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ctl<QComboBox>(w, "PopCode1")->currentText(), QStringLiteral("WindowsLatin"));
    QCOMPARE(ctl<QComboBox>(w, "SchPopup")->count(), 3);
    for (const char *c : {"StaticText18", "Bevelbutton1", "StaticText3", "Bevelbutton2", "BevelButton3", "StaticText1", "Alpha"})
        QVERIFY2(!sichtbar(w, c), c);
    QVERIFY(sichtbar(w, "StaticText24"));
    QVERIFY(ctl<QLabel>(w, "SchName")->text().isEmpty());

    // Opening again brings the same window up without a second opening.
    env.dialogs.clear();
    QCOMPARE(fenster(), w);
    QVERIFY(env.dialogs.shown.isEmpty());

    // The hints.
    QTest::mouseClick(ctl<QWidget>(w, "Vermerke"), Qt::LeftButton);
    QTest::mouseClick(ctl<QWidget>(w, "Vermerke1"), Qt::LeftButton);
    QCOMPARE(env.dialogs.shown.size(), 2);
    QCOMPARE(env.dialogs.shown.at(0).text,
             QStringLiteral("\nWahlen aus anderen Programmen können übernommen werden, wenn sie folgendes Format haben:\n\n"
                            "Name; Vorname; Profilku\u0308rzel1; Profilku\u0308rzel2; Profilku\u0308rzel3\n\n"
                            "Wichtig ist, dass die Fachkürzel übereinstimmen.\n"));
    QVERIFY(env.dialogs.shown.at(1).text.endsWith("dann Sie bitte in 'Wahlen und Auswertung - Kurse einrichten'.\n"));
}

void TestProfilWahlFenster::ohneProfile()
{
    // The list works; the grid and its left headings are hidden. Storing
    // only recomputes the weekly hours; the import names the missing
    // profiles after the backup and stores nothing.
    TestEnv env;
    WahlOStTest::jahrgang({"Deu"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    Fixture::membership(a, Fixture::course(J, 3, "Deu", "1", "K", 0, 3), J, 3);
    ProfilWahl *w = fenster();
    for (int r = 0; r < 20; ++r)
        QVERIFY(!w->Prof(r)->isVisible());
    QVERIFY(!sichtbar(w, "StaticText6") && !sichtbar(w, "StaticText15"));
    QVERIFY(sichtbar(w, "StaticText61") && sichtbar(w, "StaticText151"));
    zeileKlicken(w, 0);
    klick(ctl<QWidget>(w, "BevelButton3"));
    QCOMPARE(ProfilTest::wostu(a), 3);
    QCOMPARE(Fixture::count("SchWahl_I"), 0);

    const QString pfad = env.root() + "/p.txt";
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Abel;Anna;P01\n");
    f.close();
    env.dialogs.answers << "Eintragen" << pfad;
    klick(ctl<QWidget>(w, "WahlImport"));
    const QStringList texte = env.dialogs.texts();
    QCOMPARE(texte.size(), 3);
    QVERIFY(texte.at(1).contains("Sicherungskopie"));
    QCOMPARE(texte.at(2), QStringLiteral("Es sind noch keine Profile definiert"));
    QCOMPARE(Fixture::count("SchWahl_I"), 0);
    QVERIFY(w->change());
}

void TestProfilWahlFenster::aehnlicheLangeNamen()
{
    // Two long names alike in their first words were both cut to
    // "Naturwissenschaften un…": the buttons keep the ends of the names in
    // sight, and hovering shows the whole name.
    TestEnv env;
    jahrgang(codes(3));
    const QStringList namen {"Naturwissenschaften und Technik", "Naturwissenschaften und Umwelt", "Sport"};
    for (int i = 0; i < 3; ++i)
        Db::exec("UPDATE Profile SET ProfilName = ? WHERE ProfilKuerzel = ?", {namen.at(i), codes(3).at(i)});
    Fixture::student(J, "Abel", "Anna");
    ProfilWahl *w = fenster();
    bild(w, "profilwahl_lange_namen");
    QStringList gezeigt;
    for (int i = 0; i < 3; ++i) {
        BevelButton *b = w->Prof(i);
        QCOMPARE(b->text(), namen.at(i));
        QCOMPARE(b->toolTip(), namen.at(i));
        QVERIFY(b->fontMetrics().horizontalAdvance(b->shownText()) <= b->width() - 6);
        gezeigt << b->shownText();
    }
    QVERIFY2(gezeigt.at(0) != namen.at(0) && gezeigt.at(0).endsWith("Technik"), qPrintable(gezeigt.at(0)));
    QVERIFY2(gezeigt.at(1).endsWith("Umwelt"), qPrintable(gezeigt.at(1)));
    QCOMPARE(gezeigt.at(2), QStringLiteral("Sport"));
    // The tool tip as the pointer rests on the button.
    QHelpEvent halt(QEvent::ToolTip, QPoint(10, 10), w->Prof(1)->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(w->Prof(1), &halt);
    QTRY_COMPARE(QToolTip::text(), namen.at(1));
    QToolTip::hideText();
}

void TestProfilWahlFenster::markieren()
{
    TestEnv env;
    jahrgang(codes(12));
    const qint64 a = Fixture::student(J, "Abel", "Anna", "12a");
    Fixture::choiceI(J, a, 8, {"p03", "P11", "P03"});
    ProfilWahl *w = fenster();
    zeileKlicken(w, 0);
    QCOMPARE(ctl<QLabel>(w, "SchName")->text(), QStringLiteral("Abel, Anna (12a)"));
    // A code in other case marks its row; the same code again is rank 1 only.
    QCOMPARE(reihe(w, 2), QStringLiteral("1/rot"));
    QCOMPARE(reihe(w, 10), QStringLiteral("2/weiss"));
    QCOMPARE(reihe(w, 0), QStringLiteral("-/weiss"));

    klick(w->Prof(1));
    QCOMPARE(reihe(w, 1), QStringLiteral("-P/rosa"));
    klick(w->W1(5));
    QCOMPARE(reihe(w, 5), QStringLiteral("1/rot"));
    QCOMPARE(reihe(w, 1), QStringLiteral("-P/weiss"));
    QCOMPARE(reihe(w, 2), QStringLiteral("-/weiss"));
    klick(w->W3(11));
    klick(w->W3(4)); // across the columns
    QCOMPARE(reihe(w, 11), QStringLiteral("-/weiss"));
    QCOMPARE(reihe(w, 4), QStringLiteral("3/weiss"));
    klick(w->W2(5)); // rank 2 in the row of rank 1
    QCOMPARE(reihe(w, 5), QStringLiteral("2/weiss"));
    QCOMPARE(reihe(w, 10), QStringLiteral("-/weiss"));
    klick(w->Prof(1));
    QCOMPARE(reihe(w, 1), QStringLiteral("-/weiss"));
    QCOMPARE(w->raster(), ProfilRaster::rangGewaehlt(ProfilRaster::rangGewaehlt(ProfilRaster::rangGewaehlt(
                              ProfilRaster::geloescht(), 4, 3), 5, 1), 5, 2));
    // Clicks store nothing.
    QCOMPARE(zeilen(a), QStringList {"p03/1,P11/2,P03/3"});
}

void TestProfilWahlFenster::speichernWeiterImportieren()
{
    TestEnv env;
    jahrgang(codes(17));
    const qint64 a = Fixture::student(J, "Abel", "Anna", "12a");
    const qint64 b = Fixture::student(J, "Berg", "Bernd", "12a");
    const qint64 m = Fixture::student(J, "Müller", "Jörg", "12b");
    Fixture::choiceI(J, b, 8, {"P02", "P03"});
    Fixture::membership(b, Fixture::course(J, 3, "Deu", "1", "K", 0, 3), J, 3);
    ProfilWahl *w = fenster();
    zeileKlicken(w, 0);
    QVERIFY(!sichtbar(w, "Bevelbutton2") && sichtbar(w, "Bevelbutton1") && sichtbar(w, "BevelButton3"));
    klick(w->W1(0));
    klick(w->W2(16));
    klick(w->W3(10));
    bild(w, "profilwahl-17-profile");

    // "a" stores Anna and shows Bernd.
    QTest::keyClick(liste(w), 'a');
    QCOMPARE(zeilen(a), QStringList {"P01/1,P17/2,P11/3"});
    QCOMPARE(WahlOStTest::kurse(a), QStringList {"P01/P/0"});
    QCOMPARE(ProfilTest::wostu(a), 8);
    QVERIFY(w->change());
    QCOMPARE(zeile(w), 1);
    QCOMPARE(reihe(w, 1), QStringLiteral("1/rot"));
    QCOMPARE(reihe(w, 0), QStringLiteral("-/weiss"));
    // Bernd unchanged: his row stays, he gets his profile's course, and
    // his hours count the course of area 3 too. "A" acts as "a".
    QTest::keyClick(liste(w), Qt::Key_A, Qt::ShiftModifier);
    QCOMPARE(zeilen(b), QStringList {"P02/1,P03/2,/0"});
    QCOMPARE(WahlOStTest::kurse(b), (QStringList {"Deu/K/1", "P02/P/0"}));
    QCOMPARE(ProfilTest::wostu(b), 11);
    QCOMPARE(zeile(w), 2);
    QVERIFY(!sichtbar(w, "Bevelbutton1") && !sichtbar(w, "StaticText1"));
    // On the last row the right arrow is hidden; "a" stores and stays.
    klick(w->W1(2));
    QTest::keyClick(liste(w), 'a');
    QCOMPARE(zeilen(m), QStringList {"P03/1,/2,/3"});
    QCOMPARE(leereRaenge(m), (QVariantList {"text", "text"}));
    QCOMPARE(zeile(w), 2);
    // "<" stores and goes back; the left arrow too.
    QTest::keyClick(liste(w), '<');
    QCOMPARE(zeile(w), 1);
    klick(ctl<QWidget>(w, "Bevelbutton2"));
    QCOMPARE(zeile(w), 0);
    QCOMPARE(reihe(w, 16), QStringLiteral("2/weiss"));
    // A click on another student stores nothing: it asks, and "Verwerfen"
    // drops the marks.
    klick(w->W1(4));
    env.dialogs.clear();
    env.dialogs.answers << "Verwerfen";
    zeileKlicken(w, 2);
    QCOMPARE(env.dialogs.texts(), QStringList {"Die Eingaben (die Wahl von Abel, Anna (12a)) sind noch nicht gespeichert."});
    QCOMPARE(zeile(w), 2);
    QCOMPARE(zeilen(a), QStringList {"P01/1,P17/2,P11/3"});
    QVERIFY(KurseTest::groessenStimmen());

    // The import, with Müller shown: he shows his imported choice at once.
    const QString pfad = env.root() + "/profile.txt";
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("Müller;Jörg;p05;P06\nAbel;Anna;P07\nZorn;Zoe;P01\n").toLatin1());
    f.close();
    env.dialogs.clear();
    env.dialogs.answers << "Eintragen" << pfad;
    klick(ctl<QWidget>(w, "WahlImport"));
    const QStringList texte = env.dialogs.texts();
    QCOMPARE(texte.first(), QStringLiteral("Sollen die Wahlen bei allen Schülern des Jahrgangs Q1 wirklich eingetragen werden?"));
    QCOMPARE(env.dialogs.shown.at(1).kind, QStringLiteral("open"));
    QCOMPARE(env.dialogs.shown.at(1).text, QStringLiteral("Wählen Sie die Datei mit den Schülerwahlen"));
    QCOMPARE(texte.last(), QStringLiteral("2 Zeilen übernommen, 1 Zeile übersprungen:\nZeile 3: Schüler nicht gefunden (Zorn, Zoe)"));
    QCOMPARE(zeilen(m), QStringList {"P05/1,P06/2,/3"});
    QCOMPARE(zeilen(a), QStringList {"P07/1,/2,/3"});
    QCOMPARE(leereRaenge(a), (QVariantList {"text", "text"}));
    QCOMPARE(WahlOStTest::kurse(a), QStringList {"P07/P/0"});
    QCOMPARE(reihe(w, 4), QStringLiteral("1/rot"));
    QTest::keyClick(liste(w), 'a');
    QCOMPARE(zeilen(m), QStringList {"P05/1,P06/2,/3"});

    // The profile choice results count what was stored.
    OStAuswertung::Auftrag auftrag;
    auftrag.fenster.jahrgang = J;
    auftrag.fenster.art = 8;
    const OStAuswertung::WahlProf::Daten d = OStAuswertung::WahlProf::lade(Jahrgang::laden(J), 8, codes(17));
    QCOMPARE(d.profile.at(1).wahl, (std::array<qint64, 3> {1, 0, 0}));
    QCOMPARE(d.profile.at(4).wahl, (std::array<qint64, 3> {1, 0, 0}));
    QCOMPARE(d.profile.at(6).wahl, (std::array<qint64, 3> {1, 0, 0}));
    const QString pdf = QDir(env.root()).filePath("profilwahl.pdf");
    QVERIFY(Drucken::zeichnePdf([&](QPainter *&g, qint64 pw, qint64 ph) { OStAuswertung::DruckWahlProf(g, pw, ph, auftrag); }, pdf));
    const QString bilder = qEnvironmentVariable("ORDALIS_SHOTS");
    if (!bilder.isEmpty())
        QVERIFY(ExternalTools::run("pdftoppm", {"-png", "-r", "60", pdf, bilder + "/profilwahl-ergebnisse"}).ok);
}

void TestProfilWahlFenster::fehlgeschlagenesSpeichernBleibtStehen()
{
    TestEnv env;
    jahrgang(codes(3));
    Fixture::student(J, "Abel", "Anna");
    Fixture::student(J, "Berg", "Bernd");
    ProfilWahl *w = fenster();
    zeileKlicken(w, 0);
    klick(w->W1(1));
    const QStringList vorher = KurseTest::alles();
    KurseTest::sperren("SchWahl_I", "INSERT");
    klick(ctl<QWidget>(w, "Bevelbutton1"));
    QCOMPARE(zeile(w), 0);
    QCOMPARE(KurseTest::alles(), vorher);
    QCOMPARE(reihe(w, 1), QStringLiteral("1/rot"));
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestProfilWahlFenster::rekonstruieren()
{
    TestEnv env;
    jahrgang(codes(2));
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    Fixture::choiceII(J, a, "Mat", "3", "eA");
    Fixture::choiceII(J, a, "Deu", "6", "K"); // kept from the introductory phase
    Fixture::choiceI(J, a, 8, {"P01"});
    Fixture::membership(a, Fixture::course(J, 8, "P01", "0", "P"), J, 8);
    ProfilWahl *w = fenster();
    klick(ctl<QWidget>(w, "WahlImport1")); // "Abbruch"
    QCOMPARE(WahlOStTest::kurse(a), QStringList {"P01/P/0"});
    env.dialogs.clear();
    env.dialogs.answers << "Eintragen";
    klick(ctl<QWidget>(w, "WahlImport1"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Soll die ursprüngliche Wahl bei allen Schülern des Jahrgangs Q1 wirklich eingetragen werden?"});
    QCOMPARE(WahlOStTest::kurse(a), (QStringList {"Deu/K/0", "Mat/eA/0"}));
    // Storing the unchanged choice brings the profile course back.
    zeileKlicken(w, 0);
    klick(ctl<QWidget>(w, "BevelButton3"));
    QCOMPARE(WahlOStTest::kurse(a), (QStringList {"Deu/K/0", "Mat/eA/0", "P01/P/0"}));
    QVERIFY(KurseTest::groessenStimmen());
}

void TestProfilWahlFenster::buchstabenleiste()
{
    TestEnv env;
    jahrgang(codes(1));
    for (int i = 0; i < 52; ++i)
        Fixture::student(J, QStringLiteral("%1Name%2").arg(i < 40 ? "B" : "von ").arg(i, 2, 10, QLatin1Char('0')), "V");
    ProfilWahl *w = fenster();
    QVERIFY(!sichtbar(w, "Alpha"));
    delete w;
    Fixture::student(J, "Zorn", "Zoe");
    w = fenster();
    auto *alpha = ctl<SelectCellLB>(w, "Alpha");
    QVERIFY(alpha->isVisible());
    zeileKlicken(w, 3);
    // "V" marks the "von" names, though they sort under "N".
    QTest::mouseClick(alpha->viewport(), Qt::LeftButton, {}, alpha->visualItemRect(alpha->item(1, 8)).center());
    int fett = 0;
    for (int i = 0; i < liste(w)->topLevelItemCount(); ++i)
        fett += liste(w)->topLevelItem(i)->font(1).bold() ? 1 : 0;
    QCOMPARE(fett, 12);
    QCOMPARE(zeile(w), 3);
}

void TestProfilWahlFenster::fremderJahrgangAendertNichts_data()
{
    QTest::addColumn<QString>("aktion");
    for (const char *a : {"WahlImport", "WahlImport1"})
        QTest::newRow(a) << QString::fromLatin1(a);
}

void TestProfilWahlFenster::eigeneSpeicherungNachAnderemJahrgang_data()
{
    QTest::addColumn<QString>("aktion");
    for (const char *a : {"BevelButton3", "Taste a"})
        QTest::newRow(a) << QString::fromLatin1(a);
}

void TestProfilWahlFenster::eigeneSpeicherungNachAnderemJahrgang()
{
    // Opened on Q1; Q2 is chosen in the start window. The window's own
    // save stores the click into Q1 without a question, writes nothing
    // into Q2, says so and then shows Q2.
    QFETCH(QString, aktion);
    TestEnv env;
    jahrgang(codes(2));
    Fixture::yearGroup("Q2", "Studienstufe", {{"JahrgProfile", "P01, P02"}});
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel) VALUES (10, 'Q2', 'Eins', 'P01'), "
             "(11, 'Q2', 'Zwei', 'P02')");
    for (const QString &jg : {J, QStringLiteral("Q2")})
        Fixture::choiceI(jg, Fixture::student(jg, "Abel", "Anna"), 8, {"P01"});
    ProfilWahl *w = fenster();
    zeileKlicken(w, 0);
    klick(w->W1(1));
    Bedienung::waehleImStartfenster("Q2");
    env.dialogs.clear();
    const QStringList q1 = Fixture::snapshotJahrgang(J);
    const QStringList q2 = Fixture::snapshotJahrgang("Q2");
    if (aktion == "Taste a")
        QTest::keyClick(liste(w), 'a');
    else
        klick(ctl<QWidget>(w, aktion));
    QVERIFY(Fixture::snapshotJahrgang(J) != q1);
    QCOMPARE(Fixture::snapshotJahrgang("Q2"), q2);
    // Stored without a word; the window stays on Q1, named in its title.
    QCOMPARE(env.dialogs.texts(), QStringList {});
    QCOMPARE(w->scope().jahrgang(), J);
    QVERIFY(w->windowTitle().contains(QStringLiteral(" – Jahrgang ") + J));
    QTRY_VERIFY(!w->isWindowModified());
}

void TestProfilWahlFenster::fremderJahrgangAendertNichts()
{
    // Opened on Q1; Q2 is chosen in the start window: every action works on
    // Q1 as with Q1 chosen; none touches Q2 or speaks of the choice.
    QFETCH(QString, aktion);
    TestEnv env;
    jahrgang(codes(2));
    Fixture::yearGroup("Q2", "Studienstufe", {{"JahrgProfile", "P01, P02"}});
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel) VALUES (10, 'Q2', 'Eins', 'P01'), "
             "(11, 'Q2', 'Zwei', 'P02')");
    for (const QString &jg : {J, QStringLiteral("Q2")}) {
        const qint64 s = Fixture::student(jg, "Abel", "Anna");
        Fixture::choiceI(jg, s, 8, {"P01"});
        Fixture::membership(s, Fixture::course(jg, 8, "P01", "0", "P"), jg, 8);
    }
    ProfilWahl *w = fenster();
    zeileKlicken(w, 0);
    klick(w->W1(1));
    Bedienung::waehleImStartfenster("Q2");
    const QStringList vorher = Fixture::snapshotJahrgang("Q2");
    // The mark is dropped when asked.
    env.dialogs.answers << "Verwerfen" << "Eintragen" << env.root() + "/keine.txt";
    if (aktion == "Taste a")
        QTest::keyClick(liste(w), 'a');
    else
        klick(ctl<QWidget>(w, aktion));
    QCOMPARE(Fixture::snapshotJahrgang("Q2"), vorher);
    QVERIFY2(env.dialogs.texts().filter(QStringLiteral("anderer Jahrgang")).isEmpty(),
             qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(w->scope().jahrgang(), J);
}

void TestProfilWahlFenster::folgtDerGespeichertenProfilliste()
{
    // Abel shown with his first choice Nat; Nat gets the code Nwt on the
    // profile page: the window holds the stored list at once, so "a"
    // stores Nwt and keeps him in its course.
    TestEnv env;
    jahrgang({"Nat", "Spr"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    Fixture::student(J, "Berg", "Bernd");
    Fixture::choiceI(J, a, 8, {"Nat", "Spr"});
    Fixture::membership(a, Fixture::course(J, 8, "Nat", "0", "P"), J, 8);
    ProfilWahl *w = fenster();
    zeileKlicken(w, 0);
    QVERIFY(w->W1(0)->isChecked() && w->W2(1)->isChecked());

    QVERIFY(MenuCommands::run("Faecher"));
    LehrerFaecher *seite = LehrerFaecher::existing();
    env.dialogs.answers << "Ändern";
    Bedienung::tippen(ctl<QLineEdit>(seite, "Fvon1"), "Nat");
    Bedienung::tippen(ctl<QLineEdit>(seite, "Fnach1"), "Nwt");
    klick(ctl<QWidget>(seite, "FAendern1"));
    QCOMPARE(zeilen(a), QStringList {"Nwt/1,Spr/2,/0"});
    QCOMPARE(w->scope().wert().liste(8), (QStringList {"Nwt", "Spr"}));
    QCOMPARE(zeile(w), 0);
    QVERIFY(w->W1(0)->isChecked() && w->W2(1)->isChecked());

    QTest::keyClick(liste(w), 'a');
    QCOMPARE(zeilen(a), QStringList {"Nwt/1,Spr/2,/0"});
    QCOMPARE(WahlOStTest::kurse(a), QStringList {"Nwt/P/0"});
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel = 'Nat'"), 0);
    QCOMPARE(zeile(w), 1);
    QCOMPARE(env.dialogs.shown.size(), 1);

    // Stored changed by a writer that sends no notice: "a" takes the list
    // in as on a notice (the marks by their codes) and stores them.
    zeileKlicken(w, 0);
    klick(w->W1(1));
    Db::exec("UPDATE Jahrgaenge SET JahrgProfile = 'Spr, Nwt' WHERE Jahrgang = ?", {J});
    env.dialogs.clear();
    QTest::keyClick(liste(w), 'a');
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(w->scope().wert().liste(8), (QStringList {"Spr", "Nwt"}));
    QCOMPARE(zeilen(a), QStringList {"Spr/1,/2,/3"});
    QCOMPARE(zeile(w), 1);
    zeileKlicken(w, 0);
    QCOMPARE(w->Prof(0)->text(), QStringLiteral("Spr-Profil"));
    bild(w, "profilwahl-gespeicherte-liste");
}

void TestProfilWahlFenster::folgtDemJahrgangsfenster()
{
    // The profile list saved in the year-group window: the open choice
    // window shows the stored list at once, before any action of its own.
    TestEnv env;
    jahrgang({"Nat", "Spr"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    Fixture::choiceI(J, a, 8, {"Spr"});
    ProfilWahl *w = fenster();
    zeileKlicken(w, 0);
    QVERIFY(w->W1(1)->isChecked());

    JahrgLadenOSt *jg = JahrgLadenOSt::instance();
    jg->show();
    auto *jgListe = ctl<QTreeWidget>(jg, "JgList");
    Bedienung::zeileKlicken(jgListe, jgListe->indexOfTopLevelItem(jgListe->findItems(J, Qt::MatchExactly).value(0)));
    auto *profile = ctl<QPlainTextEdit>(jg, "ProfilKuerzel");
    profile->setPlainText(QStringLiteral("Spr, Nat"));
    klick(ctl<QWidget>(jg, "FaecherSpeichern"));

    QCOMPARE(w->scope().wert().liste(8), (QStringList {"Spr", "Nat"}));
    QCOMPARE(zeile(w), 0);
    QVERIFY(w->W1(0)->isChecked());
    QCOMPARE(w->Prof(0)->text(), QStringLiteral("Spr-Profil"));
}

void TestProfilWahlFenster::folgtDerProfilseite()
{
    // A profile added on the profile page, then one deleted there: the
    // open choice window shows the stored list at once each time, and its
    // next "a" stores without a refusal.
    TestEnv env;
    jahrgang({"Nat", "Spr"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    Fixture::student(J, "Berg", "Bernd");
    Fixture::choiceI(J, a, 8, {"Spr"});
    ProfilWahl *w = fenster();
    zeileKlicken(w, 0);

    QVERIFY(MenuCommands::run("Faecher"));
    LehrerFaecher *seite = LehrerFaecher::existing();
    ctl<QTabWidget>(seite, "TabPanel1")->setCurrentIndex(3);
    klick(ctl<QPushButton>(seite, "ProfilNeu"));
    Bedienung::tippen(ctl<QLineEdit>(seite, "Profilname"), "Kunst");
    Bedienung::tippen(ctl<QLineEdit>(seite, "ProfilKuerzel"), "Pku");
    klick(ctl<QToolButton>(seite, "ProfilSpeichern"));
    QCOMPARE(Jahrgang::laden(J).liste(8), (QStringList {"Pku", "Nat", "Spr"}));
    QCOMPARE(w->scope().wert().liste(8), Jahrgang::laden(J).liste(8));
    QCOMPARE(w->Prof(0)->text(), QStringLiteral("Kunst"));

    auto *profile = ctl<QTreeWidget>(seite, "ProfilList");
    Bedienung::zeileKlicken(profile, Bedienung::spalte(profile, 1).indexOf("Nat-Profil"));
    env.dialogs.answers << "Löschen";
    klick(ctl<QToolButton>(seite, "Profilloeschen"));
    QCOMPARE(Jahrgang::laden(J).liste(8), (QStringList {"Pku", "Spr"}));
    QCOMPARE(w->scope().wert().liste(8), Jahrgang::laden(J).liste(8));

    zeileKlicken(w, 0);
    QVERIFY(w->W1(1)->isChecked());
    QTest::keyClick(liste(w), 'a');
    QCOMPARE(zeilen(a), QStringList {"Spr/1,/0,/0"});
    QCOMPARE(env.dialogs.texts(), QStringList {"Soll das Profil Nat (Nat-Profil) des Jahrgangs Q1 wirklich gelöscht werden?"});
}

void TestProfilWahlFenster::umbenanntesProfilBleibtMarkiert()
{
    // Ranks 1 and 2 marked on Pnw and Spr, unsaved; "Pnw" -> "Pnt" on the
    // catalogue page: the marks stay on the renamed row, and "a" stores
    // them under Pnt without a question.
    TestEnv env;
    jahrgang({"Pnw", "Spr"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    Fixture::student(J, "Berg", "Bernd");
    ProfilWahl *w = fenster();
    zeileKlicken(w, 0);
    klick(w->W1(0));
    klick(w->W2(1));

    QVERIFY(MenuCommands::run("Faecher"));
    LehrerFaecher *seite = LehrerFaecher::existing();
    env.dialogs.clear();
    env.dialogs.answers << "Ändern";
    Bedienung::tippen(ctl<QLineEdit>(seite, "Fvon1"), "Pnw");
    Bedienung::tippen(ctl<QLineEdit>(seite, "Fnach1"), "Pnt");
    klick(ctl<QWidget>(seite, "FAendern1"));
    QCOMPARE(w->scope().wert().liste(8), (QStringList {"Pnt", "Spr"}));
    QCOMPARE(reihe(w, 0), QStringLiteral("1/rot"));
    QCOMPARE(reihe(w, 1), QStringLiteral("2/weiss"));
    QCOMPARE(ScopeGuard::of(w)->ungespeichert(), QStringLiteral("die Wahl von Abel, Anna"));
    QCOMPARE(env.dialogs.texts().filter("Eingabe"), QStringList());

    env.dialogs.clear();
    QTest::keyClick(liste(w), 'a');
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(zeilen(a), QStringList {"Pnt/1,Spr/2,/3"});
    QCOMPARE(zeile(w), 1);

    // Berg chose Spr and sits in its course; rank 2 on Pnt marked, then
    // Spr renamed: his stored rows changed by the rename alone.
    const qint64 b = Db::scalar("SELECT SchNummer FROM Schueler WHERE Name = 'Berg'").toLongLong();
    Fixture::choiceI(J, b, 8, {"Spr"});
    Fixture::membership(b, Fixture::course(J, 8, "Spr", "0", "P"), J, 8);
    zeileKlicken(w, 0);
    zeileKlicken(w, 1);
    QVERIFY(w->W1(1)->isChecked());
    klick(w->W2(0));
    Bedienung::tippen(ctl<QLineEdit>(seite, "Fvon1"), "Spr");
    Bedienung::tippen(ctl<QLineEdit>(seite, "Fnach1"), "Sra");
    env.dialogs.answers << "Ändern";
    klick(ctl<QWidget>(seite, "FAendern1"));
    QCOMPARE(reihe(w, 1), QStringLiteral("1/rot"));
    QCOMPARE(reihe(w, 0), QStringLiteral("2/weiss"));
    env.dialogs.clear();
    klick(ctl<QWidget>(w, "BevelButton3"));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(zeilen(b), QStringList {"Sra/1,Pnt/2,/3"});
    QCOMPARE(WahlOStTest::kurse(b), QStringList {"Sra/P/0"});
}

void TestProfilWahlFenster::ohneMarkeKeineZeile()
{
    // "übernehmen" for a student with nothing marked stores no choice and
    // leaves his hours as they are.
    TestEnv env;
    jahrgang({"Pnw", "Spr"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    Db::exec("UPDATE Schueler SET Wostu = 30 WHERE SchNummer = ?", {a});
    ProfilWahl *w = fenster();
    zeileKlicken(w, 0);
    klick(ctl<QWidget>(w, "BevelButton3"));
    QCOMPARE(Fixture::count("SchWahl_I"), 0);
    QCOMPARE(wostu(a), 30);
    QVERIFY(env.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestProfilWahlFenster)
#include "tst_profilwahl.moc"
