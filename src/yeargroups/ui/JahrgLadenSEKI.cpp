#include "yeargroups/ui/JahrgLadenSEKI.h"

#include "yeargroups/FaecherListen.h"
#include "yeargroups/ImportSekI.h"
#include "yeargroups/ui/GeschwisterWahl.h"
#include "yeargroups/ui/Jahrgangsliste.h"
#include "common/ui/Wartecursor.h"
#include "common/text/TextUtil.h"
#include "yeargroups/JahrgangDaten.h"
#include "yeargroups/ui/Platzierung.h"
#include "yeargroups/SchuelerDaten.h"
#include "yeargroups/ui/SchuelerZeile.h"
#include "app/ui/App.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"
#include "common/text/Lookups.h"
#include "common/db/globalsModule.h"
#include "start/YearGroupChoice.h"
#include "ui_JahrgLadenSEKI.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTreeWidgetItem>

#include <optional>

using namespace globalsModule;

QPointer<JahrgLadenSEKI> JahrgLadenSEKI::s_instance;

namespace {

constexpr int MaxAlternativ = 18; // four codes joined by ", "

} // namespace

JahrgLadenSEKI *JahrgLadenSEKI::existing() { return s_instance.data(); }

JahrgLadenSEKI *JahrgLadenSEKI::instance()
{
    if (!s_instance) {
        s_instance = new JahrgLadenSEKI(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

JahrgLadenSEKI::JahrgLadenSEKI(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()),
      m_ui(std::make_unique<Ui::JahrgLadenSEKI>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->setupUi(this);
    setFixedSize(972, 543);
    m_form = std::make_unique<Schuelerformular>(
        Schuelerformular::Felder {m_ui->SchName, m_ui->SchVorname, m_ui->SchKlasse1, m_ui->SchTutor1, m_ui->SchNummer,
                                  m_ui->Status, m_ui->SchList},
        m_scope,
        [this] {
            m_ui->SchList->clear();
            for (const SchuelerDaten::Schueler &s : SchuelerDaten::liste(m_scope.jahrgang()))
                m_ui->SchList->addTopLevelItem(new SchuelerZeile(s));
            m_ui->SchList->sortItems(1, Qt::AscendingOrder);
            m_ui->Anzahl->setText(QString::number(m_ui->SchList->topLevelItemCount()));
        },
        false);
    m_sekIText = {m_ui->SEK_IText_0, m_ui->SEK_IText_1, m_ui->SEK_IText_2,
                  m_ui->SEK_IText_3, m_ui->SEK_IText_4, m_ui->SEK_IText_5};

    schuelerListeEinrichten(m_ui->SchList);
    m_ui->SchList->setAlternatingRowColors(false);
    m_ui->SchList->setItemDelegate(new SchListZeilenfarbe(m_ui->SchList));
    m_ui->JgList->header()->setSectionResizeMode(QHeaderView::Fixed);
    m_ui->JgList->header()->setSectionsClickable(false);

    for (QPlainTextEdit *a : {m_ui->WPA1, m_ui->WPA2}) {
        connect(a, &QPlainTextEdit::textChanged, this, [a] {
            const QString t = a->toPlainText();
            if (t.size() <= MaxAlternativ)
                return;
            QSignalBlocker block(a);
            a->setPlainText(t.left(MaxAlternativ));
            a->moveCursor(QTextCursor::End);
        });
    }
    m_ui->InfoKomp1111->installEventFilter(this);

    connect(m_ui->JgList, &QTreeWidget::itemSelectionChanged, this, &JahrgLadenSEKI::JgList_Change);
    Jahrgangsliste::erneutWaehlbar(m_ui->JgList, [this] { JgList_Change(); });
    connect(m_ui->SchList, &QTreeWidget::itemSelectionChanged, this, &JahrgLadenSEKI::SchList_Change);
    connect(m_ui->JgNeu, &QPushButton::clicked, this, &JahrgLadenSEKI::JgNeu_Action);
    connect(m_ui->SchNeu, &QPushButton::clicked, this, &JahrgLadenSEKI::SchNeu_Action);
    connect(m_ui->SchImport, &QPushButton::clicked, this, &JahrgLadenSEKI::SchImport_Action);
    connect(m_ui->SchImport1, &QPushButton::clicked, this, &JahrgLadenSEKI::SchImport1_Action);
    m_ui->JgLoeschen->setBackdrop(Bilder::DataDel());
    m_ui->SchLoeschen->setBackdrop(Bilder::DataDel());
    m_ui->SchSpeichern->setBackdrop(Bilder::DataIn());
    m_ui->FaecherSpeichern->setBackdrop(Bilder::DataIn());
    m_ui->AusgangWin->setBackdrop(Bilder::Exit1());
    m_ui->InfoKomp1111->setPixmap(Bilder::InfominiRot2().scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    connect(m_ui->JgLoeschen, &AutoButton::Action, this, &JahrgLadenSEKI::JgLoeschen_Action);
    connect(m_ui->SchLoeschen, &AutoButton::Action, this, &JahrgLadenSEKI::SchLoeschen_Action);
    connect(m_ui->SchSpeichern, &AutoButton::Action, this, &JahrgLadenSEKI::SchSpeichern_Action);
    connect(m_ui->FaecherSpeichern, &AutoButton::Action, this, &JahrgLadenSEKI::FaecherSpeichern_Action);
    connect(m_ui->AusgangWin, &AutoButton::Action, this, &JahrgLadenSEKI::AusgangWin_Action);

    connect(&ProgramSignals::instance(), &ProgramSignals::yearGroupsChanged, this, &JahrgLadenSEKI::jahrgaengeGeaendert);
    // The lists follow a change elsewhere (a catalogue rename, a code
    // appended on the master-data page), or are taken in keeping typed ones.
    m_listenfelder.halten(m_scope, {1, 2, 3, 4, 5, 6}, [this] { listenZeigen(); }, m_listen, m_form->eigeneAktion);

    // The controls open first, then the window.
    JgList_Open();
    SchUpdate();
    KlasseStufe_Open();
    Event_Open();
}

JahrgLadenSEKI::~JahrgLadenSEKI() = default;

QLabel *JahrgLadenSEKI::SEK_IText(int index) const
{
    return (index >= 0 && index < int(m_sekIText.size())) ? m_sekIText[std::size_t(index)] : nullptr;
}

QLabel *JahrgLadenSEKI::Label2(int index) const { return index == 47 ? m_ui->Label2 : nullptr; }

void JahrgLadenSEKI::Event_Open()
{
    JgListUpdate();
    VisibImp(false);
    VisibJg(false);
    // The year group it was opened on is chosen in the list.
    const Jahrgang &j = m_scope.wert();
    m_ui->JgNeu->setVisible(j.seki || j.name.isEmpty());
    m_ui->JgLoeschen->setVisible(j.seki);
    m_ui->StaticText15->setVisible(j.seki);
    if (!j.name.isEmpty()) {
        for (int i = 0; i < m_ui->JgList->topLevelItemCount(); ++i) {
            QTreeWidgetItem *it = m_ui->JgList->topLevelItem(i);
            if (it->text(0).compare(j.name, Qt::CaseInsensitive) == 0)
                m_ui->JgList->setCurrentItem(it);
        }
    }
    platziereUnterMitte(this);
}

void JahrgLadenSEKI::closeEvent(QCloseEvent *e)
{
    if (!m_closed) {
        m_closed = true;
        ausgang();
    }
    e->accept();
}

void JahrgLadenSEKI::ausgang()
{
    // The first menu names the current year group (Menus::jahrgangsTitel),
    // not what the name field holds.
    KlassID();
}

void JahrgLadenSEKI::AusgangWin_Action() { close(); }

bool JahrgLadenSEKI::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_ui->InfoKomp1111 && e->type() == QEvent::MouseButtonPress) {
        InfoKomp1111_MouseDown();
        return false;
    }
    return QWidget::eventFilter(o, e);
}

void JahrgLadenSEKI::InfoKomp1111_MouseDown()
{
    ShowMessage(QStringLiteral("\nDie Alternativwahlen ermöglichen eine schnellere Eingabe der Wahlen und es können "
                               "Kurse nach Klassenzugehörigkeiten erzeugt werden.\n"));
}

// --- Display modes ---------------------------------------------------------

void JahrgLadenSEKI::VisibSch(bool show)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->SchNeu, m_ui->SchSpeichern, m_ui->SchLoeschen,
                                                      m_ui->SchNummer})
        w->setVisible(show);
    m_ui->Status->setVisible(m_scope.wert().seki);
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->SchName, m_ui->SchVorname, m_ui->SchKlasse1,
                                                      m_ui->SchTutor1, m_ui->StaticText3, m_ui->StaticText4,
                                                      m_ui->StaticText5, m_ui->StaticText51, m_ui->StaticText19,
                                                      m_ui->Anzahl})
        w->setVisible(show);
    if (!show)
        m_ui->SchList->clear();
    m_ui->StaticText16->setVisible(show);
}

