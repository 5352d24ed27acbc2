// A list save that stores a code in the catalogue's spelling, in each
// stage: the rows of the year group stored under the old spelling (a
// course with its teacher, a membership, a choice, the exchange-table line)
// follow it, the course window finds them, and no second set of courses
// is stored beside them.
#include "support/TestEnv.h"

#include "blocking/Austauschtabelle.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/text/Lookups.h"
#include "common/text/Textdatei.h"
#include "reports/OStWahlErg.h"
#include "support/ui/Bedienung.h"

#include "ungespeichert/alle.h"

#include <QFile>
#include <QtTest>

using namespace Ungespeichert;

class TestSchreibweise : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void listeSpeichernTraegtDieZeilen_data();
    void listeSpeichernTraegtDieZeilen();
    void sportUndProfilListen_data();
    void sportUndProfilListen();
    void gelesenInJederSchreibweise_data();
    void gelesenInJederSchreibweise();
};

namespace {

struct Stufe {
    const char *jahrgang;
    const char *stufe;
    const char *spalte; // the list the window shows
    int area;
    const char *kursArt;
    const char *fenster; // the start window's button of the year-group window
};

const Stufe stufen[] = {{"07", "07", "JahrgWP12", 1, "WP12", "JahrgNeu1"},
                        {"VS1", "Vorstufe", "JahrgVS", 6, "K", "JahrgNeu"},
                        {"Q1", "Studienstufe", "JahrgFaecher", 3, "K", "JahrgNeu"}};

void dateiAnhaengen(const QString &jahrgang, const QStringList &codes)
{
    QStringList zeilen = Austauschtabelle::zeilen(Austauschtabelle::leer(), {});
    for (const QString &code : codes)
        zeilen << code + QStringLiteral(";Schiene ") + code;
    if (!Textdatei::schreibe(Austauschtabelle::dateipfad(jahrgang), zeilen).isEmpty())
        qFatal("cannot write the exchange table");
}

QStringList dateicodes(const QString &jahrgang)
{
    return Austauschtabelle::fachcodes(
        Textdatei::lies(Austauschtabelle::dateipfad(jahrgang), Textdatei::Kodierung::Utf8).zeilen);
}

// The teachers the course window shows in its course rows.
QStringList lehrerImFenster(QWidget *w)
{
    QStringList out;
    for (int i = 0;; ++i) {
        const QLineEdit *e = nullptr;
        if (auto *f = qobject_cast<KurseFach *>(w))
            e = f->GKL(i);
        else if (auto *f = qobject_cast<KurseF *>(w))
            e = f->GKL(i);
        if (!e)
            break;
        if (!e->text().isEmpty())
            out << e->text();
    }
    return out;
}

} // namespace

void TestSchreibweise::cleanup() { alleSchliessen(); }

// Rows of the year group beside the list's own that hold the code too.
enum class Zusatz {
    Keiner,
    Profil,      // a profile of the year group with the subject
    Erhoeht,     // a raised-level course with a member, a choice of it, its line "DEU" in the exchange table
    AndereListe, // the other stage's list (the Vorstufe's, the Studienstufe's), the lower secondary's other lists
};
Q_DECLARE_METATYPE(Zusatz)

