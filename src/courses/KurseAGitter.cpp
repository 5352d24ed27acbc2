/*
 * Turns stored choices, classes and courses into the arrays of a course grid and writes the edited
 * marks and teachers back. klassenspalten gives the columns and their bits; the counting, marking
 * and mask routines take that same vector, so a column index means one class throughout. laden
 * must get the rows of kursraster unchanged, because speichern pairs rows, marks, teachers and
 * loaded records by index. speichern writes first and then reads the courses back, so the
 * assignment works on the new masks.
 */
#include "courses/KurseAGitter.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/text/Namensform.h"
#include "masterdata/Lehrercodes.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <climits>

namespace KurseAGitter {

// Looks at the first character alone, so "ab" gives 0 like "a". A capital "A" is 65 and gives -32,
// outside the range, hence -1.
int bitVon(const QString &klasseId)
{
    if (klasseId.isEmpty())
        return -1;
    const int b = int(klasseId.at(0).unicode()) - 97;
    return b >= 0 && b < Spalten ? b : -1;
}

// The sort is stable: classes with the same letter stay in list order and get neighbouring columns
// with the same bit. An empty letter sorts to the front but takes no column.
Klassenspalten klassenspalten(const QString &jahrgang)
{
    QList<KlassenDaten::Klasse> alle = KlassenDaten::liste(jahrgang);
    std::stable_sort(alle.begin(), alle.end(),
                     [](const KlassenDaten::Klasse &a, const KlassenDaten::Klasse &b) { return a.id < b.id; });
    Klassenspalten out;
    for (const KlassenDaten::Klasse &k : alle) {
        const int bit = bitVon(k.id);
        if (bit < 0 || int(out.spalten.size()) >= Spalten)
            out.ohneSpalte << k.kurz;
        else
            out.spalten.push_back({k.kurz, k.id, bit});
    }
    return out;
}

Faecherzeilen faecherzeilen(const Jahrgang &jahrgang, int area)
{
    const QStringList &codes = jahrgang.liste(area);
    return {codes.mid(0, Faecher), codes.mid(Faecher)};
}

// Fills a lookup table first, then picks the shown rows and columns out of it. Pairs nobody chose
// give 0, and a total can be below the number of students who chose the subject.
Zahlen zaehlen(const QString &jahrgang, int area, const QStringList &faecher, const std::vector<Klasse> &spalten)
{
    // One grouped query; class names are matched without regard to case.
    QHash<QString, int> anzahl; // code + '\n' + class key
    QSqlQuery q = Db::exec(QStringLiteral("SELECT w.Fach1, s.Klasse, COUNT(*) FROM SchWahl_I w "
                                          "JOIN Schueler s ON s.SchNummer = w.SchNummer AND s.Jahrgang = w.Jahrgang "
                                          "WHERE w.Jahrgang = ? AND w.Art = ? GROUP BY w.Fach1, s.Klasse"),
                           {jahrgang, area});
    // Adds instead of assigning, because rows whose class differs just in case share a key: three
    // students of "7a" and two of "7A" make 5. The line break keeps code and class apart, so "AB"
    // with "C" and "A" with "BC" stay different keys.
    while (Db::next(q))
        anzahl[q.value(0).toString() + QLatin1Char('\n') + Namensform::klassenSchluessel(q.value(1).toString())] += q.value(2).toInt();
    Zahlen z;
    for (int r = 0; r < Faecher && r < faecher.size(); ++r)
        for (int c = 0; c < Spalten && c < int(spalten.size()); ++c) {
            const int n = anzahl.value(faecher.at(r) + QLatin1Char('\n') + Namensform::klassenSchluessel(spalten[std::size_t(c)].kurz));
            z.n[std::size_t(r)][std::size_t(c)] = n;
            z.summe[std::size_t(r)] += n;
        }
    return z;
}

bool fachzeileSichtbar(int zeile, int faecher) { return zeile >= 0 && zeile < Faecher && zeile < faecher; }

bool zaehlfeldSichtbar(int zeile, int spalte, int faecher, int klassen)
{
    return fachzeileSichtbar(zeile, faecher) && spalte >= 0 && spalte < Spalten && spalte < klassen;
}

QColor farbe(int rang)
{
    switch (rang) {
    case 1: return QColor(255, 0, 0);
    case 2: return QColor(0, 0, 255);
    case 3: return QColor(0, 128, 0);
    default: return QColor(0, 0, 0);
    }
}

// Row i of zeilen and row i of marken are the same course. spalten must come from klassenspalten:
// a negative bit cannot be shifted by, and more than Spalten entries would run past the marks.
Kursraster kursraster(const QString &jahrgang, int area, const QStringList &faecher, const std::vector<Klasse> &spalten)
{
    std::vector<Kurszeile> alle;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT KursNummer, FachKuerzel, KursNr, LehrerKuerzel, KursKlassen FROM Kurse "
                                          "WHERE Jahrgang = ? AND Art = ? ORDER BY rowid"),
                           {jahrgang, area});
    while (Db::next(q)) {
        Kurszeile z;
        z.nummer = q.value(0).toLongLong();
        z.fach = q.value(1).toString();
        z.kursNr = q.value(2).toString();
        z.lehrer = q.value(3).toString();
        z.maske = q.value(4).toLongLong();
        alle.push_back(z);
    }
    // By subject code as the database orders text, a subject's courses by
    // their numbers.
    std::stable_sort(alle.begin(), alle.end(), [](const Kurszeile &a, const Kurszeile &b) {
        const int c = QString::compare(a.fach, b.fach, Qt::CaseSensitive);
        return c != 0 ? c < 0 : Kurssatz::zahl(a.kursNr) < Kurssatz::zahl(b.kursNr);
    });

    Kursraster r;
    for (int s = 0; s < Faecher && s < faecher.size(); ++s) {
        // Counts over all courses read, also those beyond the last row, and matches the subject by
        // exact spelling.
        const auto n = std::count_if(alle.begin(), alle.end(), [&](const Kurszeile &z) { return z.fach == faecher.at(s); });
        if (n > 0)
            r.kursZahl[std::size_t(s)] = QString::number(n);
    }
    int rang = -1;
    QString letztes;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        Kurszeile z = alle[i];
        // The test for i == 0 gives a first course with an empty subject rank 0; compared with the
        // empty letztes alone it would stay at -1. Case is ignored, so neighbouring "Bio" and
        // "bio" share a rank.
        if (i == 0 || z.fach.compare(letztes, Qt::CaseInsensitive) != 0) {
            letztes = z.fach;
            ++rang;
        }
        z.rang = rang;
        if (int(i) >= Zeilen) {
            r.ohneZeile << z.label();
            continue;
        }
        // Bits of the mask that no column shows.
        qint64 gezeigt = 0;
        for (std::size_t c = 0; c < spalten.size(); ++c) {
            const qint64 bit = qint64(1) << spalten[c].bit;
            gezeigt |= bit;
            r.marken[i][c] = (z.maske & bit) != 0;
        }
        QStringList fehlend;
        // Bits 0 to 62 are named by their letter; bit 63 is the sign and has its own test below.
        // Mask 4097 is bits 0 and 12: with a column for "a" alone, "m" (97 + 12 = 109) is left
        // over.
        for (int b = 0; b < 63; ++b)
            if ((z.maske & (qint64(1) << b)) && !(gezeigt & (qint64(1) << b)))
                fehlend << QString(QChar(97 + b));
        if (z.maske < 0)
            fehlend << QStringLiteral("?");
        if (!fehlend.isEmpty())
            r.ohneSpalte << z.label() + QStringLiteral(" (") + fehlend.join(QStringLiteral(", ")) + QLatin1Char(')');
        r.zeilen.push_back(z);
    }
    return r;
}

