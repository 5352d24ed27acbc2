/*
 * Runs a modal month picker in which the model holds the chosen month and the widgets only mirror
 * it. The constructor builds the controls, fills the year popup and draws the first month, in that
 * order, because each step needs the one before. After that, month and year controls change the
 * model and call anzeigen(), which redraws everything from it. A day or the "no date" button
 * stores m_ergebnis and ends the dialog, and GetDate() returns that value.
 */
#include "tools/ui/Calendar.h"

#include "common/dialogs/Dialogs.h"
#include "common/ui/BevelButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "ui_Calendar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>

QPointer<Calendar> Calendar::s_instance;

namespace {
// Sunday comes first, so an index here is also a grid column; farbe() relies on column 0 being
// Sunday and 6 Saturday.
const char *const kWochentage[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
const char *const kMonate[12] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                 "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const QString kFett = QStringLiteral("font-family: \"Liberation Sans\"; font-weight: bold;");

// Colours of the weekday labels: upper row, lower row.
QString farbe(int spalte, bool oben)
{
    if (spalte == 0)
        return QStringLiteral("#FF0002");
    if (spalte == 6)
        return oben ? QStringLiteral("#D2060B") : QStringLiteral("#FF0002");
    return QStringLiteral("#0511FF");
}
} // namespace

Calendar *Calendar::existing() { return s_instance.data(); }

PickedDate Calendar::GetDate(const QDate &date)
{
    QWidget *parent = QApplication::activeWindow();
    if (!parent)
        parent = ProgramWindow::frame();
    // The picker lives on the stack. Its destruction at the end of this function clears the
    // QPointer s_instance, so existing() gives nullptr again.
    Calendar w(date, parent);
    s_instance = &w;
    // The lines the holiday file could not give; the picker shows the rest.
    if (!w.m_ferienMeldung.isEmpty())
        globalsModule::MsgBox(w.m_ferienMeldung);
    w.exec();
    // Still PickedDate::closed() when the dialog ended without a choice, which callers can tell
    // from the noDate() of PushButton4.
    return w.m_ergebnis;
}

