// Blocking model: block names, loading, and putting students into and out
// of courses.
#include "BlockungsTestHilfe.h"

#include "common/db/Db.h"

using namespace BlockTest;

class TestModell : public QObject {
    Q_OBJECT
private slots:
    void blockNamen_data();
    void blockNamen();
    void namenHinUndZurueck();
    void doppelbloecke();

    void kleinerJahrgangGeladen();
    void ladeSonderfaelle_data();
    void ladeSonderfaelle();
    void ungueltigeBlocknummer();
    void ohneBasiskurs();
    void bereichOhneKursart();
    void beschaedigteSeite();
    void ueberschriebeneZellzeiger();

    void freiImBlock();
    void schInKur_data();
    void schInKur();
    void schInKurEingefroren();
    void schAusKur();
    void schWechsel();
    void schWechselVerweigert();
    void kopieUndZurueck();
};

void TestModell::blockNamen_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("zurueck"); // nrBlo(name)
    QTest::newRow("0") << 0 << "0" << 0;
    QTest::newRow("5") << 5 << "5" << 5;
    QTest::newRow("13") << 13 << "13" << 13;
    QTest::newRow("14") << 14 << "1a" << 14;
    QTest::newRow("15") << 15 << "1b" << 15;
    QTest::newRow("19") << 19 << "3b" << 19;
    QTest::newRow("21") << 21 << "4b" << 21;
    QTest::newRow("22") << 22 << "5a" << 22;
    QTest::newRow("-3") << -3 << "-3" << -3;
}

void TestModell::blockNamen()
{
    QFETCH(int, nr);
    QFETCH(QString, name);
    QFETCH(int, zurueck);
    QCOMPARE(nameBlo(nr), name);
    QCOMPARE(nrBlo(name), zurueck);
}

void TestModell::namenHinUndZurueck()
{
    for (int b = 0; b <= 21; ++b)
        QCOMPARE(nrBlo(nameBlo(b)), b);
    const QList<QPair<QString, int>> faelle = {{"", 0},   {"x", 0},   {"7", 7},    {"1A", 14}, {"a", 12},
                                               {"b", 13}, {"9b", 31}, {"12a", 14}, {"3B", 19}};
    for (const auto &f : faelle)
        QVERIFY2(nrBlo(f.first) == f.second, qPrintable(f.first));
}

