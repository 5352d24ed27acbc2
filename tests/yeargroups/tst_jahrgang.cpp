// Year groups and their students without the window: choice, deletion,
// clearing a subject from stored choices, student save/delete, class letters.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "yeargroups/JahrgangDaten.h"
#include "yeargroups/SchuelerDaten.h"

#include <QtTest>

using namespace globalsModule;

// Qt Test runs each private slot as a test of its own. Most of them build a fresh TestEnv, fill
// the tables through Fixture, call one JahrgangDaten or SchuelerDaten function and compare the
// stored rows afterwards. The test of the deletion question works on structs alone and needs no
// database.
class TestJahrgang : public QObject {
    Q_OBJECT
private slots:
    void lesenNenntHinweiseUndWaehltNicht();
    void loeschenEntferntGenauDenJahrgang();
    void loeschWahlLeertErsteStelle();
    void loeschWahl1NurImBereich();
    void schuelerFolge();
    void schuelerNeuUndAendern();
    void schuelerLoeschenSenktKursgroesse();
    void loeschfrageNenntDieSchueler();
    void klassIDFuelltUndPrueft();
};

void TestJahrgang::lesenNenntHinweiseUndWaehltNicht()
{
    // What the window shows and tells of a year group; making it current
    // and showing the notes is the window's.
    TestEnv env;
    // Each value sets off one note: "Fra, fra" is a repeated code when letter case is ignored, and
    // the second area list has five codes where four are allowed. No class is created, which gives
    // the note about classes.
    Fixture::yearGroup("7", "07",
                       {{"JahrgWP12", "Fra, fra"}, {"JahrgWPA1", "Kun, Mus, Tex, Spo"}, {"JahrgWPA2", "A, B, C, D, E"}});
    // These globals get values that differ from year group 7, so a read that made 7 current would
    // show up in the comparisons below.
    Jhrg = QStringLiteral("Q1");
    Stufe = QStringLiteral("Studienstufe");
    art = 4;
    auto a = JahrgangDaten::lesen("7");
    QVERIFY(a);
    QVERIFY(a->wert == Jahrgang::laden("7"));
    QCOMPARE(a->wp12, QStringLiteral("Fra, fra"));
    QStringList hinweise;
    for (const JahrgangDaten::Hinweis &h : a->hinweise) {
        // No note may ask for a message box of its own.
        QVERIFY(!h.nachrichtenfenster);
        hinweise << h.text;
    }
    // The order of the notes counts too, since the whole lists are compared.
    QCOMPARE(hinweise, (QStringList {"Die Klassen müssen noch eingerichtet werden.",
                                     "Identische Fachkürzel in WP1/2: Bitte löschen.",
                                     "Es sind zu viele Fächer im WP-Bereich 4. Höchstens 4 Fächer sind möglich."}));
    QVERIFY(env.dialogs.shown.isEmpty());
    QCOMPARE(Jhrg, QStringLiteral("Q1"));
    QCOMPARE(Stufe, QStringLiteral("Studienstufe"));
    QCOMPARE(art, 4);
    // Both kept in the year group's list.
    QCOMPARE(a->wert.liste(1), (QStringList {"Fra", "fra"}));
    // Area 4 stores five codes, A to E, but its count stops at the limit of four.
    QCOMPARE(a->wert.anzahl(4), 4);
    QVERIFY(!JahrgangDaten::lesen("fehlt"));
}

