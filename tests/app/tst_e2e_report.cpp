#include "TestSupport.h"
#include "helper_player.h"

#include "controls/Anim32.h"
#include "files/Unrep.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "core/GameState.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using core::gameState;

// The real game on the built data: in room 1 the pupil presses F3, opens the
// king's scroll and spends the joker the journey starts with; the room counts
// as solved and the journey goes on in room 2. F10 and the information screen
// on the way.
class TestE2eReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }

    void aJokerSolvesRoomOne()
    {
        GameUnderTest g;
        QVERIFY(g.start());
        QCOMPARE(int(gameState().repCount), 1); // every journey starts with one
        gameState().roomNumber = 1;
        gameState().roomVariant = 1;
        Player player;
        player.answers = Player::Answers::None; // no answer is typed: the joker does it
        bool informed = false;
        bool asked = false;
        player.other = [&](QWidget *front) {
            const QString name = front->objectName();
            QWidget *focus = QApplication::focusWidget();
            QWidget *keys = focus && front->isAncestorOf(focus) ? focus : front;
            if (name == QLatin1String("TFHead") && gameState().roomNumber == 1) {
                if (!informed) {
                    informed = true;
                    QTest::keyClick(keys, Qt::Key_F10);
                } else if (!asked) {
                    asked = true;
                    QTest::keyClick(keys, Qt::Key_F3);
                }
                return true;
            }
            if (name == QLatin1String("TFInfo")) {
                QTest::keyClick(keys, Qt::Key_Escape);
                return true;
            }
            if (auto *rep = qobject_cast<files::TFRep *>(front)) {
                if (rep->animate1->active() || !rep->screenEnabled())
                    return true; // the scroll moves, or the joker is being spent
                if (gameState().reportOpened == 0 && rep->animate1->isVisible())
                    QTest::mousePress(rep->animate1, Qt::LeftButton, {}, QPoint(55, 40));
                else if (gameState().reportOpened == 1)
                    QTest::keyClick(rep, Qt::Key_Up);
                return true;
            }
            return false;
        };
        player.start();
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        QTRY_VERIFY2_WITH_TIMEOUT(player.results.size() == 1, qPrintable(player.log.join('|')), 60000);
        player.stop();
        QCOMPARE(player.results[0].first, 2);
        QVERIFY2(player.log.contains("TFInfo") && player.log.contains("TFRep"), qPrintable(player.log.join('|')));
        QCOMPARE(int(gameState().repCount), 0);
        QCOMPARE(int(gameState().clockRunning), 1);
        // No answer was typed in room 1.
        QVERIFY(player.log.filter(QRegularExpression("^1 \\d+$")).isEmpty());
    }
};

QTEST_MAIN(TestE2eReport)
#include "tst_e2e_report.moc"
