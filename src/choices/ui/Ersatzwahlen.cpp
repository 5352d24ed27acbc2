/*
 * Shows the choice rows of one area in columns side by side and lets the user drag candidates to
 * the subject in work. The rows are read into m_zeilen together with m_stand, the state a store
 * compares against, and FachList, FachListen and zeigen fill columns, counts and working list from
 * that copy. The heading text of a column is also its subject, so paging and list changes work by
 * rewriting headings. A drag carries student numbers as text; dragLesen checks it against the
 * window as it is at the drop, and ablegen stores it and reads the rows anew. Changes made
 * elsewhere come in through neuLaden, schuelerGeaendert and listeGeaendert.
 */
#include "choices/ui/Ersatzwahlen.h"

#include "choices/ui/ErsatzListe.h"
#include "choices/ui/Wahlfenster.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"
#include "common/membership/KurseSchueler.h"
#include "common/text/Lookups.h"
#include "common/ui/Bilder.h"
#include "common/ui/Farben.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/Spaltenbreite.h"
#include "common/ui/Wartecursor.h"
#include "common/ui/WindowHelpers.h"
#include "ui_Ersatzwahlen.h"

#include <QHeaderView>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTreeWidgetItem>

using namespace globalsModule;

// Turns null by itself when the closed window is deleted (WA_DeleteOnClose), so the next
// instance() builds a new one instead of returning a dead pointer.
QPointer<Ersatzwahlen> Ersatzwahlen::s_instance;

namespace {

void listeVorbereiten(ErsatzListe *liste)
{
    liste->setFormat(Ersatzwahlen::format());
    liste->setColumnWidth(0, 0);
    // Hidden but needed: the student number in column 0 is read back by the drag, the sorting and
    // the doubling.
    liste->hideColumn(0);
    liste->setColumnWidth(1, 95);
    QHeaderView *kopf = liste->header();
    kopf->setSectionsMovable(false);
    kopf->setSectionsClickable(true);
    // Names whole: the class as wide as it is, the name the rest or more.
    Spaltenbreite::einrichten(liste, 1, {2});
}

// The name cell of a row. The label ends in the class, which has a column
// of its own: the cell shows the name, its tool tip the whole label.
void nameSetzen(QTreeWidgetItem *it, const QString &label, const QString &klasse)
{
    // With klasse "10a" the label "Name, Vorname (10a)" loses its last five characters and the
    // cell keeps "Name, Vorname " with the blank. A label that does not end in its class stays
    // whole.
    QString name = label;
    const QString inKlammern = QLatin1Char('(') + klasse + QLatin1Char(')');
    if (name.endsWith(inKlammern))
        name.chop(inKlammern.size());
    it->setText(1, name);
    it->setToolTip(1, label);
}

// The whole label, which the name order reads.
QString label(const QTreeWidgetItem *it) { return it->toolTip(1); }

} // namespace

Ersatzwahlen *Ersatzwahlen::existing() { return s_instance.data(); }

