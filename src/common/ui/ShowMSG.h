#pragma once
// The message window: a longer text (help, legend) in a dark window whose
// height follows the text. It does not block its caller.
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class ShowMSG;
}
class QLabel;
class QPushButton;

class ShowMSG : public QWidget {
    Q_OBJECT
public:
    // The open message window, or a new one (shown at once).
    static ShowMSG *instance();
    // The open window, or nullptr.
    static ShowMSG *openWindow();
    ~ShowMSG() override;

    // Height of text wrapped at the label's width of 622 pixels.
    static int textHeight(const QFont &font, const QString &text);
    // Sizes the window to the text (height + 53), fills it in and shows it
    // without waiting.
    static void zeige(const QString &text);

    QLabel *message;
    QPushButton *PushClose;

public slots:
    void PushClose_Action();

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    explicit ShowMSG(QWidget *parent = nullptr);
    // Handles a key pressed on the OK button; true when handled (Esc).
    bool PushClose_KeyDown(int key);
    std::unique_ptr<Ui::ShowMSG> ui;
    static QPointer<ShowMSG> s_instance;
};
