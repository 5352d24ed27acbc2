#include "tools/ui/FormattedText.h"

#include "common/print/Drucken.h"
#include "tools/RtfLeser.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>

using Aenderungsliste::punkteJeZoll;

FormattedText::FormattedText(QWidget *parent)
    : QTextEdit(parent)
{
    setReadOnly(false);
    setUndoRedoEnabled(true);
    setAcceptDrops(true);
    setTabChangesFocus(false); // the Tab key goes into the text
    setFocusPolicy(Qt::StrongFocus);
    // The text edit lays its document out anew, without pages, whenever
    // its viewport changes width inside a scrollbar update. A vertical
    // scrollbar that always stands keeps the width steady (a page is
    // taller than the control at its size anyway); seitenSichern() puts
    // the pages back should it happen all the same.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The ground around the pages; the pages are drawn white on it.
    QPalette grund = palette();
    grund.setColor(QPalette::Base, hintergrundfarbe());
    grund.setColor(QPalette::Window, hintergrundfarbe());
    grund.setColor(QPalette::Text, Qt::black);
    setPalette(grund);
    setAutoFillBackground(true);
    for (QScrollBar *b : {horizontalScrollBar(), verticalScrollBar()})
        b->setPalette(QApplication::palette(b));

    // The document's default font, in points of the page (Aenderungsliste.h).
    bereichVerfolgen(verticalScrollBar());

    QFont schrift = font();
    schrift.setPixelSize(Aenderungsliste::schriftPixel(vorgabePunkte));
    setFont(schrift);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    seitenEinrichten();

    m_lesen.setInterval(0);
    connect(&m_lesen, &QTimer::timeout, this, &FormattedText::weiterLesen);
}

FormattedText::~FormattedText() = default;

void FormattedText::setScrollbars(QScrollBar *horizontal, QScrollBar *vertical)
{
    if (horizontal) {
        setHorizontalScrollBar(horizontal);
        horizontal->setPalette(QApplication::palette(horizontal));
    }
    if (vertical) {
        setVerticalScrollBar(vertical);
        vertical->setPalette(QApplication::palette(vertical));
        bereichVerfolgen(vertical);
    }
    zentrieren();
}

void FormattedText::bereichVerfolgen(QScrollBar *senkrecht)
{
    // The text edit scrolls as far as the text goes; the last page goes
    // on to its foot.
    connect(senkrecht, &QScrollBar::rangeChanged, this, [this, senkrecht](int, int maximum) {
        if (!m_seitenansicht || senkrecht != verticalScrollBar())
            return;
        const QSizeF seite = document()->pageSize();
        if (seite.height() <= 0)
            return;
        const int bisFuss = int(std::ceil(document()->pageCount() * seite.height())) - viewport()->height();
        if (maximum < bisFuss)
            senkrecht->setMaximum(bisFuss);
    });
}

void FormattedText::setRTF(const QString &text)
{
    m_lesen.stop();
    m_leser.reset();
    auto *neu = new QTextDocument(this);
    neu->setDefaultFont(document()->defaultFont());
    neu->setDefaultTextOption(document()->defaultTextOption());
    neu->setUndoRedoEnabled(false);
    if (Rtf::istRtf(text)) {
        // Read part by part into the shown document, each part laid out
        // once: a long list shows its first page at once and the window
        // takes input while the rest comes in (read whole, a list of 1 MB
        // held the window for seconds).
        Rtf::Vorgaben vorgaben;
        vorgaben.punkte = vorgabePunkte;
        m_leser = std::make_unique<Rtf::Schrittleser>(text, *neu, vorgaben);
        m_leser->weiter(Aenderungsliste::zeichenJeSchritt);
        m_mass = m_leser->seite();
    } else {
        neu->setPlainText(text);
        m_mass = {};
    }
    // The text edit deletes the document it made itself; one of ours goes
    // here.
    QTextDocument *alt = document()->parent() == this ? document() : nullptr;
    setDocument(neu);
    delete alt;
    seitenEinrichten();
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    if (m_leser && !m_leser->fertig()) {
        setReadOnly(true);
        m_lesen.start();
    } else {
        gelesen();
    }
}

void FormattedText::weiterLesen()
{
    if (!m_leser)
        return;
    const bool mehr = m_leser->weiter(Aenderungsliste::zeichenJeSchritt);
    // Laid out to the end now: painting and scrolling never wait for a
    // layout of the whole.
    document()->documentLayout()->blockBoundingRect(document()->lastBlock());
    if (!mehr)
        gelesen();
}

void FormattedText::gelesen()
{
    m_lesen.stop();
    if (m_leser) {
        const Aenderungsliste::Seitenmass mass = m_leser->seite();
        m_leser.reset();
        if (mass != m_mass) {
            m_mass = mass;
            seitenEinrichten();
        }
        setReadOnly(false);
    }
    document()->setUndoRedoEnabled(true);
    document()->clearUndoRedoStacks();
}

void FormattedText::setPageViewMode(bool seiten)
{
    if (seiten == m_seitenansicht)
        return;
    m_seitenansicht = seiten;
    seitenEinrichten();
}

int FormattedText::seitenzahl()
{
    seitenSichern();
    return m_seitenansicht ? document()->pageCount() : 1;
}

QSizeF FormattedText::seitengroesse() const
{
    return {m_mass.breite * punkteJeZoll, m_seitenansicht ? m_mass.hoehe * punkteJeZoll : -1.0};
}

