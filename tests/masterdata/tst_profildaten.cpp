// The profiles of a year group without the window: the code checks,
// saving new and changed profiles, the profile list through every action
// (also when the action is rolled back), deleting, removing duplicates,
// changing a code, copying and templates.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "masterdata/ProfilDaten.h"

#include <QtTest>

#include <functional>

using ProfilDaten::Profil;

// Runs the actions of ProfilDaten on year groups built by each test and checks the places that
// hold a profile's code: the Profile table, the year group's profile list, the catalogue, the
// choices and the courses. profil() builds what an editor would hand over, gespeichert() stores a
// row directly, and geladen() gives the state an editor read before a change. Q1 is usually the
// year group changed, while Q2 often holds the same code to show that it is left alone. The list
// cases are kept as functions in a shared static list, because their test data passes only an
// index.
class TestProfilDaten : public QObject {
    Q_OBJECT
private slots:
    void kuerzelPruefen_data();
    void kuerzelPruefen();
    void neuesProfilSchreibtNurGewaehlteFaecher();
    void geaendertesProfilFuehrtWahlenNach();
    void geaendertesProfilOhneAltenCodeOderOhneZeile();
    void profilliste_data();
    void profilliste();
    void loeschenLaesstKatalogUndWahlen();
    void bereinigen();
    void kuerzelAendernAnAchtStellen();
    void kuerzelNurInDerSchreibweise();
    void kuerzelAendernAbgelehnt_data();
    void kuerzelAendernAbgelehnt();
    void kopierenFortlaufendMitStunden();
    void vorlageAusJedemJahrgang();
};

namespace {

// The stored text of the profile list, with separators. It is compared as text because order and
// separators matter here and a parsed list would hide the latter.
QString liste(const QString &jahrgang = QStringLiteral("Q1"))
{
    return Db::scalar("SELECT JahrgProfile FROM Jahrgaenge WHERE Jahrgang = ?", {jahrgang}).toString();
}

// A profile as the editor hands it to the save; its teachers (L0 to L4)
// are put into the register.
Profil profil(const QString &kuerzel, const QString &name = QStringLiteral("Profil"),
              const QStringList &faecher = {"Bio", "Che", "", "", "Sem"})
{
    Profil p;
    p.kuerzel = kuerzel;
    p.name = name;
    // Slots count from 0 but hours from 1. With the default subjects, Che in slot 1 gets teacher
    // L1 and 2 hours, Sem in slot 4 gets L4 and 5 hours. The empty slots 2 and 3 get no teacher
    // but do get the hours 3 and 4, so a save that drops them can be told from one that does not.
    for (int i = 0; i < ProfilDaten::Faecher; ++i) {
        const QString lehrer = faecher.value(i).isEmpty() ? QString() : QStringLiteral("L%1").arg(i);
        // Several calls in one test use the same teachers, so a teacher is added only when
        // missing; the register would otherwise hold the code twice. The query needs the test's
        // database, so profil() may only be called after TestEnv exists.
        if (!lehrer.isEmpty() && Fixture::count("Lehrer", "LehrerKuerzel = ?", {lehrer}) == 0)
            Fixture::teacher(lehrer, "Frau", QStringLiteral("Lehrerin ") + lehrer);
        p.faecher[i] = {faecher.value(i), lehrer, i + 1};
    }
    return p;
}

// A stored profile of the year group as a fixture, with its number.
qint64 gespeichert(const QString &jahrgang, const QString &kuerzel, const QString &name = QStringLiteral("Profil"))
{
    // The number is the next over all year groups, not per year group. The row is inserted past
    // the save, so neither the list nor the catalogue gets the code, and codes the save would
    // refuse, such as an empty one, can be stored.
    const qint64 nr = Db::nextNumber("Profile", "ProfilNummer");
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilKuerzel, ProfilName, ProfilFach1, Pro1Stdn) "
             "VALUES (?, ?, ?, ?, 'Bio', 4)",
             {nr, jahrgang, kuerzel, name});
    return nr;
}

// Makes each later update of Jahrgaenge fail, which hits an action at the point where it writes
// the profile list. It is set after the year groups are prepared, and whatever the action wrote
// before must be rolled back.
void kaputtBeiListe()
{
    Db::exec("CREATE TRIGGER kaputt BEFORE UPDATE ON Jahrgaenge BEGIN SELECT RAISE(ABORT, 'kaputt'); END");
}

// The stored profile as the editor that loaded it hands it to the save.
ProfilDaten::Geladen geladen(qint64 nummer)
{
    // Reads the state at the moment of the call, so it belongs directly before the save it is
    // meant for. A number that is not stored gives an empty Profil instead of failing, which the
    // test of a deleted profile uses.
    return {ProfilDaten::formular(nummer), ProfilDaten::laden(nummer).value_or(Profil())};
}

