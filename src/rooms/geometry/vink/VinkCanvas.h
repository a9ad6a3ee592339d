#pragma once
#include "platform/Controls.h"

namespace rooms {

// A picture with an angle painted over it: the room's big picture (the angle to
// estimate) or one of the small reference figures. The angle is painted, not loaded,
// so it stays sharp however large the play area is shown.
class VinkCanvas : public platform::Image {
    Q_OBJECT
public:
    enum class Look { Angle, Figure };
    explicit VinkCanvas(QWidget *parent = nullptr);

    void setLook(Look look);
    Look look() const { return m_look; }
    // 0 paints no angle.
    void setAngle(int degrees);
    int angle() const { return m_degrees; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look = Look::Angle;
    int m_degrees = 0;
};

} // namespace rooms
