#pragma once
// Picture button: shows one picture and behaves like a push button. From
// the picture it derives a darker pressed look and a see-through disabled
// look. A release inside raises Action; in toggle mode the pressed look
// stays after a click until the next press turns it off.
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QLabel;

class AutoButton : public QWidget {
    Q_OBJECT
public:
    explicit AutoButton(QWidget *parent = nullptr);

    // The picture shown (the backdrop); set before the button opens.
    void setBackdrop(const QPixmap &picture);
    QPixmap backdrop() const { return m_backdrop; }

    QPixmap enabledIcon;
    QPixmap pressedIcon;
    QPixmap disabledIcon;
    bool toggleOn = false;
    bool Toggle = false;
    QPointer<QLabel> myText;

    // The looks of a picture at the button's size.
    QImage makeDisabledIcon(const QImage &source) const;
    QImage makePressedIcon(const QImage &source) const;
    // Puts the look that fits the current state into the backdrop.
    void paintIcon();

    // Which look the backdrop holds.
    bool showsEnabled() const;
    bool showsPressed() const;
    bool showsDisabled() const;

    // The handlers behind the mouse events (coordinates from the top-left
    // corner); public so a test can drive them.
    void Event_Open();
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);

    QSize sizeHint() const override { return QSize(26, 26); }

signals:
    void open(AutoButton *sender);
    void Action(AutoButton *sender);
    void MouseDown(AutoButton *sender);
    void MouseUp(AutoButton *sender);

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void ensurePressed();
    void setLabelBold(bool bold);
    void letGo();
    QPixmap m_backdrop;
    bool m_opened = false;
    bool dragOutside = false;
};
