#pragma once
// The course overview print: every course of one subject in the current
// year group and area with its teacher and members, in columns, one row of
// courses under the other. A column too long for a page continues on the
// next page.
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace KursUebersicht {

struct Kurs {
    QString label;      // "Deu 1 (MUE)"
    qint64 nummer = 0;  // KursNummer
    QStringList members; // "Name, Vorname(Klasse)"
};

// One drawing step of the overview, in report units.
struct Schritt {
    enum Art { Text, Rechts, Mitte, Linie, Passend, NeueSeite } art = Text;
    qint64 x = 0, y = 0, x2 = 0, breite = 0;
    QString text;
    int seite = 0; // page index, from 0
};

struct Masse {
    int spalten = 3;
    int zeilenhoehe = 14;
    int spaltenbreite = 170;
    qint64 spaltenEnde(int j) const { return qint64(spaltenbreite + 10) * j + 10; }
    qint64 spaltenAnfang(int j) const { return spaltenEnde(j) - spaltenbreite; }
};

// Columns, line height and column width by print font size.
Masse masseFuer(int fontSize);
// "DSp" stays as given; other codes keep their first character and get
// the rest in small letters.
QString normalisiere(const QString &code);
// The courses of the subject (normalised code) in the current year group
// and area, with their members' labels in name order.
std::vector<Kurs> lade(const QString &fach);
// The drawing steps of the overview for a page of the given height.
std::vector<Schritt> plane(const std::vector<Kurs> &kurse, const QString &fach, const QString &jahrgang,
                           const QString &datum, int fontSize, qint64 pageHeight);

} // namespace KursUebersicht

namespace globalsModule {
// Draws the course overview of the subject as a report (preview or printer).
void KursUeb(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const QString &fach);
} // namespace globalsModule
