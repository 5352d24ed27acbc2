#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/text/Lookups.h"
#include "common/db/globalsModule.h"
#include "reports/Fachnamen.h"

#include <QtTest>

using namespace globalsModule;

class TestLookups : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void studentNames_data();
    void studentNames();
    void kurzformenLesenSichAuseinander();
    void teacherNames_data();
    void teacherNames();
    void subjectNames_data();
    void subjectNames();
    void missingNamesSaidOnce();
    void missingNamesOncePerRun();
    void courseLabels_data();
    void courseLabels();
    void reverseLookups();

private:
    std::unique_ptr<TestEnv> env;
};

void TestLookups::init()
{
    env = std::make_unique<TestEnv>();
    // Another year group is chosen: the lookups go by the one they are given.
    Jhrg = QStringLiteral("2023");
}

void TestLookups::cleanup() { env.reset(); }

void TestLookups::studentNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("shortForm");
    QTest::addColumn<QString>("longForm");
    QTest::newRow("plain") << "Meier" << "Anna" << "Meier, A." << "Meier, Anna(7a)";
    QTest::newRow("von der") << "von der Au" << "Ben" << "v.d.Au, B." << "v.d.Au, Ben(7a)";
    QTest::newRow("Von der, capital") << "Von der Au" << "Ben" << "v.d.Au, B." << "v.d.Au, Ben(7a)";
    QTest::newRow("von") << "von Arnim" << "Cleo" << "v.Arnim, C." << "v.Arnim, Cleo(7a)";
    QTest::newRow("vonBerg no blank") << "Vonberg" << "Dan" << "Vonberg, D." << "Vonberg, Dan(7a)";
    QTest::newRow("empty first name") << "Ernst" << "" << "Ernst, ." << "Ernst, (7a)";
}

void TestLookups::studentNames()
{
    QFETCH(QString, name);
    QFETCH(QString, vorname);
    QFETCH(QString, shortForm);
    QFETCH(QString, longForm);
    const qint64 nr = Fixture::student("2024", name, vorname, "7a");
    QCOMPARE(SchuelerNameBl("2024", nr), shortForm);
    QCOMPARE(Schuelername2Bl("2024", nr), longForm);
    QCOMPARE(SchKlasse("2024", nr), QStringLiteral("7a"));
    // Another year group's student is not found: forms built from empty columns.
    QCOMPARE(SchuelerNameBl("2023", nr), QStringLiteral(", ."));
    QCOMPARE(Schuelername2Bl("2023", nr), QStringLiteral(", ()"));
    QCOMPARE(SchKlasse("2023", nr), QString());
    QCOMPARE(SchuelerNameBl("2024", 0), QString());
    QCOMPARE(Schuelername2Bl("2024", 0), QString());
    QVERIFY(env->dialogs.shown.isEmpty());
}

void TestLookups::kurzformenLesenSichAuseinander()
{
    // "Krüger, J." would be Jana and both Jan-Ole; Mia of another year
    // group and Lea of another initial keep the short form.
    const qint64 jana = Fixture::student("2024", "Krüger", "Jana", "7a");
    const qint64 jan1 = Fixture::student("2024", "Krüger", "Jan-Ole", "7a");
    const qint64 jan2 = Fixture::student("2024", "Krüger", "jan-Ole", "7b");
    const qint64 lea = Fixture::student("2024", "Krüger", "Lea", "7a");
    const qint64 mia = Fixture::student("2023", "Krüger", "Mia", "7a");
    Fixture::student("2023", "Krüger", "Max", "7a");
    const qint64 ida = Fixture::student("2023", "Berg", "Ida", "7a");
    Fixture::student("2024", "Berg", "Ina", "7a");
    QCOMPARE(SchuelerNameBl("2024", jana), QStringLiteral("Krüger, Jana"));
    QCOMPARE(SchuelerNameBl("2024", jan1), QStringLiteral("Krüger, Jan-Ole (7a)"));
    QCOMPARE(SchuelerNameBl("2024", jan2), QStringLiteral("Krüger, jan-Ole (7b)"));
    QCOMPARE(SchuelerNameBl("2024", lea), QStringLiteral("Krüger, L."));
    QCOMPARE(SchuelerNameBl("2023", mia), QStringLiteral("Krüger, Mia"));
    QCOMPARE(SchuelerNameBl("2023", ida), QStringLiteral("Berg, I."));
    // Udo stored with a blank by an older version is another "Wolf, U.".
    const qint64 uta = Fixture::student("2024", "Wolf", "Uta", "7a");
    Fixture::student("2024", "Wolf ", " Udo", "7a");
    QCOMPARE(SchuelerNameBl("2024", uta), QStringLiteral("Wolf, Uta"));
}

