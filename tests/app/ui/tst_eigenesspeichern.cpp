// The start window's choice of another year group is the user's own step:
// every window of the window list stores its typed input into the year
// group it shows, without a question, prints and moves there without a
// refusal, writes nothing into the chosen one, and names its own year
// group in its title while another is chosen. Brought up from the start
// window for the chosen one, it shows that one.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/ui/ScopeGuard.h"
#include "common/db/globalsModule.h"
#include "start/YearGroupChoice.h"

#include "ungespeichert/alle.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

#include <optional>
#include <utility>

using namespace Ungespeichert;

class TestEigenesSpeichern : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void eigeneSpeicherung_data();
    void eigeneSpeicherung();
    void ohneEingabenAnderswoGewaehlt_data();
    void ohneEingabenAnderswoGewaehlt();
    void aufgerufenFuerGewaehlten_data();
    void aufgerufenFuerGewaehlten();
};

namespace {

const QString Anderer = QStringLiteral("Anders");

std::vector<Fenster> mitEingaben()
{
    std::vector<Fenster> alle;
    for (Fenster &f : alleFenster())
        if (f.eingeben && f.speichern)
            alle.push_back(std::move(f));
    return alle;
}

// A year group like the one given (its stage, lists, classes and students),
// stored under another name and made anew, so that the start window can
// choose it and a window following it has the same kind of data. stufe:
// in that stage instead.
void wieDieserAnlegen(const QString &jahrgang, const QString &stufe = {})
{
    Db::exec(QStringLiteral("CREATE TEMP TABLE j AS SELECT * FROM Jahrgaenge WHERE Jahrgang = ?"), {jahrgang});
    Db::exec(QStringLiteral("UPDATE j SET Jahrgang = ?, JahrgNummer = (SELECT max(JahrgNummer) + 1 FROM "
                                    "Jahrgaenge), JahrgKennung = ?"),
                     {Anderer, Jahrgang::neueKennung()});
    if (!stufe.isEmpty())
        Db::exec(QStringLiteral("UPDATE j SET Stufe = ?"), {stufe});
    Db::exec(QStringLiteral("INSERT INTO Jahrgaenge SELECT * FROM j"));
    Db::exec(QStringLiteral("DROP TABLE j"));
    Db::exec(QStringLiteral("INSERT INTO Klassen SELECT KlassNummer + 1000, KlasseKurz, KlasseID, ?, Tutor1, "
                                    "Tutor2, Tutor3 FROM Klassen WHERE Jahrgang = ?"),
                     {Anderer, jahrgang});
    Db::exec(QStringLiteral("CREATE TEMP TABLE s AS SELECT * FROM Schueler WHERE Jahrgang = ?"), {jahrgang});
    Db::exec(QStringLiteral("UPDATE s SET Jahrgang = ?, SchNummer = SchNummer + 100000"), {Anderer});
    Db::exec(QStringLiteral("INSERT INTO Schueler SELECT * FROM s"));
    Db::exec(QStringLiteral("DROP TABLE s"));
    emit ProgramSignals::instance().yearGroupsChanged();
}

// Nothing shown speaks of the choice as a change elsewhere or asks for
// the window to be opened anew.
QString ablehnungWegenWahl(const ScriptedDialogs &dialogs)
{
    for (const ScriptedDialogs::Shown &s : dialogs.shown)
        for (const char *satz : {"anderer Jahrgang gewählt", "neu öffnen", "an anderer Stelle", "Neu laden"})
            if (s.text.contains(QString::fromUtf8(satz)))
                return s.text;
    return {};
}

QString imTitel(const QString &jahrgang) { return QStringLiteral(" – Jahrgang ") + jahrgang; }

// The stage of the other school stage a copy is made in: a Studienstufe for
// a lower-secondary year group, class level 08 for an upper-secondary one.
QString andereStufe(bool seki) { return seki ? QStringLiteral("Studienstufe") : QStringLiteral("08"); }

// A start-window button of the stage chosen that leads to the window
// class, the row's own where that one does: array and index, or none.
std::optional<std::pair<QString, int>> knopfFuer(const Fenster &f)
{
    std::optional<std::pair<QString, int>> knopf;
    for (const YearGroupChoice::AreaButton &b : YearGroupChoice::areaButtons()) {
        const QString array = QString::fromLatin1(b.array);
        if (!(globalsModule::SEKI ? b.lower : b.upper)
            || Routing::buttonRoute(array, b.index).window != f.klasse)
            continue;
        if (!knopf || (array == f.startKnopf && b.index == f.startIndex))
            knopf = std::make_pair(array, b.index);
    }
    return knopf;
}

} // namespace