// Two year groups get the same set of rows, down to the same class name 8x, so a deletion that
// matched on anything but the year group would also hit 8b.
void TestJahrgang::loeschenEntferntGenauDenJahrgang()
{
    TestEnv env;
    QStringList tabellen = {"Schueler", "Kurse", "SchKurse", "Jahrgaenge", "SchWahl_I", "SchWahl_II", "Klassen"};
    for (const QString jg : {"8a", "8b"}) {
        Fixture::yearGroup(jg, "08");
        Fixture::klasse(jg, "8x", "a");
        const qint64 s = Fixture::student(jg, "Name", "Vor");
        const qint64 k = Fixture::course(jg, 1, "Fra", "0", "WP12");
        Fixture::membership(s, k, jg, 1);
        Fixture::choiceI(jg, s, 1, {"Fra"});
        Fixture::choiceII(jg, s, "Bio", "6", "G");
    }
    // Profile is left out of the table list on purpose of the check below: its row belongs to 8a
    // and still has to be there after the deletion.
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName) VALUES (1, '8a', 'P')");
    QStringList anderer;
    // A snapshot row joins its columns with "|". The year group may stand inside the row or at its
    // start, so both patterns are needed; the anchored one finds rows that begin with "8b|".
    for (const QString &t : tabellen)
        anderer << Fixture::snapshot(t).filter("|8b|") + Fixture::snapshot(t).filter(QRegularExpression("^8b\\|"));

    // The rows of 8b must be captured before this call, as they are the standard for the
    // comparison afterwards.
    QVERIFY(JahrgangDaten::loeschen("8a"));
    QStringList danach;
    for (const QString &t : tabellen) {
        QCOMPARE(Fixture::count(t, "Jahrgang = '8a'"), 0);
        QCOMPARE(Fixture::count(t, "Jahrgang = '8b'"), 1);
        danach << Fixture::snapshot(t).filter("|8b|") + Fixture::snapshot(t).filter(QRegularExpression("^8b\\|"));
    }
    QCOMPARE(danach, anderer);
    QCOMPARE(Fixture::count("Profile"), 1);
    QCOMPARE(JahrgangDaten::namen(), QStringList{"8b"});
}

// In each matching row the first place holding the subject is emptied together with its rank.
// Letter case is ignored, and the other places neither move up nor get new ranks.
void TestJahrgang::loeschWahlLeertErsteStelle()
{
    TestEnv env;
    Fixture::choiceI("7", 1, 1, {"Fra", "Lat", "fra", "Spa"});
    // The match sits in the fourth place and in capitals, with empty places before it, so the
    // search has to go through all four.
    Fixture::choiceI("7", 2, 1, {"Spa", "", "", "FRA"}, {1, 0, 0, 4});
    Fixture::choiceI("7", 3, 2, {"Fra"});
    Fixture::choiceI("8", 4, 1, {"Fra"});
    QVERIFY(JahrgangDaten::loeschWahl("7", "Fra", "SchWahl_I", 1));
    // Student 1 loses Fra and rank 1, while the later "fra" keeps place 3 and rank 3. Student 2
    // loses "FRA" and its rank 4. Student 3 has the choice in area 2 and student 4 is in year
    // group 8, so both stay as they were.
    QCOMPARE(Fixture::rows("SELECT SchNummer, Fach1, R1, Fach2, R2, Fach3, R3, Fach4, R4 FROM SchWahl_I "
                           "ORDER BY SchNummer"),
             (QList<QVariantList>{{1, "", 0, "Lat", 2, "fra", 3, "Spa", 4},
                                  {2, "Spa", 1, "", 0, "", 0, "", 0},
                                  {3, "Fra", 1, "", 0, "", 0, "", 0},
                                  {4, "Fra", 1, "", 0, "", 0, "", 0}}));
    QVERIFY(!JahrgangDaten::loeschWahl("7", "Fra", "Schueler", 1)); // no other table
}

// Unlike loeschWahl, which empties a place within a row, this removes whole rows. Of four choices,
// "Bio" and "bio" in area 6 go; Bio in area 3 and Che in area 6 stay.
void TestJahrgang::loeschWahl1NurImBereich()
{
    TestEnv env;
    Fixture::choiceII("7", 1, "Bio", "6", "G");
    Fixture::choiceII("7", 2, "bio", "6", "G");
    Fixture::choiceII("7", 1, "Bio", "3", "G");
    Fixture::choiceII("7", 1, "Che", "6", "G");
    QVERIFY(JahrgangDaten::loeschWahl1("7", "Bio", "SchWahl_II", 6));
    QCOMPARE(Fixture::rows("SELECT Fach, Art FROM SchWahl_II ORDER BY rowid"),
             (QList<QVariantList>{{"Bio", "3"}, {"Che", "6"}}));
}

void TestJahrgang::schuelerFolge()
{
    // The year-group windows' student lists: surname ("von der " and
    // "von " left out, umlauts spelt out), then first name; never the
    // joined text.
    TestEnv env;
    // Sorting the joined text would put "FrankeBen" between "FrankCarla" and "FrankIda"; comparing
    // surnames first keeps both Franks ahead of both Frankes. "Von der Au" has a capital V, so its
    // prefix is not left out and it sorts under V, at the end.
    for (const auto &[name, vorname] : {std::pair {"Frank", "Ida"}, {"Franke", "Jule"}, {"von der Heide", "Paula"},
                                        {"Frank", "Carla"}, {"Çelik", "Can"}, {"Franke", "Ben"}, {"von Berg", "Tom"},
                                        {"Von der Au", "Eva"}, {"Özdemir-Groß", "A"}})
        Fixture::student("Q1", name, vorname);
    QStringList namen;
    for (const auto &x : SchuelerDaten::liste("Q1"))
        namen << x.name + ' ' + x.vorname;
    QCOMPARE(namen, (QStringList {"von Berg Tom", "Çelik Can", "Frank Carla", "Frank Ida", "Franke Ben",
                                  "Franke Jule", "von der Heide Paula", "Özdemir-Groß A", "Von der Au Eva"}));
}

