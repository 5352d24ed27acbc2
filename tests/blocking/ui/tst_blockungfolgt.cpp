// The blocking window beside the other windows, one user's sequence a row:
// courses set up after the blocking was opened, a code or a student
// renamed elsewhere, a backup put back, the save and the closing question.
// Nothing placed by hand goes without a word, the lists say what is stored,
// and the user's choice of subject and course stays.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"
#include "support/ui/Sicherung.h"
#include "blocking/ui/blockung_fenster.h"
#include "courses/ui/kurse_fenster.h"

#include "app/ui/Routing.h"
#include "blocking/BlockFenster.h"
#include "blocking/BlockungsMethoden.h"
#include "blocking/ui/BlockListe.h"
#include "blocking/ui/BlockungI_II.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Beschriftung.h"
#include "courses/ui/KurseFach.h"
#include "lists/KurslistenDruck.h"
#include "lists/ui/KursListe.h"
#include "lists/ui/Kurslisten.h"
#include "masterdata/Katalog.h"
#include "start/YearGroupChoice.h"
#include "start/ui/Startfenster.h"
#include "yeargroups/SchuelerDaten.h"
#include "yeargroups/ui/JahrgLadenOSt.h"

#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <functional>

using Bedienung::ctl;
using Bedienung::klick;
using Bedienung::spalte;
using BlockungsMethoden::modell;

