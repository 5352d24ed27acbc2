#include "reports/ui/AuswertungSport.h"

#include "app/ui/Routing.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/ui/Namenspalte.h"
#include "common/ui/ScopeGuard.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"
#include "common/print/Drucken.h"
#include "common/text/Lookups.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/Spaltenbreite.h"
#include "common/ui/WindowHelpers.h"
#include "courses/ui/Stundenpln.h"
#include "reports/ui/Kuerzelmenue.h"
#include "reports/ui/KursZiehListe.h"
#include "ui_AuswertungSport.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QIcon>
#include <QScopedValueRollback>
#include <QSet>

using namespace globalsModule;
using namespace SportAuswertung;

QPointer<AuswertungSport> AuswertungSport::s_instance;

AuswertungSport *AuswertungSport::existing() { return s_instance.data(); }

AuswertungSport *AuswertungSport::instance()
{
    if (!s_instance) {
        s_instance = new AuswertungSport(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

AuswertungSport::AuswertungSport(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()),
      ui(std::make_unique<Ui::AuswertungSport>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(936, 483);
    W = {this, QStringLiteral("W"), {0, 2, 4, 5, 6, 7, 8}};
    Label1 = {this, QStringLiteral("Label1"), {3}};
    Label2 = {this, QStringLiteral("Label2"), {4, 5}};
    Label3 = {this, QStringLiteral("Label3"), {2, 3}};

    // The seven reports are one choice; none is chosen at first.
    auto *gruppe = new QButtonGroup(this);
    for (QRadioButton *r : W)
        gruppe->addButton(r);

    // Student list: number (hidden), surname, first name; fixed columns.
    QHeaderView *kopf = ui->SchList->header();
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->setStretchLastSection(true);
    ui->SchList->setColumnHidden(0, true);
    ui->SchList->setColumnWidth(1, 100);
    Namenspalte::einrichten({ui->SchList}, 1, 2);
    // Course list: key (hidden), code and number, teacher, sport. The
    // sport takes the rest of the width, or more for a long name, which the
    // list then scrolls to.
    kopf = ui->KursList->header();
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    kopf->setSortIndicatorShown(true);
    kopf->setSortIndicator(1, Qt::AscendingOrder);
    ui->KursList->setColumnHidden(0, true);
    ui->KursList->setColumnWidth(1, 50);
    ui->KursList->setColumnWidth(2, 40);
    Spaltenbreite::einrichten(ui->KursList, 3);

    ui->AutoButton2->setBackdrop(Bilder::Screen1());
    ui->AutoButton3->setBackdrop(Bilder::print());
    ui->AusgangWin->setBackdrop(Bilder::Exit1());
    ui->KursSpeichern1->setIcon(QIcon(Bilder::DataIn()));
    ui->KursSpeichern1->setIconSize(ui->KursSpeichern1->size() - QSize(6, 6));

    connect(ui->alle, &QPushButton::clicked, this, &AuswertungSport::alle_Action);
    connect(ui->AutoButton2, &AutoButton::Action, this, &AuswertungSport::AutoButton2_Action);
    connect(ui->AutoButton3, &AutoButton::Action, this, &AuswertungSport::AutoButton3_Action);
    connect(ui->stundpla, &QPushButton::clicked, this, &AuswertungSport::stundpla_Action);
    connect(ui->KursSpeichern1, &QToolButton::clicked, this, &AuswertungSport::KursSpeichern1_Action);
    connect(ui->KursList, &QTreeWidget::itemSelectionChanged, this, &AuswertungSport::KursList_Change);
    connect(ui->AusgangWin, &AutoButton::Action, this, &AuswertungSport::AusgangWin_Action);
    ui->Lehrerk->installEventFilter(this);
    connect(&ProgramSignals::instance(), &ProgramSignals::sportkursZeitGespeichert, this,
            &AuswertungSport::zeitGespeichert);
    connect(&ProgramSignals::instance(), &ProgramSignals::kurseGeaendert, this, [this](const QString &jahrgang, int art) {
        if ((jahrgang.isEmpty() || jahrgang == this->jahrgang()) && (art == 0 || art == 7))
            folgen();
    });
    connect(&ProgramSignals::instance(), &ProgramSignals::lehrerGeaendert, this, &AuswertungSport::folgen);
    connect(&ProgramSignals::instance(), &ProgramSignals::schuelerGeaendert, this, [this](const QString &jahrgang) {
        if (jahrgang == this->jahrgang())
            schuelerFolgen();
    });

    Fachpop1_Open();
    Fachpop2_Open();
    Event_Open();
    // The sports list and the course codes follow what is stored: a code
    // renamed or dropped elsewhere is not written back by the course save.
    m_scope.haeltListen({7}, [this] { listeGeaendert(); }, [this] {
        if (!uebernehmen(true, false))
            return false;
        Fachpop1_Open();
        Fachpop2_Open();
        return true;
    });
    connect(ui->PopupWahl, &QComboBox::currentIndexChanged, this, &AuswertungSport::PopupWahl_Change);
    connect(ui->PopupMenu1, &QComboBox::currentIndexChanged, this, &AuswertungSport::PopupMenu1_Change);
}

AuswertungSport::~AuswertungSport() = default;

// ---- Opening, students ----

void AuswertungSport::Event_Open()
{
    m_klassen = m_scope.wert().klassen;
    klassenZeigen(false);
    PopupWahl_Change();
    KursListeNeu(0);
    WindowToCenter(this);
}

void AuswertungSport::ladeSchueler(const QString &klasse)
{
    ui->SchList->clear();
    if (jahrgang().trimmed().isEmpty())
        return;
    std::vector<Schueler> liste;
    if (!Db::read([&] { liste = schueler(jahrgang(), klasse); }))
        return;
    for (const Schueler &s : liste) {
        auto *z = new QTreeWidgetItem({QString::number(s.nummer)});
        Namenspalte::setzen(z, 1, 2, s.name, s.vorname, s.zusatz);
        ui->SchList->addTopLevelItem(z);
    }
    Namenspalte::kuerzen({ui->SchList}, 1, 2);
}

void AuswertungSport::klassenZeigen(bool behalten)
{
    const QSignalBlocker block(ui->PopupWahl);
    const int gewaehlt = behalten ? ui->PopupWahl->currentIndex() : 0;
    ui->PopupWahl->clear();
    ui->PopupWahl->addItem(QStringLiteral("alle Schüler"));
    ui->PopupWahl->addItems(m_klassen);
    ui->PopupWahl->setCurrentIndex(gewaehlt > m_klassen.size() ? 0 : gewaehlt);
}

void AuswertungSport::schuelerFolgen()
{
    // Classes renamed ("7 -> 8") come with the students: those of its year
    // group as stored now (not of one made anew under its name).
    Jahrgang gespeichert;
    if (Db::read([&] { gespeichert = Jahrgang::laden(jahrgang()); }) && gespeichert.vorhanden
        && gespeichert.kennung == m_scope.wert().kennung && gespeichert.klassen != m_klassen) {
        m_klassen = gespeichert.klassen;
        klassenZeigen(true);
    }
    schuelerNeuLesen();
}

void AuswertungSport::schuelerNeuLesen()
{
    QSet<qint64> ausgewaehlt;
    for (const QTreeWidgetItem *z : ui->SchList->selectedItems())
        ausgewaehlt << z->text(0).toLongLong();
    PopupWahl_Change();
    for (int i = 0; i < ui->SchList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *z = ui->SchList->topLevelItem(i);
        z->setSelected(ausgewaehlt.contains(z->text(0).toLongLong()));
    }
}

void AuswertungSport::PopupWahl_Change()
{
    const int a = ui->PopupWahl->currentIndex();
    ladeSchueler(a >= 1 && a <= m_klassen.size() ? m_klassen.at(a - 1) : QString());
}

void AuswertungSport::alle_Action() { ui->SchList->selectAll(); }

void AuswertungSport::AusgangWin_Action() { close(); }

// ---- Courses ----

void AuswertungSport::KursListeNeu(int filter) { kurseFuellen(filter, true); }

void AuswertungSport::zeilenFuellen(int filter, bool melden)
{
    const QSignalBlocker stumm(ui->KursList);
    m_filter = filter;
    ui->KursList->clear();
    std::vector<KursZeile> zeilen;
    if (Db::read([&] { zeilen = kursListe(jahrgang(), filter, melden); }))
        for (const KursZeile &k : zeilen) {
            auto *zeile = new QTreeWidgetItem({QString::number(k.nummer), k.kuerzel, k.lehrer, k.sportart});
            ui->KursList->addTopLevelItem(zeile);
            if (m_kursNummer != 0 && k.nummer == m_kursNummer) {
                ui->KursList->setCurrentItem(zeile);
                zeile->setSelected(true);
            }
        }
}

void AuswertungSport::kurseFuellen(int filter, bool melden)
{
    kursdatenLeeren();
    zeilenFuellen(filter, melden);
}

void AuswertungSport::PopupMenu1_Change()
{
    // Another movement field replaces the course data: asked first.
    const int filter = std::max(0, ui->PopupMenu1->currentIndex());
    if (filter != m_filter && !m_scope.weiter()) {
        const QSignalBlocker stumm(ui->PopupMenu1);
        ui->PopupMenu1->setCurrentIndex(m_filter);
        return;
    }
    KursListeNeu(filter);
}

void AuswertungSport::kursdatenLeeren()
{
    for (QLineEdit *f : {ui->Kurs1, ui->Stpl, ui->Lehrerk, ui->LName1, ui->Ort})
        f->clear();
    m_kursNummer = 0;
    m_kurs = {};
    m_stplImEditor.reset();
    ui->KursNummer1->clear();
    ui->KuNu->clear();
}

namespace {
// The topmost selected row: the course the course data shows.
QTreeWidgetItem *oberste(QTreeWidget *liste)
{
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->isSelected())
            return liste->topLevelItem(i);
    return nullptr;
}
} // namespace

void AuswertungSport::KursList_Change()
{
    QTreeWidgetItem *gewaehlt = oberste(ui->KursList);
    // Rows selected below the course shown leave its data as it is.
    if (gewaehlt && m_kursNummer != 0 && gewaehlt->text(0).toLongLong() == m_kursNummer)
        return;
    if (m_kursNummer != 0) {
        // Rows selected as the user left them (a save may fill the list
        // anew); "Abbruch" goes back to the course shown alone.
        QSet<QString> auswahl;
        for (const QTreeWidgetItem *z : ui->KursList->selectedItems())
            auswahl << z->text(0);
        const bool weiter = m_scope.weiter();
        if (!weiter)
            auswahl = {QString::number(m_kursNummer)};
        const QSignalBlocker stumm(ui->KursList);
        for (int i = 0; i < ui->KursList->topLevelItemCount(); ++i)
            ui->KursList->topLevelItem(i)->setSelected(auswahl.contains(ui->KursList->topLevelItem(i)->text(0)));
        if (!weiter)
            return;
    }
    gewaehlt = oberste(ui->KursList);
    if (!gewaehlt) {
        kursdatenLeeren();
        return;
    }
    const qint64 nummer = gewaehlt->text(0).toLongLong();
    std::optional<KursDaten> k;
    Db::Formular form;
    QString name;
    Lehrercodes::Register lehrercodes;
    // A course that cannot be read leaves the fields as they are.
    if (!Db::read([&] {
            k = kurs(nummer);
            if (k) {
                name = lehrername(k->lehrer);
                form = formular(jahrgang(), *k);
            }
            lehrercodes = Lehrercodes::lesen();
        })
        || !k)
        return;
    m_kurs = form;
    m_lehrercodes = std::move(lehrercodes);
    m_stplImEditor.reset();
    ui->Kurs1->setText(k->fach + QLatin1Char(' ') + k->kursNr);
    ui->Stpl->setText(k->stuPla);
    ui->Lehrerk->setText(k->lehrer);
    ui->LName1->setText(name);
    ui->Ort->setText(k->ort);
    m_kursNummer = nummer;
    ui->KursNummer1->setText(QString::number(nummer));
    ui->KuNu->setText(k->kursNr);
}

void AuswertungSport::Lehrerk_LostFocus()
{
    const QString code = ui->Lehrerk->text();
    if (code.isEmpty())
        return;
    QString name;
    if (Db::read([&] { name = lehrername(code); }))
        ui->LName1->setText(name);
}

bool AuswertungSport::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Lehrerk && event->type() == QEvent::FocusOut)
        Lehrerk_LostFocus();
    return QWidget::eventFilter(watched, event);
}

