#pragma once
#include "files/RuleBlock.h"

namespace files {

// "REGLER": the task of a room, shown when the room opens and again on F2 or
// Alt+R. Created once at start-up; any key or a press on the name closes it.
class TFRules : public RuleBlockScreen {
    Q_OBJECT
public:
    TFRules();

    // Shows the block for key modally over the current screen. Opened from a key
    // (not by the room) the side panels and the room step aside meanwhile.
    void ShowRules(const QString &key, bool openedByRoom);

    // Fills the screen without showing it.
    void fillRules(const QString &key);

    void FormKeyDown(int &key, platform::ShiftState shift);
    void LNamnMouseDown();
};

} // namespace files
