/*
 * Filters the keys typed into an answer box and judges its text against the game's answers.
 * keyPressed refuses Enter, and any character that charAllowed rejects, by emptying the key, and
 * it capitalises letters when asked. judge strips leading blanks and writes the trimmed text back,
 * then cuts it for comparison, stores it in answerText and asks isRight.
 */
#include "core/AnswerBox.h"

#include "core/GameState.h"

namespace core {

AnswerBox::AnswerBox(QWidget *parent) : Edit(parent)
{
    connect(events(), &platform::InputEvents::keyPress, this, &AnswerBox::keyPressed);
}

bool AnswerBox::charAllowed(QChar ch, bool lettersAllowed, const QString &extra)
{
    if (ch == QChar(8))
        return true; // Backspace
    if (lettersAllowed || extra.contains(ch))
        return true;
    // Below ':' lie the digits, space and most punctuation: '7' and '/' pass, while ',' passes
    // only when extra holds it.
    return ch.unicode() < ':' && ch != QLatin1Char(',') && ch != QLatin1Char('-') && ch != QLatin1Char('.');
}

QString AnswerBox::judgedText(const QString &typed, int cut)
{
    qsizetype start = 0;
    while (start < typed.size() && typed.at(start) == QLatin1Char(' '))
        ++start;
    QString text = typed.mid(start);
    if (cut > 0 && text.size() > cut)
        text.truncate(cut);
    return text;
}

bool AnswerBox::isRight(const QString &text, int slotCount)
{
    const GameState &gs = gameState();
    if (!gs.masterAnswer.isEmpty() && text == gs.masterAnswer)
        return true;
    // Slots past acceptedAnswerCount are never read, whatever slotCount asks for.
    for (int n = 1; n <= slotCount && n <= GameState::acceptedAnswerCount; ++n) {
        const ShortString<50> &given = gs.acceptedAnswer(n);
        if (given != kEmptyAnswer && text == given)
            return true;
    }
    return false;
}

bool AnswerBox::judge(int cut, int slotCount)
{
    const QString whole = judgedText(text());
    setText(whole);
    // With "  42abc" typed and cut 2, the box keeps "42abc" and "42" is judged.
    const QString judged = judgedText(whole, cut);
    gameState().answerText = judged;
    return isRight(judged, slotCount);
}

void AnswerBox::keyPressed(QChar &key)
{
    if (key == QChar(13) || key == QChar(10)) {
        key = QChar();
        return;
    }
    const bool letters = m_lettersAlways || gameState().lettersAllowed != 0;
    if (!charAllowed(key, letters, m_extra)) {
        key = QChar();
        return;
    }
    if (m_upper && key.isLower())
        key = key.toUpper();
}

} // namespace core
