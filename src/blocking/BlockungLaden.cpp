// Loading the blocking model of one area from the database.
#include "BlockungsIntern.h"
#include "BlockungsMethoden.h"

#include "common/db/Db.h"
#include "common/dialogs/Dialogs.h"
#include "common/db/globalsModule.h"

#include <QSet>
#include <QSqlQuery>

#include <vector>

using globalsModule::KuNam;
using globalsModule::KursZahl;
using globalsModule::ku;
using globalsModule::SchNam;
using globalsModule::SchZahl;

namespace BlockungsMethoden {

namespace {

// One row of Kurse. kursNr stays text because leseEintrag reads the course's number within its
// subject from it, where 0 marks the base course; kursNummer is the key that joins the row to
// SchKurse.
struct KursZeile {
    QString kursNr;
    qint64 kursNummer = 0;
    qint64 stunden = 0;
    QString fach;
    QString lehrer;
    qint64 block = 0;
    qint64 status = 0;
    QString kursArt;
};

// One student's membership in a course; a status above 0 marks the student as protected against
// course swaps.
struct Mitglied {
    qint64 schNummer;
    qint64 status;
};

// What one load has read from the database and noticed on the way.
struct Ladung {
    std::vector<KursZeile> kurse;                 // the area's Kurse rows, stored order
    QHash<qint64, std::vector<Mitglied>> mitglieder; // KursNummer -> SchKurse rows, stored order
    QSet<QString> geladen;                        // code + kind already loaded
    bool geschuetzt = false;
    QStringList hinweise;
};

// Set only while leseKurse runs its subject loop, since it points to a local variable there;
// leseEintrag does nothing while it is null.
Ladung *g_ladung = nullptr;

// NULL counts as 0; other values go through their text, so "12a" gives 12.
qint64 zahl(const QVariant &v) { return v.isNull() ? 0 : intern::zahlwert(v.toString()); }

// Leaves the model without courses. Blocks and waiting list still get room for schZahl students.
void leeresModell(int schZahl)
{
    Blo.resize(MaxBlock, 1, schZahl + 1);
    ku.resize(1, 9);
    KuNam.resize(1, 2);
    KursZahl = 0;
}

// The values of KursArt that belong to an area. An area not listed here gets an empty list, so
// leseKurse loads no course for it.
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

// Reads students, courses and memberships into local lists first and fills the global tables only
// when all three queries have succeeded. The courses then enter subject by subject through
// leseEintrag, in the order of the subject list and not of the table.
void leseKurse(int art)
{
    const QString jhrg = globalsModule::Jhrg;
    globalsModule::stund4 = false;
    Ladung ladung;

    SchZahl = 0;
    SchNam.resize(1, 4);
    intern::schuelerIndex().clear();
    leeresModell(0);

    try {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, Name, Vorname, Klasse FROM Schueler WHERE Jahrgang = ?"),
                               {jhrg});
        struct Sch { QString nr, name, vorname, klasse; qint64 wert; };
        std::vector<Sch> schueler;
        while (q.next())
            schueler.push_back({QString::number(zahl(q.value(0))), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toString(), zahl(q.value(0))});

        QSqlQuery kq = Db::exec(QStringLiteral("SELECT KursNr, KursNummer, KursStunden, FachKuerzel, LehrerKuerzel, "
                                               "Blocknummer, KursStatus, KursArt FROM Kurse WHERE Jahrgang = ? AND Art = ?"),
                                {jhrg, art});
        while (kq.next()) {
            KursZeile z;
            z.kursNr = kq.value(0).toString();
            z.kursNummer = zahl(kq.value(1));
            z.stunden = zahl(kq.value(2));
            z.fach = kq.value(3).toString();
            z.lehrer = kq.value(4).toString();
            z.block = zahl(kq.value(5));
            z.status = zahl(kq.value(6));
            z.kursArt = kq.value(7).toString();
            ladung.kurse.push_back(std::move(z));
        }

        QSqlQuery mq = Db::exec(
            QStringLiteral("SELECT KursNummer, SchNummer, Status FROM SchKurse WHERE Jahrgang = ? AND Art = ?"), {jhrg, art});
        while (mq.next())
            ladung.mitglieder[zahl(mq.value(0))].push_back({zahl(mq.value(1)), zahl(mq.value(2))});

        SchZahl = int(schueler.size());
        SchNam.resize(SchZahl + 1, 4);
        auto &index = intern::schuelerIndex();
        index.reserve(SchZahl);
        // Student rows count from 1, which leaves 0 free as the answer "not found" of
        // SchuelerZeile.
        for (int s = 1; s <= SchZahl; ++s) {
            const Sch &x = schueler[std::size_t(s - 1)];
            SchNam(s, 0) = x.nr;
            SchNam(s, 1) = x.name;
            SchNam(s, 2) = x.vorname;
            SchNam(s, 3) = x.klasse;
            // With a number stored twice the first row wins, so memberships are attached to that
            // one.
            if (!index.contains(x.wert))
                index.insert(x.wert, s);
        }
    } catch (const Db::Error &e) {
        // Everything is emptied again before the message appears, so no partly filled student list
        // stays behind.
        SchZahl = 0;
        SchNam.resize(1, 4);
        intern::schuelerIndex().clear();
        leeresModell(0);
        Db::showError(e);
        return;
    }

