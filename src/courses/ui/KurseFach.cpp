/*
 * Works on the large area of a year group, with one level of courses (K) or, in area 3, a second
 * one (EA) beside it, both shown for the same subject. A selection leads through FachList_Change
 * to Eintrag, which reads both levels and keeps the loaded forms, hours and numbers in members.
 * These members decide what counts as typed and what a save may write over, so fields and members
 * have to change together. The writing actions run under ScopeGuard::Eigenes and read the subject
 * again afterwards. Notices from elsewhere go through folgen and uebernehmen, which weigh the
 * change against typed input.
 */
#include "courses/ui/KurseFach.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"
#include "common/membership/KurseSchueler.h"
#include "common/print/CourseOverview.h"
#include "common/print/Drucken.h"
#include "common/text/Lookups.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/WindowHelpers.h"
#include "courses/ui/Fachliste.h"
#include "yeargroups/Kuerzel.h"
#include "ui_KurseFach.h"

#include <QEvent>
#include <QTreeWidgetItem>

using namespace globalsModule;

// Becomes null when the window deletes itself on closing, which is how instance() knows that it
// has to build a new one.
QPointer<KurseFach> KurseFach::s_instance;

namespace {
// The two levels have different numbers of rows, 13 and 10. The arrays, the loops and the limits
// given to Kurssatz all use these constants and must agree, since index 12 is valid for the first
// level and not for the second.
constexpr int ZeilenK = 13;
constexpr int ZeilenEA = 10;
const QString K = QStringLiteral("K");
const QString EA = QStringLiteral("eA");
} // namespace

KurseFach *KurseFach::existing() { return s_instance.data(); }

