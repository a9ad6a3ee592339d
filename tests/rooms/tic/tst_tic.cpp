#include "GameFixture.h"
#include "TestSupport.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "rooms/number/tic/Untic.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace rooms;
using core::gameState;

namespace {
// The room's lines, as a games file holds them.
const QStringList lines = {"Moves left:", "Level", "Draws:", "You win!", "I win!", "A draw!", "Third draw!"};
// Each cell picture in a colour of its own, so that the screen's picture tells the cell.
const QList<QPair<const char *, QColor>> pieces = {
    {"sBlack", QColor(0, 0, 0)}, {"ttComp", QColor(200, 0, 0)}, {"ttHum", QColor(0, 0, 200)}, {"ttVald", QColor(0, 200, 0)}};
} // namespace

class TestTic : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    testsupport::DataFolder data;
    QPointer<TFTic> room;

    void open(int level, const QString &board = QString(), int moves = 0)
    {
        room = TFTic::Rum(level);
        QVERIFY(room);
        if (!board.isEmpty()) {
            room->rules().setPosition(board, moves);
            room->showBoard();
        }
        fixture.sounds.clear();
        fixture.screens.calls.clear();
    }
    template <class T> T *child(const char *name) const { return room->findChild<T *>(QString::fromLatin1(name)); }
    QString text(const char *label) const { return child<platform::Label>(label)->text(); }
    QStringList sounds() const { return fixture.soundNames(); }
    // What the screen shows in the cells, as the rules write a board: P, C, L or '.'.
    QString shown() const
    {
        QString s;
        for (int c = 1; c <= 9; ++c) {
            const QColor colour = room->cellImage(c)->picture().toImage().pixelColor(26, 32);
            const char *marks = ".CPL";
            for (int k = 0; k < 4; ++k)
                if (colour == pieces[k].second)
                    s += marks[k];
            if (c % 3 == 0 && c < 9)
                s += '|';
        }
        return s;
    }
    void click(int c) { QTest::mouseClick(room->cellImage(c), Qt::LeftButton, {}, QPoint(26, 32)); }
    // Runs action once while the computer thinks (its pause is short in game time, so it
    // is caught from inside the event loop), and waits until it has run.
    void whileThinking(const std::function<void()> &action)
    {
        bool done = false;
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, this, [&] {
            if (!done && room && room->thinking()) {
                done = true;
                action();
            }
        });
        probe.start();
        QTRY_VERIFY_WITH_TIMEOUT(done || !room, 10000);
        QVERIFY(done);
    }
    // Runs action once during a drawn game's pause (short in game time as well), and
    // waits until it has run.
    void duringThePause(const std::function<void()> &action)
    {
        bool done = false;
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, this, [&] {
            if (!done && room && room->betweenGames()) {
                done = true;
                action();
            }
        });
        probe.start();
        QTRY_VERIFY_WITH_TIMEOUT(done || !room, 10000);
        QVERIFY(done);
    }
    // Until the pupil may click again (or the room is over, or a drawn game's pause runs).
    void waitForPupil()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!room || room->finished() || room->betweenGames() ||
                                     (!room->thinking() && !room->rules().computerToMove()),
                                 10000);
    }

