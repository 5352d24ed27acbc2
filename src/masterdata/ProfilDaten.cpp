/*
 * Reads and writes profile rows and, in the same transaction, keeps the Faecher catalogue and the
 * year group's JahrgProfile text in step with their codes. speichern settles the code and the
 * teachers on a copy, then passes it to einfuegen for number 0 or to aendern for a stored profile.
 * Helpers refuse by throwing inside Db::transaction, and the public routine around them turns that
 * into false or no value. liste and vorlagen report a failed read themselves, while laden, vorlage
 * and loeschObjekt let it through.
 */
#include "masterdata/ProfilDaten.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/db/Stand.h"
#include "common/db/globalsModule.h"
#include "common/text/Namenssuche.h"
#include "common/text/TextUtil.h"
#include "masterdata/Bereichslisten.h"
#include "masterdata/Kuerzelregel.h"
#include "masterdata/Lehrercodes.h"
#include "masterdata/Spalten.h"

#include <QSqlQuery>

#include <functional>

namespace ProfilDaten {

const QString FesterCode = QStringLiteral("Das Profilkürzel darf nicht mit einem Fachkürzel übereinstimmen.");
const QString Schraegstrich = QStringLiteral("Das Zeichen '/' darf nicht im Kürzel benutzt werden.");
const QString Dreistellig = QStringLiteral("Das Fachkürzel muss dreistellig sein.");
const QString SchonDa =
    QStringLiteral("Die Buchstabenfolge des Kürzels existiert schon. Bitte wählen Sie ein anderes Kürzel.");

namespace {

// profil() reads these columns by position, so their order is fixed: four columns of the profile
// itself, then code, teacher and hours for each subject. A column added or moved here needs the
// indexes there changed too.
const QString Spalten = QStringLiteral("ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel, "
                                       "ProfilFach1, PF1Lehrer, Pro1Stdn, ProfilFach2, PF2Lehrer, Pro2Stdn, "
                                       "ProfilFach3, PF3Lehrer, Pro3Stdn, ProfilFach4, PF4Lehrer, Pro4Stdn, "
                                       "ProfilFach5, PF5Lehrer, Pro5Stdn");

Profil profil(const QSqlQuery &q)
{
    Profil p;
    p.nummer = q.value(0).toLongLong();
    p.jahrgang = q.value(1).toString();
    p.name = q.value(2).toString();
    p.kuerzel = q.value(3).toString();
    for (int i = 0; i < Faecher; ++i) {
        // Each subject takes three columns starting at 4. For i = 1 these are 7, 8 and 9:
        // ProfilFach2, PF2Lehrer and Pro2Stdn. A NULL becomes an empty text or 0 hours.
        p.faecher[i].code = q.value(4 + 3 * i).toString();
        p.faecher[i].lehrer = q.value(5 + 3 * i).toString();
        p.faecher[i].stunden = q.value(6 + 3 * i).toInt();
    }
    return p;
}

std::optional<Profil> erstes(const QString &bedingung, const QVariant &wert)
{
    // bedingung is a column name and goes into the SQL text itself, so it must be a fixed name
    // from the code; only wert is bound. The order by rowid makes the row stored first win when
    // several match.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT %1 FROM Profile WHERE %2 = ? ORDER BY rowid LIMIT 1").arg(Spalten, bedingung),
                           {wert});
    if (!Db::next(q))
        return std::nullopt;
    return profil(q);
}

// Applies f to the profile list of the year group's row (the first one);
// no row: nothing.
void listeAendern(const QString &jahrgang, const std::function<QString(const QString &)> &f)
{
    QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, JahrgProfile FROM Jahrgaenge WHERE Jahrgang = ? ORDER BY rowid LIMIT 1"),
                           {jahrgang});
    if (!Db::next(q))
        return;
    const qint64 rowid = q.value(0).toLongLong();
    const QString alt = q.value(1).toString();
    const QString neu = f(alt);
    // An unchanged text is neither written nor signalled, so callers may run this after each save
    // without making listeners reload for nothing.
    if (neu == alt)
        return;
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET JahrgProfile = ? WHERE rowid = ?"), {neu, rowid});
    ProgramSignals::listenGespeichert(jahrgang);
}

void listeVorn(const QString &jahrgang, const QString &code)
{
    listeAendern(jahrgang, [&](const QString &l) { return Bereichslisten::vorn(l, code); });
}

bool profilcodeDa(const QString &jahrgang, const QString &code)
{
    return Db::scalar(QStringLiteral("SELECT 1 FROM Profile WHERE Jahrgang = ? AND ProfilKuerzel = ? LIMIT 1"),
                      {jahrgang, code})
        .isValid();
}

