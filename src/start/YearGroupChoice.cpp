#include "start/YearGroupChoice.h"

#include "common/db/Db.h"
#include "common/membership/FaecherEinrichten.h"
#include "common/text/Lookups.h"
#include "common/db/globalsModule.h"

#include <QSqlQuery>

using namespace globalsModule;

namespace YearGroupChoice {

const QList<AreaButton> &areaButtons()
{
    // L = lower, U = upper secondary.
    static const QList<AreaButton> buttons = {
        {"faecherDef", 1, true, true},  {"faecherDef", 2, true, true},  {"faecherDef", 3, true, true},
        {"faecherDef", 4, true, false}, {"faecherDef", 7, false, true}, {"faecherDef", 8, false, true},
        {"Wahlein", 1, true, true},     {"Wahlein", 2, true, true},     {"Wahlein", 3, true, true},
        {"Wahlein", 4, true, false},    {"Wahlein", 7, false, true},    {"Wahlein", 8, false, true},
        {"KurseEinr", 1, true, true},   {"KurseEinr", 2, true, true},   {"KurseEinr", 3, true, true},
        {"KurseEinr", 4, true, false},  {"KurseEinr", 5, true, false},  {"KurseEinr", 7, false, true},
        {"Blocke", 1, true, true},      {"Blocke", 2, true, true},      {"Blocke", 3, true, true},
        {"Blocke", 7, false, true},
        {"SchKurs", 1, true, true},     {"SchKurs", 2, true, true},     {"SchKurs", 3, true, true},
        {"SchKurs", 4, true, false},    {"SchKurs", 7, false, true},    {"SchKurs", 8, false, true},
        {"Ersatz", 1, true, true},      {"Ersatz", 2, true, true},      {"Ersatz", 7, false, true},
        {"Ersatz", 8, false, true},
        {"Auswe", 1, true, true},       {"Auswe", 2, true, true},       {"Auswe", 3, true, true},
        {"Auswe", 4, true, false},      {"Auswe", 7, false, true},      {"Auswe", 8, false, true},
    };
    return buttons;
}

QStringList arrays()
{
    return {QStringLiteral("faecherDef"), QStringLiteral("Wahlein"), QStringLiteral("KurseEinr"),
            QStringLiteral("Blocke"),     QStringLiteral("SchKurs"), QStringLiteral("Ersatz"),
            QStringLiteral("Auswe")};
}

QStringList yearGroupNames()
{
    QStringList names;
    try {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge ORDER BY rowid"));
        while (q.next())
            names << q.value(0).toString();
    } catch (const Db::Error &) {
        // An unreadable table leaves the list empty, without a message.
        names.clear();
    }
    return names;
}

bool makeCurrent(const QString &name)
{
    Jhrg = name;
    FaecherEinrichten(name);
    return SEKI;
}

bool convertLargeAreaChoices(const QString &name)
{
    return Db::transaction([&] {
        Db::exec(QStringLiteral("UPDATE SchWahl_II SET Art = '6' WHERE Jahrgang = ? AND Art = '3'"), {name});
    });
}

void finishChoice(const QString &name)
{
    if (SEKI)
        convertLargeAreaChoices(name);
    SuchKlassen();
}

} // namespace YearGroupChoice
