#pragma once
// A picture of the front window, saved as JPEG or printed on landscape
// pages ("Fenster speichern", "Fenster drucken").
#include <QImage>

class QPrinter;
class QWidget;

namespace WindowSnapshot {
// The window's content, 32 bits per pixel, exactly its size.
QImage take(QWidget *w);
// Saves the front window as JPEG under a name from the save dialog.
void save();
// Prints the front window after the page set-up and the print dialog.
void print();
// One page per copy, the picture stretched over the printable area.
void drawPages(QPrinter &printer, const QImage &picture, int copies);
// The save dialog's file type.
QString jpegFilter();
} // namespace WindowSnapshot
