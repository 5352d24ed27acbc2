#pragma once
// Choosing a report in the lower-secondary evaluation window as the user
// does: the area, the report's radio button and what the report reads
// (the students, a subject, a class).
#include "support/ui/Bedienung.h"

#include "reports/ui/AuswertungSEKI.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace AuswertungFenster {

// With alle every student is chosen ("alle auswählen"); eingabe is the
// subject code of the reports that take one.
inline void sekIWaehlen(AuswertungSEKI *w, int bereich, int knopf, bool alle, const QString &eingabe)
{
    w->Bereich[bereich]->click();
    w->W[knopf]->click();
    QVERIFY(w->W[knopf]->isChecked());
    if (alle) {
        auto *knopfAlle = Bedienung::ctl<QPushButton>(w, QStringLiteral("alle"));
        QTest::mouseClick(knopfAlle, Qt::LeftButton, {}, knopfAlle->rect().center());
    }
    if (knopf == 4)
        Bedienung::ctl<QLineEdit>(w, QStringLiteral("Fachkzl1"))->setText(eingabe);
    else if (knopf == 6 || knopf == 13)
        w->Fachpop1[knopf == 6 ? 2 : 1]->setCurrentText(eingabe);
    else if (knopf == 9 || knopf == 10)
        w->Fachpop4[knopf == 9 ? 0 : 1]->setCurrentText(eingabe);
    else if (knopf == 12)
        w->k[0]->click();
}

} // namespace AuswertungFenster
