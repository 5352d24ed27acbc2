// The subject and sport catalogue: lists, lookups, saves, the deletion of a
// code with everything that refers to it, the clean-up of repeated entries
// and the renaming of a code everywhere.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "masterdata/Bereichslisten.h"
#include "masterdata/Katalog.h"
#include "masterdata/Kuerzelregel.h"

#include <QtTest>

using namespace globalsModule;

// The kinds in the catalogue are told apart by the number in Art: 3 for a subject, 7 for a sport,
// 8 for a profile code. One code may stand there under several kinds at once, and many tests store
// it that way to show that an operation on one kind leaves the others alone.
class TestKatalog : public QObject {
    Q_OBJECT
private slots:
    void listeNachNamenUndBewegungsfeld();
    void nachschlagenInDerArtDerSeite();
    void fachSpeichern();
    void sportSpeichernLaesstFaecherInRuhe();
    void sportSpeichernUeberGeladenes();
    void fachLoeschenMitAllemWasDaraufZeigt();
    void sportLoeschenNurSportarten();
    void bereinigenInDerArtDerSeite();
    void bereinigenNurGezeigteSportarten();
    void umbenennenErreichtJedeTabelle_data();
    void umbenennenErreichtJedeTabelle();
    void umbenennenInEinerTransaktion();
    void umbenennenAufVorhandenesKuerzel_data();
    void umbenennenAufVorhandenesKuerzel();
};

namespace {
// Ordered by rowid, so the rows come in the order in which the test stored them and an expected
// list reads as what is left of the set-up.
QList<QVariantList> faecher()
{
    return Fixture::rows("SELECT FachKuerzel, Art FROM Faecher ORDER BY rowid");
}

// The year group is bound as a parameter; the column name has to be put into the text, so callers
// pass fixed names. A missing value reads as an empty text.
QString liste(const QString &jahrgang, const char *spalte)
{
    return Db::scalar(QStringLiteral("SELECT %1 FROM Jahrgaenge WHERE Jahrgang = ?").arg(QLatin1String(spalte)), {jahrgang})
        .toString();
}

// The fixture call sets no movement field, so it is added to the row just inserted. The update
// must follow directly, because another insert on the connection would change last_insert_rowid().
void sport(const QString &code, const QString &name, int feld)
{
    Fixture::subject(code, name, Katalog::Sport);
    Db::exec("UPDATE Faecher SET BewFeld = ? WHERE rowid = last_insert_rowid()", {feld});
}
} // namespace

void TestKatalog::listeNachNamenUndBewegungsfeld()
{
    TestEnv env;
    Fixture::subject("Zoo", "Zoologie");
    // The small first letter is intended: by bytes, B (0x42) comes before Z (0x5A) and Z before a
    // (0x61), so "aale" is expected after "Zoologie".
    Fixture::subject("Aal", "aale");
    Fixture::subject("Bio", "Biologie");
    // Stored without a movement field: it has to appear in the full list of sports but not under a
    // chosen field.
    Fixture::subject("Ten", "Tennis", Katalog::Sport);
    sport("Fus", "Fußball", 5);
    sport("Bas", "Basketball", 5);
    sport("Sch", "Schwimmen", 3);
    auto codes = [](const QList<Katalog::Eintrag> &l) {
        QStringList c;
        for (const Katalog::Eintrag &e : l)
            c << e.kuerzel;
        return c;
    };
    // Byte order: lower-case names after Z.
    QCOMPARE(codes(Katalog::liste(Katalog::Fach)), (QStringList {"Bio", "Zoo", "Aal"}));
    // Without a field given, all four sports come sorted by name, the one without a field
    // included. The subjects stay out.
    QCOMPARE(codes(Katalog::liste(Katalog::Sport)), (QStringList {"Bas", "Fus", "Sch", "Ten"}));
    QCOMPARE(codes(Katalog::liste(Katalog::Sport, 5)), (QStringList {"Bas", "Fus"}));
    // A field that no sport has gives an empty list, not the unfiltered one.
    QCOMPARE(codes(Katalog::liste(Katalog::Sport, 7)), QStringList());
}

