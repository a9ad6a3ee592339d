/*
 * Keeps the coordinate room's rules apart from its widgets: the two kinds of question, the mapping
 * between grid points and pixels, and the six questions with their targets. KKDPlane derives
 * whole-pixel units from the area size and turns a clicked pixel into the nearest grid point.
 * KKDRules counts the questions, draws each target, keeps the sight on the grid and judges it or a
 * typed point. A small cursor reads typed points piece by piece and fails at the first piece that
 * does not fit.
 */
#include "rooms/geometry/kkd/KKDRules.h"

#include "platform/Random.h"

#include <algorithm>
#include <cstdlib>

namespace rooms {

KKDKind kkdKind(const QString &ruleTextId)
{
    return ruleTextId == QLatin1String("RTkoord2") ? KKDKind::Read : KKDKind::Place;
}

// Sizes below one are raised to one so the units never come out as zero. At 421 x 305 a unit is
// 421/10 = 42 by 305/8 = 38 pixels, which puts the origin on pixel (210, 152).
KKDPlane::KKDPlane(int width, int height)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_sx(std::max(1, m_width / (maxX - minX))),
      m_sy(std::max(1, m_height / (maxY - minY)))
{
}

// y is flipped, so grid y = 4 is pixel row 0.
QPoint KKDPlane::pixelOf(GridPoint p) const { return {(p.x - minX) * m_sx, (maxY - p.y) * m_sy}; }

bool KKDPlane::onPlane(QPoint pixel) const
{
    return pixel.x() >= 0 && pixel.y() >= 0 && pixel.x() < m_width && pixel.y() < m_height;
}

GridPoint KKDPlane::nearest(QPoint pixel) const
{
    // Adding half a unit before the division rounds to the nearest line. Pixel (230, 152) gives
    // (251/42 - 5, 4 - 171/38) = (0, 0). Clamping keeps any leftover edge pixels on the grid.
    const GridPoint p{(pixel.x() + m_sx / 2) / m_sx + minX, maxY - (pixel.y() + m_sy / 2) / m_sy};
    return clamped(p);
}

bool KKDPlane::onGrid(GridPoint p) { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }

GridPoint KKDPlane::clamped(GridPoint p) { return {std::clamp(p.x, minX, maxX), std::clamp(p.y, minY, maxY)}; }

KKDRules::KKDRules(KKDKind kind) : m_kind(kind) {}

GridPoint KKDRules::drawPoint()
{
    platform::Random &random = platform::Random::instance();
    const int x = random.between(KKDPlane::minX, KKDPlane::maxX);
    const int y = random.between(KKDPlane::minY, KKDPlane::maxY);
    return {x, y};
}

bool KKDRules::nextQuestion()
{
    // After the sixth question nothing changes: the count and the target stay as they were.
    if (m_question >= questionCount)
        return false;
    ++m_question;
    m_target = drawPoint();
    return true;
}

void KKDRules::moveSight(int dx, int dy) { m_sight = KKDPlane::clamped({m_sight.x + dx, m_sight.y + dy}); }

void KKDRules::setSight(GridPoint p) { m_sight = KKDPlane::clamped(p); }

bool KKDRules::sightRight() const
{
    // The sight stands on whole units, so within a third of a unit means on the point.
    return std::abs(m_sight.x - m_target.x) * 10 < 3 && std::abs(m_sight.y - m_target.y) * 10 < 3;
}

QString KKDRules::pointText(GridPoint p)
{
    return QStringLiteral("(%1,%2)").arg(p.x).arg(p.y);
}

namespace {
class PointReader {
public:
    explicit PointReader(const QString &text) : m_text(text) {}
    bool blanks()
    {
        const qsizetype from = m_at;
        while (m_at < m_text.size() && m_text.at(m_at) == QLatin1Char(' '))
            ++m_at;
        return m_at > from;
    }
    bool take(QChar c)
    {
        if (m_at < m_text.size() && m_text.at(m_at) == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    // A minus sign or none, then exactly one digit.
    bool number(int *value)
    {
        // A second digit straight after the first fails the read, so "(10,2)" is refused rather
        // than read as 1.
        const bool negative = take(QLatin1Char('-'));
        if (m_at >= m_text.size() || !m_text.at(m_at).isDigit() || m_text.at(m_at).digitValue() < 0)
            return false;
        const int digit = m_text.at(m_at).digitValue();
        ++m_at;
        if (m_at < m_text.size() && m_text.at(m_at).isDigit())
            return false;
        *value = negative ? -digit : digit;
        return true;
    }
    // The character between the numbers: anything but a blank, a digit, a sign or a parenthesis.
    bool separator()
    {
        if (m_at >= m_text.size())
            return false;
        const QChar c = m_text.at(m_at);
        if (c == QLatin1Char(' ') || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') ||
            c == QLatin1Char('(') || c == QLatin1Char(')'))
            return false;
        ++m_at;
        return true;
    }
    bool atEnd() const { return m_at == m_text.size(); }

private:
    // This is held by reference, so the reader must not outlive the text it reads.
    const QString &m_text;
    qsizetype m_at = 0;
};
} // namespace

bool KKDRules::readPoint(const QString &typed, GridPoint *point)
{
    PointReader r(typed);
    GridPoint p;
    r.blanks();
    if (!r.take(QLatin1Char('(')))
        return false;
    r.blanks();
    if (!r.number(&p.x))
        return false;
    // The numbers may be parted by blanks, by a separator, or by both: "(3 4)" reads as (3, 4) and
    // "( -2 ; 3 )" as (-2, 3).
    const bool spaced = r.blanks();
    const bool parted = r.separator();
    if (!spaced && !parted)
        return false;
    r.blanks();
    if (!r.number(&p.y))
        return false;
    r.blanks();
    if (!r.take(QLatin1Char(')')))
        return false;
    r.blanks();
    if (!r.atEnd())
        return false;
    if (point)
        *point = p;
    return true;
}

bool KKDRules::readRight(const QString &typed) const
{
    GridPoint p;
    return readPoint(typed, &p) && p == m_target;
}

} // namespace rooms
