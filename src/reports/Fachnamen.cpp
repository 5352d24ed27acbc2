#include "reports/Fachnamen.h"

#include "app/Menus.h"
#include "common/db/Db.h"
#include "common/dialogs/Dialogs.h"
#include "common/text/Fachkuerzel.h"

#include <QSqlQuery>

namespace Berichte {

Fachnamen::Fachnamen(const QString &jahrgang)
    : m_jahrgang(jahrgang)
{
    QSqlQuery q = Db::exec(QStringLiteral("SELECT FachKuerzel, Fachname, Art FROM Faecher ORDER BY rowid"));
    while (Db::next(q)) {
        const QString code = q.value(0).toString();
        const QString name = q.value(1).toString();
        const int art = q.value(2).toInt();
        if (!m_erste.contains(code)) {
            m_erste.insert(code, {name, art});
            m_codes << code;
        }
        const QString key = code + QLatin1Char('\n') + QString::number(art);
        if (!m_nachArt.contains(key))
            m_nachArt.insert(key, name);
    }
    if (jahrgang.isEmpty())
        return;
    QSqlQuery p = Db::exec(QStringLiteral("SELECT ProfilKuerzel, ProfilName FROM Profile WHERE Jahrgang = ? ORDER BY rowid"),
                           {jahrgang});
    while (Db::next(p))
        if (!m_profile.contains(p.value(0).toString()))
            m_profile.insert(p.value(0).toString(), p.value(1).toString());
}

QString Fachnamen::fehlt(const QString &code, bool profil)
{
    const globalsModule::FehlendeNamen::Fehlt f {code, profil, m_jahrgang};
    if (!m_fehlend.contains(f))
        m_fehlend.append(f);
    return code;
}

const QString &Fachnamen::da(const QString &code, bool profil, const QString &name) const
{
    globalsModule::FehlendeNamen::gefunden(code, profil, m_jahrgang);
    return name;
}

QString Fachnamen::name(const QString &code)
{
    if (code.size() != 3)
        return code;
    const auto it = m_erste.constFind(code);
    return it == m_erste.constEnd() ? fehlt(code, false) : da(code, false, it->name);
}

QString Fachnamen::nameN(const QString &code, int art)
{
    if (code.size() != 3)
        return code;
    const auto it = m_nachArt.constFind(code + QLatin1Char('\n') + QString::number(art));
    return it == m_nachArt.constEnd() ? fehlt(code, false) : da(code, false, *it);
}

QString Fachnamen::nameImBereich(const QString &code, int area)
{
    if (code.size() != 3)
        return code;
    if (area == 8) {
        const auto it = m_profile.constFind(code);
        return it == m_profile.constEnd() ? fehlt(code, true) : da(code, true, *it);
    }
    // In the large area a capital second letter marks the course on the
    // raised level; the catalogue holds the code in its usual spelling.
    QString gesucht = code;
    bool gross = false;
    if (area == 3) {
        const Fachkuerzel::Lesart gelesen = Fachkuerzel::lesen(code, m_codes);
        gesucht = gelesen.code;
        gross = gelesen.erhoeht;
    }
    const auto it = m_erste.constFind(gesucht);
    if (it == m_erste.constEnd())
        return fehlt(gesucht, false);
    da(gesucht, false, it->name);
    return gross && it->art != 8 ? it->name.toUpper() : it->name;
}

QStringList Fachnamen::fehlende() const
{
    QStringList out;
    for (const globalsModule::FehlendeNamen::Fehlt &f : m_fehlend)
        if (!f.profil)
            out << f.code;
    return out;
}

QString Fachnamen::meldung() const { return globalsModule::FehlendeNamen::meldung(m_fehlend); }

void Fachnamen::meldeFehlende(const QString &hinweis, const QObject *fenster) const
{
    globalsModule::FehlendeNamen::melden(m_fehlend, hinweis, fenster);
}

QString Fachnamen::eintragHinweis()
{
    // The first menu is named after the chosen year group: the hint says
    // what it reads now.
    QString menue = Menus::caption(QStringLiteral("FileMenu"));
    if (menue.isEmpty())
        menue = Menus::jahrgangsTitel();
    // The catalogue serves every year group, whichever the menu names.
    return QStringLiteral("Die Fachnamen werden im ersten Menü ('%1') unter 'Fächer, Profile' "
                          "auf der Seite 'Fächer' eingetragen; sie gelten für alle Jahrgänge.")
        .arg(menue);
}

} // namespace Berichte
