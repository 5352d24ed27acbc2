#include "masterdata/Kuerzelregel.h"

#include "blocking/Austauschtabelle.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/dialogs/Dialogs.h"
#include "common/text/Dateischreiber.h"
#include "common/text/Fachkuerzel.h"
#include "common/text/Textdatei.h"
#include "common/text/TextUtil.h"
#include "masterdata/Bereichslisten.h"
#include "masterdata/Dateijournal.h"
#include "masterdata/Fachvorlage.h"
#include "masterdata/ProfilDaten.h"
#include "masterdata/Spalten.h"
#include "yeargroups/Kuerzel.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Kuerzelregel {

bool gleich(const QString &a, const QString &b) { return globalsModule::einKuerzel(a, b); }

namespace {

enum Gruppe { Fach, Sport, Profil, Lehrer };

// A place where codes of a kind stand: columns of a table (program
// constants) and the rows of the kind.
struct Ort {
    const char *tabelle;
    QStringList spalten;
    QString bedingung;
    bool eintrag = false;  // the kind's entries: catalogue, register, a year group's profiles
    bool geteilt = false;  // shared by the year groups (no column Jahrgang)
    bool optional = false; // a table of old files that the schema does not create
};

QStringList namen(std::initializer_list<const char *> spalten)
{
    QStringList out;
    for (const char *s : spalten)
        out << QString::fromLatin1(s);
    return out;
}

// Every place of the kind but the area lists (bereiche()) and the
// exchange-table files (a subject's, dateien()).
QList<Ort> orte(Gruppe g)
{
    const QStringList wahlen = namen({"Fach1", "Fach2", "Fach3", "Fach4"});
    const auto art = [](const char *bedingung) { return QString::fromLatin1(bedingung); };
    switch (g) {
    case Fach:
        return {{"Faecher", namen({"FachKuerzel"}), art("Art NOT IN (7, 8)"), true, true},
                {"Kurse", namen({"FachKuerzel"}), art("Art NOT IN (7, 8)")},
                {"SchWahl_I", wahlen, art("Art NOT IN (7, 8)")},
                {"SchWahl_II", namen({"Fach"}), art("Art NOT IN ('7', '8')")},
                {"Profile", namen({"ProfilFach1", "ProfilFach2", "ProfilFach3", "ProfilFach4", "ProfilFach5"}), QString()},
                {"SchWahl", wahlen, QString(), false, false, true}};
    case Sport:
        return {{"Faecher", namen({"FachKuerzel"}), art("Art = 7"), true, true},
                {"Kurse", namen({"FachKuerzel"}), art("Art = 7")},
                {"SchWahl_I", wahlen, art("Art = 7")},
                {"SchWahl_II", namen({"Fach"}), art("Art = '7'")}};
    case Profil:
        return {{"Faecher", namen({"FachKuerzel"}), art("Art = 8"), true, true},
                {"Profile", namen({"ProfilKuerzel"}), QString(), true},
                {"Kurse", namen({"FachKuerzel"}), art("Art = 8")},
                {"SchWahl_I", wahlen, art("Art = 8")},
                {"SchWahl_II", namen({"Fach"}), art("Art = '8'")}};
    case Lehrer:
        return {{"Lehrer", namen({"LehrerKuerzel"}), QString(), true, true},
                {"Kurse", namen({"LehrerKuerzel"}), QString()},
                {"Klassen", namen({"Tutor1", "Tutor2", "Tutor3"}), QString()},
                {"Profile", namen({"PF1Lehrer", "PF2Lehrer", "PF3Lehrer", "PF4Lehrer", "PF5Lehrer"}), QString()},
                {"Schueler", namen({"Tutor"}), QString()}};
    }
    return {};
}

// The areas whose lists hold codes of the kind.
QList<int> bereiche(Gruppe g)
{
    switch (g) {
    case Fach: return {1, 2, 3, 4, 5, 6};
    case Sport: return {7};
    case Profil: return {8};
    case Lehrer: break;
    }
    return {};
}

QList<Gruppe> gruppen(Art art)
{
    switch (art) {
    case Art::Katalog: return {Fach, Sport, Profil};
    case Art::Fach: return {Fach};
    case Art::Sport: return {Sport};
    case Art::Profil: return {Profil};
    case Art::Lehrer: return {Lehrer};
    }
    return {};
}

// A subject's code as the large area of the main phase marks its raised
// level.
QString hoch(const QString &code) { return Fachkuerzel::erhoehtesKuerzel(code); }

// The rows of the place (only the year group's when one is given, or with
// ausser those of every other one), with their rowid in front when asked.
QSqlQuery lesen(const Ort &o, const std::optional<QString> &jahrgang, bool mitRowid, bool ausser = false)
{
    QStringList bedingungen;
    QVariantList werte;
    if (!o.bedingung.isEmpty())
        bedingungen << o.bedingung;
    if (jahrgang && !o.geteilt) {
        bedingungen << (ausser ? QStringLiteral("Jahrgang IS NOT ?") : QStringLiteral("Jahrgang = ?"));
        werte << *jahrgang;
    }
    return Db::exec(QStringLiteral("SELECT %1%2 FROM %3%4 ORDER BY rowid")
                        .arg(mitRowid ? QStringLiteral("rowid, ") : QString(), o.spalten.join(QStringLiteral(", ")),
                             QLatin1String(o.tabelle),
                             bedingungen.isEmpty() ? QString()
                                                   : QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "))),
                    werte);
}

// Whether the place is one of the kind's to read: a table of old files may
// be missing; a year group's profile codes do not count the catalogue's
// entries, which every year group shares.
bool da(const Ort &o, Gruppe g, const std::optional<QString> &jahrgang)
{
    if (jahrgang && o.geteilt && g == Profil)
        return false;
    return !o.optional || Spalten::gibtTabelle(o.tabelle);
}

// The exchange-table files there are of the year groups (or of the one,
// or of all others).
QStringList dateien(const std::optional<QString> &jahrgang, bool ausser = false)
{
    QStringList jahrgaenge;
    if (jahrgang && !ausser) {
        jahrgaenge << *jahrgang;
    } else {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge ORDER BY rowid"));
        while (Db::next(q))
            if (!jahrgang || q.value(0).toString() != *jahrgang)
                jahrgaenge << q.value(0).toString();
    }
    QStringList out;
    for (const QString &j : std::as_const(jahrgaenge)) {
        const QString pfad = Austauschtabelle::dateipfad(j);
        if (!pfad.isEmpty() && !out.contains(pfad) && QFileInfo::exists(pfad))
            out << pfad;
    }
    return out;
}

// The codes the places of a kind hold: the entries, and what refers to
// them elsewhere.
struct Codes {
    QStringList eintraege;
    QStringList sonst;
    // The exchange-table files': they are found for the carry, but a
    // file beside the database alone never refuses a new code (one put
    // back with a backup, or left by a change cut off, may disagree).
    QStringList dateien;
};

// Every code the places of the kind hold; only the year group's rows when
// one is given (with ausser: every other year group's), and then without
// the catalogue's profile entries, which every year group shares.
Codes codes(Gruppe g, const std::optional<QString> &jahrgang, bool nurEintraege = false, bool ausser = false)
{
    Codes out;
    const auto nimm = [&](const QString &c, bool eintrag, bool datei = false) {
        QStringList &l = eintrag ? out.eintraege : datei ? out.dateien : out.sonst;
        if (!c.isEmpty() && !l.contains(c))
            l << c;
    };
    for (const Ort &o : orte(g)) {
        if (!da(o, g, jahrgang) || (nurEintraege && !o.eintrag))
            continue;
        QSqlQuery q = lesen(o, jahrgang, false, ausser);
        while (Db::next(q))
            for (int i = 0; i < o.spalten.size(); ++i)
                nimm(q.value(i).toString().trimmed(), o.eintrag);
    }
    if (nurEintraege)
        return out;
    const QList<int> areas = bereiche(g);
    if (!areas.isEmpty()) {
        QStringList spalten;
        for (int a : areas)
            spalten << QString::fromLatin1(Jahrgang::spalte(a));
        QSqlQuery q = Db::exec(QStringLiteral("SELECT %1 FROM Jahrgaenge%2 ORDER BY rowid")
                                   .arg(spalten.join(QStringLiteral(", ")),
                                        !jahrgang ? QString()
                                        : ausser  ? QStringLiteral(" WHERE Jahrgang IS NOT ?")
                                                  : QStringLiteral(" WHERE Jahrgang = ?")),
                               jahrgang ? QVariantList {*jahrgang} : QVariantList {});
        while (Db::next(q))
            for (int i = 0; i < spalten.size(); ++i)
                for (const QString &c : Kuerzel::codes(q.value(i).toString()))
                    nimm(c, false);
    }
    if (g == Fach)
        for (const QString &pfad : dateien(jahrgang, ausser)) {
            const Textdatei::Inhalt inhalt = Textdatei::lies(pfad, Textdatei::Kodierung::Utf8);
            // Refused before the question, as the carry would refuse it.
            if (!inhalt.ok())
                throw Db::Refused(inhalt.fehler + QStringLiteral(" Es wurde nichts geändert."));
            for (const QString &c : Austauschtabelle::fachcodes(inhalt.zeilen))
                nimm(c.trimmed(), false, true);
        }
    return out;
}

// The spellings of the code among the codes, in order; a subject's
// raised-level capitals are no spelling of their own beside the code.
QStringList schreibweisen(Gruppe g, const QStringList &codes, const QString &code)
{
    QStringList alle;
    for (const QString &c : codes)
        if (gleich(c, code) && !alle.contains(c))
            alle << c;
    QStringList out;
    for (const QString &c : std::as_const(alle))
        if (g != Fach
            || std::none_of(alle.cbegin(), alle.cend(), [&](const QString &d) { return d != c && hoch(d) == c; }))
            out << c;
    return out;
}

// Where the old code stands in a kind: its spelling as stored (that of the
// entries, else the first one found elsewhere; empty: nowhere), and the
// spellings when the entries hold it in more than one.
struct Lage {
    QString gespeichert;
    QStringList mehrere;
};
Lage lage(Gruppe g, const Codes &c, const QString &alt)
{
    const QStringList eintraege = schreibweisen(g, c.eintraege, alt);
    if (!eintraege.isEmpty())
        return {eintraege.first(), eintraege.size() > 1 ? eintraege : QStringList()};
    return {schreibweisen(g, c.sonst + c.dateien, alt).value(0), {}};
}

// What a stored code becomes: the new code where it is the old one, letter
// case and blanks aside; a subject's raised-level mark stays one.
struct Ersetzer {
    QString alt; // as stored
    QString neu;
    bool fach = false;
    QString operator()(const QString &gespeichert) const
    {
        const QString code = gespeichert.trimmed();
        if (code.isEmpty() || !gleich(code, alt))
            return gespeichert;
        if (fach && code == hoch(alt) && code != alt)
            return hoch(neu);
        return neu;
    }
};

using Ersetzen = std::function<QString(const QString &)>;

void spaltenErsetzen(const Ort &o, const Ersetzen &e, const std::optional<QString> &jahrgang)
{
    struct Aenderung {
        qint64 rowid;
        int spalte;
        QString text;
    };
    QList<Aenderung> aenderungen;
    QSqlQuery q = lesen(o, jahrgang, true);
    while (Db::next(q))
        for (int i = 0; i < o.spalten.size(); ++i) {
            const QString vorher = q.value(i + 1).toString();
            const QString nachher = e(vorher);
            if (nachher != vorher)
                aenderungen.append({q.value(0).toLongLong(), i, nachher});
        }
    for (const Aenderung &a : std::as_const(aenderungen))
        Db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(QLatin1String(o.tabelle), o.spalten.at(a.spalte)),
                 {a.text, a.rowid});
}

// The files are written and on the disk before the commit, under
// temporary names, and put in place right before it: a file that cannot
// be written refuses the whole change, and a commit that fails after
// them puts their former bytes back. The journal covers the moment
// between the files in place and the commit.
void dateienErsetzen(const Ersetzen &e, const std::optional<QString> &jahrgang)
{
    // A change cut off before: its files first in step with the database,
    // or this one would take their bytes for the ones before.
    if (const Dateijournal::Abgleich a = Dateijournal::abgleichen(); !a.erledigt)
        throw Db::Refused(a.meldung + QStringLiteral(" Es wurde nichts geändert."));
    auto satz = std::make_shared<Dateischreiber::Satz>();
    for (const QString &pfad : dateien(jahrgang)) {
        const Textdatei::Inhalt inhalt = Textdatei::lies(pfad, Textdatei::Kodierung::Utf8);
        if (!inhalt.ok())
            throw Db::Refused(inhalt.fehler + QStringLiteral(" Es wurde nichts geändert."));
        const QStringList zeilen = Austauschtabelle::umbenannt(inhalt.zeilen, e);
        if (zeilen == inhalt.zeilen)
            continue;
        if (const QString fehler = satz->schreiben(pfad, Textdatei::daten(zeilen)); !fehler.isEmpty())
            throw Db::Refused(fehler + QStringLiteral(" Es wurde nichts geändert."));
    }
    if (satz->leer())
        return;
    // Said when a file keeps the change that the database does not.
    static const QString kBeimStart = QStringLiteral(" Sie enthält die Änderung, die Datenbank nicht; das Programm setzt "
                                                     "sie beim nächsten Start zurück.");
    Db::vorCommit(
        [satz] {
            Dateijournal::anlegen(satz->dateien());
            const Dateischreiber::Satz::Ergebnis r = satz->einsetzen();
            if (!r.ok()) {
                if (r.unveraendert)
                    Dateijournal::entfernen();
                throw Db::Refused(r.meldung + (r.unveraendert ? QStringLiteral(" Es wurde nichts geändert.") : kBeimStart));
            }
            Db::afterCommit([] { Dateijournal::entfernen(); });
        },
        [satz] {
            const QString fehler = satz->zuruecksetzen();
            if (fehler.isEmpty())
                Dateijournal::entfernen();
            else
                globalsModule::MsgBox(fehler + kBeimStart);
        });
}

// Whether a year group other than this one uses the profile code, in any
// place.
bool andererJahrgangNutzt(const QString &jahrgang, const QString &code)
{
    return !lage(Profil, codes(Profil, jahrgang, false, true), code).gespeichert.isEmpty();
}

// A year group's profile code in the shared catalogue: another year
// group's profile keeps the old code's entry, and the new code gets one of
// its own.
void profilKatalog(const Ort &katalog, const QString &jahrgang, const Ersetzer &e)
{
    std::optional<QString> name;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT FachKuerzel, Fachname, Art FROM Faecher ORDER BY rowid"));
    while (Db::next(q)) {
        const QString code = q.value(0).toString().trimmed();
        // A change of letter case alone meets the old entry itself.
        if (gleich(code, e.neu) && !gleich(code, e.alt))
            return;
        if (!name && q.value(2).toInt() == 8 && gleich(code, e.alt))
            name = q.value(1).toString();
    }
    if (name && !andererJahrgangNutzt(jahrgang, e.alt)) {
        spaltenErsetzen(katalog, e, std::nullopt);
        return;
    }
    if (!name) {
        q = Db::exec(QStringLiteral("SELECT ProfilKuerzel, ProfilName FROM Profile WHERE Jahrgang = ? ORDER BY rowid"), {jahrgang});
        while (!name && Db::next(q))
            if (gleich(q.value(0).toString().trimmed(), e.alt))
                name = q.value(1).toString();
    }
    ProfilDaten::katalogEintrag(e.neu, name.value_or(QString()));
}

} // namespace

