#include "common/text/Lookups.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/dialogs/Dialogs.h"
#include "common/db/globalsModule.h"
#include "common/text/Fachkuerzel.h"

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

std::optional<QSqlRecord> courseRow(const QString &jahrgang, qint64 kursNummer)
{
    return firstRow(QStringLiteral("SELECT FachKuerzel, KursArt, KursNr, LehrerKuerzel FROM Kurse "
                                   "WHERE KursNummer = ? AND Jahrgang = ?"),
                    {kursNummer, jahrgang});
}

// The gathering of the live FehlendeNamen: the codes in the order they
// were met (each once, with whether it is a profile's), and the hint.
struct Sammlung {
    int tiefe = 0;
    FehlendeNamen::Fehlend codes;
    QString hinweis;
};
Sammlung &sammlung()
{
    static Sammlung s;
    return s;
}

// The hint where names are entered speaks of subjects.
bool mitFach(const FehlendeNamen::Fehlend &codes)
{
    return std::any_of(codes.begin(), codes.end(), [](const auto &e) { return !e.second; });
}

void reportMissingName(bool profil, const QString &code) { FehlendeNamen::melden({{code, profil}}); }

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
    return kurzerNachname(col(row, "Name")) + QStringLiteral(", ") + col(row, "Vorname").left(1) + QLatin1Char('.');
}

QString Schuelername2Bl(const QString &jahrgang, qint64 schNummer)
{
    if (schNummer == 0)
        return QString();
    const auto row = studentRow(jahrgang, schNummer);
    return kurzerNachname(col(row, "Name")) + QStringLiteral(", ") + col(row, "Vorname") + QLatin1Char('(')
        + col(row, "Klasse") + QLatin1Char(')');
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
    const auto row = firstRow(QStringLiteral("SELECT Fachname FROM Faecher WHERE FachKuerzel = ? AND Art = ?"),
                              {kuerzel, art});
    if (!row) {
        reportMissingName(false, kuerzel);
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
    // on the higher level; the catalogue holds it as the list spells it.
    if (area == 3 && !jahrgang.seki) {
        const Fachkuerzel::Lesart gelesen = Fachkuerzel::lesen(kuerzel, jahrgang.liste(3));
        code = gelesen.code;
        capitals = gelesen.erhoeht;
    }
    if (area == 8) {
        const auto row = firstRow(QStringLiteral("SELECT ProfilName FROM Profile WHERE ProfilKuerzel = ? AND Jahrgang = ?"),
                                  {code, jahrgang.name});
        if (!row) {
            reportMissingName(true, code);
            return code;
        }
        return col(row, "ProfilName");
    }
    const auto row = firstRow(QStringLiteral("SELECT Fachname, Art FROM Faecher WHERE FachKuerzel = ?"), {code});
    if (!row) {
        reportMissingName(false, code);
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

qint64 SucheSch(const QString &jahrgang, const QString &name, const QString &vorname)
{
    const auto row = firstRow(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? AND Name = ? "
                                             "AND Vorname = ?"),
                              {jahrgang, name, vorname});
    return row ? row->value(0).toLongLong() : 0;
}

int holeKlasseID(const QString &jahrgang, const QString &klasseKurz)
{
    const auto row = firstRow(QStringLiteral("SELECT KlasseID FROM Klassen WHERE Jahrgang = ? AND KlasseKurz = ?"),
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
    const QString text = meldung(codes);
    if (text.isEmpty() || std::uncaught_exceptions() > m_ausnahmen)
        return;
    MsgBox(s.hinweis.isEmpty() || !mitFach(codes) ? text : text + QStringLiteral("\n\n") + s.hinweis);
}

void FehlendeNamen::melden(const Fehlend &codes, const QString &hinweis)
{
    Sammlung &s = sammlung();
    if (s.tiefe == 0) {
        const QString text = meldung(codes);
        if (!text.isEmpty())
            MsgBox(hinweis.isEmpty() || !mitFach(codes) ? text : text + QStringLiteral("\n\n") + hinweis);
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
    QStringList zeilen;
    for (const auto &[code, profil] : codes)
        zeilen << (profil ? QStringLiteral("Konnte den Profilnamen zu '%1' nicht finden.")
                          : QStringLiteral("Konnte den Fachnamen zu '%1' nicht finden."))
                      .arg(code);
    return zeilen.isEmpty() ? QString() : QStringLiteral("Datenfehler\n\n") + zeilen.join(QLatin1Char('\n'));
}

} // namespace globalsModule
