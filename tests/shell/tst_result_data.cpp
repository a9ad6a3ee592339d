/*
 * Checks the result, map and room-number screens against the real game data named by ZP_GAME_DIR,
 * skipping every case when it is unset. Pixel checks compare grabs of the screens: inkOf finds
 * what a label draws by hiding it, apexOf finds the capstone's tip in a pyramid picture, and
 * isChamber tests the colours round each room's X. The screens are driven as in the result tests,
 * with a whileModal callback checking the form while it is up. When ZP_SHOTS names a folder, the
 * checks also save their screens there.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "helper_result.h"

#include "controls/Anim32.h"
#include "controls/LblEffct.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/SoundOutput.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "shell/PyramidPlaces.h"
#include "shell/Unkarta.h"
#include "shell/Unresult.h"
#include "shell/Unrumsnr.h"
#include "core/Outcome.h"
#include "core/GameState.h"
#include "core/Unusual.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <memory>

using core::gameState;
using shell::PyramidPicture;
using namespace resulttest;

namespace {
// The middle of the "X" that label draws, in the label's parent.
QPoint crossCentre(const QLabel *label)
{
    // Takes the baseline at the font's ascent below the label's top; tightBoundingRect is measured
    // from the baseline, so its y is negative. With an ascent of 12 and a glyph from y -10 to -1,
    // the centre lies 7 px below the label's top.
    const QFontMetrics fm(label->font());
    const QRect glyph = fm.tightBoundingRect(QStringLiteral("X"));
    return label->pos() + QPoint(glyph.center().x(), fm.ascent() + glyph.center().y());
}

// A chamber is drawn in lapis blue, the final chamber in gold; the stone of the
// pyramid is sand and the sky is far darker.
bool isChamber(const QImage &picture, QPoint at, int room)
{
    int hits = 0;
    // Samples the 15 by 15 square round the point, 225 pixels.
    for (int dy = -7; dy <= 7; ++dy) {
        for (int dx = -7; dx <= 7; ++dx) {
            const QColor c = picture.pixelColor(at + QPoint(dx, dy));
            // Blue must lead red by more than 50 and green by more than 30.
            const bool blue = c.blue() > 80 && c.blue() > c.red() + 50 && c.blue() > c.green() + 30;
            const bool gold = c.red() > 140 && c.green() > 90 && c.blue() < 110;
            hits += (room == 65 ? gold : blue) ? 1 : 0;
        }
    }
    return hits >= 80; // of 225: the room's number covers part of it
}

// What a label adds to its screen: the pixels that change when it is hidden.
QRect inkOf(QWidget *screen, QWidget *label)
{
    // Grabs the screen with and without the label and unites every pixel that differs; the label
    // is shown again afterwards. The rectangle is empty when the label adds nothing over its
    // background.
    const QImage with = screen->grab().toImage();
    label->hide();
    const QImage without = screen->grab().toImage();
    label->show();
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The tip of the pyramid's golden capstone: the first gold pixel down the middle,
// below the frame of a picture that has one.
int apexOf(const QImage &picture, int frame = 0)
{
    // Walks down the middle column from the frame's inner edge; -1 when no pixel there has the
    // gold's mix.
    for (int y = frame; y < picture.height(); ++y) {
        const QRgb c = picture.pixel(picture.width() / 2, y);
        if (qRed(c) > 150 && qGreen(c) > 100 && qBlue(c) < 130)
            return y;
    }
    return -1;
}
} // namespace

class TestResultData : public QObject {
    Q_OBJECT
    QString game;
    // Installed from the game folder in initTestCase, before any screen is built.
    platform::Fonts fonts;
    testsupport::GameFixture fixture{800, 600};
    platform::SoundRecorder &recorder = fixture.sounds;
    QString shots; // where to write screenshots (ZP_SHOTS), if anywhere

    void shoot(QWidget *w, const QString &name)
    {
        // Without ZP_SHOTS nothing is written and the check is skipped.
        if (!shots.isEmpty())
            QVERIFY(w->grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

private slots:
    void initTestCase()
    {
        game = qEnvironmentVariable("ZP_GAME_DIR");
        if (game.isEmpty())
            QSKIP("ZP_GAME_DIR is not set");
        // Paths below are joined straight on, as game + "pic/...", so the folder needs its slash.
        if (!game.endsWith(QLatin1Char('/')))
            game += QLatin1Char('/');
        shots = qEnvironmentVariable("ZP_SHOTS");
        fonts.install(game);
    }
    void init()
    {
        testsupport::initTest();
        fixture.reset();
        gameState().dataPath = game;
        gameState().highColour = 1;
        // 0.05 of a day, 4320 seconds, gone of the five hours, so the clocks show time left.
        gameState().startTime = platform::TimeSource::instance().now() - 0.05;
        gameState().clockRunning = 1;
        core::systemSettings().language = QStringLiteral("eng");
        core::systemSettings().timeLimitHours = 5;
    }

    void crossOnEveryDrawnRoom_data()
    {
        QTest::addColumn<bool>("map");
        QTest::newRow("result picture zar211a") << false;
        QTest::newRow("map picture zar211") << true;
    }
    void crossOnEveryDrawnRoom()
    {
        QFETCH(bool, map);
        // zar211a is the result screen's picture and zar211 the map's, matching the two tables.
        const QImage picture(game + (map ? QStringLiteral("pic/zar211.bmp") : QStringLiteral("pic/zar211a.bmp")));
        QVERIFY(!picture.isNull());
        // The "X" as the screens draw it: their own label, in the game's font.
        shell::TFKarta screen;
        // The map's X label serves both pictures; only its font and size are used.
        QLabel *cross = screen.LLeget;
        QImage marked = picture.convertToFormat(QImage::Format_RGB32);
        QPainter p(&marked);
        QStringList misses;
        for (int room = 1; room <= 65; ++room) {
            const auto mark = shell::roomMark(map ? PyramidPicture::Map : PyramidPicture::Result, room);
            QVERIFY(mark);
            // Moved to the room's mark, the label gives the X's centre that isChamber tests.
            cross->move(*mark);
            const QPoint centre = crossCentre(cross);
            // Misses are collected rather than failed one by one, so a run reports every wrong
            // room.
            if (!isChamber(picture, centre, room))
                misses << QStringLiteral("room %1 (X at %2,%3)").arg(room).arg(centre.x()).arg(centre.y());
            p.setFont(cross->font());
            p.setPen(QColor(230, 40, 30));
            // The red X goes on a copy for the saved image; the check itself reads only the
            // original picture.
            p.drawText(QRect(*mark, cross->size()), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("X"));
        }
        p.end();
        if (!shots.isEmpty())
            QVERIFY(marked.save(shots + (map ? QStringLiteral("/all-on-map.png") : QStringLiteral("/all-on-result.png"))));
        QVERIFY2(misses.isEmpty(), qPrintable(QStringLiteral("not on a chamber: ") + misses.join(QStringLiteral(", "))));
    }

    void roomNumberPanel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("highColour");
        for (const char *l : {"swe", "dan", "nor", "eng", "ger", "fre", "isl"})
            QTest::newRow(l) << QString::fromLatin1(l) << true;
        QTest::newRow("isl, 256 colours") << QStringLiteral("isl") << false;
    }
    void roomNumberPanel()
    {
        // The widest caption, room 64, fits the plaque as the dispatcher sizes it.
        QFETCH(QString, language);
        QFETCH(bool, highColour);
        gameState().highColour = highColour ? 1 : 0;
        shell::TFRumsNr panel;
        // 78 px is the width the caption's advance must stay within.
        panel.setBounds(10, 10, 78, 28);
        panel.show();
        // The language's room word followed by 64.
        panel.setRoomCaption(core::roomWord(language) + QStringLiteral("64"));
        const QLabel *label = panel.LRumsnr;
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= 78, qPrintable(label->text()));
        shoot(&panel, QStringLiteral("roomnumber-%1%2").arg(language, highColour ? QString() : QStringLiteral("-256")));
    }

    void screens_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *l : {"swe", "eng", "isl", "fre", "ger", "dan", "nor"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void screens()
    {
        // Every outcome line and caption fits its place in every language.
        QFETCH(QString, language);
        core::systemSettings().language = language;
        shell::TFResult result;
        // Each exit with the room it starts from; "up" from 21 lands in 22, a two-door room, so
        // the later click brings up the doors.
        const QList<std::pair<QString, int>> endings{{"up", 21}, {"down", 22}, {"left", 7}, {"hemtat", 40}, {"bytt", 3}};
        for (const auto &[exit, room] : endings) {
            gameState().exitDirection = exit;
            gameState().roomNumber = room;
            QObject context;
            // A lambda cannot capture a structured binding before C++20, so exit is copied into
            // the capture.
            whileModal(&context, QStringLiteral("TFResult"), [&, exit = exit](platform::Form *screen) {
                auto fits = [](TLabelEffect *l) {
                    const int flags = l->wordWrap() ? int(Qt::TextWordWrap) : 0;
                    // The caption is laid out in the label's width less 4 and a tall box, wrapping
                    // when the label wraps; it fits when it needs no more width than that and no
                    // more height than the label.
                    const QRect needed = QFontMetrics(l->font()).boundingRect(QRect(0, 0, l->width() - 4, 1000), flags, l->caption());
                    return needed.width() <= l->width() - 4 && needed.height() <= l->height();
                };
                for (TLabelEffect *l : {result.LResultat, result.LRoom, result.LRest, result.LClock})
                    QVERIFY2(fits(l), qPrintable(language + QStringLiteral(": ") + l->caption()));
                if (exit == QLatin1String("up")) {
                    // Over the pyramid the line stands in the sky, above the capstone.
                    const int apex = apexOf(QImage(game + QStringLiteral("pic/zar211a.bmp")));
                    const QRect ink = inkOf(screen, result.LResultat);
                    QVERIFY(apex > 0 && !ink.isEmpty());
                    QVERIFY2(ink.top() >= 0 && ink.bottom() < apex,
                             qPrintable(QStringLiteral("%1: the line (y %2..%3) runs into the apex at y %4")
                                            .arg(language).arg(ink.top()).arg(ink.bottom()).arg(apex)));
                    // The torch stands on the picture, with no box of black round it.
                    const QImage shown = screen->grab().toImage();
                    const QImage pyramid(game + QStringLiteral("pic/zar211a.bmp"));
                    const QRect torch = result.Animate1->geometry();
                    // Each corner of the torch must show the pyramid's own pixel, not a box round
                    // the torch.
                    for (const QPoint corner : {torch.topLeft(), torch.topRight(), torch.bottomLeft(), torch.bottomRight()})
                        QCOMPARE(QColor(shown.pixel(corner)), QColor(pyramid.pixel(corner)));
                }
                shoot(screen, QStringLiteral("result-%1-%2").arg(language, exit));
                if (exit == QLatin1String("up")) {
                    // In two-door room 22 this click brings up the doors for their screenshot.
                    clickAt(screen, QPoint(20, 20));
                    QVERIFY(result.choosingDoor());
                    shoot(screen, QStringLiteral("doors-%1").arg(language));
                }
            });
            result.showResult();
        }
        // Room 41 up through a solved corridor, for the corridor layout's screenshot.
        gameState().roomNumber = 41;
        gameState().exitDirection = QStringLiteral("up");
        gameState().fromCorridor = 1;
        QObject context;
        whileModal(&context, QStringLiteral("TFResult"),
                   [&](platform::Form *screen) { shoot(screen, QStringLiteral("result-%1-corridor").arg(language)); });
        result.showResult();

        gameState().currentScreen = nullptr;
        gameState().roomNumber = 63;
        whileModal(&context, QStringLiteral("TFKarta"), [&](platform::Form *screen) {
            auto *map = static_cast<shell::TFKarta *>(screen);
            for (TLabelEffect *l : {map->LNamn, map->LRoom, map->LRest})
                QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->caption()) <= l->width() - 4,
                         qPrintable(language + QStringLiteral(": ") + l->caption()));
            // The title, accents and all, inside the 10-pixel frame and above the apex.
            const int apex = apexOf(QImage(game + QStringLiteral("pic/zar211.bmp")), 10);
            const QRect title = inkOf(screen, map->LNamn);
            QVERIFY(apex > 0 && !title.isEmpty());
            QVERIFY2(title.top() >= 10 && title.left() >= 10 && title.right() < 630 && title.bottom() < apex,
                     qPrintable(QStringLiteral("%1: the title (%2,%3 to %4,%5) leaves the sky inside the frame, apex at y %6")
                                    .arg(language).arg(title.left()).arg(title.top()).arg(title.right()).arg(title.bottom()).arg(apex)));
            // The time keeps clear of the "X" on chamber 63, its nearest neighbour.
            const QRect time = inkOf(screen, map->LClock);
            const QRect cross = inkOf(screen, map->LLeget);
            QVERIFY(!time.isEmpty() && !cross.isEmpty());
            // Grown by 4 px each way, the time's ink must not meet the X's.
            QVERIFY2(!time.adjusted(-4, -4, 4, 4).intersects(cross),
                     qPrintable(QStringLiteral("%1: the time touches the X of room 63").arg(language)));
            shoot(screen, QStringLiteral("map-%1").arg(language));
        });
        // Shows the map; the callback above runs while it is up.
        shell::TFKarta::showMap();
    }
};

QTEST_MAIN(TestResultData)
#include "tst_result_data.moc"
