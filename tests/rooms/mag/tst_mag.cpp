#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/LblEffct.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "rooms/number/mag/Unmag.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rooms;
using core::gameState;

namespace {
// The digits the cells show, "." for an empty one, row by row.
QString shown(const TFMag *room)
{
    QString s;
    for (int n = 1; n <= 9; ++n) {
        const QString c = room->cell(n)->caption();
        s += c.isEmpty() ? QStringLiteral(".") : c;
        if (n % 3 == 0 && n < 9)
            s += QLatin1Char('/');
    }
    return s;
}
// The colour a cell is painted in, away from its edge and its digit.
QColor fillOf(platform::Panel *cell) { return cell->grab().toImage().pixelColor(8, 8); }
QString pool(const TFMag *room)
{
    QString s;
    for (int d = 1; d <= 9; ++d)
        s += room->poolLabel(d)->caption().isEmpty() ? QStringLiteral(".") : room->poolLabel(d)->caption();
    return s;
}
} // namespace

class TestMag : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    testsupport::DataFolder data;
    QPointer<TFMag> room;

    bool open(const QString &id)
    {
        room = OpenMagRoom(id);
        return room && room->keyBox()->hasFocus();
    }
    void press(int cell) { QTest::mouseClick(room->cell(cell), Qt::LeftButton, {}, room->cell(cell)->rect().center()); }
    void key(int digit, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(room->keyBox(), Qt::Key(Qt::Key_0 + digit), modifiers);
    }
    void take(int digit)
    {
        QWidget *l = room->poolLabel(digit);
        QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    }
    // Fills the cells in order by keys, skipping the fixed cell and those marked ".".
    void fill(const QString &digits)
    {
        for (int n = 1; n <= 9 && room; ++n) {
            if (n == room->rules().fixedCell() || digits.at(n - 1) == QLatin1Char('.'))
                continue;
            press(n);
            key(digits.at(n - 1).digitValue());
        }
    }

