// The film that rewards the cube room (320x240, the video screen's frame): the cube
// puzzle of the room, mixed up, turns layer by layer until every face shows one
// colour. Silent: the video screen plays a tune beside it.
#include "Paint.h"
#include "Videos.h"

#include "rooms/geometry/rymd/RymdShapes.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace datagen {

namespace {

using rooms::rymd::Vec3;
using rooms::rymd::View;

constexpr int w = 320;
constexpr int h = 240;
constexpr int fps = 15;
constexpr int holdFrames = 18;  // the mixed-up cube before the first turn
constexpr int turnFrames = 18;  // one quarter turn of a layer
constexpr int endFrames = 36;   // the solved cube

using Int3 = std::array<int, 3>;
using Mat = std::array<Int3, 3>;

// A quarter turn: axis 0 x, 1 y, 2 z; layer -1, 0 or 1; quarters +1 (counter-clockwise
// seen from the positive end of the axis) or -1.
struct Turn {
    int axis;
    int layer;
    int quarters;
};

// The mix: the film undoes it from the last turn back.
const Turn mix[] = {{1, 1, 1}, {0, 1, -1}, {2, -1, 1}, {1, -1, 1}, {0, -1, 1}, {2, 1, -1}};
constexpr int turns = int(std::size(mix));
constexpr int frameCount = holdFrames + turns * turnFrames + endFrames;

// The smallest convex polygon round the points (monotone chain).
QPolygonF convexHull(QList<QPointF> points)
{
    std::sort(points.begin(), points.end(), [](const QPointF &a, const QPointF &b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    const auto cross = [](const QPointF &o, const QPointF &a, const QPointF &b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    QList<QPointF> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const qsizetype start = hull.size();
        for (const QPointF &pt : points) {
            while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), pt) <= 0)
                hull.removeLast();
            hull.append(pt);
        }
        hull.removeLast();
        std::reverse(points.begin(), points.end());
    }
    return QPolygonF(hull);
}

Mat identity() { return {Int3{1, 0, 0}, Int3{0, 1, 0}, Int3{0, 0, 1}}; }

Mat quarter(int axis, int q)
{
    // cos 90q and sin 90q for q = +-1
    const int c = 0;
    const int s = q > 0 ? 1 : -1;
    Mat m = identity();
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    m[a][a] = c;
    m[a][b] = -s;
    m[b][a] = s;
    m[b][b] = c;
    return m;
}

Mat mul(const Mat &x, const Mat &y)
{
    Mat r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                r[i][j] += x[i][k] * y[k][j];
    return r;
}

Int3 transform(const Mat &m, const Int3 &v)
{
    Int3 r{};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            r[i] += m[i][k] * v[k];
    return r;
}

struct Cubie {
    Int3 home;
    Int3 pos;
    Mat rot = identity();
};

using Cube = std::array<Cubie, 27>;

Cube solved()
{
    Cube c;
    int i = 0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z)
                c[i++] = Cubie{{x, y, z}, {x, y, z}, identity()};
    return c;
}

void turnCube(Cube &cube, const Turn &t)
{
    const Mat m = quarter(t.axis, t.quarters);
    for (Cubie &c : cube)
        if (c.pos[t.axis] == t.layer) {
            c.pos = transform(m, c.pos);
            c.rot = mul(m, c.rot);
        }
}

Vec3 rotate(const Vec3 &v, int axis, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    double a[3] = {v.x, v.y, v.z};
    const int i = (axis + 1) % 3;
    const int j = (axis + 2) % 3;
    const double ai = a[i] * c - a[j] * s;
    const double aj = a[i] * s + a[j] * c;
    a[i] = ai;
    a[j] = aj;
    return {a[0], a[1], a[2]};
}

// The six colours of the puzzle by the face they belong to when it is solved:
// +x, -x, +y, -y, +z, -z.
const QColor faceColours[6] = {QColor(30, 70, 170), QColor(30, 150, 70), QColor(236, 232, 220),
                               QColor(236, 200, 40), QColor(200, 40, 34), QColor(232, 120, 30)};

struct Quad {
    QPolygonF points;
    QColor colour;
    double depth;
    bool sticker;
};

