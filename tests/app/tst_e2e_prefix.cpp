#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "core/RoomTable.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using core::gameState;

// The prefix and sequence rooms in the real game on the built data, opened by the
// dispatcher from the room table and played by a pupil, to "up" and to "down".
class TestE2ePrefix : public QObject {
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
        for (const QString &lang : {QString("swe"), QString("eng")}) {
            QTest::newRow(qPrintable("21 up " + lang)) << 21 << lang << true;
            QTest::newRow(qPrintable("21 down " + lang)) << 21 << lang << false;
            QTest::newRow(qPrintable("49 up " + lang)) << 49 << lang << true;
            QTest::newRow(qPrintable("49 down " + lang)) << 49 << lang << false;
            QTest::newRow(qPrintable("63 up " + lang)) << 63 << lang << true;
            QTest::newRow(qPrintable("63 down " + lang)) << 63 << lang << false;
            QTest::newRow(qPrintable("31 down " + lang)) << 31 << lang << false;
            QTest::newRow(qPrintable("31 up " + lang)) << 31 << lang << true;
        }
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
        gs.roomVariant = 1; // room 49 opens its first door, the prefixes

        // The outcome the room leaves as it closes, before anything after it reads it.
        QString exit;
        int correct = -1;
        Player player;
        QStringList movies;
        player.other = [&movies](QWidget *front) {
            if (front->objectName() == QLatin1String("TFMM")) {
                if (movies.isEmpty())
                    movies << front->objectName();
                return true; // the fire film ends by itself
            }
            return false;
        };
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, this, [&] {
            for (platform::Form *f : platform::Stage::instance().findChildren<platform::Form *>("TFPrefix")) {
                if (f->property("watched").toBool() || f->isClosing())
                    continue;
                f->setProperty("watched", true);
                connect(f, &platform::Form::closed, this, [&] {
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
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [&player] {
            QWidget *modal = platform::Stage::instance().modalForm();
            qFatal("stuck with %s in front after: %s", modal ? qPrintable(modal->objectName()) : "no modal screen",
                   qPrintable(player.log.join('|')));
        });
        watchdog.start(120000);
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        QTRY_VERIFY2_WITH_TIMEOUT(!exit.isEmpty(), qPrintable(player.log.join('|')), 60000);
        QCOMPARE(exit, QString(right ? "up" : "down"));
        QCOMPARE(correct, right ? 6 : 0);
        QVERIFY2(player.log.contains("TFRules"), qPrintable(player.log.join('|')));
        QVERIFY2(player.log.contains("TFPrefix"), qPrintable(player.log.join('|')));
        // Six answers typed in the room, in the pupil's language.
        const QStringList typed = player.log.filter(QRegularExpression(QString("^%1 ").arg(room)));
        QCOMPARE(typed.size(), 6);
        if (right && room == 21)
            QCOMPARE(typed.first(), QString("21 MILLI"));
        if (right && room == 49)
            QCOMPARE(typed.first(), QString(language == "swe" ? "49 TUSENDEL" : "49 THOUSANDTHS"));
        if (right && room == 63)
            QCOMPARE(typed, (QStringList{"63 125", "63 15", "63 25", "63 8", "63 120", "63 64"}));
        // The fire film after a solved prefix room, none after the sequences.
        QCOMPARE(!movies.isEmpty(), right && (room == 21 || room == 49));
        if (right && room == 31) {
            // Room 31 is followed by its corridor.
            QTRY_VERIFY_WITH_TIMEOUT(gs.currentScreen && gs.currentScreen->objectName() == "TFKorr", 30000);
            QCOMPARE(gs.ruleTextId.toString(), QString("RTrom"));
        } else {
            // The result screen moves the pupil (room 22 first asks for a door, and goes by
            // too fast for the player to note it).
            QTRY_COMPARE_WITH_TIMEOUT(int(gs.roomNumber), right ? room + 1 : room - 1, 30000);
        }
        QTRY_VERIFY(platform::Stage::instance().findChildren<platform::Form *>("TFPrefix").isEmpty());
        QTest::qWait(100);
        player.stop();
        watch.stop();
        watchdog.stop();
    }
};

QTEST_MAIN(TestE2ePrefix)
#include "tst_e2e_prefix.moc"
