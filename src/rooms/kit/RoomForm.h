#pragma once
#include "core/Solvable.h"
#include "platform/Form.h"

#include <QPixmap>
#include <QPointer>
#include <QString>

namespace kit {

// The exit word of the common rule: all right answers "up", one short "left",
// fewer "down".
QString exitByCount(int correct, int required);

// The base of every room screen: what each room does on entry, how its outcome is
// decided and kept, the waits that know whether the room is still there, and the
// close with the walking slide.
//
// A room's entry operation (the room table's opener) reads:
//     RoomForm::showRoomRules(id);          // ruleTextId and the rules screen
//     auto *room = new TFNim(level);        // the form, its layout and handlers
//     room->beginRoom();                    // current screen, the counters, "down"
//     room->setUp();                        // the room's own task
//     room->showRoom();                     // in front; a timed room starts the hourglass
// and its end:
//     finish(won ? "up" : "down");         // or finishByCount()
//     leave(3);                            // waits, then closes; return right after
class RoomForm : public platform::Form, public core::Solvable {
    Q_OBJECT
public:
    // A 640x480 black form in the middle of the stage, freed when it closes.
    explicit RoomForm(const QString &formName);

    // First entry step, before the form exists: ruleTextId := id and the rules screen
    // for it (opened by the room).
    static void showRoomRules(const QString &id);

    // The room becomes the current screen; roomFinished := 0, correctCount := 0,
    // requiredCount := required, exitDirection := "down" (the outcome of a room left
    // unfinished); the random generator is seeded from the clock.
    void beginRoom(int required = 0);
    // Shows the room in front; a timed room then starts the hourglass beside it.
    void showRoom();
    void setTimed(bool on) { m_timed = on; }
    bool timed() const { return m_timed; }

    // Decides the outcome: exitDirection := direction, roomFinished := 1, and the
    // hourglass stops, so that sand running out later cannot undo it.
    void finish(const QString &direction);
    // finish() by the common rule on correctCount and requiredCount.
    void finishByCount();
    // True once the outcome is decided or the room is closing: input is over.
    bool finished() const;

    // Waits (seconds of game time, events processed), then closes the room unless it
    // was closed during the wait (the time ran out, a fetched player, a test-mode key).
    // Either way the room may be gone when it returns: the caller returns at once.
    void leave(double seconds = 1.0);

    // The side panel's sliding bar goes out of sight (the mouse is over the room).
    static void hideSidePanelBar(int top = 500);
    // Every mouse move over widget sends the bar to top.
    void hideBarOnMouseOver(QWidget *widget, int top = 500);

    // The end-to-end player's view: what a pupil does next (see core::Solvable).
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    // The room's own part of closing (stop its timers, hide its boxes); runs before
    // the screens slide away.
    virtual void roomClosing() {}

private:
    void formClose(platform::CloseAction &action) final;

    bool m_timed = false;
    bool m_finished = false;
};

// A picture of the data folder by name, read (and a missing one reported) the way every
// picture of the game is.
QPixmap roomPicture(const QString &name);

// Whether a room asked after a wait or a modal screen is gone: freed, or closing. Not a
// member: a member call on a freed room is itself the fault (the sanitizers check the
// object's type on every call).
template <class Room> bool roomGone(const QPointer<Room> &room) { return !room || room->isClosing(); }

} // namespace kit
