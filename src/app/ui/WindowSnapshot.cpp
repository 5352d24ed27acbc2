#include "app/ui/WindowSnapshot.h"

#include "app/ui/FrontWindow.h"
#include "common/dialogs/Dialogs.h"
#include "common/print/Drucken.h"
#include "common/text/Dateischreiber.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>

namespace WindowSnapshot {

QImage take(QWidget *w)
{
    if (!w)
        return {};
    QImage img(w->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    w->render(&p, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return img;
}

QString jpegFilter() { return QStringLiteral("image/jpeg (*.jfif *.jpe *.jpeg *.jpg)"); }

void save()
{
    QWidget *w = FrontWindow::front();
    if (!w)
        return;
    // Taken before the dialog, so it shows the window as it was.
    const QImage picture = take(w);
    const QString path = Dialogs::service().saveFile(QStringLiteral("Fenster speichern"), w->windowTitle(), jpegFilter());
    if (path.isEmpty())
        return;
    // Encoded first, then written by the one checked writer.
    QByteArray bytes;
    QBuffer puffer(&bytes);
    if (!puffer.open(QIODevice::WriteOnly) || !picture.save(&puffer, "JPG")) {
        globalsModule::MsgBox(QStringLiteral("Das Bild konnte nicht gespeichert werden:\n") + path);
        return;
    }
    const QString fehler = Dateischreiber::schreibe(path, bytes);
    if (!fehler.isEmpty())
        globalsModule::MsgBox(QStringLiteral("Das Bild konnte nicht gespeichert werden:\n") + path + QStringLiteral("\n\n")
                              + fehler);
}

void drawPages(QPrinter &printer, const QImage &picture, int copies)
{
    if (copies <= 0 || picture.isNull())
        return;
    // A print into a PDF file is written whole or not at all (Drucken::aufDrucker).
    Drucken::aufDrucker(printer, [&](QPagedPaintDevice &d) {
        QPainter p;
        if (!p.begin(&d)) {
            globalsModule::MsgBox(QStringLiteral("Das Fenster konnte nicht gedruckt werden: Der Drucker ließ sich nicht "
                                                 "ansprechen."));
            return Drucken::Zeichnung::Keine;
        }
        // The painter's origin is the top-left corner of the printable area.
        const QRectF target(QPointF(0, 0), d.pageLayout().paintRectPixels(d.logicalDpiX()).size());
        for (int i = 1; i <= copies; ++i) {
            p.drawImage(target, picture);
            if (i < copies)
                d.newPage();
        }
        return p.end() ? Drucken::Zeichnung::Fertig : Drucken::Zeichnung::Unvollstaendig;
    });
}

void print()
{
    QWidget *w = FrontWindow::front();
    if (!w)
        return;
    const QImage picture = take(w);
    // A set-up of its own: the report page set-up stays as it is.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!Dialogs::service().pageSetupDialog(printer))
        return;
    if (!Dialogs::service().printDialog(printer))
        return;
    const int copies = printer.copyCount();
    // The copies are drawn here, so the printer must not repeat them.
    printer.setCopyCount(1);
    drawPages(printer, picture, copies);
}

} // namespace WindowSnapshot