void TestLookups::teacherNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("result");
    QTest::newRow("no title") << "MUE" << "Frau Müller";
    QTest::newRow("title joined") << "SCH" << "Herr Dr. Schulz";
    QTest::newRow("unknown") << "XYZ" << " ";
    QTest::newRow("empty code") << "" << " ";
}

void TestLookups::teacherNames()
{
    QFETCH(QString, code);
    QFETCH(QString, result);
    Fixture::teacher("MUE", "Frau", "Müller");
    Fixture::teacher("SCH", "Herr", "Schulz", "Dr. ");
    QCOMPARE(lehrername(code), result);
}

void TestLookups::subjectNames_data()
{
    QTest::addColumn<QString>("fn");    // "N" = FachnameNBl, "B" = FachnameBl, "RN"/"RB": a report's nameN/nameImBereich
    QTest::addColumn<int>("area");      // the area, or the kind for "N"
    QTest::addColumn<bool>("seki");     // the year group's stage (the chosen one has the other)
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message"); // empty: no message
    const QString fach = QStringLiteral("Datenfehler\n\nKonnte den Fachnamen zu '%1' nicht finden.");
    QTest::newRow("N subject") << "N" << 3 << false << "Deu" << "Deutsch" << "";
    QTest::newRow("N sport") << "N" << 7 << false << "Sch" << "Schwimmen" << "";
    QTest::newRow("N wrong kind") << "N" << 7 << false << "Deu" << "Deu" << fach.arg("Deu");
    QTest::newRow("N missing") << "N" << 3 << false << "Xyz" << "Xyz" << fach.arg("Xyz");
    QTest::newRow("N four chars") << "N" << 3 << false << "Deut" << "Deut" << "";
    QTest::newRow("N empty") << "N" << 3 << false << "" << "" << "";
    QTest::newRow("B any kind") << "B" << 1 << false << "Sch" << "Schwimmen" << "";
    QTest::newRow("B higher level") << "B" << 3 << false << "DEU" << "DEUTSCH" << "";
    // With the year group whose list holds the code.
    const QString imJahrgang = QStringLiteral("Datenfehler\n\nJahrgang 2024:\nKonnte den %1namen zu '%2' nicht finden.");
    QTest::newRow("B higher level missing") << "B" << 3 << false << "XYZ" << "Xyz" << imJahrgang.arg("Fach", "Xyz");
    QTest::newRow("B capitals in SEK I") << "B" << 3 << true << "DEU" << "DEU" << imJahrgang.arg("Fach", "DEU");
    QTest::newRow("B profile") << "B" << 8 << false << "PNa" << "Natur" << "";
    QTest::newRow("B profile missing") << "B" << 8 << false << "PXx" << "PXx"
                                       << imJahrgang.arg("Profil", "PXx");
    QTest::newRow("B two chars") << "B" << 1 << false << "De" << "De" << "";
    // A code is one code in any letter case, the catalogue's "phi" too; a
    // raised-level mark is none of a subject's spellings.
    QTest::newRow("N in another letter case") << "N" << 3 << false << "Phi" << "Philosophie" << "";
    QTest::newRow("N sport in capitals") << "N" << 7 << false << "SCH" << "Schwimmen" << "";
    QTest::newRow("N capitals are no subject's spelling") << "N" << 3 << false << "DEU" << "DEU" << fach.arg("DEU");
    QTest::newRow("B in another letter case") << "B" << 1 << false << "Phi" << "Philosophie" << "";
    QTest::newRow("B higher level of a code in small letters") << "B" << 3 << false << "PHI" << "PHILOSOPHIE" << "";
    QTest::newRow("B capitals of a code in small letters in SEK I")
        << "B" << 3 << true << "PHI" << "PHI" << imJahrgang.arg("Fach", "PHI");
    QTest::newRow("B profile in another letter case") << "B" << 8 << false << "PNA" << "Natur" << "";
    // The same by the names a report run reads once.
    QTest::newRow("report N in another letter case") << "RN" << 3 << false << "Phi" << "Philosophie" << "";
    QTest::newRow("report N sport in capitals") << "RN" << 7 << false << "SCH" << "Schwimmen" << "";
    QTest::newRow("report N capitals are no subject's spelling")
        << "RN" << 3 << false << "DEU" << "DEU" << imJahrgang.arg("Fach", "DEU");
    QTest::newRow("report B in another letter case") << "RB" << 1 << false << "Phi" << "Philosophie" << "";
    QTest::newRow("report B higher level of a code in small letters")
        << "RB" << 3 << false << "PHI" << "PHILOSOPHIE" << "";
    QTest::newRow("report B capitals are no spelling outside the large area")
        << "RB" << 1 << false << "PHI" << "PHI" << imJahrgang.arg("Fach", "PHI");
    QTest::newRow("report B profile in another letter case") << "RB" << 8 << false << "PNA" << "Natur" << "";
}

