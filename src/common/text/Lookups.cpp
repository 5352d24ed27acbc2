#include "common/text/Lookups.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/dialogs/Dialogs.h"
#include "common/db/globalsModule.h"
#include "common/text/Fachkuerzel.h"
#include "common/text/TextUtil.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace globalsModule {

namespace {

// First row of a query, or nothing when it found no row. A failed read
// throws Db::Error.
std::optional<QSqlRecord> firstRow(const QString &sql, const QVariantList &params)
{
    QSqlQuery q = Db::exec(sql, params);
    if (!Db::next(q))
        return std::nullopt;
    return q.record();
}

QString col(const std::optional<QSqlRecord> &row, const char *name)
{
    return row ? row->value(QLatin1String(name)).toString() : QString();
}

std::optional<QSqlRecord> studentRow(const QString &jahrgang, qint64 schNummer)
{
    return firstRow(QStringLiteral("SELECT Name, Vorname, Klasse FROM Schueler WHERE SchNummer = ? AND Jahrgang = ?"),
                    {schNummer, jahrgang});
}

// Whether a catalogue row of the kind may stand for the code in another
// letter case: a raised-level mark ("DEU") is no spelling of a subject's
// code (the large area reads it as the mark first, Fachkuerzel::lesen);
// sports and profile codes have no such mark.
bool inAndererSchreibweise(const QString &code, int art) { return art == 7 || art == 8 || Fachkuerzel::erlaubt(code); }

// The first catalogue row of the code (of the kind art, when given), the
// code in any letter case: one spelled as given first, else the first one
// that is the same code. Its Fachname and Art.
std::optional<QSqlRecord> katalogRow(const QString &code, std::optional<int> art = std::nullopt)
{
    const QString nachArt = art ? QStringLiteral(" AND Art = ?") : QString();
    QVariantList params {code};
    if (art)
        params << *art;
    if (auto row = firstRow(QStringLiteral("SELECT Fachname, Art FROM Faecher WHERE FachKuerzel = ?%1 ORDER BY rowid").arg(nachArt),
                            params))
        return row;
    params.removeFirst();
    QSqlQuery q = Db::exec(QStringLiteral("SELECT Fachname, Art, FachKuerzel FROM Faecher WHERE 1%1 ORDER BY rowid").arg(nachArt),
                           params);
    while (Db::next(q))
        if (einKuerzel(q.value(2).toString().trimmed(), code) && inAndererSchreibweise(code, q.value(1).toInt()))
            return q.record();
    return std::nullopt;
}

// The year group's first profile row of the code, in any letter case as
// above: its ProfilName.
std::optional<QSqlRecord> profilRow(const QString &jahrgang, const QString &code)
{
    if (auto row = firstRow(QStringLiteral("SELECT ProfilName FROM Profile WHERE ProfilKuerzel = ? AND Jahrgang = ? ORDER BY rowid"),
                            {code, jahrgang}))
        return row;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT ProfilName, ProfilKuerzel FROM Profile WHERE Jahrgang = ? ORDER BY rowid"),
                           {jahrgang});
    while (Db::next(q))
        if (einKuerzel(q.value(1).toString().trimmed(), code))
            return q.record();
    return std::nullopt;
}

std::optional<QSqlRecord> courseRow(const QString &jahrgang, qint64 kursNummer)
{
    return firstRow(QStringLiteral("SELECT FachKuerzel, KursArt, KursNr, LehrerKuerzel FROM Kurse "
                                   "WHERE KursNummer = ? AND Jahrgang = ?"),
                    {kursNummer, jahrgang});
}

// The gathering of the live FehlendeNamen: the codes in the order they
// were met (each once, with whether it is a profile's) and the hint; and
// what was said in this run.
struct Sammlung {
    int tiefe = 0;
    FehlendeNamen::Fehlend codes;
    QString hinweis;
    QSet<QString> gesagt;
};
Sammlung &sammlung()
{
    static Sammlung s;
    return s;
}

// The hint where names are entered speaks of subjects.
bool mitFach(const FehlendeNamen::Fehlend &codes)
{
    return std::any_of(codes.begin(), codes.end(), [](const auto &e) { return !e.profil; });
}

QString schluessel(const QString &code, bool profil, const QString &jahrgang)
{
    return jahrgang + QLatin1Char('\n') + code + (profil ? QStringLiteral("\nP") : QString());
}

// The codes not said yet in this run, said from now on.
FehlendeNamen::Fehlend neue(const FehlendeNamen::Fehlend &codes)
{
    QSet<QString> &gesagt = sammlung().gesagt;
    FehlendeNamen::Fehlend out;
    for (const FehlendeNamen::Fehlt &f : codes) {
        const QString k = schluessel(f.code, f.profil, f.jahrgang);
        if (!gesagt.contains(k)) {
            gesagt.insert(k);
            out.append(f);
        }
    }
    return out;
}