// The halves of a double block, and which blocks share time.
void TestModell::doppelbloecke()
{
    auto liste = [](int b) {
        QList<int> out;
        for (int e : ebenen(b))
            out << e;
        return out;
    };
    QCOMPARE(liste(1), QList<int>({1, 14, 15}));
    QCOMPARE(liste(4), QList<int>({4, 20, 21}));
    QCOMPARE(liste(5), QList<int>({5}));
    QCOMPARE(liste(17), QList<int>({17}));
    const QList<std::tuple<int, int, bool>> faelle = {
        {1, 1, true},   {1, 14, true},  {15, 1, true},  {2, 17, true}, {21, 4, true},  {13, 13, true},
        {14, 15, false}, {1, 16, false}, {5, 14, false}, {3, 5, false}, {16, 18, false}, {0, 14, false},
    };
    for (const auto &[a, b, gleichzeitig] : faelle)
        QVERIFY2(ueberlappen(a, b) == gleichzeitig, qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
}

void TestModell::kleinerJahrgangGeladen()
{
    TestEnv env;
    kleinerJahrgang();
    // The status comes from KursStatus (what the save writes), not Status.
    Db::exec(QStringLiteral("UPDATE Kurse SET Status = CASE WHEN KursStatus = 2 THEN 0 ELSE 2 END"));
    env.dialogs.clear();
    zeigeBericht(leseKurse(Jahrgang::laden("11"), 3));
    Invarianten inv;
    PRUEFE_MODELL(inv);

    QCOMPARE(KursZahl(), 11);
    QCOMPARE(SchZahl(), 6);
    QVERIFY(globalsModule::stund4());
    QCOMPARE(env.dialogs.texts(),
             QStringList {QStringLiteral("Bitte beachten: Es gibt Schüler, die vor einem Kurstausch geschützt sind.")});

    const QStringList labels = {"Deu0", "Deu1", "Deu2", "Deu3", "Mat0", "Mat1", "Mat2", "Eng0", "Eng1", "Eng2", "Eng3"};
    // columns 1 block, 2 status, 3 pool row, 4 placed, 5 waiting, 6 courses, 7 hours
    const QList<QList<int>> erwartet = {
        {0, 0, 1, 0, 1, 3, 2},  {1, 0, 1, 1, 0, 3, 4}, {4, 0, 1, 3, 0, 3, 2}, {14, 0, 1, 1, 0, 3, 2},
        {0, 0, 5, 0, 1, 2, 2},  {3, 0, 5, 3, 0, 2, 2}, {14, 0, 5, 2, 0, 2, 2}, {0, 0, 8, 0, 2, 3, 2},
        {3, 0, 8, 2, 0, 3, 2},  {15, 2, 8, 1, 0, 3, 2}, {0, 0, 8, 0, 1, 3, 2},
    };
    for (int r = 1; r <= 11; ++r) {
        QCOMPARE(KuNam(r, 0), labels.at(r - 1));
        for (int c = 1; c <= 7; ++c)
            QVERIFY2(ku(r, c) == erwartet.at(r - 1).at(c - 1),
                     qPrintable(QStringLiteral("%1 column %2: %3").arg(labels.at(r - 1)).arg(c).arg(ku(r, c))));
        QCOMPARE(ku(r, 8), 0);
    }
    QCOMPARE(KuNam(k("Deu0"), 1), QString());   // base course: no teacher
    QCOMPARE(KuNam(k("Deu1"), 1), QStringLiteral("L2"));
    QVERIFY(ku(k("Deu1"), 0) > 0);

    QCOMPARE(SchNam(s("Fritz"), 4), QStringLiteral("2"));
    QCOMPARE(SchNam(s("Anna"), 4), QString());
    QCOMPARE(SchNam(s("Anna"), 3), QStringLiteral("K1"));
    QCOMPARE(SchuelerZeile(SchNam(s("Cem"), 0).toLongLong()), s("Cem"));
    QCOMPARE(SchuelerZeile(99999), 0);

    // Course and block marks of placed courses; a double block marks its
    // students in its halves, not the course mark.
    QVERIFY(Blo(1, k("Deu1"), 0) && Blo(1, 0, 0));
    QVERIFY(!Blo(14, k("Deu1"), 0));
    QVERIFY(Blo(14, k("Deu1"), s("Dora")) && Blo(15, k("Deu1"), s("Dora")));
    QVERIFY(!Blo(0, 0, 0) && !Blo(2, 0, 0));
    QCOMPARE(wo(s("Emil")), QStringList({"(Eng3)", "Deu2", "Mat1"}));
    QCOMPARE(wo(s("Ben")), QStringList({"(Deu0)", "Eng2", "Mat2"}));
}

// Each case: courses and memberships of one subject, then what the load
// must make of them.
void TestModell::ladeSonderfaelle_data()
{
    QTest::addColumn<QStringList>("kurse");
    QTest::addColumn<QStringList>("anna"); // Anna's memberships
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("status");
    QTest::addColumn<QStringList>("annaWo");

    QTest::newRow("single course gets status 1, base members wait in it")
        << QStringList {"Phy0", "Phy1@5"} << QStringList {"Phy0"} << QStringList {"Phy0", "Phy1"} << QList<int> {0, 1}
        << QStringList {"(Phy1)"};
    QTest::newRow("single frozen course stays 2")
        << QStringList {"Phy0", "Phy1@5!2"} << QStringList {"Phy1"} << QStringList {"Phy0", "Phy1"} << QList<int> {0, 2}
        << QStringList {"Phy1"};
    QTest::newRow("single course numbered 2: base members wait in it")
        << QStringList {"Phy0", "Phy2"} << QStringList {"Phy0"} << QStringList {"Phy0", "Phy2"} << QList<int> {0, 1}
        << QStringList {"(Phy2)"};
    QTest::newRow("base course after a placed course stays unplaced")
        << QStringList {"Phy1@2", "Phy2", "Phy0@7"} << QStringList {"Phy2"} << QStringList {"Phy1", "Phy2", "Phy0"}
        << QList<int> {0, 0, 0} << QStringList {"(Phy2)"};
    QTest::newRow("only the base course: subject not loaded")
        << QStringList {"Phy0"} << QStringList {"Phy0"} << QStringList {} << QList<int> {} << QStringList {};
    QTest::newRow("stored twice counts once")
        << QStringList {"Phy0", "Phy1@5", "Phy2@6"} << QStringList {"Phy1", "Phy1"} << QStringList {"Phy0", "Phy1", "Phy2"}
        << QList<int> {0, 0, 0} << QStringList {"Phy1"};
    QTest::newRow("raised level")
        << QStringList {"eA:Phy0", "eA:Phy1@2", "eA:Phy2@3"} << QStringList {"PHY2"}
        << QStringList {"PHY0", "PHY1", "PHY2"} << QList<int> {0, 0, 0} << QStringList {"PHY2"};
}

void TestModell::ladeSonderfaelle()
{
    QFETCH(QStringList, kurse);
    QFETCH(QStringList, anna);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, status);
    QFETCH(QStringList, annaWo);
    TestEnv env;
    Aufbau a;
    for (const QString &c : kurse)
        a.kurs(c);
    a.schueler(QStringLiteral("Anna"), anna);
    a.lade();
    Invarianten inv;
    PRUEFE_MODELL(inv);

    QCOMPARE(KursZahl(), labels.size());
    for (int r = 1; r <= labels.size(); ++r) {
        QCOMPARE(KuNam(r, 0), labels.at(r - 1));
        QCOMPARE(ku(r, 2), status.at(r - 1));
        QCOMPARE(ku(r, 8), labels.at(r - 1).startsWith(QLatin1String("PHY")) ? 1 : 0);
    }
    QCOMPARE(wo(1), annaWo);
    QVERIFY(!globalsModule::stund4());
}

