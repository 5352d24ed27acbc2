// The course set-up window of the large area driven like a user would: the
// panel of a subject's two levels, courses created and deleted, teachers
// and hours saved, students returned to their base courses, block numbers
// cleared and the course lists printed.
#include "support/TestEnv.h"

#include "app/ui/Routing.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"
#include "common/ui/AutoButton.h"
#include "common/ui/ScopeGuard.h"
#include "courses/ui/KurseFach.h"
#include "masterdata/Katalog.h"
#include "start/YearGroupChoice.h"
#include "courses/ui/kurse_fenster.h"

#include <QPrinter>
#include <QtTest>

#include <functional>

using Sperrfall = std::function<void(KurseFach *)>;
Q_DECLARE_METATYPE(Sperrfall)

using namespace globalsModule;
using namespace KurseFenster;

class TestKurseFach : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void oeffnen();
    void panel_data();
    void panel();
    void vorstufe();
    void kurseEinrichten();
    void speichern_data();
    void speichern();
    void speichernFehlerNimmtAllesZurueck();
    void eigenesSpeichernFragtNicht();
    void schuelerZurueck();
    void schuelerZurueckVorstufeUndOhneSchueler();
    void schuelerZurueckFehler();
    void blockeintraegeLoeschen();
    void kurslisten();
    void ganzerDurchgang();
    void gescheitertesLadenSchreibtNichts_data();
    void gescheitertesLadenSchreibtNichts();
    void anderesFachFragtErst_data();
    void anderesFachFragtErst();
    void hervorgeholtBleibtDieEingabe();
    void aktionBehaeltEingaben_data();
    void aktionBehaeltEingaben();
};

namespace {
const QString J = QStringLiteral("ST1");
const QString V = QStringLiteral("VS1");

// A main-phase and an introductory-phase year group with their large
// areas' lists and the catalogue names.
void jahrgaengeAnlegen()
{
    Fixture::yearGroup(J, "Studienstufe", {{"JahrgFaecher", "Deu, Mat, Eng"}});
    Fixture::yearGroup(V, "Vorstufe", {{"JahrgVS", "Deu, Bio"}});
    const char *const faecher[][2] = {{"Deu", "Deutsch"}, {"Mat", "Mathematik"}, {"Eng", "Englisch"}, {"Bio", "Biologie"}};
    for (const auto &f : faecher)
        Fixture::subject(QString::fromUtf8(f[0]), QString::fromUtf8(f[1]), 3);
    // The teachers the tests type: a course teacher is one of the register.
    QStringList lehrer {"SCH", "NEU", "GK2", "EA1", "AAA", "BBB", "CCC", "DDD", "EEE", "FFF"};
    for (int i = 1; i <= 13; ++i)
        lehrer << QStringLiteral("K%1").arg(i) << QStringLiteral("E%1").arg(i);
    for (const QString &l : lehrer)
        Fixture::teacher(l, "Frau", l);
}

KurseFach *oeffne(const QString &jahrgang)
{
    YearGroupChoice::makeCurrent(jahrgang);
    return qobject_cast<KurseFach *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("KurseEinr"), 3)));
}


// Courses of a set from "n" or "n:members" with "@block" and "#stored
// size" after it ("2:12#9", "1@15"); members are new students.
void kurseAnlegen(const QString &jahrgang, int area, const QString &fach, const QString &kursArt, const QStringList &kurse)
{
    static int nr = 0;
    for (const QString &s : kurse) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)(?::(\\d+))?(?:@(\\d+))?(?:#(\\d+))?$")).match(s);
        QVERIFY2(m.hasMatch(), qPrintable(s));
        const qint64 kurs = Fixture::course(jahrgang, area, fach, m.captured(1), kursArt, m.captured(3).toInt());
        for (int i = 0; i < m.captured(2).toInt(); ++i)
            Fixture::membership(Fixture::student(jahrgang, QStringLiteral("S%1").arg(++nr), QStringLiteral("X")), kurs, jahrgang, area);
        if (!m.captured(4).isEmpty())
            Db::exec("UPDATE Kurse SET KursSchZ = ? WHERE KursNummer = ?", {m.captured(4).toInt(), kurs});
    }
}

// The visible rows of a level as "label/size/teacher/block".
QStringList zeilen(KurseFach *w, bool eA)
{
    QStringList out;
    for (int i = 0; i < (eA ? 10 : 13); ++i) {
        QLineEdit *k = eA ? w->KN1(i) : w->GK(i);
        if (!k->isVisibleTo(w))
            continue;
        const QStringList teile {k->text(), (eA ? w->SN1(i) : w->GKS(i))->text(), (eA ? w->LN1(i) : w->GKL(i))->text(),
                                 (eA ? w->Niv1Bl(i) : w->GKBl(i))->text()};
        out << teile.join(QLatin1Char('/'));
    }
    return out;
}

QList<QVariantList> kurse(const QString &jahrgang, const QString &fach, const QString &kursArt,
                          const QString &spalten = QStringLiteral("KursNr"))
{
    return Fixture::rows(QStringLiteral("SELECT %1 FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? AND KursArt = ? "
                                        "ORDER BY CAST(KursNr AS INTEGER), rowid")
                             .arg(spalten),
                         {jahrgang, fach, kursArt});
}

QStringList nummern(const QString &jahrgang, const QString &fach, const QString &kursArt)
{
    QStringList out;
    for (const QVariantList &r : kurse(jahrgang, fach, kursArt))
        out << r.at(0).toString();
    return out;
}

// "Fach/Kursart/KursNr" of the student's memberships, sorted.
QStringList kurseVon(qint64 sch)
{
    QStringList out;
    for (const QVariantList &r : Fixture::rows("SELECT k.FachKuerzel, k.KursArt, k.KursNr FROM SchKurse s JOIN Kurse k "
                                               "ON k.KursNummer = s.KursNummer WHERE s.SchNummer = ?",
                                               {sch}))
        out << r.at(0).toString() + QLatin1Char('/') + r.at(1).toString() + QLatin1Char('/') + r.at(2).toString();
    out.sort();
    return out;
}

// Memberships and stored sizes agree.
void groessenStimmen()
{
    QCOMPARE(Fixture::count("Kurse", "KursSchZ <> (SELECT COUNT(*) FROM SchKurse m WHERE m.KursNummer = Kurse.KursNummer)"), 0);
}
} // namespace

void TestKurseFach::cleanup() { delete KurseFach::existing(); }

