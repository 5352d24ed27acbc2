#pragma once
// The timetable slot editor "Stundenplan" of one sports course: five days by
// the periods 0 to 14 as toggle buttons, one room field per day. It works on
// the course it was opened for until it closes, whatever is chosen
// elsewhere meanwhile; its save writes the course's timetable text and
// place in one transaction, announces them through
// ProgramSignals::sportkursZeitGespeichert and closes.
//
//     // the sports window's button "Stundenplan":
//     Routing::toFront(Stundenpln::instance(kursNummer));
#include "common/ui/BevelButton.h"
#include "common/ui/ControlArray.h"
#include "courses/Stundenplan.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;

namespace Ui {
class Stundenpln;
}

class Stundenpln : public QWidget {
    Q_OBJECT
public:
    // The open editor, which keeps its own course; else a new one, shown,
    // for the course with the key kursNummer (0 or a missing course: an
    // empty grid whose save writes nothing). A new editor says what of the
    // stored timetable its grid cannot show.
    static Stundenpln *instance(qint64 kursNummer);
    // The open editor, or nullptr.
    static Stundenpln *existing();
    ~Stundenpln() override;

    qint64 kursNummer() const { return m_kursNummer; }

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
    Stundenpln(qint64 kursNummer, QWidget *parent);
    void Event_Open();
    void zeige(const Stundenplan::Raster &raster);

    std::unique_ptr<Ui::Stundenpln> ui;
    std::array<ControlArray<BevelButton>, Stundenplan::Tage> m_tage;
    ControlArray<QLineEdit> m_raum;
    const qint64 m_kursNummer;
    // False when the course could not be read: the save then refuses, so an
    // empty grid never replaces a timetable that is there.
    bool m_gelesen = true;
    // What was stored and the grid it gave: saved unchanged, the stored
    // values stay as they are.
    Stundenplan::Speicherwerte m_gespeichert;
    Stundenplan::Raster m_gelesenesRaster;
    // What the grid could not show of the stored text, said once it is open.
    QString m_hinweis;
    static QPointer<Stundenpln> s_instance;
};