// Only entries of kind 8, the profiles. A subject of the same code under another kind does not
// show up here, and the rowid order shows whether an entry was renamed in place or added at the
// end.
QList<QVariantList> katalog8() { return Fixture::rows("SELECT FachKuerzel, Fachname FROM Faecher WHERE Art = 8 ORDER BY rowid"); }

} // namespace

// An empty meldung column means that the code is accepted, and gespeichert then holds the spelling
// to be stored.
void TestProfilDaten::kuerzelPruefen_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("gespeichert");
    QTest::addRow("fixed code in capitals") << "BIO" << ProfilDaten::FesterCode << "";
    QTest::addRow("fixed code, capital last letter") << "bIO" << ProfilDaten::FesterCode << "";
    // The subject Bio is in the catalogue. In small letters the code is reported as already there,
    // while BIO and bIO above are reported as fixed codes.
    QTest::addRow("subject code in small letters") << "bio" << ProfilDaten::SchonDa << "";
    // Ma has two letters just as Nw below, yet it is reported as a fixed code: that check goes
    // before the one on the length.
    QTest::addRow("piece of a fixed code Ma") << "Ma" << ProfilDaten::FesterCode << "";
    QTest::addRow("piece of a fixed code eu") << "eu" << ProfilDaten::FesterCode << "";
    QTest::addRow("two letters") << "Nw" << ProfilDaten::Dreistellig << "";
    // This code has three characters, so the slash alone is the reason for the refusal.
    QTest::addRow("slash") << "B/x" << ProfilDaten::Schraegstrich << "";
    QTest::addRow("new code in capitals") << "XYZ" << "" << "Xyz";
    // Ten is in the catalogue under kind 7 and may still be used for a profile, unlike the subject
    // Bio.
    QTest::addRow("a sports code") << "Ten" << "" << "Ten";
}

void TestProfilDaten::kuerzelPruefen()
{
    QFETCH(QString, getippt);
    QFETCH(QString, meldung);
    QFETCH(QString, gespeichert);
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgProfile", "Abc"}});
    Fixture::subject("Bio", "Biologie");
    Fixture::subject("Ten", "Tennis", 7);

    // The result is the number of the profile, or empty when the save was refused.
    const std::optional<qint64> nr = ProfilDaten::speichern("Q1", profil(getippt, "Naturwissenschaft"));
    if (!meldung.isEmpty()) {
        QVERIFY(!nr);
        QCOMPARE(env.dialogs.texts(), QStringList {meldung});
        // A refused code must leave neither a profile nor an entry in the list, so the check has
        // to come before the first write.
        QCOMPARE(Fixture::count("Profile"), 0);
        QCOMPARE(liste(), QStringLiteral("Abc"));
        return;
    }
    QCOMPARE(nr, std::optional<qint64>(1));
    QVERIFY(env.dialogs.texts().isEmpty());
    QCOMPARE(Db::scalar("SELECT ProfilKuerzel FROM Profile").toString(), gespeichert);
    // A new code goes in front of the list: with Abc stored, Xyz gives "Xyz, Abc".
    QCOMPARE(liste(), gespeichert + ", Abc");
    // A code the catalogue holds under any kind gets no row of its own.
    const QList<QVariantList> erwartet = gespeichert == "Ten" ? QList<QVariantList> {}
                                                               : QList<QVariantList> {{"Xyz", "Naturwissenschaft"}};
    QCOMPARE(katalog8(), erwartet);
}

