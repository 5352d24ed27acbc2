// A save writes only over what its window loaded: the stored rows are
// compared inside the save's transaction, and a change made elsewhere stops
// the save before it writes; the window is told what changed and may load
// again.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Stand.h"
#include "common/dialogs/Speicherstand.h"

#include <QtTest>

#include <functional>

class TestStand : public QObject {
    Q_OBJECT
private slots:
    void refusesWhatChangedElsewhere_data();
    void refusesWhatChangedElsewhere();
    void secondPartNamed();
    void ownSaveRenewed();
    void failedReadRefuses();
    void windowOffersReload();
    void withoutCatcherTheMessageIsShown();
};

using Aenderung = std::function<void()>;
Q_DECLARE_METATYPE(Aenderung)

namespace {
Db::Stand tutorStand()
{
    return Db::Stand(QStringLiteral("der Tutor der Klasse 5a"),
                     QStringLiteral("SELECT Tutor1 FROM Klassen WHERE Jahrgang = ? AND KlasseKurz = ?"),
                     {QStringLiteral("05"), QStringLiteral("a")});
}

// The save of a window: checks, then writes a tutor.
bool tutorSpeichern(const Db::Stand &s, const QString &tutor)
{
    return Db::transaction([&] {
        s.pruefen();
        Db::exec(QStringLiteral("UPDATE Klassen SET Tutor1 = ? WHERE Jahrgang = '05' AND KlasseKurz = 'a'"), {tutor});
    });
}

QString tutor()
{
    return Db::scalar(QStringLiteral("SELECT Tutor1 FROM Klassen WHERE Jahrgang = '05' AND KlasseKurz = 'a'")).toString();
}
} // namespace

void TestStand::refusesWhatChangedElsewhere_data()
{
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<QString>("meldung"); // empty: the save goes through
    QTest::addColumn<QString>("danach");  // the tutor stored after the save

    const QString geaendert = QStringLiteral("Inzwischen wurde an anderer Stelle geändert: der Tutor der Klasse 5a. "
                                             "Es wurde nichts gespeichert.");
    auto setzen = [](const QVariant &v) {
        return Aenderung([v] { Db::exec(QStringLiteral("UPDATE Klassen SET Tutor1 = ? WHERE KlasseKurz = 'a'"), {v}); });
    };
    QTest::newRow("nothing changed") << Aenderung([] {}) << QString() << QString("XY");
    QTest::newRow("same value written again") << setzen(QStringLiteral("AB")) << QString() << QString("XY");
    QTest::newRow("changed") << setzen(QStringLiteral("CD")) << geaendert << QString("CD");
    QTest::newRow("emptied") << setzen(QString(QLatin1String(""))) << geaendert << QString("");
    // (this row starts from a tutor NULL)
    QTest::newRow("NULL is not empty") << Aenderung([] {
        Db::exec(QStringLiteral("UPDATE Klassen SET Tutor1 = ''"));
    }) << geaendert << QString("");
    QTest::newRow("deleted") << Aenderung([] { Db::exec(QStringLiteral("DELETE FROM Klassen")); })
                             << QStringLiteral("Inzwischen wurde an anderer Stelle gelöscht: der Tutor der Klasse 5a. Es "
                                               "wurde nichts gespeichert.")
                             << QString("");
    QTest::newRow("a second row of that key") << Aenderung([] { Fixture::klasse("05", "a", "5a2", "AB"); }) << geaendert
                                              << QString("AB");
    QTest::newRow("backup put back, same rows") << Aenderung([] { Db::andereDatei(); })
                                                << QStringLiteral("Inzwischen ist die Datenbank durch eine "
                                                                  "Sicherungskopie ersetzt worden. Es wurde nichts "
                                                                  "gespeichert.")
                                                << QString("AB");
}

void TestStand::refusesWhatChangedElsewhere()
{
    QFETCH(Aenderung, aenderung);
    QFETCH(QString, meldung);
    QFETCH(QString, danach);
    TestEnv env;
    Fixture::yearGroup("05", "SEKI");
    Fixture::klasse("05", "a", "5a", "AB");
    if (QTest::currentDataTag() == QLatin1String("NULL is not empty"))
        Db::exec(QStringLiteral("UPDATE Klassen SET Tutor1 = NULL"));
    const Db::Stand s = tutorStand();
    aenderung();
    QCOMPARE(s.unveraendert(), meldung.isEmpty());
    QCOMPARE(tutorSpeichern(s, QStringLiteral("XY")), meldung.isEmpty());
    QCOMPARE(tutor(), danach);
    QCOMPARE(env.dialogs.texts(),
             meldung.isEmpty() ? QStringList() : QStringList {meldung + " Bitte das Fenster schließen und neu öffnen."});
}

void TestStand::secondPartNamed()
{
    TestEnv env;
    Fixture::yearGroup("05", "SEKI");
    Fixture::klasse("05", "a", "5a", "AB");
    const qint64 anna = Fixture::student("05", "Arndt", "Anna", "5a");
    Db::Stand s = tutorStand();
    s.dazu(QStringLiteral("die Schülerin Arndt, Anna"), QStringLiteral("SELECT Name, Vorname FROM Schueler WHERE SchNummer = ?"),
           {anna});
    QVERIFY(s.unveraendert());
    Db::exec(QStringLiteral("UPDATE Schueler SET Vorname = 'Ann'"));
    QCOMPARE(s.aenderung(), QStringLiteral("Inzwischen wurde an anderer Stelle geändert: die Schülerin Arndt, Anna. "
                                           "Es wurde nichts gespeichert."));
    Db::exec(QStringLiteral("DELETE FROM Schueler"));
    QVERIFY(s.aenderung().startsWith(QStringLiteral("Inzwischen wurde an anderer Stelle gelöscht: die Schülerin")));
}

