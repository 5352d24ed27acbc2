// Builds the manual "WP-Ordalis.pdf" from its Markdown source with Qt's rich
// text: A4 pages of a QPdfWriter, a table of contents on the first page, a
// running head and page numbers. The build runs it (target handbuch):
//   handbuch_pdf <source.md> <output.pdf>
// It fails when the source cannot be read, a picture it names cannot be
// loaded or the PDF cannot be written, so a broken manual stops the build.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <cstdio>

namespace {

const QString kTitel = QStringLiteral("Ordalis – Bedienungsanleitung");
const QString kSchrift = QStringLiteral("Liberation Sans");
const QString kFesteSchrift = QStringLiteral("Liberation Mono");

// Page geometry in millimetres.
constexpr qreal kBreite = 210, kHoehe = 297;
constexpr qreal kRandLinks = 22, kRandRechts = 20, kRandOben = 22, kRandUnten = 22;
// Screenshots are taken at screen size; in print a pixel takes this many
// points, and no picture is wider than the text.
constexpr qreal kBildFaktor = 0.62;

// The manual gives lengths in points. The layout takes most lengths of the
// text formats (top and bottom margins, borders, padding, tabs, picture
// sizes) in pixels at 96 dots per inch and scales them to the writer, but
// the left margin of a block in the writer's own pixels.
qreal g_writerProPunkt = 1;
qreal pt(qreal punkte) { return punkte * 96.0 / 72.0; }
qreal ptLinks(qreal punkte) { return punkte * g_writerProPunkt; }

int fehler(const QString &text)
{
    std::fprintf(stderr, "handbuch_pdf: %s\n", qPrintable(text));
    return 1;
}

struct Ueberschrift {
    int ebene;
    QString text;
    QTextBlock block; // once the document is complete
    int seite = 0;
};

bool hatBild(const QTextBlock &b)
{
    for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            return true;
    return false;
}

// Marks a caption block, so that the page layout keeps it with its picture.
constexpr int kBildunterschrift = QTextFormat::UserProperty + 1;

// The Markdown reader sizes headings by a size adjustment, which would
// override a point size: it goes.
void setzeZeichen(QTextBlock block, const QTextCharFormat &f)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        QTextCharFormat cf = frag.charFormat();
        cf.merge(f);
        cf.clearProperty(QTextFormat::FontSizeAdjustment);
        QTextCursor c(const_cast<QTextDocument *>(block.document()));
        c.setPosition(frag.position());
        c.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
        c.setCharFormat(cf);
    }
}

// Headings, paragraphs and code take the manual's look; the Markdown reader
// only marks what they are.
QList<Ueberschrift> gestalte(QTextDocument &doc)
{
    QList<Ueberschrift> liste;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat bf = b.blockFormat();
        const int ebene = bf.headingLevel();
        if (ebene > 0) {
            QTextCharFormat cf;
            cf.setFontFamilies({kSchrift});
            cf.setFontWeight(QFont::Bold);
            cf.setFontPointSize(ebene == 1 ? 17 : ebene == 2 ? 12.5 : 10.5);
            cf.setForeground(QColor(ebene == 1 ? 0x1f : 0x22, ebene == 1 ? 0x3c : 0x22, ebene == 1 ? 0x78 : 0x22));
            setzeZeichen(b, cf);
            bf.setTopMargin(pt(ebene == 1 ? 0 : ebene == 2 ? 10 : 6));
            bf.setBottomMargin(pt(ebene == 1 ? 12 : 4));
            bf.setPageBreakPolicy(ebene == 1 ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
            QTextCursor(b).setBlockFormat(bf);
            liste.append({ebene, b.text(), {}});
        } else if (bf.hasProperty(QTextFormat::BlockCodeFence)) {
            // One block per line of the example; the first and the last
            // keep the space around the example.
            QTextCharFormat cf;
            cf.setFontFamilies({kFesteSchrift});
            cf.setFontFixedPitch(true);
            cf.setFontPointSize(8.5);
            setzeZeichen(b, cf);
            const bool erste = !b.previous().blockFormat().hasProperty(QTextFormat::BlockCodeFence);
            const bool letzte = !b.next().blockFormat().hasProperty(QTextFormat::BlockCodeFence);
            bf.setBackground(QColor(0xf1, 0xf1, 0xf1));
            bf.setLeftMargin(ptLinks(6));
            bf.setTopMargin(erste ? pt(1) : 0);
            bf.setBottomMargin(letzte ? pt(8) : 0);
            bf.setNonBreakableLines(true);
            QTextCursor(b).setBlockFormat(bf);
        } else {
            // Code within a line (a file name, a field) in the fixed font.
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment frag = it.fragment();
                if (!frag.charFormat().fontFixedPitch())
                    continue;
                QTextCharFormat cf = frag.charFormat();
                cf.setFontFamilies({kFesteSchrift});
                cf.setFontPointSize(9);
                QTextCursor c(&doc);
                c.setPosition(frag.position());
                c.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
                c.setCharFormat(cf);
            }
            bf.setTopMargin(0);
            bf.setBottomMargin(pt(b.textList() ? 2.5 : hatBild(b) ? 2 : 6));
            if (!hatBild(b))
                bf.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
            QTextCursor(b).setBlockFormat(bf);
        }
    }
    return liste;
}

