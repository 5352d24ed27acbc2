// The timetable text of a course: reading into the grid, building from it,
// the round trip, and what a save stores.
#include "courses/Stundenplan.h"

#include <QtTest>

using Stundenplan::Raster;

namespace {

// The position here is the day index into Raster's stunde and raum. raster() and beschreibe() both
// use this table, so its order also fixes the day order of every expected grid text.
const char *const kTage[Stundenplan::Tage] = {"Mo", "Di", "Mi", "Do", "Fr"};

// A grid from "Mo 1 2 [Halle]; Do 3..5": per day its pressed periods (a..b
// for a run) and its room in brackets.
Raster raster(const QString &beschreibung)
{
    Raster r;
    for (const QString &teil : beschreibung.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString t = teil.trimmed();
        int tag = -1;
        for (int i = 0; i < Stundenplan::Tage; ++i)
            if (t.startsWith(QLatin1String(kTage[i])))
                tag = i;
        // A misspelt day in a test row aborts the run here. Skipping it would leave a grid with
        // too little pressed, and the row would then check something else than it says.
        if (tag < 0)
            qFatal("unknown day in %s", qPrintable(t));
        t = t.mid(2);
        // The room is cut off before the rest is split at blanks, because a room may contain
        // blanks itself. It is kept untrimmed, so "Fr 14 [  Halle ]" yields a room with its outer
        // blanks for the builder to deal with.
        const qsizetype auf = t.indexOf(QLatin1Char('['));
        if (auf >= 0) {
            r.raum[tag] = t.mid(auf + 1, t.lastIndexOf(QLatin1Char(']')) - auf - 1);
            t = t.left(auf);
        }
        for (const QString &s : t.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Without ".." the list has one element, so first and last are the same and "3"
            // presses just period 3, while "3..5" presses 3, 4 and 5. The numbers index the grid
            // directly, so rows must stay below Stundenplan::Stunden.
            const QStringList von_bis = s.split(QStringLiteral(".."));
            for (int p = von_bis.first().toInt(); p <= von_bis.last().toInt(); ++p)
                r.stunde[tag][p] = true;
        }
    }
    return r;
}

// The same form back, every pressed period listed.
QString beschreibe(const Raster &r)
{
    QStringList teile;
    for (int t = 0; t < Stundenplan::Tage; ++t) {
        QString teil;
        for (int p = 0; p < Stundenplan::Stunden; ++p)
            if (r.stunde[t][p])
                teil += QLatin1Char(' ') + QString::number(p);
        // A room is written even when its day has no pressed period, as in "Di [Halle]". A stray
        // room therefore shows up in a comparison.
        if (!r.raum[t].isEmpty())
            teil += QStringLiteral(" [") + r.raum[t] + QLatin1Char(']');
        if (!teil.isEmpty())
            teile << QLatin1String(kTage[t]) + teil;
    }
    return teile.join(QStringLiteral("; "));
}

} // namespace

// QtTest runs each private slot as a test, except that a slot ending in _data fills the table for
// the test of the same name, which then runs once per row.
class TestStundenplan : public QObject {
    Q_OBJECT
private slots:
    void lesen_data();
    void lesen();
    void bauen_data();
    void bauen();
    void hinUndZurueck();
    void speicherwerte_data();
    void speicherwerte();
    void unveraendertDasGespeicherte();
};

