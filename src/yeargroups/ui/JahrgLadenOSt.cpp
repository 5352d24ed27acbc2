#include "yeargroups/ui/JahrgLadenOSt.h"

#include "app/Backup.h"
#include "app/ui/App.h"
#include "app/ui/MenuCommands.h"
#include "app/ui/Sicherungsweg.h"
#include "common/db/Db.h"
#include "common/db/Paths.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"
#include "common/membership/KurseSchueler.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/Wartecursor.h"
#include "common/ui/WindowHelpers.h"
#include "masterdata/Fachvorlage.h"
#include "reports/Fachnamen.h"
#include "start/YearGroupChoice.h"
#include "yeargroups/FaecherListen.h"
#include "yeargroups/ImportOberstufe.h"
#include "yeargroups/JahrgangDaten.h"
#include "yeargroups/SchuelerImport.h"
#include "yeargroups/ui/GeschwisterWahl.h"
#include "yeargroups/ui/Jahrgangsliste.h"
#include "common/text/TextUtil.h"
#include "common/text/Textdatei.h"
#include "yeargroups/OberstufeDaten.h"
#include "yeargroups/Reaktivierung.h"
#include "yeargroups/SchuelerDaten.h"
#include "yeargroups/ui/SchuelerZeile.h"
#include "ui_JahrgLadenOSt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QScopedValueRollback>

#include <optional>

using namespace globalsModule;

QPointer<JahrgLadenOSt> JahrgLadenOSt::s_instance;

namespace {

void zeige(std::initializer_list<QWidget *> controls, bool show)
{
    for (QWidget *w : controls)
        w->setVisible(show);
}

} // namespace

JahrgLadenOSt *JahrgLadenOSt::existing() { return s_instance.data(); }

