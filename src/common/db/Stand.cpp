/*
 * Detects whether stored rows changed between loading and saving by comparing SHA-256 fingerprints
 * of query results. Loading runs each query and keeps its fingerprint, row count and tables beside
 * its text and parameters; a check runs the same query again and compares. A counter shared by the
 * whole file covers replacement of the database, which equal rows could not reveal. pruefen()
 * turns a difference into a thrown Veraltet, and veraltetMelden() hands its message to the
 * innermost living VeraltetAbfangen or shows it.
 */
#include "common/db/Stand.h"

#include "common/dialogs/Dialogs.h"

#include <QCryptographicHash>
#include <QSqlRecord>

namespace Db {

namespace {
quint64 g_generation = 0;
VeraltetAbfangen *g_abfangen = nullptr;

// A value as bytes that tell NULL, an empty text and 0 apart.
void hineinnehmen(QCryptographicHash &h, const QVariant &v)
{
    // The letter in front separates the cases: NULL becomes "N", an empty text "T", 0 "T0" and the
    // text "N" "TN". A number and a text spelled alike count as equal.
    QByteArray b;
    if (v.isNull())
        b = QByteArrayLiteral("N");
    else if (v.userType() == QMetaType::QByteArray)
        b = QByteArrayLiteral("B") + v.toByteArray();
    else
        b = QByteArrayLiteral("T") + v.toString().toUtf8();
    // The length keeps neighbouring values apart: "ab", "c" is hashed as 3:Tab2:Tc, but "a", "bc"
    // as 2:Ta3:Tbc.
    const QByteArray laenge = QByteArray::number(b.size()) + ':';
    h.addData(laenge);
    h.addData(b);
}
} // namespace

quint64 dateiGeneration() { return g_generation; }
void dateiErsetzt() { ++g_generation; }

Stand::Stand(QString was, QString sql, QVariantList params)
{
    dazu(std::move(was), std::move(sql), std::move(params));
}

Stand Stand::ungelesen()
{
    Stand s;
    s.m_ungelesen = true;
    return s;
}

Stand &Stand::dazu(QString was, QString sql, QVariantList params)
{
    // Only the first query sets the generation. A Stand whose queries were read partly before and
    // partly after a replacement so keeps the older number and is refused.
    if (m_teile.empty())
        m_generation = g_generation;
    Teil t {std::move(was), std::move(sql), std::move(params), {}, 0, {}};
    lesen(t);
    m_teile.push_back(std::move(t));
    return *this;
}

Stand &Stand::dazu(const Stand &andere)
{
    m_ungelesen = m_ungelesen || andere.m_ungelesen;
    if (andere.m_teile.empty())
        return *this;
    if (m_teile.empty())
        m_generation = andere.m_generation;
    else
        m_generation = std::min(m_generation, andere.m_generation);
    // The parts come with the fingerprints of their own loading; reading them anew here would hide
    // what changed since.
    m_teile.insert(m_teile.end(), andere.m_teile.begin(), andere.m_teile.end());
    return *this;
}

void Stand::lesen(Teil &t, const Zurueck &zurueck)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    const Lesespur spur;
    QSqlQuery q = exec(t.sql, t.params);
    t.tabellen = spur.tabellen();
    qint64 zeilen = 0;
    while (next(q)) {
        ++zeilen;
        const int spalten = q.record().count();
        // Marks where a row begins, so two rows of one column differ from one row of two. Row
        // order enters the hash too, hence the fixed ORDER BY.
        h.addData(QByteArrayLiteral("|"));
        for (int c = 0; c < spalten; ++c)
            hineinnehmen(h, zurueck ? zurueck(q.value(c)) : q.value(c));
    }
    t.fingerabdruck = h.result();
    t.zeilen = zeilen;
}

QString Stand::aenderung() const { return aenderung(Zurueck()); }

QString Stand::aenderung(const Zurueck &zurueck) const
{
    // Must come before the test for no parts: ungelesen() has none either and would otherwise pass
    // as nothing loaded.
    if (m_ungelesen)
        return StandTexte::nichtGelesen();
    if (m_teile.empty())
        return {};
    if (m_generation != g_generation)
        return StandTexte::dateiErsetzt();
    for (const Teil &t : m_teile) {
        Teil jetzt {t.was, t.sql, t.params, {}, 0, {}};
        lesen(jetzt, zurueck);
        if (jetzt.fingerabdruck == t.fingerabdruck)
            continue;
        // "Deleted" is said only when no row is left of at least one; two rows gone out of three
        // are reported as a change.
        return jetzt.zeilen == 0 && t.zeilen > 0 ? StandTexte::geloescht(t.was) : StandTexte::geaendert(t.was);
    }
    return {};
}

bool Stand::unveraendert() const { return aenderung().isEmpty(); }

QSet<QString> Stand::tabellen() const
{
    QSet<QString> alle;
    for (const Teil &t : m_teile)
        alle.unite(t.tabellen);
    return alle;
}

bool Stand::liest(const QSet<QString> &tabellen) const
{
    for (const Teil &t : m_teile)
        if (t.tabellen.intersects(tabellen))
            return true;
    return false;
}

QString Stand::wasGeaendert() const
{
    if (m_ungelesen || m_generation != g_generation)
        return {};
    for (const Teil &t : m_teile) {
        Teil jetzt {t.was, t.sql, t.params, {}, 0, {}};
        lesen(jetzt);
        if (jetzt.fingerabdruck != t.fingerabdruck)
            return t.was;
    }
    return {};
}

void Stand::pruefen() const
{
    const QString text = aenderung();
    if (!text.isEmpty())
        throw Veraltet(text);
}

void Stand::erneuern()
{
    for (Teil &t : m_teile)
        lesen(t);
    // Set last: if a read above throws, the old number stays, and a Stand from before a
    // replacement is still refused.
    m_generation = g_generation;
}

namespace StandTexte {
QString geaendert(const QString &was)
{
    return QStringLiteral("Inzwischen wurde an anderer Stelle geändert: %1. Es wurde nichts gespeichert.").arg(was);
}
QString geloescht(const QString &was)
{
    return QStringLiteral("Inzwischen wurde an anderer Stelle gelöscht: %1. Es wurde nichts gespeichert.").arg(was);
}
QString dateiErsetzt()
{
    return QStringLiteral("Inzwischen ist die Datenbank durch eine Sicherungskopie ersetzt worden. Es wurde nichts "
                          "gespeichert.");
}
QString nichtGelesen()
{
    return QStringLiteral("Was dieses Fenster zeigt, konnte nicht vollständig gelesen werden. Es wurde nichts "
                          "gespeichert.");
}
} // namespace StandTexte

// Instances form a stack through m_vorher, so they must end in reverse order of creation, as local
// variables do.
VeraltetAbfangen::VeraltetAbfangen() : m_vorher(g_abfangen) { g_abfangen = this; }
VeraltetAbfangen::~VeraltetAbfangen() { g_abfangen = m_vorher; }

void veraltetMelden(const Veraltet &v)
{
    if (g_abfangen)
        g_abfangen->m_meldung = v.message;
    else
        globalsModule::MsgBox(v.message + QStringLiteral(" Bitte das Fenster schließen und neu öffnen."));
}

} // namespace Db
