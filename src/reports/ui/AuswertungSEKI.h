#pragma once
// The lower-secondary evaluation window: students with a class filter, the
// areas, fourteen reports with their options, preview and print. It only
// reads the database; the reports and the choice of report live in the
// core (reports/SekI*).
#include "common/ui/ScopeGuard.h"
#include "common/ui/ControlArray.h"
#include "reports/SekIAuswahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <memory>

namespace Ui {
class AuswertungSEKI;
}

class AuswertungSEKI : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static AuswertungSEKI *instance();
    // The open window, or nullptr.
    static AuswertungSEKI *existing();
    ~AuswertungSEKI() override;

    // The year group and area the window works on.
    const WindowScope &scope() const { return m_scope.scope(); }
    int bereichsArt() const { return m_art; }

    // Window properties the reports read.
    QString tabelle, fuer, Bezeichnung, KuA;
    QStringList kl; // the chosen classes of the class report (kl.size() is KlAnzahl)

    // The selected students in list order (true when there is one; else the
    // message).
    bool SchVorwahl();
    QList<qint64> ausgewaehlteSchueler() const;
    // The window's choices as a request reads them.
    SekIBerichte::Fensterzustand zustand() const;
    // Applies the presets of the window's area.
    void Voreinstellungen();
    void PopEintrag();
    void FachAuswahlAlt(int area);
    // The report dispatcher: preview first (true) or print at once.
    void Druck(bool vorschau);

    ControlArray<QRadioButton> W;
    ControlArray<QPushButton> k;
    ControlArray<QComboBox> Fachpop1;
    ControlArray<QComboBox> Fachpop4;
    ControlArray<QCheckBox> Was;
    ControlArray<QRadioButton> Bereich;
    ControlArray<QRadioButton> RadioButton1;
    ControlArray<QLabel> RadioText;

public slots:
    void W_Action(int index);
    void alle_Action();
    void PopupWahl_Change();
    void Bereich_Action(int index);
    void RaLinks2_TextChange();
    void AutoButton1_Action();
    void AutoButton2_Action();
    void RadioButton1_Action(int index);
    void AusgangWin_Action();
    void k_Action(int index);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    explicit AuswertungSEKI(QWidget *parent = nullptr);
    void Event_Open();
    void neuLaden();
    // A list was stored changed elsewhere: the subject menus offer the
    // stored codes, each keeping the code chosen (renamed: the new one).
    void listenGeaendert();
    void ladeListe(const QString &klasse, bool alleAuswaehlen);
    // The class buttons and the class filter for the classes of the year
    // group the guard holds; behalten: the buttons pressed and the filter
    // chosen stay where they still are.
    void klassenZeigen(bool behalten);
    // The year group's students or classes were changed elsewhere: the list
    // shows them as stored (names, classes), its selection kept.
    void schuelerFolgen();
    bool RadioText_MouseDown(int index);
    void waehleBereich(int bereich);

    std::unique_ptr<Ui::AuswertungSEKI> ui;
    int m_art = 1;
    QString m_gezeigt; // the year group the list and the class buttons show
    // Reloads for another year group (after saying so), or takes the area
    // it was brought up for. Nothing typed here is stored: the report
    // options, the school's name and the margins go to the report only.
    ScopeGuard m_scope {this, ScopeGuard::Reload, ScopeGuard::YearGroupAndArea,
                        ScopeGuard::Eingaben::keine(), [this] { neuLaden(); }};
    // The area whose list the menus of the alternative areas offer.
    int m_altBereich = 0;
    static QPointer<AuswertungSEKI> s_instance;
};
