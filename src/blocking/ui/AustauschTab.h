#pragma once
// The block exchange table: the designations under which the upper-secondary
// program is to know the 21 blocks and up to nine subjects of the year group
// that was current when the window opened. It keeps that year group for its
// whole life (its file is that year group's, whatever is chosen meanwhile),
// reads the file when it opens and writes it on its save button. The rules
// live in blocking/Austauschtabelle.h.
//
// What is typed and not yet in the file its guard names. The year group's
// subject list changed elsewhere is taken in (a renamed code in its row)
// unless a subject the user chose anew is gone from it: then the table
// stays as typed and its save offers "Neu laden". A backup put back with
// nothing typed: the window reads the list and the file in service anew.
#include "blocking/Austauschtabelle.h"
#include "common/ui/ScopeGuard.h"
#include "common/ui/ControlArray.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class AustauschTab;
}

class AustauschTab : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and shown) when none is open.
    static AustauschTab *instance();
    // The open window, or nullptr.
    static AustauschTab *existing();
    ~AustauschTab() override;

    // The year group the window was opened for.
    const QString &jahrgang() const { return m_scope.jahrgang(); }

public slots:
    void BlocNeu_TextChange(int r);
    void speichern_Action();
    void Druck_Action();
    void PushButton1_Action();
    void AusgangWin_Action();

private:
    explicit AustauschTab(QWidget *parent = nullptr);
    void FachBl_Open(int k);
    void Event_Open();
    // Reads the file into the fields; what it holds is the table saved.
    void dateiLesen();
    // The year group's list and its file read anew (a backup put back).
    void neuLesen();
    void BemTextlesen(const Austauschtabelle::Tabelle &t);
    void BloeckeSpeichern();
    // The year group's list was stored changed: the popups offer it, each
    // row keeps its subject (renamed, it shows the new code).
    void listeGeaendert(const QString &jahrgang);
    // Takes the list neu in, the fields as typed and what is stored alike;
    // the rows of codes gone are emptied and said. False, with nothing
    // changed, when such a row holds a subject not yet saved.
    bool listeUebernehmen(const QStringList &neu, bool auchGetippte);
    // The table as the file holds it (read or written last), shown.
    void gespeichertZeigen();
    Austauschtabelle::Tabelle tabelle() const;
    QStringList bezeichnungen() const;
    // "die Bezeichnungen der Block-Tauschtabelle von Q1" while the fields
    // differ from the file; empty otherwise.
    QString ungespeichert() const;

    ScopeGuard m_scope;
    // The table as read from the file or written to it last, in the rows
    // of the popups as they are now.
    Austauschtabelle::Tabelle m_gespeichert;
    // The area-3 codes the popups were filled with.
    QStringList m_faecher;
    std::unique_ptr<Ui::AustauschTab> ui;

    ControlArray<QLineEdit> Bloc;
    ControlArray<QLineEdit> BlocInt;
    ControlArray<QLineEdit> BlocNeu;
    ControlArray<QLabel> GKBl;
    ControlArray<QComboBox> FachBl;
    ControlArray<QLineEdit> Fach1;

    static QPointer<AustauschTab> s_instance;
};
