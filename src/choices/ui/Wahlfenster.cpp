/*
 * Carries out what choice windows share: catching the two step keys, moving through the student
 * list, and keeping list, class filter and marks in line with changes stored elsewhere. Apart from
 * the key filter nothing here holds state of its own; it lies in the widgets, the Wahlstand and
 * the ScopeGuard passed in. A change to the students goes first through the test for a year group
 * made anew, then to the guard, which is handed one callback to follow the change and one to take
 * it in beside unsaved marks. Both end in a refill of the list that finds students again by
 * number, since rows shift and items are replaced.
 */
#include "choices/ui/Wahlfenster.h"

#include "choices/Wahlstand.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/Umbenennungen.h"
#include "common/dialogs/Dialogs.h"
#include "common/text/Lookups.h"
#include "common/text/Namensform.h"
#include "common/text/Namenssuche.h"
#include "common/ui/Namenspalte.h"
#include "yeargroups/ui/SchuelerZeile.h"
#include "common/text/Textdatei.h"
#include "common/ui/ScopeGuard.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QWidget>

// The window becomes the QObject parent, so the filter is deleted together with it.
Wahltasten::Wahltasten(QWidget *fenster, std::function<void(const QString &)> taste)
    : QObject(fenster), m_taste(std::move(taste))
{
    fenster->installEventFilter(this);
    // findChildren descends through nested controls but finds only those that exist now. Create
    // the filter after the window's controls are built; one added later would get "a" and "<"
    // before the window does.
    for (QWidget *c : fenster->findChildren<QWidget *>())
        c->installEventFilter(this);
}

void Wahltasten::beiMausdruck(QWidget *control, std::function<void()> fn)
{
    if (control)
        m_maus.insert(control, std::move(fn));
}

