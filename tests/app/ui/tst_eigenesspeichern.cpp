// A window's own save while the start window has chosen another year group:
// every window with typed input stores it into the year group it shows,
// without a question, and writes nothing into the chosen one. A window that
// follows the start window's choice says so and shows the chosen one.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/ui/ScopeGuard.h"

#include "ungespeichert/alle.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

using namespace Ungespeichert;

class TestEigenesSpeichern : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void eigeneSpeicherung_data();
    void eigeneSpeicherung();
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
// choose it and a window following it has the same kind of data.
void wieDieserAnlegen(const QString &jahrgang)
{
    Db::exec(QStringLiteral("CREATE TEMP TABLE j AS SELECT * FROM Jahrgaenge WHERE Jahrgang = ?"), {jahrgang});
    Db::exec(QStringLiteral("UPDATE j SET Jahrgang = ?, JahrgNummer = (SELECT max(JahrgNummer) + 1 FROM "
                                    "Jahrgaenge), JahrgKennung = ?"),
                     {Anderer, Jahrgang::neueKennung()});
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
    // A window that follows the choice says so after the save and shows
    // the chosen year group; any other stays on its own. The catalogue's
    // pages store no year group's rows: they follow the choice unasked.
    if (guard->jahrgang() != eigener && !katalog) {
        QCOMPARE(guard->jahrgang(), Anderer);
        QVERIFY2(gesagt.contains(QStringLiteral("Die Eingaben wurden in den Jahrgang %1 gespeichert; das Fenster "
                                                "zeigt jetzt den Jahrgang %2.")
                                     .arg(eigener, Anderer)),
                 qPrintable(gesagt));
        QCOMPARE(guard->wert().kennung, Jahrgang::laden(Anderer).kennung);
    }
}

QTEST_MAIN(TestEigenesSpeichern)
#include "tst_eigenesspeichern.moc"