Urteil pruefen(const Wechsel &w)
{
    const QString art = w.art == Art::Lehrer ? QStringLiteral("Lehrerkürzel") : QStringLiteral("Fachkürzel");
    QHash<int, Codes> gelesen;
    const auto lies = [&](Gruppe g) -> const Codes & {
        if (!gelesen.contains(g))
            gelesen.insert(g, codes(g, w.jahrgang));
        return gelesen[g];
    };
    // The kinds in which the old code lives; a catalogue code may be a
    // subject and a sport at once.
    Urteil u;
    QList<Gruppe> mitAlt;
    QHash<int, QString> gespeichert;
    for (Gruppe g : gruppen(w.art)) {
        const Lage l = lage(g, lies(g), w.alt);
        if (l.gespeichert.isEmpty())
            continue;
        if (!l.mehrere.isEmpty())
            return {QStringLiteral("Das %1 %2 gibt es in mehreren Schreibweisen (%3). Es wurde nichts geändert.")
                        .arg(art, w.alt, l.mehrere.join(QStringLiteral(", "))),
                    QString(), l.gespeichert};
        mitAlt << g;
        gespeichert.insert(g, l.gespeichert);
        if (u.alt.isEmpty())
            u.alt = l.gespeichert;
    }
    if (mitAlt.isEmpty())
        return {QStringLiteral("Das %1 %2 gibt es nicht. Es wurde nichts geändert.").arg(art, w.alt), QString(), QString()};

    // Subjects and profile codes meet each other: a profile code must not be
    // a subject's.
    QList<Gruppe> gegen;
    for (Gruppe g : std::as_const(mitAlt)) {
        gegen << g;
        if (g == Fach)
            gegen << Profil;
        if (g == Profil)
            gegen << Fach;
    }
    // Another code meets the new one wherever it stands; the code's own
    // letter case changed meets only another entry written so.
    const bool eigener = gleich(w.alt, w.neu);
    for (Gruppe g : {Fach, Sport, Profil, Lehrer}) {
        if (!gegen.contains(g))
            continue;
        const Codes &c = lies(g);
        const QString eigen = gespeichert.value(g, u.alt);
        for (const QString &x : eigener ? c.eintraege : c.eintraege + c.sonst)
            if (gleich(x, w.neu) && (!eigener || x != eigen)) {
                u.vorhanden = x;
                u.meldung = w.art == Art::Profil && w.jahrgang
                                ? ProfilDaten::SchonDa
                                : QStringLiteral("Das %1 %2 kann nicht in %3 geändert werden, weil es das Kürzel %4 schon "
                                                 "gibt. Es wurde nichts geändert.")
                                      .arg(art, w.alt, w.neu, x);
                return u;
            }
    }

    if (mitAlt.contains(Fach) && !Fachkuerzel::erlaubt(w.neu))
        u.meldung = Fachkuerzel::meldung({w.neu});
    else if (mitAlt.contains(Profil) && !mitAlt.contains(Fach))
        u.meldung = ProfilDaten::pruefeKuerzel(w.neu).meldung;
    return u;
}

