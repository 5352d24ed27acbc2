#pragma once
// A pop-up menu of the evaluation windows that offers the codes of a list
// of the year group: an empty entry first, then one entry per code, each
// holding its code. Filled again after the list changed elsewhere it keeps
// the code chosen, under its new spelling after a rename.
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;

namespace Kuerzelmenue {

// Fills the menu with the codes (text: an entry's caption, else the code).
// behalten: the code chosen stays chosen, renamed meanwhile under its new
// code (a list as long with another code in its place); else, or when it
// is gone, the empty entry is.
void fuellen(QComboBox *menu, const QStringList &codes, bool behalten,
             const std::function<QString(const QString &)> &text = {});

} // namespace Kuerzelmenue
