#pragma once
// The classes window: the classes of the year group that was current when
// it opened, with their order letters and class teachers. When another year
// group has been chosen meanwhile, an action is refused with a message and
// the window shows the classes of the current year group instead.
#include "common/db/Formular.h"
#include "common/ui/ScopeGuard.h"
#include "masterdata/Lehrercodes.h"
#include "yeargroups/KlassenDaten.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class KlassenJg;
}

class KlassenJg : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static KlassenJg *instance();
    // The open window, or nullptr.
    static KlassenJg *existing();
    ~KlassenJg() override;

    void KlasslistUpdate();
    void ClearKlass();
    // The year group and area the window works on.
    const WindowScope &scope() const { return m_scope.scope(); }


public slots:
    void KlassLibo_Change();
    void KlasNeu_Action();
    void KlasSpeichern_Action();
    void KlasLoesch_Action();
    void KlasPlus1_Action();
    void KlLesen_Action();
    void PushButton1_Action();
    void AusgangWin_Action();

private:
    explicit KlassenJg(QWidget *parent = nullptr);
    void Event_Open();
    void neuLaden();
    // "Jahrgang" with the name of the window's year group.
    void jahrgangZeigen();
    // Shows the stored class in the editor, as loaded now.
    void zeigeKlasse(const KlassenDaten::Klasse &k);
    // The class's order letter in the pop-up.
    void idZeigen(const QString &id);
    // What the editor holds for a save.
    KlassenDaten::Klasse eingabe() const;
    // Whether the editor holds changes of the class it loaded, or anything
    // typed for a new one.
    bool ungespeichert() const;
    // The stored class of that number (by name when it has none).
    std::optional<KlassenDaten::Klasse> gespeicherteKlasse(qint64 nummer, const QString &kurz) const;
    // After the window's own list action: the editor shows the class as
    // stored, its fields and what its next save writes over together,
    // unless it holds input of the user.
    void gespeichertZeigen();
    // Teachers, or the year group's students or classes, were stored
    // changed elsewhere (was: what, for the message): the window follows, or
    // takes the change in keeping the input, or keeps the input and says so.
    void anderswoGeaendert(const QString &was);
    // The list and the class shown, read again.
    void lehrerGeaendert();
    // With input in the editor: the list follows and the class shown takes
    // the change in where it leaves the input alone (typed teacher codes
    // renamed meanwhile are renamed; the class's name, typed or not,
    // follows the renamings of the classes given). False when it touches
    // the input.
    bool uebernehmen(const QList<KlassenDaten::Umbenennung> &klassen = {});
    // The class shown selected in the list, without its change signal.
    void gezeigteWaehlen();

    std::unique_ptr<Ui::KlassenJg> m_ui;
    // Order letter of the class in the editor, kept when the pop-up does
    // not offer it.
    QString m_gespeicherteId;
    // The stored class the editor shows, as loaded: what its save writes over.
    Db::Formular m_klasse;
    // The teacher codes as the editor last saw them: a code typed in it
    // follows a rename.
    Lehrercodes::Register m_lehrer;
    // The renamings of the year group's classes made elsewhere since the
    // editor was emptied for a new class.
    QList<KlassenDaten::Umbenennung> m_umbenannt;
    // The window's own action is changing what the notices announce.
    bool m_eigeneAktion = false;
    // What the user typed and has not saved, as a phrase; empty when nothing.
    QString ungespeicherteEingaben() const;
    ScopeGuard m_scope {this, ScopeGuard::Reload, ScopeGuard::YearGroup,
                        ScopeGuard::Eingaben([this] { return ungespeicherteEingaben(); }, [this] { KlasSpeichern_Action(); }), [this] { neuLaden(); }};
    static QPointer<KlassenJg> s_instance;
};
