#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

// Directions in which a highlight or a shadow is set off from the letters.
enum TEffectDirection { edNone, edUp, edUpRight, edRight, edDownRight, edDown, edDownLeft, edLeft, edUpLeft };

namespace controls {

// One pixel step in a direction (screen y grows downwards).
QPoint directionStep(TEffectDirection direction);

// How a highlight or a shadow copy of the letters is drawn.
enum class CopyStyle {
    Normal,     // one copy at the full depth
    Soft,       // one blurred, half-transparent copy at the full depth
    Extrude,    // a copy at every step up to the depth: solid letters with sides
    Graduated,  // an extrusion that fades from the letters' colour into its own
    EveryOther, // an extrusion of every second step: ribbed sides
};

struct TextCopy {
    TEffectDirection direction = edNone;
    int depth = 0;
    QColor colour;
    CopyStyle style = CopyStyle::Normal;
};

enum class FaceGradient { None, Vertical, Horizontal };

struct Lettering {
    QString text;
    QFont font;
    QColor face = Qt::black;
    FaceGradient gradient = FaceGradient::None;
    QColor gradientFrom = Qt::gray;
    int gradientSteps = 0; // 0: smooth; otherwise that many bands
    TextCopy shadow;
    TextCopy highlight;
    int flags = 0;          // Qt::Alignment and Qt::TextFlag values (word wrap, mnemonics)
    double angle = 0;       // degrees, counter-clockwise
    bool keepLettersVertical = false;
};

// The lettering drawn into a transparent picture of `size`, the letters laid out in
// `textRect`: shadow copies first, then highlight copies, then the face.
QImage renderLettering(const Lettering &lettering, const QSize &size, const QRect &textRect);

// The size the text of `lettering` takes, without its copies.
QSize letteringTextSize(const Lettering &lettering);

} // namespace controls
