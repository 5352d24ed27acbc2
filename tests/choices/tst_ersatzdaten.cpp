// The substitute-choice window's database work without the window: the
// rows it reads, the exchange of one drop with the courses that follow it,
// the conversion into first choices and the doubling of a profile.
#include "choices/ersatz_fixture.h"

#include "choices/ErsatzDaten.h"
#include "common/db/Jahrgang.h"
#include "common/text/Counting.h"

#include <QtTest>

using namespace Ersatz;
using WahlenITest::kurse;
using WahlenITest::stand;
using WahlenITest::wahlzeile;

class TestErsatzDaten : public QObject {
    Q_OBJECT
private slots:
    void zeilenUndListen();
    void zweiSchuelerEinesNamens();
    void zaehltWieFachSummeR();
    void tauschHinUndZurueck();
    void ohneTauschBleibtAlles();
    void gespeicherteRollenEntscheiden();
    void fehlerNimmtDenGanzenDropZurueck();
    void umwandeln();
    void umwandelnFehlerNimmtAllesZurueck();
    void verdoppeln();
    void verdoppelnAbgelehnt();
    void verdoppelnFehler();
};

namespace {
QStringList namen(const QList<Listenzeile> &l)
{
    QStringList out;
    for (const Listenzeile &z : l)
        out << z.label + (z.ersatz ? QStringLiteral(" *") : QString()) + (z.inklusion ? QStringLiteral(" I") : QString());
    return out;
}
} // namespace

void TestErsatzDaten::zeilenUndListen()
{
    TestEnv env;
    const auto s = ErsatzTest::sek1();
    // A row without a student of the year group keeps the lists usable.
    Fixture::choiceI("07", 999, 1, {"Bio", "Che", "Inf", "Mus"});
    Fixture::choiceI("08", s.abel, 1, {"Bio", "Che", "Inf", "Mus"});
    Db::exec("UPDATE SchWahl_I SET R1 = 3, R3 = 1 WHERE SchNummer = ?", {s.brandt});

    const QList<Schuelerzeile> z = lesen("07", 1);
    QCOMPARE(z.size(), 4);
    QCOMPARE(z.at(1).label, QStringLiteral("v.Brandt, Ben(7b)"));
    QCOMPARE(z.at(1).klasse, QStringLiteral("7b"));
    QVERIFY(z.at(2).inklusion);
    QCOMPARE(z.at(3).label, QString());

    QCOMPARE(namen(eigeneListe(z, "Inf", 1)), (QStringList {"v.Brandt, Ben(7b) *", "Conrad, Clara(7a) I"}));
    QCOMPARE(namen(eigeneListe(z, "bio", 1)), (QStringList {"Abel, Anna(7a)", QString()}));
    // Inf in work: Bio lists the students with an unused Inf substitute.
    QCOMPARE(namen(spalte(z, "Bio", "Inf", 1)), (QStringList {"Abel, Anna(7a)", QString()}));
    QCOMPARE(namen(spalte(z, "Inf", "Inf", 1)), namen(eigeneListe(z, "Inf", 1)));
    QVERIFY(spalte(z, keinFach(), "Inf", 1).isEmpty());

    // Name order: umlauts spelt out, the class's first two characters
    // appended; equal keys keep their order.
    QList<Listenzeile> l {{1, "v.Brandt, Ben(7b)", "7b"}, {2, "Abel, Anna(7a)", "7a"}, {3, "Ärger, Udo(7a)", "7a"},
                          {4, "Abel, Anna(7a)", "7a"}, {5, "Abel, Anna(7a)", "5a"}};
    sortieren(l);
    QList<qint64> nummern;
    for (const Listenzeile &r : l)
        nummern << r.schNr;
    QCOMPARE(nummern, (QList<qint64> {5, 2, 4, 3, 1}));
}

