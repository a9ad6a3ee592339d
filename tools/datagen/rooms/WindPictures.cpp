// Pictures and the film of the picture-question room: the windows (room 58) and the
// market (room 6). What each picture shows comes from the room's scene table, the same
// rows the room takes its fixed answers from: a tower drawn with the table's floors
// and windows per floor is the tower whose windows the room asks to count.
#include "Builder.h"
#include "Fonts.h"
#include "Paint.h"
#include "Pictures.h"
#include "Videos.h"

#include "rooms/geometry/wind/WindScenes.h"

#include <QPainterPath>
#include <cmath>

namespace datagen {

namespace {

using rooms::wind::Scene;
namespace facts = rooms::wind::facts;

const Scene &sceneOf(const QString &room, int question)
{
    const Scene *s = rooms::wind::scene(room, question);
    if (!s)
        throw BuildError(QStringLiteral("no scene for %1 question %2").arg(room).arg(question));
    return *s;
}

int factOf(const Scene &s, const QString &name)
{
    const int v = s.fact(name);
    if (v < 0)
        throw BuildError(QStringLiteral("scene %1 %2 has no fact '%3'").arg(s.room).arg(s.question).arg(name));
    return v;
}

const QSize windowsSize = rooms::wind::pictureSize(rooms::wind::windowsBox);
const QSize marketSize = rooms::wind::pictureSize(rooms::wind::marketBox);
const QSize endSize = rooms::wind::pictureSize(rooms::wind::windowsEndBox);

const QColor ink{40, 26, 16};
const QColor glassDeep{24, 46, 96};
const QColor glassLight{120, 170, 220};
const QColor mudBrick{150, 96, 60};
const QColor wood{112, 70, 34};
const QColor woodDark{70, 42, 20};

// Lettering on tags and measures: the game's narrow face, dark ink.
QFont letters(int px) { return gameFont(QStringLiteral("Head"), px, true); }

void drawLabel(QPainter &p, const QRectF &r, const QString &text, int px, const QColor &c = ink,
               int flags = Qt::AlignCenter)
{
    drawText(p, r, text, letters(px), c, flags);
}

// Prices are painted by hand on the market's boards and notes; the casual face also has
// the clearest pound sign of the game's fonts.
void drawPrice(QPainter &p, const QRectF &r, const QString &text, int px, const QColor &c = pal::red,
               int flags = Qt::AlignCenter)
{
    drawText(p, r, text, gameFont(QStringLiteral("DomCasual BT"), px), c, flags);
}

const QString pound = QStringLiteral("\u00A3E");

// A day sky, deep at the top and pale at the horizon, with the sun's glow.
void drawDaySky(QPainter &p, const QRectF &r, QPointF sun)
{
    fillVertical(p, r, QColor(58, 96, 170), QColor(236, 206, 150));
    QRadialGradient glow(sun, r.width() * 0.35);
    glow.setColorAt(0, QColor(255, 246, 210, 230));
    glow.setColorAt(0.15, QColor(255, 226, 150, 160));
    glow.setColorAt(1, QColor(255, 200, 120, 0));
    p.fillRect(r, glow);
}

void drawPalm(QPainter &p, QPointF foot, double h)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(72, 48, 24), std::max(2.0, h * 0.05), Qt::SolidLine, Qt::RoundCap));
    QPainterPath trunk;
    trunk.moveTo(foot);
    trunk.quadTo(foot + QPointF(h * 0.12, -h * 0.5), foot + QPointF(h * 0.04, -h));
    p.drawPath(trunk);
    const QPointF top = foot + QPointF(h * 0.04, -h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 84, 44));
    for (int i = 0; i < 7; ++i) {
        const double a = -2.8 + i * 0.93;
        const QPointF tip = top + QPointF(std::cos(a) * h * 0.45, std::sin(a) * h * 0.3 + h * 0.12);
        QPainterPath leaf;
        leaf.moveTo(top);
        leaf.quadTo(top + (tip - top) * 0.5 + QPointF(0, -h * 0.12), tip);
        leaf.quadTo(top + (tip - top) * 0.5 + QPointF(0, -h * 0.02), top);
        p.drawPath(leaf);
    }
    p.restore();
}

// The hollow cornice that crowns Egyptian walls: a dark curved band over a gold line.
void drawCornice(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, pal::sandLight);
    g.setColorAt(0.6, pal::sandDark);
    g.setColorAt(1, pal::stone);
    p.fillRect(r, g);
    p.setPen(QPen(pal::stoneDark, 1));
    for (double x = r.left() + 6; x < r.right(); x += 9)
        p.drawLine(QPointF(x, r.top() + 2), QPointF(x, r.bottom() - 4));
    p.fillRect(QRectF(r.left(), r.bottom() - 3, r.width(), 3), pal::goldDark);
    p.restore();
}

// ---------------------------------------------------------------------------------
// The room itself: a dark chamber wall behind the picture frame, a lintel under the
// title with the winged sun either side of it, six niches down the left where the
// verdicts appear, and the lower part darkest, where the question lines stand in silver.

QImage roomWall()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 0, 640, 480), pal::sand.darker(330), 48, 24, 5201);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the lintel
    fillVertical(p, QRectF(0, 0, 640, 40), QColor(14, 11, 9), QColor(28, 21, 14));
    p.fillRect(QRectF(0, 38, 640, 2), pal::goldDark);
    for (double x : {36.0, 604.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::red);
        p.drawEllipse(QPointF(x, 20), 7, 7);
        p.setBrush(pal::goldDark);
        for (int side : {-1, 1}) {
            QPainterPath wing;
            wing.moveTo(x + side * 7, 18);
            wing.quadTo(x + side * 18, 9, x + side * 27, 14);
            wing.lineTo(x + side * 25, 20);
            wing.quadTo(x + side * 16, 20, x + side * 7, 24);
            wing.closeSubpath();
            p.drawPath(wing);
        }
    }
    // the niches of the verdicts, one for each of the five questions
    for (int i = 0; i < 5; ++i) {
        const QRectF niche(19 - 3, 56 + i * 62 - 3, rooms::wind::verdictSize + 6, rooms::wind::verdictSize + 6);
        p.setPen(QPen(pal::goldDark, 1.5));
        p.setBrush(QColor(12, 9, 6));
        p.drawRect(niche);
        p.setPen(QPen(QColor(0, 0, 0, 160), 3));
        p.drawLine(niche.topLeft() + QPointF(2, 2), niche.topRight() + QPointF(-2, 2));
    }
    // a papyrus-bundle column at the right, painted in bands, with an open lotus capital
    const QRectF shaft(588, 74, 40, 406);
    QLinearGradient g(shaft.topLeft(), shaft.topRight());
    g.setColorAt(0, pal::sandDark.darker(130));
    g.setColorAt(0.45, pal::sand);
    g.setColorAt(1, pal::stone.darker(130));
    p.fillRect(shaft, g);
    p.setPen(QPen(QColor(90, 66, 36, 140), 1));
    for (double x = shaft.left() + 7; x < shaft.right() - 3; x += 7)
        p.drawLine(QPointF(x, shaft.top() + 4), QPointF(x, shaft.bottom()));
    const QColor bands[] = {pal::lapis, pal::redBright, pal::turquoise};
    for (double y = shaft.top() + 70; y < shaft.bottom() - 30; y += 120)
        for (int b = 0; b < 3; ++b)
            p.fillRect(QRectF(shaft.left(), y + b * 5, shaft.width(), 4), bands[b]);
    QPainterPath cap;
    cap.moveTo(shaft.left(), shaft.top() + 2);
    cap.cubicTo(shaft.left() - 8, shaft.top() - 14, 574, 52, 576, 42);
    cap.lineTo(640, 42);
    cap.cubicTo(642, 52, shaft.right() + 8, shaft.top() - 14, shaft.right(), shaft.top() + 2);
    cap.closeSubpath();
    p.setPen(QPen(pal::goldDark, 1.5));
    p.setBrush(pal::turquoise.darker(130));
    p.drawPath(cap);
    p.setPen(QPen(pal::gold, 1.2));
    for (int i = 1; i < 5; ++i) {
        const double x = 576 + 64 * i / 5.0;
        p.drawLine(QPointF(x, 44), QPointF(shaft.center().x() + (x - 608) * 0.45, shaft.top()));
    }
    // the signs of life, sight, truth and rebirth painted down the shaft between the bands
    const char *signs[] = {"ankh", "eye", "feather"};
    const QColor tints[] = {pal::gold, pal::lapisLight.lighter(130), pal::turquoise.lighter(120)};
    for (int i = 0; i < 3; ++i) {
        const double y = shaft.top() + 92 + i * 120;
        const bool wide = i == 1;
        drawMotif(p, QString::fromLatin1(signs[i]),
                  QRectF(shaft.center().x() - (wide ? 16 : 9), y, wide ? 32 : 18, wide ? 20 : 34), tints[i]);
    }
    // darkest where the questions and the answer stand
    p.end();
    {
        QPainter d(&img);
        darkenBottom(d, QRectF(0, 0, 640, 480), 0.7, 200);
    }
    addGrain(img, img.rect(), 2, 5202);
    return img;
}

