// Many moves at once must end exactly where the single routines end: the
// same sequence of moves runs once through SchAusKursFach/SchInKursFach and
// once through Umbelegung on the same data, and the tables are compared.
#include "common/membership/kurse_helpers.h"

#include "common/membership/KurseSchueler.h"
#include "common/membership/Umbelegung.h"

#include <QRandomGenerator>
#include <QtTest>

namespace KS = KurseSchueler;

class TestUmbelegung : public QObject {
    Q_OBJECT
private slots:
    void wieDieEinzelnenRoutinen_data();
    void wieDieEinzelnenRoutinen();
};

namespace {
const QString J = QStringLiteral("Q1");

struct Zug {
    bool rein;
    qint64 sch;
    QString fach;
    QString kursArt;
};

// Courses with the awkward cases: a numbered course, an empty KursNr that
// (NULL) counts as a base course, two base courses, a profile course of area 8 of
// the same subject and kind, a size that is too small, a subject without
// courses, another year group.
QList<qint64> anlegen()
{
    globalsModule::Jhrg = J;
    QList<qint64> s;
    for (int i = 0; i < 5; ++i)
        s << Fixture::student(J, QStringLiteral("S%1").arg(i), "V");
    const qint64 deuK0 = Fixture::course(J, 3, "Deu", "0", "K");
    const qint64 deuK1 = Fixture::course(J, 3, "Deu", "1", "K");
    const qint64 deuE0 = Fixture::course(J, 3, "Deu", "", "eA");
    Fixture::course(J, 3, "Mat", "0", "eA");
    const qint64 matE0b = Fixture::course(J, 3, "Mat", "0", "eA");
    const qint64 deuP = Fixture::course(J, 8, "Deu", "1", "K");
    const qint64 fremd = Fixture::course("Q2", 3, "Deu", "0", "K");
    Fixture::membership(s[0], deuK1, J, 3);
    Fixture::membership(s[1], deuK0, J, 3);
    Fixture::membership(s[1], deuP, J, 8);
    Fixture::membership(s[2], deuE0, J, 8); // a membership row of another area in an area-3 course
    Fixture::membership(s[3], matE0b, J, 3);
    Fixture::membership(s[0], fremd, "Q2", 3);
    Db::exec("UPDATE Kurse SET KursSchZ = 0 WHERE KursNummer = ?", {deuK0});
    return s;
}

QStringList stand()
{
    return QStringList {"Kurse"} + Fixture::snapshot("Kurse") + QStringList {"SchKurse"} + Fixture::snapshot("SchKurse");
}
} // namespace

void TestUmbelegung::wieDieEinzelnenRoutinen_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("zufaellig");
    QTest::newRow("nur die Sonderfälle") << 0u << 0;
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
        QTest::addRow("Folge %u", seed) << seed << 60;
}

void TestUmbelegung::wieDieEinzelnenRoutinen()
{
    QFETCH(quint32, seed);
    QFETCH(int, zufaellig);
    TestEnv env;
    const QList<qint64> s = anlegen();
    QRandomGenerator zufall(seed);
    // Each awkward case once, then a random sequence.
    std::vector<Zug> zuege {{true, s[2], "Deu", "eA"}, {true, s[1], "Deu", "K"}, {false, s[1], "Deu", "K"},
                            {true, s[4], "Bio", "K"},  {true, s[3], "Mat", "eA"}, {true, s[0], "Deu", "K"}};
    const QStringList faecher {"Deu", "Mat", "Bio"};
    for (int i = 0; i < zufaellig; ++i)
        zuege.push_back({zufall.bounded(2) == 1, s[int(zufall.bounded(5))], faecher[int(zufall.bounded(3))],
                         zufall.bounded(2) == 1 ? "eA" : "K"});

    QStringList einzeln, zusammen;
    Db::transaction([&] {
        for (const Zug &z : zuege)
            z.rein ? KS::SchInKursFach(J, z.sch, z.fach, z.kursArt, 3) : KS::SchAusKursFach(J, z.sch, z.fach, z.kursArt, 3);
        einzeln = stand();
        throw Db::Cancelled();
    });
    Db::transaction([&] {
        KS::Umbelegung u(J, 3);
        for (const Zug &z : zuege)
            z.rein ? u.in(z.sch, z.fach, z.kursArt) : u.aus(z.sch, z.fach, z.kursArt);
        u.schreiben();
        zusammen = stand();
        throw Db::Cancelled();
    });
    QVERIFY(!einzeln.isEmpty());
    QCOMPARE(zusammen, einzeln);
}

QTEST_MAIN(TestUmbelegung)
#include "tst_umbelegung.moc"
