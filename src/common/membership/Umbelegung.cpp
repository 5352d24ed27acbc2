/*
 * Carries out course moves in memory and writes only the difference. The constructor loads the
 * courses of the area and of area 8 with their memberships; aus flags memberships as gone, in
 * appends new ones, and both adjust the sizes of the loaded courses. schreiben then turns the
 * flags and the joining list into deletes, inserts and size updates. A missing base course is the
 * exception: it goes to the database during in, because its number is needed at once.
 */
#include "common/membership/Umbelegung.h"

#include "common/db/Db.h"
#include "common/membership/KurseSchueler.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace KurseSchueler {

Umbelegung::Umbelegung(const QString &jahrgang, int area) : m_jahrgang(jahrgang), m_area(area)
{
    // The sixth column decides what a base course is: a KursNr that is NULL, empty or does not
    // start with a number casts to 0 and counts as base, while "2" does not. The rowid order
    // matters, since basiskurs takes the last match.
    QSqlQuery k = Db::exec(QStringLiteral("SELECT rowid, KursNummer, FachKuerzel, KursArt, Art, IFNULL(CAST(KursNr AS INTEGER), 0) = 0, "
                                          "IFNULL(KursSchZ, 0) FROM Kurse WHERE Jahrgang = ? AND (Art = ? OR Art = 8) ORDER BY rowid"),
                           {jahrgang, area});
    while (Db::next(k)) {
        Kurs c;
        c.rowid = k.value(0).toLongLong();
        c.nummer = k.value(1).toLongLong();
        c.fach = k.value(2).toString();
        c.kursArt = k.value(3).toString();
        c.art = k.value(4).toInt();
        c.basis = k.value(5).toBool();
        c.groesse = k.value(6).toLongLong();
        // Indexes are kept instead of pointers because basiskurs appends to m_kurse later, which
        // may move its elements. The size before push_back is the index this row gets.
        m_nachNummer[c.nummer] << int(m_kurse.size());
        m_kurse.push_back(c);
    }
    // Memberships are chosen by their course, not by their own Art, so e.art can differ from the
    // area; in checks it again.
    QSqlQuery m = Db::exec(QStringLiteral("SELECT rowid, SchNummer, KursNummer, Art FROM SchKurse WHERE Jahrgang = ? AND KursNummer IN "
                                          "(SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND (Art = ? OR Art = 8)) ORDER BY rowid"),
                           {jahrgang, jahrgang, area});
    while (Db::next(m)) {
        Mitglied e;
        e.rowid = m.value(0).toLongLong();
        e.kurs = m.value(2).toLongLong();
        e.art = m.value(3).toInt();
        m_mitglieder[m.value(1).toLongLong()].push_back(e);
    }
}

QList<int> Umbelegung::kurseMitNummer(qint64 nummer) const { return m_nachNummer.value(nummer); }

void Umbelegung::groesseAendern(qint64 nummer, qint64 um)
{
    for (const int i : kurseMitNummer(nummer)) {
        Kurs &c = m_kurse[std::size_t(i)];
        // The size never drops below 0: a stored count of 1 with um = -2 becomes 0.
        c.groesse = std::max<qint64>(0, c.groesse + um);
        c.geaendert = true;
    }
}

void Umbelegung::aus(qint64 sch, const QString &fach, const QString &kursArt)
{
    auto it = m_mitglieder.find(sch);
    if (it == m_mitglieder.end())
        return;
    // Counts rows, not courses: a student with two memberships in course 12 lowers its size by 2.
    QHash<qint64, qint64> weniger; // course number -> memberships removed
    for (Mitglied &e : *it) {
        if (e.weg)
            continue;
        const QList<int> kurse = kurseMitNummer(e.kurs);
        // The area is taken from the course row here, not from the membership's Art.
        const bool trifft = std::any_of(kurse.cbegin(), kurse.cend(), [&](int i) {
            const Kurs &c = m_kurse[std::size_t(i)];
            return c.fach == fach && c.kursArt == kursArt && (c.art == m_area || c.art == 8);
        });
        if (trifft) {
            e.weg = true;
            ++weniger[e.kurs];
        }
    }
    for (auto w = weniger.cbegin(); w != weniger.cend(); ++w)
        groesseAendern(w.key(), -w.value());
}

