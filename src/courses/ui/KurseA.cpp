/*
 * Shows a fixed grid of course rows by class columns, keeps unsaved marks, teachers and course
 * numbers apart from the data last read, and merges the two when stored data changes elsewhere.
 * Neu reads columns, subjects and counts first, because updateKurse reads the course rows with
 * those columns and subject codes. getippt finds the user's input by comparing the fields with the
 * last read, and uebernehmen reads everything again and lays that input over it. Both saving
 * actions run their transaction under ScopeGuard::Eigenes, and the signal handlers step back while
 * m_scope.handeltSelbst() holds.
 */
#include "courses/ui/KurseA.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"
#include "common/ui/AutoButton.h"
#include "common/ui/BevelButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/Wartecursor.h"
#include "common/ui/WindowHelpers.h"
#include "reports/Fachnamen.h"
#include "yeargroups/Kuerzel.h"
#include "ui_KurseA.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

#include <optional>
#include <type_traits>

using namespace globalsModule;
using namespace KurseAGitter;

// A QPointer becomes null by itself when the window is destroyed, so no code has to reset it after
// a close.
QPointer<KurseA> KurseA::s_instance;

namespace {

// The grid's places; its spacings are irregular. Class column j of the
// labels and counts stands at 130 + 38 j.
constexpr int spalteLinks(int j) { return 130 + 38 * j; }
// The steps between cells are 37, 38 or 40, so spalteLinks cannot replace this table: column 5
// stands at 318 here, while spalteLinks(5) gives 320.
constexpr std::array<int, Spalten> zellenLinks = {131, 169, 207, 244, 281, 318, 358, 396, 434, 472, 510, 548};
constexpr std::array<int, Zeilen> zellenOben = {173, 201, 229, 257, 285, 313, 341, 369, 397, 425, 453, 481, 512};
constexpr std::array<int, Zeilen> kursOben = {173, 204, 232, 260, 288, 316, 344, 372, 400, 428, 456, 484, 515};
constexpr std::array<int, Zeilen> lehrerOben = {174, 202, 231, 259, 286, 315, 343, 371, 399, 427, 455, 483, 514};
constexpr std::array<int, Faecher> zaehlOben = {36, 61, 86, 110};
constexpr std::array<int, Faecher> kursZahlOben = {34, 60, 85, 110};
constexpr int fachOben(int s) { return 38 + 25 * s; }

// Element i of an array, made like its element 0 from the layout.
template <class T>
void klone(QWidget *fenster, const QString &name, int i, const QPoint &ort)
{
    // The lookup needs both the object name and the type T to match, so element 0 must exist in
    // the layout as exactly this kind of widget.
    T *muster = fenster->findChild<T *>(name + QStringLiteral("_0"));
    if (!muster)
        return; // reported when the array is built
    // For i = 0 nothing is created; the layout's own widget is just moved to its place.
    T *c = muster;
    if (i > 0) {
        // The window is the parent and therefore deletes the copy. Copies are made in the
        // constructor, before the window is shown, so they appear together with it.
        c = new T(fenster);
        c->setObjectName(name + QLatin1Char('_') + QString::number(i));
        c->setStyleSheet(muster->styleSheet());
        c->setFocusPolicy(muster->focusPolicy());
        c->resize(muster->size());
        // With if constexpr the branch for another type is not compiled, so T needs to have only
        // the functions of its own branch.
        if constexpr (std::is_same_v<T, QLabel>) {
            c->setAlignment(muster->alignment());
        } else if constexpr (std::is_same_v<T, BevelButton>) {
            c->setText(muster->text());
            c->setCheckable(muster->isCheckable());
        }
    }
    c->move(ort);
}

QString texteDerListe(const QString &satz, const QStringList &namen)
{
    // An empty list gives an empty string, which hinweiseZeigen removes, so no heading stands
    // without names.
    return namen.isEmpty() ? QString() : satz + namen.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// Replaces the text colour instead of adding one more, so the style sheet does not grow with
// repeated calls. The pattern matches "color:" only at the start or after a semicolon and so
// leaves "background-color:" alone. "font: x; color: #000000;" becomes "font: x;" and then "font:
// x; color: #ff0000;". The style has to consist of bare declarations, each ended by a semicolon,
// because the new colour is appended directly.
void faerbe(QWidget *w, const QColor &farbe)
{
    QString stil = w->styleSheet();
    static const QRegularExpression alt(QStringLiteral("(^|;)\\s*color:[^;]*;?"));
    stil.replace(alt, QStringLiteral("\\1"));
    w->setStyleSheet(stil + QStringLiteral(" color: %1;").arg(farbe.name()));
}

} // namespace

KurseA *KurseA::existing() { return s_instance.data(); }

KurseA *KurseA::instance()
{
    if (!s_instance) {
        // s_instance is set only when the constructor has returned, so existing() still gives
        // nullptr while the first reading and its hints run.
        s_instance = new KurseA(ProgramWindow::frame());
        s_instance->show();
    }
    return s_instance.data();
}

KurseA::KurseA(QWidget *parent) : QWidget(parent, ProgramWindow::flags()), ui(std::make_unique<Ui::KurseA>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(779, 557);
    // Needs the elements 0 that setupUi has made, and must come before the control arrays, which
    // take in the copies by name.
    zellenBauen();
    m_kl = ControlArray<QLabel>(this, QStringLiteral("Kl"), 0, Spalten - 1);
    m_kl1 = ControlArray<QLabel>(this, QStringLiteral("Kl1"), 0, Spalten - 1);
    m_f = ControlArray<QLabel>(this, QStringLiteral("F"), 0, Faecher - 1);
    m_kurs = ControlArray<QLabel>(this, QStringLiteral("Kurs"), 0, Zeilen - 1);
    for (int s = 0; s < Faecher; ++s)
        m_w[std::size_t(s)] = ControlArray<QLineEdit>(this, QStringLiteral("W%1").arg(s + 1), 0, Spalten - 1);
    m_ku = ControlArray<QLineEdit>(this, QStringLiteral("Ku"), 0, Faecher - 1);
    m_sch = ControlArray<QLineEdit>(this, QStringLiteral("Sch"), 0, Faecher - 1);
    m_l = ControlArray<QLineEdit>(this, QStringLiteral("L"), 0, Zeilen - 1);
    for (int k = 0; k < Zeilen; ++k) {
        m_k[std::size_t(k)] = ControlArray<BevelButton>(this, QStringLiteral("K%1").arg(k + 1), 0, Spalten - 1);
        // k is captured by value, since the loop variable is gone when a click arrives; the array
        // supplies the column j. Object names count from 1, so row k = 0 is K1.
        m_k[std::size_t(k)].connect(&QPushButton::clicked, [this, k](int j) { K_Action(k, j); });
    }
    // Uses the accessors of the arrays, so all of them must be built by now.
    tabFolge();

    for (QToolButton *b : {ui->KuEinr, ui->KuSpeichern})
        Bilder::setzeIcon(b, Bilder::DataIn());
    ui->AusgangWin->setBackdrop(Bilder::Exit1());
    connect(ui->KuEinr, &QToolButton::clicked, this, &KurseA::KuEinr_Action);
    connect(ui->KuSpeichern, &QToolButton::clicked, this, &KurseA::KuSpeichern_Action);
    connect(ui->AusgangWin, &AutoButton::Action, this, &KurseA::AusgangWin_Action);

    // The cells open unmarked before the window fills them.
    for (int k = 0; k < Zeilen; ++k)
        for (int j = 0; j < Spalten; ++j)
            K_Open(k, j);
    // The grid is filled before the follows below are registered, so their handlers find a loaded
    // state against which input can be compared.
    Event_Open();
    // The subject rows are the area's list, and courses are set up for
    // them: changed elsewhere, the grid shows the stored one, with what was
    // typed for subjects it still holds (a renamed one under its new code).
    m_scope.haeltListen({m_scope.art()}, [this] { listeGeaendert(); }, [this] { return allesUebernehmen(); });
    // Its follows read the year group by name: one made anew (an import)
    // is the one it shows afterwards.
    m_scope.folgtNeuAngelegtem();
    // What its save checks (the area's courses, the year group's classes),
    // changed elsewhere: the grid shows it, with what was typed where that
    // is still possible.
    m_scope.folgtGelesenem([this] { return m_geladen.kurseUndKlassen; }, [this] { neuLesen(); },
                           [this] { return allesUebernehmen(); });
    // An empty year group and area 0 act as wildcards. A signal with this window's year group but
    // the other area is ignored, one with an empty year group and area 0 is followed.
    connect(&ProgramSignals::instance(), &ProgramSignals::kurseGeaendert, this, [this](const QString &jahrgang, int art) {
        if ((jahrgang.isEmpty() || jahrgang == m_scope.jahrgang()) && (art == 0 || art == m_scope.art()))
            folgen();
    });
    connect(&ProgramSignals::instance(), &ProgramSignals::lehrerGeaendert, this, &KurseA::folgen);
    // Students added, moved or deleted: the classes (columns) and counts
    // are read anew, the marks staying with their classes.
    connect(&ProgramSignals::instance(), &ProgramSignals::schuelerGeaendert, this, [this](const QString &jahrgang) {
        // The second test ignores signals that arrive while the window itself is storing; its own
        // actions refresh the grid afterwards.
        if (jahrgang != m_scope.jahrgang() || m_scope.handeltSelbst())
            return;
        m_scope.folgenOderBehalten(QStringLiteral("die Schüler und Klassen des Jahrgangs %1").arg(jahrgang),
                                   [this] { neuLesen(); }, [this] { return allesUebernehmen(); });
    });
}

KurseA::~KurseA() = default;

// Each array grows out of its element 0, so W1_0 yields W1_1 to W1_11. The cells of column 0 are
// not touched here and stay where the layout has them.
void KurseA::zellenBauen()
{
    for (int j = 0; j < Spalten; ++j) {
        klone<QLabel>(this, QStringLiteral("Kl"), j, {spalteLinks(j), 11});
        klone<QLabel>(this, QStringLiteral("Kl1"), j, {spalteLinks(j), 144});
        for (int s = 0; s < Faecher; ++s)
            klone<QLineEdit>(this, QStringLiteral("W%1").arg(s + 1), j, {spalteLinks(j), zaehlOben[std::size_t(s)]});
        // Only the first cell of the first row stands a point further left.
        for (int k = 0; k < Zeilen; ++k)
            if (j > 0)
                klone<BevelButton>(this, QStringLiteral("K%1").arg(k + 1), j, {zellenLinks[std::size_t(j)], zellenOben[std::size_t(k)]});
    }
    for (int s = 0; s < Faecher; ++s) {
        klone<QLabel>(this, QStringLiteral("F"), s, {20, fachOben(s)});
        klone<QLineEdit>(this, QStringLiteral("Sch"), s, {596, zaehlOben[std::size_t(s)]});
        klone<QLineEdit>(this, QStringLiteral("Ku"), s, {643, kursZahlOben[std::size_t(s)]});
    }
    for (int k = 0; k < Zeilen; ++k) {
        klone<QLabel>(this, QStringLiteral("Kurs"), k, {20, kursOben[std::size_t(k)]});
        klone<QLineEdit>(this, QStringLiteral("L"), k, {595, lehrerOben[std::size_t(k)]});
    }
    // The class labels over the grid lie above the separator line.
    for (int j = 0; j < Spalten; ++j)
        if (QLabel *l = findChild<QLabel *>(QStringLiteral("Kl1_%1").arg(j)))
            l->raise();
}

void KurseA::tabFolge()
{
    // Only the text fields take the focus: the counts column by column (the
    // last column from the bottom up, at the end), the course counts, the
    // teachers of rows 1 to 12, the totals, the teacher of row 13.
    QList<QWidget *> folge;
    for (int j = 0; j < Spalten - 1; ++j)
        for (int s = 0; s < Faecher; ++s)
            folge << W(s, j);
    for (int s = 0; s < Faecher; ++s)
        folge << Ku(s);
    for (int k = 0; k < Zeilen - 1; ++k)
        folge << L(k);
    for (int s = 0; s < Faecher; ++s)
        folge << Sch(s);
    folge << L(Zeilen - 1);
    for (int s = Faecher - 1; s >= 0; --s)
        folge << W(s, Spalten - 1);
    // The accessors give nullptr for an element that was not found, and setTabOrder needs two real
    // widgets.
    folge.removeAll(nullptr);
    // The pairs must be set from front to back, since each call places the second widget directly
    // after the first.
    for (int i = 1; i < folge.size(); ++i)
        setTabOrder(folge.at(i - 1), folge.at(i));
}

QLineEdit *KurseA::W(int zeile, int i) const
{
    return zeile >= 0 && zeile < Faecher ? m_w[std::size_t(zeile)].value(i) : nullptr;
}

BevelButton *KurseA::K(int zeile, int i) const
{
    return zeile >= 0 && zeile < Zeilen ? m_k[std::size_t(zeile)].value(i) : nullptr;
}

bool KurseA::Pruefe1(int k, int j) const
{
    return k >= 0 && k < Zeilen && j >= 0 && j < Spalten && m_marken[std::size_t(k)][std::size_t(j)];
}

// ---- Opening ----

void KurseA::Event_Open()
{
    Db::read([this] {
        Neu();
        updateKurse();
    });
    // The colouring compares the counts from Neu with the rows and marks from updateKurse, so it
    // has to follow both.
    pruefeKlasseKurs();
    WindowToCenter(this);
    hinweiseZeigen();
}

void KurseA::listeGeaendert()
{
    // Numbers of courses typed but not set up belonged to the old rows.
    neuLesen();
}

void KurseA::Neu()
{
    m_spalten = klassenspalten(m_scope.jahrgang());
    m_faecher = faecherzeilen(m_scope.wert(), m_scope.art());
    // The counts are taken for exactly these codes and columns: n[s][j] belongs to codes[s] and
    // spalten[j]. Whoever reads one of the three anew must read the counts anew too.
    m_zahlen = zaehlen(m_scope.jahrgang(), m_scope.art(), m_faecher.codes, m_spalten.spalten);
    zeigeOben();
}

void KurseA::zeigeOben()
{
    // Area 4 is titled A1 and every other value A 2; the texts for the guard make the same
    // distinction.
    const int area = m_scope.art();
    setWindowTitle(area == 4 ? QStringLiteral("Wahlpflichtbereich A1") : QStringLiteral("Wahlpflichtbereich A 2"));
    const int klassen = int(m_spalten.spalten.size());
    const int faecher = int(m_faecher.codes.size());

    for (int j = 0; j < Spalten; ++j) {
        // Columns past the last class are emptied and hidden: with 5 classes, columns 0 to 4 show
        // and 5 to 11 do not.
        const bool da = j < klassen;
        const QString name = da ? m_spalten.spalten[std::size_t(j)].kurz : QString();
        Kl(j)->setText(name);
        Kl1(j)->setText(name);
        Kl(j)->setVisible(da);
        Kl1(j)->setVisible(da);
        for (int s = 0; s < Faecher; ++s) {
            W(s, j)->setText(da ? QString::number(m_zahlen.n[std::size_t(s)][std::size_t(j)]) : QString());
            W(s, j)->setVisible(zaehlfeldSichtbar(s, j, faecher, klassen));
        }
        // This shows the cells of all course rows, including rows without a course. zeigeKurse
        // hides those again and therefore has to run after zeigeOben.
        for (int k = 0; k < Zeilen; ++k)
            K(k, j)->setVisible(da);
    }
    // The subjects named once per run, a missing name said once.
    Berichte::Fachnamen namen(m_scope.jahrgang());
    for (int s = 0; s < Faecher; ++s) {
        const bool da = fachzeileSichtbar(s, faecher);
        F(s)->setText(da ? namen.nameImBereich(m_faecher.codes.at(s), area) : QString());
        Sch(s)->setText(QString::number(m_zahlen.summe[std::size_t(s)]));
        for (QWidget *w : std::initializer_list<QWidget *> {F(s), Sch(s), Ku(s)})
            w->setVisible(da);
    }
    namen.meldeFehlende();
}

// Drops what was typed: zeigeKurse overwrites teachers, marks and course numbers with the stored
// values. To keep input, use uebernehmen.
void KurseA::neuLesen()
{
    Db::read([this] {
        Neu();
        EintragLoesch();
        updateKurse();
    });
    pruefeKlasseKurs();
    hinweiseZeigen();
}

// Collects only differences from the last read, keyed by course number and subject code instead of
// row, so the input finds its place again when rows move. A stored teacher "AB" overtyped with
// "CD" gives one entry "CD"; an emptied field gives an entry with an empty text, which also counts
// as input.
KurseA::Getippt KurseA::getippt() const
{
    Getippt g;
    for (std::size_t k = 0; k < m_raster.zeilen.size() && int(k) < Zeilen; ++k) {
        const Kurszeile &z = m_raster.zeilen[k];
        if (L(int(k))->text() != z.lehrer)
            g.lehrer.insert(z.nummer, L(int(k))->text());
        // The whole row is recorded as soon as one mark differs. Class bits are stored instead of
        // column indexes, because columns can shift. A row with all marks removed gives an empty
        // list, which is not the same as no entry.
        if (m_marken[k] != m_raster.marken[k]) {
            QList<int> bits;
            for (std::size_t c = 0; c < m_spalten.spalten.size() && int(c) < Spalten; ++c)
                if (m_marken[k][c])
                    bits << m_spalten.spalten[c].bit;
            g.marken.insert(z.nummer, bits);
        }
    }
    for (int s = 0; s < Faecher && s < m_faecher.codes.size(); ++s)
        if (Ku(s)->text() != m_kursZahlGezeigt[std::size_t(s)])
            g.kursZahl.insert(m_faecher.codes.at(s), Ku(s)->text());
    return g;
}

bool KurseA::ungespeichert() const { return !getippt().leer(); }

QString KurseA::ungespeicherteEingaben() const
{
    // With all three kinds of input in area 4 the result is "die Klassen und Lehrer der Kurse und
    // die Zahl der Kurse im Bereich A1".
    const Getippt g = getippt();
    QStringList teile;
    if (!g.marken.isEmpty())
        teile << QStringLiteral("Klassen");
    if (!g.lehrer.isEmpty())
        teile << QStringLiteral("Lehrer");
    QStringList was;
    if (!teile.isEmpty())
        was << QStringLiteral("die %1 der Kurse").arg(teile.join(QStringLiteral(" und ")));
    if (!g.kursZahl.isEmpty())
        was << QStringLiteral("die Zahl der Kurse");
    if (was.isEmpty())
        return {};
    return was.join(QStringLiteral(" und ")) + (m_scope.art() == 4 ? QStringLiteral(" im Bereich A1") : QStringLiteral(" im Bereich A2"));
}

void KurseA::eingabenSpeichern()
{
    // The numbers of courses are set up first; the rows typed keep their
    // input through it.
    if (!getippt().kursZahl.isEmpty())
        KuEinr_Action();
    // Collected again, because KuEinr_Action has reloaded the grid and may have dropped input
    // whose course is gone.
    const Getippt g = getippt();
    if (!g.lehrer.isEmpty() || !g.marken.isEmpty())
        KuSpeichern_Action();
}

// Reads into local variables and replaces the members only after all input has been checked. A
// strict refusal thus leaves grid and members as they were; after a failed read only m_geladen is
// reset.
bool KurseA::uebernehmen(const Getippt &g, bool streng)
{
    const QString jahrgang = m_scope.jahrgang();
    const int area = m_scope.art();
    Klassenspalten spalten;
    Faecherzeilen faecher;
    Zahlen zahlen;
    Kursraster raster;
    Geladen geladen;
    Lehrercodes::Register lehrercodes;
    if (!Db::read([&] {
            spalten = klassenspalten(jahrgang);
            faecher = faecherzeilen(m_scope.wert(), area);
            zahlen = zaehlen(jahrgang, area, faecher.codes, spalten.spalten);
            raster = kursraster(jahrgang, area, faecher.codes, spalten.spalten);
            geladen = laden(jahrgang, area, raster.zeilen);
            lehrercodes = Lehrercodes::lesen();
        })) {
        // What the grid shows is no longer known to be stored.
        m_geladen = {Db::Stand::ungelesen(), {}};
        return false;
    }
    // Gives the grid row of a course, or -1 when the course is gone or lies beyond the last row,
    // where there are no fields for its input.
    const auto zeileVon = [](const std::vector<Kurszeile> &zeilen, qint64 nummer) {
        for (std::size_t k = 0; k < zeilen.size() && int(k) < Zeilen; ++k)
            if (zeilen[k].nummer == nummer)
                return int(k);
        return -1;
    };
    // A reference to the rows as last read, needed to tell what changed since. It must not be used
    // once m_raster is replaced further down.
    const std::vector<Kurszeile> &alt = m_raster.zeilen;
    std::array<QString, Zeilen> lehrer;
    for (std::size_t k = 0; k < raster.zeilen.size() && int(k) < Zeilen; ++k)
        lehrer[k] = raster.zeilen[k].lehrer;
    Marken marken = raster.marken;
    for (auto it = g.lehrer.cbegin(); it != g.lehrer.cend(); ++it) {
        const int k = zeileVon(raster.zeilen, it.key());
        const int a = zeileVon(alt, it.key());
        // Three values decide: teacher as last read, as stored now and as typed. If "AB" was read,
        // "CD" typed and "EF" is stored now, the input conflicts: strict refuses, otherwise "EF"
        // stays. If "CD" is stored now, both sides agree and nothing is lost.
        const QString jetzt = k < 0 ? QString() : raster.zeilen[std::size_t(k)].lehrer;
        // A teacher typed before his teacher got another code stands for
        // that teacher: saved as typed, it would name no one.
        const QString getippt = Lehrercodes::umbenannt(m_lehrercodes, lehrercodes, it.value());
        // Its course gone, or its teacher stored changed meanwhile.
        if (k < 0 || (a >= 0 && jetzt != alt[std::size_t(a)].lehrer && jetzt != getippt)) {
            if (streng)
                return false;
            continue;
        }
        lehrer[std::size_t(k)] = getippt;
    }
    for (auto it = g.marken.cbegin(); it != g.marken.cend(); ++it) {
        const int k = zeileVon(raster.zeilen, it.key());
        const int a = zeileVon(alt, it.key());
        std::array<bool, Spalten> zeile {};
        bool ohneSpalte = false;
        // Each bit is looked up in the new columns, so a mark follows its class when another class
        // has been added before it. A bit without a column is only noted here and judged below.
        for (const int bit : it.value()) {
            int c = 0;
            while (c < int(spalten.spalten.size()) && c < Spalten && spalten.spalten[std::size_t(c)].bit != bit)
                ++c;
            if (c < int(spalten.spalten.size()) && c < Spalten)
                zeile[std::size_t(c)] = true;
            else
                ohneSpalte = true;
        }
        // A changed stored mask is a conflict only if it also differs from what the typed marks
        // would give. Read as 1 and stored now as 3, typed marks giving 3 are accepted, while
        // marks giving 5 are not.
        const bool anderswo = k >= 0 && a >= 0 && raster.zeilen[std::size_t(k)].maske != alt[std::size_t(a)].maske
            && raster.zeilen[std::size_t(k)].maske != maske(zeile, spalten.spalten);
        if (k < 0 || ohneSpalte || anderswo) {
            if (streng)
                return false;
            // In the lenient case a vanished course or a conflict leaves the stored row standing.
            // If merely a class has lost its column, the remaining typed marks are still taken.
            if (k < 0 || anderswo)
                continue;
        }
        marken[std::size_t(k)] = zeile;
    }
    // The optional separates a field that was not touched from one that was emptied; the latter
    // has to be put back as empty.
    std::array<std::optional<QString>, Faecher> kursZahl;
    for (auto it = g.kursZahl.cbegin(); it != g.kursZahl.cend(); ++it) {
        // The typed code belongs to the old list and is first translated to the new one, so a
        // renamed subject keeps its number. A subject that is gone gives index -1.
        const int s = int(faecher.codes.indexOf(Kuerzel::anStelle(m_faecher.codes, faecher.codes, it.key())));
        if (s < 0 || s >= Faecher) {
            if (streng)
                return false;
            continue;
        }
        kursZahl[std::size_t(s)] = it.value();
    }

    // Nothing can refuse from here on. The old codes and rows were needed for the comparisons
    // above, so the members may not be replaced earlier.
    m_spalten = std::move(spalten);
    m_faecher = std::move(faecher);
    m_zahlen = zahlen;
    m_raster = std::move(raster);
    m_geladen = std::move(geladen);
    m_lehrercodes = std::move(lehrercodes);
    // Elsewhere zeigeOben runs through Neu inside a caller's read; called directly, it gets its
    // own.
    Db::read([this] { zeigeOben(); });
    // Puts the stored values into all fields and must come before the typed ones are laid over
    // them. m_raster and m_kursZahlGezeigt then hold the stored state, so getippt still reports
    // the restored input as unsaved.
    zeigeKurse();
    for (std::size_t k = 0; k < m_raster.zeilen.size() && int(k) < Zeilen; ++k) {
        L(int(k))->setText(lehrer[k]);
        m_marken[k] = marken[k];
        for (int j = 0; j < Spalten; ++j)
            zeigeMarke(int(k), j);
    }
    for (int s = 0; s < Faecher; ++s)
        if (kursZahl[std::size_t(s)])
            Ku(s)->setText(*kursZahl[std::size_t(s)]);
    pruefeKlasseKurs();
    m_scope.markeZeigen();
    return true;
}

bool KurseA::allesUebernehmen()
{
    if (!uebernehmen(getippt(), true))
        return false;
    // Reached only after a successful merge; a refusal returns without a message from here.
    hinweiseZeigen();
    return true;
}

void KurseA::folgen()
{
    if (m_scope.handeltSelbst())
        return;
    // Hands over two ways: a plain reading of the course rows, which overwrites input, and a
    // strict merge, which keeps it or refuses. The plain way leaves columns, subjects and counts
    // as they are.
    m_scope.folgenOderBehalten(QStringLiteral("die Kurse des Bereichs %1").arg(m_scope.art() == 4 ? QStringLiteral("A1") : QStringLiteral("A2")),
                               [this] {
                                   Db::read([this] { updateKurse(); });
                                   pruefeKlasseKurs();
                               },
                               [this] { return uebernehmen(getippt(), true); });
}

void KurseA::updateKurse()
{
    // Read together with the rows, since uebernehmen compares this register with a newer one to
    // recognise a typed code that was renamed.
    m_lehrercodes = Lehrercodes::lesen();
    m_raster = kursraster(m_scope.jahrgang(), m_scope.art(), m_faecher.codes, m_spalten.spalten);
    // A read that fails leaves the save refused.
    m_geladen = {Db::Stand::ungelesen(), {}};
    m_geladen = laden(m_scope.jahrgang(), m_scope.art(), m_raster.zeilen);
    zeigeKurse();
}

void KurseA::zeigeKurse()
{
    // A subject without courses shows no number.
    for (int s = 0; s < Faecher; ++s) {
        Ku(s)->setText(m_raster.kursZahl[std::size_t(s)]);
        // The text is read back from the field, so the later comparison in getippt sees exactly
        // what the field showed and takes nothing else for input.
        m_kursZahlGezeigt[std::size_t(s)] = Ku(s)->text();
    }
    const int klassen = int(m_spalten.spalten.size());
    for (int k = 0; k < Zeilen; ++k) {
        const bool da = k < int(m_raster.zeilen.size());
        if (da) {
            const Kurszeile &z = m_raster.zeilen[std::size_t(k)];
            Kurs(k)->setText(z.label());
            faerbe(Kurs(k), farbe(z.rang));
            L(k)->setText(z.lehrer);
            m_marken[std::size_t(k)] = m_raster.marken[std::size_t(k)];
            for (int j = 0; j < Spalten; ++j)
                zeigeMarke(k, j);
        }
        // A hidden row keeps its texts and marks; nothing reads them.
        Kurs(k)->setVisible(da);
        L(k)->setVisible(da);
        // A cell needs both a course in its row and a class in its column.
        for (int j = 0; j < Spalten; ++j)
            K(k, j)->setVisible(da && j < klassen);
    }
}

// Resets only the checked state of the buttons. The marks themselves are in m_marken and are not
// changed here.
void KurseA::EintragLoesch()
{
    for (int k = 0; k < Zeilen; ++k)
        for (int j = 0; j < Spalten; ++j)
            if (BevelButton *b = K(k, j))
                b->setChecked(false);
}

// Uses the marks as they stand in the grid, stored or not. Black is set explicitly so that a field
// red from an earlier pass is reset. It runs after reading and merging; a click on a cell does not
// start it.
void KurseA::pruefeKlasseKurs()
{
    const int klassen = int(m_spalten.spalten.size());
    const Rot rot = ungedeckt(m_zahlen, m_faecher.codes, m_raster.zeilen, m_marken, klassen);
    for (int j = 0; j < klassen && j < Spalten; ++j)
        for (int s = 0; s < Faecher; ++s)
            faerbe(W(s, j), rot[std::size_t(s)][std::size_t(j)] ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

void KurseA::hinweiseZeigen()
{
    QStringList saetze;
    saetze << texteDerListe(QStringLiteral("Ohne Spalte im Raster (nur die Ordnungsbuchstaben a bis l, höchstens %1 Klassen): ")
                                .arg(Spalten),
                            m_spalten.ohneSpalte);
    saetze << texteDerListe(QStringLiteral("Ohne Zeile im Raster (höchstens %1 Fächer): ").arg(Faecher), m_faecher.ohneZeile);
    saetze << texteDerListe(QStringLiteral("Ohne Zeile im Raster (höchstens %1 Kurse): ").arg(Zeilen), m_raster.ohneZeile);
    saetze << texteDerListe(QStringLiteral("Kurse mit Klassen ohne Spalte im Raster (Ordnungsbuchstaben), die beim Speichern "
                                           "aus dem Kurs entfallen: "),
                            m_raster.ohneSpalte);
    saetze.removeAll(QString());
    if (!saetze.isEmpty())
        MsgBox(saetze.join(QLatin1Char('\n')));
}

// ---- Marker cells ----

void KurseA::zeigeMarke(int k, int j)
{
    // The icon is derived from m_marken, so every change of a mark has to be followed by this
    // call. The empty pixmap removes the icon.
    Bilder::setzeIcon(K(k, j), Pruefe1(k, j) ? Bilder::sehrrot() : QPixmap());
}

void KurseA::K_Open(int k, int j)
{
    if (k < 0 || k >= Zeilen || j < 0 || j >= Spalten)
        return;
    m_marken[std::size_t(k)][std::size_t(j)] = false;
    zeigeMarke(k, j);
}

void KurseA::K_Action(int k, int j)
{
    if (k < 0 || k >= Zeilen || j < 0 || j >= Spalten)
        return;
    bool &marke = m_marken[std::size_t(k)][std::size_t(j)];
    // Only the mark in memory changes, not the database. A second click restores the value as
    // read, and getippt then reports nothing for the row.
    marke = !marke;
    zeigeMarke(k, j);
}

// ---- Actions ----

void KurseA::KuEinr_Action()
{
    // The guard receives the action itself as a callback; when it answers false, this run ends
    // before anything is read or stored.
    if (!m_scope.speichernPruefen([this] { KuEinr_Action(); }))
        return;
    std::array<int, Faecher> wuensche {};
    for (int s = 0; s < Faecher; ++s)
        wuensche[std::size_t(s)] = wunsch(Ku(s)->text());
    // Teachers and marks typed and not stored stay in the rows of their
    // courses; the numbers asked for are set up, or stay after a refusal.
    Getippt g = getippt();
    QStringList meldungen;
    bool eingerichtet = false;
    {
        // Lives only for this block, so the signals of the own transaction are ignored and the
        // reload below runs outside it.
        const ScopeGuard::Eigenes eigenes(m_scope);
        eingerichtet = Db::transaction([&] {
            meldungen = kurseEinrichten(m_scope.jahrgang(), m_scope.art(), m_faecher.codes, wuensche);
        });
    }
    if (eingerichtet) {
        // After success the typed numbers are dropped, so the fields show what is stored. After a
        // failure they stay in g: a typed "3" is put back and still counts as unsaved.
        g.kursZahl.clear();
        for (const QString &m : std::as_const(meldungen))
            MsgBox(m);
    }
    EintragLoesch();
    // Lenient, because setting up courses can itself remove some; input for a course that no
    // longer exists is dropped and the rest is kept.
    uebernehmen(g, false);
    hinweiseZeigen();
}

void KurseA::KuSpeichern_Action()
{
    if (!m_scope.speichernPruefen([this] { KuSpeichern_Action(); }))
        return;
    QStringList lehrer;
    // Entry k belongs to m_raster.zeilen[k] and to row k of m_marken; speichern receives all three
    // by the same index, so none may be sorted or filtered alone.
    for (std::size_t k = 0; k < m_raster.zeilen.size(); ++k)
        lehrer << L(int(k))->text();
    bool gespeichert = false;
    {
        const ScopeGuard::Eigenes eigenes(m_scope);
        // ungespeichert() is evaluated before the save begins and so describes the input at that
        // moment. neuLesen is passed along as the way to reload the grid.
        gespeichert = Speicherstand::speichern(
            [&] {
                Wartecursor warte;
                return Db::transaction([&] {
                    speichern(m_scope.jahrgang(), m_scope.art(), m_scope.wert().liste(m_scope.art()), m_spalten.spalten,
                              m_raster.zeilen, m_marken, lehrer, m_geladen);
                });
            },
            [this] { neuLesen(); }, ungespeichert());
    }
    // The rows show what is stored now, and the next save writes over it
    // (the counts are coloured anew when the grid opens). Numbers of courses
    // typed and not set up stay.
    if (gespeichert) {
        // Must be taken before updateKurse, which overwrites the number fields and the values they
        // are compared with.
        const Getippt g = getippt();
        Db::read([this] { updateKurse(); });
        for (int s = 0; s < Faecher && s < m_faecher.codes.size(); ++s)
            if (g.kursZahl.contains(m_faecher.codes.at(s)))
                Ku(s)->setText(g.kursZahl.value(m_faecher.codes.at(s)));
    }
}

void KurseA::AusgangWin_Action() { close(); }
