// Windows that hold a year group's code lists and store codes taken from
// them, driven as a user drives them: the window is open on a student or a
// subject, the list is changed elsewhere (the catalogue deletes or renames
// a code, a code is appended to the list, and the windows are told; or a
// writer changes the stored list without a word), then the user marks the
// row of the changed code and stores. Whatever came first, only a code of
// the stored list is written, and the window shows the stored list.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"

#include "app/ui/Routing.h"
#include "choices/ui/ErsatzListe.h"
#include "choices/ui/Ersatzwahlen.h"
#include "choices/ui/WahlOSt.h"
#include "choices/ui/WahlenA.h"
#include "choices/ui/WahlenI.h"
#include "common/db/Db.h"
#include "common/ui/BevelButton.h"
#include "common/ui/ScopeGuard.h"
#include "courses/ui/KurseA.h"
#include "courses/ui/KurseF.h"
#include "courses/ui/KurseFach.h"
#include "masterdata/Bereichslisten.h"
#include "masterdata/Katalog.h"

#include <QApplication>
#include <QDropEvent>
#include <QHash>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <functional>

using Bedienung::ctl;
using Bedienung::klick;

class TestCodelisten : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void nurCodesDerGespeichertenListe_data();
    void nurCodesDerGespeichertenListe();
    void ersatzwahlenNurUeberDieGespeicherteListe_data();
    void ersatzwahlenNurUeberDieGespeicherteListe();
    void kursfensterBehaeltDasUmbenannteFach_data();
    void kursfensterBehaeltDasUmbenannteFach();
};

