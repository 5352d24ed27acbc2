#pragma once
// The codes of a year group's lists renamed by the code rule since a
// window read them (ProgramSignals::codeUmbenannt). A window that holds a
// code marked or typed and unsaved looks it up here when the stored lists
// reach it, so the mark follows the new code; a code that is gone has no
// new one and the window keeps and refuses.
#include "common/db/Stand.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

class Umbenennungen : public QObject {
    Q_OBJECT
public:
    // jahrgang and bereiche are asked at each notice: the window's year
    // group and the areas whose codes it holds.
    Umbenennungen(QObject *parent, std::function<QString()> jahrgang, std::function<QList<int>()> bereiche);

    // The code as renamed since (letter case aside, each rename in turn);
    // the code itself when it was not.
    QString neu(const QString &code) const;
    QStringList neu(const QStringList &codes) const;
    // A value read now as it was stored before the renames: a renamed code
    // back in its old spelling (a subject's raised-level capitals as
    // capitals), every other value as it is. For Db::Stand::aenderung.
    QVariant zurueck(const QVariant &wert) const;
    Db::Stand::Zurueck rueckwaerts() const
    {
        return [this](const QVariant &wert) { return zurueck(wert); };
    }
    bool leer() const { return m_wechsel.empty(); }
    // The window shows the stored lists: what it holds is current.
    void vergessen() { m_wechsel.clear(); }

private:
    std::function<QString()> m_jahrgang;
    std::function<QList<int>()> m_bereiche;
    std::vector<std::pair<QString, QString>> m_wechsel;
};
