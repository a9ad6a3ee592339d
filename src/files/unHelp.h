#pragma once
#include "files/RuleBlock.h"

namespace files {

// "HJÄLP": hints for a room, on F1, Alt+H or the side panel. Created once at
// start-up; any key or a press on the picture, the name or a line closes it.
class TFHelp : public RuleBlockScreen {
    Q_OBJECT
public:
    TFHelp();

    // Plays the help jingle and shows the block for key modally.
    void ShowHelp(const QString &key);

    // Fills the screen without showing it. A key without help shows the name of
    // the block "RTno", which tells that there is none.
    void fillHelp(const QString &key);

    void FormKeyDown(int &key, platform::ShiftState shift);
    void TextMouseDown();
};

} // namespace files
