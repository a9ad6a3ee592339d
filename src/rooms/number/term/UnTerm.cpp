/*
 * Runs the units room. The constructor lays out one row per task: question, answer box, unit and
 * mark. startTasks poses the first task through hoppa and poseTask, which fill a row and hand the
 * focus to its box. The box's key handlers pass an answer to KeyNer, which judges it with
 * TermRules, records a LottRules ticket for each right answer and moves on until
 * gameState().requiredCount rows are done. Then the invitation panel appears and the room holds
 * the keyboard itself; a key or a click opens TFLott with the tickets, and the room finishes in
 * the direction found in gameState().exitDirection.
 */
#include "rooms/number/term/UnTerm.h"

#include "controls/Anim32.h"
#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Layout.h"
#include "rooms/number/term/TermLook.h"
#include "rooms/number/term/UnLott.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace rooms {

using namespace platform;
using core::gameState;
namespace look = termlook;

namespace {
const QString casual = QStringLiteral("DomCasual BT");
const QString merlin = QStringLiteral("Merlin");
const FontStyle rowFont{casual, 22, true};
const QColor ink(52, 34, 18);
const QColor teal(0, 128, 128);
const QColor red(200, 0, 0);
const QColor boxGround(250, 240, 210);
const QColor gold(248, 220, 128);

// The line of the lottery's block in geom.txt that invites the pupil to it.
constexpr int invitationLine = 12;

} // namespace

// Every row's widgets start hidden; poseTask shows a row only when its task is posed, so rows
// below the current task stay empty. Each answer box reports its keys to Edit1KeyDown and
// Edit1KeyUp and passes through eventFilter, as the room itself does.
TFTerm::TFTerm(int level)
    : RoomForm(QStringLiteral("TFTerm")), m_rules(level, core::systemSettings().language),
      m_tickets(TermRules::taskCount)
{
    setCaption(QStringLiteral("Enhetsrummet"));
    setFocusPolicy(Qt::StrongFocus);
    const QColor none = Qt::transparent;
    const Rows rows{TermRules::taskCount, 0, 40};
    buildLayout(this, {
        {"IBack", Kind::Image, QRect(0, 0, 640, 480), QString(), {}, Qt::white, none, nullptr, IBack},
        {"LRumsnamn", Kind::Label, QRect(68, 6, 500, 36), QStringLiteral("Enhetsrummet"), {merlin, 27, true},
         Qt::red, none, nullptr, LRumsnamn},
        {"Label", Kind::Label, QRect(look::questionLeft, look::rowTop(1), look::questionWidth, look::rowHeight),
         QString(), rowFont, ink, none, nullptr, Label, rows},
        {"Edit", Kind::Custom, QRect(look::answerLeft, look::rowTop(1), look::answerWidth, look::rowHeight),
         QString(), rowFont, ink, none, nullptr, Edit, rows},
        {"Label", Kind::Label, QRect(look::unitLeft, look::rowTop(1), look::unitWidth, look::rowHeight), QString(),
         rowFont, ink, none, nullptr, m_unit, Rows{TermRules::taskCount, 0, 40, 0, 0, 0, 11}},
        {"Image", Kind::Image, look::markRect(1), QString(), {}, Qt::white, none, nullptr, m_mark, rows},
        {"Animated1", Kind::Custom, look::scribeRect, QString(), {}, Qt::white, none, nullptr, Animated1},
        {"PDoLott", Kind::Panel, look::invitationRect, QString(), {}, Qt::white, QColor(40, 24, 12), nullptr,
         PDoLott},
        {"LDoLott", Kind::Label, QRect(4, 4, look::invitationRect.width() - 8, look::invitationRect.height() - 8),
         QString(), {casual, 24, true}, gold, none, "PDoLott", LDoLott},
    });
    LRumsnamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (std::size_t i = 0; i < Edit.size(); ++i) {
        Label[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label[i]->hide();
        m_unit[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_unit[i]->hide();
        m_mark[i]->setStretch(true);
        m_mark[i]->hide();
        core::AnswerBox *e = Edit[i];
        e->setColors(ink, boxGround);
        e->setFrame(false);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setMaxLength(TermRules::answerLength);
        // A decimal answer may be written with a comma or a point.
        e->setExtraCharacters(QStringLiteral(",."));
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->hide();
        connect(e->events(), &InputEvents::keyDown, this, &TFTerm::Edit1KeyDown);
        connect(e->events(), &InputEvents::keyUp, this, &TFTerm::Edit1KeyUp);
        e->installEventFilter(this);
    }
    PDoLott->setBevel(Bevel::Raised);
    PDoLott->setCursor(Qt::PointingHandCursor);
    LDoLott->setAlignment(Qt::AlignCenter);
    LDoLott->setWordWrap(true);
    PDoLott->hide();
    Animated1->hide();
    // The label and the panel beneath it both take the click, so a click anywhere on the
    // invitation opens the lottery once it is ready.
    connect(LDoLott->events(), &InputEvents::mouseDown, this, [this] { LDoLottMouseDown(); });
    connect(InputEvents::of(PDoLott), &InputEvents::mouseDown, this, [this] { LDoLottMouseDown(); });
    // Keys that reach the room itself, while holdInput has taken the focus from the boxes, go to
    // FormKeyDown.
    connect(events(), &InputEvents::keyDown, this, &TFTerm::FormKeyDown);
    installEventFilter(this);
    hideBarOnMouseOver(IBack);
}

bool TFTerm::eventFilter(QObject *watched, QEvent *event)
{
    // A key held down repeats: the key still held after an answer or the rules screen
    // must neither fill the next box nor open the lottery unasked. Only the first press acts.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->isAutoRepeat()
        && (watched == this || std::find(Edit.begin(), Edit.end(), watched) != Edit.end()))
        return true;
    return RoomForm::eventFilter(watched, event);
}

void TFTerm::setUp()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    IBack->loadPicture(usual.picturePath(QStringLiteral("zarterm")));
    beginRoom(TermRules::taskCount);
    gs.lettersAllowed = 0;
    // French captions get a 15-point title font instead of the 27 points set in the layout.
    if (core::systemSettings().language == QLatin1String("fre"))
        LRumsnamn->setFont(makeFont({merlin, 15, true}));
    if (!gs.roomTitle.isEmpty())
        LRumsnamn->setCaption(gs.roomTitle);
    // The lottery's lines stay in the shared loader: the lottery reads them from there.
    usual.loadText(QStringLiteral("geom.txt"), QStringLiteral("RTlott"));
    // The invitation is the line invitationLine (12) past gs.textCursor; it is kept in
    // m_invitation because KeyNer writes it on the panel's label later.
    m_invitation = usual.textLine(gs.textCursor + invitationLine);
    // The animation is loaded and played only when gs.highColour is set; otherwise Animated1 stays
    // hidden from the constructor.
    if (gs.highColour) {
        Animated1->loadBitmap(usual.picturePath(QStringLiteral("zarterma")));
        Animated1->setDeltaX(look::scribeRect.width());
        Animated1->setInterval(180);
        Animated1->setLoop(true);
        Animated1->show();
        Animated1->Play();
    }
    // The room holds the focus until a box is selected, so a key pressed meanwhile reaches
    // FormKeyDown, which ignores it while the lottery is not ready.
    holdInput();
}

