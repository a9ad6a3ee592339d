/*
 * Checks MinnasRules directly, with no widgets: room kinds by id, the drawing of two- and
 * three-number tasks over 10000 seeds each, the answers a task accepts, the limit of six tasks,
 * clock readings, the trimming of typed answers, and the stopwatch's seconds and tries. Each
 * random test seeds the shared platform::Random before every draw, so a failing seed named in a
 * message can be drawn again on its own.
 */
#include "platform/Random.h"
#include "rooms/number/minnas/MinnasRules.h"

#include <QRect>
#include <QTest>

using namespace rooms;

namespace {
// Where a flashed number may stand: its label (110 x 70) inside the room, clear of the
// marks down the left and of the question lines from y 361.
const QRect flashArea(90, 90, 540, 271);
// The size of a flashed number label, used with flashArea to check that a label placed at a drawn
// point fits inside.
const QSize numberLabel(110, 70);
} // namespace

class TestMinnasRules : public QObject {
    Q_OBJECT
private slots:
    void roomsByTheirIds()
    {
        QCOMPARE(minnasRoomOf("RTminnas2"), MinnasRoom::Two);
        QCOMPARE(minnasRoomOf("RTminnas3"), MinnasRoom::Three);
        QCOMPARE(minnasRoomOf("RTklockan"), MinnasRoom::Clock);
    }

    // Over many seeds: every kind comes up, the numbers keep to their ranges, a quotient
    // is always whole, the places and times are those the room shows, and the accepted
    // answers are the arithmetic of what was flashed.
    void twoNumbersOverManySeeds()
    {
        // Collects the int value of each kind drawn; all four are expected by the end.
        QSet<int> kinds;
        for (int seed = 0; seed < 10000; ++seed) {
            platform::Random::instance().seed(quint32(seed));
            const MemoryTask t = MinnasRules::drawTwo();
            QCOMPARE(t.flashes.size(), 2);
            kinds.insert(int(t.kind));
            const int a = t.value(0), b = t.value(1);
            // Products use numbers up to 12, the other kinds up to 20.
            const int m = t.kind == MemoryKind::Product ? 12 : 20;
            QVERIFY2(b >= 2 && b <= m, qPrintable(QString("seed %1: b %2").arg(seed).arg(b)));
            if (t.kind == MemoryKind::Quotient) {
                // For a quotient the first number is even, from 4 to 40, and a multiple of the
                // second, so the quotient is whole.
                QVERIFY(a % 2 == 0 && a >= 4 && a <= 40);
                QVERIFY2(a % b == 0, qPrintable(QString("seed %1: %2 / %3").arg(seed).arg(a).arg(b)));
            } else {
                QVERIFY(a >= 2 && a <= m);
            }
            int expected = 0;
            switch (t.kind) {
            case MemoryKind::Sum: expected = a + b; break;
            case MemoryKind::Difference: expected = a - b; break;
            case MemoryKind::Product: expected = a * b; break;
            case MemoryKind::Quotient: expected = a / b; break;
            }
            // The first accepted answer is the plain result. A difference of 17 and 5 gives "12".
            QCOMPARE(t.accepted().first(), QString::number(expected));
            QVERIFY(t.accepted().first().size() <= MinnasRules::answerLength);
            const QPoint p1 = t.flashes[0].place, p2 = t.flashes[1].place;
            QVERIFY(p1.x() >= 120 && p1.x() <= 439 && p1.y() >= 100 && p1.y() <= 279);
            QVERIFY(p2.x() >= 180 && p2.x() <= 499 && p2.y() >= 100 && p2.y() <= 279);
            // The largest second place fits: x 499 + 109 = 608 and y 279 + 69 = 348 stay within
            // flashArea's right edge at 629 and bottom edge at 360.
            QVERIFY(flashArea.contains(QRect(p2, numberLabel)));
            QVERIFY(t.flashes[0].showMs >= 1000 && t.flashes[0].showMs <= 3000);
            QVERIFY(t.flashes[1].showMs >= 1000 && t.flashes[1].showMs <= 2000);
            // A gap between the two, so that two equal numbers are seen as two.
            QVERIFY(t.flashes[1].pauseMs > 0);
        }
        QCOMPARE(kinds, (QSet<int>{1, 2, 3, 4}));
    }

