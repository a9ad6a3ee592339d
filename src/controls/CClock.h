#pragma once
#include "controls/GraphicControl.h"

#include <QDateTime>

namespace platform {
class Timer;
}

// An analogue clock face showing the game's time shifted by a fixed number of
// hours and minutes; it redraws itself once a second.
class TClock : public GraphicControl {
    Q_OBJECT
public:
    explicit TClock(QWidget *parent = nullptr);

    QColor clkFaceColor() const { return m_faceColor; }
    void setClkFaceColor(const QColor &color);
    QColor clkArrowColor() const { return m_arrowColor; }
    void setClkArrowColor(const QColor &color);
    bool secArrow() const { return m_secArrow; }
    void setSecArrow(bool on);
    int difHour() const { return m_difHour; }
    void setDifHour(int hours);
    int difMinute() const { return m_difMinute; }
    void setDifMinute(int minutes);

    // A clock that has stopped shows this time (the offsets play no part) until it is
    // given a null time and runs again.
    QTime stoppedAt() const { return m_stoppedAt; }
    void setStoppedAt(const QTime &time);

    // The time the hands show now.
    QTime shownTime() const;

    struct HandAngles {
        double hour, minute, second; // degrees clockwise from twelve
    };
    static HandAngles handAngles(const QTime &time);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    platform::Timer *m_timer;
    QColor m_faceColor = QColor(0xC0, 0xC0, 0xC0);
    QColor m_arrowColor = Qt::black;
    bool m_secArrow = true;
    int m_difHour = 0;
    int m_difMinute = 0;
    QTime m_stoppedAt;
};
