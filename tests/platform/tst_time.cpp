/*
 * Tests TimeSource's day-number conversions and game time. waitSeconds advances game time by its
 * argument while timers keep firing, yet takes far less real time under test; busyWaitSeconds
 * advances game time without delivering any timer events. advance moves now() forward by a number
 * of milliseconds.
 */
#include "TestSupport.h"
#include "platform/Time.h"

#include <QElapsedTimer>
#include <QTest>

using platform::TimeSource;

class TestTime : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::initTest(); }

    // Days are counted from the date in the last compare, with the time of day as a fraction, so
    // noon adds 0.5.
    void daysSince1899()
    {
        const QDateTime noon(QDate(2000, 1, 1), QTime(12, 0));
        QCOMPARE(TimeSource::toDays(noon), 36526.5);
        QCOMPARE(TimeSource::fromDays(36526.5), noon);
        QCOMPARE(TimeSource::toDays(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    }

    void waitRunsInGameTimeAndKeepsTimersTicking()
    {
        TimeSource &time = TimeSource::instance();
        platform::Timer timer(nullptr, 1000, true);
        int ticks = 0;
        connect(&timer, &platform::Timer::timeout, this, [&] { ++ticks; });
        QElapsedTimer real;
        real.start();
        const qint64 before = time.tickCount();
        // Ten seconds of game time must pass within the 5 real seconds checked below.
        platform::waitSeconds(10);
        QVERIFY(time.tickCount() - before >= 10000);
        QVERIFY2(real.elapsed() < 5000, "a ten-second game wait must not take ten real seconds in tests");
        // A busy machine may delay ticks (on a loaded CI runner, most of them), never add one.
        QVERIFY2(ticks >= 1 && ticks <= 11, qPrintable(QString::number(ticks)));
    }

    void advanceMovesNowForward()
    {
        TimeSource &time = TimeSource::instance();
        const double before = time.now();
        // Three hours is 10,800,000 ms; now() is in days, so it should grow by about 3 / 24 =
        // 0.125.
        time.advance(3 * 3600 * 1000);
        QVERIFY(time.now() - before >= 3.0 / 24.0);
        QVERIFY(time.now() - before < 3.01 / 24.0);
    }

    void timerStoppedInItsOwnHandlerStaysStopped()
    {
        platform::Timer timer(nullptr, 100, true);
        int ticks = 0;
        connect(&timer, &platform::Timer::timeout, this, [&] {
            ++ticks;
            // Without this stop, the one-second wait would deliver several ticks; the stop made
            // inside the handler must hold.
            timer.stop();
        });
        platform::waitSeconds(1);
        QCOMPARE(ticks, 1);
        QVERIFY(!timer.enabled());
    }

    void busyWaitBlocksEventsButReturns()
    {
        platform::Timer timer(nullptr, 100, true);
        int ticks = 0;
        connect(&timer, &platform::Timer::timeout, this, [&] { ++ticks; });
        const qint64 before = TimeSource::instance().tickCount();
        platform::busyWaitSeconds(2);
        QVERIFY(TimeSource::instance().tickCount() - before >= 2000);
        // The two seconds pass, but the busy wait delivers no timer events at all.
        QCOMPARE(ticks, 0);
    }
};

QTEST_MAIN(TestTime)
#include "tst_time.moc"
