/*
 * Keeps the student fields, the list beside them and the stored row behind them in step, without
 * silently losing unsaved input. A selection change goes through auswahlGeaendert, which asks and
 * then loads or empties the form; a notice from ProgramSignals goes through anderswo, which hands
 * the guard two ways to react, folgen and uebernehmen. Whether there is input is decided in
 * eingaben by comparing werte with m_geladen, so m_geladen has to be replaced together with the
 * fields. m_klassen and m_lehrer are the baseline from which a typed class or tutor is translated
 * to the names in use now.
 */
#include "yeargroups/ui/Schuelerformular.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/ui/ScopeGuard.h"
#include "yeargroups/Formularabgleich.h"
#include "yeargroups/JahrgangDaten.h"
#include "yeargroups/ui/Jahrgangsliste.h"
#include "yeargroups/ui/SchuelerZeile.h"
#include "common/text/Lookups.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTreeWidget>

namespace {
// "I" and "i" both count as the mark; a null or empty value does not.
bool markiert(const QVariant &status) { return status.toString().compare(QLatin1String("I"), Qt::CaseInsensitive) == 0; }
} // namespace

Schuelerformular::Schuelerformular(const Felder &felder, ScopeGuard &guard, std::function<void()> fuellen,
                                   bool klasseBleibt)
    : m_f(felder), m_guard(guard), m_fuellen(std::move(fuellen)), m_klasseBleibt(klasseBleibt)
{
    connect(&ProgramSignals::instance(), &ProgramSignals::schuelerGeaendert, this, [this](const QString &jahrgang) {
        if (jahrgang == m_guard.jahrgang())
            anderswo(QStringLiteral("die Schüler und Klassen des Jahrgangs %1").arg(jahrgang));
    });
    // A renaming is only noted here, even during the window's own action; leeren and uebernehmen
    // apply it to the class field later.
    connect(&ProgramSignals::instance(), &ProgramSignals::klassenUmbenannt, this,
            [this](const QString &jahrgang, const QString &von, const QString &nach) {
                if (jahrgang == m_guard.jahrgang())
                    m_klassen.append({von, nach});
            });
    connect(&ProgramSignals::instance(), &ProgramSignals::lehrerGeaendert, this,
            [this] { anderswo(QStringLiteral("die Lehrerliste")); });
    // The first baseline for tutor codes: uebernehmen compares it with the codes read at that
    // time.
    Db::read([&] { m_lehrer = Lehrercodes::lesen(); });
}

// An empty label converts to 0, which is how a new student is told from a stored one.
qint64 Schuelerformular::nummer() const { return m_f.nummer->text().toLongLong(); }

SchuelerDaten::Schueler Schuelerformular::eingabe() const
{
    SchuelerDaten::Schueler s;
    s.nummer = nummer();
    s.name = m_f.name->text();
    s.vorname = m_f.vorname->text();
    s.klasse = m_f.klasse->text();
    s.tutor = m_f.tutor->text();
    s.status = m_f.status && m_f.status->isChecked();
    return s;
}

Db::Formular::Werte Schuelerformular::werte() const
{
    // A name typed with blanks around it is the name it stands for: over
    // that name as loaded it is no change.
    const auto name = [this](const QString &spalte, const QLineEdit *feld) {
        return SchuelerDaten::namensfeld(m_geladen, spalte, feld->text());
    };
    // The order of the entries matters: uebernehmen takes class, tutor and status back by the
    // positions 2, 3 and 4. Status is last because it is missing where the window has no box.
    Db::Formular::Werte w {{QStringLiteral("Name"), name(QStringLiteral("Name"), m_f.name)},
                           {QStringLiteral("Vorname"), name(QStringLiteral("Vorname"), m_f.vorname)},
                           {QStringLiteral("Klasse"), name(QStringLiteral("Klasse"), m_f.klasse)},
                           {QStringLiteral("Tutor"), m_f.tutor->text()}};
    // The box shows the stored mark without regard to case: a box the
    // user left is the stored value.
    if (m_f.status) {
        const QVariant war = m_geladen.wert(QStringLiteral("Status"));
        // With "i" stored, a ticked box gives "i" again and so no change; an unticked one gives
        // the empty string.
        w.append({QStringLiteral("Status"), m_f.status->isChecked() == markiert(war)
                                                ? war
                                                : QVariant(m_f.status->isChecked() ? QStringLiteral("I") : QString())});
    }
    return w;
}