void TestModell::ungueltigeBlocknummer()
{
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@25", "Deu2@-1", "Deu3@21"})
        a.kurs(QString::fromLatin1(c));
    a.schueler(QStringLiteral("Anna"), {"Deu1"});
    a.schueler(QStringLiteral("Ben"), {"Deu3"});
    a.lade();
    Invarianten inv;
    PRUEFE_MODELL(inv);
    QCOMPARE(ku(k("Deu1"), 1), 0);
    QCOMPARE(ku(k("Deu2"), 1), 0);
    QCOMPARE(ku(k("Deu3"), 1), 21);
    QCOMPARE(wo(s("Anna")), QStringList {"(Deu1)"});
    QCOMPARE(env.dialogs.texts().size(), 1);
    const QString text = env.dialogs.lastText();
    QVERIFY2(text.contains(QLatin1String("Deu1")) && text.contains(QLatin1String("25")) && text.contains(QLatin1String("Deu2"))
                 && !text.contains(QLatin1String("Deu3")),
             qPrintable(text));
}

void TestModell::ohneBasiskurs()
{
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu1@1", "Deu2@2", "Mat0", "Mat1@3", "Mat2@4"})
        a.kurs(QString::fromLatin1(c));
    a.schueler(QStringLiteral("Anna"), {"Deu1", "Mat2"});
    a.lade();
    Invarianten inv;
    PRUEFE_MODELL(inv);
    QCOMPARE(KursZahl(), 3);
    QCOMPARE(KuNam(1, 0), QStringLiteral("Mat0"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Basiskurs in Deu fehlt. Das Fach wird nicht geladen. Bitte die Kurse prüfen."});
}

void TestModell::bereichOhneKursart()
{
    TestEnv env;
    Aufbau a(4);
    a.kurs(QStringLiteral("Deu0"));
    a.kurs(QStringLiteral("Deu1@1"));
    a.schueler(QStringLiteral("Anna"), {"Deu1"});
    a.lade();
    QCOMPARE(KursZahl(), 0);
    QCOMPARE(SchZahl(), 1);
    QVERIFY(!Blo(1, 0, 0));
    // A failing query leaves an empty model and says why, through the
    // report: the load itself shows nothing.
    Db::exec(QStringLiteral("DROP TABLE SchKurse"));
    env.dialogs.clear();
    const Ladebericht bericht = leseKurse(Jahrgang::laden("11"), 3);
    QVERIFY(bericht.fehler);
    QVERIFY(env.dialogs.shown.isEmpty());
    QCOMPARE(KursZahl(), 0);
    QCOMPARE(SchZahl(), 0);
    zeigeBericht(bericht);
    QVERIFY(env.dialogs.lastText().startsWith(QLatin1String("Datenbankfehler: ")));
}

// A damaged page in the middle of the students: the rows stop early with an
// error, which must not pass for a shorter year group.
void TestModell::beschaedigteSeite()
{
    TestEnv env;
    Db::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                            "INSERT INTO Schueler (SchNummer, Jahrgang, Name, Vorname, Klasse) "
                            "SELECT i, '11', 'Name' || i, 'Vorname' || i, 'K1' FROM n"));
    env.closeDatabase();
    QFile f(env.dbPath());
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 seite = 4096, seiten = f.size() / seite;
    QVERIFY(seiten > 20);
    f.seek(seiten * 2 / 3 * seite);
    f.write(QByteArray(int(seite), '\xff'));
    f.close();
    env.openDatabase(env.dbPath(), false);
    Jahrgang j;
    j.name = QStringLiteral("11");
    const Ladebericht bericht = leseKurse(j, 3);
    QVERIFY(bericht.fehler);
    QCOMPARE(SchZahl(), 0);
}

