/*
 * Builds the Qt application with German texts and the dialog service, then runs App's event loop
 * between Event_Open and Event_Close. When Event_Open returns false, the loop is skipped and the
 * exit code stays 0, but Event_Close still runs.
 */
#include "app/Vorlauf.h"
#include "app/ui/App.h"
#include "common/ui/QtDialogService.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    Vorlauf vorlauf;
    QApplication qapp(argc, argv);
    vorlauf.nachAnwendung();
    QApplication::setApplicationName(QStringLiteral("Ordalis"));
    // The program speaks German whatever the system locale: Qt's own
    // dialog buttons and file dialogs too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtGerman;
    if (qtGerman.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtGerman);
    QtDialogService dialogs;
    Dialogs::setProgramService(&dialogs);
    int rc = 0;
    {
        // The inner block destroys app before the service pointer is cleared, so its closing can
        // still reach the dialogs.
        App app(App::Rahmen::BeimStart);
        if (app.Event_Open()) {
            app.makeDefaultView();
            vorlauf.warten();
            rc = qapp.exec();
        }
        app.Event_Close();
    }
    Dialogs::setProgramService(nullptr);
    return rc;
}
