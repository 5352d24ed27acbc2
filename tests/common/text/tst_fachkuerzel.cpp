// The code rule: no capital letter in second place of a subject code, which
// the large area of the main phase would read as the raised level. Refused
// wherever a subject code enters the catalogue or a year group's list.
#include "support/TestEnv.h"

#include "blocking/BlockUebersicht.h"
#include "blocking/BlockungsMethoden.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/text/Fachkuerzel.h"
#include "common/text/Lookups.h"
#include "common/text/TextUtil.h"
#include "masterdata/Bereichslisten.h"
#include "masterdata/KatalogDatei.h"
#include "reports/Fachnamen.h"
#include "yeargroups/FaecherListen.h"
#include "yeargroups/GeschwisterFixture.h"
#include "yeargroups/ImportSekI.h"
#include "yeargroups/OberstufeDaten.h"

#include <QtTest>

class TestFachkuerzel : public QObject {
    Q_OBJECT
private slots:
    void regel_data();
    void regel();
    void ueberallAbgelehnt_data();
    void ueberallAbgelehnt();
    void erhoehtesNiveauHinUndZurueck_data();
    void erhoehtesNiveauHinUndZurueck();
};

void TestFachkuerzel::regel_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("erlaubt");
    QTest::newRow("usual") << "Deu" << true;
    QTest::newRow("capital second letter") << "DSp" << false;
    QTest::newRow("all capitals") << "DEU" << false;
    QTest::newRow("capital third letter") << "DsP" << true;
    QTest::newRow("umlaut") << "Päd" << true;
    // The raised level of "Päd" is "PÄD": "PÄd" would be read as it.
    QTest::newRow("capital umlaut second") << "PÄd" << false;
    QTest::newRow("digit second") << "E5a" << true;
    // Not a raised-level mark, for the rule and the readers alike.
    QTest::newRow("digit second, capital third") << "D1A" << true;
    QTest::newRow("hyphen second") << "D-A" << true;
    QTest::newRow("blank second") << "D A" << true;
    QTest::newRow("full stop second") << "D.A" << true;
    QTest::newRow("two characters") << "DS" << true; // the length rules refuse it
    QTest::newRow("four characters") << "DSpl" << true;
}

void TestFachkuerzel::regel()
{
    QFETCH(QString, code);
    QFETCH(bool, erlaubt);
    QCOMPARE(Fachkuerzel::erlaubt(code), erlaubt);
    QCOMPARE(Fachkuerzel::meldung({"Mat", code}).isEmpty(), erlaubt);
    // A code the rule lets in is read as itself in the large area of the
    // main phase, where a raised-level mark would be read as its subject.
    if (erlaubt && code.size() == 3) {
        TestEnv env;
        Fixture::subject(code, "Darstellen");
        Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", code}});
        QCOMPARE(globalsModule::FachnameBl(Jahrgang::laden("Q1"), code, 3), QStringLiteral("Darstellen"));
        Berichte::Fachnamen namen(QStringLiteral("Q1"));
        QCOMPARE(namen.nameImBereich(code, 3), QStringLiteral("Darstellen"));
        QCOMPARE(namen.fehlende(), QStringList());
        QCOMPARE(env.dialogs.texts(), QStringList());
    }
    if (!erlaubt)
        QCOMPARE(Fachkuerzel::meldung({"Mat", code, "BIO", code}),
                 QStringLiteral("Die Fachkürzel %1, BIO sind nicht möglich: Ein Großbuchstabe an zweiter Stelle "
                                "kennzeichnet in der Studienstufe den Kurs auf erhöhtem Niveau. Bitte den zweiten "
                                "Buchstaben klein schreiben (%2, Bio).")
                     .arg(code, globalsModule::Rechtschr(code)));
}

