// What a window's saves check is what it follows. Every window of the table
// beside tst_ungespeichert declares what its saves check (its guard's
// Db::Stand declarations); each table those read is changed by another
// window's save, as the user makes it, on the window's year group and
// area. With input typed, the window takes the change in and keeps the
// input, and its next save stores both, or it says at once that it keeps
// the input and its save offers "Neu laden"; a save is never refused for a
// change the window was not told of. With nothing typed it shows the change
// at once. The rows come from the declarations: a window or a check added
// there is covered without a row of its own.
//
// Then the two sequences that met the refusal: the A1/A2 grid with teachers
// typed while the classes editor saves a class, changes an order letter,
// deletes a class or enters the letters anew; the substitute choices of the
// profiles after the profile choice window's save.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"

#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "common/db/Db.h"
#include "common/db/Stand.h"
#include "common/ui/BevelButton.h"
#include "common/ui/ScopeGuard.h"
#include "courses/ui/KurseA.h"
#include "courses/ui/KurseF.h"
#include "courses/ui/KurseFach.h"
#include "lists/ui/KurslistenA.h"
#include "masterdata/Katalog.h"
#include "masterdata/ui/LehrerFaecher.h"
#include "choices/ui/Ersatzwahlen.h"
#include "choices/ui/ProfilWahl.h"
#include "choices/ui/WahlOSt.h"
#include "choices/ui/WahlenA.h"
#include "choices/ui/WahlenI.h"
#include "yeargroups/ui/KlassenJg.h"

#include "ungespeichert/alle.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <optional>

using namespace Ungespeichert;
using Bedienung::ctl;
using Bedienung::klick;
using Bedienung::tippen;

class TestFolgtGelesenem : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void jedesFensterMitStandErklaert();
    void ohneAenderungAnderswo();
    void jedeTabelle_data();
    void jedeTabelle();
    void kurseANachKlassen_data();
    void kurseANachKlassen();
    void ersatzwahlenNachProfilwahl();
};

namespace {

// Where a window works: its year group, area and stage.
struct Ort {
    QString jahrgang;
    int art = 0;
    bool seki = false;
    bool vorstufe = false;
};

// The tables what a row's window checks read, and where it works, found by
// opening it once.
struct Gelesen {
    QStringList tabellen;
    Ort ort;
};

Gelesen gelesen(const Fenster &f)
{
    return einmalGeoeffnet<Gelesen>(f, QStringLiteral("gelesen"), [](const ScopeGuard &guard) {
        QSet<QString> alle;
        for (const Db::Stand &s : guard.gelesenes())
            alle.unite(s.tabellen());
        Gelesen g {alle.values(), {guard.jahrgang(), guard.art(), guard.wert().seki, guard.wert().vorstufe}};
        g.tabellen.sort();
        return g;
    });
}

// The window's declarations now, as copies that keep what they read.
std::vector<Db::Stand> gelesenesVon(QWidget *w)
{
    ScopeGuard *guard = ScopeGuard::of(w);
    return guard ? guard->gelesenes() : std::vector<Db::Stand> {};
}

// Whether what the copies read is no longer stored so.
bool erreicht(const std::vector<Db::Stand> &vorher, const QString &tabelle)
{
    bool ja = false;
    Db::read([&] {
        for (const Db::Stand &s : vorher)
            if (s.liest({tabelle}) && !s.wasGeaendert().isEmpty())
                ja = true;
    });
    return ja;
}

// The window a change opened goes, as the user closes it.
void schliessen(QWidget *w)
{
    QVERIFY(w);
    QPointer<QWidget> weg(w);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!weg);
}

// A value of the first row of a query.
QVariant wert(const QString &sql, const QVariantList &param = {}) { return Db::scalar(sql, param); }

// Opened from the start window on the year group (the window under test
// shows it already: nothing else changes).
QWidget *imStart(const Ort &ort, const char *knopf, int index)
{
    Bedienung::waehleImStartfenster(ort.jahrgang);
    return Routing::bringUp(Routing::buttonRoute(QString::fromLatin1(knopf), index));
}

QTreeWidget *schList(QWidget *w) { return ctl<QTreeWidget>(w, QStringLiteral("SchList")); }

// The last student of a choice window's list, clicked.
void letzterSchueler(QWidget *w)
{
    QTreeWidget *l = schList(w);
    QVERIFY(l->topLevelItemCount() > 0);
    Bedienung::zeileKlicken(l, l->topLevelItemCount() - 1);
}

