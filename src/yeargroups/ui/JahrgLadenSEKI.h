#pragma once
// The lower-secondary year-group window: year groups, the subject lists of
// their choice areas and their students.
#include "common/db/Formular.h"
#include "common/db/Stand.h"
#include "common/ui/ScopeGuard.h"
#include "yeargroups/ui/Listenfelder.h"
#include "yeargroups/ui/Schuelerformular.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
namespace Ui {
class JahrgLadenSEKI;
}

class JahrgLadenSEKI : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static JahrgLadenSEKI *instance();
    // The open window, or nullptr.
    static JahrgLadenSEKI *existing();
    ~JahrgLadenSEKI() override;

    // Members of the label sets, by index; null for an index the set lacks.
    QLabel *SEK_IText(int index) const;
    QLabel *Label2(int index) const;
    // The year group whose lists and students the window shows.
    const WindowScope &scope() const { return m_scope.scope(); }

    // Window methods used by other windows (the year-group import).
    void SchUpdate();
    void JgListUpdate();
    // Deletes the year group (default: the window's own; none when it shows
    // none) and resets the parts of the window that showed it. Asks
    // nothing.
    void JgLoeschen(const QString &jahrgang);
    void JgLoeschen();
    void FaecherBereicheSpeichern();
    void KlassID();

    void VisibSch(bool show);
    void VisibJg(bool show);
    void VisibImp(bool show);


public slots:
    void JgList_Change();
    void JgNeu_Action();
    void JgLoeschen_Action();
    void SchList_Change();
    void SchNeu_Action();
    void SchSpeichern_Action();
    void SchLoeschen_Action();
    void FaecherSpeichern_Action();
    void AusgangWin_Action();
    void SchImport_Action();
    void SchImport1_Action();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    explicit JahrgLadenSEKI(QWidget *parent = nullptr);
    void Event_Open();
    void ausgang();
    void JgList_Open();
    void KlasseStufe_Open();
    void InfoKomp1111_MouseDown();
    // The choice in the list; hinweise: with the notes on its lists (an
    // action that changed the year group shows it without them).
    // waehlen: the year group shown is made current (the window's own
    // choice); without it the guard holds it as stored.
    void auswahlZeigen(bool hinweise, bool waehlen = true);
    // None chosen, and nothing of the one gone shown, its lists neither.
    void keinenZeigen();
    // The stored lists of the year group the guard holds, in the fields.
    void listenZeigen();
    // After the window's own action: the list shows the year group it holds
    // chosen, and the window shows it as stored, as a choice does but
    // without the notes; only while it is the current one, or, gespeichert
    // (the guard holds it as stored now: a backup put back), also while
    // another one is.
    void wiederZeigen(bool gespeichert = false);

    // What the user typed and has not saved, as a phrase: the student form
    // and the lists; empty when nothing is.
    QString ungespeicherteEingaben() const;
    // The guard's "Speichern": the form and the lists, each by its own save.
    void eingabenSpeichern();
    // Year groups were changed: the list follows, and a year group shown in
    // a stage it no longer has, or gone, is shown anew.
    void jahrgaengeGeaendert();

    std::unique_ptr<Ui::JahrgLadenSEKI> m_ui;
    std::array<QLabel *, 6> m_sekIText{};
    bool m_closed = false;
    // The year group whose lists and students are shown: the current one
    // at opening, then each one chosen in the window's own list.
    // The lists the window shows, as loaded: what "Fächer speichern" writes
    // over.
    Db::Stand m_listen;
    // The five list fields and what each showed as stored.
    Listenfelder m_listenfelder;
    // The student form and the student it shows, as loaded: what its save
    // writes over.
    std::unique_ptr<Schuelerformular> m_form;
    ScopeGuard m_scope {this, ScopeGuard::Refuse, ScopeGuard::YearGroup,
                        ScopeGuard::Eingaben([this] { return ungespeicherteEingaben(); }, [this] { eingabenSpeichern(); }),
                        [this] {
                            JgListUpdate();
                            wiederZeigen(true);
                        },
                        QStringLiteral("Bitte den Jahrgang in der Liste erneut auswählen.")};
    static QPointer<JahrgLadenSEKI> s_instance;
};
