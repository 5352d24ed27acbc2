#pragma once
// The course lists of the alternative areas A1 and A2 ("Kurse"): the
// courses of one A1 or A2 subject side by side, six at a time, paged by one
// course, with their students; students are moved between the courses by
// drag and drop, each drop stored at once. The window keeps the year group
// it was opened for. The logic is lists/AKurslisten.h; the list control,
// its rows and the splitters are those of the blocking's course lists.
#include "common/db/Stand.h"
#include "common/ui/ScopeGuard.h"
#include "common/ui/ControlArray.h"
#include "lists/AKurslisten.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class KursListe;
class QMimeData;
class QTreeWidget;

namespace Ui {
class KurslistenA;
}

class KurslistenA : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static KurslistenA *instance();
    // The open window, or nullptr.
    static KurslistenA *existing();
    ~KurslistenA() override;

    const WindowScope &scope() const { return m_scope.scope(); }
    // The subject chosen last (empty: none, or one the page does not show),
    // its courses (KursNummer) and the paging offset: list j shows course
    // start + j + 1.
    const QString &FachKuerzl() const { return m_fach; }
    const std::vector<qint64> &Kurs() const { return m_kurs; }
    int Kurszahl1() const { return int(m_kurs.size()); }
    int start() const { return m_start; }
    KursListe *Kurs1(int i) const;

    // What a drag from list a carries: the window, the list, its course and
    // the selected students; nullptr when nobody is selected.
    QMimeData *Kurs1_DragRow(int a) const;
    // A drop on list j; only data dragged from this window's lists, from a
    // list that still shows the course it showed, moves anybody.
    void Kurs1_DropObject(int j, const QMimeData *daten);
    // The students of the first 50 rows of list i (all, or the selected).
    std::vector<qint64> SchuelerVon(int i) const;
    std::vector<qint64> SchuelerSelectVon(int i) const;

public slots:
    void FachList1_Change();
    void FachList2_Change();
    void zurueck_Action();
    void vorw_Action();
    void AusgangWin_Action();

private:
    explicit KurslistenA(QWidget *parent = nullptr);
    void Event_Open();
    void FachList();
    void fachGewaehlt(QTreeWidget *liste, int area);
    // The subject's courses and lists read anew, on the page shown when it
    // still has them.
    void fachNeuLesen();
    // The subject lists as the guard holds the year group now, the subject
    // shown chosen again while its list has it, its lists read anew.
    void neuZeigen();
    void SchreibeKurslisten(bool sortiert = false);
    void SchreibeKurs(qint64 kurs, int j, bool sortiert);
    void LoeschKurse();
    void kopfGeklickt(int j);
    // The names of the six lists are shortened together (Namenspalte).
    QList<QTreeWidget *> namenslisten() const;
    void namenKuerzen();

    std::unique_ptr<Ui::KurslistenA> ui;
    // Every drop is stored at once, in its own transaction: nothing the
    // user does here waits for a save. After a backup put back the lists
    // show that file, on the subject shown.
    ScopeGuard m_scope {this, ScopeGuard::Refuse, ScopeGuard::YearGroup,
                        ScopeGuard::Eingaben::keine(), [this] { neuZeigen(); }};
    ControlArray<KursListe> m_kurs1;
    // The rows each list shows, in its order.
    std::array<std::vector<AKurslisten::Zeile>, AKurslisten::Listen> m_zeilen;
    QString m_fach;
    int m_area = 0;
    std::vector<qint64> m_kurs;
    int m_start = 0;
    // The subject's courses and members as the lists show them.
    Db::Stand m_stand;
    // Tells this window's drags from any other data.
    quint64 m_kennung = 0;
    static QPointer<KurslistenA> s_instance;
};
