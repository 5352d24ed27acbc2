#pragma once
// The one HTTP GET of the program (the release check). It runs in a plugin
// of its own, libordalis_abruf.so beside the program: QtNetwork and what it
// loads (Kerberos, the proxy lookup) cost every start of the program time,
// and the check runs seldom. The plugin is loaded at the first request,
// from the program's own folder only.
#include <QByteArray>
#include <QString>
#include <QUrl>

namespace Abruf {

struct Antwort {
    enum class Stand { Da, KeinZugriff, ZuGross };
    Stand stand = Stand::KeinZugriff;
    QByteArray inhalt; // with Da
};

// The body of the reply to a GET of the address when its status is a
// success, the whole reply came within the time and it is no longer than
// grenze bytes. A longer reply, announced or sent, is refused as soon as
// that shows (ZuGross) and not read further. KeinZugriff for every other
// failure, and when the plugin cannot be loaded (its reason in fehler()).
// Waits in a local event loop that takes no user input.
Antwort holen(const QUrl &adresse, int zeitlimitMs, qint64 grenze);
// Why the plugin could not be loaded; empty when it could.
QString fehler();
// Loads the plugin from pfad instead of the program's folder (the tests,
// whose programs lie elsewhere in the build tree). Before the first request.
void setModulpfad(const QString &pfad);

} // namespace Abruf

// The plugin's entry point; the C name keeps the symbol lookup simple.
// Returns one of Antwort::Stand as a number and fills inhalt with Da.
using OrdalisAbrufFn = int (*)(const QUrl *adresse, int zeitlimitMs, qint64 grenze, QByteArray *inhalt);
#define ORDALIS_ABRUF_SYMBOL "ordalis_abruf_begrenzt"
