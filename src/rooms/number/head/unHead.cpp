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
const FontSpec roomFont{casual, 27, true};
const FontSpec questionFont{head, 23, true};
// A little smaller than the room's font, so that a four-digit answer fits its box whole.
const FontSpec boxFont{casual, 24, true};
const QColor maroon(128, 0, 0);
const QColor silver(192, 192, 192);
const QColor green(0, 128, 0);
const QColor grey(128, 128, 128);
const QColor red(255, 0, 0);

// Where task i's three controls stand before the kind nudges them: tasks 1..5 in the
// left column, 6..10 in the right one.
constexpr int questionTop[] = {118, 180, 242, 304, 366};
constexpr int editTop[] = {112, 174, 236, 298, 360};
constexpr int answerTopLeft[] = {115, 177, 239, 303, 365};
constexpr int answerTopRight[] = {115, 177, 239, 301, 363};
int questionLeft(int i) { return i <= 5 ? 34 : 297; }
int editLeft(int i) { return i <= 5 ? 187 : 453; }
int answerLeft(int i) { return i <= 5 ? 189 : 454; }

template <class T> std::array<T *, 10> controls(QWidget *form, const char *prefix, int firstNumber)
{
    std::array<T *, 10> list{};
    for (int i = 0; i < 10; ++i)
        list[i] = form->findChild<T *>(QString::fromLatin1(prefix) + QString::number(firstNumber + i));
    return list;
}

bool isMove(int key) { return key == vk::Return || key == vk::Up || key == vk::Down; }
} // namespace

