#pragma once
// The code-list fields of a year-group window, each with the area whose
// stored list it shows and the text it showed as stored: what differs is
// the user's, not yet saved. A list changed elsewhere is shown at once in a
// field the user left, and taken into a typed one where it only renamed
// codes.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPlainTextEdit;
class ScopeGuard;
struct Jahrgang;
namespace Db {
class Stand;
}

class Listenfelder {
public:
    struct Feld {
        QPlainTextEdit *feld;
        int area;
    };
    // The fields show the stored lists of j.
    void zeigen(const QList<Feld> &felder, const Jahrgang &j);
    // The fields show the lists of no year group: nothing there is saved.
    void keine();
    // After the window's save: the fields show what is stored.
    void gespeichert();
    // Whether a field holds input of the user.
    bool getippt() const;
    // The stored lists of j (the same year group) taken in: a field the
    // user left shows its stored list, a typed one keeps its input with the
    // codes renamed meanwhile renamed. False, and nothing changes, when a
    // typed list was changed otherwise (a code added or dropped).
    bool uebernehmen(const Jahrgang &j);
    // The guard holds the lists of the areas (ScopeGuard::haeltListen): a
    // change elsewhere is shown at once (zeigen) or taken in keeping the
    // typed lists, and stand, what the window's save writes over, is read
    // anew. During the window's own action (eigen) the notice is its own:
    // the window shows what it stored.
    void halten(ScopeGuard &guard, const QList<int> &areas, std::function<void()> zeigen, Db::Stand &stand,
                const bool &eigen);

private:
    QList<Feld> m_felder;
    QStringList m_geladen;
};
