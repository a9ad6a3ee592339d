#include "shell/Unintro.h"

#include "controls/Anim32.h"
#include "controls/Mbox.h"
#include "platform/Controls.h"
#include "platform/Layout.h"
#include "platform/Time.h"
#include "core/GameState.h"
#include "core/Unusual.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <array>

namespace shell {

using namespace platform;

namespace {
constexpr int K = StoryStep::keep;
constexpr int B = StoryStep::blank;

// Steps 1 to 14. The first four run by themselves; from the fifth on the king's
// story is told, four lines of "RTintro" to a picture (the fourth stays unread).
const std::array<StoryStep, 14> storySteps{{
    {QStringLiteral("zar112"), {K, K, K}, QString(), false},
    {QStringLiteral("zar115"), {K, K, K}, QString(), false},
    {QStringLiteral("zar111"), {K, K, K}, QString(), false},
    {QStringLiteral("%1\\zar_%1"), {K, K, K}, QString(), false},
    {QStringLiteral("zar117"), {1, 2, 3}, QStringLiteral("story1"), false},
    {QStringLiteral("zar113"), {5, 6, 7}, QStringLiteral("story2"), false},
    {QStringLiteral("zar113a"), {9, 10, 11}, QStringLiteral("story3"), false},
    {QStringLiteral("zar305"), {13, 14, 15}, QStringLiteral("story4"), false},
    {QStringLiteral("zar354"), {17, 18, 19}, QStringLiteral("story5"), false, true},
    {QStringLiteral("bblack"), {21, B, B}, QStringLiteral("story6a"), true},
    {QStringLiteral("zar400"), {22, 23, B}, QStringLiteral("story6b"), false},
    {QStringLiteral("%1\\per1_%1"), {K, K, K}, QStringLiteral("story7"), false},
    {QStringLiteral("%1\\per2_%1"), {K, K, K}, QStringLiteral("story8"), false},
    {QStringLiteral("bblack"), {K, K, K}, QString(), false},
}};

// The gap before the timer's next step, after steps 1, 2 and 3.
int intervalAfter(int step)
{
    switch (step) {
    case 1: return 4000;
    case 2: return 4300;
    default: return 3300;
    }
}

// A picture fades into the next in about a second (32 blend steps); a page
// turned meanwhile cuts it short.
constexpr int fadeSpeed = 120;
constexpr int fadeStep = 8;

const QColor lineColour(0xFF, 0xE6, 0x96);
// The three story lines, one below the other, at the foot or at the top of the picture.
constexpr int lineHeight = 28;
constexpr int linesAtFoot = 382;
constexpr int linesAtTop = 2;

// A dark band under a story line, through which the picture still shows, so that
// the letters read over bright sand as well as over the night sky.
class LineBand : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *w = static_cast<QWidget *>(watched);
            QPainter p(w);
            p.fillRect(w->rect(), QColor(0, 0, 0, 175));
        }
        return false;
    }
};
} // namespace

const StoryStep &TFIntro::storyStep(int step)
{
    Q_ASSERT(step >= 1 && step < lastStep);
    return storySteps[std::size_t(step - 1)];
}

QString TFIntro::stepPicture(int step, const QString &language)
{
    const QString name = storyStep(step).picture;
    return name.contains(QLatin1String("%1")) ? name.arg(language) : name;
}

QString TFIntro::stepNarration(int step, const QString &language)
{
    const QString name = storyStep(step).narration;
    return name.isEmpty() ? QString() : language + QLatin1Char('\\') + name;
}

QString TFIntro::scrollPicture(const QString &language)
{
    return language == QLatin1String("swe") ? QStringLiteral("zar001") : QStringLiteral("roll_eng");
}

TFIntro::TFIntro() : Form(QStringLiteral("TFIntro"))
{
    setBounds(0, 0, 640, 480);
    setColor(Qt::black);
    const FontStyle lineFont{QStringLiteral("Times New Roman"), 21, true};
    buildLayout(this, {
        {"IScroll", Kind::Image, QRect(scrollLeft, scrollTop, 379, 835)},
        {"Label1", Kind::Label, QRect(20, linesAtFoot, 600, lineHeight), QString(), lineFont, lineColour},
        {"Label2", Kind::Label, QRect(20, linesAtFoot + lineHeight, 600, lineHeight), QString(), lineFont, lineColour},
        {"Label3", Kind::Label, QRect(20, linesAtFoot + 2 * lineHeight, 600, lineHeight), QString(), lineFont, lineColour},
        {"MTryck", Kind::Edit, QRect(0, 0, 0, 0)},
    });
    MB1 = new TMediaBox(this);
    MB1->setObjectName(QStringLiteral("MB1"));
    MB1->setGeometry(0, 0, 640, 480);
    MB1->setBevelWidth(0);
    MB1->setTransformType(ttFade);
    MB1->setSpeed(fadeSpeed);
    MB1->setSize(fadeStep);
    MB1->lower();
    IScroll = control<Image>(this, "IScroll");
    IScroll->hide();
    Label1 = control<platform::Label>(this, "Label1");
    Label2 = control<platform::Label>(this, "Label2");
    Label3 = control<platform::Label>(this, "Label3");
    auto *band = new LineBand(this);
    for (platform::Label *l : {Label1, Label2, Label3}) {
        l->setAlignment(Qt::AlignCenter);
        // A dark band under the letters, through which the picture still shows.
        l->installEventFilter(band);
        l->hide();
    }
    MTryck = control<Edit>(this, "MTryck");
    Animated1 = new TAnimate(this);
    Animated1->setObjectName(QStringLiteral("Animated1"));
    Animated1->setGeometry(270, 150, 100, 150);
    Animated1->setDeltaX(100);
    Animated1->setLoop(true);
    Animated1->hide();

    TimerScroll = new Timer(this, scrollInterval, false);
    Timer1 = new Timer(this, firstInterval, false);
    connect(TimerScroll, &Timer::timeout, this, &TFIntro::TimerScrollTimer);
    connect(Timer1, &Timer::timeout, this, &TFIntro::Timer1Timer);
    connect(MTryck->events(), &InputEvents::keyDown, this, &TFIntro::MTryckKeyDown);
    connect(MTryck->events(), &InputEvents::keyUp, this, &TFIntro::MTryckKeyUp);
    connect(MB1, &TMediaBox::click, this, &TFIntro::MB1Click);
    centre();
}

