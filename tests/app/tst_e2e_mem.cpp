#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Stage.h"
#include "rooms/kit/RoomForm.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

using core::gameState;

// The pairs rooms of the real game on the built data, opened by the dispatcher and
// played by a pupil who remembers the cards, or by one who spends the tries.
class TestE2eMem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }
    void cleanup() { qDeleteAll(platform::Stage::instance().findChildren<kit::RoomForm *>()); }

    void playedThrough_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("solve");
        QTest::newRow("swe, room 44 won") << "swe" << 44 << true;
        QTest::newRow("swe, room 60 lost") << "swe" << 60 << false;
        QTest::newRow("eng, room 44 won") << "eng" << 44 << true;
        QTest::newRow("eng, room 44 lost") << "eng" << 44 << false;
    }
    void playedThrough()
    {
        QFETCH(QString, language);
        QFETCH(int, room);
        QFETCH(bool, solve);
        GameUnderTest g;
        QVERIFY(g.start());
        core::systemSettings().language = language;
        gameState().roomNumber = room;
        gameState().roomVariant = 1; // as after the intro: the room opens at once
        Player player;
        player.answers = solve ? Player::Answers::Right : Player::Answers::Wrong;
        QString exit;
        QString title;
        QString trials;
        bool praised = false;
        player.other = [&](QWidget *front) {
            if (front->objectName() == QLatin1String("TFMem") && title.isEmpty()) {
                title = front->findChild<platform::Label *>("LRumsNamn")->text();
                trials = front->findChild<platform::Label *>("LTrials")->text();
                connect(static_cast<platform::Form *>(front), &platform::Form::closed, this,
                        [&exit] { exit = gameState().exitDirection.toString(); });
            }
            if (front->objectName() == QLatin1String("TFRep")) {
                // The praise for pairs found with tries to spare: any key closes it.
                praised = true;
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus && front->isAncestorOf(focus) ? focus : front, Qt::Key_Space);
                return true;
            }
            return false;
        };
        player.start();
        AfterTheRoom after(player);
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        QTRY_VERIFY2_WITH_TIMEOUT(!player.results.isEmpty(), qPrintable(player.log.join('|')), 60000);
        player.stop();
        QVERIFY2(player.log.contains("TFMem"), qPrintable(player.log.join('|')));
        QCOMPARE(player.results[0].first, solve ? room + 1 : room - 1);
        QCOMPARE(exit, QString(solve ? "up" : "down"));
        // The room read its own lines in the game's language.
        QVERIFY(!title.isEmpty() && !trials.isEmpty());
        QCOMPARE(trials, QString(language == "swe" ? "Antal försök som återstår:" : "Tries left:"));
        // The remembering pupil never needs more than 24 tries: room 44 always praises it.
        QCOMPARE(praised, solve);
    }
};

QTEST_MAIN(TestE2eMem)
#include "tst_e2e_mem.moc"
