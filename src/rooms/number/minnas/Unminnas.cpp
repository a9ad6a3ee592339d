/*
 * Shows and runs the memory and clock rooms, with their rules delegated to MinnasRules. Each task
 * runs nextTask, then either flashNumbers or setUpClockQuestion, then askForAnswer and answer(),
 * which marks the task through rett or fel. A key in EReturn then starts the next task. The
 * stopwatch task runs instead through B1Click and B2Click. Focus moves between the form itself
 * (holdInput), ESvar and EReturn, and that decides which key handler acts. Waits may run events
 * during which the room can close, so each wait is followed by a QPointer check. leave() ends the
 * room once enough tasks are right or all six have been asked.
 */
#include "rooms/number/minnas/Unminnas.h"

#include "controls/CClock.h"
#include "controls/Hemibtn.h"
#include "controls/Mbox.h"
#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"
#include "platform/Layout.h"
#include "platform/Time.h"
#include "rooms/kit/AnswerKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {
const QString casual = QStringLiteral("DomCasual BT");
const QString merlin = QStringLiteral("Merlin");
const FontStyle questionFont{casual, 19, false};
const FontStyle answerFont{casual, 24, true};
const FontStyle hintFont{casual, 17, false};
const FontStyle numberFont{casual, 56, true};
const FontStyle triesFont{casual, 22, true};
const FontStyle stopTimeFont{casual, 30, true};
const QColor sand(236, 216, 166);
const QColor grey(150, 150, 150);
const QColor red(255, 0, 0);
const QColor wrongRed(235, 70, 50);
const QColor rightGreen(60, 190, 70);
const QColor gold(248, 220, 128);
const QColor boxGround(52, 38, 22);
const QColor dialFace(238, 224, 184);
const QColor dialInk(40, 26, 16);

// The side length of each of the six mark panels and of the image each one holds.
constexpr int markSize = 52;
// Used both in the layout and to put the clock panel back in place for each clock question.
const QPoint clockPlace(166, 70);

// Lines of the rooms' blocks in geom.txt besides the questions: the hint in EReturn
// while the room waits for a key.
constexpr int memoryTwoHintLine = 4;
constexpr int memoryThreeHintLine = 2;
// The clock room: the stopwatch's two lines, "tries left", the last miss, the hit.
constexpr int watchLine = 6;
constexpr int watchUpperLine = 7;
constexpr int triesLine = 8;
constexpr int watchLostLine = 9;
constexpr int watchWonLine = 10;
constexpr int clockHintLine = 11;

} // namespace