void TestSchreibweise::listeSpeichernTraegtDieZeilen_data()
{
    QTest::addColumn<int>("stufe");
    QTest::addColumn<QString>("gespeichert"); // the spelling of the list and the rows
    QTest::addColumn<QString>("katalog");     // the catalogue's
    QTest::addColumn<bool>("spaeter");        // the catalogue gets the code only after the window showed the list
    QTest::addColumn<Zusatz>("zusatz");
    const char *const namen[] = {"SEK I", "Vorstufe", "Studienstufe"};
    for (int s = 0; s < 3; ++s) {
        // "Xyz" in the list, the catalogue lacking it; "neues Fach" with
        // "xyz" typed, then the list saved unchanged.
        QTest::newRow(qPrintable(QStringLiteral("%1, neues Fach xyz").arg(QLatin1String(namen[s]))))
            << s << QStringLiteral("Xyz") << QStringLiteral("xyz") << true << Zusatz::Keiner;
        // A catalogue typed in small letters.
        QTest::newRow(qPrintable(QStringLiteral("%1, Katalog deu").arg(QLatin1String(namen[s]))))
            << s << QStringLiteral("Deu") << QStringLiteral("deu") << false << Zusatz::Keiner;
        QTest::newRow(qPrintable(QStringLiteral("%1, Katalog deu, in den anderen Listen").arg(QLatin1String(namen[s]))))
            << s << QStringLiteral("Deu") << QStringLiteral("deu") << false << Zusatz::AndereListe;
    }
    // "E5A" is no raised-level mark of the list's "E5A": its rows are the
    // code itself and take the catalogue's "E5a", in the large area too.
    QTest::newRow("Studienstufe, Katalog E5a") << 2 << QStringLiteral("E5A") << QStringLiteral("E5a") << false
                                               << Zusatz::Keiner;
    QTest::newRow("SEK I, Katalog Päd") << 0 << QStringLiteral("päD") << QStringLiteral("Päd") << false << Zusatz::Keiner;
    QTest::newRow("Studienstufe, Katalog deu, in einem Profil")
        << 2 << QStringLiteral("Deu") << QStringLiteral("deu") << false << Zusatz::Profil;
    QTest::newRow("Studienstufe, Katalog xyz, in einem Profil")
        << 2 << QStringLiteral("Xyz") << QStringLiteral("xyz") << true << Zusatz::Profil;
    // "DEU" is the raised level of the list's "Deu", and stays that of "deu".
    QTest::newRow("Studienstufe, Katalog deu, erhöhtes Niveau")
        << 2 << QStringLiteral("Deu") << QStringLiteral("deu") << false << Zusatz::Erhoeht;
    QTest::newRow("Studienstufe, Katalog Deu, erhöhtes Niveau")
        << 2 << QStringLiteral("deU") << QStringLiteral("Deu") << false << Zusatz::Erhoeht;
}

