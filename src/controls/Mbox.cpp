/*
 * Draws a bevelled, optionally bordered panel that shows picture 1 or picture 2, can step from one
 * to the other with a visual transition, and names three media files opened under fixed aliases.
 * The picture, bevel and border setters and setImageShown all call applyAutoSize, which fits the
 * widget to the shown picture when AutoSize is on. innerRect gives the area inside the bevel and
 * border, used by both paintEvent and composed. SwitchPicture builds two inner-sized images, lets
 * controls::Transition paint steps into m_canvas while it waits in game time, and paintEvent draws
 * m_canvas in place of the picture while it is set. Media notices from controls::MediaDevices
 * reach mediaNotify, which restarts looping music or emits aviNotify.
 */
#include "controls/Mbox.h"

#include "controls/MediaDevices.h"
#include "controls/unWeb.h"
#include "platform/DataFiles.h"
#include "platform/Time.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace {
// Frames of a running transition, in game milliseconds.
constexpr int frameMilliseconds = 15;
} // namespace

TMediaBox::TMediaBox(QWidget *parent) : GraphicControl(parent)
{
    resize(100, 100);
    // Every box hears the notices of every alias; mediaNotify picks out the ones it acts on by
    // alias name.
    connect(&controls::MediaDevices::instance(), &controls::MediaDevices::notify, this, &TMediaBox::mediaNotify);
}

TMediaBox::~TMediaBox()
{
    // Devices this box opened go with it.
    if (!m_aviFileName.isEmpty())
        SendMediaCommand(QStringLiteral("close AVI"));
    if (!m_midiFileName.isEmpty())
        SendMediaCommand(QStringLiteral("close MIDI"));
    if (!m_waveFileName.isEmpty())
        SendMediaCommand(QStringLiteral("close WAVE"));
}

void TMediaBox::setPicture1(const QImage &picture)
{
    m_picture1 = picture;
    applyAutoSize();
    update();
}

bool TMediaBox::loadPicture1(const QString &path)
{
    setPicture1(controls::loadPicture(path));
    // The result is false when the loaded image is null, and that null image has still replaced
    // the old picture, so the box then shows only its fill color.
    return !m_picture1.isNull();
}

void TMediaBox::setPicture2(const QImage &picture)
{
    m_picture2 = picture;
    applyAutoSize();
    update();
}

bool TMediaBox::loadPicture2(const QString &path)
{
    setPicture2(controls::loadPicture(path));
    return !m_picture2.isNull();
}

void TMediaBox::setImageShown(int which)
{
    if (which != 1 && which != 2)
        return;
    m_imageShown = which;
    applyAutoSize();
    update();
}

void TMediaBox::setTransformType(TTransType type)
{
    // Values outside the enumeration leave the current type unchanged.
    if (type >= 0 && type < transTypeCount)
        m_transformType = type;
}

// A negative Speed becomes 0 and a Size below 2 becomes 2, so stepMilliseconds and the transition
// never see smaller values.
void TMediaBox::setSpeed(int speed) { m_speed = std::max(0, speed); }
void TMediaBox::setSize(int pixels) { m_size = std::max(2, pixels); }

void TMediaBox::setBevelWidth(int pixels)
{
    // Clamped to 0..10; each pixel of bevel is one ring drawn in paintEvent.
    m_bevelWidth = std::clamp(pixels, 0, 10);
    applyAutoSize();
    update();
}

void TMediaBox::setBevTopCol(const QColor &color) { m_bevTopCol = color; update(); }
void TMediaBox::setBevBotCol(const QColor &color) { m_bevBotCol = color; update(); }

void TMediaBox::setBorderStyle(TBorderStyle style)
{
    m_borderStyle = style;
    applyAutoSize();
    update();
}

void TMediaBox::setAutoSize(bool on)
{
    m_autoSize = on;
    applyAutoSize();
}

