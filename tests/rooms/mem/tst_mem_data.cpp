#include "GameFixture.h"
#include "TestSupport.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include "rooms/number/mem/UnMem.h"

#include <QFileInfo>
#include <QPointer>
#include <QTest>

using namespace rooms;
using core::gameState;

// The pairs room on the built data, in every language: its lines are there and each
// fits where the room shows it, with the room's own fonts; every card text fits on
// its card.
class TestMemData : public QObject {
    Q_OBJECT
    QString game;
    platform::Fonts fonts;
    testsupport::GameFixture fixture;

    static int ink(const QLabel *label, const QString &text)
    {
        return QFontMetrics(label->font()).horizontalAdvance(text);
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
        QPointer<TFMem> room = TFMem::Rum(32);
        QVERIFY(room);
        auto label = [&](const char *name) { return room->findChild<platform::Label *>(QString::fromLatin1(name)); };
        platform::Label *trials = label("LTrials");
        QVERIFY(!trials->text().isEmpty());
        QVERIFY2(ink(trials, trials->text()) <= trials->width(), qPrintable(trials->text()));
        // Both closing lines, in the closing label's font and width.
        platform::Label *leave = label("LLeave");
        QVERIFY(core::usual().loadText(QStringLiteral("games.txt"), QStringLiteral("RTmem")));
        const QString won = core::usual().textLine(gameState().textCursor + 1);
        const QString lost = core::usual().textLine(gameState().textCursor + 2);
        QVERIFY(!won.isEmpty() && !lost.isEmpty() && won != lost);
        for (const QString &line : {won, lost})
            QVERIFY2(ink(leave, line) <= leave->width() - 8, qPrintable(line));
        delete room.data();
    }

    // Every text the deal writes fits inside a card's frame, at a size still large
    // enough to read across the room.
    void cardTextsFit()
    {
        QPointer<TFMem> room = TFMem::Rum(32);
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            platform::Random::instance().seed(seed);
            room->rules().deal();
            room->showTable();
            for (int p = 1; p <= MemRules::places; ++p) {
                const platform::Label *face = room->face(p);
                QVERIFY2(ink(face, face->text()) <= face->width() - 12, qPrintable(face->text()));
                QVERIFY2(face->font().pixelSize() >= 17, qPrintable(face->text()));
            }
        }
        delete room.data();
    }
};

QTEST_MAIN(TestMemData)
#include "tst_mem_data.moc"
