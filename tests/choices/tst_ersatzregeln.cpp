// The rules of the substitute-choice window on plain choice rows: who is
// listed and who is a candidate, the exchange of roles, the conversion into
// first choices, paging, counts, the name order and the texts per area.
#include "choices/ErsatzRegeln.h"
#include "common/text/TextUtil.h"

#include <QtTest>

using namespace Ersatz;

namespace {

Wahl wahl(const QStringList &fach, const QList<int> &rollen)
{
    Wahl w;
    for (int s = 0; s < 4; ++s) {
        w.fach[std::size_t(s)] = fach.value(s);
        w.rolle[std::size_t(s)] = rollen.value(s);
    }
    return w;
}

// "slot/role" per row, "*" for the substitute mark.
QString text(const QList<Eintrag> &e)
{
    QStringList out;
    for (const Eintrag &x : e)
        out << QStringLiteral("%1/%2%3").arg(x.platz).arg(x.rolle).arg(x.ersatz() ? "*" : "");
    return out.join(QLatin1Char(','));
}

QString text(const Wahl &w)
{
    QStringList out;
    for (int s = 0; s < 4; ++s)
        out << w.fach[std::size_t(s)] + QLatin1Char('/') + QString::number(w.rolle[std::size_t(s)]);
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestErsatzRegeln : public QObject {
    Q_OBJECT
private slots:
    void listenUndKandidaten_data();
    void listenUndKandidaten();
    void tausch_data();
    void tausch();
    void umwandeln_data();
    void umwandeln();
    void umwandelnDreiLaeufe();
    void blaettern_data();
    void blaettern();
    void seite();
    void zahlen();
    void namensordnung();
    void texteJeBereich();
};

void TestErsatzRegeln::listenUndKandidaten_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QStringList>("fach");
    QTest::addColumn<QList<int>>("rollen");
    QTest::addColumn<QString>("code");      // a subject's own list
    QTest::addColumn<QString>("eintraege"); // its rows
    QTest::addColumn<QString>("spalte");    // another column while inArbeit is in work
    QTest::addColumn<QString>("inArbeit");
    QTest::addColumn<bool>("kandidat");

    const QStringList f {"Deu", "Eng", "Mus", "Kun"};
    // Entered: first and second choice count unmarked; the substitutes
    // make him a candidate in the column of a counting subject.
    QTest::newRow("1,2,3,4 first choice") << 1 << f << QList<int> {1, 2, 3, 4} << "Deu" << "1/1" << "Deu" << "Mus" << true;
    QTest::newRow("1,2,3,4 second choice") << 1 << f << QList<int> {1, 2, 3, 4} << "Eng" << "2/2" << "Eng" << "Kun" << true;
    QTest::newRow("1,2,3,4 substitute not listed") << 1 << f << QList<int> {1, 2, 3, 4} << "Mus" << "" << "Mus" << "Deu" << false;
    // Slot 3 taken into account in place of slot 1: marked in its column,
    // gone from the first choice's; slot 1 is now a substitute.
    QTest::newRow("3,2,1,4 taken") << 1 << f << QList<int> {3, 2, 1, 4} << "Mus" << "3/1*" << "Mus" << "Deu" << true;
    QTest::newRow("3,2,1,4 replaced") << 1 << f << QList<int> {3, 2, 1, 4} << "Deu" << "" << "Eng" << "Kun" << true;
    // Slot 3 with role 4 is no substitute here, slot 1 with role 3 is.
    QTest::newRow("3,2,4,1 slot 3 role 4") << 1 << f << QList<int> {3, 2, 4, 1} << "Kun" << "4/1*" << "Kun" << "Mus" << false;
    QTest::newRow("3,2,4,1 slot 1 role 3") << 1 << f << QList<int> {3, 2, 4, 1} << "Kun" << "4/1*" << "Kun" << "Deu" << true;
    // Slot 2 with role 1 counts in its list but makes no candidate.
    QTest::newRow("3,1,2,4 slot 2 role 1") << 1 << f << QList<int> {3, 1, 2, 4} << "Eng" << "2/1*" << "Eng" << "Deu" << false;
    QTest::newRow("3,1,2,4 slot 3 role 2") << 1 << f << QList<int> {3, 1, 2, 4} << "Mus" << "3/2*" << "Mus" << "Deu" << true;
    // One code in two slots: once per counting role, role 1 first.
    QTest::newRow("code twice, one counts") << 1 << QStringList {"Deu", "Eng", "Deu", "Kun"} << QList<int> {1, 2, 3, 4} << "Deu"
                                            << "1/1" << "Deu" << "Deu" << true;
    QTest::newRow("code twice, both count") << 1 << QStringList {"Deu", "Eng", "Deu", "Kun"} << QList<int> {1, 3, 2, 4} << "Deu"
                                            << "1/1,3/2*" << "Eng" << "Kun" << false;
    // An empty slot admits nobody, whatever its role.
    QTest::newRow("empty slot") << 1 << QStringList {"Deu", "", "Mus", ""} << QList<int> {1, 2, 3, 4} << "" << "" << ""
                                << "Mus" << false;
    QTest::newRow("empty slot, role 2") << 1 << QStringList {"Deu", "", "Mus", ""} << QList<int> {1, 2, 3, 4} << "Deu" << "1/1"
                                        << "Deu" << "" << false;
    // Letter case is ignored.
    QTest::newRow("deu against Deu") << 1 << f << QList<int> {1, 2, 3, 4} << "deu" << "1/1" << "DEU" << "mus" << true;
    // Profiles: only role 1 counts, in any slot; roles 2 and 3 are substitutes.
    const QStringList p {"Bio", "Che", "Phy", ""};
    QTest::newRow("8: 2,1,3 counts marked") << 8 << p << QList<int> {2, 1, 3, 0} << "Che" << "2/1*" << "Che" << "Bio" << true;
    QTest::newRow("8: 2,1,3 role 2 not listed") << 8 << p << QList<int> {2, 1, 3, 0} << "Bio" << "" << "Che" << "Phy" << true;
    QTest::newRow("8: 2,1,3 no candidate") << 8 << p << QList<int> {2, 1, 3, 0} << "Phy" << "" << "Bio" << "Che" << false;
}

void TestErsatzRegeln::listenUndKandidaten()
{
    QFETCH(int, art);
    QFETCH(QStringList, fach);
    QFETCH(QList<int>, rollen);
    QFETCH(QString, code);
    QFETCH(QString, eintraege);
    QFETCH(QString, spalte);
    QFETCH(QString, inArbeit);
    QFETCH(bool, kandidat);
    const Wahl w = wahl(fach, rollen);
    QCOMPARE(text(Ersatz::eintraege(w, code, art)), eintraege);
    QCOMPARE(Ersatz::kandidat(w, spalte, inArbeit, art), kandidat);
}

void TestErsatzRegeln::tausch_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QStringList>("fach");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("quelle");
    QTest::addColumn<QString>("nachher");

