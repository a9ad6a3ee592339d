#pragma once
#include "platform/Form.h"
#include "core/TextStore.h"

class TLabelEffect;

namespace platform {
class Image;
class Label;
class Timer;
} // namespace platform

namespace shell {

// "KARTAN": the pyramid with an "X" on the player's room, the room number and
// the play time left. Opened on request over the room and closed by any key or
// click; made anew each time.
class TFKarta : public platform::Form {
    Q_OBJECT
public:
    TFKarta();

    // F4, Alt+K and the side panel: the room in front steps out of sight, the
    // map shows modally and is freed, and the room comes back with the focus.
    static void showMap();

    void Timer1Timer();
    void FormKeyDown(int &key, platform::ShiftState shift);
    void IBildMouseDown();

    platform::Image *IBild = nullptr;
    platform::Label *LLeget = nullptr;
    TLabelEffect *LNamn = nullptr;
    TLabelEffect *LRoom = nullptr;
    TLabelEffect *LnRoom = nullptr;
    TLabelEffect *LRest = nullptr;
    TLabelEffect *LClock = nullptr;
    platform::Timer *Timer1 = nullptr;

protected:
    void formShow() override;
    void formClose(platform::CloseAction &action) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The map's own line store and cursor, apart from the shared loaders.
    void loadTexts();
    core::TextStore MText;
    int m_cursor = 0;
};

} // namespace shell
