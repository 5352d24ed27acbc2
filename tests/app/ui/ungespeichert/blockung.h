#pragma once
// The blocking windows: the blocking itself (upper secondary, area 3; lower
// secondary, area 1), the block exchange table, and the two course-list
// windows, which hold nothing of their own to save.
#include "Fenster.h"
#include "blocking/ui/blockung_fenster.h"

#include "blocking/Austauschtabelle.h"
#include "blocking/ui/BlockListe.h"
#include "blocking/ui/BlockungI_II.h"
#include "common/ui/AutoButton.h"
#include "lists/ui/Kurslisten.h"
#include "lists/ui/KursListe.h"
#include "lists/ui/KurslistenA.h"
#include "masterdata/Katalog.h"
#include "yeargroups/SchuelerDaten.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

#include <vector>

namespace Ungespeichert {

namespace BlockungZeilen {

// A year group with Deu, Bio and Mat, their base and two numbered courses
// each (Mat's placed), three students waiting in the base courses.
inline void jahrgang(const QString &jg, int art)
{
    const bool seki = art == 1;
    Fixture::yearGroup(jg, seki ? QStringLiteral("10") : QStringLiteral("Studienstufe"),
                       {{seki ? "JahrgWP12" : "JahrgFaecher", "Deu, Bio, Mat"}, {"BlockZahl", 6}, {"BlockZahl4", 0}});
    Fixture::klasse(jg, seki ? QStringLiteral("10a") : jg, QStringLiteral("a"));
    const QString kind = seki ? QStringLiteral("WP12") : QStringLiteral("K");
    QMap<QString, qint64> basis;
    for (const char *f : {"Deu", "Bio", "Mat"}) {
        const QString c = QString::fromLatin1(f);
        Fixture::subject(c, c + QStringLiteral("-Kurs"), 3);
        basis[c] = Fixture::course(jg, art, c, QStringLiteral("0"), kind);
        for (int nr = 1; nr <= 2; ++nr)
            Fixture::course(jg, art, c, QString::number(nr), kind, c == QLatin1String("Mat") ? nr : 0);
    }
    for (const char *name : {"Abel", "Berg", "Cohn"}) {
        const qint64 s = Fixture::student(jg, QString::fromLatin1(name), QStringLiteral("V"), seki ? QStringLiteral("10a") : jg);
        for (const char *f : {"Deu", "Bio"}) {
            Fixture::membership(s, basis.value(QString::fromLatin1(f)), jg, art);
            if (!seki)
                Fixture::choiceII(jg, s, QString::fromLatin1(f), QStringLiteral("3"), kind);
        }
        if (seki)
            Fixture::choiceI(jg, s, art, {"Deu", "Bio"}, {1, 1});
    }
}

// The block lists as shown: courses and students in each of the first six,
// whatever the courses are called now.
inline QString bloecke(QWidget *w)
{
    QStringList out;
    for (int b = 0; b < 6; ++b)
        out << QStringLiteral("%1:%2")
                   .arg(Bedienung::ctl<BlockListe>(w, QStringLiteral("Block_%1").arg(b))->topLevelItemCount())
                   .arg(Bedienung::ctl<QToolButton>(w, QStringLiteral("SchBl_%1").arg(b))->text());
    return out.join(QLatin1Char(' '));
}

inline void umbenennen(const QString &jg, const char *name, const char *neu)
{
    const qint64 nr = Db::scalar(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? AND Name = ?"),
                                 {jg, QString::fromLatin1(name)})
                          .toLongLong();
    std::optional<SchuelerDaten::Schueler> s = SchuelerDaten::finde(nr, jg);
    QVERIFY(s);
    s->name = QString::fromLatin1(neu);
    QVERIFY(SchuelerDaten::aendernOhneStatus(jg, *s, SchuelerDaten::formular(jg, nr)));
}

inline Fenster blockung(const QString &jg, int art)
{
    using Bedienung::ctl;
    Fenster f;
    f.name = QStringLiteral("BlockungI_II Bereich %1").arg(art);
    f.klasse = QStringLiteral("BlockungI_II");
    f.aufbauen = [jg, art](TestEnv &) { jahrgang(jg, art); };
    const QString knopf = QStringLiteral("Blocke");
    const int index = art == 1 ? 1 : 3;
    f.oeffnen = [jg, knopf, index] { return imStartfenster(jg, knopf, index); };
    // Bio1 placed by hand.
    f.eingeben = [](QWidget *w) { BlockungFenster::ziehe(w, QStringLiteral("Bio1"), QStringLiteral("Block_2")); };
    f.gezeigt = [](QWidget *w) { return bloecke(w); };
    f.gespeichert = [jg] {
        return werte(QStringLiteral("SELECT KursNummer, Blocknummer FROM Kurse WHERE Jahrgang = ? AND Blocknummer <> 0 "
                                    "ORDER BY KursNummer"),
                     {jg});
    };
    // Bio1 in block 3, Mat's two courses in blocks 1 and 2.
    f.eingabeGespeichert = QStringLiteral("5/3/8/1/9/2");
    f.speichern = [](QWidget *w) { Bedienung::klick(ctl<AutoButton>(w, QStringLiteral("BlockungUebern"))); };
    // The placed subject renamed in the catalogue: its courses are the same
    // courses under the new code, the placement stays and is stored.
    f.aendernBeruehrt = [](TestEnv &, QWidget *) { QVERIFY(Katalog::umbenennen(QStringLiteral("Bio"), QStringLiteral("Bix"))); };
    f.beruehrtUebernommen = true;
    // A student renamed elsewhere.
    f.aendernUnberuehrt = [jg](TestEnv &, QWidget *) { umbenennen(jg, "Berg", "Bergmann"); };
    f.startKnopf = knopf;
    f.startIndex = index;
    f.menuePunkt = art == 1 ? QStringLiteral("Blockung12") : QStringLiteral("Blockung14");
    // No navigation of its own replaces the placements: "Neu laden" is
    // offered by its save's refusal, which the rows of a change elsewhere
    // drive.
    f.schliessFrage = QStringLiteral("Soll die Blockung wirklich beendet werden?");
    f.schliessKnoepfe = {QStringLiteral("Blockung speichern"), QStringLiteral("Beenden"), QString()};
    if (art == 3)
        f.andereStufe = Sicherung::andereStufe(jg, false);
    return f;
}

inline QString tauschdatei(const QString &jg)
{
    QFile f(Austauschtabelle::dateipfad(jg));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

inline Fenster austauschTab()
{
    using Bedienung::ctl;
    using Bedienung::tippen;
    const QString jg = QStringLiteral("Q1");
    Fenster f;
    f.name = f.klasse = QStringLiteral("AustauschTab");
    f.aufbauen = [jg](TestEnv &) {
        Fixture::yearGroup(jg, QStringLiteral("Studienstufe"), {{"JahrgFaecher", "Deu, Mat, Bio"}});
        for (const char *c : {"Deu", "Mat", "Bio"})
            Fixture::subject(QString::fromLatin1(c), QString::fromLatin1(c) + QStringLiteral("-Kurs"), 3);
        // Its file holds Deu and block 5's designation already.
        Austauschtabelle::Tabelle t = Austauschtabelle::leer();
        t.faecher[0] = {1, QStringLiteral("Deutsch")};
        t.bloecke[4] = QStringLiteral("K1");
        QCOMPARE(Austauschtabelle::schreibe(jg, t, {"Deu", "Mat", "Bio"}), QString());
    };
    f.oeffnen = [jg] {
        Bedienung::waehleImStartfenster(jg);
        return Routing::bringUp(Routing::menuRoute(QStringLiteral("TauschTab")));
    };
    // Bio in the first subject row with its designation, and block 5's.
    f.eingeben = [](QWidget *w) {
        ctl<QComboBox>(w, QStringLiteral("FachBl_0"))->setCurrentText(QStringLiteral("Bio"));
        tippen(ctl<QLineEdit>(w, QStringLiteral("Fach1_0")), QStringLiteral("Biologie"));
        tippen(ctl<QLineEdit>(w, QStringLiteral("BlocNeu_4")), QStringLiteral("K5"));
    };
    f.gezeigt = [](QWidget *w) {
        return ctl<QComboBox>(w, QStringLiteral("FachBl_0"))->currentText() + QLatin1Char('/')
            + ctl<QLineEdit>(w, QStringLiteral("Fach1_0"))->text() + QLatin1Char('/')
            + ctl<QLineEdit>(w, QStringLiteral("BlocNeu_4"))->text();
    };
    f.gespeichert = [jg] { return tauschdatei(jg); };
    f.speichern = [](QWidget *w) { Bedienung::klick(ctl<QToolButton>(w, QStringLiteral("speichern"))); };
    // Bio, chosen in the row, deleted from the catalogue and the lists.
    f.aendernBeruehrt = [](TestEnv &, QWidget *) { QVERIFY(Katalog::loeschen(QStringLiteral("Bio"), Katalog::Fach)); };
    // Another subject of the list renamed.
    f.aendernUnberuehrt = [](TestEnv &, QWidget *) { QVERIFY(Katalog::umbenennen(QStringLiteral("Mat"), QStringLiteral("Mtk"))); };
    f.menuePunkt = QStringLiteral("TauschTab");
    // It has no navigation of its own: one table, no rows to go to.
    f.andereStufe = Sicherung::andereStufe(jg, false);
    return f;
}

} // namespace BlockungZeilen

inline std::vector<Fenster> fenster_blockung()
{
    using namespace BlockungZeilen;
    std::vector<Fenster> alle {blockung(QStringLiteral("Q1"), 3), blockung(QStringLiteral("Jg10"), 1), austauschTab()};

    // The course lists beside the blocking: their moves change the
    // blocking's model, which the blocking holds unsaved.
    Fenster k;
    k.name = k.klasse = QStringLiteral("Kurslisten");
    k.aufbauen = [](TestEnv &) { jahrgang(QStringLiteral("Q1"), 3); };
    k.oeffnen = [] {
        QWidget *b = imStartfenster(QStringLiteral("Q1"), QStringLiteral("Blocke"), 3);
        Bedienung::klick(Bedienung::ctl<QToolButton>(b, QStringLiteral("ZeigeKurslisten")));
        Kurslisten *w = Kurslisten::existing();
        // Deu shown in the lists, its students not yet placed.
        if (w && w->fachkuerzl().isEmpty()) {
            auto *faecher = Bedienung::ctl<QTreeWidget>(w, QStringLiteral("FachList1"));
            const int zeile = Bedienung::spalte(faecher, 0).indexOf(QStringLiteral("Deu"));
            if (zeile >= 0)
                Bedienung::zeileKlicken(faecher, zeile);
        }
        return static_cast<QWidget *>(w);
    };
    k.sicherungAnders = {QStringLiteral("UPDATE Schueler SET Name = 'Zander' WHERE Name = 'Abel'")};
    k.andereStufe = Sicherung::andereStufe(QStringLiteral("Q1"), false);
    alle.push_back(k);

    // The A1/A2 course lists store every drop at once: on Bio, Abel in its
    // first course.
    Fenster a;
    a.name = a.klasse = QStringLiteral("KurslistenA");
    a.aufbauen = [](TestEnv &) {
        Fixture::yearGroup(QStringLiteral("Jg7"), QStringLiteral("07"), {{"JahrgWPA1", "Bio"}, {"JahrgWPA2", "Spa"}});
        Fixture::klasse(QStringLiteral("Jg7"), QStringLiteral("7a"), QStringLiteral("a"));
        qint64 erster = 0;
        for (const char *nr : {"1", "2"}) {
            const qint64 k =
                Fixture::course(QStringLiteral("Jg7"), 4, QStringLiteral("Bio"), QString::fromLatin1(nr), QStringLiteral("WP4"));
            if (!erster)
                erster = k;
        }
        const qint64 abel = Fixture::student(QStringLiteral("Jg7"), QStringLiteral("Abel"), QStringLiteral("Anna"),
                                             QStringLiteral("7a"));
        Fixture::membership(abel, erster, QStringLiteral("Jg7"), 4);
    };
    a.oeffnen = [] {
        QWidget *w = imStartfenster(QStringLiteral("Jg7"), QStringLiteral("SchKurs"), 4);
        auto *faecher = Bedienung::ctl<QTreeWidget>(w, QStringLiteral("FachList1"));
        if (faecher->selectedItems().isEmpty())
            Bedienung::zeileKlicken(faecher, 0);
        return w;
    };
    // Another list, and Abel under another name in the first course.
    a.sicherungAnders = {QStringLiteral("UPDATE Jahrgaenge SET JahrgWPA1 = 'Bio, Mus' WHERE Jahrgang = 'Jg7'"),
                         QStringLiteral("UPDATE Schueler SET Name = 'Zander' WHERE Name = 'Abel'")};
    // Abel dragged to the second course, stored at once.
    a.naechsteAktion = [](TestEnv &, QWidget *w) {
        auto *k = qobject_cast<KurslistenA *>(w);
        QTreeWidget *erste = k->Kurs1(0);
        QVERIFY(erste->topLevelItemCount() == 1);
        erste->topLevelItem(0)->setSelected(true);
        std::unique_ptr<QMimeData> daten(k->Kurs1_DragRow(0));
        QVERIFY(daten);
        Bedienung::ablegen(k->Kurs1(1), daten.get());
        QCOMPARE(werte(QStringLiteral("SELECT k.KursNr FROM SchKurse s JOIN Kurse k ON k.KursNummer = s.KursNummer "
                                      "WHERE s.Jahrgang = 'Jg7'")),
                 QStringLiteral("2"));
    };
    alle.push_back(a);
    return alle;
}

} // namespace Ungespeichert