// ---------------------------------------------------------------------------------
// The windows room

// Question 1: the scribes' tower, the same number of windows on every floor.
QImage scribesTower()
{
    const Scene &s = sceneOf(rooms::wind::windowsId, 1);
    const int floors = factOf(s, facts::floors);
    const int perFloor = factOf(s, facts::windowsPerFloor);
    const int w = windowsSize.width();
    const int h = windowsSize.height();
    QImage img = blankImage(w, h);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        drawDaySky(p, QRectF(0, 0, w, h), QPointF(w * 0.86, h * 0.2));
        fillVertical(p, QRectF(0, h - 26, w, 26), pal::sand, pal::sandDark);
    }
    // The tower: a pitch of columns and floors that leaves every window clear of the next.
    const int pitchX = 23;
    const int pitchY = 21;
    const int towerW = perFloor * pitchX + 10;
    const int towerH = floors * pitchY + 8;
    const int left = (w - towerW) / 2;
    const int top = h - 30 - towerH;
    drawStoneWall(img, QRect(left, top, towerW, towerH), pal::sand.darker(115), 23, 10, 2041);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // plinth and cornice
    p.fillRect(QRectF(left - 8, h - 32, towerW + 16, 8), pal::stone);
    p.fillRect(QRectF(left - 8, h - 32, towerW + 16, 2), pal::sandLight);
    drawCornice(p, QRectF(left - 6, top - 12, towerW + 12, 14));
    for (int f = 0; f < floors; ++f) {
        const double y = top + 6 + f * pitchY;
        // the ledge under each floor's windows, so the floors can be counted
        p.fillRect(QRectF(left, y + pitchY - 4, towerW, 2), QColor(120, 88, 50, 200));
        for (int c = 0; c < perFloor; ++c) {
            const QRectF win(left + 9 + c * pitchX, y + 1, 11, 13);
            p.setPen(QPen(pal::stoneDark, 1));
            p.setBrush(QColor(30, 22, 26));
            QPainterPath arch;
            arch.moveTo(win.bottomLeft());
            arch.lineTo(win.left(), win.top() + 4);
            arch.quadTo(win.center().x(), win.top() - 3, win.right(), win.top() + 4);
            arch.lineTo(win.bottomRight());
            arch.closeSubpath();
            p.drawPath(arch);
            // a lamp behind some of them
            if ((f * 7 + c * 3) % 5 == 0)
                p.fillRect(win.adjusted(2, 5, -2, -2), QColor(230, 170, 70, 170));
            p.fillRect(QRectF(win.left() - 1, win.bottom(), win.width() + 2, 2), pal::sandLight);
        }
    }
    // the flags on the roof and a palm either side, clear of the walls
    p.setPen(QPen(woodDark, 2));
    for (double x : {left + 14.0, left + towerW - 14.0}) {
        p.drawLine(QPointF(x, top - 12), QPointF(x, top - 34));
        p.fillRect(QRectF(x, top - 34, 14, 8), x < w / 2 ? pal::redBright : pal::lapis);
    }
    drawPalm(p, QPointF(left - 30, h - 22), 60);
    drawPalm(p, QPointF(left + towerW + 28, h - 20), 54);
    p.end();
    addGrain(img, img.rect(), 3, 2042);
    return img;
}

// One window of the temple wall: an opening with a lintel and a sill.
void drawTempleWindow(QPainter &p, const QRectF &r, bool walledUp, Dice &dice)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // frame stones
    p.setPen(QPen(pal::stoneDark, 1.2));
    p.setBrush(pal::sandLight);
    p.drawRect(r.adjusted(-5, -9, 5, 5));
    p.setBrush(pal::sandDark);
    p.drawRect(QRectF(r.left() - 8, r.top() - 12, r.width() + 16, 7)); // lintel
    p.drawRect(QRectF(r.left() - 7, r.bottom() + 4, r.width() + 14, 5)); // sill
    if (!walledUp) {
        // the opening: shade inside, a bar of sky light
        fillVertical(p, r, QColor(20, 18, 30), QColor(50, 40, 46));
        p.setPen(QPen(QColor(150, 170, 210, 120), 2));
        p.drawLine(QPointF(r.left() + 3, r.bottom() - 3), QPointF(r.right() - 3, r.top() + r.height() * 0.45));
        p.setPen(QPen(pal::stoneDark, 2));
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    } else {
        // filled with mud bricks, rougher and redder than the wall round it
        p.fillRect(r, mudBrick.darker(120));
        const double bh = r.height() / 7.0;
        for (int row = 0; row < 7; ++row) {
            const double y = r.top() + row * bh;
            const double shift = row % 2 ? r.width() / 4 : 0;
            for (double x = r.left() - shift; x < r.right(); x += r.width() / 2) {
                const QRectF brick = QRectF(x + 1, y + 1, r.width() / 2 - 2, bh - 2).intersected(r);
                p.fillRect(brick, mudBrick.lighter(100 + dice.integer(-12, 14)));
            }
        }
    }
    p.restore();
}

