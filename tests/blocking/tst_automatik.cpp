// The automatic setting, headless with a fixed seed: subject by subject on
// a feasible year group (every student placed), on an infeasible one (stops
// at the named subject, nothing written), the next-subject mode, frozen
// courses left alone.
#include "BlockungsTestHilfe.h"

#include <memory>

using namespace BlockTest;

class TestAutomatik : public QObject {
    Q_OBJECT
private slots:
    void alleFaecherSetzen_data();
    void alleFaecherSetzen();
    void gleicherSeedGleichesErgebnis();
    void unloesbarBrichtAmFachAb();
    void naechstesFachAendertNichts();
    void gefrorenerKursBleibtUngesetzt();
};

namespace {

Laufumgebung lauf(unsigned seed)
{
    auto z = std::make_shared<Zufall>(seed);
    Laufumgebung l;
    l.zufall = [z](int n) { return (*z)(n); };
    return l;
}

// Deu, Mat, Eng with two courses each and Bio with three, none placed; 12
// students each choose Deu, Mat, Eng, every other one Bio.
void machbar(int bloecke)
{
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1", "Deu2", "Mat0", "Mat1", "Mat2", "Eng0", "Eng1", "Eng2", "Bio0", "Bio1",
                          "Bio2", "Bio3"})
        a.kurs(QString::fromLatin1(c));
    for (int i = 0; i < 12; ++i) {
        QStringList w = {"Deu0", "Mat0", "Eng0"};
        if (i % 2 == 0)
            w << "Bio0";
        a.schueler(QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')), w);
    }
    a.lade(bloecke, 0);
}

int wartende()
{
    int n = 0;
    for (int r = 1; r <= KursZahl(); ++r)
        n += int(ku(r, 5));
    return n;
}

// Every row of every table of the database, as text.
QString datenbank()
{
    QStringList out;
    for (const QVariantList &t : Fixture::rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        for (const QVariantList &r : Fixture::rows(QStringLiteral("SELECT * FROM \"%1\"").arg(t[0].toString())))
            for (const QVariant &v : r)
                out << v.toString();
    return out.join(QLatin1Char('|'));
}

} // namespace

void TestAutomatik::alleFaecherSetzen_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("bloecke");
    for (unsigned seed : {1u, 7u, 42u})
        for (int bloecke : {9, 12})
            QTest::addRow("seed %u, %d blocks", seed, bloecke) << seed << bloecke;
}

void TestAutomatik::alleFaecherSetzen()
{
    QFETCH(unsigned, seed);
    QFETCH(int, bloecke);
    TestEnv env;
    machbar(bloecke);
    Invarianten inv;
    const Fachautomatik r = modell().FachPruefSetz(true, QString(), Fachmodus(), lauf(seed));
    PRUEFE_MODELL(inv);
    QVERIFY2(r.meldung.isEmpty(), qPrintable(r.meldung));
    QCOMPARE(r.gesetzt.size(), 4);
    QVERIFY(r.ohneFach.isEmpty());
    QCOMPARE(wartende(), 0);
    for (int i = 1; i <= KursZahl(); ++i)
        if (!KuNam(i, 0).endsWith(QLatin1Char('0')))
            QVERIFY2(ku(i, 1) >= 1 && ku(i, 1) <= bloecke, qPrintable(KuNam(i, 0)));
    // Parallel courses are balanced.
    QVERIFY(std::abs(ku(k("Deu1"), 4) - ku(k("Deu2"), 4)) <= 1);
}

void TestAutomatik::gleicherSeedGleichesErgebnis()
{
    TestEnv env;
    machbar(12);
    const Modell start = modell();
    modell().FachPruefSetz(true, QString(), Fachmodus(), lauf(5));
    const Modell erster = modell();
    modell() = start;
    modell().FachPruefSetz(true, QString(), Fachmodus(), lauf(5));
    QVERIFY(modell() == erster);
}

