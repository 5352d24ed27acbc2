/*
 * Looks up the students of a year group by name or number and words the messages about them.
 * gleichnamige is the core: it binds both names through feld and compares them in SQL with the
 * collation NAME. fuerZeile turns its result into one student number or an entry in the import's
 * Bilanz, and mehrfachUnter uses it to gather everyone behind a name held more than once. kennung
 * and kennungen supply the part of a text that tells namesakes apart. The functions keep no state
 * between calls.
 */
#include "common/text/Namenssuche.h"

#include "common/db/Db.h"
#include "common/text/Kurzname.h"
#include "common/text/Namensform.h"
#include "common/text/TextUtil.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <vector>

namespace Namenssuche {

namespace {
// A name as bound: as stored, and never NULL, so an empty field matches one
// stored empty or NULL.
QVariant feld(const QString &s)
{
    const QString name = Namensform::bereinigt(s);
    // A null QString would be bound as SQL NULL, and a comparison with NULL is true for no row.
    return name.isNull() ? QString(QLatin1String("")) : name;
}
} // namespace

QList<Schueler> gleichnamige(const QString &jahrgang, const QString &name, const QString &vorname)
{
    QList<Schueler> out;
    QSet<qint64> gesehen;
    // COALESCE on the column side does for stored NULLs what feld does for the bound values.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, Name, Vorname, COALESCE(Klasse, '') FROM Schueler "
                                          "WHERE Jahrgang = ? AND COALESCE(Name, '') = ? COLLATE NAME "
                                          "AND COALESCE(Vorname, '') = ? COLLATE NAME "
                                          "ORDER BY rowid"),
                           {jahrgang, feld(name), feld(vorname)});
    while (Db::next(q)) {
        const qint64 nr = q.value(0).toLongLong();
        // Several rows may carry one number. Counting each would make one student look like two of
        // a name, and fuerZeile would then store nothing for him; the row with the lowest rowid
        // stands for him.
        if (gesehen.contains(nr))
            continue;
        gesehen.insert(nr);
        out.append({nr, Namensform::bereinigt(q.value(1).toString()), Namensform::bereinigt(q.value(2).toString()),
                    q.value(3).toString()});
    }
    return out;
}

QString kennung(const Schueler &s)
{
    const QString nr = QStringLiteral("Nr. %1").arg(s.nummer);
    // klasse comes from the table as it is stored, so blanks alone count as no class.
    return s.klasse.trimmed().isEmpty() ? nr : nr + QStringLiteral(", Klasse ") + s.klasse.trimmed();
}

QString kennungen(const QList<Schueler> &s)
{
    QStringList teile;
    for (const Schueler &x : s)
        teile << kennung(x);
    return teile.join(QStringLiteral("; "));
}

QString benannt(const Schueler &s) { return QStringLiteral("%1 (%2)").arg(Kurzname::voll(s.name, s.vorname), kennung(s)); }

QStringList benannt(const QString &jahrgang, const QList<qint64> &nummern)
{
    if (nummern.isEmpty())
        return {};
    // One read of the whole year group serves all numbers; the order of the result comes from
    // nummern, not from the query.
    QHash<qint64, QString> namen;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, Name, Vorname, COALESCE(Klasse, '') FROM Schueler "
                                          "WHERE Jahrgang = ? ORDER BY rowid"),
                           {jahrgang});
    while (Db::next(q)) {
        const qint64 nr = q.value(0).toLongLong();
        if (!namen.contains(nr))
            namen.insert(nr, benannt({nr, q.value(1).toString(), q.value(2).toString(), q.value(3).toString()}));
    }
    QStringList out;
    for (const qint64 nr : nummern)
        if (namen.contains(nr))
            out << namen.value(nr);
    return out;
}

QString aufzaehlung(const QStringList &namen, const QString &trenner)
{
    constexpr int Hoechstens = 10;
    // Twelve names give the first ten and " und 2 weitere"; ten are still listed in full.
    if (namen.size() > Hoechstens)
        return namen.mid(0, Hoechstens).join(trenner) + QStringLiteral(" und %1 weitere").arg(namen.size() - Hoechstens);
    // value(0) yields an empty text for an empty list, where last() below needs at least one
    // entry.
    if (namen.size() < 2)
        return namen.value(0);
    return namen.mid(0, namen.size() - 1).join(trenner) + QStringLiteral(" und ") + namen.last();
}

