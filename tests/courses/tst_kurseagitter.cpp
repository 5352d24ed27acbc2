// The A1/A2 course grid without its window: class columns, choice counts,
// course rows, the number of courses, the save with the assignment by
// class, and the coverage check.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "courses/KurseAGitter.h"

#include <QtTest>

#include <functional>

using namespace KurseAGitter;

// Checks the functions behind the course grid against a database filled through Fixture, and those
// for visibility, number reading and coverage with plain values. A save case takes the path of the
// window: klassenspalten gives the class columns, faecherzeilen the subject codes, kursraster the
// rows and marks, laden the state to compare with, and speichern writes inside a Db::transaction.
// speichereRaster bundles these steps in that order, because a change made elsewhere has to fall
// between laden and speichern. Results are read back by SQL from Kurse and SchKurse, and the texts
// shown to the user from env.dialogs.
class TestKurseAGitter : public QObject {
    Q_OBJECT
private slots:
    void spaltenNachBuchstaben();
    void zaehlen();
    void sichtbar_data();
    void sichtbar();
    void kursraster();
    void kursrasterGrenzen();
    void wunsch_data();
    void wunsch();
    void kurseEinrichten_data();
    void kurseEinrichten();
    void kurseEinrichtenNurImBereich();
    void speichernMaskeUndLehrer();
    void speichernOrdnetNachKlassenZu();
    void speichernBeiLueckenDerBuchstaben();
    void speichernFehlerLaesstAllesWieEsWar();
    void speichernUeberGeladenes_data();
    void speichernUeberGeladenes();
    void ungedeckt_data();
    void ungedeckt();
};

namespace {
// The helpers below all work on this year group; rows under "Jg5" or "Jg8" are there to show that
// other year groups are left out.
const QString J = QStringLiteral("Jg7");

// Only the list of area 4 varies between cases. Area 5 keeps "Spa", so a choice of "Spa" stored
// for area 4 is a code from the wrong list.
void jahrgang(const QString &a1 = QStringLiteral("Bio, Eng, Frz"))
{
    Fixture::yearGroup(J, "07", {{"JahrgWPA1", a1}, {"JahrgWPA2", "Spa"}});
}

// One class per character, the letter being both the end of the name and the class letter: "abd"
// makes 7a, 7b and 7d and so leaves a gap at c.
void klassen(const QString &buchstaben)
{
    for (QChar c : buchstaben)
        Fixture::klasse(J, QStringLiteral("7") + c, QString(c));
}

// A null fach makes a student without a choice. The class goes to the fixture as written, so cases
// can pass "7A" or "7b " to test how spellings are matched.
qint64 schueler(const QString &klasse, const QString &fach, int area = 4)
{
    // The counter is static and runs on through all cases, so no two students share a surname.
    static int n = 0;
    const qint64 s = Fixture::student(J, QStringLiteral("S%1").arg(++n), QStringLiteral("V"), klasse);
    if (!fach.isNull())
        Fixture::choiceI(J, s, area, {fach});
    return s;
}

// The mask holds one bit per class letter, a being bit 0: 5 is 1 + 4 and means classes a and c.
// The course kind follows from the area, "WP4" for area 4. The returned KursNummer is the key the
// cases use later, not the number within the subject.
qint64 kurs(const QString &fach, const QString &nr, qint64 maske = 0, int area = 4)
{
    return Fixture::course(J, area, fach, nr, QStringLiteral("WP%1").arg(area), 0, 2, {{"KursKlassen", maske}});
}

// Reads the classes anew on each call, so a case has to create them first.
std::vector<Klasse> spalten() { return klassenspalten(J).spalten; }

// KursNr is stored as text. The cast sorts by number, which puts "10" after "2" instead of before
// it.
QStringList kurse(const QString &fach, int area = 4)
{
    QStringList out;
    for (const QVariantList &r : Fixture::rows("SELECT KursNr FROM Kurse WHERE Jahrgang = ? AND Art = ? AND FachKuerzel = ? "
                                               "ORDER BY CAST(KursNr AS INTEGER)",
                                               {J, area, fach}))
        out << r.at(0).toString();
    return out;
}

// Student -> course of his area-4 memberships.
QList<QVariantList> mitglieder()
{
    // A student with two memberships appears as two rows, so a comparison with this list also
    // notices an old membership left beside the new one.
    return Fixture::rows("SELECT SchNummer, KursNummer FROM SchKurse WHERE Jahrgang = ? AND Art = 4 ORDER BY SchNummer, KursNummer",
                         {J});
}

// The size as stored in the course row, not a count of SchKurse; this shows whether a save has
// written it.
qint64 groesse(qint64 k) { return Db::scalar("SELECT KursSchZ FROM Kurse WHERE KursNummer = ?", {k}).toLongLong(); }

// Saves the grid as the window would after loading: marks per row, the
// teachers as typed (rows not named: as loaded); zwischendurch runs
// between loading and saving.
int speichereRaster(const std::function<void(Marken &)> &markieren, QStringList lehrer = {},
                    const std::function<void()> &zwischendurch = {})
{
    const Jahrgang j = Jahrgang::laden(J);
    const std::vector<Klasse> sp = spalten();
    const Kursraster r = KurseAGitter::kursraster(J, 4, faecherzeilen(j, 4).codes, sp);
    // Taken before zwischendurch runs. Taken later, it would already contain the change made
    // elsewhere, and speichern would find no difference to refuse.
    const Geladen geladen = laden(J, 4, r.zeilen);
    // Fills up only from the first row not named. An empty text in the list counts as named:
    // {"MUE", "", "ALT"} leaves the second row without a teacher, while an empty list copies every
    // loaded teacher.
    for (std::size_t i = std::size_t(lehrer.size()); i < r.zeilen.size(); ++i)
        lehrer << r.zeilen[i].lehrer;
    // The marks are changed in a copy; geladen was taken before and does not see them.
    Marken m = r.marken;
    markieren(m);
    // The default is an empty std::function, and calling that would throw.
    if (zwischendurch)
        zwischendurch();
    // A return of -1 stands for a save that did not commit; otherwise the caller gets the count
    // that speichern returned.
    int n = -1;
    if (!Db::transaction([&] { n = speichern(J, 4, j.liste(4), sp, r.zeilen, m, lehrer, geladen); }))
        return -1;
    return n;
}
} // namespace

