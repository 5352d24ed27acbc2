// A save writes only over what its window loaded: the stored rows are
// compared inside the save's transaction, and a change made elsewhere stops
// the save before it writes; the window is told what changed and may load
// again.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/Stand.h"
#include "common/dialogs/Speicherstand.h"

#include <QtTest>

#include <functional>
#include <vector>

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
    void knowsTheTablesItReads();
    void everyCommitNamesTheTablesItWrote();
    void aCommitWhileNotifyingWaits();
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

// What a window follows is what its check reads: SQLite names the tables
// of each query, joins and subqueries included.
void TestStand::knowsTheTablesItReads()
{
    TestEnv env;
    Fixture::yearGroup("05", "SEKI");
    Db::Stand s = tutorStand();
    s.dazu(QStringLiteral("die Wahlen der Klasse"),
           QStringLiteral("SELECT w.Fach1 FROM SchWahl_I w JOIN Schueler s ON s.SchNummer = w.SchNummer "
                          "WHERE s.Klasse IN (SELECT KlasseKurz FROM Klassen) ORDER BY 1"));
    QCOMPARE(s.tabellen(), (QSet<QString> {"Klassen", "SchWahl_I", "Schueler"}));
    QVERIFY(s.liest({QStringLiteral("Schueler"), QStringLiteral("Kurse")}));
    QVERIFY(!s.liest({QStringLiteral("Kurse")}));
    QCOMPARE(s.wasGeaendert(), QString());
    Fixture::klasse("05", "a", "5a", "CD");
    QCOMPARE(s.wasGeaendert(), QStringLiteral("der Tutor der Klasse 5a"));
    // Nothing read: nothing to follow, nothing changed.
    QVERIFY(Db::Stand::ungelesen().tabellen().isEmpty());
    QCOMPARE(Db::Stand::ungelesen().wasGeaendert(), QString());
}

namespace {
// The notices of the tables written, and the year groups' notice an action
// queued with afterCommit(), in their order.
struct Mitschrift {
    QStringList folge;
    QMetaObject::Connection tabellen = QObject::connect(
        &ProgramSignals::instance(), &ProgramSignals::tabellenGeaendert, [this](const QSet<QString> &t) {
            QStringList namen = t.values();
            namen.sort();
            folge << namen.join(QLatin1Char('+'));
        });
    QMetaObject::Connection jahrgaenge = QObject::connect(&ProgramSignals::instance(), &ProgramSignals::yearGroupsChanged,
                                                          [this] { folge << QStringLiteral("yearGroupsChanged"); });
    ~Mitschrift()
    {
        QObject::disconnect(tabellen);
        QObject::disconnect(jahrgaenge);
    }
};
} // namespace

// Every commit says which tables it wrote, after the notices the action
// queued itself; a rollback, a read or a write outside any transaction says
// nothing.
void TestStand::everyCommitNamesTheTablesItWrote()
{
    TestEnv env;
    Fixture::yearGroup("05", "SEKI");
    Mitschrift m;
    QVERIFY(Db::transaction([] {
        Db::exec(QStringLiteral("INSERT INTO Klassen (KlasseKurz, KlasseID, Jahrgang) VALUES ('5b', 'b', '05')"));
        Db::afterCommit([] { emit ProgramSignals::instance().yearGroupsChanged(); });
        // A savepoint's writes are the action's, also one that changes no row.
        Db::transaction([] { Db::exec(QStringLiteral("UPDATE Schueler SET Name = Name WHERE Jahrgang = '05'")); });
        Db::scalar(QStringLiteral("SELECT COUNT(*) FROM Kurse"));
    }));
    QVERIFY(!Db::transaction([] {
        Db::exec(QStringLiteral("DELETE FROM Kurse"));
        throw Db::Cancelled();
    }));
    QVERIFY(Db::read([] { Db::scalar(QStringLiteral("SELECT COUNT(*) FROM Lehrer")); }));
    Db::exec(QStringLiteral("DELETE FROM Lehrer"));
    QVERIFY(Db::transaction([] {}));
    QVERIFY(Db::transaction([] { Db::exec(QStringLiteral("DELETE FROM SchWahl_I WHERE Jahrgang = '05'")); }));
    QCOMPARE(m.folge, (QStringList {"yearGroupsChanged", "Klassen+Schueler", "SchWahl_I"}));
}

// A window that follows a notice and stores while it does (a read that
// counts) meets its own tables only once every window has had the first.
void TestStand::aCommitWhileNotifyingWaits()
{
    TestEnv env;
    Fixture::yearGroup("05", "SEKI");
    std::vector<QString> folge;
    const auto erster = QObject::connect(&ProgramSignals::instance(), &ProgramSignals::tabellenGeaendert,
                                         [&](const QSet<QString> &t) {
                                             folge.push_back(QStringLiteral("1:") + t.values().join(QLatin1Char('+')));
                                             if (t.contains(QStringLiteral("Klassen")))
                                                 Db::transaction([] { Db::exec(QStringLiteral("DELETE FROM Kurse")); });
                                         });
    const auto zweiter = QObject::connect(&ProgramSignals::instance(), &ProgramSignals::tabellenGeaendert,
                                          [&](const QSet<QString> &t) {
                                              folge.push_back(QStringLiteral("2:") + t.values().join(QLatin1Char('+')));
                                          });
    QVERIFY(Db::transaction([] { Db::exec(QStringLiteral("DELETE FROM Klassen")); }));
    QObject::disconnect(erster);
    QObject::disconnect(zweiter);
    QCOMPARE(folge, (std::vector<QString> {"1:Klassen", "2:Klassen", "1:Kurse", "2:Kurse"}));
}

QTEST_MAIN(TestStand)
#include "tst_stand.moc"