void TestKurseFach::oeffnen()
{
    TestEnv env;
    jahrgaengeAnlegen();
    KurseFach *w = oeffne(J);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Fächer / Kurse / Lehrer"));
    QCOMPARE(w->size(), QSize(795, 457));
    QCOMPARE(w->scope().art(), 3);
    auto *liste = ctl<QTreeWidget>(w, "FachList");
    QCOMPARE(liste->topLevelItemCount(), 3);
    QCOMPARE(liste->topLevelItem(2)->text(1), QStringLiteral("Englisch"));
    QCOMPARE(liste->columnWidth(0), 0);
    QVERIFY(liste->selectedItems().isEmpty());
    QVERIFY(w->Ost(8)->isVisible() && w->Ost(4)->text().startsWith("Wichtig: \n"));
    QVERIFY(ctl<QWidget>(w, "BlockLoesche")->isVisible() && ctl<QWidget>(w, "KurseNiv1")->isVisible());
    QCOMPARE(ctl<QWidget>(w, "leerenGKFach")->toolTip(), QStringLiteral("nimmt die Schüler aus allen Kursen \ndes angezeigten Faches zurück"));
    // No row shows until a subject is chosen.
    QVERIFY(!w->GK(0)->isVisible() && !w->KN1(0)->isVisible());
    QVERIFY(w->GK(12) && !w->GK(13) && w->KN1(9) && !w->KN1(10) && w->Ost(8) && !w->Ost(9));

    // Brought up again: the same window, as it was.
    fachWaehlen(w, "Mat");
    QCOMPARE(oeffne(J), w);
    QCOMPARE(w->Fachkuerzl(), QStringLiteral("Mat"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestKurseFach::panel_data()
{
    QTest::addColumn<QStringList>("grund");
    QTest::addColumn<QStringList>("eA");
    QTest::addColumn<QString>("kurseGK");
    QTest::addColumn<QString>("schGK");
    QTest::addColumn<QStringList>("grundZeilen");
    QTest::addColumn<QString>("kurseNiv1");
    QTest::addColumn<QString>("schN1");
    QTest::addColumn<QStringList>("eAZeilen");
    QTest::addColumn<QString>("satz");

    QTest::newRow("kein Kurs") << QStringList {} << QStringList {} << "0" << "0" << QStringList {} << "0" << "0" << QStringList {}
                               << "";
    QTest::newRow("nur Basiskurs mit 25") << QStringList {"0:25"} << QStringList {} << "0" << "25" << QStringList {} << "0" << "0"
                                          << QStringList {} << "";
    QTest::newRow("2, 10, 12, 11") << QStringList {"0:2", "1:10", "2:12", "3:11"} << QStringList {} << "3" << "35"
                                   << QStringList {"Deu1/10//0", "Deu2/12//0", "Deu3/11//0"} << "0" << "0" << QStringList {} << "";
    // The stored size 9 is corrected to the 12 members without a word.
    QTest::newRow("gespeichert 9, zugeordnet 12") << QStringList {"0", "1", "2:12#9"} << QStringList {} << "2" << "12"
                                                  << QStringList {"Deu1/0//0", "Deu2/12//0"} << "0" << "0" << QStringList {} << "";
    // A row for each course that exists, labelled with its number.
    QTest::newRow("Nummern 1, 2, 4") << QStringList {"0", "1", "2", "4"} << QStringList {} << "3" << "0"
                                     << QStringList {"Deu1/0//0", "Deu2/0//0", "Deu4/0//0"} << "0" << "0" << QStringList {}
                                     << "";
    QTest::newRow("Halbblock 15") << QStringList {"0", "1@15", "2"} << QStringList {"0", "1:3@4"} << "2" << "0"
                                  << QStringList {"Deu1/0//15", "Deu2/0//0"} << "1" << "3" << QStringList {"Deu1/3//4"} << "";
    QStringList zwoelf {"0"};
    QStringList zehnZeilen;
    for (int i = 1; i <= 12; ++i) {
        zwoelf << QString::number(i);
        if (i <= 10)
            zehnZeilen << QStringLiteral("Deu%1/0//0").arg(i);
    }
    QTest::newRow("12 eA-Kurse") << QStringList {"0"} << zwoelf << "0" << "0" << QStringList {} << "12" << "0" << zehnZeilen
                                 << "Die eA-Kurse Deu11, Deu12 haben keine Zeile in der Tabelle.";
    QTest::newRow("Grundkurs 14") << QStringList {"0", "1", "14"} << QStringList {} << "2" << "0"
                                  << QStringList {"Deu1/0//0", "Deu14/0//0"} << "0" << "0" << QStringList {} << "";
    QStringList fuenfzehn {"0"};
    for (int i = 1; i <= 15; ++i)
        fuenfzehn << QString::number(i);
    QStringList dreizehnZeilen;
    for (int i = 1; i <= 13; ++i)
        dreizehnZeilen << QStringLiteral("Deu%1/0//0").arg(i);
    QTest::newRow("15 Grundkurse") << fuenfzehn << QStringList {} << "15" << "0" << dreizehnZeilen << "0" << "0"
                                   << QStringList {} << "Die Kurse Deu14, Deu15 haben keine Zeile in der Tabelle.";
}

void TestKurseFach::panel()
{
    QFETCH(QStringList, grund);
    QFETCH(QStringList, eA);
    TestEnv env;
    jahrgaengeAnlegen();
    KurseFach *w = oeffne(J);
    // The courses come after the opening, whose checks would mend them.
    kurseAnlegen(J, 3, "Deu", "K", grund);
    kurseAnlegen(J, 3, "Deu", "eA", eA);
    fachWaehlen(w, "Deu");
    QCOMPARE(text(w, "Fachnam"), QStringLiteral("Deutsch"));
    QTEST(text(w, "KurseGK"), "kurseGK");
    QTEST(text(w, "SchGK"), "schGK");
    QTEST(zeilen(w, false), "grundZeilen");
    QTEST(text(w, "KurseNiv1"), "kurseNiv1");
    QTEST(text(w, "SchN1"), "schN1");
    QTEST(zeilen(w, true), "eAZeilen");
    QTEST(text(w, "nichtAngezeigt"), "satz");
    groessenStimmen();
    QVERIFY(env.dialogs.shown.isEmpty());
    if (QByteArray(QTest::currentDataTag()) == "Halbblock 15")
        bild(w, "kursefach-panel");
}

void TestKurseFach::vorstufe()
{
    // The introductory phase: area 6, no higher level anywhere; a
    // lower-secondary year group too, whatever area was set before.
    TestEnv env;
    jahrgaengeAnlegen();
    kurseAnlegen(V, 6, "Deu", "K", {"0:3", "1:4"});
    kurseAnlegen(V, 6, "Deu", "eA", {"0", "1"});
    Db::exec("UPDATE Kurse SET LehrerKuerzel = CASE KursArt WHEN 'eA' THEN 'EA' ELSE '' END, KursStunden = 5");
    KurseFach *w = oeffne(V);
    QCOMPARE(w->scope().art(), 6);
    QCOMPARE(art, 6);
    for (int i = 0; i <= 8; ++i)
        QVERIFY(!w->Ost(i)->isVisible());
    for (const char *n : {"StaticText28", "SchN1", "KurseNiv1", "KurNiv1Stunden", "Separator2", "Separator3", "BlockLoesche"})
        QVERIFY2(!ctl<QWidget>(w, QLatin1String(n))->isVisible(), n);
    QVERIFY(ctl<QWidget>(w, "GKStunden")->isVisible());
    fachWaehlen(w, "Deu");
    QCOMPARE(zeilen(w, false), QStringList {"Deu1/4//0"});
    QCOMPARE(zeilen(w, true), QStringList {});
    QCOMPARE(text(w, "KurseNiv1"), QStringLiteral("0"));
    QCOMPARE(text(w, "SchN1"), QStringLiteral("0"));
    QCOMPARE(text(w, "SchGK"), QStringLiteral("7"));
    bild(w, "kursefach-vorstufe");
    // The save of area 6 stores the basic level only; eA rows keep theirs.
    tippen(w->GKL(0), "NEU");
    tippen(ctl<QLineEdit>(w, "GKStunden"), "3");
    klick(ctl<AutoButton>(w, "speichern"));
    QCOMPARE(kurse(V, "Deu", "K", "LehrerKuerzel, KursStunden"), (QList<QVariantList> {{"", 3}, {"NEU", 3}}));
    QCOMPARE(kurse(V, "Deu", "eA", "LehrerKuerzel, KursStunden"), (QList<QVariantList> {{"EA", 5}, {"EA", 5}}));
    delete w;

    Fixture::yearGroup("Jg09", "09", {{"JahrgVS", "Phy"}});
    Fixture::klasse("Jg09", "9a", "a");
    YearGroupChoice::makeCurrent("Jg09");
    art = 3;
    w = KurseFach::instance();
    QCOMPARE(w->scope().art(), 6);
    QCOMPARE(art, 3); // the window's area is its own, the start window's stays
    QCOMPARE(ctl<QTreeWidget>(w, "FachList")->topLevelItem(0)->text(0), QStringLiteral("Phy"));
}

void TestKurseFach::kurseEinrichten()
{
    TestEnv env;
    jahrgaengeAnlegen();
    KurseFach *w = oeffne(J);
    auto *knopf = ctl<QPushButton>(w, "KurseEinrichten");

    // No subject chosen: no course, and the user is told.
    tippen(ctl<QLineEdit>(w, "KurseGK"), "2");
    klick(knopf);
    QCOMPARE(Fixture::count("Kurse"), 0);
    QCOMPARE(env.dialogs.texts(), QStringList {"Bitte zuerst ein Fach auswählen."});
    env.dialogs.clear();

    // None yet: base course and courses 1, 2 per level; hours as typed by
    // their leading number, new eA courses 4 hours.
    fachWaehlen(w, "Deu");
    tippen(ctl<QLineEdit>(w, "KurseGK"), "2");
    tippen(ctl<QLineEdit>(w, "GKStunden"), "3,5");
    tippen(ctl<QLineEdit>(w, "KurseNiv1"), "1");
    tippen(ctl<QLineEdit>(w, "KurNiv1Stunden"), "5");
    klick(knopf);
    QCOMPARE(kurse(J, "Deu", "K", "KursNr, KursStunden, Art, KursStatus, Blocknummer, KursSchZ"),
             (QList<QVariantList> {{"0", 3, 3, 0, 0, 0}, {"1", 3, 3, 0, 0, 0}, {"2", 3, 3, 0, 0, 0}}));
    QCOMPARE(kurse(J, "Deu", "eA", "KursNr, KursStunden"), (QList<QVariantList> {{"0", 5}, {"1", 4}}));
    QCOMPARE(zeilen(w, false), (QStringList {"Deu1/0//0", "Deu2/0//0"}));
    QCOMPARE(text(w, "GKStunden"), QStringLiteral("3"));

    // 2 -> 4 appends 3 and 4 with the next KursNummer; the typed hours go
    // to the base course only.
    const qint64 hoechste = Db::scalar("SELECT MAX(KursNummer) FROM Kurse").toLongLong();
    const QList<QVariantList> alt = kurse(J, "Deu", "K", "KursNummer");
    tippen(ctl<QLineEdit>(w, "KurseGK"), "4");
    tippen(ctl<QLineEdit>(w, "GKStunden"), "2");
    klick(knopf);
    QCOMPARE(kurse(J, "Deu", "K", "KursNr, KursNummer, KursStunden"),
             (QList<QVariantList> {{"0", alt.at(0).at(0), 2}, {"1", alt.at(1).at(0), 3}, {"2", alt.at(2).at(0), 3},
                                   {"3", hoechste + 1, 2}, {"4", hoechste + 2, 2}}));

    // 4 -> 1 with course 3 occupied: 4 goes, the refusal names 3.
    Fixture::membership(Fixture::student(J, "Belegt", "X"), kurse(J, "Deu", "K", "KursNummer").at(3).at(0).toLongLong(), J, 3);
    tippen(ctl<QLineEdit>(w, "KurseGK"), "1");
    klick(knopf);
    QCOMPARE(env.dialogs.texts(), QStringList {"Es sind noch Schüler im Kurs 3 !   Vorher löschen."});
    QCOMPARE(nummern(J, "Deu", "K"), (QStringList {"0", "1", "2", "3"}));
    QCOMPARE(text(w, "KurseGK"), QStringLiteral("3"));

    // Above 24 for either level: refused, nothing changed.
    env.dialogs.clear();
    const QStringList vorher = Fixture::snapshot("Kurse");
    tippen(ctl<QLineEdit>(w, "KurseNiv1"), "25");
    klick(knopf);
    QCOMPARE(env.dialogs.shown.size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Ein Fach kann höchstens 24 Kurse haben"));
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);

    // Hours left as shown are not written back over hours stored elsewhere
    // meanwhile.
    tippen(ctl<QLineEdit>(w, "KurseNiv1"), "1");
    fachWaehlen(w, "Mat");
    fachWaehlen(w, "Deu");
    Db::exec("UPDATE Kurse SET KursStunden = 6 WHERE Jahrgang = ? AND FachKuerzel = 'Deu' AND KursNr = '0'", {J});
    tippen(ctl<QLineEdit>(w, "KurseGK"), "4");
    klick(knopf);
    QCOMPARE(kurse(J, "Deu", "K", "KursStunden").value(0), QVariantList {6});
    QCOMPARE(kurse(J, "Deu", "eA", "KursStunden").value(0), QVariantList {6});

    // Hours typed over hours changed elsewhere since: nothing is written,
    // not even the courses, and "Neu laden" shows what is stored.
    Db::exec("UPDATE Kurse SET KursStunden = 5 WHERE Jahrgang = ? AND FachKuerzel = 'Deu' AND KursArt = 'K'", {J});
    const QStringList geaendert = Fixture::snapshot("Kurse");
    tippen(ctl<QLineEdit>(w, "KurseGK"), "5");
    tippen(ctl<QLineEdit>(w, "GKStunden"), "2");
    env.dialogs.clear();
    env.dialogs.answers << "Neu laden";
    klick(knopf);
    QCOMPARE(env.dialogs.texts(), QStringList {"Inzwischen wurde an anderer Stelle geändert: die Wochenstunden der Kurse "
                                               "Deu. Es wurde nichts gespeichert. Soll das Fenster neu geladen werden?"});
    QCOMPARE(Fixture::snapshot("Kurse"), geaendert);
    QCOMPARE(text(w, "GKStunden"), QStringLiteral("5"));
    QCOMPARE(text(w, "KurseGK"), QStringLiteral("4"));
}

void TestKurseFach::speichern_data()
{
    QTest::addColumn<QString>("stunden");
    QTest::addColumn<int>("gespeichert");
    QTest::newRow("4") << "4" << 4;
    QTest::newRow("2.5") << "2.5" << 2;
    QTest::newRow("3,5") << "3,5" << 3;
    QTest::newRow("leer") << "" << 0;
    QTest::newRow("x") << "x" << 0;
}

void TestKurseFach::speichern()
{
    QFETCH(QString, stunden);
    QFETCH(int, gespeichert);
    TestEnv env;
    jahrgaengeAnlegen();
    QStringList grund {"0"};
    for (int i = 1; i <= 14; ++i)
        grund << QString::number(i);
    QStringList eA {"0"};
    for (int i = 1; i <= 11; ++i)
        eA << QString::number(i);
    kurseAnlegen(J, 3, "Deu", "K", grund);
    kurseAnlegen(J, 3, "Deu", "eA", eA);
    Db::exec("UPDATE Kurse SET LehrerKuerzel = 'ALT'");
    // The same subject in the introductory phase keeps everything.
    kurseAnlegen(V, 6, "Deu", "eA", {"0", "1"});
    const QStringList vs = Fixture::snapshot("Kurse").filter(V);
    KurseFach *w = oeffne(J);
    // Before a subject is chosen nothing is stored.
    klick(ctl<AutoButton>(w, "speichern"));
    QCOMPARE(Fixture::count("Kurse", "LehrerKuerzel <> 'ALT'"), 0);

    fachWaehlen(w, "Deu");
    for (int i = 0; i < 13; ++i)
        tippen(w->GKL(i), QStringLiteral("K%1").arg(i + 1));
    for (int i = 0; i < 10; ++i)
        tippen(w->LN1(i), QStringLiteral("E%1").arg(i + 1));
    tippen(w->GKL(0), " k1"); // the register's K1
    tippen(ctl<QLineEdit>(w, "GKStunden"), stunden);
    tippen(ctl<QLineEdit>(w, "KurNiv1Stunden"), "5");
    klick(ctl<AutoButton>(w, "speichern"));

    QList<QVariantList> erwartetK {{"0", "ALT", gespeichert}, {"1", "K1", gespeichert}};
    for (int i = 2; i <= 13; ++i)
        erwartetK << QVariantList {QString::number(i), QStringLiteral("K%1").arg(i), gespeichert};
    erwartetK << QVariantList {"14", "ALT", gespeichert};
    QCOMPARE(kurse(J, "Deu", "K", "KursNr, LehrerKuerzel, KursStunden"), erwartetK);
    QList<QVariantList> erwartetEA {{"0", "ALT", 5}};
    for (int i = 1; i <= 10; ++i)
        erwartetEA << QVariantList {QString::number(i), QStringLiteral("E%1").arg(i), 5};
    erwartetEA << QVariantList {"11", "ALT", 5};
    QCOMPARE(kurse(J, "Deu", "eA", "KursNr, LehrerKuerzel, KursStunden"), erwartetEA);
    QCOMPARE(Fixture::snapshot("Kurse").filter(V), vs);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestKurseFach::eigenesSpeichernFragtNicht()
{
    // An eA teacher typed on ST1; the start window chose VS1 meanwhile: the
    // save button stores it into ST1 without a question or a word; the
    // window stays on ST1, named in its title.
    TestEnv env;
    jahrgaengeAnlegen();
    kurseAnlegen(J, 3, "Deu", "eA", {"0", "1"});
    KurseFach *w = oeffne(J);
    fachWaehlen(w, "Deu");
    tippen(w->LN1(0), "NEU");
    YearGroupChoice::makeCurrent(V);
    env.dialogs.clear();
    klick(ctl<AutoButton>(w, "speichern"));
    QCOMPARE(kurse(J, "Deu", "eA", "KursNr, IFNULL(LehrerKuerzel, '')"), (QList<QVariantList> {{"0", ""}, {"1", "NEU"}}));
    QCOMPARE(env.dialogs.texts(), QStringList());
    QCOMPARE(ScopeGuard::of(w)->jahrgang(), J);
    QTRY_VERIFY(w->windowTitle().endsWith(QStringLiteral(" – Jahrgang ST1")));
    QVERIFY(!w->isWindowModified());
}

void TestKurseFach::speichernFehlerNimmtAllesZurueck()
{
    // The teachers of the higher level are written, the basic level fails:
    // nothing of the press stays.
    TestEnv env;
    jahrgaengeAnlegen();
    kurseAnlegen(J, 3, "Deu", "K", {"0", "1"});
    kurseAnlegen(J, 3, "Deu", "eA", {"0", "1"});
    KurseFach *w = oeffne(J);
    fachWaehlen(w, "Deu");
    const QStringList vorher = Fixture::snapshot("Kurse");
    Db::exec("CREATE TRIGGER sperre BEFORE UPDATE ON Kurse WHEN NEW.KursArt = 'K' BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    tippen(w->LN1(0), "NEU");
    tippen(w->GKL(0), "NEU");
    klick(ctl<AutoButton>(w, "speichern"));
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
    QCOMPARE(env.dialogs.shown.size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestKurseFach::schuelerZurueck()
{
    // Deu in the main phase: A chose it at the higher level (sits in eA
    // course 1), B at the basic level (sits in K course 2 and, wrongly, in
    // eA course 1), C has no choice of Deu (stays in K course 1), D chose
    // it in capitals ("EA") and sits nowhere. Mat is not touched unless
    // "alle Fächer" is ticked.
    TestEnv env;
    jahrgaengeAnlegen();
    kurseAnlegen(J, 3, "Deu", "K", {"0", "1@3", "2@5"});
    kurseAnlegen(J, 3, "Deu", "eA", {"0", "1@7"});
    kurseAnlegen(J, 3, "Mat", "K", {"0", "1@2"});
    const auto nr = [](const QString &fach, const QString &kursArt, int i) {
        return kurse(J, fach, kursArt, "KursNummer").at(i).at(0).toLongLong();
    };
    const qint64 a = Fixture::student(J, "A", "X"), b = Fixture::student(J, "B", "X");
    const qint64 c = Fixture::student(J, "C", "X"), d = Fixture::student(J, "D", "X");
    Fixture::choiceII(J, a, "Deu", "3", "eA");
    Fixture::choiceII(J, b, "Deu", "3", "K");
    Fixture::choiceII(J, d, "Deu", "3", "EA");
    Fixture::choiceII(J, b, "Mat", "3", "K");
    Fixture::membership(a, nr("Deu", "eA", 1), J, 3);
    Fixture::membership(b, nr("Deu", "K", 2), J, 3);
    Fixture::membership(b, nr("Deu", "eA", 1), J, 3);
    Fixture::membership(c, nr("Deu", "K", 1), J, 3);
    Fixture::membership(b, nr("Mat", "K", 1), J, 3);
    KurseFach *w = oeffne(J);
    fachWaehlen(w, "Deu");
    auto *knopf = ctl<QPushButton>(w, "leerenGKFach");

    // "Abbruch": nothing changes, the panel is shown anew.
    const QStringList vorher = Fixture::snapshot("SchKurse") + Fixture::snapshot("Kurse");
    env.dialogs.answers << "Abbruch";
    klick(knopf);
    QCOMPARE(env.dialogs.texts(), QStringList {"Soll die Kurszuordnung im Fach Deu bei allen Schülern des Jahrgangs ST1 wirklich gelöscht werden?"});
    QCOMPARE(Fixture::snapshot("SchKurse") + Fixture::snapshot("Kurse"), vorher);

    // Twice in a row gives what once gives.
    for (int mal = 0; mal < 2; ++mal) {
        env.dialogs.answers << "Löschen";
        klick(knopf);
        QCOMPARE(kurseVon(a), QStringList {"Deu/eA/0"});
        QCOMPARE(kurseVon(b), (QStringList {"Deu/K/0", "Mat/K/1"}));
        QCOMPARE(kurseVon(c), QStringList {"Deu/K/1"});
        QCOMPARE(kurseVon(d), QStringList {"Deu/eA/0"});
        QCOMPARE(Fixture::count("Kurse", "FachKuerzel = 'Deu' AND Blocknummer <> 0"), 0);
        QCOMPARE(Fixture::count("Kurse", "FachKuerzel = 'Mat' AND Blocknummer = 2"), 1);
        groessenStimmen();
    }
    QCOMPARE(zeilen(w, false), (QStringList {"Deu1/1//0", "Deu2/0//0"}));
    QCOMPARE(zeilen(w, true), QStringList {"Deu1/0//0"});

    // "alle Fächer": Mat too, in list order, one question.
    env.dialogs.clear();
    ctl<QCheckBox>(w, "alle")->setChecked(true);
    env.dialogs.answers << "Löschen";
    klick(knopf);
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Sollen die Kurszuordnungen in allen Fächern bei den Schülern des Jahrgangs ST1 wirklich gelöscht werden?"});
    QCOMPARE(kurseVon(b), (QStringList {"Deu/K/0", "Mat/K/0"}));
    QCOMPARE(Fixture::count("Kurse", "Blocknummer <> 0"), 0);
    groessenStimmen();
}

void TestKurseFach::schuelerZurueckVorstufeUndOhneSchueler()
{
    TestEnv env;
    jahrgaengeAnlegen();
    // Area 6: every chooser to the basic-level base course, even an "eA" row.
    kurseAnlegen(V, 6, "Deu", "K", {"0", "1@2"});
    const qint64 s = Fixture::student(V, "A", "X");
    Fixture::choiceII(V, s, "Deu", "6", "eA");
    Fixture::membership(s, kurse(V, "Deu", "K", "KursNummer").at(1).at(0).toLongLong(), V, 6);
    KurseFach *w = oeffne(V);
    fachWaehlen(w, "Deu");
    env.dialogs.answers << "Löschen";
    klick(ctl<QPushButton>(w, "leerenGKFach"));
    QCOMPARE(kurseVon(s), QStringList {"Deu/K/0"});
    QCOMPARE(Fixture::count("Kurse", "KursArt = 'eA'"), 0);
    QCOMPARE(Fixture::count("Kurse", "Blocknummer <> 0"), 0);
    delete w;

    // A year group without students: not even the blocks change.
    kurseAnlegen(J, 3, "Deu", "K", {"0", "1@4"});
    w = oeffne(J);
    fachWaehlen(w, "Deu");
    const QStringList vorher = Fixture::snapshot("Kurse");
    env.dialogs.answers << "Löschen";
    klick(ctl<QPushButton>(w, "leerenGKFach"));
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
}

void TestKurseFach::schuelerZurueckFehler()
{
    // "alle Fächer" and the second subject fails: the whole action is
    // undone, the first subject too.
    TestEnv env;
    jahrgaengeAnlegen();
    kurseAnlegen(J, 3, "Deu", "K", {"0", "1@3"});
    kurseAnlegen(J, 3, "Mat", "K", {"0", "1@4"});
    const qint64 s = Fixture::student(J, "A", "X");
    Fixture::choiceII(J, s, "Deu", "3", "K");
    Fixture::choiceII(J, s, "Mat", "3", "K");
    Fixture::membership(s, kurse(J, "Deu", "K", "KursNummer").at(1).at(0).toLongLong(), J, 3);
    Fixture::membership(s, kurse(J, "Mat", "K", "KursNummer").at(1).at(0).toLongLong(), J, 3);
    KurseFach *w = oeffne(J);
    const QStringList vorher = Fixture::snapshot("SchKurse") + Fixture::snapshot("Kurse");
    Db::exec("CREATE TRIGGER sperre BEFORE UPDATE ON Kurse WHEN NEW.FachKuerzel = 'Mat' BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    ctl<QCheckBox>(w, "alle")->setChecked(true);
    env.dialogs.answers << "Löschen";
    klick(ctl<QPushButton>(w, "leerenGKFach"));
    QCOMPARE(Fixture::snapshot("SchKurse") + Fixture::snapshot("Kurse"), vorher);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestKurseFach::blockeintraegeLoeschen()
{
    TestEnv env;
    jahrgaengeAnlegen();
    kurseAnlegen(J, 3, "Deu", "K", {"0", "1:2@3"});
    kurseAnlegen(J, 3, "Deu", "eA", {"0", "1@15"});
    kurseAnlegen(J, 3, "Mat", "K", {"0", "1@2"});
    kurseAnlegen(J, 3, "Deu", "P", {"0", "1@6"}); // another kind keeps its block
    KurseFach *w = oeffne(J);
    const QStringList mitglieder = Fixture::snapshot("SchKurse");
    // No subject selected: nothing.
    klick(ctl<QPushButton>(w, "BlockLoesche"));
    QCOMPARE(Fixture::count("Kurse", "Blocknummer <> 0"), 4);

    fachWaehlen(w, "Deu");
    klick(ctl<QPushButton>(w, "BlockLoesche"));
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, KursArt FROM Kurse WHERE Blocknummer <> 0 ORDER BY rowid"),
             (QList<QVariantList> {{"Mat", "K"}, {"Deu", "P"}}));
    QCOMPARE(zeilen(w, false), QStringList {"Deu1/2//0"});
    ctl<QCheckBox>(w, "alle")->setChecked(true);
    klick(ctl<QPushButton>(w, "BlockLoesche"));
    QCOMPARE(Fixture::count("Kurse", "Blocknummer <> 0 AND KursArt <> 'P'"), 0);
    QCOMPARE(Fixture::snapshot("SchKurse"), mitglieder);
    QVERIFY(env.dialogs.shown.isEmpty());
}

namespace {
// Scripted dialogs whose print dialog sends the pages into a PDF file.
class PdfDialogs : public ScriptedDialogs {
public:
    QString pdfPath;
    bool printDialog(QPrinter &printer) override
    {
        ScriptedDialogs::printDialog(printer);
        if (printAnswer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
        }
        return printAnswer;
    }
};

int anzahl(const ScriptedDialogs &d, const QString &kind)
{
    return int(std::count_if(d.shown.begin(), d.shown.end(), [&](const ScriptedDialogs::Shown &s) { return s.kind == kind; }));
}
} // namespace

void TestKurseFach::kurslisten()
{
    TestEnv env;
    jahrgaengeAnlegen();
    kurseAnlegen(J, 3, "Deu", "K", {"0", "1:3", "2:2"});
    kurseAnlegen(J, 3, "Deu", "eA", {"0", "1:2"});
    Db::exec("UPDATE Kurse SET LehrerKuerzel = 'MUE' WHERE KursArt = 'eA' AND KursNr = '1'");
    KurseFach *w = oeffne(J);
    FontName = QStringLiteral("Arial");
    FontSize = 10;
    gThePrintSettings = QStringLiteral("Paper=A4;Orientation=Portrait;MarginLeft=0;MarginTop=0;MarginRight=0;MarginBottom=0");
    PdfDialogs dialogs;
    dialogs.pdfPath = env.root() + QStringLiteral("/kurslisten.pdf");
    Dialogs::setService(&dialogs);
    std::vector<QImage> seiten;
    bool drucken = false;
    const auto vorher = Drucken::zeigeVorschau;
    Drucken::zeigeVorschau = [&] {
        for (const QImage &p : Drucken::p)
            if (!p.isNull())
                seiten.push_back(p);
        gPrintOkay = drucken; // the preview's print or exit button
        Drucken::factor = 1.0;
    };
    auto *vorschau = ctl<AutoButton>(w, "AutoButton3");
    auto *druck = ctl<AutoButton>(w, "AutoButton2");

    // No subject: neither preview nor print dialog, no earlier pages; it
    // is said.
    klick(vorschau);
    klick(druck);
    QVERIFY(seiten.empty());
    QCOMPARE(dialogs.texts(), QStringList({"Bitte zuerst ein Fach auswählen.", "Bitte zuerst ein Fach auswählen."}));
    QCOMPARE(anzahl(dialogs, "print"), 0);
    dialogs.clear();

    // A subject without courses: said, and no page.
    fachWaehlen(w, "Mat");
    klick(vorschau);
    klick(druck);
    QVERIFY(seiten.empty());
    const QString keine = QStringLiteral("Im Jahrgang %1 hat das Fach Mat in diesem Bereich keine Kurse; es wurde nichts gedruckt.").arg(J);
    QCOMPARE(dialogs.texts(), QStringList({keine, keine}));
    QCOMPARE(anzahl(dialogs, "print"), 0);
    dialogs.clear();

    fachWaehlen(w, "Deu");
    Drucken::factor = 2.0; // left by another preview
    gPrintOkay = true;
    // Preview at factor 2, closed with its exit button: nothing printed.
    klick(vorschau);
    QCOMPARE(int(seiten.size()), 1);
    QCOMPARE(seiten.front().width(), 2 * 595);
    QVERIFY(!QFile::exists(dialogs.pdfPath));
    QVERIFY(!gPrintOkay);
    QCOMPARE(Drucken::factor, 1.0);
    if (!shotsDir().isEmpty())
        seiten.front().save(shotsDir() + QStringLiteral("/kursefach-kurslisten-vorschau.png"));

    // Preview, its print button, the print dialog confirmed: printed at 1.
    drucken = true;
    dialogs.printAnswer = true;
    klick(vorschau);
    QVERIFY(QFile::exists(dialogs.pdfPath));
    QVERIFY(!gPrintOkay);
    QCOMPARE(Drucken::factor, 1.0);
    QFile::remove(dialogs.pdfPath);

    // The print button: the dialog at once; cancelled, nothing.
    dialogs.printAnswer = false;
    const int vorschauen = int(seiten.size());
    klick(druck);
    QCOMPARE(int(seiten.size()), vorschauen);
    QCOMPARE(dialogs.shown.last().kind, QStringLiteral("print"));
    QVERIFY(!QFile::exists(dialogs.pdfPath));
    QVERIFY(!gPrintOkay);

    // No page set-up and none chosen: nothing but the request.
    gThePrintSettings.clear();
    dialogs.clear();
    klick(druck);
    QVERIFY(!gPrintOkay);
    QCOMPARE(int(seiten.size()), vorschauen);
    QVERIFY(!QFile::exists(dialogs.pdfPath));
    Drucken::zeigeVorschau = vorher;
    Dialogs::setService(&env.dialogs);
}

void TestKurseFach::ganzerDurchgang()
{
    // Courses created, teachers and hours saved, students returned to their
    // base courses and blocks cleared, all by clicks.
    TestEnv env;
    jahrgaengeAnlegen();
    const qint64 s = Fixture::student(J, "A", "X");
    Fixture::choiceII(J, s, "Eng", "3", "eA");
    KurseFach *w = oeffne(J);
    fachWaehlen(w, "Eng");
    tippen(ctl<QLineEdit>(w, "KurseGK"), "2");
    tippen(ctl<QLineEdit>(w, "KurseNiv1"), "2");
    klick(ctl<QPushButton>(w, "KurseEinrichten"));
    QCOMPARE(zeilen(w, false), (QStringList {"Eng1/0//0", "Eng2/0//0"}));
    QCOMPARE(zeilen(w, true), (QStringList {"Eng1/0//0", "Eng2/0//0"}));
    tippen(w->GKL(1), "GK2");
    tippen(w->LN1(0), "EA1");
    tippen(ctl<QLineEdit>(w, "GKStunden"), "3");
    tippen(ctl<QLineEdit>(w, "KurNiv1Stunden"), "5");
    klick(ctl<AutoButton>(w, "speichern"));
    // The student sits in eA course 2, which lies in block 4.
    const qint64 ea2 = kurse(J, "Eng", "eA", "KursNummer").at(2).at(0).toLongLong();
    Fixture::membership(s, ea2, J, 3);
    Db::exec("UPDATE Kurse SET Blocknummer = 4 WHERE KursNummer = ?", {ea2});
    env.dialogs.answers << "Löschen";
    klick(ctl<QPushButton>(w, "leerenGKFach"));
    QCOMPARE(kurseVon(s), QStringList {"Eng/eA/0"});
    QCOMPARE(zeilen(w, true), (QStringList {"Eng1/0/EA1/0", "Eng2/0//0"}));
    QCOMPARE(zeilen(w, false), (QStringList {"Eng1/0//0", "Eng2/0/GK2/0"}));
    QCOMPARE(text(w, "GKStunden"), QStringLiteral("3"));
    QCOMPARE(text(w, "KurNiv1Stunden"), QStringLiteral("5"));
    QCOMPARE(text(w, "SchN1"), QStringLiteral("1"));
    Db::exec("UPDATE Kurse SET Blocknummer = 9");
    klick(ctl<QPushButton>(w, "BlockLoesche"));
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel = 'Eng' AND Blocknummer <> 0"), 0);
    groessenStimmen();
}

void TestKurseFach::gescheitertesLadenSchreibtNichts_data()
{
    // What happens while another program holds the database, the button
    // pressed afterwards and its refusal.
    QTest::addColumn<QString>("jahrgang");
    QTest::addColumn<bool>("gewaehlt"); // the subject chosen before
    QTest::addColumn<Sperrfall>("gesperrt");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("meldung");
    const Sperrfall einrichten = [](KurseFach *w) { klick(ctl<QPushButton>(w, "KurseEinrichten")); };
    const Sperrfall waehlen = [](KurseFach *w) { fachWaehlen(w, "Deu"); };
    const QString geaendert = QStringLiteral("Inzwischen wurde an anderer Stelle geändert: die Wochenstunden der Kurse Deu. "
                                             "Es wurde nichts gespeichert. Soll das Fenster neu geladen werden?");
    const QString ungelesen = QStringLiteral("Was dieses Fenster zeigt, konnte nicht vollständig gelesen werden. Es wurde "
                                             "nichts gespeichert. Soll das Fenster neu geladen werden?");
    // The main phase (area 3) and the introductory phase (area 6).
    for (const QString &jg : {J, V}) {
        const QByteArray vor = jg == J ? "" : "Vorstufe: ";
        QTest::newRow(vor + "Kurse einrichten gesperrt, dann Kurse einrichten")
            << jg << true << einrichten << "KurseEinrichten" << geaendert;
        QTest::newRow(vor + "Fach gewählt gesperrt, dann Kurse einrichten")
            << jg << false << waehlen << "KurseEinrichten" << ungelesen;
        QTest::newRow(vor + "Fach gewählt gesperrt, dann speichern") << jg << false << waehlen << "speichern" << ungelesen;
    }
}

void TestKurseFach::gescheitertesLadenSchreibtNichts()
{
    // A press or a load refused by a locked database: the window's next
    // press writes neither typed hours over hours changed elsewhere nor
    // fewer courses, and "Neu laden" shows what is stored.
    QFETCH(QString, jahrgang);
    QFETCH(bool, gewaehlt);
    QFETCH(Sperrfall, gesperrt);
    QFETCH(QString, knopf);
    QFETCH(QString, meldung);
    TestEnv env;
    jahrgaengeAnlegen();
    kurseAnlegen(jahrgang, jahrgang == J ? 3 : 6, "Deu", "K", {"0", "1:1", "2"});
    KurseFach *w = oeffne(jahrgang);
    if (gewaehlt)
        fachWaehlen(w, "Deu");
    {
        // Another program in the middle of a write: reading goes on.
        ForeignLock sperre(env, true);
        gesperrt(w);
    }
    QVERIFY(!env.dialogs.texts().filter(QStringLiteral("Datenbankfehler")).isEmpty());
    Db::exec("UPDATE Kurse SET KursStunden = 5 WHERE Jahrgang = ? AND FachKuerzel = 'Deu'", {jahrgang});
    const QStringList anderswo = Fixture::snapshot("Kurse");

    env.dialogs.clear();
    env.dialogs.answers << "Neu laden";
    tippen(ctl<QLineEdit>(w, "GKStunden"), "4");
    klick(ctl<QWidget>(w, knopf));
    QCOMPARE(env.dialogs.texts(), QStringList {meldung});
    QCOMPARE(Fixture::snapshot("Kurse"), anderswo);
    QCOMPARE(text(w, "GKStunden"), QStringLiteral("5"));
    QCOMPARE(text(w, "KurseGK"), QStringLiteral("2"));
}

namespace {
// The teachers stored for Deu's courses 1 to 6.
QStringList deuLehrer(const QString &jahrgang)
{
    QStringList out;
    for (const QVariantList &r : kurse(jahrgang, "Deu", "K", "IFNULL(LehrerKuerzel, '')"))
        out << r.at(0).toString();
    return out.mid(1);
}

QStringList getippteLehrer(KurseFach *w)
{
    QStringList out;
    for (int i = 0; i < 6; ++i)
        out << w->GKL(i)->text();
    return out;
}

// The window on Deu of ST1 with these courses, SCH typed as the teacher of
// the row.
KurseFach *deuMitLehrer(const QStringList &kurse, int zeile)
{
    jahrgaengeAnlegen();
    kurseAnlegen(J, 3, "Deu", "K", kurse);
    KurseFach *w = oeffne(J);
    fachWaehlen(w, "Deu");
    tippen(w->GKL(zeile), "SCH");
    return w;
}

// A click on a subject of the list, which may stay on the one shown.
void fachKlicken(KurseFach *w, const QString &code)
{
    auto *liste = ctl<QTreeWidget>(w, QStringLiteral("FachList"));
    liste->setCurrentItem(liste->findItems(code, Qt::MatchExactly, 0).value(0));
}
} // namespace

void TestKurseFach::anderesFachFragtErst_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("danach");      // the subject shown then
    QTest::addColumn<bool>("gespeichert");    // the six teachers stored
    QTest::newRow("Speichern") << "Speichern" << "Eng" << true;
    QTest::newRow("Verwerfen") << "Verwerfen" << "Eng" << false;
    QTest::newRow("Abbruch") << "Abbruch" << "Deu" << false;
}

void TestKurseFach::anderesFachFragtErst()
{
    // Six teacher codes typed for Deutsch, then Englisch clicked: the window
    // asks before it shows Englisch, and "Speichern" stores the six.
    // Deutsch again shows what is stored.
    QFETCH(QString, antwort);
    QFETCH(QString, danach);
    QFETCH(bool, gespeichert);
    TestEnv env;
    jahrgaengeAnlegen();
    kurseAnlegen(J, 3, "Deu", "K", {"0", "1", "2", "3", "4", "5", "6"});
    kurseAnlegen(J, 3, "Eng", "K", {"0", "1"});
    KurseFach *w = oeffne(J);
    fachWaehlen(w, "Deu");
    const QStringList sechs {"AAA", "BBB", "CCC", "DDD", "EEE", "FFF"};
    for (int i = 0; i < 6; ++i)
        tippen(w->GKL(i), sechs.at(i));
    env.dialogs.clear();
    env.dialogs.answers << antwort;
    fachKlicken(w, "Eng");
    QCOMPARE(env.dialogs.texts(), QStringList {"Die Eingaben (die Kurse im Fach Deu) sind noch nicht gespeichert."});
    QCOMPARE(env.dialogs.shown.first().buttons, (QStringList {"Speichern", "Verwerfen", "Abbruch"}));
    QCOMPARE(w->Fachkuerzl(), danach);
    QCOMPARE(ctl<QTreeWidget>(w, "FachList")->selectedItems().value(0)->text(0), danach);
    const QStringList leer(6);
    QCOMPARE(deuLehrer(J), gespeichert ? sechs : leer);
    if (danach == QLatin1String("Deu")) {
        QCOMPARE(getippteLehrer(w), sechs);
        QCoreApplication::processEvents(); // the title's mark follows the input
        QVERIFY(w->isWindowModified());
        return;
    }
    QCOMPARE(zeilen(w, false), QStringList {"Eng1/0//0"});
    env.dialogs.clear();
    fachWaehlen(w, "Deu");
    QCOMPARE(getippteLehrer(w), gespeichert ? sechs : leer);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestKurseFach::hervorgeholtBleibtDieEingabe()
{
    // A teacher and the hours typed for Deu, then Deu renamed in the
    // catalogue: the window shows Deu's courses under the new code with the
    // input, without a word. Brought up again from the start window it
    // still holds it, and its save stores it there without "Neu laden".
    TestEnv env;
    KurseFach *w = deuMitLehrer({"0", "1", "2"}, 0);
    tippen(ctl<QLineEdit>(w, "GKStunden"), "5");
    env.dialogs.clear();
    QVERIFY(Katalog::umbenennen("Deu", "Dtz"));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('|')));
    QCOMPARE(w->Fachkuerzl(), QStringLiteral("Dtz"));
    QCOMPARE(zeilen(w, false), (QStringList {"Dtz1/0/SCH/0", "Dtz2/0//0"}));
    QCOMPARE(text(w, "GKStunden"), QStringLiteral("5"));
    QCOMPARE(oeffne(J), w);
    QCOMPARE(w->GKL(0)->text(), QStringLiteral("SCH"));
    QVERIFY(env.dialogs.shown.isEmpty());
    QVERIFY(w->isWindowModified());
    klick(ctl<AutoButton>(w, "speichern"));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('|')));
    QCOMPARE(kurse(J, "Dtz", "K", "IFNULL(LehrerKuerzel, ''), KursStunden"),
             (QList<QVariantList> {{"", 5}, {"SCH", 5}, {"", 5}}));
    QCOMPARE(ScopeGuard::of(w)->ungespeichert(), QString());
}

void TestKurseFach::aktionBehaeltEingaben_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QStringList>("antworten");
    QTest::newRow("Blockeinträge löschen") << "BlockLoesche" << QStringList();
    QTest::newRow("Schüler-Kurs-Zuordnung löschen") << "leerenGKFach" << QStringList {"Löschen"};
}

void TestKurseFach::aktionBehaeltEingaben()
{
    // A teacher and hours typed, then an action that reads the subject
    // anew: both stay, and the save stores them.
    QFETCH(QString, knopf);
    QFETCH(QStringList, antworten);
    TestEnv env;
    KurseFach *w = deuMitLehrer({"0", "1:2@4", "2"}, 1);
    tippen(ctl<QLineEdit>(w, "GKStunden"), "4");
    env.dialogs.answers = antworten;
    klick(ctl<QPushButton>(w, knopf));
    QCOMPARE(zeilen(w, false).value(1), QStringLiteral("Deu2/0/SCH/0"));
    QCOMPARE(text(w, "GKStunden"), QStringLiteral("4"));
    klick(ctl<AutoButton>(w, "speichern"));
    QCOMPARE(kurse(J, "Deu", "K", "IFNULL(LehrerKuerzel, ''), KursStunden"),
             (QList<QVariantList> {{"", 4}, {"", 4}, {"SCH", 4}}));
}

QTEST_MAIN(TestKurseFach)
#include "tst_kursefach.moc"