void waehleFach(QWidget *w, const QString &code)
{
    auto *liste = ctl<QTreeWidget>(w, QStringLiteral("FachList"));
    const auto zeilen = liste->findItems(code, Qt::MatchExactly, 0);
    QVERIFY(!zeilen.isEmpty());
    liste->setCurrentItem(zeilen.first());
}

// ---- The changes, each another window's save ----

using Bleibt = std::function<bool()>;

struct Aenderung {
    // What the row's name says, and the class of the window that makes it.
    QString name;
    QString fenster;
    // Makes it as the user does; what it answers tells whether it is still
    // stored.
    std::function<Bleibt(TestEnv &, const Ort &)> machen;
};

// The classes editor: a new class with the first free order letter.
Bleibt neueKlasse(TestEnv &env, const Ort &ort)
{
    const QString name = ort.jahrgang + QStringLiteral("z");
    QString buchstabe;
    for (char c = 'a'; c <= 'l' && buchstabe.isEmpty(); ++c)
        if (wert(QStringLiteral("SELECT COUNT(*) FROM Klassen WHERE Jahrgang = ? AND KlasseID = ?"),
                 {ort.jahrgang, QString(QLatin1Char(c))})
                .toInt()
            == 0)
            buchstabe = QString(QLatin1Char(c));
    Bedienung::waehleImStartfenster(ort.jahrgang);
    QWidget *k = Routing::bringUp(Routing::menuRoute(QStringLiteral("JgKlassen")));
    klick(ctl<QWidget>(k, QStringLiteral("KlasNeu")));
    tippen(ctl<QLineEdit>(k, QStringLiteral("KlasNam")), name);
    ctl<QComboBox>(k, QStringLiteral("PopupID"))->setCurrentText(buchstabe);
    klick(ctl<QWidget>(k, QStringLiteral("KlasSpeichern")));
    schliessen(k);
    const auto gespeichert = [=] {
        return wert(QStringLiteral("SELECT KlasseID FROM Klassen WHERE Jahrgang = ? AND KlasseKurz = ?"), {ort.jahrgang, name})
                   .toString()
            == buchstabe;
    };
    [&] { QVERIFY2(gespeichert(), qPrintable(env.dialogs.texts().join('\n'))); }();
    return gespeichert;
}

// The year group's window: a new student.
Bleibt neuerSchueler(TestEnv &env, const Ort &ort)
{
    QWidget *w = imStart(ort, ort.seki ? "JahrgNeu1" : "JahrgNeu", 0);
    klick(ctl<QWidget>(w, QStringLiteral("SchNeu")));
    tippen(ctl<QLineEdit>(w, QStringLiteral("SchName")), QStringLiteral("Zorn"));
    tippen(ctl<QLineEdit>(w, QStringLiteral("SchVorname")), QStringLiteral("Zoe"));
    klick(ctl<QWidget>(w, QStringLiteral("SchSpeichern")));
    schliessen(w);
    const auto gespeichert = [=] {
        return wert(QStringLiteral("SELECT COUNT(*) FROM Schueler WHERE Jahrgang = ? AND Name = 'Zorn'"), {ort.jahrgang}).toInt()
            == 1;
    };
    [&] { QVERIFY2(gespeichert(), qPrintable(env.dialogs.texts().join('\n'))); }();
    return gespeichert;
}

// A stored choice of the last student of the list: what the query reads
// of him before and after.
Bleibt wahlGespeichert(TestEnv &env, const QString &sql, const Ort &ort, const std::function<void()> &markieren,
                       QWidget *w, const char *speichern)
{
    letzterSchueler(w);
    const qint64 nr = schList(w)->currentItem() ? schList(w)->currentItem()->text(0).toLongLong() : 0;
    const QString vorher = werte(sql, {ort.jahrgang, nr});
    markieren();
    env.dialogs.answers << QStringLiteral("Sichern");
    klick(ctl<QWidget>(w, QString::fromLatin1(speichern)));
    schliessen(w);
    const QString nachher = werte(sql, {ort.jahrgang, nr});
    [&] { QVERIFY2(nachher != vorher, qPrintable(env.dialogs.texts().join('\n'))); }();
    return [=] { return werte(sql, {ort.jahrgang, nr}) == nachher; };
}

// The first of the buttons that is not pressed.
template <class Knopf>
Knopf *erster(const std::function<Knopf *(int)> &knopf, int n)
{
    for (int i = 0; i < n; ++i)
        if (Knopf *k = knopf(i); k && k->isVisible() && !k->isChecked())
            return k;
    return nullptr;
}

