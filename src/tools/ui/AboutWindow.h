#pragma once
// The About window: the program's name, picture and description, the
// maker's web and mail addresses as links, the button that shows the latest
// program changes, and two buttons that open the download pages of the
// editions' installers in the browser. The hint picture beside those
// buttons stays hidden until the release check has offered a newer
// release and the user chose "Laden".
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class AboutWindow;
}
class QLabel;
class QPushButton;
class QToolButton;

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    // The one About window; a new one is centred and shown.
    static AboutWindow *instance();
    // The open window, or nullptr.
    static AboutWindow *existing();
    ~AboutWindow() override;

    // Shows the hint picture until the window closes.
    void zeigeHinweis();

    QLabel *StaticText10;
    QLabel *StaticText11;
    QLabel *StaticText15;
    QLabel *Canvas1;
    QToolButton *BevelButton1;
    QPushButton *PushButton2;
    QPushButton *PushButton3;
    QPushButton *BevelButton2;

public slots:
    void StaticText10_MouseDown();
    void StaticText11_MouseDown();
    void PushButton2_Action();
    void PushButton3_Action();
    void BevelButton2_Action();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AboutWindow(QWidget *parent = nullptr);
    void Event_Open();

    std::unique_ptr<Ui::AboutWindow> ui;
    static QPointer<AboutWindow> s_instance;
};
