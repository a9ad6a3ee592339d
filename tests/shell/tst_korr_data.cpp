/*
 * Runs the corridor screens on the real game data named by ZP_GAME_DIR, skipping every test when
 * it is unset. For each language AnswerWords lists and each corridor row, a test opens the screen
 * and checks that its texts exist and fit the layout and that its picture is loaded. The screen's
 * own solver then plays it through, and the film reward is checked. Another test fails every
 * corridor in English. A last one checks pixels of the clock and target pictures against the
 * square and centre the rules use.
 */
#include "GameFixture.h"
#include "TestSupport.h"

#include "controls/LblEffct.h"
#include "controls/Mbox.h"
#include "core/AnswerWords.h"
#include "core/GameState.h"
#include "core/RoomTable.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/DataFiles.h"
#include "platform/Fonts.h"
#include "platform/Stage.h"
#include "shell/KorrRules.h"
#include "shell/Unkorr.h"

#include <QImage>
#include <QPointer>
#include <QTest>
#include <memory>

using core::gameState;
using shell::KorrRules;
using shell::TFKorr;

// Every corridor on the built data, in every language: its texts, picture and sounds are
// there, and its solver, reading only the screen and the answer table, gets through.
class TestKorrData : public QObject {
    Q_OBJECT
    QString game;
    // Installed from the game folder once in initTestCase, so the label size checks below measure
    // with the game's fonts.
    platform::Fonts fonts;
    std::unique_ptr<testsupport::GameFixture> fixture;

    // The screen deletes itself when it leaves, so it is followed through a QPointer. Up to twelve
    // rounds of solver steps are performed, and a round with no steps fails with the corridor's
    // id. The helper ends by waiting for the deletion. Its QVERIFY failures return from the helper
    // only.
    static void play(TFKorr *screen, core::Aim aim)
    {
        QPointer<TFKorr> alive(screen);
        for (int round = 0; round < 12 && alive && !alive->finished(); ++round) {
            const QList<core::PlayStep> steps = alive->nextSteps(aim);
            QVERIFY2(!steps.isEmpty(), qPrintable(alive->id()));
            for (const core::PlayStep &step : steps) {
                if (!step.target)
                    break;
                switch (step.kind) {
                case core::PlayStep::Kind::Type: QTest::keyClicks(step.target, step.text); break;
                case core::PlayStep::Kind::Key: QTest::keyClick(step.target, Qt::Key(step.key), step.modifiers); break;
                case core::PlayStep::Kind::Click: QTest::mouseClick(step.target, Qt::LeftButton, {}, step.at); break;
                }
            }
        }
        QTRY_VERIFY(!alive);
    }

    // Loads the whole strip and cuts frame `frame` out of it: frame 2 starts at x =
    // 2*pictureWidth.
    QImage framePicture(const QString &name, int frame)
    {
        const QImage strip(platform::DataFiles::resolve(core::usual().picturePath(name)));
        return strip.copy(frame * KorrRules::pictureWidth, 0, KorrRules::pictureWidth, KorrRules::pictureHeight);
    }

private slots:
    void initTestCase()
    {
        game = qEnvironmentVariable("ZP_GAME_DIR");
        if (game.isEmpty())
            QSKIP("ZP_GAME_DIR is not set");
        // Data paths are built by appending to this folder, so it must end in '/'.
        if (!game.endsWith(QLatin1Char('/')))
            game += QLatin1Char('/');
        fonts.install(game);
    }
    void init()
    {
        testsupport::initTest();
        fixture = std::make_unique<testsupport::GameFixture>(800, 600);
        gameState().dataPath = game;
        gameState().clockRunning = 1;
        gameState().masterAnswer = QString::fromLatin1(core::kMasterAnswer);
        core::usual().setSoundSwitch(true);
        core::usual().setMusicSwitch(true);
    }
    void cleanup() { fixture.reset(); }

