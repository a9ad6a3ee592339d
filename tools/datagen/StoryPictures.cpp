// Pictures of the story intro, the two endings, the scrolls and the language pictures.
// Story and ending pictures keep their lower part (y 360..480) dark, where the
// screens write the story's lines.
#include "Captions.h"
#include "Fonts.h"
#include "Logo.h"
#include "Paint.h"
#include "Pictures.h"
#include "Pyramid.h"
#include "Texts.h"

#include <cmath>

namespace datagen {

namespace {

const QRectF full(0, 0, 640, 480);

void textBand(QPainter &p) { darkenBottom(p, full, 0.7, 245); }

void drawPyramidShape(QPainter &p, QPointF apex, double halfBase, double height, const QColor &lit, const QColor &shade)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    p.drawPolygon(QPolygonF{apex, apex + QPointF(-halfBase, height), apex + QPointF(halfBase * 0.25, height)});
    p.setBrush(shade);
    p.drawPolygon(QPolygonF{apex, apex + QPointF(halfBase * 0.25, height), apex + QPointF(halfBase, height)});
    p.restore();
}

void drawPalm(QPainter &p, QPointF foot, double h)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 40, 20), h * 0.05, Qt::SolidLine, Qt::RoundCap));
    QPainterPath trunk;
    trunk.moveTo(foot);
    trunk.quadTo(foot + QPointF(h * 0.15, -h * 0.5), foot + QPointF(h * 0.05, -h));
    p.drawPath(trunk);
    const QPointF top = foot + QPointF(h * 0.05, -h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 30));
    for (int i = 0; i < 7; ++i) {
        const double a = -2.8 + i * 0.93;
        QPainterPath leaf;
        const QPointF tip = top + QPointF(std::cos(a) * h * 0.45, std::sin(a) * h * 0.3 + h * 0.12);
        leaf.moveTo(top);
        leaf.quadTo(top + (tip - top) * 0.5 + QPointF(0, -h * 0.12), tip);
        leaf.quadTo(top + (tip - top) * 0.5 + QPointF(0, -h * 0.02), top);
        p.drawPath(leaf);
    }
    p.restore();
}

// A cartouche: the rounded frame round a pharaoh's name.
void drawCartouche(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pal::gold, 6));
    p.setBrush(pal::sandLight);
    p.drawRoundedRect(r, r.width() / 2, r.width() / 2);
    p.setPen(QPen(pal::gold, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(r.left() + 6, r.bottom() + 10), QPointF(r.right() - 6, r.bottom() + 10));
    const double step = (r.height() - 30) / 4;
    const char *motifs[] = {"eye", "ankh", "feather", "scarab"};
    const QColor tints[] = {QColor(), pal::red, pal::lapis, pal::turquoise};
    for (int i = 0; i < 4; ++i)
        drawMotif(p, QString::fromLatin1(motifs[i]), QRectF(r.left() + 10, r.top() + 15 + i * step, r.width() - 20, step - 6),
                  tints[i]);
    p.restore();
}

void drawEgyptianNumeral(QPainter &p, int value, QPointF at, double size, const QColor &c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, size * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    double x = at.x();
    const int hundreds = value / 100;
    const int tens = value / 10 % 10;
    const int ones = value % 10;
    for (int i = 0; i < hundreds; ++i, x += size * 0.7) {
        // the coil of rope: 100
        QPainterPath coil;
        coil.moveTo(x + size * 0.3, at.y());
        coil.lineTo(x + size * 0.3, at.y() - size * 0.5);
        coil.arcTo(QRectF(x, at.y() - size, size * 0.6, size * 0.6), 270, -330);
        p.drawPath(coil);
    }
    for (int i = 0; i < tens; ++i, x += size * 0.55) {
        // the heel bone: 10
        QPainterPath arch;
        arch.moveTo(x, at.y());
        arch.cubicTo(x, at.y() - size * 1.1, x + size * 0.45, at.y() - size * 1.1, x + size * 0.45, at.y());
        p.drawPath(arch);
    }
    for (int i = 0; i < ones; ++i, x += size * 0.25)
        p.drawLine(QPointF(x, at.y()), QPointF(x, at.y() - size * 0.8));
    p.restore();
}