namespace {

QStringList alles()
{
    QStringList out;
    for (const char *t : {"Faecher", "Jahrgaenge", "Kurse"})
        out << Fixture::snapshot(QString::fromLatin1(t)).join(QLatin1Char('\n'));
    return out;
}

// What the entry shows or returns about the refusal.
QString eintragen(const TestEnv &env, const QString &wie, const QString &code)
{
    if (wie == "catalogue import") {
        const auto b = KatalogDatei::faecherEinlesen({"Mathematik;Mat;3", "Darstellendes Spiel;" + code + ";3"});
        return b ? b->meldung(QStringLiteral("Fächer")) : QString();
    }
    if (wie == "lower-secondary list save") {
        FaecherListen::Texte t {"Fra, " + code, "", "", "", ""};
        FaecherListen::speichern(Jahrgang::laden("7"), t, {});
    } else if (wie == "lower-secondary A1 list save") {
        FaecherListen::Texte t {"Fra", "", "", code, ""};
        FaecherListen::speichern(Jahrgang::laden("7"), t, {});
    } else if (wie == "upper-secondary list save") {
        OberstufeDaten::Listen l {"Deu, " + code, "", ""};
        OberstufeDaten::listenSpeichern("Q1", false, false, l, {});
    } else if (wie == "appended from the catalogue") {
        return Bereichslisten::einfuegen("Q1", 3, {code}).meldung;
    } else if (wie == "sibling import") {
        const QString pfad = QDir(env.root()).filePath("SEKI/Lunaris.rbd");
        GeschwisterFixture::seki(pfad, "Kun, " + code);
        {
            GeschwisterFixture::Datei d(pfad);
            d.sql("UPDATE Faecher SET FachKuerzel = ? WHERE FachKuerzel = 'deu'", {code});
        }
        const auto q = Geschwister::Datenbank::oeffne(pfad, globalsModule::Geschwisterschluessel);
        if (!q)
            return QStringLiteral("no sibling");
        return ImportSekI::importiere(*q, "7", "7", true, "07").hinweise.join('\n');
    }
    return env.dialogs.lastText();
}

} // namespace

// Each way a subject code enters the catalogue or a list, with "DSp":
// refused, with the rule named; the same way takes "Dsp".
void TestFachkuerzel::ueberallAbgelehnt_data()
{
    QTest::addColumn<QString>("wie");
    QTest::addColumn<QString>("geaendert"); // what takes "Dsp" (a table of alles())
    for (const char *wie : {"catalogue import", "lower-secondary list save", "lower-secondary A1 list save",
                            "upper-secondary list save", "appended from the catalogue"})
        QTest::newRow(wie) << wie << (QString::fromLatin1(wie).startsWith("catalogue") ? "Faecher" : "Jahrgaenge");
    QTest::newRow("sibling import") << "sibling import" << "Faecher";
}

void TestFachkuerzel::ueberallAbgelehnt()
{
    QFETCH(QString, wie);
    QFETCH(QString, geaendert);
    const QString regel = QStringLiteral("Das Fachkürzel DSp ist nicht möglich: Ein Großbuchstabe an zweiter Stelle "
                                         "kennzeichnet in der Studienstufe den Kurs auf erhöhtem Niveau. Bitte den "
                                         "zweiten Buchstaben klein schreiben (Dsp).");
    for (const QString &code : {QStringLiteral("DSp"), QStringLiteral("Dsp")}) {
        TestEnv env;
        Fixture::subject("Deu", "Deutsch");
        Fixture::yearGroup("7", "07", {{"JahrgWP12", "Fra"}});
        Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", "Deu"}});
        const QStringList vorher = alles();
        const QString gesagt = eintragen(env, wie, code);
        const QStringList nachher = alles();
        if (code == QLatin1String("Dsp")) {
            // The way is taken: the code arrives where the row says.
            const int i = geaendert == QLatin1String("Faecher") ? 0 : 1;
            QVERIFY2(nachher.at(i).contains("Dsp"), qPrintable(nachher.at(i)));
            continue;
        }
        QVERIFY2(gesagt.contains(regel), qPrintable(gesagt));
        if (wie == QLatin1String("catalogue import") || wie == QLatin1String("sibling import")) {
            // The rest of the file comes in, the refused code nowhere.
            QVERIFY(!nachher.join('\n').contains("DSp"));
            QVERIFY(nachher != vorher);
        } else {
            QCOMPARE(nachher, vorher);
        }
    }
}

