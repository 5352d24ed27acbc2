// Student names in every printed list of both stages and the sports, as
// the printer gets them: drawn into a PDF through the page primitives and
// read back with pdftotext. Two students whose surnames share their first
// 25 letters never print alike, no name runs into the column beside it,
// and two students of one name print apart.
#include "support/PdfWoerter.h"
#include "support/TestEnv.h"

#include "blocking/BlockungsTestHilfe.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/print/CourseOverview.h"
#include "common/print/Drucken.h"
#include "lists/KurslistenDruck.h"
#include "reports/OStKurslisten.h"
#include "reports/OStProfile.h"
#include "reports/OStSchWahl.h"
#include "reports/OStUeberschneidungBerichte.h"
#include "reports/OStWahlliste.h"
#include "reports/SekIKurse.h"
#include "reports/SekIWahlen.h"
#include "reports/SportBerichte.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <map>

namespace {

// Alike in their first 25 letters ("Freiherr von Mühlenkamp-W") and at
// their ends, too long for a column even at 7 points.
const QString LangA = QStringLiteral("Freiherr von Mühlenkamp-Wąsowski-Hohenfeld");
const QString LangB = QStringLiteral("Freiherr von Mühlenkamp-Wienholt-Hohenfeld");
const QString Anfang = QStringLiteral("Freiherr");

using PdfWoerter::Wort;
using PdfWoerter::woerter;
using PdfWoerter::zeilen;

// The runs of words of a line that stand closer than a column gap: what
// one cell of a list prints.
QStringList teile(const QList<Wort> &zeile)
{
    QStringList out;
    QString teil;
    double ende = -1e9;
    for (const Wort &w : zeile) {
        if (!teil.isEmpty() && w.x0 - ende > 3.5) {
            out << teil;
            teil.clear();
        }
        teil += (teil.isEmpty() ? QString() : QStringLiteral(" ")) + w.text;
        ende = w.x1;
    }
    if (!teil.isEmpty())
        out << teil;
    return out;
}

struct Befund {
    QStringList namen;    // each printed name holding `anfang`, number and class taken off
    QString ueberdruckt;  // the first place where a text runs into the next, or empty
};

Befund lies(const QString &pdf, const QString &anfang, const QString &klasse)
{
    Befund b;
    static const QRegularExpression nummer(QStringLiteral("^(\\d+\\.\\s*|\\(\\d\\)\\s*)+"));
    for (const QList<Wort> &z : zeilen(woerter(pdf))) {
        for (int i = 0; i + 1 < z.size(); ++i)
            if (z[i].x1 > z[i + 1].x0 + 0.3 && b.ueberdruckt.isEmpty())
                b.ueberdruckt = z[i].text + QStringLiteral(" over ") + z[i + 1].text;
        for (const Wort &w : z)
            if (w.text.endsWith(klasse) && w.text != klasse && !w.text.endsWith(QLatin1Char('(') + klasse + QLatin1Char(')'))
                && b.ueberdruckt.isEmpty())
                b.ueberdruckt = w.text;
        for (QString t : teile(z)) {
            if (!t.contains(anfang))
                continue;
            t.remove(nummer);
            for (const QString &k : {QLatin1Char('(') + klasse + QLatin1Char(')'), klasse})
                if (t.endsWith(QLatin1Char(' ') + k) || t.endsWith(k))
                    t.chop(k.size());
            b.namen << t.trimmed();
        }
    }
    return b;
}

// A report drawn from its plan, as the program's runs draw it.
Drucken::Report ausPlan(const std::function<Drucken::Plan(const Drucken::Seite &)> &plane)
{
    return [plane](QPainter *&g, qint64 w, qint64 h) {
        if (!Drucken::SeiteEinrichten(g, w, h))
            return;
        Drucken::Texteigenschaft(g);
        Drucken::zeichne(g, w, h, plane(Drucken::Seite::fuer(w, h)));
    };
}

// The long names (three students) and the twins (two "Krüger, Jan-Ole")
// of a year group, all in one class; their numbers.
QList<qint64> schueler(const QString &jahrgang, const QString &klasse)
{
    return {Fixture::student(jahrgang, LangA, QStringLiteral("Luca"), klasse),
            Fixture::student(jahrgang, LangB, QStringLiteral("Jonas"), klasse),
            Fixture::student(jahrgang, LangA, QStringLiteral("Emma"), klasse),
            Fixture::student(jahrgang, QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), klasse),
            Fixture::student(jahrgang, QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), klasse)};
}