void TestStand::ownSaveRenewed()
{
    TestEnv env;
    Fixture::yearGroup("05", "SEKI");
    Fixture::klasse("05", "a", "5a", "AB");
    Db::Stand s = tutorStand();
    QVERIFY(tutorSpeichern(s, QStringLiteral("XY")));
    // Without renewing, the window's own save counts as a change elsewhere.
    QVERIFY(!s.unveraendert());
    s.erneuern();
    QVERIFY(tutorSpeichern(s, QStringLiteral("ZZ")));
    QCOMPARE(tutor(), QStringLiteral("ZZ"));
    // A backup put back: renewing reads the new file.
    Db::andereDatei();
    QVERIFY(!s.unveraendert());
    s.erneuern();
    QVERIFY(s.unveraendert());
}

void TestStand::failedReadRefuses()
{
    // A window that puts the unread Stand in place before it reads: when the
    // read fails, its save writes nothing, whatever the rows hold.
    TestEnv env;
    Fixture::yearGroup("05", "SEKI");
    Fixture::klasse("05", "a", "5a", "AB");
    Db::Stand s = Db::Stand::ungelesen();
    QVERIFY(!Db::read([&] {
        Db::exec(QStringLiteral("SELECT Nichts FROM Klassen"));
        s = tutorStand();
    }));
    QVERIFY(!s.gelesen() && !s.leer());
    const QString text = QStringLiteral("Was dieses Fenster zeigt, konnte nicht vollständig gelesen werden. Es wurde nichts "
                                        "gespeichert.");
    QCOMPARE(s.aenderung(), text);
    env.dialogs.clear();
    QVERIFY(!tutorSpeichern(s, QStringLiteral("XY")));
    QCOMPARE(tutor(), QStringLiteral("AB"));
    // Joined to a Stand that was read, it still refuses; read in full, it
    // passes.
    Db::Stand gelesen = tutorStand();
    gelesen.dazu(s);
    QVERIFY(!gelesen.unveraendert());
    s = tutorStand();
    QVERIFY(s.gelesen() && tutorSpeichern(s, QStringLiteral("XY")));
}

void TestStand::windowOffersReload()
{
    TestEnv env;
    Fixture::yearGroup("05", "SEKI");
    Fixture::klasse("05", "a", "5a", "AB");
    const Db::Stand s = tutorStand();
    Db::exec(QStringLiteral("UPDATE Klassen SET Tutor1 = 'CD'"));

    int geladen = 0;
    env.dialogs.answers = QStringList {QStringLiteral("Abbruch")};
    QVERIFY(!Speicherstand::speichern([&] { return tutorSpeichern(s, QStringLiteral("XY")); }, [&] { ++geladen; }, true));
    QCOMPARE(geladen, 0);
    QCOMPARE(env.dialogs.shown.size(), 1);
    QCOMPARE(env.dialogs.shown.last().kind, QStringLiteral("ask"));
    QCOMPARE(env.dialogs.shown.last().text,
             QStringLiteral("Inzwischen wurde an anderer Stelle geändert: der Tutor der Klasse 5a. Es wurde nichts "
                            "gespeichert. Soll das Fenster neu geladen werden?"));
    QCOMPARE(env.dialogs.shown.last().explanation,
             QStringLiteral("Was in diesem Fenster noch nicht gespeichert ist, geht dabei verloren."));
    QCOMPARE(env.dialogs.shown.last().buttons, (QStringList {"Neu laden", "Abbruch"}));

    env.dialogs.answers = QStringList {QStringLiteral("Neu laden")};
    QVERIFY(!Speicherstand::speichern([&] { return tutorSpeichern(s, QStringLiteral("XY")); }, [&] { ++geladen; }));
    QCOMPARE(geladen, 1);
    QCOMPARE(env.dialogs.shown.last().explanation, QString());
    QCOMPARE(tutor(), QStringLiteral("CD"));

    // Any other refusal is shown as it always was, with no offer.
    env.dialogs.clear();
    QVERIFY(!Speicherstand::speichern([] { return Db::transaction([] { throw Db::Refused(QStringLiteral("Nein.")); }); },
                                      [&] { ++geladen; }));
    QCOMPARE(env.dialogs.texts(), QStringList {QStringLiteral("Nein.")});
    QCOMPARE(geladen, 1);
}

void TestStand::withoutCatcherTheMessageIsShown()
{
    TestEnv env;
    Fixture::yearGroup("05", "SEKI");
    Fixture::klasse("05", "a", "5a", "AB");
    const Db::Stand s = tutorStand();
    Db::exec(QStringLiteral("UPDATE Klassen SET Tutor1 = 'CD'"));
    // Inside a read action the refusal reaches the read's end once.
    QVERIFY(!Db::read([&] { tutorSpeichern(s, QStringLiteral("XY")); }));
    QCOMPARE(env.dialogs.shown.size(), 1);
    QVERIFY(env.dialogs.lastText().endsWith(QStringLiteral("Bitte das Fenster schließen und neu öffnen.")));
    QCOMPARE(tutor(), QStringLiteral("CD"));
}

QTEST_GUILESS_MAIN(TestStand)
#include "tst_stand.moc"
