#include "yeargroups/ui/KlassenJg.h"

#include "yeargroups/Formularabgleich.h"
#include "yeargroups/KlassenDaten.h"
#include "yeargroups/ui/Platzierung.h"
#include "app/ui/App.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/dialogs/Speicherstand.h"
#include "common/ui/ScopeGuard.h"
#include "common/dialogs/Dialogs.h"
#include "common/text/Lookups.h"
#include "common/db/globalsModule.h"
#include "ui_KlassenJg.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTreeWidgetItem>

using namespace globalsModule;

QPointer<KlassenJg> KlassenJg::s_instance;

KlassenJg *KlassenJg::existing() { return s_instance.data(); }

KlassenJg *KlassenJg::instance()
{
    if (!s_instance) {
        s_instance = new KlassenJg(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

KlassenJg::KlassenJg(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()),
      m_ui(std::make_unique<Ui::KlassenJg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->setupUi(this);
    setFixedSize(771, 387);
    auto *hdr = m_ui->KlassLibo->header();
    hdr->setSectionResizeMode(QHeaderView::Fixed);
    hdr->setStretchLastSection(true);
    hdr->setSectionsClickable(false);
    m_ui->KlassLibo->setColumnWidth(0, 80);
    m_ui->PopupID->setCurrentIndex(0);

    connect(m_ui->KlassLibo, &QTreeWidget::itemSelectionChanged, this, &KlassenJg::KlassLibo_Change);
    connect(m_ui->KlasNeu, &QPushButton::clicked, this, &KlassenJg::KlasNeu_Action);
    connect(m_ui->KlasPlus1, &QPushButton::clicked, this, &KlassenJg::KlasPlus1_Action);
    connect(m_ui->KlLesen, &QPushButton::clicked, this, &KlassenJg::KlLesen_Action);
    connect(m_ui->PushButton1, &QPushButton::clicked, this, &KlassenJg::PushButton1_Action);
    m_ui->AusgangWin->setBackdrop(Bilder::Exit1());
    for (QToolButton *b : {m_ui->KlasSpeichern, m_ui->KlasLoesch})
        b->setIconSize(b->size() - QSize(6, 6));
    m_ui->KlasSpeichern->setIcon(QIcon(Bilder::DataIn()));
    m_ui->KlasLoesch->setIcon(QIcon(Bilder::DataDel()));
    connect(m_ui->KlasSpeichern, &QToolButton::clicked, this, &KlassenJg::KlasSpeichern_Action);
    connect(m_ui->KlasLoesch, &QToolButton::clicked, this, &KlassenJg::KlasLoesch_Action);
    connect(m_ui->AusgangWin, &AutoButton::Action, this, &KlassenJg::AusgangWin_Action);
    connect(&ProgramSignals::instance(), &ProgramSignals::lehrerGeaendert, this,
            [this] { anderswoGeaendert(QStringLiteral("die Lehrerliste")); });
    // A class typed anew follows a renaming of the classes made elsewhere
    // as the stored ones do (its notice, the students', comes after).
    connect(&ProgramSignals::instance(), &ProgramSignals::klassenUmbenannt, this,
            [this](const QString &jahrgang, const QString &von, const QString &nach) {
                if (jahrgang == m_scope.jahrgang() && !m_eigeneAktion)
                    m_umbenannt.append({von, nach});
            });
    // Students added or moved (an import), or the classes renamed, may
    // bring classes: the same.
    connect(&ProgramSignals::instance(), &ProgramSignals::schuelerGeaendert, this, [this](const QString &jahrgang) {
        if (jahrgang == m_scope.jahrgang())
            anderswoGeaendert(QStringLiteral("die Klassen und Schüler des Jahrgangs %1").arg(jahrgang));
    });
    Db::read([&] { m_lehrer = Lehrercodes::lesen(); });

    KlasslistUpdate();
    Event_Open();
}

KlassenJg::~KlassenJg() = default;

QString KlassenJg::ungespeicherteEingaben() const
{
    if (!ungespeichert())
        return QString();
    if (m_ui->KlasNam->text().isEmpty())
        return QStringLiteral("die Angaben einer neuen Klasse");
    return (m_klasse.gefunden() ? QStringLiteral("die Angaben der Klasse %1") : QStringLiteral("die Angaben der neuen Klasse %1"))
        .arg(m_ui->KlasNam->text());
}

void KlassenJg::Event_Open()
{
    // The class's number stays the window's own: beside the year group it
    // read as the year group's.
    m_ui->KlasID->hide();
    jahrgangZeigen();
    platziereUnterMitte(this);
}

void KlassenJg::jahrgangZeigen() { m_ui->Jga->setText(QStringLiteral("Jahrgang ") + m_scope.jahrgang()); }

void KlassenJg::AusgangWin_Action() { close(); }

void KlassenJg::KlasslistUpdate()
{
    QSignalBlocker block(m_ui->KlassLibo);
    m_ui->KlassLibo->clear();
    for (const KlassenDaten::Klasse &k : KlassenDaten::liste(m_scope.jahrgang()))
        m_ui->KlassLibo->addTopLevelItem(new QTreeWidgetItem(QStringList{k.kurz, KlassenDaten::tutoren(k)}));
}

void KlassenJg::neuLaden()
{
    // Its own year group again ("Neu laden", a backup put back): the class
    // shown stays shown, as stored.
    if (m_ui->Jga->text() == QStringLiteral("Jahrgang ") + m_scope.jahrgang()) {
        lehrerGeaendert();
        return;
    }
    // Shown anew for the current year group, as if just opened (a backup
    // put back brings its own teachers).
    jahrgangZeigen();
    Db::read([&] { m_lehrer = Lehrercodes::lesen(); });
    ClearKlass();
    KlasslistUpdate();
}

void KlassenJg::ClearKlass()
{
    for (QLineEdit *f : {m_ui->KlasNam, m_ui->Tut1, m_ui->Tut2, m_ui->Tut3, m_ui->Tut1Lang, m_ui->Tut2Lang,
                         m_ui->Tut3Lang})
        f->clear();
    m_ui->KlasID->clear();
    // A new class starts without an order letter: not the one of the class
    // shown before.
    m_gespeicherteId.clear();
    m_ui->PopupID->setCurrentIndex(0);
    m_klasse = {};
    m_umbenannt.clear();
}

void KlassenJg::KlassLibo_Change()
{
    if (m_ui->KlassLibo->selectedItems().isEmpty())
        return;
    // Typed input of the class shown is the user's: asked first.
    if (!m_scope.weiter(m_ui->KlassLibo, m_klasse.text(QStringLiteral("KlasseKurz"))))
        return;
    const QList<QTreeWidgetItem *> sel = m_ui->KlassLibo->selectedItems();
    if (sel.isEmpty())
        return;
    ClearKlass();
    const auto k = KlassenDaten::finde(m_scope.jahrgang(), sel.first()->text(0));
    if (!k)
        return;
    zeigeKlasse(*k);
}

void KlassenJg::zeigeKlasse(const KlassenDaten::Klasse &k)
{
    ClearKlass();
    if (!Db::read([&] { m_klasse = KlassenDaten::formular(m_scope.jahrgang(), k); }))
        return;
    m_ui->KlasID->setText(QString::number(k.nummer));
    idZeigen(k.id);
    m_ui->KlasNam->setText(k.kurz);
    const std::pair<QLineEdit *, QLineEdit *> paare[] = {
        {m_ui->Tut1, m_ui->Tut1Lang}, {m_ui->Tut2, m_ui->Tut2Lang}, {m_ui->Tut3, m_ui->Tut3Lang}};
    const QString codes[] = {k.tutor1, k.tutor2, k.tutor3};
    Db::read([&] {
        for (int i = 0; i < 3; ++i) {
            paare[i].first->setText(codes[i]);
            paare[i].second->setText(lehrername(paare[i].first->text()));
        }
    });
    m_ui->KlasLoesch->setEnabled(true);
    m_ui->KlasSpeichern->setEnabled(true);
}

void KlassenJg::idZeigen(const QString &id)
{
    // A letter the pop-up does not offer (upper case, after "m") selects
    // nothing; a save then keeps the stored letter.
    m_gespeicherteId = id;
    int index = 0;
    if (!id.isEmpty()) {
        const int code = id.at(0).unicode() - 96;
        index = (code >= 1 && code < m_ui->PopupID->count()) ? code : -1;
    }
    m_ui->PopupID->setCurrentIndex(index);
}

KlassenDaten::Klasse KlassenJg::eingabe() const
{
    KlassenDaten::Klasse k;
    k.kurz = m_ui->KlasNam->text();
    k.tutor1 = m_ui->Tut1->text();
    k.tutor2 = m_ui->Tut2->text();
    k.tutor3 = m_ui->Tut3->text();
    k.id = m_ui->PopupID->currentIndex() < 0 ? m_gespeicherteId : m_ui->PopupID->currentText();
    return k;
}

bool KlassenJg::ungespeichert() const
{
    const KlassenDaten::Klasse k = eingabe();
    return m_klasse.geaendert({{QStringLiteral("KlasseKurz"), KlassenDaten::namensfeld(m_klasse, k.kurz)},
                               {QStringLiteral("Tutor1"), k.tutor1},
                               {QStringLiteral("Tutor2"), k.tutor2},
                               {QStringLiteral("Tutor3"), k.tutor3},
                               {QStringLiteral("KlasseID"), k.id}});
}

std::optional<KlassenDaten::Klasse> KlassenJg::gespeicherteKlasse(qint64 nummer, const QString &kurz) const
{
    std::optional<KlassenDaten::Klasse> k;
    Db::read([&] {
        for (const KlassenDaten::Klasse &c : KlassenDaten::liste(m_scope.jahrgang()))
            if (nummer > 0 ? c.nummer == nummer : c.kurz == kurz)
                k = c;
    });
    return k;
}

void KlassenJg::anderswoGeaendert(const QString &was)
{
    if (m_eigeneAktion)
        return; // the action shows what it did
    m_scope.folgenOderBehalten(was, [this] { lehrerGeaendert(); }, [this] { return uebernehmen(); });
}

void KlassenJg::lehrerGeaendert()
{
    // Also on "Neu laden" after the input was kept: the class as stored.
    const bool neuZeigen = m_klasse.gefunden();
    const qint64 nummer = m_ui->KlasID->text().toLongLong();
    const QString kurz = m_klasse.text(QStringLiteral("KlasseKurz"));
    Db::read([&] { m_lehrer = Lehrercodes::lesen(); });
    KlasslistUpdate();
    // A new class: what was typed for it is dropped (nothing unsaved, or
    // the user's "Verwerfen"), and the editor starts empty again.
    if (!neuZeigen) {
        ClearKlass();
        return;
    }
    if (const auto k = gespeicherteKlasse(nummer, kurz))
        zeigeKlasse(*k);
    else
        ClearKlass(); // gone
    gezeigteWaehlen();
}

bool KlassenJg::uebernehmen(const QList<KlassenDaten::Umbenennung> &klassen)
{
    Lehrercodes::Register lehrer;
    Db::Formular jetzt;
    if (!Db::read([&] {
            lehrer = Lehrercodes::lesen();
            if (m_klasse.gefunden()) {
                const QVariant nummer = m_klasse.wert(QStringLiteral("KlassNummer"));
                KlassenDaten::Klasse k;
                k.nummer = nummer.isNull() ? -1 : nummer.toLongLong();
                k.kurz = m_klasse.text(QStringLiteral("KlasseKurz"));
                jetzt = KlassenDaten::formular(m_scope.jahrgang(), k);
            }
        }))
        return false;
    const std::pair<QLineEdit *, QLineEdit *> paare[] = {
        {m_ui->Tut1, m_ui->Tut1Lang}, {m_ui->Tut2, m_ui->Tut2Lang}, {m_ui->Tut3, m_ui->Tut3Lang}};
    // A stored class keeps the input while the change leaves the fields
    // the user changed, and the class's name, alone.
    if (m_klasse.gefunden()) {
        const KlassenDaten::Klasse e = eingabe();
        Db::Formular::Werte werte {{QStringLiteral("KlasseKurz"), KlassenDaten::namensfeld(m_klasse, e.kurz)},
                                   {QStringLiteral("Tutor1"), e.tutor1},
                                   {QStringLiteral("Tutor2"), e.tutor2},
                                   {QStringLiteral("Tutor3"), e.tutor3},
                                   {QStringLiteral("KlasseID"), e.id}};
        const auto umbenannt = [&klassen](const QString &spalte, const QVariant &wert) {
            return spalte == QLatin1String("KlasseKurz") ? QVariant(KlassenDaten::umbenannt(wert.toString(), klassen))
                                                         : wert;
        };
        if (!Formularabgleich::uebernehmen(m_klasse, jetzt, werte, {QStringLiteral("KlasseKurz")}, umbenannt))
            return false;
        m_ui->KlasNam->setText(werte.at(0).second.toString());
        for (int i = 0; i < 3; ++i)
            paare[i].first->setText(werte.at(i + 1).second.toString());
        if (werte.at(4).second.toString() != e.id)
            idZeigen(werte.at(4).second.toString());
    } else {
        m_ui->KlasNam->setText(KlassenDaten::umbenannt(m_ui->KlasNam->text(), m_umbenannt + klassen));
    }
    m_umbenannt.clear();
    // A teacher code typed before its teacher got another one stands for
    // that teacher: saved as typed, it would name no one.
    Db::read([&] {
        for (const auto &[kurz, lang] : paare) {
            kurz->setText(Lehrercodes::umbenannt(m_lehrer, lehrer, kurz->text()));
            lang->setText(lehrername(kurz->text()));
        }
    });
    m_lehrer = std::move(lehrer);
    KlasslistUpdate();
    gezeigteWaehlen();
    return true;
}

void KlassenJg::gezeigteWaehlen()
{
    const QString kurz = m_klasse.text(QStringLiteral("KlasseKurz"));
    if (kurz.isEmpty())
        return;
    const QSignalBlocker block(m_ui->KlassLibo);
    const QList<QTreeWidgetItem *> zeilen = m_ui->KlassLibo->findItems(kurz, Qt::MatchExactly, 0);
    if (!zeilen.isEmpty()) {
        m_ui->KlassLibo->setCurrentItem(zeilen.first());
        zeilen.first()->setSelected(true);
    }
}

void KlassenJg::gespeichertZeigen()
{
    // Input not saved stays; its save writes only the fields the user
    // changed, each over the value it was typed over, and then shows the
    // class as stored.
    if (!m_klasse.gefunden() || ungespeichert())
        return;
    const qint64 nummer = m_ui->KlasID->text().toLongLong();
    const auto k = gespeicherteKlasse(nummer, m_klasse.text(QStringLiteral("KlasseKurz")));
    if (k)
        zeigeKlasse(*k);
    else
        ClearKlass(); // gone with a name it no longer has
}

void KlassenJg::KlasNeu_Action()
{
    if (!m_scope.weiter())
        return;
    ClearKlass();
    m_ui->KlasLoesch->setEnabled(false);
    m_ui->KlasSpeichern->setEnabled(true);
}

void KlassenJg::KlasSpeichern_Action()
{
    if (!m_scope.speichernPruefen([this] { KlasSpeichern_Action(); }))
        return;
    if (!App::CheckEingabe({m_ui->KlasNam}, {QStringLiteral("Klassenbezeichnung")}, true))
        return;
    const KlassenDaten::Klasse k = eingabe();
    std::optional<qint64> nr;
    // Only the fields the user changed, over what the editor loaded.
    Speicherstand::speichern(
        [&] {
            nr = KlassenDaten::speichern(m_scope.jahrgang(), m_ui->KlasID->text(), k, m_klasse);
            return nr.has_value();
        },
        [this] { neuLaden(); }, ungespeichert());
    // A failed save has been reported; the list has not changed.
    if (!nr)
        return;
    // The editor now stands for the row it wrote, as stored: a second save
    // changes that row and writes nothing the first left as stored.
    KlasslistUpdate();
    m_ui->KlasID->setText(QString::number(*nr));
    if (const auto gespeichert = gespeicherteKlasse(*nr, k.kurz))
        zeigeKlasse(*gespeichert);
    else
        ClearKlass();
}

void KlassenJg::KlasLoesch_Action()
{
    if (!m_scope.check())
        return;
    // The question names the class selected, which goes.
    const QList<QTreeWidgetItem *> sel = m_ui->KlassLibo->selectedItems();
    if (sel.isEmpty()) {
        MsgBox(QStringLiteral("Bitte zuerst die Klasse auswählen, die gelöscht werden soll."));
        return;
    }
    const QString kurz = sel.first()->text(0);
    if (!ConfirmDelete(QStringLiteral(" die Klasse ") + kurz + QStringLiteral(" des Jahrgangs ") + m_scope.jahrgang()))
        return;
    if (!KlassenDaten::loeschen(m_scope.jahrgang(), kurz))
        return;
    KlasslistUpdate();
    // The editor no longer stands for a stored class: it is empty, as for
    // a new one.
    if (m_klasse.gefunden() && m_klasse.text(QStringLiteral("KlasseKurz")) == kurz) {
        ClearKlass();
        m_ui->KlasLoesch->setEnabled(false);
    }
}

void KlassenJg::KlasPlus1_Action()
{
    if (!m_scope.check())
        return;
    const QString von = m_ui->vonklas->text();
    const QString nach = m_ui->nachKlas->text();
    if (von.isEmpty() || nach.isEmpty()) {
        MsgBox(QStringLiteral("Bitte alte und neue Klassenstufe eingeben"));
        return;
    }
    {
        const QScopedValueRollback<bool> eigen(m_eigeneAktion, true);
        if (!KlassenDaten::umbenennen(m_scope.jahrgang(), von, nach))
            return;
    }
    m_scope.recapture(); // its classes as they are stored now
    KlasslistUpdate();
    // A renaming for what the editor holds typed too: the class's name
    // follows as the stored one did, and the input stays.
    if (ungespeichert())
        uebernehmen({{von, nach}});
    else
        gespeichertZeigen();
}

void KlassenJg::KlLesen_Action()
{
    if (!m_scope.check())
        return;
    if (KlassenDaten::ausSchuelerdaten(m_scope.jahrgang()))
        KlasslistUpdate();
}

void KlassenJg::PushButton1_Action()
{
    if (!m_scope.check())
        return;
    MessageBoxSpec anfrage;
    anfrage.message =
        QStringLiteral("Sollen die Ordnungsbuchstaben der Klassen des Jahrgangs %1 neu eingetragen werden?").arg(m_scope.jahrgang());
    anfrage.actionCaption = QStringLiteral("Eintragen");
    anfrage.cancelCaption = QStringLiteral("Abbruch");
    if (Dialogs::service().ask(anfrage) != anfrage.actionCaption)
        return;
    if (!KlassenDaten::buchstabenEintragen(m_scope.jahrgang()))
        return;
    m_scope.recapture(); // its classes in the new order
    gespeichertZeigen();
}
