/*
 * Tests the coordinate-room logic apart from any widget. It covers the pixel scale of a 421x305
 * plane, rounding a click to the nearest grid point, and question generation for both room kinds
 * over 10000 seeds. It also covers parsing of typed points and sight movement held inside the
 * grid. The grid runs from -5 to 5 across and -4 to 4 up, 11 by 9 points.
 */
#include "TestSupport.h"
#include "platform/Random.h"
#include "rooms/geometry/kkd/KKDRules.h"

#include <QSet>
#include <QTest>

using namespace rooms;

// Lets GridPoint be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(rooms::GridPoint)

namespace {
// The room's drawing area: 421 x 305 pixels, 42 across and 38 up to a unit.
const KKDPlane plane(421, 305);
} // namespace

class TestKKDRules : public QObject {
    Q_OBJECT

private slots:
    void init() { testsupport::initTest(); }

    void scale()
    {
        // Ten units span x from -5 to 5 and eight span y from -4 to 4, so 42*10 = 420 and 38*8 =
        // 304 fit inside 421x305 pixels.
        QCOMPARE(plane.unitX(), 42);
        QCOMPARE(plane.unitY(), 38);
        // The origin sits 5 units right and 4 units down from the top-left: 5*42 = 210 and 4*38 =
        // 152.
        QCOMPARE(plane.origin(), QPoint(210, 152));
        QCOMPARE(plane.pixelOf({-5, 4}), QPoint(0, 0));
        QCOMPARE(plane.pixelOf({5, -4}), QPoint(420, 304)); // the last pixel of the area
        // Traced: x = 210 + 3*42 = 336, and y grows downward, so y = 152 + 2*38 = 228.
        QCOMPARE(plane.pixelOf({3, -2}), QPoint(336, 228));
    }

