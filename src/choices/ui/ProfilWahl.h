#pragma once
// "Schülerwahlen" of the profile area: each student's 1st, 2nd and 3rd
// profile choice marked on a grid of the year group's profiles (at most
// 17), stored with his profile course and weekly hours; the moves through
// the student list, the import of a choice file and the rebuild of every
// course membership from the stored subject choices.
#include "choices/ProfilRaster.h"
#include "choices/Wahlstand.h"
#include "common/db/Umbenennungen.h"
#include "common/ui/ScopeGuard.h"
#include "common/ui/BevelButton.h"
#include "common/ui/ControlArray.h"

#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class ProfilWahl;
}

class ProfilWahl : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static ProfilWahl *instance();
    // The open window, or nullptr.
    static ProfilWahl *existing();
    ~ProfilWahl() override;

    const WindowScope &scope() const { return m_scope.scope(); }
    // Whether a choice was stored or imported since the window opened.
    bool change() const { return m_change; }
    // The marks as the grid shows them.
    const ProfilRaster::Raster &raster() const { return m_raster; }

    // Elements of the grid's control arrays (rows 0..19); nullptr outside.
    BevelButton *Prof(int i) const { return m_prof.value(i); }
    QGroupBox *GrB(int i) const { return m_grb.value(i); }
    QRadioButton *W1(int i) const { return m_w1.value(i); }
    QRadioButton *W2(int i) const { return m_w2.value(i); }
    QRadioButton *W3(int i) const { return m_w3.value(i); }

public slots:
    void SchList_Change();
    void SchPopup_Change();
    void BevelButton3_Action();
    void WahlImport_Action();
    void Bevelbutton1_Action();
    void Bevelbutton2_Action();
    void Vermerke_MouseDown();
    void WahlImport1_Action();
    void Vermerke1_MouseDown();
    void Alpha_CellClick(int row, int column, int x, int y);
    void AusgangWin_Action();

private:
    explicit ProfilWahl(QWidget *parent = nullptr);
    // Fills the window for its year group: the opening, and again after
    // another year group was chosen.
    void fuellen();
    void Event_Open();
    // The captions and rows of the profile list.
    void profileZeigen();
    // The profile list was stored changed elsewhere while marks are
    // unsaved: the rows of the stored list with the marks kept (a renamed
    // profile's on its new code); false when a profile ranked has no row
    // there any more or the student's rows changed.
    bool profileUebernehmen();
    // What the user marked and has not stored, as a phrase; empty when
    // nothing.
    QString ungespeicherteEingaben() const;
    // Before an action of the window that shows the student anew: asks
    // about unsaved marks (ScopeGuard::weiter()).
    bool eigeneAktion();
    bool Event_KeyDown(const QString &key);
    // A completed click on a profile button (its new state is read).
    void Prof_MouseDown(int index);
    // A rank chosen in a row.
    void W_Action(int index, int rang);

    void WahlLoesch();
    bool eintrag();
    void SchEintrag();
    // Selects the next (+1) or previous (-1) student, if any.
    void schreite(int richtung);
    void SchUpdate();
    void rasterZeigen();
    void rangZeigen(int zeile, int rang);
    void eingabeVerbergen();
    // No student shown.
    void keinSchueler();
    // A store refused: the list and the student as stored now.
    void schuelerNeuLaden(qint64 s);
    // Students of a year group were changed elsewhere.
    void schuelerGeaendert(const QString &jahrgang);

    std::unique_ptr<Ui::ProfilWahl> ui;
    ControlArray<BevelButton> m_prof;
    ControlArray<QGroupBox> m_grb;
    ControlArray<QRadioButton> m_w1, m_w2, m_w3;
    ProfilRaster::Raster m_raster {};
    QStringList m_codes; // the year group's profile list, all of it
    QString m_jahrgangGezeigt; // the year group fuellen() showed last
    bool m_change = false;
    int m_filter = 0; // the filter the list shows
    // The student whose marks the grid shows (0: none), what his store
    // writes over, and his choice as loaded.
    qint64 m_gezeigt = 0;
    Wahlstand m_stand;
    ProfilRaster::Wahl m_geladen;
    // The year group of the opening; after another was chosen the window
    // shows that one. The area is always 8. Its profile list follows the
    // stored one.
    ScopeGuard m_scope {this, ScopeGuard::Reload, ScopeGuard::YearGroup,
                        ScopeGuard::Eingaben([this] { return ungespeicherteEingaben(); }, [this] { BevelButton3_Action(); }),
                        [this] { fuellen(); }};
    // Profile codes renamed since the rows were shown.
    Umbenennungen m_umbenannt {this, [this] { return m_scope.jahrgang(); }, [] { return QList<int> {8}; }};
    static QPointer<ProfilWahl> s_instance;
};