void TestKatalog::nachschlagenInDerArtDerSeite()
{
    TestEnv env;
    // The sport is stored first and the subject last, so a lookup by code alone that took the
    // first row would return Tennis for the subject.
    sport("Ten", "Tennis", 2);
    Fixture::subject("Ten", "Technik", Katalog::Profil);
    Fixture::subject("Ten", "Textil");
    QCOMPARE(Katalog::fach("Ten")->name, QStringLiteral("Textil"));
    QCOMPARE(Katalog::sportart("Ten")->name, QStringLiteral("Tennis"));
    QCOMPARE(Katalog::sportart("Ten")->bewFeld, 2);
    // The lookup is exact in letter case, unlike the renaming further down, which treats all
    // spellings as one code.
    QVERIFY(!Katalog::fach("ten"));
}

void TestKatalog::fachSpeichern()
{
    TestEnv env;
    sport("Fus", "Fußball", 5);
    // Row 0 stands for a new entry. The result is the rowid of the row written, and it is empty
    // when nothing was saved, so it must be checked before it is used.
    const auto neu = Katalog::fachSpeichern(0, "Bio", "Biologie");
    QVERIFY(neu && *neu > 0);
    // A second save of the same editor changes the row it wrote.
    QCOMPARE(Katalog::fachSpeichern(*neu, "Bil", "Bildende Kunst", Katalog::fachFormular(*neu)), neu);
    // A single subject row is left: the second save turned Bio into Bil in place instead of adding
    // a row.
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, Fachname, Art FROM Faecher WHERE Art = 3"),
             (QList<QVariantList> {{"Bil", "Bildende Kunst", 3}}));
    // A sport's row is no subject: the editor loads none and writes none.
    const qint64 sportRow = Katalog::sportart("Fus")->rowid;
    // The form is looked up by rowid and kind together: the row exists, but as a sport it is not
    // found here.
    QVERIFY(!Katalog::fachFormular(sportRow).gefunden());
    QVERIFY(!Katalog::fachSpeichern(sportRow, "Fus", "Fusion", Katalog::fachFormular(sportRow)));
    // Deleted meanwhile: said, and not written again.
    const Db::Formular geladen = Katalog::fachFormular(*neu);
    // The row goes by plain SQL after the form was loaded, so the form now describes something
    // that no longer exists.
    Db::exec("DELETE FROM Faecher WHERE rowid = ?", {*neu});
    // Emptied so that the text checked next can come from no save but the one below.
    env.dialogs.clear();
    QVERIFY(!Katalog::fachSpeichern(*neu, "Bil", "Bildende Kunst (neu)", geladen));
    QVERIFY(env.dialogs.lastText().startsWith("Inzwischen wurde an anderer Stelle gelöscht: das Fach Bil."));
    // Just the sport is left: saving a deleted subject must not bring it back as a new row.
    QCOMPARE(faecher(), (QList<QVariantList> {{"Fus", 7}}));
}

void TestKatalog::sportSpeichernLaesstFaecherInRuhe()
{
    TestEnv env;
    // A subject and a profile code with the sport's code are stored first, so a save that looked
    // for the code without the kind would hit one of them.
    Fixture::subject("Ten", "Technik");
    Fixture::subject("Ten", "Techn. Profil", Katalog::Profil);
    // No form is passed, which makes this a new entry. It succeeds although the code is taken by
    // two other kinds.
    QVERIFY(Katalog::sportSpeichern("Ten", "Tennis", 5));
    // Inserted past the save, which would refuse a second sport Ten. Two rows are needed to show
    // that a save changes the loaded row and not every sport with that code.
    sport("Ten", "Tennis doppelt", 1);
    // The editor loads the sport stored first.
    QVERIFY(Katalog::sportSpeichern("Ten", "Tennis neu", 0, Katalog::sportFormular(Katalog::sportart("Ten")->rowid)));
    // IFNULL turns a missing field into "-", so it can be told from a stored 0. The loaded sport
    // goes from field 5 to 0, because 0 differs from what was loaded; its double keeps field 1.
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, Fachname, Art, IFNULL(BewFeld, '-') FROM Faecher ORDER BY rowid"),
             (QList<QVariantList> {{"Ten", "Technik", 3, "-"},
                                   {"Ten", "Techn. Profil", 8, "-"},
                                   {"Ten", "Tennis neu", 7, 0},
                                   {"Ten", "Tennis doppelt", 7, 1}}));
    // A stored sport that the editor did not load is not written over.
    QVERIFY(!Katalog::sportSpeichern("Ten", "Tennis drei", 2));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Die Sportart Ten gibt es schon. Es wurde nichts gespeichert."));
    // The refusal must also leave no row behind, neither a new one nor one written over.
    QCOMPARE(Fixture::count("Faecher", "Art = 7 AND Fachname = 'Tennis drei'"), 0);
}

