#pragma once
// On/off switch drawn as a small state picture with a one-line caption,
// in check-box look (square) or radio look (round). A click toggles it and
// raises ValueChanged; setting Value or Change raises nothing. It keeps no
// group: the owner keeps radio switches exclusive.
#include <QColor>
#include <QWidget>

class class_iOS_Button : public QWidget {
    Q_OBJECT
public:
    explicit class_iOS_Button(QWidget *parent = nullptr);

    bool Value() const { return xValue; }
    // A different state is stored and painted at once; the same does nothing.
    void setValue(bool v);
    void Initialize(int textSize, const QString &caption, bool radio, const QColor &colourOff, const QColor &colourOn);
    // Stores the state and repaints later, also when it is the same.
    void Change(bool v);

    // Left end of the caption.
    int captionX() const { return (xtext < 12 || xradio) ? 22 : 24; }
    // Number of paints so far (tests).
    int paintCount() const { return m_paints; }

    bool xValue = false;
    QString xcaption;
    bool xradio = false;
    int xtext = 0;
    QColor xcolor = Qt::black;
    QColor colorstart = Qt::black;

signals:
    void ValueChanged();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    int m_paints = 0;
};
