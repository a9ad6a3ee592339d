#pragma once
#include "controls/GraphicControl.h"
#include "controls/Transition.h"

#include <memory>

// A bevelled panel that shows one of two pictures and switches between them with
// a visual transition; it can also name a video, a MIDI and a wave file that are
// opened under the aliases "AVI", "MIDI" and "WAVE" of the media devices.
class TMediaBox : public GraphicControl {
    Q_OBJECT
public:
    explicit TMediaBox(QWidget *parent = nullptr);
    ~TMediaBox() override;

    const QImage &picture1() const { return m_picture1; }
    void setPicture1(const QImage &picture);
    bool loadPicture1(const QString &path);
    const QImage &picture2() const { return m_picture2; }
    void setPicture2(const QImage &picture);
    bool loadPicture2(const QString &path);

    int imageShown() const { return m_imageShown; }
    // 1 or 2; other values are ignored.
    void setImageShown(int which);
    TTransType transformType() const { return m_transformType; }
    void setTransformType(TTransType type);
    int speed() const { return m_speed; }
    void setSpeed(int speed);
    // The Size property (the step of some transitions); named apart from QWidget::size().
    int transitionSize() const { return m_size; }
    void setSize(int pixels);
    int bevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int pixels);
    QColor bevTopCol() const { return m_bevTopCol; }
    void setBevTopCol(const QColor &color);
    QColor bevBotCol() const { return m_bevBotCol; }
    void setBevBotCol(const QColor &color);
    TBorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(TBorderStyle style);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    QString aviFileName() const { return m_aviFileName; }
    void setAviFileName(const QString &name);
    QString midiFileName() const { return m_midiFileName; }
    void setMidiFileName(const QString &name);
    QString waveFileName() const { return m_waveFileName; }
    void setWaveFileName(const QString &name);
    bool loopMidi() const { return m_loopMidi; }
    void setLoopMidi(bool on) { m_loopMidi = on; }

    // Plays the named media from the start (the video on the box itself).
    void playAvi();
    void playMidi();
    void playWave();

    // Runs the transition from the shown picture to the other, then flips ImageShown.
    void SwitchPicture();
    bool switching() const { return m_run != nullptr; }
    // Game milliseconds one step of a transition takes at a given Speed.
    static double stepMilliseconds(int speed);

    // The picture area inside the bevel and border.
    QRect innerRect() const;

signals:
    void aviNotify();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Run {
        bool superseded = false;
    };
    QImage composed(int which) const;
    void applyAutoSize();
    void mediaNotify(const QString &alias);
    QString openMedia(const QString &name, const char *alias, const char *type);

    QImage m_picture1;
    QImage m_picture2;
    int m_imageShown = 1;
    TTransType m_transformType = ttWipeLeft;
    int m_speed = 2;
    int m_size = 4;
    int m_bevelWidth = 1;
    QColor m_bevTopCol = Qt::white;
    QColor m_bevBotCol = QColor(0x80, 0x80, 0x80);
    TBorderStyle m_borderStyle = bsNone;
    bool m_autoSize = false;
    QString m_aviFileName;
    QString m_midiFileName;
    QString m_waveFileName;
    bool m_loopMidi = false;

    std::shared_ptr<Run> m_run; // the transition under way
    QImage m_canvas;            // what the box shows while it runs
};
