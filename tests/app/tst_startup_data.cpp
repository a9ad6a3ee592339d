#include "TestSupport.h"
#include "app/Game.h"
#include "app/unMain.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "core/GameState.h"
#include "core/SettingsFile.h"
#include "core/SystemSettings.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

using namespace app;

class TestStartup : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;

    // A folder; withData makes it a data folder by linking in the built game's data.
    QString folder(const QString &name, bool withData = false)
    {
        const QString p = dir->path() + "/" + name + "/";
        QDir().mkpath(p);
        if (withData) {
            const QString game = qEnvironmentVariable("ZP_GAME_DIR");
            for (const char *sub : {"pic", "text", "sound", "movie", "system"})
                QFile::link(game + "/" + sub, p + sub);
        }
        return p;
    }
    Game::Options options()
    {
        Game::Options o;
        o.programFolder = folder("program");
        o.userFolder = folder("user");
        o.fullScreen = false;
        return o;
    }
    void writeSettings(const QByteArray &bytes)
    {
        QFile f(dir->path() + "/program/ZARETHN.SYS");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Answers the data-path screen once it is up.
    void onPathScreen(std::function<void(QWidget *)> act)
    {
        QTimer::singleShot(0, this, [act] {
            QWidget *screen = platform::Stage::instance().findChild<QWidget *>("TFPath");
            QVERIFY(screen);
            act(screen);
        });
    }
    static void typeAndStart(QWidget *screen, const QString &path)
    {
        auto *edit = screen->findChild<platform::Edit *>("ENewPath");
        edit->setText(path);
        auto *start = screen->findChild<platform::Button *>("BTest");
        QTest::mousePress(start, Qt::LeftButton);
        QTest::mouseRelease(start, Qt::LeftButton);
    }

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(800, 600); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
        dir = std::make_unique<QTemporaryDir>();
    }

    void dataBesideTheProgramStartsAtTheStartScreen()
    {
        Game::Options o = options();
        folder("program", true);
        Game game(o);
        QVERIFY(game.start());
        QCOMPARE(core::gameState().dataPath, o.programFolder);
        QCOMPARE(core::gameState().roomNumber, -1);
        QCOMPARE(QString(core::gameState().masterAnswer), QString("ravun4"));
        QCOMPARE(QString(core::systemSettings().language), QString("swe"));
        game.finish();
    }

    void unreadableSettingsAreSaidOnceAndDefaultsUsed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("264 bytes") << QByteArray(264, 'a');
        QTest::newRow("random") << QByteArray::fromHex("ff00ff10203040fe");
    }
    void unreadableSettingsAreSaidOnceAndDefaultsUsed()
    {
        QFETCH(QByteArray, bytes);
        folder("program", true);
        writeSettings(bytes);
        Game game(options());
        QVERIFY(game.start());
        int settingsMessages = 0;
        for (const platform::Message &m : testsupport::messages())
            settingsMessages += m.text.contains("ZARETHN.SYS") ? 1 : 0;
        QCOMPARE(settingsMessages, 1);
        QCOMPARE(int(core::systemSettings().timeLimitHours), 5);
        game.finish();
    }

    void dataPathScreenStoresTheFolderForTheNextStart()
    {
        const QString data = folder("cd-copy", true);
        const QString empty = folder("empty");
        onPathScreen([=](QWidget *screen) {
            QCOMPARE(screen->findChild<platform::Label *>("LOldPath")->text(), QString("no cd-drive detected"));
            typeAndStart(screen, empty); // refused: no pictures there
            QVERIFY(screen->isVisible());
            QCOMPARE(screen->findChild<platform::Label *>("LOldPath")->text(), empty);
            typeAndStart(screen, data.chopped(1)); // accepted without the trailing separator
        });
        {
            Game game(options());
            QVERIFY(game.start());
            QCOMPARE(core::gameState().dataPath, data);
            game.finish();
        }
        core::resetGameState();
        Game again(options()); // found at once now
        QVERIFY(again.start());
        QCOMPARE(core::gameState().dataPath, data);
        QCOMPARE(QString(core::systemSettings().savedDataPath), data.left(50));
        again.finish();
    }

    void exitOnTheDataPathScreenEndsWithoutWriting()
    {
        onPathScreen([](QWidget *screen) {
            QTest::mousePress(screen->findChild<platform::Button *>("BStop"), Qt::LeftButton);
        });
        Game game(options());
        QVERIFY(!game.start());
        QVERIFY(!QFile::exists(dir->path() + "/program/ZARETHN.SYS"));
        QVERIFY(!QFile::exists(dir->path() + "/user/ZARETHN.SYS"));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup_data.moc"