// Upper secondary "Q1": everyone in Deu 1 (block 1), class "V1".
QList<qint64> oberstufe()
{
    Fixture::yearGroup(QStringLiteral("Q1"), QStringLiteral("St"));
    globalsModule::Jhrg = QStringLiteral("Q1");
    Fixture::subject(QStringLiteral("Deu"), QStringLiteral("Deutsch"), 3);
    const qint64 deu = Fixture::course(QStringLiteral("Q1"), 3, QStringLiteral("Deu"), QStringLiteral("1"), QStringLiteral("K"), 1,
                                       2, {{QStringLiteral("LehrerKuerzel"), QStringLiteral("MUE")}});
    const QList<qint64> s = schueler(QStringLiteral("Q1"), QStringLiteral("V1"));
    for (qint64 nr : s)
        Fixture::membership(nr, deu, QStringLiteral("Q1"), 3);
    return s;
}

// The same with profile PrA (Deu, Mat) as everyone's first choice.
void profile()
{
    const QList<qint64> s = oberstufe();
    Fixture::subject(QStringLiteral("PrA"), QStringLiteral("Profil Alpha"), 8);
    Db::exec(QStringLiteral("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel, ProfilFach1, ProfilFach2) "
                            "VALUES (1, 'Q1', 'Alpha', 'PrA', 'Deu', 'Mat')"));
    for (qint64 nr : s)
        Fixture::choiceI(QStringLiteral("Q1"), nr, 8, {QStringLiteral("PrA")});
}

// Lower secondary "08": everyone in Fra 1 (WP34, area 2, block 1), who chose
// Fra first; class "8a".
QList<qint64> sekI()
{
    Fixture::yearGroup(QStringLiteral("08"), QStringLiteral("SI"));
    globalsModule::Jhrg = QStringLiteral("08");
    Fixture::klasse(QStringLiteral("08"), QStringLiteral("8a"), QStringLiteral("a"));
    for (const char *c : {"Fra", "Spa", "Deu", "Mat"})
        Fixture::subject(QString::fromLatin1(c), QStringLiteral("Fach ") + QString::fromLatin1(c));
    const qint64 fra = Fixture::course(QStringLiteral("08"), 2, QStringLiteral("Fra"), QStringLiteral("1"), QStringLiteral("WP34"), 1,
                                       2, {{QStringLiteral("LehrerKuerzel"), QStringLiteral("MUE")}});
    const QList<qint64> s = schueler(QStringLiteral("08"), QStringLiteral("8a"));
    for (qint64 nr : s) {
        Fixture::membership(nr, fra, QStringLiteral("08"), 2);
        Fixture::choiceI(QStringLiteral("08"), nr, 2, {QStringLiteral("Fra"), QStringLiteral("Spa"), QStringLiteral("Deu"),
                                                       QStringLiteral("Mat")});
    }
    return s;
}

// Sports of "Q1": everyone in Vol 1 (block 1), who chose Vol first.
QList<qint64> sport(qint64 *kurs)
{
    Fixture::yearGroup(QStringLiteral("Q1"), QStringLiteral("St"), {{QStringLiteral("JahrgSport"), QStringLiteral("Vol, Bad")}});
    globalsModule::Jhrg = QStringLiteral("Q1");
    Fixture::subject(QStringLiteral("Vol"), QStringLiteral("Volleyball"), 7);
    Fixture::subject(QStringLiteral("Bad"), QStringLiteral("Badminton"), 7);
    *kurs = Fixture::course(QStringLiteral("Q1"), 7, QStringLiteral("Vol"), QStringLiteral("1"), QStringLiteral("S"), 1, 2,
                            {{QStringLiteral("LehrerKuerzel"), QStringLiteral("MUE")}});
    const QList<qint64> s = schueler(QStringLiteral("Q1"), QStringLiteral("V1"));
    for (qint64 nr : s) {
        Fixture::membership(nr, *kurs, QStringLiteral("Q1"), 7);
        Fixture::choiceI(QStringLiteral("Q1"), nr, 7, {QStringLiteral("Vol"), QStringLiteral("Bad")});
    }
    return s;
}