void JahrgLadenSEKI::VisibJg(bool show)
{
    VisibSch(show);
    // The name labels belong to the name fields, which only a lower-secondary
    // year group shows.
    const bool seki = m_scope.wert().seki;
    m_ui->SEK_IText_4->setVisible(show && seki);
    m_ui->SEK_IText_5->setVisible(show && seki);
    m_ui->JgBezeichnung1->setVisible(show && seki);
    m_ui->StaticText14->setVisible(show);
    m_ui->StaticText15->setVisible(show && seki);
    m_ui->FaecherSpeichern->setVisible(show);
    m_ui->JgLoeschen->setVisible(show && seki);
    m_ui->JgBezeichnung->setVisible(show && seki);
    m_ui->SchImport1->setVisible(show && seki);
}

void JahrgLadenSEKI::VisibImp(bool show)
{
    m_ui->SchImport->setVisible(show);
    m_ui->Label1->setVisible(show);
    m_ui->StaticText12->setVisible(show);
    m_ui->KlasseStufe->setVisible(show);
}

// --- Year groups -------------------------------------------------------------

void JahrgLadenSEKI::JgListUpdate()
{
    // The year group chosen in the list stays chosen while it is listed:
    // no choice runs, the window goes on showing it.
    const QString gewaehlt = Jahrgangsliste::neuFuellen(m_ui->JgList);
    if (m_ui->JgList->topLevelItemCount() == 0)
        m_ui->JgNeu->setVisible(true);
    // Gone: the window shows none chosen, as after a click beside the rows;
    // input for it is kept until the user lets it go.
    if (!gewaehlt.isEmpty() && m_ui->JgList->selectedItems().isEmpty())
        Jahrgangsliste::wegFolgen(m_scope, gewaehlt, m_form->eigeneAktion, [this] { keinenZeigen(); });
}

