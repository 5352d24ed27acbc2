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

Stundenpln *Stundenpln::instance(qint64 kursNummer)
{
    if (!s_instance) {
        s_instance = new Stundenpln(kursNummer, ProgramWindow::frame());
        s_instance->show();
    } else if (kursNummer != s_instance->m_kursNummer) {
        // The editor shows its course in the title; another course asked
        // for replaces it, unless the user keeps the changes of the grid.
        Stundenpln *w = s_instance.data();
        if (w->ungespeichert()) {
            const QString gezeigt = Stundenplan::kursname(w->m_kurs);
            if (!globalsModule::ConfirmAktion(
                    QStringLiteral("Das Stundenplan-Fenster zeigt Änderungen am Kurs %1, die noch nicht gesichert sind. "
                                   "Soll es stattdessen den gewählten Kurs zeigen?")
                        .arg(gezeigt),
                    QStringLiteral("Die Änderungen am Kurs %1 gehen dabei verloren.").arg(gezeigt),
                    QStringLiteral("Anderen Kurs zeigen")))
                return w;
        }
        w->laden(kursNummer);
    } else {
        return s_instance.data();
    }
    if (!s_instance->m_hinweis.isEmpty())
        globalsModule::MsgBox(s_instance->m_hinweis);
    return s_instance.data();
}

Stundenpln::Stundenpln(qint64 kursNummer, QWidget *parent)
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

    Event_Open();
}

Stundenpln::~Stundenpln() = default;

void Stundenpln::Event_Open()
{
    laden(m_kursNummer);
    globalsModule::WindowToCenter(this);
}

void Stundenpln::laden(qint64 kursNummer)
{
    m_kursNummer = kursNummer;
    m_kurs = {};
    m_gelesen = Db::read([&] { m_kurs = Stundenplan::formular(kursNummer); });
    m_gespeichert = Stundenplan::werte(m_kurs);
    QStringList nichtGelesen;
    m_gelesenesRaster = Stundenplan::parseTimetable(m_gespeichert.stuPla, &nichtGelesen);
    m_hinweis = Stundenplan::nichtImRaster(nichtGelesen);
    zeige(m_gelesenesRaster);
    const QString name = Stundenplan::kursname(m_kurs);
    setWindowTitle(name.isEmpty() ? QStringLiteral("Stundenplan – kein Kurs") : QStringLiteral("Stundenplan – Kurs ") + name);
}

bool Stundenpln::ungespeichert() const { return raster() != m_gelesenesRaster; }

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

void Stundenpln::stuspeich_Action()
{
    if (!m_gelesen) {
        globalsModule::MsgBox(Stundenplan::NichtGelesen);
        return;
    }
    // No course (none chosen, or none with the key when the editor
    // opened): nothing to write.
    if (!m_kurs.gefunden()) {
        close();
        return;
    }
    const Stundenplan::Speicherwerte werte = Stundenplan::speicherwerte(raster(), m_gelesenesRaster, m_gespeichert);
    bool geschrieben = false;
    if (!Speicherstand::speichern(
            [&] { return Db::transaction([&] { geschrieben = Stundenplan::schreiben(m_kurs, werte); }); },
            [this] {
                laden(m_kursNummer);
                if (!m_hinweis.isEmpty())
                    globalsModule::MsgBox(m_hinweis);
            },
            ungespeichert()))
        return; // told; the grid stays for another try
    // Saved unchanged, nothing was written: the other windows keep what
    // they show.
    if (geschrieben)
        emit ProgramSignals::instance().sportkursZeitGespeichert(m_kursNummer, werte.stuPla, werte.ort);
    close();
}

void Stundenpln::AusgangWin_Action() { close(); }
