#include "choices/ui/Wahlfenster.h"

#include "common/dialogs/Dialogs.h"
#include "common/text/Lookups.h"
#include "yeargroups/ui/SchuelerZeile.h"
#include "common/text/Textdatei.h"

#include <QKeyEvent>
#include <QTreeWidget>
#include <QWidget>

Wahltasten::Wahltasten(QWidget *fenster, std::function<void(const QString &)> taste)
    : QObject(fenster), m_taste(std::move(taste))
{
    fenster->installEventFilter(this);
    for (QWidget *c : fenster->findChildren<QWidget *>())
        c->installEventFilter(this);
}

void Wahltasten::beiMausdruck(QWidget *control, std::function<void()> fn)
{
    if (control)
        m_maus.insert(control, std::move(fn));
}

bool Wahltasten::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        if (const auto it = m_maus.constFind(o); it != m_maus.constEnd())
            (*it)();
    } else if (e->type() == QEvent::KeyPress) {
        const QString taste = static_cast<QKeyEvent *>(e)->text();
        if (taste.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0 || taste == QLatin1String("<")) {
            m_taste(taste);
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}

std::optional<QStringList> wahldateiWaehlen(const QString &kodierung)
{
    if (!globalsModule::ConfirmEintrag(QStringLiteral("en die Wahlen bei allen Schülern")))
        return std::nullopt;
    const QString pfad = Dialogs::service().openFile(QStringLiteral("Wählen Sie die Datei mit den Schülerwahlen"), QString(),
                                                     QStringLiteral("Textdateien (*.txt *.text)"));
    if (pfad.isEmpty())
        return std::nullopt;
    Textdatei::Inhalt datei = Textdatei::lies(pfad, kodierung);
    if (!datei.ok()) {
        globalsModule::MsgBox(datei.fehler);
        return std::nullopt;
    }
    return std::move(datei.zeilen);
}

QString schuelerUeberschrift(const QString &jahrgang, qint64 schueler)
{
    QString name = globalsModule::Schuelername2Bl(jahrgang, schueler);
    const qsizetype klammer = name.indexOf(QLatin1Char('('));
    if (klammer >= 0)
        name.insert(klammer, QLatin1Char(' '));
    return name;
}

void schreiten(QTreeWidget *liste, int richtung, const std::function<void()> &leeren, const std::function<void()> &zeigen)
{
    const int ziel = schrittZiel(liste, richtung);
    if (ziel < 0)
        return;
    leeren();
    zeileWechseln(liste, ziel, ziel - richtung);
    zeigen();
}

void pfeileZeigen(const QTreeWidget *liste, QWidget *zurueck, QWidget *zurueckText, QWidget *vor, QWidget *vorText)
{
    const int zeile = ersteAusgewaehlte(liste);
    const int letzte = liste->topLevelItemCount() - 1;
    zurueck->setVisible(zeile != 0);
    zurueckText->setVisible(zeile != 0);
    vor->setVisible(zeile != letzte);
    vorText->setVisible(zeile != letzte);
}

void schuelerWaehlen(QTreeWidget *liste, qint64 schueler)
{
    for (int r = 0; schueler != 0 && r < liste->topLevelItemCount(); ++r)
        if (schuelerNummer(liste, r) == schueler) {
            liste->setCurrentItem(liste->topLevelItem(r));
            return;
        }
}
