#pragma once
#include "rooms/kit/RoomForm.h"
#include "rooms/number/chiff/ChiffRules.h"

namespace platform {
class Edit;
class Image;
class Label;
class Panel;
} // namespace platform

namespace rooms {

// The cipher room: a secret word written as numbers, one per letter, and the pupil
// guesses its letters one key at a time, with two tries per letter and one more.
class TFChiff : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFChiff(int level);

    // The way in (the room table's opener): the rules for id, then a fresh room with a
    // word of the level. The room frees itself when it closes.
    static TFChiff *Rum(const QString &id, int level);

    // Entry steps after the rules: the picture, the texts and the task of the level.
    void setUp();
    // Poses word at the room's level in place of the drawn one (a test's fixed word).
    void poseWord(const QString &word);

    ChiffRules &rules() { return m_rules; }
    const ChiffRules &rules() const { return m_rules; }
    int level() const { return m_level; }
    platform::Edit *answerBox() const { return ESvar; }

    // Handlers, named after the events they serve.
    void ESvarKeyDown(int &key, platform::ShiftState shift);
    void ESvarKeyPress(QChar &key);
    void ESvarEdited(const QString &text);
    void FX1Click();
    void FX1MouseMove();

    // A pupil who reads each number as its letter on Aim::Solve, and one who keeps
    // guessing letters the word lacks on Aim::Fail.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showTask();
    void guess(QChar typed);
    void endGame();
    void speakHint();
    void fitLine(platform::Label *label, int pixels, int width);

    ChiffRules m_rules;
    int m_level = 1;
    int m_hits = 0; // places uncovered so far: the placeholder line's colour moves on with each

    platform::Image *FX1 = nullptr;
    platform::Label *LRumsNamn = nullptr;
    platform::Label *LChiff = nullptr;
    platform::Panel *Panel1 = nullptr;
    platform::Label *LChar = nullptr;
    platform::Label *LTrials = nullptr;
    platform::Label *LnTrials = nullptr;
    platform::Label *Label1 = nullptr;
    platform::Edit *ESvar = nullptr;
};

} // namespace rooms
