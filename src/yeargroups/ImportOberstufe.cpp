/*
 * Copies one year group of the upper-secondary sibling into the school database, either whole or
 * only its students. importiere() first checks that the needed tables and columns exist, then runs
 * a Lauf inside one transaction. Its steps build on each other: catalogue and teachers, year group
 * and profiles, students, courses, memberships, course numbers and last the base courses. Rows get
 * new numbers here, so the steps hand on pairs of sibling and own number, and the memberships are
 * translated through them. Rows that cannot be taken over are collected on the way and become the
 * notes of the closing message.
 */
#include "yeargroups/ImportOberstufe.h"

#include "choices/OberstufenWahl.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/text/Kurzname.h"
#include "common/text/Namensform.h"
#include "common/text/Namenssuche.h"
#include "common/text/TextUtil.h"
#include "masterdata/Bereichslisten.h"
#include "masterdata/Fachvorlage.h"
#include "masterdata/Kuerzelregel.h"
#include "yeargroups/JahrgangDaten.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <limits>
#include <vector>

using globalsModule::Rechtschr;

namespace ImportOberstufe {

// Takes the leading number of the text and, above 100, only its second and third digit: "7b" gives
// 7, "105" gives 5, "1123" gives 12. A text without a leading number, one too large for 64 bits, a
// negative number and a result above 21 all give 0.
int blocknummer(const QString &kursBlock)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto m = zahl.match(kursBlock);
    qint64 n = m.hasMatch() ? m.captured(1).toLongLong() : 0;
    if (n > 100)
        n = QString::number(n).mid(1, 2).toLongLong();
    return (n < 0 || n > 21) ? 0 : int(n);
}

// Must name what the steps of Lauf select under the same switches. A column added to one of their
// queries belongs here too, else its absence shows only in the middle of the run instead of before
// it.
QList<Geschwister::Tabelle> tabellen(const Auftrag &a)
{
    QList<Geschwister::Tabelle> t = {
        {QStringLiteral("Faecher"), {QStringLiteral("FachKuerzel"), QStringLiteral("FachName")}},
        {QStringLiteral("Lehrer"), {QStringLiteral("LehrerKuerzel"), QStringLiteral("LehrerAnrede"), QStringLiteral("LehrerName")}},
        {QStringLiteral("Schueler"),
         {QStringLiteral("SchJahrg"), QStringLiteral("SchNummer"), QStringLiteral("SchName"), QStringLiteral("SchVorname"),
          QStringLiteral("SchTutor"), QStringLiteral("SchKlasse")}},
    };
    // Without courses and lists, run() reads just these three tables, so a sibling that lacks the
    // others can still deliver its students.
    if (a.nurSchueler)
        return t;
    t.append({QStringLiteral("Jahrgaenge"),
              {QStringLiteral("Jahrgang"), a.vorstufe ? QStringLiteral("JahrgFaecherVS") : QStringLiteral("JahrgFaecher")}});
    if (!a.vorstufe && a.mitProfilen) {
        QStringList spalten = {QStringLiteral("Jahrgang"), QStringLiteral("ProfilNummer"), QStringLiteral("Profilname"),
                               QStringLiteral("ProfilKuerzel"), QStringLiteral("ProfilFach1"), QStringLiteral("ProfilFach2"),
                               QStringLiteral("ProfilFach3"), QStringLiteral("ProfilFach4")};
        // The same range as in profile(): outside 1 to 4 there is no semester column to read, so
        // none is demanded.
        if (a.semester >= 1 && a.semester <= 4)
            spalten << QStringLiteral("ProfilSemi%1").arg(a.semester);
        t.append({QStringLiteral("Profile"), spalten});
    }
    if (a.mitKursen) {
        QStringList spalten = {QStringLiteral("Jahrgang"),      QStringLiteral("KursSemester"), QStringLiteral("KursNummer"),
                               QStringLiteral("FachKuerzel"),   QStringLiteral("KursArt"),      QStringLiteral("LehrerKuerzel"),
                               QStringLiteral("KursWochenstdn"), QStringLiteral("KursBlock"),   QStringLiteral("KursName")};
        // Only profilkurse() reads the profile numbers, and it does not run for the introductory
        // phase.
        if (!a.vorstufe)
            spalten << QStringLiteral("Profilnummer") << QStringLiteral("Profilnummer2");
        t.append({a.vorstufe ? QStringLiteral("KurseVS") : QStringLiteral("Kurse"), spalten});
        t.append({a.vorstufe ? QStringLiteral("KurseSchVS") : QStringLiteral("KurseSch"),
                  {QStringLiteral("KursNummer"), QStringLiteral("Semester"), QStringLiteral("SchNummer")}});
    }
    return t;
}

