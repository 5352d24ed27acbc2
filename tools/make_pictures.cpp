// Draws the program's pictures (src/common/ui/resources/*.png).
// Build and run once after changing a drawing:
//   g++ -std=c++17 -fPIC make_pictures.cpp -o /tmp/make_pictures $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make_pictures ../src/common/ui/resources
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>

namespace {

// Paints small icons into PNG files, one make() call for each picture, in the order main() lists
// them. Each call hands a drawing lambda to make(), which gives it a fresh transparent canvas and
// a painter and then writes the result into g_dir, so g_dir must be set first. The helpers draw
// shared shapes in pixel coordinates, with y growing downwards. Pen and brush stay set on the
// painter after a helper returns, and later strokes cover earlier ones, so the order inside a
// lambda decides what is seen. Nothing carries over from one picture to the next except g_dir and
// these colours.
const QColor kBlue(40, 100, 200);
const QColor kDarkBlue(20, 50, 120);
const QColor kGreen(40, 150, 60);
const QColor kRed(210, 40, 40);
const QColor kGrey(90, 90, 90);
const QColor kOrange(245, 140, 20);

// Target directory without a trailing slash needed, since make() puts the '/' in itself. main()
// sets it before the first picture.
QString g_dir;

// Runs draw before it returns, so a lambda may capture main()'s locals by reference. It passes w
// and h on so that drawings can place things relative to the right and bottom edges.
void make(const QString &file, int w, int h, const std::function<void(QPainter &, int, int)> &draw)
{
    QImage img(w, h, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. Without this fill, whatever the drawing leaves uncovered
    // would be noise instead of transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    draw(p, w, h);
    // Ends painting before the image is written. The painter would otherwise stay active on img
    // until the end of the function.
    p.end();
    // No format is given, so Qt takes it from the file name's suffix, here .png.
    img.save(g_dir + QLatin1Char('/') + file);
}

// x, y, w and h describe the bounding box, and the tip sits at half height on the side chosen by
// right. For example (5, 4, 12, 18, false) gives the corners (17, 4), (5, 13) and (17, 22).
QPolygonF triangle(double x, double y, double w, double h, bool right)
{
    if (right)
        return QPolygonF({QPointF(x, y), QPointF(x + w, y + h / 2), QPointF(x, y + h)});
    return QPolygonF({QPointF(x + w, y), QPointF(x, y + h / 2), QPointF(x + w, y + h)});
}

// Outlines the shape in a darker shade of its own fill. It leaves that thin pen and the fill set,
// so callers that go on to draw lines choose a new pen first.
void fillPoly(QPainter &p, const QPolygonF &poly, const QColor &c)
{
    p.setPen(QPen(c.darker(140), 1));
    p.setBrush(c);
    p.drawPolygon(poly);
}

void roundFrame(QPainter &p, int w, int h)
{
    p.setPen(QPen(QColor(150, 150, 150), 1));
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(250, 250, 250));
    g.setColorAt(1, QColor(215, 215, 215));
    p.setBrush(g);
    // The half-pixel inset centres the 1-pixel pen on the border pixels: at w = 32 the line runs
    // at 0.5 and 31.5 and its stroke just fits the image.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 4, 4);
}

// Centres t in r, so callers move the text by moving the rectangle. If the named font is not
// installed, Qt substitutes another one and the letter shapes differ.
void letter(QPainter &p, const QRectF &r, const QString &t, const QColor &c, int px, bool bold = true)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // A pixel size keeps the text independent of the screen's resolution setting; a point size
    // would not.
    f.setPixelSize(px);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, t);
}

// Builds the body from overlapping layers, back to front. With y = 8 and h = 16 the body rectangle
// covers 11 to 21, the bottom ellipse 17 to 23 and the lid 8 to 14.
void cylinder(QPainter &p, double x, double y, double w, double h, const QColor &c)
{
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    p.drawRect(QRectF(x, y + 3, w, h - 6));
    p.drawEllipse(QRectF(x, y + h - 7, w, 6));
    p.setPen(Qt::NoPen);
    // Paints over the upper arc of the bottom ellipse, which would otherwise show as a line across
    // the body. The half-pixel inset at the sides spares the body's outline.
    p.drawRect(QRectF(x + 0.5, y + 3, w - 1, h - 7));
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c.lighter(130));
    p.drawEllipse(QRectF(x, y, w, 6));
}

