#pragma once
// Helpers of the program's windows that work on widgets.
class QLineEdit;
class QWidget;

namespace globalsModule {
// Centres the window on the main screen's available area.
void WindowToCenter(QWidget *w);
// Opens the date picker on the field's month and writes the picked date
// (dd.MM.yyyy) into the field, or clears it for "kein Datum"; a picker
// closed otherwise leaves the field as it was.
void datum(QLineEdit *field);
} // namespace globalsModule
