#pragma once
// The progress window of long runs: names the subject being examined, the
// subjects set so far and how to stop. Not modal; its callers write its
// labels between the steps of their loop and call neuZeichnen().
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class Info;
}
class QLabel;

class Info : public QWidget {
    Q_OBJECT
public:
    // The open progress window, or a new one from the layout (shown).
    static Info *instance();
    // Closes the window when one is open; makes none.
    static void schliessen();
    ~Info() override;

    // Paints the changed labels now, while the caller's loop keeps the
    // event loop busy.
    void neuZeichnen();

    QLabel *tex1;
    QLabel *tex2;
    QLabel *tex3;
    QLabel *StaticText1;

private:
    explicit Info(QWidget *parent = nullptr);
    std::unique_ptr<Ui::Info> ui;
    static QPointer<Info> s_instance;
};
