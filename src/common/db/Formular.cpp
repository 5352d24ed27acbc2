/*
 * Reads one row's fields through a SELECT built from checked names, and runs the same SELECT again
 * before a save to see what is stored by then. m_werte runs parallel to m_felder; index gives the
 * shared position, and since rowid leads the SELECT, field i is result column i + 1. schreiben
 * weighs window, loaded and stored value of each field against each other. It leaves m_werte as
 * loaded, so erneuern has to follow a committed save before the next comparison.
 */
#include "common/db/Formular.h"

#include "common/db/Db.h"
#include "common/db/Stand.h"

#include <QRegularExpression>

#include <stdexcept>

namespace Db {

namespace {
// The tables a form may write; names reach the statement as text.
bool erlaubt(const QString &tabelle, const QList<Formular::Feld> &felder)
{
    static const QStringList tabellen {QStringLiteral("Kurse"),   QStringLiteral("Klassen"), QStringLiteral("Schueler"),
                                       QStringLiteral("Lehrer"),  QStringLiteral("Faecher"), QStringLiteral("Profile")};
    static const QRegularExpression name(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    if (!tabellen.contains(tabelle))
        return false;
    for (const Formular::Feld &f : felder)
        if (!name.match(f.spalte).hasMatch())
            return false;
    return true;
}

// Stored values compare as a Stand compares them: NULL is not "".
bool gleich(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.toString() == b.toString();
}
} // namespace

Formular::Formular(QString was, QString tabelle, QString bedingung, QVariantList params, QList<Feld> felder)
    : m_was(std::move(was)), m_tabelle(std::move(tabelle)), m_bedingung(std::move(bedingung)), m_params(std::move(params)),
      m_felder(std::move(felder))
{
    // An empty table name is refused here too, so only a default-constructed form has one; the
    // isEmpty tests in erneuern and schreiben are for that form.
    if (!erlaubt(m_tabelle, m_felder))
        throw std::invalid_argument("Formular: table or column not allowed");
    erneuern();
}

QString Formular::auswahl() const
{
    QStringList spalten {QStringLiteral("rowid")};
    for (const Feld &f : m_felder)
        spalten << f.spalte;
    // The three texts go in with a single arg call, so a percent sign in the condition is not
    // taken for a placeholder.
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid LIMIT 1")
        .arg(spalten.join(QStringLiteral(", ")), m_tabelle, m_bedingung);
}

void Formular::erneuern(const QStringList &spalten)
{
    if (m_tabelle.isEmpty())
        return;
    QSqlQuery q = exec(auswahl(), m_params);
    const bool da = next(q);
    // A full read also renews m_gefunden and m_generation. A partial one leaves both, so a file
    // replaced since the full read still stops the save.
    if (spalten.isEmpty()) {
        m_gefunden = da;
        m_generation = dateiGeneration();
        m_werte.clear();
        // Without a row each field still gets a NULL entry, which keeps m_werte as long as
        // m_felder.
        for (int i = 0; i < m_felder.size(); ++i)
            m_werte << (da ? q.value(i + 1) : QVariant());
        return;
    }
    for (const QString &s : spalten) {
        const int i = index(s);
        if (i >= 0 && da)
            m_werte[i] = q.value(i + 1);
    }
}

int Formular::index(const QString &spalte) const
{
    for (int i = 0; i < m_felder.size(); ++i)
        if (m_felder.at(i).spalte == spalte)
            return i;
    return -1;
}

QVariant Formular::wert(const QString &spalte) const
{
    const int i = index(spalte);
    if (i < 0 || i >= m_werte.size() || m_werte.at(i).isNull())
        return QStringLiteral("");
    return m_werte.at(i);
}

bool Formular::geaendert(const QString &spalte, const QVariant &neu) const
{
    if (!m_gefunden)
        return !neu.toString().isEmpty();
    // Compared as texts: a loaded number 5 equals a typed "5". A column the form doesn't hold
    // never counts as changed.
    return index(spalte) >= 0 && neu.toString() != text(spalte);
}

bool Formular::geaendert(const Werte &werte) const
{
    for (const auto &[spalte, neu] : werte)
        if (geaendert(spalte, neu))
            return true;
    return false;
}

int Formular::schreiben(const Werte &werte) const
{
    // Tested before the row is looked up: a row found in another file says nothing about the one
    // loaded.
    if (m_gefunden && m_generation != dateiGeneration())
        throw Veraltet(StandTexte::dateiErsetzt());
    QSqlQuery q = m_tabelle.isEmpty() ? QSqlQuery() : exec(auswahl(), m_params);
    if (!m_gefunden || m_tabelle.isEmpty() || !next(q))
        throw Veraltet(StandTexte::geloescht(m_was));
    const QVariant rowid = q.value(0);
    QStringList zuweisungen;
    QVariantList params;
    for (const auto &[spalte, neu] : werte) {
        const int i = index(spalte);
        if (i < 0 || !geaendert(spalte, neu))
            continue;
        // Stored as the window would store it: nothing to write, no conflict.
        if (!q.value(i + 1).isNull() && q.value(i + 1).toString() == neu.toString())
            continue;
        // Loaded "A", window "C": stored "A" is overwritten, stored "B" is refused, stored "C" was
        // skipped above.
        if (!gleich(q.value(i + 1), m_werte.at(i)))
            throw Veraltet(StandTexte::geaendert(QStringLiteral("%1 (%2)").arg(m_was, m_felder.at(i).name)));
        zuweisungen << spalte + QStringLiteral(" = ?");
        const QString text = neu.toString();
        // Qt binds a null QString as NULL, hence the explicit "". Other types are bound as they
        // are, so a number stays a number.
        params << (neu.userType() == QMetaType::QString ? QVariant(text.isNull() ? QStringLiteral("") : text) : neu);
    }
    if (zuweisungen.isEmpty())
        return 0;
    // Fills the last placeholder. Writing by rowid hits just the row compared above, even if the
    // condition fits several.
    params << rowid;
    exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(m_tabelle, zuweisungen.join(QStringLiteral(", "))), params);
    return int(zuweisungen.size());
}

} // namespace Db
