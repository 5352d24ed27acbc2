#pragma once
// The upper-secondary year-group window: year groups of the introductory
// and the main phase, their subject, sport and profile lists, their
// students, the phase changes, and a backup put back into service.
#include "common/db/Formular.h"
#include "common/db/Stand.h"
#include "common/ui/ScopeGuard.h"
#include "common/ui/ControlArray.h"
#include "yeargroups/ui/Listenfelder.h"
#include "yeargroups/ui/Schuelerformular.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
namespace Geschwister {
class Datenbank;
}
class QLabel;
namespace Ui {
class JahrgLadenOSt;
}

class JahrgLadenOSt : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open.
    static JahrgLadenOSt *instance();
    // The open window, or nullptr.
    static JahrgLadenOSt *existing();
    ~JahrgLadenOSt() override;

    // The label array s: indexes 0..8 and 46..49; null for any other.
    QLabel *s(int index) const { return m_s.value(index); }
    // The year group whose students the window shows: the current one at
    // opening, then each one chosen in the window's own list.
    const WindowScope &scope() const { return m_scope.scope(); }

    // Window methods (the imports of the sibling programs use them too).
    void JgListUpdate();
    void SchUpdate();
    // Deletes the year group's rows, then clears the name field and the
    // student list and refills the year-group lists. Asks nothing.
    void JgLoeschen(const QString &jahrgang);
    void importvisible(bool show);
    void VisibSch(bool show);
    bool ConfirmImportDB();
    // Creates the missing base courses of the year group shown (no control
    // calls it).
    void PruefeBasiskurse();
    void NeueDatei();
    // Asks, then takes the year group (or, nurSchueler, only the students
    // of the sibling year group quelleName) over from the sibling.
    void ImportOstuf(bool nurSchueler, const Geschwister::Datenbank &quelle, const QString &jahrgang,
                     const QString &quelleName, int sem);

public slots:
    void JgList_Change();
    void SchList_Change();
    void SchPopup_Change();
    void SchNeu_Action();
    void SchSpeichern_Action();
    void SchLoeschen_Action();
    void SchPruefen_Action();
    void JgNeu_Action();
    void DateiAnlegen_Action();
    void JgLoeschen_Action();
    void FaecherSpeichern_Action();
    void VS_Action();
    void MitKursen_Action();
    void MitProfil1_Action();
    void MitSport_Action();
    void PushButton1_Action();
    void PushButton2_Action();
    void JgNeu1_Action();
    void JgNeu11_Action();
    void JgNeu12_Action();
    void Archivladen1_Action();
    void AusgangWin_Action();
    void SchImport_Action();
    void SchImport1_Action();
    void SchImport2_Action();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    explicit JahrgLadenOSt(QWidget *parent = nullptr);
    void Event_Open();
    void ausgang();
    void JgList_Open();
    void Vermerke_MouseDown();
    void Vermerke1_MouseDown();
    void Vermerke11_MouseDown();
    void Vermerke12_MouseDown();
    // The import options are hidden and cleared after every choice.
    void importOptionenAus();
    // After a year group was made from the template: names the codes its
    // list left out, which the catalogue lacks.
    void vorlageOhneKatalogMelden(const QString &jahrgang, const QStringList &ohneKatalog);
    // Leaves the state of "neuer Jahrgang": neither button that makes a
    // year group under the name field's text is offered.
    void neuerJahrgangAus();
    // The list shows no year group chosen: no text import.
    void keinJahrgangGewaehlt();
    // The year group chosen in the list (empty when none).
    QString gewaehlterJahrgang() const;
    // The choice in the list; hinweise: with the notes on its lists.
    // waehlen: the year group shown is made current (the window's own
    // choice); without it the guard holds it as stored.
    void auswahlZeigen(bool hinweise, bool waehlen = true);
    // None chosen, and nothing of one shown, its lists neither: after a
    // year group was made under the name field's text, or the one shown
    // is gone.
    void keinenZeigen();
    // After an action of the window changed the year group it holds, or
    // its rows: the list shows it chosen and the window shows it as stored,
    // as a choice does but without the notes, which were seen; only while
    // it is the current one, or, gespeichert (the guard holds it as stored
    // now: a backup put back), also while another one is.
    void wiederZeigen(const QString &jahrgang, bool gespeichert = false);
    // An import option box: cleared when hidden, then the options follow it.
    void importOption(QCheckBox *box);
    // A phase change of the year group the window shows (chosen in its
    // list): the input of every window on it asked about, then the
    // question with the explanation made for it (empty: it could not be
    // read), then aendern stores it; input dropped goes only then. True
    // when it was changed: the windows show it as stored.
    bool phaseAendern(const QString &frage, const std::function<QString(const QString &)> &erklaerung,
                      const std::function<bool(const QString &)> &aendern);
    // After a committed phase change of the year group: the window shows it
    // as stored now, with its new stage.
    void phaseGeaendert(const QString &jahrgang);
    int semester() const;

    // The stored lists of the year group the guard holds, in the fields.
    void listenZeigen();
    // The phase box as the year group shown stands (what "Fächer / Stufe
    // sichern" would keep).
    void stufeGezeigt();
    // Whether the phase box was set otherwise, not yet saved.
    bool stufeGetippt() const;
    // What the phase box shows and hides: the profile options and list
    // only while it is unticked.
    void stufeFelderZeigen();
    // What the user typed and has not saved, as a phrase: the student form,
    // the lists and the phase box; empty when nothing is.
    QString ungespeicherteEingaben() const;
    // The guard's "Speichern": the form and the lists, each by its own save.
    void eingabenSpeichern();
    // Year groups were changed: the list follows, and a year group shown in
    // a stage it no longer has is shown anew.
    void jahrgaengeGeaendert();

    std::unique_ptr<Ui::JahrgLadenOSt> m_ui;
    ControlArray<QLabel> m_s;
    bool m_seki = false; // the shown year group is a lower-secondary one
    bool m_closed = false;
    // The student form and the student it shows, as loaded: what its save
    // writes over.
    std::unique_ptr<Schuelerformular> m_form;
    // The list fields and what each showed as stored.
    Listenfelder m_listenfelder;
    // The phase box as the upper-secondary year group shown stands; nothing
    // while none is shown.
    std::optional<bool> m_vorstufeGezeigt;
    // The filter of the student list the list shows.
    int m_filter = 0;
    // What "Fächer / Stufe sichern" writes over: the year group's row
    // (number and stage) and the lists the window shows, as loaded. Apart,
    // as the window's own phase change sets the stage and not the lists.
    Db::Stand m_jahrgangStand;
    Db::Stand m_listen;
    ScopeGuard m_scope {this, ScopeGuard::Refuse, ScopeGuard::YearGroup,
                        ScopeGuard::Eingaben([this] { return ungespeicherteEingaben(); }, [this] { eingabenSpeichern(); }),
                        [this] {
                            JgListUpdate();
                            wiederZeigen(m_scope.jahrgang(), true);
                        },
                        QStringLiteral("Bitte den Jahrgang in der Liste erneut auswählen.")};
    static QPointer<JahrgLadenOSt> s_instance;
};