void TestKatalog::sportSpeichernUeberGeladenes()
{
    // The editor loaded Rudern without a movement field; its name changes
    // elsewhere. A save that changes nothing writes nothing (no field chosen
    // is no 0 over none), one that chooses a field writes only the field,
    // one that changes the name too is refused with the field named.
    TestEnv env;
    // BewFeld is left out of the insert and is therefore NULL, the state that the save has to keep
    // apart from 0.
    Db::exec("INSERT INTO Faecher (FachKuerzel, Fachname, Art) VALUES ('Rud', 'Rudern', 7)");
    // The same form serves all three saves below and is not loaded again. Each save is thus
    // measured against "Rudern" without a field, however far the stored row has moved on.
    const Db::Formular geladen = Katalog::sportFormular(Katalog::sportart("Rud")->rowid);
    Db::exec("UPDATE Faecher SET Fachname = 'Rudern (Boot)'");
    const auto gespeichert = [] { return Fixture::rows("SELECT Fachname, IFNULL(BewFeld, '-') FROM Faecher"); };
    // Name and field both match the form, so there is nothing to write and "Rudern (Boot)"
    // survives. Writing all values would have put the old name back.
    QVERIFY(Katalog::sportSpeichern("Rud", "Rudern", 0, geladen));
    QCOMPARE(gespeichert(), (QList<QVariantList> {{"Rudern (Boot)", "-"}}));
    // Only the field differs from the form, so 3 is stored and the name changed elsewhere stays.
    QVERIFY(Katalog::sportSpeichern("Rud", "Rudern", 3, geladen));
    QCOMPARE(gespeichert(), (QList<QVariantList> {{"Rudern (Boot)", 3}}));
    // Here the name differs three ways: loaded "Rudern", stored "Rudern (Boot)", wanted "Rudern
    // 2". The form is out of date for the field too, but the stored 3 is already the wanted value,
    // and the message is expected to name the name alone.
    QVERIFY(!Katalog::sportSpeichern("Rud", "Rudern 2", 3, geladen));
    QCOMPARE(gespeichert(), (QList<QVariantList> {{"Rudern (Boot)", 3}}));
    QVERIFY(env.dialogs.lastText().startsWith("Inzwischen wurde an anderer Stelle geändert: die Sportart Rud (Name)."));
}