// The alternative text of a picture becomes its caption, below it.
void bildunterschriften(QTextDocument &doc)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString text;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                text = it.fragment().charFormat().stringProperty(QTextFormat::ImageAltText);
        if (text.isEmpty())
            continue;
        QTextBlockFormat bf;
        bf.setProperty(kBildunterschrift, true);
        bf.setTopMargin(0);
        bf.setBottomMargin(pt(10));
        QTextCharFormat cf;
        cf.setFontFamilies({kSchrift});
        cf.setFontPointSize(8.5);
        cf.setFontItalic(true);
        cf.setForeground(QColor(0x55, 0x55, 0x55));
        QTextCursor c(b);
        c.movePosition(QTextCursor::EndOfBlock);
        c.insertBlock(bf, cf);
        c.insertText(text, cf);
        b = c.block();
    }
}

// What belongs together goes onto one page: a heading with what follows it,
// a picture with its caption, a picture as a whole. Where the layout parts
// them, the first of them starts a new page; repeated until nothing moves.
void zusammenhalten(QTextDocument &doc, qreal seitenhoehe)
{
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    auto seite = [seitenhoehe](qreal y) { return int(y / seitenhoehe); };
    for (int runde = 0; runde < 50; ++runde) {
        bool verschoben = false;
        for (QTextBlock b = doc.begin(); b.isValid() && !verschoben; b = b.next()) {
            QTextBlockFormat bf = b.blockFormat();
            if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            const QRectF r = layout->blockBoundingRect(b);
            const QTextBlock naechster = b.next();
            bool umbrechen = false;
            if (hatBild(b))
                umbrechen = seite(r.top()) != seite(r.bottom() - 1)
                            || (naechster.isValid() && naechster.blockFormat().hasProperty(kBildunterschrift)
                                && seite(layout->blockBoundingRect(naechster).bottom() - 1) != seite(r.top()));
            else if (bf.headingLevel() > 0 && naechster.isValid()) {
                // Its first line at least (a picture whole) on the same page.
                const QRectF n = layout->blockBoundingRect(naechster);
                const qreal bis = hatBild(naechster) ? n.bottom() - 1 : n.top() + qMin<qreal>(n.height(), 30) - 1;
                umbrechen = seite(bis) != seite(r.top());
            }
            if (umbrechen && seite(r.top()) * seitenhoehe < r.top() - 1) {
                bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(b).setBlockFormat(bf);
                doc.pageCount(); // lays the document out again
                verschoben = true;
            }
        }
        if (!verschoben)
            return;
    }
}

