#pragma once
// What the pictures of the figures and solids room show, and the numbers that follow
// from them. The data builder draws the solids, the cube and the gold from these
// tables, the room draws the plane figures from them, and the room's rules take the
// counts from them, so a picture and the answer to its question cannot drift apart.
// Header only: the data builder reads it without the room's library.
#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <cmath>
#include <numbers>

namespace rooms::rymd {

// The four rooms by their rule-text ids.
inline const QString figuresId = QStringLiteral("RTtwodim");
inline const QString solidsId = QStringLiteral("RTthreedim");
inline const QString cubeId = QStringLiteral("RTkub");
inline const QString goldId = QStringLiteral("RTguld");

// The media box the pictures are shown in, and the pictures that fill it.
inline constexpr QSize boxSize{440, 330};
// The cube's picture is narrower; the room centres it in the box.
inline constexpr QSize cubePictureSize{330, 330};
// The verdict squares beside the box.
inline constexpr int verdictSize = 48;

// ---------------------------------------------------------------------------------
// Plane figures, drawn by the room on the squared sheet "zar300" in dark green.

enum class PlaneKind { Polygon, Ellipse, Sector };

struct PlaneFigure {
    PlaneKind kind = PlaneKind::Polygon;
    QList<QPoint> corners; // Polygon: the corners in order round the figure
    QRect box;             // Ellipse and Sector: the box of the (whole) ellipse or circle
    int startDegrees = 0;  // Sector: where the sector starts, counter-clockwise from 3 o'clock
    int spanDegrees = 0;   // Sector: how wide it is

    // A figure with straight sides meets them in its corners; a round one has none.
    int cornerCount() const { return kind == PlaneKind::Polygon ? int(corners.size()) : 0; }
};

struct PlaneQuestion {
    int question = 0;
    QList<PlaneFigure> figures;

    int figuresWithCorners() const
    {
        int n = 0;
        for (const PlaneFigure &f : figures)
            n += f.cornerCount() > 0 ? 1 : 0;
        return n;
    }
};

inline PlaneFigure polygon(QList<QPoint> corners) { return {PlaneKind::Polygon, std::move(corners), {}, 0, 0}; }
inline PlaneFigure ellipse(QRect box) { return {PlaneKind::Ellipse, {}, box, 0, 0}; }

// The five questions of the plane-figure room, one picture each.
inline const QList<PlaneQuestion> &planeQuestions()
{
    static const QList<PlaneQuestion> table{
        {1, {polygon({{25, 300}, {25, 120}, {425, 120}, {425, 300}})}},
        {2, {ellipse(QRect(QPoint(55, 150), QPoint(405, 300)))}},
        // The whole circle stands in the picture; the sector a quarter and a bit of it,
        // opening to the upper right, where a pupil sees it as a slice of a round cake.
        {3,
         {ellipse(QRect(QPoint(95, 40), QPoint(345, 290))),
          {PlaneKind::Sector, {}, QRect(QPoint(95, 40), QPoint(345, 290)), 20, 100}}},
        {4, {polygon({{110, 310}, {430, 295}, {370, 60}, {180, 175}, {60, 95}, {30, 240}, {90, 245}})}},
        // Four figures apart from each other: two round ones and two with corners.
        {5,
         {ellipse(QRect(QPoint(40, 40), QPoint(120, 120))), ellipse(QRect(QPoint(250, 50), QPoint(420, 135))),
          polygon({{140, 300}, {140, 230}, {20, 230}, {20, 300}}),
          polygon({{230, 310}, {420, 310}, {90, 150}})}},
    };
    return table;
}

// ---------------------------------------------------------------------------------
// Solids, drawn by the data builder as a scribe draws them: visible edges in full
// lines, hidden ones dashed.

struct Vec3 {
    double x = 0;
    double y = 0; // up
    double z = 0; // towards the viewer before the view turns the solid
};

// How a solid is seen: turned about its upright axis, then tipped towards the viewer
// so that its top shows; parallel projection.
struct View {
    double yawDegrees = 30;
    double pitchDegrees = 20;
    QPointF origin; // where the solid's origin (the middle of its foot) lands in the picture
    double scale = 100; // pixels per unit

