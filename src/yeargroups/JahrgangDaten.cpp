#include "yeargroups/JahrgangDaten.h"

#include "yeargroups/Kuerzel.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/WindowScope.h"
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
        while (Db::next(q))
            out << q.value(0).toString();
    } catch (const Db::Error &e) {
        Db::readFailed(e);
        return {};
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
    return Db::scalar(QStringLiteral("SELECT COUNT(*) FROM Klassen WHERE Jahrgang = ?"), {jahrgang}).toInt() > 0;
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
    bool klassenFehlen = false;
    try {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT JahrgNummer, Jahrgang, Stufe, JahrgWP12, JahrgWP34, "
                                              "JahrgFaecher, JahrgVS, JahrgWPA1, JahrgWPA2 FROM Jahrgaenge "
                                              "WHERE Jahrgang = ?"),
                               {name});
        if (!Db::next(q))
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
        const QString st = stufe.left(2);
        klassenFehlen = !st.isEmpty() && st.at(0).isDigit() && !hatKlassen(a.jahrgang);
    } catch (const Db::Error &e) {
        Db::readFailed(e);
        return std::nullopt; // the current year group stays as it was
    }

    Jhrg = a.jahrgang;
    Stufe = stufe.left(2);
    SEKI = !Stufe.isEmpty() && Stufe.at(0).isDigit();
    vorstuf = Stufe.compare(QLatin1String("Vo"), Qt::CaseInsensitive) == 0;

    if (klassenFehlen)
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

namespace {
// What every year group files under its name, and one table of its own.
QStringList jahrgangsTabellen(const char *eigene)
{
    return {QStringLiteral("Schueler"),   QStringLiteral("Kurse"),     QStringLiteral("SchKurse"),
            QStringLiteral("Jahrgaenge"), QStringLiteral("SchWahl_I"), QStringLiteral("SchWahl_II"),
            QString::fromLatin1(eigene)};
}
} // namespace

const QStringList &tabellenSEKI()
{
    static const QStringList t = jahrgangsTabellen("Klassen");
    return t;
}

const QStringList &tabellenOberstufe()
{
    static const QStringList t = jahrgangsTabellen("Profile");
    return t;
}

bool loeschen(const QString &jahrgang, const QStringList &tabellen)
{
    return Db::transaction([&] {
        for (const QString &t : tabellen) {
            // The table name goes into the statement: only known ones.
            if (!tabellenSEKI().contains(t) && !tabellenOberstufe().contains(t))
                throw Db::Refused(QStringLiteral("Interner Fehler: Die Tabelle %1 gehört nicht zu einem Jahrgang.").arg(t));
            Db::exec(QStringLiteral("DELETE FROM %1 WHERE Jahrgang = ?").arg(t), {jahrgang});
        }
    });
}

bool entfernen(const QString &jahrgang, const QStringList &tabellen, ScopeGuard &scope)
{
    if (!loeschen(jahrgang, tabellen))
        return false;
    // No window may go on writing to the deleted year group.
    if (Jhrg == jahrgang)
        Jhrg.clear();
    if (scope.jahrgang() == jahrgang)
        scope.recapture();
    // Every list of year groups follows, the deleting window's own too.
    emit ProgramSignals::instance().yearGroupsChanged();
    return true;
}

bool loeschWahl(const QString &jahrgang, const QString &fach, const QString &tabelle, int area)
{
    if (tabelle != QLatin1String("SchWahl_I"))
        return false;
    return Db::transaction([&] {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, Fach1, Fach2, Fach3, Fach4 FROM SchWahl_I "
                                              "WHERE Jahrgang = ? AND Art = ?"),
                               {jahrgang, area});
        while (Db::next(q)) {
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
        while (Db::next(q))
            if (q.value(1).toString().compare(fach, Qt::CaseInsensitive) == 0)
                weg << q.value(0);
        for (const QVariant &id : weg)
            Db::exec(QStringLiteral("DELETE FROM SchWahl_II WHERE rowid = ?"), {id});
    });
}

} // namespace JahrgangDaten
