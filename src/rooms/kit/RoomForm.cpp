/*
 * Implements the shared room lifecycle on the global game state: beginRoom() resets the counters
 * and exit word, finish() or finishByCount() records the outcome and stops a timed room's
 * hourglass, and formClose() marks the room finished, runs the room's own roomClosing(), then
 * slides the screens toward the recorded exitDirection.
 */
#include "rooms/kit/RoomForm.h"

#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Painted.h"
#include "platform/Random.h"

namespace kit {

using core::gameState;

// With required 5: five or more right gives "up", four gives "left", three or fewer "down"; with
// required 0 any count gives "up".
QString exitByCount(int correct, int required)
{
    if (correct >= required)
        return QStringLiteral("up");
    if (correct == required - 1)
        return QStringLiteral("left");
    return QStringLiteral("down");
}

RoomForm::RoomForm(const QString &formName) : Form(formName)
{
    setBounds(0, 0, 640, 480);
    setColor(Qt::black);
    setCloseAction(platform::CloseAction::Free);
    centre();
    platform::timing::watchRoom(this);
}

QPixmap roomPicture(const QString &name)
{
    platform::Image reader;
    reader.loadPicture(core::usual().picturePath(name));
    return reader.picture();
}

void RoomForm::showRoomRules(const QString &id)
{
    gameState().ruleTextId = id;
    // Scoped guard: it lives for exactly as long as showRules runs.
    const platform::timing::Pause waitingForThePupil;
    core::screens().showRules(id, true);
}

void RoomForm::beginRoom(int required)
{
    core::GameState &gs = gameState();
    gs.currentScreen = this;
    gs.roomFinished = 0;
    gs.correctCount = 0;
    // requiredCount is a qint8, so required must stay within -128..127.
    gs.requiredCount = qint8(required);
    gs.exitDirection = QStringLiteral("down");
    m_finished = false;
    platform::Random::instance().randomize();
}

void RoomForm::showRoom()
{
    centre();
    show();
    if (m_timed && !finished())
        core::screens().startHourglass();
}

void RoomForm::finish(const QString &direction)
{
    core::GameState &gs = gameState();
    gs.exitDirection = direction;
    gs.roomFinished = 1;
    m_finished = true;
    if (m_timed)
        core::screens().stopHourglass();
}

void RoomForm::finishByCount()
{
    const core::GameState &gs = gameState();
    finish(exitByCount(gs.correctCount, gs.requiredCount));
}

bool RoomForm::finished() const { return m_finished || isClosing(); }

void RoomForm::leave(double seconds)
{
    // wait() returns false when the room was closed meanwhile, and close() is then skipped.
    if (wait(seconds))
        close();
}

void RoomForm::hideSidePanelBar(int top) { core::screens().hideSidePanelBar(top); }

void RoomForm::hideBarOnMouseOver(QWidget *widget, int top)
{
    connect(platform::InputEvents::of(widget), &platform::InputEvents::mouseMove, this,
            [top] { hideSidePanelBar(top); });
}

QList<core::PlayStep> RoomForm::nextSteps(core::Aim aim)
{
    Q_UNUSED(aim);
    return {};
}

void RoomForm::formClose(platform::CloseAction &action)
{
    Q_UNUSED(action);
    m_finished = true;
    roomClosing();
    core::GameState &gs = gameState();
    gs.roomFinished = 1;
    if (m_timed)
        core::screens().stopHourglass();
    setFocusProxy(nullptr);
    // A room closed without finish() slides "down", the value beginRoom() left in exitDirection.
    core::usual().slideScreens(this, gs.exitDirection);
}

} // namespace kit
