// Pictures and the film of the disc-tower room: a peg on a stone step for every set
// of discs that can stand on it, one ring picture per disc for the disc in the air,
// the painted legend beside the tower, and the film of the temple monks.
#include "Builder.h"
#include "Paint.h"
#include "Pictures.h"
#include "Sounds.h"
#include "Tools.h"
#include "Videos.h"

#include "rooms/number/torn/TornLook.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace datagen {

namespace {

namespace look = rooms::tornlook;
constexpr int maxDiscs = 5;

// Each disc has its colour of the painted tombs: lapis, red, turquoise, gold, sand.
QColor discColour(int disc)
{
    static const QColor colours[] = {pal::lapis, pal::redBright, pal::turquoise, pal::gold, pal::sandLight};
    return colours[std::clamp(disc, 1, maxDiscs) - 1];
}

// A gilded rod with a lotus bud on top, from top to bottom at centre x.
void drawPegRod(QPainter &p, double x, double top, double bottom)
{
    QLinearGradient g(x - 4, 0, x + 4, 0);
    g.setColorAt(0, pal::goldDark);
    g.setColorAt(0.4, pal::goldLight);
    g.setColorAt(1, pal::goldDark.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(x - 4, top + 6, 8, bottom - top - 6));
    // the bud
    QPainterPath bud;
    bud.moveTo(x - 6, top + 8);
    bud.quadTo(x - 6, top - 2, x, top - 6);
    bud.quadTo(x + 6, top - 2, x + 6, top + 8);
    bud.closeSubpath();
    p.setPen(QPen(pal::goldDark.darker(140), 1));
    p.setBrush(g);
    p.drawPath(bud);
}

// One disc: its painted side, a row of small gold squares running round it as on a
// painted band, and its top face with the hole for the rod. top is the top of its band.
void drawDisc(QPainter &p, int disc, double cx, double top, bool threaded)
{
    const double w = look::discWidth(disc);
    const double rx = w / 2;
    const double ry = 5;
    const double sideTop = top + ry;
    const double sideBottom = top + look::discHeight - 1;
    const QColor c = discColour(disc);
    QLinearGradient side(cx - rx, 0, cx + rx, 0);
    side.setColorAt(0, c.darker(150));
    side.setColorAt(0.32, c.lighter(125));
    side.setColorAt(0.55, c);
    side.setColorAt(1, c.darker(190));
    QPainterPath body;
    body.moveTo(cx - rx, sideTop);
    body.lineTo(cx - rx, sideBottom - ry);
    body.arcTo(QRectF(cx - rx, sideBottom - 2 * ry, w, 2 * ry), 180, 180);
    body.lineTo(cx + rx, sideTop);
    body.closeSubpath();
    p.setPen(QPen(pal::goldDark.darker(150), 1));
    p.setBrush(side);
    p.drawPath(body);
    // The band of squares: closer together towards the edges, as on a round thing.
    p.setPen(Qt::NoPen);
    const double mid = (sideTop + sideBottom) / 2;
    for (int k = -7; k <= 7; ++k) {
        const double a = k * (M_PI / 2) / 8.0;
        const double x = cx + rx * std::sin(a);
        const double half = std::max(0.6, 2.2 * std::cos(a) * std::min(1.0, w / 120));
        p.setBrush(k % 2 ? pal::goldLight : pal::goldDark);
        p.drawRect(QRectF(x - half, mid - 2 + std::cos(a) * 1.5, 2 * half, 4));
    }
    // the top face
    QRadialGradient face(QPointF(cx - rx * 0.3, sideTop - 2), rx);
    face.setColorAt(0, c.lighter(150));
    face.setColorAt(1, c.lighter(105));
    p.setPen(QPen(pal::gold, 1.2));
    p.setBrush(face);
    p.drawEllipse(QPointF(cx, sideTop), rx, ry);
    // The hole: the rod's dark shadow when threaded, near black when in the air.
    p.setPen(Qt::NoPen);
    p.setBrush(threaded ? QColor(40, 26, 10) : QColor(12, 8, 4));
    p.drawEllipse(QPointF(cx, sideTop), 6, 2.5);
}

// The stone step the peg stands on: one course of dressed blocks with a gold edge and
// a painted band of squares on its face.
void drawStep(QImage &img)
{
    const QRect step(2, look::stepTop, look::towerWidth - 4, look::towerHeight - look::stepTop);
    drawStoneWall(img, step, pal::sand.darker(135), 62, 13, 2140);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(step.left(), step.top(), step.width(), 2), pal::goldLight);
    p.fillRect(QRectF(step.left(), step.top() + 2, step.width(), 1), pal::goldDark);
    drawBorder(p, QRectF(step.left(), step.bottom() - 9, step.width(), 8), 8);
    // The step's shade at its ends, so it reads as a block and not a strip.
    QLinearGradient shade(step.left(), 0, step.right(), 0);
    shade.setColorAt(0, QColor(0, 0, 0, 110));
    shade.setColorAt(0.15, QColor(0, 0, 0, 0));
    shade.setColorAt(0.85, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 140));
    p.fillRect(step, shade);
    // the shadow of the rod's foot
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 26, 10, 160));
    p.drawEllipse(QPointF(look::pegX, look::stepTop + 2), 16, 3);
}

