/*
 * Runs the angle room. The constructor builds the background, the big angle picture, four
 * reference wells, six verdict squares and the answer and return boxes, and hides the boxes and
 * squares until they are needed. The opener calls setUp, shows the room, then calls poseQuestion.
 * When m_answerKeys accepts a key in ESvar, or a lone Alt is released, answer judges the typed
 * text and either leaves or hands focus to EReturn, whose next non-command key poses the next
 * question. The focus proxy moves between ESvar, EReturn and the form itself, which decides which
 * key handler runs.
 */
#include "rooms/geometry/vink/Unvink.h"

#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Layout.h"
#include "rooms/geometry/vink/VinkCanvas.h"
#include "rooms/geometry/vink/VinkLook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {
const QString casual = QStringLiteral("DomCasual BT");
const QString merlin = QStringLiteral("Merlin");
const FontStyle questionFont{casual, 22, false};
const FontStyle answerFont{casual, 24, true};
const FontStyle hintFont{casual, 17, false};
const FontStyle trueSizeFont{casual, 26, true};
const FontStyle captionFont{casual, 16, true};
const QColor silver(192, 192, 192);
const QColor grey(150, 150, 150);
const QColor red(255, 0, 0);
const QColor trueSizeRed(240, 60, 40);
const QColor rightGreen(60, 190, 70);
const QColor sand(236, 216, 166);
const QColor boxGround(52, 38, 22);
const QColor frameGold(150, 108, 30);

// Side of each verdict square, and of the image stretched over it.
constexpr int verdictSize = 54;
// The reference angles beside the picture, top to bottom.
constexpr int figureAngles[] = {45, 90, 120, 180};
// The y of each reference well at x 550, paired index by index with figureAngles; both have four
// entries to match m_figure.
constexpr int figureTops[] = {48, 140, 230, 318};

// The lines of the room's block in geom.txt.
constexpr int questionLine = 0;
// Offsets from m_cursor, read in poseQuestion and in answer.
constexpr int trueSizeLine = 1;
constexpr int pressKeyLine = 2;

} // namespace

