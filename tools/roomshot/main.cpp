// Opens a room (or the corridor after it) of the real game on the built data folder and
// saves a picture of the whole stage at given moments; keys can be typed in between.
// Runs without a screen (QT_QPA_PLATFORM=offscreen is set when none is).
//
//   zp-roomshot --room 8 --lang eng --out /tmp/nim.png
//   zp-roomshot --room 4 --corridor --lang fre --at 2 --out /tmp/korr.png
//   zp-roomshot --room 14 --door 2 --at 1,6 --keys "1 Return" --out /tmp/r14.png
//
// --at lists moments in seconds of game time after the room is in front (default 1);
// with several, the picture files get the moment in their names. --keys are typed
// into the focused control, one a tenth of a second apart, after the first moment
// (Qt key names: "A", "Return", "Left"; "text:..." types text; "click:X,Y" clicks the
// screen in front at X,Y of its 640x480 area; "pause:S" holds the keys after it back by
// S seconds, for a screen that takes a while over the key before; "solve:N" and "fail:N"
// take N steps of the room's own player towards solving or failing it). --rules keeps the
// rules screen up (else Space closes it). --award announces a new joker over the room
// at the first moment. --size sets the stage (default 1024x768).
// --players names the folder the player file screen starts in.
// --play up|down plays the room as the end-to-end player does (to solve it, or to fail
// it) instead, and saves the picture a moment after the outcome is decided, while the
// room still shows its ending.
// --test-mode plays in test mode, where the one-letter code "J" answers any question.
// --kinds lists each room, door and the kind of room it opens ("8 1 Nim"), and ends.
#include "app/Game.h"
#include "core/GameState.h"
#include "core/Outcome.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"
#include "core/RoomTable.h"
#include "core/Solvable.h"
#include "core/SettingsFile.h"
#include "platform/Form.h"
#include "platform/Stage.h"
#include "platform/Time.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {
QWidget *frontScreen()
{
    if (platform::Form *modal = platform::Stage::instance().modalForm())
        return modal;
    QWidget *current = core::gameState().currentScreen;
    return current && current->isVisible() ? current : nullptr;
}

// One step of the room's own player: what a pupil does next, done.
void playStep(core::Aim aim)
{
    auto *room = dynamic_cast<core::Solvable *>(frontScreen());
    if (!room)
        return;
    for (const core::PlayStep &step : room->nextSteps(aim)) {
        if (!step.target)
            break;
        switch (step.kind) {
        case core::PlayStep::Kind::Type: QTest::keyClicks(step.target, step.text); break;
        case core::PlayStep::Kind::Key: QTest::keyClick(step.target, Qt::Key(step.key), step.modifiers); break;
        case core::PlayStep::Kind::Click: QTest::mouseClick(step.target, Qt::LeftButton, {}, step.at); break;
        }
    }
}

