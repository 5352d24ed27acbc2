// The yardstick for the start-up time: a bare Qt window of the start
// window's size, shown at once.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Leeres Fenster"));
    w.resize(930, 500);
    w.show();
    return app.exec();
}
