// The real game on the built data: a pupil saves the journey in room 2, ends the
// game with Escape and "yes", starts the game again, fetches the journey and goes
// on in room 1 with the play clock where it was; the window's close button asks
// first, and the side panel's quit command ends the game.
#include "TestSupport.h"
#include "helper_player.h"

#include "controls/Mbox.h"
#include "files/PlayerFiles.h"
#include "files/unFil.h"
#include "platform/Form.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "core/GameState.h"
#include "core/SettingsFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using core::gameState;
using files::TFFil;

namespace {

QWindow *stageWindow() { return platform::Stage::instance().windowHandle(); }

// Keys go to the control with the focus, as the pupil's do.
void press(QWidget *front, Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && front->isAncestorOf(focus) ? focus : front, key);
}

// The seconds of the clock's "h.mm.ss" (-1 when it shows none).
int secondsOf(const QString &time)
{
    const QStringList parts = time.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 3)
        return -1;
    return parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt();
}

QString clockText()
{
    auto *clock = platform::Stage::instance().findChild<platform::Form *>("TFClock");
    auto *label = clock ? clock->findChild<QLabel *>("LClock") : nullptr;
    return label ? label->text() : QString();
}

QStringList formsOnStage()
{
    QStringList names;
    for (QObject *child : platform::Stage::instance().children())
        if (auto *form = qobject_cast<platform::Form *>(child); form && form->objectName() != "TFUsual")
            names << form->objectName();
    return names;
}

} // namespace