Ersatzwahlen *Ersatzwahlen::instance()
{
    if (!s_instance) {
        s_instance = new Ersatzwahlen(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

const QString &Ersatzwahlen::format()
{
    static const QString f = QStringLiteral("application/x-ordalis-ersatzwahlen");
    return f;
}

Ersatzwahlen::Ersatzwahlen(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()), ui(std::make_unique<Ui::Ersatzwahlen>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(982, 648);
    // Set before anything that depends on it: the list to follow is named by it just below, and
    // Event_Open picks its texts and the way for area 8 by it.
    m_art = m_scope.art();
    // The columns are the area's list: changed elsewhere, the window shows
    // the stored one, also when it is checked before a drop.
    m_scope.haeltListen({m_art}, [this] { listeGeaendert(); });
    m_scope.ersetztSelbstPruefen();

    // The arrays are looked up among the child widgets, so this has to come after setupUi().
    Kurs1 = ControlArray<ErsatzListe>(this, QStringLiteral("Kurs1"), 0, Ersatz::Spalten - 1);
    inArbeit = ControlArray<BevelButton>(this, QStringLiteral("inArbeit"), 0, Ersatz::Spalten - 1);
    SchFach = ControlArray<QLabel>(this, QStringLiteral("SchFach"), 0, Ersatz::Spalten - 1);
    lire = ControlArray<AutoButton>(this, QStringLiteral("lire"), 0, 3);

    // The order is the index lire_Action() gets: 0 and 1 point left, 2 and 3 right.
    const QPixmap pfeile[] = {Bilder::ArrowButtonLL(), Bilder::ArrowButtonL(), Bilder::ArrowButtonR(), Bilder::ArrowButtonRR()};
    for (int i = 0; i < 4; ++i)
        if (AutoButton *b = lire[i])
            b->setBackdrop(pfeile[i]);
    ui->AusgangWin->setBackdrop(Bilder::Exit1());

    for (int i = 0; i < Ersatz::Spalten; ++i) {
        ErsatzListe *liste = Kurs1[i];
        if (!liste)
            continue;
        listeVorbereiten(liste);
        // Only the column index is captured. The subject is read from the heading when the drag or
        // drop happens, since paging puts other subjects into the same column.
        liste->ziehen = [this, i] { return Kurs1_DragRow(i); };
        liste->ablegen = [this, i](const QMimeData *daten) { Kurs1_DropObject(i, daten); };
        connect(liste->header(), &QHeaderView::sectionClicked, this, [this, liste] { sortiere(liste); });
    }
    // Saved before Event_Open() writes subject codes over the headings. A column that was not
    // found adds an empty text, so that position i still belongs to column i.
    for (int i = 0; i < Ersatz::Spalten; ++i)
        m_spaltenKoepfe << (Kurs1[i] ? Kurs1[i]->headerItem()->text(1) : QString());
    m_kursKopf = ui->Kurs->headerItem()->text(1);
    listeVorbereiten(ui->Kurs);
    // The working list gives nobody away.
    ui->Kurs->ablegen = [this](const QMimeData *daten) { Kurs_DropObject(daten); };
    connect(ui->Kurs->header(), &QHeaderView::sectionClicked, this, [this] { sortiere(ui->Kurs); });

    inArbeit.connect(&QPushButton::clicked, [this](int i) { inArbeit_Action(i); });
    lire.connect(&AutoButton::Action, [this](int i) { lire_Action(i); });
    connect(ui->PushButton3, &QPushButton::clicked, this, &Ersatzwahlen::PushButton3_Action);
    connect(ui->PushButton4, &QPushButton::clicked, this, &Ersatzwahlen::PushButton4_Action);
    connect(ui->verdoppeln, &QPushButton::clicked, this, &Ersatzwahlen::verdoppeln_Action);
    connect(ui->AusgangWin, &AutoButton::Action, this, &Ersatzwahlen::AusgangWin_Action);

    // Drawn anew for each window and put at the front of each drag. The format name alone is the
    // same in a second running program; this number tells the two apart.
    m_kennung = QRandomGenerator::global()->generate64();
    connect(&ProgramSignals::instance(), &ProgramSignals::schuelerGeaendert, this, &Ersatzwahlen::schuelerGeaendert);
    // The area's choices, stored changed elsewhere (a choice window, an
    // import): the columns and counts show them, the subject in work kept.
    m_scope.folgtGelesenem([this] { return m_stand; }, [this] { neuLaden(); });
    // Comes last because it fills the lists through the arrays and overwrites the headings saved
    // above.
    Event_Open();
}

// Defined here, where Ui::Ersatzwahlen is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
Ersatzwahlen::~Ersatzwahlen() = default;

// ---- Opening ----

void Ersatzwahlen::Event_Open()
{
    for (BevelButton *b : inArbeit) {
        b->setText(Ersatz::bearbeitenText(m_art));
        Farben::weiss(b);
    }
    ui->StaticText2->setText(Ersatz::hilfetext(m_art));
    ui->PushButton3->setText(Ersatz::zeigeAlleText(m_art));
    ui->Ersatz111->setVisible(m_art == 8);
    ui->verdoppeln->setVisible(m_art == 8);
    Kua = KurseSchueler::kursArtDesBereichs(m_art);
    setWindowTitle(Ersatz::titel(m_art));
    // Only area 8 sets ProfilAnz and the visibility of the arrows; in the other areas ProfilAnz
    // stays 0. Both ways end in FachList().
    if (m_art == 8)
        open2();
    else
        FachList();
    WindowToCenter(this);
}

void Ersatzwahlen::open2()
{
    ProfilAnz = m_scope.wert().anzahl(8);
    for (AutoButton *b : lire)
        b->setVisible(Ersatz::pfeileSichtbar(m_art, ProfilAnz));
    FAnzahl = 0;
    FachList();
}

// ---- The columns ----

QString Ersatzwahlen::spaltenFach(int i) const
{
    // The heading is the only record of which subject a column shows. Whoever changes the text
    // changes what drags, counts and candidates refer to.
    const ErsatzListe *liste = Kurs1[i];
    return liste ? liste->headerItem()->text(1) : QString();
}

int Ersatzwahlen::spalteInArbeit() const
{
    // Without this test an empty Ersatzfach could match a column with an empty heading, and "none"
    // would look like a column in work.
    if (Ersatzfach.isEmpty())
        return -1;
    for (int i = 0; i < Ersatz::Spalten; ++i)
        if (Ersatz::gleich(spaltenFach(i), Ersatzfach))
            return i;
    return -1;
}

void Ersatzwahlen::zeilenLesen()
{
    // Emptied first, so that a failed read leaves no old rows for the columns to be filled from.
    m_zeilen.clear();
    // A read that fails leaves the drops refused.
    m_stand = Db::Stand::ungelesen();
    // State and rows are taken in one read action, because a store is later checked against
    // m_stand for what m_zeilen made visible.
    Db::read([&] {
        m_stand = Ersatz::stand(m_scope.jahrgang(), m_art);
        m_zeilen = Ersatz::lesen(m_scope.jahrgang(), m_art);
    });
}

void Ersatzwahlen::neuLaden()
{
    // Cleared first because FachList() passes over columns without a code, and over all of them
    // when the area has no rows; they would keep their old students. FAnzahl is left alone, so the
    // page stays.
    LoeschKurse();
    FachList();
    if (!Ersatzfach.isEmpty())
        arbeitslisteNeu();
}

void Ersatzwahlen::schuelerGeaendert(const QString &jahrgang)
{
    // The signal comes for any year group; the window stays on the one it was opened with.
    if (jahrgang != m_scope.jahrgang())
        return;
    // Made anew: none of its students in the old columns.
    const auto leeren = [this] {
        // Noted before m_zeilen is emptied below, since the answer tells the caller of this
        // function whether anything had been on show.
        const bool gezeigt = !m_zeilen.isEmpty();
        arbeitBeenden();
        LoeschKurse();
        m_zeilen.clear();
        m_stand = Db::Stand::ungelesen();
        // Counts now run over no rows, which also takes the bands away.
        for (int i = 0; i < Ersatz::Spalten; ++i)
            spaltenZahlZeigen(i);
        return gezeigt;
    };
    // The rows are read again only when the year group was not made anew; otherwise the lambda
    // above has the say over what is cleared.
    if (!jahrgangNeuAngelegtFolgen(m_scope, leeren))
        neuLaden();
}

void Ersatzwahlen::listeGeaendert()
{
    // Has to come before the refill: FachList() would go on to show candidates for a subject that
    // the list no longer holds.
    if (!Ersatzfach.isEmpty() && !m_scope.wert().liste(m_art).contains(Ersatzfach, Qt::CaseInsensitive))
        arbeitBeenden();
    FAnzahl = 0;
    LoeschKurse();
    // FachList() writes only headings that have a code. If the list shrinks from six codes to
    // four, the last two columns would otherwise go on naming dropped subjects, and spaltenFach()
    // would treat them as real.
    for (int i = 0; i < Ersatz::Spalten; ++i)
        if (ErsatzListe *liste = Kurs1[i])
            liste->headerItem()->setText(1, m_spaltenKoepfe.value(i));
    if (m_art == 8)
        open2();
    else
        FachList();
    // The working list is independent of the page shown, so it is refilled here even if the
    // subject's column is now on another page.
    if (!Ersatzfach.isEmpty())
        arbeitslisteNeu();
}

void Ersatzwahlen::arbeitBeenden()
{
    // Touches the working list and its labels only. The callers clear the columns right after with
    // LoeschKurse().
    ui->Kurs->clear();
    Ersatzfach.clear();
    ui->Kurs->setBand(0);
    ui->Kurs->headerItem()->setText(1, m_kursKopf);
    ui->Ersatz->clear();
    ui->SchFac->clear();
}

void Ersatzwahlen::zeigen(ErsatzListe *liste, const QList<Ersatz::Listenzeile> &zeilen)
{
    if (!liste)
        return;
    // Deletes the old items, and the selection with them. The rows passed in must therefore not
    // depend on items of this list; sortiere() copies them out first. Band and count are set
    // separately by the callers.
    liste->clear();
    for (const Ersatz::Listenzeile &z : zeilen) {
        auto *it = new QTreeWidgetItem(QStringList {QString::number(z.schNr), QString(), z.klasse});
        nameSetzen(it, z.label, z.klasse);
        // Both marks sit on column 0, because the delegate looks there whichever cell of the row
        // it paints.
        it->setData(0, ErsatzListe::rolleErsatz, z.ersatz);
        it->setData(0, ErsatzListe::rolleInklusion, z.inklusion);
        liste->addTopLevelItem(it);
    }
}

void Ersatzwahlen::spaltenZahlZeigen(int i)
{
    // Counted from the rows of the last refresh: the lists change only then.
    const int n = Ersatz::spaltenZahl(Ersatz::wahlen(m_zeilen), spaltenFach(i), m_art);
    // The count does not depend on the subject in work. A column that shows only candidates can
    // thus have a number and a band that differ from its rows.
    if (QLabel *l = SchFach[i])
        l->setText(QString::number(n) + QStringLiteral(" Schüler"));
    if (ErsatzListe *liste = Kurs1[i])
        liste->setBand(n);
}

void Ersatzwahlen::LoeschKurse()
{
    // Headings, m_zeilen and the paging offset stay. The red of the column in work goes too;
    // FachList() sets it again.
    for (ErsatzListe *liste : Kurs1)
        liste->clear();
    for (BevelButton *b : inArbeit)
        Farben::weiss(b);
}

void Ersatzwahlen::FachList()
{
    zeilenLesen();
    // One optional code per column, starting at the paging offset; a column without a code is
    // skipped below.
    const auto seite = Ersatz::seite(m_scope.wert().liste(m_art), FAnzahl);
    // Without a choice row the columns keep their headings and stay empty.
    if (!m_zeilen.isEmpty()) {
        for (int i = 0; i < Ersatz::Spalten; ++i) {
            const auto &code = seite[std::size_t(i)];
            if (!code || !Kurs1[i])
                continue;
            Kurs1[i]->headerItem()->setText(1, *code);
            if (Ersatz::gleich(Ersatzfach, *code))
                Farben::rot(inArbeit[i]);
            // With a subject in work the columns are filled by FachListen() at the end instead,
            // since the others must show candidates and not their own students.
            if (Ersatzfach.isEmpty())
                zeigen(Kurs1[i], Ersatz::eigeneListe(m_zeilen, *code, m_art));
        }
    }
    for (int i = 0; i < Ersatz::Spalten; ++i)
        spaltenZahlZeigen(i);
    // Only after the headings are written: FachListen() finds out through them what each column
    // shows.
    if (!Ersatzfach.isEmpty())
        FachListen(Ersatzfach);
}

void Ersatzwahlen::FachListen(const QString &code)
{
    // Uses the name looked up when the subject was taken in work, so a refill does not search for
    // it again.
    ui->Ersatz->setText(QStringLiteral("Schüler mit Ersatzwahl ") + m_ersatzName);
    for (int i = 0; i < Ersatz::Spalten; ++i) {
        const QString c = spaltenFach(i);
        if (c.isEmpty())
            continue;
        if (Ersatz::gleich(c, code)) {
            // The caller colours the button of the column in work.
            const auto eigene = Ersatz::eigeneListe(m_zeilen, c, m_art);
            // Column and working list get the same rows. When the subject's column is on another
            // page this branch is not reached and the working list keeps what it had, which is why
            // neuLaden() and ablegen() also call arbeitslisteNeu().
            zeigen(Kurs1[i], eigene);
            zeigen(ui->Kurs, eigene);
        } else {
            // This also takes the red off the column that was in work before.
            Farben::weiss(inArbeit[i]);
            zeigen(Kurs1[i], Ersatz::spalte(m_zeilen, c, code, m_art));
        }
        spaltenZahlZeigen(i);
    }
}

void Ersatzwahlen::arbeitslisteNeu()
{
    zeigen(ui->Kurs, Ersatz::eigeneListe(m_zeilen, Ersatzfach, m_art));
    ui->Kurs->setBand(AnzahlWahl);
}

void Ersatzwahlen::sortiere(ErsatzListe *liste)
{
    // The rows are rebuilt from the items and not from m_zeilen, so sorting keeps exactly the
    // students on show, whether they are own students or candidates.
    QList<Ersatz::Listenzeile> zeilen;
    for (int r = 0; r < liste->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *it = liste->topLevelItem(r);
        zeilen << Ersatz::Listenzeile {it->text(0).toLongLong(), label(it), it->text(2),
                                       it->data(0, ErsatzListe::rolleErsatz).toBool(),
                                       it->data(0, ErsatzListe::rolleInklusion).toBool()};
    }
    Ersatz::sortieren(zeilen);
    zeigen(liste, zeilen);
}

// ---- Taking a subject in work ----

void Ersatzwahlen::inArbeit_Action(int i)
{
    Farben::rot(inArbeit[i]);
    Ersatzfach = spaltenFach(i);
    // The code stands in as the name if the read below fails.
    m_ersatzName = Ersatzfach;
    Db::read([&] { m_ersatzName = FachnameBl(m_scope.wert(), Ersatzfach, m_art); });
    // Read before counting, so that the counts, the columns and the state a drop is checked
    // against come from the same rows.
    zeilenLesen();
    const Ersatz::Zahlen z = Ersatz::zahlen(Ersatz::wahlen(m_zeilen), Ersatzfach);
    AnzahlErsatz = z.ersatz;
    AnzahlWahl1 = z.wahl1;
    AnzahlWahl = z.gesamt();
    ui->SchFac->setText(QString::number(AnzahlWahl) + QStringLiteral(" (incl. Ersatzwahlen)"));
    // Needs Ersatzfach, m_ersatzName and m_zeilen to be set. It fills column i, from which the
    // working list is copied below.
    FachListen(Ersatzfach);
    ui->Kurs->headerItem()->setText(1, Ersatzfach);
    // Until the next refill the working list shows the column's students
    // in the column's order, by number and name only.
    ui->Kurs->clear();
    if (ErsatzListe *spalte = Kurs1[i])
        for (int r = 0; r < spalte->topLevelItemCount(); ++r) {
            const QTreeWidgetItem *von = spalte->topLevelItem(r);
            auto *it = new QTreeWidgetItem(QStringList {von->text(0), von->text(1), QString()});
            // Without the tool tip a click on the header would blank the names, since sortiere()
            // takes the label from there and writes the name from it.
            it->setToolTip(1, label(von));
            ui->Kurs->addTopLevelItem(it);
        }
    ui->Kurs->setBand(AnzahlWahl);
}

// ---- Paging, show all, closing ----

void Ersatzwahlen::lire_Action(int i)
{
    const Ersatz::Blatt b = Ersatz::blaettern(i, FAnzahl, m_scope.wert().anzahl(m_art), m_art, ProfilAnz);
    // Without a new page nothing is read or cleared.
    if (!b.neu)
        return;
    FAnzahl = b.offset;
    LoeschKurse();
    FachList();
}

void Ersatzwahlen::PushButton3_Action()
{
    // Ends the work first: FachList() fills the columns with their own students only while
    // Ersatzfach is empty.
    arbeitBeenden();
    LoeschKurse();
    FAnzahl = 0;
    FachList();
}

void Ersatzwahlen::AusgangWin_Action() { close(); }

// ---- Drag and drop ----

QMimeData *Ersatzwahlen::Kurs1_DragRow(int b) const
{
    // Only candidates go anywhere: nothing while no subject is in work,
    // nothing from the column in work or from a column without a subject.
    const QString quelle = spaltenFach(b);
    if (Ersatzfach.isEmpty() || quelle.isEmpty() || quelle == Ersatz::keinFach() || Ersatz::gleich(quelle, Ersatzfach))
        return nullptr;
    // One entry per line. Column 2 with subject "Ma" and two selected rows gives the window's
    // number, "2", "Ma", "1041" and "1057", five parts in all.
    QStringList teile {QString::number(m_kennung), QString::number(b), quelle};
    const ErsatzListe *liste = Kurs1[b];
    for (int r = 0; r < liste->topLevelItemCount(); ++r)
        if (liste->topLevelItem(r)->isSelected())
            teile << liste->topLevelItem(r)->text(0);
    // Three parts are only the head: no row was selected, so there is nothing to drag.
    if (teile.size() <= 3)
        return nullptr;
    auto *daten = new QMimeData;
    daten->setData(format(), teile.join(QLatin1Char('\n')).toUtf8());
    return daten;
}

bool Ersatzwahlen::dragLesen(const QMimeData *daten, int &von, QList<qint64> &schueler) const
{
    if (!daten || !daten->hasFormat(format()))
        return false;
    const QStringList teile = QString::fromUtf8(daten->data(format())).split(QLatin1Char('\n'));
    // Four parts are the head and at least one student. Text that is no number converts to 0 and
    // so does not match a window number other than 0.
    if (teile.size() < 4 || teile.at(0).toULongLong() != m_kennung)
        return false;
    bool ok = false;
    von = teile.at(1).toInt(&ok);
    // The source column still shows the subject it showed at the drag.
    if (!ok || von < 0 || von >= Ersatz::Spalten || spaltenFach(von) != teile.at(2) || Ersatz::gleich(teile.at(2), Ersatzfach))
        return false;
    // von and schueler may have been written even when the result is false; callers use them only
    // after true.
    schueler.clear();
    for (int i = 3; i < teile.size(); ++i) {
        // A part that is no positive number is left out, and the other students still count.
        const qint64 nr = teile.at(i).toLongLong(&ok);
        if (ok && nr > 0)
            schueler << nr;
    }
    return !schueler.isEmpty();
}

void Ersatzwahlen::Kurs1_DropObject(int a, const QMimeData *daten)
{
    // Only the column that shows the subject in work takes students.
    if (Ersatzfach.isEmpty() || !Ersatz::gleich(spaltenFach(a), Ersatzfach))
        return;
    int von = -1;
    QList<qint64> schueler;
    if (!dragLesen(daten, von, schueler))
        return;
    ablegen(spaltenFach(a), von, schueler);
}

void Ersatzwahlen::Kurs_DropObject(const QMimeData *daten)
{
    if (Ersatzfach.isEmpty())
        return;
    int von = -1;
    QList<qint64> schueler;
    if (!dragLesen(daten, von, schueler))
        return;
    // Works also when the column of the subject in work is on another page, unlike a drop onto a
    // column.
    ablegen(Ersatzfach, von, schueler);
}

void Ersatzwahlen::ablegen(const QString &ziel, int von, const QList<qint64> &schueler)
{
    if (!m_scope.check())
        return;
    // Lives to the end of the method and so spans the store and the reading after it.
    const ScopeGuard::Eigenes eigenes(m_scope);
    // Only over what the lists showed: changed elsewhere, the window offers
    // to show what is stored.
    if (!Speicherstand::speichern(
            [&] { return Ersatz::ablegen(m_scope.jahrgang(), m_art, schueler, ziel, spaltenFach(von), m_stand); },
            [this] { neuLaden(); }))
        return;
    // The store has just changed the rows, so m_stand is out of date. Without a new reading the
    // next drop would be refused because of the window's own change.
    zeilenLesen();
    FachListen(Ersatzfach);
    arbeitslisteNeu();
}

// ---- Converting and doubling ----

void Ersatzwahlen::PushButton4_Action()
{
    if (!m_scope.check())
        return;
    if (!ConfirmAktion(QStringLiteral("Sollen die Ersatzwahlen des Jahrgangs %1 wirklich in Erstwahlen umgewandelt werden?")
                           .arg(m_scope.jahrgang()),
                       QStringLiteral("Dieses ist nur vor Übernahme der Profile in das Oberstufenprogramm notwendig. "
                                      "Es kann nicht rückgängig gemacht werden."),
                       QStringLiteral("Eintragen")))
        return;
    {
        // The inner block ends the wait cursor and the mark for own changes before the columns are
        // filled again.
        const ScopeGuard::Eigenes eigenes(m_scope);
        Wartecursor warten;
        Ersatz::umwandeln(m_scope.jahrgang(), m_art);
    }
    // The working list keeps its rows; no subject is in work.
    LoeschKurse();
    // arbeitBeenden() would empty the working list, so only the subject and the band are reset.
    // This has to precede FachList(), which then shows each column's own students.
    Ersatzfach.clear();
    ui->Kurs->setBand(0);
    FAnzahl = 0;
    FachList();
}

QList<qint64> Ersatzwahlen::arbeitslistenSchueler() const
{
    // The numbers come in the order of the rows on show, so a sorting done before carries over.
    QList<qint64> out;
    for (int r = 0; r < ui->Kurs->topLevelItemCount(); ++r)
        out << ui->Kurs->topLevelItem(r)->text(0).toLongLong();
    return out;
}

void Ersatzwahlen::verdoppeln_Action()
{
    if (!m_scope.check())
        return;
    // The working list as shown: changed elsewhere, said before the question.
    QString aenderung;
    // A first look outside any transaction, only to spare the user a pointless question. m_stand
    // is passed on to the doubling as well, as rows can change while the question is open.
    if (!Db::read([&] { aenderung = m_stand.aenderung(); }))
        return;
    if (!aenderung.isEmpty()) {
        Speicherstand::neuLadenAnbieten(aenderung, [this] { neuLaden(); });
        return;
    }
    if (!Ersatzfach.isEmpty()
        && !ConfirmAktion(QStringLiteral("Soll das Profil %1 des Jahrgangs %2 wirklich verdoppelt werden?").arg(Ersatzfach, m_scope.jahrgang()),
                          QString(), QStringLiteral("Verdoppeln")))
        return;
    Jahrgang j = m_scope.wert();
    // Still valid when it ends after close(): Qt deletes a closed window later, from the event
    // loop, so m_scope outlives it.
    const ScopeGuard::Eigenes eigenes(m_scope);
    // After a refusal the window stays open with its lists as they were.
    if (Ersatz::verdoppeln(j, Ersatzfach, arbeitslistenSchueler(), m_stand) == Ersatz::Verdopplung::Abgelehnt)
        return;
    // Opened anew, the window shows the new profile list.
    close();
}
