// The rule of every code change against the places where codes live, as
// this test knows them: every place of every kind through every door that
// renames a code, in the letter cases users meet; and random renames
// checked against a model of the places: after every rename the rule
// accepts, the old code stands nowhere and nothing else has changed.
#include "support/TestEnv.h"

#include "blocking/Austauschtabelle.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/text/Dateischreiber.h"
#include "common/text/Lookups.h"
#include "common/text/Textdatei.h"
#include "app/DatabaseStage.h"
#include "masterdata/Katalog.h"
#include "masterdata/Kuerzelregel.h"
#include "masterdata/LehrerDaten.h"
#include "masterdata/ProfilDaten.h"
#include "yeargroups/OberstufeDaten.h"
#include "yeargroups/SchuelerImport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <functional>

class TestKuerzelregel : public QObject {
    Q_OBJECT
private slots:
    void jederOrtJederTuer_data();
    void jederOrtJederTuer();
    void zweiSchreibweisenImBestand();
    void tauschtabelleNurMitDerTransaktion();
    void tauschtabelleAufVollemDatentraeger_data();
    void tauschtabelleAufVollemDatentraeger();
    void tauschtabelleCommitUndRueckweg();
    void abgebrochenerLauf_data();
    void abgebrochenerLauf();
    void zufaelligeUmbenennungen();
    void neuerJahrgangMitUmbenanntemFach();
};

namespace {

enum class Art { Fach, Sport, Profil, Lehrer };

bool gleich(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The database and the exchange-table files as this test reads them.
using Zeile = QHash<QString, QVariant>;
using Tabelle = QMap<qint64, Zeile>;
struct Stand {
    QMap<QString, Tabelle> tabellen;
    QMap<QString, QStringList> dateien; // year group -> lines of its exchange-table file
    bool operator==(const Stand &o) const { return tabellen == o.tabellen && dateien == o.dateien; }
};

const QStringList Jahrgaenge {"Q1", "Q2"};

QString dateipfad(const QString &jahrgang) { return Austauschtabelle::dateipfad(jahrgang); }
// The journal a rename keeps beside its files while they are in place.
QString journal(const TestEnv &env) { return QDir(env.programFolder()).filePath("Ordalis.journal"); }

Stand lesen()
{
    Stand s;
    QStringList tabellen {"Faecher", "Lehrer", "Kurse", "Klassen", "Profile", "Schueler", "SchWahl_I", "SchWahl_II",
                          "Jahrgaenge", "SchKurse", "Fachvorlage"};
    if (Db::scalar("SELECT 1 FROM sqlite_master WHERE name = 'SchWahl'").isValid())
        tabellen << "SchWahl";
    for (const QString &t : tabellen) {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid AS zeile_, * FROM %1").arg(t));
        Tabelle &tab = s.tabellen[t];
        while (Db::next(q)) {
            Zeile z;
            const QSqlRecord r = q.record();
            for (int i = 1; i < r.count(); ++i)
                z.insert(r.fieldName(i), q.value(i));
            tab.insert(q.value(0).toLongLong(), z);
        }
    }
    for (const QString &j : Jahrgaenge)
        if (QFile::exists(dateipfad(j)))
            s.dateien.insert(j, Textdatei::lies(dateipfad(j), Textdatei::Kodierung::Utf8).zeilen);
    return s;
}

// Where the first difference lies, for a failing comparison.
QString unterschied(const Stand &a, const Stand &b)
{
    if (a.tabellen.keys() != b.tabellen.keys())
        return QStringLiteral("other tables");
    for (auto t = a.tabellen.cbegin(); t != a.tabellen.cend(); ++t) {
        const Tabelle &andere = b.tabellen.value(t.key());
        if (t.value().keys() != andere.keys())
            return t.key() + QStringLiteral(": other rows");
        for (auto z = t.value().cbegin(); z != t.value().cend(); ++z)
            for (auto f = z.value().cbegin(); f != z.value().cend(); ++f)
                if (andere.value(z.key()).value(f.key()) != f.value())
                    return QStringLiteral("%1 row %2 %3: %4 (%5) / %6 (%7)")
                        .arg(t.key())
                        .arg(z.key())
                        .arg(f.key(), f.value().toString(), QString::fromLatin1(f.value().typeName()),
                             andere.value(z.key()).value(f.key()).toString(),
                             QString::fromLatin1(andere.value(z.key()).value(f.key()).typeName()));
    }
    if (a.dateien != b.dateien)
        return QStringLiteral("files: ") + a.dateien.value("Q1").join('|') + QStringLiteral(" / ")
               + b.dateien.value("Q1").join('|');
    return QStringLiteral("tables differ");
}

QVariantMap werte(std::initializer_list<std::pair<const char *, QVariant>> w)
{
    QVariantMap m;
    for (const auto &[k, v] : w)
        m.insert(QString::fromLatin1(k), v);
    return m;
}

void einfuegen(const char *tabelle, const QVariantMap &w)
{
    QStringList platzhalter(w.size(), QStringLiteral("?"));
    Db::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(QLatin1String(tabelle), w.keys().join(QStringLiteral(", ")), platzhalter.join(QStringLiteral(", "))),
             w.values());
}

void listeAnhaengen(const char *spalte, const QString &jahrgang, const QString &code)
{
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET %1 = CASE WHEN IFNULL(%1, '') = '' THEN ? ELSE %1 || ', ' || ? END "
                            "WHERE Jahrgang = ?")
                 .arg(QLatin1String(spalte)),
             {code, code, jahrgang});
}

void dateiAnhaengen(const QString &jahrgang, const QString &code)
{
    QStringList zeilen;
    if (QFile::exists(dateipfad(jahrgang))) {
        zeilen = Textdatei::lies(dateipfad(jahrgang), Textdatei::Kodierung::Utf8).zeilen;
    } else {
        const Austauschtabelle::Tabelle leer = Austauschtabelle::leer();
        zeilen = Austauschtabelle::zeilen(leer, {});
    }
    zeilen << code + QStringLiteral(";Schiene ") + code;
    if (!Textdatei::schreibe(dateipfad(jahrgang), zeilen).isEmpty())
        qFatal("cannot write the exchange table");
}

// A place where codes of a kind live: the rows of a table that belong to
// the kind, and their columns; or the exchange-table files.
struct Platz {
    Art art;
    QString name;
    const char *tabelle; // nullptr: the exchange-table files
    QStringList spalten;
    std::function<bool(const Zeile &)> gehoert;
    std::function<void(const QString &jahrgang, const QString &code)> setzen;
    bool liste = false;   // comma lists
    bool eintrag = false; // the kind's entries (catalogue, register, profiles)
    bool geteilt = false; // no year group
    bool folgt = false;   // follows a rename, but what it alone holds is no code of the kind (the template)
};

bool artIn(const Zeile &z, std::initializer_list<int> arten)
{
    const int a = z.value("Art").toInt();
    return std::find(arten.begin(), arten.end(), a) != arten.end();
}

