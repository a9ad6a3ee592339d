/*
 * Tests the TFKarta map opened through showMap, with a generated data folder holding the map
 * picture, one sound and an English files.txt. init puts a room form in front with a clock panel
 * beside it, so cases can check that the map moves the room out of the way and hides the panels,
 * then restores both when it closes. openMap uses whileModal to run checks while the map is up,
 * since showMap does not return until the map closes. The time left comes from a start time set
 * into the past and the five-hour limit.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "helper_result.h"

#include "controls/LblEffct.h"
#include "platform/Controls.h"
#include "platform/SoundOutput.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "shell/Unkarta.h"
#include "core/GameState.h"
#include "core/Unusual.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <memory>

using core::gameState;
using shell::TFKarta;
using namespace resulttest;

// Lets QPoint serve as a data column in closes_data.
Q_DECLARE_METATYPE(QPoint)

class TestKarta : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::DataFolder> folder;
    testsupport::GameFixture game{800, 600};
    platform::SoundRecorder &recorder = game.sounds;
    std::unique_ptr<platform::Form> room;
    std::unique_ptr<platform::Form> clock;

    void startedAgo(double seconds)
    {
        // startTime counts in days, so seconds are divided by 86400; for example, 60 seconds ago
        // is now minus about 0.000694.
        gameState().startTime = platform::TimeSource::instance().now() - seconds / 86400.0;
        gameState().clockRunning = 1;
    }

    // Opens the map as F4 does and runs action while it is up.
    void openMap(const std::function<void(TFKarta *)> &action)
    {
        // The local context ties the modal hook to this one call.
        QObject context;
        whileModal(&context, QStringLiteral("TFKarta"),
                   [action](platform::Form *map) { action(static_cast<TFKarta *>(map)); });
        TFKarta::showMap();
    }

private slots:
    void init()
    {
        testsupport::initTest();
        game.reset();
        folder = std::make_unique<testsupport::DataFolder>();
        QImage map(64, 48, QImage::Format_RGB32);
        map.fill(QColor(40, 40, 90));
        QVERIFY(map.save(folder->path() + QStringLiteral("pic/zar211.bmp")));
        folder->writeFile(QStringLiteral("sound/mysko2.wav"), QByteArray("RIFF"));
        folder->writeText(QStringLiteral("eng"), QStringLiteral("files.txt"),
                          {"RTtitel", "title", "RTresttid", "MAP OF THE PYRAMID", "Time left:", "You are in room:",
                           "Now you are in room:"});
        gameState().dataPath = folder->path();
        gameState().highColour = 1;
        gameState().roomNumber = 23;
        core::systemSettings().language = QStringLiteral("eng");
        // Five hours, started 60 seconds ago, leaves at most 17940 seconds at the start of a case.
        core::systemSettings().timeLimitHours = 5;
        core::usual().setSoundSwitch(true);
        startedAgo(60);

        // A room in front, and the clock panel beside it.
        room = std::make_unique<platform::Form>(QStringLiteral("TFHead"));
        // y 60 is the position closes expects back after the map.
        room->setBounds(80, 60, 640, 480);
        room->show();
        gameState().currentScreen = room.get();
        clock = std::make_unique<platform::Form>(QStringLiteral("TFClock"));
        clock->setStayOnTop(true);
        // The clock is the first panel, the one the map must hide and show again.
        core::usual().setPanels(clock.get(), nullptr, nullptr, nullptr);
        clock->show();
        recorder.clear();
    }
    void cleanup()
    {
        core::usual().setPanels(nullptr, nullptr, nullptr, nullptr);
        clock.reset();
        room.reset();
    }

    void showsWhereThePlayerIs()
    {
        bool seen = false;
        openMap([&](TFKarta *map) {
            seen = true;
            // While the map is up, the room is moved to y 1500.
            QCOMPARE(room->y(), 1500);
            QVERIFY(!clock->isVisible());
            QCOMPARE(map->LNamn->caption(), QStringLiteral("MAP OF THE PYRAMID"));
            QCOMPARE(map->LRest->caption(), QStringLiteral("Time left:"));
            QCOMPARE(map->LRoom->caption(), QStringLiteral("You are in room:"));
            QCOMPARE(map->LnRoom->caption(), QStringLiteral("23"));
            // Game time runs fast in tests: a few seconds may have gone by.
            const int left = secondsOf(map->LClock->caption());
            // At most 17940 seconds are left; the lower bound of 17920 allows for 20 seconds of
            // fast game time.
            QVERIFY2(left > 5 * 3600 - 80 && left <= 5 * 3600 - 60, qPrintable(map->LClock->caption()));
            QVERIFY(map->LLeget->isVisible());
            // The marker for room 23 sits at that room's entry in mapTable.
            QCOMPARE(map->LLeget->pos(), mapTable(23));
            QVERIFY(!map->IBild->picture().isNull());
            QCOMPARE(soundNames(recorder, folder->path()), QStringList{"mysko2"});
            // Moving game time on by a minute must bring the caption down by at least 60 seconds
            // once the map redraws it.
            platform::TimeSource::instance().advance(60 * 1000);
            QTRY_VERIFY(secondsOf(map->LClock->caption()) <= left - 60);
        });
        QVERIFY(seen);
    }

    void closes_data()
    {
        QTest::addColumn<int>("key"); // 0: a click instead
        QTest::addColumn<QPoint>("at");
        QTest::newRow("F4") << int(Qt::Key_F4) << QPoint();
        QTest::newRow("Escape") << int(Qt::Key_Escape) << QPoint();
        QTest::newRow("a letter") << int(Qt::Key_K) << QPoint();
        QTest::newRow("click on the picture") << 0 << QPoint(600, 450);
        QTest::newRow("click on the title") << 0 << QPoint(320, 20);
        // A point offset from room 23's marker position, so clicking near the marker closes the
        // map too.
        QTest::newRow("click on the X") << 0 << mapTable(23) + QPoint(12, 30);
    }
    void closes()
    {
        QFETCH(int, key);
        QFETCH(QPoint, at);
        QPointer<TFKarta> opened;
        bool closed = false;
        openMap([&](TFKarta *map) {
            opened = map;
            if (key)
                typeKey(key);
            else
                clickAt(map, at);
            // Reading isVisible through the QPointer is only done when the map still exists.
            closed = !opened || !opened->isVisible(); // it may be freed already
        });
        QVERIFY(closed);
        // The room is back where it was, in front; the panels are back; the map is freed.
        QCOMPARE(room->y(), 60);
        QVERIFY(room->hasFocus());
        QVERIFY(clock->isVisible());
        // QTRY, because the map may be freed only after the modal loop returns.
        QTRY_VERIFY(!opened);
    }

    void heldF4DoesNotClose()
    {
        bool stayed = false;
        openMap([&](TFKarta *map) {
            // The last argument marks the press as an auto-repeat, and a repeat must not close the
            // map.
            QKeyEvent held(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(map, &held);
            stayed = map->isVisible();
        });
        QVERIFY(stayed);
    }

    void everyRoomOnTheMap()
    {
        // Each room from 1 to 65 must place the marker at its table entry and show its own number.
        for (int r = 1; r <= 65; ++r) {
            gameState().roomNumber = r;
            TFKarta map;
            map.show();
            QCOMPARE(map.LLeget->pos(), mapTable(r));
            QCOMPARE(map.LnRoom->caption(), QString::number(r));
            map.close();
        }
    }

    void titleEffectFollowsColourDepth()
    {
        TFKarta rich;
        QCOMPARE(rich.LNamn->effectStyle(), esCustom);
        // Without high colour the title gets no effect; the setting is read when the map is built.
        gameState().highColour = 0;
        TFKarta plain;
        QCOMPARE(plain.LNamn->effectStyle(), esNone);
    }

    void missingTextFileIsSaid()
    {
        // Without files.txt the map still opens and shows the room number. The warning is expected
        // through ignoreMessage, and exactly one message naming the file is recorded.
        QFile::remove(folder->path() + QStringLiteral("text/eng/files.txt"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^missing content: text file.*files.txt")));
        bool closed = false;
        openMap([&](TFKarta *map) {
            QCOMPARE(map->LnRoom->caption(), QStringLiteral("23"));
            QPointer<TFKarta> opened(map);
            // Space, like any plain key, closes the map.
            typeKey(Qt::Key_Space);
            closed = !opened || !opened->isVisible(); // it may be freed already
        });
        QVERIFY(closed);
        QCOMPARE(testsupport::messages().size(), 1);
        QVERIFY(testsupport::messages().first().text.contains(QStringLiteral("files.txt")));
    }
};

QTEST_MAIN(TestKarta)
#include "tst_karta.moc"
