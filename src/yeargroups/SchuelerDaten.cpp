/*
 * Reads, saves and deletes rows of the table Schueler and passes them on as plain values. An edit
 * runs in steps: formular loads the stored row, gleichnamigeFragen compares the typed name with it
 * and with the rest of the year group, and aendern or aendernOhneStatus writes over that loaded
 * state. The writes run inside Db::transaction, so rows and course sizes change together or not at
 * all. What a save needs to know from the load lies in the Db::Formular the caller holds.
 */
#include "yeargroups/SchuelerDaten.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/dialogs/Dialogs.h"
#include "common/text/Kurzname.h"
#include "common/text/Lookups.h"
#include "common/text/Namensform.h"
#include "common/text/Namenssuche.h"
#include "common/text/TextUtil.h"
#include "common/db/globalsModule.h"
#include "masterdata/Lehrercodes.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace SchuelerDaten {

bool kleiner(const Schueler &a, const Schueler &b)
{
    return globalsModule::schuelerLess(a.name, a.vorname, b.name, b.vorname);
}

namespace {
// Reads by position: the indexes 0 to 5 follow the column order of spalten, so a change there has
// to be made here too. zusatz stays empty.
Schueler ausZeile(const QSqlQuery &q)
{
    Schueler s;
    s.nummer = q.value(0).toLongLong();
    s.name = q.value(1).toString();
    s.vorname = q.value(2).toString();
    s.klasse = q.value(3).toString();
    s.tutor = q.value(4).toString();
    s.status = q.value(5).toString().compare(QLatin1String("I"), Qt::CaseInsensitive) == 0;
    return s;
}
const char *const spalten = "SELECT SchNummer, Name, Vorname, Klasse, Tutor, Status FROM Schueler ";
} // namespace

// An empty list can mean a blank name, for which no query runs, no matching student, or a read
// that failed and went to Db::readFailed.
QList<Schueler> liste(const QString &jahrgang, Filter filter)
{
    QList<Schueler> out;
    if (jahrgang.trimmed().isEmpty())
        return out;
    // substr() of NULL is NULL: such a student passes neither test.
    const char *bedingung = filter == Filter::Eigene ? "AND substr(Tutor, 1, 1) <> '*' "
                            : filter == Filter::Koop ? "AND substr(Tutor, 1, 1) = '*' "
                                                     : "";
    try {
        QSqlQuery q = Db::exec(QLatin1String(spalten) + QLatin1String("WHERE Jahrgang = ? ") + QLatin1String(bedingung)
                                   + QLatin1String("ORDER BY Name"),
                               {jahrgang});
        while (Db::next(q))
            out << ausZeile(q);
        // Judged over the whole year group: a filter may show one twin alone.
        const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
        for (Schueler &s : out)
            s.zusatz = zwillinge.zusatz(s.nummer);
    } catch (const Db::Error &e) {
        Db::readFailed(e);
        return {};
    }
    // The query orders by Name alone; kleiner also weighs prefixes, umlauts and the first name.
    // Students it holds equal keep the order of the query.
    std::stable_sort(out.begin(), out.end(), kleiner);
    return out;
}

QString loeschObjekt(const QString &jahrgang, const QList<Schueler> &schueler)
{
    // Number and class: a student entered twice is deleted only as the one
    // meant.
    QStringList namen;
    for (const Schueler &s : schueler)
        namen << Namenssuche::benannt({s.nummer, s.name, s.vorname, s.klasse});
    const QString aus = QStringLiteral(" aus dem Jahrgang ") + jahrgang;
    if (namen.size() < 2)
        return QStringLiteral(" der Schüler ") + namen.value(0) + aus;
    // The count goes in before the names are appended, so a "%1" within a name is not taken for a
    // placeholder.
    return QStringLiteral("en die %1 Schüler ").arg(schueler.size()) + Namenssuche::aufzaehlung(namen) + aus;
}

// Nothing comes back both for a student not in this year group and for a failed read. zusatz is
// not filled here.
std::optional<Schueler> finde(qint64 nummer, const QString &jahrgang)
{
    try {
        QSqlQuery q = Db::exec(QLatin1String(spalten) + QLatin1String("WHERE SchNummer = ? AND Jahrgang = ?"),
                               {nummer, jahrgang});
        if (Db::next(q))
            return ausZeile(q);
    } catch (const Db::Error &e) {
        Db::readFailed(e);
    }
    return std::nullopt;
}