void TestProfilDaten::neuesProfilSchreibtNurGewaehlteFaecher()
{
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe");
    gespeichert("Q2", "Alt"); // numbers go on over every year group
    const Profil p = profil("Neu", "Neues Profil", {"Bio", "Che", "", "", "Sem"});
    // The stored profile of Q2 has taken number 1, so the first profile of Q1 gets 2.
    QCOMPARE(ProfilDaten::speichern("Q1", p), std::optional<qint64>(2));
    // Pressed again with the same entries: the year group has a profile of
    // the code (in any letter case), so no second one.
    QCOMPARE(ProfilDaten::speichern("Q1", p), std::nullopt);
    Profil klein = p;
    klein.kuerzel = "neu";
    QCOMPARE(ProfilDaten::speichern("Q1", klein), std::nullopt);
    // Exactly two messages: the first save showed none, and each repeated one showed the same
    // text.
    QCOMPARE(env.dialogs.texts(), QStringList(2, ProfilDaten::SchonDa));

    const QList<QVariantList> zeilen =
        Fixture::rows("SELECT ProfilNummer, Jahrgang, ProfilFach1, PF2Lehrer, Pro5Stdn, typeof(ProfilFach3), "
                      "typeof(PF3Lehrer), typeof(Pro3Stdn), typeof(ProfilFach4), typeof(Pro4Stdn) "
                      "FROM Profile WHERE Jahrgang = 'Q1' ORDER BY rowid");
    QCOMPARE(zeilen.size(), 1);
    for (const QVariantList &z : zeilen) {
        // L1 is the teacher of the second slot, because the names count from 0, and 5 is the hours
        // of the fifth.
        QCOMPARE(z.mid(1, 4), (QVariantList {"Q1", "Bio", "L1", 5}));
        // typeof() tells a real NULL from an empty text or a zero. profil() handed over 3 and 4
        // hours for the empty slots, so this also shows that hours without a subject are not
        // stored.
        QCOMPARE(z.mid(5), (QVariantList {"null", "null", "null", "null", "null"}));
    }
    // An empty list becomes the code and its separator.
    QCOMPARE(liste(), QStringLiteral("Neu, "));
    // The separator at the end must not be read as a second, empty code.
    QCOMPARE(Jahrgang::laden("Q1").liste(8), QStringList {"Neu"});
    QCOMPARE(katalog8(), (QList<QVariantList> {{"Neu", "Neues Profil"}}));
    // The catalogue counts its own numbers: the profile has number 2 and its catalogue entry
    // number 1.
    QCOMPARE(Db::scalar("SELECT FachNummer FROM Faecher WHERE FachKuerzel = 'Neu'").toLongLong(), 1);
}

void TestProfilDaten::geaendertesProfilFuehrtWahlenNach()
{
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgProfile", "Alt, Xyz"}});
    Fixture::yearGroup("Q2", "Studienstufe", {{"JahrgProfile", "Alt"}});
    Fixture::subject("Alt", "Altes Profil", 8);
    const qint64 nr = gespeichert("Q1", "Alt", "Altes Profil");
    // The profile code stands in three of four slots, with another code between them, so a change
    // that stopped at the first match would be noticed.
    Fixture::choiceI("Q1", 1, 8, {"Alt", "Xyz", "Alt", "Alt"});
    Fixture::choiceI("Q1", 2, 1, {"Mat", "Alt"}); // a subject of area 1
    Fixture::choiceI("Q2", 3, 8, {"Alt"});

    Profil p = profil("NEU", "Umbenannt", {"Deu", "", "", "", ""});
    // The number makes this a change of the stored row; without it, as in the tests above, the
    // save creates a new profile.
    p.nummer = nr;
    QCOMPARE(ProfilDaten::speichern("Q1", p, geladen(nr)), std::optional<qint64>(nr));

    // The typed NEU is stored as Neu. The emptied slot 2 has its hours written, here 2, whereas a
    // new profile leaves the hours of an empty slot NULL.
    QCOMPARE(Fixture::rows("SELECT ProfilKuerzel, ProfilName, ProfilFach1, ProfilFach2, PF2Lehrer, Pro2Stdn FROM Profile"),
             (QList<QVariantList> {{"Neu", "Umbenannt", "Deu", "", "", 2}}));
    // The profile choices of the year group follow, every slot; a choice of
    // another area is a subject's and stays, as does the other year group.
    QCOMPARE(Fixture::rows("SELECT Jahrgang, Fach1, Fach2, Fach3, Fach4 FROM SchWahl_I ORDER BY rowid"),
             (QList<QVariantList> {{"Q1", "Neu", "Xyz", "Neu", "Neu"}, {"Q1", "Mat", "Alt", "", ""}, {"Q2", "Alt", "", "", ""}}));
    // The list keeps its order; Q2 still uses Alt, so its catalogue entry
    // stays and Neu gets one of its own, under the name saved.
    QCOMPARE(liste(), QStringLiteral("Neu, Xyz"));
    QCOMPARE(liste("Q2"), QStringLiteral("Alt"));
    QCOMPARE(katalog8(), (QList<QVariantList> {{"Alt", "Altes Profil"}, {"Neu", "Umbenannt"}}));

    // The name alone: the catalogue entry, which the choice windows read,
    // follows it; the other code's entry stays.
    p.name = "Naturwissenschaft";
    // The loaded state is read again for each save, so it contains what the save before has
    // written.
    QVERIFY(ProfilDaten::speichern("Q1", p, geladen(nr)));
    QCOMPARE(katalog8(), (QList<QVariantList> {{"Alt", "Altes Profil"}, {"Neu", "Naturwissenschaft"}}));
    p.name = "Umbenannt";
    QVERIFY(ProfilDaten::speichern("Q1", p, geladen(nr)));

    // Only the letter case (stored in capitals, saved in the program's
    // form): renamed like any other code, the choices too.
    Db::exec("UPDATE Profile SET ProfilKuerzel = 'NEU'");
    // The choice is put into capitals along with the profile. The old code is now NEU in both
    // places, and the save has to find it there although the new code differs only in letter case.
    Db::exec("UPDATE SchWahl_I SET Fach1 = 'NEU' WHERE SchNummer = 1");
    p.kuerzel = "NEU";
    QVERIFY(ProfilDaten::speichern("Q1", p, geladen(nr)));
    QCOMPARE(Db::scalar("SELECT ProfilKuerzel FROM Profile").toString(), QStringLiteral("Neu"));
    QCOMPARE(Db::scalar("SELECT Fach1 FROM SchWahl_I WHERE SchNummer = 1").toString(), QStringLiteral("Neu"));
}

