// Every import that finds a student by surname and first name, with one
// student of the name a line gives, two (twins: "Krüger, Jan-Ole" in 10a
// and 10b) and none. A line that fits two students is stored for neither:
// it is counted apart, and the message names it with its line and both
// students, for the user to enter by hand. The other lines come in. Names
// compare as they are meant: blanks an older version stored around a name,
// or a run of them inside it, change no name.
#include "choices/profilwahl_helpers.h"
#include "choices/wahlost_helpers.h"

#include "choices/Profilwahl.h"
#include "choices/WahlOStImport.h"
#include "choices/WahlenADatei.h"
#include "choices/WahlenIDatei.h"

#include <QtTest>

#include <functional>

namespace {

// What an import gave back, in the same terms for every import.
struct Ausgang {
    bool ok = false;
    QString meldung;
    int uebernommen = 0, uebersprungen = 0, uebergangen = 0;
};

Ausgang aus(bool ok, const Textdatei::Bilanz &b)
{
    return {ok, b.meldung(), b.uebernommen(), b.uebersprungen(), b.uebergangen()};
}

// One import: the year group it reads into (made without students), a
// line of the file for a student and one of two codes (0 or 1), and the
// import of the lines.
struct Import {
    QString jahrgang;
    std::function<void()> anlegen;
    std::function<QString(const QString &name, const QString &vorname, int code)> zeile;
    std::function<Ausgang(const QStringList &zeilen)> lesen;
};

Import import(const QString &welches)
{
    using WahlOStTest::J;
    if (welches == QLatin1String("Studienstufe") || welches == QLatin1String("Vorstufe")) {
        const int area = welches == QLatin1String("Studienstufe") ? 3 : 6;
        const QStringList codes {"Frz", "Che", "Lat", "Bio"};
        return {J, [=] { WahlOStTest::jahrgang(codes, area, welches); },
                // The introductory phase has the basic level only.
                [=](const QString &n, const QString &v, int c) {
                    return QStringLiteral("%1;%2;;;;%3;%4;%5;0")
                        .arg(n, v, codes.at(2 * c), area == 3 ? QStringLiteral("1") : QString(), codes.at(2 * c + 1));
                },
                [=](const QStringList &z) {
                    const WahlOStImport::Ergebnis e = WahlOStImport::importiere(z, J, area, codes, false);
                    return Ausgang {e.ok, e.meldung, e.uebernommen, e.uebersprungen, e.uebergangen};
                }};
    }
    if (welches == QLatin1String("Profilwahl")) {
        const QStringList codes {"P1", "P2", "P3"};
        return {J, [=] { ProfilTest::jahrgang(codes); },
                [=](const QString &n, const QString &v, int c) {
                    return QStringLiteral("%1;%2;%3;%4").arg(n, v, codes.at(c), codes.at(2));
                },
                [=](const QStringList &z) {
                    const Profilwahl::Importergebnis e = Profilwahl::importiere(z, J, codes);
                    return Ausgang {e.ok, e.meldung, e.uebernommen, e.uebersprungen, e.uebergangen};
                }};
    }
    if (welches == QLatin1String("Bereich 1/2") || welches == QLatin1String("Bereich 3/4")
        || welches == QLatin1String("Sportwahl")) {
        WahlenIDaten::Bereich b;
        b.jahrgang = QStringLiteral("07");
        b.art = welches == QLatin1String("Bereich 1/2") ? 1 : welches == QLatin1String("Bereich 3/4") ? 2 : 7;
        b.kursArt = b.art == 1 ? QStringLiteral("WP12") : b.art == 2 ? QStringLiteral("WP34") : QStringLiteral("S");
        b.faecher = b.art == 7 ? QStringList {"Fub", "Ten", "Sch", "Rud"} : QStringList {"Bio", "Che", "Fra", "Inf"};
        b.klassen = {"10a", "10b"};
        const QString spalte = b.art == 1 ? "JahrgWP12" : b.art == 2 ? "JahrgWP34" : "JahrgSport";
        return {b.jahrgang,
                [=] {
                    Fixture::yearGroup(b.jahrgang, "10", {{spalte, b.faecher.join(", ")}});
                    for (const QString &c : b.faecher) {
                        Fixture::subject(c, c + "-Fach", b.art == 7 ? 7 : 3);
                        Fixture::course(b.jahrgang, b.art, c, "0", b.kursArt);
                    }
                },
                [=](const QString &n, const QString &v, int c) {
                    return QStringLiteral("%1;%2;%3;%4").arg(n, v, b.faecher.at(2 * c), b.faecher.at(2 * c + 1));
                },
                [=](const QStringList &z) {
                    const WahlenIDatei::Importergebnis e = WahlenIDatei::importiere(b, z);
                    return aus(e.ok, e.bilanz);
                }};
    }
    // A1 (area 4) and A2 (area 5).
    const int area = welches == QLatin1String("A1") ? 4 : 5;
    const QStringList codes = area == 4 ? QStringList {"Frz", "Lat"} : QStringList {"Mus", "Kun"};
    return {QStringLiteral("07"),
            [=] {
                Fixture::yearGroup("07", "10", {{area == 4 ? "JahrgWPA1" : "JahrgWPA2", codes.join(", ")}});
                for (const QString &c : codes)
                    Fixture::subject(c, c + "-Fach");
            },
            [=](const QString &n, const QString &v, int c) { return QStringLiteral("%1;%2;%3").arg(n, v, codes.at(c)); },
            [=](const QStringList &z) {
                const WahlenADatei::Importergebnis e = WahlenADatei::importiere("07", area, codes, z);
                return aus(e.ok, e.bilanz);
            }};
}

// The rows a choice import writes for a student, whatever the area.
int zeilenVon(qint64 sch)
{
    return Fixture::count("SchWahl_I", "SchNummer = ?", {sch}) + Fixture::count("SchWahl_II", "SchNummer = ?", {sch})
           + Fixture::count("SchKurse", "SchNummer = ?", {sch});
}

const QStringList imports {"Studienstufe", "Vorstufe", "Profilwahl", "Bereich 1/2", "Bereich 3/4", "Sportwahl", "A1", "A2"};

} // namespace

