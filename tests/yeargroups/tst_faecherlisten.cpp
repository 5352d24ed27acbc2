// Saving the subject lists of the choice areas.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "yeargroups/FaecherListen.h"
#include "yeargroups/JahrgangDaten.h"

#include <QtTest>

using namespace globalsModule;

// Each test sets up its own TestEnv, loads the year group, passes FaecherListen::speichern the
// lists as typed and then compares result, dialogs and rows. Answers to questions are queued in
// env.dialogs.answers before the save. The slot speichern runs once for each row of
// speichern_data; the other slots are single scenarios.
class TestFaecherListen : public QObject {
    Q_OBJECT
private slots:
    void speichern_data();
    void speichern();
    void wieImKatalog();
    void grosserBereichNachStufe();
    void entfernteCodesHinterDemDreissigsten();
    void behalteneCodesUeberDerGrenze();
    void gesperrteDatenbankWirdGemeldet();
};

namespace {
const QString Jg = QStringLiteral("Jg7");

// Year group with subjects in every area, courses, memberships and choices.
void aufbauen()
{
    Fixture::yearGroup(Jg, QStringLiteral("07"),
                       {{"JahrgWP12", "Fra, Lat"}, {"JahrgWP34", "Inf, Tec"}, {"JahrgVS", "Bio, Che"},
                        {"JahrgWPA1", "Kun, Mus"}, {"JahrgWPA2", ""}});
    Fixture::klasse(Jg, "7a", "a");
    const qint64 s1 = Fixture::student(Jg, "Abel", "Anna", "7a");
    const qint64 s2 = Fixture::student(Jg, "Brandt", "Ben", "7a");
    // Area 1 starts with three courses, two of Fra and one of Lat. The counts 2 and 3 in the data
    // rows rest on this.
    const qint64 fra0 = Fixture::course(Jg, 1, "Fra", "0", "WP12");
    const qint64 fra1 = Fixture::course(Jg, 1, "Fra", "1", "WP12");
    const qint64 lat0 = Fixture::course(Jg, 1, "Lat", "0", "WP12");
    Fixture::course(Jg, 2, "Inf", "0", "WP34");
    Fixture::course(Jg, 6, "Bio", "0", "K");
    Fixture::membership(s1, fra1, Jg, 1);
    Fixture::membership(s2, fra0, Jg, 1);
    Fixture::membership(s2, lat0, Jg, 1);
    // Fra stands in the first slot for one student and in the second for the other, so emptying a
    // slot is checked in both positions.
    Fixture::choiceI(Jg, s1, 1, {"Fra", "Lat"});
    Fixture::choiceI(Jg, s2, 1, {"Lat", "Fra"});
    Fixture::choiceI(Jg, s2, 2, {"Fra", "Inf"}); // same code in area 3/4 stays
    Fixture::choiceII(Jg, s1, "Bio", "6", "G");
    Fixture::choiceII(Jg, s1, "Che", "6", "G");
}

// Flattens seven tables into one list. Equal lists before and after a save show that none of these
// tables changed.
QStringList alles()
{
    QStringList out;
    for (const char *t : {"Jahrgaenge", "Kurse", "SchKurse", "SchWahl_I", "SchWahl_II", "Schueler", "Klassen"})
        out << Fixture::snapshot(t);
    return out;
}

// The column name is put into the text because identifiers cannot be bound; callers pass fixed
// names only.
QString gespeichert(const char *spalte)
{
    return Db::scalar(QStringLiteral("SELECT %1 FROM Jahrgaenge WHERE Jahrgang = ?").arg(QLatin1String(spalte)), {Jg})
        .toString();
}
} // namespace

