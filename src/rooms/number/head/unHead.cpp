/*
 * Runs the mental-arithmetic room on screen. OpenHeadRoom shows the rules, builds a HeadSetup from
 * the game state, constructs the form, then calls setTasks, which draws ten tasks, places them in
 * two columns and opens the first box. A navigation key in the open box goes from Edit1KeyDown to
 * KeyNer, which judges the task with CheckAnswer and then leaves or moves on with hoppa. These
 * methods share currentTask, solvedFlags, taskAnswers and the open box and label (aktEdit,
 * aktLabel). nextSteps lets an automated player type the worked-out answer.
 */
#include "rooms/number/head/unHead.h"

#include "platform/Layout.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QPointer>
#include <QTextOption>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {
const QString casual = QStringLiteral("DomCasual BT");
const QString head = QStringLiteral("Head");
const QString merlin = QStringLiteral("Merlin");
const FontStyle roomFont{casual, 27, true};
const FontStyle questionFont{head, 23, true};
// A little smaller than the room's font, so that a four-digit answer fits its box whole.
const FontStyle boxFont{casual, 24, true};
const QColor maroon(128, 0, 0);
const QColor silver(192, 192, 192);
const QColor green(0, 128, 0);
const QColor grey(128, 128, 128);
const QColor red(255, 0, 0);

// Where task i's three controls stand before the kind nudges them: tasks 1..5 in the
// left column, 6..10 in the right one.
constexpr int questionTop[] = {118, 180, 242, 304, 366};
constexpr int editTop[] = {112, 174, 236, 298, 360};
// The left column's answer labels stand two pixels lower than the right column's in rows 4 and 5.
constexpr int answerTopLeft[] = {115, 177, 239, 303, 365};
constexpr int answerTopRight[] = {115, 177, 239, 301, 363};
int questionLeft(int i) { return i <= 5 ? 34 : 297; }
int editLeft(int i) { return i <= 5 ? 187 : 453; }
int answerLeft(int i) { return i <= 5 ? 189 : 454; }

// Return, Up and Down are the only keys that leave a task; Edit1KeyDown swallows them so the box
// itself never acts on them.
bool isMove(int key) { return key == vk::Return || key == vk::Up || key == vk::Down; }
} // namespace

TFHead::TFHead(const HeadSetup &setup, bool freeOrder, bool timed)
    : RoomForm(QStringLiteral("TFHead")), m_tasks(setup), m_freeOrder(freeOrder)
{
    setCaption(QStringLiteral("HUVUDRÄKNINGSRUMMET"));
    setTimed(timed);
    setFont(makeFont(roomFont));

    const QColor none = Qt::transparent;
    // Tasks 1..5 stand in the left column, 6..10 in the right one, 62 pixels apart.
    const Rows tasks{10, 0, 62, 5, 263, 0};
    buildLayout(this, {
        {"Panel1", Kind::Panel, QRect(0, 0, 640, 480), QString(), roomFont, Qt::white, Qt::black, nullptr, Panel1},
        {"Image1", Kind::Image, QRect(0, 0, 640, 480), QString(), roomFont, Qt::white, none, "Panel1", Image1},
        {"LRumsNamn", Kind::Label, QRect(66, 10, 500, 31), QString(), {merlin, 27, true}, red, none, "Panel1", LRumsNamn},
        {"Label", Kind::Label, QRect(34, 118, 150, 30), QString(), questionFont, Qt::black, none, "Panel1", m_question, tasks},
        // The answer labels; placeTask puts each where its column wants it.
        {"Label", Kind::Label, QRect(189, 115, 100, 36), QString(), roomFont, maroon, none, "Panel1", m_answer,
         Rows{10, 0, 62, 5, 265, 0, 11}},
        {"Edit", Kind::Edit, QRect(187, 112, 70, 40), QString(), boxFont, silver, Qt::black, "Panel1", m_edit,
         Rows{10, 0, 62, 5, 266, 0}},
        // The instruction line and the fixed-order notice are sentences, so they take
        // a smaller size of the room's font than the numbers do.
        {"Memo1", Kind::Memo, QRect(6, 48, 198, 37), QString(), {casual, 15, true}, green, Qt::black, "Panel1", Memo1},
        {"MejRetta", Kind::Memo, QRect(140, 426, 397, 35), QString(), {casual, 15, true}, grey, Qt::black, "Panel1",
         MejRetta},
        {"PBStab", Kind::Button, QRect(544, 386, 0, 25), QString(), roomFont, Qt::black, none, "Panel1", PBStab},
    });
    // Tasks 6..10 form the right column; their answer labels start white instead of the layout's
    // maroon. CheckAnswer gives each label green or red anyway.
    for (std::size_t i = 5; i < 10; ++i)
        m_answer[i]->setColor(Qt::white);
    LRumsNamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Image1->setStretch(true);
    Image1->hide();
    // Both notices are hidden and inert until setTasks decides which of them this room shows.
    for (Memo *memo : {Memo1, MejRetta}) {
        memo->setFrameStyle(QFrame::NoFrame);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setEnabled(false);
        memo->hide();
    }
    MejRetta->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    PBStab->setFocusPolicy(Qt::NoFocus);
    // Every box holds at most five characters and stays hidden until it is the current task's box.
    // Its key events feed the room's handlers.
    for (Edit *e : m_edit) {
        e->setMaxLength(5);
        // Without a frame the box holds four digits or a percentage with its sign.
        e->setFrame(false);
        e->hide();
        connect(e->events(), &InputEvents::keyDown, this, &TFHead::Edit1KeyDown);
        connect(e->events(), &InputEvents::keyPress, this, &TFHead::Edit1KeyPress);
    }
    connect(Memo1->events(), &InputEvents::mouseDown, this, &TFHead::Memo1MouseDown);
    connect(LRumsNamn->events(), &InputEvents::mouseDown, this, &TFHead::LRumsNamnMouseDown);
    connect(Image1->events(), &InputEvents::mouseMove, this, &TFHead::Image1MouseMove);
    // Each hourglass tick moves the timed room's picture.
    connect(&core::GameEvents::instance(), &core::GameEvents::hourglassTick, this, &TFHead::shakePicture);
}

