/*
 * Keeps the settings as lines like "#Name value" in a text file and as global variables while the
 * program runs. At the start, load sets defaults, extractDirectives splits the file into
 * gDirectives, and applyEntry copies the entries into the globals and menu captions. Some paths
 * and pages still empty then get a fallback, and prefspeichern writes the globals back. Reading
 * has to come before saving, or defaults would replace the stored values. A new setting needs both
 * a branch in applyEntry and a line in prefspeichern, under the same name.
 */
#include "app/Preferences.h"

#include "app/Menus.h"
#include "common/dialogs/Dialogs.h"
#include "common/print/PageSetupString.h"
#include "common/db/Paths.h"
#include "common/db/globalsModule.h"
#include "common/text/Dateischreiber.h"
#include "tools/UpdateCheck.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

using namespace globalsModule;

namespace Preferences {

QString filePath() { return Paths::inProgramFolder(QStringLiteral("Ordalis.pref")); }

// Reads the whole number a text begins with and ignores what follows: "  +12pt" skips two blanks,
// takes "+12" and gives 12. Text without a digit there ("pt", "-") gives 0, so a caller cannot
// tell it from a written 0.
int leadingInt(const QString &value)
{
    // By hand: the start reads the font size through here, and a regular
    // expression's first match costs milliseconds of set-up.
    const auto leer = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    const auto ziffer = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype i = 0;
    while (i < value.size() && leer(value.at(i)))
        ++i;
    // anfang lies before the sign and ziffern after it: the sign goes into the conversion, but a
    // sign alone does not count as a number.
    const qsizetype anfang = i;
    if (i < value.size() && (value.at(i) == u'+' || value.at(i) == u'-'))
        ++i;
    const qsizetype ziffern = i;
    while (i < value.size() && ziffer(value.at(i)))
        ++i;
    if (i == ziffern)
        return 0;
    return QStringView(value).mid(anfang, i - anfang).toInt(); // 0 when it does not fit
}

// Also the list of accepted values for the "Size" entry; the default of 10 that load sets is one
// of them.
const QList<int> &schriftgroessen()
{
    static const QList<int> groessen = {9, 10, 11, 12, 14, 24};
    return groessen;
}

namespace {
// Names arrive in lower case from extractDirectives, so the comparisons here are in lower case
// too. An unknown name is ignored, and is gone from the file after the next save, which writes
// only the known ones. Of two entries with the same name the later one generally wins, as they are
// applied in file order.
void applyEntry(const directiveClass &d)
{
    const QString &v = d.text;
    if (d.name == QLatin1String("update")) {
        updatesuchen = v.trimmed().compare(QLatin1String("ja"), Qt::CaseInsensitive) == 0;
    } else if (d.name == QLatin1String("ersatz")) {
        // A later "Ersatz" entry can switch it on but never off.
        if (v.compare(QLatin1String("Ja"), Qt::CaseInsensitive) == 0)
            mitErsatz = true;
    } else if (d.name == QLatin1String("download")) {
        DownloadPfad = v;
    } else if (d.name == QLatin1String("db")) {
        DBPfad = v;
    } else if (d.name == QLatin1String("sichern")) {
        SicherungsPfad = v;
    } else if (d.name == QLatin1String("font")) {
        FontName = v;
        Menus::setCaption(QStringLiteral("SchriftFonts"), FontName);
    } else if (d.name == QLatin1String("schule")) {
        Schule = v;
    } else if (d.name == QLatin1String("size")) {
        // A size the menu does not offer (a huge one would stall every
        // print, a negative one draw off the page) keeps the default.
        const int groesse = leadingInt(v);
        if (schriftgroessen().contains(groesse))
            FontSize = groesse;
        // Shows the size in force, not the one read: after "#Size 13" at the start the caption
        // says 10.
        Menus::setCaption(QStringLiteral("FontGroesse"), QStringLiteral("Größe ") + QString::number(FontSize));
    } else if (d.name == QLatin1String("vorschau")) {
        vorschau = v.compare(QLatin1String("Ja"), Qt::CaseInsensitive) == 0;
    } else if (d.name == QLatin1String("seitenformat")) {
        gThePrintSettings = v;
    } else if (d.name == QLatin1String("geschwisterschluessel")) {
        Geschwisterschluessel = v;
    } else if (d.name == QLatin1String("updateserver")) {
        UpdateCheck::Updateserver = v.trimmed();
    } else if (d.name == QLatin1String("webadresse")) {
        UpdateCheck::Webadresse = v.trimmed();
    } else if (d.name == QLatin1String("mailadresse")) {
        UpdateCheck::Mailadresse = v.trimmed();
    } else if (d.name == QLatin1String("downloadlunaris")) {
        UpdateCheck::DownloadLunaris = v.trimmed();
    } else if (d.name == QLatin1String("downloadsolvaris")) {
        UpdateCheck::DownloadSolvaris = v.trimmed();
    }
}
} // namespace

void load()
{
    // Set before the file is read, because a "Size" entry that is refused leaves FontSize as it
    // stands.
    FontSize = 10;
    FontName = QStringLiteral("Arial");

    const QString path = filePath();
    if (!QFileInfo::exists(path)) {
        // The page-format entry keeps the menu bar's "Papierformat".
        MsgBox(QStringLiteral("Bitte den Drucker auswählen und die Druckeinstellungen sichern."));
    } else {
        QString fehler;
        if (extractDirectives(path, &fehler)) {
            // Index 0 is passed over; extractDirectives likewise takes a list of one element as
            // having no entry yet.
            for (std::size_t i = 1; i < gDirectives.size(); ++i)
                if (gDirectives[i])
                    applyEntry(*gDirectives[i]);
        } else {
            // Said before the defaults are written over it.
            MsgBox(fehler + QStringLiteral(" Das Programm beginnt mit den Grundeinstellungen."));
        }
        Menus::setCaption(QStringLiteral("DruckPageSetup"), PageSetupString::menuCaption(gThePrintSettings));
    }
    // Captions follow the flags, also on the first start.
    Menus::setCaption(QStringLiteral("VorschauMenu"), vorschau ? QStringLiteral("Druck mit Voransicht")
                                                               : QStringLiteral("Druck ohne Voransicht"));

    // The download pages are the maker's web page unless set otherwise.
    if (UpdateCheck::DownloadLunaris.isEmpty())
        UpdateCheck::DownloadLunaris = UpdateCheck::Webadresse;
    if (UpdateCheck::DownloadSolvaris.isEmpty())
        UpdateCheck::DownloadSolvaris = UpdateCheck::Webadresse;

    if (DBPfad.isEmpty())
        DBPfad = QDir::toNativeSeparators(Paths::inProgramFolder(QStringLiteral("Ordalis.rbd")));

    // A stored folder that no longer exists is dropped, so the default below takes its place and
    // is saved.
    if (!SicherungsPfad.isEmpty() && !QFileInfo::exists(SicherungsPfad))
        SicherungsPfad.clear();
    if (SicherungsPfad.isEmpty()) {
        // The default lies beside the program folder, not in it. The path is kept even when the
        // folder cannot be made; the next start then finds it missing and tries again.
        QDir parent(Paths::programFolder());
        parent.cdUp();
        const QString folder = parent.filePath(QStringLiteral("Sicherungskopien"));
        if (!QDir().mkpath(folder))
            MsgBox(QStringLiteral("Der Ordner für die Sicherungskopien konnte nicht angelegt werden:\n")
                   + QDir::toNativeSeparators(folder));
        SicherungsPfad = QDir::toNativeSeparators(folder);
    }

    prefspeichern();
}

} // namespace Preferences

