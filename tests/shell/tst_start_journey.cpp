#include "TestSupport.h"
#include "controls/Mbox.h"
#include "platform/Controls.h"
#include "platform/SoundOutput.h"
#include "platform/Stage.h"
#include "shell/Unintro.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"
#include "shell/unAlogo.h"
#include "shell/unStart.h"
#include "platform/MessageBox.h"

#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <memory>

using core::gameState;

namespace {
// The screens the dispatcher opens before the first room, as the game wires them.
struct Screens : core::ScreenDirectory {
    void showStart() override { shell::showStart(); }
    void showIntro() override { shell::showIntro(); }
};

// The main form's part in it: each time it is in front again it looks at the room
// number, and notes the room it would open.
class MainForm : public platform::Form {
public:
    MainForm() : Form(QStringLiteral("TFMain")) { setBounds(0, 0, 104, 18); }
    QList<int> roomsOpened;

protected:
    void formActivate() override
    {
        gameState().currentScreen = this;
        if (gameState().roomNumber == -1)
            core::screens().showStart();
        else if (gameState().roomNumber == 0)
            core::screens().showIntro();
        else
            roomsOpened << gameState().roomNumber;
    }
};
} // namespace

// From the start screen to room 1 through the main form, both ways in.
class TestStartJourney : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::DataFolder> folder;
    platform::SoundRecorder recorder;
    Screens screens;

    template <class T> static T *inFront() { return qobject_cast<T *>(gameState().currentScreen.data()); }