namespace {

// A window of the table: where it opens, how the user stores a code of the
// row, and what has been stored.
struct Fenster {
    QString jahrgang;
    int area = 0;
    QString spalte; // the list's column in Jahrgaenge
    std::function<QWidget *()> oeffnen;
    // The student or subject the window shows.
    std::function<QString(QWidget *)> gezeigt;
    // The caption of the row (0..): the subject's name.
    std::function<QString(QWidget *, int zeile)> zeile;
    // Marks the code of the row and stores it as the user does.
    std::function<void(QWidget *, int zeile)> speichern;
    // The codes written: the student's choices, or the courses set up.
    std::function<QStringList()> geschrieben;
};

// The student the choice windows show, by year group.
QHash<QString, qint64> berg;

QStringList codes(const QString &sql, const QVariantList &werte)
{
    QStringList out;
    for (const QVariantList &z : Fixture::rows(sql, werte))
        for (const QVariant &v : z)
            if (!v.toString().isEmpty())
                out << v.toString();
    return out;
}

QStringList wahlen(const QString &jahrgang, int area)
{
    return codes("SELECT Fach1, Fach2, Fach3, Fach4 FROM SchWahl_I WHERE SchNummer = ? AND Art = ?",
                 {berg.value(jahrgang), area});
}

QStringList kurse(const QString &jahrgang, int area)
{
    return codes("SELECT DISTINCT FachKuerzel FROM Kurse WHERE Jahrgang = ? AND Art = ? AND KursNr <> '0'", {jahrgang, area});
}

// The window of a start-window button, on the row of its list that the
// user clicks (none without a list).
QWidget *oeffnen(const QString &jahrgang, const char *knoepfe, int area, const char *liste = nullptr, int zeile = 0)
{
    Bedienung::waehleImStartfenster(jahrgang);
    QWidget *w = Routing::bringUp(Routing::buttonRoute(QString::fromLatin1(knoepfe), area));
    if (w && liste)
        Bedienung::zeileKlicken(ctl<QTreeWidget>(w, QString::fromLatin1(liste)), zeile);
    return w;
}

// A choice window on the second student, Berg; a course window on the
// first subject.
QWidget *oeffnenAufBerg(const QString &jahrgang, int area) { return oeffnen(jahrgang, "Wahlein", area, "SchList", 1); }
QWidget *oeffnenAufBio(const QString &jahrgang, int area) { return oeffnen(jahrgang, "KurseEinr", area, "FachList", 0); }

// The text of the list's selected row in the column.
QString gewaehlt(QWidget *w, const char *name, int spalte)
{
    auto *liste = ctl<QTreeWidget>(w, QString::fromLatin1(name));
    return Bedienung::spalte(liste, spalte).value(Bedienung::ersteAusgewaehlte(liste));
}
QString schueler(QWidget *w) { return gewaehlt(w, "SchList", 1); }
QString fach(QWidget *w) { return gewaehlt(w, "FachList", 0); }

// "a": store and go on.
void taste(QWidget *w) { QTest::keyClick(ctl<QTreeWidget>(w, "SchList"), 'a'); }

// One course of the row's subject.
void einKurs(QWidget *w, int zeile)
{
    Bedienung::zeileKlicken(ctl<QTreeWidget>(w, "FachList"), zeile);
    Bedienung::tippen(ctl<QLineEdit>(w, "KurseGK"), "1");
    klick(ctl<QPushButton>(w, "KurseEinrichten"));
}

QString fachknopf(QWidget *w, int z) { return ctl<BevelButton>(w, QStringLiteral("Fach_%1").arg(z))->text(); }

QString fachname(QWidget *w, int z) { return ctl<QTreeWidget>(w, "FachList")->topLevelItem(z)->text(1); }

// Marks the first choice in the row, then "a".
void ersteWahl(QWidget *w, int z)
{
    klick(ctl<BevelButton>(w, QStringLiteral("W1_%1").arg(z)));
    taste(w);
}

// The A1/A2 window on Berg: the buttons W of A1 or WR of A2.
Fenster wahlenA(int area)
{
    const auto knopf = [area](QWidget *w, int z) {
        auto *a = qobject_cast<WahlenA *>(w);
        return area == 4 ? a->W[z] : a->WR[z];
    };
    return {"07", area, area == 4 ? "JahrgWPA1" : "JahrgWPA2", [] { return oeffnenAufBerg("07", 4); }, schueler,
            [knopf](QWidget *w, int z) { return knopf(w, z)->text(); },
            [knopf](QWidget *w, int z) {
                // On its circle: the button is wider than its caption.
                QRadioButton *b = knopf(w, z);
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                taste(w);
            },
            [area] { return wahlen("07", area); }};
}

Fenster fenster(const QString &name)
{
    if (name == "WahlenI")
        return {"07", 1, "JahrgWP12", [] { return oeffnenAufBerg("07", 1); }, schueler, fachknopf, ersteWahl,
                [] { return wahlen("07", 1); }};
    if (name == "WahlenI Sport")
        return {"Q1", 7, "JahrgSport", [] { return oeffnenAufBerg("Q1", 7); }, schueler, fachknopf, ersteWahl,
                [] { return wahlen("Q1", 7); }};
    if (name == "WahlenA")
        return wahlenA(4);
    if (name == "WahlenA A2")
        return wahlenA(5);
    if (name == "WahlOSt")
        return {"Q1", 3, "JahrgFaecher", [] { return oeffnenAufBerg("Q1", 3); }, schueler,
                [](QWidget *w, int z) { return qobject_cast<WahlOSt *>(w)->Fach(z)->text(); },
                [](QWidget *w, int z) {
                    klick(qobject_cast<WahlOSt *>(w)->Fach(z));
                    taste(w);
                },
                [] { return codes("SELECT Fach FROM SchWahl_II WHERE SchNummer = ?", {berg.value("Q1")}); }};
    if (name == "KurseF")
        return {"07", 1, "JahrgWP12", [] { return oeffnenAufBio("07", 1); }, fach, fachname, einKurs,
                [] { return kurse("07", 1); }};
    if (name == "KurseFach")
        return {"Q1", 3, "JahrgFaecher", [] { return oeffnenAufBio("Q1", 3); }, fach, fachname, einKurs,
                [] { return kurse("Q1", 3); }};
    // KurseA: the grid has no chosen subject.
    return {"07", 4, "JahrgWPA1", [] { return oeffnen("07", "KurseEinr", 4); }, [](QWidget *) { return QString(); },
            [](QWidget *w, int z) { return qobject_cast<KurseA *>(w)->F(z)->text(); },
            [](QWidget *w, int z) {
                Bedienung::tippen(qobject_cast<KurseA *>(w)->Ku(z), "1");
                klick(ctl<QToolButton>(w, "KuEinr"));
            },
            [] { return kurse("07", 4); }};
}

// Lower secondary 07 and main phase Q1, each with the students Abel and
// Berg; every list of subjects "Bio, Che, Phy", the sports "Fus, Han, Sch".
void aufbauen()
{
    const QString faecher = QStringLiteral("Bio, Che, Phy");
    Fixture::yearGroup("07", "07", {{"JahrgWP12", faecher}, {"JahrgWPA1", faecher}, {"JahrgWPA2", faecher}});
    Fixture::klasse("07", "7a", "a");
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", faecher}, {"JahrgSport", "Fus, Han, Sch"}});
    for (const char *j : {"07", "Q1"}) {
        Fixture::student(j, "Abel", "Anna", "7a");
        berg[QString::fromLatin1(j)] = Fixture::student(j, "Berg", "Bernd", "7a");
    }
    Fixture::subject("Bio", "Biologie");
    Fixture::subject("Che", "Chemie");
    Fixture::subject("Phy", "Physik");
    Fixture::subject("Fus", "Fußball", 7);
    Fixture::subject("Han", "Handball", 7);
    Fixture::subject("Sch", "Schwimmen", 7);
    Fixture::subject("Geo", "Geographie");
    Fixture::subject("Ten", "Tennis", 7);
}

} // namespace

