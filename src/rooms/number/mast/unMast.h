#pragma once
#include "rooms/kit/RoomForm.h"
#include "rooms/number/mast/MastRules.h"

#include <QStringList>
#include <array>

namespace platform {
class Button;
class Edit;
class Image;
class Label;
class Memo;
} // namespace platform

namespace rooms {

// The code-breaking room: a secret of two or three digits, fifteen guesses, and for
// each guess the digits in the right place and the digits only in the code.
class TFMast : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFMast(int length);

    // The room's entry (the room table's opener): the rules for id, a fresh room, a
    // secret of `length` digits. The room frees itself when it closes.
    static TFMast *OpenMastRoom(const QString &id, int length);

    MastRules &rules() { return m_rules; }
    const MastRules &rules() const { return m_rules; }
    // Guess i (1..15): its box.
    platform::Edit *edit(int i) const;
    // g: the guesses scored so far, and so the index of the open box.
    int guessIndex() const { return g; }
    // The guesses and their counts as the screen shows them.
    QList<MastGuess> shownGuesses() const;

    // Handlers, named after the events they serve.
    void Edit1KeyDown(int &key, platform::ShiftState shift);
    void Edit1KeyPress(QChar &key);
    void ChangeAktEdit();
    void Image1MouseMove();

    // Entry steps after the rules: texts, the first box, the secret.
    void setUp();

    // A pupil who deduces the secret from the counts on Aim::Solve, and who keeps
    // guessing digits in places they cannot be on Aim::Fail.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;

private:
    void scoreGuess();
    void endGame();
    void addLine(platform::Memo *memo, int line, const QString &text);

    MastRules m_rules;
    int g = 0;
    platform::Edit *aktEdit = nullptr;
    QStringList m_texts; // the room's lines of the games file, L0..L3
    QStringList m_leave; // the closing lines, L0..L2

    std::array<platform::Edit *, 15> m_edits{};
    platform::Image *Image1 = nullptr;
    QWidget *Tablet = nullptr;
    platform::Label *LRumsnamn = nullptr;
    platform::Label *LnGiss = nullptr;
    platform::Label *LX = nullptr;
    platform::Label *Lnhelt = nullptr;
    platform::Label *LnSiff = nullptr;
    platform::Memo *Memo1 = nullptr;
    platform::Memo *Memo2 = nullptr;
    platform::Memo *Memo3 = nullptr;
    platform::Label *LLast = nullptr;
    platform::Label *LLeave = nullptr;
    platform::Edit *ETest = nullptr;
    platform::Button *PBStab = nullptr;
};

} // namespace rooms
