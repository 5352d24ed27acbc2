// The A1/A2 course grid driven like a user would: opened from the menu and
// the start window, course counts set, classes marked, saved.
#include "support/TestEnv.h"

#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/ui/ScopeGuard.h"
#include "common/db/globalsModule.h"
#include "common/ui/AutoButton.h"
#include "common/ui/BevelButton.h"
#include "common/ui/Bilder.h"
#include "courses/ui/KurseA.h"
#include "masterdata/Katalog.h"
#include "start/YearGroupChoice.h"
#include "support/ui/Bedienung.h"
#include "support/ui/Sicherung.h"
#include "yeargroups/GeschwisterFixture.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace globalsModule;
using Bedienung::bild;
using Bedienung::ctl;
using Bedienung::klick;
using Bedienung::tippen;

class TestKurseA : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void aufbau();
    void oeffnenUndBereich();
    void kurseEinrichtenMarkierenSpeichern();
    void rotBeimOeffnen();
    void lehrerWieImRegister();
    void andererJahrgang();
    void wasNichtPasst();
    void sicherungUnterDemFenster();
    void eingabenBleiben_data();
    void eingabenBleiben();
    void gescheitertesLesenSpeichertNicht_data();
    void gescheitertesLesenSpeichertNicht();
    void nachImport_data();
    void nachImport();
};

namespace {
const QString J = QStringLiteral("Jg7");

// Seven classes, three A1 subjects, two A2 subjects, four teachers;
// choices in most classes.
void jahrgangAnlegen()
{
    Fixture::yearGroup(J, "07", {{"JahrgWPA1", "Bio, Eng, Frz"}, {"JahrgWPA2", "Spa, Ita"}});
    for (QChar c : QStringLiteral("abcdefg"))
        Fixture::klasse(J, QStringLiteral("7") + c, QString(c));
    Fixture::subject("Bio", "Biologie");
    Fixture::subject("Eng", "Englisch");
    Fixture::subject("Frz", "Französisch");
    Fixture::subject("Spa", "Spanisch");
    Fixture::subject("Ita", "Italienisch");
    for (const char *l : {"MUE", "ALT", "SCH", "CD"})
        Fixture::teacher(QLatin1String(l), "Frau", QStringLiteral("Lehrerin ") + QLatin1String(l));
    const QStringList faecher {"Bio", "Eng", "Frz"};
    int n = 0;
    for (QChar c : QStringLiteral("abcdefg"))
        for (int i = 0; i < 3 + (c.unicode() % 3); ++i) {
            const qint64 s = Fixture::student(J, QStringLiteral("S%1").arg(++n), "V", QStringLiteral("7") + c);
            Fixture::choiceI(J, s, 4, {faecher.at((n + c.unicode()) % 3)});
        }
}

void waehle(const QString &jahrgang)
{
    YearGroupChoice::makeCurrent(jahrgang);
    QCOMPARE(Jhrg, jahrgang);
}

KurseA *oeffne(const char *menue)
{
    return qobject_cast<KurseA *>(Routing::bringUp(Routing::menuRoute(QString::fromLatin1(menue))));
}

QStringList zeilen(KurseA *w)
{
    QStringList out;
    for (int k = 0; k < KurseAGitter::Zeilen; ++k)
        if (w->Kurs(k)->isVisibleTo(w))
            out << w->Kurs(k)->text() + QLatin1Char('/') + w->L(k)->text();
    return out;
}

// Where Tab leads from a field: the next widget of the chain that takes
// the focus by Tab.
QWidget *tab(QWidget *w)
{
    QWidget *n = w->nextInFocusChain();
    while (n != w && !(n->focusPolicy() & Qt::TabFocus))
        n = n->nextInFocusChain();
    return n;
}

bool rot(QWidget *w) { return w->styleSheet().contains(QLatin1String("color: #ff0000")); }
} // namespace

void TestKurseA::cleanup()
{
    delete KurseA::existing();
    delete JahrgLadenSEKI::existing();
}