    // Source Q in slot s, target Z in slot t, roles 1..4: only a source
    // that counts and a target that is a substitute not taken into
    // account exchange their two roles (areas 1, 2, 7: 1 and 2 count; the
    // profile area: 1 counts, 2 and 3 are substitutes). The reverse, as
    // an exchange already done shows it, changes nothing.
    for (const int art : {1, 8})
        for (int s = 1; s <= 4; ++s)
            for (int t = 1; t <= 4; ++t) {
                if (s == t)
                    continue;
                QStringList fach {"A", "B", "C", "D"};
                fach[s - 1] = QStringLiteral("Q");
                fach[t - 1] = QStringLiteral("Z");
                QList<int> rollen {1, 2, 3, 4};
                const bool tausch = art == 8 ? s == 1 && (t == 2 || t == 3) : s <= 2 && t >= 3;
                if (tausch)
                    std::swap(rollen[s - 1], rollen[t - 1]);
                QTest::addRow("area %d source %d target %d", art, s, t) << art << fach << "Z" << "Q" << text(wahl(fach, rollen));
            }
    const QStringList f {"Bio", "Che", "Inf", "Mus"};
    QTest::newRow("target in no other slot") << 1 << f << "Fra" << "Bio" << "Bio/1 Che/2 Inf/3 Mus/4";
    QTest::newRow("source in no slot") << 1 << f << "Inf" << "Fra" << "Bio/1 Che/2 Inf/3 Mus/4";
    QTest::newRow("codes ignore case") << 1 << f << "INF" << "bio" << "Bio/3 Che/2 Inf/1 Mus/4";
    QTest::newRow("the counting source, the substitute target")
        << 1 << QStringList {"Bio", "Inf", "Bio", "Inf"} << "Inf" << "Bio" << "Bio/4 Inf/2 Bio/3 Inf/1";
    QTest::newRow("same code twice") << 1 << QStringList {"Bio", "Che", "Bio", "Mus"} << "Bio" << "Bio" << "Bio/3 Che/2 Bio/1 Mus/4";
    QTest::newRow("same code once") << 1 << f << "Bio" << "Bio" << "Bio/1 Che/2 Inf/3 Mus/4";
}