Eingabe AuswertungSport::eingabe() const
{
    return {ui->Kurs1->text(), ui->Stpl->text(), ui->Lehrerk->text(), ui->Ort->text()};
}

bool AuswertungSport::ungespeichert() const
{
    const Eingabe e = eingabe();
    return m_kurs.gefunden()
        && m_kurs.geaendert({{QStringLiteral("FachKuerzel"), e.kurs1.left(3)},
                             {QStringLiteral("StuPla"), e.stpl},
                             {QStringLiteral("LehrerKuerzel"), e.lehrerk},
                             {QStringLiteral("Ort"), e.ort}});
}

QString AuswertungSport::ungespeicherteEingaben() const
{
    return ungespeichert() ? QStringLiteral("die Daten des Kurses %1 %2")
                                 .arg(m_kurs.text(QStringLiteral("FachKuerzel")), m_kurs.text(QStringLiteral("KursNr")))
                           : QString();
}

namespace {
// The course-data fields with their columns and names in a message.
struct Feld {
    QString spalte;
    QString wert;
    const char *name;
};
// A field by field comparison of the stored course (neu) with the one
// loaded: zeigen, the fields not typed (or typed into the slot editor
// that stored them) that changed; beruehrt, the names of those typed here
// and stored otherwise meanwhile.
struct Abgleich {
    QStringList zeigen;
    QStringList beruehrt;
};
Abgleich abgleichen(const Db::Formular &geladen, const Db::Formular &neu, const std::vector<Feld> &felder,
                    const std::optional<QString> &stplImEditor)
{
    Abgleich a;
    for (const Feld &f : felder) {
        if (!geladen.gefunden() || neu.text(f.spalte) == geladen.text(f.spalte))
            continue;
        const bool imEditor = f.spalte == QLatin1String("StuPla") && stplImEditor == f.wert;
        if (!geladen.geaendert(f.spalte, f.wert) || imEditor)
            a.zeigen << f.spalte;
        else if (f.wert != neu.text(f.spalte))
            a.beruehrt << QString::fromUtf8(f.name);
    }
    return a;
}

std::vector<Feld> felderVon(const Eingabe &e, const QString &lehrerk)
{
    return {{QStringLiteral("FachKuerzel"), e.kurs1.left(3), "das Kürzel"},
            {QStringLiteral("StuPla"), e.stpl, "der Stundenplan"},
            {QStringLiteral("LehrerKuerzel"), lehrerk, "der Lehrer"},
            {QStringLiteral("Ort"), e.ort, "der Ort"}};
}
} // namespace

