// Loading the blocking model of one area from the database.
#include "blocking/ModellLadung.h"

#include "common/db/Db.h"
#include "common/text/Fachkuerzel.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace BlockungsMethoden {

namespace {

// A NULL column reads as 0, so a course without a stored block or status loads like one stored
// with 0: not set.
qint64 zahl(const QVariant &v) { return v.isNull() ? 0 : zahlwert(v.toString()); }

// A stored student number as the model keeps it (as text, read back by
// zahlwert when saved); nothing for a number no 64-bit integer holds, which
// SQLite keeps as a floating-point value.
std::optional<qint64> ganzeZahl(const QVariant &v)
{
    // NULL counts as number 0 and does not stop the load; only an unusable number gives nothing.
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // The upper bound is strict because 2^63 is itself a double but lies one past the largest
        // qint64, while -2^63 still fits. The cast is undefined outside this range, so the test
        // has to come first. 12.0 gives 12; 12.5 and 1e19 give nothing.
        if (std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return qint64(d);
        return std::nullopt;
    }
    bool ganz = true;
    const qint64 n = zahlwert(v.toString(), &ganz);
    if (!ganz)
        return std::nullopt;
    return n;
}

// Maps an area to the KursArt values it loads. Area 3 tries every subject with both kinds; an
// unknown area yields an empty list, so aufbauen builds no courses at all.
QStringList artenDesBereichs(int art)
{
    switch (art) {
    case 1: return {QStringLiteral("WP12")};
    case 2: return {QStringLiteral("WP34")};
    case 3: return {QStringLiteral("K"), QStringLiteral("eA")};
    case 6: return {QStringLiteral("K")};
    case 7: return {QStringLiteral("S")};
    default: return {};
    }
}

} // namespace

// Reads the stored rows into l and leaves the model's members alone, so speichern can also use it
// inside its transaction to read back what it wrote. On false, bericht holds either the database
// error or a message, and l may be half filled.
bool Modell::ladungLesen(const QString &jahrgang, int art, Ladung &l, Ladebericht &bericht)
{
    try {
        QSqlQuery q = Db::exec(
            QStringLiteral("SELECT SchNummer, Name, Vorname, Klasse FROM Schueler WHERE Jahrgang = ?"), {jahrgang});
        while (Db::next(q)) {
            const std::optional<qint64> nummer = ganzeZahl(q.value(0));
            if (!nummer) {
                // Without the student a save would drop his memberships, with
                // another number it would write them under that one.
                bericht.meldungen << QStringLiteral("Die Schülernummer %1 von %2, %3 ist zu groß. Die Blockung wird "
                                                    "nicht geladen; bitte die Schülerdaten prüfen.")
                                         .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
                return false;
            }
            l.schueler.push_back({QString::number(*nummer), q.value(1).toString(), q.value(2).toString(),
                                  q.value(3).toString(), *nummer});
        }

        QSqlQuery kq = Db::exec(QStringLiteral("SELECT KursNr, KursNummer, KursStunden, FachKuerzel, LehrerKuerzel, "
                                               "Blocknummer, KursStatus, KursArt FROM Kurse WHERE Jahrgang = ? AND Art = ?"),
                                {jahrgang, art});
        while (Db::next(kq)) {
            KursRohzeile z;
            z.kursNr = kq.value(0).toString();
            z.kursNummer = zahl(kq.value(1));
            z.stunden = zahl(kq.value(2));
            z.fach = kq.value(3).toString();
            z.lehrer = kq.value(4).toString();
            z.block = zahl(kq.value(5));
            z.status = zahl(kq.value(6));
            z.kursArt = kq.value(7).toString();
            l.kurse.push_back(std::move(z));
        }

        QSqlQuery mq = Db::exec(
            QStringLiteral("SELECT KursNummer, SchNummer, Status FROM SchKurse WHERE Jahrgang = ? AND Art = ?"),
            {jahrgang, art});
        // Grouped by course number because leseEintrag looks members up course by course;
        // Ladestand::aus turns the same rows round to one list per student.
        while (Db::next(mq))
            l.mitglieder[zahl(mq.value(0))].push_back({zahl(mq.value(1)), zahl(mq.value(2))});

        // The choices, only to say later whose changed.
        const bool oberstufe = art == 3 || art == 6;
        QSqlQuery wq = oberstufe
            ? Db::exec(QStringLiteral("SELECT SchNummer, Fach, Kursart FROM SchWahl_II WHERE Jahrgang = ? AND Art = ?"),
                       {jahrgang, QString::number(art)})
            : Db::exec(QStringLiteral("SELECT SchNummer, Fach1, R1, Fach2, R2, Fach3, R3, Fach4, R4 FROM SchWahl_I "
                                      "WHERE Jahrgang = ? AND Art = ?"),
                       {jahrgang, art});
        while (Db::next(wq)) {
            QStringList &w = l.wahlen[zahl(wq.value(0))];
            // After the student number the columns come in pairs of subject and role. With one
            // pair only i = 1 runs; with four pairs i is 1, 3, 5 and 7, the last reading columns 7
            // and 8. An empty subject skips its pair.
            for (int i = 1; i + 1 <= (oberstufe ? 2 : 8); i += 2)
                if (!wq.value(i).toString().isEmpty())
                    w << wq.value(i).toString() + QLatin1Char(' ') + wq.value(i + 1).toString();
        }
        // Sorted so that a different row or column order of the same choices does not look like a
        // change.
        for (QStringList &w : l.wahlen)
            w.sort();
    } catch (const Db::Error &e) {
        bericht.fehler = e;
        return false;
    }
    return true;
}