bool gleichnamigeFragen(const QString &jahrgang, const Schueler &s, const Db::Formular *geladen)
{
    // Only when both parts are unchanged is the check skipped: a student who already has a twin
    // can get a new class or tutor without the question, while a new first name alone is checked.
    if (geladen && Namensform::gleich(s.name, geladen->text(QStringLiteral("Name")))
        && Namensform::gleich(s.vorname, geladen->text(QStringLiteral("Vorname"))))
        return true;
    QList<Namenssuche::Schueler> andere;
    if (!Db::read([&] { andere = Namenssuche::gleichnamige(jahrgang, s.name, s.vorname); }))
        return false;
    // The student's own row is no namesake. A new student has number 0 and no row yet, so nothing
    // is taken out for him.
    andere.removeIf([&](const Namenssuche::Schueler &a) { return s.nummer != 0 && a.nummer == s.nummer; });
    if (andere.isEmpty())
        return true;
    const QString name = Kurzname::voll(Namensform::bereinigt(s.name), Namensform::bereinigt(s.vorname));
    const QString text =
        andere.size() == 1
            ? QStringLiteral("Einen Schüler %1 gibt es im Jahrgang %2 schon (%3).")
                  .arg(name, jahrgang, Namenssuche::kennungen(andere))
            : QStringLiteral("Den Schüler %1 gibt es im Jahrgang %2 schon %3 (%4).")
                  .arg(name, jahrgang, Namenssuche::mal(int(andere.size())), Namenssuche::kennungen(andere));
    const bool neuer = s.nummer == 0;
    return globalsModule::ConfirmAktion(
        text + (neuer ? QStringLiteral(" Soll ein weiterer Schüler dieses Namens angelegt werden?")
                      : QStringLiteral(" Soll der Schüler Nr. %1 auch so heißen?").arg(s.nummer)),
        QStringLiteral("Schüler gleichen Namens hält das Programm an ihrer Nummer auseinander. Kein Import von Wahlen "
                       "trägt für diesen Namen etwas ein: die Wahlen jedes dieser Schüler geben Sie von Hand ein. Ist es "
                       "derselbe Schüler, drücken Sie „Abbruch“."),
        neuer ? QStringLiteral("Anlegen") : QStringLiteral("Speichern"));
}

// The number is drawn in the transaction that inserts the row. nr may already be set when the
// insert fails, so ok and not nr decides the result.
std::optional<qint64> neu(const QString &jahrgang, const Schueler &s)
{
    qint64 nr = 0;
    const bool ok = Db::transaction([&] {
        nr = Db::nextNumber("Schueler", "SchNummer");
        // Qt binds a null QString as NULL; the empty but non-null string stores '' for a student
        // without the mark.
        Db::exec(QStringLiteral("INSERT INTO Schueler (SchNummer, Jahrgang, Klasse, Tutor, Name, Vorname, Status) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {nr, jahrgang, Namensform::bereinigt(s.klasse), Lehrercodes::tutor(s.tutor), Namensform::bereinigt(s.name),
                  Namensform::bereinigt(s.vorname),
                  s.status ? QStringLiteral("I") : QString(QLatin1String(""))});
        ProgramSignals::schuelerGespeichert(jahrgang);
    });
    if (!ok)
        return std::nullopt;
    return nr;
}

// The columns listed are those the save compares with: namensfeld asks for Name, Vorname and
// Klasse, aendern for Status. The condition values are bound in the order of the question marks.
Db::Formular formular(const QString &jahrgang, qint64 nummer)
{
    return Db::Formular(QStringLiteral("der Schüler ") + globalsModule::schuelerImText(jahrgang, nummer), QStringLiteral("Schueler"),
                        QStringLiteral("SchNummer = ? AND Jahrgang = ?"), {nummer, jahrgang},
                        {{QStringLiteral("Name"), QStringLiteral("Name")},
                         {QStringLiteral("Vorname"), QStringLiteral("Vorname")},
                         {QStringLiteral("Klasse"), QStringLiteral("Klasse")},
                         {QStringLiteral("Tutor"), QStringLiteral("Tutor")},
                         {QStringLiteral("Status"), QStringLiteral("Status")}});
}

QVariant namensfeld(const Db::Formular &geladen, const QString &spalte, const QString &text)
{
    return Namensform::ueber(geladen.wert(spalte), text);
}

namespace {
Db::Formular::Werte werteOhneStatus(const Schueler &s, const Db::Formular &geladen)
{
    return {{QStringLiteral("Name"), namensfeld(geladen, QStringLiteral("Name"), s.name)},
            {QStringLiteral("Vorname"), namensfeld(geladen, QStringLiteral("Vorname"), s.vorname)},
            {QStringLiteral("Klasse"), namensfeld(geladen, QStringLiteral("Klasse"), s.klasse)},
            {QStringLiteral("Tutor"), s.tutor}};
}
} // namespace

namespace {
// Tutor arrives as typed and is resolved here, in a copy, because the resolution changes the
// values it is given. When the form writes no row, the lambda still ends normally: no signal goes
// out, but that is no failure.
bool schreiben(const QString &jahrgang, const Db::Formular &geladen, const Db::Formular::Werte &werte)
{
    return Db::transaction([&] {
        Db::Formular::Werte aufgeloest = werte;
        Lehrercodes::tutorenAufloesen(aufgeloest, {QStringLiteral("Tutor")}, geladen);
        if (geladen.schreiben(aufgeloest) > 0)
            ProgramSignals::schuelerGespeichert(jahrgang);
    });
}
} // namespace