QImage desertNight()
{
    QImage img = blankImage(640, 480);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawNightSky(p, full, 112, 220);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 240, 215));
    p.drawEllipse(QPointF(480, 80), 26, 26);
    drawPyramidShape(p, QPointF(300, 150), 190, 170, QColor(150, 140, 130), QColor(70, 66, 70));
    drawPyramidShape(p, QPointF(520, 230), 80, 90, QColor(120, 110, 104), QColor(60, 56, 60));
    drawDunes(p, QRectF(0, 300, 640, 180), 113);
    p.fillRect(full, QColor(10, 20, 70, 80));
    textBand(p);
    return img;
}

QImage pyramidEntrance()
{
    QImage img = blankImage(640, 480);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 330);
    sky.setColorAt(0, QColor(30, 30, 80));
    sky.setColorAt(0.6, QColor(160, 70, 60));
    sky.setColorAt(1, QColor(240, 160, 80));
    p.fillRect(full, sky);
    {
        QImage stones = blankImage(640, 480);
        drawStoneWall(stones, stones.rect(), pal::sand, 40, 16, 115);
        QPainterPath body;
        body.addPolygon(QPolygonF{QPointF(320, 30), QPointF(-60, 380), QPointF(700, 380)});
        p.save();
        p.setClipPath(body);
        p.drawImage(0, 0, stones);
        p.fillRect(QRectF(320, 0, 400, 400), QColor(60, 20, 10, 90));
        p.restore();
    }
    // the entrance, high up the face
    p.setPen(QPen(pal::goldDark, 4));
    p.setBrush(QColor(10, 8, 6));
    p.drawRect(QRectF(292, 230, 56, 76));
    p.setBrush(pal::sandDark);
    p.drawPolygon(QPolygonF{QPointF(286, 230), QPointF(320, 206), QPointF(354, 230)});
    // steps up to it
    for (int s = 0; s < 6; ++s)
        p.fillRect(QRectF(286 - s * 8, 306 + s * 12, 68 + s * 16, 12), pal::sandLight.darker(100 + s * 6));
    drawDunes(p, QRectF(0, 360, 640, 120), 116);
    drawPalm(p, QPointF(90, 390), 150);
    drawPalm(p, QPointF(560, 395), 120);
    drawFigure(p, QPointF(230, 400), 70, QColor(240, 236, 220), QColor(150, 100, 60));
    textBand(p);
    return img;
}

QImage cartoucheWall()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, img.rect(), pal::sand.darker(110), 64, 32, 111);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawCartouche(p, QRectF(262, 30, 116, 310));
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 430 : 60;
        for (int row = 0; row < 4; ++row) {
            const char *m = (row + side) % 2 ? "ankh" : "feather";
            drawMotif(p, QString::fromLatin1(m), QRectF(x + (row % 2) * 70, 40 + row * 75, 60, 60), pal::lapis);
        }
    }
    drawTorch(p, QPointF(210, 120), 90, 2, 8);
    drawTorch(p, QPointF(430, 120), 90, 6, 8);
    p.fillRect(full, QColor(40, 10, 0, 60));
    textBand(p);
    return img;
}

