/*
 * Runs the lottery screen that follows the units room. The constructor lays out the controls and
 * wires the key, mouse and timer events. formShow sets the screen up once, either as a dead end
 * when no ticket is held or as a draw. answer judges the typed chance with LottRules. A right
 * chance enables the button, and its press starts the wheel. TLottTimer steps the wheel with the
 * waits LottRules sets, until result picks the exit. m_answered, m_buttonEnabled and the running
 * timer keep each stage from running twice.
 */
#include "rooms/number/term/UnLott.h"

#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Layout.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "rooms/number/term/TermLook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace rooms {

using namespace platform;
using core::gameState;
namespace look = termlook;

namespace {
const QString times = QStringLiteral("Times New Roman");
const QString casual = QStringLiteral("DomCasual BT");
const QColor silver(192, 192, 192);
const QColor yellow(255, 255, 0);

// The lines of the block "RTlott" in geom.txt.
enum Line {
    // Offsets from m_cursor, since line(k) reads textLine(m_cursor + k).
    NoTicket1 = 0, NoTicket2 = 1, Tickets1 = 2, Tickets2 = 3, Question1 = 4, Question2 = 5,
    Wrong1 = 6, Wrong2 = 7, PressButton = 8, Drawn = 9, Won = 10, NotWon = 11,
};

// The longest chance a pupil types: "100 %".
constexpr int chanceLength = 5;

} // namespace

TFLott::TFLott(const LottRules &tickets) : RoomForm(QStringLiteral("TFLott")), m_rules(tickets)
{
    setCaption(QStringLiteral("Lotteriet"));
    setFocusPolicy(Qt::StrongFocus);
    const QColor none = Qt::transparent;
    const FontStyle lineFont{times, 27, false};
    buildLayout(this, {
        {"ILotteri", Kind::Image, QRect(0, 0, 640, 480), QString(), {}, Qt::white, none, nullptr, ILotteri},
        {"IRam", Kind::Image, look::frameRect, QString(), {}, Qt::white, none, nullptr, IRam},
        {"LSkylt", Kind::Label, look::numberRect, QString(), {times, 48, true}, yellow, none, nullptr, LSkylt},
        {"IKnapp", Kind::Image, look::buttonRect, QString(), {}, Qt::white, none, nullptr, IKnapp},
        {"LMess1", Kind::Label, QRect(60, 136, 520, 31), QString(), lineFont, silver, none, nullptr, LMess1},
        {"LMess2", Kind::Label, QRect(60, 176, 520, 31), QString(), lineFont, silver, none, nullptr, LMess2},
        {"LMess3", Kind::Label, QRect(60, 226, 520, 39), QString(), {times, 29, true}, yellow, none, nullptr, LMess3},
        {"LMess4", Kind::Label, QRect(68, 264, 504, 31), QString(), lineFont, silver, none, nullptr, LMess4},
        {"LMess5", Kind::Label, QRect(68, 312, 504, 31), QString(), lineFont, silver, none, nullptr, LMess5},
        {"LSvar", Kind::Label, look::chanceRect, QString(), {casual, 35, true}, yellow, none, nullptr, LSvar},
        {"ESvar", Kind::Custom, QRect(340, 350, 1, 1), QString(), {}, Qt::black, none, nullptr, ESvar},
        {"ERetur", Kind::Edit, QRect(340, 350, 1, 1), QString(), {}, Qt::black, none, nullptr, ERetur},
    });
    for (platform::Label *l : {LSkylt, LMess1, LMess2, LMess3, LMess4, LMess5, LSvar})
        l->setAlignment(Qt::AlignCenter);
    IKnapp->setStretch(true);
    // Dead until a right chance; answer enables it.
    IKnapp->setEnabled(false);
    // The boxes only take the keys; what is typed shows in LSvar.
    for (platform::Edit *e : {static_cast<platform::Edit *>(ESvar), ERetur}) {
        e->setFrame(false);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->installEventFilter(this);
    }
    // Five characters hold "100 %".
    ESvar->setMaxLength(chanceLength);
    ESvar->setExtraCharacters(QStringLiteral(" %"));
    // It only gathers the key that leaves a screen without tickets.
    ERetur->setReadOnly(true);
    TLott = new Timer(this, LottRules::firstStepMs, false);

    connect(ESvar->events(), &InputEvents::keyDown, this, &TFLott::ESvarKeyDown);
    connect(ESvar->events(), &InputEvents::keyPress, this, &TFLott::ESvarKeyPress);
    connect(ESvar->events(), &InputEvents::keyUp, this, &TFLott::ESvarKeyUp);
    // The typed chance shows as it is typed (a "%" has no key code of its own to release).
    connect(ESvar, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_answered)
            LSvar->setCaption(text);
    });
    connect(ERetur->events(), &InputEvents::keyDown, this, &TFLott::EReturKeyDown);
    connect(events(), &InputEvents::keyDown, this, &TFLott::FormKeyDown);
    connect(IKnapp->events(), &InputEvents::mouseDown, this, [this] { IKnappMouseDown(); });
    connect(TLott, &Timer::timeout, this, &TFLott::TLottTimer);
    hideBarOnMouseOver(ILotteri);
}