TFMinnas::TFMinnas(MinnasRoom room) : RoomForm(QStringLiteral("TFMinnas")), m_rules(room)
{
    setCaption(QStringLiteral("Minnas"));
    setFocusPolicy(Qt::StrongFocus);
    const QColor none = Qt::transparent;
    // Each entry gives a name, kind, rectangle, text, font, colours, parent name and the member
    // that receives the widget. The Rows entries fill m_panel and m_tal, whose sizes (six and
    // three) match the counts given. ESvar and LSvar share one rectangle: the box is shown while
    // typing, and the label shows the verdict in its place.
    buildLayout(this, {
        {"IBack", Kind::Image, QRect(0, 0, 640, 480), QString(), {}, Qt::white, none, nullptr, IBack},
        {"LRumsNamn", Kind::Label, QRect(66, 10, 508, 36), QString(), {merlin, 27, true}, red, none, nullptr,
         LRumsNamn},
        {"Panel", Kind::Panel, QRect(19, 56, markSize, markSize), QString(), {}, Qt::white, Qt::black, nullptr,
         m_panel, Rows{6, 0, 60}},
        {"MB1", Kind::Custom, QRect(17, 414, 56, 56), QString(), {}, Qt::white, none, nullptr, MB1},
        {"PKlockan", Kind::Panel, QRect(clockPlace, QSize(272, 272)), QString(), {}, Qt::white, none, nullptr,
         PKlockan},
        {"Klockan", Kind::Custom, QRect(0, 0, 272, 272), QString(), {}, Qt::white, none, "PKlockan", Klockan},
        {"B1", Kind::Custom, QRect(186, 96, 120, 120), QString(), {casual, 22, true}, Qt::white, none, nullptr, B1},
        {"B2", Kind::Custom, QRect(336, 96, 120, 120), QString(), {casual, 22, true}, Qt::white, none, nullptr, B2},
        {"PForsok", Kind::Panel, QRect(166, 236, 310, 96), QString(), {}, Qt::white, boxGround, nullptr, PForsok},
        {"LForsok", Kind::Label, QRect(6, 6, 298, 34), QString(), triesFont, sand, none, "PForsok", LForsok},
        {"LStopTid", Kind::Label, QRect(6, 44, 298, 44), QString(), stopTimeFont, gold, none, "PForsok", LStopTid},
        {"LTal", Kind::Label, QRect(0, 0, 110, 70), QString(), numberFont, gold, none, nullptr, m_tal, Rows{3, 0, 0}},
        {"LQuest2", Kind::Label, QRect(93, 361, 470, 28), QString(), questionFont, sand, none, nullptr, LQuest2},
        {"LQuest", Kind::Label, QRect(93, 391, 470, 28), QString(), questionFont, sand, none, nullptr, LQuest},
        {"LSvar", Kind::Label, QRect(93, 426, 100, 34), QString(), answerFont, sand, none, nullptr, LSvar},
        {"ESvar", Kind::Custom, QRect(93, 426, 100, 34), QString(), answerFont, sand, none, nullptr, ESvar},
        {"EReturn", Kind::Edit, QRect(205, 431, 360, 26), QString(), hintFont, grey, Qt::black, nullptr, EReturn},
    });
    LRumsNamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The number labels stay hidden and let clicks through until flashNumbers shows them one at a
    // time.
    for (Label *l : m_tal) {
        l->setAlignment(Qt::AlignCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->hide();
    }
    LQuest->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LQuest2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LSvar->setAlignment(Qt::AlignCenter);
    LSvar->hide();

    ESvar->setColors(sand, boxGround);
    ESvar->setFrame(false);
    ESvar->setAlignment(Qt::AlignCenter);
    // Caps typed answers at answerLength (8) characters.
    ESvar->setMaxLength(MinnasRules::answerLength);
    // A difference may be typed as a negative number, since b - a counts as well as a - b.
    if (room == MinnasRoom::Two)
        ESvar->setExtraCharacters(QStringLiteral("-"));
    ESvar->setContextMenuPolicy(Qt::NoContextMenu);
    ESvar->hide();
    // The box that waits for a key after an answer; it only shows what to do.
    EReturn->setReadOnly(true);
    EReturn->setFrame(false);
    EReturn->setAlignment(Qt::AlignCenter);
    EReturn->setContextMenuPolicy(Qt::NoContextMenu);
    EReturn->hide();
    // Each mark panel gets an image child of its own size, and stays hidden until setMark loads a
    // picture into it.
    for (std::size_t i = 0; i < m_panel.size(); ++i) {
        m_panel[i]->setBevel(Bevel::Lowered);
        m_image[i] = new Image(m_panel[i]);
        m_image[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        m_image[i]->setGeometry(0, 0, markSize, markSize);
        m_image[i]->setStretch(true);
        m_panel[i]->hide();
    }

    // Only the round dial shows: the night sky stays round it.
    PKlockan->setBevel(Bevel::None);
    PKlockan->setColor(Qt::transparent);
    Klockan->setClkFaceColor(dialFace);
    Klockan->setClkArrowColor(dialInk);
    Klockan->setSecArrow(true);
    PKlockan->hide();

    // Both buttons stay hidden until setUpStopwatch shows them.
    for (THemisphereButton *b : {B1, B2}) {
        b->setFaceColor(QColor(150, 108, 30));
        b->setFontColor(Qt::white);
        b->setFaceShaded(true);
        b->setBevelWidth(4);
        b->setBevelOuter(hbRaised);
        b->setBevelInner(hbLowered);
        b->hide();
    }
    B1->setCaption(QStringLiteral("START"));
    B2->setCaption(QStringLiteral("STOP"));
    B2->setFaceColor(QColor(142, 27, 27));
    PForsok->setBevel(Bevel::Lowered);
    LForsok->setAlignment(Qt::AlignCenter);
    LStopTid->setAlignment(Qt::AlignCenter);
    PForsok->hide();

    MB1->setBevelWidth(0);
    MB1->setColor(Qt::black);

    connect(ESvar->events(), &InputEvents::keyDown, this, &TFMinnas::ESvarKeyDown);
    connect(ESvar->events(), &InputEvents::keyUp, this, &TFMinnas::ESvarKeyUp);
    connect(EReturn->events(), &InputEvents::keyDown, this, &TFMinnas::EReturnKeyDown);
    connect(events(), &InputEvents::keyDown, this, &TFMinnas::FormKeyDown);
    connect(B1, &THemisphereButton::click, this, &TFMinnas::B1Click);
    connect(B2, &THemisphereButton::click, this, &TFMinnas::B2Click);
    // All six mark images route their clicks to the same handler.
    for (Image *image : m_image)
        connect(image->events(), &InputEvents::mouseDown, this, &TFMinnas::Image1MouseDown);
    connect(MB1, &TMediaBox::mouseMove, this, &TFMinnas::MB1MouseMove);
    // Installed after the boxes' own input handling, so it sees the keys first.
    ESvar->installEventFilter(this);
    EReturn->installEventFilter(this);
    installEventFilter(this);
    hideBarOnMouseOver(IBack);
}

bool TFMinnas::eventFilter(QObject *watched, QEvent *event)
{
    // A key held down repeats: the rules screen is closed with Space or Enter, and the
    // key still held must neither fill the box nor skip a verdict or press a button.
    if ((watched == ESvar || watched == EReturn || watched == this) && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->isAutoRepeat())
        return true;
    return RoomForm::eventFilter(watched, event);
}

// Prepares the room before it is shown: background, six-task count, title and the mark and
// media-box pictures. For French the title label is made taller, wraps and uses a smaller font.
void TFMinnas::setUp()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    IBack->loadPicture(usual.picturePath(QStringLiteral("zarminne")));
    beginRoom(MinnasRules::taskCount);
    if (core::systemSettings().language == QLatin1String("fre")) {
        LRumsNamn->resize(LRumsNamn->width(), 68);
        LRumsNamn->setWordWrap(true);
        LRumsNamn->setFont(makeFont({merlin, 22, true}));
    }
    if (!gs.roomTitle.isEmpty())
        LRumsNamn->setCaption(gs.roomTitle);
    // The wrong mark's picture name is the right one with 'g' appended, e.g. "zar506g".
    m_right = memoryRoom() ? QStringLiteral("zar506") : QStringLiteral("zar504");
    m_wrong = m_right + QLatin1Char('g');
    const QString box = memoryRoom() ? QStringLiteral("zarminne") : QStringLiteral("zarklock");
    MB1->loadPicture1(usual.picturePath(box + QLatin1Char('1')));
    MB1->loadPicture2(usual.picturePath(box + QLatin1Char('2')));
    MB1->setImageShown(1);
    ESvar->clear();
    LSvar->clear();
    LStopTid->clear();
    // Until the first task, keys go to the form, where only game-wide commands act.
    holdInput();
}

void TFMinnas::holdInput()
{
    // The focus proxy is cleared first; otherwise setFocus would hand the focus on to the last
    // proxy box.
    setFocusProxy(nullptr);
    setFocus();
}

// Does nothing while numbers are flashing, so a key cannot start a second flash over the first. It
// also does nothing after the sixth task.
void TFMinnas::nextTask()
{
    if (finished() || m_flashing || m_rules.lastTask())
        return;
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    // Advancing comes first, so that task() and memory() below already describe the new task.
    m_rules.advance();
    usual.loadText(QStringLiteral("geom.txt"), gs.ruleTextId);
    // The rule text's cursor after loadText is the base for every line offset this room reads.
    m_cursor = gs.textCursor;
    gs.requiredCount = MinnasRules::taskCount;
    LQuest->clear();
    LQuest2->clear();
    LSvar->clear();
    LSvar->hide();
    ESvar->clear();
    EReturn->hide();
    const int hint = m_rules.room() == MinnasRoom::Two  ? memoryTwoHintLine
        : m_rules.room() == MinnasRoom::Three           ? memoryThreeHintLine
                                                        : clockHintLine;
    EReturn->setText(usual.textLine(m_cursor + hint));
    if (memoryRoom())
        flashNumbers();
    else if (m_rules.task() < MinnasRules::stopwatchTask)
        setUpClockQuestion();
    else
        setUpStopwatch();
}

void TFMinnas::flashNumbers()
{
    QPointer<TFMinnas> self(this);
    m_flashing = true;
    holdInput();
    ESvar->hide();
    MB1->setImageShown(2);
    const MemoryTask task = m_rules.memory();
    // Bounded by the three number labels as well as by the flashes.
    for (int i = 0; i < task.flashes.size() && i < int(m_tal.size()); ++i) {
        const Flash &f = task.flashes[i];
        // Pauses are stored in milliseconds and waited in seconds. On a failed wait or a closed
        // room it returns at once, and roomClosing clears m_flashing.
        if (!wait(f.pauseMs / 1000.0) || kit::roomGone(self))
            return;
        Label *l = m_tal[std::size_t(i)];
        l->setCaption(QString::number(f.value));
        l->move(f.place);
        l->show();
        l->raise();
        if (!wait(f.showMs / 1000.0) || kit::roomGone(self))
            return;
        l->hide();
    }
    m_flashing = false;
    MB1->setImageShown(1);
    const int line = m_rules.room() == MinnasRoom::Two ? int(task.kind) - 1 : (task.kind == MemoryKind::Sum ? 0 : 1);
    LQuest->setCaption(core::usual().textLine(m_cursor + line));
    askForAnswer();
}

void TFMinnas::setUpClockQuestion()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    const ClockQuestion &q = MinnasRules::clockQuestion(m_rules.task());
    // The first clock question sets lettersAllowed to 0 for the rest of the room.
    if (m_rules.task() == 1)
        gs.lettersAllowed = 0;
    usual.playEffect(QStringLiteral("ktick"));
    // A clock that shows a time to read has stopped: its second hand would only distract.
    Klockan->setStoppedAt(q.shown);
    // A null shown time leaves the clock running with its second hand.
    Klockan->setSecArrow(!q.shown.isValid());
    PKlockan->move(clockPlace);
    PKlockan->show();
    LQuest->setCaption(usual.textLine(m_cursor + q.line));
    // Only a question with an upper line fills LQuest2, which nextTask has cleared.
    if (q.upperLine >= 0)
        LQuest2->setCaption(usual.textLine(m_cursor + q.upperLine));
    askForAnswer();
}

