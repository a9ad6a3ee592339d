#include "GameFixture.h"
#include "TestSupport.h"
#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "rooms/geometry/kkd/KKDWidgets.h"
#include "rooms/geometry/kkd/Unkkd.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rooms;
using core::gameState;

namespace {
const QStringList languages = {"swe", "dan", "nor", "eng", "ger", "fre", "isl"};
const QColor rightColour(0, 0, 170);
const QColor wrongColour(170, 0, 0);

QImage picture(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

QColor verdictColour(platform::Image *image)
{
    const QImage shown = image->picture().toImage();
    return shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
}

GridPoint neighbour(GridPoint p) { return {p.x == KKDPlane::maxX ? p.x - 1 : p.x + 1, p.y}; }
} // namespace

class TestKKD : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    testsupport::DataFolder data;
    QPointer<TFKKD> room;

    core::AnswerBox *box() const { return room->findChild<core::AnswerBox *>("ESvar"); }
    platform::Edit *returnBox() const { return room->findChild<platform::Edit *>("EReturn"); }
    platform::Label *label(const char *name) const { return room->findChild<platform::Label *>(name); }
    // Where a grid point is in the coordinates of the panel that holds the sight.
    QPoint inPanel(GridPoint p) const { return room->paintBox()->pos() + room->pixelOf(p); }

    void open(const QString &id) { room = OpenKKDRoom(id); }
    // A pixel for a click on a point: a pixel off the point's own, since QTest reads the
    // top-left pixel (0, 0) as "the middle of the widget".
    QPoint clickFor(GridPoint p) const
    {
        return room->pixelOf(p) + QPoint(p.x == KKDPlane::maxX ? -2 : 2, p.y == KKDPlane::minY ? -2 : 2);
    }

    // Answers the current question as a pupil does, right or wrong.
    void answer(bool right)
    {
        const GridPoint p = right ? room->rules().target() : neighbour(room->rules().target());
        if (room->rules().kind() == KKDKind::Place)
            QTest::mouseClick(room->paintBox(), Qt::LeftButton, {}, clickFor(p));
        else
            QTest::keyClicks(box(), KKDRules::pointText(p));
        QTest::keyClick(box(), Qt::Key_Return);
    }
    void nextQuestion() { QTest::keyClick(returnBox(), Qt::Key_Space); }

private slots:
    void initTestCase()
    {
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        picture(640, 480, QColor(40, 30, 20)).save(data.path() + "pic/zar514b.bmp");
        picture(52, 52, rightColour).save(data.path() + "pic/zar514.bmp");
        picture(52, 52, wrongColour).save(data.path() + "pic/zar514g.bmp");
        for (const char *sound : {"knapp", "nono"})
            data.writeFile(QString("sound/%1.wav").arg(sound), "RIFF");
        for (const QString &lang : languages)
            data.writeText(lang, "geom.txt",
                           {"RTkoord1", "Go to ", "Arrows or a click.", "RTkoord2", "Which point?", "Type (x,y)."});
    }
    void init()
    {
        testsupport::initTest();
        fixture.reset();
        core::GameState &gs = gameState();
        gs.dataPath = data.path();
        gs.clockRunning = 1;
        gs.roomNumber = 13;
        gs.roomTitle = "Coordinates";
        gs.lettersAllowed = 1; // as the dispatcher leaves it
        core::systemSettings().language = "eng";
        core::usual().setSoundSwitch(true);
    }
    void cleanup()
    {
        delete room.data();
        core::systemSettings().testMode = 0;
    }

