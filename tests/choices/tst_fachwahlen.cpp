// One subject once per student and area, whichever way the choice rows of
// the large area are written besides the choice window and its import: the
// sibling import, the way back to the introductory phase, and a
// lower-secondary year group's area-3 rows turned into area 6.
#include "support/TestEnv.h"
#include "yeargroups/GeschwisterFixture.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "start/YearGroupChoice.h"
#include "yeargroups/ImportOberstufe.h"
#include "yeargroups/OberstufeDaten.h"

#include <QtTest>

class TestFachwahlen : public QObject {
    Q_OBJECT
private slots:
    void geschwisterImport();
    void insBereich6_data();
    void insBereich6();
};

namespace {
// "SchNummer Fach/Kursart@Art" per row of the year group, in storage order.
QStringList wahlen(const QString &jahrgang)
{
    QStringList out;
    for (const QVariantList &r : Fixture::rows("SELECT SchNummer, Fach, Kursart, Art FROM SchWahl_II WHERE Jahrgang = ? "
                                               "ORDER BY rowid",
                                               {jahrgang}))
        out << QStringLiteral("%1 %2/%3@%4").arg(r.at(0).toString(), r.at(1).toString(), r.at(2).toString(), r.at(3).toString());
    return out;
}
} // namespace

void TestFachwahlen::geschwisterImport()
{
    // Anna sits in the sibling's Deu courses of both levels and in two
    // basic-level Mat courses: she holds each subject once, Deu at the
    // level of the course read last, filed under the catalogue's spelling
    // of the subject (the sibling's catalogue says "mat").
    TestEnv env;
    const QString pfad = GeschwisterFixture::oberstufe(QDir(env.root()).filePath("Oberstufe/Tavelor.rbd"));
    {
        GeschwisterFixture::Datei d(pfad);
        d.sql("INSERT INTO Kurse VALUES ('Q1', 2, 525, 'Deu', 'LK1', '', 5, '', 'Deutsch', 0, 0), "
              "('Q1', 2, 526, 'MAT', 'GK', '', 3, '', 'Mathe', 0, 0)");
        d.sql("INSERT INTO KurseSch VALUES (525, 2, 101), (526, 2, 101)");
    }
    const auto q = Geschwister::Datenbank::oeffne(pfad, globalsModule::Geschwisterschluessel);
    QVERIFY(q);
    ImportOberstufe::Auftrag a;
    a.jahrgang = "Q1";
    a.mitKursen = a.mitProfilen = a.mitSport = true;
    a.semester = 2;
    QVERIFY(ImportOberstufe::importiere(*q, a).ok);
    const qint64 anna = Db::scalar("SELECT SchNummer FROM Schueler WHERE Name = 'Abel'").toLongLong();
    QCOMPARE(Fixture::rows("SELECT Fach, Kursart, Art FROM SchWahl_II WHERE SchNummer = ? ORDER BY Fach", {anna}),
             (QList<QVariantList> {{"Deu", "eA", "3"}, {"mat", "K", "3"}}));
    // She keeps the sibling's memberships.
    QCOMPARE(Fixture::count("SchKurse", "SchNummer = ? AND Art = 3", {anna}), 4);
    QCOMPARE(Fixture::count("SchWahl_II"), 5);
}

void TestFachwahlen::insBereich6_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::newRow("zurück in die Vorstufe") << "Studienstufe";
    QTest::newRow("Jahrgang der SEK I gewählt") << "10";
}

void TestFachwahlen::insBereich6()
{
    // Deu stored in areas 3 and 6 keeps its first row when area 3 becomes
    // 6; another year group's doubled rows stay.
    QFETCH(QString, stufe);
    TestEnv env;
    Fixture::yearGroup("Q1", stufe);
    const qint64 a = Fixture::student("Q1", "Abel", "Anna");
    const qint64 b = Fixture::student("Q1", "Berg", "Ben");
    Fixture::choiceII("Q1", a, "Deu", "3", "eA");
    Fixture::choiceII("Q1", a, "deu", "6", "K");
    Fixture::choiceII("Q1", a, "Mat", "3", "K");
    Fixture::choiceII("Q1", a, "Eng", "6", "K");
    Fixture::choiceII("Q1", b, "Deu", "3", "K");
    Fixture::choiceII("Q2", a, "Deu", "6", "K");
    Fixture::choiceII("Q2", a, "Deu", "6", "K");

    QVERIFY(stufe == "10" ? YearGroupChoice::convertLargeAreaChoices("Q1") : OberstufeDaten::vorstufeKorrigieren("Q1"));
    QCOMPARE(wahlen("Q1"), (QStringList {QStringLiteral("%1 Deu/eA@6").arg(a), QStringLiteral("%1 Mat/K@6").arg(a),
                                         QStringLiteral("%1 Eng/K@6").arg(a), QStringLiteral("%1 Deu/K@6").arg(b)}));
    QCOMPARE(wahlen("Q2").size(), 2);
    QVERIFY(env.dialogs.shown.isEmpty());
}

QTEST_GUILESS_MAIN(TestFachwahlen)
#include "tst_fachwahlen.moc"
