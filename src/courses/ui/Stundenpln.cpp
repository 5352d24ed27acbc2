#include "courses/ui/Stundenpln.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"
#include "common/ui/AutoButton.h"
#include "common/ui/BevelButton.h"
#include "common/ui/Bilder.h"
#include "common/ui/Farben.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/WindowHelpers.h"
#include "ui_Stundenpln.h"

#include <QLineEdit>
#include <QScopedValueRollback>

QPointer<Stundenpln> Stundenpln::s_instance;

namespace {
// Columns of the grid (array name, left, width) and the tops of its rows.
struct Spalte {
    const char *name;
    int links;
    int breite;
};
constexpr std::array<Spalte, Stundenplan::Tage> kSpalten {
    {{"MO", 70, 42}, {"Di", 120, 43}, {"MI", 170, 42}, {"DON", 220, 42}, {"FR", 269, 43}}};
constexpr std::array<int, Stundenplan::Stunden> kZeilen {32,  56,  80,  103, 126, 150, 174, 198,
                                                         222, 245, 268, 292, 316, 339, 363};
constexpr int kHoehe = 22;
} // namespace

Stundenpln *Stundenpln::existing() { return s_instance.data(); }

Stundenpln *Stundenpln::instance(qint64 kursNummer, const std::optional<QString> &getippt, bool ortGetippt)
{
    if (!s_instance) {
        s_instance = new Stundenpln(kursNummer, getippt, ProgramWindow::frame());
        s_instance->m_ortGetippt = ortGetippt;
        s_instance->show();
    } else if (kursNummer != s_instance->m_kursNummer) {
        // The editor shows its course in the title; another course asked
        // for replaces it, unless the user keeps the changes of the grid.
        Stundenpln *w = s_instance.data();
        if (!w->m_scope.weiter())
            return w;
        w->laden(kursNummer, getippt);
        w->m_ortGetippt = ortGetippt;
    } else {
        s_instance->m_ortGetippt = ortGetippt;
        return s_instance.data();
    }
    if (!s_instance->m_hinweis.isEmpty())
        globalsModule::MsgBox(s_instance->m_hinweis);
    return s_instance.data();
}

Stundenpln::Stundenpln(qint64 kursNummer, const std::optional<QString> &getippt, QWidget *parent)
    : QWidget(parent, ProgramWindow::flags()),
      ui(std::make_unique<Ui::Stundenpln>()),
      m_kursNummer(kursNummer)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setFixedSize(386, 471);

    for (int t = 0; t < Stundenplan::Tage; ++t) {
        const Spalte &s = kSpalten[std::size_t(t)];
        for (int n = 0; n < Stundenplan::Stunden; ++n) {
            auto *b = new BevelButton(this);
            b->setObjectName(QLatin1String(s.name) + QLatin1Char('_') + QString::number(n));
            b->setGeometry(s.links, kZeilen[std::size_t(n)], s.breite, kHoehe);
            b->setText(QString::number(n));
            b->setCheckable(true);
            // A pressed period shows a coloured face, not only a sunken bevel.
            connect(b, &QPushButton::toggled, b, [b](bool an) {
                if (an)
                    Farben::blau(b);
                else
                    b->setIcon(QIcon());
            });
        }
        m_tage[std::size_t(t)] = ControlArray<BevelButton>(this, QLatin1String(s.name), 0, Stundenplan::Stunden - 1);
    }
    m_raum = ControlArray<QLineEdit>(this, QStringLiteral("RAUM"), 0, Stundenplan::Tage - 1);

    ui->stuspeich->setIconSize(QSize(26, 26));
    ui->stuspeich->setIcon(QIcon(Bilder::DataIn()));
    ui->AusgangWin->setBackdrop(Bilder::Exit1());
    connect(ui->stuspeich, &QToolButton::clicked, this, &Stundenpln::stuspeich_Action);
    connect(ui->AusgangWin, &AutoButton::Action, this, &Stundenpln::AusgangWin_Action);
    connect(&ProgramSignals::instance(), &ProgramSignals::kurseGeaendert, this, [this](const QString &jahrgang, int art) {
        if ((jahrgang.isEmpty() || jahrgang == m_kurs.text(QStringLiteral("Jahrgang"))) && (art == 0 || art == 7))
            folgen();
    });
    // Its save's form refuses a database put back and offers to load again.
    m_scope.ersetztSelbstPruefen();

    Event_Open(getippt);
}

