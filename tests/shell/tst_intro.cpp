/*
 * Tests the TFIntro screen against a generated data folder in which every picture is a single flat
 * colour of its own, so one pixel of MB1 tells which picture is shown. init writes those pictures,
 * a torch strip, RIFF sound files and a files.txt of labelled story lines for each language; the
 * sound recorder then tells which narration each step asked for. Some cases build a screen that is
 * already past its scroll with storyScreen and turn the steps by hand. Others run the whole of
 * shell::showIntro with its timers firing. Each case closes its intro and waits for it to be
 * freed.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/Anim32.h"
#include "controls/Mbox.h"
#include "platform/Controls.h"
#include "platform/SoundOutput.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "shell/Unintro.h"
#include "core/GameState.h"
#include "core/Unusual.h"

#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>

using core::gameState;
using shell::TFIntro;

namespace {
// The languages that get their own title, rolls, narration and files.txt in init.
const QStringList languages{QStringLiteral("swe"), QStringLiteral("eng"), QStringLiteral("isl")};

// Every picture of the story in a colour of its own (the torch strip and the
// rolls included), so that what MB1 shows tells which picture it is.
QStringList pictureNames()
{
    // Order matters: colourOf derives each colour from the position in this list, so inserting a
    // name changes the colour of every name after it.
    QStringList names{QStringLiteral("bblack"), QStringLiteral("zar112"), QStringLiteral("zar115"), QStringLiteral("zar111"),
                      QStringLiteral("zar117"), QStringLiteral("zar113"), QStringLiteral("zar113a"), QStringLiteral("zar305"),
                      QStringLiteral("zar354"), QStringLiteral("zar400"), QStringLiteral("zar001"), QStringLiteral("roll_eng")};
    // Each language adds three pictures under its own folder, for example eng/zar_eng,
    // eng/per1_eng and eng/per2_eng.
    for (const QString &l : languages)
        names << QStringLiteral("%1/zar_%1").arg(l) << QStringLiteral("%1/per1_%1").arg(l) << QStringLiteral("%1/per2_%1").arg(l);
    return names;
}

QColor colourOf(const QString &name)
{
    if (name == QLatin1String("bblack"))
        return QColor(0, 0, 0);
    // Adding one keeps every listed picture off index 0. For example, zar112 is at index 1, so i =
    // 2, giving (42, 232, 74). An unlisted name gets i = 0 and so (20, 250, 0).
    const int i = int(pictureNames().indexOf(name)) + 1;
    return QColor(20 + i * 11, 250 - i * 9, (i * 37) % 256);
}

QColor shownColour(const TMediaBox *box)
{
    // Reads whichever of the box's two picture slots imageShown reports. Any pixel will do,
    // because every test picture is one colour. A null image gives an invalid QColor, which
    // matches no picture colour.
    const QImage &face = box->imageShown() == 1 ? box->picture1() : box->picture2();
    return face.isNull() ? QColor() : QColor(face.pixel(5, 5));
}

// The story lines of the fixture: "eng 5" is entry 5 in English.
QStringList storyLines(const QString &lang)
{
    // The five entries before the story and the two after it fill the places around the story
    // entries, which start at index 5; storyScreen cuts them off with mid(5, entryCount). Captions
    // such as "eng 5" let a case see exactly which entry a label shows.
    QStringList lines{QStringLiteral("RTtitel"), QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("F"), QStringLiteral("RTintro")};
    for (int k = 0; k < TFIntro::entryCount; ++k)
        lines << QStringLiteral("%1 %2").arg(lang).arg(k);
    lines << QStringLiteral("RTresttid") << QStringLiteral("left");
    return lines;
}
} // namespace

class TestIntro : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::DataFolder> folder;
    testsupport::GameFixture game{800, 600};
    platform::SoundRecorder &recorder = game.sounds;

    // Turns each recorded path into a short name by cutting off the folder's sound/ prefix and the
    // four-character extension; for example, a path ending in sound/eng/story1.wav becomes
    // eng/story1.
    QStringList soundNames() const
    {
        QStringList names;
        // n is taken by value, so remove changes only this copy and not the recorder's list.
        for (QString n : recorder.played())
            names << n.remove(folder->path() + QStringLiteral("sound/")).chopped(4);
        return names;
    }

    // An intro past its scroll, with its story text, waiting for the first timed step.
    QPointer<TFIntro> storyScreen()
    {
        QPointer<TFIntro> intro = new TFIntro;
        // With the Free close action, closing frees the screen; the cases wait for that through
        // their QPointer.
        intro->setCloseAction(platform::CloseAction::Free);
        // Only the story entries are handed over, without the leading keys, in the language the
        // case has set.
        QStringList entries = storyLines(core::systemSettings().language).mid(5, TFIntro::entryCount);
        intro->setStoryText(entries);
        intro->loadFirstPictures(core::systemSettings().language);
        intro->show();
        return intro;
    }

private slots:
    // A case that failed half-way leaves no screen running into the next.
    void cleanup() { qDeleteAll(platform::Stage::instance().findChildren<TFIntro *>()); }
    void init()
    {
        testsupport::initTest();
        game.reset();
        folder = std::make_unique<testsupport::DataFolder>();
        for (const QString &name : pictureNames()) {
            const bool roll = name == QLatin1String("zar001") || name == QLatin1String("roll_eng");
            // The two rolls get a tall 379x835 picture; every other picture is a small 64x48 one.
            QImage img(roll ? QSize(379, 835) : QSize(64, 48), QImage::Format_RGB32);
            img.fill(colourOf(name));
            // Names with a language folder, such as eng/zar_eng, need that sub-folder made before
            // saving.
            QDir().mkpath(QFileInfo(folder->path() + QStringLiteral("pic/") + name).path());
            QVERIFY(img.save(folder->path() + QStringLiteral("pic/") + name + QStringLiteral(".bmp")));
        }
        // The torch strip is kept out of pictureNames, so it is never looked up through colourOf.
        QImage torch(800, 150, QImage::Format_RGB32);
        torch.fill(QColor(250, 160, 20));
        QVERIFY(torch.save(folder->path() + QStringLiteral("pic/zar407.bmp")));
        folder->writeFile(QStringLiteral("sound/zare1.wav"), QByteArray("RIFF")); // the recorder takes the name only
        for (const QString &l : languages) {
            // Every narration step gets a file in each language, so a missing sound can only come
            // from the screen.
            for (const char *s : {"story1", "story2", "story3", "story4", "story5", "story6a", "story6b", "story7", "story8"})
                folder->writeFile(QStringLiteral("sound/%1/%2.wav").arg(l, QLatin1String(s)), QByteArray("RIFF"));
            folder->writeText(l, QStringLiteral("files.txt"), storyLines(l));
        }
        gameState().dataPath = folder->path();
        // Room 0 lets the cases check that only the end of the story moves the game to room 1.
        gameState().roomNumber = 0;
        core::systemSettings().language = QStringLiteral("eng");
        recorder.clear();
    }

    // What each step shows and says, turned by hand from the step before.
    void steps_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("narration");
        QTest::addColumn<bool>("torch");
        // Three empty captions, which also means all three labels must be hidden.
        const QStringList none{QString(), QString(), QString()};
        QTest::newRow("1") << 1 << "zar112" << none << QString() << false;
        QTest::newRow("2") << 2 << "zar115" << none << QString() << false;
        QTest::newRow("3") << 3 << "zar111" << none << QString() << false;
        QTest::newRow("4 title in the language") << 4 << "eng/zar_eng" << none << QString() << false;
        QTest::newRow("5") << 5 << "zar117" << QStringList{"eng 1", "eng 2", "eng 3"} << "eng/story1" << false;
        QTest::newRow("6") << 6 << "zar113" << QStringList{"eng 5", "eng 6", "eng 7"} << "eng/story2" << false;
        QTest::newRow("7") << 7 << "zar113a" << QStringList{"eng 9", "eng 10", "eng 11"} << "eng/story3" << false;
        QTest::newRow("8") << 8 << "zar305" << QStringList{"eng 13", "eng 14", "eng 15"} << "eng/story4" << false;
        QTest::newRow("9") << 9 << "zar354" << QStringList{"eng 17", "eng 18", "eng 19"} << "eng/story5" << false;
        // One line and two blanks, so only Label1 is visible, and the torch animation runs over
        // the black picture.
        QTest::newRow("10 torch in the dark") << 10 << "bblack" << QStringList{"eng 21", "", ""} << "eng/story6a" << true;
        QTest::newRow("11") << 11 << "zar400" << QStringList{"eng 22", "eng 23", ""} << "eng/story6b" << false;
        // Steps 12 to 14 expect the captions of step 11 unchanged.
        QTest::newRow("12 lines stay") << 12 << "eng/per1_eng" << QStringList{"eng 22", "eng 23", ""} << "eng/story7" << false;
        QTest::newRow("13") << 13 << "eng/per2_eng" << QStringList{"eng 22", "eng 23", ""} << "eng/story8" << false;
        QTest::newRow("14") << 14 << "bblack" << QStringList{"eng 22", "eng 23", ""} << QString() << false;
    }
    void steps()
    {
        QFETCH(int, step);
        QPointer<TFIntro> intro = storyScreen();
        // The steps before come first, so that kept lines are the earlier steps' lines.
        while (intro->step() < step - 1)
            intro->nextStep();
        // Cleared just before the step under test, so soundNames holds only that step's narration.
        recorder.clear();
        intro->nextStep();
        QCOMPARE(int(intro->step()), step);
        QFETCH(QString, picture);
        QCOMPARE(shownColour(intro->MB1), colourOf(picture));
        QFETCH(QStringList, lines);
        const QList<platform::Label *> labels{intro->Label1, intro->Label2, intro->Label3};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(labels[i]->caption(), lines[i]);
            QCOMPARE(labels[i]->isVisible(), !lines[i].isEmpty()); // no empty band over the picture
        }
        QFETCH(QString, narration);
        QCOMPARE(soundNames(), narration.isEmpty() ? QStringList() : QStringList{narration});
        QFETCH(bool, torch);
        QCOMPARE(intro->Animated1->isVisible(), torch);
        QCOMPARE(intro->Animated1->active(), torch);
        // No single step moves the game on; only the key after step 14 sets the room, as the full
        // run checks.
        QCOMPARE(gameState().roomNumber, 0);
        intro->close();
        QTRY_VERIFY(intro.isNull());
    }

    // The whole intro as the dispatcher runs it, in fast game time: the scroll, the
    // four steps that come by themselves, then keys and clicks to the end.
    void scrollThenTimedThenByHand()
    {
        QPointer<TFIntro> intro;
        testsupport::initTest(20); // slow enough to measure the roll
        // The scroll runs inside showIntro; look at it twice while it rolls.
        QList<std::pair<qint64, QPoint>> seen;
        // Fires while showIntro is still rolling the scroll; the lambda stops it after its second
        // look.
        platform::Timer look(nullptr, 8000, true);
        connect(&look, &platform::Timer::timeout, this, [&] {
            // Inside showIntro, the intro can only be reached through currentScreen.
            intro = qobject_cast<TFIntro *>(gameState().currentScreen.data());
            QVERIFY(intro);
            QVERIFY(intro->IScroll->isVisible());
            seen << std::pair(platform::TimeSource::instance().tickCount(), intro->IScroll->pos());
            if (seen.size() == 2)
                look.stop();
            // A key during the scroll does nothing.
            QTest::keyClick(intro->MTryck, Qt::Key_Space);
            QCOMPARE(int(intro->step()), 0);
        });
        // Returns once the scroll has ended, so the checks below see the screen after it.
        shell::showIntro();
        QVERIFY(intro);
        QCOMPARE(gameState().currentScreen.data(), intro.data());
        QCOMPARE(soundNames().value(0), QStringLiteral("zare1"));
        // Three pixels up every 55 ms, straight up the middle.
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].second.x(), 130);
        QCOMPARE(seen[1].second.x(), 130);
        // y falls as the roll moves up, so the earlier y minus the later y is the distance rolled.
        // The expected distance is 3 pixels per 55 ticks between the looks; for example, 1100
        // ticks apart gives 60 pixels. The 40-pixel slack allows for timer jitter.
        const double rolled = seen[0].second.y() - seen[1].second.y();
        const double expected = 3.0 * double(seen[1].first - seen[0].first) / 55.0;
        QVERIFY2(std::abs(rolled - expected) < 40, qPrintable(QStringLiteral("%1 pixels, %2 expected").arg(rolled).arg(expected)));
        QVERIFY(seen[0].second.y() < 470);
        QVERIFY(!intro->IScroll->isVisible());
        QVERIFY(!intro->TimerScroll->enabled());
        QCOMPARE(int(intro->step()), 0);
        QCOMPARE(shownColour(intro->MB1), QColor(0, 0, 0));

        // Steps 1 to 4 on their own; keys and clicks wait until then.
        QList<bool> keyIgnored;
        // On each Timer1 tick before step 4, tries a key and a click. Each must leave the step as
        // it was, so keyIgnored must end up all true.
        connect(intro->Timer1, &platform::Timer::timeout, intro.data(), [&] {
            const int before = intro->step();
            if (before >= 4)
                return;
            QTest::keyClick(intro->MTryck, Qt::Key_Space);
            QTest::mouseClick(intro->MB1, Qt::LeftButton, {}, QPoint(300, 200));
            keyIgnored << (intro->step() == before);
        });
        QTRY_COMPARE_WITH_TIMEOUT(int(intro->step()), 4, 10000);
        // A non-empty list proves the handler ran, so the all-true check means something.
        QVERIFY(!keyIgnored.isEmpty());
        QVERIFY(!keyIgnored.contains(false));
        QVERIFY(!intro->Timer1->enabled());
        // QTRY waits for the title picture, which may still be fading in.
        QTRY_COMPARE(shownColour(intro->MB1), colourOf(QStringLiteral("eng/zar_eng")));

        // Then a key per step; Alt combinations and a held key's repeats do not count.
        QTest::keyClick(intro->MTryck, Qt::Key_Space);
        QCOMPARE(int(intro->step()), 5);
        QTest::keyClick(intro->MTryck, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(int(intro->step()), 5);
        // Three presses with no release between them: only the first turns a step, so the screen
        // itself ignores further presses until the key is released.
        QTest::keyPress(intro->MTryck, Qt::Key_Return);
        QTest::keyPress(intro->MTryck, Qt::Key_Return);
        QTest::keyPress(intro->MTryck, Qt::Key_Return);
        QCOMPARE(int(intro->step()), 6);
        QTest::keyRelease(intro->MTryck, Qt::Key_Return);
        // A click on the picture turns a step just as a key does.
        QTest::mouseClick(intro->MB1, Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(int(intro->step()), 7);
        // Any plain key, here Right, turns a step.
        while (intro->step() < 14)
            QTest::keyClick(intro->MTryck, Qt::Key_Right);
        QSignalSpy closed(intro.data(), &platform::Form::closed);
        QCOMPARE(gameState().roomNumber, 0);
        QTest::keyClick(intro->MTryck, Qt::Key_Space); // the 15th ends the story
        QCOMPARE(closed.count(), 1);
        // Ending the story sets room 1 before the screen is freed.
        QCOMPARE(gameState().roomNumber, 1);
        QTRY_VERIFY(intro.isNull());
    }

    // The timed steps keep their gaps: 4, 4.3 and 3.3 seconds after the first (never
    // sooner; how much later depends on the machine, as drawing counts in fast game time).
    void timedStepGaps()
    {
        QPointer<TFIntro> intro = storyScreen();
        platform::TimeSource &time = platform::TimeSource::instance();
        QList<qint64> at;
        const qint64 t0 = time.tickCount();
        // Records the ticks since t0 at each Timer1 tick, one entry per timed step.
        connect(intro->Timer1, &platform::Timer::timeout, intro.data(), [&] { at << time.tickCount() - t0; });
        intro->Timer1->start();
        QTRY_COMPARE_WITH_TIMEOUT(int(intro->step()), 4, 10000);
        // After the fourth timed step, the screen stops its own timer.
        QVERIFY(!intro->Timer1->enabled());
        // The first tick comes at 1000, then gaps of 4000, 4300 and 3300 follow: 1000 + 4000 =
        // 5000, + 4300 = 9300, + 3300 = 12600. Each tick may be late but never early.
        const QList<qint64> expected{1000, 5000, 9300, 12600};
        QCOMPARE(at.size(), expected.size());
        for (int i = 0; i < at.size(); ++i)
            QVERIFY2(at[i] >= expected[i], qPrintable(QStringLiteral("step %1 at %2").arg(i + 1).arg(at[i])));
        intro->close();
        QTRY_VERIFY(intro.isNull());
    }

    void rollAndTitleByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("roll");
        QTest::newRow("swe") << "swe" << "zar001";
        QTest::newRow("eng") << "eng" << "roll_eng";
        QTest::newRow("isl") << "isl" << "roll_eng";
    }
    void rollAndTitleByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, roll);
        core::systemSettings().language = language;
        // Swedish uses the zar001 roll; the other languages here share roll_eng.
        QCOMPARE(TFIntro::scrollPicture(language), roll);
        shell::showIntro();
        QPointer<TFIntro> intro = qobject_cast<TFIntro *>(gameState().currentScreen.data());
        QVERIFY(intro);
        // One pixel of the scroll picture tells which roll was loaded, by the same colour trick
        // used for MB1.
        const QColor rollSeen(intro->IScroll->picture().toImage().pixel(10, 10));
        QCOMPARE(rollSeen, colourOf(roll));
        intro->Timer1->stop(); // the steps are turned by hand here; a picture's fade runs events
        while (intro->step() < 5)
            intro->nextStep();
        // At step 5, Label1 shows entry 1 of that language, for example "isl 1".
        QCOMPARE(intro->Label1->caption(), language + QStringLiteral(" 1"));
        QVERIFY(soundNames().contains(language + QStringLiteral("/story1")));
        intro->close();
        QTRY_VERIFY(intro.isNull());
    }

    // Closed while the scroll still rolls (the program ends): showIntro notices and stops.
    void closedDuringTheScroll()
    {
        // Fires while the scroll is still rolling inside showIntro, then closes the intro only
        // once.
        platform::Timer shut(nullptr, 6000, true);
        QPointer<TFIntro> intro;
        connect(&shut, &platform::Timer::timeout, this, [&] {
            shut.stop();
            intro = qobject_cast<TFIntro *>(gameState().currentScreen.data());
            intro->close();
        });
        shell::showIntro();
        QTRY_VERIFY(intro.isNull());
        // Even when closed early, the game moves to room 1, as it does after the full story.
        QCOMPARE(gameState().roomNumber, 1);
    }
};

QTEST_MAIN(TestIntro)
#include "tst_intro.moc"
