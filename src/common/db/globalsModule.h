#pragma once
// Program-wide state shared by all windows. Windows read and write these
// values directly; one window hands a value to another by setting one of
// them before opening the other. Functions of this module live in the
// headers of their topic (Dialogs.h, Lookups.h, ...), all in this namespace.
#include "common/db/Array2.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QLockFile;

// One parsed entry of the preferences file.
struct directiveClass {
    QString name; // key, lower case
    QString text; // value with continuation lines appended
};

namespace globalsModule {

// Area lists hold at most this many codes; areas run 1..8.
constexpr int MaxCodes = 76;

// Database connection and the single-instance lock
extern QSqlDatabase WahlenDB;
extern std::unique_ptr<QLockFile> mMutex;

// Values of the preferences file
extern QString DBPfad;
extern QString SicherungsPfad;
extern QString DownloadPfad;
extern QString Schule;
extern bool mitErsatz;
extern bool updatesuchen;
extern QString FontName;
extern int FontSize;
extern bool vorschau;
extern QString gThePrintSettings;
// The passphrase of the sibling programs' encrypted databases.
extern QString Geschwisterschluessel;
// Index 0 holds no entry; entries start at 1.
extern std::vector<std::shared_ptr<directiveClass>> gDirectives;

// The start window's choice: the year group the next window opens on
// (Jhrg) with its stage (Stufe, the whole stored text; SEKI, vorstuf), and
// the area (art). Only the start window, the year-group windows, routing
// and the menus read and write them; a window loads the year group it
// opens on as a value (common/db/Jahrgang.h, ScopeGuard) and works on that.
// Set them through JahrgangWaehlen (start/YearGroupChoice.h).
extern QString Jhrg;
extern int art;
extern QString Stufe;
extern bool SEKI;
extern bool vorstuf;
extern QString Schuljahr;
extern int Sem;

// The blocking model (ku, KuNam, SchNam, KursZahl, SchZahl, stund4,
// wechsel) is reached through blocking/BlockungsMethoden.h.

// Printing, start and exit
extern bool gPrintOkay;
extern bool ok_ende;
extern bool start;

// Shared scratch values
extern bool ok;

// Area code -> short text ("WP12", "WP34", "K", "A1", "A2", "K", "S", "P").
QString BerKuA(int area);

// Puts every value back to its initial state (start of a run, tests).
// Does not close database connections.
void reset();

} // namespace globalsModule
