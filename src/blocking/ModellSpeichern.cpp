// Saving the blocking: the model's memberships, course blocks, statuses and
// sizes and the block counts go back to the database in one transaction,
// provided the rows they replace are still those the model was loaded from.
#include "blocking/ModellLadung.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"

namespace BlockungsMethoden {

Db::Stand Modell::standLesen(const QString &jg, int art)
{
    // What the save writes over or builds on. The year group's row: a year
    // group deleted and made again under the name is another one, even
    // with the same JahrgNummer (its JahrgKennung is new).
    Db::Stand s(QStringLiteral("der Jahrgang %1").arg(jg),
                QStringLiteral("SELECT JahrgNummer, Stufe, BlockZahl, BlockZahl4, BlockZahlMax4, JahrgKennung "
                               "FROM Jahrgaenge WHERE Jahrgang = ? ORDER BY 1, 2, 3, 4, 5, 6"),
                {jg});
    // A student deleted would get memberships written again.
    s.dazu(QStringLiteral("die Schüler von %1").arg(jg),
           QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? ORDER BY 1"), {jg});
    // The courses as the load grouped and placed them: a course deleted
    // would leave memberships under a number the next new course takes.
    s.dazu(QStringLiteral("die Kurse der Blockung von %1").arg(jg),
           QStringLiteral("SELECT KursNummer, FachKuerzel, KursNr, KursArt, Blocknummer, KursStatus FROM Kurse "
                          "WHERE Jahrgang = ? AND Art = ? ORDER BY 1, 2, 3, 4, 5, 6"),
           {jg, art});
    // The choices the memberships follow from: a choice entered meanwhile.
    if (art == 3 || art == 6)
        s.dazu(QStringLiteral("die Kurswahlen von %1").arg(jg),
               QStringLiteral("SELECT SchNummer, Fach, Kursart FROM SchWahl_II WHERE Jahrgang = ? AND Art = ? "
                              "ORDER BY 1, 2, 3"),
               {jg, QString::number(art)});
    else
        s.dazu(QStringLiteral("die Kurswahlen von %1").arg(jg),
               QStringLiteral("SELECT SchNummer, Fach1, R1, Fach2, R2, Fach3, R3, Fach4, R4 FROM SchWahl_I "
                              "WHERE Jahrgang = ? AND Art = ? ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9"),
               {jg, art});
    // The memberships of the area, the ones the save replaces among them.
    s.dazu(QStringLiteral("die Kurszuordnungen der Blockung von %1").arg(jg),
           QStringLiteral("SELECT KursNummer, SchNummer, Status FROM SchKurse WHERE Jahrgang = ? AND Art = ? "
                          "ORDER BY 1, 2, 3"),
           {jg, art});
    return s;
}

Modell::Schreibplan Modell::schreibplan() const
{
    Schreibplan plan;
    // The subject groups: base courses of subjects that have courses.
    std::vector<int> basen;
    for (int p = 1; p <= m_kursZahl; ++p)
        if (istBasis(kurs(p).label) && kurs(p).parallel > 0 && kurs(p).pool == p)
            basen.push_back(p);

    std::vector<int> kurse(std::size_t(m_kursZahl) + 2, 0);
    for (int p : basen) {
        int m = 0;
        SucheAlleKurseFach(kurs(p).label.left(3), kurse, m);
        // A code in upper case gives both levels the same labels: each
        // group writes only the courses of its own base course.
        int eigene = 0;
        for (int i = 1; i <= m; ++i)
            if (kurs(kurse[std::size_t(i)]).pool == p)
                kurse[std::size_t(++eigene)] = kurse[std::size_t(i)];
        m = eigene;
        const qint64 P = kurs(p).nummer;
        qint64 basis = 0;
        std::vector<qint64> zaehler(std::size_t(m) + 1, 0);
        if (kurs(p).wartend > 0)
            for (int s = 1; s <= m_schZahl; ++s)
                if (m_blo(0, p, s)) {
                    plan.zuordnungen.push_back({s, P, false});
                    ++basis;
                }
        for (int i = 1; i <= m; ++i) {
            const Kurs &c = kurs(kurse[std::size_t(i)]);
            const int ck = kurse[std::size_t(i)];
            const int b = int(c.block);
            // An unplaced frozen course keeps its students.
            const bool behaelt = m > 1 && b == 0 && c.status == 2;
            for (int s = 1; s <= m_schZahl; ++s) {
                if (behaelt) {
                    if (m_blo(0, ck, s)) {
                        plan.zuordnungen.push_back({s, c.nummer, true});
                        ++zaehler[std::size_t(i)];
                    }
                    continue;
                }
                if (b > 0 && m_blo(b, ck, s)) {
                    plan.zuordnungen.push_back({s, c.nummer, true});
                    ++zaehler[std::size_t(i)];
                }
                if (m_blo(0, ck, s)) {
                    plan.zuordnungen.push_back({s, P, false});
                    ++basis;
                }
            }
        }
        for (int i = 1; i <= m; ++i) {
            const Kurs &c = kurs(kurse[std::size_t(i)]);
            plan.kurse.push_back({c.nummer, c.status, c.block, zaehler[std::size_t(i)]});
        }
        plan.basen.push_back({P, basis});
    }
    return plan;
}

bool Modell::speichern(int blockZahlMax4)
{
    // Without subject groups only the block counts are written: the user
    // may set them before the courses.
    const Schreibplan plan = schreibplan();
    const QString &jg = m_jahrgang.name;
    const int art = m_art;
    Db::Stand danach;
    std::shared_ptr<Ladestand> geschrieben;
    std::vector<SchuelerRohzeile> schuelerJetzt;
    QHash<qint64, QString> lehrerJetzt;
    const bool ok = Db::transaction([&] {
        // Nothing is written over rows changed elsewhere since the load; the
        // refusal says whose.
        const QString anders = m_stand.aenderung();
        if (!anders.isEmpty()) {
            const QString wer = aenderungenAnderswo();
            throw Db::Veraltet(wer.isEmpty() ? anders : anders + QStringLiteral("\n\n") + wer);
        }
        // Only the memberships of courses this blocking holds are replaced;
        // subjects it did not load keep theirs.
        for (int k = 1; k <= m_kursZahl; ++k)
            Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE Art = ? AND Jahrgang = ? AND KursNummer = ?"),
                     {art, jg, kurs(k).nummer});
        const QString einfuegen = QStringLiteral(
            "INSERT INTO SchKurse (SchNummer, Art, Jahrgang, KursNummer, Status) VALUES (?, ?, ?, ?, ?)");
        for (const Schreibplan::Zuordnung &z : plan.zuordnungen) {
            const Schueler &x = schueler(z.s);
            Db::exec(einfuegen, {zahlwert(x.nummer), art, jg, z.kurs, z.mitStatus ? QVariant(zahlwert(x.schutz)) : QVariant()});
        }
        for (const Schreibplan::Kurszeile &c : plan.kurse)
            Db::exec(QStringLiteral("UPDATE Kurse SET KursStatus = ?, Blocknummer = ?, KursSchZ = ? "
                                    "WHERE Art = ? AND Jahrgang = ? AND KursNummer = ?"),
                     {c.status, c.block, c.groesse, art, jg, c.nummer});
        for (const auto &[P, basis] : plan.basen)
            Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = ? WHERE Art = ? AND Jahrgang = ? AND KursNummer = ?"),
                     {basis, art, jg, P});
        // The year group's block counts are those of its large area: the
        // other areas open with fixed ones, which the user did not set.
        if (art == 3 || art == 6)
            Db::exec(QStringLiteral("UPDATE Jahrgaenge SET BlockZahl = ?, BlockZahl4 = ?, BlockZahlMax4 = ? "
                                    "WHERE Jahrgang = ?"),
                     {BlockZahl, BlockZahl4, blockZahlMax4, jg});
        // What is stored now is what the model holds.
        danach = m_stand;
        danach.erneuern();
        Ladung l;
        Ladebericht b;
        if (!ladungLesen(jg, art, l, b)) {
            if (b.fehler)
                throw *b.fehler;
            throw Db::Refused(b.meldungen.join(QLatin1Char(' ')));
        }
        geschrieben = std::make_shared<Ladestand>(Ladestand::aus(l));
        schuelerJetzt = std::move(l.schueler);
        for (const KursRohzeile &z : l.kurse)
            if (!lehrerJetzt.contains(z.kursNummer))
                lehrerJetzt.insert(z.kursNummer, z.lehrer);
    });
    if (!ok)
        return false;
    // A name or class changed elsewhere does not stop the save (the check
    // holds the numbers): the lists and their print show it as stored.
    QHash<qint64, const SchuelerRohzeile *> nachNummer;
    for (const SchuelerRohzeile &x : schuelerJetzt)
        if (!nachNummer.contains(x.wert))
            nachNummer.insert(x.wert, &x);
    for (int s = 1; s <= m_schZahl; ++s)
        if (const SchuelerRohzeile *x = nachNummer.value(zahlwert(schueler(s).nummer))) {
            schueler(s).name = x->name;
            schueler(s).vorname = x->vorname;
            schueler(s).klasse = x->klasse;
        }
    // So do the teachers stored in a course window meanwhile.
    lehrerSetzen(lehrerJetzt);
    m_stand = std::move(danach);
    gesetztMerken(*geschrieben);
    m_ladestand = std::move(geschrieben);
    // Told once the model holds what it wrote: a window that follows finds
    // nothing changed under it.
    ProgramSignals::kurseGespeichert(jg, art);
    return true;
}

} // namespace BlockungsMethoden