// START is enabled and STOP disabled until the watch starts. The form holds the keys, so Space or
// Enter reach FormKeyDown.
void TFMinnas::setUpStopwatch()
{
    core::TFUsual &usual = core::usual();
    holdInput();
    ESvar->hide();
    PKlockan->hide();
    B1->setEnabled(true);
    B2->setEnabled(false);
    B1->show();
    B2->show();
    showTries();
    LStopTid->clear();
    LStopTid->hide();
    PForsok->show();
    LQuest->setCaption(usual.textLine(m_cursor + watchLine));
    LQuest2->setCaption(usual.textLine(m_cursor + watchUpperLine));
    usual.playEffect(QString(core::systemSettings().language) + QStringLiteral("\\stoppur"));
}

void TFMinnas::showTries()
{
    // Shows the tries line followed by the count, e.g. the text and " 5" before any miss.
    LForsok->setCaption(core::usual().textLine(m_cursor + triesLine) + QLatin1Char(' ')
                        + QString::number(m_rules.triesLeft()));
}

void TFMinnas::askForAnswer()
{
    core::GameState &gs = gameState();
    const QStringList accepted = m_rules.accepted();
    // Slots beyond the accepted answers are set to kEmptyAnswer, so no answer from an earlier task
    // stays in them.
    for (int n = 1; n <= core::GameState::acceptedAnswerCount; ++n)
        gs.acceptedAnswer(n) = n <= accepted.size() ? accepted[n - 1] : QString::fromLatin1(core::kEmptyAnswer);
    ESvar->clear();
    ESvar->show();
    // The proxy sends any focus the form gets on into the answer box.
    setFocusProxy(ESvar);
    ESvar->setFocus();
}

