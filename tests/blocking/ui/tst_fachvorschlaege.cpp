// The subject proposal panel of the blocking window: choosing a subject
// lists its proposals, the exchange option searches again, "Setzen" and a
// double click apply the chosen one.
#include "support/ui/Bedienung.h"
#include "../FachblockungsFixture.h"

#include "app/ui/Routing.h"
#include "blocking/ui/BlockListe.h"
#include "blocking/ui/BlockungI_II.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace BlockTest;

namespace {
using Bedienung::ctl;
using Bedienung::bild;

QStringList spalte(QTreeWidget *l, int c)
{
    QStringList out;
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        out << l->topLevelItem(r)->text(c);
    return out;
}

// The proposal rows as "text (count)".
QStringList vorschlaege(QTreeWidget *l)
{
    QStringList out;
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        out << QStringLiteral("%1 (%2)").arg(l->topLevelItem(r)->text(1), l->topLevelItem(r)->text(2));
    return out;
}

QTreeWidgetItem *zeile(QTreeWidget *l, const QString &text)
{
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        if (l->topLevelItem(r)->text(1) == text)
            return l->topLevelItem(r);
    qFatal("row %s missing", qPrintable(text));
    return nullptr;
}

BlockungI_II *oeffne() { return qobject_cast<BlockungI_II *>(Routing::bringUp(Routing::menuRoute("Blockung14"))); }

} // namespace

class TestFachvorschlaege : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void listeUndSetzen();
    void doppelklickUndOhneAuswahl();
};

void TestFachvorschlaege::cleanup()
{
    blowindow = false;
    if (BlockungI_II *w = BlockungI_II::existing())
        delete w;
}

void TestFachvorschlaege::listeUndSetzen()
{
    TestEnv env;
    bioJahrgang();
    BlockungI_II *w = oeffne();
    QVERIFY(w);
    Invarianten inv;
    auto *fach = ctl<BlockListe>(w, "FachList");
    auto *liste = ctl<BlockListe>(w, "VorschlList");

    zeile(fach, "Bio")->setSelected(true);
    QCOMPARE(vorschlaege(liste), BioOhneTausch);
    QCOMPARE(ctl<QLineEdit>(w, "KombiFach")->text(), QStringLiteral("2x Bio"));
    QCOMPARE(ctl<QLabel>(w, "KombiFachSch")->text(), QStringLiteral("4"));
    QCOMPARE(ctl<QLineEdit>(w, "VorschlKurs")->text(), QStringLiteral("Bio1"));
    QCOMPARE(w->st4, 0);

    // The exchange option searches again for the selected subject.
    ctl<QCheckBox>(w, "CheckExtrem")->click();
    QCOMPARE(vorschlaege(liste), BioMitTausch);
    zeile(liste, "3-6")->setSelected(true);
    bild(w, "fachvorschlaege");

    ctl<QPushButton>(w, "KombiSetz")->click();
    QCOMPARE(ku(k("Bio1"), 1), 3);
    QCOMPARE(ku(k("Bio2"), 1), 6);
    QVERIFY(spalte(ctl<BlockListe>(w, "Block_2"), 1).contains("Bio1"));
    QCOMPARE(spalte(ctl<BlockListe>(w, "Block_5"), 1), QStringList({"Bio2"}));
    // Every Bio student has a course now; the subject is selected again,
    // with nothing left to propose.
    QCOMPARE(ku(k("Bio0"), 5), 0);
    QCOMPARE(fach->erstesGewaehltes()->text(1), QStringLiteral("Bio"));
    QCOMPARE(fach->erstesGewaehltes()->text(2), QString());
    QCOMPARE(liste->topLevelItemCount(), 0);
    QVERIFY(ctl<QLineEdit>(w, "KombiFach")->text().isEmpty());
    bild(w, "fachvorschlag-gesetzt");
    PRUEFE_MODELL(inv);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestFachvorschlaege::doppelklickUndOhneAuswahl()
{
    TestEnv env;
    bioJahrgang();
    BlockungI_II *w = oeffne();
    Invarianten inv;
    auto *fach = ctl<BlockListe>(w, "FachList");
    auto *liste = ctl<BlockListe>(w, "VorschlList");
    zeile(fach, "Bio")->setSelected(true);

    // "Setzen" without a chosen proposal places nothing; the window is
    // redrawn and the subject row selected again lists the same proposals.
    const Modell vorher = modell();
    ctl<QPushButton>(w, "KombiSetz")->click();
    QVERIFY(modell() == vorher);
    QCOMPARE(vorschlaege(liste), BioOhneTausch);

    // A double click on a marked proposal applies it without the marks:
    // block 1 takes D, block 6 the others.
    QTreeWidgetItem *z = zeile(liste, "1-6 ?");
    z->setSelected(true);
    emit liste->itemDoubleClicked(z, 1);
    QCOMPARE(ku(k("Bio1"), 1), 1);
    QCOMPARE(ku(k("Bio2"), 1), 6);
    QCOMPARE(wo(s("D")), QStringList({"Bio1", "Eng1", "Mat1"}));
    PRUEFE_MODELL(inv);
}

QTEST_MAIN(TestFachvorschlaege)
#include "tst_fachvorschlaege.moc"
