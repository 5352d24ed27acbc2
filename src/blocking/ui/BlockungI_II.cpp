#include "blocking/ui/BlockungI_II.h"

#include "app/ui/Routing.h"
#include "blocking/BlockFenster.h"
#include "blocking/BlockUebersicht.h"
#include "blocking/BlockungsMethoden.h"
#include "blocking/ui/BlockListe.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"
#include "common/print/Drucken.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/Info.h"
#include "common/ui/Namenspalte.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/Spaltenbreite.h"
#include "common/ui/WindowHelpers.h"
#include "common/ui/class_iOS_Button.h"
#include "common/ui/Wartecursor.h"
#include "ui_BlockungI_II.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QToolButton>

using namespace BlockungsMethoden;
using namespace BlockFenster;

QPointer<BlockungI_II> BlockungI_II::s_instance;

namespace {

const QColor TintBlock(229, 252, 255);
const QColor TintFach(222, 255, 221);
const QColor TintVorschlag(255, 235, 232);
const QString Aktiv = QStringLiteral("#DC3A3E");
const QString Weiss = QStringLiteral("#FFFFFF");

const QStringList BlockKoepfe = {"Block 1", "Block 2", "Block 3", "Block 4", "Block 5", "Block 6", "Block 7",
                                 "Block 8", "Block 9", "Blck 10", "Bl.11",   "Bl.12",   "Bl.13",   "Blck 1a",
                                 "Blck 1b", "Blck 2a", "Blck 2b", "Blck 3a", "Blck 3b", "Blck 4a", "Blck 4b"};

// Columns of a list: widths of all but the last (which takes the rest),
// headings; column 0 holds the model row and is hidden.
void spalten(BlockListe *l, const QList<int> &breiten, const QStringList &koepfe, bool kopfzeile = true)
{
    l->setColumnCount(int(breiten.size()) + 1);
    l->setHeaderLabels(koepfe);
    l->setHeaderHidden(!kopfzeile);
    for (int i = 0; i < breiten.size(); ++i)
        l->setColumnWidth(i, breiten.at(i));
    l->setColumnHidden(0, true);
}

QTreeWidgetItem *zeile(BlockListe *l, const QStringList &texte)
{
    auto *it = new QTreeWidgetItem(texte);
    l->addTopLevelItem(it);
    return it;
}

quint64 naechsteKennung()
{
    static quint64 n = 0;
    return ++n;
}

// The automatic runs in the program: a new unseeded generator for every
// pick, the Control key as the stop (read from the keyboard once the
// pending paint events are done), the progress window.
Laufumgebung programmLauf(const std::function<int(int)> &zufall)
{
    Laufumgebung l;
    l.zufall = zufall ? zufall : [](int n) { return Zufall()(n); };
    l.abbruch = [] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    };
    l.fortschritt = [](const QString &tex3, const QString &tex1, const QString &tex2) {
        Info *info = Info::instance();
        info->tex3->setText(tex3);
        info->tex1->setText(tex1);
        info->tex2->setText(tex2);
        info->neuZeichnen();
    };
    l.ende = [] { Info::schliessen(); };
    return l;
}

} // namespace

BlockungI_II *BlockungI_II::existing() { return s_instance.data(); }

