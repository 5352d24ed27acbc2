#pragma once
// The start window "Was ist wo?": the year-group list and the grid of area
// buttons from which every area's windows are opened.
#include "common/ui/ControlArray.h"

#include <QHash>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace Ui {
class Startfenster;
}

class Startfenster : public QWidget {
    Q_OBJECT
public:
    // The one start window; a new one is created, shown and opened when
    // none exists. An existing window is returned as it is.
    static Startfenster *instance();
    // The open start window, or nullptr.
    static Startfenster *existing();

    ~Startfenster() override;

    // Controls; the button arrays are indexed by area code, the panels by
    // column number (1 area 1/2, 2 area 3/4, 3 large area, 4 A1/A2,
    // 5 sport, 6 profiles).
    QTreeWidget *JgList = nullptr;
    QPushButton *JahrgNeu = nullptr;
    QPushButton *JahrgNeu1 = nullptr;
    QPushButton *PEnde = nullptr;
    QPushButton *PEnde1 = nullptr;
    QPushButton *DatKontrolle = nullptr;
    QLabel *InfoKomp11111 = nullptr;
    QLabel *InfoKomp1111 = nullptr;
    ControlArray<QPushButton> faecherDef, Wahlein, KurseEinr, Blocke, SchKurs, Ersatz, Auswe;
    ControlArray<QFrame> Rectangle1;
    // The button array of that name (an empty one for an unknown name).
    const ControlArray<QPushButton> &buttonArray(const QString &name) const;

    // Refills the year-group list (also whenever ProgramSignals tells that
    // year groups changed). The current year group stays chosen, with its
    // buttons and highlighted column: a refill is no new choice.
    void JgListupdate();
    void ButtonEnable(bool enabled);
    void ButtonEnableSEKI();
    void ButtonEnableOst();
    // Highlights the column of the pressed area button (columns 1 to 4).
    void LoeschFarbe(int index);
    // Fill colour of a panel as drawn now.
    QColor panelFill(int column) const;

public slots:
    void JgList_Change();
    // The current year group was set (by any window, this one too): the
    // list shows it chosen, or none when it has no row, and the area buttons
    // follow, as after a click on its row.
    void jahrgangGewaehlt();
    void JahrgNeu_Action();
    void JahrgNeu1_Action();
    // Every area button: the array's name and the button's index (its area).
    void areaButton_Action(const QString &array, int index);
    bool InfoKomp11111_MouseDown(int x, int y);
    bool InfoKomp1111_MouseDown(int x, int y);
    void PEnde1_Action();
    void PEnde_Action();
    void DatKontrolle_Action();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    explicit Startfenster(QWidget *parent = nullptr);
    void Event_Open();
    void setPanelFill(int column, const QColor &colour);
    // The area buttons of the chosen row's stage and the column last
    // pressed for that year group (none chosen: all disabled).
    void auswahlZeigen();

    // The area button pressed last, per year group: the highlighted column
    // follows the chosen year group.
    QHash<QString, int> m_bereich;

    Ui::Startfenster *ui;
};
