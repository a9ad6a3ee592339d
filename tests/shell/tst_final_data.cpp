/*
 * Runs the two closing shows of TFFinal against the real built game data, once for each language,
 * and gathers every fault before reporting them together. initTestCase reads ZP_GAME_DIR, installs
 * its fonts and routes the end of the program into the Ending directory, so each case can count
 * how often the screen asks to end. finalChamber stops Timer1 and calls Timer1Timer by hand, one
 * step per loop pass. mummyScene lets the scene run by itself and looks at it through a
 * finaltest::Watch callback. Both cases save pictures through shot only when ZP_SHOT_DIR is set.
 */
#include "TestSupport.h"
#include "helper_final.h"
#include "controls/LblEffct.h"
#include "controls/Mbox.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "shell/Unfinal.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPointer>
#include <QTest>

using core::gameState;
using shell::TFFinal;

namespace {
// Counts endProgram calls instead of ending, so a case can check that the screen asked for the end
// exactly once; init sets the count back to zero.
struct Ending : core::ScreenDirectory {
    int ended = 0;
    void endProgram() override { ++ended; }
};
} // namespace

// Both endings of the built game in every language: every line that a show
// puts up is there and fits its label, the show steps find their pictures and
// sounds, and both end the program. With ZP_SHOT_DIR set, the steps with text
// and pictures are saved there as pictures.
class TestFinalData : public QObject {
    Q_OBJECT
    QString game;
    platform::Fonts fonts;
    Ending ending;

    // Saves the 640x480 play area, starting at the stage's play origin, under name in ZP_SHOT_DIR.
    // A failed save is recorded as a failure, but QVERIFY only returns from this helper, so the
    // calling case goes on.
    static void shot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("ZP_SHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        const QPoint o = platform::Stage::instance().playOrigin();
        QVERIFY(platform::Stage::instance().grab(QRect(o, QSize(640, 480))).toImage().save(dir + QLatin1Char('/') + name));
    }

    // Collects the captions of visible labels whose text, measured in the label's own font, is
    // wider than the label. Hidden labels are skipped, so unused ones raise no fault.
    static QStringList tooWide(const TFFinal *screen)
    {
        QStringList faults;
        for (const TLabelEffect *label : screen->labels)
            if (label->isVisible() && QFontMetrics(label->font()).horizontalAdvance(label->caption()) > label->width())
                faults << label->caption();
        return faults;
    }

private slots:
    void initTestCase()
    {
        game = qEnvironmentVariable("ZP_GAME_DIR");
        // The text folder shows that the data has been built; without it every case is skipped
        // rather than failed.
        if (game.isEmpty() || !QFileInfo::exists(game + QStringLiteral("/text")))
            QSKIP("the game data folder has not been built");
        // Later paths are joined straight onto game, so it needs the trailing slash.
        game += QLatin1Char('/');
        fonts.install(game);
        platform::Stage::instance().setStageSize(800, 600);
        core::setScreens(&ending);
    }
    // Unhooks the directory so that no later end of the program reaches this object's Ending.
    void cleanupTestCase() { core::setScreens(nullptr); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
        gameState().dataPath = game;
        gameState().highColour = 1;
        ending.ended = 0;
    }

    void languages_data()
    {
        QTest::addColumn<QString>("lang");
        // One row table for both cases, fed to each through its own _data slot.
        for (const char *lang : {"swe", "dan", "nor", "eng", "ger", "fre", "isl"})
            QTest::newRow(lang) << QString::fromLatin1(lang);
    }

    void finalChamber_data() { languages_data(); }
    void finalChamber()
    {
        QFETCH(QString, lang);
        core::systemSettings().language = lang;
        finaltest::TimeJumps jumps;
        QPointer<TFFinal> screen = TFFinal::finalChamber();
        // With the timer stopped, the steps move on only through the direct Timer1Timer calls
        // below.
        screen->Timer1->stop();
        QStringList faults;
        for (int step = 1; step < TFFinal::lastStep; ++step) {
            screen->Timer1Timer();
            // The QPointer turns null if a step frees the screen; checking here stops the case
            // before a freed screen is used.
            QVERIFY(screen);
            QStringList lines = screen->linesShown();
            // Empty entries are dropped, so a step counts as showing text only when it has a
            // non-empty line.
            lines.removeAll(QString());
            if ((step == 1 || step == 3 || step == 5) && lines.isEmpty())
                faults << QStringLiteral("step %1 shows no line").arg(step);
            faults << tooWide(screen);
            if (step == 1 || step == 3 || step == 5 || step == 6)
                shot(QStringLiteral("final_%1_step%2.png").arg(lang).arg(step));
            if (step == 8) {
                // The scroll timer is pumped 100 times by hand, so the picture shows the scroll
                // moved on rather than at its start.
                for (int i = 0; i < 100; ++i)
                    screen->TimerScrollTimer();
                shot(QStringLiteral("final_%1_scroll.png").arg(lang));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // One more tick after the last checked step must end the program, and only once.
        screen->Timer1Timer();
        QCOMPARE(ending.ended, 1);
        // delete of a null pointer does nothing, so this is harmless if the screen has already
        // freed itself.
        delete screen.data();
    }

    void mummyScene_data() { languages_data(); }
    void mummyScene()
    {
        QFETCH(QString, lang);
        core::systemSettings().language = lang;
        gameState().roomNumber = 30;
        QStringList faults;
        QStringList seen;
        // Called while the scene runs by itself. It finds the screen among the stage's children
        // because the case holds no pointer to it until mummyScene returns, and it skips moments
        // when MB1 reports switching.
        finaltest::Watch watch([&] {
            auto *f = platform::Stage::instance().findChild<TFFinal *>();
            if (!f || f->MB1->switching())
                return;
            faults << tooWide(f);
            const QStringList lines = f->linesShown();
            // A state is named from the picture shown, plus _text when the first line has text and
            // _scroll when the scroll is visible; for example, a black picture with a line gives
            // bblack_text.
            const QString state = f->pictureShown() + (lines.first().isEmpty() ? QString() : QStringLiteral("_text"))
                + (f->IScroll->isVisible() ? QStringLiteral("_scroll") : QString());
            if (!seen.contains(state)) {
                seen << state;
                // Each new state is saved once, except a plain black picture with nothing on it.
                if (state != QLatin1String("bblack"))
                    shot(QStringLiteral("mummy_%1_%2.png").arg(lang, state));
            }
        });
        finaltest::TimeJumps jumps;
        QPointer<TFFinal> screen = TFFinal::mummyScene();
        // mummyScene has already run the whole scene by the time it returns, so the end must have
        // been asked for by now.
        QCOMPARE(ending.ended, 1);
        // The callback sees the same too-wide label again and again, so repeats are dropped before
        // reporting.
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // The scene must at least have reached a black picture with text; on failure, the states
        // seen are printed.
        QVERIFY2(seen.contains(QStringLiteral("bblack_text")), qPrintable(seen.join(QLatin1Char(','))));
        delete screen.data();
    }
};

QTEST_MAIN(TestFinalData)
#include "tst_final_data.moc"