JahrgLadenOSt *JahrgLadenOSt::instance()
{
    if (!s_instance) {
        s_instance = new JahrgLadenOSt(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

JahrgLadenOSt::JahrgLadenOSt(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()),
      m_ui(std::make_unique<Ui::JahrgLadenOSt>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->setupUi(this);
    setFixedSize(940, 457);
    m_form = std::make_unique<Schuelerformular>(
        Schuelerformular::Felder {m_ui->SchName, m_ui->SchVorname, m_ui->SchKlasse1, m_ui->SchTutor, m_ui->SchNummer,
                                  nullptr, m_ui->SchList},
        m_scope,
        [this] {
            static const SchuelerDaten::Filter filter[] = {SchuelerDaten::Filter::Alle, SchuelerDaten::Filter::Eigene,
                                                           SchuelerDaten::Filter::Koop};
            m_ui->SchList->clear();
            m_filter = m_ui->SchPopup->currentIndex();
            if (m_filter >= 0 && m_filter < 3)
                for (const SchuelerDaten::Schueler &st : SchuelerDaten::liste(m_scope.jahrgang(), filter[m_filter]))
                    m_ui->SchList->addTopLevelItem(new SchuelerZeile(st));
            m_ui->SchList->sortItems(1, Qt::AscendingOrder);
            m_ui->Schuezahl->setText(QString::number(m_ui->SchList->topLevelItemCount()));
        },
        true);
    m_s = ControlArray<QLabel>(this, QStringLiteral("s"), QList<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 46, 47, 48, 49});

    schuelerListeEinrichten(m_ui->SchList);
    m_ui->JgList->header()->setSectionResizeMode(QHeaderView::Fixed);
    m_ui->JgList->header()->setSectionsClickable(false);

    for (AutoButton *b : {m_ui->JgLoeschen, m_ui->SchLoeschen})
        b->setBackdrop(Bilder::DataDel());
    for (AutoButton *b : {m_ui->FaecherSpeichern, m_ui->SchSpeichern, m_ui->DateiAnlegen})
        b->setBackdrop(Bilder::DataIn());
    m_ui->AusgangWin->setBackdrop(Bilder::Exit1());
    const QPixmap info = Bilder::InfominiRot2().scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    for (QLabel *v : {m_ui->Vermerke, m_ui->Vermerke1, m_ui->Vermerke11, m_ui->Vermerke12}) {
        v->setPixmap(info);
        v->installEventFilter(this);
    }

    connect(m_ui->JgList, &QTreeWidget::itemSelectionChanged, this, &JahrgLadenOSt::JgList_Change);
    Jahrgangsliste::erneutWaehlbar(m_ui->JgList, [this] { JgList_Change(); });
    connect(m_ui->SchList, &QTreeWidget::itemSelectionChanged, this, &JahrgLadenOSt::SchList_Change);
    connect(m_ui->SchPopup, &QComboBox::currentIndexChanged, this, &JahrgLadenOSt::SchPopup_Change);
    connect(m_ui->VS, &QCheckBox::toggled, this, &JahrgLadenOSt::VS_Action);
    connect(m_ui->MitKursen, &QCheckBox::toggled, this, &JahrgLadenOSt::MitKursen_Action);
    connect(m_ui->MitProfil1, &QCheckBox::toggled, this, &JahrgLadenOSt::MitProfil1_Action);
    connect(m_ui->MitSport, &QCheckBox::toggled, this, &JahrgLadenOSt::MitSport_Action);
    const QList<std::pair<QPushButton *, void (JahrgLadenOSt::*)()>> knoepfe = {
        {m_ui->SchNeu, &JahrgLadenOSt::SchNeu_Action},          {m_ui->SchPruefen, &JahrgLadenOSt::SchPruefen_Action},
        {m_ui->JgNeu, &JahrgLadenOSt::JgNeu_Action},            {m_ui->JgNeu1, &JahrgLadenOSt::JgNeu1_Action},
        {m_ui->JgNeu11, &JahrgLadenOSt::JgNeu11_Action},        {m_ui->JgNeu12, &JahrgLadenOSt::JgNeu12_Action},
        {m_ui->PushButton1, &JahrgLadenOSt::PushButton1_Action}, {m_ui->PushButton2, &JahrgLadenOSt::PushButton2_Action},
        {m_ui->Archivladen1, &JahrgLadenOSt::Archivladen1_Action}, {m_ui->SchImport, &JahrgLadenOSt::SchImport_Action},
        {m_ui->SchImport1, &JahrgLadenOSt::SchImport1_Action},  {m_ui->SchImport2, &JahrgLadenOSt::SchImport2_Action},
    };
    for (const auto &[knopf, handler] : knoepfe)
        connect(knopf, &QPushButton::clicked, this, handler);
    const QList<std::pair<AutoButton *, void (JahrgLadenOSt::*)()>> bilder = {
        {m_ui->JgLoeschen, &JahrgLadenOSt::JgLoeschen_Action},
        {m_ui->SchLoeschen, &JahrgLadenOSt::SchLoeschen_Action},
        {m_ui->SchSpeichern, &JahrgLadenOSt::SchSpeichern_Action},
        {m_ui->FaecherSpeichern, &JahrgLadenOSt::FaecherSpeichern_Action},
        {m_ui->DateiAnlegen, &JahrgLadenOSt::DateiAnlegen_Action},
        {m_ui->AusgangWin, &JahrgLadenOSt::AusgangWin_Action},
    };
    for (const auto &[knopf, handler] : bilder)
        connect(knopf, &AutoButton::Action, this, handler);

    connect(&ProgramSignals::instance(), &ProgramSignals::yearGroupsChanged, this, &JahrgLadenOSt::jahrgaengeGeaendert);
    // The lists follow a change elsewhere (a catalogue rename, a code
    // appended on the master-data page), or are taken in keeping typed ones.
    m_listenfelder.halten(m_scope, {3, 6, 7, 8}, [this] { listenZeigen(); }, m_listen, m_form->eigeneAktion);

    // The controls open first, then the window.
    JgList_Open();
    SchUpdate();
    Event_Open();
}

JahrgLadenOSt::~JahrgLadenOSt() = default;

// --- Opening and closing ----------------------------------------------------

void JahrgLadenOSt::JgList_Open()
{
    JgListUpdate();
    m_ui->JgBezeichnung->clear();
    m_ui->JgNummer->clear();
}

void JahrgLadenOSt::Event_Open()
{
    // The list as JgList_Open filled it, in the order of every year-group list.
    importvisible(false);
    m_ui->SchPopup->addItems(
        {QStringLiteral("alle Schüler"), QStringLiteral("eigene Schüler"), QStringLiteral("Schüler koop. Schulen")});
    m_ui->SchPopup->setCurrentIndex(0);
    zeige({m_ui->SchImport1, m_ui->JgBezeichnung1, m_ui->MitKursen, m_ui->MitSport, m_ui->Vermerke11, m_ui->MitProfil1,
           m_ui->SchImport, m_ui->JgLoeschen, s(48), m_ui->DateiAnlegen, s(2), m_ui->StaticText11, s(4),
           m_ui->StaticText91, m_ui->FaecherSpeichern},
          false);
    VisibSch(false);
    // The year group it was opened on is chosen in the list.
    const QString &jahrgang = m_scope.jahrgang();
    if (!jahrgang.isEmpty()) {
        for (int i = 0; i < m_ui->JgList->topLevelItemCount(); ++i) {
            QTreeWidgetItem *it = m_ui->JgList->topLevelItem(i);
            if (it->text(0).compare(jahrgang, Qt::CaseInsensitive) == 0)
                m_ui->JgList->setCurrentItem(it);
        }
    }
    WindowToCenter(this);
}

void JahrgLadenOSt::closeEvent(QCloseEvent *e)
{
    if (!m_closed) {
        m_closed = true;
        ausgang();
    }
    e->accept();
}

int JahrgLadenOSt::semester() const
{
    const QRadioButton *sem[] = {m_ui->sem1, m_ui->sem2, m_ui->sem3, m_ui->sem4};
    for (int i = 0; i < 4; ++i)
        if (sem[i]->isChecked())
            return i + 1;
    return 0;
}

void JahrgLadenOSt::ausgang()
{
    // Only a stored year group chosen in the list goes back to the start
    // window, with its phase as stored: a name typed into the name field, or
    // none chosen, leaves the start window's choice as it is.
    const QList<QTreeWidgetItem *> sel = m_ui->JgList->selectedItems();
    if (sel.isEmpty())
        return;
    const Jahrgang j = Jahrgang::laden(sel.first()->text(0));
    if (!j.vorhanden)
        return;
    if (const int sem = semester(); sem == 1 || sem == 3)
        Sem = sem;
    YearGroupChoice::uebernehmen(j);
}

void JahrgLadenOSt::AusgangWin_Action()
{
    // The checks of area 3 on the year group the window shows.
    const Jahrgang &j = m_scope.wert();
    if (!j.name.isEmpty())
        art = 3;
    PruefSchKurse(j.name);
    PruefSchZahl(j, 3, QStringLiteral("K"));
    PruefSchZahl(j, 3, QStringLiteral("S"));
    PruefeKurse(j, 3, QStringLiteral("K"));
    PruefeKurse(j, 3, QStringLiteral("S"));
    PruefSchZahl(j, 3, QStringLiteral("eA"));
    PruefSchZahl(j, 3, QStringLiteral("P"));
    PruefeKurse(j, 3, QStringLiteral("eA"));
    PruefeKurse(j, 3, QStringLiteral("P"));
    // The hand-over reads the window's list, which the refill below
    // empties; the start window's list, filled anew, then shows the choice.
    m_closed = true;
    ausgang();
    // The start window's list shows every year group again.
    emit ProgramSignals::instance().yearGroupsChanged();
    close();
}

// --- Display modes ------------------------------------------------------------

void JahrgLadenOSt::importvisible(bool show)
{
    zeige({m_ui->StaticText9, m_ui->sem1, m_ui->sem2, m_ui->sem3, m_ui->sem4, m_ui->MitSport, m_ui->Vermerke11}, show);
}

void JahrgLadenOSt::VisibSch(bool show)
{
    zeige({m_ui->SchNeu, m_ui->SchSpeichern, m_ui->SchLoeschen, m_ui->SchNummer, m_ui->SchName, m_ui->SchVorname,
           m_ui->SchPruefen, m_ui->SchPopup, m_ui->Schuezahl, m_ui->SchTutor, m_ui->SchKlasse1, m_ui->StaticText3,
           m_ui->StaticText4, m_ui->StaticText5, m_ui->StaticText51, s(7)},
          show);
    QSignalBlocker block(m_ui->SchList);
    m_ui->SchList->clear();
}

void JahrgLadenOSt::importOptionenAus()
{
    zeige({m_ui->MitSport, m_ui->Vermerke11}, false);
    m_ui->MitKursen->setChecked(false);
    zeige({m_ui->MitProfil1, m_ui->MitKursen, m_ui->SchImport}, false);
    // Hidden options take no part in an import: their handling clears them
    // (and the note on the profiles goes with its box).
    m_ui->MitProfil1->setChecked(false);
    m_ui->MitSport->setChecked(false);
}

// --- Year groups ----------------------------------------------------------------

void JahrgLadenOSt::JgListUpdate()
{
    // The year group chosen in the list stays chosen while it is listed:
    // no choice runs, the window goes on showing it.
    const QString gewaehlt = Jahrgangsliste::neuFuellen(m_ui->JgList);
    if (!gewaehlterJahrgang().isEmpty())
        return;
    // Gone (deleted, not in a backup put back): the window shows none
    // chosen, as after a click beside the rows; input for it is kept until
    // the user lets it go.
    if (gewaehlt.isEmpty())
        keinJahrgangGewaehlt();
    else
        Jahrgangsliste::wegFolgen(m_scope, gewaehlt, m_form->eigeneAktion, [this] { keinenZeigen(); });
}

void JahrgLadenOSt::jahrgaengeGeaendert()
{
    JgListUpdate();
    Jahrgangsliste::stufeFolgen(m_scope, m_form->eigeneAktion, [this] { wiederZeigen(m_scope.jahrgang()); });
}

QString JahrgLadenOSt::gewaehlterJahrgang() const
{
    const QList<QTreeWidgetItem *> sel = m_ui->JgList->selectedItems();
    return sel.isEmpty() ? QString() : sel.first()->text(0);
}

void JahrgLadenOSt::wiederZeigen(const QString &jahrgang, bool gespeichert)
{
    // Only the year group the window holds: showing it makes it current,
    // as a choice in its list does (also after another was chosen in the
    // start window, the window's own action on it being the user's too).
    // After a backup put back it shows the copy's state and stays not
    // current when another one is.
    QTreeWidgetItem *it = Jahrgangsliste::zeile(m_ui->JgList, jahrgang);
    if (!it || jahrgang != m_scope.jahrgang())
        return;
    {
        QSignalBlocker block(m_ui->JgList);
        m_ui->JgList->setCurrentItem(it);
    }
    auswahlZeigen(false, !gespeichert || m_scope.showsCurrentYearGroup());
}

void JahrgLadenOSt::keinJahrgangGewaehlt()
{
    // The text import names its year group in the name field; with none
    // chosen in the list it would only ask for a name.
    zeige({m_ui->SchImport2, m_ui->PopCode1, s(3)}, false);
}

void JahrgLadenOSt::JgList_Change()
{
    // What the user typed for the year group shown is his: asked first.
    if (!Jahrgangsliste::weiter(m_scope, m_ui->JgList, m_scope.jahrgang()))
        return;
    auswahlZeigen(true);
}

void JahrgLadenOSt::neuerJahrgangAus()
{
    zeige({m_ui->DateiAnlegen, s(48)}, false);
    importOptionenAus();
}

void JahrgLadenOSt::auswahlZeigen(bool hinweise, bool waehlen)
{
    // A year group shown leaves "neuer Jahrgang": its name in the name
    // field must not be offered for making anew.
    neuerJahrgangAus();
    const QList<QTreeWidgetItem *> sel = m_ui->JgList->selectedItems();
    if (sel.isEmpty()) {
        m_listenfelder.keine();
        m_vorstufeGezeigt.reset();
        m_form->leeren();
        VisibSch(false);
        zeige({m_ui->JgLoeschen, s(2), m_ui->StaticText11, s(4), m_ui->SchImport1}, false);
        zeige({m_ui->JgNeu1, m_ui->JgNeu11, m_ui->JgNeu12, m_ui->Vermerke12}, false);
        m_ui->JgBezeichnung->clear();
        zeige({m_ui->JgBezeichnung1, m_ui->FaecherSpeichern}, false);
        m_ui->JgNummer->clear();
        keinJahrgangGewaehlt();
        importOptionenAus();
        return;
    }
    const QString name = sel.first()->text(0);
    std::optional<OberstufeDaten::Auswahl> a;
    Db::Stand jahrgangStand, listen;
    if (!Db::read([&] {
            a = OberstufeDaten::lesen(name);
            jahrgangStand = FaecherListen::jahrgangStand(name);
            listen = OberstufeDaten::listenStand(name, a && a->seki);
        })) {
        importOptionenAus();
        return;
    }
    m_jahrgangStand = std::move(jahrgangStand);
    m_listen = std::move(listen);
    // The window's choice is the current one, for every window (outside the
    // read action: the start window follows it with a transaction of its own).
    if (!waehlen) {
        // Shown as stored, the start window's choice as it is.
    } else if (a) {
        // Chosen as the start window chooses it, with its notes; then the
        // area by its large area and the block counts.
        if (hinweise)
            YearGroupChoice::hinweiseZeigen(a->wert);
        JahrgangWaehlen(a->wert);
        art = a->art;
        OberstufeDaten::blockZahlenUebernehmen(a->wert);
    } else {
        Jahrgang ohneZeile; // a listed name without a row: no stage
        ohneZeile.name = name;
        JahrgangWaehlen(ohneZeile);
    }
    // One read action: what cannot be read is reported once.
    Db::read([&] {
        if (waehlen)
            m_scope.recaptureChosen(); // the window's own choice is current now
        m_seki = a && a->seki;
        const bool oberstufe = a && !a->seki;
        if (a) {
            m_ui->StaticText11->setText(a->seki ? QStringLiteral("Fächer speichern")
                                                : QStringLiteral("Fächer / Stufe speichern"));
            if (a->vorstufe)
                m_ui->VS->setChecked(true);
            else if (!a->seki)
                m_ui->VS->setChecked(false);
            if (a->art == 6)
                zeige({s(1), s(8), m_ui->ProfilKuerzel}, false);
            // "neuer Jahrgang" and "Sicherungskopie reaktivieren" stay
            // whatever is chosen: they need no upper-secondary one.
            zeige({m_ui->Sportkuerzel, m_ui->Vermerke, m_ui->JgLoeschen, s(4), s(0), m_ui->SchImport1,
                   m_ui->JgBezeichnung1, m_ui->SchImport2, m_ui->PopCode1, s(3)},
                  oberstufe);
            m_ui->JgNummer->setText(QString::number(a->nummer));
            m_ui->JgBezeichnung->setText(a->jahrgang);
            listenZeigen();
        } else {
            m_listenfelder.keine();
        }
        VisibSch(true);
        zeige({s(2), s(4), s(5), s(6), m_ui->JgBezeichnung, m_ui->Vermerke1, m_ui->VS}, oberstufe);
        // No phase change for a lower-secondary year group (its area 1
        // would become area 6) nor for a name without a year group.
        zeige({m_ui->JgNeu1, m_ui->JgNeu11, m_ui->JgNeu12, m_ui->Vermerke12}, oberstufe);
        m_ui->StaticText11->show();
        zeige({m_ui->SchImport1, m_ui->JgBezeichnung1, m_ui->JgLoeschen, m_ui->SchNeu, m_ui->SchLoeschen,
               m_ui->SchSpeichern, s(7)},
              oberstufe);
        m_ui->FaecherSpeichern->show();
        m_ui->SchPruefen->setVisible(oberstufe);
        SchUpdate();
    });
    stufeGezeigt();
    importOptionenAus();
}

void JahrgLadenOSt::listenZeigen()
{
    const Jahrgang &j = m_scope.wert();
    QList<Listenfelder::Feld> felder {{m_ui->FachKuerzel, j.grosserBereich()}};
    if (!j.seki)
        felder << Listenfelder::Feld {m_ui->Sportkuerzel, 7} << Listenfelder::Feld {m_ui->ProfilKuerzel, 8};
    m_listenfelder.zeigen(felder, j);
}

bool JahrgLadenOSt::stufeGetippt() const { return m_vorstufeGezeigt && *m_vorstufeGezeigt != m_ui->VS->isChecked(); }

void JahrgLadenOSt::stufeGezeigt()
{
    if (m_scope.wert().vorhanden && !m_scope.wert().seki)
        m_vorstufeGezeigt = m_ui->VS->isChecked();
    else
        m_vorstufeGezeigt.reset();
}

QString JahrgLadenOSt::ungespeicherteEingaben() const
{
    if (!m_form)
        return QString(); // still being built
    QStringList teile;
    if (const QString form = m_form->eingaben(); !form.isEmpty())
        teile << form;
    if (m_form->nurFormular())
        return teile.join(QStringLiteral(" und "));
    const bool listen = m_listenfelder.getippt();
    const bool stufe = stufeGetippt();
    if (listen || stufe)
        teile << QStringLiteral("%1 des Jahrgangs %2")
                     .arg(listen && stufe ? QStringLiteral("die Fächerlisten und die Stufe")
                          : listen        ? QStringLiteral("die Fächerlisten")
                                          : QStringLiteral("die Stufe"),
                          m_scope.jahrgang());
    return teile.join(QStringLiteral(" und "));
}

void JahrgLadenOSt::eingabenSpeichern()
{
    if (!m_form->eingaben().isEmpty())
        SchSpeichern_Action();
    if (!m_form->nurFormular() && (m_listenfelder.getippt() || stufeGetippt()))
        FaecherSpeichern_Action();
}

void JahrgLadenOSt::JgNeu_Action()
{
    // The year group shown goes from the window: its input is asked about.
    if (!m_scope.weiter())
        return;
    m_listenfelder.keine();
    m_vorstufeGezeigt.reset();
    m_form->leeren();
    m_ui->JgNummer->clear();
    m_ui->JgBezeichnung->clear();
    // A new year group's stage is the user's: the box starts unticked, not
    // with the stage of the year group shown or made before. The area
    // stays the current year group's.
    {
        const QSignalBlocker block(m_ui->VS);
        m_ui->VS->setChecked(false);
    }
    stufeFelderZeigen();
    // The name and the phase, hidden while a lower-secondary year group
    // is shown.
    zeige({s(5), s(6), m_ui->JgBezeichnung, m_ui->Vermerke1, m_ui->VS}, true);
    m_ui->JgLoeschen->hide();
    // The phase buttons would act on the row still chosen in the list,
    // which the window no longer shows.
    zeige({m_ui->JgNeu1, m_ui->JgNeu11, m_ui->JgNeu12, m_ui->Vermerke12}, false);
    zeige({m_ui->DateiAnlegen, s(48)}, true);
    m_ui->MitProfil1->setVisible(!m_ui->VS->isChecked());
    m_ui->MitKursen->show();
    m_ui->SchImport->show();
    zeige({m_ui->SchImport1, m_ui->JgBezeichnung1, s(2), m_ui->FaecherSpeichern, m_ui->StaticText11, s(4)}, false);
    m_ui->SchList->clear();
    m_ui->JgBezeichnung->setFocus();
    VisibSch(false);
}

void JahrgLadenOSt::DateiAnlegen_Action() { NeueDatei(); }

void JahrgLadenOSt::vorlageOhneKatalogMelden(const QString &jahrgang, const QStringList &ohneKatalog)
{
    // Said once, where the year group is made: a code the catalogue lacks
    // would meet "Datenfehler" in every window that names the list.
    const QString meldung = Fachvorlage::ohneKatalogMeldung(jahrgang, ohneKatalog);
    if (!meldung.isEmpty())
        MsgBox(meldung + QStringLiteral("\n\n") + Berichte::Fachnamen::eintragHinweis());
}

void JahrgLadenOSt::NeueDatei()
{
    const QString name = m_ui->JgBezeichnung->text().trimmed();
    // Made anew under a stored name: the windows on that one are asked
    // about first.
    if (!JahrgangDaten::anlegenFragen(name))
        return;
    ScopeGuard::JahrgangAendern eingaben(name);
    if (!eingaben.erlaubt())
        return;
    // Without a name nothing is made and the current year group stays.
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("Bitte eine Jahrgangsbezeichnung eingeben"));
        return;
    }
    bool angelegt = false;
    QStringList ohneKatalog;
    const QScopedValueRollback<bool> eigen(m_form->eigeneAktion, true);
    {
        Wartecursor warten;
        angelegt = eingaben.ausfuehren(
            [&] { return OberstufeDaten::neuerJahrgang(name, m_ui->VS->isChecked(), &ohneKatalog); });
    }
    if (angelegt) {
        // Made: a second press must not make it (or the year group shown
        // next) anew; "neuer Jahrgang" offers the button again.
        neuerJahrgangAus();
        m_ui->JgBezeichnung->clear();
        m_ui->SchList->clear();
        // The current year group made anew: the choice follows its new rows.
        if (name == Jhrg)
            JahrgangWaehlen(name);
    }
    // Every year-group list follows, this window's own too.
    emit ProgramSignals::instance().yearGroupsChanged();
    if (!angelegt)
        return;
    vorlageOhneKatalogMelden(name, ohneKatalog);
    // The year group still chosen in the list is shown again, with its
    // name, lists and students, as stored (made anew too), while it is the
    // window's own and current. Else none is chosen and none shown, the
    // lists neither: the user chooses the new one in the list. The list,
    // the fields and the phase buttons never stand for two year groups.
    const QString gewaehlt = gewaehlterJahrgang();
    if (!gewaehlt.isEmpty() && gewaehlt == m_scope.jahrgang() && m_scope.showsCurrentYearGroup()) {
        wiederZeigen(gewaehlt);
        return;
    }
    keinenZeigen();
}

