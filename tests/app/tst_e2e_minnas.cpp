#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "core/Solvable.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "rooms/number/minnas/Unminnas.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using core::gameState;

// The memory rooms and the clock room of the real game on the built data, opened by the
// dispatcher and played by a pupil who remembers every number and reads the clock right
// (or gets everything wrong and stops the watch at once), to "up" and to "down".
class TestE2eMinnas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }
    void cleanup() { platform::TimeSource::instance().setSpeed(testsupport::fastSpeed); }

    void playedThroughTheDispatcher_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("solve");
        QTest::addColumn<QString>("title");
        const QMap<QString, QStringList> titles{
            {"swe", {"Minnesrummet", "Klockrummet", "Stora minnesrummet"}},
            {"eng", {"The Memory Room", "The Clock Room", "The Great Memory Room"}}};
        for (const QString &lang : {QString("swe"), QString("eng")}) {
            const QList<int> rooms{27, 34, 41};
            for (int i = 0; i < 3; ++i) {
                const int r = rooms[i];
                QTest::newRow(qPrintable(QString("%1 up %2").arg(r).arg(lang))) << r << lang << true << titles[lang][i];
                QTest::newRow(qPrintable(QString("%1 down %2").arg(r).arg(lang))) << r << lang << false << titles[lang][i];
            }
        }
    }
    void playedThroughTheDispatcher()
    {
        QFETCH(int, room);
        QFETCH(QString, language);
        QFETCH(bool, solve);
        QFETCH(QString, title);
        GameUnderTest g;
        g.setLanguage(language);
        QVERIFY(g.start());
        core::GameState &gs = gameState();
        gs.roomNumber = room;
        gs.roomVariant = 1;
        Player player;
        player.answers = solve ? Player::Answers::Right : Player::Answers::Wrong;
        QString shownTitle;
        QStringList questions;
        QString exit;
        player.other = [&](QWidget *front) {
            auto *minnas = qobject_cast<rooms::TFMinnas *>(front);
            if (!minnas)
                return false;
            if (shownTitle.isEmpty())
                shownTitle = minnas->titleLabel()->caption();
            const QString q = minnas->questionLabel()->caption();
            if (!q.isEmpty() && !questions.contains(q))
                questions << q;
            // A pupil stops the watch by the seconds in the head: the game's time runs at
            // a pace the player can keep up with while the watch runs.
            platform::TimeSource::instance().setSpeed(minnas->stopwatchRunning() ? 5.0 : testsupport::fastSpeed);
            return false; // the room is played as any other
        };
        watchExit(this, &exit);
        player.start();
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        QTRY_VERIFY2_WITH_TIMEOUT(player.results.size() == 1, qPrintable(player.log.join('|')), 90000);
        player.stop();
        for (platform::Form *f : platform::Stage::instance().findChildren<platform::Form *>())
            if (dynamic_cast<core::Solvable *>(f))
                delete f;
        QVERIFY2(player.log.contains("TFMinnas"), qPrintable(player.log.join('|')));
        QCOMPARE(shownTitle, title);
        QCOMPARE(exit, solve ? QString("up") : QString("down"));
        QCOMPARE(player.results[0].first, solve ? room + 1 : room - 1);
        // Every task asked in the language of the game; five answers typed in the clock
        // room (the sixth task is the stopwatch), six in the memory rooms.
        QVERIFY2(questions.size() >= (room == 34 ? 6 : 1), qPrintable(questions.join('|')));
        const QStringList typed = player.log.filter(QRegularExpression(QString("^%1 -?\\d+$").arg(room)));
        QCOMPARE(typed.size(), room == 34 ? 5 : 6);
        if (room == 34) {
            const QStringList expected{"60", "3600", "135", "90", "108"};
            for (int i = 0; i < 5; ++i) {
                const QString answer = typed[i].section(' ', 1);
                QCOMPARE(answer == expected[i], solve);
            }
        }
    }
};

QTEST_MAIN(TestE2eMinnas)
#include "tst_e2e_minnas.moc"
