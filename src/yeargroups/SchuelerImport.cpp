/*
 * Turns the lines of a text file into students of a year group, matched by surname and first name
 * in their stored form. jahrgangAnlegen makes sure the year group exists, mehrfach finds names the
 * file repeats, mehrfachFragen asks what they mean, and importiere inserts the students under that
 * answer. mehrfach and importiere read lines and count stored students through the same two
 * helpers, so the question and the import judge a name alike. The result carries the counts and
 * names from which meldung builds its text.
 */
#include "yeargroups/SchuelerImport.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/dialogs/Dialogs.h"
#include "common/text/Kurzname.h"
#include "common/text/Namensform.h"
#include "common/text/Namenssuche.h"
#include "common/text/TextUtil.h"
#include "masterdata/Fachvorlage.h"
#include "yeargroups/JahrgangDaten.h"

#include <QSqlQuery>

#include <algorithm>
#include <map>

namespace SchuelerImport {

QString standardFaecher() { return Fachvorlage::text(Fachvorlage::Liste::Schuelerimport); }

// True means created now, false that the year group was there already, nothing that the
// transaction failed. ohneKatalog is written only in the first two cases, and is empty for an
// existing year group.
std::optional<bool> jahrgangAnlegen(const QString &jahrgang, QStringList *ohneKatalog)
{
    bool angelegt = false;
    QStringList weg;
    const bool ok = Db::transaction([&] {
        if (Db::scalar(QStringLiteral("SELECT 1 FROM Jahrgaenge WHERE Jahrgang = ? LIMIT 1"), {jahrgang}).isValid())
            return;
        // Rows still filed under the name belong to a year group deleted
        // before: new students get numbers from the largest on, so they
        // would take over the memberships and choices of old ones.
        JahrgangDaten::loeschen(jahrgang, JahrgangDaten::tabellenOberstufe());
        Db::exec(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, BlockZahl, JahrgFaecher, Stufe, JahrgKennung) "
                                "VALUES (?, ?, 13, ?, 'Studienstufe', ?)"),
                 {Db::nextNumber("Jahrgaenge", "JahrgNummer"), jahrgang,
                  Fachvorlage::imKatalog(Fachvorlage::Liste::Schuelerimport, &weg), Jahrgang::neueKennung()});
        angelegt = true;
    });
    if (!ok)
        return std::nullopt;
    if (ohneKatalog)
        *ohneKatalog = weg;
    return angelegt;
}

namespace {
using Schluessel = std::pair<QString, QString>; // Name, Vorname

// Fields of a line looked at for the names.
constexpr int Hoechstens = 25;

// The name of a line that names a student (at least two fields), as
// names are stored.
std::optional<Schluessel> nameDerZeile(const QString &zeile)
{
    const QStringList f = Textdatei::felder(zeile, Hoechstens);
    if (f.size() < 2)
        return std::nullopt;
    return Schluessel {Namensform::bereinigt(f[0]), Namensform::bereinigt(f[1])};
}

// How many students of each name the year group holds, names compared as
// they are (a "Krüger " stored before is a Krüger).
std::map<Schluessel, int> imJahrgang(const QString &jahrgang)
{
    std::map<Schluessel, int> n;
    // COALESCE puts NULL and '' under one key, and DISTINCT counts a student with several rows
    // once. The grouping merges spellings the collation NAME holds equal, so each count is
    // assigned, not added. A failed read throws Db::Error to the caller.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT COALESCE(Name, ''), COALESCE(Vorname, ''), COUNT(DISTINCT SchNummer) "
                                          "FROM Schueler WHERE Jahrgang = ? "
                                          "GROUP BY COALESCE(Name, '') COLLATE NAME, COALESCE(Vorname, '') COLLATE NAME"),
                           {jahrgang});
    while (Db::next(q))
        n[{Namensform::bereinigt(q.value(0).toString()), Namensform::bereinigt(q.value(1).toString())}] = q.value(2).toInt();
    return n;
}

QString aufzaehlung(const QStringList &namen)
{
    // Hides the outer constant of the same name, which limits fields. Of 25 names, 20 are shown
    // and "und 5 weitere" follows.
    constexpr int Hoechstens = 20;
    QString text = namen.mid(0, Hoechstens).join(QStringLiteral("; "));
    if (namen.size() > Hoechstens)
        text += QStringLiteral(" … und %1 weitere").arg(namen.size() - Hoechstens);
    return text + QLatin1Char('.');
}
} // namespace

