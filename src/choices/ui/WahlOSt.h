#pragma once
// "Schülerwahlen": the subject choices of the large choice area, one
// student at a time (area 3 with the level toggles "eA" beside the profile,
// area 6 without), bulk entry and removal of one subject, the import of a
// choice file, the rebuild of the base courses and the weekly hours.
#include "choices/OberstufenWahl.h"
#include "choices/Wahlstand.h"
#include "common/db/Umbenennungen.h"
#include "common/ui/ScopeGuard.h"
#include "common/ui/BevelButton.h"
#include "common/ui/ControlArray.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class WahlOSt;
}

class WahlOSt : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static WahlOSt *instance();
    // The open window, or nullptr.
    static WahlOSt *existing();
    ~WahlOSt() override;

    // The year group and area the window works on.
    const WindowScope &scope() const { return m_scope.scope(); }
    int bereich() const { return m_area; }
    // Whether a choice was written since the window opened.
    bool change() const { return m_change; }

    // Members of the control arrays; nullptr outside them.
    BevelButton *LK(int index) const { return m_lk.value(index); }
    BevelButton *Fach(int index) const { return m_fach.value(index); }
    QLabel *st(int index) const { return m_st.value(index); }

public slots:
    void SchList_Change();
    // Run when a click on the toggle is complete (pressed and released
    // inside), with the toggle's new state.
    void LK_MouseDown(int index);
    void Fach_MouseDown(int index);
    void FachEintrag_Action();
    void FachLoesch_Action();
    void SchPopup_Change();
    void WahlImport_Action();
    void StuEintrag_Action();
    void Bevelbutton1_Action();
    void Bevelbutton2_Action();
    void Vermerke_MouseDown();
    void Vermerke1_MouseDown();
    void Vermerke2_MouseDown();
    void Alpha_CellClick(int row, int column, int x, int y);
    void WahlImport1_Action();
    void AusgangWin_Action();
    void speichern_Action();

private:
    explicit WahlOSt(QWidget *parent = nullptr);
    // The large area of a year group by its stage.
    static int grosserBereich(const Jahrgang &j);
    // Fills the window for its year group and area.
    void fuellen();
    // After another year group was chosen, or brought up for other ones.
    void neuLaden();
    // The area's list was stored changed elsewhere.
    void listeGeaendert();
    // ... while marks are unsaved: the buttons of the stored list with the
    // marks kept (a renamed subject's on its new code); false when a marked
    // subject has no button there any more or the student's rows changed.
    bool listeUebernehmen();
    // The captions and buttons of the area's list.
    void faecherZeigen();
    // The grid shows these states.
    void knoepfeZeigen(const std::vector<OberstufenWahl::Knopf> &grid);
    void Event_Open();
    bool Event_KeyDown(const QString &key);
    void LK_Open(int index);
    void Fachpop1_Open();
    void Alpha_Open();

    void WahlFelderLoesch();
    bool eintrag();
    void SchEintrag();
    // The buttons as the grid shows them.
    std::vector<OberstufenWahl::Knopf> knoepfe() const;
    // The list filled anew, no student shown.
    void listeNeu();
    void keinSchueler();
    // A store refused: the list and the student as stored now.
    void schuelerNeuLaden(qint64 s);
    // Students of a year group were changed elsewhere.
    void schuelerGeaendert(const QString &jahrgang);
    // Courses of a year group's area were changed elsewhere: a profile
    // choice stored (area 8) or a code renamed (every area).
    void kurseGeaendert(const QString &jahrgang, int art);
    // ... while marks are unsaved: the stored profile taken in, the marks
    // kept; false when his choice rows or courses changed too.
    bool profilUebernehmen();
    // Selects the next (+1) or previous (-1) student, if any.
    void schreite(int richtung);
    // Before an action of the window that shows the student anew: asks
    // about unsaved marks (ScopeGuard::weiter()).
    bool eigeneAktion();
    void SchUpdate();

    // The first selected row, or -1.
    int aktuelleZeile() const;
    qint64 schuelerIn(int zeile) const;
    QList<qint64> ausgewaehlt() const;
    // " das Fach Mat (eA)": the subject of a bulk entry or removal as its
    // question names it.
    QString fachMitNiveau(const QString &fach) const;

    std::unique_ptr<Ui::WahlOSt> ui;
    ControlArray<BevelButton> m_lk;
    ControlArray<BevelButton> m_fach;
    ControlArray<QLabel> m_st;
    int m_area = 3;
    QStringList m_codes; // the area's list, all of it
    bool m_change = false;
    // The student whose marks the grid shows (0: none), what his store
    // writes over, and his buttons as loaded.
    qint64 m_gezeigt = 0;
    Wahlstand m_stand;
    // The same without his profile row, which another window writes.
    Wahlstand m_wahlenStand;
    std::vector<OberstufenWahl::Knopf> m_geladen;
    int m_filter = 0; // the filter the list shows
    // The year group and area of the opening; brought up for others, or
    // after another year group was chosen, the window shows those.
    // What the user typed and has not saved, as a phrase; empty when nothing.
    QString ungespeicherteEingaben() const;
    ScopeGuard m_scope {this, ScopeGuard::Reload, ScopeGuard::YearGroupAndArea,
                        ScopeGuard::Eingaben([this] { return ungespeicherteEingaben(); }, [this] { speichern_Action(); }), [this] { neuLaden(); }};
    // Codes of the area's list renamed since the buttons were shown.
    Umbenennungen m_umbenannt {this, [this] { return m_scope.jahrgang(); }, [this] { return QList<int> {m_area}; }};
    static QPointer<WahlOSt> s_instance;
};
