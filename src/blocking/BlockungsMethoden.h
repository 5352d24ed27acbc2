#pragma once
// The blocking model of one area of one year group and the operations on it.
// Courses, labels and students live in globalsModule (ku, KuNam, SchNam,
// KursZahl, SchZahl); this module adds the occupancy Blo, the block counts
// and the operations: loading, placing and moving students, balancing, the
// subject searches and the exchange-chain search. Everything works on memory
// only; the blocking window's save writes the model back.
#include "common/db/Array2.h"

#include <QHash>
#include <QString>

#include <vector>

namespace BlockungsMethoden {

// Block planes 0..21: 0 = waiting, 1..13 whole blocks, 14..21 half blocks
// ("1a" .. "4b"). Double block b (1..4) has the halves 2b+12 and 2b+13.
constexpr int MaxBlock = 21;

// Occupancy Blo(b, k, s). Reading is by operator(); every change goes
// through set(), which keeps a per-(block, student) count of the course
// rows k >= 1 that mark the student, so the free-in-block test is O(1).
class BloTabelle {
public:
    BloTabelle() { resize(MaxBlock, 1, 1); }

    // New bounds (inclusive); every mark false, every count 0.
    void resize(int ubBlock, int ubKurs, int ubSch);
    int ub1() const { return m_ub1; }
    int ub2() const { return m_ub2; }
    int ub3() const { return m_ub3; }

    bool operator()(int b, int k, int s) const { return m_marks[index(b, k, s)] != 0; }
    void set(int b, int k, int s, bool value);

    // Number of course rows k >= 1 with Blo(b, k, s) set.
    int belegt(int b, int s) const
    {
        check(b, 0, s);
        return m_count[std::size_t(b) * (m_ub3 + 1) + s];
    }

private:
    std::size_t index(int b, int k, int s) const
    {
        check(b, k, s);
        return (std::size_t(b) * (m_ub2 + 1) + k) * (m_ub3 + 1) + s;
    }
    void check(int b, int k, int s) const;

    int m_ub1 = 0, m_ub2 = 0, m_ub3 = 0;
    std::vector<unsigned char> m_marks;
    std::vector<int> m_count; // (block, student)
};

// Model members of this module
extern BloTabelle Blo;
extern int BlockZahl;  // whole blocks in use, at most 13
extern int BlockZahl4; // double blocks in use, at most 4
extern bool blowindow; // a loaded blocking is open and may be saved
extern QString Folge;  // description of the last exchange chain

// Puts the model back to its state before any load (program start, tests):
// also the globalsModule members ku, KuNam, SchNam, KursZahl, SchZahl,
// stund4 and wechsel.
void reset();

// ---- Block numbers ----
QString nameBlo(int b);
int nrBlo(const QString &name);

// ---- Loading ----
// Loads area art of the current year group (globalsModule::Jhrg) from the
// database, walking the area's subject list globalsModule::Faechernam.
void leseKurse(int art);
// Loads one subject group; called by leseKurse only (kept public because the
// blocking window and the tests name it).
void leseEintrag(const QString &code, const QString &kind, int &row, int art);

// Row of the student with this SchNummer (first one loaded), 0 when none.
int SchuelerZeile(qint64 schNummer);

// ---- Student placement ----
bool SchPasstInBlock(int s, int b);
void SchInKurSetz(int b, int k, int s, int r);
void SchInKur(int s, int k, bool &placed);
void SchAusKur(int s, int k);
void SchWechsel(int s, int t, int f);

// ---- Balancing ----
// list: rows 1..n = placed parallel courses; columns 0 deviation, 1 course
// row, 2 size when filled, 3 unused.
void KursAusgleich(qint64 n, Array2<qint64> &list);
void AusgleichAlle();

// ---- Searches of a subject ----
// Result lists are owned and sized by the caller; nothing is written beyond
// their last element.
void SucheAlleKurseFach(const QString &code, std::vector<int> &list, int &count);
void SucheGeblKurseFach(const QString &code, std::vector<int> &list, int &count);
void SucheSchuelerUmwahl(const QString &code, std::vector<int> &list, std::vector<int> &courses);
// excluded: element 0 = number of blocks listed, 1.. the block numbers.
void SucheWechselkurseZuFach(const QString &code, std::vector<int> excluded, std::vector<int> &list, int &count);
void SucheProblemkurs(int s, int block, std::vector<int> excluded, std::vector<int> &list, int &count);

// ---- Exchange-chain search ----
// target > 0: course row the student is to join; target < 0: minus the
// block in which the student is to be freed. source: the parallel course the
// student leaves, 0 when the student waits. perform in: carry out (true) or
// test only; out: whether a way was found. In test mode a found way sets
// student to 0 and the model stays untouched.
void SchWechselPruefExtrem(int &student, int target, int source, bool &perform);

} // namespace BlockungsMethoden