void TestErsatzDaten::zaehltWieFachSummeR()
{
    TestEnv env;
    const auto s = ErsatzTest::sek1();
    Db::exec("UPDATE SchWahl_I SET R1 = 3, R3 = 1 WHERE SchNummer = ?", {s.brandt});
    Fixture::choiceI("07", 999, 1, {"Inf", "Kun", "Inf", "Mus"}, {1, 3, 2, 4});
    const QList<Wahl> w = wahlen(lesen("07", 1));
    const QString cond = QStringLiteral("Jahrgang = ? AND Art = ? AND Fach1 = ?");
    for (const QString code : {"Bio", "Che", "Inf", "Mus", "Kun"}) {
        const QVariantList werte {"07", 1, code};
        QCOMPARE(spaltenZahl(w, code, 1), globalsModule::FachSummeR(1, cond, werte) + globalsModule::FachSummeR(2, cond, werte));
        const Zahlen n = zahlen(w, code);
        QCOMPARE(n.ersatz, globalsModule::FachSummeR(3, cond, werte) + globalsModule::FachSummeR(4, cond, werte));
        QCOMPARE(spaltenZahl(w, code, 8), globalsModule::FachSummeR(1, cond, werte));
    }
}

void TestErsatzDaten::tauschHinUndZurueck()
{
    TestEnv env;
    const auto s = ErsatzTest::sek1();
    // Inf in work, Abel dragged from Bio: the roles of slots 1 and 3
    // exchange; he leaves Bio 1 and enters the base course of Inf, which
    // is created.
    QVERIFY(ablegen("07", 1, {s.abel}, "Inf", "Bio"));
    QCOMPARE(wahlzeile(s.abel), QStringLiteral("Bio/3 Che/2 Inf/1 Mus/4"));
    QCOMPARE(kurse(s.abel), (QStringList {"Che/0", "Inf/0"}));
    QCOMPARE(ErsatzTest::groesse(s.bio1), 0);
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel = 'Inf' AND KursNr = '0' AND KursArt = 'WP12' AND Art = 1"), 1);
    QVERIFY(WahlenITest::groessenStimmen());

    // Back, with Bio in work and two candidates of Inf in one drop.
    QVERIFY(ablegen("07", 1, {s.abel, s.conrad}, "Bio", "Inf"));
    QCOMPARE(wahlzeile(s.abel), QStringLiteral("Bio/1 Che/2 Inf/3 Mus/4"));
    QCOMPARE(kurse(s.abel), (QStringList {"Bio/0", "Che/0"}));
    QCOMPARE(wahlzeile(s.conrad), QStringLiteral("Inf/3 Che/2 Bio/1 Mus/4"));
    QCOMPARE(kurse(s.conrad), (QStringList {"Bio/0", "Che/0"}));
    QCOMPARE(Fixture::count("SchKurse", "KursNummer IN (SELECT KursNummer FROM Kurse WHERE FachKuerzel = 'Inf')"), 0);
    QVERIFY(WahlenITest::groessenStimmen());
}

void TestErsatzDaten::ohneTauschBleibtAlles()
{
    TestEnv env;
    const auto s = ErsatzTest::sek1();
    const QStringList vorher = stand();
    // Kun stands in no slot, Deu neither, Diehl has no row: no role is
    // exchanged, so no course changes either.
    QVERIFY(ablegen("07", 1, {s.abel, s.diehl}, "Kun", "Bio"));
    QVERIFY(ablegen("07", 1, {s.abel}, "Inf", "Deu"));
    QCOMPARE(fachWechsel("07", 1, s.diehl, "Inf", "Bio"), Wechsel::KeineZeile);
    QCOMPARE(fachWechsel("07", 1, s.abel, "Kun", "Bio"), Wechsel::KeinTausch);
    QCOMPARE(stand(), vorher);
    QVERIFY(env.dialogs.shown.isEmpty());
    // A number without a student in the year group: nothing is written,
    // not even for the others of the drop.
    QVERIFY(!ablegen("07", 1, {s.abel, 4711}, "Inf", "Bio"));
    QCOMPARE(stand(), vorher);
    QCOMPARE(env.dialogs.texts().size(), 1);
}

