/*
 * Drives the game's start-up against temporary folders: finding data beside the program, settings
 * files that cannot be read, the data-path screen and the choice it stores, settings that cannot
 * be saved, and a run with no display. Each test gets a fresh temporary directory, in which
 * program and user folders are made and the built game's data is linked in where it is wanted.
 * Screens that appear during start() are answered by zero-delay timers, queued before start() is
 * called, which fire inside the loop of that screen. The settings record is written and read back
 * as raw bytes to check what start-up leaves on disk.
 */
#include "TestSupport.h"
#include "../../fuzz/entries/FileSizeLimit.h"
#include "app/Game.h"
#include "app/unMain.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "core/GameState.h"
#include "core/SettingsFile.h"
#include "core/SystemSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTimer>

using namespace app;

class TestStartup : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;

    // A folder; withData makes it a data folder by linking in the built game's data.
    QString folder(const QString &name, bool withData = false)
    {
        // Every folder path ends in a separator; the tests compare the stored data path against
        // that form.
        const QString p = dir->path() + "/" + name + "/";
        QDir().mkpath(p);
        if (withData) {
            // The built game's folder comes from the environment, and each data subfolder is
            // linked in rather than copied.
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
        // Writes the raw bytes of the settings record into the program folder, replacing any file
        // that is already there.
        QFile f(dir->path() + "/program/ZARETHN.SYS");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Answers the data-path screen once it is up.
    void onPathScreen(std::function<void(QWidget *)> act)
    {
        // Queued before start() is called, it fires once the data-path screen's loop turns; a
        // QVERIFY failure only leaves the lambda.
        QTimer::singleShot(0, this, [act] {
            QWidget *screen = platform::Stage::instance().findChild<QWidget *>("TFPath");
            QVERIFY(screen);
            act(screen);
        });
    }
    static void typeAndStart(QWidget *screen, const QString &path)
    {
        // Fills the path field and clicks the test button with a press and a release, as a player
        // would.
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
        // A new temporary directory per test, so no folder or settings file carries over from one
        // test to the next.
        dir = std::make_unique<QTemporaryDir>();
    }

    void dataBesideTheProgramStartsAtTheStartScreen()
    {
        Game::Options o = options();
        // Links the data into the program folder itself, so start-up finds it there and asks for
        // no path.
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
        // One byte short of the 265 bytes that a full record keeps.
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
        // With the file unreadable, the time limit falls back to its default of 5 hours.
        QCOMPARE(int(core::systemSettings().timeLimitHours), 5);
        game.finish();
    }

    void dataPathScreenStoresTheFolderForTheNextStart()
    {
        const QString data = folder("cd-copy", true);
        const QString empty = folder("empty");
        onPathScreen([=](QWidget *screen) {
            QCOMPARE(screen->findChild<platform::Label *>("LOldPath")->text(), QString("no cd-drive detected"));
            // A folder without the data is refused: the screen stays up and shows the path that
            // was tried.
            typeAndStart(screen, empty); // refused: no pictures there
            QVERIFY(screen->isVisible());
            QCOMPARE(screen->findChild<platform::Label *>("LOldPath")->text(), empty);
            // Given without its trailing separator, the path is still stored with one, as the
            // comparison below expects.
            typeAndStart(screen, data.chopped(1)); // accepted without the trailing separator
        });
        {
            Game game(options());
            QVERIFY(game.start());
            QCOMPARE(core::gameState().dataPath, data);
            game.finish();
        }
        // Cleared so that the second start must take the path from the settings file alone.
        core::resetGameState();
        Game again(options()); // found at once now
        QVERIFY(again.start());
        QCOMPARE(core::gameState().dataPath, data);
        // The record keeps only the first 50 characters of the path.
        QCOMPARE(QString(core::systemSettings().savedDataPath), data.left(50));
        again.finish();
    }

    void longDataFolderIsFoundAtTheNextStart()
    {
        const QString data = folder("a-data-folder-whose-name-is-longer-than-the-settings-record-holds", true);
        // The name is made longer than those 50 characters on purpose.
        QVERIFY(data.size() > 50);
        onPathScreen([=](QWidget *screen) { typeAndStart(screen, data); });
        {
            Game game(options());
            QVERIFY(game.start());
            QCOMPARE(core::gameState().dataPath, data);
            game.finish();
        }
        QVERIFY(testsupport::messages().isEmpty());
        core::resetGameState();
        // Found without the data-path screen: should it come up, it is left at once.
        bool asked = false;
        // Presses Stop should the path screen show up, and records that it did, so a failed find
        // ends the start instead of hanging it.
        QTimer::singleShot(0, this, [&asked] {
            if (auto *screen = platform::Stage::instance().findChild<QWidget *>("TFPath"); screen && screen->isVisible()) {
                asked = true;
                QTest::mousePress(screen->findChild<platform::Button *>("BStop"), Qt::LeftButton);
            }
        });
        Game again(options());
        QVERIFY(again.start());
        QVERIFY(!asked);
        QCOMPARE(core::gameState().dataPath, data);
        // The record itself keeps its 265 bytes.
        QCOMPARE(QFileInfo(dir->path() + "/program/ZARETHN.SYS").size(), qint64(265));
        again.finish();
    }

    void settingsThatCannotBeSavedAreSaidOnce()
    {
        // The saved path points at a folder that does not exist, so start-up has to ask for one
        // and then tries to save it.
        core::SystemSettings before;
        before.language = "nor";
        before.savedDataPath = dir->path() + "/gone/";
        folder("program");
        writeSettings(before.toRecord());
        // A stray temporary save file; the listing at the end expects it to be gone.
        QFile leftover(dir->path() + "/program/ZARETHN.SYS.Xy12Z9"); // a save killed last time
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        const QString data = folder("cd-copy", true);
        onPathScreen([=](QWidget *screen) { typeAndStart(screen, data); });
        Game game(options());
        {
            // The size limit holds only inside this scope, which covers start() and the save that
            // start() attempts.
            fuzzentries::FileSizeLimit full(100); // the disk takes no more
            QVERIFY(full.active());
            QVERIFY(game.start());
        }
        // Play goes on with the folder; the player hears once that it is not remembered.
        QCOMPARE(core::gameState().dataPath, data);
        QCOMPARE(testsupport::messages().size(), 1);
        QVERIFY2(testsupport::messages().first().text.contains("left as it was"),
                 qPrintable(testsupport::messages().first().text));
        QFile file(dir->path() + "/program/ZARETHN.SYS");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The failed save leaves the old record byte for byte.
        QCOMPARE(file.readAll(), before.toRecord());
        QCOMPARE(QDir(dir->path() + "/program").entryList(QDir::Files | QDir::Hidden), QStringList{"ZARETHN.SYS"});
        game.finish();
    }

    // Started where no screen can be reached, the game says how to play and ends
    // with a status of its own instead of aborting inside the toolkit.
    void noScreenToPlayOn_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("no screen at all") << QString();
        QTest::newRow("a screen that does not answer") << QStringLiteral(":87");
    }
    void noScreenToPlayOn()
    {
        QFETCH(QString, display);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removes every variable that could point the toolkit at a display, then adds an
        // unreachable one for the second row.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
            env.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(qEnvironmentVariable("ZP_GAME_DIR") + QStringLiteral("/zarethon-pyramid"), QStringList());
        QVERIFY(game.waitForFinished(60000));
        const QString said = QString::fromLocal8Bit(game.readAllStandardError());
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        // The game must exit normally with status 2 and tell the player, on standard error, how to
        // run it without a screen.
        QCOMPARE(game.exitCode(), 2);
        QVERIFY2(said.contains(QStringLiteral("needs a screen to play on")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("xvfb-run")), qPrintable(said));
    }

    void exitOnTheDataPathScreenEndsWithoutWriting()
    {
        onPathScreen([](QWidget *screen) {
            // Leaving the data-path screen makes start() fail and writes no settings file into
            // either folder.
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