void TestKurseA::aufbau()
{
    TestEnv env;
    jahrgangAnlegen();
    waehle(J);
    KurseA *w = oeffne("KuKlaA1");
    QVERIFY(w);
    QCOMPARE(w->size(), QSize(779, 557));

    // 37 names: 24 arrays with their index ranges and 13 single controls.
    struct Feld {
        QString name;
        int letzter;
        const char *klasse;
    };
    QList<Feld> felder {{"Kl", 11, "QLabel"}, {"F", 3, "QLabel"}, {"Ku", 3, "QLineEdit"}, {"Kurs", 12, "QLabel"},
                        {"L", 12, "QLineEdit"}, {"Sch", 3, "QLineEdit"}, {"Kl1", 11, "QLabel"}};
    for (int s = 1; s <= 4; ++s)
        felder.append({QStringLiteral("W%1").arg(s), 11, "QLineEdit"});
    for (int k = 1; k <= 13; ++k)
        felder.append({QStringLiteral("K%1").arg(k), 11, "BevelButton"});
    QCOMPARE(felder.size(), 24);
    int controls = 0;
    for (const Feld &f : felder) {
        for (int i = 0; i <= f.letzter; ++i) {
            QObject *c = w->findChild<QWidget *>(f.name + QLatin1Char('_') + QString::number(i));
            QVERIFY2(c && c->inherits(f.klasse), qPrintable(f.name + QString::number(i)));
            ++controls;
        }
        QVERIFY(!w->findChild<QWidget *>(f.name + QLatin1Char('_') + QString::number(f.letzter + 1)));
    }
    for (const char *n : {"StaticText1", "StaticText3", "StaticText4", "StaticText5", "StaticText6", "StaticText7",
                          "StaticText71", "StaticText711", "Separator1", "Separator2", "KuSpeichern", "KuEinr", "AusgangWin"}) {
        QVERIFY2(w->findChild<QWidget *>(QLatin1String(n)), n);
        ++controls;
    }
    QCOMPARE(controls, 279);
    QVERIFY(!w->Kl(12) && !w->F(4) && !w->Ku(4) && !w->Kurs(13) && !w->K(0, -1) && !w->K(13, 0) && !w->W(4, 0));
    QCOMPARE(w->K(4, 4), ctl<BevelButton>(w, "K5_4"));

    // The irregular places.
    QCOMPARE(w->K(0, 0)->pos(), QPoint(130, 173));
    QCOMPARE(w->K(1, 0)->pos(), QPoint(131, 201));
    QCOMPARE(w->K(12, 4)->pos(), QPoint(281, 512));
    QCOMPARE(w->K(3, 6)->pos(), QPoint(358, 257));
    QCOMPARE(w->Kl1(4)->pos(), QPoint(282, 144));
    QCOMPARE(w->Kurs(12)->pos(), QPoint(20, 515));
    QCOMPARE(w->L(12)->pos(), QPoint(595, 514));
    QCOMPARE(w->W(3, 11)->pos(), QPoint(548, 110));
    QCOMPARE(w->Ku(1)->pos(), QPoint(643, 60));

    // Focus goes through the text fields: from L(11) to the totals, from
    // L(12) to the counts of the last column from the bottom up.
    QCOMPARE(tab(w->L(11)), static_cast<QWidget *>(w->Sch(0)));
    QCOMPARE(tab(w->Sch(3)), static_cast<QWidget *>(w->L(12)));
    QCOMPARE(tab(w->L(12)), static_cast<QWidget *>(w->W(3, 11)));
    QCOMPARE(tab(w->W(3, 10)), static_cast<QWidget *>(w->Ku(0)));
    QCOMPARE(w->K(0, 0)->focusPolicy(), Qt::NoFocus);

    // One route per cell event: a click marks, a second one unmarks.
    w->K(4, 4)->show();
    klick(w->K(4, 4));
    QVERIFY(w->Pruefe1(4, 4));
    QVERIFY(Bilder::hatIcon(w->K(4, 4), Bilder::sehrrot()));
    QVERIFY(!w->Pruefe1(4, 3) && !w->Pruefe1(3, 4));
    klick(w->K(4, 4));
    QVERIFY(!w->Pruefe1(4, 4));
    QVERIFY(!Bilder::hatIcon(w->K(4, 4), Bilder::sehrrot()));
    QVERIFY(!w->Pruefe1(13, 0) && !w->Pruefe1(0, 12) && !w->Pruefe1(-1, 0));
}

