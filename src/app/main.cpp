/*
 * The event loop runs only if Event_Open succeeds; Event_Close follows either way, while app still
 * exists.
 */
#include "App.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ordalis"));
    int rc = 0;
    {
        App app;
        if (app.Event_Open()) {
            app.makeDefaultView();
            rc = qapp.exec();
        }
        app.Event_Close();
    }
    return rc;
}