void TFTerm::startTasks()
{
    // For any other rule-text id no task is posed; KeyNer, Edit1KeyDown and nextSteps treat an
    // index below 1 as no task posed and do nothing.
    if (!TermRules::startsTasks(gameState().ruleTextId))
        return;
    // Box 1 is shown and focused before hoppa advances the rules; poseTask then selects the box of
    // the task actually posed.
    VeljAktEdit(1);
    hoppa();
}

void TFTerm::holdInput()
{
    setFocusProxy(nullptr);
    setFocus();
}

void TFTerm::VeljAktEdit(int i)
{
    // The index is clamped to 1..taskCount because edit() subtracts one before indexing the array;
    // clearing drops any text left in the box.
    core::AnswerBox *e = edit(qBound(1, i, TermRules::taskCount));
    e->clear();
    e->show();
    // As focus proxy the box receives the focus whenever the room is focused; holdInput removes
    // the proxy again.
    setFocusProxy(e);
    e->setFocus();
}

void TFTerm::hoppa()
{
    // Once the rules report the last task, or the room is finished, nothing more is posed.
    if (finished() || m_rules.lastTask())
        return;
    m_rules.advance();
    poseTask();
}

void TFTerm::poseTask()
{
    // The row is the rules' own index, so the question, unit and box of a row always belong to the
    // task being asked.
    const int i = m_rules.index();
    question(i)->setCaption(m_rules.questionText());
    question(i)->show();
    unit(i)->setCaption(m_rules.task().to);
    unit(i)->setColor(ink);
    unit(i)->show();
    VeljAktEdit(i);
}

void TFTerm::Edit1KeyDown(int &key, ShiftState shift)
{
    // globalKey can close the room; the QPointer lets roomGone tell that the object is gone before
    // any member is touched.
    QPointer<TFTerm> self(this);
    core::usual().globalKey(key, shift);
    if (kit::roomGone(self) || finished() || m_rules.index() < 1) {
        // Zeroing the key keeps it from reaching the box.
        key = 0;
        return;
    }
    // Down hands the answer in as Enter does.
    if (key == vk::Down)
        key = vk::Return;
    // AnswerKeys decides from the key and the current box whether the answer is handed in; when it
    // is, KeyNer judges it.
    if (m_answerKeys.down(key, edit(m_rules.index())))
        KeyNer();
}

void TFTerm::Edit1KeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    // Alt pressed and released on its own, as AnswerKeys judges it, also hands the answer in.
    if (m_answerKeys.altAlone(key) && !finished())
        KeyNer();
}