    // A click goes to the nearest grid point; halfway between two, to the right and down.
    void clicks_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<bool>("onPlane");
        QTest::addColumn<GridPoint>("point");
        QTest::newRow("top-left corner") << QPoint(0, 0) << true << GridPoint{-5, 4};
        QTest::newRow("bottom-right corner") << QPoint(420, 304) << true << GridPoint{5, -4};
        // 20 of 42 and 18 of 38 are under half a unit, so the click stays at (-5,4). At 21 and 19,
        // exactly half, it moves one point right and one down, to (-4,3).
        QTest::newRow("just short of halfway") << QPoint(20, 18) << true << GridPoint{-5, 4};
        QTest::newRow("halfway") << QPoint(21, 19) << true << GridPoint{-4, 3};
        QTest::newRow("origin") << QPoint(210, 152) << true << GridPoint{0, 0};
        // 19 pixels right and 18 up from the origin are both under half a unit, so the click still
        // rounds to (0,0).
        QTest::newRow("near the origin") << QPoint(229, 134) << true << GridPoint{0, 0};
        QTest::newRow("right edge, middle") << QPoint(420, 152) << true << GridPoint{5, 0};
        QTest::newRow("bottom edge, left") << QPoint(0, 304) << true << GridPoint{-5, -4};
        // Off the area nearest still clamps to the grid. (-1,100) clamps x to -5, and 52 pixels
        // above the origin is 1.37 units, which rounds to y = 1.
        QTest::newRow("left of the area") << QPoint(-1, 100) << false << GridPoint{-5, 1};
        QTest::newRow("right of the area") << QPoint(421, 100) << false << GridPoint{5, 1};
        QTest::newRow("below the area") << QPoint(100, 305) << false << GridPoint{-3, -4};
    }
    void clicks()
    {
        QFETCH(QPoint, pixel);
        QFETCH(bool, onPlane);
        QFETCH(GridPoint, point);
        QCOMPARE(plane.onPlane(pixel), onPlane);
        const GridPoint got = plane.nearest(pixel);
        QVERIFY2(got == point, qPrintable(QString("(%1,%2)").arg(got.x).arg(got.y)));
    }

    // Both directions over many visits: every target lies on the drawn grid; the pixel
    // of a target and any pixel closer to it than to a neighbour click back to it; the
    // point as the room writes it reads back as the same point.
    void manyVisits_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("room 13") << "RTkoord1";
        QTest::newRow("room 28") << "RTkoord2";
    }
    void manyVisits()
    {
        QFETCH(QString, id);
        const KKDKind kind = kkdKind(id);
        QCOMPARE(kind, id == "RTkoord1" ? KKDKind::Place : KKDKind::Read);
        QSet<QPair<int, int>> seen;
        // Offsets of 20 and 18 pixels are just under half a unit each way, so any such pixel is
        // closer to the target than to a neighbour.
        const int hx = plane.unitX() / 2 - 1;
        const int hy = plane.unitY() / 2 - 1;
        for (quint32 seed = 1; seed <= 10000; ++seed) {
            // Seeding the shared generator makes each of the 10000 runs repeatable.
            platform::Random::instance().seed(seed);
            KKDRules rules(kind);
            for (int q = 1; q <= KKDRules::questionCount; ++q) {
                // Each of questionCount calls must yield a question; the call after the last
                // returns false.
                QVERIFY(rules.nextQuestion());
                const GridPoint t = rules.target();
                QVERIFY2(KKDPlane::onGrid(t), qPrintable(QString("seed %1: (%2,%3)").arg(seed).arg(t.x).arg(t.y)));
                seen.insert({t.x, t.y});
                const QPoint px = plane.pixelOf(t);
                QVERIFY(plane.onPlane(px));
                for (const QPoint d : {QPoint(0, 0), QPoint(-hx, -hy), QPoint(hx, hy), QPoint(hx, -hy), QPoint(-hx, hy)}) {
                    // Offsets that leave the area are skipped; points on the edge have pixels on
                    // its border.
                    if (plane.onPlane(px + d))
                        QVERIFY(plane.nearest(px + d) == t);
                }
                if (kind == KKDKind::Place) {
                    rules.setSight(plane.nearest(px));
                    QVERIFY(rules.sightRight());
                } else {
                    QVERIFY(rules.readRight(KKDRules::pointText(t)));
                    // A point one step to the right, or to the left at the right edge x = 5, must
                    // read as wrong.
                    const GridPoint other{t.x == 5 ? 4 : t.x + 1, t.y};
                    QVERIFY(!rules.readRight(KKDRules::pointText(other)));
                    // x and y the wrong way round is wrong, unless they are the same.
                    QCOMPARE(rules.readRight(KKDRules::pointText({t.y, t.x})), t.x == t.y);
                }
            }
            QVERIFY(!rules.nextQuestion());
        }
        // 11 * 9 = 99 distinct targets across all seeds shows that every grid point can be asked.
        QCOMPARE(seen.size(), 11 * 9); // every grid point can be asked
    }

    void reading_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("read");
        QTest::addColumn<GridPoint>("point");
        // A typed point needs both parentheses, one parting (comma, semicolon, full stop, colon or
        // blanks) and one digit per coordinate with an optional minus sign.
        QTest::newRow("comma") << "(-3,4)" << true << GridPoint{-3, 4};
        QTest::newRow("semicolon") << "(-3;4)" << true << GridPoint{-3, 4};
        QTest::newRow("full stop") << "(3.4)" << true << GridPoint{3, 4};
        QTest::newRow("colon") << "(0:-4)" << true << GridPoint{0, -4};
        QTest::newRow("both negative") << "(-5,-4)" << true << GridPoint{-5, -4};
        QTest::newRow("blank after the comma") << "(-3, 4)" << true << GridPoint{-3, 4};
        QTest::newRow("blanks everywhere") << " ( -3 , 4 ) " << true << GridPoint{-3, 4};
        QTest::newRow("blank alone parts them") << "(-3 4)" << true << GridPoint{-3, 4};
        QTest::newRow("no parentheses") << "-3,4" << false << GridPoint{};
        QTest::newRow("no closing parenthesis") << "(-3,4" << false << GridPoint{};
        QTest::newRow("no opening parenthesis") << "-3,4)" << false << GridPoint{};
        QTest::newRow("nothing between") << "(34)" << false << GridPoint{};
        QTest::newRow("two digits") << "(3,45)" << false << GridPoint{};
        QTest::newRow("decimal comma") << "(2,5,3)" << false << GridPoint{};
        QTest::newRow("decimal point") << "(2.5,3)" << false << GridPoint{};
        QTest::newRow("two partings") << "(3,,4)" << false << GridPoint{};
        QTest::newRow("minus as the parting") << "(3-4)" << false << GridPoint{};
        QTest::newRow("plus sign") << "(+3,4)" << false << GridPoint{};
        QTest::newRow("trailing text") << "(3,4)X" << false << GridPoint{};
        QTest::newRow("empty") << "" << false << GridPoint{};
        QTest::newRow("empty parentheses") << "()" << false << GridPoint{};
        QTest::newRow("minus alone") << "(-,4)" << false << GridPoint{};
    }
    void reading()
    {
        QFETCH(QString, typed);
        QFETCH(bool, read);
        QFETCH(GridPoint, point);
        // Starts at (99,99) and is checked only when reading succeeds, so a failed read may leave
        // it as it is.
        GridPoint got{99, 99};
        QCOMPARE(KKDRules::readPoint(typed, &got), read);
        if (read)
            QVERIFY2(got == point, qPrintable(QString("(%1,%2)").arg(got.x).arg(got.y)));
    }

    void sight()
    {
        KKDRules rules(KKDKind::Place);
        // A new Place rule set starts its sight at the origin.
        QVERIFY(rules.sight() == (GridPoint{0, 0}));
        for (int i = 0; i < 8; ++i)
            rules.moveSight(1, 0);
        // Eight steps right from 0 stop at 5, the grid's right edge.
        QVERIFY(rules.sight() == (GridPoint{5, 0})); // it keeps to the drawn grid
        for (int i = 0; i < 8; ++i)
            rules.moveSight(0, -1);
        QVERIFY(rules.sight() == (GridPoint{5, -4}));
        // Setting the sight clamps each coordinate on its own, so (-9,9) becomes the top-left
        // point (-5,4).
        rules.setSight({-9, 9});
        QVERIFY(rules.sight() == (GridPoint{-5, 4}));
        // The room writes points with a comma and no blanks.
        QCOMPARE(KKDRules::pointText({-5, 4}), QString("(-5,4)"));
    }
};

QTEST_MAIN(TestKKDRules)
#include "tst_kkdrules.moc"
