// The plugin libordalis_abruf.so: the release check's GET with QtNetwork.
#include "tools/Abruf.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

extern "C" Q_DECL_EXPORT bool ordalis_abruf(const QUrl *adresse, int zeitlimitMs, QByteArray *inhalt)
{
    QNetworkAccessManager client;
    client.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *antwort = client.get(QNetworkRequest(*adresse));
    QEventLoop schleife;
    QTimer uhr;
    uhr.setSingleShot(true);
    QObject::connect(&uhr, &QTimer::timeout, antwort, &QNetworkReply::abort);
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    uhr.start(zeitlimitMs);
    // No user input meanwhile, so no second action starts inside the wait.
    if (!antwort->isFinished())
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
    uhr.stop();
    const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = antwort->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    if (ok)
        *inhalt = antwort->readAll();
    delete antwort;
    return ok;
}
