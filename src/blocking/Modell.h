#pragma once
// The blocking model of one area of one year group: its courses, its
// students, which student sits in which course, which course lies in which
// block, and the block counts. The blocking window loads it, every
// placement and move changes only the model, and the window's save writes it
// back.
//
// A plain value: copy it to try something out, assign the copy back to
// return to the saved state, compare two models with ==. Its operations
// change memory only and never open a dialog: they return what the window
// has to show (Ergebnis, Ladebericht), and a question the user must answer
// comes in as a callback (Frage) that the window supplies.
//
// Rows are numbered as the program's tables are: course rows 1..KursZahl(),
// student rows 1..SchZahl(), row 0 never a course or student. Every access
// is bounds-checked and throws std::out_of_range outside the model.
#include "blocking/Automatik.h"
#include "blocking/Bloecke.h"
#include "blocking/Fachblockung.h"
#include "blocking/Kurssuche.h"
#include "common/db/Array2.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/Stand.h"
#include "common/text/Kurzname.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace BlockungsMethoden {

// Occupancy Blo(b, k, s) over block planes 0..MaxBlock, course rows and
// student rows. Blo(0, r, s): student s waits in row r. Blo(b, k, s), b >= 1:
// s sits in course k in block b (a course in a double block also marks its
// halves). Blo(b, k, 0): course k lies in block b. Blo(b, 0, 0): block b is
// in use. Every change goes through set(), which keeps a count per (block,
// student) of the course rows k >= 1 that mark the student, so the free-in-
// block test is O(1).
class BloTabelle {
public:
    BloTabelle() { resize(MaxBlock, 1, 1); }

    // New bounds (inclusive); every mark false, every count 0.
    void resize(int ubBlock, int ubKurs, int ubSch);
    int ub1() const { return m_ub1; }
    int ub2() const { return m_ub2; }
    int ub3() const { return m_ub3; }

    bool operator()(int b, int k, int s) const { return m_marks[index(b, k, s)] != 0; }
    // The marks of student s in plane b, one per course row 0..ub2(), for
    // scans over all courses: marke(b, s, k) without a check per row.
    struct Spalte {
        const unsigned char *p;
        std::size_t schritt;
        bool operator[](int k) const { return p[std::size_t(k) * schritt] != 0; }
    };
    Spalte spalte(int b, int s) const
    {
        return {m_marks.data() + index(b, 0, s), std::size_t(m_ub3 + 1)};
    }
    void set(int b, int k, int s, bool value);

    // Number of course rows k >= 1 with Blo(b, k, s) set.
    int belegt(int b, int s) const
    {
        check(b, 0, s);
        return m_count[std::size_t(b) * std::size_t(m_ub3 + 1) + std::size_t(s)];
    }

    bool operator==(const BloTabelle &o) const
    {
        return m_ub1 == o.m_ub1 && m_ub2 == o.m_ub2 && m_ub3 == o.m_ub3 && m_marks == o.m_marks;
    }
    bool operator!=(const BloTabelle &o) const { return !(*this == o); }

private:
    std::size_t index(int b, int k, int s) const
    {
        check(b, k, s);
        return (std::size_t(b) * std::size_t(m_ub2 + 1) + std::size_t(k)) * std::size_t(m_ub3 + 1) + std::size_t(s);
    }
    void check(int b, int k, int s) const;

    int m_ub1 = 0, m_ub2 = 0, m_ub3 = 0;
    std::vector<unsigned char> m_marks;
    std::vector<int> m_count; // (block, student)
};

// One course row; the columns of the course table ku(k, 0..8) by name.
struct Kurs {
    qint64 nummer = 0;    // 0: KursNummer of the Kurse row
    qint64 block = 0;     // 1: 0 not placed, 1..21; always 0 for a base course
    qint64 status = 0;    // 2: 0 normal, 1 single course of its group, 2 frozen or locked;
                          //    another stored value stays and counts as "not 0"
    qint64 pool = 0;      // 3: row of the group's base course (its pool row)
    qint64 platziert = 0; // 4: students sitting in the course in its block
    qint64 wartend = 0;   // 5: students waiting in this row (Blo(0, row, s))
    qint64 parallel = 0;  // 6: numbered courses of the group
    qint64 stunden = 0;   // 7: weekly hours; above 2 is a 4-hour course
    qint64 erhoeht = 0;   // 8: 1 on every row of a raised-level ("eA") group
    QString label;        // KuNam 0: subject code and course number, "Deu2"; "Deu0" the base
                          //          course, "DEU1" a raised-level course
    QString lehrer;       // KuNam 1: teacher code of a numbered course

