#pragma once
// The printed course lists of one subject: a head line, then the subject's
// placed courses side by side in rows (label, teacher, block, a rule), each
// with its students in the German name order, numbered. Read from the
// blocking model, planned as a pure function, drawn through the page
// primitives. A row too long for a page goes on over the next pages.
#include "blocking/Modell.h"
#include "common/print/Spaltenband.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace Listen {

struct DruckKurs {
    QString kopf;          // "Deu1   [Mei] (Block 3)"
    QStringList eintraege; // "Name, Vorname", in the student order (surname, then first name)
    // The same students as names to print; empty: read from eintraege.
    std::vector<Drucken::Name> namen {};
};

// The placed courses of the subject (exact code), ascending rows.
std::vector<DruckKurs> ladeDruck(const BlockungsMethoden::Modell &m, const QString &code);
// The drawing steps: head line "Kurslisten <code>", "Jahrgang <jahrgang>",
// "Stand: <date>" on line 1, the first row of courses from line 4. Each
// entry is numbered and fitted (Plan::name) into the room the number leaves
// in its column, all entries of the printout together.
Drucken::Plan planeDruck(const std::vector<DruckKurs> &kurse, const QString &code, const QString &jahrgang,
                         const QDate &heute, int fontSize, const Drucken::Seite &seite);
// The report (printer, PDF or pictures) with the print font and size.
void DruckKurse(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const BlockungsMethoden::Modell &m,
                const QString &code, const QString &jahrgang);

} // namespace Listen
