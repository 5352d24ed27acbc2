#pragma once
// The program's text files: the one reader every import uses (teacher
// lists, catalogue files, choice files, student lists) and the writer of
// the exports. Neither shows a dialog: they return what happened, and the
// window says it.
//
//     const Textdatei::Inhalt datei = Textdatei::lies(pfad, PopCode1->currentText());
//     if (!datei.ok()) { MsgBox(datei.fehler); return; }
//     Textdatei::Bilanz bilanz;
//     for (int i = 0; i < datei.zeilen.size(); ++i) {
//         const QStringList f = Textdatei::felder(datei.zeilen.at(i), 25);
//         if (f.size() < 2) { bilanz.ueberspringe(i + 1, "weniger als zwei Felder"); continue; }
//         ...
//         bilanz.nimm();
//         bilanz.felderDanach(i + 1, datei.zeilen.at(i), 2, Textdatei::Aufteilung::Gepackt, 25);
//     }
//     ShowMessage(bilanz.meldung("Schüler"));
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <limits>

namespace Textdatei {

enum class Kodierung { Utf8, Windows1252, MacRoman };

// The encoding a pop-up's text names: "UTF-8" (any case) UTF-8, a text
// beginning with "Win" Windows Latin 1, with "Mac" Mac Roman (case
// ignored), anything else UTF-8.
Kodierung kodierungVon(const QString &popupText);
// Its name for QStringDecoder/QStringEncoder, and for the user.
const char *decoderName(Kodierung k);
QString anzeigename(Kodierung k);

// The lines of a file, or why there are none.
struct Inhalt {
    QStringList zeilen;
    QString fehler; // German message; empty when read
    bool ok() const { return fehler.isEmpty(); }
};

// Reads a whole text file. Lines end at CR LF, LF or CR; a line end at the
// end of the file ends the last line (it adds no empty line).
// The encoding: a byte order mark decides (UTF-8, UTF-16 LE or BE; the
// mark is dropped); without one, a file that is valid UTF-8 and holds
// letters beyond ASCII is read as UTF-8 whatever was chosen (the program's
// exports are UTF-8; no single-byte text looks like that by chance); any
// other file is read in the chosen encoding. Refused, with a message naming
// the file and the line of the first fault: a file that cannot be read
// (with the reason: Dateischreiber::lesen) or is no regular file, one that
// is not valid in the encoding it is read in
// (a byte Windows Latin 1 does not define included), one that ends inside
// a UTF-8 character, and one holding NUL characters (no plain text).
Inhalt lies(const QString &pfad, Kodierung k);
Inhalt lies(const QString &pfad, const QString &popupText);
// The same on bytes already read; `name` stands for the file in messages.
Inhalt dekodiere(const QByteArray &daten, Kodierung k, const QString &name);

// The fields of an import line at ";" as globalsModule::zerlege gives them:
// trimmed, empty ones dropped and the later ones moved up; only the first
// `hoechstens` fields of the line are looked at. Index 0 is field 1.
QStringList felder(const QString &zeile, int hoechstens);
// The fields at ";" keeping their places (as zerlege1): trimmed, empty
// ones kept empty; fields after the first `hoechstens` are dropped.
QStringList felderAnIhrenPlaetzen(const QString &zeile, int hoechstens = std::numeric_limits<int>::max());

// How a reader splits its lines: as felder() or as felderAnIhrenPlaetzen().
enum class Aufteilung { Gepackt, AnIhrenPlaetzen };
// Whether the line holds a non-empty field after the first `felder` fields
// its reader takes (a field the format has no place for), or after the
// first `hoechstens` fields of the line, which are all a reader looks at.
bool mehrFelder(const QString &zeile, int felder, Aufteilung art, int hoechstens = std::numeric_limits<int>::max());

// Lines taken and skipped by an import, with the reasons for the skipped
// ones, for the window's closing message.
class Bilanz {
public:
    // liste: how the message names the list an imported code must be in
    // ("Fächerliste", "Sportliste", "Profilliste").
    Bilanz() = default;
    explicit Bilanz(const QString &liste) : m_liste(liste) {}
    void nimm() { ++m_uebernommen; }
    // Line numbers count from 1.
    void ueberspringe(int zeile, const QString &grund);
    // Line zeile names a code that the list does not hold. Named at the end,
    // each code once with its lines; the line itself is counted by nimm()
    // (its other codes were taken) or by ueberspringeFremde().
    void fremdesKuerzel(int zeile, const QString &code);
    // Skips a line for its codes outside the list: counted, and said by the
    // list of those codes rather than by a reason of its own.
    void ueberspringeFremde() { ++m_uebersprungen; }
    // Line zeile fits more than one student (two of one name): it is
    // stored for none, counted apart from the skipped lines and named with
    // text (Namenssuche::mehrfachText), every such line.
    void uebergehe(int zeile, const QString &text);
    // Line zeile was taken, but a field of it was not: `was` says which
    // and why. Named at the end, each text once with its lines.
    void nichtUebernommen(int zeile, const QString &was);
    // For a line taken: its fields after the format's `felder` fields
    // (mehrFelder) are named as not taken ("Felder nach Feld 6").
    void felderDanach(int zeile, const QString &text, int felder, Aufteilung art,
                      int hoechstens = std::numeric_limits<int>::max());
    int uebernommen() const { return m_uebernommen; }
    int uebersprungen() const { return m_uebersprungen; }
    int uebergangen() const { return int(m_uebergangen.size()); }
    // "3 Schüler übernommen, 2 Zeilen übersprungen:" and the first ten
    // reasons ("Zeile 4: Schüler nicht gefunden"), then how many more;
    // with lines passed over ", 1 übergangen:" in the first line and, after
    // the reasons, each such line ("Zeile 7: Krüger, Jan-Ole gibt es
    // zweimal im Jahrgang (…); bitte von Hand eintragen."); then the codes
    // outside the list ("Nicht in der Fächerliste, daher übergangen:" and
    // "The (Zeilen 3, 5)"), the first ten codes with all their lines, then
    // how many more; last the fields not taken ("Nicht übernommen:" and
    // "Felder nach Feld 6 (Zeilen 2, 9)"), the first ten texts with their
    // first twenty lines.
    QString meldung(const QString &was = QStringLiteral("Zeilen")) const;

private:
    // Texts, each with the lines it was met on.
    struct Gruppen {
        QStringList texte;         // as first met
        QList<QList<int>> zeilen;  // their lines, at the same places
        void dazu(qsizetype k, const QString &text, int zeile);
        QString liste(const QString &kopf, int zeilenHoechstens) const;
    };
    QString m_liste = QStringLiteral("Fächerliste");
    int m_uebernommen = 0;
    int m_uebersprungen = 0;
    QStringList m_gruende;
    QStringList m_uebergangen; // "Zeile 7: …" of the lines passed over
    Gruppen m_fremde;          // codes outside the list
    Gruppen m_nicht;           // fields of lines taken that were not
};

// How the lines of an export end.
enum class Zeilenende {
    NachJederZeile,   // every line ends with LF, the last one too
    ZwischenDenZeilen // nothing follows the last line
};

// Writes the lines as UTF-8 (no byte order mark), LF line ends, through
// Dateischreiber: the file is replaced only when all of it is on the disk.
// Empty result, or a German message naming the file and the reason.
QString schreibe(const QString &pfad, const QStringList &zeilen, Zeilenende ende = Zeilenende::NachJederZeile);
// The bytes schreibe() writes.
QByteArray daten(const QStringList &zeilen, Zeilenende ende = Zeilenende::NachJederZeile);
// The message of a file that cannot be written, naming it.
QString nichtGeschrieben(const QString &pfad);

} // namespace Textdatei