namespace {

const QString J = QStringLiteral("Q1");

// The year group of the row: Q1 of the main phase (area 3) or V1 of the
// introductory phase (area 6), with Deu, Mat and Bio, their base courses
// and three courses each (Deu's stored in blocks 1 to 3 when asked), four
// students waiting in the base courses; Phi, when asked, chosen by all
// but with its base course only.
struct Jahrgangsart {
    int art = 3;
    bool phiOhneKurse = false;
    bool deuGesetzt = false;
};

QString name(const Jahrgangsart &a) { return a.art == 6 ? QStringLiteral("V1") : J; }

void anlegen(const Jahrgangsart &a)
{
    const QString jg = name(a);
    QString liste = QStringLiteral("Deu, Mat, Bio");
    if (a.phiOhneKurse)
        liste += QStringLiteral(", Phi");
    Fixture::yearGroup(jg, a.art == 6 ? QStringLiteral("Vorstufe") : QStringLiteral("Studienstufe"),
                       {{a.art == 6 ? "JahrgVS" : "JahrgFaecher", liste}, {"BlockZahl", 6}, {"BlockZahl4", 0}});
    Fixture::klasse(jg, jg, QStringLiteral("a"));
    QMap<QString, qint64> basis;
    for (const char *f : {"Deu", "Mat", "Bio", "Phi"}) {
        const QString c = QString::fromLatin1(f);
        Fixture::subject(c, c + QStringLiteral("-Kurs"), 3);
        if (c == QLatin1String("Phi") && !a.phiOhneKurse)
            continue;
        basis[c] = Fixture::course(jg, a.art, c, QStringLiteral("0"), QStringLiteral("K"));
        if (c != QLatin1String("Phi"))
            for (int nr = 1; nr <= 3; ++nr)
                Fixture::course(jg, a.art, c, QString::number(nr), QStringLiteral("K"),
                                a.deuGesetzt && c == QLatin1String("Deu") ? nr : 0);
    }
    for (const char *n : {"Abel", "Berg", "Cohn", "Dorn"}) {
        const qint64 s = Fixture::student(jg, QString::fromLatin1(n), QStringLiteral("V"), jg);
        for (auto it = basis.cbegin(); it != basis.cend(); ++it) {
            Fixture::membership(s, it.value(), jg, a.art);
            Fixture::choiceII(jg, s, it.key(), QString::number(a.art), QStringLiteral("K"));
        }
    }
}

BlockungI_II *oeffne(TestEnv &env, const Jahrgangsart &a)
{
    YearGroupChoice::makeCurrent(name(a));
    auto *w = qobject_cast<BlockungI_II *>(Routing::bringUp(Routing::menuRoute(QStringLiteral("Blockung14"))));
    if (!w)
        qFatal("no blocking window");
    QCoreApplication::processEvents();
    env.dialogs.clear();
    return w;
}

// The nine courses of Deu, Mat and Bio placed by hand, three to a block.
const std::pair<const char *, const char *> Neun[] = {
    {"Deu1", "Block_0"}, {"Deu2", "Block_1"}, {"Deu3", "Block_2"}, {"Mat1", "Block_3"}, {"Mat2", "Block_4"},
    {"Mat3", "Block_5"}, {"Bio1", "Block_3"}, {"Bio2", "Block_4"}, {"Bio3", "Block_5"}};

void neunSetzen(BlockungI_II *w)
{
    for (const auto &[kurs, liste] : Neun)
        BlockungFenster::ziehe(w, QString::fromLatin1(kurs), QString::fromLatin1(liste));
}

// The courses stored in a block, "Deu1@1", by label.
QStringList gespeichert(const QString &jg = J)
{
    QStringList out;
    for (const QVariantList &z : Fixture::rows(QStringLiteral("SELECT FachKuerzel || KursNr, Blocknummer FROM Kurse "
                                                              "WHERE Jahrgang = ? AND Blocknummer <> 0 ORDER BY 1"),
                                               {jg}))
        out << z.at(0).toString() + QLatin1Char('@') + z.at(1).toString();
    return out;
}

QStringList neunGespeichert()
{
    QStringList out;
    for (const auto &[kurs, liste] : Neun)
        out << QString::fromLatin1(kurs) + QLatin1Char('@') + QString::number(QString::fromLatin1(liste).mid(6).toInt() + 1);
    out.sort();
    return out;
}

// Where the model holds the course now (0: not placed, -1: no such course).
qint64 block(const QString &label)
{
    for (int k = 1; k <= modell().KursZahl(); ++k)
        if (modell().kurs(k).label == label)
            return modell().kurs(k).block;
    return -1;
}

void sichern(BlockungI_II *w)
{
    klick(ctl<AutoButton>(w, QStringLiteral("BlockungUebern")));
    QCoreApplication::processEvents();
}

// "Kurse einrichten" with two courses of Phi in the course window.
void phiKurseEinrichten()
{
    auto *k = qobject_cast<KurseFach *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("KurseEinr"), 3)));
    QVERIFY(k);
    KurseFenster::fachWaehlen(k, QStringLiteral("Phi"));
    Bedienung::tippen(ctl<QLineEdit>(k, QStringLiteral("KurseGK")), QStringLiteral("2"));
    klick(ctl<QPushButton>(k, QStringLiteral("KurseEinrichten")));
    QCOMPARE(Fixture::count(QStringLiteral("Kurse"), QStringLiteral("FachKuerzel = 'Phi' AND KursNr <> '0'")), 2);
}

// The teacher of the course Deu<nr> stored in "Kurse einrichten".
void lehrerSichern(int nr, const QString &code)
{
    auto *k = qobject_cast<KurseFach *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("KurseEinr"), 3)));
    QVERIFY(k);
    KurseFenster::fachWaehlen(k, QStringLiteral("Deu"));
    Bedienung::tippen(k->GKL(nr - 1), code);
    KurseFenster::klick(ctl<AutoButton>(k, QStringLiteral("speichern")));
    QCOMPARE(Db::scalar(QStringLiteral("SELECT LehrerKuerzel FROM Kurse WHERE FachKuerzel = 'Deu' AND KursNr = ?"),
                        {QString::number(nr)})
                 .toString(),
             code);
}

// The teacher the course list shows for a course.
QString lehrerIn(BlockungI_II *w, const QString &kurs)
{
    auto *l = ctl<BlockListe>(w, QStringLiteral("KursList"));
    const int z = spalte(l, 1).indexOf(kurs);
    return z < 0 ? QStringLiteral("?") : l->topLevelItem(z)->text(3);
}