void TestProfilDaten::geaendertesProfilOhneAltenCodeOderOhneZeile()
{
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe");
    Fixture::yearGroup("Q2", "Studienstufe");
    // A profile with an empty code cannot come from the save, so it is stored directly.
    const qint64 ohne = gespeichert("Q1", "");
    Fixture::choiceI("Q1", 1, 8, {"", "Abc", ""});

    // An empty old code fills no empty slot.
    Profil p = profil("Neu");
    p.nummer = ohne;
    QVERIFY(ProfilDaten::speichern("Q1", p, geladen(ohne)));
    // The old code was empty, and so are the first and third slots. Replacing old by new without a
    // check would have written Neu into both and given the student a choice never made.
    QCOMPARE(Fixture::rows("SELECT Fach1, Fach2, Fach3 FROM SchWahl_I"), (QList<QVariantList> {{"", "Abc", ""}}));

    // The page shows another year group now: the profile's own one follows.
    Fixture::choiceI("Q2", 2, 8, {"Neu"});
    p.kuerzel = "Anx";
    // Q2 is handed over as the year group, but the stored row belongs to Q1. The list and the
    // choices to change are therefore those of Q1, and Neu in Q2 stays although it equals the old
    // code.
    QVERIFY(ProfilDaten::speichern("Q2", p, geladen(ohne)));
    QCOMPARE(liste("Q1"), QStringLiteral("Anx, "));
    QCOMPARE(liste("Q2"), QString());
    QCOMPARE(Db::scalar("SELECT Fach1 FROM SchWahl_I WHERE Jahrgang = 'Q2'").toString(), QStringLiteral("Neu"));

    // Deleted meanwhile: told, nothing written.
    const QStringList vorher = Fixture::snapshot("Profile") + Fixture::snapshot("Faecher") + Fixture::snapshot("Jahrgaenge");
    // No profile has number 99, so the save must notice that its row is gone instead of adding a
    // new one under Zzz.
    p.nummer = 99;
    p.kuerzel = "Zzz";
    QVERIFY(!ProfilDaten::speichern("Q1", p, geladen(99)));
    QVERIFY(env.dialogs.lastText().contains("gibt es nicht mehr"));
    // The catalogue and the lists are compared too, since a save that checked the row late could
    // already have entered Zzz there.
    QCOMPARE(Fixture::snapshot("Profile") + Fixture::snapshot("Faecher") + Fixture::snapshot("Jahrgaenge"), vorher);
}

namespace {

// A row of the list table: the profiles of Q1 (codes, stored in this
// order), its stored list, the action and the list afterwards.
struct ListenFall {
    // The test stores these in order and hands their numbers to the action in the same order, so
    // position 1 in a case means its second code.
    QStringList profile;
    QString vorher;
    // Returns whether the action succeeded. It runs only in the test itself, when the database and
    // the numbers exist; the data function merely builds it.
    std::function<bool(const QList<qint64> &nummern)> aktion;
    QString nachher;
    bool kaputt = false; // the list's write fails: all rolled back
};

// The list outlives the data function, because the test looks up its case later. It is returned by
// reference so that fall() can add to it and the data function can clear it.
QList<ListenFall> &listenFaelle()
{
    static QList<ListenFall> f;
    return f;
}

void fall(const char *name, const ListenFall &f)
{
    // The index is taken before the case is appended, so the first row gets 0. With the two lines
    // swapped, each row would point to the case after its own.
    QTest::newRow(name) << int(listenFaelle().size());
    listenFaelle() << f;
}

// Turns positions into profile numbers when the action runs. The positions are captured by value,
// since the argument is a temporary that is gone by then.
std::function<bool(const QList<qint64> &)> loesche(const QList<int> &welche)
{
    return [welche](const QList<qint64> &nr) {
        QList<qint64> n;
        for (int i : welche)
            n << nr.at(i);
        return ProfilDaten::loeschen(n);
    };
}

} // namespace