    // Column c (0..8) of the course table.
    qint64 &spalte(int c);
    qint64 spalte(int c) const { return const_cast<Kurs *>(this)->spalte(c); }
    bool operator==(const Kurs &o) const;
};

// One student row; the columns of the student table SchNam(s, 0..4).
struct Schueler {
    QString nummer;  // 0: SchNummer as decimal text
    QString name;    // 1
    QString vorname; // 2
    QString klasse;  // 3
    QString schutz;  // 4: "2" = protected against course exchange

    QString &spalte(int c);
    bool operator==(const Schueler &o) const;
};

// What an operation did, and the message the window shows about it (empty
// when there is nothing to show).
struct Ergebnis {
    bool erfolg = false;
    QString meldung;
};

// A yes/no question that an operation needs answered, such as
// globalsModule::ConfirmEintrag; the argument is the object of the question
// ("der Schüler Abel, Anna (Nr. 1) in den Kurs Eng2"). An empty function
// answers "Abbruch".
using Frage = std::function<bool(const QString &objekt)>;

// What a load has to tell the user, in order: a failed read (the model is
// then empty) or the notices of the load, each one message box.
struct Ladebericht {
    std::optional<Db::Error> fehler;
    QStringList meldungen;
};

// What inserting unplaced students did: how many went into a course, how
// many were tried in vain, and the refusals the exchange service gave (the
// window shows them).
struct Einfuegung {
    int eingefuegt = 0;
    int offen = 0;
    QStringList meldungen;
};

struct Uebernahme;

class Modell {
public:
    // Empty, as before any load.
    Modell();

    // ---- Loading ----
    // Replaces the courses, students and occupancy by area art of the year
    // group from the database, walking the area's subject list of the
    // value. The block counts stay as they are. Reads only.
    Ladebericht leseKurse(const Jahrgang &jahrgang, int art);
    // The year group it was loaded for: its name, and the whole value.
    const QString &jahrgang() const { return m_jahrgang.name; }
    const Jahrgang &jahrgangWert() const { return m_jahrgang; }
    int art() const { return m_art; }

    // ---- Contents ----
    int KursZahl() const { return m_kursZahl; }
    int SchZahl() const { return m_schZahl; }
    // Course rows 0 .. kursUb() (every Kurse row of the area plus one, so
    // subjects that were not loaded leave spare rows above KursZahl()).
    Kurs &kurs(int k) { return m_kurse.at(std::size_t(k)); }
    const Kurs &kurs(int k) const { return m_kurse.at(std::size_t(k)); }
    int kursUb() const { return int(m_kurse.size()) - 1; }
    // Student rows 0 .. schuelerUb() = SchZahl() + 1.
    Schueler &schueler(int s) { return m_schueler.at(std::size_t(s)); }
    const Schueler &schueler(int s) const { return m_schueler.at(std::size_t(s)); }
    int schuelerUb() const { return int(m_schueler.size()) - 1; }
    bool Blo(int b, int k, int s) const { return m_blo(b, k, s); }
    const BloTabelle &belegung() const { return m_blo; }
    // Row of the student with this SchNummer (the first loaded), 0 if none.
    int SchuelerZeile(qint64 schNummer) const { return m_index.value(schNummer, 0); }
    bool geschuetzt(int s) const { return m_schueler.at(std::size_t(s)).schutz == QLatin1String("2"); }
    // The twins among the students (the year group's, as loaded): what its
    // lists and prints add to one of them.
    Kurzname::Zwillinge zwillinge() const;
    // A loaded course has more than 2 weekly hours.
    bool stund4() const { return m_stund4; }
    // Description of the last exchange-chain search.
    const QString &Folge() const { return m_folge; }

