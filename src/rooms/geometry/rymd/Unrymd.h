#pragma once
#include "rooms/geometry/rymd/RymdRules.h"
#include "rooms/kit/RoomForm.h"

#include <QImage>
#include <array>

class TMediaBox;

namespace platform {
class Edit;
class Image;
class Label;
class Memo;
class Panel;
} // namespace platform

namespace core {
class AnswerBox;
}

namespace rooms {

// The figures and solids room: a plane figure, a solid, the cube puzzle or the king's
// gold in the media box, a question about it below, the answer typed into the box and
// a verdict square for each question beside the picture.
class TFRymd : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFRymd(RymdRoom room);

    const RymdRules &rules() const { return m_rules; }
    // 0 before the first question, then 1 .. questionCount.
    int questionNumber() const { return m_question; }
    // The picture the media box shows now.
    QImage shownPicture() const;

    TMediaBox *MB1 = nullptr;
    platform::Label *LRumsNamn = nullptr;
    platform::Label *LQuest = nullptr;
    platform::Label *LQuest2 = nullptr;
    platform::Label *LSvar = nullptr;
    platform::Panel *PFakta = nullptr;
    platform::Memo *MFakta = nullptr;
    platform::Label *LLengd1 = nullptr;
    platform::Label *LLengd2 = nullptr;
    core::AnswerBox *ESvar = nullptr;
    platform::Edit *EReturn = nullptr;
    platform::Panel *panel(int i) const { return m_panels[std::size_t(i - 1)]; }
    platform::Image *verdictImage(int i) const { return m_images[std::size_t(i - 1)]; }

    // Entry: the counters, the title, the verdict pictures, the first question.
    void setUp();
    // Question step: the next question's picture, lines and accepted answers.
    void askQuestion();

    // Handlers, named after the events they serve.
    void ESvarKeyDown(int &key, platform::ShiftState shift);
    void EReturnKeyDown(int &key, platform::ShiftState shift);
    void FormKeyDown(int &key, platform::ShiftState shift);
    void MB1Click();
    void leave();

    // What a pupil does next: the answer to the question shown, then a key for the next.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;

private:
    QString line(int k) const;
    void showLines(const RymdQuestion &q);
    void showPicture(const RymdQuestion &q);
    void showFacts();
    void placeLengthLabels();
    void setAccepted(const RymdQuestion &q);
    QStringList acceptedSlots() const;
    void answer();
    void rett();
    void fel();
    QImage picture(const QString &name);

    RymdRules m_rules;
    int m_question = 0;
    int m_cursor = 0;
    QImage m_right;
    QImage m_wrong;
    QImage m_figurePicture; // the plane figures are drawn anew for each question

    platform::Image *IBack = nullptr;
    std::array<platform::Panel *, 6> m_panels{};
    std::array<platform::Image *, 6> m_images{};
};

// Draws the plane figures of a question of the plane-figure room on its sheet.
QImage drawPlaneFigures(const QImage &sheet, int question);

// The room's entry: ruleTextId := id, the rules screen, the form and its first
// question. Returns the room (it frees itself when it closes); nullptr for an id that
// names no room of this screen.
TFRymd *OpenRymdRoom(const QString &id);

} // namespace rooms