// Takes the digits at the start and ignores what follows: "3 Kurse" gives 3, " +2" gives 2, "-4"
// and an empty field give 0.
int wunsch(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?)(\\d+)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch() || m.captured(1) == QLatin1String("-"))
        return 0;
    bool ok = false;
    const int n = m.captured(2).toInt(&ok);
    // The pattern lets through digits alone, so toInt fails just on overflow. INT_MAX then exceeds
    // the limit in kurseEinrichten, which prints words in its place.
    return ok ? n : INT_MAX;
}

// Works in two passes: the first checks all rows before the second changes any, so a refusal
// leaves no row half done.
QStringList kurseEinrichten(const QString &jahrgang, int area, const QStringList &faecher,
                            const std::array<int, Faecher> &wuensche)
{
    for (int r = 0; r < Faecher && r < faecher.size(); ++r)
        if (wuensche[std::size_t(r)] > KurseJeFach)
            throw Db::Refused(QStringLiteral("Ein Fach kann höchstens %1 Kurse haben (%2: %3). Es wurde nichts geändert.")
                                  .arg(KurseJeFach)
                                  .arg(faecher.at(r))
                                  .arg(wuensche[std::size_t(r)] == INT_MAX ? QStringLiteral("zu viele")
                                                                           : QString::number(wuensche[std::size_t(r)])));
    const QString kursArt = QStringLiteral("WP") + QString::number(area);
    Kurssatz::Neuanlage neu;
    neu.basiskurs = false;
    neu.hoechstens = KurseJeFach;
    neu.klassen = 0;
    QStringList meldungen;
    for (int r = 0; r < Faecher && r < faecher.size(); ++r) {
        const Kurssatz::Satz satz {jahrgang, area, faecher.at(r), kursArt};
        const int w = wuensche[std::size_t(r)];
        // Removal comes first, and KursEinfueg then counts what is left. With courses 1 to 5, 3
        // wanted and students in course 5, KursLoesch stops at once, the message names course 5
        // and nothing is added.
        const Kurssatz::Einrichtung e = Kurssatz::KursLoesch(satz, w);
        if (e.belegt > 0)
            meldungen << QStringLiteral("Es sind noch Schüler im Kurs ") + faecher.at(r) + QString::number(e.belegt)
                             + QStringLiteral(" !   Vorher löschen.");
        Kurssatz::KursEinfueg(satz, w, neu);
    }
    return meldungen;
}

