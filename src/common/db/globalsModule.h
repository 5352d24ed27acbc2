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
constexpr int AreaBound = 9;

// Database connections and the single-instance lock
extern QSqlDatabase WahlenDB;
extern QSqlDatabase SekIDB;
extern QSqlDatabase OstufDB;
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

// Current year group, area and stage
extern QString Jhrg;
extern int art;
extern QString Stufe;
extern bool SEKI;
extern bool vorstuf;
extern QString Schuljahr;
extern int Sem;

// Subject lists of the current year group
extern QString Fachfolge1;
extern QString Fachfolge2;
extern QString Fachfolge;
extern QString FachfolgeA1;
extern QString FachfolgeA2;
extern QString FachfolgeVS;
extern QString FachfolgeSport;
extern QString Profilfolge;
extern Array2<QString> Faechernam;          // bounds (9, 76)
extern std::array<int, AreaBound + 1> FaecherAnz;

// Classes of the current year group
extern QStringList klassen;
extern int Klassenanzahl;

// The blocking model (ku, KuNam, SchNam, KursZahl, SchZahl, stund4,
// wechsel) is reached through blocking/BlockungsMethoden.h.
extern bool pruefEnde;

// Printing, start and exit
extern bool gPrintOkay;
extern bool ok_ende;
extern bool start;

// Shared scratch values
extern bool ok;
extern int KursNumber;

// Area code -> short text ("WP12", "WP34", "K", "A1", "A2", "K", "S", "P").
QString BerKuA(int area);

// Puts every value back to its initial state (start of a run, tests).
// Does not close database connections.
void reset();

} // namespace globalsModule
