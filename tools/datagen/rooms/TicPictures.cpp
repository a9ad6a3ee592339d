// The pictures of the three-in-a-row room: a games chamber with the board set into a
// sandstone table in the painted border, tablets on the left for the level, the draws and
// the moves left, a player watching from the right; and the cells of the board: an empty
// socket, the pupil's lapis piece with its ankh, the computer's red jasper piece with its
// scarab, and the pupil's piece lifted out of its socket.
#include "Paint.h"
#include "Pictures.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace datagen {

namespace {

// Where the room puts its controls (see Untic.cpp).
const QRectF boardFrame(195, 105, 246, 242);
constexpr double tabletLeft = 10, tabletWidth = 176;
constexpr double tabletTops[] = {110, 190, 270};
constexpr double tabletHeight = 76;
// The cells' sandstone: the panels of the board have this colour, the cell pictures
// stand on it without a seam.
const QColor cellStone(150, 118, 70);
constexpr QPointF socketCentre(26, 34);

void drawLintel(QPainter &p)
{
    fillVertical(p, QRectF(0, 0, 640, 58), QColor(14, 11, 9), QColor(30, 22, 15));
    p.fillRect(QRectF(0, 56, 640, 2), pal::goldDark);
    for (double x : {45.0, 595.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::red);
        p.drawEllipse(QPointF(x, 28), 9, 9);
        p.setBrush(pal::goldDark);
        for (int side : {-1, 1}) {
            QPainterPath wing;
            wing.moveTo(x + side * 9, 26);
            wing.quadTo(x + side * 22, 15, x + side * 34, 21);
            wing.lineTo(x + side * 32, 28);
            wing.quadTo(x + side * 20, 28, x + side * 9, 32);
            wing.closeSubpath();
            p.drawPath(wing);
        }
    }
}

// A dark tablet framed in gold where a caption and its count stand.
void drawTablet(QPainter &p, const QRectF &r, int glyph)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(r.translated(3, 4), 6, 6);
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0, QColor(40, 30, 19));
    face.setColorAt(1, QColor(22, 16, 10));
    p.setBrush(face);
    p.setPen(QPen(pal::goldDark, 2));
    p.drawRoundedRect(r, 6, 6);
    p.setPen(QPen(pal::gold.darker(140), 1));
    p.drawLine(QPointF(r.left() + 14, r.top() + 34), QPointF(r.right() - 14, r.top() + 34));
    // A small sign at each end of the rule: feather, eye, ankh.
    const char *signs[] = {"feather", "eye", "ankh"};
    const QString sign = QString::fromLatin1(signs[glyph % 3]);
    for (double x : {r.left() + 4.0, r.right() - 14.0})
        drawMotif(p, sign, QRectF(x, r.top() + 28, 10, 12), pal::goldDark);
}

QImage gamesChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 58, 640, 422), pal::sand.darker(290), 56, 28, 4011);
    // The table the board is set into.
    const QRectF table = boardFrame.adjusted(-18, -18, 18, 18);
    drawStoneWall(img, table.toRect(), pal::sand.darker(170), 48, 24, 4012);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawLintel(p);
    drawBorder(p, table, 12);
    p.fillRect(boardFrame.adjusted(-2, -2, 2, 2), QColor(24, 17, 10));

    for (int i = 0; i < 3; ++i)
        drawTablet(p, QRectF(tabletLeft, tabletTops[i], tabletWidth, tabletHeight), i);

    // A player of the court stands beside the table and watches the game; a torch lights it.
    drawFigure(p, QPointF(520, 352), 210, pal::linen, pal::skin, true);
    drawTorch(p, QPointF(600, 120), 90, 2, 8);

    // Pieces of both sides rest in a dish on the table's edge, waiting for the next game.
    p.setPen(QPen(pal::goldDark, 1.5));
    p.setBrush(QColor(60, 44, 26));
    p.drawEllipse(QRectF(470, 364, 96, 22));
    for (int i = 0; i < 3; ++i) {
        QRadialGradient blue(QPointF(488 + i * 12, 368), 8);
        blue.setColorAt(0, pal::lapisLight);
        blue.setColorAt(1, pal::lapisDark);
        p.setBrush(blue);
        p.setPen(QPen(pal::gold, 1));
        p.drawEllipse(QPointF(490 + i * 12, 370), 6, 4);
        QRadialGradient red(QPointF(524 + i * 12, 368), 8);
        red.setColorAt(0, pal::redBright);
        red.setColorAt(1, pal::red.darker(150));
        p.setBrush(red);
        p.drawRoundedRect(QRectF(518 + i * 12, 366, 11, 8), 2, 2);
    }
    p.end();
    {
        // The floor is dark where the closing line stands, and the painted band closes it.
        QPainter d(&img);
        darkenBottom(d, QRectF(0, 0, 640, 480), 0.74, 230);
        drawBorder(d, QRectF(-14, 430, 600, 12), 12);
    }
    addGrain(img, img.rect(), 2, 4013);
    return img;
}