void TestSchreibweise::listeSpeichernTraegtDieZeilen()
{
    QFETCH(int, stufe);
    QFETCH(QString, gespeichert);
    QFETCH(QString, katalog);
    QFETCH(bool, spaeter);
    QFETCH(Zusatz, zusatz);
    const Stufe &st = stufen[stufe];
    const QString j = QString::fromLatin1(st.jahrgang);
    TestEnv env;
    // The lists beside the one the window shows: of the other stage, or the
    // lower secondary's of areas 4 and 3 (which its window does not show).
    const QStringList andere = zusatz != Zusatz::AndereListe ? QStringList()
                               : stufe == 0                  ? QStringList {"JahrgWPA1", "JahrgFaecher"}
                               : stufe == 1                  ? QStringList {"JahrgFaecher"}
                                                             : QStringList {"JahrgVS"};
    QVariantMap listen {{QString::fromLatin1(st.spalte), gespeichert + ", Mat"}};
    for (const QString &a : andere)
        listen.insert(a, "Mat, " + gespeichert);
    Fixture::yearGroup(j, QString::fromLatin1(st.stufe), listen);
    Fixture::subject(QStringLiteral("Mat"), QStringLiteral("Mathematik"));
    if (!spaeter)
        Fixture::subject(katalog, QStringLiteral("Deutsch"));
    Fixture::teacher(QStringLiteral("AB"), QStringLiteral("Herr"), QStringLiteral("AB"));
    const QString kursArt = QString::fromLatin1(st.kursArt);
    Fixture::course(j, st.area, gespeichert, QStringLiteral("0"), kursArt);
    const qint64 kurs = Fixture::course(j, st.area, gespeichert, QStringLiteral("1"), kursArt, 0, 2, {{"LehrerKuerzel", "AB"}});
    Fixture::course(j, st.area, QStringLiteral("Mat"), QStringLiteral("0"), kursArt);
    const qint64 s = Fixture::student(j, QStringLiteral("Abel"), QStringLiteral("Anna"));
    Fixture::membership(s, kurs, j, st.area);
    if (stufe == 0)
        Fixture::choiceI(j, s, st.area, {gespeichert, QStringLiteral("Mat")});
    else
        Fixture::choiceII(j, s, gespeichert, QString::number(st.area), kursArt);
    const QString hoch = gespeichert.toUpper();
    qint64 erhoeht = 0;
    if (zusatz == Zusatz::Erhoeht) {
        Fixture::course(j, st.area, gespeichert, QStringLiteral("0"), QStringLiteral("eA"), 0, 4);
        erhoeht = Fixture::course(j, st.area, gespeichert, QStringLiteral("1"), QStringLiteral("eA"), 0, 4);
        const qint64 t = Fixture::student(j, QStringLiteral("Berg"), QStringLiteral("Ben"));
        Fixture::membership(t, erhoeht, j, st.area);
        Fixture::choiceII(j, t, gespeichert, QString::number(st.area), QStringLiteral("eA"));
    }
    dateiAnhaengen(j, zusatz == Zusatz::Erhoeht ? QStringList {gespeichert, hoch} : QStringList {gespeichert});
    if (zusatz == Zusatz::Profil)
        Db::exec(QStringLiteral("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel, ProfilFach1, "
                                "Pro1Stdn, ProfilFach2, Pro2Stdn) VALUES (1, ?, 'Sprachen', 'Spr', ?, 4, 'Mat', 2)"),
                 {j, gespeichert});

    QWidget *w = imStartfenster(j, QString::fromLatin1(st.fenster), 0);
    QVERIFY(w);
    if (spaeter)
        Fixture::subject(katalog, QStringLiteral("Xyzkunde"));
    Bedienung::klick(Bedienung::ctl<QWidget>(w, QStringLiteral("FaecherSpeichern")));
    alleSchliessen();

    // The list and every row in the catalogue's spelling, none left behind.
    QCOMPARE(Fixture::rows(QStringLiteral("SELECT %1 FROM Jahrgaenge WHERE Jahrgang = ?").arg(QLatin1String(st.spalte)), {j}),
             (QList<QVariantList> {{katalog + QStringLiteral(", Mat")}}));
    const QString code = QStringLiteral("lower(FachKuerzel) = lower(?) AND Jahrgang = ? AND KursArt <> 'eA'");
    QCOMPARE(Fixture::rows(QStringLiteral("SELECT FachKuerzel, KursNr, LehrerKuerzel FROM Kurse WHERE ") + code
                               + QStringLiteral(" ORDER BY rowid"),
                           {katalog, j}),
             (QList<QVariantList> {{katalog, "0", ""}, {katalog, "1", "AB"}}));
    QCOMPARE(Fixture::count(QStringLiteral("SchKurse"), QStringLiteral("KursNummer = ? AND SchNummer = ?"), {kurs, s}), 1);
    if (stufe == 0)
        QCOMPARE(Fixture::rows(QStringLiteral("SELECT Fach1, Fach2 FROM SchWahl_I WHERE Jahrgang = ? AND Art = ?"), {j, st.area}),
                 (QList<QVariantList> {{katalog, "Mat"}}));
    else
        QCOMPARE(Fixture::rows(QStringLiteral("SELECT Fach FROM SchWahl_II WHERE Jahrgang = ? AND SchNummer = ?"), {j, s}),
                 (QList<QVariantList> {{katalog}}));
    QCOMPARE(dateicodes(j).filter(katalog, Qt::CaseInsensitive),
             (zusatz == Zusatz::Erhoeht ? QStringList {katalog, hoch} : QStringList {katalog}));
    for (const QString &a : andere)
        QCOMPARE(Fixture::rows(QStringLiteral("SELECT %1 FROM Jahrgaenge WHERE Jahrgang = ?").arg(a), {j}),
                 (QList<QVariantList> {{"Mat, " + katalog}}));
    if (zusatz == Zusatz::Profil)
        QCOMPARE(Fixture::rows(QStringLiteral("SELECT ProfilFach1, ProfilFach2 FROM Profile WHERE Jahrgang = ?"), {j}),
                 (QList<QVariantList> {{katalog, "Mat"}}));
    if (zusatz == Zusatz::Erhoeht) {
        // The raised-level course and its choice under the new spelling,
        // the exchange table's line still its raised level, and read so.
        QCOMPARE(Fixture::rows(QStringLiteral("SELECT FachKuerzel, KursArt FROM Kurse WHERE KursNummer = ?"), {erhoeht}),
                 (QList<QVariantList> {{katalog, "eA"}}));
        QCOMPARE(Fixture::rows(QStringLiteral("SELECT Fach FROM SchWahl_II WHERE Jahrgang = ? AND Kursart = 'eA'"), {j}),
                 (QList<QVariantList> {{katalog}}));
        QCOMPARE(globalsModule::KursFach(j, erhoeht), hoch);
        QCOMPARE(globalsModule::FachnameBl(Jahrgang::laden(j), hoch, 3), QStringLiteral("DEUTSCH"));
    }

    // "Kurse einrichten" shows the stored course with its teacher, and
    // stores no second set.
    QWidget *k = imStartfenster(j, QStringLiteral("KurseEinr"), stufe == 0 ? 1 : 3);
    QVERIFY(k);
    KursFenster::fachWaehlen(k, katalog);
    QCOMPARE(lehrerImFenster(k), QStringList {QStringLiteral("AB")});
    alleSchliessen();
    QCOMPARE(Fixture::count(QStringLiteral("Kurse"), QStringLiteral("lower(FachKuerzel) = lower(?) AND Jahrgang = ?"), {katalog, j}),
             erhoeht ? 4 : 2);
}

