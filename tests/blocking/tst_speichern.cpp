// Saving the blocking: what the model holds goes back to the year group
// and area it was loaded for, in one transaction, and loads again as it was.
#include "BlockungsTestHilfe.h"

using namespace BlockTest;

class TestSpeichern : public QObject {
    Q_OBJECT
private slots:
    void speichernUndLadenGibtDasGleicheModell();
    void schreibtDieGeladeneBlockung();
    void zeilenDerMitglieder();
    void ohneFaecherNurBlockzahlen();
    void grossgeschriebenesFach();
    void fehlerRolltZurueck();
    void grosseNummernBleibenGanz();
    void nurWasDieBlockungTraegt_data();
    void nurWasDieBlockungTraegt();
    void gestrichenUndAngehaengtIstKeineUmbenennung();
    void uebernehmenBehaeltDieArbeit_data();
    void uebernehmenBehaeltDieArbeit();
    void uebernehmenLaesstAnderswoGeaendertenKurs_data();
    void uebernehmenLaesstAnderswoGeaendertenKurs();
    void speichernZeigtNamenUndKlassenWieGespeichert();
};

namespace {
// What a reload must give back: per course its block, status, size and
// waiting students; per student where he is and his protection mark.
QStringList stand()
{
    QStringList z;
    for (int r = 1; r <= KursZahl(); ++r)
        z << QStringLiteral("%1 b%2 st%3 n%4 w%5").arg(KuNam(r, 0)).arg(ku(r, 1)).arg(ku(r, 2)).arg(ku(r, 4)).arg(ku(r, 5));
    for (int st = 1; st <= SchZahl(); ++st)
        z << SchNam(st, 1) + QLatin1Char(' ') + wo(st).join(',')
                + (SchNam(st, 4) == QLatin1String("2") ? QStringLiteral(" geschützt") : QString());
    return z;
}

// A fresh model of the same year group and area from the database.
void neuLaden()
{
    const int art = modell().art();
    const Jahrgang j = modell().jahrgangWert();
    BlockungsMethoden::reset();
    zeigeBericht(leseKurse(j, art));
}

// Memberships per course row: KursSchZ equals the number of SchKurse rows.
void pruefeKursgroessen()
{
    for (const QVariantList &r : Fixture::rows(
             "SELECT k.KursNummer, k.KursSchZ, (SELECT COUNT(*) FROM SchKurse s WHERE s.KursNummer = k.KursNummer) "
             "FROM Kurse k WHERE k.Jahrgang = '11'"))
        QCOMPARE(r[1].toInt(), r[2].toInt());
}
} // namespace

namespace {
// Work on the blocking of kleinerJahrgang(): a course placed, one moved,
// one locked while placed, one taken out, a student protected, the block
// counts. What a save and a load give back.
QStringList bearbeiten()
{
    KursInBlock(k("Eng3"), 5);
    KursInBlock(k("Mat2"), 6);
    ku(k("Deu2"), 2) = 2;
    KursAusBlock(k("Eng2"), 15);
    SchNam(s("Anna"), 4) = QStringLiteral("2");
    BlockZahl() = 11;
    BlockZahl4() = 2;
    QStringList vorher = stand();
    // Emil waits in the own row of Eng3 (a normal course): such a student
    // is written to the base course and comes back waiting there.
    for (QString &z : vorher) {
        if (z.startsWith("Emil "))
            z.replace("(Eng3)", "(Eng0)");
        if (z.startsWith("Eng0 "))
            z.replace(QRegularExpression("w(\\d+)$"), QStringLiteral("w%1").arg(ku(k("Eng0"), 5) + 1));
        if (z.startsWith("Eng3 "))
            z.replace(QRegularExpression("w1$"), "w0");
    }
    return vorher;
}
} // namespace