// The shared query leaves out masks and teachers; those belong to the row records, through which
// speichern writes them.
Geladen laden(const QString &jahrgang, int area, const std::vector<Kurszeile> &zeilen)
{
    Geladen g;
    const QString bereich = area == 4 ? QStringLiteral("A1") : QStringLiteral("A2");
    g.kurseUndKlassen = Db::Stand(QStringLiteral("die Kurse des Bereichs %1 im Jahrgang %2").arg(bereich, jahrgang),
                                  QStringLiteral("SELECT KursNummer, FachKuerzel, KursNr FROM Kurse WHERE Jahrgang = ? AND Art = ? "
                                                 "ORDER BY rowid"),
                                  {jahrgang, area});
    g.kurseUndKlassen.dazu(QStringLiteral("die Klassen des Jahrgangs %1").arg(jahrgang),
                           QStringLiteral("SELECT KlasseKurz, KlasseID FROM Klassen WHERE Jahrgang = ? ORDER BY rowid"),
                           {jahrgang});
    for (const Kurszeile &z : zeilen)
        g.zeilen.push_back(Db::Formular(QStringLiteral("der Kurs ") + z.label(), QStringLiteral("Kurse"),
                                        QStringLiteral("Jahrgang = ? AND Art = ? AND KursNummer = ?"), {jahrgang, area, z.nummer},
                                        {{QStringLiteral("KursKlassen"), QStringLiteral("Klassen")},
                                         {QStringLiteral("LehrerKuerzel"), QStringLiteral("Lehrer")}}));
    return g;
}

// A marked column adds the bit of its class's letter, not of its position: columns a, b, d with
// the first and third marked give 1 + 8 = 9. Bits without a column are not in the result;
// kursraster lists them in ohneSpalte.
qint64 maske(const std::array<bool, Spalten> &zeile, const std::vector<Klasse> &spalten)
{
    qint64 m = 0;
    for (std::size_t c = 0; c < spalten.size() && c < zeile.size(); ++c)
        if (zeile[c] && spalten[c].bit >= 0)
            m |= qint64(1) << spalten[c].bit;
    return m;
}

