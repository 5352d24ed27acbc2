// A class stored with blanks around it by an older version ("10a ",
// " 10A") is that class wherever the lower stage asks for the students of
// a class: class filters, counts by class, course lists and overviews by
// class, the order letter.
#include "support/TestEnv.h"

#include "choices/WahlenIDaten.h"
#include "common/db/Db.h"
#include "common/text/Lookups.h"
#include "reports/SekIDaten.h"
#include "reports/SekIKurse.h"
#include "reports/SekIWahlen.h"
#include "reports/SportAuswertung.h"

#include <QtTest>

#include <functional>

namespace {

const QString J = QStringLiteral("10");

// Abel and Berg in 10a as an older version stored it, Cem in 10b; all
// three chose Frz in A1 and sit in its course.
qint64 anlegen()
{
    Fixture::yearGroup(J, "10", {{"JahrgWPA1", "Frz, Lat"}});
    Fixture::klasse(J, "10a", "a");
    Fixture::klasse(J, "10b", "b");
    Fixture::subject("Frz", "Französisch");
    Fixture::subject("Lat", "Latein");
    const qint64 frz = Fixture::course(J, 4, "Frz", "1", "WP4", 1);
    for (const auto &[name, klasse] : QList<QPair<QString, QString>> {{"Abel", "10a "}, {"Berg", " 10A"}, {"Cem", "10b"}}) {
        const qint64 nr = Fixture::student(J, name, "Ida", klasse);
        Fixture::choiceI(J, nr, 4, {"Frz"});
        Fixture::membership(nr, frz, J, 4);
    }
    return frz;
}

SekIBerichte::Kurs frzKurs()
{
    SekIBerichte::KursFilter f;
    f.jahrgang = J;
    f.art = 4;
    f.kursArt = QStringLiteral("WP4");
    return SekIBerichte::ladeKurse(f).at(0);
}

// How many students of class 10a the place finds.
using Zaehlung = std::function<int(qint64 kurs)>;

} // namespace

Q_DECLARE_METATYPE(Zaehlung)

class TestAlteKlassen : public QObject {
    Q_OBJECT
private slots:
    void klasseMitLeerzeichen_data();
    void klasseMitLeerzeichen();
};

void TestAlteKlassen::klasseMitLeerzeichen_data()
{
    QTest::addColumn<Zaehlung>("zaehlung");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("Wahleingabe: Klassenfilter")
        << Zaehlung([](qint64) { return int(WahlenIDaten::schueler(J, "10a").size()); }) << 2;
    QTest::newRow("Sport: Auswertung, Klassenfilter")
        << Zaehlung([](qint64) { return int(SportAuswertung::schueler(J, "10a").size()); }) << 2;
    QTest::newRow("Wahlen nach Klassen") << Zaehlung([](qint64) {
        const SekIBerichte::WahlADaten d = SekIBerichte::ladeWahlA(J, 4, false);
        return d.zahlen.at(0).at(0); // Frz, 10a
    }) << 2;
    QTest::newRow("Kursliste einer Klasse")
        << Zaehlung([](qint64) { return int(SekIBerichte::namen(frzKurs(), "10a").size()); }) << 2;
    QTest::newRow("Kursübersicht nach Klassen") << Zaehlung([](qint64) {
        const SekIBerichte::KursUebKlDaten d = SekIBerichte::ladeKursUebKl(J, {"10a"}, {false, false, false, true, false});
        return d.klassen.at(0).spalten.empty() ? 0 : int(d.klassen.at(0).spalten.at(0).mitglieder.size());
    }) << 2;
    QTest::newRow("Kurs mit Schülern der Klasse")
        << Zaehlung([](qint64 kurs) { return SekIBerichte::PruefKursKlasse(kurs, "10a") ? 2 : 0; }) << 2;
    QTest::newRow("Kennbuchstabe der Klasse")
        << Zaehlung([](qint64) { return globalsModule::holeKlasseID(J, "10a ") == 'a' ? 2 : 0; }) << 2;
}

void TestAlteKlassen::klasseMitLeerzeichen()
{
    QFETCH(Zaehlung, zaehlung);
    QFETCH(int, erwartet);
    TestEnv env;
    const qint64 kurs = anlegen();
    QCOMPARE(zaehlung(kurs), erwartet);
}

QTEST_MAIN(TestAlteKlassen)
#include "tst_alteklassen.moc"