void TestFaecherListen::speichern_data()
{
    QTest::addColumn<QString>("wp12");
    QTest::addColumn<QString>("wp34");
    QTest::addColumn<QString>("wpa1");
    QTest::addColumn<QString>("wpa2");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<QString>("wp12Danach");
    QTest::addColumn<int>("fraKurse");   // courses of Fra in area 1
    QTest::addColumn<int>("fraWahlen");  // area-1 choice rows still naming Fra
    QTest::addColumn<int>("kurseBer1");  // all courses of area 1
    QTest::addColumn<int>("fragen");
    QTest::addColumn<QString>("meldung");

    // The enum travels as int, so the type needs no registration with Qt's meta-type system for
    // the data table.
    const int ok = int(FaecherListen::Ergebnis::Gespeichert), nein = int(FaecherListen::Ergebnis::Abgelehnt);
    // Both Fra courses go and the one of Lat remains, hence 0 and 1. Fra also disappears from both
    // area-1 choices.
    QTest::newRow("Fra entfernt, Löschen") << "Lat" << "Inf, Tec" << "Kun, Mus" << "" << "Löschen" << ok << "Lat" << 0
                                           << 0 << 1 << 1 << "";
    // Declining the deletion does not cancel the save. The code is kept and appended behind the
    // typed ones, giving "Lat, Fra", and its courses and choices stay.
    QTest::newRow("Fra entfernt, Abbruch") << "Lat" << "Inf, Tec" << "Kun, Mus" << "" << "Abbruch" << ok
                                           << "Lat, Fra" << 2 << 2 << 3 << 1 << "";
    // Nothing is removed, so no question is expected. The new code adds one course to the three:
    // 4.
    QTest::newRow("neues Fach bekommt Basiskurs") << "Fra, Lat, Spa" << "Inf, Tec" << "Kun, Mus" << "" << "" << ok
                                                  << "Fra, Lat, Spa" << 2 << 2 << 4 << 0 << "";
    // A change of letter case counts neither as removal nor as a new subject: no question, and
    // still three courses.
    QTest::newRow("anders geschrieben, die Zeilen folgen") << "fra, laT" << "Inf, Tec" << "Kun, Mus" << "" << "" << ok
                                               << "fra, laT" << 2 << 2 << 3 << 0 << "";
    // "Tech" has four letters. Fra is missing from the first list too, yet no question is
    // expected: the refusal comes first, and the queued "Löschen" goes unused.
    QTest::newRow("falsche Länge") << "Lat" << "Inf, Tech" << "Kun, Mus" << "" << "Löschen" << nein << "Fra, Lat" << 2
                                   << 2 << 3 << 0 << "Fachkürzel müssen 3-stellig sein.";
    // Five codes against a limit of four. As above, the removed Fra must not lead to a question or
    // a change.
    QTest::newRow("fünftes A1-Fach") << "Lat" << "Inf, Tec" << "Kun, Mus, Tex, Spo, Dar" << "" << "Löschen" << nein
                                     << "Fra, Lat" << 2 << 2 << 3 << 0
                                     << "Es können höchstens 4 Fächer im WP-Bereich 3 verarbeitet werden!";
    // The two-letter code stands in the last list, which shows that the length check reaches it as
    // well.
    QTest::newRow("falsche Länge in A2") << "Lat" << "Inf, Tec" << "Kun" << "Xy" << "Löschen" << nein << "Fra, Lat"
                                         << 2 << 2 << 3 << 0 << "Fachkürzel müssen 3-stellig sein.";
}

