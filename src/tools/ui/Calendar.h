#pragma once
// The date picker "Datum wählen": a modal month calendar with a year popup,
// twelve month buttons and a grid of 37 day cells that marks weekends and
// public holidays pink and school holidays yellow. What it shows comes from
// the model in tools/Kalender.h; the dialog service's pickDate opens it.
#include "common/dialogs/Dialogs.h"
#include "common/ui/BevelButton.h"
#include "common/ui/ControlArray.h"
#include "tools/Kalender.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace Ui {
class Calendar;
}

class Calendar : public QDialog {
    Q_OBJECT
public:
    // Shows the picker modally on the month of date and returns the day
    // clicked, "kein Datum", or closed when the window was closed otherwise.
    static PickedDate GetDate(const QDate &date);
    // The open picker, or nullptr.
    static Calendar *existing();
    ~Calendar() override;

    QComboBox *PopupYear() const;
    BevelButton *BevelButton1(int i) const { return m_tage.value(i); }
    QLabel *StaticText1(int i) const { return m_wochentage.value(i); }
    BevelButton *Mon(int i) const { return m_monate.value(i); }
    BevelButton *PushButton4() const;
    QPushButton *PrevYearButton() const;
    QPushButton *PreviousMonthButton() const;
    QPushButton *NextMonthButton() const;
    QPushButton *NextYearButton() const;

    const Kalender::Modell &modell() const { return m_modell; }

public slots:
    void PopupYear_Change(int row);
    void BevelButton1_Action(int i);
    void Mon_Action(int i);
    void PushButton4_Action();
    void PrevYearButton_Action();
    void PreviousMonthButton_Action();
    void NextMonthButton_Action();
    void NextYearButton_Action();

protected:
    // Return and Escape press nothing.
    void keyPressEvent(QKeyEvent *e) override;

private:
    Calendar(const QDate &date, QWidget *parent);
    void CreateControls();
    void Event_Open();
    // The display step: the month of the model with its marks (the holiday
    // file read anew).
    void anzeigen();

    std::unique_ptr<Ui::Calendar> ui;
    ControlArray<BevelButton> m_tage;
    ControlArray<QLabel> m_wochentage;
    ControlArray<BevelButton> m_monate;
    Kalender::Modell m_modell;
    QStringList feriendat;
    // What the first read of the holiday file left out, said once before
    // the picker shows; later reads say nothing.
    QString m_ferienMeldung;
    bool m_ferienGelesen = false;
    PickedDate m_ergebnis = PickedDate::closed();
    static QPointer<Calendar> s_instance;
};