// A column is a position in the grid, a bit belongs to the letter. The case uses a gap at c so
// that the two differ.
void TestKurseAGitter::spaltenNachBuchstaben()
{
    TestEnv env;
    jahrgang();
    // Stored out of order; "m" lies beyond the grid, an empty letter too.
    Fixture::klasse(J, "7d", "d");
    Fixture::klasse(J, "7a", "a");
    Fixture::klasse(J, "7m", "m");
    Fixture::klasse(J, "7b", "b");
    Fixture::klasse(J, "7x", "");
    const Klassenspalten k = klassenspalten(J);
    QStringList namen;
    QList<int> bits;
    for (const Klasse &c : k.spalten) {
        namen << c.kurz;
        bits << c.bit;
    }
    // The columns stand in letter order, although 7d was stored first.
    QCOMPARE(namen, (QStringList {"7a", "7b", "7d"}));
    // Class 7d is the third column but keeps bit 3, the place of d in the alphabet. A bit taken
    // from the position would be 2 and would mean class c.
    QCOMPARE(bits, (QList<int> {0, 1, 3}));
    // Classes without a column are reported instead of dropped silently; 7x with its empty letter
    // comes first although it was stored after 7m.
    QCOMPARE(k.ohneSpalte, (QStringList {"7x", "7m"}));

    // Thirteen classes lettered a to l (one letter twice): the last waits.
    TestEnv env2;
    jahrgang();
    klassen("abcdefghijkl");
    Fixture::klasse(J, "7l2", "l");
    QCOMPARE(int(klassenspalten(J).spalten.size()), Spalten);
    // The list holds 7l2 alone, so 7x and 7m of the first environment do not reach into the second
    // one.
    QCOMPARE(klassenspalten(J).ohneSpalte, QStringList {"7l2"});
}

// The counts are indexed by subject row and then by column, with a sum per subject row. The
// students include spellings that must match a class and rows that must count nowhere.
void TestKurseAGitter::zaehlen()
{
    TestEnv env;
    jahrgang();
    klassen("abc");
    for (int i = 0; i < 3; ++i)
        schueler("7a", "Bio");
    schueler("7A", "Bio"); // class written in capitals counts for 7a
    schueler("7b ", "Eng"); // stored with a blank by an older version: 7b
    schueler("7b", "Eng");
    schueler("7c", "Eng");
    schueler("7c", "Frz");
    schueler("7x", "Bio");          // no such class: counts nowhere
    schueler("7a", "Bio", 5);       // the other area
    schueler("7b", "Spa");          // a code of another list
    // This student has a matching class name, area and subject; only the year group keeps him out
    // of the count for 7a.
    Fixture::choiceI("Jg8", Fixture::student("Jg8", "A", "B", "7a"), 4, {"Bio"});

    const Jahrgang j = Jahrgang::laden(J);
    const Zahlen z = KurseAGitter::zaehlen(J, 4, faecherzeilen(j, 4).codes, spalten());
    // Three students in "7a" and one in "7A" make 4. Column 3 has no class and stays 0.
    QCOMPARE((std::vector<int> {z.n[0][0], z.n[0][1], z.n[0][2], z.n[0][3]}), (std::vector<int> {4, 0, 0, 0}));
    // The 2 for class b is "7b " and "7b" together; the 1 is the Eng student of 7c.
    QCOMPARE((std::vector<int> {z.n[1][0], z.n[1][1], z.n[1][2]}), (std::vector<int> {0, 2, 1}));
    QCOMPARE((std::vector<int> {z.n[2][0], z.n[2][1], z.n[2][2]}), (std::vector<int> {0, 0, 1}));
    // The sums cover the counted columns only: Bio is 4 and not 5, because the student of class 7x
    // falls outside.
    QCOMPARE((std::vector<int> {z.summe[0], z.summe[1], z.summe[2], z.summe[3]}), (std::vector<int> {4, 3, 1, 0}));
}