void TestLookups::subjectNames()
{
    QFETCH(QString, fn);
    QFETCH(int, area);
    QFETCH(bool, seki);
    QFETCH(QString, code);
    QFETCH(QString, result);
    QFETCH(QString, message);
    Fixture::subject("Deu", "Deutsch", 3);
    Fixture::subject("Sch", "Schwimmen", 7);
    Fixture::subject("phi", "Philosophie", 3);
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel) VALUES (1, '2024', 'Natur', 'PNa')");
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel) VALUES (2, '2023', 'Alt', 'PXx')");
    SEKI = !seki;
    art = area == 1 ? 8 : 1;
    Jahrgang j;
    j.name = QStringLiteral("2024");
    j.seki = seki;
    if (fn == QLatin1String("N")) {
        QCOMPARE(FachnameNBl(code, area), result);
    } else if (fn == QLatin1String("B")) {
        QCOMPARE(FachnameBl(j, code, area), result);
    } else {
        Berichte::Fachnamen namen(j.name);
        QCOMPARE(fn == QLatin1String("RN") ? namen.nameN(code, area) : namen.nameImBereich(code, area), result);
        namen.meldeFehlende();
    }
    if (message.isEmpty()) {
        QVERIFY(env->dialogs.shown.isEmpty());
    } else {
        QCOMPARE(env->dialogs.shown.size(), 1);
        QCOMPARE(env->dialogs.shown.first().kind, QStringLiteral("msgBox"));
        QCOMPARE(env->dialogs.lastText(), message);
    }
}

void TestLookups::missingNamesSaidOnce()
{
    // One action meets missing names through several routines, a nested
    // gathering among them: one message at the end names each code once,
    // in the order met, the hint after it.
    Fixture::subject("Deu", "Deutsch", 3);
    Jahrgang j;
    j.name = QStringLiteral("2024");
    {
        FehlendeNamen sammeln(QStringLiteral("Hinweis."));
        QCOMPARE(FachnameBl(j, "Xaa", 3), QStringLiteral("Xaa"));
        {
            FehlendeNamen innen(QStringLiteral("Anderer Hinweis."));
            QCOMPARE(FachnameNBl("Xbb", 3), QStringLiteral("Xbb"));
            QCOMPARE(FachnameBl(j, "Xaa", 3), QStringLiteral("Xaa"));
        }
        QCOMPARE(FachnameBl(j, "PXx", 8), QStringLiteral("PXx"));
        QCOMPARE(FachnameBl(j, "Deu", 3), QStringLiteral("Deutsch"));
        Berichte::Fachnamen namen;
        QCOMPARE(namen.name("Xcc"), QStringLiteral("Xcc"));
        namen.meldeFehlende();
        QVERIFY(env->dialogs.shown.isEmpty());
    }
    // The codes of no year group first, then those of the year group.
    QCOMPARE(env->dialogs.texts(), QStringList {"Datenfehler\n\nKonnte den Fachnamen zu 'Xbb' nicht finden.\n"
                                                "Konnte den Fachnamen zu 'Xcc' nicht finden.\n"
                                                "Jahrgang 2024:\n"
                                                "Konnte den Fachnamen zu 'Xaa' nicht finden.\n"
                                                "Konnte den Profilnamen zu 'PXx' nicht finden.\n\nHinweis."});

    // An action that ends with an error says that error, not the names.
    env->dialogs.clear();
    try {
        FehlendeNamen sammeln;
        FachnameBl(j, "Xaa", 3);
        throw Db::Error(QStringLiteral("1"), QStringLiteral("Fehler"));
    } catch (const Db::Error &) {
    }
    QVERIFY(env->dialogs.shown.isEmpty());
    // Without a gathering each name is said at once.
    FachnameBl(j, "Xdd", 3);
    QCOMPARE(env->dialogs.texts(), QStringList {"Datenfehler\n\nJahrgang 2024:\nKonnte den Fachnamen zu 'Xdd' nicht finden."});
}

