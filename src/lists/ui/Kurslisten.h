#pragma once
// The course lists of the blocking ("Kurse"), beside the blocking window:
// per subject its placed parallel courses side by side with their
// students, moves by drag and drop or by marked start and target courses,
// placing unplaced students, balancing course sizes, locking students and
// courses, and the printed course lists. It works on the one current
// blocking model, never on a copy and never reloading it: the blocking
// window loaded it and saves it.
//
// Notices (ProgramSignals): closing after a change tells the blocking
// window to redraw (blockungGeaendert); the window closes with the blocking
// window (blockungBeendet). When a blocking is loaded anew (blockungGeladen)
// it starts afresh, or, for the same blocking taken in anew, shows the
// subject and page it showed wherever they still exist; so after a backup
// put back.
#include "common/ui/ScopeGuard.h"
#include "common/ui/ControlArray.h"
#include "lists/Wechselmarken.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class KursListe;
class QFrame;
class QLabel;
class QMimeData;
class QToolButton;
class QTreeWidget;

namespace Ui {
class Kurslisten;
}

class Kurslisten : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened on the current model) when none
    // is open. Callers show it.
    static Kurslisten *instance();
    // The open window, or nullptr.
    static Kurslisten *existing();
    ~Kurslisten() override;

    // The subject shown (empty until one is chosen), the position in the
    // subject's placed courses of the first list, and the course row each
    // list shows (0: none).
    const QString &fachkuerzl() const { return m_fach; }
    int beg() const { return m_beg; }
    int kursVonListe(int i) const;
    const Listen::Wechselmarken &marken() const { return m_marken; }
    const WindowScope &scope() const { return m_scope.scope(); }

    // ---- Filling ----
    void FachList();
    void SchreibeKurslisten(const QString &code, int beg);
    void SchreibeKurs(int k, int i);
    void SchreibeUmwahl(const QString &code);
    void LoeschKurse();

    // ---- Moves ----
    bool SchWechselPruef(int s, int nach, int von) const;
    // What a drag from list a carries (the selected students of its open
    // course), nullptr when there is nothing to drag.
    QMimeData *Kurs1_DragRow(int a) const;
    // A drop on list j; only data dragged from this window's lists moves
    // anybody.
    void Kurs1_DropObject(int j, const QMimeData *daten);
    void Einzelpruef();

public slots:
    void FachList1_Change();
    void rechts_Action();
    void links_Action();
    void UmwPruef_Action();
    void GrAusgleichAlle_Action();
    void GrAusgleichKurs_Action();
    void SchEinfrier_Action();
    void SchAuftau1_Action();
    void ZeigeEinfrier_Action();
    void PruefWechselEinfach_Action();
    void PruefWechselExtrem_Action();
    void WechselAusf_Action();
    void AutoButton1_Action();
    void AusgangWin_Action();
    void PruefEinzel_Action(int i);
    void status_Action(int i);
    void ico_Action(int i);

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    explicit Kurslisten(QWidget *parent = nullptr);
    void Event_Open();
    void Event_Close();
    void neuBeginnen();
    static bool istEinzeltest(const QEvent *e);
    void zeigeTafeln();
    // The marked start and target course; tells the user what is missing.
    bool VonNach();
    // Students of the first 50 rows of list i (all, or the selected ones).
    std::vector<int> SchuelerVon(int i) const;
    std::vector<int> SchuelerSelectVon(int i) const;
    static int schuelerDerZeile(const QTreeWidget *liste, int zeile);
    void waehleZeilen(int i, const std::vector<bool> &auswahl);
    void nachWechsel();
    // "nicht gesetzt:" and the six course lists, whose names are shortened
    // together (Namenspalte).
    QList<QTreeWidget *> namenslisten() const;
    void namenKuerzen();

    std::unique_ptr<Ui::Kurslisten> ui;
    ControlArray<KursListe> Kurs1;
    ControlArray<QToolButton> ico;
    ControlArray<QToolButton> status;
    ControlArray<QToolButton> PruefEinzel;
    ControlArray<QLabel> sch;
    ControlArray<QLabel> s;
    std::array<QFrame *, Listen::Spalten> m_tafelRahmen {};

    // The subject shown and its placed courses (their rows, in ascending
    // order; list i shows m_kurs[m_beg - 1 + i]).
    QString m_fach;
    std::vector<int> m_kurs;
    int m_beg = 0;
    // The course row each list shows, kept when the lists are filled, so a
    // course is never looked up again by its label.
    std::array<int, Listen::Spalten> m_listKurs {};
    Listen::Wechselmarken m_marken;
    // The lists and courses of the move handled last.
    int rein1 = -1, reinin = 0, raus1 = -1, rausaus = 0;
    // Tells this window's drags from any other data.
    quint64 m_kennung = 0;
    // Closing because the blocking window closed: nobody is left to redraw.
    bool m_mitBlockungBeendet = false;
    // While all lists are filled anew: the names are shortened at the end.
    bool m_fuellen = false;

    // The blocking the lists were filled from, and a course of the subject
    // shown (by its number, so a renamed subject is found again).
    QString m_jahrgang;
    int m_art = 0;
    qint64 m_fachKurs = 0;

    // What the user moves here changes the blocking's model, which the
    // blocking window declares and saves (and asks about): closing the
    // lists loses nothing. After a backup put back they show the model as
    // the blocking window holds it then, on the subject shown.
    ScopeGuard m_scope {this, ScopeGuard::Refuse, ScopeGuard::YearGroupAndArea,
                        ScopeGuard::Eingaben::keine(), [this] { neuBeginnen(); }};
    static QPointer<Kurslisten> s_instance;
};