// Both texts have one character per subject row. The number of fields is a hexadecimal digit, so C
// means all 12 columns.
void TestKurseAGitter::sichtbar_data()
{
    QTest::addColumn<int>("faecher");
    QTest::addColumn<int>("klassen");
    QTest::addColumn<QString>("zeilen");  // shown subject rows
    QTest::addColumn<QString>("felder"); // per subject row: number of count fields shown
    QTest::newRow("4 Fächer, 5 Klassen") << 4 << 5 << "1111" << "5555";
    QTest::newRow("3 Fächer, 5 Klassen") << 3 << 5 << "1110" << "5550";
    QTest::newRow("2 Fächer, 5 Klassen") << 2 << 5 << "1100" << "5500";
    QTest::newRow("3 Fächer, 0 Klassen") << 3 << 0 << "1110" << "0000";
    // A fifth subject gets no row, just as in the next case a thirteenth class gets no column.
    QTest::newRow("5 Fächer, 12 Klassen") << 5 << 12 << "1111" << "CCCC";
    QTest::newRow("1 Fach, 13 Klassen") << 1 << 13 << "1000" << "C000";
}

void TestKurseAGitter::sichtbar()
{
    QFETCH(int, faecher);
    QFETCH(int, klassen);
    QFETCH(QString, zeilen);
    QFETCH(QString, felder);
    QString z, f;
    for (int s = 0; s < Faecher; ++s) {
        z += fachzeileSichtbar(s, faecher) ? QLatin1Char('1') : QLatin1Char('0');
        int n = 0;
        // Starts one before the first column and ends one past the last, so a field shown outside
        // the grid would raise the count.
        for (int c = -1; c <= Spalten; ++c)
            n += zaehlfeldSichtbar(s, c, faecher, klassen) ? 1 : 0;
        // Base 16 keeps 12 fields to a single character, which keeps the text aligned with the
        // subject rows.
        f += QString::number(n, 16).toUpper();
    }
    QCOMPARE(z, zeilen);
    QCOMPARE(f, felder);
}

// The courses are stored in mixed order, so the sorted rows can only come from the subject and the
// number.
void TestKurseAGitter::kursraster()
{
    TestEnv env;
    jahrgang();
    klassen("abcdefghijkl");
    const qint64 eng10 = kurs("Eng", "10");
    // 2048 is 2 to the power of 11, the bit of class l, which is column 11 here because no letter
    // is left out.
    kurs("Frz", "1", 2048);
    kurs("Bio", "2", 5);
    kurs("Bio", "1", 0);
    kurs("Eng", "2", 0, 4);
    Db::exec("UPDATE Kurse SET LehrerKuerzel = 'MUE' WHERE KursNummer = ?", {eng10});
    kurs("Bio", "1", 1, 5); // the other area

    const Kursraster r = KurseAGitter::kursraster(J, 4, {"Bio", "Eng", "Frz"}, spalten());
    QStringList labels, farben;
    for (const Kurszeile &z : r.zeilen) {
        labels << z.label();
        farben << farbe(z.rang).name();
    }
    // Within Eng, course 2 stands before 10, so numbers are compared as numbers and not as text.
    QCOMPARE(labels, (QStringList {"Bio 1", "Bio 2", "Eng 2", "Eng 10", "Frz 1"}));
    // The colour belongs to the subject, not to the row: both Bio courses are black, both Eng
    // courses red, and Frz is blue.
    QCOMPARE(farben, (QStringList {"#000000", "#000000", "#ff0000", "#ff0000", "#0000ff"}));
    QCOMPARE(r.zeilen[3].lehrer, QStringLiteral("MUE"));
    // Two Bio courses; the third one, stored for area 5, is not counted.
    QCOMPARE(r.kursZahl[0], QStringLiteral("2"));
    QCOMPARE(r.kursZahl[2], QStringLiteral("1"));
    // The fourth subject row has no subject and shows an empty text instead of "0".
    QVERIFY(r.kursZahl[3].isEmpty());
    auto markiert = [&](int zeile) {
        QList<int> out;
        for (int c = 0; c < Spalten; ++c)
            if (r.marken[std::size_t(zeile)][std::size_t(c)])
                out << c;
        return out;
    };
    QCOMPARE(markiert(0), QList<int> {});
    QCOMPARE(markiert(1), (QList<int> {0, 2}));
    QCOMPARE(markiert(4), QList<int> {11});
    QVERIFY(r.ohneSpalte.isEmpty());

    // Spa before Bio in the list: the colour follows the code order.
    TestEnv env2;
    jahrgang(QStringLiteral("Spa, Bio"));
    kurs("Spa", "1");
    kurs("Bio", "1");
    // Without class columns the course rows are still built.
    const Kursraster s = KurseAGitter::kursraster(J, 4, {"Spa", "Bio"}, {});
    QCOMPARE(s.zeilen[0].label(), QStringLiteral("Bio 1"));
    QCOMPARE(farbe(s.zeilen[0].rang), QColor(0, 0, 0));
    QCOMPARE(farbe(s.zeilen[1].rang), QColor(255, 0, 0));
    QCOMPARE(farbe(3), QColor(0, 128, 0));
    // Only ranks 0 to 3 have a place in the palette; from 4 on, the cases expect black again.
    QCOMPARE(farbe(4), QColor(0, 0, 0));
    QCOMPARE(farbe(7), QColor(0, 0, 0));
}