void TestSpeichern::speichernUndLadenGibtDasGleicheModell()
{
    TestEnv env;
    kleinerJahrgang();
    const QStringList vorher = bearbeiten();
    QVERIFY(modell().speichern(5));
    pruefeKursgroessen();

    neuLaden();
    QCOMPARE(stand(), vorher);
    QCOMPARE(Fixture::rows("SELECT BlockZahl, BlockZahl4, BlockZahlMax4 FROM Jahrgaenge WHERE Jahrgang = '11'").first(),
             QVariantList({11, 2, 5}));
    QVERIFY(env.dialogs.texts().contains("Bitte beachten: Es gibt Schüler, die vor einem Kurstausch geschützt sind."));
}

void TestSpeichern::schreibtDieGeladeneBlockung()
{
    // The year group and area of the loaded blocking, whatever is current
    // when it is saved; memberships of courses the model does not hold
    // (a subject with its base course only, another area) stay.
    TestEnv env;
    Aufbau andere(3, QStringLiteral("12"));
    andere.kurs("Deu0");
    andere.kurs("Deu1@2");
    andere.schueler("Zora", {"Deu1"});
    Db::exec("COMMIT");
    Aufbau a;
    a.kurs("Deu0");
    a.kurs("Deu1@1");
    a.kurs("Deu2");
    const qint64 fra = a.kurs("Fra0");
    const qint64 bioWP = Fixture::course("11", 1, "Bio", "0", "WP12");
    a.schueler("Anna", {"Deu0", "Fra0"});
    Fixture::membership(Fixture::student("11", "Ben", "V", "K1"), bioWP, "11", 1);
    a.lade();
    const auto fremd = Fixture::rows("SELECT * FROM SchKurse WHERE Jahrgang = '12' ORDER BY rowid");
    KursInBlock(k("Deu2"), 4);
    globalsModule::Jhrg = QStringLiteral("12");
    globalsModule::art = 1;
    QVERIFY(modell().speichern(0));
    QCOMPARE(Db::scalar("SELECT Blocknummer FROM Kurse WHERE Jahrgang = '11' AND FachKuerzel = 'Deu' AND KursNr = '2'")
                 .toInt(),
             4);
    QCOMPARE(Db::scalar("SELECT Blocknummer FROM Kurse WHERE Jahrgang = '12' AND FachKuerzel = 'Deu' AND KursNr = '1'")
                 .toInt(),
             2);
    QCOMPARE(Fixture::rows("SELECT * FROM SchKurse WHERE Jahrgang = '12' ORDER BY rowid"), fremd);
    QCOMPARE(Fixture::count("SchKurse", "KursNummer = ?", {fra}), 1);
    QCOMPARE(Fixture::count("SchKurse", "KursNummer = ?", {bioWP}), 1);
}

void TestSpeichern::zeilenDerMitglieder()
{
    // Rows of numbered courses carry the protection mark, rows of base
    // courses none; an unplaced locked course of a group with several
    // courses keeps its students, a single one hands them to the base
    // course; students waiting in a placed course's own row go to the base
    // course too.
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@1!2", "Deu2@2", "Mat0", "Mat1@3", "Mat2@4", "Eng0", "Eng1!2"})
        a.kurs(QString::fromLatin1(c));
    a.schueler("Anna", {"Deu1", "Mat1", "Eng1"}, true);
    a.schueler("Ben", {"Deu1", "Mat0", "Eng1"});
    a.schueler("Cem", {"Deu2", "Mat2", "Eng0"});
    a.lade(13, 0);
    KursAusBlock(k("Deu1"), 1); // locked: its students wait with it
    KursInBlock(k("Deu1"), 3);  // Anna is busy in 3 and stays waiting with it
    QVERIFY(modell().speichern(0));
    auto zeilen = [](const char *fach, const char *nr) {
        QStringList z;
        for (const QVariantList &r : Fixture::rows(
                 "SELECT s.Name, c.Status FROM SchKurse c JOIN Schueler s ON s.SchNummer = c.SchNummer JOIN Kurse k ON "
                 "k.KursNummer = c.KursNummer WHERE k.FachKuerzel = ? AND k.KursNr = ? ORDER BY s.Name",
                 {fach, nr}))
            z << r[0].toString() + QLatin1Char(':') + (r[1].isNull() ? QStringLiteral("-") : r[1].toString());
        return z;
    };
    QCOMPARE(zeilen("Deu", "1"), QStringList({"Ben:0"}));
    QCOMPARE(zeilen("Deu", "0"), QStringList({"Anna:-"}));
    QCOMPARE(zeilen("Mat", "1"), QStringList({"Anna:0"})); // protection lifted by the take-out
    QCOMPARE(zeilen("Mat", "0"), QStringList({"Ben:-"}));
    // Eng1, the single course of its group, is loaded as locked (stored 2)
    // and not placed: its students go to the base course.
    QCOMPARE(zeilen("Eng", "1"), QStringList());
    QCOMPARE(zeilen("Eng", "0"), QStringList({"Anna:-", "Ben:-", "Cem:-"}));
    QCOMPARE(Db::scalar("SELECT KursStatus FROM Kurse WHERE FachKuerzel = 'Deu' AND KursNr = '1'").toInt(), 2);
    pruefeKursgroessen();
}

