#pragma once
#include <QString>
#include <QStringList>

namespace core {

// The answer words of riddles and word questions, per language, held by the program.
// An entry is found by its answer code (501 and up) and question number (from 1) and
// holds up to four accepted answers in slot order; an empty answer leaves its slot empty.
class AnswerWords {
public:
    static constexpr int maxAnswers = 4;

    // The answers of one entry in one language; empty when the language lacks it.
    static QStringList answers(const QString &language, int code, int question);
    // Every (code, question) the table holds, in the table's order.
    static QList<QPair<int, int>> entries();
    // The seven language codes of the table.
    static QStringList languages();
};

// Empties the seven accepted-answer slots (to the empty mark) and fills them from the
// entry (code, question) of the current language, from the first slot on. A language or
// an entry the table lacks leaves every slot empty.
void loadAnswers(int code, int question);

} // namespace core
