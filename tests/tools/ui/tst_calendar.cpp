// The date picker "Datum wählen" as a user meets it: a date field opens it
// through the dialog service, a click on a day fills the field, "kein
// Datum" empties it, Escape and Return do nothing and closing the window
// leaves the field alone; the month shows its weekends and holidays.
#include "support/TestEnv.h"

#include "common/ui/BevelButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/QtDialogService.h"
#include "common/ui/WindowHelpers.h"
#include "support/ui/Bedienung.h"
#include "tools/ui/Calendar.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace Bedienung;

class TestCalendar : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tagInsFeld();
    void oeffnetAufDemDatumOderHeute_data();
    void oeffnetAufDemDatumOderHeute();
    void keinDatumUndSchliessen();
    void tastenTunNichts();
    void aufbau();
    void markenImApril();
    void schlechteFerienzeilenKostenNurSich();

private:
    // The real dialogs, but a message box is only noted (it would wait).
    struct Dialoge : QtDialogService {
        QStringList gesagt;
        void msgBox(const QString &text) override { gesagt << text; }
    };
    std::unique_ptr<TestEnv> env;
    Dialoge echteDialoge;
};

namespace {

// Runs f on the picker once it is open; a picker still open afterwards is
// closed, so a failed check never leaves the test hanging.
void imPicker(const std::function<void(Calendar *)> &f)
{
    QTimer::singleShot(0, [f] {
        Calendar *c = Calendar::existing();
        if (!c) {
            QTest::qFail("the picker is not open", __FILE__, __LINE__);
            return;
        }
        f(c);
        if (Calendar::existing() && Calendar::existing()->isVisible())
            Calendar::existing()->close();
    });
}

// The day cell that shows the day.
BevelButton *zelle(Calendar *c, int tag)
{
    for (int i = 0; i < 37; ++i)
        if (c->BevelButton1(i)->isVisibleTo(c) && c->BevelButton1(i)->text() == QString::number(tag))
            return c->BevelButton1(i);
    return nullptr;
}

// The weekday cells (columns 1 to 5) with the picture.
QList<int> mitBild(Calendar *c, const QPixmap &bild)
{
    QList<int> out;
    for (int i = 0; i < 37; ++i)
        if (i % 7 != 0 && i % 7 != 6 && Bilder::hatIcon(c->BevelButton1(i), bild))
            out << i;
    return out;
}

bool wochenendeRosa(Calendar *c)
{
    for (int i = 0; i < 37; ++i)
        if ((i % 7 == 0 || i % 7 == 6) && !Bilder::hatIcon(c->BevelButton1(i), Bilder::rosa()))
            return false;
    return true;
}

QList<int> gedrueckteMonate(Calendar *c)
{
    QList<int> out;
    for (int i = 0; i < 12; ++i)
        if (c->Mon(i)->isChecked())
            out << i;
    return out;
}

} // namespace

void TestCalendar::init()
{
    env = std::make_unique<TestEnv>(false);
    Dialogs::setService(&echteDialoge);
}

void TestCalendar::cleanup()
{
    Dialogs::setService(nullptr);
    env.reset();
}

void TestCalendar::tagInsFeld()
{
    QLineEdit feld("15.03.2022");
    bool gesehen = false;
    imPicker([&](Calendar *c) {
        // The month of the field's date, its button pressed; the 15th unmarked.
        QCOMPARE(c->windowTitle(), QString("Datum wählen"));
        QCOMPARE(c->PopupYear()->currentText(), QString("2022"));
        QCOMPARE(gedrueckteMonate(c), QList<int> {2});
        QVERIFY(Bilder::hatIcon(c->Mon(2), Bilder::rose()));
        QVERIFY(!Bilder::hatIcon(c->Mon(3), Bilder::rose()));
        QCOMPARE(c->BevelButton1(2)->text(), QString("1"));
        for (int i : {0, 1, 33, 34, 35, 36})
            QVERIFY2(!c->BevelButton1(i)->isVisibleTo(c), qPrintable(QString::number(i)));
        QCOMPARE(mitBild(c, Bilder::rosa()) + mitBild(c, Bilder::gelb()) + mitBild(c, Bilder::rose()), QList<int>());
        gesehen = true;
        // A month back and a year forward, then the 29th.
        klick(c->PreviousMonthButton());
        klick(c->NextYearButton());
        QCOMPARE(c->PopupYear()->currentText(), QString("2023"));
        QCOMPARE(gedrueckteMonate(c), QList<int> {1});
        QVERIFY(zelle(c, 29) == nullptr); // February 2023
        klick(c->Mon(4));
        klick(zelle(c, 29));
    });
    globalsModule::datum(&feld);
    QVERIFY(gesehen);
    QCOMPARE(feld.text(), QString("29.05.2023"));

    // A year chosen in the popup; a weekend day can be chosen too.
    imPicker([&](Calendar *c) {
        c->PopupYear()->setCurrentText("2030");
        QCOMPARE(gedrueckteMonate(c), QList<int> {4});
        klick(zelle(c, 4)); // a Saturday
    });
    globalsModule::datum(&feld);
    QCOMPARE(feld.text(), QString("04.05.2030"));

    // A day in 1904 counts as no date.
    imPicker([&](Calendar *c) {
        c->PopupYear()->setCurrentIndex(0);
        QCOMPARE(c->PopupYear()->currentText(), QString("1904"));
        klick(zelle(c, 10));
    });
    globalsModule::datum(&feld);
    QCOMPARE(feld.text(), QString());
}

