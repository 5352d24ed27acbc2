/*
 * Gathers the user's choice of report, area, classes, students and options for one year group and
 * hands it to the report core for preview or paper. The handlers keep the area, its presets and
 * the subject menus in step, while radios, boxes and texts are read from the widgets only when a
 * report is asked for. Druck() then refreshes the presets, takes a snapshot with zustand(), lets
 * waehle() turn it into a request and passes the report built from both to Drucken. The scope
 * guard supplies the year group's classes and code lists, and m_gezeigt names the year group whose
 * students are listed. Choosing an area sets m_art, so it has to come before anything that fills a
 * menu or list for that area.
 */
#include "reports/ui/AuswertungSEKI.h"

#include "app/Preferences.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/print/Drucken.h"
#include "common/text/Namensform.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/WindowHelpers.h"
#include "reports/SekIDaten.h"
#include "reports/ui/Kuerzelmenue.h"
#include "yeargroups/SchuelerDaten.h"
#include "yeargroups/ui/SchuelerZeile.h"
#include "ui_AuswertungSEKI.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidgetItem>

using namespace globalsModule;
using namespace SekIBerichte;

// Closing the window deletes it (WA_DeleteOnClose) and the QPointer then turns null by itself, so
// the next instance() builds a new window instead of returning a dangling pointer.
QPointer<AuswertungSEKI> AuswertungSEKI::s_instance;

AuswertungSEKI *AuswertungSEKI::existing() { return s_instance.data(); }

