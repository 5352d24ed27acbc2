/*
 * Keeps the class register in the table Klassen and carries class renamings into the students'
 * rows. Rows are read into Klasse values; for editing, formular() holds the loaded state, which
 * must be passed to speichern() so that only changed fields are written over it. The writing
 * functions each run in one transaction, and new numbers are drawn inside it. Class names pass
 * through Namensform::bereinigt when a class is added or renamed, so that register and student
 * data can be matched. Order letters are given separately by buchstabenEintragen().
 */
#include "yeargroups/KlassenDaten.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/dialogs/Dialogs.h"
#include "common/text/Namensform.h"
#include "masterdata/Lehrercodes.h"

#include <QSqlQuery>

namespace KlassenDaten {

namespace {
// Reads by position, so the columns must stay in the order of spalten below.
Klasse ausZeile(const QSqlQuery &q)
{
    Klasse k;
    const qint64 nr = q.value(0).toLongLong();
    // A missing, non-numeric, zero or negative number becomes -1, the one mark for "no number"
    // that formular() and speichern() test for.
    k.nummer = nr > 0 ? nr : -1;
    k.kurz = q.value(1).toString();
    k.id = q.value(2).toString();
    k.tutor1 = q.value(3).toString();
    k.tutor2 = q.value(4).toString();
    k.tutor3 = q.value(5).toString();
    return k;
}
// Ends with a blank because liste() and finde() append their WHERE directly.
const char *const spalten = "SELECT KlassNummer, KlasseKurz, KlasseID, Tutor1, Tutor2, Tutor3 FROM Klassen ";

// Call it inside the transaction that stores the number, as speichern() and ausSchuelerdaten() do;
// each call counts on the rows written before it.
qint64 neueNummer() { return Db::nextNumber("Klassen", "KlassNummer"); }
} // namespace

QList<Klasse> liste(const QString &jahrgang)
{
    // An error partway discards the classes read so far, so a shortened list is not mistaken for
    // the register.
    QList<Klasse> out;
    try {
        QSqlQuery q = Db::exec(QLatin1String(spalten) + QLatin1String("WHERE Jahrgang = ? ORDER BY KlasseKurz"),
                               {jahrgang});
        while (Db::next(q))
            out << ausZeile(q);
    } catch (const Db::Error &e) {
        Db::readFailed(e);
        return {};
    }
    return out;
}

QString tutoren(const Klasse &k)
{
    QString s = k.tutor1;
    if (!k.tutor2.isEmpty()) {
        s += QStringLiteral(", ") + k.tutor2;
        if (!k.tutor3.isEmpty())
            s += QStringLiteral(", ") + k.tutor3;
    }
    return s;
}

std::optional<Klasse> finde(const QString &jahrgang, const QString &kurz)
{
    try {
        // Names may occur twice in a year group; the order by rowid makes the choice among them
        // the same each time. A failed read is reported and then looks to the caller like a class
        // not found.
        QSqlQuery q = Db::exec(QLatin1String(spalten)
                                   + QLatin1String("WHERE KlasseKurz = ? AND Jahrgang = ? ORDER BY rowid LIMIT 1"),
                               {kurz, jahrgang});
        if (Db::next(q))
            return ausZeile(q);
    } catch (const Db::Error &e) {
        Db::readFailed(e);
    }
    return std::nullopt;
}

Db::Formular formular(const QString &jahrgang, const Klasse &k)
{
    // KlassNummer is among the fields because speichern() writes it for a stored class that had
    // none.
    const QList<Db::Formular::Feld> felder {{QStringLiteral("KlasseKurz"), QStringLiteral("Name")},
                                            {QStringLiteral("Tutor1"), QStringLiteral("Tutor 1")},
                                            {QStringLiteral("Tutor2"), QStringLiteral("Tutor 2")},
                                            {QStringLiteral("Tutor3"), QStringLiteral("Tutor 3")},
                                            {QStringLiteral("KlasseID"), QStringLiteral("Ordnungsbuchstabe")},
                                            {QStringLiteral("KlassNummer"), QStringLiteral("Nummer")}};
    const QString was = QStringLiteral("die Klasse ") + k.kurz;
    // The number is preferred as the key since it stays the same when the name is edited. Without
    // one, the name as loaded has to find the row, so k must hold the stored name here, not a
    // typed one.
    if (k.nummer > 0)
        return Db::Formular(was, QStringLiteral("Klassen"), QStringLiteral("Jahrgang = ? AND KlassNummer = ?"),
                            {jahrgang, k.nummer}, felder);
    return Db::Formular(was, QStringLiteral("Klassen"), QStringLiteral("Jahrgang = ? AND KlasseKurz = ?"), {jahrgang, k.kurz},
                        felder);
}

QVariant namensfeld(const Db::Formular &geladen, const QString &kurz)
{
    return Namensform::ueber(geladen.wert(QStringLiteral("KlasseKurz")), kurz);
}

// Three cases hang on editorNummer: empty inserts a new class, a negative number updates a stored
// class and gives it a number, a positive one updates and keeps the number.
std::optional<qint64> speichern(const QString &jahrgang, const QString &editorNummer, const Klasse &k,
                                const Db::Formular &geladen)
{
    if (jahrgang.isEmpty()) {
        globalsModule::MsgBox(QStringLiteral("Es ist kein Jahrgang ausgewählt."));
        return std::nullopt;
    }
    qint64 nr = 0;
    const bool ok = Db::transaction([&] {
        if (editorNummer.isEmpty()) {
            nr = neueNummer();
            // A new class has no loaded values to compare with, so name and tutors are brought
            // into stored form right here, and geladen is not used.
            Db::exec(QStringLiteral("INSERT INTO Klassen (KlasseKurz, Tutor1, Tutor2, Tutor3, KlasseID, Jahrgang, "
                                    "KlassNummer) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {Namensform::bereinigt(k.kurz), Lehrercodes::tutor(k.tutor1), Lehrercodes::tutor(k.tutor2),
                      Lehrercodes::tutor(k.tutor3), k.id, jahrgang, nr});
            return;
        }
        // A stored class: the fields the user changed, over what was loaded.
        Db::Formular::Werte werte {{QStringLiteral("KlasseKurz"), namensfeld(geladen, k.kurz)},
                                   {QStringLiteral("Tutor1"), k.tutor1},
                                   {QStringLiteral("Tutor2"), k.tutor2},
                                   {QStringLiteral("Tutor3"), k.tutor3},
                                   {QStringLiteral("KlasseID"), k.id}};
        // Must run before schreiben(), which writes the values as they stand in werte by then.
        Lehrercodes::tutorenAufloesen(werte, {QStringLiteral("Tutor1"), QStringLiteral("Tutor2"), QStringLiteral("Tutor3")},
                                      geladen);
        const qint64 alt = editorNummer.toLongLong();
        nr = alt;
        // For example "-1" draws a new number and adds it to the fields written, while "12" stays
        // 12 and KlassNummer is left out of the update.
        if (alt < 0) {
            nr = neueNummer();
            werte.append({QStringLiteral("KlassNummer"), nr});
        }
        geladen.schreiben(werte);
    });
    // nr may already hold a drawn number when the transaction fails; it must not reach the caller,
    // as no row carries it.
    if (!ok)
        return std::nullopt;
    return nr;
}

// Students keep the class name in their own rows, so ausSchuelerdaten() would add a deleted class
// again while a student still has it.
bool loeschen(const QString &jahrgang, const QString &kurz)
{
    return Db::transaction([&] {
        Db::exec(QStringLiteral("DELETE FROM Klassen WHERE Jahrgang = ? AND KlasseKurz = ?"), {jahrgang, kurz});
    });
}

bool umbenennen(const QString &jahrgang, const QString &von, const QString &nach)
{
    // Checked in cleaned form, so that input of blanks counts as empty. An empty nach would cut
    // the text out of the names instead of replacing it.
    if (Namensform::bereinigt(von).isEmpty() || Namensform::bereinigt(nach).isEmpty()) {
        globalsModule::MsgBox(QStringLiteral("Bitte alte und neue Klassenstufe eingeben"));
        return false;
    }
    return Db::transaction([&] {
        struct Ziel { const char *tabelle, *spalte; };
        // Both tables go through the same steps in one transaction, so that students and register
        // cannot end up with different names. From "5" to "6", the class "5a" and the student's
        // "5a" both become "6a", and "7b" stays. No match at all is still a success.
        for (const Ziel &z : {Ziel{"Klassen", "KlasseKurz"}, Ziel{"Schueler", "Klasse"}}) {
            QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE Jahrgang = ?")
                                       .arg(QLatin1String(z.spalte), QLatin1String(z.tabelle)),
                                   {jahrgang});
            while (Db::next(q)) {
                const QString name = umbenannt(q.value(1).toString(), {{von, nach}});
                // Rows the renaming does not touch are not written, even when their name is not in
                // cleaned form.
                if (name == q.value(1).toString())
                    continue;
                Db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                             .arg(QLatin1String(z.tabelle), QLatin1String(z.spalte)),
                         {name, q.value(0)});
            }
        }
        // A class typed and unsaved follows before the students' notice
        // reaches its window.
        ProgramSignals::klassenGeaendert(jahrgang, von, nach);
        // The students' classes.
        ProgramSignals::schuelerGespeichert(jahrgang);
    });
}

