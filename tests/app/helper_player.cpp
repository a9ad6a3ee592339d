/*
 * Plays the game in tests. A 5 ms poll finds the screen in front and posts one action for it: a
 * space on rules and help screens, a door choice or Return on result screens, the `other` hook for
 * anything else, and otherwise the room's own solving or failing steps. AfterTheRoom stops the
 * player once the first result is recorded, and watchExit records the direction the first room is
 * left by. GameUnderTest prepares program, user and player folders linked to the built game data,
 * writes its settings and ends the game on destruction.
 */
#include "helper_player.h"

#include "controls/LblEffct.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Stage.h"
#include "rooms/kit/RoomForm.h"
#include "shell/Unresult.h"
#include "core/Solvable.h"
#include "core/GameState.h"
#include "core/RoomTable.h"
#include "core/SettingsFile.h"
#include "core/SystemSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// The screen in front: a modal one, else the current screen of the game.
QWidget *frontScreen()
{
    // A modal screen comes first, because it blocks the current screen beneath it.
    if (platform::Form *modal = platform::Stage::instance().modalForm())
        return modal;
    QWidget *current = core::gameState().currentScreen;
    // A hidden current screen counts as no front screen, so nothing is done.
    return current && current->isVisible() ? current : nullptr;
}

} // namespace

Player::Player()
{
    m_look.setInterval(5);
    connect(&m_look, &QTimer::timeout, this, &Player::look);
}

void Player::start() { m_look.start(); }
void Player::stop() { m_look.stop(); }

void Player::look()
{
    // At most one action is queued at a time, and polls while one waits do nothing.
    if (m_posted)
        return;
    QWidget *front = frontScreen();
    if (!front)
        return;
    m_posted = true;
    QPointer<QWidget> target(front);
    // Posted, so that an action that opens a modal screen does not hold up the looking.
    QTimer::singleShot(0, this, [this, target] {
        m_posted = false;
        // The target may have been hidden or deleted before the posted call runs; QPointer is null
        // after a delete.
        if (target && target->isVisible())
            act(target);
    });
}

void Player::act(QWidget *front)
{
    const QString name = front->objectName();
    // Only changes of screen are logged, so the constant polling of one screen adds one entry.
    if (name != m_last) {
        log << name;
        m_last = name;
    }
    if (name == QLatin1String("TFRules") || name == QLatin1String("TFHelp")) {
        QTest::keyClick(front, Qt::Key_Space);
    } else if (auto *result = qobject_cast<shell::TFResult *>(front)) {
        const TLabelEffect *clock = result->LClock;
        const core::GameState &gs = core::gameState();
        QWidget *doorPicture = result->Image1;
        const bool choosing = doorPicture && doorPicture->isVisible();
        // While the door picture shows, no result is recorded; the clock text is empty when the
        // clock is absent or hidden.
        if (!choosing)
            results.append({gs.roomNumber, clock && clock->isVisible() ? clock->caption() : QString()});
        // Before a room with two doors the screen waits for a door: its key chooses it,
        // or a click on the outcome picture brings up the doors and a click on one takes it.
        const bool doorToChoose = core::RoomTable::hasTwoDoors(gs.roomNumber) && gs.roomVariant != 1 && gs.roomVariant != 2;
        // A room's own entry in `doors` wins, and `door` is the fallback.
        const int doorHere = doors.value(gs.roomNumber, door);
        if (doorToChoose && doorsByPicture) {
            if (choosing) {
                // The click lands at x 380 for door 2 and at x 260 for door 1, 150 px down the
                // picture.
                QTest::mouseClick(doorPicture, Qt::LeftButton, {}, QPoint(doorHere == 2 ? 380 : 260, 150));
                return;
            }
            QWidget *outcome = result->Image2;
            if (outcome && outcome->isVisible()) {
                // A click in the middle of the outcome picture brings up the doors.
                QTest::mouseClick(outcome, Qt::LeftButton, {}, QPoint(320, 240));
                return;
            }
        }
        QWidget *focus = QApplication::focusWidget();
        // The key goes to the focused child when it lies inside this screen, else to the screen
        // itself.
        QTest::keyClick(focus && front->isAncestorOf(focus) ? focus : front,
                        doorToChoose ? (doorHere == 2 ? Qt::Key_2 : Qt::Key_1) : Qt::Key_Return);
    } else if (other && other(front)) {
    } else if (auto *room = dynamic_cast<core::Solvable *>(front)) {
        // A per-screen entry in answersOn overrides the general answers setting.
        playRoom(room, answersOn.value(name, answers));
    }
}

