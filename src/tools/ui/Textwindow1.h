#pragma once
// The change-list viewer "Letzte Änderungen": the change list that the
// release check fetched, as pages with the footer "Seite n", printable.
// It keeps nothing: the release check hands it the text and its title, and
// what the user types into the text goes with the next text or the window.
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class Textwindow1;
}
class AutoButton;
class FormattedText;
class QPainter;
class QScrollBar;

class Textwindow1 : public QWidget {
    Q_OBJECT
public:
    // The one viewer; a new one is made hidden (the release check shows it).
    static Textwindow1 *instance();
    // The open viewer, or nullptr.
    static Textwindow1 *existing();
    ~Textwindow1() override;

    FormattedText *TestDisplay;
    QScrollBar *VScrollbar;
    QScrollBar *HScrollbar;
    AutoButton *AutoButton1;
    AutoButton *Ausgang1;

    QScrollBar *TestDisplay_GetHorizontalScrollbar(FormattedText *sender);
    QScrollBar *TestDisplay_GetVerticalScrollbar(FormattedText *sender);

public slots:
    void TestDisplay_PostPageDraw(FormattedText *sender, QPainter *g, int absolutePage, bool printing,
                                  double scale);
    void AutoButton1_Action();
    void Ausgang1_Action();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    explicit Textwindow1(QWidget *parent = nullptr);
    void Event_Open();
    void Event_Resized();

    std::unique_ptr<Ui::Textwindow1> ui;
    static QPointer<Textwindow1> s_instance;
};
