/*
 * Turns the blocking model, stored counts and field texts into plain rows, numbers and German
 * messages, so the window only has to display results. The model is taken as const throughout, and
 * only faecherOhneKurse reads the database. The list routines walk the course rows from 1 to
 * KursZahl(); nichtGesetzt and fachListe both rest on offeneKurse and unplatzierte, so a subject's
 * rows and its student list follow the same rules. An automatic run is framed by two calls:
 * kursBloecke before it, automatikBilanz after it with that snapshot. The setting modes exist in
 * two numberings, the switch index and st4, which modus and schalterFuerModus translate in
 * opposite directions.
 */
#include "blocking/BlockFenster.h"

#include "common/db/Db.h"

#include <QSqlQuery>

#include <algorithm>

namespace BlockFenster {

using namespace BlockungsMethoden;

namespace {
// A SUM over no rows is NULL in SQL, so a subject without any Kurse row reads as 0 here and fails
// the "exactly one row" test below.
qint64 zahl(const QVariant &v) { return v.isNull() ? 0 : zahlwert(v.toString()); }
} // namespace

// For areas 3 and 6 each stored count is checked and capped on its own. With nothing stored for
// BlockZahl, 2 double blocks and no stored limit, the result is 13 whole blocks, 2 double blocks,
// limit 2 and BloZ 17.
Blockzahlen beimOeffnen(int art, const Gespeichert &g)
{
    Blockzahlen z;
    if (grosserBereich(art)) {
        // Stored counts beyond the window's lists are cut to what it shows.
        // Area 6 shows its stored whole blocks as area 3 does: its save
        // stores them, also before any course is set up.
        z.BlockZahl = g.BlockZahl > 0 ? int(std::min<qint64>(g.BlockZahl, 13)) : 13;
        // A negative count also sets the 4-hour limit to 0, whatever limit is stored. A count of 0
        // takes the other branch and keeps the stored limit, or gets 4 when there is none.
        if (g.BlockZahl4 < 0) {
            z.BlockZahl4 = 0;
            z.BlockZahlMax4 = 0;
        } else {
            z.BlockZahl4 = int(std::min<qint64>(g.BlockZahl4, MaxDoppelblock));
            // A stored limit is shown as stored, 0 ("all blocks") too: the
            // next save stores only what the user set. Never set, it starts
            // at the last double block, else at 4.
            if (g.BlockZahlMax4 && *g.BlockZahlMax4 >= 0)
                z.BlockZahlMax4 = int(std::clamp<qint64>(*g.BlockZahlMax4, 0, 8));
            else
                z.BlockZahlMax4 = z.BlockZahl4 >= 1 ? z.BlockZahl4 : 4;
        }
    } else {
        // The small areas ignore the stored values entirely and start from fixed counts; only area
        // 7 gets a 4-hour limit.
        z.BlockZahl = 2;
        z.BlockZahl4 = 0;
        z.BlockZahlMax4 = art == 7 ? 4 : 0;
    }
    // Each double block contributes its two halves: 13 whole and 2 double blocks give 13 + 2 * 2 =
    // 17.
    z.BloZ = z.BlockZahl + 2 * z.BlockZahl4;
    return z;
}

// Runs one query per subject. A single row that holds students means the choices have not been
// divided into courses yet; with two or more rows at a level the subject counts as set up there. A
// subject found at both levels is still listed once.
QStringList faecherOhneKurse(const QString &jahrgang, int art, const QStringList &faecher)
{
    QStringList gefunden;
    for (const QString &c : faecher) {
        // Per level: the number of Kurse rows and of those holding students.
        // A row without a course kind counts at neither level.
        QSqlQuery q = Db::exec(
            QStringLiteral("SELECT "
                           "SUM(KursArt = 'eA'), SUM(KursArt = 'eA' AND KursSchZ > 0), "
                           "SUM(KursArt <> 'eA' AND KursArt <> ''), SUM(KursArt <> 'eA' AND KursArt <> '' AND KursSchZ > 0) "
                           "FROM Kurse WHERE Jahrgang = ? AND Art = ? AND FachKuerzel = ? COLLATE KUERZEL"),
            {jahrgang, art, c});
        if (!Db::next(q))
            continue;
        // The eA level counts in area 3 only. One eA row with 18 students gives the sums 1 and 1
        // and lists the subject; three eA rows give 3 and do not.
        const bool eA = art == 3 && zahl(q.value(0)) == 1 && zahl(q.value(1)) > 0;
        const bool andere = zahl(q.value(2)) == 1 && zahl(q.value(3)) > 0;
        if ((eA || andere) && !gefunden.contains(c))
            gefunden << c;
    }
    return gefunden;
}

QString meldungOhneKurse(const QStringList &codes, int art)
{
    if (codes.isEmpty())
        return {};
    QString liste;
    for (const QString &c : codes)
        liste += QLatin1Char(' ') + c;
    return QStringLiteral("Achtung! Eine Blockung darf nicht gespeichert werden!!!\n\nEs gibt Fächer (") + liste
        + QStringLiteral(") außerhalb der Profile, für die noch keine Kurse eingerichtet wurden, aber Schülerwahlen "
                         "vorliegen. Bitte zuerst Kurse einrichten.")
        // The menu's course window has no eA fields: the user must learn
        // where they are.
        + (art == 3 ? QStringLiteral(" Die eA-Kurse der Studienstufe werden im Startfenster unter „Kurse einrichten“ "
                                     "eingerichtet.")
                    : QString());
}

// A plain substring search, so a code is also found inside a longer word: "Deu" is excluded by
// "Deutsch". The test for an empty code is needed because every text contains the empty string,
// which would make a missing code count as excluded.
bool ausgeschlossen(const QString &ohneFach, const QString &code)
{
    return !code.isEmpty() && ohneFach.contains(code, Qt::CaseInsensitive);
}

// A row that is its own pool (c.pool == k) is the subject's base and never waits for a block, so
// it is left out. An excluded subject gives an empty list, just like one whose courses are all
// placed; nichtGesetzt relies on that.
std::vector<int> offeneKurse(const Modell &m, const QString &code, const QString &ohneFach)
{
    std::vector<int> kurse;
    if (ausgeschlossen(ohneFach, code))
        return kurse;
    for (int k = 1; k <= m.KursZahl(); ++k) {
        const auto &c = m.kurs(k);
        if (Modell::gleichesFach(c.label, code) && c.pool >= 1 && c.pool != k && c.block == 0)
            kurse.push_back(k);
    }
    return kurse;
}

// The search writes the number of students to liste[0] and the students from index 1 on, hence the
// copied range. That number must stay within the vector's size less one. The second vector is only
// there because the call needs it; its content is dropped.
std::vector<int> unplatzierte(const Modell &m, const QString &code)
{
    std::vector<int> liste(std::size_t(m.SchZahl()) + 2, 0);
    std::vector<int> kurse(std::size_t(m.KursZahl()) + 2, 0);
    m.SucheSchuelerUmwahl(code, liste, kurse);
    return std::vector<int>(liste.begin() + 1, liste.begin() + 1 + liste[0]);
}

// Exclusion works through offeneKurse: it reports no open course for an excluded subject, so that
// subject's students are listed even while its courses are unplaced.
std::vector<int> nichtGesetzt(const Modell &m, const QString &code, const QString &ohneFach)
{
    if (code.isEmpty() || !offeneKurse(m, code, ohneFach).empty())
        return {};
    return unplatzierte(m, code);
}

// The exclusion text affects only offeneKurse. The count of unplaced students ignores it, so an
// excluded subject can show 0 open courses and still have students waiting.
std::vector<FachZeile> fachListe(const Modell &m, const QString &ohneFach)
{
    std::vector<FachZeile> zeilen;
    for (int k = 1; k <= m.KursZahl(); ++k) {
        const auto &c = m.kurs(k);
        if (!Modell::istBasis(c.label) || c.parallel <= 0)
            continue;
        FachZeile z;
        z.code = c.label.left(3);
        z.offeneKurse = int(offeneKurse(m, z.code, ohneFach).size());
        z.unplatziert = int(unplatzierte(m, z.code).size());
        zeilen.push_back(z);
    }
    return zeilen;
}

// The order must match the enum Filter, since an item's index is used as the filter. The
// upper-secondary entries come last so that leaving them out does not shift the others.
QStringList filterNamen(bool seki)
{
    QStringList namen = {QStringLiteral("alle Kurse"), QStringLiteral("Einzelkurse"), QStringLiteral("geblockte Kurse"),
                         QStringLiteral("noch nicht geblockte Kurse")};
    if (!seki)
        namen << QStringLiteral("4-Stunden-Kurse") << QStringLiteral("2-Stunden-Kurse")
              << QStringLiteral("erhöhtes Niveau");
    return namen;
}

namespace {
bool passt(const BlockungsMethoden::Kurs &c, int filter)
{
    switch (filter) {
    case Alle: return true;
    case Einzelkurse: return c.status > 0;
    case Geblockt: return c.block > 0;
    case NichtGeblockt: return c.block == 0;
    // The two hour filters meet between 2 and 3: a 3-hour course passes as a 4-hour course, a
    // 1-hour course as a 2-hour course.
    case VierStunden: return c.stunden > 2;
    case ZweiStunden: return c.stunden < 3;
    case Erhoeht: return c.erhoeht == 1;
    default: return false;
    }
}
} // namespace

// Base courses are dropped before the filter is asked, so even "alle Kurse" shows no subject rows.
// Each row carries its k because a filtered list's positions do not match the model's course rows.
std::vector<KursZeile> kursListe(const Modell &m, int filter)
{
    std::vector<KursZeile> zeilen;
    for (int k = 1; k <= m.KursZahl(); ++k) {
        const auto &c = m.kurs(k);
        if (Modell::istBasis(c.label) || c.parallel <= 0 || !passt(c, filter))
            continue;
        KursZeile z;
        z.k = k;
        z.label = c.label;
        z.platziert = c.block > 0;
        z.schueler = c.platziert;
        z.lehrer = c.lehrer;
        z.marke = c.status == 2 ? QStringLiteral("x") : c.status == 1 ? QStringLiteral("o") : QString();
        zeilen.push_back(z);
    }
    return zeilen;
}

// Unplaced courses have block 0 and appear in no list. The range test also keeps the index block -
// 1 inside the array.
std::array<std::vector<BlockZeile>, MaxBlock> blockListen(const Modell &m)
{
    std::array<std::vector<BlockZeile>, MaxBlock> listen;
    for (int k = 1; k <= m.KursZahl(); ++k) {
        const auto &c = m.kurs(k);
        if (c.block >= 1 && c.block <= MaxBlock && !Modell::istBasis(c.label))
            listen[std::size_t(c.block - 1)].push_back({k, c.label});
    }
    return listen;
}

// From index 13 on, two neighbouring lists are the halves of one double block, and only the second
// index of each pair has a label: 14 for "1a" and "1b", 16 for "2a" and "2b".
const std::vector<int> &zaehlerIndizes()
{
    static const std::vector<int> indizes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20};
    return indizes;
}

