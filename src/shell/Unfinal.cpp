#include "shell/Unfinal.h"

#include "controls/LblEffct.h"
#include "controls/Mbox.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "shell/GoldLabels.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QPointer>
#include <cmath>

namespace shell {

using namespace platform;

namespace {
constexpr int lineCount = 6;
constexpr int lineLeft = 20;
constexpr int lineWidth = 600;
constexpr int lineHeight = 36;
constexpr int lineSpacing = 32;
constexpr int linePixels = 28;
// Pictures fade in sixteen blends, seventeen frames with the first.
constexpr int fadeSize = 16;
constexpr int showPace = 300;
constexpr int closingPace = 100;
// The time-up scene changes its picture every five seconds: a fade there must be
// over long before the next, or the scene drags and its lines start on the mummy.
constexpr int mummyPace = 50;
constexpr int scrollIntervalMs = 50;
constexpr int scrollStep = 3;

QString language() { return QString(core::systemSettings().language); }

// The side panels and the command column go: nothing of play stays over an ending.
void hideSidePanels()
{
    core::TFUsual &usual = core::usual();
    usual.hidePanels();
    if (platform::Form *column = usual.sidePanel(); column && column->isVisible())
        column->hide();
}

// The wait before step 2 gives the congratulation time to be spoken.
int firstStepInterval()
{
    const QString lang = language();
    if (lang == QLatin1String("eng"))
        return 21000;
    if (lang == QLatin1String("ger"))
        return 18000;
    return 15000;
}
} // namespace

TFFinal::TFFinal() : Form(QStringLiteral("TFFinal"))
{
    setColor(Qt::black);
    setCloseAction(CloseAction::Free);
    setCursor(Qt::BlankCursor);
    const Stage &stage = Stage::instance();
    setBounds(0, 0, stage.screenWidth(), stage.screenHeight());
    playArea = new QWidget(this);
    playArea->setObjectName(QStringLiteral("playArea"));
    const QPoint o = stage.playOrigin();
    playArea->setGeometry(o.x(), o.y(), 640, 480);

    MB1 = new TMediaBox(playArea);
    MB1->setObjectName(QStringLiteral("MB1"));
    MB1->setGeometry(0, 0, 640, 480);
    MB1->setBevelWidth(0);
    MB1->setTransformType(ttFade);
    MB1->setSize(fadeSize);
    IScroll = new Image(playArea);
    IScroll->setObjectName(QStringLiteral("IScroll"));
    IScroll->setGeometry(130, 470, 379, 835);
    IScroll->setAttribute(Qt::WA_TransparentForMouseEvents);
    IScroll->hide();
    for (int i = 1; i <= lineCount; ++i) {
        auto *label = new TLabelEffect(playArea);
        label->setObjectName(QStringLiteral("Label%1").arg(i));
        label->setFont(platform::font(QStringLiteral("DomCasual BT"), linePixels));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        goldLook(label, core::gameState().highColour != 0);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        labels.append(label);
    }
    Timer1 = new Timer(this, 1000, false);
    TimerScroll = new Timer(this, scrollIntervalMs, false);
    connect(Timer1, &Timer::timeout, this, &TFFinal::Timer1Timer);
    connect(TimerScroll, &Timer::timeout, this, &TFFinal::TimerScrollTimer);
    connect(events(), &InputEvents::mouseDown, this, &TFFinal::FormMouseDown);
    connect(MB1, &TMediaBox::mouseDown, this, &TFFinal::MB1MouseDown);

    // Prepare MB1: black, at the pace of the show.
    m_pictureShown = QStringLiteral("bblack");
    MB1->loadPicture1(core::usual().picturePath(m_pictureShown));
    MB1->setImageShown(1);
    setPace(showPace);
}

TFFinal *TFFinal::finalChamber()
{
    hideSidePanels();
    // The journey is over: the clock must not run out in the middle of the show,
    // and the keys of play have nothing left to open.
    core::gameState().clockRunning = 0;
    auto *screen = new TFFinal;
    screen->show();
    core::gameState().currentScreen = screen;
    screen->readLines(QStringLiteral("RTfinal"), 3 * lineCount);
    screen->Timer1->start();
    return screen;
}

TFFinal *TFFinal::farewell()
{
    hideSidePanels();
    // Nothing of the journey may run on meanwhile: no clock running out, no keys.
    core::gameState().clockRunning = 0;
    auto *screen = new TFFinal;
    QPointer<TFFinal> self(screen);
    screen->show();
    core::gameState().currentScreen = screen;
    screen->closeShow();
    return self;
}

TFFinal *TFFinal::mummyScene()
{
    hideSidePanels();
    auto *screen = new TFFinal;
    QPointer<TFFinal> self(screen);
    screen->show();
    core::gameState().currentScreen = screen;
    screen->runMummyScene();
    return self;
}

void TFFinal::readLines(const QString &key, int count)
{
    core::TFUsual &usual = core::usual();
    usual.loadText(QStringLiteral("Files.txt"), key);
    const int cursor = core::gameState().textCursor;
    m_texts.clear();
    for (int k = 0; k < count; ++k)
        m_texts << usual.textLine(cursor + k);
}

QStringList TFFinal::linesShown() const
{
    QStringList shown;
    for (const TLabelEffect *label : labels)
        shown << (label->isVisible() ? label->caption() : QString());
    return shown;
}

void TFFinal::setPace(int msPerFrame)
{
    // The box's pace per frame grows with the square of its speed.
    MB1->setSpeed(int(std::lround(std::sqrt((msPerFrame - 2.0) * 500.0))) - 1);
}

void TFFinal::showPicture(const QString &name)
{
    if (name == m_pictureShown || m_closing)
        return;
    m_pictureShown = name;
    const QString path = core::usual().picturePath(name);
    if (MB1->imageShown() == 1)
        MB1->loadPicture2(path);
    else
        MB1->loadPicture1(path);
    MB1->SwitchPicture();
}

void TFFinal::showGroup(int group, Lines where)
{
    QStringList lines = m_texts.mid(group * lineCount, lineCount);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // On black the lines stand in the middle; over a chamber they rest on its
    // dark floor, below the pictures' walls.
    const int height = int(lines.size()) * lineSpacing;
    const int top = where == Lines::Middle ? (480 - height) / 2 : 472 - height;
    for (int i = 0; i < lineCount; ++i) {
        TLabelEffect *label = labels.at(i);
        label->setGeometry(lineLeft, top + i * lineSpacing, lineWidth, lineHeight);
        label->setCaption(lines.value(i));
        label->setVisible(i < lines.size() && !lines.at(i).isEmpty());
        label->raise();
    }
}

void TFFinal::showMummyLines(int first)
{
    for (int i = 0; i < 2; ++i) {
        TLabelEffect *label = labels.at(i);
        label->setGeometry(lineLeft, 180 + 40 * i, lineWidth, lineHeight);
        label->setCaption(first < 0 ? QString() : m_texts.value(first + i));
        label->setVisible(first >= 0);
        label->raise();
    }
}

void TFFinal::hideLines()
{
    for (TLabelEffect *label : labels)
        label->hide();
}

void TFFinal::startScroll()
{
    IScroll->loadPicture(core::usual().picturePath(language() == QLatin1String("swe") ? QStringLiteral("zar001")
                                                                                       : QStringLiteral("roll_eng")));
    IScroll->setGeometry(130, 470, 379, 835);
    IScroll->show();
    IScroll->raise();
    TimerScroll->start();
}

void TFFinal::stopScroll()
{
    IScroll->hide();
    TimerScroll->stop();
}

void TFFinal::TimerScrollTimer() { IScroll->move(IScroll->x(), IScroll->y() - scrollStep); }

void TFFinal::Timer1Timer()
{
    if (m_closing || m_step >= lastStep)
        return;
    // A step may fade a picture for some seconds; the next one waits its turn.
    Timer1->stop();
    QPointer<TFFinal> self(this);
    const int next = runStep(++m_step);
    if (!self || m_closing || next <= 0)
        return;
    Timer1->setInterval(next);
    Timer1->start();
}

int TFFinal::runStep(int n)
{
    core::TFUsual &usual = core::usual();
    const QString lang = language();
    QPointer<TFFinal> self(this);
    switch (n) {
    case 1:
        usual.playSound(lang + QStringLiteral("\\gottord"));
        showGroup(0, Lines::Middle);
        return firstStepInterval();
    case 2:
        usual.playSound(QStringLiteral("zare2"));
        setPace(showPace);
        hideLines();
        return 250;
    case 3:
        showPicture(QStringLiteral("zar114"));
        if (!self || m_closing)
            return 0;
        showGroup(1, Lines::Floor);
        return 8000;
    case 4:
        showPicture(QStringLiteral("zar114a"));
        return 9000;
    case 5:
        showPicture(QStringLiteral("zar114b"));
        if (!self || m_closing)
            return 0;
        showGroup(2, Lines::Floor);
        return 9000;
    case 6:
        hideLines();
        showPicture(lang + QStringLiteral("\\zar_") + lang);
        return 13000;
    case 7:
        showPicture(QStringLiteral("bblack"));
        return 1000;
    case 8:
        usual.playSound(QStringLiteral("zare1"));
        startScroll();
        return 24000;
    case 9:
        stopScroll();
        return 18000;
    default:
        closeShow();
        return 0;
    }
}

void TFFinal::runMummyScene()
{
    core::TFUsual &usual = core::usual();
    const QString timeout = language() + QStringLiteral("\\timeout");
    readLines(QStringLiteral("RTmakemumie"), 4);
    QPointer<TFFinal> self(this);
    setPace(mummyPace);
    // Each wait and each fade lets the player's clicks in; after one the scene
    // goes on only while the screen is there and no closing has taken over.
    const auto goesOn = [&] { return self && !m_closing; };
    // The scene keeps a beat: a step starts its given time after the one before,
    // the fade of its picture included, so that its sounds come on time.
    platform::TimeSource &time = platform::TimeSource::instance();
    qint64 beat = time.tickCount();
    const auto waitFor = [&](double seconds) {
        beat += qint64(seconds * 1000.0);
        // At least a moment, so that every step lets the player's clicks in.
        platform::waitMilliseconds(std::max<qint64>(beat - time.tickCount(), 1));
        return goesOn();
    };
    if (!waitFor(4))
        return;
    usual.playEffect(QStringLiteral("zare1a"));
    showPicture(QStringLiteral("bblack"));
    if (!goesOn() || !waitFor(5))
        return;
    usual.playSound(timeout);
    showPicture(QStringLiteral("zar207"));
    if (!goesOn() || !waitFor(5))
        return;
    usual.playEffect(QStringLiteral("zare1a"));
    showPicture(QStringLiteral("bblack"));
    if (!goesOn())
        return;
    showMummyLines(0);
    if (!waitFor(5))
        return;
    usual.playSound(timeout);
    showPicture(QStringLiteral("zar208"));
    if (!goesOn())
        return;
    showMummyLines(-1);
    if (!waitFor(5))
        return;
    usual.playEffect(QStringLiteral("zare1a"));
    showPicture(QStringLiteral("bblack"));
    if (!goesOn())
        return;
    showMummyLines(2);
    if (!waitFor(5))
        return;
    usual.playSound(QStringLiteral("zare1"));
    showMummyLines(-1);
    if (!waitFor(5))
        return;
    startScroll();
    if (!waitFor(25))
        return;
    stopScroll();
    if (!waitFor(17))
        return;
    closeShow();
}

void TFFinal::FormMouseDown()
{
    if (core::systemSettings().testMode == 1)
        closeShow();
}

void TFFinal::MB1MouseDown() { FormMouseDown(); }

void TFFinal::closeShow()
{
    if (m_closing)
        return;
    m_closing = true;
    m_step = lastStep;
    Timer1->stop();
    stopScroll();
    hideLines();
    QPointer<TFFinal> self(this);
    core::TFUsual &usual = core::usual();
    MB1->setGeometry((640 - 198) / 2, (480 - 300) / 2, 198, 300);
    QImage black(198, 300, QImage::Format_ARGB32_Premultiplied);
    black.fill(Qt::black);
    const QImage mask = controls::loadPicture(usual.picturePath(QStringLiteral("zar616")));
    // The mask fades in from black. A picture still fading (the closing may come
    // from a click in the middle of a fade) is taken over by the next switch,
    // which starts from that picture's slot.
    const int from = MB1->switching() ? 3 - MB1->imageShown() : MB1->imageShown();
    MB1->setPicture1(from == 1 ? black : mask);
    MB1->setPicture2(from == 1 ? mask : black);
    m_pictureShown = QStringLiteral("zar616");
    setPace(closingPace);
    usual.playEffect(QStringLiteral("star"));
    MB1->SwitchPicture();
    if (!self)
        return;
    waitSeconds(2);
    if (!self)
        return;
    usual.playSound(QStringLiteral("zarehaha"));
    waitSeconds(4);
    if (!self)
        return;
    MB1->SwitchPicture();
    if (!self)
        return;
    m_pictureShown = QString();
    waitSeconds(2);
    if (!self)
        return;
    core::screens().endProgram();
}

} // namespace shell