void TFMinnas::ESvarKeyDown(int &key, ShiftState shift)
{
    QPointer<TFMinnas> self(this);
    // Game-wide keys are handled first. If the room closed or finished meanwhile, the key is
    // swallowed.
    core::usual().globalKey(key, shift);
    if (kit::roomGone(self) || finished()) {
        key = 0;
        return;
    }
    // m_answerKeys decides whether this key submits the box.
    if (m_answerKeys.down(key, ESvar))
        answer();
}

void TFMinnas::ESvarKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    // Submits as well when m_answerKeys.altAlone accepts the released key.
    if (!m_answerKeys.altAlone(key))
        return;
    if (!finished())
        answer();
}

void TFMinnas::answer()
{
    core::GameState &gs = gameState();
    // Ignores a submit while numbers flash, when the box is hidden, or when it is empty.
    if (finished() || m_flashing || !ESvar->isVisible() || ESvar->text().isEmpty())
        return;
    core::TFUsual &usual = core::usual();
    if (memoryRoom())
        usual.playEffect(QStringLiteral("cuco"));
    const QString text = MinnasRules::answerText(ESvar->text());
    gs.answerText = text;
    // Text that answerText empties, such as blanks only, is wrong without being checked.
    const bool right = !text.isEmpty() && core::AnswerBox::isRight(text, 4);
    ESvar->hide();
    LSvar->setCaption(text);
    LSvar->setColor(right ? rightGreen : wrongRed);
    LSvar->show();
    if (right)
        rett();
    else
        fel();
    // requiredCount is set to six in nextTask, so the room leaves after the sixth task whatever
    // the score. Otherwise EReturn waits for a key.
    if (gs.correctCount >= gs.requiredCount || m_rules.task() >= gs.requiredCount) {
        leave();
        return;
    }
    EReturn->show();
    setFocusProxy(EReturn);
    EReturn->setFocus();
}

