/*
 * Works out, for one picture area and transition pattern, in which step each pixel switches from
 * the old picture to the new one, and applies any range of those steps to a canvas. The
 * constructor gives every pixel a step number in row-major order, and order() groups the pixel
 * indexes by step with a counting sort, so advance() touches just the pixels of the steps it is
 * asked for. The flash and fade patterns skip that table and instead blend the whole picture to a
 * level that grows with the step. A caller moves forward by passing the number of steps already
 * done and the step to reach, and stepOf() reads the table back for a single pixel.
 */
#include "controls/Transition.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace controls {

// Gives the pattern's name for a valid enum value and "?" for anything outside 0 .. transTypeCount
// - 1.
const char *transTypeName(TTransType type)
{
    static const char *const names[] = {
        "ttflash", "ttWipeDown", "ttWipeUp", "ttWipeLeft", "ttWipeRight", "ttHorzToCenter", "ttHorzFrCenter",
        "ttVertToCenter", "ttVertFrCenter", "ttHorzInt", "ttVertInt", "ttHorz2pas", "ttVert2pass", "Horz2Pass2",
        "ttVert2Pass2", "ttVertBlinds", "ttHorzBlinds", "ttFade", "ttDiagTLBR", "ttDiagBLTR", "ttDiagTRBL",
        "ttDiagBRTL", "ttDiagTLBR2", "ttDiagTRBL2", "ttDiagCenter1", "ttDiagCenter2", "ttDiagDimond",
        "ttVertLines", "ttHorzLines", "ttVert2Lines", "ttHorz2Lines", "ttBoxIn", "ttBoxOut", "ttCircleIn",
        "ttCircleOut", "ttCheckers", "ttDissolve", "ttSpiral", "ttClockSweep", "ttRain",
    };
    // Stops the build if an enum value is added or removed without its name, so indexing by the
    // enum value stays aligned.
    static_assert(sizeof(names) / sizeof(names[0]) == transTypeCount);
    return type >= 0 && type < transTypeCount ? names[type] : "?";
}

namespace {

// 0 .. n-1 in an order that spreads neighbours apart (bit reversal), so that
// lines appear scattered over each slat rather than one after the other.
std::vector<int> scattered(int n)
{
    // bits becomes the smallest count with 2^bits >= n: for n = 5 it is 3, and for n = 1 it is 0,
    // which yields just {0}.
    int bits = 0;
    while ((1 << bits) < n)
        ++bits;
    std::vector<int> out;
    // Reversing the bits of every i below 2^bits and dropping results of n or more gives each
    // value once: for n = 5 the reversed sequence 0,4,2,6,1,5,3,7 keeps 0,4,2,1,3.
    for (int i = 0; i < (1 << bits); ++i) {
        int r = 0;
        for (int b = 0; b < bits; ++b)
            if (i & (1 << b))
                r |= 1 << (bits - 1 - b);
        if (r < n)
            out.push_back(r);
    }
    return out;
}

// A fixed shuffle, the same every time (the dissolve must not depend on the game's dice).
std::vector<int> shuffled(int n)
{
    std::vector<int> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    // A Fisher–Yates shuffle driven by a linear congruential step from a fixed seed, so a given n
    // always yields the same permutation; for n of 0 or 1 the loop does not run.
    quint32 seed = 0x5eed1999u;
    for (int i = n - 1; i > 0; --i) {
        seed = seed * 1664525u + 1013904223u;
        std::swap(v[static_cast<size_t>(i)], v[seed % static_cast<quint32>(i + 1)]);
    }
    return v;
}

} // namespace