void AuswertungSport::folgen()
{
    // Its own save reads the course anew afterwards.
    if (m_speichert)
        return;
    // A field typed here and stored otherwise meanwhile is named.
    QStringList beruehrt;
    if (ungespeichert()) {
        Db::read([&] {
            if (const std::optional<KursDaten> k = kurs(m_kursNummer))
                beruehrt = abgleichen(m_kurs, formular(jahrgang(), *k), felderVon(eingabe(), eingabe().lehrerk),
                                      m_stplImEditor)
                               .beruehrt;
        });
    }
    const QString was = beruehrt.isEmpty()
        ? QStringLiteral("die Sportkurse des Jahrgangs %1").arg(jahrgang())
        : QStringLiteral("%1 des Kurses %2 %3")
              .arg(beruehrt.join(QStringLiteral(" und ")), m_kurs.text(QStringLiteral("FachKuerzel")),
                   m_kurs.text(QStringLiteral("KursNr")));
    m_scope.folgenOderBehalten(was, [this] { kurseNeuLesen(false); }, [this] { return uebernehmen(false, true); });
}

bool AuswertungSport::uebernehmen(bool melden, bool teilweise)
{
    std::optional<KursDaten> k;
    Db::Formular neu;
    QString name;
    const Eingabe e = eingabe();
    // A teacher typed before his teacher got another code stands for that
    // teacher: saved as typed, it would name no one.
    QString lehrerk = e.lehrerk;
    QString lehrerkName;
    Lehrercodes::Register lehrercodes;
    if (m_kurs.gefunden()
        && (!Db::read([&] {
                k = kurs(m_kursNummer);
                if (k) {
                    neu = formular(jahrgang(), *k);
                    name = lehrername(k->lehrer);
                }
                lehrercodes = Lehrercodes::lesen();
                if (m_kurs.geaendert(QStringLiteral("LehrerKuerzel"), e.lehrerk)) {
                    lehrerk = Lehrercodes::umbenannt(m_lehrercodes, lehrercodes, e.lehrerk);
                    if (lehrerk != e.lehrerk)
                        lehrerkName = lehrername(lehrerk);
                }
            })
            || !k || !neu.gefunden()))
        return false; // the course gone: what was typed for it can be stored nowhere
    // Field by field: a field not typed shows what is stored now; a typed
    // one stays, and touches the change when its stored value changed too.
    // The timetable text the slot editor started from is in its save.
    const Abgleich abgleich = abgleichen(m_kurs, neu, felderVon(e, lehrerk), m_stplImEditor);
    const QStringList &zeigen = abgleich.zeigen;
    const bool beruehrt = !abgleich.beruehrt.isEmpty();
    if (beruehrt && !teilweise)
        return false;
    zeilenFuellen(m_filter, melden);
    if (!m_kurs.gefunden())
        return true;
    ui->KuNu->setText(k->kursNr);
    if (zeigen.contains(QStringLiteral("FachKuerzel")))
        ui->Kurs1->setText(k->fach + QLatin1Char(' ') + k->kursNr);
    if (zeigen.contains(QStringLiteral("StuPla"))) {
        ui->Stpl->setText(k->stuPla);
        m_stplImEditor.reset();
    }
    if (zeigen.contains(QStringLiteral("LehrerKuerzel"))) {
        ui->Lehrerk->setText(k->lehrer);
        ui->LName1->setText(name);
    }
    if (zeigen.contains(QStringLiteral("Ort")))
        ui->Ort->setText(k->ort);
    if (beruehrt) {
        // The fields shown anew are stored so; the typed one is written
        // only over what it was typed over, which its save refuses.
        if (!zeigen.isEmpty())
            Db::read([&] { m_kurs.erneuern(zeigen); });
        return false;
    }
    if (lehrerk != e.lehrerk) {
        ui->Lehrerk->setText(lehrerk);
        ui->LName1->setText(lehrerkName);
    }
    m_lehrercodes = std::move(lehrercodes);
    m_kurs = neu;
    return true;
}

