// The course panel of the blocking window: selecting a course shows its
// best blocks, the exchange option counts again, a button places the
// course and the next course of the list gets its proposals; choosing a
// subject shows its first course to place. The two insert buttons.
#include "../FachblockungsFixture.h"

#include "app/ui/Routing.h"
#include "blocking/ui/BlockListe.h"
#include "blocking/ui/BlockungI_II.h"
#include "common/ui/AutoButton.h"
#include "common/ui/class_iOS_Button.h"
#include "support/ui/Bedienung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QToolButton>
#include <QtTest>

using namespace BlockTest;
using Bedienung::bild;
using Bedienung::ctl;

namespace {

QTreeWidgetItem *zeile(QTreeWidget *l, const QString &text)
{
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        if (l->topLevelItem(r)->text(1) == text)
            return l->topLevelItem(r);
    qFatal("row %s missing", qPrintable(text));
    return nullptr;
}

// The twelve buttons as "block:count", red counts marked "!".
QStringList knoepfe(QWidget *w)
{
    QStringList out;
    for (int i = 0; i < 12; ++i) {
        const QString b = ctl<QToolButton>(w, qPrintable(QStringLiteral("Vorschl_%1").arg(i)))->text();
        const QLabel *z = ctl<QLabel>(w, qPrintable(QStringLiteral("VorschlSch_%1").arg(i)));
        // An empty button has no count beside it.
        if (b.isEmpty()) {
            if (!z->text().isEmpty())
                out << QStringLiteral("count beside empty button %1").arg(i);
            continue;
        }
        out << b + QLatin1Char(':') + z->text() + (z->styleSheet().contains("#FF0000") ? "!" : "");
    }
    return out;
}

BlockungI_II *oeffne() { return qobject_cast<BlockungI_II *>(Routing::bringUp(Routing::menuRoute("Blockung14"))); }

} // namespace

class TestKursvorschlaege : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void kursWaehlenUndSetzen();
    void fachZeigtSeinenKurs();
    void gesetzterKursZaehltSeineSchueler();
    void schuelerEinfuegen_data();
    void schuelerEinfuegen();
};

void TestKursvorschlaege::cleanup()
{
    blowindow = false;
    if (BlockungI_II *w = BlockungI_II::existing())
        delete w;
}

void TestKursvorschlaege::kursWaehlenUndSetzen()
{
    TestEnv env;
    bioJahrgang();
    BlockungI_II *w = oeffne();
    QVERIFY(w);
    Invarianten inv;
    auto *kurse = ctl<BlockListe>(w, "KursList");
    auto *fach = ctl<BlockListe>(w, "FachList");
    fach->topLevelItem(0)->setSelected(true);

    // Four waiting, average 2: a count above 4 - 2 is red. Blocks 5 and 6
    // are empty; 1 holds A, C (Deu1) and B (Mat2).
    zeile(kurse, "Bio1")->setSelected(true);
    QCOMPARE(ctl<QLineEdit>(w, "VorschlKurs")->text(), QStringLiteral("Bio1"));
    QCOMPARE(ctl<QLabel>(w, "VorschlKuSch")->text(), QStringLiteral("4"));
    QCOMPARE(knoepfe(w), QStringList({"5:0", "6:0", "2:1", "3:2", "4:2", "1:3!"}));
    QVERIFY(fach->selectedItems().isEmpty());
    bild(w, "kursvorschlaege");

    // With the exchange option only those no chain frees count: C and D in
    // block 4 (Eng has one course).
    ctl<QCheckBox>(w, "CheckExtrem")->click();
    QCOMPARE(knoepfe(w), QStringList({"1:0", "2:0", "3:0", "5:0", "6:0", "4:2"}));

    // The first button places Bio1 into block 1; the next course of the
    // list, Bio2, gets its proposals.
    ctl<QToolButton>(w, "Vorschl_0")->click();
    QCOMPARE(ku(k("Bio1"), 1), 1);
    QCOMPARE(ku(k("Bio1"), 4), 1); // D, the only one free in block 1
    QCOMPARE(kurse->erstesGewaehltes()->text(1), QStringLiteral("Bio2"));
    QCOMPARE(ctl<QLineEdit>(w, "VorschlKurs")->text(), QStringLiteral("Bio2"));
    QCOMPARE(ctl<QLabel>(w, "VorschlKuSch")->text(), QStringLiteral("3"));
    QCOMPARE(knoepfe(w).size(), 6);
    PRUEFE_MODELL(inv);

    // The 4-hour mode admits no block of a 2-hour course: every button
    // empty, the candidates still shown.
    w->st4 = 1;
    kurse->clearSelection();
    zeile(kurse, "Bio2")->setSelected(true);
    QCOMPARE(knoepfe(w), QStringList());
    QCOMPARE(ctl<QLabel>(w, "VorschlKuSch")->text(), QStringLiteral("3"));

    // The course list follows the mode: in the two-hour mode, with the
    // filter set to all courses meanwhile, it shows "2-Stunden-Kurse"
    // again; the switch of the mode stays on, the mode itself unchanged.
    QTest::mouseClick(ctl<class_iOS_Button>(w, "wal_1"), Qt::LeftButton);
    ctl<QComboBox>(w, "PopupKurse")->setCurrentIndex(0);
    w->PruefeBlockUmfang();
    QCOMPARE(ctl<QComboBox>(w, "PopupKurse")->currentText(), QStringLiteral("2-Stunden-Kurse"));
    QVERIFY(ctl<class_iOS_Button>(w, "wal_1")->Value());
    QVERIFY(!ctl<class_iOS_Button>(w, "wal_0")->Value());
    QCOMPARE(w->st4, 2);
    QVERIFY(env.dialogs.shown.isEmpty());
}