QString Schuelerformular::eingaben() const
{
    if (m_geladen.gefunden())
        return m_geladen.geaendert(werte()) ? QStringLiteral("die Angaben des Schülers %1, %2%3")
                                                   .arg(m_geladen.text(QStringLiteral("Name")),
                                                        m_geladen.text(QStringLiteral("Vorname")), m_zusatz)
                                             : QString();
    // A new student: the class may stand from the one shown before, where
    // the form keeps it.
    const bool getippt = !m_f.name->text().isEmpty() || !m_f.vorname->text().isEmpty() || !m_f.tutor->text().isEmpty()
                         || (m_f.status && m_f.status->isChecked()) || (!m_klasseBleibt && !m_f.klasse->text().isEmpty());
    return getippt ? QStringLiteral("die Angaben eines neuen Schülers") : QString();
}

// Everything is read before the first field is set, so that either return of false leaves fields,
// m_geladen and m_klassen as they were.
bool Schuelerformular::zeigen(qint64 nummer)
{
    const auto s = SchuelerDaten::finde(nummer, m_guard.jahrgang());
    if (!s)
        return false;
    Db::Formular form;
    QString zusatz;
    if (!Db::read([&] {
            form = SchuelerDaten::formular(m_guard.jahrgang(), s->nummer);
            zusatz = globalsModule::zwillinge(m_guard.jahrgang()).zusatz(s->nummer);
        }))
        return false;
    m_geladen = form;
    m_zusatz = zusatz;
    // The values just loaded already carry the earlier renamings.
    m_klassen.clear();
    m_f.name->setText(s->name);
    m_f.vorname->setText(s->vorname);
    m_f.klasse->setText(s->klasse);
    m_f.tutor->setText(s->tutor);
    m_f.nummer->setText(QString::number(s->nummer));
    if (m_f.status)
        m_f.status->setChecked(s->status);
    return true;
}

void Schuelerformular::leeren(bool ganz)
{
    for (QLineEdit *f : {m_f.name, m_f.vorname, m_f.tutor})
        f->clear();
    if (ganz || !m_klasseBleibt)
        m_f.klasse->clear();
    m_f.nummer->clear();
    if (m_f.status)
        m_f.status->setChecked(false);
    m_geladen = {};
    m_zusatz.clear();
    // A class kept for the next new student has its name as stored now.
    m_f.klasse->setText(KlassenDaten::umbenannt(m_f.klasse->text(), m_klassen));
    // Cleared only after the kept class has been translated with them.
    m_klassen.clear();
}

void Schuelerformular::neuFuellen()
{
    // The form is emptied first: listeFuellen looks for the number in the label and, finding it
    // empty, selects no row.
    leeren();
    listeFuellen();
}

void Schuelerformular::listeFuellen()
{
    // Holds back the list's signals until the end of the method, so that refilling and reselecting
    // do not count as a choice by the user and replace the form.
    const QSignalBlocker block(m_f.liste);
    m_fuellen();
    const QList<QTreeWidgetItem *> gezeigt = m_f.liste->findItems(m_f.nummer->text(), Qt::MatchExactly, 0);
    if (!m_f.nummer->text().isEmpty() && !gezeigt.isEmpty()) {
        m_f.liste->setCurrentItem(gezeigt.first());
        gezeigt.first()->setSelected(true);
    }
}

void Schuelerformular::auswahlGeaendert()
{
    // More rows selected (for deleting them), the first the one shown: the
    // form stays as it is.
    const qint64 oben = schuelerNummer(m_f.liste, ersteAusgewaehlte(m_f.liste));
    // Without a selection oben is 0, and so is nummer() for a new student. The test for 0 keeps
    // these from passing as the same student, so that clearing the selection still goes on to
    // empty the form.
    if (oben != 0 && oben == nummer())
        return;
    if (!fragen(true))
        return;
    // Read again, because the selection may have changed while the question was open.
    const qint64 gewaehlt = schuelerNummer(m_f.liste, ersteAusgewaehlte(m_f.liste));
    if (gewaehlt == 0)
        leeren(true);
    else
        zeigen(gewaehlt);
}