void TestProfilDaten::profilliste_data()
{
    QTest::addColumn<int>("fall");
    // Clears the cases of an earlier call, so that the index of a row is its position in the
    // table.
    listenFaelle().clear();
    // The save returns a number or nothing, the other actions a bool; has_value() brings it to the
    // same form.
    auto neu = [](const QString &code) {
        return [code](const QList<qint64> &) { return ProfilDaten::speichern("Q1", profil(code)).has_value(); };
    };
    // The target comes first: the profiles of Q2 are copied into Q1.
    auto kopie = [](const QList<qint64> &) { return ProfilDaten::kopieren("Q1", "Q2"); };
    auto aendern = [](const QString &alt, const QString &neu) {
        return [alt, neu](const QList<qint64> &) { return ProfilDaten::kuerzelAendern("Q1", alt, neu); };
    };
    fall("save: in front", {{}, "Abc, Def", neu("Xyz"), "Xyz, Abc, Def"});
    // The code is in the list although Q1 has no such profile. The save succeeds and neither moves
    // the entry to the front nor repeats it.
    fall("save: a listed code stays", {{}, "Abc, Def", neu("Def"), "Abc, Def"});
    // Entries are compared as a whole. A search for the text Def would find it within Defg and
    // leave the new code out.
    fall("save: a longer entry is no entry", {{}, "Defg, Abc", neu("Def"), "Def, Defg, Abc"});
    fall("save: failed", {{}, "Abc, Def", neu("Xyz"), "Abc, Def", true});
    fall("delete: first", {{"Abc", "Def", "Ghi"}, "Abc, Def, Ghi", loesche({0}), "Def, Ghi"});
    fall("delete: middle", {{"Abc", "Def", "Ghi"}, "Abc, Def, Ghi", loesche({1}), "Abc, Ghi"});
    fall("delete: last", {{"Abc", "Def", "Ghi"}, "Abc, Def, Ghi", loesche({2}), "Abc, Def"});
    // One profile is deleted, and both entries of its code leave the list without a stray
    // separator.
    fall("delete: a code twice", {{"Abc", "Def"}, "Def, Abc, Def", loesche({1}), "Abc"});
    // Ö takes two bytes in UTF-8 but is one character, so a cut at a position counted the wrong
    // way would damage the entries behind it.
    fall("delete: umlaut before", {{"Öko", "Def"}, "Öko, Def, Ghi", loesche({1}), "Öko, Ghi"});
    fall("delete: several", {{"Abc", "Def", "Ghi"}, "Abc, Def, Ghi", loesche({0, 2}), "Def"});
    // Two profiles share the code. Deleting one leaves the other, so the entry must stay until the
    // last of them is gone.
    fall("delete: code still in use", {{"Abc", "Abc", "Def"}, "Abc, Def", loesche({0}), "Abc, Def"});
    // An empty selection counts as success and changes nothing.
    fall("delete: nothing selected", {{"Abc", "Def"}, "Abc, Def", loesche({}), "Abc, Def"});
    fall("delete: failed", {{"Abc", "Def"}, "Abc, Def", loesche({0}), "Abc, Def", true});
    // Q2 holds Abc, Def and Ghi in this order. Abc is listed already; Def goes in front, giving
    // "Def, Abc", and then Ghi, which turns the order of the copied codes round.
    fall("copy", {{}, "Abc", kopie, "Ghi, Def, Abc"});
    fall("copy: failed", {{}, "Abc", kopie, "Abc", true});
    // The new code takes the place of the old one in its stored spelling Dex. Ghi has no profile
    // in Q1 and is still kept.
    fall("code change", {{"Abc", "Def"}, "Abc, Def, Ghi", aendern("Def", "DEX"), "Abc, Dex, Ghi"});
    fall("code change: failed", {{"Abc", "Def"}, "Abc, Def", aendern("Def", "Dex"), "Abc, Def", true});
}

void TestProfilDaten::profilliste()
{
    QFETCH(int, fall);
    // The reference stays valid because no case is added while the tests run.
    const ListenFall &f = listenFaelle().at(fall);
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgProfile", f.vorher}});
    Fixture::yearGroup("Q2", "Studienstufe");
    QList<qint64> nummern;
    for (const QString &code : f.profile)
        nummern << gespeichert("Q1", code);
    // Q2 always holds the three codes. They are the source for the copy cases and, for the others,
    // rows that share a code with Q1.
    for (const char *code : {"Abc", "Def", "Ghi"})
        gespeichert("Q2", code);
    if (f.kaputt)
        kaputtBeiListe();
    // Taken after all preparation, so the comparison after a failure covers the action alone. The
    // list itself is checked through liste().
    const QStringList vorher = Fixture::snapshot("Profile") + Fixture::snapshot("Faecher");

    QCOMPARE(f.aktion(nummern), !f.kaputt);
    QCOMPARE(liste(), f.nachher);
    // The list is also read back through Jahrgang, so a text that looks right but is split into
    // other codes would fail.
    QCOMPARE(Jahrgang::laden("Q1").liste(8), Jahrgang::codesVon(f.nachher));
    if (f.kaputt) {
        // The failure has to be reported as a database error, not just returned as false.
        QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
        QCOMPARE(Fixture::snapshot("Profile") + Fixture::snapshot("Faecher"), vorher);
    }
}

