#pragma once
#include "platform/Controls.h"

namespace core {

// The box a typed answer goes into, in every room and corridor that takes one. It
// lets through only what the game allows: any character while lettersAllowed is 1,
// otherwise digits and the other characters below ':' except comma, minus and full
// stop (a room may allow some of those back, say the minus of a negative answer).
// Enter is never typed into it (the screen's key-down handler acts on Enter), nor is
// Alt+letter (the platform's keys see to that).
class AnswerBox : public platform::Edit {
    Q_OBJECT
public:
    explicit AnswerBox(QWidget *parent = nullptr);

    // Letters are turned into capitals as they are typed.
    void setUpperCase(bool on) { m_upper = on; }
    bool upperCase() const { return m_upper; }
    // Characters let through even when letters are not allowed (for example "-" or ",.").
    void setExtraCharacters(const QString &characters) { m_extra = characters; }
    // Letters let through whatever lettersAllowed says (a box for words).
    void setLettersAlways(bool on) { m_lettersAlways = on; }

    // The filter as a rule of its own.
    static bool charAllowed(QChar ch, bool lettersAllowed, const QString &extra = QString());
    // The answer as it is judged: leading blanks removed (repeatedly), trailing ones kept;
    // with cut > 0 a text of more than cut characters counts by its first cut characters.
    static QString judgedText(const QString &typed, int cut = 0);
    // Whether text is right: it equals masterAnswer or one of the accepted-answer
    // slots 1..slotCount that is not empty.
    static bool isRight(const QString &text, int slotCount = 7);

    // Judges what the box holds: puts the text without its leading blanks back into
    // the box, stores the judged text in answerText and compares it (see isRight).
    bool judge(int cut = 0, int slotCount = 7);

private:
    void keyPressed(QChar &key);

    bool m_upper = false;
    bool m_lettersAlways = false;
    QString m_extra;
};

} // namespace core
