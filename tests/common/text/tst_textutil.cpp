/*
 * Pins down the text helpers of globalsModule: splitting text into arrays whose fields start at
 * place 1, the sort key for German names with the orders that follow it, and the casing of short
 * codes. The split functions fill arrays that the caller has sized, so the tests compare the whole
 * array, untouched places included. The name orders treat names with equal keys as equal and leave
 * them as they came. The student sorts also need student rows, which their test stores first.
 */
#include "support/TestEnv.h"

#include "common/text/TextUtil.h"
#include "common/db/globalsModule.h"

#include <QtTest>

using namespace globalsModule;

class TestTextUtil : public QObject {
    Q_OBJECT
private slots:
    void zerlegePacksNonEmptyFields_data();
    void zerlegePacksNonEmptyFields();
    void zerlege1KeepsPositions_data();
    void zerlege1KeepsPositions();
    void zerlege1TooManyFieldsKeepsWhatFits();
    void nameKey_data();
    void nameKey();
    void sortsByGermanNameOrder();
    void studentOrderSurnameThenFirstName();
    void sortiereMovesNumbersWithKeys();
    void studentSortsReadTheDatabase();
    void rechtschr_data();
    void rechtschr();
};

// Array with places 0..ub, every place marked so untouched places show.
static std::vector<QString> marked(int ub)
{
    std::vector<QString> v;
    for (int i = 0; i <= ub; ++i)
        v.push_back(QStringLiteral("#%1").arg(i));
    return v;
}

void TestTextUtil::zerlegePacksNonEmptyFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<int>("ub");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("places"); // places 0..ub afterwards
    // Of the places "a", "" and "b" the filled ones move together into 1 and 2. The count is 2,
    // and place 3 keeps its old content.
    QTest::newRow("empty field skipped") << "a;;b" << ";" << 3 << 2 << QStringList{"#0", "a", "b", "#3"};
    QTest::newRow("trailing separator") << "a;b;" << ";" << 3 << 2 << QStringList{"#0", "a", "b", "#3"};
    QTest::newRow("trimmed, blanks only empty") << " Meier ;  ; Anna " << ";" << 3 << 2
                                                << QStringList{"#0", "Meier", "Anna", "#3"};
    // The array size limits the positions read, not the fields found. "b" is the fourth position
    // of the text, so it is missed although places 2 and 3 are free.
    QTest::newRow("only first ub positions looked at") << "a;;;b" << ";" << 3 << 1
                                                       << QStringList{"#0", "a", "#2", "#3"};
    // Place 0 is never filled, so an array with nothing else takes no field and the count is 0.
    QTest::newRow("array with place 0 only") << "a;b" << ";" << 0 << 0 << QStringList{"#0"};
    QTest::newRow("empty text") << "" << ";" << 2 << 0 << QStringList{"#0", "#1", "#2"};
    QTest::newRow("list with comma blank") << "Deu, Eng, Mat" << "," << 5 << 3
                                           << QStringList{"#0", "Deu", "Eng", "Mat", "#4", "#5"};
    QTest::newRow("block combination") << "3-7-12" << "-" << 4 << 3 << QStringList{"#0", "3", "7", "12", "#4"};
}

void TestTextUtil::zerlegePacksNonEmptyFields()
{
    QFETCH(QString, text);
    QFETCH(QString, sep);
    QFETCH(int, ub);
    QFETCH(int, count);
    QFETCH(QStringList, places);
    std::vector<QString> a = marked(ub);
    // Starting at -1 shows whether the call sets the count at all, also in rows that expect 0.
    int n = -1;
    zerlege(text, sep, a, n);
    QCOMPARE(n, count);
    QCOMPARE(QStringList(a.begin(), a.end()), places);

    // The QStringList form behaves the same.
    QStringList l2;
    for (const QString &s : marked(ub))
        l2 << s;
    zerlege(text, sep, l2, n);
    QCOMPARE(n, count);
    QCOMPARE(l2, places);
}

void TestTextUtil::zerlege1KeepsPositions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("places");
    // An empty field counts and uses up its place, but the place is not cleared: "#2" is still
    // there. A caller that reuses an array would find the old text in it.
    QTest::newRow("empty field leaves place") << "a;;b" << 3 << QStringList{"#0", "a", "#2", "b", "#4", "#5"};
    // The separator at the end opens a third, empty field, so the count is 3; zerlege gives 2 for
    // the same text.
    QTest::newRow("trailing separator counts") << "a;b;" << 3 << QStringList{"#0", "a", "b", "#3", "#4", "#5"};
    QTest::newRow("trimmed") << " x ; ;y " << 3 << QStringList{"#0", "x", "#2", "y", "#4", "#5"};
    QTest::newRow("empty text") << "" << 0 << QStringList{"#0", "#1", "#2", "#3", "#4", "#5"};
}

