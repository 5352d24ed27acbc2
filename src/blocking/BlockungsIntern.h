#pragma once
// Helpers shared by the files of the blocking model; not for other modules.
#include <QHash>
#include <QString>
#include <QStringView>

namespace BlockungsMethoden::intern {

// SchNummer -> first student row of the loaded model.
QHash<qint64, int> &schuelerIndex();

// Leading whole number of a text ("12a" 12, "x" 0, "" 0).
qint64 zahlwert(const QString &text);

// A base course: its label's fourth character (first digit of the course
// number) is "0".
inline bool istBasis(const QString &label) { return label.size() > 3 && label.at(3) == QLatin1Char('0'); }
inline bool gleichesFach(const QString &label, QStringView code) { return QStringView(label).left(3) == code.left(3); }

bool geschuetzt(int s);
// Sets or clears s's mark in course k of block b and, for blocks 1 to 4,
// in the block's two halves.
void markiere(int b, int k, int s, bool value);
// Free in block b if course k did not hold the student (protection is not
// looked at).
bool freiOhne(int s, int b, int k);
// SchInKur without asking; for a frozen course the caller has asked.
void einsetzen(int s, int k, bool &placed);
// Row the student waits in before joining course t from the waiting list.
int warteZeile(int t);
// Would SchWechsel(s, t, f) move the student (no message, no change)?
bool zugMoeglich(int s, int t, int f);
// SchWechsel; true when the student was moved.
bool wechsle(int s, int t, int f);

} // namespace BlockungsMethoden::intern
