/*
 * Checks how the settings travel between the file Ordalis.pref, the program's global variables and
 * the menu captions, and how page set-up strings are changed and named. The file tests build a
 * TestEnv, mostly put a file in its program folder, call Preferences::load and then look at the
 * globals, the dialogs shown and the file itself. Since load also saves, the file afterwards is
 * part of what is tested. The globals outlive a single load, so a test that loads twice to prove
 * something about reading calls reset() in between. The remaining tests call pure functions with
 * rows of values.
 */
#include "support/TestEnv.h"

#include "app/Menus.h"
#include "app/Preferences.h"
#include "common/print/PageSetupString.h"
#include "common/db/globalsModule.h"
#include "tools/UpdateCheck.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace globalsModule;

// Qt Test runs the private slots in the order declared; a slot ending in _data supplies the rows
// for the slot of the same name without that ending.
class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesDefaults();
    void readsEntries();
    void siblingPassphraseIsKept();
    void sizeValues_data();
    void sizeValues();
    void leadingInt_data();
    void leadingInt();
    void roundTrip();
    void missingBackupFolderIsReplaced();
    void failuresToWriteAreReported();
    void unchangedFileIsLeftAlone();
    void marginRule_data();
    void marginRule();
    void pageFormatCaption_data();
    void pageFormatCaption();
    void setupStringRoundTrip();
};

