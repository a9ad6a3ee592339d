/*
 * Turns picture recipes into build jobs that each write one 24-bit BMP. Recipes come from four
 * fixed group functions plus any groups that other files register through static PictureGroup
 * objects; allPictures joins them. addPictureJobs builds one shared recipe text from hashes of the
 * tool's executable, the fonts, the captions and the SVG motifs, then appends each picture's name,
 * so a change to any of these rebuilds every picture. Each job's make callback draws the picture
 * and passes it to writeBmp, which refuses a wrong size.
 */
#include "Pictures.h"

#include "Builder.h"
#include "Captions.h"
#include "Fonts.h"
#include "Paint.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

namespace datagen {

QImage frameStrip(int frameW, int frameH, int frames, const std::function<void(QPainter &, int)> &drawFrame)
{
    QImage strip = blankImage(frameW * frames, frameH);
    for (int f = 0; f < frames; ++f) {
        // A fresh painter per frame resets the clip and translation, so frame f draws in its own
        // coordinates at x = f * frameW (frameW 110, frame 3 covers 330..439).
        QPainter p(&strip);
        p.setClipRect(QRect(f * frameW, 0, frameW, frameH));
        p.translate(f * frameW, 0);
        drawFrame(p, f);
    }
    return strip;
}

void writeBmp(const QImage &image, const QSize &expected, const QString &path)
{
    if (image.size() != expected)
        throw BuildError(QStringLiteral("%1: drawn %2x%3, the screens show it at %4x%5")
                             .arg(path)
                             .arg(image.width())
                             .arg(image.height())
                             .arg(expected.width())
                             .arg(expected.height()));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "bmp");
    // Converting to RGB888 drops any alpha, giving the 24-bit bitmap.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
        throw BuildError(QStringLiteral("%1: cannot write (%2)").arg(path, writer.errorString()));
}

namespace {
QList<QList<PictureRecipe> (*)()> &groups()
{
    // A function-local static exists before its first use, so PictureGroup objects constructed
    // during other files' static initialisation can append to it whatever their order.
    static QList<QList<PictureRecipe> (*)()> g;
    return g;
}
} // namespace

PictureGroup::PictureGroup(QList<PictureRecipe> (*make)()) { groups().append(make); }

QList<PictureRecipe> PictureGroup::registered()
{
    QList<PictureRecipe> all;
    for (auto make : groups())
        all += make();
    return all;
}

QList<PictureRecipe> allPictures(const Captions &captions)
{
    QList<PictureRecipe> all = pyramidPictures();
    all += shellPictures();
    all += storyPictures(captions);
    all += roomPictures();
    all += PictureGroup::registered();
    return all;
}

void addPictureJobs(Builder &builder, const QString &dataDir, const Captions &captions)
{
    // Drawing code is the recipe of most pictures: the builder's own file stands for it.
    QByteArray motifs;
    const QDir motifDir(dataDir + QStringLiteral("/pic/motifs"));
    // Sorted by name so the motif hash does not depend on directory order.
    for (const QString &f : motifDir.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        motifs += f.toUtf8() + hashBytes(readFile(motifDir.filePath(f)));
    const QByteArray common = "picture 1\n" + hashBytes(readFile(QCoreApplication::applicationFilePath())) + '\n'
        + fontsHash() + '\n' + captions.hash() + '\n' + hashBytes(motifs);
    for (const PictureRecipe &look : allPictures(captions)) {
        Job job;
        job.output = QStringLiteral("pic/%1.bmp").arg(look.name);
        job.recipe = common + '\n' + look.name.toUtf8();
        // The picture recipe is captured by value, since the job runs after this loop ends; the
        // second argument is not used.
        job.make = [look](const QString &out, const QString &) { writeBmp(look.draw(), look.size, out); };
        builder.add(std::move(job));
    }
}

} // namespace datagen