void TFIntro::showPicture(const QString &name)
{
    // The next picture goes into the face not shown, then fades in.
    if (name != m_waitingPicture) {
        const QString path = core::usual().picturePath(name);
        if (MB1->imageShown() == 1)
            MB1->loadPicture2(path);
        else
            MB1->loadPicture1(path);
    }
    m_waitingPicture.clear();
    MB1->SwitchPicture();
}

void TFIntro::loadFirstPictures(const QString &language)
{
    MB1->loadPicture1(core::usual().picturePath(QStringLiteral("bblack")));
    MB1->setImageShown(1);
    m_waitingPicture = stepPicture(1, language);
    MB1->loadPicture2(core::usual().picturePath(m_waitingPicture));
}

void TFIntro::setLine(platform::Label *label, int entry)
{
    if (entry == StoryStep::keep)
        return;
    const QString text = entry == StoryStep::blank ? QString() : m_entries.value(entry);
    label->setCaption(text);
    label->setVisible(!text.isEmpty());
}

void TFIntro::nextStep()
{
    ++m_step;
    if (m_step >= lastStep) {
        close();
        return;
    }
    const StoryStep &s = storyStep(m_step);
    const QString language = core::systemSettings().language;
    setLine(Label1, s.lines[0]);
    setLine(Label2, s.lines[1]);
    setLine(Label3, s.lines[2]);
    const int top = s.linesAtTop ? linesAtTop : linesAtFoot;
    const std::array<platform::Label *, 3> labels{Label1, Label2, Label3};
    for (int k = 0; k < 3; ++k)
        labels[std::size_t(k)]->move(labels[std::size_t(k)]->x(), top + lineHeight * k);
    if (s.torch) {
        Animated1->loadBitmap(core::usual().picturePath(QStringLiteral("zar407")));
        Animated1->show();
        Animated1->raise();
        Animated1->Play();
    } else {
        Animated1->Stop();
        Animated1->hide();
    }
    if (!s.narration.isEmpty())
        core::usual().playSound(stepNarration(m_step, language));
    // Last: the fade waits with events running, and a page turned meanwhile
    // must find this step's lines already in place.
    showPicture(stepPicture(m_step, language));
}

void TFIntro::startScroll(const QString &picture)
{
    IScroll->loadPicture(picture);
    IScroll->move(scrollLeft, scrollTop);
    IScroll->show();
    IScroll->raise();
    m_scrollStart = TimeSource::instance().tickCount();
    TimerScroll->start();
}

void TFIntro::TimerScrollTimer()
{
    // Three pixels a tick, counted from the time gone by: a tick that comes late
    // (a busy machine) does not leave the scroll behind its music.
    const qint64 ticks = (TimeSource::instance().tickCount() - m_scrollStart) / scrollInterval;
    IScroll->move(scrollLeft, scrollTop - int(ticks) * scrollStepPixels);
}

void TFIntro::Timer1Timer()
{
    if (m_step >= timedSteps - 1)
        Timer1->stop();
    else
        Timer1->setInterval(intervalAfter(m_step + 1));
    nextStep();
}

void TFIntro::MTryckKeyDown(int &key, ShiftState shift)
{
    if (shift.testFlag(Shift::Alt) || key == vk::Menu)
        return;
    if (key == m_heldKey)
        return;
    m_heldKey = key;
    if (turnsByHand())
        nextStep();
}

void TFIntro::MTryckKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    if (key == m_heldKey)
        m_heldKey = 0;
}

void TFIntro::MB1Click()
{
    MTryck->setFocus();
    if (turnsByHand())
        nextStep();
}

void TFIntro::formClose(CloseAction &action)
{
    Q_UNUSED(action);
    TimerScroll->stop();
    Timer1->stop();
    Animated1->Stop();
    core::gameState().roomNumber = 1;
}

void showIntro()
{
    core::GameState &gs = core::gameState();
    core::TFUsual &usual = core::usual();
    const QString language = core::systemSettings().language;

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QPointer<TFIntro> intro = new TFIntro;
    intro->setCloseAction(CloseAction::Free);
    gs.currentScreen = intro.data();
    QStringList entries;
    if (usual.loadText(QStringLiteral("Files.txt"), QStringLiteral("RTintro")))
        for (int k = 0; k < TFIntro::entryCount; ++k)
            entries << usual.textLine(gs.textCursor + k);
    intro->setStoryText(entries);
    intro->setStep(0);
    intro->loadFirstPictures(language);
    QGuiApplication::restoreOverrideCursor();
    intro->show();
    intro->activate();
    intro->MTryck->setFocus();

    // The scroll of the king's signs rolls up through the dark.
    usual.playSound(QStringLiteral("zare1"));
    waitSeconds(2);
    if (!intro || !intro->isVisible())
        return;
    intro->startScroll(usual.picturePath(TFIntro::scrollPicture(language)));
    waitSeconds(24);
    if (!intro || !intro->isVisible())
        return;

    intro->setStep(0);
    intro->TimerScroll->stop();
    intro->IScroll->hide();
    intro->Timer1->start();
}

} // namespace shell
