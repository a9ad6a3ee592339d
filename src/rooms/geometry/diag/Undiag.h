#pragma once
#include "rooms/geometry/diag/DiagRules.h"
#include "rooms/kit/AnswerKeys.h"
#include "rooms/kit/RoomForm.h"

#include <QPixmap>
#include <QPointer>
#include <array>

class TVexorGraph;

namespace core {
class AnswerBox;
}

namespace platform {
class Panel;
class Label;
class Edit;
class Image;
class Memo;
} // namespace platform

namespace rooms {

// The diagram room: a diagram of four values drawn by the graph control, questions about
// it in the fact box, a typed answer to each with a verdict square down the left, and
// the exit by the number of right answers. Room 23 shows bars, 48 a pie, 53 a line.
class TFDiag : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFDiag(DiagKind kind);

    // Entry: the counters, the title, the verdict pictures; the first question follows
    // once the room is shown.
    void setUp();

    DiagRules &rules() { return m_rules; }
    const DiagQuestion &currentQuestion() const { return m_current; }
    TVexorGraph *graph() const { return G1; }
    platform::Panel *graphPanel() const { return Panel9; }
    platform::Memo *factBox() const { return MFakta; }
    platform::Image *picture() const { return IBild; }
    platform::Label *answerLabel() const { return LSvar; }
    core::AnswerBox *answerBox() const { return ESvar; }
    platform::Edit *returnBox() const { return EReturn; }
    platform::Panel *verdictPanel(int i) const { return m_panel[std::size_t(i - 1)]; }
    platform::Image *verdictImage(int i) const { return m_image[std::size_t(i - 1)]; }
    // True while the room waits: there is nothing to answer.
    bool busy() const { return m_busy; }

    // Handlers, named after the events they serve.
    void ESvarKeyDown(int &key, platform::ShiftState shift);
    void ESvarKeyUp(int &key, platform::ShiftState shift);
    void EReturnKeyDown(int &key, platform::ShiftState shift);
    void FormKeyDown(int &key, platform::ShiftState shift);

    // The next question: its lines in the fact box, its accepted answers, its range.
    void poseQuestion();
    // Draws the room's diagram of the four values.
    void drawDiagram();

    // What a pupil types: the answer read from the diagram (a wrong one to fail), then
    // a key for the next question.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;

private:
    void answer();
    void leave();
    void holdInput();
    void fillAnswerSlots();

    DiagRules m_rules;
    DiagQuestion m_current;
    bool m_busy = true;
    kit::AnswerKeys m_answerKeys;
    QPixmap m_rightPicture;
    QPixmap m_wrongPicture;

    platform::Image *IBack = nullptr; // the chamber wall behind everything
    platform::Label *LRumsNamn = nullptr;
    platform::Panel *Panel9 = nullptr;
    TVexorGraph *G1 = nullptr;
    platform::Panel *Panel6 = nullptr;
    platform::Memo *MFakta = nullptr;
    platform::Panel *Panel7 = nullptr;
    platform::Image *IBild = nullptr;
    platform::Label *LSvar = nullptr;
    core::AnswerBox *ESvar = nullptr;
    platform::Edit *EReturn = nullptr;
    std::array<platform::Panel *, 5> m_panel{};
    std::array<platform::Image *, 5> m_image{};
};

// The room's entry operation (the room table's opener) for "RTdiastapel", "RTdiacirkel"
// and "RTdialinje". Returns the room, which frees itself when it closes; nullptr for
// another id.
TFDiag *OpenDiagRoom(const QString &id);

} // namespace rooms