void TestCodelisten::cleanup()
{
    for (QWidget *w : std::initializer_list<QWidget *> {WahlenI::existing(), WahlenA::existing(), WahlOSt::existing(),
                                                        KurseF::existing(), KurseFach::existing(), KurseA::existing(),
                                                        Ersatzwahlen::existing(), Startfenster::existing()})
        delete w;
}

void TestCodelisten::nurCodesDerGespeichertenListe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("aenderung");
    for (const char *f : {"WahlenI", "WahlenI Sport", "WahlenA", "WahlenA A2", "WahlOSt", "KurseF", "KurseFach", "KurseA"})
        for (const char *a : {"gelöscht", "umbenannt", "angehängt", "ohne Nachricht"})
            QTest::addRow("%s, %s", f, a) << QString::fromLatin1(f) << QString::fromUtf8(a);
}

void TestCodelisten::nurCodesDerGespeichertenListe()
{
    QFETCH(QString, name);
    QFETCH(QString, aenderung);
    TestEnv env;
    aufbauen();
    const Fenster f = fenster(name);
    QWidget *w = f.oeffnen();
    QVERIFY(w);
    const QString gezeigt = f.gezeigt(w);
    const bool sport = f.area == 7;
    // The second code of the list and what stands in its place afterwards.
    const QString alt = sport ? "Han" : "Che";
    QString neu = sport ? "Sch" : "Phy";
    int zeile = 1;

    if (aenderung == "gelöscht") {
        QVERIFY(Katalog::loeschen(alt, sport ? Katalog::Sport : Katalog::Fach));
    } else if (aenderung == "umbenannt") {
        neu = sport ? "Hbl" : "Chm";
        QVERIFY(Katalog::umbenennen(alt, neu));
    } else if (aenderung == "angehängt") {
        // A fourth row comes into use.
        neu = sport ? "Ten" : "Geo";
        zeile = 3;
        QVERIFY(Bereichslisten::einfuegen(f.jahrgang, f.area, {neu}).gespeichert);
    } else {
        // Stored without a notice: the next store is refused and says so;
        // nothing is written, and the window then shows the stored list
        // (with a mark or a number typed, after "Neu laden").
        Db::exec(QStringLiteral("UPDATE Jahrgaenge SET %1 = ? WHERE Jahrgang = ?").arg(f.spalte),
                 {sport ? "Fus, Sch" : "Bio, Phy", f.jahrgang});
        env.dialogs.answers << "Neu laden";
        f.speichern(w, 1);
        QCOMPARE(f.geschrieben(), QStringList());
        const QString text = QStringLiteral("Inzwischen ist die %1 des Jahrgangs %2 geändert worden. ")
                                 .arg(sport ? "Sportliste" : "Fächerliste", f.jahrgang);
        QCOMPARE(env.dialogs.texts(),
                 QStringList {text + QStringLiteral("Es wurde nichts gespeichert. Soll das Fenster neu geladen werden?")});
        env.dialogs.clear();
    }
    QCOMPARE(ScopeGuard::of(w)->wert().liste(f.area), Jahrgang::laden(f.jahrgang).liste(f.area));
    const QHash<QString, QString> namen {{"Phy", "Physik"},    {"Chm", "Chemie"},   {"Geo", "Geographie"},
                                         {"Sch", "Schwimmen"}, {"Hbl", "Handball"}, {"Ten", "Tennis"}};
    QCOMPARE(f.zeile(w, zeile), namen.value(neu));
    if (aenderung != "ohne Nachricht")
        QCOMPARE(f.gezeigt(w), gezeigt);

    f.speichern(w, zeile);
    QCOMPARE(f.geschrieben(), QStringList {neu});
    QVERIFY(env.dialogs.shown.isEmpty());
}

namespace {
// A change of the list of the table's rows, made elsewhere.
void aendern(const QString &aenderung, const QString &jahrgang, int area, const QString &spalte)
{
    if (aenderung == "gelöscht")
        QVERIFY(Katalog::loeschen("Che", Katalog::Fach));
    else if (aenderung == "umbenannt")
        QVERIFY(Katalog::umbenennen("Che", "Chm"));
    else if (aenderung == "angehängt")
        QVERIFY(Bereichslisten::einfuegen(jahrgang, area, {"Geo"}).gespeichert);
    else
        Db::exec(QStringLiteral("UPDATE Jahrgaenge SET %1 = 'Bio, Phy' WHERE Jahrgang = ?").arg(spalte), {jahrgang});
}

void aenderungen()
{
    QTest::addColumn<QString>("aenderung");
    for (const char *a : {"gelöscht", "umbenannt", "angehängt", "ohne Nachricht"})
        QTest::newRow(a) << QString::fromUtf8(a);
}
} // namespace