QImage pharaohOfNumbers()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, img.rect(), pal::sand.darker(120), 64, 32, 117);
    // The wall where Zarethon wrote his numbers: 1, 10 and 100 as the Egyptians wrote them.
    drawPapyrus(img, QRect(250, 40, 350, 280), 118);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pal::goldDark, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(250, 40, 350, 280));
    const QFont digits = gameFont(QStringLiteral("Head"), 40, true);
    const int values[] = {1, 10, 100, 365};
    for (int i = 0; i < 4; ++i) {
        const double y = 100 + i * 62;
        drawText(p, QRectF(265, y - 46, 110, 50), QString::number(values[i]), digits, pal::ink, Qt::AlignRight | Qt::AlignVCenter);
        drawText(p, QRectF(380, y - 46, 30, 50), QStringLiteral("="), digits, pal::red);
        drawEgyptianNumeral(p, values[i], QPointF(420, y), 34, pal::lapis);
    }
    // Zarethon, crowned, pointing at the numbers
    drawFigure(p, QPointF(150, 360), 250, QColor(240, 236, 220), QColor(160, 104, 60), true);
    drawTorch(p, QPointF(40, 120), 90, 1, 8);
    textBand(p);
    return img;
}

QImage pyramidSection()
{
    QImage img = blankImage(640, 480);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    PyramidStyle style;
    style.seed = 21;
    style.litFrom = 1;
    style.litTo = 1;
    const QImage pyr = pyramidPicture(PyramidView::Result, style);
    // Smaller, above the text band; the whole journey from room 1 to the chamber 65.
    p.drawImage(QRectF(80, 0, 480, 360), pyr);
    p.fillRect(QRectF(0, 0, 80, 360), pal::night);
    p.fillRect(QRectF(560, 0, 80, 360), pal::night);
    drawNightSky(p, QRectF(0, 0, 80, 360), 22, 20);
    drawNightSky(p, QRectF(560, 0, 80, 360), 23, 20);
    return img;
}

// A hall of numbered doors.
QImage hallOfDoors()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, img.rect(), pal::sand.darker(130), 48, 24, 1131);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, QRectF(0, 330, 640, 150), pal::stone, pal::black);
    const QFont numbers = gameFont(QStringLiteral("Merlin"), 22);
    for (int i = 0; i < 6; ++i) {
        const double depth = 1.0 - i * 0.11;
        const double w = 56 * depth;
        const double h = 130 * depth;
        for (int side = 0; side < 2; ++side) {
            const double x = side ? 400 + i * 38 : 240 - i * 38 - w;
            const double y = 330 - h;
            p.setPen(QPen(pal::gold, 3 * depth));
            p.setBrush(QColor(12, 10, 8));
            p.drawRect(QRectF(x, y, w, h));
            drawGoldText(p, QRectF(x - 8, y - 34 * depth, w + 16, 30 * depth), QString::number(side ? 2 * i + 2 : 2 * i + 1),
                         gameFont(QStringLiteral("Merlin"), int(22 * depth)), Qt::AlignCenter, 1);
        }
    }
    Q_UNUSED(numbers)
    drawTorch(p, QPointF(320, 150), 80, 4, 8);
    textBand(p);
    return img;
}

// A corridor that climbs towards a riddle written on the wall.
QImage riddleCorridor()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, img.rect(), pal::sand.darker(140), 40, 20, 305);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // converging walls
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPolygon(QPolygonF{QPointF(0, 0), QPointF(220, 120), QPointF(220, 300), QPointF(0, 480)});
    p.drawPolygon(QPolygonF{QPointF(640, 0), QPointF(420, 120), QPointF(420, 300), QPointF(640, 480)});
    p.setBrush(QColor(20, 14, 8));
    p.drawRect(QRectF(220, 120, 200, 180));
    for (int s = 0; s < 9; ++s) {
        const double t = s / 9.0;
        const double y = 480 - t * 180;
        const double half = 320 - t * 100;
        p.fillRect(QRectF(320 - half, y - 20 * (1 - t * 0.5), 2 * half, 6), QColor(140, 108, 64, 220));
    }
    // the riddle: a question mark of light at the top of the stairs
    drawGoldText(p, QRectF(220, 130, 200, 120), QStringLiteral("?"), gameFont(QStringLiteral("Merlin"), 90));
    drawTorch(p, QPointF(120, 130), 80, 0, 8);
    drawTorch(p, QPointF(520, 130), 80, 4, 8);
    textBand(p);
    return img;
}

