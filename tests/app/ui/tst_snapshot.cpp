/*
 * Tests saving and printing a picture of the front window, through the menu commands and directly
 * through WindowSnapshot::drawPages. Each test sets up its own TestEnv, lets scripted dialogs
 * answer in place of a user, and then checks both the files under the environment's root and the
 * record of dialogs shown. Dateigrenze makes writes fail partway, and the old file must then
 * survive byte for byte. The PDF checks run the external programs pdfinfo and pdftoppm.
 */
#include "support/Dateigrenze.h"
#include "support/ExternalTools.h"
#include "support/TestEnv.h"

#include "app/ui/App.h"
#include "app/ui/FrontWindow.h"
#include "app/ui/MenuCommands.h"
#include "app/Menus.h"
#include "app/ui/WindowSnapshot.h"
#include "common/db/globalsModule.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QtTest>

using namespace globalsModule;

class TestSnapshot : public QObject {
    Q_OBJECT
private slots:
    void nothingWithoutWindow();
    void saveWritesTheFrontWindowAsJpeg();
    void cancelledDialogsSaveAndPrintNothing();
    void copiesGiveOnePageEachFilledEdgeToEdge();
    void printToAFullDiskKeepsTheOldPdf();
};

namespace {
// Also keeps the name the save dialog suggests.
class Dialogs2 : public ScriptedDialogs {
public:
    QString suggested;
    QString filter;
    // Notes the arguments, then hands on to the base class, so the queued answers still decide
    // which path is returned.
    QString saveFile(const QString &title, const QString &suggestedPath, const QString &f) override
    {
        suggested = suggestedPath;
        filter = f;
        return ScriptedDialogs::saveFile(title, suggestedPath, f);
    }
};

// Takes the number after "Pages:" in pdfinfo's output: "Pages:   2" is cut after six characters,
// trimmed and read as 2. Without such a line the result is -1, which matches no expected count. A
// failed run is logged so that the reason appears beside the failed comparison.
int pdfPages(const QString &path)
{
    const ExternalTools::Result r = ExternalTools::run(QStringLiteral("pdfinfo"), {path});
    if (!r.ok)
        qWarning("%s", qPrintable(r.error));
    for (const QByteArray &line : r.output.split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}
} // namespace

void TestSnapshot::nothingWithoutWindow()
{
    TestEnv env(false);
    // The print dialog would be accepted, so a missing dialog cannot be put down to a refusing
    // answer.
    env.dialogs.printAnswer = true;
    QCOMPARE(FrontWindow::front(), nullptr);
    MenuCommands::run("BildschSpeichern");
    MenuCommands::run("BildschDruck");
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestSnapshot::saveWritesTheFrontWindowAsJpeg()
{
    TestEnv env(false);
    Dialogs2 dialogs;
    Dialogs::setService(&dialogs);
    App app;
    app.frame()->show();
    QWidget back(app.frame(), Qt::Window), w(app.frame(), Qt::Window);
    back.setWindowTitle("Hinten");
    w.setWindowTitle("Was ist wo?");
    w.resize(300, 120);
    w.setStyleSheet("background: #00FF00;");
    back.show();
    w.show();
    // The window noted last counts as the front one. The second window is there to show that the
    // command picks between them.
    FrontWindow::noteActivated(&back);
    FrontWindow::noteActivated(&w);
    QCOMPARE(FrontWindow::front(), &w);

    // The name has no suffix, so the reader further down has to recognise the format from the
    // file's content.
    const QString path = QDir(env.root()).filePath("bild");
    dialogs.answers << path;
    MenuCommands::run("BildschSpeichern");
    QCOMPARE(dialogs.suggested, QStringLiteral("Was ist wo?"));
    QVERIFY(dialogs.filter.contains("*.jpg"));
    // Written as JPEG under exactly the chosen name.
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage img = reader.read();
    QCOMPARE(img.size(), QSize(300, 120));
    // JPEG is lossy, so the centre pixel is tested against thresholds and not for exact green.
    const QColor c = img.pixelColor(150, 60);
    QVERIFY(c.green() > 200 && c.red() < 60 && c.blue() < 60);

    // On a full disk the picture already there stays, and it is said.
    const QByteArray vorher = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Another colour gives other bytes; with the same picture, an overwritten file could pass the
    // comparison with the old content.
    w.setStyleSheet("background: #FF0000;");
    dialogs.answers << path;
    {
        Dateigrenze voll(100);
        MenuCommands::run("BildschSpeichern");
    }
    QVERIFY2(dialogs.lastText().startsWith("Das Bild konnte nicht gespeichert werden:\n" + path + "\n\nDie Datei \"bild\" "
                                           "kann nicht geschrieben werden (die Datei wird zu groß"),
             qPrintable(dialogs.lastText()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), vorher);
    // The local dialog object is destroyed before env, so the service has to point back at env's
    // dialogs before the function returns.
    Dialogs::setService(&env.dialogs);
}

void TestSnapshot::cancelledDialogsSaveAndPrintNothing()
{
    TestEnv env(false);
    App app;
    // Recognisable values, compared again at the end: a cancelled page set-up must change neither
    // the settings nor the menu caption.
    gThePrintSettings = QStringLiteral("Paper=A4;Orientation=Portrait");
    Menus::setCaption("DruckPageSetup", "DIN A4");
    QWidget w(app.frame(), Qt::Window);
    w.show();
    FrontWindow::noteActivated(&w);
    MenuCommands::run("BildschSpeichern");
    QCOMPARE(QDir(env.root()).entryList(QDir::Files).size(), 0);
    env.dialogs.printAnswer = false;
    MenuCommands::run("BildschDruck");
    QStringList kinds;
    for (const auto &s : env.dialogs.shown)
        kinds << s.kind;
    // The print dialog never follows a cancelled page set-up.
    QCOMPARE(kinds, QStringList({"save", "pageSetup"}));
    QCOMPARE(gThePrintSettings, QStringLiteral("Paper=A4;Orientation=Portrait"));
    QCOMPARE(Menus::caption("DruckPageSetup"), QStringLiteral("DIN A4"));
}

void TestSnapshot::copiesGiveOnePageEachFilledEdgeToEdge()
{
    TestEnv env(false);
    // Left half red, right half blue.
    QImage picture(200, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The temporary painter ends with this statement, so the picture is finished before it is
    // printed.
    QPainter(&picture).fillRect(100, 0, 100, 50, Qt::blue);

    const QString pdf = QDir(env.root()).filePath("seiten.pdf");
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageOrientation(QPageLayout::Landscape);
        WindowSnapshot::drawPages(printer, picture, 2);
    }
    QCOMPARE(pdfPages(pdf), 2);

    // The picture reaches both edges of the printable area and its full height.
    const ExternalTools::Result png =
        ExternalTools::run("pdftoppm", {"-png", "-r", "20", "-f", "1", "-l", "1", pdf, QDir(env.root()).filePath("s")});
    QVERIFY2(png.ok, qPrintable(png.error));
    // pdftoppm appends a page number to the prefix "s", so the file is found by pattern. The PDF's
    // own name begins with s too, but its suffix keeps it out.
    const QStringList pngs = QDir(env.root()).entryList({"s*.png"});
    QCOMPARE(pngs.size(), 1);
    const QImage page(QDir(env.root()).filePath(pngs.first()));
    QVERIFY(page.width() > page.height());
    auto isRed = [](QColor c) { return c.red() > 200 && c.blue() < 80; };
    auto isBlue = [](QColor c) { return c.blue() > 200 && c.red() < 80; };
    const int midY = page.height() / 2;
    int firstRed = -1, lastBlue = -1, top = -1, bottom = -1;
    for (int x = 0; x < page.width(); ++x) {
        // The first red column is kept once found, while the last blue one is overwritten at each
        // hit and ends as the rightmost.
        if (firstRed < 0 && isRed(page.pixelColor(x, midY)))
            firstRed = x;
        if (isBlue(page.pixelColor(x, midY)))
            lastBlue = x;
    }
    // A quarter of the width lies in the red half, so this column meets red wherever the picture
    // covers the page.
    for (int y = 0; y < page.height(); ++y)
        if (isRed(page.pixelColor(page.width() / 4, y))) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    // Margins of the printable area only (a few pixels at 20 dpi).
    QVERIFY2(firstRed >= 0 && firstRed < 20, qPrintable(QString::number(firstRed)));
    // At 20 dpi, 20 pixels are one inch. On a page 234 pixels wide, for example, blue has to reach
    // column 215 or beyond.
    QVERIFY2(lastBlue > page.width() - 20, qPrintable(QString::number(lastBlue)));
    // The picture is four times as wide as high, so reaching top and bottom as well means it is
    // stretched, not scaled in proportion. If no red was found, bottom is still -1 and the check
    // fails.
    QVERIFY(top < 20 && bottom > page.height() - 20);

    // No copies: no page is drawn.
    const QString none = QDir(env.root()).filePath("leer.pdf");
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(none);
        WindowSnapshot::drawPages(printer, picture, 0);
    }
    QVERIFY(!QFile::exists(none));
    QVERIFY(env.dialogs.shown.isEmpty());

    // A printer that cannot be started is reported.
    const QString fehlt = QDir(env.root()).filePath("fehlt/seiten.pdf");
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fehlt);
        WindowSnapshot::drawPages(printer, picture, 1);
    }
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Der Druck konnte nicht gespeichert werden:\n" + fehlt
                          + "\n\nDie Datei \"seiten.pdf\" kann nicht geschrieben werden (den Ordner gibt es nicht)."});
}

