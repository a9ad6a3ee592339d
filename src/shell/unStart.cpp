/*
 * Runs the title screen that leads into the game. The constructor builds every label, the two
 * button boxes, the language box, the logo animation and a hidden, empty edit, all hidden or dark,
 * and registers the form as the game's current screen. Once formShow starts Timer1, each tick runs
 * one numbered step of the reveal sequence in Timer1Timer. Pressing a button box, or any key in
 * the edit, flashes that box away. The matching release records the chosen room number and closes
 * the form, and showStart's Free close action then deletes it.
 */
#include "shell/unStart.h"

#include "controls/Anim32.h"
#include "controls/Mbox.h"
#include "platform/Controls.h"
#include "platform/Layout.h"
#include "platform/Time.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "core/Version.h"

#include <QFontMetrics>
#include <QPointer>

namespace shell {

using namespace platform;

namespace {
const QColor maroon(0x80, 0x00, 0x00);
const QColor grey(0x80, 0x80, 0x80);
const QColor captionGold(0xE8, 0xC8, 0x70);

// A button face comes up out of the dark in about half a second (32 blend steps),
// a press flashes it away in about a third (64 steps): both well inside the
// timer's one-second steps, so that one switch is over before the next begins.
constexpr int revealSpeed = 89;
constexpr int pressSpeed = 37;
constexpr int revealStep = 8;

// fitCaptions starts at captionSize and steps down one point at a time to minCaptionSize, and
// captionGap is the least room, in pixels, to be left between the two caption texts.
constexpr int captionSize = 17;
constexpr int minCaptionSize = 12;
constexpr int captionGap = 10;

// The frames of the emblem that build it are shown slowly, the gleam fast.
constexpr int lastSlowFrame = 23;
constexpr int slowFrameMs = 110;
constexpr int fastFrameMs = 40;

// The first picture is shown at once and the second is kept for switchBox; both names go through
// picturePath, so callers pass picture names, not file paths.
void prepareBox(TMediaBox *box, const QString &first, const QString &second)
{
    box->setBevelWidth(0);
    box->loadPicture1(core::usual().picturePath(first));
    box->loadPicture2(core::usual().picturePath(second));
    box->setImageShown(1);
}

// The type, speed and step size are set before each switch, because the reveal (ttFade) and the
// press (ttflash) use the same box with different settings.
void switchBox(TMediaBox *box, TTransType type, int speed)
{
    box->setTransformType(type);
    box->setSpeed(speed);
    box->setSize(revealStep);
    box->SwitchPicture();
}
} // namespace

QString TFStart::versionText() { return core::versionLine(); }

TFStart::TFStart() : Form(QStringLiteral("TFStart"))
{
    // All rectangles in the layout below are in this fixed 640 by 480 frame.
    setBounds(0, 0, 640, 480);
    setColor(Qt::black);
    const QString merlin = QStringLiteral("Merlin");
    buildLayout(this, {
        {"LTitelBack", Kind::Label, QRect(0, 108, 640, 56), QString(), {merlin, 37}, grey},
        {"LTitel", Kind::Label, QRect(0, 110, 640, 56), QString(), {merlin, 37}, maroon},
        // Wider than the buttons, centred under them: a long word may reach into the
        // gap as long as it keeps clear of the other caption.
        {"LStoryCaption", Kind::Label, QRect(216, 331, 120, 24), QString(), {merlin, captionSize}, captionGold},
        {"LFastCaption", Kind::Label, QRect(302, 331, 120, 24), QString(), {merlin, captionSize}, captionGold},
        {"mStart", Kind::Edit, QRect(0, 0, 0, 0)},
        {"LVersion1", Kind::Label, QRect(150, 436, 340, 16), QString(), {QStringLiteral("Arial"), 11}, grey},
        {"LabelPath", Kind::Label, QRect(8, 462, 624, 16), QString(), {QStringLiteral("Arial"), 11}, grey},
    });
    // Each lookup uses a name from the layout list above, so the two must match.
    LTitelBack = control<platform::Label>(this, "LTitelBack");
    LTitel = control<platform::Label>(this, "LTitel");
    LStoryCaption = control<platform::Label>(this, "LStoryCaption");
    LFastCaption = control<platform::Label>(this, "LFastCaption");
    mStart = control<Edit>(this, "mStart");
    LVersion1 = control<platform::Label>(this, "LVersion1");
    LabelPath = control<platform::Label>(this, "LabelPath");
    // Every label starts hidden; the timer's steps 4 and 5 and a click on the title show them
    // later.
    for (platform::Label *l : {LTitelBack, LTitel, LStoryCaption, LFastCaption, LVersion1, LabelPath}) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->hide();
    }
    // The smaller French title stays on the same line as the others.
    LTitelBack->setAlignment(Qt::AlignCenter);
    LTitel->setAlignment(Qt::AlignCenter);
    // The edit is zero-sized and stays hidden until step 2; it exists only to take key presses for
    // the fast start.
    mStart->hide();

