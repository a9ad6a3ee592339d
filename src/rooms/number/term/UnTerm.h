#pragma once
#include "rooms/kit/AnswerKeys.h"
#include "rooms/kit/RoomForm.h"
#include "rooms/number/term/LottRules.h"
#include "rooms/number/term/TermRules.h"

#include <array>

class TAnimate;

namespace core {
class AnswerBox;
}

namespace platform {
class Image;
class Label;
class Panel;
} // namespace platform

namespace rooms {

// The units room: ten conversions one after the other, each answer marked right or wrong
// beside its row. After the tenth a panel invites the pupil to the lottery, where every
// right answer is a ticket; the lottery decides the way on.
class TFTerm : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFTerm(int level);

    // Entry: counters, title, the lottery's texts, marks and animation.
    void setUp();
    // The first task, when the rule-text id is one of the conversions.
    void startTasks();

    const TermRules &rules() const { return m_rules; }
    const LottRules &tickets() const { return m_tickets; }
    core::AnswerBox *edit(int i) const { return Edit[std::size_t(i - 1)]; }
    platform::Label *question(int i) const { return Label[std::size_t(i - 1)]; }
    platform::Label *unit(int i) const { return m_unit[std::size_t(i - 1)]; }
    platform::Image *mark(int i) const { return m_mark[std::size_t(i - 1)]; }
    platform::Panel *invitation() const { return PDoLott; }
    platform::Label *invitationLabel() const { return LDoLott; }
    TAnimate *animation() const { return Animated1; }
    bool lotteryOpen() const { return m_lotteryOpen; }

    // Handlers, named after the events they serve.
    void Edit1KeyDown(int &key, platform::ShiftState shift);
    void Edit1KeyUp(int &key, platform::ShiftState shift);
    void KeyNer();
    void hoppa();
    void VeljAktEdit(int i);
    void FormKeyDown(int &key, platform::ShiftState shift);
    void LDoLottMouseDown();
    void friMem() {}

    // What a pupil does: the conversion (or a slip by a factor of ten), then the lottery.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poseTask();
    void openLottery();
    // Keys go to the room itself while nothing is to be typed: only global commands act.
    void holdInput();

    TermRules m_rules;
    LottRules m_tickets;
    kit::AnswerKeys m_answerKeys;
    bool m_lotteryReady = false;
    bool m_lotteryOpen = false;
    QString m_invitation;

    platform::Image *IBack = nullptr;
    platform::Label *LRumsnamn = nullptr;
    std::array<platform::Label *, TermRules::taskCount> Label{};
    std::array<core::AnswerBox *, TermRules::taskCount> Edit{};
    std::array<platform::Label *, TermRules::taskCount> m_unit{}; // Label11..Label20
    std::array<platform::Image *, TermRules::taskCount> m_mark{};
    TAnimate *Animated1 = nullptr;
    platform::Panel *PDoLott = nullptr;
    platform::Label *LDoLott = nullptr;
};

// The room's entry operation (the room table's opener): the rules for id, then ten
// conversions of the level. Returns the room, which frees itself when it closes.
TFTerm *OpenTermRoom(const QString &id, int level);

} // namespace rooms