// The door of room 1.
QImage firstDoor()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, img.rect(), pal::sand.darker(115), 56, 28, 400);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::goldDark);
    p.drawRect(QRectF(226, 90, 188, 270));
    p.setBrush(pal::gold);
    p.drawRect(QRectF(234, 98, 172, 262));
    QLinearGradient wood(250, 0, 390, 0);
    wood.setColorAt(0, QColor(80, 44, 20));
    wood.setColorAt(0.5, QColor(120, 70, 34));
    wood.setColorAt(1, QColor(70, 40, 18));
    p.setBrush(wood);
    p.drawRect(QRectF(246, 110, 148, 250));
    p.setPen(QPen(QColor(40, 20, 8), 2));
    for (int i = 1; i < 5; ++i)
        p.drawLine(QPointF(246 + i * 29.6, 110), QPointF(246 + i * 29.6, 360));
    p.setBrush(pal::lapis);
    p.setPen(QPen(pal::gold, 3));
    p.drawEllipse(QPointF(320, 60), 38, 38);
    drawGoldText(p, QRectF(282, 20, 76, 80), QStringLiteral("1"), gameFont(QStringLiteral("Merlin"), 54));
    drawMotif(p, QStringLiteral("eye"), QRectF(270, 200, 100, 50), QColor());
    drawTorch(p, QPointF(160, 140), 100, 1, 8);
    drawTorch(p, QPointF(480, 140), 100, 5, 8);
    textBand(p);
    return img;
}

// The title card of a language.
QImage titleCard(const Captions &captions, const QString &lang)
{
    QImage img = blankImage(640, 480);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient bg(QPointF(320, 200), 420);
    bg.setColorAt(0, pal::lapis);
    bg.setColorAt(1, pal::black);
    p.fillRect(full, bg);
    drawBorder(p, QRectF(12, 12, 616, 456), 14);
    drawEmblem(p, QRectF(220, 40, 200, 200), 1.0, -1);
    QFont title = gameFont(QStringLiteral("Merlin"), 44);
    const QString t = captions.text(QStringLiteral("title"), lang);
    while (QFontMetricsF(title).horizontalAdvance(t) > 560)
        title.setPixelSize(title.pixelSize() - 2);
    drawGoldText(p, QRectF(40, 250, 560, 70), t, title);
    drawText(p, QRectF(40, 320, 560, 40), captions.text(QStringLiteral("subtitle"), lang),
             gameFont(QStringLiteral("DomCasual BT"), 28), pal::sandLight);
    return img;
}

// The keys: what F1..F10 and Esc do (told in the story's seventh step).
QImage keysPicture(const Captions &captions, const QString &lang)
{
    QImage img = blankImage(640, 480);
    drawPapyrus(img, QRect(40, 16, 560, 448), 701);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawBorder(p, QRectF(30, 6, 580, 468), 12);
    drawText(p, QRectF(60, 24, 520, 50), captions.text(QStringLiteral("keys"), lang),
             gameFont(QStringLiteral("Merlin"), 34), pal::red);
    const QStringList keys{QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"),
                           QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F7"), QStringLiteral("F8"),
                           QStringLiteral("F9"), QStringLiteral("F10"), QStringLiteral("Esc")};
    const QFont keyFont = gameFont(QStringLiteral("Head"), 20, true);
    const QFont capFont = gameFont(QStringLiteral("DomCasual BT"), 21);
    for (int i = 0; i < keys.size(); ++i) {
        const int col = i < 6 ? 0 : 1;
        const int row = i < 6 ? i : i - 6;
        const double x = 70 + col * 270;
        const double y = 90 + row * 58;
        p.setPen(QPen(pal::goldDark, 2));
        p.setBrush(pal::lapis);
        p.drawRoundedRect(QRectF(x, y, 56, 40), 6, 6);
        drawText(p, QRectF(x, y, 56, 40), keys[i], keyFont, pal::goldLight);
        drawText(p, QRectF(x + 66, y, 200, 40), captions.text(QStringLiteral("key_") + keys[i].toLower(), lang), capFont,
                 pal::ink, Qt::AlignLeft | Qt::AlignVCenter);
    }
    return img;
}

