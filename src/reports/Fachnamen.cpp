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
        if (!m_erste.finde(code, false))
            m_codes << code;
        m_erste.merken(code, {name, art});
        m_nachArt[art].merken(code, name);
    }
    if (jahrgang.isEmpty())
        return;
    QSqlQuery p = Db::exec(QStringLiteral("SELECT ProfilKuerzel, ProfilName FROM Profile WHERE Jahrgang = ? ORDER BY rowid"),
                           {jahrgang});
    while (Db::next(p))
        m_profile.merken(p.value(0).toString(), p.value(1).toString());
}

QString Fachnamen::fehlt(const QString &code, bool profil)
{
    const globalsModule::FehlendeNamen::Fehlt f {code, profil, m_jahrgang};
    if (!m_fehlend.contains(f))
        m_fehlend.append(f);
    return code;
}

namespace {
// Whether a row of the kind may stand for the code in another letter case:
// a raised-level mark ("DEU") is no spelling of a subject's code (the large
// area reads it as the mark first); sports and profile codes have no mark.
bool auchAnders(const QString &code, int art) { return art == 7 || art == 8 || Fachkuerzel::erlaubt(code); }
} // namespace

const Fachnamen::Eintrag *Fachnamen::erster(const QString &code) const
{
    if (const Eintrag *e = m_erste.finde(code, false))
        return e;
    const Eintrag *e = m_erste.finde(code);
    return e && auchAnders(code, e->art) ? e : nullptr;
}

QString Fachnamen::name(const QString &code)
{
    if (code.size() != 3)
        return code;
    const Eintrag *e = erster(code);
    return e ? e->name : fehlt(code, false);
}

QString Fachnamen::nameN(const QString &code, int art)
{
    if (code.size() != 3)
        return code;
    const QString *n = m_nachArt.value(art).finde(code, auchAnders(code, art));
    return n ? *n : fehlt(code, false);
}

QString Fachnamen::nameImBereich(const QString &code, int area)
{
    if (code.size() != 3)
        return code;
    if (area == 8) {
        const QString *n = m_profile.finde(code);
        return n ? *n : fehlt(code, true);
    }
    // In the large area a capital second letter marks the course on the
    // raised level: the catalogue's codes tell the mark from the code.
    QString gesucht = code;
    bool gross = false;
    if (area == 3) {
        const Fachkuerzel::Lesart gelesen = Fachkuerzel::lesen(code, m_codes);
        gesucht = gelesen.code;
        gross = gelesen.erhoeht;
    }
    const Eintrag *e = erster(gesucht);
    if (!e)
        return fehlt(gesucht, false);
    return gross && e->art != 8 ? e->name.toUpper() : e->name;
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

void Fachnamen::meldeFehlende(const QString &hinweis) const { globalsModule::FehlendeNamen::melden(m_fehlend, hinweis); }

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