QList<Platz> plaetze()
{
    const QStringList wahlen {"Fach1", "Fach2", "Fach3", "Fach4"};
    const auto alle = [](const Zeile &) { return true; };
    const auto fach = [](const Zeile &z) { return !artIn(z, {7, 8}); };
    const auto sport = [](const Zeile &z) { return artIn(z, {7}); };
    const auto profil = [](const Zeile &z) { return artIn(z, {8}); };
    const auto profilZeile = [](const char *spalte) {
        return [spalte](const QString &j, const QString &c) {
            einfuegen("Profile", werte({{"ProfilNummer", Db::nextNumber("Profile", "ProfilNummer")},
                                        {"Jahrgang", j},
                                        {"ProfilKuerzel", QString(QStringLiteral(""))},
                                        {"ProfilName", QStringLiteral("ohne")},
                                        {spalte, c}}));
        };
    };
    const auto liste = [](Art art, const char *spalte) {
        return Platz {art, QStringLiteral("list ") + QLatin1String(spalte), "Jahrgaenge", {QLatin1String(spalte)},
                      [](const Zeile &) { return true; },
                      [spalte](const QString &j, const QString &c) { listeAnhaengen(spalte, j, c); }, true};
    };
    QList<Platz> out {
        {Art::Fach, "catalogue", "Faecher", {"FachKuerzel"}, fach,
         [](const QString &, const QString &c) { Fixture::subject(c, "Fach " + c); }, false, true, true},
        {Art::Fach, "courses", "Kurse", {"FachKuerzel"}, fach,
         [](const QString &j, const QString &c) { Fixture::course(j, 3, c, "1", "K"); }},
        {Art::Fach, "lower-secondary choices", "SchWahl_I", wahlen, fach,
         [](const QString &j, const QString &c) { Fixture::choiceI(j, 1, 1, {"Fra", c}); }},
        {Art::Fach, "upper-secondary choices", "SchWahl_II", {"Fach"}, fach,
         [](const QString &j, const QString &c) { Fixture::choiceII(j, 1, c, "3", "K"); }},
        {Art::Fach, "profiles' subject slots", "Profile", {"ProfilFach1", "ProfilFach2", "ProfilFach3", "ProfilFach4", "ProfilFach5"},
         alle, profilZeile("ProfilFach4")},
        {Art::Fach, "old choice table", "SchWahl", wahlen, alle,
         [](const QString &j, const QString &c) {
             Db::exec("CREATE TABLE IF NOT EXISTS SchWahl (Jahrgang VarChar, SchNummer Integer, Fach1 VarChar, "
                      "Fach2 VarChar, Fach3 VarChar, Fach4 VarChar, WP3 VarChar, WP4 VarChar)");
             einfuegen("SchWahl", werte({{"Jahrgang", j}, {"SchNummer", 1}, {"Fach3", c}}));
         }},
        {Art::Fach, "exchange-table file", nullptr, {}, alle, dateiAnhaengen},
        {Art::Fach, "template list of new year groups", "Fachvorlage", {"FachKuerzel"}, alle,
         [](const QString &, const QString &c) { einfuegen("Fachvorlage", werte({{"Liste", 1}, {"FachKuerzel", c}})); }, false,
         false, true, true},
        {Art::Sport, "catalogue", "Faecher", {"FachKuerzel"}, sport,
         [](const QString &, const QString &c) { Fixture::subject(c, "Sport " + c, 7); }, false, true, true},
        {Art::Sport, "courses", "Kurse", {"FachKuerzel"}, sport,
         [](const QString &j, const QString &c) { Fixture::course(j, 7, c, "1", "S"); }},
        {Art::Sport, "choices", "SchWahl_I", wahlen, sport,
         [](const QString &j, const QString &c) { Fixture::choiceI(j, 1, 7, {c}); }},
        {Art::Sport, "upper-secondary choices", "SchWahl_II", {"Fach"}, sport,
         [](const QString &j, const QString &c) { Fixture::choiceII(j, 1, c, "7", "S"); }},
        {Art::Profil, "catalogue", "Faecher", {"FachKuerzel"}, profil,
         [](const QString &, const QString &c) { Fixture::subject(c, "Profil " + c, 8); }, false, true, true},
        {Art::Profil, "profiles", "Profile", {"ProfilKuerzel"}, alle,
         [](const QString &j, const QString &c) {
             einfuegen("Profile", werte({{"ProfilNummer", Db::nextNumber("Profile", "ProfilNummer")},
                                         {"Jahrgang", j},
                                         {"ProfilKuerzel", c},
                                         {"ProfilName", QStringLiteral("Profil ") + c}}));
         },
         false, true},
        {Art::Profil, "courses", "Kurse", {"FachKuerzel"}, profil,
         [](const QString &j, const QString &c) { Fixture::course(j, 8, c, "1", "P"); }},
        {Art::Profil, "profile choices", "SchWahl_I", wahlen, profil,
         [](const QString &j, const QString &c) { Fixture::choiceI(j, 1, 8, {c}); }},
        {Art::Profil, "upper-secondary choices", "SchWahl_II", {"Fach"}, profil,
         [](const QString &j, const QString &c) { Fixture::choiceII(j, 1, c, "8", "P"); }},
        {Art::Lehrer, "register", "Lehrer", {"LehrerKuerzel"}, alle,
         [](const QString &, const QString &c) { Fixture::teacher(c, "Frau", "Lehrerin " + c); }, false, true, true},
        {Art::Lehrer, "courses", "Kurse", {"LehrerKuerzel"}, alle,
         [](const QString &j, const QString &c) { Fixture::course(j, 3, "Deu", "2", "K", 0, 2, {{"LehrerKuerzel", c}}); }},
        {Art::Lehrer, "class tutors", "Klassen", {"Tutor1", "Tutor2", "Tutor3"}, alle,
         [](const QString &j, const QString &c) {
             einfuegen("Klassen", werte({{"KlassNummer", Db::nextNumber("Klassen", "KlassNummer")},
                                         {"Jahrgang", j},
                                         {"KlasseKurz", QStringLiteral("a")},
                                         {"Tutor2", c}}));
         }},
        {Art::Lehrer, "students' tutors", "Schueler", {"Tutor"}, alle,
         [](const QString &j, const QString &c) {
             einfuegen("Schueler", werte({{"SchNummer", Db::nextNumber("Schueler", "SchNummer")},
                                          {"Jahrgang", j},
                                          {"Name", QStringLiteral("Tutand")},
                                          {"Tutor", c}}));
         }},
        {Art::Lehrer, "profile teachers", "Profile", {"PF1Lehrer", "PF2Lehrer", "PF3Lehrer", "PF4Lehrer", "PF5Lehrer"}, alle,
         profilZeile("PF2Lehrer")},
    };
    for (int a = 1; a <= 6; ++a)
        out << liste(Art::Fach, Jahrgang::spalte(a));
    out << liste(Art::Sport, "JahrgSport") << liste(Art::Profil, "JahrgProfile");
    return out;
}

QList<Platz> plaetze(Art art)
{
    QList<Platz> out;
    for (const Platz &p : plaetze())
        if (p.art == art)
            out << p;
    return out;
}