void TestErsatzRegeln::tausch()
{
    QFETCH(int, art);
    QFETCH(QStringList, fach);
    QFETCH(QString, ziel);
    QFETCH(QString, quelle);
    QFETCH(QString, nachher);
    Wahl w = wahl(fach, {1, 2, 3, 4});
    const Wahl vorher = w;
    const bool getauscht = tauschen(w, ziel, quelle, art);
    QCOMPARE(getauscht, w != vorher);
    QCOMPARE(text(w), nachher);
    QCOMPARE(w.fach, vorher.fach);
}

void TestErsatzRegeln::umwandeln_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QList<int>>("rollen");
    QTest::addColumn<QString>("nachher");

    // Codes A..D stand for the slots the row started with.
    // Table S (areas 1, 2, 7).
    QTest::newRow("S1 slot 4 counts first") << 1 << QList<int> {4, 2, 3, 1} << "D/1 B/2 C/3 A/4";
    QTest::newRow("S2 slot 3 counts first") << 1 << QList<int> {3, 2, 1, 4} << "C/1 B/2 A/3 D/4";
    QTest::newRow("S1 before S2") << 7 << QList<int> {4, 2, 1, 1} << "D/1 B/2 C/1 A/4";
    QTest::newRow("S1, slot 2 waits") << 2 << QList<int> {3, 4, 2, 1} << "D/1 B/4 C/2 A/3";
    QTest::newRow("S3 nothing fits") << 1 << QList<int> {3, 4, 4, 3} << "A/3 B/4 C/4 D/3";
    QTest::newRow("S4 slot 4 counts second") << 1 << QList<int> {1, 4, 3, 2} << "A/1 D/2 C/3 B/4";
    QTest::newRow("S5 slot 3 counts second") << 1 << QList<int> {1, 3, 2, 4} << "A/1 C/2 B/3 D/4";
    QTest::newRow("S6 first and second swapped") << 1 << QList<int> {2, 1, 3, 4} << "A/2 B/1 C/3 D/4";
    QTest::newRow("S6 as entered") << 1 << QList<int> {1, 2, 3, 4} << "A/1 B/2 C/3 D/4";
    // Table P (profiles); slot 4 is never looked at.
    QTest::newRow("P1") << 8 << QList<int> {2, 1, 3, 0} << "B/1 A/2 C/3 D/0";
    QTest::newRow("P2") << 8 << QList<int> {3, 2, 1, 0} << "C/1 B/2 A/3 D/0";
    QTest::newRow("P1 before P2") << 8 << QList<int> {3, 1, 1, 0} << "B/1 A/3 C/1 D/0";
    QTest::newRow("P3") << 8 << QList<int> {1, 2, 3, 0} << "A/1 B/2 C/3 D/0";
    QTest::newRow("P3 slot 4 ignored") << 8 << QList<int> {2, 3, 0, 1} << "A/2 B/3 C/0 D/1";
}

void TestErsatzRegeln::umwandeln()
{
    QFETCH(int, art);
    QFETCH(QList<int>, rollen);
    QFETCH(QString, nachher);
    Wahl w = wahl({"A", "B", "C", "D"}, rollen);
    const Wahl vorher = w;
    const bool geaendert = Ersatz::umwandeln(w, art);
    QCOMPARE(geaendert, w != vorher);
    QCOMPARE(text(w), nachher);
}

void TestErsatzRegeln::umwandelnDreiLaeufe()
{
    // Slot 1 first, slot 2 on the second run, nothing on the third.
    Wahl w = wahl({"A", "B", "C", "D"}, {3, 4, 1, 2});
    QVERIFY(Ersatz::umwandeln(w, 1));
    QCOMPARE(text(w), QStringLiteral("C/1 B/4 A/3 D/2"));
    QVERIFY(Ersatz::umwandeln(w, 1));
    QCOMPARE(text(w), QStringLiteral("C/1 D/2 A/3 B/4"));
    QVERIFY(!Ersatz::umwandeln(w, 1));
    QCOMPARE(text(w), QStringLiteral("C/1 D/2 A/3 B/4"));
}

