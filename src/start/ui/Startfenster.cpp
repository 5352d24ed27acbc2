#include "start/ui/Startfenster.h"
#include "ui_Startfenster.h"

#include "start/YearGroupChoice.h"
#include "app/ui/App.h"
#include "app/Backup.h"
#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "common/dialogs/Dialogs.h"
#include "common/ui/WindowHelpers.h"
#include "common/db/globalsModule.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

using namespace globalsModule;

namespace {
QPointer<Startfenster> s_instance;

const QColor kHighlight(0xFF, 0xFF, 0xB5);

// The small red info picture of the two info icons.
QPixmap infoPicture()
{
    static QPixmap pix;
    if (pix.isNull()) {
        pix = QPixmap(20, 20);
        pix.fill(Qt::transparent);
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x9E, 0x00, 0x00), 1));
        p.setBrush(QColor(0xE0, 0x10, 0x10));
        p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
        QFont f;
        f.setPixelSize(13);
        f.setBold(true);
        f.setFamily(QStringLiteral("Serif"));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("i"));
    }
    return pix;
}
} // namespace

Startfenster *Startfenster::instance()
{
    if (s_instance)
        return s_instance;
    QWidget *parent = App::instance() ? App::instance()->frame() : nullptr;
    auto *w = new Startfenster(parent);
    s_instance = w;
    w->show();
    w->Event_Open();
    return w;
}

Startfenster *Startfenster::existing() { return s_instance; }

Startfenster::Startfenster(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint),
      ui(new Ui::Startfenster)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(930, 500);

    JgList = ui->JgList;
    JahrgNeu = ui->JahrgNeu;
    JahrgNeu1 = ui->JahrgNeu1;
    PEnde = ui->PEnde;
    PEnde1 = ui->PEnde1;
    DatKontrolle = ui->DatKontrolle;
    InfoKomp11111 = ui->InfoKomp11111;
    InfoKomp1111 = ui->InfoKomp1111;

    JgList->header()->setSectionsMovable(false);
    JgList->header()->setSectionResizeMode(QHeaderView::Fixed);
    JgList->header()->setSectionsClickable(false);

    using Handler = void (Startfenster::*)(int);
    const QList<QPair<QString, Handler>> handlers = {
        {QStringLiteral("faecherDef"), &Startfenster::faecherDef_Action},
        {QStringLiteral("Wahlein"), &Startfenster::Wahlein_Action},
        {QStringLiteral("KurseEinr"), &Startfenster::KurseEinr_Action},
        {QStringLiteral("Blocke"), &Startfenster::Blocke_Action},
        {QStringLiteral("SchKurs"), &Startfenster::SchKurs_Action},
        {QStringLiteral("Ersatz"), &Startfenster::Ersatz_Action},
        {QStringLiteral("Auswe"), &Startfenster::Auswe_Action},
    };
    for (const YearGroupChoice::AreaButton &b : YearGroupChoice::areaButtons()) {
        const QString array = QString::fromLatin1(b.array);
        auto *button = findChild<QPushButton *>(array + QLatin1Char('_') + QString::number(b.index));
        Q_ASSERT(button);
        arrayByName(array)->insert(b.index, button);
        Handler h = nullptr;
        for (const auto &entry : handlers)
            if (entry.first == array)
                h = entry.second;
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, h, index] { (this->*h)(index); });
    }
    for (int column = 1; column <= 6; ++column)
        Rectangle1.insert(column, findChild<QFrame *>(QStringLiteral("Rectangle1_%1").arg(column)));

    InfoKomp11111->setPixmap(infoPicture());
    InfoKomp1111->setPixmap(infoPicture());
    InfoKomp11111->installEventFilter(this);
    InfoKomp1111->installEventFilter(this);

    connect(JgList, &QTreeWidget::itemSelectionChanged, this, &Startfenster::JgList_Change);
    connect(JahrgNeu, &QPushButton::clicked, this, &Startfenster::JahrgNeu_Action);
    connect(JahrgNeu1, &QPushButton::clicked, this, &Startfenster::JahrgNeu1_Action);
    connect(PEnde1, &QPushButton::clicked, this, &Startfenster::PEnde1_Action);
    connect(PEnde, &QPushButton::clicked, this, &Startfenster::PEnde_Action);
    connect(DatKontrolle, &QPushButton::clicked, this, &Startfenster::DatKontrolle_Action);
}

Startfenster::~Startfenster()
{
    delete ui;
}

QMap<int, QPushButton *> *Startfenster::arrayByName(const QString &name)
{
    if (name == QLatin1String("faecherDef")) return &faecherDef;
    if (name == QLatin1String("Wahlein")) return &Wahlein;
    if (name == QLatin1String("KurseEinr")) return &KurseEinr;
    if (name == QLatin1String("Blocke")) return &Blocke;
    if (name == QLatin1String("SchKurs")) return &SchKurs;
    if (name == QLatin1String("Ersatz")) return &Ersatz;
    if (name == QLatin1String("Auswe")) return &Auswe;
    return nullptr;
}

const QMap<int, QPushButton *> &Startfenster::buttonArray(const QString &name) const
{
    static const QMap<int, QPushButton *> none;
    const QMap<int, QPushButton *> *a = const_cast<Startfenster *>(this)->arrayByName(name);
    return a ? *a : none;
}