// Question 2: a temple wall with a row of windows, one of them walled up.
QImage templeWall()
{
    const Scene &s = sceneOf(rooms::wind::windowsId, 2);
    const int open = factOf(s, facts::openWindows);
    const int walled = factOf(s, facts::walledWindows);
    const int count = open + walled;
    const int w = windowsSize.width();
    const int h = windowsSize.height();
    QImage img = blankImage(w, h);
    {
        QPainter p(&img);
        drawDaySky(p, QRectF(0, 0, w, 90), QPointF(w * 0.15, 40));
    }
    drawStoneWall(img, QRect(0, 70, w, h - 100), pal::sand.darker(112), 40, 18, 2051);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawCornice(p, QRectF(0, 58, w, 16));
    // the winged sun over the middle of the wall
    const QPointF sun(w / 2.0, 95);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::redBright);
    p.drawEllipse(sun, 9, 9);
    p.setBrush(pal::goldDark);
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(sun + QPointF(side * 9, -2));
        wing.quadTo(sun + QPointF(side * 30, -14), sun + QPointF(side * 52, -6));
        wing.lineTo(sun + QPointF(side * 50, 2));
        wing.quadTo(sun + QPointF(side * 28, 2), sun + QPointF(side * 9, 5));
        wing.closeSubpath();
        p.drawPath(wing);
    }
    // The row of windows; the walled-up ones stand among the open ones, never at an end,
    // so that nobody takes them for the edge of the wall.
    const double pitch = (w - 30.0) / count;
    const double winW = pitch * 0.5;
    Dice dice(2052);
    for (int i = 0; i < count; ++i) {
        const bool isWalled = i >= (count - walled) / 2 + 1 && i < (count - walled) / 2 + 1 + walled;
        const QRectF r(15 + i * pitch + (pitch - winW) / 2, 140, winW, 66);
        drawTempleWindow(p, r, isWalled, dice);
    }
    // the ground in front, a priest passing
    fillVertical(p, QRectF(0, h - 30, w, 30), pal::sand, pal::sandDark);
    p.fillRect(QRectF(0, h - 32, w, 3), pal::stone);
    drawFigure(p, QPointF(w * 0.22, h - 8), 54, pal::linen, pal::skin);
    p.end();
    addGrain(img, img.rect(), 3, 2053);
    return img;
}

// Question 3 and 4: the great window of the hall, panes under a half-round arch cut
// into equal pieces; the angle of one piece written at the centre.
QImage greatWindow()
{
    const Scene &s = sceneOf(rooms::wind::windowsId, 3);
    const int rows = factOf(s, facts::paneRows);
    const int perRow = factOf(s, facts::panesPerRow);
    const int pieces = factOf(s, facts::archPieces);
    const int angle = factOf(s, facts::archPieceAngle);
    if (pieces * angle != 180)
        throw BuildError(QStringLiteral("the arch's pieces must make a half circle"));
    const int w = windowsSize.width();
    const int h = windowsSize.height();
    QImage img = blankImage(w, h);
    drawStoneWall(img, img.rect(), pal::sand.darker(190), 44, 22, 2061);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double paneW = 42;
    const double paneH = 44;
    const double bar = 5;
    const double width = perRow * paneW + (perRow + 1) * bar;
    const double radius = width / 2;
    const double left = (w - width) / 2;
    const double springLine = 16 + radius; // where the arch meets the rows of panes
    const QPointF centre(w / 2.0, springLine);
    const double bottom = springLine + rows * paneH + (rows + 1) * bar;
    // the light of the day behind the glass
    QPainterPath opening;
    opening.moveTo(left, bottom);
    opening.lineTo(left, springLine);
    opening.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 180, -180);
    opening.lineTo(left + width, bottom);
    opening.closeSubpath();
    // the stone surround
    p.setPen(Qt::NoPen);
    p.setBrush(pal::sandDark);
    p.drawPath(QPainterPathStroker(QPen(Qt::black, 18)).createStroke(opening).united(opening));
    QLinearGradient sky(0, centre.y() - radius, 0, bottom);
    sky.setColorAt(0, glassDeep);
    sky.setColorAt(0.55, glassLight);
    sky.setColorAt(1, QColor(230, 200, 140));
    p.setBrush(sky);
    p.drawPath(opening);
    // the panes' sheen: a soft diagonal light on every piece of glass
    p.save();
    p.setClipPath(opening);
    p.setPen(QPen(QColor(255, 255, 255, 28), 14));
    for (double x = left - 200; x < left + width; x += 70)
        p.drawLine(QPointF(x, bottom), QPointF(x + 200, centre.y() - radius));
    p.restore();
    // Bars: the frame round the rows of panes and between them, and the spokes of the arch.
    const QPen barPen(woodDark, bar, Qt::SolidLine, Qt::FlatCap);
    p.setPen(barPen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(opening);
    for (int r = 0; r <= rows; ++r) {
        const double y = springLine + bar / 2 + r * (paneH + bar);
        p.drawLine(QPointF(left, y), QPointF(left + width, y));
    }
    for (int c = 1; c < perRow; ++c) {
        const double x = left + bar / 2 + c * (paneW + bar);
        p.drawLine(QPointF(x, springLine), QPointF(x, bottom));
    }
    for (int k = 1; k < pieces; ++k) {
        const double a = M_PI - k * M_PI / pieces;
        p.drawLine(centre, centre + QPointF(std::cos(a) * radius, -std::sin(a) * radius));
    }
    // gold edging on the bars
    QPen edge(pal::gold, 1.2);
    p.setPen(edge);
    p.drawPath(opening);
    // The angle of the middle piece, marked at the centre.
    const int mid = pieces / 2;
    const double a0 = 180.0 - (mid + 1) * angle;
    const double rArc = radius * 0.3;
    p.setPen(QPen(pal::redBright, 2.2));
    p.drawArc(QRectF(centre.x() - rArc, centre.y() - rArc, 2 * rArc, 2 * rArc), int(a0 * 16), int(angle * 16));
    const double aText = (a0 + angle / 2.0) * M_PI / 180.0;
    const QPointF at = centre + QPointF(std::cos(aText) * radius * 0.56, -std::sin(aText) * radius * 0.56);
    const QString label = QString::number(angle) + QChar(0xB0);
    QRectF tag(at.x() - 22, at.y() - 12, 44, 24);
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(QColor(250, 240, 210, 230));
    p.drawRoundedRect(tag, 5, 5);
    drawLabel(p, tag, label, 19, pal::red);
    // the sill and the hall's floor
    p.fillRect(QRectF(left - 14, bottom + 6, width + 28, 8), pal::sandLight);
    fillVertical(p, QRectF(0, h - 20, w, 20), pal::stoneDark, QColor(20, 14, 8));
    p.end();
    addGrain(img, img.rect(), 3, 2062);
    return img;
}

// A measure line with arrowheads at both ends and its text beside it.
void drawMeasure(QPainter &p, QPointF a, QPointF b, const QString &text, const QRectF &textBox)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.6));
    p.drawLine(a, b);
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF n(-d.y(), d.x());
    p.setBrush(ink);
    for (const auto &[tip, dir] : {std::pair{a, d}, std::pair{b, -d}})
        p.drawPolygon(QPolygonF{tip, tip + dir * 9 + n * 4, tip + dir * 9 - n * 4});
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(pal::papyrus);
    p.drawRoundedRect(textBox, 4, 4);
    drawLabel(p, textBox, text, 19);
    p.restore();
}

