#pragma once
// The block exchange table of a year group: the designations under which the
// upper-secondary program is to know the 21 blocks of the blocking and up to
// nine subjects. Kept in "Blocknummern <year group>.txt" in the program's
// folder, which the upper-secondary program reads when it imports the data.
// Everything here works on plain texts; the window (blocking/ui/AustauschTab)
// only moves them between these routines and its fields.
#include "common/print/Schritte.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

namespace Austauschtabelle {

// Block row r (0..20) is block r + 1 of the blocking (BlockungsMethoden::
// nameBlo: "1" .. "13", "1a" .. "4b").
constexpr int Blockzeilen = 21;
constexpr int Fachzeilen = 9;

// ---- Double blocks ----
// Which half of a double block changed.
enum class Haelfte { A, B };
// The designation of a double block after the designation of one of its
// halves changed: D the double block's, L the changed half's, A and B the
// two halves' as they stand (L is one of them). The double block carries
// "A/B", or the one designation while only one half has one; letter case is
// ignored in comparisons and kept in what is written.
QString AuswerteDoppelblock(const QString &D, const QString &L, const QString &A, const QString &B,
                            Haelfte geaendert);

// ---- Check ----
// The messages for the designations of the block rows (row order; a missing
// entry counts as empty), one per pair of rows with equal designations, in
// pair order. An empty designation stands for the block's own number.
QStringList pruefe(const QStringList &bezeichnungen);

// ---- The file ----
struct Fachzeile {
    int eintrag = 0; // entry of the subject popup: 0 none, k the k-th code of the list
    QString bezeichnung;
};
struct Tabelle {
    QStringList bloecke;     // Blockzeilen designations, row order
    QList<Fachzeile> faecher; // Fachzeilen rows
};
// All designations empty, no subject chosen.
Tabelle leer();

// The file's lines: "1;…" to "4b;…", then "<code>;…" for each subject row
// with a subject, in row order. liste: the year group's area-3 codes.
QStringList zeilen(const Tabelle &t, const QStringList &liste);
// The table of the lines, matched to rows by position: a missing block
// line gives an empty designation, lines after the last subject row are
// ignored. A subject line's code (its first three characters) selects the
// last entry of the list equal to it in any letter case.
Tabelle ausZeilen(const QStringList &zeilen, const QStringList &liste);

// The subject rows after the year group's list changed from alt to neu
// (entries of alt before): a code still listed keeps its row; a code
// renamed in its place (both lists equally long, the code at its place
// not in alt) becomes the new one. The rows of the other codes are emptied
// and those codes returned.
QStringList listeGeaendert(QList<Fachzeile> &faecher, const QStringList &alt, const QStringList &neu);
// The message on such codes; empty when there are none.
QString meldungNichtInListe(const QString &jahrgang, const QStringList &codes);

// The codes of the subject lines among the file's lines (the text before
// their first ";"), in order: a place where the codes of the year group's
// area-3 list live.
QStringList fachcodes(const QStringList &zeilen);
// The lines with the code of each subject line replaced by what ersetzen
// makes of it; the designations and the block lines stay.
QStringList umbenannt(const QStringList &zeilen, const std::function<QString(const QString &)> &ersetzen);

// "Blocknummern " + the year group + ".txt"; separators and control
// characters in the name become "_", so the file stays in the folder.
QString dateiname(const QString &jahrgang);
// The file in the program's folder; empty when it would lie elsewhere.
QString dateipfad(const QString &jahrgang);
// Whether name is one dateiname() gives: "Blocknummern " exactly, then a
// name without separators or control characters, then ".txt" exactly.
bool istDateiname(const QString &name);
// More than any such file holds (21 block lines, nine subject lines): a
// file read from elsewhere (a backup) that is larger is no exchange table.
constexpr qint64 HoechstBytes = 1024 * 1024;

struct Gelesen {
    bool vorhanden = false; // the file exists and was read
    Tabelle tabelle;
    QString fehler; // German message when it exists but cannot be read
    QStringList nichtInListe; // codes of subject lines the list no longer has (their rows stay empty)
    QList<int> ueberzaehlig;  // lines (from 1) after the table's last row that are not empty
};
Gelesen lies(const QString &jahrgang, const QStringList &liste);
// The message on such lines: not read, and gone from the file at the next
// save; empty when there are none.
QString meldungUeberzaehlig(const QString &jahrgang, const QList<int> &zeilen);
// Replaces the file; empty, or a German message (nothing written then).
QString schreibe(const QString &jahrgang, const Tabelle &t, const QStringList &liste);

// The year group's subject codes of area 3 (JahrgFaecher) in list order;
// none for an unknown year group. A failed read is reported (Db::readFailed).
QStringList faecherliste(const QString &jahrgang);

// ---- Print ----
// The page: title, headings and the 21 rows (internal number, block name,
// designation or the number), on one page in report units.
Drucken::Plan plane(const QString &jahrgang, const QStringList &bezeichnungen, double massstab = 1.0);
// The report on one page.
void DruckTabelle(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const QString &jahrgang,
                  const QStringList &bezeichnungen);

} // namespace Austauschtabelle
