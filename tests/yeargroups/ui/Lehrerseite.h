#pragma once
// The teacher page as the year-group window tests drive it.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"

#include "app/ui/MenuCommands.h"
#include "masterdata/ui/LehrerFaecher.h"

#include <QLineEdit>

namespace Lehrerseite {

// A teacher's code changed with "Kürzel ... Ändern", as the user does it;
// the texts shown are dropped.
inline void umbenennen(TestEnv &env, const char *von, const char *nach)
{
    using Bedienung::ctl;
    QVERIFY(MenuCommands::run(QStringLiteral("JahrgangLehrer")));
    LehrerFaecher *l = LehrerFaecher::existing();
    Bedienung::tippen(ctl<QLineEdit>(l, "von"), QString::fromLatin1(von));
    Bedienung::tippen(ctl<QLineEdit>(l, "nach"), QString::fromLatin1(nach));
    env.dialogs.answers << QStringLiteral("Ändern");
    Bedienung::klick(ctl<QWidget>(l, "LehrerAendern"));
    env.dialogs.clear();
}

} // namespace Lehrerseite