// Nothing that does not fit the grid may vanish without notice: surplus courses are named in
// ohneZeile, mask bits without a column in ohneSpalte.
void TestKurseAGitter::kursrasterGrenzen()
{
    TestEnv env;
    jahrgang();
    klassen("abd");
    // 14 courses: the fourteenth has no row; masks with bits no column shows.
    for (int i = 1; i <= 14; ++i)
        kurs("Bio", QString::number(i), i == 1 ? (1 | 4 | 8 | 4096) : 0);
    const Kursraster r = KurseAGitter::kursraster(J, 4, {"Bio"}, spalten());
    // Fourteen courses fill all rows, and one is left over.
    QCOMPARE(int(r.zeilen.size()), Zeilen);
    QCOMPARE(r.ohneZeile, QStringList {"Bio 14"});
    // The number shown for the subject counts all 14 courses, including the one without a row.
    QCOMPARE(r.kursZahl[0], QStringLiteral("14"));
    // Column 2 is class "d" (bit 3); "c" and "m" have no column.
    QCOMPARE(r.marken[0][0], true);
    QCOMPARE(r.marken[0][1], false);
    QCOMPARE(r.marken[0][2], true);
    // Course 1 has the bits 0, 2, 3 and 12. Bits 0 and 3 find the columns of a and d; bits 2 and
    // 12 are turned back into the letters c and m for the message.
    QCOMPARE(r.ohneSpalte, QStringList {"Bio 1 (c, m)"});
}

// The leading number counts and the rest of the text is ignored. The result does not fall below 0,
// since it is used as a number of courses.
void TestKurseAGitter::wunsch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wert");
    QTest::newRow("Zahl") << "3" << 3;
    QTest::newRow("Bruch") << "2.9" << 2;
    QTest::newRow("mit Text") << " 3 Kurse" << 3;
    QTest::newRow("negativ") << "-1" << 0;
    QTest::newRow("Text") << "abc" << 0;
    QTest::newRow("leer") << "" << 0;
    // The value exceeds the range of int and is held at its upper end instead of wrapping round,
    // so the limit of 24 courses can still reject it.
    QTest::newRow("riesig") << "99999999999" << INT_MAX;
}

void TestKurseAGitter::wunsch()
{
    QFETCH(QString, text);
    QFETCH(int, wert);
    QCOMPARE(KurseAGitter::wunsch(text), wert);
}