void TMediaBox::applyAutoSize()
{
    if (!m_autoSize)
        return;
    // Only the shown picture counts; when it is null the widget keeps its size.
    const QImage &shown = m_imageShown == 2 ? m_picture2 : m_picture1;
    if (shown.isNull())
        return;
    // The picture plus the bevel on both sides (and the border, so that none of it is cut off).
    const int edge = m_bevelWidth + (m_borderStyle == bsSingle ? 1 : 0);
    resize(shown.width() + 2 * edge, shown.height() + 2 * edge);
}

QRect TMediaBox::innerRect() const
{
    // Example: bevel 1 with a single border gives edge 2, so a 100×100 box has a 96×96 inner rect
    // at (2,2).
    const int edge = m_bevelWidth + (m_borderStyle == bsSingle ? 1 : 0);
    return rect().adjusted(edge, edge, -edge, -edge);
}

QImage TMediaBox::composed(int which) const
{
    const QRect inner = innerRect();
    // At least 1×1, so a box no larger than its edges still yields an image for the transition;
    // the fill color shows wherever the picture does not reach, and a larger picture is cut at the
    // inner size.
    QImage out(inner.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    out.fill(color());
    const QImage &pic = which == 2 ? m_picture2 : m_picture1;
    if (!pic.isNull()) {
        QPainter p(&out);
        p.drawImage(0, 0, pic);
    }
    return out;
}

QString TMediaBox::openMedia(const QString &name, const char *alias, const char *type)
{
    const QString path = platform::DataFiles::resolve(name);
    // A missing file closes whatever the alias held before and makes the stored name empty, so the
    // play methods then do nothing.
    if (name.isEmpty() || !QFileInfo(path).isFile()) {
        SendMediaCommand(QStringLiteral("close ") + QLatin1String(alias));
        return QString();
    }
    // The path is quoted so that a path with spaces stays one word.
    SendMediaCommand(QStringLiteral("open \"%1\" type %2 alias %3").arg(path, QLatin1String(type), QLatin1String(alias)));
    return path;
}

void TMediaBox::setAviFileName(const QString &name)
{
    m_aviFileName = openMedia(name, "AVI", "avivideo");
    if (!m_aviFileName.isEmpty())
        controls::MediaDevices::instance().setDisplay(QStringLiteral("AVI"), this);
}

void TMediaBox::setMidiFileName(const QString &name) { m_midiFileName = openMedia(name, "MIDI", "sequencer"); }
void TMediaBox::setWaveFileName(const QString &name) { m_waveFileName = openMedia(name, "WAVE", "waveaudio"); }

void TMediaBox::playAvi()
{
    if (!m_aviFileName.isEmpty())
        SendMediaCommand(QStringLiteral("play AVI from 0 notify"));
}

void TMediaBox::playMidi()
{
    if (!m_midiFileName.isEmpty())
        PlayRange(QStringLiteral("MIDI"), 0, MediaLength(QStringLiteral("MIDI")));
}

void TMediaBox::playWave()
{
    if (!m_waveFileName.isEmpty())
        SendMediaCommand(QStringLiteral("play WAVE from 0"));
}

void TMediaBox::mediaNotify(const QString &alias)
{
    // Each device's own notice: music stopped on purpose is not started again
    // because a video ended, and the reverse.
    if (alias.compare(QLatin1String("MIDI"), Qt::CaseInsensitive) == 0) {
        // A mode starting with 's' is read as stopped; only then, and only while LoopMidi is on,
        // is the whole piece played again.
        if (m_loopMidi && MediaMode(QStringLiteral("MIDI")).startsWith(QLatin1Char('s')))
            PlayRange(QStringLiteral("MIDI"), 0, MediaLength(QStringLiteral("MIDI")));
    } else if (alias.compare(QLatin1String("AVI"), Qt::CaseInsensitive) == 0) {
        if (MediaMode(QStringLiteral("AVI")).startsWith(QLatin1Char('s')))
            emit aviNotify();
    }
}

double TMediaBox::stepMilliseconds(int speed)
{
    // Once a busy loop of (Speed + 1)^2 turns between steps; now a pace in game
    // time that grows the same way, on top of a short pause that lets each step show.
    const double s = std::max(0, speed) + 1.0;
    // Example: Speed 2 gives s = 3 and 2 + 9/500 = 2.018 ms per step; Speed 99 gives 2 + 10000/500
    // = 22 ms.
    return 2.0 + s * s / 500.0;
}

void TMediaBox::SwitchPicture()
{
    if (m_run) {
        // Asked again while a transition runs (from a handler during its frames):
        // that one is over at once, and this one starts from its end.
        m_run->superseded = true;
        m_run.reset();
        m_imageShown = m_imageShown == 1 ? 2 : 1;
    }
    // From here m_imageShown is the picture being left and target the one arriving.
    const int target = m_imageShown == 1 ? 2 : 1;
    const QImage from = composed(m_imageShown);
    const QImage to = composed(target);
    const controls::Transition transition(m_transformType, from.size(), m_size);
    // The local copy keeps the Run alive, so a nested SwitchPicture that drops m_run still leaves
    // superseded readable after the wait.
    auto run = std::make_shared<Run>();
    m_run = run;
    // The canvas starts as the outgoing picture; paintEvent shows it as long as it is not null.
    m_canvas = from;
    const double perStep = stepMilliseconds(m_speed);
    const int steps = transition.stepCount();
    platform::TimeSource &time = platform::TimeSource::instance();
    const qint64 start = time.tickCount();
    QPointer<TMediaBox> self(this);
    int done = 0;
    while (done < steps) {
        const double elapsed = static_cast<double>(time.tickCount() - start);
        // Steps due from the elapsed game time, at least one and at most steps; example: perStep
        // 2.018 and 10 ms elapsed give 1 + 4 = 5 due, and advance is given the range from done to
        // 5.
        const int due = std::min(steps, 1 + static_cast<int>(elapsed / perStep));
        transition.advance(m_canvas, from, to, done, due);
        done = due;
        update();
        if (done >= steps)
            break;
        if (QCoreApplication::closingDown())
            break; // no event loop to wait in: show the end at once
        // The wait runs events, so this widget may be deleted or SwitchPicture entered again; both
        // are checked right after.
        platform::waitMilliseconds(frameMilliseconds);
        if (!self || run->superseded)
            return; // freed meanwhile, or a later switch took over
    }
    // Covers the steps left over when the loop broke off at shutdown.
    transition.advance(m_canvas, from, to, done, steps);
    m_run.reset();
    // Clearing the canvas makes paintEvent draw the pictures again, now the target one.
    m_canvas = QImage();
    m_imageShown = target;
    applyAutoSize();
    update();
}

void TMediaBox::resizeEvent(QResizeEvent *event)
{
    GraphicControl::resizeEvent(event);
    update();
}

void TMediaBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect inner = innerRect();
    // Bevel: light on the upper and left edges, dark on the lower and right.
    for (int i = 0; i < m_bevelWidth; ++i) {
        // Ring i is inset by i pixels from the widget's edges.
        const QRect r = rect().adjusted(i, i, -i - 1, -i - 1);
        p.setPen(m_bevTopCol);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(m_bevBotCol);
        // The dark lines start one pixel past the corners so they do not overdraw the light top
        // and left lines.
        p.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
        p.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());
    }
    if (m_borderStyle == bsSingle) {
        p.setPen(Qt::black);
        // With a one-pixel pen drawRect reaches one pixel past the right and bottom, so this
        // outline lies just outside the inner rect on all four sides.
        p.drawRect(inner.adjusted(-1, -1, 0, 0));
    }
    // Nothing is drawn inside when the bevel and border take the whole widget.
    if (inner.isEmpty())
        return;
    // While a transition runs, the canvas replaces both the fill and the picture.
    if (!m_canvas.isNull()) {
        p.drawImage(inner.topLeft(), m_canvas);
        return;
    }
    p.fillRect(inner, color());
    const QImage &pic = m_imageShown == 2 ? m_picture2 : m_picture1;
    if (!pic.isNull()) {
        // Clipped so that a picture larger than the inner rect does not paint over the bevel.
        p.setClipRect(inner);
        p.drawImage(inner.topLeft(), pic);
    }
}