qint64 Umbelegung::basiskurs(const QString &fach, const QString &kursArt)
{
    // The last base course read, as SchInKursFach takes it.
    for (auto c = m_kurse.crbegin(); c != m_kurse.crend(); ++c)
        if (c->art == m_area && c->basis && c->fach == fach && c->kursArt == kursArt)
            return c->nummer;
    // The new course is appended as base with size 0, so the next call for the same subject and
    // kind finds it and creates no second one.
    Kurs c;
    c.nummer = neuerBasiskurs(m_jahrgang, fach, kursArt, m_area);
    // Has to follow neuerBasiskurs directly. Another insert on this connection in between would
    // give a foreign rowid, and schreiben would then update the size of the wrong row.
    c.rowid = Db::scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    c.fach = fach;
    c.kursArt = kursArt;
    c.art = m_area;
    c.basis = true;
    m_nachNummer[c.nummer] << int(m_kurse.size());
    m_kurse.push_back(c);
    return c.nummer;
}

void Umbelegung::in(qint64 sch, const QString &fach, const QString &kursArt)
{
    if (fach.trimmed().isEmpty())
        return;
    // The reference stays valid to the end, as neither basiskurs nor groesseAendern touches
    // m_mitglieder.
    std::vector<Mitglied> &eigene = m_mitglieder[sch];
    for (const Mitglied &e : eigene) {
        // A seat in an area 8 course does not count when the object works on another area, so the
        // student still joins the base course.
        if (e.weg || e.art != m_area)
            continue;
        for (const int i : kurseMitNummer(e.kurs)) {
            const Kurs &c = m_kurse[std::size_t(i)];
            if (c.art == m_area && c.fach == fach && c.kursArt == kursArt)
                return; // he sits in one already
        }
    }
    const qint64 ziel = basiskurs(fach, kursArt);
    // rowid stays 0, which marks the membership as not stored. If aus flags it later, schreiben
    // neither inserts nor deletes it.
    Mitglied e;
    e.kurs = ziel;
    e.art = m_area;
    eigene.push_back(e);
    m_neu.emplace_back(sch, ziel);
    groesseAendern(ziel, 1);
}

void Umbelegung::schreiben()
{
    std::vector<qint64> weg;
    // New memberships still standing, in the order they were made: a
    // student's new membership that a later move took away again is the
    // first of his new ones in that course that is gone.
    QHash<qint64, std::vector<Mitglied>> neuStehend;
    for (auto it = m_mitglieder.cbegin(); it != m_mitglieder.cend(); ++it)
        for (const Mitglied &e : it.value()) {
            if (e.rowid && e.weg)
                weg.push_back(e.rowid);
            else if (!e.rowid && !e.weg)
                neuStehend[it.key()].push_back(e);
        }
    std::vector<std::pair<qint64, qint64>> einfuegen;
    // m_neu sets the insert order, since a QHash has no dependable one. Each match is used up, so
    // joining, leaving and joining course 12 again leaves two entries here but inserts one row.
    for (const auto &[sch, kurs] : m_neu) {
        std::vector<Mitglied> &stehend = neuStehend[sch];
        const auto e = std::find_if(stehend.begin(), stehend.end(), [kurs = kurs](const Mitglied &m) { return m.kurs == kurs; });
        if (e == stehend.end())
            continue;
        stehend.erase(e);
        einfuegen.emplace_back(sch, kurs);
    }

    // Small statements: the driver looks every parameter up by name.
    auto inBloecken = [](std::size_t n, const QString &kopf, const QString &marke, const std::function<QVariantList(std::size_t)> &zeile) {
        constexpr std::size_t Block = 25;
        // 60 rows become statements of 25, 25 and 10; with no rows nothing is executed.
        for (std::size_t i = 0; i < n; i += Block) {
            QStringList marken;
            QVariantList werte;
            for (std::size_t j = i; j < std::min(n, i + Block); ++j) {
                marken << marke;
                werte << zeile(j);
            }
            Db::exec(kopf.arg(marken.join(QLatin1Char(','))), werte);
        }
    };
    inBloecken(weg.size(), QStringLiteral("DELETE FROM SchKurse WHERE rowid IN (%1)"), QStringLiteral("?"),
               [&](std::size_t j) { return QVariantList {weg[j]}; });
    inBloecken(einfuegen.size(), QStringLiteral("INSERT INTO SchKurse (SchNummer, KursNummer, Jahrgang, Art) VALUES %1"),
               QStringLiteral("(?, ?, ?, ?)"),
               [&](std::size_t j) { return QVariantList {einfuegen[j].first, einfuegen[j].second, m_jahrgang, m_area}; });
    for (Kurs &c : m_kurse)
        if (c.geaendert) {
            // Writes the absolute size worked out since loading, so a change made to KursSchZ
            // elsewhere in the meantime would be overwritten.
            Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = ? WHERE rowid = ?"), {c.groesse, c.rowid});
            c.geaendert = false;
        }
    m_mitglieder.clear();
    m_neu.clear();
}

} // namespace KurseSchueler
