/*
 * Tests the rules and help screens, TFRules and TFHelp. Both derive from RuleBlockScreen and fill
 * a name and twelve lines from a keyed block of a text file. Each test writes rules.txt and
 * Helps.txt into a fresh data folder and builds a screen, which reads its file when it is
 * constructed. It then calls fillRules or fillHelp directly, or shows the screen modally with
 * ShowRules or ShowHelp. Modal tests queue their checks with whileShown, which runs them inside
 * the modal loop. The fixture lives as long as the test object and is reset in init.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "files/Unrules.h"
#include "files/unHelp.h"
#include "platform/Controls.h"
#include "platform/SoundOutput.h"
#include "platform/Stage.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <memory>

using core::gameState;
using files::TFHelp;
using files::TFRules;

namespace {
QStringList numbered(const QString &stem, int count)
{
    QStringList l;
    for (int i = 1; i <= count; ++i)
        l << stem + QString::number(i);
    return l;
}

// The twelve labels as shown, empty ones included.
QStringList shownLines(const files::RuleBlockScreen &screen)
{
    QStringList l;
    // lineShown counts from 1, so the list holds labels 1 to 12 in order.
    for (int k = 1; k <= 12; ++k)
        l << screen.lineShown(k);
    return l;
}

QStringList padded(QStringList lines)
{
    // For example padded({"a"}) gives "a" followed by eleven empty strings. A list of twelve or
    // more is returned unchanged.
    while (lines.size() < 12)
        lines << QString();
    return lines;
}

// Runs action once the modal screen is up, and closes it with a key if the
// action did not, so that a fault fails the test instead of hanging it.
void whileShown(platform::Form *screen, const std::function<void()> &action)
{
    // Parented to the screen, so the timer is dropped if the screen goes first. It fires once the
    // modal loop of the Show call made right after starts processing events. If the screen is
    // still up after the action, a deferred Space is pressed on it.
    QTimer::singleShot(0, screen, [screen, action] {
        action();
        if (screen->isVisible())
            QTimer::singleShot(0, screen, [screen] { QTest::keyClick(screen, Qt::Key_Space); });
    });
}
} // namespace

class TestRules : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::DataFolder> folder;
    // Built once with the test object, unlike folder, so init resets it instead of recreating it.
    testsupport::GameFixture game{800, 600};
    platform::SoundRecorder &recorder = game.sounds;

    void writeFiles(const QStringList &rules, const QStringList &helps)
    {
        folder->writeText(QStringLiteral("eng"), QStringLiteral("rules.txt"), rules);
        folder->writeText(QStringLiteral("eng"), QStringLiteral("Helps.txt"), helps);
    }

private slots:
    void init()
    {
        testsupport::initTest();
        game.reset();
        folder = std::make_unique<testsupport::DataFolder>();
        QImage pic(8, 8, QImage::Format_RGB32);
        pic.fill(QColor(230, 210, 160));
        QVERIFY(pic.save(folder->path() + QStringLiteral("pic/zar411.bmp")));
        folder->writeFile(QStringLiteral("sound/yeahh.wav"), QByteArray("RIFF"));
        gameState().dataPath = folder->path();
        core::systemSettings().language = QStringLiteral("eng");
    }

    void filling_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("rulesName");
        QTest::addColumn<QString>("helpName");
        QTest::addColumn<QStringList>("lines");

        // The RTno block supplies the help's fallback name when its key has no block of its own.
        const QStringList noHelp{"RTno", "No help here", "F1 help", "xx"};
        // xx ends a block, so "not shown" after it is left out.
        QTest::newRow("three lines and xx")
            << (noHelp + QStringList{"RTadd", "Addition", "one", "two", "three", "xx", "not shown"}) << "RTadd"
            << "Addition" << "Addition" << padded({"one", "two", "three"});
        // A block with no xx runs on, but only its first twelve lines fit on the screen.
        QTest::newRow("fourteen lines without xx shows twelve")
            << (QStringList{"RTsub", "Subtraction"} + numbered("line ", 14) + noHelp) << "RTsub" << "Subtraction"
            << "Subtraction" << numbered("line ", 12);
        QTest::newRow("empty lines inside a block stay in place")
            << (QStringList{"RTmult", "Times", "a", "", "c", "xx"} + noHelp) << "RTmult" << "Times" << "Times"
            << padded({"a", "", "c"});
        QTest::newRow("key twice: the later block wins whole")
            << (QStringList{"RTdiv", "Old", "1", "2", "3", "4", "xx", "RTdiv", "New", "x", "y", "xx"} + noHelp)
            << "RTdiv" << "New" << "New" << padded({"x", "y"});
        // For a missing key, the rules name becomes "?" while the help falls back to the RTno
        // name.
        QTest::newRow("missing key: ? or the name of RTno")
            << (noHelp + QStringList{"RTadd", "Addition", "one", "xx"}) << "RTekva" << "?" << "No help here"
            << padded({});
        // Keys match exactly, so "RTadd " with its trailing blank is not "RTadd".
        QTest::newRow("key line with a trailing blank is no key")
            << (noHelp + QStringList{"RTadd ", "Addition", "one", "xx"}) << "RTadd" << "?" << "No help here"
            << padded({});
        QStringList far = noHelp;
        while (far.size() < 667)
            far << QStringLiteral("filler");
        far << QStringLiteral("RTfar") << QStringLiteral("Far away") << QStringLiteral("xx");
        QTest::newRow("key below line 666 is not found") << far << "RTfar" << "?" << "No help here" << padded({});
        QTest::newRow("no RTno either: ?")
            << QStringList{"RTadd", "Addition", "xx"} << "RTnone" << "?" << "?" << padded({});
    }
    void filling()
    {
        QFETCH(QStringList, file);
        QFETCH(QString, key);
        QFETCH(QString, rulesName);
        QFETCH(QString, helpName);
        QFETCH(QStringList, lines);
        // Both files get the same content, so each screen looks its key up in identical blocks.
        writeFiles(file, file);

        TFRules rules;
        // A stale title proves that filling always overwrites roomTitle, with "?" included.
        gameState().roomTitle = QStringLiteral("stale");
        rules.fillRules(key);
        QCOMPARE(rules.nameShown(), rulesName);
        QCOMPARE(QString(gameState().roomTitle), rulesName);
        QCOMPARE(shownLines(rules), lines);

        TFHelp help;
        gameState().roomTitle = QStringLiteral("stale");
        help.fillHelp(key);
        QCOMPARE(help.nameShown(), helpName);
        QCOMPARE(QString(gameState().roomTitle), helpName);
        // Without a block of its own the help shows the name of "RTno" alone.
        QCOMPARE(shownLines(help), helpName == rulesName ? lines : padded({}));
    }

    void refillEmptiesEarlierLines()
    {
        writeFiles({"RTlong", "Long", "1", "2", "3", "4", "5", "xx", "RTshort", "Short", "a", "xx"}, {"RTno", "N", "xx"});
        TFRules rules;
        rules.fillRules(QStringLiteral("RTlong"));
        rules.fillRules(QStringLiteral("RTshort"));
        QCOMPARE(shownLines(rules), padded({"a"}));
    }

    void textIsReadOnceAtCreation()
    {
        writeFiles({"RTadd", "Addition", "xx"}, {"RTno", "N", "xx"});
        TFRules rules;
        // The file is rewritten after construction; the old name is still shown, so the text was
        // read only once.
        writeFiles({"RTadd", "Changed", "xx"}, {"RTno", "N", "xx"});
        rules.fillRules(QStringLiteral("RTadd"));
        QCOMPARE(rules.nameShown(), QStringLiteral("Addition"));
    }

    void missingFileIsSaid()
    {
        // Only helps.txt is written, so rules.txt is missing when TFRules is built.
        folder->writeText(QStringLiteral("eng"), QStringLiteral("helps.txt"), {"RTno", "N", "xx"});
        // The warning is declared as expected so that it does not fail the test; the collected
        // messages then hold exactly one entry.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^missing content: text file.*rules.txt")));
        TFRules rules;
        QCOMPARE(testsupport::messages().size(), 1);
        QVERIFY(testsupport::messages().first().text.contains(QStringLiteral("rules.txt")));
        rules.fillRules(QStringLiteral("RTadd"));
        // With no text loaded, every key gives "?".
        QCOMPARE(rules.nameShown(), QStringLiteral("?"));
    }

    void showRulesFromKeyMovesTheRoomAside_data()
    {
        QTest::addColumn<bool>("openedByRoom");
        QTest::newRow("opened by the room") << true;
        QTest::newRow("opened by F2") << false;
    }
    void showRulesFromKeyMovesTheRoomAside()
    {
        QFETCH(bool, openedByRoom);
        writeFiles({"RTadd", "Addition", "one", "xx"}, {"RTno", "N", "xx"});
        TFRules rules;
        platform::Form room(QStringLiteral("TFHead"));
        // The room sits at x 80, and the clock panel stays on top so its hiding can be checked.
        room.setBounds(80, 60, 640, 480);
        room.show();
        platform::Form clock(QStringLiteral("TFClock"));
        clock.setStayOnTop(true);
        clock.show();
        core::usual().setPanels(&clock, nullptr, nullptr, nullptr);
        gameState().currentScreen = &room;

        int roomLeftMeanwhile = -1;
        bool clockShownMeanwhile = true;
        bool modal = false;
        whileShown(&rules, [&] {
            roomLeftMeanwhile = room.x();
            clockShownMeanwhile = clock.isVisible();
            modal = rules.isModal() && rules.stayOnTop();
        });
        rules.ShowRules(QStringLiteral("RTadd"), openedByRoom);

        QVERIFY(modal);
        // Opened by F2, the room is moved to x 1300, beyond the 800-wide stage, and the clock is
        // hidden. Opened by the room, neither changes. Both are restored afterwards.
        QCOMPARE(roomLeftMeanwhile, openedByRoom ? 80 : 1300);
        QCOMPARE(clockShownMeanwhile, openedByRoom);
        QCOMPARE(room.x(), 80);
        QVERIFY(clock.isVisible());
        // Exactly one "media 1" call is made to the screen directory.
        QCOMPARE(game.screens.callsStartingWith(QStringLiteral("media")), QStringList{"media 1"});
        QCOMPARE(QString(gameState().roomTitle), QStringLiteral("Addition"));
        QVERIFY(!rules.isVisible());
        // clock is a local that is destroyed on return, so the panels are cleared here.
        core::usual().setPanels(nullptr, nullptr, nullptr, nullptr);
    }

    void showHelpPlaysItsJingle()
    {
        writeFiles({"RTno", "N", "xx"}, {"RTadd", "Adding up", "Count on from the bigger number", "xx"});
        // With music on, showing help plays yeahh.wav exactly once.
        core::usual().setMusicSwitch(true);
        TFHelp help;
        QString shownName;
        whileShown(&help, [&] { shownName = help.nameShown(); });
        help.ShowHelp(QStringLiteral("RTadd"));
        QCOMPARE(shownName, QStringLiteral("Adding up"));
        QCOMPARE(recorder.played().size(), 1);
        QVERIFY(recorder.played().first().endsWith(QStringLiteral("sound/yeahh.wav")));
        QCOMPARE(game.screens.callsStartingWith(QStringLiteral("media")), QStringList{"media 1"});
        QCOMPARE(QString(gameState().roomTitle), QStringLiteral("Adding up"));
    }

    void closing_data()
    {
        QTest::addColumn<bool>("help");
        QTest::addColumn<QString>("target"); // "key" or the control pressed
        QTest::addColumn<bool>("closes");
        QTest::newRow("rules: a letter key") << false << "key:A" << true;
        QTest::newRow("rules: Escape") << false << "key:Esc" << true;
        QTest::newRow("rules: press on the name") << false << "LNamn" << true;
        // An auto-repeating F2 is the key still held from opening, so the rules must ignore it.
        QTest::newRow("rules: F2 still held (repeating) stays") << false << "repeat:F2" << false;
        QTest::newRow("rules: press on a line stays") << false << "Label2" << false;
        QTest::newRow("rules: press on the picture stays") << false << "Image1" << false;
        QTest::newRow("help: F1") << true << "key:F1" << true;
        QTest::newRow("help: press on the name") << true << "LNamn" << true;
        // Help closes on a press anywhere, on a line or the picture included; rules close only on
        // the name or a key.
        QTest::newRow("help: press on a line") << true << "Label12" << true;
        QTest::newRow("help: press on the picture") << true << "Image1" << true;
    }
    void closing()
    {
        QFETCH(bool, help);
        QFETCH(QString, target);
        QFETCH(bool, closes);
        writeFiles({"RTadd", "Addition", "one", "two", "xx"}, {"RTadd", "Adding up", "one", "two", "xx"});
        std::unique_ptr<files::RuleBlockScreen> screen;
        if (help)
            screen = std::make_unique<TFHelp>();
        else
            screen = std::make_unique<TFRules>();
        bool closedByIt = false;
        whileShown(screen.get(), [&] {
            if (target.startsWith(QLatin1String("repeat:"))) {
                // The last argument marks the event as auto-repeat.
                QKeyEvent held(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(screen.get(), &held);
            } else if (target.startsWith(QLatin1String("key:"))) {
                const QString k = target.mid(4);
                // "Esc" and "F1" map to those keys; any other name gives A.
                const Qt::Key key = k == QLatin1String("Esc") ? Qt::Key_Escape
                    : k == QLatin1String("F1")                 ? Qt::Key_F1
                                                               : Qt::Key_A;
                QTest::keyClick(screen.get(), key);
            } else {
                QWidget *w = screen->findChild<QWidget *>(target);
                QVERIFY(w);
                // Press and release at (5, 5) inside the named child control.
                QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 5));
                QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 5));
            }
            // Recorded inside the modal loop, before whileShown's fallback Space can close the
            // screen.
            closedByIt = !screen->isVisible();
        });
        if (help)
            static_cast<TFHelp *>(screen.get())->ShowHelp(QStringLiteral("RTadd"));
        else
            static_cast<TFRules *>(screen.get())->ShowRules(QStringLiteral("RTadd"), true);
        QCOMPARE(closedByIt, closes);
        // Whether or not the target closed it, the screen is hidden once the Show call returns.
        QVERIFY(!screen->isVisible());
    }
};

QTEST_MAIN(TestRules)
#include "tst_rules.moc"