void TestErsatzDaten::gespeicherteRollenEntscheiden()
{
    TestEnv env;
    const auto s = ErsatzTest::sek1();
    // The same drop twice: the second finds Bio no longer counting and
    // changes nothing.
    QVERIFY(ablegen("07", 1, {s.abel}, "Inf", "Bio"));
    const QStringList einmal = stand();
    QVERIFY(ablegen("07", 1, {s.abel}, "Inf", "Bio"));
    QCOMPARE(fachWechsel("07", 1, s.abel, "Inf", "Bio"), Wechsel::KeinTausch);
    QCOMPARE(stand(), einmal);
    QCOMPARE(wahlzeile(s.abel), QStringLiteral("Bio/3 Che/2 Inf/1 Mus/4"));

    // Brandt sits in the base course of Inf already: he gets no second
    // membership there.
    const qint64 infBasis = Db::scalar("SELECT KursNummer FROM Kurse WHERE FachKuerzel = 'Inf' AND KursNr = '0'").toLongLong();
    Fixture::membership(s.brandt, infBasis, "07", 1);
    QCOMPARE(fachWechsel("07", 1, s.brandt, "Inf", "Bio"), Wechsel::Getauscht);
    QCOMPARE(wahlzeile(s.brandt), QStringLiteral("Bio/3 Mus/2 Inf/1 Che/4"));
    QCOMPARE(kurse(s.brandt), (QStringList {"Inf/0", "Mus/0"}));
    QVERIFY(WahlenITest::groessenStimmen());

    // Profiles: Groß's second choice counts; an exchange from Che, which
    // does not count for him, changes nothing. Emde's exchange from Bio to
    // Che gives him the hours of Che (4 + 2 + 3, Bio has 1 + 2 + 3).
    const auto o = ErsatzTest::profile();
    Db::exec("UPDATE Profile SET Pro1Stdn = 1 WHERE ProfilKuerzel = 'Bio'");
    QCOMPARE(fachWechsel("Q1", 8, o.gross, "Phy", "Che"), Wechsel::KeinTausch);
    QCOMPARE(fachWechsel("Q1", 8, o.emde, "Che", "Bio"), Wechsel::Getauscht);
    QCOMPARE(wahlzeile(o.emde, 8, "Q1"), QStringLiteral("Bio/2 Che/1 Phy/3 /0"));
    QCOMPARE(Db::scalar("SELECT Wostu FROM Schueler WHERE SchNummer = ?", {o.emde}).toInt(), 9);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestErsatzDaten::fehlerNimmtDenGanzenDropZurueck()
{
    TestEnv env;
    const auto s = ErsatzTest::sek1();
    const QStringList vorher = stand();
    // The second student's course entry fails: the first student's
    // exchange and his courses go back too.
    ErsatzTest::sperren("SchKurse", "INSERT", QStringLiteral("NEW.SchNummer = %1").arg(s.brandt));
    QVERIFY(!ablegen("07", 1, {s.abel, s.brandt}, "Inf", "Bio"));
    QCOMPARE(stand(), vorher);
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestErsatzDaten::umwandeln()
{
    TestEnv env;
    const auto s = ErsatzTest::sek1();
    Db::exec("UPDATE SchWahl_I SET R1 = 3, R2 = 4, R3 = 1, R4 = 2 WHERE SchNummer = ?", {s.abel});
    Db::exec("UPDATE SchWahl_I SET R1 = 2, R2 = 1 WHERE SchNummer = ?", {s.brandt});
    const auto o = ErsatzTest::profile();
    const QStringList kurseVorher = Fixture::snapshot("SchKurse") + Fixture::snapshot("Kurse");

    // Slot 1 first, slot 2 on the second run, then nothing; a row swapped
    // in role only stays.
    int n = -1;
    QVERIFY(Ersatz::umwandeln("07", 1, &n));
    QCOMPARE(n, 1);
    QCOMPARE(wahlzeile(s.abel), QStringLiteral("Inf/1 Che/4 Bio/3 Mus/2"));
    QVERIFY(Ersatz::umwandeln("07", 1, &n));
    QCOMPARE(wahlzeile(s.abel), QStringLiteral("Inf/1 Mus/2 Bio/3 Che/4"));
    const QStringList nachZwei = Fixture::snapshot("SchWahl_I");
    QVERIFY(Ersatz::umwandeln("07", 1, &n));
    QCOMPARE(n, 0);
    QCOMPARE(Fixture::snapshot("SchWahl_I"), nachZwei);
    QCOMPARE(wahlzeile(s.brandt), QStringLiteral("Bio/2 Mus/1 Inf/3 Che/4"));
    // The memberships stay: the subjects that count are the same.
    QCOMPARE(Fixture::snapshot("SchKurse") + Fixture::snapshot("Kurse"), kurseVorher);

    // Profiles: the counting profile goes to slot 1; the other areas stay.
    QVERIFY(Ersatz::umwandeln("Q1", 8, &n));
    QCOMPARE(n, 1);
    QCOMPARE(wahlzeile(o.gross, 8, "Q1"), QStringLiteral("Bio/1 Che/2 Phy/3 /0"));
    QCOMPARE(wahlzeile(o.emde, 8, "Q1"), QStringLiteral("Bio/1 Che/2 Phy/3 /0"));
    QCOMPARE(wahlzeile(s.abel), QStringLiteral("Inf/1 Mus/2 Bio/3 Che/4"));
}

void TestErsatzDaten::umwandelnFehlerNimmtAllesZurueck()
{
    TestEnv env;
    const auto s = ErsatzTest::sek1();
    Db::exec("UPDATE SchWahl_I SET R1 = 3, R3 = 1 WHERE SchNummer IN (?, ?)", {s.abel, s.conrad});
    const QStringList vorher = stand();
    ErsatzTest::sperren("SchWahl_I", "UPDATE", QStringLiteral("OLD.SchNummer = %1").arg(s.conrad));
    QVERIFY(!Ersatz::umwandeln("07", 1));
    QCOMPARE(stand(), vorher);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestErsatzDaten::verdoppeln()
{
    TestEnv env;
    const auto o = ErsatzTest::profile();
    ErsatzTest::profil("Q2", 9, "Mus", "Musik");
    // Bix is in the catalogue already (a doubling in another year group).
    Fixture::subject("Bix", "Biologie", 8);
    const qint64 hans = Fixture::student("Q1", "Hahn", "Hans", "Q1");
    Jahrgang j = Jahrgang::laden("Q1");

    // The working list of Bio: Emde (slot 1), Gross (slot 2 taken into
    // account) and Hans without a profile row.
    QCOMPARE(Ersatz::verdoppeln(j, "Bio", {o.emde, o.gross, hans}), Verdopplung::Fertig);
    const auto neu = Fixture::rows("SELECT ProfilNummer, ProfilName, ProfilFach1, Pro1Stdn, PF1Lehrer, ProfilFach3, Pro3Stdn, "
                                   "PF3Lehrer, ProfilFach5 IS NULL FROM Profile WHERE Jahrgang = 'Q1' AND ProfilKuerzel = 'Bix'");
    QCOMPARE(neu.size(), 1);
    QCOMPARE(neu.first(), (QVariantList {10, "Biologie 2", "Bio", 4, "", "Mat", 3, "", 1}));
    QCOMPARE(Fixture::count("Faecher", "FachKuerzel = 'Bix'"), 1);
    QCOMPARE(Db::scalar("SELECT JahrgProfile FROM Jahrgaenge WHERE Jahrgang = 'Q1'").toString(), QStringLiteral("Bix, Bio, Che, Phy"));
    QCOMPARE(j.liste(8), (QStringList {"Bix", "Bio", "Che", "Phy"}));
    QCOMPARE(j, Jahrgang::laden("Q1"));
    // Only the student for whom Bio counts through slot 1 gets Bix as an
    // unused substitute in slot 3.
    QCOMPARE(wahlzeile(o.emde, 8, "Q1"), QStringLiteral("Bio/1 Che/2 Bix/3 /4"));
    QCOMPARE(wahlzeile(o.gross, 8, "Q1"), QStringLiteral("Che/2 Bio/1 Phy/3 /0"));
    QCOMPARE(wahlzeile(hans, 8, "Q1"), QStringLiteral("-"));

    // A new catalogue code is numbered after the highest.
    const qint64 hoechste = Db::scalar("SELECT MAX(FachNummer) FROM Faecher").toLongLong();
    QCOMPARE(Ersatz::verdoppeln(j, "Che", {}), Verdopplung::Fertig);
    QCOMPARE(Db::scalar("SELECT FachNummer FROM Faecher WHERE FachKuerzel = 'Chx'").toLongLong(), hoechste + 1);
    QCOMPARE(Db::scalar("SELECT Fachname FROM Faecher WHERE FachKuerzel = 'Chx'").toString(), QStringLiteral("Chemie"));
    QCOMPARE(j.liste(8), (QStringList {"Chx", "Bix", "Bio", "Che", "Phy"}));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestErsatzDaten::verdoppelnAbgelehnt()
{
    TestEnv env;
    const auto o = ErsatzTest::profile();
    Jahrgang j = Jahrgang::laden("Q1");
    QCOMPARE(Ersatz::verdoppeln(j, "Bio", {}), Verdopplung::Fertig);
    const QStringList vorher = Fixture::snapshot("Profile") + Fixture::snapshot("Faecher") + Fixture::snapshot("Jahrgaenge")
                               + Fixture::snapshot("SchWahl_I");
    env.dialogs.clear();

    // Bix exists: Bio again, Bil (same first letters) and Bix itself are refused.
    ErsatzTest::profil("Q1", 20, "Bil", "Bildende Kunst");
    for (const QString code : {"Bio", "Bil", "Bix"})
        QCOMPARE(Ersatz::verdoppeln(j, code, {o.emde}), Verdopplung::Abgelehnt);
    QCOMPARE(env.dialogs.texts(), QStringList(3, QStringLiteral("Profilkürzel Bix wird schon benutzt.")));
    // No profile in work, no profile row.
    env.dialogs.clear();
    QCOMPARE(Ersatz::verdoppeln(j, QString(), {o.emde}), Verdopplung::Abgelehnt);
    QCOMPARE(Ersatz::verdoppeln(j, "Kun", {o.emde}), Verdopplung::Abgelehnt);
    QCOMPARE(env.dialogs.texts(),
             (QStringList {"Bitte zuerst mit 'Profil bearbeiten' ein Profil in Arbeit nehmen.",
                           "Das Profil Kun ist im Jahrgang Q1 nicht angelegt und kann nicht verdoppelt werden."}));
    Db::exec("DELETE FROM Profile WHERE ProfilKuerzel = 'Bil'");
    QCOMPARE(Fixture::snapshot("Profile") + Fixture::snapshot("Faecher") + Fixture::snapshot("Jahrgaenge")
                 + Fixture::snapshot("SchWahl_I"),
             vorher);
    QCOMPARE(j, Jahrgang::laden("Q1"));
}

void TestErsatzDaten::verdoppelnFehler()
{
    TestEnv env;
    const auto o = ErsatzTest::profile();
    Jahrgang j = Jahrgang::laden("Q1");
    const Jahrgang vorherJ = j;
    const QStringList vorher = Fixture::snapshot("Profile") + Fixture::snapshot("Faecher") + Fixture::snapshot("Jahrgaenge")
                               + Fixture::snapshot("SchWahl_I");
    // The last step fails: nothing of the doubling stays, nor in memory.
    ErsatzTest::sperren("SchWahl_I", "UPDATE");
    QCOMPARE(Ersatz::verdoppeln(j, "Bio", {o.emde}), Verdopplung::Fehler);
    QCOMPARE(Fixture::snapshot("Profile") + Fixture::snapshot("Faecher") + Fixture::snapshot("Jahrgaenge")
                 + Fixture::snapshot("SchWahl_I"),
             vorher);
    QCOMPARE(j, vorherJ);
    QCOMPARE(j.liste(8), Jahrgang::laden("Q1").liste(8));
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

// Three "Krüger, Jan-Ole" read apart by their numbers (the label shows
// the class anyway).
void TestErsatzDaten::zweiSchuelerEinesNamens()
{
    TestEnv env;
    ErsatzTest::sek1();
    const qint64 a = Fixture::student("07", "Krüger", "Jan-Ole", "7a");
    const qint64 b = Fixture::student("07", "Krüger", "Jan-Ole", "7a");
    const qint64 c = Fixture::student("07", "Krüger", "Jan-Ole", "7b");
    for (qint64 nr : {a, b, c})
        Fixture::choiceI("07", nr, 1, {"Bio", "Che", "Inf", "Mus"});
    QStringList labels;
    for (const Schuelerzeile &z : lesen("07", 1))
        if (z.label.startsWith(QStringLiteral("Krüger")))
            labels << z.label;
    QCOMPARE(labels, QStringList({QStringLiteral("Krüger, Jan-Ole (Nr. %1)(7a)").arg(a),
                                  QStringLiteral("Krüger, Jan-Ole (Nr. %1)(7a)").arg(b),
                                  QStringLiteral("Krüger, Jan-Ole (Nr. %1)(7b)").arg(c)}));
}

QTEST_MAIN(TestErsatzDaten)
#include "tst_ersatzdaten.moc"
