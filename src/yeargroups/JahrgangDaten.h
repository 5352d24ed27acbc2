#pragma once
// Year groups of the lower-secondary year-group window without the window:
// the list, what the window shows of a chosen year group, its deletion and
// the clearing of a subject from stored choices. Nothing here makes a year
// group current: the window does (start/YearGroupChoice.h).
#include "common/db/Jahrgang.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>


namespace JahrgangDaten {

// Every year group, ordered by name in the database's byte order: the one
// order of every year-group list and menu of the program, the same after a
// restart, a phase change or a new year group. Empty when the table cannot
// be read (the user was told).
QStringList namen();

// What the window tells of a chosen year group's lists, in this order: in a
// message box, or (codes beyond the bound) in the message window.
struct Hinweis {
    QString text;
    bool nachrichtenfenster = false;
};

// What the window shows of a chosen year group.
struct Auswahl {
    Jahrgang wert; // as loaded; the window makes it current
    QString jahrgang;
    qint64 nummer = 0;
    // Texts of the five list fields, as stored.
    QString wp12, wp34, wp14, wpa1, wpa2;
    // Area the large-area field stands for: 6 (JahrgVS) or 3 (JahrgFaecher).
    int grossArea = 6;
    // Missing classes, codes beyond the bound, duplicate codes and more
    // than 4 codes in A1/A2, in this window's words.
    QList<Hinweis> hinweise;
};

// The large area of a year group: 6 for a lower-secondary or introductory
// phase year group, 3 otherwise. Showing and saving both use this rule.
int grosserBereich(bool seki, const QString &stufe);

// Reads the year group and what the window shows and tells of it; shows
// nothing and changes no choice. Nothing when the year group is missing.
std::optional<Auswahl> lesen(const QString &name);

// The stage of the year group j as stored now, when it is no longer the
// stage j was loaded with (a phase change, a backup put back); nothing when
// it is the same, j's year group was made anew or is gone, or the read
// failed (said once).
std::optional<QString> neueStufe(const Jahrgang &j);
// Whether the year group stored under j's name is still the one j was
// loaded from: false when it was made anew since (another JahrgKennung);
// true for one not loaded, or when the read failed (said once).
bool derselbe(const Jahrgang &j);

// The tables a year group's rows are deleted from, in this order. A
// lower-secondary year group takes its classes along; an upper-secondary
// one keeps them (a year group made later under the name finds them) and
// takes its profiles instead.
const QStringList &tabellenSEKI();
const QStringList &tabellenOberstufe();

// Deletes the year group's rows of the tables in one transaction (inside a
// caller's transaction as a step of it). Only the year-group tables above
// are accepted.
bool loeschen(const QString &jahrgang, const QStringList &tabellen = tabellenSEKI());
// The same as a window's action: after the deletion abgewaehlt runs (the
// window takes the name back as the current year group and no longer holds
// it), then the year-group lists are told (ProgramSignals).
bool entfernen(const QString &jahrgang, const QStringList &tabellen, const std::function<void()> &abgewaehlt);

// What a year group made anew under a stored year group's name takes
// away with it: its students, courses and choice rows.
struct Bestand {
    qint64 schueler = 0, kurse = 0, wahlen = 0;
};
// Nothing when no year group of the name is stored. Throws Db::Error.
std::optional<Bestand> bestand(const QString &name);
// The question before a year group is created (or imported) under a name:
// the general one for a new name, else one that names the stored year
// group and what would be deleted. Asks itself; true: go on. False also
// when the stored data cannot be read (said once).
bool anlegenFragen(const QString &name);

// Empties, in every SchWahl_I row of the year group and area, the first
// slot holding the code (compared without regard to case).
bool loeschWahl(const QString &jahrgang, const QString &fach, const QString &tabelle, int area);
// Deletes the SchWahl_II rows of the year group and area holding the code.
bool loeschWahl1(const QString &jahrgang, const QString &fach, const QString &tabelle, int area);

} // namespace JahrgangDaten
