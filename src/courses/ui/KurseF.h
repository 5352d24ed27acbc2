#pragma once
// The course set-up window of an area ("Fächer / Kurse / Lehrer"): areas
// 1/2, 3/4 and sport, and the large area from the menu. Per subject the
// choice counts, the average course size and up to ten courses with label,
// size, teacher and block; the number of courses, the teachers, the two
// resets and the course overview print. It works on the year group and area
// it was opened for; brought up again for others it shows those.
#include "common/ui/ScopeGuard.h"
#include "common/ui/ControlArray.h"
#include "courses/Kurssatz.h"
#include "masterdata/Lehrercodes.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;

namespace Ui {
class KurseF;
}

class KurseF : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static KurseF *instance();
    // The open window, or nullptr.
    static KurseF *existing();
    ~KurseF() override;

    // The course rows, 0 to 9 (nullptr outside): row i shows the i-th
    // numbered course in the order of the numbers, labelled with its own.
    QLineEdit *GK(int i) const { return m_gk.value(i); }
    QLineEdit *GKL(int i) const { return m_gkl.value(i); }
    QLabel *GKS(int i) const { return m_gks.value(i); }
    QLabel *GKBl(int i) const { return m_gkbl.value(i); }

    // The year group and area the window works on.
    const WindowScope &scope() const { return m_scope.scope(); }
    const QString &Fachkuerzl() const { return m_fachkuerzl; }
    const QString &Tabelle() const { return m_tabelle; }
    const QString &KuA() const { return m_kuA; }

    // Shows or hides the counts of second choices and substitutes
    // (globalsModule::KurseFHide).
    void zweitwahlenZeigen(bool visible);
    // Shows the selected subject anew (empty when none is selected).
    void Eintrag();
    // Empties the subject display.
    void KurseLoesch();

public slots:
    void FachList_Change();
    void KurseEinrichten_Action();
    bool InfoKomp1111_MouseDown(int x, int y);
    void WahlReset_Action();
    void leereKurse_Action();
    void AusgangWin_Action();
    void Speichern_Action();
    void Druck_Action();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KurseF(QWidget *parent = nullptr);
    void Event_Open();
    // Fills the window for the captured year group and area, as on opening.
    void neuLaden();
    // The area's list was stored changed elsewhere.
    void listeGeaendert();
    Kurssatz::Satz satz() const;
    // Code of the selected row of the subject list; empty when none.
    QString gewaehltesFach() const;
    // The teacher of each shown row, as typed, with its course as loaded.
    std::vector<Kurssatz::Lehrer> lehrer() const;
    // Whether the rows hold input that is not stored.
    bool ungespeichert() const;
    // Courses or teachers were stored changed elsewhere: the subject shown
    // is read again, with the input of the user where the change does not
    // touch it (its save checks what it writes over).
    void folgen();
    // The window's own action writes: its notices are no change elsewhere.
    bool m_eigeneAktion = false;
    // The subject shown read anew, teachers typed in the rows of its
    // courses (renamed meanwhile: under the new code) and the number of
    // courses typed kept. After a rename of the subject the rows are its
    // courses under the new code, the input in the rows of the same courses.
    void eintragMitEingaben();

    std::unique_ptr<Ui::KurseF> ui;
    ControlArray<QLineEdit> m_gk;
    ControlArray<QLineEdit> m_gkl;
    ControlArray<QLabel> m_gks;
    ControlArray<QLabel> m_gkbl;
    QString m_fachkuerzl;
    // The year group and area the subject shown was read for.
    QString m_fachJahrgang;
    int m_fachArt = 0;
    QString m_tabelle;
    QString m_kuA;
    std::vector<Db::Formular> m_zeilenKurse; // the course each shown row stands for, as loaded
    QString m_anzahl;                        // the number of courses as shown
    // Whether the courses shown were read: after a read that failed,
    // "Kurse einrichten" would take the 0 shown for the subject's courses.
    bool m_gelesen = false;
    // The teacher codes as the rows were read: a code typed in them follows
    // a rename.
    Lehrercodes::Register m_lehrercodes;
    // What the user typed and has not saved, as a phrase; empty when nothing.
    QString ungespeicherteEingaben() const;
    ScopeGuard m_scope {this, ScopeGuard::Reload, ScopeGuard::YearGroupAndArea,
                        ScopeGuard::Eingaben([this] { return ungespeicherteEingaben(); }, [this] { Speichern_Action(); }), [this] { neuLaden(); }};
    static QPointer<KurseF> s_instance;
};
