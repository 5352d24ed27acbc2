// The blocking operations on generated year groups: whatever they do, the
// model stays sound, no operation opens a dialog, and the test mode of the
// chain search agrees with what perform mode then does.
#include "BlockungsTestHilfe.h"
#include "JahrgangsGenerator.h"

using namespace BlockTest;

namespace {

// A dialog service that ends the test program on any call: the model's
// operations must not open a dialog, whatever they run into.
class KeinDialog : public DialogService {
public:
    QString ask(const MessageBoxSpec &a) override { fail(a.message); }
    void msgBox(const QString &text) override { fail(text); }
    void showMessage(const QString &text) override { fail(text); }
    QString openFile(const QString &title, const QString &, const QString &) override { fail(title); }
    QString saveFile(const QString &title, const QString &, const QString &) override { fail(title); }
    QString chooseFolder(const QString &title, const QString &) override { fail(title); }
    QString inputText(const QString &, const QString &prompt, const QString &, bool *) override { fail(prompt); }
    bool printDialog(QPrinter &) override { fail(QStringLiteral("print")); }
    bool pageSetupDialog(QPrinter &) override { fail(QStringLiteral("page setup")); }
    PickedDate pickDate(const QDate &) override { fail(QStringLiteral("date")); }

private:
    // Since fail never returns, the overrides that call it need no return value. qFatal ends the
    // whole process, so a dialog cannot pass as a single failed check.
    [[noreturn]] static void fail(const QString &text)
    {
        qFatal("dialog during a model operation: %s", qPrintable(text));
    }
};

} // namespace

class TestJahrgang : public QObject {
    Q_OBJECT
private slots:
    void alleEinfuegenUndAusgleichen_data();
    void alleEinfuegenUndAusgleichen();
};

void TestJahrgang::alleEinfuegenUndAusgleichen_data()
{
    QTest::addColumn<int>("schueler");
    QTest::addColumn<int>("faecher");
    QTest::addColumn<int>("kurse");
    QTest::addColumn<bool>("doppel");
    QTest::addColumn<int>("seed");
    QTest::newRow("plain blocks") << 60 << 14 << 30 << false << 1;
    QTest::newRow("plain blocks, other draw") << 80 << 16 << 36 << false << 2;
    QTest::newRow("double blocks") << 60 << 14 << 30 << true << 3;
    QTest::newRow("double blocks, other draw") << 80 << 16 << 36 << true << 4;
}