    // Set by the window; the load keeps them.
    int BlockZahl = 0;  // whole blocks in use, at most 13
    int BlockZahl4 = 0; // double blocks in use, at most 4
    // Set by every completed SchWechsel; the course lists clear it when they
    // open and redraw the blocking window when they close with it set.
    bool wechsel = false;

    // ---- Student placement ----
    // False for a protected student; else whether no course marks s in b
    // (for a double block, nor in either half).
    bool SchPasstInBlock(int s, int b) const
    {
        if (geschuetzt(s) || b < 0 || b > MaxBlock)
            return false;
        for (int e : ebenen(b))
            if (m_blo.belegt(e, s) != 0)
                return false;
        return true;
    }
    // Unchecked: student s leaves waiting row r for course k in block b.
    void SchInKurSetz(int b, int k, int s, int r);
    // Puts a waiting student into course k when free in its block; a frozen
    // course asks frage("der Schüler") first.
    void SchInKur(int s, int k, bool &placed, const Frage &frage);
    void SchAusKur(int s, int k);
    // Moves student s into placed course t, from course f or (f = 0) from
    // the waiting row; a student not waiting there is refused with the
    // message "<name>, falscher Kurs:<row>-<target>".
    Ergebnis SchWechsel(int s, int t, int f);

    // ---- Course placement ----
    // Puts course k into block b (1..MaxBlock) together with every student
    // who waits in its waiting row (the group's pool for a course of status
    // 0, the course's own row otherwise) and is free in b; the others go on
    // waiting. A course that lies in another block is taken out of it first,
    // so a course is never in two blocks. A base course, a course already in
    // b and a block outside 1..MaxBlock change nothing.
    void KursInBlock(int k, int b);
    // Takes course k out of block b, the block it lies in: its students go
    // back to its waiting row and lose their protection mark. A course that
    // does not lie in b is left alone.
    void KursAusBlock(int k, int b);
    // Takes a placed course out of its block.
    void KursZurueck(int k);
    // Takes every placed numbered course of the subject (exact code) back.
    void FachZurueck(const QString &code);
    // The students marked in course k in block b (block 0: waiting in row
    // k), ascending: list[0] = their number, list[1..] their rows. Students
    // beyond the list's room are not stored.
    void LeseSchuelerAusKurs(int b, int k, std::vector<int> &list) const;

    // ---- Block occupancy, as the count captions show it ----
    // Students sitting in the courses of block b (1..MaxBlock).
    int blockLast(int b) const;
    // Caption of count label index (0..12, 14, 16, 18, 20): under whole
    // block b the load of b, for a double block with its half "a"; the
    // labels 14..20 the half "b" with its double block. Another index
    // throws std::out_of_range.
    int SchBl(int index) const;
    // The count the searches read for block n (1..MaxBlock): SchBl(n - 1),
    // for a half "a" the label of its double block.
    int SchBlVonBlock(int n) const;

    // ---- Balancing ----
    // list: rows 1..n = placed parallel courses; columns 0 deviation, 1
    // course row, 2 size when filled, 3 unused. A frozen target asks frage
    // before a student moves; a refusal holds for the rest of the call.
    void KursAusgleich(qint64 n, Array2<qint64> &list, const Frage &frage);
    void AusgleichAlle();

    // ---- Course locks of the course lists ----
    // Locks course k against moves: status 2. The students it holds stay.
    void KursSperren(int k);
    // Releases a locked course (status 2): status 0, and the students it
    // keeps waiting in its own row go to the group's pool. False, and
    // nothing changed, for any other status and for a course that keeps
    // students but whose group has no pool row.
    bool KursFreigeben(int k);

    // ---- Searches of a subject (read only) ----
    // Result lists are owned and sized by the caller; nothing is written
    // beyond their last element.
    void SucheAlleKurseFach(const QString &code, std::vector<int> &list, int &count) const;
    void SucheGeblKurseFach(const QString &code, std::vector<int> &list, int &count) const;
    void SucheSchuelerUmwahl(const QString &code, std::vector<int> &list, std::vector<int> &courses) const;
    // excluded: element 0 = number of blocks listed, 1.. the block numbers.
    void SucheWechselkurseZuFach(const QString &code, const std::vector<int> &excluded, std::vector<int> &list,
                                 int &count) const;
    void SucheProblemkurs(int s, int block, const std::vector<int> &excluded, std::vector<int> &list,
                          int &count) const;