AfterTheRoom::AfterTheRoom(Player &player)
{
    // Once any result is recorded, the player stops, and each later poll dismisses a modal rules
    // screen with a space.
    m_look.setInterval(5);
    connect(&m_look, &QTimer::timeout, this, [&player] {
        if (player.results.isEmpty())
            return;
        player.stop();
        platform::Form *front = platform::Stage::instance().modalForm();
        if (front && front->objectName() == QLatin1String("TFRules"))
            QTest::keyClick(front, Qt::Key_Space); // the next room's rules
    });
    m_look.start();
}

void watchExit(QObject *context, QString *exit)
{
    // The timer belongs to `context`, so it dies with it; it polls every millisecond until a room
    // form is current.
    auto *look = new QTimer(context);
    look->setInterval(1);
    QObject::connect(look, &QTimer::timeout, context, [look, exit] {
        if (auto *room = qobject_cast<kit::RoomForm *>(core::gameState().currentScreen.data())) {
            QObject::connect(room, &platform::Form::closed,
                             [exit] { *exit = core::gameState().exitDirection.toString(); });
            look->stop();
        }
    });
    look->start();
}

bool Player::playRoom(core::Solvable *room, Answers how)
{
    // With Answers::None the room is left to other code, and false tells so.
    if (how == Answers::None)
        return false;
    const QList<core::PlayStep> steps = room->nextSteps(how == Answers::Right ? core::Aim::Solve : core::Aim::Fail);
    for (const core::PlayStep &step : steps) {
        if (!step.target)
            break; // an earlier step closed the screen
        switch (step.kind) {
        case core::PlayStep::Kind::Type:
            log << QStringLiteral("%1 %2").arg(core::gameState().roomNumber).arg(step.text);
            for (QChar c : step.text) {
                if (!step.target)
                    break;
                // ASCII characters go through keyClick; anything else is sent with its upper-case
                // code as key and the character as text.
                if (c.unicode() < 0x80)
                    QTest::keyClick(step.target, c.toLatin1());
                else // a letter beyond ASCII (å, ð, í ...): its own key, typing it
                    QTest::sendKeyEvent(QTest::Click, step.target, Qt::Key(c.toUpper().unicode()), QString(c),
                                        Qt::NoModifier);
            }
            break;
        case core::PlayStep::Kind::Key:
            QTest::keyClick(step.target, Qt::Key(step.key), step.modifiers);
            break;
        case core::PlayStep::Kind::Click:
            QTest::mouseClick(step.target, Qt::LeftButton, {}, step.at);
            break;
        }
    }
    // True means at least one step was sent.
    return !steps.isEmpty();
}

GameUnderTest::GameUnderTest(const QString &playerFolder)
{
    const QString program = programFolder();
    QDir().mkpath(program);
    QDir().mkpath(m_dir.path() + QStringLiteral("/user"));
    const QString built = qEnvironmentVariable("ZP_GAME_DIR");
    for (const char *sub : {"pic", "text", "sound", "movie", "system"})
        QFile::link(built + QLatin1Char('/') + QLatin1String(sub), program + QLatin1String(sub));
    app::Game::Options o;
    o.programFolder = program;
    o.userFolder = m_dir.path() + QStringLiteral("/user/");
    o.fullScreen = false;
    // Without a given player folder, one under m_dir is used.
    o.playerFolder = playerFolder.isEmpty() ? m_dir.path() + QStringLiteral("/players") : playerFolder;
    m_game = std::make_unique<app::Game>(o);
}

GameUnderTest::~GameUnderTest()
{
    // A room or corridor the test left open would stand in front of the next game's
    // screens and keep its main form from hearing that it is in front again.
    auto *left = qobject_cast<platform::Form *>(core::gameState().currentScreen.data());
    // The main form is left alone; only another form still current is deleted before the game
    // finishes.
    if (left && left != platform::Stage::instance().mainForm())
        delete left;
    m_game->finish();
}

bool GameUnderTest::start() { return m_game->start(); }

void GameUnderTest::setLanguage(const QString &language)
{
    core::SystemSettings settings;
    // Every other setting keeps its default value.
    settings.language = language;
    setSettings(settings);
}

void GameUnderTest::setSettings(const core::SystemSettings &settings)
{
    // Journey::run writes the settings before start(), so they are in place before the game
    // starts.
    core::SettingsFile(programFolder(), m_dir.path() + QStringLiteral("/user/")).write(settings);
}