void TestSchreibweise::sportUndProfilListen_data()
{
    QTest::addColumn<int>("stufe");
    QTest::addColumn<int>("area");            // 7 sports, 8 profiles
    QTest::addColumn<QString>("gespeichert"); // the spelling of the list and the rows
    QTest::addColumn<QString>("eintrag");     // the catalogue's sport, the year group's profile
    QTest::addColumn<QString>("getippt");     // typed into the list (empty: the list saved as shown)
    QTest::addColumn<QString>("erwartet");    // the list and every row afterwards
    QTest::newRow("Vorstufe, Sport fus") << 1 << 7 << "Fus" << "fus" << "" << "fus";
    QTest::newRow("Studienstufe, Sport fus") << 2 << 7 << "Fus" << "fus" << "" << "fus";
    // A profile code is spelled as the year group's profile spells it,
    // typed or stored otherwise in the list.
    QTest::newRow("Studienstufe, Profil Nat, nat getippt") << 2 << 8 << "Nat" << "Nat" << "nat" << "Nat";
    QTest::newRow("Studienstufe, Profil Nat, Liste nat") << 2 << 8 << "nat" << "Nat" << "" << "Nat";
}

// A sports or profile list saved with a code in a new spelling: the year
// group's courses, memberships and choices of it follow in the save.
void TestSchreibweise::sportUndProfilListen()
{
    QFETCH(int, stufe);
    QFETCH(int, area);
    QFETCH(QString, gespeichert);
    QFETCH(QString, eintrag);
    QFETCH(QString, getippt);
    QFETCH(QString, erwartet);
    const Stufe &st = stufen[stufe];
    const QString j = QString::fromLatin1(st.jahrgang);
    const QString spalte = area == 7 ? QStringLiteral("JahrgSport") : QStringLiteral("JahrgProfile");
    const QString kursArt = area == 7 ? QStringLiteral("S") : QStringLiteral("P");
    TestEnv env;
    Fixture::yearGroup(j, QString::fromLatin1(st.stufe),
                       {{QString::fromLatin1(st.spalte), "Deu, Mat"}, {spalte, gespeichert + ", Sch"}});
    Fixture::subject(QStringLiteral("Deu"), QStringLiteral("Deutsch"));
    Fixture::subject(QStringLiteral("Mat"), QStringLiteral("Mathematik"));
    Fixture::subject(eintrag, QStringLiteral("Eins"), area);
    Fixture::subject(QStringLiteral("Sch"), QStringLiteral("Zwei"), area);
    if (area == 8)
        Db::exec(QStringLiteral("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel, ProfilFach1, "
                                "Pro1Stdn) VALUES (1, ?, 'Natur', ?, 'Mat', 4), (2, ?, 'Schule', 'Sch', 'Deu', 4)"),
                 {j, eintrag, j});
    Fixture::teacher(QStringLiteral("AB"), QStringLiteral("Herr"), QStringLiteral("AB"));
    Fixture::course(j, area, gespeichert, QStringLiteral("0"), kursArt);
    const qint64 kurs = Fixture::course(j, area, gespeichert, QStringLiteral("1"), kursArt, 0, 2, {{"LehrerKuerzel", "AB"}});
    const qint64 s = Fixture::student(j, QStringLiteral("Abel"), QStringLiteral("Anna"));
    Fixture::membership(s, kurs, j, area);
    Fixture::choiceI(j, s, area, {gespeichert, QStringLiteral("Sch")});

    QWidget *w = imStartfenster(j, QString::fromLatin1(st.fenster), 0);
    QVERIFY(w);
    if (!getippt.isEmpty())
        Bedienung::tippen(Bedienung::ctl<QWidget>(w, area == 7 ? QStringLiteral("Sportkuerzel") : QStringLiteral("ProfilKuerzel")),
                          getippt + QStringLiteral(", Sch"));
    env.dialogs.clear();
    Bedienung::klick(Bedienung::ctl<QWidget>(w, QStringLiteral("FaecherSpeichern")));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    alleSchliessen();

    QCOMPARE(Fixture::rows(QStringLiteral("SELECT %1 FROM Jahrgaenge WHERE Jahrgang = ?").arg(spalte), {j}),
             (QList<QVariantList> {{erwartet + QStringLiteral(", Sch")}}));
    QCOMPARE(Fixture::rows(QStringLiteral("SELECT FachKuerzel, KursNr, LehrerKuerzel FROM Kurse WHERE Jahrgang = ? AND Art = ? "
                                          "ORDER BY rowid"),
                           {j, area}),
             (QList<QVariantList> {{erwartet, "0", ""}, {erwartet, "1", "AB"}}));
    QCOMPARE(Fixture::count(QStringLiteral("SchKurse"), QStringLiteral("KursNummer = ? AND SchNummer = ?"), {kurs, s}), 1);
    QCOMPARE(Fixture::rows(QStringLiteral("SELECT Fach1, Fach2 FROM SchWahl_I WHERE Jahrgang = ? AND Art = ?"), {j, area}),
             (QList<QVariantList> {{erwartet, "Sch"}}));
    if (area == 8)
        QCOMPARE(Fixture::rows(QStringLiteral("SELECT ProfilKuerzel FROM Profile WHERE Jahrgang = ? ORDER BY rowid"), {j}),
                 (QList<QVariantList> {{eintrag}, {"Sch"}}));
}

