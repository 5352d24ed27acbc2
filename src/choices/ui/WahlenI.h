#pragma once
// The elective choice entry of areas 1/2, 3/4 and sport: one student at a
// time, a first and a second choice and two substitutes, marked in one row
// per subject of the area; stepping through the students saves on the way.
// The window keeps the year group, area and classes of its opening:
// brought up again it stays on them, and after another year group was
// chosen elsewhere it refuses every action that reads or writes choices.
// Its codes follow the area's list as stored.
#include "choices/WahlenIDaten.h"
#include "choices/WahlenIRaster.h"
#include "common/db/Umbenennungen.h"
#include "common/ui/ScopeGuard.h"
#include "common/ui/BevelButton.h"
#include "common/ui/ControlArray.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class WahlenI;
}

class WahlenI : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static WahlenI *instance();
    // The open window, or nullptr.
    static WahlenI *existing();
    ~WahlenI() override;

    const WindowScope &scope() const { return m_scope.scope(); }
    // The choice table and the kind of the area's base courses.
    QString Tabelle() const { return WahlenIDaten::Tabelle(); }
    const QString &KuA() const { return m_bereich.kursArt; }

    // Window methods: showing, saving and stepping. eintrag() returns false
    // when the marks were not stored (refused, cancelled or failed): then
    // the window does not step on.
    void WahlLoesch();
    void SchEintrag();
    bool eintrag();
    void weiter();
    void zuruck();
    // The window's key handler: "a" (either case) saves and steps on, "<"
    // saves and steps back. True when the key was one of them.
    bool Event_KeyDown(const QString &key);

    // The buttons of the subject rows, by row 0..31.
    ControlArray<BevelButton> Fach;
    ControlArray<BevelButton> W1;
    ControlArray<BevelButton> W2;
    ControlArray<BevelButton> E1;
    ControlArray<BevelButton> E2;
    ControlArray<BevelButton> real;

public slots:
    void popupwahl_Change();
    void SchList_Change();
    void Alpha_CellClick(int row, int column);
    void Fach_Action(int index);
    void W1_Action(int index);
    void W2_Action(int index);
    void E1_Action(int index);
    void E2_Action(int index);
    void PushButton1_Action();
    void AlleWahl1_Action();
    void AlleWahl11_Action();
    void zurueck_Action();
    void vorwaerts_Action();
    void Eintragen1_Action();
    void AusgangWin_Action();
    void WahlImport_Action();
    void WahlExport_Action();
    void InfoKomp11_MouseDown();
    void Vermerke_MouseDown();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    explicit WahlenI(QWidget *parent = nullptr);
    void zeilenBauen();
    void Event_Open();
    void Alpha_Open();
    // The subject rows and the subject chooser for the area's list.
    void faecherZeigen();
    // The area's list was stored changed elsewhere: the window shows it.
    void listeGeaendert();
    // ... while marks are unsaved: the rows of the stored list with the
    // marks kept; false when a marked code has no row there any more or the
    // student's rows changed.
    bool listeUebernehmen();
    // Before an action of the window that shows the student anew: asks
    // about unsaved marks (ScopeGuard::weiter()).
    bool eigeneAktion();
    // Shows the raster's state in the buttons of the rows in use.
    void rasterZeigen();
    void rolleGeklickt(WahlenIRaster::Spalte rolle, int index);
    // Selects the neighbouring student (+1 next, -1 previous).
    void schreite(int richtung);
    // Colours and marks of the student list (row background, text colour).
    void listeFaerben();
    qint64 gewaehlterSchueler() const;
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

    std::unique_ptr<Ui::WahlenI> ui;
    // Before m_bereich: the area is taken from the year group it loads.
    // What the user typed and has not saved, as a phrase; empty when nothing.
    QString ungespeicherteEingaben() const;
    ScopeGuard m_scope {this, ScopeGuard::Refuse, ScopeGuard::YearGroupAndArea,
                        ScopeGuard::Eingaben([this] { return ungespeicherteEingaben(); }, [this] { Eintragen1_Action(); }),
                        [this] { jahrgangZeigen(); }};
    WahlenIDaten::Bereich m_bereich;
    QStringList m_zeilenFaecher; // the codes of the rows in use
    WahlenIRaster::Raster m_raster;
    // The student whose marks the rows show (0: none), what his store
    // writes over, and his marks as loaded.
    qint64 m_gezeigt = 0;
    Wahlstand m_stand;
    WahlenIDaten::Plaetze m_geladen;
    int m_klasse = 0; // the filter entry the list shows
    // Codes of the area's list renamed since the rows were shown.
    Umbenennungen m_umbenannt {this, [this] { return m_scope.jahrgang(); }, [this] { return QList<int> {m_bereich.art}; }};
    static QPointer<WahlenI> s_instance;
};