const QString wahlenI = QStringLiteral("SELECT Art, Fach1, R1, Fach2, R2, Fach3, R3 FROM SchWahl_I WHERE Jahrgang = ? "
                                       "AND SchNummer = ? ORDER BY Art, rowid");

// The choice window of the area: a first choice for its last student.
Bleibt wahlI(TestEnv &env, const Ort &ort, int area)
{
    QWidget *w = imStart(ort, "Wahlein", area);
    if (area == 8) {
        auto *p = qobject_cast<ProfilWahl *>(w);
        return wahlGespeichert(env, wahlenI, ort, [p] {
            QRadioButton *b = erster<QRadioButton>([p](int i) { return p->W1(i); }, 6);
            QVERIFY(b);
            klick(b);
        }, w, "BevelButton3");
    }
    if (area == 4 || area == 5) {
        auto *a = qobject_cast<WahlenA *>(w);
        return wahlGespeichert(env, wahlenI, ort, [a] {
            QRadioButton *b = erster<QRadioButton>([a](int i) { return a->W[i]; }, 2);
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        }, w, "Eintragen");
    }
    return wahlGespeichert(env, wahlenI, ort, [w] {
        BevelButton *b = erster<BevelButton>(
            [w](int i) { return w->findChild<BevelButton *>(QStringLiteral("W1_%1").arg(i)); }, 3);
        QVERIFY(b);
        klick(b);
    }, w, "Eintragen1");
}

// The upper-secondary choice window: one more subject for its last student.
Bleibt wahlII(TestEnv &env, const Ort &ort)
{
    auto *w = qobject_cast<WahlOSt *>(imStart(ort, "Wahlein", 3));
    return wahlGespeichert(env,
                           QStringLiteral("SELECT Art, Fach, Kursart FROM SchWahl_II WHERE Jahrgang = ? AND SchNummer = ? "
                                          "ORDER BY rowid"),
                           ort, [w] {
                               BevelButton *b = erster<BevelButton>([w](int i) { return w->Fach(i); }, 20);
                               QVERIFY(b);
                               klick(b);
                           }, w, "speichern");
}

// The course window of the area: one course more for the last subject of
// its list.
Bleibt kursMehr(TestEnv &env, const Ort &ort)
{
    const QString code = Jahrgang::laden(ort.jahrgang).liste(ort.art).value(Jahrgang::laden(ort.jahrgang).liste(ort.art).size() - 1);
    const auto zahl = [=] {
        return wert(QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE Jahrgang = ? AND Art = ? AND FachKuerzel = ?"),
                    {ort.jahrgang, ort.art, code})
            .toInt();
    };
    const int vorher = zahl();
    if (ort.art == 4 || ort.art == 5) {
        auto *a = qobject_cast<KurseA *>(imStart(ort, "KurseEinr", ort.art));
        QLineEdit *ku = a->Ku(int(Jahrgang::laden(ort.jahrgang).liste(ort.art).size()) - 1);
        tippen(ku, QString::number(std::max(vorher, 1) + 1));
        klick(ctl<QWidget>(a, QStringLiteral("KuEinr")));
        schliessen(a);
    } else {
        QWidget *w = imStart(ort, "KurseEinr", ort.art == 6 ? 3 : ort.art);
        waehleFach(w, code);
        // The base course aside: the numbered ones.
        tippen(ctl<QLineEdit>(w, QStringLiteral("KurseGK")), QString::number(std::max(vorher - 1, 0) + 1));
        klick(ctl<QWidget>(w, QStringLiteral("KurseEinrichten")));
        schliessen(w);
    }
    const int nachher = zahl();
    [&] { QVERIFY2(nachher > vorher, qPrintable(env.dialogs.texts().join('\n'))); }();
    return [=] { return zahl() == nachher; };
}

