#pragma once
#include <QImage>
#include <QSize>
#include <vector>

// The patterns in which a media box replaces one picture with the other.
enum TTransType {
    ttflash, ttWipeDown, ttWipeUp, ttWipeLeft, ttWipeRight, ttHorzToCenter, ttHorzFrCenter,
    ttVertToCenter, ttVertFrCenter, ttHorzInt, ttVertInt, ttHorz2pas, ttVert2pass, Horz2Pass2,
    ttVert2Pass2, ttVertBlinds, ttHorzBlinds, ttFade, ttDiagTLBR, ttDiagBLTR, ttDiagTRBL, ttDiagBRTL,
    ttDiagTLBR2, ttDiagTRBL2, ttDiagCenter1, ttDiagCenter2, ttDiagDimond, ttVertLines, ttHorzLines,
    ttVert2Lines,
    // Further patterns of our own.
    ttHorz2Lines, ttBoxIn, ttBoxOut, ttCircleIn, ttCircleOut, ttCheckers, ttDissolve, ttSpiral,
    ttClockSweep, ttRain,
};
constexpr int transTypeCount = ttRain + 1;

namespace controls {

const char *transTypeName(TTransType type);

// One transition worked out for a picture area: how many steps it takes and which
// pixels each step copies from the new picture (or, for the two blends, how far
// the blend has gone).
class Transition {
public:
    // `size` is the `Size` property of the box: the step of the patterns that use one.
    Transition(TTransType type, QSize area, int size);

    int stepCount() const { return m_steps; }
    bool isBlend() const { return m_blendStep > 0; }
    // Brings `canvas` from the state after `done` steps to the state after `upTo`
    // steps. `from`, `to` and `canvas` are ARGB32 pictures of the area's size.
    void advance(QImage &canvas, const QImage &from, const QImage &to, int done, int upTo) const;
    // The step (0-based) in which the pixel at x, y turns (pixel patterns only).
    int stepOf(int x, int y) const;

private:
    void order(const std::vector<int> &stepOfPixel);

    TTransType m_type;
    QSize m_area;
    int m_steps = 1;
    int m_blendStep = 0;
    std::vector<int> m_stepOf;     // per pixel
    std::vector<int> m_pixels;     // pixel indexes sorted by step
    std::vector<int> m_stepStart;  // first entry of each step in m_pixels
};

} // namespace controls
