#include "platform/Random.h"
#include "rooms/geometry/vink/VinkLook.h"
#include "rooms/geometry/vink/VinkRules.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <numbers>

using namespace rooms;
namespace look = rooms::vinklook;

namespace {
// The picture at the point `length` from the vertex in the direction of degrees.
QColor colourAt(const QImage &img, int degrees, double length)
{
    const QPointF c = look::vertex(img.size());
    const double a = degrees * std::numbers::pi / 180.0;
    const QPoint at = (c + QPointF(std::cos(a) * length, -std::sin(a) * length)).toPoint();
    return img.pixelColor(at);
}

QImage drawn(int degrees)
{
    QImage img(look::bigSize, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    look::paintAngle(p, img.size(), degrees);
    return img;
}

bool isSector(const QColor &c) { return c == look::sectorFill; }
bool isBlack(const QColor &c) { return c == QColor(Qt::black); }
} // namespace

class TestVinkRules : public QObject {
    Q_OBJECT
private slots:
    void judgedWithinTenDegrees_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // Both ends of each room's range: exactly 10 off is right, 11 off is wrong.
        QTest::newRow("5, answer 0") << 5 << "0" << true;
        QTest::newRow("5, answer 15") << 5 << "15" << true;
        QTest::newRow("5, answer 16") << 5 << "16" << false;
        QTest::newRow("90, answer 80") << 90 << "80" << true;
        QTest::newRow("90, answer 100") << 90 << "100" << true;
        QTest::newRow("90, answer 79") << 90 << "79" << false;
        QTest::newRow("90, answer 101") << 90 << "101" << false;
        QTest::newRow("10, answer 0") << 10 << "0" << true;
        QTest::newRow("10, answer 20") << 10 << "20" << true;
        QTest::newRow("10, answer 21") << 10 << "21" << false;
        QTest::newRow("180, answer 170") << 180 << "170" << true;
        QTest::newRow("180, answer 190") << 180 << "190" << true;
        QTest::newRow("180, answer 169") << 180 << "169" << false;
        QTest::newRow("180, answer 191") << 180 << "191" << false;
        // A decimal estimate is a real number against the same bounds, with either sign.
        QTest::newRow("decimal point inside") << 45 << "55.0" << true;
        QTest::newRow("decimal comma just outside") << 45 << "55,5" << false;
        QTest::newRow("decimal below") << 45 << "34.9" << false;
        QTest::newRow("decimal comma inside") << 45 << "35,0" << true;
        QTest::newRow("blanks around") << 45 << " 45 " << true;
        // Whatever is no number is wrong, never read as 0 or as its first digits.
        QTest::newRow("empty") << 5 << "" << false;
        QTest::newRow("blanks only") << 5 << "   " << false;
        QTest::newRow("two numbers") << 45 << "4 5" << false;
        QTest::newRow("sign") << 45 << "+45" << false;
        QTest::newRow("signs only") << 5 << "!#" << false;
        QTest::newRow("two decimal signs") << 45 << "4.5.0" << false;
        QTest::newRow("master answer") << 120 << "ravun4" << true;
    }
    void judgedWithinTenDegrees()
    {
        QFETCH(int, angle);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QCOMPARE(VinkRules::judge(typed, angle, QStringLiteral("ravun4")).right, right);
        // Without a master answer, the same estimate is judged the same.
        if (typed != QLatin1String("ravun4"))
            QCOMPARE(VinkRules::judge(typed, angle, QString()).right, right);
    }

    void drawsReachBothEndsOfTheRange()
    {
        QCOMPARE(VinkRules::angleOfDraw(90, VinkRules::lowestDraw), 5);
        QCOMPARE(VinkRules::angleOfDraw(90, VinkRules::highestDraw), 90);
        QCOMPARE(VinkRules::angleOfDraw(180, VinkRules::lowestDraw), 10);
        QCOMPARE(VinkRules::angleOfDraw(180, VinkRules::highestDraw), 180);
        QCOMPARE(VinkRules(90).smallestAngle(), 5);
        QCOMPARE(VinkRules(180).smallestAngle(), 10);
    }

