/*
 * Fills and reads the subject list of the course windows and carries unsaved input across a
 * reload. For teachers, getippt collects what was typed before the rows are read anew, the two
 * umbenennen adjust codes and course names, and zuruecksetzen puts the input back by course name.
 * beruehrt and aenderungUebernehmen decide whether a change stored elsewhere may be shown around
 * that input.
 */
#include "courses/ui/Fachliste.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/text/Lookups.h"
#include "common/ui/ScopeGuard.h"
#include "reports/Fachnamen.h"
#include "yeargroups/Kuerzel.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace Fachliste {

void einrichten(QTreeWidget *liste)
{
    QHeaderView *kopf = liste->header();
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->setStretchLastSection(true);
    kopf->setSectionsClickable(false);
    kopf->setSectionsMovable(false);
    kopf->setMinimumSectionSize(0);
    liste->setColumnWidth(0, 0);
}

void fuellen(QTreeWidget *liste, const Jahrgang &jahrgang, int area)
{
    QSignalBlocker block(liste);
    liste->clear();
    // Codes the catalogue lacks (a new year group's defaults before the
    // catalogue is filled) are said together, once.
    globalsModule::FehlendeNamen sammeln(Berichte::Fachnamen::eintragHinweis());
    Db::read([&] {
        for (const QString &code : jahrgang.liste(area))
            new QTreeWidgetItem(liste, QStringList {code, globalsModule::FachnameBl(jahrgang, code, area)});
    });
}

QStringList codes(const QTreeWidget *liste)
{
    QStringList out;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        out << liste->topLevelItem(i)->text(0);
    return out;
}

bool bleibtGezeigt(const QString &jahrgang, int art, const ScopeGuard &guard)
{
    // Areas 3 and 6 count as one here: a subject shown in 6 stays when the guard is at 3, while
    // one shown in 1 does not stay for 2.
    const auto gross = [](int a) { return a == 3 || a == 6; };
    return !jahrgang.isEmpty() && jahrgang == guard.jahrgang() && (art == guard.art() || (gross(art) && gross(guard.art())));
}

QString gewaehlt(const QTreeWidget *liste)
{
    const QList<QTreeWidgetItem *> sel = liste->selectedItems();
    return sel.isEmpty() ? QString() : sel.first()->text(0);
}

void waehlen(QTreeWidget *liste, const QString &code)
{
    for (int i = 0; !code.isEmpty() && i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(0) == code) {
            liste->setCurrentItem(liste->topLevelItem(i));
            return;
        }
}

bool uebernehmen(QTreeWidget *liste, const ScopeGuard &guard, const QString &fach, const std::function<void()> &mitEingaben)
{
    // The new code is found by comparing the rows with the guard's list, so this must run before
    // fuellen clears those rows.
    const QString neu = fach.isEmpty() ? QString() : Kuerzel::anStelle(codes(liste), guard.wert().liste(guard.art()), fach);
    if (neu.isEmpty() || (neu != fach && guard.behaelt()))
        return false;
    fuellen(liste, guard.wert(), guard.art());
    {
        // The blocker inside fuellen ended with that call, so choosing the row needs its own. It
        // ends before mitEingaben, which runs with the list's signals on.
        QSignalBlocker block(liste);
        waehlen(liste, neu);
    }
    if (neu != fach)
        mitEingaben();
    return true;
}

Getippt getippt(const std::vector<Kurssatz::Lehrer> &lehrer, const std::function<QLineEdit *(int)> &kursname)
{
    Getippt out;
    // The index is the row in the window, so lehrer and the name fields must be in the same order.
    // Each row is tested alone in a list of one.
    for (int i = 0; i < int(lehrer.size()); ++i)
        if (Kurssatz::geaendert({lehrer[std::size_t(i)]}))
            out.insert(kursname(i)->text(), lehrer[std::size_t(i)]);
    return out;
}

void umbenennen(Getippt &getippt, const Lehrercodes::Register &vorher, const Lehrercodes::Register &jetzt)
{
    // Only the typed code changes; the form keeps the teacher it loaded, which the save compares
    // against.
    for (Kurssatz::Lehrer &l : getippt)
        l.kuerzel = Lehrercodes::umbenannt(vorher, jetzt, l.kuerzel);
}

void umbenennen(Getippt &getippt, const QString &alt, const QString &neu)
{
    if (alt == neu)
        return;
    // Keys of a QHash cannot be changed in place, so a new one is built. With "Deu" becoming "De",
    // the key "Deu1" becomes "De1".
    Getippt umbenannt;
    for (auto it = getippt.cbegin(); it != getippt.cend(); ++it)
        umbenannt.insert(it.key().startsWith(alt) ? neu + it.key().mid(alt.size()) : it.key(), it.value());
    getippt = std::move(umbenannt);
}

// Rows are matched by the course name they show now, so after a rename of the subject the keys
// must have gone through umbenennen first.
void zuruecksetzen(const Getippt &getippt, std::vector<Db::Formular> &zeilen, const std::function<QLineEdit *(int)> &kursname,
                   const std::function<QLineEdit *(int)> &lehrer)
{
    for (int i = 0; i < int(zeilen.size()); ++i) {
        const auto it = getippt.constFind(kursname(i)->text());
        if (it == getippt.constEnd() || zeilen[std::size_t(i)].text(QStringLiteral("LehrerKuerzel")) == it->kuerzel)
            continue;
        zeilen[std::size_t(i)] = it->kurs;
        lehrer(i)->setText(it->kuerzel);
    }
}

bool beruehrt(const Getippt &getippt)
{
    for (const Kurssatz::Lehrer &l : getippt) {
        // The copy is read anew while l.kurs keeps what was loaded. With "Abc" loaded and "Xyz"
        // typed, a stored "Abc" or "Xyz" leaves the input untouched, but "Def" touches it.
        Db::Formular jetzt = l.kurs;
        jetzt.erneuern();
        const QString gespeichert = jetzt.text(QStringLiteral("LehrerKuerzel"));
        if (!jetzt.gefunden() || (gespeichert != l.kurs.text(QStringLiteral("LehrerKuerzel")) && gespeichert != l.kuerzel))
            return true;
    }
    return false;
}

bool aenderungUebernehmen(const ScopeGuard &guard, const QString &fach, const std::function<bool()> &beruehrt,
                          const std::function<void()> &zeigen)
{
    if (guard.behaelt())
        return true;
    bool ja = true;
    bool umbenannt = false;
    if (!Db::read([&] {
            const QStringList gespeichert = Jahrgang::laden(guard.jahrgang()).liste(guard.art());
            // An empty result means the subject is gone from the stored list, which counts as
            // touched without asking beruehrt. A rename skips that question as well.
            const QString neu = Kuerzel::anStelle(guard.wert().liste(guard.art()), gespeichert, fach);
            umbenannt = !neu.isEmpty() && neu != fach;
            ja = !umbenannt && (neu.isEmpty() || beruehrt());
        }))
        return false;
    if (umbenannt)
        return true;
    if (ja)
        return false;
    // Runs after the read has ended, and only when it succeeded and nothing touched the input.
    zeigen();
    return true;
}

Felder getippteFelder(const Felder &geladen)
{
    Felder out;
    // The pairs returned hold the text typed, not the text loaded, which is what zuruecksetzen
    // expects.
    for (const auto &[feld, text] : geladen)
        if (feld->text() != text)
            out.emplace_back(feld, feld->text());
    return out;
}

void zuruecksetzen(const Felder &getippt)
{
    for (const auto &[feld, text] : getippt)
        feld->setText(text);
}

} // namespace Fachliste
