#pragma once
#include "rooms/kit/AnswerKeys.h"
#include "rooms/kit/RoomForm.h"
#include "rooms/number/minnas/MinnasRules.h"

#include <QPointer>
#include <array>

class TClock;
class THemisphereButton;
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

// The memory room and the clock room: numbers flashed at random places and a sum,
// difference, product or quotient typed from memory (rooms 27 and 41), or five
// questions read off a clock face and a stopwatch stopped after ten seconds (room 34).
// Six tasks, a mark for each, and the exit by the number right.
class TFMinnas : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFMinnas(MinnasRoom room);

    // Entry: counters, title, marks; the opener starts the first task once the room is shown.
    void setUp();
    // The next task (t grows by 1): the numbers are flashed, or the clock question or
    // the stopwatch is set out.
    void nextTask();

    const MinnasRules &rules() const { return m_rules; }
    MinnasRules &rules() { return m_rules; }
    bool flashing() const { return m_flashing; }
    bool stopwatchRunning() const { return m_watchRunning; }
    qint64 stopwatchStart() const { return m_watchStart; }

    platform::Label *titleLabel() const { return LRumsNamn; }
    platform::Label *number(int i) const { return m_tal[std::size_t(i - 1)]; }
    platform::Label *questionLabel() const { return LQuest; }
    platform::Label *upperQuestionLabel() const { return LQuest2; }
    platform::Label *answerLabel() const { return LSvar; }
    core::AnswerBox *answerBox() const { return ESvar; }
    platform::Edit *returnBox() const { return EReturn; }
    platform::Panel *markPanel(int i) const { return m_panel[std::size_t(i - 1)]; }
    platform::Image *markImage(int i) const { return m_image[std::size_t(i - 1)]; }
    platform::Panel *clockPanel() const { return PKlockan; }
    TClock *clock() const { return Klockan; }
    platform::Panel *triesPanel() const { return PForsok; }
    platform::Label *triesLabel() const { return LForsok; }
    platform::Label *stoppedTimeLabel() const { return LStopTid; }
    THemisphereButton *startButton() const { return B1; }
    THemisphereButton *stopButton() const { return B2; }
    TMediaBox *mediaBox() const { return MB1; }

    // Handlers, named after the events they serve.
    void ESvarKeyDown(int &key, platform::ShiftState shift);
    void ESvarKeyUp(int &key, platform::ShiftState shift);
    void EReturnKeyDown(int &key, platform::ShiftState shift);
    void FormKeyDown(int &key, platform::ShiftState shift);
    void rett();
    void fel();
    void B1Click();
    void B2Click();
    void B3Click();
    void leave();
    void friMem();
    void Image1MouseDown();
    void MB1MouseMove();

    // What a pupil does: types the answer (or one surely wrong) once the numbers have
    // gone, presses a key for the next task, starts the watch and stops it at ten seconds
    // (or at once, to fail).
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool memoryRoom() const { return m_rules.room() != MinnasRoom::Clock; }
    void flashNumbers();
    void setUpClockQuestion();
    void setUpStopwatch();
    void askForAnswer();
    void answer();
    void showTries();
    void setMark(int task, bool right);
    // Keys go to the room itself while nothing is to be typed: only global commands act.
    void holdInput();

    MinnasRules m_rules;
    bool m_flashing = false;
    kit::AnswerKeys m_answerKeys;
    bool m_watchRunning = false;
    bool m_clockHidden = false;
    qint64 m_watchStart = 0;
    int m_cursor = 0; // the line after the key of the room's block in geom.txt
    QString m_right, m_wrong; // the mark pictures

    platform::Image *IBack = nullptr;
    platform::Label *LRumsNamn = nullptr;
    std::array<platform::Label *, 3> m_tal{};
    platform::Label *LQuest = nullptr;
    platform::Label *LQuest2 = nullptr;
    platform::Label *LSvar = nullptr;
    core::AnswerBox *ESvar = nullptr;
    platform::Edit *EReturn = nullptr;
    std::array<platform::Panel *, 6> m_panel{};
    std::array<platform::Image *, 6> m_image{};
    platform::Panel *PKlockan = nullptr;
    TClock *Klockan = nullptr;
    platform::Panel *PForsok = nullptr;
    platform::Label *LForsok = nullptr;
    platform::Label *LStopTid = nullptr;
    THemisphereButton *B1 = nullptr;
    THemisphereButton *B2 = nullptr;
    TMediaBox *MB1 = nullptr;
};

// The room's entry operation (the room table's opener): the rules for id, then the
// room the id names with its first task. Returns the room, which frees itself when it
// closes.
TFMinnas *OpenMinnasRoom(const QString &id);

} // namespace rooms
