#pragma once
#include <QPainter>
#include <QRectF>

namespace datagen {

// The game's emblem: a golden pyramid with the eye, under a sun disc. `build`
// (0..1) raises it course by course; `glint` (0..1, or below 0 for none) sweeps
// a gleam across it. The logo film and the logo strip both draw it.
void drawEmblem(QPainter &p, const QRectF &r, double build, double glint);

} // namespace datagen
