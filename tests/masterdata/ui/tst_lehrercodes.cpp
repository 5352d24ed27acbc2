// A teacher code typed into a window and not yet saved, then changed on the
// teacher page: the field takes the new code, stays unsaved, and its save
// stores the new code. A code of a teacher not renamed stays as typed. One
// row per window with a typed teacher field (the windows as the test of
// unsaved input opens them).
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"

#include "app/ui/ungespeichert/kurse.h"
#include "app/ui/ungespeichert/stammdaten.h"
#include "yeargroups/ui/Lehrerseite.h"

#include "common/ui/ScopeGuard.h"
#include "masterdata/ui/LehrerFaecher.h"
#include "start/ui/Startfenster.h"

#include <QPointer>
#include <QtTest>

using namespace Ungespeichert;
using Bedienung::ctl;

class TestLehrercodes : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void getipptUndUmbenannt_data();
    void getipptUndUmbenannt();
};

namespace {

// A window's typed teacher field and the stored code its save writes.
struct Lehrerfeld {
    QString fenster; // the row of the test of unsaved input
    std::function<QLineEdit *(QWidget *)> feld;
    const char *getippt; // a teacher's code, not the one the field loaded
    const char *neu;     // ... and the code it gets on the teacher page
    QString gespeichert; // SQL: the code stored for the field
    // The field beside it that names the teacher; empty where there is none.
    QString name = {};
};

std::vector<Lehrerfeld> felder()
{
    return {
        {QStringLiteral("KurseA A1"), [](QWidget *w) { return qobject_cast<KurseA *>(w)->L(0); }, "SCH", "SCN",
         QStringLiteral("SELECT LehrerKuerzel FROM Kurse WHERE Jahrgang = '07' AND Art = 4 AND FachKuerzel = 'Mus' "
                        "AND KursNr = '1'")},
        {QStringLiteral("KurseF 1/2"), [](QWidget *w) { return qobject_cast<KurseF *>(w)->GKL(0); }, "SCH", "SCN",
         QStringLiteral("SELECT LehrerKuerzel FROM Kurse WHERE Jahrgang = '07' AND Art = 1 AND FachKuerzel = 'Deu' "
                        "AND KursNr = '1'")},
        {QStringLiteral("KurseFach"), [](QWidget *w) { return qobject_cast<KurseFach *>(w)->GKL(0); }, "SCH", "SCN",
         QStringLiteral("SELECT LehrerKuerzel FROM Kurse WHERE Jahrgang = 'ST1' AND Art = 3 AND FachKuerzel = 'Deu' "
                        "AND KursNr = '1'")},
        {QStringLiteral("AuswertungSport"), [](QWidget *w) { return ctl<QLineEdit>(w, "Lehrerk"); }, "SCH", "SCN",
         QStringLiteral("SELECT LehrerKuerzel FROM Kurse WHERE Jahrgang = 'Q1' AND Art = 7 AND FachKuerzel = 'Vol' "
                        "AND KursNr = '2'"),
         QStringLiteral("LName1")},
        // The second subject's teacher, empty as loaded.
        {QStringLiteral("LehrerFaecher Profile"), [](QWidget *w) { return ctl<QLineEdit>(w, "PFL_1"); },
         "Sch", "Scn", QStringLiteral("SELECT PF2Lehrer FROM Profile WHERE ProfilNummer = 1")},
    };
}

const Fenster *fensterNamens(const QString &name)
{
    static const std::vector<Fenster> alle = [] {
        std::vector<Fenster> out = fenster_kurse();
        const std::vector<Fenster> stammdaten = fenster_stammdaten();
        out.insert(out.end(), stammdaten.begin(), stammdaten.end());
        return out;
    }();
    for (const Fenster &f : alle)
        if (f.name == name)
            return &f;
    return nullptr;
}

} // namespace

void TestLehrercodes::cleanup()
{
    delete KurseA::existing();
    delete KurseF::existing();
    delete KurseFach::existing();
    delete AuswertungSport::existing();
    delete LehrerFaecher::existing();
    delete Startfenster::existing();
}

void TestLehrercodes::getipptUndUmbenannt_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<bool>("getipptUmbenannt");
    const std::vector<Lehrerfeld> alle = felder();
    for (int i = 0; i < int(alle.size()); ++i) {
        QTest::newRow(qPrintable(alle[std::size_t(i)].fenster + QStringLiteral(": der getippte umbenannt"))) << i << true;
        QTest::newRow(qPrintable(alle[std::size_t(i)].fenster + QStringLiteral(": ein anderer umbenannt"))) << i << false;
    }
}

void TestLehrercodes::getipptUndUmbenannt()
{
    QFETCH(int, zeile);
    QFETCH(bool, getipptUmbenannt);
    const Lehrerfeld l = felder().at(std::size_t(zeile));
    const Fenster *f = fensterNamens(l.fenster);
    QVERIFY(f);
    TestEnv env;
    f->aufbauen(env);
    // A teacher of no course or profile, for the other rename.
    Fixture::teacher("NEB", "Frau", "Neben");
    QPointer<QWidget> w = f->oeffnen();
    QVERIFY(w);
    ScopeGuard *guard = ScopeGuard::of(w);
    QVERIFY(guard);

    Bedienung::tippen(l.feld(w), QString::fromLatin1(l.getippt));
    if (getipptUmbenannt)
        Lehrerseite::umbenennen(env, l.getippt, l.neu);
    else
        Lehrerseite::umbenennen(env, "NEB", "NEX");
    const QString erwartet = QString::fromLatin1(getipptUmbenannt ? l.neu : l.getippt);

    // Taken in: the field shows the code as it stands, still unsaved and
    // named, with no change kept back.
    QVERIFY(w);
    QCOMPARE(l.feld(w)->text(), erwartet);
    // The name beside a renamed code is its teacher's.
    if (getipptUmbenannt && !l.name.isEmpty())
        QCOMPARE(ctl<QLineEdit>(w, l.name)->text(), QStringLiteral("Frau Schulz"));
    QVERIFY(!guard->ungespeichert().isEmpty());
    QVERIFY(!guard->behaelt());

    f->speichern(w);
    QVERIFY2(env.dialogs.texts().isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(Fixture::rows(l.gespeichert), (QList<QVariantList> {{erwartet}}));
    QVERIFY(guard->ungespeichert().isEmpty());
}

QTEST_MAIN(TestLehrercodes)
#include "tst_lehrercodes.moc"