    // ---- Subject blocking (read only but KombinSetzen) ----
    // The first course row whose label begins with the code decides: more
    // than 2 weekly hours. False when no row has the code.
    bool PruefeSt4(const QString &code) const;
    // The subject's numbered courses that lie in no block, ascending, into
    // list[1..count]; none when the code occurs in ohneFach (without regard
    // to case, so "Deu" there also leaves out "DEU").
    void SucheNgeblKurseFach(const QString &code, const QString &ohneFach, std::vector<int> &list, int &count) const;
    // The candidate blocks of the setting mode, in the order the search
    // tries them.
    std::vector<int> BloeckeFach(const Fachmodus &modus) const;
    // Block combinations for the kursAnzahl unplaced courses of the subject
    // whose base course is basisKurs, ranked, evaluated; nothing changes.
    Fachsuche SuchBloeckeFuerFach(int basisKurs, int kursAnzahl, const Fachmodus &modus) const;
    // Completes the short clean proposals at the head of rang with the
    // empty blocks leereBloecke (element 0 their number) and marks every
    // block of a proposal with at most 2 problem students in which too few
    // of the pool schue (element 0 their number) are free.
    void BewerteVorschlag(Rangliste &rang, const std::vector<int> &schue, int kursAnzahl,
                          const std::vector<int> &leereBloecke) const;
    // Choosing subject code in the subject list (schuelerOhneKurs = its
    // unplaced students as the list shows them): switches the setting mode
    // between the 4-hour and the 2-hour mode by the subject's hours (the
    // window then shows and applies that mode), finds its unplaced courses
    // and searches when there are 2 to 7 of status 0.
    Fachwahl FachlistChange(const QString &code, int schuelerOhneKurs, const QString &ohneFach,
                            Fachmodus &modus) const;
    // Applies a proposal: the subject's unplaced courses of status 0, in row
    // order, go into the blocks it names; a course without a name stays
    // unplaced. The courses placed are balanced. Returns them.
    std::vector<int> KombinSetzen(const QString &code, const QString &ohneFach, const QString &vorschlag);
    // Is s free in block b, at once or after an exchange chain in his other
    // subjects? The answer of SchWechselPruefExtrem(s, -b, 0) in test mode,
    // without touching Folge.
    bool kannFreiwerden(int s, int b) const;

    // ---- Swap check and block exchange search (read only) ----
    // Could s, busy in block b, be freed there by changing into parallel
    // courses of status 0 in other blocks, one change after another, without
    // returning to a block of the chain? At most 2 changes for up to two
    // whole blocks, 3 for three, 5 from four on. Only answers.
    bool SchPruefExtrem(int s, int b) const;
    // For a course holding placed students: per block 1..21 the number of
    // its students that stop it from moving there (blfr[b]); its own block
    // and blocks it may not take get all its students. schue receives the
    // students ([0] their number). A course without placed students sets
    // only blfr[0..BlockZahl] to 1000. With modus.CheckExtrem a busy student
    // whom a swap chain frees does not count (a protected one always does).
    void suchBloeckeFuerTausch(int k, Problemzahlen &blfr, std::vector<int> &schue, const Fachmodus &modus) const;
    // Has placed course k a whole block 1..BlockZahl without problem
    // students ("Tausch?")?
    bool kannBlockWechseln(int k, const Fachmodus &modus) const;
    // The course search's counts for k with the swap check of this model.
    Problemzahlen einzelZahlen(int k, const Fachmodus &modus) const;