private slots:
    void initTestCase()
    {
        platform::Stage::instance().setStageSize(800, 600);
        platform::SoundOutput::setInstance(&recorder);
        core::setScreens(&screens);
    }
    void cleanupTestCase()
    {
        core::setScreens(nullptr);
        platform::SoundOutput::setInstance(nullptr);
    }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
        folder = std::make_unique<testsupport::DataFolder>();
        // Plain pictures and silent sounds: this journey is about where it leads.
        QStringList pictures{"bblack", "zar412c", "zar412d", "ALogo", "zar112", "zar115", "zar111", "eng/zar_eng", "zar117",
                             "zar113", "zar113a", "zar305", "zar354", "zar407", "zar400", "eng/per1_eng", "eng/per2_eng", "roll_eng"};
        for (const QString &name : pictures) {
            QImage img(name == QLatin1String("ALogo") ? QSize(3200, 110) : QSize(100, 150), QImage::Format_RGB32);
            img.fill(Qt::darkYellow);
            QDir().mkpath(QFileInfo(folder->path() + QStringLiteral("pic/") + name).path());
            QVERIFY(img.save(folder->path() + QStringLiteral("pic/") + name + QStringLiteral(".bmp")));
        }
        for (const char *s : {"zare1", "zare2", "eng/story1", "eng/story2", "eng/story3", "eng/story4", "eng/story5", "eng/story6a",
                              "eng/story6b", "eng/story7", "eng/story8"})
            folder->writeFile(QStringLiteral("sound/%1.wav").arg(QLatin1String(s)), QByteArray("RIFF")); // the recorder takes the name only
        QStringList text{QStringLiteral("RTtitel"), QStringLiteral("ZARETHON PYRAMID"), QStringLiteral("Story"), QStringLiteral("Play"),
                         QStringLiteral("RTintro")};
        for (int k = 0; k < TFIntroEntries; ++k)
            text << QStringLiteral("line %1").arg(k);
        folder->writeText(QStringLiteral("eng"), QStringLiteral("files.txt"), text);
        gameState().dataPath = folder->path();
        gameState().highColour = 1;
        core::systemSettings().language = QStringLiteral("eng");
        core::initialiseGameState(true);
    }

    void waysIn_data()
    {
        QTest::addColumn<bool>("story");
        QTest::newRow("a key: straight to room 1") << false;
        QTest::newRow("the story, then room 1") << true;
    }
    void waysIn()
    {
        QFETCH(bool, story);
        QCOMPARE(gameState().roomNumber, -1);
        MainForm main;
        platform::Stage::instance().setMainForm(&main);
        main.show(); // in front: the main form looks at the room number
        QTRY_VERIFY(inFront<shell::TFStart>());
        QPointer<shell::TFStart> start = inFront<shell::TFStart>();
        QTRY_VERIFY(start->step() >= 4); // the buttons are up, the keyboard is taken
        if (story) {
            QTest::mousePress(start->MBStory, Qt::LeftButton, {}, QPoint(30, 50));
            QTest::mouseRelease(start->MBStory, Qt::LeftButton, {}, QPoint(30, 50));
            // The main form hears it is in front and runs the intro (scroll and all).
            QTRY_VERIFY(inFront<shell::TFIntro>());
            QPointer<shell::TFIntro> intro = inFront<shell::TFIntro>();
            QTRY_COMPARE_WITH_TIMEOUT(int(intro->step()), 4, 10000);
            QVERIFY(main.roomsOpened.isEmpty());
            for (int step = 4; step < shell::TFIntro::lastStep; ++step)
                QTest::keyClick(intro->MTryck, Qt::Key_Space);
            QVERIFY(!intro->isVisible());
        } else {
            QTest::keyClick(start->mStart, Qt::Key_Space);
        }
        QTRY_COMPARE(main.roomsOpened, QList<int>{1});
        QVERIFY(start.isNull());
        platform::Stage::instance().setMainForm(nullptr);
    }

    // A message before the first screen (a damaged settings file, say) is closed
    // by a key or a click; the logo follows and may be ended early. The start
    // screen comes up once and takes the keys.
    void messageAtStartUp_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Return pressed on the box, let go on the logo") << true;
        QTest::newRow("a click on OK, the logo clicked away") << false;
    }
    void messageAtStartUp()
    {
        QFETCH(bool, byKey);
        QWindow *stage = platform::Stage::instance().windowHandle();
        platform::MessageBox::setInterceptor(nullptr); // the real box
        MainForm main;
        platform::Stage::instance().setMainForm(&main);
        QTimer::singleShot(0, this, [=] {
            auto *box = platform::Stage::instance().findChild<platform::Form *>(QStringLiteral("MessageBox"));
            QVERIFY(box && box->isVisible());
            if (byKey)
                QTest::keyPress(stage, Qt::Key_Return);
            else
                QTest::mouseClick(box->findChild<platform::Button *>(QStringLiteral("BOK")), Qt::LeftButton);
        });
        platform::MessageBox::show(QStringLiteral("The settings file is damaged; the standard settings are used."));

        // The logo, then the main form, as the game begins.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^missing content:.*alogo")));
        QTimer::singleShot(0, this, [=] {
            auto *logo = platform::Stage::instance().findChild<shell::TFAlogo *>();
            QVERIFY(logo && logo->isVisible());
            if (byKey)
                QTest::keyRelease(stage, Qt::Key_Return);
            else
                QTest::mouseClick(logo->PMovie, Qt::LeftButton, {}, QPoint(90, 70));
        });
        {
            auto *logo = new shell::TFAlogo;
            QPointer<shell::TFAlogo> alive(logo);
            logo->showLogo();
            delete alive.data();
        }
        main.show();

        QTRY_VERIFY(inFront<shell::TFStart>());
        QPointer<shell::TFStart> start = inFront<shell::TFStart>();
        QTRY_VERIFY(start->step() >= 4);
        int starts = 0;
        for (auto *s : platform::Stage::instance().findChildren<shell::TFStart *>())
            starts += s->isVisible() ? 1 : 0;
        QCOMPARE(starts, 1);
        // A key typed as a player types it: into the window, to whatever has the keys.
        QTest::keyClick(stage, Qt::Key_Space);
        QTRY_COMPARE(main.roomsOpened, QList<int>{1});
        QVERIFY(start.isNull());
        platform::Stage::instance().setMainForm(nullptr);
    }

private:
    static constexpr int TFIntroEntries = shell::TFIntro::entryCount;
};

QTEST_MAIN(TestStartJourney)
#include "tst_start_journey.moc"
