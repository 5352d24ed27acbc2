#pragma once
// One window of the program as the test of unsaved input drives it: how it
// is opened on a row, what the user types there, what it shows of that and
// what is stored of it, and the changes and steps that reach it. Each
// folder's windows are listed in a header of their own beside this one.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"
#include "support/ui/Sicherung.h"

#include "app/ui/Routing.h"

#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

#include <functional>

namespace Ungespeichert {

struct Fenster {
    // The row's name ("KlassenJg", "WahlenA A2") and the window class as the
    // source names it.
    QString name;
    QString klasse;
    // The data the window works on, in a fresh test environment.
    std::function<void(TestEnv &)> aufbauen;
    // Opens the window as the user does and goes to the row the input is
    // for.
    std::function<QWidget *()> oeffnen;
    // The user's input, typed or clicked. Empty: the window has nothing
    // to type; it must then never ask.
    std::function<void(QWidget *)> eingeben;
    // What the window shows of the input (typed text, marks, placements).
    std::function<QString(QWidget *)> gezeigt;
    // What is stored of it, read from the database.
    std::function<QString()> gespeichert;
    // The window's save, as the user presses it.
    std::function<void(QWidget *)> speichern;
    // What gespeichert() reads once the input is stored, whole (the input
    // as shown). Empty: a row only checks that the stored value changed.
    QString eingabeGespeichert;
    // The same after a touching change that was taken in (a rename: the
    // input stored under the new code). Empty: eingabeGespeichert.
    QString beruehrtGespeichert;
    // After a backup put back with nothing unsaved, the window shows the
    // row it showed as that file holds it. False: it shows its year group
    // as just opened, and the row is chosen again (oeffnen) to type.
    bool sicherungZeigtZeile = true;
    // A window with nothing to type: statements that make a backup differ
    // in what the window shows (empty: no backup row).
    QStringList sicherungAnders;
    // The surnames of the students the window lists, top to bottom, where
    // it lists its year group's students (empty: it lists none). A year
    // group made anew shows its own students there at once.
    std::function<QStringList(QWidget *)> schueler;

    // The backup put back as a whole-school action (asked first): the
    // statements that make a backup hold the window's year group in the
    // other stage (Sicherung::andereStufe, and whatever else that copy
    // lacks). Empty: the year group has no other stage (lower secondary);
    // its rows of the question put back a copy of the same stage.
    QStringList andereStufe;
    // A window with nothing to type: what it does next on what it shows
    // after a backup put back (a move, a drop), as the user does it; it
    // checks that the action was stored. Empty: the guard's check() alone.
    std::function<void(TestEnv &, QWidget *)> naechsteAktion;
    // A window that prints what it shows: a print as the user starts it
    // (to the preview); true when a page was drawn.
    std::function<bool(QWidget *)> drucken;

    // A change made elsewhere (another window's routine, an import) that
    // touches the input: the window keeps it, names it, and refuses its
    // save. beruehrtUebernommen: the window takes the change in and the save
    // stores the input (the blocking's "Übernehmen").
    std::function<void(TestEnv &, QWidget *)> aendernBeruehrt;
    bool beruehrtUebernommen = false;
    // What the window shows of the input once it took such a change in (a
    // code typed follows its rename). Empty: the input as typed.
    QString beruehrtGezeigt;
    // A change elsewhere that does not touch it: taken in, the save stores
    // the input.
    std::function<void(TestEnv &, QWidget *)> aendernUnberuehrt;
    // Brought up again: the start window's button (array, index) and the
    // menu item; empty where the window has none.
    QString startKnopf;
    int startIndex = -1;
    QString menuePunkt;
    // The window's own navigation that replaces what it shows (another
    // student, subject, course; an action of its own that reloads).
    std::function<void(QWidget *)> navigieren;
    // The window's own action that renames what the input names (the
    // classes' "7 -> 8"): the input follows, shown as hochgestuftGezeigt,
    // and its save stores hochgestuftGespeichert. Empty: it has none.
    std::function<void(QWidget *)> hochstufen;
    QString hochgestuftGezeigt;
    QString hochgestuftGespeichert;
    // What the window itself asks before it closes with unsaved input, and
    // its buttons for storing, dropping and staying (empty: the guard's
    // question "Die Eingaben (…) sind noch nicht gespeichert.").
    QString schliessFrage;
    QStringList schliessKnoepfe {QStringLiteral("Speichern"), QStringLiteral("Verwerfen"), QStringLiteral("Abbruch")};
};

// Set: imStartfenster() chooses this year group in place of the row's own
// (a window brought up for another one, as the user does).
inline QString &stattJahrgang()
{
    static QString statt;
    return statt;
}

// Opens through the start window's button, as the user does.
inline QWidget *imStartfenster(const QString &jahrgang, const QString &knopf, int index)
{
    Bedienung::waehleImStartfenster(stattJahrgang().isEmpty() ? jahrgang : stattJahrgang());
    return Routing::bringUp(Routing::buttonRoute(knopf, index));
}

// The surnames of a student list whose second column shows them.
inline std::function<QStringList(QWidget *)> schuelerIn(const char *liste)
{
    return [liste](QWidget *w) { return Bedienung::spalte(Bedienung::ctl<QTreeWidget>(w, QString::fromLatin1(liste)), 1); };
}

// The values of the query's rows, joined with "/".
inline QString werte(const QString &sql, const QVariantList &param = {})
{
    QStringList out;
    for (const QVariantList &z : Fixture::rows(sql, param))
        for (const QVariant &v : z)
            out << v.toString();
    return out.join(QLatin1Char('/'));
}

} // namespace Ungespeichert
