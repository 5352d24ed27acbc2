// The change-list viewer: its layout while resized, the pages on screen
// with their footers, and the printed change list (PDF) with "Seite n" at
// its place on every printed page.
#include "support/ExternalTools.h"
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"
#include "support/ui/PdfDialogs.h"

#include "common/db/globalsModule.h"
#include "common/print/PageSetupString.h"
#include "common/ui/AutoButton.h"
#include "tools/ui/FormattedText.h"
#include "tools/ui/Textwindow1.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

using namespace globalsModule;

namespace {

// A change list of the given number of pages, one \page between them.
QString aenderungsliste(int seiten)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Liberation Sans;}}"
                                 "{\\colortbl;\\red0\\green0\\blue209;}\\paperw12240\\paperh15840\\margl1440"
                                 "\\margr1440\\margt1440\\margb1440\\f0\\fs24 ");
    for (int s = 1; s <= seiten; ++s) {
        if (s > 1)
            rtf += QStringLiteral("\\page ");
        rtf += QStringLiteral("{\\cf1\\b\\fs32 \\'c4nderungen, Teil %1}\\par\\sa120 ").arg(s);
        for (int i = 1; i <= 8; ++i)
            rtf += QStringLiteral("\\pard\\li360\\fi-360\\sa120\\bullet\\tab {\\b Punkt %1.%2:} Die Kurslisten "
                                  "zeigen jetzt die Sch\\u252?ler {\\i aller} Kurse eines Fachs.\\par ")
                       .arg(s)
                       .arg(i);
    }
    return rtf + QLatin1Char('}');
}

struct Wort {
    int seite;
    QString text;
    double xMin, yMin, xMax, yMax;
};