AuswertungSEKI *AuswertungSEKI::instance()
{
    // The pointer is set only after the constructor has returned, so existing() still gives
    // nullptr while Event_Open() runs.
    if (!s_instance) {
        s_instance = new AuswertungSEKI(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

AuswertungSEKI::AuswertungSEKI(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()), ui(std::make_unique<Ui::AuswertungSEKI>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(930, 528);
    // Each array takes a name and its first and last index, and needs the widgets setupUi() made.
    // Bereich counts from 1 like the area numbers, but Was counts from 0, so area 3 belongs to Was
    // 2. The last k, index 12, is the "alle" button and not a class.
    W = {this, QStringLiteral("W"), 0, 13};
    k = {this, QStringLiteral("k"), 0, 12};
    Fachpop1 = {this, QStringLiteral("Fachpop1"), 0, 2};
    Fachpop4 = {this, QStringLiteral("Fachpop4"), 0, 1};
    Was = {this, QStringLiteral("Was"), 0, 4};
    Bereich = {this, QStringLiteral("Bereich"), 1, 5};
    RadioButton1 = {this, QStringLiteral("RadioButton1"), 0, 4};
    RadioText = {this, QStringLiteral("RadioText"), 0, 4};

    // The student list: number (hidden), surname, first name.
    auto *kopf = ui->SchList->header();
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->setStretchLastSection(true);
    kopf->setSectionsClickable(true);
    // Column 0 carries the student's number as text. It is hidden but needed: the selection is
    // read from it and restored by it.
    ui->SchList->setColumnWidth(0, 0);
    ui->SchList->setColumnHidden(0, true);
    ui->SchList->setColumnWidth(1, 100);
    ui->SchList->setItemDelegate(new SchListZeilenfarbe(ui->SchList));
    ui->SchList->sortItems(1, Qt::AscendingOrder);
    // A click on either header sorts by surname ascending again, so the order can't be reversed or
    // changed to first names.
    connect(kopf, &QHeaderView::sectionClicked, this, [this] { ui->SchList->sortItems(1, Qt::AscendingOrder); });

    ui->AutoButton1->setBackdrop(Bilder::Screen1());
    ui->AutoButton2->setBackdrop(Bilder::print());
    ui->AusgangWin->setBackdrop(Bilder::Exit1());
    for (QLabel *t : RadioText)
        t->installEventFilter(this);
    // The two coloured frames paint themselves (a style sheet on them would
    // hide the radio buttons' circles).
    ui->RoundRectangle1->installEventFilter(this);
    ui->Rectangle1->installEventFilter(this);

    // Radios are exclusive within their group only; Qt's own rule would
    // also take in the radios of the frames inside the window.
    for (const ControlArray<QRadioButton> *gruppe : {&W, &Bereich, &RadioButton1}) {
        auto *g = new QButtonGroup(this);
        for (QRadioButton *r : *gruppe)
            g->addButton(r);
    }
    // clicked comes from the user's click and not from setChecked(), so code that checks a radio
    // itself must also call the handler, as waehleBereich() and RadioText_MouseDown() do.
    W.connect(&QRadioButton::clicked, [this](int i) { W_Action(i); });
    Bereich.connect(&QRadioButton::clicked, [this](int i) { Bereich_Action(i); });
    RadioButton1.connect(&QRadioButton::clicked, [this](int i) { RadioButton1_Action(i); });
    k.connect(&QPushButton::clicked, [this](int i) { k_Action(i); });
    connect(ui->alle, &QPushButton::clicked, this, &AuswertungSEKI::alle_Action);
    connect(ui->RaLinks2, &QLineEdit::textChanged, this, &AuswertungSEKI::RaLinks2_TextChange);
    connect(ui->AutoButton1, &AutoButton::Action, this, &AuswertungSEKI::AutoButton1_Action);
    connect(ui->AutoButton2, &AutoButton::Action, this, &AuswertungSEKI::AutoButton2_Action);
    connect(ui->AusgangWin, &AutoButton::Action, this, &AuswertungSEKI::AusgangWin_Action);

    Event_Open();
    // The menus offer codes of the lists: changed elsewhere, they show the
    // stored ones at once, a code chosen under its new spelling.
    m_scope.haeltListen({1, 2, 3, 4, 5, 6}, [this] { listenGeaendert(); });
    connect(ui->PopupWahl, &QComboBox::currentIndexChanged, this, &AuswertungSEKI::PopupWahl_Change);
    connect(&ProgramSignals::instance(), &ProgramSignals::schuelerGeaendert, this, [this](const QString &jahrgang) {
        if (jahrgang == m_gezeigt)
            schuelerFolgen();
    });
}

AuswertungSEKI::~AuswertungSEKI() = default;

// ---- Opening ----

void AuswertungSEKI::Event_Open()
{
    m_gezeigt = m_scope.jahrgang();
    Bezeichnung = QStringLiteral("Kurse");
    if (QRadioButton *r = RadioButton1.value(0))
        r->setChecked(true);

    // The area the window was opened for; the large area is area 6.
    int bereich = bereichVonArt(m_scope.art());
    if (bereich == 0)
        bereich = 1;
    // Sets m_art, which FachAuswahlAlt() below reads.
    waehleBereich(bereich);
    for (QCheckBox *b : Was)
        b->setChecked(false);
    if (QCheckBox *b = Was.value(bereich - 1))
        b->setChecked(true);
    FachAuswahlAlt(m_art);

    // Twelve class buttons; the classes beyond them are named.
    klassenZeigen(false);
    kl.clear();
    PopupWahl_Change();
    WindowToCenter(this);

    const QString ohne = klassenOhneKnopf(m_scope.wert().klassen);
    if (!ohne.isEmpty())
        MsgBox(ohne);
}

void AuswertungSEKI::klassenZeigen(bool behalten)
{
    const QStringList &klassen = m_scope.wert().klassen;
    for (int i = 0; i < KlassenKnoepfe; ++i)
        if (QPushButton *b = k.value(i)) {
            // Pressed state is kept by position, not by name: when "7a" becomes "8a" on the first
            // button, that button stays pressed. With four classes, buttons 0 to 3 show and 4 to
            // 11 are hidden and released.
            b->setChecked(behalten && b->isChecked() && i < klassen.size());
            b->setVisible(i < klassen.size());
            if (i < klassen.size())
                b->setText(klassen.at(i));
        }
    if (QPushButton *alleKlassen = k.value(KlassenKnoepfe); alleKlassen && !behalten)
        alleKlassen->setChecked(false);
    // Emptying and refilling the box moves its current index, and each move would reload the
    // student list. With the signals blocked, the callers run PopupWahl_Change() once themselves.
    QSignalBlocker block(ui->PopupWahl);
    const int gewaehlt = behalten ? ui->PopupWahl->currentIndex() : 0;
    ui->PopupWahl->clear();
    ui->PopupWahl->addItem(QStringLiteral("alle Schüler"));
    ui->PopupWahl->addItems(klassen);
    // Entry 0 is "alle Schüler" and entry i is class i - 1, so an index equal to the number of
    // classes is still valid. If entry 5 was chosen and four classes are left, 5 > 4 falls back to
    // 0.
    ui->PopupWahl->setCurrentIndex(gewaehlt > klassen.size() ? 0 : gewaehlt);
}

void AuswertungSEKI::schuelerFolgen()
{
    // Classes renamed ("7 -> 8") come with the students: the year group as
    // stored now, in the window's area.
    {
        // A copy taken before recapture(), which replaces the classes it is compared with.
        const QStringList vorher = m_scope.wert().klassen;
        m_scope.recapture();
        m_scope.bereichSetzen(m_art);
        if (m_scope.wert().klassen != vorher)
            klassenZeigen(true);
    }
    // Taken before the reload, which clears the rows. Numbers survive a change of name; a student
    // who no longer passes the class filter drops out of the selection.
    const QList<qint64> ausgewaehlt = ausgewaehlteSchueler();
    PopupWahl_Change();
    for (int i = 0; i < ui->SchList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *zeile = ui->SchList->topLevelItem(i);
        zeile->setSelected(ausgewaehlt.contains(zeile->text(0).toLongLong()));
    }
}

void AuswertungSEKI::neuLaden()
{
    if (m_scope.jahrgang() == m_gezeigt) {
        // Brought up for another area of the same year group, or the same
        // read anew (a backup put back): its students as stored.
        const int bereich = bereichVonArt(m_scope.art());
        // An art without an area gives 0 and leaves the window's area as it is. The class buttons
        // and report options stay too; another year group goes through Event_Open(), which sets
        // them up afresh.
        if (bereich > 0)
            waehleBereich(bereich);
        FachAuswahlAlt(m_art);
        PopupWahl_Change();
        return;
    }
    Event_Open();
}

// ---- Student list ----

void AuswertungSEKI::ladeListe(const QString &klasse, bool alleAuswaehlen)
{
    // With sorting on, each added row would be sorted in at once; the rows are added unsorted and
    // sorted once at the end.
    ui->SchList->setSortingEnabled(false);
    ui->SchList->clear();
    const QList<SchuelerDaten::Schueler> liste = SchuelerDaten::liste(m_gezeigt);
    for (const SchuelerDaten::Schueler &s : liste) {
        // A null class means no filter. An empty but non-null one would still be compared, so
        // callers that want everyone pass QString().
        if (!klasse.isNull() && !Namensform::gleicheKlasse(s.klasse, klasse))
            continue;
        auto *zeile = new SchuelerZeile(s);
        ui->SchList->addTopLevelItem(zeile);
        // Only after the row was added: an item outside a tree can't be selected.
        zeile->setSelected(alleAuswaehlen);
    }
    ui->SchList->sortItems(1, Qt::AscendingOrder);
}

void AuswertungSEKI::PopupWahl_Change()
{
    // An index of -1, nothing chosen, ends in the last branch and empties the list, which
    // zustand() then reports as ohneSchueler.
    const int a = ui->PopupWahl->currentIndex();
    if (a == 0)
        ladeListe(QString(), false);
    else if (a >= 1 && a <= m_scope.wert().klassen.size())
        ladeListe(ui->PopupWahl->currentText(), false);
    else
        ui->SchList->clear();
}

void AuswertungSEKI::alle_Action() { ui->SchList->selectAll(); }

// Report 8 lists and selects all students whatever the class filter says, and the filter box keeps
// its entry. The other reports need nothing here, as zustand() reads the checked radio later.
void AuswertungSEKI::W_Action(int index)
{
    // The class-by-course report of A1/A2 goes with the whole year group.
    if (index == 8)
        ladeListe(QString(), true);
}

QList<qint64> AuswertungSEKI::ausgewaehlteSchueler() const
{
    // Walks the rows because selectedItems() promises no order, while the result has to follow the
    // list.
    QList<qint64> out;
    for (int i = 0; i < ui->SchList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *zeile = ui->SchList->topLevelItem(i);
        if (zeile->isSelected())
            out << zeile->text(0).toLongLong();
    }
    return out;
}

bool AuswertungSEKI::SchVorwahl()
{
    if (!ui->SchList->selectedItems().isEmpty())
        return true;
    MsgBox(QStringLiteral("Es sind keine Schüler ausgewählt"));
    return false;
}

// ---- Classes ----

void AuswertungSEKI::k_Action(int index)
{
    if (index != KlassenKnoepfe)
        return;
    // "alle" presses or releases every visible class button.
    const bool an = k.value(KlassenKnoepfe)->isChecked();
    // isHidden() asks whether the button itself was hidden; isVisible() would also be false while
    // the window isn't shown. Hidden buttons stay released.
    for (int i = 0; i < KlassenKnoepfe; ++i)
        if (QPushButton *b = k.value(i); b && !b->isHidden())
            b->setChecked(an);
}

// ---- Areas and options ----

void AuswertungSEKI::waehleBereich(int bereich)
{
    if (QRadioButton *r = Bereich.value(bereich))
        r->setChecked(true);
    Bereich_Action(bereich);
}

void AuswertungSEKI::Bereich_Action(int index)
{
    m_art = artVonBereich(index);
    // Written to the shared global as well as to m_art; the steps below use only m_art.
    art = m_art; // the next window opens on this area too
    // The guard follows the window's area on its own year group.
    m_scope.recapture();
    m_scope.bereichSetzen(m_art);
    if (QRadioButton *w4 = W.value(4))
        w4->setText(beschriftungW4(m_art));
    Voreinstellungen();
    // Areas 4 and 5 refill the two Fachpop4 menus, the others the three Fachpop1 menus; the menus
    // not named keep their entries.
    if (index == 4 || index == 5)
        FachAuswahlAlt(index);
    else
        PopEintrag();
}

void AuswertungSEKI::Voreinstellungen()
{
    const Voreinstellung v = voreinstellungFuer(m_art);
    // Without presets for the area, tabelle, KuA and fuer keep their former values; the two groups
    // of reports are switched either way.
    if (v.gesetzt) {
        tabelle = v.tabelle;
        KuA = v.KuA;
        fuer = v.fuer;
    }
    for (int i : LinkeBerichte)
        W.setEnabled(i, v.links);
    for (int i : RechteBerichte)
        W.setEnabled(i, v.rechts);
}

void AuswertungSEKI::PopEintrag()
{
    for (QComboBox *pop : Fachpop1)
        Kuerzelmenue::fuellen(pop, m_scope.wert().liste(m_art), false);
}

void AuswertungSEKI::FachAuswahlAlt(int area)
{
    // Remembered because m_art may move on while these menus keep this list; listenGeaendert()
    // must refill them from the same one.
    m_altBereich = area;
    for (QComboBox *pop : Fachpop4)
        Kuerzelmenue::fuellen(pop, m_scope.wert().liste(area), false);
}

void AuswertungSEKI::listenGeaendert()
{
    for (QComboBox *pop : Fachpop1)
        Kuerzelmenue::fuellen(pop, m_scope.wert().liste(m_art), true);
    for (QComboBox *pop : Fachpop4)
        Kuerzelmenue::fuellen(pop, m_scope.wert().liste(m_altBereich), true);
}

void AuswertungSEKI::RadioButton1_Action(int index)
{
    static const char *const namen[] = {"Kurse", "Wahlpflichtkurse", "Projekte", "Neigungskurse", "Gruppen"};
    if (index >= 0 && index <= 4)
        Bezeichnung = QString::fromLatin1(namen[index]);
}

bool AuswertungSEKI::RadioText_MouseDown(int index)
{
    if (QRadioButton *r = RadioButton1.value(index)) {
        r->setChecked(true);
        RadioButton1_Action(index);
    }
    // False lets the label handle the press as usual.
    return false;
}

bool AuswertungSEKI::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Paint && (o == ui->RoundRectangle1 || o == ui->Rectangle1)) {
        auto *rahmen = static_cast<QWidget *>(o);
        QPainter p(rahmen);
        p.setRenderHint(QPainter::Antialiasing);
        // A one-pixel pen is centred on its line. Moved in by half a pixel, a 100 x 50 frame is
        // drawn from 0.5 to 99.5 and 0.5 to 49.5, so the border stays sharp and inside the widget.
        const QRectF r = QRectF(rahmen->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (o == ui->RoundRectangle1) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 191));
            p.drawRoundedRect(r, 8, 8);
        } else {
            p.setPen(Qt::black);
            p.setBrush(QColor(204, 255, 204));
            p.drawRect(r);
        }
        // Keeps the frame's own painting from running after this one. The radios inside get paint
        // events of their own.
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress)
        for (auto it = RadioText.begin(); it != RadioText.end(); ++it)
            if (*it == o)
                return RadioText_MouseDown(it.index());
    return QWidget::eventFilter(o, e);
}

