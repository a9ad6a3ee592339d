/*
 * Tests TClock, an analogue clock control. It checks the default properties and the pure
 * hand-angle computation from a QTime. It checks that hour and minute offsets shift the time taken
 * from platform::TimeSource, and that a stopped time overrides both the source and the offsets
 * until it is cleared with a null QTime. The remaining tests cover drawing and the repaint timer.
 * Live-time comparisons allow 2 s because the test and the clock read the source separately.
 */
#include "controls/CClock.h"
#include "helper_controls.h"

#include "TestSupport.h"
#include "platform/Time.h"

#include <QTest>

class TestClock : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::initTest(); }

    void defaults();
    void handAngles_data();
    void handAngles();
    void offsetsShiftTheTime();
    void stoppedClockKeepsItsTime();
    void drawsTheTimeAndItsSecondHand();
    void repaintsEverySecond();
};

void TestClock::defaults()
{
    TClock c;
    QCOMPARE(c.size(), QSize(66, 66));
    QCOMPARE(c.clkFaceColor(), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(c.clkArrowColor(), QColor(Qt::black));
    QVERIFY(c.secArrow());
    QCOMPARE(c.difHour(), 0);
    QCOMPARE(c.difMinute(), 0);
}

void TestClock::handAngles_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<double>("hour");
    QTest::addColumn<double>("minute");
    QTest::addColumn<double>("second");
    QTest::newRow("noon") << QTime(12, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("three") << QTime(3, 0) << 90.0 << 0.0 << 0.0;
    // Worked numbers: the hour hand is 6.5042 h x 30 = 195.125, the minute hand is 30.25 min x 6 =
    // 181.5, and the second hand is 15 x 6 = 90.
    QTest::newRow("afternoon half past six") << QTime(18, 30, 15) << 195.125 << 181.5 << 90.0;
    // 11.75 h x 30 = 352.5 and 45 x 6 = 270.
    QTest::newRow("quarter to midnight") << QTime(23, 45) << 352.5 << 270.0 << 0.0;
}

void TestClock::handAngles()
{
    QFETCH(QTime, time);
    const TClock::HandAngles a = TClock::handAngles(time);
    QTEST(a.hour, "hour");
    QTEST(a.minute, "minute");
    QTEST(a.second, "second");
}

void TestClock::offsetsShiftTheTime()
{
    TClock c;
    c.setDifHour(2);
    c.setDifMinute(-30);
    // +2 h and -30 min add up to 90 min ahead of the source time.
    const QTime expected = platform::TimeSource::fromDays(platform::TimeSource::instance().now()).time().addSecs(90 * 60);
    QVERIFY(std::abs(expected.secsTo(c.shownTime())) <= 2);
}

void TestClock::stoppedClockKeepsItsTime()
{
    TClock c;
    c.resize(120, 120);
    c.setDifHour(5);
    // The stopped time is shown as given; the 5-hour offset does not apply to it.
    c.setStoppedAt(QTime(1, 48));
    QCOMPARE(c.shownTime(), QTime(1, 48));
    const QImage stopped = helper::render(&c);
    // The argument is in milliseconds: two hours on the test time source.
    platform::TimeSource::instance().advance(2 * 3600 * 1000);
    QCOMPARE(c.shownTime(), QTime(1, 48));
    QCOMPARE(helper::render(&c), stopped);
    // Given a null time it runs again, with its offsets.
    c.setStoppedAt(QTime());
    const QTime expected = platform::TimeSource::fromDays(platform::TimeSource::instance().now()).time().addSecs(5 * 3600);
    QVERIFY(std::abs(expected.secsTo(c.shownTime())) <= 2);
}

void TestClock::drawsTheTimeAndItsSecondHand()
{
    TClock c;
    c.resize(272, 272);
    c.setClkFaceColor(QColor(230, 210, 160));
    const QImage withSeconds = helper::render(&c);
    // (136, 4) lies on the vertical centre line of the 272-pixel face, near its top edge.
    QCOMPARE(withSeconds.pixel(136, 4), QColor(230, 210, 160).darker(170).rgb()); // the rim at twelve
    c.setSecArrow(false);
    const QImage without = helper::render(&c);
    QVERIFY(withSeconds != without);
    platform::TimeSource::instance().advance(3 * 3600 * 1000); // three hours on: the hour hand moved
    QVERIFY(helper::render(&c) != without);
}

void TestClock::repaintsEverySecond()
{
    // Counts Paint events and returns false so that painting still goes ahead.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    TClock c;
    c.installEventFilter(&counter);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    const int before = counter.paints;
    // QTRY_VERIFY polls up to its default timeout, which leaves room for three once-a-second
    // repaints.
    QTRY_VERIFY(counter.paints >= before + 3);
}

QTEST_MAIN(TestClock)
#include "tst_cclock.moc"