QString schuelerWahl(const Modell &m, int s)
{
    const auto &x = m.schueler(s);
    QString text = x.vorname + QLatin1Char(' ') + x.name + m.zwillinge().zusatz(x.nummer.toLongLong()) + QLatin1Char('\n');
    // Block 0 is searched too, so a student still waiting in a course is found as well as a placed
    // one.
    for (int k = 1; k <= m.KursZahl(); ++k)
        for (int b = 0; b <= MaxBlock; ++b)
            if (m.Blo(b, k, s)) {
                text += QLatin1Char(' ') + m.kurs(k).label.left(3);
                // One hit is enough: without the break, a course flagged in several blocks would
                // be named several times.
                break;
            }
    return text;
}

// With the range 1 to 13, "20" gives 13, while "0", "-3" and an empty field give nullopt. Values
// that are too large are capped, values that are too small are refused.
std::optional<int> feldWert(const QString &text, int mindestens, int hoechstens)
{
    const QString t = text.trimmed();
    int i = 0;
    // One leading plus sign is skipped; a minus sign is no digit and so ends in the refusal below.
    if (i < t.size() && t.at(i) == QLatin1Char('+'))
        ++i;
    if (i >= t.size() || !t.at(i).isDigit())
        return std::nullopt; // empty, no number, or negative
    // The cap is applied in 64 bits before the value is narrowed to int.
    const qint64 v = std::min<qint64>(zahlwert(t), hoechstens);
    if (v < mindestens)
        return std::nullopt;
    return int(v);
}