void TestTextUtil::zerlege1KeepsPositions()
{
    TestEnv env(false);
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QStringList, places);
    std::vector<QString> a = marked(5);
    int n = -1;
    zerlege1(text, QStringLiteral(";"), a, n);
    QCOMPARE(n, count);
    QCOMPARE(QStringList(a.begin(), a.end()), places);
    // No message may appear as long as the fields fit into places 1 to 5.
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestTextUtil::zerlege1TooManyFieldsKeepsWhatFits()
{
    TestEnv env(false);
    std::vector<QString> a = marked(3);
    int n = -1;
    zerlege1(QStringLiteral("a;b;c;d;e"), QStringLiteral(";"), a, n);
    // The count is cut to the highest place and does not report the five fields of the text; the
    // dialog does that.
    QCOMPARE(n, 3); // the caller may read places 1..n safely
    QCOMPARE(QStringList(a.begin(), a.end()), QStringList({"#0", "a", "b", "c"}));
    QCOMPARE(env.dialogs.shown.size(), 1);
    QVERIFY(env.dialogs.lastText().contains(QStringLiteral("5 Felder")));
    QVERIFY(env.dialogs.lastText().contains(QStringLiteral("nicht übernommen")));
}

void TestTextUtil::nameKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("von der") << "von der Mühlen" << "Muehlen";
    QTest::newRow("sharp s") << "Straßer" << "Strasser";
    // The particle is matched with its case, so only the small "von der" is dropped.
    QTest::newRow("capital Von der stays") << "Von der Au" << "Von der Au";
    // The particle also goes from inside a name, not just from its start.
    QTest::newRow("inner von") << "Graf von Berg" << "Graf Berg";
    QTest::newRow("von") << "von Arnim" << "Arnim";
    QTest::newRow("capital umlauts") << "Äbi Öz Ümit" << "Aebi Oez Uemit";
    // "von der " has to go before "von ". The other way round, "der Berg" would be left over.
    QTest::newRow("von der before von") << "von der von Berg" << "Berg";
    QTest::newRow("plain") << "Meier" << "Meier";
}

void TestTextUtil::nameKey()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    // The qualifier is needed: inside this class the plain name finds the test slot nameKey(),
    // which hides the function of the namespace.
    QCOMPARE(globalsModule::nameKey(name), key);
}

void TestTextUtil::sortsByGermanNameOrder()
{
    QStringList l {"Zorn", "Ärger", "Abel"};
    Sortiere1(l);
    // By code point "Ärger" would come after "Zorn". Its key "Aerger" puts it between "Abel" and
    // "Zorn", and the list keeps the original spelling.
    QCOMPARE(l, QStringList({"Abel", "Ärger", "Zorn"}));

    // Case does not count; particles and umlauts sort by their key; equal
    // keys keep their incoming order.
    l = QStringList {"Berg", "adler", "Aachen", "von der Mühlen", "Mueller", "Müller", "Aerger", "Ärger", "Maier"};
    Sortiere1(l);
    // "von der Mühlen" sorts as "Muehlen", so it stands before "Mueller", h coming before l.
    // "Mueller" and "Müller" share one key and stay in the order given.
    QCOMPARE(l, QStringList({"Aachen", "adler", "Aerger", "Ärger", "Berg", "Maier", "von der Mühlen", "Mueller",
                             "Müller"}));
    // Neither may be less than the other. Names with equal keys must count as equal, or a stable
    // sort could not keep their order.
    QVERIFY(!nameKeyLess(globalsModule::nameKey("Müller"), globalsModule::nameKey("Mueller")));
    QVERIFY(!nameKeyLess(globalsModule::nameKey("Mueller"), globalsModule::nameKey("Müller")));
}