void JahrgLadenSEKI::keinenZeigen()
{
    {
        QSignalBlocker block(m_ui->JgList);
        m_ui->JgList->clearSelection();
        m_ui->JgList->setCurrentItem(nullptr);
    }
    auswahlZeigen(false);
    for (QPlainTextEdit *liste : {m_ui->WP12, m_ui->WP34, m_ui->WP14, m_ui->WPA1, m_ui->WPA2})
        liste->clear();
}

void JahrgLadenSEKI::jahrgaengeGeaendert()
{
    JgListUpdate();
    Jahrgangsliste::stufeFolgen(m_scope, m_form->eigeneAktion, [this] { wiederZeigen(); });
}

void JahrgLadenSEKI::wiederZeigen(bool gespeichert)
{
    // Showing it makes it current, as a choice does; the year group the
    // guard holds as stored (a backup put back) is shown also while another
    // one is current, and stays not current.
    QTreeWidgetItem *it = Jahrgangsliste::zeile(m_ui->JgList, m_scope.jahrgang());
    const bool aktuell = m_scope.showsCurrentYearGroup();
    if (!it || (!aktuell && !gespeichert))
        return;
    {
        QSignalBlocker block(m_ui->JgList);
        m_ui->JgList->setCurrentItem(it);
    }
    auswahlZeigen(false, aktuell);
}

void JahrgLadenSEKI::JgList_Open()
{
    JgListUpdate();
    m_ui->JgBezeichnung->clear();
    m_ui->JgNummer->clear();
    if (m_scope.jahrgang().isEmpty())
        m_ui->JgNeu->setVisible(true);
}

void JahrgLadenSEKI::KlasseStufe_Open()
{
    m_ui->KlasseStufe->clear();
    m_ui->KlasseStufe->addItems({QString(), QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"),
                                 QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("10")});
    m_ui->KlasseStufe->setCurrentIndex(-1);
}

void JahrgLadenSEKI::JgList_Change()
{
    // What the user typed for the year group shown is his: asked first.
    if (!Jahrgangsliste::weiter(m_scope, m_ui->JgList, m_scope.jahrgang()))
        return;
    auswahlZeigen(true);
}

