#pragma once
#include "rooms/kit/RoomForm.h"
#include "rooms/number/nim/NimRules.h"

#include <QStringList>
#include <array>

class TLabelEffect;

namespace platform {
class Button;
class Edit;
class Image;
class Label;
class Panel;
class Timer;
} // namespace platform

namespace rooms {

// The take-away game against the computer: three heaps of stones, the player moves
// first, and whoever takes the last stone goes up.
class TFNim : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFNim(int level);

    // The room's entry (the room table's opener): the rules for id, a fresh room at the
    // computer's level, heaps dealt. The room frees itself when it closes.
    static TFNim *Rum(const QString &id, int level);

    // The game as it stands, for the player's view and for tests.
    NimRules &rules() { return m_rules; }
    const NimRules &rules() const { return m_rules; }
    bool playersTurn() const { return m_playersTurn; }
    // Stones are moving, or the computer is thinking: no input counts.
    bool busy() const;
    bool thinking() const;
    // The stone k (1..7) of heap (0..2) as the screen shows it.
    platform::Panel *stone(int heap, int k) const;
    // Shows the heaps as the rules object holds them (after dealing, or a test's setHeaps).
    void showHeaps();

    // Handlers, named after the events they serve.
    void FormCreate();
    void EFing1KeyDown(int &key, platform::ShiftState shift);
    void EFing1KeyUp(int &key, platform::ShiftState shift);
    void EFing1KeyPress(QChar &key);
    void EFing1Enter();
    void EFing2KeyDown(int &key, platform::ShiftState shift);
    void EFing2KeyUp(int &key, platform::ShiftState shift);
    void EFing2KeyPress(QChar &key);
    void Click(QChar letter);
    void B1Click() { Click(QLatin1Char('A')); }
    void B8Click() { Click(QLatin1Char('B')); }
    void B15Click() { Click(QLatin1Char('C')); }
    void TMoveTimer();
    void Timer1Timer();
    void Image1MouseMove();
    void leave();

    // A pupil who plays the heaps without a fault on Aim::Solve, and who hands the
    // computer the last stone on Aim::Fail.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;

private:
    void dealHeaps();
    void chooseHeap(int heap);
    void badInput();
    void resetInputs();
    void startMove(NimMove move);
    void playerToMove();
    void useFocus(QWidget *box);
    QString text(int k) const { return m_texts.value(k); }

    NimRules m_rules;
    bool m_playersTurn = true;
    // The move under way: its heap, the stones still to go, and whose it is.
    int m_heap = -1;
    int m_remaining = 0;
    bool m_playerMoving = false;
    bool m_playerTookLast = false;
    QStringList m_texts; // the room's lines of the games file, L0..L8

    std::array<platform::Panel *, 19> m_stones{};
    std::array<TLabelEffect *, 3> m_letters{};
    platform::Image *Image1 = nullptr;
    platform::Label *LRumsNamn = nullptr;
    platform::Label *LQuest1 = nullptr;
    platform::Label *LQuest2 = nullptr;
    platform::Label *LFel = nullptr;
    platform::Label *LHog = nullptr;
    platform::Label *LAntal = nullptr;
    platform::Label *LGradText = nullptr;
    platform::Label *LGrad = nullptr;
    platform::Edit *EFing1 = nullptr;
    platform::Edit *EFing2 = nullptr;
    platform::Edit *EPaus = nullptr;
    platform::Button *PBStab = nullptr;
    platform::Timer *TMove = nullptr;
    platform::Timer *Timer1 = nullptr;
};

} // namespace rooms
