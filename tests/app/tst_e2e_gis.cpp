#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "rooms/kit/RoomForm.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QPointer>
#include <QTest>
#include <QApplication>
#include <QRegularExpression>
#include <QTimer>

using core::gameState;

namespace {
// What comes after the room is not played: once the first result screen has been read,
// the player stops; where the next room has two doors the first is taken, and the next
// room's rules are put away, so that no screen waits for a pupil and the test goes on.
struct AfterTheRoom : QObject {
    QTimer look;
    explicit AfterTheRoom(Player &player)
    {
        look.setInterval(5);
        connect(&look, &QTimer::timeout, this, [&player] {
            if (player.results.isEmpty())
                return;
            player.stop();
            platform::Form *front = platform::Stage::instance().modalForm();
            if (front && front->objectName() == QLatin1String("TFRules")) {
                QTest::keyClick(front, Qt::Key_Space); // the next room's rules
                return;
            }
            if (!front || front->objectName() != QLatin1String("TFResult"))
                return;
            const QWidget *doorPicture = front->findChild<QWidget *>(QStringLiteral("Image1"));
            if (doorPicture && doorPicture->isVisible() && gameState().roomVariant == 0) {
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus && front->isAncestorOf(focus) ? focus : front, Qt::Key_1);
            }
        });
        look.start();
    }
};

// The exit the room leaves when it closes, before anything after it can change it.
void watchExit(QObject *context, QString *exit)
{
    QTimer *t = new QTimer(context);
    t->setInterval(1);
    QObject::connect(t, &QTimer::timeout, context, [t, exit] {
        if (auto *room = platform::Stage::instance().findChild<platform::Form *>(QStringLiteral("TFGis"))) {
            QObject::connect(room, &platform::Form::closed, [exit] { *exit = gameState().exitDirection.toString(); });
            t->stop();
        }
    });
    t->start();
}
} // namespace

// The number-guessing room of the real game on the built data, opened by the dispatcher
// and played by a pupil who halves what is left, or by one who keeps guessing too high.
// A win leads through the room's corridor to the result screen of room 20.
class TestE2eGis : public QObject {
    Q_OBJECT

    void beginAt(GameUnderTest &g, int room, const QString &language)
    {
        QVERIFY(g.start());
        core::systemSettings().language = language;
        gameState().roomNumber = room;
        gameState().roomVariant = 1; // as after the intro: the room opens at once
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
    }

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }
    // A room the test left open (the one after the result screen) would stand in front
    // of the next test's screens: it goes with its test.
    void cleanup()
    {
        qDeleteAll(platform::Stage::instance().findChildren<kit::RoomForm *>());
    }

    void playedThrough_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("solve");
        QTest::addColumn<int>("next");
        QTest::newRow("swe, found") << "swe" << true << 20;
        QTest::newRow("swe, not found") << "swe" << false << 18;
        QTest::newRow("eng, found") << "eng" << true << 20;
        QTest::newRow("eng, not found") << "eng" << false << 18;
    }
    void playedThrough()
    {
        QFETCH(QString, language);
        QFETCH(bool, solve);
        QFETCH(int, next);
        GameUnderTest g;
        Player player;
        player.answers = solve ? Player::Answers::Right : Player::Answers::Wrong;
        player.answersOn.insert(QStringLiteral("TFKorr"), Player::Answers::Right);
        player.start();
        AfterTheRoom after(player);
        QString exit;
        watchExit(&after, &exit);
        beginAt(g, 19, language);
        QTRY_VERIFY2_WITH_TIMEOUT(!player.results.isEmpty(), qPrintable(player.log.join('|')), 60000);
        player.stop();
        QVERIFY2(player.log.contains("TFGis"), qPrintable(player.log.join('|')));
        QCOMPARE(player.log.contains("TFKorr"), solve);
        QCOMPARE(player.results[0].first, next);
        QCOMPARE(exit, QString(solve ? "up" : "down"));
        // Every guess typed was a number the box takes, and there were twelve at most.
        // (the room's own: the corridor after it types under the same room number)
        const qsizetype from = player.log.indexOf(QStringLiteral("TFGis"));
        qsizetype to = from + 1;
        while (to < player.log.size() && player.log[to].startsWith(QLatin1String("19 ")))
            ++to;
        const QStringList typed = player.log.mid(from + 1, to - from - 1);
        QVERIFY(!typed.isEmpty() && typed.size() <= 12);
        for (const QString &t : typed)
            QVERIFY2(QRegularExpression("^19 \\d{1,3}$").match(t).hasMatch(), qPrintable(t));
        if (!solve)
            QCOMPARE(typed.size(), 12);
    }
};

QTEST_MAIN(TestE2eGis)
#include "tst_e2e_gis.moc"
