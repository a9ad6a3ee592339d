/*
 * Runs the picture-question room on screen: setUp resets the counters, and poseQuestion, queued by
 * OpenWindRoom, advances the WindRules, fills the question lines and the accepted-answer slots in
 * the game state, and fades in the question's picture. A key in the answer box leads to answer,
 * which judges the text, shows a verdict square and then either waits in the read-only box for a
 * key that poses the next question or calls leave. m_busy, set by holdInput, blocks answering
 * while pictures change or the room waits, and every step after a switch or a wait first checks
 * that the room still exists.
 */
#include "rooms/geometry/wind/Unwind.h"

#include "controls/Mbox.h"
#include "core/AnswerBox.h"
#include "core/AnswerWords.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"
#include "platform/Layout.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {
const QString casual = QStringLiteral("DomCasual BT");
const QString merlin = QStringLiteral("Merlin");
const FontStyle questionFont{casual, 21, false};
const FontStyle answerFont{casual, 22, true};
const FontStyle hintFont{casual, 17, false};
const QColor silver(192, 192, 192);
const QColor maroon(128, 0, 0);
const QColor red(255, 0, 0);
const QColor grey(150, 150, 150);
const QColor boxGround(52, 38, 22);
const QColor goldLight(248, 220, 128);
const QColor goldDark(150, 108, 30);

// The echo of the answer stands where the answer was typed; the last message of the
// room, with the question lines gone, takes their whole width.
const QRect answerPlace(122, 446, 244, 30);
const QRect messagePlace(116, 446, 440, 30);

} // namespace

