/*
 * Records the code renames announced by ProgramSignals that concern the window's year group and
 * areas, in order of arrival. neu() walks them forwards to bring a held code up to date, and
 * zurueck() walks them backwards to give a value read now its spelling at loading.
 */
#include "common/db/Umbenennungen.h"

#include "common/db/ProgramSignals.h"
#include "common/text/Fachkuerzel.h"

#include <algorithm>

Umbenennungen::Umbenennungen(QObject *parent, std::function<QString()> jahrgang, std::function<QList<int>()> bereiche)
    : QObject(parent), m_jahrgang(std::move(jahrgang)), m_bereiche(std::move(bereiche))
{
    connect(&ProgramSignals::instance(), &ProgramSignals::codeUmbenannt, this,
            [this](const QString &jahrgang, const QList<int> &bereiche, const QString &alt, const QString &neu) {
                if (!jahrgang.isEmpty() && jahrgang != m_jahrgang())
                    return;
                const QList<int> eigene = m_bereiche();
                if (std::none_of(bereiche.begin(), bereiche.end(), [&](int b) { return eigene.contains(b); }))
                    return;
                m_wechsel.emplace_back(alt, neu);
            });
}

QString Umbenennungen::neu(const QString &code) const
{
    QString c = code;
    // One pass follows chains: after A -> B and B -> C, the code A ends as C.
    for (const auto &[alt, neu] : m_wechsel)
        if (c.compare(alt, Qt::CaseInsensitive) == 0)
            c = neu;
    return c;
}

QStringList Umbenennungen::neu(const QStringList &codes) const
{
    QStringList out;
    for (const QString &c : codes)
        out << neu(c);
    return out;
}

QVariant Umbenennungen::zurueck(const QVariant &wert) const
{
    if (m_wechsel.empty() || wert.isNull() || wert.userType() != QMetaType::QString)
        return wert;
    const QString gelesen = wert.toString();
    QString c = gelesen;
    // The last rename is undone first: C goes back to B, then B to A. Unlike in neu(), letter case
    // counts here, because the raised-level spelling is told apart by it.
    for (auto it = m_wechsel.rbegin(); it != m_wechsel.rend(); ++it) {
        const auto &[alt, neu] = *it;
        if (c == neu)
            c = alt;
        else if (c == Fachkuerzel::erhoehtesKuerzel(neu) && c != neu)
            c = Fachkuerzel::erhoehtesKuerzel(alt);
    }
    return c == gelesen ? wert : QVariant(c);
}