// maxAngle goes straight to the rules, which choose each angle up to that size.
TFVink::TFVink(int maxAngle) : RoomForm(QStringLiteral("TFVink")), m_rules(maxAngle)
{
    setCaption(QStringLiteral("Vinkelrummet"));
    setFocusPolicy(Qt::StrongFocus);
    const QColor none = Qt::transparent;
    const QSize big = vinklook::bigSize;
    buildLayout(this, {
        {"IBack", Kind::Image, QRect(0, 0, 640, 480), QString(), {}, Qt::white, none, nullptr, IBack},
        {"LRumsnamn", Kind::Label, QRect(66, 6, 500, 36), QStringLiteral("Vinkelrummet"), {merlin, 27, true}, red,
         none, nullptr, LRumsnamn},
        {"PBig", Kind::Panel, QRect(122, 48, big.width() + 2, big.height() + 2), QString(), {}, Qt::white, frameGold,
         nullptr, PBig},
        {"IBig", Kind::Custom, QRect(1, 1, big.width(), big.height()), QString(), {}, Qt::white, none, "PBig", IBig},
        // The true size stands in the lower half of the picture, which the angle never reaches.
        {"LFacVerde", Kind::Label, QRect(10, 236, big.width() - 20, 40), QString(), trueSizeFont, trueSizeRed, none,
         "IBig", LFacVerde},
        // Each reference angle carries its size under its vertex, inside its own well:
        // the wells stand too close for a caption between them.
        {"Label", Kind::Label, vinklook::figureCaption, QString(), captionFont, sand, none, nullptr, m_figureLabel,
         Rows{4, 0, 0}},
        {"Panel", Kind::Panel, QRect(23, 48, verdictSize, verdictSize), QString(), {}, Qt::white, Qt::black, nullptr,
         m_panel, Rows{6, 0, 62}},
        // The question and the answer stand under the picture's painted frame, clear of it.
        {"LQuest1", Kind::Label, QRect(80, 400, 322, 30), QString(), questionFont, silver, none, nullptr, LQuest1},
        {"LSvar", Kind::Label, QRect(412, 400, 90, 30), QString(), answerFont, silver, none, nullptr, LSvar},
        {"ESvar", Kind::Custom, QRect(412, 400, 90, 30), QString(), answerFont, silver, none, nullptr, ESvar},
        {"EReturn", Kind::Edit, QRect(122, 438, 380, 28), QString(), hintFont, grey, Qt::black, nullptr, EReturn},
    });
    LRumsnamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    IBig->setStretch(true);
    LFacVerde->setAlignment(Qt::AlignCenter);
    LFacVerde->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Each reference figure is a black panel holding a VinkCanvas in Figure look. The caption that
    // buildLayout made is moved into the panel and raised, because the canvas is created after it
    // and would otherwise cover it.
    for (std::size_t i = 0; i < m_figure.size(); ++i) {
        const QRect place(QPoint(550, figureTops[i]), vinklook::figureSize);
        m_figurePanel[i] = new Panel(this);
        m_figurePanel[i]->setObjectName(QStringLiteral("PVinkFig%1").arg(i + 1));
        m_figurePanel[i]->setGeometry(place);
        m_figurePanel[i]->setColor(Qt::black);
        m_figure[i] = new VinkCanvas(m_figurePanel[i]);
        m_figure[i]->setObjectName(QStringLiteral("IVinkFig%1").arg(i + 1));
        m_figure[i]->setGeometry(QRect(QPoint(0, 0), vinklook::figureSize));
        m_figure[i]->setLook(VinkCanvas::Look::Figure);
        m_figureLabel[i]->setParent(m_figurePanel[i]);
        m_figureLabel[i]->setGeometry(vinklook::figureCaption);
        m_figureLabel[i]->setAlignment(Qt::AlignCenter);
        m_figureLabel[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_figureLabel[i]->show();
        m_figureLabel[i]->raise();
    }
    LQuest1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LSvar->setAlignment(Qt::AlignCenter);
    LSvar->hide();

    ESvar->setColors(silver, boxGround);
    ESvar->setFrame(false);
    ESvar->setAlignment(Qt::AlignCenter);
    // The answer box never takes more characters than the rules' answer length.
    ESvar->setMaxLength(VinkRules::answerLength);
    // A decimal estimate may be written with a point or a comma.
    ESvar->setExtraCharacters(QStringLiteral(".,"));
    ESvar->setContextMenuPolicy(Qt::NoContextMenu);
    ESvar->hide();
    // The box that waits for a key after an answer; it only shows what to do.
    EReturn->setReadOnly(true);
    EReturn->setFrame(false);
    EReturn->setAlignment(Qt::AlignCenter);
    EReturn->setContextMenuPolicy(Qt::NoContextMenu);
    EReturn->hide();
    // Each verdict square gets a stretched image and stays hidden until answer shows the square of
    // its question.
    for (std::size_t i = 0; i < m_panel.size(); ++i) {
        m_panel[i]->setBevel(Bevel::Lowered);
        m_image[i] = new Image(m_panel[i]);
        m_image[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        m_image[i]->setGeometry(0, 0, verdictSize, verdictSize);
        m_image[i]->setStretch(true);
        m_panel[i]->hide();
    }

    connect(ESvar->events(), &InputEvents::keyDown, this, &TFVink::ESvarKeyDown);
    connect(ESvar->events(), &InputEvents::keyUp, this, &TFVink::ESvarKeyUp);
    connect(EReturn->events(), &InputEvents::keyDown, this, &TFVink::EReturnKeyDown);
    connect(events(), &InputEvents::keyDown, this, &TFVink::FormKeyDown);
    // Installed after the boxes' own input handling, so it sees the keys first.
    ESvar->installEventFilter(this);
    EReturn->installEventFilter(this);
    hideBarOnMouseOver(IBack);
    hideBarOnMouseOver(IBig);
}

bool TFVink::eventFilter(QObject *watched, QEvent *event)
{
    // A key held down repeats: the rules screen is closed with Space or Enter, and the
    // key still held must neither fill the box with blanks nor skip the verdict. Only
    // the first press of a key acts.
    if ((watched == ESvar || watched == EReturn) && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->isAutoRepeat())
        return true;
    // Every other event takes the base form's path.
    return RoomForm::eventFilter(watched, event);
}

// Runs before the room is shown. It leaves no box visible and gives focus to the form, so until
// poseQuestion runs only global commands act.
void TFVink::setUp()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    IBack->loadPicture(usual.picturePath(QStringLiteral("zarvink")));
    beginRoom(VinkRules::questionCount);
    // Makes the first poseQuestion advance the rules to their first angle.
    m_newAngle = true;
    if (core::systemSettings().language == QLatin1String("fre"))
        LRumsnamn->setFont(makeFont({merlin, 18, true}));
    if (!gs.roomTitle.isEmpty())
        LRumsnamn->setCaption(gs.roomTitle);
    for (std::size_t i = 0; i < m_figure.size(); ++i) {
        m_figure[i]->setAngle(figureAngles[i]);
        m_figureLabel[i]->setCaption(QStringLiteral("%1\u00B0").arg(figureAngles[i]));
    }
    LFacVerde->clear();
    LQuest1->clear();
    // The big picture starts black; its angle is only set by poseQuestion.
    IBig->loadPicture(usual.picturePath(QStringLiteral("mblack")));
    holdInput();
}

// Clearing the proxy first makes setFocus land on the form itself rather than on a box, so
// FormKeyDown's focus test passes.
void TFVink::holdInput()
{
    setFocusProxy(nullptr);
    setFocus();
}

// Does nothing once the room is finished or the rules are on their last question.
void TFVink::poseQuestion()
{
    if (finished() || m_rules.lastQuestion())
        return;
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    // The rules advance only after an answer has set m_newAngle, so a repeated call without an
    // answer keeps the same angle.
    if (m_newAngle) {
        m_rules.advance();
        m_newAngle = false;
        IBig->loadPicture(usual.picturePath(QStringLiteral("mblack")));
    }
    LFacVerde->clear();
    usual.loadText(QStringLiteral("geom.txt"), QStringLiteral("RTvink"));
    // Kept, because answer reads the true-size line from the same block after the question is
    // shown.
    m_cursor = gs.textCursor;
    LQuest1->setCaption(usual.textLine(m_cursor + questionLine));
    EReturn->setText(usual.textLine(m_cursor + pressKeyLine));
    IBig->setAngle(m_rules.angle());
    gs.lettersAllowed = 0;
    EReturn->hide();
    LSvar->hide();
    ESvar->clear();
    ESvar->show();
    // With ESvar as proxy, focus given to the form goes on to the answer box.
    setFocusProxy(ESvar);
    ESvar->setFocus();
}

void TFVink::ESvarKeyDown(int &key, ShiftState shift)
{
    // The QPointer shows whether the form survived globalKey. If it was deleted, or the room
    // finished, the key is swallowed and no other member is touched.
    QPointer<TFVink> self(this);
    core::usual().globalKey(key, shift);
    if (!self || finished()) {
        key = 0;
        return;
    }
    if (m_answerKeys.down(key, ESvar))
        answer();
}

void TFVink::ESvarKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    if (!m_answerKeys.altAlone(key))
        return;
    if (!finished())
        answer();
}