KurseFach *KurseFach::instance()
{
    if (!s_instance) {
        s_instance = new KurseFach(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

// Either flag gives 6, neither gives 3. The result also decides whether the second level exists,
// because the code tests for area 3 wherever that level is shown, read or written.
int KurseFach::grosserBereich(const Jahrgang &j) { return (j.seki || j.vorstufe) ? 6 : 3; }

KurseFach::KurseFach(QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()),
      ui(std::make_unique<Ui::KurseFach>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(795, 457);
    // These lookups need the widgets made by setupUi, and Event_Open at the end of the constructor
    // needs the arrays, so the order matters.
    m_gk = ControlArray<QLineEdit>(this, QStringLiteral("GK"), 0, ZeilenK - 1);
    m_gkl = ControlArray<QLineEdit>(this, QStringLiteral("GKL"), 0, ZeilenK - 1);
    m_gks = ControlArray<QLabel>(this, QStringLiteral("GKS"), 0, ZeilenK - 1);
    m_gkbl = ControlArray<QLabel>(this, QStringLiteral("GKBl"), 0, ZeilenK - 1);
    m_kn1 = ControlArray<QLineEdit>(this, QStringLiteral("KN1"), 0, ZeilenEA - 1);
    m_ln1 = ControlArray<QLineEdit>(this, QStringLiteral("LN1"), 0, ZeilenEA - 1);
    m_sn1 = ControlArray<QLabel>(this, QStringLiteral("SN1"), 0, ZeilenEA - 1);
    m_niv1Bl = ControlArray<QLabel>(this, QStringLiteral("Niv1Bl"), 0, ZeilenEA - 1);
    // Nine labels, 0 to 8, which neuLaden shows in area 3 and hides otherwise.
    m_ost = ControlArray<QLabel>(this, QStringLiteral("Ost"), 0, 8);

    Fachliste::einrichten(ui->FachList);

    ui->AutoButton3->setBackdrop(Bilder::Screen1());
    ui->AutoButton2->setBackdrop(Bilder::print());
    ui->speichern->setBackdrop(Bilder::DataIn());
    ui->AusgangWin->setBackdrop(Bilder::Exit1());
    ui->Vermerke1->setPixmap(Bilder::InfominiRot2());
    ui->Vermerke1->installEventFilter(this);

    connect(ui->FachList, &QTreeWidget::itemSelectionChanged, this, &KurseFach::FachList_Change);
    connect(ui->KurseEinrichten, &QPushButton::clicked, this, &KurseFach::KurseEinrichten_Action);
    connect(ui->leerenGKFach, &QPushButton::clicked, this, &KurseFach::leerenGKFach_Action);
    connect(ui->BlockLoesche, &QPushButton::clicked, this, &KurseFach::BlockLoesche_Action);
    connect(ui->AutoButton2, &AutoButton::Action, this, &KurseFach::AutoButton2_Action);
    connect(ui->AutoButton3, &AutoButton::Action, this, &KurseFach::AutoButton3_Action);
    connect(ui->speichern, &AutoButton::Action, this, &KurseFach::speichern_Action);
    connect(ui->AusgangWin, &AutoButton::Action, this, &KurseFach::AusgangWin_Action);
    connect(&ProgramSignals::instance(), &ProgramSignals::kurseGeaendert, this, [this](const QString &jahrgang, int art) {
        // An empty year group and an area of 0 act as wildcards. A window on area 6 follows
        // notices for 0 and 6 and ignores one for 3.
        if ((jahrgang.isEmpty() || jahrgang == m_scope.jahrgang()) && (art == 0 || art == area()))
            folgen();
    });
    connect(&ProgramSignals::instance(), &ProgramSignals::lehrerGeaendert, this, &KurseFach::folgen);
    // The hours its save writes over, changed elsewhere.
    m_scope.folgtGelesenem(
        [this] {
            // Works on a copy, so that adding the second level's state leaves m_stundenK as it was
            // loaded. The guard gets both levels as one state, and a change to the hours of either
            // is noticed.
            Db::Stand s = m_stundenK.stand;
            return s.dazu(m_stundenEA.stand);
        },
        [this] { Eintrag(); }, [this] { return uebernehmen(); });

    Event_Open();
}

// Stands in this file because the complete Ui::KurseFach is needed to destroy the unique_ptr.
KurseFach::~KurseFach() = default;

QString KurseFach::ungespeicherteEingaben() const
{
    return !m_fachkuerzl.isEmpty() && ungespeichert() ? QStringLiteral("die Kurse im Fach %1").arg(m_fachkuerzl)
                                                      : QString();
}

void KurseFach::Event_Open()
{
    neuLaden();
    WindowToCenter(this);
}

void KurseFach::neuLaden()
{
    // After a year turn the subject's courses are shown in the new stage.
    const QString fach = Fachliste::bleibtGezeigt(m_fachJahrgang, m_fachArt, m_scope) ? m_fachkuerzl : QString();
    // Opened, brought up or reloaded for another year group: its large area,
    // held by the window alone.
    const int gross = grosserBereich(m_scope.wert());
    // Done before the tests of area() below, which choose the visible fields and the checks. A
    // window brought up for a year group of the other stage would otherwise show the wrong set of
    // fields.
    if (m_scope.art() != gross)
        m_scope.bereichSetzen(gross);
    // From here to the selection at the end no subject counts as shown, so the refill can't report
    // the old rows as unsaved input. The code to return to is already in fach.
    m_fachkuerzl.clear();
    // The higher level belongs to the main phase.
    const bool hauptphase = area() == 3;
    for (QLabel *l : m_ost)
        l->setVisible(hauptphase);
    for (QWidget *w : std::initializer_list<QWidget *> {ui->StaticText28, ui->SchN1, ui->KurseNiv1, ui->KurNiv1Stunden,
                                                        ui->Separator2, ui->Separator3})
        w->setVisible(hauptphase);
    ui->BlockLoesche->setVisible(area() != 6);

    // The course checks of the area, with their messages.
    const Jahrgang &j = m_scope.wert();
    // The checks run before the list and the rows are filled, so the window shows the state after
    // them.
    PruefSchKurse(j.name);
    if (hauptphase) {
        PruefeKurse(j, area(), EA);
        PruefeKurse(j, area(), K);
        PruefSchZahl(j, area(), K);
        PruefSchZahl(j, area(), EA);
    } else {
        PruefeKurse(j, area(), K);
        PruefSchZahl(j, area(), K);
    }
    Fachlistupdate();
    // Courses are set up for a code of the list: changed elsewhere, the
    // window shows the stored one, also when it is checked before an action.
    m_scope.haeltListen({area()}, [this] { listeGeaendert(); },
                        [this] {
                            return Fachliste::uebernehmen(ui->FachList, m_scope, m_fachkuerzl, [this] { eintragMitEingaben(); });
                        });
    // Selecting the subject is what brings the rows back: the list's signal runs FachList_Change,
    // which calls Eintrag. Until then the rows stay hidden.
    Fachliste::waehlen(ui->FachList, fach);
}

void KurseFach::listeGeaendert()
{
    // The subject shown stays chosen while the list holds its code, and
    // under its new code after a rename.
    const QString fach = m_fachkuerzl;
    const QStringList vorher = Fachliste::codes(ui->FachList);
    // Lighter than neuLaden: the area and the visible fields stay, and the checks with their
    // messages don't run again. Code and old list are copied above, because the refill loses both.
    m_fachkuerzl.clear();
    Fachlistupdate();
    Fachliste::waehlen(ui->FachList, Kuerzel::anStelle(vorher, Fachliste::codes(ui->FachList), fach));
}

void KurseFach::Fachlistupdate()
{
    Fachliste::fuellen(ui->FachList, m_scope.wert(), area());
    // Hides the rows of both levels until a subject is chosen; Eintrag shows them again.
    KurseLoesch(false);
}

// The course kind is a parameter here because the same subject has courses of two kinds. The code
// comes from m_fachkuerzl at the time of the call, so this describes the shown subject and not
// necessarily the selected row.
Kurssatz::Satz KurseFach::satz(const QString &kursArt) const { return {m_scope.jahrgang(), area(), m_fachkuerzl, kursArt}; }

QString KurseFach::gewaehltesFach() const { return Fachliste::gewaehlt(ui->FachList); }

void KurseFach::KurseLoesch(bool anzeigen)
{
    for (QLineEdit *f : {ui->KurseGK, ui->GKStunden, ui->KurNiv1Stunden, ui->KurseNiv1})
        f->clear();
    for (QLabel *l : {ui->Fachnam, ui->SchGK, ui->SchN1, ui->nichtAngezeigt})
        l->clear();
    // QWidget itself has no clear(), so the type is found by the cast. That lets one helper empty
    // and show or hide the mixed edit fields and labels of a row.
    auto zeile = [anzeigen](std::initializer_list<QWidget *> felder) {
        for (QWidget *w : felder) {
            if (auto *f = qobject_cast<QLineEdit *>(w))
                f->clear();
            else if (auto *l = qobject_cast<QLabel *>(w))
                l->clear();
            w->setVisible(anzeigen);
        }
    };
    for (int i = 0; i < ZeilenK; ++i)
        zeile({GK(i), GKS(i), GKL(i), GKBl(i)});
    for (int i = 0; i < ZeilenEA; ++i)
        zeile({KN1(i), SN1(i), LN1(i), Niv1Bl(i)});
    // The loaded state is emptied along with the fields. Empty texts then meet empty texts, no row
    // has a form, and ungespeichert finds nothing to save.
    m_zeilenK.clear();
    m_zeilenEA.clear();
    m_stundenK = {};
    m_stundenEA = {};
    m_anzahlK.clear();
    m_anzahlEA.clear();
}

std::vector<Kurssatz::Lehrer> KurseFach::lehrer(bool eA) const
{
    const std::vector<Db::Formular> &zeilen = eA ? m_zeilenEA : m_zeilenK;
    std::vector<Kurssatz::Lehrer> out;
    // Runs over the loaded forms and not over the widgets: entry i belongs to row i, and rows
    // without a course are left out. With 3 courses, 3 entries are returned although there are 13
    // rows.
    for (int i = 0; i < int(zeilen.size()); ++i)
        out.push_back({zeilen[std::size_t(i)], (eA ? LN1(i) : GKL(i))->text()});
    return out;
}

bool KurseFach::ungespeichert() const
{
    // The hidden second level in area 6 is compared too. That does no harm, as Eintrag takes its
    // loaded values from the very same fields, so they are equal.
    return ui->GKStunden->text() != m_stundenK.geladen || ui->KurNiv1Stunden->text() != m_stundenEA.geladen
        || ui->KurseGK->text() != m_anzahlK || ui->KurseNiv1->text() != m_anzahlEA || Kurssatz::geaendert(lehrer(false))
        || Kurssatz::geaendert(lehrer(true));
}

void KurseFach::folgen()
{
    // While the window handles its own action, that action does the reading afterwards. A reload
    // from here would replace the rows it is working with.
    if (m_fachkuerzl.isEmpty() || m_scope.handeltSelbst())
        return;
    m_scope.folgenOderBehalten(QStringLiteral("die Kurse im Fach %1").arg(m_fachkuerzl), [this] { Eintrag(); },
                               [this] { return uebernehmen(); });
}

bool KurseFach::uebernehmen()
{
    // Hours typed touch a change of the hours; teachers typed one of their
    // courses.
    const auto stundenGetippt = [](const Kurssatz::Stunden &s, const QLineEdit *feld) {
        // Both conditions are needed. Typed hours over an unchanged stored value are no conflict,
        // and a changed stored value under an untouched field can simply be shown.
        return feld->text() != s.geladen && !s.stand.unveraendert();
    };
    return Fachliste::aenderungUebernehmen(
        m_scope, m_fachkuerzl,
        [&] {
            // One touched field in either level is enough. The outcome tells aenderungUebernehmen
            // whether the change from elsewhere meets something the user typed.
            return Fachliste::beruehrt(Fachliste::getippt(lehrer(false), [this](int i) { return GK(i); }))
                || Fachliste::beruehrt(Fachliste::getippt(lehrer(true), [this](int i) { return KN1(i); }))
                || stundenGetippt(m_stundenK, ui->GKStunden) || stundenGetippt(m_stundenEA, ui->KurNiv1Stunden);
        },
        [this] { eintragMitEingaben(); });
}

void KurseFach::eintragMitEingaben()
{
    const auto kursK = [this](int i) { return GK(i); };
    const auto kursEA = [this](int i) { return KN1(i); };
    // The levels are collected apart, because a label is the code plus the number in both: "de1"
    // can stand in a K row and in an EA row, and one common list would mix up their teachers.
    Fachliste::Getippt getipptK = Fachliste::getippt(lehrer(false), kursK);
    Fachliste::Getippt getipptEA = Fachliste::getippt(lehrer(true), kursEA);
    // Pairs each single field with the text it was loaded with, so that a field still showing its
    // loaded text can take the new stored value.
    const Fachliste::Felder felder = Fachliste::getippteFelder({{ui->KurseGK, m_anzahlK},
                                                                {ui->KurseNiv1, m_anzahlEA},
                                                                {ui->GKStunden, m_stundenK.geladen},
                                                                {ui->KurNiv1Stunden, m_stundenEA.geladen}});
    // Register and code are copied before Eintrag replaces them; the loop below compares these old
    // values with the new ones to follow renames.
    const Lehrercodes::Register vorher = m_lehrercodes;
    const QString fach = m_fachkuerzl;
    Eintrag();
    for (Fachliste::Getippt *getippt : {&getipptK, &getipptEA}) {
        Fachliste::umbenennen(*getippt, vorher, m_lehrercodes);
        Fachliste::umbenennen(*getippt, fach, m_fachkuerzl);
    }
    // Must follow the renames: typed teachers are put back by course label, and after a rename of
    // the subject the reloaded rows carry labels with the new code.
    Fachliste::zuruecksetzen(getipptK, m_zeilenK, kursK, [this](int i) { return GKL(i); });
    Fachliste::zuruecksetzen(getipptEA, m_zeilenEA, kursEA, [this](int i) { return LN1(i); });
    Fachliste::zuruecksetzen(felder);
}

void KurseFach::FachList_Change()
{
    // An empty selection, as during a refill, keeps the present display and asks nothing.
    if (gewaehltesFach().isEmpty())
        return;
    // Another subject replaces the rows: unsaved input is asked for first.
    if (!m_scope.weiter(ui->FachList, m_fachkuerzl, 0))
        return;
    Eintrag();
}

void KurseFach::Eintrag()
{
    const QString code = gewaehltesFach();
    // Returns before anything is cleared, so without a selection the display stays as it is.
    // Callers that want it empty use KurseLoesch.
    if (code.isEmpty())
        return;
    KurseLoesch(true);
    // Set ahead of the reads, because satz() takes the code from this member.
    m_fachkuerzl = code;
    m_fachJahrgang = m_scope.jahrgang();
    m_fachArt = area();
    Db::read([&] { ui->Fachnam->setText(FachnameBl(m_scope.wert(), code, area())); });

    // Reading the courses also stores each course's counted size.
    std::vector<Kurssatz::Kurs> grund;
    std::vector<Kurssatz::Kurs> erhoeht;
    std::vector<Db::Formular> formulareK, formulareEA;
    // What the rows show is what their save writes over; a read that fails
    // leaves the saves refused.
    Db::Stand standK = Db::Stand::ungelesen();
    // In area 6 the second level is not read at all, so it starts with the default state and not
    // with the mark for a failed read, which nothing below would lift.
    Db::Stand standEA = area() == 3 ? Db::Stand::ungelesen() : Db::Stand();
    Lehrercodes::Register lehrercodes;
    const bool gelesen = Db::transaction([&] {
        grund = Kurssatz::lesen(satz(K), {K, QStringLiteral("SEKI")});
        if (area() == 3)
            erhoeht = Kurssatz::lesen(satz(EA));
        // Emptied inside the body, since the vectors outlive it and a repeated run would add the
        // same courses twice.
        formulareK.clear();
        formulareEA.clear();
        for (const Kurssatz::Kurs &k : Kurssatz::tabellenzeilen(grund, ZeilenK))
            formulareK.push_back(Kurssatz::zeile(satz(K), k));
        for (const Kurssatz::Kurs &k : Kurssatz::tabellenzeilen(erhoeht, ZeilenEA))
            formulareEA.push_back(Kurssatz::zeile(satz(EA), k));
        // The state of the hours is taken in the same transaction as the courses, so the hours
        // shown and the state they are later checked against belong together.
        standK = Kurssatz::stundenStand(satz(K));
        if (area() == 3)
            standEA = Kurssatz::stundenStand(satz(EA));
        lehrercodes = Lehrercodes::lesen();
    });
    // After a failed read the former register stays, so a later rename is still compared with
    // codes that were really read.
    if (gelesen)
        m_lehrercodes = std::move(lehrercodes);

    // One level: a row per course that exists, in the order of the
    // numbers, each labelled with its own; its hours from its base course,
    // the number of courses and the students of all its courses.
    struct Ebene {
        // A reference to grund or erhoeht. Both are locals declared above the table and outlive
        // it, but they must not be moved from before the loop and ohneZeile are done.
        const std::vector<Kurssatz::Kurs> &kurse;
        int zeilen;
        QLineEdit *anzahl;
        QLabel *schueler;
        QLineEdit *stunden;
        // Returns the widgets of a row in a fixed order: label, size, teacher, block. The casts in
        // the loop rely on it, so a change in the order has to be made in both places.
        std::function<std::array<QWidget *, 4>(int)> zeile;
    };
    const Ebene ebenen[] = {
        {grund, ZeilenK, ui->KurseGK, ui->SchGK, ui->GKStunden,
         [this](int i) { return std::array<QWidget *, 4> {GK(i), GKS(i), GKL(i), GKBl(i)}; }},
        {erhoeht, ZeilenEA, ui->KurseNiv1, ui->SchN1, ui->KurNiv1Stunden,
         [this](int i) { return std::array<QWidget *, 4> {KN1(i), SN1(i), LN1(i), Niv1Bl(i)}; }},
    };
    // The second level goes through the loop in area 6 as well. Its list is empty then, so it gets
    // the number 0 and all its rows are hidden.
    for (const Ebene &e : ebenen) {
        qint64 schueler = 0;
        bool basis = false;
        for (const Kurssatz::Kurs &k : e.kurse) {
            // Counts the base course too, before the row limit applies: sizes of 5 in the base
            // course and 20 and 18 in two others give 43.
            schueler += k.groesse;
            // The hours come from the first course with number 0. Further ones add to the sum of
            // students but don't replace the hours; without any, the field stays empty.
            if (k.nr == 0 && !basis) {
                basis = true;
                e.stunden->setText(k.stunden.toString());
            }
        }
        const std::vector<Kurssatz::Kurs> zeilen = Kurssatz::tabellenzeilen(e.kurse, e.zeilen);
        for (int i = 0; i < int(zeilen.size()); ++i) {
            const Kurssatz::Kurs &k = zeilen[std::size_t(i)];
            const auto felder = e.zeile(i);
            // The label is built from code and number, not from the row: if course 2 is missing,
            // the second row of "de" reads "de3". Typed teachers are matched by this label after a
            // reload.
            static_cast<QLineEdit *>(felder[0])->setText(code + QString::number(k.nr));
            static_cast<QLabel *>(felder[1])->setText(QString::number(k.groesse));
            static_cast<QLineEdit *>(felder[2])->setText(k.lehrer);
            static_cast<QLabel *>(felder[3])->setText(QString::number(k.block));
        }
        // The base course isn't counted: 4 courses read give 3, and an empty list gives 0 because
        // of the max.
        const int anzahl = std::max(int(e.kurse.size()) - 1, 0);
        e.anzahl->setText(QString::number(anzahl));
        e.schueler->setText(QString::number(schueler));
        for (int i = int(zeilen.size()); i < e.zeilen; ++i)
            for (QWidget *w : e.zeile(i))
                w->setVisible(false);
    }
    // Names the courses beyond the row limits of both levels in a single text, so that courses
    // without a row don't go unnoticed.
    ui->nichtAngezeigt->setText(
        Kurssatz::ohneZeileSatz(Kurssatz::ohneZeile(code, grund, ZeilenK), Kurssatz::ohneZeile(code, erhoeht, ZeilenEA)));
    m_zeilenK = std::move(formulareK);
    m_zeilenEA = std::move(formulareEA);
    // The loaded text is read back from the field, so a later comparison is between equal formats.
    // The last member, the input, stays empty here and is filled in copies when saving.
    m_stundenK = {ui->GKStunden->text(), standK, {}};
    m_stundenEA = {ui->KurNiv1Stunden->text(), standEA, {}};
    m_anzahlK = ui->KurseGK->text();
    m_anzahlEA = ui->KurseNiv1->text();
}

void KurseFach::KurseEinrichten_Action()
{
    if (!m_scope.check())
        return;
    // Lives until the method returns, so the notices of the write and of the reload at the end
    // both count as the window's own.
    const ScopeGuard::Eigenes eigenes(m_scope);
    // No subject chosen (yet, or its code was dropped): no course without
    // a subject.
    if (m_fachkuerzl.isEmpty()) {
        MsgBox(QStringLiteral("Bitte zuerst ein Fach auswählen."));
        return;
    }
    // The input goes into copies. If the save is refused, m_stundenEA and m_stundenK still
    // describe what was loaded, and the fields still count as typed.
    Kurssatz::Stunden stundenEA = m_stundenEA;
    stundenEA.eingabe = ui->KurNiv1Stunden->text();
    Kurssatz::Stunden stundenK = m_stundenK;
    stundenK.eingabe = ui->GKStunden->text();
    // Teachers typed and not saved stay in the rows of their courses.
    const auto kursK = [this](int i) { return GK(i); };
    const auto kursEA = [this](int i) { return KN1(i); };
    const Fachliste::Getippt getipptK = Fachliste::getippt(lehrer(false), kursK);
    const Fachliste::Getippt getipptEA = Fachliste::getippt(lehrer(true), kursEA);
    QStringList meldungen;
    const bool ok = Speicherstand::speichern(
        [&] {
            return Db::transaction([&] {
                // Starts empty on each run of the body, so a repeated run doesn't show its
                // messages twice.
                meldungen.clear();
                // Typed hours go only over those loaded (hours left as
                // shown are not written back), and nothing after a read
                // that failed. Checked first: the courses made below
                // change the set.
                if (area() == 3 && stundenEA.neu())
                    stundenEA.stand.pruefen();
                if (stundenK.neu())
                    stundenK.stand.pruefen();
                // Within a level the courses are set up first and typed hours are entered
                // afterwards, so the entry also reaches the courses just made. In the second level
                // it thereby replaces the four hours they start with.
                if (area() == 3) {
                    // A new higher-level course has four weekly hours.
                    meldungen << Kurssatz::einrichten(satz(EA), Kurssatz::zahl(ui->KurseNiv1->text()), 4).meldung;
                    if (stundenEA.neu())
                        Kurssatz::StundenEintrag(satz(EA), stundenEA.eingabe);
                }
                // New courses of this level start with the hours in the field, whether typed or
                // loaded. With 3 in the field and the number raised from 2 to 4, the set-up is
                // called with 4 courses and 3 hours.
                const int stunden = Kurssatz::zahl(stundenK.eingabe);
                meldungen << Kurssatz::einrichten(satz(K), Kurssatz::zahl(ui->KurseGK->text()), stunden).meldung;
                if (stundenK.neu())
                    Kurssatz::StundenEintrag(satz(K), stundenK.eingabe);
            });
        },
        [this] { Eintrag(); }, ungespeichert());
    // Refused: the window was loaded again ("Neu laden") or keeps what it
    // loaded and what the user typed; a refresh after a failed press would
    // fail the same way.
    if (!ok)
        return;
    // Shown once the transaction is over, so a waiting dialog doesn't keep it open. Each level can
    // leave one message; empty ones are skipped.
    for (const QString &m : std::as_const(meldungen))
        if (!m.isEmpty())
            MsgBox(m);
    Eintrag();
    // Eintrag has just replaced the rows, so the teachers collected before the write are put back
    // now. They remain unsaved input, as this action doesn't store teachers.
    Fachliste::zuruecksetzen(getipptK, m_zeilenK, kursK, [this](int i) { return GKL(i); });
    Fachliste::zuruecksetzen(getipptEA, m_zeilenEA, kursEA, [this](int i) { return LN1(i); });
}

void KurseFach::speichern_Action() { speichernWL(); }

void KurseFach::speichernWL()
{
    // The save is handed over as a callback too, which allows the guard to start it again after it
    // has dealt with what held it up.
    if (!m_scope.speichernPruefen([this] { speichernWL(); }))
        return;
    const ScopeGuard::Eigenes eigenes(m_scope);
    if (m_fachkuerzl.isEmpty())
        return;
    // Each shown row's teacher for the course the row stands for; only
    // what the user changed is written, over what the window loaded.
    const std::vector<Kurssatz::Lehrer> lehrerEA = lehrer(true);
    const std::vector<Kurssatz::Lehrer> lehrerK = lehrer(false);
    Kurssatz::Stunden stundenEA = m_stundenEA;
    stundenEA.eingabe = ui->KurNiv1Stunden->text();
    Kurssatz::Stunden stundenK = m_stundenK;
    stundenK.eingabe = ui->GKStunden->text();
    const bool gespeichert = Speicherstand::speichern(
        [&] {
            // Both levels go into one transaction, so a conflict in the K courses also takes back
            // the EA teachers and hours written just before.
            return Db::transaction([&] {
                if (area() == 3)
                    Kurssatz::speichern(satz(EA), lehrerEA, &stundenEA);
                Kurssatz::speichern(satz(K), lehrerK, &stundenK);
            });
        },
        [this] { Eintrag(); }, ungespeichert());
    // The rows show what is stored now, and their next save writes over it.
    if (gespeichert)
        Eintrag();
}

void KurseFach::leerenGKFach_Action()
{
    if (!m_scope.check())
        return;
    const ScopeGuard::Eigenes eigenes(m_scope);
    const bool alle = ui->alle->isChecked();
    if (!alle && m_fachkuerzl.isEmpty()) {
        MsgBox(QStringLiteral("Bitte zuerst ein Fach auswählen."));
        return;
    }
    const QString jahrgang = QStringLiteral(" des Jahrgangs ") + m_scope.jahrgang();
    if (ConfirmDelete(alle ? QStringLiteral("en die Kurszuordnungen in allen Fächern bei den Schülern") + jahrgang
                           : QStringLiteral(" die Kurszuordnung im Fach ") + m_fachkuerzl + QStringLiteral(" bei allen Schülern")
                                 + jahrgang)) {
        // Starts with the shown subject and is replaced by the codes of the list when all are
        // ticked. The check above makes sure that the single code isn't empty.
        QStringList faecher {m_fachkuerzl};
        if (alle) {
            faecher.clear();
            for (int i = 0; i < ui->FachList->topLevelItemCount(); ++i)
                faecher << ui->FachList->topLevelItem(i)->text(0);
        }
        // One action: a failure leaves every subject as it was.
        Db::transaction([&] {
            for (const QString &f : std::as_const(faecher))
                KurseSchueler::BasiskurseAusWahlen(m_scope.jahrgang(), area(), f);
        });
    }
    // Reached after a declined question as well. Input the user typed survives the reload either
    // way.
    eintragMitEingaben();
}

void KurseFach::BlockLoesche_Action()
{
    if (!m_scope.check())
        return;
    const ScopeGuard::Eigenes eigenes(m_scope);
    QStringList faecher;
    if (ui->alle->isChecked()) {
        // Takes the codes from the list as filled, which check() has just compared with the stored
        // one, so no subject outside the list is touched.
        for (int i = 0; i < ui->FachList->topLevelItemCount(); ++i)
            faecher << ui->FachList->topLevelItem(i)->text(0);
    } else if (!gewaehltesFach().isEmpty()) {
        faecher << gewaehltesFach();
    } else {
        return;
    }
    Db::transaction([&] {
        for (const QString &f : std::as_const(faecher)) {
            // Written out and not taken from satz(), which describes the shown subject alone,
            // while this loop goes through several codes.
            Kurssatz::bloeckeLoeschen({m_scope.jahrgang(), area(), f, K});
            if (area() == 3)
                Kurssatz::bloeckeLoeschen({m_scope.jahrgang(), area(), f, EA});
        }
    });
    // The block numbers in the rows are out of date after the deletion, so the subject is read
    // again; teachers, hours and numbers typed but not saved are put back.
    eintragMitEingaben();
}

void KurseFach::AutoButton2_Action() { druck3(false); }
void KurseFach::AutoButton3_Action() { druck3(true); }

// Common to both print buttons, which differ in the preview flag alone.
void KurseFach::druck3(bool vorschau)
{
    if (!m_scope.check())
        return;
    // Without a subject there is nothing to print, and no earlier pages
    // are shown either: it is said.
    const QString code = gewaehltesFach();
    if (code.isEmpty()) {
        MsgBox(QStringLiteral("Bitte zuerst ein Fach auswählen."));
        return;
    }
    const int bereich = area();
    const QString jahrgang = m_scope.jahrgang();
    // Year group, code and area are captured by value, so drawing doesn't depend on the window or
    // on a selection changed in the meantime.
    Drucken::druckeMitSpeichertest(
        [jahrgang, code, bereich](QPainter *&g, qint64 w, qint64 h) { KursUeb(g, w, h, jahrgang, code, bereich); }, vorschau,
        2.0);
}

bool KurseFach::Vermerke1_MouseDown(int, int)
{
    ShowMessage(QStringLiteral("\nDie Wahlen für das Fach werden erneut ausgewertet (Fach, Niveau)\n"
                               "und der Basiskurs neu eingerichtet, wobei alle Kurszugehörigkeiten und bestehenden\n"
                               "Blockungen gelöscht werden !! Die Kurse des Faches müssen neu geblockt werden.\n\n"));
    return false;
}

// Closing also destroys the window because of WA_DeleteOnClose, so nothing may use its members
// after this call has taken effect.
void KurseFach::AusgangWin_Action() { close(); }

bool KurseFach::eventFilter(QObject *watched, QEvent *event)
{
    // The picture is a label without a click signal. The event is passed on to the base class
    // afterwards, so the handler's own return value has no influence on its delivery.
    if (watched == ui->Vermerke1 && event->type() == QEvent::MouseButtonPress)
        Vermerke1_MouseDown(0, 0);
    return QWidget::eventFilter(watched, event);
}