namespace {

// A course taken over: its sibling and own number, code, kind and area.
struct Kurs {
    // fremd finds the members in the sibling's rows, eigen is written here. Mixing them up would
    // attach students to whatever course has that number.
    qint64 fremd = 0;
    qint64 eigen = 0;
    QString fach;
    QString kursArt; // "S", "eA", "K" or "P"
    int art = 0;
};

// One run: what the steps hand on to each other.
class Lauf {
public:
    // Keeps references to the database and the order, so both must outlive the run. The area is 6
    // for the introductory phase and 3 otherwise; it goes into the courses, the choices and the
    // subject list alike. The semester is held as text because the queries cast the column to
    // text, so that 2 stored as a number or as a text is found.
    Lauf(const Geschwister::Datenbank &q, const Auftrag &a)
        : m_q(q), m_a(a), m_art(a.vorstufe ? 6 : 3),
          m_kurseTab(a.vorstufe ? QStringLiteral("KurseVS") : QStringLiteral("Kurse")),
          m_schTab(a.vorstufe ? QStringLiteral("KurseSchVS") : QStringLiteral("KurseSch")),
          m_sem(QString::number(a.semester))
    {
    }

    // Filled step by step; importiere() takes it only after run() has come to its end.
    Ergebnis e;

    void run()
    {
        // Comes before jahrgang(), which keeps only codes the catalogue holds: a subject new to it
        // would otherwise drop out of the year group's list. The refused codes returned here are
        // not used.
        Geschwister::faecherUebernehmen(m_q, true);
        Geschwister::lehrerUebernehmen(m_q);
        if (!m_a.nurSchueler) {
            // The old data go before anything new is written under the same year group name;
            // afterwards the deletion would take the new rows as well.
            JahrgangDaten::loeschen(m_a.jahrgang, JahrgangDaten::tabellenOberstufe());
            jahrgang();
            if (m_art == 3 && m_a.mitProfilen)
                profile();
        } else if (!Db::scalar(QStringLiteral("SELECT 1 FROM Jahrgaenge WHERE Jahrgang = ? LIMIT 1"), {m_a.jahrgang})
                        .isValid()) {
            // Subjects and teachers are already written at this point, so the refusal relies on
            // the surrounding transaction to take them back.
            throw Db::Refused(QStringLiteral("Den Jahrgang %1 gibt es nicht. Bitte zuerst den Jahrgang auswählen, in den "
                                             "die Schüler geladen werden sollen.")
                                  .arg(m_a.jahrgang));
        }
        // When only students are loaded, the sibling's year group (quelle) may have another name
        // than the one here that receives them. A full import uses one name for both.
        schueler(m_a.nurSchueler ? m_a.quelle : m_a.jahrgang);
        // A student whose name the year group has twice now is said.
        std::vector<qint64> eigene;
        for (const auto &[fremd, eigen] : m_schueler)
            eigene.push_back(eigen);
        // Asked after all students are stored, so it also sees a name that occurs twice among the
        // new ones.
        m_gleichnamige = Namenssuche::mehrfachUnter(m_a.jahrgang, QList<qint64>(eigene.cbegin(), eigene.cend()));
        if (m_a.nurSchueler)
            return;
        if (m_a.mitKursen) {
            // One counter serves profile, sports and subject courses, which share the table Kurse
            // and must not get the same number.
            m_kursNummern.emplace("Kurse", "KursNummer");
            // Read before any course is built, because each course is inserted together with its
            // size from groesse().
            leseMitgliedschaften();
            if (m_art == 3)
                profilkurse();
            if (m_a.mitSport)
                sportkurse();
            fachkurse();
            mitgliedschaften();
            // Has to run before basiskurse(): the base courses have the same codes and kinds, so
            // they would be counted in and lose their number 0.
            nummerieren();
        }
        basiskurse(m_a.mitKursen);
    }

private:
    // Memberships of the semester, read once: per sibling course its
    // students and its number of rows (the course's size).
    void leseMitgliedschaften()
    {
        // The rows of all year groups are read; which of them matter is decided later by the
        // sibling's course number. A course without rows is in neither map and so has no members
        // and size 0.
        QSqlQuery q = m_q.exec(QStringLiteral("SELECT KursNummer, SchNummer FROM %1 WHERE CAST(Semester AS TEXT) = ?")
                                   .arg(m_schTab),
                               {m_sem});
        while (Db::next(q)) {
            const qint64 kurs = q.value(0).toLongLong();
            m_mitglieder[kurs].insert(q.value(1).toLongLong());
            ++m_zeilen[kurs];
        }
    }
    int groesse(qint64 kurs) const { return m_zeilen.value(kurs); }