private slots:
    void initTestCase()
    {
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        QImage back(640, 480, QImage::Format_RGB32);
        back.fill(QColor(60, 44, 30));
        back.save(data.path() + "pic/zar401.bmp");
        for (const auto &piece : pieces) {
            QImage pic(52, 65, QImage::Format_RGB32);
            pic.fill(piece.second);
            pic.save(data.path() + QStringLiteral("pic/%1.bmp").arg(QString::fromLatin1(piece.first)));
        }
        for (const char *s : {"git", "tic", "tac", "tictac"})
            data.writeFile(QStringLiteral("sound/%1.wav").arg(s), "RIFF");
        data.writeText("eng", "games.txt", QStringList{"RTnim", "x", "RTtic"} + lines);
    }
    void init()
    {
        // The computer's second and the pause after a draw are caught from inside the
        // event loop: at 20 times real speed they last long enough on a busy machine.
        testsupport::initTest(20);
        fixture.reset();
        core::systemSettings().language = QStringLiteral("eng");
        gameState().dataPath = data.path();
        gameState().clockRunning = 1;
        gameState().roomTitle = "Three in a Row";
        core::usual().setSoundSwitch(true);
    }
    void cleanup() { delete room.data(); }

    void entry_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("room 18") << 1;
        QTest::newRow("room 52") << 2;
    }
    void entry()
    {
        QFETCH(int, level);
        gameState().roomFinished = 1;
        gameState().ruleTextId = "RTother";
        fixture.screens.calls.clear();
        room = TFTic::Rum(level);
        QCOMPARE(fixture.screens.calls.value(0), QString("rules RTtic 1"));
        QCOMPARE(gameState().ruleTextId.toString(), QString("RTtic"));
        QCOMPARE(gameState().currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(gameState().exitDirection.toString(), QString("x"));
        QCOMPARE(int(gameState().roomFinished), 0);
        QVERIFY(room->isVisible());
        QCOMPARE(text("LRumsnamn"), QString("Three in a Row"));
        QCOMPARE(text("LDrag"), lines[0]);
        QCOMPARE(text("LGrad"), lines[1]);
        QCOMPARE(text("LLika"), lines[2]);
        QCOMPARE(text("LnGrad"), QString::number(level));
        QCOMPARE(text("LnLika"), QString("0"));
        QCOMPARE(text("LnDrag"), QString("12"));
        QVERIFY(!child<platform::Label>("LQuest")->isVisible());
        QCOMPARE(shown(), QString("...|...|..."));
        QCOMPARE(sounds(), QStringList{"git"});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(child<platform::Edit>("MESvar")));
    }

    // A whole turn: the pupil's piece goes down on the press, the computer thinks once the
    // button is let go (the pointer hidden, clicks and keys doing nothing to the board),
    // then sets its piece.
    void aTurn()
    {
        open(2);
        QTest::mousePress(room->cellImage(1), Qt::LeftButton, {}, QPoint(26, 32));
        QCOMPARE(shown(), QString("P..|...|..."));
        QCOMPARE(text("LnDrag"), QString("11"));
        QVERIFY(!room->thinking());
        QTest::mouseRelease(room->cellImage(1), Qt::LeftButton, {}, QPoint(26, 32));
        QVERIFY(room->thinking());
        QCOMPARE(sounds(), QStringList{"tic"});
        struct {
            QString board;
            Qt::CursorShape cursor = Qt::ArrowCursor;
        } during;
        whileThinking([&] {
            click(2);
            QTest::mouseDClick(room->cellImage(3), Qt::LeftButton);
            QTest::keyClick(child<platform::Edit>("MESvar"), Qt::Key_5);
            during.board = shown();
            during.cursor = room->cursor().shape();
        });
        QCOMPARE(during.board, QString("P..|...|..."));
        QCOMPARE(during.cursor, Qt::BlankCursor);
        waitForPupil();
        // Level 2 takes the free centre.
        QCOMPARE(shown(), QString("P..|.C.|..."));
        QCOMPARE(text("LnDrag"), QString("10"));
        QCOMPARE(sounds(), (QStringList{"tic", "tac"}));
        QCOMPARE(room->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(child<platform::Edit>("MESvar")));
    }

    // Clicks that are no move: beside the board, with the right button, on the computer's
    // piece, on an empty cell while every piece is out and none is lifted, on a second
    // piece while one is lifted; a double click places one piece only.
    void clicksThatAreNoMove()
    {
        open(1, "PPC|C..|PC.", 6);
        QTest::mouseClick(child<platform::Image>("IBack"), Qt::LeftButton, {}, QPoint(600, 450));
        QTest::mouseClick(room->cellImage(5), Qt::RightButton, {}, QPoint(26, 32));
        click(3);
        click(5);
        QCOMPARE(shown(), QString("PPC|C..|PC."));
        click(1);
        QCOMPARE(shown(), QString("LPC|C..|PC."));
        click(2);
        QCOMPARE(shown(), QString("LPC|C..|PC."));
        click(1); // set down again
        QCOMPARE(shown(), QString("PPC|C..|PC."));
        QVERIFY(sounds().isEmpty());
        QVERIFY(!room->thinking());
        QCOMPARE(room->rules().moves(), 6);
        // A click on the panel round the picture counts as on the picture.
        QTest::mouseClick(room->cellPanel(7), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(shown(), QString("PPC|C..|LC."));
        QTest::mouseClick(room->cellPanel(6), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(room->rules().moves(), 7);
        waitForPupil();
        QCOMPARE(room->rules().moves(), 8);

        // A double click (press, release, the second press as Qt delivers it, release).
        delete room.data();
        open(1);
        QTest::mouseClick(room->cellImage(5), Qt::LeftButton, {}, QPoint(26, 32));
        QTest::mouseDClick(room->cellImage(5), Qt::LeftButton, {}, QPoint(26, 32));
        QTest::mouseRelease(room->cellImage(5), Qt::LeftButton, {}, QPoint(26, 32));
        waitForPupil();
        QCOMPARE(room->rules().moves(), 2);
        QCOMPARE(room->rules().pieces(), 2);
        QCOMPARE(int(sounds().count("tic")), 1);
    }

    void endings_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("line");
        QTest::newRow("the pupil's row") << "PP.|CC.|..." << 4 << QList<int>{3} << "up" << lines[3];
        QTest::newRow("the pupil moves into a row") << "PP.|CC.|C.P" << 6 << QList<int>{9, 3} << "up" << lines[3];
        QTest::newRow("the computer's row") << "PP.|CC.|..." << 4 << QList<int>{9} << "down" << lines[4];
    }
    void endings()
    {
        QFETCH(QString, board);
        QFETCH(int, moves);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, exit);
        QFETCH(QString, line);
        open(1, board, moves);
        struct {
            bool seen = false;
            QString line, board;
            bool visible = false;
        } end;
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, this, [&] {
            if (end.seen || !room || !room->finished())
                return;
            end.seen = true;
            end.line = text("LQuest");
            end.visible = child<platform::Label>("LQuest")->isVisible();
            end.board = shown();
            // the room only waits now
            for (int c = 1; c <= 9; ++c)
                click(c);
            QTest::keyClick(child<platform::Edit>("MESvar"), Qt::Key_Space);
        });
        probe.start();
        for (int c : clicks)
            click(c);
        QTRY_VERIFY(room.isNull());
        QVERIFY(end.seen);
        QVERIFY(end.visible);
        QCOMPARE(end.line, line);
        QCOMPARE(gameState().exitDirection.toString(), exit);
        QCOMPARE(int(gameState().roomFinished), 1);
        QCOMPARE(sounds().last(), QString("tictac"));
        QCOMPARE(int(sounds().count("tictac")), 1);
    }

    // Three drawn games: each shows its line and the count, a fresh board follows (the
    // second at once on a key), and the third leads up.
    void threeDraws()
    {
        open(1);
        for (int draw = 1; draw <= 3; ++draw) {
            QTRY_VERIFY(room && !room->betweenGames());
            waitForPupil();
            QCOMPARE(gameState().exitDirection.toString(), QString("x"));
            // The pupil blocks the computer's row on move 11; the computer can only
            // block back on move 12.
            room->rules().setPosition("P.P|PC.|C.C", 10);
            room->showBoard();
            fixture.sounds.clear();
            click(4);
            if (draw == 3) {
                QString line, drawsShown;
                QTimer probe;
                probe.setInterval(0);
                connect(&probe, &QTimer::timeout, this, [&] {
                    if (line.isEmpty() && room && room->finished()) {
                        line = text("LQuest");
                        drawsShown = text("LnLika");
                    }
                });
                probe.start();
                click(8);
                QTRY_VERIFY(room.isNull());
                QCOMPARE(line, lines[6]);
                QCOMPARE(drawsShown, QString("3"));
                break;
            }
            struct {
                QString exit, line, drawsShown, board;
                int draws = 0, moves = 0;
                bool visible = false;
                QStringList sounds;
            } pause;
            click(8); // the computer's reply and the end follow in the event loop
            duringThePause([&] {
                pause.exit = gameState().exitDirection.toString();
                pause.line = text("LQuest");
                pause.visible = child<platform::Label>("LQuest")->isVisible();
                pause.drawsShown = text("LnLika");
                pause.draws = room->draws();
                pause.sounds = sounds();
                click(5); // no move between games
                pause.moves = room->rules().moves();
                pause.board = shown();
                if (draw == 2)
                    QTest::keyClick(child<platform::Edit>("MESvar"), Qt::Key_Space);
            });
            QCOMPARE(pause.exit, QString("left"));
            QCOMPARE(pause.line, lines[5]);
            QVERIFY(pause.visible);
            QCOMPARE(pause.drawsShown, QString::number(draw));
            QCOMPARE(pause.draws, draw);
            QVERIFY(pause.sounds.contains("tictac"));
            QCOMPARE(pause.moves, 12);
            QCOMPARE(pause.board.count('.'), 3);
            QTRY_VERIFY(room && !room->betweenGames());
            QCOMPARE(shown(), QString("...|...|..."));
            QCOMPARE(text("LnDrag"), QString("12"));
            QVERIFY(!child<platform::Label>("LQuest")->isVisible());
            QCOMPARE(sounds().last(), QString("git"));
            QCOMPARE(int(gameState().roomFinished), 0);
            QCOMPARE(gameState().exitDirection.toString(), QString("x"));
            if (draw == 2) {
                // The pause the key cut short runs out in the new game: it leaves it be.
                click(5);
                platform::TimeSource::instance().advance(4000);
                QTest::qWait(30);
                waitForPupil();
                QCOMPARE(room->rules().cell(5), TicRules::Player);
                QCOMPARE(room->rules().moves(), 2);
                QCOMPARE(int(sounds().count("git")), 1);
            }
        }
        QTRY_VERIFY(room.isNull());
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
    }

    // A global key that closes the room (a fetched journey) while the computer thinks or
    // during a drawn game's pause: nothing of the room runs afterwards.
    void closedByAGlobalKey_data()
    {
        QTest::addColumn<bool>("thinking");
        QTest::newRow("while thinking") << true;
        QTest::newRow("between games") << false;
    }
    void closedByAGlobalKey()
    {
        QFETCH(bool, thinking);
        open(1, "P.P|PC.|C.C", 10);
        fixture.screens.onPlayerFile = [](char) {
            gameState().exitDirection = QStringLiteral("hemtat");
            if (auto *form = qobject_cast<platform::Form *>(gameState().currentScreen.data()))
                form->close();
        };
        click(4);
        if (thinking) {
            QTest::mousePress(room->cellImage(8), Qt::LeftButton, {}, QPoint(26, 32));
            QTest::mouseRelease(room->cellImage(8), Qt::LeftButton, {}, QPoint(26, 32));
            whileThinking([this] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
        } else {
            click(8);
            duringThePause([this] { QTest::keyClick(child<platform::Edit>("MESvar"), Qt::Key_Escape); });
        }
        fixture.screens.onPlayerFile = nullptr;
        QVERIFY(fixture.screens.calls.contains("file E"));
        QTRY_VERIFY(room.isNull());
        const int played = int(fixture.sounds.played().size());
        platform::TimeSource::instance().advance(10000);
        QTest::qWait(50);
        QCOMPARE(int(fixture.sounds.played().size()), played);
        QCOMPARE(gameState().exitDirection.toString(), QString("hemtat"));
    }

    // The end-to-end player's view: it stays up (wins, or draws three times) with the
    // weighed moves, and loses with the others, at both levels.
    void pupilsView_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("solve");
        QTest::newRow("level 1 solved") << 1 << true;
        QTest::newRow("level 1 failed") << 1 << false;
        QTest::newRow("level 2 solved") << 2 << true;
        QTest::newRow("level 2 failed") << 2 << false;
    }
    void pupilsView()
    {
        QFETCH(int, level);
        QFETCH(bool, solve);
        open(level);
        for (int turn = 0; turn < 60 && room && !room->finished(); ++turn) {
            waitForPupil();
            if (QTest::currentTestFailed())
                return;
            if (!room || room->finished())
                break;
            if (room->betweenGames()) {
                QVERIFY(room->nextSteps(core::Aim::Solve).isEmpty());
                QTRY_VERIFY(!room || !room->betweenGames());
                continue;
            }
            const auto steps = room->nextSteps(solve ? core::Aim::Solve : core::Aim::Fail);
            QVERIFY(!steps.isEmpty());
            for (const core::PlayStep &s : steps)
                if (s.target)
                    QTest::mouseClick(s.target, Qt::LeftButton, {}, s.at);
        }
        QCOMPARE(int(gameState().roomFinished), 1);
        QCOMPARE(gameState().exitDirection.toString(), QString(solve ? "up" : "down"));
        if (room)
            QVERIFY(room->nextSteps(core::Aim::Solve).isEmpty());
    }
};

QTEST_MAIN(TestTic)
#include "tst_tic.moc"