void FormattedText::seitenSichern()
{
    if (document()->pageSize() != seitengroesse())
        document()->setPageSize(seitengroesse());
}

void FormattedText::seitenEinrichten()
{
    QTextDocument *doc = document();
    // Each new option lays a long text out anew: only when it changes, and
    // before the pages are set.
    QTextOption option = doc->defaultTextOption();
    const QTextOption::Flags zeichen = QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators;
    if ((option.flags() & zeichen) != zeichen || option.tabStopDistance() != vorgabeTabulator * punkteJeZoll) {
        option.setFlags(option.flags() | zeichen);
        option.setTabStopDistance(vorgabeTabulator * punkteJeZoll);
        doc->setDefaultTextOption(option);
    }
    // Setting the wrap width lays the document out anew without pages; the
    // page size then comes back.
    setLineWrapColumnOrWidth(int(std::ceil(m_mass.breite * punkteJeZoll)));
    Aenderungsliste::seitenEinrichten(*doc, m_mass);
    seitenSichern();
    zentrieren();
    viewport()->update();
}

void FormattedText::zentrieren()
{
    const int seite = int(std::ceil(document()->pageSize().width()));
    int frei = contentsRect().width();
    if (verticalScrollBar()->isVisibleTo(this))
        frei -= verticalScrollBar()->width();
    const int rand = std::max(0, (frei - seite) / 2);
    if (rand != m_rand) {
        m_rand = rand;
        setViewportMargins(rand, 0, rand, 0);
    }
}

void FormattedText::resizeEvent(QResizeEvent *e)
{
    QTextEdit::resizeEvent(e);
    zentrieren();
}

std::pair<int, int> FormattedText::sichtbareSeiten()
{
    const double hoehe = document()->pageSize().height();
    const int n = seitenzahl();
    if (hoehe <= 0 || n <= 0)
        return {0, -1};
    const int oben = verticalScrollBar()->value();
    const int erste = std::clamp(int(oben / hoehe), 0, n - 1);
    const int letzte = std::clamp(int((oben + viewport()->height()) / hoehe), 0, n - 1);
    return {erste, letzte};
}

void FormattedText::paintEvent(QPaintEvent *e)
{
    seitenSichern();
    if (!m_seitenansicht) {
        QTextEdit::paintEvent(e);
        return;
    }
    const QSizeF seite = document()->pageSize();
    const int dx = horizontalScrollBar()->value();
    const int dy = verticalScrollBar()->value();
    const auto [erste, letzte] = sichtbareSeiten();
    {
        QPainter g(viewport());
        for (int k = erste; k <= letzte; ++k) {
            const QRectF blatt(-dx, k * seite.height() - dy, seite.width(), seite.height());
            g.fillRect(blatt, Qt::white);
            const QRectF text(blatt.left() + m_mass.links * punkteJeZoll, blatt.top() + m_mass.oben * punkteJeZoll,
                              m_mass.textBreite() * punkteJeZoll, m_mass.textHoehe() * punkteJeZoll);
            g.setPen(QPen(randlinienfarbe(), 0));
            g.drawRect(text);
            // A strip of ground between two pages.
            if (k > 0)
                g.fillRect(QRectF(blatt.left(), blatt.top() - 4, blatt.width(), 8), hintergrundfarbe());
            g.setPen(QPen(randfarbe(), 0));
            g.drawRect(blatt.adjusted(0, k > 0 ? 4 : 0, -1, k + 1 < seitenzahl() ? -5 : -1));
        }
    }
    QTextEdit::paintEvent(e);
    QPainter g(viewport());
    for (int k = erste; k <= letzte; ++k) {
        g.save();
        g.translate(-dx, k * seite.height() - dy);
        emit PostPageDraw(this, &g, k, false, getDisplayScale());
        g.restore();
    }
}

bool FormattedText::print(QPrinter &printer)
{
    // Paper gets the whole text.
    while (m_leser)
        weiterLesen();
    // Paper is always printed in page layout; the view comes back after.
    const bool warSeitenansicht = m_seitenansicht;
    setPageViewMode(true);
    // The marks for blanks, tabs and paragraph ends are for the screen.
    const QTextOption anzeige = document()->defaultTextOption();
    QTextOption papier = anzeige;
    papier.setFlags(anzeige.flags() & ~(QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators));
    document()->setDefaultTextOption(papier);
    const int n = seitenzahl();
    int von = 1;
    int bis = n;
    if (printer.fromPage() > 0) {
        von = std::max(1, printer.fromPage());
        bis = std::min(n, printer.toPage() > 0 ? printer.toPage() : n);
    }
    bool gedruckt = false;
    if (von <= bis) {
        printer.setFullPage(true);
        // A print into a PDF file is written whole or not at all (Drucken::aufDrucker).
        gedruckt = Drucken::aufDrucker(printer, [&](QPagedPaintDevice &d) {
            QPainter g;
            if (!g.begin(&d))
                return Drucken::Zeichnung::Keine;
            const double s = d.logicalDpiX() / punkteJeZoll;
            for (int k = von - 1; k < bis; ++k) {
                if (k > von - 1)
                    d.newPage();
                Aenderungsliste::seiteZeichnen(g, *document(), k, s);
                emit PostPageDraw(this, &g, k, true, s);
            }
            return g.end() ? Drucken::Zeichnung::Fertig : Drucken::Zeichnung::Unvollstaendig;
        });
    }
    document()->setDefaultTextOption(anzeige);
    setPageViewMode(warSeitenansicht);
    return gedruckt;
}
