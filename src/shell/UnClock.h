#pragma once
#include "platform/Form.h"

#include <QStringList>

class TAnimate;

namespace platform {
class Image;
class Label;
class Panel;
class Timer;
} // namespace platform

namespace shell {

// The game's long time format, "h.mm.ss " (hours without a leading zero, a blank
// at the end), for an elapsed time in days. Every time text of the game uses it.
QString longTimeText(double days);

// The elapsed play time in the top-left corner of the play area, the reminders
// that the time goes by, the end of the game when the time is up, and the
// hourglass beside a timed arithmetic room. Lives for the whole run.
class TFClock : public platform::Form {
    Q_OBJECT
public:
    TFClock();

    // The displayed times at which the reminder sounds.
    static const QStringList &reminderTimes();
    // The hourglass: a tick every 6 seconds; the room has failed at tick 15.
    static constexpr int hourglassIntervalMs = 6000;
    static constexpr int hourglassLastTick = 15;

    // The label cleared, the clock started now.
    void startClock();

    void startHourglass();
    void stopHourglass();
    bool hourglassRunning() const;
    int hourglassTick() const { return m_tick; }

    // The text the clock shows ("0.05.03 ").
    QString clockText() const;

    // Handlers, named after the events they serve.
    void MainTimerTimer();
    void TTimglasTimer();
    void PClockClick();

    platform::Image *Image1 = nullptr;
    platform::Panel *PClock = nullptr;
    platform::Label *LClock = nullptr;
    TAnimate *An1 = nullptr;
    platform::Timer *MainTimer = nullptr;
    platform::Timer *TTimglas = nullptr;

private:
    void showFace();
    void showHourglassPicture(int tick);
    void timeUp();

    qint8 m_tick = 0;
    QString m_reminded; // the reminder time last played, so a second is never played twice
};

} // namespace shell