// Deleting removes the row and the entry in the list of its own year group. The catalogue entry,
// the student's choice and the course remain, and Q2 keeps its profile of the same code.
void TestProfilDaten::loeschenLaesstKatalogUndWahlen()
{
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgProfile", "Abc"}});
    Fixture::yearGroup("Q2", "Studienstufe", {{"JahrgProfile", "Abc"}});
    Fixture::subject("Abc", "Abc-Profil", 8);
    const qint64 nr = gespeichert("Q1", "Abc");
    gespeichert("Q2", "Abc");
    Fixture::choiceI("Q1", 1, 8, {"Abc"});
    Fixture::course("Q1", 8, "Abc", "1", "P");
    QVERIFY(ProfilDaten::loeschen({nr}));
    QCOMPARE(Fixture::rows("SELECT Jahrgang FROM Profile"), (QList<QVariantList> {{"Q2"}}));
    // With its only code gone, the list is empty and keeps no separator.
    QCOMPARE(liste("Q1"), QString());
    QCOMPARE(liste("Q2"), QStringLiteral("Abc"));
    QCOMPARE(Fixture::count("Faecher", "FachKuerzel = 'Abc'"), 1);
    QCOMPARE(Fixture::count("SchWahl_I", "Fach1 = 'Abc'"), 1);
    QCOMPARE(Fixture::count("Kurse"), 1);
}

void TestProfilDaten::bereinigen()
{
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgProfile", "Abc, Def"}});
    Fixture::yearGroup("Q2", "Studienstufe");
    // The first of the three Abc rows of Q1 gets number 100 further down, higher than all the
    // others. It must be the one that stays, which shows that the storage order decides and not
    // the number.
    const qint64 erstes = gespeichert("Q1", "Abc", "eins");
    gespeichert("Q2", "Abc");
    gespeichert("Q1", "Abc", "zwei");
    gespeichert("Q1", "ABC");            // another code
    // Xyz is stored twice, but the year group's list does not name it. Both rows stay, because
    // only codes in the list are tidied up.
    gespeichert("Q1", "Xyz");            // not in the list
    gespeichert("Q1", "Xyz");
    gespeichert("Q1", "Abc", "drei");
    gespeichert("Q1", "Def");
    // The rows come in storage order, not by number.
    Db::exec("UPDATE Profile SET ProfilNummer = 100 WHERE ProfilNummer = ?", {erstes});

    QVERIFY(ProfilDaten::bereinigen(Jahrgang::laden("Q1")));
    // Of eight rows six remain: zwei and drei go. ABC is not a repetition of Abc, since letter
    // case counts here, and the row of Q2 is not touched.
    QCOMPARE(Fixture::rows("SELECT Jahrgang, ProfilKuerzel, ProfilName FROM Profile ORDER BY rowid"),
             (QList<QVariantList> {{"Q1", "Abc", "eins"},
                                   {"Q2", "Abc", "Profil"},
                                   {"Q1", "ABC", "Profil"},
                                   {"Q1", "Xyz", "Profil"},
                                   {"Q1", "Xyz", "Profil"},
                                   {"Q1", "Def", "Profil"}}));
    QCOMPARE(liste(), QStringLiteral("Abc, Def"));
}