void TestSpeichern::ohneFaecherNurBlockzahlen()
{
    // No subject group (a base course alone): the memberships stay, the
    // block counts the user set before the courses are stored.
    TestEnv env;
    Fixture::yearGroup("11", "Studienstufe", {{"BlockZahl", 9}});
    const qint64 nr = Fixture::course("11", 3, "Deu", "0", "K");
    Fixture::membership(Fixture::student("11", "Anna", "V"), nr, "11", 3);
    Db::exec("UPDATE Jahrgaenge SET JahrgFaecher = 'Deu'");
    zeigeBericht(leseKurse(Jahrgang::laden("11"), 3));
    BlockZahl() = 12;
    BlockZahl4() = 2;
    const QStringList vorher = Fixture::snapshot("SchKurse") + Fixture::snapshot("Kurse");
    QVERIFY(modell().speichern(0));
    QCOMPARE(Fixture::snapshot("SchKurse") + Fixture::snapshot("Kurse"), vorher);
    QCOMPARE(Db::scalar("SELECT BlockZahl || '/' || BlockZahl4 || '/' || BlockZahlMax4 FROM Jahrgaenge").toString(),
             QStringLiteral("12/2/0"));
}

void TestSpeichern::grossgeschriebenesFach()
{
    // A subject code in upper case: both levels carry the same labels
    // ("SPO1"). Each membership is written once, to its own level.
    TestEnv env;
    Aufbau a;
    a.kurs("Deu0");
    a.kurs("Deu1@1");
    const qint64 k0 = Fixture::course("11", 3, "SPO", "0", "K");
    const qint64 k1 = Fixture::course("11", 3, "SPO", "1", "K", 2);
    const qint64 e0 = Fixture::course("11", 3, "SPO", "0", "eA");
    const qint64 e1 = Fixture::course("11", 3, "SPO", "1", "eA", 3);
    a.m_faecher << QStringLiteral("SPO");
    const struct {
        const char *name;
        qint64 kurs;
    } wer[] = {{"X", k1}, {"Y", e1}, {"Z", k0}, {"W", e0}};
    for (const auto &w : wer)
        Fixture::membership(Fixture::student("11", QString::fromLatin1(w.name), "V", "K1"), w.kurs, "11", 3);
    a.lade();
    QVERIFY(modell().speichern(0));
    for (const auto &w : wer)
        QCOMPARE(Fixture::rows("SELECT c.KursNummer FROM SchKurse c JOIN Schueler s ON s.SchNummer = c.SchNummer "
                               "WHERE s.Name = ?",
                               {QString::fromLatin1(w.name)}),
                 QList<QVariantList>({{w.kurs}}));
    pruefeKursgroessen();
}

