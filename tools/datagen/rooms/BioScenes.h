#pragma once
#include <QImage>
#include <QRectF>
#include <QSize>

namespace datagen {

// One moment of the cinema room's film "Camel Ride": the part `view` of the film's
// 320x240 picture at `frame`, drawn at `size`. The film shows the whole picture; the
// stills of the questions show parts of it, drawn sharp at their own size.
QImage camelRideView(int frame, QSize size, const QRectF &view);

} // namespace datagen
