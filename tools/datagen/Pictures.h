#pragma once
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

namespace datagen {

class Builder;
class Captions;

// One picture of pic/: its name (a language's pictures lie in a sub-folder,
// "dan/logo"), the size the screens show it at and the code that draws it.
struct PictureRecipe {
    QString name;
    QSize size;
    std::function<QImage()> draw;
};

// A frame strip as the animation control reads it: frames side by side, frame 0 at the left.
QImage frameStrip(int frameW, int frameH, int frames, const std::function<void(QPainter &, int)> &drawFrame);

// 24-bit Windows bitmap; a BuildError if the picture is not the size it should be.
void writeBmp(const QImage &image, const QSize &expected, const QString &path);

// Zarethon's golden mask as a strip of 17 frames: frame 0 is the mask itself, the rest
// let a gleam cross it (the last corridor plays them; the final screen shows frame 0).
QImage goldenMaskStrip(const QImage &mask);

// The pictures of each group of screens.
QList<PictureRecipe> pyramidPictures();
QList<PictureRecipe> shellPictures();
QList<PictureRecipe> storyPictures(const Captions &captions);
QList<PictureRecipe> roomPictures();

// A group of pictures drawn by a file of its own (a room kind's, under rooms/). The file
// registers it once: static const PictureGroup nimGroup(&nimPictures);
class PictureGroup {
public:
    explicit PictureGroup(QList<PictureRecipe> (*make)());
    static QList<PictureRecipe> registered();
};

QList<PictureRecipe> allPictures(const Captions &captions);
// The data folder's pictures; the recipe of each holds the builder's own code,
// the fonts, the captions and the motifs.
void addPictureJobs(Builder &builder, const QString &dataDir, const Captions &captions);

} // namespace datagen
