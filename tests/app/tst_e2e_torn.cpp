#include "TestSupport.h"
#include "helper_player.h"

#include "controls/LblEffct.h"
#include "platform/Stage.h"
#include "core/GameState.h"
#include "core/SettingsFile.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using core::gameState;

// The disc-tower rooms of the real game on the built data, opened by the dispatcher and
// played to the top as a pupil plays them.
class TestE2eTorn : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }

    void towerBuiltLeadsUp_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fewest");
        QTest::newRow("room 3 in Swedish") << "swe" << 3 << "Tornet i Hanoi" << "7";
        QTest::newRow("room 3 in English") << "eng" << 3 << "The Tower of Hanoi" << "7";
        QTest::newRow("room 26 in English") << "eng" << 26 << "The Tower of Hanoi" << "15";
    }
    void towerBuiltLeadsUp()
    {
        QFETCH(QString, language);
        QFETCH(int, room);
        QFETCH(QString, title);
        QFETCH(QString, fewest);
        GameUnderTest g;
        // The whole-run screens read their texts at start-up: the language is in the
        // settings file before the game starts.
        core::SystemSettings settings;
        settings.language = language;
        core::SettingsFile(g.programFolder(), g.programFolder() + QStringLiteral("../user/")).write(settings);
        QVERIFY(g.start());
        QCOMPARE(core::systemSettings().language.toString(), language);
        gameState().roomNumber = room;
        gameState().roomVariant = 1;
        QString shownTitle;
        QString shownFewest;
        QString shownQuest;
        Player player;
        player.other = [&](QWidget *front) {
            if (front->objectName() == QLatin1String("TFTorn") && shownTitle.isEmpty()) {
                shownTitle = front->findChild<TLabelEffect *>("LRumsNamn")->caption();
                shownFewest = front->findChild<TLabelEffect *>("LnLowest")->caption();
                shownQuest = front->findChild<TLabelEffect *>("LQuest")->caption();
            }
            if (front->objectName() == QLatin1String("TFRep")) {
                // The praise for the fewest moves: any key closes it.
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus && front->isAncestorOf(focus) ? focus : front, Qt::Key_Space);
                return true;
            }
            return false;
        };
        player.start();
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        QTRY_VERIFY2_WITH_TIMEOUT(player.results.size() == 1, qPrintable(player.log.join('|')), 60000);
        player.stop();
        QCOMPARE(player.results[0].first, room + 1);
        QVERIFY2(player.log.contains("TFTorn"), qPrintable(player.log.join('|')));
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownFewest, fewest);
        QVERIFY(!shownQuest.isEmpty());
        // The monks' film follows the tower of the upper room only.
        QCOMPARE(player.log.contains("TFMM"), room > 10);
    }
};

QTEST_MAIN(TestE2eTorn)
#include "tst_e2e_torn.moc"
