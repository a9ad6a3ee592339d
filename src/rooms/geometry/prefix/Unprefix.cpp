/*
 * Runs the screen of the prefix and sequence rooms around PrefixRules. OpenPrefixRoom builds the
 * form, calls setUp, shows the form and queues poseQuestion. Each question loads the text block,
 * fills the labels and the display, puts the accepted answers into the game state and opens the
 * answer box. When m_answerKeys reports an answer, answer() judges it, completes the display,
 * lights a firework, and then either leaves or waits in EReturn for a key that poses the next
 * question. m_busy shuts every input handler out between these steps, and leave ends with a movie,
 * a fireworks finale or a plain close.
 */
#include "rooms/geometry/prefix/Unprefix.h"

#include "controls/Anim32.h"
#include "core/AnswerBox.h"
#include "core/AnswerWords.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"
#include "platform/Layout.h"

#include <QApplication>
#include <QTimer>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {
const QString casual = QStringLiteral("DomCasual BT");
const QString merlin = QStringLiteral("Merlin");
const FontStyle questionFont{casual, 21, false};
const FontStyle displayFont{casual, 40, true};
const FontStyle answerFont{casual, 22, true};
const FontStyle hintFont{casual, 17, false};
const QColor grey(176, 176, 176);
const QColor red(255, 0, 0);
const QColor displayRed(150, 20, 16); // on the papyrus the display stands on
const QColor dimGrey(150, 150, 150);
const QColor boxGround(52, 38, 22);

// The fireworks of the prefix rooms; the sequence rooms make them larger when they light.
const QSize prefixFirework(75, 110);
// The sequence fireworks are 128 pixels square, on a left column at x 8 or a right column at x
// 510, which ends at 638 inside the 640-wide form.
const int sequenceFirework = 128;
const int sequenceLeft = 8;
const int sequenceRight = 510;
// The closing display of the sequence rooms: six fireworks about the middle, centred on
// x 175, 320 and 465 in two rows.
const QPoint finaleCentres[6] = {{175, 150}, {320, 115}, {465, 150}, {175, 270}, {320, 235}, {465, 270}};

// The echo label shares this place with the slightly larger answer box, so the echoed answer
// appears where it was typed.
const QRect answerPlace(150, 442, 240, 32);

// What an answer is written with: letters of any of the languages, digits, the decimal
// signs, the fraction stroke and a space between two words.
bool answerCharacter(QChar c)
{
    // Any character this returns false for is dropped by ESvar's keyPress handler before it
    // reaches the box.
    return c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('.')
        || c == QLatin1Char('/') || c == QLatin1Char('-') || c == QChar(8);
}
} // namespace