    MBStory = new TMediaBox(this);
    MBStory->setObjectName(QStringLiteral("MBStory"));
    MBStory->setGeometry(240, 220, 71, 105);
    MBFast = new TMediaBox(this);
    MBFast->setObjectName(QStringLiteral("MBFast"));
    MBFast->setGeometry(326, 220, 71, 105);
    MBlang = new TMediaBox(this);
    MBlang->setObjectName(QStringLiteral("MBlang"));
    MBlang->setGeometry(497, 377, 100, 60);
    MBlang->hide();
    ALogo = new TAnimate(this);
    ALogo->setObjectName(QStringLiteral("ALogo"));
    ALogo->setGeometry(43, 352, 100, 110);
    ALogo->setDeltaX(100);
    ALogo->setInterval(100);
    ALogo->hide();

    // The timer is only created here with firstInterval (500 ms) and is started in formShow.
    Timer1 = new Timer(this, firstInterval, false);
    connect(Timer1, &Timer::timeout, this, &TFStart::Timer1Timer);
    connect(MBStory, &TMediaBox::mouseDown, this, [this] { MBStoryMouseDown(); });
    connect(MBFast, &TMediaBox::mouseDown, this, [this] { MBFastMouseDown(); });
    connect(MBStory, &TMediaBox::mouseUp, this, [this] { MBStoryMouseUp(); });
    connect(MBFast, &TMediaBox::mouseUp, this, [this] { MBFastMouseUp(); });
    // Key events of the hidden edit are the only way keys reach this screen.
    connect(mStart->events(), &InputEvents::keyDown, this, &TFStart::mStartKeyDown);
    connect(mStart->events(), &InputEvents::keyUp, this, &TFStart::mStartKeyUp);
    connect(ALogo, &TAnimate::mouseDown, this, [this] { ALogoMouseDown(); });
    connect(ALogo, &TAnimate::frameChange, this, &TFStart::ALogoFrameChange);
    connect(LTitel->events(), &InputEvents::mouseDown, this, [this] { LTitelMouseDown(); });

    // FormCreate.
    core::GameState &gs = core::gameState();
    // The screen registers itself as the game's current screen; the test player's frontScreen
    // reads this field to find it.
    gs.currentScreen = this;
    ALogo->Stop();
    m_step = 0;
    const bool high = gs.highColour;
    // Both boxes start on the same black face, and only the picture they reveal depends on the
    // colour mode.
    prepareBox(MBStory, QStringLiteral("bblack"), high ? QStringLiteral("zar412c") : QStringLiteral("zar412b"));
    prepareBox(MBFast, QStringLiteral("bblack"), high ? QStringLiteral("zar412d") : QStringLiteral("zar412a"));
    centre();
}

void TFStart::formShow()
{
    activate();
    Timer1->start();
}

// Traced timing: step 1 comes 500 ms after show, and steps 2 to 7 follow one second apart. Step 8
// comes 37 s later, and steps 9 to 99 come every 45 s, each playing the same sound. m_step is a
// qint8, so it would pass 127 if counting went on.
void TFStart::Timer1Timer()
{
    ++m_step;
    const bool high = core::gameState().highColour;
    const QString language = core::systemSettings().language;
    switch (m_step) {
    case 1:
        if (high) {
            ALogo->loadBitmap(core::usual().picturePath(QStringLiteral("ALogo")));
            ALogo->show();
        }
        Timer1->setInterval(1000);
        break;
    case 2: {
        // Guards against the form being freed while switchBox runs; if it was, no member may be
        // touched.
        QPointer<TFStart> self(this);
        switchBox(MBStory, ttFade, revealSpeed);
        if (!self)
            return;
        // The edit gets focus only now, so keys pressed before the story box is revealed start
        // nothing.
        mStart->show();
        mStart->setFocus();
        break;
    }
    case 3:
        switchBox(MBFast, ttFade, revealSpeed);
        break;
    case 4:
        showTitles();
        break;
    case 5:
        LVersion1->setCaption(versionText());
        LVersion1->show();
        break;
    case 6:
        // In low colour the logo was never loaded in step 1, so step 6 does nothing there.
        if (!high)
            break;
        // Only the Danish game shows the language box, with a picture from the language's own
        // folder.
        if (language == QLatin1String("dan")) {
            prepareBox(MBlang, QStringLiteral("mblack"), language + QStringLiteral("\\logo"));
            MBlang->show();
            QPointer<TFStart> self(this);
            switchBox(MBlang, ttFade, revealSpeed);
            if (!self)
                return;
        }
        // The animation starts at the slow rate, and ALogoFrameChange switches to the fast rate
        // after lastSlowFrame.
        ALogo->setInterval(slowFrameMs);
        ALogo->Play();
        break;
    case 7:
        mStart->setFocus();
        Timer1->setInterval(37000);
        break;
    case 8:
        core::usual().playSound(QStringLiteral("zare2"));
        Timer1->setInterval(45000);
        break;
    default:
        if (m_step >= 9 && m_step <= 99)
            core::usual().playSound(QStringLiteral("zare2"));
        // Nothing comes after the last call; the count must not run on and wrap.
        if (m_step >= 99)
            Timer1->stop();
        break;
    }
}

