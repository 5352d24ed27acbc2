// Appending catalogue entries to a year group's area lists, with their base
// courses, under the rules of the year-group window's list save.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "masterdata/Bereichslisten.h"

#include <QtTest>

using namespace globalsModule;

// The tests that touch the database each build a TestEnv of their own, so an expected list of
// courses holds just what that one run stored. The list text tests need none, because the two
// functions they call take and return plain text.
class TestBereichslisten : public QObject {
    Q_OBJECT
private slots:
    void einfuegen_data();
    void einfuegen();
    void abgelehnt_data();
    void abgelehnt();
    void ohneBasiskursBleibtDieListe();
    void listentexte_data();
    void listentexte();
};

namespace {
// The area number indexes the table directly, with an unused entry for 0 so that the areas keep
// their numbers 1 to 7. There is no range check: callers must pass a number from 1 to 7.
const char *spalte(int area)
{
    static const char *const namen[] = {"", "JahrgWP12", "JahrgWP34", "JahrgFaecher", "JahrgWPA1", "JahrgWPA2", "JahrgVS",
                                        "JahrgSport"};
    return namen[area];
}

// A column name cannot be bound as an SQL parameter, so it is put into the text from the fixed
// table above. The year group read is J1, whatever Jhrg holds.
QString gespeichert(int area)
{
    return Db::scalar(QStringLiteral("SELECT %1 FROM Jahrgaenge WHERE Jahrgang = 'J1'").arg(QLatin1String(spalte(area))))
        .toString();
}

// Year groups J1 and J2 of the stage with the list of the area; J2 is the
// current one: the lists go to the year group named.
void jahrgang(const QString &stufe, int area, const QString &text)
{
    // Both year groups start with the same text, so a write to J2 by mistake shows as a difference
    // from the starting text.
    Fixture::yearGroup("J1", stufe, {{spalte(area), text}});
    Fixture::yearGroup("J2", stufe, {{spalte(area), text}});
    Jhrg = "J2";
}

// Gives one text for each course numbered 0, such as "J1 Spa 1 WP12" for year group, code, area
// and course kind. The query does not filter by year group, so a base course made for J2 would
// turn up as well.
QStringList basiskurse()
{
    QStringList out;
    for (const QVariantList &r : Fixture::rows("SELECT Jahrgang, FachKuerzel, Art, KursArt FROM Kurse WHERE KursNr = '0' "
                                               "ORDER BY KursNummer"))
        out << QStringLiteral("%1 %2 %3 %4").arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString());
    return out;
}
} // namespace

void TestBereichslisten::einfuegen_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("nachher");
    QTest::addColumn<QStringList>("kurse"); // base courses afterwards

    // Fra has its base course and Lat a numbered course only (fixture).
    QTest::newRow("1/2: new codes once, listed ones skipped in any case")
        << "07" << 1 << "Fra, Lat" << QStringList {"Spa", "fra", "Rus", "Spa", "LAT"} << "Fra, Lat, Spa, Rus"
        << QStringList {"J1 Fra 1 WP12", "J1 Spa 1 WP12", "J1 Rus 1 WP12"};
    QTest::newRow("3/4: empty list, no leading separator")
        << "07" << 2 << "" << QStringList {"Inf"} << "Inf" << QStringList {"J1 Fra 1 WP12", "J1 Inf 2 WP34"};
    // The kind of the new base course follows the area: WP12 for area 1, WP34 for 2, K for 3 and
    // 6, S for 7.
    QTest::newRow("Studienstufe") << "Studienstufe" << 3 << "Deu" << QStringList {"Mat"} << "Deu, Mat"
                                  << QStringList {"J1 Fra 1 WP12", "J1 Mat 3 K"};
    QTest::newRow("A1: no course") << "07" << 4 << "Kun" << QStringList {"Mus"} << "Kun, Mus" << QStringList {"J1 Fra 1 WP12"};
    // A list of blanks counts as empty: " " with Tex added becomes "Tex", without a leading blank
    // or comma.
    QTest::newRow("A2: no course") << "07" << 5 << " " << QStringList {"Tex"} << "Tex" << QStringList {"J1 Fra 1 WP12"};
    // The open comma at the end must not leave an empty entry: the result is "Bio, Che", not
    // "Bio,, Che".
    QTest::newRow("large area, trailing comma") << "07" << 6 << "Bio," << QStringList {"Che"} << "Bio, Che"
                                                << QStringList {"J1 Fra 1 WP12", "J1 Che 6 K"};
    QTest::newRow("sport") << "Vorstufe" << 7 << "Ten" << QStringList {"Fus"} << "Ten, Fus"
                           << QStringList {"J1 Fra 1 WP12", "J1 Fus 7 S"};
    // The text before and after is the same here, so the call has to report that nothing was
    // saved.
    QTest::newRow("nothing selected") << "07" << 1 << "Fra" << QStringList {} << "Fra" << QStringList {"J1 Fra 1 WP12"};
}

