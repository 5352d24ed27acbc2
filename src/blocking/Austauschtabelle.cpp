/*
 * Converts a year group's block exchange table between a text file, an in-memory Tabelle and a
 * printed page. In the file the first Blockzeilen lines belong to the blocks by position, and the
 * subject lines follow, each with a code and a designation. In memory a subject row holds the
 * code's 1-based position in the subject list, so reading, writing and editing must use the same
 * list, and listeGeaendert has to carry the rows over when that list changes. The remaining
 * functions check designations, rename codes in raw lines and lay out the print.
 */
#include "blocking/Austauschtabelle.h"

#include "blocking/Bloecke.h"
#include "common/db/Db.h"
#include "common/db/Paths.h"
#include "common/print/Drucken.h"
#include "common/text/TextUtil.h"
#include "common/text/Textdatei.h"
#include "common/db/globalsModule.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include <algorithm>

namespace Austauschtabelle {

using BlockungsMethoden::halbblockA;
using BlockungsMethoden::halbblockB;
using BlockungsMethoden::nameBlo;

namespace {

bool gleich(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The text after the first ";", or the whole line without one.
QString bezeichnungDerZeile(const QString &zeile)
{
    const qsizetype p = zeile.indexOf(QLatin1Char(';'));
    return p < 0 ? zeile : zeile.mid(p + 1);
}

// The entry (1..) of the code in the list, its later one when listed twice;
// 0 when missing.
int eintragVon(const QString &code, const QStringList &liste)
{
    int e = 0;
    for (int k = 1; k <= liste.size(); ++k)
        if (gleich(liste.at(k - 1), code))
            e = k;
    return e;
}

} // namespace

// Returns the new designation of a double block after one half was given L; D is its present one,
// A and B those of the halves. With D "3/4" and half A changed to "5" the result is "5/4". If D is
// just "3" and B is also "3", D is taken as the other half's share and the result is "5/3"; with a
// different B it is "5".
QString AuswerteDoppelblock(const QString &D, const QString &L, const QString &A, const QString &B,
                            Haelfte geaendert)
{
    const qsizetype p = D.indexOf(QLatin1Char('/'));
    const QString vor = p < 0 ? QString() : D.left(p);
    const QString nach = p < 0 ? QString() : D.mid(p + 1);
    // Clearing a half leaves the other half's part: "3/4" becomes "4" when A is cleared, "3" when
    // B is. A designation without a slash stays.
    if (L.isEmpty()) {
        if (p < 0)
            return D;
        return geaendert == Haelfte::A ? nach : vor;
    }
    if (geaendert == Haelfte::A) {
        // A half that already matches, ignoring case, returns D itself, so its spelling is kept.
        if (p >= 0)
            return gleich(vor, L) ? D : L + D.mid(p);
        if (gleich(D, L))
            return D;
        // Without the test for an empty D, an empty B would match it and yield "5/" instead of
        // "5".
        return !D.isEmpty() && gleich(B, D) ? L + QLatin1Char('/') + B : L;
    }
    if (p >= 0)
        return gleich(nach, L) ? D : D.left(p + 1) + L;
    if (gleich(D, L))
        return D;
    return !D.isEmpty() && gleich(A, D) ? A + QLatin1Char('/') + L : L;
}

// Compares each pair of blocks once, the lower number first, so three equal designations give
// three messages.
QStringList pruefe(const QStringList &bezeichnungen)
{
    // Entry r: the designation of block r, or its number when it has none.
    QStringList wirksam {QString()};
    // The leading empty entry lets block r sit at index r. Two blocks without designations cannot
    // collide, since their numbers differ, but an empty block 5 does collide with another block
    // designated "5".
    for (int r = 1; r <= Blockzeilen; ++r) {
        const QString b = bezeichnungen.value(r - 1);
        wirksam << (b.isEmpty() ? QString::number(r) : b);
    }
    QStringList meldungen;
    for (int a = 1; a < Blockzeilen; ++a)
        for (int b = a + 1; b <= Blockzeilen; ++b) {
            if (!gleich(wirksam.at(a), wirksam.at(b)))
                continue;
            // A double block that shares its designation with one of its halves gets a question
            // instead of the duplicate message. This applies only where the half has the higher
            // number, as b is above a.
            if (BlockungsMethoden::istDoppelblock(a) && (b == halbblockA(a) || b == halbblockB(a)))
                meldungen << QStringLiteral("Hat Block %1 nur einen Parallelblock?").arg(a);
            else if (!bezeichnungen.value(b - 1).isEmpty())
                meldungen << QStringLiteral("Blocknummer %1 ist doppelt vorhanden.").arg(wirksam.at(a));
            else
                meldungen << QStringLiteral("Blocknummer %1 ist doppelt vorhanden.\nIst der Block %2 leer?")
                                 .arg(wirksam.at(a))
                                 .arg(b);
        }
    return meldungen;
}

Tabelle leer()
{
    // Gives both lists their full length, which ausZeilen relies on when it assigns by index.
    Tabelle t;
    for (int r = 0; r < Blockzeilen; ++r)
        t.bloecke << QString();
    for (int s = 0; s < Fachzeilen; ++s)
        t.faecher << Fachzeile {};
    return t;
}

// Block lines are written even when empty, because reading assigns them by position. A subject row
// without a valid entry is left out along with its designation, so later rows move up: with rows 1
// and 3 filled, the next reading puts them in rows 1 and 2.
QStringList zeilen(const Tabelle &t, const QStringList &liste)
{
    QStringList out;
    for (int r = 0; r < Blockzeilen; ++r)
        out << nameBlo(r + 1) + QLatin1Char(';') + t.bloecke.value(r);
    for (const Fachzeile &f : t.faecher) {
        const QString code = f.eintrag > 0 ? liste.value(f.eintrag - 1) : QString();
        if (!code.isEmpty())
            out << code + QLatin1Char(';') + f.bezeichnung;
    }
    return out;
}

// The block name before the semicolon is ignored; only the line's position counts. Lines that are
// absent leave their rows as leer made them.
Tabelle ausZeilen(const QStringList &zeilen, const QStringList &liste)
{
    Tabelle t = leer();
    for (int r = 0; r < Blockzeilen && r < zeilen.size(); ++r)
        t.bloecke[r] = bezeichnungDerZeile(zeilen.at(r));
    for (int s = 0; s < Fachzeilen && Blockzeilen + s < zeilen.size(); ++s) {
        const QString &zeile = zeilen.at(Blockzeilen + s);
        // A code that the list lacks gives entry 0 while the designation is still read. Such a row
        // is dropped when the table is written again.
        t.faecher[s].eintrag = eintragVon(zeile.left(3), liste);
        t.faecher[s].bezeichnung = bezeichnungDerZeile(zeile);
    }
    return t;
}

// Moves the rows' entries from the old subject list to the new one and returns the codes that were
// lost. If "D, E, M" becomes "D, M", entry 3 turns into 2, while entry 2 turns into 0 and "E" is
// returned.
QStringList listeGeaendert(QList<Fachzeile> &faecher, const QStringList &alt, const QStringList &neu)
{
    QStringList weg;
    for (Fachzeile &z : faecher) {
        if (z.eintrag <= 0)
            continue;
        const QString code = alt.value(z.eintrag - 1);
        int e = eintragVon(code, neu);
        // Recognises a rename in place: the lists are equally long and the code now at that
        // position was not in the old list. When "D, E" becomes "D, EN", entry 2 stays 2 and
        // nothing is reported as lost.
        if (e == 0 && alt.size() == neu.size() && eintragVon(neu.value(z.eintrag - 1), alt) == 0)
            e = z.eintrag;
        if (e == 0)
            weg << code;
        z.eintrag = e;
    }
    return weg;
}

QString meldungNichtInListe(const QString &jahrgang, const QStringList &codes)
{
    if (codes.isEmpty())
        return {};
    return QStringLiteral("Nicht mehr in der Fächerliste des Jahrgangs %1: %2. Die Zeilen dieser Fächer in der "
                          "Block-Tauschtabelle bleiben leer.")
        .arg(jahrgang, codes.join(QStringLiteral(", ")));
}

QStringList fachcodes(const QStringList &zeilen)
{
    QStringList out;
    for (int s = 0; s < Fachzeilen && Blockzeilen + s < zeilen.size(); ++s)
        out << zeilen.at(Blockzeilen + s).section(QLatin1Char(';'), 0, 0);
    return out;
}

// Changes only the code in front of the semicolon; block lines, designations and surplus lines
// pass through as they are. The callback has to return its argument for a code that should stay.
QStringList umbenannt(const QStringList &zeilen, const std::function<QString(const QString &)> &ersetzen)
{
    QStringList out = zeilen;
    for (int s = 0; s < Fachzeilen && Blockzeilen + s < out.size(); ++s) {
        QString &zeile = out[Blockzeilen + s];
        const qsizetype p = zeile.indexOf(QLatin1Char(';'));
        const QString code = p < 0 ? zeile : zeile.left(p);
        const QString neu = ersetzen(code);
        if (neu != code)
            zeile = neu + (p < 0 ? QString() : zeile.mid(p));
    }
    return out;
}

// Separators and control characters would break the file name, so "5/6" leads to "Blocknummern
// 5_6.txt". istDateiname rejects the same characters and must be kept in step.
QString dateiname(const QString &jahrgang)
{
    QString name = jahrgang;
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return QStringLiteral("Blocknummern ") + name + QStringLiteral(".txt");
}

QString dateipfad(const QString &jahrgang)
{
    const QString ordner = QDir::cleanPath(QDir(Paths::programFolder()).absolutePath());
    const QString pfad = QDir::cleanPath(QDir(ordner).absoluteFilePath(dateiname(jahrgang)));
    // Both paths are cleaned and absolute, so comparing them as text works. An empty result means
    // no usable path: lies then treats the file as absent, and schreibe returns a message.
    if (QFileInfo(pfad).absolutePath() != ordner)
        return QString();
    return pfad;
}

bool istDateiname(const QString &name)
{
    const QString anfang = QStringLiteral("Blocknummern ");
    const QString ende = QStringLiteral(".txt");
    // The length must exceed prefix plus suffix, so a name with no year group in between is
    // refused.
    if (name.size() <= anfang.size() + ende.size() || !name.startsWith(anfang) || !name.endsWith(ende))
        return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
    });
}

