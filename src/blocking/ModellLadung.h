#pragma once
// Inside the blocking model (ModellLaden.cpp, ModellSpeichern.cpp,
// ModellUebernahme.cpp): the stored rows one load reads, and what the model
// keeps of them to tell later what changed elsewhere and to take that in.
#include "blocking/Modell.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace BlockungsMethoden {

// One Kurse row of the area.
struct KursRohzeile {
    QString kursNr;
    qint64 kursNummer = 0;
    qint64 stunden = 0;
    QString fach;
    QString lehrer;
    qint64 block = 0;
    qint64 status = 0;
    QString kursArt;

    // The columns the save's check compares.
    bool gleichGespeichert(const KursRohzeile &o) const { return fach == o.fach && selberKurs(o); }
    // The same course where a take-in puts a placement back: the subject
    // code may have been renamed meanwhile (the course takes the stored
    // one), its number within the subject, its kind, block and status not.
    bool selberKurs(const KursRohzeile &o) const
    {
        return kursNr == o.kursNr && kursArt == o.kursArt && block == o.block && status == o.status;
    }
    // The subject group the load puts the course in.
    QString gruppe() const { return fach + QLatin1Char('\n') + kursArt; }
};

// One SchKurse row of the area; NULL status reads as 0.
struct Mitglied {
    qint64 schNummer = 0;
    qint64 status = 0;
    bool operator==(const Mitglied &o) const { return schNummer == o.schNummer && status == o.status; }
};

struct SchuelerRohzeile {
    QString nr, name, vorname, klasse;
    qint64 wert = 0;
};

// What one load has read from the database and noticed on the way.
struct Modell::Ladung {
    std::vector<SchuelerRohzeile> schueler;          // the year group's students, stored order
    std::vector<KursRohzeile> kurse;                 // the area's Kurse rows, stored order
    QHash<qint64, std::vector<Mitglied>> mitglieder; // KursNummer -> SchKurse rows, stored order
    QHash<qint64, QStringList> wahlen;               // SchNummer -> choice entries "Fach Rolle", sorted
    // Filled while the model is built from the rows.
    QSet<QString> geladen; // code + kind already loaded
    bool geschuetzt = false;
    QStringList hinweise;
};

// The stored rows as the model last read or wrote them, kept beside the
// Stand: what changed elsewhere is told and taken in by comparing with them.
struct Modell::Ladestand {
    QHash<qint64, KursRohzeile> kurse;                  // KursNummer -> row
    QHash<qint64, std::vector<std::pair<qint64, qint64>>> mitglieder; // SchNummer -> (KursNummer, status), sorted
    QHash<qint64, QStringList> wahlen;                  // SchNummer -> choice entries
    QHash<qint64, QString> namen;                       // SchNummer -> "Name, Vorname"
    // KursNummer -> block and status of the numbered course as the model
    // held it then: a course the model holds otherwise now is placed anew.
    QHash<qint64, std::pair<qint64, qint64>> gesetzt;

    static Ladestand aus(const Ladung &l);
};

} // namespace BlockungsMethoden