private slots:
    void initTestCase()
    {
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(QColor(30, 20, 10));
        QVERIFY(img.save(data.path() + "pic/zar403.bmp"));
        for (const char *s : {"plupp", "knock"})
            data.writeFile(QString("sound/%1.wav").arg(s), "RIFF");
        data.writeText("eng", "geom.txt",
                       {"RTleave", "Square done", "four", "down", "", "", "five", "RTmag1", "Lines of 15", "RTmag2",
                        "Lines of 18"});
    }
    void init()
    {
        testsupport::initTest();
        fixture.reset();
        core::initialiseGameState(true);
        core::systemSettings().language = "eng";
        core::GameState &gs = gameState();
        gs.dataPath = data.path();
        gs.clockRunning = 1;
        core::usual().setSoundSwitch(true);
        fixture.screens.onRules = [](const QString &key, bool) { gameState().roomTitle = "Hall of " + key; };
    }
    void cleanup()
    {
        delete room.data();
        core::systemSettings().testMode = 0;
    }

    void entryShowsTheEmptySquare()
    {
        core::GameState &gs = gameState();
        gs.exitDirection = "up";
        gs.roomFinished = 1;
        QVERIFY(open("RTmag1"));
        QCOMPARE(fixture.screens.calls.value(0), QString("rules RTmag1 1"));
        QCOMPARE(gs.ruleTextId.toString(), QString("RTmag1"));
        QCOMPARE(gs.currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(gs.exitDirection.toString(), QString("down"));
        QCOMPARE(int(gs.roomFinished), 0);
        QCOMPARE(room->findChild<TLabelEffect *>("LRumsNamn")->caption(), QString("Hall of RTmag1"));
        QCOMPARE(shown(room), QString(".../.../..."));
        QCOMPARE(pool(room), QString("123456789"));
        QCOMPARE(room->infoLabel()->caption(), QString("Lines of 15"));
        QVERIFY(!room->questLabel()->isVisible());
        QCOMPARE(room->rules().selected(), 5);
        for (int n = 1; n <= 9; ++n)
            QCOMPARE(fillOf(room->cell(n)), n == 5 ? TFMag::selectedColour() : TFMag::unselectedColour());
    }

    void digitsByKeysAndFromThePool()
    {
        QVERIFY(open("RTmag1"));
        key(2);
        QCOMPARE(shown(room), QString(".../.2./..."));
        QCOMPARE(pool(room), QString("1.3456789"));
        QVERIFY(fixture.soundNames().contains("plupp"));
        // The keypad's digits count as well; a new digit sends the old one back.
        key(7, Qt::KeypadModifier);
        QCOMPARE(shown(room), QString(".../.7./..."));
        QCOMPARE(pool(room), QString("123456.89"));
        // Nothing is typed into the box that holds the keys.
        QCOMPARE(room->keyBox()->text(), QString());
        // A digit taken from the pool by the mouse goes to the selected cell.
        press(1);
        take(4);
        QCOMPARE(shown(room), QString("4../.7./..."));
        // Placing a digit that stands elsewhere moves it there.
        press(9);
        key(7);
        QCOMPARE(shown(room), QString("4../.../..7"));
        // An empty place of the pool holds nothing to take.
        press(3);
        take(7);
        QCOMPARE(shown(room), QString("4../.../..7"));
        // A press on a cell with a digit gives it back.
        fixture.sounds.clear();
        press(1);
        QCOMPARE(shown(room), QString(".../.../..7"));
        QCOMPARE(pool(room), QString("123456.89"));
        QCOMPARE(fixture.soundNames(), QStringList{"plupp"});
        QVERIFY(room->keyBox()->hasFocus());
    }

    void arrowsMoveTheSelectionAndKeepTheDigits()
    {
        QVERIFY(open("RTmag1"));
        key(5);
        QTest::keyClick(room->keyBox(), Qt::Key_Up);
        QCOMPARE(room->rules().selected(), 2);
        QTest::keyClick(room->keyBox(), Qt::Key_Up); // the top row: the selection stays
        QCOMPARE(room->rules().selected(), 2);
        QCOMPARE(fillOf(room->cell(2)), TFMag::selectedColour());
        QCOMPARE(fillOf(room->cell(5)), TFMag::unselectedColour());
        QTest::keyClick(room->keyBox(), Qt::Key_Left);
        QTest::keyClick(room->keyBox(), Qt::Key_Left);
        QCOMPARE(room->rules().selected(), 9);
        QTest::keyClick(room->keyBox(), Qt::Key_Down); // the bottom row: stays
        QCOMPARE(room->rules().selected(), 9);
        QCOMPARE(shown(room), QString(".../.5./..."));
        // Tab keeps to the square.
        QTest::keyClick(room->keyBox(), Qt::Key_Tab);
        QVERIFY(room->keyBox()->hasFocus());
    }

    void theRightSquareLeadsUp()
    {
        testsupport::initTest(20); // slow enough to watch the closing line
        QVERIFY(open("RTmag1"));
        QStringList seen;
        QTimer look;
        look.setInterval(2);
        connect(&look, &QTimer::timeout, this, [&] {
            if (room && room->questLabel()->isVisible() && !seen.contains(room->questLabel()->caption()))
                seen << room->questLabel()->caption();
        });
        look.start();
        // Seven, then eight of the nine: not yet.
        fill("2769514..");
        press(8);
        key(3);
        QCOMPARE(shown(room), QString("276/951/43."));
        QVERIFY(!room->finished());
        QCOMPARE(gameState().exitDirection.toString(), QString("down"));
        press(9);
        key(8); // returns once the room has closed
        QTRY_VERIFY(!room);
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        QCOMPARE(int(gameState().roomFinished), 1);
        QVERIFY(fixture.soundNames().contains("knock"));
        QCOMPARE(seen, QStringList{"Square done"});
    }

    void secondVariantKeepsTenInItsTopMiddle()
    {
        QVERIFY(open("RTmag2"));
        QCOMPARE(fixture.screens.calls.value(0), QString("rules RTmag2 1"));
        QCOMPARE(gameState().ruleTextId.toString(), QString("RTmag2"));
        QCOMPARE(room->infoLabel()->caption(), QString("Lines of 18"));
        QCOMPARE(shown(room), QString(".10./.../..."));
        QCOMPARE(fillOf(room->cell(2)), TFMag::fixedColour());
        // No press selects it and no arrow reaches it.
        press(2);
        QCOMPARE(room->rules().selected(), 5);
        press(1);
        QTest::keyClick(room->keyBox(), Qt::Key_Right);
        QCOMPARE(room->rules().selected(), 5);
        key(1);
        QCOMPARE(shown(room), QString(".10./.1./..."));
        // The square of 18: every line, with the 1 left over.
        fill("5.3468927");
        QTRY_VERIFY(!room);
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
    }

    void inputDuringTheWaitDoesNothing()
    {
        testsupport::initTest(20);
        core::systemSettings().testMode = 1;
        QVERIFY(open("RTmag1"));
        fill("27695143.");
        QPointer<TFMag> watched = room;
        QString during;
        QTimer::singleShot(0, this, [&] {
            if (!watched || !watched->finished())
                return;
            // Clicks, digits and held keys while the room waits change nothing ...
            QTest::mouseClick(watched->cell(1), Qt::LeftButton);
            QTest::keyClick(watched->keyBox(), Qt::Key_4);
            QTest::keyClick(watched->keyBox(), Qt::Key_Left);
            during = shown(watched);
            // ... and the test-mode key that closes it leaves nothing behind to touch.
            QTest::keyClick(watched->keyBox(), Qt::Key_W, Qt::AltModifier);
        });
        press(9);
        key(8);
        QTRY_VERIFY(!room);
        QCOMPARE(during, QString("276/951/438"));
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
    }

    void heldKeysAndReleasesFromOtherScreens()
    {
        QVERIFY(open("RTmag1"));
        // The Space or Enter that closed the rules screen repeats, then is let go here.
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return}) {
            QKeyEvent held(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_Space ? " " : "\r", true);
            QApplication::sendEvent(room->keyBox(), &held);
            QTest::keyRelease(room->keyBox(), k);
        }
        QCOMPARE(shown(room), QString(".../.../..."));
        QCOMPARE(room->keyBox()->text(), QString());
        QVERIFY(!room->finished());
        // The developer test mode takes a 6 in the centre as right.
        core::systemSettings().testMode = 1;
        key(6);
        QTRY_VERIFY(!room);
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
    }
};

QTEST_MAIN(TestMag)
#include "tst_mag.moc"