// Sizes everything from w and h: at 22 by 20 the body is 13.2 wide and 10 high, with its top edge
// at y = 9. The shackle is drawn first so that the body covers its lower end.
void padlock(QPainter &p, int w, int h, bool open)
{
    const double bw = w * 0.6, bh = h * 0.5;
    const double bx = (w - bw) / 2, by = h - bh - 1;
    p.setPen(QPen(kGrey, 2));
    p.setBrush(Qt::NoBrush);
    QRectF shackle(bx + 2, 1.5, bw - 4, bh + 2);
    // Opening slides the shackle to the right by 0.45 of the body's width, 5.94 pixels at w = 22;
    // the body itself stays put and changes colour.
    if (open)
        shackle.translate(bw * 0.45, 0);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, hence the
    // factor 16 here and in the other arcs. This one is the upper half of the ellipse.
    p.drawArc(shackle, 0, 180 * 16);
    p.drawLine(QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), by));
    if (!open)
        p.drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), by));
    else
        p.drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), by - 3));
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.setBrush(open ? QColor(120, 200, 120) : QColor(235, 190, 40));
    p.drawRoundedRect(QRectF(bx, by, bw, bh), 2, 2);
    p.setBrush(QColor(60, 60, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w / 2.0, by + bh / 2), 1.5, 1.5);
}

void arrowShape(QPainter &p, double x1, double y, double x2, const QColor &c, double thick)
{
    // Horizontal arrow from x1 to x2 (head at x2).
    const double dir = x2 > x1 ? 1 : -1;
    // The head's length and width follow from thick alone. From x = 2 to 20 with thick 3 the head
    // is 5.4 long, so the shaft ends at 14.6; the head reaches 3.9 above and below y.
    const double head = thick * 1.8;
    QPolygonF poly({QPointF(x1, y - thick / 2), QPointF(x2 - dir * head, y - thick / 2),
                    QPointF(x2 - dir * head, y - thick * 1.3), QPointF(x2, y),
                    QPointF(x2 - dir * head, y + thick * 1.3), QPointF(x2 - dir * head, y + thick / 2),
                    QPointF(x1, y + thick / 2)});
    fillPoly(p, poly, c);
}

// The horizontal stroke is always drawn, giving a minus; plus adds the vertical one.
void magnifier(QPainter &p, int w, int h, bool plus)
{
    const double r = w * 0.30;
    const QPointF c(w * 0.42, h * 0.42);
    p.setPen(QPen(kGrey, 3, Qt::SolidLine, Qt::RoundCap));
    // The handle starts at 0.7 r on both axes, about 0.99 r from the centre and so on the rim. The
    // lens is painted afterwards and covers that end.
    p.drawLine(c + QPointF(r * 0.7, r * 0.7), QPointF(w - 3, h - 3));
    p.setPen(QPen(kDarkBlue, 2));
    p.setBrush(QColor(225, 240, 255));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kDarkBlue, 2));
    p.drawLine(c - QPointF(r * 0.55, 0), c + QPointF(r * 0.55, 0));
    if (plus)
        p.drawLine(c - QPointF(0, r * 0.55), c + QPointF(0, r * 0.55));
}