void TestAutomatik::unloesbarBrichtAmFachAb()
{
    // Three subjects of two courses each in two blocks: once two are set,
    // every student is busy in both blocks and the third has no clean
    // proposal. Bio has one course only: it goes to the exclusion box.
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1", "Deu2", "Mat0", "Mat1", "Mat2", "Eng0", "Eng1", "Eng2", "Bio0", "Bio1"})
        a.kurs(QString::fromLatin1(c));
    for (int i = 0; i < 8; ++i)
        a.schueler(QStringLiteral("S%1").arg(i), {"Deu0", "Mat0", "Eng0", "Bio0"});
    a.lade(2, 0);
    const QString db = datenbank();
    Invarianten inv;
    for (bool tausch : {false, true}) {
        Fachmodus modus;
        modus.CheckExtrem = tausch;
        const Modell vorher = modell();
        const Fachautomatik r = modell().FachPruefSetz(true, QString(), modus, lauf(3));
        PRUEFE_MODELL(inv);
        QCOMPARE(r.abbruchFach, QStringLiteral("Eng"));
        QCOMPARE(r.gesetzt, (QStringList {QStringLiteral("Deu"), QStringLiteral("Mat")}));
        QCOMPARE(r.ohneFach, QStringLiteral(",Bio"));
        QString erwartet = QStringLiteral("Das Fach Eng kann nicht vollständig gesetzt werden!  Abbruch.");
        if (!tausch)
            erwartet += QStringLiteral("\nVersuchen Sie es mit 'Blockung mit Kurstausch'.");
        QCOMPARE(r.meldung, erwartet);
        // Deu and Mat stay set; Eng and Bio are untouched.
        QVERIFY(ku(k("Deu1"), 1) > 0 && ku(k("Mat2"), 1) > 0);
        QCOMPARE(ku(k("Eng1"), 1) + ku(k("Eng2"), 1) + ku(k("Bio1"), 1), qint64(0));
        QCOMPARE(datenbank(), db);
        modell() = vorher;
    }
}

void TestAutomatik::naechstesFachAendertNichts()
{
    TestEnv env;
    machbar(9);
    const Modell vorher = modell();
    const Fachautomatik r = modell().FachPruefSetz(false, QStringLiteral("Mat"), Fachmodus(), lauf(1));
    QVERIFY(modell() == vorher);
    QVERIFY(r.gesetzt.isEmpty());
    // Mat is left out; Deu, the upper of the two-course subjects, has the
    // fewest clean proposals.
    QCOMPARE(r.code, QStringLiteral("Deu"));
    QCOMPARE(r.kursAnzahl, 2);
    QCOMPARE(r.schueler, 12);
    QVERIFY(!r.vorschlaege.isEmpty());
    for (const QString &v : r.vorschlaege)
        QVERIFY(!v.contains(QLatin1Char('?')));
    // Asked again: the same subject.
    QCOMPARE(modell().FachPruefSetz(false, QStringLiteral("Mat"), Fachmodus(), lauf(2)).code, QStringLiteral("Deu"));
}

void TestAutomatik::gefrorenerKursBleibtUngesetzt()
{
    // Deu3 is frozen and unplaced with a student of its own: the run sets
    // the two other courses and never asks about the frozen one.
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1", "Deu2", "Deu3!2", "Mat0", "Mat1", "Mat2"})
        a.kurs(QString::fromLatin1(c));
    for (int i = 0; i < 8; ++i)
        a.schueler(QStringLiteral("S%1").arg(i), {i == 0 ? "Deu3" : "Deu0", "Mat0"});
    a.lade(6, 0);
    Invarianten inv;
    const Fachautomatik r = modell().FachPruefSetz(true, QString(), Fachmodus(), lauf(9));
    PRUEFE_MODELL(inv);
    QVERIFY2(r.meldung.isEmpty(), qPrintable(r.meldung));
    QCOMPARE(ku(k("Deu3"), 1), qint64(0));
    QCOMPARE(ku(k("Deu3"), 5), qint64(1));
    QVERIFY(ku(k("Deu1"), 1) > 0 && ku(k("Deu2"), 1) > 0);
    QCOMPARE(ku(k("Deu1"), 4) + ku(k("Deu2"), 4), qint64(7));
}

QTEST_GUILESS_MAIN(TestAutomatik)
#include "tst_automatik.moc"
