#include "TestSupport.h"
#include "core/AnswerWords.h"
#include "platform/Random.h"
#include "rooms/geometry/area/AreaRules.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace rooms;

Q_DECLARE_METATYPE(rooms::AreaFigure)

namespace {

const QStringList languages = {"swe", "dan", "nor", "eng", "ger", "fre", "isl"};
const QList<AreaFigure> figures = {AreaFigure::Rectangle, AreaFigure::Triangle, AreaFigure::Steps, AreaFigure::Circle};

// Twice the area of a polygon (the shoelace formula), exact for whole pixels.
long long doubleArea(const QPolygon &poly)
{
    long long sum = 0;
    for (qsizetype i = 0; i < poly.size(); ++i) {
        const QPoint a = poly.at(i);
        const QPoint b = poly.at((i + 1) % poly.size());
        sum += static_cast<long long>(a.x()) * b.y() - static_cast<long long>(b.x()) * a.y();
    }
    return std::llabs(sum);
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0);
    const QPointF q = a + d * t;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// The points a label can measure between: the figure's corners and the ends of its lines.
QList<QPoint> pointsOf(const AreaDrawing &d)
{
    QList<QPoint> pts(d.outline.begin(), d.outline.end());
    for (const QLine &l : d.lines)
        pts << l.p1() << l.p2();
    return pts;
}

// Whether a length label stands on a stretch of the drawing that is value units long:
// some two points of the drawing with the label's point between them, value times the
// scale apart.
bool measures(const AreaDrawing &d, const AreaLabel &label, int value, int scale)
{
    const QList<QPoint> pts = pointsOf(d);
    for (qsizetype i = 0; i < pts.size(); ++i)
        for (qsizetype j = i + 1; j < pts.size(); ++j) {
            const QPointF a = pts.at(i), b = pts.at(j);
            if (std::abs(std::hypot(b.x() - a.x(), b.y() - a.y()) - value * scale) > 1e-6)
                continue;
            if (distanceToSegment(label.at, a, b) <= 1.0)
                return true;
        }
    return false;
}

QString issue(AreaFigure f, int seed, int q, const QString &what)
{
    return QStringLiteral("figure %1 seed %2 question %3: %4").arg(int(f)).arg(seed).arg(q).arg(what);
}

// Everything a visit asks must be answerable from what the screen shows, in a form the
// answer box can take, with the figure drawn to scale inside its part of the picture.
// Returns the first fault, or an empty text.
QString checkVisit(const AreaRules &rules, int seed)
{
    const AreaFigure f = rules.figure();
    const int scale = AreaRules::scale(f);
    for (int q = 1; q <= rules.questionCount(); ++q) {
        const AreaQuestion question = rules.question(q);
        if (question.number != q)
            return issue(f, seed, q, "wrong number");
        const QRect bounds = question.drawing.bounds();
        if (bounds.isNull() || !AreaRules::drawArea().contains(bounds))
            return issue(f, seed, q, QString("drawn off its area at %1,%2 %3x%4")
                                         .arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height()));
        QStringList labels;
        for (const AreaLabel &l : question.labels)
            labels << l.text;
        if (labels.size() > 5)
            return issue(f, seed, q, "more labels than the room has");
        QStringList lines = {"line", QString("line") + question.suffix2, "line"};
        // Every length written on the figure is that many units of the drawing.
        for (const AreaLabel &l : question.labels) {
            const int value = firstNumber(l.text);
            if (value >= 0 && !l.text.startsWith("D = ") && !measures(question.drawing, l, value, scale))
                return issue(f, seed, q, "label " + l.text + " does not measure its side");
            if (value >= 0 && l.text.startsWith("D = ")
                && question.drawing.circle.width() != value * scale)
                return issue(f, seed, q, "the diameter is not drawn to scale");
        }
        if (question.answerCode != 0) {
            if (!question.letters || !question.answer.isEmpty())
                return issue(f, seed, q, "a name question must take letters and the table's words");
            for (const QString &lang : languages) {
                const QStringList words = core::AnswerWords::answers(lang, question.answerCode, question.answerQuestion);
                if (words.isEmpty())
                    return issue(f, seed, q, "no answer word in " + lang);
                for (const QString &w : words)
                    if (w != w.toUpper() || w.contains(' ') || w.size() > 20)
                        return issue(f, seed, q, "the box cannot take " + w);
                if (AreaRules::answerFromScreen(f, q, labels, lines, lang) != words.first())
                    return issue(f, seed, q, "the name is not worked out in " + lang);
            }
            continue;
        }
        const QString answer = question.answer;
        if (question.letters) {
            if (answer.size() != 1 || !answer.at(0).isUpper())
                return issue(f, seed, q, "a letter question must have one capital letter");
        } else {
            static const QRegularExpression whole("^[1-9][0-9]{0,4}$");
            if (!whole.match(answer).hasMatch())
                return issue(f, seed, q, "answer '" + answer + "' is not a whole number the box takes");
            if (question.unit.isEmpty())
                return issue(f, seed, q, "a number without its unit");
        }
        if (AreaRules::answerFromScreen(f, q, labels, lines, "eng") != answer)
            return issue(f, seed, q, "not computable from the screen: " + labels.join('|'));
    }
    return {};
}

} // namespace