void TestStundenplan::lesen_data()
{
    QTest::addColumn<QString>("text");
    // Compared as a string with what beschreibe() returns, so it needs that exact form: days in
    // week order, every period listed, no "..".
    QTest::addColumn<QString>("raster");
    QTest::addColumn<QStringList>("nichtGelesen");
    const QStringList alles;
    QTest::newRow("leer") << "" << "" << alles;
    QTest::newRow("gebaut") << "Mo 1/2(Halle),Do 3-5," << "Mo 1 2 [Halle]; Do 3 4 5" << alles;
    QTest::newRow("klein geschrieben") << "mo 1/2" << "Mo 1 2" << alles;
    QTest::newRow("ohne Blank") << "Mo1" << "Mo 1" << alles;
    QTest::newRow("ohne Zahl ist 0") << "Mo" << "Mo 0" << alles;
    QTest::newRow("Bruch abgeschnitten") << "Di 1.7" << "Di 1" << alles;
    // On reading, slash and dash both mean a span, so 2/5 presses 2 to 5 and not just the two
    // ends.
    QTest::newRow("Schrägstrich als Spanne") << "Mo 2/5" << "Mo 2 3 4 5" << alles;
    QTest::newRow("eine Stunde als Spanne") << "Mo 5-5" << "Mo 5" << alles;
    QTest::newRow("Raum mit Blank davor") << "Mo 1/2 (Halle)" << "Mo 1 2 [Halle]" << alles;
    QTest::newRow("Raum unverändert") << "Fr 0( Platz B )" << "Fr 0 [ Platz B ]" << alles;
    // Several entries for one day add up their periods, but each entry sets the room anew. Here
    // the second entry has none, so "Halle" is gone.
    QTest::newRow("letzter Eintrag setzt den Raum leer") << "Mo 1(Halle),Mo 5" << "Mo 1 5" << alles;
    QTest::newRow("letzter Eintrag setzt den Raum") << "Mo 1,Mo 5(Halle)" << "Mo 1 5 [Halle]" << alles;
    // Five commas put the entry in the sixth field, the last one that is read. One comma more, as
    // in the last row of this table, and it is reported instead.
    QTest::newRow("sechstes Feld") << ",,,,,Mo 1" << "Mo 1" << alles;
    QTest::newRow("alle Tage") << " Di 4 , Fr 0-1(Platz),mi 14,DO 2/3,MO 7" << "Mo 7; Di 4; Mi 14; Do 2 3; Fr 0 1 [Platz]"
                               << alles;
    // What the grid cannot show is named; a span it cannot hold presses
    // nothing, so that building again never widens it.
    QTest::newRow("rückwärts") << "Mo 14-0,Di 3" << "Di 3" << QStringList {"„Mo 14-0“ (Stunden rückwärts)"};
    // A refused span drops the whole entry, so its room does not reach the grid either.
    QTest::newRow("rückwärts mit Schrägstrich") << "Mo 5/3(Halle)" << "" << QStringList {"„Mo 5/3(Halle)“ (Stunden rückwärts)"};
    QTest::newRow("offen nach beiden Seiten") << "Mo -5/20" << "" << QStringList {"„Mo -5/20“ (Stunde außerhalb von 0 bis 14)"};
    QTest::newRow("über 14") << "Mo 3-20" << "" << QStringList {"„Mo 3-20“ (Stunde außerhalb von 0 bis 14)"};
    QTest::newRow("negativer Anfang") << "Mo -1/3" << "" << QStringList {"„Mo -1/3“ (Stunde außerhalb von 0 bis 14)"};
    // A span without one of its ends is no span from or to period 0.
    QTest::newRow("Spanne ohne Anfang") << "Mo -3,Di 2" << "Di 2" << QStringList {"„Mo -3“ (keine Stunde vor „-“)"};
    QTest::newRow("Spanne ohne Ende") << "Mo 4/(Halle)" << "" << QStringList {"„Mo 4/(Halle)“ (keine Stunde nach „/“)"};
    QTest::newRow("riesige Zahl") << "Mi 99999999999999" << "" << QStringList {"„Mi 99999999999999“ (Stunde außerhalb von 0 bis 14)"};
    // Only the room is lost here; the period before the bracket still counts.
    QTest::newRow("ohne schließende Klammer") << "Mo 1(Halle" << "Mo 1" << QStringList {"„Mo 1(Halle“ (Raum ohne schließende Klammer)"};
    // Entries are split at commas without regard to brackets, so one room with a comma ends up as
    // two reports.
    QTest::newRow("Komma im Raum") << "Mo 1(Halle 1, Nord)" << "Mo 1"
                                   << QStringList {"„Mo 1(Halle 1“ (Raum ohne schließende Klammer)", "„Nord)“ (kein Wochentag)"};
    QTest::newRow(") vor (") << "Mo 1)x(Halle)" << "Mo 1" << QStringList {"„Mo 1)x(Halle)“ („)“ vor „(“)"};
    QTest::newRow("anderer Tag") << "Sa 1" << "" << QStringList {"„Sa 1“ (kein Wochentag)"};
    QTest::newRow("siebtes Feld") << ",,,,,,Mo 1" << "" << QStringList {"„Mo 1“ (nach dem sechsten Eintrag)"};
}

void TestStundenplan::lesen()
{
    QFETCH(QString, text);
    QFETCH(QString, raster);
    QFETCH(QStringList, nichtGelesen);
    // The list starts filled to show that parsing replaces its content. If it only appended,
    // "vorher" would remain and every row would fail.
    QStringList gemeldet {"vorher"};
    QCOMPARE(beschreibe(Stundenplan::parseTimetable(text, &gemeldet)), raster);
    QCOMPARE(gemeldet, nichtGelesen);
    QCOMPARE(Stundenplan::nichtImRaster(gemeldet).isEmpty(), nichtGelesen.isEmpty());
}