void TestSpeichern::fehlerRolltZurueck()
{
    TestEnv env;
    kleinerJahrgang();
    KursInBlock(k("Eng3"), 5);
    const QStringList vorher = Fixture::snapshot("SchKurse") + Fixture::snapshot("Kurse") + Fixture::snapshot("Jahrgaenge");
    env.dialogs.clear();
    {
        ForeignLock sperre(env);
        QVERIFY(!modell().speichern(0));
    }
    QCOMPARE(Fixture::snapshot("SchKurse") + Fixture::snapshot("Kurse") + Fixture::snapshot("Jahrgaenge"), vorher);
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler"));
    QCOMPARE(ku(k("Eng3"), 1), qint64(5)); // the model keeps the unsaved blocking
}

void TestSpeichern::grosseNummernBleibenGanz()
{
    // Student and course numbers above 2^58 up to the largest 64-bit number
    // load whole, so a save of the unchanged blocking writes every
    // membership under its own student and course.
    TestEnv env;
    Aufbau a;
    a.kurs("Deu0");
    const qint64 deu1 = a.kurs("Deu1@1");
    a.kurs("Deu2@2");
    const qint64 anna = a.schueler("Anna", {"Deu1"});
    const qint64 ben = a.schueler("Ben", {"Deu2"});
    const qint64 cem = a.schueler("Cem", {"Deu0"});
    auto umnummerieren = [](qint64 alt, const QVariant &nr) {
        for (const char *t : {"Schueler", "SchKurse"})
            Db::exec(QStringLiteral("UPDATE %1 SET SchNummer = ? WHERE SchNummer = ?").arg(QLatin1String(t)), {nr, alt});
    };
    umnummerieren(anna, (qint64(1) << 62) + 7);
    umnummerieren(ben, std::numeric_limits<qint64>::max());
    const qint64 kurs = (qint64(1) << 60) + 3;
    for (const char *t : {"Kurse", "SchKurse"})
        Db::exec(QStringLiteral("UPDATE %1 SET KursNummer = ? WHERE KursNummer = ?").arg(QLatin1String(t)), {kurs, deu1});
    a.lade();
    QCOMPARE(SchZahl(), 3);
    const QString wer = "SELECT SchNummer, KursNummer FROM SchKurse ORDER BY SchNummer, KursNummer";
    const QList<QVariantList> vorher = Fixture::rows(wer);
    QVERIFY(modell().speichern(0));
    QCOMPARE(Fixture::rows(wer), vorher);
    QCOMPARE(Fixture::rows("SELECT SchNummer FROM SchKurse WHERE KursNummer = ?", {kurs}),
             QList<QVariantList> {{(qint64(1) << 62) + 7}});

    // A number no 64-bit integer holds: the blocking is not loaded, so a
    // save cannot drop or misplace that student's memberships.
    umnummerieren(cem, QStringLiteral("99999999999999999999"));
    env.dialogs.clear();
    zeigeBericht(leseKurse(Jahrgang::laden("11"), 3));
    QCOMPARE(SchZahl(), 0);
    QCOMPARE(env.dialogs.texts(), QStringList {"Die Schülernummer 1e+20 von Cem, V ist zu groß. Die Blockung wird nicht "
                                               "geladen; bitte die Schülerdaten prüfen."});
    // Its save is refused: nothing read, nothing written, not even the
    // block counts.
    const QStringList jahrgang = Fixture::snapshot("Jahrgaenge");
    env.dialogs.clear();
    BlockZahl() = 7;
    QVERIFY(!modell().speichern(0));
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith(Db::StandTexte::nichtGelesen()));
    QCOMPARE(Fixture::rows(wer).size(), 3);
    QCOMPARE(Fixture::snapshot("Jahrgaenge"), jahrgang);
}