// The blocking's course lists of year group "11": everyone in Deu1 (block
// 5), class "K1".
void blockung()
{
    BlockTest::Aufbau a;
    a.kurs(QStringLiteral("Deu0"));
    a.kurs(QStringLiteral("Deu1@5"), QStringLiteral("MUE"));
    a.schueler(LangA, {QStringLiteral("Deu1")}, false, QStringLiteral("Luca"));
    a.schueler(LangB, {QStringLiteral("Deu1")}, false, QStringLiteral("Jonas"));
    a.schueler(LangA, {QStringLiteral("Deu1")}, false, QStringLiteral("Emma"));
    a.schueler(QStringLiteral("Krüger"), {QStringLiteral("Deu1")}, false, QStringLiteral("Jan-Ole"));
    a.schueler(QStringLiteral("Krüger"), {QStringLiteral("Deu1")}, false, QStringLiteral("Jan-Ole"));
    a.lade(13, 4);
}

struct Liste {
    QString klasse; // the class the list prints beside a name
    std::function<Drucken::Report()> anlegen;
};

const std::map<QString, Liste> &listen()
{
    using namespace OStAuswertung;
    static const std::map<QString, Liste> alle {
        {QStringLiteral("Oberstufe: Wahlen (alle Schüler mit ihren Wahlen)"),
         {QStringLiteral("V1"), [] {
              oberstufe();
              return ausPlan([](const Drucken::Seite &s) { return SchWahl::plane(SchWahl::lade(QStringLiteral("Q1"), false), true, s); });
          }}},
        {QStringLiteral("Oberstufe: Kurs-/Fachlisten"),
         {QStringLiteral("V1"), [] {
              oberstufe();
              return ausPlan([](const Drucken::Seite &s) {
                  return Kurslisten::planeFach(
                      Kurslisten::ladeFach(QStringLiteral("Q1"), QStringLiteral("Deu"), QStringLiteral("Studienstufe"), {}), 10, s);
              });
          }}},
        {QStringLiteral("Oberstufe: Kurse blockweise"),
         {QStringLiteral("V1"), [] {
              oberstufe();
              return ausPlan([](const Drucken::Seite &s) {
                  return Kurslisten::planeBloecke(Kurslisten::ladeBloecke(QStringLiteral("Q1"), Kurslisten::bereich(QStringLiteral("1"), QStringLiteral("1")),
                                                                          QStringLiteral("Studienstufe")),
                                                  10, s);
              });
          }}},
        {QStringLiteral("Oberstufe: Überschneidungen zweier Fächer"),
         {QStringLiteral("V1"), [] {
              const QList<qint64> s = oberstufe();
              Fixture::subject(QStringLiteral("Mat"), QStringLiteral("Mathematik"), 3);
              const qint64 mat = Fixture::course(QStringLiteral("Q1"), 3, QStringLiteral("Mat"), QStringLiteral("1"), QStringLiteral("K"), 2);
              for (qint64 nr : s)
                  Fixture::membership(nr, mat, QStringLiteral("Q1"), 3);
              return ausPlan([](const Drucken::Seite &seite) {
                  return Ueberschneidung::planePruefListe(
                      Ueberschneidung::ladePruefListe(QStringLiteral("Q1"), QStringLiteral("Deu"), QStringLiteral("Mat")), 10, seite);
              });
          }}},
        {QStringLiteral("Oberstufe: Profilwahlen + Ersatzwahlen"),
         {QStringLiteral("V1"), [] {
              profile();
              return ausPlan([](const Drucken::Seite &s) {
                  return ProfErsatz::plane(ProfErsatz::lade(QStringLiteral("Q1"), QStringLiteral("PrA")), 10, s);
              });
          }}},
        {QStringLiteral("Oberstufe: Profilwahlen + Niveau der Kernfächer"),
         {QStringLiteral("V1"), [] {
              profile();
              return ausPlan([](const Drucken::Seite &s) {
                  return ProfKern::plane(ProfKern::lade(Jahrgang::laden(QStringLiteral("Q1")), 8, QStringLiteral("PrA")), 10, s);
              });
          }}},
        {QStringLiteral("Oberstufe: Profilliste"),
         {QStringLiteral("V1"), [] {
              profile();
              return ausPlan([](const Drucken::Seite &s) {
                  return ProfListe::plane(ProfListe::lade(Jahrgang::laden(QStringLiteral("Q1")), 8, QStringLiteral("PrA")), 10, s);
              });
          }}},
        {QStringLiteral("Oberstufe: Schüler ohne Profil"),
         {QStringLiteral("V1"), [] {
              oberstufe();
              return ausPlan([](const Drucken::Seite &s) {
                  return KontrolleProfil::plane(KontrolleProfil::lade(QStringLiteral("Q1")), s);
              });
          }}},
        {QStringLiteral("Kursfenster: Kursübersicht"),
         {QStringLiteral("V1"), [] {
              oberstufe();
              return Drucken::Report([](QPainter *&g, qint64 w, qint64 h) {
                  globalsModule::KursUeb(g, w, h, QStringLiteral("Q1"), QStringLiteral("Deu"), 3);
              });
          }}},
        {QStringLiteral("Blockung: Kurslisten"),
         {QStringLiteral("K1"), [] {
              blockung();
              return Drucken::Report([](QPainter *&g, qint64 w, qint64 h) {
                  Listen::DruckKurse(g, w, h, BlockungsMethoden::modell(), QStringLiteral("Deu"), QStringLiteral("11"));
              });
          }}},
        {QStringLiteral("SEK I: Kursübersicht"),
         {QStringLiteral("8a"), [] {
              sekI();
              return ausPlan([](const Drucken::Seite &s) {
                  return SekIBerichte::planeKursUeb(SekIBerichte::ladeKursUeb(QStringLiteral("08"), QStringLiteral("WP34"), 2), s);
              });
          }}},
        {QStringLiteral("SEK I: Kurse eines Fachs"),
         {QStringLiteral("8a"), [] {
              sekI();
              return ausPlan([](const Drucken::Seite &s) {
                  return SekIBerichte::planeFachWahl(
                      SekIBerichte::ladeFachWahl(QStringLiteral("08"), QStringLiteral("Fra"), QStringLiteral("WP34"), 2), s);
              });
          }}},
        {QStringLiteral("SEK I: Kursliste"),
         {QStringLiteral("8a"), [] {
              sekI();
              return ausPlan([](const Drucken::Seite &s) {
                  return SekIBerichte::planeFachKurs(SekIBerichte::ladeFachKurs(QStringLiteral("Kurse"), QStringLiteral("Fra"),
                                                                                QStringLiteral("WP34"), 2, QStringLiteral("08")),
                                                     s);
              });
          }}},
        {QStringLiteral("SEK I: Kurse der Klassen"),
         {QStringLiteral("8a"), [] {
              sekI();
              return ausPlan([](const Drucken::Seite &s) {
                  return SekIBerichte::planeKursUebKl(
                      SekIBerichte::ladeKursUebKl(QStringLiteral("08"), {QStringLiteral("8a")}, {true, true, true, true, true}), s);
              });
          }}},
        {QStringLiteral("SEK I: Schüler mit ihren Wahlen"),
         {QStringLiteral("8a"), [] {
              const QList<qint64> s = sekI();
              return ausPlan([s](const Drucken::Seite &seite) {
                  return SekIBerichte::planeSchWahl(
                      SekIBerichte::ladeSchWahl(QStringLiteral("08"), s, QStringLiteral("Kurse"), QStringLiteral("Bereich 1/2"), 2), seite);
              });
          }}},
        {QStringLiteral("SEK I: Wahlen und Ersatzwahlen eines Fachs"),
         {QStringLiteral("8a"), [] {
              sekI();
              return ausPlan([](const Drucken::Seite &s) {
                  return SekIBerichte::planeErsatz(SekIBerichte::ladeErsatz(QStringLiteral("08"), QStringLiteral("SchWahl_I"),
                                                                            QStringLiteral("Kurse"), QStringLiteral("Fra"), 2),
                                                   s);
              });
          }}},
        {QStringLiteral("Sport: Schüler mit ihren Sportwahlen"),
         {QStringLiteral("V1"), [] {
              qint64 kurs = 0;
              const QList<qint64> s = sport(&kurs);
              return ausPlan([s](const Drucken::Seite &seite) {
                  return SportBerichte::planeSchWahl(SportBerichte::ladeSchWahl(QStringLiteral("Q1"), s), seite);
              });
          }}},
        {QStringLiteral("Oberstufe: Wahlen der Sportkurse"),
         {QStringLiteral("V1"), [] {
              qint64 kurs = 0;
              sport(&kurs);
              return ausPlan([](const Drucken::Seite &s) {
                  return Wahlliste::plane(
                      Wahlliste::lade(Jahrgang::laden(QStringLiteral("Q1")), 7, 7, QStringLiteral("Wahlen der Sportkurse ")), 10, s);
              });
          }}},
        {QStringLiteral("Sport: Kursübersicht"),
         {QStringLiteral("V1"), [] {
              qint64 kurs = 0;
              sport(&kurs);
              return ausPlan([](const Drucken::Seite &s) {
                  return SportBerichte::planeKursUeb(SportBerichte::ladeKursUeb(QStringLiteral("Q1")), s);
              });
          }}},
        {QStringLiteral("Sport: Kurse einer Sportart"),
         {QStringLiteral("V1"), [] {
              qint64 kurs = 0;
              sport(&kurs);
              return ausPlan([](const Drucken::Seite &s) {
                  return SportBerichte::planeFachWahl(SportBerichte::ladeFachWahl(QStringLiteral("Q1"), QStringLiteral("Vol")), s);
              });
          }}},
        {QStringLiteral("Sport: Kursliste"),
         {QStringLiteral("V1"), [] {
              qint64 kurs = 0;
              sport(&kurs);
              return ausPlan([kurs](const Drucken::Seite &s) {
                  return SportBerichte::planeFachKurs(SportBerichte::ladeFachKurs(QStringLiteral("Q1"), {kurs}), s);
              });
          }}},
    };
    return alle;
}

} // namespace