TFHead::TFHead(const HeadSetup &setup, bool freeOrder, bool timed)
    : Form(QStringLiteral("TFHead")), m_tasks(setup), m_freeOrder(freeOrder), m_timed(timed)
{
    setCaption(QStringLiteral("HUVUDRÄKNINGSRUMMET"));
    setBounds(0, 0, 640, 480);
    setColor(Qt::black);
    setCloseAction(CloseAction::Free);
    setFont(makeFont(roomFont));

    const QColor none = Qt::transparent;
    buildLayout(this, {
        {"Panel1", Kind::Panel, QRect(0, 0, 640, 480), QString(), roomFont, Qt::white, Qt::black},
        {"Image1", Kind::Image, QRect(0, 0, 640, 480), QString(), roomFont, Qt::white, none, "Panel1"},
        {"LRumsNamn", Kind::Label, QRect(66, 10, 500, 31), QString(), {merlin, 27, true}, red, none, "Panel1"},
        {"Label1", Kind::Label, QRect(34, 118, 150, 30), QString(), questionFont, Qt::black, none, "Panel1"},
        {"Label2", Kind::Label, QRect(34, 180, 150, 30), QString(), questionFont, Qt::black, none, "Panel1"},
        {"Label3", Kind::Label, QRect(34, 242, 150, 30), QString(), questionFont, Qt::black, none, "Panel1"},
        {"Label4", Kind::Label, QRect(34, 304, 150, 30), QString(), questionFont, Qt::black, none, "Panel1"},
        {"Label5", Kind::Label, QRect(34, 366, 150, 30), QString(), questionFont, Qt::black, none, "Panel1"},
        {"Label6", Kind::Label, QRect(297, 118, 150, 30), QString(), questionFont, Qt::black, none, "Panel1"},
        {"Label7", Kind::Label, QRect(297, 180, 150, 30), QString(), questionFont, Qt::black, none, "Panel1"},
        {"Label8", Kind::Label, QRect(297, 242, 150, 30), QString(), questionFont, Qt::black, none, "Panel1"},
        {"Label9", Kind::Label, QRect(297, 304, 150, 30), QString(), questionFont, Qt::black, none, "Panel1"},
        {"Label10", Kind::Label, QRect(297, 366, 150, 30), QString(), questionFont, Qt::black, none, "Panel1"},
        {"Label11", Kind::Label, QRect(189, 115, 100, 36), QString(), roomFont, maroon, none, "Panel1"},
        {"Label12", Kind::Label, QRect(189, 177, 100, 36), QString(), roomFont, maroon, none, "Panel1"},
        {"Label13", Kind::Label, QRect(189, 239, 100, 36), QString(), roomFont, maroon, none, "Panel1"},
        {"Label14", Kind::Label, QRect(189, 303, 100, 36), QString(), roomFont, maroon, none, "Panel1"},
        {"Label15", Kind::Label, QRect(189, 365, 100, 36), QString(), roomFont, maroon, none, "Panel1"},
        {"Label16", Kind::Label, QRect(454, 115, 100, 36), QString(), roomFont, Qt::white, none, "Panel1"},
        {"Label17", Kind::Label, QRect(454, 177, 100, 36), QString(), roomFont, Qt::white, none, "Panel1"},
        {"Label18", Kind::Label, QRect(454, 239, 100, 36), QString(), roomFont, Qt::white, none, "Panel1"},
        {"Label19", Kind::Label, QRect(454, 301, 100, 36), QString(), roomFont, Qt::white, none, "Panel1"},
        {"Label20", Kind::Label, QRect(454, 363, 100, 36), QString(), roomFont, Qt::white, none, "Panel1"},
        {"Edit1", Kind::Edit, QRect(187, 112, 70, 40), QString(), boxFont, silver, Qt::black, "Panel1"},
        {"Edit2", Kind::Edit, QRect(187, 174, 70, 40), QString(), boxFont, silver, Qt::black, "Panel1"},
        {"Edit3", Kind::Edit, QRect(187, 236, 70, 40), QString(), boxFont, silver, Qt::black, "Panel1"},
        {"Edit4", Kind::Edit, QRect(187, 298, 70, 40), QString(), boxFont, silver, Qt::black, "Panel1"},
        {"Edit5", Kind::Edit, QRect(187, 360, 70, 40), QString(), boxFont, silver, Qt::black, "Panel1"},
        {"Edit6", Kind::Edit, QRect(453, 112, 70, 40), QString(), boxFont, silver, Qt::black, "Panel1"},
        {"Edit7", Kind::Edit, QRect(453, 174, 70, 40), QString(), boxFont, silver, Qt::black, "Panel1"},
        {"Edit8", Kind::Edit, QRect(453, 236, 70, 40), QString(), boxFont, silver, Qt::black, "Panel1"},
        {"Edit9", Kind::Edit, QRect(453, 298, 70, 40), QString(), boxFont, silver, Qt::black, "Panel1"},
        {"Edit10", Kind::Edit, QRect(453, 360, 70, 40), QString(), boxFont, silver, Qt::black, "Panel1"},
        // The instruction line and the fixed-order notice are sentences, so they take
        // a smaller size of the room's font than the numbers do.
        {"Memo1", Kind::Memo, QRect(6, 48, 198, 37), QString(), {casual, 15, true}, green, Qt::black, "Panel1"},
        {"MejRetta", Kind::Memo, QRect(140, 426, 397, 35), QString(), {casual, 15, true}, grey, Qt::black, "Panel1"},
        {"PBStab", Kind::Button, QRect(544, 386, 0, 25), QString(), roomFont, Qt::black, none, "Panel1"},
    });

    m_question = controls<Label>(this, "Label", 1);
    m_answer = controls<Label>(this, "Label", 11);
    m_edit = controls<Edit>(this, "Edit", 1);
    Image1 = control<Image>(this, "Image1");
    LRumsNamn = control<Label>(this, "LRumsNamn");
    Memo1 = control<Memo>(this, "Memo1");
    MejRetta = control<Memo>(this, "MejRetta");

    LRumsNamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Image1->setStretch(true);
    Image1->hide();
    for (Memo *memo : {Memo1, MejRetta}) {
        memo->setFrameStyle(QFrame::NoFrame);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setEnabled(false);
        memo->hide();
    }
    MejRetta->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    control<Button>(this, "PBStab")->setFocusPolicy(Qt::NoFocus);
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
    centre();
}

void TFHead::setTasks()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    Image1->loadPicture(usual.picturePath(QStringLiteral("zar402")));
    gs.requiredCount = 10;
    gs.roomFinished = 0;
    gs.exitDirection = QStringLiteral("down");
    gs.correctCount = 0;
    platform::Random::instance().randomize();
    solvedFlags.fill(false);

    if (m_tasks.setup().language == QLatin1String("fre"))
        LRumsNamn->setFont(makeFont({merlin, 18, true}));
    LRumsNamn->setCaption(gs.roomTitle);
    currentTask = 1;

    if (!m_freeOrder) {
        usual.loadText(QStringLiteral("rules.txt"), QStringLiteral("RTejretta"));
        MejRetta->setPlainText(usual.textLine(gs.textCursor + 1));
        MejRetta->show();
    }
    const HeadKind kind = m_tasks.kind();
    if (kind == HeadKind::ProcAv || kind == HeadKind::Proc || kind == HeadKind::Ekva) {
        usual.loadText(QStringLiteral("geom.txt"), gs.ruleTextId);
        Memo1->setPlainText(usual.textLine(gs.textCursor));
        Memo1->show();
    }
    if (m_timed) {
        for (Label *l : m_question)
            l->setColor(red);
        Image1->loadPicture(usual.picturePath(QStringLiteral("zar414")));
        Image1->setStretch(false);
        Image1->setAutoSize(true);
        Image1->move(90, 50);
    }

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
    const int row = (i - 1) % 5;
    Label *q = m_question[i - 1];
    q->setCaption(task.question);
    q->adjustSize();
    q->move(questionLeft(i) + task.questionNudge, questionTop[row]);
    m_edit[i - 1]->move(editLeft(i) + task.answerNudge, editTop[row]);
    m_answer[i - 1]->move(answerLeft(i) + task.answerNudge, i <= 5 ? answerTopLeft[row] : answerTopRight[row]);
    taskAnswers[i - 1] = task.answer;
}

