#pragma once
// Display names for the keys the tables store (students, teachers,
// subjects, profiles, courses, classes). Each call runs its own query;
// nothing is cached, so every call sees the current database. None of them
// writes to the database. A failed read throws Db::Error. Students, courses
// and profiles are looked up in the year group given (a window's own).
#include "common/text/Kurzname.h"

#include <QString>
#include <QList>
#include <QStringList>

#include <utility>

struct Jahrgang;

namespace globalsModule {

// "Name, V." with "von der "/"von " shortened to "v.d."/"v."; number 0: "".
// Where another student of the year group would read the same, the whole
// first name, and for a twin what tells him apart ("Krüger, Jana",
// "Krüger, Jan-Ole (Nr. 12)").
QString SchuelerNameBl(const QString &jahrgang, qint64 schNummer);
// "Name, Vorname(Klasse)", shortened the same way; number 0: "".
QString Schuelername2Bl(const QString &jahrgang, qint64 schNummer);
QString SchKlasse(const QString &jahrgang, qint64 schNummer);
// The twins of the year group, judged over all its students (a number's
// first row): what every list, print and question adds to one of them.
Kurzname::Zwillinge zwillinge(const QString &jahrgang);
// "Name, Vorname (Klasse)" ("v.d."/"v." as Schuelername2Bl), a twin of the
// year group with his number before the class: "Name, Vorname (Nr. 12)
// (Klasse)"; number 0: "".
QString schuelerMitKlasse(const QString &jahrgang, qint64 schNummer);
// The student as a message names him: "Name, Vorname" and what tells him
// from a twin (" (7a)", " (Nr. 12)"); "Nr. 12" when the year group has no
// such student.
QString schuelerImText(const QString &jahrgang, qint64 schNummer);
// "Anrede TitelName"; a single blank for an unknown teacher.
QString lehrername(const QString &kuerzel);
// Subject name of the code with catalogue kind art (3, 7, 8), the code in
// any letter case (a row spelled as given first); shows "Datenfehler ..."
// and returns the code when there is none.
QString FachnameNBl(const QString &kuerzel, int art);
// Subject name (profile name of the year group in area 8) of a code in an
// area, found as FachnameNBl finds it; capitals for a higher-level code in
// area 3 of an upper-secondary year group, which its list tells from the
// code first. Shows "Datenfehler ..." for the year group and returns the
// code when there is none.
QString FachnameBl(const Jahrgang &jahrgang, const QString &kuerzel, int area);
// Course label: code (capitals for higher level), number, " (teacher)".
QString KursnameBl(const QString &jahrgang, qint64 kursNummer);
QString KursFach(const QString &jahrgang, qint64 kursNummer);
// Subject code of a course in any year group.
QString HoleFach(qint64 kursNummer);
// Character code of the class's order letter ('a' = 97), or 0.
int holeKlasseID(const QString &jahrgang, const QString &klasseKurz);

// Surname with a leading "von der "/"von " written "v.d."/"v.".
QString kurzerNachname(const QString &name);

// One user action, one message for the names it missed: while one lives,
// FachnameBl and FachnameNBl (and Berichte::Fachnamen::meldeFehlende)
// gather the codes whose subject or profile name is missing, and the
// outermost one says them all at its end in one "Datenfehler" message, its
// hint after the list when a subject name was missing. Nothing is said when
// the action ends with an exception (its error is said instead).
// The message names the year group whose lists hold the codes. A code is
// said once per run for its year group (and once for none): windows opened
// again, lists named anew and reports printed say nothing more of it.
//     FehlendeNamen sammeln;
//     for (const QString &code : liste) ... FachnameBl(jahrgang, code, area) ...
class FehlendeNamen {
public:
    explicit FehlendeNamen(const QString &hinweis = QString());
    ~FehlendeNamen();
    FehlendeNamen(const FehlendeNamen &) = delete;
    FehlendeNamen &operator=(const FehlendeNamen &) = delete;

    // A code whose name is missing: whether it names a profile (else a
    // subject), and the year group whose list holds it (empty: none said).
    struct Fehlt {
        QString code;
        bool profil = false;
        QString jahrgang;
        bool operator==(const Fehlt &o) const
        {
            return code == o.code && profil == o.profil && jahrgang == o.jahrgang;
        }
    };
    // In the order met.
    using Fehlend = QList<Fehlt>;
    // Missing names: gathered while a FehlendeNamen lives, else said at
    // once, those not said in this run yet. hinweis is used when the
    // gathering has none of its own.
    static void melden(const Fehlend &codes, const QString &hinweis = QString());
    // "Datenfehler", an empty line and one line per code, in the order
    // given ("Konnte den Fachnamen zu 'Xyz' nicht finden."), the codes of a
    // year group after a line that names it ("Jahrgang S1:"); empty for
    // none.
    static QString meldung(const Fehlend &codes);
    // Forgets what was said (a new run; tests).
    static void vergessen();

private:
    int m_ausnahmen;
};

} // namespace globalsModule
