#include "Videos.h"

#include "Builder.h"
#include "Fonts.h"
#include "Logo.h"
#include "Paint.h"
#include "Tools.h"

#include <QCoreApplication>

#include <cmath>

namespace datagen {

void encodeVideo(int frames, int fps, const std::function<QImage(int)> &frame, const QString &scratch,
                 const QString &out)
{
    for (int i = 0; i < frames; ++i) {
        const QString file = scratch + QStringLiteral("/frame%1.png").arg(i, 4, 10, QLatin1Char('0'));
        if (!frame(i).save(file, "png"))
            throw BuildError(file + QStringLiteral(": cannot write a frame"));
    }
    const QString tmp = scratch + QStringLiteral("/film.avi");
    runTool(QStringLiteral("ffmpeg"),
            {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
             QStringLiteral("-framerate"), QString::number(fps), QStringLiteral("-i"),
             scratch + QStringLiteral("/frame%04d.png"), QStringLiteral("-c:v"), QStringLiteral("mjpeg"),
             QStringLiteral("-q:v"), QStringLiteral("3"), QStringLiteral("-pix_fmt"), QStringLiteral("yuvj420p"),
             QStringLiteral("-an"), tmp});
    writeFile(out, readFile(tmp));
}

QImage logoFilmFrame(int frame, int frames)
{
    QImage img = blankImage(192, 144);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = double(frame) / (frames - 1);
    drawNightSky(p, img.rect(), 7, 40);
    const double build = std::clamp(t / 0.55, 0.0, 1.0);
    const double glint = t > 0.6 && t < 0.95 ? (t - 0.6) / 0.35 : -1;
    drawEmblem(p, QRectF(46, 4, 100, 100), build, glint);
    if (t > 0.45) {
        p.setOpacity(std::clamp((t - 0.45) / 0.25, 0.0, 1.0));
        drawGoldText(p, QRectF(0, 102, 192, 36), QStringLiteral("ZARETHON"),
                     gameFont(QStringLiteral("Merlin"), 26), Qt::AlignCenter, 1.2);
    }
    return img;
}

void addVideoJobs(Builder &builder, const QString &)
{
    Job job;
    job.output = QStringLiteral("movie/alogo.avi");
    job.recipe = "video 1\n" + hashBytes(readFile(QCoreApplication::applicationFilePath())) + '\n' + fontsHash()
        + '\n' + toolVersion(QStringLiteral("ffmpeg"), {QStringLiteral("-version")});
    job.make = [](const QString &out, const QString &scratch) {
        const int frames = 45;
        encodeVideo(frames, 15, [](int i) { return logoFilmFrame(i, 45); }, scratch, out);
    };
    builder.add(std::move(job));
}

} // namespace datagen
