// The plugin libordalis_abruf.so: the release check's GET with QtNetwork.
#include "tools/Abruf.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>

extern "C" Q_DECL_EXPORT int ordalis_abruf_begrenzt(const QUrl *adresse, int zeitlimitMs, qint64 grenze,
                                                    QByteArray *inhalt)
{
    using Stand = Abruf::Antwort::Stand;
    QNetworkAccessManager client;
    client.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *antwort = client.get(QNetworkRequest(*adresse));
    QEventLoop schleife;
    QTimer uhr;
    uhr.setSingleShot(true);
    QByteArray gelesen;
    bool zuGross = false;
    // The body is taken as it comes, so no more than the limit is ever
    // held; a reply that announces more is not read at all.
    auto lesen = [&] {
        if (zuGross || !antwort->isOpen())
            return;
        const QVariant laenge = antwort->header(QNetworkRequest::ContentLengthHeader);
        if (laenge.isValid() && laenge.toLongLong() > grenze)
            zuGross = true;
        else
            gelesen += antwort->read(std::min(antwort->bytesAvailable(), grenze + 1 - gelesen.size()));
        zuGross = zuGross || gelesen.size() > grenze;
        if (zuGross)
            antwort->abort();
    };
    QObject::connect(antwort, &QNetworkReply::metaDataChanged, &schleife, lesen);
    QObject::connect(antwort, &QNetworkReply::readyRead, &schleife, lesen);
    QObject::connect(&uhr, &QTimer::timeout, antwort, &QNetworkReply::abort);
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    uhr.start(zeitlimitMs);
    // No user input meanwhile, so no second action starts inside the wait.
    if (!antwort->isFinished())
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
    uhr.stop();
    lesen();
    const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = !zuGross && antwort->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    delete antwort;
    if (zuGross)
        return int(Stand::ZuGross);
    if (!ok)
        return int(Stand::KeinZugriff);
    *inhalt = gelesen;
    return int(Stand::Da);
}