class TestNamendruck : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void langeNamen_data();
    void langeNamen();
    void gleicheNamen_data();
    void gleicheNamen();

private:
    // The list of the row drawn into a PDF and read back.
    Befund drucke(const QString &anfang);
    std::unique_ptr<TestEnv> env;
};

void TestNamendruck::init()
{
    env = std::make_unique<TestEnv>();
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
}

void TestNamendruck::cleanup() { env.reset(); }

Befund TestNamendruck::drucke(const QString &anfang)
{
    QFETCH(QString, liste);
    const Liste &l = listen().at(liste);
    const QString pdf = env->root() + QStringLiteral("/liste.pdf");
    if (!Drucken::zeichnePdf(l.anlegen(), pdf))
        qFatal("no PDF");
    return lies(pdf, anfang, l.klasse);
}

static void jedeListe()
{
    QTest::addColumn<QString>("liste");
    for (const auto &[name, l] : listen())
        QTest::newRow(qPrintable(name)) << name;
}

void TestNamendruck::langeNamen_data() { jedeListe(); }

void TestNamendruck::langeNamen()
{
    const Befund b = drucke(Anfang);
    QVERIFY2(b.ueberdruckt.isEmpty(), qPrintable(b.ueberdruckt));
    QVERIFY2(!b.namen.isEmpty(), "no long name printed");
    // Three students, three different texts; each keeps its first name's
    // initial.
    const QSet<QString> verschieden(b.namen.begin(), b.namen.end());
    QVERIFY2(verschieden.size() == 3, qPrintable(b.namen.join(QStringLiteral(" | "))));
    for (const QString &n : b.namen)
        QVERIFY2(QRegularExpression(QStringLiteral(", [LJE]")).match(n).hasMatch(), qPrintable(n));
}

void TestNamendruck::gleicheNamen_data() { jedeListe(); }

void TestNamendruck::gleicheNamen()
{
    const Befund b = drucke(QStringLiteral("Krüger"));
    QVERIFY2(b.namen.size() >= 2, qPrintable(b.namen.join(QStringLiteral(" | "))));
    const QSet<QString> verschieden(b.namen.begin(), b.namen.end());
    QVERIFY2(verschieden.size() == 2, qPrintable(b.namen.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestNamendruck)
#include "tst_namendruck.moc"