bool Schuelerformular::weiter() { return fragen(false); }

bool Schuelerformular::fragen(bool vonDerListe)
{
    if (eingaben().isEmpty())
        return true;
    // Set back on every way out, so nurFormular() is true just while the guard is asking; a form
    // without input never sets it.
    const QScopedValueRollback<bool> nurFormular(m_nurFormular, true);
    return vonDerListe ? Jahrgangsliste::weiter(m_guard, m_f.liste, m_f.nummer->text()) : m_guard.weiter();
}

void Schuelerformular::anderswo(const QString &was)
{
    if (eigeneAktion || !m_guard.wert().vorhanden)
        return;
    // The first function drops what the form shows and loads the stored state, the second tries to
    // keep the input and returns false when it cannot.
    m_guard.folgenOderBehalten(was, [this] { folgen(); }, [this] { return uebernehmen(); });
}

void Schuelerformular::folgen()
{
    // Remembered first, since neuFuellen clears the label it is read from.
    const qint64 gezeigt = nummer();
    Db::read([&] { m_lehrer = Lehrercodes::lesen(); });
    neuFuellen();
    // The student shown, as stored now (gone: the form stays empty).
    const QList<QTreeWidgetItem *> zeile = m_f.liste->findItems(QString::number(gezeigt), Qt::MatchExactly, 0);
    // The blocker of listeFuellen is gone by now, so this selection sends the list's signal, and
    // auswahlGeaendert can load the student. The form was just emptied, so there is no input to
    // ask about.
    if (gezeigt != 0 && !zeile.isEmpty())
        m_f.liste->setCurrentItem(zeile.first());
}

bool Schuelerformular::uebernehmen()
{
    // Other input of the window: the form follows.
    if (eingaben().isEmpty()) {
        folgen();
        return true;
    }
    // Made anew under its name: the next check says so.
    if (!JahrgangDaten::derselbe(m_guard.wert()))
        return true;
    Lehrercodes::Register lehrer;
    Db::Formular jetzt;
    // Both reads come before any field changes; if they fail, the input stays untouched. A new
    // student has no stored row to compare with.
    if (!Db::read([&] {
            lehrer = Lehrercodes::lesen();
            if (m_geladen.gefunden())
                jetzt = SchuelerDaten::formular(m_guard.jahrgang(), nummer());
        }))
        return false;
    if (m_geladen.gefunden()) {
        Db::Formular::Werte w = werte();
        // A class typed follows a renaming of the classes as the stored
        // ones did.
        const auto klassen = [this](const QString &spalte, const QVariant &wert) {
            return spalte == QLatin1String("Klasse") ? QVariant(KlassenDaten::umbenannt(wert.toString(), m_klassen)) : wert;
        };
        if (!Formularabgleich::uebernehmen(m_geladen, jetzt, w, {QStringLiteral("Name"), QStringLiteral("Vorname")},
                                           klassen))
            return false;
        // Taken from w after the merge, by the order set in werte. Surname and first name are not
        // written back, so those fields stay as typed.
        m_f.klasse->setText(w.at(2).second.toString());
        m_f.tutor->setText(w.at(3).second.toString());
        if (m_f.status)
            m_f.status->setChecked(markiert(w.at(4).second));
    } else {
        m_f.klasse->setText(KlassenDaten::umbenannt(m_f.klasse->text(), m_klassen));
    }
    // Applied once: left in the list, they would be applied to the class again at the next notice.
    m_klassen.clear();
    // A tutor typed before his teacher got another code stands for that
    // teacher: saved as typed, it would name no one.
    m_f.tutor->setText(Lehrercodes::umbenannt(m_lehrer, lehrer, m_f.tutor->text()));
    // The old codes are needed for translating the tutor above, so they are replaced only now.
    m_lehrer = std::move(lehrer);
    listeFuellen();
    return true;
}