void TestCalendar::oeffnetAufDemDatumOderHeute_data()
{
    // The field as the letters' "Rückgabe bis" has it (input mask
    // 99.99.9999), and what it holds when clicked.
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QDate>("monat");
    const QDate heute = QDate::currentDate();
    const QDate dieser(heute.year(), heute.month(), 1);
    QTest::newRow("empty") << "" << dieser;
    QTest::newRow("stored date") << "07.03.2025" << QDate(2025, 3, 1);
    QTest::newRow("no date") << "31.02.2025" << dieser;
}

void TestCalendar::oeffnetAufDemDatumOderHeute()
{
    // A user who clicks the field and types the date goes on typing into
    // the picker: its year popup had the focus and "1" chose 1904.
    QFETCH(QString, feld);
    QFETCH(QDate, monat);
    QLineEdit zurueck;
    zurueck.setInputMask(QStringLiteral("99.99.9999"));
    zurueck.setText(feld);
    const QString vorher = zurueck.text();
    QDate gezeigt, getippt;
    QString jahr;
    imPicker([&](Calendar *c) {
        gezeigt = c->modell().whichDate();
        // The keys go where the open picker has its focus.
        QVERIFY(QTest::qWaitForWindowActive(c));
        QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : c, QStringLiteral("15.01.2027"));
        getippt = c->modell().whichDate();
        jahr = c->PopupYear()->currentText();
        // Tab still leads to the year popup.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : c, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(c->PopupYear()));
        c->close();
    });
    globalsModule::datum(&zurueck);
    QCOMPARE(gezeigt, monat);
    QCOMPARE(getippt, monat);
    QCOMPARE(jahr, QString::number(monat.year()));
    QCOMPARE(zurueck.text(), vorher);
}

void TestCalendar::keinDatumUndSchliessen()
{
    QLineEdit feld("01.02.2024");
    imPicker([](Calendar *c) { klick(c->PushButton4()); });
    globalsModule::datum(&feld);
    QCOMPARE(feld.text(), QString());

    // Closed by the window manager: the field stays as it was.
    feld.setText("01.02.2024");
    imPicker([](Calendar *c) {
        klick(c->NextMonthButton());
        c->close();
    });
    globalsModule::datum(&feld);
    QCOMPARE(feld.text(), QString("01.02.2024"));
    QVERIFY(Calendar::existing() == nullptr);
}

void TestCalendar::tastenTunNichts()
{
    QLineEdit feld("07.07.2027");
    bool nochOffen = false;
    imPicker([&](Calendar *c) {
        for (Qt::Key taste : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(c, taste);
            QTest::keyClick(c->PopupYear(), taste);
        }
        QCoreApplication::processEvents();
        nochOffen = Calendar::existing() == c && c->isVisible();
        QCOMPARE(c->PopupYear()->currentText(), QString("2027"));
        c->close();
    });
    globalsModule::datum(&feld);
    QVERIFY(nochOffen);
    QCOMPARE(feld.text(), QString("07.07.2027"));
}

