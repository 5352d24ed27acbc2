#pragma once
// Every window of the lists beside this header, and one by its row name.
#include "auswertung.h"
#include "blockung.h"
#include "jahrgaenge.h"
#include "kurse.h"
#include "stammdaten.h"
#include "wahlen.h"

#include "common/ui/ScopeGuard.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace Ungespeichert {

inline std::vector<Fenster> alleFenster()
{
    std::vector<Fenster> alle;
    for (auto liste : {fenster_wahlen(), fenster_kurse(), fenster_blockung(), fenster_jahrgaenge(),
                       fenster_stammdaten(), fenster_auswertung()})
        alle.insert(alle.end(), liste.begin(), liste.end());
    return alle;
}

inline const Fenster *finden(const QString &name)
{
    static const std::vector<Fenster> alle = alleFenster();
    for (const Fenster &f : alle)
        if (f.name == name)
            return &f;
    return nullptr;
}

// Every window a test left open goes, the frame's too.
inline void alleSchliessen()
{
    QList<QPointer<QWidget>> fenster;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            fenster << w;
    for (const QPointer<QWidget> &w : fenster)
        delete w.data();
}

// What lesen finds in a row's window once opened on its data (nothing
// without a guard), by opening it once for each question (was).
template <class T>
T einmalGeoeffnet(const Fenster &f, const QString &was, const std::function<T(const ScopeGuard &)> &lesen)
{
    static QHash<QString, T> schon;
    const QString schluessel = f.name + QLatin1Char('\n') + was;
    const auto it = schon.constFind(schluessel);
    if (it != schon.constEnd())
        return *it;
    T t {};
    {
        TestEnv env;
        if (f.aufbauen)
            f.aufbauen(env);
        QPointer<QWidget> w = f.oeffnen();
        if (const ScopeGuard *guard = w ? ScopeGuard::of(w) : nullptr)
            t = lesen(*guard);
        alleSchliessen();
    }
    schon.insert(schluessel, t);
    return t;
}

// What a row's window holds once opened on its data: a year group, and of
// which stage. So a table generates only the rows its window can have.
struct Gehalten {
    bool jahrgang = false;
    bool seki = false;
    QString stufe;
};

inline Gehalten gehalten(const Fenster &f)
{
    return einmalGeoeffnet<Gehalten>(f, QStringLiteral("gehalten"), [](const ScopeGuard &guard) {
        const Jahrgang &wert = guard.wert();
        return Gehalten {!wert.name.isEmpty() && wert.vorhanden, wert.seki, wert.stufe};
    });
}

} // namespace Ungespeichert