void TestErsatzRegeln::blaettern_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("pfeil");
    QTest::addColumn<int>("nachher");
    QTest::addColumn<bool>("neu");

    QTest::newRow("4: first") << 1 << 4 << 0 << 0 << 0 << true;
    QTest::newRow("4: back at 0") << 1 << 4 << 0 << 1 << 0 << false;
    QTest::newRow("4: on") << 1 << 4 << 0 << 2 << 0 << true;
    QTest::newRow("4: last") << 1 << 4 << 0 << 3 << 0 << true;
    QTest::newRow("6: on") << 2 << 6 << 0 << 2 << 0 << true;
    QTest::newRow("6: last") << 2 << 6 << 0 << 3 << 0 << true;
    QTest::newRow("7: on") << 1 << 7 << 0 << 2 << 1 << true;
    QTest::newRow("7: on at the end") << 1 << 7 << 1 << 2 << 1 << true;
    QTest::newRow("7: back") << 1 << 7 << 1 << 1 << 0 << true;
    QTest::newRow("7: first") << 1 << 7 << 1 << 0 << 0 << true;
    QTest::newRow("10: last") << 7 << 10 << 0 << 3 << 4 << true;
    QTest::newRow("10: on") << 7 << 10 << 3 << 2 << 4 << true;
    QTest::newRow("10: back") << 7 << 10 << 4 << 1 << 3 << true;
    QTest::newRow("8, 7 profiles: on") << 8 << 7 << 0 << 2 << 1 << true;
    QTest::newRow("8, 7 profiles: on at the end") << 8 << 7 << 1 << 2 << 1 << true;
    QTest::newRow("8, 7 profiles: last") << 8 << 7 << 0 << 3 << 1 << true;
    QTest::newRow("8, 7 profiles: back") << 8 << 7 << 1 << 1 << 0 << true;
    QTest::newRow("8, 7 profiles: first") << 8 << 7 << 1 << 0 << 0 << true;
}

void TestErsatzRegeln::blaettern()
{
    QFETCH(int, art);
    QFETCH(int, n);
    QFETCH(int, offset);
    QFETCH(int, pfeil);
    QFETCH(int, nachher);
    QFETCH(bool, neu);
    QCOMPARE(Ersatz::blaettern(pfeil, offset, n, art, art == 8 ? n : 0), (Blatt {nachher, neu}));
}

void TestErsatzRegeln::seite()
{
    const QStringList sieben {"A", "B", "C", "D", "E", "F", "G"};
    auto koepfe = [](const std::array<std::optional<QString>, Spalten> &s) {
        QStringList out;
        for (const auto &k : s)
            out << k.value_or(QStringLiteral("(bleibt)"));
        return out;
    };
    QCOMPARE(koepfe(Ersatz::seite(sieben, 0)), (QStringList {"A", "B", "C", "D", "E", "F"}));
    QCOMPARE(koepfe(Ersatz::seite(sieben, 1)), (QStringList {"B", "C", "D", "E", "F", "G"}));
    // Fewer than six: the columns past the list keep their headings.
    QCOMPARE(koepfe(Ersatz::seite({"A", "B", "C", "D"}, 0)), (QStringList {"A", "B", "C", "D", "(bleibt)", "(bleibt)"}));
    QCOMPARE(koepfe(Ersatz::seite(sieben, 3)), (QStringList {"D", "E", "F", "G", "-", "-"}));
    QCOMPARE(koepfe(Ersatz::seite({}, 0)), QStringList(6, QStringLiteral("(bleibt)")));
    QVERIFY(pfeileSichtbar(1, 0));
    QVERIFY(!pfeileSichtbar(8, 6));
    QVERIFY(pfeileSichtbar(8, 7));
}

void TestErsatzRegeln::zahlen()
{
    // 12 counting slots and 3 substitutes of Mus, spread over the slots.
    QList<Wahl> w;
    for (int i = 0; i < 6; ++i)
        w << wahl({"Mus", "Deu", "Eng", "Kun"}, {1, 2, 3, 4});
    for (int i = 0; i < 4; ++i)
        w << wahl({"Deu", "Mus", "Eng", "Kun"}, {1, 2, 3, 4});
    w << wahl({"Deu", "Eng", "mus", "Kun"}, {3, 2, 1, 4});
    w << wahl({"Deu", "Eng", "Kun", "Mus"}, {1, 4, 3, 2});
    w << wahl({"Deu", "Eng", "Mus", "Kun"}, {1, 2, 3, 4}) << wahl({"Deu", "Eng", "Kun", "Mus"}, {1, 2, 3, 4})
      << wahl({"Mus", "Eng", "Deu", "Kun"}, {3, 2, 1, 4});
    const Zahlen z = Ersatz::zahlen(w, QStringLiteral("Mus"));
    QCOMPARE(z.wahl1, 12);
    QCOMPARE(z.ersatz, 3);
    QCOMPARE(z.gesamt(), 15);
    QCOMPARE(spaltenZahl(w, QStringLiteral("Mus"), 1), 12);
    // Profiles: a profile named second (role 2) does not lengthen the band,
    // though it counts among the choices of the profile in work.
    const QList<Wahl> p {wahl({"Bio", "Che", "Phy", ""}, {1, 2, 3, 0}), wahl({"Che", "Bio", "Phy", ""}, {1, 2, 3, 0}),
                         wahl({"Phy", "Bio", "Che", ""}, {2, 1, 3, 0})};
    QCOMPARE(spaltenZahl(p, QStringLiteral("Bio"), 8), 2);
    QCOMPARE(spaltenZahl(p, QStringLiteral("Bio"), 1), 3);
    QCOMPARE(Ersatz::zahlen(p, QStringLiteral("Bio")).wahl1, 3);
    QCOMPARE(spaltenZahl(p, QStringLiteral("-"), 8), 0);
}