QList<Mehrfach> mehrfach(const QString &jahrgang, const QStringList &zeilen)
{
    QList<Mehrfach> out;
    std::map<Schluessel, qsizetype> stelle;
    for (int i = 0; i < zeilen.size(); ++i) {
        const std::optional<Schluessel> k = nameDerZeile(zeilen.at(i));
        if (!k)
            continue;
        // stelle maps a name to its index in out. The first line of a name appends an entry at
        // that index; later lines find it and only add their number, counted from 1.
        const auto [it, neu] = stelle.try_emplace(*k, out.size());
        if (neu)
            out.append({k->first, k->second, {}, 0});
        out[it->second].zeilen << i + 1;
    }
    const std::map<Schluessel, int> da = imJahrgang(jahrgang);
    QList<Mehrfach> mehr;
    for (Mehrfach &m : out) {
        const auto it = da.find({m.name, m.vorname});
        m.imJahrgang = it == da.end() ? 0 : it->second;
        // The question matters only where the answer changes the import. Two lines with one
        // student stored are asked about, since "all" would add one more; two lines with two
        // stored are not, since neither answer adds any.
        if (m.zeilen.size() > 1 && m.zeilen.size() > m.imJahrgang)
            mehr << m;
    }
    return mehr;
}

// Without repeated names no question appears and false comes back. The value has the meaning of
// alleAnlegen in importiere; nothing means the user cancelled.
std::optional<bool> mehrfachFragen(const QList<Mehrfach> &namen)
{
    if (namen.isEmpty())
        return false;
    constexpr int Hoechstens = 10;
    QStringList teile;
    for (const Mehrfach &m : namen.mid(0, Hoechstens)) {
        QStringList nr;
        for (const int z : m.zeilen)
            nr << QString::number(z);
        QString teil = QStringLiteral("%1 (Zeilen %2").arg(Kurzname::voll(m.name, m.vorname), nr.join(QStringLiteral(", ")));
        if (m.imJahrgang > 0)
            teil += QStringLiteral("; im Jahrgang schon ") + Namenssuche::mal(m.imJahrgang);
        teile << teil + QLatin1Char(')');
    }
    QString liste = teile.join(QStringLiteral("; "));
    if (namen.size() > Hoechstens)
        liste += QStringLiteral(" … und %1 weitere").arg(namen.size() - Hoechstens);
    MessageBoxSpec frage;
    frage.message = QStringLiteral("Die Datei nennt Schüler gleichen Namens mehrmals: %1. Sind es verschiedene Schüler?")
                        .arg(liste);
    frage.explanation =
        QStringLiteral("„Alle anlegen“ legt so viele Schüler dieses Namens an, wie die Datei nennt (ein Name, den der "
                       "Jahrgang schon hat, kommt nur so oft hinzu, wie die Datei ihn öfter nennt); „Je einmal“ legt "
                       "jeden Namen nur einmal an. Schüler gleichen Namens trägt kein Import von Wahlen ein: ihre Wahlen "
                       "geben Sie von Hand ein.");
    frage.actionCaption = QStringLiteral("Alle anlegen");
    frage.alternateCaption = QStringLiteral("Je einmal");
    frage.cancelCaption = QStringLiteral("Abbruch");
    // The answer is the caption of the button pressed, so the captions must differ. An answer that
    // is neither of the first two counts as cancelled.
    const QString antwort = Dialogs::service().ask(frage);
    if (antwort == frage.actionCaption)
        return true;
    if (antwort == frage.alternateCaption)
        return false;
    return std::nullopt;
}

QString Ergebnis::meldung() const
{
    QString text = bilanz.meldung(QStringLiteral("Schüler"));
    if (!neu.isEmpty())
        text += QLatin1Char('\n') + Namenssuche::neuHinweis(neu);
    if (!nichtInDerDatei.isEmpty())
        text += QStringLiteral("\nIm Jahrgang, aber nicht in der Datei: ") + aufzaehlung(nichtInDerDatei)
                + QStringLiteral(" Gehört ein Schüler nicht mehr zum Jahrgang (etwa ein Name, den die Datei jetzt anders "
                                 "schreibt), löschen Sie ihn in der Schülerliste.");
    return text;
}

