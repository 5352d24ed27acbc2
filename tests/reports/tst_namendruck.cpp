// Student names in every printed list of both stages and the sports, as
// the printer gets them: drawn into a PDF through the page primitives and
// read back with pdftotext. Two students whose surnames share their first
// 25 letters never print alike, no name runs into the column beside it,
// two students of one name print apart, and so does one of them printed
// without the other (twins in different courses).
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

// The first names of the three long names (LangA, LangB, LangA).
QStringList langeVornamen {QStringLiteral("Luca"), QStringLiteral("Jonas"), QStringLiteral("Emma")};

// What a year group of a fixture holds for the lists: the students a
// list of chosen students prints, and the sports course.
struct Gedruckt {
    QList<qint64> schueler;
    qint64 sportkurs = 0;
};

// The two fixtures of each kind of year group:
// - Lange: the long names (three students) and the twins (two "Krüger,
//   Jan-Ole"), all in the list's first course (Deu 1, Fra 1, Bio 1 of A1,
//   Vol 1), and all printed where students are chosen;
// - Zwillinge: the first twin and "Berg, Bernd" in that course, the second
//   twin in a course of another subject (Lat 1, Spa 1, Che 1 of A1, Bad 1);
//   only the first twin and Berg printed where students are chosen.
// All in one class.
enum class Fixtur { Lange, Zwillinge };

// The students of the fixture in the first course and in the other: their
// numbers.
struct Belegung {
    QList<qint64> erster, anderer;
};
Belegung schueler(Fixtur f, const QString &jahrgang, const QString &klasse)
{
    const auto neu = [&](const QString &name, const QString &vorname) { return Fixture::student(jahrgang, name, vorname, klasse); };
    const QString krueger = QStringLiteral("Krüger"), janOle = QStringLiteral("Jan-Ole");
    if (f == Fixtur::Zwillinge) {
        const qint64 erster = neu(krueger, janOle);
        const qint64 zweiter = neu(krueger, janOle);
        return {{erster, neu(QStringLiteral("Berg"), QStringLiteral("Bernd"))}, {zweiter}};
    }
    return {{neu(LangA, langeVornamen.at(0)), neu(LangB, langeVornamen.at(1)), neu(LangA, langeVornamen.at(2)), neu(krueger, janOle),
             neu(krueger, janOle)},
            {}};
}

// The first course's students in it, the others in the second course.
void belegen(const Belegung &b, const QString &jahrgang, int art, qint64 erster, qint64 anderer)
{
    for (qint64 nr : b.erster)
        Fixture::membership(nr, erster, jahrgang, art);
    for (qint64 nr : b.anderer)
        Fixture::membership(nr, anderer, jahrgang, art);
}

// Upper secondary "Q1", class "V1": Deu 1 in block 1, Lat 1 in block 2;
// the students of Deu 1 chose profile PrA (Deu, Mat) first.
Gedruckt oberstufe(Fixtur f)
{
    Fixture::yearGroup(QStringLiteral("Q1"), QStringLiteral("St"));
    globalsModule::Jhrg = QStringLiteral("Q1");
    Fixture::subject(QStringLiteral("Deu"), QStringLiteral("Deutsch"), 3);
    Fixture::subject(QStringLiteral("Lat"), QStringLiteral("Latein"), 3);
    const qint64 deu = Fixture::course(QStringLiteral("Q1"), 3, QStringLiteral("Deu"), QStringLiteral("1"), QStringLiteral("K"), 1,
                                       2, {{QStringLiteral("LehrerKuerzel"), QStringLiteral("MUE")}});
    const qint64 lat = Fixture::course(QStringLiteral("Q1"), 3, QStringLiteral("Lat"), QStringLiteral("1"), QStringLiteral("K"), 2);
    const Belegung b = schueler(f, QStringLiteral("Q1"), QStringLiteral("V1"));
    belegen(b, QStringLiteral("Q1"), 3, deu, lat);
    Fixture::subject(QStringLiteral("PrA"), QStringLiteral("Profil Alpha"), 8);
    Db::exec(QStringLiteral("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel, ProfilFach1, ProfilFach2) "
                            "VALUES (1, 'Q1', 'Alpha', 'PrA', 'Deu', 'Mat')"));
    for (qint64 nr : b.erster)
        Fixture::choiceI(QStringLiteral("Q1"), nr, 8, {QStringLiteral("PrA")});
    return {b.erster + b.anderer};
}

// "Schüler ohne Profil" lists those without a profile choice: everyone
// of the long names, the second twin alone of the twins.
Gedruckt ohneProfil(Fixtur f)
{
    const Gedruckt g = oberstufe(f);
    if (f == Fixtur::Lange)
        Db::exec(QStringLiteral("DELETE FROM SchWahl_I WHERE Art = 8"));
    return g;
}