void AuswertungSEKI::RaLinks2_TextChange() { Drucken::RaLi = Preferences::leadingInt(ui->RaLinks2->text()); }

// ---- Preview and print ----

SekIBerichte::Fensterzustand AuswertungSEKI::zustand() const
{
    Fensterzustand z;
    // With no report checked, z.bericht keeps the default of Fensterzustand.
    for (auto it = W.begin(); it != W.end(); ++it)
        if ((*it)->isChecked())
            z.bericht = it.index();
    z.art = m_art;
    z.jahrgang = m_scope.jahrgang();
    z.tabelle = tabelle;
    z.fuer = fuer;
    z.KuA = KuA;
    z.Bezeichnung = Bezeichnung;
    for (int i = 0; i < 3; ++i)
        if (QComboBox *pop = Fachpop1.value(i))
            z.fachpop1[std::size_t(i)] = pop->currentText();
    for (int i = 0; i < 2; ++i)
        if (QComboBox *pop = Fachpop4.value(i))
            z.fachpop4[std::size_t(i)] = pop->currentText();
    z.fachkzl1 = ui->Fachkzl1->text();
    for (int i = 0; i < 5; ++i)
        z.was[std::size_t(i)] = Was.value(i) && Was.value(i)->isChecked();
    for (int i = 0; i < KlassenKnoepfe; ++i)
        if (QPushButton *b = k.value(i); b && !b->isHidden() && b->isChecked())
            z.klassen << b->text();
    z.schueler = ausgewaehlteSchueler();
    // Tells an empty list apart from a list in which nothing is selected.
    z.ohneSchueler = ui->SchList->topLevelItemCount() == 0;
    z.schule = ui->Schule->text();
    z.zusatztext = ui->Zusatztext->toPlainText();
    z.raOben = Preferences::leadingInt(ui->RaOben2->text());
    return z;
}

