// The blocking window driven as a user would: opened from the menu and the
// start window for each area, courses dragged into blocks and back, the
// keys, the block-count fields, the print and the closing question.
#include "support/ui/Bedienung.h"
#include "../BlockungsFixture.h"
#include "../FachblockungsFixture.h"
#include "blockung_fenster.h"

#include "support/ExternalTools.h"

#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "blocking/BlockFenster.h"
#include "blocking/ui/BlockListe.h"
#include "blocking/ui/BlockungI_II.h"
#include "common/db/ProgramSignals.h"
#include "common/print/Drucken.h"
#include "common/ui/AutoButton.h"
#include "common/ui/class_iOS_Button.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

using namespace BlockTest;

class TestBlockungsfenster : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void oeffnenNachBereich_data();
    void oeffnenNachBereich();
    void offenesFensterBleibtBeiSeinerBlockung();
    void listenUndZaehler();
    void nichtGesetztLesbar_data();
    void nichtGesetztLesbar();
    void ziehenInBlockUndZurueck();
    void ablageZeichnetNichtGesetztUndKurstafelNeu();
    void nachJederPlatzierungDerselbeStand_data();
    void nachJederPlatzierungDerselbeStand();
    void automatikZeichnetVorDerMeldung_data();
    void automatikZeichnetVorDerMeldung();
    void automatikSagtWasSieTat_data();
    void automatikSagtWasSieTat();
    void beschriftungSichert_data();
    void beschriftungSichert();
    void fremdeAblageAbgelehnt();
    void gesetzterKursWechseltDenBlock();
    void tasten();
    void blockzahlFelder();
    void blockzahlenGespeichert_data();
    void blockzahlenGespeichert();
    void ohneKurseSichern_data();
    void ohneKurseSichern();
    void modusUndFilter();
    void modusWieGezeigt_data();
    void modusWieGezeigt();
    void alleFaecherNimmtKeinNiveauMit();
    void ausschlussfeldGiltSofort();
    void schliessen_data();
    void schliessen();
    void schliessenFragtNurNachAenderung_data();
    void schliessenFragtNurNachAenderung();
    void druck();
    void bildschirmfotos();
    void fixtureDatei();
};