QString mitName(const QString &code, const QString &name)
{
    if (name.trimmed().isEmpty())
        return code;
    return code.trimmed().isEmpty() ? name : QStringLiteral("%1 (%2)").arg(code, name);
}

QString mal(int n)
{
    switch (n) {
    case 1:
        return QStringLiteral("einmal");
    case 2:
        return QStringLiteral("zweimal");
    case 3:
        return QStringLiteral("dreimal");
    case 4:
        return QStringLiteral("viermal");
    default:
        return QStringLiteral("%1-mal").arg(n);
    }
}

QString mehrfachText(const QList<Schueler> &s)
{
    const QString name = s.isEmpty() ? QString() : Kurzname::voll(s.first().name, s.first().vorname);
    return QStringLiteral("%1 gibt es %2 im Jahrgang (%3); bitte von Hand eintragen.")
        .arg(name, mal(int(s.size())), kennungen(s));
}

QStringList mehrfachUnter(const QString &jahrgang, const QList<qint64> &neu)
{
    if (neu.isEmpty())
        return {};
    const QSet<qint64> neue(neu.cbegin(), neu.cend());
    std::vector<std::pair<QString, QString>> namen;
    // COUNT(DISTINCT SchNummer) leaves out a single student with several rows. A group may hold
    // spellings that differ in blanks; whichever of them SQL hands over, bereinigt makes it the
    // same name.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT COALESCE(Name, ''), COALESCE(Vorname, '') FROM Schueler WHERE Jahrgang = ? "
                                          "GROUP BY COALESCE(Name, '') COLLATE NAME, COALESCE(Vorname, '') COLLATE NAME "
                                          "HAVING COUNT(DISTINCT SchNummer) > 1"),
                           {jahrgang});
    while (Db::next(q))
        namen.push_back({Namensform::bereinigt(q.value(0).toString()), Namensform::bereinigt(q.value(1).toString())});
    // GROUP BY gives no German name order, so the names are sorted here.
    std::stable_sort(namen.begin(), namen.end(), [](const auto &a, const auto &b) {
        return globalsModule::schuelerLess(a.first, a.second, b.first, b.second);
    });
    QStringList out;
    for (const auto &[name, vorname] : namen) {
        const QList<Schueler> s = gleichnamige(jahrgang, name, vorname);
        // Namesakes are reported only if one of them is among neu: with numbers 1 and 7 under one
        // name and neu holding 7, both are listed.
        if (std::any_of(s.cbegin(), s.cend(), [&](const Schueler &x) { return neue.contains(x.nummer); }))
            out << QStringLiteral("%1 (%2)").arg(Kurzname::voll(name, vorname), kennungen(s));
    }
    return out;
}

QString mehrfachHinweis(const QStringList &namen)
{
    if (namen.isEmpty())
        return {};
    return QStringLiteral("Schüler gleichen Namens, jetzt mehrmals im Jahrgang: %1. Wahldateien tragen für sie nichts "
                          "ein; ihre Wahlen bitte von Hand eintragen.")
        .arg(namen.join(QStringLiteral("; ")));
}

QString neuHinweis(const QStringList &namen)
{
    if (namen.isEmpty())
        return {};
    constexpr int Hoechstens = 20;
    QString text = QStringLiteral("Neu im Jahrgang: ") + namen.mid(0, Hoechstens).join(QStringLiteral("; "));
    if (namen.size() > Hoechstens)
        text += QStringLiteral(" … und %1 weitere").arg(namen.size() - Hoechstens);
    return text + QLatin1Char('.');
}

qint64 fuerZeile(const QString &jahrgang, const QString &name, const QString &vorname, int zeile,
                 Textdatei::Bilanz &bilanz, const QString &fehlt)
{
    const QList<Schueler> treffer = gleichnamige(jahrgang, name, vorname);
    if (treffer.isEmpty()) {
        bilanz.ueberspringe(zeile, fehlt);
        return 0;
    }
    // Taking the first of several would enter the line for a student picked by row order alone.
    if (treffer.size() > 1) {
        bilanz.uebergehe(zeile, mehrfachText(treffer));
        return 0;
    }
    return treffer.first().nummer;
}

} // namespace Namenssuche