namespace {
// The code Deu as a subject in two spellings, beside a subject deu, a sport
// and a profile code Deu, with courses, choices and list entries in a
// lower- and an upper-secondary year group.
struct Deutsch {
    // Ids handed out while the constructor fills the database, so a TestEnv must exist before an
    // object is made. The two course numbers are kept so that a test can ask for the memberships
    // of courses that are already deleted.
    qint64 s1 = 0, s3 = 0;
    qint64 kursDeu0 = 0, kursDeu1St = 0;
    Deutsch()
    {
        // The entries vary in spelling and in the blank after the comma, and the sports list holds
        // the same code, so each list shows a different side of the removal.
        Fixture::yearGroup("07", "07", {{"JahrgWP12", "Deu, Fra"}, {"JahrgWP34", "Inf, DEU"}, {"JahrgVS", "Bio, deu"},
                                        {"JahrgWPA1", "Kun,Deu"}, {"JahrgSport", "Deu"}});
        Fixture::yearGroup("ST1", "Studienstufe", {{"JahrgFaecher", "Deu, Mat"}, {"JahrgSport", "Deu, Ten"},
                                                   {"JahrgProfile", "Deu"}});
        // The order fixes the rowids and with them the order of the expected catalogue rows. The
        // first element names std::pair because the type of the list is deduced from it; the plain
        // braces after it could not supply one.
        for (const auto &[code, art] : {std::pair {"Deu", 3}, {"DEU", 3}, {"deu", 3}, {"Deu", 7}, {"Deu", 8}, {"Mat", 3}})
            Fixture::subject(code, "Name", art);
        s1 = Fixture::student("07", "Abel", "Anna");
        s3 = Fixture::student("ST1", "Cramer", "Cem");
        kursDeu0 = Fixture::course("07", 1, "Deu", "0", "WP12");
        Fixture::course("07", 1, "deu", "1", "WP12");
        // Written in capitals, as the raised-level form of Deu. It has to be treated as the
        // subject Deu, while the course deu above it is a code of its own when deleting.
        kursDeu1St = Fixture::course("ST1", 3, "DEU", "1", "eA");
        // A sports course with the same code and a member: its membership must outlast the
        // deletion of the subject and go with that of the sport.
        const qint64 sportKurs = Fixture::course("ST1", 7, "Deu", "0", "S");
        Fixture::course("ST1", 8, "Deu", "0", "P");
        Fixture::membership(s1, kursDeu0, "07", 1);
        Fixture::membership(s3, kursDeu1St, "ST1", 3);
        Fixture::membership(s3, sportKurs, "ST1", 7);
        // The small spelling stands in slot 2, before the exact one in slot 4, which makes visible
        // that just the first match is emptied.
        Fixture::choiceI("07", s1, 1, {"Fra", "deu", "Mat", "Deu"});
        Fixture::choiceI("ST1", s3, 7, {"Deu"});
        Fixture::choiceII("ST1", s3, "Deu", "3", "G");
        Fixture::choiceII("ST1", s3, "DEU", "3", "eA");
        Fixture::choiceII("ST1", s3, "Deu", "8", "P");
        Fixture::choiceII("ST1", s3, "Mat", "3", "G");
    }
};
} // namespace

void TestKatalog::fachLoeschenMitAllemWasDaraufZeigt()
{
    TestEnv env;
    const Deutsch d;
    // ST1 is found through its course DEU, so the question covers the capitals as well as the code
    // as given.
    QCOMPARE(Katalog::jahrgaengeMitKursen("Deu", Katalog::Fach), (QStringList {"07", "ST1"}));
    QCOMPARE(Katalog::jahrgaengeMitKursen("Deu", Katalog::Sport), QStringList {"ST1"});
    QVERIFY(Katalog::loeschen("Deu", Katalog::Fach));

    // Catalogue and courses: the code and its capitals of subjects.
    QCOMPARE(faecher(), (QList<QVariantList> {{"deu", 3}, {"Deu", 7}, {"Deu", 8}, {"Mat", 3}}));
    QCOMPARE(Fixture::rows("SELECT Jahrgang, FachKuerzel, Art FROM Kurse ORDER BY KursNummer"),
             (QList<QVariantList> {{"07", "deu", 1}, {"ST1", "Deu", 7}, {"ST1", "Deu", 8}}));
    // The memberships go with their courses, that of the course in capitals included. The one left
    // over belongs to the sports course.
    QCOMPARE(Fixture::count("SchKurse", "KursNummer IN (?, ?)", {d.kursDeu0, d.kursDeu1St}), 0);
    QCOMPARE(Fixture::count("SchKurse"), 1);
    // Choices: the first slot holding the code (any case) is emptied, its
    // role stays; sports choices and profile choices stay.
    QCOMPARE(Fixture::rows("SELECT Fach1, R1, Fach2, R2, Fach3, Fach4, R4 FROM SchWahl_I WHERE Art = 1"),
             (QList<QVariantList> {{"Fra", 1, "", 2, "Mat", "Deu", 4}}));
    // The row for sports choices holds the same code in its first slot and must not be emptied
    // with the subject.
    QCOMPARE(Db::scalar("SELECT Fach1 FROM SchWahl_I WHERE Art = 7").toString(), QStringLiteral("Deu"));
    QCOMPARE(Fixture::rows("SELECT Fach, Art FROM SchWahl_II ORDER BY rowid"),
             (QList<QVariantList> {{"Deu", "8"}, {"Mat", "3"}}));
    // The lists of areas 1 to 6 lose the code and its capitals, in every
    // year group; the sports and profile lists keep theirs.
    QCOMPARE(liste("07", "JahrgWP12"), QStringLiteral("Fra"));
    QCOMPARE(liste("07", "JahrgWP34"), QStringLiteral("Inf"));
    // Lists are matched more narrowly than choices: deu stays here, though the same spelling was
    // emptied in a choice slot.
    QCOMPARE(liste("07", "JahrgVS"), QStringLiteral("Bio, deu"));
    QCOMPARE(liste("07", "JahrgWPA1"), QStringLiteral("Kun"));
    QCOMPARE(liste("07", "JahrgSport"), QStringLiteral("Deu"));
    QCOMPARE(liste("ST1", "JahrgFaecher"), QStringLiteral("Mat"));
    QCOMPARE(liste("ST1", "JahrgProfile"), QStringLiteral("Deu"));
    // The courses left are deu in 07 and Deu as sport and as profile in ST1. None of them counts
    // for the subject, so the answer is empty.
    QCOMPARE(Katalog::jahrgaengeMitKursen("Deu", Katalog::Fach), QStringList());
}

