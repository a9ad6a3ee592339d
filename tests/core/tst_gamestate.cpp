/*
 * Tests the game's shared state: the ShortString text type, start-of-game initialisation, random
 * seeding, reset, and the slots of accepted answers. ShortString<N> holds at most N characters and
 * cuts on every assignment, and it compares with and converts to every Qt text kind. gameState()
 * and systemSettings() return state that persists between calls, so init() runs resetGameState()
 * before each test and nothing leaks from one test into the next. Data-driven tests pair a _data
 * function that adds named rows with a test function that fetches the same columns by name.
 */
#include "platform/Random.h"
#include "core/GameState.h"

#include <QTest>
#include <QWidget>

using namespace core;

class TestGameState : public QObject {
    Q_OBJECT

private slots:
    void init() { resetGameState(); }

    // Each row gives one input and what a six-character and a fifty-character ShortString should
    // hold after it; for example the seven-character "one over" row keeps only its first six
    // characters in the short slot but fits whole in the long one.
    void shortStringCutsOnEveryAssignment_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored6");
        QTest::addColumn<QString>("stored50");
        const QString fifty(50, QLatin1Char('a'));
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("fits") << "ravun4" << "ravun4" << "ravun4";
        QTest::newRow("one over") << "ravun44" << "ravun4" << "ravun44";
        QTest::newRow("exactly fifty") << fifty << "aaaaaa" << fifty;
        QTest::newRow("fifty-one") << fifty + "b" << "aaaaaa" << fifty;
        // Letters outside ASCII count as one character each, so the six-slot keeps the first six
        // and drops the two that follow.
        QTest::newRow("Windows-1252 letters") << QString::fromUtf8("Þórður€ö") << QString::fromUtf8("Þórður")
                                              << QString::fromUtf8("Þórður€ö");
        // Cutting must not leave half of a character from outside the basic plane.
        QTest::newRow("surrogate pair at the edge") << QString::fromUtf8("abcde\U0001F600") << "abcde"
                                                    << QString::fromUtf8("abcde\U0001F600");
    }
    void shortStringCutsOnEveryAssignment()
    {
        QFETCH(QString, value);
        QFETCH(QString, stored6);
        QFETCH(QString, stored50);
        ShortString<6> six(value);
        QCOMPARE(six.toString(), stored6);
        // Assigning a one-character text first means the next assignment has to replace a shorter
        // held value, so the cut is checked on reassignment and not only in the constructor.
        six = QStringLiteral("x");
        six = value;
        QCOMPARE(six.toString(), stored6);
        ShortString<50> fifty;
        fifty = value;
        QCOMPARE(fifty.toString(), stored50);
        // Narrowing from a wider short string cuts as well.
        six = fifty;
        QCOMPARE(six.toString(), stored6);
    }

    void shortStringComparesWithEveryTextKind()
    {
        ShortString<50> exit;
        exit = "up";
        QVERIFY(exit == QLatin1String("up"));
        QVERIFY(exit == QStringLiteral("up"));
        QVERIFY(exit == "up");
        QVERIFY("up" == exit);
        QVERIFY(QStringLiteral("up") == exit);
        QVERIFY(exit != "down");
        QVERIFY(exit != QLatin1String("Up")); // case counts
        const QString asText = exit;
        QCOMPARE(asText, QStringLiteral("up"));
        // ShortString converts to QString implicitly, so it joins a QString with + and needs no
        // toString() call.
        QCOMPARE(QStringLiteral("Room ") + ShortString<3>("swe"), QStringLiteral("Room swe"));
    }

    void startOfGameInitialisation_data()
    {
        QTest::addColumn<int>("testMode");
        QTest::addColumn<bool>("highColour");
        QTest::addColumn<QString>("master");
        QTest::newRow("normal play, true colour") << 0 << true << "ravun4";
        QTest::newRow("normal play, 256 colours") << 0 << false << "ravun4";
        QTest::newRow("test mode") << 1 << true << "J";
        // Only a test-mode byte of exactly 1 switches the master answer to the one-letter test
        // code; any other value, 2 here, gives the normal answer.
        QTest::newRow("test mode byte other than 1 is normal play") << 2 << true << "ravun4";
    }
    void startOfGameInitialisation()
    {
        QFETCH(int, testMode);
        QFETCH(bool, highColour);
        QFETCH(QString, master);
        GameState &gs = gameState();
        // Left-overs from an earlier game must not survive the fields that are set.
        gs.roomNumber = 33;
        gs.exitDirection = "down";
        gs.repCount = 4;
        gs.clockRunning = 1;
        gs.corridorPending = 1;
        gs.fromCorridor = 1;
        gs.roomVariant = 2;
        // initialiseGameState reads testMode from the system settings, so it has to be set before
        // the call for the expected master answer to follow.
        systemSettings().testMode = quint8(testMode);

        // Afterwards the test expects the start values: room -1, exit "x", repeat count and
        // variant 1, the three flags 0, and highColour stored as 1 or 0 from the argument.
        initialiseGameState(highColour);

        QCOMPARE(gs.roomNumber, -1);
        QCOMPARE(gs.exitDirection.toString(), QStringLiteral("x"));
        QCOMPARE(int(gs.repCount), 1);
        QCOMPARE(int(gs.roomVariant), 1);
        QCOMPARE(int(gs.clockRunning), 0);
        QCOMPARE(int(gs.corridorPending), 0);
        QCOMPARE(int(gs.fromCorridor), 0);
        QCOMPARE(int(gs.highColour), highColour ? 1 : 0);
        QCOMPARE(gs.masterAnswer.toString(), master);
    }

    void testModeCodeIsOneCapitalThatNoGlobalKeyUses()
    {
        const QString code = QString::fromLatin1(kTestMasterAnswer);
        // The code has to be exactly one capital letter, and it must not be one of the Alt command
        // letters checked below, or typing it would clash with a global key.
        QCOMPARE(code.size(), 1);
        QVERIFY(code.at(0).isUpper());
        // The letters of the Alt commands (help, rules, report, map, save,
        // fetch, change, information, end, media box, solve, quit).
        QVERIFY(!QStringLiteral("HRPKSMBIAZWQ").contains(code));
    }

    void initialisationSeedsTheRandomGeneratorFromTheClock()
    {
        // Two starts of the game must not deal the same tasks: after a fixed
        // seed, initialisation has to move the generator somewhere else.
        auto draw = [] {
            QList<int> v;
            for (int i = 0; i < 8; ++i)
                v << platform::Random::instance().next(1000000);
            return v;
        };
        // Seeding with 1 twice would give the same eight draws; they can only differ if
        // initialiseGameState reseeds the generator. With eight draws out of a million each, a
        // chance match is not a concern.
        platform::Random::instance().seed(1);
        const QList<int> fixed = draw();
        platform::Random::instance().seed(1);
        initialiseGameState(true);
        QVERIFY(draw() != fixed);
    }

    void resetEmptiesEverything()
    {
        GameState &gs = gameState();
        // A widget on the stack is enough because reset clears the pointer before the widget
        // leaves scope.
        QWidget screen;
        gs.currentScreen = &screen;
        gs.answerText = "42";
        gs.acceptedAnswer7 = "SEVEN";
        gs.dataPath = QStringLiteral("/data/");
        gs.textCursor2 = 12;
        gs.startTime = 45000.5;
        systemSettings().language = "eng";
        systemSettings().testMode = 1;
        // The reset is expected to empty the system settings as well; the final check compares
        // them with a default-constructed SystemSettings.
        resetGameState();
        QVERIFY(gs.currentScreen.isNull());
        QVERIFY(gs.answerText.isEmpty());
        QVERIFY(gs.acceptedAnswer7.isEmpty());
        QVERIFY(gs.dataPath.isEmpty());
        QCOMPARE(gs.textCursor2, 0);
        QCOMPARE(gs.startTime, 0.0);
        QVERIFY(systemSettings() == SystemSettings());
    }

    void currentScreenForgetsAClosedScreen()
    {
        // currentScreen has to behave as a guarded pointer: deleting the widget must leave it
        // null, so no code can reach a closed screen through it.
        auto *screen = new QWidget;
        gameState().currentScreen = screen;
        delete screen;
        QVERIFY(gameState().currentScreen.isNull());
    }

    void acceptedAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // Rows cover slots 1, 3 and 7 and the master answer. Matching is exact text, so a change
        // of case or a trailing blank is refused.
        QTest::newRow("first slot") << "PUND" << true;
        QTest::newRow("third slot") << "POUND" << true;
        QTest::newRow("seventh slot") << "SEVEN" << true;
        QTest::newRow("master answer") << "ravun4" << true;
        QTest::newRow("other case") << "pund" << false;
        QTest::newRow("trailing blank") << "PUND " << false;
        // An empty slot holds the mark "x"; typing it is no answer.
        QTest::newRow("empty-slot mark") << "x" << false;
        QTest::newRow("nothing typed") << "" << false;
    }
    void acceptedAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        GameState &gs = gameState();
        // Initialisation sets the master answer that the master row needs. The stale text in slot
        // 4 checks that clearAcceptedAnswers() puts the empty mark "x" into every slot.
        initialiseGameState(true);
        gs.acceptedAnswer4 = "stale";
        gs.clearAcceptedAnswers();
        for (int n = 1; n <= GameState::acceptedAnswerCount; ++n)
            QCOMPARE(gs.acceptedAnswer(n).toString(), QStringLiteral("x"));
        // Slots can be reached both by index and by named member. Writing slot 1 by index and
        // reading it by name checks that both lead to the same storage.
        gs.acceptedAnswer(1) = "PUND";
        gs.acceptedAnswer2 = "EGYPTISKA";
        gs.acceptedAnswer(3) = "POUND";
        gs.acceptedAnswer7 = "SEVEN";
        QCOMPARE(gs.acceptedAnswer1.toString(), QStringLiteral("PUND"));
        QCOMPARE(gs.isAcceptedAnswer(typed), accepted);
    }

    void emptyMasterAnswerAcceptsNothing()
    {
        // Before initialisation the master answer is empty; an empty typed
        // answer must not pass as it.
        gameState().clearAcceptedAnswers();
        QVERIFY(!gameState().isAcceptedAnswer(QString()));
    }
};

QTEST_MAIN(TestGameState)
#include "tst_gamestate.moc"
