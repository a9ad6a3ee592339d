#pragma once
#include "platform/Form.h"

class TAnimate;
class TLabelEffect;

namespace platform {
class Image;
class Label;
class Memo;
class Timer;
} // namespace platform

namespace shell {

// The screen between two rooms: it moves the player by the way the last room,
// corridor or player file ended, says so in one line over a picture, shows where
// on the pyramid the player now stands and how much play time is left, and
// before a room with two doors lets the player choose one. Created at start-up
// and kept for the whole run; shown modally.
class TFResult : public platform::Form {
    Q_OBJECT
public:
    TFResult();

    // Applies the outcome to roomNumber and, below room 65, shows the screen
    // modally; returns when it has closed.
    void showResult();

    // The remaining time, into LClock.
    void refreshTime();
    // Whether the door picture is up.
    bool choosingDoor() const;

    // Handlers, named after the events they serve.
    void Timer1Timer();
    void Memo1KeyDown(int &key, platform::ShiftState shift);
    void FormMouseUp(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void Image1MouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void Image1MouseUp(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void Image2MouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);

    platform::Image *Image2 = nullptr;  // the outcome picture
    platform::Image *Image1 = nullptr;  // the door picture
    TLabelEffect *LResultat = nullptr;
    TLabelEffect *LRoom = nullptr;
    TLabelEffect *LnRoom = nullptr;
    TLabelEffect *LRest = nullptr;
    TLabelEffect *LClock = nullptr;
    platform::Label *LLeget = nullptr;  // the "X"
    TAnimate *Animate1 = nullptr;
    platform::Memo *Memo1 = nullptr;    // takes the keys
    platform::Timer *Timer1 = nullptr;

protected:
    void formShow() override;
    void formClose(platform::CloseAction &action) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showOutcome();
    void showPosition();
    void showDoorChoice();
    // After a key or a release on the form: close, or ask for a door first.
    void closeOrChooseDoor();
};

} // namespace shell