class TestE2ePlayerFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }

    void saveQuitRestartFetchAndQuitFromTheSidePanel()
    {
        QTemporaryDir players;
        int clockAtSave = -1;

        // The first game: save in room 2, then Escape and "yes".
        {
            GameUnderTest g(players.path());
            QVERIFY(g.start());
            gameState().roomNumber = 2;
            gameState().roomVariant = 1;
            bool saved = false;
            bool ended = false;
            connect(platform::Stage::instance().mainForm(), &platform::Form::closed, this, [&] { ended = true; });
            Player player;
            player.answers = Player::Answers::None;
            player.other = [&](QWidget *front) {
                const QString name = front->objectName();
                if (name == "TFHead" && !saved) {
                    // Read before the journey is saved: the clock may tick once more on the
                    // way back from the save, but never before the save.
                    clockAtSave = secondsOf(clockText());
                    press(front, Qt::Key_F7);
                    return true;
                }
                if (name == "TFHead" && saved) {
                    press(front, Qt::Key_Escape);
                    return true;
                }
                if (auto *fil = qobject_cast<TFFil *>(front)) {
                    if (fil->messageShown()) {
                        saved = fil->playerSaved();
                        press(front, Qt::Key_Space);
                    } else if (fil->mode() == 'S') {
                        QTest::keyClicks(QApplication::focusWidget(), "ANNA");
                        press(front, Qt::Key_Return);
                        QTest::keyClicks(QApplication::focusWidget(), "SFINX");
                        press(front, Qt::Key_Return);
                    } else if (fil->mode() == 'E') {
                        press(front, Qt::Key_J); // "Ja"
                    }
                    return true;
                }
                return false;
            };
            player.start();
            QTimer::singleShot(0, this, [&g] { g.game().begin(); });
            QTRY_VERIFY2_WITH_TIMEOUT(ended, qPrintable(player.log.join('|')), 60000);
            player.stop();
            QVERIFY(saved);
            QVERIFY(player.log.contains("TFFinal")); // the closing of the endings
            QCOMPARE(int(gameState().clockRunning), 0);
        }
        // Nothing of the first game is left: no screen, no half-written file.
        QCOMPARE(formsOnStage(), QStringList());
        QCOMPARE(QDir(players.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ANNA.zr1"});
        const files::PlayerRead file = files::readPlayerFile(players.filePath("ANNA.zr1"));
        QCOMPARE(file.status, files::PlayerRead::Ok);
        QCOMPARE(int(file.record.resumeRoom), 1);
        QVERIFY(clockAtSave >= 0);

        // Three days later the game starts again.
        platform::TimeSource::instance().advance(3LL * 24 * 3600 * 1000);
        core::resetGameState();
        GameUnderTest g(players.path());
        QVERIFY(g.start());
        QCOMPARE(gameState().roomNumber, -1);
        enum class Step { Start, Fetching, Fetched, Asked, SaidNo, PanelOpened, Quitting };
        Step stage = Step::Start;
        int clockAfterFetch = -1;
        int roomAfterFetch = 0;
        bool closeAccepted = true;
        bool ended = false;
        connect(platform::Stage::instance().mainForm(), &platform::Form::closed, this, [&] { ended = true; });
        Player player;
        player.answers = Player::Answers::None;
        player.other = [&](QWidget *front) {
            const QString name = front->objectName();
            if (name == "TFStart") {
                press(front, Qt::Key_Space); // straight to the journey
                return true;
            }
            if (auto *fil = qobject_cast<TFFil *>(front)) {
                if (fil->messageShown()) {
                    press(front, Qt::Key_Space);
                } else if (fil->mode() == 'H') {
                    QTest::keyClicks(QApplication::focusWidget(), "ANNA");
                    press(front, Qt::Key_Return);
                    QTest::keyClicks(QApplication::focusWidget(), "SFINX");
                    press(front, Qt::Key_Return);
                    stage = Step::Fetched;
                } else if (fil->mode() == 'E' && stage == Step::Asked) {
                    stage = Step::SaidNo;
                    press(front, Qt::Key_Escape); // "no": back to the room
                } else if (fil->mode() == 'E' && stage == Step::Quitting) {
                    press(front, Qt::Key_J);
                }
                return true;
            }
            if (name != "TFHead")
                return false;
            if (stage == Step::Start) {
                stage = Step::Fetching;
                press(front, Qt::Key_F8);
            } else if (stage == Step::Fetched) {
                // The fetched room, opened anew by the main form.
                roomAfterFetch = gameState().roomNumber;
                clockAfterFetch = secondsOf(clockText());
                if (clockAfterFetch < 0)
                    return true; // the clock has not ticked yet
                stage = Step::Asked;
                QCloseEvent close;
                QApplication::sendEvent(&platform::Stage::instance(), &close);
                closeAccepted = close.isAccepted(); // the window must stay: the question comes
            } else if (stage == Step::SaidNo) {
                // The side panel's button (unless the panel is out already), then its last command.
                stage = Step::PanelOpened;
                auto *panel = platform::Stage::instance().findChild<platform::Form *>("TFButts");
                if (panel && panel->isVisible())
                    return true;
                auto *button = platform::Stage::instance().findChild<platform::Form *>("TFButt");
                if (!button || !button->isVisible()) {
                    stage = Step::SaidNo;
                    return true;
                }
                QWidget *media = button->findChild<QWidget *>("MB1");
                QTest::mouseClick(stageWindow(), Qt::LeftButton, {}, media->mapTo(&platform::Stage::instance(), QPoint(20, 20)));
            } else if (stage == Step::PanelOpened) {
                auto *panel = platform::Stage::instance().findChild<platform::Form *>("TFButts");
                if (!panel || !panel->isVisible() || panel->height() < 366)
                    return true; // still coming up
                QWidget *quit = panel->findChild<QWidget *>("Label9");
                QTest::mouseMove(stageWindow(), quit->mapTo(&platform::Stage::instance(), QPoint(30, 12)));
                QWidget *bar = panel->findChild<QWidget *>("LMB");
                if (bar->mapTo(panel, QPoint()).y() != quit->mapTo(panel, QPoint()).y())
                    return true;
                stage = Step::Quitting;
                QTest::mouseClick(stageWindow(), Qt::LeftButton, {}, bar->mapTo(&platform::Stage::instance(), QPoint(30, 12)));
            }
            return true;
        };
        player.start();
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        QTRY_VERIFY2_WITH_TIMEOUT(ended, qPrintable(player.log.join('|')), 60000);
        player.stop();

        QCOMPARE(roomAfterFetch, 1);
        QVERIFY(!player.results.isEmpty());
        QCOMPARE(player.results.first().first, 1); // the result screen showed room 1
        // The clock shows the time it had when the journey was saved; the three days
        // between are not counted (fast test time adds a little on the way).
        QVERIFY2(clockAfterFetch >= clockAtSave && clockAfterFetch < clockAtSave + 600,
                 qPrintable(QStringLiteral("%1 s at saving, %2 s after fetching").arg(clockAtSave).arg(clockAfterFetch)));
        QVERIFY(player.log.contains("TFFinal"));
        QVERIFY(!closeAccepted);
        // Saying no to the window's close button left the game as it was until the side panel's quit.
        QVERIFY(stage == Step::Quitting);
    }

    void settingsChangedDuringTheRunAreWrittenAtItsEnd()
    {
        QString program;
        {
            GameUnderTest g;
            program = g.programFolder();
            QVERIFY(g.start());
            g.game().finish();
            // Nothing changed: nothing is written.
            QVERIFY(!QFileInfo::exists(program + "ZARETHN.SYS"));
            core::systemSettings().musicAvailable = 0;
            g.game().finish();
            const core::SettingsFile::ReadResult read = core::SettingsFile(program, program).read();
            QVERIFY(read.found);
            QCOMPARE(int(read.settings.musicAvailable), 0);
        }
        core::systemSettings() = core::SystemSettings();
    }
};

QTEST_MAIN(TestE2ePlayerFile)
#include "tst_e2e_playerfile.moc"