namespace {

struct Kurs {
    qint64 nummer = 0;
    QString fach;
    qint64 maske = 0;
};

// The range keeps the shift defined. The bit is -1 for a class that is unknown or has no letter,
// and can be large: "ä" (228) gives 131. No course takes either.
bool nimmt(qint64 maske, int bit) { return bit >= 0 && bit < 63 && (maske & (qint64(1) << bit)) != 0; }

} // namespace

int speichern(const QString &jahrgang, int area, const QStringList &faecherDesBereichs, const std::vector<Klasse> &spalten,
              const std::vector<Kurszeile> &zeilen, const Marken &marken, const QStringList &lehrer,
              const Geladen &geladen)
{
    // 0. The rows, columns and fields are still those stored.
    geladen.kurseUndKlassen.pruefen();
    // Makes sure geladen.zeilen[i] exists for each row of the loop below, before anything is
    // written.
    if (geladen.zeilen.size() < std::min(zeilen.size(), std::size_t(Zeilen)))
        throw Db::Veraltet(Db::StandTexte::geaendert(QStringLiteral("die Kurse des Rasters")));

    // 1. Masks and teachers of the shown rows, where the user changed them;
    // a teacher typed anew as the register spells him.
    for (std::size_t i = 0; i < zeilen.size() && int(i) < Zeilen; ++i) {
        const QString l = lehrer.value(int(i));
        // An unchanged teacher is not looked up, so a stored code that the register lacks does not
        // block the save.
        Db::Formular::Werte werte {{QStringLiteral("LehrerKuerzel"),
                                    geladen.zeilen[i].geaendert(QStringLiteral("LehrerKuerzel"), l) ? Lehrercodes::imRegister(l) : l}};
        const qint64 m = maske(marken[i], spalten);
        // A NULL mask was read as 0, so a row without marks leaves it NULL.
        if (m != zeilen[i].maske)
            werte.append({QStringLiteral("KursKlassen"), m});
        geladen.zeilen[i].schreiben(werte);
    }

    // 2. The courses as stored now, the classes' bits, the choices.
    std::vector<Kurs> kurse;
    // Read after step 1, so the new masks count. Courses beyond the last grid row are included and
    // can take students too.
    QSqlQuery kq = Db::exec(QStringLiteral("SELECT KursNummer, FachKuerzel, KursKlassen FROM Kurse "
                                           "WHERE Jahrgang = ? AND Art = ? ORDER BY rowid"),
                            {jahrgang, area});
    while (Db::next(kq))
        kurse.push_back({kq.value(0).toLongLong(), kq.value(1).toString(), kq.value(2).toLongLong()});

    // A student's class is found as the counts find it, without regard to
    // case; the first stored class of a name decides.
    QHash<QString, int> bitDerKlasse;
    QSqlQuery klq = Db::exec(QStringLiteral("SELECT KlasseKurz, KlasseID FROM Klassen WHERE Jahrgang = ? ORDER BY rowid"),
                             {jahrgang});
    while (Db::next(klq)) {
        const QString kurz = Namensform::klassenSchluessel(klq.value(0).toString());
        if (!bitDerKlasse.contains(kurz)) {
            // The letter becomes a bit without the limit of bitVon: "m" gives 12, so a class
            // without a column still matches a course whose stored mask holds that bit.
            const QString id = klq.value(1).toString();
            bitDerKlasse.insert(kurz, id.isEmpty() ? -1 : int(id.at(0).unicode()) - 97);
        }
    }

    struct Wahl {
        qint64 schueler = 0;
        QString fach;
        bool gefunden = false;
        QString klasse;
    };
    std::vector<Wahl> wahlen;
    // Subqueries instead of a join keep one row per choice even when a student is stored twice in
    // the year group. The count tells a missing student from one without a class.
    QSqlQuery wq = Db::exec(
        QStringLiteral("SELECT w.SchNummer, w.Fach1, "
                       "(SELECT COUNT(*) FROM Schueler s WHERE s.SchNummer = w.SchNummer AND s.Jahrgang = w.Jahrgang), "
                       "(SELECT s.Klasse FROM Schueler s WHERE s.SchNummer = w.SchNummer AND s.Jahrgang = w.Jahrgang "
                       "ORDER BY s.rowid LIMIT 1) "
                       "FROM SchWahl_I w WHERE w.Jahrgang = ? AND w.Art = ? ORDER BY w.rowid"),
        {jahrgang, area});
    while (Db::next(wq))
        wahlen.push_back({wq.value(0).toLongLong(), wq.value(1).toString(), wq.value(2).toInt() > 0, wq.value(3).toString()});

    // 3. Assignment by class, subject by subject in the list's order.
    QSet<qint64> betroffen;
    int zugeordnet = 0;
    // A student with choices in two listed subjects is handled for each. If both find a course,
    // the later subject's course replaces the earlier one, and zugeordnet grows by two.
    for (const QString &fach : faecherDesBereichs) {
        for (const Wahl &w : wahlen) {
            if (w.fach != fach || !w.gefunden)
                continue;
            const int bit = bitDerKlasse.value(Namensform::klassenSchluessel(w.klasse), -1);
            const auto kurs = std::find_if(kurse.begin(), kurse.end(), [&](const Kurs &k) {
                return k.fach == fach && k.nummer > 0 && nimmt(k.maske, bit);
            });
            // Leaves before the deletion below; this is how a student without a matching course
            // keeps his memberships.
            if (kurs == kurse.end())
                continue;
            // The old courses have to be noted before the DELETE: they lose a member, so step 4
            // must count them again.
            QSqlQuery alt = Db::exec(QStringLiteral("SELECT KursNummer FROM SchKurse WHERE Jahrgang = ? AND SchNummer = ? AND Art = ?"),
                                     {jahrgang, w.schueler, area});
            while (Db::next(alt))
                betroffen.insert(alt.value(0).toLongLong());
            Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE Jahrgang = ? AND SchNummer = ? AND Art = ?"),
                     {jahrgang, w.schueler, area});
            Db::exec(QStringLiteral("INSERT INTO SchKurse (SchNummer, Jahrgang, KursNummer, Art) VALUES (?, ?, ?, ?)"),
                     {w.schueler, jahrgang, kurs->nummer, area});
            betroffen.insert(kurs->nummer);
            ++zugeordnet;
        }
    }

    // 4. Every course concerned gets its number of members.
    QList<qint64> nummern(betroffen.begin(), betroffen.end());
    // A QSet has no fixed order; sorting makes the updates run in ascending course number.
    std::sort(nummern.begin(), nummern.end());
    for (qint64 k : nummern)
        Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = (SELECT COUNT(*) FROM SchKurse m WHERE m.KursNummer = Kurse.KursNummer "
                                "AND m.Jahrgang = Kurse.Jahrgang) WHERE Jahrgang = ? AND KursNummer = ?"),
                 {jahrgang, k});
    ProgramSignals::kurseGespeichert(jahrgang, area);
    return zugeordnet;
}

// Works on the marks passed in, saved or not, without reading the database. If 4 students of class
// b chose Bio and the one Bio row marks class a, the field is red; a mark for b in any Bio row
// clears it.
Rot ungedeckt(const Zahlen &zahlen, const QStringList &faecher, const std::vector<Kurszeile> &zeilen, const Marken &marken,
              int klassen)
{
    Rot rot {};
    for (int s = 0; s < Faecher && s < faecher.size(); ++s)
        for (int c = 0; c < Spalten && c < klassen; ++c) {
            if (zahlen.n[std::size_t(s)][std::size_t(c)] <= 0)
                continue;
            bool gedeckt = false;
            for (std::size_t k = 0; k < zeilen.size() && int(k) < Zeilen && !gedeckt; ++k)
                gedeckt = zeilen[k].fach.compare(faecher.at(s), Qt::CaseInsensitive) == 0 && marken[k][std::size_t(c)];
            rot[std::size_t(s)][std::size_t(c)] = !gedeckt;
        }
    return rot;
}

} // namespace KurseAGitter