    // Rows are named "<language> <id>", one for each language and corridor pair.
    void everyCorridorIsSolvedInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("id");
        for (const QString &lang : core::AnswerWords::languages())
            for (const shell::KorrRow &s : KorrRules::corridors())
                QTest::newRow(qPrintable(lang + QLatin1Char(' ') + s.id)) << lang << s.id;
    }
    // The corridor is opened as if the player has just left the room the table places it after.
    // For rows with a positive afterRoom, RoomTable must name the same corridor.
    void everyCorridorIsSolvedInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, id);
        core::systemSettings().language = language;
        const shell::KorrRow *row = KorrRules::find(id);
        QVERIFY(row);
        if (row->afterRoom > 0)
            QCOMPARE(core::RoomTable::corridorId(row->afterRoom), id);
        gameState().roomNumber = row->afterRoom;
        TFKorr *screen = shell::korr(id);
        QVERIFY(screen);
        QVERIFY(!screen->LKorrNamn->caption().isEmpty());
        QVERIFY(!screen->LQuest->text().isEmpty());
        QVERIFY(!screen->LQuest2->text().isEmpty());
        // The lines fit the screen, the second one left of the side panel's button.
        QVERIFY(screen->LQuest->x() >= 0 && screen->LQuest->geometry().right() < 640);
        // The second question line must end left of x 575 and be wide enough for its whole text.
        QVERIFY2(screen->LQuest2->geometry().right() < 575, qPrintable(screen->LQuest2->text()));
        QVERIFY(screen->LQuest2->sizeHint().width() <= screen->LQuest2->width());
        // Arrow corridors draw on the 640x480 target, while the others play a frame strip of
        // pictureFrames frames.
        if (row->answer == shell::KorrAnswer::Arrows) {
            QCOMPARE(screen->Image1->picture().size(), QSize(640, 480));
        } else {
            QCOMPARE(screen->frameCount(), KorrRules::pictureFrames);
            QVERIFY(!screen->MB1->picture1().isNull());
        }
        play(screen, core::Aim::Solve);
        QCOMPARE(QString(gameState().exitDirection), QString("up"));
        const QStringList movies = fixture->screens.callsStartingWith(QStringLiteral("movie"));
        // Only RTpyrams, RTriver and RTyear give a film when solved.
        const bool rewarded = id == QLatin1String("RTpyrams") || id == QLatin1String("RTriver") || id == QLatin1String("RTyear");
        QCOMPARE(movies.size(), rewarded ? 1 : 0);
        for (const QString &m : movies) {
            // The film name is the text between the first space and the first '|': "movie
            // pyrams|The Giza Pyramids|lib19|1" gives "pyrams", and that film file must exist.
            const QString name = m.section(QLatin1Char(' '), 1).section(QLatin1Char('|'), 0, 0);
            QVERIFY2(platform::DataFiles::exists(platform::DataFiles::resolve(core::usual().moviePath(name))), qPrintable(m));
        }
    }

    // Each corridor in turn is played by its solver aiming to fail, and must leave down.
    void everyCorridorCanBeFailed()
    {
        core::systemSettings().language = QStringLiteral("eng");
        for (const shell::KorrRow &s : KorrRules::corridors()) {
            TFKorr *screen = shell::korr(s.id);
            play(screen, core::Aim::Fail);
            QVERIFY2(QString(gameState().exitDirection) == QLatin1String("down"), qPrintable(s.id));
        }
    }

    void thePicturesHoldWhatTheScreenListensFor()
    {
        core::systemSettings().language = QStringLiteral("eng");
        // The numeral IV is written in the square a click must hit, in every frame.
        for (int f = 0; f < KorrRules::pictureFrames; ++f) {
            const QImage clock = framePicture(QStringLiteral("zar615"), f);
            int ink = 0;
            const QRect square = KorrRules::romSquare();
            for (int y = square.top(); y <= square.bottom(); ++y)
                for (int x = square.left(); x <= square.right(); ++x)
                    ink += qGray(clock.pixel(x, y)) < 90 ? 1 : 0;
            QVERIFY2(ink > 40, qPrintable(QString::number(ink)));
        }
        // The target's middle is at the point the screen scores from.
        const QImage target(platform::DataFiles::resolve(core::usual().picturePath(QStringLiteral("zar614"))));
        QCOMPARE(target.size(), QSize(640, 480));
        // The target's pixel at (310,230) must have red above 180, green above 130 and blue below
        // 110.
        const QColor middle = target.pixelColor(310, 230);
        QVERIFY(middle.red() > 180 && middle.green() > 130 && middle.blue() < 110);
    }
};

QTEST_MAIN(TestKorrData)
#include "tst_korr_data.moc"
