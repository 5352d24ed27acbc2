#pragma once
// The timetable slot editor "Stundenplan" of one sports course: five days by
// the periods 0 to 14 as toggle buttons, one room field per day. Its title
// names the course it edits. Asked for another course (the sports window's
// "Stundenplan" pressed again after choosing another one) it shows that
// one, after its guard's question when its grid holds changes. Its save
// writes the timetable text and place it changed, over what it loaded, in
// one transaction, announces them through ProgramSignals::
// sportkursZeitGespeichert and closes; a course changed or deleted
// elsewhere meanwhile is said, and nothing is written. A change of its
// course stored elsewhere is shown at once while the grid holds nothing
// unsaved; with changes in the grid it takes in what does not touch them
// (a new name, a place it would not store, times stored as the grid shows
// them), and keeps the grid and names the field where a change does. Left
// or closed with changes in its grid, it asks first ("Speichern" /
// "Verwerfen" / "Abbruch").
//
//     // the sports window's button "Stundenplan":
//     Routing::toFront(Stundenpln::instance(kursNummer));
#include "common/ui/BevelButton.h"
#include "common/ui/ControlArray.h"
#include "common/ui/ScopeGuard.h"
#include "courses/Stundenplan.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLineEdit;

namespace Ui {
class Stundenpln;
}

class Stundenpln : public QWidget {
    Q_OBJECT
public:
    // The editor for the course with the key kursNummer (0 or a missing
    // course: an empty grid whose save writes nothing): a new one, shown, or
    // the open one, which changes to that course when it shows another
    // (after the guard's question when its grid holds changes; "Abbruch"
    // keeps its own). An editor that loads a course says what of the stored
    // timetable its grid cannot show. getippt: the course's timetable text
    // as typed in the sports window and not saved there; an editor that
    // loads the course starts its grid from it in place of the stored one,
    // so its save stores what was typed with what the grid adds.
    // ortGetippt: the sports window holds a place typed for the course; the
    // editor's save then leaves the place to that window's save (rooms go
    // into the timetable text only), so neither save undoes the other.
    static Stundenpln *instance(qint64 kursNummer, const std::optional<QString> &getippt = std::nullopt,
                                bool ortGetippt = false);
    // The open editor, or nullptr.
    static Stundenpln *existing();
    ~Stundenpln() override;

    qint64 kursNummer() const { return m_kursNummer; }
    // The typed text the grid started from (instance()); nothing when it
    // started from the stored one.
    const std::optional<QString> &angefangen() const { return m_angefangen; }

    // Period buttons of Monday to Friday (0..14) and the room fields (0..4,
    // Monday to Friday); nullptr outside.
    BevelButton *MO(int i) const { return m_tage[0].value(i); }
    BevelButton *Di(int i) const { return m_tage[1].value(i); }
    BevelButton *MI(int i) const { return m_tage[2].value(i); }
    BevelButton *DON(int i) const { return m_tage[3].value(i); }
    BevelButton *FR(int i) const { return m_tage[4].value(i); }
    QLineEdit *RAUM(int i) const { return m_raum.value(i); }

    // The grid as it stands.
    Stundenplan::Raster raster() const;
    // The timetable text built from the grid.
    void erzeugeStuPL(QString &text) const;

public slots:
    void stuspeich_Action();
    void AusgangWin_Action();

private:
    Stundenpln(qint64 kursNummer, const std::optional<QString> &getippt, QWidget *parent);
    void Event_Open(const std::optional<QString> &getippt);
    // Loads the course with that key into the grid and the title; the grid
    // from getippt when given.
    void laden(qint64 kursNummer, const std::optional<QString> &getippt = std::nullopt);
    // laden() for the course shown, and what its grid cannot show said.
    void neuLaden();
    // "Neu laden" after a change elsewhere touched the grid: neuLaden(), but
    // the periods clicked stay while the timetable is stored as the grid
    // was loaded over (then only the place clashed, which the rooms give:
    // they show what is stored).
    void neuLadenMitStunden();
    void titelZeigen();
    void zeige(const Stundenplan::Raster &raster);
    // Whether the grid differs from what was loaded.
    bool ungespeichert() const;
    // The grid's changes as a phrase for the guard; empty when there are
    // none or nothing can be stored (no course, or one that could not be
    // read).
    QString ungespeicherteEingaben() const;
    // The save without closing: true when nothing is left to store.
    bool speichern();
    // Courses were stored changed elsewhere: the editor's own follows,
    // taking in a field it would not store otherwise (the place the sports
    // window saved, say) and keeping the grid.
    void folgen();
    // What its save stores for the grid as it stands.
    Stundenplan::Speicherwerte zuSpeichern() const;

    std::unique_ptr<Ui::Stundenpln> ui;
    std::array<ControlArray<BevelButton>, Stundenplan::Tage> m_tage;
    ControlArray<QLineEdit> m_raum;
    qint64 m_kursNummer = 0;
    // The course as loaded: what the save writes over.
    Db::Formular m_kurs;
    // False when the course could not be read: the save then refuses, so an
    // empty grid never replaces a timetable that is there.
    bool m_gelesen = true;
    // What was stored and the grid it gave: saved unchanged, the stored
    // values stay as they are.
    Stundenplan::Speicherwerte m_gespeichert;
    Stundenplan::Raster m_gelesenesRaster;
    // What the grid could not show of the stored text, said once it is open.
    QString m_hinweis;
    std::optional<QString> m_angefangen;
    // The sports window it was opened from holds a place typed (instance()).
    bool m_ortGetippt = false;
    // Its own save runs: the notice of it is no change made elsewhere.
    bool m_speichert = false;
    // The grid is all it holds; it writes a course by its key, whatever
    // year group is chosen.
    ScopeGuard m_scope {this, ScopeGuard::Refuse, ScopeGuard::YearGroup,
                        ScopeGuard::Eingaben([this] { return ungespeicherteEingaben(); }, [this] { speichern(); }),
                        [this] { neuLaden(); }};
    static QPointer<Stundenpln> s_instance;
};