// The words of a PDF with their boxes in points (pdftotext -bbox).
QList<Wort> woerter(const QString &pdf)
{
    const ExternalTools::Result r = ExternalTools::run("pdftotext", {"-bbox", pdf, "-"});
    if (!r.ok)
        qFatal("pdftotext: %s", qPrintable(r.error));
    QList<Wort> out;
    int seite = 0;
    static const QRegularExpression wort(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (const QString &zeile : QString::fromUtf8(r.output).split('\n')) {
        if (zeile.contains("<page "))
            ++seite;
        const auto m = wort.match(zeile);
        if (m.hasMatch())
            out.append({seite, m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                        m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return out;
}

// The report font at 12 points, measured unhinted (at 100 times the size).
QFont zwoelfPunkte()
{
    QFont f(FontName);
    f.setPixelSize(1200);
    return f;
}
double breite12(const QString &text) { return QFontMetricsF(zwoelfPunkte()).horizontalAdvance(text) / 100.0; }

// Footers found: "Seite n" on page p, checked to stand at x 486 with its
// baseline at 730.8 (letter, one-inch margins), in 12-point type: "Seite"
// as wide as the report font makes it, a line about 12 points high.
QStringList fussnoten(const QList<Wort> &w)
{
    QStringList out;
    for (int i = 0; i + 1 < w.size(); ++i) {
        if (w[i].text != "Seite")
            continue;
        const bool ort = qAbs(w[i].xMin - 486.0) < 0.6 && w[i].yMin < 730.8 && w[i].yMax > 730.8
                         && w[i].yMax < 736 && w[i + 1].seite == w[i].seite;
        const bool groesse = qAbs(w[i].xMax - w[i].xMin - breite12("Seite")) < 0.5 && w[i].yMax - w[i].yMin > 10
                             && w[i].yMax - w[i].yMin < 16;
        out << QStringLiteral("%1:%2 %3%4%5")
                   .arg(w[i].seite)
                   .arg(w[i].text, w[i + 1].text, ort ? "" : " (falsch)",
                        groesse ? "" : QStringLiteral(" (%1 x %2)").arg(w[i].xMax - w[i].xMin).arg(w[i].yMax - w[i].yMin));
    }
    return out;
}

const QString kLetter = QStringLiteral("Paper=Letter;Orientation=Portrait;MarginLeft=0;MarginTop=0;MarginRight=0;"
                                       "MarginBottom=0");

// Dark pixels of an image within a rectangle.
int dunkel(const QImage &bild, const QRect &r)
{
    int n = 0;
    for (int y = std::max(0, r.top()); y <= std::min(bild.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(bild.width() - 1, r.right()); ++x)
            if (qGray(bild.pixel(x, y)) < 100)
                ++n;
    return n;
}

// The box of the dark pixels of an image; empty when there are none.
QRect tinte(const QImage &bild)
{
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 100)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Print dialog confirmed for pages from..to, into a PDF.
class BereichDialogs : public PdfDialogs {
public:
    int von = 0, bis = 0;
    bool printDialog(QPrinter &printer) override
    {
        printer.setFromTo(von, bis);
        return PdfDialogs::printDialog(printer);
    }
};

} // namespace

class TestTextwindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { delete Textwindow1::existing(); }
    void layoutFollowsTheWindow();
    void pagesAndFootersOnScreen();
    void printsPagesWithFooters();
    void printsThePagesChosen();
    void printEndsWithoutFormatOrPrinter_data();
    void printEndsWithoutFormatOrPrinter();
};

void TestTextwindow::layoutFollowsTheWindow()
{
    TestEnv env(false);
    Textwindow1 *w = Textwindow1::instance();
    QVERIFY(!w->isVisible());
    QCOMPARE(w->size(), QSize(792, 816));
    QCOMPARE(w->windowTitle(), QStringLiteral(" "));
    QCOMPARE(w->minimumSize(), QSize(300, 300));
    QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(Textwindow1::instance(), w);
    QCOMPARE(w->TestDisplay->verticalScrollBar(), w->VScrollbar);
    QCOMPARE(w->TestDisplay->horizontalScrollBar(), w->HScrollbar);
    QVERIFY(w->TestDisplay->hasFocus() || w->focusWidget() == w->TestDisplay);
    // Until a text brings its own: letter pages, one-inch margins, page
    // view, editable.
    QVERIFY(w->TestDisplay->getDoc() == Aenderungsliste::Seitenmass {});
    QVERIFY(w->TestDisplay->isPageViewMode());
    QVERIFY(!w->TestDisplay->isReadOnly());

    w->show();
    QCOMPARE(w->TestDisplay->geometry(), QRect(20, 12, 752, 748));
    QCOMPARE(w->AutoButton1->geometry(), QRect(654, 776, 30, 27));
    QCOMPARE(w->Ausgang1->geometry(), QRect(743, 782, 29, 22));
    w->resize(500, 400);
    QCOMPARE(w->TestDisplay->geometry(), QRect(20, 12, 460, 332));
    QCOMPARE(w->AutoButton1->pos(), QPoint(362, 360));
    QCOMPARE(w->Ausgang1->pos(), QPoint(451, 366));
    // Narrower than a page: the horizontal scrollbar shows.
    QTRY_VERIFY(w->HScrollbar->isVisible());
    w->resize(200, 150);
    QCOMPARE(w->size(), QSize(300, 300));

    // What is typed can be undone; a new text forgets it.
    w->TestDisplay->setFocus();
    QTest::keyClicks(w->TestDisplay, "abc");
    QVERIFY(w->TestDisplay->toPlainText().startsWith("abc"));
    w->TestDisplay->undo();
    QVERIFY(!w->TestDisplay->toPlainText().startsWith("abc"));

    Bedienung::klick(w->Ausgang1);
    QTRY_VERIFY(!Textwindow1::existing());
}

void TestTextwindow::pagesAndFootersOnScreen()
{
    TestEnv env(false);
    Textwindow1 *w = Textwindow1::instance();
    w->TestDisplay->setRTF(aenderungsliste(2));
    w->setWindowTitle("Letzte Änderungen");
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    FormattedText *t = w->TestDisplay;
    QCOMPARE(t->seitenzahl(), 2);
    // The page is centred in the control.
    const int rest = t->width() - t->viewport()->width();
    QVERIFY(qAbs(t->viewport()->x() - rest / 2) <= 10);

    // Scrolled to the foot of page 1: "Seite 1" stands at 486 / 730.8.
    t->verticalScrollBar()->setValue(792 - t->viewport()->height() + 120);
    const int oben = t->verticalScrollBar()->value();
    const QRect fuss(486, int(730.8) - oben - 10, 45, 12);
    const QRect daneben(380, int(730.8) - oben - 10, 80, 12);
    QImage bild = t->viewport()->grab().toImage();
    QVERIFY(dunkel(bild, fuss) > 20);
    QCOMPARE(dunkel(bild, daneben), 0);
    Bedienung::bild(w, "aenderungsliste-zwei-seiten");

    // Scrolled to the end: the foot of the last page with "Seite 2".
    t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
    const int ende = t->verticalScrollBar()->value();
    bild = t->viewport()->grab().toImage();
    QVERIFY(dunkel(bild, QRect(486, int(792 + 730.8) - ende - 10, 45, 12)) > 20);

    // Out of page view the footer handler draws nothing.
    QImage leer(700, 800, QImage::Format_RGB32);
    leer.fill(Qt::white);
    t->setPageViewMode(false);
    {
        QPainter g(&leer);
        w->TestDisplay_PostPageDraw(t, &g, 0, false, 1.0);
    }
    QCOMPARE(dunkel(leer, leer.rect()), 0);
    t->setPageViewMode(true);
    {
        QPainter g(&leer);
        w->TestDisplay_PostPageDraw(t, &g, 0, false, 1.0);
    }
    QVERIFY(dunkel(leer, QRect(486, 720, 45, 12)) > 20);
    // In 12-point type: its ink covers what the report font's glyphs of
    // "Seite 1" cover at 12 points, give or take a pixel of hinting.
    const QRectF soll = QFontMetricsF(zwoelfPunkte()).tightBoundingRect("Seite 1");
    const QRect ist = tinte(leer);
    QVERIFY2(qAbs(ist.width() - soll.width() / 100) <= 2 && qAbs(ist.height() - soll.height() / 100) <= 2,
             qPrintable(QStringLiteral("%1 x %2 statt %3 x %4")
                            .arg(ist.width())
                            .arg(ist.height())
                            .arg(soll.width() / 100)
                            .arg(soll.height() / 100)));
}

void TestTextwindow::printsPagesWithFooters()
{
    TestEnv env(false);
    PdfDialogs dialoge;
    Dialogs::setService(&dialoge);
    dialoge.printAnswer = true;
    dialoge.pdfPath = QDir(env.root()).filePath("aenderungen.pdf");
    gThePrintSettings = kLetter;
    // The footer takes the report font, not the document's.
    FontName = QStringLiteral("Liberation Serif");

    Textwindow1 *w = Textwindow1::instance();
    w->TestDisplay->setRTF(aenderungsliste(3));
    w->show();
    Bedienung::klick(w->AutoButton1);

    QVERIFY(QFile::exists(dialoge.pdfPath));
    const QList<Wort> gedruckt = woerter(dialoge.pdfPath);
    QCOMPARE(fussnoten(gedruckt), QStringList({"1:Seite 1", "2:Seite 2", "3:Seite 3"}));
    // The marks for blanks and paragraph ends stay on the screen.
    QVERIFY(std::none_of(gedruckt.cbegin(), gedruckt.cend(), [](const Wort &w) {
        return w.text.contains(QChar(0xB6)) || w.text.contains(QChar(0xB7));
    }));
    QVERIFY(std::any_of(gedruckt.cbegin(), gedruckt.cend(), [](const Wort &w) { return w.text == "Kurslisten"; }));
    QFile pdf(dialoge.pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray inhalt = pdf.readAll();
    QVERIFY(inhalt.contains("LiberationSerif"));
    QVERIFY(inhalt.contains("LiberationSans"));
    // The view is as before.
    QVERIFY(w->TestDisplay->isPageViewMode());
    QCOMPARE(gPrintOkay, false);

    const QString shots = qEnvironmentVariable("ORDALIS_SHOTS");
    if (!shots.isEmpty())
        QVERIFY(ExternalTools::run("pdftoppm", {"-png", "-r", "60", dialoge.pdfPath, shots + "/aenderungsliste-druck"}).ok);
    Dialogs::setService(&env.dialogs);
}

void TestTextwindow::printsThePagesChosen()
{
    TestEnv env(false);
    BereichDialogs dialoge;
    Dialogs::setService(&dialoge);
    dialoge.printAnswer = true;
    dialoge.pdfPath = QDir(env.root()).filePath("bereich.pdf");
    dialoge.von = 2;
    dialoge.bis = 3;
    gThePrintSettings = kLetter;
    Textwindow1 *w = Textwindow1::instance();
    w->TestDisplay->setRTF(aenderungsliste(3));
    w->AutoButton1_Action();
    QCOMPARE(fussnoten(woerter(dialoge.pdfPath)), QStringList({"1:Seite 2", "2:Seite 3"}));
    Dialogs::setService(&env.dialogs);
}

void TestTextwindow::printEndsWithoutFormatOrPrinter_data()
{
    QTest::addColumn<bool>("formatStored");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QStringList>("texts");
    // No page format, none chosen: the message, then the action ends.
    QTest::newRow("no page format") << false << QStringList {"pageSetup", "msgBox"}
                                    << QStringList {"Bitte Seitenformat und Zeichensatz wählen\nund die Einstellungen sichern."};
    QTest::newRow("print dialog cancelled") << true << QStringList {"print"} << QStringList {};
}

void TestTextwindow::printEndsWithoutFormatOrPrinter()
{
    QFETCH(bool, formatStored);
    QFETCH(QStringList, dialogs);
    QFETCH(QStringList, texts);
    TestEnv env(false);
    PdfDialogs dialoge;
    Dialogs::setService(&dialoge);
    dialoge.printAnswer = false;
    dialoge.pdfPath = QDir(env.root()).filePath("nie.pdf");
    gThePrintSettings = formatStored ? kLetter : QString();
    Textwindow1 *w = Textwindow1::instance();
    w->TestDisplay->setRTF(aenderungsliste(1));
    const QString vorher = w->TestDisplay->toPlainText();
    w->AutoButton1_Action();
    QStringList kinds;
    for (const ScriptedDialogs::Shown &s : dialoge.shown)
        kinds << s.kind;
    QCOMPARE(kinds, dialogs);
    QCOMPARE(dialoge.texts(), texts);
    QVERIFY(!QFile::exists(dialoge.pdfPath));
    QCOMPARE(w->TestDisplay->toPlainText(), vorher);
    Dialogs::setService(&env.dialogs);
}

QTEST_MAIN(TestTextwindow)
#include "tst_textwindow.moc"