void drawArrow(QPainter &p, QPointF c, double size, double angleDeg, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(c);
    p.rotate(angleDeg);
    p.setPen(QPen(QColor(40, 20, 8), 1.5));
    p.setBrush(color);
    const double s = size / 2;
    p.drawPolygon(QPolygonF{QPointF(0, -s), QPointF(s * 0.8, 0), QPointF(s * 0.3, 0), QPointF(s * 0.3, s),
                            QPointF(-s * 0.3, s), QPointF(-s * 0.3, 0), QPointF(-s * 0.8, 0)});
    p.restore();
}

// The way up: what solving, nearly solving and failing a room do (the story's eighth step).
QImage wayPicture(const Captions &captions, const QString &lang)
{
    QImage img = blankImage(640, 480);
    drawPapyrus(img, QRect(40, 16, 560, 448), 801);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawBorder(p, QRectF(30, 6, 580, 468), 12);
    drawText(p, QRectF(60, 24, 520, 50), captions.text(QStringLiteral("way"), lang),
             gameFont(QStringLiteral("Merlin"), 34), pal::red);
    const QFont capFont = gameFont(QStringLiteral("DomCasual BT"), 24);
    const QStringList keys{QStringLiteral("rule_up"), QStringLiteral("rule_left"), QStringLiteral("rule_down"),
                           QStringLiteral("rule_clock"), QStringLiteral("rule_goal")};
    for (int i = 0; i < keys.size(); ++i) {
        const double y = 100 + i * 70;
        const QPointF icon(110, y + 22);
        switch (i) {
        case 0: drawArrow(p, icon, 46, 0, pal::gold); break;
        case 1: {
            p.setPen(QPen(pal::lapis, 6, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(icon.x() - 18, icon.y() - 18, 36, 36), 60 * 16, 270 * 16);
            drawArrow(p, icon + QPointF(12, -17), 18, 100, pal::lapis);
            break;
        }
        case 2: drawArrow(p, icon, 46, 180, pal::redBright); break;
        case 3: {
            p.setPen(QPen(pal::ink, 3));
            p.setBrush(pal::sandLight);
            p.drawEllipse(icon, 21, 21);
            p.drawLine(icon, icon + QPointF(0, -15));
            p.drawLine(icon, icon + QPointF(11, 5));
            break;
        }
        default: drawEmblem(p, QRectF(icon.x() - 26, icon.y() - 26, 52, 52), 1.0, -1); break;
        }
        drawText(p, QRectF(160, y, 420, 44), captions.text(keys[i], lang), capFont, pal::ink, Qt::AlignLeft | Qt::AlignVCenter);
    }
    return img;
}

// The scroll that rolls up the screen (379x835): a papyrus of Zarethon's signs.
QImage scroll(const QString &title)
{
    QImage img = blankImage(379, 835);
    drawPapyrus(img, QRect(14, 20, 351, 795), 835);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (double y : {0.0, 805.0}) {
        QLinearGradient rod(0, y, 0, y + 30);
        rod.setColorAt(0, pal::sandDark);
        rod.setColorAt(0.5, pal::sandLight);
        rod.setColorAt(1, pal::stone);
        p.setPen(Qt::NoPen);
        p.setBrush(rod);
        p.drawRoundedRect(QRectF(0, y, 379, 30), 14, 14);
        p.setBrush(pal::gold);
        p.drawEllipse(QRectF(0, y + 3, 24, 24));
        p.drawEllipse(QRectF(355, y + 3, 24, 24));
    }
    QFont tf = gameFont(QStringLiteral("Merlin"), 30);
    while (QFontMetricsF(tf).horizontalAdvance(title) > 320)
        tf.setPixelSize(tf.pixelSize() - 1);
    drawText(p, QRectF(20, 44, 339, 50), title, tf, pal::red);
    drawEmblem(p, QRectF(120, 100, 140, 140), 1.0, -1);
    drawCartouche(p, QRectF(150, 260, 80, 220));
    // the numbers as Zarethon wrote them
    const int values[] = {1, 10, 64, 100};
    const QFont digits = gameFont(QStringLiteral("Head"), 30, true);
    for (int i = 0; i < 4; ++i) {
        const double y = 540 + i * 56;
        drawText(p, QRectF(40, y - 36, 90, 40), QString::number(values[i]), digits, pal::ink, Qt::AlignRight | Qt::AlignVCenter);
        drawEgyptianNumeral(p, values[i], QPointF(160, y), 28, pal::lapis);
    }
    drawMotif(p, QStringLiteral("ankh"), QRectF(40, 280, 50, 80), pal::goldDark);
    drawMotif(p, QStringLiteral("feather"), QRectF(290, 280, 40, 80), pal::goldDark);
    drawMotif(p, QStringLiteral("scarab"), QRectF(40, 390, 60, 70), pal::lapis);
    drawMotif(p, QStringLiteral("eye"), QRectF(270, 400, 80, 40), pal::lapis);
    return img;
}

// The final chamber's door, opening into golden light.
QImage chamberDoor()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, img.rect(), pal::sand.darker(135), 56, 28, 114);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient light(QPointF(320, 240), 260);
    light.setColorAt(0, QColor(255, 240, 170));
    light.setColorAt(0.3, QColor(240, 180, 70));
    light.setColorAt(1, QColor(120, 60, 10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRect(QRectF(230, 80, 180, 280));
    p.fillRect(QRectF(0, 0, 640, 480), QColor(255, 200, 80, 30));
    p.setBrush(pal::gold);
    p.drawRect(QRectF(214, 64, 212, 18));
    p.drawRect(QRectF(214, 64, 16, 296));
    p.drawRect(QRectF(410, 64, 16, 296));
    drawGoldText(p, QRectF(220, 6, 200, 60), QStringLiteral("65"), gameFont(QStringLiteral("Merlin"), 48));
    // the doors swung open
    p.setBrush(QColor(110, 64, 28));
    p.drawPolygon(QPolygonF{QPointF(230, 82), QPointF(170, 60), QPointF(170, 400), QPointF(230, 360)});
    p.drawPolygon(QPolygonF{QPointF(410, 82), QPointF(470, 60), QPointF(470, 400), QPointF(410, 360)});
    textBand(p);
    return img;
}

void drawSarcophagus(QPainter &p, QPointF c, double h)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = h * 0.34;
    QPainterPath body;
    body.moveTo(c + QPointF(-w * 0.5, h * 0.5));
    body.lineTo(c + QPointF(-w * 0.6, -h * 0.1));
    body.quadTo(c + QPointF(-w * 0.7, -h * 0.5), c + QPointF(0, -h * 0.5));
    body.quadTo(c + QPointF(w * 0.7, -h * 0.5), c + QPointF(w * 0.6, -h * 0.1));
    body.lineTo(c + QPointF(w * 0.5, h * 0.5));
    body.closeSubpath();
    QLinearGradient g(c.x() - w, 0, c.x() + w, 0);
    g.setColorAt(0, pal::goldDark);
    g.setColorAt(0.45, pal::goldLight);
    g.setColorAt(1, pal::goldDark);
    p.setPen(QPen(QColor(60, 36, 10), 2));
    p.setBrush(g);
    p.drawPath(body);
    // the face and the striped headdress
    p.setBrush(pal::lapis);
    p.drawEllipse(c + QPointF(0, -h * 0.3), w * 0.42, h * 0.14);
    p.setBrush(pal::gold);
    p.drawEllipse(c + QPointF(0, -h * 0.3), w * 0.24, h * 0.1);
    p.setPen(QPen(pal::lapis, 3));
    for (int i = 0; i < 5; ++i)
        p.drawLine(c + QPointF(-w * 0.45, -h * 0.05 + i * h * 0.1), c + QPointF(w * 0.45, -h * 0.05 + i * h * 0.1));
    p.restore();
}