void TestKatalog::sportLoeschenNurSportarten()
{
    TestEnv env;
    const Deutsch d;
    QVERIFY(Katalog::loeschen("Deu", Katalog::Sport));
    QCOMPARE(faecher(), (QList<QVariantList> {{"Deu", 3}, {"DEU", 3}, {"deu", 3}, {"Deu", 8}, {"Mat", 3}}));
    QCOMPARE(Fixture::count("Kurse", "Art = 7"), 0);
    // Five courses were set up and the sports course is gone. Of the three memberships checked
    // next, its one goes too.
    QCOMPARE(Fixture::count("Kurse"), 4);
    QCOMPARE(Fixture::count("SchKurse"), 2);
    QCOMPARE(Db::scalar("SELECT Fach1 FROM SchWahl_I WHERE Art = 7").toString(), QString());
    // The choice row of the other kind keeps its Deu, the mirror image of the subject test.
    QCOMPARE(Db::scalar("SELECT Fach4 FROM SchWahl_I WHERE Art = 1").toString(), QStringLiteral("Deu"));
    QCOMPARE(Fixture::count("SchWahl_II"), 4);
    QCOMPARE(liste("ST1", "JahrgSport"), QStringLiteral("Ten"));
    // Deu was the sole entry, so the list ends up empty rather than holding a leftover separator.
    QCOMPARE(liste("07", "JahrgSport"), QString());
    QCOMPARE(liste("07", "JahrgWP12"), QStringLiteral("Deu, Fra"));
    QCOMPARE(liste("ST1", "JahrgFaecher"), QStringLiteral("Deu, Mat"));
}

void TestKatalog::bereinigenInDerArtDerSeite()
{
    TestEnv env;
    // The rows get rowids 1 to 8 in this order. Rows 3 and 6 repeat row 1 and go, and row 7 goes
    // because its code is empty. Row 5 is another spelling and stays, as do the sport and profile
    // rows 2, 4 and 8.
    for (const auto &[code, art] : {std::pair {"Bio", 3}, {"Bio", 7}, {"Bio", 3}, {"Bio", 8}, {"BIO", 3}, {"Bio", 3},
                                    {"", 3}, {"", 7}})
        Fixture::subject(code, "Name", art);
    // The codes passed are those a page of subjects would show, repetitions and the empty code
    // included; BIO and Bio count as two.
    QVERIFY(Katalog::bereinigen(Katalog::Fach, {"BIO", "Bio", "Bio", "Bio", ""}));
    // The subject stored first stays; sport and profile code with the same
    // code are no repetitions of a subject.
    QCOMPARE(Fixture::rows("SELECT rowid, FachKuerzel, Art FROM Faecher ORDER BY rowid"),
             (QList<QVariantList> {{1, "Bio", 3}, {2, "Bio", 7}, {4, "Bio", 8}, {5, "BIO", 3}, {8, "", 7}}));
}

