#pragma once
// A stand-in for the desktop's opener (xdg-open), first on PATH while this
// object lives: the program starts it as it starts the real one. It notes
// every address it is handed and ends with the exit code it was given
// (xdg-open ends with 3 when no program takes the file). Keiner puts a
// PATH without any xdg-open instead. Given sekunden, it takes that long
// before it ends, as a slow opener does.
#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

class StandInOpener {
public:
    static constexpr int Keiner = -1;
    explicit StandInOpener(int exitCode = 0, double sekunden = 0);
    ~StandInOpener();
    StandInOpener(const StandInOpener &) = delete;
    StandInOpener &operator=(const StandInOpener &) = delete;

    // The addresses handed to it, in order.
    QStringList geoeffnet() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};