void TestCalendar::aufbau()
{
    QLineEdit feld;
    imPicker([](Calendar *c) {
        QCOMPARE(c->size(), QSize(263, 361));
        QCOMPARE(c->minimumSize(), c->maximumSize());
        QVERIFY(c->isModal());
        QVERIFY(!(c->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(c->PopupYear()->count(), 2099 - 1904 + 1);
        QCOMPARE(c->PopupYear()->itemText(0), QString("1904"));
        QCOMPARE(c->BevelButton1(0)->geometry(), QRect(24, 128, 30, 24));
        QCOMPARE(c->BevelButton1(36)->geometry(), QRect(55, 243, 30, 24));
        QVERIFY(c->BevelButton1(37) == nullptr);
        QCOMPARE(c->StaticText1(4)->x(), 149);
        QCOMPARE(c->StaticText1(13)->text(), QString("Sa"));
        QCOMPARE(c->StaticText1(13)->y(), 268);
        QCOMPARE(c->Mon(11)->text(), QString("Dez"));
        QCOMPARE(c->Mon(11)->geometry(), QRect(207, 68, 36, 24));
        // Only the year popup takes the focus.
        for (QWidget *w : c->findChildren<QWidget *>())
            if (w != c->PopupYear() && w->parentWidget() == c)
                QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
        klick(c->PushButton4());
    });
    globalsModule::datum(&feld);
}

void TestCalendar::markenImApril()
{
    // A school-holiday week after Easter; Easter Monday (1 April 2024, in
    // cell 1) outside it.
    QFile ferien(env->programFolder() + "/Ferien.txt");
    QVERIFY(ferien.open(QIODevice::WriteOnly));
    ferien.write("Osterferien;NI;08.04.2024;12.04.2024\n");
    ferien.close();

    QLineEdit feld("20.04.2024");
    imPicker([](Calendar *c) {
        QCOMPARE(mitBild(c, Bilder::rosa()), QList<int> {1});
        QCOMPARE(mitBild(c, Bilder::gelb()), (QList<int> {8, 9, 10, 11, 12}));
        QCOMPARE(mitBild(c, Bilder::rose()), QList<int>());
        QVERIFY(wochenendeRosa(c));
        bild(c, "kalender-april-2024");
        // Another month shows none of April's marks; back again, the same.
        klick(c->NextMonthButton());
        QCOMPARE(mitBild(c, Bilder::rosa()), (QList<int> {3, 11, 22})); // May 2024
        QCOMPARE(mitBild(c, Bilder::gelb()), QList<int>());
        QVERIFY(wochenendeRosa(c));
        klick(c->Mon(3));
        QCOMPARE(mitBild(c, Bilder::rosa()), QList<int> {1});
        QCOMPARE(mitBild(c, Bilder::gelb()), (QList<int> {8, 9, 10, 11, 12}));
        klick(c->PushButton4());
    });
    globalsModule::datum(&feld);
}

void TestCalendar::schlechteFerienzeilenKostenNurSich()
{
    // A byte Windows Latin 1 leaves undefined, a NUL and a bad date: the
    // picker says once which lines it left out and marks the holidays of
    // the others, month after month.
    QFile ferien(env->programFolder() + "/Ferien.txt");
    QVERIFY(ferien.open(QIODevice::WriteOnly));
    static const char inhalt[] = "Pfingsten \x81;NI;21.05.2024\nBrücke\0;NI;22.04.2024\nFehler;NI;32.04.2024\n"
                                 "Osterferien;NI;08.04.2024;12.04.2024\n";
    ferien.write(inhalt, sizeof(inhalt) - 1);
    ferien.close();

    QLineEdit feld("20.04.2024");
    echteDialoge.gesagt.clear();
    imPicker([this](Calendar *c) {
        QCOMPARE(echteDialoge.gesagt.size(), 1);
        const QString meldung = echteDialoge.gesagt.first();
        QVERIFY2(meldung.contains("Ferien.txt") && meldung.contains("1 Zeile übernommen, 3 Zeilen übersprungen")
                     && meldung.contains("Zeile 1: ") && meldung.contains("Zeile 2: ")
                     && meldung.contains("Zeile 3: „32.04.2024“ ist kein Datum"),
                 qPrintable(meldung));
        QCOMPARE(mitBild(c, Bilder::gelb()), (QList<int> {8, 9, 10, 11, 12}));
        bild(c, "kalender-ferien-mit-fehlern");
        klick(c->NextMonthButton());
        QCOMPARE(mitBild(c, Bilder::gelb()), QList<int>());
        klick(c->Mon(3));
        QCOMPARE(mitBild(c, Bilder::gelb()), (QList<int> {8, 9, 10, 11, 12}));
        QCOMPARE(echteDialoge.gesagt.size(), 1);
        klick(zelle(c, 10));
    });
    globalsModule::datum(&feld);
    QCOMPARE(feld.text(), QString("10.04.2024"));
}

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