void TestKatalog::bereinigenNurGezeigteSportarten()
{
    TestEnv env;
    // Stores Ten, Fus, Ten, Fus, so both sports are repeated. Since the call is given just Ten,
    // one Ten row goes and both Fus rows stay.
    for (int i = 0; i < 2; ++i) {
        sport("Ten", "Tennis", 2);
        sport("Fus", "Fußball", 5);
    }
    // A subject with the cleaned sport's code, which must not be taken for a third repetition.
    Fixture::subject("Ten", "Technik");
    // The filter showed only movement field 2.
    QVERIFY(Katalog::bereinigen(Katalog::Sport, {"Ten", "Ten"}));
    QCOMPARE(faecher(), (QList<QVariantList> {{"Ten", 7}, {"Fus", 7}, {"Fus", 7}, {"Ten", 3}}));
}

void TestKatalog::umbenennenErreichtJedeTabelle_data()
{
    // The table SchWahl may be absent from a database. The renaming has to fill it when it is
    // there and succeed when it is not, so the test runs both ways.
    QTest::addColumn<bool>("mitSchWahl");
    QTest::newRow("with the old choice table") << true;
    QTest::newRow("without it") << false;
}

namespace {
// The code Bio beside BIO and bio wherever a code can stand.
void biologie(bool mitSchWahl)
{
    // The lists cover a code that occurs twice, one in capitals, one that is the sole entry and
    // one in small letters.
    Fixture::yearGroup("07", "07", {{"JahrgWP12", "Deu, Bio, Mat, Bio"}, {"JahrgWP34", "Deu, BIO"}, {"JahrgVS", "Bio"},
                                    {"JahrgWPA1", "Bio"}, {"JahrgWPA2", "bio"}});
    // One list has no blank after the comma and another has blanks around its entry, so a renaming
    // that split the text and joined it again would be noticed.
    Fixture::yearGroup("ST1", "Studienstufe", {{"JahrgFaecher", "Bio,Che"}, {"JahrgSport", "Bio"},
                                               {"JahrgProfile", " Bio "}});
    for (const auto &[code, art] : {std::pair {"Bio", 3}, {"BIO", 3}, {"Bio", 8}})
        Fixture::subject(code, "Name", art);
    Fixture::course("07", 6, "Bio", "0", "K");
    Fixture::course("ST1", 3, "Bio", "1", "eA");
    Fixture::course("ST1", 3, "BIO", "2", "eA");
    // The code stands here both as the profile's own code and among its subjects. Deu in the first
    // subject column must come through unchanged.
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilKuerzel, ProfilFach1, ProfilFach2, ProfilFach3) "
             "VALUES (1, 'ST1', 'Bio', 'Deu', 'Bio', 'BIO')");
    const qint64 s = Fixture::student("07", "Abel", "Anna");
    Fixture::choiceI("07", s, 1, {"Bio", "BIO", "Fra"});
    Fixture::choiceII("ST1", s, "Bio", "3", "G");
    Fixture::choiceII("ST1", s, "BIO", "3", "eA");
    Fixture::choiceII("ST1", s, "bio", "3", "G");
    if (mitSchWahl) {
        Db::exec("CREATE TABLE SchWahl (Jahrgang VarChar, SchNummer Integer, Fach1 VarChar, Fach2 VarChar, "
                 "Fach3 VarChar, Fach4 VarChar, WP3 VarChar, WP4 VarChar)");
        // By column: Bio, Mat, bio and Deu in the four subject columns, then Bio in both WP3 and
        // WP4.
        Db::exec("INSERT INTO SchWahl VALUES ('07', 1, 'Bio', 'Mat', 'bio', 'Deu', 'Bio', 'Bio')");
    }
}
} // namespace