class TestAreaRules : public QObject {
    Q_OBJECT

private slots:
    void init() { testsupport::initTest(); }

    void ids()
    {
        QCOMPARE(areaFigure("RTfyrkant"), AreaFigure::Rectangle);
        QCOMPARE(areaFigure("RTtrekant"), AreaFigure::Triangle);
        QCOMPARE(areaFigure("RTpusselbit"), AreaFigure::Steps);
        QCOMPARE(areaFigure("RTcirk"), AreaFigure::Circle);
        QCOMPARE(areaFigure("RTadd"), AreaFigure::None);
        QCOMPARE(AreaRules::questionCount(AreaFigure::Rectangle), 6);
        QCOMPARE(AreaRules::questionCount(AreaFigure::Triangle), 5);
        QCOMPARE(AreaRules::questionCount(AreaFigure::Steps), 4);
        QCOMPARE(AreaRules::questionCount(AreaFigure::Circle), 5);
    }

    // The answers of each figure for a table of lengths, question by question.
    void answers_data()
    {
        QTest::addColumn<AreaFigure>("figure");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QStringList>("expected");
        // rectangle a, b and square s
        QTest::newRow("rectangle 12 x 8, square 7") << AreaFigure::Rectangle << QList<int>{12, 8, 7}
                                                    << QStringList{"", "40", "96", "", "28", "49"};
        QTest::newRow("rectangle 15 x 10, square 10") << AreaFigure::Rectangle << QList<int>{15, 10, 10}
                                                      << QStringList{"", "50", "150", "", "40", "100"};
        QTest::newRow("rectangle 11 x 7, square 6") << AreaFigure::Rectangle << QList<int>{11, 7, 6}
                                                    << QStringList{"", "36", "77", "", "24", "36"};
        // triangle base, height, foot, left, right
        QTest::newRow("triangle 13-14-15") << AreaFigure::Triangle << QList<int>{14, 12, 5, 13, 15}
                                           << QStringList{"", "D", "A", "42", "84"};
        QTest::newRow("triangle on 28") << AreaFigure::Triangle << QList<int>{28, 15, 20, 25, 17}
                                        << QStringList{"", "D", "A", "70", "210"};
        // stepped pieces a, b, c, e, then a2, b2, c2, e2
        QTest::newRow("steps 12 and 14") << AreaFigure::Steps << QList<int>{12, 7, 3, 7, 14, 2, 5, 8}
                                         << QStringList{"38", "56", "54", "87"};
        QTest::newRow("steps 20 and 24") << AreaFigure::Steps << QList<int>{20, 12, 6, 12, 24, 4, 9, 14}
                                         << QStringList{"64", "168", "94", "255"};
        // circle r and the last area
        QTest::newRow("circle r 8, area 153") << AreaFigure::Circle << QList<int>{8, 153}
                                              << QStringList{"", "8", "48", "192", "51"};
        QTest::newRow("circle r 10, area 300") << AreaFigure::Circle << QList<int>{10, 300}
                                               << QStringList{"", "10", "60", "300", "100"};
    }
    void answers()
    {
        QFETCH(AreaFigure, figure);
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, expected);
        AreaLengths l;
        switch (figure) {
        case AreaFigure::Rectangle: l.a = numbers[0], l.b = numbers[1], l.s = numbers[2]; break;
        case AreaFigure::Triangle:
            l.base = numbers[0], l.height = numbers[1], l.foot = numbers[2], l.left = numbers[3], l.right = numbers[4];
            break;
        case AreaFigure::Steps:
            l.a = numbers[0], l.b = numbers[1], l.c = numbers[2], l.e = numbers[3];
            l.a2 = numbers[4], l.b2 = numbers[5], l.c2 = numbers[6], l.e2 = numbers[7];
            break;
        default: l.r = numbers[0], l.circleArea = numbers[1]; break;
        }
        const AreaRules rules(figure, l);
        QCOMPARE(rules.questionCount(), expected.size());
        for (int q = 1; q <= rules.questionCount(); ++q) {
            const AreaQuestion question = rules.question(q);
            QCOMPARE(question.answer, expected.at(q - 1));
            QCOMPARE(question.letters, expected.at(q - 1).isEmpty() || expected.at(q - 1).at(0).isLetter());
        }
        QCOMPARE(checkVisit(rules, 0), QString());
    }

    // The name questions ask the answer-word table, with the design's codes.
    void nameQuestions()
    {
        const AreaRules rect(AreaFigure::Rectangle, AreaLengths{12, 8, 7});
        QCOMPARE(rect.question(1).answerCode, 502);
        QCOMPARE(rect.question(1).answerQuestion, 1);
        QCOMPARE(rect.question(4).answerCode, 502);
        QCOMPARE(rect.question(4).answerQuestion, 4);
        QCOMPARE(AreaRules(AreaFigure::Triangle, AreaLengths()).question(1).answerCode, 503);
        QCOMPARE(AreaRules(AreaFigure::Circle, AreaLengths()).question(1).answerCode, 505);
        QCOMPARE(AreaRules::answerFromScreen(AreaFigure::Rectangle, 4, {}, {}, "ger"), QString("QUADRAT"));
        QCOMPARE(AreaRules::answerFromScreen(AreaFigure::Circle, 1, {}, {}, "isl"), QString("HRINGUR"));
        // A French pupil may write the accent.
        QVERIFY(core::AnswerWords::answers("fre", 502, 4).contains("CARRÉ"));
    }

    // The figures are drawn to scale: a rectangle of 15 by 10 m is 300 by 200 pixels and
    // its drawn area is the true area in square pixels; a triangle's sides, base and height
    // are each their length times the scale.
    void drawnToScale()
    {
        const AreaRules rect(AreaFigure::Rectangle, AreaLengths{15, 10, 6});
        const AreaQuestion q2 = rect.question(2);
        QCOMPARE(q2.drawing.outline.boundingRect().size(), QSize(301, 201)); // corners inclusive
        QCOMPARE(doubleArea(q2.drawing.outline), 2LL * 150 * 20 * 20);
        QCOMPARE(q2.drawing.colour, QColor(255, 0, 0));
        const AreaQuestion q5 = rect.question(5);
        QCOMPARE(doubleArea(q5.drawing.outline), 2LL * 36 * 20 * 20);
        QCOMPARE(q5.drawing.colour, QColor(0, 128, 64));
        QCOMPARE(q5.labels.size(), 2);
        QCOMPARE(q5.labels.at(0).text, QString("6 m"));

        AreaLengths t;
        t.base = 21, t.height = 12, t.foot = 5, t.left = 13, t.right = 20;
        const AreaQuestion tri = AreaRules(AreaFigure::Triangle, t).question(4);
        QCOMPARE(doubleArea(tri.drawing.outline), 2LL * 126 * 11 * 11);
        const QList<QString> texts = {tri.labels[0].text, tri.labels[1].text, tri.labels[2].text, tri.labels[3].text};
        QCOMPARE(texts, (QList<QString>{"21 cm", "13 cm", "20 cm", "12 cm"}));
        // The height stands upright on the base, five units from its left end.
        const QLine height = tri.drawing.lines.first();
        QCOMPARE(height.dx(), 0);
        QCOMPARE(std::abs(height.dy()), 12 * 11);
        QCOMPARE(height.p1().x() - tri.drawing.outline.first().x(), 5 * 11);

        AreaLengths s;
        s.a = 12, s.b = 7, s.c = 3, s.e = 7, s.a2 = 14, s.b2 = 2, s.c2 = 5, s.e2 = 8;
        const AreaRules steps(AreaFigure::Steps, s);
        QCOMPARE(doubleArea(steps.question(2).drawing.outline), 2LL * 56 * 14 * 14);
        QCOMPARE(doubleArea(steps.question(4).drawing.outline), 2LL * 87 * 14 * 14);
        QCOMPARE(steps.question(3).labels.size(), 5);

        AreaLengths c;
        c.r = 9, c.circleArea = 243;
        const AreaRules circle(AreaFigure::Circle, c);
        QCOMPARE(circle.question(2).drawing.circle.width(), 18 * 12);
        QCOMPARE(circle.question(2).labels.first().text, QString("D = 18 cm"));
        QCOMPARE(circle.question(5).suffix2, QString(" 243 m²?"));
        // The last circle is 9 m across its radius: 81 = 243 / 3.
        QCOMPARE(circle.question(5).drawing.lines.first().dx(), 9 * 12);
    }

    // Each triangle of the room is a real one: its sides, height and base fit together
    // and its area is a whole number.
    void wholeTriangles()
    {
        for (const WholeTriangle &t : AreaRules::triangles()) {
            const QString name = QString("%1 %2 %3").arg(t.base).arg(t.height).arg(t.foot);
            QVERIFY2(t.left * t.left == t.foot * t.foot + t.height * t.height, qPrintable(name));
            QVERIFY2(t.right * t.right == (t.base - t.foot) * (t.base - t.foot) + t.height * t.height, qPrintable(name));
            QVERIFY2(t.base * t.height % 2 == 0, qPrintable(name));
            QVERIFY2(t.foot >= 5 && t.base - t.foot >= 5, qPrintable(name));
        }
    }

    // What the room reads from a typed answer: the text before its last blank.
    void answerText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        QTest::newRow("number") << "84" << "84";
        QTest::newRow("number and unit") << "84 CM" << "84";
        QTest::newRow("two blanks keep one") << "84  CM" << "84 ";
        QTest::newRow("trailing blank") << "84 " << "84";
        QTest::newRow("word") << "RECTANGLE" << "RECTANGLE";
        QTest::newRow("leading blank") << " 84" << "";
        QTest::newRow("cut to 50") << QString(60, 'A') << QString(50, 'A');
    }
    void answerText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, read);
        QCOMPARE(areaAnswerText(typed), read);
    }

    // The design's way of drawing hi div 2 + 1 .. hi gives every value of that range.
    void upperHalf()
    {
        platform::Random::instance().seed(3);
        QSet<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = AreaRules::drawUpper(12);
            QVERIFY(v >= 7 && v <= 12);
            seen << v;
        }
        QCOMPARE(seen.size(), 6);
    }

    // 10,000 visits to each room: no question that cannot be answered from the screen,
    // no answer the box cannot take, no figure drawn off its area or off its lengths; and
    // every length the room can draw turns up.
    void propertyRun_data()
    {
        QTest::addColumn<AreaFigure>("figure");
        QTest::newRow("room 5, rectangle and square") << AreaFigure::Rectangle;
        QTest::newRow("room 20, triangle") << AreaFigure::Triangle;
        QTest::newRow("room 35, stepped pieces") << AreaFigure::Steps;
        QTest::newRow("room 62, circle") << AreaFigure::Circle;
    }
    void propertyRun()
    {
        QFETCH(AreaFigure, figure);
        QSet<QString> variety;
        for (int seed = 1; seed <= 10000; ++seed) {
            platform::Random::instance().seed(std::uint32_t(seed));
            const AreaRules rules(figure);
            const QString fault = checkVisit(rules, seed);
            if (!fault.isEmpty())
                QFAIL(qPrintable(fault));
            const AreaLengths &l = rules.lengths();
            variety << QString("%1 %2 %3 %4 %5 %6").arg(l.a).arg(l.s).arg(l.base * 100 + l.foot).arg(l.a2).arg(l.r)
                           .arg(l.circleArea);
        }
        const int expected = figure == AreaFigure::Rectangle ? 25    // five rectangles, five squares
                             : figure == AreaFigure::Triangle ? 13  // the whole table
                             : figure == AreaFigure::Steps ? 30     // five pieces, six pieces
                                                           : 250;   // five radii, fifty areas
        QCOMPARE(variety.size(), expected);
    }
};

QTEST_MAIN(TestAreaRules)
#include "tst_arearules.moc"