void tragen(const Wechsel &w)
{
    for (Gruppe g : gruppen(w.art)) {
        const QString gespeichert = lage(g, codes(g, w.jahrgang), w.alt).gespeichert;
        if (gespeichert.isEmpty())
            continue;
        const Ersetzer e {gespeichert, w.neu, g == Fach};
        // Before the lists' notice, so that marks held unsaved follow it.
        if (!bereiche(g).isEmpty())
            ProgramSignals::codeGeaendert(w.jahrgang.value_or(QString()), bereiche(g), gespeichert, w.neu);
        for (const Ort &o : orte(g)) {
            if (o.geteilt && w.jahrgang && g == Profil)
                profilKatalog(o, *w.jahrgang, e);
            else if (da(o, g, w.jahrgang))
                spaltenErsetzen(o, e, w.jahrgang);
        }
        if (!bereiche(g).isEmpty())
            Bereichslisten::umbenennen(e, bereiche(g), w.jahrgang);
        if (g == Fach) {
            dateienErsetzen(e, w.jahrgang);
            Fachvorlage::umbenennen(e);
        }
    }
    if (w.art == Art::Lehrer)
        ProgramSignals::lehrerGespeichert();
    else
        ProgramSignals::kurseGespeichert(w.jahrgang.value_or(QString()));
}