    // ---- Automatic setting ----
    // Subject by subject: the subjects with 2..7 unplaced courses of status
    // 0 and unplaced students, not excluded by ohneFach and fitting the
    // mode, are searched; the one with the fewest clean proposals is set
    // from one of them at random, and again, until none is left, one has no
    // clean proposal (meldung) or the user stops. Without alleFaecher only
    // the next subject and its proposals are returned; nothing changes.
    Fachautomatik FachPruefSetz(bool alleFaecher, const QString &ohneFach, Fachmodus modus, const Laufumgebung &lauf);
    // The single courses (status 1 or 2, unplaced, fitting the mode, not
    // excluded) into blocks 1..BloZ without problem students, at random
    // among them; a course without one starts BlockTausch. At most four
    // passes; the stop request is read before every block of a scan.
    Einzelautomatik EinzelSetz(const QString &ohneFach, const Fachmodus &modus, int BloZ, const Laufumgebung &lauf);
    // Block exchange: single courses placed by the run (negative entries of
    // kurse[1..n]) move to the lowest free block the mode admits, and after
    // each move the waiting ones (positive entries) are tried again; each
    // placed lowers fehler. At most two passes, none once fehler is 0.
    void BlockTausch(std::vector<int> &kurse, int n, int &fehler, const Fachmodus &modus, int BloZ, int &tausche);
    // The same for the waiting course at position i only, in at most three
    // passes; ends once it is placed (found).
    void BlockTauschKurs(int i, std::vector<int> &kurse, int n, int &fehler, bool &found, const Fachmodus &modus,
                         int BloZ, int &tausche);
    // The blocks the exchange admits: mode 1 the double blocks, mode 2 the
    // whole blocks above them, mode 3 none, else 1..BloZ.
    bool TauschBlockZugelassen(int b, const Fachmodus &modus, int BloZ) const;

    // ---- Hour modes and the course search (read only) ----
    // May course k go into block b in the setting mode (st4, BlockZahlMax4)?
    // 4-hour courses take whole blocks, up to BlockZahlMax4 in the modes 0
    // and 3 but never above BlockZahl; 2-hour courses take the whole blocks
    // above the double blocks and the half blocks in use; mode 1 admits only
    // 4-hour, mode 2 only 2-hour courses.
    bool KursPasstZuBock(int k, int b, const Fachmodus &modus) const;
    // Does the subject group (exact three-character label) belong to mode
    // st4? The first course row of the group decides; false when none.
    bool StundenzahlPasst(const QString &gruppe, int st4) const;
    // For course k, per admissible block the candidates (the pool still to
    // be placed, else the course's own students) who already sit there;
    // with modus.CheckExtrem only those pruefExtrem cannot free (protected
    // students always count).
    Kurssuche suchBloeckeFuerKurs(int k, const Fachmodus &modus, const Freitest &pruefExtrem) const;
    // Rounded average course size of the label's subject group; groesse
    // gets the group's students, placed or not.
    int kursgroesse(const QString &label, qint64 &groesse) const;

    // ---- Inserting unplaced students ----
    // Tries student s in the placed courses kurse[1..n] in turn, at once or
    // through an exchange chain, until one takes him; a refusal's message
    // goes to meldungen and the next course is tried. True when placed.
    bool SchuelerEinfuegen(int s, const std::vector<int> &kurse, int n, QStringList &meldungen);
    // For every subject of faecher (in order) whose numbered courses are
    // all placed (codes compared without regard to case, so both levels),
    // its unplaced students into its courses; then every subject balanced.
    Einfuegung EinfuegAlle(const QStringList &faecher);
    // The students listed into the placed courses of the subject code; then
    // every subject balanced. An empty code only balances.
    Einfuegung SchuelerEinfuegen(const QString &code, const std::vector<int> &schueler);

    // ---- Freezing ----
    // Freezes course k (status 2) when it is placed and not the only course
    // of its subject; true when it passed.
    bool KursEinfrieren(int k);
    // Freezes every placed numbered course of the subject (exact code);
    // returns how many courses the subject has (0: nothing handled).
    int FachEinfrieren(const QString &code);
    // Status 0 again, and the course's own waiting students go back to the
    // subject's pool; nothing for the only course of a subject.
    void KursAuftauen(int k);
    // KursAuftauen for every frozen numbered course of the subject.
    void FachAuftauen(const QString &code);