void TFHead::setTasks()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    Image1->loadPicture(usual.picturePath(QStringLiteral("zar402")));
    // beginRoom runs first, then the per-visit state is reset, so a room opened again starts with
    // no solved task.
    beginRoom(HeadTasks::taskCount);
    solvedFlags.fill(false);

    if (m_tasks.setup().language == QLatin1String("fre"))
        LRumsNamn->setFont(makeFont({merlin, 18, true}));
    LRumsNamn->setCaption(gs.roomTitle);
    currentTask = 1;

    // Only a fixed-order room shows the notice. It reads the line after the text cursor of the
    // loaded rule text.
    if (!m_freeOrder) {
        usual.loadText(QStringLiteral("rules.txt"), QStringLiteral("RTejretta"));
        MejRetta->setPlainText(usual.textLine(gs.textCursor + 1));
        MejRetta->show();
    }
    const HeadKind kind = m_tasks.kind();
    // Only the two percent kinds and the equation kind show an instruction line.
    if (kind == HeadKind::ProcAv || kind == HeadKind::Proc || kind == HeadKind::Ekva) {
        usual.loadText(QStringLiteral("geom.txt"), gs.ruleTextId);
        Memo1->setPlainText(usual.textLine(gs.textCursor));
        Memo1->show();
    }
    // In the timed room the picture keeps its natural size at (90, 50), the start point from which
    // shakePicture moves it.
    if (timed()) {
        for (Label *l : m_question)
            l->setColor(red);
        Image1->loadPicture(usual.picturePath(QStringLiteral("zar414")));
        Image1->setStretch(false);
        Image1->setAutoSize(true);
        Image1->move(90, 50);
    }

    // QList::value gives a default HeadTask for a missing index, so a short list leaves a task
    // with an empty question and answer rather than reading out of range.
    const QList<HeadTask> tasks = m_tasks.drawAll();
    for (int i = 1; i <= HeadTasks::taskCount; ++i)
        placeTask(i, tasks.value(i - 1));

    // Answers are numbers; the test mode's one-letter code opens the boxes to letters.
    gs.lettersAllowed = 0;
    Image1->show();
    VeljAktEdit();
    aktEdit->show();
    aktEdit->setFocus();
}

