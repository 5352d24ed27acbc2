#include "yeargroups/JahrgangDaten.h"

#include "yeargroups/Kuerzel.h"
#include "common/db/Db.h"
#include "common/dialogs/Dialogs.h"
#include "common/text/Lookups.h"
#include "common/text/TextUtil.h"
#include "common/db/globalsModule.h"

#include <QSqlQuery>

using namespace globalsModule;

namespace JahrgangDaten {

QStringList namen()
{
    QStringList out;
    try {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge ORDER BY Jahrgang"));
        while (q.next())
            out << q.value(0).toString();
    } catch (const Db::Error &) {
    }
    return out;
}

int grosserBereich(bool seki, const QString &stufe)
{
    return (seki || stufe.startsWith(QLatin1Char('V'), Qt::CaseInsensitive)) ? 6 : 3;
}

namespace {

bool hatKlassen(const QString &jahrgang)
{
    try {
        return Db::scalar(QStringLiteral("SELECT COUNT(*) FROM Klassen WHERE Jahrgang = ?"), {jahrgang}).toInt() > 0;
    } catch (const Db::Error &) {
        return false;
    }
}

void doppelteMelden(int area, const QString &meldung)
{
    const int n = FaecherAnz[area];
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (Faechernam(area, i).compare(Faechernam(area, j), Qt::CaseInsensitive) == 0)
                MsgBox(meldung);
}

} // namespace

std::optional<Auswahl> waehlen(const QString &name)
{
    QString stufe;
    Auswahl a;
    QString faecher, vs;
    try {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT JahrgNummer, Jahrgang, Stufe, JahrgWP12, JahrgWP34, "
                                              "JahrgFaecher, JahrgVS, JahrgWPA1, JahrgWPA2 FROM Jahrgaenge "
                                              "WHERE Jahrgang = ?"),
                               {name});
        if (!q.next())
            return std::nullopt;
        a.nummer = q.value(0).toLongLong();
        a.jahrgang = q.value(1).toString();
        stufe = q.value(2).toString();
        a.wp12 = q.value(3).toString();
        a.wp34 = q.value(4).toString();
        faecher = q.value(5).toString();
        vs = q.value(6).toString();
        a.wpa1 = q.value(7).toString();
        a.wpa2 = q.value(8).toString();
    } catch (const Db::Error &) {
        return std::nullopt;
    }

    Jhrg = a.jahrgang;
    Stufe = stufe.left(2);
    SEKI = !Stufe.isEmpty() && Stufe.at(0).isDigit();
    vorstuf = Stufe.compare(QLatin1String("Vo"), Qt::CaseInsensitive) == 0;

    if (SEKI && !hatKlassen(Jhrg))
        MsgBox(QStringLiteral("Die Klassen müssen noch eingerichtet werden."));

    a.grossArea = grosserBereich(SEKI, Stufe);
    a.wp14 = a.grossArea == 6 ? vs : faecher;

    Fachfolge1 = a.wp12;
    zerlegeFolge(Fachfolge1, QStringLiteral(","), 1);
    doppelteMelden(1, QStringLiteral("Identische Fachkürzel in WP1/2: Bitte löschen."));
    Fachfolge2 = a.wp34;
    zerlegeFolge(Fachfolge2, QStringLiteral(","), 2);
    doppelteMelden(2, QStringLiteral("Identische Fachkürzel in WP3/4: Bitte löschen."));
    if (a.grossArea == 6) {
        FachfolgeVS = a.wp14;
        zerlegeFolge(FachfolgeVS, QStringLiteral(","), 6);
    } else {
        Fachfolge = a.wp14;
        zerlegeFolge(Fachfolge, QStringLiteral(","), 3);
    }
    doppelteMelden(a.grossArea, QStringLiteral("Identische Fachkürzel im gr. Bereich: Bitte löschen."));
    FachfolgeA1 = a.wpa1;
    zerlegeFolge(FachfolgeA1, QStringLiteral(","), 4);
    doppelteMelden(4, QStringLiteral("Identische Fachkürzel in WP3: Bitte löschen."));
    if (FaecherAnz[4] > 4)
        MsgBox(QStringLiteral("Es sind zu viele Fächer im WP-Bereich 3. Höchstens 4 Fächer sind möglich."));
    FachfolgeA2 = a.wpa2;
    zerlegeFolge(FachfolgeA2, QStringLiteral(","), 5);
    doppelteMelden(5, QStringLiteral("Identische Fachkürzel in WP4: Bitte löschen."));
    if (FaecherAnz[5] > 4)
        MsgBox(QStringLiteral("Es sind zu viele Fächer im WP-Bereich 4. Höchstens 4 Fächer sind möglich."));
    return a;
}

bool loeschen(const QString &jahrgang)
{
    static const char *const tabellen[] = {"Schueler", "Kurse",      "SchKurse", "Jahrgaenge",
                                           "SchWahl_I", "SchWahl_II", "Klassen"};
    return Db::transaction([&] {
        for (const char *t : tabellen)
            Db::exec(QStringLiteral("DELETE FROM %1 WHERE Jahrgang = ?").arg(QLatin1String(t)), {jahrgang});
    });
}

bool loeschWahl(const QString &jahrgang, const QString &fach, const QString &tabelle, int area)
{
    if (tabelle != QLatin1String("SchWahl_I"))
        return false;
    return Db::transaction([&] {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, Fach1, Fach2, Fach3, Fach4 FROM SchWahl_I "
                                              "WHERE Jahrgang = ? AND Art = ?"),
                               {jahrgang, area});
        while (q.next()) {
            for (int slot = 1; slot <= 4; ++slot) {
                if (q.value(slot).toString().compare(fach, Qt::CaseInsensitive) != 0)
                    continue;
                Db::exec(QStringLiteral("UPDATE SchWahl_I SET Fach%1 = '', R%1 = 0 WHERE rowid = ?").arg(slot),
                         {q.value(0)});
                break;
            }
        }
    });
}

bool loeschWahl1(const QString &jahrgang, const QString &fach, const QString &tabelle, int area)
{
    if (tabelle != QLatin1String("SchWahl_II"))
        return false;
    return Db::transaction([&] {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, Fach FROM SchWahl_II WHERE Jahrgang = ? AND Art = ?"),
                               {jahrgang, QString::number(area)});
        QVariantList weg;
        while (q.next())
            if (q.value(1).toString().compare(fach, Qt::CaseInsensitive) == 0)
                weg << q.value(0);
        for (const QVariant &id : weg)
            Db::exec(QStringLiteral("DELETE FROM SchWahl_II WHERE rowid = ?"), {id});
    });
}

} // namespace JahrgangDaten
