#pragma once
// The master-data window "Lehrerdatei": the teacher register, the subject
// and sports catalogue with the buttons that add entries to the current
// year group's area lists, and the profile page. The teacher and catalogue
// pages belong to no year group; the area buttons, the year-group label and
// the profile page show the year group that was current when the window
// opened, and follow one chosen in the start window at once (one made
// current without telling is found by the next press, which is refused).
// The profile page's year-group menu makes its choice current for the
// whole program.
#include "common/db/Formular.h"
#include "common/ui/ScopeGuard.h"
#include "common/ui/ControlArray.h"
#include "masterdata/Kuerzelregel.h"
#include "masterdata/ProfilEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

#include <memory>

class QPushButton;
class QTreeWidget;
namespace Ui {
class LehrerFaecher;
}

class LehrerFaecher : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static LehrerFaecher *instance();
    // The open window, or nullptr.
    static LehrerFaecher *existing();
    ~LehrerFaecher() override;

    // Members of the control arrays by index; nullptr for an index without one.
    QRadioButton *BF(int index) const { return m_BF.value(index); }
    QLabel *s(int index) const { return m_s.value(index); }
    QToolButton *Fachwahl(int index) const { return m_Fachwahl.value(index); }
    QLineEdit *PFL(int index) const { return m_PFL.value(index); }
    QLineEdit *PFW(int index) const { return m_PFW.value(index); }

    // The catalogue kind of the list FachlisteNeu refills: 7 the sports
    // list, else the subject list.
    qint64 ArtF = 0;

    const WindowScope &scope() const { return m_scope.scope(); }

    void LehrerListUpdate();
    bool CheckMandatoryFields(const QList<QWidget *> &controls, const QStringList &names);
    void FachlisteNeu();
    // Profile page: the year group's profiles (with the warning above 17),
    // the editor emptied, the subject menus from the year group's list.
    void ProfillistUpdate();
    void ClearProfil();
    void UpdateProfilfaecher();

public slots:
    void TabPanel1_Change();
    void AusgangWin_Action();
    // Teacher page
    void LehrerList_Change();
    void LehrerEinfuegen_Action();
    void LehrerSpeichern_Action();
    void LehrerLoeschen_Action();
    void LehrerAendern_Action();
    void LehrerLoeschen1_Action();
    void LehrerImport1_Action();
    // Subject page
    void FaecherList1_Change();
    void FachNeu1_Action();
    void FachSpeichern1_Action();
    void FachLoeschen1_Action();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton4_Action();
    void FAendern12_Action();
    void FAendern34_Action();
    void FAendern16_Action();
    void FAendern162_Action();
    void FAendernA1_Action();
    void FAendernA11_Action();
    // Sports page
    void FaecherList_Change();
    void PopupMenu1_Change();
    void FachNeu_Action();
    void FachSpeichern_Action();
    void FachLoeschen_Action();
    void aendern1_Action();
    void KursImport_Action();
    void Fachexport_Action();
    void FAendern161_Action();
    void PushButton5_Action();
    // Profile page
    void ProfilList_Change();
    void ProfilNeu_Action();
    void ProfilSpeichern_Action();
    void Profilloeschen_Action();
    void PushButton3_Action();
    void FAendern1_Action();
    void ProfilLaden_Action();
    void Jahrgangswahl_Action(const QString &jahrgang);
    void Profl_Action(const QString &kuerzel);
    void Fachwahl_Action(int index, const QString &code);

private:
    explicit LehrerFaecher(QWidget *parent = nullptr);
    void Event_Open();
    void LehrerList_Open();
    // The teacher list as stored; the editor keeps what it shows.
    void lehrerListeFuellen();
    void FaecherList1_Open();
    void FaecherList_Open();
    // The controls that show the year group: its label and the area buttons.
    void jahrgangZeigen();
    void Aendere();
    // The question of a code changed everywhere: the catalogue's "Ändern"
    // (art Katalog), the teacher and profile pages' "ändern" otherwise.
    bool umbenennenFragen(Kuerzelregel::Art art, const QString &alt, const QString &neu);
    // A code typed over that of the row an editor loaded: refused by the
    // rule of every code change, or asked; true to go on with the save.
    bool kuerzelWechselFragen(const Kuerzelregel::Editor &feld, const Db::Formular &geladen, const QString &neu);
    // The subject and sports lists as stored.
    void beideListenNeu();
    void inBereich(int area, QTreeWidget *quelle);
    void katalogLoeschen(int art);
    void katalogBereinigen(int art, QTreeWidget *liste);
    // Checked movement field 1..7, 0 none.
    int bewegungsfeld() const;
    void zeigeBewegungsfeld(int feld);
    // Codes (first column) of the selected rows, in list order.
    static QStringList gewaehlteCodes(QTreeWidget *liste);
    // Profile page
    void Jahrgangswahl_Open();
    void Profl_Open();
    // Everything the page shows of its year group: menu caption, list,
    // subject menus.
    void profilSeiteZeigen();
    // A year group made current elsewhere.
    void jahrgangGewaehlt(const QString &jahrgang);
    ProfilEditor::Editor editorLesen() const;
    void editorZeigen(const ProfilEditor::Editor &e);
    // After a change: the list and the template menu as stored, and the
    // editor's profile as stored now (its row chosen), or the editor
    // emptied when that profile is gone.
    void gespeichertZeigen();
    // The subject and sports editors show their row as loaded (empty when
    // none is); after a save or "Neu laden".
    void fachZeigen(qint64 rowid);
    void sportZeigen();
    void fachNeuLaden();
    void sportNeuLaden();

    std::unique_ptr<Ui::LehrerFaecher> ui;
    ControlArray<QRadioButton> m_BF;
    ControlArray<QLabel> m_s;
    ControlArray<QToolButton> m_Fachwahl;
    ControlArray<QLineEdit> m_PFL;
    ControlArray<QLineEdit> m_PFW;
    // The teacher and catalogue pages do not depend on the year group; the
    // label and the area buttons are shown anew for a new one.
    ScopeGuard m_scope {this, ScopeGuard::Reload, ScopeGuard::YearGroup, [this] {
                            jahrgangZeigen();
                            profilSeiteZeigen();
                        }};
    bool m_waehltJahrgang = false; // the page's own year-group choice runs
    ProfilDaten::Geladen m_profil; // the profile the editor shows, as loaded
    Db::Formular m_lehrer;         // the teacher the editor shows, as loaded
    Db::Formular m_fach;           // the subject the editor shows, as loaded
    Db::Formular m_sport;          // the sport the editor shows, as loaded
    static QPointer<LehrerFaecher> s_instance;
};