void schuelerUmbenennen(const QString &alt, const QString &neu)
{
    const qint64 nr = Db::scalar(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Name = ?"), {alt}).toLongLong();
    std::optional<SchuelerDaten::Schueler> s = SchuelerDaten::finde(nr, J);
    QVERIFY(s);
    s->name = neu;
    QVERIFY(SchuelerDaten::aendernOhneStatus(J, *s, SchuelerDaten::formular(J, nr)));
}

// A click where the mouse points in the window, given to the control the
// window system would give it.
void klickAuf(QWidget *w, const QPoint &p)
{
    QWidget *ziel = w->childAt(p);
    QVERIFY2(ziel, "nothing there");
    QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->mapFrom(w, p));
    QCoreApplication::processEvents();
}

QStringList gewaehlt(QTreeWidget *l, int spalte)
{
    QStringList out;
    for (const QTreeWidgetItem *it : l->selectedItems())
        out << it->text(spalte);
    return out;
}

QStringList namenIn(QTreeWidget *l)
{
    QStringList out;
    for (const QString &n : spalte(l, 1))
        out << n.section(QLatin1Char(','), 0, 0);
    return out;
}

using Ablauf = std::function<void(TestEnv &)>;

} // namespace
Q_DECLARE_METATYPE(Ablauf)

class TestBlockungFolgt : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void folge_data();
    void folge();
};

void TestBlockungFolgt::cleanup()
{
    BlockungsMethoden::blowindow = false;
    if (Kurslisten *l = Kurslisten::existing()) {
        l->close();
        delete l;
    }
    // Gone without its question: the rows have answered it.
    delete BlockungI_II::existing();
    delete KurseFach::existing();
    delete JahrgLadenOSt::existing();
    delete Startfenster::existing();
}

