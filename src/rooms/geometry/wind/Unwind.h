#pragma once
#include "rooms/geometry/wind/WindRules.h"
#include "rooms/kit/AnswerKeys.h"
#include "rooms/kit/RoomForm.h"

#include <array>

class TMediaBox;

namespace core {
class AnswerBox;
}

namespace platform {
class Panel;
class Label;
class Edit;
class Image;
} // namespace platform

namespace rooms {

// The picture-question room: a picture in a media box, five questions about it of up to
// three lines each, a typed answer to each with a verdict square beside the picture, and
// the exit by the number of right answers. Room 58 asks about windows, room 6 about
// the market.
class TFWind : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFWind(WindRoom room);

    // Entry: the counters, the title and the media box; the first question follows once
    // the room is shown (posed from the event loop, so that its picture's transition runs
    // on the screen and not inside the opener).
    void setUp();

    const WindRules &rules() const { return m_rules; }
    TMediaBox *mediaBox() const { return MB1; }
    platform::Panel *hidePanel() const { return PHide; }
    platform::Label *questionLabel(int i) const { return m_quest[std::size_t(i - 1)]; }
    platform::Label *answerLabel() const { return LSvar; }
    core::AnswerBox *answerBox() const { return ESvar; }
    platform::Edit *returnBox() const { return EReturn; }
    platform::Panel *verdictPanel(int i) const { return m_panel[std::size_t(i - 1)]; }
    platform::Image *verdictImage(int i) const { return m_image[std::size_t(i - 1)]; }
    platform::Edit *secondAnswerCopy() const { return Edit1; }
    // True while a picture changes or the room waits: there is nothing to answer.
    bool busy() const { return m_busy; }

    // Handlers, named after the events they serve.
    void ESvarKeyDown(int &key, platform::ShiftState shift);
    void ESvarKeyUp(int &key, platform::ShiftState shift);
    void EReturnKeyDown(int &key, platform::ShiftState shift);
    void FormKeyDown(int &key, platform::ShiftState shift);
    void leave();

    // The next question: its lines, its accepted answers and its picture.
    void poseQuestion();

    // What a pupil types: the answer from the scene table (a wrong one to fail), then a key
    // for the next question.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;

private:
    void answer();
    // Fades the shown picture out and the named one in; false when the room was closed
    // meanwhile (the caller returns at once).
    bool changePicture(const QString &name);
    // While a picture changes or the room waits, keys go to the room itself: only the
    // global commands act.
    void holdInput();
    void fillAnswerSlots();

    WindRules m_rules;
    bool m_busy = false;
    kit::AnswerKeys m_answerKeys;

    platform::Image *IBack = nullptr; // the chamber wall behind everything
    platform::Label *LRumsNamn = nullptr;
    TMediaBox *MB1 = nullptr;
    platform::Panel *PHide = nullptr;
    std::array<platform::Label *, 3> m_quest{};
    platform::Label *LSvar = nullptr;
    core::AnswerBox *ESvar = nullptr;
    platform::Edit *EReturn = nullptr;
    std::array<platform::Panel *, 6> m_panel{};
    std::array<platform::Image *, 6> m_image{};
    platform::Edit *Edit1 = nullptr;
};

// The room's entry operation (the room table's opener) for "RTwindows" and "RTmark".
// Returns the room, which frees itself when it closes; nullptr for another id.
TFWind *OpenWindRoom(const QString &id);

} // namespace rooms