// With CustomizeWindowHint the title bar gets only what is listed, here a title and no close
// button.
Calendar::Calendar(const QDate &date, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::Calendar>()),
      m_modell(date)
{
    ui->setupUi(this);
    setFixedSize(263, 361);
    setModal(true);
    CreateControls();
    Event_Open();
    anzeigen();
    // The picker opens on its date and keeps it until the user chooses: it
    // opens from a click into a date field, and what the user goes on
    // typing there must not reach the year popup ("1" would choose 1904).
    // Tab still leads to the popup.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

// Needs the complete Ui::Calendar for the unique_ptr, which the header only declares; the
// accessors further down are defined in this file for the same reason.
Calendar::~Calendar() = default;

void Calendar::CreateControls()
{
    // Day cells, seven to a row; the weekend columns carry "rosa" for good.
    for (int i = 0; i < Kalender::Zellen; ++i) {
        auto *b = new BevelButton(this);
        b->setObjectName(QStringLiteral("BevelButton1_%1").arg(i));
        // Cell 36, the last of 37, falls in column 1 of row 5, at x 55 and y 243. Thirty-seven
        // cells are enough because a month of 31 days can start at most six columns in.
        b->setGeometry(24 + 31 * (i % 7), 128 + 23 * (i / 7), 30, 24);
        b->setText(QStringLiteral("1"));
        b->setStyleSheet(kFett);
        if (Kalender::istWochenende(i))
            Bilder::setzeIcon(b, Bilder::rosa());
    }
    Bilder::setzeIcon(findChild<BevelButton *>(QStringLiteral("BevelButton1_1")), Bilder::gelb());
    Bilder::setzeIcon(findChild<BevelButton *>(QStringLiteral("BevelButton1_2")), Bilder::rose());

    // Weekday names above and below the grid; "Do" one pixel to the right.
    for (int i = 0; i < 14; ++i) {
        const int spalte = i % 7;
        const bool oben = i < 7;
        auto *l = new QLabel(QString::fromUtf8(kWochentage[spalte]), this);
        l->setObjectName(QStringLiteral("StaticText1_%1").arg(i));
        // The last row of cells ends at y 267, so the lower labels at 268 sit right beneath it.
        l->setGeometry(spalte == 4 ? 149 : 24 + 31 * spalte, oben ? 105 : 268, 30, 20);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(kFett + QStringLiteral(" color: %1; background: transparent;").arg(farbe(spalte, oben)));
    }

    for (int i = 0; i < 12; ++i) {
        auto *b = new BevelButton(this);
        b->setObjectName(QStringLiteral("Mon_%1").arg(i));
        b->setGeometry(22 + 37 * (i % 6), 43 + 25 * (i / 6), 36, 24);
        b->setText(QString::fromUtf8(kMonate[i]));
        // A click toggles a checkable button by itself; anzeigen(), called from Mon_Action(), then
        // sets the state the model wants.
        b->setCheckable(true);
        b->setStyleSheet(kFett);
    }

    // The arrays are gathered by base name and index range, so the buttons and labels must already
    // exist under their numbered names.
    m_tage = ControlArray<BevelButton>(this, QStringLiteral("BevelButton1"), 0, Kalender::Zellen - 1);
    m_wochentage = ControlArray<QLabel>(this, QStringLiteral("StaticText1"), 0, 13);
    m_monate = ControlArray<BevelButton>(this, QStringLiteral("Mon"), 0, 11);
    ui->PushButton4->setRounded(true);

    // This signal also fires when code changes the index, which is why Event_Open() and anzeigen()
    // block it.
    connect(ui->PopupYear, &QComboBox::currentIndexChanged, this, &Calendar::PopupYear_Change);
    m_tage.connect(&QPushButton::clicked, [this](int i) { BevelButton1_Action(i); });
    m_monate.connect(&QPushButton::clicked, [this](int i) { Mon_Action(i); });
    connect(ui->PushButton4, &QPushButton::clicked, this, &Calendar::PushButton4_Action);
    connect(ui->PrevYearButton, &QPushButton::clicked, this, &Calendar::PrevYearButton_Action);
    connect(ui->PreviousMonthButton, &QPushButton::clicked, this, &Calendar::PreviousMonthButton_Action);
    connect(ui->NextMonthButton, &QPushButton::clicked, this, &Calendar::NextMonthButton_Action);
    connect(ui->NextYearButton, &QPushButton::clicked, this, &Calendar::NextYearButton_Action);
}

void Calendar::Event_Open()
{
    // The first item added to an empty combo box becomes current and would signal row 0, moving
    // the model to ErstesJahr before the picker has shown its own date.
    const QSignalBlocker still(ui->PopupYear);
    ui->PopupYear->clear();
    for (int jahr = Kalender::ErstesJahr; jahr <= Kalender::LetztesJahr; ++jahr)
        ui->PopupYear->addItem(QString::number(jahr));
    ui->PopupYear->setCurrentIndex(-1);
}

QComboBox *Calendar::PopupYear() const { return ui->PopupYear; }
BevelButton *Calendar::PushButton4() const { return ui->PushButton4; }
QPushButton *Calendar::PrevYearButton() const { return ui->PrevYearButton; }
QPushButton *Calendar::PreviousMonthButton() const { return ui->PreviousMonthButton; }
QPushButton *Calendar::NextMonthButton() const { return ui->NextMonthButton; }
QPushButton *Calendar::NextYearButton() const { return ui->NextYearButton; }

// Also called from the constructor, so the message of the first holiday read is ready when
// GetDate() looks for it.
void Calendar::anzeigen()
{
    const int monat = m_modell.monat();
    const int jahr = m_modell.jahr();
    for (int i = 0; i < 12; ++i)
        if (BevelButton *b = m_monate[i]) {
            b->setChecked(m_modell.gedrueckt(i));
            // Months count from 1 in the model and from 0 in the buttons: March is monat 3 and
            // button 2.
            Bilder::setzeIcon(b, i == monat - 1 ? Bilder::rose() : QPixmap());
        }
    {
        // Unblocked, setting the year would enter PopupYear_Change() and run this whole function
        // again inside itself.
        const QSignalBlocker still(ui->PopupYear);
        ui->PopupYear->setCurrentIndex(jahr - Kalender::ErstesJahr);
    }

    const Kalender::Tage tage = Kalender::tage(jahr, monat);
    // Read anew at every month: a file changed meanwhile shows at once.
    const Kalender::Ferien ferien = Kalender::LeseFerien();
    feriendat = ferien.tage;
    if (!m_ferienGelesen) {
        m_ferienMeldung = ferien.meldung();
        m_ferienGelesen = true;
    }
    const Kalender::Marken marken = Kalender::marken(jahr, monat, feriendat);
    for (int k = 0; k < Kalender::Zellen; ++k) {
        BevelButton *b = m_tage[k];
        if (!b)
            continue;
        const int tag = tage[std::size_t(k)];
        // BevelButton1_Action() reads the day back from this text, so it has to stay a bare
        // number. A cell without a day keeps its old text but is hidden.
        if (tag > 0)
            b->setText(QString::number(tag));
        b->setVisible(tag > 0);
        // The mark alone decides the icon here, replacing whatever CreateControls() or the
        // previous month had set.
        switch (marken[std::size_t(k)]) {
        case Kalender::Marke::Rosa:
            Bilder::setzeIcon(b, Bilder::rosa());
            break;
        case Kalender::Marke::Gelb:
            Bilder::setzeIcon(b, Bilder::gelb());
            break;
        case Kalender::Marke::Keine:
            Bilder::setzeIcon(b, QPixmap());
            break;
        }
    }
}

void Calendar::PopupYear_Change(int row)
{
    // Row -1 means that no year is selected, so there is nothing to pass on.
    if (row < 0)
        return;
    // Rows follow the years without gaps, so row 3 is ErstesJahr + 3; anzeigen() uses the reverse
    // sum.
    m_modell.jahrGewaehlt(Kalender::ErstesJahr + row);
    anzeigen();
}

void Calendar::BevelButton1_Action(int i)
{
    BevelButton *b = m_tage[i];
    if (!b)
        return;
    // The cell knows only its day number; the model adds the month and year on display. The result
    // must be stored before accept() ends exec().
    m_ergebnis = PickedDate::ofDay(m_modell.tag(b->text().toInt()));
    accept();
}

void Calendar::Mon_Action(int i)
{
    m_modell.monatGeklickt(i);
    anzeigen();
}

void Calendar::PushButton4_Action()
{
    m_ergebnis = PickedDate::noDate();
    accept();
}

// Like the three step buttons after it, this changes only the model; the redraw then brings popup,
// month buttons and day cells into line together.
void Calendar::PrevYearButton_Action()
{
    m_modell.jahrZurueck();
    anzeigen();
}

void Calendar::PreviousMonthButton_Action()
{
    m_modell.monatZurueck();
    anzeigen();
}

void Calendar::NextMonthButton_Action()
{
    m_modell.monatVor();
    anzeigen();
}

void Calendar::NextYearButton_Action()
{
    m_modell.jahrVor();
    anzeigen();
}

void Calendar::keyPressEvent(QKeyEvent *e)
{
    // QDialog would close on Escape and press a default button on Return or Enter. Accepting the
    // event here also keeps it from travelling on to the parent.
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        e->accept();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}
