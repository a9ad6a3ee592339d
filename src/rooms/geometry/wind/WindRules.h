#pragma once
#include "rooms/geometry/wind/WindScenes.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace rooms {

// The two rooms that ask questions about pictures.
enum class WindRoom { Windows, Market };

// How one typed answer was judged.
struct WindVerdict {
    bool right = false;
    QString judged; // the text that was compared, as the room echoes it
};

// The rules of the picture-question room without its screen: the five questions of a
// visit in order, the picture and the question lines of each, the accepted answers,
// and how a typed answer is read. Fixed answers come from the scene table; the market's
// weight is drawn from the game's random generator.
class WindRules {
public:
    static constexpr int questionCount = 5;
    // The longest answer the box takes: every accepted answer of every language fits.
    static constexpr int answerLength = 20;

    explicit WindRules(WindRoom room);
    // The room a rule-text id names; nothing for another id.
    static std::optional<WindRoom> roomOf(const QString &ruleTextId);

    WindRoom room() const { return m_room; }
    QString ruleTextId() const;
    // 0 before the first question, then 1..5.
    int question() const { return m_question; }
    bool lastQuestion() const { return m_question >= questionCount; }
    // Moves on to the next question; the market's second one draws the weight.
    void advance();
    // The grams the market's second question asks about (0 until drawn).
    int grams() const { return m_grams; }
    void setGrams(int grams) { m_grams = grams; }
    // lowestGrams..highestGrams: 1 + a random number below 15, drawn again while 7 or less.
    static int drawGrams();

    const wind::Scene &scene() const;
    QString picture() const { return scene().picture; }
    // The three question lines (LQuest1..3) from the room's block of lines, where line(k)
    // is entry k of the block; a null text leaves its label hidden.
    QStringList questionLines(const std::function<QString(int)> &line) const;
    // The entry of the block that asks a pupil to press a key for the next question.
    int pressKeyLine() const;
    // Whether the question takes letters (the name of the money); else digits only.
    bool lettersAllowed() const;
    // The accepted answers of the question in a language, in slot order.
    QStringList accepted(const QString &language) const;
    // The code and question of the answer-word table the question reads; 0 when its
    // answers are not words.
    int answerCode() const;

    // What the pupil sees after answering: verdict pictures and the room's sounds.
    QString rightPicture() const;
    QString wrongPicture() const;

    // The answer as it is compared: leading blanks off, then cut before its last space,
    // so that a unit written after the number ("75 g") is left out.
    static QString cutAnswer(const QString &typed);
    // Right when the whole text (a name of two words) or its cut equals one of the
    // accepted answerSlots or the master answer. Letters count in capitals; a word typed with
    // accents also matches a slot that holds it without them.
    static WindVerdict judge(const QString &typed, const QStringList &answerSlots, const QString &masterAnswer);

    // What a pupil types for the aim: a right answer, or one that is surely wrong.
    QString answerFor(const QString &language, bool right) const;

private:
    WindRoom m_room;
    int m_question = 0;
    int m_grams = 0;
};

} // namespace rooms
