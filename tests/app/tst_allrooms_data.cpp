#include "GameFixture.h"
#include "TestSupport.h"
#include "app/RoomOpeners.h"
#include "app/RoomWiring.h"
#include "core/GameState.h"
#include "core/RoomTable.h"
#include "core/SystemSettings.h"
#include "platform/Fonts.h"
#include "platform/Form.h"

#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QWidget>

using core::gameState;
using core::RoomTable;

namespace {
const QStringList languages = {"swe", "dan", "nor", "eng", "ger", "fre", "isl"};
}

// Every door of every room of the pyramid opens its screen on the built data, in every
// language: a room whose screen is missing, or that reads a text, picture or sound the
// data folder lacks (a warning, and a warning fails the test), shows up here first.
class TestAllRoomsData : public QObject {
    Q_OBJECT
    QString game;
    platform::Fonts fonts;
    testsupport::GameFixture fixture;

private slots:
    void initTestCase()
    {
        game = qEnvironmentVariable("ZP_GAME_DIR");
        if (game.isEmpty() || !QFileInfo::exists(game + QStringLiteral("/text")))
            QSKIP("the game data folder has not been built");
        game += QLatin1Char('/');
        fonts.install(game);
        app::registerRoomScreens();
    }
    void init()
    {
        testsupport::initTest();
        fixture.reset();
        gameState().dataPath = game;
        gameState().clockRunning = 1;
    }

    void everyDoorOpens_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("variant");
        for (const QString &lang : languages)
            for (int room = 1; room < RoomTable::finalRoom; ++room)
                for (int variant = 1; variant <= (RoomTable::hasTwoDoors(room) ? 2 : 1); ++variant)
                    QTest::addRow("%s room %d door %d", qPrintable(lang), room, variant) << lang << room << variant;
    }
    void everyDoorOpens()
    {
        QFETCH(QString, lang);
        QFETCH(int, room);
        QFETCH(int, variant);
        const core::RoomDoor *door = RoomTable::door(room, variant);
        QVERIFY(door);
        const QString screen = QString::fromLatin1(RoomTable::screenName(door->screen));
        QVERIFY2(app::RoomOpeners::has(door->screen), qPrintable(screen + " has no screen"));
        core::systemSettings().language = lang;
        core::GameState &gs = gameState();
        gs.roomNumber = qint16(room);
        gs.roomVariant = qint16(variant);
        gs.roomTitle = QStringLiteral("Room %1").arg(room);
        QVERIFY(app::RoomOpeners::open(*door));
        QPointer<QWidget> front;
        QTRY_VERIFY2((front = gs.currentScreen) && front->objectName() == screen && front->isVisible(),
                     qPrintable(front ? front->objectName() : QStringLiteral("nothing")));
        // The rules of the room were asked for by the room's own id.
        if (!door->ruleTextId.isEmpty())
            QVERIFY2(fixture.screens.calls.join('|').contains(door->ruleTextId),
                     qPrintable(fixture.screens.calls.join('|')));
        auto *form = qobject_cast<platform::Form *>(front.data());
        QVERIFY(form);
        form->close();
        QTRY_VERIFY(!front);
    }
};

QTEST_MAIN(TestAllRoomsData)
#include "tst_allrooms_data.moc"