// The tower picture of a set of discs: bit 2^(d-1) stands for disc d. The discs lie on
// the peg from the largest (the smallest number) at the bottom up.
QImage towerPicture(unsigned set)
{
    QImage img = blankImage(look::towerWidth, look::towerHeight);
    drawStep(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawPegRod(p, look::pegX, look::pegTop, look::stepTop + 2);
    int position = 0;
    for (int d = 1; d <= maxDiscs; ++d) {
        if (!(set & (1u << (d - 1))))
            continue;
        ++position;
        const double top = look::discTop(position);
        drawDisc(p, d, look::pegX, top, true);
        // The rod rises out of the disc's hole up to the next disc or its bud.
        QLinearGradient g(look::pegX - 4, 0, look::pegX + 4, 0);
        g.setColorAt(0, pal::goldDark);
        g.setColorAt(0.4, pal::goldLight);
        g.setColorAt(1, pal::goldDark.darker(130));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(look::pegX - 4, look::pegTop + 6, 8, top + 5 - look::pegTop - 6));
    }
    return img;
}

// The disc in the air: drawn where the room expects it, on black, which the room leaves
// out when it shows the ring.
QImage ringPicture(int disc)
{
    QImage img = blankImage(look::ringWidth, look::ringHeight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawDisc(p, disc, look::ringWidth / 2.0, look::ringDiscTop, false);
    p.end();
    // Antialiasing may leave a pixel of pure black inside the disc's outline; only the
    // ground outside it may be the left-out colour.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == pal::black && std::abs(x - look::ringWidth / 2.0) < look::discWidth(disc) / 2.0 - 1
                && y > look::ringDiscTop + 1 && y < look::ringDiscTop + look::discHeight - 2)
                img.setPixelColor(x, y, QColor(12, 8, 4));
    return img;
}

// A stack of thin golden discs on a needle (the legend's towers), drawn from the foot up.
void drawNeedleStack(QPainter &p, QPointF foot, double needle, int discs, double widest, double thick)
{
    p.setPen(QPen(pal::linen, 2.2));
    p.drawLine(foot, foot - QPointF(0, needle));
    for (int i = 0; i < discs; ++i) {
        const double w = widest * (1.0 - 0.55 * i / std::max(1, 24));
        const double y = foot.y() - (i + 1) * thick;
        QLinearGradient g(foot.x() - w / 2, 0, foot.x() + w / 2, 0);
        g.setColorAt(0, pal::goldDark);
        g.setColorAt(0.35, pal::goldLight);
        g.setColorAt(1, pal::goldDark.darker(120));
        p.setPen(QPen(pal::goldDark.darker(160), 0.6));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(foot.x() - w / 2, y, w, thick), 1.2, 1.2);
    }
}

