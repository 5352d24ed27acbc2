#pragma once
// Taking substitute choices into account ("Ersatzwahlen") for area 1/2,
// 3/4, sports or the profiles: six subjects (or profiles) of the area's
// list side by side, each with the students for whom it counts, paged
// along the list. A subject taken in work shows its students in the working
// list and, in the other columns, its candidates: the students for whom
// that column's subject counts and who named the subject in work as a
// substitute not taken into account. Dragging candidates onto the working
// list (or the column in work) takes their substitute into account; the
// course membership follows. "umwandeln" brings counting substitutes back
// into slots 1 and 2; "verdoppeln" doubles the profile in work.
//
// The window keeps the year group and area of its opening; brought up
// again it stays on them, and after another year group was chosen
// elsewhere it refuses every action that writes. The rules are core
// (choices/ErsatzRegeln.h, choices/ErsatzDaten.h).
#include "choices/ErsatzDaten.h"
#include "common/ui/ScopeGuard.h"
#include "common/ui/AutoButton.h"
#include "common/ui/BevelButton.h"
#include "common/ui/ControlArray.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class ErsatzListe;
class QLabel;
class QMimeData;

namespace Ui {
class Ersatzwahlen;
}

class Ersatzwahlen : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static Ersatzwahlen *instance();
    // The open window, or nullptr.
    static Ersatzwahlen *existing();
    ~Ersatzwahlen() override;

    const WindowScope &scope() const { return m_scope.scope(); }
    // The data format of the window's drags: no other list takes them, and
    // the window takes no other data.
    static const QString &format();

    // State: the subject in work (empty: none), the paging offset, the
    // course kind of the area and the counts of the subject in work.
    const QString &ersatzfach() const { return Ersatzfach; }
    int fAnzahl() const { return FAnzahl; }
    const QString &kua() const { return Kua; }
    int anzahlWahl() const { return AnzahlWahl; }

    // The subject of column i (its heading).
    QString spaltenFach(int i) const;
    // The column showing the subject in work, or -1.
    int spalteInArbeit() const;

    // Window methods.
    void FachList();
    void LoeschKurse();
    void FachListen(const QString &code);
    // What a drag from column b carries; nullptr: nothing to drag.
    QMimeData *Kurs1_DragRow(int b) const;
    void Kurs1_DropObject(int a, const QMimeData *daten);
    void Kurs_DropObject(const QMimeData *daten);

    ControlArray<ErsatzListe> Kurs1;
    ControlArray<BevelButton> inArbeit;
    ControlArray<QLabel> SchFach;
    ControlArray<AutoButton> lire;

public slots:
    void inArbeit_Action(int i);
    void lire_Action(int i);
    void PushButton3_Action();
    void PushButton4_Action();
    void verdoppeln_Action();
    void AusgangWin_Action();

private:
    explicit Ersatzwahlen(QWidget *parent = nullptr);
    void Event_Open();
    void open2();
    // Reads the area's choice rows (once per refresh).
    void zeilenLesen();
    // Fills list with rows and sets its band and (for a column) its count.
    void zeigen(ErsatzListe *liste, const QList<Ersatz::Listenzeile> &zeilen);
    void spaltenZahlZeigen(int i);
    void arbeitslisteNeu();
    // The students and source column of a drag made by this window, or
    // false when the data are someone else's or stale.
    bool dragLesen(const QMimeData *daten, int &von, QList<qint64> &schueler) const;
    void ablegen(const QString &ziel, int von, const QList<qint64> &schueler);
    void sortiere(ErsatzListe *liste);
    QList<qint64> arbeitslistenSchueler() const;
    // The rows read anew and shown, the subject in work kept: after a write
    // was refused, or students were changed elsewhere.
    void neuLaden();
    void schuelerGeaendert(const QString &jahrgang);
    // The area's list was stored changed elsewhere: the columns show it
    // (a column past its end with its heading of the layout); the subject
    // in work stays in work while it is listed.
    void listeGeaendert();
    // No subject in work any more.
    void arbeitBeenden();

    std::unique_ptr<Ui::Ersatzwahlen> ui;
    // Every drop, conversion and doubling is stored when the user makes it:
    // nothing typed waits for a save. A backup put back or a year turn: the
    // columns show the list as stored, as a change of it elsewhere does.
    ScopeGuard m_scope {this, ScopeGuard::Refuse, ScopeGuard::YearGroupAndArea,
                        ScopeGuard::Eingaben::keine(), [this] { listeGeaendert(); }};
    int m_art = 0;
    // The columns' headings and the working list's as the layout has them,
    // for columns no code of the list reaches.
    QStringList m_spaltenKoepfe;
    QString m_kursKopf;

    int FAnzahl = 0;
    QString Ersatzfach;
    QString Kua;
    int ProfilAnz = 0;
    int AnzahlErsatz = 0, AnzahlWahl1 = 0, AnzahlWahl = 0;
    // The name of the subject in work, looked up once when it is taken in
    // work, so a missing name is said once.
    QString m_ersatzName;
    QList<Ersatz::Schuelerzeile> m_zeilen;
    // The rows as read, which a drop and the doubling write over.
    Db::Stand m_stand;
    // Tells this window's drags from any other data.
    quint64 m_kennung = 0;
    static QPointer<Ersatzwahlen> s_instance;
};
