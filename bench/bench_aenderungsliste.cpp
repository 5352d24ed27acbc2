// The change list of 1 MB (the largest reply the release check takes),
// read and laid out in pages as the viewer shows it: in one go, as the
// viewer did while it held the window, and part by part, as it does now
// from the event loop. The counter "laengster_Teil_ms" is the longest the
// window waits between two events.
#include "tools/Aenderungsliste.h"
#include "tools/RtfLeser.h"
#include "tools/UpdateCheck.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

#include <benchmark/benchmark.h>

namespace {

QString aenderungsliste()
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue255;}\n";
    for (int i = 0; rtf.size() < UpdateCheck::groesseMax - 1000; ++i)
        rtf += "\\pard\\sb120\\b Version 3." + QByteArray::number(i) + "\\b0\\par\n\\pard\\li360\\fi-360 \\bullet\\tab "
               "Die Kurslisten drucken jetzt {\\cf1 farbig}, die Blockung sichert schneller.\\par\n";
    return QString::fromLatin1(rtf + "}");
}

void BM_InEinemZug(benchmark::State &state)
{
    const QString rtf = aenderungsliste();
    for (auto _ : state) {
        QTextDocument doc;
        const Aenderungsliste::Seitenmass m = Rtf::lesen(rtf, doc);
        Aenderungsliste::seitenEinrichten(doc, m);
        benchmark::DoNotOptimize(doc.pageCount());
    }
}
BENCHMARK(BM_InEinemZug)->Unit(benchmark::kMillisecond);

void BM_InTeilen(benchmark::State &state)
{
    const QString rtf = aenderungsliste();
    qint64 laengster = 0;
    int teile = 0;
    for (auto _ : state) {
        QTextDocument doc;
        Rtf::Schrittleser leser(rtf, doc);
        bool mehr = true;
        bool eingerichtet = false;
        while (mehr) {
            QElapsedTimer uhr;
            uhr.start();
            mehr = leser.weiter(Aenderungsliste::zeichenJeSchritt);
            if (!eingerichtet) {
                Aenderungsliste::seitenEinrichten(doc, leser.seite());
                eingerichtet = true;
            }
            doc.documentLayout()->blockBoundingRect(doc.lastBlock());
            laengster = std::max(laengster, uhr.elapsed());
            ++teile;
        }
        benchmark::DoNotOptimize(doc.pageCount());
    }
    state.counters["laengster_Teil_ms"] = double(laengster);
    state.counters["Teile"] = double(teile) / double(state.iterations());
}
BENCHMARK(BM_InTeilen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Laying text out needs the fonts of a GUI application (offscreen will do).
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