void JahrgLadenOSt::keinenZeigen()
{
    {
        QSignalBlocker block(m_ui->JgList);
        m_ui->JgList->clearSelection();
        m_ui->JgList->setCurrentItem(nullptr);
    }
    auswahlZeigen(false);
    for (QPlainTextEdit *liste : {m_ui->FachKuerzel, m_ui->Sportkuerzel, m_ui->ProfilKuerzel})
        liste->clear();
}

void JahrgLadenOSt::JgLoeschen_Action()
{
    if (!m_scope.check())
        return;
    const QList<QTreeWidgetItem *> sel = m_ui->JgList->selectedItems();
    if (sel.isEmpty()) {
        MsgBox(QStringLiteral("Bitte zuerst den Jahrgang auswählen, der gelöscht werden soll."));
        return;
    }
    const QString name = sel.first()->text(0);
    if (!ConfirmDelete(QStringLiteral(" der Jahrgang ") + name))
        return;
    JgLoeschen(name);
}

void JahrgLadenOSt::JgLoeschen(const QString &jahrgang)
{
    // Every window's input on it is asked about before anything goes.
    ScopeGuard::JahrgangAendern eingaben(jahrgang);
    if (!eingaben.erlaubt())
        return;
    const QScopedValueRollback<bool> eigen(m_form->eigeneAktion, true);
    if (!eingaben.ausfuehren([&] {
            return JahrgangDaten::entfernen(jahrgang, JahrgangDaten::tabellenOberstufe(), [&] {
                JahrgangAbwaehlen(jahrgang);
                m_scope.deleted(jahrgang);
            });
        }))
        return;
    m_ui->JgBezeichnung->clear();
    QSignalBlocker block(m_ui->SchList);
    m_ui->SchList->clear();
}