void AuswertungSEKI::Druck(bool vorschau)
{
    // The list and the class buttons belong to the year group the window
    // shows; a report never mixes them with another one.
    if (!m_scope.check())
        return;
    // Both margins are read again: RaLi is otherwise set only when its text changes, and RaOben2
    // has no handler at all.
    Drucken::RaLi = Preferences::leadingInt(ui->RaLinks2->text());
    Drucken::RaOb = Preferences::leadingInt(ui->RaOben2->text());
    // Has to run before zustand(), which copies tabelle, fuer and KuA. It also puts back the
    // area's KuA after an earlier run replaced it with the request's kursArt.
    Voreinstellungen();
    const Fensterzustand z = zustand();
    const Auftrag a = waehle(z);
    if (!a.kursArt.isEmpty())
        KuA = a.kursArt;
    if (a.bericht == Bericht::KursUebKl)
        kl = a.klassen;
    // A message means the request can't run; KuA and kl have already taken its values by then.
    if (!a.meldung.isEmpty()) {
        MsgBox(a.meldung);
        return;
    }
    // An empty report is skipped without a message.
    if (const Drucken::Report bericht = berichtFuer(a, z))
        Drucken::drucke(bericht, vorschau, 2.0);
    gPrintOkay = false;
}

// The run sets the scale itself (2 for the preview pages, 1 on paper).
void AuswertungSEKI::AutoButton1_Action() { Druck(true); }

void AuswertungSEKI::AutoButton2_Action() { Druck(false); }

void AuswertungSEKI::AusgangWin_Action() { close(); }