void TestStundenplan::bauen_data()
{
    QTest::addColumn<QString>("raster");
    QTest::addColumn<QString>("text");
    QTest::newRow("leer") << "" << "";
    QTest::newRow("eine") << "Mo 3" << "Mo 3,";
    QTest::newRow("zwei") << "Mo 3 4" << "Mo 3/4,";
    QTest::newRow("drei") << "Mo 3..5" << "Mo 3-5,";
    // The text has one span per day, from the first pressed period to the last, so 1, 2 and 5
    // become 1-5 and the gap is lost.
    QTest::newRow("Lücke in der Spanne") << "Mo 1 2 5" << "Mo 1-5,";
    // Every pressed period counts for the span, the seventh and eighth too.
    QTest::newRow("sieben") << "Mo 0..6" << "Mo 0-6,";
    QTest::newRow("acht") << "Mo 1..8" << "Mo 1-8,";
    QTest::newRow("zwei Tage mit und ohne Raum") << "Mo 1 2 [Halle]; Do 3..5" << "Mo 1/2(Halle),Do 3-5,";
    QTest::newRow("Raum ohne Blanks") << "Fr 14 [  Halle ]" << "Fr 14(Halle),";
    QTest::newRow("nur Blanks im Raum") << "Di 0 [   ]" << "Di 0,";
    // A day without a pressed period is not written at all, and its room goes with it.
    QTest::newRow("Raum ohne Stunde") << "Mo 2; Di [Halle]" << "Mo 2,";
    QTest::newRow("alle fünf") << "Fr 1; Mi 2; Mo 3; Do 4; Di 5" << "Mo 3,Di 5,Mi 2,Do 4,Fr 1,";
}

void TestStundenplan::bauen()
{
    QFETCH(QString, raster);
    QFETCH(QString, text);
    // The fetched variable raster hides the helper function, hence the leading colons.
    QCOMPARE(Stundenplan::buildTimetable(::raster(raster)), text);
}

void TestStundenplan::hinUndZurueck()
{
    // A grid of one span per day, with a room or without, reads back as it
    // was built: each day alone, and all days at once.
    for (int tag = 0; tag < Stundenplan::Tage; ++tag)
        for (int von = 0; von < Stundenplan::Stunden; ++von)
            for (int bis = von; bis < Stundenplan::Stunden; ++bis)
                for (const QString &raum : {QString(), QStringLiteral("Halle 2")}) {
                    Raster r;
                    for (int p = von; p <= bis; ++p)
                        r.stunde[tag][p] = true;
                    r.raum[tag] = raum;
                    const QString text = Stundenplan::buildTimetable(r);
                    QVERIFY2(Stundenplan::parseTimetable(text) == r, qPrintable(text));
                }
    // Only gapless spans and rooms without outer blanks are used, since building would change
    // anything else and the grids would differ.
    const Raster alle = raster("Mo 0 [A]; Di 1 2; Mi 3..9 [B]; Do 14 [C]; Fr 0..14 [D]");
    QCOMPARE(Stundenplan::parseTimetable(Stundenplan::buildTimetable(alle)), alle);
}

void TestStundenplan::speicherwerte_data()
{
    QTest::addColumn<QString>("gebaut");
    QTest::addColumn<QString>("ort");
    QTest::newRow("leer") << "" << "";
    QTest::newRow("ohne Raum") << "Mo 1,Di 3," << "";
    QTest::newRow("Montag zuerst") << "Mo 1/2(Halle),Di 3(Platz)," << "Halle";
    // The place comes from the first entry that has a room, not from the first entry.
    QTest::newRow("erster Tag mit Raum") << "Mo 1,Di 3(Platz)," << "Platz";
    // The place ends at the first closing bracket, so "Hal)le" gives "Hal", while stuPla keeps the
    // full text.
    QTest::newRow(") im Raum") << "Mo 1(Hal)le)," << "Hal";
}

void TestStundenplan::speicherwerte()
{
    QFETCH(QString, gebaut);
    QFETCH(QString, ort);
    const Stundenplan::Speicherwerte w = Stundenplan::speicherwerte(gebaut);
    QCOMPARE(w.stuPla, gebaut); // the text whole, room parts included
    QCOMPARE(w.ort, ort);
}

void TestStundenplan::unveraendertDasGespeicherte()
{
    // The grid as read from the stored values gives those values back, a
    // place typed elsewhere and what the grid does not show included; any
    // change gives what the grid builds.
    const Stundenplan::Speicherwerte gespeichert {"Di 0,Sa 1,Mo 1(Halle 1, Nord),", "Turnhalle Süd"};
    const Raster gelesen = Stundenplan::parseTimetable(gespeichert.stuPla);
    // The same grid as new and as read means no change. Building would give "Mo 1,Di 0," and lose
    // the Saturday entry, the unclosed room and the separately typed place.
    QCOMPARE(Stundenplan::speicherwerte(gelesen, gelesen, gespeichert), gespeichert);
    Raster geaendert = gelesen;
    // Index 1 is Tuesday; this one room is enough to count as a change.
    geaendert.raum[1] = "Halle";
    QCOMPARE(Stundenplan::speicherwerte(geaendert, gelesen, gespeichert),
             (Stundenplan::Speicherwerte {"Mo 1,Di 0(Halle),", "Halle"}));
}

// The tests run without an application object. The moc include below is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestStundenplan)
#include "tst_stundenplan.moc"