void TestEigenesSpeichern::cleanup() { alleSchliessen(); }

void TestEigenesSpeichern::eigeneSpeicherung_data()
{
    QTest::addColumn<QString>("fenster");
    for (const Fenster &f : mitEingaben())
        QTest::newRow(qPrintable(f.name)) << f.name;
}

void TestEigenesSpeichern::eigeneSpeicherung()
{
    QFETCH(QString, fenster);
    const Fenster *f = finden(fenster);
    QVERIFY(f);
    const bool katalog = f->klasse == QLatin1String("LehrerFaecher") && !f->name.endsWith(QLatin1String("Profile"));
    TestEnv env;
    if (f->aufbauen)
        f->aufbauen(env);
    QPointer<QWidget> w = f->oeffnen();
    QVERIFY(w);
    QPointer<ScopeGuard> guard = ScopeGuard::of(w);
    QVERIFY(guard);
    const QString eigener = guard->jahrgang();
    QVERIFY2(!eigener.isEmpty(), "the window shows no year group");
    wieDieserAnlegen(eigener);

    const QString vorher = f->gespeichert();
    f->eingeben(w);
    QCoreApplication::processEvents();
    const QString getippt = f->gezeigt(w);
    QVERIFY(!guard->ungespeichert().isEmpty());
    Bedienung::waehleImStartfenster(Anderer);
    QCOMPARE(f->gezeigt(w), getippt);
    env.dialogs.clear();
    const QStringList andererVorher = Fixture::snapshotJahrgang(Anderer);

    f->speichern(w);
    QCoreApplication::processEvents();
    const QString gesagt = env.dialogs.texts().join(QLatin1Char('\n'));
    for (const ScriptedDialogs::Shown &s : env.dialogs.shown)
        QVERIFY2(!s.text.contains(QStringLiteral("sind noch nicht gespeichert")), qPrintable(gesagt));
    // Stored as shown, where the window list knows the stored form.
    if (f->eingabeGespeichert.isEmpty())
        QVERIFY2(f->gespeichert() != vorher, qPrintable(gesagt));
    else
        QCOMPARE(f->gespeichert(), f->eingabeGespeichert);
    QCOMPARE(Fixture::snapshotJahrgang(Anderer), andererVorher);
    // A window that closes after its save (the slot editor) is done.
    if (!w || !w->isVisible())
        return;
    QVERIFY2(guard->ungespeichert().isEmpty(), qPrintable(guard->ungespeichert()));
    QVERIFY(!w->isWindowModified());
    QVERIFY2(ablehnungWegenWahl(env.dialogs).isEmpty(), qPrintable(gesagt));
    // A window stays on its own, named in its title, or follows the choice
    // once its input is stored (the profile page); the catalogue's pages
    // store no year group's rows: they follow the choice unasked.
    if (katalog || guard->jahrgang() == Anderer) {
        QVERIFY2(!w->windowTitle().contains(QStringLiteral(" – Jahrgang ")), qPrintable(w->windowTitle()));
    } else {
        QCOMPARE(guard->jahrgang(), eigener);
        QVERIFY2(w->windowTitle().contains(imTitel(eigener)), qPrintable(w->windowTitle()));
    }
}

void TestEigenesSpeichern::ohneEingabenAnderswoGewaehlt_data()
{
    QTest::addColumn<QString>("fenster");
    for (const Fenster &f : alleFenster())
        if (!f.eingeben)
            QTest::newRow(qPrintable(f.name)) << f.name;
}

