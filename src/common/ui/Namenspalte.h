#pragma once
// Name columns of lists that show students (the course lists, "nicht
// gesetzt:", the choice windows' student lists): each name shortened to its room by Kurzname, the names of all
// the lists a window shows together, so that no two students read alike;
// the full name is the cell's tool tip. Each name fits the room its column
// has as the list lays it out: the column's width, cut by the list's edge
// (beside a vertical scroll bar) where no horizontal scroll bar reaches
// past it. The texts follow the rows and that room (a splitter, a scroll
// bar coming or going, the class column beside it).
#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace Namenspalte {

// The name cell of a row: the full name as text and tool tip (with the
// list's own hint on a line below, when it has one), surname and first name
// kept for shortening. zusatz tells a twin from the other of his year group
// (Kurzname::Zwillinge::zusatz): it stands whole after the first name,
// however kuerzen cuts the name.
void setzen(QTreeWidgetItem *zeile, int spalte, const QString &nachname, const QString &vorname,
            const QString &hinweis = QString(), const QString &zusatz = QString());

// A name in two cells (the choice windows' student lists): the surname in
// column spalte, the first name (and zusatz) in vornameSpalte, the full
// name the tool tip of both.
void setzen(QTreeWidgetItem *zeile, int spalte, int vornameSpalte, const QString &nachname, const QString &vorname,
            const QString &zusatz = QString());

// The name a row holds whole, whatever its cells show (what sorting and
// searching read).
QString nachname(const QTreeWidgetItem *zeile, int spalte);
QString vorname(const QTreeWidgetItem *zeile, int spalte);
// The full name with what tells a twin apart, as a message names him.
QString voll(const QTreeWidgetItem *zeile, int spalte);

// The lists whose column spalte holds names set by setzen are shortened
// together from now on, whenever their rows, the column's width or a row's
// font (bold) change; with vornameSpalte, the names set in two cells. The
// window calls kuerzen itself after it filled them.
void einrichten(const QList<QTreeWidget *> &listen, int spalte, int vornameSpalte = -1);

// Shortens the names of the lists now.
void kuerzen(const QList<QTreeWidget *> &listen, int spalte, int vornameSpalte = -1);

} // namespace Namenspalte
