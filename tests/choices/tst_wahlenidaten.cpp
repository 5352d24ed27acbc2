// Saving, showing and removing elective choices without the window.
#include "choices/wahleni_fixture.h"

#include "choices/WahlenIDaten.h"
#include "choices/WahlenIRaster.h"

#include <QtTest>

#include <tuple>

using namespace WahlenIDaten;
using WahlenITest::kurse;
using WahlenITest::wahlzeile;

class TestWahlenIDaten : public QObject {
    Q_OBJECT
private slots:
    void speichernUndZeigen();
    void unveraendertesSpeichernSchreibtNichts();
    void geaenderteWahlVerlaesstNurGeaenderteFaecher();
    void schreibtInDenJahrgangDesBereichs();
    void gesperrteDatenbankAendertNichts();
    void faecherOhneZeileBleiben();
    void fachBeiAllenLoeschen();
    void schuelerlisteNachNamen();
};

namespace {
bool sichern(const Bereich &b, qint64 nr, const Plaetze &markiert, QStringList *verloren = nullptr)
{
    const Speicherplan plan = planen(b, nr, markiert);
    if (verloren)
        *verloren = plan.verloreneKurse;
    return speichern(b, nr, plan);
}
} // namespace

void TestWahlenIDaten::speichernUndZeigen()
{
    TestEnv env;
    const auto j = WahlenITest::aufbauen();

    // A new row: the slot's number as role, 0 for an empty slot; the student
    // joins the base courses of the first and the second choice.
    QVERIFY(sichern(j.bereich, j.abel, {"Bio", "Che", "Fra", ""}));
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("Bio/1 Che/2 Fra/3 /0"));
    QCOMPARE(kurse(j.abel), (QStringList {"Bio/0", "Che/0"}));

    // Shown again, the toggles give the same slots back.
    WahlenIRaster::Raster raster(4);
    raster.zeige(*wahl("07", 1, j.abel), j.bereich.faecher);
    QCOMPARE(raster.rollen(j.bereich.faecher), (Plaetze {"Bio", "Che", "Fra", ""}));

    // An existing row gets the roles 1..4 whether a slot is filled or not;
    // without a second choice the student is in one base course.
    QVERIFY(sichern(j.bereich, j.abel, {"Inf", "", "", "Bio"}));
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("Inf/1 /2 /3 Bio/4"));
    QCOMPARE(kurse(j.abel), QStringList {"Inf/0"});

    // Only substitutes: no course. A base course that does not exist yet is
    // made for a first choice.
    QVERIFY(sichern(j.bereich, j.brandt, {"", "", "Che", "Inf"}));
    QCOMPARE(wahlzeile(j.brandt), QStringLiteral("/0 /0 Che/3 Inf/4"));
    QCOMPARE(kurse(j.brandt), QStringList {});
    Db::exec("DELETE FROM Kurse WHERE FachKuerzel = 'Che' AND KursNr = '0'");
    QVERIFY(sichern(j.bereich, j.conrad, {"Che", "Fra", "", ""}));
    QCOMPARE(kurse(j.conrad), (QStringList {"Che/0", "Fra/0"}));
    QVERIFY(WahlenITest::groessenStimmen());

    // Nothing marked and no row: nothing to store.
    const QStringList vorher = WahlenITest::stand();
    const qint64 neu = Fixture::student("07", "Dorn", "Dana", "7a");
    QVERIFY(planen(j.bereich, neu, {}).unveraendert);
    QVERIFY(sichern(j.bereich, neu, {}));
    QCOMPARE(WahlenITest::stand(), vorher);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWahlenIDaten::unveraendertesSpeichernSchreibtNichts()
{
    // Ben's substitute Che is taken in place of Bio, and the blocking has put
    // him into Fra 1. Saving what the window shows for him changes nothing.
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    Fixture::choiceI("07", j.brandt, 1, {"Bio", "Fra", "che", "Inf"}, {3, 2, 1, 4});
    Fixture::membership(j.brandt, j.fra1, "07", 1);
    Fixture::membership(j.brandt, Db::scalar("SELECT KursNummer FROM Kurse WHERE FachKuerzel = 'Che'").toLongLong(), "07", 1);
    const QStringList vorher = WahlenITest::stand();

    WahlenIRaster::Raster raster(4);
    raster.zeige(*wahl("07", 1, j.brandt), j.bereich.faecher);
    const Speicherplan plan = planen(j.bereich, j.brandt, raster.rollen(j.bereich.faecher));
    QVERIFY(plan.unveraendert); // "che" is shown on the row of Che
    QVERIFY(speichern(j.bereich, j.brandt, plan));
    QCOMPARE(WahlenITest::stand(), vorher);
}

