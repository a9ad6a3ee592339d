#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "core/Solvable.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using core::gameState;

// The cinema room of the real game on the built data, opened by the dispatcher: the film,
// then five questions answered by a pupil who watched well (or not at all).
class TestE2eBio : public QObject {
    Q_OBJECT

    struct Seen {
        QString title;
        QString notice; // the film's notice on the picture, when it showed
        int questionsSeen = 0;
    };

    // Watches the room while the player plays it as any other.
    static std::function<bool(QWidget *)> watch(Seen &seen)
    {
        return [&seen](QWidget *front) {
            if (front->objectName() != QLatin1String("TFBio"))
                return false;
            if (seen.title.isEmpty())
                seen.title = front->findChild<platform::Label *>("LNamn")->caption();
            auto *notice = front->findChild<platform::Label *>("LFilm");
            if (notice->isVisible())
                seen.notice = notice->caption();
            return false;
        };
    }

    static void play(GameUnderTest &g, Player &player, QObject *context)
    {
        core::GameState &gs = gameState();
        gs.roomNumber = 15;
        gs.roomVariant = 1;
        player.start();
        QTimer::singleShot(0, context, [&g] { g.game().begin(); });
    }

    static void putAwayTheNextRoom()
    {
        for (platform::Form *f : platform::Stage::instance().findChildren<platform::Form *>())
            if (dynamic_cast<core::Solvable *>(f))
                delete f;
    }

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }

    void playedThroughTheDispatcher_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("solve");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("title");
        const QMap<QString, QString> titles{{"swe", "Biografen"}, {"eng", "The Cinema"}};
        for (const QString &lang : {QString("swe"), QString("eng")}) {
            QTest::newRow(qPrintable("up " + lang)) << lang << true << 16 << titles[lang];
            QTest::newRow(qPrintable("down " + lang)) << lang << false << 14 << titles[lang];
        }
    }
    void playedThroughTheDispatcher()
    {
        QFETCH(QString, language);
        QFETCH(bool, solve);
        QFETCH(int, next);
        QFETCH(QString, title);
        GameUnderTest g;
        g.setLanguage(language);
        QVERIFY(g.start());
        Player player;
        player.answers = solve ? Player::Answers::Right : Player::Answers::Wrong;
        Seen seen;
        player.other = watch(seen);
        play(g, player, this);
        QTRY_VERIFY2_WITH_TIMEOUT(player.results.size() == 1, qPrintable(player.log.join('|')), 90000);
        player.stop();
        putAwayTheNextRoom();
        QCOMPARE(player.results[0].first, next);
        // The film first, then the room's questions.
        const int film = player.log.indexOf("TFMM");
        const int bio = player.log.indexOf("TFBio");
        QVERIFY2(film >= 0 && bio >= 0, qPrintable(player.log.join('|')));
        QCOMPARE(seen.title, title);
        QVERIFY2(seen.notice.isEmpty(), qPrintable(seen.notice));
        const QStringList typed = player.log.filter(QRegularExpression("^15 \\d+$"));
        QCOMPARE(typed.size(), 5);
        if (solve)
            QCOMPARE(typed.mid(0, 4), (QStringList{"15 6", "15 5", "15 1", "15 400000"}));
        QCOMPARE(gameState().roomNumber, next);
    }

    // Without the film, or with one that cannot be played, the room says so on its
    // picture and goes on to its questions instead of waiting for a film that never ends.
    void aFilmMissingOrBrokenGoesOnToTheQuestions_data()
    {
        QTest::addColumn<QByteArray>("film"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("broken") << QByteArray("RIFF\x10\0\0\0AVI LIST this is not a film", 36);
    }
    void aFilmMissingOrBrokenGoesOnToTheQuestions()
    {
        QFETCH(QByteArray, film);
        GameUnderTest g;
        g.setLanguage("eng");
        // A movie folder of its own: the built films but this one.
        const QString movies = g.programFolder() + "movie";
        QVERIFY(QFile::remove(movies));
        QVERIFY(QDir().mkpath(movies));
        const QString built = qEnvironmentVariable("ZP_GAME_DIR") + "/movie/";
        for (const QString &f : QDir(built).entryList(QDir::Files))
            if (f.compare("camels.avi", Qt::CaseInsensitive) != 0)
                QVERIFY(QFile::link(built + f, movies + "/" + f));
        if (!film.isEmpty()) {
            QFile broken(movies + "/camels.avi");
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write(film);
        }
        QVERIFY(g.start());
        Player player;
        player.answers = Player::Answers::Right;
        Seen seen;
        player.other = watch(seen);
        play(g, player, this);
        QTRY_VERIFY2_WITH_TIMEOUT(player.results.size() == 1, qPrintable(player.log.join('|')), 60000);
        player.stop();
        putAwayTheNextRoom();
        QCOMPARE(seen.notice, QString("The film could not be shown.\nClick the picture to try again."));
        QCOMPARE(player.log.filter(QRegularExpression("^15 \\d+$")).size(), 5);
        QCOMPARE(player.results[0].first, 16);
    }
};

QTEST_MAIN(TestE2eBio)
#include "tst_e2e_bio.moc"