// The layout draws every block that reaches into the drawn area with all
// its lines near it, so a paragraph that runs over a page break would stand
// on both pages: clipped away on one, but still text that a search or a copy
// finds twice. Such a block is cut at the break into two blocks, until every
// block lies on one page. The lines stay where they were: the second part
// starts with the line that the layout had already moved to the new page.
bool anSeitenumbruechenTeilen(QTextDocument &doc, qreal seitenhoehe)
{
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    // A line moved to a new page starts at its top, give or take rounding.
    auto seite = [seitenhoehe](qreal oben) { return int((oben + 1) / seitenhoehe); };
    for (int runde = 0; runde < 1000; ++runde) {
        bool geteilt = false;
        for (QTextBlock b = doc.begin(); b.isValid() && !geteilt; b = b.next()) {
            const QTextLayout *tl = b.layout();
            if (!tl || tl->lineCount() < 2)
                continue;
            const qreal oben = layout->blockBoundingRect(b).top();
            const int ersteSeite = seite(oben + tl->lineAt(0).y());
            for (int i = 1; i < tl->lineCount() && !geteilt; ++i) {
                if (seite(oben + tl->lineAt(i).y()) == ersteSeite)
                    continue;
                const int schnitt = b.position() + tl->lineAt(i).textStart();
                // No space between the parts, so the second stays at the
                // top of its page.
                const QTextBlockFormat bf = b.blockFormat();
                QTextBlockFormat vorne = bf;
                vorne.setBottomMargin(0);
                QTextCursor(b).setBlockFormat(vorne);
                QTextCursor c(&doc);
                c.setPosition(schnitt);
                c.insertBlock();
                QTextBlockFormat hinten = bf;
                hinten.setTopMargin(0);
                c.setBlockFormat(hinten);
                // The rest of a list item is no item of its own: out of the
                // list, indented like its text.
                if (QTextList *liste = c.block().textList())
                    liste->remove(c.block());
                geteilt = true;
            }
        }
        if (!geteilt)
            return true;
        doc.pageCount(); // lays the document out again
    }
    return false;
}

void gestalteTabellen(QTextFrame *rahmen)
{
    for (QTextFrame *f : rahmen->childFrames()) {
        if (auto *t = qobject_cast<QTextTable *>(f)) {
            QTextTableFormat tf = t->format();
            tf.setBorder(1); // thinner borders are not drawn
            tf.setBorderBrush(QColor(0x99, 0x99, 0x99));
            tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            tf.setBorderCollapse(true);
            tf.setCellSpacing(0);
            tf.setCellPadding(pt(2.5));
            tf.setTopMargin(pt(2));
            tf.setBottomMargin(pt(8));
            t->setFormat(tf);
            for (int c = 0; c < t->columns(); ++c) {
                QTextTableCell zelle = t->cellAt(0, c);
                QTextCharFormat kopf = zelle.format();
                kopf.setBackground(QColor(0xe4, 0xea, 0xf4));
                zelle.setFormat(kopf);
            }
        }
        gestalteTabellen(f);
    }
}

// Every picture is loaded here, so that a missing one is an error and not
// an empty box in the manual, and gets its printed width.
bool bilderLaden(QTextDocument &doc, const QDir &quelle, qreal textbreite96, QString *fehlt)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.charFormat().isImageFormat())
                continue;
            QTextImageFormat bf = frag.charFormat().toImageFormat();
            const QString name = bf.name();
            const QImage bild(quelle.filePath(name));
            if (bild.isNull()) {
                *fehlt = name;
                return false;
            }
            doc.addResource(QTextDocument::ImageResource, QUrl(name), bild);
            qreal w = bild.width() * kBildFaktor * 96.0 / 72.0;
            if (w > textbreite96)
                w = textbreite96;
            bf.setWidth(w);
            bf.setHeight(w * bild.height() / bild.width());
            QTextCursor c(&doc);
            c.setPosition(frag.position());
            c.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(bf);
        }
    }
    return true;
}

