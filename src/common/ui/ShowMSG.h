#pragma once
// The message window: a longer text (help, legend) in a dark window whose
// height follows the text, up to the screen's free height; a longer text
// scrolls. It does not block its caller.
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class ShowMSG;
}
class QLabel;
class QPushButton;
class QScrollArea;

class ShowMSG : public QWidget {
    Q_OBJECT
public:
    // The open message window, or a new one (shown at once).
    static ShowMSG *instance();
    // The open window, or nullptr.
    static ShowMSG *existing();
    ~ShowMSG() override;

    // Height of text wrapped at the label's width of 622 pixels.
    static int textHeight(const QFont &font, const QString &text);
    // The heights for a text of textHoehe pixels in a window that may be
    // platz pixels high (without its title bar): the text's visible part
    // and the window; the text scrolls when the visible part is shorter.
    struct Hoehen {
        int sicht = 0;
        int fenster = 0;
        bool rollt = false;
    };
    static Hoehen hoehenFuer(int textHoehe, int platz);
    // Sizes the window to the text (height + 53, at most the screen's free
    // height), fills it in and shows it without waiting.
    static void zeige(const QString &text);

    QScrollArea *Bildlauf;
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
    // Moves the window up where its lower edge would leave the free area.
    void aufDenSchirm(const QRect &frei);
    std::unique_ptr<Ui::ShowMSG> ui;
    static QPointer<ShowMSG> s_instance;
};
