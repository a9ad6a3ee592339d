#pragma once
#include "platform/Form.h"

class TAnimate;

namespace platform {
class Label;
class Panel;
} // namespace platform

namespace files {

// The small box a click on the room number brings up: the game's title, its
// version line and the logo, built slowly and then gleaming, again and again.
// Any key or click closes it. Made for one showing and freed when it closes.
class TFAbout : public platform::Form {
    Q_OBJECT
public:
    // The logo's first frames (the emblem built course by course) go slowly,
    // the gleam fast.
    static constexpr int slowFrames = 24;
    static constexpr int slowInterval = 120;
    static constexpr int fastInterval = 40;

    TFAbout();

    // Shows the box modally; the focus goes back to the screen in front.
    static void ShowAbout();

    void ALogoFrameChange();
    void anyInput();

    platform::Panel *Panel1 = nullptr;
    platform::Label *LTitle = nullptr;
    platform::Label *LVers = nullptr;
    TAnimate *ALogo = nullptr;

protected:
    void formShow() override;
    void formClose(platform::CloseAction &action) override;
};

} // namespace files
