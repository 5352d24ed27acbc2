#pragma once
// Many course moves of a year group at once: the same result as calling
// KurseSchueler::SchAusKursFach and SchInKursFach one after the other, but
// the memberships and courses are read once and the changes written in a
// few statements, so an import or a rebuild of hundreds of students does
// not scan the tables again for every move.
//
//     KurseSchueler::Umbelegung u(jahrgang, area); // reads, inside a transaction
//     u.aus(sch, "Deu", "K");
//     u.in(sch, "Deu", "eA");
//     u.schreiben();                        // once, before the transaction ends
//
// Works on the year group given. A missing base
// course is created at once, as SchInKursFach does. Read failures throw
// Db::Error; use it inside Db::transaction.
#include <QHash>
#include <QList>
#include <QString>

#include <vector>

namespace KurseSchueler {

class Umbelegung {
public:
    Umbelegung(const QString &jahrgang, int area);

    // As SchAusKursFach: the student leaves every course of the subject and
    // kind in the area and in area 8.
    void aus(qint64 sch, const QString &fach, const QString &kursArt);
    // As SchInKursFach: unless the student sits in a course of the subject
    // and kind in the area, he joins its base course (created when missing).
    // An empty code does nothing.
    void in(qint64 sch, const QString &fach, const QString &kursArt);

    // Writes the memberships and course sizes changed; once, at the end
    // (the object is used up).
    void schreiben();

private:
    struct Kurs {
        qint64 rowid = 0;
        qint64 nummer = 0;
        QString fach;
        QString kursArt;
        int art = 0;
        bool basis = false; // KursNr counts as 0
        qint64 groesse = 0;
        bool geaendert = false;
    };
    struct Mitglied {
        qint64 rowid = 0; // 0: not written yet
        qint64 kurs = 0;
        int art = 0; // SchKurse.Art
        bool weg = false;
    };

    // The course rows of a course number (one as a rule).
    QList<int> kurseMitNummer(qint64 nummer) const;
    void groesseAendern(qint64 nummer, qint64 um);
    qint64 basiskurs(const QString &fach, const QString &kursArt);

    QString m_jahrgang;
    int m_area;
    std::vector<Kurs> m_kurse;
    QHash<qint64, QList<int>> m_nachNummer;            // course number -> indexes into m_kurse
    QHash<qint64, std::vector<Mitglied>> m_mitglieder; // student -> memberships in those courses
    std::vector<std::pair<qint64, qint64>> m_neu;      // (student, course number) in order of joining
};

} // namespace KurseSchueler
