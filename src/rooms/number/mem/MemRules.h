#pragma once
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace rooms {

// One card of the pairs game: what it shows and what that is worth. The two cards of
// a pair share their pair number (0..11).
struct MemCard {
    QString text;
    int value = 0;
    int pair = -1;
};

// What the press of a card settled before it turned anything: the pair that stood
// turned over (places 1..24), and whether it left the table or goes face down again.
struct MemSettled {
    bool any = false;
    bool matched = false;
    int first = 0;
    int second = 0;
};

// The maths-memory game: 24 cards, twelve pairs of equal value, dealt face down;
// the pupil turns two at a time and has a fixed number of tries. A pair whose two
// values are equal leaves the table; otherwise both go face down again when the
// next card is pressed.
//
// Each deal draws twelve different values, so that only a card's own partner has
// its value: a pupil who computes right always knows which card is wanted.
class MemRules {
public:
    static constexpr int places = 24;
    static constexpr int pairs = 12;
    // The longest text a card shows ("100/4", "10x10"): what fits on a card.
    static constexpr int longestText = 5;

    explicit MemRules(int tries = 32);

    // A fresh deal from the game's random generator: twelve pairs with twelve
    // different values, each card at a random place; all face down, all tries left.
    void deal();
    // A given table (tests): the card at each place 1..24.
    void setCards(const std::array<MemCard, places> &cards);

    // The card at place p (1..24), whether it is still on the table.
    const MemCard &card(int p) const;
    bool onTable(int p) const;

    // The turned cards (0: none) and whether the pair of two has been judged.
    int first() const { return m_first; }
    int second() const { return m_second; }
    bool turned(int p) const { return p >= 1 && (p == m_first || p == m_second); }
    bool judged() const { return m_judged; }

    // A press on a face-down card p: first the pair that stands turned is settled
    // (the cards leave the table or go face down), then p is turned. A press on an
    // open card, off the table or after the end does nothing. Returns what was
    // settled; turnedNow tells whether p was turned.
    MemSettled press(int p, bool *turnedNow = nullptr);
    // Settles the pair that stands turned, if any, judging it first if need be.
    MemSettled settle();
    // Whether p may be turned now (on the table, face down, the game not over).
    bool canTurn(int p) const;
    bool turn(int p);
    // Judges the two turned cards once: a try is spent; equal values clear them.
    // Returns false when there is no pair to judge (one card, or already judged).
    bool judge();
    bool lastMatched() const { return m_lastMatched; }

    int tries() const { return m_tries; }
    int triesLeft() const { return m_triesLeft; }
    // Tries left before the last judged one was spent.
    int triesBeforeLast() const { return m_triesBefore; }
    int cleared() const { return m_cleared; }
    bool won() const { return m_cleared >= places; }
    bool over() const { return won() || m_triesLeft <= 0; }

    // The value of a card's text: a whole number, or two joined by "x", "/", "+" or
    // "-". None for anything else, and for a division that does not come out even.
    static std::optional<int> valueOf(const QString &text);

private:
    std::array<MemCard, places> m_cards{};
    std::array<bool, places> m_gone{};
    int m_tries;
    int m_triesLeft;
    int m_triesBefore;
    int m_cleared = 0;
    int m_first = 0;
    int m_second = 0;
    bool m_judged = false;
    bool m_lastMatched = false;
};

} // namespace rooms