void angleichen(Art art, const QString &jahrgang, const QList<Schreibweise> &codes)
{
    const Gruppe g = art == Art::Sport ? Sport : art == Art::Profil ? Profil : Fach;
    std::vector<Ersetzer> ersetzer;
    for (const Schreibweise &s : codes) {
        const QString code = s.code.trimmed();
        if (code.isEmpty()
            || std::any_of(ersetzer.cbegin(), ersetzer.cend(), [&](const Ersetzer &e) { return gleich(e.neu, code); }))
            continue;
        // The raised-level capitals are those of the spelling the rows were
        // stored under: "E5A" is the old code of a list that spelled it so,
        // and the raised mark of "E5a" in one that spells it "E5a".
        const QString vorher = s.vorher.trimmed();
        ersetzer.push_back({!vorher.isEmpty() && gleich(vorher, code) ? vorher : code, code, g == Fach});
    }
    if (ersetzer.empty())
        return;
    std::vector<bool> getragen(ersetzer.size(), false);
    const Ersetzen ersetzen = [&](const QString &gespeichert) {
        for (std::size_t i = 0; i < ersetzer.size(); ++i)
            if (gleich(gespeichert.trimmed(), ersetzer[i].alt)) {
                const QString neu = ersetzer[i](gespeichert);
                if (neu != gespeichert)
                    getragen[i] = true;
                return neu;
            }
        return gespeichert;
    };
    const std::optional<QString> j = jahrgang;
    // The catalogue is shared and keeps its spelling; every place of the
    // year group follows it, its other lists included.
    for (const Ort &o : orte(g))
        if (!o.geteilt && da(o, g, j))
            spaltenErsetzen(o, ersetzen, j);
    Bereichslisten::umbenennen(ersetzen, bereiche(g), j);
    if (g == Fach)
        dateienErsetzen(ersetzen, j);
    bool etwas = false;
    for (std::size_t i = 0; i < ersetzer.size(); ++i)
        if (getragen[i] || ersetzer[i].alt != ersetzer[i].neu) {
            ProgramSignals::codeGeaendert(jahrgang, bereiche(g), ersetzer[i].alt, ersetzer[i].neu);
            etwas = true;
        }
    if (etwas)
        ProgramSignals::kurseGespeichert(jahrgang);
}

