// The profile editor as a value: the subject captions written and read
// back, the hours a save reads, a profile and a template filling it.
#include "support/TestEnv.h"

#include "masterdata/ProfilEditor.h"
#include "reports/Fachnamen.h"

#include <QtTest>

using ProfilEditor::Editor;

// Exercises the profile editor as a plain value, without a window: a code turned into a caption
// and read back, the text fields turned into a profile, and a profile or template put into the
// fields. Place i of the subject, teacher and hour arrays belongs to the same of the five rows.
// The cases that look up subject names create a TestEnv first, because the names come from the
// subjects stored there.
class TestProfilEditor : public QObject {
    Q_OBJECT
private slots:
    void beschriftungHinUndZurueck_data();
    void beschriftungHinUndZurueck();
    void stundenUndFaecherFuerDasSpeichern();
    void profilUndVorlage();
};

void TestProfilEditor::beschriftungHinUndZurueck_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<QString>("gelesen");
    QTest::addRow("subject") << "Bio" << "Bio: Biologie" << "Bio";
    QTest::addRow("empty menu item") << "" << ": " << "";
    QTest::addRow("missing name") << "Xyz" << "Xyz: Xyz" << "Xyz";
    // A two-letter code does not survive the round trip: the caption "Bi: Bi" is read back as
    // "Bi:", its first three characters, with the colon taken as part of the code.
    QTest::addRow("two characters") << "Bi" << "Bi: Bi" << "Bi:";
}

void TestProfilEditor::beschriftungHinUndZurueck()
{
    QFETCH(QString, code);
    QFETCH(QString, beschriftung);
    QFETCH(QString, gelesen);
    TestEnv env;
    Fixture::subject("Bio", "Biologie");
    Fixture::subject("Xyz", "ein Profil", 8);
    Berichte::Fachnamen namen;
    QCOMPARE(ProfilEditor::beschriftung(code, namen), beschriftung);
    QCOMPARE(ProfilEditor::fachVon(beschriftung), gelesen);
    // Xyz is stored with Art 8, as a profile, so the lookup finds no subject name, uses the code
    // itself and notes it as missing.
    QCOMPARE(namen.fehlende(), code == "Xyz" ? QStringList {"Xyz"} : QStringList());
    QCOMPARE(ProfilEditor::fachVon(QString()), QString());
}

void TestProfilEditor::stundenUndFaecherFuerDasSpeichern()
{
    Editor e;
    e.nummer = "12";
    e.kuerzel = "XYZ";
    e.faecher = {"Bio: Biologie", "", ": ", "Che: Chemie", "Sem: Seminar"};
    e.lehrer = {"Mül", "Abc", "", "", "Sch"};
    e.stunden = {"3", "2.5", "2,5", "", "ab"};
    const ProfilDaten::Profil p = e.profil();
    QCOMPARE(p.nummer, qint64(12));
    QCOMPARE(p.kuerzel, QStringLiteral("XYZ")); // the save puts it into shape
    const std::array<ProfilDaten::Fach, 5> erwartet {
        ProfilDaten::Fach {"Bio", "Mül", 3}, {"", "Abc", 2}, {"", "", 2}, {"Che", "", 0}, {"Sem", "Sch", 0}};
    QCOMPARE(p.faecher, erwartet);
    e.nummer.clear();
    QCOMPARE(e.profil().nummer, qint64(0));
}

void TestProfilEditor::profilUndVorlage()
{
    TestEnv env;
    Fixture::subject("Bio", "Biologie");
    Fixture::subject("Che", "Chemie");
    ProfilDaten::Profil p;
    p.nummer = 7;
    p.name = "Natur";
    p.kuerzel = "Nat";
    p.faecher = {ProfilDaten::Fach {" Bio ", "Mül", 4}, {"Che", "", 4}, {" : ", "Xx", 0}, {"", "", 2}, {"Phy", "Ph", 2}};

    Berichte::Fachnamen namen;
    Editor e;
    e.stunden[2] = "9";
    e.zeigen(p, namen);
    QCOMPARE(e.nummer, QStringLiteral("7"));
    QCOMPARE(e.faecher, (std::array<QString, 5> {"Bio: Biologie", "Che: Chemie", "", "", "Phy: Phy"}));
    QCOMPARE(e.lehrer, (std::array<QString, 5> {"Mül", "", "Xx", "", "Ph"}));
    QCOMPARE(e.stunden, (std::array<QString, 5> {"4", "4", "", "2", "2"}));
    QCOMPARE(e.summe, QStringLiteral("12"));
    QCOMPARE(namen.fehlende(), QStringList {"Phy"});

    // After "neues Profil": a template keeps the number empty and an hour
    // field whose template hour is 0.
    e.leeren();
    QCOMPARE(e.summe, QStringLiteral("12"));
    e.stunden[2] = "3";
    p.faecher[0].stunden = -1;
    e.vorlage(p, namen);
    QCOMPARE(e.nummer, QString());
    QCOMPARE(e.name, QStringLiteral("Natur"));
    QCOMPARE(e.stunden, (std::array<QString, 5> {"", "4", "3", "2", "2"}));
    // The sum follows the template's own hours, -1 + 4 + 0 + 2 + 2 = 7, and not the fields, where
    // the 3 left standing in the third row would give 11.
    QCOMPARE(e.summe, QStringLiteral("7"));
}

QTEST_MAIN(TestProfilEditor)
#include "tst_profileditor.moc"
