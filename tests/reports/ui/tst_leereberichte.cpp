// Every report and letter of both stages, run as the user runs it: the
// evaluation windows of the lower and the upper secondary and of the
// sports, the course windows' prints, the blocking overview, the course
// lists and the exchange table. Each on a year group with everything in
// place, and with no students, no choices, no courses or no course in a
// block: a report with nothing to print says so, truly, and begins no
// page; one that prints shows what is there, not a page with only its
// header.
#include "auswertung_fenster.h"
#include "support/ui/Bedienung.h"
#include "support/TestEnv.h"
#include "support/ui/PdfDialogs.h"

#include "reports/OStBeispiel.h"
#include "reports/SekIGenerator.h"

#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "blocking/BlockungsMethoden.h"
#include "blocking/ui/AustauschTab.h"
#include "blocking/ui/BlockungI_II.h"
#include "common/print/Drucken.h"
#include "common/ui/AutoButton.h"
#include "courses/ui/KurseF.h"
#include "courses/ui/KurseFach.h"
#include "lists/ui/Kurslisten.h"
#include "reports/ui/AuswertungOSt.h"
#include "reports/ui/AuswertungSEKI.h"
#include "reports/ui/AuswertungSport.h"
#include "support/ExternalTools.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QtTest>

#include <array>
#include <functional>

using Bedienung::ctl;

namespace {

// The order is fixed by position: a value indexes ZustandNamen and the erwartet array, and the
// braced lists in alleBerichte follow the same sequence. Zustaende is the count and must stay
// last; a new state needs a name, a case in zustandHerstellen and a further entry in each report's
// list.
enum Zustand { AllesDa, KeineSchueler, KeineWahlen, KeineKurse, KeinKursImBlock, Zustaende };
const char *const ZustandNamen[] = {"alles da", "keine Schüler", "keine Wahlen", "keine Kurse", "kein Kurs im Block"};

// One report as the user reaches it: the year group it needs, the window
// opened and set (its own notices at opening do not count), the print
// pressed.
struct Bericht {
    QString name;
    // Picks the sample data and the year group for the row: true builds the lower secondary and
    // makes 08 current, false builds the upper secondary and makes Q1 current.
    bool seki = false;
    // Runs before the test installs its PdfDialogs, which is why notices shown while opening never
    // reach the texts that are compared.
    std::function<void()> oeffnen;
    // Runs while PdfDialogs is the dialog service. Most of these look their window up with
    // existing(), so oeffnen must have run first in the same row.
    std::function<void()> drucken;
    // Per state: the message, or "druckt " and a word the page shows
    // beyond its header.
    std::array<QString, Zustaende> erwartet;
};

} // namespace

// Lets a Bericht travel through a QTest data column as a QVariant. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace and before the first addColumn or
// QFETCH of the type.
Q_DECLARE_METATYPE(Bericht)

class TestLeereBerichte : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void jederBerichtJederZustand_data();
    void jederBerichtJederZustand();
};

