#pragma once
// What a window loaded of the rows its save will write over.
//
// A window keeps what it loaded and, on save, writes it back. Meanwhile
// another window, an import or a backup put back into service may have
// changed, deleted or replaced those rows; a save that writes blindly would
// undo that change or write rows for a student, course or year group that
// is gone. So a window takes a Stand of the stored rows when it loads them,
// and its save, inside its transaction and before it writes anything,
// calls pruefen(): when the stored rows are no longer the ones loaded, the
// save stops with Db::Veraltet and nothing is written.
//
//     // loading:
//     m_stand = Db::Stand(QStringLiteral("die Kurszuordnungen von Q1"),
//                         QStringLiteral("SELECT SchNummer, KursNummer FROM SchKurse WHERE Jahrgang = ? "
//                                        "ORDER BY SchNummer, KursNummer"), {jg});
//     // saving:
//     Db::transaction([&] {
//         m_stand.pruefen();
//         ... write ...
//     });
//     m_stand.erneuern(); // what the window holds now is what is stored
//
// A query lists exactly the rows (and columns) the save replaces, in a
// fixed order (ORDER BY). A Stand may hold several queries (dazu()); the
// message names the first that differs. A Stand taken before the database
// file was replaced (a backup put back into service) never passes, even
// when the backup happens to hold the same rows: the window acts on a
// database that is gone.
//
// The window shows the refusal and offers to load again: see
// common/dialogs/Speicherstand.h. Nothing here opens a dialog.
//
// Each query knows the tables it reads (SQLite names them, Db::Lesespur):
// what a window's saves check is what it follows of the changes committed
// elsewhere (ScopeGuard::folgtGelesenem), so the two cannot differ.
#include "common/db/Db.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <functional>

#include <vector>

namespace Db {

// A save stopped because what it would write over changed elsewhere. Rolled
// back like any refusal; message says what changed and that nothing was
// saved.
class Veraltet : public Refused {
public:
    using Refused::Refused;
};

// How often the database file under the connection has been replaced (a
// backup put back into service) during this run.
quint64 dateiGeneration();
// The connection holds another file now: every Stand taken before is stale.
// Called by Db::andereDatei().
void dateiErsetzt();

class Stand {
public:
    // Nothing loaded: pruefen() passes (a window that loaded nothing writes
    // over nothing).
    Stand() = default;
    // Reads the rows of sql now. was names them for the message, as a
    // phrase that can follow a colon: "die Kurszuordnungen der Blockung von
    // Q1 (Bereich 3)". A read error is thrown (Db::Error) like any read.
    Stand(QString was, QString sql, QVariantList params = {});

    // A read begun and not finished: pruefen() refuses (Veraltet, with
    // StandTexte::nichtGelesen()) until a Stand read in full takes its
    // place. A window puts it in place before it reads what its saves write
    // over, so a read that fails leaves those saves refused, never an empty
    // Stand that passes.
    static Stand ungelesen();
    // Whether the rows were read (or nothing was to be read).
    bool gelesen() const { return !m_ungelesen; }

    // One more query read now, checked after the ones before.
    Stand &dazu(QString was, QString sql, QVariantList params = {});
    // The queries of another Stand, with what it read then.
    Stand &dazu(const Stand &andere);

    bool leer() const { return m_teile.empty() && !m_ungelesen; }

    // Inside the save's transaction, before it writes: throws Veraltet when
    // a query's rows differ from those read (changed, added, deleted) or
    // the database file was replaced since.
    void pruefen() const;
    // Whether pruefen() would pass; reads like pruefen() (a read error is
    // thrown).
    bool unveraendert() const;
    // The message pruefen() would throw; empty when nothing changed.
    QString aenderung() const;
    // Maps a value read now to the one read at loading (a code renamed
    // since back to its old spelling).
    using Zurueck = std::function<QVariant(const QVariant &)>;
    // The same, with the values read now mapped back by zurueck first: the
    // rows differ only by what zurueck undoes.
    QString aenderung(const Zurueck &zurueck) const;

    // Reads every query anew: after the window's own save, what it holds
    // is what is stored.
    void erneuern();

    // The tables its queries read.
    QSet<QString> tabellen() const;
    // Whether one of its queries reads one of these tables.
    bool liest(const QSet<QString> &tabellen) const;
    // What names the first query whose rows differ from those read ("die
    // Klassen des Jahrgangs 07"); empty when none does, or when the file
    // was replaced since (which the window meets on its own way). A read
    // error is thrown.
    QString wasGeaendert() const;

private:
    struct Teil {
        QString was;
        QString sql;
        QVariantList params;
        QByteArray fingerabdruck;
        qint64 zeilen = 0;
        QSet<QString> tabellen;
    };
    static void lesen(Teil &t, const Zurueck &zurueck = {});
    std::vector<Teil> m_teile;
    quint64 m_generation = 0;
    bool m_ungelesen = false;
};

// What a refusal of Veraltet says, for a window that checks on its own.
namespace StandTexte {
QString geaendert(const QString &was);
QString geloescht(const QString &was);
QString dateiErsetzt();
QString nichtGelesen();
} // namespace StandTexte

// While one lives, a save refused with Veraltet at the outermost level is
// not shown by Db::transaction or Db::read but kept here, so the window can
// say it and offer to load again (common/dialogs/Speicherstand.h). Without one
// the refusal is shown as a message like any other.
class VeraltetAbfangen {
public:
    VeraltetAbfangen();
    ~VeraltetAbfangen();
    VeraltetAbfangen(const VeraltetAbfangen &) = delete;
    VeraltetAbfangen &operator=(const VeraltetAbfangen &) = delete;
    // Whether a save was refused so while this one lived, and the message.
    bool eingetreten() const { return !m_meldung.isEmpty(); }
    const QString &meldung() const { return m_meldung; }

private:
    friend void veraltetMelden(const Veraltet &v);
    VeraltetAbfangen *m_vorher = nullptr;
    QString m_meldung;
};

// Db::transaction and Db::read at the outermost level: hands the refusal to
// the innermost VeraltetAbfangen, or shows it.
void veraltetMelden(const Veraltet &v);

} // namespace Db
