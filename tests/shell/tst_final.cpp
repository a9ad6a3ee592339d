/*
 * Tests TFFinal, the screen for the game's two closing shows: the final chamber and the mummy
 * scene. initTestCase writes one data folder for all cases, with a files.txt per language holding
 * the texts under RTfinal and RTmakemumie, and pictures of flat colours, so each state can be told
 * apart by name and colour. The step test stops Timer1 and calls Timer1Timer itself, checking each
 * of the chamber's ten steps. The other cases let the timers run with TimeJumps in place and a
 * Watch callback that inspects the screen. The fixture counts the requests for the end and for the
 * mummy, and the recorder lists the sounds played.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "helper_final.h"
#include "controls/LblEffct.h"
#include "controls/Mbox.h"
#include "platform/Controls.h"
#include "platform/SoundOutput.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "shell/UnClock.h"
#include "shell/Unfinal.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <memory>

using core::gameState;
using finaltest::TimeJumps;
using finaltest::Watch;
using shell::TFFinal;

namespace {

// One line per state of the screen: picture, visible lines, and the scroll.
QString stateOf(const TFFinal *screen)
{
    // Empty lines are dropped, so a state reads, for example, "bblack|Time is up!/The mummy
    // woke.|-": the picture name, the shown lines joined by '/', then scroll or a dash.
    QStringList lines = screen->linesShown();
    lines.removeAll(QString());
    return screen->pictureShown() + QLatin1Char('|') + lines.join(QLatin1Char('/')) + QLatin1Char('|')
        + (screen->IScroll->isVisible() ? QStringLiteral("scroll") : QStringLiteral("-"));
}

// Eighteen lines under RTfinal; the tests take indexes 0-4, 6-8 and 12-15 as the groups that
// appear on screen, and the empty entries lie between them.
const QStringList finalLines{
    QStringLiteral("Congratulations!"), QStringLiteral("You reached the top."), QStringLiteral("All 64 rooms."),
    QStringLiteral("The secret chamber."), QStringLiteral("The king is proud."), QString(),
    QStringLiteral("The door opens."), QStringLiteral("Nobody was here."), QStringLiteral("Golden light."),
    QString(), QString(), QString(),
    QStringLiteral("The treasure is not gold,"), QStringLiteral("but numbers and shapes."),
    QStringLiteral("And the crown!"), QStringLiteral("Well done!"), QString(), QString()};
// Four lines under RTmakemumie, which the mummy scene shows two at a time.
const QStringList mummyLines{QStringLiteral("Time is up!"), QStringLiteral("The mummy woke."),
                             QStringLiteral("It shows you out."), QStringLiteral("Come back soon!")};

} // namespace

class TestFinal : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::DataFolder> folder;
    testsupport::GameFixture game{800, 600};
    platform::SoundRecorder &recorder = game.sounds;
    // Counts the requests to end the program.
    int ends() const { return int(game.screens.calls.count(QStringLiteral("end"))); }
    int mummies() const { return int(game.screens.calls.count(QStringLiteral("mummy"))); }
    // QPointer turns null if the screen deletes itself, so the checks can see whether it still
    // exists.
    QPointer<TFFinal> screen;

    void picture(const QString &name, int w, int h, const QColor &colour)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = folder->path() + QStringLiteral("pic/") + name + QStringLiteral(".bmp");
        // Language pictures live in a subfolder, which is created first.
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(img.save(path));
    }

    QStringList sounds() const
    {
        QStringList names;
        for (QString n : recorder.played())
            names << n.remove(folder->path() + QStringLiteral("sound/")).chopped(4);
        return names;
    }

    // The colour in the middle of what MB1 shows.
    static QColor shownColour(TFFinal *f)
    {
        // Grabs what MB1 renders and reads its centre pixel; with flat-colour pictures that pixel
        // is enough to tell them apart.
        return f->MB1->grab().toImage().pixelColor(f->MB1->width() / 2, f->MB1->height() / 2);
    }

    static void clickOn(QWidget *w, QPoint pos)
    {
        // The press and release go to the stage window at the widget's point mapped into stage
        // coordinates, so they reach whatever widget lies there, as a real click would.
        const QPoint at = w->mapTo(&platform::Stage::instance(), pos);
        QTest::mousePress(platform::Stage::instance().windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(platform::Stage::instance().windowHandle(), Qt::LeftButton, {}, at);
    }

private slots:
    void initTestCase()
    {
        folder = std::make_unique<testsupport::DataFolder>();
        for (const char *lang : {"eng", "ger", "swe"}) {
            const QString l = QLatin1String(lang);
            // Each language gets an intro section, the final lines and the mummy lines, each under
            // its RT header.
            folder->writeText(l, QStringLiteral("files.txt"),
                              QStringList{QStringLiteral("RTintro"), QStringLiteral("Long ago"), QStringLiteral("RTfinal")}
                                  + finalLines + QStringList{QStringLiteral("RTmakemumie")} + mummyLines);
            // One title picture per language, such as eng/zar_eng, which step 6 reports as
            // eng\zar_eng.
            picture(l + QStringLiteral("/zar_") + l, 640, 480, QColor(250, 250, 0));
            for (const char *s : {"gottord", "timeout"})
                folder->writeFile(QStringLiteral("sound/%1/%2.wav").arg(l, QLatin1String(s)), QByteArray("RIFF"));
        }
        picture(QStringLiteral("bblack"), 640, 480, Qt::black);
        picture(QStringLiteral("zar114"), 640, 480, QColor(200, 0, 0));
        picture(QStringLiteral("zar114a"), 640, 480, QColor(0, 200, 0));
        picture(QStringLiteral("zar114b"), 640, 480, QColor(0, 0, 200));
        picture(QStringLiteral("zar207"), 640, 480, QColor(100, 0, 100));
        picture(QStringLiteral("zar208"), 640, 480, QColor(0, 100, 100));
        picture(QStringLiteral("zar405"), 78, 28, QColor(200, 180, 120)); // the clock's face
        picture(QStringLiteral("zar616"), 198, 300, QColor(240, 200, 40));
        picture(QStringLiteral("zar001"), 379, 835, QColor(220, 200, 150));
        picture(QStringLiteral("roll_eng"), 379, 835, QColor(210, 190, 140));
        for (const char *s : {"zare1", "zare1a", "zare2", "star", "zarehaha"})
            folder->writeFile(QStringLiteral("sound/%1.wav").arg(QLatin1String(s)), QByteArray("RIFF"));
    }
    void init()
    {
        testsupport::initTest(2000);
        game.reset();
        gameState().dataPath = folder->path();
        gameState().highColour = 1;
        // Every case starts in room 65; the mummy cases set room 12 themselves.
        gameState().roomNumber = 65;
        core::systemSettings().language = QStringLiteral("eng");
        core::usual().setSoundSwitch(true);
        core::usual().setMusicSwitch(true);
    }
    void cleanup()
    {
        core::usual().setPanels(nullptr, nullptr, nullptr, nullptr);
        // Deletes the screen if it still exists; if it deleted itself, the pointer is null and the
        // delete does nothing.
        delete screen.data();
    }

    void finalChamberStepByStep_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("firstWait");
        QTest::addColumn<QString>("scroll");
        // The first wait differs by language: 21, 18 and 15 seconds. German uses the English roll
        // picture and Swedish uses zar001.
        QTest::newRow("eng") << "eng" << 21000 << "roll_eng";
        QTest::newRow("ger") << "ger" << 18000 << "roll_eng";
        QTest::newRow("swe") << "swe" << 15000 << "zar001";
    }
    void finalChamberStepByStep()
    {
        QFETCH(QString, lang);
        QFETCH(int, firstWait);
        QFETCH(QString, scroll);
        core::systemSettings().language = lang;
        TimeJumps jumps;
        screen = TFFinal::finalChamber();
        screen->Timer1->stop(); // the test takes the steps
        // finalChamber makes the screen current and stage-sized, with a blank cursor and its play
        // area at 80,60 sized 640 by 480.
        QCOMPARE(gameState().currentScreen.data(), screen.data());
        QCOMPARE(screen->cursor().shape(), Qt::BlankCursor);
        QCOMPARE(screen->geometry(), platform::Stage::instance().rect());
        QCOMPARE(screen->playArea->geometry(), QRect(80, 60, 640, 480));

        // Indexes 0-4, 6-8 and 12-15 of the final text; the empty entries are never shown.
        const QStringList first = finalLines.mid(0, 5);
        const QStringList third = finalLines.mid(6, 3);
        const QStringList fifth = finalLines.mid(12, 4);
        const QString title = lang + QStringLiteral("\\zar_") + lang;
        struct Step {
            QString picture;
            QColor colour;
            QStringList lines;
            bool scroll;
            int wait;
            QStringList played;
        };
        // Row i describes what Timer1Timer leaves after step i+1: the picture name, the centre
        // colour, the lines, the scroll, Timer1's next interval and the sounds played on that
        // step.
        const QList<Step> steps{
            {QStringLiteral("bblack"), Qt::black, first, false, firstWait, {lang + QStringLiteral("/gottord")}},
            {QStringLiteral("bblack"), Qt::black, {}, false, 250, {QStringLiteral("zare2")}},
            {QStringLiteral("zar114"), QColor(200, 0, 0), third, false, 8000, {}},
            {QStringLiteral("zar114a"), QColor(0, 200, 0), third, false, 9000, {}},
            {QStringLiteral("zar114b"), QColor(0, 0, 200), fifth, false, 9000, {}},
            {title, QColor(250, 250, 0), {}, false, 13000, {}},
            {QStringLiteral("bblack"), Qt::black, {}, false, 1000, {}},
            {QStringLiteral("bblack"), Qt::black, {}, true, 24000, {QStringLiteral("zare1")}},
            {QStringLiteral("bblack"), Qt::black, {}, false, 18000, {}},
        };
        for (int i = 0; i < steps.size(); ++i) {
            const Step &s = steps.at(i);
            // Cleared before each step, so each step's sounds are checked on their own.
            recorder.clear();
            screen->Timer1Timer();
            const QByteArray where = "step " + QByteArray::number(i + 1);
            QVERIFY2(screen, where);
            QCOMPARE(screen->step(), i + 1);
            QVERIFY2(screen->pictureShown() == s.picture, where + " " + screen->pictureShown().toUtf8());
            QVERIFY2(shownColour(screen) == s.colour, where);
            QStringList lines = screen->linesShown();
            lines.removeAll(QString());
            QVERIFY2(lines == s.lines, where + " " + lines.join(QLatin1Char('/')).toUtf8());
            QVERIFY2(screen->IScroll->isVisible() == s.scroll, where);
            // Each step sets Timer1 to the wait before the next step and leaves it enabled, even
            // though the test calls the steps itself.
            QVERIFY2(screen->Timer1->interval() == s.wait && screen->Timer1->enabled(), where);
            QVERIFY2(sounds() == s.played, where + " " + sounds().join(QLatin1Char(',')).toUtf8());
            QCOMPARE(ends(), 0);
            if (i == 0) {
                // On black the lines stand in the middle of the play area.
                const int top = screen->labels.at(0)->y();
                const int bottom = screen->labels.at(4)->geometry().bottom();
                QVERIFY(qAbs((top + bottom) / 2 - 240) <= 20);
            }
            if (i == 2 || i == 4) {
                // Over a chamber they rest on its dark floor, below the walls.
                const int shown = int(s.lines.size());
                // Steps 3 and 5 show lines over a chamber picture; the lines start at y 300 or
                // lower and end above 480.
                QVERIFY(screen->labels.at(0)->y() >= 300);
                QVERIFY(screen->labels.at(shown - 1)->geometry().bottom() < 480);
            }
            if (s.scroll) {
                QCOMPARE(screen->IScroll->picture().toImage().pixelColor(10, 10),
                         scroll == QLatin1String("zar001") ? QColor(220, 200, 150) : QColor(210, 190, 140));
                // The scroll starts at 130,470, and each TimerScrollTimer moves it up by three
                // pixels.
                QCOMPARE(screen->IScroll->pos(), QPoint(130, 470));
                const int y = screen->IScroll->y();
                screen->TimerScrollTimer();
                QCOMPARE(screen->IScroll->y(), y - 3);
            }
        }

        // Step 10: the closing, and then the program ends.
        recorder.clear();
        screen->Timer1Timer();
        QVERIFY(screen);
        // Step 10 marks the screen as closing, plays star then zarehaha, puts MB1 at 221,90 in the
        // 198 by 300 size of zar616, requests the end once and stops Timer1.
        QVERIFY(screen->closing());
        QCOMPARE(sounds(), (QStringList{QStringLiteral("star"), QStringLiteral("zarehaha")}));
        QCOMPARE(screen->MB1->geometry(), QRect(221, 90, 198, 300));
        QCOMPARE(ends(), 1);
        QVERIFY(!screen->Timer1->enabled());
        screen->Timer1Timer(); // a late tick does nothing more
        QCOMPARE(ends(), 1);
    }

    void finalChamberEndsTheProgram()
    {
        platform::Form clock(QStringLiteral("TFClock")), number(QStringLiteral("TFRumsNr")),
            column(QStringLiteral("TFButts")), button(QStringLiteral("TFButt"));
        // Four stay-on-top panels, registered as clock, room number, column and button; the
        // chamber must hide each of them.
        for (platform::Form *f : {&clock, &number, &column, &button}) {
            f->setStayOnTop(true);
            f->show();
        }
        core::usual().setPanels(&clock, &number, &column, &button);
        gameState().clockRunning = 1;
        core::systemSettings().testMode = 0;
        // A copy of the settings before the show; they must be unchanged once the end has been
        // requested.
        const core::SystemSettings settings = core::systemSettings();
        TimeJumps jumps;
        screen = TFFinal::finalChamber();
        for (platform::Form *f : {&clock, &number, &column, &button})
            QVERIFY2(!f->isVisible(), qPrintable(f->objectName()));
        // The chamber stops the game clock as soon as it starts.
        QCOMPARE(gameState().clockRunning, quint8(0));
        // Waits up to 20 seconds of real time for the whole show to reach its end.
        QTRY_COMPARE_WITH_TIMEOUT(ends(), 1, 20000);
        QVERIFY(screen);
        QCOMPARE(screen->step(), TFFinal::lastStep);
        // The whole show's sounds in order: the language's gottord, then zare2, zare1, star and
        // zarehaha.
        QCOMPARE(sounds(), (QStringList{QStringLiteral("eng/gottord"), QStringLiteral("zare2"), QStringLiteral("zare1"),
                                        QStringLiteral("star"), QStringLiteral("zarehaha")}));
        QVERIFY(settings == core::systemSettings());
    }

    void clockDoesNotRunOutDuringTheFinalChamber()
    {
        shell::TFClock clock;
        // Six hours ago, 6.0/24 of a day, which is past the five-hour limit.
        gameState().startTime = platform::TimeSource::instance().now() - 6.0 / 24; // six hours
        gameState().clockRunning = 1;
        core::systemSettings().timeLimitHours = 5;
        screen = TFFinal::finalChamber();
        clock.MainTimerTimer();
        // With the final chamber current, a tick past the limit calls up no mummy, and the chamber
        // stays shown.
        QCOMPARE(mummies(), 0);
        QVERIFY(screen && screen->isVisible());
    }

    void mummySceneInOrder_data()
    {
        QTest::addColumn<bool>("effects");
        QTest::newRow("sound effects on") << true;
        QTest::newRow("sound effects off") << false;
    }
    void mummySceneInOrder()
    {
        QFETCH(bool, effects);
        // Turning effects off removes only zare1a and star; the timeout voices, zare1 and zarehaha
        // still play.
        core::usual().setSoundSwitch(effects);
        gameState().roomNumber = 12;
        platform::Form clock(QStringLiteral("TFClock"));
        clock.setStayOnTop(true);
        clock.show();
        // Only the clock panel is registered, and the scene must hide it.
        core::usual().setPanels(&clock, nullptr, nullptr, nullptr);
        QStringList states;
        QList<QPoint> lineTops;
        // Notes each state once, so a state that lasts is not repeated, and notes the tops of the
        // first two labels whenever lines are shown.
        Watch watch([&] {
            auto *f = platform::Stage::instance().findChild<TFFinal *>();
            if (!f)
                return;
            const QString state = stateOf(f);
            if (states.isEmpty() || states.last() != state)
                states << state;
            if (f->labels.at(0)->isVisible())
                lineTops << QPoint(f->labels.at(0)->y(), f->labels.at(1)->y());
        });
        TimeJumps jumps;
        screen = TFFinal::mummyScene();
        // mummyScene has run the whole scene by the time it returns: the clock is hidden and the
        // end has been requested once.
        QVERIFY(!clock.isVisible());
        QCOMPARE(ends(), 1);
        const QString l01 = mummyLines.at(0) + QLatin1Char('/') + mummyLines.at(1);
        const QString l23 = mummyLines.at(2) + QLatin1Char('/') + mummyLines.at(3);
        // Black, the mummy zar207, black, two lines on black, the same lines over zar208, zar208
        // alone, black, the next two lines, black, the scroll, black, zar616, and at last no
        // picture.
        QCOMPARE(states, (QStringList{QStringLiteral("bblack||-"), QStringLiteral("zar207||-"),
                                      QStringLiteral("bblack||-"), QStringLiteral("bblack|") + l01 + QStringLiteral("|-"),
                                      QStringLiteral("zar208|") + l01 + QStringLiteral("|-"), QStringLiteral("zar208||-"),
                                      QStringLiteral("bblack||-"), QStringLiteral("bblack|") + l23 + QStringLiteral("|-"),
                                      QStringLiteral("bblack||-"), QStringLiteral("bblack||scroll"),
                                      QStringLiteral("bblack||-"), QStringLiteral("zar616||-"), QStringLiteral("||-")}));
        QVERIFY(!lineTops.isEmpty());
        for (const QPoint &tops : lineTops)
            QCOMPARE(tops, QPoint(180, 220));
        // With effects on, zare1a comes before each timeout voice and before zare1, and star comes
        // before zarehaha.
        QStringList expected;
        if (effects)
            expected << QStringLiteral("zare1a");
        expected << QStringLiteral("eng/timeout");
        if (effects)
            expected << QStringLiteral("zare1a");
        expected << QStringLiteral("eng/timeout");
        if (effects)
            expected << QStringLiteral("zare1a");
        expected << QStringLiteral("zare1");
        if (effects)
            expected << QStringLiteral("star");
        expected << QStringLiteral("zarehaha");
        QCOMPARE(sounds(), expected);
    }

    // The scene keeps its beat: its sounds come five seconds apart whatever its fades
    // take, and the first lines appear on black, not over the mummy.
    void mummySceneKeepsItsBeat()
    {
        testsupport::initTest(20); // slow enough that a busy machine keeps the beat
        // A recorder that notes the tick count at each play, so the gaps between sounds can be
        // measured.
        struct StampedSounds : platform::SoundRecorder {
            QList<qint64> at;
            bool play(const platform::SoundRequest &request) override
            {
                at << platform::TimeSource::instance().tickCount();
                return SoundRecorder::play(request);
            }
        } stamped;
        // Installed only for this case; the fixture's recorder is put back after the wait.
        platform::SoundOutput::setInstance(&stamped);
        gameState().roomNumber = 12;
        bool linesOnBlack = false;
        bool linesSeen = false;
        Watch watch([&] {
            auto *f = platform::Stage::instance().findChild<TFFinal *>();
            if (!f || linesSeen || !f->labels.at(0)->isVisible())
                return;
            linesSeen = true;
            // Checked only at the first moment lines show: MB1 must not be in the middle of a
            // switch, and its centre must be black.
            linesOnBlack = !f->MB1->switching() && shownColour(f) == QColor(Qt::black);
        });
        screen = TFFinal::mummyScene();
        QTRY_COMPARE_WITH_TIMEOUT(ends(), 1, 20000);
        platform::SoundOutput::setInstance(&recorder);
        QVERIFY(linesSeen);
        QVERIFY(linesOnBlack);
        // zare1a, timeout, zare1a, timeout, zare1a, zare1: five seconds apart, the fades
        // adding nothing up (five fades of the old pace made it fifty seconds). A busy
        // machine may be late with a step, so the bound lies halfway.
        QVERIFY(stamped.at.size() >= 6);
        // From the first sound to the sixth, zare1, there are five gaps of five seconds, 25000 ms
        // in all, and the bound allows 20000 to 37000.
        const qint64 span = stamped.at.at(5) - stamped.at.at(0);
        QVERIFY2(span >= 20000 && span <= 37000, qPrintable(QStringLiteral("zare1 came %1 ms after the first sound").arg(span)));
    }

    void clicksDuringTheShows_data()
    {
        QTest::addColumn<bool>("mummy");
        QTest::addColumn<int>("testMode");
        // Each show is run with and without test mode.
        QTest::newRow("final chamber") << false << 0;
        QTest::newRow("final chamber, test mode") << false << 1;
        QTest::newRow("mummy scene") << true << 0;
        QTest::newRow("mummy scene, test mode") << true << 1;
    }
    void clicksDuringTheShows()
    {
        QFETCH(bool, mummy);
        QFETCH(int, testMode);
        core::systemSettings().testMode = quint8(testMode);
        TimeJumps jumps;
        int clicks = 0;
        int stepAtClick = -1;
        // Two presses while the first dark picture shows: one on the picture, one
        // beside the play area.
        Watch watch([&] {
            auto *f = platform::Stage::instance().findChild<TFFinal *>();
            // Clicks only once: in the mummy scene while zar207 shows, in the chamber at step 3,
            // and never while closing.
            if (!f || clicks > 0 || f->closing() || (mummy ? f->pictureShown() != QLatin1String("zar207")
                                                           : f->step() != 3))
                return;
            ++clicks;
            stepAtClick = f->step();
            // One press on the picture, and one at 5,5 of the screen, outside the play area that
            // begins at 80,60.
            clickOn(f->MB1, QPoint(300, 200));
            clickOn(f, QPoint(5, 5));
        });
        if (mummy) {
            // mummyScene returns only when the scene is over, so no wait is needed.
            screen = TFFinal::mummyScene();
        } else {
            screen = TFFinal::finalChamber();
            QTRY_VERIFY_WITH_TIMEOUT(clicks == 1, 10000);
            // In test mode the clicks cut the show short, so the end request is awaited.
            if (testMode == 1)
                QTRY_COMPARE_WITH_TIMEOUT(ends(), 1, 10000);
        }
        QCOMPARE(clicks, 1);
        QVERIFY(screen);
        if (testMode == 1) {
            QVERIFY(screen->closing());
            QCOMPARE(ends(), 1);
            QVERIFY(!sounds().contains(QStringLiteral("zare1"))); // the rest of the show was left out
            QCOMPARE(sounds().mid(sounds().size() - 2), (QStringList{QStringLiteral("star"), QStringLiteral("zarehaha")}));
        } else if (mummy) {
            QCOMPARE(ends(), 1); // the scene ran to its end
            QVERIFY(sounds().contains(QStringLiteral("zare1")));
        } else {
            // Outside test mode the clicks change nothing in the chamber: it is not closing, no
            // end is requested, and the step never goes back.
            QVERIFY(!screen->closing());
            QCOMPARE(ends(), 0);
            QVERIFY(screen->step() >= stepAtClick);
        }
    }
};

QTEST_MAIN(TestFinal)
#include "tst_final.moc"