void TestJahrgang::alleEinfuegenUndAusgleichen()
{
    QFETCH(int, schueler);
    QFETCH(int, faecher);
    QFETCH(int, kurse);
    QFETCH(bool, doppel);
    QFETCH(int, seed);
    TestEnv env;
    Generator::Jahrgang j {"test", schueler, faecher, kurse, doppel, unsigned(seed)};
    const ::Jahrgang wert = Generator::erzeuge(j);
    KeinDialog keinDialog;
    // Installed before the load, so leseKurse is covered too: its notices have to come back in the
    // report.
    Dialogs::setService(&keinDialog);
    const Ladebericht bericht = leseKurse(wert, 3);
    QVERIFY(!bericht.fehler);
    // Exactly this one notice may appear. The generated year group must therefore contain
    // protected students, and a further complaint from the load fails the test.
    QCOMPARE(bericht.meldungen,
             QStringList {QStringLiteral("Bitte beachten: Es gibt Schüler, die vor einem Kurstausch geschützt sind.")});
    // With nobody waiting, the loops below would have nothing to place.
    QVERIFY(j.wartend > 0);
    Invarianten inv;
    PRUEFE_MODELL(inv);

    // Every waiting student, each placed course of the subject in turn,
    // first tested, then performed; both must agree.
    std::vector<int> wartende(std::size_t(SchZahl()) + 2), kursliste(181), gebl(23);
    int gesetzt = 0, versuche = 0;
    for (int r = 1; r <= KursZahl(); ++r) {
        // Column 3 holds the pool row of a course, and a base course points to itself. With Deu0
        // in row 1 and Deu1 in row 2, both hold 1, so only row 1 passes and each subject is
        // handled once.
        if (ku(r, 3) != r)
            continue;
        // "Deu0" gives "Deu". Raised-level labels are in upper case, so "DEU0" gives "DEU" and
        // stays a group of its own.
        const QString code = KuNam(r, 0).left(3);
        SucheSchuelerUmwahl(code, wartende, kursliste);
        // Slot 0 holds the count and the rows start at slot 1: {3, 7, 9, 12} gives 7, 9, 12.
        const std::vector<int> liste(wartende.begin() + 1, wartende.begin() + 1 + wartende[0]);
        int n = 0;
        SucheGeblKurseFach(code, gebl, n);
        for (int st : liste) {
            for (int i = 1; i <= n; ++i) {
                const int kurs = gebl[std::size_t(i)];
                int arg = st;
                // The flag works both ways: going in, false asks for a test and true for
                // performing; coming out, it holds the answer.
                bool test = false;
                const Modell vorher = modell();
                SchWechselPruefExtrem(arg, kurs, 0, test);
                // A test run must leave no trace in the model, even when its answer is yes.
                QVERIFY(modell() == vorher);
                arg = st;
                bool perform = true;
                SchWechselPruefExtrem(arg, kurs, 0, perform);
                ++versuche;
                QCOMPARE(perform, test);
                PRUEFE_MODELL(inv);
                if (perform) {
                    QVERIFY(Blo(ku(kurs, 1), kurs, st));
                    ++gesetzt;
                    // The student now has a course in this subject, so the remaining parallel
                    // courses are not tried.
                    break;
                }
            }
        }
    }
    QVERIFY(gesetzt > 0);

    // Placing into a frozen course and balancing towards it ask the
    // window's question, never a dialog of their own.
    int fragen = 0;
    // Agrees only to questions about a student and refuses the others, but counts them all.
    const Frage ja = [&fragen](const QString &objekt) {
        ++fragen;
        return objekt.startsWith(QStringLiteral("der Schüler"));
    };
    for (int r = 1; r <= KursZahl() && fragen == 0; ++r) {
        if (ku(r, 3) != r)
            continue;
        const QString code = KuNam(r, 0).left(3);
        SucheSchuelerUmwahl(code, wartende, kursliste);
        int n = 0;
        SucheGeblKurseFach(code, gebl, n);
        // Needs someone to place and a second course to balance with.
        if (wartende[0] == 0 || n < 2)
            continue;
        const int kurs = gebl[1];
        // Status 2 freezes the course, which makes SchInKur ask. It stays frozen for the rest of
        // the test, including AusgleichAlle.
        ku(kurs, 2) = 2;
        for (int i = 1; i <= wartende[0]; ++i) {
            bool placed = false;
            SchInKur(wartende[std::size_t(i)], kurs, placed, ja);
        }
        PRUEFE_MODELL(inv);
        Array2<qint64> liste(25, 3);
        for (int i = 1; i <= n; ++i) {
            liste(i, 1) = gebl[std::size_t(i)];
            // Read after the placements above, so the sizes include students just added.
            liste(i, 2) = ku(gebl[std::size_t(i)], 4);
        }
        KursAusgleich(n, liste, ja);
        PRUEFE_MODELL(inv);
    }
    // Fails if no subject qualified or no question was asked, as the loop would then have proved
    // nothing.
    QVERIFY(fragen > 0);

    // Balancing only moves students between parallel courses.
    auto platziert = [] {
        int n = 0;
        for (int r = 1; r <= KursZahl(); ++r)
            n += ku(r, 4);
        return n;
    };
    const int vorAusgleich = platziert();
    AusgleichAlle();
    PRUEFE_MODELL(inv);
    // Moving one student turns 22 and 18 into 21 and 19, still 40; a lost or doubled student
    // changes the sum.
    QCOMPARE(platziert(), vorAusgleich);
    Dialogs::setService(&env.dialogs);
}

QTEST_MAIN(TestJahrgang)
#include "tst_jahrgang.moc"