void TestKurseA::oeffnenUndBereich()
{
    TestEnv env;
    jahrgangAnlegen();
    waehle(J);
    KurseA *w = oeffne("KuKlaA1");
    QCOMPARE(w->windowTitle(), QStringLiteral("Wahlpflichtbereich A1"));
    QStringList klassen;
    for (int j = 0; j < 12; ++j)
        if (w->Kl(j)->isVisibleTo(w))
            klassen << w->Kl(j)->text();
    QCOMPARE(klassen, (QStringList {"7a", "7b", "7c", "7d", "7e", "7f", "7g"}));
    QVERIFY(!w->Kl1(7)->isVisibleTo(w) && !w->W(0, 7)->isVisibleTo(w));
    QCOMPARE(w->F(2)->text(), QStringLiteral("Französisch"));
    QVERIFY(!w->F(3)->isVisibleTo(w) && !w->Sch(3)->isVisibleTo(w) && !w->Ku(3)->isVisibleTo(w));
    QVERIFY(!w->W(3, 0)->isVisibleTo(w) && w->W(2, 6)->isVisibleTo(w));
    QVERIFY(zeilen(w).isEmpty());
    int summe = 0;
    for (int s = 0; s < 3; ++s)
        summe += w->Sch(s)->text().toInt();
    QCOMPARE(summe, Fixture::count("SchWahl_I", "Art = 4"));

    // Asked for A2 while it shows A1: the A1 grid comes to the front.
    QCOMPARE(oeffne("KuKlaA2"), w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Wahlpflichtbereich A1"));
    QCOMPARE(w->scope().art(), 4);
    w->close();
    QTRY_VERIFY(!KurseA::existing());
    w = qobject_cast<KurseA *>(Routing::bringUp(Routing::buttonRoute("KurseEinr", 5)));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Wahlpflichtbereich A 2"));
    QCOMPARE(w->F(0)->text(), QStringLiteral("Spanisch"));
    QVERIFY(w->F(1)->isVisibleTo(w) && !w->F(2)->isVisibleTo(w) && !w->W(2, 0)->isVisibleTo(w));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestKurseA::kurseEinrichtenMarkierenSpeichern()
{
    TestEnv env;
    jahrgangAnlegen();
    waehle(J);
    KurseA *w = oeffne("KuKlaA1");
    tippen(w->Ku(0), "2");
    tippen(w->Ku(1), "1");
    tippen(w->Ku(2), "1 Kurs");
    klick(ctl<QToolButton>(w, "KuEinr"));
    QCOMPARE(zeilen(w), (QStringList {"Bio 1/", "Bio 2/", "Eng 1/", "Frz 1/"}));
    QCOMPARE(w->Ku(0)->text(), QStringLiteral("2"));
    QVERIFY(w->K(3, 6)->isVisibleTo(w) && !w->K(3, 7)->isVisibleTo(w) && !w->K(4, 0)->isVisibleTo(w));

    // Bio 1 takes 7a to 7d, Bio 2 the rest; Eng and Frz every class.
    for (int j = 0; j < 7; ++j) {
        klick(w->K(j < 4 ? 0 : 1, j));
        klick(w->K(2, j));
        klick(w->K(3, j));
    }
    tippen(w->L(0), "MUE");
    tippen(w->L(2), "ALT");
    klick(ctl<QToolButton>(w, "KuSpeichern"));
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, KursNr, KursKlassen, IFNULL(LehrerKuerzel, '') FROM Kurse ORDER BY FachKuerzel, KursNr"),
             (QList<QVariantList> {{"Bio", "1", 15, "MUE"}, {"Bio", "2", 112, ""}, {"Eng", "1", 127, "ALT"}, {"Frz", "1", 127, ""}}));
    // Every choice lands in a course of its subject; sizes match.
    QCOMPARE(Fixture::count("SchKurse", "Art = 4"), Fixture::count("SchWahl_I", "Art = 4"));
    QCOMPARE(Fixture::count("SchKurse", "EXISTS (SELECT 1 FROM SchWahl_I w JOIN Kurse k ON k.FachKuerzel = w.Fach1 "
                                        "WHERE w.SchNummer = SchKurse.SchNummer AND w.Art = 4 AND k.KursNummer = SchKurse.KursNummer)"),
             Fixture::count("SchWahl_I", "Art = 4"));
    QCOMPARE(Fixture::count("Kurse", "KursSchZ <> (SELECT COUNT(*) FROM SchKurse m WHERE m.KursNummer = Kurse.KursNummer)"), 0);
    QVERIFY(env.dialogs.shown.isEmpty());

    // A smaller count removes empty courses only: Bio 2 has students.
    tippen(w->Ku(0), "1");
    klick(ctl<QToolButton>(w, "KuEinr"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Es sind noch Schüler im Kurs Bio2 !   Vorher löschen."));
    QCOMPARE(zeilen(w), (QStringList {"Bio 1/MUE", "Bio 2/", "Eng 1/ALT", "Frz 1/"}));
    QVERIFY(w->Pruefe1(0, 3) && !w->Pruefe1(0, 4) && w->Pruefe1(1, 4));
    QVERIFY(!w->K(0, 0)->isChecked());
}

void TestKurseA::rotBeimOeffnen()
{
    TestEnv env;
    jahrgangAnlegen();
    // Bio 1 takes 7a; Eng 1 7a to 7c and Eng 2 7d and 7e; Frz 1 no class.
    Fixture::course(J, 4, "Bio", "1", "WP4", 0, 2, {{"KursKlassen", 1}, {"LehrerKuerzel", "MUE"}});
    Fixture::course(J, 4, "Eng", "1", "WP4", 0, 2, {{"KursKlassen", 7}, {"LehrerKuerzel", "ALT"}});
    Fixture::course(J, 4, "Eng", "2", "WP4", 0, 2, {{"KursKlassen", 24}});
    Fixture::course(J, 4, "Frz", "1", "WP4", 0, 2, {{"KursKlassen", 0}, {"LehrerKuerzel", "BER"}});
    waehle(J);
    KurseA *w = oeffne("KuKlaA1");
    QCOMPARE(zeilen(w), (QStringList {"Bio 1/MUE", "Eng 1/ALT", "Eng 2/", "Frz 1/BER"}));
    for (int j = 0; j < 7; ++j)
        for (int s = 0; s < 3; ++s) {
            const bool gedeckt = (s == 0 && j == 0) || (s == 1 && j < 5);
            const bool erwartet = w->W(s, j)->text().toInt() > 0 && !gedeckt;
            QVERIFY2(rot(w->W(s, j)) == erwartet, qPrintable(QStringLiteral("%1/%2").arg(s).arg(j)));
        }
    bild(w, "kursea-raster");
    // Marking does not recolour; the next opening does.
    klick(w->K(0, 1));
    klick(ctl<QToolButton>(w, "KuSpeichern"));
    QVERIFY(rot(w->W(0, 1)) == (w->W(0, 1)->text().toInt() > 0));
    w->close();
    QTRY_VERIFY(!KurseA::existing());
    w = oeffne("KuKlaA1");
    QVERIFY(!rot(w->W(0, 1)));
    QVERIFY(w->Pruefe1(0, 0) && w->Pruefe1(0, 1) && !w->Pruefe1(0, 2));
    QVERIFY(w->Pruefe1(2, 3) && w->Pruefe1(2, 4) && !w->Pruefe1(2, 2));
}

void TestKurseA::lehrerWieImRegister()
{
    // A teacher typed in small letters is stored as the register spells
    // him and shown so; one the register lacks is refused with the
    // message, nothing is stored, and what was typed stays to be mended.
    TestEnv env;
    jahrgangAnlegen();
    Fixture::course(J, 4, "Bio", "1", "WP4", 0, 2, {{"LehrerKuerzel", "MUE"}});
    Fixture::course(J, 4, "Eng", "1", "WP4");
    waehle(J);
    KurseA *w = oeffne("KuKlaA1");
    const auto lehrer = [] {
        return Fixture::rows("SELECT FachKuerzel, IFNULL(LehrerKuerzel, '') FROM Kurse ORDER BY KursNummer");
    };
    tippen(w->L(1), "cd");
    klick(ctl<QToolButton>(w, "KuSpeichern"));
    QCOMPARE(env.dialogs.texts(), QStringList());
    QCOMPARE(lehrer(), (QList<QVariantList> {{"Bio", "MUE"}, {"Eng", "CD"}}));
    QCOMPARE(zeilen(w), (QStringList {"Bio 1/MUE", "Eng 1/CD"}));
    QCoreApplication::processEvents();
    QVERIFY(!w->isWindowModified());

    tippen(w->L(0), "xy");
    klick(w->K(0, 1));
    klick(ctl<QToolButton>(w, "KuSpeichern"));
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Das Lehrerkürzel xy gibt es nicht in der Lehrerliste. Es wurde nichts gespeichert."});
    QCOMPARE(lehrer(), (QList<QVariantList> {{"Bio", "MUE"}, {"Eng", "CD"}}));
    QCOMPARE(Fixture::count("Kurse", "KursKlassen <> 0"), 0);
    QCOMPARE(zeilen(w), (QStringList {"Bio 1/xy", "Eng 1/CD"}));
    QVERIFY(w->Pruefe1(0, 1));
    QCoreApplication::processEvents();
    QVERIFY(w->isWindowModified());
    bild(w, "kursea-lehrer-abgelehnt");
}

void TestKurseA::andererJahrgang()
{
    TestEnv env;
    jahrgangAnlegen();
    Fixture::yearGroup("Jg8", "08", {{"JahrgWPA1", "Bio"}});
    Fixture::klasse("Jg8", "8a", "a");
    const qint64 k = Fixture::course(J, 4, "Bio", "1", "WP4");
    waehle(J);
    KurseA *w = oeffne("KuKlaA1");
    waehle("Jg8");
    // Its own saves of what was typed go into the year group it shows,
    // without a question; Jg8 gets nothing.
    klick(w->K(0, 0));
    klick(ctl<QToolButton>(w, "KuSpeichern"));
    QCOMPARE(Db::scalar("SELECT IFNULL(KursKlassen, 0) FROM Kurse WHERE KursNummer = ?", {k}).toInt(), 1);
    tippen(w->Ku(1), "3");
    klick(ctl<QToolButton>(w, "KuEinr"));
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'Jg7' AND FachKuerzel = 'Eng'"), 3);
    for (const ScriptedDialogs::Shown &d : std::as_const(env.dialogs.shown))
        QVERIFY2(d.kind != QLatin1String("ask"), qPrintable(d.text));
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'Jg8'"), 0);
    // The title names the year group it keeps.
    QCOMPARE(w->windowTitle(), QStringLiteral("Wahlpflichtbereich A1 – Jahrgang Jg7"));
    // Nothing typed, an action still goes through on Jg7, without a word
    // of the choice.
    env.dialogs.clear();
    klick(ctl<QToolButton>(w, "KuSpeichern"));
    QVERIFY2(env.dialogs.texts().filter(QStringLiteral("anderer Jahrgang")).isEmpty(),
             qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'Jg8'"), 0);
    // Chosen again, the title is its own.
    waehle(J);
    QCOMPARE(w->windowTitle(), QStringLiteral("Wahlpflichtbereich A1"));
}

void TestKurseA::wasNichtPasst()
{
    TestEnv env;
    env.checkDialogsOutsideTransactions = true;
    Fixture::yearGroup(J, "07", {{"JahrgWPA1", "Bio, Eng, Frz, Spa, Lat"}});
    Fixture::klasse(J, "7a", "a");
    Fixture::klasse(J, "7m", "m");
    Fixture::subject("Bio", "Biologie");
    for (int i = 1; i <= 14; ++i)
        Fixture::course(J, 4, "Bio", QString::number(i), "WP4");
    waehle(J);
    env.dialogs.clear();
    KurseA *w = oeffne("KuKlaA1");
    const QStringList texte = env.dialogs.texts();
    // Missing names in one message, what the grid leaves out in another.
    QCOMPARE(texte.size(), 2);
    QCOMPARE(texte.at(0), QStringLiteral("Datenfehler\n\nJahrgang Jg7:\nKonnte den Fachnamen zu 'Eng' nicht finden.\n"
                                         "Konnte den Fachnamen zu 'Frz' nicht finden.\nKonnte den Fachnamen zu 'Spa' nicht finden."));
    QVERIFY(texte.at(1).contains(QStringLiteral("höchstens 12 Klassen): 7m.")));
    QVERIFY(texte.at(1).contains(QStringLiteral("(höchstens 4 Fächer): Lat.")));
    QVERIFY(texte.at(1).contains(QStringLiteral("(höchstens 13 Kurse): Bio 14.")));
    QVERIFY(w->F(3)->isVisibleTo(w));
    QCOMPARE(w->Ku(0)->text(), QStringLiteral("14"));

    // More than a subject may hold is refused, nothing changes.
    tippen(w->Ku(1), "25");
    klick(ctl<QToolButton>(w, "KuEinr"));
    QVERIFY(env.dialogs.texts().contains(
        QStringLiteral("Ein Fach kann höchstens 24 Kurse haben (Eng: 25). Es wurde nichts geändert.")));
    QCOMPARE(Fixture::count("Kurse"), 14);
}

void TestKurseA::sicherungUnterDemFenster()
{
    // A backup holding a class mask and a teacher for Eng 2 is put back
    // while the grid shows the course without them: the grid shows the
    // backup at once, and its save writes nothing of the former file.
    TestEnv env;
    jahrgangAnlegen();
    Fixture::course(J, 4, "Bio", "1", "WP4", 0, 2, {{"KursKlassen", 1}, {"LehrerKuerzel", "MUE"}});
    Fixture::course(J, 4, "Eng", "2", "WP4", 0, 2, {{"KursKlassen", 0}});
    waehle(J);
    KurseA *w = oeffne("KuKlaA1");
    QCOMPARE(zeilen(w), (QStringList {"Bio 1/MUE", "Eng 2/"}));
    Sicherung::zurueck(env, {"UPDATE Kurse SET KursKlassen = 96, LehrerKuerzel = 'NEU' WHERE FachKuerzel = 'Eng' AND KursNr = '2'"});
    QCOMPARE(zeilen(w), (QStringList {"Bio 1/MUE", "Eng 2/NEU"}));
    klick(w->K(0, 1));
    klick(ctl<QToolButton>(w, "KuSpeichern"));
    QCOMPARE(env.dialogs.texts(), QStringList());
    QCOMPARE(Fixture::rows("SELECT KursKlassen, LehrerKuerzel FROM Kurse WHERE FachKuerzel = 'Eng' AND KursNr = '2'"),
             (QList<QVariantList> {{96, "NEU"}}));
    // The class marked after the put-back is stored.
    QCOMPARE(Fixture::rows("SELECT KursKlassen FROM Kurse WHERE FachKuerzel = 'Bio' AND KursNr = '1'"),
             (QList<QVariantList> {{3}}));
    delete JahrgLadenOSt::existing();
}

// What a row of the input table does to the A1 grid, whose Eng 1 holds the
// teacher SCH typed and class 7c marked, unsaved.
using Schritt = std::function<void(KurseA *w, TestEnv &env)>;
Q_DECLARE_METATYPE(Schritt)

namespace {
// "Schüler zusätzlich laden" in the lower-secondary window: the sibling's
// year group 8 brings class 7h (letter h) with one student.
void zusaetzlichLaden(KurseA *, TestEnv &env)
{
    const QString klar = QDir(env.root()).filePath(QStringLiteral("klar.rbd"));
    GeschwisterFixture::seki(klar);
    {
        GeschwisterFixture::Datei d(klar);
        d.sql(QStringLiteral("UPDATE Klassen SET KlasseID = 'h', KlasseKurz = '7h' WHERE KlasseKurz = '8a'"));
        d.sql(QStringLiteral("UPDATE Schueler SET Klasse = '7h' WHERE Name = 'Cohn'"));
        d.sql(QStringLiteral("INSERT INTO Jahrgaenge (Jahrgang) VALUES ('8')"));
    }
    const QString datei = QDir(env.root()).filePath(QStringLiteral("SEKI/Lunaris.rbd"));
    QVERIFY(GeschwisterFixture::verschluesseln(klar, datei, Geschwisterschluessel));
    JahrgLadenSEKI *jg = JahrgLadenSEKI::instance();
    tippen(ctl<QLineEdit>(jg, QStringLiteral("JgBezeichnung1")), QStringLiteral("8"));
    env.dialogs.answers = QStringList {QStringLiteral("Import"), datei, QStringLiteral("Weiter")};
    klick(ctl<QWidget>(jg, QStringLiteral("SchImport1")));
    QCOMPARE(Fixture::count("Klassen", "Jahrgang = ? AND KlasseKurz = '7h'", {J}), 1);
    env.dialogs.clear(); // the import's own messages
}
} // namespace

void TestKurseA::eingabenBleiben_data()
{
    QTest::addColumn<Schritt>("schritt");
    QTest::addColumn<QString>("kurs");          // the course's code afterwards
    QTest::addColumn<QStringList>("texte");     // what was shown, the save included
    QTest::addColumn<QString>("antwort");       // the answer to the first question

    // A code renamed in the catalogue: the input stays in the row of its
    // course, under the new code.
    QTest::newRow("Kürzel umbenannt")
        << Schritt([](KurseA *w, TestEnv &) {
               QVERIFY(Katalog::umbenennen("Eng", "Egl"));
               QCOMPARE(w->Kurs(1)->text(), QStringLiteral("Egl 1"));
           })
        << "Egl" << QStringList() << "";
    // Students and a class added: the marks stay with their classes, the
    // new class has its column, and the save goes through.
    QTest::newRow("Schüler zusätzlich laden")
        << Schritt([](KurseA *w, TestEnv &env) {
               zusaetzlichLaden(w, env);
               QCOMPARE(w->Kl(7)->text(), QStringLiteral("7h"));
               QVERIFY(w->K(1, 7)->isVisibleTo(w) && !w->Pruefe1(1, 7));
           })
        << "Eng" << QStringList() << "";
    // Quitting asks once for every window, and "Speichern" stores.
    QTest::newRow("Programm beendet, Speichern")
        << Schritt([](KurseA *, TestEnv &) { MenuCommands::quitProgram(); }) << "Eng"
        << QStringList {"Die Eingaben (die Klassen und Lehrer der Kurse im Bereich A1 im Fenster „Wahlpflichtbereich A1“) "
                        "sind noch nicht gespeichert."}
        << "Speichern";
}

void TestKurseA::eingabenBleiben()
{
    // A teacher typed and a class marked, then a change made elsewhere or
    // the program ended: nothing typed goes without a word, and the save
    // stores exactly what was typed.
    QFETCH(Schritt, schritt);
    QFETCH(QString, kurs);
    QFETCH(QStringList, texte);
    QFETCH(QString, antwort);
    TestEnv env;
    jahrgangAnlegen();
    Fixture::course(J, 4, "Bio", "1", "WP4", 0, 2, {{"KursKlassen", 1}, {"LehrerKuerzel", "MUE"}});
    Fixture::course(J, 4, "Eng", "1", "WP4", 0, 2, {{"KursKlassen", 2}, {"LehrerKuerzel", "ALT"}});
    waehle(J);
    KurseA *w = oeffne("KuKlaA1");
    QCOMPARE(zeilen(w), (QStringList {"Bio 1/MUE", "Eng 1/ALT"}));
    tippen(w->L(1), "SCH");
    klick(w->K(1, 2));
    QCoreApplication::processEvents();
    QVERIFY(w->isWindowModified());
    env.dialogs.clear();
    env.dialogs.answers << antwort;
    schritt(w, env);
    if (KurseA::existing()) {
        QCOMPARE(zeilen(w).value(1), QStringLiteral("%1 1/SCH").arg(kurs));
        QVERIFY(w->Pruefe1(1, 1) && w->Pruefe1(1, 2) && !w->Pruefe1(1, 0));
        klick(ctl<QToolButton>(w, "KuSpeichern"));
    }
    QCOMPARE(env.dialogs.texts(), texte);
    // Eng 1 takes 7b and 7c (bits 1 and 2), Bio 1 as it was.
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, KursKlassen, LehrerKuerzel FROM Kurse WHERE Jahrgang = ? ORDER BY KursNummer", {J}),
             (QList<QVariantList> {{"Bio", 1, "MUE"}, {kurs, 6, "SCH"}}));
}

void TestKurseA::gescheitertesLesenSpeichertNicht_data()
{
    QTest::addColumn<int>("bereich");
    QTest::newRow("A1") << 4;
    QTest::newRow("A2") << 5;
}

void TestKurseA::gescheitertesLesenSpeichertNicht()
{
    // The rows read anew after a change elsewhere, and the classes fail to
    // read meanwhile (read again later, they are there): the grid does not
    // know what its save writes over, so the save writes nothing and offers
    // to load again.
    QFETCH(int, bereich);
    TestEnv env;
    jahrgangAnlegen();
    const qint64 k = Fixture::course(J, bereich, bereich == 4 ? "Bio" : "Spa", "1", QStringLiteral("WP%1").arg(bereich), 0, 2,
                                     {{"KursKlassen", 1}, {"LehrerKuerzel", "MUE"}});
    waehle(J);
    KurseA *w = oeffne(bereich == 4 ? "KuKlaA1" : "KuKlaA2");
    env.dialogs.clear();
    Fixture::damage("Klassen");
    ProgramSignals::kurseGespeichert(J, bereich);
    QVERIFY(env.dialogs.lastText().startsWith(QStringLiteral("Datenbankfehler")));
    Db::exec("DROP VIEW Klassen");
    Db::exec("ALTER TABLE Klassen_heil RENAME TO Klassen");
    const QStringList kurse = Fixture::snapshot("Kurse");
    env.dialogs.clear();
    tippen(w->L(0), "SCH");
    klick(w->K(0, 1));
    klick(ctl<QToolButton>(w, "KuSpeichern"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Was dieses Fenster zeigt, konnte nicht vollständig gelesen werden. Es wurde "
                                               "nichts gespeichert. Soll das Fenster neu geladen werden?"});
    QCOMPARE(Fixture::snapshot("Kurse"), kurse);
    QCOMPARE(Fixture::count("SchKurse"), 0);
    QCOMPARE(Db::scalar("SELECT LehrerKuerzel FROM Kurse WHERE KursNummer = ?", {k}).toString(), QStringLiteral("MUE"));
}

void TestKurseA::nachImport_data()
{
    QTest::addColumn<bool>("getippt"); // a teacher typed before the import
    QTest::newRow("danach eingerichtet und gespeichert") << false;
    QTest::newRow("vorher getippt") << true;
}

void TestKurseA::nachImport()
{
    // The grid is open on 7 while 7 is imported anew from the sibling
    // program (its courses go). Afterwards it shows the new one and takes
    // on its identity: courses set up and a teacher typed are stored. A
    // teacher typed before is asked about before the import.
    QFETCH(bool, getippt);
    TestEnv env;
    QVERIFY(GeschwisterFixture::verschluesseln(GeschwisterFixture::seki(QDir(env.root()).filePath("klar.rbd")),
                                               QDir(env.root()).filePath("SEKI/Lunaris.rbd"), Geschwisterschluessel));
    Fixture::yearGroup("7", "07", {{"JahrgWPA1", "Kun, Mus"}});
    Fixture::klasse("7", "7a", "a");
    for (const char *c : {"Kun", "Mus", "Tex", "Spo"})
        Fixture::subject(c, QStringLiteral("%1-Fach").arg(c), 4);
    Fixture::teacher("ABE", "Frau", "Abend");
    Fixture::course("7", 4, "Kun", "1", "WP4", 0, 2, {{"LehrerKuerzel", "ABE"}});
    waehle("7");
    KurseA *w = oeffne("KuKlaA1");
    QCOMPARE(zeilen(w), QStringList {"Kun 1/ABE"});
    if (getippt)
        tippen(w->L(0), "MEI");

    JahrgLadenSEKI *s = JahrgLadenSEKI::instance();
    klick(ctl<QWidget>(s, "JgNeu"));
    tippen(ctl<QLineEdit>(s, "JgBezeichnung"), "7");
    ctl<QComboBox>(s, "KlasseStufe")->setCurrentText("07");
    env.dialogs.clear();
    // A teacher typed before: the import asks about it first; dropped, the
    // import goes on.
    env.dialogs.answers = getippt ? QStringList {"Import", "Weiter", "Verwerfen"} : QStringList {"Import", "Weiter"};
    klick(ctl<QWidget>(s, "SchImport"));
    QCOMPARE(Fixture::count("Kurse"), 0);
    QCOMPARE(Fixture::count("Lehrer", "LehrerKuerzel = 'MEI'"), 1);

    const QStringList gefragt = env.dialogs.texts().filter(QStringLiteral("sind noch nicht gespeichert"));
    QCOMPARE(gefragt.size(), getippt ? 1 : 0);
    if (getippt)
        QVERIFY2(gefragt.first().contains(QStringLiteral("die Lehrer der Kurse im Bereich A1")), qPrintable(gefragt.first()));
    QCOMPARE(ScopeGuard::of(w)->wert().kennung, Jahrgang::laden("7").kennung);
    QCOMPARE(w->F(3)->text(), QStringLiteral("Spo-Fach"));
    QCOMPARE(zeilen(w), QStringList());
    QVERIFY(!w->isWindowModified());

    env.dialogs.clear();
    tippen(w->Ku(0), "1");
    klick(ctl<QToolButton>(w, "KuEinr"));
    QCOMPARE(zeilen(w), QStringList {"Kun 1/"});
    tippen(w->L(0), "MEI");
    klick(ctl<QToolButton>(w, "KuSpeichern"));
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, KursNr, LehrerKuerzel FROM Kurse WHERE Art = 4 AND KursNr = '1'"),
             (QList<QVariantList> {{"Kun", "1", "MEI"}}));
    QVERIFY2(env.dialogs.texts().filter("nichts gespeichert").isEmpty(), qPrintable(env.dialogs.texts().join(" / ")));
    QVERIFY(!w->isWindowModified());
}

QTEST_MAIN(TestKurseA)
#include "tst_kursea.moc"
