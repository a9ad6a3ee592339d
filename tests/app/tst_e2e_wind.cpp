#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "core/Solvable.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using core::gameState;

// The picture-question rooms in the real game on the built data, opened by the
// dispatcher and played by a pupil who reads the picture's answers, to "up" and "down".
class TestE2eWind : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }

    void playedThroughTheDispatcher_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("solve");
        QTest::addColumn<int>("next");
        for (const QString &lang : {QString("swe"), QString("eng")}) {
            QTest::newRow(qPrintable("market up " + lang)) << 6 << lang << true << 7;
            QTest::newRow(qPrintable("market down " + lang)) << 6 << lang << false << 5;
            QTest::newRow(qPrintable("windows up " + lang)) << 58 << lang << true << 59;
            QTest::newRow(qPrintable("windows down " + lang)) << 58 << lang << false << 57;
        }
    }
    void playedThroughTheDispatcher()
    {
        QFETCH(int, room);
        QFETCH(QString, language);
        QFETCH(bool, solve);
        QFETCH(int, next);
        GameUnderTest g;
        QVERIFY(g.start());
        core::systemSettings().language = language;
        core::GameState &gs = gameState();
        gs.roomNumber = room;
        gs.roomVariant = 1;
        Player player;
        player.answers = solve ? Player::Answers::Right : Player::Answers::Wrong;
        QStringList movies;
        player.other = [&movies](QWidget *front) {
            // The market's film after a solved visit: it ends by itself.
            if (front->objectName() == QLatin1String("TFMM")) {
                if (movies.isEmpty())
                    movies << front->objectName();
                return true;
            }
            return false;
        };
        player.start();
        // A screen that never lets go (a modal one nobody closes) would hold the wait
        // below in its own loop, where it cannot time out: say what is in front and stop.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [&player] {
            QWidget *modal = platform::Stage::instance().modalForm();
            qFatal("stuck with %s in front after: %s", modal ? qPrintable(modal->objectName()) : "no modal screen",
                   qPrintable(player.log.join('|')));
        });
        watchdog.start(120000);
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        QTRY_VERIFY2_WITH_TIMEOUT(player.results.size() == 1, qPrintable(player.log.join('|')), 60000);
        player.stop();
        watchdog.stop();
        // The room after the result screen has opened already: it goes with this game, so
        // that the next row's game finds the stage empty.
        for (platform::Form *f : platform::Stage::instance().findChildren<platform::Form *>())
            if (dynamic_cast<core::Solvable *>(f))
                delete f;
        QCOMPARE(player.results[0].first, next);
        QVERIFY2(player.log.contains("TFWind"), qPrintable(player.log.join('|')));
        // Five answers typed, one a question, all read from the pictures (or all wrong).
        const QStringList typed = player.log.filter(QRegularExpression(QString("^%1 ").arg(room)));
        QCOMPARE(typed.size(), 5);
        if (solve && room == 58)
            QCOMPARE(typed, (QStringList{"58 110", "58 7", "58 13", "58 180", "58 7200"}));
        if (solve && room == 6) {
            QCOMPARE(typed.first(), QString(language == "eng" ? "6 POUNDS" : "6 PUND"));
            QCOMPARE(typed.mid(3), (QStringList{"6 20", "6 120"}));
        }
        // The market shows its film only when it was solved.
        QCOMPARE(!movies.isEmpty(), solve && room == 6);
    }
};

QTEST_MAIN(TestE2eWind)
#include "tst_e2e_wind.moc"