TFPrefix::TFPrefix(PrefixRoom room) : RoomForm(QStringLiteral("TFPrefix")), m_rules(room)
{
    setCaption(QStringLiteral("PREFIX RUMMET"));
    // A click beside the boxes must not take the typing away from them.
    setFocusPolicy(Qt::NoFocus);
    const QColor none = Qt::transparent;
    buildLayout(this, {
        {"IBack", Kind::Image, QRect(0, 0, 640, 480), QString(), {}, Qt::white, none, nullptr, IBack},
        {"LRumsnamn", Kind::Label, QRect(66, 6, 500, 31), QStringLiteral("PREFIX RUMMET"), {merlin, 27, true}, red,
         none, nullptr, LRumsnamn},
        {"LVisa", Kind::Label, QRect(124, 61, 381, 268), QString(), displayFont, displayRed, none, nullptr, LVisa},
        {"LQuest1", Kind::Label, QRect(26, 346, 577, 30), QString(), questionFont, grey, none, nullptr, m_quest[0]},
        {"LQuest2", Kind::Label, QRect(26, 378, 577, 30), QString(), questionFont, grey, none, nullptr, m_quest[1]},
        {"LQuest3", Kind::Label, QRect(30, 408, 577, 30), QString(), questionFont, grey, none, nullptr, m_quest[2]},
        {"LLengd", Kind::Label, QRect(140, 300, 40, 24), QStringLiteral("D="), questionFont, grey, none, nullptr,
         LLengd, Rows{3, 0, 0}},
        {"LSvar", Kind::Label, answerPlace, QString(), answerFont, red, none, nullptr, LSvar},
        {"ESvar", Kind::Custom, QRect(150, 440, 240, 34), QString(), answerFont, grey, none, nullptr, ESvar},
        {"EReturn", Kind::Edit, QRect(400, 444, 176, 30), QString(), hintFont, dimGrey, Qt::black, nullptr, EReturn},
        // Animate1..3 up the left side, Animate4..6 down the right.
        {"Animate", Kind::Custom, QRect(10, 280, 75, 110), QString(), {}, Qt::white, none, nullptr, m_leftFire,
         Rows{3, 0, -120}},
        {"Animate", Kind::Custom, QRect(555, 40, 75, 110), QString(), {}, Qt::white, none, nullptr, m_rightFire,
         Rows{3, 0, 120, 0, 0, 0, 4}},
    });
    // The left three come first and the right three after, so question n lights m_fire[n-1]:
    // questions 1 to 3 light on the left and 4 to 6 on the right.
    m_fire = {m_leftFire[0], m_leftFire[1], m_leftFire[2], m_rightFire[0], m_rightFire[1], m_rightFire[2]};

    LRumsnamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LVisa->setAlignment(Qt::AlignCenter);
    LVisa->setWordWrap(true);
    for (Label *l : m_quest)
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    for (Label *l : LLengd)
        l->hide();
    LSvar->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    LSvar->hide();

    ESvar->setColors(grey, boxGround);
    ESvar->setFrame(false);
    ESvar->setAlignment(Qt::AlignHCenter);
    ESvar->setTextMargins(6, 0, 6, 0);
    ESvar->setUpperCase(true);
    ESvar->setLettersAlways(true);
    // The box holds at most answerLength characters, and ESvarKeyUp checks the same limit before
    // it inserts a space.
    ESvar->setMaxLength(PrefixRules::answerLength);
    ESvar->hide();
    // The box that waits for a key after an answer; it only shows what to do.
    EReturn->setReadOnly(true);
    EReturn->setFrame(false);
    EReturn->hide();
    // Click focus only, and no drops or context menu, so an answer cannot be pasted in.
    for (QLineEdit *box : std::initializer_list<QLineEdit *>{ESvar, EReturn}) {
        box->setFocusPolicy(Qt::ClickFocus);
        box->setAcceptDrops(false);
        box->setContextMenuPolicy(Qt::NoContextMenu);
    }
    for (TAnimate *a : m_fire) {
        // The sky shows through around the sparks.
        a->setTransparentColor(Qt::black);
        a->setColor(Qt::transparent);
        a->setLoop(true);
        a->hide();
    }

    // The large fireworks of the sequence rooms reach the question line: the words stay in front.
    for (Label *l : m_quest)
        l->raise();

    connect(ESvar->events(), &InputEvents::keyDown, this, &TFPrefix::ESvarKeyDown);
    connect(ESvar->events(), &InputEvents::keyUp, this, &TFPrefix::ESvarKeyUp);
    // A key cleared to a null QChar is never typed, which restricts the box to answerCharacter's
    // set.
    connect(ESvar->events(), &InputEvents::keyPress, this, [](QChar &key) {
        if (!key.isNull() && !answerCharacter(key))
            key = QChar();
    });
    connect(EReturn->events(), &InputEvents::keyDown, this, &TFPrefix::EReturnKeyDown);
    // Every character typed into the waiting box is swallowed; only its keyDown handler acts.
    connect(EReturn->events(), &InputEvents::keyPress, this, [](QChar &key) { key = QChar(); });
    connect(events(), &InputEvents::keyDown, this, &TFPrefix::FormKeyDown);
    hideBarOnMouseOver(IBack);
}

