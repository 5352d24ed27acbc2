#pragma once
// A printed PDF read back as the printer laid it out: pdftotext -bbox gives
// every word with its box, so a test sees where each text stands and
// whether two run into each other.
#include <QList>
#include <QString>

namespace PdfWoerter {

struct Wort {
    int seite = 0; // from 1
    QString text;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The words of the file, page by page; a file pdftotext cannot read ends
// the test program.
QList<Wort> woerter(const QString &pdf);

// The printed lines: words of a page whose boxes share their middle
// height, left to right.
QList<QList<Wort>> zeilen(const QList<Wort> &alle);

} // namespace PdfWoerter
