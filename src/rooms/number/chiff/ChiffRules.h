#pragma once
#include <QChar>
#include <QList>
#include <QString>

namespace rooms {

// What one guess did: how many places of the word it uncovered (0 is a miss).
struct ChiffGuess {
    int hits = 0;
    bool solved = false;
    bool over = false; // solved, or no tries left
};

// The cipher room's game: a secret word shown as numbers, one per letter, and letters
// guessed one at a time until the word stands whole or the tries run out. Level 1 writes
// A as 1, B as 2 ... (the letter's Windows-1252 code less 64); level 2 adds a hidden
// offset (A is 101), which the pupil works out from the letters already found.
//
// A space in a word (some French words have one) is shown as a gap: it has no number,
// needs no guess and costs no tries, since no key could ever guess it.
class ChiffRules {
public:
    // The answer-word code of a level's words: 515 for level 1, 516 for level 2.
    static constexpr int riddleBase = 514;
    static int riddleFor(int level) { return riddleBase + level; }
    // The most words a language holds for a level (question numbers 1..8).
    static constexpr int maxVariants = 8;
    // Every guess costs a try: two per letter, and one more.
    static int triesFor(const QString &word);

    // The number a letter is written as at the level.
    static int number(QChar letter, int level);
    // The numbers line: each letter's number and a space after it; a space of the word
    // stands as a wide gap.
    static QString numbersText(const QString &word, int level);
    // Whether a typed character is a letter the room takes as a guess: any letter that
    // the game's character set holds, so that Å, Ö, Æ, Ð, Þ and the accented letters of
    // every language can be guessed as well as A..Z.
    static bool takes(QChar typed);
    // The guess a typed character stands for: its capital.
    static QChar guessOf(QChar typed);
    // How many words a language holds for the level: the variants are 1..this.
    static int variants(const QString &language, int level);

    void start(const QString &word, int level);

    const QString &word() const { return m_word; }
    int level() const { return m_level; }
    int triesLeft() const { return m_tries; }
    // The letters still hidden (a letter that occurs twice counts twice).
    int hidden() const;
    bool solved() const;
    bool over() const { return solved() || m_tries <= 0; }
    // Place i of the word (from 0): found, or a space, which is never hidden.
    bool shown(int i) const;

    // The placeholder line: two characters per place of the word, the letter when it is
    // found, else "X", then a space; a space of the word is a blank.
    QString placeholders() const;
    // The same line with every letter in place: the word as a pupil should learn it.
    QString wholeLine() const;

    // A guess: every place that holds the letter is uncovered. The master code uncovers
    // the whole word. Each guess costs one try, a repeated letter as well; a guess after
    // the game is over changes nothing.
    ChiffGuess guess(QChar letter, bool master = false);

private:
    QString m_word;
    int m_level = 1;
    int m_tries = 0;
    QList<bool> m_shown;
};

} // namespace rooms
