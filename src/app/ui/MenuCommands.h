#pragma once
// The commands of the menu bar, bound to its items by item name
// (case-insensitive). An item without a bound command is shown disabled.
#include <QString>
#include <QStringList>

namespace MenuCommands {
// Whether a command is bound to the item now. For window commands that is
// whether their window exists in the program.
bool isBound(const QString &item);
// Runs the item's command (index: entry of the font and size arrays);
// false when none is bound.
bool run(const QString &item, int index = 0);
// Every item name that has an entry in the binding table.
QStringList items();

// The settings commands.
void FontsFont_Action(int index);
void FSize_Action(int index);
void VorschauMenu_Action();
void Updatesuche_Action();
void HilfeAnleitung_Action();
void Fenster_Action();

// Ends the program the ordinary way: after the one question about the
// windows' input, the backup question (App::sicherungVorDemEnde), then
// every window closes (a window may refuse), the run lets go of its
// database and its single-run lock, and the event loop ends with exit
// code 0.
void quitProgram();
} // namespace MenuCommands
