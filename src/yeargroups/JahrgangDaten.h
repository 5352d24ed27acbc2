#pragma once
// Year groups of the lower-secondary year-group window without the window:
// the list, the choice that makes a year group current, its deletion and
// the clearing of a subject from stored choices.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>


namespace JahrgangDaten {

// Every year group, ordered by name in the database's byte order.
QStringList namen();

// What the window shows of a chosen year group.
struct Auswahl {
    QString jahrgang;
    qint64 nummer = 0;
    // Texts of the five list fields, as stored.
    QString wp12, wp34, wp14, wpa1, wpa2;
    // Area the large-area field stands for: 6 (JahrgVS) or 3 (JahrgFaecher).
    int grossArea = 6;
};

// The large area of a year group: 6 for a lower-secondary or introductory
// phase year group, 3 otherwise. Showing and saving both use this rule.
int grosserBereich(bool seki, const QString &stufe);

// Makes the year group the start window's choice (globalsModule Jhrg,
// Stufe, SEKI, vorstuf) and returns what the window shows of it. Warns of
// missing classes, codes beyond the bound, duplicate codes and more than 4
// codes in A1/A2. Leaves globalsModule::art as it is. Nothing when the year
// group is missing.
std::optional<Auswahl> waehlen(const QString &name);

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
// The same as a window's action: afterwards the name is no longer the
// current year group, and the year-group lists are told (ProgramSignals).
// abgewaehlt runs in between: the window no longer holds the name either.
bool entfernen(const QString &jahrgang, const QStringList &tabellen, const std::function<void()> &abgewaehlt);

// Empties, in every SchWahl_I row of the year group and area, the first
// slot holding the code (compared without regard to case).
bool loeschWahl(const QString &jahrgang, const QString &fach, const QString &tabelle, int area);
// Deletes the SchWahl_II rows of the year group and area holding the code.
bool loeschWahl1(const QString &jahrgang, const QString &fach, const QString &tabelle, int area);

} // namespace JahrgangDaten