// The area is raised to at least 1x1, so the step table is never empty and order() always finds a
// largest step.
Transition::Transition(TTransType type, QSize area, int size) : m_type(type), m_area(area.expandedTo(QSize(1, 1)))
{
    const int w = m_area.width(), h = m_area.height();
    // At least 2, so the divisions and remainders by s below are defined and every slat pattern
    // has more than one step.
    const int s = std::max(2, size);
    if (type == ttflash || type == ttFade) {
        // One blending routine for both: the flash always takes steps of 4.
        m_blendStep = type == ttflash ? 4 : s;
        // The step count is 256 divided by the blend step, rounded up: the flash gets 64 steps,
        // and a fade with size 10 gets 26, whose last level min(256, 260) reaches the new picture
        // fully.
        m_steps = (256 + m_blendStep - 1) / m_blendStep;
        return;
    }
    // Each case stores one step number per pixel at index y * w + x; order() sorts them
    // afterwards.
    std::vector<int> step(static_cast<size_t>(w) * h, 0);
    auto each = [&](auto f) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                step[static_cast<size_t>(y) * w + x] = f(x, y);
    };
    // halfH and halfW count the even rows and columns; cx and cy are the centre in pixel
    // coordinates, which falls between two pixels when the side is even.
    const int halfH = (h + 1) / 2, halfW = (w + 1) / 2;
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    switch (type) {
    case ttWipeDown: each([&](int, int y) { return y; }); break;
    case ttWipeUp: each([&](int, int y) { return h - 1 - y; }); break;
    case ttWipeLeft: each([&](int x, int) { return w - 1 - x; }); break;
    case ttWipeRight: each([&](int x, int) { return x; }); break;
    // Columns close in from both edges: for w = 5 the steps are 0,1,2,1,0.
    case ttHorzToCenter: each([&](int x, int) { return std::min(x, w - 1 - x); }); break;
    case ttHorzFrCenter:
        // d runs from w/2 down to 0; each step copies the columns d and w - d.
        each([&](int x, int) { return x <= w / 2 ? w / 2 - x : x - w + w / 2; });
        break;
    case ttVertToCenter: each([&](int, int y) { return std::min(y, h - 1 - y); }); break;
    case ttVertFrCenter: each([&](int, int y) { return y <= h / 2 ? h / 2 - y : y - h + h / 2; }); break;
    // Even rows count down from the top and odd rows up from the bottom, so both ends fill at
    // once: for h = 6 the rows get steps 0,2,1,1,2,0.
    case ttHorzInt: each([&](int, int y) { return y % 2 == 0 ? y / 2 : (h - 1 - y) / 2; }); break;
    case ttVertInt: each([&](int x, int) { return x % 2 == 0 ? x / 2 : (w - 1 - x) / 2; }); break;
    // Two passes: the even rows fill top to bottom in steps 0 .. halfH-1, then the odd rows
    // follow; for h = 5, rows 0,2,4 take steps 0,1,2 and rows 1,3 take 3,4.
    case ttHorz2pas: each([&](int, int y) { return y % 2 == 0 ? y / 2 : halfH + y / 2; }); break;
    case ttVert2pass: each([&](int x, int) { return x % 2 == 0 ? x / 2 : halfW + x / 2; }); break;
    // Same two passes, but the second one runs from the bottom row upward.
    case Horz2Pass2: each([&](int, int y) { return y % 2 == 0 ? y / 2 : halfH + (h - 1 - y) / 2; }); break;
    case ttVert2Pass2: each([&](int x, int) { return x % 2 == 0 ? x / 2 : halfW + (w - 1 - x) / 2; }); break;
    // Every slat s pixels wide fills at the same time, one column per step, so the blinds take s
    // steps.
    case ttVertBlinds: each([&](int x, int) { return x % s; }); break;
    case ttHorzBlinds: each([&](int, int y) { return y % s; }); break;
    // Diagonal bands s pixels wide, counted along x + y from the top-left corner; the next three
    // cases start from the other corners.
    case ttDiagTLBR: each([&](int x, int y) { return (x + y) / s; }); break;
    case ttDiagBLTR: each([&](int x, int y) { return (x + h - 1 - y) / s; }); break;
    case ttDiagTRBL: each([&](int x, int y) { return (w - 1 - x + y) / s; }); break;
    case ttDiagBRTL: each([&](int x, int y) { return (w - 1 - x + h - 1 - y) / s; }); break;
    // Fills from two opposite corners at once and meets on the middle diagonal.
    case ttDiagTLBR2: each([&](int x, int y) { return std::min(x + y, w - 1 - x + h - 1 - y) / s; }); break;
    case ttDiagTRBL2: each([&](int x, int y) { return std::min(w - 1 - x + y, x + h - 1 - y) / s; }); break;
    // Starts on the diagonal x + y = cx + cy through the centre and widens in bands of s toward
    // the top-left and bottom-right corners.
    case ttDiagCenter1:
        each([&](int x, int y) { return static_cast<int>(std::abs(x + y - (cx + cy))) / s; });
        break;
    // Starts on the other diagonal through the centre and widens toward the top-right and
    // bottom-left corners.
    case ttDiagCenter2:
        each([&](int x, int y) { return static_cast<int>(std::abs((x - y) - (cx - cy))) / s; });
        break;
    // Manhattan distance from the centre, so a diamond grows outward in bands of s.
    case ttDiagDimond:
        each([&](int x, int y) { return static_cast<int>(std::abs(x - cx) + std::abs(y - cy)) / s; });
        break;
    case ttVertLines:
    case ttHorzLines: {
        // rank inverts the scattered order: for s = 5 the order 0,4,2,1,3 gives rank[4] = 1, so
        // offset 4 within every slat turns in the second step.
        const std::vector<int> perm = scattered(s);
        std::vector<int> rank(static_cast<size_t>(s));
        for (int i = 0; i < s; ++i)
            rank[static_cast<size_t>(perm[static_cast<size_t>(i)])] = i;
        if (type == ttVertLines)
            each([&](int x, int) { return rank[static_cast<size_t>(x % s)]; });
        else
            each([&](int, int y) { return rank[static_cast<size_t>(y % s)]; });
        break;
    }
    // Alternate slats fill in opposite directions, so each pair of neighbours grows toward their
    // shared border.
    case ttVert2Lines: each([&](int x, int) { return (x / s) % 2 == 0 ? x % s : s - 1 - x % s; }); break;
    case ttHorz2Lines: each([&](int, int y) { return (y / s) % 2 == 0 ? y % s : s - 1 - y % s; }); break;
    case ttBoxIn:
    case ttBoxOut: {
        // The step count is half the longer side divided by s, rounded up: 100x100 with s = 10
        // gives 5 steps.
        const int n = std::max(1, (std::max(w, h) / 2 + s - 1) / s);
        each([&](int x, int y) {
            // 0 at the edge, 1 at the centre, keeping the area's proportions.
            const double t = std::min(std::min(x, w - 1 - x) / std::max(1.0, cx), std::min(y, h - 1 - y) / std::max(1.0, cy));
            const double along = type == ttBoxIn ? t : 1.0 - t;
            // t reaches 1 only at the centre, where along * n equals n; the min keeps that pixel
            // in the last step.
            return std::min(n - 1, static_cast<int>(along * n));
        });
        break;
    }
    case ttCircleIn:
    case ttCircleOut: {
        // The + 1 keeps r below 1 even at the corners, and n is about the corner distance divided
        // by s.
        const double maxDist = std::hypot(cx, cy) + 1;
        const int n = std::max(1, static_cast<int>(std::ceil(maxDist / s)));
        each([&](int x, int y) {
            const double r = std::hypot(x - cx, y - cy) / maxDist;
            // CircleOut turns the centre first, CircleIn the pixels farthest from it.
            return std::min(n - 1, static_cast<int>((type == ttCircleOut ? r : 1.0 - r) * n));
        });
        break;
    }
    case ttCheckers: {
        // Cells are at least 8 pixels; one colour of the board wipes down in steps 0 .. cell-1,
        // the other in cell .. 2*cell-1, so s = 2 gives 8-pixel cells and 16 steps.
        const int cell = std::max(8, s * 4);
        each([&](int x, int y) { return (((x / cell) + (y / cell)) % 2 ? cell : 0) + y % cell; });
        break;
    }
    case ttDissolve: {
        // The area is cut into s by s blocks; each block's shuffled rank is scaled into at most 64
        // steps: with 100 blocks, rank 50 turns at step 50 * 64 / 100 = 32.
        const int bw = (w + s - 1) / s, bh = (h + s - 1) / s;
        const int blocks = bw * bh;
        const std::vector<int> order = shuffled(blocks);
        const int n = std::min(blocks, 64);
        each([&](int x, int y) { return order[static_cast<size_t>((y / s) * bw + x / s)] * n / blocks; });
        break;
    }
    case ttSpiral: {
        // Blocks are at least 16 pixels, numbered clockwise ring by ring from the top-left corner
        // inward.
        const int b = std::max(16, s * 4);
        const int bw = (w + b - 1) / b, bh = (h + b - 1) / b;
        std::vector<int> at(static_cast<size_t>(bw) * bh, 0);
        int left = 0, top = 0, right = bw - 1, bottom = bh - 1, k = 0;
        while (left <= right && top <= bottom) {
            for (int x = left; x <= right; ++x) at[static_cast<size_t>(top) * bw + x] = k++;
            for (int y = top + 1; y <= bottom; ++y) at[static_cast<size_t>(y) * bw + right] = k++;
            // These guards keep a last single row or column from being numbered twice: for bw = 3,
            // bh = 2 the top row gets 0,1,2, the right column 3, the bottom row 4,5, and the left
            // side nothing, so k = 6.
            if (top < bottom)
                for (int x = right - 1; x >= left; --x) at[static_cast<size_t>(bottom) * bw + x] = k++;
            if (left < right)
                for (int y = bottom - 1; y > top; --y) at[static_cast<size_t>(y) * bw + left] = k++;
            ++left; ++top; --right; --bottom;
        }
        // The k block numbers are scaled down to at most 120 steps.
        const int n = std::min(k, 120);
        each([&](int x, int y) { return at[static_cast<size_t>((y / b) * bw + x / b)] * n / std::max(1, k); });
        break;
    }
    case ttClockSweep: {
        // 90 steps, 4 degrees each.
        const int n = 90;
        each([&](int x, int y) {
            double a = std::atan2(x - cx, -(y - cy)); // 0 at twelve, clockwise
            // The left half has negative angles; adding a full turn puts them at pi .. 2*pi, so
            // the sweep ends just left of twelve.
            if (a < 0)
                a += 2 * M_PI;
            return std::min(n - 1, static_cast<int>(a / (2 * M_PI) * n));
        });
        break;
    }
    case ttRain: {
        // Strips s pixels wide fall from the top, each delayed by its shuffled rank up to about
        // half the height. For h = 600 and 10 strips, rowsPerStep is 10 and a strip with rank 4
        // has d = 120, so its top row turns at step 12 and its bottom row at step 71.
        const int strips = (w + s - 1) / s;
        const std::vector<int> delay = shuffled(strips);
        const int rowsPerStep = std::max(1, h / 60);
        each([&](int x, int y) {
            const int d = delay[static_cast<size_t>(x / s)] * (h / 2) / std::max(1, strips);
            return (d + y) / rowsPerStep;
        });
        break;
    }
    case ttflash:
    case ttFade:
        break;
    }
    // Builds the per-step pixel lists from the finished table.
    order(step);
}

