/*
 * Decides from plain text whether a release is newer, which addresses may be asked or opened, and
 * what the user reads about them. Input that does not fit comes back as an empty or invalid value,
 * which the caller has to test. Addresses first pass through mitSchema(); serverAdresse() and
 * webseite() then apply their own rules on the scheme. Of the shared preference strings, reset()
 * writes all five and downloadseite() reads Webadresse; the other functions do not touch them.
 */
#include "tools/UpdateCheck.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>

namespace UpdateCheck {

// Must stay a date that versionsDatum() can read: an invalid QDate sorts before any valid one, so
// istNeuer() would report every dated release as newer.
QString eigeneVersion() { return QStringLiteral("02.03.2022"); }
QString indexPfad() { return QStringLiteral("/autoupdate/index.txt"); }
QString aenderungenPfad() { return QStringLiteral("/updates/AenderungenOrdalis.rtf"); }

// Placeholders under the reserved top-level domain ".example": the school
// enters the maker's real addresses in the preferences.
QString webadresseVorgabe() { return QStringLiteral("https://www.ordalis.example"); }
QString mailadresseVorgabe() { return QStringLiteral("info@ordalis.example"); }

QString Updateserver;
QString Webadresse = webadresseVorgabe();
QString Mailadresse = mailadresseVorgabe();
QString DownloadLunaris;
QString DownloadSolvaris;

void reset()
{
    Updateserver.clear();
    Webadresse = webadresseVorgabe();
    Mailadresse = mailadresseVorgabe();
    DownloadLunaris.clear();
    DownloadSolvaris.clear();
}

QString ParseKey(const QString &key, const QString &text)
{
    const QString auf = QLatin1Char('<') + key + QLatin1Char('>');
    const QString zu = QStringLiteral("</") + key + QLatin1Char('>');
    const qsizetype a = text.indexOf(auf, 0, Qt::CaseInsensitive);
    const qsizetype z = text.indexOf(zu, 0, Qt::CaseInsensitive);
    // For key "ab" and a value of three characters at the very start, a is 0, auf is 4 long and z
    // is 7, so mid() takes 3 characters from position 4.
    if (a < 0 || z < 0 || z < a + auf.size())
        return {};
    return text.mid(a + auf.size(), z - a - auf.size());
}

QDate versionsDatum(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.\\d{4}$"));
    const QString t = text.trimmed();
    // The pattern insists on a four-digit year; QDate then refuses days that do not exist, so
    // "31.2.2022" passes here and still comes back invalid.
    if (!form.match(t).hasMatch())
        return {};
    return QDate::fromString(t, QStringLiteral("d.M.yyyy"));
}

QString vergleichsschluessel(const QString &version)
{
    const QDate d = versionsDatum(version);
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

bool istNeuer(const QString &release)
{
    const QDate d = versionsDatum(release);
    return d.isValid() && d > versionsDatum(eigeneVersion());
}

namespace {
bool istLoopback(const QString &host)
{
    static const QRegularExpression v4(QStringLiteral("^127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host == QLatin1String("::1")
           || v4.match(host).hasMatch();
}

QUrl mitSchema(const QString &adresse)
{
    QString a = adresse.trimmed();
    if (a.isEmpty())
        return {};
    // Without a scheme in front, "localhost:8080" would be parsed with "localhost" as its scheme.
    if (!a.contains(QLatin1String("://")))
        a.prepend(QStringLiteral("https://"));
    QUrl u(a, QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty())
        return {};
    return u;
}
} // namespace

QUrl serverAdresse(const QString &server, const QString &pfad)
{
    QUrl u = mitSchema(server);
    const QString schema = u.scheme().toLower();
    if (!(schema == QLatin1String("https") || (schema == QLatin1String("http") && istLoopback(u.host()))))
        return {};
    // A path, query or fragment in the setting is replaced, while its port stays. The null QString
    // removes the query altogether; an empty one would leave a bare "?".
    u.setPath(pfad);
    u.setQuery(QString());
    u.setFragment(QString());
    return u;
}

QString adressMeldung(const QString &server, const QString &prefDatei)
{
    if (serverAdresse(server, indexPfad()).isValid())
        return {};
    // The program writes the file back at its start and with every setting
    // changed in its menus: it is edited while the program is not running.
    const QString wo = QStringLiteral("Bitte bei beendetem Programm in der Datei „%1“ die Zeile „#Updateserver“ ")
                           .arg(QDir::toNativeSeparators(prefDatei));
    if (server.trimmed().isEmpty())
        return QStringLiteral("Für die Updatesuche ist keine Adresse eingetragen. ") + wo
               + QStringLiteral("um die Adresse des Update-Servers ergänzen (etwa „#Updateserver "
                                "https://updates.example.org“).");
    // arg() fills in the first sentence before wo is joined on, so a "%1" inside the file's path
    // is not taken for a placeholder.
    return QStringLiteral("Die Adresse für die Updatesuche („%1“) ist keine https-Adresse. ").arg(server.trimmed()) + wo
           + QStringLiteral("berichtigen.");
}

QString zuGrossMeldung()
{
    // The size named here has to follow groesseMax.
    return QStringLiteral("Die Antwort des Update-Servers ist größer als 1 MB und wurde nicht gelesen.");
}

QString antwortText(const QByteArray &body)
{
    QByteArray b = body;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    // Stateless makes a sequence cut off at the end count as an error instead of being kept for a
    // next call. Storing the result in a QString runs the decoding, so hasError() must come after
    // it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(b);
    if (!utf8.hasError())
        return text;
    // A lone byte 0xFC, for instance, is invalid UTF-8 but "ü" here. Qt may lack this codec;
    // Latin-1 then stands in.
    QStringDecoder latin("windows-1252");
    return latin.isValid() ? QString(latin(b)) : QString::fromLatin1(b);
}

QString angebot(const QString &name, const QString &version, const QString &beschreibung)
{
    return name + QLatin1Char('\n') + QStringLiteral("Neue Version vom ") + version + QLatin1Char(':')
           + QStringLiteral("\n\n") + beschreibung;
}

QUrl webseite(const QString &adresse)
{
    const QUrl u = mitSchema(adresse);
    const QString schema = u.scheme().toLower();
    return (schema == QLatin1String("https") || schema == QLatin1String("http")) ? u : QUrl();
}

// Only an empty entry falls back to the web page; a filled one that webseite() refuses gives an
// invalid address.
QUrl downloadseite(const QString &eintrag) { return webseite(eintrag.trimmed().isEmpty() ? Webadresse : eintrag); }

QUrl mailAdresse(const QString &adresse)
{
    static const QRegularExpression form(QStringLiteral("^[^@\\s:/?]+@[^@\\s:/?]+$"));
    const QString a = adresse.trimmed();
    if (!form.match(a).hasMatch())
        return {};
    return QUrl(QStringLiteral("mailto:") + a);
}

QString hostname(const QString &adresse)
{
    const QUrl u = webseite(adresse);
    return u.isValid() ? u.host() : adresse.trimmed();
}

} // namespace UpdateCheck