// The cell's sandstone with its socket: a round hollow in the stone.
void drawSocket(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 52, 65), cellStone);
    QRadialGradient hollow(socketCentre + QPointF(-4, -5), 24);
    hollow.setColorAt(0, QColor(8, 6, 4));
    hollow.setColorAt(0.75, QColor(22, 16, 10));
    hollow.setColorAt(1, QColor(58, 44, 26));
    p.setPen(QPen(cellStone.lighter(125), 1.5));
    p.setBrush(hollow);
    p.drawEllipse(socketCentre, 22, 22);
}

// The pupil's piece: a round lapis piece with a gold rim and a gold ankh.
void drawPupilPiece(QPainter &p, QPointF centre, double radius)
{
    QRadialGradient stone(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
    stone.setColorAt(0, pal::lapisLight.lighter(120));
    stone.setColorAt(0.6, pal::lapis);
    stone.setColorAt(1, pal::lapisDark);
    p.setPen(QPen(pal::gold, 2.2));
    p.setBrush(stone);
    p.drawEllipse(centre, radius, radius);
    drawMotif(p, QStringLiteral("ankh"),
              QRectF(centre.x() - radius * 0.45, centre.y() - radius * 0.7, radius * 0.9, radius * 1.4), pal::goldLight);
}

// The computer's piece: a square red jasper piece with a gold rim and a gold scarab, so
// that it differs from the pupil's in shape as well as in colour.
void drawComputerPiece(QPainter &p, QPointF centre, double half)
{
    const QRectF r(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
    QRadialGradient stone(centre + QPointF(-half * 0.4, -half * 0.4), half * 1.6);
    stone.setColorAt(0, pal::redBright.lighter(130));
    stone.setColorAt(0.6, pal::red);
    stone.setColorAt(1, pal::red.darker(180));
    p.setPen(QPen(pal::gold, 2.2));
    p.setBrush(stone);
    p.drawRoundedRect(r, 5, 5);
    drawMotif(p, QStringLiteral("scarab"), r.adjusted(half * 0.3, half * 0.3, -half * 0.3, -half * 0.3),
              pal::goldLight);
}

QImage cellPicture(int kind)
{
    QImage img = blankImage(52, 65, cellStone);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawSocket(p);
    switch (kind) {
    case 1:
        drawComputerPiece(p, socketCentre, 16);
        break;
    case 2:
        drawPupilPiece(p, socketCentre, 19);
        break;
    case 3: {
        // Lifted: the piece floats above its socket, its shadow in the hollow, a
        // turquoise glow round it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        p.drawEllipse(socketCentre + QPointF(2, 6), 17, 14);
        const QPointF up = socketCentre + QPointF(0, -8);
        QRadialGradient glow(up, 26);
        glow.setColorAt(0.6, QColor(pal::turquoise.red(), pal::turquoise.green(), pal::turquoise.blue(), 220));
        glow.setColorAt(1, QColor(pal::turquoise.red(), pal::turquoise.green(), pal::turquoise.blue(), 0));
        p.setBrush(glow);
        p.drawEllipse(up, 26, 26);
        drawPupilPiece(p, up, 20);
        break;
    }
    default:
        break;
    }
    return img;
}

QList<PictureRecipe> ticPictures()
{
    return {
        {QStringLiteral("zar401"), {640, 480}, gamesChamber},
        {QStringLiteral("sBlack"), {52, 65}, [] { return cellPicture(0); }},
        {QStringLiteral("ttComp"), {52, 65}, [] { return cellPicture(1); }},
        {QStringLiteral("ttHum"), {52, 65}, [] { return cellPicture(2); }},
        {QStringLiteral("ttVald"), {52, 65}, [] { return cellPicture(3); }},
    };
}

const PictureGroup ticGroup(&ticPictures);

} // namespace

} // namespace datagen