// Ignores empty text, and also a second answer, because the box is hidden once it has been
// answered.
void TFVink::answer()
{
    core::GameState &gs = gameState();
    const QString typed = ESvar->text();
    if (finished() || !ESvar->isVisible() || typed.isEmpty())
        return;
    core::TFUsual &usual = core::usual();
    usual.playEffect(QStringLiteral("next"));
    const int q = m_rules.question();
    // q runs 1 .. 6, so square q-1 belongs to this question.
    m_panel[std::size_t(q - 1)]->show();
    const VinkVerdict verdict = m_rules.judge(typed, gs.masterAnswer);
    gs.answerText = typed;
    // For an angle of 75 the caption is the true-size line followed by " 75°".
    LFacVerde->setCaption(usual.textLine(m_cursor + trueSizeLine) + QStringLiteral(" %1\u00B0").arg(m_rules.angle()));
    ESvar->hide();
    LSvar->setCaption(typed.trimmed());
    LSvar->setColor(verdict.right ? rightGreen : red);
    LSvar->show();
    // rett must run before the exit test, because it raises correctCount.
    if (verdict.right)
        rett();
    else
        fel();
    // The next poseQuestion then draws a new angle.
    m_newAngle = true;
    // With requiredCount 6, the third answer goes on to the return box and the sixth leaves the
    // room.
    if (q >= gs.requiredCount || gs.correctCount >= gs.requiredCount) {
        leave();
        return;
    }
    EReturn->show();
    setFocusProxy(EReturn);
    EReturn->setFocus();
}