void Startfenster::Event_Open()
{
    JgListupdate();
    ButtonEnable(false);
    WindowToCenter(this);
}

void Startfenster::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && s_instance == this)
        s_instance = nullptr;
}

void Startfenster::JgListupdate()
{
    const QStringList names = YearGroupChoice::yearGroupNames();
    JgList->clear();
    for (const QString &name : names) {
        auto *row = new QTreeWidgetItem(JgList);
        row->setText(0, name);
    }
}

void Startfenster::ButtonEnable(bool enabled)
{
    for (const YearGroupChoice::AreaButton &b : YearGroupChoice::areaButtons())
        buttonArray(QString::fromLatin1(b.array)).value(b.index)->setEnabled(enabled);
}

void Startfenster::ButtonEnableSEKI()
{
    for (const YearGroupChoice::AreaButton &b : YearGroupChoice::areaButtons())
        if (b.lower)
            buttonArray(QString::fromLatin1(b.array)).value(b.index)->setEnabled(true);
}

void Startfenster::ButtonEnableOst()
{
    for (const YearGroupChoice::AreaButton &b : YearGroupChoice::areaButtons())
        if (b.upper)
            buttonArray(QString::fromLatin1(b.array)).value(b.index)->setEnabled(true);
}

void Startfenster::setPanelFill(int column, const QColor &colour)
{
    QFrame *panel = Rectangle1.value(column);
    if (!panel)
        return;
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: %2; }").arg(panel->objectName(), colour.name()));
    panel->repaint();
}

QColor Startfenster::panelFill(int column) const
{
    QFrame *panel = Rectangle1.value(column);
    if (!panel)
        return {};
    return panel->grab().toImage().pixelColor(panel->width() / 2, panel->height() / 2);
}

void Startfenster::LoeschFarbe(int index)
{
    // Only the first four columns take part in the highlighting.
    for (int i = 1; i <= 4; ++i)
        setPanelFill(i, i == index ? kHighlight : QColor(Qt::white));
}

void Startfenster::JgList_Change()
{
    ButtonEnable(false);
    const QList<QTreeWidgetItem *> selected = JgList->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = selected.first()->text(0);
    if (YearGroupChoice::makeCurrent(name))
        ButtonEnableSEKI();
    else
        ButtonEnableOst();
    YearGroupChoice::finishChoice(name);
}

void Startfenster::areaButton_Action(const QString &array, int index)
{
    const Routing::Route route = Routing::buttonRoute(array, index);
    // A button whose window is not in the program yet does nothing.
    if (!Routing::isBound(route.window))
        return;
    LoeschFarbe(index);
    Routing::bringUp(route);
}

void Startfenster::faecherDef_Action(int index) { areaButton_Action(QStringLiteral("faecherDef"), index); }
void Startfenster::Wahlein_Action(int index) { areaButton_Action(QStringLiteral("Wahlein"), index); }
void Startfenster::KurseEinr_Action(int index) { areaButton_Action(QStringLiteral("KurseEinr"), index); }
void Startfenster::Blocke_Action(int index) { areaButton_Action(QStringLiteral("Blocke"), index); }
void Startfenster::SchKurs_Action(int index) { areaButton_Action(QStringLiteral("SchKurs"), index); }
void Startfenster::Ersatz_Action(int index) { areaButton_Action(QStringLiteral("Ersatz"), index); }
void Startfenster::Auswe_Action(int index) { areaButton_Action(QStringLiteral("Auswe"), index); }

void Startfenster::JahrgNeu_Action() { Routing::bringUp(Routing::buttonRoute(QStringLiteral("JahrgNeu"), 0)); }
void Startfenster::JahrgNeu1_Action() { Routing::bringUp(Routing::buttonRoute(QStringLiteral("JahrgNeu1"), 0)); }

bool Startfenster::InfoKomp11111_MouseDown(int, int)
{
    ShowMessage(QStringLiteral("\nBitte beachten: Nach Änderungen in der Schülerwahl müssen die Schüler über 'Kurse "
                               "einrichten ...' den Kursen neu zugeordnet werden, (unteres Feld)."));
    return false;
}

bool Startfenster::InfoKomp1111_MouseDown(int, int)
{
    ShowMessage(QStringLiteral("\nDie Alternativwahlen können nur in das SEK I-Programm übernommen werden, die Profil- "
                               "und Sportwahlen nur in das Oberstufenprogramm."
                               "\nDie Wahlen und Kurseinteilungen in den übrigen Bereichen können in beide Programme "
                               "und in das Programm 'Mervantis' übernommen werden."
                               "\nDie Wahlen aller Bereiche können in 'Ordalis' mit den Wahlergebnissen und "
                               "Kurslisten gedruckt werden."));
    return false;
}

bool Startfenster::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (watched == InfoKomp11111)
            return InfoKomp11111_MouseDown(pos.x(), pos.y());
        if (watched == InfoKomp1111)
            return InfoKomp1111_MouseDown(pos.x(), pos.y());
    }
    return QWidget::eventFilter(watched, event);
}

void Startfenster::PEnde1_Action()
{
    Sicherungskopie();
    ok_ende = true;
    MenuCommands::quitProgram();
}

void Startfenster::PEnde_Action()
{
    ok_ende = true;
    MenuCommands::quitProgram();
}

void Startfenster::DatKontrolle_Action() {}