QImage treasureChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, img.rect(), pal::sand.darker(150), 56, 28, 1141);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(full, QColor(255, 180, 60, 40));
    fillVertical(p, QRectF(0, 330, 640, 150), pal::stone, pal::black);
    drawSarcophagus(p, QPointF(320, 230), 250);
    Dice dice(1142);
    // heaps of gold and jars
    for (int i = 0; i < 60; ++i) {
        const double side = i % 2 ? 1 : -1;
        const QPointF c(320 + side * dice.real(120, 290), 350 - std::pow(dice.real(0, 1), 2) * 50);
        p.setPen(QPen(pal::goldDark, 1));
        p.setBrush(dice.integer(0, 3) ? pal::gold : pal::goldLight);
        p.drawEllipse(c, 9, 4);
    }
    for (int i = 0; i < 4; ++i) {
        const double x = i < 2 ? 60 + i * 70 : 470 + (i - 2) * 70;
        p.setPen(QPen(QColor(60, 30, 10), 2));
        p.setBrush(i % 2 ? pal::red : pal::turquoise);
        p.drawEllipse(QRectF(x, 260, 46, 70));
        p.drawRect(QRectF(x + 13, 250, 20, 14));
    }
    drawTorch(p, QPointF(40, 90), 90, 2, 8);
    drawTorch(p, QPointF(600, 90), 90, 6, 8);
    textBand(p);
    return img;
}

