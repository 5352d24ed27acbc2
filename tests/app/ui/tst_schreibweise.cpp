// A list save that stores a code in the catalogue's spelling, in each
// stage: the rows of the year group stored under the old spelling (a
// course with its teacher, a membership, a choice, the exchange-table line)
// follow it, the course window finds them, and no second set of courses
// is stored beside them.
#include "support/TestEnv.h"

#include "blocking/Austauschtabelle.h"
#include "common/db/Db.h"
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

void dateiAnhaengen(const QString &jahrgang, const QString &code)
{
    QStringList zeilen = Austauschtabelle::zeilen(Austauschtabelle::leer(), {});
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

void TestSchreibweise::listeSpeichernTraegtDieZeilen_data()
{
    QTest::addColumn<int>("stufe");
    QTest::addColumn<QString>("gespeichert"); // the spelling of the list and the rows
    QTest::addColumn<QString>("katalog");     // the catalogue's
    QTest::addColumn<bool>("spaeter");        // the catalogue gets the code only after the window showed the list
    const char *const namen[] = {"SEK I", "Vorstufe", "Studienstufe"};
    for (int s = 0; s < 3; ++s) {
        // "Xyz" in the list, the catalogue lacking it; "neues Fach" with
        // "xyz" typed, then the list saved unchanged.
        QTest::newRow(qPrintable(QStringLiteral("%1, neues Fach xyz").arg(QLatin1String(namen[s]))))
            << s << QStringLiteral("Xyz") << QStringLiteral("xyz") << true;
        // A catalogue typed in small letters.
        QTest::newRow(qPrintable(QStringLiteral("%1, Katalog deu").arg(QLatin1String(namen[s]))))
            << s << QStringLiteral("Deu") << QStringLiteral("deu") << false;
    }
    // "E5A" is no raised-level mark of the list's "E5A": its rows are the
    // code itself and take the catalogue's "E5a", in the large area too.
    QTest::newRow("Studienstufe, Katalog E5a") << 2 << QStringLiteral("E5A") << QStringLiteral("E5a") << false;
    QTest::newRow("SEK I, Katalog Päd") << 0 << QStringLiteral("päD") << QStringLiteral("Päd") << false;
}

void TestSchreibweise::listeSpeichernTraegtDieZeilen()
{
    QFETCH(int, stufe);
    QFETCH(QString, gespeichert);
    QFETCH(QString, katalog);
    QFETCH(bool, spaeter);
    const Stufe &st = stufen[stufe];
    const QString j = QString::fromLatin1(st.jahrgang);
    TestEnv env;
    Fixture::yearGroup(j, QString::fromLatin1(st.stufe), {{QString::fromLatin1(st.spalte), gespeichert + ", Mat"}});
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
    dateiAnhaengen(j, gespeichert);

    QWidget *w = imStartfenster(j, QString::fromLatin1(st.fenster), 0);
    QVERIFY(w);
    if (spaeter)
        Fixture::subject(katalog, QStringLiteral("Xyzkunde"));
    Bedienung::klick(Bedienung::ctl<QWidget>(w, QStringLiteral("FaecherSpeichern")));
    alleSchliessen();

    // The list and every row in the catalogue's spelling, none left behind.
    QCOMPARE(Fixture::rows(QStringLiteral("SELECT %1 FROM Jahrgaenge WHERE Jahrgang = ?").arg(QLatin1String(st.spalte)), {j}),
             (QList<QVariantList> {{katalog + QStringLiteral(", Mat")}}));
    const QString code = QStringLiteral("lower(FachKuerzel) = lower(?) AND Jahrgang = ?");
    QCOMPARE(Fixture::rows(QStringLiteral("SELECT FachKuerzel, KursNr, LehrerKuerzel FROM Kurse WHERE ") + code
                               + QStringLiteral(" ORDER BY rowid"),
                           {katalog, j}),
             (QList<QVariantList> {{katalog, "0", ""}, {katalog, "1", "AB"}}));
    QCOMPARE(Fixture::count(QStringLiteral("SchKurse"), QStringLiteral("KursNummer = ? AND SchNummer = ?"), {kurs, s}), 1);
    if (stufe == 0)
        QCOMPARE(Fixture::rows(QStringLiteral("SELECT Fach1, Fach2 FROM SchWahl_I WHERE Jahrgang = ? AND Art = ?"), {j, st.area}),
                 (QList<QVariantList> {{katalog, "Mat"}}));
    else
        QCOMPARE(Fixture::rows(QStringLiteral("SELECT Fach FROM SchWahl_II WHERE Jahrgang = ?"), {j}),
                 (QList<QVariantList> {{katalog}}));
    QCOMPARE(dateicodes(j).filter(katalog, Qt::CaseInsensitive), QStringList {katalog});

    // "Kurse einrichten" shows the stored course with its teacher, and
    // stores no second set.
    QWidget *k = imStartfenster(j, QStringLiteral("KurseEinr"), stufe == 0 ? 1 : 3);
    QVERIFY(k);
    KursFenster::fachWaehlen(k, katalog);
    QCOMPARE(lehrerImFenster(k), QStringList {QStringLiteral("AB")});
    alleSchliessen();
    QCOMPARE(Fixture::count(QStringLiteral("Kurse"), QStringLiteral("lower(FachKuerzel) = lower(?) AND Jahrgang = ?"), {katalog, j}),
             2);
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
