// A file the program reads and cannot read: every routine that reads one
// (an import, the exchange table a rename carries, the holidays, the
// settings, a backup put back, a sibling database, the journal of a code
// change) says the file and why, in German.
#include "support/TestEnv.h"

#include "app/Preferences.h"
#include "blocking/Austauschtabelle.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/text/Dateischreiber.h"
#include "common/text/Textdatei.h"
#include "masterdata/Dateijournal.h"
#include "masterdata/Katalog.h"
#include "tools/Kalender.h"
#include "yeargroups/Geschwister.h"
#include "yeargroups/Reaktivierung.h"

#include <QtTest>

#include <functional>
#include <unistd.h>

class TestLesegruende : public QObject {
    Q_OBJECT
private slots:
    void nenntDateiUndGrund_data();
    void nenntDateiUndGrund();
};

namespace {

enum class Fall { Fehlt, Ordner, Unlesbar };

// A routine that reads: the file it reads (in the program's folder, else
// in the root) and what it says of it.
struct Leser {
    const char *name;
    QString datei;
    bool imProgrammordner;
    std::function<QString(const TestEnv &, const QString &pfad)> lesen;
};

const QList<Leser> &leser()
{
    static const QList<Leser> alle = {
        {"import file", "schueler.txt", false,
         [](const TestEnv &, const QString &pfad) { return Textdatei::lies(pfad, QStringLiteral("UTF-8")).fehler; }},
        {"exchange table", "Blocknummern Q1.txt", true,
         [](const TestEnv &, const QString &) { return Austauschtabelle::lies(QStringLiteral("Q1"), {}).fehler; }},
        {"exchange table of a rename", "Blocknummern Q1.txt", true,
         [](const TestEnv &env, const QString &) {
             Fixture::subject(QStringLiteral("Bio"), QStringLiteral("Biologie"));
             return Katalog::umbenennen(QStringLiteral("Bio"), QStringLiteral("Bix")) ? QString() : env.dialogs.lastText();
         }},
        {"holidays", "Ferien.txt", true, [](const TestEnv &, const QString &) { return Kalender::LeseFerien().meldung(); }},
        {"settings", "Ordalis.pref", true,
         [](const TestEnv &env, const QString &) {
             Preferences::load();
             return env.dialogs.texts().value(0);
         }},
        {"backup put back", "kopie.rbd", false,
         [](const TestEnv &env, const QString &pfad) { return Reaktivierung::pruefe(pfad, env.dbPath()); }},
        {"sibling database", "Lunaris.rbd", false,
         [](const TestEnv &, const QString &pfad) {
             QString grund;
             return Geschwister::Datenbank::oeffne(pfad, globalsModule::Geschwisterschluessel, &grund) ? QString() : grund;
         }},
        {"journal of a code change", "Ordalis.journal", true,
         [](const TestEnv &, const QString &) { return Dateijournal::abgleichen().meldung; }},
    };
    return alle;
}

// What the routine says, the reason standing for %1.
QString meldung(const Leser &l, const QString &pfad, Fall fall)
{
    const QString vorn = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden (%2)").arg(l.datei);
    const QString name = QString::fromLatin1(l.name);
    if (name == QLatin1String("import file") || name == QLatin1String("exchange table"))
        return vorn + QLatin1Char('.');
    if (name == QLatin1String("exchange table of a rename") || name == QLatin1String("backup put back"))
        return vorn + QStringLiteral(". Es wurde nichts geändert.");
    if (name == QLatin1String("holidays"))
        return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden (%2); der Kalender zeigt keine Schulferien.")
            .arg(QDir::toNativeSeparators(pfad));
    if (name == QLatin1String("settings"))
        return vorn + QStringLiteral(". Das Programm beginnt mit den Grundeinstellungen.");
    if (name == QLatin1String("sibling database"))
        return vorn + QStringLiteral(". Es wurde nichts übernommen.");
    // A folder cannot be removed as the file would be.
    return QStringLiteral("Die Datei \"Ordalis.journal\" im Ordner des Programms kann nicht gelesen werden (%2) und "
                          "wurde %1. Falls eine Änderung eines Fachkürzels abgebrochen wurde, passen die "
                          "Austauschtabellen (\"Blocknummern <Jahrgang>.txt\") vielleicht nicht zur Datenbank; bitte "
                          "prüfen.")
        .arg(fall == Fall::Ordner ? QStringLiteral("nicht verwendet") : QStringLiteral("entfernt"));
}

} // namespace

Q_DECLARE_METATYPE(Fall)

void TestLesegruende::nenntDateiUndGrund_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<Fall>("fall");
    QTest::addColumn<QString>("grund");
    for (int i = 0; i < leser().size(); ++i) {
        const char *name = leser().at(i).name;
        // Only an import file must be there; the others are read where they are.
        if (i == 0)
            QTest::addRow("%s missing", name) << i << Fall::Fehlt << "die Datei gibt es nicht";
        QTest::addRow("%s, a folder in its place", name) << i << Fall::Ordner << "an ihrer Stelle steht ein Ordner";
        QTest::addRow("%s unreadable", name) << i << Fall::Unlesbar << "keine Leseberechtigung für die Datei";
    }
}

void TestLesegruende::nenntDateiUndGrund()
{
    QFETCH(int, nr);
    QFETCH(Fall, fall);
    QFETCH(QString, grund);
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", "Bio"}});
    const Leser &l = leser().at(nr);
    const QString pfad = QDir(l.imProgrammordner ? env.programFolder() : env.root()).filePath(l.datei);
    if (fall == Fall::Ordner) {
        QVERIFY(QDir().mkpath(pfad));
    } else if (fall == Fall::Unlesbar) {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("Bio;Schiene 1\n") > 0);
        f.close();
        QVERIFY(f.setPermissions(QFileDevice::Permissions()));
        // Root reads a file without permissions: the system's refusal is
        // played at the open for it.
        if (::geteuid() == 0)
            Dateischreiber::testing::lesenVerboten = [pfad](const QString &p) {
                return QFileInfo(p).absoluteFilePath() == QFileInfo(pfad).absoluteFilePath();
            };
    }
    const QString gesagt = l.lesen(env, pfad);
    Dateischreiber::testing::lesenVerboten = nullptr;
    QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(gesagt, meldung(l, pfad, fall).arg(grund));
}

QTEST_MAIN(TestLesegruende)
#include "tst_lesegruende.moc"
