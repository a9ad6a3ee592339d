#pragma once
#include <QWidget>

class QPainter;

namespace rooms {

// A surface that the room paints on: each paint asks the room through paint().
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget *parent = nullptr);

signals:
    void paint(QPainter &painter);
    // Every press of the left button, the second of a double click too.
    void pressed(QPoint at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// The sight the pupil moves over the coordinate system: a silver ring with a cross
// whose centre is the point it stands on. Clicks go through it to the plane below.
class KKDSight : public QWidget {
    Q_OBJECT
public:
    explicit KKDSight(QWidget *parent = nullptr);
    // Puts the centre of the sight on a point of its parent.
    void centreOn(QPoint point);
    QPoint centre() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The red square that shows a point: the point to read, or the right point after a
// wrong answer. Its centre is on the point.
class KKDMarker : public QWidget {
    Q_OBJECT
public:
    explicit KKDMarker(QWidget *parent = nullptr);
    void centreOn(QPoint point);
    QPoint centre() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace rooms
