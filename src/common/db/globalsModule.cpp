/*
 * Defines the program-wide values with their initial state, and reset() to return to it. The
 * initial values stand in both places, so a new variable or a changed default must be entered in
 * both. WahlenDB is the one value reset() leaves alone.
 */
#include "common/db/globalsModule.h"

#include <QLockFile>

namespace globalsModule {

QSqlDatabase WahlenDB;
std::unique_ptr<QLockFile> mMutex;

QString DBPfad;
QString SicherungsPfad;
QString Geschwisterschluessel = QStringLiteral("plinx");
QString DownloadPfad;
QString Schule;
bool mitErsatz = false;
bool updatesuchen = false;
QString FontName;
int FontSize = 0;
bool vorschau = false;
QString gThePrintSettings;
std::vector<std::shared_ptr<directiveClass>> gDirectives(1);

QString Jhrg;
int art = 0;
QString Stufe;
bool SEKI = false;
bool vorstuf = false;
QString Schuljahr;
int Sem = 0;

bool gPrintOkay = false;
bool ok_ende = false;
bool start = false;

bool ok = true;

QString BerKuA(int area)
{
    static const char *const names[] = {"", "WP12", "WP34", "K", "A1", "A2", "K", "S", "P"};
    // The range is tested before the table is indexed; other areas give an empty text. Areas 3 and
    // 6 both give "K", so the text does not lead back to the area.
    return (area >= 1 && area <= 8) ? QString::fromLatin1(names[area]) : QString();
}

void reset()
{
    // Destroying the QLockFile also releases a lock it holds.
    mMutex.reset();
    DBPfad.clear();
    SicherungsPfad.clear();
    Geschwisterschluessel = QStringLiteral("plinx");
    DownloadPfad.clear();
    Schule.clear();
    mitErsatz = false;
    updatesuchen = false;
    FontName.clear();
    FontSize = 0;
    vorschau = false;
    gThePrintSettings.clear();
    gDirectives.assign(1, nullptr);

    Jhrg.clear();
    art = 0;
    Stufe.clear();
    SEKI = false;
    vorstuf = false;
    Schuljahr.clear();
    Sem = 0;

    gPrintOkay = false;
    ok_ende = false;
    start = false;

    ok = true;
}

} // namespace globalsModule
