#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "rooms/kit/RoomForm.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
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
        if (auto *room = platform::Stage::instance().findChild<platform::Form *>(QStringLiteral("TFMast"))) {
            QObject::connect(room, &platform::Form::closed, [exit] { *exit = gameState().exitDirection.toString(); });
            t->stop();
        }
    });
    t->start();
}
} // namespace

// The code-breaking rooms of the real game on the built data, opened by the dispatcher
// and played by a pupil who deduces the code from the counts, or who never comes near.
class TestE2eMast : public QObject {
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
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("solve");
        QTest::addColumn<int>("next");
        QTest::newRow("swe, room 12 broken") << "swe" << 12 << true << 13;
        QTest::newRow("swe, room 12 failed") << "swe" << 12 << false << 11;
        QTest::newRow("eng, room 12 broken") << "eng" << 12 << true << 13;
        QTest::newRow("eng, room 12 failed") << "eng" << 12 << false << 11;
        QTest::newRow("eng, room 56 failed") << "eng" << 56 << false << 55;
    }
    void playedThrough()
    {
        QFETCH(QString, language);
        QFETCH(int, room);
        QFETCH(bool, solve);
        QFETCH(int, next);
        GameUnderTest g;
        Player player;
        player.answers = solve ? Player::Answers::Right : Player::Answers::Wrong;
        player.start();
        AfterTheRoom after(player);
        QString exit;
        watchExit(&after, &exit);
        beginAt(g, room, language);
        QTRY_VERIFY2_WITH_TIMEOUT(!player.results.isEmpty(), qPrintable(player.log.join('|')), 60000);
        player.stop();
        QVERIFY2(player.log.contains("TFMast"), qPrintable(player.log.join('|')));
        QCOMPARE(player.results[0].first, next);
        QCOMPARE(exit, QString(solve ? "up" : "down"));
        // Every guess the player typed was a whole code of digits.
        const QStringList typed = player.log.filter(QRegularExpression(QString("^%1 ").arg(room)));
        QVERIFY(!typed.isEmpty() && typed.size() <= 15);
        for (const QString &t : typed)
            QVERIFY2(QRegularExpression(QString("^%1 \\d{%2}$").arg(room).arg(room == 12 ? 2 : 3)).match(t).hasMatch(),
                     qPrintable(t));
    }

    // Room 56 is followed by a corridor after a win: the room itself closes on "up".
    // Last, because the game then waits for the corridor and stays behind.
    void roomFiftySixBroken()
    {
        GameUnderTest g;
        Player player;
        player.start();
        beginAt(g, 56, QStringLiteral("swe"));
        QTRY_VERIFY_WITH_TIMEOUT(platform::Stage::instance().findChild<QWidget *>("TFMast"), 20000);
        QPointer<platform::Form> room = platform::Stage::instance().findChild<platform::Form *>("TFMast");
        QString exit; // as the room leaves it, before what follows it
        bool closed = false;
        connect(room, &platform::Form::closed, this, [&] {
            exit = gameState().exitDirection.toString();
            closed = true;
        });
        QTRY_VERIFY2_WITH_TIMEOUT(closed, qPrintable(player.log.join('|')), 60000);
        player.stop();
        QCOMPARE(exit, QString("up"));
    }
};

QTEST_MAIN(TestE2eMast)
#include "tst_e2e_mast.moc"
