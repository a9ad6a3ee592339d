#include "GameFixture.h"
#include "TestSupport.h"
#include "core/GameState.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "rooms/number/nim/unNim.h"

#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rooms;
using core::gameState;

// The Nim room on the built data, in every language: its lines are there and each
// fits where the room shows it, with the room's own fonts.
class TestNimData : public QObject {
    Q_OBJECT
    QString game;
    platform::Fonts fonts;
    testsupport::GameFixture fixture;

    static int ink(const QLabel *label, const QString &text, int pixelSize = 0)
    {
        QFont f = label->font();
        if (pixelSize > 0)
            f.setPixelSize(pixelSize);
        return QFontMetrics(f).horizontalAdvance(text);
    }

private slots:
    void initTestCase()
    {
        game = qEnvironmentVariable("ZP_GAME_DIR");
        if (game.isEmpty() || !QFileInfo::exists(game + QStringLiteral("/text")))
            QSKIP("the game data folder has not been built");
        game += QLatin1Char('/');
        fonts.install(game);
    }
    void init()
    {
        testsupport::initTest();
        fixture.reset();
        gameState().dataPath = game;
        gameState().clockRunning = 1;
    }

    void linesFit_data()
    {
        QTest::addColumn<QString>("lang");
        for (const char *lang : {"swe", "dan", "nor", "eng", "ger", "fre", "isl"})
            QTest::newRow(lang) << QString::fromLatin1(lang);
    }
    void linesFit()
    {
        QFETCH(QString, lang);
        core::systemSettings().language = lang;
        QPointer<TFNim> room = TFNim::Rum(QStringLiteral("RTnim"), 2);
        QVERIFY(room);
        auto label = [&](const char *name) { return room->findChild<platform::Label *>(QString::fromLatin1(name)); };
        platform::Label *quest1 = label("LQuest1");
        platform::Label *quest2 = label("LQuest2");
        platform::Label *fel = label("LFel");
        const int centre1 = quest1->x() + quest1->width() / 2;
        // The prompts end before the typed letter and count beside them.
        QVERIFY(!quest1->text().isEmpty() && !quest2->text().isEmpty());
        QVERIFY2(centre1 + ink(quest1, quest1->text()) / 2 + 6 <= label("LHog")->x(), qPrintable(quest1->text()));
        const int centre2 = quest2->x() + quest2->width() / 2;
        QVERIFY2(centre2 + ink(quest2, quest2->text()) / 2 + 6 <= label("LAntal")->x(), qPrintable(quest2->text()));
        QVERIFY2(ink(label("LGradText"), label("LGradText")->text()) <= label("LGradText")->width(),
                 qPrintable(label("LGradText")->text()));

        // The computer's words, the error line, the thinking line and both endings,
        // read from the language's file by a bad input, a computer's move and the end.
        QTest::keyClick(room->findChild<platform::Edit *>("EFing1"), Qt::Key_Z);
        const QString error = fel->text();
        QVERIFY(!error.isEmpty());
        QVERIFY2(ink(fel, error) <= fel->width(), qPrintable(error));
        room->rules().setHeaps({7, 7, 5});
        room->showHeaps();
        // The thinking line is caught from inside the event loop: the pause is short in
        // game time.
        QString thinking;
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, this, [&] {
            if (room && room->thinking() && thinking.isEmpty())
                thinking = quest1->text();
        });
        probe.start();
        QTest::keyClicks(room->findChild<platform::Edit *>("EFing1"), "C");
        QTest::keyClicks(room->findChild<platform::Edit *>("EFing2"), "1");
        QTRY_VERIFY(!thinking.isEmpty());
        QVERIFY(thinking != quest2->text());
        QVERIFY2(ink(quest1, thinking) <= quest1->width(), qPrintable(thinking));
        QTRY_VERIFY(room->playersTurn() && !room->busy());
        const QString said = fel->text();
        QVERIFY(said.contains(QRegularExpression("^\\S.* [1-7] .*\\S [ABC]$")));
        // the widest the words can be: seven from heap C
        QString widest = said;
        widest.replace(QRegularExpression(" [1-7] "), " 7 ").chop(1);
        widest += QLatin1Char('C');
        QVERIFY2(ink(fel, widest) <= fel->width(), qPrintable(widest));
        delete room.data();
    }
};

QTEST_MAIN(TestNimData)
#include "tst_nim_data.moc"