void sagen(const FehlendeNamen::Fehlend &codes, const QString &hinweis)
{
    const FehlendeNamen::Fehlend ungesagt = neue(codes);
    const QString text = FehlendeNamen::meldung(ungesagt);
    if (!text.isEmpty())
        MsgBox(hinweis.isEmpty() || !mitFach(ungesagt) ? text : text + QStringLiteral("\n\n") + hinweis);
}

void reportMissingName(bool profil, const QString &code, const QString &jahrgang)
{
    FehlendeNamen::melden({{code, profil, jahrgang}});
}

} // namespace

QString kurzerNachname(const QString &name)
{
    if (name.startsWith(QLatin1String("von der "), Qt::CaseInsensitive))
        return QStringLiteral("v.d.") + name.mid(8);
    if (name.startsWith(QLatin1String("von "), Qt::CaseInsensitive))
        return QStringLiteral("v.") + name.mid(4);
    return name;
}

QString SchuelerNameBl(const QString &jahrgang, qint64 schNummer)
{
    if (schNummer == 0)
        return QString();
    const auto row = studentRow(jahrgang, schNummer);
    const QString name = col(row, "Name"), vorname = col(row, "Vorname");
    // Jana and Jan-Ole Krüger would both read "Krüger, J.": where another
    // student of the year group shares the short form, the whole name,
    // with what tells a twin apart.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT Vorname FROM Schueler WHERE Jahrgang = ? AND SchNummer <> ? AND Name = ? COLLATE NAME"),
                           {jahrgang, schNummer, name});
    while (row && Db::next(q))
        if (Kurzname::gleicheKurzform(name, q.value(0).toString(), name, vorname))
            return kurzerNachname(name) + QStringLiteral(", ") + vorname + zwillinge(jahrgang).zusatz(schNummer);
    return kurzerNachname(name) + QStringLiteral(", ") + vorname.left(1) + QLatin1Char('.');
}

QString Schuelername2Bl(const QString &jahrgang, qint64 schNummer)
{
    if (schNummer == 0)
        return QString();
    const auto row = studentRow(jahrgang, schNummer);
    return kurzerNachname(col(row, "Name")) + QStringLiteral(", ") + col(row, "Vorname") + QLatin1Char('(')
        + col(row, "Klasse") + QLatin1Char(')');
}

Kurzname::Zwillinge zwillinge(const QString &jahrgang)
{
    QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, Name, Vorname, Klasse FROM Schueler WHERE Jahrgang = ? ORDER BY rowid"),
                           {jahrgang});
    std::vector<Kurzname::Person> personen;
    QSet<qint64> gelesen;
    while (Db::next(q)) {
        const qint64 nr = q.value(0).toLongLong();
        if (!gelesen.contains(nr)) {
            gelesen.insert(nr);
            personen.push_back({q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), nr});
        }
    }
    return Kurzname::Zwillinge(personen);
}

QString schuelerMitKlasse(const QString &jahrgang, qint64 schNummer)
{
    if (schNummer == 0)
        return QString();
    const auto row = studentRow(jahrgang, schNummer);
    return kurzerNachname(col(row, "Name")) + QStringLiteral(", ") + col(row, "Vorname") + zwillinge(jahrgang).nummer(schNummer)
        + QStringLiteral(" (") + col(row, "Klasse") + QLatin1Char(')');
}

QString schuelerImText(const QString &jahrgang, qint64 schNummer)
{
    const auto row = studentRow(jahrgang, schNummer);
    if (!row)
        return QStringLiteral("Nr. %1").arg(schNummer);
    return Kurzname::voll(col(row, "Name"), col(row, "Vorname")) + zwillinge(jahrgang).zusatz(schNummer);
}

QString SchKlasse(const QString &jahrgang, qint64 schNummer)
{
    if (schNummer == 0)
        return QString();
    return col(studentRow(jahrgang, schNummer), "Klasse");
}

QString lehrername(const QString &kuerzel)
{
    const auto row = firstRow(QStringLiteral("SELECT LehrerAnrede, LehrerTitel, LehrerName FROM Lehrer "
                                             "WHERE LehrerKuerzel = ?"),
                              {kuerzel});
    return col(row, "LehrerAnrede") + QLatin1Char(' ') + col(row, "LehrerTitel") + col(row, "LehrerName");
}

QString FachnameNBl(const QString &kuerzel, int art)
{
    if (kuerzel.size() != 3)
        return kuerzel;
    const auto row = katalogRow(kuerzel, art);
    if (!row) {
        reportMissingName(false, kuerzel, QString());
        return kuerzel;
    }
    return col(row, "Fachname");
}