// The wished number is compared with how many courses exist, not with their highest number.
// Removal starts at the highest number and stops at the first course with a student.
void TestKurseAGitter::kurseEinrichten_data()
{
    QTest::addColumn<QStringList>("vorher"); // "3*": course 3 with a student
    QTest::addColumn<int>("gewuenscht");
    QTest::addColumn<QStringList>("nachher");
    QTest::addColumn<QString>("meldung");
    const QString belegt = QStringLiteral("Es sind noch Schüler im Kurs Bio%1 !   Vorher löschen.");
    QTest::newRow("3 bleibt 3") << QStringList {"1", "2", "3"} << 3 << QStringList {"1", "2", "3"} << QString();
    QTest::newRow("2 auf 5") << QStringList {"1", "2"} << 5 << QStringList {"1", "2", "3", "4", "5"} << QString();
    QTest::newRow("vier leere auf 1") << QStringList {"1", "2", "3", "4"} << 1 << QStringList {"1"} << QString();
    // Course 4 is empty and goes, course 3 has a student and stops the removal. Course 2 stays as
    // well, although it is empty.
    QTest::newRow("Kurs 3 besetzt") << QStringList {"1", "2", "3*", "4"} << 1 << QStringList {"1", "2", "3"} << belegt.arg(3);
    // Three courses exist and five are wanted, so two are added. They continue after the highest
    // number as 5 and 6; the gap at 3 is not filled.
    QTest::newRow("1 2 4 auf 5") << QStringList {"1", "2", "4"} << 5 << QStringList {"1", "2", "4", "5", "6"} << QString();
    QTest::newRow("1 2 4 auf 1") << QStringList {"1", "2", "4"} << 1 << QStringList {"1"} << QString();
    QTest::newRow("zwölf auf 2 in einem Zug") << QStringList {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"} << 2
                                              << QStringList {"1", "2"} << QString();
    QTest::newRow("ohne Kurs auf 1") << QStringList {} << 1 << QStringList {"1"} << QString();
    // The expected list is left empty here and filled with 1 to 24 in the test itself.
    QTest::newRow("24 erlaubt") << QStringList {} << 24 << QStringList {} << QString();
    QTest::newRow("25 abgelehnt") << QStringList {"1"} << 25 << QStringList {"1"}
                                  << QStringLiteral("Ein Fach kann höchstens 24 Kurse haben (Bio: 25). Es wurde nichts geändert.");
    QTest::newRow("1000 abgelehnt") << QStringList {"1", "2"} << 1000 << QStringList {"1", "2"}
                                    << QStringLiteral("Ein Fach kann höchstens 24 Kurse haben (Bio: 1000). Es wurde nichts geändert.");
}

void TestKurseAGitter::kurseEinrichten()
{
    QFETCH(QStringList, vorher);
    QFETCH(int, gewuenscht);
    QFETCH(QStringList, nachher);
    QFETCH(QString, meldung);
    TestEnv env;
    jahrgang(QStringLiteral("Bio, Eng"));
    // Another year group's course holds the table's highest number.
    Fixture::course("Jg5", 1, "Deu", "1", "WP12");
    // This is still the only course in the table, so the update without a condition gives 40 to it
    // alone. A case that starts without Bio courses must then create number 41.
    Db::exec("UPDATE Kurse SET KursNummer = 40");
    for (const QString &v : vorher) {
        // The star is a mark for the test only and must not reach KursNr.
        const qint64 k = kurs("Bio", QString(v).remove('*'), 0);
        if (v.endsWith('*'))
            Fixture::membership(schueler("7a", "Bio"), k, J, 4);
    }
    if (gewuenscht == 24)
        for (int i = 1; i <= 24; ++i)
            nachher << QString::number(i);
    // Read before the change, so that every course above this number is known to be new.
    const qint64 hoechste = Db::scalar("SELECT MAX(KursNummer) FROM Kurse").toLongLong();
    env.checkDialogsOutsideTransactions = false;
    QStringList meldungen;
    // The last two wishes belong to subject rows without a subject and must create nothing,
    // whatever number stands there.
    const bool ok = Db::transaction([&] { meldungen = KurseAGitter::kurseEinrichten(J, 4, {"Bio", "Eng"}, {gewuenscht, 0, 7, 7}); });
    QCOMPARE(kurse("Bio"), nachher);
    QCOMPARE(kurse("Eng"), QStringList {});
    // Exceeding the limit rolls the transaction back and shows a message. A course with students
    // is different: the removals made so far are committed and the message is returned to the
    // caller.
    if (meldung.startsWith(QStringLiteral("Ein Fach"))) {
        QVERIFY(!ok);
        QCOMPARE(env.dialogs.lastText(), meldung);
        return;
    }
    QVERIFY(ok);
    QCOMPARE(meldungen.join('\n'), meldung);
    // New courses follow the table's highest number, unmarked, no teacher,
    // no base course.
    const QList<QVariantList> neu = Fixture::rows("SELECT KursNummer, KursArt, KursKlassen, LehrerKuerzel, KursSchZ, Blocknummer "
                                                 "FROM Kurse WHERE KursNummer > ? ORDER BY KursNummer",
                                                 {hoechste});
    // For "1 2 4 auf 5" this is 5 - 3 = 2. When courses were removed the difference is negative,
    // and no new row may exist.
    QCOMPARE(neu.size(), std::max(0, int(nachher.size() - vorher.size())));
    for (int i = 0; i < neu.size(); ++i)
        QCOMPARE(neu.at(i), (QVariantList {hoechste + 1 + i, "WP4", 0, "", 0, 0}));
}

// The same subject exists in area 5 and in another year group. Those courses must neither count
// towards the wish nor be changed.
void TestKurseAGitter::kurseEinrichtenNurImBereich()
{
    TestEnv env;
    jahrgang(QStringLiteral("Bio"));
    kurs("Bio", "1", 0, 5);
    kurs("Bio", "2", 0, 5);
    Fixture::course("Jg8", 4, "Bio", "1", "WP4");
    const QStringList vorher = Fixture::snapshot("Kurse");
    // The area's one subject; the rows below it (no subject) make nothing.
    QVERIFY(Db::transaction([&] { KurseAGitter::kurseEinrichten(J, 4, {"Bio"}, {2, 3, 3, 3}); }));
    QCOMPARE(kurse("Bio"), (QStringList {"1", "2"}));
    QCOMPARE(kurse("Bio", 5), (QStringList {"1", "2"}));
    // Exactly the two courses of area 4 were added, so the wishes in the empty subject rows had no
    // effect.
    QCOMPARE(Fixture::count("Kurse"), vorher.size() + 2);
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel = '' OR FachKuerzel IS NULL"), 0);
}

// The storage order of the courses differs from the row order, so a mask or teacher written by the
// wrong index would show up.
void TestKurseAGitter::speichernMaskeUndLehrer()
{
    TestEnv env;
    jahrgang();
    klassen("abcdefghijkl");
    // The typed codes have to be in the teacher register, otherwise the save would be refused.
    Fixture::teacher("MUE", "Herr", "Müller");
    Fixture::teacher("ALT", "Frau", "Alt");
    const qint64 bio1 = kurs("Bio", "1");
    const qint64 bio12 = kurs("Bio", "12");
    const qint64 bio2 = kurs("Bio", "2");
    const qint64 sA = schueler("7a", "Bio");
    const qint64 sC = schueler("7c", "Bio");
    const qint64 sL = schueler("7l", "Bio");
    // Rows: Bio 1, Bio 2, Bio 12.
    QCOMPARE(speichereRaster(
                 [](Marken &m) {
                     // Columns 0, 2 and 11 give 1 + 4 + 2048 = 2053 for Bio 1. The mark at column
                     // 5 in the third row gives 32 for Bio 12.
                     m[0][0] = m[0][2] = m[0][11] = true;
                     m[2][5] = true;
                 },
                 {"MUE", "", "ALT"}),
             3);
    QCOMPARE(Fixture::rows("SELECT KursNummer, KursKlassen, LehrerKuerzel FROM Kurse ORDER BY KursNummer"),
             (QList<QVariantList> {{bio1, 2053, "MUE"}, {bio12, 32, "ALT"}, {bio2, 0, ""}}));
    QCOMPARE(mitglieder(), (QList<QVariantList> {{sA, bio1}, {sC, bio1}, {sL, bio1}}));
    QCOMPARE(groesse(bio1), 3);
}

// When several courses of a subject take the same class, the one stored first gets the students,
// not the one with the lowest number.
void TestKurseAGitter::speichernOrdnetNachKlassenZu()
{
    TestEnv env;
    jahrgang(QStringLiteral("Bio, Eng"));
    klassen("abc");
    // Bio 2 stored before Bio 1; both take class "a".
    const qint64 bio2 = kurs("Bio", "2", 1);
    const qint64 bio1 = kurs("Bio", "1", 1);
    const qint64 eng1 = kurs("Eng", "1", 2);
    const qint64 a1 = schueler("7a", "Bio");
    const qint64 a2 = schueler("7a", "Bio");
    // Class "b" is in no Bio course: its student keeps his Eng membership.
    const qint64 b1 = schueler("7b", "Bio");
    Fixture::membership(b1, eng1, J, 4);
    const qint64 b2 = schueler("7b", "Eng");
    // A student of "a" put into Bio 1 by hand goes back to Bio 2.
    Fixture::membership(a2, bio1, J, 4);
    // A choice without a student of the year group is passed over.
    Fixture::choiceI(J, 999, 4, {"Bio"});
    // A wrong size on purpose: only a fresh count gives 2 here.
    Db::exec("UPDATE Kurse SET KursSchZ = 7 WHERE KursNummer = ?", {eng1});

    // The save reports 3 students: both of class a and the Eng student of class b. The Bio student
    // of class b finds no course and is not counted.
    QCOMPARE(speichereRaster([](Marken &) {}), 3);
    QCOMPARE(mitglieder(), (QList<QVariantList> {{a1, bio2}, {a2, bio2}, {b1, eng1}, {b2, eng1}}));
    QCOMPARE(groesse(bio2), 2);
    QCOMPARE(groesse(bio1), 0);
    QCOMPARE(groesse(eng1), 2); // counted anew, not 7 + 1

    // Saving again unchanged changes nothing.
    const QStringList kurseVorher = Fixture::snapshot("Kurse");
    const QStringList mitgliederVorher = Fixture::snapshot("SchKurse");
    // The result is 3 again, so it counts the students assigned and not the rows changed.
    QCOMPARE(speichereRaster([](Marken &) {}), 3);
    QCOMPARE(Fixture::snapshot("Kurse"), kurseVorher);
    QCOMPARE(Fixture::snapshot("SchKurse"), mitgliederVorher);
}

void TestKurseAGitter::speichernBeiLueckenDerBuchstaben()
{
    TestEnv env;
    jahrgang(QStringLiteral("Bio"));
    klassen("abd");
    const qint64 bio1 = kurs("Bio", "1");
    const qint64 d = schueler("7d", "Bio");
    const qint64 dGross = schueler("7D", "Bio"); // found as the counts find it
    const qint64 dAlt = schueler(" 7d ", "Bio");  // as an older version stored it
    // Column 2 is class "d": its bit is 3.
    QCOMPARE(speichereRaster([](Marken &m) { m[0][2] = true; }), 3);
    // The mask is 8, which is bit 3 for class d. The position of the column would have given 4 and
    // so assigned class c.
    QCOMPARE(Db::scalar("SELECT KursKlassen FROM Kurse WHERE KursNummer = ?", {bio1}).toLongLong(), 8);
    QCOMPARE(mitglieder(), (QList<QVariantList> {{d, bio1}, {dGross, bio1}, {dAlt, bio1}}));
}

// A database error in the middle of the assignment must also take back masks, teachers and
// memberships written before it.
void TestKurseAGitter::speichernFehlerLaesstAllesWieEsWar()
{
    TestEnv env;
    env.checkDialogsOutsideTransactions = false;
    jahrgang(QStringLiteral("Bio"));
    klassen("ab");
    // The teacher is registered, so that the register check does not stop the save before the
    // trigger can.
    Fixture::teacher("NEU", "Frau", "Neu");
    const qint64 bio1 = kurs("Bio", "1", 1);
    kurs("Bio", "2", 2);
    const qint64 a = schueler("7a", "Bio");
    const qint64 b = schueler("7b", "Bio");
    Fixture::membership(a, bio1, J, 4);
    // The second student's insertion fails.
    Db::exec(QStringLiteral("CREATE TRIGGER kaputt BEFORE INSERT ON SchKurse WHEN NEW.SchNummer = %1 "
                            "BEGIN SELECT RAISE(ABORT, 'kaputt'); END")
                 .arg(b));
    const QStringList kurseVorher = Fixture::snapshot("Kurse");
    const QStringList mitgliederVorher = Fixture::snapshot("SchKurse");
    // Changes both mask and teachers as well as the assignment, so the two snapshots below would
    // show any part that stayed.
    QCOMPARE(speichereRaster([](Marken &m) { m[0][0] = m[0][1] = true; }, {"NEU", "NEU"}), -1);
    QCOMPARE(Fixture::snapshot("Kurse"), kurseVorher);
    QCOMPARE(Fixture::snapshot("SchKurse"), mitgliederVorher);
    QVERIFY(env.dialogs.lastText().startsWith(QStringLiteral("Datenbankfehler: ")));
}

using Zwischendurch = std::function<void()>;
// QTest keeps column values in a QVariant, which needs the type declared; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Zwischendurch)

void TestKurseAGitter::speichernUeberGeladenes_data()
{
    // Bio 1 takes class a with teacher AB, Bio 2 takes b; the user marks
    // class b for Bio 1 too (row 0) or leaves the grid, and something
    // happens elsewhere before the save.
    QTest::addColumn<bool>("markieren");
    QTest::addColumn<Zwischendurch>("zwischendurch");
    QTest::addColumn<QList<QVariantList>>("danach"); // mask and teacher of Bio 1 and Bio 2
    QTest::addColumn<QString>("meldung");             // empty: saved
    // The common end of every refusal.
    const QString nichts = QStringLiteral(" Es wurde nichts gespeichert. Bitte das Fenster schließen und neu öffnen.");
    QTest::newRow("teacher renamed elsewhere, grid untouched")
        << false << Zwischendurch([] { Db::exec("UPDATE Kurse SET LehrerKuerzel = 'XY' WHERE LehrerKuerzel = 'AB'"); })
        << QList<QVariantList> {{1, "XY"}, {2, "CD"}} << "";
    // The two changes touch different fields of Bio 1 and both survive: the mask becomes 1 + 2 =
    // 3, and the teacher field, untouched in the grid, keeps XY.
    QTest::newRow("class marked, teacher renamed elsewhere")
        << true << Zwischendurch([] { Db::exec("UPDATE Kurse SET LehrerKuerzel = 'XY' WHERE LehrerKuerzel = 'AB'"); })
        << QList<QVariantList> {{3, "XY"}, {2, "CD"}} << "";
    // Here both sides changed the same mask. The save is refused, and the 4 written elsewhere
    // stays.
    QTest::newRow("class marked, mask changed elsewhere")
        << true << Zwischendurch([] { Db::exec("UPDATE Kurse SET KursKlassen = 4 WHERE KursNr = '1'"); })
        << QList<QVariantList> {{4, "AB"}, {2, "CD"}}
        << "Inzwischen wurde an anderer Stelle geändert: der Kurs Bio 1 (Klassen)." + nichts;
    QTest::newRow("a course made elsewhere")
        << true << Zwischendurch([] { kurs("Bio", "3"); }) << QList<QVariantList> {{1, "AB"}, {2, "CD"}}
        << "Inzwischen wurde an anderer Stelle geändert: die Kurse des Bereichs A1 im Jahrgang Jg7." + nichts;
    // Class 7b had bit 1 when the grid was loaded and would now have bit 2, so the marks would no
    // longer mean the same class.
    QTest::newRow("class letters changed elsewhere")
        << true << Zwischendurch([] { Db::exec("UPDATE Klassen SET KlasseID = 'c' WHERE KlasseKurz = '7b'"); })
        << QList<QVariantList> {{1, "AB"}, {2, "CD"}}
        << "Inzwischen wurde an anderer Stelle geändert: die Klassen des Jahrgangs Jg7." + nichts;
    // Refused although nothing was marked and all rows are equal.
    QTest::newRow("backup put back")
        << false << Zwischendurch([] { Db::andereDatei(); }) << QList<QVariantList> {{1, "AB"}, {2, "CD"}}
        << "Inzwischen ist die Datenbank durch eine Sicherungskopie ersetzt worden." + nichts;
}

void TestKurseAGitter::speichernUeberGeladenes()
{
    QFETCH(bool, markieren);
    QFETCH(Zwischendurch, zwischendurch);
    QFETCH(QList<QVariantList>, danach);
    QFETCH(QString, meldung);
    TestEnv env;
    jahrgang(QStringLiteral("Bio"));
    klassen("ab");
    const qint64 bio1 = kurs("Bio", "1", 1);
    const qint64 bio2 = kurs("Bio", "2", 2);
    // No teacher is registered in this case; the save is expected to succeed with codes that were
    // loaded and not typed anew.
    Db::exec("UPDATE Kurse SET LehrerKuerzel = 'AB' WHERE KursNummer = ?", {bio1});
    Db::exec("UPDATE Kurse SET LehrerKuerzel = 'CD' WHERE KursNummer = ?", {bio2});
    const qint64 b = schueler("7b", "Bio");
    const QStringList mitgliederVorher = Fixture::snapshot("SchKurse");

    // Row 0, column 1 is class b at Bio 1. With markieren false the mark stays as loaded.
    const int n = speichereRaster([&](Marken &m) { m[0][1] = markieren; }, {}, zwischendurch);
    QCOMPARE(n, meldung.isEmpty() ? 1 : -1);
    QCOMPARE(Fixture::rows("SELECT KursKlassen, LehrerKuerzel FROM Kurse WHERE KursNummer IN (?, ?) ORDER BY KursNummer",
                           {bio1, bio2}),
             danach);
    QCOMPARE(env.dialogs.texts(), meldung.isEmpty() ? QStringList() : QStringList {meldung});
    // With the mark set, both courses take class b and the student goes to Bio 1, stored first;
    // without it only Bio 2 takes the class. A refused save leaves the memberships alone.
    if (!meldung.isEmpty())
        QCOMPARE(Fixture::snapshot("SchKurse"), mitgliederVorher);
    else
        QCOMPARE(mitglieder(), (QList<QVariantList> {{b, markieren ? bio1 : bio2}}));
}

// A field is red when students chose the subject in that class but no course row of the subject
// has the class marked.
void TestKurseAGitter::ungedeckt_data()
{
    QTest::addColumn<QString>("kurse"); // course rows: code and marked columns "Bio:0,1"
    QTest::addColumn<QString>("rot");   // per subject row: red columns of the 3 classes
    // Counts: Bio 3 0 2, Eng 1 1 0, Frz 0 0 4.
    QTest::newRow("ohne Kurs") << "" << "X.X|XX.|..X";
    // The first Bio row has no marks; one covering row among several is enough.
    QTest::newRow("zweite Kurszeile deckt") << "Bio:;Bio:0,2" << "...|XX.|..X";
    QTest::newRow("Kurs eines anderen Fachs") << "Eng:0,1,2" << "X.X|...|..X";
    // Subject codes match regardless of capitals. The mark at column 0 covers only that class, so
    // the 2 students in column 2 stay red.
    QTest::newRow("andere Schreibung") << "bIO:0;FRZ:2" << "..X|XX.|...";
    QTest::newRow("Zahl 0 nie rot") << "Bio:1" << "X.X|XX.|..X";
}

void TestKurseAGitter::ungedeckt()
{
    QFETCH(QString, kurse);
    QFETCH(QString, rot);
    Zahlen z;
    z.n[0][0] = 3, z.n[0][2] = 2, z.n[1][0] = 1, z.n[1][1] = 1, z.n[2][2] = 4;
    z.n[0][5] = 9; // beyond the classes: not examined
    std::vector<Kurszeile> zeilen;
    // The braces set all marks to false; without them the array would hold undefined values.
    Marken m {};
    for (const QString &k : kurse.split(';', Qt::SkipEmptyParts)) {
        Kurszeile zeile;
        zeile.fach = k.section(':', 0, 0);
        // The size of the list is the index this row will get, so the marks must be set before
        // push_back.
        for (const QString &c : k.section(':', 1).split(',', Qt::SkipEmptyParts))
            m[zeilen.size()][std::size_t(c.toInt())] = true;
        zeilen.push_back(zeile);
    }
    const Rot r = KurseAGitter::ungedeckt(z, {"Bio", "Eng", "Frz"}, zeilen, m, 3);
    QStringList out;
    for (int s = 0; s < 3; ++s) {
        QString t;
        for (int c = 0; c < 3; ++c)
            t += r[std::size_t(s)][std::size_t(c)] ? 'X' : '.';
        out << t;
    }
    QCOMPARE(out.join('|'), rot);
    // Column 5 has a count of 9 but lies beyond the 3 classes passed in.
    QVERIFY(!r[0][5]);
    QVERIFY(!r[3][0]);
}

// No widget is created here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestKurseAGitter)
#include "tst_kurseagitter.moc"