void TestFaecherListen::speichern()
{
    QFETCH(QString, wp12);
    QFETCH(QString, wp34);
    QFETCH(QString, wpa1);
    QFETCH(QString, wpa2);
    QFETCH(QString, antwort);
    QFETCH(int, ergebnis);
    QFETCH(QString, wp12Danach);
    QFETCH(int, fraKurse);
    QFETCH(int, fraWahlen);
    QFETCH(int, kurseBer1);
    QFETCH(int, fragen);
    QFETCH(QString, meldung);

    TestEnv env;
    aufbauen();
    QVERIFY(JahrgangDaten::lesen(Jg));
    // Taken after the year group has been read, so a difference later on can come only from the
    // save.
    const QStringList vorher = alles();
    if (!antwort.isEmpty())
        env.dialogs.answers << antwort;

    // The third text repeats the stored list, which leaves the large area unchanged. speichern
    // also writes back into t: after a successful save it holds the lists as stored.
    FaecherListen::Texte t{wp12, wp34, QStringLiteral("Bio, Che"), wpa1, wpa2};
    QCOMPARE(int(FaecherListen::speichern(Jahrgang::laden(Jg), t, {})), ergebnis);

    int gefragt = 0;
    // Only dialogs of kind "ask" are counted; plain messages are checked separately below.
    for (const auto &s : env.dialogs.shown)
        if (s.kind == QLatin1String("ask")) {
            ++gefragt;
            QCOMPARE(s.text, QStringLiteral("Sollen die Kurse und event. vorhandene Wahlen in Fra (Bereich 1/2) "
                                            "des Jahrgangs Jg7 gelöscht werden?"));
        }
    QCOMPARE(gefragt, fragen);
    QCOMPARE(gespeichert("JahrgWP12"), wp12Danach);
    // NOCASE is needed for the row that stores "fra": its two courses must still be counted.
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = ? AND Art = 1 AND FachKuerzel = 'Fra' COLLATE NOCASE", {Jg}), fraKurse);
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = ? AND Art = 1", {Jg}), kurseBer1);
    // In SQLite the left operand of IN decides the collation, so NOCASE on 'Fra' holds for the
    // comparison with all four columns.
    QCOMPARE(Fixture::count("SchWahl_I", "Art = 1 AND 'Fra' COLLATE NOCASE IN (Fach1, Fach2, Fach3, Fach4)"), fraWahlen);
    // Area 3/4 choices of the same code are never touched by area 1/2.
    QCOMPARE(Fixture::count("SchWahl_I", "Art = 2 AND Fach1 = 'Fra' COLLATE NOCASE AND R1 = 1"), 1);
    // Memberships never point at a deleted course.
    QCOMPARE(Fixture::count("SchKurse", "KursNummer NOT IN (SELECT KursNummer FROM Kurse)"), 0);

    if (ergebnis == int(FaecherListen::Ergebnis::Gespeichert)) {
        // A successful save may leave a text behind only if it asked something.
        QVERIFY(env.dialogs.texts().isEmpty() || gefragt > 0);
        QCOMPARE(t.wp12, wp12Danach);
        // The year group is loaded afresh, so this checks the stored list. Codes are counted as
        // commas plus one, "Lat, Fra" being 2; this holds because no expected list is empty.
        QCOMPARE(Jahrgang::laden(Jg).anzahl(1), wp12Danach.count(QLatin1Char(',')) + 1);
    } else {
        QCOMPARE(env.dialogs.lastText(), meldung);
        QCOMPARE(alles(), vorher);
    }
    // The tag contains an umlaut, stored as two bytes, so it has to be decoded as UTF-8; a Latin-1
    // comparison would not match.
    if (QTest::currentDataTag() == QString::fromUtf8("Fra entfernt, Löschen")) {
        // Only the slot that held Fra is emptied; Lat keeps its place and role.
        QCOMPARE(Fixture::rows("SELECT Fach1, R1, Fach2, R2 FROM SchWahl_I WHERE Art = 1 ORDER BY SchNummer"),
                 (QList<QVariantList>{{"", 0, "Lat", 2}, {"Lat", 1, "", 0}}));
        // Of three memberships in area 1, the two in Fra courses go with their courses and the one
        // in Lat remains.
        QCOMPARE(Fixture::count("SchKurse", "Art = 1"), 1);
    }
    if (QTest::currentDataTag() == QLatin1String("anders geschrieben, die Zeilen folgen")) {
        // The code is one code in the year group: its rows of every area
        // take the spelling stored, none keeps the old one.
        QCOMPARE(Fixture::rows("SELECT DISTINCT FachKuerzel FROM Kurse WHERE Art = 1 ORDER BY 1"),
                 (QList<QVariantList>{{"fra"}, {"laT"}}));
        // The row of area 2 must change as well, although the new spelling was typed in the list
        // of area 1.
        QCOMPARE(Fixture::rows("SELECT Art, Fach1, Fach2 FROM SchWahl_I ORDER BY Art, SchNummer"),
                 (QList<QVariantList>{{1, "fra", "laT"}, {1, "laT", "fra"}, {2, "fra", "Inf"}}));
    }
    // The new subject gets a base course numbered "0" with no students.
    if (QTest::currentDataTag() == QLatin1String("neues Fach bekommt Basiskurs"))
        QCOMPARE(Fixture::rows("SELECT KursArt, KursNr, KursSchZ FROM Kurse WHERE FachKuerzel = 'Spa'"),
                 (QList<QVariantList>{{"WP12", "0", 0}}));
}