Stundenpln::~Stundenpln() = default;

void Stundenpln::Event_Open(const std::optional<QString> &getippt)
{
    laden(m_kursNummer, getippt);
    globalsModule::WindowToCenter(this);
}

void Stundenpln::laden(qint64 kursNummer, const std::optional<QString> &getippt)
{
    m_kursNummer = kursNummer;
    m_kurs = {};
    m_gelesen = Db::read([&] { m_kurs = Stundenplan::formular(kursNummer); });
    m_gespeichert = Stundenplan::werte(m_kurs);
    QStringList nichtGelesen;
    m_gelesenesRaster = Stundenplan::parseTimetable(m_gespeichert.stuPla, &nichtGelesen);
    // A text typed in the sports window is what the user means to store:
    // the grid shows it, what it adds goes with it.
    m_angefangen = m_kurs.gefunden() ? getippt : std::nullopt;
    if (m_angefangen) {
        nichtGelesen.clear();
        zeige(Stundenplan::parseTimetable(*m_angefangen, &nichtGelesen));
    } else {
        zeige(m_gelesenesRaster);
    }
    m_hinweis = Stundenplan::nichtImRaster(nichtGelesen);
    titelZeigen();
    m_scope.markeZeigen();
}

void Stundenpln::neuLaden()
{
    laden(m_kursNummer);
    if (!m_hinweis.isEmpty())
        globalsModule::MsgBox(m_hinweis);
}

void Stundenpln::neuLadenMitStunden()
{
    const Stundenplan::Raster geklickt = raster();
    const QString ueber = m_gespeichert.stuPla;
    const std::optional<QString> angefangen = m_angefangen;
    neuLaden();
    if (!m_gelesen || !m_kurs.gefunden() || m_gespeichert.stuPla != ueber)
        return;
    Stundenplan::Raster r = m_gelesenesRaster;
    r.stunde = geklickt.stunde;
    zeige(r);
    m_angefangen = angefangen;
    m_scope.markeZeigen();
}

void Stundenpln::titelZeigen()
{
    const QString name = Stundenplan::kursname(m_kurs);
    setWindowTitle(name.isEmpty() ? QStringLiteral("Stundenplan – kein Kurs") : QStringLiteral("Stundenplan – Kurs ") + name);
}

bool Stundenpln::ungespeichert() const { return raster() != m_gelesenesRaster; }

QString Stundenpln::ungespeicherteEingaben() const
{
    return m_gelesen && m_kurs.gefunden() && ungespeichert()
        ? QStringLiteral("der Stundenplan des Kurses ") + Stundenplan::kursname(m_kurs)
        : QString();
}

Stundenplan::Speicherwerte Stundenpln::zuSpeichern() const
{
    Stundenplan::Speicherwerte werte = Stundenplan::speicherwerte(raster(), m_gelesenesRaster, m_gespeichert);
    // The place typed in the sports window is that window's to store.
    if (m_ortGetippt)
        werte.ort = m_gespeichert.ort;
    return werte;
}

