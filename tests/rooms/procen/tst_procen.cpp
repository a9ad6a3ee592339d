#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/Mbox.h"
#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "rooms/geometry/procen/Unprocen.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rooms;
using core::gameState;

namespace {
const QStringList languages = {"swe", "dan", "nor", "eng", "ger", "fre", "isl"};
const QColor rightColour(0, 160, 0);
const QColor wrongColour(160, 0, 0);

QImage picture(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

QColor verdictColour(platform::Image *image)
{
    const QImage shown = image->picture().toImage();
    return shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
}
} // namespace

class TestProcen : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    testsupport::DataFolder data;
    QPointer<TFProcen> room;

    core::AnswerBox *box() const { return room->findChild<core::AnswerBox *>("ESvar"); }
    platform::Edit *returnBox() const { return room->findChild<platform::Edit *>("EReturn"); }
    platform::Label *label(const char *name) const { return room->findChild<platform::Label *>(name); }

    void open(int tiles) { room = OpenProcenRoom(tiles); }

    // Answers the current question right (or wrong) as a pupil does: types the percent,
    // or clicks tiles until the asked number are red; then Enter.
    void answer(bool right)
    {
        const ProcenRules &rules = room->rules();
        if (rules.colouring()) {
            if (right) {
                for (int n = 1; n <= rules.tiles(); ++n) {
                    const bool wanted = n <= rules.askedRed();
                    if (room->tile(n)->red() != wanted)
                        QTest::mouseClick(room->tile(n), Qt::LeftButton, {}, QPoint(35, 35));
                }
            }
        } else {
            const int percent = rules.expected().toInt();
            QTest::keyClicks(box(), QString::number(right ? percent : percent + 1) + "%");
        }
        QTest::keyClick(box(), Qt::Key_Return);
    }
    void nextQuestion() { QTest::keyClick(returnBox(), Qt::Key_Space); }

private slots:
    void initTestCase()
    {
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        picture(640, 480, QColor(40, 30, 20)).save(data.path() + "pic/zar505b.bmp");
        picture(52, 52, rightColour).save(data.path() + "pic/zar505.bmp");
        picture(52, 52, wrongColour).save(data.path() + "pic/zar505g.bmp");
        picture(640, 480, Qt::black).save(data.path() + "pic/bblack.bmp");
        picture(430, 480, QColor(200, 160, 90)).save(data.path() + "pic/zar217.bmp");
        for (const char *sound : {"next", "knock", "eeshort"})
            data.writeFile(QString("sound/%1.wav").arg(sound), "RIFF");
        for (const QString &lang : languages)
            data.writeText(lang, "geom.txt",
                           {"RTprocen", "Percent red?", "Percent not red?", "Colour", "of the tiles red.",
                            "Click, then Enter."});
    }
    void init()
    {
        testsupport::initTest();
        fixture.reset();
        core::GameState &gs = gameState();
        gs.dataPath = data.path();
        gs.clockRunning = 1;
        gs.roomNumber = 10;
        gs.roomTitle = "Percent Squares";
        gs.lettersAllowed = 1; // as the dispatcher leaves it
        core::systemSettings().language = "eng";
        core::usual().setSoundSwitch(true);
    }
    void cleanup()
    {
        delete room.data();
        core::systemSettings().testMode = 0;
    }