TFWind::TFWind(WindRoom room) : RoomForm(QStringLiteral("TFWind")), m_rules(room)
{
    setCaption(QStringLiteral("GEOMETRIRUMMET"));
    setFocusPolicy(Qt::StrongFocus);
    const QColor none = Qt::transparent;
    // Each row gives a widget's name, kind, place, caption, font, colours, optional parent by name
    // and the member that receives it; PHide sits inside MB1, whose coordinates wind::hidePanel
    // uses.
    buildLayout(this, {
        {"IBack", Kind::Image, QRect(0, 0, 640, 480), QString(), {}, Qt::white, none, nullptr, IBack},
        {"LRumsNamn", Kind::Label, QRect(66, 6, 500, 31), QStringLiteral("GEOMETRIRUMMET"), {merlin, 27, true}, red,
         none, nullptr, LRumsNamn},
        {"MB1", Kind::Custom, QRect(120, 44, 416, 336), QString(), {}, Qt::white, none, nullptr, MB1},
        {"PHide", Kind::Panel, wind::hidePanel, QStringLiteral("XXXX"), {QStringLiteral("Arial"), 13, true},
         Qt::white, maroon, "MB1", PHide},
        {"LQuest1", Kind::Label, QRect(116, 357, 440, 30), QString(), questionFont, silver, none, nullptr, m_quest[0]},
        {"LQuest2", Kind::Label, QRect(116, 384, 440, 30), QString(), questionFont, silver, none, nullptr, m_quest[1]},
        {"LQuest3", Kind::Label, QRect(116, 411, 440, 30), QString(), questionFont, silver, none, nullptr, m_quest[2]},
        {"LSvar", Kind::Label, answerPlace, QString(), answerFont, red, none, nullptr, LSvar},
        {"ESvar", Kind::Custom, QRect(116, 443, 250, 34), QString(), answerFont, silver, none, nullptr, ESvar},
        {"EReturn", Kind::Edit, QRect(380, 446, 176, 30), QString(), hintFont, grey, Qt::black, nullptr, EReturn},
        {"Panel", Kind::Panel, QRect(19, 56, wind::verdictSize, wind::verdictSize), QString(), {}, Qt::white,
         Qt::black, nullptr, m_panel, Rows{6, 0, 62}},
        {"Edit1", Kind::Edit, QRect(0, 0, 0, 0), QString(), {}, Qt::black, Qt::black, nullptr, Edit1},
    });
    LRumsNamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LSvar->hide();

    MB1->setColor(Qt::black);
    MB1->setTransformType(ttHorzBlinds);
    MB1->setSpeed(100);
    MB1->setBevelWidth(wind::boxBevel);
    MB1->setBevTopCol(goldLight);
    MB1->setBevBotCol(goldDark);
    MB1->hide();
    PHide->hide();

    ESvar->setColors(silver, boxGround);
    ESvar->setFrame(false);
    ESvar->setTextMargins(6, 0, 6, 0);
    ESvar->setUpperCase(true);
    // 20 characters, enough for every accepted answer.
    ESvar->setMaxLength(WindRules::answerLength);
    ESvar->hide();
    // The box that waits for a key after an answer; it only shows what to do.
    EReturn->setReadOnly(true);
    EReturn->setFrame(false);
    EReturn->setContextMenuPolicy(Qt::NoContextMenu);
    EReturn->hide();
    Edit1->hide();
    // Each of the six verdict panels gets a stretched image filling its square; answer shows only
    // the panel of the question just answered.
    for (std::size_t i = 0; i < m_panel.size(); ++i) {
        m_panel[i]->setBevel(Bevel::Lowered);
        m_image[i] = new Image(m_panel[i]);
        m_image[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        m_image[i]->setGeometry(0, 0, wind::verdictSize, wind::verdictSize);
        m_image[i]->setStretch(true);
        m_panel[i]->hide();
    }

    connect(ESvar->events(), &InputEvents::keyDown, this, &TFWind::ESvarKeyDown);
    connect(ESvar->events(), &InputEvents::keyUp, this, &TFWind::ESvarKeyUp);
    connect(EReturn->events(), &InputEvents::keyDown, this, &TFWind::EReturnKeyDown);
    connect(events(), &InputEvents::keyDown, this, &TFWind::FormKeyDown);
    hideBarOnMouseOver(MB1);
    hideBarOnMouseOver(IBack);
}

void TFWind::setUp()
{
    core::GameState &gs = gameState();
    IBack->loadPicture(core::usual().picturePath(QStringLiteral("zarwind")));
    beginRoom(WindRules::questionCount);
    // 501 is the market's first answer code in the scene table; fillAnswerSlots sets riddleNumber
    // again for any question that has a code.
    gs.riddleNumber = qint16(m_rules.room() == WindRoom::Market ? 501 : 0);
    if (core::systemSettings().language == QLatin1String("fre"))
        LRumsNamn->setFont(makeFont({merlin, 18, true}));
    if (!gs.roomTitle.isEmpty())
        LRumsNamn->setCaption(gs.roomTitle);
    // Until poseQuestion shows the answer box, keys reach only FormKeyDown.
    holdInput();
}

void TFWind::holdInput()
{
    m_busy = true;
    // Dropping the proxy before taking focus makes keys arrive at the form itself, which
    // FormKeyDown requires.
    setFocusProxy(nullptr);
    setFocus();
}

void TFWind::fillAnswerSlots()
{
    core::GameState &gs = gameState();
    gs.clearAcceptedAnswers();
    // A question with an answer code (the market's first, 501) loads its slots from the
    // answer-word table; otherwise at most four answers from accepted fill slots 1..4, e.g. "7"
    // and "6" for the windows' second question.
    if (const int code = m_rules.answerCode()) {
        gs.riddleNumber = qint16(code);
        core::loadAnswers(code, m_rules.question());
    } else {
        const QStringList answers = m_rules.accepted(core::systemSettings().language);
        for (int i = 0; i < answers.size() && i < 4; ++i)
            gs.acceptedAnswer(i + 1) = answers.at(i);
    }
}

void TFWind::poseQuestion()
{
    // Nothing is posed after the room finished or after the fifth question.
    if (finished() || m_rules.lastQuestion())
        return;
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    holdInput();
    m_rules.advance();
    const int q = m_rules.question();

    usual.loadText(QStringLiteral("geom.txt"), m_rules.ruleTextId());
    const int cursor = gs.textCursor;
    // Entries are counted from the text cursor that loadText just set, so the block index k maps
    // to cursor + k.
    const QStringList lines = m_rules.questionLines([&usual, cursor](int k) { return usual.textLine(cursor + k); });
    for (std::size_t i = 0; i < m_quest.size(); ++i) {
        // A null line hides its label, as the market's top label always is.
        m_quest[i]->setVisible(!lines.at(qsizetype(i)).isNull());
        m_quest[i]->setCaption(lines.at(qsizetype(i)));
    }
    EReturn->setText(usual.textLine(cursor + m_rules.pressKeyLine()));
    EReturn->hide();
    ESvar->clear();
    ESvar->hide();
    LSvar->clear();
    LSvar->hide();

    gs.lettersAllowed = m_rules.lettersAllowed() ? 1 : 0;
    fillAnswerSlots();
    // PHide covers the money's name only for a word answer; Edit1 then holds a copy of the second
    // accepted answer.
    const bool hiding = m_rules.answerCode() != 0;
    if (hiding)
        Edit1->setText(gs.acceptedAnswer2);
    PHide->setVisible(hiding);

    // The media box is placed and primed with the black picture only on the first question; later
    // questions just change its second picture.
    if (q == 1) {
        const bool windows = m_rules.room() == WindRoom::Windows;
        MB1->setGeometry(windows ? wind::windowsBox : wind::marketBox);
        MB1->setSpeed(windows ? 180 : 80);
        MB1->setSize(windows ? 16 : 17);
        MB1->loadPicture1(usual.picturePath(QStringLiteral("mblack")));
        MB1->setImageShown(1);
        MB1->show();
    }
    // When the room closed during the fade, nothing more is touched.
    if (!changePicture(m_rules.picture()))
        return;

    // Only now can the pupil answer: m_busy clears and the answer box takes the focus.
    m_busy = false;
    ESvar->show();
    setFocusProxy(ESvar);
    ESvar->setFocus();
}

bool TFWind::changePicture(const QString &name)
{
    QPointer<TFWind> self(this);
    // The new picture always goes into the second slot, so a shown second picture is first
    // switched back; the room may close during any switch, hence the check after each.
    if (MB1->imageShown() == 2) {
        MB1->SwitchPicture();
        if (kit::roomGone(self))
            return false;
    }
    MB1->loadPicture2(core::usual().picturePath(name));
    MB1->SwitchPicture();
    return !kit::roomGone(self);
}

void TFWind::ESvarKeyDown(int &key, ShiftState shift)
{
    QPointer<TFWind> self(this);
    // Global commands run first and can close the room; a key that arrives when there is nothing
    // to answer is swallowed by zeroing it.
    core::usual().globalKey(key, shift);
    if (kit::roomGone(self) || finished() || m_busy) {
        key = 0;
        return;
    }
    if (m_answerKeys.down(key, ESvar))
        answer();
}

void TFWind::ESvarKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    // On key-up the answer is given only when m_answerKeys.altAlone accepts the released key.
    if (!m_answerKeys.altAlone(key))
        return;
    if (!finished() && !m_busy)
        answer();
}

