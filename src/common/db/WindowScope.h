#pragma once
// The year group and area a window was opened for, as one value: the year
// group loaded (common/db/Jahrgang.h: stage, lists, classes, block counts)
// and the area. A window gets it from its ScopeGuard (common/ui/ScopeGuard.h)
// and passes it, or its name, to the routines it calls. Nothing here reads
// the start window's choice: what is chosen now is passed in.
#include "common/db/Jahrgang.h"

#include <QString>

class WindowScope {
public:
    WindowScope() = default;
    // The name alone (no lists), e.g. for a message.
    WindowScope(QString jahrgang, int art) : m_art(art) { m_wert.name = std::move(jahrgang); }
    WindowScope(Jahrgang wert, int art) : m_wert(std::move(wert)), m_art(art) {}

    const QString &jahrgang() const { return m_wert.name; }
    // The loaded year group.
    const Jahrgang &wert() const { return m_wert; }
    int art() const { return m_art; }
    // Whether the year group chosen now (its name) is this one.
    bool showsYearGroup(const QString &gewaehlt) const { return m_wert.name == gewaehlt; }
    // Same year group (by name) and area.
    bool operator==(const WindowScope &o) const { return m_wert.name == o.m_wert.name && m_art == o.m_art; }
    bool operator!=(const WindowScope &o) const { return !(*this == o); }

    // "Inzwischen ist ein anderer Jahrgang gewählt worden: Dieses Fenster
    // zeigt den Jahrgang 07, gewählt ist der Jahrgang 08." (with none chosen
    // now: "... es ist kein Jahrgang gewählt.")
    QString changeText(const QString &gewaehlt, const QString &verb = QStringLiteral("zeigt")) const;

private:
    Jahrgang m_wert;
    int m_art = 0;
};