void TestErsatzRegeln::namensordnung()
{
    QCOMPARE(sortKey(QStringLiteral("Müller, Jörg(10a)"), QStringLiteral("10a")), QStringLiteral("Mueller, Joerg(10a)10"));
    // "von " is dropped wherever it stands, a capital "Von" stays.
    QCOMPARE(sortKey(QStringLiteral("Berg, Anna von (7b)"), QString()), QStringLiteral("Berg, Anna (7b)"));
    QCOMPARE(sortKey(QStringLiteral("Von Arx, Udo()"), QStringLiteral("7")), QStringLiteral("Von Arx, Udo()7"));
    // The shortened "von der " and "von " of a label sort by the name after them.
    QCOMPARE(sortKey(QStringLiteral("v.d.Heide, Anna(7a)"), QStringLiteral("7a")), QStringLiteral("Heide, Anna(7a)7a"));
    QCOMPARE(sortKey(QStringLiteral("v.Brandt, Ben(7b)"), QStringLiteral("7b")), QStringLiteral("Brandt, Ben(7b)7b"));
    // Ö sorts among the names with Oe.
    QStringList namen {"Ozan, Ali()", "Öztürk, Can()", "Oertel, Eva()", "Ober, Tim()"};
    std::stable_sort(namen.begin(), namen.end(), [](const QString &a, const QString &b) {
        return globalsModule::nameKeyLess(sortKey(a, {}), sortKey(b, {}));
    });
    QCOMPARE(namen, (QStringList {"Ober, Tim()", "Oertel, Eva()", "Öztürk, Can()", "Ozan, Ali()"}));
    // Equal keys compare equal: neither comes first.
    const QString k = sortKey(QStringLiteral("Abel, Anna(7a)"), QStringLiteral("7a"));
    QVERIFY(!globalsModule::nameKeyLess(k, k.toUpper()) && !globalsModule::nameKeyLess(k.toUpper(), k));
}

void TestErsatzRegeln::texteJeBereich()
{
    QCOMPARE(titel(1), QStringLiteral("Ersatzwahlen Bereich 1/2"));
    QCOMPARE(titel(2), QStringLiteral("Ersatzwahlen Bereich 3/4"));
    QCOMPARE(titel(7), QStringLiteral("Ersatzwahlen Sport"));
    QCOMPARE(titel(8), QStringLiteral("Schüler in den Profilen und ihre Ersatzwahlen"));
    QCOMPARE(hilfetext(8), QStringLiteral("'Profil bearbeiten' zeigt die Schüler, die das Profil als Ersatzwahl gewählt haben. "
                                          "Die aktuelle Profilgröße wird hellblau unterlegt dargestellt. Profiltausch per 'drag and drop'."));
    QCOMPARE(hilfetext(1), QStringLiteral("'Fach bearbeiten' zeigt die Schüler, die das Fach als Ersatzwahl gewählt haben. "
                                          "Die aktuelle Fachgröße wird hellblau unterlegt dargestellt. Fachtausch per 'drag and drop'."));
    QCOMPARE(hilfetext(2), hilfetext(1));
    QCOMPARE(hilfetext(7), QStringLiteral("'Kurs bearbeiten' zeigt die Schüler, die den Kurs als Ersatzwahl gewählt haben. "
                                          "Die aktuelle Kursgröße wird hellblau unterlegt dargestellt. Kurstausch per 'drag and drop'."));
    QCOMPARE(bearbeitenText(8), QStringLiteral("Profil bearbeiten"));
    QCOMPARE(bearbeitenText(7), QStringLiteral("Fach bearbeiten"));
    QCOMPARE(zeigeAlleText(8), QStringLiteral("Zeige alle Profile"));
    QCOMPARE(zeigeAlleText(2), QStringLiteral("Zeige alle Fächer"));
}

QTEST_APPLESS_MAIN(TestErsatzRegeln)
#include "tst_ersatzregeln.moc"
