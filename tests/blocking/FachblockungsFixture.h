#pragma once
// The hand-checked subject of the subject blocking tests.
#include "BlockungsTestHilfe.h"

namespace BlockTest {

// The hand-checked subject: six blocks, no double blocks; Bio with its two
// courses unplaced and four students waiting (A to D); the others placed:
//   block 1: Deu1 (A, C), Mat2 (B)   busy 3
//   block 2: Deu2 (B, E)             busy 2
//   block 3: Mat1 (A, D, E)          busy 3
//   block 4: Eng1 (C, D, F)          busy 3, the only Eng course
//   blocks 5 and 6 empty.
// Free at once: block 1 D; 2 A, C, D; 3 B, C; 4 A, B. A chain frees A, B,
// C in 1 (Deu1 -> Deu2, Mat2 -> Mat1), B in 2 (Mat2 -> Mat1, Deu2 -> Deu1),
// A and D in 3; nobody in 4 (Eng has no second course).
inline void bioJahrgang()
{
    Aufbau a;
    for (const char *c : {"Bio0", "Bio1", "Bio2", "Deu0", "Deu1@1", "Deu2@2", "Mat0", "Mat1@3", "Mat2@1", "Eng0",
                          "Eng1@4"})
        a.kurs(QString::fromLatin1(c));
    a.schueler(QStringLiteral("A"), {"Bio0", "Deu1", "Mat1"});
    a.schueler(QStringLiteral("B"), {"Bio0", "Deu2", "Mat2"});
    a.schueler(QStringLiteral("C"), {"Bio0", "Deu1", "Eng1"});
    a.schueler(QStringLiteral("D"), {"Bio0", "Mat1", "Eng1"});
    a.schueler(QStringLiteral("E"), {"Deu2", "Mat1"});
    a.schueler(QStringLiteral("F"), {"Eng1"});
    a.lade(6, 0);
    // So that the blocking window opens with the same counts.
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET BlockZahl = 6, BlockZahl4 = 0 WHERE Jahrgang = '11'"));
}

// Its proposals for the two Bio courses, "text (problem students)", as the
// list shows them. m = 4 * 75 / 200 = 1: every block admitted. L = 2
// (4 / 2 < 15); block 1 has one free pool student and is marked. "5"
// empties the pool at once and is completed with 6.
inline const QStringList BioOhneTausch {"2-3 (0)",   "2-4 (0)",   "2-5 (0)",   "2-6 (0)",   "3-5 (0)",
                                        "3-6 (0)",   "4-5 (0)",   "4-6 (0)",   "5-6 (0)",   "1-5 ? (0)",
                                        "1-6 ? (0)", "1-2 ? (1)", "1-3 ? (1)", "1-4 ? (1)", "3-4 (1)"};
// With the exchange option blocks 1, 2 and 3 take the whole pool: "1",
// "2", "3" are short, completed with 5 and 6 each; both rows of "1" carry
// its mark.
inline const QStringList BioMitTausch {"2-5 (0)", "2-6 (0)", "3-5 (0)",   "3-6 (0)",  "4-5 (0)",
                                       "4-6 (0)", "5-6 (0)", "1-5 ? (0)", "1-6 ? (0)"};

} // namespace BlockTest
