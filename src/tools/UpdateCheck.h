#pragma once
// The release check's logic without requests or windows: the tags of the
// release index, release dates, the server's address and the reading of a
// reply. The requests, the offer and the windows are cAutoUpdate
// (tools/ui/cAutoUpdate.h).
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrl>

namespace UpdateCheck {

// This program's release date; the About window shows the same.
QString eigeneVersion();
// Paths on the release server.
QString indexPfad();
QString aenderungenPfad();
// Time-out of each request.
constexpr int zeitlimitMs = 5000;
// The longest reply taken (the release index is a few hundred bytes, the
// change list some kilobytes); a longer one is refused unread.
constexpr qint64 groesseMax = 1024 * 1024;
// What the user is told of a reply longer than that.
QString zuGrossMeldung();

// Preferences entries (Ordalis.pref). The release server (scheme and host,
// "#Updateserver") has no default: while it is empty, nothing is asked.
extern QString Updateserver;
// The maker's web page ("#Webadresse") and mail address ("#Mailadresse").
extern QString Webadresse;
extern QString Mailadresse;
// The download pages of the two editions' installers ("#DownloadLunaris",
// "#DownloadSolvaris"); the preferences fill in the web page when empty.
extern QString DownloadLunaris;
extern QString DownloadSolvaris;
QString webadresseVorgabe();
QString mailadresseVorgabe();
// Back to the defaults (start, tests).
void reset();

// Value between the first "<key>" and the first "</key>" of text, found
// without regard to case and taken unchanged; empty when a tag is missing
// or the closing tag begins before the opening one ends.
QString ParseKey(const QString &key, const QString &text);

// A release date read as day.month.year (one or two digits for day and
// month, blanks around ignored); invalid when it is none.
QDate versionsDatum(const QString &text);
// Comparison key yyyymmdd of a release date; empty when it is no date.
QString vergleichsschluessel(const QString &version);
// True only when release is a date later than this program's.
bool istNeuer(const QString &release);

// The address of a path on the release server: https, or http for a
// loopback host only; an empty (invalid) address when the setting is empty
// or not allowed.
QUrl serverAdresse(const QString &server, const QString &pfad);
// Empty when the server setting gives an address (serverAdresse); else
// why not and where to set it: "#Updateserver" in the preferences file
// prefDatei.
QString adressMeldung(const QString &server, const QString &prefDatei);
// A reply as text: UTF-8 when it is valid UTF-8, else windows-1252; a
// byte-order mark is dropped.
QString antwortText(const QByteArray &body);
// The offer of a newer release: name, "Neue Version vom " + date + ":", an
// empty line, the description.
QString angebot(const QString &name, const QString &version, const QString &beschreibung);

// A page for the browser: http or https (a bare host name gets https);
// an empty (invalid) address for anything else, so a setting never opens
// a local file or program.
QUrl webseite(const QString &adresse);
// The download page of an edition: its entry, or the maker's web page when
// the entry is empty.
QUrl downloadseite(const QString &eintrag);
// The "mailto:" address of a mail address; invalid when it is none.
QUrl mailAdresse(const QString &adresse);
// What the About window shows of a web address: the host name alone.
QString hostname(const QString &adresse);

} // namespace UpdateCheck

namespace globalsModule {
// Release check at start-up (runs synchronously); start is false again
// afterwards, whatever came of it. In the UI library
// (tools/ui/cAutoUpdate.cpp), as it opens windows.
void SucheUpdate();
} // namespace globalsModule