// In A1/A2, the first student of the subject's first course dragged to
// its next course in the course lists.
Bleibt mitgliedschaften(TestEnv &env, const Ort &ort)
{
    const auto stand = [=] {
        return werte(QStringLiteral("SELECT KursNummer, SchNummer FROM SchKurse WHERE Jahrgang = ? AND Art = ? ORDER BY 1, 2"),
                     {ort.jahrgang, ort.art});
    };
    const QString vorher = stand();
    auto *w = qobject_cast<KurslistenA *>(imStart(ort, "SchKurs", ort.art));
    auto *faecher = ctl<QTreeWidget>(w, QStringLiteral("FachList1"));
    if (faecher->selectedItems().isEmpty())
        Bedienung::zeileKlicken(faecher, 0);
    QTreeWidget *erste = w->Kurs1(0);
    if (erste->topLevelItemCount() == 0) {
        QTest::qFail("the first course has no student", __FILE__, __LINE__);
        return [] { return false; };
    }
    erste->topLevelItem(0)->setSelected(true);
    std::unique_ptr<QMimeData> daten(w->Kurs1_DragRow(0));
    Bedienung::ablegen(w->Kurs1(1), daten.get());
    schliessen(w);
    const QString nachher = stand();
    [&] { QVERIFY2(nachher != vorher, qPrintable(env.dialogs.texts().join('\n'))); }();
    return [=] { return stand() == nachher; };
}

// The subject page of the master-data window: a subject of the catalogue
// put into a list of the year group that lacks it (the A1 list, the sports
// or the subjects of the upper secondary).
Bleibt inDieListe(TestEnv &env, const Ort &ort)
{
    const int area = ort.seki ? 4 : 7;
    const QString spalte = QString::fromLatin1(Jahrgang::spalte(area));
    const QStringList liste = Jahrgang::laden(ort.jahrgang).liste(area);
    QString code;
    for (const QVariantList &z : Fixture::rows(QStringLiteral("SELECT FachKuerzel FROM Faecher WHERE Art = ? ORDER BY rowid"),
                                               {area == 7 ? Katalog::Sport : Katalog::Fach}))
        if (!liste.contains(z.value(0).toString(), Qt::CaseInsensitive) && code.isEmpty())
            code = z.value(0).toString();
    if (code.isEmpty()) {
        code = area == 7 ? QStringLiteral("Xsp") : QStringLiteral("Xfa");
        Fixture::subject(code, QStringLiteral("Neues Fach"), area == 7 ? Katalog::Sport : Katalog::Fach);
    }
    Bedienung::waehleImStartfenster(ort.jahrgang);
    LehrerFaecher *w = MenuCommands::run(QStringLiteral("Faecher")) ? LehrerFaecher::existing() : nullptr;
    if (!w) {
        QTest::qFail("the subject page does not open", __FILE__, __LINE__);
        return [] { return false; };
    }
    auto *katalog = ctl<QTreeWidget>(w, area == 7 ? QStringLiteral("FaecherList") : QStringLiteral("FaecherList1"));
    if (area == 7)
        ctl<QTabWidget>(w, QStringLiteral("TabPanel1"))->setCurrentIndex(2);
    katalog->clearSelection();
    const auto zeilen = katalog->findItems(code, Qt::MatchExactly, 0);
    if (zeilen.isEmpty()) {
        QTest::qFail("the subject is not in the catalogue's list", __FILE__, __LINE__);
        return [] { return false; };
    }
    zeilen.first()->setSelected(true);
    klick(ctl<QWidget>(w, area == 7 ? QStringLiteral("FAendern161") : QStringLiteral("FAendernA1")));
    schliessen(w);
    const auto gespeichert = [=] {
        return wert(QStringLiteral("SELECT instr(%1, ?) > 0 FROM Jahrgaenge WHERE Jahrgang = ?").arg(spalte),
                    {code, ort.jahrgang})
            .toBool();
    };
    [&] { QVERIFY2(gespeichert(), qPrintable(env.dialogs.texts().join('\n'))); }();
    return gespeichert;
}