QStringList teile(const QString &liste)
{
    QStringList out;
    for (const QString &t : liste.split(QLatin1Char(',')))
        if (!t.trimmed().isEmpty())
            out << t.trimmed();
    return out;
}

// The codes the place holds (of the year group, when one is given).
QStringList codes(const Stand &s, const Platz &p, const std::optional<QString> &jahrgang = std::nullopt)
{
    QStringList out;
    if (!p.tabelle) {
        for (auto d = s.dateien.cbegin(); d != s.dateien.cend(); ++d)
            if (!jahrgang || d.key() == *jahrgang)
                for (const QString &c : Austauschtabelle::fachcodes(d.value()))
                    out << c.trimmed();
        return out;
    }
    for (const Zeile &z : s.tabellen.value(QLatin1String(p.tabelle)))
        if (p.gehoert(z) && (!jahrgang || p.geteilt || z.value("Jahrgang").toString() == *jahrgang))
            for (const QString &spalte : p.spalten)
                out << (p.liste ? teile(z.value(spalte).toString()) : QStringList {z.value(spalte).toString().trimmed()});
    return out;
}

// mitDateien: the exchange-table files count (they do for the old code,
// not against the new one).
bool steht(const Stand &s, Art art, const QString &code, const std::optional<QString> &jahrgang = std::nullopt,
           bool mitDateien = true)
{
    for (const Platz &p : plaetze(art))
        if (!(jahrgang && p.geteilt && art == Art::Profil) && !p.folgt && (mitDateien || p.tabelle))
            for (const QString &c : codes(s, p, jahrgang))
                if (gleich(c, code))
                    return true;
    return false;
}

// ---- Doors ----

// The first row of the query whose code (column 1) is the code, letter case
// aside: its key (column 0).
QVariant zeileMit(const QString &sql, const QString &code)
{
    QSqlQuery q = Db::exec(sql);
    while (Db::next(q))
        if (gleich(q.value(1).toString(), code))
            return q.value(0);
    return QVariant();
}

struct Tuer {
    QString name;
    bool editor = false;   // loads the entry of the old code and saves it with the new one
    bool jahrgang = false; // a profile code of Q1 alone
    std::function<bool(const QString &alt, const QString &neu)> aendern;
};

QList<Tuer> tueren(Art art)
{
    const Tuer katalog {"catalogue Ändern", false, false, [](const QString &a, const QString &n) { return Katalog::umbenennen(a, n); }};
    switch (art) {
    case Art::Fach:
        return {katalog,
                {"subject editor", true, false, [](const QString &a, const QString &n) {
                     const QVariant rowid = zeileMit("SELECT rowid, FachKuerzel FROM Faecher WHERE Art = 3", a);
                     const Db::Formular f = Katalog::fachFormular(rowid.toLongLong());
                     return Katalog::fachSpeichern(rowid.toLongLong(), n, f.text("Fachname"), f).has_value();
                 }}};
    case Art::Sport:
        return {katalog,
                {"sports editor", true, false, [](const QString &a, const QString &n) {
                     const QVariant rowid = zeileMit("SELECT rowid, FachKuerzel FROM Faecher WHERE Art = 7", a);
                     const Db::Formular f = Katalog::sportFormular(rowid.toLongLong());
                     return Katalog::sportSpeichern(n, f.text("Fachname"), f.wert("BewFeld").toInt(), f);
                 }}};
    case Art::Profil:
        return {katalog,
                {"profile page", false, true,
                 [](const QString &a, const QString &n) { return ProfilDaten::kuerzelAendern("Q1", a, n); }},
                {"profile editor", true, true, [](const QString &a, const QString &n) {
                     const qint64 nr =
                         zeileMit("SELECT ProfilNummer, ProfilKuerzel FROM Profile WHERE Jahrgang = 'Q1'", a).toLongLong();
                     const ProfilDaten::Profil geladen = ProfilDaten::laden(nr).value_or(ProfilDaten::Profil());
                     ProfilDaten::Profil p = geladen;
                     p.kuerzel = n;
                     return ProfilDaten::speichern("Q1", p, {ProfilDaten::formular(nr), geladen}).has_value();
                 }}};
    case Art::Lehrer:
        return {{"teacher page", false, false, [](const QString &a, const QString &n) { return LehrerDaten::kuerzelAendern(a, n); }},
                {"teacher editor", true, false, [](const QString &a, const QString &n) {
                     const Db::Formular f =
                         LehrerDaten::formular(zeileMit("SELECT LehrerKuerzel, LehrerKuerzel FROM Lehrer", a).toString());
                     return LehrerDaten::speichern({n, f.text("LehrerAnrede"), f.text("LehrerName")}, f);
                 }}};
    }
    return {};
}

// The codes of a kind in the table: the entry the doors load, the new code,
// a code another entry would have, a code only one place holds.
struct Codes {
    QString gespeichert, neu, anderer, nurDort;
};
Codes codesDer(Art art)
{
    switch (art) {
    case Art::Fach: return {"Bio", "Bix", "Geo", "Erd"};
    case Art::Sport: return {"Vol", "Vox", "Bad", "Ten"};
    case Art::Profil: return {"Nat", "Nwx", "Spr", "Gym"};
    case Art::Lehrer: return {"AB", "XY", "CD", "EF"};
    }
    return {};
}

QString andereSchreibweise(const QString &code) { return code.toLower() != code ? code.toLower() : code.toUpper(); }

// Two upper-secondary year groups, a student, and the entry of the kind
// with a course of its code (so that the code stands somewhere beside its
// entry).
void grund(Art art, bool kleinImKatalog = false)
{
    for (const QString &j : Jahrgaenge)
        Fixture::yearGroup(j, "Studienstufe");
    Fixture::student("Q1", "Arndt", "Anna");
    const QString c = codesDer(art).gespeichert;
    for (const Platz &p : plaetze(art))
        if (p.eintrag || p.name == QLatin1String("courses"))
            p.setzen("Q1", kleinImKatalog && p.eintrag ? c.toLower() : c);
}

enum class Fall {
    Getragen,
    Verweigert,
    Uneins, // the file holds the new code, the database the old one: carried, the file too
    Schreibweise // only the letter case changes: every place holds the new spelling
};

struct Zeilenfall {
    Fall fall;
    Art art;
    int platz; // index in plaetze()
    int tuer;  // index in tueren(art)
    QString imPlatz;  // what is put into the place
    QString alt;      // the old code typed (editors: their entry's)
    QString neu;
    bool grundImPlatz = false; // the place is the entry: it holds the code already
    bool kleinImKatalog = false; // the entry in small letters ("bio"), as "neues Fach" stores one typed so
};

} // namespace
Q_DECLARE_METATYPE(Zeilenfall)