void TFMinnas::setMark(int task, bool right)
{
    // Tasks outside 1..6 set no mark.
    if (task < 1 || task > int(m_panel.size()))
        return;
    m_image[std::size_t(task - 1)]->loadPicture(core::usual().picturePath(right ? m_right : m_wrong));
    m_panel[std::size_t(task - 1)]->show();
}

void TFMinnas::rett()
{
    const int t = m_rules.task();
    setMark(t, true);
    ++gameState().correctCount;
    // In the memory rooms the sound number follows the task, from mama1 to mama6.
    if (memoryRoom())
        core::usual().playEffect(QStringLiteral("mama%1").arg(std::clamp(t, 1, 6)));
}

void TFMinnas::fel()
{
    setMark(m_rules.task(), false);
    if (memoryRoom())
        core::usual().playEffect(QStringLiteral("nonono"));
}

void TFMinnas::EReturnKeyDown(int &key, ShiftState shift)
{
    QPointer<TFMinnas> self(this);
    core::usual().globalKey(key, shift);
    // Game commands are left to act. Any other key is swallowed and starts the next task.
    if (kit::roomGone(self) || finished() || kit::AnswerKeys::commandKey(key, shift))
        return;
    key = 0;
    ESvar->clear();
    if (m_rules.task() < MinnasRules::taskCount)
        nextTask();
}

