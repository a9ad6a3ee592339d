/*
 * Report screen: AwardReport and ShowReports stop the game clock, make the form through create,
 * set up the announcement or the count and offer, run it modally and then restore the clock. Texts
 * come from sections of "files.txt" loaded into MFing, and entry(k) reads them relative to
 * m_cursor. The input handlers share m_enabled and m_finishing, and every way out passes through
 * leaveScreen, finish or spendReport. Each step that follows a wait returns early when wait
 * reports false, without touching the screen further.
 */
#include "files/Unrep.h"

#include "controls/Anim32.h"
#include "platform/Controls.h"
#include "platform/Layout.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>

namespace files {

using namespace platform;

namespace {
// Width of one frame of the scroll strip, equal to animate1's width, so one step of deltaX moves
// one whole frame.
constexpr int frameWidth = 110;
const QColor silver(0xC0, 0xC0, 0xC0);
const QString hand = QStringLiteral("DomCasual BT");

// The hourglass pointer while the screen is being made.
struct BusyPointer {
    // Restored when the object leaves its scope, so create ends the hourglass before it checks the
    // result.
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
};

bool isModifierOnly(int key)
{
    // Modifier keys on their own, and a key already consumed (0), do not count as an answer.
    return key == vk::Shift || key == vk::Control || key == vk::Menu || key == vk::Capital || key == 0;
}
} // namespace

TFRep::TFRep() : Form(QStringLiteral("TFRep"))
{
    setBounds(0, 0, 640, 480);
    setColor(Qt::black);
    setStayOnTop(true);
    // The "Label" entry makes the three line labels into m_lines, which become Label1 to Label3
    // below.
    buildLayout(this, {
        {"FXTak", Kind::Image, QRect(0, 0, 640, 80), {}, {}, Qt::white, Qt::transparent, nullptr, FXTak},
        {"FXGolv", Kind::Image, QRect(0, 400, 640, 80), {}, {}, Qt::white, Qt::transparent, nullptr, FXGolv},
        {"animate1", Kind::Custom, QRect(258, 82, 110, 307), {}, {}, Qt::white, Qt::transparent, nullptr, animate1},
        {"Label", Kind::Label, QRect(0, 383, 640, 30), {}, {hand, 24}, silver, Qt::transparent, nullptr, m_lines,
         Rows{3, 0, 30}},
        {"Label4", Kind::Label, QRect(114, 34, 400, 42), {}, {hand, 32}, Qt::red, Qt::transparent, nullptr, Label4},
    });
    Label1 = m_lines[0];
    Label2 = m_lines[1];
    Label3 = m_lines[2];
    // All four labels start hidden; each step shows only the ones it uses.
    for (platform::Label *l : {Label1, Label2, Label3, Label4}) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->hide();
    }
    // A positive deltaX runs the strip forward, which opens the scroll; spendReport turns it
    // negative to roll it up.
    animate1->setDeltaX(frameWidth);
    animate1->setDeltaY(0);
    animate1->setTransparentColor(Qt::black);
    animate1->hide();
    // Not started here: announce starts it, and its timeout runs the new report's scroll.
    TimerRep = new Timer(this, 2000, false);

    connect(TimerRep, &Timer::timeout, this, &TFRep::TimerRepTimer);
    connect(events(), &InputEvents::keyDown, this, &TFRep::FormKeyDown);
    connect(events(), &InputEvents::mouseDown, this, &TFRep::FormMouseDown);
    connect(animate1, &TAnimate::mouseDown, this, &TFRep::animate1MouseDown);
    // Presses on either picture or on any label go to controlMouseDown, so a click anywhere on the
    // screen is handled.
    for (InputEvents *e : {FXTak->events(), FXGolv->events(), Label1->events(), Label2->events(), Label3->events(),
                           Label4->events()})
        connect(e, &InputEvents::mouseDown, this, &TFRep::controlMouseDown);
    // Installed after the form's own input handling, so it sees the keys first.
    installEventFilter(this);

    // FormCreate
    core::TFUsual &usual = core::usual();
    FXTak->loadPicture(usual.picturePath(QStringLiteral("zar310")));
    FXGolv->loadPicture(usual.picturePath(QStringLiteral("zar309")));
    animate1->setInterval(100);
    animate1->loadBitmap(usual.picturePath(QStringLiteral("zar306")));
    // Each showing starts with the scroll counted as closed.
    core::gameState().reportOpened = 0;
    centre();
}

TFRep::~TFRep() = default;