// --- Code lists -------------------------------------------------------------------

void JahrgLadenOSt::FaecherSpeichern_Action()
{
    if (!m_scope.speichernPruefen([this] { FaecherSpeichern_Action(); }))
        return;
    // None shown (its own deleted): the lists belong to no year group.
    if (m_scope.jahrgang().isEmpty()) {
        MsgBox(QStringLiteral("Es ist kein Jahrgang ausgewählt."));
        return;
    }
    // The stage changes only where the user changed the box; else it
    // stays as loaded.
    const bool vs = stufeGetippt() || m_scope.wert().seki ? m_ui->VS->isChecked() : m_scope.wert().vorstufe;
    OberstufeDaten::Listen listen {m_ui->FachKuerzel->toPlainText(), m_ui->Sportkuerzel->toPlainText(),
                                   m_ui->ProfilKuerzel->toPlainText()};
    // Over what the window loaded; when that changed elsewhere, the window
    // offers to show what is stored (the typed lists would go).
    Db::Stand geladen = m_jahrgangStand;
    geladen.dazu(m_listen);
    const QScopedValueRollback<bool> eigen(m_form->eigeneAktion, true);
    if (!Speicherstand::speichern(
            [&] { return OberstufeDaten::listenSpeichern(m_scope.jahrgang(), m_seki, vs, listen, geladen); },
            [this] { wiederZeigen(m_scope.jahrgang()); }, true))
        return;
    Db::read([&] {
        m_jahrgangStand.erneuern();
        m_listen.erneuern();
    });
    m_scope.recapture(); // the window's year group with its new lists
    // The areas show what is stored.
    m_ui->FachKuerzel->setPlainText(listen.faecher);
    if (!m_seki) {
        m_ui->Sportkuerzel->setPlainText(listen.sport);
        if (!vs)
            m_ui->ProfilKuerzel->setPlainText(listen.profile);
    }
    m_listenfelder.gespeichert();
    stufeGezeigt();
}

