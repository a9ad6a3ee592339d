#pragma once
#include "rooms/geometry/vink/VinkRules.h"
#include "rooms/kit/AnswerKeys.h"
#include "rooms/kit/RoomForm.h"

#include <QPointer>
#include <array>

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

class VinkCanvas;

// The angle room: six angles drawn one after the other, each estimated in degrees; an
// estimate within ten degrees is right. Four reference angles stand beside the picture,
// a verdict square for each answer beside it, and the exit goes by the number right.
class TFVink : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFVink(int maxAngle);

    // Entry: counters, title, reference figures; the opener poses the first question
    // once the room is shown.
    void setUp();

    const VinkRules &rules() const { return m_rules; }
    VinkCanvas *picture() const { return IBig; }
    VinkCanvas *figure(int i) const { return m_figure[std::size_t(i - 1)]; }
    platform::Label *figureCaption(int i) const { return m_figureLabel[std::size_t(i - 1)]; }
    platform::Label *trueSizeLabel() const { return LFacVerde; }
    platform::Label *questionLabel() const { return LQuest1; }
    platform::Label *answerLabel() const { return LSvar; }
    core::AnswerBox *answerBox() const { return ESvar; }
    platform::Edit *returnBox() const { return EReturn; }
    platform::Panel *verdictPanel(int i) const { return m_panel[std::size_t(i - 1)]; }
    platform::Image *verdictImage(int i) const { return m_image[std::size_t(i - 1)]; }

    // Handlers, named after the events they serve.
    void ESvarKeyDown(int &key, platform::ShiftState shift);
    void ESvarKeyUp(int &key, platform::ShiftState shift);
    void EReturnKeyDown(int &key, platform::ShiftState shift);
    void FormKeyDown(int &key, platform::ShiftState shift);
    void rett();
    void fel();
    void leave();

    // The next question: a new angle, the question line, the answer box.
    void poseQuestion();

    // What a pupil types: an estimate near the angle (far off to fail), then a key for
    // the next angle.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer();
    // Keys go to the room itself while nothing is to be typed: only global commands act.
    void holdInput();

    VinkRules m_rules;
    bool m_newAngle = true;
    kit::AnswerKeys m_answerKeys;
    int m_cursor = 0; // the line after the key of the room's block in geom.txt

    platform::Image *IBack = nullptr;
    platform::Label *LRumsnamn = nullptr;
    platform::Panel *PBig = nullptr;
    VinkCanvas *IBig = nullptr;
    platform::Label *LFacVerde = nullptr;
    std::array<platform::Panel *, 4> m_figurePanel{};
    std::array<VinkCanvas *, 4> m_figure{};
    std::array<platform::Label *, 4> m_figureLabel{};
    std::array<platform::Panel *, 6> m_panel{};
    std::array<platform::Image *, 6> m_image{};
    platform::Label *LQuest1 = nullptr;
    platform::Label *LSvar = nullptr;
    core::AnswerBox *ESvar = nullptr;
    platform::Edit *EReturn = nullptr;
};

// The room's entry operation (the room table's opener): the rules for id, then six
// angles up to maxAngle degrees. Returns the room, which frees itself when it closes.
TFVink *OpenVinkRoom(const QString &id, int maxAngle);

} // namespace rooms
