// Pictures of the figures and solids room: its chamber, the squared sheet the plane
// figures are drawn on, the solids drawn as a scribe teaches them (visible edges in
// full lines, hidden ones dashed), the cube puzzle, the king's gold and the verdict
// squares. What each picture shows comes from the room's own table of shapes.
#include "Fonts.h"
#include "Paint.h"
#include "Pictures.h"

#include "rooms/geometry/rymd/RymdShapes.h"

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

using namespace rooms::rymd;

const QRect box(78, 46, boxSize.width(), boxSize.height());
const QColor edgeInk(34, 24, 14);
const QColor gridOchre(176, 96, 56);

// ---------------------------------------------------------------------------------
// The chamber.

void drawLintel(QPainter &p)
{
    fillVertical(p, QRectF(0, 0, 640, 44), QColor(14, 11, 9), QColor(30, 22, 15));
    p.fillRect(QRectF(0, 41, 640, 2), pal::goldDark);
    p.fillRect(QRectF(0, 43, 640, 1), pal::gold);
    for (double x : {33.0, 607.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::red);
        p.drawEllipse(QPointF(x, 21), 8, 8);
        p.setBrush(pal::goldDark);
        for (int side : {-1, 1}) {
            QPainterPath wing;
            wing.moveTo(x + side * 8, 19);
            wing.quadTo(x + side * 20, 9, x + side * 30, 15);
            wing.lineTo(x + side * 28, 21);
            wing.quadTo(x + side * 18, 21, x + side * 8, 25);
            wing.closeSubpath();
            p.drawPath(wing);
        }
    }
}

// A pillar of stacked signs: the ankh, the eye, the feather and the scarab, one above
// the other, between two gold lines.
void drawSignPillar(QPainter &p, const QRectF &r)
{
    fillVertical(p, r, QColor(40, 30, 20), QColor(24, 18, 12));
    p.fillRect(QRectF(r.left(), r.top(), 2, r.height()), pal::goldDark);
    p.fillRect(QRectF(r.right() - 2, r.top(), 2, r.height()), pal::goldDark);
    const char *signs[] = {"ankh", "eye", "feather", "scarab"};
    const QColor tints[] = {pal::gold, pal::lapisLight.lighter(140), pal::turquoise, pal::gold};
    const double w = r.width() - 16;
    double y = r.top() + 10;
    for (int i = 0; y + w <= r.bottom() - 6; ++i) {
        const int s = i % 4;
        const double h = s == 1 ? w * 0.6 : w;
        drawMotif(p, QString::fromLatin1(signs[s]), QRectF(r.left() + 8, y, w, h), tints[s]);
        y += h + 14;
    }
}

QImage chamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 44, 640, 436), pal::sand.darker(170), 64, 32, 5300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawLintel(p);
    // The pillars either side of the picture, the verdicts' band at the right.
    drawSignPillar(p, QRectF(8, 56, 54, 316));
    p.fillRect(QRectF(540, 46, 70, 332), QColor(22, 16, 11, 230));
    p.fillRect(QRectF(540, 46, 2, 332), pal::goldDark);
    p.fillRect(QRectF(608, 46, 2, 332), pal::goldDark);
    for (int i = 0; i < 6; ++i) {
        // The hollows the verdicts are set into.
        const QRectF hollow(550, 50 + i * 54, 56, 56);
        p.setPen(QPen(QColor(10, 8, 6), 1));
        p.setBrush(QColor(14, 11, 8));
        p.drawRect(hollow);
    }
    drawSignPillar(p, QRectF(614, 56, 26, 316));
    // The frame of the picture: the dark hollow it hangs in and the painted border.
    p.fillRect(box, QColor(12, 10, 8));
    drawBorder(p, QRectF(box).adjusted(-7, -3, 7, 7), 7);
    p.fillRect(box, QColor(12, 10, 8));
    // Below: a dark floor course for the red question lines and the answer box.
    fillVertical(p, QRectF(0, 384, 640, 96), QColor(30, 22, 14), QColor(8, 6, 4));
    p.fillRect(QRectF(0, 384, 640, 2), pal::goldDark);
    // The answer box's recess; the hint beside it brings its own dark box.
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(QColor(12, 10, 8));
    p.drawRoundedRect(QRectF(44, 444, 348, 36), 4, 4);
    p.end();
    addGrain(img, QRect(0, 384, 640, 96), 3, 5301);
    return img;
}

