// The German name order in every list and letter that orders students:
// surname, then first name; umlauts spelt out, accented letters with their
// base letter ("Åberg" among the A's, "Çelik" among the C's, not after
// "Zander"), "von der " left out. Read as the printouts and letters get
// their students.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "choices/WahlenIDaten.h"
#include "common/print/CourseOverview.h"
#include "reports/OStBestaetigung.h"
#include "reports/OStKurslisten.h"
#include "reports/OStProfile.h"
#include "reports/OStSchWahl.h"
#include "reports/OStUeberschneidungBerichte.h"
#include "reports/OStWahlliste.h"
#include "reports/SekIKurse.h"
#include "reports/SekIWahlen.h"
#include "reports/SportAuswertung.h"
#include "reports/SportBerichte.h"
#include "yeargroups/SchuelerDaten.h"

#include <QtTest>

#include <functional>

using namespace OStAuswertung;

namespace {

const QString Q1 = QStringLiteral("Q1");

// Stored in this order; the first names tell them apart.
const QList<QPair<QString, QString>> &gespeichert()
{
    // Each name guards one rule of the order. Bea is stored before Anna, so the two Abels come out
    // right only if the first name decides between equal surnames. Öztürk counts as "Oeztuerk" and
    // so follows Oertel (r before z). Ørsted counts as "Orsted" and follows both; read as
    // "Oersted" it would come before Oertel. Åberg read as "Aaberg" would come before Abel. Von
    // der Heide belongs under H, between Éluard and Oertel. The first names must stay distinct,
    // since the tests compare nothing else.
    static const QList<QPair<QString, QString>> namen {
        {"Zander", "Udo"}, {"Åberg", "Ole"},   {"Çelik", "Can"},   {"Abel", "Bea"},  {"Abel", "Anna"},
        {"von der Heide", "Paul"}, {"Öztürk", "Ali"}, {"Oertel", "Eva"}, {"Ørsted", "Ida"}, {"Éluard", "Marc"}};
    return namen;
}

// The same in the German order, by first name.
const QStringList Erwartet {"Anna", "Bea", "Ole", "Can", "Marc", "Paul", "Eva", "Ali", "Ida", "Udo"};

// Everyone in Deu 1 and Vol 1, with profile PrA as first choice and Vol as
// sports choice.
QList<qint64> anlegen()
{
    // Vol is entered as a sport of the year group as well as a subject and a course below.
    Fixture::yearGroup(Q1, QStringLiteral("St"), {{QStringLiteral("JahrgSport"), QStringLiteral("Vol")}});
    globalsModule::Jhrg = Q1;
    Fixture::subject(QStringLiteral("Deu"), QStringLiteral("Deutsch"), 3);
    Fixture::subject(QStringLiteral("Vol"), QStringLiteral("Volleyball"), 7);
    Fixture::subject(QStringLiteral("PrA"), QStringLiteral("Profil Alpha"), 8);
    // Only the profile itself is stored here, not a choice of it. Rows that need the choice add it
    // through profilFuerAlle or choiceI, and the row for students without a profile relies on
    // there being none.
    Db::exec(QStringLiteral("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel, ProfilFach1) "
                            "VALUES (1, 'Q1', 'Alpha', 'PrA', 'Deu')"));
    // Both courses hold all ten students, in different blocks, so the same data serves the course
    // lists, the sports lists and the overlap of Deu with Vol.
    const qint64 deu = Fixture::course(Q1, 3, QStringLiteral("Deu"), QStringLiteral("1"), QStringLiteral("K"), 1);
    const qint64 vol = Fixture::course(Q1, 7, QStringLiteral("Vol"), QStringLiteral("1"), QStringLiteral("S"), 2);
    QList<qint64> out;
    for (const auto &[name, vorname] : gespeichert()) {
        // Students are created in stored order, which differs from the expected one, so a list
        // that merely keeps the order of creation fails.
        const qint64 nr = Fixture::student(Q1, name, vorname, QStringLiteral("V1"));
        Fixture::membership(nr, deu, Q1, 3);
        Fixture::membership(nr, vol, Q1, 7);
        Fixture::choiceI(Q1, nr, 7, {QStringLiteral("Vol")});
        out << nr;
    }
    // The numbers go back in stored order; they serve for adding choices, not as a sorted result.
    return out;
}

// Lower secondary "08": everyone in Fra 1 (WP34, area 2).
void anlegenSekI()
{
    Fixture::yearGroup(QStringLiteral("08"), QStringLiteral("SI"));
    globalsModule::Jhrg = QStringLiteral("08");
    Fixture::klasse(QStringLiteral("08"), QStringLiteral("8a"), QStringLiteral("a"));
    Fixture::subject(QStringLiteral("Fra"), QStringLiteral("Französisch"));
    const qint64 fra = Fixture::course(QStringLiteral("08"), 2, QStringLiteral("Fra"), QStringLiteral("1"), QStringLiteral("WP34"), 1);
    // The same ten names as in the upper stage, so one expected order serves both tests. No
    // choices are stored; a row that needs some writes them itself.
    for (const auto &[name, vorname] : gespeichert())
        Fixture::membership(Fixture::student(QStringLiteral("08"), name, vorname, QStringLiteral("8a")), fra, QStringLiteral("08"), 2);
}

// Call this after anlegen and before the report is loaded: it needs the student numbers, and PrA
// must stand first for a student to count as a first choice of the profile.
void profilFuerAlle(const QList<qint64> &nummern)
{
    for (qint64 nr : nummern)
        Fixture::choiceI(Q1, nr, 8, {QStringLiteral("PrA")});
}

// Keeps the order it is given. Sorting here would hide a wrong order in the list under test.
QStringList vornamen(const std::vector<Drucken::Name> &namen)
{
    QStringList out;
    for (const Drucken::Name &n : namen)
        out << n.vorname;
    return out;
}

// The first names in the order a list or letter holds its students.
using Folge = std::function<QStringList(const QList<qint64> &)>;

} // namespace