void Transition::order(const std::vector<int> &stepOfPixel)
{
    m_stepOf = stepOfPixel;
    // Every pixel has a step by now, so the table is not empty; a step that no pixel maps to gets
    // an empty range later, and advance() copies nothing for it.
    m_steps = 1 + *std::max_element(m_stepOf.begin(), m_stepOf.end());
    m_stepStart.assign(static_cast<size_t>(m_steps) + 1, 0);
    // Counts are stored one place to the right, so the prefix sum below turns them into start
    // offsets: step numbers {1,0,1} give counts [0,1,2] and then starts [0,1,3].
    for (int s : m_stepOf)
        ++m_stepStart[static_cast<size_t>(s) + 1];
    std::partial_sum(m_stepStart.begin(), m_stepStart.end(), m_stepStart.begin());
    m_pixels.assign(m_stepOf.size(), 0);
    // One write cursor per step, starting at that step's offset; pixels keep row-major order
    // within a step, so {1,0,1} yields m_pixels = [1,0,2].
    std::vector<int> fill(m_stepStart.begin(), m_stepStart.end() - 1);
    for (size_t i = 0; i < m_stepOf.size(); ++i)
        m_pixels[static_cast<size_t>(fill[static_cast<size_t>(m_stepOf[i])]++)] = static_cast<int>(i);
}