// Lower secondary "08", class "8a": Fra 1 and Spa 1 (WP34, area 2, blocks 1
// and 2), Bio 1 and Che 1 (A1, area 4); each student chose his courses'
// subjects first.
Gedruckt sekI(Fixtur f)
{
    Fixture::yearGroup(QStringLiteral("08"), QStringLiteral("SI"));
    globalsModule::Jhrg = QStringLiteral("08");
    Fixture::klasse(QStringLiteral("08"), QStringLiteral("8a"), QStringLiteral("a"));
    for (const char *c : {"Fra", "Spa", "Deu", "Mat", "Bio", "Che"})
        Fixture::subject(QString::fromLatin1(c), QStringLiteral("Fach ") + QString::fromLatin1(c));
    const qint64 fra = Fixture::course(QStringLiteral("08"), 2, QStringLiteral("Fra"), QStringLiteral("1"), QStringLiteral("WP34"), 1,
                                       2, {{QStringLiteral("LehrerKuerzel"), QStringLiteral("MUE")}});
    const qint64 spa = Fixture::course(QStringLiteral("08"), 2, QStringLiteral("Spa"), QStringLiteral("1"), QStringLiteral("WP34"), 2);
    const qint64 bio = Fixture::course(QStringLiteral("08"), 4, QStringLiteral("Bio"), QStringLiteral("1"), QStringLiteral("WP4"));
    const qint64 che = Fixture::course(QStringLiteral("08"), 4, QStringLiteral("Che"), QStringLiteral("1"), QStringLiteral("WP4"));
    const Belegung b = schueler(f, QStringLiteral("08"), QStringLiteral("8a"));
    belegen(b, QStringLiteral("08"), 2, fra, spa);
    belegen(b, QStringLiteral("08"), 4, bio, che);
    for (qint64 nr : b.erster) {
        Fixture::choiceI(QStringLiteral("08"), nr, 2, {QStringLiteral("Fra"), QStringLiteral("Spa"), QStringLiteral("Deu"),
                                                       QStringLiteral("Mat")});
        Fixture::choiceI(QStringLiteral("08"), nr, 4, {QStringLiteral("Bio")});
    }
    for (qint64 nr : b.anderer) {
        Fixture::choiceI(QStringLiteral("08"), nr, 2, {QStringLiteral("Spa"), QStringLiteral("Mat")});
        Fixture::choiceI(QStringLiteral("08"), nr, 4, {QStringLiteral("Che")});
    }
    return {b.erster};
}

// Sports of "Q1": Vol 1 (block 1) and Bad 1 (block 2), each student's
// first choice his course's.
Gedruckt sport(Fixtur f)
{
    Fixture::yearGroup(QStringLiteral("Q1"), QStringLiteral("St"), {{QStringLiteral("JahrgSport"), QStringLiteral("Vol, Bad")}});
    globalsModule::Jhrg = QStringLiteral("Q1");
    Fixture::subject(QStringLiteral("Vol"), QStringLiteral("Volleyball"), 7);
    Fixture::subject(QStringLiteral("Bad"), QStringLiteral("Badminton"), 7);
    const qint64 vol = Fixture::course(QStringLiteral("Q1"), 7, QStringLiteral("Vol"), QStringLiteral("1"), QStringLiteral("S"), 1, 2,
                                       {{QStringLiteral("LehrerKuerzel"), QStringLiteral("MUE")}});
    const qint64 bad = Fixture::course(QStringLiteral("Q1"), 7, QStringLiteral("Bad"), QStringLiteral("1"), QStringLiteral("S"), 2);
    const Belegung b = schueler(f, QStringLiteral("Q1"), QStringLiteral("V1"));
    belegen(b, QStringLiteral("Q1"), 7, vol, bad);
    for (qint64 nr : b.erster)
        Fixture::choiceI(QStringLiteral("Q1"), nr, 7, {QStringLiteral("Vol"), QStringLiteral("Bad")});
    for (qint64 nr : b.anderer)
        Fixture::choiceI(QStringLiteral("Q1"), nr, 7, {QStringLiteral("Bad"), QStringLiteral("Vol")});
    return {b.erster, vol};
}

