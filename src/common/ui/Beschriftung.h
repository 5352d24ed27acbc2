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
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    // The button when it takes a click now: found, enabled, shown.
    QWidget *bereiterKnopf() const;
    QString m_knopf;
    mutable QPointer<QWidget> m_gefunden;
    // The button that took the press being held.
    QPointer<QWidget> m_gehalten;
};