int Transition::stepOf(int x, int y) const
{
    // Blends have no table and give -1, as do coordinates outside the area.
    if (m_stepOf.empty() || x < 0 || y < 0 || x >= m_area.width() || y >= m_area.height())
        return -1;
    return m_stepOf[static_cast<size_t>(y) * m_area.width() + x];
}

void Transition::advance(QImage &canvas, const QImage &from, const QImage &to, int done, int upTo) const
{
    // Clamped so that done <= upTo <= m_steps; a backward request such as done 5, upTo 3 makes
    // done 3, and the function returns with the canvas untouched.
    upTo = std::clamp(upTo, 0, m_steps);
    done = std::clamp(done, 0, upTo);
    if (upTo == done || canvas.size() != m_area || from.size() != m_area || to.size() != m_area)
        return;
    const int w = m_area.width(), h = m_area.height();
    // A blend recomputes every pixel from `from` and `to` at the level of upTo, so neither `done`
    // nor the canvas's earlier content affects the result.
    if (m_blendStep > 0) {
        const int level = std::min(256, upTo * m_blendStep); // out of 256
        for (int y = 0; y < h; ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(from.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(to.constScanLine(y));
            auto *c = reinterpret_cast<QRgb *>(canvas.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // Moves each channel level/256 of the way: p = 0, q = 200 at level 128 gives 100,
                // and level 256 gives q exactly.
                auto ch = [level](int p, int q) { return p + ((q - p) * level) / 256; };
                c[x] = qRgba(ch(qRed(a[x]), qRed(b[x])), ch(qGreen(a[x]), qGreen(b[x])), ch(qBlue(a[x]), qBlue(b[x])),
                             ch(qAlpha(a[x]), qAlpha(b[x])));
            }
        }
        return;
    }
    // Only pixels of steps done .. upTo-1 are copied from `to`; `from` is not read on this path.
    auto *c = reinterpret_cast<QRgb *>(canvas.bits());
    const auto *b = reinterpret_cast<const QRgb *>(to.constBits());
    // Strides come from bytesPerLine at 4 bytes per 32-bit pixel, so each image is addressed by
    // its own row length.
    const int cStride = static_cast<int>(canvas.bytesPerLine() / 4);
    const int bStride = static_cast<int>(to.bytesPerLine() / 4);
    for (int i = m_stepStart[static_cast<size_t>(done)]; i < m_stepStart[static_cast<size_t>(upTo)]; ++i) {
        const int p = m_pixels[static_cast<size_t>(i)];
        // m_pixels holds row-major indexes over the area's width.
        const int x = p % w, y = p / w;
        c[y * cStride + x] = b[y * bStride + x];
    }
}

} // namespace controls