// The legend beside the tower (216 x 153, drawn stretched at 9,56; a click plays the
// film): on a papyrus in a painted frame, a priest before three diamond needles, the
// golden discs piled on the first, and sixty-four written the Egyptian way above them.
QImage legendPicture()
{
    const int w = 216;
    const int h = 153;
    QImage img = blankImage(w, h);
    drawPapyrus(img, QRect(8, 8, w - 16, h - 16), 2141);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawBorder(p, QRectF(0, 0, w, h), 8);
    // the floor line of the temple
    p.setPen(QPen(pal::stone, 1.5));
    p.drawLine(QPointF(14, 128), QPointF(w - 14, 128));
    p.fillRect(QRectF(14, 128, w - 28, 10), QColor(168, 134, 80, 90));
    // three needles on a low altar
    p.setPen(QPen(pal::stone.darker(120), 1));
    p.setBrush(pal::sandDark);
    p.drawRect(QRectF(70, 120, 134, 8));
    drawNeedleStack(p, QPointF(92, 120), 84, 18, 40, 3.6);
    drawNeedleStack(p, QPointF(137, 120), 84, 4, 26, 3.6);
    drawNeedleStack(p, QPointF(182, 120), 84, 2, 30, 3.6);
    // the priest, in linen, holding up a disc
    drawFigure(p, QPointF(38, 128), 92, pal::linen, pal::skin);
    p.setPen(QPen(pal::goldDark.darker(160), 0.6));
    p.setBrush(pal::gold);
    p.drawRoundedRect(QRectF(50, 66, 22, 3.6), 1.2, 1.2);
    // sixty-four: six heel bones and four strokes
    drawEgyptianNumeral(p, 64, QPointF(104, 30), 16, pal::red);
    p.end();
    addGrain(img, QRect(8, 8, w - 16, h - 16), 3, 2142);
    return img;
}

// The sheet under the table of the fewest moves (408 x 420, shown with a fade): papyrus
// in the painted frame, a small tower of golden discs in each top corner. The middle is
// left plain, where the grid and its captions stand.
QImage tablePicture()
{
    const int w = 408;
    const int h = 420;
    QImage img = blankImage(w, h);
    drawPapyrus(img, QRect(8, 8, w - 16, h - 16), 2143);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawBorder(p, QRectF(0, 0, w, h), 8);
    drawNeedleStack(p, QPointF(34, 50), 36, 4, 22, 3.2);
    drawNeedleStack(p, QPointF(w - 34, 50), 36, 4, 22, 3.2);
    // the floor the little towers stand on
    p.setPen(QPen(pal::stone, 1.2));
    p.drawLine(QPointF(16, 50), QPointF(54, 50));
    p.drawLine(QPointF(w - 54, 50), QPointF(w - 16, 50));
    p.end();
    addGrain(img, QRect(8, 8, w - 16, h - 16), 3, 2144);
    return img;
}

QList<PictureRecipe> tornPictures()
{
    QList<PictureRecipe> recipes;
    for (unsigned set = 0; set < (1u << maxDiscs); ++set) {
        QString name = QStringLiteral("t_");
        for (int d = 1; d <= maxDiscs; ++d)
            if (set & (1u << (d - 1)))
                name += QString::number(d);
        if (set == 0)
            name += QLatin1Char('0');
        recipes.append({name, {look::towerWidth, look::towerHeight}, [set] { return towerPicture(set); }});
    }
    for (int d = 1; d <= maxDiscs; ++d)
        recipes.append({QStringLiteral("r_%1").arg(d), {look::ringWidth, look::ringHeight}, [d] { return ringPicture(d); }});
    recipes.append({QStringLiteral("zar214"), {216, 153}, legendPicture});
    recipes.append({QStringLiteral("zartabell"), {408, 420}, tablePicture});
    return recipes;
}

const PictureGroup tornGroup(&tornPictures);

// --- the film "monks": the priests of the temple move the golden discs ---

constexpr int filmW = 320;
constexpr int filmH = 240;
constexpr int filmFps = 12;
constexpr int filmDiscs = 7;
constexpr int framesPerMove = 6;
constexpr int filmMoves = 20;
constexpr int filmFrames = filmMoves * framesPerMove + 2 * filmFps;

struct FilmState {
    std::vector<int> pegs[3];
};