void JahrgLadenSEKI::auswahlZeigen(bool hinweise, bool waehlen)
{
    const QList<QTreeWidgetItem *> sel = m_ui->JgList->selectedItems();
    if (sel.isEmpty()) {
        m_listenfelder.keine();
        m_form->leeren();
        m_ui->JgNeu->setVisible(true);
        VisibJg(false);
        m_ui->JgBezeichnung->clear();
        m_ui->FaecherSpeichern->setVisible(false);
        m_ui->JgNummer->clear();
        VisibImp(false);
        return;
    }
    std::optional<JahrgangDaten::Auswahl> a;
    Db::Stand listen;
    if (!Db::read([&] {
            a = JahrgangDaten::lesen(sel.first()->text(0));
            if (a)
                listen = FaecherListen::stand(a->wert);
        })
        || !a)
        return; // the current year group stays as it was
    m_listen = std::move(listen);
    // The window's own choice is the current one, for every window (outside
    // the read action: the start window follows it with a transaction of its
    // own).
    if (waehlen)
        JahrgangWaehlen(a->wert);
    for (const JahrgangDaten::Hinweis &h : a->hinweise) {
        if (!hinweise)
            break; // an action showing its year group again has told its own
        if (h.nachrichtenfenster)
            ShowMessage(h.text);
        else
            MsgBox(h.text);
    }
    // One read action: the first table that cannot be read stops it, once.
    Db::read([&] {
        if (waehlen)
            m_scope.recaptureChosen();
        const bool seki = m_scope.wert().seki;
        m_ui->JgNummer->setText(QString::number(a->nummer));
        m_ui->JgBezeichnung->setText(a->jahrgang);
        m_ui->JgNeu->setVisible(seki);
        for (QLabel *l : m_sekIText)
            l->setVisible(seki);
        m_ui->WPA2->setVisible(seki);
        m_ui->WPA1->setVisible(seki);
        listenZeigen();
        SchUpdate();
        m_ui->SchList->sortItems(1, Qt::AscendingOrder);
        VisibJg(true);
        VisibImp(false);
    });
}

void JahrgLadenSEKI::JgNeu_Action()
{
    // The year group shown goes from the window: its input is asked about.
    if (!m_scope.weiter())
        return;
    m_form->leeren();
    // The class level of a new year group is the user's, as its name is:
    // none of the one imported before.
    m_ui->KlasseStufe->setCurrentIndex(-1);
    m_ui->SEK_IText_4->setVisible(true);
    m_ui->Label1->setVisible(true);
    m_ui->StaticText12->setVisible(true);
    m_ui->KlasseStufe->setVisible(true);
    m_ui->JgBezeichnung->setVisible(true);
    m_ui->JgBezeichnung1->setVisible(false);
    m_ui->SchImport1->setVisible(false);
    m_ui->JgNummer->clear();
    m_ui->JgBezeichnung->clear();
    m_ui->SchList->clear();
    m_ui->JgBezeichnung->setFocus();
    VisibSch(false);
    VisibImp(true);
}

void JahrgLadenSEKI::FaecherSpeichern_Action() { FaecherBereicheSpeichern(); }

void JahrgLadenSEKI::listenZeigen()
{
    const Jahrgang &j = m_scope.wert();
    m_listenfelder.zeigen({{m_ui->WP12, 1}, {m_ui->WP34, 2}, {m_ui->WP14, j.grosserBereich()}, {m_ui->WPA1, 4},
                           {m_ui->WPA2, 5}},
                          j);
}

void JahrgLadenSEKI::FaecherBereicheSpeichern()
{
    if (!m_scope.speichernPruefen([this] { FaecherBereicheSpeichern(); }))
        return;
    const QScopedValueRollback<bool> eigen(m_form->eigeneAktion, true);
    FaecherListen::Texte t{m_ui->WP12->toPlainText(), m_ui->WP34->toPlainText(), m_ui->WP14->toPlainText(),
                           m_ui->WPA1->toPlainText(), m_ui->WPA2->toPlainText()};
    const FaecherListen::Texte vorher = t;
    // Over the lists the window loaded; when they changed elsewhere, the
    // window offers to show the stored ones (the typed lists would go).
    if (!Speicherstand::speichern(
            [&] { return FaecherListen::speichern(m_scope.wert(), t, m_listen) == FaecherListen::Ergebnis::Gespeichert; },
            [this] { auswahlZeigen(false); }, true))
        return;
    Db::read([&] { m_listen.erneuern(); });
    m_scope.recapture(); // the window's year group with its new lists
    // Codes whose removal was cancelled came back into their lists.
    if (t.wp12 != vorher.wp12)
        m_ui->WP12->setPlainText(t.wp12);
    if (t.wp34 != vorher.wp34)
        m_ui->WP34->setPlainText(t.wp34);
    if (t.wp14 != vorher.wp14)
        m_ui->WP14->setPlainText(t.wp14);
    m_listenfelder.gespeichert();
}