void TestKuerzelregel::jederOrtJederTuer_data()
{
    QTest::addColumn<Zeilenfall>("f");
    const QList<Platz> alle = plaetze();
    for (int i = 0; i < alle.size(); ++i) {
        const Platz &p = alle.at(i);
        const Codes c = codesDer(p.art);
        const QList<Tuer> ts = tueren(p.art);
        for (int t = 0; t < ts.size(); ++t) {
            const Tuer &tuer = ts.at(t);
            // A year group's profile code does not count the shared
            // catalogue: another year group's profile may hold it.
            const bool katalogDesJahrgangs = tuer.jahrgang && p.geteilt;
            const QString kopf = QStringLiteral("%1 %2, %3: ").arg(QStringLiteral("subject sport profile teacher")
                                                                       .split(' ')
                                                                       .at(int(p.art)),
                                                                   p.name, tuer.name);
            // Carried: the old code in the place, the entry in the stored
            // spelling; typed, or in the place, in another letter case.
            const auto getragen = [&](const char *wie, const QString &imPlatz, const QString &alt, bool grundImPlatz) {
                QTest::newRow(qPrintable(kopf + QLatin1String(wie)))
                    << Zeilenfall {Fall::Getragen, p.art, i, t, imPlatz, alt, c.neu, grundImPlatz};
            };
            getragen("carried", c.gespeichert, c.gespeichert, p.eintrag);
            if (!p.eintrag)
                getragen("carried, the place in another letter case", andereSchreibweise(c.gespeichert), c.gespeichert, false);
            if (!tuer.editor)
                getragen("carried, typed in another letter case", c.gespeichert, andereSchreibweise(c.gespeichert), p.eintrag);
            // The template is the program's, out of the user's sight: a
            // code only it holds is none to rename, and blocks none.
            if (p.folgt) {
                QTest::newRow(qPrintable(kopf + QStringLiteral("a code only this place holds blocks no rename onto it")))
                    << Zeilenfall {Fall::Getragen, p.art, i, t, andereSchreibweise(c.neu), c.gespeichert, c.neu};
                continue;
            }
            if (!tuer.editor && !p.eintrag)
                getragen("a code only this place holds, carried", c.nurDort, andereSchreibweise(c.nurDort), false);
            // The file beside the database alone holds the new code (a
            // backup put back, a rename cut off): no refusal, and the old
            // code in the file is carried.
            if (!p.tabelle)
                QTest::newRow(qPrintable(kopf + QStringLiteral("files and database disagree, the new code only in the file")))
                    << Zeilenfall {Fall::Uneins, p.art, i, t, andereSchreibweise(c.anderer), c.gespeichert, c.anderer};
            // Refused: the new code stands only in this place, in another
            // letter case.
            else if (!katalogDesJahrgangs)
                QTest::newRow(qPrintable(kopf + QStringLiteral("refused onto a code only this place holds")))
                    << Zeilenfall {Fall::Verweigert, p.art, i, t, andereSchreibweise(c.anderer), c.gespeichert, c.anderer};
        }
    }
    // The catalogue holds a subject in small letters ("bio", as "neues
    // Fach" stores one typed so), every other place in the program's
    // spelling: one code, carried by every door; and a change of its
    // letter case alone reaches every place.
    for (int i = 0; i < alle.size(); ++i) {
        const Platz &p = alle.at(i);
        if (p.art != Art::Fach || p.eintrag)
            continue;
        const Codes c = codesDer(p.art);
        const QList<Tuer> ts = tueren(p.art);
        for (int t = 0; t < ts.size(); ++t) {
            const QString kopf = QStringLiteral("subject %1, %2, the catalogue in small letters: ").arg(p.name, ts.at(t).name);
            Zeilenfall getragen {Fall::Getragen, p.art, i, t, c.gespeichert, c.gespeichert, c.neu};
            getragen.kleinImKatalog = true;
            QTest::newRow(qPrintable(kopf + QStringLiteral("carried"))) << getragen;
            Zeilenfall schreibweise {Fall::Schreibweise, p.art, i, t, c.gespeichert, c.gespeichert.toLower(), c.gespeichert};
            schreibweise.kleinImKatalog = true;
            QTest::newRow(qPrintable(kopf + QStringLiteral("its letter case changed"))) << schreibweise;
        }
    }
    // Subjects and profile codes meet: one does not become the other's code
    // wherever the other stands.
    for (int i = 0; i < alle.size(); ++i) {
        const Platz &p = alle.at(i);
        // (A code in an exchange-table file alone refuses nothing.)
        if ((p.art != Art::Fach && p.art != Art::Profil) || p.folgt || !p.tabelle)
            continue;
        const Art gegen = p.art == Art::Fach ? Art::Profil : Art::Fach;
        const QList<Tuer> ts = tueren(gegen);
        for (int t = 0; t < ts.size(); ++t) {
            const QString code = p.art == Art::Fach ? QStringLiteral("Lat") : QStringLiteral("Spr");
            QTest::newRow(qPrintable(QStringLiteral("%1 onto a %2 code in %3, %4")
                                         .arg(gegen == Art::Fach ? "subject" : "profile", p.art == Art::Fach ? "subject" : "profile",
                                              p.name, ts.at(t).name)))
                << Zeilenfall {Fall::Verweigert, gegen, i, t, code.toLower(), codesDer(gegen).gespeichert, code};
        }
    }
}

void TestKuerzelregel::jederOrtJederTuer()
{
    QFETCH(Zeilenfall, f);
    TestEnv env;
    grund(f.art, f.kleinImKatalog);
    const Platz platz = plaetze().at(f.platz);
    const Tuer tuer = tueren(f.art).at(f.tuer);
    if (!f.grundImPlatz)
        platz.setzen("Q1", f.imPlatz);
    if (f.fall == Fall::Uneins)
        platz.setzen("Q1", codesDer(f.art).gespeichert);
    const Stand vorher = lesen();
    // The catalogue's "bio" names the place's "Bio": one code.
    if (f.kleinImKatalog)
        for (const QString &c : codes(vorher, platz))
            if (gleich(c, f.imPlatz))
                QCOMPARE(globalsModule::FachnameNBl(c, 3), "Fach " + f.imPlatz.toLower());
    QVERIFY(env.dialogs.shown.isEmpty());
    const QString alt = tuer.editor ? codesDer(f.art).gespeichert : f.alt;
    const bool ok = tuer.aendern(alt, f.neu);
    const Stand nachher = lesen();

    if (f.fall == Fall::Verweigert) {
        QVERIFY(!ok);
        QCOMPARE(env.dialogs.texts().size(), 1);
        QVERIFY2(nachher == vorher, qPrintable(unterschied(vorher, nachher)));
        return;
    }
    QVERIFY2(ok, qPrintable(env.dialogs.texts().join(" | ")));
    QVERIFY2(env.dialogs.texts().isEmpty(), qPrintable(env.dialogs.texts().join(" | ")));
    QVERIFY2(codes(nachher, platz).contains(f.neu), qPrintable(codes(nachher, platz).join(", ")));
    if (f.fall == Fall::Schreibweise) {
        // Every place of the kind spells the code as it is now.
        for (const Platz &p : plaetze(f.art))
            for (const QString &c : codes(nachher, p))
                QVERIFY2(!gleich(c, f.neu) || c == f.neu, qPrintable(p.name + QStringLiteral(": ") + c));
        return;
    }
    // The old code stands nowhere of its kind, letter case aside.
    const QString weg =
        tuer.editor || gleich(f.imPlatz, f.neu) || f.fall == Fall::Uneins ? codesDer(f.art).gespeichert : f.imPlatz;
    for (const Platz &p : plaetze(f.art))
        for (const QString &c : codes(nachher, p))
            QVERIFY2(!gleich(c, weg), qPrintable(p.name + QStringLiteral(": ") + c));
}