void AuswertungSport::KursSpeichern1_Action()
{
    // A change kept back for the input: "Neu laden" or "Abbruch" first.
    if (m_scope.behaelt() && !m_scope.check())
        return;
    // The year group is the window's own whatever is chosen now; only its
    // sports list must still be the stored one.
    if (!m_scope.listenPruefen())
        return;
    // Only the fields the user changed, over what the window loaded.
    bool gespeichert = false;
    {
        const QScopedValueRollback<bool> eigenes(m_speichert, true);
        gespeichert = Speicherstand::speichern([&] { return speichern(jahrgang(), m_kurs, eingabe()); },
                                               [this] { kurseNeuLesen(false); }, ungespeichert());
    }
    if (gespeichert)
        kurseNeuLesen(false); // the list and the fields as stored now
}

void AuswertungSport::stundpla_Action()
{
    // A timetable text typed here and not saved goes into the editor's grid.
    std::optional<QString> getippt;
    if (m_kurs.gefunden() && m_kurs.geaendert(QStringLiteral("StuPla"), ui->Stpl->text()))
        getippt = ui->Stpl->text();
    // A place typed here stays this window's to store.
    const bool ortGetippt = m_kurs.gefunden() && m_kurs.geaendert(QStringLiteral("Ort"), ui->Ort->text());
    Stundenpln *editor = Stundenpln::instance(m_kursNummer, getippt, ortGetippt);
    if (getippt && editor->kursNummer() == m_kursNummer && editor->angefangen() == getippt) {
        m_stplImEditor = getippt;
        // Left without saving, the text is the window's own input again.
        connect(editor, &QObject::destroyed, this, [this] { m_stplImEditor.reset(); });
    }
    Routing::toFront(editor);
}

