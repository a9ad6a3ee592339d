#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <initializer_list>
#include <random>

namespace datagen {

// The one palette of the game: sand, lapis, gold and deep red on black.
namespace pal {
inline const QColor black{0, 0, 0};
inline const QColor night{10, 12, 28};
inline const QColor nightBlue{22, 30, 66};
inline const QColor sandLight{236, 216, 166};
inline const QColor sand{210, 180, 120};
inline const QColor sandDark{168, 134, 80};
inline const QColor stone{120, 92, 56};
inline const QColor stoneDark{70, 52, 30};
inline const QColor lapis{31, 58, 147};
inline const QColor lapisDark{16, 30, 86};
inline const QColor lapisLight{70, 110, 205};
inline const QColor gold{224, 176, 64};
inline const QColor goldLight{248, 220, 128};
inline const QColor goldDark{150, 108, 30};
inline const QColor red{142, 27, 27};
inline const QColor redBright{190, 50, 40};
inline const QColor turquoise{46, 156, 149};
inline const QColor papyrus{238, 224, 184};
inline const QColor ink{40, 26, 16};
inline const QColor linen{240, 236, 220};
inline const QColor skin{150, 100, 60};
} // namespace pal

// Deterministic randomness, so that a picture is the same at every build.
class Dice {
public:
    explicit Dice(unsigned seed) : m_gen(seed) {}
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_gen); }
    int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_gen); }

private:
    std::mt19937 m_gen;
};

QImage blankImage(int w, int h, const QColor &fill = pal::black);

// Grain over a region: each pixel's brightness varies by up to +-amount.
void addGrain(QImage &img, const QRect &area, int amount, unsigned seed);
// A vertical gradient fill.
void fillVertical(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom);
// A night sky with stars, darkest at the top.
void drawNightSky(QPainter &p, const QRectF &r, unsigned seed, int stars = 140);
// Desert dunes filling r from the horizon down.
void drawDunes(QPainter &p, const QRectF &r, unsigned seed);
// A papyrus sheet with fibres and darker edges.
void drawPapyrus(QImage &img, const QRect &r, unsigned seed);
// Dressed stone blocks (walls, pyramid faces).
void drawStoneWall(QImage &img, const QRect &r, const QColor &base, int blockW, int blockH, unsigned seed);
// Darkens towards the bottom from `from` (0..1 of the height), so that screen text
// over the lower part of a picture stays readable.
void darkenBottom(QPainter &p, const QRectF &r, double from, int alpha = 235);

// Lettering: filled with a vertical gold gradient, outlined in dark brown.
void drawGoldText(QPainter &p, const QRectF &r, const QString &text, const QFont &font,
                  int flags = Qt::AlignCenter, double outline = 2.0);
void drawText(QPainter &p, const QRectF &r, const QString &text, const QFont &font, const QColor &color,
              int flags = Qt::AlignCenter);
// The winged sun disc of the chambers' lintels and stelae: the red disc with gilded
// wings, centred on c (30 pixels to each side at scale 1).
void drawWingedSun(QPainter &p, QPointF c, double scale = 1.0);
// The dark lintel across the top of a chamber (640 x 46) with its gilded lower edge,
// where the room's title stands, and a winged sun at each of the given x.
void drawChamberLintel(QPainter &p, std::initializer_list<double> suns);
// A frame of gold, lapis and red bands with a row of small squares (the Egyptian border).
void drawBorder(QPainter &p, const QRectF &r, double width);
// A motif drawn from data/pic/motifs/<name>.svg into r, tinted with a colour
// (an invalid colour keeps the drawing's own colours).
void drawMotif(QPainter &p, const QString &name, const QRectF &r, const QColor &tint = QColor());
void setMotifFolder(const QString &folder);
// A flame for torches (frame t of n: the flicker), its foot at `base`.
void drawFlame(QPainter &p, QPointF base, double height, int frame, int frames);
// A wall torch: holder and flame.
void drawTorch(QPainter &p, QPointF top, double height, int frame, int frames);
// A simple standing figure in the Egyptian side view, facing right, feet at `feet`.
void drawFigure(QPainter &p, QPointF feet, double height, const QColor &cloth, const QColor &skin,
                bool crown = false);
// A mummy, standing, arms forward.
void drawMummy(QPainter &p, QPointF feet, double height, double lean = 0.0);

// A number in Egyptian hieroglyphs (coils for hundreds, heel bones for tens,
// strokes for ones), written from `at` (its foot) to the right.
void drawEgyptianNumeral(QPainter &p, int value, QPointF at, double size, const QColor &c);

} // namespace datagen