void TestKatalog::umbenennenErreichtJedeTabelle()
{
    QFETCH(bool, mitSchWahl);
    TestEnv env;
    biologie(mitSchWahl);
    // Called with the small spelling, which is not in the catalogue, so finding Bio and BIO
    // depends on ignoring case.
    QVERIFY(Katalog::umbenennen("bio", "Bil"));

    // A code is one code in any letter case: every spelling goes, and the
    // raised-level capitals of the subject (BIO) stay capitals.
    QCOMPARE(faecher(), (QList<QVariantList> {{"Bil", 3}, {"BIL", 3}, {"Bil", 8}}));
    // Course by course the spelling is carried over: Bio becomes Bil and BIO becomes BIL.
    QCOMPARE(Fixture::rows("SELECT FachKuerzel FROM Kurse ORDER BY KursNummer"),
             (QList<QVariantList> {{"Bil"}, {"Bil"}, {"BIL"}}));
    QCOMPARE(Fixture::rows("SELECT ProfilKuerzel, ProfilFach1, ProfilFach2, ProfilFach3 FROM Profile"),
             (QList<QVariantList> {{"Bil", "Deu", "Bil", "BIL"}}));
    QCOMPARE(Fixture::rows("SELECT Fach1, Fach2, Fach3 FROM SchWahl_I"), (QList<QVariantList> {{"Bil", "BIL", "Fra"}}));
    QCOMPARE(Fixture::rows("SELECT Fach FROM SchWahl_II ORDER BY rowid"),
             (QList<QVariantList> {{"Bil"}, {"BIL"}, {"Bil"}}));
    // Without the table there is nothing to compare. With it, the four subject columns are
    // renamed, but WP3 is expected to keep Bio.
    if (mitSchWahl)
        QCOMPARE(Fixture::rows("SELECT Fach1, Fach2, Fach3, Fach4, WP3 FROM SchWahl"),
                 (QList<QVariantList> {{"Bil", "Mat", "Bil", "Deu", "Bio"}}));
    // Every entry of every list; blanks and separators stay.
    QCOMPARE(liste("07", "JahrgWP12"), QStringLiteral("Deu, Bil, Mat, Bil"));
    QCOMPARE(liste("07", "JahrgWP34"), QStringLiteral("Deu, BIL"));
    QCOMPARE(liste("07", "JahrgVS"), QStringLiteral("Bil"));
    QCOMPARE(liste("07", "JahrgWPA1"), QStringLiteral("Bil"));
    // The small bio becomes Bil, the new code as given. Capitals alone are carried over, as in
    // "Deu, BIO" to "Deu, BIL".
    QCOMPARE(liste("07", "JahrgWPA2"), QStringLiteral("Bil"));
    QCOMPARE(liste("ST1", "JahrgFaecher"), QStringLiteral("Bil,Che"));
    QCOMPARE(liste("ST1", "JahrgSport"), QStringLiteral("Bil"));
    QCOMPARE(liste("ST1", "JahrgProfile"), QStringLiteral(" Bil "));
}

