/*
 * Fetches a URL through a plugin function looked up once per process: holen and fehler both go
 * through einstieg, which loads the library on the first call and keeps the outcome for later
 * ones.
 */
#include "tools/Abruf.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>

namespace Abruf {

namespace {
QString g_fehler;
QString g_modulpfad;

OrdalisAbrufFn einstieg()
{
    static QMutex sperre;
    static OrdalisAbrufFn fn = nullptr;
    static bool versucht = false;
    QMutexLocker halten(&sperre);
    // A failed load is kept too: later calls get nullptr without another try, and a path set by
    // then has no effect.
    if (versucht)
        return fn;
    versucht = true;
    // Beside the program, and nowhere else: no library is loaded from a
    // folder that the program was only built in.
    const QString ort = g_modulpfad.isEmpty()
                            ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libordalis_abruf.so"))
                            : g_modulpfad;
    QLibrary bib(ort);
    // fn is kept beyond this call while bib is local, so the library has to stay loaded for the
    // pointer to remain callable.
    bib.setLoadHints(QLibrary::PreventUnloadHint);
    if (bib.load())
        fn = reinterpret_cast<OrdalisAbrufFn>(bib.resolve(ORDALIS_ABRUF_SYMBOL));
    g_fehler = fn ? QString() : bib.errorString();
    return fn;
}
} // namespace

Antwort holen(const QUrl &adresse, int zeitlimitMs, qint64 grenze)
{
    Antwort a;
    OrdalisAbrufFn fn = einstieg();
    if (!fn)
        return a;
    const int stand = fn(&adresse, zeitlimitMs, grenze, &a.inhalt);
    // A number outside the known ones counts as KeinZugriff.
    a.stand = stand == int(Antwort::Stand::Da)        ? Antwort::Stand::Da
              : stand == int(Antwort::Stand::ZuGross) ? Antwort::Stand::ZuGross
                                                      : Antwort::Stand::KeinZugriff;
    if (a.stand != Antwort::Stand::Da)
        a.inhalt.clear();
    return a;
}

QString fehler()
{
    einstieg();
    return g_fehler;
}

void setModulpfad(const QString &pfad) { g_modulpfad = pfad; }

} // namespace Abruf