// Has three outcomes: no file leaves the result untouched, a failed read sets only fehler, and a
// successful one sets vorhanden with the table and the lists of what could not be taken over.
Gelesen lies(const QString &jahrgang, const QStringList &liste)
{
    Gelesen g;
    const QString pfad = dateipfad(jahrgang);
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return g;
    const Textdatei::Inhalt inhalt = Textdatei::lies(pfad, Textdatei::Kodierung::Utf8);
    if (!inhalt.ok()) {
        g.fehler = inhalt.fehler;
        return g;
    }
    g.vorhanden = true;
    g.tabelle = ausZeilen(inhalt.zeilen, liste);
    for (int s = 0; s < Fachzeilen && Blockzeilen + s < inhalt.zeilen.size(); ++s) {
        // With a short code the three characters can already include the semicolon, so the rest is
        // cut off before the code is reported.
        const QString code = inhalt.zeilen.at(Blockzeilen + s).left(3).section(QLatin1Char(';'), 0, 0);
        if (g.tabelle.faecher[s].eintrag == 0 && !code.trimmed().isEmpty())
            g.nichtInListe << code;
    }
    // Surplus lines are noted with numbers counted from 1, as meldungUeberzaehlig shows them;
    // blank ones do not matter.
    for (int z = Blockzeilen + Fachzeilen; z < inhalt.zeilen.size(); ++z)
        if (!inhalt.zeilen.at(z).trimmed().isEmpty())
            g.ueberzaehlig << z + 1;
    return g;
}

