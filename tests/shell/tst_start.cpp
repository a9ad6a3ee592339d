/*
 * Tests the start screen TFStart: the steps its Timer1 brings one by one, how they change with
 * colour depth and language, and how keys, clicks and the title start the game or show the path.
 * init builds a data folder with flat-coloured pictures, a stub tune and a files.txt for each
 * language. A button's face then tells by its colour which picture it shows, and the recorder
 * counts the tune by file name. Most cases stop the timer and drive it with Timer1Timer through
 * stepTo; timerKeepsTheTimes alone lets it run and checks the game-time stamps. Screens free
 * themselves on close, and QPointer watches for that.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/Anim32.h"
#include "controls/Mbox.h"
#include "platform/Controls.h"
#include "platform/SoundOutput.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "shell/unStart.h"

#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>
#include <memory>

using core::gameState;
using shell::TFStart;

namespace {
// Each fixture picture has a colour of its own, so the face a box shows tells which it is.
const QList<std::tuple<QString, QSize, QColor>> &fixturePictures()
{
    // Names are paths under pic/ without the .bmp ending; dan/logo needs a subfolder, which init
    // creates. bblack and mblack are both black, so a black face in the checks below cannot tell
    // them apart.
    static const QList<std::tuple<QString, QSize, QColor>> pictures{
        {QStringLiteral("bblack"), QSize(71, 105), QColor(0, 0, 0)},
        {QStringLiteral("zar412a"), QSize(71, 105), QColor(10, 200, 10)},
        {QStringLiteral("zar412b"), QSize(71, 105), QColor(10, 10, 200)},
        {QStringLiteral("zar412c"), QSize(71, 105), QColor(200, 10, 10)},
        {QStringLiteral("zar412d"), QSize(71, 105), QColor(200, 200, 10)},
        {QStringLiteral("ALogo"), QSize(3200, 110), QColor(180, 140, 40)},
        {QStringLiteral("mblack"), QSize(100, 60), QColor(0, 0, 0)},
        {QStringLiteral("dan/logo"), QSize(100, 60), QColor(190, 20, 40)},
    };
    return pictures;
}

QColor shownColour(const TMediaBox *box)
{
    // Reads the face the box has selected: picture1 when imageShown is 1, picture2 otherwise. The
    // colour is taken at pixel (5, 5), which lies inside even the smallest fixture. An empty face
    // gives an invalid QColor.
    const QImage &face = box->imageShown() == 1 ? box->picture1() : box->picture2();
    return face.isNull() ? QColor() : QColor(face.pixel(5, 5));
}

int zare2Count(const platform::SoundRecorder &recorder)
{
    int n = 0;
    // Matching is on the end of the path, so the tune counts whatever folder the data path names;
    // a bool adds 0 or 1.
    for (const QString &p : recorder.played())
        n += p.endsWith(QLatin1String("sound/zare2.wav"));
    return n;
}
} // namespace

class TestStart : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::DataFolder> folder;
    // One fixture serves all cases and is reset in init. recorder refers into it, so clearing
    // recorder clears the fixture's record.
    testsupport::GameFixture game{800, 600};
    platform::SoundRecorder &recorder = game.sounds;

    // A start screen, shown; the timer runs only when asked for.
    QPointer<TFStart> makeStart(bool runTimer = false)
    {
        QPointer<TFStart> start = new TFStart;
        // With Free, close deletes the screen; closeAndFree and the key and button cases wait for
        // the QPointer to go null.
        start->setCloseAction(platform::CloseAction::Free);
        start->show();
        // show has already started the timer. Stopping it at once leaves the screen at step 0 for
        // the case to drive.
        if (!runTimer)
            start->Timer1->stop();
        return start;
    }
    // Runs the timer's steps up to and including `step` by hand.
    static void stepTo(TFStart *start, int step)
    {
        // The loop tests step() rather than counting calls, so it also works on a screen that is
        // already part way. It relies on each Timer1Timer call raising step().
        while (start->step() < step)
            start->Timer1Timer();
    }
    static void closeAndFree(QPointer<TFStart> &start)
    {
        if (start)
            start->close();
        // This waits, with events processed, until the screen is deleted. A screen that is already
        // gone passes at once.
        QTRY_VERIFY(start.isNull());
    }

private slots:
    // A case that failed half-way leaves no screen running into the next.
    void cleanup() { qDeleteAll(platform::Stage::instance().findChildren<TFStart *>()); }
    void init()
    {
        testsupport::initTest();
        game.reset();
        folder = std::make_unique<testsupport::DataFolder>();
        // Each picture is saved as a BMP in its own colour; mkpath first creates any subfolder,
        // such as pic/dan.
        for (const auto &[name, size, colour] : fixturePictures()) {
            QImage img(size, QImage::Format_RGB32);
            img.fill(colour);
            QDir().mkpath(QFileInfo(folder->path() + QStringLiteral("pic/") + name).path());
            QVERIFY(img.save(folder->path() + QStringLiteral("pic/") + name + QStringLiteral(".bmp")));
        }
        folder->writeFile(QStringLiteral("sound/zare2.wav"), QByteArray("RIFF")); // the recorder takes the name only
        const QList<std::pair<QString, QStringList>> titles{
            {QStringLiteral("eng"), {QStringLiteral("ZARETHON PYRAMID"), QStringLiteral("Story"), QStringLiteral("Play")}},
            {QStringLiteral("fre"), {QStringLiteral("LA PYRAMIDE DE ZARETHON"), QStringLiteral("Histoire"), QStringLiteral("Jouer")}},
            {QStringLiteral("dan"), {QStringLiteral("ZARETHONS PYRAMIDE"), QStringLiteral("Historien"), QStringLiteral("Spil")}},
        };
        // Each language's files.txt holds three fixed lines, followed by the title and the two
        // button captions that step 4 shows.
        for (const auto &[lang, lines] : titles)
            folder->writeText(lang, QStringLiteral("files.txt"), QStringList{QStringLiteral("RTknapp"), QStringLiteral("x"), QStringLiteral("RTtitel")} + lines);
        gameState().dataPath = folder->path();
        gameState().highColour = 1;
        // -1 means no choice has been made; cases check that it stays -1 until a button or key
        // picks 0 or 1.
        gameState().roomNumber = -1;
        core::systemSettings().language = QStringLiteral("eng");
        recorder.clear();
    }

    // Step by step, as the timer brings them: what shows, and when the next comes.
    void stepsComeUpOneByOne()
    {
        QPointer<TFStart> start = makeStart();
        QCOMPARE(gameState().currentScreen.data(), start.data());
        // firstInterval is the wait before step 1, which timerKeepsTheTimes expects to be at least
        // 500 ms of game time.
        QCOMPARE(start->Timer1->interval(), TFStart::firstInterval);
        QCOMPARE(shownColour(start->MBStory), QColor(0, 0, 0));
        QVERIFY(!start->ALogo->isVisible());

        start->Timer1Timer(); // 1
        QVERIFY(start->ALogo->isVisible());
        // The logo is shown still on its last frame, 31, so the emblem appears whole before it
        // plays at step 6.
        QCOMPARE(start->ALogo->lastFrame(), 31);
        QVERIFY(!start->ALogo->active());
        QCOMPARE(start->Timer1->interval(), 1000);

        start->Timer1Timer(); // 2
        // In high colour, step 2 gives the story button zar412c (200, 10, 10) while the fast
        // button stays black until step 3 gives it zar412d.
        QCOMPARE(shownColour(start->MBStory), QColor(200, 10, 10));
        QCOMPARE(shownColour(start->MBFast), QColor(0, 0, 0));
        QVERIFY(start->mStart->isVisible());
        QVERIFY(start->mStart->hasFocus());

        start->Timer1Timer(); // 3
        QCOMPARE(shownColour(start->MBFast), QColor(200, 200, 10));
        QVERIFY(!start->LTitel->isVisible());

        start->Timer1Timer(); // 4
        QVERIFY(start->LTitel->isVisible() && start->LTitelBack->isVisible());
        QCOMPARE(start->LTitel->caption(), QStringLiteral("ZARETHON PYRAMID"));
        QCOMPARE(start->LTitelBack->caption(), QStringLiteral("ZARETHON PYRAMID"));
        // The English title is 37 pixels; LTitelBack sits 2 pixels above LTitel with the same
        // text.
        QCOMPARE(start->LTitel->font().pixelSize(), 37);
        QCOMPARE(start->LTitelBack->y(), start->LTitel->y() - 2);
        QCOMPARE(start->LStoryCaption->caption(), QStringLiteral("Story"));
        QCOMPARE(start->LFastCaption->caption(), QStringLiteral("Play"));
        QVERIFY(start->LStoryCaption->isVisible() && start->LFastCaption->isVisible());
        // The captions sit below their buttons.
        QVERIFY(start->LStoryCaption->y() >= start->MBStory->geometry().bottom());
        // Each caption is centred horizontally on its button.
        QCOMPARE(start->LStoryCaption->geometry().center().x(), start->MBStory->geometry().center().x());
        QCOMPARE(start->LFastCaption->geometry().center().x(), start->MBFast->geometry().center().x());
        QVERIFY(!start->LVersion1->isVisible());

        start->Timer1Timer(); // 5
        QVERIFY(start->LVersion1->isVisible());
        // The build's own version and the date of its sources, on the system it runs on.
        QVERIFY2(QRegularExpression(QStringLiteral("^version 2\\.1  \\d{6}  Linux$")).match(start->LVersion1->caption()).hasMatch(),
                 qPrintable(start->LVersion1->caption()));

        start->Timer1Timer(); // 6
        QVERIFY(start->ALogo->active());
        QVERIFY(!start->MBlang->isVisible()); // English has no language badge

        start->Timer1Timer(); // 7
        // After step 7 the wait becomes 37000 ms. Added to the 6500 ms of the first seven steps
        // (500 + 6 × 1000), this brings the tune at 43500 ms.
        QCOMPARE(start->Timer1->interval(), 37000);
        QCOMPARE(zare2Count(recorder), 0);

        start->Timer1Timer(); // 8
        QCOMPARE(zare2Count(recorder), 1);
        // From step 8 on, the tune repeats every 45000 ms, so step 9 comes at 43500 + 45000 =
        // 88500 ms.
        QCOMPARE(start->Timer1->interval(), 45000);
        QCOMPARE(gameState().roomNumber, -1); // waiting is no choice
        closeAndFree(start);
    }

    // The tune comes back every 45 seconds up to the 99th step; then the timer rests
    // instead of counting on until its byte wraps and the steps begin again.
    void tuneRepeatsUntilStepNinetyNine()
    {
        QPointer<TFStart> start = makeStart();
        // Steps 8 to 98 each play the tune once: 98 - 8 + 1 = 91.
        stepTo(start, 98);
        QCOMPARE(zare2Count(recorder), 91);
        // The timer is restarted so the test can see step 99 disable it.
        start->Timer1->start();
        start->Timer1Timer();
        QCOMPARE(zare2Count(recorder), 92);
        QVERIFY(!start->Timer1->enabled());
        closeAndFree(start);
    }

    // The same steps in game time: half a second to the first, then one a second,
    // the tune after 43.5 seconds and again 45 seconds later. (Never early; how late
    // depends on the machine, as loading and drawing count in fast game time too.)
    void timerKeepsTheTimes()
    {
        platform::TimeSource &time = platform::TimeSource::instance();
        QList<qint64> at;
        const qint64 t0 = time.tickCount();
        QPointer<TFStart> start = makeStart(true);
        // Stamps are taken at each timeout relative to t0, which is read before the screen is
        // built, so building time counts toward every stamp.
        connect(start->Timer1, &platform::Timer::timeout, start.data(), [&] { at << time.tickCount() - t0; });
        // The second tune comes at 88500 ms of game time but is awaited for only 10 s of real
        // time, so game time must run faster than wall time for this to pass.
        QTRY_COMPARE_WITH_TIMEOUT(zare2Count(recorder), 2, 10000);
        QCOMPARE(start->step(), 9);
        const QList<qint64> expected{500, 1500, 2500, 3500, 4500, 5500, 6500, 43500, 88500};
        QCOMPARE(at.size(), expected.size());
        for (int i = 0; i < at.size(); ++i)
            QVERIFY2(at[i] >= expected[i], qPrintable(QStringLiteral("step %1 at %2").arg(i + 1).arg(at[i])));
        closeAndFree(start);
    }

    void coloursAndLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("high");
        QTest::addColumn<QColor>("story");
        QTest::addColumn<QColor>("fast");
        QTest::addColumn<bool>("animation");
        QTest::addColumn<bool>("badge");
        QTest::addColumn<int>("titleSize");
        // In high colour the buttons show zar412c and zar412d; at 256 colours they show zar412b
        // and zar412a. Only Danish in high colour shows the badge, dan/logo, and French drops the
        // title to 23 pixels.
        QTest::newRow("eng high colour") << "eng" << true << QColor(200, 10, 10) << QColor(200, 200, 10) << true << false << 37;
        QTest::newRow("eng 256 colours") << "eng" << false << QColor(10, 10, 200) << QColor(10, 200, 10) << false << false << 37;
        QTest::newRow("dan high colour") << "dan" << true << QColor(200, 10, 10) << QColor(200, 200, 10) << true << true << 37;
        QTest::newRow("dan 256 colours") << "dan" << false << QColor(10, 10, 200) << QColor(10, 200, 10) << false << false << 37;
        QTest::newRow("fre smaller title") << "fre" << true << QColor(200, 10, 10) << QColor(200, 200, 10) << true << false << 23;
    }
    void coloursAndLanguages()
    {
        QFETCH(QString, language);
        QFETCH(bool, high);
        core::systemSettings().language = language;
        gameState().highColour = high;
        QPointer<TFStart> start = makeStart();
        // Step 7 comes after every step that sets the faces, the title and the badge.
        stepTo(start, 7);
        QFETCH(QColor, story);
        QFETCH(QColor, fast);
        QCOMPARE(shownColour(start->MBStory), story);
        QCOMPARE(shownColour(start->MBFast), fast);
        QFETCH(bool, animation);
        QCOMPARE(start->ALogo->isVisible(), animation);
        // In high colour, step 6 has started the emblem. At 256 colours it is hidden and stays
        // still.
        QCOMPARE(start->ALogo->active(), animation);
        QFETCH(bool, badge);
        QCOMPARE(start->MBlang->isVisible(), badge);
        if (badge)
            QCOMPARE(shownColour(start->MBlang), QColor(190, 20, 40));
        QFETCH(int, titleSize);
        QCOMPARE(start->LTitel->font().pixelSize(), titleSize);
        QCOMPARE(start->LTitelBack->font().pixelSize(), titleSize);
        closeAndFree(start);
    }

    // Any key, pressed and let go on the start screen, starts at room 1.
    void anyKeyStartsFast_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("letter") << int(Qt::Key_A);
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("escape") << int(Qt::Key_Escape);
        QTest::newRow("F1") << int(Qt::Key_F1);
        QTest::newRow("digit") << int(Qt::Key_7);
    }
    void anyKeyStartsFast()
    {
        QFETCH(int, key);
        QPointer<TFStart> start = makeStart();
        stepTo(start, 4);
        QSignalSpy closed(start.data(), &platform::Form::closed);
        // Keys go to mStart, which has the focus from step 2 on.
        QTest::keyPress(start->mStart, Qt::Key(key));
        QCOMPARE(closed.count(), 0); // the button goes down, the game starts on release
        // While the key is held, the fast button's face turns black, as it does under a mouse
        // press.
        QCOMPARE(shownColour(start->MBFast), QColor(0, 0, 0));
        QTest::keyRelease(start->mStart, Qt::Key(key));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(gameState().roomNumber, 1);
        QTRY_VERIFY(start.isNull());
    }

    // A key let go here that went down elsewhere (say, on the logo) starts nothing.
    void releaseAloneStartsNothing()
    {
        QPointer<TFStart> start = makeStart();
        stepTo(start, 2);
        QTest::keyRelease(start->mStart, Qt::Key_Space);
        QVERIFY(start->isVisible());
        QCOMPARE(gameState().roomNumber, -1);
        closeAndFree(start);
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("room");
        // The story button leads to room 0 and the fast button to room 1.
        QTest::newRow("story") << "MBStory" << 0;
        QTest::newRow("fast") << "MBFast" << 1;
    }
    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(int, room);
        QPointer<TFStart> start = makeStart();
        stepTo(start, 7);
        auto *box = start->findChild<TMediaBox *>(button);
        QVERIFY(box);
        // (30, 50) lies inside the 71 by 105 button face.
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(30, 50));
        QCOMPARE(shownColour(box), QColor(0, 0, 0)); // pressed: the face flashes away
        QVERIFY(start->isVisible());
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(30, 50));
        QCOMPARE(gameState().roomNumber, room);
        QTRY_VERIFY(start.isNull());
    }

    void titleShowsThePath()
    {
        QPointer<TFStart> start = makeStart();
        stepTo(start, 4);
        // dataPath is changed after the screen is built, so the label must read it at the moment
        // of the click.
        gameState().dataPath = QStringLiteral("/media/cdrom/");
        QVERIFY(!start->LabelPath->isVisible());
        QTest::mousePress(start->LTitel, Qt::LeftButton, {}, QPoint(320, 20));
        QVERIFY(start->LabelPath->isVisible());
        // The caption is "path:" followed directly by the data path.
        QCOMPARE(start->LabelPath->caption(), QStringLiteral("path:/media/cdrom/"));
        QVERIFY(start->isVisible());
        closeAndFree(start);
    }

    // The emblem builds slowly and gleams fast; a click plays it again from the start.
    void emblemPace()
    {
        QPointer<TFStart> start = makeStart();
        stepTo(start, 6);
        TAnimate *a = start->ALogo;
        // Frames up to 23 run at 110 ms and from 24 on at 40 ms; the interval follows setFrame at
        // once.
        QCOMPARE(a->interval(), 110);
        a->setFrame(23);
        QCOMPARE(a->interval(), 110);
        a->setFrame(24);
        QCOMPARE(a->interval(), 40);
        // Left running, the emblem ends on frame 31 and stops.
        QTRY_VERIFY(!a->active());
        QCOMPARE(a->frame(), 31);
        // A click restarts it from frame 0 at the slow 110 ms pace.
        QTest::mousePress(a, Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(a->active());
        QCOMPARE(a->frame(), 0);
        QCOMPARE(a->interval(), 110);
        closeAndFree(start);
    }

    void emblemStaysStillOn256Colours()
    {
        gameState().highColour = 0;
        QPointer<TFStart> start = makeStart();
        stepTo(start, 7);
        QVERIFY(!start->ALogo->isVisible());
        // The handler is called directly, since the hidden logo gets no mouse events; even so, the
        // emblem must not start.
        start->ALogoMouseDown();
        QVERIFY(!start->ALogo->active());
        closeAndFree(start);
    }
};

QTEST_MAIN(TestStart)
#include "tst_start.moc"