// The raised level of every code the rule lets in: the writer's label and
// what the readers make of it, umlauts and ß included. Plain ASCII codes
// keep the labels they always had.
void TestFachkuerzel::erhoehtesNiveauHinUndZurueck_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");      // the raised level's
    QTest::addColumn<QString>("ohneListe"); // what the label reads as without a list
    QTest::newRow("umlaut second") << "Päd" << "PÄD" << "Päd";
    QTest::newRow("umlaut first") << "Öko" << "ÖKO" << "Öko";
    QTest::newRow("umlaut second, another") << "Mäs" << "MÄS" << "Mäs";
    QTest::newRow("sharp s last") << "Maß" << "MAẞ" << "Maß";
    QTest::newRow("sharp s second") << "Aßt" << "AẞT" << "Aßt";
    QTest::newRow("plain") << "Bio" << "BIO" << "Bio";
    QTest::newRow("digit second") << "D1A" << "D1A" << "D1A"; // reads as itself
    // Spellings only the list tells apart.
    QTest::newRow("capital third") << "DsP" << "DSP" << "Dsp";
    QTest::newRow("small first, from a sibling") << "deu" << "DEU" << "Deu";
    QTest::newRow("digit second, small third") << "E5a" << "E5A" << "E5A";
}

void TestFachkuerzel::erhoehtesNiveauHinUndZurueck()
{
    QFETCH(QString, code);
    QFETCH(QString, label);
    QFETCH(QString, ohneListe);
    QVERIFY(Fachkuerzel::erlaubt(code));
    QCOMPARE(Fachkuerzel::erhoehtesKuerzel(code), label);
    const bool gross = label != code;
    const QStringList liste {"Mat", code, "Xyz"};
    QCOMPARE(Fachkuerzel::lesen(label, liste), (Fachkuerzel::Lesart {code, gross}));
    QCOMPARE(Fachkuerzel::lesen(code, liste), (Fachkuerzel::Lesart {code, false}));
    QCOMPARE(Fachkuerzel::lesen(label), (Fachkuerzel::Lesart {ohneListe, Fachkuerzel::erhoeht(label)}));

    // A raised-level course of the subject, placed in block 1, as the
    // program makes its labels and reads them back.
    TestEnv env;
    Fixture::subject("Mat", "Mathematik");
    Fixture::subject(code, QStringLiteral("Pädagogik"));
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", liste.mid(0, 2).join(", ")}, {"BlockZahl", 6}});
    Fixture::course("Q1", 3, code, "0", "eA");
    const qint64 kurs = Fixture::course("Q1", 3, code, "1", "eA", 1, 4);
    const Jahrgang q1 = Jahrgang::laden("Q1");
    const QString name = gross ? QStringLiteral("PÄDAGOGIK") : QStringLiteral("Pädagogik");
    QCOMPARE(globalsModule::KursFach("Q1", kurs), label);
    QCOMPARE(globalsModule::FachnameBl(q1, label, 3), name);
    QCOMPARE(globalsModule::FachnameBl(q1, code, 3), QStringLiteral("Pädagogik"));
    Berichte::Fachnamen namen(QStringLiteral("Q1"));
    QCOMPARE(namen.nameImBereich(label, 3), name);
    QCOMPARE(namen.fehlende(), QStringList());

    globalsModule::Jhrg = "Q1";
    globalsModule::art = 3;
    BlockungsMethoden::BlockZahl() = 6;
    BlockungsMethoden::BlockZahl4() = 0;
    BlockungsMethoden::leseKurse(q1, 3);
    const BlockungsMethoden::Modell &m = BlockungsMethoden::modell();
    QStringList labels;
    for (int k = 1; k <= m.KursZahl(); ++k)
        labels << m.kurs(k).label;
    QVERIFY2(labels.contains(label + "1"), qPrintable(labels.join(' ')));
    const BlockUebersicht::Daten d = BlockUebersicht::lade(m, liste.mid(0, 2));
    QCOMPARE(d.bloecke.front().kurse, QStringList {name + " 1   (0)"});
    QCOMPARE(env.dialogs.texts(), QStringList());
}

QTEST_MAIN(TestFachkuerzel)
#include "tst_fachkuerzel.moc"
