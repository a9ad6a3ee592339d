#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "platform/Form.h"
#include "platform/Stage.h"
#include "rooms/kit/RoomForm.h"

#include <QTest>
#include <QTimer>

using core::gameState;

// The cipher room of the real game on the built data: room 46 (level 1) and the second
// door of room 54 (level 2), opened by the dispatcher and played by a pupil who reads
// the code, or by one who keeps guessing letters the word lacks.
class TestE2eChiff : public QObject {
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
        QTest::addColumn<int>("door");
        QTest::addColumn<bool>("solve");
        for (const char *lang : {"swe", "eng"}) {
            QTest::addRow("%s, room 46, found", lang) << lang << 46 << 1 << true;
            QTest::addRow("%s, room 46, not found", lang) << lang << 46 << 1 << false;
            QTest::addRow("%s, room 54 door 2, found", lang) << lang << 54 << 2 << true;
            QTest::addRow("%s, room 54 door 2, not found", lang) << lang << 54 << 2 << false;
        }
    }
    void playedThrough()
    {
        QFETCH(QString, language);
        QFETCH(int, room);
        QFETCH(int, door);
        QFETCH(bool, solve);
        GameUnderTest g;
        Player player;
        player.answers = solve ? Player::Answers::Right : Player::Answers::Wrong;
        player.start();
        AfterTheRoom after(player);
        QString exit;
        watchExit(&after, &exit);
        // The word as the room closes: the room after the result screen sets its own answers.
        QString word;
        QTimer look;
        look.setInterval(1);
        connect(&look, &QTimer::timeout, this, [&look, &word] {
            if (auto *room = qobject_cast<kit::RoomForm *>(gameState().currentScreen.data())) {
                connect(room, &platform::Form::closed, &look,
                        [&word] { word = gameState().acceptedAnswer1.toString(); });
                look.stop();
            }
        });
        look.start();
        QVERIFY(g.start());
        core::systemSettings().language = language;
        gameState().roomNumber = room;
        gameState().roomVariant = door; // the door the result screen would have asked for
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        QTRY_VERIFY2_WITH_TIMEOUT(!player.results.isEmpty(), qPrintable(player.log.join('|')), 60000);
        player.stop();
        QVERIFY2(player.log.contains("TFChiff"), qPrintable(player.log.join('|')));
        QCOMPARE(int(gameState().riddleNumber), 514 + door);
        QCOMPARE(exit, QString(solve ? "up" : "down"));
        QCOMPARE(player.results[0].first, solve ? room + 1 : room - 1);
        // One letter a key; a pupil who reads the code needs no more keys than letters,
        // the other spends every try.
        const qsizetype from = player.log.indexOf(QStringLiteral("TFChiff"));
        qsizetype to = from + 1;
        while (to < player.log.size() && player.log[to].startsWith(QStringLiteral("%1 ").arg(room)))
            ++to;
        const QStringList typed = player.log.mid(from + 1, to - from - 1);
        for (const QString &t : typed)
            QCOMPARE(t.size(), QString::number(room).size() + 2);
        if (solve)
            QVERIFY2(!typed.isEmpty() && typed.size() <= word.size(), qPrintable(typed.join('|')));
        else
            QCOMPARE(typed.size(), 2 * word.size() + 1);
    }
};

QTEST_MAIN(TestE2eChiff)
#include "tst_e2e_chiff.moc"