// Replaces the whole file and makes it readable for group and others, so that a test can see
// whether load narrows the permissions. A failed QVERIFY returns from this helper only; the
// calling test goes on.
static void writePrefs(const TestEnv &env, const QByteArray &content)
{
    QFile f(QDir(env.programFolder()).filePath("Ordalis.pref"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.setPermissions(f.permissions() | QFile::ReadGroup | QFile::ReadOther);
}

// The lines are not trimmed, so an entry with an empty value keeps its blank, as in "#Schule ". A
// file that cannot be opened gives an empty list.
static QStringList prefLines(const TestEnv &env)
{
    QFile f(QDir(env.programFolder()).filePath("Ordalis.pref"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

void TestPreferences::firstStartWritesDefaults()
{
    TestEnv env(false);
    QAction pageFormat("Papierformat"); // as the menu bar declares it
    // Registered before load, so that there is a caption which load could replace.
    Menus::registerItem("DruckPageSetup", &pageFormat);
    Preferences::load();
    QCOMPARE(env.dialogs.texts(), QStringList {"Bitte den Drucker auswählen und die Druckeinstellungen sichern."});
    const QString backup = QDir(env.root()).filePath("Sicherungskopien");
    QVERIFY(QFileInfo(backup).isDir());
    // Compared as a whole list: a missing, additional or reordered entry fails, and so does a lost
    // blank after an empty value.
    QCOMPARE(prefLines(env),
             QStringList({"#Update nein", "#Ersatz Nein",
                          "#DB " + QDir::toNativeSeparators(QDir(env.programFolder()).filePath("Ordalis.rbd")),
                          "#Sichern " + QDir::toNativeSeparators(backup), "#Font Arial", "#Schule ", "#Size 10",
                          "#Vorschau Nein", "#Geschwisterschluessel plinx", "#Updateserver ",
                          "#Webadresse https://www.ordalis.example", "#Mailadresse info@ordalis.example",
                          "#DownloadLunaris https://www.ordalis.example",
                          "#DownloadSolvaris https://www.ordalis.example"}));
    // Captions follow the flags from the first start on.
    QCOMPARE(Menus::caption("VorschauMenu"), QStringLiteral("Druck ohne Voransicht"));
    // Without a file the page-format entry keeps its caption; with a file
    // that stores no page set-up it reads "Seitenformat".
    QCOMPARE(Menus::caption("DruckPageSetup"), QStringLiteral("Papierformat"));
    Preferences::load();
    QCOMPARE(Menus::caption("DruckPageSetup"), QStringLiteral("Seitenformat"));
}

void TestPreferences::siblingPassphraseIsKept()
{
    // The sibling programs' passphrase is a setting; QVERIFY, so that no
    // failure prints it.
    TestEnv env(false);
    writePrefs(env, "#Geschwisterschluessel abcde\n");
    Preferences::load();
    QVERIFY(Geschwisterschluessel == QLatin1String("abcde"));
    // The entry must also survive the save that load makes, not just reach the variable.
    QVERIFY(prefLines(env).contains("#Geschwisterschluessel abcde"));
    // Written for the user alone, also where the file was readable by all.
    const QFile::Permissions p = QFileInfo(QDir(env.programFolder()).filePath("Ordalis.pref")).permissions();
    QVERIFY(p.testFlag(QFile::ReadOwner) && p.testFlag(QFile::WriteOwner));
    // The mask leaves out ReadUser and WriteUser, which Qt reports for the current user beside the
    // owner's bits. What remains are bits that must all be clear; the two read bits were set by
    // writePrefs, so it is load that removed them.
    QCOMPARE(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOwner),
             QFile::Permissions());
}

void TestPreferences::readsEntries()
{
    TestEnv env(false);
    // One blank ends the name and the rest of the line is the value: "#UPDATE  ja " has the value
    // " ja " with a blank on either side. A line that does not start with "#" continues the entry
    // before it.
    writePrefs(env, "#UPDATE  ja \n"
                    "#ersatz Ja\n"
                    "#Ersatz Nein\n"
                    "#DB /first.rbd\n"
                    "#db /second\n"
                    ".rbd\n"
                    "#Schule Gymnasium am See\n"
                    "#NoBlankHere\n"
                    " und Park\n"
                    "#Vorschau  Ja\n"
                    "#Font Liberation Sans\n"
                    "#Unknown whatever\n");
    Preferences::load();
    QVERIFY(env.dialogs.shown.isEmpty());
    QVERIFY(updatesuchen);                                  // blanks around "ja" are ignored
    QVERIFY(mitErsatz);                                     // a later "Nein" never switches it off
    // The parts are joined with nothing between them: "/second" and ".rbd" give "/second.rbd".
    QCOMPARE(DBPfad, QStringLiteral("/second.rbd"));        // later entry wins, continuation joined
    // The blank before "und" comes from the continuation line itself. The skipped line does not
    // end the entry, so the text after it still belongs to the school's name.
    QCOMPARE(Schule, QStringLiteral("Gymnasium am See und Park")); // "#" line without blank skipped
    QVERIFY(!vorschau);                                     // " Ja" is not "Ja"
    QCOMPARE(FontName, QStringLiteral("Liberation Sans"));
    // No size in the file, so the default stands.
    QCOMPARE(FontSize, 10);
    QCOMPARE(Menus::caption("SchriftFonts"), QStringLiteral("Liberation Sans"));
    QCOMPARE(Menus::caption("VorschauMenu"), QStringLiteral("Druck ohne Voransicht"));
    // Twelve lines were written; the two continuations and the line without a blank make no entry
    // of their own, which leaves nine. Repeated names each keep their entry.
    QCOMPARE(gDirectives.size(), std::size_t(10)); // index 0 empty + 9 entries
    QVERIFY(!gDirectives[0]);
    // The name is stored in small letters, the text with its blanks: ignoring them is left to the
    // reading of the single setting.
    QCOMPARE(gDirectives[1]->name, QStringLiteral("update"));
    QCOMPARE(gDirectives[1]->text, QStringLiteral(" ja "));
}

void TestPreferences::sizeValues_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("size");
    QTest::newRow("plain") << QByteArray("#Size 12") << 12;
    QTest::newRow("capitals") << QByteArray("#SIZE 14") << 14;
    QTest::newRow("small letters") << QByteArray("#size 9") << 9;
    // Reading stops at the point. Rounding to 13 would show up here, as 13 is not offered and
    // would give 10.
    QTest::newRow("fraction cut") << QByteArray("#Size 12.9") << 12;
    QTest::newRow("number then text") << QByteArray("#Size 11pt") << 11;
    QTest::newRow("largest") << QByteArray("#Size 24") << 24;
    // Only what the size menu offers; anything else keeps the default.
    QTest::newRow("not a number") << QByteArray("#Size groß") << 10;
    // A readable number is not enough; it has to be one of the sizes offered.
    QTest::newRow("not in the menu") << QByteArray("#Size 13") << 10;
    // The largest value of a 32-bit int: it can be read without overflow and is still refused.
    QTest::newRow("huge") << QByteArray("#Size 2147483647") << 10;
    QTest::newRow("negative") << QByteArray("#Size -12") << 10;
}

void TestPreferences::sizeValues()
{
    QFETCH(QByteArray, line);
    QFETCH(int, size);
    TestEnv env(false);
    writePrefs(env, line + "\n");
    Preferences::load();
    QCOMPARE(FontSize, size);
    // The caption has to show the size in force, so a refused value must not appear in the menu
    // either.
    QCOMPARE(Menus::caption("FontGroesse"), QStringLiteral("Größe %1").arg(size));
}

void TestPreferences::leadingInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zahl");
    QTest::newRow("plain") << QStringLiteral("12") << 12;
    QTest::newRow("blanks and tab before") << QStringLiteral(" \t 7") << 7;
    QTest::newRow("text after") << QStringLiteral("11pt") << 11;
    QTest::newRow("signs") << QStringLiteral("-3") << -3;
    QTest::newRow("plus") << QStringLiteral("+8 cm") << 8;
    // The digits must follow the sign directly; the blank ends the number before it has begun.
    QTest::newRow("sign alone") << QStringLiteral("- 5") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("text first") << QStringLiteral("Kurs 4") << 0;
    // Beyond the range of an int the result is 0, neither cut to the largest value nor wrapped
    // round.
    QTest::newRow("too large") << QStringLiteral("99999999999") << 0;
    // The Arabic-Indic digits for 12. Unicode counts them as digits, so a check with
    // QChar::isDigit alone would let them through.
    QTest::newRow("other digits") << QStringLiteral("\u0661\u0662") << 0;
}

void TestPreferences::leadingInt()
{
    QFETCH(QString, text);
    QFETCH(int, zahl);
    QCOMPARE(Preferences::leadingInt(text), zahl);
}

void TestPreferences::roundTrip()
{
    TestEnv env(false);
    // Starts with "nein", so that the true found after the second load can only come from the
    // save.
    writePrefs(env, "#Update nein\n");
    Preferences::load();
    updatesuchen = true;
    mitErsatz = true;
    DownloadPfad = "/tmp/dl";
    // The blank at the end is deliberate: it has to come back from the file.
    Schule = "Schule ";
    FontName = "Liberation Serif";
    FontSize = 12;
    vorschau = true;
    // Left and top have the value the margin rule replaces, right and bottom another one that must
    // stay.
    gThePrintSettings = "Paper=A4;Orientation=Landscape;MarginLeft=2500;MarginTop=2500;MarginRight=1000;MarginBottom=1000";
    UpdateCheck::Updateserver = "https://updates.schule.example";
    UpdateCheck::Webadresse = "https://hersteller.example";
    UpdateCheck::Mailadresse = "post@hersteller.example";
    UpdateCheck::DownloadLunaris = "https://hersteller.example/lunaris";
    UpdateCheck::DownloadSolvaris = "https://hersteller.example/solvaris";
    prefspeichern();
    // The margin rule changes the stored string in memory too.
    QCOMPARE(gThePrintSettings,
             QStringLiteral("Paper=A4;Orientation=Landscape;MarginLeft=0;MarginTop=0;MarginRight=1000;MarginBottom=1000"));
    // Taken after the save, because the string in memory is already the changed one and the file
    // has to give back exactly that.
    const QString written = gThePrintSettings;
    const QString db = DBPfad, backup = SicherungsPfad;
    // Without emptying settings, update addresses and captions, the comparisons below would pass
    // on values still in memory even if load read nothing.
    reset();
    UpdateCheck::reset();
    Menus::clear();
    Preferences::load();
    QVERIFY(updatesuchen);
    QVERIFY(mitErsatz);
    QCOMPARE(DownloadPfad, QStringLiteral("/tmp/dl"));
    QCOMPARE(DBPfad, db);
    QCOMPARE(SicherungsPfad, backup);
    QCOMPARE(Schule, QStringLiteral("Schule "));
    QCOMPARE(FontName, QStringLiteral("Liberation Serif"));
    QCOMPARE(FontSize, 12);
    QVERIFY(vorschau);
    QCOMPARE(gThePrintSettings, written);
    QCOMPARE(Menus::caption("VorschauMenu"), QStringLiteral("Druck mit Voransicht"));
    QCOMPARE(Menus::caption("DruckPageSetup"), QStringLiteral("DIN A4, quer"));
    QCOMPARE(UpdateCheck::Updateserver, QStringLiteral("https://updates.schule.example"));
    QCOMPARE(UpdateCheck::Webadresse, QStringLiteral("https://hersteller.example"));
    QCOMPARE(UpdateCheck::Mailadresse, QStringLiteral("post@hersteller.example"));
    QCOMPARE(UpdateCheck::DownloadLunaris, QStringLiteral("https://hersteller.example/lunaris"));
    QCOMPARE(UpdateCheck::DownloadSolvaris, QStringLiteral("https://hersteller.example/solvaris"));
}

void TestPreferences::missingBackupFolderIsReplaced()
{
    TestEnv env(false);
    writePrefs(env, "#Sichern /nowhere/at/all\n");
    Preferences::load();
    // The folder named in the file does not exist, so load falls back to the one beside the
    // program's data, and the next check sees the new path in the file after that same load.
    QCOMPARE(SicherungsPfad, QDir::toNativeSeparators(QDir(env.root()).filePath("Sicherungskopien")));
    QVERIFY(prefLines(env).contains("#Sichern " + SicherungsPfad));
}

void TestPreferences::failuresToWriteAreReported()
{
    TestEnv env(false);
    // A file where the backup folder must go, a folder where the
    // preferences file must go: neither can be made, nor the folder read.
    QFile blocker(QDir(env.root()).filePath("Sicherungskopien"));
    // Opening for writing creates the empty file, whose name then blocks the folder.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Makes a folder with the very name of the preferences file.
    QVERIFY(QDir().mkpath(Preferences::filePath()));
    Preferences::load();
    const QStringList texts = env.dialogs.texts();
    // One message for each step that fails, in the order load takes them: reading, making the
    // backup folder, saving. QCOMPARE ends the test on another count, so the indexes below stay in
    // range.
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[0], "Die Datei \"Ordalis.pref\" kann nicht gelesen werden (an ihrer Stelle steht ein Ordner). Das "
                       "Programm beginnt mit den Grundeinstellungen.");
    QCOMPARE(texts[1], "Der Ordner für die Sicherungskopien konnte nicht angelegt werden:\n"
                           + QDir::toNativeSeparators(blocker.fileName()));
    QCOMPARE(texts[2], "Die Einstellungen konnten nicht in der Datei Ordalis.pref gespeichert werden:\n"
                           + QDir::toNativeSeparators(Preferences::filePath())
                           + "\n\nDie Datei \"Ordalis.pref\" kann nicht geschrieben werden (an ihrer Stelle steht ein "
                             "Ordner).");
}

void TestPreferences::unchangedFileIsLeftAlone()
{
    TestEnv env(false);
    writePrefs(env, "#Schule Gymnasium am See\n");
    Preferences::load(); // rewritten in full, for the user alone
    const QString pfad = Preferences::filePath();
    // A date far in the past: whatever writes the file moves it to the present, so a single
    // comparison shows whether it was written.
    const QDateTime alt(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    auto datumSetzen = [&] {
        QFile f(pfad);
        // ReadWrite keeps the content; WriteOnly alone would empty the file and so spoil the
        // comparison of its entries.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(alt, QFileDevice::FileModificationTime));
    };
    datumSetzen();
    // Every start saves: the same entries leave the file untouched.
    reset();
    // After reset() the entries come from the file again, and the save at the end of load finds
    // nothing different.
    Preferences::load();
    QCOMPARE(QFileInfo(pfad).lastModified(), alt);
    // A changed entry is written.
    Schule = QStringLiteral("Realschule");
    prefspeichern();
    QVERIFY(QFileInfo(pfad).lastModified() != alt);
    QVERIFY(prefLines(env).contains("#Schule Realschule"));
    // The same entries in a file others may read: written again, for the user alone.
    datumSetzen();
    // Changing permissions leaves the modification time alone, so a new date below proves a real
    // write.
    QFile::setPermissions(pfad, QFileInfo(pfad).permissions() | QFile::ReadOther);
    prefspeichern();
    QVERIFY(QFileInfo(pfad).lastModified() != alt);
    QVERIFY(!QFileInfo(pfad).permissions().testFlag(QFile::ReadOther));
}

void TestPreferences::marginRule_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("both") << "MarginLeft=2500;MarginTop=2500" << "MarginLeft=0;MarginTop=0";
    // Of two equal entries just the first is replaced.
    QTest::newRow("first only") << "MarginLeft=2500;MarginLeft=2500" << "MarginLeft=0;MarginLeft=2500";
    // Each margin is judged by itself; a left margin of another value does not stop the rule for
    // the top.
    QTest::newRow("top only") << "MarginLeft=1000;MarginTop=2500" << "MarginLeft=1000;MarginTop=0";
    // The rule works on the text, not on the number: "MarginLeft=2500" is replaced by
    // "MarginLeft=0" and the last digit stays behind, giving "01".
    QTest::newRow("digits stay") << "MarginLeft=25001" << "MarginLeft=01";
    QTest::newRow("untouched") << "Paper=A4" << "Paper=A4";
    QTest::newRow("empty") << "" << "";
}

void TestPreferences::marginRule()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(PageSetupString::applyMarginRule(in), out);
}

