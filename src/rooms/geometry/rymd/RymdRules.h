#pragma once
#include "rooms/geometry/rymd/RymdShapes.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace rooms {

// The four rooms of the figures and solids screen.
enum class RymdRoom { Figures, Solids, Cube, Gold };

// Which entry of the room's block each question line shows.
struct RymdLines {
    static constexpr int hidden = -1; // the label is hidden
    static constexpr int keep = -2;   // the label keeps what it shows
    int lower = 0;        // LQuest
    int upper = hidden;   // LQuest2
};

// One question as the room poses it.
struct RymdQuestion {
    int number = 0;
    QString picture;      // shown in the media box; empty: the room draws plane figures
    RymdLines lines;
    int answerCode = 0;   // answers from the answer-word table (code, number); 0: fixed
    QStringList fixed;    // the fixed answers in slot order
    bool digitsOnly = false;   // the box takes numbers only
    bool anyAnswer = false;    // every answer counts (the last question of the gold)
    bool lengthLabels = false; // the cube's edges are measured beside the picture
    bool clickForHelp = false; // a click on the picture tells where the cube comes from
};

// How one typed answer was judged.
struct RymdVerdict {
    bool right = false;
    QString judged; // the text compared (and echoed)
};

// The rules of the figures and solids room without its screen: the questions of each
// room in order, what each shows and accepts, how a typed answer is read, and what a
// visit's count of right answers means.
class RymdRules {
public:
    // The longest answer the box takes; every stored answer of every language fits.
    static constexpr int answerLength = 30;

    explicit RymdRules(RymdRoom room);
    // The room a rule-text id names; nothing for another id.
    static std::optional<RymdRoom> roomOf(const QString &ruleTextId);

    RymdRoom room() const { return m_room; }
    QString ruleTextId() const;
    // The questions of a visit (the room's requiredCount).
    int questionCount() const;
    // The answer code the room reads (riddleNumber).
    int answerCode() const;
    const RymdQuestion &question(int number) const;

    QString rightPicture() const;
    QString wrongPicture() const;
    // A right answer fizzes in the figure and solid rooms.
    bool fizzOnRight() const { return m_room == RymdRoom::Figures || m_room == RymdRoom::Solids; }

    // The accepted answers of a question in a language, in slot order.
    QStringList accepted(int number, const QString &language) const;

    // The answer as it is compared when the whole does not match: leading blanks off,
    // then cut before its last space, so that a word after a number ("600 kg") drops.
    static QString cutAnswer(const QString &typed);
    // Right when the whole text (a name of two words, "CIRCLE SECTOR") or its cut equals
    // an accepted answer or the master answer. Letters count in capitals, a word typed
    // with or without its accents matches, and a number written in groups of three
    // ("1 600 000") counts as the number. anyAnswer: every text with a letter or digit.
    static RymdVerdict judge(const QString &typed, const QStringList &accepted, const QString &masterAnswer,
                             bool anyAnswer = false);

    // The exit word for a visit's right answers ("up", "left" or "down").
    QString exitDirection(int correct) const;
    // The room the player is put in before the result screen moves him down: a figure
    // or solid room without a single right answer sends him back to where those begin.
    // 0: the room number stays.
    int fallbackRoom(int correct) const;

    // What a pupil types for the aim: a right answer that survives the box and the
    // judging, or one that is surely wrong.
    QString answerFor(int number, const QString &language, bool right) const;

private:
    RymdRoom m_room;
    QList<RymdQuestion> m_questions;
};

} // namespace rooms