// Question 5: the glazier's new pane on his table, its width and height measured.
QImage glazierPane()
{
    const Scene &s = sceneOf(rooms::wind::windowsId, 5);
    const int wCm = factOf(s, facts::widthCm);
    const int hCm = factOf(s, facts::heightCm);
    const int w = windowsSize.width();
    const int h = windowsSize.height();
    QImage img = blankImage(w, h);
    drawStoneWall(img, QRect(0, 0, w, 70), pal::sand.darker(160), 44, 22, 2071);
    {
        QPainter p(&img);
        // the workbench top, seen from above: planks
        fillVertical(p, QRectF(0, 60, w, h - 60), wood, woodDark);
        p.setPen(QPen(QColor(60, 36, 16), 1));
        for (double y = 60; y < h; y += 26)
            p.drawLine(QPointF(0, y), QPointF(w, y));
    }
    addGrain(img, QRect(0, 60, w, h - 60), 6, 2072);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The pane drawn to scale, with room at its right for the height's measure.
    const double scale = 1.8;
    const QRectF pane(34, 116, wCm * scale, hCm * scale);
    p.setPen(QPen(QColor(200, 230, 255, 200), 2));
    QLinearGradient g(pane.topLeft(), pane.bottomRight());
    g.setColorAt(0, QColor(170, 210, 240, 200));
    g.setColorAt(0.5, QColor(120, 170, 220, 170));
    g.setColorAt(1, QColor(160, 200, 235, 200));
    p.setBrush(g);
    p.drawRect(pane);
    p.setPen(QPen(QColor(255, 255, 255, 150), 4));
    p.drawLine(pane.topLeft() + QPointF(20, pane.height() - 12), pane.topLeft() + QPointF(80, 12));
    p.drawLine(pane.topLeft() + QPointF(44, pane.height() - 12), pane.topLeft() + QPointF(96, 18));
    // the measures: width above, height at the right
    const QString cm = QStringLiteral(" cm");
    drawMeasure(p, QPointF(pane.left(), pane.top() - 18), QPointF(pane.right(), pane.top() - 18),
                QString::number(wCm) + cm, QRectF(pane.center().x() - 36, pane.top() - 44, 72, 24));
    drawMeasure(p, QPointF(pane.right() + 18, pane.top()), QPointF(pane.right() + 18, pane.bottom()),
                QString::number(hCm) + cm, QRectF(pane.right() + 26, pane.center().y() - 12, 62, 24));
    p.setPen(QPen(ink, 1, Qt::DashLine));
    p.drawLine(pane.topLeft(), pane.topLeft() - QPointF(0, 24));
    p.drawLine(pane.topRight(), pane.topRight() - QPointF(0, 24));
    p.drawLine(pane.topRight(), pane.topRight() + QPointF(24, 0));
    p.drawLine(pane.bottomRight(), pane.bottomRight() + QPointF(24, 0));
    // the glazier's tools: a cubit rod and a cutting stone
    p.setPen(QPen(woodDark, 1));
    p.setBrush(pal::sandLight);
    p.drawRect(QRectF(24, h - 40, 180, 12));
    p.setPen(QPen(ink, 1));
    for (int i = 0; i <= 18; ++i)
        p.drawLine(QPointF(24 + i * 10, h - 40), QPointF(24 + i * 10, h - 40 + (i % 5 ? 4 : 7)));
    p.setBrush(pal::stone);
    p.drawEllipse(QRectF(w - 70, h - 48, 40, 22));
    p.end();
    return img;
}

