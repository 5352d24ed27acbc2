#pragma once
// Import files written from random data, for the tests of every import: a
// seeded draw (the seed is printed, so a failure reproduces), names with
// blanks around them, lines with and without a ";" at their end, a file in
// one of the encodings the imports offer with either line end, read back as
// the windows read it; the students a choice file names (one of the name,
// two of one name, none); and the parts of an import's closing message.
#include "common/text/Textdatei.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <random>
#include <utility>

namespace Zufallsdatei {

class Zufall {
public:
    // Prints the seed.
    explicit Zufall(unsigned seed);
    unsigned seed() const { return m_seed; }
    // From von to bis, both included.
    int zahl(int von, int bis);
    // True in prozent of the draws.
    bool ja(int prozent);
    QString eines(const QStringList &aus);
    // The list in a drawn order.
    QStringList gemischt(QStringList liste);
    // The field, now and then with blanks or a tab before or after it.
    QString umrandet(const QString &feld);
    // The fields joined by ";", each umrandet, and a ";" after the last one
    // when amEnde.
    QString zeile(const QStringList &felder, bool amEnde);
    // The code in a drawn letter case ("deu", "DEU", "Deu").
    QString schreibweise(const QString &code);

private:
    unsigned m_seed;
    std::mt19937 m_rng;
};

struct Name {
    QString name, vorname;
};
// n different names (surnames with umlauts, blanks and hyphens).
QList<Name> namen(Zufall &z, int n);

// Writes the lines into a file, in the encoding given or a drawn one
// ("UTF-8", "WindowsLatin" or "MacRoman") with CR LF, LF or CR and with or
// without a line end after the last line, and reads it as the imports read
// it (Textdatei::lies with that encoding). The lines read: equal to
// zeilen.
QStringList durchDieDatei(Zufall &z, const QString &pfad, const QStringList &zeilen, QString kodierung = {});

// A name a choice file gives, and the students the year group holds of it.
struct Person {
    enum Art { Einer, Zwillinge, Fehlt };
    Name n;
    Art art = Einer;
    QList<qint64> nummern; // one, two, none
};
// The names of n lines of a choice file: most one student of the year
// group, about one in twelve two students of one name (twins in 10a and
// 10b), one in twelve no student; the students made with anlegen(name,
// vorname, klasse), which gives the student's number.
QList<Person> personen(Zufall &z, int n,
                       const std::function<qint64(const QString &, const QString &, const QString &)> &anlegen);

// What an import's closing message says (Textdatei::Bilanz::meldung).
struct Meldung {
    QString kopf;              // the first line, with the counts
    QList<int> genannt;        // lines named "Zeile n: …", in their order
    int weitere = 0;           // "… und n weitere." after the reasons
    // The lists after them by heading ("Nicht übernommen:"): each entry's
    // text with its lines as given; what the list names of more lines
    // than it shows ("… und n weitere") at key text + "#".
    QMap<QString, QMap<QString, QList<int>>> listen;
};
Meldung lies(const QString &meldung);

// The first line of a closing message for these counts, was "Zeilen" or
// "Schüler", as the manual shows it ("3 Zeilen übernommen, 1 Zeile
// übersprungen, 2 übergangen:").
QString kopf(int uebernommen, int uebersprungen, int uebergangen, const QString &was = QStringLiteral("Zeilen"));

// What a file should give, line by line, and the message that says it.
struct Erwartet {
    QString was = QStringLiteral("Zeilen");
    QString liste = QStringLiteral("Fächerliste");
    int uebernommen = 0;
    QList<int> uebersprungen; // the lines skipped with a reason, in order
    int ohneGrund = 0;        // skipped for their codes outside the list
    QList<int> uebergangen;   // the lines of two students of one name
    // A code outside the list on a line (letter case aside one code), and
    // a field of a line taken that was not taken.
    void fremdes(int zeile, const QString &code);
    void nichtUebernommen(int zeile, const QString &text);
    // Line zeile of a choice file, naming p: skipped with its reason when
    // no student has the name, passed over for twins, skipped without one
    // for codes outside the list (fremde, each named), skipped with one
    // when grund (found once the student is known); else taken (true).
    bool zeileFuer(int zeile, const Person &p, const QStringList &fremde = {}, bool grund = false);
    // The message as lies() reads it: the reasons' first ten lines, the
    // first twenty lines of a field not taken.
    Meldung meldung() const;

private:
    QList<std::pair<QString, QList<int>>> m_fremde, m_nicht;
};
// Where the message read differs from the one expected; empty when not.
QString unterschied(const Meldung &ist, const Meldung &soll);
// Where what an import says (its counts and its message) differs from
// what the file should give; empty when not.
QString abweichung(int uebernommen, int uebersprungen, int uebergangen, const QString &meldung, const Erwartet &soll);
QString abweichung(const Textdatei::Bilanz &ist, const Erwartet &soll);

// The rows of a test's data over the seeds 1 to n: the column "seed"
// (unsigned), rows "seed 1", "seed 2", …
void seeds(unsigned n = 3);

} // namespace Zufallsdatei