void TestSchreibweise::gelesenInJederSchreibweise_data()
{
    QTest::addColumn<int>("stufe");
    QTest::newRow("SEK I") << 0;
    QTest::newRow("Vorstufe") << 1;
    QTest::newRow("Studienstufe") << 2;
}

// Rows stored in another letter case than the list's (by an older
// version): the course window and the reports read them as the list's code.
void TestSchreibweise::gelesenInJederSchreibweise()
{
    QFETCH(int, stufe);
    const Stufe &st = stufen[stufe];
    const QString j = QString::fromLatin1(st.jahrgang);
    TestEnv env;
    Fixture::yearGroup(j, QString::fromLatin1(st.stufe), {{QString::fromLatin1(st.spalte), "Deu, Mat"}});
    Fixture::subject(QStringLiteral("Deu"), QStringLiteral("Deutsch"));
    Fixture::subject(QStringLiteral("Mat"), QStringLiteral("Mathematik"));
    Fixture::teacher(QStringLiteral("AB"), QStringLiteral("Herr"), QStringLiteral("AB"));
    const QString kursArt = QString::fromLatin1(st.kursArt);
    Fixture::course(j, st.area, QStringLiteral("deu"), QStringLiteral("0"), kursArt);
    const qint64 kurs = Fixture::course(j, st.area, QStringLiteral("deu"), QStringLiteral("1"), kursArt, 0, 2, {{"LehrerKuerzel", "AB"}});
    Fixture::course(j, st.area, QStringLiteral("Mat"), QStringLiteral("0"), kursArt);
    const qint64 s = Fixture::student(j, QStringLiteral("Abel"), QStringLiteral("Anna"));
    Fixture::membership(s, kurs, j, st.area);
    if (stufe > 0) {
        Fixture::choiceII(j, s, QStringLiteral("deu"), QString::number(st.area), kursArt);
        QCOMPARE(OStAuswertung::WahlErg::lade(j, st.area, {QStringLiteral("Deu")}, {}).faecher.at(0).andere, 1);
    }

    QWidget *k = imStartfenster(j, QStringLiteral("KurseEinr"), stufe == 0 ? 1 : 3);
    QVERIFY(k);
    KursFenster::fachWaehlen(k, QStringLiteral("Deu"));
    QCOMPARE(lehrerImFenster(k), QStringList {QStringLiteral("AB")});
    alleSchliessen();
    QCOMPARE(Fixture::count(QStringLiteral("Kurse"), QStringLiteral("lower(FachKuerzel) = 'deu' AND Jahrgang = ?"), {j}), 2);
}

QTEST_MAIN(TestSchreibweise)
#include "tst_schreibweise.moc"