void TFStart::showTitles()
{
    core::TFUsual &usual = core::usual();
    // If the text cannot be loaded, the titles and captions stay hidden and empty.
    if (!usual.loadText(QStringLiteral("files.txt"), QStringLiteral("RTtitel")))
        return;
    // The title is the line at textCursor, and the two captions are the next two lines.
    const int at = core::gameState().textCursor;
    const QString title = usual.textLine(at);
    if (core::systemSettings().language == QLatin1String("fre")) {
        const FontStyle small{QStringLiteral("Merlin"), 23};
        LTitelBack->setFontStyle(small);
        LTitel->setFontStyle(small);
    }
    LTitelBack->setCaption(title);
    LTitel->setCaption(title);
    LStoryCaption->setCaption(usual.textLine(at + 1));
    LFastCaption->setCaption(usual.textLine(at + 2));
    fitCaptions();
    for (platform::Label *l : {LTitelBack, LTitel, LStoryCaption, LFastCaption})
        l->show();
    // The grey copy sits 2 px above the maroon one, and raising the maroon title keeps it drawn
    // over its grey shadow.
    LTitel->raise();
}

void TFStart::fitCaptions()
{
    // Two words side by side must not read as one ("Die Sage Spielen"): the
    // captions get smaller until a clear gap parts them.
    const int between = LFastCaption->geometry().center().x() - LStoryCaption->geometry().center().x();
    // With the layout rectangles the centres are 276 and 362, so between is 86. Captions 90 and 70
    // px wide give halves = 80 and a gap of 6, which is too small, so the font shrinks. If even
    // size 12 leaves too small a gap, size 12 stays set.
    for (int size = captionSize; size >= minCaptionSize; --size) {
        const FontStyle look{QStringLiteral("Merlin"), size};
        const QFontMetrics m(makeFont(look));
        const int halves = (m.horizontalAdvance(LStoryCaption->caption()) + m.horizontalAdvance(LFastCaption->caption()) + 1) / 2;
        LStoryCaption->setFontStyle(look);
        LFastCaption->setFontStyle(look);
        if (between - halves >= captionGap)
            return;
    }
}

// A press uses a flash transition at the faster speed.
void TFStart::pressButton(TMediaBox *box) { switchBox(box, ttflash, pressSpeed); }

void TFStart::MBStoryMouseDown() { pressButton(MBStory); }

void TFStart::MBFastMouseDown() { pressButton(MBFast); }

void TFStart::mStartKeyDown(int &key, ShiftState shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    // A key held down repeats; the button goes down once.
    if (m_keyPressed)
        return;
    m_keyPressed = true;
    // Any key stands for the fast button.
    pressButton(MBFast);
}

// The story button sets room 0 and the fast button sets room 1.
void TFStart::MBStoryMouseUp() { leave(0); }

void TFStart::MBFastMouseUp() { leave(1); }

void TFStart::mStartKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    if (m_keyPressed)
        leave(1);
}

void TFStart::leave(int room)
{
    // Only the first release decides the room, because later mouse-ups or key-ups reaching the
    // closing form are ignored.
    if (m_leaving)
        return;
    m_leaving = true;
    core::gameState().roomNumber = room;
    // Closing triggers formClose and, with showStart's Free action, the deletion of the form.
    close();
}

void TFStart::ALogoMouseDown()
{
    // The logo is loaded and shown only in high colour.
    if (!core::gameState().highColour)
        return;
    ALogo->Stop();
    ALogo->setInterval(slowFrameMs);
    ALogo->Play();
}

// Frames 0 to 23 last 110 ms each, and every later frame lasts 40 ms.
void TFStart::ALogoFrameChange() { ALogo->setInterval(ALogo->frame() <= lastSlowFrame ? slowFrameMs : fastFrameMs); }

void TFStart::LTitelMouseDown()
{
    // A click on the title reveals the data folder in use.
    LabelPath->setCaption(QStringLiteral("path:") + core::gameState().dataPath);
    LabelPath->show();
}

void TFStart::formClose(CloseAction &action)
{
    Q_UNUSED(action);
    // Stopping the timer prevents any further step or sound after the form has closed.
    Timer1->stop();
}

void showStart()
{
    // The form has no parent, so the Free close action set next is what deletes it.
    auto *start = new TFStart;
    start->setCloseAction(CloseAction::Free);
    start->show();
}

} // namespace shell