void TestCodelisten::ersatzwahlenNurUeberDieGespeicherteListe_data() { aenderungen(); }

void TestCodelisten::ersatzwahlenNurUeberDieGespeicherteListe()
{
    // Che in work; Berg, who has it as his substitute, stands in Bio's
    // column. The list changes elsewhere: the columns show the stored list
    // at once, Che stays in work while it is listed. Berg dragged onto the
    // working list then goes through only over the stored list; a list
    // changed without a notice is found at the drop, which writes nothing.
    QFETCH(QString, aenderung);
    TestEnv env;
    aufbauen();
    Fixture::choiceI("07", berg.value("07"), 1, {"Bio", "Phy", "Che"});
    auto *w = qobject_cast<Ersatzwahlen *>(oeffnen("07", "Ersatz", 1));
    QVERIFY(w);
    klick(ctl<QPushButton>(w, "inArbeit_1"));
    QCOMPARE(w->ersatzfach(), QStringLiteral("Che"));
    auto *bio = ctl<ErsatzListe>(w, "Kurs1_0");
    QCOMPARE(Bedienung::spalte(bio, 1).size(), 1);
    aendern(aenderung, "07", 1, "JahrgWP12");
    const bool bleibt = aenderung == "angehängt" || aenderung == "ohne Nachricht";
    QCOMPARE(w->ersatzfach(), bleibt ? QStringLiteral("Che") : QString());
    QVERIFY(env.dialogs.shown.isEmpty());
    const QStringList vorher = Fixture::snapshot("SchWahl_I") + Fixture::snapshot("SchKurse");

    bio->clearSelection();
    if (bio->topLevelItemCount() > 0)
        bio->topLevelItem(0)->setSelected(true);
    std::unique_ptr<QMimeData> daten(bio->ziehen());
    // Nothing in work: nothing to drag.
    QCOMPARE(bool(daten), bleibt);
    if (!daten)
        return;
    QWidget *ziel = ctl<ErsatzListe>(w, "Kurs")->viewport();
    QDragEnterEvent rein(QPoint(20, 20), Qt::CopyAction, daten.get(), Qt::LeftButton, {});
    QApplication::sendEvent(ziel, &rein);
    QDropEvent fallen(QPointF(20, 20), Qt::CopyAction, daten.get(), Qt::LeftButton, {});
    QApplication::sendEvent(ziel, &fallen);
    if (aenderung == "angehängt") {
        QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
        QVERIFY(Fixture::snapshot("SchWahl_I") + Fixture::snapshot("SchKurse") != vorher);
        return;
    }
    QCOMPARE(env.dialogs.texts(), QStringList {"Inzwischen ist die Fächerliste des Jahrgangs 07 geändert worden. Es wurde "
                                               "nichts geändert; das Fenster zeigt jetzt die gespeicherte Liste."});
    QCOMPARE(Fixture::snapshot("SchWahl_I") + Fixture::snapshot("SchKurse"), vorher);
    QVERIFY(w->ersatzfach().isEmpty());
}

void TestCodelisten::kursfensterBehaeltDasUmbenannteFach_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("umbenannt"); // else deleted
    for (const char *f : {"KurseF", "KurseFach"})
        for (const bool u : {true, false})
            QTest::addRow("%s, %s", f, u ? "umbenannt" : "gelöscht") << QString::fromLatin1(f) << u;
}

void TestCodelisten::kursfensterBehaeltDasUmbenannteFach()
{
    // The course window shows Bio; the catalogue gives Bio another code
    // (or deletes it). Renamed, the subject stays chosen under its new
    // code and "Kurse einrichten" sets its course up; deleted, none is
    // chosen and the button says so.
    QFETCH(QString, name);
    QFETCH(bool, umbenannt);
    TestEnv env;
    aufbauen();
    const Fenster f = fenster(name);
    QWidget *w = f.oeffnen();
    QVERIFY(w);
    QCOMPARE(f.gezeigt(w), QStringLiteral("Bio"));
    if (umbenannt)
        QVERIFY(Katalog::umbenennen("Bio", "Bil"));
    else
        QVERIFY(Katalog::loeschen("Bio", Katalog::Fach));
    QCOMPARE(f.gezeigt(w), umbenannt ? QStringLiteral("Bil") : QString());
    Bedienung::tippen(ctl<QLineEdit>(w, "KurseGK"), "1");
    klick(ctl<QPushButton>(w, "KurseEinrichten"));
    QCOMPARE(f.geschrieben(), umbenannt ? QStringList {"Bil"} : QStringList());
    QCOMPARE(env.dialogs.texts(), umbenannt ? QStringList() : QStringList {"Bitte zuerst ein Fach auswählen."});
}

QTEST_MAIN(TestCodelisten)
#include "tst_codelisten.moc"