// Shows the right picture in the square of the current question and counts it.
void TFVink::rett()
{
    const int q = m_rules.question();
    m_image[std::size_t(q - 1)]->loadPicture(core::usual().picturePath(QStringLiteral("zar507")));
    ++gameState().correctCount;
}

void TFVink::fel()
{
    const int q = m_rules.question();
    m_image[std::size_t(q - 1)]->loadPicture(core::usual().picturePath(QStringLiteral("zar507g")));
}

void TFVink::EReturnKeyDown(int &key, ShiftState shift)
{
    QPointer<TFVink> self(this);
    core::usual().globalKey(key, shift);
    // Command keys pass on untouched. Any other key is consumed and brings the next question.
    if (!self || finished() || kit::AnswerKeys::commandKey(key, shift))
        return;
    key = 0;
    ESvar->clear();
    poseQuestion();
}

void TFVink::FormKeyDown(int &key, ShiftState shift)
{
    // Only the commands of the whole game act while the room holds its input; a key the
    // boxes did not take comes up here as well: they have passed it on already.
    if (QApplication::focusWidget() != this)
        return;
    core::usual().globalKey(key, shift);
}

// Focus returns to the form and the return box is hidden, so no box takes keys while the room
// ends.
void TFVink::leave()
{
    core::usual().playEffect(QStringLiteral("knock"));
    finishByCount();
    holdInput();
    EReturn->hide();
    RoomForm::leave(2);
}

// Drops the proxy and hides both boxes so that neither takes more typing while the room closes.
void TFVink::roomClosing()
{
    setFocusProxy(nullptr);
    ESvar->hide();
    EReturn->hide();
}

QList<core::PlayStep> TFVink::nextSteps(core::Aim aim)
{
    if (finished())
        return {};
    // Waiting after an answer: Space goes on.
    if (EReturn->isVisible() && EReturn->hasFocus())
        return {core::PlayStep::press(EReturn, Qt::Key_Space)};
    // A step is given only for an empty, focused, shown answer box; typed text would be added to
    // what is already there.
    if (!ESvar->isVisible() || !ESvar->hasFocus() || !ESvar->text().isEmpty())
        return {};
    return {core::PlayStep::type(ESvar, m_rules.answerFor(aim == core::Aim::Solve)),
            core::PlayStep::press(ESvar, Qt::Key_Return)};
}

// The order matters: rules screen, set-up, showing, then the first question, so the answer box
// takes focus in a window that is shown.
TFVink *OpenVinkRoom(const QString &id, int maxAngle)
{
    kit::RoomForm::showRoomRules(id);
    auto *room = new TFVink(maxAngle);
    room->setUp();
    room->showRoom();
    room->poseQuestion();
    return room;
}

} // namespace rooms