// The pupil, crowned in the final chamber.
QImage crowned()
{
    QImage img = blankImage(640, 480);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient light(QPointF(320, 200), 340);
    light.setColorAt(0, QColor(255, 230, 150));
    light.setColorAt(0.5, QColor(200, 120, 40));
    light.setColorAt(1, pal::black);
    p.fillRect(full, light);
    p.setPen(QPen(QColor(255, 240, 190, 110), 3));
    for (int i = 0; i < 24; ++i) {
        const double a = i * 3.14159 / 12;
        p.drawLine(QPointF(320, 180) + QPointF(std::cos(a), std::sin(a)) * 60,
                   QPointF(320, 180) + QPointF(std::cos(a), std::sin(a)) * 420);
    }
    drawFigure(p, QPointF(320, 380), 260, QColor(250, 246, 230), QColor(170, 112, 66), true);
    drawMotif(p, QStringLiteral("ankh"), QRectF(120, 150, 80, 130), pal::goldLight);
    drawMotif(p, QStringLiteral("ankh"), QRectF(440, 150, 80, 130), pal::goldLight);
    textBand(p);
    return img;
}

QImage mummyRises()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, img.rect(), QColor(60, 56, 70), 56, 28, 207);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(full, QColor(0, 10, 40, 120));
    fillVertical(p, QRectF(0, 360, 640, 120), QColor(40, 36, 44), pal::black);
    drawSarcophagus(p, QPointF(160, 300), 200);
    drawMummy(p, QPointF(380, 400), 300, -6);
    drawTorch(p, QPointF(570, 100), 90, 3, 8);
    return img;
}

QImage mummyNear()
{
    QImage img = blankImage(640, 480);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient dark(QPointF(320, 200), 400);
    dark.setColorAt(0, QColor(50, 40, 60));
    dark.setColorAt(1, pal::black);
    p.fillRect(full, dark);
    drawMummy(p, QPointF(300, 820), 900, 4);
    return img;
}