void TestBlockungFolgt::folge_data()
{
    QTest::addColumn<Ablauf>("ablauf");

    // Opened before every subject has courses, nine courses placed by hand:
    // the save says why it cannot save; once the courses are set up the
    // blocking takes them in, keeps the nine, and saves them.
    QTest::newRow("Kurse anderswo eingerichtet, dann gesichert") << Ablauf([](TestEnv &env) {
        anlegen({3, true});
        BlockungI_II *w = oeffne(env, {3, true});
        neunSetzen(w);
        sichern(w);
        QCOMPARE(env.dialogs.texts(), QStringList {BlockFenster::meldungOhneKurse({QStringLiteral("Phi")}, 3)});
        QCOMPARE(gespeichert(), QStringList());
        phiKurseEinrichten();
        QCOMPARE(BlockungI_II::existing(), w);
        for (const auto &[kurs, liste] : Neun)
            QCOMPARE(block(QString::fromLatin1(kurs)), qint64(QString::fromLatin1(liste).mid(6).toInt() + 1));
        QVERIFY(spalte(ctl<BlockListe>(w, QStringLiteral("FachList")), 1).contains(QStringLiteral("Phi")));
        QVERIFY(w->isWindowModified());
        env.dialogs.clear();
        sichern(w);
        QCOMPARE(env.dialogs.texts(), QStringList());
        QCOMPARE(gespeichert(), neunGespeichert());
        QVERIFY(!w->isWindowModified());
    });

    // The same, then the window closed: it asks, and "Blockung speichern"
    // stores the nine.
    QTest::newRow("Kurse anderswo eingerichtet, dann geschlossen") << Ablauf([](TestEnv &env) {
        anlegen({3, true});
        QPointer<BlockungI_II> w = oeffne(env, {3, true});
        neunSetzen(w);
        phiKurseEinrichten();
        env.dialogs.clear();
        env.dialogs.answers = QStringList {QStringLiteral("Blockung speichern")};
        klick(ctl<AutoButton>(w, QStringLiteral("AusgangWin")));
        QCoreApplication::processEvents();
        QVERIFY(!env.dialogs.shown.isEmpty());
        QCOMPARE(env.dialogs.shown.first().text, QStringLiteral("Soll die Blockung wirklich beendet werden?"));
        QTRY_VERIFY(w.isNull());
        QCOMPARE(gespeichert(), neunGespeichert());
    });

    // The question closed otherwise than by its buttons: the window and its
    // placements stay.
    QTest::newRow("Schließfrage anders geschlossen") << Ablauf([](TestEnv &env) {
        anlegen({});
        QPointer<BlockungI_II> w = oeffne(env, {});
        BlockungFenster::ziehe(w, QStringLiteral("Deu1"), QStringLiteral("Block_0"));
        env.dialogs.answers = QStringList {QString()};
        klick(ctl<AutoButton>(w, QStringLiteral("AusgangWin")));
        QCoreApplication::processEvents();
        QCOMPARE(env.dialogs.texts(), QStringList {QStringLiteral("Soll die Blockung wirklich beendet werden?")});
        QVERIFY(w && w->isVisible());
        QCOMPARE(block(QStringLiteral("Deu1")), qint64(1));
        QVERIFY(w->isWindowModified());
    });

    // A click between the save symbol and its caption, and one on the
    // corner of its yellow field, save; the title's mark goes.
    QTest::newRow("Klick zwischen Symbol und Beschriftung") << Ablauf([](TestEnv &env) {
        anlegen({});
        BlockungI_II *w = oeffne(env, {});
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QWidget *knopf = ctl<AutoButton>(w, QStringLiteral("BlockungUebern"));
        QWidget *feld = ctl<QWidget>(w, QStringLiteral("Rectangle1"));
        auto *beschriftung = ctl<Beschriftung>(w, QStringLiteral("s_14"));
        // Below the symbol, above the caption's text.
        const QPoint luecke = knopf->mapTo(w, QPoint(knopf->width() / 2, knopf->height() + 1));
        QVERIFY(luecke.y() < beschriftung->mapTo(w, beschriftung->contentsRect().topLeft()).y());
        const QList<std::pair<QString, QPoint>> klicks {{QStringLiteral("Deu1"), luecke},
                                                         {QStringLiteral("Deu2"), feld->mapTo(w, QPoint(2, 2))}};
        for (const auto &[kurs, wo] : klicks) {
            BlockungFenster::ziehe(w, kurs, QStringLiteral("Block_0"));
            QVERIFY(w->isWindowModified());
            klickAuf(w, wo);
            QVERIFY2(gespeichert().contains(kurs + QStringLiteral("@1")), qPrintable(gespeichert().join(' ')));
            QVERIFY(!w->isWindowModified());
        }
        QCOMPARE(env.dialogs.texts(), QStringList());
    });

    // A code renamed in the catalogue with nothing unsaved: shown at once,
    // and the next save goes through.
    QTest::newRow("Fach umbenannt, nichts ungespeichert") << Ablauf([](TestEnv &env) {
        anlegen({});
        BlockungI_II *w = oeffne(env, {});
        QVERIFY(Katalog::umbenennen(QStringLiteral("Bio"), QStringLiteral("Bix")));
        QCOMPARE(spalte(ctl<BlockListe>(w, QStringLiteral("FachList")), 1), (QStringList {"Deu", "Mat", "Bix"}));
        QVERIFY(spalte(ctl<BlockListe>(w, QStringLiteral("KursList")), 1).contains(QStringLiteral("Bix1")));
        BlockungFenster::ziehe(w, QStringLiteral("Bix1"), QStringLiteral("Block_2"));
        sichern(w);
        QCOMPARE(env.dialogs.texts(), QStringList());
        QCOMPARE(gespeichert(), QStringList {QStringLiteral("Bix1@3")});
    });

    // The same with placements of the renamed subject not yet saved: taken
    // in without a word, the placements under the new code; the save stores
    // them.
    QTest::newRow("Fach umbenannt, Setzungen ungespeichert") << Ablauf([](TestEnv &env) {
        anlegen({});
        BlockungI_II *w = oeffne(env, {});
        BlockungFenster::ziehe(w, QStringLiteral("Bio1"), QStringLiteral("Block_2"));
        BlockungFenster::ziehe(w, QStringLiteral("Deu1"), QStringLiteral("Block_0"));
        QVERIFY(Katalog::umbenennen(QStringLiteral("Bio"), QStringLiteral("Bix")));
        QCOMPARE(env.dialogs.texts(), QStringList());
        QCOMPARE(spalte(ctl<BlockListe>(w, QStringLiteral("Block_2")), 1), QStringList {QStringLiteral("Bix1")});
        QVERIFY(w->isWindowModified());
        sichern(w);
        QCOMPARE(env.dialogs.texts(), QStringList());
        QCOMPARE(gespeichert(), (QStringList {QStringLiteral("Bix1@3"), QStringLiteral("Deu1@1")}));
    });

    // A backup put back in which Bio is called Bix and Abel dropped Mat,
    // meeting the placement unasked (the refusal kept for input the
    // put-back's question somehow left): the refusal names Abel surname
    // first with Mat alone, "Übernehmen" keeps the placement under the new
    // code.
    QTest::newRow("Sicherungskopie mit umbenanntem Fach, Übernehmen") << Ablauf([](TestEnv &env) {
        anlegen({});
        BlockungI_II *w = oeffne(env, {});
        BlockungFenster::ziehe(w, QStringLiteral("Bio1"), QStringLiteral("Block_2"));
        Sicherung::ungefragt(env, {QStringLiteral("UPDATE Kurse SET FachKuerzel = 'Bix' WHERE FachKuerzel = 'Bio'"),
                                   QStringLiteral("UPDATE SchWahl_II SET Fach = 'Bix' WHERE Fach = 'Bio'"),
                                   QStringLiteral("UPDATE Jahrgaenge SET JahrgFaecher = 'Deu, Mat, Bix'"),
                                   QStringLiteral("DELETE FROM SchWahl_II WHERE Fach = 'Mat' AND SchNummer = "
                                                  "(SELECT SchNummer FROM Schueler WHERE Name = 'Abel')")});
        env.dialogs.answers = QStringList {QStringLiteral("Übernehmen")};
        sichern(w);
        QCOMPARE(env.dialogs.shown.size(), 2);
        const QString frage = env.dialogs.shown.first().text;
        QVERIFY2(frage.contains(QStringLiteral("\n\nBetroffene Schüler: Abel, V (Mat).\n")), qPrintable(frage));
        QCOMPARE(env.dialogs.shown.last().text,
                 QStringLiteral("Die Änderungen wurden übernommen. 1 noch nicht gespeicherte Setzung eines Kurses ist "
                                "erhalten geblieben.\n\nBitte die Blockung prüfen und dann sichern."));
        QCOMPARE(spalte(ctl<BlockListe>(w, QStringLiteral("Block_2")), 1), QStringList {QStringLiteral("Bix1")});
        env.dialogs.clear();
        sichern(w);
        QCOMPARE(env.dialogs.texts(), QStringList());
        QCOMPARE(gespeichert(), QStringList {QStringLiteral("Bix1@3")});
    });

    // Only a block count typed, then a backup put back unasked: "Übernehmen" counts
    // no placements and keeps the typed count, which the save stores; in
    // the main phase and in the introductory phase, whose opening shows 13.
    for (const int art : {3, 6}) {
        QTest::addRow("Blockzahl getippt, Übernehmen (Bereich %d)", art) << Ablauf([art](TestEnv &env) {
            const Jahrgangsart a {art};
            anlegen(a);
            BlockungI_II *w = oeffne(env, a);
            auto *zahl = ctl<QLineEdit>(w, QStringLiteral("Blockzal"));
            // Typed over the count shown.
            zahl->selectAll();
            QTest::keyClicks(zahl, QStringLiteral("5"));
            QCOMPARE(zahl->text(), QStringLiteral("5"));
            QCoreApplication::processEvents(); // the title's mark follows the keys
            QVERIFY(w->isWindowModified());
            Sicherung::ungefragt(env, {});
            env.dialogs.answers = QStringList {QStringLiteral("Übernehmen")};
            sichern(w);
            QCOMPARE(env.dialogs.shown.size(), 2);
            QCOMPARE(env.dialogs.shown.last().text,
                     QStringLiteral("Die Änderungen wurden übernommen.\n\nBitte die Blockung prüfen und dann sichern."));
            QCOMPARE(zahl->text(), QStringLiteral("5"));
            QCOMPARE(modell().BlockZahl, 5);
            env.dialogs.clear();
            sichern(w);
            QCOMPARE(env.dialogs.texts(), QStringList());
            QCOMPARE(Db::scalar(QStringLiteral("SELECT BlockZahl FROM Jahrgaenge WHERE Jahrgang = ?"), {name(a)}).toInt(), 5);
        });
    }

    // A student renamed while placements are unsaved, then the blocking
    // saved: its course lists and their printout name him as stored.
    QTest::newRow("Schüler umbenannt, dann gesichert") << Ablauf([](TestEnv &env) {
        anlegen({});
        BlockungI_II *w = oeffne(env, {});
        BlockungFenster::ziehe(w, QStringLiteral("Deu1"), QStringLiteral("Block_0"));
        klick(ctl<QToolButton>(w, QStringLiteral("ZeigeKurslisten")));
        Kurslisten *l = Kurslisten::existing();
        QVERIFY(l);
        QTreeWidget *faecher = ctl<QTreeWidget>(l, QStringLiteral("FachList1"));
        faecher->findItems(QStringLiteral("Deu"), Qt::MatchExactly, 0).first()->setSelected(true);
        QVERIFY(namenIn(ctl<KursListe>(l, QStringLiteral("Kurs1_0"))).contains(QStringLiteral("Berg")));
        schuelerUmbenennen(QStringLiteral("Berg"), QStringLiteral("Bergmann"));
        sichern(w);
        QCOMPARE(env.dialogs.texts(), QStringList());
        QCOMPARE(gespeichert(), QStringList {QStringLiteral("Deu1@1")});
        const QStringList namen = namenIn(ctl<KursListe>(l, QStringLiteral("Kurs1_0")));
        QVERIFY2(namen.contains(QStringLiteral("Bergmann")) && !namen.contains(QStringLiteral("Berg")), qPrintable(namen.join(' ')));
        const std::vector<Listen::DruckKurs> druck = Listen::ladeDruck(modell(), QStringLiteral("Deu"));
        QCOMPARE(druck.size(), std::size_t(1));
        QVERIFY2(druck.front().eintraege.contains(QStringLiteral("Bergmann, V")), qPrintable(druck.front().eintraege.join(' ')));
    });

    // Teachers stored in "Kurse einrichten", with nothing unsaved and with
    // a placement unsaved: the course list shows them at once, the
    // placement stays, and after the blocking's save still as stored.
    QTest::newRow("Lehrer in „Kurse einrichten“ gesichert") << Ablauf([](TestEnv &env) {
        anlegen({});
        Fixture::teacher(QStringLiteral("MUE"), QStringLiteral("Herr"), QStringLiteral("Müller"));
        Fixture::teacher(QStringLiteral("SCH"), QStringLiteral("Frau"), QStringLiteral("Schulz"));
        BlockungI_II *w = oeffne(env, {});
        lehrerSichern(1, QStringLiteral("MUE"));
        QCOMPARE(lehrerIn(w, QStringLiteral("Deu1")), QStringLiteral("MUE"));
        QVERIFY(!w->isWindowModified());
        BlockungFenster::ziehe(w, QStringLiteral("Deu2"), QStringLiteral("Block_1"));
        lehrerSichern(2, QStringLiteral("SCH"));
        QCOMPARE(lehrerIn(w, QStringLiteral("Deu2")), QStringLiteral("SCH"));
        QCOMPARE(block(QStringLiteral("Deu2")), qint64(2));
        QVERIFY(w->isWindowModified());
        Bedienung::bild(w, QStringLiteral("blockung-lehrer"));
        sichern(w);
        QCOMPARE(env.dialogs.texts(), QStringList());
        QCOMPARE(gespeichert(), QStringList {QStringLiteral("Deu2@2")});
        QCOMPARE(lehrerIn(w, QStringLiteral("Deu1")), QStringLiteral("MUE"));
        QCOMPARE(lehrerIn(w, QStringLiteral("Deu2")), QStringLiteral("SCH"));
        QVERIFY(!w->isWindowModified());
        // Written in the database's table by another hand, the save takes it.
        Db::exec(QStringLiteral("UPDATE Kurse SET LehrerKuerzel = 'ABC' WHERE FachKuerzel = 'Deu' AND KursNr = '3'"));
        BlockungFenster::ziehe(w, QStringLiteral("Deu3"), QStringLiteral("Block_2"));
        sichern(w);
        QCOMPARE(env.dialogs.texts(), QStringList());
        QCOMPARE(lehrerIn(w, QStringLiteral("Deu3")), QStringLiteral("ABC"));
    });

    // Following a rename keeps what the user chose: the subject in the
    // blocking and in the course lists, then a course.
    QTest::newRow("Schüler umbenannt, Auswahl bleibt") << Ablauf([](TestEnv &env) {
        anlegen({3, false, true});
        BlockungI_II *w = oeffne(env, {3, false, true});
        auto *faecher = ctl<BlockListe>(w, QStringLiteral("FachList"));
        Bedienung::zeileKlicken(faecher, spalte(faecher, 1).indexOf(QStringLiteral("Mat")));
        const QStringList nichtGesetzt = spalte(ctl<QTreeWidget>(w, QStringLiteral("UmwahlSch")), 1);
        klick(ctl<QToolButton>(w, QStringLiteral("ZeigeKurslisten")));
        Kurslisten *l = Kurslisten::existing();
        QVERIFY(l);
        ctl<QTreeWidget>(l, QStringLiteral("FachList1"))->findItems(QStringLiteral("Deu"), Qt::MatchExactly, 0).first()->setSelected(true);
        QCOMPARE(l->kursVonListe(2) != 0, true);
        schuelerUmbenennen(QStringLiteral("Abel"), QStringLiteral("Albers"));
        QCOMPARE(gewaehlt(faecher, 1), QStringList {QStringLiteral("Mat")});
        QCOMPARE(spalte(ctl<QTreeWidget>(w, QStringLiteral("UmwahlSch")), 1), nichtGesetzt);
        QCOMPARE(l->fachkuerzl(), QStringLiteral("Deu"));
        QCOMPARE(gewaehlt(ctl<QTreeWidget>(l, QStringLiteral("FachList1")), 0), QStringList {QStringLiteral("Deu")});
        QCOMPARE(globalsModule::KuNam(l->kursVonListe(2), 0), QStringLiteral("Deu3"));

        auto *kurse = ctl<BlockListe>(w, QStringLiteral("KursList"));
        Bedienung::zeileKlicken(kurse, spalte(kurse, 1).indexOf(QStringLiteral("Mat2")));
        QCOMPARE(ctl<QLineEdit>(w, QStringLiteral("VorschlKurs"))->text(), QStringLiteral("Mat2"));
        schuelerUmbenennen(QStringLiteral("Albers"), QStringLiteral("Abel"));
        QCOMPARE(gewaehlt(kurse, 1), QStringList {QStringLiteral("Mat2")});
        QCOMPARE(ctl<QLineEdit>(w, QStringLiteral("VorschlKurs"))->text(), QStringLiteral("Mat2"));
        QCOMPARE(env.dialogs.texts(), QStringList());
    });
}

void TestBlockungFolgt::folge()
{
    QFETCH(Ablauf, ablauf);
    TestEnv env;
    ablauf(env);
}

QTEST_MAIN(TestBlockungFolgt)
#include "tst_blockungfolgt.moc"
