/*
 * Runs the start screen and the story screen TFIntro against the real built game data, one data
 * row per language. initTestCase takes the folder from ZP_GAME_DIR, skips every case when it is
 * unset or lacks a text folder, and otherwise installs the folder's fonts once. The checks measure
 * captions with QFontMetrics against their label widths, scan pyramid pictures under each visible
 * story line for chamber pixels, and compare the narrations the recorder heard with the expected
 * list.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/Anim32.h"
#include "controls/Mbox.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/SoundOutput.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "shell/Unintro.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "shell/unStart.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <QTest>

using core::gameState;
using shell::TFIntro;
using shell::TFStart;

// The start screen and the story of the built game in every language: every
// picture, text and narration is there, and every line fits its place. With
// ZP_SHOT_DIR set, the start screen and the story's text steps are saved there
// as pictures.
class TestStartData : public QObject {
    Q_OBJECT
    QString game;
    // Kept as a member so the installed fonts last for every case.
    platform::Fonts fonts;
    testsupport::GameFixture fixture{800, 600};
    platform::SoundRecorder &recorder = fixture.sounds;

    static void shot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("ZP_SHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        // Only the 640 by 480 play area at the stage's play origin is grabbed, not the whole 800
        // by 600 stage.
        const QPoint o = platform::Stage::instance().playOrigin();
        QVERIFY(platform::Stage::instance().grab(QRect(o, QSize(640, 480))).toImage().save(dir + QLatin1Char('/') + name));
    }
    static bool fits(const platform::Label *label)
    {
        // A caption fits when its advance width in the label's own font is at most the label's
        // width; height is not checked.
        return QFontMetrics(label->font()).horizontalAdvance(label->caption()) <= label->width();
    }

private slots:
    void initTestCase()
    {
        game = qEnvironmentVariable("ZP_GAME_DIR");
        if (game.isEmpty() || !QFileInfo::exists(game + QStringLiteral("/text")))
            QSKIP("the game data folder has not been built");
        // A trailing slash is added because the paths below are joined to it by plain
        // concatenation.
        game += QLatin1Char('/');
        fonts.install(game);
    }
    void init()
    {
        testsupport::initTest();
        fixture.reset();
        gameState().dataPath = game;
        gameState().highColour = 1;
        recorder.clear();
    }

    void languages_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *l : {"swe", "dan", "nor", "eng", "ger", "fre", "isl"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }

    void startScreen_data() { languages_data(); }
    void startScreen()
    {
        QFETCH(QString, language);
        core::systemSettings().language = language;
        gameState().roomNumber = -1;
        QPointer<TFStart> start = new TFStart;
        start->setCloseAction(platform::CloseAction::Free);
        start->show();
        start->Timer1->stop();
        while (start->step() < 7)
            start->Timer1Timer();
        // Last puts the emblem on its final frame, so the shot shows it whole.
        start->ALogo->Last();
        QVERIFY(!start->LTitel->caption().isEmpty());
        QVERIFY(!start->LStoryCaption->caption().isEmpty());
        QVERIFY(!start->LFastCaption->caption().isEmpty());
        // The title within the screen, each caption under its own button.
        QVERIFY2(fits(start->LTitel), qPrintable(start->LTitel->caption()));
        QVERIFY2(fits(start->LStoryCaption), qPrintable(start->LStoryCaption->caption()));
        QVERIFY2(fits(start->LFastCaption), qPrintable(start->LFastCaption->caption()));
        const QFontMetrics m(start->LStoryCaption->font());
        // A label may be wider than its text, so each text's extent is measured from its label's
        // centre, with both widths taken in the story caption's font. For example, centres 200 and
        // 440 with texts 120 and 100 wide give 260 and 390, a gap of 130, where 10 is needed.
        const int storyRight = start->LStoryCaption->geometry().center().x() + m.horizontalAdvance(start->LStoryCaption->caption()) / 2;
        const int fastLeft = start->LFastCaption->geometry().center().x() - m.horizontalAdvance(start->LFastCaption->caption()) / 2;
        QVERIFY2(fastLeft - storyRight >= 10, qPrintable(start->LStoryCaption->caption() + QLatin1Char('/') + start->LFastCaption->caption()));
        // This shows the path label before the shot, as a click on the title does.
        start->LTitelMouseDown();
        shot(QStringLiteral("start-%1.png").arg(language));
        start->close();
        QTRY_VERIFY(start.isNull());
    }

    // The whole story: the scroll, every picture, every line and every narration.
    void story_data() { languages_data(); }
    void story()
    {
        QFETCH(QString, language);
        core::systemSettings().language = language;
        gameState().roomNumber = 0;
        shell::showIntro();
        // showIntro makes the intro the current screen. The cast gives null for any other screen
        // type, and QVERIFY then stops the case.
        QPointer<TFIntro> intro = qobject_cast<TFIntro *>(gameState().currentScreen.data());
        QVERIFY(intro);
        QVERIFY(!intro->IScroll->picture().isNull());
        intro->Timer1->stop();
        QStringList spoken;
        // nextStep is driven by hand up to step 14, and each step is checked after it is reached.
        while (intro->step() < 14) {
            intro->nextStep();
            const int step = intro->step();
            const shell::StoryStep &s = TFIntro::storyStep(step);
            const QList<platform::Label *> labels{intro->Label1, intro->Label2, intro->Label3};
            for (int i = 0; i < 3; ++i) {
                // A negative line index means that place has no text in this step, so only indexes
                // of zero or more must give a caption. Every label must still fit.
                if (s.lines[i] >= 0)
                    QVERIFY2(!labels[i]->caption().isEmpty(), qPrintable(QStringLiteral("step %1 line %2").arg(step).arg(i + 1)));
                QVERIFY2(fits(labels[i]), qPrintable(labels[i]->caption()));
            }
            // Over a picture of the pyramid the lines leave its chambers in sight: the
            // pupil is to see where the rooms are that the lines tell of.
            const QString picture = TFIntro::stepPicture(step, language);
            if (QStringList{"zar211a", "zar352a", "zar353", "zar354"}.contains(picture)) {
                const QImage pyramid(game + QStringLiteral("pic/") + picture + QStringLiteral(".bmp"));
                QVERIFY(!pyramid.isNull());
                for (const platform::Label *l : labels) {
                    if (!l->isVisible())
                        continue;
                    int chamber = 0;
                    // Only the part of the label inside the picture is scanned, with label
                    // coordinates taken as picture coordinates.
                    const QRect r = l->geometry().intersected(pyramid.rect());
                    for (int y = r.top(); y <= r.bottom(); ++y)
                        for (int x = r.left(); x <= r.right(); ++x) {
                            const QRgb c = pyramid.pixel(x, y);
                            // A pixel counts as chamber when its blue is above 110 and above red
                            // plus 60: (20, 40, 150) counts, but (100, 40, 150) does not, since
                            // 150 is not above 160.
                            chamber += qBlue(c) > 110 && qBlue(c) > qRed(c) + 60 ? 1 : 0;
                        }
                    QVERIFY2(chamber == 0, qPrintable(QStringLiteral("step %1: a line covers chambers of %2").arg(step).arg(picture)));
                }
            }
            if (step == 5 || step == 9 || step == 10 || step == 11 || step == 12)
                shot(QStringLiteral("intro-%1-%2.png").arg(language).arg(step));
        }
        for (const QString &p : recorder.played())
            spoken << QFileInfo(p).completeBaseName();
        // mid(1) skips the first sound heard; the rest must be the nine narrations in this order,
        // compared by file name without extension.
        QCOMPARE(spoken.mid(1), (QStringList{"story1", "story2", "story3", "story4", "story5", "story6a", "story6b", "story7", "story8"}));
        // One step past 14 ends the story and must start room 1.
        intro->nextStep();
        QCOMPARE(gameState().roomNumber, 1);
        QTRY_VERIFY(intro.isNull());
    }
};

QTEST_MAIN(TestStartData)
#include "tst_start_data.moc"