void JahrgLadenOSt::VS_Action()
{
    stufeFelderZeigen();
    art = m_ui->VS->isChecked() ? 6 : 3;
}

void JahrgLadenOSt::stufeFelderZeigen()
{
    const bool vs = m_ui->VS->isChecked();
    m_ui->MitProfil1->setVisible(!vs && !m_ui->SchImport->isHidden());
    zeige({s(1), s(8), m_ui->ProfilKuerzel}, !vs);
}

void JahrgLadenOSt::PushButton1_Action()
{
    const struct {
        QPlainTextEdit *feld;
        const char *name;
        bool auchLeer;
    } listen[] = {{m_ui->FachKuerzel, "FachkürzellisteOSt.txt", true},
                  {m_ui->Sportkuerzel, "SportkürzellisteOSt.txt", false},
                  {m_ui->ProfilKuerzel, "ProfilkürzellisteOSt.txt", false}};
    for (const auto &l : listen) {
        const QString text = l.feld->toPlainText();
        if (text.isEmpty() && !l.auchLeer)
            continue;
        const QString pfad = Dialogs::service().saveFile(QStringLiteral("Kürzelliste speichern"),
                                                         Paths::inProgramFolder(QString::fromUtf8(l.name)), QString());
        if (pfad.isEmpty())
            continue;
        const QString fehler = OberstufeDaten::dateiSchreiben(pfad, text);
        if (!fehler.isEmpty())
            MsgBox(fehler);
    }
}

void JahrgLadenOSt::PushButton2_Action()
{
    if (!ConfirmImport(QStringLiteral("Fächer")))
        return;
    const QString pfad = Dialogs::service().openFile(QStringLiteral("Kürzelliste lesen"), Paths::programFolder(), QString());
    if (pfad.isEmpty())
        return;
    const OberstufeDaten::Listendatei gelesen = OberstufeDaten::listendatei(pfad);
    if (!gelesen.fehler.isEmpty()) {
        MsgBox(gelesen.fehler);
        return;
    }
    if (gelesen.text.isEmpty())
        return;
    switch (OberstufeDaten::listeDerDatei(pfad)) {
    case OberstufeDaten::Liste::Sport:
        m_ui->Sportkuerzel->setPlainText(gelesen.text);
        break;
    case OberstufeDaten::Liste::Profile:
        m_ui->ProfilKuerzel->setPlainText(gelesen.text);
        break;
    case OberstufeDaten::Liste::Faecher:
        m_ui->FachKuerzel->setPlainText(gelesen.text);
        break;
    }
}

