#pragma once
// What each picture of the picture-question room shows, and the answers that follow
// from it: one row per question. The data builder draws every picture from its row's
// facts and the room takes its fixed answers from the same row, so that a picture and
// the answer to its question cannot drift apart. Header only: the data builder reads
// it too, without the room's library.
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace rooms::wind {

// The two rooms by their rule-text ids.
inline const QString windowsId = QStringLiteral("RTwindows");
inline const QString marketId = QStringLiteral("RTmark");

// One thing a picture shows, by name ("floors", "price per gram") and value.
struct Fact {
    QString name;
    int value = 0;
};

struct Scene {
    QString room;        // the rule-text id of the room that asks the question
    int question = 0;    // 1..5
    QString picture;     // the picture shown while the question is asked
    QStringList answers; // the fixed accepted answers in slot order; empty: the room works them out
    QList<Fact> facts;

    // The value of a fact of the row; -1 when the row has no such fact.
    int fact(const QString &name) const
    {
        for (const Fact &f : facts)
            if (f.name == name)
                return f.value;
        return -1;
    }
};

// Fact names, shared by the builder's drawing and the room's arithmetic.
namespace facts {
inline const QString floors = QStringLiteral("floors");
inline const QString windowsPerFloor = QStringLiteral("windows per floor");
inline const QString openWindows = QStringLiteral("open windows");
inline const QString walledWindows = QStringLiteral("walled-up windows");
inline const QString paneRows = QStringLiteral("rows of panes");
inline const QString panesPerRow = QStringLiteral("panes per row");
inline const QString archPieces = QStringLiteral("pieces of the arch");
inline const QString archPieceAngle = QStringLiteral("degrees of one piece of the arch");
inline const QString widthCm = QStringLiteral("width in cm");
inline const QString heightCm = QStringLiteral("height in cm");
inline const QString answerCode = QStringLiteral("answer code");
inline const QString pricePerGram = QStringLiteral("price per gram");
inline const QString note = QStringLiteral("banknote");
inline const QString bagGrams = QStringLiteral("grams in the bag");
inline const QString weightGrams = QStringLiteral("grams of one weight");
inline const QString jars = QStringLiteral("jars");
inline const QString jarPrice = QStringLiteral("price of one jar");
} // namespace facts

// The market's second question asks the price of n grams, n drawn from this range; the
// third the change from the banknote after paying for them.
constexpr int lowestGrams = 8;
constexpr int highestGrams = 15;

inline const QList<Scene> &scenes()
{
    using namespace facts;
    static const QList<Scene> table{
        // The scribes' tower: the same number of windows on every floor.
        {windowsId, 1, QStringLiteral("zar204a"), {QStringLiteral("110")}, {{floors, 11}, {windowsPerFloor, 10}}},
        // A temple wall with a row of windows, one of them walled up with bricks long ago:
        // counted with it or without it, both counts are right.
        {windowsId, 2, QStringLiteral("zar204b"), {QStringLiteral("7"), QStringLiteral("6")},
         {{openWindows, 6}, {walledWindows, 1}}},
        // The great window of the hall: rows of panes under a half-round arch cut into
        // equal pieces, the angle of one piece written at the centre.
        {windowsId, 3, QStringLiteral("zar204c"), {QStringLiteral("13")},
         {{paneRows, 2}, {panesPerRow, 5}, {archPieces, 3}, {archPieceAngle, 60}}},
        {windowsId, 4, QStringLiteral("zar204c"), {QStringLiteral("180")},
         {{paneRows, 2}, {panesPerRow, 5}, {archPieces, 3}, {archPieceAngle, 60}}},
        // One pane with its measures.
        {windowsId, 5, QStringLiteral("zar204d"), {QStringLiteral("7200")}, {{widthCm, 120}, {heightCm, 60}}},

        // The money changer's board: prices in pounds, its name under the hiding panel.
        {marketId, 1, QStringLiteral("zar209"), {}, {{answerCode, 501}}},
        // Saffron sold by the gram; then paid for with one banknote.
        {marketId, 2, QStringLiteral("zar210"), {}, {{pricePerGram, 5}}},
        {marketId, 3, QStringLiteral("zar210a"), {}, {{pricePerGram, 5}, {note, 100}}},
        // A bag of dates on the scales and the trader's weights, all of one size.
        {marketId, 4, QStringLiteral("zar210b"), {QStringLiteral("20")}, {{bagGrams, 1000}, {weightGrams, 50}}},
        // The potter's shelf: every jar has the same price.
        {marketId, 5, QStringLiteral("zar210c"), {QStringLiteral("120")}, {{jars, 8}, {jarPrice, 15}}},
    };
    return table;
}

// The row of a question; nullptr when there is none.
inline const Scene *scene(const QString &room, int question)
{
    for (const Scene &s : scenes())
        if (s.room == room && s.question == question)
            return &s;
    return nullptr;
}

// Where the pictures go. The media box has a gold bevel of this width; each picture
// fills the box inside it.
constexpr int boxBevel = 2;
inline const QRect windowsBox(150, 45, 355, 300);
inline const QRect marketBox(110, 40, 416, 336);
// The windows room's last picture, after all five answers were right.
inline const QRect windowsEndBox(114, 200, 412, 244);
inline QSize pictureSize(const QRect &box) { return box.size() - QSize(2 * boxBevel, 2 * boxBevel); }
// The panel that hides the name of the money in the market's first picture, in the box's
// coordinates; the picture writes the name exactly under it.
inline const QRect hidePanel(328, 160, 50, 25);
inline QRect hiddenWordInPicture() { return hidePanel.translated(-boxBevel, -boxBevel); }
// The verdict squares.
constexpr int verdictSize = 54;

} // namespace rooms::wind