void TFPrefix::setUp()
{
    core::GameState &gs = gameState();
    IBack->loadPicture(core::usual().picturePath(QStringLiteral("zarprefix")));
    // The number of right answers needed depends on the language, and riddleNumber is 0 in the
    // sequence rooms.
    beginRoom(m_rules.requiredCount(core::systemSettings().language));
    gs.riddleNumber = qint16(m_rules.answerCode());
    // The starting picture is the one for no right answers yet; lightFirework updates it in the
    // prefix rooms.
    m_fireworkPicture = m_rules.fireworkPicture(0);
    if (core::systemSettings().language == QLatin1String("fre"))
        LRumsnamn->setFont(makeFont({merlin, 18, true}));
    if (!gs.roomTitle.isEmpty())
        LRumsnamn->setCaption(gs.roomTitle);
    // Input stays held until the queued poseQuestion opens the answer box.
    holdInput();
}

void TFPrefix::holdInput()
{
    m_busy = true;
    // Focus moves to the form itself, so keys reach FormKeyDown, which only passes on the game's
    // global commands.
    setFocusProxy(nullptr);
    setFocus();
}

void TFPrefix::poseQuestion()
{
    // No question is posed after the visit is finished or after the sixth.
    if (finished() || m_rules.lastQuestion())
        return;
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    m_rules.advance();
    const int q = m_rules.question();

    usual.loadText(QStringLiteral("geom.txt"), m_rules.ruleTextId());
    // Entries are read relative to gs.textCursor as it stands after loadText has loaded the room's
    // block.
    const int cursor = gs.textCursor;
    const PrefixLines lines = m_rules.lines();
    const int entries[3] = {lines.quest1, lines.quest2, lines.quest3};
    // An entry of -1 leaves its label unchanged, so the instruction lines of question 1 stay up
    // for the later questions.
    for (std::size_t i = 0; i < m_quest.size(); ++i)
        if (entries[i] >= 0)
            m_quest[i]->setCaption(usual.textLine(cursor + entries[i]));
    // m_display keeps the raw line with its brackets, so that answer() can fill the gap in
    // afterwards.
    m_display = usual.textLine(cursor + lines.visa);
    LVisa->setCaption(display::shown(m_display));
    EReturn->setText(usual.textLine(cursor + m_rules.pressKeyLine()));
    EReturn->hide();
    LSvar->clear();
    LSvar->hide();

    gs.clearAcceptedAnswers();
    // The prefix rooms load the answer slots from the table for this question; the sequence rooms
    // put their single fixed number in slot 1.
    if (const int code = m_rules.answerCode()) {
        gs.riddleNumber = qint16(code);
        core::loadAnswers(code, q);
    } else {
        gs.acceptedAnswer1 = PrefixRules::sequenceAnswer(m_rules.room(), q);
    }

    // Input is released and focus is given to the answer box only after everything else is ready.
    m_busy = false;
    ESvar->clear();
    ESvar->show();
    setFocusProxy(ESvar);
    ESvar->setFocus();
}

void TFPrefix::ESvarKeyDown(int &key, ShiftState shift)
{
    // globalKey may close the room, so the guard checks self before it touches any member; a
    // swallowed key is set to 0.
    QPointer<TFPrefix> self(this);
    core::usual().globalKey(key, shift);
    if (kit::roomGone(self) || finished() || m_busy) {
        key = 0;
        return;
    }
    // The answer is typed, not pasted, and stays in the box.
    if ((shift & Shift::Ctrl) || key == vk::Insert || key == vk::Tab || key == vk::Up || key == vk::Down) {
        key = 0;
        m_answerKeys.down(key, ESvar); // still a key between Alt's press and release
        return;
    }
    if (m_answerKeys.down(key, ESvar))
        answer();
}