// Another window's save that writes the table for the year group and area;
// nothing where no window of the program writes it there.
std::optional<Aenderung> aenderungVon(const QString &tabelle, const Ort &ort)
{
    const bool gross = ort.art == 3 || ort.art == 6;
    const bool a = ort.art == 4 || ort.art == 5;
    const bool wahlpflicht = ort.art == 1 || ort.art == 2;
    // A choice stored: the large area's windows read the profile row (the
    // Vorstufe has none); its store moves the student's memberships.
    const auto wahl = [&](int area) -> std::optional<Aenderung> {
        if (area == 3 || area == 6)
            return Aenderung {QStringLiteral("Wahl gespeichert"), QStringLiteral("WahlOSt"), wahlII};
        if (area == 8 && (ort.seki || ort.vorstufe))
            return std::nullopt;
        const QString fenster = area == 8 ? QStringLiteral("ProfilWahl")
            : area == 4 || area == 5      ? QStringLiteral("WahlenA")
                                          : QStringLiteral("WahlenI");
        return Aenderung {QStringLiteral("Wahl gespeichert"), fenster,
                          [area](TestEnv &env, const Ort &o) { return wahlI(env, o, area); }};
    };
    if (tabelle == QLatin1String("Klassen"))
        return Aenderung {QStringLiteral("Klasse neu"), QStringLiteral("KlassenJg"), neueKlasse};
    if (tabelle == QLatin1String("Schueler"))
        return Aenderung {QStringLiteral("Schüler neu"), ort.seki ? QStringLiteral("JahrgLadenSEKI") : QStringLiteral("JahrgLadenOSt"),
                          neuerSchueler};
    if (tabelle == QLatin1String("SchWahl_I"))
        return wahl(gross ? 8 : ort.art);
    if (tabelle == QLatin1String("SchWahl_II"))
        return wahl(3);
    if (tabelle == QLatin1String("Kurse") && (gross || a || wahlpflicht))
        return Aenderung {QStringLiteral("Kurs eingerichtet"),
                          a ? QStringLiteral("KurseA") : gross ? QStringLiteral("KurseFach") : QStringLiteral("KurseF"), kursMehr};
    if (tabelle == QLatin1String("SchKurse") && a)
        return Aenderung {QStringLiteral("Schüler verschoben"), QStringLiteral("KurslistenA"), mitgliedschaften};
    if (tabelle == QLatin1String("SchKurse") && (gross || wahlpflicht))
        return wahl(ort.art);
    if (tabelle == QLatin1String("Jahrgaenge"))
        return Aenderung {QStringLiteral("Liste ergänzt"), QStringLiteral("LehrerFaecher"), inDieListe};
    return std::nullopt;
}

bool gesagt(const TestEnv &env, const QString &teil)
{
    for (const ScriptedDialogs::Shown &s : env.dialogs.shown)
        if (s.text.contains(teil))
            return true;
    return false;
}

// A refusal for a change elsewhere.
bool verweigert(const TestEnv &env)
{
    for (const ScriptedDialogs::Shown &s : env.dialogs.shown)
        if (s.text.startsWith(QStringLiteral("Inzwischen")))
            return true;
    return false;
}

} // namespace

void TestFolgtGelesenem::cleanup()
{
    ScopeGuard::beendenAbgebrochen();
    alleSchliessen();
}