void TFHead::placeTask(int i, const HeadTask &task)
{
    // Tasks 1..5 and 6..10 share the five row positions. For example, task 7 gives row 1 in the
    // right column: the question sits at (297 + nudge, 180), the box at (453 + nudge, 174) and the
    // answer at (454 + nudge, 177).
    const int row = (i - 1) % 5;
    Label *q = m_question[i - 1];
    q->setCaption(task.question);
    // The label is sized to its text before it moves, so a long question keeps its left edge.
    q->adjustSize();
    q->move(questionLeft(i) + task.questionNudge, questionTop[row]);
    m_edit[i - 1]->move(editLeft(i) + task.answerNudge, editTop[row]);
    m_answer[i - 1]->move(answerLeft(i) + task.answerNudge, i <= 5 ? answerTopLeft[row] : answerTopRight[row]);
    // CheckAnswer judges against this stored answer, not against the question text.
    taskAnswers[i - 1] = task.answer;
}

void TFHead::VeljAktEdit()
{
    // Must run after every change of currentTask; CheckAnswer and hoppa work only through aktEdit
    // and aktLabel.
    aktEdit = m_edit[currentTask - 1];
    aktLabel = m_answer[currentTask - 1];
    // Screens that give the focus back to the room (rules, help, video, map) reach the open box.
    setFocusProxy(finished() ? nullptr : aktEdit);
}

void TFHead::Edit1KeyDown(int &key, ShiftState shift)
{
    if (finished()) {
        key = 0; // the room is over: its last second only waits
        return;
    }
    VeljAktEdit();
    // The global key handling may close and free the room, so the guard checks that the form still
    // exists before touching its members.
    QPointer<TFHead> self(this);
    core::usual().globalKey(key, shift);
    if (!self || finished())
        return;
    const int pressed = key;
    KeyNer(pressed);
    if (isMove(pressed))
        key = 0;
}

void TFHead::Edit1KeyPress(QChar &key)
{
    // An Enter character is dropped so it never reaches the box; the move it stands for is handled
    // on key-down.
    if (key == QChar(13) || key == QChar(10)) {
        key = QChar();
        return;
    }
    if (!answerCharAllowed(key, gameState().lettersAllowed != 0, HeadTasks::negativeAnswers(m_tasks.kind())))
        key = QChar();
}

void TFHead::KeyNer(int key)
{
    // Menu becomes Space, which is not a move, so that key ends here as well.
    if (key == vk::Menu)
        key = vk::Space;
    if (!isMove(key) || finished())
        return;
    core::GameState &gs = gameState();
    if (!timed())
        core::usual().playEffect(QStringLiteral("next"));
    // The box's text is rewritten to its percentage form before judging, e.g. "25" becomes "25%".
    if (m_tasks.kind() == HeadKind::Proc)
        aktEdit->setText(percentInput(aktEdit->text()));
    // A task already answered right is not judged again, so correctCount never counts it twice.
    if (!solvedFlags[currentTask - 1])
        CheckAnswer();
    // The room leaves as soon as the required count is reached. A fixed-order room also leaves
    // after task 10, right or wrong.
    if (gs.correctCount == gs.requiredCount)
        leave();
    else if (!m_freeOrder && currentTask == HeadTasks::taskCount)
        leave();
    else
        hoppa(key);
}

void TFHead::CheckAnswer()
{
    core::GameState &gs = gameState();
    const HeadJudgement j =
        judgeHeadAnswer(m_tasks.kind(), aktEdit->text(), taskAnswers[currentTask - 1], gs.masterAnswer);
    bool &flag = solvedFlags[currentTask - 1];
    if (j.right) {
        flag = true;
        ++gs.correctCount;
    } else if (m_tasks.kind() != HeadKind::Over) {
        flag = false;
    }
    // The box is hidden so the coloured label showing the typed text and its mark takes its place.
    aktLabel->setColor(flag ? green : red);
    aktLabel->setCaption(j.shown);
    aktLabel->adjustSize();
    aktEdit->hide();
}

int TFHead::nextUnsolved(int from, int step) const
{
    for (int n = 1; n <= HeadTasks::taskCount; ++n) {
        // This walks the tasks cyclically in the range 1..10, and the added 10 keeps a negative
        // step from giving a negative remainder. For example, from 1 with step -1: ((0 - 1) % 10 +
        // 10) % 10 + 1 = 10; from 10 with step 1: (10 % 10 + 10) % 10 + 1 = 1.
        const int t = ((from - 1 + step * n) % 10 + 10) % 10 + 1;
        if (!solvedFlags[t - 1])
            return t;
    }
    // Only reached when all ten tasks are solved; n = 10 gives from itself, so an unsolved from is
    // found.
    return from;
}