void TestFaecherListen::wieImKatalog()
{
    // Codes typed in another letter case are stored as the catalogue spells
    // them, "tec" in small letters too; a code it lacks stays as typed, and
    // so do the separators.
    TestEnv env;
    aufbauen();
    Fixture::subject("Fra", "Französisch");
    Fixture::subject("Lat", "Latein");
    Fixture::subject("tec", "Technik");
    FaecherListen::Texte t {QStringLiteral("fra,  laT"), QStringLiteral("Inf, TEC, Tec"), QStringLiteral("Bio, Che"),
                            QStringLiteral("Kun, Mus"), QString()};
    // "TEC" and "Tec" are one code in two spellings, so the list names it twice and is refused. No
    // row of the catalogue decides this; both would become "tec".
    QCOMPARE(FaecherListen::speichern(Jahrgang::laden(Jg), t, {}), FaecherListen::Ergebnis::Abgelehnt);
    QVERIFY(env.dialogs.lastText().contains("TEC"));
    // The same object is saved again with only this list corrected. The first list is still
    // checked in full, including its double space.
    t.wp34 = QStringLiteral("Inf, Tec");
    QCOMPARE(FaecherListen::speichern(Jahrgang::laden(Jg), t, {}), FaecherListen::Ergebnis::Gespeichert);
    QCOMPARE(gespeichert("JahrgWP12"), QStringLiteral("Fra,  Lat"));
    QCOMPARE(gespeichert("JahrgWP34"), QStringLiteral("Inf, tec"));
    QCOMPARE(t.wp12, QStringLiteral("Fra,  Lat"));
    QCOMPARE(t.wp34, QStringLiteral("Inf, tec"));
}

void TestFaecherListen::grosserBereichNachStufe()
{
    TestEnv env;
    Fixture::yearGroup("VS", "Vorstufe", {{"JahrgVS", "Bio"}, {"JahrgFaecher", "Deu"}});
    Fixture::yearGroup("ST", "Studienstufe", {{"JahrgVS", "Bio"}, {"JahrgFaecher", "Deu"}});
    // The same subject is chosen in area 3 and in area 6. Saving the main-phase list without Deu
    // must clear only the area-3 row, so exactly the "6" is left.
    Fixture::choiceII("ST", 1, "Deu", "3", "G");
    Fixture::choiceII("ST", 1, "Deu", "6", "G");

    // A lingering area 6 does not make a main-phase year group show or save
    // its introductory-phase list.
    art = 6;
    auto st = JahrgangDaten::lesen("ST");
    QVERIFY(st);
    QCOMPARE(st->grossArea, 3);
    QCOMPARE(st->wp14, QStringLiteral("Deu"));
    // The large area's list is the third text whether it is stored in JahrgFaecher or in JahrgVS;
    // the phase of the year group picks the column.
    FaecherListen::Texte t{"", "", "Mat", "", ""};
    QCOMPARE(FaecherListen::speichern(Jahrgang::laden("ST"), t, {}), FaecherListen::Ergebnis::Gespeichert);
    QCOMPARE(Fixture::rows("SELECT JahrgFaecher, JahrgVS FROM Jahrgaenge WHERE Jahrgang = 'ST'"),
             (QList<QVariantList>{{"Mat", "Bio"}}));
    QCOMPARE(Fixture::rows("SELECT Art FROM SchWahl_II WHERE Jahrgang = 'ST'"), (QList<QVariantList>{{"6"}}));
    QCOMPARE(Fixture::rows("SELECT Art, KursArt FROM Kurse WHERE Jahrgang = 'ST'"), (QList<QVariantList>{{3, "K"}}));

    art = 3;
    auto vs = JahrgangDaten::lesen("VS");
    QVERIFY(vs);
    QCOMPARE(vs->grossArea, 6);
    QCOMPARE(vs->wp14, QStringLiteral("Bio"));
    t = {"", "", "Bio, Phy", "", ""};
    QCOMPARE(FaecherListen::speichern(Jahrgang::laden("VS"), t, {}), FaecherListen::Ergebnis::Gespeichert);
    QCOMPARE(Fixture::rows("SELECT JahrgFaecher, JahrgVS FROM Jahrgaenge WHERE Jahrgang = 'VS'"),
             (QList<QVariantList>{{"Deu", "Bio, Phy"}}));
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'VS' AND Art = 6"), 2);
}