void Stundenpln::folgen()
{
    // Its own save, or nothing read that the grid writes over.
    if (m_speichert || !m_gelesen || !m_kurs.gefunden())
        return;
    Db::Formular jetzt;
    if (!Db::read([&] { jetzt = Stundenplan::formular(m_kursNummer); }))
        return;
    const Stundenplan::Speicherwerte neu = Stundenplan::werte(jetzt);
    const bool zeiten = !jetzt.gefunden() || neu.stuPla != m_gespeichert.stuPla;
    const bool ort = !jetzt.gefunden() || neu.ort != m_gespeichert.ort;
    if (!zeiten && !ort && Stundenplan::kursname(jetzt) == Stundenplan::kursname(m_kurs))
        return;
    // Field by field: a field the grid would store otherwise than it was
    // stored meanwhile is the clash, and named.
    const Stundenplan::Speicherwerte eigene = zuSpeichern();
    const bool zeitenBeruehrt = zeiten && ungespeichert() && Stundenplan::parseTimetable(neu.stuPla) != raster();
    const bool ortBeruehrt = ort && eigene.ort != m_gespeichert.ort && eigene.ort != neu.ort;
    const QString kurs = Stundenplan::kursname(m_kurs);
    const QString was = !jetzt.gefunden()              ? QStringLiteral("der Kurs ") + kurs
        : zeitenBeruehrt && ortBeruehrt                ? QStringLiteral("der Stundenplan und der Ort des Kurses ") + kurs
        : zeitenBeruehrt                               ? QStringLiteral("der Stundenplan des Kurses ") + kurs
        : ortBeruehrt                                  ? QStringLiteral("der Ort des Kurses ") + kurs
                                                       : QStringLiteral("der Kurs ") + kurs;
    m_scope.folgenOderBehalten(was, [this] { neuLadenMitStunden(); }, [=] {
        if (!jetzt.gefunden() || zeitenBeruehrt || ortBeruehrt)
            return false;
        // The grid writes over what is stored now; a timetable stored as
        // the grid shows it leaves nothing to store.
        m_kurs = jetzt;
        m_gespeichert = neu;
        if (zeiten) {
            m_gelesenesRaster = Stundenplan::parseTimetable(neu.stuPla);
            m_angefangen.reset();
        }
        titelZeigen();
        return true;
    });
}

void Stundenpln::zeige(const Stundenplan::Raster &raster)
{
    for (int t = 0; t < Stundenplan::Tage; ++t) {
        for (BevelButton *b : m_tage[std::size_t(t)])
            b->setChecked(false);
        for (int n = 0; n < Stundenplan::Stunden; ++n)
            if (raster.stunde[std::size_t(t)][std::size_t(n)])
                if (BevelButton *b = m_tage[std::size_t(t)].value(n))
                    b->setChecked(true);
        if (QLineEdit *f = m_raum.value(t)) {
            f->setText(raster.raum[std::size_t(t)]);
            f->setCursorPosition(0); // a long room shows its beginning
        }
    }
}

Stundenplan::Raster Stundenpln::raster() const
{
    Stundenplan::Raster r;
    for (int t = 0; t < Stundenplan::Tage; ++t) {
        for (int n = 0; n < Stundenplan::Stunden; ++n)
            if (BevelButton *b = m_tage[std::size_t(t)].value(n))
                r.stunde[std::size_t(t)][std::size_t(n)] = b->isChecked();
        if (QLineEdit *f = m_raum.value(t))
            r.raum[std::size_t(t)] = f->text();
    }
    return r;
}

void Stundenpln::erzeugeStuPL(QString &text) const { text = Stundenplan::buildTimetable(raster()); }

bool Stundenpln::speichern()
{
    if (!m_gelesen) {
        globalsModule::MsgBox(Stundenplan::NichtGelesen);
        return false;
    }
    // No course (none chosen, or none with the key when the editor
    // opened): nothing to write.
    if (!m_kurs.gefunden())
        return true;
    // A change kept back for the grid: "Neu laden" or "Abbruch" first.
    if (m_scope.behaelt() && !m_scope.check())
        return false;
    const Stundenplan::Speicherwerte werte = zuSpeichern();
    bool geschrieben = false;
    bool gespeichert = false;
    {
        const QScopedValueRollback<bool> eigenes(m_speichert, true);
        gespeichert = Speicherstand::speichern(
            [&] { return Db::transaction([&] { geschrieben = Stundenplan::schreiben(m_kurs, werte); }); },
            [this] { neuLaden(); }, ungespeichert());
    }
    if (!gespeichert)
        return false; // told; the grid stays for another try
    // Saved unchanged, nothing was written: the other windows keep what
    // they show.
    if (geschrieben)
        emit ProgramSignals::instance().sportkursZeitGespeichert(m_kursNummer, werte.stuPla, werte.ort);
    // What it shows is what is stored now.
    laden(m_kursNummer);
    return true;
}

void Stundenpln::stuspeich_Action()
{
    if (speichern())
        close();
}

void Stundenpln::AusgangWin_Action() { close(); }