    // Over many seeds every angle is in the room's range and never degenerate, the six
    // questions come and stop, and the solver's answers are judged as they mean to be.
    void manySeedsGivePlayableAngles()
    {
        for (int maxAngle : {90, 180}) {
            int lowest = 1000;
            int highest = 0;
            for (std::uint32_t seed = 1; seed <= 10000; ++seed) {
                platform::Random::instance().seed(seed);
                VinkRules rules(maxAngle);
                for (int q = 1; q <= VinkRules::questionCount; ++q) {
                    rules.advance();
                    QCOMPARE(rules.question(), q);
                    const int a = rules.angle();
                    if (a < rules.smallestAngle() || a > maxAngle || a <= 0)
                        QFAIL(qPrintable(QString("seed %1: angle %2 outside 1..%3").arg(seed).arg(a).arg(maxAngle)));
                    if (!VinkRules::judge(rules.answerFor(true), a, QString()).right
                        || VinkRules::judge(rules.answerFor(false), a, QString()).right)
                        QFAIL(qPrintable(QString("seed %1: solver answers for %2 judged wrongly").arg(seed).arg(a)));
                    lowest = std::min(lowest, a);
                    highest = std::max(highest, a);
                }
                QVERIFY(rules.lastQuestion());
                const int last = rules.angle();
                rules.advance(); // there is no seventh angle
                QCOMPARE(rules.question(), VinkRules::questionCount);
                QCOMPARE(rules.angle(), last);
            }
            QCOMPARE(lowest, VinkRules(maxAngle).smallestAngle());
            QCOMPARE(highest, maxAngle);
        }
    }

    // The angle seen is the angle asked: both arms equally long, the sector filled
    // between them and nothing drawn outside them.
    void pictureShowsTheAngle_data()
    {
        QTest::addColumn<int>("degrees");
        for (int d : {5, 10, 45, 89, 90, 91, 135, 179, 180})
            QTest::newRow(qPrintable(QString::number(d))) << d;
    }
    void pictureShowsTheAngle()
    {
        QFETCH(int, degrees);
        const QImage img = drawn(degrees);
        const QSize size = img.size();
        const QPointF c = look::vertex(size);
        const QPointF end = look::armEnd(size, degrees);
        const double seen = std::atan2(c.y() - end.y(), end.x() - c.x()) * 180.0 / std::numbers::pi;
        QVERIFY2(std::abs(seen - degrees) < 0.01, qPrintable(QString::number(seen)));
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(4, 4, -4, -4).contains(end));
        const double r = look::armLength(size);
        QVERIFY(r > 120); // large on the screen, whatever the angle
        // Inside the sector, beyond the vertex mark: the fill.
        QVERIFY(isSector(colourAt(img, degrees / 2, r * 0.6)));
        QVERIFY(isSector(colourAt(img, degrees / 2, r * 0.95)));
        // Outside it, on either side and beyond the arc: black.
        QVERIFY(isBlack(colourAt(img, degrees + 8, r * 0.6)));
        QVERIFY(isBlack(colourAt(img, -8, r * 0.6)));
        QVERIFY(isBlack(colourAt(img, degrees / 2, r * 1.08)));
        // The lower half below the horizontal arm stays free for the true size.
        QVERIFY(isBlack(img.pixelColor(int(c.x()) + 40, int(c.y()) + 40)));
    }

    void nothingIsDrawnForNoAngle()
    {
        const QImage img = drawn(0);
        for (int y = 0; y < img.height(); y += 7)
            for (int x = 0; x < img.width(); x += 7)
                QVERIFY(isBlack(img.pixelColor(x, y)));
    }
};

QTEST_MAIN(TestVinkRules)
#include "tst_vinkrules.moc"