void TestFaecherListen::entfernteCodesHinterDemDreissigsten()
{
    TestEnv env;
    QStringList codes;
    // Padding to two digits keeps the codes three characters long, F00 to F39. F35 is the 36th,
    // well past the thirtieth.
    for (int i = 0; i < 40; ++i)
        codes << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
    Fixture::yearGroup(Jg, "08", {{"JahrgVS", codes.join(", ")}});
    Fixture::choiceII(Jg, 1, "F35", "6", "G");
    Fixture::course(Jg, 6, "F35", "0", "K");
    const auto gewaehlt = JahrgangDaten::lesen(Jg);
    QVERIFY(gewaehlt);
    QCOMPARE(gewaehlt->wert.anzahl(6), 40);
    // The only notice expected is the one about classes, which this test does not set up. A list
    // of 40 codes must not produce another.
    QCOMPARE(gewaehlt->hinweise.size(), 1);
    QCOMPARE(gewaehlt->hinweise.first().text, QStringLiteral("Die Klassen müssen noch eingerichtet werden."));

    // With F35 gone, 39 codes remain. The question names no area here, unlike the one for area
    // 1/2, and "Löschen" must remove the course and the choice despite the late position.
    codes.removeAll("F35");
    env.dialogs.answers << "Löschen";
    FaecherListen::Texte t{"", "", codes.join(", "), "", ""};
    QCOMPARE(FaecherListen::speichern(Jahrgang::laden(Jg), t, {}), FaecherListen::Ergebnis::Gespeichert);
    QCOMPARE(env.dialogs.shown.size(), 1);
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Sollen die Kurse und event. vorhandene Wahlen in F35 des Jahrgangs Jg7 gelöscht werden?"));
    QCOMPARE(Fixture::count("SchWahl_II"), 0);
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel = 'F35'"), 0);
    QCOMPARE(Jahrgang::laden(Jg).anzahl(6), 39);
}

void TestFaecherListen::behalteneCodesUeberDerGrenze()
{
    // 76 codes typed, one removed code kept after "Abbruch": 77.
    TestEnv env;
    QStringList codes;
    for (int i = 0; i < MaxCodes; ++i)
        codes << QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
    Fixture::yearGroup(Jg, "07", {{"JahrgWP12", codes.join(", ")}});
    Fixture::klasse(Jg, "7a", "a");
    // This course is what "Abbruch" keeps, and with it the code C00.
    Fixture::course(Jg, 1, "C00", "0", "WP12");
    QVERIFY(JahrgangDaten::lesen(Jg));
    const QStringList vorher = alles();

    // Dropping C00 leaves 75 codes and N00 makes 76, which is within the limit by itself. Only the
    // kept C00 raises it to 77, so the limit has to be checked again after the answer.
    QStringList neu = codes.mid(1);
    neu << QStringLiteral("N00");
    env.dialogs.answers << "Abbruch";
    FaecherListen::Texte t{neu.join(", "), "", "", "", ""};
    QCOMPARE(FaecherListen::speichern(Jahrgang::laden(Jg), t, {}), FaecherListen::Ergebnis::Abgelehnt);
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Eine Fächerliste kann höchstens 76 Fächer aufnehmen. Mit den Fächern, "
                                                    "deren Kurse erhalten bleiben, wären es 77. Bitte die Liste kürzen."));
    QCOMPARE(alles(), vorher);
}

void TestFaecherListen::gesperrteDatenbankWirdGemeldet()
{
    // Another program holds the file: the save reports it and ends; it
    // neither crashes nor changes anything.
    TestEnv env;
    aufbauen();
    QVERIFY(JahrgangDaten::lesen(Jg));
    const QStringList vorher = alles();
    // Loaded before the lock is taken, so that the save is the first step to meet it. The block
    // ends the lock again before the tables are read for the last comparison.
    const Jahrgang jg = Jahrgang::laden(Jg);
    {
        ForeignLock lock(env);
        FaecherListen::Texte t{"Lat", "Inf, Tec", "Bio, Che", "Kun, Mus", ""};
        QCOMPARE(FaecherListen::speichern(jg, t, {}), FaecherListen::Ergebnis::Fehler);
        QCOMPARE(env.dialogs.texts().size(), 1);
        // Only beginning and end of the message are compared; the part between them is left open.
        QVERIFY2(env.dialogs.lastText().startsWith("Datenbankfehler: Die Datenbank ") && env.dialogs.lastText().endsWith(" (Fehler 5)"), qPrintable(env.dialogs.lastText()));
    }
    QCOMPARE(alles(), vorher);
}

QTEST_MAIN(TestFaecherListen)
#include "tst_faecherlisten.moc"
