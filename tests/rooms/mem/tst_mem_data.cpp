#include "GameFixture.h"
#include "TestSupport.h"
#include "core/GameState.h"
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
        // Both closing lines, read from the language's file by the two endings.
        platform::Label *leave = label("LLeave");
        QStringList endings;
        for (bool win : {true, false}) {
            delete room.data();
            room = TFMem::Rum(win ? 32 : 26);
            std::array<MemCard, MemRules::places> t{};
            for (int k = 0; k < MemRules::pairs; ++k) {
                t[std::size_t(2 * k)] = {QString::number(10 + k), 10 + k, k};
                t[std::size_t(2 * k + 1)] = {QStringLiteral("%1+1").arg(9 + k), 10 + k, k};
            }
            room->rules().setCards(t);
            room->showTable();
            for (int k = 0; k < (win ? MemRules::pairs : 26); ++k) {
                for (int p : win ? QList<int>{2 * k + 1, 2 * k + 2} : QList<int>{k % 2 ? 1 : 5, k % 2 ? 3 : 7}) {
                    QTest::mouseClick(room->card(p), Qt::LeftButton, {}, QPoint(34, 42));
                    QTRY_VERIFY(!room->turning());
                }
            }
            QVERIFY(room->finished());
            leave = label("LLeave");
            endings << leave->text();
            QVERIFY(!leave->text().isEmpty());
            QVERIFY2(ink(leave, leave->text()) <= leave->width() - 8, qPrintable(leave->text()));
        }
        QVERIFY(endings[0] != endings[1]);
        delete room.data();
    }

    // The widest texts the deal writes, on the card's own font.
    void cardTextsFit()
    {
        QPointer<TFMem> room = TFMem::Rum(32);
        const platform::Label *face = room->face(1);
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            platform::Random::instance().seed(seed);
            MemRules r;
            r.deal();
            for (int p = 1; p <= MemRules::places; ++p)
                QVERIFY2(ink(face, r.card(p).text) <= face->width() - 8, qPrintable(r.card(p).text));
        }
        for (const char *widest : {"10x10", "100/4", "99-40", "50+50", "88/8"})
            QVERIFY2(ink(face, QString::fromLatin1(widest)) <= face->width() - 8, widest);
        delete room.data();
    }
};

QTEST_MAIN(TestMemData)
#include "tst_mem_data.moc"
