#pragma once
// Driving the blocking window in its tests as the mouse does.
#include "support/ui/Bedienung.h"

#include "blocking/ui/BlockListe.h"

#include <QMimeData>
#include <QtTest>

#include <memory>

namespace BlockungFenster {

// Drags the course (its label) from the course list onto the list of the
// window named ziel ("Block_4", "KursList").
inline void ziehe(QWidget *w, const QString &kurs, const QString &ziel)
{
    auto *von = Bedienung::ctl<BlockListe>(w, QStringLiteral("KursList"));
    von->clearSelection();
    const auto zeilen = von->findItems(kurs, Qt::MatchExactly, 1);
    QVERIFY(!zeilen.isEmpty());
    zeilen.first()->setSelected(true);
    std::unique_ptr<QMimeData> daten(von->zugDaten());
    emit von->gezogen(von->quelle());
    Bedienung::ablegen(Bedienung::ctl<BlockListe>(w, ziel), daten.get());
    // The list hands the drop on once its event is done.
    QCoreApplication::processEvents();
}

} // namespace BlockungFenster
