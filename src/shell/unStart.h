#pragma once
#include "platform/Form.h"

class TAnimate;
class TMediaBox;

namespace platform {
class Edit;
class Label;
class Timer;
} // namespace platform

namespace shell {

// The title screen: the name of the game comes up step by step, and two buttons
// lead in, the story (then room 1) or straight to room 1. Any key is the fast
// way in. Made by showStart() when the player stands before the start, freed
// when it closes; the main form's dispatcher then goes on.
class TFStart : public platform::Form {
    Q_OBJECT
public:
    TFStart();

    static constexpr int firstInterval = 500;
    // The title line of the information screen, as the game has always shown it.
    static QString versionText();

    void Timer1Timer();
    void MBStoryMouseDown();
    void MBFastMouseDown();
    void MBStoryMouseUp();
    void MBFastMouseUp();
    void mStartKeyDown(int &key, platform::ShiftState shift);
    void mStartKeyUp(int &key, platform::ShiftState shift);
    void ALogoMouseDown();
    void ALogoFrameChange();
    void LTitelMouseDown();

    qint8 step() const { return m_step; }

    platform::Label *LTitelBack = nullptr;
    platform::Label *LTitel = nullptr;
    TMediaBox *MBStory = nullptr;
    TMediaBox *MBFast = nullptr;
    // The boxes carry no caption of their own: these lines below them do.
    platform::Label *LStoryCaption = nullptr;
    platform::Label *LFastCaption = nullptr;
    platform::Edit *mStart = nullptr;
    TAnimate *ALogo = nullptr;
    TMediaBox *MBlang = nullptr;
    platform::Label *LVersion1 = nullptr;
    platform::Label *LabelPath = nullptr;
    platform::Timer *Timer1 = nullptr;

protected:
    void formShow() override;
    void formClose(platform::CloseAction &action) override;

private:
    void showTitles();
    void fitCaptions();
    void pressButton(TMediaBox *box);
    void leave(int room);

    qint8 m_step = 0;
    bool m_keyPressed = false; // a key went down here (one released elsewhere starts nothing)
    bool m_leaving = false;
};

// The dispatcher's start screen: created, shown, and freed when it closes.
void showStart();

} // namespace shell