void AuswertungSport::zeitGespeichert(qint64 kursNummer, const QString &, const QString &)
{
    // The course data of that course takes in what the editor stored, as
    // any change of it made elsewhere.
    if (kursNummer != 0 && kursNummer == m_kursNummer)
        folgen();
}

void AuswertungSport::jahrgangZeigen()
{
    if (m_scope.wert().klassen != m_klassen) {
        m_klassen = m_scope.wert().klassen;
        klassenZeigen(false);
    }
    schuelerNeuLesen();
    listeGeaendert();
}

void AuswertungSport::listeGeaendert()
{
    Fachpop1_Open();
    Fachpop2_Open();
    kurseNeuLesen(true);
}

void AuswertungSport::kurseNeuLesen(bool melden)
{
    // The courses as stored, the one shown still chosen with its stored
    // data; fields changed but not saved are dropped.
    const qint64 gezeigt = m_kursNummer;
    kurseFuellen(m_filter, melden);
    for (int i = 0; gezeigt != 0 && i < ui->KursList->topLevelItemCount(); ++i)
        if (ui->KursList->topLevelItem(i)->text(0).toLongLong() == gezeigt) {
            ui->KursList->setCurrentItem(ui->KursList->topLevelItem(i));
            break;
        }
}

// ---- Reports ----