// Lets QtTest carry the function as a column of test data. The macro has to stand outside every
// namespace and ahead of the first addColumn or QFETCH with this type.
Q_DECLARE_METATYPE(Folge)

class TestNamensfolge : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before each data row, so choices written by one row don't reach the next.
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }
    void deutscheFolge_data();
    void deutscheFolge();
    void deutscheFolgeSekI_data();
    void deutscheFolgeSekI();

private:
    std::unique_ptr<TestEnv> env;
};

// QtTest calls this before init, when no environment exists yet. The rows therefore only store
// functions; anything that touches the database belongs inside the lambda, which runs after
// anlegen.
void TestNamensfolge::deutscheFolge_data()
{
    QTest::addColumn<Folge>("folge");
    QTest::newRow("Oberstufe: Wahlen (alle Schüler mit ihren Wahlen)") << Folge([](const QList<qint64> &) {
        QStringList out;
        for (const SchWahl::Schueler &s : SchWahl::lade(Q1, false).schueler)
            out << s.person.vorname;
        return out;
    });
    QTest::newRow("Bestätigung der Kurswahl") << Folge([](const QList<qint64> &) {
        QStringList out;
        for (const Belegbogen::Bogen &b : Belegbogen::lade(Jahrgang::laden(Q1), 3, QStringLiteral("2024/25"), QString(), false).boegen)
            out << b.vorname;
        return out;
    });
    // Must not call profilFuerAlle: with a profile choice the students would drop off this list.
    QTest::newRow("Oberstufe: Schüler ohne Profil") << Folge([](const QList<qint64> &) {
        return vornamen(KontrolleProfil::lade(Q1).namen);
    });
    QTest::newRow("Oberstufe: Profilliste") << Folge([](const QList<qint64> &nummern) {
        profilFuerAlle(nummern);
        return vornamen(ProfListe::lade(Jahrgang::laden(Q1), 8, QStringLiteral("PrA")).namen);
    });
    QTest::newRow("Oberstufe: Profilwahlen + Niveau der Kernfächer") << Folge([](const QList<qint64> &nummern) {
        profilFuerAlle(nummern);
        QStringList out;
        for (const ProfKern::Zeile &z : ProfKern::lade(Jahrgang::laden(Q1), 8, QStringLiteral("PrA")).schueler)
            out << z.name.vorname;
        return out;
    });
    QTest::newRow("Oberstufe: Wahlen der Sportkurse") << Folge([](const QList<qint64> &) {
        QStringList out;
        for (const Wahlliste::Schueler &s : Wahlliste::lade(Jahrgang::laden(Q1), 7, 7, QStringLiteral("Wahlen der Sportkurse ")).schueler)
            out << s.person.vorname;
        return out;
    });
    QTest::newRow("Kursübersicht") << Folge([](const QList<qint64> &) {
        // Deu 1 is the only course of its subject, so the first entry is the one holding all ten.
        return vornamen(KursUebersicht::lade(Q1, QStringLiteral("Deu"), 3).at(0).namen);
    });
    QTest::newRow("Oberstufe: Kurs-/Fachlisten") << Folge([](const QList<qint64> &) {
        return vornamen(Kurslisten::ladeFach(Q1, QStringLiteral("Deu"), QStringLiteral("Studienstufe"), {}).kurse.at(0).namen);
    });
    QTest::newRow("Sport: Kursliste") << Folge([](const QList<qint64> &) {
        // A row gets only the student numbers, so the course number is looked up. Vol 1 is the
        // only course with Art 7, which makes the result unique.
        const qint64 vol = Db::scalar(QStringLiteral("SELECT KursNummer FROM Kurse WHERE Art = 7")).toLongLong();
        return vornamen(SportBerichte::ladeFachKurs(Q1, {vol}).kurse.at(0).namen);
    });
    QTest::newRow("Oberstufe: Profil mit Ersatzwahlen, Erstwahl") << Folge([](const QList<qint64> &nummern) {
        profilFuerAlle(nummern);
        return vornamen(ProfErsatz::lade(Q1, QStringLiteral("PrA")).erstwahlNamen);
    });
    QTest::newRow("Oberstufe: Profil mit Ersatzwahlen, Ersatzwahl 1") << Folge([](const QList<qint64> &nummern) {
        // PrA goes in second place behind PrB, which makes it the first substitute. With
        // profilFuerAlle it would be the first choice and ersatz1 would stay empty.
        for (qint64 nr : nummern)
            Fixture::choiceI(Q1, nr, 8, {QStringLiteral("PrB"), QStringLiteral("PrA")});
        QStringList out;
        for (const ProfErsatz::Ersatz &e : ProfErsatz::lade(Q1, QStringLiteral("PrA")).ersatz1)
            out << e.name.vorname;
        return out;
    });
    QTest::newRow("Oberstufe: Überschneidungen zweier Fächer") << Folge([](const QList<qint64> &) {
        QStringList out;
        // These names come as finished text, so the first name is cut out: "Abel, Anna(V1)" gives
        // "Anna(V1)" after the comma and then "Anna" before the bracket. Nothing is trimmed, so a
        // blank left before the bracket would break the comparison.
        for (const QString &n : Ueberschneidung::ladePruefListe(Q1, QStringLiteral("Deu"), QStringLiteral("Vol")).namen)
            out << n.section(QStringLiteral(", "), 1).section(QLatin1Char('('), 0, 0);
        return out;
    });
    QTest::newRow("Sport: Fach, Schüler, Ersatzwahlen") << Folge([](const QList<qint64> &) {
        // The lower stage's loader is used for sports too, with area 7. Vol is everyone's first
        // choice from anlegen, so they appear under wahlNamen rather than among the substitutes.
        return vornamen(SekIBerichte::ladeErsatz(Q1, QStringLiteral("SchWahl_I"), QStringLiteral("Sport"), QStringLiteral("Vol"), 7)
                            .wahlNamen);
    });
    QTest::newRow("Sport: Auswertung, Schülerliste") << Folge([](const QList<qint64> &) {
        QStringList out;
        for (const SportAuswertung::Schueler &s : SportAuswertung::schueler(Q1))
            out << s.vorname;
        return out;
    });
}