    double pitch() const { return pitchDegrees * std::numbers::pi / 180.0; }
    // The point turned and tipped; z > 0 is nearer the viewer.
    Vec3 turn(const Vec3 &v) const
    {
        const double yaw = yawDegrees * std::numbers::pi / 180.0;
        const double x1 = v.x * std::cos(yaw) + v.z * std::sin(yaw);
        const double z1 = -v.x * std::sin(yaw) + v.z * std::cos(yaw);
        const double y2 = v.y * std::cos(pitch()) - z1 * std::sin(pitch());
        const double z2 = v.y * std::sin(pitch()) + z1 * std::cos(pitch());
        return {x1, y2, z2};
    }
    QPointF project(const Vec3 &v) const
    {
        const Vec3 t = turn(v);
        return {origin.x() + scale * t.x, origin.y() - scale * t.y};
    }
    // A level circle of radius r at height y seen from the view: its middle and the
    // half axes of the ellipse it becomes (the near half is the lower one).
    QPointF levelCentre(double y) const { return project({0, y, 0}); }
    double levelHalfWidth(double r) const { return scale * r; }
    double levelHalfHeight(double r) const { return scale * r * std::sin(pitch()); }
};

// A solid with flat faces: its corners and its faces, each face's corners in order
// counter-clockwise seen from outside.
struct Polyhedron {
    QList<Vec3> corners;
    QList<QList<int>> faces;

    QList<QPair<int, int>> edges() const
    {
        QList<QPair<int, int>> out;
        for (const QList<int> &f : faces)
            for (qsizetype i = 0; i < f.size(); ++i) {
                const int a = f[i];
                const int b = f[(i + 1) % f.size()];
                const QPair<int, int> e{std::min(a, b), std::max(a, b)};
                if (!out.contains(e))
                    out.append(e);
            }
        return out;
    }
    // The outward normal of face i (not of unit length).
    Vec3 normal(int i) const
    {
        const QList<int> &f = faces[i];
        const Vec3 &a = corners[f[0]];
        const Vec3 &b = corners[f[1]];
        const Vec3 &c = corners[f[2]];
        const Vec3 u{b.x - a.x, b.y - a.y, b.z - a.z};
        const Vec3 w{c.x - a.x, c.y - a.y, c.z - a.z};
        return {u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
    }
    // Whether face i turns towards the viewer.
    bool faceSeen(int i, const View &view) const
    {
        const Vec3 n = normal(i);
        // Turning a direction: the same turn as a point, about the origin.
        return view.turn(n).z > 1e-9;
    }
    // An edge is seen when one of the two faces it joins is seen.
    bool edgeSeen(QPair<int, int> edge, const View &view) const
    {
        for (int i = 0; i < faces.size(); ++i) {
            const QList<int> &f = faces[i];
            for (qsizetype k = 0; k < f.size(); ++k) {
                const int a = f[k];
                const int b = f[(k + 1) % f.size()];
                if (((a == edge.first && b == edge.second) || (a == edge.second && b == edge.first)) &&
                    faceSeen(i, view))
                    return true;
            }
        }
        return false;
    }
};

enum class SolidKind { Cuboid, Cube, Pyramid, Sphere, Cylinder, Cone };

struct Solid {
    SolidKind kind = SolidKind::Cuboid;
    // Cuboid: width, height, depth. Cube: the edge in x. Pyramid: the side of its square
    // foot in x, its height in y. Sphere: the radius in x. Cylinder and cone: the radius
    // in x, the height in y.
    Vec3 size;
    View view;

    // Whether part of its surface is curved (it can roll).
    bool curved() const
    {
        return kind == SolidKind::Sphere || kind == SolidKind::Cylinder || kind == SolidKind::Cone;
    }

