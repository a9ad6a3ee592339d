/*
 * TClock paints an analogue dial sized to the smaller side of the control. A repeating one-second
 * Timer only schedules a repaint. shownTime returns the stopped time when it is valid; otherwise
 * it takes the platform time source shifted by difHour and difMinute. handAngles turns that time
 * into degrees clockwise from twelve, which paintEvent applies as rotations of the hands.
 */
#include "controls/CClock.h"

#include "platform/Time.h"

#include <QPainter>
#include <QtMath>

TClock::TClock(QWidget *parent) : GraphicControl(parent), m_timer(new platform::Timer(this, 1000, true))
{
    resize(66, 66);
    connect(m_timer, &platform::Timer::timeout, this, qOverload<>(&QWidget::update));
}

void TClock::setClkFaceColor(const QColor &color) { m_faceColor = color; update(); }
void TClock::setClkArrowColor(const QColor &color) { m_arrowColor = color; update(); }
void TClock::setSecArrow(bool on) { m_secArrow = on; update(); }
void TClock::setDifHour(int hours) { m_difHour = hours; update(); }
void TClock::setDifMinute(int minutes) { m_difMinute = minutes; update(); }

void TClock::setStoppedAt(const QTime &time)
{
    m_stoppedAt = time;
    update();
}

QTime TClock::shownTime() const
{
    if (m_stoppedAt.isValid())
        return m_stoppedAt;
    const QDateTime now = platform::TimeSource::fromDays(platform::TimeSource::instance().now());
    // The offsets are added in seconds and only the time of day is kept, so a shift past midnight
    // wraps around the dial.
    return now.addSecs(qint64(m_difHour) * 3600 + qint64(m_difMinute) * 60).time();
}

// Worked example: 3:30:00 gives m = 30 and h = 3.5, so the hour hand is at 105 degrees, the minute
// hand at 180 and the second hand at 0. Hours 15 and 3 give the same angle.
TClock::HandAngles TClock::handAngles(const QTime &t)
{
    const double s = t.second();
    const double m = t.minute() + s / 60.0;
    const double h = t.hour() % 12 + m / 60.0;
    return {h * 30.0, m * 6.0, s * 6.0};
}

void TClock::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The diameter leaves a 2-pixel margin; below 4 pixels nothing is drawn.
    const double d = std::min(width(), height()) - 2;
    if (d < 4)
        return;
    const double rim = std::max(1.0, d / 40);
    // The rim pen is centred on the circle, so its outer edge reaches exactly d/2.
    const double r = (d - rim) / 2; // the rim stays inside the control
    p.translate(width() / 2.0, height() / 2.0);

    // The dial, with a rim a shade darker than the face.
    p.setPen(QPen(m_faceColor.darker(170), rim));
    p.setBrush(m_faceColor);
    p.drawEllipse(QPointF(0, 0), r, r);

    // Minute ticks on larger faces, hour marks always, numbers where they fit.
    const QColor marks = m_arrowColor;
    for (int i = 0; i < 60; ++i) {
        const bool hourMark = i % 5 == 0;
        // Minute ticks appear only on faces at least 100 pixels across.
        if (!hourMark && d < 100)
            continue;
        const double a = qDegreesToRadians(i * 6.0);
        const double outer = r * 0.93;
        // The marks at 12, 3, 6 and 9 reach further inward (0.78 of the radius) than the other
        // hour marks (0.83).
        const double inner = hourMark ? r * (i % 15 == 0 ? 0.78 : 0.83) : r * 0.89;
        p.setPen(QPen(marks, hourMark ? std::max(1.5, d / 60) : std::max(1.0, d / 200), Qt::SolidLine, Qt::RoundCap));
        // Screen y grows downward, so an angle from twelve uses x = sin and y = -cos.
        p.drawLine(QPointF(std::sin(a) * inner, -std::cos(a) * inner), QPointF(std::sin(a) * outer, -std::cos(a) * outer));
    }
    // Numerals appear only from 150 pixels upward, in a font d/11 pixels high.
    if (d >= 150) {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPixelSize(static_cast<int>(d / 11));
        f.setBold(true);
        p.setFont(f);
        p.setPen(marks);
        for (int n = 1; n <= 12; ++n) {
            const double a = qDegreesToRadians(n * 30.0);
            const QPointF c(std::sin(a) * r * 0.64, -std::cos(a) * r * 0.64);
            p.drawText(QRectF(c.x() - d / 10, c.y() - d / 14, d / 5, d / 7), Qt::AlignCenter, QString::number(n));
        }
    }

    const HandAngles a = handAngles(shownTime());
    auto hand = [&](double degrees, double length, double widthFactor) {
        p.save();
        p.rotate(degrees);
        p.setPen(QPen(m_arrowColor, std::max(1.0, d * widthFactor), Qt::SolidLine, Qt::RoundCap));
        // After rotation each hand points along negative y, with a short tail of 0.12 of the
        // radius past the centre.
        p.drawLine(QPointF(0, r * 0.12), QPointF(0, -length));
        p.restore();
    };
    hand(a.hour, r * 0.5, 0.045);
    hand(a.minute, r * 0.75, 0.03);
    if (m_secArrow)
        hand(a.second, r * 0.85, 0.01);
    p.setPen(Qt::NoPen);
    p.setBrush(m_arrowColor);
    // The hub is drawn last so it covers the point where the hands meet.
    p.drawEllipse(QPointF(0, 0), std::max(1.5, d / 30), std::max(1.5, d / 30));
}