void TestWahlenIDaten::geaenderteWahlVerlaesstNurGeaenderteFaecher()
{
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    Fixture::choiceI("07", j.brandt, 1, {"Bio", "Fra", "Che", "Inf"});
    Fixture::membership(j.brandt, j.fra1, "07", 1);
    Fixture::membership(j.brandt, Db::scalar("SELECT KursNummer FROM Kurse WHERE FachKuerzel = 'Bio'").toLongLong(), "07", 1);

    // A new substitute: Fra still counts, Ben stays in Fra 1.
    QStringList verloren;
    QVERIFY(sichern(j.bereich, j.brandt, {"Bio", "Fra", "Che", ""}, &verloren));
    QCOMPARE(verloren, QStringList {});
    QCOMPARE(wahlzeile(j.brandt), QStringLiteral("Bio/1 Fra/2 Che/3 /4"));
    QCOMPARE(kurse(j.brandt), (QStringList {"Bio/0", "Fra/1"}));

    // Fra no longer chosen: the plan names the course he leaves.
    QVERIFY(sichern(j.bereich, j.brandt, {"Bio", "Inf", "Che", ""}, &verloren));
    QCOMPARE(verloren, QStringList {"Fra1"});
    QCOMPARE(kurse(j.brandt), (QStringList {"Bio/0", "Inf/0"}));
    QVERIFY(WahlenITest::groessenStimmen());

    // The same code as first and second choice gives one membership.
    QVERIFY(sichern(j.bereich, j.abel, {"Che", "Che", "", ""}));
    QCOMPARE(kurse(j.abel), QStringList {"Che/0"});
    QVERIFY(WahlenITest::groessenStimmen());
}

void TestWahlenIDaten::schreibtInDenJahrgangDesBereichs()
{
    // The area was taken for 07; 08 is current now. Choices, memberships and
    // course sizes go to 07 alone: the routines work on the year group they
    // are given, not on the current one.
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    const auto acht = WahlenITest::aufbauen("08");
    Fixture::choiceI("08", acht.abel, 1, {"Bio", "", "", ""});
    QCOMPARE(globalsModule::Jhrg, QStringLiteral("08"));
    const auto achtStand = [] {
        return Fixture::rows("SELECT * FROM Kurse WHERE Jahrgang = '08' ORDER BY rowid")
               + Fixture::rows("SELECT * FROM SchKurse WHERE Jahrgang = '08' ORDER BY rowid");
    };
    const QList<QVariantList> achtVorher = achtStand();
    QVERIFY(sichern(j.bereich, j.abel, {"Bio", "Che", "", ""}));
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("Bio/1 Che/2 /0 /0"));
    QCOMPARE(kurse(j.abel), (QStringList {"Bio/0", "Che/0"}));
    QVERIFY(WahlenIDaten::fachBeiAllenLoeschen(j.bereich, "Bio", {j.abel, acht.abel}));
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("/0 Che/2 /0 /0"));
    QCOMPARE(kurse(j.abel), QStringList {"Che/0"});
    // 08 untouched: its student's choice and every course of it.
    QCOMPARE(wahlzeile(acht.abel, 1, "08"), QStringLiteral("Bio/1 /2 /3 /4"));
    QCOMPARE(achtStand(), achtVorher);
    QVERIFY(WahlenITest::groessenStimmen());
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWahlenIDaten::gesperrteDatenbankAendertNichts()
{
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    Fixture::choiceI("07", j.abel, 1, {"Bio", "Fra", "", ""});
    Fixture::membership(j.abel, j.fra1, "07", 1);
    const QStringList vorher = WahlenITest::stand();
    const Speicherplan plan = planen(j.bereich, j.abel, {"Che", "Inf", "", ""});
    {
        ForeignLock lock(env);
        QVERIFY(!speichern(j.bereich, j.abel, plan));
        QVERIFY(!WahlenIDaten::fachBeiAllenLoeschen(j.bereich, "Fra", {j.abel}));
    }
    QCOMPARE(WahlenITest::stand(), vorher);
    QCOMPARE(env.dialogs.shown.size(), 2);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestWahlenIDaten::faecherOhneZeileBleiben()
{
    // An area of 34 codes: the window has rows for 32. A stored choice of the
    // 34th is not lost when the student is saved.
    TestEnv env;
    auto j = WahlenITest::aufbauen();
    for (int i = 5; i <= 34; ++i)
        j.bereich.faecher << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
    QCOMPARE(j.bereich.ohneZeile(), (QStringList {"F33", "F34"}));
    Fixture::choiceI("07", j.abel, 1, {"Bio", "", "F34", ""});
    QVERIFY(planen(j.bereich, j.abel, {"Bio", "", "", ""}).unveraendert);
    QVERIFY(sichern(j.bereich, j.abel, {"Bio", "Che", "", ""}));
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("Bio/1 Che/2 F34/3 /4"));
    // Marking another substitute replaces it.
    QVERIFY(sichern(j.bereich, j.abel, {"Bio", "Che", "Inf", ""}));
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("Bio/1 Che/2 Inf/3 /4"));
}