    void entry_data()
    {
        QTest::addColumn<int>("tiles");
        QTest::newRow("room 10") << 10;
        QTest::newRow("room 30") << 20;
    }
    void entry()
    {
        QFETCH(int, tiles);
        core::GameState &gs = gameState();
        gs.exitDirection = "up";
        gs.correctCount = 3;
        gs.roomFinished = 1;
        open(tiles);
        QVERIFY(room);
        QCOMPARE(fixture.screens.calls.value(0), QString("rules RTprocen 1"));
        QCOMPARE(QString(gs.ruleTextId), QString("RTprocen"));
        QCOMPARE(gs.currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(room->objectName(), QString("TFProcen"));
        QCOMPARE(int(gs.requiredCount), 6);
        QCOMPARE(int(gs.correctCount), 0);
        QCOMPARE(int(gs.roomFinished), 0);
        QCOMPARE(QString(gs.exitDirection), QString("down"));
        QVERIFY(room->isVisible());
        QCOMPARE(label("LNamn")->caption(), QString("Percent Squares"));
        // The tiles stand where the grid puts them; 1..10 in the middle rows.
        QCOMPARE(room->tile(1)->geometry(), QRect(222, 134, 70, 70));
        QCOMPARE(room->tile(10)->geometry(), QRect(432, 204, 70, 70));
        QCOMPARE(room->tile(17)->geometry(), QRect(152, 64, 70, 70));
        QCOMPARE(room->tile(15)->geometry(), QRect(432, 274, 70, 70));
        int shown = 0;
        int red = 0;
        for (int n = 1; n <= 20; ++n) {
            QCOMPARE(room->tile(n)->isVisible(), n <= tiles);
            shown += room->tile(n)->isVisible() ? 1 : 0;
            red += room->tile(n)->red() ? 1 : 0;
        }
        QCOMPARE(shown, tiles);
        QCOMPARE(red, room->rules().drawnRed());
        QCOMPARE(label("LQuest")->caption(), QString("Percent red?"));
        QVERIFY(!label("LQuest2")->isVisible());
        QCOMPARE(QString(gs.acceptedAnswer1), room->rules().expected());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box()));
        for (int q = 1; q <= 6; ++q)
            QVERIFY(!room->verdict(q)->parentWidget()->isVisible());
    }

    void allRightOpensThePassage()
    {
        open(10);
        QPointer<TFProcen> watched = room;
        // What the room shows while it waits after its last answer, looked at as it runs.
        bool passageSeen = false;
        bool tilesGone = false;
        QRect passagePlace;
        QTimer probe;
        probe.setInterval(1);
        connect(&probe, &QTimer::timeout, this, [&] {
            auto *mb = watched ? watched->findChild<TMediaBox *>("MB1") : nullptr;
            if (mb && mb->isVisible() && !watched->isClosing()) {
                passageSeen = true;
                passagePlace = mb->geometry();
                tilesGone = !watched->tile(1)->isVisible() && !watched->tile(4)->isVisible();
            }
        });
        for (int q = 1; q <= 6; ++q) {
            QCOMPARE(room->rules().question(), q);
            const int expected = room->rules().expected().toInt();
            if (q == 3 || q == 6) {
                QCOMPARE(label("LQuest")->caption(), QString("Colour %1% of the tiles red.").arg(expected));
                QVERIFY(label("LQuest2")->isVisible());
            } else {
                QCOMPARE(label("LQuest")->caption(), QString(q == 1 || q == 4 ? "Percent red?" : "Percent not red?"));
                QVERIFY(!label("LQuest2")->isVisible());
            }
            QCOMPARE(room->rules().tiles(), q <= 3 ? 10 : 4);
            if (q == 6) {
                probe.start();
                answer(true); // returns when the room's last waits are over
                break;
            }
            answer(true);
            if (q != 3)
                QCOMPARE(label("LSvar")->caption(), QString("%1%").arg(expected)); // what was typed
            QVERIFY(room->verdict(q)->parentWidget()->isVisible());
            QCOMPARE(verdictColour(room->verdict(q)), rightColour);
            QCOMPARE(int(gameState().correctCount), q);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(returnBox()));
            nextQuestion();
            QVERIFY(label("LSvar")->caption().isEmpty());
        }
        QCOMPARE(int(gameState().correctCount), 6);
        QCOMPARE(QString(gameState().exitDirection), QString("up"));
        QCOMPARE(int(gameState().roomFinished), 1);
        // The tiles went, a knock, and the passage faded in at the top, in the middle.
        QVERIFY(passageSeen);
        QVERIFY(tilesGone);
        QCOMPARE(passagePlace, QRect(105, 0, 430, 480));
        QTRY_VERIFY(watched.isNull());
        const QStringList sounds = fixture.soundNames();
        QCOMPARE(sounds.count("next"), 6);
        QCOMPARE(sounds.last(), QString("knock"));
    }

    void endings_data()
    {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("exit");
        QTest::newRow("five right") << 1 << "left";
        QTest::newRow("four right") << 2 << "down";
        QTest::newRow("none right") << 6 << "down";
    }
    void endings()
    {
        QFETCH(int, wrong);
        QFETCH(QString, exit);
        open(20);
        QPointer<TFProcen> watched = room;
        for (int q = 1; q <= 6; ++q) {
            QCOMPARE(int(gameState().roomFinished), 0);
            const bool bad = q > 6 - wrong; // the last ones, colouring among them
            answer(!bad);
            QCOMPARE(verdictColour(room->verdict(q)), bad ? wrongColour : rightColour);
            if (q < 6)
                nextQuestion();
        }
        QCOMPARE(int(gameState().correctCount), 6 - wrong);
        QCOMPARE(QString(gameState().exitDirection), exit);
        QTRY_VERIFY(watched.isNull());
        QVERIFY(!fixture.soundNames().contains("knock"));
    }

    // Clicks colour tiles only while a colouring question waits for its answer, and
    // only the tiles on the grid; typing there gives nothing but the Enter.
    void clicksAndTyping()
    {
        open(10);
        const int red = room->rules().drawnRed();
        QTest::mouseClick(room->tile(1), Qt::LeftButton, {}, QPoint(35, 35));
        QVERIFY(room->tile(1)->red()); // question 1: the grid is only read
        QCOMPARE(room->rules().redOnGrid(), red);
        QTest::keyClick(box(), Qt::Key_Return); // nothing typed: nothing happens
        QVERIFY(!room->answered());
        answer(true);
        nextQuestion();
        answer(false);
        nextQuestion();
        QVERIFY(room->rules().colouring());
        // The top row is off the grid of ten: a click there reaches no tile.
        QTest::mouseClick(room, Qt::LeftButton, {}, QPoint(152 + 35, 64 + 35));
        QCOMPARE(room->rules().redOnGrid(), red);
        QTest::keyClicks(box(), "70");
        QCOMPARE(box()->text(), QString(" "));
        QTest::mouseClick(room->tile(10), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(room->tile(10)->red());
        QTest::mouseClick(room->tile(10), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!room->tile(10)->red());
        // A quick second click changes the tile again, as every click does.
        const bool before = room->tile(9)->red();
        QTest::mouseDClick(room->tile(9), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(room->tile(9)->red(), before);
        QCOMPARE(room->rules().redOnGrid(), red);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box()));
        QTest::keyClick(box(), Qt::Key_Return); // the grid as it stands: never the asked percent
        QVERIFY(room->answered());
        QCOMPARE(verdictColour(room->verdict(3)), wrongColour);
        QTest::mouseClick(room->tile(10), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!room->tile(10)->red()); // answered: the grid stays as it was judged
        QCOMPARE(int(gameState().correctCount), 1);
    }

    void keys()
    {
        open(10);
        QTest::keyClicks(box(), "05");
        QTest::keyClick(box(), Qt::Key_Left); // Left goes to the start, as Home does
        QTest::keyClicks(box(), "1");
        QCOMPARE(box()->text(), QString("105"));
        QCOMPARE(label("LSvar")->caption(), QString("105"));
        QTest::keyClicks(box(), "a");
        QCOMPARE(box()->text(), QString("1A05")); // the box writes capitals, where the caret is
        QTest::keyClick(box(), Qt::Key_F1);
        QVERIFY(fixture.screens.calls.contains("help RTprocen"));
        QVERIFY(!room->answered());
        QTest::keyClick(box(), Qt::Key_Return);
        QVERIFY(room->answered());
        // At the verdict a command key opens its screen and keeps the verdict up.
        QTest::keyClick(returnBox(), Qt::Key_F2);
        QVERIFY(fixture.screens.calls.contains("rules RTprocen 0"));
        QTest::keyClick(returnBox(), Qt::Key_Shift);
        QVERIFY(room->answered());
        QCOMPARE(room->rules().question(), 1);
        QTest::keyClick(returnBox(), Qt::Key_Return);
        QCOMPARE(room->rules().question(), 2);
        QVERIFY(!room->answered());
        QCOMPARE(box()->text(), QString());
    }

    // The room closed from outside (the time ran out, a test-mode key, a fetched player)
    // while it waits after its last answer: nothing of it is touched again.
    void closedDuringTheLastWaits_data()
    {
        QTest::addColumn<int>("afterMs");
        QTest::newRow("first second") << 2;
        QTest::newRow("while the passage opens") << 12;
    }
    void closedDuringTheLastWaits()
    {
        QFETCH(int, afterMs);
        core::systemSettings().testMode = 1;
        open(10);
        QPointer<TFProcen> watched = room;
        for (int q = 1; q < 6; ++q) {
            answer(true);
            nextQuestion();
        }
        QPointer<platform::Edit> ret = returnBox();
        // Alt+W, the test-mode key that leaves a room as solved, pressed in the room's
        // own box while it waits (game time runs 200 times faster: afterMs real ms).
        QTimer::singleShot(afterMs, this, [ret] {
            if (ret)
                QTest::keyClick(ret, Qt::Key_W, Qt::AltModifier);
        });
        answer(true);
        QTRY_VERIFY(watched.isNull());
        QCOMPARE(QString(gameState().exitDirection), QString("up"));
    }
};

QTEST_MAIN(TestProcen)
#include "tst_procen.moc"
