#pragma once
// The one HTTP GET of the program (the release check). It runs in a plugin
// of its own, libordalis_abruf.so beside the program: QtNetwork and what it
// loads (Kerberos, the proxy lookup) cost every start of the program time,
// and the check runs seldom. The plugin is loaded at the first request.
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace Abruf {
// The body of the reply to a GET of the address when its status is a
// success and the whole reply came within the time; nothing otherwise, and
// nothing when the plugin cannot be loaded (its reason in fehler()). Waits
// in a local event loop that takes no user input.
std::optional<QByteArray> holen(const QUrl &adresse, int zeitlimitMs);
// Why the plugin could not be loaded; empty when it could.
QString fehler();
} // namespace Abruf

// The plugin's entry point; the C name keeps the symbol lookup simple.
// Returns true and fills inhalt on success.
using OrdalisAbrufFn = bool (*)(const QUrl *adresse, int zeitlimitMs, QByteArray *inhalt);
#define ORDALIS_ABRUF_SYMBOL "ordalis_abruf"
