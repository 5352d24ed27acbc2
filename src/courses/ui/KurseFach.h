#pragma once
// The course set-up window of the large area ("Fächer / Kurse / Lehrer"):
// per subject its basic-level courses and, in the main phase (area 3), its
// higher-level ("eA") courses with sizes, teachers and blocks; the number
// of courses per level, teachers and weekly hours, the return of the
// students to their base courses, the clearing of block numbers and the
// course lists. Area 3 for a main-phase year group, 6 for the introductory
// phase and a lower-secondary year group.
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
class KurseFach;
}

class KurseFach : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static KurseFach *instance();
    // The open window, or nullptr.
    static KurseFach *existing();
    ~KurseFach() override;

    // Course rows: basic level GK..GKBl 0 to 12, higher level KN1..Niv1Bl
    // 0 to 9 (element i belongs to course i + 1); headings Ost 0 to 8.
    // nullptr outside.
    QLineEdit *GK(int i) const { return m_gk.value(i); }
    QLineEdit *GKL(int i) const { return m_gkl.value(i); }
    QLabel *GKS(int i) const { return m_gks.value(i); }
    QLabel *GKBl(int i) const { return m_gkbl.value(i); }
    QLineEdit *KN1(int i) const { return m_kn1.value(i); }
    QLineEdit *LN1(int i) const { return m_ln1.value(i); }
    QLabel *SN1(int i) const { return m_sn1.value(i); }
    QLabel *Niv1Bl(int i) const { return m_niv1Bl.value(i); }
    QLabel *Ost(int i) const { return m_ost.value(i); }

    // The year group and area the window works on.
    const WindowScope &scope() const { return m_scope.scope(); }
    const QString &Fachkuerzl() const { return m_fachkuerzl; }

    // Shows the selected subject's courses; nothing when none is selected.
    void Eintrag();
    // Empties the panel and shows or hides every course row.
    void KurseLoesch(bool anzeigen);
    // The area's subjects, none selected; the panel empty.
    void Fachlistupdate();
    // Course lists of the selected subject, with or without preview.
    void druck3(bool vorschau);

public slots:
    void FachList_Change();
    void KurseEinrichten_Action();
    void leerenGKFach_Action();
    void BlockLoesche_Action();
    void AutoButton2_Action();
    void AutoButton3_Action();
    bool Vermerke1_MouseDown(int x, int y);
    void AusgangWin_Action();
    void speichern_Action();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KurseFach(QWidget *parent = nullptr);
    void Event_Open();
    // Fills the window for the captured year group and its large area.
    void neuLaden();
    // The area's list was stored changed elsewhere.
    void listeGeaendert();
    // The large area of a year group: 6 for a lower-secondary or
    // introductory-phase year group, else 3.
    static int grosserBereich(const Jahrgang &j);
    int area() const { return m_scope.art(); }
    Kurssatz::Satz satz(const QString &kursArt) const;
    void speichernWL();
    QString gewaehltesFach() const;
    // The teacher of each shown row of a level, as typed, with its course
    // as loaded.
    std::vector<Kurssatz::Lehrer> lehrer(bool eA) const;
    // Whether the rows or fields hold input that is not stored.
    bool ungespeichert() const;
    // Courses or teachers were stored changed elsewhere: the subject shown
    // is read again, with the input of the user where the change does not
    // touch it (its save checks what it writes over).
    void folgen();
    // The change taken in with the input, where it does not touch it.
    bool uebernehmen();
    // The subject shown read anew, teachers typed in the rows of its
    // courses (renamed meanwhile: under the new code), numbers of courses
    // and hours typed kept. After a rename of the subject the rows are its
    // courses under the new code, the input in the rows of the same courses.
    void eintragMitEingaben();

    std::unique_ptr<Ui::KurseFach> ui;
    ControlArray<QLineEdit> m_gk, m_gkl, m_kn1, m_ln1;
    ControlArray<QLabel> m_gks, m_gkbl, m_sn1, m_niv1Bl, m_ost;
    QString m_fachkuerzl;
    // The year group and area the subject shown was read for.
    QString m_fachJahrgang;
    int m_fachArt = 0;
    // The course each shown row of the two levels stands for, as loaded.
    std::vector<Db::Formular> m_zeilenK, m_zeilenEA;
    // The teacher codes as the rows were read: a code typed in them follows
    // a rename.
    Lehrercodes::Register m_lehrercodes;
    // The hours and numbers of courses of the two levels as shown.
    Kurssatz::Stunden m_stundenK, m_stundenEA;
    QString m_anzahlK, m_anzahlEA;
    // What the user typed and has not saved, as a phrase; empty when nothing.
    QString ungespeicherteEingaben() const;
    ScopeGuard m_scope {this, ScopeGuard::Reload, ScopeGuard::YearGroupAndArea,
                        ScopeGuard::Eingaben([this] { return ungespeicherteEingaben(); }, [this] { speichern_Action(); }), [this] { neuLaden(); }};
    static QPointer<KurseFach> s_instance;
};