// Shades a disc as if lit from the upper left: the light centre of the gradient is shifted by a
// third of the radius. Beyond 1.3 r the gradient keeps its dark end colour, which shows at the
// lower right rim.
void ball(QPainter &p, const QPointF &c, double r, const QColor &col)
{
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.3);
    g.setColorAt(0, col.lighter(160));
    g.setColorAt(1, col.darker(120));
    p.setPen(QPen(col.darker(150), 1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// Meant for square pictures, as the disc's radius comes from w and the letter's size from h. At 25
// by 25 the radius is 11.5 and the letter 17 pixels, the fraction being cut off.
void infoMark(QPainter &p, int w, int h)
{
    ball(p, QPointF(w / 2.0, h / 2.0), w / 2.0 - 1, kRed);
    letter(p, QRectF(0, 0, w, h), QStringLiteral("i"), Qt::white, int(h * 0.7));
}

void playTriangles(QPainter &p, int w, int h, int count, const QColor &c)
{
    // Leaves 2 pixels free at each side and shares the rest out. The 4.0 keeps the division
    // fractional: w = 23 and count = 2 give 9.5, so the triangles start at 2 and 11.5 and end at
    // 21.
    const double tw = (w - 4.0) / count;
    for (int i = 0; i < count; ++i)
        fillPoly(p, triangle(2 + i * tw, 3, tw, h - 6, true), c);
}

void colourTile(QPainter &p, int w, int h, const QColor &c)
{
    // Without a pen the colour fills the picture right to its edges, with no border.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(0, 0, w, h);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt needs the application object before fonts can be used, and letter() draws text.
    QGuiApplication app(argc, argv);
    g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // Creates missing parent directories too, and does no harm if the directory exists.
    QDir().mkpath(g_dir);

    make("ArrowButtonLL.png", 34, 26, [](QPainter &p, int w, int h) {
        fillPoly(p, triangle(5, 4, 12, h - 8, false), kBlue);
        // Overlaps the first triangle by one pixel (5 to 17, then 16 to 28), so the two read as
        // one double arrow.
        fillPoly(p, triangle(16, 4, 12, h - 8, false), kBlue);
        p.setPen(QPen(kDarkBlue, 2));
        p.drawLine(QPointF(4, 4), QPointF(4, h - 4));
    });
    make("ArrowButtonRR.png", 34, 26, [](QPainter &p, int w, int h) {
        fillPoly(p, triangle(6, 4, 12, h - 8, true), kBlue);
        fillPoly(p, triangle(17, 4, 12, h - 8, true), kBlue);
        p.setPen(QPen(kDarkBlue, 2));
        p.drawLine(QPointF(w - 4, 4), QPointF(w - 4, h - 4));
    });
    make("ArrowButtonR.png", 26, 26, [](QPainter &p, int w, int h) {
        fillPoly(p, triangle(7, 4, 14, h - 8, true), kBlue);
    });
    make("ArrowButtonL.png", 26, 26, [](QPainter &p, int w, int h) {
        fillPoly(p, triangle(5, 4, 14, h - 8, false), kBlue);
    });
    make("ArrowButtonRmin.png", 12, 12, [](QPainter &p, int, int h) {
        fillPoly(p, triangle(3, 2, 7, h - 4, true), kDarkBlue);
    });
    make("lock.png", 22, 20, [](QPainter &p, int w, int h) { padlock(p, w, h, false); });
    make("unlock.png", 22, 20, [](QPainter &p, int w, int h) { padlock(p, w, h, true); });
    make("goEinzel.png", 22, 20, [](QPainter &p, int w, int h) {
        fillPoly(p, triangle(2, 2, 12, h - 4, true), kGreen);
        letter(p, QRectF(12, 4, 10, 14), QStringLiteral("1"), kDarkBlue, 12);
    });
    make("go1.png", 23, 20, [](QPainter &p, int w, int h) {
        fillPoly(p, triangle(3, 3, 11, h - 6, true), kGreen);
        ball(p, QPointF(18, h / 2.0), 3, kBlue);
    });
    make("goalle2.png", 23, 20, [](QPainter &p, int w, int h) { playTriangles(p, w, h, 2, kGreen); });
    make("PfeilLi.png", 22, 20, [](QPainter &p, int w, int h) {
        p.setPen(QPen(kBlue, 2.5));
        p.setBrush(Qt::NoBrush);
        // Starts at six o'clock and runs 200 degrees anticlockwise over the right side and the
        // top, ending near (9.6, 4.4), where the arrowhead's base at x = 9 meets it.
        p.drawArc(QRectF(5, 4, 14, 13), -90 * 16, 200 * 16);
        fillPoly(p, QPolygonF({QPointF(2, 6), QPointF(9, 1), QPointF(9, 11)}), kBlue);
    });
    make("tausch.png", 22, 20, [](QPainter &p, int w, int h) {
        arrowShape(p, 2, 6, w - 2, kBlue, 3);
        arrowShape(p, w - 2, 14, 2, kOrange, 3);
    });
    // Shared by two pictures of different size, so the post, beam and right-hand pan are placed
    // from w and h. With one set, a red 1 is added to the right of the post.
    auto balance = [](QPainter &p, int w, int h, bool one) {
        p.setPen(QPen(kGrey, 2));
        p.drawLine(QPointF(w / 2.0, 4), QPointF(w / 2.0, h - 3));
        p.drawLine(QPointF(4, 7), QPointF(w - 4, 7));
        p.drawLine(QPointF(6, h - 3), QPointF(w - 6, h - 3));
        p.setPen(QPen(kBlue, 1));
        p.setBrush(QColor(150, 190, 240));
        // Start and span of 180 degrees give the lower half of the circle, closed by a straight
        // edge: a pan whose rim lies at y = 8.5, just below the beam at 7.
        p.drawChord(QRectF(1, 4, 9, 9), 180 * 16, 180 * 16);
        p.drawChord(QRectF(w - 10, 4, 9, 9), 180 * 16, 180 * 16);
        if (one)
            letter(p, QRectF(w / 2.0 + 1, 8, w / 2.0 - 2, h - 10), QStringLiteral("1"), kRed, 11);
    };
    make("ausgl.png", 23, 22, [&](QPainter &p, int w, int h) { balance(p, w, h, false); });
    make("ausgl1.png", 28, 26, [&](QPainter &p, int w, int h) { balance(p, w, h, true); });
    make("DataIn.png", 26, 26, [](QPainter &p, int w, int h) {
        cylinder(p, 3, 8, 16, 16, QColor(120, 160, 220));
        p.save();
        p.translate(w - 5, 2);
        // arrowShape() can draw only horizontally, so the axes are turned: after a clockwise
        // quarter turn, local x points down and the arrow runs from y = 2 to y = 15 at x = 21.
        // save() and restore() confine this to the arrow.
        p.rotate(90);
        arrowShape(p, 0, 0, 13, kGreen, 3.5);
        p.restore();
    });
    make("DataDel.png", 26, 26, [](QPainter &p, int w, int h) {
        cylinder(p, 3, 8, 16, 16, QColor(120, 160, 220));
        p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 2), QPointF(24, 12));
        p.drawLine(QPointF(24, 2), QPointF(14, 12));
    });
    make("+Button.png", 22, 22, [](QPainter &p, int w, int h) {
        ball(p, QPointF(w / 2.0, h / 2.0), w / 2.0 - 1, kGreen);
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(QPointF(6, h / 2.0), QPointF(w - 6, h / 2.0));
        p.drawLine(QPointF(w / 2.0, 6), QPointF(w / 2.0, h - 6));
    });
    make("laden.png", 30, 30, [](QPainter &p, int w, int h) {
        p.setPen(QPen(kGreen, 3));
        p.setBrush(Qt::NoBrush);
        // Two arcs of 150 degrees leave gaps of 30 degrees between them. The arrowheads sit on the
        // starting ends, at 30 and 210 degrees.
        p.drawArc(QRectF(5, 5, 20, 20), 30 * 16, 150 * 16);
        p.drawArc(QRectF(5, 5, 20, 20), 210 * 16, 150 * 16);
        fillPoly(p, QPolygonF({QPointF(24, 7), QPointF(27, 15), QPointF(19, 13)}), kGreen);
        // The first arrowhead turned by 180 degrees about the centre (15, 15): (24, 7) becomes (6,
        // 23). Change both together to keep the symmetry.
        fillPoly(p, QPolygonF({QPointF(6, 23), QPointF(3, 15), QPointF(11, 17)}), kGreen);
    });
    make("w.png", 32, 32, [](QPainter &p, int w, int h) {
        roundFrame(p, w, h);
        letter(p, QRectF(0, 0, w, h), QStringLiteral("W"), kBlue, 20);
    });
    make("ww.png", 32, 32, [](QPainter &p, int w, int h) {
        roundFrame(p, w, h);
        letter(p, QRectF(0, 0, w, h), QStringLiteral("WW"), kRed, 14);
    });
    // Stands at the right edge, and both users draw their arrow over it afterwards. At w = 28 it
    // spans x = 15 to 26 and the arrow's inner end is at 20, inside the box.
    auto box = [](QPainter &p, int w, int h) {
        p.setPen(QPen(kGrey, 1.5));
        p.setBrush(QColor(240, 220, 170));
        p.drawRect(QRectF(w - 13, 6, 11, h - 12));
    };
    make("rein.png", 28, 26, [&](QPainter &p, int w, int h) {
        box(p, w, h);
        arrowShape(p, 2, h / 2.0, w - 8, kGreen, 4);
    });
    make("raus.png", 28, 26, [&](QPainter &p, int w, int h) {
        box(p, w, h);
        arrowShape(p, w - 8, h / 2.0, 2, kRed, 4);
    });
    make("Kugelorange.png", 28, 26, [](QPainter &p, int w, int h) {
        ball(p, QPointF(w / 2.0, h / 2.0), 8, kOrange);
    });
    make("Hinweis.png", 26, 20, [](QPainter &p, int w, int h) {
        fillPoly(p, QPolygonF({QPointF(w / 2.0, 1), QPointF(w - 3, h - 1), QPointF(3, h - 1)}), QColor(250, 200, 30));
        // The rectangle starts 4 pixels down, which moves the mark to the wider, lower part of the
        // triangle.
        letter(p, QRectF(0, 4, w, h - 4), QStringLiteral("!"), Qt::black, 13);
    });
    make("InfominiRot.png", 25, 25, [](QPainter &p, int w, int h) { infoMark(p, w, h); });
    make("InfominiRot2.png", 20, 20, [](QPainter &p, int w, int h) { infoMark(p, w, h); });
    make("Screen.png", 28, 25, [](QPainter &p, int w, int h) {
        p.setPen(QPen(kGrey, 1.5));
        p.setBrush(QColor(60, 60, 70));
        p.drawRoundedRect(QRectF(2, 2, w - 4, h - 8), 2, 2);
        p.setBrush(QColor(170, 210, 250));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(5, 5, w - 10, h - 14));
        p.setBrush(Qt::white);
        // The layers go from back to front: casing, lit area, white page, then the stand below.
        p.drawRect(QRectF(10, 6, 8, h - 16));
        p.setPen(QPen(kGrey, 2));
        p.drawLine(QPointF(w / 2.0, h - 6), QPointF(w / 2.0, h - 3));
        p.drawLine(QPointF(8, h - 2), QPointF(w - 8, h - 2));
    });
    // plus2mini is the face of the button that makes the page smaller, and
    // minus2mini of the one that enlarges it.
    make("plus2mini.png", 26, 26, [](QPainter &p, int w, int h) { magnifier(p, w, h, false); });
    make("minus2mini.png", 26, 26, [](QPainter &p, int w, int h) { magnifier(p, w, h, true); });
    make("print.png", 30, 27, [](QPainter &p, int w, int h) {
        p.setPen(QPen(kGrey, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 2, 14, 10));
        p.setBrush(QColor(150, 150, 160));
        // Covers the bottom 2 pixels of the upper sheet, so that it seems to go into the printer.
        // The lower sheet is drawn after the body and therefore lies in front of it.
        p.drawRoundedRect(QRectF(2, 10, w - 4, 10), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 17, 14, 8));
        p.setPen(QPen(kGrey, 1));
        p.drawLine(QPointF(10, 20), QPointF(20, 20));
        p.drawLine(QPointF(10, 22.5), QPointF(18, 22.5));
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawEllipse(QPointF(w - 6, 13.5), 1.5, 1.5);
    });
    make("sehrrot.png", 31, 22, [](QPainter &p, int w, int h) {
        p.setPen(QPen(QColor(150, 0, 0), 1));
        p.setBrush(QColor(230, 0, 0));
        p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 3, 3);
    });
    make("Exit.png", 29, 22, [](QPainter &p, int w, int h) {
        p.setPen(QPen(QColor(110, 70, 30), 1));
        p.setBrush(QColor(190, 140, 80));
        p.drawRect(QRectF(3, 2, 11, h - 4));
        p.setBrush(QColor(80, 50, 20));
        p.drawEllipse(QPointF(11.5, h / 2.0), 1, 1);
        arrowShape(p, 12, h / 2.0, w - 2, kRed, 4);
    });
    make("gelb.png", 24, 20, [](QPainter &p, int w, int h) { colourTile(p, w, h, QColor(255, 240, 120)); });
    make("rose.png", 24, 20, [](QPainter &p, int w, int h) { colourTile(p, w, h, QColor(255, 190, 200)); });
    make("rosa.png", 24, 20, [](QPainter &p, int w, int h) { colourTile(p, w, h, QColor(250, 150, 190)); });
    make("wahlen1.png", 130, 130, [](QPainter &p, int w, int h) {
        // A choice sheet with ticked boxes.
        p.setPen(QPen(kGrey, 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(20, 8, 90, 114), 6, 6);
        for (int i = 0; i < 4; ++i) {
            // Rows start at y = 26, 50, 74 and 98, so the last box ends at 112, inside the sheet's
            // lower edge at 122.
            const double y = 26 + i * 24;
            p.setPen(QPen(kDarkBlue, 2));
            p.setBrush(QColor(230, 240, 255));
            p.drawRect(QRectF(32, y, 14, 14));
            p.setPen(QPen(QColor(160, 160, 160), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(54, y + 7), QPointF(98, y + 7));
            // Leaves the third row, at y = 74, without a tick. The ticks run a little past the box
            // at the upper right.
            if (i != 2) {
                p.setPen(QPen(kGreen, 3.5, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(34, y + 7), QPointF(39, y + 12));
                p.drawLine(QPointF(39, y + 12), QPointF(48, y - 2));
            }
        }
    });
    make("Shared.png", 18, 18, [](QPainter &p, int w, int h) {
        p.setPen(QPen(kDarkBlue, 1.5));
        p.setBrush(QColor(225, 240, 255));
        p.drawEllipse(QRectF(1, 4, w - 2, h - 8));
        ball(p, QPointF(w / 2.0, h / 2.0), 3, kDarkBlue);
    });
    make("PfeilFrage.png", 28, 26, [](QPainter &p, int w, int h) {
        arrowShape(p, 2, h - 7, 18, kBlue, 3);
        letter(p, QRectF(14, 0, 14, 18), QStringLiteral("?"), kRed, 15);
    });
    make("ButtonQuadr.png", 16, 16, [](QPainter &p, int w, int h) {
        p.setPen(QPen(kGrey, 1));
        p.setBrush(Qt::white);
        // The same rectangle and corner radius as in the checked picture, so the box keeps its
        // place when one replaces the other. Change them in both.
        p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 2, 2);
    });
    make("ButtonQuadrChecked.png", 16, 16, [](QPainter &p, int w, int h) {
        p.setPen(QPen(kDarkBlue, 1));
        p.setBrush(QColor(60, 120, 220));
        p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 2, 2);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 8), QPointF(7, 11));
        p.drawLine(QPointF(7, 11), QPointF(12, 4.5));
    });
    make("round2.png", 16, 16, [](QPainter &p, int w, int h) {
        p.setPen(QPen(kGrey, 1));
        p.setBrush(Qt::white);
        // This circle matches the one in round1.png, which differs in its colours and its white
        // dot.
        p.drawEllipse(QRectF(1.5, 1.5, w - 3, h - 3));
    });
    make("round1.png", 16, 16, [](QPainter &p, int w, int h) {
        p.setPen(QPen(kDarkBlue, 1));
        p.setBrush(QColor(60, 120, 220));
        p.drawEllipse(QRectF(1.5, 1.5, w - 3, h - 3));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(w / 2.0, h / 2.0), 3, 3);
    });
    return 0;
}
