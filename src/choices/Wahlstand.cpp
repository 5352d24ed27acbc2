/*
 * Remembers what was loaded of one student and tells later whether the database still says the
 * same. The constructor gives Db::Stand a query for the student and, for the areas named in the
 * Umfang, queries for choices and memberships. A store calls pruefen() within its transaction,
 * which throws the text of aenderung() as Db::Veraltet. After a window's own write,
 * eigeneAenderung() brings the snapshot up to date.
 */
#include "choices/Wahlstand.h"

#include "common/db/Db.h"
#include "common/text/Lookups.h"

#include <QStringList>

namespace {

// "(?, ?, …)" for the areas, and the areas as bound values (as text for the
// text column of SchWahl_II).
QString marken(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return QLatin1Char('(') + m.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The order is fixed: year group, student, areas. The queries using it must place their markers
// alike, with as many from marken() as there are areas.
QVariantList werte(const QString &jahrgang, qint64 sch, const QList<int> &areas, bool alsText)
{
    QVariantList v {jahrgang, sch};
    for (const int a : areas)
        v << (alsText ? QVariant(QString::number(a)) : QVariant(a));
    return v;
}

// Asks for number and year group together, so a student moved to another year group counts as
// missing.
bool vorhanden(const QString &jahrgang, qint64 sch)
{
    return Db::scalar(QStringLiteral("SELECT 1 FROM Schueler WHERE SchNummer = ? AND Jahrgang = ? LIMIT 1"), {sch, jahrgang})
        .isValid();
}

} // namespace

// The name is fetched now, so that a message can still give it after the student has been deleted.
// An empty area list leaves its table unwatched. Memberships are counted by area, subject and
// kind: two courses of one subject and kind give one line with count 2, and leaving one of them
// makes it 1, which is a change.
Wahlstand::Wahlstand(const QString &jahrgang, qint64 sch, const Umfang &umfang) : m_jahrgang(jahrgang), m_sch(sch)
{
    const QString name = globalsModule::schuelerImText(jahrgang, sch);
    m_wer = QStringLiteral("der Schüler ") + name;
    m_stand = Db::Stand(m_wer, QStringLiteral("SELECT SchNummer FROM Schueler WHERE SchNummer = ? AND Jahrgang = ?"),
                        {sch, jahrgang});
    const QString von = QStringLiteral(" von ") + name;
    if (!umfang.wahlenI.isEmpty())
        m_stand.dazu(QStringLiteral("die Wahlen") + von,
                     QStringLiteral("SELECT Art, Fach1, R1, Fach2, R2, Fach3, R3, Fach4, R4 FROM SchWahl_I WHERE Jahrgang = ? "
                                    "AND SchNummer = ? AND Art IN %1 ORDER BY rowid")
                         .arg(marken(int(umfang.wahlenI.size()))),
                     werte(jahrgang, sch, umfang.wahlenI, false));
    if (!umfang.wahlenII.isEmpty())
        m_stand.dazu(QStringLiteral("die Wahlen") + von,
                     QStringLiteral("SELECT Art, Fach, Kursart FROM SchWahl_II WHERE Jahrgang = ? AND SchNummer = ? "
                                    "AND Art IN %1 ORDER BY rowid")
                         .arg(marken(int(umfang.wahlenII.size()))),
                     werte(jahrgang, sch, umfang.wahlenII, true));
    // By subject and kind of course, not by course: a store keeps the
    // student in whichever course of a chosen subject's kind he sits in, so
    // a move to another course of it (the blocking's save) is nothing it
    // writes over; joined, left or another kind is.
    if (!umfang.kurse.isEmpty())
        m_stand.dazu(QStringLiteral("die Kurszuordnungen") + von,
                     QStringLiteral("SELECT S.Art, COALESCE(K.FachKuerzel, '') AS Fach, COALESCE(K.KursArt, '') AS Kind, "
                                    "COUNT(*) FROM SchKurse S LEFT JOIN Kurse K ON K.KursNummer = S.KursNummer AND "
                                    "K.Jahrgang = S.Jahrgang WHERE S.Jahrgang = ? AND S.SchNummer = ? AND S.Art IN %1 "
                                    "GROUP BY S.Art, Fach, Kind ORDER BY S.Art, Fach, Kind")
                         .arg(marken(int(umfang.kurse.size()))),
                     werte(jahrgang, sch, umfang.kurse, false));
}

Wahlstand Wahlstand::ungelesen(const QString &jahrgang, qint64 sch)
{
    Wahlstand s;
    s.m_jahrgang = jahrgang;
    s.m_sch = sch;
    // Named by number, so no lookup of the name is needed here.
    s.m_wer = QStringLiteral("der Schüler Nr. %1").arg(sch);
    s.m_stand = Db::Stand::ungelesen();
    return s;
}

// Gives the message for the user, or an empty text when nothing has changed. Comparing alone would
// miss a student who was already gone at loading, since no row then and no row now are equal;
// hence the second question to vorhanden().
QString Wahlstand::aenderung(const Db::Stand::Zurueck &zurueck) const
{
    // Number 0 means no student: there is nothing to compare, and pruefen() lets the store go on.
    if (m_sch == 0)
        return {};
    const QString text = m_stand.aenderung(zurueck);
    if (!text.isEmpty())
        return text;
    // Missing already when he was shown.
    if (!vorhanden(m_jahrgang, m_sch))
        return Db::StandTexte::geloescht(m_wer);
    return {};
}

void Wahlstand::pruefen() const
{
    const QString text = aenderung();
    if (!text.isEmpty())
        throw Db::Veraltet(text);
}

// For callers without a snapshot: checks only that the student still exists in the year group, not
// whether his choices changed.
void Wahlstand::schuelerPruefen(const QString &jahrgang, qint64 sch)
{
    if (!vorhanden(jahrgang, sch))
        throw Db::Veraltet(Db::StandTexte::geloescht(QStringLiteral("der Schüler Nr. %1").arg(sch)));
}

void Wahlstand::erneuern()
{
    if (m_sch != 0)
        m_stand.erneuern();
}

void Wahlstand::eigeneAenderung(const std::function<void()> &aendern)
{
    // Asked before the window's own write, because afterwards its change could not be told from a
    // foreign one. If something foreign had changed already, the old snapshot stays; renewing it
    // would hide that change from the next pruefen(). Starting with false keeps the old snapshot
    // also when the read does not get as far as setting it.
    bool aktuell = false;
    Db::read([&] { aktuell = aenderung().isEmpty(); });
    aendern();
    if (aktuell)
        Db::read([&] { erneuern(); });
}

namespace Wahlstandtexte {
QString geloescht(const QString &name)
{
    return QStringLiteral("Der Schüler %1 ist inzwischen an anderer Stelle gelöscht worden. Das Fenster zeigt ihn nicht "
                          "mehr.")
        .arg(name);
}
} // namespace Wahlstandtexte