TFRep *TFRep::create()
{
    QPointer<TFRep> rep;
    {
        BusyPointer busy;
        rep = new TFRep;
        rep->setCloseAction(CloseAction::Free);
        // The pause runs events, so the form can be destroyed meanwhile; the QPointer then reads
        // null.
        waitSeconds(2);
    }
    // Returns null when the form is gone or the application is shutting down, and the callers then
    // show nothing.
    if (!rep || QCoreApplication::closingDown())
        return nullptr;
    return rep;
}

void TFRep::runModal()
{
    QPointer<QWidget> front = core::gameState().currentScreen;
    showModal();
    // The room in front gets the keys again, unless a report ended it.
    auto *form = qobject_cast<Form *>(front.data());
    if (form && form->isVisible() && !form->isClosing())
        form->activate();
}

void TFRep::AwardReport()
{
    core::GameState &gs = core::gameState();
    // The clock goes back to its earlier value, so a report shown while it was already stopped
    // leaves it stopped.
    const quint8 clockWas = gs.clockRunning;
    gs.clockRunning = 0;
    if (TFRep *rep = create()) {
        // Set before announce, because finish and the Up key both behave differently for a new
        // report.
        rep->m_newReport = true;
        rep->announce();
        rep->runModal();
    }
    gs.clockRunning = clockWas;
}

void TFRep::ShowReports()
{
    core::GameState &gs = core::gameState();
    const quint8 clockWas = gs.clockRunning;
    gs.clockRunning = 0;
    if (TFRep *rep = create()) {
        rep->showCount();
        // The offer appears only while at least one report is held and there is a room to leave.
        if (gs.repCount > 0 && roomToLeave())
            rep->showOffer();
        rep->runModal();
    }
    gs.clockRunning = clockWas;
}

bool TFRep::roomToLeave()
{
    const core::GameState &gs = core::gameState();
    // Only rooms 1 to 64 that have not yet been marked finished qualify.
    if (gs.roomNumber < 1 || gs.roomNumber > 64 || gs.roomFinished != 0)
        return false;
    const auto *form = qobject_cast<const Form *>(gs.currentScreen.data());
    // The main form and the corridors never count as a room to leave.
    return form && form->isVisible() && !form->isClosing() && form != Stage::instance().mainForm()
        && !core::isCorridor(form);
}

// entry(k) then reads line m_cursor + k of MFing, counting from the position that loadInto leaves
// in m_cursor.
void TFRep::loadTexts(const QString &key) { core::usual().loadInto(MFing, QStringLiteral("files.txt"), key, m_cursor); }

void TFRep::showCount()
{
    loadTexts(QStringLiteral("RToldrep"));
    const int count = core::gameState().repCount;
    // For a count of 1 this reads entry 0, " 1 " and entry 1; for a count of 3 it uses entry 2
    // instead of entry 1.
    Label4->setCaption(entry(0) + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ')
                       + (count == 1 ? entry(1) : entry(2)));
    Label4->show();
}

void TFRep::showOffer()
{
    loadTexts(QStringLiteral("RToldrep"));
    for (int k = 0; k < 3; ++k) {
        // Each line moves 60 px up to make room for the scroll, for example from y 383 to 323, and
        // takes entries 3 to 5 of the section.
        m_lines[k]->move(m_lines[k]->x(), m_lines[k]->y() - 60);
        m_lines[k]->setCaption(entry(3 + k));
        m_lines[k]->show();
    }
    animate1->show();
}

void TFRep::announce()
{
    core::GameState &gs = core::gameState();
    // At five the count stays at five, but the report is still announced.
    if (gs.repCount < maxReports)
        ++gs.repCount;
    animate1->show();
    loadTexts(QStringLiteral("RTnyttrep"));
    for (int k = 0; k < 3; ++k) {
        m_lines[k]->setCaption(entry(k));
        m_lines[k]->show();
    }
    TimerRep->start();
}

void TFRep::TimerRepTimer()
{
    TimerRep->stop();
    animate1->Play();
    core::usual().playMusic(QStringLiteral("zare2d"));
    // The count follows six seconds after the scroll starts to open.
    if (!wait(6))
        return;
    showCount();
}