void TestLookups::missingNamesOncePerRun()
{
    // Windows and reports name the lists again and again: a missing code is
    // said once per run for the year group whose list holds it, however it
    // is looked up, and also after its name was found meanwhile; another
    // year group's list says it for that one. A run that ended with an
    // error has said nothing, so the next one says it.
    Jahrgang j;
    j.name = QStringLiteral("S1");
    const auto namen = [&] {
        FehlendeNamen sammeln;
        FachnameBl(j, "Spn", 3);
    };
    try {
        FehlendeNamen sammeln;
        FachnameBl(j, "Spn", 3);
        throw Db::Error(QStringLiteral("1"), QStringLiteral("Fehler"));
    } catch (const Db::Error &) {
    }
    QVERIFY(env->dialogs.shown.isEmpty());
    namen();
    namen();
    FachnameBl(j, "Spn", 3);
    {
        Berichte::Fachnamen bericht(j.name);
        bericht.nameN("Spn", 3);
        bericht.nameImBereich("Spn", 3);
        bericht.meldeFehlende();
    }
    QCOMPARE(env->dialogs.texts(), QStringList {"Datenfehler\n\nJahrgang S1:\nKonnte den Fachnamen zu 'Spn' nicht finden."});
    Jahrgang j2;
    j2.name = QStringLiteral("S2");
    FachnameBl(j2, "Spn", 3);
    QCOMPARE(env->dialogs.lastText(), QStringLiteral("Datenfehler\n\nJahrgang S2:\nKonnte den Fachnamen zu 'Spn' nicht finden."));
    Fixture::subject("Spn", "Spanisch", 3);
    namen();
    Db::exec("DELETE FROM Faecher WHERE FachKuerzel = 'Spn'");
    env->dialogs.clear();
    namen();
    FachnameBl(j2, "Spn", 3);
    QVERIFY(env->dialogs.shown.isEmpty());
    // A new run says it again.
    FehlendeNamen::vergessen();
    namen();
    QCOMPARE(env->dialogs.texts().size(), 1);
}

void TestLookups::courseLabels_data()
{
    QTest::addColumn<QString>("fach");
    QTest::addColumn<QString>("kursNr");
    QTest::addColumn<QString>("kursArt");
    QTest::addColumn<QString>("lehrer");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("kursFach");
    QTest::newRow("base course no teacher") << "Deu" << "0" << "GK" << "" << "Deu" << "Deu";
    QTest::newRow("numbered with teacher") << "Deu" << "2" << "GK" << "MUE" << "Deu2 (MUE)" << "Deu";
    QTest::newRow("blank teacher") << "Eng" << "1" << "GK" << "   " << "Eng1" << "Eng";
    QTest::newRow("eA any case") << "Mat" << "1" << "EA" << "" << "MAT1" << "MAT";
    QTest::newRow("kind ends in 1") << "Bio" << "3" << "LK1" << " X " << "BIO3 ( X )" << "Bio";
    QTest::newRow("empty number") << "Phy" << "" << "GK" << "" << "Phy" << "Phy";
}

void TestLookups::courseLabels()
{
    QFETCH(QString, fach);
    QFETCH(QString, kursNr);
    QFETCH(QString, kursArt);
    QFETCH(QString, lehrer);
    QFETCH(QString, label);
    QFETCH(QString, kursFach);
    const qint64 k = Fixture::course("2024", 1, fach, kursNr, kursArt, 0, 2, {{"LehrerKuerzel", lehrer}});
    QCOMPARE(KursnameBl("2024", k), label);
    QCOMPARE(KursFach("2024", k), kursFach);
    QCOMPARE(HoleFach(k), fach);
    // HoleFach looks in every year group; the others only in the one given.
    QCOMPARE(KursnameBl("2023", k), QString());
    QCOMPARE(KursFach("2023", k), QString());
    QCOMPARE(HoleFach(k), fach);
    QCOMPARE(HoleFach(9999), QString());
}

void TestLookups::reverseLookups()
{
    Fixture::klasse("2024", "7a", "a");
    Fixture::klasse("2024", "7b", "b");
    Fixture::klasse("2024", "7x", "");
    QCOMPARE(holeKlasseID("2024", "7a"), 97);
    QCOMPARE(holeKlasseID("2024", "7b"), 98);
    QCOMPARE(holeKlasseID("2024", "7c"), 0);
    QCOMPARE(holeKlasseID("2023", "7a"), 0);
    QCOMPARE(holeKlasseID("2024", "7x"), 0);

    QCOMPARE(BerKuA(1), QStringLiteral("WP12"));
    QCOMPARE(BerKuA(6), QStringLiteral("K"));
    QCOMPARE(BerKuA(8), QStringLiteral("P"));
    QCOMPARE(BerKuA(0), QString());
    QCOMPARE(BerKuA(9), QString());
    QCOMPARE(BerKuA(-1), QString());
}

QTEST_MAIN(TestLookups)
#include "tst_lookups.moc"