void TFTerm::KeyNer()
{
    const int i = m_rules.index();
    // Once the invitation is up, no answer is judged any more, so a late Enter cannot change the
    // tickets.
    if (finished() || i < 1 || m_lotteryReady)
        return;
    core::AnswerBox *e = edit(i);
    const QString typed = e->text();
    // A hidden box, which was already answered, or an answer of only spaces is ignored, and the
    // box stays open.
    if (!e->isVisible() || typed.trimmed().isEmpty())
        return;
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    gs.answerText = typed;
    const bool right = m_rules.judge(typed, gs.masterAnswer);
    if (right) {
        ++gs.correctCount;
        // Ticket i is set only for a right answer, so the lottery holds exactly as many tickets as
        // right answers.
        m_tickets.setTicket(i, true);
        usual.playEffect(QStringLiteral("lott"));
    }
    mark(i)->loadPicture(usual.picturePath(right ? QStringLiteral("zar515") : QStringLiteral("zar515g")));
    mark(i)->show();
    LDoLott->setCaption(m_invitation);
    platform::Label *u = unit(i);
    u->setColor(right ? teal : red);
    // The unit label is stretched over the box's place to show the given answer with its unit,
    // e.g. typed " 3,5 " and unit "m" give "3,5 m", teal when right and red when wrong; the box
    // itself is hidden.
    u->setGeometry(look::answerLeft, look::rowTop(i), look::givenWidth, look::rowHeight);
    u->setCaption(typed.trimmed() + QLatin1Char(' ') + m_rules.task().to.trimmed());
    e->hide();
    // Example: with requiredCount 10, answers 1 to 9 pose the next task and answer 10 falls
    // through to the invitation.
    if (i < gs.requiredCount) {
        hoppa();
        return;
    }
    // Whatever the score, the questions are over: the lottery decides.
    m_lotteryReady = true;
    PDoLott->show();
    PDoLott->raise();
    // The focus goes back to the room so that a key now reaches FormKeyDown and opens the lottery.
    holdInput();
    usual.playEffect(QString(core::systemSettings().language) + QStringLiteral("\\lottbjud"));
}

void TFTerm::FormKeyDown(int &key, ShiftState shift)
{
    // A key the boxes did not take comes up here as well: they have passed it on already.
    if (QApplication::focusWidget() != this)
        return;
    QPointer<TFTerm> self(this);
    core::usual().globalKey(key, shift);
    // Command keys keep their meaning; any other key opens the lottery once it is ready and is
    // consumed.
    if (kit::roomGone(self) || finished() || kit::AnswerKeys::commandKey(key, shift) || !m_lotteryReady)
        return;
    key = 0;
    openLottery();
}

void TFTerm::LDoLottMouseDown()
{
    if (!m_lotteryReady || finished())
        return;
    openLottery();
}

void TFTerm::openLottery()
{
    // m_lotteryOpen keeps a key and a click arriving together from opening two lotteries.
    if (m_lotteryOpen || !m_lotteryReady || finished())
        return;
    m_lotteryOpen = true;
    PDoLott->hide();
    // Out of sight: the lottery walks away over an empty stage, not over this room.
    setLeft(-1500);
    QPointer<TFTerm> self(this);
    auto *lottery = new TFLott(m_tickets);
    lottery->showLottery();
    // The room may have been destroyed while the lottery was shown; then none of its members may
    // be touched.
    if (kit::roomGone(self))
        return;
    // The lottery has decided the way on (or whoever closed it has: the clock, a fetched
    // player); the room goes with it.
    finish(gameState().exitDirection);
    close();
}

void TFTerm::roomClosing()
{
    // Dropping the proxy and hiding the boxes keep a closing room from passing focus or keys to
    // its answer boxes.
    setFocusProxy(nullptr);
    Animated1->Stop();
    for (core::AnswerBox *e : Edit)
        e->hide();
}

QList<core::PlayStep> TFTerm::nextSteps(core::Aim aim)
{
    // The scripted pupil does nothing while the lottery runs; with the invitation shown, it clicks
    // the label's middle.
    if (finished() || m_lotteryOpen)
        return {};
    if (m_lotteryReady && PDoLott->isVisible())
        return {core::PlayStep::click(LDoLott, LDoLott->rect().center())};
    const int i = m_rules.index();
    if (i < 1)
        return {};
    core::AnswerBox *e = edit(i);
    // Steps are offered only for a visible, focused and empty box, so text is never typed twice
    // into one box.
    if (!e->isVisible() || !e->hasFocus() || !e->text().isEmpty())
        return {};
    // The answer is typed, and Return then hands it in through Edit1KeyDown.
    return {core::PlayStep::type(e, m_rules.answerFor(aim == core::Aim::Solve, core::systemSettings().language)),
            core::PlayStep::press(e, Qt::Key_Return)};
}

TFTerm *OpenTermRoom(const QString &id, int level)
{
    // The rules screen comes first; the room is then built, set up and shown, and only after that
    // given its first task, so the focus lands on a visible box.
    kit::RoomForm::showRoomRules(id);
    auto *room = new TFTerm(level);
    room->setUp();
    room->showRoom();
    room->startTasks();
    return room;
}

} // namespace rooms