void TFPrefix::ESvarKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    // Alt let go alone types a space between the words of an answer.
    if (!m_answerKeys.altAlone(key))
        return;
    // A space is added only while the room takes answers and the box has room left.
    if (finished() || m_busy || ESvar->text().size() >= ESvar->maxLength())
        return;
    ESvar->insert(QStringLiteral(" "));
}

void TFPrefix::answer()
{
    core::GameState &gs = gameState();
    const QString typed = ESvar->text();
    // An empty box is ignored, so pressing the answer key on nothing does not use up the question.
    if (finished() || m_busy || typed.isEmpty())
        return;
    core::TFUsual &usual = core::usual();
    usual.playEffect(QStringLiteral("next"));
    QStringList answerSlots;
    // Every slot from 1 to maxAnswers is passed, empty ones included; judge never compares empty
    // text, so an empty slot cannot match.
    for (int n = 1; n <= core::AnswerWords::maxAnswers; ++n)
        answerSlots << gs.acceptedAnswer(n).toString();
    const PrefixVerdict verdict = PrefixRules::judge(typed, answerSlots, gs.masterAnswer);
    gs.answerText = verdict.judged;
    ESvar->hide();
    // A wrong answer is struck through; the task above completes itself with the right one.
    QFont echo = LSvar->font();
    echo.setStrikeOut(!verdict.right);
    LSvar->setFont(echo);
    LSvar->setCaption(typed.trimmed());
    LSvar->show();
    // The task completes itself with the right answer, whatever was typed.
    LVisa->setCaption(display::filled(m_display));

    const int q = m_rules.question();
    if (verdict.right) {
        if (m_rules.prefixRoom())
            usual.playEffect(QStringLiteral("fyrverk2"));
        // The firework belongs to the question number, so a wrong answer leaves that question's
        // firework dark.
        lightFirework(q);
        ++gs.correctCount;
    } else {
        usual.playEffect(QStringLiteral("nono"));
    }
    gs.acceptedAnswer1 = QString();
    // The visit ends when enough answers are right or when requiredCount questions have been
    // asked; with Norwegian prefix values, for example, it ends after the fifth question whatever
    // the score.
    if (gs.correctCount >= gs.requiredCount || q >= gs.requiredCount) {
        leave();
        return;
    }
    EReturn->show();
    setFocusProxy(EReturn);
    EReturn->setFocus();
}

void TFPrefix::lightFirework(int question)
{
    if (question < 1 || question > int(m_fire.size()))
        return;
    const bool sequences = !m_rules.prefixRoom();
    if (sequences) {
        // In the sequence rooms every firework is enlarged to 128 square in its column and keeps
        // its y; this is repeated on each right answer.
        for (std::size_t i = 0; i < m_fire.size(); ++i) {
            TAnimate *a = m_fire[i];
            a->setGeometry(i < 3 ? sequenceLeft : sequenceRight, a->y(), sequenceFirework, sequenceFirework);
            a->setInterval(50);
            a->setFrame(0);
        }
    } else {
        // From the fourth right answer on the fireworks burn in another colour.
        m_fireworkPicture = m_rules.fireworkPicture(gameState().correctCount);
    }
    TAnimate *a = m_fire[std::size_t(question - 1)];
    a->loadBitmap(core::usual().picturePath(m_fireworkPicture));
    a->setDeltaX(a->width());
    a->setFrame(0);
    a->show();
    a->Play();
}

void TFPrefix::EReturnKeyDown(int &key, ShiftState shift)
{
    QPointer<TFPrefix> self(this);
    core::usual().globalKey(key, shift);
    // Command keys are left untouched; any other key is swallowed and poses the next question.
    if (kit::roomGone(self) || finished() || m_busy || kit::AnswerKeys::commandKey(key, shift))
        return;
    key = 0;
    poseQuestion();
}

void TFPrefix::FormKeyDown(int &key, ShiftState shift)
{
    // Only the commands of the whole game act while the room waits; the room may be
    // closed by one of them (test mode), and nothing here touches it after. A key the
    // answer boxes did not take comes up here as well: they have passed it on.
    if (QApplication::focusWidget() != this)
        return;
    core::usual().globalKey(key, shift);
}