namespace globalsModule {

// Appends one element to gDirectives for each "#Name value" line; the text after the first blank
// is kept as it is. "#DB a b.rbd" has its first blank at 3, which gives the name "db" and the text
// "a b.rbd". Following lines without "#" are joined on with nothing between them. On success
// fehler is set to empty; for an empty path it is left untouched.
bool extractDirectives(const QString &path, QString *fehler)
{
    if (path.isEmpty())
        return false;
    QByteArray daten;
    const QString warum = Dateischreiber::lesen(path, daten);
    if (fehler)
        *fehler = warum;
    if (!warum.isEmpty())
        return false;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::ReadOnly | QIODevice::Text);
    QTextStream in(&puffer);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#'))) {
            const int blank = line.indexOf(QLatin1Char(' '));
            if (blank < 0)
                continue;
            auto d = std::make_shared<directiveClass>();
            d->name = line.mid(1, blank - 1).toLower();
            d->text = line.mid(blank + 1);
            gDirectives.push_back(d);
        } else if (gDirectives.size() > 1 && gDirectives.back()) {
            // Continuation line; one before any entry has nothing to continue.
            gDirectives.back()->text += line;
        }
    }
    return true;
}

void prefspeichern()
{
    QByteArray inhalt;
    {
        // The stream buffers its output. The end of this block destroys it and so flushes it,
        // which makes inhalt complete before its size and bytes are compared below.
        QTextStream out(&inhalt);
        out.setEncoding(QStringConverter::Utf8);
        out << "#Update " << (updatesuchen ? "ja" : "nein") << '\n';
        out << "#Ersatz " << (mitErsatz ? "Ja" : "Nein") << '\n';
        // An empty path is left out, so the next load meets no entry and uses its fallback where
        // it has one.
        if (!DownloadPfad.isEmpty())
            out << "#Download " << DownloadPfad << '\n';
        if (!DBPfad.isEmpty())
            out << "#DB " << DBPfad << '\n';
        if (!SicherungsPfad.isEmpty())
            out << "#Sichern " << SicherungsPfad << '\n';
        out << "#Font " << FontName << '\n';
        // With an empty value the blank after the name still stands, so the line is read back as
        // an entry with empty text; without a blank it would be skipped.
        out << "#Schule " << Schule << '\n';
        out << "#Size " << FontSize << '\n';
        out << "#Vorschau " << (vorschau ? "Ja" : "Nein") << '\n';
        out << "#Geschwisterschluessel " << Geschwisterschluessel << '\n';
        out << "#Updateserver " << UpdateCheck::Updateserver << '\n';
        out << "#Webadresse " << UpdateCheck::Webadresse << '\n';
        out << "#Mailadresse " << UpdateCheck::Mailadresse << '\n';
        out << "#DownloadLunaris " << UpdateCheck::DownloadLunaris << '\n';
        out << "#DownloadSolvaris " << UpdateCheck::DownloadSolvaris << '\n';
        if (!gThePrintSettings.isEmpty()) {
            // The corrected format goes back into the global as well, so the running program and
            // the file agree.
            gThePrintSettings = PageSetupString::applyMarginRule(gThePrintSettings);
            out << "#Seitenformat " << gThePrintSettings << '\n';
        }
    }
    // The file holds the siblings' passphrase: for the user's eyes only.
    const QFileDevice::Permissions nurNutzer = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QString pfad = Preferences::filePath();

    // Every start saves: a file that holds all of it already, readable by
    // the user alone, is left as it is (no write, no wait for the disk).
    const QFileDevice::Permissions andere = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther
                                            | QFileDevice::ExeOther | QFileDevice::ExeOwner;
    QFile bisher(pfad);
    // The mask drops the separate flags Qt reports for the current user, which would spoil the
    // comparison. A file with mode 0600 and equal bytes is left alone; one with 0644 is written
    // anew even if its bytes match. A missing file has no permissions and so is written too.
    if ((bisher.permissions() & (nurNutzer | andere)) == nurNutzer && bisher.size() == inhalt.size()
        && bisher.open(QIODevice::ReadOnly) && bisher.readAll() == inhalt)
        return;
    // Still open when only the bytes differed; on Windows an open handle can stop the write that
    // follows.
    bisher.close();

    // A failure is only reported: the globals keep their values for this run.
    const QString fehler = Dateischreiber::schreibe(pfad, inhalt, nurNutzer);
    if (!fehler.isEmpty())
        MsgBox(QStringLiteral("Die Einstellungen konnten nicht in der Datei Ordalis.pref gespeichert werden:\n")
               + QDir::toNativeSeparators(pfad) + QStringLiteral("\n\n") + fehler);
}

} // namespace globalsModule
