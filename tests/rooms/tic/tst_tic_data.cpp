#include "GameFixture.h"
#include "TestSupport.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "rooms/number/tic/Untic.h"

#include <QFileInfo>
#include <QPointer>
#include <QTest>

using namespace rooms;
using core::gameState;

// The three-in-a-row room on the built data, in every language: its captions and its
// closing lines are there and fit their labels in the room's own fonts, and the four
// cell pictures are there and tell the cells apart.
class TestTicData : public QObject {
    Q_OBJECT
    QString game;
    platform::Fonts fonts;
    testsupport::GameFixture fixture;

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
        QPointer<TFTic> room = TFTic::Rum(2);
        QVERIFY(room);
        auto label = [&](const char *name) { return room->findChild<platform::Label *>(QString::fromLatin1(name)); };
        auto fits = [](platform::Label *l, const QString &text) {
            return QFontMetrics(l->font()).horizontalAdvance(text) <= l->width();
        };
        for (const char *name : {"LGrad", "LLika", "LDrag"}) {
            platform::Label *l = label(name);
            QVERIFY2(!l->text().isEmpty() && fits(l, l->text()), qPrintable(l->text()));
        }
        // The closing lines of the language's file.
        platform::Label *quest = label("LQuest");
        core::usual().loadText(QStringLiteral("games.txt"), QStringLiteral("RTtic"));
        for (int k = 3; k <= 6; ++k) {
            const QString line = core::usual().textLine(gameState().textCursor + k);
            QVERIFY2(!line.isEmpty() && fits(quest, line), qPrintable(line));
        }
        QVERIFY2(fits(label("LRumsnamn"), gameState().roomTitle), qPrintable(gameState().roomTitle.toString()));
        // The pictures: all four there, at the cell's size, each its own.
        QList<QImage> seen;
        for (int value : {TicRules::Empty, TicRules::Computer, TicRules::Player, TicRules::Lifted}) {
            const QImage pic = room->pieceFor(value).toImage();
            QCOMPARE(pic.size(), QSize(52, 65));
            QVERIFY(!seen.contains(pic));
            seen << pic;
        }
        delete room.data();
    }
};

QTEST_MAIN(TestTicData)
#include "tst_tic_data.moc"