void TestModell::ueberschriebeneZellzeiger()
{
    // A Kurse page whose cell pointers are overwritten is reported, not read
    // as a table without courses.
    TestEnv env;
    kleinerJahrgang();
    QVERIFY(KursZahl() > 0);
    env.closeDatabase();
    Fixture::zeroCellPointers(env.dbPath(), "Kurse");
    env.openDatabase(env.dbPath(), false);
    const Ladebericht bericht = leseKurse(Jahrgang::laden("11"), 3);
    QVERIFY(bericht.fehler);
    QCOMPARE(KursZahl(), 0);
}

void TestModell::freiImBlock()
{
    TestEnv env;
    kleinerJahrgang();
    Invarianten inv;
    // Dora: Deu1 in double block 1, Eng1 in block 3 (which marks its halves
    // 18 and 19 too, although only one double block is in use). Cem: Deu3
    // in half block 14.
    const int dora = s("Dora"), cem = s("Cem"), fritz = s("Fritz");
    const QList<int> doraBusy = {1, 3, 14, 15, 18, 19};
    for (int b = 1; b <= 21; ++b)
        QVERIFY2(SchPasstInBlock(dora, b) == !doraBusy.contains(b), qPrintable(QString::number(b)));
    QVERIFY(!SchPasstInBlock(cem, 14));
    QVERIFY(!SchPasstInBlock(cem, 1));
    QVERIFY(SchPasstInBlock(cem, 15));
    for (int b = 1; b <= 21; ++b)
        QVERIFY(!SchPasstInBlock(fritz, b)); // protected: never free
    QVERIFY(!SchPasstInBlock(dora, 22));
    PRUEFE_MODELL(inv);
}

void TestModell::schInKur_data()
{
    QTest::addColumn<QString>("schueler");
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<int>("status"); // -1: as loaded
    QTest::addColumn<bool>("gesetzt");
    QTest::newRow("status 0, waiting and free") << "Ben" << "Deu2" << -1 << true;
    QTest::newRow("status 0, busy in the half block") << "Ben" << "Deu3" << -1 << false;
    QTest::newRow("status 0, double block busy through both halves") << "Ben" << "Deu1" << -1 << false;
    QTest::newRow("status 0, not waiting in the pool") << "Anna" << "Deu1" << -1 << false;
    QTest::newRow("status 0, course not placed") << "Anna" << "Eng3" << -1 << false;
    QTest::newRow("status 1") << "Ben" << "Deu2" << 1 << false;
    QTest::newRow("stored status 3 counts as frozen") << "Ben" << "Deu2" << 3 << false;
}

