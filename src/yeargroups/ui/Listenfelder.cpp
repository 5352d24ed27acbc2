/*
 * Tells typed text from stored text in a window's code-list fields by comparing each field with a
 * baseline in m_geladen, kept index for index with m_felder. Showing the lists sets fields and
 * baseline together, and a save moves the baseline up to the current text. When lists change
 * elsewhere, the callbacks registered with the guard either show everything anew or merge the
 * change into the typed text, and then renew the Stand.
 */
#include "yeargroups/ui/Listenfelder.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/Stand.h"
#include "common/ui/ScopeGuard.h"
#include "yeargroups/Kuerzel.h"

#include <QPlainTextEdit>

#include <optional>

void Listenfelder::zeigen(const QList<Feld> &felder, const Jahrgang &j)
{
    m_felder = felder;
    m_geladen.clear();
    for (const Feld &f : m_felder) {
        f.feld->setPlainText(j.folge[std::size_t(f.area)]);
        // As the field holds it (a field may cut a long list).
        m_geladen << f.feld->toPlainText();
    }
}

void Listenfelder::keine()
{
    m_felder.clear();
    m_geladen.clear();
}

void Listenfelder::gespeichert()
{
    for (int i = 0; i < m_felder.size(); ++i)
        m_geladen[i] = m_felder.at(i).feld->toPlainText();
}

bool Listenfelder::getippt() const
{
    for (int i = 0; i < m_felder.size(); ++i)
        if (m_felder.at(i).feld->toPlainText() != m_geladen.at(i))
            return true;
    return false;
}

bool Listenfelder::uebernehmen(const Jahrgang &j)
{
    // The first pass only computes the new texts, so a refusal at a later field leaves the earlier
    // ones untouched.
    QStringList neu;
    for (int i = 0; i < m_felder.size(); ++i) {
        const QString getippt = m_felder.at(i).feld->toPlainText();
        const QString &gespeichert = j.folge[std::size_t(m_felder.at(i).area)];
        if (getippt == m_geladen.at(i)) {
            neu << gespeichert;
            continue;
        }
        const std::optional<QString> mitNeuen = Kuerzel::umbenennungenUebernehmen(m_geladen.at(i), gespeichert, getippt);
        if (!mitNeuen)
            return false;
        neu << *mitNeuen;
    }
    for (int i = 0; i < m_felder.size(); ++i) {
        QPlainTextEdit *feld = m_felder.at(i).feld;
        // Read before the text is replaced, as the comparison needs the old text and the old
        // baseline.
        const bool getippt = feld->toPlainText() != m_geladen.at(i);
        // Setting the text resets cursor and undo history, so an unchanged field is left alone.
        if (feld->toPlainText() != neu.at(i))
            feld->setPlainText(neu.at(i));
        // Typed input stays the user's; a field he left is as stored.
        m_geladen[i] = getippt ? j.folge[std::size_t(m_felder.at(i).area)] : feld->toPlainText();
    }
    return true;
}

void Listenfelder::halten(ScopeGuard &guard, const QList<int> &areas, std::function<void()> zeigen, Db::Stand &stand,
                          const bool &eigen)
{
    // stand and eigen are captured by reference: both must outlive the callbacks, and eigen is
    // read at each notice.
    const auto folgen = [zeigen = std::move(zeigen), &stand, &eigen] {
        if (eigen)
            return;
        zeigen();
        Db::read([&] { stand.erneuern(); });
    };
    const auto uebernehmen = [this, &guard, &stand, &eigen] {
        if (eigen)
            return true;
        // On a refusal stand is not renewed and still matches what the input was typed over.
        if (!this->uebernehmen(guard.wert()))
            return false;
        Db::read([&] { stand.erneuern(); });
        return true;
    };
    guard.haeltListen(areas, folgen, uebernehmen);
    // What the save writes over is the lists: followed as above.
    guard.folgtGelesenem([&stand] { return stand; }, folgen, uebernehmen);
}