void TestKuerzelregel::zweiSchreibweisenImBestand()
{
    // Two entries of one code in two spellings: which is meant cannot be
    // told, so no rename is run, whichever spelling is typed.
    TestEnv env;
    Fixture::teacher("abc", "Frau", "Anders");
    Fixture::teacher("ABC", "Herr", "Groß");
    Fixture::course("Q1", 3, "Deu", "1", "K", 0, 2, {{"LehrerKuerzel", "Abc"}});
    const Stand vorher = lesen();
    for (const char *alt : {"abc", "ABC", "Abc"})
        QVERIFY(!LehrerDaten::kuerzelAendern(alt, "DEF"));
    QCOMPARE(env.dialogs.texts().first(),
             QStringLiteral("Das Lehrerkürzel abc gibt es in mehreren Schreibweisen (abc, ABC). Es wurde nichts geändert."));
    QVERIFY(lesen() == vorher);
}

void TestKuerzelregel::tauschtabelleNurMitDerTransaktion()
{
    // The exchange table's file is a place of the subject: it changes with
    // the rename's transaction or not at all.
    TestEnv env;
    grund(Art::Fach);
    const Platz datei = [] {
        for (const Platz &p : plaetze(Art::Fach))
            if (!p.tabelle)
                return p;
        return Platz();
    }();
    datei.setzen("Q1", "Bio");
    const auto bytes = [] {
        QFile f(dateipfad("Q1"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // A later statement of the rename fails: the file keeps its text.
    Fixture::course("Q1", 7, "Bio", "1", "S");
    Db::exec("CREATE TRIGGER kaputt BEFORE UPDATE ON Kurse WHEN OLD.Art = 7 BEGIN SELECT RAISE(ABORT, 'kaputt'); END");
    Stand vorher = lesen();
    QByteArray inhalt = bytes();
    QVERIFY(!Katalog::umbenennen("Bio", "Bix"));
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
    QCOMPARE(bytes(), inhalt);
    QVERIFY(lesen() == vorher);
    QCOMPARE(QDir(env.programFolder()).entryList({"Blocknummern*"}, QDir::Files | QDir::Hidden), QStringList {"Blocknummern Q1.txt"});
    Db::exec("DROP TRIGGER kaputt");

    // A file that cannot be read: nothing is renamed.
    QFile f(dateipfad("Q1"));
    QVERIFY(f.open(QIODevice::Append));
    f.write("Bio;\xff\n");
    f.close();
    vorher = lesen();
    inhalt = bytes();
    env.dialogs.clear();
    QVERIFY(!Katalog::umbenennen("Bio", "Bix"));
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY2(env.dialogs.lastText().contains("Blocknummern Q1.txt") && env.dialogs.lastText().endsWith("Es wurde nichts geändert."),
             qPrintable(env.dialogs.lastText()));
    QCOMPARE(bytes(), inhalt);
    QVERIFY(lesen() == vorher);
}

enum class Scheitern { Leeren, Spaeter, ZweiteDatei };
Q_DECLARE_METATYPE(Scheitern)

void TestKuerzelregel::tauschtabelleAufVollemDatentraeger_data()
{
    QTest::addColumn<int>("tuer");
    QTest::addColumn<Scheitern>("scheitern");
    QTest::addColumn<QString>("meldung");
    for (int t = 0; t < tueren(Art::Fach).size(); ++t)
        QTest::newRow(qPrintable(tueren(Art::Fach).at(t).name + ", the flush fails"))
            << t << Scheitern::Leeren
            << "Die Datei \"Blocknummern Q2.txt\" kann nicht geschrieben werden (auf dem Datenträger ist kein Platz mehr "
               "frei). Die bisherige Datei bleibt unverändert. Es wurde nichts geändert.";
    QTest::newRow("the action fails after the files are in place") << 0 << Scheitern::Spaeter << "Später gescheitert.";
    QTest::newRow("the second file cannot take its place: the first is put back")
        << 0 << Scheitern::ZweiteDatei
        << "Die Datei \"Blocknummern Q2.txt\" kann nicht geschrieben werden (Ein-/Ausgabefehler des Datenträgers). Die "
           "bisherige Datei bleibt unverändert. Es wurde nichts geändert.";
}

void TestKuerzelregel::tauschtabelleAufVollemDatentraeger()
{
    // The files are on the disk before the commit: a flush that fails (a
    // full disk) refuses the rename, and an action that fails after the
    // files took their place puts their former bytes back, as does a file
    // that cannot take its place after another did.
    QFETCH(int, tuer);
    QFETCH(Scheitern, scheitern);
    QFETCH(QString, meldung);
    TestEnv env;
    grund(Art::Fach);
    for (const QString &j : Jahrgaenge)
        dateiAnhaengen(j, "Bio");
    const auto bytes = [](const QString &j) {
        QFile f(dateipfad(j));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const Stand vorher = lesen();
    const QByteArray q1 = bytes("Q1"), q2 = bytes("Q2");
    if (scheitern == Scheitern::Spaeter) {
        QVERIFY(!Db::transaction([&] {
            QVERIFY(Katalog::umbenennen("Bio", "Bix"));
            Db::vorCommit([] { throw Db::Refused("Später gescheitert."); });
        }));
    } else {
        const auto q2Scheitert = [](const QString &p) { return p == dateipfad("Q2"); };
        if (scheitern == Scheitern::Leeren)
            Dateischreiber::testing::leerenScheitert = q2Scheitert;
        else
            Dateischreiber::testing::ersetzenScheitert = q2Scheitert;
        const bool ok = tueren(Art::Fach).at(tuer).aendern("Bio", "Bix");
        Dateischreiber::testing::leerenScheitert = nullptr;
        Dateischreiber::testing::ersetzenScheitert = nullptr;
        QVERIFY(!ok);
    }
    QCOMPARE(env.dialogs.texts(), QStringList {meldung});
    QCOMPARE(bytes("Q1"), q1);
    QCOMPARE(bytes("Q2"), q2);
    QVERIFY2(lesen() == vorher, qPrintable(unterschied(vorher, lesen())));
    QCOMPARE(QDir(env.programFolder()).entryList({"Blocknummern*", "Ordalis.journal"}, QDir::Files | QDir::Hidden),
             (QStringList {"Blocknummern Q1.txt", "Blocknummern Q2.txt"}));
    // Once it can write, the same rename reaches both files.
    env.dialogs.clear();
    QVERIFY(Katalog::umbenennen("Bio", "Bix"));
    QVERIFY(bytes("Q1").contains("\nBix;") && bytes("Q2").contains("\nBix;"));
    QVERIFY(!QFileInfo::exists(journal(env)));
}

namespace {
// The files of the program's folder as the next start finds them: the
// exchange tables and the journal.
QMap<QString, QByteArray> dateienDesOrdners(const TestEnv &env)
{
    QMap<QString, QByteArray> out;
    const QDir ordner(env.programFolder());
    for (const QString &name : ordner.entryList({"Blocknummern*", "Ordalis.journal", "Notizen.txt"}, QDir::Files)) {
        QFile f(ordner.filePath(name));
        out.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return out;
}

void zurueckschreiben(const TestEnv &env, const QMap<QString, QByteArray> &dateien)
{
    for (auto d = dateien.cbegin(); d != dateien.cend(); ++d)
        if (!Dateischreiber::schreibe(QDir(env.programFolder()).filePath(d.key()), d.value()).isEmpty())
            qFatal("cannot write %s", qPrintable(d.key()));
}

// The program started again on the same database.
void neuStarten(TestEnv &env)
{
    env.closeDatabase();
    env.dialogs.clear();
    if (!DatabaseStage::run())
        qFatal("start");
}
} // namespace

void TestKuerzelregel::tauschtabelleCommitUndRueckweg()
{
    // The COMMIT fails after the files took their place, and putting one of
    // them back fails too: the message says that this file keeps the
    // change, not that it is unchanged; the next start puts it back.
    TestEnv env;
    grund(Art::Fach);
    for (const QString &j : Jahrgaenge)
        dateiAnhaengen(j, "Bio");
    const Stand vorher = lesen();
    Db::exec("PRAGMA foreign_keys = ON");
    Db::exec("CREATE TABLE Eltern (Nr INTEGER PRIMARY KEY)");
    Db::exec("CREATE TABLE Kind (Nr INTEGER REFERENCES Eltern (Nr) DEFERRABLE INITIALLY DEFERRED)");
    int schreibenQ1 = 0;
    Dateischreiber::testing::leerenScheitert = [&](const QString &p) { return p == dateipfad("Q1") && ++schreibenQ1 == 2; };
    const bool ok = Db::transaction([] {
        Katalog::umbenennen("Bio", "Bix");
        Db::exec("INSERT INTO Kind VALUES (7)"); // refused only by the COMMIT
    });
    Dateischreiber::testing::leerenScheitert = nullptr;
    QVERIFY(!ok);
    QCOMPARE(env.dialogs.texts(),
             (QStringList {"Die Datei \"Blocknummern Q1.txt\" konnte nicht auf ihren bisherigen Stand zurückgesetzt werden "
                           "(auf dem Datenträger ist kein Platz mehr frei). Sie enthält die Änderung, die Datenbank nicht; "
                           "das Programm setzt sie beim nächsten Start zurück.",
                           "Datenbankfehler: FOREIGN KEY constraint failed (Fehler 787)"}));
    Stand jetzt = lesen();
    QVERIFY(jetzt.dateien.value("Q1").contains("Bix;Schiene Bio"));
    jetzt.dateien = vorher.dateien;
    QVERIFY2(jetzt == vorher, qPrintable(unterschied(vorher, jetzt)));

    neuStarten(env);
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Eine Änderung eines Fachkürzels wurde nicht abgeschlossen; die Datenbank enthält sie nicht. Die "
                          "Austauschtabelle \"Blocknummern Q1.txt\" wurde auf den Stand der Datenbank zurückgesetzt."});
    Db::exec("DROP TABLE Kind");
    Db::exec("DROP TABLE Eltern");
    QVERIFY2(lesen() == vorher, qPrintable(unterschied(vorher, lesen())));
    QVERIFY(!QFileInfo::exists(journal(env)));
}

enum class Abbruch { VorDemEinsetzen, VorCommit, NachCommit, SeitdemGeaendert, FremdesJournal };
Q_DECLARE_METATYPE(Abbruch)

void TestKuerzelregel::abgebrochenerLauf_data()
{
    QTest::addColumn<Abbruch>("abbruch");
    QTest::addColumn<QString>("meldung"); // at the next start
    const QString nichtAbgeschlossen =
        "Eine Änderung eines Fachkürzels wurde nicht abgeschlossen; die Datenbank enthält sie nicht. ";
    // The journal is on the disk before the first file takes its place: a
    // kill at that moment finds it, with the files as they were.
    QTest::newRow("killed as the first file takes its place") << Abbruch::VorDemEinsetzen << QString();
    QTest::newRow("killed before the COMMIT: the files come back")
        << Abbruch::VorCommit
        << nichtAbgeschlossen + "Die Austauschtabellen \"Blocknummern Q1.txt\", \"Blocknummern Q2.txt\" wurden auf den "
                                "Stand der Datenbank zurückgesetzt.";
    QTest::newRow("killed after the COMMIT: the files stay") << Abbruch::NachCommit << QString();
    QTest::newRow("a file changed since: named, left as it is")
        << Abbruch::SeitdemGeaendert
        << nichtAbgeschlossen + "Die Austauschtabelle \"Blocknummern Q1.txt\" wurde auf den Stand der Datenbank "
                                "zurückgesetzt. Die Austauschtabelle \"Blocknummern Q2.txt\" wurde seitdem geändert und "
                                "passt vielleicht nicht zur Datenbank; bitte prüfen.";
    QTest::newRow("a journal naming another file: nothing written")
        << Abbruch::FremdesJournal
        << "Die Datei \"Ordalis.journal\" im Ordner des Programms ist beschädigt und wurde entfernt. Falls eine Änderung "
           "eines Fachkürzels abgebrochen wurde, passen die Austauschtabellen (\"Blocknummern <Jahrgang>.txt\") "
           "vielleicht nicht zur Datenbank; bitte prüfen.";
}

void TestKuerzelregel::abgebrochenerLauf()
{
    // The program killed while a rename's files are in place: the next
    // start finds them as the kill left them, with the journal, and brings
    // them in step with the database, or names them.
    QFETCH(Abbruch, abbruch);
    QFETCH(QString, meldung);
    TestEnv env;
    grund(Art::Fach);
    for (const QString &j : Jahrgaenge)
        dateiAnhaengen(j, "Bio");
    const QDir prog(env.programFolder());
    QCOMPARE(Dateischreiber::schreibe(prog.filePath("Notizen.txt"), "eigene Notizen\n"), QString());
    const Stand vorher = lesen();
    const QMap<QString, QByteArray> dateienVorher = dateienDesOrdners(env);
    QMap<QString, QByteArray> beimAbbruch;
    if (abbruch == Abbruch::FremdesJournal) {
        beimAbbruch.insert("Ordalis.journal", "Ordalis-Dateijournal 1\nStand 1\nDatei " + QByteArray("Notizen.txt").toBase64()
                                                  + " " + QByteArray("fremd").toBase64() + " -\nEnde\n");
    } else {
        // As the disk holds it at the kill: the rename's files in place, its
        // journal beside them.
        if (abbruch == Abbruch::VorDemEinsetzen)
            Dateischreiber::testing::ersetzenScheitert = [&](const QString &p) {
                if (beimAbbruch.isEmpty() && QFileInfo(p).fileName().startsWith("Blocknummern"))
                    beimAbbruch = dateienDesOrdners(env);
                return false;
            };
        const bool committed = Db::transaction([&] {
            QVERIFY(Katalog::umbenennen("Bio", "Bix"));
            Db::vorCommit([&] {
                if (abbruch != Abbruch::VorDemEinsetzen)
                    beimAbbruch = dateienDesOrdners(env);
                if (abbruch != Abbruch::NachCommit)
                    throw Db::Cancelled();
            });
        });
        Dateischreiber::testing::ersetzenScheitert = nullptr;
        QCOMPARE(committed, abbruch == Abbruch::NachCommit);
        QVERIFY(beimAbbruch.contains("Ordalis.journal"));
        if (abbruch == Abbruch::VorDemEinsetzen)
            QCOMPARE(beimAbbruch.value("Blocknummern Q1.txt"), dateienVorher.value("Blocknummern Q1.txt"));
        else
            QVERIFY(beimAbbruch.value("Blocknummern Q1.txt").contains("\nBix;"));
        if (abbruch == Abbruch::SeitdemGeaendert)
            beimAbbruch["Blocknummern Q2.txt"] += "Eng;von Hand\n";
    }
    const Stand nachher = abbruch == Abbruch::NachCommit ? lesen() : vorher;
    zurueckschreiben(env, beimAbbruch);

    neuStarten(env);
    QCOMPARE(env.dialogs.texts(), meldung.isEmpty() ? QStringList() : QStringList {meldung});
    QVERIFY(!QFileInfo::exists(journal(env)));
    Stand jetzt = lesen();
    if (abbruch == Abbruch::SeitdemGeaendert) {
        QCOMPARE(jetzt.dateien.value("Q2").last(), QStringLiteral("Eng;von Hand"));
        jetzt.dateien["Q2"] = vorher.dateien.value("Q2");
    }
    QVERIFY2(jetzt == nachher, qPrintable(unterschied(nachher, jetzt)));
    QCOMPARE(dateienDesOrdners(env).value("Notizen.txt"), dateienVorher.value("Notizen.txt"));
}

namespace {

// What a rename does by the model: in every place of the kinds, every code
// that is the old one (letter case and blanks aside) becomes the new one;
// a year group's profile code only there, its shared catalogue entry
// renamed unless another year group uses the old code (then one more entry
// for the new code, unless the catalogue has it).
struct Modell {
    Stand stand;
    bool neuerEintrag = false; // a catalogue entry (kind 8) for the new code is added
};

QString ersetztInListe(const QString &liste, const QString &alt, const QString &neu)
{
    QStringList t = liste.split(QLatin1Char(','));
    for (QString &e : t) {
        const QString code = e.trimmed();
        if (!code.isEmpty() && gleich(code, alt))
            e.replace(e.indexOf(code), code.size(), neu);
    }
    return t.join(QLatin1Char(','));
}

Modell modell(const Stand &vorher, const QList<Art> &arten, const std::optional<QString> &jahrgang, const QString &alt,
              const QString &neu)
{
    Modell m {vorher, false};
    for (Art art : arten) {
        if (!steht(vorher, art, alt, jahrgang))
            continue;
        for (const Platz &p : plaetze(art)) {
            if (jahrgang && p.geteilt && art == Art::Profil) {
                bool neuDa = false, altDa = false, anderer = false;
                for (const Zeile &z : vorher.tabellen.value("Faecher")) {
                    neuDa = neuDa || gleich(z.value("FachKuerzel").toString().trimmed(), neu);
                    altDa = altDa || (p.gehoert(z) && gleich(z.value("FachKuerzel").toString().trimmed(), alt));
                }
                for (const QString &j : Jahrgaenge)
                    if (j != *jahrgang)
                        anderer = anderer || steht(vorher, Art::Profil, alt, j);
                if (neuDa)
                    continue;
                if (!altDa || anderer) {
                    m.neuerEintrag = true;
                    continue;
                }
            }
            if (!p.tabelle) {
                for (auto d = m.stand.dateien.begin(); d != m.stand.dateien.end(); ++d)
                    if (!jahrgang || d.key() == *jahrgang)
                        for (int k = Austauschtabelle::Blockzeilen; k < d.value().size(); ++k) {
                            QString &z = d.value()[k];
                            const qsizetype semi = z.indexOf(QLatin1Char(';'));
                            if (gleich(z.left(semi).trimmed(), alt))
                                z = neu + z.mid(semi);
                        }
                continue;
            }
            if (!m.stand.tabellen.contains(QLatin1String(p.tabelle)))
                continue; // the old choice table, missing
            Tabelle &t = m.stand.tabellen[QLatin1String(p.tabelle)];
            for (Zeile &z : t) {
                if (!p.gehoert(z) || (jahrgang && !p.geteilt && z.value("Jahrgang").toString() != *jahrgang))
                    continue;
                for (const QString &s : p.spalten) {
                    const QString v = z.value(s).toString();
                    if (p.liste)
                        z[s] = ersetztInListe(v, alt, neu) == v ? z.value(s) : QVariant(ersetztInListe(v, alt, neu));
                    else if (!v.trimmed().isEmpty() && gleich(v.trimmed(), alt))
                        z[s] = neu;
                }
            }
        }
    }
    return m;
}

// Codes of a small alphabet, so that they meet each other.
QString zufallscode(QRandomGenerator &zufall, const char *erste)
{
    const QString e = QString::fromLatin1(erste);
    const QString zweite = QStringLiteral("ae"), dritte = QStringLiteral("nm");
    return QString(e.at(zufall.bounded(int(e.size())))) + zweite.at(zufall.bounded(2)) + dritte.at(zufall.bounded(2));
}

QString schreibweise(QRandomGenerator &zufall, const QString &code, Art art)
{
    switch (zufall.bounded(art == Art::Fach ? 3 : 4)) {
    case 0: return code.toLower();
    case 1: return code.left(2) + code.mid(2).toUpper(); // third letter capital
    case 2: return code;
    default: return code.toUpper();
    }
}

void leeren()
{
    for (const char *t : {"Faecher", "Lehrer", "Kurse", "Klassen", "Profile", "Schueler", "SchWahl_I", "SchWahl_II", "SchKurse"})
        Db::exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    Db::exec("DROP TABLE IF EXISTS SchWahl");
    Db::exec("UPDATE Jahrgaenge SET JahrgWP12 = '', JahrgWP34 = '', JahrgFaecher = '', JahrgWPA1 = '', JahrgWPA2 = '', "
             "JahrgVS = '', JahrgSport = '', JahrgProfile = ''");
    for (const QString &j : Jahrgaenge)
        QFile::remove(dateipfad(j));
}

} // namespace

namespace {

// Whether the rule accepts the rename, by the model: the old code stands in
// a kind (the kinds of the door), the entries of each such kind hold it in
// one spelling only, and the new code stands nowhere in those kinds nor,
// between subjects and profile codes, in the other one (an exchange-table
// file aside: a file alone never refuses). (The codes of this
// test keep the rules of their kinds.)
bool angenommen(const Stand &s, const QList<Art> &arten, const std::optional<QString> &jahrgang, const QString &alt,
                const QString &neu)
{
    QList<Art> gegen;
    for (Art art : arten) {
        if (!steht(s, art, alt, jahrgang))
            continue;
        QStringList schreibweisen;
        for (const Platz &p : plaetze(art))
            if (p.eintrag && !(jahrgang && p.geteilt && art == Art::Profil))
                for (const QString &c : codes(s, p, jahrgang))
                    if (gleich(c, alt) && !schreibweisen.contains(c))
                        schreibweisen << c;
        if (schreibweisen.size() > 1)
            return false;
        gegen << art;
        if (art == Art::Fach)
            gegen << Art::Profil;
        if (art == Art::Profil)
            gegen << Art::Fach;
    }
    if (gegen.isEmpty())
        return false;
    for (Art art : std::as_const(gegen))
        if (steht(s, art, neu, jahrgang, false))
            return false;
    return true;
}

} // namespace

void TestKuerzelregel::zufaelligeUmbenennungen()
{
    // Random codes in random places of every kind and year group, mostly of
    // the kind renamed, in random letter cases, and one random rename
    // through a door of that kind. The rule decides as the model does;
    // accepted, the rename did what the model says and nothing else, and the
    // old code stands nowhere; refused, it changed nothing.
    TestEnv env;
    for (const QString &j : Jahrgaenge)
        Fixture::yearGroup(j, "Studienstufe");
    const quint32 saat = 63;
    QRandomGenerator zufall(saat);
    const QList<Platz> alle = plaetze();
    int angenommene = 0;
    const int runden = 400;
    for (int runde = 0; runde < runden; ++runde) try {
        leeren();
        const Art art = Art(zufall.bounded(4));
        const QList<Platz> eigene = plaetze(art);
        QStringList stamm;
        for (int k = 0; k < 2 + zufall.bounded(2); ++k)
            stamm << zufallscode(zufall, "XY");
        int dateizeilen[2] = {0, 0};
        const int anzahl = 3 + zufall.bounded(10);
        for (int k = 0; k < anzahl; ++k) {
            const Platz &p = zufall.bounded(10) < 7 ? eigene.at(zufall.bounded(int(eigene.size())))
                                                    : alle.at(zufall.bounded(int(alle.size())));
            const int jg = zufall.bounded(2);
            if (!p.tabelle && ++dateizeilen[jg] > Austauschtabelle::Fachzeilen)
                continue;
            p.setzen(Jahrgaenge.at(jg), schreibweise(zufall, stamm.at(zufall.bounded(int(stamm.size()))), p.art));
        }
        const int tuer = art == Art::Profil ? zufall.bounded(2) : 0;
        const QString alt = schreibweise(zufall, zufall.bounded(5) ? stamm.at(zufall.bounded(int(stamm.size())))
                                                                   : zufallscode(zufall, "XY"),
                                         art);
        const QString neu = zufall.bounded(4) == 0 ? stamm.at(zufall.bounded(int(stamm.size()))) : zufallscode(zufall, "ZW");
        if (gleich(alt, neu))
            continue;
        const Tuer t = tueren(art).at(tuer);
        const std::optional<QString> jahrgang = t.jahrgang ? std::optional<QString>(QStringLiteral("Q1")) : std::nullopt;
        const QList<Art> arten = art == Art::Lehrer ? QList<Art> {Art::Lehrer}
                                 : t.jahrgang       ? QList<Art> {Art::Profil}
                                                    : QList<Art> {Art::Fach, Art::Sport, Art::Profil};
        const Stand vorher = lesen();
        env.dialogs.clear();
        const QString fall = QStringLiteral("seed %1, round %2: %3 -> %4 by %5").arg(saat).arg(runde).arg(alt, neu, t.name);
        const bool ok = t.aendern(alt, neu);
        QVERIFY2(ok == angenommen(vorher, arten, jahrgang, alt, neu),
                 qPrintable(fall + QStringLiteral(": ") + env.dialogs.texts().join(QStringLiteral(" | "))));
        if (!ok) {
            QVERIFY2(lesen() == vorher, qPrintable(fall + QStringLiteral(" refused, yet: ") + unterschied(vorher, lesen())));
            continue;
        }
        ++angenommene;
        const Modell m = modell(vorher, arten, jahrgang, alt, neu);
        Stand nachher = lesen();
        // The entry the model adds: one more catalogue row, the new code's.
        const QList<qint64> neueZeilen = [&] {
            QList<qint64> out;
            for (qint64 k : nachher.tabellen.value("Faecher").keys())
                if (!vorher.tabellen.value("Faecher").contains(k))
                    out << k;
            return out;
        }();
        QVERIFY2(neueZeilen.size() == (m.neuerEintrag ? 1 : 0), qPrintable(fall));
        for (qint64 k : neueZeilen) {
            QCOMPARE(nachher.tabellen["Faecher"].value(k).value("FachKuerzel").toString(), neu);
            QCOMPARE(nachher.tabellen["Faecher"].value(k).value("Art").toInt(), 8);
            nachher.tabellen["Faecher"].remove(k);
        }
        QVERIFY2(nachher == m.stand, qPrintable(fall + QStringLiteral(": ") + unterschied(m.stand, nachher)));
        for (Art a : arten)
            QVERIFY2(!steht(nachher, a, alt, jahrgang), qPrintable(fall));
    } catch (const std::exception &e) {
        QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(runde).arg(QString::fromUtf8(e.what()))));
    }
    // Enough renames were accepted to tell something.
    QVERIFY2(angenommene > runden / 4, qPrintable(QString::number(angenommene)));
}

void TestKuerzelregel::neuerJahrgangMitUmbenanntemFach()
{
    // The lists new year groups start with follow the catalogue's rename:
    // the year group made after Inf -> Ifo holds Ifo, as does the list of a
    // student import, and its choice window finds the name. The catalogue
    // holds every code of the template but Phy, which the list leaves out.
    TestEnv env;
    Fixture::vorlagenImKatalog({"Phy"});
    QVERIFY(Katalog::umbenennen("inf", "Ifo"));
    QStringList ohneKatalog;
    QVERIFY(OberstufeDaten::neuerJahrgang("Q3", false, &ohneKatalog));
    const QStringList liste = Jahrgang::laden("Q3").liste(3);
    QVERIFY2(liste.contains("Ifo") && !liste.contains("Inf"), qPrintable(liste.join(", ")));
    QCOMPARE(liste.size(), 20);
    QCOMPARE(ohneKatalog, QStringList {"Phy"});
    QVERIFY(SchuelerImport::standardFaecher().endsWith(", Phy, Ifo"));

    // Onto a code the template holds besides (no year group holds it now):
    // the new year group's list still holds it once.
    Db::exec("DELETE FROM Jahrgaenge");
    QVERIFY(Katalog::umbenennen("Ifo", "Phy"));
    QVERIFY(OberstufeDaten::neuerJahrgang("Q4", true));
    const Jahrgang q4 = Jahrgang::laden("Q4");
    QCOMPARE(q4.liste(q4.grosserBereich()).count("Phy"), 1);
    QVERIFY(OberstufeDaten::standardFaecher().endsWith(", Che, Phy"));
}

QTEST_MAIN(TestKuerzelregel)
#include "tst_kuerzelregel.moc"