// The switch index is not st4: switch 1 sets the 2-hour mode (st4 2) and switch 2 the 4-hour mode
// (st4 1). Any other index falls back to the mode for all courses.
Modus modus(int schalter, int art, int BlockZahl, int BlockZahl4, int BlockZahlMax4)
{
    Modus m;
    // The half blocks are numbered after the 13 whole blocks, however many of those are in use: 2
    // double blocks end at 17, none at 13.
    const int letzterHalbblock = 2 * BlockZahl4 + 13;
    switch (schalter) {
    case 1:
        m = {2, letzterHalbblock, ZweiStunden, false};
        break;
    case 2:
        // The first count above 0 wins, in the order double blocks, limit, whole blocks. With 2
        // double blocks and limit 4 this gives 2, whereas einzelkursBloZ gives 4 for the same
        // counts.
        m = {1, BlockZahl4 > 0 ? BlockZahl4 : BlockZahlMax4 > 0 ? BlockZahlMax4 : BlockZahl, VierStunden,
             grosserBereich(art)};
        break;
    case 3:
        m = {3, letzterHalbblock, Erhoeht, grosserBereich(art)};
        break;
    default:
        m = {0, letzterHalbblock, Alle, grosserBereich(art)};
        break;
    }
    return m;
}

// In st4 1 or 3, 2 double blocks with limit 4 give 4, 3 with limit 0 give 3, and 0 with limit 0
// give BlockZahl.
int einzelkursBloZ(int st4, int BloZ, int BlockZahl, int BlockZahl4, int BlockZahlMax4)
{
    if (st4 != 1 && st4 != 3)
        return BloZ;
    int bis = BlockZahl4;
    if (BlockZahlMax4 > 0 && BlockZahl4 < BlockZahlMax4)
        bis = BlockZahlMax4;
    return bis == 0 ? BlockZahl : bis;
}