// The blocking's course lists of year group "11", class "K1": Deu1 in
// block 5, Lat1 in block 6.
Gedruckt blockung(Fixtur f)
{
    BlockTest::Aufbau a;
    a.kurs(QStringLiteral("Deu0"));
    a.kurs(QStringLiteral("Deu1@5"), QStringLiteral("MUE"));
    a.kurs(QStringLiteral("Lat0"));
    a.kurs(QStringLiteral("Lat1@6"));
    const auto dazu = [&](const QString &name, const QString &vorname, const QString &kurs) {
        a.schueler(name, {kurs}, false, vorname);
    };
    if (f == Fixtur::Zwillinge) {
        dazu(QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("Deu1"));
        dazu(QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("Lat1"));
        dazu(QStringLiteral("Berg"), QStringLiteral("Bernd"), QStringLiteral("Deu1"));
    } else {
        dazu(LangA, langeVornamen.at(0), QStringLiteral("Deu1"));
        dazu(LangB, langeVornamen.at(1), QStringLiteral("Deu1"));
        dazu(LangA, langeVornamen.at(2), QStringLiteral("Deu1"));
        for (int i = 0; i < 2; ++i)
            dazu(QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("Deu1"));
    }
    a.lade(13, 4);
    return {};
}

struct Liste {
    QString klasse; // the class the list prints beside a name
    std::function<Gedruckt(Fixtur)> anlegen;
    std::function<Drucken::Report(const Gedruckt &)> drucken;
    // The list shows one twin without the other in the twins' fixture (a
    // list of all students of the year group shows both).
    bool einZwilling = true;
};

