/*
 * Builds the questions of the area rooms. For each figure it draws random whole-number lengths,
 * then lays out the picture, the labels and the expected answer for each question number. An
 * AreaRules either draws its lengths at random or takes given ones, and keeps them for its
 * lifetime, so every question of one object refers to the same shapes. question(n) dispatches by
 * figure to rectangle, triangle, steps or circle, which share centre, scale and unit, so that each
 * figure is centred in drawArea at its room's scale. The static answerFromScreen recomputes the
 * same answers from label and question text alone, reading lengths with firstNumber.
 */
#include "rooms/geometry/area/AreaRules.h"

#include "core/AnswerWords.h"
#include "platform/Random.h"

#include <QRegularExpression>

#include <cmath>

namespace rooms {

namespace {

const QColor red(255, 0, 0);
const QColor darkGreen(0, 128, 64);
const QColor yellow(255, 255, 0);

// Where a figure's bounding box is centred in the picture.
QPoint centre() { return AreaRules::drawArea().center() + QPoint(1, 1); }

QString number(int value) { return QString::number(value); }

// The unit direction at right angles to the edge from p to q, on its left when
// walking from p to q (the outer side of an edge of a figure walked clockwise on
// the screen, whose y axis points down).
QPointF outwardOf(QPoint p, QPoint q)
{
    // Example: from (0,0) to (10,0) gives (0,-1), upward on screen; a zero-length edge gives
    // (0,0).
    const double dx = q.x() - p.x();
    const double dy = q.y() - p.y();
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return {};
    return QPointF(dy / length, -dx / length);
}

// Integer halving truncates, so the point can sit up to half a pixel off the true midpoint.
QPoint middle(QPoint p, QPoint q) { return QPoint((p.x() + q.x()) / 2, (p.y() + q.y()) / 2); }

QList<int> numbersIn(const QString &text)
{
    // Each run of digits counts as one number, in order; a minus sign is never read, so the
    // numbers are never negative.
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QList<int> found;
    auto it = digits.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured().toInt();
    return found;
}

} // namespace

QRect AreaDrawing::bounds() const
{
    // Starts from a null rect, which united() ignores, so the result covers only the parts
    // present. A drawing with no parts stays null and is returned without padding.
    QRect r;
    if (!outline.isEmpty())
        r = r.united(outline.boundingRect());
    if (!circle.isNull())
        r = r.united(circle);
    for (const QLine &l : lines)
        r = r.united(QRect(l.p1(), l.p2()).normalized());
    // The pen is two pixels wide: a pixel either side of each line.
    return r.isNull() ? r : r.adjusted(-1, -1, 1, 1);
}

AreaFigure areaFigure(const QString &id)
{
    if (id == QLatin1String("RTfyrkant"))
        return AreaFigure::Rectangle;
    if (id == QLatin1String("RTtrekant"))
        return AreaFigure::Triangle;
    if (id == QLatin1String("RTpusselbit"))
        return AreaFigure::Steps;
    if (id == QLatin1String("RTcirk"))
        return AreaFigure::Circle;
    // For any other id, questionCount gives 0 and question() returns a question with only its
    // number set.
    return AreaFigure::None;
}

int AreaRules::questionCount(AreaFigure figure)
{
    switch (figure) {
    case AreaFigure::Rectangle: return 6;
    case AreaFigure::Triangle: return 5;
    case AreaFigure::Steps: return 4;
    case AreaFigure::Circle: return 5;
    case AreaFigure::None: break;
    }
    return 0;
}

int AreaRules::scale(AreaFigure figure)
{
    // The largest figure of each room (a 15 m by 10 m rectangle, a triangle on a base of
    // 28 cm, a stepped piece 24 cm wide, a circle 20 cm across) fills most of the area.
    switch (figure) {
    // For example, a 15 m side at 20 pixels a metre is 300 pixels wide.
    case AreaFigure::Rectangle: return 20;
    case AreaFigure::Triangle: return 11;
    case AreaFigure::Steps: return 14;
    case AreaFigure::Circle: return 12;
    case AreaFigure::None: break;
    }
    // None gets the neutral factor 1.
    return 1;
}

QString AreaRules::unit(AreaFigure figure)
{
    return figure == AreaFigure::Rectangle ? QStringLiteral(" m") : QStringLiteral(" cm");
}

QString AreaRules::backgroundPicture(AreaFigure figure)
{
    switch (figure) {
    case AreaFigure::Rectangle: return QStringLiteral("zar301");
    case AreaFigure::Triangle: return QStringLiteral("zar302");
    case AreaFigure::Steps: return QStringLiteral("zar312");
    case AreaFigure::Circle: return QStringLiteral("zar303");
    case AreaFigure::None: break;
    }
    return QString();
}

int AreaRules::drawUpper(int hi)
{
    // Below 2 there is no upper half to draw from, so 1 is returned at once.
    if (hi < 2)
        return 1;
    int k = 0;
    // The draw repeats until k exceeds hi / 2, so for hi = 10 the result is 6 or more.
    do
        k = 1 + platform::Random::instance().next(hi);
    while (k <= hi / 2);
    return k;
}

const QList<WholeTriangle> &AreaRules::triangles()
{
    // Base, height, foot of the height, left and right side. Each is two right triangles
    // with whole sides (5-12-13, 9-12-15, 8-15-17, 6-8-10, ...) back to back, so that the
    // sides, the height and the area shown are all true of the triangle drawn. The height
    // stands inside the base, at least five units from either end, so that its label and
    // its right-angle mark both have room.
    static const QList<WholeTriangle> list = {
        {14, 12, 5, 13, 15},  {14, 12, 9, 15, 13},  {16, 15, 8, 17, 17},  {18, 12, 9, 15, 15},
        {21, 12, 5, 13, 20},  {21, 12, 16, 20, 13}, {21, 8, 6, 10, 17},   {21, 8, 15, 17, 10},
        {24, 16, 12, 20, 20}, {25, 12, 9, 15, 20},  {25, 12, 16, 20, 15}, {28, 15, 8, 17, 25},
        {28, 15, 20, 25, 17},
    };
    return list;
}

AreaRules::AreaRules(AreaFigure figure) : m_figure(figure)
{
    AreaLengths &l = m_lengths;
    switch (figure) {
    case AreaFigure::Rectangle:
        // The side a is above 10 once 5 is added, and b is two thirds of it, truncated: a = 12
        // gives b = 8. The square's side s is drawn separately.
        l.a = drawUpper(10) + 5;
        l.b = 2 * l.a / 3;
        l.s = drawUpper(10);
        break;
    case AreaFigure::Triangle: {
        // One of the whole triangles is picked by an index below the list's size, and its five
        // lengths are copied.
        const WholeTriangle &t = triangles().at(platform::Random::instance().next(int(triangles().size())));
        l.base = t.base;
        l.height = t.height;
        l.foot = t.foot;
        l.left = t.left;
        l.right = t.right;
        break;
    }
    case AreaFigure::Steps:
        // Every steps length follows from an even width. With a = 20 the first piece has b = 12, c
        // = 6 and e = 12. With a2 = 20 the second has b2 = 4, c2 = 8 and e2 = 12.
        l.a = 2 * drawUpper(10);
        l.b = 60 * l.a / 100;
        l.c = 3 * l.a / 10;
        l.e = 6 * l.a / 10;
        l.a2 = 2 * drawUpper(12);
        l.b2 = 20 * l.a2 / 100;
        l.c2 = 4 * l.a2 / 10;
        l.e2 = 6 * l.a2 / 10;
        break;
    case AreaFigure::Circle:
        l.r = drawUpper(10);
        // circleArea is a multiple of 3, so circleArea / 3, the answer to question 5, is always
        // whole.
        l.circleArea = 3 * drawUpper(100);
        break;
    case AreaFigure::None:
        break;
    }
}

// The given lengths are used unchecked; only the fields read by the figure's own builder matter.
AreaRules::AreaRules(AreaFigure figure, const AreaLengths &lengths) : m_figure(figure), m_lengths(lengths) {}

// An n beyond questionCount is not rejected: it falls into the builder's default branch or parity
// test, and the number is set here after dispatch.
AreaQuestion AreaRules::question(int n) const
{
    AreaQuestion q;
    switch (m_figure) {
    case AreaFigure::Rectangle: q = rectangle(n); break;
    case AreaFigure::Triangle: q = triangle(n); break;
    case AreaFigure::Steps: q = steps(n); break;
    case AreaFigure::Circle: q = circle(n); break;
    case AreaFigure::None: break;
    }
    q.number = n;
    return q;
}

AreaQuestion AreaRules::rectangle(int n) const
{
    AreaQuestion q;
    // Questions 1 to 3 show the a by b rectangle in red, and 4 to 6 the s by s square in dark
    // green.
    const bool square = n >= 4;
    const int wide = square ? m_lengths.s : m_lengths.a;
    const int high = square ? m_lengths.s : m_lengths.b;
    const int k = scale(m_figure);
    const QPoint c = centre();
    // Centred by subtracting half the scaled size: a 12 by 8 m rectangle at scale 20 is 240 by 160
    // pixels, with its left edge 120 pixels left of the centre.
    const int left = c.x() - wide * k / 2;
    const int top = c.y() - high * k / 2;
    const int right = left + wide * k;
    const int bottom = top + high * k;
    q.drawing.colour = square ? darkGreen : red;
    q.drawing.outline = QPolygon({QPoint(left, bottom), QPoint(left, top), QPoint(right, top), QPoint(right, bottom)});
    q.labelColour = q.drawing.colour;
    const QString u = unit(m_figure);
    // Questions 1 and 4 ask about the figure itself and get no length labels; the others label the
    // width below and the height on the left.
    if (n != 1 && n != 4) {
        q.labels = {
            {number(wide) + u, QPoint((left + right) / 2, bottom), QPointF(0, 1)},
            {number(high) + u, QPoint(left, (top + bottom) / 2), QPointF(-1, 0)},
        };
    }
    switch (n) {
    case 1:
    case 4:
        // Three slots of question lines, with -1 marking an unused slot.
        q.lines = n == 1 ? std::array<int, 3>{0, 1, 2} : std::array<int, 3>{6, 7, -1};
        // These answers are words, which answerFromScreen looks up in AnswerWords under the same
        // code and question number.
        q.answerCode = 502;
        q.answerQuestion = n;
        q.letters = true;
        break;
    case 2:
    case 5:
        q.lines = n == 2 ? std::array<int, 3>{-1, 3, 4} : std::array<int, 3>{3, 4, -1};
        // Perimeter: a 12 by 8 rectangle gives 2 * (12 + 8) = 40.
        q.answer = number(2 * (wide + high));
        q.unit = u;
        break;
    default:
        q.lines = n == 3 ? std::array<int, 3>{-1, 5, -1} : std::array<int, 3>{5, -1, -1};
        // Area, with U+00B2 (superscript two) appended to the unit: 12 by 8 gives 96.
        q.answer = number(wide * high);
        q.unit = u + QChar(0xB2);
        break;
    }
    return q;
}

AreaQuestion AreaRules::triangle(int n) const
{
    AreaQuestion q;
    const AreaLengths &l = m_lengths;
    const int k = scale(m_figure);
    const QPoint c = centre();
    // The base lies at the bottom and the apex sits at the top, foot units in from the left. Base
    // 14, height 12 and foot 5 at scale 11 span 154 by 132 pixels, with the apex 55 pixels right
    // of the left corner.
    const int top = c.y() - l.height * k / 2;
    const int baseY = top + l.height * k;
    const int left = c.x() - l.base * k / 2;
    const int right = left + l.base * k;
    const QPoint a(left, baseY);
    const QPoint b(right, baseY);
    const QPoint apex(left + l.foot * k, top);
    const QPoint foot(apex.x(), baseY);
    q.drawing.colour = yellow;
    q.labelColour = yellow;
    q.drawing.outline = QPolygon({a, apex, b});
    // With base 14 and foot 5, the right part is 9 wide, so the mark goes left (side -10) and the
    // height's label points right.
    const bool rightIsWider = l.base - l.foot >= l.foot;
    if (n >= 2) {
        // The height, and its right-angle mark on the narrower side, where the height's
        // label does not go.
        const int side = rightIsWider ? -10 : 10;
        q.drawing.lines = {QLine(apex, foot), QLine(foot + QPoint(side, 0), foot + QPoint(side, -10)),
                           QLine(foot + QPoint(side, -10), foot + QPoint(0, -10))};
        const QString u = unit(m_figure);
        // Question 1 shows only the outline, questions 2 and 3 name the sides by the letters A to
        // D, and 4 and 5 show the lengths.
        const bool letters = n <= 3;
        // The height's label sits a quarter of the height above the base.
        const QPoint heightAt(apex.x(), baseY - l.height * k / 4);
        q.labels = {
            {letters ? QStringLiteral("A") : number(l.base) + u, middle(a, b), QPointF(0, 1)},
            {letters ? QStringLiteral("C") : number(l.left) + u, middle(a, apex), outwardOf(a, apex)},
            {letters ? QStringLiteral("B") : number(l.right) + u, middle(apex, b), outwardOf(apex, b)},
            {letters ? QStringLiteral("D") : number(l.height) + u, heightAt, QPointF(rightIsWider ? 1 : -1, 0)},
        };
    }
    switch (n) {
    case 1:
        q.lines = {0, 1, 2};
        q.answerCode = 503;
        q.answerQuestion = 1;
        q.letters = true;
        break;
    case 2:
        q.lines = {3, 4, -1};
        q.answer = QStringLiteral("D");
        q.letters = true;
        break;
    case 3:
        q.lines = {3, 5, -1};
        q.answer = QStringLiteral("A");
        q.letters = true;
        break;
    case 4:
        q.lines = {6, 7, -1};
        // For {14, 12, 5, 13, 15} the perimeter is 14 + 13 + 15 = 42, and the area below is 14 *
        // 12 / 2 = 84.
        q.answer = number(l.base + l.left + l.right);
        q.unit = unit(m_figure);
        break;
    default:
        q.lines = {8, 9, -1};
        q.answer = number(l.base * l.height / 2);
        q.unit = unit(m_figure) + QChar(0xB2);
        break;
    }
    return q;
}

AreaQuestion AreaRules::steps(int n) const
{
    AreaQuestion q;
    // Questions 1 and 2 use the first piece's lengths; 3 and 4 use the second's.
    const bool first = n <= 2;
    const AreaLengths &l = m_lengths;
    const int a = first ? l.a : l.a2;
    const int b = first ? l.b : l.b2;
    const int c = first ? l.c : l.c2;
    const int e = first ? l.e : l.e2;
    const int k = scale(m_figure);
    const QPoint mid = centre();
    const int left = mid.x() - a * k / 2;
    // The piece is centred on its width a and its height e.
    const int top = mid.y() - e * k / 2;
    // A point of the piece, in units from its top-left corner; halves fall on whole pixels
    // because the scale is even.
    const auto at = [&](double x, double y) { return QPoint(left + int(x * k), top + int(y * k)); };
    const QString u = unit(m_figure);
    q.drawing.colour = first ? red : yellow;
    q.labelColour = q.drawing.colour;
    if (first) {
        // A low step on the left, c high and b wide, and a tall block on the right.
        q.drawing.outline = QPolygon({at(0, e), at(0, e - c), at(b, e - c), at(b, 0), at(a, 0), at(a, e)});
        q.labels = {
            {number(a) + u, at(a / 2.0, e), QPointF(0, 1)},
            {number(b) + u, at(b / 2.0, e - c), QPointF(0, -1)},
            {number(c) + u, at(0, e - c / 2.0), QPointF(-1, 0)},
            {number(e) + u, at(a, e / 2.0), QPointF(1, 0)},
        };
    } else {
        // Two pillars, b wide on the left, with a square notch c by c between them.
        q.drawing.outline = QPolygon(
            {at(0, e), at(0, 0), at(b, 0), at(b, c), at(b + c, c), at(b + c, 0), at(a, 0), at(a, e)});
        q.labels = {
            {number(a) + u, at(a / 2.0, e), QPointF(0, 1)},
            {number(b) + u, at(b / 2.0, 0), QPointF(0, -1)},
            // The notch's width inside it under the opening, its depth low on its wall,
            // so that the two stand clear of each other and of the pillar's width.
            {number(c) + u, at(b + c / 2.0, 0), QPointF(0, 1)},
            {number(e) + u, at(a, e / 2.0), QPointF(1, 0)},
            {number(c) + u, at(b + c, c * 0.75), QPointF(-1, 0)},
        };
    }
    // Odd questions ask for the perimeter and even ones for the area.
    const bool perimeter = n % 2 == 1;
    q.lines = perimeter ? std::array<int, 3>{0, 1, -1} : std::array<int, 3>{2, 3, -1};
    q.unit = perimeter ? u : u + QChar(0xB2);
    // The first piece is the a by e rectangle minus the empty (e - c) by b corner: a = 20, b = 12,
    // c = 6 and e = 12 give 240 - 72 = 168, with perimeter 2 * (20 + 12) = 64. The second piece
    // loses a c by c notch, whose walls add 2c to the perimeter: a = 20, c = 8 and e = 12 give 240
    // - 64 = 176 and 2 * (20 + 12 + 8) = 80.
    if (first)
        q.answer = number(perimeter ? 2 * (a + e) : a * e - (e - c) * b);
    else
        q.answer = number(perimeter ? 2 * (a + e + c) : a * e - c * c);
    return q;
}

AreaQuestion AreaRules::circle(int n) const
{
    AreaQuestion q;
    const AreaLengths &l = m_lengths;
    const int k = scale(m_figure);
    const QPoint c = centre();
    q.drawing.colour = yellow;
    q.labelColour = yellow;
    q.drawing.centreDot = true;
    const QString u = unit(m_figure);
    const QString squared = QString(QChar(0xB2));
    if (n == 5) {
        // Another circle, known by its area alone: its radius is drawn and named r.
        const int radius = int(std::lround(k * std::sqrt(l.circleArea / 3.0)));
        q.drawing.circle = QRect(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
        q.drawing.lines = {QLine(c, c + QPoint(radius, 0))};
        q.labels = {{QStringLiteral("r"), c + QPoint(radius / 2, 0), QPointF(0, -1)}};
        q.lines = {7, 8, 9};
        // The area goes into the question text as a number followed by m, superscript two and a
        // question mark.
        q.suffix2 = QLatin1Char(' ') + number(l.circleArea) + QStringLiteral(" m") + squared + QLatin1Char('?');
        // The answer is r squared with 3 for pi, so 27 gives 9, always in square metres whatever
        // the room's unit.
        q.answer = number(l.circleArea / 3);
        q.unit = QStringLiteral(" m") + squared;
        return q;
    }
    // The other questions use a radius of r units; from question 2 on, the diameter is drawn and
    // labelled with 2r.
    const int radius = l.r * k;
    q.drawing.circle = QRect(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    if (n >= 2) {
        q.drawing.lines = {QLine(c.x() - radius, c.y(), c.x() + radius, c.y())};
        q.labels = {{QStringLiteral("D = ") + number(2 * l.r) + u, c + QPoint(radius / 2, 0), QPointF(0, 1)}};
    }
    switch (n) {
    case 1:
        q.lines = {0, 1, -1};
        q.answerCode = 505;
        q.answerQuestion = 1;
        q.letters = true;
        break;
    case 2:
        q.lines = {2, -1, -1};
        q.answer = number(l.r);
        q.unit = u;
        break;
    case 3:
        // With 3 for pi.
        q.lines = {3, 4, -1};
        // r = 4 gives 3 * 8 = 24.
        q.answer = number(3 * 2 * l.r);
        q.unit = u;
        break;
    default:
        q.lines = {5, 6, -1};
        // r = 4 gives 3 * 16 = 48.
        q.answer = number(3 * l.r * l.r);
        q.unit = u + squared;
        break;
    }
    return q;
}

QString AreaRules::answerFromScreen(AreaFigure figure, int question, const QStringList &labels,
                                    const QStringList &questionLines, const QString &language)
{
    // firstNumber gives -1 for a label without digits, and so does a missing label, which value()
    // returns as an empty string.
    const auto label = [&](int i) { return firstNumber(labels.value(i)); };
    // Only the first listed answer word is used.
    const auto name = [&](int code, int q) { return core::AnswerWords::answers(language, code, q).value(0); };
    // Any -1 means a length could not be read, and the answer is then left empty.
    const auto known = [](std::initializer_list<int> values) {
        for (int v : values)
            if (v < 0)
                return false;
        return true;
    };
    const auto whole = [](int v) { return QString::number(v); };
    switch (figure) {
    case AreaFigure::Rectangle: {
        if (question == 1 || question == 4)
            return name(502, question);
        const int w = label(0);
        const int h = label(1);
        if (!known({w, h}))
            return {};
        return whole(question == 2 || question == 5 ? 2 * (w + h) : w * h);
    }
    case AreaFigure::Triangle: {
        if (question == 1)
            return name(503, 1);
        // The letter on the height (the fourth label) and on the base (the first).
        if (question == 2)
            return labels.value(3);
        if (question == 3)
            return labels.value(0);
        const int base = label(0), left = label(1), right = label(2), height = label(3);
        if (!known({base, left, right, height}))
            return {};
        return whole(question == 4 ? base + left + right : base * height / 2);
    }
    case AreaFigure::Steps: {
        const int a = label(0), b = label(1), c = label(2), e = label(3);
        if (!known({a, b, c, e}))
            return {};
        // Same formulas as steps(): label 3 is e for both pieces, and label 2 is c for the second
        // piece.
        if (question <= 2)
            return whole(question == 1 ? 2 * (a + e) : a * e - (e - c) * b);
        return whole(question == 3 ? 2 * (a + e + c) : a * e - c * c);
    }
    case AreaFigure::Circle: {
        if (question == 1)
            return name(505, 1);
        if (question == 5) {
            // Question 5 has no length label, so the area is taken as the last number on the
            // second question line.
            const QList<int> found = numbersIn(questionLines.value(1));
            return found.isEmpty() ? QString() : whole(found.last() / 3);
        }
        const int d = label(0);
        if (d < 0)
            return {};
        // The label reads "D = " and the diameter, so the first number is d; question 3 uses 3 *
        // d, which equals 3 * 2r.
        const int r = d / 2;
        return whole(question == 2 ? r : question == 3 ? 3 * d : 3 * r * r);
    }
    case AreaFigure::None: break;
    }
    return {};
}

QString areaAnswerText(const QString &typed)
{
    // Keeps at most 50 characters, then drops the last space and everything after it: "42 cm"
    // gives "42", and text without a space stays whole.
    QString text = typed.left(50);
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    if (blank >= 0)
        text.truncate(blank);
    return text;
}

int firstNumber(const QString &text)
{
    // "12 cm" gives 12 and "C" gives -1.
    const QList<int> found = numbersIn(text);
    return found.isEmpty() ? -1 : found.first();
}

} // namespace rooms