// Zarethon's golden mask (198x300), shown at the very end.
QImage goldenMask()
{
    QImage img = blankImage(198, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(99, 150);
    // headdress with lapis stripes
    QPainterPath nemes;
    nemes.moveTo(c + QPointF(-92, 120));
    nemes.lineTo(c + QPointF(-70, -60));
    nemes.quadTo(c + QPointF(0, -150), c + QPointF(70, -60));
    nemes.lineTo(c + QPointF(92, 120));
    nemes.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(pal::gold);
    p.drawPath(nemes);
    p.save();
    p.setClipPath(nemes);
    for (int i = -10; i < 20; ++i)
        p.fillRect(QRectF(0, c.y() - 150 + i * 16, 198, 7), pal::lapis);
    p.restore();
    // face
    QLinearGradient face(c.x() - 50, 0, c.x() + 50, 0);
    face.setColorAt(0, pal::goldDark);
    face.setColorAt(0.5, pal::goldLight);
    face.setColorAt(1, pal::goldDark);
    p.setBrush(face);
    p.setPen(QPen(QColor(60, 36, 10), 2));
    p.drawRoundedRect(QRectF(c.x() - 48, c.y() - 70, 96, 130), 40, 40);
    // eyes, lined in lapis, and a smile
    p.setBrush(pal::sandLight);
    p.setPen(QPen(pal::lapisDark, 3));
    p.drawEllipse(c + QPointF(-22, -25), 13, 6);
    p.drawEllipse(c + QPointF(22, -25), 13, 6);
    p.setBrush(pal::black);
    p.drawEllipse(c + QPointF(-22, -25), 4, 4);
    p.drawEllipse(c + QPointF(22, -25), 4, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::red, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - 20, c.y() + 8, 40, 22), 200 * 16, 140 * 16);
    // beard
    p.setPen(QPen(QColor(60, 36, 10), 2));
    p.setBrush(pal::lapis);
    p.drawRoundedRect(QRectF(c.x() - 9, c.y() + 58, 18, 50), 6, 6);
    // the cobra at the brow
    p.setBrush(pal::redBright);
    p.drawEllipse(c + QPointF(0, -82), 9, 12);
    return img;
}

} // namespace

QList<PictureSpec> storyPictures(const Captions &captions)
{
    const QSize screen(640, 480);
    QList<PictureSpec> list{
        {QStringLiteral("zar112"), screen, desertNight},
        {QStringLiteral("zar115"), screen, pyramidEntrance},
        {QStringLiteral("zar111"), screen, cartoucheWall},
        {QStringLiteral("zar117"), screen, pharaohOfNumbers},
        {QStringLiteral("zar113"), screen, pyramidSection},
        {QStringLiteral("zar113a"), screen, hallOfDoors},
        {QStringLiteral("zar305"), screen, riddleCorridor},
        {QStringLiteral("zar400"), screen, firstDoor},
        {QStringLiteral("zar114"), screen, chamberDoor},
        {QStringLiteral("zar114a"), screen, treasureChamber},
        {QStringLiteral("zar114b"), screen, crowned},
        {QStringLiteral("zar207"), screen, mummyRises},
        {QStringLiteral("zar208"), screen, mummyNear},
        {QStringLiteral("zar616"), {198, 300}, goldenMask},
    };
    const QString swedishTitle = captions.text(QStringLiteral("title"), QStringLiteral("swe"));
    const QString englishTitle = captions.text(QStringLiteral("title"), QStringLiteral("eng"));
    list.append({QStringLiteral("zar001"), {379, 835}, [swedishTitle] { return scroll(swedishTitle); }});
    list.append({QStringLiteral("roll_eng"), {379, 835}, [englishTitle] { return scroll(englishTitle); }});
    for (const QString &lang : languages()) {
        // Each language's pictures are drawn from its captions, read now so that a
        // missing caption stops the build before any drawing starts.
        for (const QString &key : {QStringLiteral("title"), QStringLiteral("subtitle")})
            captions.text(key, lang);
        list.append({lang + QStringLiteral("/zar_") + lang, screen, [captions, lang] { return titleCard(captions, lang); }});
        list.append({lang + QStringLiteral("/per1_") + lang, screen, [captions, lang] { return keysPicture(captions, lang); }});
        list.append({lang + QStringLiteral("/per2_") + lang, screen, [captions, lang] { return wayPicture(captions, lang); }});
    }
    return list;
}

} // namespace datagen