    Polyhedron polyhedron() const
    {
        Polyhedron p;
        double w = size.x;
        double h = size.y;
        double d = size.z;
        if (kind == SolidKind::Cube)
            w = h = d = size.x;
        if (kind == SolidKind::Cuboid || kind == SolidKind::Cube) {
            const double x = w / 2;
            const double z = d / 2;
            // 0..3 the foot, 4..7 the top, both counter-clockwise seen from above
            p.corners = {{-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z},
                         {-x, h, z}, {x, h, z}, {x, h, -z}, {-x, h, -z}};
            p.faces = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
        } else if (kind == SolidKind::Pyramid) {
            const double x = w / 2;
            p.corners = {{-x, 0, x}, {x, 0, x}, {x, 0, -x}, {-x, 0, -x}, {0, h, 0}};
            p.faces = {{0, 3, 2, 1}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
        }
        return p;
    }
};

// A picture of the solids room or of the cube room and the solids it shows.
struct SolidPicture {
    QString name;
    QSize size;
    QList<Solid> solids;
};

inline Solid solid(SolidKind kind, Vec3 size, QPointF origin, double scale, double yaw = 30, double pitch = 20)
{
    return {kind, size, View{yaw, pitch, origin, scale}};
}

// The pyramid's picture has a name of its own: "zar608" is the corridor's painting of
// the king, a strip of frames that shows no solid to count.
inline const QString pyramidPicture = QStringLiteral("zar608k");

inline const QList<SolidPicture> &solidPictures()
{
    static const QList<SolidPicture> table{
        {QStringLiteral("zar206"), boxSize, {solid(SolidKind::Cuboid, {2.4, 1.1, 1.3}, {214, 250}, 120, 28, 22)}},
        {QStringLiteral("zar201"), boxSize, {solid(SolidKind::Sphere, {1.0, 0, 0}, {220, 165}, 125, 0, 18)}},
        {QStringLiteral("zar205"), boxSize, {solid(SolidKind::Cylinder, {0.8, 2.0, 0}, {220, 272}, 112, 0, 22)}},
        {pyramidPicture, boxSize, {solid(SolidKind::Pyramid, {2.0, 1.55, 0}, {214, 258}, 118, 24, 18)}},
        {QStringLiteral("zar202"), boxSize, {solid(SolidKind::Cone, {0.95, 2.1, 0}, {220, 280}, 112, 0, 20)}},
        // A shelf of six: three of them roll.
        {QStringLiteral("zar203"),
         boxSize,
         {solid(SolidKind::Cube, {0.9, 0, 0}, {75, 142}, 68, 30, 20),
          solid(SolidKind::Cone, {0.5, 1.3, 0}, {215, 142}, 68, 0, 20),
          solid(SolidKind::Cuboid, {1.5, 0.6, 0.8}, {360, 142}, 68, 25, 20),
          solid(SolidKind::Cylinder, {0.5, 1.2, 0}, {75, 300}, 68, 0, 20),
          solid(SolidKind::Pyramid, {1.2, 1.1, 0}, {215, 300}, 68, 30, 18),
          solid(SolidKind::Sphere, {0.62, 0, 0}, {360, 258}, 68, 0, 18)}},
    };
    return table;
}

inline const SolidPicture *findSolidPicture(const QString &name)
{
    for (const SolidPicture &p : solidPictures())
        if (p.name == name)
            return &p;
    return nullptr;
}

// ---------------------------------------------------------------------------------
// The cube puzzle of the cube room ("zar200"): a big cube of small cubes, every face
// covered with small coloured squares.

struct CubePuzzle {
    int perEdge = 3;   // small cubes along each edge
    int squareCm = 1;  // the side of one small square (and of one small cube)
    Solid shape = solid(SolidKind::Cube, {1.0, 0, 0}, {182, 236}, 150, 35, 24);

    int faces() const { return int(shape.polyhedron().faces.size()); }
    int smallCubes() const { return perEdge * perEdge * perEdge; }
    int squares() const { return faces() * perEdge * perEdge; }
    int edgeCm() const { return perEdge * squareCm; }
    int volumeCm3() const { return edgeCm() * edgeCm() * edgeCm(); }
    // What the length labels say along two edges.
    QString lengthText() const { return QStringLiteral("%1 cm").arg(edgeCm()); }

    // Picture points of the corners of the big cube (see Solid::polyhedron).
    QPointF corner(int i) const { return shape.view.project(shape.polyhedron().corners[i]); }
};

inline const CubePuzzle &cubePuzzle()
{
    static const CubePuzzle puzzle;
    return puzzle;
}

// ---------------------------------------------------------------------------------
// The king's gold ("zar421" and the facts beside it). The facts box of each language
// says these numbers; the fixed answers are worked out from them.

struct GoldFacts {
    int bars = 300;
    int barKg = 2;
    int otherKg = 200;   // the mask, the throne and the jewellery
    int donkeyKg = 52;   // what one donkey carries
    int goatsPerKg = 2000;
    int cattlePerKg = 400; // the German facts count the worth in cattle
    QList<int> carats{24, 18, 14, 9};

    int barsKg() const { return bars * barKg; }
    int totalKg() const { return barsKg() + otherKg; }
    // Donkeys for all of it: the loads rounded up, and the whole loads (about as many).
    int donkeysNeeded() const { return (totalKg() + donkeyKg - 1) / donkeyKg; }
    int wholeLoads() const { return totalKg() / donkeyKg; }
    int worthPerKg(const QString &language) const
    {
        return language == QLatin1String("ger") ? cattlePerKg : goatsPerKg;
    }
    int worth(const QString &language) const { return totalKg() * worthPerKg(language); }
};

inline const GoldFacts &goldFacts()
{
    static const GoldFacts facts;
    return facts;
}

// Where the facts box stands in the gold room's picture: the treasure lies left of it.
inline constexpr QRect goldFactsPlace{192, 8, 240, 314};

} // namespace rooms::rymd
