/*
 * Drives the info and about screens through their modal loops and checks what they show and how
 * keys, clicks and the web link behave. Each test first queues an action with whenUp and only then
 * calls the blocking ShowInfo or ShowAbout, so the action runs inside the modal loop once the
 * screen is up. init builds a data folder holding an info text of 62 lines, an icon and a logo. It
 * points the game state at that folder and puts a room screen in front, and cleanup tears these
 * down. https addresses go to the Browser object instead of the desktop, so clicks can be checked
 * without opening anything.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/Anim32.h"
#include "controls/unWeb.h"
#include "files/Uninfo.h"
#include "files/unAbout.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "core/GameState.h"
#include "core/Version.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

using core::gameState;
using files::TFAbout;
using files::TFInfo;

namespace {

// Runs action on the modal screen named name once it is up; closes it if the
// action left it open, so that a fault fails the test instead of hanging it.
void whenUp(const QString &name, const std::function<void(platform::Form *)> &action)
{
    // A zero-delay timer fires only when control reaches an event loop, which here is the modal
    // loop started by the ShowInfo or ShowAbout call made right after whenUp, so the action meets
    // the screen already shown.
    QTimer::singleShot(0, [name, action] {
        auto *screen = platform::Stage::instance().findChild<platform::Form *>(name);
        // With no visible screen of that name the action is skipped, and the caller's seen or
        // checked flag stays false, so the test fails instead of waiting.
        if (!screen || !screen->isVisible())
            return;
        // The action may close or delete the screen; the guard turns null then, so nothing is
        // touched afterwards.
        QPointer<platform::Form> guard(screen);
        action(screen);
        // The close is queued rather than done at once, so it runs after the action has returned;
        // without it an action that stopped half way would leave the modal loop running.
        if (guard && guard->isVisible() && !guard->isClosing())
            QTimer::singleShot(0, guard, [guard] { guard->close(); });
    });
}

// Takes the addresses the desktop would have opened in the browser.
class Browser : public QObject {
    Q_OBJECT
public:
    // Each address handed over by QDesktopServices, in order; init clears it before every test.
    QList<QUrl> opened;
public slots:
    // Must stay a slot: setUrlHandler in initTestCase names it by the string "open" and calls it
    // by that name.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class TestInfo : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::GameFixture> game;
    std::unique_ptr<testsupport::DataFolder> folder;
    std::unique_ptr<platform::Form> room;
    Browser browser;

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    void init()
    {
        testsupport::initTest();
        game = std::make_unique<testsupport::GameFixture>(800, 600);
        platform::Stage::instance().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&platform::Stage::instance()));
        folder = std::make_unique<testsupport::DataFolder>();
        // Two header lines, then 60 facts, so the memo is expected to hold 62 lines with the last
        // one at index 61.
        QStringList facts{"ZARETHON PYRAMID", "A mathematical adventure."};
        for (int i = 1; i <= 60; ++i)
            facts << QStringLiteral("Fact number %1.").arg(i);
        folder->writeText(QStringLiteral("eng"), QStringLiteral("info.txt"), facts);
        // 34 by 34 pixels: the press test expects the pressed icon to be 32 by 32 and moved by one
        // pixel.
        QImage icon(34, 34, QImage::Format_RGB32);
        icon.fill(QColor(200, 160, 60));
        QVERIFY(icon.save(folder->path() + QStringLiteral("pic/zareico.bmp")));
        QImage logo(3200, 110, QImage::Format_RGB32);
        logo.fill(QColor(90, 70, 30));
        QVERIFY(logo.save(folder->path() + QStringLiteral("pic/ALogo.bmp")));
        // The screens read their text and pictures from this folder, in the language set on the
        // next line.
        gameState().dataPath = folder->path();
        core::systemSettings().language = QStringLiteral("eng");
        room = std::make_unique<platform::Form>(QStringLiteral("TFHead"));
        room->setBounds(80, 60, 640, 480);
        room->show();
        // The room is the current screen; the keys and about tests check that it has focus again
        // once the modal screen is gone.
        gameState().currentScreen = room.get();
        browser.opened.clear();
    }
    void cleanup()
    {
        // Torn down in reverse order of creation.
        room.reset();
        game.reset();
        folder.reset();
    }

    void showsTheGameItsVersionAndTheFacts()
    {
        bool seen = false;
        whenUp(QStringLiteral("TFInfo"), [&](platform::Form *form) {
            seen = true;
            auto *info = static_cast<TFInfo *>(form);
            QCOMPARE(info->LProdName->caption(), QStringLiteral("ZARETHON PYRAMID"));
            QCOMPARE(info->MFakta->lines().size(), 62);
            QCOMPARE(info->MFakta->lines().at(61), QStringLiteral("Fact number 60."));
            QCOMPARE(info->LVer->caption(), core::versionLine());
            QVERIFY(info->LVer->caption().endsWith(QStringLiteral("  Linux")));
            QVERIFY(!info->IIcon->picture().isNull());
            QVERIFY(info->MFakta->hasFocus());
            // The link: on the upper panel at 94,88, our own address.
            QVERIFY(info->link && info->link->isVisible());
            QCOMPARE(info->link->parentWidget(), info->Panel1);
            QCOMPARE(info->link->pos(), QPoint(94, 88));
            QCOMPARE(info->link->url(), QString::fromLatin1(makerUrl));
            QVERIFY(!info->link->url().contains(QStringLiteral("example")));
            // A click inside the link must pass its address to the URL handler exactly once and
            // leave the info screen open.
            QTest::mouseClick(info->link, Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(browser.opened, QList<QUrl>{QUrl(QString::fromLatin1(makerUrl))});
            QVERIFY(info->isVisible());
        });
        TFInfo::ShowInfo();
        QVERIFY(seen);
    }

    // Enter and Escape close the screen; other keys read the facts.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("Page Down scrolls") << int(Qt::Key_PageDown) << false;
        QTest::newRow("a letter") << int(Qt::Key_A) << false;
        QTest::newRow("F10 again") << int(Qt::Key_F10) << false;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        bool stayed = false;
        // Starts at -1, so the Page Down row only passes if the action really read a position
        // above zero.
        int scrolled = -1;
        whenUp(QStringLiteral("TFInfo"), [&](platform::Form *form) {
            auto *info = static_cast<TFInfo *>(form);
            QTest::keyClick(info->MFakta, Qt::Key(key));
            // Read right after the key, before the queued close in whenUp can run, so a key that
            // closes the screen shows up through isClosing.
            stayed = info->isVisible() && !info->isClosing();
            scrolled = info->MFakta->verticalScrollBar()->value();
        });
        TFInfo::ShowInfo();
        QCOMPARE(stayed, !closes);
        // The test expects the 62 lines to overflow the memo, so Page Down must move the scroll
        // bar off zero; the other keys are not checked for scrolling.
        if (key == Qt::Key_PageDown)
            QVERIFY(scrolled > 0);
        // Afterwards the room in front has the keys again, and the side panel's button its first face.
        QVERIFY(room->hasFocus());
        // Exactly one call starting with media may reach the fixture's screen log, and it must be
        // the one with argument 1.
        QCOMPARE(game->screens.callsStartingWith(QStringLiteral("media")), QStringList{"media 1"});
    }

    void pressingTheIconLooksPressedAndReleasingCloses()
    {
        bool checked = false;
        whenUp(QStringLiteral("TFInfo"), [&](platform::Form *form) {
            auto *info = static_cast<TFInfo *>(form);
            const QRect before = info->IIcon->geometry();
            QTest::mousePress(info->IIcon, Qt::LeftButton, {}, QPoint(10, 10));
            // The pressed look is the icon moved one pixel right and down and cut to 32 by 32, and
            // the screen must stay open until the release.
            QCOMPARE(info->IIcon->geometry(), QRect(before.x() + 1, before.y() + 1, 32, 32));
            QVERIFY(info->isVisible());
            QTest::mouseRelease(info->IIcon, Qt::LeftButton, {}, QPoint(10, 10));
            // Releasing on the icon closes the screen, seen either as closing or as already
            // hidden.
            checked = info->isClosing() || !info->isVisible();
        });
        TFInfo::ShowInfo();
        QVERIFY(checked);
    }

    void missingFactsAreSaid()
    {
        QFile::remove(folder->path() + QStringLiteral("text/eng/info.txt"));
        // The expected warning no longer counts as a failure, and the test fails if it never
        // comes; the screen still opens with an empty memo.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^missing content: text file .*info.txt")));
        whenUp(QStringLiteral("TFInfo"), [](platform::Form *form) {
            QVERIFY(static_cast<TFInfo *>(form)->MFakta->lines().isEmpty());
        });
        TFInfo::ShowInfo();
        // Besides the warning, exactly one message is shown to the user, and it names the missing
        // file.
        QCOMPARE(testsupport::messages().size(), 1);
        QVERIFY(testsupport::messages().first().text.contains(QStringLiteral("info.txt")));
    }

    // The about box: the logo builds slowly, then gleams fast; any key or click closes it.
    void aboutBox_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("a key") << true;
        QTest::newRow("a click") << false;
    }
    void aboutBox()
    {
        QFETCH(bool, byKey);
        bool seen = false;
        whenUp(QStringLiteral("TFAbout"), [&](platform::Form *form) {
            seen = true;
            auto *about = static_cast<TFAbout *>(form);
            QCOMPARE(about->LVers->caption(), core::versionLine());
            QVERIFY(about->ALogo->active());
            // The animation starts at slowInterval and switches to fastInterval once the frame
            // reaches slowFrames; QTRY_VERIFY polls until that happens or times out.
            QCOMPARE(about->ALogo->interval(), TFAbout::slowInterval);
            QTRY_VERIFY(about->ALogo->frame() >= TFAbout::slowFrames);
            QCOMPARE(about->ALogo->interval(), TFAbout::fastInterval);
            // It goes round again, slowly at first.
            QTRY_VERIFY(about->ALogo->frame() < TFAbout::slowFrames);
            QCOMPARE(about->ALogo->interval(), TFAbout::slowInterval);
            if (byKey)
                QTest::keyClick(about, Qt::Key_X);
            else
                QTest::mouseClick(about->LTitle, Qt::LeftButton);
            // Closing must also stop the logo animation.
            QVERIFY(about->isClosing() || !about->isVisible());
            QVERIFY(!about->ALogo->active());
        });
        TFAbout::ShowAbout();
        QVERIFY(seen);
        QVERIFY(room->hasFocus());
    }
};

QTEST_MAIN(TestInfo)
#include "tst_info.moc"
