#pragma once
// Bevel button of the choice windows: a push button whose icon, a picture
// of the button's own size (the colour presets of Farben), fills the whole
// face with the caption drawn over it. Pressed, it shows a sunken bevel.
// Checkable buttons flip on a completed click, as any QPushButton does.
#include <QPushButton>

class BevelButton : public QPushButton {
    Q_OBJECT
public:
    explicit BevelButton(QWidget *parent = nullptr);

    // Rounded corners (the role toggles) or square ones (subject buttons,
    // indicators).
    void setRounded(bool rounded);
    bool rounded() const { return m_rounded; }

    // The colour the face shows (the centre of the icon; white without one).
    QColor faceColour() const;

    // Where a caption too long for the face is cut ("…" at the end unless
    // set otherwise), and the caption as the face shows it.
    void setElideMode(Qt::TextElideMode mode);
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    bool m_rounded = false;
    Qt::TextElideMode m_elide = Qt::ElideRight;
};