// The last picture after all five: the sun streams through the high windows of the hall.
QImage sunlitHall()
{
    const int w = endSize.width();
    const int h = endSize.height();
    QImage img = blankImage(w, h);
    drawStoneWall(img, img.rect(), pal::sand.darker(210), 40, 20, 3111);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the row of high windows and their beams, falling to the floor
    const int count = 5;
    const double pitch = double(w) / count;
    for (int i = 0; i < count; ++i) {
        const QRectF win(i * pitch + pitch / 2 - 14, 18, 28, 34);
        fillVertical(p, win, QColor(255, 250, 220), QColor(255, 214, 130));
        QPainterPath beam;
        beam.moveTo(win.bottomLeft());
        beam.lineTo(win.bottomRight());
        beam.lineTo(win.right() + 90, h - 30);
        beam.lineTo(win.left() + 40, h - 30);
        beam.closeSubpath();
        QLinearGradient light(win.bottomLeft(), QPointF(win.left() + 60, h - 30));
        light.setColorAt(0, QColor(255, 236, 170, 150));
        light.setColorAt(1, QColor(255, 210, 120, 30));
        p.fillPath(beam, light);
        p.fillPath(QPainterPath(), light);
        p.setPen(QPen(pal::gold, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(win);
    }
    // the floor, lit where the beams land
    fillVertical(p, QRectF(0, h - 30, w, 30), pal::sandDark, pal::stoneDark);
    for (int i = 0; i < count; ++i)
        p.fillRect(QRectF(i * pitch + pitch / 2 + 26, h - 30, 50, 30), QColor(255, 226, 150, 90));
    // two columns and a golden ankh in the light between them
    for (double x : {w * 0.18, w * 0.82}) {
        QLinearGradient g(x - 16, 0, x + 16, 0);
        g.setColorAt(0, pal::sandDark);
        g.setColorAt(0.4, pal::sandLight);
        g.setColorAt(1, pal::stone);
        p.fillRect(QRectF(x - 16, 64, 32, h - 94), g);
        p.fillRect(QRectF(x - 20, 58, 40, 8), pal::turquoise.darker(120));
        p.fillRect(QRectF(x - 16, 110, 32, 4), pal::lapis);
        p.fillRect(QRectF(x - 16, 116, 32, 4), pal::redBright);
    }
    QRadialGradient halo(QPointF(w / 2.0, h * 0.58), 70);
    halo.setColorAt(0, QColor(255, 240, 180, 170));
    halo.setColorAt(1, QColor(255, 220, 140, 0));
    p.fillRect(img.rect(), halo);
    drawMotif(p, QStringLiteral("ankh"), QRectF(w / 2.0 - 28, h * 0.3, 56, 96), pal::gold);
    p.end();
    addGrain(img, img.rect(), 3, 3112);
    return img;
}

// The verdict squares: a whole pane shining, or one cracked.
QImage paneVerdict(bool right)
{
    const int s = rooms::wind::verdictSize;
    QImage img = blankImage(s, s, right ? pal::turquoise.darker(160) : pal::red.darker(140));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(9, 7, s - 18, s - 14);
    QPainterPath arch;
    arch.moveTo(frame.bottomLeft());
    arch.lineTo(frame.left(), frame.top() + 10);
    arch.quadTo(frame.center().x(), frame.top() - 8, frame.right(), frame.top() + 10);
    arch.lineTo(frame.bottomRight());
    arch.closeSubpath();
    QLinearGradient g(frame.topLeft(), frame.bottomRight());
    g.setColorAt(0, right ? QColor(190, 230, 255) : QColor(120, 120, 140));
    g.setColorAt(1, right ? glassLight : QColor(70, 60, 70));
    p.setPen(QPen(pal::gold, 3));
    p.setBrush(g);
    p.drawPath(arch);
    p.setPen(QPen(pal::gold, 2));
    p.drawLine(QPointF(frame.center().x(), frame.top() + 1), QPointF(frame.center().x(), frame.bottom()));
    p.drawLine(QPointF(frame.left(), frame.center().y() + 4), QPointF(frame.right(), frame.center().y() + 4));
    if (right) {
        // a glint
        p.setPen(QPen(Qt::white, 2));
        const QPointF c(frame.left() + 10, frame.top() + 14);
        p.drawLine(c - QPointF(6, 0), c + QPointF(6, 0));
        p.drawLine(c - QPointF(0, 6), c + QPointF(0, 6));
    } else {
        // the crack runs across every pane from the point where the stone hit
        p.setPen(QPen(QColor(250, 240, 240), 1.6));
        const QPointF hit(frame.center().x() + 7, frame.center().y() - 2);
        for (double a : {0.3, 1.4, 2.5, 3.6, 4.6, 5.6}) {
            const QPointF mid = hit + QPointF(std::cos(a) * 8, std::sin(a) * 8);
            const QPointF end = hit + QPointF(std::cos(a + 0.25) * 20, std::sin(a + 0.25) * 20);
            p.drawLine(hit, mid);
            p.drawLine(mid, end);
        }
    }
    return img;
}

// ---------------------------------------------------------------------------------
// The market

// The striped cloth over a stall.
void drawAwning(QPainter &p, const QRectF &r, const QColor &a, const QColor &b, double wave = 0)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const int stripes = std::max(4, int(r.width() / 22));
    const double sw = r.width() / stripes;
    for (int i = 0; i < stripes; ++i) {
        QPainterPath s;
        const double x = r.left() + i * sw;
        s.moveTo(x, r.top());
        s.lineTo(x + sw, r.top());
        s.lineTo(x + sw, r.bottom() - 6);
        s.quadTo(x + sw / 2, r.bottom() + 4 + wave * std::sin(i * 1.3), x, r.bottom() - 6);
        s.closeSubpath();
        p.fillPath(s, i % 2 ? b : a);
    }
    p.setPen(QPen(QColor(60, 30, 14, 160), 1));
    p.drawLine(r.topLeft(), r.topRight());
    p.restore();
}

// The market street behind every market picture: sky, a far pyramid, the houses
// of the town and the stalls' awnings.
void drawMarketStreet(QImage &img, unsigned seed)
{
    const int w = img.width();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawDaySky(p, QRectF(0, 0, w, 150), QPointF(w * 0.8, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 176, 116));
    p.drawPolygon(QPolygonF{QPointF(w * 0.62, 50), QPointF(w * 0.48, 130), QPointF(w * 0.76, 130)});
    p.setBrush(QColor(176, 136, 84));
    p.drawPolygon(QPolygonF{QPointF(w * 0.62, 50), QPointF(w * 0.76, 130), QPointF(w * 0.68, 130)});
    Dice dice(seed);
    for (int i = 0; i < 6; ++i) {
        const double hx = i * w / 6.0;
        const double hh = dice.real(40, 70);
        p.setBrush(QColor(196, 164, 112).darker(100 + dice.integer(0, 20)));
        p.drawRect(QRectF(hx, 140 - hh, w / 6.0 + 2, hh));
        p.setBrush(QColor(40, 30, 30));
        p.drawRect(QRectF(hx + 12, 140 - hh + 12, 10, 12));
    }
    p.end();
    drawStoneWall(img, QRect(0, 140, w, img.height() - 140), pal::sand.darker(125), 52, 20, seed + 1);
}

// A wooden board with papyrus on it, hung by two cords.
void drawBoard(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(woodDark, 1.5));
    p.drawLine(QPointF(r.left() + 12, r.top()), QPointF(r.left() + 20, r.top() - 16));
    p.drawLine(QPointF(r.right() - 12, r.top()), QPointF(r.right() - 20, r.top() - 16));
    p.setBrush(wood);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(pal::papyrus);
    p.drawRect(r.adjusted(5, 5, -5, -5));
    p.restore();
}

// A banknote: its value large in both corners, the pound sign with an E, a pyramid and
// the sphinx in the middle.
void drawNote(QPainter &p, const QRectF &r, int value, double tilt = 0)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.center());
    p.rotate(tilt);
    const QRectF n(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    QLinearGradient g(n.topLeft(), n.bottomRight());
    g.setColorAt(0, QColor(214, 196, 150));
    g.setColorAt(1, QColor(180, 150, 110));
    p.setPen(QPen(QColor(90, 60, 40), 1.2));
    p.setBrush(g);
    p.drawRect(n);
    p.setPen(QPen(QColor(120, 80, 50, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(n.adjusted(4, 4, -4, -4));
    // the middle: a pyramid under an oval
    const QRectF oval(-n.width() * 0.17, -n.height() * 0.3, n.width() * 0.34, n.height() * 0.6);
    p.setBrush(QColor(236, 222, 180));
    p.drawEllipse(oval);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 104, 60));
    p.drawPolygon(QPolygonF{QPointF(0, oval.top() + 6), QPointF(oval.left() + 8, oval.bottom() - 8),
                            QPointF(oval.right() - 8, oval.bottom() - 8)});
    const QString v = QString::number(value);
    const int big = int(n.height() * 0.36);
    const QColor print(70, 40, 20);
    drawLabel(p, QRectF(n.left() + 6, n.top() + 4, n.width() * 0.3, n.height() * 0.45), v, big, print,
              Qt::AlignLeft | Qt::AlignTop);
    drawLabel(p, QRectF(n.right() - n.width() * 0.3 - 6, n.bottom() - n.height() * 0.45 - 2, n.width() * 0.3,
                        n.height() * 0.45),
              v, big, print, Qt::AlignRight | Qt::AlignBottom);
    drawPrice(p, QRectF(n.left() + 6, n.bottom() - n.height() * 0.44, n.width() * 0.34, n.height() * 0.42), pound,
              int(n.height() * 0.28), print, Qt::AlignLeft | Qt::AlignBottom);
    p.restore();
}

// A coin with its value.
void drawCoin(QPainter &p, QPointF c, double r, const QString &text)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, pal::goldLight);
    g.setColorAt(1, pal::goldDark);
    p.setPen(QPen(QColor(110, 76, 20), 1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    if (!text.isEmpty())
        drawLabel(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), text, int(r * 0.9), QColor(90, 58, 14));
    p.restore();
}

// A market trader behind the counter.
void drawCounter(QPainter &p, const QRectF &r)
{
    p.save();
    p.fillRect(r, wood);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 6), QColor(150, 100, 50));
    p.setPen(QPen(woodDark, 1));
    for (double x = r.left() + 30; x < r.right(); x += 60)
        p.drawLine(QPointF(x, r.top() + 6), QPointF(x, r.bottom()));
    p.restore();
}