void TFMinnas::FormKeyDown(int &key, ShiftState shift)
{
    // Only the commands of the whole game act while the room holds its input; a key the
    // boxes did not take comes up here as well: they have passed it on already.
    if (QApplication::focusWidget() != this)
        return;
    QPointer<TFMinnas> self(this);
    core::usual().globalKey(key, shift);
    if (kit::roomGone(self) || finished() || kit::AnswerKeys::commandKey(key, shift))
        return;
    // The stopwatch's buttons answer Space and Enter as well as the mouse.
    if (m_rules.room() == MinnasRoom::Clock && m_rules.task() == MinnasRules::stopwatchTask
        && (key == vk::Space || key == vk::Return)) {
        key = 0;
        // While the watch runs a key stops it; otherwise it starts the watch if START is enabled.
        if (m_watchRunning)
            B2Click();
        else if (B1->isEnabled())
            B1Click();
    }
}

void TFMinnas::B1Click()
{
    // Acts only in the clock room's stopwatch task and while tries remain.
    if (finished() || m_rules.room() != MinnasRoom::Clock || m_rules.task() != MinnasRules::stopwatchTask
        || m_rules.triesLeft() <= 0)
        return;
    B2->setEnabled(true);
    // The screen's clock is hidden once and remembered, so that B2Click or roomClosing can show it
    // again.
    if (!m_clockHidden) {
        core::screens().setClockShown(false);
        m_clockHidden = true;
    }
    LStopTid->setCaption(QStringLiteral("?"));
    LStopTid->show();
    // The start is a tick of the game's time source, which B2Click and nextSteps compare against.
    m_watchStart = TimeSource::instance().tickCount();
    m_watchRunning = true;
    MB1->setImageShown(2);
    B3Click();
    core::usual().playMusic(QStringLiteral("zare2b"));
}

void TFMinnas::B2Click()
{
    if (finished() || !m_watchRunning)
        return;
    core::TFUsual &usual = core::usual();
    m_watchRunning = false;
    B2->setEnabled(false);
    // Whole seconds of the one time source, so that a minute and more is never taken
    // for a few seconds.
    const int seconds = MinnasRules::elapsedSeconds(m_watchStart, TimeSource::instance().tickCount());
    LStopTid->setCaption(QString::number(seconds) + QStringLiteral(" sek"));
    if (m_clockHidden) {
        core::screens().setClockShown(true);
        m_clockHidden = false;
    }
    MB1->setImageShown(1);
    usual.playEffect(QStringLiteral("stop"));
    if (MinnasRules::stopwatchRight(seconds)) {
        usual.playEffect(QStringLiteral("cuco"));
        B1->setEnabled(false);
        rett();
        LForsok->setCaption(usual.textLine(m_cursor + watchWonLine));
        QPointer<TFMinnas> self(this);
        // After a hit it waits a second, then leaves, unless the room has gone meanwhile.
        if (!wait(1) || kit::roomGone(self))
            return;
        leave();
        return;
    }
    // With five tries, the fifth miss brings the count to 0 and ends the room with a wrong mark.
    if (m_rules.missStopwatch() > 0) {
        showTries();
        return;
    }
    B1->setEnabled(false);
    fel();
    LForsok->setCaption(usual.textLine(m_cursor + watchLostLine));
    leave();
}

void TFMinnas::B3Click()
{
    // The watch runs with the room holding the keys, so that Space or Enter stops it.
    holdInput();
}