void TFPrefix::leave()
{
    core::GameState &gs = gameState();
    // Input is held during the waits that follow; whenever wait returns false, nothing here
    // touches the form again.
    finishByCount();
    holdInput();
    EReturn->hide();
    unsetCursor();
    QPointer<TFPrefix> self(this);
    // Any exit other than up just waits two seconds and closes.
    if (gs.exitDirection != QLatin1String("up")) {
        if (!wait(2))
            return;
        close();
        return;
    }
    if (!wait(2))
        return;
    // The screen is cleared before the movie or the finale.
    for (Label *l : m_quest)
        l->clear();
    LSvar->clear();
    LSvar->hide();
    LVisa->clear();
    if (m_rules.prefixRoom()) {
        core::screens().playMovie(QStringLiteral("fires"), QStringLiteral("The Fire"), QStringLiteral("eelong"), 1);
        // The movie may close the room, so self is checked before the last wait and the close.
        if (kit::roomGone(self) || !wait(1))
            return;
        close();
        return;
    }
    finale();
}

void TFPrefix::finale()
{
    QPointer<TFPrefix> self(this);
    for (std::size_t i = 0; i < m_fire.size(); ++i) {
        TAnimate *a = m_fire[i];
        a->hide();
        a->Stop();
        a->loadBitmap(core::usual().picturePath(m_fireworkPicture));
        // Each firework is centred on its finale point: the centre (175, 150) gives a top-left
        // corner of (111, 86).
        a->setGeometry(QRect(QPoint(), QSize(sequenceFirework, sequenceFirework)).translated(
            finaleCentres[i] - QPoint(sequenceFirework / 2, sequenceFirework / 2)));
        a->setDeltaX(sequenceFirework);
        a->setInterval(50);
        a->setFrame(0);
    }
    // The fireworks are all set up before the pause, so they appear together.
    if (!wait(1))
        return;
    for (TAnimate *a : m_fire)
        a->show();
    core::usual().playEffect(QStringLiteral("fyrverk1"));
    for (std::size_t i = 0; i + 1 < m_fire.size(); ++i)
        m_fire[i]->Play();
    if (!wait(2))
        return;
    close();
}

void TFPrefix::roomClosing()
{
    // Input is shut out and every animation stopped while the room closes.
    m_busy = true;
    setFocusProxy(nullptr);
    ESvar->hide();
    EReturn->hide();
    for (TAnimate *a : m_fire)
        a->Stop();
}

QList<core::PlayStep> TFPrefix::nextSteps(core::Aim aim)
{
    if (finished() || m_busy)
        return {};
    // While the room waits for a key, the next step is Space in the waiting box.
    if (EReturn->isVisible() && EReturn->hasFocus())
        return {core::PlayStep::press(EReturn, Qt::Key_Space)};
    // Otherwise steps are given only for a visible, focused and empty answer box.
    if (!ESvar->isVisible() || !ESvar->hasFocus() || !ESvar->text().isEmpty())
        return {};
    // Aim::Solve types the first accepted answer; any other aim types an answer that is surely
    // wrong.
    const QString typed = m_rules.answerFor(core::systemSettings().language, aim == core::Aim::Solve);
    return {core::PlayStep::type(ESvar, typed), core::PlayStep::press(ESvar, Qt::Key_Return)};
}

TFPrefix *OpenPrefixRoom(const QString &id)
{
    const std::optional<PrefixRoom> room = PrefixRules::roomOf(id);
    // An unknown id returns nullptr before any rules are shown or any form is built.
    if (!room)
        return nullptr;
    kit::RoomForm::showRoomRules(id);
    auto *form = new TFPrefix(*room);
    form->setUp();
    form->showRoom();
    // The first question is posed from the event loop, once the room has been shown.
    QTimer::singleShot(0, form, &TFPrefix::poseQuestion);
    return form;
}

} // namespace rooms