// The first page: title and table of contents, its page numbers filled in
// once the body is laid out (one line per entry, so filling them in moves
// nothing).
QList<QTextBlock> inhaltEinfuegen(QTextDocument &doc, const QList<Ueberschrift> &ueberschriften, qreal textbreite)
{
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::Start);
    c.insertBlock();
    c.movePosition(QTextCursor::Start);

    QTextBlockFormat titel;
    titel.setTopMargin(pt(60));
    titel.setBottomMargin(pt(6));
    QTextCharFormat titelZ;
    titelZ.setFontFamilies({kSchrift});
    titelZ.setFontPointSize(30);
    titelZ.setFontWeight(QFont::Bold);
    titelZ.setForeground(QColor(0x1f, 0x3c, 0x78));
    c.setBlockFormat(titel);
    c.setBlockCharFormat(titelZ);
    c.insertText(QStringLiteral("Ordalis"), titelZ);

    QTextBlockFormat unter;
    unter.setBottomMargin(pt(6));
    QTextCharFormat unterZ;
    unterZ.setFontFamilies({kSchrift});
    unterZ.setFontPointSize(16);
    c.insertBlock(unter, unterZ);
    c.insertText(QStringLiteral("Bedienungsanleitung"), unterZ);
    QTextCharFormat zeileZ;
    zeileZ.setFontFamilies({kSchrift});
    zeileZ.setFontPointSize(10.5);
    zeileZ.setForeground(QColor(0x44, 0x44, 0x44));
    QTextBlockFormat zeile;
    zeile.setBottomMargin(pt(40));
    c.insertBlock(zeile, zeileZ);
    c.insertText(QStringLiteral("Kurswahlen und Kursblockung einer Schule – für die Koordination"), zeileZ);

    QTextCharFormat inhaltZ;
    inhaltZ.setFontFamilies({kSchrift});
    inhaltZ.setFontPointSize(13);
    inhaltZ.setFontWeight(QFont::Bold);
    QTextBlockFormat inhalt;
    inhalt.setBottomMargin(pt(8));
    c.insertBlock(inhalt, inhaltZ);
    c.insertText(QStringLiteral("Inhalt"), inhaltZ);

    QList<QTextBlock> zeilen;
    // Every section is listed, a subsection indented once more.
    for (const Ueberschrift &u : ueberschriften) {
        if (u.ebene > 3)
            continue;
        QTextBlockFormat bf;
        const qreal einzug = u.ebene == 1 ? 0 : u.ebene == 2 ? 14 : 28;
        bf.setLeftMargin(ptLinks(einzug));
        bf.setTopMargin(pt(u.ebene == 1 ? 5 : 0));
        bf.setBottomMargin(pt(1));
        // The tab counts from the indented text.
        bf.setTabPositions({QTextOption::Tab(textbreite - pt(einzug) - pt(2), QTextOption::RightTab)});
        QTextCharFormat cf;
        cf.setFontFamilies({kSchrift});
        cf.setFontPointSize(u.ebene == 1 ? 10.5 : 9.5);
        cf.setFontWeight(u.ebene == 1 ? QFont::Bold : QFont::Normal);
        c.insertBlock(bf, cf);
        c.insertText(u.text + QStringLiteral("\t000"), cf);
        zeilen.append(c.block());
    }
    return zeilen;
}