// --- Import options -------------------------------------------------------------

void JahrgLadenOSt::importOption(QCheckBox *box)
{
    if (box->isHidden() && box->isChecked()) {
        box->setChecked(false); // its own handling runs with the cleared box
        return;
    }
    importvisible(box->isChecked());
}

void JahrgLadenOSt::MitKursen_Action() { importOption(m_ui->MitKursen); }

void JahrgLadenOSt::MitSport_Action() { importOption(m_ui->MitSport); }

void JahrgLadenOSt::MitProfil1_Action()
{
    m_ui->StaticText91->setVisible(m_ui->MitProfil1->isChecked());
    if (m_ui->MitProfil1->isHidden())
        m_ui->StaticText91->hide();
    importOption(m_ui->MitProfil1);
}

// --- Notes ------------------------------------------------------------------------

bool JahrgLadenOSt::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == m_ui->Vermerke)
            Vermerke_MouseDown();
        else if (o == m_ui->Vermerke1)
            Vermerke1_MouseDown();
        else if (o == m_ui->Vermerke11)
            Vermerke11_MouseDown();
        else if (o == m_ui->Vermerke12)
            Vermerke12_MouseDown();
    }
    return QWidget::eventFilter(o, e);
}

void JahrgLadenOSt::Vermerke_MouseDown()
{
    ShowMessage(QStringLiteral("\nDie Wahlen für die Sportkurse können gesondert durchgeführt werden und es können"
                               "\ndabei auch Ersatzwahlen berücksichtigt werden."
                               "\n\nNach dem Einrichten der Sportkurse werden diese zusammen mit den übrigen Kursen "
                               "geblockt."
                               "\n\nSportarten werden in der Fächerdatei definiert und bekommen dort ein besonderes "
                               "Kennzeichen.\n\n"));
}

void JahrgLadenOSt::Vermerke1_MouseDown()
{
    ShowMessage(QStringLiteral(
        "\n1. Jahrgang laden"
        "\n2. Fächer des Jahrgangs, die zur Wahl stehen, in 'Fächer im Jahrgang' eintragen. "
        "\n    Fächer, die ausschließlich in einem Profil vorkommen, werden nicht aufgeführt."
        "\n3. Profile mit ihren Fächern definieren."
        "\n4. Gegebenenfalls Sportarten definieren und unter 'Sportarten' bei den Fächern des Jahrgangs"
        "\n     eintragen."
        "\n5. Wahlen durchführen. Auch ein Import der Wahlen ist möglich."
        "\n6. Kurse der Fächer einrichten."
        "\n7. Kurse blocken."
        "\n\nDas Programm unterscheidet in der Studienstufe in jedem Fach nach erhöhtem und grundlegendem "
        "Anforderungsniveau. Eine zusätzliche Unterscheidung nach der Anzahl der Wochenstunden ist nicht möglich. In "
        "diesem Fall muss eine neues Fach eingerichtet werden, das später im Oberstufenprogramm wieder umbenannt "
        "werden kann."
        "\n Gibt es keine Kurse auf erhöhtem Niveau kann diese Kennzeichnung auch für 4-Stundenfächer genutzt werden.  "
        "Das NIveau der Kurse kann ebenfalls später im Oberstufenprogramm korrigiert werden."));
}

void JahrgLadenOSt::Vermerke11_MouseDown()
{
    ShowMessage(QStringLiteral("\nSportwahl"
                               "\nSollen Sportkurse separat nach Sportarten getrennt übernommen werden, dann setzt "
                               "das voraus, dass im Oberstufenprogramm bei den Sportkursen als 'Kursname' der Name der "
                               "Sportart eingetragen ist."
                               "\nIst der Haken bei 'Sportarten separat' nicht gesetzt, werden die Sportkurse wie "
                               "gewöhnliche Kurse behandelt.\n"));
}

void JahrgLadenOSt::Vermerke12_MouseDown()
{
    ShowMessage(QStringLiteral("\nBitte nach einer Korrektur der Vorstufe oder der Übertragung der Daten in die "
                               "Studienstufe noch einmal die Wahlen der Schüler in 'Wahleingabe' bestätigen. Benutzen "
                               "Sie die 'a'-Taste, um die Wahlen schnell zu speichern."));
}

// --- Phase changes -----------------------------------------------------------------

bool JahrgLadenOSt::phaseAendern(const QString &frage, const std::function<QString(const QString &)> &erklaerung,
                                 const std::function<bool(const QString &)> &aendern)
{
    // The year group the window shows, chosen in its list; a name typed
    // into the name field plays no part. Nothing changes before the answer.
    const QString name = gewaehlterJahrgang();
    if (name.isEmpty() || name != m_scope.jahrgang()) {
        MsgBox(QStringLiteral("Bitte zuerst den Jahrgang in der Liste auswählen."));
        return false;
    }
    if (!m_scope.check())
        return false;
    // Every window on the year group follows its new state: what the user
    // typed in any of them (this one too) is asked about first, so that
    // the question counts what goes after a save there (a blocking).
    ScopeGuard::JahrgangAendern eingaben(name);
    if (!eingaben.erlaubt())
        return false;
    const QString text = erklaerung(name);
    if (text.isEmpty() || !ConfirmAktion(frage.arg(name), text))
        return false;
    if (!eingaben.ausfuehren([&] { return aendern(name); }))
        return false;
    phaseGeaendert(name);
    return true;
}

void JahrgLadenOSt::phaseGeaendert(const QString &jahrgang)
{
    // The year group as stored now: stage, lists, students and what the
    // saves check, before anything can be saved; then every window on it
    // follows its new stage.
    wiederZeigen(jahrgang);
    emit ProgramSignals::instance().yearGroupsChanged();
}

