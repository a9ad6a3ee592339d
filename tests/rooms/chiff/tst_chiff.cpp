/*
 * Drives the cipher room through real key and input-method events. The room shows a word as
 * numbers and as Xs, each letter key is a guess, and the game ends with exit up or down when the
 * word is found or the tries run out. open builds the room for a level, can pose a chosen word,
 * and then clears the recorded sounds, screen calls and endLine, so checks see only what follows.
 * A zero-interval probe started in initTestCase copies the placeholder line once the room is
 * finished, because the ending runs inside the key press that ends the game.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "core/AnswerWords.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "rooms/number/chiff/Unchiff.h"

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rooms;
using core::gameState;

namespace {
// This keeps letters beyond ASCII, such as Í or Ð, intact when they are written as UTF-8 literals.
QString u(const char *utf8) { return QString::fromUtf8(utf8); }
} // namespace

class TestChiff : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    testsupport::DataFolder data;
    // A QPointer becomes null once the room deletes itself, which QTRY_VERIFY(room.isNull()) waits
    // for.
    QPointer<TFChiff> room;
    // The placeholder line as the room shows it in its last seconds (the ending runs
    // inside the key that ends the game).
    QString endLine;
    // The probe runs for the whole test run and records only while endLine is empty, so the first
    // finished line is kept until open clears it.
    QTimer probe;

    void open(int level, const QString &word = QString())
    {
        room = TFChiff::Rum(QStringLiteral("RTchiffer"), level);
        QVERIFY(room);
        if (!word.isEmpty())
            room->poseWord(word);
        // Clearing after poseWord drops the entry sound and the rules call, so tests see only
        // their own guesses.
        fixture.sounds.clear();
        fixture.screens.calls.clear();
        endLine.clear();
    }
    QString text(const char *label) const { return room->findChild<platform::Label *>(label)->text(); }
    QColor colour(const char *label) const
    {
        // This is the line's text colour, used to see it change for each letter found and turn red
        // at the end.
        return room->findChild<platform::Label *>(label)->palette().color(QPalette::WindowText);
    }
    QWidget *focus() const { return QApplication::focusWidget(); }
    // Types as a keyboard does: a letter beyond ASCII (å, ð, í ...) comes on its own key.
    void type(const QString &keys)
    {
        for (QChar c : keys) {
            // For ASCII, keyClick derives the key and text from the character; for other letters
            // the upper-case code is the key and the character is the text, so "ð" goes as key
            // 0xD0 with text "ð".
            if (c.unicode() < 0x80)
                QTest::keyClick(focus(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, focus(), Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        }
    }

private slots:
    void initTestCase()
    {
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, this, [this] {
            if (endLine.isEmpty() && room && room->finished())
                endLine = text("LChar");
        });
        probe.start();
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        // A single background picture, plus the found and missed sounds (efast2 and nonono) that
        // guessingByKeys expects.
        QImage pic(640, 480, QImage::Format_RGB32);
        pic.fill(QColor(226, 208, 162));
        pic.save(data.path() + "pic/zar116.bmp");
        for (const char *s : {"efast2", "nonono"})
            data.writeFile(QStringLiteral("sound/%1.wav").arg(s), "RIFF");
        for (const char *lang : {"eng", "isl", "fre"}) {
            data.writeText(lang, "geom.txt", {"RTvink", "a", "b", "c", "RTchiffer", "Tries left:"});
            // Each language gets an entry sound per level, which entry checks as "eng/chiff1" or
            // "eng/chiff2".
            for (int level : {1, 2})
                data.writeFile(QStringLiteral("sound/%1/chiff%2.wav").arg(lang).arg(level), "RIFF");
        }
    }
    void init()
    {
        testsupport::initTest();
        fixture.reset();
        core::systemSettings().language = QStringLiteral("eng");
        gameState().dataPath = data.path();
        gameState().clockRunning = 1;
        gameState().roomTitle = "The Cipher Room";
        // Each test starts with this master answer; masterLetter replaces it with "J".
        gameState().masterAnswer = "ravun4";
        core::usual().setSoundSwitch(true);
    }
    void cleanup()
    {
        // The hook is cleared before the room is deleted, so a hook set by
        // closedWhileAKeyOrAWaitRuns cannot act on calls made during teardown or in later tests.
        fixture.screens.onCall = nullptr;
        delete room.data();
        core::systemSettings().testMode = 0;
    }

    void entry_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 2") << 2;
    }
    void entry()
    {
        QFETCH(int, level);
        // Exit and finished are set beforehand, so the checks below show that entry resets them.
        gameState().exitDirection = "up";
        gameState().roomFinished = 1;
        room = TFChiff::Rum("RTchiffer", level);
        QCOMPARE(fixture.screens.calls.value(0), QString("rules RTchiffer 1"));
        QCOMPARE(gameState().ruleTextId.toString(), QString("RTchiffer"));
        QCOMPARE(gameState().currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(gameState().exitDirection.toString(), QString("down"));
        QCOMPARE(int(gameState().roomFinished), 0);
        // The riddle number is 514 + level, so level 2 gives 516.
        QCOMPARE(int(gameState().riddleNumber), 514 + level);
        // The word is one of the level's English words, and what the room shows is its code.
        const QString word = room->rules().word();
        QStringList table;
        // The posed word must be the first answer of one of entries 1 to 8 for this riddle in
        // English.
        for (int k = 1; k <= 8; ++k)
            table << core::AnswerWords::answers("eng", 514 + level, k).value(0);
        QVERIFY2(table.contains(word), qPrintable(word));
        QCOMPARE(gameState().acceptedAnswer1.toString(), word);
        QCOMPARE(text("Label1"), word);
        // The word sits in a hidden label.
        QVERIFY(!room->findChild<platform::Label *>("Label1")->isVisible());
        QCOMPARE(text("LRumsNamn"), QString("The Cipher Room"));
        QCOMPARE(text("LTrials"), QString("Tries left:"));
        QCOMPARE(text("LChiff"), ChiffRules::numbersText(word, level));
        QCOMPARE(text("LChar"), QString("X ").repeated(word.size()));
        // Tries are twice the letters plus one: a 7-letter word gives 15.
        QCOMPARE(text("LnTrials"), QString::number(2 * word.size() + 1));
        QCOMPARE(focus(), static_cast<QWidget *>(room->answerBox()));
        QCOMPARE(fixture.soundNames(), QStringList{QStringLiteral("eng/chiff%1").arg(level)});
    }

    // The longest lines fit: nine three-digit numbers on the unrolled scroll, nine
    // placeholders in the panel.
    void longestWordFits()
    {
        core::systemSettings().language = QStringLiteral("isl");
        // Nine Icelandic letters at level 2 give three-digit numbers such as 244, the longest
        // number line; it must fit in 488 pixels at a font of at least 22 pixels.
        open(2, u("MÍNARETTA"));
        auto *numbers = room->findChild<platform::Label *>("LChiff");
        const int width = QFontMetrics(numbers->font()).horizontalAdvance(numbers->text().trimmed());
        QVERIFY2(width <= 488, qPrintable(QString::number(width)));
        QVERIFY(numbers->font().pixelSize() >= 22);
        auto *letters = room->findChild<platform::Label *>("LChar");
        QVERIFY(QFontMetrics(letters->font()).horizontalAdvance(letters->text().trimmed()) <= letters->width());
    }

    // Letters found and missed through real keys; only letters are guesses.
    void guessingByKeys()
    {
        // OBELISK has 7 letters, so it starts with 15 tries; each guess costs one, found or not,
        // which is why E leaves 14.
        open(1, "OBELISK");
        const QColor gold = colour("LChar");
        type("e");
        QCOMPARE(text("LChar"), QString("X X E X X X X "));
        QCOMPARE(text("LnTrials"), QString("14"));
        QCOMPARE(fixture.soundNames(), QStringList{"efast2"});
        QCOMPARE(gameState().answerText.toString(), QString("E"));
        // The line's colour moves on by one step for the letter found.
        QCOMPARE(colour("LChar").rgb(), platform::windowsColor(4764897 + 13056).rgb());
        QVERIFY(colour("LChar") != gold);
        type("Z");
        QCOMPARE(text("LnTrials"), QString("13"));
        QCOMPARE(fixture.soundNames(), (QStringList{"efast2", "nonono"}));
        // A repeated letter costs a try too.
        type("E");
        QCOMPARE(text("LnTrials"), QString("12"));
        // Digits, spaces, punctuation, Enter, arrows and Alt with a letter guess nothing.
        type("7 .?-");
        // None of these keys is a letter, so tries and the line stay as they were.
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Left, Qt::Key_Shift, Qt::Key_Backspace, Qt::Key_Delete})
            QTest::keyClick(focus(), k);
        QTest::keyClick(focus(), Qt::Key_O, Qt::AltModifier);
        QTest::keyClick(focus(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(text("LnTrials"), QString("12"));
        QCOMPARE(text("LChar"), QString("X X E X X X X "));
        QCOMPARE(room->answerBox()->text(), QString());
        // A key held down is one guess.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_O, Qt::NoModifier, "o", true);
        QApplication::sendEvent(focus(), &repeat);
        QCOMPARE(text("LnTrials"), QString("12"));
        // The global keys still work.
        QTest::keyClick(focus(), Qt::Key_F1);
        // F1 still reaches help, and focus comes back to the answer box afterwards.
        QCOMPARE(fixture.screens.calls, QStringList{"help RTchiffer"});
        QCOMPARE(focus(), static_cast<QWidget *>(room->answerBox()));
    }

    // The letters of other languages: typed on their keys, or made with a dead key, which
    // the input method delivers.
    void lettersOfEveryLanguage()
    {
        core::systemSettings().language = QStringLiteral("isl");
        open(2, u("TUNGLIÐ"));
        QCOMPARE(text("LChiff"), QString("120 121 114 107 112 109 244 "));
        // Posing a word through open leaves no screen calls.
        QCOMPARE(fixture.screens.calls, QStringList());
        type(u("ð"));
        QCOMPARE(text("LChar"), QString("X X X X X X Ð "));
        // Posing a new word on the open room resets the game: KAÍRÓ has 5 letters, so 11 tries,
        // and the composed í leaves 10.
        room->poseWord(u("KAÍRÓ"));
        QInputMethodEvent composed;
        composed.setCommitString(u("í"));
        QApplication::sendEvent(room->answerBox(), &composed);
        QCOMPARE(text("LChar"), u("X X Í X X "));
        QCOMPARE(room->answerBox()->text(), QString());
        QCOMPARE(text("LnTrials"), QString("10"));
        // ó, K, A and R find the last four letters, which ends the game with exit up.
        type(u("óKAR"));
        QCOMPARE(endLine, u("K A Í R Ó "));
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        QTRY_VERIFY(room.isNull());
    }

    // A word with a space: the space is a gap that needs no guess.
    void wordWithASpace()
    {
        core::systemSettings().language = QStringLiteral("fre");
        open(1, "LE CAIRE");
        // The space shows as a gap in both lines and is not a letter: seven letters give 15 tries,
        // and typing a space costs none.
        QCOMPARE(text("LChiff"), QString("12 5   3 1 9 18 5 "));
        QCOMPARE(text("LChar"), QString("X X   X X X X X "));
        QCOMPARE(text("LnTrials"), QString("15"));
        type(" ");
        QCOMPARE(text("LnTrials"), QString("15"));
        type("leca");
        QVERIFY(!room->finished());
        type("ir");
        QCOMPARE(endLine, QString("L E   C A I R E "));
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        QTRY_VERIFY(room.isNull());
    }

    void endings_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<QString>("tries");
        // With the word OR and 5 tries: R and O win with 3 left. Four misses then R leaves O
        // unfound and ends down. Three misses then R and O win on the last try. Three misses, O
        // and then the miss W end down.
        QTest::newRow("found without a miss") << "RO" << "up" << "O R " << "3";
        QTest::newRow("found with the last try") << "QXZJR" << "down" << "O R " << "0";
        QTest::newRow("found on the last try") << "QXZRO" << "up" << "O R " << "0";
        QTest::newRow("tries used up") << "QXZOW" << "down" << "O R " << "0";
    }
    void endings()
    {
        QFETCH(QString, keys);
        QFETCH(QString, exit);
        QFETCH(QString, lastLine);
        QFETCH(QString, tries);
        open(1, "OR");
        // What the room shows in its last seconds, and that keys change nothing then.
        bool seen = false;
        QString shownLine, shownTries;
        QStringList callsThen;
        QColor shownColour;
        QTimer probe;
        probe.setInterval(0);
        // Fires once the room is finished; the keys sent then must change neither the tries nor
        // the screen calls.
        connect(&probe, &QTimer::timeout, this, [&] {
            if (seen || !room || !room->finished())
                return;
            seen = true;
            shownLine = text("LChar");
            shownColour = colour("LChar");
            QTest::keyClicks(room->answerBox(), "qo");
            QTest::keyClick(room->answerBox(), Qt::Key_F1);
            shownTries = text("LnTrials");
            callsThen = fixture.screens.calls;
        });
        probe.start();
        type(keys);
        QTRY_VERIFY(room.isNull());
        QVERIFY(seen);
        QCOMPARE(gameState().exitDirection.toString(), exit);
        QCOMPARE(int(gameState().roomFinished), 1);
        // A pupil who did not find the word sees it whole at the end.
        QCOMPARE(shownLine, lastLine);
        // The line turns red at the end in every row.
        QCOMPARE(shownColour, QColor(255, 0, 0));
        QCOMPARE(shownTries, tries);
        QCOMPARE(callsThen, QStringList());
        // The film plays only on exit up.
        QCOMPARE(fixture.screens.callsStartingWith("movie"),
                 exit == "up" ? QStringList{"movie chiff|Ciphers|zare2c|1"} : QStringList());
    }

    // The test mode's letter code uncovers the whole word.
    void masterLetter()
    {
        core::systemSettings().testMode = 1;
        gameState().masterAnswer = "J";
        open(2, "MOZART");
        // In test mode, the master letter reveals the whole word and wins.
        type("j");
        QCOMPARE(endLine, QString("M O Z A R T "));
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        QTRY_VERIFY(room.isNull());
    }

    // The room closed behind a global key's screen (the time ran out behind the help
    // screen), or during its last wait (a fetched journey): nothing comes back to it.
    void closedWhileAKeyOrAWaitRuns()
    {
        open(1, "OR");
        // The hook closes the room while help is open, and the room must not act after the help
        // call returns; the exit stays down.
        fixture.screens.onCall = [this](const QString &call) {
            if (call.startsWith("help") && room)
                room->close();
        };
        QTest::keyClick(focus(), Qt::Key_F1);
        fixture.screens.onCall = nullptr;
        QTRY_VERIFY(room.isNull());
        QCOMPARE(gameState().exitDirection.toString(), QString("down"));

        open(1, "OR");
        type("O");
        // This fires during the final wait after R and closes the room with an exit set from
        // outside. Advancing the clock 10 seconds afterwards shows the room's pending end
        // overwrites nothing and plays no film.
        QTimer::singleShot(0, this, [this] {
            gameState().exitDirection = QStringLiteral("hemtat");
            if (room)
                room->close();
        });
        type("R");
        QTRY_VERIFY(room.isNull());
        platform::TimeSource::instance().advance(10000);
        QTest::qWait(30);
        QCOMPARE(gameState().exitDirection.toString(), QString("hemtat"));
        QCOMPARE(fixture.screens.callsStartingWith("movie"), QStringList());
    }

    // The end-to-end player's view: reading the code wins, guessing rare letters loses.
    void pupilsView_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("solve");
        QTest::newRow("solved") << "eng" << "JUPITER" << true;
        QTest::newRow("solved, Icelandic") << "isl" << u("BEDÚÍNI") << true;
        QTest::newRow("failed") << "eng" << "JUPITER" << false;
        QTest::newRow("failed, all rare letters") << "eng" << "QXZ" << false;
    }
    void pupilsView()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(bool, solve);
        core::systemSettings().language = language;
        open(2, word);
        int turns = 0;
        // The cap of 30 turns stops the loop if the room never finishes.
        for (; turns < 30 && gameState().roomFinished == 0; ++turns) {
            const auto steps = room->nextSteps(solve ? core::Aim::Solve : core::Aim::Fail);
            QCOMPARE(steps.size(), 1);
            QCOMPARE(steps[0].target.data(), static_cast<QWidget *>(room->answerBox()));
            type(steps[0].text);
        }
        QCOMPARE(gameState().exitDirection.toString(), QString(solve ? "up" : "down"));
        // Solving needs at most one turn per letter; failing uses every try, so JUPITER takes 2 *
        // 7 + 1 = 15 turns.
        if (solve)
            QVERIFY(turns <= word.size());
        else
            QCOMPARE(turns, 2 * int(word.size()) + 1);
        if (room)
            QVERIFY(room->nextSteps(core::Aim::Solve).isEmpty());
    }
};

QTEST_MAIN(TestChiff)
#include "tst_chiff.moc"