    void threeNumbersOverManySeeds()
    {
        QSet<int> kinds;
        for (int seed = 0; seed < 10000; ++seed) {
            platform::Random::instance().seed(quint32(seed));
            const MemoryTask t = MinnasRules::drawThree();
            QCOMPARE(t.flashes.size(), 3);
            // Three-number tasks are only sums or products, and the loop's end checks that both
            // turn up.
            QVERIFY(t.kind == MemoryKind::Sum || t.kind == MemoryKind::Product);
            kinds.insert(int(t.kind));
            int sum = 0, product = 1;
            for (int i = 0; i < 3; ++i) {
                const Flash &f = t.flashes[i];
                // Values from 2 to 10. Each pause before the second and third number lasts one to
                // three seconds.
                QVERIFY(f.value >= 2 && f.value <= 10);
                QVERIFY(f.showMs >= 1000 && f.showMs <= 3000);
                if (i > 0)
                    QVERIFY(f.pauseMs >= 1000 && f.pauseMs <= 3000);
                QVERIFY(flashArea.contains(QRect(f.place, numberLabel)));
                sum += f.value;
                product *= f.value;
            }
            // Unlike a difference, a three-number task accepts a single answer.
            QCOMPARE(t.accepted(), QStringList{QString::number(t.kind == MemoryKind::Sum ? sum : product)});
        }
        QCOMPARE(kinds.size(), 2);
    }