// Question 1: the money changer. His board shows the pound sign; the name of the money
// is written where the room's hiding panel covers it.
QImage moneyChanger()
{
    QImage img = blankImage(marketSize.width(), marketSize.height());
    drawMarketStreet(img, 2091);
    const int w = img.width();
    const int h = img.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawAwning(p, QRectF(0, 40, w, 44), pal::redBright, pal::sandLight);
    // the changer behind his table, coins and notes before him
    drawFigure(p, QPointF(120, 262), 120, pal::linen, pal::skin);
    drawCounter(p, QRectF(0, 236, 280, h - 236));
    drawNote(p, QRectF(20, 246, 96, 46), 10, -6);
    drawNote(p, QRectF(120, 250, 96, 46), 50, 4);
    for (int i = 0; i < 5; ++i)
        drawCoin(p, QPointF(232, 286 - i * 5), 17, i == 4 ? QStringLiteral("1") : QString());
    // The board: the pound sign large, and under it the name of the money.
    const QRect hidden = rooms::wind::hiddenWordInPicture();
    const QRectF board(hidden.center().x() - 58, 100, 116, 150);
    if (board.right() > w)
        throw BuildError(QStringLiteral("zar209: the board round the hidden word leaves the picture"));
    drawBoard(p, board);
    drawPrice(p, QRectF(board.left(), board.top() + 6, board.width(), 52), pound, 44);
    drawLabel(p, QRectF(hidden), QStringLiteral("POUND"), 17);
    p.setPen(QPen(pal::goldDark, 1));
    p.drawLine(QPointF(board.left() + 14, hidden.bottom() + 6), QPointF(board.right() - 14, hidden.bottom() + 6));
    drawCoin(p, QPointF(board.center().x() - 26, board.bottom() - 34), 17, QStringLiteral("1"));
    drawNote(p, QRectF(board.center().x() - 4, board.bottom() - 50, 50, 30), 5, 0);
    p.end();
    addGrain(img, img.rect(), 3, 2092);
    return img;
}

// Saffron threads heaped in a bowl.
void drawSaffronBowl(QPainter &p, QPointF c, double r, Dice &dice)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(woodDark, 1));
    p.setBrush(QColor(190, 130, 70));
    p.drawChord(QRectF(c.x() - r, c.y() - r * 0.6, 2 * r, r * 1.2), 180 * 16, 180 * 16);
    for (int i = 0; i < 70; ++i) {
        const double x = c.x() + dice.real(-r * 0.85, r * 0.85);
        const double top = c.y() - std::sqrt(std::max(0.0, r * r * 0.5 - (x - c.x()) * (x - c.x()) * 0.5)) * 0.6;
        const double y = dice.real(top, c.y() + 2);
        const double a = dice.real(0, M_PI);
        p.setPen(QPen(QColor(200 + dice.integer(0, 50), 40 + dice.integer(0, 40), 20), 1.4));
        p.drawLine(QPointF(x, y), QPointF(x + std::cos(a) * 6, y + std::sin(a) * 3));
    }
    p.restore();
}

// A crocus, the flower saffron is picked from.
void drawCrocus(QPainter &p, QPointF foot, double h)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 110, 50), 1.5));
    p.drawLine(foot, foot - QPointF(0, h * 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 90, 190));
    for (int k = -1; k <= 1; ++k) {
        QPainterPath petal;
        const QPointF base = foot - QPointF(0, h * 0.55);
        petal.moveTo(base);
        petal.quadTo(base + QPointF(k * h * 0.3 - h * 0.12, -h * 0.25), base + QPointF(k * h * 0.16, -h * 0.45));
        petal.quadTo(base + QPointF(k * h * 0.3 + h * 0.12, -h * 0.25), base);
        p.drawPath(petal);
    }
    p.setPen(QPen(QColor(220, 60, 30), 1.5));
    p.drawLine(foot - QPointF(0, h * 0.6), foot - QPointF(-3, h * 0.85));
    p.drawLine(foot - QPointF(0, h * 0.6), foot - QPointF(3, h * 0.85));
    p.restore();
}

// Cones of ground spice in baskets, for the spice stall.
void drawSpiceBaskets(QPainter &p, double left, double y, Dice &dice)
{
    const QColor spices[] = {QColor(214, 160, 40), QColor(150, 60, 30), QColor(110, 120, 50), QColor(190, 110, 50)};
    for (int i = 0; i < 4; ++i) {
        const QPointF c(left + i * 46, y);
        p.setPen(QPen(woodDark, 1));
        p.setBrush(QColor(170, 128, 70));
        p.drawRoundedRect(QRectF(c.x() - 20, c.y() - 8, 40, 22), 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(spices[i]);
        p.drawPolygon(QPolygonF{QPointF(c.x() - 17, c.y() - 6), QPointF(c.x(), c.y() - 34 - dice.integer(0, 6)),
                                QPointF(c.x() + 17, c.y() - 6)});
    }
}

// The saffron seller's price sign: one gram and its price.
void drawGramPrice(QPainter &p, const QRectF &board, int pricePerGram)
{
    drawBoard(p, board);
    drawCrocus(p, QPointF(board.left() + 24, board.bottom() - 8), 40);
    drawPrice(p, QRectF(board.left() + 36, board.top() + 4, board.width() - 42, board.height() - 8),
              QStringLiteral("1 g = %1 %2").arg(pricePerGram).arg(pound), 24);
}

// Question 2: saffron sold by the gram.
QImage saffronStall()
{
    const Scene &s = sceneOf(rooms::wind::marketId, 2);
    const int price = factOf(s, facts::pricePerGram);
    QImage img = blankImage(marketSize.width(), marketSize.height());
    drawMarketStreet(img, 2101);
    const int w = img.width();
    const int h = img.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawAwning(p, QRectF(0, 36, w, 44), pal::lapis, pal::sandLight);
    drawFigure(p, QPointF(60, 250), 120, QColor(200, 170, 110), pal::skin);
    drawCounter(p, QRectF(0, 226, w, h - 226));
    Dice dice(2102);
    drawSpiceBaskets(p, 34, 224, dice);
    // the saffron heaped in its bowl on the counter, under its price
    drawSaffronBowl(p, QPointF(318, 226), 34, dice);
    drawGramPrice(p, QRectF(236, 92, 164, 48), price);
    p.end();
    addGrain(img, img.rect(), 3, 2103);
    return img;
}

// Question 3: the saffron in its little bag, and the banknote that pays for it.
QImage payWithNote()
{
    const Scene &s = sceneOf(rooms::wind::marketId, 3);
    const int note = factOf(s, facts::note);
    const int price = factOf(s, facts::pricePerGram);
    QImage img = blankImage(marketSize.width(), marketSize.height());
    drawMarketStreet(img, 2111);
    const int w = img.width();
    const int h = img.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawAwning(p, QRectF(0, 36, w, 44), pal::lapis, pal::sandLight);
    drawCounter(p, QRectF(0, 150, w, h - 150));
    // the bag of saffron, tied with a red cord
    QPainterPath bag;
    bag.moveTo(58, 290);
    bag.quadTo(40, 236, 72, 200);
    bag.lineTo(112, 200);
    bag.quadTo(144, 236, 126, 290);
    bag.closeSubpath();
    p.setPen(QPen(woodDark, 1.5));
    p.setBrush(pal::papyrus);
    p.drawPath(bag);
    p.setPen(QPen(pal::redBright, 3));
    p.drawLine(QPointF(70, 210), QPointF(114, 210));
    drawCrocus(p, QPointF(92, 280), 50);
    // the note, large on the counter
    drawNote(p, QRectF(170, 178, 220, 104), note, -3);
    // the saffron sign hangs on, as in the stall before
    drawGramPrice(p, QRectF(24, 94, 164, 48), price);
    p.end();
    addGrain(img, img.rect(), 3, 2112);
    return img;
}

// A weight of bronze with its grams cast on it.
void drawWeight(QPainter &p, QPointF foot, int grams)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(foot.x() - 19, foot.y() - 26, 38, 26);
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0, QColor(120, 80, 40));
    g.setColorAt(0.4, QColor(200, 150, 80));
    g.setColorAt(1, QColor(110, 70, 34));
    p.setPen(QPen(QColor(60, 36, 14), 1));
    p.setBrush(g);
    p.drawRoundedRect(body, 4, 4);
    p.drawEllipse(QPointF(foot.x(), body.top() - 3), 6, 4);
    drawLabel(p, body, QStringLiteral("%1 g").arg(grams), 15, QColor(40, 20, 6));
    p.restore();
}

