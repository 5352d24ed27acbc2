#include "common/dialogs/Oeffner.h"

#include "common/dialogs/Dialogs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QStandardPaths>

namespace Oeffner {

namespace {

// A viewer that the opener waited on has shown the address; an error it
// ends with after this long is not the opener's failure.
constexpr qint64 kFehlerfristMs = 20000;

// The openers that run. A QProcess destroyed while its process runs kills
// it (and warns): one that outlives the program is left alone.
QList<QProcess *> &laufend()
{
    static QList<QProcess *> liste;
    return liste;
}

QString meldung(const QUrl &adresse, const QString &was, const QString &abhilfe, bool oeffnerFehlt)
{
    QString text = was + QStringLiteral(" konnte nicht geöffnet werden. ");
    text += oeffnerFehlt ? QStringLiteral("Zum Öffnen von Dokumenten fehlt das Programm xdg-open: bitte das Paket "
                                          "xdg-utils installieren.")
                         : abhilfe;
    if (adresse.isLocalFile())
        text += QStringLiteral(" Die Datei liegt unter „%1“.")
                    .arg(QDir::toNativeSeparators(QFileInfo(adresse.toLocalFile()).absoluteFilePath()));
    return text;
}

} // namespace

void oeffnen(const QUrl &adresse, const QString &was, const QString &abhilfe, const std::function<void()> &beendet)
{
    const QString ziel = adresse.isLocalFile() ? QFileInfo(adresse.toLocalFile()).absoluteFilePath()
                                               : adresse.toString(QUrl::FullyEncoded);
    auto *p = new QProcess;
    // The viewer inherits these: no pipe of ours that it could fill and
    // then wait on.
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    laufend().append(p);
    QElapsedTimer uhr;
    uhr.start();
    auto ende = [p, adresse, was, abhilfe, beendet](bool fehlgeschlagen, bool oeffnerFehlt) {
        laufend().removeOne(p);
        p->deleteLater();
        if (beendet)
            beendet();
        if (fehlgeschlagen)
            globalsModule::MsgBox(meldung(adresse, was, abhilfe, oeffnerFehlt));
    };
    QObject::connect(p, &QProcess::errorOccurred, p, [ende](QProcess::ProcessError fehler) {
        if (fehler == QProcess::FailedToStart)
            ende(true, QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty());
    });
    QObject::connect(p, &QProcess::finished, p, [ende, uhr](int code, QProcess::ExitStatus status) {
        ende((status != QProcess::NormalExit || code != 0) && uhr.elapsed() < kFehlerfristMs, false);
    });
    p->start(QStringLiteral("xdg-open"), {ziel});
}

int laufende() { return int(laufend().size()); }

} // namespace Oeffner