bool aendern(const QString &jahrgang, const Schueler &s, const Db::Formular &geladen)
{
    Db::Formular::Werte werte = werteOhneStatus(s, geladen);
    // The box shows the stored mark without regard to case: only a box the
    // user changed is written.
    const bool war = geladen.text(QStringLiteral("Status")).compare(QLatin1String("I"), Qt::CaseInsensitive) == 0;
    // A stored "i" with the box ticked makes war true, equal to s.status, so Status is left out
    // and "i" stays. Unticking the box appends an empty string.
    if (s.status != war)
        werte.append({QStringLiteral("Status"), s.status ? QStringLiteral("I") : QString(QLatin1String(""))});
    return schreiben(jahrgang, geladen, werte);
}

bool aendernOhneStatus(const QString &jahrgang, const Schueler &s, const Db::Formular &geladen)
{
    return schreiben(jahrgang, geladen, werteOhneStatus(s, geladen));
}

bool loeschen(const QList<qint64> &nummern, const QString &jahrgang)
{
    // Without a year group the condition holds for every row.
    const QString imJahrgang = QStringLiteral(" AND (? IS NULL OR Jahrgang = ?)");
    // Only a null string means all year groups. An empty, non-null one is bound as a value and
    // matches just rows whose Jahrgang is ''.
    const QVariant jg = jahrgang.isNull() ? QVariant() : QVariant(jahrgang);
    return Db::transaction([&] {
        // The windows that show the students of their year groups follow.
        QSet<QString> jahrgaenge;
        // Collected before the deletes, since afterwards the rows that name the year groups are
        // gone. The set brings one signal for each year group.
        for (qint64 nr : nummern) {
            QSqlQuery q = Db::exec(QStringLiteral("SELECT DISTINCT Jahrgang FROM Schueler WHERE SchNummer = ?") + imJahrgang,
                                   {nr, jg, jg});
            while (Db::next(q))
                jahrgaenge.insert(q.value(0).toString());
        }
        for (const QString &j : std::as_const(jahrgaenge))
            ProgramSignals::schuelerGespeichert(j);
        for (qint64 nr : nummern) {
            // This must run before the deletes below, because it counts the student's SchKurse
            // rows. A course of size 20 with one such row goes to 19; a NULL size counts as 0, and
            // MAX stops at 0. %1 stands twice, so number and year group are bound twice. A number
            // given twice finds no rows the second time.
            Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = MAX(0, COALESCE(KursSchZ, 0) - "
                                    "(SELECT COUNT(*) FROM SchKurse s WHERE s.KursNummer = Kurse.KursNummer "
                                    "AND s.SchNummer = ?%1)) "
                                    "WHERE KursNummer IN (SELECT KursNummer FROM SchKurse WHERE SchNummer = ?%1)")
                         .arg(imJahrgang),
                     {nr, jg, jg, nr, jg, jg});
            for (const char *t : {"Schueler", "SchKurse", "SchWahl_I", "SchWahl_II"})
                Db::exec(QStringLiteral("DELETE FROM %1 WHERE SchNummer = ?").arg(QLatin1String(t)) + imJahrgang,
                         {nr, jg, jg});
        }
    });
}

void klassID(const QString &jahrgang)
{
    bool verschieden = true;
    bool gelesen = false;
    Db::transaction([&] {
        QList<std::pair<QVariant, QString>> zeilen;
        QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, KlasseID FROM Klassen WHERE Jahrgang = ? "
                                              "ORDER BY KlasseKurz"),
                               {jahrgang});
        while (Db::next(q))
            zeilen.append({q.value(0), q.value(1).toString()});
        gelesen = true;
        if (zeilen.isEmpty())
            return;
        int n = 0;
        // n counts every class, also those with a letter. If 7a and 7c have none and 7b has "x",
        // the result is a, x, c. If 7b has "c", 7c gets "c" too, and the check below finds 2
        // distinct letters for 3 classes.
        for (const auto &z : zeilen) {
            ++n;
            if (z.second.isEmpty())
                Db::exec(QStringLiteral("UPDATE Klassen SET KlasseID = ? WHERE rowid = ?"),
                         {QString(QChar(96 + n)), z.first});
        }
        const int verschiedene =
            Db::scalar(QStringLiteral("SELECT COUNT(DISTINCT KlasseID) FROM Klassen WHERE Jahrgang = ?"), {jahrgang})
                .toInt();
        verschieden = verschiedene == zeilen.size();
    });
    // The message waits until the transaction has ended, so none stays open while the user reads.
    if (gelesen && !verschieden)
        globalsModule::MsgBox(QStringLiteral("Bitte die Kennbuchstaben der Klassen überprüfen."));
}

} // namespace SchuelerDaten