QImage cubeFrame(int frame)
{
    // Where the film stands: which turn, and how far into it.
    Cube cube = solved();
    for (const Turn &t : mix)
        turnCube(cube, t);
    int moving = -1;
    double progress = 0;
    const int inTurns = frame - holdFrames;
    if (inTurns >= 0) {
        const int done = std::min(inTurns / turnFrames, turns);
        for (int k = 0; k < done; ++k) {
            const Turn &t = mix[turns - 1 - k];
            turnCube(cube, {t.axis, t.layer, -t.quarters});
        }
        if (done < turns) {
            moving = turns - 1 - done;
            const double f = double(inTurns % turnFrames) / turnFrames;
            progress = 0.5 - 0.5 * std::cos(M_PI * f); // ease in and out
        }
    }

    QImage img = blankImage(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, QRectF(0, 0, w, h), QColor(26, 20, 14), QColor(8, 6, 4));
    QRadialGradient glow(QPointF(160, 120), 150);
    glow.setColorAt(0, QColor(120, 84, 40, 120));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(img.rect(), glow);
    // the table it turns on
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 22));
    p.drawEllipse(QPointF(160, 206), 110, 18);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QPointF(164, 204), 64, 9);

    const double t = double(frame) / frameCount;
    View view{25 + 40 * t, 26, QPointF(160, 126), 34};
    QList<Quad> quads;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const Cubie &c : cube) {
        const bool turning = moving >= 0 && c.pos[mix[moving].axis] == mix[moving].layer;
        const double angle = turning ? -mix[moving].quarters * progress * M_PI / 2 : 0;
        for (int d = 0; d < 6; ++d) {
            const int axis = d / 2;
            const int sign = d % 2 == 0 ? 1 : -1;
            Int3 local{0, 0, 0};
            local[axis] = sign;
            const Int3 world = transform(c.rot, local);
            Int3 u{0, 0, 0}, v{0, 0, 0};
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            const Int3 wu = transform(c.rot, u);
            const Int3 wv = transform(c.rot, v);
            const bool outside = c.home[axis] == sign;
            const auto point = [&](double a, double b, double out) {
                Vec3 q{c.pos[0] + out * world[0] + a * wu[0] + b * wv[0],
                       c.pos[1] + out * world[1] + a * wu[1] + b * wv[1],
                       c.pos[2] + out * world[2] + a * wu[2] + b * wv[2]};
                if (turning)
                    q = rotate(q, mix[moving].axis, angle);
                return q;
            };
            Vec3 normal{double(world[0]), double(world[1]), double(world[2])};
            if (turning)
                normal = rotate(normal, mix[moving].axis, angle);
            if (view.turn(normal).z <= 1e-6)
                continue;
            const auto quad = [&](double half, double out, const QColor &colour, bool sticker) {
                QPolygonF poly;
                for (auto [a, b] : {std::pair{-half, -half}, {half, -half}, {half, half}, {-half, half}})
                    poly << view.project(point(a, b, out));
                const Vec3 centre = point(0, 0, out);
                quads.append({poly, colour, view.turn(centre).z + (sticker ? 0.001 : 0), sticker});
            };
            quad(0.5, 0.5, QColor(14, 12, 10), false);
            if (outside) {
                const Vec3 n = view.turn(normal);
                const double light = std::clamp(0.62 + 0.4 * (-0.4 * n.x + 0.7 * n.y + 0.5 * n.z), 0.5, 1.15);
                const QColor base = faceColours[d];
                quad(0.42, 0.501,
                     QColor(std::min(255, int(base.red() * light)), std::min(255, int(base.green() * light)),
                            std::min(255, int(base.blue() * light))),
                     true);
            }
        }
    }
    std::stable_sort(quads.begin(), quads.end(), [](const Quad &a, const Quad &b) { return a.depth < b.depth; });
    for (const Quad &q : quads) {
        p.setPen(q.sticker ? Qt::NoPen : QPen(QColor(6, 5, 4), 1));
        p.setBrush(q.colour);
        p.drawPolygon(q.points);
    }
    // Solved: a gleam runs over it.
    if (frame >= holdFrames + turns * turnFrames) {
        const double g = double(frame - holdFrames - turns * turnFrames) / endFrames;
        QLinearGradient gleam(QPointF(60 + 220 * g - 30, 40), QPointF(60 + 220 * g + 30, 200));
        gleam.setColorAt(0, QColor(255, 250, 220, 0));
        gleam.setColorAt(0.5, QColor(255, 250, 220, 80));
        gleam.setColorAt(1, QColor(255, 250, 220, 0));
        // Only on the cube itself: on the dark round it the light would show as a box.
        // Solved, the cube is one convex block: its outline is the hull of its corners.
        QList<QPointF> all;
        for (const Quad &q : quads)
            all += q.points;
        QPainterPath body;
        body.addPolygon(convexHull(all));
        p.save();
        p.setClipPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(gleam);
        p.drawRect(QRectF(60, 20, 200, 190));
        p.restore();
        const QColor star = pal::goldLight;
        for (int k = 0; k < 4; ++k) {
            const double a = g * 6 + k * M_PI / 2;
            const QPointF c(160 + 100 * std::cos(a), 118 + 80 * std::sin(a));
            p.setPen(QPen(star, 1.5));
            p.drawLine(c - QPointF(5, 0), c + QPointF(5, 0));
            p.drawLine(c - QPointF(0, 5), c + QPointF(0, 5));
        }
    }
    p.end();
    return img;
}

QList<FilmRecipe> rymdFilms()
{
    return {
        {QStringLiteral("kubrub"), "cube puzzle 1",
         [](const QString &out, const QString &scratch) { encodeVideo(frameCount, fps, cubeFrame, scratch, out); }},
    };
}

const VideoGroup rymdFilmGroup(&rymdFilms);

} // namespace

} // namespace datagen