QString meldungUeberzaehlig(const QString &jahrgang, const QList<int> &zeilen)
{
    if (zeilen.isEmpty())
        return {};
    QStringList nr;
    for (const int z : zeilen)
        nr << QString::number(z);
    return QStringLiteral("Die Datei \"%1\" hat mehr Zeilen, als die Block-Tauschtabelle fasst (%2 Blöcke, %3 Fächer). "
                          "Nicht gelesen: %4 %5. Beim nächsten Sichern fehlen sie in der Datei.")
        .arg(dateiname(jahrgang))
        .arg(Blockzeilen)
        .arg(Fachzeilen)
        .arg(zeilen.size() == 1 ? QStringLiteral("Zeile") : QStringLiteral("Zeilen"), nr.join(QStringLiteral(", ")));
}

// The list must be the one the table's entries were counted in, otherwise other codes end up in
// the file.
QString schreibe(const QString &jahrgang, const Tabelle &t, const QStringList &liste)
{
    const QString pfad = dateipfad(jahrgang);
    if (pfad.isEmpty())
        return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(dateiname(jahrgang));
    return Textdatei::schreibe(pfad, zeilen(t, liste));
}

QStringList faecherliste(const QString &jahrgang)
{
    try {
        const QVariant liste = Db::scalar(
            QStringLiteral("SELECT JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = ? ORDER BY rowid LIMIT 1"), {jahrgang});
        // A failed read also ends in an empty list, just like a year group without subjects.
        // Writing a table with an empty list drops every subject row from the file.
        return globalsModule::felderVon(liste.toString(), QStringLiteral(","));
    } catch (const Db::Error &e) {
        Db::readFailed(e);
        return {};
    }
}

