#pragma once
// Bevel button of the choice windows: a push button, usually in toggle
// mode, whose face is its icon stretched over the whole button (the colour
// presets of Farben give it a one-colour icon of its own size) with the
// caption drawn on top. A pressed or toggled-on button is drawn sunken.
// Without an icon the face is the palette's button colour.
#include <QPushButton>

class BevelButton : public QPushButton {
    Q_OBJECT
public:
    explicit BevelButton(QWidget *parent = nullptr);

    // The colour at the middle of the face (the icon's, else the palette's).
    QColor faceColour() const;

protected:
    void paintEvent(QPaintEvent *) override;
};