void seitenzahlEintragen(QTextBlock zeile, int seite)
{
    QTextCursor c(zeile);
    c.movePosition(QTextCursor::EndOfBlock);
    c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, 3);
    c.insertText(QString::number(seite));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fehler(QStringLiteral("Aufruf: handbuch_pdf <quelle.md> <ziel.pdf>"));
    const QString quellPfad = args.at(1);
    const QString zielPfad = args.at(2);

    QFile quelle(quellPfad);
    if (!quelle.open(QIODevice::ReadOnly | QIODevice::Text))
        return fehler(QStringLiteral("%1: %2").arg(quellPfad, quelle.errorString()));
    const QString text = QString::fromUtf8(quelle.readAll());

    const QString tmpPfad = zielPfad + QStringLiteral(".tmp");
    QPdfWriter writer(tmpPfad);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    writer.setTitle(kTitel);
    writer.setCreator(QStringLiteral("Ordalis"));
    const qreal proMm = writer.resolution() / 25.4;
    g_writerProPunkt = writer.resolution() / 72.0;
    const QRectF koerper(kRandLinks * proMm, kRandOben * proMm, (kBreite - kRandLinks - kRandRechts) * proMm,
                         (kHoehe - kRandOben - kRandUnten) * proMm);

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&writer);
    QFont grund(kSchrift);
    grund.setPointSizeF(10);
    doc.setDefaultFont(grund);
    doc.setDocumentMargin(0);
    doc.setIndentWidth(pt(14));
    doc.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);

    QString fehlt;
    const qreal textbreite96 = koerper.width() / writer.resolution() * 96.0;
    if (!bilderLaden(doc, QFileInfo(quellPfad).absoluteDir(), textbreite96, &fehlt))
        return fehler(QStringLiteral("Bild fehlt oder ist nicht lesbar: %1").arg(fehlt));
    QList<Ueberschrift> ueberschriften = gestalte(doc);
    if (ueberschriften.isEmpty())
        return fehler(QStringLiteral("%1 hat keine Überschriften").arg(quellPfad));
    bildunterschriften(doc);
    gestalteTabellen(doc.rootFrame());
    // Tab positions are in pixels at 96 dots per inch.
    const QList<QTextBlock> inhalt = inhaltEinfuegen(doc, ueberschriften, textbreite96);

    doc.setPageSize(koerper.size());
    doc.pageCount(); // lays the whole document out
    zusammenhalten(doc, koerper.height());
    auto seiteVon = [&](const QTextBlock &b) {
        return int(doc.documentLayout()->blockBoundingRect(b).top() / koerper.height()) + 1;
    };
    // The headings in the complete document (inserting the first page split
    // the block of the first one).
    int i = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0 && i < ueberschriften.size())
            ueberschriften[i++].block = b;
    i = 0;
    for (Ueberschrift &u : ueberschriften) {
        u.seite = seiteVon(u.block);
        if (u.ebene <= 3)
            seitenzahlEintragen(inhalt.at(i++), u.seite);
    }

    if (!anSeitenumbruechenTeilen(doc, koerper.height()))
        return fehler(QStringLiteral("Absätze lassen sich nicht an den Seitenumbrüchen teilen"));

    QPainter p;
    if (!p.begin(&writer))
        return fehler(QStringLiteral("%1 kann nicht geschrieben werden").arg(tmpPfad));
    // Screenshots stay sharp (and small) instead of becoming blurred JPEGs.
    p.setRenderHint(QPainter::LosslessImageRendering);
    const int seiten = doc.pageCount();
    QFont klein(kSchrift);
    klein.setPointSizeF(8);
    for (int s = 0; s < seiten; ++s) {
        if (s > 0)
            writer.newPage();
        p.save();
        p.setClipRect(koerper);
        p.translate(koerper.left(), koerper.top() - s * koerper.height());
        // Only the blocks of this page: one that ends on the page before (or
        // starts on the next) just at the break stays out.
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(0, s * koerper.height() + 1, koerper.width(), koerper.height() - 2);
        ctx.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, ctx);
        p.restore();
        if (s == 0)
            continue;
        // Running head: the manual and the chapter the page belongs to.
        QString kapitel;
        for (const Ueberschrift &u : ueberschriften)
            if (u.ebene == 1 && u.seite <= s + 1)
                kapitel = u.text;
        p.setFont(klein);
        p.setPen(QColor(0x66, 0x66, 0x66));
        const qreal kopfY = (kRandOben - 9) * proMm;
        const QRectF kopf(koerper.left(), kopfY - 5 * proMm, koerper.width(), 5 * proMm);
        p.drawText(kopf, Qt::AlignLeft | Qt::AlignBottom, kTitel);
        p.drawText(kopf, Qt::AlignRight | Qt::AlignBottom, kapitel);
        p.setPen(QPen(QColor(0xaa, 0xaa, 0xaa), 0.3 * proMm));
        p.drawLine(QPointF(koerper.left(), kopfY + 1 * proMm), QPointF(koerper.right(), kopfY + 1 * proMm));
        p.setPen(QColor(0x66, 0x66, 0x66));
        const QRectF fuss(koerper.left(), kHoehe * proMm - (kRandUnten - 8) * proMm, koerper.width(), 5 * proMm);
        p.drawText(fuss, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Seite %1 von %2").arg(s + 1).arg(seiten));
    }
    if (!p.end())
        return fehler(QStringLiteral("%1 kann nicht geschrieben werden").arg(tmpPfad));

    // Replace the old manual only with a complete new one.
    QFile::remove(zielPfad);
    if (!QFile::rename(tmpPfad, zielPfad))
        return fehler(QStringLiteral("%1 kann nicht angelegt werden").arg(zielPfad));
    return 0;
}
