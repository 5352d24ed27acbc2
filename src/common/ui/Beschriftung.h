#pragma once
// The caption beside a symbol button ("Blockung sichern" under the save
// symbol): a label that acts like its button. A press on the caption
// presses the button, a release over the caption clicks it; leaving the
// caption with the mouse held lets go, as leaving the button does. A
// disabled or hidden button takes nothing through its caption.
//
// The .ui names the button in the caption's property "knopf":
//     <widget class="Beschriftung" name="s_14">
//       <property name="knopf"><string>BlockungUebern</string></property>
// The button is looked up by that name in the caption's window (an
// AutoButton, whose caption turns bold while it is held, or any
// QAbstractButton); a name the window lacks is reported as a missing
// control when the caption is first shown.
//
// The button's whole field takes the click: the caption, the room between
// it and a button close beside or above it, and a frame the button stands
// in alone ("Blockung sichern" on its yellow ground). The caption reaches
// over the field, its text where it was, and leaves the button and every
// other control there their own clicks.
#include <QLabel>
#include <QPointer>

class Beschriftung : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString knopf READ knopf WRITE setKnopf)
public:
    explicit Beschriftung(QWidget *parent = nullptr);

    QString knopf() const { return m_knopf; }
    void setKnopf(const QString &name);
    // The button of the caption in its window, or nullptr.
    QWidget *knopfWidget() const;

protected:
    void showEvent(QShowEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The button when it takes a click now: found, enabled, shown.
    QWidget *bereiterKnopf() const;
    // Over the field (in the caption's coordinates), the button included.
    bool imFeld(const QPoint &p) const;
    // Sets the caption over the field of its button, as they stand now.
    void feldSetzen();
    // After the moves under way (a window moves several controls at once).
    void feldSpaeterSetzen();
    QString m_knopf;
    mutable QPointer<QWidget> m_gefunden;
    // The button that took the press being held.
    QPointer<QWidget> m_gehalten;
    // What the caption reaches beyond its text, and its own margins.
    QMargins m_feldRand;
    QMargins m_eigenerRand;
    bool m_feldEingerichtet = false;
    bool m_feldGeplant = false;
    bool m_feldSetzen = false;
};