void TestSnapshot::printToAFullDiskKeepsTheOldPdf()
{
    // The window's picture printed into a PDF file is a file write: on a
    // full disk the old PDF stays, and the message names file and reason.
    TestEnv env(false);
    QImage picture(400, 300, QImage::Format_RGB32);
    // Neighbouring pixels differ, so the image data does not shrink to almost nothing as a plain
    // fill would.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256));
    const QString pdf = QDir(env.root()).filePath("fenster.pdf");
    // Each call uses a new printer that is gone on return, so the PDF is complete before it is
    // read. All calls write to the same path.
    auto drucken = [&](int kopien) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        WindowSnapshot::drawPages(printer, picture, kopien);
    };
    drucken(1);
    QCOMPARE(pdfPages(pdf), 1);
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray alt = f.readAll();
    // Closed so that the later open reads whatever file then stands under the name; a handle kept
    // open could still show a replaced one.
    f.close();
    {
        // The limit leaves room for the one-page PDF and 100 bytes more, which three pages exceed.
        Dateigrenze voll(alt.size() + 100);
        QVERIFY(voll.gesetzt());
        drucken(3);
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), alt);
    f.close();
    // Hidden files are listed too, so a partly written temporary file left in the folder would be
    // noticed.
    QCOMPARE(QDir(env.root()).entryList(QDir::Files | QDir::Hidden), QStringList {"fenster.pdf"});
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Der Druck konnte nicht gespeichert werden:\n" + pdf
                          + "\n\nDie Datei \"fenster.pdf\" kann nicht geschrieben werden (die Datei wird zu groß für den "
                            "Datenträger). Die bisherige Datei bleibt unverändert."});
    // The same three pages print once the limit is gone, so the failed attempt blocks nothing.
    // Clearing first keeps the earlier message out of the last check.
    env.dialogs.clear();
    drucken(3);
    QCOMPARE(pdfPages(pdf), 3);
    QVERIFY(env.dialogs.texts().isEmpty());
}

QTEST_MAIN(TestSnapshot)
#include "tst_snapshot.moc"