// The code has to change wherever Q1 uses it as a profile. Q2 uses the same code in its own
// profile, list, course and choice, and all of these must stay.
void TestProfilDaten::kuerzelAendernAnAchtStellen()
{
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgProfile", "Abc, Def"}, {"JahrgFaecher", "Abc, Deu"}});
    Fixture::yearGroup("Q2", "Studienstufe", {{"JahrgProfile", "Def"}});
    Fixture::subject("Def", "Def-Profil", 8);
    Fixture::subject("Abc", "Abc-Profil", 8);
    gespeichert("Q1", "Def");
    gespeichert("Q1", "Abc");
    gespeichert("Q2", "Def");
    Fixture::course("Q1", 8, "Def", "1", "P");
    Fixture::course("Q2", 8, "Def", "1", "P");
    Fixture::choiceI("Q1", 1, 8, {"Def", "Abc", "Def", "Def"});
    // These choices belong to area 1 and name a subject, not the profile, so neither DEF nor Def
    // may change.
    Fixture::choiceI("Q1", 2, 1, {"DEF", "Def"});
    Fixture::choiceI("Q2", 3, 8, {"Def"});

    QVERIFY(ProfilDaten::kuerzelAendern("Q1", "Def", "NEU"));
    QVERIFY(env.dialogs.texts().isEmpty());
    QCOMPARE(Fixture::rows("SELECT Jahrgang, ProfilKuerzel FROM Profile ORDER BY rowid"),
             (QList<QVariantList> {{"Q1", "Neu"}, {"Q1", "Abc"}, {"Q2", "Def"}}));
    QCOMPARE(Fixture::rows("SELECT Jahrgang, FachKuerzel FROM Kurse ORDER BY rowid"),
             (QList<QVariantList> {{"Q1", "Neu"}, {"Q2", "Def"}}));
    QCOMPARE(Fixture::rows("SELECT Fach1, Fach2, Fach3, Fach4 FROM SchWahl_I ORDER BY rowid"),
             (QList<QVariantList> {{"Neu", "Abc", "Neu", "Neu"}, {"DEF", "Def", "", ""}, {"Def", "", "", ""}}));
    // The entry is replaced at its place, whereas a newly saved code would go to the front.
    QCOMPARE(liste(), QStringLiteral("Abc, Neu"));
    QCOMPARE(Db::scalar("SELECT JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = 'Q1'").toString(), QStringLiteral("Abc, Deu"));
    QCOMPARE(liste("Q2"), QStringLiteral("Def"));
    // Q2 still uses Def: its catalogue row stays, the new code gets one.
    QCOMPARE(katalog8(), (QList<QVariantList> {{"Def", "Def-Profil"}, {"Abc", "Abc-Profil"}, {"Neu", "Def-Profil"}}));

    // No other year group uses Abc: its row is renamed.
    QVERIFY(ProfilDaten::kuerzelAendern("Q1", "Abc", "Abd"));
    // Abd stands where Abc stood, so the row itself was renamed and no second one added, and it
    // keeps the name Abc-Profil.
    QCOMPARE(katalog8(), (QList<QVariantList> {{"Def", "Def-Profil"}, {"Abd", "Abc-Profil"}, {"Neu", "Def-Profil"}}));
    QCOMPARE(liste(), QStringLiteral("Abd, Neu"));
}

void TestProfilDaten::kuerzelNurInDerSchreibweise()
{
    // A code stored in capitals gets the program's letter case: the
    // catalogue entry, which no other year group uses, goes along.
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgProfile", "NAT"}});
    Fixture::subject("NAT", "Naturwissenschaften", 8);
    gespeichert("Q1", "NAT");
    // Old and new code are the same apart from letter case. The profile must not be held against
    // itself as already there, though another profile's code in any letter case is refused.
    QVERIFY(ProfilDaten::kuerzelAendern("Q1", "NAT", "Nat"));
    QCOMPARE(Fixture::rows("SELECT ProfilKuerzel FROM Profile"), (QList<QVariantList> {{"Nat"}}));
    QCOMPARE(katalog8(), (QList<QVariantList> {{"Nat", "Naturwissenschaften"}}));
    QCOMPARE(liste(), QStringLiteral("Nat"));
}

void TestProfilDaten::kuerzelAendernAbgelehnt_data()
{
    QTest::addColumn<QString>("alt");
    QTest::addColumn<QString>("neu");
    QTest::addColumn<QString>("meldung");
    // Mat is in the subject list of Q1, in a course and in a choice, but no profile has it.
    // Changing it here would rename a subject, so the old code is checked against the profiles of
    // the year group.
    QTest::addRow("a subject code") << "Mat" << "Mxx" << "Mat ist kein Profilkürzel des Jahrgangs Q1. Es wurde nichts geändert.";
    QTest::addRow("only another area's choice") << "Deu" << "Dxx" << "Deu ist kein Profilkürzel des Jahrgangs Q1. Es wurde nichts geändert.";
    // Ghi is a profile code, but only of Q2, and the change is asked for in Q1.
    QTest::addRow("another year group's") << "Ghi" << "Gxx" << "Ghi ist kein Profilkürzel des Jahrgangs Q1. Es wurde nichts geändert.";
    // From here on the old code is valid and the new one is refused, with the same messages as
    // when saving a profile.
    QTest::addRow("fixed code") << "Def" << "BIO" << ProfilDaten::FesterCode;
    QTest::addRow("length") << "Def" << "Dx" << ProfilDaten::Dreistellig;
    QTest::addRow("slash") << "Def" << "D/f" << ProfilDaten::Schraegstrich;
    QTest::addRow("a subject's letters") << "Def" << "phy" << ProfilDaten::SchonDa;
    // Abc is the other profile of Q1. It is found in small letters too, so two profiles cannot end
    // up under one code.
    QTest::addRow("another profile's code") << "Def" << "abc" << ProfilDaten::SchonDa;
}

