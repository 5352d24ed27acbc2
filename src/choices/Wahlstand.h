#pragma once
// What a choice entry loaded of the student it shows, so that its store
// writes only over that: the student (that he is still in the year group),
// his choice rows of the areas the store rewrites and his memberships in
// the courses of the areas it moves him in, by subject and kind of course.
// Taken when the student is shown; the store checks it inside its
// transaction before it writes (pruefen). A student deleted meanwhile, his
// choices or memberships changed elsewhere, or a backup put back into
// service: the store stops with Db::Veraltet and writes nothing.
//
// A store never writes rows for a student who is gone: pruefen() also
// refuses when the student was missing already when he was shown (a list
// filled before he was deleted).
#include "common/db/Stand.h"

#include <QList>
#include <QString>

#include <functional>

class Wahlstand {
public:
    // The rows of the student a store writes over, by area.
    struct Umfang {
        QList<int> wahlenI;  // his SchWahl_I rows of these areas
        QList<int> wahlenII; // his SchWahl_II rows of these areas
        QList<int> kurse;    // his SchKurse rows of these areas
    };

    // Nothing shown: pruefen() passes.
    Wahlstand() = default;
    // Reads the rows now. Throws Db::Error.
    Wahlstand(const QString &jahrgang, qint64 sch, const Umfang &umfang);

    // The student shown before his rows are read: pruefen() refuses until a
    // Wahlstand read in full takes its place, so a read that fails leaves
    // the store refused (Db::Stand::ungelesen()).
    static Wahlstand ungelesen(const QString &jahrgang, qint64 sch);

    bool leer() const { return m_sch == 0; }
    qint64 schueler() const { return m_sch; }
    // The rows as read, for the window that follows them
    // (ScopeGuard::folgtGelesenem).
    const Db::Stand &stand() const { return m_stand; }

    // Inside the store's transaction, before it writes: throws Db::Veraltet
    // when the rows differ from those read, the database file was replaced,
    // or the student is not in the year group.
    void pruefen() const;
    // The message pruefen() would throw; empty when the store may write.
    // zurueck: what the rows read now may differ by (Db::Stand). Throws
    // Db::Error.
    QString aenderung(const Db::Stand::Zurueck &zurueck = {}) const;
    // The student check alone, for a store that holds no Wahlstand of each
    // student it writes for (a drop of the substitute choices): inside its
    // transaction, throws Db::Veraltet when the student is not in the year
    // group, gone since or missing already when shown.
    static void schuelerPruefen(const QString &jahrgang, qint64 sch);
    // Reads the rows anew, after the window's own store. Throws Db::Error.
    void erneuern();
    // Runs an action of the window itself that changes the student's rows
    // without showing him anew (a bulk entry, a rebuild of the
    // memberships), and then takes what is stored as loaded, unless the
    // rows had been changed elsewhere before: that stays noticed. Reads in
    // read actions of their own.
    void eigeneAenderung(const std::function<void()> &aendern);

private:
    QString m_jahrgang;
    qint64 m_sch = 0;
    QString m_wer; // "der Schüler Name, Vorname"
    Db::Stand m_stand;
};

namespace Wahlstandtexte {
// What a choice window says when the student it showed was deleted
// elsewhere: his name as the list showed it ("Name, Vorname").
QString geloescht(const QString &name);
} // namespace Wahlstandtexte