void TFHead::VeljAktEdit()
{
    aktEdit = m_edit[currentTask - 1];
    aktLabel = m_answer[currentTask - 1];
    // Screens that give the focus back to the room (rules, help, video, map) reach the open box.
    setFocusProxy(m_leaving ? nullptr : aktEdit);
}

void TFHead::Edit1KeyDown(int &key, ShiftState shift)
{
    if (m_leaving) {
        key = 0; // the room is over: its last second only waits
        return;
    }
    VeljAktEdit();
    QPointer<TFHead> self(this);
    core::usual().globalKey(key, shift);
    if (!self || m_closed)
        return;
    const int pressed = key;
    KeyNer(pressed);
    if (isMove(pressed))
        key = 0;
}

void TFHead::Edit1KeyPress(QChar &key)
{
    if (key == QChar(13) || key == QChar(10)) {
        key = QChar();
        return;
    }
    if (!answerCharAllowed(key, gameState().lettersAllowed != 0, HeadTasks::negativeAnswers(m_tasks.kind())))
        key = QChar();
}

void TFHead::KeyNer(int key)
{
    if (key == vk::Menu)
        key = vk::Space;
    if (!isMove(key) || m_leaving)
        return;
    core::GameState &gs = gameState();
    if (!m_timed)
        core::usual().playEffect(QStringLiteral("next"));
    if (m_tasks.kind() == HeadKind::Proc)
        aktEdit->setText(percentInput(aktEdit->text()));
    if (!solvedFlags[currentTask - 1])
        CheckAnswer();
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
    aktLabel->setColor(flag ? green : red);
    aktLabel->setCaption(j.shown);
    aktLabel->adjustSize();
    aktEdit->hide();
}

int TFHead::nextUnsolved(int from, int step) const
{
    for (int n = 1; n <= HeadTasks::taskCount; ++n) {
        const int t = ((from - 1 + step * n) % 10 + 10) % 10 + 1;
        if (!solvedFlags[t - 1])
            return t;
    }
    return from;
}

void TFHead::hoppa(int key)
{
    const core::GameState &gs = gameState();
    if (gs.correctCount >= gs.requiredCount)
        return;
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
    core::GameState &gs = gameState();
    m_leaving = true;
    setFocusProxy(nullptr);
    gs.roomFinished = 1;
    if (gs.correctCount == gs.requiredCount)
        gs.exitDirection = QStringLiteral("up");
    else if (gs.correctCount == gs.requiredCount - 1)
        gs.exitDirection = QStringLiteral("left");
    else
        gs.exitDirection = QStringLiteral("down");
    // The outcome is decided: the hourglass must not run out during the last second
    // and turn a finished room into a failed one.
    if (m_timed)
        core::screens().stopHourglass();
    QPointer<TFHead> self(this);
    platform::waitSeconds(1);
    if (!self || m_closed)
        return; // closed meanwhile (test-mode key): that close stands
    close();
}

void TFHead::formClose(CloseAction &action)
{
    Q_UNUSED(action);
    m_closed = true;
    m_leaving = true;
    setFocusProxy(nullptr);
    for (Edit *e : m_edit)
        e->hide();
    gameState().roomFinished = 1;
    core::usual().slideScreens(this, gameState().exitDirection);
    if (m_timed)
        core::screens().stopHourglass();
}

void TFHead::Memo1MouseDown()
{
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
    if (Form *panel = core::usual().sidePanel())
        if (QWidget *highlight = panel->findChild<QWidget *>(QStringLiteral("MB1")))
            highlight->move(highlight->x(), 500);
}

TFHead *OpenHeadRoom(const QString &id, int limit1, int limit2, int freeOrder, int timed)
{
    core::GameState &gs = gameState();
    gs.ruleTextId = id;
    core::screens().showRules(id, true);

    HeadSetup setup;
    setup.id = gs.ruleTextId;
    setup.limit1 = limit1;
    setup.limit2 = limit2;
    setup.timed = timed != 0;
    setup.language = core::systemSettings().language;
    setup.roomNumber = gs.roomNumber;
    auto *room = new TFHead(setup, freeOrder != 0, timed != 0);
    gs.currentScreen = room;
    room->setTasks();
    room->show();
    if (timed != 0)
        core::screens().startHourglass();
    return room;
}

} // namespace rooms
