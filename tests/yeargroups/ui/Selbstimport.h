#pragma once
// A year group imported over itself from a sibling program, through its
// year-group window as the user does it: the sibling's year group bears the
// stored one's name, and its students are others (Pohl, Quast, Roth, Sand).
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"

#include "common/db/globalsModule.h"
#include "yeargroups/GeschwisterFixture.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace Selbstimport {

// The surnames the sibling's students bring in place of the fixture's.
inline void andereSchueler(GeschwisterFixture::Datei &d, const char *spalte)
{
    const char *const namen[][2] = {{"Abel", "Pohl"}, {"Berg", "Quast"}, {"Cohn", "Roth"}, {"Dorn", "Sand"}};
    for (const auto &n : namen)
        d.sql(QStringLiteral("UPDATE Schueler SET %1 = ? WHERE %1 = ?").arg(QLatin1String(spalte)),
              {QString::fromLatin1(n[1]), QString::fromLatin1(n[0])});
}

// The lower-secondary sibling's year group 7 as the year group named, made
// anew from it with "Import" (class level 07); antworten follow the
// import's two questions.
inline void sekI(TestEnv &env, const QString &jahrgang, const QStringList &antworten)
{
    using Bedienung::ctl;
    const QString klar = GeschwisterFixture::seki(QDir(env.root()).filePath(QStringLiteral("klar.rbd")));
    {
        GeschwisterFixture::Datei d(klar);
        for (const char *t : {"Jahrgaenge", "Klassen", "Schueler"})
            d.sql(QStringLiteral("UPDATE %1 SET Jahrgang = ? WHERE Jahrgang = '7'").arg(QLatin1String(t)), {jahrgang});
        andereSchueler(d, "Name");
    }
    QVERIFY(GeschwisterFixture::verschluesseln(klar, QDir(env.root()).filePath(QStringLiteral("SEKI/Lunaris.rbd")),
                                               globalsModule::Geschwisterschluessel));
    JahrgLadenSEKI *jg = JahrgLadenSEKI::instance();
    Bedienung::klick(ctl<QWidget>(jg, "JgNeu"));
    Bedienung::tippen(ctl<QLineEdit>(jg, "JgBezeichnung"), jahrgang);
    ctl<QComboBox>(jg, "KlasseStufe")->setCurrentText(QStringLiteral("07"));
    env.dialogs.answers << QStringLiteral("Import") << QStringLiteral("Weiter") << antworten;
    Bedienung::klick(ctl<QWidget>(jg, "SchImport"));
}

// The upper-secondary sibling's Q1 as the year group named, in its phase,
// made anew from it with "Import" (students only, no courses).
inline void oberstufe(TestEnv &env, const QString &jahrgang, bool vorstufe, const QStringList &antworten)
{
    using Bedienung::ctl;
    const QString pfad = GeschwisterFixture::oberstufe(QDir(env.root()).filePath(QStringLiteral("Oberstufe/Tavelor.rbd")));
    {
        GeschwisterFixture::Datei d(pfad);
        d.sql(QStringLiteral("UPDATE Schueler SET SchJahrg = ? WHERE SchJahrg = 'Q1'"), {jahrgang});
        for (const char *t : {"Jahrgaenge", "Profile", "Kurse", "KurseVS"})
            d.sql(QStringLiteral("UPDATE %1 SET Jahrgang = ? WHERE Jahrgang = 'Q1'").arg(QLatin1String(t)), {jahrgang});
        andereSchueler(d, "SchName");
    }
    JahrgLadenOSt *jg = JahrgLadenOSt::instance();
    Bedienung::klick(ctl<QWidget>(jg, "JgNeu"));
    Bedienung::tippen(ctl<QLineEdit>(jg, "JgBezeichnung"), jahrgang);
    if (ctl<QCheckBox>(jg, "VS")->isChecked() != vorstufe)
        Bedienung::klick(ctl<QCheckBox>(jg, "VS"));
    env.dialogs.answers << QStringLiteral("Import") << QStringLiteral("Weiter") << antworten;
    Bedienung::klick(ctl<QWidget>(jg, "SchImport"));
}

} // namespace Selbstimport