void TFMinnas::leave()
{
    core::GameState &gs = gameState();
    // finishByCount runs first; the later waits must not let keys or buttons start anything, hence
    // the held input and disabled buttons.
    finishByCount();
    holdInput();
    EReturn->hide();
    ESvar->hide();
    B1->setEnabled(false);
    B2->setEnabled(false);
    QPointer<TFMinnas> self(this);
    if (!wait(2) || kit::roomGone(self))
        return;
    // Any exit other than "up" knocks in the memory rooms, waits, frees the marks and closes the
    // form. "Up" hides the marks and leaves through RoomForm::leave(1).
    if (gs.exitDirection != QLatin1String("up")) {
        if (memoryRoom())
            core::usual().playEffect(QStringLiteral("knock"));
        if (!wait(2) || kit::roomGone(self))
            return;
        friMem();
        close();
        return;
    }
    for (Panel *p : m_panel)
        p->hide();
    LSvar->hide();
    MB1->hide();
    friMem();
    if (memoryRoom())
        core::usual().playEffect(QStringLiteral("mama6"));
    RoomForm::leave(1);
}

void TFMinnas::friMem()
{
    // Drops every mark image's picture; the panels themselves stay.
    for (Image *image : m_image)
        image->clearPicture();
}

void TFMinnas::Image1MouseDown()
{
    if (m_rules.room() == MinnasRoom::Clock)
        core::usual().playEffect(QStringLiteral("cuco"));
}

void TFMinnas::MB1MouseMove() { hideSidePanelBar(500); }

void TFMinnas::roomClosing()
{
    // Clears the running states and restores the screen's clock if the stopwatch had hidden it.
    m_watchRunning = false;
    m_flashing = false;
    if (m_clockHidden) {
        core::screens().setClockShown(true);
        m_clockHidden = false;
    }
    setFocusProxy(nullptr);
    ESvar->hide();
    EReturn->hide();
}

QList<core::PlayStep> TFMinnas::nextSteps(core::Aim aim)
{
    // Offers nothing while flashing or once finished.
    if (finished() || m_flashing)
        return {};
    if (m_rules.room() == MinnasRoom::Clock && m_rules.task() == MinnasRules::stopwatchTask) {
        const QPoint middle(B1->width() / 2, B1->height() / 2);
        if (m_watchRunning) {
            const qint64 ran = TimeSource::instance().tickCount() - m_watchStart;
            // To fail, STOP is clicked at once. To solve, it waits until 10 000 ms have run, which
            // elapsedSeconds counts as exactly 10 if the click follows promptly.
            if (aim == core::Aim::Fail || ran >= MinnasRules::stopwatchTarget * 1000)
                return {core::PlayStep::click(B2, middle)};
            return {};
        }
        if (B1->isVisible() && B1->isEnabled())
            return {core::PlayStep::click(B1, middle)};
        return {};
    }
    // A verdict on show is passed with Space, which EReturnKeyDown turns into the next task.
    if (EReturn->isVisible() && EReturn->hasFocus())
        return {core::PlayStep::press(EReturn, Qt::Key_Space)};
    // Types only into an empty, focused answer box. answerFor gives a wrong answer when the aim is
    // not Solve.
    if (!ESvar->isVisible() || !ESvar->hasFocus() || !ESvar->text().isEmpty())
        return {};
    return {core::PlayStep::type(ESvar, m_rules.answerFor(aim == core::Aim::Solve)),
            core::PlayStep::press(ESvar, Qt::Key_Return)};
}

TFMinnas *OpenMinnasRoom(const QString &id)
{
    // The rules screen for the id comes first; then the room is built for the room the id names,
    // set up and shown.
    kit::RoomForm::showRoomRules(id);
    auto *room = new TFMinnas(minnasRoomOf(id));
    room->setUp();
    room->showRoom();
    // The first task flashes its numbers with waits of its own: it starts once the
    // opener has returned to the dispatcher.
    QTimer::singleShot(0, room, [room] { room->nextTask(); });
    return room;
}

} // namespace rooms
