/*
 * Runs the screen shown between two rooms, built once in the constructor and reused on each
 * showResult call. showResult clears the door choice, applies the outcome through
 * core::applyOutcome, and fills the outcome line, the picture, the position labels and the clock
 * before going modal. A key or a mouse release then goes to closeOrChooseDoor. Before a room with
 * two doors, that swaps the outcome view for the door picture "zar351", and the screen stays open
 * until gameState().roomVariant holds door 1 or 2. formClose hides everything again so that the
 * next showing starts from a blank screen.
 */
#include "shell/Unresult.h"

#include "controls/Anim32.h"
#include "controls/LblEffct.h"
#include "platform/Controls.h"
#include "platform/Layout.h"
#include "platform/Time.h"
#include "shell/GoldLabels.h"
#include "shell/PyramidPlaces.h"
#include "core/GameState.h"
#include "core/Outcome.h"
#include "core/RoomTable.h"
#include "core/Unusual.h"

#include <QKeyEvent>

namespace shell {

using namespace platform;

namespace {
// The two doors of the door picture "zar351": their openings, above y 300.
int doorAt(int x, int y)
{
    // The door openings lie above y 300: a click at (260, 100) gives door 1, (380, 100) gives door
    // 2, and (320, 100) falls between them and gives 0.
    if (y >= 300)
        return 0;
    if (x >= 221 && x <= 299)
        return 1;
    if (x >= 341 && x <= 419)
        return 2;
    return 0;
}

// The door a key chooses: Left or 1 the first, Right or 2 the second.
int doorOfKey(int key)
{
    // Takes the arrow keys, the digit row and the numeric pad, so any keyboard layout can pick a
    // door.
    if (key == vk::Left || key == '1' || key == vk::Numpad0 + 1)
        return 1;
    if (key == vk::Right || key == '2' || key == vk::Numpad0 + 2)
        return 2;
    return 0;
}

// The height of the outcome line: one line of the 32-pixel hand.
constexpr int lineHeight = 48;

// Only 1 and 2 count as a choice; showResult resets roomVariant to 0, so each showing of the
// screen asks again.
bool doorChosen() { return core::gameState().roomVariant == 1 || core::gameState().roomVariant == 2; }
} // namespace

TFResult::TFResult() : Form(QStringLiteral("TFResult"))
{
    setBounds(0, 0, 640, 480);
    setColor(Qt::black);
    // Image2 is built before Image1, so the door picture lies above the outcome picture when both
    // are visible.
    buildLayout(this, {
        {"Image2", Kind::Image, QRect(0, 0, 640, 480)},
        {"Image1", Kind::Image, QRect(0, 0, 640, 480)},
        {"Memo1", Kind::Memo, QRect(0, 0, 0, 0)},
    });
    const char *hand = "DomCasual BT";
    buildEffectLabels(this, {
        {"LResultat", QRect(20, 16, 600, lineHeight), hand, 32, Qt::AlignHCenter | Qt::AlignTop},
        {"LRoom", QRect(32, 88, 360, 36), hand, 24},
        {"LnRoom", QRect(32, 128, 120, 36), hand, 24},
        {"LRest", QRect(416, 88, 210, 36), hand, 24},
        {"LClock", QRect(416, 128, 160, 36), hand, 24},
    });
    buildLayout(this, {
        {"LLeget", Kind::Label, QRect(0, 0, 40, 60), QStringLiteral("X"), {QStringLiteral("DomCasual BT"), 48},
         QColor(230, 40, 30)},
    });
    Image2 = control<Image>(this, "Image2");
    Image1 = control<Image>(this, "Image1");
    Memo1 = control<Memo>(this, "Memo1");
    LResultat = control<TLabelEffect>(this, "LResultat");
    LRoom = control<TLabelEffect>(this, "LRoom");
    LnRoom = control<TLabelEffect>(this, "LnRoom");
    LRest = control<TLabelEffect>(this, "LRest");
    LClock = control<TLabelEffect>(this, "LClock");
    LLeget = control<platform::Label>(this, "LLeget");
    LLeget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LLeget->setAttribute(Qt::WA_TransparentForMouseEvents);
    LLeget->adjustSize();

    // The torch plays as a strip of 81-pixel frames, one step every 100 ms, looping until
    // formClose or showResult stops it.
    Animate1 = new TAnimate(this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setGeometry(496, 160, 81, 137);
    Animate1->setDeltaX(81);
    Animate1->setInterval(100);
    Animate1->setLoop(true);
    Animate1->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The torch stands on whatever the outcome shows (the night sky, the stones, the
    // corridor's pictures): the black round it is left out, not painted.
    Animate1->setColor(Qt::transparent);
    Animate1->setTransparentColor(Qt::black);
    Animate1->loadBitmap(core::usual().picturePath(QStringLiteral("torch")));
    Animate1->raise();
    LLeget->raise();

    for (QWidget *w : std::initializer_list<QWidget *>{Image1, Image2, LRoom, LnRoom, LRest, LClock, LLeget})
        w->hide();
    // The screen's keys all go to the box that takes them.
    setFocusProxy(Memo1);

    // Ticks once a second to refresh LClock; showPosition starts it, and showDoorChoice and
    // formClose stop it.
    Timer1 = new Timer(this, 1000, false);
    connect(Timer1, &Timer::timeout, this, &TFResult::Timer1Timer);
    connect(Memo1->events(), &InputEvents::keyDown, this, &TFResult::Memo1KeyDown);
    connect(events(), &InputEvents::mouseUp, this, &TFResult::FormMouseUp);
    connect(Image1->events(), &InputEvents::mouseDown, this, &TFResult::Image1MouseDown);
    connect(Image1->events(), &InputEvents::mouseUp, this, &TFResult::Image1MouseUp);
    connect(Image2->events(), &InputEvents::mouseDown, this, &TFResult::Image2MouseDown);
    // Installed after the box's own input handling, so it sees the keys first.
    Memo1->installEventFilter(this);
    centre();
}

void TFResult::showResult()
{
    core::GameState &gs = core::gameState();
    core::usual().hidePanels();
    // Cleared before any input arrives, so closeOrChooseDoor sees no door chosen yet.
    gs.roomVariant = 0;
    Animate1->Play();
    refreshTime();
    core::usual().loadText(QStringLiteral("korr.txt"), QStringLiteral("RTnyttrum"));
    showOutcome();
    // roomNumber is read after showOutcome has applied the outcome. From room 65 on, the screen is
    // not shown and the torch is stopped at once.
    if (gs.roomNumber < 65)
        showModal();
    else
        Animate1->Stop();
}

void TFResult::showOutcome()
{
    core::GameState &gs = core::gameState();
    core::TFUsual &usual = core::usual();
    // applyOutcome moves the player and returns what to show. An empty sound or picture name means
    // none, and a negative line means an empty caption.
    const core::OutcomeShown shown = core::applyOutcome(gs);
    if (!shown.sound.isEmpty()) {
        if (shown.music)
            usual.playMusic(shown.sound);
        else
            usual.playEffect(shown.sound);
    }
    // The picture appears only if it loads, so a missing file leaves the black form behind the
    // caption.
    if (!shown.picture.isEmpty() && Image2->loadPicture(usual.picturePath(shown.picture)))
        Image2->show();
    LResultat->setCaption(shown.line >= 0 ? usual.textLine(gs.textCursor + shown.line) : QString());
    // A line at the torch's height stays clear of it, centred in the room to its left.
    const QRect torch = Animate1->geometry();
    // The torch spans y 160 to 296. A line at top 130 overlaps it (130 + 48 > 160 and 130 < 296),
    // so it gets width 496 - 30 = 466 and two wrapped lines. A line at top 16 ends at 64 and keeps
    // the full 600 width.
    const bool besideTorch = shown.top + lineHeight > torch.top() && shown.top < torch.bottom();
    LResultat->setWordWrap(besideTorch);
    LResultat->setGeometry(20, shown.top, besideTorch ? torch.left() - 30 : 600, besideTorch ? 2 * lineHeight : lineHeight);
    if (shown.showPosition)
        showPosition();
}

void TFResult::showPosition()
{
    core::GameState &gs = core::gameState();
    core::TFUsual &usual = core::usual();
    usual.loadText2(QStringLiteral("files.txt"), QStringLiteral("RTresttid"));
    LRest->setCaption(usual.textLine2(gs.textCursor2 + 1));
    LRoom->setCaption(usual.textLine2(gs.textCursor2 + 3));
    LnRoom->setCaption(QString::number(gs.roomNumber));
    for (QWidget *w : std::initializer_list<QWidget *>{LClock, LRest, LRoom, LnRoom})
        w->show();
    Timer1->start();
    // The mark is optional; without one for this room, the "X" stays hidden.
    if (const auto mark = roomMark(PyramidPicture::Result, gs.roomNumber)) {
        LLeget->move(*mark);
        LLeget->show();
    }
}

void TFResult::refreshTime() { LClock->setCaption(remainingTimeText()); }

bool TFResult::choosingDoor() const { return Image1->isVisible(); }

void TFResult::formShow()
{
    // Made at start-up, perhaps before the stage had its full size.
    centre();
    // Set on every showing, because the same instance serves every trip between rooms.
    core::gameState().currentScreen = this;
    LResultat->show();
}

void TFResult::formClose(CloseAction &action)
{
    Q_UNUSED(action);
    // LResultat is not hidden here; formShow shows it again and showDoorChoice hides it.
    for (QWidget *w : std::initializer_list<QWidget *>{LClock, LRest, LRoom, LnRoom, LLeget, Image1, Image2})
        w->hide();
    Timer1->stop();
    Animate1->Stop();
}

void TFResult::Timer1Timer() { refreshTime(); }

bool TFResult::eventFilter(QObject *watched, QEvent *event)
{
    // A key still held from the room that has just closed repeats: that is no
    // answer to this screen.
    if (watched == Memo1 && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->isAutoRepeat())
        return true;
    return Form::eventFilter(watched, event);
}

void TFResult::closeOrChooseDoor()
{
    // A door key or a door click has already set roomVariant, so the screen closes right away. Any
    // other input in a two-door room brings up the door picture first.
    if (!core::RoomTable::hasTwoDoors(core::gameState().roomNumber) || doorChosen())
        close();
    else
        showDoorChoice();
}

void TFResult::Memo1KeyDown(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    // Only a room with two doors has a door to choose; elsewhere the key just goes on.
    if (const int door = doorOfKey(key); door != 0 && core::RoomTable::hasTwoDoors(core::gameState().roomNumber))
        core::gameState().roomVariant = quint8(door);
    // Setting the key to 0 consumes it, so Memo1 never shows the typed key.
    key = 0;
    closeOrChooseDoor();
}

void TFResult::FormMouseUp(MouseButton button, ShiftState shift, int x, int y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    // A release over a picture belongs to the picture's own handlers.
    QWidget *under = childAt(x, y);
    // Image1 covers the whole form once shown, so during the door choice every release goes to
    // Image1MouseUp, not here.
    if (under && (under == Image1 || under == Image2))
        return;
    closeOrChooseDoor();
}

void TFResult::Image2MouseDown(MouseButton button, ShiftState shift, int x, int y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (!core::RoomTable::hasTwoDoors(core::gameState().roomNumber)) {
        close();
        return;
    }
    showDoorChoice();
    // Closes at once only if a door was already chosen; otherwise the door picture waits for a
    // click or key.
    if (doorChosen())
        close();
}

void TFResult::showDoorChoice()
{
    const QString language = core::systemSettings().language;
    core::TFUsual &usual = core::usual();
    // Plays the spoken prompt only for languages other than "nor".
    if (language != QLatin1String("nor"))
        usual.playEffect(language + QStringLiteral("\\veljveg"));
    for (QWidget *w : std::initializer_list<QWidget *>{Image2, LClock, LRest, LRoom, LnRoom, LLeget, LResultat})
        w->hide();
    Timer1->stop();
    setCursor(Qt::ArrowCursor);
    Image1->loadPicture(usual.picturePath(QStringLiteral("zar351")));
    Image1->show();
    // Focus goes to Memo1 so that the arrow and digit keys reach Memo1KeyDown as door choices.
    Memo1->setFocus(Qt::OtherFocusReason);
}

void TFResult::Image1MouseDown(MouseButton button, ShiftState shift, int x, int y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    // A press outside both doors stores 0, so a later release does not close the screen.
    core::gameState().roomVariant = quint8(doorAt(x, y));
}

void TFResult::Image1MouseUp(MouseButton button, ShiftState shift, int x, int y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    Q_UNUSED(x);
    Q_UNUSED(y);
    // Closes only when the press landed on a door; a press between the doors leaves the screen
    // waiting for another try.
    if (doorChosen())
        close();
}

} // namespace shell
