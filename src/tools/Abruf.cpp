#include "tools/Abruf.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>

namespace Abruf {

namespace {
QString g_fehler;

OrdalisAbrufFn einstieg()
{
    static QMutex sperre;
    static OrdalisAbrufFn fn = nullptr;
    static bool versucht = false;
    QMutexLocker halten(&sperre);
    if (versucht)
        return fn;
    versucht = true;
    // Beside the program first; the build tree's copy serves the tests.
    QStringList orte {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libordalis_abruf.so"))};
#ifdef ORDALIS_ABRUF_MODUL
    orte << QStringLiteral(ORDALIS_ABRUF_MODUL);
#endif
    QStringList fehler;
    for (const QString &ort : std::as_const(orte)) {
        QLibrary bib(ort);
        bib.setLoadHints(QLibrary::PreventUnloadHint);
        if (!bib.load()) {
            fehler << bib.errorString();
            continue;
        }
        fn = reinterpret_cast<OrdalisAbrufFn>(bib.resolve(ORDALIS_ABRUF_SYMBOL));
        if (fn) {
            g_fehler.clear();
            return fn;
        }
        fehler << bib.errorString();
    }
    g_fehler = fehler.join(QLatin1Char('\n'));
    return nullptr;
}
} // namespace

std::optional<QByteArray> holen(const QUrl &adresse, int zeitlimitMs)
{
    OrdalisAbrufFn fn = einstieg();
    if (!fn)
        return std::nullopt;
    QByteArray inhalt;
    if (!fn(&adresse, zeitlimitMs, &inhalt))
        return std::nullopt;
    return inhalt;
}

QString fehler()
{
    einstieg();
    return g_fehler;
}

} // namespace Abruf
