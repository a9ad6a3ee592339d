#pragma once
#include "rooms/kit/AnswerKeys.h"
#include "rooms/kit/RoomForm.h"
#include "rooms/number/term/LottRules.h"

namespace core {
class AnswerBox;
}

namespace platform {
class Edit;
class Image;
class Label;
class Timer;
} // namespace platform

namespace rooms {

// The lottery after the units room. Each right answer there is a ticket with the
// question's number; the pupil first says the chance of winning in percent, and only a
// right chance lets the wheel spin. The wheel stopping on a ticket wins ("up"), on another
// number the room is tried again ("left"); a wrong chance or no ticket at all sends the
// pupil a room down.
class TFLott : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFLott(const LottRules &tickets);

    // Shows the lottery modally and returns once it has closed (it frees itself).
    void showLottery();

    const LottRules &rules() const { return m_rules; }
    platform::Label *message(int k) const;
    platform::Label *number() const { return LSkylt; }
    platform::Label *answerLabel() const { return LSvar; }
    core::AnswerBox *answerBox() const { return ESvar; }
    platform::Edit *returnBox() const { return ERetur; }
    platform::Image *button() const { return IKnapp; }
    platform::Timer *timer() const { return TLott; }
    bool buttonEnabled() const { return m_buttonEnabled; }

    // Handlers, named after the events they serve.
    void ESvarKeyDown(int &key, platform::ShiftState shift);
    void ESvarKeyPress(QChar &key);
    void ESvarKeyUp(int &key, platform::ShiftState shift);
    void EReturKeyDown(int &key, platform::ShiftState shift);
    void FormKeyDown(int &key, platform::ShiftState shift);
    void IKnappMouseDown();
    void TLottTimer();

    // What a pupil does: the chance (or a wrong one), the button, a key when nothing is won.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void formShow() override;
    void roomClosing() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void withoutLottery();
    void setUpDraw();
    void answer();
    void result();
    QString line(int k) const;

    LottRules m_rules;
    int m_cursor = 0;
    bool m_started = false;
    bool m_buttonEnabled = false;
    bool m_answered = false;
    kit::AnswerKeys m_answerKeys;

    platform::Image *ILotteri = nullptr;
    platform::Image *IRam = nullptr;
    platform::Label *LSkylt = nullptr;
    platform::Image *IKnapp = nullptr;
    platform::Label *LMess1 = nullptr;
    platform::Label *LMess2 = nullptr;
    platform::Label *LMess3 = nullptr;
    platform::Label *LMess4 = nullptr;
    platform::Label *LMess5 = nullptr;
    platform::Label *LSvar = nullptr;
    core::AnswerBox *ESvar = nullptr;
    platform::Edit *ERetur = nullptr;
    platform::Timer *TLott = nullptr;
};

} // namespace rooms