bool Wahltasten::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        // The press is not consumed: after the hint has run, control falls through to the base
        // class and the icon still receives its event.
        if (const auto it = m_maus.constFind(o); it != m_maus.constEnd())
            (*it)();
    } else if (e->type() == QEvent::KeyPress) {
        const QString taste = static_cast<QKeyEvent *>(e)->text();
        // The whole text of the key press is compared, so "a" and "A" match and a longer text such
        // as "ab" does not.
        if (taste.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0 || taste == QLatin1String("<")) {
            m_taste(taste);
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}

std::optional<QStringList> wahldateiWaehlen(const QString &jahrgang, const QString &kodierung, const QString &wahlen)
{
    if (!globalsModule::ConfirmEintrag(wahlen + beiAllen(jahrgang)))
        return std::nullopt;
    const QString pfad = Dialogs::service().openFile(QStringLiteral("Wählen Sie die Datei mit den Schülerwahlen"), QString(),
                                                     QStringLiteral("Textdateien (*.txt *.text)"));
    if (pfad.isEmpty())
        return std::nullopt;
    Textdatei::Inhalt datei = Textdatei::lies(pfad, kodierung);
    if (!datei.ok()) {
        globalsModule::MsgBox(datei.fehler);
        return std::nullopt;
    }
    // The explicit move is needed: a member of a local object is not moved on return by itself,
    // and the lines of the file would be copied.
    return std::move(datei.zeilen);
}

QString beiAllen(const QString &jahrgang, const QComboBox *klassenfilter)
{
    // Entry 0 is "alle Schüler", so only an index above 0 names a class; -1, an empty filter, also
    // counts as no class.
    const QString klasse = klassenfilter && klassenfilter->currentIndex() > 0
                               ? QStringLiteral(" der Klasse ") + klassenfilter->currentText()
                               : QString();
    return QStringLiteral(" bei allen Schülern") + klasse + QStringLiteral(" des Jahrgangs ") + jahrgang;
}

std::optional<QString> beiAusgewaehlten(const QString &jahrgang, const QList<qint64> &schueler)
{
    QStringList namen;
    if (!Db::read([&] { namen = Namenssuche::benannt(jahrgang, schueler); }))
        return std::nullopt;
    if (namen.isEmpty()) {
        globalsModule::MsgBox(QStringLiteral("Bitte zuerst Schüler auswählen."));
        return std::nullopt;
    }
    const QString aus = QStringLiteral(" aus dem Jahrgang ") + jahrgang;
    // The empty list has returned above, so fewer than two means exactly one name and the singular
    // phrase.
    if (namen.size() < 2)
        return QStringLiteral(" bei dem ausgewählten Schüler ") + namen.value(0) + aus;
    return QStringLiteral(" bei den %1 ausgewählten Schülern ").arg(namen.size()) + Namenssuche::aufzaehlung(namen) + aus;
}

QString schuelerUeberschrift(const QString &jahrgang, qint64 schueler)
{
    return globalsModule::schuelerMitKlasse(jahrgang, schueler);
}

void schreiten(QTreeWidget *liste, int richtung, const std::function<void()> &leeren, const std::function<void()> &zeigen)
{
    const int ziel = schrittZiel(liste, richtung);
    if (ziel < 0)
        return;
    // The grid is cleared while the old student is still selected, and the new one is shown only
    // once the selection has moved. As the move sends no change signal, zeigen has to be called
    // here.
    leeren();
    // The last argument is the row being left: from row 4 with richtung +1, ziel is 5 and 5 - 1
    // gives 4; with -1, ziel is 3 and 3 + 1 gives 4.
    zeileWechseln(liste, ziel, ziel - richtung);
    zeigen();
}

void pfeileZeigen(const QTreeWidget *liste, QWidget *zurueck, QWidget *zurueckText, QWidget *vor, QWidget *vorText)
{
    const int zeile = ersteAusgewaehlte(liste);
    const int letzte = liste->topLevelItemCount() - 1;
    // With three rows letzte is 2: row 0 hides the back pair, row 2 the forward pair, row 1
    // neither. In a list of one row, row 0 is both first and last and both pairs are hidden.
    zurueck->setVisible(zeile != 0);
    zurueckText->setVisible(zeile != 0);
    vor->setVisible(zeile != letzte);
    vorText->setVisible(zeile != letzte);
}

void schuelerWaehlen(QTreeWidget *liste, qint64 schueler)
{
    for (int r = 0; schueler != 0 && r < liste->topLevelItemCount(); ++r)
        if (schuelerNummer(liste, r) == schueler) {
            liste->setCurrentItem(liste->topLevelItem(r));
            return;
        }
}

void klassenfilterFuellen(QComboBox *filter, const QStringList &klassen)
{
    const QSignalBlocker block(filter);
    // Has to be read before clear(), which drops the current entry.
    const QString gewaehlt = filter->currentIndex() > 0 ? filter->currentText() : QString();
    filter->clear();
    filter->addItem(QStringLiteral("alle Schüler"));
    filter->addItems(klassen);
    // MatchFixedString ignores case, so "7a" is found again as "7A". With 7a chosen and only 7b
    // and 7c left the result is -1, and the filter falls back to entry 0.
    const int i = gewaehlt.isEmpty() ? -1 : filter->findText(gewaehlt, Qt::MatchFixedString);
    filter->setCurrentIndex(i > 0 ? i : 0);
}

namespace {

// The list filled anew with the rows selected before selected again; true
// when the first of them is still listed (or none was selected).
bool listeErneuern(QTreeWidget *liste, const std::function<void()> &fuellen)
{
    const int gezeigt = ersteAusgewaehlte(liste);
    const qint64 nummer = gezeigt >= 0 ? schuelerNummer(liste, gezeigt) : 0;
    QSet<qint64> gewaehlt;
    // Numbers are collected, not items or rows: the refill may destroy the items and change the
    // order.
    for (int r = 0; r < liste->topLevelItemCount(); ++r)
        if (liste->topLevelItem(r)->isSelected())
            gewaehlt.insert(schuelerNummer(liste, r));
    fuellen();
    // Blocks only the reselection below; fuellen has to keep its own changes silent.
    QSignalBlocker block(liste);
    bool da = nummer == 0;
    for (int r = 0; r < liste->topLevelItemCount(); ++r) {
        const qint64 nr = schuelerNummer(liste, r);
        if (!gewaehlt.contains(nr))
            continue;
        liste->topLevelItem(r)->setSelected(true);
        if (nr == nummer) {
            da = true;
            // NoUpdate makes the row current without touching the selection. The default command
            // could deselect the other rows that were just selected again.
            liste->setCurrentItem(liste->topLevelItem(r), 1, QItemSelectionModel::NoUpdate);
        }
    }
    return da;
}

} // namespace

bool schuelerFolgen(QTreeWidget *liste, const QString &jahrgang, const std::function<void()> &fuellen,
                    QLabel *ueberschrift, const std::function<void()> &keinSchueler)
{
    // Number and name are taken before the refill, because the item they come from may be gone
    // afterwards and the message about a deletion still needs the name.
    const int zeile = ersteAusgewaehlte(liste);
    const qint64 nr = schuelerNummer(liste, zeile);
    const QTreeWidgetItem *it = liste->topLevelItem(zeile);
    const QString name = it ? Namenspalte::voll(it, 1) : QString();
    if (listeErneuern(liste, fuellen)) {
        if (nr != 0)
            Db::read([&] { ueberschrift->setText(schuelerUeberschrift(jahrgang, nr)); });
        return true;
    }
    keinSchueler();
    bool geloescht = false;
    // A student can also drop out of the list because the class filter no longer covers him. Only
    // when no row with his number is left in this year group is he reported as deleted; if the
    // read fails, nothing is said.
    if (Db::read([&] {
            geloescht = !Db::scalar(QStringLiteral("SELECT 1 FROM Schueler WHERE SchNummer = ? AND Jahrgang = ? LIMIT 1"),
                                    {nr, jahrgang})
                             .isValid();
        })
        && geloescht)
        globalsModule::MsgBox(Wahlstandtexte::geloescht(name));
    return false;
}

QString wahlVon(const QString &ueberschrift)
{
    // A student without a class is shown with "()" above the grid; the
    // phrase names him without it.
    QString wer = ueberschrift.trimmed();
    // "Otto, Elias ()" loses its last three characters and becomes "Otto, Elias"; "Otto, Elias
    // (7a)" stays whole.
    if (wer.endsWith(QLatin1String(" ()")))
        wer.chop(3);
    return QStringLiteral("die Wahl von ") + wer;
}

void schuelerFolgenOderBehalten(ScopeGuard &guard, QTreeWidget *liste, QComboBox *klassenfilter, const QString &jahrgang,
                                const std::function<void()> &fuellen, QLabel *ueberschrift,
                                const std::function<void()> &keinSchueler)
{
    // Made anew: the list empties, the rows stay those of the old one.
    const auto leeren = [=] {
        // Noted before clearing: the result tells the caller whether there was anything to take
        // away, and so whether the user needs to be told.
        const bool gezeigt = liste->topLevelItemCount() > 0;
        keinSchueler();
        const QSignalBlocker block(liste);
        liste->clear();
        return gezeigt;
    };
    if (jahrgangNeuAngelegtFolgen(guard, leeren, fuellen))
        return;
    // The callbacks capture by value, so the year group's name and the functions are copies and do
    // not depend on this call's arguments. The widgets are held as plain pointers and must outlive
    // them.
    const auto folgen = [=] { schuelerFolgen(liste, jahrgang, fuellen, ueberschrift, keinSchueler); };
    // A move to another class, or classes renamed, leaves his choice rows
    // as they are: he stays listed.
    const auto uebernehmen = [=] {
        const qint64 nr = schuelerNummer(liste, ersteAusgewaehlte(liste));
        QVariant klasse;
        QStringList klassen;
        if (!Db::read([&] {
                klasse = Db::scalar(QStringLiteral("SELECT Klasse FROM Schueler WHERE SchNummer = ? AND Jahrgang = ?"),
                                    {nr, jahrgang});
                klassen = Jahrgang::laden(jahrgang).klassen;
            }))
            return false;
        // He is gone: what was marked for him can be stored nowhere. The
        // list drops him and says so, as for a window holding nothing.
        if (!klasse.isValid()) {
            folgen();
            return true;
        }
        {
            QSignalBlocker block(klassenfilter);
            const QString gewaehlt = klassenfilter->currentIndex() > 0 ? klassenfilter->currentText() : QString();
            // Entry 0 stays and only the classes are replaced. With signals blocked, the
            // rebuilding does not refill the list halfway through.
            while (klassenfilter->count() > 1)
                klassenfilter->removeItem(1);
            klassenfilter->addItems(klassen);
            const int i = klassenfilter->findText(gewaehlt, Qt::MatchFixedString);
            // The class stays chosen only if it still exists and is the student's own. With 7a
            // chosen and the student moved to 7b, the filter goes to entry 0, so that the refill
            // lists him again.
            klassenfilter->setCurrentIndex(
                !gewaehlt.isEmpty() && i > 0 && Namensform::gleicheKlasse(klasse.toString(), gewaehlt) ? i : 0);
        }
        // Runs after the filter is set, because the refill goes by the filter; under the old class
        // he could be missing and his marks would be dropped.
        folgen();
        return true;
    };
    guard.folgenOderBehalten(QStringLiteral("die Schüler des Jahrgangs ") + jahrgang, folgen, uebernehmen);
}

bool jahrgangNeuAngelegtFolgen(ScopeGuard &guard, const std::function<bool()> &leeren, const std::function<void()> &fuellen)
{
    const Jahrgang &geladen = guard.wert();
    if (!geladen.vorhanden)
        return false;
    Jahrgang gespeichert;
    // A failed read counts as not made anew, and the caller goes on to follow the students as
    // usual.
    if (!Db::read([&] { gespeichert = Jahrgang::laden(geladen.name); }))
        return false;
    // Deleted by the user here: none of its students stays listed.
    if (!gespeichert.vorhanden) {
        if (!guard.geloeschtZeigen())
            return false;
        if (leeren)
            leeren();
        return true;
    }
    // The name is the same in either case; only the kennung tells the loaded year group from a new
    // one under that name.
    if (gespeichert.kennung == geladen.kennung)
        return false;
    guard.folgenOderBehalten(QStringLiteral("der Jahrgang %1 (gelöscht und neu angelegt)").arg(geladen.name),
                             [&guard, leeren] {
                                 // Emptied before: said then.
                                 if (leeren && !leeren())
                                     return;
                                 guard.listenPruefen();
                             });
    // Taken on (made so by the user here): the list shows the new one's
    // students, no one of the old one stays shown.
    if (fuellen && guard.wert().kennung == gespeichert.kennung) {
        if (leeren)
            leeren();
        fuellen();
    }
    return true;
}

QString leereFaecherliste(const Jahrgang &jahrgang)
{
    return jahrgang.leereListeMeldung(jahrgang.grosserBereich(), QStringLiteral("es gibt noch keine Fächer zu wählen"));
}

void leereFaecherlisteMelden(const Jahrgang &jahrgang)
{
    if (const QString text = leereFaecherliste(jahrgang); !text.isEmpty())
        globalsModule::MsgBox(text);
}

bool ohneUmbenennungUnveraendert(Wahlstand &stand, const Umbenennungen &umbenannt)
{
    if (umbenannt.leer())
        return stand.aenderung().isEmpty();
    // Looks past the renamed codes: whatever difference remains is a real change of the rows, and
    // the loaded state must then stay as it is.
    if (!stand.aenderung(umbenannt.rueckwaerts()).isEmpty())
        return false;
    // Only after the check above; renewing first would take a change made elsewhere as loaded and
    // hide it from the next store.
    stand.erneuern();
    return true;
}

void wahlstandFolgen(ScopeGuard &guard, Wahlstand &stand, const Umbenennungen &umbenannt, std::function<void()> zeigen,
                     std::function<bool()> uebernehmen)
{
    // stand and umbenannt are captured by reference and have to live as long as the guard may call
    // these functions; zeigen and uebernehmen are moved in and belong to the callbacks.
    guard.folgtGelesenem([&stand] { return stand.stand(); }, std::move(zeigen),
                         [&stand, &umbenannt, uebernehmen = std::move(uebernehmen)] {
                             bool unveraendert = false;
                             if (Db::read([&] { unveraendert = ohneUmbenennungUnveraendert(stand, umbenannt); })
                                 && unveraendert)
                                 return true;
                             // Reached when the rows really differ or the read failed. Without an
                             // uebernehmen the result is false: the change is not taken in.
                             return uebernehmen && uebernehmen();
                         });
}
