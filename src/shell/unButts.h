#pragma once
#include "platform/Form.h"

#include <QList>
#include <memory>

class TLabelEffect;
class TMediaBox;

namespace core {
class TextStore;
}

namespace platform {
class CheckBox;
class Label;
class Panel;
class Timer;
} // namespace platform

namespace shell {

// Gives the keyboard back to the screen in front, to the control in it that had
// the focus last. The screen is not activated anew: for the main form that would
// run the dispatcher again.
void focusCurrentScreen();

// The side panels take no keys: when showing one of them (or a click on it) would
// take the keyboard, it goes back to where the player was typing.
void keepKeyboardAway(QWidget *panel);

// The command column that slides out of the side-panel button: help, rules,
// jokers, map, save, fetch, change room, information and quit, and the two
// switches for sound effects and music. Lives for the whole run.
class TFButts : public platform::Form {
    Q_OBJECT
public:
    TFButts();
    ~TFButts() override;

    static constexpr int panelWidth = 82;
    static constexpr int panelHeight = 366;
    static constexpr int commandCount = 9;
    // Where the highlight waits while no command is under the mouse.
    static constexpr int highlightAway = 400;
    static constexpr int highlightAwayAfterClick = -400;
    static constexpr int highlightAwayFromSwitch = -500;

    // The top of each command's label within the panel, command 1 first.
    static int commandTop(int command);

    // The column at its place beside the play area, at its full height (also
    // after the screens have slid away and back).
    void placePanel();
    // True while the column is still coming up out of the button.
    bool rising() const;

    // The highlight is pressed (showing its second picture) after a click until
    // the mouse comes over a command again.
    bool highlightPressed() const;
    // Steps the highlight back when it is pressed (the map does so on closing).
    void releaseHighlight();
    // Moves the highlight out of sight (a room's picture does so under the mouse).
    void hideHighlight();
    // Moves the highlight to top (a room under the mouse sends it out of sight).
    void moveHighlight(int top);
    int highlightTop() const;

    // Handlers, named after the events they serve.
    void LabelMouseMove(int command);
    void CBLjudMouseMove();
    void CBMusikMouseMove();
    void PGlasMouseMove();
    void LMBMouseDown();
    void Timer1Timer();
    void CBLjudClick();
    void CBMusikClick();

    platform::Panel *PGlas = nullptr;
    QList<TLabelEffect *> labels; // Label1..Label9
    platform::CheckBox *CBLjud = nullptr;
    platform::CheckBox *CBMusik = nullptr;
    TMediaBox *MB1 = nullptr;
    TLabelEffect *LMB = nullptr;
    platform::Timer *Timer1 = nullptr;

protected:
    void formShow() override;

private:
    void runCommand(int command);
    void showSwitches();
    void setHeight(int height);

    std::unique_ptr<core::TextStore> MFing;
    int m_cursor = 0;
    bool m_busy = false;
    int m_risen = 0; // how far the column has come up, in pixels
};

} // namespace shell