QString einzelkurseMeldung(const Modell &m, const Einzelautomatik &r)
{
    QStringList teile;
    if (r.ausgeschlossen.size() == 1)
        teile << QStringLiteral("Die Einzelkurse des Fachs %1 wurden nicht gesetzt, weil dieses Fach im Feld der "
                                "ausgeschlossenen Fächer steht (\"alle Fächer\" trägt dort die Fächer ein, die es "
                                "nicht setzen konnte). Zum Setzen das Fach aus dem Feld löschen.")
                     .arg(r.ausgeschlossen.first());
    else if (!r.ausgeschlossen.isEmpty())
        teile << QStringLiteral("Die Einzelkurse der Fächer %1 wurden nicht gesetzt, weil diese Fächer im Feld der "
                                "ausgeschlossenen Fächer stehen (\"alle Fächer\" trägt dort die Fächer ein, die es "
                                "nicht setzen konnte). Zum Setzen die Fächer aus dem Feld löschen.")
                     .arg(r.ausgeschlossen.join(QStringLiteral(", ")));
    QStringList offen;
    // Negative entries were placed by the run and are skipped. The positive ones are checked
    // against the model's present state, so a course that has a block by now is not reported.
    for (int k : r.kurse)
        if (k > 0 && k <= m.KursZahl() && m.kurs(k).block == 0)
            offen << m.kurs(k).label;
    // After a stop this part is left out, because a course still waiting does not show that no
    // block would have taken it. The part on excluded subjects appears either way.
    if (offen.size() == 1 && !r.gestoppt)
        teile << QStringLiteral("Für den Kurs %1 fand sich kein Block ohne Problemfälle; er wurde nicht gesetzt.")
                     .arg(offen.first());
    else if (!offen.isEmpty() && !r.gestoppt)
        teile << QStringLiteral("Für die Kurse %1 fand sich kein Block ohne Problemfälle; sie wurden nicht gesetzt.")
                     .arg(offen.join(QStringLiteral(", ")));
    return teile.join(QStringLiteral("\n\n"));
}