const std::map<QString, Liste> &listen()
{
    using namespace OStAuswertung;
    using Plane = std::function<Drucken::Plan(const Drucken::Seite &)>;
    const auto plan = [](Plane p) { return [p](const Gedruckt &) { return ausPlan(p); }; };
    const auto bericht = [](Drucken::Report r) { return [r](const Gedruckt &) { return r; }; };
    static const std::map<QString, Liste> alle {
        {QStringLiteral("Oberstufe: Wahlen (alle Schüler mit ihren Wahlen)"),
         {QStringLiteral("V1"), oberstufe,
          plan([](const Drucken::Seite &s) { return SchWahl::plane(SchWahl::lade(QStringLiteral("Q1"), false), true, s); }), false}},
        {QStringLiteral("Oberstufe: Kurs-/Fachlisten"),
         {QStringLiteral("V1"), oberstufe, plan([](const Drucken::Seite &s) {
              return Kurslisten::planeFach(
                  Kurslisten::ladeFach(QStringLiteral("Q1"), QStringLiteral("Deu"), QStringLiteral("Studienstufe"), {}), 10, s);
          })}},
        {QStringLiteral("Oberstufe: Kurse blockweise"),
         {QStringLiteral("V1"), oberstufe, plan([](const Drucken::Seite &s) {
              return Kurslisten::planeBloecke(Kurslisten::ladeBloecke(QStringLiteral("Q1"), Kurslisten::bereich(QStringLiteral("1"), QStringLiteral("1")),
                                                                      QStringLiteral("Studienstufe")),
                                              10, s);
          })}},
        {QStringLiteral("Oberstufe: Überschneidungen zweier Fächer"),
         {QStringLiteral("V1"), oberstufe,
          [](const Gedruckt &g) {
              Fixture::subject(QStringLiteral("Mat"), QStringLiteral("Mathematik"), 3);
              const qint64 mat = Fixture::course(QStringLiteral("Q1"), 3, QStringLiteral("Mat"), QStringLiteral("1"), QStringLiteral("K"), 2);
              for (qint64 nr : g.schueler)
                  Fixture::membership(nr, mat, QStringLiteral("Q1"), 3);
              return ausPlan([](const Drucken::Seite &seite) {
                  return Ueberschneidung::planePruefListe(
                      Ueberschneidung::ladePruefListe(QStringLiteral("Q1"), QStringLiteral("Deu"), QStringLiteral("Mat")), 10, seite);
              });
          },
          false}},
        {QStringLiteral("Oberstufe: Profilwahlen + Ersatzwahlen"),
         {QStringLiteral("V1"), oberstufe, plan([](const Drucken::Seite &s) {
              return ProfErsatz::plane(ProfErsatz::lade(QStringLiteral("Q1"), QStringLiteral("PrA")), 10, s);
          })}},
        {QStringLiteral("Oberstufe: Profilwahlen + Niveau der Kernfächer"),
         {QStringLiteral("V1"), oberstufe, plan([](const Drucken::Seite &s) {
              return ProfKern::plane(ProfKern::lade(Jahrgang::laden(QStringLiteral("Q1")), 8, QStringLiteral("PrA")), 10, s);
          })}},
        {QStringLiteral("Oberstufe: Profilliste"),
         {QStringLiteral("V1"), oberstufe, plan([](const Drucken::Seite &s) {
              return ProfListe::plane(ProfListe::lade(Jahrgang::laden(QStringLiteral("Q1")), 8, QStringLiteral("PrA")), 10, s);
          })}},
        {QStringLiteral("Oberstufe: Schüler ohne Profil"),
         {QStringLiteral("V1"), ohneProfil,
          plan([](const Drucken::Seite &s) { return KontrolleProfil::plane(KontrolleProfil::lade(QStringLiteral("Q1")), s); })}},
        {QStringLiteral("Kursfenster: Kursübersicht"),
         {QStringLiteral("V1"), oberstufe, bericht([](QPainter *&g, qint64 w, qint64 h) {
              globalsModule::KursUeb(g, w, h, QStringLiteral("Q1"), QStringLiteral("Deu"), 3);
          })}},
        {QStringLiteral("Blockung: Kurslisten"),
         {QStringLiteral("K1"), blockung, bericht([](QPainter *&g, qint64 w, qint64 h) {
              Listen::DruckKurse(g, w, h, BlockungsMethoden::modell(), QStringLiteral("Deu"), QStringLiteral("11"));
          })}},
        {QStringLiteral("SEK I: Kursübersicht"),
         {QStringLiteral("8a"), sekI,
          plan([](const Drucken::Seite &s) {
              return SekIBerichte::planeKursUeb(SekIBerichte::ladeKursUeb(QStringLiteral("08"), QStringLiteral("WP34"), 2), s);
          }),
          false}},
        {QStringLiteral("SEK I: Kurse eines Fachs"),
         {QStringLiteral("8a"), sekI, plan([](const Drucken::Seite &s) {
              return SekIBerichte::planeFachWahl(
                  SekIBerichte::ladeFachWahl(QStringLiteral("08"), QStringLiteral("Fra"), QStringLiteral("WP34"), 2), s);
          })}},
        {QStringLiteral("SEK I: Kursliste"),
         {QStringLiteral("8a"), sekI, plan([](const Drucken::Seite &s) {
              return SekIBerichte::planeFachKurs(
                  SekIBerichte::ladeFachKurs(QStringLiteral("Kurse"), QStringLiteral("Fra"), QStringLiteral("WP34"), 2, QStringLiteral("08")), s);
          })}},
        {QStringLiteral("SEK I: Kursliste A1"),
         {QStringLiteral("8a"), sekI, plan([](const Drucken::Seite &s) {
              return SekIBerichte::planeFachKurs(
                  SekIBerichte::ladeFachKurs(QStringLiteral("Kurse"), QStringLiteral("Bio"), QStringLiteral("WP4"), 4, QStringLiteral("08")), s);
          })}},
        {QStringLiteral("SEK I: Kurse der Klassen"),
         {QStringLiteral("8a"), sekI,
          plan([](const Drucken::Seite &s) {
              return SekIBerichte::planeKursUebKl(
                  SekIBerichte::ladeKursUebKl(QStringLiteral("08"), {QStringLiteral("8a")}, {true, true, true, true, true}), s);
          }),
          false}},
        {QStringLiteral("SEK I: Schüler mit ihren Wahlen"),
         {QStringLiteral("8a"), sekI, [](const Gedruckt &g) {
              return ausPlan([g](const Drucken::Seite &seite) {
                  return SekIBerichte::planeSchWahl(
                      SekIBerichte::ladeSchWahl(QStringLiteral("08"), g.schueler, QStringLiteral("Kurse"), QStringLiteral("Bereich 1/2"), 2),
                      seite);
              });
          }}},
        {QStringLiteral("SEK I: Wahlen und Ersatzwahlen eines Fachs"),
         {QStringLiteral("8a"), sekI, plan([](const Drucken::Seite &s) {
              return SekIBerichte::planeErsatz(SekIBerichte::ladeErsatz(QStringLiteral("08"), QStringLiteral("SchWahl_I"),
                                                                        QStringLiteral("Kurse"), QStringLiteral("Fra"), 2),
                                               s);
          })}},
        {QStringLiteral("Sport: Schüler mit ihren Sportwahlen"),
         {QStringLiteral("V1"), sport, [](const Gedruckt &g) {
              return ausPlan([g](const Drucken::Seite &seite) {
                  return SportBerichte::planeSchWahl(SportBerichte::ladeSchWahl(QStringLiteral("Q1"), g.schueler), seite);
              });
          }}},
        {QStringLiteral("Oberstufe: Wahlen der Sportkurse"),
         {QStringLiteral("V1"), sport,
          plan([](const Drucken::Seite &s) {
              return Wahlliste::plane(
                  Wahlliste::lade(Jahrgang::laden(QStringLiteral("Q1")), 7, 7, QStringLiteral("Wahlen der Sportkurse ")), 10, s);
          }),
          false}},
        {QStringLiteral("Sport: Kursübersicht"),
         {QStringLiteral("V1"), sport,
          plan([](const Drucken::Seite &s) { return SportBerichte::planeKursUeb(SportBerichte::ladeKursUeb(QStringLiteral("Q1")), s); }),
          false}},
        {QStringLiteral("Sport: Kurse einer Sportart"),
         {QStringLiteral("V1"), sport, plan([](const Drucken::Seite &s) {
              return SportBerichte::planeFachWahl(SportBerichte::ladeFachWahl(QStringLiteral("Q1"), QStringLiteral("Vol")), s);
          })}},
        {QStringLiteral("Sport: Kursliste"),
         {QStringLiteral("V1"), sport, [](const Gedruckt &g) {
              return ausPlan([kurs = g.sportkurs](const Drucken::Seite &s) {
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
    void langeNamenGleichesInitial_data();
    void langeNamenGleichesInitial();
    void gleicheNamen_data();
    void gleicheNamen();
    void zwillingAllein_data();
    void zwillingAllein();

private:
    // The list of the row, on the fixture, drawn into a PDF and read back.
    Befund drucke(const QString &anfang, Fixtur fixtur = Fixtur::Lange);
    std::unique_ptr<TestEnv> env;
};

void TestNamendruck::init()
{
    env = std::make_unique<TestEnv>();
    langeVornamen = {QStringLiteral("Luca"), QStringLiteral("Jonas"), QStringLiteral("Emma")};
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
}

void TestNamendruck::cleanup() { env.reset(); }

Befund TestNamendruck::drucke(const QString &anfang, Fixtur fixtur)
{
    QFETCH(QString, liste);
    const Liste &l = listen().at(liste);
    const QString pdf = env->root() + QStringLiteral("/liste.pdf");
    if (!Drucken::zeichnePdf(l.drucken(l.anlegen(fixtur)), pdf))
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

void TestNamendruck::langeNamenGleichesInitial_data() { jedeListe(); }

void TestNamendruck::langeNamenGleichesInitial()
{
    // Two of the long alike surnames are one surname, and all three first
    // names begin "Em": the initial tells none apart.
    langeVornamen = {QStringLiteral("Emil"), QStringLiteral("Emilia"), QStringLiteral("Emma")};
    const Befund b = drucke(Anfang);
    QVERIFY2(b.ueberdruckt.isEmpty(), qPrintable(b.ueberdruckt));
    const QSet<QString> verschieden(b.namen.begin(), b.namen.end());
    QVERIFY2(verschieden.size() == 3, qPrintable(b.namen.join(QStringLiteral(" | "))));
    // Emil and Emma keep more than their initial; Emilia under the other
    // surname may keep it alone.
    int nurInitial = 0;
    for (const QString &n : verschieden) {
        QVERIFY2(n.contains(QStringLiteral(", E")), qPrintable(n));
        nurInitial += n.endsWith(QStringLiteral(", E.")) ? 1 : 0;
    }
    QVERIFY2(nurInitial <= 1, qPrintable(b.namen.join(QStringLiteral(" | "))));
}

void TestNamendruck::gleicheNamen_data() { jedeListe(); }

void TestNamendruck::gleicheNamen()
{
    const Befund b = drucke(QStringLiteral("Krüger"));
    QVERIFY2(b.namen.size() >= 2, qPrintable(b.namen.join(QStringLiteral(" | "))));
    const QSet<QString> verschieden(b.namen.begin(), b.namen.end());
    QVERIFY2(verschieden.size() == 2, qPrintable(b.namen.join(QStringLiteral(" | "))));
}

void TestNamendruck::zwillingAllein_data()
{
    QTest::addColumn<QString>("liste");
    for (const auto &[name, l] : listen())
        if (l.einZwilling)
            QTest::newRow(qPrintable(name)) << name;
}

void TestNamendruck::zwillingAllein()
{
    // One twin printed without the other (his course, his profile, his
    // selection is not on the list): his line still says which he is.
    const Befund b = drucke(QStringLiteral("Krüger"), Fixtur::Zwillinge);
    QVERIFY2(b.ueberdruckt.isEmpty(), qPrintable(b.ueberdruckt));
    QCOMPARE(b.namen.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^Krüger, Jan-Ole \\(Nr\\. \\d+\\)$")).match(b.namen.first()).hasMatch(),
             qPrintable(b.namen.first()));
}

QTEST_MAIN(TestNamendruck)
#include "tst_namendruck.moc"
