/*
 * Places a window on the main screen and lets the user pick a date for a text field. datum takes
 * the field's text as the start day, asks the picker, and then writes, clears or leaves the field
 * according to the answer.
 */
#include "common/ui/WindowHelpers.h"

#include "common/dialogs/Dialogs.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

namespace globalsModule {

void WindowToCenter(QWidget *w)
{
    if (!w)
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    w->move(centredPosition(w->frameGeometry().size(), screen->availableGeometry()));
}

void datum(QLineEdit *field)
{
    if (!field)
        return;
    // Stays today when the field is empty or its text fits none of the formats.
    QDate start = QDate::currentDate();
    const QString text = field->text().trimmed();
    if (!text.isEmpty()) {
        for (const char *fmt : {"dd.MM.yyyy", "d.M.yyyy", "dd.MM.yy", "d.M.yy", "yyyy-MM-dd"}) {
            QDate d = QDate::fromString(text, QLatin1String(fmt));
            if (d.isValid()) {
                // Qt reads a two-digit year as 19xx: 05.03.24 becomes 1924 and is moved to 2024,
                // while 05.03.67 stays 1967. A year typed with four digits is left alone.
                if (d.year() < 1950 && QLatin1String(fmt).endsWith(QLatin1String("yy")) && !QLatin1String(fmt).endsWith(QLatin1String("yyyy")))
                    d = d.addYears(100);
                start = d;
                break;
            }
        }
    }
    const PickedDate picked = Dialogs::service().pickDate(start);
    if (picked.kind == PickedDate::Kind::Closed)
        return;
    // A day in 1904 counts as no date, as it always has (the picker's first
    // year held the old platform's zero date).
    if (picked.kind == PickedDate::Kind::Day && picked.day.isValid() && picked.day.year() >= 1905)
        field->setText(picked.day.toString(QStringLiteral("dd.MM.yyyy")));
    else
        field->clear();
}

} // namespace globalsModule
