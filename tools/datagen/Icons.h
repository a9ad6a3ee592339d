#pragma once
#include <QImage>
#include <QString>

namespace datagen {

class Builder;

// The name of the game's icon (and desktop entry) in the desktop's icon theme.
QString iconName();
// The icon at one size, square, on a transparent ground.
QImage drawIcon(int size);
// desktop/icons/hicolor/<n>x<n>/apps/<name>.png for each size the menus use.
void addIconJobs(Builder &builder);

} // namespace datagen