void TestPreferences::pageFormatCaption_data()
{
    // The height comes first, then the width, as in formatCaption; swapped, portrait and landscape
    // would change places.
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("w");
    QTest::addColumn<QString>("caption");
    QTest::newRow("A3 portrait") << 1191 << 842 << "DIN A3";
    QTest::newRow("A4 portrait") << 842 << 595 << "DIN A4";
    QTest::newRow("A4 landscape") << 595 << 842 << "DIN A4, quer";
    // The limit itself: a longer side of 1100 is still A4, and equal sides are not "quer".
    QTest::newRow("1100 square") << 1100 << 1100 << "DIN A4";
    // One more in the width crosses both limits: 1101 is over 1100, hence A3, and wider than high,
    // hence "quer".
    QTest::newRow("just over") << 1100 << 1101 << "DIN A3, quer";
}

void TestPreferences::pageFormatCaption()
{
    QFETCH(int, h);
    QFETCH(int, w);
    QFETCH(QString, caption);
    QCOMPARE(PageSetupString::formatCaption(h, w), caption);
}

void TestPreferences::setupStringRoundTrip()
{
    // The margins are given as left, top, right, bottom. Left and top differ, so taking one for
    // the other on the way through the string would show as 10 instead of 20.
    const QPageLayout a3(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF(10, 20, 10, 20),
                         QPageLayout::Millimeter);
    const QString s = PageSetupString::fromLayout(a3);
    QCOMPARE(PageSetupString::menuCaption(s), QStringLiteral("DIN A3"));
    const QPageLayout back = PageSetupString::toLayout(s);
    QCOMPARE(back.pageSize().id(), QPageSize::A3);
    QCOMPARE(back.margins(QPageLayout::Millimeter).top(), 20.0);
    // An empty string stands for no stored set-up and gets the general caption, the one
    // firstStartWritesDefaults sees after its second load.
    QCOMPARE(PageSetupString::menuCaption(QString()), QStringLiteral("Seitenformat"));
}

// Supplies main with the Qt application object. The moc file is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
