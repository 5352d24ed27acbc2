#pragma once
// The preferences file "Ordalis.pref" in the program's folder: one line per
// setting, "#" + key + " " + value; lines without "#" continue the entry
// before them.
#include <QList>
#include <QString>

namespace Preferences {
QString filePath();
// Reads the file into the globals, sets the settings-menu captions, fills in
// the default database path and backup folder, and writes the file back.
void load();
// Number at the start of a value, cut toward zero; 0 when there is none.
int leadingInt(const QString &value);
// The print sizes the size menu offers; the preferences file sets no other.
const QList<int> &schriftgroessen();
} // namespace Preferences

namespace globalsModule {
// Parses the file into gDirectives; false when it cannot be read (fehler,
// when given, then says why, naming the file).
bool extractDirectives(const QString &path, QString *fehler = nullptr);
// Writes the whole file from the globals.
void prefspeichern();
} // namespace globalsModule