Ladebericht Modell::leseKurse(const Jahrgang &wert, int art)
{
    Ladebericht bericht;
    m_jahrgang = wert;
    m_art = art;
    // A load that fails leaves the save refused, never an empty check
    // that passes (it would write the block counts over what it never read).
    m_stand = Db::Stand::ungelesen();
    // Dropped before reading, so a failed load cannot leave the rows of an earlier one to compare
    // with.
    m_ladestand.reset();
    Ladung ladung;
    if (!ladungLesen(wert.name, art, ladung, bericht)) {
        m_stund4 = false;
        m_folge.clear();
        leeren(0, 0);
        return bericht;
    }
    try {
        m_stand = standLesen(wert.name, art);
    } catch (const Db::Error &e) {
        m_stund4 = false;
        m_folge.clear();
        leeren(0, 0);
        bericht.fehler = e;
        return bericht;
    }
    // Taken from the raw rows, so it keeps the stored values even where building departs from
    // them, such as an invalid block that the model loads as 0.
    const Ladestand stand = Ladestand::aus(ladung);
    aufbauen(wert, art, ladung, bericht);
    auto merken = std::make_shared<Ladestand>(stand);
    // Has to follow aufbauen, since it records block and status as the built courses hold them.
    gesetztMerken(*merken);
    m_ladestand = std::move(merken);
    return bericht;
}

void Modell::aufbauen(const Jahrgang &wert, int art, Ladung &ladung, Ladebericht &bericht)
{
    m_jahrgang = wert;
    m_art = art;
    m_stund4 = false;
    m_folge.clear();
    // Sized for every row read, which is an upper bound: groups that leseEintrag skips take no
    // row, and m_kursZahl is set to the rows really used at the end.
    leeren(int(ladung.kurse.size()), int(ladung.schueler.size()));
    m_index.reserve(m_schZahl);
    for (int s = 1; s <= m_schZahl; ++s) {
        const SchuelerRohzeile &x = ladung.schueler[std::size_t(s - 1)];
        Schueler &z = m_schueler[std::size_t(s)];
        z.nummer = x.nr;
        z.name = x.name;
        z.vorname = x.vorname;
        z.klasse = x.klasse;
        // If two students share a number, both get a row but the index keeps pointing to the
        // first.
        if (!m_index.contains(x.wert))
            m_index.insert(x.wert, s);
    }

    int row = 0;
    const QStringList arten = artenDesBereichs(art);
    for (const QString &code : wert.liste(art))
        for (const QString &kind : arten)
            leseEintrag(ladung, code, kind, row);
    m_kursZahl = row;

    if (!ladung.hinweise.isEmpty())
        bericht.meldungen << ladung.hinweise.join(QLatin1Char('\n'));
    if (ladung.geschuetzt)
        bericht.meldungen << QStringLiteral("Bitte beachten: Es gibt Schüler, die vor einem Kurstausch geschützt sind.");
}

void Modell::gesetztMerken(Ladestand &st) const
{
    // A row that is its own pool is a base course and never lies in a block, so it is left out.
    for (int k = 1; k <= m_kursZahl; ++k)
        if (kurs(k).pool != k)
            st.gesetzt.insert(kurs(k).nummer, {kurs(k).block, kurs(k).status});
}

Modell::Ladestand Modell::Ladestand::aus(const Ladung &l)
{
    Ladestand st;
    for (const KursRohzeile &z : l.kurse)
        if (!st.kurse.contains(z.kursNummer))
            st.kurse.insert(z.kursNummer, z);
    for (auto it = l.mitglieder.cbegin(); it != l.mitglieder.cend(); ++it)
        for (const Mitglied &m : it.value())
            st.mitglieder[m.schNummer].push_back({it.key(), m.status});
    // The hash above is walked in no fixed order; without sorting, two loads of the same rows
    // could compare as different.
    for (auto &v : st.mitglieder)
        std::sort(v.begin(), v.end());
    st.wahlen = l.wahlen;
    std::vector<Kurzname::Person> personen;
    for (const SchuelerRohzeile &x : l.schueler)
        personen.push_back({x.name, x.vorname, x.klasse, x.wert});
    // Needs the whole list before the first name is built, since a twin shows only by comparison
    // with the others.
    const Kurzname::Zwillinge zwillinge(personen);
    for (const SchuelerRohzeile &x : l.schueler)
        if (!st.namen.contains(x.wert)) {
            // As every list names a student: surname first, a twin with
            // what tells him apart.
            QString name = x.name.trimmed();
            if (!x.vorname.trimmed().isEmpty())
                name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + x.vorname.trimmed();
            st.namen.insert(x.wert, name + zwillinge.zusatz(x.wert));
        }
    return st;
}