void typeKey(const QString &name)
{
    for (const char *prefix : {"solve:", "fail:"}) {
        if (name.startsWith(QLatin1String(prefix))) {
            const core::Aim aim = QLatin1String(prefix) == QLatin1String("solve:") ? core::Aim::Solve : core::Aim::Fail;
            const int steps = name.section(QLatin1Char(':'), 1).toInt();
            for (int i = 0; i < steps; ++i) {
                playStep(aim);
                platform::waitMilliseconds(100);
            }
            return;
        }
    }
    if (name.startsWith(QStringLiteral("click:"))) {
        QWidget *front = frontScreen();
        const QStringList xy = name.mid(6).split(QLatin1Char(','));
        if (!front || xy.size() != 2)
            return;
        const QPoint at(xy[0].toInt(), xy[1].toInt());
        QWidget *hit = front->childAt(at);
        QWidget *target = hit ? hit : front;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(front, at));
        return;
    }
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = frontScreen();
    if (!target)
        return;
    if (name.startsWith(QStringLiteral("text:"))) {
        QTest::keyClicks(target, name.mid(5));
        return;
    }
    const QKeySequence seq = QKeySequence::fromString(name);
    if (seq.isEmpty())
        return;
    const QKeyCombination combo = seq[0];
    QTest::keyClick(target, combo.key(), combo.keyboardModifiers());
}
} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Pictures of one room of the game on the built data."));
    cli.addHelpOption();
    cli.addOption({QStringLiteral("room"), QStringLiteral("room number 1..65"), QStringLiteral("n"), QStringLiteral("1")});
    cli.addOption({QStringLiteral("door"), QStringLiteral("door 1 or 2"), QStringLiteral("d"), QStringLiteral("1")});
    cli.addOption({QStringLiteral("lang"), QStringLiteral("swe dan nor eng ger fre isl"), QStringLiteral("code"),
                   QStringLiteral("swe")});
    cli.addOption({QStringLiteral("corridor"), QStringLiteral("open the corridor after the room instead")});
    cli.addOption({QStringLiteral("rules"), QStringLiteral("leave the rules screen up")});
    cli.addOption({QStringLiteral("award"), QStringLiteral("announce a new joker at the first moment")});
    cli.addOption({QStringLiteral("at"), QStringLiteral("moments in game seconds"), QStringLiteral("list"),
                   QStringLiteral("1")});
    cli.addOption({QStringLiteral("keys"), QStringLiteral("keys typed after the first moment"), QStringLiteral("keys")});
    cli.addOption({QStringLiteral("test-mode"), QStringLiteral("test mode: \"J\" answers any question")});
    cli.addOption({QStringLiteral("size"), QStringLiteral("stage size"), QStringLiteral("WxH"),
                   QStringLiteral("1024x768")});
    cli.addOption({QStringLiteral("out"), QStringLiteral("picture file (.png)"), QStringLiteral("file"),
                   QStringLiteral("roomshot.png")});
    cli.addOption({QStringLiteral("data"), QStringLiteral("the built game folder"), QStringLiteral("folder")});
    cli.addOption({QStringLiteral("players"), QStringLiteral("the player files' folder (default: a scratch folder)"),
                   QStringLiteral("folder")});
    cli.addOption({QStringLiteral("play"), QStringLiteral("play the room to its end: up or down"), QStringLiteral("aim")});
    cli.addOption({QStringLiteral("kinds"), QStringLiteral("list each room and the kind of room its doors open, then end")});
    cli.process(application);
    if (cli.isSet(QStringLiteral("kinds"))) {
        for (int room = 1; room < core::RoomTable::finalRoom; ++room)
            for (int variant : {1, 2})
                if (const core::RoomDoor *door = core::RoomTable::door(room, variant);
                    door && (variant == 1 || core::RoomTable::hasTwoDoors(room)))
                    std::printf("%d %d %s\n", room, variant, core::RoomTable::screenName(door->screen));
        return 0;
    }

    QString data = cli.value(QStringLiteral("data"));
    if (data.isEmpty())
        data = QCoreApplication::applicationDirPath() + QStringLiteral("/../game");
    data = QDir(data).absolutePath() + QLatin1Char('/');
    // A program folder of its own, with the built data linked in and a settings file
    // that names the language (the whole-run screens read their texts at start-up).
    QTemporaryDir scratch;
    const QString program = scratch.path() + QStringLiteral("/program/");
    QDir().mkpath(program);
    QDir().mkpath(scratch.path() + QStringLiteral("/user"));
    for (const char *sub : {"pic", "text", "sound", "movie", "system"})
        QFile::link(data + QLatin1String(sub), program + QLatin1String(sub));
    core::SystemSettings settings;
    settings.language = cli.value(QStringLiteral("lang"));
    settings.testMode = cli.isSet(QStringLiteral("test-mode")) ? 1 : 0;
    core::SettingsFile(program, scratch.path() + QStringLiteral("/user/")).write(settings);
    app::Game::Options o;
    o.programFolder = program;
    o.userFolder = scratch.path() + QStringLiteral("/user/");
    o.fullScreen = false;
    // A save stays in the scratch folder unless a folder is named.
    o.playerFolder = cli.isSet(QStringLiteral("players")) ? cli.value(QStringLiteral("players"))
                                                           : scratch.path() + QStringLiteral("/players");
    const QStringList size = cli.value(QStringLiteral("size")).split(QLatin1Char('x'));
    platform::Stage::instance().setStageSize(size.value(0).toInt(), size.value(1).toInt());
    platform::Stage::instance().show();

    app::Game game(o);
    if (!game.start()) {
        std::fprintf(stderr, "no game data in %s\n", qPrintable(data));
        return 1;
    }
    core::GameState &gs = core::gameState();
    gs.roomNumber = cli.value(QStringLiteral("room")).toInt();
    gs.roomVariant = quint8(cli.value(QStringLiteral("door")).toInt());
    if (cli.isSet(QStringLiteral("corridor"))) {
        gs.corridorPending = 1;
        gs.exitDirection = QStringLiteral("up");
        // As the room before left them: the clock started, the panels in their places.
        core::screens().startClock();
        const QPoint o = platform::Stage::instance().playOrigin();
        core::TFUsual &usual = core::usual();
        if (platform::Form *clock = usual.clockPanel())
            clock->setBounds(o.x() + 6, o.y() + 7, 78, 28);
        if (platform::Form *number = usual.roomNumberPanel())
            number->setBounds(o.x() + 640 - 78 - 7, o.y() + 7, 78, 28);
        if (platform::Form *button = usual.sideButton())
            button->setBounds(o.x() + 579, o.y() + 408, 52, 65);
        core::screens().setRoomNumberCaption(core::roomWord(settings.language) + QString::number(gs.roomNumber));
    }
    QTimer::singleShot(0, [&game] { game.begin(); });

    const bool keepRules = cli.isSet(QStringLiteral("rules"));
    const QStringList keys = cli.value(QStringLiteral("keys")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<double> moments;
    for (const QString &m : cli.value(QStringLiteral("at")).split(QLatin1Char(',')))
        moments << m.toDouble();
    const QString out = cli.value(QStringLiteral("out"));
    const QString play = cli.value(QStringLiteral("play"));

    // Playing to the end: one timer acts as the pupil; another watches for the outcome,
    // and as a timer of its own it also fires inside the room's last wait (a timer
    // never fires again inside its own handler), where the ending is still on the screen.
    QTimer pupil;
    QTimer watch;
    QElapsedTimer decided;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *front = frontScreen();
        if (!front || gs.roomFinished != 1 || front != gs.currentScreen)
            return;
        if (!decided.isValid()) {
            decided.start();
            return;
        }
        if (decided.elapsed() < 600)
            return;
        watch.stop();
        pupil.stop();
        platform::Stage::instance().grab().save(out);
        std::printf("saved %s (%s at its end, exit %s)\n", qPrintable(out), qPrintable(front->objectName()),
                    qPrintable(gs.exitDirection.toString()));
        QApplication::exit(0);
    });
    QObject::connect(&pupil, &QTimer::timeout, [&] {
        auto *room = dynamic_cast<core::Solvable *>(frontScreen());
        if (!room || gs.roomFinished == 1)
            return;
        const auto steps = room->nextSteps(play == QLatin1String("down") ? core::Aim::Fail : core::Aim::Solve);
        for (const core::PlayStep &step : steps) {
            if (!step.target)
                break;
            if (step.kind == core::PlayStep::Kind::Type)
                QTest::keyClicks(step.target, step.text);
            else if (step.kind == core::PlayStep::Kind::Key)
                QTest::keyClick(step.target, Qt::Key(step.key), step.modifiers);
            else
                QTest::mouseClick(step.target, Qt::LeftButton, {}, step.at);
        }
    });

    // What happens once the room is in front: the keys (a tenth of a second apart, from the
    // first moment on), then a picture at each moment; a key that keeps the screen busy in a
    // wait of its own (a corridor leaving, say) does not hold up the pictures taken meanwhile.
    struct Action {
        double at;
        QString key;  // empty: take picture number `shot`
        int shot;
    };
    QList<Action> actions;
    const double first = moments.value(0, 1.0);
    double keyAt = first;
    for (const QString &k : keys) {
        if (k.startsWith(QStringLiteral("pause:"))) {
            keyAt += std::max(0.0, k.mid(6).toDouble());
            continue;
        }
        actions.append({keyAt, k, -1});
        keyAt += 0.1;
    }
    for (int i = 0; i < moments.size(); ++i)
        actions.append({i == 0 ? keyAt : std::max(moments[i], keyAt), QString(), i});
    int remaining = int(actions.size());
    // One timer for each action: a timer does not fire again while its own handler runs,
    // but the others do, inside the waits of a handler.
    const bool award = cli.isSet(QStringLiteral("award"));
    const auto startActions = [&] {
        if (award)
            QTimer::singleShot(int(first * 1000), qApp, [] { core::screens().awardReport(); });
        for (const Action &a : actions) {
            QTimer::singleShot(int(a.at * 1000), qApp, [&, a] {
                if (!a.key.isEmpty()) {
                    --remaining;
                    typeKey(a.key);
                    return;
                }
                QString file = out;
                if (moments.size() > 1)
                    file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("-%1s").arg(moments[a.shot]));
                platform::Stage::instance().grab().save(file);
                std::printf("saved %s (%s in front)\n", qPrintable(file),
                            qPrintable(frontScreen() ? frontScreen()->objectName() : QStringLiteral("nothing")));
                if (--remaining == 0)
                    QApplication::exit(0);
            });
        }
    };

    // Wait for the room (or corridor) itself to be in front, closing the rules on the way.
    QTimer look;
    bool inFront = false;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget *front = frontScreen();
        if (!front)
            return;
        if (front->objectName() == QLatin1String("TFRules") && !keepRules) {
            QTest::keyClick(front, Qt::Key_Space);
            return;
        }
        if (front->objectName() == QLatin1String("TFMain"))
            return;
        look.stop();
        inFront = true;
        if (!play.isEmpty()) {
            watch.start(20);
            pupil.start(50);
            return;
        }
        startActions();
    });
    look.start(20);
    QTimer::singleShot(play.isEmpty() ? 60000 : 300000, [&] {
        if (!play.isEmpty() && inFront) {
            std::fprintf(stderr, "the room did not come to its end\n");
            QApplication::exit(1);
            return;
        }
        if (!inFront) {
            std::fprintf(stderr, "the room did not come to the front\n");
            QApplication::exit(1);
        }
    });
    const int status = QApplication::exec();
    game.finish();
    return status;
}
