// The game's icon for the desktop's menus: a golden pyramid under a night sky on a lapis
// tablet with a gold rim, drawn at each size the menus ask for so that the small ones
// stay clear rather than shrunk.
#include "Builder.h"
#include "Icons.h"
#include "Paint.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

namespace datagen {

namespace {
const int iconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
}

QString iconName() { return QStringLiteral("org.zarethon_pyramid.ZarethonPyramid"); }

QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const double rim = std::max(1.0, s / 24);
    const QRectF tablet(rim / 2, rim / 2, s - rim, s - rim);
    const double radius = s / 7;
    QLinearGradient sky(tablet.topLeft(), tablet.bottomLeft());
    sky.setColorAt(0, pal::night);
    sky.setColorAt(0.7, pal::nightBlue);
    sky.setColorAt(1, pal::lapis);
    p.setPen(QPen(pal::gold, rim));
    p.setBrush(sky);
    p.drawRoundedRect(tablet, radius, radius);
    p.setClipPath([&] {
        QPainterPath clip;
        clip.addRoundedRect(tablet.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2), radius, radius);
        return clip;
    }());
    // Stars only where they can be seen as stars.
    if (size >= 48) {
        Dice dice(7);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < size / 6; ++i) {
            p.setBrush(QColor(255, 250, 220, dice.integer(120, 255)));
            const double r = s / 160 * dice.real(0.8, 1.6);
            p.drawEllipse(QPointF(dice.real(0, s), dice.real(0, s * 0.5)), r, r);
        }
    }
    // The desert and the pyramid: a lit face and a shaded one.
    p.setPen(Qt::NoPen);
    p.setBrush(pal::sandDark.darker(130));
    p.drawRect(QRectF(0, s * 0.78, s, s * 0.22));
    const QPointF apex(s * 0.5, s * 0.18), left(s * 0.1, s * 0.8), right(s * 0.9, s * 0.8), mid(s * 0.58, s * 0.8);
    QLinearGradient lit(left, apex);
    lit.setColorAt(0, pal::gold);
    lit.setColorAt(1, pal::goldLight);
    p.setBrush(lit);
    p.drawPolygon(QPolygonF({apex, left, mid}));
    p.setBrush(pal::goldDark);
    p.drawPolygon(QPolygonF({apex, mid, right}));
    // The tiers of rooms, where the size allows lines.
    if (size >= 32) {
        p.setPen(QPen(pal::stoneDark, std::max(1.0, s / 96)));
        for (int tier = 1; tier < 5; ++tier) {
            const double t = tier / 5.0;
            const QPointF a = apex + (left - apex) * t, b = apex + (mid - apex) * t, c = apex + (right - apex) * t;
            p.drawLine(a, b);
            p.drawLine(b, c);
        }
    }
    // The door of the first room, glowing.
    p.setPen(Qt::NoPen);
    p.setBrush(pal::redBright);
    p.drawRect(QRectF(s * 0.46, s * 0.66, s * 0.08, s * 0.14));
    return img;
}

void addIconJobs(Builder &builder)
{
    const QByteArray recipe = "icon 1\n" + hashBytes(readFile(QCoreApplication::applicationFilePath()));
    for (int size : iconSizes) {
        Job job;
        job.output = QStringLiteral("desktop/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(iconName());
        job.recipe = recipe;
        job.make = [size](const QString &out, const QString &) {
            QImageWriter writer(out, "png");
            if (!writer.write(drawIcon(size)))
                throw BuildError(QStringLiteral("%1: cannot write (%2)").arg(out, writer.errorString()));
        };
        builder.add(std::move(job));
    }
}

} // namespace datagen