void TestModell::schInKur()
{
    QFETCH(QString, schueler);
    QFETCH(QString, kurs);
    QFETCH(int, status);
    QFETCH(bool, gesetzt);
    TestEnv env;
    kleinerJahrgang();
    env.dialogs.clear();
    if (status >= 0)
        ku(k(kurs), 2) = status;
    Invarianten inv;
    const Modell vorher = modell();
    bool placed = false;
    SchInKur(s(schueler), k(kurs), placed, globalsModule::ConfirmEintrag);
    QCOMPARE(placed, gesetzt);
    PRUEFE_MODELL(inv);
    if (gesetzt)
        QVERIFY(wo(s(schueler)).contains(kurs));
    else
        QVERIFY(modell() == vorher);
    // Only a frozen course asks (here unanswered: "Abbruch").
    QCOMPARE(env.dialogs.shown.size(), status >= 2 ? 1 : 0);
}

void TestModell::schInKurEingefroren()
{
    TestEnv env;
    kleinerJahrgang();
    env.dialogs.clear();
    Invarianten inv;
    const int anna = s("Anna"), eng2 = k("Eng2"), eng0 = k("Eng0");
    bool placed = false;

    env.dialogs.answers << QStringLiteral("Abbruch");
    SchInKur(anna, eng2, placed, globalsModule::ConfirmEintrag);
    QVERIFY(!placed);
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Soll der Schüler Anna, V (Nr. 1, Klasse K1) in den Kurs Eng2 wirklich eingetragen werden?"));
    QCOMPARE(env.dialogs.shown.last().buttons, QStringList({"Eintragen", "Abbruch"}));

    // Waiting only in the pool: the pool row is used.
    env.dialogs.answers << QStringLiteral("Eintragen");
    SchInKur(anna, eng2, placed, globalsModule::ConfirmEintrag);
    QVERIFY(placed);
    QCOMPARE(ku(eng0, 5), 1);
    QCOMPARE(ku(eng2, 4), 2);
    PRUEFE_MODELL(inv);

    // Out of a frozen course: the student waits in its own row, and comes
    // back from there.
    SchAusKur(anna, eng2);
    QCOMPARE(ku(eng2, 5), 1);
    QCOMPARE(ku(eng0, 5), 1);
    QCOMPARE(wo(anna), QStringList({"(Eng2)", "Deu2", "Mat1"}));
    PRUEFE_MODELL(inv);
    placed = false;
    env.dialogs.answers << QStringLiteral("Eintragen");
    SchInKur(anna, eng2, placed, globalsModule::ConfirmEintrag);
    QVERIFY(placed);
    QCOMPARE(ku(eng2, 5), 0);
    PRUEFE_MODELL(inv);
}

void TestModell::schAusKur()
{
    TestEnv env;
    kleinerJahrgang();
    Invarianten inv;
    const int cem = s("Cem"), deu3 = k("Deu3");
    SchAusKur(cem, deu3);
    QCOMPARE(wo(cem), QStringList({"(Deu0)", "(Eng0)", "Mat1"}));
    QCOMPARE(ku(deu3, 4), 0);
    QCOMPARE(ku(k("Deu0"), 5), 2);
    QVERIFY(!Blo(14, deu3, 0)); // emptied: course mark gone
    QVERIFY(SchPasstInBlock(cem, 1));
    PRUEFE_MODELL(inv);
    // Taking out a student who is not in the course changes nothing.
    const Modell vorher = modell();
    SchAusKur(cem, deu3);
    SchAusKur(s("Anna"), k("Deu1"));
    QVERIFY(modell() == vorher);
    // Putting a student back does not set the course mark again.
    bool placed = false;
    SchInKur(cem, deu3, placed, globalsModule::ConfirmEintrag);
    QVERIFY(placed);
    QVERIFY(!Blo(14, deu3, 0));
    PRUEFE_MODELL(inv);
}

