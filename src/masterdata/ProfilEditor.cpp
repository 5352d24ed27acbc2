/*
 * Converts between a stored profile and the texts of the editor's controls. Showing a profile and
 * laying a template over the editor share one filling routine; they differ in whether an hour of 0
 * blanks its field. Saving goes the other way and recovers each subject from its caption, so
 * writer and reader must keep one format.
 */
#include "masterdata/ProfilEditor.h"

#include "app/Preferences.h"
#include "reports/Fachnamen.h"

namespace ProfilEditor {

namespace {

// The subjects, teachers and hours of a stored profile.
void fuellen(Editor &e, const ProfilDaten::Profil &p, Berichte::Fachnamen &namen, bool alleStunden)
{
    e.name = p.name;
    e.kuerzel = p.kuerzel;
    for (int i = 0; i < ProfilDaten::Faecher; ++i) {
        const ProfilDaten::Fach &f = p.faecher[i];
        const QString code = f.code.trimmed();
        e.faecher[i] = code.isEmpty() || code == QLatin1String(":") ? QString() : beschriftung(code, namen);
        e.lehrer[i] = f.lehrer;
        if (f.stunden > 0)
            e.stunden[i] = QString::number(f.stunden);
        else if (alleStunden)
            e.stunden[i].clear();
    }
    e.summe = QString::number(p.summe());
}

} // namespace

QString beschriftung(const QString &code, const QString &name) { return code + QStringLiteral(": ") + name; }

QString fachVon(const QString &beschriftung)
{
    // "MAT: Mathematik" gives "MAT"; the blank menu item's ": " begins with a colon and gives no
    // subject.
    const QString code = beschriftung.left(3);
    return code.startsWith(QLatin1Char(':')) ? QString() : code;
}

QString beschriftung(const QString &code, Berichte::Fachnamen &namen) { return beschriftung(code, namen.nameN(code, 3)); }

void Editor::leeren()
{
    // The assignment resets each member, so the total is carried across it.
    const QString s = summe;
    *this = Editor();
    summe = s;
}

void Editor::zeigen(const ProfilDaten::Profil &p, Berichte::Fachnamen &namen)
{
    leeren();
    nummer = QString::number(p.nummer);
    fuellen(*this, p, namen, true);
}

void Editor::vorlage(const ProfilDaten::Profil &p, Berichte::Fachnamen &namen) { fuellen(*this, p, namen, false); }

ProfilDaten::Profil Editor::profil() const
{
    ProfilDaten::Profil p;
    // The blank label of a new profile converts to 0.
    p.nummer = nummer.trimmed().toLongLong();
    p.name = name;
    p.kuerzel = kuerzel;
    for (int i = 0; i < ProfilDaten::Faecher; ++i)
        p.faecher[i] = {fachVon(faecher[i]), lehrer[i], Preferences::leadingInt(stunden[i])};
    return p;
}

} // namespace ProfilEditor