// A window class whose source holds what a save checks declares it: its
// rows read tables.
void TestFolgtGelesenem::jedesFensterMitStandErklaert()
{
    const QRegularExpression stand(QStringLiteral(R"(\b(Db::Stand|Wahlstand|Kurssatz::Stunden|KurseAGitter::Geladen)\b|\bstand\(\))"));
    const QRegularExpression kommentar(QStringLiteral("//[^\n]*"));
    QSet<QString> mitStand;
    QDirIterator it(QStringLiteral(ORDALIS_SOURCE_DIR "/src"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (!pfad.contains(QStringLiteral("/ui/")))
            continue;
        QFile datei(pfad);
        if (datei.open(QIODevice::ReadOnly) && stand.match(QString::fromUtf8(datei.readAll()).remove(kommentar)).hasMatch())
            mitStand << QFileInfo(pfad).completeBaseName();
    }
    QStringList ohne;
    int geprueft = 0;
    for (const Fenster &f : alleFenster()) {
        if (!mitStand.contains(f.klasse))
            continue;
        ++geprueft;
        if (gelesen(f).tabellen.isEmpty())
            ohne << f.name;
    }
    QVERIFY2(geprueft >= 15, "the source was not read");
    QVERIFY2(ohne.isEmpty(), qPrintable(QStringLiteral("ohne Erklärung: ") + ohne.join(QStringLiteral(", "))));
}

namespace {
// Each window of the table and each table what it checks reads, with the
// change another window makes there; none where no other window makes one.
struct Paar {
    const Fenster *fenster;
    QString tabelle;
    std::optional<Aenderung> aenderung;
};

std::vector<Paar> paare()
{
    std::vector<Paar> alle;
    for (const Fenster &f : alleFenster()) {
        const Gelesen g = gelesen(f);
        for (const QString &t : g.tabellen) {
            std::optional<Aenderung> a = aenderungVon(t, g.ort);
            if (a && a->fenster == f.klasse)
                a.reset();
            alle.push_back({finden(f.name), t, std::move(a)});
        }
    }
    return alle;
}
} // namespace

// What a window checks and no other window changes: its own class writes it
// (what another window changes of it touches the input: the touched rows of
// tst_ungespeichert), or the area has no such rows. A window or a check
// added must appear in the rows or here.
void TestFolgtGelesenem::ohneAenderungAnderswo()
{
    QStringList ohne;
    for (const Paar &p : paare())
        if (!p.aenderung)
            ohne << p.fenster->name + QStringLiteral(": ") + p.tabelle;
    ohne.sort();
    const QStringList erwartet {
        // Only the window itself sets up the courses of its area; a
        // catalogue rename renames them, which the input follows.
        "KurseA A1: Kurse", "KurseA A2: Kurse", "KurseFach Vorstufe: Kurse", "KurseFach: Kurse",
        // The course lists move students, the grid's save assigns only
        // students with a choice.
        "KurslistenA: SchKurse",
        // The profiles' and sports' courses: no window of this table moves
        // a student in them.
        "ProfilWahl: Kurse", "ProfilWahl: SchKurse",
        // The choice windows store the rows of the student shown; the
        // Vorstufe has no profile row.
        "ProfilWahl: SchWahl_I", "WahlOSt 3: SchKurse", "WahlOSt 3: SchWahl_II", "WahlOSt 6: SchKurse",
        "WahlOSt 6: SchWahl_I", "WahlOSt 6: SchWahl_II", "WahlenA: SchWahl_I", "WahlenI 1: SchKurse", "WahlenI 1: SchWahl_I",
        "WahlenI 2: SchKurse", "WahlenI 2: SchWahl_I", "WahlenI 7: Kurse", "WahlenI 7: SchKurse", "WahlenI 7: SchWahl_I"};
    QCOMPARE(ohne, erwartet);
}

void TestFolgtGelesenem::jedeTabelle_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("tabelle");
    QTest::addColumn<bool>("getippt");
    QSet<QString> mitErklaerung;
    for (const Paar &p : paare()) {
        mitErklaerung << p.fenster->name;
        if (!p.aenderung)
            continue;
        for (const bool getippt : {true, false}) {
            if (getippt && !p.fenster->eingeben)
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1: %2, %3, %4")
                                         .arg(p.fenster->name, p.tabelle, p.aenderung->name,
                                              getippt ? QStringLiteral("Eingabe getippt") : QStringLiteral("nichts getippt"))))
                << p.fenster->name << p.tabelle << getippt;
        }
    }
    // The declarations were found: the course, choice, list, blocking and
    // year-group windows each have one.
    QVERIFY(mitErklaerung.size() >= 15);
}

void TestFolgtGelesenem::jedeTabelle()
{
    QFETCH(QString, fenster);
    QFETCH(QString, tabelle);
    QFETCH(bool, getippt);
    const Fenster *f = finden(fenster);
    QVERIFY(f);
    const Gelesen g = gelesen(*f);
    const std::optional<Aenderung> a = aenderungVon(tabelle, g.ort);
    QVERIFY(a);

    TestEnv env;
    if (f->aufbauen)
        f->aufbauen(env);
    QPointer<QWidget> w = f->oeffnen();
    QVERIFY(w);
    ScopeGuard *guard = ScopeGuard::of(w);
    QVERIFY(guard);
    QString gezeigt, vorher, eingaben;
    if (getippt) {
        vorher = f->gespeichert();
        f->eingeben(w);
        QCoreApplication::processEvents();
        gezeigt = f->gezeigt(w);
        eingaben = guard->ungespeichert();
        QVERIFY(!eingaben.isEmpty());
    }
    const std::vector<Db::Stand> geprueft = gelesenesVon(w);
    env.dialogs.clear();
    const Bleibt bleibt = a->machen(env, g.ort);
    if (QTest::currentTestFailed())
        return;
    env.dialogs.answers.clear();
    QVERIFY(w);
    // Whether the change reached what the window's saves check (else the
    // row is a control: nothing to follow).
    const bool reicht = erreicht(geprueft, tabelle);
    qInfo("%s: %s", qPrintable(QTest::currentDataTag()), reicht ? "erreicht" : "nicht erreicht");

    if (!getippt) {
        // Shown at once: what the window checks is what is stored.
        QVERIFY2(!verweigert(env), qPrintable(env.dialogs.texts().join('\n')));
        bool aktuell = true;
        QVERIFY(Db::read([&] {
            for (const Db::Stand &s : gelesenesVon(w))
                aktuell = aktuell && s.wasGeaendert().isEmpty();
        }));
        QVERIFY2(aktuell, "the window shows what was read before the change");
        return;
    }
    // Kept, either taken in without a word or said at once.
    QVERIFY(w->isVisible());
    QCOMPARE(f->gezeigt(w), gezeigt);
    const bool gefragt = gesagt(env, eingaben);
    QVERIFY2(!verweigert(env) || gefragt, qPrintable(env.dialogs.texts().join('\n')));
    env.dialogs.clear();
    if (gefragt) {
        // The save offers "Neu laden"; "Abbruch" keeps the input.
        env.dialogs.answers << QStringLiteral("Abbruch");
        f->speichern(w);
        QVERIFY2(gesagt(env, QStringLiteral("neu geladen")) || gesagt(env, QStringLiteral("Neu laden")),
                 qPrintable(env.dialogs.texts().join('\n')));
        QCOMPARE(f->gezeigt(w), gezeigt);
        return;
    }
    // The next save stores both.
    f->speichern(w);
    QVERIFY2(!verweigert(env), qPrintable(env.dialogs.texts().join('\n')));
    if (f->eingabeGespeichert.isEmpty())
        QVERIFY(f->gespeichert() != vorher);
    else
        QCOMPARE(f->gespeichert(), f->eingabeGespeichert);
    QVERIFY(bleibt());
    QVERIFY(guard->ungespeichert().isEmpty());
}