void TestModell::schWechsel()
{
    TestEnv env;
    kleinerJahrgang();
    Invarianten inv;
    const int cem = s("Cem"), ben = s("Ben");
    QVERIFY(!globalsModule::wechsel());
    // From a parallel course: the emptied source loses its course mark.
    SchWechsel(cem, k("Deu2"), k("Deu3"));
    QCOMPARE(wo(cem), QStringList({"(Eng0)", "Deu2", "Mat1"}));
    QVERIFY(!Blo(14, k("Deu3"), 0));
    QVERIFY(globalsModule::wechsel());
    PRUEFE_MODELL(inv);
    // Back into the emptied course: SchWechsel sets the course mark again.
    SchWechsel(cem, k("Deu3"), k("Deu2"));
    QVERIFY(Blo(14, k("Deu3"), 0));
    PRUEFE_MODELL(inv);
    // From the waiting row: the pool count falls.
    globalsModule::wechsel() = false;
    SchWechsel(ben, k("Deu2"), 0);
    QCOMPARE(ku(k("Deu0"), 5), 0);
    QCOMPARE(ku(k("Deu2"), 4), 4);
    QCOMPARE(wo(ben), QStringList({"Deu2", "Eng2", "Mat2"}));
    QVERIFY(globalsModule::wechsel());
    PRUEFE_MODELL(inv);
    QCOMPARE(env.dialogs.texts().size(), 1); // only the load's notice
}

void TestModell::schWechselVerweigert()
{
    TestEnv env;
    kleinerJahrgang();
    env.dialogs.clear();
    Invarianten inv;
    const Modell vorher = modell();
    // Into a frozen course from the waiting row: nothing, silently.
    Ergebnis e = SchWechsel(s("Anna"), k("Eng2"), 0);
    QVERIFY(!e.erfolg && e.meldung.isEmpty());
    // Emil waits in Eng3, not in the pool of Eng1: the message is handed
    // back for the window to show.
    e = SchWechsel(s("Emil"), k("Eng1"), 0);
    QVERIFY(!e.erfolg);
    QCOMPARE(e.meldung, QStringLiteral("Emil, falscher Kurs:Eng0-Eng1"));
    // A source that does not hold the student, a target that already does.
    QVERIFY(!SchWechsel(s("Anna"), k("Deu1"), k("Deu3")).erfolg);
    QVERIFY(!SchWechsel(s("Anna"), k("Deu2"), k("Deu1")).erfolg);
    QVERIFY(modell() == vorher);
    QVERIFY(env.dialogs.shown.isEmpty());
    PRUEFE_MODELL(inv);
}

// The automatic setting tries on a copy or returns to a saved state.
void TestModell::kopieUndZurueck()
{
    TestEnv env;
    kleinerJahrgang();
    Invarianten inv;
    const Modell gesichert = modell();
    QCOMPARE(gesichert.jahrgang(), QStringLiteral("11"));
    QCOMPARE(gesichert.art(), 3);
    QCOMPARE(gesichert.BlockZahl, 6); // set before the load, kept by it

    Modell versuch = modell();
    QVERIFY(versuch.SchWechsel(s("Ben"), k("Deu2"), 0).erfolg);
    QVERIFY(versuch.Blo(4, k("Deu2"), s("Ben")));
    QVERIFY(modell() == gesichert);
    QVERIFY(versuch != gesichert);

    SchWechsel(s("Cem"), k("Deu2"), k("Deu3"));
    AusgleichAlle();
    QVERIFY(modell() != gesichert);
    modell() = gesichert;
    QVERIFY(modell() == gesichert);
    QCOMPARE(wo(s("Cem")), QStringList({"(Eng0)", "Deu3", "Mat1"}));
    PRUEFE_MODELL(inv);

    modell() = versuch;
    QCOMPARE(wo(s("Ben")), QStringList({"Deu2", "Eng2", "Mat2"}));
    QCOMPARE(SchuelerZeile(SchNam(s("Ben"), 0).toLongLong()), s("Ben"));
    PRUEFE_MODELL(inv);
}

QTEST_MAIN(TestModell)
#include "tst_modell.moc"