// The moves of the shortest way for n discs from peg a to peg c, in order.
void shortestMoves(int n, int a, int c, std::vector<std::pair<int, int>> &out)
{
    if (n == 0)
        return;
    shortestMoves(n - 1, a, 3 - a - c, out);
    out.push_back({a, c});
    shortestMoves(n - 1, 3 - a - c, c, out);
}

const double needleX[3] = {92, 160, 228};
constexpr double altarTop = 172;
constexpr double filmDiscH = 8;

double filmDiscWidth(int disc) { return 70 - disc * 7.0; } // disc 0 the largest

void drawFilmDisc(QPainter &p, int disc, double cx, double top)
{
    const double w = filmDiscWidth(disc);
    QLinearGradient g(cx - w / 2, 0, cx + w / 2, 0);
    g.setColorAt(0, pal::goldDark);
    g.setColorAt(0.35, pal::goldLight);
    g.setColorAt(1, pal::goldDark.darker(130));
    p.setPen(QPen(pal::goldDark.darker(170), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(cx - w / 2, top, w, filmDiscH - 1), 3, 3);
}

QImage monksFrame(int frame)
{
    std::vector<std::pair<int, int>> moves;
    shortestMoves(filmDiscs, 0, 2, moves);
    FilmState s;
    for (int d = 0; d < filmDiscs; ++d)
        s.pegs[0].push_back(d);
    const int move = std::min(frame / framesPerMove, filmMoves);
    for (int m = 0; m < move; ++m) {
        auto [a, c] = moves[size_t(m)];
        s.pegs[c].push_back(s.pegs[a].back());
        s.pegs[a].pop_back();
    }
    const double t = double(frame) / filmFps;

    QImage img = blankImage(filmW, filmH);
    drawStoneWall(img, QRect(0, 0, filmW, 190), pal::sand.darker(240), 48, 24, 2150);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, QRectF(0, 190, filmW, 50), pal::stoneDark.darker(150), QColor(8, 6, 4));
    // Two torches light the hall; their light breathes.
    const double glow = 0.85 + 0.15 * std::sin(t * 8.3) * std::sin(t * 2.9 + 1);
    for (double x : {40.0, 280.0}) {
        QRadialGradient light(QPointF(x, 70), 150);
        light.setColorAt(0, QColor(255, 160, 60, int(120 * glow)));
        light.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(img.rect(), light);
    }
    QRadialGradient dark(QPointF(160, 150), 240);
    dark.setColorAt(0.5, QColor(0, 0, 0, 0));
    dark.setColorAt(1, QColor(0, 0, 0, 190));
    p.fillRect(img.rect(), dark);
    drawTorch(p, QPointF(40, 56), 40, frame, 9);
    drawTorch(p, QPointF(280, 56), 40, frame + 4, 11);
    // a frieze of the painted band along the wall
    drawBorder(p, QRectF(0, 18, filmW, 10), 10);
    // the altar and its three diamond needles
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(pal::sandDark.darker(130));
    p.drawRect(QRectF(58, altarTop, 204, 14));
    p.setBrush(pal::sandDark.darker(160));
    p.drawRect(QRectF(52, altarTop + 14, 216, 8));
    for (double x : needleX) {
        QLinearGradient g(x - 1.5, 0, x + 1.5, 0);
        g.setColorAt(0, QColor(180, 200, 220));
        g.setColorAt(0.5, Qt::white);
        g.setColorAt(1, QColor(150, 170, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(x - 1.5, altarTop - 86, 3, 86));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, altarTop - 87), 2.2, 2.2);
    }
    // The disc of the move under way rises, crosses and settles.
    int moving = -1;
    double handX = needleX[0];
    double movingY = 0;
    if (move < filmMoves) {
        auto [a, c] = moves[size_t(move)];
        moving = s.pegs[a].back();
        s.pegs[a].pop_back();
        const double phase = double(frame % framesPerMove) / framesPerMove;
        const double fromY = altarTop - (double(s.pegs[a].size()) + 1) * filmDiscH;
        const double toY = altarTop - (double(s.pegs[c].size()) + 1) * filmDiscH;
        const double high = altarTop - 102;
        handX = needleX[a];
        movingY = fromY;
        if (phase < 0.34) {
            movingY = fromY + (high - fromY) * (phase / 0.34);
        } else if (phase < 0.67) {
            handX = needleX[a] + (needleX[c] - needleX[a]) * ((phase - 0.34) / 0.33);
            movingY = high;
        } else {
            handX = needleX[c];
            movingY = high + (toY - high) * ((phase - 0.67) / 0.33);
        }
    }
    for (int peg = 0; peg < 3; ++peg)
        for (size_t i = 0; i < s.pegs[peg].size(); ++i)
            drawFilmDisc(p, s.pegs[peg][i], needleX[peg], altarTop - (double(i) + 1) * filmDiscH);
    if (moving >= 0)
        drawFilmDisc(p, moving, handX, movingY);
    // Two priests keep watch at the altar's ends.
    drawFigure(p, QPointF(30, 214), 96, pal::linen, pal::skin);
    p.save();
    p.translate(filmW, 0);
    p.scale(-1, 1);
    drawFigure(p, QPointF(30, 214), 96, pal::linen, pal::skin);
    p.restore();
    // The count of moves in Egyptian numerals, low on the wall.
    drawEgyptianNumeral(p, std::max(move, 1), QPointF(118, 232), 14, pal::goldDark);
    // the end: the hall fades into the night
    const int fadeFrom = filmMoves * framesPerMove + filmFps;
    if (frame > fadeFrom) {
        const double k = std::min(1.0, double(frame - fadeFrom) / filmFps);
        p.fillRect(img.rect(), QColor(0, 0, 0, int(255 * k)));
    }
    return img;
}