    // Makes a NULL visible in the notes, where it would otherwise leave empty brackets.
    static QString wert(const QVariant &v) { return v.isNull() ? QStringLiteral("leer") : v.toString(); }

    // A course's weekly hours: a whole number from 0 (none stored: 0);
    // anything else skips the course, named in the closing message.
    std::optional<int> stunden(const QVariant &v, const QString &fach, const QVariant &kurs)
    {
        // NULL and a blank text become 0. The value 2.5 for course 17 in "Mat" yields nothing and
        // leaves the note "Mat (Kurs 17: 2.5)". The upper limit keeps the conversion to int from
        // overflowing.
        const std::optional<qint64> n = Geschwister::ganzzahl(v, 0);
        if (n && *n >= 0 && *n <= std::numeric_limits<int>::max())
            return int(*n);
        const QString eintrag = QStringLiteral("%1 (Kurs %2: %3)").arg(fach, wert(kurs), wert(v));
        if (!m_ungueltigeStunden.contains(eintrag))
            m_ungueltigeStunden << eintrag;
        return std::nullopt;
    }

public:
    // The closing message's notes on skipped rows.
    QStringList hinweise() const
    {
        // To be called after run(), since the steps fill these lists. An empty list adds no
        // sentence, so an import without skipped rows has nothing to say about them.
        QStringList out;
        // Students added to a year group that is kept are named.
        if (m_a.nurSchueler)
            if (const QString h = Namenssuche::neuHinweis(m_neuNamen); !h.isEmpty())
                out << h;
        if (const QString h = Namenssuche::mehrfachHinweis(m_gleichnamige); !h.isEmpty())
            out << h;
        if (const QString h = Geschwister::ohneKatalogHinweis(m_ohneKatalog); !h.isEmpty())
            out << h;
        if (!m_ohneSchuelernummer.isEmpty())
            out << QStringLiteral("Nicht übernommen, weil ihre Schülernummer keine positive ganze Zahl ist: %1.")
                       .arg(Geschwister::aufzaehlung(m_ohneSchuelernummer));
        if (!m_ohneProfilnummer.isEmpty())
            out << QStringLiteral("Nicht übernommen, weil ihre Profilnummer keine positive ganze Zahl ist: Profile %1.")
                       .arg(Geschwister::aufzaehlung(m_ohneProfilnummer));
        if (!m_ungueltigeStunden.isEmpty())
            out << QStringLiteral("Nicht übernommen, weil ihre Wochenstunden keine ganze Zahl von 0 an sind: %1.")
                       .arg(Geschwister::aufzaehlung(m_ungueltigeStunden));
        return out;
    }

private:

    // Creates the year group's row together with its subject list. The list is also what
    // nummerieren() and basiskurse() go through later, so a code left out here gets no base
    // course.
    void jahrgang()
    {
        const qint64 nr = Db::nextNumber("Jahrgaenge", "JahrgNummer");
        QSqlQuery q = m_q.exec(QStringLiteral("SELECT %1 FROM Jahrgaenge WHERE Jahrgang = ?")
                                   .arg(m_a.vorstufe ? QStringLiteral("JahrgFaecherVS") : QStringLiteral("JahrgFaecher")),
                               {m_a.jahrgang});
        // As "neuer Jahrgang" makes one: only the codes the catalogue holds
        // (the sibling's taken in before), in its spelling.
        QString liste;
        // The template is used only when the sibling has no row for the year group. A row with an
        // empty list counts as an answer and does not fall back on it.
        if (Db::next(q)) {
            QStringList codes;
            for (const QString &c : globalsModule::felderVon(q.value(0).toString(), QStringLiteral(",")))
                codes << Rechtschr(c);
            liste = Bereichslisten::imKatalog(codes.join(QStringLiteral(", ")), m_art, &m_ohneKatalog);
        } else {
            liste = Fachvorlage::imKatalog(Fachvorlage::Liste::Jahrgang, &m_ohneKatalog);
        }
        // Split from the text that is stored, so that the later steps work with the catalogue's
        // spelling and not with the sibling's.
        m_faecher = globalsModule::felderVon(liste, QStringLiteral(","));
        // The introductory phase keeps its list where the window shows it.
        Db::exec(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, BlockZahl, %1, Stufe, JahrgKennung) "
                                "VALUES (?, ?, 13, ?, ?, ?)")
                     .arg(m_a.vorstufe ? QStringLiteral("JahrgVS") : QStringLiteral("JahrgFaecher")),
                 {nr, m_a.jahrgang, liste, m_a.vorstufe ? QStringLiteral("Vorstufe") : QStringLiteral("Studienstufe"),
                  Jahrgang::neueKennung()});
        e.faecher = liste;
    }

    // A catalogue code of another kind (profile 8, sport 7), letter case
    // aside: the first row of that code changes its kind, else a row is
    // added. The code as the catalogue spells it.
    QString katalog(const QString &code, int art, const QString &name, bool vorhandeneAendern)
    {
        QVariant rowid;
        QString gespeichert;
        {
            // The comparison runs in the program over the rows in rowid order and ends at the
            // first match. The inner block finishes the query before the table is changed below.
            QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, FachKuerzel FROM Faecher ORDER BY rowid"));
            while (!rowid.isValid() && Db::next(q))
                if (globalsModule::einKuerzel(q.value(1).toString().trimmed(), code)) {
                    rowid = q.value(0);
                    gespeichert = q.value(1).toString().trimmed();
                }
        }
        if (rowid.isValid()) {
            // profile() passes false and leaves an existing row as it is; profilkurse() and
            // sportkurse() pass true and set its kind. The stored name stays in both cases, as
            // name is used only for a new row.
            if (vorhandeneAendern)
                Db::exec(QStringLiteral("UPDATE Faecher SET Art = ? WHERE rowid = ?"), {art, rowid});
            return gespeichert;
        }
        Db::exec(QStringLiteral("INSERT INTO Faecher (FachKuerzel, Fachname, Art) VALUES (?, ?, ?)"), {code, name, art});
        return code;
    }

    void profile()
    {
        // Outside semesters 1 to 4 an empty text takes the column's place, so the select keeps
        // eight columns and the indexes below stay right.
        const QString semi = (m_a.semester >= 1 && m_a.semester <= 4)
                                 ? QStringLiteral("ProfilSemi%1").arg(m_a.semester)
                                 : QStringLiteral("''");
        QSqlQuery q = m_q.exec(QStringLiteral("SELECT ProfilNummer, Profilname, ProfilKuerzel, ProfilFach1, ProfilFach2, "
                                              "ProfilFach3, ProfilFach4, %1 FROM Profile WHERE Jahrgang = ?")
                                   .arg(semi),
                               {m_a.jahrgang});
        Db::Nummern nummern("Profile", "ProfilNummer");
        QStringList codes;
        while (Db::next(q)) {
            QString code = Rechtschr(q.value(2).toString());
            // A profile without a number of its own would pick the ordinary
            // courses (profile number 0) as its courses.
            const std::optional<qint64> fremd = Geschwister::ganzzahl(q.value(0));
            if (!fremd || *fremd <= 0) {
                m_ohneProfilnummer << QStringLiteral("%1 (%2)").arg(code, wert(q.value(0)));
                continue;
            }
            // Only a code the catalogue lacks: a second import adds none.
            if (!code.isEmpty())
                code = katalog(code, 8, q.value(1).toString(), false);
            // Numbers already used here may be equal to the sibling's, so each profile gets a new
            // one. The pair lets profilkurse() search the sibling by its own number.
            const qint64 nr = nummern.naechste();
            m_profile.push_back({*fremd, nr});
            QVariantList werte = {nr, q.value(1).toString(), code, m_a.jahrgang};
            // Columns 3 to 6 are the four profile subjects; column 7, the one of the semester, is
            // stored as ProfilFach5.
            for (int i = 3; i <= 7; ++i)
                werte << Rechtschr(q.value(i).toString());
            Db::exec(QStringLiteral("INSERT INTO Profile (ProfilNummer, ProfilName, ProfilKuerzel, Jahrgang, ProfilFach1, "
                                    "ProfilFach2, ProfilFach3, ProfilFach4, ProfilFach5, Pro1Stdn, Pro2Stdn, Pro3Stdn, "
                                    "Pro4Stdn, Pro5Stdn, PF1Lehrer, PF2Lehrer, PF3Lehrer, PF4Lehrer, PF5Lehrer) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, '', '', '', '', '')"),
                     werte);
            codes << code;
        }
        m_profilCodes = codes;
        e.profile = codes.join(QStringLiteral(", "));
    }

    // Each student taken over is entered in m_schueler with both numbers. Memberships are later
    // written by going through that list, so a student skipped here gets none.
    void schueler(const QString &quelle)
    {
        QSqlQuery q = m_q.exec(QStringLiteral("SELECT SchNummer, SchName, SchVorname, SchTutor, SchKlasse FROM Schueler "
                                              "WHERE SchJahrg = ?"),
                               {quelle});
        Db::Nummern nummern("Schueler", "SchNummer");
        while (Db::next(q)) {
            // The sibling's names and classes as names are stored here.
            const QString name = Namensform::bereinigt(q.value(1).toString());
            const QString vorname = Namensform::bereinigt(q.value(2).toString());
            // Tested after the cleaning, so a name that it leaves empty is skipped too. Such a row
            // has nothing to be named by and gets no note.
            if (name.isEmpty())
                continue;
            const std::optional<qint64> fremd = Geschwister::ganzzahl(q.value(0));
            // Without a positive whole number the student's memberships could not be matched, so
            // the row is named in the closing message instead of being stored without its courses.
            if (!fremd || *fremd <= 0) {
                m_ohneSchuelernummer << QStringLiteral("%1, %2 (%3)").arg(name, vorname, wert(q.value(0)));
                continue;
            }
            const qint64 nr = nummern.naechste();
            m_schueler.push_back({*fremd, nr});
            m_neuNamen << Kurzname::voll(name, vorname);
            Db::exec(QStringLiteral("INSERT INTO Schueler (SchNummer, Jahrgang, Name, Vorname, Tutor, Klasse) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {nr, m_a.jahrgang, name, vorname, q.value(3).toString(), Namensform::bereinigt(q.value(4).toString())});
            ++e.schueler;
        }
        ProgramSignals::schuelerGespeichert(m_a.jahrgang);
    }

    // Reads the code from the sibling again, in the program's letter case. It is empty when the
    // profile is not found or has no code.
    QString profilCode(qint64 fremd) const
    {
        if (fremd <= 0)
            return {};
        QSqlQuery q = m_q.exec(QStringLiteral("SELECT ProfilKuerzel FROM Profile WHERE ProfilNummer = ?"), {fremd});
        return Db::next(q) ? Rechtschr(q.value(0).toString()) : QString();
    }

    // Takes at most one course per profile: the first row the query yields for the semester that
    // belongs to no second profile. A profile without a course, or with invalid weekly hours,
    // still enters its code in the year group's profile list.
    void profilkurse()
    {
        for (const auto &[fremdProfil, eigenProfil] : m_profile) {
            Q_UNUSED(eigenProfil);
            QString c = profilCode(fremdProfil);
            // profile() has already added a missing code, so what this call brings is the kind 8
            // on the existing row and the catalogue's spelling for the course.
            if (!c.isEmpty())
                c = katalog(c, 8, c, true);
            QSqlQuery q = m_q.exec(QStringLiteral("SELECT KursNummer, KursWochenstdn FROM Kurse WHERE Jahrgang = ? AND "
                                                  "CAST(KursSemester AS TEXT) = ? AND Profilnummer = ? AND "
                                                  "NOT Profilnummer2 > 0"),
                                   {m_a.jahrgang, m_sem, fremdProfil});
            const std::optional<int> wst = Db::next(q) ? stunden(q.value(1), c, q.value(0)) : std::nullopt;
            if (wst) {
                Kurs k {q.value(0).toLongLong(), m_kursNummern->naechste(), c, QStringLiteral("P"), 8};
                // Kept apart from m_kurse, because membership in a profile course sets the
                // student's profile choice and not a subject choice.
                m_profilkurse.push_back(k);
                Db::exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Art, Jahrgang, KursArt, FachKuerzel, KursNr, "
                                        "LehrerKuerzel, KursStunden, KursStatus, Blocknummer, KursSchZ) "
                                        "VALUES (?, 8, ?, 'P', ?, '1', '', ?, 2, 0, ?)"),
                         {k.eigen, m_a.jahrgang, c, *wst, groesse(k.fremd)});
            }
            if (c.isEmpty())
                continue;
            // The year group's profile list: each code once, the latest first.
            const QString liste =
                Db::scalar(QStringLiteral("SELECT IFNULL(JahrgProfile, '') FROM Jahrgaenge WHERE Jahrgang = ?"),
                           {m_a.jahrgang})
                    .toString();
            if (!liste.contains(c, Qt::CaseInsensitive))
                Db::exec(QStringLiteral("UPDATE Jahrgaenge SET JahrgProfile = ? WHERE Jahrgang = ?"),
                         {c + QStringLiteral(", ") + liste, m_a.jahrgang});
        }
    }

    // The sibling files sports courses under the one code "Spo"; the kind of sport stands in the
    // course name. Its first three characters become the code here, so "Volleyball 1" and
    // "Volleyball 2" share one code and differ later by their course number.
    void sportkurse()
    {
        QSqlQuery q = m_q.exec(QStringLiteral("SELECT KursNummer, KursName, LehrerKuerzel, KursWochenstdn, KursBlock "
                                              "FROM %1 WHERE Jahrgang = ? AND CAST(KursSemester AS TEXT) = ? AND "
                                              "FachKuerzel = 'Spo'")
                                   .arg(m_kurseTab),
                               {m_a.jahrgang, m_sem});
        QStringList sport;
        while (Db::next(q)) {
            const QString name = q.value(1).toString();
            // The hours are tested before a course number is drawn and before the catalogue is
            // touched, so a skipped course leaves no code behind.
            const std::optional<int> wst = stunden(q.value(3), QStringLiteral("Spo ") + name.trimmed(), q.value(0));
            if (!wst)
                continue;
            // A code of the list already; else its first course enters it in the catalogue.
            QString fach = globalsModule::kuerzelInListe(sport, Rechtschr(name.left(3)));
            if (fach.isEmpty()) {
                fach = katalog(Rechtschr(name.left(3)), 7, name.trimmed(), true);
                sport << fach;
            }
            Kurs k {q.value(0).toLongLong(), m_kursNummern->naechste(), fach, QStringLiteral("S"), 7};
            m_kurse.push_back(k);
            // The size decides the state: a course with members gets status 2 and its block
            // number, an empty one gets 0 for both.
            const int n = groesse(k.fremd);
            Db::exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Art, Jahrgang, KursArt, FachKuerzel, KursNr, "
                                    "LehrerKuerzel, KursStunden, KursStatus, Blocknummer, KursSchZ) "
                                    "VALUES (?, 7, ?, 'S', ?, '1', ?, ?, ?, ?, ?)"),
                     {k.eigen, m_a.jahrgang, k.fach, q.value(2).toString(), *wst, n > 0 ? 2 : 0,
                      n > 0 ? blocknummer(q.value(4).toString()) : 0, n});
        }
        if (sport.isEmpty())
            return; // no sports course: the year group keeps no sport list
        // Used again by nummerieren() and basiskurse(); it stays empty when sports are not taken
        // over, and both then skip the sports part.
        m_sportCodes = sport;
        e.sport = sport.join(QStringLiteral(", "));
        Db::exec(QStringLiteral("UPDATE Jahrgaenge SET JahrgSport = ? WHERE Jahrgang = ?"), {*e.sport, m_a.jahrgang});
    }

    // Takes the remaining courses as subject courses of the area. Profile kinds are left out
    // because profilkurse() handles them. The two conditions added below depend on the import's
    // switches.
    void fachkurse()
    {
        QString sql = QStringLiteral("SELECT KursNummer, FachKuerzel, KursArt, LehrerKuerzel, KursWochenstdn, KursBlock "
                                     "FROM %1 WHERE Jahrgang = ? AND CAST(KursSemester AS TEXT) = ? AND "
                                     "KursArt NOT LIKE 'P%'")
                          .arg(m_kurseTab);
        // These were built by sportkurse() and would otherwise come in twice. When sports are not
        // taken over separately, the condition is absent and "Spo" is treated like any other
        // subject.
        if (m_a.mitSport)
            sql += QStringLiteral(" AND FachKuerzel <> 'Spo'");
        if (m_art == 3)
            sql += QStringLiteral(" AND KursArt NOT LIKE 'S%'");
        QSqlQuery q = m_q.exec(sql, {m_a.jahrgang, m_sem});
        // A course of a subject the catalogue holds is filed under its
        // spelling, as the list is.
        const QStringList katalog = Kuerzelregel::eintraege(Kuerzelregel::Art::Fach);
        while (Db::next(q)) {
            const std::optional<int> wst = stunden(q.value(4), q.value(1).toString(), q.value(0));
            if (!wst)
                continue;
            // The last character of the sibling's kind decides the level: "K1" becomes "eA", "K2"
            // becomes "K".
            const bool eA = q.value(2).toString().endsWith(QLatin1Char('1'));
            const QString code = Rechtschr(q.value(1).toString());
            // With "Deu" in the catalogue, a course stored as "DEU" is filed under "Deu". A code
            // the catalogue lacks is kept, so its course is taken over although the subject list
            // leaves the code out.
            const QString gespeichert = globalsModule::kuerzelInListe(katalog, code);
            Kurs k {q.value(0).toLongLong(), m_kursNummern->naechste(), gespeichert.isEmpty() ? code : gespeichert,
                    eA ? QStringLiteral("eA") : QStringLiteral("K"), m_art};
            m_kurse.push_back(k);
            const int n = groesse(k.fremd);
            Db::exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, KursArt, FachKuerzel, Art, KursNr, "
                                    "LehrerKuerzel, KursStunden, KursStatus, Blocknummer, KursSchZ) "
                                    "VALUES (?, ?, ?, ?, ?, '1', ?, ?, ?, ?, ?)"),
                     {k.eigen, m_a.jahrgang, k.kursArt, k.fach, m_art, q.value(3).toString(), *wst,
                      n > 0 ? 2 : 0, n > 0 ? blocknummer(q.value(5).toString()) : 0, n});
        }
    }

    // Goes through the students taken over and, for each, through the courses built in this run,
    // so a membership is stored only when both ends exist here. The lookup uses the sibling's
    // numbers, the inserted rows use the own ones. m_kurse and m_profilkurse must therefore be
    // complete before this step.
    void mitgliedschaften()
    {
        // A student in two courses of a subject still holds it once; the
        // course read last gives the level.
        OberstufenWahl::Fachwahlen wahlen(m_a.jahrgang, m_art);
        for (const auto &[fremd, eigen] : m_schueler) {
            for (const Kurs &k : m_kurse) {
                if (!m_mitglieder.value(k.fremd).contains(fremd))
                    continue;
                Db::exec(QStringLiteral("INSERT INTO SchKurse (KursNummer, Jahrgang, SchNummer, Art) VALUES (?, ?, ?, ?)"),
                         {k.eigen, m_a.jahrgang, eigen, k.art});
                // Sports choices are written at once, one row per course. Subject choices are
                // gathered in wahlen, because several courses of a student go into one set of
                // choices.
                if (k.kursArt == QLatin1String("S"))
                    Db::exec(QStringLiteral("INSERT INTO SchWahl_I (Jahrgang, SchNummer, Art, Fach1, R1, Fach2, R2, Fach3, "
                                            "R3, Fach4, R4) VALUES (?, ?, 7, ?, 1, '', 0, '', 0, '', 0)"),
                             {m_a.jahrgang, eigen, k.fach});
                else
                    wahlen.setze(eigen, k.fach, k.kursArt);
            }
            for (const Kurs &k : m_profilkurse) {
                if (!m_mitglieder.value(k.fremd).contains(fremd))
                    continue;
                Db::exec(QStringLiteral("INSERT INTO SchKurse (KursNummer, Jahrgang, SchNummer, Art) VALUES (?, ?, ?, 8)"),
                         {k.eigen, m_a.jahrgang, eigen});
                profilwahl(eigen, k.fach);
            }
        }
        // Nothing set in the loops above is handed over before this call, so it must come after
        // the last student.
        wahlen.schreiben();
    }

    // The student's profile choice names the profile of the course.
    void profilwahl(qint64 schueler, const QString &code)
    {
        // An existing row is changed rather than a second one added, so a student in two profile
        // courses ends up with one profile choice, that of the later course.
        const QVariant rowid = Db::scalar(QStringLiteral("SELECT rowid FROM SchWahl_I WHERE Art = 8 AND SchNummer = ? "
                                                         "AND Jahrgang = ? ORDER BY rowid LIMIT 1"),
                                          {schueler, m_a.jahrgang});
        if (rowid.isValid())
            Db::exec(QStringLiteral("UPDATE SchWahl_I SET Fach1 = ?, R1 = 1 WHERE rowid = ?"), {code, rowid});
        else
            Db::exec(QStringLiteral("INSERT INTO SchWahl_I (SchNummer, Jahrgang, Art, Fach1, R1, Fach2, R2, Fach3, R3) "
                                    "VALUES (?, ?, 8, ?, 1, '', 0, '', 0)"),
                     {schueler, m_a.jahrgang, code});
    }

    // The courses of each code and kind, when several, get 1, 2, ... in row order.
    void nummerieren()
    {
        // Three "K" courses of "Bio" get 1, 2 and 3; a single "eA" course of it is counted apart
        // and keeps the 1 it was inserted with.
        auto nummeriere = [this](const QString &fach, const char *kursArt) {
            QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL AND "
                                                  "KursArt = ? ORDER BY rowid"),
                                   {m_a.jahrgang, fach, QLatin1String(kursArt)});
            // The rows are gathered first and changed afterwards, so the updates do not touch the
            // table while the query is still reading it.
            QVariantList zeilen;
            while (Db::next(q))
                zeilen << q.value(0);
            if (zeilen.size() < 2)
                return;
            for (int i = 0; i < zeilen.size(); ++i)
                Db::exec(QStringLiteral("UPDATE Kurse SET KursNr = ? WHERE rowid = ?"), {QString::number(i + 1), zeilen[i]});
        };
        for (const QString &s : m_sportCodes)
            nummeriere(s, "S");
        for (const QString &f : m_faecher) {
            nummeriere(f, "eA");
            nummeriere(f, "K");
        }
    }

    // Base courses of every subject (eA and K), and with courses of every
    // profile and sport this run built.
    void basiskurse(bool alle)
    {
        // A new counter, made after the imported courses are stored. The one in m_kursNummern
        // exists only when courses are taken over, while base courses are built without them too.
        Db::Nummern nr("Kurse", "KursNummer");
        // A base course is marked by the number '0' and has no teacher, status, block or students.
        auto basis = [&](int art, const char *kursArt, const QString &fach, int stunden) {
            Db::exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Art, KursArt, FachKuerzel, KursNr, "
                                    "LehrerKuerzel, KursStunden, KursStatus, Blocknummer, KursSchZ) "
                                    "VALUES (?, ?, ?, ?, ?, '0', '', ?, 0, 0, 0)"),
                     {nr.naechste(), m_a.jahrgang, art, QLatin1String(kursArt), fach, stunden});
        };
        for (const QString &f : m_faecher) {
            basis(m_art, "eA", f, 4);
            // The ordinary course of "Deu", "Eng" or "Mat" gets 4 hours, that of "Bio" gets 2; the
            // "eA" course above has 4 in each subject.
            basis(m_art, "K", f, QStringLiteral("DeuEngMat").contains(f, Qt::CaseInsensitive) ? 4 : 2);
        }
        if (!alle)
            return;
        // These codes come from profile() and sportkurse(), so a list that was not built in this
        // run simply adds no base course.
        for (const QString &p : m_profilCodes)
            basis(8, "P", p, 12);
        for (const QString &s : m_sportCodes)
            basis(7, "S", s, 2);
    }

    const Geschwister::Datenbank &m_q;
    const Auftrag &m_a;
    const int m_art;
    const QString m_kurseTab, m_schTab, m_sem;
    // Empty until run() starts on the courses, so the course steps may only be called after that.
    std::optional<Db::Nummern> m_kursNummern; // of the courses taken over
    QStringList m_ohneSchuelernummer, m_ohneProfilnummer, m_ungueltigeStunden; // rows skipped
    QStringList m_faecher, m_profilCodes, m_sportCodes;
    QStringList m_ohneKatalog; // codes of the subject list the catalogue lacks, left out
    std::vector<std::pair<qint64, qint64>> m_profile;  // sibling and own ProfilNummer
    std::vector<std::pair<qint64, qint64>> m_schueler; // sibling and own SchNummer
    QStringList m_neuNamen;     // "Name, Vorname" of the students added
    QStringList m_gleichnamige; // Namenssuche::mehrfachUnter
    // Filled by the course steps and read by mitgliedschaften(); the order in m_kurse matters,
    // since a later course of the same subject sets the level.
    std::vector<Kurs> m_profilkurse, m_kurse;          // m_kurse: sports courses, then subject courses
    QHash<qint64, QSet<qint64>> m_mitglieder;          // sibling course -> sibling students
    QHash<qint64, int> m_zeilen;
};

} // namespace

// The columns are tested before the transaction starts, so a sibling that does not fit is refused
// with its message and nothing is written.
Ergebnis importiere(const Geschwister::Datenbank &quelle, const Auftrag &a)
{
    Ergebnis e;
    e.meldung = quelle.fehlt(tabellen(a));
    if (!e.meldung.isEmpty())
        return e;
    Ergebnis lauf;
    if (!Db::transaction([&] {
            Lauf l(quelle, a);
            l.run();
            // The result is copied out as the last step of the block. If run() throws, lauf stays
            // as it was and e is returned, without a message.
            lauf = l.e;
            lauf.hinweise = l.hinweise();
        }))
        return e;
    // Set only after the transaction has reported success, so ok stands for data that are stored
    // and not just for a run without errors.
    lauf.ok = true;
    return lauf;
}

} // namespace ImportOberstufe
