// The film that rewards the cipher room (320x240, the video screen's frame): a cipher
// disc, letters round the rim and numbers on the turning ring inside, comes to rest with
// A over 1; then the king's name, written in numbers on a papyrus strip, is read letter
// by letter. Silent: the video screen plays a tune beside it.
#include "Paint.h"
#include "Videos.h"

#include <QPainterPath>

#include <cmath>

namespace datagen {

namespace {

constexpr int w = 320;
constexpr int h = 240;
constexpr int fps = 15;
constexpr int turnFrames = 45;   // the ring turns and settles
constexpr int readFrames = 9;    // one letter of the name is read
constexpr int endFrames = 18;    // the whole name, gleaming
const char name[] = "ZARETHON";
constexpr int letters = 8;
constexpr int frameCount = turnFrames + letters * readFrames + endFrames;

const QPointF centre(160, 100);
constexpr double rim = 82;
constexpr double ring = 58;

QFont font(int pixels, bool bold = true)
{
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Where the ring stands: it starts a third of a turn off and eases to rest with 1 under A.
double ringAngle(int frame)
{
    if (frame >= turnFrames)
        return 0;
    const double t = double(frame) / turnFrames;
    const double ease = 1 - std::pow(1 - t, 3);
    return (1 - ease) * 250.0;
}

void drawDisc(QPainter &p, int frame)
{
    // The rim: lapis with gold letters.
    QRadialGradient stone(centre, rim + 6);
    stone.setColorAt(0, pal::lapis);
    stone.setColorAt(1, pal::lapisDark);
    p.setPen(QPen(pal::goldDark, 3));
    p.setBrush(stone);
    p.drawEllipse(centre, rim + 6, rim + 6);
    const double cell = 360.0 / 26;
    p.setFont(font(12));
    for (int i = 0; i < 26; ++i) {
        const double a = (i * cell - 90) * M_PI / 180;
        const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * (rim - 8);
        p.setPen(i == 0 ? pal::goldLight : pal::gold);
        p.drawText(QRectF(at.x() - 8, at.y() - 8, 16, 16), Qt::AlignCenter, QString(QChar('A' + i)));
    }
    // The ring of numbers: papyrus, turning.
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(pal::papyrus);
    p.drawEllipse(centre, ring + 6, ring + 6);
    p.setFont(font(9));
    const double turn = ringAngle(frame);
    for (int i = 0; i < 26; ++i) {
        const double a = (i * cell - 90 + turn) * M_PI / 180;
        const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * (ring - 4);
        p.setPen(pal::ink);
        p.drawText(QRectF(at.x() - 9, at.y() - 7, 18, 14), Qt::AlignCenter, QString::number(i + 1));
    }
    // The hub: the eye that sees through every code.
    p.setPen(QPen(pal::goldDark, 1.5));
    p.setBrush(QColor(40, 28, 16));
    p.drawEllipse(centre, 40, 40);
    drawMotif(p, QStringLiteral("eye"), QRectF(centre.x() - 30, centre.y() - 16, 60, 32), pal::gold);
    // The pointer over A, which lights up once the ring rests.
    QPainterPath pointer;
    pointer.moveTo(centre + QPointF(0, -rim - 4));
    pointer.lineTo(centre + QPointF(-7, -rim - 16));
    pointer.lineTo(centre + QPointF(7, -rim - 16));
    pointer.closeSubpath();
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(frame >= turnFrames ? pal::goldLight : pal::gold);
    p.drawPath(pointer);
}

void drawStrip(QPainter &p, int frame)
{
    const QRectF strip(14, 192, 292, 44);
    p.setPen(QPen(pal::goldDark, 1.5));
    p.setBrush(pal::papyrus);
    p.drawRect(strip);
    const double cell = strip.width() / letters;
    const int read = frame < turnFrames ? 0 : std::min(letters, (frame - turnFrames) / readFrames + 1);
    for (int i = 0; i < letters; ++i) {
        const QRectF top(strip.left() + i * cell, strip.top() + 1, cell, 18);
        const QRectF bottom(strip.left() + i * cell, strip.top() + 18, cell, 26);
        p.setFont(font(13));
        p.setPen(pal::ink);
        p.drawText(top, Qt::AlignCenter, QString::number(name[i] - 'A' + 1));
        if (i < read) {
            // The letter just read fades in; the ones before stand in red ink.
            const int since = frame - turnFrames - i * readFrames;
            const int alpha = std::clamp(since * 40, 0, 255);
            QColor c = pal::red;
            c.setAlpha(alpha);
            p.setFont(font(20));
            p.setPen(c);
            p.drawText(bottom, Qt::AlignCenter, QString(QChar(name[i])));
        }
    }
}

QImage cipherFrame(int frame)
{
    QImage img = blankImage(w, h);
    {
        QPainter p(&img);
        fillVertical(p, QRectF(0, 0, w, h), QColor(30, 22, 15), QColor(10, 8, 6));
    }
    drawStoneWall(img, QRect(0, 0, w, h), QColor(60, 45, 28), 48, 24, 11610);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Torchlight from both sides, flickering.
    for (double x : {22.0, 298.0}) {
        QRadialGradient glow(QPointF(x, 60), 110);
        glow.setColorAt(0, QColor(255, 180, 80, 70 + (frame * 7 + int(x)) % 20));
        glow.setColorAt(1, QColor(255, 180, 80, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, 60), 110, 110);
        drawTorch(p, QPointF(x, 30), 54, frame % 6, 6);
    }
    drawDisc(p, frame);
    drawStrip(p, frame);
    // The name read whole: a gleam runs over the strip.
    if (frame >= turnFrames + letters * readFrames) {
        const double g = double(frame - turnFrames - letters * readFrames) / endFrames;
        QLinearGradient gleam(QPointF(14 + 292 * g - 40, 0), QPointF(14 + 292 * g + 40, 0));
        gleam.setColorAt(0, QColor(255, 250, 220, 0));
        gleam.setColorAt(0.5, QColor(255, 250, 220, 110));
        gleam.setColorAt(1, QColor(255, 250, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gleam);
        p.drawRect(QRectF(14, 192, 292, 44));
    }
    p.end();
    return img;
}

QList<FilmRecipe> chiffFilms()
{
    return {
        {QStringLiteral("chiff"), "cipher disc 2",
         [](const QString &out, const QString &scratch) { encodeVideo(frameCount, fps, cipherFrame, scratch, out); }},
    };
}

const VideoGroup chiffFilmGroup(&chiffFilms);

} // namespace

} // namespace datagen