    void entry_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("room 13") << "RTkoord1";
        QTest::newRow("room 28") << "RTkoord2";
    }
    void entry()
    {
        QFETCH(QString, id);
        core::GameState &gs = gameState();
        gs.exitDirection = "up";
        gs.correctCount = 2;
        open(id);
        QVERIFY(room);
        QCOMPARE(fixture.screens.calls.value(0), QString("rules %1 1").arg(id));
        QCOMPARE(QString(gs.ruleTextId), id);
        QCOMPARE(gs.currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(room->objectName(), QString("TFKKD"));
        QCOMPARE(int(gs.requiredCount), 6);
        QCOMPARE(int(gs.correctCount), 0);
        QCOMPARE(int(gs.roomFinished), 0);
        QCOMPARE(QString(gs.exitDirection), QString("down"));
        QCOMPARE(label("LRumsnamn")->caption(), QString("Coordinates"));
        QCOMPARE(room->paintBox()->size(), QSize(421, 305));
        QCOMPARE(room->paintBox()->mapTo(room, QPoint(0, 0)), QPoint(110, 58));
        const GridPoint t = room->rules().target();
        if (id == "RTkoord1") {
            QCOMPARE(label("LQuest1")->caption(), "Go to " + KKDRules::pointText(t));
            QVERIFY(room->sight()->isVisible());
            QCOMPARE(room->sight()->centre(), inPanel({0, 0}));
            QVERIFY(!room->marker()->isVisible());
            QVERIFY(!label("LSvar")->isVisible());
        } else {
            QCOMPARE(label("LQuest1")->caption(), QString("Which point?"));
            QVERIFY(!room->sight()->isVisible());
            QVERIFY(room->marker()->isVisible());
            QCOMPARE(room->marker()->centre(), inPanel(t));
            QVERIFY(label("LSvar")->isVisible());
        }
        QCOMPARE(label("LQuest2")->caption(), QString(id == "RTkoord1" ? "Arrows or a click." : "Type (x,y)."));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box()));
    }

    // The axes are drawn by the room on whole pixels: red through the origin, the
    // arrowheads at the ends, the unit lines faint, the rest of the sheet yellow.
    void axesAreDrawn()
    {
        open("RTkoord2");
        const QImage shot = room->paintBox()->grab().toImage();
        QCOMPARE(shot.size(), QSize(421, 305));
        const auto isRed = [&](int x, int y) {
            const QColor c = shot.pixelColor(x, y);
            return c.red() > 180 && c.green() < 60 && c.blue() < 60;
        };
        const QPoint o = room->pixelOf({0, 0});
        for (int x : {2, 100, 300, 400})
            QVERIFY2(isRed(x, o.y()) && isRed(x, o.y() - 1), qPrintable(QString("x axis at %1").arg(x)));
        for (int y : {30, 100, 250, 303})
            QVERIFY2(isRed(o.x(), y) && isRed(o.x() - 1, y), qPrintable(QString("y axis at %1").arg(y)));
        QVERIFY(isRed(416, o.y()));          // the arrow's point
        QVERIFY(isRed(410, o.y() - 4));      // and its head, wider than the line
        QVERIFY(!isRed(300, o.y() - 4));     // which the line is not
        QVERIFY(isRed(o.x(), 4));
        QVERIFY(isRed(o.x() + 4, 12));
        QVERIFY(isRed(room->pixelOf({2, 0}).x(), o.y() + 4)); // a tick
        const QColor sheet = shot.pixelColor(room->pixelOf({2, 2}) + QPoint(10, 10));
        QVERIFY(sheet.red() > 200 && sheet.green() > 180 && sheet.blue() < 170);
        const QColor unitLine = shot.pixelColor(room->pixelOf({2, 2}).x(), room->pixelOf({2, 2}).y() + 10);
        QVERIFY(unitLine != sheet && unitLine.red() > 150);
        // The name of the x axis stands on a silver plate below the arrow.
        const QColor plate = shot.pixelColor(421 - 21 - 6, o.y() + 19 + 2 - 9);
        QCOMPARE(plate, QColor(192, 192, 192));
    }

    void placingTheSight()
    {
        open("RTkoord1");
        const auto sightAt = [this](GridPoint p) { return room->sight()->centre() == inPanel(p); };
        QTest::keyClick(box(), Qt::Key_Right);
        QTest::keyClick(box(), Qt::Key_Right);
        QTest::keyClick(box(), Qt::Key_Down);
        QVERIFY(sightAt({2, -1}));
        QVERIFY((room->rules().sight() == GridPoint{2, -1}));
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(box(), Qt::Key_Up);
        QVERIFY(sightAt({2, 4})); // it stops at the edge of the grid
        // A click goes to the nearest point; a click on the frame round the plane does nothing.
        QTest::mouseClick(room->paintBox(), Qt::LeftButton, {}, room->pixelOf({-3, 1}) + QPoint(15, -12));
        QVERIFY(sightAt({-3, 1}));
        auto *frame = room->findChild<platform::Panel *>("PFunk");
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(430, 314));
        QVERIFY(sightAt({-3, 1}));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box()));

        // Wrong: the red square shows the right point and the sight stays where it was.
        const GridPoint t = room->rules().target();
        QTest::mouseClick(room->paintBox(), Qt::LeftButton, {}, clickFor(neighbour(t)));
        QTest::keyClick(box(), Qt::Key_Return);
        QVERIFY(room->answered());
        QCOMPARE(verdictColour(room->verdict(1)), wrongColour);
        QVERIFY(room->marker()->isVisible());
        QCOMPARE(room->marker()->centre(), inPanel(t));
        QCOMPARE(fixture.soundNames(), (QStringList{"knapp", "nono"}));
        // The verdict stands: clicks and arrows do not move the sight now.
        QTest::mouseClick(room->paintBox(), Qt::LeftButton, {}, clickFor(t));
        QVERIFY(sightAt(neighbour(t)));
        nextQuestion();
        QVERIFY(!room->marker()->isVisible());
        QCOMPARE(room->rules().question(), 2);
        QVERIFY(sightAt(neighbour(t))); // the sight starts the next question where it is

        // Right by keys alone: the sight walked to the point.
        const GridPoint t2 = room->rules().target();
        GridPoint s = room->rules().sight();
        while (s.x != t2.x) {
            QTest::keyClick(box(), s.x < t2.x ? Qt::Key_Right : Qt::Key_Left);
            s.x += s.x < t2.x ? 1 : -1;
        }
        while (s.y != t2.y) {
            QTest::keyClick(box(), s.y < t2.y ? Qt::Key_Up : Qt::Key_Down);
            s.y += s.y < t2.y ? 1 : -1;
        }
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(verdictColour(room->verdict(2)), rightColour);
        QCOMPARE(int(gameState().correctCount), 1);
        QVERIFY(!room->marker()->isVisible());
    }

    void readingThePoint()
    {
        open("RTkoord2");
        QTest::keyClick(box(), Qt::Key_Return); // nothing typed: nothing happens
        QVERIFY(!room->answered());
        QTest::keyClicks(box(), "(a3;-b2.)");
        QCOMPARE(box()->text(), QString("(3;-2.)")); // no letters: digits, signs and partings
        QCOMPARE(label("LSvar")->caption(), QString("(3;-2.)"));
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(box(), Qt::Key_Backspace);
        const GridPoint t = room->rules().target();
        const GridPoint wrong = neighbour(t);
        QTest::keyClicks(box(), QString("(%1, %2)").arg(wrong.x).arg(wrong.y));
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(verdictColour(room->verdict(1)), wrongColour);
        QCOMPARE(QString(gameState().acceptedAnswer1), QString::number(t.x));
        QCOMPARE(QString(gameState().acceptedAnswer2), QString::number(t.y));
        // The right answer stands behind the typed one.
        QCOMPARE(label("LSvar")->caption(),
                 QString("(%1, %2)     %3").arg(wrong.x).arg(wrong.y).arg(KKDRules::pointText(t)));
        nextQuestion();
        QVERIFY(label("LSvar")->caption().isEmpty());
        QCOMPARE(room->marker()->centre(), inPanel(room->rules().target()));
        const GridPoint t2 = room->rules().target();
        QTest::keyClicks(box(), QString("(%1;%2)").arg(t2.x).arg(t2.y));
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(verdictColour(room->verdict(2)), rightColour);
        QCOMPARE(fixture.soundNames(), (QStringList{"knapp", "nono", "knapp"}));
    }

    void testModeCode()
    {
        core::systemSettings().testMode = 1;
        gameState().masterAnswer = "J";
        open("RTkoord2");
        gameState().lettersAllowed = 0;
        QTest::keyClicks(box(), "j"); // its key lets the letter in
        QCOMPARE(box()->text(), QString("J"));
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(verdictColour(room->verdict(1)), rightColour);
    }

    void endings_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("exit");
        QTest::newRow("room 13, all right") << "RTkoord1" << 0 << "up";
        QTest::newRow("room 13, five right") << "RTkoord1" << 1 << "left";
        QTest::newRow("room 28, four right") << "RTkoord2" << 2 << "down";
        QTest::newRow("room 28, none right") << "RTkoord2" << 6 << "down";
        QTest::newRow("room 13, none right") << "RTkoord1" << 6 << "down";
    }
    void endings()
    {
        QFETCH(QString, id);
        QFETCH(int, wrong);
        QFETCH(QString, exit);
        open(id);
        QPointer<TFKKD> watched = room;
        for (int q = 1; q <= 6; ++q) {
            answer(q <= 6 - wrong); // the last answer returns when the room has left
            if (q < 6) {
                QVERIFY(room->verdict(q)->parentWidget()->isVisible());
                nextQuestion();
            }
        }
        QCOMPARE(int(gameState().correctCount), 6 - wrong);
        QCOMPARE(QString(gameState().exitDirection), exit);
        QCOMPARE(int(gameState().roomFinished), 1);
        QTRY_VERIFY(watched.isNull());
        // A room with no right answer sends the pupil down like any other: the game goes on.
        QVERIFY(fixture.screens.callsStartingWith("mummy").isEmpty());
        QVERIFY(fixture.screens.callsStartingWith("end").isEmpty());
    }

    // Alt+W (test mode) in the room's box during its last second: it closes the room,
    // and the room touches nothing of itself afterwards.
    void closedDuringTheLastWait()
    {
        core::systemSettings().testMode = 1;
        open("RTkoord2");
        QPointer<TFKKD> watched = room;
        for (int q = 1; q < 6; ++q) {
            answer(false);
            nextQuestion();
        }
        QPointer<core::AnswerBox> es = box();
        QTimer::singleShot(2, this, [es] {
            if (es)
                QTest::keyClick(es, Qt::Key_W, Qt::AltModifier);
        });
        answer(true);
        QTRY_VERIFY(watched.isNull());
        QCOMPARE(QString(gameState().exitDirection), QString("up")); // the key's word
    }
};

QTEST_MAIN(TestKKD)
#include "tst_kkd.moc"
