// Every window of the program that names the subjects of its year group's
// lists, opened twice while those lists hold a code the catalogue lacks:
// "Datenfehler" names the code once for the year group in the run.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"

#include "courses/ui/Fachliste.h"
#include "ungespeichert/alle.h"

#include <QRegularExpression>
#include <QtTest>

using namespace Ungespeichert;

class TestDatenfehler : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void einmalJeJahrgang_data();
    void einmalJeJahrgang();
};

namespace {

// The year group and code of every line of the "Datenfehler" messages.
QStringList genannt(const QStringList &texte)
{
    static const QRegularExpression code(QStringLiteral("^Konnte den (Fach|Profil)namen zu '(.*)' nicht finden\\.$"));
    QStringList out;
    for (const QString &text : texte) {
        if (!text.startsWith(QLatin1String("Datenfehler")))
            continue;
        QString jahrgang;
        for (const QString &zeile : text.split(QLatin1Char('\n'))) {
            if (zeile.startsWith(QLatin1String("Jahrgang ")) && zeile.endsWith(QLatin1Char(':')))
                jahrgang = zeile.mid(9).chopped(1);
            else if (const QRegularExpressionMatch m = code.match(zeile); m.hasMatch())
                out << jahrgang + QLatin1Char('/') + m.captured(1) + QLatin1Char('/') + m.captured(2);
        }
    }
    return out;
}

} // namespace

void TestDatenfehler::cleanup() { alleSchliessen(); }

void TestDatenfehler::einmalJeJahrgang_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fach"); // chosen in the window's subject list after opening
    // The rows of the window list whose windows show subject names.
    for (const char *name : {"WahlenI 1", "WahlenI 2", "WahlOSt 3", "WahlOSt 6", "WahlenA", "KurseA A1", "KurseA A2",
                             "KurseF 1/2", "KurseFach", "KurseFach Vorstufe"})
        QTest::newRow(name) << QString::fromLatin1(name) << QString();
    // The course windows name the subject chosen once more.
    for (const char *name : {"KurseF 1/2", "KurseFach", "KurseFach Vorstufe"})
        QTest::newRow(qPrintable(QStringLiteral("%1, Xqz gewählt").arg(QLatin1String(name))))
            << QString::fromLatin1(name) << QStringLiteral("Xqz");
}

void TestDatenfehler::einmalJeJahrgang()
{
    QFETCH(QString, name);
    QFETCH(QString, fach);
    const Fenster *f = finden(name);
    QVERIFY(f);
    TestEnv env;
    f->aufbauen(env);
    // Xqz first in every subject list of every year group: a window that
    // names only some codes of a list names it too.
    for (int area = 1; area <= 6; ++area)
        Db::exec(QStringLiteral("UPDATE Jahrgaenge SET %1 = CASE WHEN IFNULL(%1, '') = '' THEN 'Xqz' ELSE 'Xqz, ' || %1 END")
                     .arg(QLatin1String(Jahrgang::spalte(area))));
    for (int mal = 0; mal < 2; ++mal) {
        QWidget *w = f->oeffnen();
        QVERIFY(w);
        if (!fach.isEmpty()) {
            KursFenster::fachWaehlen(w, fach);
            QCOMPARE(Fachliste::gewaehlt(Bedienung::ctl<QTreeWidget>(w, QStringLiteral("FachList"))), fach);
        }
        alleSchliessen();
    }
    // Once, for the year group whose lists hold it.
    const QStringList gesagt = genannt(env.dialogs.texts());
    QVERIFY2(gesagt.size() == 1 && gesagt.first().endsWith(QLatin1String("/Fach/Xqz"))
                 && !gesagt.first().startsWith(QLatin1Char('/')),
             qPrintable(env.dialogs.texts().filter("Datenfehler").join(" | ")));
}

QTEST_MAIN(TestDatenfehler)
#include "tst_datenfehler.moc"