class TestNamensgleiche : public QObject {
    Q_OBJECT
private slots:
    void jedesImport_data();
    void jedesImport();
    void zeileMitFehlerUndZwilling();
    void leerzeichen_data();
    void leerzeichen();
};

void TestNamensgleiche::jedesImport_data()
{
    QTest::addColumn<QString>("welches");
    QTest::addColumn<int>("gleichnamige"); // students "Krüger, Jan-Ole" in the year group
    for (const QString &i : imports)
        for (const int n : {1, 2, 0})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(i, n == 1 ? "einer" : n == 2 ? "zwei" : "keiner")))
                << i << n;
}

void TestNamensgleiche::jedesImport()
{
    QFETCH(QString, welches);
    QFETCH(int, gleichnamige);
    TestEnv env;
    const Import im = import(welches);
    im.anlegen();
    const qint64 abel = Fixture::student(im.jahrgang, "Abel", "Anna", "10a");
    QList<qint64> krueger;
    for (int i = 0; i < gleichnamige; ++i)
        krueger << Fixture::student(im.jahrgang, "Krüger", "Jan-Ole", i == 0 ? "10a" : "10b");
    Fixture::student("Q9", "Krüger", "Jan-Ole", "9c"); // another year group's student of the name

    // One line for each twin, as the school office writes the file.
    const Ausgang e =
        im.lesen({im.zeile("Abel", "Anna", 0), im.zeile("Krüger", "Jan-Ole", 0), im.zeile("Krüger", "Jan-Ole", 1)});
    QVERIFY(e.ok);
    QVERIFY(zeilenVon(abel) > 0);
    switch (gleichnamige) {
    case 1:
        // The student the lines name gets them; nothing is passed over.
        QCOMPARE(e.uebernommen, 3);
        QCOMPARE(e.uebergangen, 0);
        QVERIFY(zeilenVon(krueger.at(0)) > 0);
        QCOMPARE(e.meldung, QStringLiteral("3 Zeilen übernommen."));
        break;
    case 2: {
        // Neither twin gets a line: each line is named with both students.
        QCOMPARE(zeilenVon(krueger.at(0)), 0);
        QCOMPARE(zeilenVon(krueger.at(1)), 0);
        QCOMPARE(e.uebernommen, 1);
        QCOMPARE(e.uebersprungen, 0);
        QCOMPARE(e.uebergangen, 2);
        const QString beide = QStringLiteral("Krüger, Jan-Ole gibt es zweimal im Jahrgang (Nr. %1, Klasse 10a; Nr. %2, "
                                             "Klasse 10b); bitte von Hand eintragen.")
                                  .arg(krueger.at(0))
                                  .arg(krueger.at(1));
        QCOMPARE(e.meldung, QStringLiteral("1 Zeile übernommen, 2 übergangen:\nZeile 2: %1\nZeile 3: %1").arg(beide));
        break;
    }
    default:
        // A name no student has: skipped, as before.
        QCOMPARE(e.uebernommen, 1);
        QCOMPARE(e.uebersprungen, 2);
        QCOMPARE(e.uebergangen, 0);
        QVERIFY(e.meldung.startsWith(QStringLiteral("1 Zeile übernommen, 2 Zeilen übersprungen:\nZeile 2: ")));
        QVERIFY(!e.meldung.contains(QStringLiteral("übergangen")));
        break;
    }
    // The other year group's student of the name is never touched.
    QCOMPARE(Fixture::count("SchWahl_I", "Jahrgang = 'Q9'") + Fixture::count("SchWahl_II", "Jahrgang = 'Q9'"), 0);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestNamensgleiche::zeileMitFehlerUndZwilling()
{
    // Lines skipped and lines passed over in one file: both counted, each
    // named in its part of the message.
    TestEnv env;
    const Import im = import(QStringLiteral("Studienstufe"));
    im.anlegen();
    const qint64 a = Fixture::student(im.jahrgang, "Krüger", "Jan-Ole");
    const qint64 b = Fixture::student(im.jahrgang, "Krüger", "Jan-Ole");
    const qint64 c = Fixture::student(im.jahrgang, "Krüger", "Jan-Ole", "10c");
    const Ausgang e = im.lesen({"Zorn;Zoe;;;;Frz;1", im.zeile("Krüger", "Jan-Ole", 0), "Abel;Anna;;;;Frz;eA"});
    QVERIFY(e.ok);
    QCOMPARE(e.meldung, QStringLiteral("0 Zeilen übernommen, 2 Zeilen übersprungen, 1 übergangen:\n"
                                       "Zeile 1: Schüler nicht gefunden (Zorn, Zoe)\n"
                                       "Zeile 3: Schüler nicht gefunden (Abel, Anna)\n"
                                       "Zeile 2: Krüger, Jan-Ole gibt es dreimal im Jahrgang (Nr. %1; Nr. %2; Nr. %3, "
                                       "Klasse 10c); bitte von Hand eintragen.")
                            .arg(a)
                            .arg(b)
                            .arg(c));
}

void TestNamensgleiche::leerzeichen_data()
{
    // The second student as an older version stored him, the first (10a)
    // "Krüger, Jan Ole" unless "allein"; the line "Krüger;Jan Ole" or, for
    // "in der Zeile", "Krüger;Jan   Ole".
    QTest::addColumn<QString>("welches");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("fall");
    for (const QString &i : imports) {
        QTest::newRow(qPrintable(i + ", danach")) << i << "Krüger " << "Jan Ole " << "zwei";
        QTest::newRow(qPrintable(i + ", davor")) << i << " Krüger" << " Jan Ole" << "zwei";
        QTest::newRow(qPrintable(i + ", innen")) << i << "Krüger" << "Jan  Ole" << "zwei";
        QTest::newRow(qPrintable(i + ", in der Zeile")) << i << "Krüger" << "Jan Ole" << "in der Zeile";
        QTest::newRow(qPrintable(i + ", allein")) << i << "Krüger " << " Jan  Ole" << "allein";
    }
}

void TestNamensgleiche::leerzeichen()
{
    QFETCH(QString, welches);
    QFETCH(QString, name);
    QFETCH(QString, vorname);
    QFETCH(QString, fall);
    TestEnv env;
    const Import im = import(welches);
    im.anlegen();
    const qint64 erster = fall == "allein" ? 0 : Fixture::student(im.jahrgang, "Krüger", "Jan Ole", "10a");
    const qint64 zweiter = Fixture::student(im.jahrgang, name, vorname, "10b");
    const Ausgang e = im.lesen({im.zeile("Krüger", fall == "in der Zeile" ? "Jan   Ole" : "Jan Ole", 0)});
    QVERIFY(e.ok);
    if (fall == "allein") {
        // The one student of the name gets the line.
        QCOMPARE(e.uebernommen, 1);
        QVERIFY(zeilenVon(zweiter) > 0);
        return;
    }
    QCOMPARE(e.uebernommen, 0);
    QCOMPARE(e.uebergangen, 1);
    QCOMPARE(zeilenVon(erster) + zeilenVon(zweiter), 0);
    QCOMPARE(e.meldung, QStringLiteral("0 Zeilen übernommen, 1 übergangen:\nZeile 1: Krüger, Jan Ole gibt es zweimal im "
                                       "Jahrgang (Nr. %1, Klasse 10a; Nr. %2, Klasse 10b); bitte von Hand eintragen.")
                            .arg(erster)
                            .arg(zweiter));
}

QTEST_MAIN(TestNamensgleiche)
#include "tst_namensgleiche.moc"