    void differenceEitherWayRound_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("accepted");
        // The result a - b comes first and its negation second, so equal numbers give "0" twice.
        QTest::newRow("larger first") << 17 << 5 << QStringList{"12", "-12"};
        QTest::newRow("smaller first") << 3 << 20 << QStringList{"-17", "17"};
        QTest::newRow("equal") << 9 << 9 << QStringList{"0", "0"};
    }
    void differenceEitherWayRound()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QStringList, accepted);
        MemoryTask t;
        t.kind = MemoryKind::Difference;
        t.flashes = {Flash{a, {}, 1000, 0}, Flash{b, {}, 1000, 0}};
        QCOMPARE(t.accepted(), accepted);
    }

    void sixTasksAndNoMore()
    {
        platform::Random::instance().seed(7);
        // A new rules object stands before the first task, at 0.
        MinnasRules r(MinnasRoom::Two);
        QCOMPARE(r.task(), 0);
        // Eight advances stop at task 6, the last one.
        for (int i = 1; i <= 8; ++i)
            r.advance();
        QCOMPARE(r.task(), 6);
        QVERIFY(r.lastTask());
        // The answer a pupil types to fail is never accepted.
        QVERIFY(!r.accepted().contains(r.answerFor(false)));
        QCOMPARE(r.answerFor(true), r.accepted().first());
    }

    void clockReadings_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("untilOne");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("sinceTwelve");
        // Readings on a twelve-hour dial. 1:00 is 720 minutes before the next one o'clock, and
        // 15:00 reads like 3:00.
        QTest::newRow("12:00") << QTime(12, 0) << 60 << 0 << 0;
        QTest::newRow("00:30") << QTime(0, 30) << 30 << 165 << 30;
        QTest::newRow("1:00") << QTime(1, 0) << 720 << 30 << 60;
        QTest::newRow("1:30") << QTime(1, 30) << 690 << 135 << 90;
        // The hour hand is at 30 x 1 + 0.5 x 48 = 54 degrees and the minute hand at 6 x 48 = 288,
        // which is 234 apart, so the angle is 360 - 234 = 126. 1:48 is 60 + 48 = 108 minutes after
        // twelve and 11 h 12 min = 672 minutes before one.
        QTest::newRow("1:48") << QTime(1, 48) << 672 << 126 << 108;
        QTest::newRow("3:00") << QTime(3, 0) << 600 << 90 << 180;
        QTest::newRow("15:00") << QTime(15, 0) << 600 << 90 << 180;
        QTest::newRow("6:00") << QTime(6, 0) << 420 << 180 << 360;
        QTest::newRow("9:00") << QTime(9, 0) << 240 << 90 << 540;
        QTest::newRow("10:45") << QTime(10, 45) << 135 << 52 << 645; // 52.5 degrees, whole part
        QTest::newRow("11:59") << QTime(11, 59) << 61 << 5 << 719;   // 5.5 degrees
    }
    void clockReadings()
    {
        QFETCH(QTime, time);
        QFETCH(int, untilOne);
        QFETCH(int, angle);
        QFETCH(int, sinceTwelve);
        QCOMPARE(MinnasRules::reading(ClockReading::MinutesUntilOne, time), untilOne);
        QCOMPARE(MinnasRules::reading(ClockReading::AngleBetweenHands, time), angle);
        QCOMPARE(MinnasRules::reading(ClockReading::MinutesSinceTwelve, time), sinceTwelve);
        // The two "round" readings do not depend on the time: 60 and 3600.
        QCOMPARE(MinnasRules::reading(ClockReading::SecondHandRound, time), 60);
        QCOMPARE(MinnasRules::reading(ClockReading::MinuteHandRound, time), 3600);
    }

    // The clock room's five answers are the readings of the clock it shows.
    void clockQuestionsAnswerWhatTheClockShows()
    {
        const QList<ClockQuestion> &q = MinnasRules::clockQuestions();
        QCOMPARE(q.size(), 5);
        QList<int> answers;
        for (const ClockQuestion &c : q)
            answers << c.answer;
        QCOMPARE(answers, (QList<int>{60, 3600, 135, 90, 108}));
        // The third question's two lines; the running clock only for the first two.
        QCOMPARE(q[2].upperLine, 3);
        QVERIFY(!q[0].shown.isValid() && !q[1].shown.isValid());
        for (int i = 2; i < 5; ++i)
            QVERIFY(q[i].shown.isValid());
        MinnasRules r(MinnasRoom::Clock);
        QStringList accepted;
        // The sixth task, the stopwatch, accepts no typed answer, so its joined list is empty.
        for (int t = 1; t <= 6; ++t) {
            r.advance();
            accepted << r.accepted().join('|');
        }
        QCOMPARE(accepted, (QStringList{"60", "3600", "135", "90", "108", ""}));
    }

    void answerText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("judged");
        // Blanks at either end are dropped, and then the last word after a blank is cut off. "3600
        // sek s" keeps "3600 sek", and blanks alone give an empty answer.
        QTest::newRow("plain") << "135" << "135";
        QTest::newRow("with a unit") << "12 cm" << "12";
        QTest::newRow("leading blanks") << "  90" << "90";
        QTest::newRow("trailing blank") << "60 " << "60";
        QTest::newRow("two words") << "3600 sek s" << "3600 sek";
        QTest::newRow("blanks only") << "   " << "";
    }
    void answerText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, judged);
        QCOMPARE(MinnasRules::answerText(typed), judged);
    }

    void stopwatch_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("right");
        // Elapsed time is truncated to whole seconds, so 9990 ms is 9 and 10900 ms is 10. Only 10
        // counts as right.
        QTest::newRow("at once") << qint64(0) << 0 << false;
        QTest::newRow("9.99 s") << qint64(9990) << 9 << false;
        QTest::newRow("10.0 s") << qint64(10000) << 10 << true;
        QTest::newRow("10.9 s") << qint64(10900) << 10 << true;
        QTest::newRow("11 s") << qint64(11000) << 11 << false;
        // A minute and ten seconds is no ten seconds, whatever the seconds of the clock say.
        QTest::newRow("70 s") << qint64(70000) << 70 << false;
    }
    void stopwatch()
    {
        QFETCH(qint64, ms);
        QFETCH(int, seconds);
        QFETCH(bool, right);
        // An arbitrary large start, so that only the difference of the two times matters.
        const qint64 start = 123456789;
        QCOMPARE(MinnasRules::elapsedSeconds(start, start + ms), seconds);
        QCOMPARE(MinnasRules::stopwatchRight(seconds), right);
    }

    void fiveMissesUseUpTheTries()
    {
        MinnasRules r(MinnasRoom::Clock);
        QCOMPARE(r.triesLeft(), 5);
        QList<int> left;
        for (int i = 0; i < 6; ++i)
            left << r.missStopwatch();
        // Each miss uses one of the five tries, and the count stays at 0 once they run out.
        QCOMPARE(left, (QList<int>{4, 3, 2, 1, 0, 0}));
    }
};

QTEST_MAIN(TestMinnasRules)
#include "tst_minnasrules.moc"