bool TFLott::eventFilter(QObject *watched, QEvent *event)
{
    // The Enter that handed in the last answer of the units room may still be held down:
    // only the first press of a key acts.
    if ((watched == ESvar || watched == ERetur) && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->isAutoRepeat())
        return true;
    return RoomForm::eventFilter(watched, event);
}

// 1..4 give their own line; any other k gives LMess5.
platform::Label *TFLott::message(int k) const
{
    switch (k) {
    case 1: return LMess1;
    case 2: return LMess2;
    case 3: return LMess3;
    case 4: return LMess4;
    default: return LMess5;
    }
}

QString TFLott::line(int k) const { return core::usual().textLine(m_cursor + k); }

void TFLott::showLottery()
{
    showModal();
}

void TFLott::formShow()
{
    // formShow can run again on later shows; the screen is set up only on the first.
    if (m_started)
        return;
    m_started = true;
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    gs.currentScreen = this;
    // The units room has left the lottery's block in the shared loader; read afresh all
    // the same, since a help or rules screen in between may have loaded another file.
    usual.loadText(QStringLiteral("geom.txt"), QStringLiteral("RTlott"));
    // Every line() reads relative to this cursor, so it is taken right after the block is loaded.
    m_cursor = gs.textCursor;
    ILotteri->loadPicture(usual.picturePath(QStringLiteral("zarlott")));
    IKnapp->loadPicture(usual.picturePath(QStringLiteral("zar218")));
    // The frame picture is loaded only in high colour.
    if (gs.highColour)
        IRam->loadPicture(usual.picturePath(QStringLiteral("zar411a")));
    LSvar->clear();
    LSkylt->clear();
    // With no ticket there is nothing to draw.
    if (m_rules.ticketCount() == 0)
        withoutLottery();
    else
        setUpDraw();
}

void TFLott::withoutLottery()
{
    core::usual().playMusic(QStringLiteral("arab"));
    LMess1->clear();
    LMess2->clear();
    LMess5->clear();
    LMess3->setCaption(line(NoTicket1));
    LMess4->setCaption(line(NoTicket2));
    // The exit is set before any key, so leaving through ERetur goes down.
    gameState().exitDirection = QStringLiteral("down");
    ESvar->setEnabled(false);
    // With focus in ERetur, EReturKeyDown turns any key but a command key into leaving.
    setFocusProxy(ERetur);
    ERetur->setFocus();
}

void TFLott::setUpDraw()
{
    LMess1->setCaption(line(Tickets1));
    LMess2->setCaption(line(Tickets2));
    LMess3->setCaption(m_rules.ticketList());
    LMess4->setCaption(line(Question1));
    LMess5->setCaption(line(Question2));
    // The right chance is also stored in the shared game state, in the form expectedPercent gives.
    gameState().acceptedAnswer1 = m_rules.expectedPercent();
    ESvar->clear();
    setFocusProxy(ESvar);
    ESvar->setFocus();
    core::usual().playEffect(QString(core::systemSettings().language) + QStringLiteral("\\lottchans"));
}

// QChar(8), backspace, passes; any other key outside the set becomes a null character. Order is
// not checked here: "5%0" passes, and judgeChance calls it wrong.
void TFLott::ESvarKeyPress(QChar &key)
{
    // A chance in whole percent: digits, and a blank and a percent sign after them.
    if (key != QChar(8) && !key.isDigit() && key != QLatin1Char(' ') && key != QLatin1Char('%'))
        key = QChar();
}

void TFLott::ESvarKeyDown(int &key, ShiftState shift)
{
    // globalKey may close the room, so the pointer tells whether this form still exists before any
    // member is touched.
    QPointer<TFLott> self(this);
    core::usual().globalKey(key, shift);
    if (kit::roomGone(self) || finished() || m_answered) {
        // Once the room is gone, finished or answered, the key is zeroed and goes no further.
        key = 0;
        return;
    }
    // m_answerKeys decides which keys hand the answer in.
    if (m_answerKeys.down(key, ESvar))
        answer();
}

void TFLott::ESvarKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    // On release, m_answerKeys can also count an Alt pressed alone as handing in.
    if (m_answerKeys.altAlone(key) && !finished() && !m_answered)
        answer();
}