    // ---- Exchange-chain search ----
    // target > 0: course row the student is to join; target < 0: minus the
    // block in which the student is to be freed. source: the parallel course
    // the student leaves, 0 when the student waits. perform in: carry out
    // (true) or test only; out: whether a way was found. In test mode a
    // found way sets student to 0 and the model stays untouched. Folge()
    // describes the chain. The result carries the message of a refused move.
    Ergebnis SchWechselPruefExtrem(int &student, int target, int source, bool &perform);

    // ---- Saving ----
    // Writes the blocking to the year group and area it was loaded for, in
    // one transaction: the memberships of every course the model holds are
    // replaced by the model's (students waiting in a course's own row return
    // to the base course, except in an unplaced frozen course of a group
    // with several courses), each numbered course gets its status
    // (KursStatus), block and size, each base course its size, and the year
    // group its block counts with blockZahlMax4 (a model without subject
    // groups only these). Before it writes, the rows the load read (the
    // year group's row, its students, the area's courses, choices and
    // memberships) are compared with the stored ones: when they changed
    // elsewhere or the database file was replaced, nothing is written and
    // Db::Veraltet says what changed and whom (aenderungenAnderswo(); the
    // window offers to take it in or to load again). False when the
    // database refused: everything is rolled back and the error has been
    // shown. After a save the model's Stand and its stored rows are the
    // rows as written, its students have their names and classes and its
    // courses their teachers as stored (changed elsewhere, they do not stop
    // the save).
    bool speichern(int blockZahlMax4);
    // The stored rows the model was loaded from, as the save checks them.
    // Not part of ==: two models of the same blocking are equal whenever
    // they were loaded.
    const Db::Stand &stand() const { return m_stand; }

    // ---- Taking in what changed elsewhere ----
    // What changed in the stored rows since the load or the last save, as
    // the refusal of a save names it: the students whose choices or
    // memberships changed, with the subjects, and the courses added,
    // deleted or changed, a few by name, then "und N weitere". Empty when
    // none of that changed. Reads (throws Db::Error).
    QString aenderungenAnderswo() const;
    // Loads the blocking as it is stored now, along the area's list of the
    // value jahrgang, and puts back what was placed since the load or the
    // last save: each numbered course whose block or status the model holds
    // otherwise than it was loaded goes to that block with that status when
    // its stored row did not change meanwhile (a subject renamed meanwhile
    // leaves its courses the same courses, under the new code), and each
    // student keeps his
    // courses in every subject whose memberships did not change elsewhere
    // (in the others, and in a course not kept, they are the stored ones).
    // A course deleted or changed elsewhere is named in nichtBehalten. The
    // block counts stay as they are. Reads only; the result's model
    // `gespeichert` is the blocking as stored.
    Uebernahme uebernehmen(const Jahrgang &jahrgang);
    // The teachers of the area's numbered courses as stored now, by
    // KursNummer. Reads (throws Db::Error).
    static QHash<qint64, QString> gespeicherteLehrer(const QString &jahrgang, int art);
    // Gives each numbered course its teacher of lehrer (a course not named
    // keeps its own): a teacher is shown and printed, but neither placed
    // nor compared by the save, so a course window's change of it is taken
    // in as it stands. True when one changed.
    bool lehrerSetzen(const QHash<qint64, QString> &lehrer);

    bool operator==(const Modell &o) const;
    bool operator!=(const Modell &o) const { return !(*this == o); }