void TestProfilDaten::kuerzelAendernAbgelehnt()
{
    QFETCH(QString, alt);
    QFETCH(QString, neu);
    QFETCH(QString, meldung);
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgProfile", "Abc, Def"}, {"JahrgFaecher", "Mat"}});
    Fixture::yearGroup("Q2", "Studienstufe", {{"JahrgProfile", "Ghi"}});
    Fixture::subject("Phy", "Physik");
    Fixture::subject("Mat", "Mathematik");
    gespeichert("Q1", "Abc");
    gespeichert("Q1", "Def");
    gespeichert("Q2", "Ghi");
    Fixture::choiceI("Q1", 1, 3, {"Mat", "Deu"});
    Fixture::course("Q1", 3, "Mat", "1", "K");
    QStringList vorher;
    // All five tables a change of code can write are compared, so a refusal that comes after a
    // first write would show.
    for (const char *t : {"Profile", "Faecher", "Jahrgaenge", "Kurse", "SchWahl_I"})
        vorher << Fixture::snapshot(t);
    QVERIFY(!ProfilDaten::kuerzelAendern("Q1", alt, neu));
    QCOMPARE(env.dialogs.texts(), QStringList {meldung});
    QStringList nachher;
    for (const char *t : {"Profile", "Faecher", "Jahrgaenge", "Kurse", "SchWahl_I"})
        nachher << Fixture::snapshot(t);
    QCOMPARE(nachher, vorher);
}

void TestProfilDaten::kopierenFortlaufendMitStunden()
{
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgProfile", "Abc"}});
    Fixture::yearGroup("Q2", "Studienstufe");
    Fixture::subject("Abc", "schon da", 8);
    gespeichert("Q3", "Zzz");
    // The row of Q3 is the only one at this point, so the update needs no condition. The four
    // profiles of Q2 then get 41 to 44, and the copies must start at 45, above the highest number
    // of any year group.
    Db::exec("UPDATE Profile SET ProfilNummer = 40");
    // The source has Def twice and one empty code, to separate the copying of rows from the
    // entries made in the list and the catalogue.
    for (const char *code : {"Def", "Abc", "Def", ""}) {
        const qint64 nr = gespeichert("Q2", code, QStringLiteral("Name ") + code);
        // The teacher must not come along in the copy, while the hours and the subject do. The
        // blank before Sem is kept as stored.
        Db::exec("UPDATE Profile SET PF1Lehrer = 'Mül', ProfilFach5 = ' Sem', Pro5Stdn = 2 WHERE ProfilNummer = ?", {nr});
    }
    QVERIFY(ProfilDaten::kopieren("Q1", "Q2"));
    QCOMPARE(Fixture::rows("SELECT ProfilNummer, ProfilKuerzel, ProfilName, ProfilFach1, IFNULL(PF1Lehrer, ''), Pro1Stdn, "
                           "ProfilFach5, Pro5Stdn FROM Profile WHERE Jahrgang = 'Q1' ORDER BY rowid"),
             (QList<QVariantList> {{45, "Def", "Name Def", "Bio", "", 4, " Sem", 2},
                                   {46, "Abc", "Name Abc", "Bio", "", 4, " Sem", 2},
                                   {47, "Def", "Name Def", "Bio", "", 4, " Sem", 2},
                                   {48, "", "Name ", "Bio", "", 4, " Sem", 2}}));
    // Def is entered once although two copies have it, Abc was there before, and the empty code
    // gets no entry.
    QCOMPARE(liste(), QStringLiteral("Def, Abc"));
    // An existing catalogue entry keeps its name "schon da"; the copied profile's name is used
    // only for the entry that was missing.
    QCOMPARE(katalog8(), (QList<QVariantList> {{"Abc", "schon da"}, {"Def", "Name Def"}}));
    QCOMPARE(Fixture::count("Profile", "Jahrgang = 'Q2'"), 4);
}

// A template is looked up by code over all year groups. With Abc in both Q2 and Q1, the row stored
// first wins, here the one of Q2.
void TestProfilDaten::vorlageAusJedemJahrgang()
{
    TestEnv env;
    gespeichert("Q2", "Abc", "aus Q2");
    gespeichert("Q1", "Abc", "aus Q1");
    gespeichert("Q1", "ABC");
    gespeichert("Q1", "");
    QCOMPARE(ProfilDaten::vorlage("Abc")->name, QStringLiteral("aus Q2"));
    QCOMPARE(ProfilDaten::vorlage("ABC")->jahrgang, QStringLiteral("Q1"));
    // The spelling has to match exactly: Abc and ABC are two templates, and abc is none.
    QVERIFY(!ProfilDaten::vorlage("abc"));
    // Each spelling is listed once, in the order it was first stored, and the empty code is listed
    // too.
    QCOMPARE(ProfilDaten::vorlagen(), (QStringList {"Abc", "ABC", ""}));
}

QTEST_MAIN(TestProfilDaten)
#include "tst_profildaten.moc"
