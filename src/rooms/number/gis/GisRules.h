#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace rooms {

// The words the clues are built from, as the room's text lines give them.
struct GisWords {
    QString below;      // before a clue whose value is below the secret ("X is larger than")
    QString above;      // before a clue whose value is above it ("X is smaller than")
    QString square;     // before a number to be squared
    QString cube;       // before a number to be cubed
    QString root;       // before a number whose square root is meant
    QStringList quantities; // the seven known quantities, in the order of knownQuantity()
};

// One clue as the room writes it.
struct GisClue {
    enum class Relation { Below, Above, Same, None };
    int kind = -1;         // the drawn kind 0..13; -1: no clue could be drawn
    QString expression;    // the expression without its prefix
    int value = 0;         // what the expression is worth
    Relation relation = Relation::None;
    QString text;          // what the clue label shows: the prefix and the expression, or "?"
};

// How a guess compares with the secret.
enum class GisVerdict { Smaller, Larger, Right };

// The number-guessing game: a secret whole number 0..upper-1, twelve guesses, and
// before each guess a clue: an expression whose value lies strictly between the limits
// known so far, said to be below or above the secret. The clues and guesses narrow the
// limits; the numbers come from the game's one random generator.
class GisRules {
public:
    static constexpr int maxGuesses = 12;
    static constexpr int knownQuantities = 7;

    explicit GisRules(int upper = 1000);

    // A new game: the secret uniform in 0..upper-1, the limits 0 and upper.
    void start();
    // A new game with a chosen secret (clamped to 0..upper-1).
    void start(int secret);
    int secret() const { return m_secret; }
    int lower() const { return m_lower; }
    int upper() const { return m_upper; }
    int startUpper() const { return m_startUpper; }
    // Guesses judged so far: the index of the next one.
    int guessesMade() const { return m_guesses; }
    // Found, or the twelfth guess judged.
    bool over() const { return m_won || m_guesses >= maxGuesses; }
    bool won() const { return m_won; }

    // The next clue: drawn again until its value lies strictly between the limits; the
    // limit on its side moves to it. When no whole number lies strictly between the
    // limits (only the secret is left) the clue is "?" and says nothing.
    GisClue nextClue(const GisWords &words);
    // Judges a guess and narrows the limits by it (they never widen).
    GisVerdict guess(int value);

    // The value of known quantity j (1..7).
    static int knownQuantity(int j);
    // x rounded to the nearest whole number, a half to the even neighbour.
    static int roundHalfEven(double x);
    // The guess a typed text stands for: the master answer counts as the secret;
    // otherwise the leading digits. False when the text holds no number.
    static bool readGuess(const QString &typed, const QString &masterAnswer, int secret, int *value);
    // The sign label for a guess: "> X", "< X" or "= X".
    static QString signText(GisVerdict verdict);

private:
    bool drawOnce(const GisWords &words, GisClue &clue) const;

    int m_startUpper;
    int m_secret = 0;
    int m_lower = 0;
    int m_upper;
    int m_guesses = 0;
    bool m_won = false;
};

} // namespace rooms
