#pragma once
#include <QString>

#include <optional>

namespace rooms {

// How one typed estimate was judged.
struct VinkVerdict {
    bool right = false;
    std::optional<double> value; // the estimate read as a number; nothing when it is none
};

// The rules of the angle room without its screen: six angles drawn at random up to
// the room's largest angle, each estimated in degrees; an estimate within ten degrees
// of the true size, both ends included, is right.
class VinkRules {
public:
    static constexpr int questionCount = 6;
    static constexpr int tolerance = 10;
    // The longest estimate the box takes: three digits, a decimal sign and one more digit.
    static constexpr int answerLength = 5;

    // maxAngle is 90 (room 17) or 180 (room 47); other values are brought into 10..180.
    explicit VinkRules(int maxAngle);

    int maxAngle() const { return m_maxAngle; }
    // The smallest and largest angles a draw can give: 5..90 or 10..180.
    int smallestAngle() const { return angleOfDraw(m_maxAngle, lowestDraw); }

    // 0 before the first question, then 1..6.
    int question() const { return m_question; }
    bool lastQuestion() const { return m_question >= questionCount; }
    // The next question with a new angle drawn from the game's random generator.
    void advance();
    // The current angle in whole degrees (0 before the first question).
    int angle() const { return m_angle; }
    void setAngle(int degrees) { m_angle = degrees; }
    int low() const { return m_angle - tolerance; }
    int high() const { return m_angle + tolerance; }

    // A draw r of lowestDraw..highestDraw gives the angle r * maxAngle / 360 in whole
    // degrees (r div 4 for 90, r div 2 for 180), so the smallest angle is never zero.
    static constexpr int lowestDraw = 21;
    static constexpr int highestDraw = 360;
    static int angleOfDraw(int maxAngle, int r);
    static int drawAngle(int maxAngle);

    // The estimate as a number: blanks around it are allowed, a decimal comma reads as a
    // point; anything else (signs, two numbers, nothing at all) is no number.
    static std::optional<double> readNumber(const QString &typed);
    // Right when the estimate lies within the tolerance of angle, or the text is the
    // master answer.
    static VinkVerdict judge(const QString &typed, int angle, const QString &masterAnswer);
    VinkVerdict judge(const QString &typed, const QString &masterAnswer) const { return judge(typed, m_angle, masterAnswer); }

    // What a pupil types for the aim: an estimate rounded to five degrees, or one surely
    // too far off.
    QString answerFor(bool right) const;

private:
    int m_maxAngle;
    int m_question = 0;
    int m_angle = 0;
};

} // namespace rooms
