#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

using core::gameState;

// The four area rooms of the real game on the built data, opened by the dispatcher and
// played as a pupil plays them, in Swedish and in English: every answer right leads a
// room up, every answer wrong a room down.
class TestE2eArea : public QObject {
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
        QTest::addColumn<bool>("right");
        QTest::newRow("room 5, Swedish, up") << 5 << "swe" << true;
        QTest::newRow("room 5, English, down") << 5 << "eng" << false;
        QTest::newRow("room 20, English, up") << 20 << "eng" << true;
        QTest::newRow("room 20, Swedish, down") << 20 << "swe" << false;
        QTest::newRow("room 35, English, up") << 35 << "eng" << true;
        QTest::newRow("room 35, Swedish, down") << 35 << "swe" << false;
        QTest::newRow("room 62, Swedish, up") << 62 << "swe" << true;
        QTest::newRow("room 62, English, down") << 62 << "eng" << false;
    }
    void playedThroughTheDispatcher()
    {
        QFETCH(int, room);
        QFETCH(QString, language);
        QFETCH(bool, right);
        GameUnderTest g;
        QVERIFY(g.start());
        core::systemSettings().language = language;
        core::GameState &gs = gameState();
        gs.roomNumber = room;
        gs.roomVariant = 1; // the room opens at once, as after the intro

        // The outcome the room leaves as it closes, before anything after it reads it.
        QString exit;
        int correct = -1;
        Player player;
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, this, [&] {
            for (platform::Form *area : platform::Stage::instance().findChildren<platform::Form *>("TFArea")) {
                if (area->property("watched").toBool() || area->isClosing())
                    continue;
                area->setProperty("watched", true);
                connect(area, &platform::Form::closed, this, [&] {
                    exit = gameState().exitDirection;
                    correct = gameState().correctCount;
                    // The room the dispatcher opens next is no part of this test.
                    player.answers = Player::Answers::None;
                });
            }
        });
        watch.start();

        player.answers = right ? Player::Answers::Right : Player::Answers::Wrong;
        player.start();
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        QTRY_VERIFY2_WITH_TIMEOUT(!exit.isEmpty(), qPrintable(player.log.join('|')), 60000);
        QCOMPARE(exit, QString(right ? "up" : "down"));
        QVERIFY2(player.log.contains("TFRules"), qPrintable(player.log.join('|')));
        QVERIFY2(player.log.contains("TFArea"), qPrintable(player.log.join('|')));
        // Every question was typed in the room, in the room's language.
        const int questions = room == 5 ? 6 : room == 35 ? 4 : 5;
        const QStringList typed = player.log.filter(QRegularExpression(QString("^%1 ").arg(room)));
        QCOMPARE(typed.size(), questions);
        QCOMPARE(correct, right ? questions : 0);
        if (right && room == 35) {
            // Room 35 is followed by its corridor.
            QTRY_VERIFY_WITH_TIMEOUT(gs.currentScreen && gs.currentScreen->objectName() == "TFKorr", 30000);
            QCOMPARE(gs.ruleTextId.toString(), QString("RTsquare"));
        } else if (right) {
            QTRY_VERIFY_WITH_TIMEOUT(player.results.size() == 1, 30000);
            QCOMPARE(player.results[0].first, room + 1);
        } else if (!right) {
            QTRY_VERIFY_WITH_TIMEOUT(player.results.size() == 1, 30000);
            QCOMPARE(player.results[0].first, room - 1);
        }
        if (room == 5 || room == 62) {
            // The name was given in the pupil's language.
            const QString name = room == 5 ? (language == "swe" ? "REKTANGEL" : "RECTANGLE")
                                           : (language == "swe" ? "CIRKEL" : "CIRCLE");
            QCOMPARE(typed.first(), QString("%1 %2").arg(room).arg(right ? name : "X"));
        }
        // The room is gone and the dispatcher has heard of it before the next game starts.
        QTRY_VERIFY(platform::Stage::instance().findChildren<platform::Form *>("TFArea").isEmpty());
        QTest::qWait(100);
        player.stop();
        watch.stop();
    }
};

QTEST_MAIN(TestE2eArea)
#include "tst_e2e_area.moc"