void TestWahlenIDaten::fachBeiAllenLoeschen()
{
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    const qint64 fraBasis = Db::scalar("SELECT KursNummer FROM Kurse WHERE FachKuerzel = 'Fra' AND KursNr = '0'").toLongLong();
    Fixture::choiceI("07", j.abel, 1, {"Bio", "fra", "Che", "Fra"});
    Fixture::membership(j.abel, fraBasis, "07", 1);
    Fixture::choiceI("07", j.abel, 2, {"Fra", "", "", ""}); // another area
    Fixture::choiceI("07", j.brandt, 1, {"Fra", "Bio", "", ""});
    Fixture::membership(j.brandt, j.fra1, "07", 1);
    // Clara holds Fra as a substitute taken into account: she leaves Fra 1.
    Fixture::choiceI("07", j.conrad, 1, {"Bio", "Che", "Fra", ""}, {3, 2, 1, 4});
    Fixture::membership(j.conrad, j.fra1, "07", 1);
    // Dana's first substitute Fra is taken into account: emptying her first
    // choice leaves her in Fra 1.
    const qint64 dana = Fixture::student("07", "Dorn", "Dana", "7a");
    Fixture::choiceI("07", dana, 1, {"Fra", "Bio", "Fra", ""}, {1, 2, 1, 4});
    Fixture::membership(dana, j.fra1, "07", 1);

    // The class filter shows 7a: Abel, Conrad and Dana.
    QVERIFY(WahlenIDaten::fachBeiAllenLoeschen(j.bereich, "Fra", {j.abel, j.conrad, dana}));
    // The first slot holding it is emptied; nothing moves up.
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("Bio/1 /0 Che/3 Fra/4"));
    QCOMPARE(kurse(j.abel), QStringList {});
    QCOMPARE(wahlzeile(j.abel, 2), QStringLiteral("Fra/1 /2 /3 /4"));
    QCOMPARE(wahlzeile(j.conrad), QStringLiteral("Bio/3 Che/2 /0 /4"));
    QCOMPARE(kurse(j.conrad), QStringList {});
    QCOMPARE(wahlzeile(j.brandt), QStringLiteral("Fra/1 Bio/2 /3 /4"));
    QCOMPARE(kurse(j.brandt), QStringList {"Fra/1"});
    QCOMPARE(wahlzeile(dana), QStringLiteral("/0 Bio/2 Fra/1 /4"));
    QCOMPARE(kurse(dana), QStringList {"Fra/1"});
    QVERIFY(WahlenITest::groessenStimmen());
}

void TestWahlenIDaten::schuelerlisteNachNamen()
{
    TestEnv env;
    for (const auto &[name, vorname, klasse] : std::initializer_list<std::tuple<const char *, const char *, const char *>> {
             {"Heidemann", "Ben", "7a"}, {"Mueller", "Kai", "7b"}, {"von der Heide", "Anna", "7A"},
             {"Müller", "Jan", "7a"}, {"Mueller", "Anna", "7b"}, {"Oeser", "Olaf", "7b"}, {"Özer", "Ece", "7a"},
             {"Ofen", "Otto", "7a"}})
        Fixture::student("07", name, vorname, klasse);
    Fixture::student("08", "Anders", "Andi", "7a");
    Db::exec("UPDATE Schueler SET Status = 'I' WHERE Name = 'Ofen'");

    QStringList namen;
    for (const Schueler &s : schueler("07"))
        namen << s.name + QLatin1Char(' ') + s.vorname + (s.inklusion ? QStringLiteral(" (I)") : QString());
    QCOMPARE(namen, (QStringList {"von der Heide Anna", "Heidemann Ben", "Mueller Anna", "Müller Jan", "Mueller Kai",
                                  "Oeser Olaf", "Özer Ece", "Ofen Otto (I)"}));
    // A class compared without regard to case.
    namen.clear();
    for (const Schueler &s : schueler("07", "7a"))
        namen << s.name;
    QCOMPARE(namen, (QStringList {"von der Heide", "Heidemann", "Müller", "Özer", "Ofen"}));
    QVERIFY(schueler("").isEmpty());
}

QTEST_MAIN(TestWahlenIDaten)
#include "tst_wahlenidaten.moc"