QString FachnameBl(const Jahrgang &jahrgang, const QString &kuerzel, int area)
{
    if (kuerzel.size() != 3)
        return kuerzel;
    QString code = kuerzel;
    bool capitals = false;
    // In the upper secondary's large area a capital code marks the course
    // on the higher level: the list tells the mark from the code before
    // the catalogue is asked for the code in any letter case.
    if (area == 3 && !jahrgang.seki) {
        const Fachkuerzel::Lesart gelesen = Fachkuerzel::lesen(kuerzel, jahrgang.liste(3));
        code = gelesen.code;
        capitals = gelesen.erhoeht;
    }
    if (area == 8) {
        const auto row = profilRow(jahrgang.name, code);
        if (!row) {
            reportMissingName(true, code, jahrgang.name);
            return code;
        }
        return col(row, "ProfilName");
    }
    const auto row = katalogRow(code);
    if (!row) {
        reportMissingName(false, code, jahrgang.name);
        return code;
    }
    QString name = col(row, "Fachname");
    if (capitals && row->value(QStringLiteral("Art")).toInt() != 8)
        name = name.toUpper();
    return name;
}

QString KursnameBl(const QString &jahrgang, qint64 kursNummer)
{
    const auto row = courseRow(jahrgang, kursNummer);
    if (!row)
        return QString();
    QString label = col(row, "FachKuerzel");
    const QString kursArt = col(row, "KursArt");
    if (kursArt.endsWith(QLatin1Char('1')) || kursArt.compare(QLatin1String("eA"), Qt::CaseInsensitive) == 0)
        label = Fachkuerzel::erhoehtesKuerzel(label);
    const int nr = col(row, "KursNr").trimmed().toInt();
    if (nr > 0)
        label += QString::number(nr);
    const QString lehrer = col(row, "LehrerKuerzel");
    if (!lehrer.trimmed().isEmpty())
        label += QStringLiteral(" (") + lehrer + QLatin1Char(')');
    return label;
}

QString KursFach(const QString &jahrgang, qint64 kursNummer)
{
    const auto row = courseRow(jahrgang, kursNummer);
    if (!row)
        return QString();
    const QString fach = col(row, "FachKuerzel");
    if (col(row, "KursArt").compare(QLatin1String("eA"), Qt::CaseInsensitive) == 0)
        return Fachkuerzel::erhoehtesKuerzel(fach);
    return fach;
}

QString HoleFach(qint64 kursNummer)
{
    return col(firstRow(QStringLiteral("SELECT FachKuerzel FROM Kurse WHERE KursNummer = ?"), {kursNummer}),
               "FachKuerzel");
}

int holeKlasseID(const QString &jahrgang, const QString &klasseKurz)
{
    const auto row = firstRow(QStringLiteral("SELECT KlasseID FROM Klassen WHERE Jahrgang = ? AND KlasseKurz = ? COLLATE NAME ORDER BY rowid"),
                              {jahrgang, klasseKurz});
    const QString id = col(row, "KlasseID");
    // A class without an order letter has no code.
    return id.isEmpty() ? 0 : int(id.at(0).unicode());
}

FehlendeNamen::FehlendeNamen(const QString &hinweis)
    : m_ausnahmen(std::uncaught_exceptions())
{
    Sammlung &s = sammlung();
    if (s.tiefe++ == 0) {
        s.codes.clear();
        s.hinweis = hinweis;
    }
}

FehlendeNamen::~FehlendeNamen()
{
    Sammlung &s = sammlung();
    if (--s.tiefe > 0)
        return;
    const Fehlend codes = std::exchange(s.codes, {});
    if (std::uncaught_exceptions() > m_ausnahmen)
        return;
    sagen(codes, s.hinweis);
}

void FehlendeNamen::melden(const Fehlend &codes, const QString &hinweis)
{
    Sammlung &s = sammlung();
    if (s.tiefe == 0) {
        sagen(codes, hinweis);
        return;
    }
    for (const auto &eintrag : codes)
        if (!s.codes.contains(eintrag))
            s.codes.append(eintrag);
    if (s.hinweis.isEmpty())
        s.hinweis = hinweis;
}

QString FehlendeNamen::meldung(const Fehlend &codes)
{
    // The codes of no year group first, then those of each year group in
    // the order met.
    QStringList jahrgaenge;
    for (const Fehlt &f : codes)
        if (!jahrgaenge.contains(f.jahrgang))
            jahrgaenge << f.jahrgang;
    std::stable_partition(jahrgaenge.begin(), jahrgaenge.end(), [](const QString &j) { return j.isEmpty(); });
    QStringList zeilen;
    for (const QString &j : jahrgaenge) {
        if (!j.isEmpty())
            zeilen << QStringLiteral("Jahrgang %1:").arg(j);
        for (const Fehlt &f : codes)
            if (f.jahrgang == j)
                zeilen << (f.profil ? QStringLiteral("Konnte den Profilnamen zu '%1' nicht finden.")
                                    : QStringLiteral("Konnte den Fachnamen zu '%1' nicht finden."))
                              .arg(f.code);
    }
    return zeilen.isEmpty() ? QString() : QStringLiteral("Datenfehler\n\n") + zeilen.join(QLatin1Char('\n'));
}

void FehlendeNamen::vergessen() { sammlung().gesagt.clear(); }

} // namespace globalsModule
