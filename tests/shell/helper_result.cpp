/*
 * Test helpers for the result and map screens: two position tables computed row by row, a runner
 * for a named modal screen that closes whatever the action leaves open, mouse and key input sent
 * through the stage's window, and parsers for time texts and recorded sound paths. The input
 * helpers first map form coordinates onto the stage, so each event reaches whatever widget lies
 * under that point. Nothing here holds state between calls.
 */
#include "helper_result.h"

#include "platform/Form.h"
#include "platform/SoundOutput.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace resulttest {

QPoint resultTable(int r)
{
    // Each row adds fixed gaps after certain indices; e.g. r=5 gives 36*5-4+40 = 216, so (216,
    // 400), and r=12 gives 432-4+120 = 548.
    if (r >= 1 && r <= 12)
        return {36 * r - 4 + (r > 4 ? 40 : 0) + (r > 8 ? 40 : 0) + (r > 11 ? 40 : 0), 400};
    if (r >= 13 && r <= 24)
        return {36 * (r - 12) + 16 + (r > 17 ? 40 : 0) + (r > 19 ? 40 : 0), 355};
    if (r >= 25 && r <= 34)
        return {36 * (r - 24) + 52 + (r > 25 ? 35 : 0) + (r > 29 ? 35 : 0) + (r > 31 ? 25 : 0), 310};
    if (r >= 35 && r <= 42)
        return {36 * (r - 34) + 88 + (r > 35 ? 26 : 0) + (r > 38 ? 30 : 0), 265};
    if (r >= 43 && r <= 50)
        return {34 * (r - 42) + 95 + 25 + (r > 47 ? 25 : 0), 225};
    if (r >= 51 && r <= 56)
        return {31 * (r - 50) + 164 + (r > 51 ? 25 : 0), 185};
    if (r >= 57 && r <= 61)
        return {26 * (r - 56) + 234, 145};
    if (r >= 62 && r <= 63)
        return {26 * (r - 61) + 266, 105};
    if (r == 64)
        return {280, 65};
    // Any r outside 1..64, including zero or negative values, falls through to this single point.
    return {290, 35};
}

QPoint mapTable(int r)
{
    // Same row shape and gaps as resultTable with different base offsets; e.g. r=1 gives 36+14 =
    // 50 here and 36-4 = 32 there.
    if (r >= 1 && r <= 12)
        return {36 * r + 14 + (r > 4 ? 40 : 0) + (r > 8 ? 40 : 0) + (r > 11 ? 40 : 0), 400};
    if (r >= 13 && r <= 24)
        return {36 * (r - 12) + 34 + (r > 17 ? 40 : 0) + (r > 19 ? 40 : 0), 355};
    if (r >= 25 && r <= 34)
        return {36 * (r - 24) + 70 + (r > 25 ? 35 : 0) + (r > 29 ? 35 : 0) + (r > 31 ? 25 : 0), 310};
    if (r >= 35 && r <= 42)
        return {36 * (r - 34) + 106 + (r > 35 ? 26 : 0) + (r > 38 ? 30 : 0), 265};
    if (r >= 43 && r <= 50)
        return {34 * (r - 42) + 112 + 25 + (r > 47 ? 25 : 0), 225};
    if (r >= 51 && r <= 56)
        return {31 * (r - 50) + 180 + (r > 51 ? 25 : 0), 185};
    if (r >= 57 && r <= 61)
        return {26 * (r - 56) + 247, 145};
    if (r >= 62 && r <= 63)
        return {26 * (r - 61) + 279, 105};
    if (r == 64)
        return {290, 65};
    return {300, 35};
}

void whileModal(QObject *context, const QString &name, const std::function<void(platform::Form *)> &action)
{
    // The zero-interval timer defers the lookup to the next event-loop turn, after the caller has
    // gone on to show the screen; tying it to context drops it if that object is destroyed first.
    QTimer::singleShot(0, context, [name, action] {
        auto *screen = platform::Stage::instance().findChild<platform::Form *>(name);
        // A screen that is missing or hidden means the action is skipped entirely.
        if (!screen || !screen->isVisible())
            return;
        // The action may close and delete the form, so a QPointer tells whether it still exists
        // afterwards.
        QPointer<platform::Form> guard(screen);
        action(screen);
        if (guard && guard->isVisible() && guard->isModal()) {
            // The close is deferred and checked again, since by the next turn the form may already
            // be gone or hidden.
            QTimer::singleShot(0, [guard] {
                if (guard && guard->isVisible())
                    guard->close();
            });
        }
    });
}

namespace {
QWindow *stageWindow() { return platform::Stage::instance().windowHandle(); }
QPoint onStage(platform::Form *form, QPoint pos) { return form->mapTo(&platform::Stage::instance(), pos); }
} // namespace

void pressAt(platform::Form *form, QPoint pos)
{
    QTest::mousePress(stageWindow(), Qt::LeftButton, {}, onStage(form, pos));
}

void releaseAt(platform::Form *form, QPoint pos)
{
    QTest::mouseRelease(stageWindow(), Qt::LeftButton, {}, onStage(form, pos));
}

void clickAt(platform::Form *form, QPoint pos)
{
    // The press may close and free the form: the place is taken first.
    const QPoint at = onStage(form, pos);
    QTest::mousePress(stageWindow(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(stageWindow(), Qt::LeftButton, {}, at);
}

int secondsOf(const QString &time)
{
    // E.g. "1.02.03 " trims and splits into three parts and gives 3600+120+3 = 3723, while "12:00"
    // gives one part and -1; parts that are not numbers count as 0.
    const QStringList parts = time.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 3)
        return -1;
    return parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt();
}

void typeKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(stageWindow(), Qt::Key(qtKey), modifiers);
}

QStringList soundNames(const platform::SoundRecorder &recorder, const QString &dataPath)
{
    QStringList names;
    // The loop variable is a copy, so remove() edits only it; the data path plus "sound/" is
    // stripped and the last four characters are cut off.
    for (QString n : recorder.played())
        names << n.remove(dataPath + QStringLiteral("sound/")).chopped(4);
    return names;
}

} // namespace resulttest