void TestSpeichern::nurWasDieBlockungTraegt_data()
{
    // A change made elsewhere after the load, and what the save says (empty:
    // it goes through, as nothing it writes over or builds on changed).
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("was");
    QTest::addColumn<QString>("wer"); // the students and courses it names
    QTest::newRow("Lehrer eines Kurses") << 3 << "UPDATE Kurse SET LehrerKuerzel = 'XY'" << QString() << QString();
    QTest::newRow("Name eines Schülers") << 3 << "UPDATE Schueler SET Vorname = 'W'" << QString() << QString();
    QTest::newRow("Kurs eines anderen Bereichs")
        << 3 << "INSERT INTO Kurse (KursNummer, Jahrgang, Art, FachKuerzel, KursNr) VALUES (99, '11', 4, 'Fra', '0')"
        << QString() << QString();
    QTest::newRow("Zuordnung eines anderen Jahrgangs")
        << 3 << "INSERT INTO SchKurse (SchNummer, KursNummer, Jahrgang, Art) VALUES (1, 1, '12', 3)" << QString() << QString();
    QTest::newRow("Wahl eines anderen Bereichs")
        << 1 << "INSERT INTO SchWahl_I (Jahrgang, SchNummer, Art, Fach1, R1) VALUES ('11', 1, 2, 'Fra', 1)" << QString() << QString();
    QTest::newRow("Blockzahl") << 3 << "UPDATE Jahrgaenge SET BlockZahl = 9" << "der Jahrgang 11" << QString();
    // A choice of a subject without courses changes no membership.
    QTest::newRow("Wahl (Bereich 3)")
        << 3 << "INSERT INTO SchWahl_II (Jahrgang, SchNummer, Fach, Art, Kursart) VALUES ('11', 1, 'Phy', '3', 'K')"
        << "die Kurswahlen von 11" << "Betroffene Schüler: Anna, V (Phy).";
    QTest::newRow("Wahl (Bereich 1/2)")
        << 1 << "INSERT INTO SchWahl_I (Jahrgang, SchNummer, Art, Fach1, R1) VALUES ('11', 1, 1, 'Phy', 1)"
        << "die Kurswahlen von 11" << "Betroffene Schüler: Anna, V (Phy).";
    QTest::newRow("Schutz einer Zuordnung") << 1 << "UPDATE SchKurse SET Status = 2"
                                            << "die Kurszuordnungen der Blockung von 11"
                                            << "Betroffene Schüler: Anna, V (Deu), Ben, V (Deu).";
}

void TestSpeichern::nurWasDieBlockungTraegt()
{
    QFETCH(int, art);
    QFETCH(QString, sql);
    QFETCH(QString, was);
    QFETCH(QString, wer);
    TestEnv env;
    Aufbau a(art);
    for (const char *c : {"Deu0", "Deu1@1", "Deu2"})
        a.kurs(QString::fromLatin1(c));
    a.schueler("Anna", {"Deu1"});
    a.schueler("Ben", {"Deu0"});
    a.lade();
    KursInBlock(k("Deu2"), 2);
    Db::exec(sql);
    const QStringList vorher = Fixture::snapshot("SchKurse") + Fixture::snapshot("Kurse") + Fixture::snapshot("Jahrgaenge");
    env.dialogs.clear();
    QCOMPARE(modell().speichern(0), was.isEmpty());
    if (was.isEmpty()) {
        QCOMPARE(Db::scalar("SELECT Blocknummer FROM Kurse WHERE FachKuerzel = 'Deu' AND KursNr = '2'").toInt(), 2);
        QVERIFY(env.dialogs.shown.isEmpty());
        return;
    }
    QCOMPARE(Fixture::snapshot("SchKurse") + Fixture::snapshot("Kurse") + Fixture::snapshot("Jahrgaenge"), vorher);
    QCOMPARE(env.dialogs.texts(), QStringList {QStringLiteral("Inzwischen wurde an anderer Stelle geändert: %1. Es wurde "
                                                              "nichts gespeichert.%2 Bitte das Fenster schließen und neu "
                                                              "öffnen.")
                                                   .arg(was, wer.isEmpty() ? QString() : "\n\n" + wer)});
}

