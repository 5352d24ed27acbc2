#pragma once
// The master-data window "Lehrerdatei": the teacher register, the subject
// and sports catalogue with the buttons that add entries to the current
// year group's area lists, and the profile page. The teacher and catalogue
// pages belong to no year group; the area buttons, the year-group label and
// the profile page show the year group that was current when the window
// opened, and follow one chosen in the start window at once (one made
// current without telling is found by the next press, which is refused).
// The profile page's year-group menu makes its choice current for the
// whole program. Each page's editor keeps what the user typed until its
// save; another entry chosen in its list asks about that editor's input
// alone, and teachers or catalogue entries changed elsewhere (an import)
// are shown at once or taken in beside the input.
#include "common/db/Formular.h"
#include "common/ui/ScopeGuard.h"
#include "common/ui/ControlArray.h"
#include "masterdata/Kuerzelregel.h"
#include "masterdata/Lehrercodes.h"
#include "masterdata/ProfilEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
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
    // emptied when that profile is gone. behalten: unsaved input stays,
    // taking in what the change did to the fields the user left.
    void gespeichertZeigen(bool behalten = true);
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
    // What the user types and saves later: the four editors, each of its
    // page. Their questions and changes from elsewhere concern one editor
    // at a time; the other pages keep their input.
    enum Teil { LehrerTeil = 1, FachTeil = 2, SportTeil = 4, ProfilTeil = 8, AlleTeile = 15 };
    // What the editors of teile hold unsaved, as one phrase; empty when
    // nothing.
    QString ungespeicherteEingaben(int teile) const;
    bool lehrerUngespeichert() const;
    bool fachUngespeichert() const;
    bool sportUngespeichert() const;
    bool profilUngespeichert() const;
    // Stores the unsaved input of each editor of m_teile through its
    // page's own save.
    void eingabenSpeichern();
    // Before an editor's own navigation replaces what it shows: the
    // guard's question about that editor's input alone (weiter()).
    bool weiterIn(Teil teil, QTreeWidget *liste = nullptr, const QString &gezeigt = QString());
    // The selection of an editor's list moved away from the row it shows
    // (gezeigt, its first column; empty for a new entry): the row to show
    // now (nullptr: none), after that question; nothing when the editor
    // stays as it is (its row still the first chosen, or "Abbruch").
    std::optional<QTreeWidgetItem *> naechsteZeile(Teil teil, QTreeWidget *liste, const QString &gezeigt);
    // A change made elsewhere reached what the editors of teile show
    // (teachers, the catalogue): follow or keep (ScopeGuard).
    void anderswoGeaendert(int teile, const QString &was);
    // Each editor of teile shows its row as stored (emptied when it is
    // gone), its list as stored too. behalten: an editor holding unsaved
    // input keeps it, taking in the fields the user left as they were;
    // false when the change touches the input of one (left as it is).
    bool teileFolgen(int teile, bool behalten);
    bool lehrerFolgen(bool behalten);
    bool fachFolgen(bool behalten);
    bool sportFolgen(bool behalten);
    // weg: the profile the editor showed is gone.
    bool profilFolgen(bool behalten, bool *weg = nullptr);
    // The profile editor's typed teachers whose teacher got another code
    // meanwhile take the new code; the register is read anew.
    void profilLehrerUmbenennen();
    QStringList lehrerFelder() const;
    void lehrerFelderZeigen(const QStringList &felder);
    QStringList fachFelder() const;
    void fachFelderZeigen(const QStringList &felder);
    QStringList sportFelder() const;
    void sportFelderZeigen(const QStringList &felder);
    // The editor as loaded.
    void profilGeladen(const ProfilEditor::Editor &e, const ProfilDaten::Geladen &geladen);
    // The teacher, subject and sports editors emptied.
    void editorenLeeren();

    // The teacher and catalogue pages do not depend on the year group; the
    // label and the area buttons are shown anew for a new one.
    ScopeGuard m_scope {this, ScopeGuard::Reload, ScopeGuard::YearGroup,
                        ScopeGuard::Eingaben([this] { return ungespeicherteEingaben(m_teile); },
                                             [this] { eingabenSpeichern(); })
                            .verwerfenMit([this] { teileFolgen(LehrerTeil | FachTeil | SportTeil, false); }),
                        [this] {
                            // The profile editor's input belonged to the
                            // year group shown before, an editor's row kept
                            // over a backup put back to the former file.
                            if (profilUngespeichert())
                                ClearProfil();
                            if (std::exchange(m_ausAlterDatei, false))
                                editorenLeeren();
                            jahrgangZeigen();
                            profilSeiteZeigen();
                        }};
    int m_teile = AlleTeile; // the editors the guard's question is about now
    // A backup was put back while an editor of a row held unsaved input:
    // its row is the former file's until the guard's "Neu laden".
    bool m_ausAlterDatei = false;
    bool m_waehltJahrgang = false; // the page's own year-group choice runs
    ProfilDaten::Geladen m_profil; // the profile the editor shows, as loaded
    ProfilEditor::Editor m_profilGezeigt; // ... as the editor showed it then
    Db::Formular m_lehrer;         // the teacher the editor shows, as loaded
    Db::Formular m_fach;           // the subject the editor shows, as loaded
    Db::Formular m_sport;          // the sport the editor shows, as loaded
    // The teacher codes as the profile editor last followed them: a code
    // typed in it follows a rename.
    Lehrercodes::Register m_profilLehrer;
    static QPointer<LehrerFaecher> s_instance;
};