void TestTextUtil::studentOrderSurnameThenFirstName()
{
    // The joined text put "Frank Ida" after "Franke"; code points put
    // "Çelik" after "Zander".
    const QList<QPair<QString, QString>> ein {{"Frank", "Ida"},  {"Franke", "Jule"}, {"Zander", "Udo"},
                                             {"Frank", "Carla"}, {"Çelik", "Can"},   {"Franke", "Ben"},
                                             {"Müller", "Jan"},  {"von der Heide", "Paula"}, {"Mueller", "Anna"},
                                             {"Özdemir", "Ali"}, {"meier", "eva"},   {"Meier", "Eva"}};
    QList<QPair<QString, QString>> l = ein;
    // The surname decides and the first name only breaks a tie. A stable sort is needed for pairs
    // that differ in case alone, because the comparison cannot tell them apart.
    std::stable_sort(l.begin(), l.end(), [](const auto &a, const auto &b) {
        return schuelerLess(a.first, a.second, b.first, b.second);
    });
    QStringList namen;
    for (const auto &[name, vorname] : l)
        namen << name + ' ' + vorname;
    // "Mueller Anna" now stands before "Müller Jan", though Jan came first: the surnames tie, so
    // the first names decide. "von der Heide" is placed under H and "Özdemir" under Oe.
    QCOMPARE(namen, (QStringList {"Çelik Can", "Frank Carla", "Frank Ida", "Franke Ben", "Franke Jule",
                                  "von der Heide Paula", "meier eva", "Meier Eva", "Mueller Anna", "Müller Jan",
                                  "Özdemir Ali", "Zander Udo"}));
    // Equal pairs compare equal (a strict weak ordering); the stable sort
    // kept "meier eva" first, as it came.
    QVERIFY(!schuelerLess("Meier", "Eva", "meier", "eva"));
    QVERIFY(!schuelerLess("meier", "eva", "Meier", "Eva"));
}

void TestTextUtil::sortiereMovesNumbersWithKeys()
{
    std::vector<QString> texts {"Zorn", "von Arnim", "Özil", "Becker"};
    std::vector<qint64> nums {1, 2, 3, 4};
    // Unlike Sortiere1, this replaces the texts by their keys: "von Arnim" comes back as "Arnim"
    // and "Özil" as "Oezil". Each number follows its text, so 1, 2, 3, 4 become 2, 4, 3, 1.
    Sortiere(texts, nums);
    QCOMPARE(nums, (std::vector<qint64> {2, 4, 3, 1}));
    QCOMPARE(texts, (std::vector<QString> {"Arnim", "Becker", "Oezil", "Zorn"}));
}

void TestTextUtil::studentSortsReadTheDatabase()
{
    TestEnv env;
    const qint64 z = Fixture::student("2024", "Zorn", "Anna");
    const qint64 v = Fixture::student("2024", "von der Au", "Ben");
    const qint64 o = Fixture::student("2024", "Öztürk", "Can");
    const qint64 other = Fixture::student("2023", "Aal", "Dora");

    std::vector<qint64> nums;
    // The array comes in empty and is filled with the numbers of the year group, sorted by name:
    // Au, Oeztuerk, Zorn. The student of 2023 is left out.
    SortiereSchueler("2024", nums);
    QCOMPARE(nums, (std::vector<qint64> {v, o, z}));

    // Names are read in the year group: a number of another year group or
    // of no student sorts with an empty key.
    std::vector<qint64> given {z, 999, other, o};
    sortiereSchnr("2024", given);
    // 999 and the student of 2023 both have the empty key, so they go to the front in the order
    // given. They are kept, not dropped.
    QCOMPARE(given, (std::vector<qint64> {999, other, o, z}));
    // Maps each student number of the year group to its rank. The test compares ranks with each
    // other only and does not fix where they start.
    const QHash<qint64, int> folge = schuelerFolge("2024");
    QCOMPARE(folge.size(), 3);
    QVERIFY(folge.value(v) < folge.value(o) && folge.value(o) < folge.value(z));
    QVERIFY(!folge.contains(other));

    // No students: the array stays as it was.
    std::vector<qint64> keep {7};
    SortiereSchueler("leer", keep);
    QCOMPARE(keep, (std::vector<qint64> {7}));
}

void TestTextUtil::rechtschr_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("result");
    // In the three-letter rows one capital anywhere is enough to make the first letter capital and
    // the others small: "dEu" becomes "Deu". "deu" has none and stays as it is.
    QTest::newRow("DEU") << "DEU" << "Deu";
    QTest::newRow("deU") << "deU" << "Deu";
    QTest::newRow("dEu") << "dEu" << "Deu";
    QTest::newRow("deu") << "deu" << "deu";
    // Capitals of any alphabet, as the raised-level mark reads them.
    QTest::newRow("PÄD") << "PÄD" << "Päd";
    QTest::newRow("PÄd") << "PÄd" << "Päd";
    QTest::newRow("SPA") << "SPA" << "Spa";
    // A digit does not get in the way: it stays, and the letter after it is made small.
    QTest::newRow("M1A") << "M1A" << "M1a";
    QTest::newRow("äBC umlaut first") << "äBC" << "Äbc";
    // Two characters come back unchanged although both are capitals.
    QTest::newRow("short") << "AB" << "AB";
}

void TestTextUtil::rechtschr()
{
    QFETCH(QString, code);
    QFETCH(QString, result);
    QCOMPARE(Rechtschr(code), result);
}

QTEST_MAIN(TestTextUtil)
#include "tst_textutil.moc"