void TestSpeichern::gestrichenUndAngehaengtIstKeineUmbenennung()
{
    // "Deu, Mat" becomes "Mat, Fra" elsewhere: Deu struck, Fra added, no
    // subject renamed. Anna's stored Deu choice is unchanged, so she is not
    // named.
    TestEnv env;
    Aufbau a(3);
    for (const char *c : {"Deu0", "Deu1", "Mat0", "Mat1"})
        a.kurs(QString::fromLatin1(c));
    const qint64 anna = a.schueler("Anna", {"Deu1", "Mat1"});
    Fixture::choiceII("11", anna, "Deu", "3", "K");
    Fixture::choiceII("11", anna, "Mat", "3", "K");
    a.lade();
    Db::exec("UPDATE Jahrgaenge SET JahrgFaecher = 'Mat, Fra' WHERE Jahrgang = '11'");
    QVERIFY(!modell().aenderungenAnderswo().contains(QStringLiteral("Anna")));
}

void TestSpeichern::uebernehmenBehaeltDieArbeit_data()
{
    QTest::addColumn<bool>("doraAnderswo");
    QTest::newRow("nichts anderswo geändert") << false;
    QTest::newRow("Dora anderswo aus Eng1 genommen") << true;
}

void TestSpeichern::uebernehmenBehaeltDieArbeit()
{
    // Taking in what is stored keeps the work on the blocking as a save
    // and a load would give it back; a student whose memberships of a
    // subject changed elsewhere has the stored ones there.
    QFETCH(bool, doraAnderswo);
    TestEnv env;
    kleinerJahrgang();
    const QStringList vorher = bearbeiten();
    const BlockungsMethoden::Modell ungespeichert = modell();
    QStringList erwartet = vorher;
    if (doraAnderswo) {
        Db::exec("UPDATE SchKurse SET KursNummer = (SELECT KursNummer FROM Kurse WHERE FachKuerzel = 'Eng' AND KursNr = '0') "
                 "WHERE KursNummer = (SELECT KursNummer FROM Kurse WHERE FachKuerzel = 'Eng' AND KursNr = '1') "
                 "AND SchNummer = (SELECT SchNummer FROM Schueler WHERE Vorname = 'Dora' OR Name = 'Dora')");
        QVERIFY(modell().stand().aenderung().contains("die Kurszuordnungen"));
        QCOMPARE(modell().aenderungenAnderswo(), QStringLiteral("Betroffene Schüler: Dora, V (Eng)."));
        for (QString &z : erwartet) {
            if (z.startsWith("Dora "))
                z = QStringLiteral("Dora (Eng0),Deu1,Mat2");
            if (z.startsWith("Eng0 "))
                z.replace(QRegularExpression("w(\\d+)$"), QStringLiteral("w%1").arg(ku(k("Eng0"), 5) + 2));
            if (z.startsWith("Eng1 "))
                z.replace(QRegularExpression("n(\\d+) "), QStringLiteral("n%1 ").arg(ku(k("Eng1"), 4) - 1));
        }
    }
    const BlockungsMethoden::Uebernahme u = modell().uebernehmen(modell().jahrgangWert());
    QVERIFY(u.geladen);
    QCOMPARE(u.nichtBehalten, QStringList());
    QCOMPARE(u.behalten, 4);
    QCOMPARE(stand(), erwartet);
    QCOMPARE(modell().BlockZahl, ungespeichert.BlockZahl);
    QVERIFY(modell().stand().unveraendert());
    BlockungsMethoden::Modell gespeichert;
    gespeichert.BlockZahl = modell().BlockZahl;
    gespeichert.BlockZahl4 = modell().BlockZahl4;
    gespeichert.leseKurse(modell().jahrgangWert(), modell().art());
    QVERIFY(u.gespeichert == gespeichert);
    QVERIFY(modell().speichern(5));
    neuLaden();
    QCOMPARE(stand(), erwartet);
}