void TFWind::answer()
{
    core::GameState &gs = gameState();
    const QString typed = ESvar->text();
    // An empty box is ignored, so Enter with nothing typed does nothing.
    if (finished() || m_busy || typed.isEmpty())
        return;
    core::TFUsual &usual = core::usual();
    usual.playEffect(QStringLiteral("next"));
    QStringList answerSlots;
    // The slots are read back from the game state as fillAnswerSlots or loadAnswers left them.
    for (int n = 1; n <= 4; ++n)
        answerSlots << gs.acceptedAnswer(n).toString();
    const WindVerdict verdict = WindRules::judge(typed, answerSlots, gs.masterAnswer);
    // The game keeps the compared text (trimmed, or cut before its last space), the same text the
    // echo shows.
    gs.answerText = verdict.judged;
    ESvar->hide();
    LSvar->setGeometry(answerPlace);
    LSvar->setCaption(verdict.judged);
    LSvar->show();

    const int q = m_rules.question();
    // q is 1..5 here, so the square index runs 0..4.
    m_image[std::size_t(q - 1)]->loadPicture(
        usual.picturePath(verdict.right ? m_rules.rightPicture() : m_rules.wrongPicture()));
    m_panel[std::size_t(q - 1)]->show();
    if (verdict.right) {
        ++gs.correctCount;
        if (m_rules.room() == WindRoom::Windows)
            usual.playEffect(QStringLiteral("glas1"));
        if (m_rules.answerCode() != 0)
            PHide->hide(); // the name of the money shows on the board
    }
    // requiredCount bounds both the right answers and the questions asked: with 5, the fifth
    // question ends the room whatever its verdict.
    if (gs.correctCount >= gs.requiredCount || q >= gs.requiredCount) {
        leave();
        return;
    }
    EReturn->show();
    setFocusProxy(EReturn);
    EReturn->setFocus();
}