// ---- The A1/A2 grid and the classes editor ----

namespace {

const QString J07 = QStringLiteral("07");

KlassenJg *klassenEditor(const QString &klasse = {})
{
    Bedienung::waehleImStartfenster(J07);
    auto *k = qobject_cast<KlassenJg *>(Routing::bringUp(Routing::menuRoute(QStringLiteral("JgKlassen"))));
    if (k && !klasse.isEmpty()) {
        QTreeWidget *l = ctl<QTreeWidget>(k, QStringLiteral("KlassLibo"));
        Bedienung::zeileKlicken(l, int(Bedienung::spalte(l, 0).indexOf(klasse)));
    }
    return k;
}

QStringList spalten(KurseA *a)
{
    QStringList out;
    for (int j = 0; j < 12; ++j)
        if (a->Kl(j)->isVisibleTo(a))
            out << a->Kl(j)->text();
    return out;
}

} // namespace

void TestFolgtGelesenem::kurseANachKlassen_data()
{
    QTest::addColumn<int>("schritt");
    QTest::addColumn<bool>("getippt");
    QTest::addColumn<QStringList>("danach");
    const char *const schritte[] = {"Klasse neu", "Ordnungsbuchstabe geändert", "Klasse gelöscht", "Eintragen"};
    // The grid's columns afterwards, in the order of the letters.
    const QList<QStringList> spaltenDanach {{"7a", "7b", "7c"}, {"7a", "7b", "7c"}, {"7a", "7b"}, {"7a", "7b", "7c"}};
    for (int s = 0; s < 4; ++s)
        for (const bool getippt : {true, false})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(schritte[s]),
                                                                   getippt ? QStringLiteral("Lehrer getippt")
                                                                           : QStringLiteral("nichts getippt"))))
                << s << getippt << spaltenDanach.at(s);
}