// The typed code in its stored form, or a refusal.
QString gepruefterCode(const QString &getippt)
{
    const Kuerzel k = pruefeKuerzel(getippt);
    if (!k.ok())
        throw Db::Refused(k.meldung);
    return k.code;
}

// A code a profile gets anew: refused when a subject or another profile of
// the year group has it.
void frei(const QString &jahrgang, const QString &code)
{
    // Subjects are looked up without a year group, profiles only within this one, so two year
    // groups may share a profile code. Call it only for a code the profile does not have yet: its
    // own stored code would be found and refused.
    if (!Kuerzelregel::eintrag(Kuerzelregel::Art::Fach, code).isEmpty()
        || !Kuerzelregel::eintrag(Kuerzelregel::Art::Profil, code, jahrgang).isEmpty())
        throw Db::Refused(SchonDa);
}

// The first row of the profile number: code, name and year group.
struct Gespeichert {
    QString kuerzel;
    QString name;
    QString jahrgang;
};
std::optional<Gespeichert> gespeichert(qint64 nummer)
{
    QSqlQuery q = Db::exec(
        QStringLiteral("SELECT ProfilKuerzel, ProfilName, Jahrgang FROM Profile WHERE ProfilNummer = ? ORDER BY rowid LIMIT 1"),
        {nummer});
    if (!Db::next(q))
        return std::nullopt;
    return Gespeichert {q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

void aendern(const Profil &p, const QString &code, const Geladen &geladen)
{
    // Read before anything is written, for two reasons: a deleted profile is refused here, and the
    // year group used below is the stored one.
    const std::optional<Gespeichert> vorher = gespeichert(p.nummer);
    if (!vorher)
        throw Db::Veraltet(QStringLiteral("Das Profil Nr. %1 gibt es nicht mehr (inzwischen gelöscht?). Es wurde nichts "
                                          "gespeichert.")
                               .arg(p.nummer));
    // Only what the user changed in the editor.
    const Profil &g = geladen.profil;
    Db::Formular::Werte werte;
    // Queues a column only when the editor's value differs from the one loaded. If only the hours
    // of subject 2 went from 3 to 4, werte holds just Pro2Stdn = 4, and a teacher code renamed
    // elsewhere in the meantime stays as it is.
    const auto feld = [&](const QString &spalte, const QVariant &neu, const QVariant &alt) {
        if (neu != alt)
            werte.append({spalte, neu});
    };
    feld(QStringLiteral("ProfilKuerzel"), code, g.kuerzel);
    feld(QStringLiteral("ProfilName"), p.name, g.name);
    for (int i = 0; i < Faecher; ++i) {
        feld(QStringLiteral("ProfilFach%1").arg(i + 1), p.faecher[i].code, g.faecher[i].code);
        feld(QStringLiteral("PF%1Lehrer").arg(i + 1), p.faecher[i].lehrer, g.faecher[i].lehrer);
        feld(QStringLiteral("Pro%1Stdn").arg(i + 1), p.faecher[i].stunden, g.faecher[i].stunden);
    }
    // A new code is the profile code's change in the profile's own year
    // group, whatever year group the page shows now. A profile without a
    // code has none to carry.
    const Kuerzelregel::Editor codeFeld = kuerzelfeld(vorher->jahrgang);
    // A rename has to reach the other places that hold the old code, so codeFeld.aendern gets the
    // row and all queued fields together. Where the loaded code was empty there is nothing to
    // rename: the new code is only checked with frei and written like the other fields.
    if (codeFeld.neuesKuerzel(geladen.zeile, code) && !geladen.zeile.text(codeFeld.spalte).isEmpty()) {
        codeFeld.aendern(geladen.zeile, werte, code);
    } else {
        if (codeFeld.neuesKuerzel(geladen.zeile, code))
            frei(vorher->jahrgang, code);
        geladen.zeile.schreiben(werte);
    }
    // Read again after the write, because the row can hold values that p does not: a field the
    // user left alone keeps what was stored elsewhere since loading. The list and the catalogue
    // must follow the stored code and name.
    const Gespeichert jetzt = gespeichert(p.nummer).value_or(*vorher);
    listeVorn(jetzt.jahrgang, jetzt.kuerzel);
    katalogEintrag(jetzt.kuerzel, jetzt.name);
    // The choice windows name a profile from its catalogue entry.
    if (p.name != g.name)
        katalogName(jetzt.kuerzel, jetzt.name);
}

} // namespace

int Profil::summe() const
{
    int s = 0;
    for (const Fach &f : faecher)
        s += f.stunden;
    return s;
}

Kuerzel pruefeKuerzel(const QString &getippt)
{
    // One run of three-letter codes searched as a substring, which is why pieces such as "Ma"
    // match as well. The search respects letter case and so relies on the form Rechtschr gives.
    static const QString feste = QStringLiteral("DeuEngKunMusPgwGeoGesPhiMatBioChePhyInfSpo");
    // The first test that applies sets the message: "Ma" is reported as a fixed code, not as too
    // short, and "A/" for its slash, not its length. Every text contains the empty one, so an
    // empty code is kept out of the first test and ends as Dreistellig.
    Kuerzel k {globalsModule::Rechtschr(getippt), QString()};
    if (!k.code.isEmpty() && feste.contains(k.code))
        k.meldung = FesterCode;
    else if (k.code.contains(QLatin1Char('/')))
        k.meldung = Schraegstrich;
    else if (k.code.size() != 3)
        k.meldung = Dreistellig;
    return k;
}

Kuerzelregel::Editor kuerzelfeld(const QString &jahrgang)
{
    return {Kuerzelregel::Art::Profil, QStringLiteral("ProfilKuerzel"), jahrgang};
}

bool istFachKuerzel(const QString &code) { return !Kuerzelregel::eintrag(Kuerzelregel::Art::Fach, code).isEmpty(); }

void katalogEintrag(const QString &code, const QString &name)
{
    if (code.isEmpty())
        return;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT FachKuerzel FROM Faecher"));
    // Stored codes are trimmed and compared here rather than in SQL, so that Kuerzelregel::gleich
    // decides what counts as the same code. Any match, of whatever kind, means no row is added and
    // the existing name stays.
    while (Db::next(q))
        if (Kuerzelregel::gleich(q.value(0).toString().trimmed(), code))
            return;
    Db::exec(QStringLiteral("INSERT INTO Faecher (FachNummer, FachKuerzel, Art, Fachname) VALUES (?, ?, 8, ?)"),
             {Db::nextNumber("Faecher", "FachNummer"), code, ::Spalten::wert(name)});
}

void katalogName(const QString &code, const QString &name)
{
    // The rowids are collected first, so that no UPDATE runs on Faecher while the SELECT is still
    // being read.
    QList<QVariant> zeilen;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, FachKuerzel FROM Faecher WHERE Art = 8"));
    while (Db::next(q))
        if (Kuerzelregel::gleich(q.value(1).toString().trimmed(), code))
            zeilen << q.value(0);
    for (const QVariant &rowid : std::as_const(zeilen))
        Db::exec(QStringLiteral("UPDATE Faecher SET Fachname = ? WHERE rowid = ?"), {::Spalten::wert(name), rowid});
}

QList<Zeile> liste(const QString &jahrgang)
{
    QList<Zeile> out;
    try {
        QSqlQuery q = Db::exec(
            QStringLiteral("SELECT ProfilNummer, ProfilName FROM Profile WHERE Jahrgang = ? ORDER BY ProfilName, rowid"),
            {jahrgang});
        while (Db::next(q))
            out.append({q.value(0).toLongLong(), q.value(1).toString()});
    } catch (const Db::Error &e) {
        // Rows read before the failure are dropped, so the caller never gets a partial list.
        Db::readFailed(e);
        return {};
    }
    return out;
}

std::optional<Profil> laden(qint64 nummer) { return erstes(QStringLiteral("ProfilNummer"), nummer); }

QStringList vorlagen()
{
    QStringList out;
    try {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT DISTINCT IFNULL(ProfilKuerzel, '') FROM Profile"));
        while (Db::next(q))
            if (!out.contains(q.value(0).toString()))
                out << q.value(0).toString();
    } catch (const Db::Error &e) {
        Db::readFailed(e);
        return {};
    }
    return out;
}

std::optional<Profil> vorlage(const QString &kuerzel) { return erstes(QStringLiteral("ProfilKuerzel"), kuerzel); }

std::optional<qint64> einfuegen(const QString &jahrgang, const Profil &p, const QString &katalogName)
{
    qint64 nummer = 0;
    const bool ok = Db::transaction([&] {
        // Taken inside the transaction, together with the INSERT that uses it. When kopieren
        // inserts several profiles in a row, each call counts on from the row added before it.
        nummer = Db::nextNumber("Profile", "ProfilNummer");
        // Null and empty differ here: a null katalogName, the default, means the profile's own
        // name, while an empty but non-null one is passed on as it is.
        katalogEintrag(p.kuerzel, katalogName.isNull() ? p.name : katalogName);
        QStringList spalten {QStringLiteral("ProfilNummer"), QStringLiteral("Jahrgang"), QStringLiteral("ProfilKuerzel"),
                             QStringLiteral("ProfilName")};
        QVariantList werte {nummer, jahrgang, ::Spalten::wert(p.kuerzel), ::Spalten::wert(p.name)};
        for (int i = 0; i < Faecher; ++i) {
            const Fach &f = p.faecher[i];
            // Columns and values grow together, so a gap is harmless: with codes only in places 1
            // and 3 the statement has 4 + 6 = 10 columns and 10 placeholders. Teacher and hours of
            // a place without a code are not stored.
            if (f.code.isEmpty())
                continue;
            spalten << QStringLiteral("ProfilFach%1").arg(i + 1) << QStringLiteral("PF%1Lehrer").arg(i + 1)
                    << QStringLiteral("Pro%1Stdn").arg(i + 1);
            werte << f.code << ::Spalten::wert(f.lehrer) << f.stunden;
        }
        Db::exec(QStringLiteral("INSERT INTO Profile (%1) VALUES (%2)")
                     .arg(spalten.join(QStringLiteral(", ")), QStringList(spalten.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                 werte);
        listeVorn(jahrgang, p.kuerzel);
    });
    if (!ok)
        return std::nullopt;
    return nummer;
}

Db::Formular formular(qint64 nummer)
{
    const QVariant name =
        Db::scalar(QStringLiteral("SELECT ProfilName FROM Profile WHERE ProfilNummer = ? ORDER BY rowid LIMIT 1"), {nummer});
    // The names must match the columns aendern queues in its feld calls, since the changes are
    // written through this form. The second text of each pair is the German label of the field.
    QList<Db::Formular::Feld> felder {{QStringLiteral("ProfilKuerzel"), QStringLiteral("Kürzel")},
                                      {QStringLiteral("ProfilName"), QStringLiteral("Name")}};
    for (int i = 1; i <= Faecher; ++i)
        felder += QList<Db::Formular::Feld> {{QStringLiteral("ProfilFach%1").arg(i), QStringLiteral("Fach %1").arg(i)},
                                             {QStringLiteral("PF%1Lehrer").arg(i), QStringLiteral("Lehrer %1").arg(i)},
                                             {QStringLiteral("Pro%1Stdn").arg(i), QStringLiteral("Wochenstunden %1").arg(i)}};
    return Db::Formular(QStringLiteral("das Profil ") + name.toString(), QStringLiteral("Profile"),
                        QStringLiteral("ProfilNummer = ?"), {nummer}, felder);
}

std::optional<qint64> speichern(const QString &jahrgang, const Profil &p, const Geladen &geladen)
{
    qint64 nummer = p.nummer;
    const bool ok = Db::transaction([&] {
        // Works on a copy, so the caller's profile keeps the code and the teachers as typed even
        // after a refusal.
        Profil q = p;
        q.kuerzel = gepruefterCode(p.kuerzel);
        // Teachers typed anew, as the register spells them; a new profile
        // stores the teacher of every subject it holds.
        for (int i = 0; i < Faecher; ++i) {
            Fach &f = q.faecher[i];
            // For a stored profile only a changed teacher is looked up. An untouched code that the
            // register no longer holds therefore does not block saving, say, a new name.
            if (p.nummer == 0 ? !f.code.isEmpty() : f.lehrer != geladen.profil.faecher[i].lehrer)
                f.lehrer = Lehrercodes::imRegister(f.lehrer);
        }
        if (p.nummer == 0) {
            frei(jahrgang, q.kuerzel);
            // einfuegen does not check the code, so frei has to come first. This call runs as a
            // savepoint of the transaction opened above, and the number leaves the lambda through
            // nummer.
            nummer = einfuegen(jahrgang, q).value_or(0);
        } else {
            aendern(q, q.kuerzel, geladen);
        }
    });
    if (!ok)
        return std::nullopt;
    return nummer;
}

QString loeschObjekt(const QString &jahrgang, const QList<qint64> &nummern)
{
    QStringList namen;
    for (qint64 n : nummern) {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT ProfilKuerzel, ProfilName FROM Profile WHERE ProfilNummer = ? AND "
                                              "Jahrgang = ? ORDER BY rowid LIMIT 1"),
                               {n, jahrgang});
        if (Db::next(q))
            namen << Namenssuche::mitName(q.value(0).toString(), q.value(1).toString());
    }
    const QString des = QStringLiteral(" des Jahrgangs ") + jahrgang;
    // Counts the profiles found, not the numbers passed: three numbers of which one belongs to
    // another year group give "en die 2 Profile". With none found, value(0) is an empty text
    // instead of an access out of range.
    if (namen.size() < 2)
        return QStringLiteral(" das Profil ") + namen.value(0) + des;
    return QStringLiteral("en die %1 Profile ").arg(namen.size()) + Namenssuche::aufzaehlung(namen, QStringLiteral(", ")) + des;
}

bool loeschen(const QList<qint64> &nummern)
{
    if (nummern.isEmpty())
        return true;
    return Db::transaction([&] {
        // Year group and code have to be noted before the DELETE, since the rows that hold them
        // are gone afterwards. One number may match several rows, and each pair is kept once.
        QList<std::pair<QString, QString>> codes; // year group, code
        for (qint64 n : nummern) {
            QSqlQuery q = Db::exec(QStringLiteral("SELECT Jahrgang, ProfilKuerzel FROM Profile WHERE ProfilNummer = ?"), {n});
            while (Db::next(q)) {
                const std::pair<QString, QString> c {q.value(0).toString(), q.value(1).toString()};
                if (!c.second.isEmpty() && !codes.contains(c))
                    codes << c;
            }
            Db::exec(QStringLiteral("DELETE FROM Profile WHERE ProfilNummer = ?"), {n});
        }
        // Runs only after all deletions. If two profiles with the code Nat are deleted together, a
        // check inside the loop above would still find the second one after the first was gone;
        // here neither is left, and Nat leaves the list.
        for (const auto &[jahrgang, code] : codes)
            if (!profilcodeDa(jahrgang, code))
                listeAendern(jahrgang, [&](const QString &l) { return Bereichslisten::ohne(l, {code}); });
    });
}

bool bereinigen(const Jahrgang &jahrgang)
{
    return Db::transaction([&] {
        // Goes by the codes in the profile list, so duplicates of a code missing there stay. With
        // rows 4, 9 and 12 for one code, 9 and 12 are deleted; for a code without rows MIN gives
        // NULL and nothing matches.
        for (const QString &code : jahrgang.liste(8))
            Db::exec(QStringLiteral("DELETE FROM Profile WHERE Jahrgang = ? AND ProfilKuerzel = ? AND rowid > "
                                    "(SELECT MIN(rowid) FROM Profile WHERE Jahrgang = ? AND ProfilKuerzel = ?)"),
                     {jahrgang.name, code, jahrgang.name, code});
    });
}

bool kuerzelAendern(const QString &jahrgang, const QString &alt, const QString &neuGetippt)
{
    return Db::transaction([&] {
        const QString neu = gepruefterCode(neuGetippt);
        const Kuerzelregel::Wechsel w {Kuerzelregel::Art::Profil, alt, neu, jahrgang};
        const Kuerzelregel::Urteil u = Kuerzelregel::pruefen(w);
        // Comes before the u.ok() test so that an unknown old code gets this message and not the
        // rule's own.
        if (alt.isEmpty() || u.alt.isEmpty())
            throw Db::Refused(QStringLiteral("%1 ist kein Profilkürzel des Jahrgangs %2. Es wurde nichts geändert.")
                                  .arg(alt, jahrgang));
        // Giving the code it already has counts as success and writes nothing. u.alt is the stored
        // spelling, so a change of letter case alone, from NAT to Nat, does not stop here.
        if (neu == u.alt)
            return;
        if (!u.ok())
            throw Db::Refused(u.meldung);
        Kuerzelregel::tragen(w);
    });
}

bool kopieren(const QString &ziel, const QString &quelle)
{
    return Db::transaction([&] {
        // The source rows are fixed before the first copy is added.
        QList<Profil> quellen;
        QSqlQuery q = Db::exec(QStringLiteral("SELECT %1 FROM Profile WHERE Jahrgang = ? ORDER BY rowid").arg(Spalten),
                               {quelle});
        while (Db::next(q))
            quellen << profil(q);
        // Each profile is taken by value, so clearing the teachers touches only the copy. Number
        // and year group in p are ignored, as einfuegen assigns its own. A failed insert throws
        // out of the loop and undoes the copies already made.
        for (Profil p : quellen) {
            for (Fach &f : p.faecher)
                f.lehrer.clear();
            einfuegen(ziel, p);
        }
    });
}

} // namespace ProfilDaten