void TFWind::EReturnKeyDown(int &key, ShiftState shift)
{
    QPointer<TFWind> self(this);
    core::usual().globalKey(key, shift);
    // Command keys pass through untouched; any other key is swallowed and poses the next question.
    if (kit::roomGone(self) || finished() || m_busy || kit::AnswerKeys::commandKey(key, shift))
        return;
    key = 0;
    ESvar->clear();
    poseQuestion();
}

void TFWind::FormKeyDown(int &key, ShiftState shift)
{
    // Only the commands of the whole game act while a picture changes or the room waits;
    // the room may be closed by one of them (test mode), and nothing here touches it after.
    // A key the answer boxes did not take comes up here as well: they have passed it on.
    if (QApplication::focusWidget() != this)
        return;
    core::usual().globalKey(key, shift);
}

void TFWind::leave()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    // Finishing first makes finished() true, so no handler answers during the waits below.
    finishByCount();
    holdInput();
    EReturn->hide();
    QPointer<TFWind> self(this);
    // wait gives false when the room was closed meanwhile.
    if (!wait(3))
        return;
    for (Label *l : m_quest)
        l->hide();
    const bool up = gs.exitDirection == QLatin1String("up");
    // Only the windows room, leaving upward, shows the final picture in the larger end box.
    if (m_rules.room() == WindRoom::Windows && up) {
        if (MB1->imageShown() == 2) {
            MB1->SwitchPicture();
            if (kit::roomGone(self))
                return;
        }
        LSvar->clear();
        if (!wait(1))
            return;
        MB1->setGeometry(wind::windowsEndBox);
        MB1->setSize(38);
        MB1->setSpeed(80);
        MB1->loadPicture2(usual.picturePath(QStringLiteral("zar311")));
        usual.playEffect(QStringLiteral("glas2"));
        MB1->SwitchPicture();
        if (kit::roomGone(self) || !wait(1))
            return;
    }
    usual.loadText(QStringLiteral("geom.txt"), QStringLiteral("RTleave"));
    // Entry of the leave block: 5 for up, 1 for left, 2 for any other direction.
    const int line = up ? 5 : gs.exitDirection == QLatin1String("left") ? 1 : 2;
    LSvar->setGeometry(messagePlace);
    LSvar->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    LSvar->setCaption(usual.textLine(gs.textCursor + line));
    LSvar->show();
    if (!wait(4))
        return;
    if (up) {
        for (Panel *p : m_panel)
            p->hide();
        LSvar->hide();
        if (m_rules.room() == WindRoom::Market) {
            // The market's upward exit plays its movie before the room closes, and the room may be
            // gone after it.
            core::screens().playMovie(QStringLiteral("market"), QStringLiteral("The Market"), QStringLiteral("egypt20"), 1);
            if (kit::roomGone(self))
                return;
        }
    }
    close();
}

void TFWind::roomClosing()
{
    // From here on no key can answer or pose a question.
    m_busy = true;
    setFocusProxy(nullptr);
    ESvar->hide();
    EReturn->hide();
}

QList<core::PlayStep> TFWind::nextSteps(core::Aim aim)
{
    if (finished() || m_busy)
        return {};
    // While the room waits for a key, a space press moves on.
    if (EReturn->isVisible() && EReturn->hasFocus())
        return {core::PlayStep::press(EReturn, Qt::Key_Space)};
    // Typing is scripted only into a focused, visible, empty answer box.
    if (!ESvar->isVisible() || !ESvar->hasFocus() || !ESvar->text().isEmpty())
        return {};
    // Aim::Solve types the first accepted answer; any other aim types one that is surely wrong.
    const QString typed = m_rules.answerFor(core::systemSettings().language, aim == core::Aim::Solve);
    return {core::PlayStep::type(ESvar, typed), core::PlayStep::press(ESvar, Qt::Key_Return)};
}

TFWind *OpenWindRoom(const QString &id)
{
    const std::optional<WindRoom> room = WindRules::roomOf(id);
    if (!room)
        return nullptr;
    // The room's rules are shown before the form is built.
    kit::RoomForm::showRoomRules(id);
    auto *form = new TFWind(*room);
    form->setUp();
    form->showRoom();
    // Queued with a zero delay, so the first question is posed from the event loop after showRoom
    // returns.
    QTimer::singleShot(0, form, &TFWind::poseQuestion);
    return form;
}

} // namespace rooms