// The temple's sound: a low hum and a bell each time a disc comes to rest.
void writeTempleBells(double seconds, const QString &scratch, const QString &out)
{
    const int n = int(seconds * sampleRate);
    std::vector<double> s(size_t(n), 0.0);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / sampleRate;
        const double swell = 0.6 + 0.4 * std::sin(2 * M_PI * 0.25 * t);
        s[size_t(i)] = 0.16 * swell * (std::sin(2 * M_PI * 110 * t) + 0.5 * std::sin(2 * M_PI * 165 * t));
    }
    const double moveSeconds = double(framesPerMove) / filmFps;
    for (int m = 0; m < filmMoves; ++m) {
        const double at = (m + 1) * moveSeconds - 0.02;
        const double pitch = m % 2 ? 660 : 880;
        for (int i = int(at * sampleRate); i < n; ++i) {
            const double t = double(i) / sampleRate - at;
            if (t > 1.2)
                break;
            const double env = std::exp(-t * 5.5);
            s[size_t(i)] += 0.5 * env * (std::sin(2 * M_PI * pitch * t) + 0.35 * std::sin(2 * M_PI * pitch * 2.76 * t));
        }
    }
    QByteArray raw(n * 2, '\0');
    for (int i = 0; i < n; ++i) {
        const qint16 v = qint16(std::clamp(s[size_t(i)], -1.0, 1.0) * 30000);
        raw[2 * i] = char(v & 0xff);
        raw[2 * i + 1] = char((v >> 8) & 0xff);
    }
    const QString rawFile = scratch + QStringLiteral("/bells.raw");
    const QString wav = scratch + QStringLiteral("/bells.wav");
    writeFile(rawFile, raw);
    runTool(QStringLiteral("sox"), {QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"),
                                    QString::number(sampleRate), QStringLiteral("-e"), QStringLiteral("signed-integer"),
                                    QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-c"), QStringLiteral("1"),
                                    rawFile, wav});
    finishSound(wav, out, effectLevelDb() - 4, {QStringLiteral("reverb"), QStringLiteral("40")});
}

QList<FilmRecipe> tornVideos()
{
    FilmRecipe monks;
    monks.name = QStringLiteral("monks");
    monks.version = "monks 1";
    monks.make = [](const QString &out, const QString &scratch) {
        const QString track = scratch + QStringLiteral("/track.wav");
        writeTempleBells(double(filmFrames) / filmFps, scratch, track);
        encodeVideo(filmFrames, filmFps, monksFrame, scratch, out, track);
    };
    return {monks};
}

const VideoGroup tornFilms(&tornVideos);

} // namespace

} // namespace datagen
