#pragma once
#include "rooms/kit/RoomForm.h"
#include "rooms/number/gis/GisRules.h"

#include <QStringList>
#include <array>

namespace platform {
class Button;
class Edit;
class Image;
class Label;
} // namespace platform

namespace rooms {

// The number-guessing room: a secret number X from 0 to 999, twelve guesses, and before
// each guess a clue that X is larger or smaller than some expression.
class TFGis : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFGis(int upper);

    GisRules &rules() { return m_rules; }
    const GisRules &rules() const { return m_rules; }
    // Row i (1..12): its clue label, its answer box and its sign label.
    platform::Label *clueLabel(int i) const;
    platform::Edit *edit(int i) const;
    platform::Label *sign(int i) const;
    // k: the guesses judged so far, and so the row that is open (k + 1).
    int guessIndex() const { return k; }
    // The words the clues are built from, as the language's lines give them.
    const GisWords &words() const { return m_words; }

    // Handlers, named after the events they serve.
    void Edit1KeyDown(int &key, platform::ShiftState shift);
    void Edit1KeyPress(QChar &key);
    void ChangeAktEdit();
    void ChangeAktLabel();
    void ChangeAktSkylt();
    void Image1MouseMove();

    // Entry steps after the rules: texts, the secret, the first row and its clue.
    void setUp();
    // Places the next clue in the open row's clue label.
    void placeClue();

    // A pupil who halves what is left on Aim::Solve, and one who keeps guessing a
    // number known to be too large on Aim::Fail.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;

private:
    void guess();
    void endGame();

    GisRules m_rules;
    GisWords m_words;
    int k = 0;
    platform::Edit *aktEdit = nullptr;
    platform::Label *aktLabel = nullptr;
    platform::Label *aktSkylt = nullptr;
    QStringList m_leave; // the closing lines, L0..L2

    std::array<platform::Label *, GisRules::maxGuesses> m_labels{};
    std::array<platform::Edit *, GisRules::maxGuesses> m_edits{};
    std::array<platform::Label *, GisRules::maxGuesses> m_signs{};
    platform::Image *Image1 = nullptr;
    platform::Label *LRumsnamn = nullptr;
    platform::Label *LLeave = nullptr;
    platform::Label *LGiss = nullptr;
    platform::Label *LStorlek = nullptr;
    platform::Edit *ETest = nullptr;
    platform::Edit *ETesta = nullptr;
    platform::Button *PBStab = nullptr;
};

// The way into the room (the room table's opener): the rules for id, a fresh room with
// a secret below upper. Returns the room, which frees itself when it closes.
TFGis *OpenGisRoom(const QString &id, int upper);

} // namespace rooms
