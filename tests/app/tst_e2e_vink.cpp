#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "core/Solvable.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using core::gameState;

// The angle rooms of the real game on the built data, opened by the dispatcher and played
// by a pupil who estimates each angle (or misses each by far), to "up" and to "down".
class TestE2eVink : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }

    void playedThroughTheDispatcher_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("solve");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("title");
        const QMap<QString, QString> titles{{"swe", "Vinkelrummet"}, {"eng", "The Angle Room"}};
        for (const QString &lang : {QString("swe"), QString("eng")}) {
            // Solved, the rooms lead through their corridors to the room above.
            QTest::newRow(qPrintable("17 up " + lang)) << 17 << lang << true << 18 << titles[lang];
            QTest::newRow(qPrintable("17 down " + lang)) << 17 << lang << false << 16 << titles[lang];
            QTest::newRow(qPrintable("47 up " + lang)) << 47 << lang << true << 48 << titles[lang];
            QTest::newRow(qPrintable("47 down " + lang)) << 47 << lang << false << 46 << titles[lang];
        }
    }
    void playedThroughTheDispatcher()
    {
        QFETCH(int, room);
        QFETCH(QString, language);
        QFETCH(bool, solve);
        QFETCH(int, next);
        QFETCH(QString, title);
        GameUnderTest g;
        g.setLanguage(language);
        QVERIFY(g.start());
        QCOMPARE(core::systemSettings().language.toString(), language);
        core::GameState &gs = gameState();
        gs.roomNumber = room;
        gs.roomVariant = 1;
        Player player;
        player.answers = solve ? Player::Answers::Right : Player::Answers::Wrong;
        QString shownTitle;
        QStringList trueSizes;
        player.other = [&](QWidget *front) {
            if (front->objectName() != QLatin1String("TFVink"))
                return false;
            if (shownTitle.isEmpty())
                shownTitle = front->findChild<platform::Label *>("LRumsnamn")->caption();
            const QString size = front->findChild<platform::Label *>("LFacVerde")->caption();
            if (!size.isEmpty() && !trueSizes.contains(size))
                trueSizes << size;
            return false; // the room is played as any other
        };
        player.start();
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        QTRY_VERIFY2_WITH_TIMEOUT(player.results.size() == 1, qPrintable(player.log.join('|')), 60000);
        player.stop();
        // The room after the result screen has opened already: it goes with this game.
        for (platform::Form *f : platform::Stage::instance().findChildren<platform::Form *>())
            if (dynamic_cast<core::Solvable *>(f))
                delete f;
        QCOMPARE(player.results[0].first, next);
        QVERIFY2(player.log.contains("TFVink"), qPrintable(player.log.join('|')));
        QCOMPARE(shownTitle, title);
        // Six estimates typed, each within the room's range or surely off.
        const QStringList typed = player.log.filter(QRegularExpression(QString("^%1 \\d+$").arg(room)));
        QCOMPARE(typed.size(), 6);
        // After each answer the true size is shown, in the language of the game.
        const QString words = language == "swe" ? "Vinkeln är " : "The angle is ";
        QVERIFY2(!trueSizes.isEmpty(), qPrintable(player.log.join('|')));
        for (const QString &s : trueSizes)
            QVERIFY2(QRegularExpression("^" + words + "\\d+°$").match(s).hasMatch(), qPrintable(s));
        // A solved room goes on through its corridor.
        QCOMPARE(player.log.contains("TFKorr"), solve);
    }
};

QTEST_MAIN(TestE2eVink)
#include "tst_e2e_vink.moc"
