#pragma once
// The alternative choice entry of a lower-secondary year group: every
// student gets one subject in A1 and one in A2, student by student with the
// radio buttons, for the selected or the listed students at once, or from a
// choice file per area; each area's choices can be exported. The window
// keeps the year group and the classes of its opening: brought up again it
// stays on them, and after another year group was chosen elsewhere it
// refuses every action that writes. Its A1 and A2 lists follow the stored
// ones.
#include "choices/WahlenADaten.h"
#include "choices/Wahlstand.h"
#include "common/db/Umbenennungen.h"
#include "common/ui/ScopeGuard.h"
#include "common/ui/ControlArray.h"

#include <QHash>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

#include <memory>

class QButtonGroup;

namespace Ui {
class WahlenA;
}

class WahlenA : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static WahlenA *instance();
    // The open window, or nullptr.
    static WahlenA *existing();
    ~WahlenA() override;

    const WindowScope &scope() const { return m_scope.scope(); }

    // Showing, storing and stepping. eintrag() returns false when the
    // buttons were not stored (refused or failed): then the window does not
    // step on.
    void SchEintrag();
    void Wahlloesch();
    bool eintrag();
    void weiter();
    void zuruck();
    // The window's key handler: "a" (either case) stores and steps on, "<"
    // stores and steps back. True when the key was one of them.
    bool Event_KeyDown(const QString &key);

    // The subject buttons of A1 and A2, 0..3.
    ControlArray<QRadioButton> W;
    ControlArray<QRadioButton> WR;

public slots:
    void SchList_Change();
    void PushButton1_Action();
    void popupwahl_Change();
    void E1_Action();
    void L1_Action();
    void EK1_Action();
    void E2_Action();
    void L2_Action();
    void EK2_Action();
    void WahlImport_Action();
    void WahlImport1_Action();
    void vorwaerts1_Action();
    void Alpha_CellClick(int row, int column);
    void InfoKomp11_MouseDown();
    void WahlExport_Action();
    void WahlExport1_Action();
    void AusgangWin_Action();
    void AusgangWin1_Action();
    void zurueck_Action();
    void Eintragen_Action();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    explicit WahlenA(QWidget *parent = nullptr);
    void Alpha_Open();
    void Event_Open();
    // The subject buttons of both areas for the window's lists.
    void faecherZeigen();
    // A list was stored changed elsewhere: the window shows it.
    void listenGeaendert();
    // ... while a button is turned on unsaved: the buttons of the stored
    // lists with the subjects kept on; false when a subject on has no
    // button there any more or the student's rows changed.
    bool listenUebernehmen();
    // Before an action of the window that shows the student anew: asks
    // about an unsaved button (ScopeGuard::weiter()).
    bool eigeneAktion();
    // The captions of one area's buttons; hides those without a subject.
    void knoepfeBeschriften(const ControlArray<QRadioButton> &knoepfe, int area);
    // The subject name of a code, looked up once per window.
    QString anzeigename(const QString &code);

    // The area's codes, buttons and group.
    const QStringList &faecher(int area) const;
    const ControlArray<QRadioButton> &knoepfe(int area) const;
    // The index of the button that is on, -1 when none is.
    int gewaehlterKnopf(int area) const;

    // Row of the current student (the first selected row), -1 without one.
    int aktuelleZeile() const;
    qint64 schuelerInZeile(int zeile) const;
    QList<qint64> ausgewaehlteSchueler() const;
    QList<qint64> gelisteteSchueler() const;

    // Fills the student list by the class filter; no row selected, no
    // change signal.
    void listeFuellen();
    // No student shown.
    void keinSchueler();
    // A store refused: the list and the student as stored now.
    void schuelerNeuLaden(qint64 nr);
    // Students of a year group were changed elsewhere.
    void schuelerGeaendert(const QString &jahrgang);
    // The guard shows its year group anew (a backup put back, another
    // stage, made anew or deleted by the user's action): the lists, the
    // classes and the students as stored; the student shown stays chosen
    // while he is listed, with his stored choice.
    void jahrgangZeigen();

    // The bulk buttons: entering or deleting for the selected students,
    // entering for every listed student without a choice.
    void fuerAusgewaehlte(int area, bool eintragen);
    void fuerAlleOhneWahl(int area);
    void importieren(int area);
    void exportieren(int area);

    std::unique_ptr<Ui::WahlenA> ui;
    // The window works on both areas whatever area it was opened for.
    // What the user typed and has not saved, as a phrase; empty when nothing.
    QString ungespeicherteEingaben() const;
    ScopeGuard m_scope {this, ScopeGuard::Refuse, ScopeGuard::YearGroup,
                        ScopeGuard::Eingaben([this] { return ungespeicherteEingaben(); }, [this] { Eintragen_Action(); }),
                        [this] { jahrgangZeigen(); }};
    QStringList m_faecherA1, m_faecherA2; // the codes of the buttons in use
    QButtonGroup *m_gruppeA1 = nullptr;
    QButtonGroup *m_gruppeA2 = nullptr;
    QHash<QString, QString> m_namen; // code -> subject name
    // The student whose buttons are shown (0: none), what his store writes
    // over, and his buttons as loaded (A1, A2; -1 none).
    qint64 m_gezeigt = 0;
    Wahlstand m_stand;
    std::pair<int, int> m_geladen {-1, -1};
    // Codes of A1 and A2 renamed since the buttons were shown.
    Umbenennungen m_umbenannt {this, [this] { return m_scope.jahrgang(); },
                               [] { return QList<int> {WahlenADaten::A1, WahlenADaten::A2}; }};
    int m_klasse = 0; // the filter entry the list shows
    static QPointer<WahlenA> s_instance;
};
