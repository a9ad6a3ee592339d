#pragma once
#include "rooms/kit/RoomForm.h"
#include "rooms/number/head/HeadTasks.h"

#include <array>

namespace platform {
class Panel;
class Label;
class Edit;
class Image;
class Memo;
class Button;
} // namespace platform

namespace rooms {

// The mental-arithmetic room: ten written tasks of one kind, typed answers marked
// right or wrong, and the exit by the number of right answers.
class TFHead : public kit::RoomForm {
    Q_OBJECT
public:
    TFHead(const HeadSetup &setup, bool freeOrder, bool timed);

    // Task i (1..10) owns a question label, an edit box and an answer label.
    platform::Label *questionLabel(int i) const { return m_question[i - 1]; }
    platform::Edit *edit(int i) const { return m_edit[i - 1]; }
    platform::Label *answerLabel(int i) const { return m_answer[i - 1]; }
    QString taskAnswer(int i) const { return taskAnswers[i - 1]; }
    bool solved(int i) const { return solvedFlags[i - 1]; }
    int current() const { return currentTask; }
    bool freeOrder() const { return m_freeOrder; }
    HeadKind kind() const { return m_tasks.kind(); }

    // Handlers, named after the events they serve.
    void Edit1KeyDown(int &key, platform::ShiftState shift);
    void Edit1KeyPress(QChar &key);
    void KeyNer(int key);
    void hoppa(int key);
    void VeljAktEdit();
    void leave();
    void Memo1MouseDown();
    void LRumsNamnMouseDown();
    void Image1MouseMove();

    // Entry steps 3 to 7, run by OpenHeadRoom.
    void setTasks();

    // What a pupil types into the open box: the sum worked out from the question.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;

private:
    void CheckAnswer();
    void shakePicture(int tick);
    void placeTask(int i, const HeadTask &task);
    int nextUnsolved(int from, int step) const;

    HeadTasks m_tasks;
    bool m_freeOrder;
    std::array<bool, 10> solvedFlags{};
    std::array<QString, 10> taskAnswers;
    int currentTask = 1;

    std::array<platform::Label *, 10> m_question{};
    std::array<platform::Edit *, 10> m_edit{};
    std::array<platform::Label *, 10> m_answer{};
    platform::Edit *aktEdit = nullptr;
    platform::Label *aktLabel = nullptr;
    platform::Panel *Panel1 = nullptr;
    platform::Image *Image1 = nullptr;
    platform::Label *LRumsNamn = nullptr;
    platform::Memo *Memo1 = nullptr;
    platform::Memo *MejRetta = nullptr;
    platform::Button *PBStab = nullptr;
};

// The only way into the room (the room table's opener): id names the kind of task,
// limit1 and limit2 its numbers, freeOrder lets the player choose the order, timed
// starts the hourglass. Returns the room, which frees itself when it closes.
TFHead *OpenHeadRoom(const QString &id, int limit1, int limit2, int freeOrder, int timed);

} // namespace rooms