std::vector<qint64> kursBloecke(const Modell &m)
{
    std::vector<qint64> out(std::size_t(m.KursZahl()) + 1, 0);
    for (int k = 1; k <= m.KursZahl(); ++k)
        out[std::size_t(k)] = m.kurs(k).block;
    return out;
}

QString automatikBilanz(const std::vector<qint64> &vorher, const Modell &m, bool gestoppt)
{
    int gesetzt = 0;
    // Only a change from block 0 to a block counts, so a course merely moved by an exchange does
    // not. Rows beyond the end of the snapshot count as unplaced before.
    for (int k = 1; k <= m.KursZahl(); ++k)
        if (m.kurs(k).pool != k && m.kurs(k).block > 0 && (std::size_t(k) >= vorher.size() || vorher[std::size_t(k)] == 0))
            ++gesetzt;
    // Adds up per subject, so a student without a course in two subjects counts as two open
    // choices.
    int offen = 0;
    for (const FachZeile &z : fachListe(m, QString()))
        offen += z.unplatziert;
    const QString kurse = gesetzt == 0 ? QStringLiteral("kein Kurs")
        : gesetzt == 1                ? QStringLiteral("1 Kurs")
                                      : QStringLiteral("%1 Kurse").arg(gesetzt);
    const QString wahlen = offen == 0 ? QStringLiteral("Jede Schülerwahl hat ihren Kurs.")
        : offen == 1                  ? QStringLiteral("1 Schülerwahl ist noch ohne Kurs.")
                                      : QStringLiteral("%1 Schülerwahlen sind noch ohne Kurs.").arg(offen);
    return (gestoppt ? QStringLiteral("Angehalten. ") : QString()) + QStringLiteral("Automatisch in Blöcke gesetzt: ") + kurse
        + QStringLiteral(". ") + wahlen;
}

// Undoes the numbering of modus: 1 and 2 change places, 0 and 3 stay. Both must be changed
// together, or the window would show a switch other than the mode it works in.
int schalterFuerModus(int st4)
{
    switch (st4) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 3;
    default: return 0;
    }
}

// Must name the same filter that modus sets for this st4.
int filterFuerModus(int st4)
{
    switch (st4) {
    case 1: return VierStunden;
    case 2: return ZweiStunden;
    case 3: return Erhoeht;
    default: return Alle;
    }
}

// A selection replaces the old text instead of adding to it. "Deu1", "Deu2" and "Mat1" give "Deu,
// Mat", because a code already in the text is not added again.
QString ohneFachAusAuswahl(const QString &bisher, const QStringList &labels)
{
    if (labels.isEmpty())
        return bisher;
    QString text = labels.first().left(3);
    for (int i = 1; i < labels.size(); ++i) {
        const QString code = labels.at(i).left(3);
        if (!text.contains(code, Qt::CaseInsensitive))
            text += QStringLiteral(", ") + code;
    }
    return text;
}

QString uebernehmenErklaerung()
{
    return QStringLiteral("\"Übernehmen\" lädt die Kurswahlen, Kurszuordnungen und Kurse neu und setzt die noch nicht "
                          "gespeicherten Kurse wieder in ihre Blöcke. \"Neu laden\" zeigt die gespeicherte Blockung; "
                          "was hier noch nicht gespeichert ist, geht dabei verloren.");
}