void TestEigenesSpeichern::ohneEingabenAnderswoGewaehlt()
{
    QFETCH(QString, fenster);
    const Fenster *f = finden(fenster);
    QVERIFY(f);
    TestEnv env;
    if (f->aufbauen)
        f->aufbauen(env);
    QPointer<QWidget> w = f->oeffnen();
    QVERIFY(w);
    QPointer<ScopeGuard> guard = ScopeGuard::of(w);
    QVERIFY(guard);
    const QString eigener = guard->jahrgang();
    QVERIFY(!eigener.isEmpty());
    const QString titel = w->windowTitle();
    QVERIFY(!titel.contains(imTitel(eigener)));
    wieDieserAnlegen(eigener);
    Bedienung::waehleImStartfenster(Anderer);
    QCoreApplication::processEvents();
    QCOMPARE(w->windowTitle(), titel + imTitel(eigener));
    env.dialogs.clear();
    const QStringList andererVorher = Fixture::snapshotJahrgang(Anderer);

    // Its print, its move, or what the guard checks before any action.
    if (f->drucken)
        QVERIFY(f->drucken(w));
    else if (f->naechsteAktion)
        f->naechsteAktion(env, w);
    else
        QVERIFY(guard->check());
    QCoreApplication::processEvents();
    QVERIFY2(ablehnungWegenWahl(env.dialogs).isEmpty(), qPrintable(ablehnungWegenWahl(env.dialogs)));
    QCOMPARE(Fixture::snapshotJahrgang(Anderer), andererVorher);
    QCOMPARE(guard->jahrgang(), eigener);
    // Chosen again, the title is the window's own.
    Bedienung::waehleImStartfenster(eigener);
    QCoreApplication::processEvents();
    QCOMPARE(w->windowTitle(), titel);
}

void TestEigenesSpeichern::aufgerufenFuerGewaehlten_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("antwort"); // empty: nothing typed
    QTest::addColumn<bool>("andereStufe");
    for (const Fenster &f : alleFenster()) {
        // The slot editor comes up from the sports window's course only.
        if (f.klasse == QLatin1String("Stundenpln"))
            continue;
        QTest::newRow(qPrintable(f.name)) << f.name << QString() << false;
        if (f.eingeben)
            QTest::newRow(qPrintable(f.name + QStringLiteral(", Eingabe gespeichert")))
                << f.name << QStringLiteral("Speichern") << false;
        // A year group of the other stage chosen, and a button of that
        // stage that leads to the window's class.
        const Gehalten halt = gehalten(f);
        if (!halt.jahrgang)
            continue;
        {
            TestEnv env;
            globalsModule::SEKI = !halt.seki;
            globalsModule::Stufe = andereStufe(halt.seki).left(2);
            if (!knopfFuer(f))
                continue;
        }
        const QString andere = QStringLiteral(", ein Jahrgang der anderen Stufe");
        QTest::newRow(qPrintable(f.name + andere)) << f.name << QString() << true;
        if (f.eingeben)
            for (const char *a : {"Speichern", "Abbruch"})
                QTest::newRow(qPrintable(f.name + andere + QStringLiteral(", Eingabe, ") + QLatin1String(a)))
                    << f.name << QString::fromLatin1(a) << true;
    }
}