void TFRep::animate1MouseDown()
{
    if (!m_enabled || m_finishing)
        return;
    // A click while the scroll moves ends the screen at once.
    if (animate1->active()) {
        controlMouseDown();
        return;
    }
    // A running TimerRep means the two-second pause after the announcement has not yet run out.
    if (m_newReport && TimerRep->enabled()) {
        // The new report is opened at once rather than after the pause.
        TimerRepTimer();
        return;
    }
    core::GameState &gs = core::gameState();
    gs.reportOpened = 0;
    // A frame other than 0 means the scroll is already open, so this click leaves the screen. At
    // frame 0 it opens instead, and only then counts as opened.
    if (animate1->frame() != 0) {
        leaveScreen();
        return;
    }
    for (platform::Label *l : m_lines)
        l->hide();
    gs.reportOpened = 1;
    animate1->Play();
    core::usual().playMusic(QStringLiteral("zare2d"));
}

void TFRep::FormKeyDown(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    const int pressed = key;
    // The key is always consumed, even when it is ignored.
    key = 0;
    if (!m_enabled || m_finishing || animate1->active() || isModifierOnly(pressed))
        return;
    // Up spends a report only once the offered scroll is opened, never for a new report, and only
    // while roomToLeave holds.
    if (pressed == vk::Up && core::gameState().reportOpened == 1 && !m_newReport && roomToLeave()) {
        spendReport();
        return;
    }
    leaveScreen();
}

void TFRep::FormMouseDown()
{
    if (!m_enabled || m_finishing || animate1->active())
        return;
    leaveScreen();
}

void TFRep::controlMouseDown()
{
    if (!m_enabled || m_finishing)
        return;
    if (animate1->active())
        finish();
    else
        leaveScreen();
}

void TFRep::redLine(platform::Label *label, int top)
{
    label->resize(640, 40);
    label->setFontStyle({hand, 29}); // 22 points
    label->setColor(Qt::red);
    // The default of -1 keeps the label's current top.
    if (top >= 0)
        label->move(label->x(), top);
}

void TFRep::spendReport()
{
    core::GameState &gs = core::gameState();
    m_enabled = false;
    m_spent = true;
    gs.repCount = qint8(gs.repCount - 1);
    // Marking the room finished makes roomToLeave false from here on, so no second report can be
    // spent on it.
    gs.roomFinished = 1;
    gs.exitDirection = QStringLiteral("up");
    // The open scroll rolls up again: the strip runs from its right end.
    animate1->setFrame(50);
    animate1->setDeltaX(-frameWidth);
    animate1->Play();
    core::usual().playMusic(QStringLiteral("zare2d"));
    loadTexts(QStringLiteral("RTusedrep"));
    redLine(Label1, 410);
    Label1->setCaption(entry(0));
    Label1->show();
    Label2->hide();
    Label3->hide();
    if (!wait(4))
        return;
    showCount();
    if (!wait(5))
        return;
    // Read before close, since closing this form does not end the room but the room must be closed
    // after it.
    QPointer<QWidget> room = gs.currentScreen;
    close();
    // The room goes too, solved: its own waits notice and let it return.
    auto *form = qobject_cast<Form *>(room.data());
    // The main form is never closed this way.
    if (form && form != Stage::instance().mainForm() && !form->isClosing())
        form->close();
}

void TFRep::leaveScreen()
{
    // Input is turned off first, so no handler reaches finish again during its wait.
    m_enabled = false;
    core::gameState().reportOpened = 0;
    finish();
}

void TFRep::finish()
{
    // finish is reached from leaveScreen and from controlMouseDown, and its wait lets more events
    // arrive; the flag keeps it from running twice.
    if (m_finishing)
        return;
    m_finishing = true;
    const core::GameState &gs = core::gameState();
    // The closing lines appear only when the scroll was not opened and the screen is not a new
    // report. With no reports left Label1 stays hidden and only Label2 is shown.
    if (gs.reportOpened != 1 && !m_newReport) {
        loadTexts(QStringLiteral("RTusedrep"));
        redLine(Label1);
        redLine(Label2);
        Label1->setCaption(entry(1));
        Label2->setCaption(entry(2));
        if (gs.repCount > 0) {
            Label1->show();
            core::usual().playEffect(QStringLiteral("mysko2"));
        } else {
            Label1->hide();
        }
        Label2->show();
        Label3->hide();
        if (!wait(3))
            return;
    }
    close();
}

bool TFRep::eventFilter(QObject *watched, QEvent *event)
{
    // F3 held down repeats: that is the key that opened the screen, not an answer to it.
    if (watched == this && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->isAutoRepeat())
        return true;
    return Form::eventFilter(watched, event);
}

void TFRep::formClose(CloseAction &action)
{
    Q_UNUSED(action);
    // Stopping the timer and the animation keeps either from acting on a screen that is closing.
    TimerRep->stop();
    animate1->Stop();
    core::screens().setSidePanelMedia(1);
}

} // namespace files