void JahrgLadenOSt::JgNeu1_Action()
{
    if (!phaseAendern(QStringLiteral("Soll der Jahrgang %1 in einen Jahrgang der Studienstufe umgewandelt werden?"),
                      [](const QString &) {
                          return QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden, evtl. "
                                                "vorhandene Wahlen zur Studienstufe werden gelöscht.");
                      },
                      &OberstufeDaten::zurStudienstufe))
        return;
    art = 3;
    m_ui->VS->setChecked(false);
    stufeGezeigt();
}

void JahrgLadenOSt::JgNeu11_Action()
{
    // The question names what goes with the choices: the area's courses,
    // placed in a saved blocking or not, and their memberships.
    if (!phaseAendern(QStringLiteral("Sollen die Wahlen, Kurse und Kurszuordnungen der Vorstufe des Jahrgangs "
                                   "%1 wirklich gelöscht werden?"),
                      [](const QString &name) {
                          QString text;
                          Db::read([&] { text = OberstufeDaten::vorstufeLoeschenErklaerung(name); });
                          return text;
                      },
                      &OberstufeDaten::vorstufeLoeschen))
        return;
    // The stage stays as stored, and so does the box that shows it.
    stufeGezeigt();
}

void JahrgLadenOSt::JgNeu12_Action()
{
    // The question names what goes: the unplaced and higher-level courses
    // with their memberships.
    if (!phaseAendern(QStringLiteral("Soll der Jahrgang %1 korrigiert werden?"),
                      [](const QString &name) {
                          QString text;
                          Db::read([&] { text = OberstufeDaten::korrigierenErklaerung(name); });
                          return text;
                      },
                      &OberstufeDaten::vorstufeKorrigieren))
        return;
    art = 6;
    m_ui->VS->setChecked(true);
    stufeGezeigt();
}

void JahrgLadenOSt::PruefeBasiskurse()
{
    if (!m_scope.check())
        return;
    OberstufeDaten::basiskursePruefen(m_scope.jahrgang(), m_scope.wert().liste(3), m_scope.wert().liste(7));
}

// --- Backup ------------------------------------------------------------------------

bool JahrgLadenOSt::ConfirmImportDB() { return Sicherungsweg::fragen(); }

void JahrgLadenOSt::Archivladen1_Action()
{
    if (!ConfirmImportDB())
        return;
    switch (Sicherungsweg::einsetzen()) {
    case Reaktivierung::Ausgang::OhneDatenbank:
        MenuCommands::quitProgram();
        break;
    case Reaktivierung::Ausgang::Reaktiviert: // the guard shows the year group as the backup holds it
    case Reaktivierung::Ausgang::Abgelehnt:
    case Reaktivierung::Ausgang::Zurueck:
        break;
    }
}

// --- Students ------------------------------------------------------------------------

void JahrgLadenOSt::SchPopup_Change()
{
    // Another filter fills the list anew and empties the form.
    if (!m_form->weiter()) {
        const QSignalBlocker block(m_ui->SchPopup);
        m_ui->SchPopup->setCurrentIndex(m_filter);
        return;
    }
    SchUpdate();
}

void JahrgLadenOSt::SchUpdate() { m_form->neuFuellen(); }

void JahrgLadenOSt::SchList_Change() { m_form->auswahlGeaendert(); }

void JahrgLadenOSt::SchNeu_Action()
{
    if (!m_form->weiter())
        return;
    m_form->leeren();
    m_ui->SchName->setFocus();
}

void JahrgLadenOSt::SchSpeichern_Action()
{
    // A year group gone (deleted, or not in a backup put back) is said as
    // such, before what the emptied form lacks.
    if (!m_scope.speichernPruefen([this] { SchSpeichern_Action(); }))
        return;
    if (!App::CheckEingabe({m_ui->SchName, m_ui->SchVorname},
                           {QStringLiteral("Schülername"), QStringLiteral("Vorname")}, true))
        return;
    if (m_scope.jahrgang().isEmpty()) {
        MsgBox(QStringLiteral("Es ist kein Jahrgang ausgewählt."));
        return;
    }
    const SchuelerDaten::Schueler st = m_form->eingabe();
    // A name another student of the year group has: a second one?
    if (!SchuelerDaten::gleichnamigeFragen(m_scope.jahrgang(), st, st.nummer ? &m_form->geladen() : nullptr))
        return;
    bool ok = false;
    const QScopedValueRollback<bool> eigen(m_form->eigeneAktion, true);
    if (m_ui->SchNummer->text().isEmpty()) {
        ok = SchuelerDaten::neu(m_scope.jahrgang(), st).has_value();
    } else {
        // Only the fields the user changed, over what the form loaded.
        ok = Speicherstand::speichern([&] { return SchuelerDaten::aendernOhneStatus(m_scope.jahrgang(), st, m_form->geladen()); },
                                      [this] { SchUpdate(); }, true);
    }
    if (ok)
        SchUpdate();
}

void JahrgLadenOSt::SchLoeschen_Action()
{
    const QScopedValueRollback<bool> eigen(m_form->eigeneAktion, true);
    const QList<QTreeWidgetItem *> sel = m_ui->SchList->selectedItems();
    if (sel.isEmpty())
        return;
    if (!m_scope.check())
        return;
    const qint64 nummer = sel.first()->text(0).toLongLong();
    if (!schuelerLoeschenFragen(m_scope.jahrgang(), {nummer}))
        return;
    if (SchuelerDaten::loeschen({nummer}, m_scope.jahrgang()))
        SchUpdate();
}

void JahrgLadenOSt::SchPruefen_Action()
{
    if (!m_scope.check())
        return;
    // The check fills the list anew.
    if (!m_form->weiter())
        return;
    const QScopedValueRollback<bool> eigen(m_form->eigeneAktion, true);
    if (OberstufeDaten::schuelerdateiPruefen(m_scope.jahrgang()))
        SchUpdate();
}

// --- Imports ---------------------------------------------------------------------

void JahrgLadenOSt::SchImport_Action()
{
    const QString name = m_ui->JgBezeichnung->text().trimmed();
    // The question names the year group the import makes.
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("Bitte eine Bezeichnung für den Jahrgang eingeben."));
        return;
    }
    // The window shows the imported year group afterwards.
    if (!m_scope.weiter())
        return;
    const QScopedValueRollback<bool> eigen(m_form->eigeneAktion, true);
    if (!ConfirmImport(QStringLiteral("Jahrgangs"), name))
        return;
    const auto quelle = geschwisterOeffnen(Geschwister::Programm::Oberstufe, true,
                                           QStringLiteral("Keine Verbindung zur Datenbank."));
    if (!quelle)
        return;
    const int sem = semester();
    bool vorhanden = false;
    if (m_ui->MitKursen->isChecked() && sem == 0)
        MsgBox(QStringLiteral("Für die Datenübernahme bitte ein Semester mit einer Kursedatei auswählen."));
    else if (!Db::read([&] { vorhanden = quelle->hatJahrgang(name); }))
        return;
    else if (!vorhanden)
        MsgBox(QStringLiteral("Jahrgang nicht gefunden."));
    else
        ImportOstuf(false, *quelle, name, name, sem);
    m_ui->JgBezeichnung->setText(name);
    JgListUpdate();
}