    // An upper bound: each Kurse row has one subject and one kind, and leseEintrag takes each such
    // pair once, so row cannot pass c. Skipped groups leave it lower, which is why KursZahl is set
    // from row after the loop.
    const int c = int(ladung.kurse.size());
    Blo.resize(MaxBlock, c + 1, SchZahl + 1);
    ku.resize(c + 1, 9);
    KuNam.resize(c + 1, 2);

    g_ladung = &ladung;
    int row = 0;
    const QStringList arten = artenDesBereichs(art);
    // An area outside 0 to AreaBound has no entry in FaecherAnz and counts as having no subjects.
    const int anzahl = (art >= 0 && art <= globalsModule::AreaBound) ? globalsModule::FaecherAnz[std::size_t(art)] : 0;
    for (int i = 1; i <= anzahl && i <= globalsModule::Faechernam.ub2(); ++i) {
        const QString code = globalsModule::Faechernam(art, i);
        for (const QString &kind : arten)
            leseEintrag(code, kind, row, art);
    }
    g_ladung = nullptr;
    KursZahl = row;

    if (!ladung.hinweise.isEmpty())
        globalsModule::MsgBox(ladung.hinweise.join(QLatin1Char('\n')));
    if (ladung.geschuetzt)
        globalsModule::MsgBox(QStringLiteral("Bitte beachten: Es gibt Schüler, die vor einem Kurstausch geschützt sind."));
}

// Appends one subject's courses of one kind as consecutive rows after row and advances row by
// their number. A group of fewer than two courses, or one without a base course, adds nothing.
void leseEintrag(const QString &code, const QString &kind, int &row, int art)
{
    Q_UNUSED(art);
    if (!g_ladung)
        return; // only during leseKurse, which has read the rows
    Ladung &l = *g_ladung;
    // A subject listed twice would mark its students twice.
    const QString schluessel = code + QLatin1Char('\n') + kind;
    if (l.geladen.contains(schluessel))
        return;

    // The pointers lead into l.kurse, which must not grow while the group is in use.
    std::vector<const KursZeile *> gruppe;
    for (const KursZeile &z : l.kurse)
        if (z.kursArt == kind && z.fach == code)
            gruppe.push_back(&z);
    const int n = int(gruppe.size());
    if (n < 2)
        return;
    // Noted before the check for the base course, so a subject listed twice reports a missing one
    // only once.
    l.geladen.insert(schluessel);

    // F is the row the base course will get, m that of course number 1. Both are needed before the
    // rows are filled, as each row stores F. With row = 5 and the base course second in the group,
    // F is 7.
    int F = 0, m = 0;
    for (int i = 0; i < n; ++i) {
        const qint64 nr = intern::zahlwert(gruppe[std::size_t(i)]->kursNr);
        if (nr == 0)
            F = row + 1 + i;
        else if (nr == 1)
            m = row + 1 + i;
    }
    if (F == 0) {
        // Without a base course the group would have no pool row.
        l.hinweise << QStringLiteral("Basiskurs in ") + code + QStringLiteral(" fehlt. Das Fach wird nicht geladen. "
                                                                               "Bitte die Kurse prüfen.");
        return;
    }
    // In the example above, a group of two has F = 7, so the single course gets row 6.
    if (n == 2 && m == 0)
        m = F == row + 1 ? row + 2 : row + 1; // the single course, whatever its number

    const bool erhoeht = kind.compare(QLatin1String("eA"), Qt::CaseInsensitive) == 0;
    for (const KursZeile *z : gruppe) {
        row += 1;
        const int k = row;
        // The base course's label must end in 0, as istBasis looks for that digit; "2a" gives 2.
        const qint64 t = k == F ? 0 : intern::zahlwert(z->kursNr);
        const qint64 h = z->stunden;
        // One course of more than two hours is enough to set this for the whole area.
        if (h > 2)
            globalsModule::stund4 = true;
        // Capitals keep the raised-level course apart from the basic one of the same subject:
        // "Deu2" and "DEU2".
        KuNam(k, 0) = (erhoeht ? z->fach.toUpper() : z->fach) + QString::number(t);
        ku(k, 8) = erhoeht ? 1 : 0;
        ku(k, 0) = int(z->kursNummer);
        ku(k, 7) = int(h);
        // Stays 0 for the base course, so its members go to the waiting list below.
        int b = 0;
        if (k != F) {
            KuNam(k, 1) = z->lehrer;
            b = int(z->block);
            // The check uses the 64-bit value, not b: 4294967299 would shrink to 3 and pass as a
            // block.
            if (z->block < 0 || z->block > MaxBlock) {
                l.hinweise << QStringLiteral("Der Kurs ") + KuNam(k, 0) + QStringLiteral(" hat die ungültige Blocknummer ")
                                  + QString::number(z->block) + QStringLiteral(". Er wird als nicht gesetzt geladen.");
                b = 0;
            }
            ku(k, 1) = b;
            // A single course gets status 1 unless it is stored with 2.
            ku(k, 2) = int(z->status);
            if (n == 2 && ku(k, 2) != 2)
                ku(k, 2) = 1;
        }
        ku(k, 3) = F;
        // The courses besides the base course: a group of four gives 3.
        ku(k, 6) = n - 1;
        if (b > 0) {
            // Student 0 marks the course itself as lying in block b; course 0 with student 0 marks
            // the block as occupied.
            Blo.set(b, k, 0, true);
            Blo.set(b, 0, 0, true);
        }
        const auto it = l.mitglieder.constFind(z->kursNummer);
        if (it == l.mitglieder.constEnd())
            continue;
        for (const Mitglied &mg : *it) {
            const int s = SchuelerZeile(mg.schNummer);
            if (s == 0)
                continue;
            // Comes before the test for duplicates, so a second row for the same membership can
            // still protect the student.
            if (mg.status > 0) {
                SchNam(s, 4) = QStringLiteral("2");
                l.geschuetzt = true;
            }
            if (b != 0) {
                if (Blo(b, k, s))
                    continue; // stored twice: one membership
                // markiere also sets the two halves of blocks 1 to 4, which a plain Blo.set would
                // leave out.
                intern::markiere(b, k, s, true);
                ku(k, 4) += 1;
            } else {
                // With only one course to choose, the base course's members wait in that course's
                // row. A student stored in both is then found by the test below and counted once.
                const int r = (k == F && ku(k, 6) == 1) ? m : k;
                if (Blo(0, r, s))
                    continue;
                Blo.set(0, r, s, true);
                // Raised only together with a new mark, so the count of waiting students matches
                // the marks in row r.
                ku(r, 5) += 1;
            }
        }
    }
}

} // namespace BlockungsMethoden