// A code chosen stays chosen while the list holds it, under its new
// spelling after a rename.
void AuswertungSport::Fachpop1_Open() { Kuerzelmenue::fuellen(ui->Fachpop1, m_scope.wert().liste(7), true); }

void AuswertungSport::Fachpop2_Open() { Kuerzelmenue::fuellen(ui->Fachpop2, m_scope.wert().liste(7), true); }

Wahl AuswertungSport::wahl() const
{
    Wahl w;
    for (auto it = W.begin(); it != W.end(); ++it)
        w.W[std::size_t(it.index())] = (*it)->isChecked();
    w.fachpop1 = ui->Fachpop1->currentText();
    w.fachkzl1 = ui->Fachkzl1->text();
    w.fachpop2 = ui->Fachpop2->currentText();
    w.fachkzl11 = ui->Fachkzl11->text();
    for (int i = 0; i < ui->SchList->topLevelItemCount(); ++i)
        if (ui->SchList->topLevelItem(i)->isSelected())
            w.schueler << ui->SchList->topLevelItem(i)->text(0).toLongLong();
    for (const QString &k : ui->KursList->ziehTexte())
        w.kurse << k.toLongLong();
    w.jahrgang = jahrgang();
    w.ohneSchueler = ui->SchList->topLevelItemCount() == 0;
    w.ohneKurse = ui->KursList->topLevelItemCount() == 0;
    return w;
}

void AuswertungSport::Druck(bool vorschau)
{
    gPrintOkay = false;
    // The choice and its selection are checked before any dialog opens.
    const Auswahl auswahl = waehle(wahl());
    if (!auswahl.laeuft()) {
        if (!auswahl.ablehnung.isEmpty())
            MsgBox(auswahl.ablehnung);
        return;
    }
    Drucken::drucke(bericht(auswahl, {jahrgang(), m_scope.wert().liste(7)}), vorschau, 2.0);
}

// The run sets the scale itself (2 for the preview pages, 1 on paper).
void AuswertungSport::AutoButton2_Action() { Druck(true); }

void AuswertungSport::AutoButton3_Action() { Druck(false); }