// A course that lies in a block already: the panel counts its own
// students, under every block those busy there; its own block and the
// blocks past "bis Block" (mode "alle", a 4-hour course) show all of them.
// The manual explains these numbers.
void TestKursvorschlaege::gesetzterKursZaehltSeineSchueler()
{
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@1h4", "Deu2@2h4", "Mat0", "Mat1@3", "Mat2@4"})
        a.kurs(QString::fromLatin1(c));
    for (int i = 0; i < 5; ++i)
        a.schueler(QStringLiteral("S%1").arg(i), {"Deu1", i < 3 ? "Mat1" : "Mat2"});
    a.schueler(QStringLiteral("T"), {"Deu2", "Mat1"});
    a.lade(6, 0);
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET BlockZahl = 6, BlockZahl4 = 0 WHERE Jahrgang = '11'"));
    BlockungI_II *w = oeffne();
    QVERIFY(w);
    ctl<QLineEdit>(w, "Blockzal41")->setText("2");
    QCOMPARE(w->BlockZahlMax4, 2);
    zeile(ctl<BlockListe>(w, "KursList"), "Deu1")->setSelected(true);
    QCOMPARE(ctl<QLabel>(w, "VorschlKuSch")->text(), QStringLiteral("5"));
    QMap<QString, QString> zahl;
    for (QString k : knoepfe(w))
        zahl.insert(k.section(':', 0, 0), k.section(':', 1).remove('!'));
    QCOMPARE(knoepfe(w).first().section(':', 0, 0), QStringLiteral("2"));
    QCOMPARE(zahl.value("2"), QStringLiteral("0"));
    QCOMPARE(zahl.value("1"), QStringLiteral("5")); // its own block
    for (const char *b : {"3", "4", "5", "6"})       // past "bis Block"
        QCOMPARE(zahl.value(b), QStringLiteral("5"));
}

void TestKursvorschlaege::fachZeigtSeinenKurs()
{
    TestEnv env;
    bioJahrgang();
    BlockungI_II *w = oeffne();
    auto *fach = ctl<BlockListe>(w, "FachList");
    // Two courses to place: the panel shows the first, rated against the
    // subject's four students.
    zeile(fach, "Bio")->setSelected(true);
    QCOMPARE(ctl<QLineEdit>(w, "VorschlKurs")->text(), QStringLiteral("Bio1"));
    QCOMPARE(ctl<QLabel>(w, "VorschlKuSch")->text(), QStringLiteral("4"));
    QCOMPARE(knoepfe(w), QStringList({"5:0", "6:0", "2:1", "3:2", "4:2", "1:3!"}));
    QVERIFY(ctl<BlockListe>(w, "KursList")->selectedItems().isEmpty());
}

void TestKursvorschlaege::schuelerEinfuegen_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::newRow("shown students") << "BevelButton1";
    QTest::newRow("all students") << "BevelButton2";
}

void TestKursvorschlaege::schuelerEinfuegen()
{
    // Bio placed into blocks 1 (D joins) and 4 (A and B join); C sits in
    // Deu1 and Eng1 there and is left over. Both buttons insert him through
    // the chain Deu1 -> Deu2 and empty "nicht gesetzt:".
    QFETCH(QString, knopf);
    TestEnv env;
    bioJahrgang();
    BlockungI_II *w = oeffne();
    Invarianten inv;
    KursInBlock(k("Bio1"), 1);
    KursInBlock(k("Bio2"), 4);
    w->liboFachNeu();
    auto *fach = ctl<BlockListe>(w, "FachList");
    auto *umwahl = ctl<BlockListe>(w, "UmwahlSch");
    zeile(fach, "Bio")->setSelected(true);
    QCOMPARE(umwahl->topLevelItemCount(), 1);
    QCOMPARE(umwahl->topLevelItem(0)->text(0).toInt(), s("C"));

    bild(w, knopf + QStringLiteral("-vorher"));
    QTest::mouseClick(ctl<AutoButton>(w, qPrintable(knopf)), Qt::LeftButton);
    bild(w, knopf + QStringLiteral("-nachher"));
    QCOMPARE(wo(s("C")), QStringList({"Bio1", "Deu2", "Eng1"}));
    QCOMPARE(umwahl->topLevelItemCount(), 0);
    QCOMPARE(zeile(fach, "Bio")->text(2), QString());
    PRUEFE_MODELL(inv);
    QVERIFY(env.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestKursvorschlaege)
#include "tst_kursvorschlaege.moc"