namespace {

// The expected messages are built with these two codes, so they must agree with the year group the
// sample data is created for. OStBeispiel::aufbauen is not passed a year group, so changing OSt
// alone would part the two.
const QString SekI = QStringLiteral("08");
const QString OSt = QStringLiteral("Q1");

// The states as the program leaves them: no students (deleted with their
// choices and memberships), no choices (the students without any, courses
// empty), no courses (deleted with their memberships, as the course
// windows' delete leaves them; the choices stay), no course in a block.
void zustandHerstellen(Zustand z)
{
    // Changes the tables directly and so must run after the sample data is built and before a
    // window reads it. AllesDa leaves the data alone, and Zustaende is listed only because it is
    // an enumerator.
    switch (z) {
    case AllesDa:
        break;
    case KeineSchueler:
        // Falls through on purpose: with the students gone, their choices and memberships must go
        // too, or rows would be left that point to nobody.
        Db::exec("DELETE FROM Schueler");
        [[fallthrough]];
    case KeineWahlen:
        Db::exec("DELETE FROM SchWahl_I");
        Db::exec("DELETE FROM SchWahl_II");
        Db::exec("DELETE FROM SchKurse");
        // The number of students is stored in the course row itself, so emptying SchKurse does not
        // change it; without this line the courses would still claim members.
        Db::exec("UPDATE Kurse SET KursSchZ = 0");
        break;
    case KeineKurse:
        // The choice tables are left filled here, which is why reports drawn from choices still
        // print in this state while those drawn from courses give a message.
        Db::exec("DELETE FROM SchKurse");
        Db::exec("DELETE FROM Kurse");
        break;
    case KeinKursImBlock:
        Db::exec("UPDATE Kurse SET Blocknummer = 0");
        break;
    case Zustaende:
        break;
    }
}

// Opens the window behind a numbered button of a route and casts it to the expected class. The
// cast yields null if the route leads to a window of another class, and callers use the result
// without testing it, so W has to match route and index.
template <class W>
W *fenster(const QString &route, int index)
{
    return qobject_cast<W *>(Routing::bringUp(Routing::buttonRoute(route, index)));
}

void klick(QWidget *w)
{
    // An AutoButton is driven through its own press and release handlers, both at the same point
    // inside it. Any other widget gets a simulated left click at its centre.
    if (auto *a = qobject_cast<AutoButton *>(w)) {
        a->Event_MouseDown(2, 2);
        a->Event_MouseUp(2, 2);
        return;
    }
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// ---- The lower-secondary evaluation ----

Bericht sekI(const QString &name, int bereich, int knopf, const QString &eingabe = QString())
{
    Bericht b;
    b.name = QStringLiteral("SEK I: ") + name;
    b.seki = true;
    // Captures by value because the lambda outlives this function: it is stored in the Bericht,
    // copied into the test data and run much later. A capture by reference would dangle.
    b.oeffnen = [=] {
        // Translates the area into the global art before the window instance is fetched: area 3
        // becomes 6, area 4 stays 4, and area 1 passes through as 1.
        globalsModule::art = bereich == 3 ? 6 : bereich == 4 ? 4 : bereich;
        // The flag is true for buttons 0, 3 and 11. These are the reports that go student by
        // student, and the ones whose expectation without students is "gibt es keine Schüler".
        AuswertungFenster::sekIWaehlen(AuswertungSEKI::instance(), bereich, knopf, knopf == 0 || knopf == 3 || knopf == 11,
                                       eingabe);
    };
    // Looks the window up when printing instead of capturing a pointer, so the stored report holds
    // no window from an earlier row.
    b.drucken = [] { AuswertungSEKI::existing()->AutoButton1_Action(); };
    return b;
}

// ---- The upper-secondary evaluation ----

Bericht ost(const QString &name, int knopf, const QString &eingabe = QString())
{
    Bericht b;
    b.name = QStringLiteral("Oberstufe: ") + name;
    // Each button takes its input from a different control: 6 from Fachpop1, 16 from a pair of
    // boxes, and the others, where they have an input, from Fachpop11. A report added with an
    // input must fit one of these branches.
    b.oeffnen = [=] {
        globalsModule::vorstuf = false;
        auto *w = fenster<AuswertungOSt>(QStringLiteral("Auswe"), 3);
        ctl<QRadioButton>(w, QStringLiteral("W_%1").arg(knopf))->setChecked(true);
        if (knopf == 6)
            ctl<QComboBox>(w, "Fachpop1")->setCurrentText(eingabe);
        else if (knopf == 16) {
            // The input for button 16 holds two subjects parted by a comma: "Deu,Mat" puts Deu
            // into the first box and Mat into the second.
            ctl<QComboBox>(w, "FachpopU_0")->setCurrentText(eingabe.section(',', 0, 0));
            ctl<QComboBox>(w, "FachpopU_1")->setCurrentText(eingabe.section(',', 1, 1));
        } else if (!eingabe.isEmpty()) {
            // Matches by the start of the entry, so the code alone, such as "PrN", finds an entry
            // that goes on after it. Without a match findText gives -1, which leaves the box with
            // no current entry.
            auto *pop = ctl<QComboBox>(w, "Fachpop11");
            pop->setCurrentIndex(pop->findText(eingabe, Qt::MatchStartsWith));
        }
    };
    b.drucken = [] { AuswertungOSt::existing()->druck3(true); };
    return b;
}

// ---- The sports evaluation ----

Bericht sport(const QString &name, int knopf, const QString &eingabe = QString())
{
    Bericht b;
    b.name = QStringLiteral("Sport: ") + name;
    // Button 0 needs a click on "alle", 4 and 8 a subject code in their own line edit, and 6 a
    // selection of courses. The remaining buttons use the radio button alone.
    b.oeffnen = [=] {
        auto *w = fenster<AuswertungSport>(QStringLiteral("Auswe"), 7);
        ctl<QRadioButton>(w, QStringLiteral("W_%1").arg(knopf))->setChecked(true);
        if (knopf == 0)
            klick(ctl<QPushButton>(w, "alle"));
        else if (knopf == 4 || knopf == 8)
            ctl<QLineEdit>(w, knopf == 4 ? "Fachkzl1" : "Fachkzl11")->setText(eingabe);
        else if (knopf == 6) {
            // Selects each top-level row, so the report covers the whole list, including courses
            // without students. With an empty list the loop does nothing and the report has to
            // cope with no selection.
            auto *kurse = ctl<QTreeWidget>(w, "KursList");
            for (int r = 0; r < kurse->topLevelItemCount(); ++r)
                kurse->topLevelItem(r)->setSelected(true);
        }
    };
    b.drucken = [] { AuswertungSport::existing()->AutoButton2_Action(); };
    return b;
}

// ---- The course windows, the blocking and its course lists ----

template <class W>
void fachWaehlen(W *w, const QString &code)
{
    // Looks for the exact code in the first column. If the subject is not listed, the current row
    // stays as the window set it, and the print is still pressed.
    auto *liste = ctl<QTreeWidget>(w, QStringLiteral("FachList"));
    const auto zeilen = liste->findItems(code, Qt::MatchExactly, 0);
    if (!zeilen.isEmpty())
        liste->setCurrentItem(zeilen.first());
}

// Serves two places: art 1 with the lower secondary and art 7 for the sports, which belong to the
// upper-secondary data and therefore pass seki as false.
Bericht kurseF(const QString &name, bool seki, int art, const QString &fach)
{
    Bericht b;
    b.name = name;
    b.seki = seki;
    b.oeffnen = [=] { fachWaehlen(fenster<KurseF>(QStringLiteral("KurseEinr"), art), fach); };
    b.drucken = [] { klick(ctl<AutoButton>(KurseF::existing(), "Druck")); };
    return b;
}

Bericht kurseFach(const QString &fach)
{
    Bericht b;
    b.name = QStringLiteral("Oberstufe: Kurse eines Fachs");
    b.oeffnen = [=] { fachWaehlen(fenster<KurseFach>(QStringLiteral("KurseEinr"), 3), fach); };
    b.drucken = [] { klick(ctl<AutoButton>(KurseFach::existing(), "AutoButton3")); };
    return b;
}

Bericht blockung(const QString &name, bool seki, int art)
{
    Bericht b;
    b.name = name;
    b.seki = seki;
    b.oeffnen = [=] { fenster<BlockungI_II>(QStringLiteral("Blocke"), art); };
    b.drucken = [] { BlockungI_II::existing()->AutoButton1_Action(); };
    return b;
}

Bericht kurslisten(const QString &name, bool seki, int art, const QString &fach)
{
    Bericht b;
    b.name = name;
    b.seki = seki;
    // The blocking window is opened first and the course lists are fetched after it, so each row
    // has both windows alive; cleanup deletes them in the opposite order.
    b.oeffnen = [=] {
        fenster<BlockungI_II>(QStringLiteral("Blocke"), art);
        Kurslisten *w = Kurslisten::instance();
        auto *faecher = ctl<QTreeWidget>(w, "FachList1");
        // Drops whatever the window selected by itself, so that only the wanted subject is
        // printed. If the subject is missing, nothing stays selected, and the expected message
        // then speaks of the whole area, not of the subject.
        faecher->clearSelection();
        const auto zeilen = faecher->findItems(fach, Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
        if (!zeilen.isEmpty())
            zeilen.first()->setSelected(true);
    };
    b.drucken = [] { klick(ctl<AutoButton>(Kurslisten::existing(), "AutoButton1")); };
    return b;
}

// This window is reached through a menu command instead of a button route. The print control is
// fetched as a plain QWidget, and klick finds out at run time which kind of button it is.
Bericht austausch()
{
    Bericht b;
    b.name = QStringLiteral("Oberstufe: Block-Tauschtabelle");
    b.oeffnen = [] { MenuCommands::run(QStringLiteral("TauschTab")); };
    b.drucken = [] { klick(ctl<QWidget>(AustauschTab::existing(), "Druck")); };
    return b;
}

// Builds the common sentence: "08" with "gibt es keine Schüler" gives "Im Jahrgang 08 gibt es
// keine Schüler; es wurde nichts gedruckt." The comparison is exact, so a change of wording in a
// report has to be made here or in the phrase passed in.
QString nichts(const QString &jahrgang, const QString &was)
{
    return QStringLiteral("Im Jahrgang %1 %2; es wurde nichts gedruckt.").arg(jahrgang, was);
}

using Erwartet = std::array<QString, Zustaende>;

// Takes the report by value and returns it with its five expectations. A list with fewer entries
// still compiles, as std::array fills the rest with empty strings; the test then fails with "no
// expectation".
Bericht mit(Bericht b, const Erwartet &e)
{
    b.erwartet = e;
    return b;
}

// Each report with what it does in the states AllesDa, KeineSchueler,
// KeineWahlen, KeineKurse, KeinKursImBlock: "druckt" and a word its pages
// show beyond their heads (", sagt" and the start of what it names left
// out), or the message ("…" at the end: its start) and no page.
QList<Bericht> alleBerichte()
{
    QList<Bericht> l;
    // ---- Lower secondary: area 1/2, the large area, A1 ----
    const QString s = nichts(SekI, QStringLiteral("gibt es keine Schüler"));
    const QString w = nichts(SekI, QStringLiteral("gibt es in diesem Bereich noch keine Wahlen"));
    const QString k = nichts(SekI, QStringLiteral("gibt es in diesem Bereich keine Kurse"));
    const QString b = nichts(SekI, QStringLiteral("ist in diesem Bereich noch kein Kurs in einen Block gesetzt"));
    const QString bs = nichts(SekI, QStringLiteral("sind in den Kursen der Blöcke noch keine Schüler"));
    // These three take the subject code and differ in what is lacking: niemand means no choice of
    // the subject, ohneKurse no course for it, ohneSchueler courses that have no members.
    const auto niemand = [](const char *f) { return nichts(SekI, QStringLiteral("hat niemand das Fach %1 gewählt").arg(QLatin1String(f))); };
    const auto ohneKurse = [](const char *f) {
        return nichts(SekI, QStringLiteral("hat das Fach %1 in diesem Bereich keine Kurse").arg(QLatin1String(f)));
    };
    const auto ohneSchueler = [](const char *f) {
        return nichts(SekI, QStringLiteral("hat das Fach %1 keinen Kurs mit Schülern").arg(QLatin1String(f)));
    };
    // This text is compared in full, with no "…" at the end, so 8a must be the only class the
    // report names.
    const QString klasse = QStringLiteral("Die Klasse 8a hat in den gewählten Bereichen keine Kurse: nicht gedruckt.\nEs wurde "
                                          "nichts gedruckt.");
    // Only the start is compared: the first student named must be Wiebke Bauer, and what follows
    // the line break is left open.
    const QString mitteilung = QStringLiteral("Wiebke Bauer (8a) hat keine Kurse: nicht gedruckt.\n…");
    // The words follow the source of each report. Lists of choices still print without courses,
    // because the choices stay. The list of blocks, courses and teachers still prints without
    // students, because the courses keep their blocks and teachers, so L06 is found in the first
    // three states.
    l << mit(sekI("Schüler mit ihren Wahlen", 1, 0), {"druckt Braun", s, w, "druckt Braun", "druckt Braun"})
      << mit(sekI("Fächerwahl und Schülerzahlen", 1, 2), {"druckt Latein", w, w, "druckt Latein", "druckt Latein"})
      << mit(sekI("Fach, Schüler, Ersatzwahlen", 1, 4, "Fra"), {"druckt Braun", niemand("Fra"), niemand("Fra"), "druckt Braun", "druckt Braun"})
      << mit(sekI("Blöcke, Kurse, Lehrer", 1, 5), {"druckt L06", "druckt L06", "druckt L06", k, b})
      << mit(sekI("Blöcke, Kurse, Schüler", 1, 7), {"druckt Braun", bs, bs, k, b})
      << mit(sekI("Fach, Kurse, Schüler", 1, 13, "Fra"), {"druckt Braun", ohneSchueler("Fra"), ohneSchueler("Fra"), ohneKurse("Fra"), "druckt Braun"})
      << mit(sekI("Einzelkurslisten", 1, 6, "Fra"),
             {"druckt Braun", "Kurs Französisch 1 hat keine Schüler: nicht gedruckt.\n…", "Kurs Französisch 1 hat keine Schüler: nicht gedruckt.\n…",
              ohneKurse("Fra"), "druckt Braun"})
      << mit(sekI("Kurse und Schüler der Klasse(n)", 1, 12), {"druckt Braun", klasse, klasse, klasse, "druckt Braun"})
      << mit(sekI("Mitteilung über die Kurszuordnungen", 1, 11), {"druckt Latein", s, mitteilung, mitteilung, "druckt Latein"});
    // The same buttons in the large area, with one difference: the table of choices and numbers
    // reports missing courses here, while in area 1 it still prints Latein from the choices alone.
    l << mit(sekI("großer Bereich: Schüler mit ihren Wahlen", 3, 0), {"druckt Braun", s, w, "druckt Braun", "druckt Braun"})
      << mit(sekI("großer Bereich: Fächerwahl und Schülerzahlen", 3, 2), {"druckt Geographie", w, w, k, "druckt Geographie"})
      << mit(sekI("großer Bereich: Fach, Schüler, Ersatzwahlen", 3, 4, "Deu"), {"druckt Braun", niemand("Deu"), niemand("Deu"), "druckt Braun", "druckt Braun"})
      << mit(sekI("großer Bereich: Blöcke, Kurse, Lehrer", 3, 5), {"druckt L27", "druckt L27", "druckt L27", k, b})
      << mit(sekI("großer Bereich: Blöcke, Kurse, Schüler", 3, 7), {"druckt Braun", bs, bs, k, b})
      << mit(sekI("großer Bereich: Fach, Kurse, Schüler", 3, 13, "Deu"), {"druckt Braun", ohneSchueler("Deu"), ohneSchueler("Deu"), ohneKurse("Deu"), "druckt Braun"})
      << mit(sekI("großer Bereich: Einzelkurslisten", 3, 6, "Deu"),
             {"druckt Braun", "Kurs Deutsch 1 hat keine Schüler: nicht gedruckt.\n…", "Kurs Deutsch 1 hat keine Schüler: nicht gedruckt.\n…",
              ohneKurse("Deu"), "druckt Braun"});
    // Ends in a line break and has no "…", because it serves two forms: after ", sagt " the check
    // adds the "…" itself, while the message-only states append it below.
    const QString religion = QStringLiteral("Kurs Religion 1 hat keine Schüler: nicht gedruckt.\n");
    // In these rows the state without blocks expects the same as the one with everything in place.
    // Without courses, the list of classes, courses and teachers still prints the subject, so the
    // word looked for changes from the teacher L14 to Religion.
    l << mit(sekI("A1: Fächerwahl und Schülerzahlen", 4, 1), {"druckt Religion", w, w, "druckt Religion", "druckt Religion"})
      << mit(sekI("A1: Schüler mit ihrer Wahl", 4, 3), {"druckt Braun", s, w, "druckt Braun", "druckt Braun"})
      << mit(sekI("A1: Klassen, Kurse, Lehrer", 4, 8), {"druckt L14", w, w, "druckt Religion", "druckt L14"})
      << mit(sekI("A1: Fach, Kurse, Schüler", 4, 9, "Rel"), {"druckt Fischer", ohneSchueler("Rel"), ohneSchueler("Rel"), ohneKurse("Rel"), "druckt Fischer"})
      // Religion 1 and 3 have no student even with everything in place.
      << mit(sekI("A1: Einzelkurslisten", 4, 10, "Rel"),
             {"druckt Fischer, sagt " + religion, religion + "…", religion + "…", ohneKurse("Rel"), "druckt Fischer, sagt " + religion});
    // Unlike the evaluation's block reports, the blocking overview still prints when no course has
    // a block; the word looked for is then a student's name instead of a teacher code.
    l << mit(kurseF(QStringLiteral("SEK I: Kursübersicht eines Fachs"), true, 1, QStringLiteral("Fra")),
             {"druckt Braun", ohneSchueler("Fra"), ohneSchueler("Fra"), ohneKurse("Fra"), "druckt Braun"})
      << mit(blockung(QStringLiteral("SEK I: Blockübersicht"), true, 1), {"druckt L06", "druckt L06", "druckt L06", k, "druckt Braun"})
      << mit(kurslisten(QStringLiteral("SEK I: Kurslisten"), true, 1, QStringLiteral("Fra")),
             {"druckt Braun", ohneSchueler("Fra"), ohneSchueler("Fra"), k,
              nichts(SekI, QStringLiteral("hat das Fach Fra keinen Kurs in einem Block"))});

    // ---- Upper secondary ----
    const QString os = nichts(OSt, QStringLiteral("gibt es keine Schüler"));
    const QString ok = nichts(OSt, QStringLiteral("gibt es in diesem Bereich keine Kurse"));
    // Shared by the course list of the evaluation, the course window and the course lists of the
    // blocking, so all three have to word this case alike.
    const QString deuOhne = nichts(OSt, QStringLiteral("hat das Fach Deu keinen Kurs mit Schülern"));
    const QString prn = nichts(OSt, QStringLiteral("hat niemand das Profil PrN als erstes gewählt"));
    const QString matrix = nichts(OSt, QStringLiteral("hat kein Fach der Liste Schüler in seinen Kursen"));
    const QString bedarf = nichts(OSt, QStringLiteral("gibt es in diesem Bereich keine Kurse mit Schülern"));
    const QString zugleich = nichts(OSt, QStringLiteral("hat niemand die Fächer Deu und Mat zugleich belegt"));
    const QString bloeckeOhne = nichts(OSt, QStringLiteral("sind in den Kursen der Blöcke 1 bis 13 noch keine Schüler"));
    // Stands outside the common sentence and names no year group; the whole text is compared, and
    // it serves all three states without students in courses.
    const QString kombi = QStringLiteral("Keine Kombinationen gefunden!");
    // The list of the students with their courses prints the names where
    // no course is stored: the names are what it shows. The lists of a
    // kind of choice say that none is stored, as the sports window's does.
    const QString keineProfilwahlen = nichts(OSt, QStringLiteral("gibt es noch keine Profilwahlen"));
    // Button 14 expects the same word in all five states, as it shows the profiles themselves. The
    // confirmation, button 13, names Anna Adler when the choices are gone but still prints from
    // the choices when only the courses are gone, unlike the lower-secondary letter, which then
    // gives a message.
    l << mit(ost("alle Schüler mit ihren Wahlen", 0), {"druckt MAT", os, "druckt Adler", "druckt Adler", "druckt MAT"})
      << mit(ost("Profilwahl, Ergebnisübersicht", 1),
             {"druckt Naturwissenschaften", nichts(OSt, QStringLiteral("gibt es noch keine Profilwahlen")),
              nichts(OSt, QStringLiteral("gibt es noch keine Profilwahlen")), "druckt Naturwissenschaften", "druckt Naturwissenschaften"})
      << mit(ost("Fächerwahl, Ergebnisübersicht", 2),
             {"druckt Geschichte", nichts(OSt, QStringLiteral("gibt es noch keine Wahlen")), nichts(OSt, QStringLiteral("gibt es noch keine Wahlen")),
              "druckt Fußball", "druckt Geschichte"})
      << mit(ost("Kursbedarf", 3), {"druckt Geschichte", bedarf, bedarf, bedarf, "druckt Geschichte"})
      << mit(ost("Planung Lehrereinsatz", 4), {"druckt MUE", "druckt MUE", "druckt MUE", ok, "druckt MUE"})
      << mit(ost("Blöcke - Kurse - Lehrer", 5),
             {"druckt MUE", "druckt MUE", "druckt MUE", ok, nichts(OSt, QStringLiteral("ist in diesem Bereich noch kein Kurs in einen Block gesetzt"))})
      << mit(ost("Kurs-/Fachlisten", 6, "Deu"), {"druckt Adler", deuOhne, deuOhne, deuOhne, "druckt Adler"})
      << mit(ost("Blöcke - Kurse - Schülernamen", 7),
             {"druckt Adler", bloeckeOhne, bloeckeOhne, ok, nichts(OSt, QStringLiteral("ist in den Blöcken 1 bis 13 kein Kurs gesetzt"))})
      << mit(ost("Überschneidungsmatrix", 8), {"druckt Tur", matrix, matrix, matrix, "druckt Tur"})
      << mit(ost("mögl. Fächerkombinationen", 9), {"druckt Viererkombinationen", kombi, kombi, kombi, "druckt Viererkombinationen"})
      << mit(ost("alle Schüler mit ihren Profilen", 10), {"druckt Gesellschaft", os, keineProfilwahlen, "druckt Gesellschaft", "druckt Gesellschaft"})
      << mit(ost("Profil mit Ersatzwahlen", 11, "PrN"),
             {"druckt Adler", nichts(OSt, QStringLiteral("hat niemand das Profil PrN gewählt")),
              nichts(OSt, QStringLiteral("hat niemand das Profil PrN gewählt")), "druckt Adler", "druckt Adler"})
      << mit(ost("Profil mit Kernfächern", 12, "PrN"), {"druckt Adler", prn, prn, "druckt Adler", "druckt Adler"})
      << mit(ost("Bestätigung der Kurswahl", 13),
             {"druckt Biologie", os, QStringLiteral("Anna Adler hat keine Kurse: nicht gedruckt.\n…"), "druckt Biologie", "druckt Biologie"})
      << mit(ost("Profile und ihre Fächer", 14), {"druckt MUE", "druckt MUE", "druckt MUE", "druckt MUE", "druckt MUE"})
      << mit(ost("Profilliste mit Schülern", 15, "PrN"), {"druckt Adler", prn, prn, "druckt Adler", "druckt Adler"})
      << mit(ost("Prüfliste zweier Fächer", 16, "Deu,Mat"), {"druckt Adler", zugleich, zugleich, zugleich, "druckt Adler"})
      << mit(ost("alle Schüler mit ihren Sportwahlen", 17),
             {"druckt Schwimmen", os, nichts(OSt, QStringLiteral("gibt es noch keine Sportwahlen")), "druckt Schwimmen", "druckt Schwimmen"});
    // Without courses the two course prints differ: the course window names the subject Deu, while
    // the course lists speak of the whole area.
    l << mit(kurseFach(QStringLiteral("Deu")),
             {"druckt Adler", deuOhne, deuOhne, nichts(OSt, QStringLiteral("hat das Fach Deu in diesem Bereich keine Kurse")), "druckt Adler"})
      << mit(blockung(QStringLiteral("Oberstufe: Blockübersicht"), false, 3), {"druckt MUE", "druckt MUE", "druckt MUE", ok, "druckt Adler"})
      << mit(kurslisten(QStringLiteral("Oberstufe: Kurslisten"), false, 3, QStringLiteral("Deu")),
             {"druckt Adler", deuOhne, deuOhne, ok, nichts(OSt, QStringLiteral("hat das Fach Deu keinen Kurs in einem Block"))})
      // The table of block names has nothing of the students or courses.
      << mit(austausch(), {"druckt Oberstufenprogramm", "druckt Oberstufenprogramm", "druckt Oberstufenprogramm",
                           "druckt Oberstufenprogramm", "druckt Oberstufenprogramm"});

    // ---- Sports ----
    const QString sw = nichts(OSt, QStringLiteral("gibt es noch keine Sportwahlen"));
    const QString sk = nichts(OSt, QStringLiteral("gibt es keine Sportkurse"));
    const QString sb = nichts(OSt, QStringLiteral("ist noch kein Sportkurs in einen Block gesetzt"));
    // Belongs to the report on choices, the next one to the report on memberships. The sports
    // window says "der Sport Vol" where the course window says "das Fach Vol", so their messages
    // cannot be shared.
    const QString vol = nichts(OSt, QStringLiteral("hat niemand das Fach Vol gewählt"));
    const QString volOhne = nichts(OSt, QStringLiteral("hat der Sport Vol keinen Kurs mit Schülern"));
    // Fußball 2 and three other courses have no student even with
    // everything in place.
    const QString fussball = QStringLiteral("Kurs Fußball 2 hat keine Schüler: nicht gedruckt.\n");
    // Once nobody is in a course, the first one named is Fußball 1; with everything in place that
    // course has students and the notice starts with Fußball 2.
    const QString alleLeer = QStringLiteral("Kurs Fußball 1 hat keine Schüler: nicht gedruckt.\n…");
    l << mit(sport("Schüler mit ihren Wahlen", 0), {"druckt Adler", os, sw, "druckt Adler", "druckt Adler"})
      << mit(sport("Kurswahl und Schülerzahlen", 2), {"druckt Fußball", sw, sw, "druckt Fußball", "druckt Fußball"})
      << mit(sport("Kurs, Schüler, Ersatzwahlen", 4, "Vol"), {"druckt Adler", vol, vol, "druckt Adler", "druckt Adler"})
      << mit(sport("Blöcke (Halbjahre), Kurse, Lehrer", 5), {"druckt GRU", "druckt GRU", "druckt GRU", sk, sb})
      << mit(sport("Einzelkurslisten", 6), {"druckt Dietrich, sagt " + fussball, alleLeer, alleLeer, sk, "druckt Dietrich, sagt " + fussball})
      << mit(sport("Blöcke (Halbjahre), Kurse, Schüler", 7),
             {"druckt Becker", nichts(OSt, QStringLiteral("sind in den Sportkursen der Blöcke noch keine Schüler")),
              nichts(OSt, QStringLiteral("sind in den Sportkursen der Blöcke noch keine Schüler")), sk, sb})
      << mit(sport("Kurse, Schüler", 8, "Vol"),
             {"druckt Özdemir", volOhne, volOhne, nichts(OSt, QStringLiteral("hat der Sport Vol keine Kurse")), "druckt Özdemir"})
      << mit(kurseF(QStringLiteral("Sport: Kursübersicht einer Sportart"), false, 7, QStringLiteral("Vol")),
             {"druckt Özdemir", nichts(OSt, QStringLiteral("hat das Fach Vol keinen Kurs mit Schülern")),
              nichts(OSt, QStringLiteral("hat das Fach Vol keinen Kurs mit Schülern")),
              nichts(OSt, QStringLiteral("hat das Fach Vol in diesem Bereich keine Kurse")), "druckt Özdemir"});
    return l;
}

} // namespace

void TestLeereBerichte::init()
{
    // Runs before each row, so print state and print settings changed by one report do not carry
    // over to the next.
    Drucken::reset();
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
    // Sends the print through the preview, whose hook the test replaces with one that confirms at
    // once.
    globalsModule::vorschau = true;
    globalsModule::gThePrintSettings =
        QStringLiteral("Paper=A4;Orientation=Portrait;MarginLeft=0;MarginTop=0;MarginRight=0;MarginBottom=0");
}

void TestLeereBerichte::cleanup()
{
    // Runs after each row, also when a check failed and left the test function early. The windows
    // are single instances, so one left alive would show the next row the data of this one;
    // deleting a null pointer does nothing. The row's TestEnv, a local of the test function, is
    // already gone by now.
    BlockungsMethoden::blowindow = false;
    delete Kurslisten::existing();
    delete BlockungI_II::existing();
    delete AuswertungSEKI::existing();
    delete AuswertungOSt::existing();
    delete AuswertungSport::existing();
    delete KurseF::existing();
    delete KurseFach::existing();
    delete AustauschTab::existing();
}

void TestLeereBerichte::jederBerichtJederZustand_data()
{
    // The column types must be the ones QFETCH names, so the state travels as an int and is cast
    // back to Zustand where it is used.
    QTest::addColumn<Bericht>("bericht");
    QTest::addColumn<int>("zustand");
    // Crosses the reports with the states, five rows for each report. A row name such as "SEK I:
    // Blockübersicht / keine Kurse" lets a single case be picked out and run.
    for (const Bericht &b : alleBerichte())
        for (int z = 0; z < Zustaende; ++z)
            QTest::newRow(qPrintable(b.name + QStringLiteral(" / ") + QString::fromUtf8(ZustandNamen[z]))) << b << z;
}

void TestLeereBerichte::jederBerichtJederZustand()
{
    QFETCH(Bericht, bericht);
    QFETCH(int, zustand);
    // A new environment for each row, so what zustandHerstellen deletes is not missing in the next
    // one.
    TestEnv env;
    if (bericht.seki) {
        SekIGenerator::erzeuge(SekI, {12, 2, 7});
        // Every subject with courses has its base course, as the choice
        // entry makes them.
        QSqlQuery q = Db::exec("SELECT DISTINCT Art, FachKuerzel, KursArt FROM Kurse");
        // The groups are read to the end before anything is inserted, because Fixture::course adds
        // to the same table the query is reading.
        QList<QVariantList> gruppen;
        while (q.next())
            gruppen << QVariantList {q.value(0), q.value(1), q.value(2)};
        // Adds course "0" once for each combination of Art, subject and KursArt, as the query
        // returns distinct rows.
        for (const QVariantList &g : gruppen)
            Fixture::course(SekI, g[0].toInt(), g[1].toString(), QStringLiteral("0"), g[2].toString());
    } else
        OStBeispiel::aufbauen(12);
    // The state comes before the year group is made current and the window opened, so both see the
    // reduced data and not the full sample.
    zustandHerstellen(Zustand(zustand));
    YearGroupChoice::makeCurrent(bericht.seki ? SekI : OSt);
    bericht.oeffnen();
    // Created only after the window is open, so texts() holds nothing but what the print itself
    // says.
    PdfDialogs dialoge;
    dialoge.pdfPath = env.root() + QStringLiteral("/bericht.pdf");
    dialoge.printAnswer = true;
    Dialogs::setService(&dialoge);
    Drucken::zeigeVorschau = [] { globalsModule::gPrintOkay = true; }; // the preview's print button
    bericht.drucken();
    // Put back before the checks, because a failing QVERIFY2 returns at once, and the service must
    // not keep pointing to dialoge, a local object.
    Dialogs::setService(&env.dialogs);
    QString text;
    int seiten = 0;
    // No file means nothing was printed: the text stays empty and the page count 0, which is what
    // the message-only states expect.
    if (QFile::exists(dialoge.pdfPath)) {
        const ExternalTools::Result r = ExternalTools::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dialoge.pdfPath, QStringLiteral("-")});
        text = QString::fromUtf8(r.output);
        // pdftotext ends each page with a form feed, so their number is the number of pages: a
        // file of two pages gives 2.
        seiten = int(text.count(QLatin1Char('\f')));
    }
    const QStringList texte = dialoge.texts();
    const QString erwartet = bericht.erwartet[std::size_t(zustand)];
    QVERIFY2(!erwartet.isEmpty(), "no expectation");
    // What is said: all of it, or its start where it ends in "…".
    const auto gesagt = [&](const QString &meldung) {
        // This is what the dialogs said, joined by line breaks; inside the lambda it hides the
        // outer text, which holds the printed pages.
        const QString text = texte.join(QLatin1Char('\n'));
        // With "…" at the end, exactly one dialog must have appeared and its text must start with
        // what precedes the sign. Without it, the list of dialogs must be that single text, so a
        // second notice fails in both cases.
        return meldung.endsWith(QChar(0x2026)) ? texte.size() == 1 && text.startsWith(meldung.chopped(1)) : texte == QStringList {meldung};
    };
    if (erwartet.startsWith(QLatin1String("druckt "))) {
        // "druckt " has 7 characters. From "druckt Dietrich, sagt Kurs Fußball 2 …" this leaves
        // Dietrich as the word, and the next line takes the part from "Kurs" on; without ", sagt "
        // that part is empty.
        const QString wort = erwartet.mid(7).section(QStringLiteral(", sagt "), 0, 0);
        const QString sagt = erwartet.section(QStringLiteral(", sagt "), 1);
        QVERIFY2(seiten > 0, qPrintable(QStringLiteral("no page; said: ") + texte.join(QLatin1Char('|'))));
        // A word of what is there, not only the heads.
        QVERIFY2(text.contains(wort), qPrintable(text.simplified().left(300)));
        // A report that prints and has no notice listed must stay silent: one unexpected dialog
        // fails the row even when the pages are right.
        if (sagt.isEmpty())
            QVERIFY2(texte.isEmpty(), qPrintable(texte.join(QLatin1Char('|'))));
        else
            QVERIFY2(gesagt(sagt + QChar(0x2026)), qPrintable(texte.join(QLatin1Char('|'))));
    } else {
        // Both conditions are needed: the right message alone would let a report pass that also
        // begins a page with only its header.
        QVERIFY2(gesagt(erwartet), qPrintable(texte.join(QLatin1Char('|'))));
        QVERIFY2(seiten == 0, qPrintable(text.simplified().left(300)));
    }
}

// Supplies main with the application object that the windows need. The class is declared in this
// source file, so the moc output has to be included here as well.
QTEST_MAIN(TestLeereBerichte)
#include "tst_leereberichte.moc"
