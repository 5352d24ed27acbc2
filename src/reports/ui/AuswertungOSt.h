#pragma once
// "Auswertung - Drucken - Export": the report selector of an upper-secondary
// year group. The radio buttons W(0) .. W(17) name the reports, the fields
// beside them their inputs; preview and print run the chosen report
// (OStAuswertung: selection, report table, the reports themselves) for the
// year group and area the window was opened for. Opening runs the course
// checks of that area.
#include "common/ui/ScopeGuard.h"
#include "common/ui/ControlArray.h"
#include "reports/OStAuswertung.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QComboBox;
class QRadioButton;

namespace Ui {
class AuswertungOSt;
}

class AuswertungOSt : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static AuswertungOSt *instance();
    // The open window, or nullptr.
    static AuswertungOSt *existing();
    ~AuswertungOSt() override;

    // The year group and area the window works on.
    const WindowScope &scope() const { return m_scope.scope(); }
    // The choice and the fields as the window holds them now.
    OStAuswertung::Wahl wahl() const;
    OStAuswertung::Fenster fenster() const;

public slots:
    void Fachpop1_Open();
    void Fachpop11_Open();
    void FachpopU_Open(int index);
    // The profile check; its button stays hidden, so only code reaches it.
    void Kontrolle_Action();
    bool Zurueck_MouseDown(int x, int y);
    void AutoButton1_Action();
    void AutoButton2_Action();
    void AutoButton3_Action();
    void AusgangWin_Action();
    // Runs the chosen report into the preview (true) or to the printer.
    void druck3(bool vorschau);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AuswertungOSt(QWidget *parent = nullptr);
    void Event_Open();
    void neuLaden();
    // The profile menu from the year group's list; behalten: see
    // listenGeaendert().
    void profileEintragen(bool behalten);
    // A list was stored changed elsewhere: the menus offer the stored codes,
    // each keeping the code chosen (under its new spelling after a rename).
    void listenGeaendert();

    std::unique_ptr<Ui::AuswertungOSt> ui;
    ControlArray<QRadioButton> W;
    ControlArray<QComboBox> FachpopU;
    // Nothing typed here is stored: the fields (blocks, minimum, date,
    // school year) and the subject menus go to the report only. The menus
    // follow the lists (haeltListen, in the constructor).
    ScopeGuard m_scope {this, ScopeGuard::Reload, ScopeGuard::YearGroupAndArea,
                        ScopeGuard::Eingaben::keine(), [this] { neuLaden(); }};
    static QPointer<AuswertungOSt> s_instance;
};
