#include "common/text/Textdatei.h"

#include "common/text/TextUtil.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

#include <vector>

namespace Textdatei {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

QStringList zeilenVon(const QString &text)
{
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    if (text.isEmpty())
        return {};
    QStringList zeilen = text.split(umbruch);
    // A line end closes the last line; it does not open an empty one.
    if (zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

QString dateiname(const QString &pfad) { return QFileInfo(pfad).fileName(); }

} // namespace

Kodierung kodierungVon(const QString &popupText)
{
    const QString t = popupText.trimmed();
    if (t.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0)
        return Kodierung::Utf8;
    if (t.startsWith(QLatin1String("Win"), Qt::CaseInsensitive))
        return Kodierung::Windows1252;
    if (t.startsWith(QLatin1String("Mac"), Qt::CaseInsensitive))
        return Kodierung::MacRoman;
    return Kodierung::Utf8;
}

const char *decoderName(Kodierung k)
{
    switch (k) {
    case Kodierung::Windows1252:
        return "windows-1252";
    case Kodierung::MacRoman:
        return "macintosh";
    case Kodierung::Utf8:
        break;
    }
    return "UTF-8";
}

QString anzeigename(Kodierung k)
{
    switch (k) {
    case Kodierung::Windows1252:
        return QStringLiteral("Windows Latin 1");
    case Kodierung::MacRoman:
        return QStringLiteral("Mac Roman");
    case Kodierung::Utf8:
        break;
    }
    return QStringLiteral("UTF-8");
}

Inhalt dekodiere(const QByteArray &daten, Kodierung k, const QString &name)
{
    Inhalt out;
    if (k != Kodierung::Utf8 && daten.startsWith(kUtf8Bom)) {
        out.fehler = QStringLiteral("Die Datei \"%1\" ist in UTF-8 geschrieben. Bitte als Codierung \"UTF-8\" wählen "
                                    "und noch einmal importieren.")
                         .arg(name);
        return out;
    }
    QStringDecoder decoder(decoderName(k));
    QString text = decoder(daten);
    if (decoder.hasError()) {
        const qsizetype bis = text.indexOf(QChar(QChar::ReplacementCharacter));
        const qsizetype zeile = bis < 0 ? 1 : std::max<qsizetype>(zeilenVon(text.left(bis + 1)).size(), 1);
        out.fehler = QStringLiteral("Die Datei \"%1\" ist nicht in der Codierung \"%2\" geschrieben (Zeile %3). "
                                    "Bitte die passende Codierung wählen und noch einmal importieren.")
                         .arg(name, anzeigename(k))
                         .arg(zeile);
        return out;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (text.contains(QChar(0))) {
        out.fehler = QStringLiteral("Die Datei \"%1\" ist keine reine Textdatei.").arg(name);
        return out;
    }
    out.zeilen = zeilenVon(text);
    return out;
}

Inhalt lies(const QString &pfad, Kodierung k)
{
    QFile file(pfad);
    if (!file.open(QIODevice::ReadOnly)) {
        Inhalt out;
        out.fehler = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(dateiname(pfad));
        return out;
    }
    return dekodiere(file.readAll(), k, dateiname(pfad));
}

Inhalt lies(const QString &pfad, const QString &popupText) { return lies(pfad, kodierungVon(popupText)); }

QStringList felder(const QString &zeile, int hoechstens)
{
    std::vector<QString> f(std::size_t(std::max(hoechstens, 0)) + 1);
    int n = 0;
    globalsModule::zerlege(zeile, QStringLiteral(";"), f, n);
    return QStringList(f.begin() + 1, f.begin() + 1 + n);
}

QStringList felderAnIhrenPlaetzen(const QString &zeile, int hoechstens)
{
    QStringList out;
    if (zeile.isEmpty())
        return out;
    const QStringList roh = zeile.split(QLatin1Char(';'));
    for (int i = 0; i < roh.size() && i < hoechstens; ++i)
        out << roh.at(i).trimmed();
    return out;
}

void Bilanz::ueberspringe(int zeile, const QString &grund)
{
    ++m_uebersprungen;
    m_gruende << QStringLiteral("Zeile %1: %2").arg(zeile).arg(grund);
}

QString Bilanz::meldung(const QString &was) const
{
    const bool zeilen = was == QLatin1String("Zeilen");
    const QString genommen = zeilen && m_uebernommen == 1 ? QStringLiteral("Zeile") : was;
    QString text = QStringLiteral("%1 %2 übernommen").arg(m_uebernommen).arg(genommen);
    if (m_uebersprungen == 0)
        return text + QLatin1Char('.');
    text += QStringLiteral(", %1 %2 übersprungen:")
                .arg(m_uebersprungen)
                .arg(m_uebersprungen == 1 ? QStringLiteral("Zeile") : QStringLiteral("Zeilen"));
    const int gezeigt = 10;
    for (int i = 0; i < m_gruende.size() && i < gezeigt; ++i)
        text += QLatin1Char('\n') + m_gruende.at(i);
    if (m_gruende.size() > gezeigt)
        text += QStringLiteral("\n… und %1 weitere.").arg(m_gruende.size() - gezeigt);
    return text;
}

QString schreibe(const QString &pfad, const QStringList &zeilen, Zeilenende ende)
{
    QByteArray daten = zeilen.join(QLatin1Char('\n')).toUtf8();
    if (ende == Zeilenende::NachJederZeile && !zeilen.isEmpty())
        daten += '\n';
    QSaveFile file(pfad);
    if (!file.open(QIODevice::WriteOnly) || file.write(daten) != daten.size() || !file.commit())
        return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(dateiname(pfad));
    return QString();
}

} // namespace Textdatei