// Only collects texts and lines in layout units; DruckTabelle does the painting.
Drucken::Plan plane(const QString &jahrgang, const QStringList &bezeichnungen, double massstab)
{
    Drucken::Plan plan(massstab);
    plan.text(30, 25, QStringLiteral("Block-Tauschtabelle für Jahrgang ") + jahrgang);
    // Four borders enclose three columns: column c is centred between grenzen[c] and grenzen[c +
    // 1], so column 1 spans 150 to 280.
    const qint64 grenzen[] = {20, 150, 280, 410};
    auto spalte = [&](int c, qint64 y, const QString &text) { plan.mitte(grenzen[c], grenzen[c + 1], y, text); };
    // Lines lie on a grid of 18 units: line k at 50 + 18 k.
    auto zeile = [](qint64 k) { return 50 + 18 * k; };
    spalte(0, zeile(1), QStringLiteral("Interne Blocknummer"));
    spalte(1, zeile(1), QStringLiteral("Blockbezeichnung"));
    spalte(2, zeile(1), QStringLiteral("Blockbezeichnung"));
    spalte(0, zeile(2), QStringLiteral("in 'Ordalis'"));
    spalte(1, zeile(2), QStringLiteral("in 'Ordalis'"));
    spalte(2, zeile(2), QStringLiteral("im Oberstufenprogramm"));
    plan.linie(10, zeile(2) + 2, 550, zeile(2) + 2);
    for (int r = 1; r <= Blockzeilen; ++r) {
        const QString nummer = QString::number(r);
        const QString b = bezeichnungen.value(r - 1);
        spalte(0, zeile(r + 2), nummer);
        spalte(1, zeile(r + 2), nameBlo(r));
        spalte(2, zeile(r + 2), b.isEmpty() ? nummer : b);
    }
    for (int c = 1; c <= 3; ++c)
        plan.linie(grenzen[c], zeile(0) - 10, grenzen[c], zeile(Blockzeilen + 3));
    return plan;
}

void DruckTabelle(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const QString &jahrgang,
                  const QStringList &bezeichnungen)
{
    if (!Drucken::SeiteEinrichten(g, pageWidth, pageHeight))
        return;
    Drucken::Texteigenschaft(g);
    const Drucken::Seite seite = Drucken::Seite::fuer(pageWidth, pageHeight);
    Drucken::zeichne(g, pageWidth, pageHeight, plane(jahrgang, bezeichnungen, seite.massstab));
}

} // namespace Austauschtabelle
