#pragma once
#include "rooms/geometry/prefix/PrefixRules.h"
#include "rooms/kit/AnswerKeys.h"
#include "rooms/kit/RoomForm.h"

#include <QPointer>
#include <array>

class TAnimate;

namespace core {
class AnswerBox;
}

namespace platform {
class Label;
class Edit;
class Image;
} // namespace platform

namespace rooms {

// The prefix and sequence room: six questions with typed answers, a task in the large
// display in the middle, and a firework lit around the screen for every right answer.
// Rooms 21 and 49 ask about unit prefixes, rooms 31 and 63 continue number sequences.
class TFPrefix : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFPrefix(PrefixRoom room);

    // Entry: the counters, the title and the firework picture; the first question
    // follows once the room is shown.
    void setUp();

    const PrefixRules &rules() const { return m_rules; }
    platform::Label *questionLabel(int i) const { return m_quest[std::size_t(i - 1)]; }
    platform::Label *visa() const { return LVisa; }
    platform::Label *answerLabel() const { return LSvar; }
    core::AnswerBox *answerBox() const { return ESvar; }
    platform::Edit *returnBox() const { return EReturn; }
    TAnimate *firework(int i) const { return m_fire[std::size_t(i - 1)]; }
    // True while the room waits between its steps: there is nothing to answer.
    bool busy() const { return m_busy; }

    // Handlers, named after the events they serve.
    void ESvarKeyDown(int &key, platform::ShiftState shift);
    void ESvarKeyUp(int &key, platform::ShiftState shift);
    void EReturnKeyDown(int &key, platform::ShiftState shift);
    void FormKeyDown(int &key, platform::ShiftState shift);
    void leave();

    // The question step: the next question's lines, display and accepted answers.
    void poseQuestion();

    // What a pupil types: the right answer read from the rules (a wrong one to fail),
    // then a key for the next question.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;

private:
    void answer();
    void lightFirework(int question);
    void finale();
    // While the room waits, keys go to the room itself: only the global commands act.
    void holdInput();

    PrefixRules m_rules;
    QString m_fireworkPicture;
    QString m_display; // the display line of the question, as the block gives it
    bool m_busy = true;
    kit::AnswerKeys m_answerKeys;

    platform::Image *IBack = nullptr; // the chamber wall behind everything
    platform::Label *LRumsnamn = nullptr;
    platform::Label *LVisa = nullptr;
    std::array<platform::Label *, 3> m_quest{};
    std::array<platform::Label *, 3> LLengd{};
    platform::Label *LSvar = nullptr;
    core::AnswerBox *ESvar = nullptr;
    platform::Edit *EReturn = nullptr;
    std::array<TAnimate *, 3> m_leftFire{};  // Animate1..3, bottom to top
    std::array<TAnimate *, 3> m_rightFire{}; // Animate4..6, top to bottom
    std::array<TAnimate *, 6> m_fire{};      // Animate1..6 in the order the questions light them
};

// The room's entry operation (the room table's opener) for "RTprefix1", "RTprefix2",
// "RTfoljd1" and "RTfoljd2". Returns the room, which frees itself when it closes;
// nullptr for another id.
TFPrefix *OpenPrefixRoom(const QString &id);

} // namespace rooms
