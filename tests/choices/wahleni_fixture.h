#pragma once
// A small year group for the elective choice tests: 07 with the classes 7a
// and 7b, three students, the four subjects Bio, Che, Fra, Inf in area 1
// with their base courses, and one numbered course Fra 1.
#include "support/TestEnv.h"

#include "choices/WahlenIDaten.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"

#include <QStringList>
#include <QVariant>

namespace WahlenITest {

struct Jahrgang {
    qint64 abel = 0, brandt = 0, conrad = 0;
    qint64 fra1 = 0;
    WahlenIDaten::Bereich bereich;
};

inline Jahrgang aufbauen(const QString &jg = QStringLiteral("07"))
{
    Jahrgang j;
    const QStringList faecher {"Bio", "Che", "Fra", "Inf"};
    Fixture::yearGroup(jg, "07", {{"JahrgWP12", faecher.join(QLatin1Char(','))}});
    Fixture::klasse(jg, "7a", "a");
    Fixture::klasse(jg, "7b", "b");
    const QStringList namen {"Biologie", "Chemie", "Französisch", "Informatik"};
    for (int i = 0; i < faecher.size(); ++i) {
        Fixture::subject(faecher.at(i), namen.at(i));
        Fixture::course(jg, 1, faecher.at(i), "0", "WP12");
    }
    j.fra1 = Fixture::course(jg, 1, "Fra", "1", "WP12");
    j.abel = Fixture::student(jg, "Abel", "Anna", "7a");
    j.brandt = Fixture::student(jg, "Brandt", "Ben", "7b");
    j.conrad = Fixture::student(jg, "Conrad", "Clara", "7a");
    j.bereich.jahrgang = jg;
    j.bereich.art = 1;
    j.bereich.kursArt = QStringLiteral("WP12");
    j.bereich.faecher = faecher;
    j.bereich.klassen = {"7a", "7b"};
    globalsModule::Jhrg = jg;
    return j;
}

// What a rename of the code leaves in the fixture's tables (catalogue, the
// area's list, courses, choices), done behind the import's back.
inline void umbenannt(const QString &alt, const QString &neu)
{
    Db::exec(QStringLiteral("UPDATE Faecher SET FachKuerzel = ? WHERE FachKuerzel = ?"), {neu, alt});
    const QString liste = Db::scalar(QStringLiteral("SELECT JahrgWP12 FROM Jahrgaenge WHERE Jahrgang = '07'")).toString();
    QStringList codes = liste.split(QLatin1Char(','));
    for (QString &c : codes)
        if (c.trimmed() == alt)
            c = neu;
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET JahrgWP12 = ? WHERE Jahrgang = '07'"), {codes.join(QLatin1Char(','))});
    Db::exec(QStringLiteral("UPDATE Kurse SET FachKuerzel = ? WHERE FachKuerzel = ?"), {neu, alt});
    for (const char *f : {"Fach1", "Fach2", "Fach3", "Fach4"})
        Db::exec(QStringLiteral("UPDATE SchWahl_I SET %1 = ? WHERE %1 = ?").arg(QLatin1String(f)), {neu, alt});
}

// The student's choice row as "Fach1/R1 Fach2/R2 Fach3/R3 Fach4/R4", or
// "-" without one.
inline QString wahlzeile(qint64 nr, int art = 1, const QString &jg = QStringLiteral("07"))
{
    const QList<QVariantList> r = Fixture::rows(QStringLiteral("SELECT Fach1, R1, Fach2, R2, Fach3, R3, Fach4, R4 FROM SchWahl_I "
                                                               "WHERE SchNummer = ? AND Art = ? AND Jahrgang = ? ORDER BY rowid"),
                                                {nr, art, jg});
    if (r.isEmpty())
        return QStringLiteral("-");
    QStringList plaetze;
    for (int s = 0; s < 4; ++s)
        plaetze << r.first().at(2 * s).toString() + QLatin1Char('/') + r.first().at(2 * s + 1).toString();
    return plaetze.join(QLatin1Char(' '));
}

// The student's courses as "Fach/KursNr", sorted.
inline QStringList kurse(qint64 nr)
{
    QStringList out;
    for (const QVariantList &r : Fixture::rows(QStringLiteral("SELECT k.FachKuerzel, k.KursNr FROM SchKurse s JOIN Kurse k "
                                                              "ON k.KursNummer = s.KursNummer WHERE s.SchNummer = ?"),
                                               {nr}))
        out << r.at(0).toString() + QLatin1Char('/') + r.at(1).toString();
    out.sort();
    return out;
}

// Every course's size equals its number of members.
inline bool groessenStimmen()
{
    return Fixture::count(QStringLiteral("Kurse"), QStringLiteral("IFNULL(KursSchZ, 0) <> (SELECT COUNT(*) FROM SchKurse s "
                                                                  "WHERE s.KursNummer = Kurse.KursNummer)"))
           == 0;
}

// The tables an action on choices may change, for before/after comparisons.
inline QStringList stand()
{
    return Fixture::snapshot("SchWahl_I") + Fixture::snapshot("SchKurse") + Fixture::snapshot("Kurse");
}

} // namespace WahlenITest