void TestEigenesSpeichern::aufgerufenFuerGewaehlten()
{
    QFETCH(QString, fenster);
    QFETCH(QString, antwort);
    QFETCH(bool, andereStufe);
    const Fenster *f = finden(fenster);
    QVERIFY(f);
    const bool eingabe = !antwort.isEmpty();
    TestEnv env;
    if (f->aufbauen)
        f->aufbauen(env);
    QPointer<QWidget> w = f->oeffnen();
    QVERIFY(w);
    QPointer<ScopeGuard> guard = ScopeGuard::of(w);
    QVERIFY(guard);
    const QString eigener = guard->jahrgang();
    QVERIFY(!eigener.isEmpty());
    wieDieserAnlegen(eigener, andereStufe ? ::andereStufe(guard->wert().seki) : QString());
    const QString vorher = eingabe && f->gespeichert ? f->gespeichert() : QString();
    QString getippt;
    if (eingabe) {
        f->eingeben(w);
        QCoreApplication::processEvents();
        getippt = f->gezeigt(w);
        env.dialogs.answers << antwort;
    }
    env.dialogs.clear();

    // Its button or menu item (else the way the row opens it), the other
    // year group chosen first; of the other stage, a button there that
    // leads to the window's class.
    QPointer<QWidget> wieder;
    if (andereStufe) {
        Bedienung::waehleImStartfenster(Anderer);
        const auto knopf = knopfFuer(*f);
        QVERIFY(knopf);
        wieder = Routing::bringUp(Routing::buttonRoute(knopf->first, knopf->second));
    } else if (!f->startKnopf.isEmpty() || !f->menuePunkt.isEmpty()) {
        Bedienung::waehleImStartfenster(Anderer);
        wieder = Routing::bringUp(f->startKnopf.isEmpty() ? Routing::menuRoute(f->menuePunkt)
                                                          : Routing::buttonRoute(f->startKnopf, f->startIndex));
    } else {
        stattJahrgang() = Anderer;
        wieder = f->oeffnen();
        stattJahrgang().clear();
    }
    QCoreApplication::processEvents();
    QVERIFY(wieder);
    QPointer<ScopeGuard> g = ScopeGuard::of(wieder);
    QVERIFY(g);
    const QString gesagt = env.dialogs.texts().join(QLatin1Char('\n'));
    QVERIFY2(ablehnungWegenWahl(env.dialogs).isEmpty(), qPrintable(gesagt));
    const bool katalog = f->klasse == QLatin1String("LehrerFaecher") && !f->name.endsWith(QLatin1String("Profile"));
    if (antwort == QLatin1String("Abbruch")) {
        // The window stays with the input, named with its own year group,
        // and says so by its question.
        QCOMPARE(wieder.data(), w.data());
        QCOMPARE(g->jahrgang(), eigener);
        QCOMPARE(f->gezeigt(w), getippt);
        QCOMPARE(f->gespeichert(), vorher);
        QVERIFY(w->isWindowModified());
        QVERIFY2(w->windowTitle().contains(imTitel(eigener)), qPrintable(w->windowTitle()));
        QCOMPARE(env.dialogs.texts().filter(QStringLiteral("sind noch nicht gespeichert")).size(), 1);
        return;
    }
    // It shows the chosen one (of the other stage, the window gives way to
    // one that can); a window that cannot names its own.
    if (andereStufe)
        QCOMPARE(g->jahrgang(), Anderer);
    if (g->jahrgang() != Anderer)
        QVERIFY2(wieder->windowTitle().contains(imTitel(g->jahrgang())),
                 qPrintable(QStringLiteral("%1: %2").arg(g->jahrgang(), wieder->windowTitle())));
    else
        QVERIFY2(!wieder->windowTitle().contains(QStringLiteral(" – Jahrgang ")), qPrintable(wieder->windowTitle()));
    if (andereStufe && wieder != w)
        QVERIFY(!w || !w->isVisible());
    // The input was asked about and stored where it was typed; the
    // catalogue's pages hold input of no year group, which stays.
    if (eingabe && !katalog) {
        QVERIFY2(gesagt.contains(QStringLiteral("sind noch nicht gespeichert")) || g->jahrgang() == eigener,
                 qPrintable(gesagt));
        if (g->jahrgang() == Anderer && f->gespeichert)
            QVERIFY2(f->gespeichert() != vorher, qPrintable(gesagt));
        if (g->jahrgang() == Anderer && !f->eingabeGespeichert.isEmpty())
            QCOMPARE(f->gespeichert(), f->eingabeGespeichert);
    }
}

QTEST_MAIN(TestEigenesSpeichern)
#include "tst_eigenesspeichern.moc"
