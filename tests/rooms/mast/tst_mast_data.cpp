/*
 * Opens the code-breaking room on the built game data in seven languages, with the game's fonts
 * installed, and checks that the headings, the last-guess label and each verdict fit their labels.
 * The whole case is skipped when ZP_GAME_DIR is unset or has no text folder. For each language it
 * plays three games against the code 123: fourteen guesses of 999, then 123, 124 or 999, and it
 * reads the verdict from a zero-interval timer inside the room's final wait. The three verdicts
 * must all differ.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "core/GameState.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "rooms/number/mast/unMast.h"

#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rooms;
using core::gameState;

// The code-breaking room on the built data, in every language: its headings and
// closing lines are there and fit their labels, with the room's own fonts.
class TestMastData : public QObject {
    Q_OBJECT
    QString game;
    platform::Fonts fonts;
    testsupport::GameFixture fixture;

    // Whether a label's text fits it as the label lays it out (wrapped where it wraps).
    static bool fits(const QLabel *label)
    {
        // The text is measured within the label's own size, with its alignment and its word wrap;
        // empty text counts as not fitting.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = QFontMetrics(label->font()).boundingRect(QRect(QPoint(0, 0), label->size()), flags,
                                                                      label->text());
        return !label->text().isEmpty() && needed.width() <= label->width() && needed.height() <= label->height();
    }

private slots:
    void initTestCase()
    {
        game = qEnvironmentVariable("ZP_GAME_DIR");
        if (game.isEmpty() || !QFileInfo::exists(game + QStringLiteral("/text")))
            QSKIP("the game data folder has not been built");
        game += QLatin1Char('/');
        // Installed from the game folder, so that the measurements use the fonts the room draws
        // with.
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
        QStringList verdicts;
        for (const char *ending : {"123", "124", "999"}) {
            QPointer<TFMast> room = TFMast::OpenMastRoom(QStringLiteral("RTmast"), 3);
            QVERIFY(room);
            // With the code pinned, the fifteenth guess alone picks the ending: 123 leads up, 124
            // left and 999 down.
            room->rules().setCode(QStringLiteral("123"));
            auto label = [&](const char *name) { return room->findChild<platform::Label *>(QString::fromLatin1(name)); };
            for (const char *name : {"LnGiss", "Lnhelt", "LnSiff", "LLast"})
                QVERIFY2(fits(label(name)), qPrintable(QString("%1: %2").arg(name, label(name)->text())));
            // The verdict, read from inside the room's last wait.
            QString verdict;
            QTimer probe;
            probe.setInterval(0);
            connect(&probe, &QTimer::timeout, this, [&] {
                // The verdict is read only once, the first time the timer finds the room finished.
                if (room && room->finished() && verdict.isEmpty()) {
                    verdict = label("LLeave")->text();
                    QVERIFY2(fits(label("LLeave")), qPrintable(verdict));
                }
            });
            probe.start();
            // Stops early when a guess finishes the room or the room is gone.
            for (int i = 0; i < 15 && room && !room->finished(); ++i) {
                QWidget *box = room->edit(i + 1);
                QTest::keyClicks(box, i < 14 ? QStringLiteral("999") : QString::fromLatin1(ending));
                QTest::keyClick(box, Qt::Key_Return);
            }
            QTRY_VERIFY(room.isNull());
            verdicts << verdict;
        }
        QCOMPARE(verdicts.size(), 3);
        QCOMPARE(QSet<QString>(verdicts.begin(), verdicts.end()).size(), 3); // up, left, down say different things
    }
};

QTEST_MAIN(TestMastData)
#include "tst_mast_data.moc"