void TFLott::answer()
{
    const QString typed = ESvar->text();
    const ChanceVerdict verdict = m_rules.judgeChance(typed);
    // Blanks and a percent sign alone are ignored, and the box stays open for typing.
    if (verdict == ChanceVerdict::NoAnswer)
        return;
    // Set first, so the textChanged handler stops echoing and the key handlers ignore further
    // keys.
    m_answered = true;
    ESvar->setEnabled(false);
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    const QString given = LottRules::answerOf(typed);
    gs.answerText = given;
    LSvar->setCaption(given + QStringLiteral(" %"));
    // The form takes the focus so that FormKeyDown can work the button with Space or Enter.
    setFocusProxy(nullptr);
    setFocus();
    if (verdict == ChanceVerdict::Wrong) {
        usual.playMusic(QStringLiteral("arab"));
        LMess4->setCaption(line(Wrong1));
        LMess5->setCaption(line(Wrong2));
        finish(QStringLiteral("down"));
        leave(3);
        return;
    }
    usual.playEffect(QStringLiteral("applad"));
    LMess5->clear();
    LMess1->setCaption(QStringLiteral("Ok!"));
    LMess4->setCaption(line(PressButton));
    m_buttonEnabled = true;
    IKnapp->setEnabled(true);
    IKnapp->setCursor(Qt::PointingHandCursor);
}

void TFLott::FormKeyDown(int &key, ShiftState shift)
{
    // Acts only when the form itself holds focus, as after answer, and not while a box does.
    if (QApplication::focusWidget() != this)
        return;
    QPointer<TFLott> self(this);
    core::usual().globalKey(key, shift);
    if (kit::roomGone(self) || finished())
        return;
    // The button also answers Space and Enter, for a pupil who reaches for the keys.
    if (m_buttonEnabled && !shift && (key == vk::Space || key == vk::Return)) {
        key = 0;
        IKnappMouseDown();
    }
}

void TFLott::IKnappMouseDown()
{
    // A running timer or a cleared flag blocks a second spin, so the button works once.
    if (!m_buttonEnabled || finished() || TLott->enabled())
        return;
    m_buttonEnabled = false;
    IKnapp->setEnabled(false);
    IKnapp->unsetCursor();
    core::usual().playEffect(QStringLiteral("lottery"));
    ERetur->setEnabled(false);
    ESvar->setEnabled(false);
    Random::instance().randomize();
    // The start alone decides the stop, as stopsOn shows: with ten numbers the wheel ends on the
    // number before it.
    m_rules.startSpin(Random::instance().between(1, m_rules.count()));
    // The first wait is firstStepMs; each tick then sets the next, longer one.
    TLott->setInterval(m_rules.interval());
    TLott->start();
}

void TFLott::TLottTimer()
{
    // Stops a timer that still ticks after the room has finished.
    if (finished() || !m_rules.spinning()) {
        TLott->stop();
        return;
    }
    // The last number is on LSkylt before the stop is checked, so result shows the same number it
    // reads from shown().
    LSkylt->setCaption(QString::number(m_rules.step()));
    if (m_rules.spinning()) {
        TLott->setInterval(m_rules.interval());
        return;
    }
    TLott->stop();
    result();
}

void TFLott::result()
{
    LSvar->hide();
    LMess1->clear();
    LMess5->clear();
    LMess4->setCaption(line(Drawn) + QLatin1Char(' ') + QString::number(m_rules.shown()));
    // Won only when the wheel has stopped on a held ticket: up; any other number sends the pupil
    // left.
    if (m_rules.won()) {
        LMess5->setCaption(line(Won));
        core::usual().playEffect(QStringLiteral("applad"));
        finish(QStringLiteral("up"));
        leave(6);
        return;
    }
    LMess5->setCaption(line(NotWon));
    finish(QStringLiteral("left"));
    leave(4);
}

void TFLott::EReturKeyDown(int &key, ShiftState shift)
{
    QPointer<TFLott> self(this);
    core::usual().globalKey(key, shift);
    // Command keys pass on unconsumed; every other key leaves downward.
    if (kit::roomGone(self) || finished() || kit::AnswerKeys::commandKey(key, shift))
        return;
    key = 0;
    ERetur->setEnabled(false);
    finish(QStringLiteral("down"));
    close();
}

void TFLott::roomClosing()
{
    // Stopped first, so no tick reaches the labels after closing.
    TLott->stop();
    setFocusProxy(nullptr);
    ESvar->setEnabled(false);
    ERetur->setEnabled(false);
}

QList<core::PlayStep> TFLott::nextSteps(core::Aim aim)
{
    // Nothing to do while the wheel turns or after the end.
    if (finished() || TLott->enabled())
        return {};
    // Checked in order: the no-ticket screen, then the button, then the chance. A box that already
    // holds text gets no step.
    if (ERetur->isEnabled() && ERetur->hasFocus() && m_rules.ticketCount() == 0)
        return {core::PlayStep::press(ERetur, Qt::Key_Space)};
    if (m_buttonEnabled)
        return {core::PlayStep::click(IKnapp, IKnapp->rect().center())};
    if (m_answered || !ESvar->isEnabled() || !ESvar->hasFocus() || !ESvar->text().isEmpty())
        return {};
    const QString chance = m_rules.expectedPercent();
    // Solve types the chance with a percent sign, such as "30%", which is judged right. The other
    // aim appends a zero, so 30 becomes 300.
    const QString typed = aim == core::Aim::Solve ? chance + QLatin1Char('%') : chance + QLatin1Char('0');
    return {core::PlayStep::type(ESvar, typed), core::PlayStep::press(ESvar, Qt::Key_Return)};
}

} // namespace rooms