void aendern(const Wechsel &w)
{
    const Urteil u = pruefen(w);
    if (!u.ok())
        throw Db::Refused(u.meldung);
    tragen(w);
}

QString eintrag(Art art, const QString &code, const std::optional<QString> &jahrgang)
{
    for (const QString &x : eintraege(art, jahrgang))
        if (gleich(x, code))
            return x;
    return QString();
}

QStringList eintraege(Art art, const std::optional<QString> &jahrgang)
{
    QStringList out;
    for (Gruppe g : gruppen(art))
        for (const QString &x : codes(g, jahrgang, true).eintraege)
            if (!out.contains(x))
                out << x;
    return out;
}

bool Editor::neuesKuerzel(const Db::Formular &geladen, const QString &neu) const
{
    return geladen.gefunden() && neu != geladen.text(spalte);
}

Editor::Vorpruefung Editor::pruefen(const Db::Formular &geladen, const QString &neu) const
{
    Db::Formular jetzt = geladen;
    jetzt.erneuern();
    if (!jetzt.gefunden() || jetzt.text(spalte) != geladen.text(spalte))
        return {Urteil(), true};
    return {Kuerzelregel::pruefen({art, geladen.text(spalte), neu, jahrgang}), false};
}

void Editor::schreiben(const Db::Formular &geladen, const Db::Formular::Werte &werte, const QString &neu) const
{
    if (neuesKuerzel(geladen, neu))
        aendern(geladen, werte, neu);
    else
        geladen.schreiben(werte);
}

void Editor::aendern(const Db::Formular &geladen, const Db::Formular::Werte &werte, const QString &neu) const
{
    const Vorpruefung v = pruefen(geladen, neu);
    // The form refuses a row changed elsewhere, naming the code.
    if (v.veraltet) {
        geladen.schreiben(werte);
        return;
    }
    if (!v.urteil.ok())
        throw Db::Refused(v.urteil.meldung);
    tragen({art, geladen.text(spalte), neu, jahrgang});
    Db::Formular::Werte rest;
    for (const auto &wert : werte)
        if (wert.first != spalte)
            rest.append(wert);
    geladen.schreiben(rest);
}

} // namespace Kuerzelregel