// The renamings build on each other: with 5 to 6 followed by 6 to 7, "5a" becomes "6a" and then
// "7a". The order of the list therefore decides the result.
QString umbenannt(QString klasse, const QList<Umbenennung> &umbenennungen)
{
    bool umbenannt = false;
    for (const Umbenennung &u : umbenennungen) {
        const QString von = Namensform::bereinigt(u.von);
        // An empty von is skipped, since indexOf would find it at position 0 and nach would be put
        // in front of every name.
        const qsizetype i = von.isEmpty() ? -1 : klasse.indexOf(von, 0, Qt::CaseInsensitive);
        if (i < 0)
            continue;
        // Only the first occurrence is replaced: 5 to 6 makes "5-5" into "6-5".
        klasse.replace(i, von.size(), Namensform::bereinigt(u.nach));
        umbenannt = true;
    }
    // A class renamed is stored as names are; one the renaming leaves
    // stays as it was.
    return umbenannt ? Namensform::bereinigt(klasse) : klasse;
}

bool ausSchuelerdaten(const QString &jahrgang)
{
    return Db::transaction([&] {
        // DISTINCT compares the raw text, so "7a" and "7a " arrive as two values. The first adds
        // the class, and the count for the second then finds it, which is why the check runs anew
        // for each value.
        QStringList werte;
        QSqlQuery q = Db::exec(QStringLiteral("SELECT DISTINCT Klasse FROM Schueler WHERE Jahrgang = ?"), {jahrgang});
        while (Db::next(q))
            werte << q.value(0).toString();
        for (const QString &w : werte) {
            const QString klasse = Namensform::bereinigt(w);
            if (klasse.isEmpty())
                continue; // students without a class make no class
            // A student's "7a " is the class 7a, as another's "7a" is.
            const int da = Db::scalar(QStringLiteral("SELECT COUNT(*) FROM Klassen WHERE Jahrgang = ? "
                                                     "AND KlasseKurz = ? COLLATE NAME"),
                                      {jahrgang, klasse})
                               .toInt();
            if (da > 0)
                continue;
            // The order letter stays empty until buchstabenEintragen() is run.
            Db::exec(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseKurz, KlasseID, Jahrgang, Tutor1, Tutor2, "
                                    "Tutor3) VALUES (?, ?, '', ?, '', '', '')"),
                     {neueNummer(), klasse, jahrgang});
        }
    });
}