void TestJahrgang::schuelerNeuUndAendern()
{
    TestEnv env;
    Fixture::yearGroup("7", "07");
    Fixture::yearGroup("8", "08");
    // This student of another year group takes number 1, so the first new student of year group 7
    // gets 2 although 7 is still empty.
    Fixture::student("8", "Zorn", "Zoe");
    Fixture::teacher("MEI", "Frau", "Meiser");
    SchuelerDaten::Schueler s;
    s.name = "Özdemir";
    s.vorname = "Ali";
    s.klasse = "7b";
    s.tutor = "MEI";
    s.status = true;
    const auto nr = SchuelerDaten::neu("7", s);
    QVERIFY(nr);
    QCOMPARE(*nr, 2); // largest number of all year groups plus one
    s.name = "Abel";
    s.vorname = "Bea";
    s.status = false;
    SchuelerDaten::neu("7", s);
    s.name = "von Nagel";
    s.vorname = "Nina";
    SchuelerDaten::neu("7", s);
    // The status flag is stored as text: true becomes "I", and false becomes an empty string, as
    // the change further down shows.
    QCOMPARE(Fixture::rows("SELECT Jahrgang, Klasse, Tutor, Status FROM Schueler WHERE SchNummer = 2"),
             (QList<QVariantList>{{"7", "7b", "MEI", "I"}}));

    QStringList namen;
    for (const auto &x : SchuelerDaten::liste("7"))
        namen << x.name;
    // "von Nagel" sorts as Nagel and Özdemir as Oezdemir, which puts Nagel between Abel and
    // Özdemir whatever the order of entry.
    QCOMPARE(namen, (QStringList{"Abel", "von Nagel", "Özdemir"}));
    // A blank year group name yields an empty list.
    QVERIFY(SchuelerDaten::liste("  ").isEmpty());

    auto gefunden = SchuelerDaten::finde(2, "7");
    QVERIFY(gefunden && gefunden->status);
    gefunden->klasse = "7a";
    gefunden->status = false;
    // formular is evaluated before aendern starts, so it runs while the database still holds class
    // 7b and status "I".
    QVERIFY(SchuelerDaten::aendern("7", *gefunden, SchuelerDaten::formular("7", 2)));
    QCOMPARE(Fixture::rows("SELECT Jahrgang, Klasse, Status FROM Schueler WHERE SchNummer = 2"),
             (QList<QVariantList>{{"7", "7a", ""}}));
    // A student of another year group is not taken over by a change.
    SchuelerDaten::Schueler fremd;
    fremd.nummer = 1;
    fremd.name = "X";
    QVERIFY(!SchuelerDaten::aendern("7", fremd, SchuelerDaten::formular("7", 1)));
    QCOMPARE(Fixture::rows("SELECT Jahrgang, Name FROM Schueler WHERE SchNummer = 1"),
             (QList<QVariantList>{{"8", "Zorn"}}));
    env.dialogs.clear();
    QVERIFY(!SchuelerDaten::finde(1, "7"));
}

