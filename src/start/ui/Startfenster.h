#pragma once
// The start window "Was ist wo?": the year-group list and the grid of area
// buttons from which every area's windows are opened.
#include <QMap>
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

    explicit Startfenster(QWidget *parent = nullptr);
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
    QMap<int, QPushButton *> faecherDef, Wahlein, KurseEinr, Blocke, SchKurs, Ersatz, Auswe;
    QMap<int, QFrame *> Rectangle1;
    // The button array of that name.
    const QMap<int, QPushButton *> &buttonArray(const QString &name) const;

    // Refills the year-group list (also called by other windows).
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
    void JahrgNeu_Action();
    void JahrgNeu1_Action();
    void faecherDef_Action(int index);
    void Wahlein_Action(int index);
    void KurseEinr_Action(int index);
    void Blocke_Action(int index);
    void SchKurs_Action(int index);
    void Ersatz_Action(int index);
    void Auswe_Action(int index);
    bool InfoKomp11111_MouseDown(int x, int y);
    bool InfoKomp1111_MouseDown(int x, int y);
    void PEnde1_Action();
    void PEnde_Action();
    void DatKontrolle_Action();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Event_Open();
    void areaButton_Action(const QString &array, int index);
    void setPanelFill(int column, const QColor &colour);
    QMap<int, QPushButton *> *arrayByName(const QString &name);

    Ui::Startfenster *ui;
};