namespace {
using Bedienung::ctl;
using Bedienung::bild;

BlockListe *liste(QWidget *w, const QString &name) { return ctl<BlockListe>(w, name); }

QStringList spalte(QTreeWidget *l, int c)
{
    QStringList out;
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        out << l->topLevelItem(r)->text(c);
    return out;
}

void waehle(QTreeWidget *l, const QString &text, int c = 1)
{
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        if (l->topLevelItem(r)->text(c) == text)
            l->topLevelItem(r)->setSelected(true);
}

// Drags the selected rows of one list onto another through the lists' own
// MIME data, as the mouse would, and lets the drop be handled.
void ziehe(BlockListe *von, BlockListe *nach)
{
    std::unique_ptr<QMimeData> daten(von->zugDaten());
    emit von->gezogen(von->quelle());
    // The drop goes to the list that took the drag when it entered.
    QDragEnterEvent eintritt(QPoint(5, 5), Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(nach->viewport(), &eintritt);
    QVERIFY(eintritt.isAccepted());
    QDropEvent ablage(QPointF(5, 5), Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(nach->viewport(), &ablage);
    QVERIFY(ablage.isAccepted());
    QCoreApplication::processEvents();
}

BlockungI_II *oeffne() { return qobject_cast<BlockungI_II *>(Routing::bringUp(Routing::menuRoute("Blockung14"))); }

// The stage of the current year group, stored and as choosing it in the
// start window leaves it.
void setzeStufe(const QString &stufe)
{
    const QString text = stufe == QLatin1String("lower")      ? QStringLiteral("12")
                         : stufe == QLatin1String("vorstufe") ? QStringLiteral("Vorstufe")
                                                               : QStringLiteral("Studienstufe");
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET Stufe = ? WHERE Jahrgang = ?"), {text, globalsModule::Jhrg});
    globalsModule::SEKI = stufe == QLatin1String("lower");
    globalsModule::vorstuf = stufe == QLatin1String("vorstufe");
}

bool sichtbar(QWidget *w, const char *name) { return ctl<QWidget>(w, QString::fromLatin1(name))->isVisibleTo(w); }

QString text(QWidget *w, const char *name) { return ctl<QLineEdit>(w, QString::fromLatin1(name))->text(); }

// What the window shows that the model does not hold (empty when they
// agree): the subject list with its counts, the course list, the block
// lists and the counts under them.
QStringList abweichungen(BlockungI_II *w)
{
    using namespace BlockFenster;
    QStringList f;
    const auto vergleiche = [&f](const QString &was, const QStringList &gezeigt, const QStringList &modell) {
        if (gezeigt != modell)
            f << was + QStringLiteral(": shown ") + gezeigt.join(',') + QStringLiteral(", model ") + modell.join(',');
    };
    QStringList faecher;
    for (const FachZeile &z : fachListe(BlockungsMethoden::modell(), ctl<QPlainTextEdit>(w, "ohneFach")->toPlainText()))
        faecher << QStringLiteral("%1 %2 %3").arg(z.code).arg(z.offeneKurse).arg(z.unplatziert ? QString::number(z.unplatziert) : QString());
    QStringList gezeigt;
    BlockListe *fl = liste(w, "FachList");
    for (int r = 0; r < fl->topLevelItemCount(); ++r)
        gezeigt << QStringLiteral("%1 %2 %3").arg(fl->topLevelItem(r)->text(1), fl->topLevelItem(r)->text(0), fl->topLevelItem(r)->text(2));
    vergleiche(QStringLiteral("subject list"), gezeigt, faecher);
    QStringList kurse;
    for (const KursZeile &z : kursListe(BlockungsMethoden::modell(), w->wahl))
        kurse << z.label + QLatin1Char(' ') + QString::number(z.schueler);
    gezeigt.clear();
    BlockListe *kl = liste(w, "KursList");
    for (int r = 0; r < kl->topLevelItemCount(); ++r)
        gezeigt << kl->topLevelItem(r)->text(1) + QLatin1Char(' ') + kl->topLevelItem(r)->text(2);
    vergleiche(QStringLiteral("course list"), gezeigt, kurse);
    const auto bloecke = blockListen(BlockungsMethoden::modell());
    for (int i = 0; i < BlockungsMethoden::MaxBlock; ++i) {
        QStringList labels;
        for (const BlockZeile &z : bloecke[std::size_t(i)])
            labels << z.label;
        vergleiche(QStringLiteral("Block_%1").arg(i), spalte(liste(w, QStringLiteral("Block_%1").arg(i)), 1), labels);
    }
    for (int i : zaehlerIndizes())
        vergleiche(QStringLiteral("SchBl_%1").arg(i), {ctl<QToolButton>(w, QStringLiteral("SchBl_%1").arg(i))->text()},
                   {QString::number(BlockungsMethoden::modell().SchBl(i))});
    return f;
}

// The mode switch that is on; -1 unless exactly one is.
int gezeigterSchalter(QWidget *w)
{
    int an = -1;
    for (int i = 0; i <= 3; ++i)
        if (ctl<class_iOS_Button>(w, QStringLiteral("wal_%1").arg(i))->Value())
            an = an < 0 ? i : 4;
    return an > 3 ? -1 : an;
}

// The course panel: the course, its count, the twelve blocks with theirs.
QStringList kurstafel(BlockungI_II *w)
{
    QStringList t {text(w, "VorschlKurs"), ctl<QLabel>(w, "VorschlKuSch")->text()};
    for (int i = 0; i <= 11; ++i)
        t << ctl<QToolButton>(w, QStringLiteral("Vorschl_%1").arg(i))->text()
          << ctl<QLabel>(w, QStringLiteral("VorschlSch_%1").arg(i))->text();
    return t;
}

// Scripted dialogs that note, whenever a message box shows, what the
// window then disagrees with the model about, and the model itself.
class BlickBeiMeldung : public ScriptedDialogs {
public:
    QStringList abweichend;
    std::vector<BlockungsMethoden::Modell> modelle;
    void msgBox(const QString &text) override
    {
        if (BlockungI_II *w = BlockungI_II::existing()) {
            abweichend += abweichungen(w);
            modelle.push_back(BlockungsMethoden::modell());
        }
        ScriptedDialogs::msgBox(text);
    }
};

// Scripted dialogs whose print dialog sends the pages into a PDF file.
class PdfDialogs : public ScriptedDialogs {
public:
    QString pdfPath;
    bool printDialog(QPrinter &printer) override
    {
        ScriptedDialogs::printDialog(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    }
};
} // namespace

void TestBlockungsfenster::cleanup()
{
    // Closing asks nothing more once the blocking is done with.
    BlockungsMethoden::blowindow = false;
    delete BlockungI_II::existing();
}

void TestBlockungsfenster::oeffnenNachBereich_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("oeffner"); // menu item, or "Blocke n" of the start window
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("bloecke");
    QTest::addColumn<int>("doppel");
    QTest::addColumn<QString>("bisBlock");
    QTest::addColumn<bool>("schalter"); // the mode switches are shown
    // Stored: 11 blocks, 3 double blocks, no limit for 4-hour courses.
    QTest::newRow("menu 14, main phase") << "main" << "Blockung14" << 3 << 930 << 11 << 3 << "3" << true;
    QTest::newRow("menu 14, introductory phase") << "vorstufe" << "Blockung14" << 6 << 930 << 11 << 3 << "3" << true;
    QTest::newRow("menu 14, lower secondary") << "lower" << "Blockung14" << 6 << 930 << 11 << 3 << "3" << false;
    QTest::newRow("start window, large area") << "vorstufe" << "Blocke 3" << 6 << 930 << 11 << 3 << "3" << true;
    QTest::newRow("menu 12") << "main" << "Blockung12" << 1 << 780 << 2 << 0 << "0" << false;
    QTest::newRow("menu 34") << "main" << "Blockung34" << 2 << 780 << 2 << 0 << "0" << false;
    QTest::newRow("start window, sport") << "main" << "Blocke 7" << 7 << 780 << 2 << 0 << "4" << false;
}

void TestBlockungsfenster::oeffnenNachBereich()
{
    QFETCH(QString, stufe);
    QFETCH(QString, oeffner);
    QFETCH(int, art);
    QFETCH(int, breite);
    QFETCH(int, bloecke);
    QFETCH(int, doppel);
    QFETCH(QString, bisBlock);
    QFETCH(bool, schalter);
    TestEnv env;
    q1Jahrgang(12);
    Db::exec("UPDATE Jahrgaenge SET BlockZahl = 11, BlockZahl4 = 3, BlockZahlMax4 = NULL");
    setzeStufe(stufe);
    const Routing::Route route = oeffner.startsWith("Blocke")
        ? Routing::buttonRoute("Blocke", oeffner.section(' ', 1).toInt())
        : Routing::menuRoute(oeffner);
    auto *w = qobject_cast<BlockungI_II *>(Routing::bringUp(route));
    QVERIFY(w);
    QCOMPARE(w->scope().art(), art);
    QCOMPARE(BlockungsMethoden::modell().art(), art);
    QCOMPARE(w->width(), breite);
    QCOMPARE(w->height(), 614);
    QCOMPARE(BlockungsMethoden::BlockZahl(), bloecke);
    QCOMPARE(BlockungsMethoden::BlockZahl4(), doppel);
    // Where the switches are shown the window opens in the mode "alle",
    // with its range for "Einzelkurse" up to the last half block.
    QCOMPARE(w->BloZ, schalter ? 2 * doppel + 13 : bloecke + 2 * doppel);
    if (schalter)
        QCOMPARE(gezeigterSchalter(w), 0);
    QCOMPARE(text(w, "Blockzal41"), bisBlock);
    const bool gross = art == 3 || art == 6;
    QCOMPARE(sichtbar(w, "GroupBox2"), gross);
    QCOMPARE(sichtbar(w, "Rectangle8"), gross);
    QCOMPARE(sichtbar(w, "PopupKurse"), gross);
    QCOMPARE(sichtbar(w, "PruefSetzeFach1"), gross);
    QCOMPARE(sichtbar(w, "Vorschl_11"), gross);
    QVERIFY(sichtbar(w, "Vorschl_1"));
    QCOMPARE(sichtbar(w, "ZeigeKurslisten"), gross);
    QCOMPARE(sichtbar(w, "ZeigeKurslisten1"), !gross);
    QCOMPARE(sichtbar(w, "wal_0"), schalter);
    QCOMPARE(sichtbar(w, "s_1"), schalter);
    // Four-hour courses exist in area 3 only; the double-block field is an
    // upper-secondary one.
    QCOMPARE(sichtbar(w, "Blockzal4"), art == 3);
    if (gross)
        QCOMPARE(text(w, "Blockzal"), QString::number(bloecke));
    // Lists of the blocks in use, half blocks of the double blocks in use.
    for (int i = 0; i < 13; ++i)
        QCOMPARE(sichtbar(w, qPrintable(QStringLiteral("Block_%1").arg(i))), i < bloecke);
    for (int d = 1; d <= 4; ++d)
        QCOMPARE(sichtbar(w, qPrintable(QStringLiteral("Block_%1").arg(2 * d + 11))), d <= doppel);
    // Controls anchored to the right edge follow the width.
    QCOMPARE(ctl<QWidget>(w, "AusgangWin")->x(), 889 + breite - 931);
    QCOMPARE(ctl<QWidget>(w, "BevelButton1")->x(), 108);
    QVERIFY(BlockungsMethoden::blowindow);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestBlockungsfenster::offenesFensterBleibtBeiSeinerBlockung()
{
    // Requested again from another opener, the open window keeps the
    // blocking it loaded: area, year group and block counts.
    TestEnv env;
    q1Jahrgang(12);
    setzeStufe("main");
    BlockungI_II *w = oeffne();
    QCOMPARE(BlockungsMethoden::BlockZahl(), 13);
    QCOMPARE(Routing::bringUp(Routing::menuRoute("Blockung12")), w);
    QCOMPARE(globalsModule::art, 1);
    QCOMPARE(w->scope().art(), 3);
    QCOMPARE(BlockungsMethoden::modell().art(), 3);
    QCOMPARE(BlockungsMethoden::BlockZahl(), 13);
}

void TestBlockungsfenster::listenUndZaehler()
{
    TestEnv env;
    kleinerJahrgang();
    BlockungI_II *w = oeffne();
    BlockListe *fach = liste(w, "FachList");
    QCOMPARE(spalte(fach, 1), QStringList({"Deu", "Mat", "Eng"}));
    QCOMPARE(spalte(fach, 0), QStringList({"0", "0", "1"}));
    QCOMPARE(spalte(fach, 2), QStringList({"1", "1", "3"}));
    QCOMPARE(w->FachZahl, 2);

    // Blocks 1 (with 1a, 1b), 3, 4; the count labels by the table.
    QCOMPARE(spalte(liste(w, "Block_0"), 1), QStringList({"Deu1"}));
    QCOMPARE(spalte(liste(w, "Block_2"), 1), QStringList({"Mat1", "Eng1"}));
    QCOMPARE(spalte(liste(w, "Block_3"), 1), QStringList({"Deu2"}));
    QCOMPARE(spalte(liste(w, "Block_13"), 1), QStringList({"Deu3", "Mat2"}));
    QCOMPARE(spalte(liste(w, "Block_14"), 1), QStringList({"Eng2"}));
    QCOMPARE(spalte(liste(w, "Block_14"), 0), QStringList({QString::number(k("Eng2"))}));
    const QMap<int, QString> zaehler = {{0, "4"}, {2, "5"}, {3, "3"}, {4, "0"}, {14, "2"}, {16, "0"}};
    for (auto it = zaehler.begin(); it != zaehler.end(); ++it)
        QCOMPARE(ctl<QToolButton>(w, QStringLiteral("SchBl_%1").arg(it.key()))->text(), it.value());

    // The course list by filter: label, students, teacher, mark; placed
    // courses grey and bold, the others red.
    BlockListe *kurse = liste(w, "KursList");
    auto *filter = ctl<QComboBox>(w, "PopupKurse");
    QCOMPARE(filter->count(), 7);
    const QList<QPair<int, QStringList>> faelle = {
        {0, {"Deu1", "Deu2", "Deu3", "Mat1", "Mat2", "Eng1", "Eng2", "Eng3"}},
        {1, {"Eng2"}},
        {2, {"Deu1", "Deu2", "Deu3", "Mat1", "Mat2", "Eng1", "Eng2"}},
        {3, {"Eng3"}},
        {4, {"Deu1"}},
        {5, {"Deu2", "Deu3", "Mat1", "Mat2", "Eng1", "Eng2", "Eng3"}},
        {6, {}}};
    for (const auto &[f, labels] : faelle) {
        filter->setCurrentIndex(f);
        QCOMPARE(w->wahl, f);
        QCOMPARE(spalte(kurse, 1), labels);
    }
    filter->setCurrentIndex(0);
    QCOMPARE(spalte(kurse, 2), QStringList({"1", "3", "1", "3", "2", "2", "1", "0"}));
    QCOMPARE(spalte(kurse, 4), QStringList({"", "", "", "", "", "", "x", ""}));
    QCOMPARE(kurse->topLevelItem(0)->foreground(3).color(), QColor(103, 103, 103));
    QVERIFY(kurse->topLevelItem(0)->font(1).bold());
    QCOMPARE(kurse->topLevelItem(7)->foreground(1).color(), QColor(255, 0, 0));
    QVERIFY(!kurse->topLevelItem(7)->font(1).bold());

    // A subject with one unplaced course shows that course's blocks; its
    // unplaced students are listed and taken away again.
    waehle(fach, "Eng");
    BlockListe *umwahl = liste(w, "UmwahlSch");
    QCOMPARE(umwahl->topLevelItemCount(), 0);
    QCOMPARE(ctl<QLineEdit>(w, "VorschlKurs")->text(), QStringLiteral("Eng3"));
    // The list of unplaced students; a double click shows a student's subjects.
    w->ZeigeSchuelerUmwahl(QStringLiteral("Eng"));
    QCOMPARE(spalte(umwahl, 1), QStringList({"Anna, V", "Cem, V", "Emil, V"}));
    umwahl->topLevelItem(2)->setSelected(true);
    emit umwahl->itemDoubleClicked(umwahl->topLevelItem(2), 1);
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("V Emil\n Deu Mat Eng"));

    // The course lists changed the model beside the window: it redraws.
    // Eng3 in block 6 takes Anna and Cem; Emil still waits in Eng3's own
    // row, and "nicht gesetzt:" says so as the subject list does.
    KursInBlock(k("Eng3"), 6);
    emit ProgramSignals::instance().blockungGeaendert();
    QCOMPARE(spalte(liste(w, "Block_5"), 1), QStringList({"Eng3"}));
    QCOMPARE(spalte(fach, 0).last(), QStringLiteral("0"));
    QCOMPARE(spalte(fach, 2).last(), QStringLiteral("1"));
    QCOMPARE(spalte(umwahl, 1), QStringList({"Emil, V"}));
    // The title names the window and marks the unsaved placement.
    QCOMPARE(w->windowTitle(), QStringLiteral("Blockung[*]"));
    QVERIFY(w->isWindowModified());
}

// 120 students of a subject left unplaced, some with names that read alike
// when cut: "S." shows 120 whole, "nicht gesetzt:" tells every two students
// apart and keeps their initials, the full name is the tool tip.
void TestBlockungsfenster::nichtGesetztLesbar_data()
{
    QTest::addColumn<QList<QStringList>>("namen");
    QTest::newRow("long double surnames")
        << QList<QStringList> {{"von Bülow-Schwerin", "Anna"}, {"von Bülow-Schwerin", "Arne"},
                               {"Leutheusser-Schnarrenberger", "Sabine"},
                               {"Leutheusser-Schnarrenberger", "Stefan"}, {"Köster", "Sarah"}, {"Köster", "Sven"}};
    // Read "v…n, Maximilian." three times; the first surname's students
    // were not told apart by where their first names differ.
    QTest::newRow("first names of one surname that part late")
        << QList<QStringList> {{"von Kahl-Bergen", "Maximiliane"}, {"von Kahl-Bergen", "Maximilian-Marie"},
                               {"von Kahl-Bergen", "Maximiliane-Marie"}, {"Müller-Ludenscheidt", "Saskia"},
                               {"Müller-Lüdenscheidt", "Saskia"}, {"Köster", "Sven"}};
}

void TestBlockungsfenster::nichtGesetztLesbar()
{
    QFETCH(QList<QStringList>, namen);
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@5", "Deu2@6"})
        a.kurs(QString::fromLatin1(c));
    for (const QStringList &n : namen)
        a.schueler(n.at(0), {"Deu0"}, false, n.at(1));
    for (int i = 0; i < 114; ++i)
        a.schueler(QStringLiteral("Schüler%1").arg(i, 3, 10, QLatin1Char('0')), {"Deu0"});
    a.lade(6, 0);
    BlockungI_II *w = oeffne();
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    BlockListe *fach = liste(w, "FachList");
    waehle(fach, "Deu");
    QCoreApplication::processEvents();
    bild(w, "blockung-nicht-gesetzt");
    QCOMPARE(fach->topLevelItem(0)->text(2), QStringLiteral("120"));
    QCOMPARE(Bedienung::nichtLesbar(fach, 0, 2), QString());
    BlockListe *umwahl = liste(w, "UmwahlSch");
    QCOMPARE(umwahl->topLevelItemCount(), 120);
    QHash<QString, QString> wer;
    const int rand = 2 * (umwahl->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, umwahl) + 1);
    for (int r = 0; r < umwahl->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *it = umwahl->topLevelItem(r);
        const QString voll = it->toolTip(1).section('\n', 0, 0);
        QCOMPARE(it->toolTip(1).section('\n', 1), QStringLiteral("Doppelklick = Kurswahl des Schülers"));
        QVERIFY2(it->text(1).contains(QStringLiteral(", ") + voll.section(QStringLiteral(", "), 1).left(1)),
                 qPrintable(it->text(1)));
        QVERIFY2(QFontMetrics(umwahl->font()).horizontalAdvance(it->text(1)) + rand <= umwahl->header()->sectionSize(1),
                 qPrintable(it->text(1)));
        QVERIFY2(!wer.contains(it->text(1)), qPrintable(voll + QStringLiteral(" reads as ") + wer.value(it->text(1))));
        wer.insert(it->text(1), voll);
    }
    QCOMPARE(wer.size(), 120);
    for (const QStringList &n : namen)
        QVERIFY2(wer.values().contains(n.join(QStringLiteral(", "))), qPrintable(n.join(QStringLiteral(", "))));
}

void TestBlockungsfenster::ziehenInBlockUndZurueck()
{
    TestEnv env;
    q1Jahrgang();
    BlockungI_II *w = oeffne();
    Invarianten inv;
    BlockListe *kurse = liste(w, "KursList");
    const int deu1 = k("Deu1"), deu0 = k("Deu0");
    const qint64 pool = ku(deu0, 5);
    QVERIFY(pool > 0);

    // Deu1 dragged from the course list into block 5 takes every waiting
    // Deu student: all are free there.
    waehle(kurse, "Deu1");
    ziehe(kurse, liste(w, "Block_4"));
    PRUEFE_MODELL(inv);
    QCOMPARE(w->vonListe, 0);
    QCOMPARE(ku(deu1, 1), qint64(5));
    QCOMPARE(ku(deu1, 4), pool);
    QCOMPARE(ku(deu0, 5), qint64(0));
    QCOMPARE(spalte(liste(w, "Block_4"), 1), QStringList({"Deu1"}));
    QCOMPARE(ctl<QToolButton>(w, "SchBl_4")->text(), QString::number(pool));
    QCOMPARE(spalte(liste(w, "FachList"), 2).first(), QString());
    QVERIFY(kurse->topLevelItem(0)->font(1).bold());

    // Dragged back onto the course list: out of block 5, its students wait
    // again.
    liste(w, "Block_4")->topLevelItem(0)->setSelected(true);
    ziehe(liste(w, "Block_4"), kurse);
    PRUEFE_MODELL(inv);
    QCOMPARE(w->vonListe, 5);
    QCOMPARE(ku(deu1, 1), qint64(0));
    QCOMPARE(ku(deu1, 4), qint64(0));
    QCOMPARE(ku(deu0, 5), pool);
    QCOMPARE(liste(w, "Block_4")->topLevelItemCount(), 0);
    QCOMPARE(ctl<QToolButton>(w, "SchBl_4")->text(), QStringLiteral("0"));

    // Three courses from one block list onto another in one drag.
    for (const char *c : {"Bio1", "Che1", "Phy1"})
        waehle(kurse, c);
    ziehe(kurse, liste(w, "Block_5"));
    for (int r = 0; r < 3; ++r)
        liste(w, "Block_5")->topLevelItem(r)->setSelected(true);
    ziehe(liste(w, "Block_5"), liste(w, "Block_8"));
    PRUEFE_MODELL(inv);
    QCOMPARE(spalte(liste(w, "Block_8"), 1), QStringList({"Bio1", "Che1", "Phy1"}));
    QCOMPARE(liste(w, "Block_5")->topLevelItemCount(), 0);
    // Onto the block it lies in: nothing changes.
    const BlockungsMethoden::Modell vorher = BlockungsMethoden::modell();
    liste(w, "Block_8")->topLevelItem(0)->setSelected(true);
    ziehe(liste(w, "Block_8"), liste(w, "Block_8"));
    QVERIFY(BlockungsMethoden::modell() == vorher);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestBlockungsfenster::ablageZeichnetNichtGesetztUndKurstafelNeu()
{
    // "nicht gesetzt:" and the course panel follow a drop at once, not only
    // after the next click on the subject.
    // Mat has every course placed; Dora waits, blocked in block 3 by Eng1
    // and in 14 by Deu1.
    TestEnv env;
    kleinerJahrgang();
    BlockungI_II *w = oeffne();
    BlockListe *kurse = liste(w, "KursList");
    QTreeWidget *umwahl = ctl<QTreeWidget>(w, "UmwahlSch");
    waehle(liste(w, "FachList"), "Mat");
    QCOMPARE(umwahl->topLevelItemCount(), 1);
    QVERIFY(umwahl->topLevelItem(0)->text(1).startsWith("Dora"));
    waehle(kurse, "Mat1");
    QCOMPARE(text(w, "VorschlKurs"), QStringLiteral("Mat1"));
    const auto tafel = [w] {
        QStringList t {ctl<QLabel>(w, "VorschlKuSch")->text()};
        for (int i = 0; i <= 11; ++i)
            t << ctl<QToolButton>(w, QStringLiteral("Vorschl_%1").arg(i))->text()
              << ctl<QLabel>(w, QStringLiteral("VorschlSch_%1").arg(i))->text();
        return t;
    };

    // Mat1 into block 2, where Dora is free: she joins, nobody waits.
    ziehe(kurse, liste(w, "Block_1"));
    QCOMPARE(ku(k("Mat1"), 1), qint64(2));
    QCOMPARE(umwahl->topLevelItemCount(), 0);
    QCOMPARE(text(w, "VorschlKurs"), QStringLiteral("Mat1"));
    const QStringList nachDemZiehen = tafel();
    // The panel is what a fresh click on the moved course shows.
    kurse->clearSelection();
    waehle(kurse, "Mat1");
    QCOMPARE(tafel(), nachDemZiehen);
}

void TestBlockungsfenster::nachJederPlatzierungDerselbeStand_data()
{
    // The subject chosen first, what places courses, and who "nicht
    // gesetzt:" lists afterwards.
    QTest::addColumn<QString>("fach");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QStringList>("nichtGesetzt");
    // Eng3 is Eng's only course to place, so "nicht gesetzt:" stays empty
    // when Eng is chosen. In block 4 it takes Cem; Anna and Emil sit in
    // Deu2 there and are left over.
    const QStringList annaEmil {"Anna, V", "Emil, V"};
    QTest::newRow("course proposal") << "Eng" << "proposal 4" << annaEmil;
    QTest::newRow("drop") << "Eng" << "drop Eng3 on 4" << annaEmil;
    // Mat is placed, Dora waits; balancing Deu moves a student out of
    // Deu2, whose panel is shown.
    QTest::newRow("balancing") << "Mat" << "balance" << QStringList {"Dora, V"};
    // Bio of the proposal fixture: 3-4 leaves D, busy in both blocks.
    QTest::newRow("subject proposal") << "Bio" << "Setzen 3-4" << QStringList {"D, V"};
}

void TestBlockungsfenster::nachJederPlatzierungDerselbeStand()
{
    // After every placement the subject list, "nicht gesetzt:", the course
    // panel, the block lists and their counts show the model as it is, not
    // only after the next click on the subject.
    QFETCH(QString, fach);
    QFETCH(QString, aktion);
    QFETCH(QStringList, nichtGesetzt);
    TestEnv env;
    if (fach == QLatin1String("Bio"))
        bioJahrgang();
    else
        kleinerJahrgang();
    BlockungI_II *w = oeffne();
    Invarianten inv;
    BlockListe *kurse = liste(w, "KursList");
    BlockListe *umwahl = liste(w, "UmwahlSch");
    waehle(liste(w, "FachList"), fach);

    if (aktion.startsWith("proposal")) {
        QCOMPARE(text(w, "VorschlKurs"), QStringLiteral("Eng3"));
        QToolButton *knopf = nullptr;
        for (int i = 0; i <= 11 && !knopf; ++i)
            if (ctl<QToolButton>(w, QStringLiteral("Vorschl_%1").arg(i))->text() == aktion.section(' ', 1))
                knopf = ctl<QToolButton>(w, QStringLiteral("Vorschl_%1").arg(i));
        QVERIFY(knopf);
        Bedienung::klick(knopf);
    } else if (aktion.startsWith("drop")) {
        waehle(kurse, "Eng3");
        ziehe(kurse, liste(w, "Block_3"));
    } else if (aktion == QLatin1String("balance")) {
        waehle(kurse, "Deu2");
        QCOMPARE(ctl<QLabel>(w, "VorschlKuSch")->text(), QStringLiteral("3"));
        QTest::mouseClick(ctl<AutoButton>(w, "Ausgleich"), Qt::LeftButton);
        QVERIFY(ku(k("Deu2"), 4) < 3);
    } else {
        waehle(liste(w, "VorschlList"), "3-4");
        Bedienung::klick(ctl<QPushButton>(w, "KombiSetz"));
    }
    PRUEFE_MODELL(inv);
    const QStringList f = abweichungen(w);
    QVERIFY2(f.isEmpty(), qPrintable(f.join('\n')));
    QCOMPARE(spalte(umwahl, 1), nichtGesetzt);
    // The course panel is what a fresh click on its course shows.
    const QStringList tafel = kurstafel(w);
    if (!tafel.first().isEmpty()) {
        kurse->clearSelection();
        waehle(kurse, tafel.first());
        QCOMPARE(kurstafel(w), tafel);
    }
    bild(w, QStringLiteral("stand-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
}

void TestBlockungsfenster::automatikZeichnetVorDerMeldung_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QStringList>("kurse");
    QTest::addColumn<QList<QStringList>>("schueler"); // each student's memberships
    QTest::addColumn<QString>("meldung");
    // Two blocks, three subjects of two courses each that everybody chose:
    // Deu and Mat are set, then Eng has no clean proposal and the run stops.
    QTest::newRow("all subjects, abort")
        << "PruefSetzeFach"
        << QStringList {"Deu0", "Deu1", "Deu2", "Mat0", "Mat1", "Mat2", "Eng0", "Eng1", "Eng2"}
        << QList<QStringList>(8, {"Deu0", "Mat0", "Eng0"}) << "Das Fach Eng kann nicht vollständig gesetzt werden!";
    // Single courses: Yak1 finds a block, Xen1 none (its students sit in
    // Mat1 and Deu1, one in each block).
    QTest::newRow("single courses, one left")
        << "SetzeEinzelGK" << QStringList {"Mat0", "Mat1@1", "Deu0", "Deu1@2", "Xen0", "Xen1!1", "Yak0", "Yak1!1"}
        << QList<QStringList> {{"Xen1", "Mat1"}, {"Xen1", "Deu1"}, {"Yak1"}} << "Für den Kurs Xen1 fand sich kein Block";
}

void TestBlockungsfenster::automatikZeichnetVorDerMeldung()
{
    // The automatic setting draws its result first and only then tells what
    // it could not do: the message stands over the window's new state.
    QFETCH(QString, knopf);
    QFETCH(QStringList, kurse);
    QFETCH(QList<QStringList>, schueler);
    QFETCH(QString, meldung);
    TestEnv env;
    BlickBeiMeldung dialoge;
    Dialogs::setService(&dialoge);
    aufbauen(kurse, schueler, 2, 0);
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET BlockZahl = 2, BlockZahl4 = 0"));
    BlockungI_II *w = oeffne();
    auto z = std::make_shared<Zufall>(3u);
    w->zufall = [z](int n) { return (*z)(n); };
    const BlockungsMethoden::Modell vorher = BlockungsMethoden::modell();
    QTest::mouseClick(ctl<AutoButton>(w, knopf), Qt::LeftButton);
    QCoreApplication::processEvents();
    Dialogs::setService(nullptr);
    QVERIFY(!(BlockungsMethoden::modell() == vorher));
    QCOMPARE(dialoge.modelle.size(), std::size_t(1));
    QVERIFY2(dialoge.texts().first().startsWith(meldung), qPrintable(dialoge.texts().first()));
    QVERIFY2(dialoge.abweichend.isEmpty(), qPrintable(dialoge.abweichend.join('\n')));
    // Nothing changed once the message was shown.
    QVERIFY(dialoge.modelle.front() == BlockungsMethoden::modell());
    QVERIFY(text(w, "VorschlKurs").isEmpty());
}

void TestBlockungsfenster::automatikSagtWasSieTat_data()
{
    // Two blocks; what the run could not do stays said as before, and its
    // one closing line follows.
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QStringList>("kurse");
    QTest::addColumn<QList<QStringList>>("schueler");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<int>("offen"); // the counts the subject list shows under "nicht gesetzt"
    const QString abbruch = QStringLiteral("Das Fach Eng kann nicht vollständig gesetzt werden!  Abbruch.\nVersuchen Sie es "
                                           "mit 'Blockung mit Kurstausch'.\n\n");
    QTest::newRow("all subjects, every course set")
        << "PruefSetzeFach" << QStringList {"Deu0", "Deu1", "Deu2", "Mat0", "Mat1", "Mat2"}
        << QList<QStringList>(8, {"Deu0", "Mat0"})
        << "Automatisch in Blöcke gesetzt: 4 Kurse. Jede Schülerwahl hat ihren Kurs." << 0;
    QTest::newRow("all subjects, stopped at Eng")
        << "PruefSetzeFach" << QStringList {"Deu0", "Deu1", "Deu2", "Mat0", "Mat1", "Mat2", "Eng0", "Eng1", "Eng2"}
        << QList<QStringList>(8, {"Deu0", "Mat0", "Eng0"})
        << abbruch + "Automatisch in Blöcke gesetzt: 4 Kurse. 8 Schülerwahlen sind noch ohne Kurs." << 8;
    QTest::newRow("single courses, all set")
        << "SetzeEinzelGK" << QStringList {"Mat0", "Mat1@1", "Deu0", "Deu1@2", "Yak0", "Yak1!1"}
        << QList<QStringList> {{"Mat1"}, {"Deu1"}, {"Yak1"}}
        << "Automatisch in Blöcke gesetzt: 1 Kurs. Jede Schülerwahl hat ihren Kurs." << 0;
    QTest::newRow("single courses, one left")
        << "SetzeEinzelGK" << QStringList {"Mat0", "Mat1@1", "Deu0", "Deu1@2", "Xen0", "Xen1!1", "Yak0", "Yak1!1"}
        << QList<QStringList> {{"Xen1", "Mat1"}, {"Xen1", "Deu1"}, {"Yak1"}}
        << "Für den Kurs Xen1 fand sich kein Block ohne Problemfälle; er wurde nicht gesetzt.\n\n"
           "Automatisch in Blöcke gesetzt: 1 Kurs. 2 Schülerwahlen sind noch ohne Kurs." << 2;
}

void TestBlockungsfenster::automatikSagtWasSieTat()
{
    // The automatic setting ends with one line of what it did: the
    // courses it put into blocks and the choices still without a course,
    // in one message with what stopped it.
    QFETCH(QString, knopf);
    QFETCH(QStringList, kurse);
    QFETCH(QList<QStringList>, schueler);
    QFETCH(QString, meldung);
    QFETCH(int, offen);
    TestEnv env;
    aufbauen(kurse, schueler, 2, 0);
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET BlockZahl = 2, BlockZahl4 = 0"));
    BlockungI_II *w = oeffne();
    auto z = std::make_shared<Zufall>(3u);
    w->zufall = [z](int n) { return (*z)(n); };
    env.dialogs.clear();
    QTest::mouseClick(ctl<AutoButton>(w, knopf), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(env.dialogs.texts(), QStringList {meldung});
    // What the line counts is what the window shows.
    int gezeigt = 0;
    for (const QString &n : spalte(liste(w, "FachList"), 2))
        gezeigt += n.toInt();
    QCOMPARE(gezeigt, offen);
}

void TestBlockungsfenster::beschriftungSichert_data()
{
    QTest::addColumn<bool>("ohneKurse"); // a subject with choices but no courses
    QTest::newRow("saves") << false;
    QTest::newRow("save refused") << true;
}

void TestBlockungsfenster::beschriftungSichert()
{
    // A click on the caption "Blockung sichern" saves as the symbol does;
    // where the symbol refuses, its caption refuses too, and says why.
    QFETCH(bool, ohneKurse);
    TestEnv env;
    q1Jahrgang(12);
    if (ohneKurse) {
        // Phi is chosen but has its base course only.
        const qint64 phi = Fixture::course("Q1", 3, "Phi", "0", "K");
        Fixture::membership(Db::scalar("SELECT MIN(SchNummer) FROM Schueler").toLongLong(), phi, "Q1", 3);
        Db::exec("UPDATE Jahrgaenge SET JahrgFaecher = JahrgFaecher || ',Phi'");
    }
    BlockungI_II *w = oeffne();
    env.dialogs.clear();
    BlockListe *kurse = liste(w, "KursList");
    waehle(kurse, "Eng1");
    ziehe(kurse, liste(w, "Block_4"));
    QCOMPARE(ku(k("Eng1"), 1), qint64(5));
    auto *beschriftung = ctl<QLabel>(w, "s_14");
    QCOMPARE(beschriftung->text(), QStringLiteral("Blockung\nsichern"));
    Bedienung::klick(beschriftung);
    QCOMPARE(Db::scalar("SELECT Blocknummer FROM Kurse WHERE FachKuerzel = 'Eng' AND KursNr = '1'").toInt(),
             ohneKurse ? 0 : 5);
    QCOMPARE(env.dialogs.texts(), ohneKurse ? QStringList {BlockFenster::meldungOhneKurse({"Phi"}, 3)} : QStringList());
}

void TestBlockungsfenster::fremdeAblageAbgelehnt()
{
    TestEnv env;
    q1Jahrgang(12);
    BlockungI_II *w = oeffne();
    const BlockungsMethoden::Modell vorher = BlockungsMethoden::modell();
    BlockListe *ziel = liste(w, "Block_0");

    // Text from another program, and a course drag of another window.
    QMimeData text;
    text.setText(QString::number(k("Deu1")));
    BlockListe fremd;
    fremd.setQuelle(0);
    fremd.setColumnCount(2);
    fremd.addTopLevelItem(new QTreeWidgetItem(QStringList {QString::number(k("Deu1")), "Deu1"}));
    fremd.topLevelItem(0)->setSelected(true);
    std::unique_ptr<QMimeData> fremderZug(fremd.zugDaten());
    for (const QMimeData *daten : {static_cast<const QMimeData *>(&text), static_cast<const QMimeData *>(fremderZug.get())}) {
        // Refused when it enters: such a drag never reaches a drop.
        QDragEnterEvent eintritt(QPoint(5, 5), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ziel->viewport(), &eintritt);
        QVERIFY(!eintritt.isAccepted());
    }
    QVERIFY(BlockungsMethoden::modell() == vorher);
    QCOMPARE(ziel->topLevelItemCount(), 0);
}

void TestBlockungsfenster::gesetzterKursWechseltDenBlock()
{
    // A placed course dragged from the course list onto another block
    // leaves its block first: it is never marked in two blocks.
    TestEnv env;
    q1Jahrgang();
    BlockungI_II *w = oeffne();
    Invarianten inv;
    BlockListe *kurse = liste(w, "KursList");
    waehle(kurse, "Eng1");
    ziehe(kurse, liste(w, "Block_4"));
    const qint64 n = ku(k("Eng1"), 4);
    waehle(kurse, "Eng1");
    ziehe(kurse, liste(w, "Block_7"));
    PRUEFE_MODELL(inv);
    QCOMPARE(ku(k("Eng1"), 1), qint64(8));
    QCOMPARE(ku(k("Eng1"), 4), n);
    QCOMPARE(liste(w, "Block_4")->topLevelItemCount(), 0);
    QCOMPARE(ctl<QToolButton>(w, "SchBl_4")->text(), QStringLiteral("0"));
    QCOMPARE(ctl<QToolButton>(w, "SchBl_7")->text(), QString::number(n));
}

void TestBlockungsfenster::tasten()
{
    TestEnv env;
    kleinerJahrgang();
    BlockungI_II *w = oeffne();
    // Taking a course back frees its students of their protection; here
    // nobody is protected, so the invariants see every move.
    SchNam(s("Fritz"), 4).clear();
    Invarianten inv;
    BlockListe *fach = liste(w, "FachList");
    BlockListe *kurse = liste(w, "KursList");
    ctl<QLineEdit>(w, "VorschlKurs")->setText("Mat1");

    // Nothing selected: the panels are emptied, nothing else; not handled.
    const BlockungsMethoden::Modell vorher = BlockungsMethoden::modell();
    QVERIFY(!w->Event_KeyDown("x"));
    QVERIFY(text(w, "VorschlKurs").isEmpty());
    QVERIFY(BlockungsMethoden::modell() == vorher);
    // Any other key does nothing; "<" is never reported as handled.
    QVERIFY(!w->Event_KeyDown("y"));
    QVERIFY(!w->Event_KeyDown("<"));

    // A selected subject wins over a course selected in a block list: only
    // the subject's placed courses go back ("X" as "x"), typed while the
    // block list has the focus.
    waehle(liste(w, "Block_2"), "Eng1");
    waehle(fach, "Mat");
    liste(w, "Block_2")->setFocus();
    QTest::keyClick(liste(w, "Block_2"), Qt::Key_X, Qt::ShiftModifier);
    PRUEFE_MODELL(inv);
    QCOMPARE(ku(k("Mat1"), 1), qint64(0));
    QCOMPARE(ku(k("Mat2"), 1), qint64(0));
    QCOMPARE(ku(k("Eng1"), 1), qint64(3));
    QVERIFY(fach->selectedItems().isEmpty()); // redrawn

    // Courses selected in a block list and in the course list: those of
    // the block list go back.
    waehle(liste(w, "Block_3"), "Deu2");
    waehle(kurse, "Deu3");
    QVERIFY(w->Event_KeyDown("x"));
    QCOMPARE(ku(k("Deu2"), 1), qint64(0));
    QCOMPARE(ku(k("Deu3"), 1), qint64(14));
    // Only an unplaced course selected: nothing moves, but the key counts.
    waehle(kurse, "Eng3");
    QVERIFY(w->Event_KeyDown("x"));
    QCOMPARE(ku(k("Eng3"), 1), qint64(0));
    PRUEFE_MODELL(inv);

    // The take-back button does not look at the half-block lists: with
    // Deu3 selected in "Blck 1a" it goes on to the subjects.
    waehle(liste(w, "Block_13"), "Deu3");
    waehle(fach, "Eng");
    QTest::mouseClick(ctl<AutoButton>(w, "zuruecknehm"), Qt::LeftButton);
    PRUEFE_MODELL(inv);
    QCOMPARE(ku(k("Deu3"), 1), qint64(14));
    QCOMPARE(ku(k("Eng1"), 1), qint64(0));
    QCOMPARE(ku(k("Eng2"), 1), qint64(0));
    QCOMPARE(w->FWahl, 2);
    QCOMPARE(fach->gewaehlteZeilen(), QList<int>({2}));
}

void TestBlockungsfenster::blockzahlenGespeichert_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("oeffner");  // where the save is made: menu item, or "Blocke n" of the start window
    QTest::addColumn<QVariant>("max4");    // stored BlockZahlMax4 (invalid: NULL), beside 11 blocks and 2 double
    QTest::addColumn<QString>("getippt"); // typed into "bis Block" before the save; empty: nothing typed
    QTest::addColumn<QString>("gezeigt"); // "bis Block" in the large area on opening
    QTest::addColumn<QString>("danach");  // stored after the save, and shown on reopening
    const QVariant null;
    QTest::newRow("0 stored, main phase") << "main" << "Blockung14" << QVariant(0) << "" << "0" << "0";
    QTest::newRow("0 stored, introductory phase") << "vorstufe" << "Blockung14" << QVariant(0) << "" << "0" << "0";
    QTest::newRow("0 stored, lower secondary") << "lower" << "Blockung14" << QVariant(0) << "" << "0" << "0";
    QTest::newRow("0 typed") << "main" << "Blockung14" << null << "0" << "2" << "0";
    QTest::newRow("6 stored") << "main" << "Blockung14" << QVariant(6) << "" << "6" << "6";
    QTest::newRow("6 typed over 0") << "main" << "Blockung14" << QVariant(0) << "6" << "0" << "6";
    QTest::newRow("never set: the last double block") << "main" << "Blockung14" << null << "" << "2" << "2";
    // The other areas open with fixed counts: their save stores the course
    // placed there and leaves the year group's counts as stored.
    QTest::newRow("0 stored, sport saved") << "main" << "Blocke 7" << QVariant(0) << "" << "0" << "0";
    QTest::newRow("6 stored, sport saved") << "main" << "Blocke 7" << QVariant(6) << "" << "6" << "6";
    QTest::newRow("6 stored, areas 1/2 saved") << "lower" << "Blockung12" << QVariant(6) << "" << "6" << "6";
}

void TestBlockungsfenster::blockzahlenGespeichert()
{
    // "4-Stunden-Fächer nur bis Block" shows what is stored, 0 ("all
    // blocks") too; a save stores what the user set and nothing he did not.
    QFETCH(QString, stufe);
    QFETCH(QString, oeffner);
    QFETCH(QVariant, max4);
    QFETCH(QString, getippt);
    QFETCH(QString, gezeigt);
    QFETCH(QString, danach);
    TestEnv env;
    q1Jahrgang(12);
    // A course in each of the small areas, so that their save writes.
    const qint64 schueler = Db::scalar("SELECT MIN(SchNummer) FROM Schueler").toLongLong();
    for (int art : {1, 7}) {
        const QString fach = art == 7 ? QStringLiteral("Vol") : QStringLiteral("Fra");
        const QString kursArt = art == 1 ? QStringLiteral("WP12") : QStringLiteral("S");
        Fixture::subject(fach, fach, art);
        Fixture::course("Q1", art, fach, "0", kursArt);
        Fixture::membership(schueler, Fixture::course("Q1", art, fach, "1", kursArt), "Q1", art);
    }
    Db::exec("UPDATE Jahrgaenge SET BlockZahl = 11, BlockZahl4 = 2, BlockZahlMax4 = ?, JahrgSport = 'Vol', JahrgWP12 = 'Fra'",
             {max4.isValid() ? max4 : QVariant(QMetaType(QMetaType::LongLong))});
    setzeStufe(stufe);
    // The double blocks and the limit; the whole blocks stay as stored
    // where the window does not show them.
    const auto gespeichert = [] {
        return Db::scalar("SELECT BlockZahl || '/' || BlockZahl4 || '/' || IFNULL(BlockZahlMax4, 'NULL') FROM Jahrgaenge "
                          "WHERE Jahrgang = 'Q1'")
            .toString();
    };
    const auto grossOeffnen = [] {
        auto *w = oeffne();
        return w ? text(w, "Blockzal41") : QStringLiteral("nicht geöffnet");
    };

    QCOMPARE(grossOeffnen(), gezeigt);
    delete BlockungI_II::existing();
    auto *w = qobject_cast<BlockungI_II *>(Routing::bringUp(oeffner.startsWith("Blocke")
                                                                ? Routing::buttonRoute("Blocke", oeffner.section(' ', 1).toInt())
                                                                : Routing::menuRoute(oeffner)));
    QVERIFY(w);
    if (!getippt.isEmpty()) {
        auto *bis = ctl<QLineEdit>(w, "Blockzal41");
        bis->setFocus();
        bis->selectAll();
        QTest::keyClicks(bis, getippt);
        emit bis->editingFinished();
        QCOMPARE(bis->text(), getippt);
    }
    // In a small area its course goes into block 1: the save has
    // something of its own to write.
    const int art = w->scope().art();
    const QString klein = art == 7 ? QStringLiteral("Vol1") : art == 1 ? QStringLiteral("Fra1") : QString();
    if (!klein.isEmpty())
        BlockungFenster::ziehe(w, klein, QStringLiteral("Block_0"));
    env.dialogs.clear();
    QTest::mouseClick(ctl<AutoButton>(w, "BlockungUebern"), Qt::LeftButton);
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(gespeichert(), QStringLiteral("11/2/") + danach);
    QVERIFY(!w->isWindowModified());
    if (!klein.isEmpty())
        QCOMPARE(Db::scalar("SELECT Blocknummer || '/' || KursSchZ FROM Kurse WHERE Jahrgang = 'Q1' AND Art = ? "
                            "AND KursNr = '1'",
                            {art})
                     .toString(),
                 QStringLiteral("1/1"));
    BlockungsMethoden::blowindow = false;
    delete BlockungI_II::existing();
    QCOMPARE(grossOeffnen(), danach);
    if (klein.isEmpty())
        return;
    // Opened again, the small area shows what its save stored.
    delete BlockungI_II::existing();
    w = qobject_cast<BlockungI_II *>(Routing::bringUp(Routing::buttonRoute("Blocke", art)));
    QVERIFY(w);
    QCOMPARE(ku(k(klein), 1), qint64(1));
    QVERIFY(spalte(liste(w, "Block_0"), 1).contains(klein));
}

void TestBlockungsfenster::ohneKurseSichern_data()
{
    // A year group whose large area has no courses yet: the user sets its
    // block counts first.
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("basiskurse"); // its subjects' base courses hold students
    QTest::addColumn<QString>("getippt");  // into the whole blocks, the field shown without courses
    QTest::addColumn<QString>("danach");  // stored: BlockZahl/BlockZahl4/BlockZahlMax4
    QTest::addColumn<QString>("meldung"); // how what the save says begins; empty: it says nothing
    QTest::newRow("main phase") << "main" << false << "9" << "9/2/0" << "";
    QTest::newRow("introductory phase") << "vorstufe" << false << "10" << "10/2/0" << "";
    QTest::newRow("lower secondary") << "lower" << false << "8" << "8/2/0" << "";
    // Control: choices without courses are refused, and that is said.
    QTest::newRow("base courses with students only")
        << "main" << true << "9" << "13/2/0" << "Achtung! Eine Blockung darf nicht gespeichert werden!!!";
}

void TestBlockungsfenster::ohneKurseSichern()
{
    QFETCH(QString, stufe);
    QFETCH(bool, basiskurse);
    QFETCH(QString, getippt);
    QFETCH(QString, danach);
    QFETCH(QString, meldung);
    TestEnv env;
    q1Jahrgang(12);
    Db::exec(basiskurse ? "DELETE FROM Kurse WHERE KursNr <> '0'" : "DELETE FROM Kurse");
    if (!basiskurse)
        Db::exec("DELETE FROM SchKurse");
    setzeStufe(stufe);
    const auto gespeichert = [] {
        return Db::scalar("SELECT BlockZahl || '/' || BlockZahl4 || '/' || IFNULL(BlockZahlMax4, 'NULL') FROM Jahrgaenge "
                          "WHERE Jahrgang = 'Q1'")
            .toString();
    };
    QPointer<BlockungI_II> w = oeffne();
    QVERIFY(w);
    QCOMPARE(ctl<QTreeWidget>(w, "FachList")->topLevelItemCount(), 0);
    auto *eingabe = ctl<QLineEdit>(w, "Blockzal");
    QVERIFY(eingabe->isVisibleTo(w));
    eingabe->setFocus();
    eingabe->selectAll();
    QTest::keyClicks(eingabe, getippt);
    emit eingabe->editingFinished();
    env.dialogs.clear();
    QTest::mouseClick(ctl<AutoButton>(w, "BlockungUebern"), Qt::LeftButton);
    const QStringList gesagt = env.dialogs.texts();
    QVERIFY2(meldung.isEmpty() ? gesagt.isEmpty() : gesagt.size() == 1 && gesagt.first().startsWith(meldung),
             qPrintable(gesagt.join('|')));
    QCOMPARE(gespeichert(), danach);
    // Stored, the window holds nothing unsaved and closes without a
    // question; refused, it asks before the typed count goes.
    env.dialogs.clear();
    env.dialogs.answers = {"Beenden"};
    w->close();
    QCoreApplication::processEvents();
    QVERIFY(w.isNull());
    QCOMPARE(env.dialogs.texts(), meldung.isEmpty() ? QStringList() : QStringList {"Soll die Blockung wirklich beendet werden?"});
    QCOMPARE(gespeichert(), danach);
    if (meldung.isEmpty()) {
        w = oeffne();
        QCOMPARE(ctl<QLineEdit>(w, "Blockzal")->text(), getippt);
    }
}

void TestBlockungsfenster::blockzahlFelder()
{
    TestEnv env;
    q1Jahrgang(12);
    BlockungI_II *w = oeffne();
    auto *blockzal = ctl<QLineEdit>(w, "Blockzal");
    auto *blockzal4 = ctl<QLineEdit>(w, "Blockzal4");
    auto *bis = ctl<QLineEdit>(w, "Blockzal41");

    blockzal->setText("7");
    QCOMPARE(BlockungsMethoden::BlockZahl(), 7);
    QVERIFY(sichtbar(w, "Block_6"));
    QVERIFY(!sichtbar(w, "Block_7"));
    QVERIFY(!sichtbar(w, "SchBl_7"));
    blockzal->setText("15");
    QCOMPARE(blockzal->text(), QStringLiteral("13"));
    QCOMPARE(BlockungsMethoden::BlockZahl(), 13);
    QVERIFY(sichtbar(w, "Block_12"));

    // Negative, empty and non-numeric counts are refused: the model keeps
    // its count and the field shows it again.
    for (const char *falsch : {"-3", "", "ab", "0"}) {
        blockzal->setText(falsch);
        QCOMPARE(BlockungsMethoden::BlockZahl(), 13);
        QCOMPARE(blockzal->text(), QStringLiteral("13"));
    }
    // Typed: the refused text stays while the user types, and gives way to
    // the last valid count when the field is left.
    blockzal->setFocus();
    blockzal->selectAll();
    QTest::keyClick(blockzal, Qt::Key_Backspace);
    QTest::keyClicks(blockzal, "-");
    QCOMPARE(BlockungsMethoden::BlockZahl(), 13);
    emit blockzal->editingFinished();
    QCOMPARE(blockzal->text(), QStringLiteral("13"));

    // Double blocks: fewer hide their half blocks and set the limit for
    // 4-hour courses; none leaves the limit as it was.
    blockzal4->setText("1");
    QCOMPARE(BlockungsMethoden::BlockZahl4(), 1);
    QCOMPARE(bis->text(), QStringLiteral("1"));
    QCOMPARE(w->BlockZahlMax4, 1);
    QVERIFY(sichtbar(w, "Block_14"));
    QVERIFY(!sichtbar(w, "Block_15"));
    QVERIFY(!sichtbar(w, "SchBl_16"));
    QCOMPARE(liste(w, "Block_0")->height(), 137);
    QCOMPARE(liste(w, "Block_1")->height(), 357);
    blockzal4->setText("0");
    QCOMPARE(BlockungsMethoden::BlockZahl4(), 0);
    QCOMPARE(bis->text(), QStringLiteral("1"));
    QVERIFY(!sichtbar(w, "Block_13"));
    QCOMPARE(liste(w, "Block_0")->height(), 357);
    blockzal4->setText("9");
    QCOMPARE(blockzal4->text(), QStringLiteral("4"));
    QCOMPARE(w->BlockZahlMax4, 4);
    bis->setText("9");
    QCOMPARE(bis->text(), QStringLiteral("8"));
    QCOMPARE(w->BlockZahlMax4, 8);
    // Typed, a larger number is read whole and becomes 8 as well ("12" is
    // no "1").
    bis->setFocus();
    bis->selectAll();
    QTest::keyClicks(bis, "12");
    QCOMPARE(bis->text(), QStringLiteral("8"));
    QCOMPARE(w->BlockZahlMax4, 8);
}

void TestBlockungsfenster::modusUndFilter()
{
    TestEnv env;
    q1Jahrgang(12);
    BlockungI_II *w = oeffne();
    auto *filter = ctl<QComboBox>(w, "PopupKurse");
    auto *wal2 = ctl<class_iOS_Button>(w, "wal_2");
    // The 4-hour switch: mode 1, the 4-hour courses listed, BloZ the
    // number of double blocks.
    QTest::mouseClick(wal2, Qt::LeftButton);
    QCOMPARE(w->st4, 1);
    QCOMPARE(w->BloZ, 2);
    QCOMPARE(filter->currentIndex(), 4);
    QCOMPARE(spalte(liste(w, "KursList"), 1), QStringList({"DEU1", "DEU2", "MAT1", "MAT2"}));
    QVERIFY(wal2->Value());
    // A filter chosen in the pop-up only lists courses: the mode and its
    // switch stay, and so does the "bis Block" box of the 4-hour mode.
    filter->setCurrentIndex(2);
    QVERIFY(!ctl<class_iOS_Button>(w, "wal_0")->Value());
    QVERIFY(wal2->Value());
    QCOMPARE(w->st4, 1);
    filter->setCurrentIndex(5);
    QVERIFY(sichtbar(w, "Rectangle4a"));
    // The 2-hour switch hides it.
    QTest::mouseClick(ctl<class_iOS_Button>(w, "wal_1"), Qt::LeftButton);
    QVERIFY(!sichtbar(w, "Rectangle4a"));

    // Courses selected, a click into the exclusion box takes their subject
    // codes; the frame turns red, and white again when emptied.
    auto *ohne = ctl<QPlainTextEdit>(w, "ohneFach");
    filter->setCurrentIndex(0);
    ohne->setPlainText("Bio");
    for (const char *c : {"Deu1", "DEU2", "Mat1"})
        waehle(liste(w, "KursList"), c);
    QTest::mouseClick(ohne->viewport(), Qt::LeftButton);
    QCOMPARE(ohne->toPlainText(), QStringLiteral("Deu, Mat"));
    QVERIFY(ctl<QWidget>(w, "Rectangle5")->styleSheet().contains("#DC3A3E"));
    ohne->clear();
    QVERIFY(ctl<QWidget>(w, "Rectangle5")->styleSheet().contains("#FFFFFF"));

    // The help icons show their texts in the message window.
    QTest::mouseClick(ctl<QLabel>(w, "Info11"), Qt::LeftButton);
    QVERIFY(env.dialogs.lastText().startsWith("\nKennzeichen:\n x = Kurs ist gesperrt"));
    QVERIFY(env.dialogs.lastText().contains("\ngraue Schrift = der Kurs ist gesetzt\n"));
    QTest::mouseClick(ctl<QLabel>(w, "Info1"), Qt::LeftButton);
    QVERIFY(env.dialogs.lastText().endsWith("Programm einen Tausch über mehrere Blöcke hinweg.\n"));
}

void TestBlockungsfenster::modusWieGezeigt_data()
{
    // What the user does: a switch ("wal_2"), a subject of the list, a
    // course filter ("filter 2"), "Einzelkurse"; the switch on at the end.
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<int>("schalter");
    QTest::newRow("opened") << QStringList {} << 0;
    QTest::newRow("4-hour switch, a 2-hour subject") << QStringList {"wal_2", "Deu"} << 1;
    QTest::newRow("2-hour switch, a 4-hour subject") << QStringList {"wal_1", "MAT"} << 2;
    QTest::newRow("alle, a 4-hour subject") << QStringList {"MAT"} << 0;
    QTest::newRow("4-hour switch, filter of placed courses") << QStringList {"wal_2", "filter 2"} << 2;
    QTest::newRow("alle, filter of 2-hour courses") << QStringList {"filter 5"} << 0;
    QTest::newRow("4-hour switch, a 2-hour subject, Einzelkurse")
        << QStringList {"wal_2", "Deu", "Einzelkurse"} << 1;
}

void TestBlockungsfenster::modusWieGezeigt()
{
    // The switches show the mode the window works in, whatever set it: the
    // opening, a switch, a subject of other hours, the course filter, a
    // run. Its BloZ and the "bis Block" box are those of that switch.
    QFETCH(QStringList, schritte);
    QFETCH(int, schalter);
    TestEnv env;
    zweiNiveaus();
    BlockungI_II *w = oeffne();
    BlockListe *faecher = liste(w, "FachList");
    const auto pruefe = [w](const QString &nach) {
        const int an = gezeigterSchalter(w);
        QVERIFY2(an >= 0, qPrintable(nach));
        const BlockFenster::Modus m = BlockFenster::modus(an, 3, BlockZahl(), BlockZahl4(), w->BlockZahlMax4);
        QVERIFY2(w->st4 == m.st4 && w->BloZ == m.BloZ,
                 qPrintable(QStringLiteral("%1: switch %2 on, st4 %3, BloZ %4").arg(nach).arg(an).arg(w->st4).arg(w->BloZ)));
        QVERIFY2(sichtbar(w, "Rectangle4a") == m.rahmen4a, qPrintable(nach));
    };
    pruefe(QStringLiteral("opening"));
    for (const QString &schritt : schritte) {
        if (schritt.startsWith(QLatin1String("wal_")))
            QTest::mouseClick(ctl<class_iOS_Button>(w, schritt), Qt::LeftButton);
        else if (schritt.startsWith(QLatin1String("filter ")))
            ctl<QComboBox>(w, "PopupKurse")->setCurrentIndex(schritt.section(' ', 1).toInt());
        else if (schritt == QLatin1String("Einzelkurse"))
            QTest::mouseClick(ctl<AutoButton>(w, "SetzeEinzelGK"), Qt::LeftButton);
        else
            Bedienung::zeileKlicken(faecher, int(spalte(faecher, 1).indexOf(schritt)));
        pruefe(schritt);
    }
    QCOMPARE(gezeigterSchalter(w), schalter);
    if (schritte.endsWith(QStringLiteral("Einzelkurse"))) {
        // The run was the 2-hour one the switches showed: Inf1 is placed,
        // the 4-hour MAT1 waits, and only the closing line is said.
        QVERIFY(ku(k("Inf1"), 1) > 0);
        QCOMPARE(ku(k("MAT1"), 1), qint64(0));
        QCOMPARE(env.dialogs.texts(), QStringList {"Automatisch in Blöcke gesetzt: 1 Kurs. 138 Schülerwahlen sind noch ohne Kurs."});
    }
    bild(w, QStringLiteral("modus-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove(',')));
}

void TestBlockungsfenster::alleFaecherNimmtKeinNiveauMit()
{
    // "alle Fächer" notes in the exclusion box the subjects it cannot set.
    // MAT, BIO and CHE, each with one 4-hour course for "Einzelkurse", are
    // such; but their codes would name Mat, Bio and Che too, which the run
    // sets. So the box does not take them, and no message blames a basic
    // level for the code of its raised level.
    TestEnv env;
    zweiNiveaus(true);
    BlockungI_II *w = oeffne();
    auto z = std::make_shared<Zufall>(5u);
    w->zufall = [z](int n) { return (*z)(n); };
    env.dialogs.clear();
    auto *ohne = ctl<QPlainTextEdit>(w, "ohneFach");
    QTest::mouseClick(ctl<AutoButton>(w, "PruefSetzeFach"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(env.dialogs.texts(), QStringList {"Automatisch in Blöcke gesetzt: 8 Kurse. 20 Schülerwahlen sind noch ohne Kurs."});
    // Inf has one course and no other level: it goes into the box.
    QCOMPARE(ohne->toPlainText(), QStringLiteral(",Inf"));
    for (const char *c : {"Mat1", "Mat2", "Bio1", "Bio2", "Che1", "Che2", "Ges1", "Ges2"})
        QVERIFY2(ku(k(c), 1) > 0, c);
    bild(w, QStringLiteral("alle-faecher-1"));

    // Run again, with nothing left to set: the raised levels go into the
    // box now that their basic levels are placed; no basic level is added
    // behind the user's back, and only that nothing was set is said.
    env.dialogs.clear();
    QTest::mouseClick(ctl<AutoButton>(w, "PruefSetzeFach"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(env.dialogs.texts(), QStringList {"Automatisch in Blöcke gesetzt: kein Kurs. 20 Schülerwahlen sind noch ohne Kurs."});
    QCOMPARE(ohne->toPlainText(), QStringLiteral(",Inf,MAT,BIO,CHE"));
    const QStringList f = abweichungen(w);
    QVERIFY2(f.isEmpty(), qPrintable(f.join('\n')));
}

void TestBlockungsfenster::ausschlussfeldGiltSofort()
{
    // Whom "nicht gesetzt:" lists, the courses a subject counts as still to
    // place and its proposals follow the exclusion box as soon as it
    // changes, not at the next click on the subject. While Mat's two
    // courses wait, the list is empty and the subject panel says why: two
    // courses and 23 students wait. Named in the box, Mat gets no
    // proposals and its 23 students are listed.
    TestEnv env;
    zweiNiveaus();
    BlockungI_II *w = oeffne();
    BlockListe *faecher = liste(w, "FachList");
    BlockListe *umwahl = liste(w, "UmwahlSch");
    auto *ohne = ctl<QPlainTextEdit>(w, "ohneFach");
    const int mat = int(spalte(faecher, 1).indexOf("Mat"));
    Bedienung::zeileKlicken(faecher, mat);
    const auto wartet = [&] {
        QCOMPARE(umwahl->topLevelItemCount(), 0);
        QCOMPARE(text(w, "KombiFach"), QStringLiteral("2x Mat"));
        QCOMPARE(ctl<QLabel>(w, "KombiFachSch")->text(), QStringLiteral("23"));
        QVERIFY(liste(w, "VorschlList")->topLevelItemCount() > 0);
        QCOMPARE(faecher->topLevelItem(mat)->text(0), QStringLiteral("2"));
    };
    wartet();
    QCOMPARE(faecher->topLevelItem(mat)->text(2), QStringLiteral("23"));
    bild(w, QStringLiteral("ausschluss-1-wartet"));

    Bedienung::tippen(ohne, "Mat");
    QCOMPARE(umwahl->topLevelItemCount(), 23);
    QVERIFY(text(w, "KombiFach").isEmpty());
    QCOMPARE(liste(w, "VorschlList")->topLevelItemCount(), 0);
    QCOMPARE(faecher->topLevelItem(mat)->text(0), QStringLiteral("0"));
    // The subject stays chosen.
    QCOMPARE(faecher->gewaehlteZeilen(), QList<int>({mat}));
    bild(w, QStringLiteral("ausschluss-2-im-feld"));

    ohne->clear();
    wartet();
    QCOMPARE(faecher->gewaehlteZeilen(), QList<int>({mat}));
    const QStringList f = abweichungen(w);
    QVERIFY2(f.isEmpty(), qPrintable(f.join('\n')));
    bild(w, QStringLiteral("ausschluss-3-geleert"));
}

void TestBlockungsfenster::schliessen_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("gesperrt");  // another program holds the database
    QTest::addColumn<bool>("anderswo");  // another window changed a membership meanwhile
    QTest::addColumn<bool>("gespeichert");
    QTest::addColumn<bool>("offen");
    QTest::newRow("Beenden") << "Beenden" << false << false << false << false;
    QTest::newRow("Blockung speichern") << "Blockung speichern" << false << false << true << false;
    QTest::newRow("save fails") << "Blockung speichern" << true << false << false << true;
    QTest::newRow("save refused") << "Blockung speichern" << false << true << false << true;
}

void TestBlockungsfenster::schliessen()
{
    QFETCH(QString, antwort);
    QFETCH(bool, gesperrt);
    QFETCH(bool, anderswo);
    QFETCH(bool, gespeichert);
    QFETCH(bool, offen);
    TestEnv env;
    q1Jahrgang(12);
    QPointer<BlockungI_II> w = oeffne();
    BlockListe *kurse = liste(w, "KursList");
    waehle(kurse, "Eng1");
    ziehe(kurse, liste(w, "Block_4"));
    if (anderswo)
        Db::exec("UPDATE SchKurse SET Status = 2 WHERE rowid = 1");
    const QStringList vorher = Fixture::snapshot("SchKurse") + Fixture::snapshot("Kurse");

    env.dialogs.answers = {antwort};
    {
        std::unique_ptr<ForeignLock> sperre(gesperrt ? new ForeignLock(env) : nullptr);
        env.checkDialogsOutsideTransactions = !gesperrt;
        QTest::mouseClick(ctl<AutoButton>(w, "AusgangWin"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    const ScriptedDialogs::Shown frage = env.dialogs.shown.first();
    QCOMPARE(frage.text, QStringLiteral("Soll die Blockung wirklich beendet werden?"));
    QCOMPARE(frage.explanation, QStringLiteral("Die Änderungen gehen verloren!"));
    QCOMPARE(frage.buttons, QStringList({"Beenden", "Blockung speichern"}));
    QCOMPARE(Fixture::snapshot("SchKurse") + Fixture::snapshot("Kurse") != vorher, gespeichert);
    QCOMPARE(!w.isNull(), offen);
    QCOMPARE(BlockungsMethoden::blowindow, offen);
    if (gesperrt) {
        // The failure was told; the placement is still there and can be
        // saved once the database is free again.
        QVERIFY(env.dialogs.texts().last().startsWith("Datenbankfehler"));
        QCOMPARE(ku(k("Eng1"), 1), qint64(5));
        env.dialogs.answers = {"Blockung speichern"};
        w->close();
        QCoreApplication::processEvents();
        QVERIFY(w.isNull());
        QCOMPARE(Db::scalar("SELECT Blocknummer FROM Kurse WHERE FachKuerzel = 'Eng' AND KursNr = '1'").toInt(), 5);
    }
    if (anderswo) {
        // The refusal offers to take the change in or the stored blocking;
        // "Abbruch" keeps the placement, and the window open.
        QCOMPARE(env.dialogs.shown.size(), 2);
        QVERIFY(env.dialogs.lastText().startsWith("Inzwischen wurde an anderer Stelle geändert: die Kurszuordnungen"));
        QCOMPARE(env.dialogs.shown.last().buttons, (QStringList {"Übernehmen", "Neu laden", "Abbruch"}));
        QCOMPARE(ku(k("Eng1"), 1), qint64(5));
    }
    if (gespeichert)
        QCOMPARE(Db::scalar("SELECT Blocknummer FROM Kurse WHERE FachKuerzel = 'Eng' AND KursNr = '1'").toInt(), 5);
}

void TestBlockungsfenster::schliessenFragtNurNachAenderung_data()
{
    // What happens before the close, and whether it asks.
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<bool>("fragt");
    QTest::newRow("nichts geändert") << "" << false;
    QTest::newRow("gesichert") << "setzen,sichern" << false;
    QTest::newRow("gesichert, dann geändert") << "setzen,sichern,zurück" << true;
    QTest::newRow("nur Grenze der 4-Std.-Kurse") << "grenze" << true;
}

void TestBlockungsfenster::schliessenFragtNurNachAenderung()
{
    QFETCH(QString, vorher);
    QFETCH(bool, fragt);
    TestEnv env;
    q1Jahrgang(12);
    QPointer<BlockungI_II> w = oeffne();
    BlockListe *kurse = liste(w, "KursList");
    for (const QString &schritt : vorher.split(',', Qt::SkipEmptyParts)) {
        if (schritt == "setzen") {
            waehle(kurse, "Eng1");
            ziehe(kurse, liste(w, "Block_4"));
        } else if (schritt == "zurück") {
            liste(w, "Block_4")->topLevelItem(0)->setSelected(true);
            ziehe(liste(w, "Block_4"), kurse);
        } else if (schritt == "sichern") {
            QTest::mouseClick(ctl<AutoButton>(w, "BlockungUebern"), Qt::LeftButton);
        } else if (schritt == "grenze") {
            w->BlockZahlMax4 += 1;
        }
    }
    env.dialogs.clear();
    env.dialogs.answers = {"Beenden"};
    QTest::mouseClick(ctl<AutoButton>(w, "AusgangWin"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(w.isNull());
    QCOMPARE(env.dialogs.texts().contains("Soll die Blockung wirklich beendet werden?"), fragt);
}

void TestBlockungsfenster::druck()
{
    TestEnv env;
    PdfDialogs dialoge;
    dialoge.pdfPath = QDir(env.root()).filePath("bloecke.pdf");
    Dialogs::setService(&dialoge);
    globalsModule::gThePrintSettings = QStringLiteral(
        "Paper=A4;Orientation=Portrait;MarginLeft=1000;MarginTop=1000;MarginRight=1000;MarginBottom=1000");
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
    Fixture::subject("Deu", "Deutsch");
    Fixture::subject("Mat", "Mathematik");
    Fixture::subject("Eng", "Englisch");
    kleinerJahrgang();
    BlockungI_II *w = oeffne();
    dialoge.clear(); // the notice on protected students
    // A preview left the scale at 2: the print draws at the printer's.
    Drucken::factor = 2;
    w->AutoButton1_Action();
    Dialogs::setService(nullptr);
    QCOMPARE(Drucken::factor, 1.0);
    QVERIFY(!globalsModule::gPrintOkay);
    QVERIFY(QFile::exists(dialoge.pdfPath));
    QVERIFY(dialoge.texts().isEmpty());

    // Rendered at 72 dpi, the ink keeps to the printable width: nothing is
    // drawn at twice the size.
    const QString bild = QDir(env.root()).filePath("seite");
    QVERIFY(ExternalTools::run("pdftoppm", {"-png", "-r", "72", "-f", "1", "-l", "1", dialoge.pdfPath, bild}).ok);
    QImage seite(bild + "-1.png");
    QVERIFY(!seite.isNull());
    int links = seite.width(), rechts = 0, oben = seite.height();
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x)
            if (qGray(seite.pixel(x, y)) < 128) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
            }
    // Left margin 10 mm (28 points) plus 20, right edge 550 scaled to the
    // printable width.
    QVERIFY2(links >= 40 && links <= 52, qPrintable(QString::number(links)));
    QVERIFY2(rechts <= 568, qPrintable(QString::number(rechts)));
    QVERIFY2(oben >= 40 && oben <= 60, qPrintable(QString::number(oben)));
}

void TestBlockungsfenster::bildschirmfotos()
{
    // With ORDALIS_SHOTS set: the window before and after courses were
    // dragged into blocks, and the block overview as a PDF and pictures.
    const QString dir = qEnvironmentVariable("ORDALIS_SHOTS");
    if (dir.isEmpty())
        QSKIP("ORDALIS_SHOTS not set");
    TestEnv env;
    PdfDialogs dialoge;
    dialoge.pdfPath = dir + "/blockuebersicht-fenster.pdf";
    Dialogs::setService(&dialoge);
    globalsModule::gThePrintSettings = QStringLiteral(
        "Paper=A4;Orientation=Portrait;MarginLeft=1000;MarginTop=1000;MarginRight=1000;MarginBottom=1000");
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
    q1Jahrgang();
    BlockungI_II *w = oeffne();
    bild(w, "fenster-vorher");
    BlockListe *kurse = liste(w, "KursList");
    const QList<QPair<const char *, int>> ziele = {{"Deu1", 0}, {"Deu2", 4}, {"Deu3", 5}, {"DEU1", 1}, {"DEU2", 2},
                                                   {"Mat1", 6}, {"Mat2", 7}, {"Mat3", 8}, {"MAT1", 3}, {"Eng1", 9},
                                                   {"Eng2", 10}, {"Eng3", 11}, {"Bio1", 13}, {"Che1", 14}, {"Ges1", 15},
                                                   {"Geo1", 16}, {"Kun1", 12}, {"Inf1", 12}};
    for (const auto &[kurs, block] : ziele) {
        kurse->clearSelection();
        waehle(kurse, kurs);
        ziehe(kurse, liste(w, QStringLiteral("Block_%1").arg(block)));
    }
    waehle(liste(w, "FachList"), "Eng");
    bild(w, "fenster-nachher");
    w->AutoButton1_Action();
    Dialogs::setService(nullptr);
    QVERIFY(ExternalTools::run("pdftoppm", {"-png", "-r", "80", dialoge.pdfPath, dir + "/blockuebersicht-fenster"}).ok);
}

void TestBlockungsfenster::fixtureDatei()
{
    // For screenshots of the running program: the area-3 year group "Q1"
    // goes into the database file that ORDALIS_FIXTURE_DB names.
    const QString ziel = qEnvironmentVariable("ORDALIS_FIXTURE_DB");
    if (ziel.isEmpty())
        QSKIP("ORDALIS_FIXTURE_DB not set");
    TestEnv env;
    q1Jahrgang();
    QFile::remove(ziel);
    Db::exec("VACUUM INTO ?", {ziel});
    QVERIFY(QFile::exists(ziel));
}

QTEST_MAIN(TestBlockungsfenster)
#include "tst_blockungsfenster.moc"