void JahrgLadenSEKI::JgLoeschen_Action()
{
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

void JahrgLadenSEKI::JgLoeschen()
{
    // Without a year group there is nothing to delete (the rows whose year
    // group is empty belong to none).
    if (m_scope.jahrgang().isEmpty())
        return;
    JgLoeschen(m_scope.jahrgang());
}

void JahrgLadenSEKI::JgLoeschen(const QString &jahrgang)
{
    // Every window's input on it is asked about before anything goes.
    ScopeGuard::JahrgangAendern eingaben(jahrgang);
    if (!eingaben.erlaubt())
        return;
    const QScopedValueRollback<bool> eigen(m_form->eigeneAktion, true);
    if (!eingaben.ausfuehren([&] {
            return JahrgangDaten::entfernen(jahrgang, JahrgangDaten::tabellenSEKI(), [&] {
                JahrgangAbwaehlen(jahrgang);
                m_scope.deleted(jahrgang);
            });
        }))
        return;
    m_ui->JgBezeichnung->clear();
    m_ui->SchList->clear();
}

void JahrgLadenSEKI::SchImport_Action()
{
    const QString name = m_ui->JgBezeichnung->text().trimmed();
    const QString stufe = m_ui->KlasseStufe->currentText();
    if (name.isEmpty() || stufe.isEmpty()) {
        MsgBox(QStringLiteral("Bitte die Jahrgangsbezeichnung des SEK I-Programms und die Klassenstufe eingeben."));
        return;
    }
    // The window shows the imported year group afterwards.
    if (!m_scope.weiter())
        return;
    if (!ConfirmImport(QStringLiteral("Jahrgangs"), name))
        return;
    const QScopedValueRollback<bool> eigen(m_form->eigeneAktion, true);
    const auto quelle = geschwisterOeffnen(Geschwister::Programm::SEKI, true, QStringLiteral("Konnte Datenbank nicht öffnen."));
    if (!quelle)
        return;
    bool vorhanden = false;
    if (!Db::read([&] { vorhanden = quelle->hatJahrgang(name); }))
        return;
    bool importiert = false;
    // Made anew under its name: the windows on that one are asked about.
    std::optional<ScopeGuard::JahrgangAendern> eingaben;
    if (!vorhanden) {
        MsgBox(QStringLiteral("Jahrgang nicht gefunden."));
    } else if (JahrgangDaten::anlegenFragen(name) && eingaben.emplace(name).erlaubt()) {
        ImportSekI::Ergebnis e;
        eingaben->ausfuehren([&] {
            Wartecursor warten;
            e = ImportSekI::importiere(*quelle, name, name, true, stufe);
            return e.ok;
        });
        if (!e.meldung.isEmpty())
            MsgBox(e.meldung);
        if (e.ok) {
            // The imported year group is the current one now, as stored.
            JahrgangWaehlen(name);
            m_scope.recaptureChosen();
            if (e.listen) {
                const ImportSekI::Listen &l = *e.listen;
                m_ui->WP12->setPlainText(l.wp12);
                m_ui->WP34->setPlainText(l.wp34);
                m_ui->WPA1->setPlainText(l.wpa1);
                m_ui->WPA2->setPlainText(l.wpa2);
            }
            MsgBox(e.hinweise.join(QLatin1Char('\n')));
            importiert = true;
        }
    }
    // Every year-group list, this window's own too.
    emit ProgramSignals::instance().yearGroupsChanged();
    if (importiert) {
        // The list shows the year group the window holds now, with its
        // lists and students; "neuer Jahrgang" is left, so a second press
        // cannot import under its name again.
        if (QTreeWidgetItem *it = Jahrgangsliste::zeile(m_ui->JgList, name)) {
            {
                QSignalBlocker block(m_ui->JgList);
                m_ui->JgList->setCurrentItem(it);
            }
            auswahlZeigen(false);
        }
        VisibImp(false);
    }
    SchUpdate();
}

void JahrgLadenSEKI::SchImport1_Action()
{
    const QString quelleName = m_ui->JgBezeichnung1->text().trimmed();
    if (quelleName.isEmpty()) {
        MsgBox(QStringLiteral("Bitte eine Bezeichnung für den Jahrgang eingeben."));
        return;
    }
    // The students go into the year group the window shows.
    if (!m_scope.check())
        return;
    // The import fills the student list anew and empties the form: the
    // form's input is asked about first.
    if (!m_form->weiter())
        return;
    const QScopedValueRollback<bool> eigen(m_form->eigeneAktion, true);
    if (!ConfirmImport(QStringLiteral("Schüler"), m_scope.jahrgang()))
        return;
    const auto quelle = geschwisterOeffnen(Geschwister::Programm::SEKI, false,
                                           QStringLiteral("Keine Verbindung zur Datenbank 'Lunaris.rbd'"));
    if (!quelle)
        return;
    bool vorhanden = false;
    if (!Db::read([&] { vorhanden = quelle->hatJahrgang(quelleName); }))
        return;
    if (!vorhanden) {
        MsgBox(QStringLiteral("Jahrgang nicht gefunden."));
        return;
    }
    if (!ConfirmAktion(QStringLiteral("Vorhandene Jahrgangsdaten werden ergänzt. Weiter?"),
                       QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden.")))
        return;
    ImportSekI::Ergebnis e;
    {
        Wartecursor warten;
        e = ImportSekI::importiere(*quelle, m_scope.jahrgang(), quelleName, false, QString());
    }
    if (!e.meldung.isEmpty())
        MsgBox(e.meldung);
    if (e.ok)
        MsgBox(e.hinweise.join(QLatin1Char('\n'))
               + QStringLiteral("\nBitte gehen Sie nach Import aller Schüler in die Klassendatei und lassen Sie die "
                                "Kennbuchstaben neu eintragen."));
    SchUpdate();
}

// --- Students ----------------------------------------------------------------

void JahrgLadenSEKI::SchUpdate() { m_form->neuFuellen(); }

QString JahrgLadenSEKI::ungespeicherteEingaben() const
{
    if (!m_form)
        return QString(); // still being built
    QStringList teile;
    if (const QString form = m_form->eingaben(); !form.isEmpty())
        teile << form;
    if (!m_form->nurFormular() && m_listenfelder.getippt())
        teile << QStringLiteral("die Fächerlisten des Jahrgangs %1").arg(m_scope.jahrgang());
    return teile.join(QStringLiteral(" und "));
}

void JahrgLadenSEKI::eingabenSpeichern()
{
    if (!m_form->eingaben().isEmpty())
        SchSpeichern_Action();
    if (!m_form->nurFormular() && m_listenfelder.getippt())
        FaecherBereicheSpeichern();
}

void JahrgLadenSEKI::SchList_Change() { m_form->auswahlGeaendert(); }

void JahrgLadenSEKI::SchNeu_Action()
{
    // A new student starts empty: nothing of the one shown before is
    // stored for him.
    if (!m_form->weiter())
        return;
    m_form->leeren();
    m_ui->SchName->setFocus();
}

void JahrgLadenSEKI::SchSpeichern_Action()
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
    const SchuelerDaten::Schueler s = m_form->eingabe();
    // A name another student of the year group has: a second one?
    if (!SchuelerDaten::gleichnamigeFragen(m_scope.jahrgang(), s, s.nummer ? &m_form->geladen() : nullptr))
        return;
    bool gespeichert = false;
    const QScopedValueRollback<bool> eigen(m_form->eigeneAktion, true);
    if (m_ui->SchNummer->text().isEmpty()) {
        gespeichert = SchuelerDaten::neu(m_scope.jahrgang(), s).has_value();
    } else {
        // Only the fields the user changed, over what the form loaded.
        gespeichert = Speicherstand::speichern([&] { return SchuelerDaten::aendern(m_scope.jahrgang(), s, m_form->geladen()); },
                                               [this] { SchUpdate(); }, true);
    }
    // A failed save has been reported; the list has not changed.
    if (gespeichert)
        SchUpdate();
}

void JahrgLadenSEKI::SchLoeschen_Action()
{
    if (!m_scope.check())
        return;
    QList<qint64> nummern;
    for (int i = 0; i < m_ui->SchList->topLevelItemCount(); ++i)
        if (m_ui->SchList->topLevelItem(i)->isSelected())
            nummern << m_ui->SchList->topLevelItem(i)->text(0).toLongLong();
    if (!schuelerLoeschenFragen(m_scope.jahrgang(), nummern))
        return;
    const QScopedValueRollback<bool> eigen(m_form->eigeneAktion, true);
    // Only the rows of the year group the question names.
    if (!SchuelerDaten::loeschen(nummern, m_scope.jahrgang()))
        return;
    SchUpdate();
}

void JahrgLadenSEKI::KlassID() { SchuelerDaten::klassID(m_scope.jahrgang()); }
