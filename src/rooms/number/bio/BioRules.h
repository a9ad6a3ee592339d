#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace rooms {

// The rules of the cinema room without its screen: five questions about the film
// "Camel Ride", each with a still, answered with a whole number. The answers come from
// the film's own table (BioFilm.h).
class BioRules {
public:
    static constexpr int questionCount = 5;
    // Room enough for the largest answer written in groups ("400 000").
    static constexpr int answerLength = 9;
    // The last question asks about 2..5 days of riding.
    static constexpr int fewestDays = 2;
    static constexpr int mostDays = 5;

    // 0 before the first question, then 1..5.
    int question() const { return m_question; }
    bool lastQuestion() const { return m_question >= questionCount; }
    // The next question; the fifth draws its number of days from the game's generator.
    void advance();
    int days() const { return m_days; }
    void setDays(int days) { m_days = days; }

    // The accepted answers of a question (the fourth also in the written form with a
    // point between the thousands); days matters to the fifth only.
    static QStringList accepted(int question, int days);
    QStringList accepted() const { return accepted(m_question, m_days); }
    // The still shown with a question.
    static QString picture(int question);

    // The answer as it is judged: leading blanks go, a number written in groups of three
    // digits ("400 000") is read whole, and otherwise the text is cut before its last
    // blank or "P" ("6 " is "6").
    static QString judgedText(const QString &typed);
    // Right when the judged text equals an accepted answer or the master answer.
    static bool judge(const QString &typed, const QStringList &accepted, const QString &masterAnswer);

    // Whether the first bytes of a film file are those of a film the player can show: a
    // RIFF AVI file whose main header names frames and a picture size. A file cut short,
    // empty or of another kind is none.
    static bool filmHeaderSound(const QByteArray &head);
    static constexpr int filmHeaderLength = 72;

    // What a pupil types for the aim: the answer, or one surely wrong.
    QString answerFor(bool right) const;

private:
    int m_question = 0;
    int m_days = fewestDays;
};

} // namespace rooms
