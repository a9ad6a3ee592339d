#pragma once
#include "rooms/geometry/area/AreaRules.h"
#include "rooms/kit/RoomForm.h"
#include "platform/Controls.h"

#include <array>
#include <memory>

class TAnimate;
class TMediaBox;

namespace core {
class AnswerBox;
}
namespace platform {
class Timer;
}

namespace rooms {

// The picture a figure is drawn on: the room's background, and over it the figure in
// the room's pen, drawn when the picture is painted, so that its lines are as sharp as
// the screen can show them.
class TFigureImage : public platform::Image {
    Q_OBJECT
public:
    explicit TFigureImage(QWidget *parent = nullptr);
    void setDrawing(const AreaDrawing &drawing);
    const AreaDrawing &drawing() const { return m_drawing; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AreaDrawing m_drawing;
};

// The area room: a short series of questions on one figure (its name, lengths,
// perimeter, area), a powder column for every right answer, and at the end the fuse:
// the columns burn one after the other and, when every answer was right, the cannon
// blasts the way on.
class TFArea : public kit::RoomForm {
    Q_OBJECT
public:
    // Where the room stands in its series.
    enum class Phase {
        Question, // the answer box is open
        Answered, // the answer was judged; a key brings the next question or the end
        Ready,    // the end text is up; a key lights the fuse
        Burning,  // the fuse and the columns burn, the cannon fires, the stone falls
        Leave,    // the end text is up; a key or a click leaves the room
    };

    explicit TFArea(AreaFigure figure);

    // Entry: the counters, the title, question 1.
    void setUp();

    const AreaRules &rules() const { return m_rules; }
    Phase phase() const { return m_phase; }
    int questionNumber() const { return m_question; }
    const AreaQuestion &current() const { return m_current; }
    // The five figure labels' texts as shown (empty for a hidden label).
    QStringList labelTexts() const;
    // The three question lines as shown.
    QStringList questionTexts() const;

    // Handlers, named after the events they serve.
    void ESvarKeyDown(int &key, platform::ShiftState shift);
    void ESvarKeyPress(QChar &key);
    void EReturnKeyDown(int &key, platform::ShiftState shift);
    void ELeaveKeyDown(int &key, platform::ShiftState shift);
    void ELeaveKeyPress(QChar &key);
    void EDoStenEnter();
    void ELeaveEnter();
    void leaveClick();
    void IBildMouseMove();

    // The question step: the next question's lines, figure and answers.
    void nextQuestion();
    // Answer test on Enter: judges the typed text once.
    void answerTest();
    void rett();
    void leave();

    // What a pupil does next: the answer worked out from the figure's labels and the
    // question lines, a key to go on, a key to light the fuse or to leave.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;

private:
    void showQuestion();
    void placeLabel(platform::Label *label, const AreaLabel &place);
    void showAnswerLine();
    void showVerdict(bool right);
    void startEnding();
    void lightFuse();
    void columnFrame(int column);
    void bombFrame();
    void stoneFrame();
    void openPassage();
    void focusOn(QWidget *box);
    // A key that means "go on": not a command of the game's keys, not a shift key alone.
    static bool isGoOnKey(int key, platform::ShiftState shift);

    AreaRules m_rules;
    AreaQuestion m_current;
    Phase m_phase = Phase::Question;
    int m_question = 0;
    bool m_fuseLit = false;
    bool m_stoneStarted = false;
    bool m_passageOpen = false;
    QString m_leaveSolved; // the two end texts, read when the end begins
    QString m_leaveShort;

    platform::Panel *PBack = nullptr;
    TFigureImage *IBild = nullptr;
    platform::Label *LRumsNamn = nullptr;
    std::array<platform::Label *, 5> LTriang{};
    platform::Label *LQuest = nullptr;
    platform::Label *LQuest2 = nullptr;
    platform::Label *LQuest3 = nullptr;
    platform::Label *LSvar = nullptr;
    core::AnswerBox *ESvar = nullptr;
    platform::Edit *EReturn = nullptr;
    platform::Edit *ELeave = nullptr;
    platform::Edit *EDoSten = nullptr;
    std::array<TAnimate *, 6> Animated{};
    TAnimate *ABomb = nullptr;
    TAnimate *ASten = nullptr;
    TMediaBox *MB1 = nullptr;
    platform::Button *PBStab = nullptr;
    platform::Timer *Timer1 = nullptr;
};

// The only way into the room (the room table's opener): id is the rule-text id that
// names the figure. Returns the room, which frees itself when it closes.
TFArea *OpenAreaRoom(const QString &id);

} // namespace rooms