// In the first data row fra and LAT match listed codes in another case and are skipped, and the
// second Spa is dropped, so Spa and Rus are appended. Lat gets no base course although it lacks
// one, since courses are made for newly added codes.
void TestBereichslisten::einfuegen()
{
    QFETCH(QString, stufe);
    QFETCH(int, area);
    QFETCH(QString, vorher);
    QFETCH(QStringList, codes);
    QFETCH(QString, nachher);
    QFETCH(QStringList, kurse);
    TestEnv env;
    jahrgang(stufe, area, vorher);
    // Fra has number 0 and is counted as a base course from the start. Lat has number 1, so its
    // turning up in the result would mean that a skipped code was given a base course.
    Fixture::course("J1", 1, "Fra", "0", "WP12");
    Fixture::course("J1", 1, "Lat", "1", "WP12");
    const Bereichslisten::Ergebnis e = Bereichslisten::einfuegen("J1", area, codes);
    QCOMPARE(e.meldung, QString());
    QCOMPARE(e.gespeichert, nachher != vorher);
    QCOMPARE(gespeichert(area), nachher);
    QCOMPARE(basiskurse(), kurse);
    // The other year group, the current one, is not touched.
    QCOMPARE(Db::scalar(QStringLiteral("SELECT %1 FROM Jahrgaenge WHERE Jahrgang = 'J2'").arg(spalte(area))).toString(),
             vorher);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestBereichslisten::abgelehnt_data()
{
    QTest::addColumn<QString>("jahrgang");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("meldung");
    QStringList voll;
    // The numbers are padded to two digits (F00, F01 and so on), so each code has three characters
    // and the length rule cannot refuse first. The list is exactly full, and Neu is the one too
    // many.
    for (int i = 0; i < MaxCodes; ++i)
        voll << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
    QTest::newRow("more than 76 codes") << "J1" << 1 << voll.join(", ") << QStringList {"Neu"}
                                        << "Eine Fächerliste kann höchstens 76 Fächer aufnehmen. Bitte die Liste kürzen.";
    QTest::newRow("fifth code in A1") << "J1" << 4 << "Kun, Mus, Tex, Spo" << QStringList {"Neu"}
                                      << "Es können höchstens 4 Fächer im WP-Bereich 3 verarbeitet werden!";
    QTest::newRow("code not three characters") << "J1" << 7 << "Ten" << QStringList {"Fußb"}
                                                << "Fachkürzel müssen 3-stellig sein.";
    QTest::newRow("no year group") << "" << 1 << "Fra" << QStringList {"Neu"} << "Es ist kein Jahrgang ausgewählt.";
}

void TestBereichslisten::abgelehnt()
{
    // This local string hides the helper function of the same name, which is why the call below
    // needs the leading "::".
    QFETCH(QString, jahrgang);
    QFETCH(int, area);
    QFETCH(QString, vorher);
    QFETCH(QStringList, codes);
    QFETCH(QString, meldung);
    TestEnv env;
    ::jahrgang("07", area, vorher);
    Jhrg = jahrgang;
    // Taken after the set-up and before the call. Comparing both tables shows that a refusal
    // leaves neither a changed list nor a base course behind.
    const QStringList db = Fixture::snapshot("Jahrgaenge") + Fixture::snapshot("Kurse");
    const Bereichslisten::Ergebnis e = Bereichslisten::einfuegen(jahrgang, area, codes);
    QVERIFY(!e.gespeichert);
    QCOMPARE(e.meldung, meldung);
    QCOMPARE(Fixture::snapshot("Jahrgaenge") + Fixture::snapshot("Kurse"), db);
}

void TestBereichslisten::ohneBasiskursBleibtDieListe()
{
    // The base course cannot be made: the list stays as stored.
    TestEnv env;
    jahrgang("07", 1, "Fra");
    // The trigger makes SQLite refuse each insert into Kurse. Its extended result code for that is
    // 1811, the number expected at the end of the message.
    Db::exec("CREATE TRIGGER nein BEFORE INSERT ON Kurse BEGIN SELECT RAISE(ABORT, 'voll'); END");
    const Bereichslisten::Ergebnis e = Bereichslisten::einfuegen("J1", 1, {"Spa"});
    QVERIFY(!e.gespeichert);
    // List and base course stand or fall together: with no course for Spa, the list must not name
    // it.
    QCOMPARE(gespeichert(1), QStringLiteral("Fra"));
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: ") && env.dialogs.lastText().endsWith("voll (Fehler 1811)"));
}

void TestBereichslisten::listentexte_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("ohneDeu");
    QTest::addColumn<QString>("deuInDtsch");
    QTest::newRow("middle") << "Bio, Deu, Mat" << "Bio, Mat" << "Bio, Dts, Mat";
    // Removal drops both entries and the separators that go with them; replacement keeps the
    // separators as written, with a blank after the second comma but not after the first.
    QTest::newRow("first and last, twice") << "Deu,Bio, Deu" << "Bio" << "Dts,Bio, Dts";
    QTest::newRow("other case stays") << "DEU, deu" << "DEU, deu" << "DEU, deu";
    // Removing the sole entry leaves an empty text without its blanks, while replacing it keeps
    // the blank on either side.
    QTest::newRow("only entry") << " Deu " << "" << " Dts ";
    QTest::newRow("part of a longer code") << "Deut, De" << "Deut, De" << "Deut, De";
}

void TestBereichslisten::listentexte()
{
    QFETCH(QString, liste);
    QFETCH(QString, ohneDeu);
    QFETCH(QString, deuInDtsch);
    QCOMPARE(Bereichslisten::ohne(liste, {"Deu"}), ohneDeu);
    // The function is asked about each entry and hands back codes it does not know unchanged. It
    // compares with the bare "Deu", yet " Deu " is expected to be replaced too, so it must receive
    // the entry without its blanks.
    const auto deuDts = [](const QString &c) { return c == QLatin1String("Deu") ? QStringLiteral("Dts") : c; };
    QCOMPARE(Bereichslisten::ersetzt(liste, deuDts), deuInDtsch);
}

QTEST_MAIN(TestBereichslisten)
#include "tst_bereichslisten.moc"