// Question 4: dates in a bag on the scales, and the trader's weights, all of one size.
QImage datesOnScales()
{
    const Scene &s = sceneOf(rooms::wind::marketId, 4);
    const int bagGrams = factOf(s, facts::bagGrams);
    const int weight = factOf(s, facts::weightGrams);
    QImage img = blankImage(marketSize.width(), marketSize.height());
    drawMarketStreet(img, 2121);
    const int w = img.width();
    const int h = img.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawAwning(p, QRectF(0, 36, w, 44), pal::turquoise.darker(110), pal::sandLight);
    drawCounter(p, QRectF(0, 262, w, h - 262));
    // the balance: a post, a beam tipped down on the side of the heavier bag
    const QPointF pivot(200, 110);
    const double tilt = 8 * M_PI / 180;
    const double arm = 120;
    const QPointF leftEnd = pivot + QPointF(-arm * std::cos(tilt), arm * std::sin(tilt));
    const QPointF rightEnd = pivot + QPointF(arm * std::cos(tilt), -arm * std::sin(tilt));
    p.setPen(QPen(woodDark, 6));
    p.drawLine(QPointF(pivot.x(), 262), pivot);
    p.setPen(QPen(pal::goldDark, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(leftEnd, rightEnd);
    p.setBrush(pal::gold);
    p.drawEllipse(pivot, 5, 5);
    const auto pan = [&](QPointF end) {
        const QPointF bottom = end + QPointF(0, 96);
        p.setPen(QPen(pal::goldDark, 1.2));
        p.drawLine(end, bottom + QPointF(-34, 0));
        p.drawLine(end, bottom + QPointF(34, 0));
        p.setBrush(pal::gold);
        p.drawChord(QRectF(bottom.x() - 40, bottom.y() - 8, 80, 20), 180 * 16, 180 * 16);
        return bottom;
    };
    const QPointF bagPan = pan(leftEnd);
    const QPointF weightPan = pan(rightEnd);
    // the bag of dates on the low side
    QPainterPath bag;
    bag.moveTo(bagPan + QPointF(-30, 0));
    bag.quadTo(bagPan + QPointF(-40, -40), bagPan + QPointF(-16, -64));
    bag.lineTo(bagPan + QPointF(16, -64));
    bag.quadTo(bagPan + QPointF(40, -40), bagPan + QPointF(30, 0));
    bag.closeSubpath();
    p.setPen(QPen(woodDark, 1.5));
    p.setBrush(QColor(196, 170, 120));
    p.drawPath(bag);
    Dice dice(2122);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(110 + dice.integer(0, 30), 50, 24));
        p.drawEllipse(bagPan + QPointF(-14 + i * 7, -66 - (i % 2) * 3), 5, 8);
    }
    const QRectF bagTag(bagPan.x() - 26, bagPan.y() - 44, 52, 24);
    p.setBrush(pal::papyrus);
    p.drawRoundedRect(bagTag, 3, 3);
    drawLabel(p, bagTag, bagGrams % 1000 == 0 ? QStringLiteral("%1 kg").arg(bagGrams / 1000)
                                               : QStringLiteral("%1 g").arg(bagGrams),
              18);
    // a few weights on the high pan: not yet enough
    drawWeight(p, weightPan + QPointF(-20, 0), weight);
    drawWeight(p, weightPan + QPointF(20, 0), weight);
    drawWeight(p, weightPan + QPointF(0, -30), weight);
    // more of the same weights waiting on the counter
    for (int i = 0; i < 6; ++i)
        drawWeight(p, QPointF(40 + i * 46, 300), weight);
    p.end();
    addGrain(img, img.rect(), 3, 2123);
    return img;
}

// A clay jar.
void drawJar(QPainter &p, QPointF foot, double h, const QColor &clay)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath jar;
    jar.moveTo(foot + QPointF(-h * 0.18, 0));
    jar.cubicTo(foot + QPointF(-h * 0.5, -h * 0.3), foot + QPointF(-h * 0.42, -h * 0.7),
                foot + QPointF(-h * 0.14, -h * 0.82));
    jar.lineTo(foot + QPointF(-h * 0.16, -h));
    jar.lineTo(foot + QPointF(h * 0.16, -h));
    jar.lineTo(foot + QPointF(h * 0.14, -h * 0.82));
    jar.cubicTo(foot + QPointF(h * 0.42, -h * 0.7), foot + QPointF(h * 0.5, -h * 0.3), foot + QPointF(h * 0.18, 0));
    jar.closeSubpath();
    QLinearGradient g(foot + QPointF(-h * 0.45, 0), foot + QPointF(h * 0.45, 0));
    g.setColorAt(0, clay.darker(140));
    g.setColorAt(0.4, clay.lighter(115));
    g.setColorAt(1, clay.darker(160));
    p.setPen(QPen(QColor(70, 34, 14), 1.2));
    p.setBrush(g);
    p.drawPath(jar);
    p.setPen(QPen(pal::lapisDark, 2));
    p.drawLine(foot + QPointF(-h * 0.38, -h * 0.5), foot + QPointF(h * 0.38, -h * 0.5));
    p.setPen(QPen(pal::ink, 1.5));
    p.drawLine(foot + QPointF(-h * 0.33, -h * 0.42), foot + QPointF(h * 0.33, -h * 0.42));
    p.restore();
}