    // A base course: the fourth character of its label (the first digit of
    // the course number) is "0".
    static bool istBasis(const QString &label) { return label.size() > 3 && label.at(3) == QLatin1Char('0'); }
    // Subjects are the first three characters of a label, compared byte for
    // byte, so a raised-level group ("DEU") is a subject of its own.
    static bool gleichesFach(const QString &label, QStringView code)
    {
        // Written out: the searches ask this for every course row.
        const qsizetype n = std::min<qsizetype>(3, label.size());
        if (n != std::min<qsizetype>(3, code.size()))
            return false;
        for (qsizetype i = 0; i < n; ++i)
            if (label.at(i) != code.at(i))
                return false;
        return true;
    }

private:
    struct Ladung;
    struct Ladestand;
    // Reads the stored rows of the blocking; false when it cannot be loaded
    // (the report says why).
    static bool ladungLesen(const QString &jahrgang, int art, Ladung &l, Ladebericht &bericht);
    // Builds the model from rows read; the notices go to the report.
    void aufbauen(const Jahrgang &wert, int art, Ladung &l, Ladebericht &bericht);
    // Notes the block and status of every numbered course as the model
    // holds them, as those of the stored rows st.
    void gesetztMerken(Ladestand &st) const;
    // What a save writes: memberships (student row, course number, with the
    // student's protection mark or NULL), then the numbered courses' status,
    // block and size and the base courses' sizes.
    struct Schreibplan {
        struct Zuordnung {
            int s;
            qint64 kurs;
            bool mitStatus;
        };
        struct Kurszeile {
            qint64 nummer, status, block, groesse;
        };
        std::vector<Zuordnung> zuordnungen;
        std::vector<Kurszeile> kurse;
        std::vector<std::pair<qint64, qint64>> basen; // base course number, size
    };
    Schreibplan schreibplan() const;
    class Kettensuche;
    friend class Kettensuche;

    void leeren(int kursZeilen, int schZahl);
    // The Stand of the rows a blocking of the year group and area is built
    // from; reads them now.
    static Db::Stand standLesen(const QString &jahrgang, int art);
    void leseEintrag(Ladung &l, const QString &code, const QString &kind, int &row);
    // Sets or clears s's mark in course k of block b and, for a double block,
    // in its halves.
    void markiere(int b, int k, int s, bool value);
    // The lowest block the exchange admits where course c has no problem
    // student; 0 when none.
    int freierTauschBlock(int c, const Fachmodus &modus, int BloZ) const;
    // Block exchange: the run's placed courses moved one by one; after each
    // move the waiting courses (only position nur when above 0) tried.
    bool tauschLauf(std::vector<int> &kurse, int n, int &fehler, const Fachmodus &modus, int BloZ, int &tausche,
                    int nur, int durchgaenge);
    // Free in block b once s has left course k (protection not looked at).
    bool freiOhne(int s, int b, int k) const;
    void einsetzen(int s, int k, bool &placed);
    // The object of the question before s joins the frozen course k: "der
    // Schüler Abel, Anna (Nr. 1, Klasse 7a) in den Kurs Eng2".
    QString eintragsFrage(int s, int k) const;
    int warteZeile(int t) const;
    bool zugMoeglich(int s, int t, int f) const;
    // Is s free in block b once he has left the courses weg[0..n-1]? A
    // protected student only where he leaves his course's own block.
    bool freiNach(int s, int b, const int *weg, int n, int quellBlock) const;
    struct Zug {
        int nach; // course to join
        int von;  // course to leave, 0 = the waiting row
    };
    bool kettePasst(int s, const Zug *zuege, int anzahl, int freiBlock) const;
    // Folge: the courses kurse[0..n-1] as "Deu1(12)" (label and size)
    // joined by " > ", ending in " (kein Wechsel möglich !!)" when no way
    // was found.
    void beschreibeFolge(const int *kurse, int n, bool gefunden);

    Jahrgang m_jahrgang;
    int m_art = 0;
    std::vector<Kurs> m_kurse;
    std::vector<Schueler> m_schueler;
    int m_kursZahl = 0;
    int m_schZahl = 0;
    BloTabelle m_blo;
    QHash<qint64, int> m_index; // SchNummer -> first student row
    bool m_stund4 = true;
    QString m_folge;
    Db::Stand m_stand;
    // The stored rows at the load or the last save (not part of ==, like
    // the Stand); shared, since models are copied to try things out.
    std::shared_ptr<const Ladestand> m_ladestand;
};

// What taking in a change made elsewhere did.
struct Uebernahme {
    bool geladen = false;      // false: nothing read, the model unchanged
    Ladebericht bericht;       // the load's failure or notices
    int behalten = 0;          // placements put back
    QStringList nichtBehalten; // "Deu2 (Block 3): ..." for each placement not kept
    Modell gespeichert;        // the blocking as stored
};

} // namespace BlockungsMethoden