void TestNamensfolge::deutscheFolge()
{
    QFETCH(Folge, folge);
    // The data must exist before the row's function runs, as that function may add choices and
    // then loads the list. Comparing whole lists also catches a missing or doubled student.
    const QList<qint64> nummern = anlegen();
    QCOMPARE(folge(nummern), Erwartet);
}

void TestNamensfolge::deutscheFolgeSekI_data()
{
    QTest::addColumn<Folge>("folge");
    QTest::newRow("SEK I: Kursliste") << Folge([](const QList<qint64> &) {
        return vornamen(SekIBerichte::ladeFachKurs(QStringLiteral("Kurse"), QStringLiteral("Fra"), QStringLiteral("WP34"), 2,
                                                   QStringLiteral("08"))
                            .kurse.at(0)
                            .namen);
    });
    QTest::newRow("SEK I: Fach, Schüler, Ersatzwahlen") << Folge([](const QList<qint64> &) {
        // Fra as the first substitute: the list's lower part.
        QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = '08' ORDER BY rowid"));
        // The numbers are read from the table because the lower stage test passes an empty list.
        // Fra stands third, behind Spa and Lat, which puts the students in the ersatz part.
        while (Db::next(q))
            Fixture::choiceI(QStringLiteral("08"), q.value(0).toLongLong(), 2,
                             {QStringLiteral("Spa"), QStringLiteral("Lat"), QStringLiteral("Fra")});
        QStringList out;
        for (const SekIBerichte::ErsatzEintrag &e :
             SekIBerichte::ladeErsatz(QStringLiteral("08"), QStringLiteral("SchWahl_I"), QStringLiteral("WP34"), QStringLiteral("Fra"), 2)
                 .ersatz)
            out << e.name.vorname;
        return out;
    });
    QTest::newRow("SEK I: Wahleingabe, Schülerliste") << Folge([](const QList<qint64> &) {
        QStringList out;
        for (const WahlenIDaten::Schueler &s : WahlenIDaten::schueler(QStringLiteral("08"), QString()))
            out << s.vorname;
        return out;
    });
    QTest::newRow("Jahrgangsfenster: Schülerliste") << Folge([](const QList<qint64> &) {
        QStringList out;
        for (const SchuelerDaten::Schueler &s : SchuelerDaten::liste(QStringLiteral("08")))
            out << s.vorname;
        return out;
    });
}

void TestNamensfolge::deutscheFolgeSekI()
{
    QFETCH(Folge, folge);
    anlegenSekI();
    // anlegenSekI returns no numbers, so the rows get an empty list and must not rely on their
    // parameter.
    QCOMPARE(folge({}), Erwartet);
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included at the end.
QTEST_MAIN(TestNamensfolge)
#include "tst_namensfolge.moc"