BlockungI_II *BlockungI_II::instance()
{
    if (!s_instance) {
        s_instance = new BlockungI_II(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

BlockungI_II::BlockungI_II(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()), ui(std::make_unique<Ui::BlockungI_II>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    // Named, so that its modified mark stands beside a word.
    setWindowTitle(QStringLiteral("Blockung"));
    setFixedSize(931, 614);
    m_kennung = naechsteKennung();

    Block = ControlArray<BlockListe>(this, QStringLiteral("Block"), 0, 20);
    SchBl = ControlArray<QToolButton>(this, QStringLiteral("SchBl"), QList<int>(zaehlerIndizes().begin(), zaehlerIndizes().end()));
    Vorschl = ControlArray<QToolButton>(this, QStringLiteral("Vorschl"), 0, 11);
    VorschlSch = ControlArray<QLabel>(this, QStringLiteral("VorschlSch"), 0, 11);
    QList<int> sIndizes;
    for (int i = 0; i <= 25; ++i)
        if (i != 13 && i != 21)
            sIndizes << i;
    s = ControlArray<QLabel>(this, QStringLiteral("s"), sIndizes);
    wal = ControlArray<class_iOS_Button>(this, QStringLiteral("wal"), 0, 3);

    // Lists: columns, tints, drag and drop.
    spalten(ui->FachList, {0, 35}, {QString(), QStringLiteral("F."), QStringLiteral("S.")});
    // "S." takes what "F." leaves, and never less than its counts need.
    Spaltenbreite::einrichten(ui->FachList, 2);
    ui->FachList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->FachList->setTint(TintFach);
    spalten(ui->UmwahlSch, {0}, {QString(), QStringLiteral("nicht gesetzt:")});
    ui->UmwahlSch->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->UmwahlSch->setToolTip(QStringLiteral("Doppelklick = Kurswahl des Schülers"));
    Namenspalte::einrichten({ui->UmwahlSch}, 1);
    spalten(ui->KursList, {0, 40, 25, 35},
            {QString(), QStringLiteral("Kurs"), QStringLiteral("S."), QStringLiteral("L."), QStringLiteral("St")});
    ui->KursList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->KursList->setKennung(m_kennung);
    ui->KursList->setQuelle(0);
    spalten(ui->VorschlList, {0, 145}, {QString(), QString(), QString()}, false);
    ui->VorschlList->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->VorschlList->setTint(TintVorschlag);
    for (auto it = Block.begin(); it != Block.end(); ++it) {
        BlockListe *l = *it;
        spalten(l, {0}, {QString(), BlockKoepfe.at(it.index())});
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setTint(TintBlock);
        l->setKennung(m_kennung);
        l->setQuelle(it.index() + 1);
    }

    // Pictures.
    const std::pair<AutoButton *, QPixmap> bilder[] = {
        {ui->einfrieren, Bilder::lock()},          {ui->Auftauen, Bilder::unlock()},
        {ui->zuruecknehm, Bilder::PfeilLi()},      {ui->Ausgleich, Bilder::ausgl()},
        {ui->Tauschen, Bilder::tausch()},          {ui->SetzeEinzelGK, Bilder::go1()},
        {ui->PruefSetzeFach, Bilder::goalle2()},   {ui->PruefSetzeFach1, Bilder::goEinzel()},
        {ui->AutoButton1, Bilder::print()},        {ui->BlockungUebern, Bilder::DataIn()},
        {ui->AusgangWin, Bilder::Exit1()},         {ui->BevelButton1, Bilder::Button()},
        {ui->BevelButton2, Bilder::Button()}};
    for (const auto &[knopf, bild] : bilder)
        knopf->setBackdrop(bild);
    for (QToolButton *b : {ui->ZeigeKurslisten, ui->ZeigeKurslisten1}) {
        b->setIcon(QIcon(Bilder::ArrowButtonRmin()));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    ui->Info11->setPixmap(Bilder::InfominiRot2());
    ui->Info1->setPixmap(Bilder::InfominiRot());

    // The controls' own opening: drops accepted, filter items, switch
    // captions, the exchange option's look.
    for (BlockListe *l : Block)
        l->setAblage(true);
    ui->KursList->setAblage(true);
    ui->PopupKurse->addItems(filterNamen(m_scope.wert().seki));
    ui->PopupKurse->setCurrentIndex(0);
    const char *schalter[] = {"alle", "2-Std.-Kurse", "4-Std.-Kurse", "erhöht.Niveau"};
    for (auto it = wal.begin(); it != wal.end(); ++it)
        (*it)->Initialize(11, QString::fromUtf8(schalter[it.index()]), true,
                          it.index() == 3 ? QColor(0, 90, 0) : QColor(Qt::black), Qt::black);
    setzeRahmen(ui->Rectangle7, Aktiv);
    s[12]->setStyleSheet(QStringLiteral("font-size: 10px; color: #000000;"));

    // Handlers.
    connect(ui->FachList, &QTreeWidget::itemSelectionChanged, this, &BlockungI_II::FachList_Change);
    connect(ui->KursList, &QTreeWidget::itemSelectionChanged, this, &BlockungI_II::KursList_Change);
    connect(ui->KursList, &BlockListe::gezogen, this, [this](int q) { vonListe = q; });
    connect(ui->KursList, &BlockListe::abgelegt, this, &BlockungI_II::KursList_DropObject);
    for (auto it = Block.begin(); it != Block.end(); ++it) {
        const int i = it.index();
        connect(*it, &QTreeWidget::itemSelectionChanged, this, &BlockungI_II::Block_Change);
        connect(*it, &BlockListe::gezogen, this, [this](int q) { vonListe = q; });
        connect(*it, &BlockListe::abgelegt, this, [this, i](int q, const QList<int> &z) { Block_DropObject(i, q, z); });
    }
    connect(ui->PopupKurse, &QComboBox::currentIndexChanged, this, &BlockungI_II::PopupKurse_Change);
    connect(ui->UmwahlSch, &QTreeWidget::itemDoubleClicked, this, &BlockungI_II::UmwahlSch_DoubleClick);
    connect(ui->VorschlList, &QTreeWidget::itemDoubleClicked, this, &BlockungI_II::VorschlList_DoubleClick);
    connect(ui->KombiSetz, &QPushButton::clicked, this, &BlockungI_II::KombiSetz_Action);
    Vorschl.connect(&QToolButton::clicked, [this](int i) { Vorschl_Action(i); });
    connect(ui->Blockzal, &QLineEdit::textChanged, this, &BlockungI_II::Blockzal_TextChange);
    connect(ui->Blockzal4, &QLineEdit::textChanged, this, &BlockungI_II::Blockzal4_TextChange);
    connect(ui->Blockzal41, &QLineEdit::textChanged, this, &BlockungI_II::Blockzal41_TextChange);
    // A refused value stays in the field while it is typed and gives way
    // to the last valid one when the field is left.
    connect(ui->Blockzal, &QLineEdit::editingFinished, this, [this] { zeigeFeld(ui->Blockzal, m_blockzal); });
    connect(ui->Blockzal4, &QLineEdit::editingFinished, this, [this] { zeigeFeld(ui->Blockzal4, m_blockzal4); });
    connect(ui->Blockzal41, &QLineEdit::editingFinished, this, [this] { zeigeFeld(ui->Blockzal41, m_blockzal41); });
    connect(ui->ohneFach, &QPlainTextEdit::textChanged, this, &BlockungI_II::ohneFach_TextChange);
    connect(ui->CheckExtrem, &QCheckBox::clicked, this, &BlockungI_II::CheckExtrem_Action);
    wal.connect(&class_iOS_Button::ValueChanged, [this](int i) { wal_ValueChanged(i); });
    connect(ui->zuruecknehm, &AutoButton::Action, this, &BlockungI_II::zuruecknehm_Action);
    connect(ui->Ausgleich, &AutoButton::Action, this, &BlockungI_II::Ausgleich_Action);
    connect(ui->Tauschen, &AutoButton::Action, this, &BlockungI_II::Tauschen_Action);
    connect(ui->SetzeEinzelGK, &AutoButton::Action, this, &BlockungI_II::SetzeEinzelGK_Action);
    connect(ui->PruefSetzeFach, &AutoButton::Action, this, &BlockungI_II::PruefSetzeFach_Action);
    connect(ui->PruefSetzeFach1, &AutoButton::Action, this, &BlockungI_II::PruefSetzeFach1_Action);
    connect(ui->AutoButton1, &AutoButton::Action, this, &BlockungI_II::AutoButton1_Action);
    connect(ui->BlockungUebern, &AutoButton::Action, this, &BlockungI_II::BlockungUebern_Action);
    connect(ui->AusgangWin, &AutoButton::Action, this, &BlockungI_II::AusgangWin_Action);
    connect(ui->einfrieren, &AutoButton::Action, this, &BlockungI_II::einfrieren_Action);
    connect(ui->Auftauen, &AutoButton::Action, this, &BlockungI_II::Auftauen_Action);
    connect(ui->BevelButton1, &AutoButton::Action, this, &BlockungI_II::BevelButton1_Action);
    connect(ui->BevelButton2, &AutoButton::Action, this, &BlockungI_II::BevelButton2_Action);
    connect(ui->ZeigeKurslisten, &QToolButton::clicked, this, &BlockungI_II::ZeigeKurslisten_Action);
    connect(ui->ZeigeKurslisten1, &QToolButton::clicked, this, &BlockungI_II::ZeigeKurslisten_Action);
    // Clicks on the exclusion box and the help icons; the window's keys
    // from the lists and buttons.
    ui->ohneFach->viewport()->installEventFilter(this);
    ui->Info11->installEventFilter(this);
    ui->Info1->installEventFilter(this);
    // The course lists changed the model beside this window.
    connect(&ProgramSignals::instance(), &ProgramSignals::blockungGeaendert, this, [this] { nachAenderungZeigen(); });
    // Other windows changed what the blocking was loaded from.
    ProgramSignals &signale = ProgramSignals::instance();
    connect(&signale, &ProgramSignals::schuelerGeaendert, this, [this](const QString &jahrgang) {
        // A name or class changed leaves the save's check as it was (it
        // holds the student numbers): the blocking and its course lists show
        // the students as stored all the same.
        if (jahrgang == m_scope.jahrgang())
            anderswoGeaendert(QStringLiteral("die Schüler des Jahrgangs %1").arg(jahrgang), true);
    });
    connect(&signale, &ProgramSignals::kurseGeaendert, this, [this](const QString &jahrgang, int art) {
        // No year group: courses of every one (a code renamed in the catalogue).
        if ((jahrgang.isEmpty() || jahrgang == m_scope.jahrgang()) && (art == 0 || art == m_scope.art()))
            anderswoGeaendert(QStringLiteral("die Kurse des Jahrgangs %1").arg(m_scope.jahrgang()));
    });
    connect(&signale, &ProgramSignals::codeListsChanged, this, [this](const QString &jahrgang) {
        if (jahrgang == m_scope.jahrgang())
            anderswoGeaendert(QStringLiteral("die Fächerliste des Jahrgangs %1").arg(jahrgang));
    });
    connect(&signale, &ProgramSignals::yearGroupsChanged, this,
            [this] { anderswoGeaendert(QStringLiteral("der Jahrgang %1").arg(m_scope.jahrgang())); });
    // Whatever else its save checks, changed elsewhere (choices entered,
    // classes and students of other windows): the placements are kept as
    // for the notices above.
    m_scope.folgtGelesenemSelbst([] { return modell().stand(); }, [this](const QString &was) { anderswoGeaendert(was); });
    // A backup put back: its Stand refuses the save over input the guard
    // has named; with nothing unsaved the guard loads the blocking anew, on
    // the area of the stage the file holds.
    m_scope.ersetztSelbstPruefen();

    Event_Open(m_scope.wert());
    globalsModule::WindowToCenter(this);
}

BlockungI_II::~BlockungI_II() = default;

// ---- Opening and closing ----

void BlockungI_II::Event_Open(const Jahrgang &jahrgang, bool nurNeueHinweise,
                              const std::function<Ladebericht()> &laden, const std::optional<Blockzahlen> &zahlen)
{
    const int art = m_scope.art();
    const bool gross = grosserBereich(art);
    const bool seki = jahrgang.seki;

    for (BlockListe *l : Block)
        l->clear();
    for (int i = 0; i <= 12; ++i)
        SchBl[i]->setText(QStringLiteral("0"));
    // Loaded again, no row may name a student or course of the model before.
    LoescheSchUmwahl();
    LoeschVorschlFach();

    const Blockzahlen z = zahlen ? *zahlen : beimOeffnen(art, {jahrgang.blockZahl, jahrgang.blockZahl4, jahrgang.blockZahlMax4});
    BlockZahl() = z.BlockZahl;
    ZeigeBloecke();
    BlockZahlMax4 = z.BlockZahlMax4;
    BlockZahl4() = z.BlockZahl4;
    zeigeFeld(ui->Blockzal41, BlockZahlMax4);
    BloZ = z.BloZ;
    ZeigeBloecke4();
    if (gross) {
        setzeBreite(930);
        zeigeFeld(ui->Blockzal, BlockZahl());
        // Area 6 keeps the stored double blocks as area 3 does; the field
        // shows them there too, not the layout's "4".
        zeigeFeld(ui->Blockzal4, BlockZahl4());
    } else {
        setzeBreite(780);
        BlockZahl4() = 0;
    }
    m_blockzal = BlockZahl();
    m_blockzal4 = BlockZahl4();
    m_blockzal41 = BlockZahlMax4;
    ui->ZeigeKurslisten->setVisible(gross);
    ui->ZeigeKurslisten1->setVisible(!gross);

    for (QWidget *w : std::initializer_list<QWidget *> {s[9], ui->PruefSetzeFach1, ui->GroupBox2, ui->Rectangle8,
                                                        ui->Rectangle4a, s[0], ui->PopupKurse, ui->Info11})
        w->setVisible(gross);
    for (int i = 2; i <= 11; ++i) {
        Vorschl[i]->setVisible(gross);
        VorschlSch[i]->setVisible(gross);
    }
    for (class_iOS_Button *b : wal)
        b->setVisible(gross && !seki);
    s[1]->setVisible(gross && !seki);

    Ladebericht bericht = laden ? laden() : leseKurse(jahrgang, art);
    QStringList hinweise = bericht.meldungen;
    if (nurNeueHinweise)
        bericht.meldungen.removeIf([this](const QString &m) { return m_hinweise.contains(m); });
    zeigeBericht(bericht);
    emit ProgramSignals::instance().blockungGeladen();

    wahl = 0;
    // The window works in the mode "alle" and shows it.
    if (gross && !seki) {
        modusSetzen(0);
    } else {
        liboKurseNeu(0);
        zeigeModus();
    }
    KurseEintragBloecke();
    liboFachNeu();
    // A block beyond the count that still holds courses shows its count.
    ZeigeBloecke();

    const bool st4 = globalsModule::stund4();
    ui->Blockzal4->setVisible(st4 && !seki && gross);
    ui->Blockzal41->setVisible(st4 && !seki && gross);
    s[7]->setVisible(st4);
    s[8]->setVisible(st4);

    LoeschVorschlaege();
    alsGespeichertMerken();
    m_gesagt = false;

    // A subject with choices but no courses: the save refuses (and says so)
    // until courses are set up, which a load or take-in then finds.
    QStringList ohneKurse;
    Db::read([&] { ohneKurse = faecherOhneKurse(jahrgang.name, art, jahrgang.liste(art)); });
    blowindow = ohneKurse.isEmpty();
    if (!ohneKurse.isEmpty()) {
        hinweise << meldungOhneKurse(ohneKurse, art);
        if (!m_ohneSpeicherwarnung && (!nurNeueHinweise || !m_hinweise.contains(hinweise.last())))
            globalsModule::MsgBox(hinweise.last());
    }
    m_hinweise = hinweise;
    m_scope.markeZeigen();
}

void BlockungI_II::ladenMitAnsicht(const Jahrgang &jahrgang, const std::function<Ladebericht()> &laden,
                                   const std::optional<Blockzahlen> &zahlen)
{
    const Ansicht a = ansicht();
    Event_Open(jahrgang, true, laden, zahlen);
    ansichtZeigen(a);
}

namespace {
// The row of the course with this number in the model; 0 when none.
int zeileVon(qint64 nummer)
{
    for (int k = 1; k <= modell().KursZahl(); ++k)
        if (nummer != 0 && modell().kurs(k).nummer == nummer)
            return k;
    return 0;
}

// The base course of the subject (its pool row), by its number.
qint64 basisVon(const QString &code)
{
    for (int k = 1; k <= modell().KursZahl(); ++k)
        if (modell().kurs(k).pool == k && Modell::gleichesFach(modell().kurs(k).label, code))
            return modell().kurs(k).nummer;
    return 0;
}

QString fachVon(qint64 basis)
{
    const int k = zeileVon(basis);
    return k > 0 ? modell().kurs(k).label.left(3) : QString();
}
} // namespace

BlockungI_II::Ansicht BlockungI_II::ansicht() const
{
    Ansicht a;
    for (int r : ui->FachList->gewaehlteZeilen())
        a.faecher << basisVon(ui->FachList->topLevelItem(r)->text(1));
    for (int k : ui->KursList->gewaehlteNummern())
        if (k >= 1 && k <= modell().KursZahl())
            a.kurse << modell().kurs(k).nummer;
    a.umwahl = basisVon(m_umwahlFach);
    for (int k = 1; k <= modell().KursZahl() && a.panel == 0; ++k)
        if (!ui->VorschlKurs->text().isEmpty() && modell().kurs(k).label == ui->VorschlKurs->text())
            a.panel = modell().kurs(k).nummer;
    a.filter = wahl;
    a.st4 = st4;
    return a;
}

void BlockungI_II::ansichtZeigen(const Ansicht &a)
{
    if (a.st4 != st4 && grosserBereich(m_scope.art()) && !m_scope.wert().seki)
        modusSetzen(schalterFuerModus(a.st4));
    if (a.filter != ui->PopupKurse->currentIndex() && a.filter < ui->PopupKurse->count())
        ui->PopupKurse->setCurrentIndex(a.filter);
    QStringList faecher;
    for (qint64 n : a.faecher)
        faecher << fachVon(n);
    {
        // Chosen again, not chosen anew: no proposals are searched.
        QSignalBlocker f(ui->FachList), k(ui->KursList);
        for (int r = 0; r < ui->FachList->topLevelItemCount(); ++r)
            if (faecher.contains(ui->FachList->topLevelItem(r)->text(1)))
                ui->FachList->topLevelItem(r)->setSelected(true);
        for (int r = 0; r < ui->KursList->topLevelItemCount(); ++r) {
            const int k = ui->KursList->topLevelItem(r)->text(0).toInt();
            if (k >= 1 && k <= modell().KursZahl() && a.kurse.contains(modell().kurs(k).nummer))
                ui->KursList->topLevelItem(r)->setSelected(true);
        }
    }
    m_umwahlFach = fachVon(a.umwahl);
    zeigeUmwahl();
    if (const int k = zeileVon(a.panel))
        zeigeKursPanel(k);
}

void BlockungI_II::neuLaden()
{
    // The year group as stored now: its block counts, and the lists the
    // blocking is loaded along. Nobody pressed a save: its warning waits
    // for one.
    const QScopedValueRollback<bool> ohne(m_ohneSpeicherwarnung, true);
    Event_Open(Jahrgang::laden(m_scope.jahrgang()));
}

void BlockungI_II::aenderungenUebernehmen()
{
    const Jahrgang gespeichert = Jahrgang::laden(m_scope.jahrgang());
    Modell neu = modell();
    Uebernahme u = neu.uebernehmen(gespeichert);
    if (!u.geladen) {
        zeigeBericht(u.bericht); // the window keeps what it holds
        return;
    }
    uebernahmeZeigen(u, neu, gespeichert);
    globalsModule::MsgBox(uebernahmeMeldung(u));
}

bool BlockungI_II::uebernehmenOhneVerlust()
{
    const Jahrgang gespeichert = Jahrgang::laden(m_scope.jahrgang());
    // Never into a year group deleted, made anew or turned to another stage.
    const Jahrgang &geladen = modell().jahrgangWert();
    if (!gespeichert.vorhanden || gespeichert.kennung != geladen.kennung || gespeichert.stufe != geladen.stufe)
        return false;
    Modell neu = modell();
    Uebernahme u = neu.uebernehmen(gespeichert);
    if (!u.geladen || !u.nichtBehalten.isEmpty())
        return false;
    uebernahmeZeigen(u, neu, gespeichert);
    return true;
}

void BlockungI_II::uebernahmeZeigen(Uebernahme &u, Modell &neu, const Jahrgang &gespeichert)
{
    // Taken in after a year turn: the window holds the new stage's area.
    if (neu.art() != m_scope.art())
        m_scope.bereichSetzen(neu.art());
    // The block counts typed here are unsaved work too: shown as they are,
    // not as an opening would make them of the stored ones.
    zahlenDesFensters();
    const Blockzahlen getippt {BlockZahl(), BlockZahl4(), BlockZahlMax4, BloZ};
    ladenMitAnsicht(
        gespeichert,
        [&] {
            neu.BlockZahl = getippt.BlockZahl;
            neu.BlockZahl4 = getippt.BlockZahl4;
            modell() = neu;
            return u.bericht;
        },
        getippt);
    // What is stored is what the next closing compares with.
    const Blockzahlen z = beimOeffnen(m_scope.art(), {gespeichert.blockZahl, gespeichert.blockZahl4,
                                                      gespeichert.blockZahlMax4});
    m_gespeichert = std::move(u.gespeichert);
    m_gespeichert.BlockZahl = z.BlockZahl;
    m_gespeichert.BlockZahl4 = grosserBereich(m_scope.art()) ? z.BlockZahl4 : 0;
    m_gespeichertMax4 = z.BlockZahlMax4;
    m_scope.markeZeigen();
}

bool BlockungI_II::listeGeaendert() const
{
    return Jahrgang::laden(m_scope.jahrgang()).liste(m_scope.art()) != modell().jahrgangWert().liste(m_scope.art());
}

void BlockungI_II::anderswoGeaendert(const QString &was, bool immer)
{
    QString aenderung;
    bool liste = false;
    QHash<qint64, QString> lehrer;
    if (!Db::read([&] {
            aenderung = modell().stand().aenderung();
            liste = listeGeaendert();
            lehrer = Modell::gespeicherteLehrer(modell().jahrgang(), modell().art());
        }))
        return;
    if (!immer && aenderung.isEmpty() && !liste) {
        // Nothing the placements rest on: a teacher stored in a course
        // window is shown as stored, unsaved work or not.
        if (modell().lehrerSetzen(lehrer)) {
            m_gespeichert.lehrerSetzen(lehrer);
            lehrerZeigen();
        }
        return;
    }
    // Nothing unsaved, or dropped by the user before a year turn.
    if (m_scope.ungespeichert().isEmpty()) {
        // Nobody pressed a save: its warning waits for one.
        const QScopedValueRollback<bool> ohne(m_ohneSpeicherwarnung, true);
        ladenMitAnsicht(Jahrgang::laden(m_scope.jahrgang()));
        return;
    }
    // A backup put back: the guard has named the placements, which go into
    // it only on the user's "Übernehmen".
    if (aenderung == Db::StandTexte::dateiErsetzt() || uebernehmenOhneVerlust())
        return;
    // Said once; the save names what changed and offers to take it in.
    if (m_gesagt)
        return;
    m_gesagt = true;
    globalsModule::MsgBox(QStringLiteral("Inzwischen wurde an anderer Stelle geändert: %1. Ihre Eingabe (%2) ist noch "
                                         "nicht gespeichert und bleibt stehen; beim Sichern werden „Übernehmen“ und "
                                         "„Neu laden“ angeboten.")
                              .arg(was, ungespeichert()));
}

void BlockungI_II::lehrerZeigen()
{
    for (int i = 0; i < ui->KursList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *z = ui->KursList->topLevelItem(i);
        const int k = z->text(0).toInt();
        if (k >= 1 && k <= modell().KursZahl())
            z->setText(3, modell().kurs(k).lehrer);
    }
}

void BlockungI_II::setzeBreite(int breite)
{
    const int dx = breite - width();
    setFixedSize(breite, 614);
    for (QWidget *w : findChildren<QWidget *>())
        if (w->property("rechtsVerankert").toBool())
            w->move(w->x() + dx, w->y());
}

int BlockungI_II::ConfirmEnde()
{
    MessageBoxSpec frage;
    frage.message = QStringLiteral("Soll die Blockung wirklich beendet werden?");
    frage.explanation = QStringLiteral("Die Änderungen gehen verloren!");
    frage.actionCaption = QStringLiteral("Beenden");
    frage.alternateCaption = QStringLiteral("Blockung speichern");
    const QString antwort = Dialogs::service().ask(frage);
    if (antwort == frage.actionCaption)
        return 1;
    if (antwort == frage.alternateCaption)
        return 2;
    return 0;
}

void BlockungI_II::alsGespeichertMerken()
{
    m_gespeichert = modell();
    m_gespeichertMax4 = BlockZahlMax4;
}

bool BlockungI_II::geaendertSeitSpeichern() const
{
    // The course lists' redraw mark is no change of the blocking; the block
    // counts are those the window shows. Asked after every input: the model
    // is copied only where those differ.
    if (BlockZahlMax4 != m_gespeichertMax4)
        return true;
    const Modell &m = modell();
    if (m.wechsel == m_gespeichert.wechsel && m.BlockZahl == m_blockzal && m.BlockZahl4 == m_blockzal4)
        return m != m_gespeichert;
    Modell jetzt = m;
    jetzt.wechsel = m_gespeichert.wechsel;
    jetzt.BlockZahl = m_blockzal;
    jetzt.BlockZahl4 = m_blockzal4;
    return jetzt != m_gespeichert;
}

void BlockungI_II::zahlenDesFensters()
{
    BlockZahl() = m_blockzal;
    BlockZahl4() = m_blockzal4;
}

QString BlockungI_II::ungespeichert() const
{
    return geaendertSeitSpeichern() ? QStringLiteral("die Blockung von %1").arg(m_scope.jahrgang()) : QString();
}

ScopeGuard::Antwort BlockungI_II::schliessFrage()
{
    switch (ConfirmEnde()) {
    case 1:
        return ScopeGuard::Antwort::Verwerfen;
    case 2:
        return ScopeGuard::Antwort::Speichern; // a save that fails keeps the window open
    default:
        return ScopeGuard::Antwort::Abbruch; // closed otherwise: nothing is dropped
    }
}

void BlockungI_II::closeEvent(QCloseEvent *e)
{
    // The guard has asked already (or the program's end, once for every
    // window).
    e->accept();
    blowindow = false;
    // The windows working on this blocking's model beside it go with it.
    emit ProgramSignals::instance().blockungBeendet();
}

bool BlockungI_II::uebernehmen()
{
    if (ui->FachList->topLevelItemCount() == 0) {
        // No courses to store, but the block counts, which the user may set
        // before the courses; a year group deleted meanwhile says why.
        if (m_scope.jahrgang().isEmpty())
            return true;
        bool weg = false;
        if (!Db::read([&] { weg = !Jahrgang::laden(m_scope.jahrgang()).vorhanden; }))
            return false;
        if (weg)
            return m_scope.geloeschtAblehnen();
    }
    // After a year turn the window's courses are in the new stage's large
    // area: taken in from there first (placements and locks kept), to be
    // saved with the next press. An area the stage does not have is
    // refused.
    std::optional<Jahrgang> gespeichert;
    if (!Db::read([&] { gespeichert = Jahrgang::laden(m_scope.jahrgang()); }))
        return false;
    const int bereich = ScopeGuard::bereichInStufe(*gespeichert, m_scope.art());
    if (gespeichert->vorhanden && bereich != 0 && bereich != m_scope.art()) {
        aenderungenUebernehmen();
        return false;
    }
    if (!m_scope.stufePruefen())
        return false;
    // Courses set up meanwhile count: the list and courses as stored now.
    QStringList ohneKurse;
    if (!Db::read([&] {
            ohneKurse = faecherOhneKurse(m_scope.jahrgang(), m_scope.art(),
                                         Jahrgang::laden(m_scope.jahrgang()).liste(m_scope.art()));
        }))
        return false;
    if (!ohneKurse.isEmpty()) {
        globalsModule::MsgBox(meldungOhneKurse(ohneKurse, m_scope.art()));
        return false;
    }
    // Refused when what it would write over changed elsewhere: the window
    // says what and offers to take that in keeping its placements, or the
    // stored blocking, which drops them.
    zahlenDesFensters();
    const Modell vorher = modell();
    const ScopeGuard::Eigenes eigenes(m_scope);
    const auto save = [this] { return modell().speichern(BlockZahlMax4); };
    const bool ok = geaendertSeitSpeichern()
        ? Speicherstand::speichern(save, [this] { neuLaden(); }, [this] { aenderungenUebernehmen(); },
                                   uebernehmenErklaerung())
        : Speicherstand::speichern(save, [this] { neuLaden(); });
    if (!ok)
        return false;
    alsGespeichertMerken();
    m_gesagt = false;
    // The save took the teachers and the students' names as stored: the
    // lists say them.
    lehrerZeigen();
    bool namen = false;
    for (int st = 1; st <= modell().SchZahl() && !namen; ++st)
        namen = !(modell().schueler(st) == vorher.schueler(st));
    if (namen) {
        nachAenderungZeigen();
        emit ProgramSignals::instance().blockungGeladen();
    }
    m_scope.markeZeigen();
    return true;
}

void BlockungI_II::BlockungUebern_Action() { uebernehmen(); }

void BlockungI_II::AusgangWin_Action() { close(); }

// ---- Subject list and unplaced students ----

void BlockungI_II::liboFachNeu()
{
    QSignalBlocker sperre(ui->FachList);
    ui->FachList->clear();
    for (const FachZeile &z : fachListe(modell(), ui->ohneFach->toPlainText()))
        zeile(ui->FachList, {QString::number(z.offeneKurse), z.code,
                             z.unplatziert > 0 ? QString::number(z.unplatziert) : QString()});
    FachZahl = std::max(0, ui->FachList->topLevelItemCount() - 1);
}

void BlockungI_II::ZeigeSchuelerUmwahl(const QString &code)
{
    m_umwahlFach = code;
    ui->UmwahlSch->clear();
    const Kurzname::Zwillinge zwillinge = modell().zwillinge();
    for (int st : unplatzierte(modell(), code))
        umwahlZeile(st, zwillinge);
    Namenspalte::kuerzen({ui->UmwahlSch}, 1);
}

void BlockungI_II::umwahlZeile(int st, const Kurzname::Zwillinge &zwillinge)
{
    const auto &x = modell().schueler(st);
    QTreeWidgetItem *z = zeile(ui->UmwahlSch, {QString::number(st), QString()});
    Namenspalte::setzen(z, 1, x.name, x.vorname, ui->UmwahlSch->toolTip(), zwillinge.zusatz(x.nummer.toLongLong()));
}

void BlockungI_II::LoescheSchUmwahl()
{
    m_umwahlFach.clear();
    ui->UmwahlSch->clear();
}

void BlockungI_II::zeigeUmwahl()
{
    ui->UmwahlSch->clear();
    const Kurzname::Zwillinge zwillinge = modell().zwillinge();
    for (int st : nichtGesetzt(modell(), m_umwahlFach, ui->ohneFach->toPlainText()))
        umwahlZeile(st, zwillinge);
    Namenspalte::kuerzen({ui->UmwahlSch}, 1);
}

void BlockungI_II::nachAenderungZeigen()
{
    // A drop reaches the model after its event: the title's mark follows.
    m_scope.markeZeigen();
    // Proposals of a subject were searched for the state before.
    LoeschVorschlFach();
    liboFachNeu();
    liboKurseNeu(wahl);
    KurseEintragBloecke();
    zeigeUmwahl();
    const QString label = ui->VorschlKurs->text();
    if (label.isEmpty())
        return;
    for (int k = 1; k <= globalsModule::KursZahl(); ++k)
        if (globalsModule::KuNam(k, 0) == label) {
            zeigeKursPanel(k);
            return;
        }
    LoeschVorschlaege();
}

void BlockungI_II::UmwahlSch_DoubleClick()
{
    const QList<QTreeWidgetItem *> sel = ui->UmwahlSch->selectedItems();
    if (!sel.isEmpty())
        ZeigeSchWahl(sel.first()->text(0).toInt());
}

void BlockungI_II::ZeigeSchWahl(int st)
{
    if (st >= 1 && st <= globalsModule::SchZahl())
        globalsModule::MsgBox(schuelerWahl(modell(), st));
}

void BlockungI_II::FachList_Change() { FachlistChange(); }

void BlockungI_II::FachlistChange()
{
    const QTreeWidgetItem *z = ui->FachList->erstesGewaehltes();
    if (!z)
        return;
    Wartecursor warten;
    LoeschVorschlFach();
    LoeschVorschlaege();
    const QString code = z->text(1);
    Fachmodus modus = fachmodus();
    const Fachwahl w = modell().FachlistChange(code, z->text(2).toInt(), ui->ohneFach->toPlainText(), modus);
    st4Fach = modus.st4Fach;
    // A subject of the other hours switches the mode: the window shows and
    // applies it as its switch would.
    if (modus.st4 != st4)
        modusSetzen(schalterFuerModus(modus.st4));
    // "nicht gesetzt:" now belongs to this subject, also when it has nobody
    // left to place: never the students of the subject chosen before.
    m_umwahlFach = code;
    zeigeUmwahl();
    if (!w.gewaehlt)
        return;
    ui->KombiFach->setText(w.KombiFach);
    ui->KombiFachSch->setText(w.KombiFachSch);
    for (const Vorschlag &v : w.liste)
        zeile(ui->VorschlList, {QString(), v.text, QString::number(v.probleme)});
    // The course panel shows the subject's first course to place, rated
    // against the subject's whole size; with every course placed, its first
    // course as a click on it in the course list shows it.
    if (w.KursNr > 0 && modell().kurs(w.KursNr).block > 0) {
        zeigeKursPanel(w.KursNr);
    } else if (w.KursNr > 0) {
        ui->VorschlKurs->setText(globalsModule::KuNam(w.KursNr, 0));
        Kurssuche suche = suchBloeckeFuerKurs(w.KursNr);
        qint64 groesse = 0;
        const int schnitt = modell().kursgroesse(code, groesse);
        ZeigeBesteBloeckeKurs(int(groesse), schnitt, suche.blfr);
    }
    QSignalBlocker sperre(ui->KursList);
    ui->KursList->clearSelection();
}

Fachmodus BlockungI_II::fachmodus() const
{
    return Fachmodus {st4, st4Fach, BlockZahlMax4, ui->CheckExtrem->isChecked()};
}

// ---- Course list ----

void BlockungI_II::liboKurseNeu(int filter)
{
    QSignalBlocker sperre(ui->KursList);
    ui->KursList->clear();
    for (const KursZeile &k : kursListe(modell(), filter)) {
        QTreeWidgetItem *it = zeile(ui->KursList, {QString::number(k.k), k.label, QString::number(k.schueler),
                                                   k.lehrer, k.marke});
        QFont f = it->font(1);
        f.setBold(k.platziert);
        it->setFont(1, f);
        const QColor farbe = k.platziert ? QColor(103, 103, 103) : QColor(255, 0, 0);
        for (int c = 1; c <= 4; ++c)
            it->setForeground(c, farbe);
    }
}

void BlockungI_II::PopupKurse_Change(int index)
{
    // Only a view of the courses: the switches go on showing the mode the
    // window works in.
    wahl = index;
    liboKurseNeu(wahl);
}

void BlockungI_II::KursList_Change() { Kurslistchange(); }

void BlockungI_II::Kurslistchange()
{
    const QTreeWidgetItem *z = ui->KursList->erstesGewaehltes();
    if (!z)
        return;
    zeigeKursPanel(z->text(0).toInt());
    QSignalBlocker sperre(ui->FachList);
    ui->FachList->clearSelection();
}

void BlockungI_II::zeigeKursPanel(int k)
{
    if (k < 1 || k > globalsModule::KursZahl())
        return;
    const QString label = globalsModule::KuNam(k, 0);
    ui->VorschlKurs->setText(label);
    Problemzahlen blfr = keineZahlen();
    int n = 0;
    if (modell().kurs(k).platziert > 0) {
        // A course that holds students: where else could it go?
        std::vector<int> schue;
        modell().suchBloeckeFuerTausch(k, blfr, schue, fachmodus());
        if (k >= 1 && k <= globalsModule::KursZahl())
            ui->VorschlKuSch->setText(QString::number(globalsModule::ku(k, 4)));
    } else {
        const Kurssuche suche = suchBloeckeFuerKurs(k);
        blfr = suche.blfr;
        n = suche.n;
    }
    qint64 groesse = 0;
    const int schnitt = modell().kursgroesse(label, groesse);
    ZeigeBesteBloeckeKurs(n, schnitt, blfr);
}

Kurssuche BlockungI_II::suchBloeckeFuerKurs(int k)
{
    const Freitest pruefExtrem = [](int st, int b) { return modell().SchPruefExtrem(st, b); };
    const Kurssuche suche = modell().suchBloeckeFuerKurs(k, fachmodus(), pruefExtrem);
    if (k >= 1 && k <= globalsModule::KursZahl())
        ui->VorschlKuSch->setText(QString::number(suche.n));
    return suche;
}

void BlockungI_II::ZeigeBesteBloeckeKurs(int n, int schnitt, Problemzahlen &blfr)
{
    const auto knoepfe = BlockungsMethoden::ZeigeBesteBloeckeKurs(n, schnitt, blfr);
    for (std::size_t i = 0; i < knoepfe.size(); ++i) {
        const BlockVorschlag &v = knoepfe[i];
        Vorschl[int(i)]->setText(v.name);
        QLabel *zahl = VorschlSch[int(i)];
        if (v.name.isEmpty()) {
            zahl->clear();
            continue;
        }
        zahl->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(v.rot ? "#FF0000" : "#000000"));
        zahl->setText(QString::number(v.probleme));
    }
}

bool BlockungI_II::KursPasstZuBock(int k, int b) const { return modell().KursPasstZuBock(k, b, fachmodus()); }

bool BlockungI_II::StundenzahlPasst(const QString &gruppe) const { return modell().StundenzahlPasst(gruppe, st4); }

void BlockungI_II::PruefeBlockUmfang()
{
    ui->PopupKurse->setCurrentIndex(std::min(filterFuerModus(st4), ui->PopupKurse->count() - 1));
}

// ---- Block lists and proposal panels ----

void BlockungI_II::KurseEintragBloecke()
{
    const auto listen = blockListen(modell());
    for (auto it = Block.begin(); it != Block.end(); ++it) {
        QSignalBlocker sperre(*it);
        (*it)->clear();
        for (const BlockZeile &z : listen[std::size_t(it.index())])
            zeile(*it, {QString::number(z.k), z.label});
    }
    for (auto it = SchBl.begin(); it != SchBl.end(); ++it)
        (*it)->setText(QString::number(modell().SchBl(it.index())));
}

void BlockungI_II::Block_Change()
{
    LoeschVorschlFach();
    LoeschVorschlaege();
}

void BlockungI_II::LoeschVorschlaege()
{
    ui->KombiFach->clear();
    ui->KombiFachSch->clear();
    for (QToolButton *b : Vorschl)
        b->setText(QString());
    for (QLabel *l : VorschlSch)
        l->clear();
    ui->VorschlKurs->clear();
    ui->VorschlKuSch->clear();
}

void BlockungI_II::LoeschVorschlFach()
{
    ui->VorschlList->clear();
    ui->KombiFachSch->clear();
    ui->KombiFach->clear();
}

void BlockungI_II::VorschlList_DoubleClick() { KombinSetzen(); }

void BlockungI_II::KombiSetz_Action() { KombinSetzen(); }

void BlockungI_II::KombinSetzen()
{
    // The subject is the one the panel was filled for: the code at the end
    // of "3x Deu".
    const QTreeWidgetItem *v = ui->VorschlList->erstesGewaehltes();
    const QString code = ui->KombiFach->text().right(3);
    if (v && !code.isEmpty()) {
        modell().KombinSetzen(code, ui->ohneFach->toPlainText(), v->text(1));
        for (int i = 0; i < ui->FachList->topLevelItemCount(); ++i)
            if (ui->FachList->topLevelItem(i)->text(1) == code)
                FWahl = i;
    }
    nachAenderungZeigen();
    if (FWahl >= 0 && FWahl < ui->FachList->topLevelItemCount())
        ui->FachList->topLevelItem(FWahl)->setSelected(true);
}

void BlockungI_II::Vorschl_Action(int index)
{
    const int b = nrBlo(Vorschl[index]->text());
    if (b < 1 || b > MaxBlock)
        return;
    const QString label = ui->VorschlKurs->text();
    int k = 0;
    for (int i = 1; i <= globalsModule::KursZahl() && k == 0; ++i)
        if (globalsModule::KuNam(i, 0) == label)
            k = i;
    if (k == 0)
        return;
    // Also a click on its own block: the course is placed anew and takes
    // the students waiting for it.
    if (globalsModule::ku(k, 1) > 0)
        KursAusBlock(k, int(globalsModule::ku(k, 1)));
    KursInBlock(k, b);
    KuWahl = k;
    LoeschVorschlaege();
    nachAenderungZeigen();
    // The next course of the list gets its proposals.
    for (int r = 0; r + 1 < ui->KursList->topLevelItemCount(); ++r)
        if (ui->KursList->topLevelItem(r)->text(0).toInt() == k) {
            ui->KursList->topLevelItem(r + 1)->setSelected(true);
            break;
        }
}

// ---- Drag and drop ----

void BlockungI_II::Block_DropObject(int index, int quelle, const QList<int> &zeilen)
{
    Q_UNUSED(quelle);
    const int t = index + 1;
    for (int k : zeilen) {
        if (k < 1 || k > globalsModule::KursZahl())
            continue;
        // The course leaves the block it lies in, wherever the drag began.
        if (globalsModule::ku(k, 1) == t)
            continue;
        KursInBlock(k, t);
    }
    nachAenderungZeigen();
}

void BlockungI_II::KursList_DropObject(int quelle, const QList<int> &zeilen)
{
    if (quelle > 0)
        for (int k : zeilen)
            if (k >= 1 && k <= globalsModule::KursZahl())
                KursAusBlock(k, quelle);
    nachAenderungZeigen();
}

// ---- Keys and taking back ----

void BlockungI_II::keyPressEvent(QKeyEvent *e)
{
    if (!e->text().isEmpty() && Event_KeyDown(e->text()))
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

bool BlockungI_II::Event_KeyDown(const QString &key)
{
    if (key == QLatin1String("<")) {
        Wartecursor warten;
        FachPruefSetz(false);
        return false;
    }
    if (key.compare(QLatin1String("x"), Qt::CaseInsensitive) != 0)
        return false;
    LoeschVorschlFach();
    LoeschVorschlaege();
    bool gewaehlt = false;
    for (int r : ui->FachList->gewaehlteZeilen()) {
        FachZurueck(ui->FachList->topLevelItem(r)->text(1));
        gewaehlt = true;
    }
    // Otherwise the courses selected in any block list, else those of the
    // course list; a selected course that is not placed counts too.
    auto kurseZurueck = [&gewaehlt](const BlockListe *l) {
        for (int k : l->gewaehlteNummern()) {
            KursZurueck(k);
            gewaehlt = true;
        }
    };
    if (!gewaehlt)
        for (const BlockListe *l : Block)
            kurseZurueck(l);
    if (!gewaehlt)
        kurseZurueck(ui->KursList);
    if (!gewaehlt)
        return false;
    AusgleichAlle();
    nachAenderungZeigen();
    return true;
}

void BlockungI_II::zuruecknehm_Action()
{
    LoeschVorschlFach();
    LoeschVorschlaege();
    zurueck();
}

void BlockungI_II::zurueck()
{
    // The whole-block lists in use, else the course list, else the
    // subjects; the rows noted are selected again after the redraw.
    bool gefunden = false;
    for (int i = 0; i < BlockZahl() && i <= 12; ++i)
        for (int k : Block[i]->gewaehlteNummern()) {
            KursZurueck(k);
            gefunden = true;
        }
    if (!gefunden)
        for (int r : ui->KursList->gewaehlteZeilen()) {
            if (!gefunden)
                KuWahl = r;
            KursZurueck(ui->KursList->topLevelItem(r)->text(0).toInt());
            gefunden = true;
        }
    if (!gefunden)
        for (int r : ui->FachList->gewaehlteZeilen()) {
            FWahl = r;
            FachZurueck(ui->FachList->topLevelItem(r)->text(1));
        }
    liboFachNeu();
    liboKurseNeu(wahl);
    KurseEintragBloecke();
    {
        // The rows noted are shown selected again; that is no new choice,
        // so the proposals are not computed for them.
        QSignalBlocker f(ui->FachList), k(ui->KursList);
        if (FWahl >= 0 && FWahl < ui->FachList->topLevelItemCount())
            ui->FachList->topLevelItem(FWahl)->setSelected(true);
        if (KuWahl >= 0 && KuWahl < ui->KursList->topLevelItemCount())
            ui->KursList->topLevelItem(KuWahl)->setSelected(true);
    }
    AusgleichAlle();
    liboKurseNeu(wahl);
    zeigeUmwahl();
    KurseEintragBloecke();
}

// ---- Tool bar ----

void BlockungI_II::Ausgleich_Action()
{
    AusgleichAlle();
    nachAenderungZeigen();
}

void BlockungI_II::Tauschen_Action()
{
    // Marks the placed courses that have a whole block without problem
    // students; the unplaced ones keep their selection. The selection is
    // the answer, not a choice, so the course panel is not filled.
    Wartecursor warten;
    const Fachmodus modus = fachmodus();
    QSignalBlocker sperre(ui->KursList);
    for (int r = 0; r < ui->KursList->topLevelItemCount(); ++r) {
        QTreeWidgetItem *it = ui->KursList->topLevelItem(r);
        const int k = it->text(0).toInt();
        if (k < 1 || k > globalsModule::KursZahl() || globalsModule::ku(k, 1) == 0)
            continue;
        it->setSelected(false);
        if (modell().kannBlockWechseln(k, modus)) {
            globalsModule::ok = true;
            it->setSelected(true);
        }
    }
    ui->KursList->viewport()->update();
}

void BlockungI_II::SetzeEinzelGK_Action()
{
    Wartecursor warten;
    if (st4 == 1 || st4 == 3) {
        BlockZahl4() = int(std::clamp<qint64>(zahlwert(ui->Blockzal4->text()), 0, MaxDoppelblock));
        BlockZahlMax4 = int(std::clamp<qint64>(zahlwert(ui->Blockzal41->text()), 0, 8));
    }
    BloZ = BlockFenster::einzelkursBloZ(st4, BloZ, BlockZahl(), BlockZahl4(), BlockZahlMax4);
    LoeschVorschlFach();
    LoeschVorschlaege();
    const QString meldung = EinzelSetz();
    ui->PopupKurse->setCurrentIndex(std::min(filterFuerModus(st4), ui->PopupKurse->count() - 1));
    // Drawn first, then told: the message stands over the window's new state.
    if (!meldung.isEmpty())
        globalsModule::MsgBox(meldung);
}

void BlockungI_II::PruefSetzeFach_Action()
{
    Wartecursor warten;
    LoeschVorschlFach();
    LoeschVorschlaege();
    PruefeBlockUmfang();
    FachPruefSetz(true);
}

void BlockungI_II::PruefSetzeFach1_Action()
{
    Wartecursor warten;
    LoeschVorschlaege();
    FachPruefSetz(false);
    ui->VorschlList->setFocus();
}

QString BlockungI_II::EinzelSetz()
{
    Laufumgebung lauf = programmLauf(zufall);
    lauf.geduld = [] {
        Info *info = Info::instance();
        info->tex1->hide();
        info->tex3->hide();
        info->tex2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        info->tex2->setText(QStringLiteral("Etwas Geduld bitte."));
        info->neuZeichnen();
    };
    lauf.ende = [] {
        if (Info *info = Info::existing()) {
            info->tex1->show();
            info->tex3->show();
            info->tex2->setAlignment(Qt::Alignment());
        }
        Info::schliessen();
    };
    const std::vector<qint64> vorher = kursBloecke(modell());
    const Einzelautomatik r = modell().EinzelSetz(ui->ohneFach->toPlainText(), fachmodus(), BloZ, lauf);
    nachAenderungZeigen();
    // What it left out, then the one line of what it did.
    QStringList meldung;
    if (const QString m = einzelkurseMeldung(modell(), r); !m.isEmpty())
        meldung << m;
    meldung << automatikBilanz(vorher, modell(), r.gestoppt);
    return meldung.join(QStringLiteral("\n\n"));
}

void BlockungI_II::FachPruefSetz(bool alle)
{
    Laufumgebung lauf = programmLauf(zufall);
    // The block counts under the lists follow every subject set.
    lauf.nachFach = [this] {
        for (auto it = SchBl.begin(); it != SchBl.end(); ++it)
            (*it)->setText(QString::number(modell().SchBl(it.index())));
    };
    Info::instance()->raise();
    const std::vector<qint64> vorher = kursBloecke(modell());
    const Fachautomatik r = modell().FachPruefSetz(alle, ui->ohneFach->toPlainText(), fachmodus(), lauf);
    const bool ohneGeaendert = r.ohneFach != ui->ohneFach->toPlainText();
    if (ohneGeaendert) {
        // Drawn below with the run's result.
        QSignalBlocker sperre(ui->ohneFach);
        ui->ohneFach->setPlainText(r.ohneFach);
        setzeRahmen(ui->Rectangle5, Aktiv);
    }
    // The window shows the run's result before a message (the abort) stands
    // over it.
    QStringList meldungen;
    if (!r.meldung.isEmpty())
        meldungen << r.meldung;
    if (alle) {
        const QStringList einfuegen = einfuegenAlle();
        nachAenderungZeigen();
        if (!einfuegen.isEmpty())
            meldungen << einfuegen.join(QLatin1Char('\n'));
    } else {
        // The subjects the run left out count no open courses any more.
        if (ohneGeaendert) {
            liboFachNeu();
            zeigeUmwahl();
        }
        if (!r.code.isEmpty()) {
            ui->KombiFach->setText(QString::number(r.kursAnzahl) + QStringLiteral("x ") + r.code);
            ui->KombiFachSch->setText(QString::number(r.schueler));
            ui->VorschlList->clear();
            for (const QString &v : r.vorschlaege)
                zeile(ui->VorschlList, {QString(), v, QStringLiteral("0")});
        }
    }
    // A run over all subjects says, after what stopped it, what it did:
    // one message.
    if (alle) {
        meldungen << automatikBilanz(vorher, modell(), r.gestoppt);
        globalsModule::MsgBox(meldungen.join(QStringLiteral("\n\n")));
        return;
    }
    for (const QString &m : meldungen)
        globalsModule::MsgBox(m);
}

void BlockungI_II::einfrieren_Action()
{
    // The selected subjects; else the selected courses of the course list
    // and of the whole-block lists in use.
    bool fach = false;
    for (int r : ui->FachList->gewaehlteZeilen())
        if (modell().FachEinfrieren(ui->FachList->topLevelItem(r)->text(1)) > 0)
            fach = true;
    if (!fach) {
        for (int k : ui->KursList->gewaehlteNummern())
            modell().KursEinfrieren(k);
        for (int i = 0; i < BlockZahl() && i <= 12; ++i)
            for (int k : Block[i]->gewaehlteNummern())
                modell().KursEinfrieren(k);
    }
    liboKurseNeu(wahl);
}

void BlockungI_II::Auftauen_Action()
{
    // The selected subjects, else the selected courses of the course list;
    // the rows handled are selected again after the redraw.
    Wartecursor warten;
    FWahl = -10;
    QList<int> zeilen;
    const bool fach = !ui->FachList->gewaehlteZeilen().isEmpty();
    if (!fach) {
        for (int r : ui->KursList->gewaehlteZeilen()) {
            zeilen << r;
            modell().KursAuftauen(ui->KursList->topLevelItem(r)->text(0).toInt());
        }
    } else {
        for (int r : ui->FachList->gewaehlteZeilen()) {
            zeilen << r;
            FWahl = r;
            modell().FachAuftauen(ui->FachList->topLevelItem(r)->text(1));
        }
    }
    liboFachNeu();
    liboKurseNeu(wahl);
    BlockListe *liste = FWahl >= 0 ? ui->FachList : ui->KursList;
    QSignalBlocker sperre(liste);
    for (int r : zeilen)
        if (r < liste->topLevelItemCount())
            liste->topLevelItem(r)->setSelected(true);
}

void BlockungI_II::BevelButton1_Action()
{
    // The students listed under "nicht gesetzt:" into the courses of the
    // selected subject; without a subject only the balancing.
    Wartecursor warten;
    const QTreeWidgetItem *z = ui->FachList->erstesGewaehltes();
    std::vector<int> liste;
    for (int r = 0; r < ui->UmwahlSch->topLevelItemCount(); ++r)
        liste.push_back(ui->UmwahlSch->topLevelItem(r)->text(0).toInt());
    const Einfuegung e = modell().SchuelerEinfuegen(z ? z->text(1) : QString(), liste);
    nachEinfuegen(e.meldungen);
}

void BlockungI_II::BevelButton2_Action()
{
    Wartecursor warten;
    EinfuegAlle();
}

void BlockungI_II::EinfuegAlle() { nachEinfuegen(einfuegenAlle()); }

QStringList BlockungI_II::einfuegenAlle()
{
    QStringList faecher;
    for (const FachZeile &z : fachListe(modell(), ui->ohneFach->toPlainText()))
        faecher << z.code;
    return modell().EinfuegAlle(faecher).meldungen;
}

void BlockungI_II::nachEinfuegen(const QStringList &meldungen)
{
    nachAenderungZeigen();
    // The refusals of the exchange service, together in one message.
    if (!meldungen.isEmpty())
        globalsModule::MsgBox(meldungen.join(QLatin1Char('\n')));
}

void BlockungI_II::ZeigeKurslisten_Action()
{
    Routing::Route r;
    r.window = QStringLiteral("Kurslisten");
    Routing::bringUp(r);
}

void BlockungI_II::AutoButton1_Action()
{
    QStringList codes;
    for (int r = 0; r < ui->FachList->topLevelItemCount(); ++r)
        codes << ui->FachList->topLevelItem(r)->text(1);
    BlockUebersicht::Daten daten;
    if (!Db::read([&] { daten = BlockUebersicht::lade(modell(), codes); }))
        return;
    // Straight to the printer; the run draws at the printer's scale.
    Drucken::drucke([daten](QPainter *&g, qint64 w, qint64 h) { BlockUebersicht::DruckBloecke(g, w, h, daten); },
                    false);
}

// ---- Block counts and block display ----

void BlockungI_II::zeigeFeld(QLineEdit *feld, int wert)
{
    QSignalBlocker sperre(feld);
    feld->setText(QString::number(wert));
}

void BlockungI_II::feldGeaendert(QLineEdit *feld, int mindestens, int hoechstens, int &letzter,
                                 const std::function<void(int)> &uebernehmen)
{
    const std::optional<int> v = feldWert(feld->text(), mindestens, hoechstens);
    if (!v) {
        // Refused: the model keeps its value; the field shows it again once
        // the user has left it (at once when the text came from the program).
        if (!feld->hasFocus())
            zeigeFeld(feld, letzter);
        return;
    }
    if (feld->text() != QString::number(*v))
        zeigeFeld(feld, *v);
    letzter = *v;
    uebernehmen(*v);
}

void BlockungI_II::Blockzal_TextChange()
{
    feldGeaendert(ui->Blockzal, 1, 13, m_blockzal, [this](int v) {
        if (v != BlockZahl()) {
            BlockZahl() = v;
            ZeigeBloecke();
        }
    });
}

void BlockungI_II::Blockzal4_TextChange()
{
    feldGeaendert(ui->Blockzal4, 0, MaxDoppelblock, m_blockzal4, [this](int v) {
        if (v == BlockZahl4())
            return;
        BlockZahl4() = v;
        if (v > 0) {
            zeigeFeld(ui->Blockzal41, v);
            m_blockzal41 = v;
            BlockZahlMax4 = v;
        }
        ZeigeBloecke4();
    });
}

void BlockungI_II::Blockzal41_TextChange()
{
    feldGeaendert(ui->Blockzal41, 0, 8, m_blockzal41, [this](int v) { BlockZahlMax4 = v; });
}

void BlockungI_II::ZeigeBloecke()
{
    const int n = BlockZahl();
    if (n < 1 || n > 13)
        return;
    for (int b = 1; b <= 13; ++b) {
        Block[b - 1]->setVisible(b <= n);
        // The count of a hidden block stays while the block holds students.
        QToolButton *z = SchBl[b - 1];
        z->setVisible(b <= n || zahlwert(z->text()) != 0);
    }
}

void BlockungI_II::ZeigeBloecke4()
{
    const int n = BlockZahl4();
    for (int d = 1; d <= MaxDoppelblock; ++d) {
        const bool an = d <= n;
        Block[2 * d + 11]->setVisible(an);
        Block[2 * d + 12]->setVisible(an);
        SchBl[2 * d + 12]->setVisible(an);
        Block[d - 1]->setFixedHeight(an ? 137 : 357);
    }
}

// ---- Settings ----

void BlockungI_II::wal_ValueChanged(int index)
{
    ui->FachList->clearSelection();
    modusSetzen(index);
}

void BlockungI_II::modusSetzen(int schalter)
{
    const Modus m = modus(schalter, m_scope.art(), BlockZahl(), BlockZahl4(), BlockZahlMax4);
    st4 = m.st4;
    BloZ = m.BloZ;
    zeigeModus();
    // The course list shows the mode's courses.
    if (m.filter < ui->PopupKurse->count() && m.filter != ui->PopupKurse->currentIndex())
        ui->PopupKurse->setCurrentIndex(m.filter);
    else
        liboKurseNeu(wahl);
}

void BlockungI_II::zeigeModus()
{
    const int an = schalterFuerModus(st4);
    for (auto it = wal.begin(); it != wal.end(); ++it)
        (*it)->setValue(it.index() == an);
    // The limit for 4-hour courses stands beside every mode that places them.
    ui->Rectangle4a->setVisible(st4 != 2 && grosserBereich(m_scope.art()));
}

void BlockungI_II::setzeRahmen(QWidget *rahmen, const QString &farbe)
{
    rahmen->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: %2; border: none; }")
                              .arg(rahmen->objectName(), farbe));
}

void BlockungI_II::ohneFach_MouseDown()
{
    QStringList labels;
    for (int r : ui->KursList->gewaehlteZeilen())
        labels << ui->KursList->topLevelItem(r)->text(1);
    const QString text = ohneFachAusAuswahl(ui->ohneFach->toPlainText(), labels);
    if (text != ui->ohneFach->toPlainText())
        ui->ohneFach->setPlainText(text);
}

void BlockungI_II::ohneFach_TextChange()
{
    setzeRahmen(ui->Rectangle5, ui->ohneFach->toPlainText().isEmpty() ? Weiss : Aktiv);
    // The box decides which subjects count courses still to place, whom
    // "nicht gesetzt:" lists and whether a subject gets proposals: shown
    // anew at once, as a change of the exchange option does.
    const QList<int> gewaehlt = ui->FachList->gewaehlteZeilen();
    liboFachNeu();
    {
        QSignalBlocker sperre(ui->FachList);
        for (int r : gewaehlt)
            if (r < ui->FachList->topLevelItemCount())
                ui->FachList->topLevelItem(r)->setSelected(true);
    }
    if (gewaehlt.isEmpty())
        zeigeUmwahl();
    else
        FachlistChange();
}

void BlockungI_II::CheckExtrem_Action()
{
    const bool an = ui->CheckExtrem->isChecked();
    setzeRahmen(ui->Rectangle7, an ? Aktiv : Weiss);
    s[12]->setStyleSheet(QStringLiteral("font-size: 10px; color: %1;").arg(an ? Weiss : QStringLiteral("#000000")));
    if (!ui->FachList->selectedItems().isEmpty())
        FachlistChange();
    else if (!ui->KursList->selectedItems().isEmpty())
        Kurslistchange();
}

bool BlockungI_II::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        if (obj == ui->ohneFach->viewport())
            ohneFach_MouseDown();
        else if (obj == ui->Info11)
            globalsModule::ShowMessage(hilfeKursliste());
        else if (obj == ui->Info1)
            globalsModule::ShowMessage(hilfeBloecke());
    }
    return QWidget::eventFilter(obj, e);
}
