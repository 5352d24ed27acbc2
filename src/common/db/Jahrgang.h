#pragma once
// One year group as the program works on it, loaded in one go from its row
// of Jahrgaenge and its classes: name, stage and the phase flags, the code
// lists of the eight areas, the classes in the order of their letters and
// the stored block counts.
//
// A window holds the value it was opened for (ScopeGuard::wert(),
// common/ui/ScopeGuard.h) and the blocking model the one it was loaded for;
// both pass it to the routines they call. The start window's choice
// (globalsModule::Jhrg) only names the year group the next window loads.
//
//     const Jahrgang j = Jahrgang::laden(QStringLiteral("Q1"));
//     for (const QString &code : j.liste(3)) ...
//
// Loading shows nothing: what a caller may have to tell about the lists
// (equal codes, codes beyond the bound, missing classes) is asked of the
// value (doppelte, abgeschnitten, klassenFehlen) and said in the caller's
// words.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct Jahrgang {
    // Areas 1..8: WP12, WP34, large area of the main phase, A1, A2, large
    // area of the lower secondary and the introductory phase, sports,
    // profiles.
    static constexpr int Bereiche = 8;

    QString name;
    bool vorhanden = false; // a row of the name was read
    qint64 nummer = 0;      // JahrgNummer
    // JahrgKennung: new at every creation of a year group. Numbers of its
    // students, classes and its own JahrgNummer come back when a year group
    // is deleted and made again under the name; this does not.
    QString kennung;
    QString stufe;          // as stored, whole ("07", "Vorstufe", "Studienstufe")
    bool seki = false;         // lower secondary: the stage begins with a digit
    bool vorstufe = false;     // introductory phase: the stage begins with "Vo"
    bool studienstufe = false; // main phase: the stage begins with "St"
    std::array<QString, Bereiche + 1> folge;     // list text of area 1..8 as stored
    std::array<QStringList, Bereiche + 1> codes; // its codes (at most MaxCodes)
    QStringList klassen; // by order letter (KlasseID), then as stored
    qint64 blockZahl = 0, blockZahl4 = 0; // as stored; NULL is 0
    // As stored; nothing for NULL (never set), which is not the 0 a user
    // stores for "all blocks".
    std::optional<qint64> blockZahlMax4;

    // The year group of that name. Without a row the value holds the name
    // alone. A failed read is handled by Db::readFailed (reported when no
    // action is around, else passed on) and also gives the name alone.
    static Jahrgang laden(const QString &name);

    // A JahrgKennung never given before, for a year group's row made now.
    static QString neueKennung();

    // The column of Jahrgaenge holding the list of the area; nullptr
    // outside 1..8.
    static const char *spalte(int area);

    // The large choice area: 6 for a lower-secondary or introductory-phase
    // year group, else 3.
    static int grosserBereich(bool seki, const QString &stufe);
    int grosserBereich() const { return grosserBereich(seki, stufe); }
    // The first two characters of the stage, as the stage tests read it.
    QString stufeKurz() const { return stufe.left(2); }

    // The codes of an area's list; empty outside 1..8.
    const QStringList &liste(int area) const;
    int anzahl(int area) const { return int(liste(area).size()); }
    // Code i (from 1) of the area's list; empty outside the list.
    QString code(int area, int i) const;

    // An area's list after a committed change: the text and its codes.
    void setzeListe(int area, const QString &text);
    // The codes of a stored list text: split at commas, trimmed, empty
    // entries dropped, at most MaxCodes.
    static QStringList codesVon(const QString &text);

    // Per pair of equal codes (letter case ignored) in the area's list, the
    // first of the two: three equal codes give three entries.
    QStringList doppelte(int area) const;
    // Codes of the area's list text left out beyond the bound, and what
    // the user is told of them (empty when none).
    int abgeschnitten(int area) const;
    QString abgeschnittenMeldung(int area) const;
    // What a window or report says when the area's list is empty (a new
    // stage, a year group just made): the list is empty, was says what that
    // means there ("es gibt noch keine Fächer zu wählen"), then where the
    // list is typed and stored. Empty for a year group that is gone.
    QString leereListeMeldung(int area, const QString &was) const;
    // A lower-secondary year group without classes.
    bool klassenFehlen() const { return seki && klassen.isEmpty(); }

    bool operator==(const Jahrgang &o) const;
    bool operator!=(const Jahrgang &o) const { return !(*this == o); }
};