// Renumbers the whole year group each time, so letters entered by hand are overwritten.
bool buchstabenEintragen(const QString &jahrgang)
{
    int anzahl = 0;
    const bool ok = Db::transaction([&] {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid FROM Klassen WHERE Jahrgang = ? ORDER BY KlasseKurz"),
                               {jahrgang});
        QVariantList ids;
        while (Db::next(q))
            ids << q.value(0);
        // Character 97 is "a", so the count is raised before it is added to 96: the first class
        // gets "a", the twelfth 96 + 12 = 108, "l".
        for (const QVariant &id : ids)
            Db::exec(QStringLiteral("UPDATE Klassen SET KlasseID = ? WHERE rowid = ?"),
                     {QString(QChar(96 + ++anzahl)), id});
        // With 13 classes the message names 96 + 13 = 109, "m", the first letter without a column
        // in the grid. The letters are stored all the same.
        if (anzahl > GridKlassen) {
            const QString text = QStringLiteral("Der Jahrgang hat %1 Klassen. Die Kurstabelle der Bereiche A1/A2 kann nur "
                                                "%2 Klassen aufnehmen; die Klassen ab dem Buchstaben \"%3\" fehlen dort.")
                                     .arg(anzahl)
                                     .arg(GridKlassen)
                                     .arg(QChar(96 + GridKlassen + 1));
            // Shown after the commit, so that no open message box holds the transaction and a
            // rolled-back run says nothing. The text is captured by value because the local one is
            // gone by then.
            Db::afterCommit([text] { globalsModule::MsgBox(text); });
        }
    });
    return ok;
}

} // namespace KlassenDaten