void JahrgLadenOSt::SchImport1_Action()
{
    const QString quelleName = m_ui->JgBezeichnung1->text().trimmed();
    if (quelleName.isEmpty()) {
        MsgBox(QStringLiteral("Bitte eine Bezeichnung für den Jahrgang eingeben."));
        return;
    }
    // The students go into the year group the window shows, not a name
    // typed into the name field.
    if (!m_scope.check())
        return;
    // The window shows the year group anew afterwards: what the user typed
    // is asked about first.
    if (!m_scope.weiter())
        return;
    const QScopedValueRollback<bool> eigen(m_form->eigeneAktion, true);
    const QString jahrgang = m_scope.jahrgang();
    if (!ConfirmImport(QStringLiteral("Schüler"), jahrgang))
        return;
    const auto quelle = geschwisterOeffnen(Geschwister::Programm::Oberstufe, true,
                                           QStringLiteral("Keine Verbindung zur Datenbank."));
    if (quelle)
        ImportOstuf(true, *quelle, jahrgang, quelleName, 0);
}

void JahrgLadenOSt::ImportOstuf(bool nurSchueler, const Geschwister::Datenbank &quelle, const QString &jahrgang,
                                const QString &quelleName, int sem)
{
    // Made anew under its name: the windows on that one are asked about.
    std::optional<ScopeGuard::JahrgangAendern> eingaben;
    if (nurSchueler ? !ConfirmAktion(QStringLiteral("Zusätzliche Schüler werden eingefügt. Weiter?"),
                                     QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden."))
                    : !JahrgangDaten::anlegenFragen(jahrgang) || !eingaben.emplace(jahrgang).erlaubt())
        return;
    ImportOberstufe::Auftrag a;
    a.jahrgang = jahrgang;
    a.quelle = quelleName;
    a.nurSchueler = nurSchueler;
    a.vorstufe = m_ui->VS->isChecked();
    a.mitKursen = m_ui->MitKursen->isChecked() && !nurSchueler;
    a.mitProfilen = m_ui->MitProfil1->isChecked();
    a.mitSport = m_ui->MitSport->isChecked();
    a.semester = sem;
    ImportOberstufe::Ergebnis e;
    const auto importieren = [&] {
        Wartecursor warten;
        e = ImportOberstufe::importiere(quelle, a);
        return e.ok;
    };
    if (eingaben)
        eingaben->ausfuehren(importieren);
    else
        importieren();
    if (!e.meldung.isEmpty())
        MsgBox(e.meldung);
    if (e.ok) {
        // Only a committed import changes what is current: the year group
        // as stored now.
        JahrgangWaehlen(jahrgang);
        art = a.vorstufe ? 6 : 3;
        m_scope.recaptureChosen();
        if (e.faecher)
            m_ui->FachKuerzel->setPlainText(*e.faecher);
        if (e.profile)
            m_ui->ProfilKuerzel->setPlainText(*e.profile);
        if (e.sport)
            m_ui->Sportkuerzel->setPlainText(*e.sport);
        if (!nurSchueler)
            neuerJahrgangAus();
        MsgBox((QStringList {QStringLiteral("%1 Schüler übernommen.").arg(e.schueler)} + e.hinweise).join(QLatin1Char('\n')));
        emit ProgramSignals::instance().yearGroupsChanged();
        // The list shows it chosen, whatever it showed before.
        wiederZeigen(jahrgang);
    }
    SchUpdate();
}

void JahrgLadenOSt::SchImport2_Action()
{
    const QString name = m_ui->JgBezeichnung->text().trimmed();
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("Bitte eine Bezeichnung für den Jahrgang eingeben."));
        return;
    }
    if (!m_scope.weiter())
        return;
    const QScopedValueRollback<bool> eigen(m_form->eigeneAktion, true);
    if (!ConfirmImport(QStringLiteral("Schüler"), name))
        return;
    QStringList ohneKatalog;
    const std::optional<bool> angelegt = SchuelerImport::jahrgangAnlegen(name, &ohneKatalog);
    if (!angelegt)
        return;
    // The new year group's list shows with it once it is shown.
    if (*angelegt) {
        emit ProgramSignals::instance().yearGroupsChanged();
        vorlageOhneKatalogMelden(name, ohneKatalog);
    }
    const QString pfad = Dialogs::service().openFile(QStringLiteral("Wählen Sie die Datei mit den Schülernamen"),
                                                     Paths::programFolder(), QStringLiteral("Textdateien (*.txt *.text)"));
    if (pfad.isEmpty())
        return;
    Sicherungskopie();
    const Textdatei::Inhalt datei = Textdatei::lies(pfad, m_ui->PopCode1->currentText());
    if (!datei.ok()) {
        MsgBox(datei.fehler);
        return;
    }
    // A file that names students of one name more than once: are they
    // different students? Asked once, before anything is stored.
    QList<SchuelerImport::Mehrfach> mehrfach;
    if (!Db::read([&] { mehrfach = SchuelerImport::mehrfach(name, datei.zeilen); }))
        return;
    const std::optional<bool> alleAnlegen = SchuelerImport::mehrfachFragen(mehrfach);
    if (!alleAnlegen)
        return;
    if (m_ui->VS->isChecked())
        art = 6;
    SchuelerImport::Ergebnis e;
    {
        Wartecursor warten;
        e = SchuelerImport::importiere(name, datei.zeilen, *alleAnlegen);
    }
    if (!e.ok)
        return;
    // The year group is the current one now, as stored (stage and lists),
    // and the list shows it chosen with its students.
    JahrgangWaehlen(name);
    m_scope.recaptureChosen();
    emit ProgramSignals::instance().yearGroupsChanged();
    wiederZeigen(name);
    SchUpdate();
    ShowMessage(e.meldung());
}