// Loads one subject group into the rows after row and moves row on. The base course becomes the
// pool row of the group. Rows of a group lie next to each other in stored order, so the base
// course need not come first.
void Modell::leseEintrag(Ladung &l, const QString &code, const QString &kind, int &row)
{
    // A subject listed twice would mark its students twice.
    const QString schluessel = code + QLatin1Char('\n') + kind;
    if (l.geladen.contains(schluessel))
        return;

    std::vector<const KursRohzeile *> gruppe;
    for (const KursRohzeile &z : l.kurse)
        if (z.kursArt == kind && z.fach == code)
            gruppe.push_back(&z);
    const int n = int(gruppe.size());
    if (n < 2)
        return;
    // Noted before the base course check, so a subject listed twice reports a missing base course
    // once.
    l.geladen.insert(schluessel);

    int F = 0, m = 0;
    for (int i = 0; i < n; ++i) {
        const qint64 nr = zahlwert(gruppe[std::size_t(i)]->kursNr);
        // The row is worked out ahead of the filling loop, which numbers the same way: with row =
        // 5, the third entry (i = 2) gets row 8.
        if (nr == 0)
            F = row + 1 + i;
        else if (nr == 1)
            m = row + 1 + i;
    }
    if (F == 0) {
        // Without a base course the group would have no pool row.
        l.hinweise << QStringLiteral("Basiskurs in ") + code
                + QStringLiteral(" fehlt. Das Fach wird nicht geladen. Bitte die Kurse prüfen.");
        return;
    }
    if (n == 2 && m == 0)
        m = F == row + 1 ? row + 2 : row + 1; // the single course, whatever its number

    const bool erhoeht = kind.compare(QLatin1String("eA"), Qt::CaseInsensitive) == 0;
    for (const KursRohzeile *z : gruppe) {
        row += 1;
        const int k = row;
        Kurs &c = kurs(k);
        const qint64 t = k == F ? 0 : zahlwert(z->kursNr);
        if (z->stunden > 2)
            m_stund4 = true;
        c.label = (erhoeht ? Fachkuerzel::erhoehtesKuerzel(z->fach) : z->fach) + QString::number(t);
        c.erhoeht = erhoeht ? 1 : 0;
        c.nummer = z->kursNummer;
        c.stunden = z->stunden;
        int b = 0;
        if (k != F) {
            c.lehrer = z->lehrer;
            b = int(z->block);
            // Checked on the 64-bit value, because a huge number narrowed to int could land on a
            // valid block.
            if (z->block < 0 || z->block > MaxBlock) {
                l.hinweise << QStringLiteral("Der Kurs ") + c.label + QStringLiteral(" hat die ungültige Blocknummer ")
                        + QString::number(z->block) + QStringLiteral(". Er wird als nicht gesetzt geladen.");
                b = 0;
            }
            c.block = b;
            c.status = z->status;
            // A lone course never keeps status 0. KursInBlock and KursAusBlock use the pool row
            // for status 0 and the course's own row otherwise, and the lone course's waiting
            // students are put in its own row below.
            if (n == 2 && c.status != 2)
                c.status = 1;
        }
        c.pool = F;
        c.parallel = n - 1;
        if (b > 0) {
            // Student index 0 carries no student: it marks the course as lying in the block, and
            // with course 0 the block as in use.
            m_blo.set(b, k, 0, true);
            m_blo.set(b, 0, 0, true);
        }
        const auto it = l.mitglieder.constFind(z->kursNummer);
        if (it == l.mitglieder.constEnd())
            continue;
        for (const Mitglied &mg : *it) {
            const int s = SchuelerZeile(mg.schNummer);
            if (s == 0)
                continue;
            // One positive status protects the student as a whole, not just in this course, and
            // any positive value becomes "2".
            if (mg.status > 0) {
                schueler(s).schutz = QStringLiteral("2");
                l.geschuetzt = true;
            }
            if (b != 0) {
                if (m_blo(b, k, s))
                    continue; // stored twice: one membership
                markiere(b, k, s, true);
                c.platziert += 1;
            } else {
                // In a group of two, students stored under the base course wait in the lone
                // course's row: with F = 6 and m = 7 they go to row 7, and one stored under both
                // counts once. If the base course comes first, row 7 gets its wartend before its
                // own pass, so that pass must not reset the count.
                const int r = (k == F && c.parallel == 1) ? m : k;
                if (m_blo(0, r, s))
                    continue;
                m_blo.set(0, r, s, true);
                kurs(r).wartend += 1;
            }
        }
    }
}

} // namespace BlockungsMethoden