// Question 5: the potter's shelves; every jar has the same price.
QImage pottersShelf()
{
    const Scene &s = sceneOf(rooms::wind::marketId, 5);
    const int jars = factOf(s, facts::jars);
    const int price = factOf(s, facts::jarPrice);
    QImage img = blankImage(marketSize.width(), marketSize.height());
    drawMarketStreet(img, 2131);
    const int w = img.width();
    const int h = img.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawAwning(p, QRectF(0, 36, w, 44), pal::redBright, pal::goldLight);
    // Two shelves, the jars shared between them, evenly spaced so each stands apart.
    const QColor clay(176, 96, 54);
    const int perShelf = (jars + 1) / 2;
    const double shelfLeft = 20;
    const double shelfW = 250;
    for (int shelf = 0; shelf < 2; ++shelf) {
        const double y = 186 + shelf * 100;
        p.fillRect(QRectF(shelfLeft, y, shelfW, 9), wood);
        p.fillRect(QRectF(shelfLeft, y, shelfW, 2), QColor(160, 110, 60));
        const int here = shelf == 0 ? perShelf : jars - perShelf;
        const double pitch = shelfW / perShelf;
        for (int i = 0; i < here; ++i)
            drawJar(p, QPointF(shelfLeft + pitch * (i + 0.5), y), 76, clay);
    }
    p.fillRect(QRectF(shelfLeft - 6, 100, 8, h - 100), woodDark);
    p.fillRect(QRectF(shelfLeft + shelfW - 2, 100, 8, h - 100), woodDark);
    // The price board: one jar is worth the price.
    const QRectF board(284, 110, 118, 120);
    drawBoard(p, board);
    drawJar(p, QPointF(board.center().x(), board.top() + 64), 50, clay);
    drawPrice(p, QRectF(board.left(), board.top() + 66, board.width(), 46), QStringLiteral("= %1 %2").arg(price).arg(pound),
              26);
    p.end();
    addGrain(img, img.rect(), 3, 2132);
    return img;
}

// The market's verdict squares: a gold coin, or a clay pot broken in pieces.
QImage marketVerdict(bool right)
{
    const int s = rooms::wind::verdictSize;
    QImage img = blankImage(s, s, right ? pal::turquoise.darker(160) : pal::red.darker(140));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (right) {
        drawCoin(p, QPointF(s / 2.0, s / 2.0), 20, QString());
        drawMotif(p, QStringLiteral("ankh"), QRectF(s / 2.0 - 8, s / 2.0 - 13, 16, 26), QColor(110, 72, 16));
        p.setPen(QPen(Qt::white, 1.5));
        p.drawLine(QPointF(12, 12), QPointF(18, 12));
        p.drawLine(QPointF(15, 9), QPointF(15, 15));
    } else {
        const QColor clay(176, 96, 54);
        p.setPen(QPen(QColor(70, 34, 14), 1.2));
        p.setBrush(clay);
        // the jar's pieces lie apart
        p.drawPolygon(QPolygonF{QPointF(8, 44), QPointF(14, 24), QPointF(24, 30), QPointF(22, 46)});
        p.drawPolygon(QPolygonF{QPointF(27, 46), QPointF(30, 28), QPointF(40, 22), QPointF(46, 46)});
        p.setBrush(clay.darker(130));
        p.drawPolygon(QPolygonF{QPointF(18, 14), QPointF(30, 8), QPointF(34, 18), QPointF(22, 20)});
        p.setPen(QPen(pal::lapisDark, 2));
        p.drawLine(QPointF(10, 36), QPointF(22, 38));
        p.drawLine(QPointF(29, 38), QPointF(44, 36));
    }
    return img;
}

// ---------------------------------------------------------------------------------
// The film after the market is solved: the street in the afternoon, people passing the
// stalls, the awnings stirring in the wind.

constexpr int filmFps = 15;
constexpr int filmFrames = 7 * filmFps;

// A passer-by, mirrored when walking to the left; the body rises and falls with the step.
void drawWalker(QPainter &p, double x, double ground, double h, double t, bool leftwards, const QColor &cloth)
{
    p.save();
    const double bob = std::abs(std::sin(t * 6.0 + x * 0.05)) * 2.0;
    if (leftwards) {
        p.translate(2 * x, 0);
        p.scale(-1, 1);
    }
    drawFigure(p, QPointF(x, ground - bob), h, cloth, pal::skin);
    p.restore();
}

QImage marketFilmFrame(int frame)
{
    const double t = double(frame) / filmFps;
    QImage img = blankImage(320, 240);
    drawMarketStreet(img, 3201);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double wind = std::sin(t * 2.3) * 3;
    drawAwning(p, QRectF(0, 30, 150, 34), pal::redBright, pal::sandLight, wind);
    drawAwning(p, QRectF(176, 30, 144, 34), pal::lapis, pal::sandLight, -wind);
    // the stalls: the potter between his jars on one side, spice on the other; the potter
    // sways as he calls the passers-by in
    drawFigure(p, QPointF(66 + std::sin(t * 2.5) * 3, 198), 92, pal::linen, pal::skin);
    drawCounter(p, QRectF(0, 150, 130, 50));
    drawCounter(p, QRectF(200, 150, 120, 50));
    const QColor clay(176, 96, 54);
    for (double x : {22.0, 110.0})
        drawJar(p, QPointF(x, 150), 40, clay);
    Dice dice(3202);
    drawSpiceBaskets(p, 218, 150, dice);
    // the street
    fillVertical(p, QRectF(0, 200, 320, 40), pal::sand, pal::sandDark);
    // People pass at their own pace; each comes round again after leaving the picture.
    struct Walk {
        double start, speed, height;
        bool leftwards;
        QColor cloth;
    };
    const Walk walkers[] = {
        {-40, 34, 74, false, pal::linen},
        {360, 26, 80, true, QColor(200, 170, 110)},
        {120, 20, 66, false, pal::lapisLight},
        {420, 40, 70, true, pal::redBright},
    };
    for (const Walk &wk : walkers) {
        const double span = 420;
        double x = wk.leftwards ? wk.start - wk.speed * t : wk.start + wk.speed * t;
        x = std::fmod(x + 50 + span * 4, span) - 50;
        drawWalker(p, x, 226, wk.height, t, wk.leftwards, wk.cloth);
    }
    p.end();
    addGrain(img, img.rect(), 2, 3203 + unsigned(frame % 5));
    return img;
}

QList<FilmRecipe> windFilms()
{
    FilmRecipe market;
    market.name = QStringLiteral("market");
    market.version = "market street 2";
    market.make = [](const QString &out, const QString &scratch) {
        encodeVideo(filmFrames, filmFps, [](int i) { return marketFilmFrame(i); }, scratch, out);
    };
    return {market};
}

const VideoGroup windFilmGroup(&windFilms);

QList<PictureRecipe> windPictures()
{
    const QSize verdict(rooms::wind::verdictSize, rooms::wind::verdictSize);
    return {
        {QStringLiteral("zarwind"), {640, 480}, roomWall},
        {QStringLiteral("zar204a"), windowsSize, scribesTower},
        {QStringLiteral("zar204b"), windowsSize, templeWall},
        {QStringLiteral("zar204c"), windowsSize, greatWindow},
        {QStringLiteral("zar204d"), windowsSize, glazierPane},
        {QStringLiteral("zar311"), endSize, sunlitHall},
        {QStringLiteral("zar503"), verdict, [] { return paneVerdict(true); }},
        {QStringLiteral("zar503g"), verdict, [] { return paneVerdict(false); }},
        {QStringLiteral("zar209"), marketSize, moneyChanger},
        {QStringLiteral("zar210"), marketSize, saffronStall},
        {QStringLiteral("zar210a"), marketSize, payWithNote},
        {QStringLiteral("zar210b"), marketSize, datesOnScales},
        {QStringLiteral("zar210c"), marketSize, pottersShelf},
        {QStringLiteral("zar516"), verdict, [] { return marketVerdict(true); }},
        {QStringLiteral("zar516g"), verdict, [] { return marketVerdict(false); }},
    };
}

const PictureGroup windGroup(&windPictures);

} // namespace

} // namespace datagen
