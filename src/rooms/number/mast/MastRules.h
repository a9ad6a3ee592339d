#pragma once
#include <QList>
#include <QString>

namespace rooms {

// What a guess scores: digits right in the right place, and digits that are in the
// code but stand elsewhere (each digit of the code counted once).
struct MastScore {
    int full = 0;
    int digitOnly = 0;
    bool operator==(const MastScore &other) const = default;
};

// One guess as the room lists it.
struct MastGuess {
    QString guess;
    MastScore score;
};

// The code-breaking game: a secret of 2 or 3 digits (repeats allowed), 15 guesses,
// and after each guess its two counts. The secret comes from the game's one
// random generator.
class MastRules {
public:
    static constexpr int maxGuesses = 15;

    explicit MastRules(int length = 2);

    int length() const { return m_length; }
    // Each digit uniform in 0..9, drawn independently.
    void draw();
    void setCode(const QString &code) { m_code = code; }
    const QString &code() const { return m_code; }

    // Scores the next guess (it must have the code's length) and counts it.
    MastScore guess(const QString &text);
    // Guesses scored so far.
    int guessesMade() const { return int(m_history.size()); }
    const QList<MastGuess> &history() const { return m_history; }
    // Broken, or the fifteenth guess scored.
    bool over() const;
    // The exit once over: "up" broken, "left" the last guess one digit short of
    // breaking it, "down" otherwise.
    QString exitWord() const;

    static MastScore score(const QString &code, const QString &guess);
    // Whether the guess box takes a typed character: digits, and with letters allowed
    // (test mode's one-letter code) anything; never a comma, a minus or a full stop
    // unless letters are allowed, never anything above '9' without them.
    static bool charAllowed(QChar c, bool lettersAllowed);

    // The code breaker: a code of the given length that could be the secret after
    // the guesses shown so far (the first in counting order), empty if none could.
    static QString consistentGuess(int length, const QList<MastGuess> &shown);

private:
    int m_length;
    QString m_code;
    QList<MastGuess> m_history;
};

} // namespace rooms