void TestKatalog::umbenennenInEinerTransaktion()
{
    TestEnv env;
    biologie(false);
    QStringList vorher;
    // The snapshots must come before the damage below, since they have to show the intact tables.
    for (const char *t : {"Faecher", "Kurse", "Jahrgaenge", "SchWahl_I", "SchWahl_II"})
        vorher << Fixture::snapshot(t);
    // Leaves a view under the table's name and the real table as Jahrgaenge_heil, as the repair
    // below shows. SQLite refuses to write to such a view, so the renaming fails once it reaches
    // the lists.
    Fixture::damage("Jahrgaenge");
    QVERIFY(!Katalog::umbenennen("Bio", "Bil"));
    // The real table is put back before the second snapshots, for otherwise they would read the
    // view. The view has to be dropped first to free the name.
    Db::exec("DROP VIEW Jahrgaenge");
    Db::exec("ALTER TABLE Jahrgaenge_heil RENAME TO Jahrgaenge");
    QStringList nachher;
    for (const char *t : {"Faecher", "Kurse", "Jahrgaenge", "SchWahl_I", "SchWahl_II"})
        nachher << Fixture::snapshot(t);
    // Equal snapshots mean that changes to the other tables made before the failure were rolled
    // back as well.
    QCOMPARE(nachher, vorher);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestKatalog::umbenennenAufVorhandenesKuerzel_data()
{
    QTest::addColumn<QString>("alt");
    QTest::addColumn<QString>("neu");
    QTest::addColumn<QString>("vorhanden"); // the entry refused on, empty: renamed
    QTest::newRow("subject onto a subject") << "Geo" << "Deu" << "Deu";
    // The comparison ignores case, and the message names the code as it is stored: Deu, not DEU.
    QTest::newRow("written in capitals") << "Geo" << "DEU" << "Deu";
    // Erd has courses and choices but no catalogue entry. The renaming is refused all the same,
    // since the courses would merge with those of Deu.
    QTest::newRow("a code only in courses") << "Erd" << "Deu" << "Deu";
    QTest::newRow("sport onto a sport") << "Vol" << "Bad" << "Bad";
    // Mat exists as a subject and Vol is a sport, so nothing merges and the renaming goes through.
    QTest::newRow("sport onto a subject's code") << "Vol" << "Mat" << "";
    // Compared without case, Vol would collide with itself; the entry being renamed therefore must
    // not count as an existing one.
    QTest::newRow("its own letter case") << "Vol" << "VOL" << "";
}

void TestKatalog::umbenennenAufVorhandenesKuerzel()
{
    // Q1 lists Deu, Mat and Geo; a student chose Deu and Geo and sits in a
    // course of each. Renamed onto a code the catalogue holds in the same
    // kind, the two subjects would become one: he would hold Deu twice.
    QFETCH(QString, alt);
    QFETCH(QString, neu);
    QFETCH(QString, vorhanden);
    TestEnv env;
    for (const char *code : {"Deu", "Mat", "Geo"})
        Fixture::subject(code, "Name");
    for (const char *code : {"Bad", "Vol"})
        Fixture::subject(code, "Name", Katalog::Sport);
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", "Deu, Mat, Geo"}, {"JahrgSport", "Vol, Bad"}});
    const qint64 s = Fixture::student("Q1", "Abel", "Anna");
    // Each code gets a course with the student in it and a choice, so a merger of two of them
    // would show in courses, memberships and choices.
    for (const char *code : {"Deu", "Geo", "Erd"}) {
        Fixture::membership(s, Fixture::course("Q1", 3, code, "1", "K"), "Q1", 3);
        Fixture::choiceII("Q1", s, code, "3", "K");
    }
    Fixture::membership(s, Fixture::course("Q1", 7, "Vol", "1", "S"), "Q1", 7);
    Fixture::choiceI("Q1", s, 7, {"Vol"});
    // Reads all six tables in a fixed order, so that two calls can be compared directly.
    const auto alles = [] {
        QStringList out;
        for (const char *t : {"Faecher", "Jahrgaenge", "Kurse", "SchKurse", "SchWahl_I", "SchWahl_II"})
            out << Fixture::snapshot(t);
        return out;
    };
    const QStringList vorher = alles();

    if (vorhanden.isEmpty()) {
        // The check alone gives its answer as a text, empty when the renaming is allowed. Asking
        // it before the renaming shows that both agree.
        QCOMPARE(Kuerzelregel::pruefen({Kuerzelregel::Art::Katalog, alt, neu, std::nullopt}).meldung, QString());
        QVERIFY(Katalog::umbenennen(alt, neu));
        // No course had the new code before, in either allowed case, so exactly the one course of
        // Vol must now carry it.
        QCOMPARE(Fixture::count("Kurse", "FachKuerzel = ?", {neu}), 1);
        // Ends the run for the allowed cases; what follows holds for refusals.
        return;
    }
    // The three places take the old code, the new one as typed and the stored one it meets: for
    // Geo to DEU they read Geo, DEU and Deu.
    const QString meldung = QStringLiteral("Das Fachkürzel %1 kann nicht in %2 geändert werden, weil es das Kürzel %3 "
                                           "schon gibt. Es wurde nichts geändert.")
                                .arg(alt, neu, vorhanden);
    QCOMPARE(Kuerzelregel::pruefen({Kuerzelregel::Art::Katalog, alt, neu, std::nullopt}).meldung, meldung);
    QVERIFY(!Katalog::umbenennen(alt, neu));
    // Compares the whole list of dialogs, so a second message would fail the test as well as a
    // wrong one.
    QCOMPARE(env.dialogs.texts(), QStringList {meldung});
    QCOMPARE(alles(), vorher);
}

QTEST_MAIN(TestKatalog)
#include "tst_katalog.moc"