QString uebernahmeMeldung(const Uebernahme &u)
{
    QString text = QStringLiteral("Die Änderungen wurden übernommen.");
    // Without a placement of its own the blocking had none to keep.
    if (u.behalten == 1)
        text += QStringLiteral(" 1 noch nicht gespeicherte Setzung eines Kurses ist erhalten geblieben.");
    else if (u.behalten > 1)
        text += QStringLiteral(" %1 noch nicht gespeicherte Setzungen von Kursen sind erhalten geblieben.").arg(u.behalten);
    if (!u.nichtBehalten.isEmpty())
        text += QStringLiteral("\n\nNicht behalten werden konnte:\n") + u.nichtBehalten.join(QLatin1Char('\n'));
    return text + QStringLiteral("\n\nBitte die Blockung prüfen und dann sichern.");
}

namespace {
// Every entry ends with a line feed, the last one too, and an empty entry makes a blank line.
QString zeilen(const QStringList &l)
{
    QString t;
    for (const QString &z : l)
        t += z + QLatin1Char('\n');
    return t;
}
} // namespace

// The marks and colours explained here are the ones kursListe supplies through marke and
// platziert, so the text has to follow changes there.
QString hilfeKursliste()
{
    return zeilen({QString(), QStringLiteral("Kennzeichen:"),
                   QStringLiteral(" x = Kurs ist gesperrt (vor Veränderungen geschützt)"),
                   QStringLiteral(" o = Einzelkurs (es gibt nur einen Kurs im Fach)"), QString(),
                   QStringLiteral("graue Schrift = der Kurs ist gesetzt"),
                   QStringLiteral("rote Schrift = Kurs muss noch gesetzt werden"), QString(),
                   QStringLiteral("Wenn Schülernamen in 'nicht gesetzt:' erscheinen, kann mit Doppelklick auf den "
                                  "Schülernamen angezeigt werden, welche Fächer der Schüler gewählt hat.")});
}

// Here the lines are broken by hand, in places within a word ("zufallsge-" / "steuert"), so
// rewording one entry can mean breaking its neighbours anew.
QString hilfeBloecke()
{
    return zeilen({
        QString(),
        QStringLiteral("Gibt es 4-Stunden-Fächer, dann können bis zu vier Doppelblöcke gebildet werden,"),
        QStringLiteral("zu denen jeweils parallel zwei 2-Stunden-Blöcke liegen, in denen zusätzlich 2-Stunden-"),
        QStringLiteral("Fächer verplant werden können."),
        QString(),
        QStringLiteral("Verplanen Sie bitte zuerst die 4-Stundenfächer. Richten Sie dabei noch keine Doppelblöcke ein."),
        QString(),
        QStringLiteral("Beim automatischen Setzen ist es sinnvoll, zuerst die Fächer zu setzen, in denen es nur"),
        QStringLiteral("einen Kurs gibt."),
        QStringLiteral("Beim automatischen Setzen von Fächern mit mehreren Kursen wird das Ergebnis nicht"),
        QStringLiteral("optimiert, sondern es wird Fach für Fach gesetzt. Dabei geht das Programm zufallsge-"),
        QStringLiteral("steuert vor, wenn es mehrere Alternativen gibt. D.h. unterschiedliche Versuche werden"),
        QStringLiteral("unterschiedliche Ergebnisse liefern."),
        QString(),
        QStringLiteral("Sie können jederzeit eingreifen und gezielt einzelne Kurse/Fächer zurücknehmen und"),
        QStringLiteral("auch per Hand setzen, um dann weiter mit der Automatik zuarbeiten."),
        QString(),
        QStringLiteral("Beachten Sie beim automatischen Setzen auch, dass das Programm hier mit und ohne"),
        QStringLiteral("Kurstausch bei den Schülern arbeiten kann. Kurstausch bedeutet, dass hier bei Schülern,"),
        QStringLiteral("die nicht in einen Block passen, geprüft wird, ob es Alternativen gibt. Dabei versucht das"),
        QStringLiteral("Programm einen Tausch über mehrere Blöcke hinweg."),
    });
}

} // namespace BlockFenster