Ergebnis importiere(const QString &jahrgang, const QStringList &zeilen, bool alleAnlegen)
{
    Ergebnis e;
    Textdatei::Bilanz bilanz;
    QStringList neu, nichtInDerDatei;
    // The lambda first empties what it fills, so a run does not add to the results of an earlier
    // one.
    e.ok = Db::transaction([&] {
        bilanz = Textdatei::Bilanz();
        neu.clear();
        nichtInDerDatei.clear();
        // Taken before the first insert and left unchanged in the loop: it holds the students
        // stored before, while inDerDatei counts the lines, skipped ones included.
        const std::map<Schluessel, int> vorher = imJahrgang(jahrgang);
        std::map<Schluessel, int> inDerDatei;
        Db::Nummern nr("Schueler", "SchNummer");
        for (int i = 0; i < zeilen.size(); ++i) {
            const std::optional<Schluessel> k = nameDerZeile(zeilen.at(i));
            if (!k) {
                bilanz.ueberspringe(i + 1, QStringLiteral("weniger als zwei Felder"));
                continue;
            }
            // The k-th line of a name; rows of earlier lines are counted, so
            // a repeated name comes in once unless all are to come in.
            const int kte = ++inDerDatei[*k];
            const auto da = vorher.find(*k);
            const int gespeichert = da == vorher.end() ? 0 : da->second;
            // With one student stored and three lines of his name, "all" skips the first line and
            // inserts the second and third, which makes three; otherwise none is inserted. With
            // none stored, the second case inserts the first line only.
            const bool anlegen = alleAnlegen ? kte > gespeichert : kte == 1 && gespeichert == 0;
            if (!anlegen) {
                bilanz.ueberspringe(i + 1, QStringLiteral("Schüler schon vorhanden"));
                continue;
            }
            // Tutor is '' and not NULL, so the student passes the filter Eigene of
            // SchuelerDaten::liste, which a NULL would not.
            Db::exec(QStringLiteral("INSERT INTO Schueler (SchNummer, Jahrgang, Name, Vorname, Tutor) VALUES (?, ?, ?, ?, '')"),
                     {nr.naechste(), jahrgang, k->first, k->second});
            neu << Kurzname::voll(k->first, k->second);
            bilanz.nimm();
            // A class or a date of birth after the names is not stored.
            bilanz.felderDanach(i + 1, zeilen.at(i), 2, Textdatei::Aufteilung::Gepackt, Hoechstens);
        }
        // The students the file no longer holds, in name order.
        std::vector<std::pair<Schluessel, int>> fehlen;
        // A name is reported when the file has fewer lines of it than there were students. With
        // two stored and one line, both counts follow the name; with no line, the name stands
        // alone.
        for (const auto &[name, n] : vorher) {
            const auto it = inDerDatei.find(name);
            const int inDatei = it == inDerDatei.end() ? 0 : it->second;
            if (inDatei < n)
                fehlen.push_back({name, inDatei});
        }
        // The map is ordered by plain string comparison, which differs from the order of the
        // student lists.
        std::stable_sort(fehlen.begin(), fehlen.end(), [](const auto &a, const auto &b) {
            return globalsModule::schuelerLess(a.first.first, a.first.second, b.first.first, b.first.second);
        });
        for (const auto &[name, inDatei] : fehlen) {
            QString text = Kurzname::voll(name.first, name.second);
            if (inDatei > 0)
                text += QStringLiteral(" (%1 im Jahrgang, %2 in der Datei)")
                            .arg(Namenssuche::mal(vorher.at(name)), Namenssuche::mal(inDatei));
            nichtInDerDatei << text;
        }
        ProgramSignals::schuelerGespeichert(jahrgang);
    });
    // The line counts are handed over even after a failure; the names only after success, since a
    // failed transaction has created nobody.
    e.bilanz = bilanz;
    if (e.ok) {
        e.neu = neu;
        e.nichtInDerDatei = nichtInDerDatei;
    }
    return e;
}

} // namespace SchuelerImport