void TFHead::hoppa(int key)
{
    const core::GameState &gs = gameState();
    if (gs.correctCount >= gs.requiredCount)
        return;
    // In a fixed-order room Up and Down on an unsolved task leave currentTask alone, and the same
    // box shows again with what was typed, ready to correct.
    if (key == vk::Return || (key == vk::Down && m_freeOrder))
        currentTask = nextUnsolved(currentTask, 1);
    else if (key == vk::Up && m_freeOrder)
        currentTask = nextUnsolved(currentTask, -1);
    else if (solvedFlags[currentTask - 1])
        // Up and Down in a fixed-order room open the task again to correct it; one
        // answered right has nothing to correct, so the room goes on as with Enter.
        currentTask = nextUnsolved(currentTask, 1);
    VeljAktEdit();
    aktEdit->show();
    aktEdit->setFocus();
}

void TFHead::leave()
{
    // The focus proxy is cleared first, so no screen can hand the focus to a box of a room that is
    // leaving.
    setFocusProxy(nullptr);
    finishByCount();
    RoomForm::leave(1);
}

void TFHead::roomClosing()
{
    setFocusProxy(nullptr);
    // All ten boxes are hidden, whichever of them was open.
    for (Edit *e : m_edit)
        e->hide();
}

void TFHead::Memo1MouseDown()
{
    // Clicking the instruction text gives the focus back to the open box; a hidden box is left
    // alone.
    if (aktEdit && aktEdit->isVisible())
        aktEdit->setFocus();
}

void TFHead::LRumsNamnMouseDown()
{
    core::screens().playMovie(QStringLiteral("fires"), QStringLiteral("The Fire"), QStringLiteral("eelong"), 1);
    Memo1MouseDown();
}

void TFHead::Image1MouseMove()
{
    // The side panel's highlight bar goes out of sight when the mouse is over the room.
    hideSidePanelBar(500);
}

void TFHead::shakePicture(int tick)
{
    // The timed room's relief jumps about while the sand runs, and fills the room at
    // the last tick before the time is up.
    if (!timed() || finished())
        return;
    // Tick 14 stretches the picture over the whole form instead of moving it.
    if (tick == 14) {
        Image1->setGeometry(rect());
        return;
    }
    Random &random = Random::instance();
    // The picture's top-left corner jumps to a random point with x in 4..183 and y in 0..79.
    Image1->move(random.between(4, 183), random.between(0, 79));
}

QList<core::PlayStep> TFHead::nextSteps(core::Aim aim)
{
    const int i = currentTask;
    Edit *edit = m_edit[std::size_t(i - 1)];
    // No step is offered unless the current task is unsolved and its box is open, focused and
    // still empty, so the player never types over a pupil's text.
    if (finished() || solvedFlags[std::size_t(i - 1)] || !edit->isVisible() || !edit->hasFocus() || !edit->text().isEmpty())
        return {};
    const QString right = answerFromQuestion(m_tasks.kind(), m_question[std::size_t(i - 1)]->text());
    QString answer = right;
    if (aim == core::Aim::Fail)
        answer = right == QLatin1String("7") ? QStringLiteral("8") : QStringLiteral("7");
    return {core::PlayStep::type(edit, answer), core::PlayStep::press(edit, Qt::Key_Return)};
}

TFHead *OpenHeadRoom(const QString &id, int limit1, int limit2, int freeOrder, int timed)
{
    core::GameState &gs = gameState();
    kit::RoomForm::showRoomRules(id);

    HeadSetup setup;
    // The setup's id comes from the game state's rule-text id, read after showRoomRules(id) has
    // run, not from the id argument.
    setup.id = gs.ruleTextId;
    setup.limit1 = limit1;
    setup.limit2 = limit2;
    setup.timed = timed != 0;
    setup.language = core::systemSettings().language;
    setup.roomNumber = gs.roomNumber;
    // timed goes both into the setup (for the tasks) and to the form (for the hourglass and the
    // red questions). Any nonzero int counts as true.
    auto *room = new TFHead(setup, freeOrder != 0, timed != 0);
    room->setTasks();
    room->showRoom();
    return room;
}

} // namespace rooms