void TestJahrgang::loeschfrageNenntDieSchueler()
{
    // The question names whom it deletes, each with his number and his
    // class where there is one, and the year group; beyond ten, how many
    // more.
    QList<SchuelerDaten::Schueler> s;
    // The braces fill the struct by position: number, name, first name, class. Reordering its
    // members would shift the values. The first student has no class, so his brackets hold the
    // number alone.
    for (int i = 0; i < 12; ++i)
        s.push_back({i + 1, QStringLiteral("Name%1").arg(i), QStringLiteral("Vor"), i == 0 ? QString() : QStringLiteral("7a"), {}});
    // The text is made to be appended directly to a word: for one student it starts with a blank,
    // for several with the plural ending "en".
    QCOMPARE(SchuelerDaten::loeschObjekt("7", s.mid(0, 1)), QStringLiteral(" der Schüler Name0, Vor (Nr. 1) aus dem Jahrgang 7"));
    QCOMPARE(SchuelerDaten::loeschObjekt("7", s.mid(0, 3)),
             QStringLiteral("en die 3 Schüler Name0, Vor (Nr. 1); Name1, Vor (Nr. 2, Klasse 7a) und Name2, Vor (Nr. 3, "
                            "Klasse 7a) aus dem Jahrgang 7"));
    const QString zwoelf = SchuelerDaten::loeschObjekt("7", s);
    QVERIFY2(zwoelf.startsWith(QStringLiteral("en die 12 Schüler Name0, Vor (Nr. 1); Name1, Vor (Nr. 2, Klasse 7a); ")),
             qPrintable(zwoelf));
    // Ten of the twelve are named, the last being Name9 with number 10, and the remaining two are
    // counted.
    QVERIFY2(zwoelf.endsWith(QStringLiteral("; Name9, Vor (Nr. 10, Klasse 7a) und 2 weitere aus dem Jahrgang 7")),
             qPrintable(zwoelf));
}

void TestJahrgang::schuelerLoeschenSenktKursgroesse()
{
    TestEnv env;
    const qint64 a = Fixture::student("7", "A", "a");
    const qint64 b = Fixture::student("7", "B", "b");
    const qint64 c = Fixture::student("7", "C", "c");
    const qint64 k1 = Fixture::course("7", 1, "Fra", "0", "WP12");
    const qint64 k2 = Fixture::course("7", 6, "Bio", "1", "K");
    // Course k1 has three members and k2 has two, a and c. Deleting a and b takes two from k1 but
    // one from k2, so each course size has to be worked out separately.
    for (qint64 s : {a, b, c})
        Fixture::membership(s, k1, "7", 1);
    Fixture::membership(a, k2, "7", 6);
    Fixture::membership(c, k2, "7", 6);
    for (qint64 s : {a, b, c}) {
        Fixture::choiceI("7", s, 1, {"Fra"});
        Fixture::choiceII("7", s, "Bio", "6", "G");
    }
    QVERIFY(SchuelerDaten::loeschen({a, b}));
    for (const char *t : {"Schueler", "SchKurse", "SchWahl_I", "SchWahl_II"}) {
        QCOMPARE(Fixture::count(t, "SchNummer IN (?, ?)", {a, b}), 0);
        // Student c shares both courses and has the same choices, and must keep rows in each
        // table.
        QVERIFY(Fixture::count(t, "SchNummer = ?", {c}) > 0);
    }
    QCOMPARE(Fixture::rows("SELECT KursNummer, KursSchZ FROM Kurse ORDER BY KursNummer"),
             (QList<QVariantList>{{k1, 1}, {k2, 1}}));
}

void TestJahrgang::klassIDFuelltUndPrueft()
{
    TestEnv env;
    // The classes are entered out of order, so letters given by order of entry would come out
    // wrong: 7c would get "a".
    Fixture::klasse("7", "7c", "");
    Fixture::klasse("7", "7a", "");
    Fixture::klasse("7", "7b", "");
    Fixture::klasse("8", "8a", "");
    SchuelerDaten::klassID("7");
    QCOMPARE(Fixture::rows("SELECT KlasseKurz, KlasseID FROM Klassen WHERE Jahrgang = '7' ORDER BY KlasseKurz"),
             (QList<QVariantList>{{"7a", "a"}, {"7b", "b"}, {"7c", "c"}}));
    QVERIFY(env.dialogs.shown.isEmpty());
    QCOMPARE(Fixture::rows("SELECT KlasseID FROM Klassen WHERE Jahrgang = '8'"), (QList<QVariantList>{{""}}));

    // Now 7b lacks a letter while 7a already holds "b". The function still gives 7b its "b", and
    // the resulting duplicate brings up exactly one request to check the letters.
    Db::exec("UPDATE Klassen SET KlasseID = '' WHERE KlasseKurz = '7b'");
    Db::exec("UPDATE Klassen SET KlasseID = 'b' WHERE KlasseKurz = '7a'");
    SchuelerDaten::klassID("7");
    QCOMPARE(Fixture::rows("SELECT KlasseID FROM Klassen WHERE KlasseKurz = '7b'"), (QList<QVariantList>{{"b"}}));
    QCOMPARE(env.dialogs.texts(), QStringList{"Bitte die Kennbuchstaben der Klassen überprüfen."});
}

QTEST_MAIN(TestJahrgang)
#include "tst_jahrgang.moc"