// ---------------------------------------------------------------------------------
// The squared sheet: papyrus with the red ochre grid that painters laid out before
// they drew.

void drawSheet(QImage &img, unsigned seed)
{
    drawPapyrus(img, img.rect(), seed);
    QPainter p(&img);
    p.setPen(QPen(QColor(gridOchre.red(), gridOchre.green(), gridOchre.blue(), 46), 1));
    for (int x = 22; x < img.width(); x += 22)
        p.drawLine(x, 0, x, img.height());
    for (int y = 22; y < img.height(); y += 22)
        p.drawLine(0, y, img.width(), y);
    p.setPen(QPen(QColor(120, 84, 44, 150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(img.rect()).adjusted(1, 1, -1, -1));
}

QImage sheet()
{
    QImage img = blankImage(boxSize.width(), boxSize.height());
    drawSheet(img, 5302);
    return img;
}

// ---------------------------------------------------------------------------------
// Solids.

QColor shade(const QColor &base, double light)
{
    const double k = std::clamp(0.74 + 0.4 * light, 0.6, 1.12);
    return QColor(std::clamp(int(base.red() * k), 0, 255), std::clamp(int(base.green() * k), 0, 255),
                  std::clamp(int(base.blue() * k), 0, 255));
}

// How much light a face turned to n (seen from the view) takes: from the upper left front.
double lightOn(const Vec3 &n)
{
    const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (len <= 0)
        return 0;
    const Vec3 l{-0.45, 0.75, 0.5};
    const double ll = std::sqrt(l.x * l.x + l.y * l.y + l.z * l.z);
    return (n.x * l.x + n.y * l.y + n.z * l.z) / (len * ll);
}

QPen visiblePen(double scale) { return QPen(edgeInk, std::clamp(scale / 40.0, 2.0, 3.2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }
QPen hiddenPen(double scale)
{
    QPen pen(QColor(edgeInk.red(), edgeInk.green(), edgeInk.blue(), 200), std::clamp(scale / 60.0, 1.4, 2.2),
             Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({4, 3});
    return pen;
}

QColor baseColour(SolidKind kind)
{
    switch (kind) {
    case SolidKind::Cuboid: return QColor(214, 188, 140);  // limestone
    case SolidKind::Cube: return QColor(196, 150, 96);     // sandstone
    case SolidKind::Pyramid: return QColor(226, 182, 96);  // gilded capstone
    case SolidKind::Sphere: return QColor(70, 150, 160);   // faience
    case SolidKind::Cylinder: return QColor(92, 120, 196); // lapis
    case SolidKind::Cone: return QColor(196, 96, 70);      // red jasper
    }
    return pal::sand;
}

void drawPolyhedron(QPainter &p, const Solid &s)
{
    const Polyhedron poly = s.polyhedron();
    const View &v = s.view;
    // The faces turned away stay unpainted: the paint is thin, so their edges show
    // through dashed, as drawn in the schoolbooks.
    for (int i = 0; i < poly.faces.size(); ++i) {
        if (!poly.faceSeen(i, v))
            continue;
        QPolygonF face;
        for (int c : poly.faces[i])
            face << v.project(poly.corners[c]);
        p.setPen(Qt::NoPen);
        QColor c = shade(baseColour(s.kind), lightOn(v.turn(poly.normal(i))));
        c.setAlpha(215);
        p.setBrush(c);
        p.drawPolygon(face);
    }
    for (const QPair<int, int> &e : poly.edges()) {
        if (poly.edgeSeen(e, v))
            continue;
        p.setPen(hiddenPen(v.scale));
        p.drawLine(v.project(poly.corners[e.first]), v.project(poly.corners[e.second]));
    }
    for (const QPair<int, int> &e : poly.edges()) {
        if (!poly.edgeSeen(e, v))
            continue;
        p.setPen(visiblePen(v.scale));
        p.drawLine(v.project(poly.corners[e.first]), v.project(poly.corners[e.second]));
    }
}

// Half of a level ellipse: the near half (lower on the picture) or the far one.
void drawHalfEllipse(QPainter &p, QPointF c, double a, double b, bool nearHalf)
{
    QPainterPath path;
    const QRectF r(c.x() - a, c.y() - b, 2 * a, 2 * b);
    path.arcMoveTo(r, nearHalf ? 180 : 0);
    path.arcTo(r, nearHalf ? 180 : 0, 180);
    p.drawPath(path);
}

void drawSphere(QPainter &p, const Solid &s)
{
    const View &v = s.view;
    const double r = s.size.x;
    const QPointF c = v.levelCentre(0);
    const double rad = v.scale * r;
    QRadialGradient g(c + QPointF(-rad * 0.35, -rad * 0.4), rad * 1.3);
    const QColor base = baseColour(s.kind);
    g.setColorAt(0, base.lighter(175));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(190));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, rad, rad);
    // The equator: its far half behind the ball.
    p.setBrush(Qt::NoBrush);
    p.setPen(hiddenPen(v.scale));
    drawHalfEllipse(p, c, v.levelHalfWidth(r), v.levelHalfHeight(r), false);
    p.setPen(visiblePen(v.scale));
    drawHalfEllipse(p, c, v.levelHalfWidth(r), v.levelHalfHeight(r), true);
    p.drawEllipse(c, rad, rad);
}

void drawCylinder(QPainter &p, const Solid &s)
{
    const View &v = s.view;
    const double r = s.size.x;
    const double h = s.size.y;
    const QPointF foot = v.levelCentre(0);
    const QPointF top = v.levelCentre(h);
    const double a = v.levelHalfWidth(r);
    const double b = v.levelHalfHeight(r);
    const QColor base = baseColour(s.kind);
    QLinearGradient g(QPointF(foot.x() - a, 0), QPointF(foot.x() + a, 0));
    g.setColorAt(0, base.lighter(130));
    g.setColorAt(0.35, base.lighter(150));
    g.setColorAt(1, base.darker(170));
    QPainterPath body;
    body.moveTo(top.x() - a, top.y());
    body.lineTo(foot.x() - a, foot.y());
    body.arcTo(QRectF(foot.x() - a, foot.y() - b, 2 * a, 2 * b), 180, 180);
    body.lineTo(top.x() + a, top.y());
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body);
    p.setBrush(base.lighter(160));
    p.drawEllipse(top, a, b);
    p.setBrush(Qt::NoBrush);
    p.setPen(hiddenPen(v.scale));
    drawHalfEllipse(p, foot, a, b, false);
    p.setPen(visiblePen(v.scale));
    drawHalfEllipse(p, foot, a, b, true);
    p.drawEllipse(top, a, b);
    p.drawLine(QPointF(top.x() - a, top.y()), QPointF(foot.x() - a, foot.y()));
    p.drawLine(QPointF(top.x() + a, top.y()), QPointF(foot.x() + a, foot.y()));
}

void drawCone(QPainter &p, const Solid &s)
{
    const View &v = s.view;
    const double r = s.size.x;
    const QPointF foot = v.levelCentre(0);
    const QPointF apex = v.project({0, s.size.y, 0});
    const double a = v.levelHalfWidth(r);
    const double b = v.levelHalfHeight(r);
    // Where the sides touch the foot's ellipse, seen from the apex.
    const double t = foot.y() - apex.y();
    const double yt = -b * b / t;
    const double xt = a * std::sqrt(std::max(0.0, 1 - yt * yt / (b * b)));
    const QPointF left(foot.x() - xt, foot.y() + yt);
    const QPointF right(foot.x() + xt, foot.y() + yt);
    // The angle of a point of the ellipse, counted as QPainterPath::arcTo counts it.
    const auto angleOf = [&](QPointF q) {
        return std::atan2(-(q.y() - foot.y()) / b, (q.x() - foot.x()) / a) * 180 / M_PI;
    };
    const double aLeft = angleOf(left);   // a little above 180 seen from the right
    const double aRight = angleOf(right); // a little below 0
    const QRectF er(foot.x() - a, foot.y() - b, 2 * a, 2 * b);
    const QColor base = baseColour(s.kind);
    QLinearGradient g(QPointF(foot.x() - a, 0), QPointF(foot.x() + a, 0));
    g.setColorAt(0, base.lighter(125));
    g.setColorAt(0.35, base.lighter(145));
    g.setColorAt(1, base.darker(170));
    // The mantle: from the apex down to the left tangent point, round the near arc of the
    // foot (through its lowest point) to the right one, and up again.
    const double nearSweep = (360 - aLeft) + aRight;
    QPainterPath mantle;
    mantle.moveTo(apex);
    mantle.lineTo(left);
    mantle.arcTo(er, aLeft, nearSweep);
    mantle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(mantle);
    p.setBrush(Qt::NoBrush);
    // The far arc of the foot lies behind the mantle.
    QPainterPath back;
    back.arcMoveTo(er, aRight);
    back.arcTo(er, aRight, aLeft - aRight);
    p.setPen(hiddenPen(v.scale));
    p.drawPath(back);
    QPainterPath near;
    near.arcMoveTo(er, aLeft);
    near.arcTo(er, aLeft, nearSweep);
    p.setPen(visiblePen(v.scale));
    p.drawPath(near);
    p.drawLine(apex, left);
    p.drawLine(apex, right);
}

void drawSolid(QPainter &p, const Solid &s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (s.kind) {
    case SolidKind::Cuboid:
    case SolidKind::Cube:
    case SolidKind::Pyramid: drawPolyhedron(p, s); break;
    case SolidKind::Sphere: drawSphere(p, s); break;
    case SolidKind::Cylinder: drawCylinder(p, s); break;
    case SolidKind::Cone: drawCone(p, s); break;
    }
    p.restore();
}

// A soft shadow where a solid stands.
void drawFootShadow(QPainter &p, const Solid &s)
{
    const double r = s.kind == SolidKind::Cuboid ? s.size.x * 0.6
                     : s.kind == SolidKind::Pyramid || s.kind == SolidKind::Cube ? s.size.x * 0.75
                                                                                   : s.size.x * 1.05;
    QPointF c = s.view.levelCentre(0);
    if (s.kind == SolidKind::Sphere)
        c += QPointF(0, s.view.scale * s.size.x);
    const double a = s.view.scale * r * 1.1;
    QRadialGradient g(c + QPointF(10, 4), a);
    g.setColorAt(0, QColor(90, 60, 30, 90));
    g.setColorAt(1, QColor(90, 60, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c + QPointF(10, 4), a, a * 0.28);
}

QImage solidPicture(const SolidPicture &picture, unsigned seed)
{
    QImage img = blankImage(picture.size.width(), picture.size.height());
    drawSheet(img, seed);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (picture.solids.size() > 1) {
        // The shelf's two boards.
        for (double y : {142.0, 300.0}) {
            p.fillRect(QRectF(12, y, picture.size.width() - 24, 9), QColor(120, 78, 40));
            p.fillRect(QRectF(12, y, picture.size.width() - 24, 2), QColor(170, 120, 70));
            p.fillRect(QRectF(12, y + 9, picture.size.width() - 24, 3), QColor(70, 44, 22, 150));
        }
    }
    for (const Solid &s : picture.solids)
        drawFootShadow(p, s);
    for (const Solid &s : picture.solids)
        drawSolid(p, s);
    return img;
}

// ---------------------------------------------------------------------------------
// The cube puzzle: three small squares along each edge of every face, in the six
// colours of the puzzle, well mixed.

const QColor puzzleColours[6] = {QColor(236, 232, 220), QColor(236, 200, 40), QColor(200, 40, 34),
                                 QColor(232, 120, 30), QColor(30, 70, 170), QColor(30, 150, 70)};

QImage cubePuzzlePicture()
{
    const CubePuzzle &c = cubePuzzle();
    QImage img = blankImage(cubePictureSize.width(), cubePictureSize.height());
    drawSheet(img, 5303);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const Solid &s = c.shape;
    const Polyhedron poly = s.polyhedron();
    const View &v = s.view;
    drawFootShadow(p, s);
    Dice dice(5304);
    const int n = c.perEdge;
    for (int f = 0; f < poly.faces.size(); ++f) {
        if (!poly.faceSeen(f, v))
            continue;
        const QList<int> &idx = poly.faces[f];
        const QPointF p0 = v.project(poly.corners[idx[0]]);
        const QPointF p1 = v.project(poly.corners[idx[1]]);
        const QPointF p3 = v.project(poly.corners[idx[3]]);
        const QPointF du = (p1 - p0) / n;
        const QPointF dv = (p3 - p0) / n;
        // The black body of the face, then the squares set into it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 16, 12));
        p.drawPolygon(QPolygonF{p0, p0 + du * n, p0 + du * n + dv * n, p0 + dv * n});
        // The squares are glossy: the faces differ less than painted stone does.
        const double light = 0.4 + 0.6 * lightOn(v.turn(poly.normal(f)));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const QPointF o = p0 + du * i + dv * j;
                const double m = 0.09;
                QPolygonF sq{o + du * m + dv * m, o + du * (1 - m) + dv * m, o + du * (1 - m) + dv * (1 - m),
                             o + du * m + dv * (1 - m)};
                p.setBrush(shade(puzzleColours[dice.integer(0, 5)], light));
                p.drawPolygon(sq);
            }
    }
    // The three edges behind, dashed over the paint: a cube has faces at the back too.
    for (const QPair<int, int> &e : poly.edges())
        if (!poly.edgeSeen(e, v)) {
            QPen pen(QColor(250, 244, 230, 190), 1.6, Qt::CustomDashLine, Qt::FlatCap);
            pen.setDashPattern({4, 3});
            p.setPen(pen);
            p.drawLine(v.project(poly.corners[e.first]), v.project(poly.corners[e.second]));
        }
    for (const QPair<int, int> &e : poly.edges())
        if (poly.edgeSeen(e, v)) {
            p.setPen(QPen(QColor(12, 10, 8), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(v.project(poly.corners[e.first]), v.project(poly.corners[e.second]));
        }
    return img;
}

// ---------------------------------------------------------------------------------
// The king's gold: the treasury's bars, the mask and the rings with their carats,
// and the donkey that carries it, left of the facts box.

void goldBar(QPainter &p, QPointF at, double w)
{
    // A bar seen from the front and above: a trapezoid top and a front face.
    const double h = w * 0.34;
    const double t = w * 0.18;
    QPolygonF top{at + QPointF(t, -h * 0.55), at + QPointF(w - t, -h * 0.55), at + QPointF(w, 0), at};
    QPolygonF front{at, at + QPointF(w, 0), at + QPointF(w, h * 0.6), at + QPointF(0, h * 0.6)};
    p.setPen(QPen(pal::goldDark.darker(140), 1));
    p.setBrush(pal::goldLight);
    p.drawPolygon(top);
    QLinearGradient g(at, at + QPointF(0, h * 0.6));
    g.setColorAt(0, pal::gold);
    g.setColorAt(1, pal::goldDark);
    p.setBrush(g);
    p.drawPolygon(front);
}

void ring(QPainter &p, QPointF c, double r, int carat, const QFont &font)
{
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(Qt::NoBrush);
    QPen band(pal::gold, r * 0.45);
    p.setPen(band);
    p.drawEllipse(c, r, r * 0.7);
    p.setPen(QPen(pal::goldLight, 1.2));
    p.drawArc(QRectF(c.x() - r, c.y() - r * 0.7, 2 * r, 1.4 * r), 30 * 16, 120 * 16);
    // The tag with the carat stamped on it.
    const QRectF tag(c.x() - 15, c.y() + r * 0.7 + 6, 30, 17);
    p.setPen(QPen(pal::ink, 1));
    p.setBrush(pal::papyrus);
    p.drawRoundedRect(tag, 3, 3);
    p.drawLine(QPointF(c.x(), c.y() + r * 0.7), tag.center() - QPointF(0, 8.5));
    p.setFont(font);
    p.drawText(tag, Qt::AlignCenter, QString::number(carat));
}

void donkey(QPainter &p, QPointF feet, double s, const QFont &font, int kg)
{
    p.save();
    p.translate(feet);
    p.scale(s, s);
    p.setPen(QPen(QColor(40, 30, 22), 1.2));
    p.setBrush(QColor(128, 116, 104));
    QPainterPath body;
    body.moveTo(-30, -30);
    body.quadTo(-34, -52, -10, -50);
    body.lineTo(22, -50);
    body.quadTo(34, -50, 34, -38);
    body.lineTo(46, -62); // neck
    body.lineTo(58, -64);
    body.lineTo(62, -56); // muzzle
    body.lineTo(50, -50);
    body.lineTo(34, -28);
    body.quadTo(4, -22, -30, -30);
    body.closeSubpath();
    p.drawPath(body);
    // the long ears
    p.drawEllipse(QPointF(49, -70), 3, 9);
    p.drawEllipse(QPointF(54, -71), 3, 9);
    p.setPen(QPen(QColor(40, 30, 22), 4, Qt::SolidLine, Qt::RoundCap));
    for (double x : {-24.0, -14.0, 20.0, 28.0})
        p.drawLine(QPointF(x, -30), QPointF(x + (x < 0 ? -2 : 2), 0));
    // the saddlebags with their load
    p.setPen(QPen(QColor(70, 40, 20), 1));
    p.setBrush(QColor(150, 96, 48));
    p.drawRoundedRect(QRectF(-18, -58, 30, 26), 5, 5);
    p.setPen(pal::papyrus);
    p.setFont(font);
    p.drawText(QRectF(-18, -58, 30, 26), Qt::AlignCenter, QString::number(kg));
    p.restore();
}

QImage goldPicture()
{
    const GoldFacts &g = goldFacts();
    QImage img = blankImage(boxSize.width(), boxSize.height());
    drawStoneWall(img, img.rect(), QColor(70, 52, 32), 48, 24, 5305);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Torchlight from the left.
    QRadialGradient light(QPointF(90, 120), 220);
    light.setColorAt(0, QColor(255, 200, 120, 90));
    light.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(img.rect(), light);
    fillVertical(p, QRectF(0, 250, goldFactsPlace.left(), 80), QColor(60, 44, 28), QColor(30, 22, 14));
    // The stack of bars: rows getting shorter upwards.
    const double w = 34;
    for (int row = 0; row < 5; ++row) {
        const int count = 5 - row;
        for (int i = 0; i < count; ++i)
            goldBar(p, QPointF(8 + row * w * 0.5 + i * (w + 2), 246 - row * 13.5), w);
    }
    // The king's mask above the stack.
    const QPointF m(52, 82);
    p.setPen(QPen(pal::goldDark, 1.5));
    QLinearGradient nemes(m + QPointF(-40, 0), m + QPointF(40, 0));
    nemes.setColorAt(0, pal::goldDark);
    nemes.setColorAt(0.5, pal::goldLight);
    nemes.setColorAt(1, pal::goldDark);
    p.setBrush(nemes);
    QPainterPath head;
    head.moveTo(m + QPointF(-22, -44));
    head.quadTo(m + QPointF(0, -56), m + QPointF(22, -44));
    head.lineTo(m + QPointF(42, 30));
    head.lineTo(m + QPointF(-42, 30));
    head.closeSubpath();
    p.drawPath(head);
    p.setPen(QPen(pal::lapis, 3));
    for (int i = 0; i < 6; ++i) {
        const double y = -30 + i * 10;
        p.drawLine(m + QPointF(-26 - i * 2.2, y), m + QPointF(-18, y));
        p.drawLine(m + QPointF(18, y), m + QPointF(26 + i * 2.2, y));
    }
    p.setPen(QPen(pal::goldDark, 1.2));
    p.setBrush(pal::gold);
    p.drawEllipse(m + QPointF(0, -4), 17, 23);
    p.setBrush(pal::ink);
    p.drawEllipse(m + QPointF(-7, -10), 4, 2.2);
    p.drawEllipse(m + QPointF(7, -10), 4, 2.2);
    p.setPen(QPen(pal::goldDark, 1.5));
    p.drawLine(m + QPointF(0, -6), m + QPointF(-2, 4));
    p.drawLine(m + QPointF(-5, 9), m + QPointF(5, 9));
    p.setBrush(pal::lapis);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(m.x() - 3, m.y() + 19, 6, 14)); // the beard
    // The rings with their carats, on a cloth before the bars.
    const QFont small = gameFont(QStringLiteral("Head"), 13, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 30, 30));
    p.drawRoundedRect(QRectF(6, 270, 180, 56), 6, 6);
    for (int i = 0; i < g.carats.size(); ++i)
        ring(p, QPointF(28 + i * 44, 280), 10, g.carats[i], small);
    // A painting on the wall beside the mask: the donkey that carries the gold away.
    const QRectF painting(104, 24, 82, 86);
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(QColor(214, 196, 156));
    p.drawRect(painting);
    p.setPen(QPen(pal::redBright, 1.5));
    p.drawLine(QPointF(painting.left() + 6, painting.bottom() - 10), QPointF(painting.right() - 6, painting.bottom() - 10));
    donkey(p, QPointF(134, painting.bottom() - 11), 0.6, gameFont(QStringLiteral("Head"), 12, true), g.donkeyKg);
    return img;
}

// ---------------------------------------------------------------------------------
// The verdict squares.

QImage tile(const QColor &top, const QColor &bottom)
{
    QImage img = blankImage(verdictSize, verdictSize);
    QPainter p(&img);
    fillVertical(p, QRectF(img.rect()), top, bottom);
    p.setPen(QPen(pal::goldDark, 2));
    p.drawRect(QRectF(img.rect()).adjusted(1, 1, -1, -1));
    return img;
}

QImage figureVerdict(bool right)
{
    QImage img = right ? tile(pal::lapisLight, pal::lapisDark) : tile(QColor(90, 30, 24), QColor(40, 12, 10));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = verdictSize;
    if (right) {
        // A gilded pyramid under the sun.
        p.setPen(Qt::NoPen);
        p.setBrush(pal::redBright);
        p.drawEllipse(QPointF(s * 0.5, s * 0.2), s * 0.1, s * 0.1);
        p.setBrush(pal::goldLight);
        p.drawPolygon(QPolygonF{{s * 0.5, s * 0.3}, {s * 0.14, s * 0.84}, {s * 0.56, s * 0.84}});
        p.setBrush(pal::goldDark);
        p.drawPolygon(QPolygonF{{s * 0.5, s * 0.3}, {s * 0.56, s * 0.84}, {s * 0.86, s * 0.84}});
    } else {
        // The same pyramid in grey stone, split by a crack.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(130, 120, 110));
        p.drawPolygon(QPolygonF{{s * 0.46, s * 0.28}, {s * 0.12, s * 0.84}, {s * 0.44, s * 0.84}, {s * 0.5, s * 0.6}});
        p.setBrush(QColor(96, 88, 80));
        p.drawPolygon(QPolygonF{{s * 0.56, s * 0.3}, {s * 0.54, s * 0.56}, {s * 0.5, s * 0.84}, {s * 0.88, s * 0.84}});
        p.setPen(QPen(QColor(20, 10, 8), 2));
        p.drawPolyline(QPolygonF{{s * 0.5, s * 0.26}, {s * 0.55, s * 0.44}, {s * 0.48, s * 0.62}, {s * 0.52, s * 0.86}});
    }
    return img;
}

QImage cubeVerdict(bool right)
{
    QImage img = right ? tile(pal::turquoise, pal::lapisDark) : tile(QColor(90, 30, 24), QColor(40, 12, 10));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = verdictSize;
    const QPointF c(s * 0.5, s * 0.54);
    const double r = s * 0.34;
    // A cube seen from above one corner: the hexagon round c, its three faces meeting in c.
    const QPointF T = c + QPointF(0, -r), TR = c + QPointF(r * 0.87, -r * 0.5), TL = c + QPointF(-r * 0.87, -r * 0.5);
    const QPointF B = c + QPointF(0, r), BL = c + QPointF(-r * 0.87, r * 0.5);
    struct Face {
        QPointF o, du, dv;
        int colour;
        int darker;
    };
    const Face faces[3] = {{TL, T - TL, c - TL, 0, 100}, {TL, c - TL, BL - TL, 2, 115}, {c, TR - c, B - c, 4, 135}};
    Dice dice(right ? 5310 : 5311);
    for (const Face &f : faces)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const QPointF a = f.o + f.du * (i / 3.0) + f.dv * (j / 3.0);
                const QPolygonF sq{a, a + f.du / 3.0, a + f.du / 3.0 + f.dv / 3.0, a + f.dv / 3.0};
                QColor col = puzzleColours[right ? f.colour : dice.integer(0, 5)].darker(f.darker);
                if (!right)
                    col = col.darker(150);
                p.setPen(QPen(QColor(12, 10, 8), 1.2));
                p.setBrush(col);
                p.drawPolygon(sq);
            }
    if (!right) {
        p.setPen(QPen(QColor(230, 60, 40), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.16, s * 0.16), QPointF(s * 0.84, s * 0.84));
    }
    return img;
}

QImage goldVerdict(bool right)
{
    QImage img = right ? tile(pal::lapisLight, pal::lapisDark) : tile(QColor(90, 30, 24), QColor(40, 12, 10));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = verdictSize;
    if (right) {
        goldBar(p, QPointF(s * 0.14, s * 0.56), s * 0.72);
        // a gleam
        p.setPen(QPen(QColor(255, 250, 220), 1.5));
        const QPointF g(s * 0.74, s * 0.3);
        p.drawLine(g - QPointF(6, 0), g + QPointF(6, 0));
        p.drawLine(g - QPointF(0, 6), g + QPointF(0, 6));
    } else {
        // A dull lump of lead, no gold at all.
        QPainterPath lump;
        lump.moveTo(s * 0.18, s * 0.7);
        lump.quadTo(s * 0.2, s * 0.36, s * 0.48, s * 0.38);
        lump.quadTo(s * 0.8, s * 0.3, s * 0.82, s * 0.7);
        lump.closeSubpath();
        p.setPen(QPen(QColor(30, 30, 34), 1.5));
        p.setBrush(QColor(96, 98, 106));
        p.drawPath(lump);
        p.setPen(QPen(QColor(20, 10, 8), 2));
        p.drawPolyline(QPolygonF{{s * 0.48, s * 0.4}, {s * 0.52, s * 0.54}, {s * 0.46, s * 0.68}});
    }
    return img;
}

QList<PictureRecipe> rymdPictures()
{
    QList<PictureRecipe> out{
        {QStringLiteral("rymdwall"), {640, 480}, chamber},
        {QStringLiteral("zar300"), boxSize, sheet},
        {QStringLiteral("zar200"), cubePictureSize, cubePuzzlePicture},
        {QStringLiteral("zar421"), boxSize, goldPicture},
    };
    unsigned seed = 5320;
    for (const SolidPicture &s : solidPictures()) {
        const SolidPicture copy = s;
        const unsigned mine = seed++;
        out.append({s.name, s.size, [copy, mine] { return solidPicture(copy, mine); }});
    }
    const QSize verdict(verdictSize, verdictSize);
    out += {
        {QStringLiteral("zar513"), verdict, [] { return figureVerdict(true); }},
        {QStringLiteral("zar513g"), verdict, [] { return figureVerdict(false); }},
        {QStringLiteral("zar510"), verdict, [] { return cubeVerdict(true); }},
        {QStringLiteral("zar510g"), verdict, [] { return cubeVerdict(false); }},
        {QStringLiteral("zar508"), verdict, [] { return goldVerdict(true); }},
        {QStringLiteral("zar508g"), verdict, [] { return goldVerdict(false); }},
    };
    return out;
}

const PictureGroup rymdGroup(&rymdPictures);

} // namespace

} // namespace datagen