void TestFolgtGelesenem::kurseANachKlassen()
{
    QFETCH(int, schritt);
    QFETCH(bool, getippt);
    QFETCH(QStringList, danach);
    TestEnv env;
    const Fenster *f = finden(QStringLiteral("KurseA A1"));
    QVERIFY(f);
    f->aufbauen(env);
    // 7c, which the input does not touch: deleted; or without a letter,
    // which the editor or "Eintragen" (in name order) gives it.
    if (schritt >= 1)
        Fixture::klasse(J07, QStringLiteral("7c"), schritt == 2 ? QStringLiteral("c") : QString());
    QPointer<QWidget> fenster = f->oeffnen();
    auto *a = qobject_cast<KurseA *>(fenster.data());
    QVERIFY(a);
    if (getippt)
        f->eingeben(a);
    const QString gezeigt = f->gezeigt(a);
    env.dialogs.clear();

    KlassenJg *k = nullptr;
    switch (schritt) {
    case 0:
        k = klassenEditor();
        klick(ctl<QWidget>(k, QStringLiteral("KlasNeu")));
        tippen(ctl<QLineEdit>(k, QStringLiteral("KlasNam")), QStringLiteral("7c"));
        ctl<QComboBox>(k, QStringLiteral("PopupID"))->setCurrentText(QStringLiteral("c"));
        klick(ctl<QWidget>(k, QStringLiteral("KlasSpeichern")));
        break;
    case 1:
        // 7c, without a letter and so without a column, gets c.
        k = klassenEditor(QStringLiteral("7c"));
        ctl<QComboBox>(k, QStringLiteral("PopupID"))->setCurrentText(QStringLiteral("c"));
        klick(ctl<QWidget>(k, QStringLiteral("KlasSpeichern")));
        QCOMPARE(werte(QStringLiteral("SELECT KlasseKurz, KlasseID FROM Klassen WHERE Jahrgang = '07' ORDER BY KlasseID")),
                 QStringLiteral("7a/a/7b/b/7c/c"));
        break;
    case 2:
        k = klassenEditor(QStringLiteral("7c"));
        env.dialogs.answers << QStringLiteral("Löschen");
        klick(ctl<QWidget>(k, QStringLiteral("KlasLoesch")));
        QCOMPARE(werte(QStringLiteral("SELECT KlasseKurz FROM Klassen WHERE Jahrgang = '07' ORDER BY 1")),
                 QStringLiteral("7a/7b"));
        break;
    case 3:
        k = klassenEditor();
        env.dialogs.answers << QStringLiteral("Eintragen");
        klick(ctl<QWidget>(k, QStringLiteral("PushButton1")));
        QCOMPARE(werte(QStringLiteral("SELECT KlasseKurz, KlasseID FROM Klassen WHERE Jahrgang = '07' ORDER BY KlasseKurz")),
                 QStringLiteral("7a/a/7b/b/7c/c"));
        break;
    }
    QVERIFY(k);
    schliessen(k);
    QVERIFY(fenster);

    // The grid shows the classes at once, the input kept, without a word.
    QCOMPARE(spalten(a), danach);
    QVERIFY2(!verweigert(env), qPrintable(env.dialogs.texts().join('\n')));
    if (!getippt) {
        QVERIFY(ScopeGuard::of(a)->ungespeichert().isEmpty());
        return;
    }
    QVERIFY(!ScopeGuard::of(a)->ungespeichert().isEmpty());
    QVERIFY2(!gesagt(env, QStringLiteral("Eingabe")), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(f->gezeigt(a), gezeigt);
    // The save stores the teacher; after a class added, the save that
    // quitting asks for.
    env.dialogs.clear();
    if (schritt == 0) {
        env.dialogs.answers << QStringLiteral("Speichern");
        QVERIFY(ScopeGuard::beendenErlaubt());
    } else {
        f->speichern(a);
    }
    QVERIFY2(!verweigert(env), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(werte(QStringLiteral("SELECT KursNr FROM Kurse WHERE Jahrgang = '07' AND Art = 4 AND LehrerKuerzel = 'SCH'")),
             QStringLiteral("1"));
    QVERIFY(ScopeGuard::of(a)->ungespeichert().isEmpty());
}

// ---- The substitute choices of the profiles ----

void TestFolgtGelesenem::ersatzwahlenNachProfilwahl()
{
    TestEnv env;
    const Fenster *f = finden(QStringLiteral("Ersatzwahlen Profile"));
    QVERIFY(f);
    f->aufbauen(env);
    auto *e = qobject_cast<Ersatzwahlen *>(f->oeffnen());
    QVERIFY(e);
    const int spalte = e->spalteInArbeit();
    QCOMPARE(e->spaltenFach(spalte), QStringLiteral("Pnw"));
    QCOMPARE(e->SchFach[spalte]->text(), QStringLiteral("1 Schüler"));
    env.dialogs.clear();

    // Berg chooses Pnw first in the profile choice window and stores it.
    Bedienung::waehleImStartfenster(QStringLiteral("Q1"));
    auto *p = qobject_cast<ProfilWahl *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Wahlein"), 8)));
    QVERIFY(p);
    Bedienung::zeileKlicken(schList(p), 1);
    QCOMPARE(p->Prof(0)->text().isEmpty(), false);
    klick(p->W1(0));
    klick(ctl<QWidget>(p, QStringLiteral("BevelButton3")));
    QCOMPARE(Fixture::count(QStringLiteral("SchWahl_I"), QStringLiteral("Art = 8 AND Fach1 = 'Pnw'")), 2);

    // The substitute window shows it at once, without a word.
    QCOMPARE(e->SchFach[spalte]->text(), QStringLiteral("2 Schüler"));
    QCOMPARE(e->ersatzfach(), QStringLiteral("Pnw"));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
}

QTEST_MAIN(TestFolgtGelesenem)
#include "tst_folgtgelesenem.moc"
