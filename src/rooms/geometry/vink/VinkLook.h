#pragma once
#include <QColor>
#include <QPointF>
#include <QRect>
#include <QSize>

class QPainter;

namespace rooms::vinklook {

// The picture the angle is drawn on (IBig) and the small reference figures beside it.
inline constexpr QSize bigSize(378, 338);
inline constexpr QSize figureSize(80, 70);
// Where a reference figure's caption stands inside its well, under the vertex.
inline constexpr QRect figureCaption(0, 48, 80, 21);

// The angle's sector: lapis with a gold rim, the mark at the vertex in pale sand.
inline const QColor sectorFill(31, 58, 147);
inline const QColor sectorRim(236, 196, 92);
inline const QColor vertexMark(240, 224, 180);
inline const QColor figureLine(230, 64, 44);

// The vertex stands in the middle of the picture; the arms are 5/6 of the smaller half
// of the picture long, so that an angle up to 180 degrees stays inside it. Both arms
// have the same length: the angle seen is the angle asked about.
QPointF vertex(QSize picture);
double armLength(QSize picture);
// Where the arm that opens counter-clockwise from the horizontal ends.
QPointF armEnd(QSize picture, int degrees);
// The radius of the small arc that marks the angle at its vertex.
inline constexpr double markRadius = 20.0;

// Paints the angle over the picture: the sector from the horizontal arm to the right,
// counter-clockwise by degrees, and the arc at its vertex. Drawn as lines, so it stays
// sharp at any size the play area is shown at.
void paintAngle(QPainter &p, QSize picture, int degrees);

// A reference figure: two red arms with a short arc, on black.
QPointF figureVertex();
inline constexpr double figureArm = 34.0;
void paintFigure(QPainter &p, QSize picture, int degrees);

} // namespace rooms::vinklook
