/*
 * Keeps typed teacher codes in line with the register in two ways. umbenannt compares two
 * snapshots from lesen by rowid, without touching the database, while imRegister looks a code up
 * afresh at the save. tutorenAufloesen sends each changed tutor field through tutor, so one
 * unknown code throws out of the whole call.
 */
#include "masterdata/Lehrercodes.h"

#include "common/db/Db.h"
#include "common/text/TextUtil.h"
#include "masterdata/Kuerzelregel.h"

#include <QSqlQuery>

namespace Lehrercodes {

Register lesen()
{
    Register r;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, COALESCE(LehrerKuerzel, '') FROM Lehrer"));
    while (Db::next(q))
        r.insert(q.value(0).toLongLong(), q.value(1).toString());
    return r;
}

QString umbenannt(const Register &vorher, const Register &jetzt, const QString &code)
{
    if (code.trimmed().isEmpty())
        return code;
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it) {
        if (!globalsModule::einKuerzel(it.value(), code.trimmed()))
            continue;
        const auto neu = jetzt.constFind(it.key());
        // With row 7 going from AB to CD, a typed "ab" gives CD. A row deleted, emptied or changed
        // only in letter case does not count, and the search goes on.
        if (neu != jetzt.cend() && !neu.value().isEmpty() && !globalsModule::einKuerzel(neu.value(), it.value()))
            return neu.value();
    }
    return code;
}

QString imRegister(const QString &getippt)
{
    const QString code = getippt.trimmed();
    if (code.isEmpty())
        return code;
    const QString gespeichert = Kuerzelregel::eintrag(Kuerzelregel::Art::Lehrer, code);
    if (gespeichert.isEmpty())
        throw Db::Refused(
            QStringLiteral("Das Lehrerkürzel %1 gibt es nicht in der Lehrerliste. Es wurde nichts gespeichert.").arg(code));
    return gespeichert;
}

QString tutor(const QString &getippt)
{
    if (getippt.trimmed().startsWith(QLatin1Char('*')))
        return getippt;
    return imRegister(getippt);
}

void tutorenAufloesen(Db::Formular::Werte &werte, const QStringList &spalten, const Db::Formular &geladen)
{
    for (auto &wert : werte)
        if (spalten.contains(wert.first) && geladen.gefunden() && geladen.geaendert(wert.first, wert.second))
            wert.second = tutor(wert.second.toString());
}

} // namespace Lehrercodes
