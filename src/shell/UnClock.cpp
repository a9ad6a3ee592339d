#include "shell/UnClock.h"

#include "controls/Anim32.h"
#include "platform/Controls.h"
#include "platform/DataFiles.h"
#include "platform/Layout.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QApplication>
#include <QPointer>
#include <cmath>

namespace shell {

using namespace platform;

namespace {
constexpr qint64 msPerDay = 24LL * 60 * 60 * 1000;

// Whole seconds of an elapsed time; a clock set back never shows a negative time.
qint64 elapsedSeconds(double days)
{
    if (!(days > 0))
        return 0;
    return qint64(std::floor(days * msPerDay + 0.5)) / 1000;
}

// The screen in front may be closed by the clock, but never the main form: closing
// it would end the program before the ending has been shown.
void closeCurrentScreen()
{
    auto *screen = qobject_cast<Form *>(core::gameState().currentScreen.data());
    if (screen && screen != Stage::instance().mainForm())
        screen->close();
}
} // namespace

QString longTimeText(double days)
{
    const qint64 s = elapsedSeconds(days);
    return QStringLiteral("%1.%2.%3 ")
        .arg(s / 3600)
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

const QStringList &TFClock::reminderTimes()
{
    static const QStringList times{
        QStringLiteral("1.00.00"), QStringLiteral("2.00.00"), QStringLiteral("2.55.00"),
        QStringLiteral("3.55.00"), QStringLiteral("4.55.00"), QStringLiteral("5.55.00"),
        QStringLiteral("6.55.00"), QStringLiteral("7.55.00"), QStringLiteral("8.55.00"),
    };
    return times;
}

TFClock::TFClock() : Form(QStringLiteral("TFClock"))
{
    setBounds(0, 0, 144, 223);
    setColor(Qt::black);
    setStayOnTop(true);
    setFocusPolicy(Qt::NoFocus);
    const QString times = QStringLiteral("Times New Roman");
    buildLayout(this, {
        {"Image1", Kind::Image, QRect(0, 0, 78, 28)},
        {"LClock", Kind::Label, QRect(8, 4, 66, 20), QString(), {times, 15}, Qt::black},
        {"PClock", Kind::Panel, QRect(0, 0, 78, 28), QString(), {times, 16}, QColor(0x80, 0x80, 0x80), Qt::black},
    });
    Image1 = control<Image>(this, "Image1");
    LClock = control<platform::Label>(this, "LClock");
    PClock = control<Panel>(this, "PClock");
    An1 = new TAnimate(this);
    An1->setObjectName(QStringLiteral("An1"));
    An1->setGeometry(0, 0, 100, 227);
    An1->setDeltaX(100);
    An1->setInterval(100);
    An1->setLoop(true);
    An1->hide();

    MainTimer = new Timer(this, 1000, true);
    TTimglas = new Timer(this, hourglassIntervalMs, false);
    connect(MainTimer, &Timer::timeout, this, &TFClock::MainTimerTimer);
    connect(TTimglas, &Timer::timeout, this, &TFClock::TTimglasTimer);
    connect(PClock->events(), &InputEvents::click, this, &TFClock::PClockClick);
    // The panel takes no keys: showing it beside a room must leave the answer box
    // the player is typing in with the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now == this && old && old != this && old->isVisible())
            old->setFocus(Qt::OtherFocusReason);
    });

    // FormCreate: the picture face where the screen has the colours for it.
    if (core::gameState().highColour)
        Image1->loadPicture(core::usual().picturePath(QStringLiteral("zar405")));
    showFace();
}

void TFClock::showFace()
{
    const bool high = core::gameState().highColour;
    Image1->setVisible(high);
    PClock->setVisible(!high);
    LClock->setVisible(true);
    // The panel face covers the label, as a panel covers any label beneath it.
    if (high)
        LClock->raise();
    else
        PClock->raise();
}

QString TFClock::clockText() const { return LClock->caption(); }

void TFClock::startClock()
{
    LClock->setCaption(QString());
    PClock->setCaption(QString());
    core::GameState &gs = core::gameState();
    gs.startTime = TimeSource::instance().now();
    gs.clockRunning = 1;
}

void TFClock::MainTimerTimer()
{
    core::GameState &gs = core::gameState();
    if (gs.clockRunning != 1)
        return;
    gs.elapsedTime = TimeSource::instance().now() - gs.startTime;
    const QString text = longTimeText(gs.elapsedTime).left(8);
    LClock->setCaption(text);
    PClock->setCaption(text);

    const QString shown = text.endsWith(QLatin1Char(' ')) ? text.chopped(1) : text;
    if (reminderTimes().contains(shown) && shown != m_reminded) {
        m_reminded = shown;
        core::usual().playEffect(QString(core::systemSettings().language) + QStringLiteral("\\remind"));
    }

    // Whole hours, not the first digit: ten hours and more must end the game too.
    const qint64 hours = elapsedSeconds(gs.elapsedTime) / 3600;
    if (gs.roomNumber > 1 && hours >= core::systemSettings().timeLimitHours)
        timeUp();
}

void TFClock::timeUp()
{
    core::GameState &gs = core::gameState();
    stopHourglass();
    closeCurrentScreen();
    gs.clockRunning = 0;
    core::screens().startMummy();
}

bool TFClock::hourglassRunning() const { return TTimglas->enabled(); }

void TFClock::showHourglassPicture(int tick)
{
    An1->loadBitmap(core::usual().picturePath(QStringLiteral("zar415") + QString::number(tick)));
}

void TFClock::startHourglass()
{
    PClock->hide();
    Image1->hide();
    LClock->hide();
    if (QWidget *room = core::gameState().currentScreen)
        move(room->x() + 525, room->y() + 130);
    resize(100, 227);
    showHourglassPicture(1);
    An1->show();
    An1->Play();
    TTimglas->start();
    m_tick = 1;
}

void TFClock::stopHourglass()
{
    if (!TTimglas->enabled())
        return;
    TTimglas->stop();
    An1->Stop();
    An1->hide();
    hide();
    showFace();
}

void TFClock::TTimglasTimer()
{
    core::GameState &gs = core::gameState();
    m_tick = qint8(m_tick + 1);
    const int tick = m_tick;
    if (tick >= 2 && tick <= 14)
        showHourglassPicture(tick);
    if (tick == hourglassLastTick) {
        // A room that has just decided its outcome keeps it: the sand ran out too late.
        if (gs.roomFinished != 1) {
            gs.exitDirection = QStringLiteral("down");
            closeCurrentScreen();
        }
        stopHourglass();
    }
    core::TFUsual &usual = core::usual();
    if (tick >= 1 && tick <= 12)
        usual.playEffect(QStringLiteral("thunder"));
    else if (tick == 13)
        usual.playEffect(QStringLiteral("ojojoj"));
    else if (tick == 14)
        usual.playEffect(QString(core::systemSettings().language) + QStringLiteral("\\timeout"));
    // The timed room shakes its picture with the sand: it listens to the tick.
    if (tick >= 1 && tick <= 14)
        emit core::GameEvents::instance().hourglassTick(tick);
}

void TFClock::PClockClick() { core::usual().playEffect(QStringLiteral("mama1")); }

} // namespace shell
