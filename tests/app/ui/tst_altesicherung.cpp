// A backup an older version of the program wrote, before the last change
// of the schema, put back as the user does it: every window of the program
// then opens on it as on the file it replaced, and nothing fails.
#include "support/TestEnv.h"
#include "support/ui/Sicherung.h"

#include "common/ui/ScopeGuard.h"

#include "ungespeichert/alle.h"

#include <QPointer>
#include <QtTest>

using namespace Ungespeichert;

class TestAlteSicherung : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void jedesFensterLaedt_data();
    void jedesFensterLaedt();
};

namespace {
// What a window shows of its year group and its rows, opened anew.
QString geoeffnet(const Fenster &f)
{
    QPointer<QWidget> w = f.oeffnen();
    if (!w)
        return QStringLiteral("nicht geöffnet");
    QStringList out;
    if (const ScopeGuard *guard = ScopeGuard::of(w)) {
        const Jahrgang &j = guard->wert();
        out << j.name + QLatin1Char('/') + j.stufe + (j.vorhanden ? QString() : QStringLiteral(" fehlt"));
    }
    if (f.gezeigt)
        out << f.gezeigt(w);
    if (f.schueler)
        out << f.schueler(w).join(QStringLiteral(", "));
    if (const ScopeGuard *guard = ScopeGuard::of(w); guard && !guard->ungespeichert().isEmpty())
        out << QStringLiteral("ungespeichert: ") + guard->ungespeichert();
    alleSchliessen();
    return out.join(QLatin1Char('\n'));
}
// What a put-back said, the copy's own file name aside.
QStringList ohneDateiname(QStringList texte)
{
    static const QRegularExpression kopie(QStringLiteral("kopie\\d+\\.rbd"));
    for (QString &t : texte)
        t.replace(kopie, QStringLiteral("kopie.rbd"));
    return texte;
}
} // namespace

void TestAlteSicherung::cleanup()
{
    ScopeGuard::beendenAbgebrochen();
    alleSchliessen();
}

void TestAlteSicherung::jedesFensterLaedt_data()
{
    QTest::addColumn<QString>("fenster");
    for (const Fenster &f : alleFenster())
        QTest::newRow(qPrintable(f.name)) << f.name;
}

void TestAlteSicherung::jedesFensterLaedt()
{
    QFETCH(QString, fenster);
    const Fenster *f = finden(fenster);
    QVERIFY(f);
    TestEnv env;
    if (f->aufbauen)
        f->aufbauen(env);
    // A copy of the file as it stands says what a put-back says.
    const QString vorher = geoeffnet(*f);
    env.dialogs.clear();
    Sicherung::zurueck(env, {}, false);
    const QStringList gesagt = ohneDateiname(env.dialogs.texts());
    env.dialogs.clear();

    // The same file as an older version wrote it: put back, it is brought
    // to the program's schema before any window reads it.
    Sicherung::zurueck(env, Fixture::alterAufbau(), false);
    QCOMPARE(ohneDateiname(env.dialogs.texts()), gesagt);
    env.dialogs.clear();
    QCOMPARE(geoeffnet(*f), vorher);
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QVERIFY(Db::scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('Jahrgaenge') WHERE name = 'BlockZahlMax4'"))
                .toInt()
            == 1);
}

QTEST_MAIN(TestAlteSicherung)
#include "tst_altesicherung.moc"