void TestSpeichern::uebernehmenLaesstAnderswoGeaendertenKurs_data()
{
    // Mat2, moved by the model from block 14 to 6, changed elsewhere in one
    // column the take-in matches courses by.
    QTest::addColumn<QString>("spalte");
    QTest::addColumn<QVariant>("wert");
    QTest::addColumn<bool>("ganzesFach"); // every course of Mat, so the kind still has its base course
    QTest::newRow("locked elsewhere") << "KursStatus" << QVariant(2) << false;
    QTest::newRow("numbered anew elsewhere") << "KursNr" << QVariant("5") << false;
    QTest::newRow("other kind elsewhere") << "KursArt" << QVariant("eA") << true;
}

void TestSpeichern::uebernehmenLaesstAnderswoGeaendertenKurs()
{
    // The take-in does not put the model's placement back over a course
    // changed elsewhere: it says so, the course is as stored, and the save
    // afterwards keeps what was changed elsewhere.
    QFETCH(QString, spalte);
    QFETCH(QVariant, wert);
    QFETCH(bool, ganzesFach);
    TestEnv env;
    kleinerJahrgang();
    bearbeiten();
    const qint64 mat2 = ku(k("Mat2"), 0);
    Db::exec(QStringLiteral("UPDATE Kurse SET %1 = ? WHERE %2").arg(spalte, ganzesFach ? "FachKuerzel = 'Mat'" : "KursNummer = ?"),
             ganzesFach ? QVariantList {wert} : QVariantList {wert, mat2});
    const BlockungsMethoden::Uebernahme u = modell().uebernehmen(modell().jahrgangWert());
    QVERIFY(u.geladen);
    QCOMPARE(u.behalten, 3);
    QCOMPARE(u.nichtBehalten.size(), 1);
    QVERIFY2(u.nichtBehalten.first().endsWith("(Block 6): Der Kurs wurde an anderer Stelle geändert."),
             qPrintable(u.nichtBehalten.first()));
    int r = 0;
    for (int i = 1; i <= KursZahl(); ++i)
        if (ku(i, 0) == mat2)
            r = i;
    QVERIFY(r > 0);
    QCOMPARE(ku(r, 1), qint64(14));
    QVERIFY(modell().speichern(5));
    QCOMPARE(Fixture::rows(QStringLiteral("SELECT Blocknummer, %1 FROM Kurse WHERE KursNummer = ?").arg(spalte), {mat2}),
             (QList<QVariantList> {{14, wert}}));
}

void TestSpeichern::speichernZeigtNamenUndKlassenWieGespeichert()
{
    // A student renamed or moved to another class elsewhere does not stop
    // the save; afterwards the model (its lists and their print) holds him
    // as stored, and the others as they were.
    TestEnv env;
    kleinerJahrgang();
    const QStringList vorher = bearbeiten();
    const int anna = s("Anna"), ben = s("Ben");
    const BlockungsMethoden::Schueler benVorher = modell().schueler(ben);
    Db::exec("UPDATE Schueler SET Name = 'Arndt', Vorname = 'Anne', Klasse = 'S2' WHERE SchNummer = ?",
             {modell().schueler(anna).nummer.toLongLong()});
    env.dialogs.clear();
    const bool ok = modell().speichern(5);
    QVERIFY2(ok && env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join(" | ")));
    const BlockungsMethoden::Schueler &a = modell().schueler(anna);
    QCOMPARE((QStringList {a.name, a.vorname, a.klasse}), (QStringList {"Arndt", "Anne", "S2"}));
    QVERIFY(modell().schueler(ben) == benVorher);
    QVERIFY(modell().stand().unveraendert());
    // What was saved is the work on the blocking.
    neuLaden();
    QStringList erwartet = vorher;
    for (QString &z : erwartet)
        if (z.startsWith("Anna "))
            z.replace(0, 4, "Arndt");
    QCOMPARE(stand(), erwartet);
}

QTEST_MAIN(TestSpeichern)
#include "tst_speichern.moc"
