#include "rooms/number/bio/Unbio.h"

#include "controls/Mbox.h"
#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"
#include "platform/DataFiles.h"
#include "platform/Layout.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {
const QString merlin = QStringLiteral("Merlin");
const FontStyle titleFont{merlin, 27, true};
const FontStyle questionFont{QStringLiteral("Times New Roman"), 23, false};
const FontStyle answerFont{QStringLiteral("DomCasual BT"), 29, true};
const FontStyle hintFont{QStringLiteral("DomCasual BT"), 17, false};
const FontStyle noticeFont{QStringLiteral("DomCasual BT"), 17, true};
const QColor silver(192, 192, 192);
const QColor grey(150, 150, 150);
const QColor red(255, 0, 0);
const QColor endRed(240, 60, 40);
const QColor goldLight(248, 220, 128);
const QColor goldDark(150, 108, 30);
const QColor noticeGround(20, 14, 8, 215);

constexpr int markSize = 54;

// The lines of the room's block in geom.txt.
constexpr int camelsLine = 0;
constexpr int palmsLine = 1;
constexpr int fallenLine = 2;
constexpr int signLine = 3;  // and the next
constexpr int daysLine = 5;  // the days come between it and the next, then two more
constexpr int pressKeyLine = 9;
constexpr int noticeLine = 10; // and the next
// The closing lines of RTleave: one room up, the room again, one room down.
constexpr int leaveUpLine = 5;
constexpr int leaveAgainLine = 1;
constexpr int leaveDownLine = 2;

const QString film = QStringLiteral("camels");
const QString filmTitle = QStringLiteral("Camel Ride");
const QString filmSound = QStringLiteral("lib27");

// A line of the room's block, read afresh: a help or rules screen opened meanwhile
// has loaded texts of its own.
QString roomLine(int k)
{
    core::TFUsual &usual = core::usual();
    const QString id = gameState().ruleTextId.toString();
    usual.loadText(QStringLiteral("geom.txt"), id.isEmpty() ? QStringLiteral("RTkamelbio") : id);
    return usual.textLine(gameState().textCursor + k);
}
} // namespace

TFBio::TFBio() : RoomForm(QStringLiteral("TFBio"))
{
    setCaption(QStringLiteral("BIOGRAFEN"));
    setFocusPolicy(Qt::StrongFocus);
    const QColor none = Qt::transparent;
    buildLayout(this, {
        {"IBack", Kind::Image, QRect(0, 0, 640, 480), QString(), {}, Qt::white, none, nullptr, IBack},
        // The box that takes the answer is all but invisible: LSvar shows what is typed.
        {"ESvar", Kind::Custom, QRect(0, 0, 1, 1), QString(), answerFont, Qt::black, none, nullptr, ESvar},
        // So is the one that waits for the key to go on; LNext says what to do.
        {"EReturn", Kind::Edit, QRect(0, 0, 1, 1), QString(), hintFont, Qt::black, Qt::black, nullptr, EReturn},
        {"LNamn", Kind::Label, QRect(138, 8, 360, 31), QStringLiteral("BIOGRAFEN"), titleFont, red, none, nullptr,
         LNamn},
        {"MB1", Kind::Custom, QRect(130, 43, 400, 300), QString(), {}, Qt::white, none, nullptr, MB1},
        {"LFilm", Kind::Label, QRect(140, 290, 380, 46), QString(), noticeFont, goldLight, noticeGround, nullptr,
         LFilm},
        {"P1", Kind::Panel, QRect(19, 52, markSize, markSize), QString(), {}, Qt::white, Qt::black, nullptr, m_panel,
         Rows{6, 0, 60}},
        {"LQuest", Kind::Label, QRect(50, 350, 540, 28), QString(), questionFont, silver, none, nullptr, m_quest,
         Rows{3, 0, 29}},
        {"LSvar", Kind::Label, QRect(76, 436, 510, 35), QString(), answerFont, red, none, nullptr, LSvar},
        {"LNext", Kind::Label, QRect(50, 350, 540, 28), QString(), hintFont, grey, none, nullptr, LNext},
    });
    // The question lines as they are known: LQuest, LQuest2, LQuest3.
    m_quest[0]->setObjectName(QStringLiteral("LQuest"));
    m_quest[1]->move(50, 380);
    LNamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (Label *l : m_quest) {
        l->setAlignment(Qt::AlignCenter);
        l->hide();
    }
    LSvar->setAlignment(Qt::AlignCenter);
    LSvar->hide();
    LNext->setAlignment(Qt::AlignCenter);
    LNext->hide();
    LFilm->setAlignment(Qt::AlignCenter);
    LFilm->setAttribute(Qt::WA_TransparentForMouseEvents);
    LFilm->hide();

    MB1->setColor(Qt::black);
    MB1->setTransformType(ttFade);
    MB1->setSpeed(80);
    MB1->setBevelWidth(2);
    MB1->setBevTopCol(goldLight);
    MB1->setBevBotCol(goldDark);
    MB1->hide();

    ESvar->setColors(Qt::black, Qt::black);
    ESvar->setFrame(false);
    ESvar->setUpperCase(true);
    ESvar->setMaxLength(BioRules::answerLength);
    ESvar->setContextMenuPolicy(Qt::NoContextMenu);
    ESvar->hide();
    EReturn->setReadOnly(true);
    EReturn->setFrame(false);
    EReturn->setContextMenuPolicy(Qt::NoContextMenu);
    EReturn->hide();
    for (std::size_t i = 0; i < m_panel.size(); ++i) {
        m_panel[i]->setBevel(Bevel::Lowered);
        m_image[i] = new Image(m_panel[i]);
        m_image[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        m_image[i]->setGeometry(0, 0, markSize, markSize);
        m_image[i]->setStretch(true);
        m_panel[i]->hide();
    }

    connect(ESvar->events(), &InputEvents::keyDown, this, &TFBio::ESvarKeyDown);
    connect(ESvar->events(), &InputEvents::keyUp, this, &TFBio::ESvarKeyUp);
    // Whatever changes the box (typing, clearing) shows in the echo.
    connect(ESvar, &QLineEdit::textChanged, LSvar, [this](const QString &text) { LSvar->setCaption(text); });
    connect(EReturn->events(), &InputEvents::keyDown, this, &TFBio::EReturnKeyDown);
    connect(events(), &InputEvents::keyDown, this, &TFBio::FormKeyDown);
    connect(MB1, &GraphicControl::click, this, &TFBio::MB1Click);
    // Installed after the boxes' own input handling, so it sees the keys first.
    ESvar->installEventFilter(this);
    EReturn->installEventFilter(this);
    hideBarOnMouseOver(MB1);
    hideBarOnMouseOver(IBack);
}

bool TFBio::eventFilter(QObject *watched, QEvent *event)
{
    // A key held down repeats: the rules screen is closed with Space or Enter, and the
    // key still held must neither type blanks nor skip a mark. Only the first press acts.
    if ((watched == ESvar || watched == EReturn) && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->isAutoRepeat())
        return true;
    return RoomForm::eventFilter(watched, event);
}

void TFBio::setUp()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    IBack->loadPicture(usual.picturePath(QStringLiteral("zarbio")));
    beginRoom(BioRules::questionCount);
    if (core::systemSettings().language == QLatin1String("fre"))
        LNamn->setFont(makeFont({merlin, 18, true}));
    if (!gs.roomTitle.isEmpty())
        LNamn->setCaption(gs.roomTitle);
    LSvar->clear();
    const QString black = usual.picturePath(QStringLiteral("bblack"));
    MB1->setGeometry(130, 43, 400, 300);
    MB1->loadPicture1(black);
    MB1->loadPicture2(black);
    MB1->setImageShown(1);
    holdInput();
}

void TFBio::holdInput()
{
    m_busy = true;
    setFocusProxy(nullptr);
    setFocus();
}

void TFBio::awaitAnswer()
{
    m_busy = false;
    EReturn->hide();
    LNext->hide();
    ESvar->show();
    setFocusProxy(ESvar);
    ESvar->setFocus();
}

bool TFBio::playFilm()
{
    QPointer<TFBio> self(this);
    holdInput();
    // The cinema screen shows nothing for a film that is missing and gives up on one it
    // cannot play: the room looks first, so that it can tell the pupil.
    QFile file(DataFiles::resolve(core::usual().moviePath(film)));
    const bool playable =
        file.open(QIODevice::ReadOnly) && BioRules::filmHeaderSound(file.read(BioRules::filmHeaderLength));
    file.close();
    if (playable) {
        core::screens().playMovie(film, filmTitle, filmSound, 1);
        if (kit::roomGone(self))
            return false;
    }
    // Without the film the questions cannot be answered from what was seen: the pupil
    // is told so, and the picture offers it again.
    m_filmShown = playable;
    if (!playable)
        LFilm->setCaption(roomLine(noticeLine) + QLatin1Char('\n') + roomLine(noticeLine + 1));
    LFilm->setVisible(!playable);
    LFilm->raise();
    return true;
}

bool TFBio::showPicture(const QString &name)
{
    QPointer<TFBio> self(this);
    MB1->setSpeed(60);
    if (MB1->imageShown() == 1) {
        MB1->SwitchPicture();
        if (kit::roomGone(self))
            return false;
    }
    MB1->loadPicture1(core::usual().picturePath(name));
    MB1->SwitchPicture();
    return !kit::roomGone(self);
}

void TFBio::nextQuestion()
{
    if (finished() || m_rules.lastQuestion())
        return;
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    holdInput();
    m_rules.advance();
    gs.requiredCount = BioRules::questionCount;
    if (m_rules.question() == 1) {
        gs.lettersAllowed = 0;
        if (!playFilm())
            return;
        MB1->show();
        m_rightMark = usual.picturePath(QStringLiteral("zar502"));
        m_wrongMark = usual.picturePath(QStringLiteral("zar502g"));
        LSvar->show();
    }
    setUpQuestion();
    if (!showPicture(BioRules::picture(m_rules.question())))
        return;
    awaitAnswer();
}

void TFBio::setUpQuestion()
{
    core::GameState &gs = gameState();
    const int q = m_rules.question();
    roomLine(0);
    m_cursor = gs.textCursor;
    const auto line = [this](int k) { return core::usual().textLine(m_cursor + k); };
    Label *LQuest = m_quest[0];
    Label *LQuest2 = m_quest[1];
    Label *LQuest3 = m_quest[2];
    switch (q) {
    case 1:
        LQuest2->setCaption(line(camelsLine));
        LQuest2->show();
        break;
    case 2:
        LQuest2->setCaption(line(palmsLine));
        break;
    case 3:
        LQuest2->setCaption(line(fallenLine));
        break;
    case 4:
        LQuest2->setCaption(line(signLine));
        LQuest3->setCaption(line(signLine + 1));
        LQuest3->show();
        break;
    default:
        LQuest->setCaption(line(daysLine) + QLatin1Char(' ') + QString::number(m_rules.days()) + QLatin1Char(' ')
                           + line(daysLine + 1));
        LQuest->show();
        LQuest2->setCaption(line(daysLine + 2));
        LQuest3->setCaption(line(daysLine + 3));
        break;
    }
    LNext->setCaption(line(pressKeyLine));
    gs.clearAcceptedAnswers();
    const QStringList answers = m_rules.accepted();
    for (int i = 0; i < answers.size() && i < 4; ++i)
        gs.acceptedAnswer(i + 1) = answers.at(i);
    ESvar->clear();
}

void TFBio::ESvarKeyDown(int &key, ShiftState shift)
{
    QPointer<TFBio> self(this);
    core::usual().globalKey(key, shift);
    if (kit::roomGone(self) || finished() || m_busy) {
        key = 0;
        return;
    }
    if (m_answerKeys.down(key, ESvar))
        answer();
}

void TFBio::ESvarKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    LSvar->setCaption(ESvar->text());
    if (!m_answerKeys.altAlone(key))
        return;
    if (!finished() && !m_busy)
        answer();
}

void TFBio::answer()
{
    core::GameState &gs = gameState();
    const QString typed = ESvar->text();
    if (finished() || m_busy || typed.isEmpty())
        return;
    core::TFUsual &usual = core::usual();
    usual.playEffect(QStringLiteral("next"));
    QStringList answerSlots;
    for (int n = 1; n <= 4; ++n)
        answerSlots << gs.acceptedAnswer(n).toString();
    gs.answerText = BioRules::judgedText(typed);
    const bool right = BioRules::judge(typed, answerSlots, gs.masterAnswer.toString());
    const int q = m_rules.question();
    m_image[std::size_t(q - 1)]->loadPicture(right ? m_rightMark : m_wrongMark);
    m_panel[std::size_t(q - 1)]->show();
    if (right)
        ++gs.correctCount;
    if (gs.correctCount >= gs.requiredCount || q >= gs.requiredCount) {
        leave();
        return;
    }
    EReturn->show();
    LNext->show();
    setFocusProxy(EReturn);
    EReturn->setFocus();
}

void TFBio::EReturnKeyDown(int &key, ShiftState shift)
{
    QPointer<TFBio> self(this);
    core::usual().globalKey(key, shift);
    if (kit::roomGone(self) || finished() || m_busy || kit::AnswerKeys::commandKey(key, shift))
        return;
    key = 0;
    ESvar->clear();
    nextQuestion();
}

void TFBio::FormKeyDown(int &key, ShiftState shift)
{
    // Only the commands of the whole game act while the film runs, a picture changes or
    // the room waits; a key the boxes did not take comes up here as well: they have
    // passed it on already.
    if (QApplication::focusWidget() != this)
        return;
    core::usual().globalKey(key, shift);
}

void TFBio::MB1Click()
{
    // Again only while a question waits for its answer: not over a fade, nor once the
    // room is decided.
    if (finished() || m_busy || !MB1->isVisible())
        return;
    const bool waitingForKey = EReturn->isVisible();
    if (!playFilm())
        return;
    if (!waitingForKey) {
        awaitAnswer();
        return;
    }
    m_busy = false;
    setFocusProxy(EReturn);
    EReturn->setFocus();
}

void TFBio::leave()
{
    core::GameState &gs = gameState();
    finishByCount();
    holdInput();
    EReturn->hide();
    LNext->hide();
    QPointer<TFBio> self(this);
    if (!wait(1))
        return;
    const QString exit = gs.exitDirection.toString();
    const int line = exit == QLatin1String("up") ? leaveUpLine : exit == QLatin1String("left") ? leaveAgainLine : leaveDownLine;
    core::TFUsual &usual = core::usual();
    usual.loadText(QStringLiteral("geom.txt"), QStringLiteral("RTleave"));
    const QString verdict = usual.textLine(gs.textCursor + line);
    m_quest[0]->hide();
    m_quest[2]->hide();
    m_quest[1]->setCaption(verdict);
    m_quest[1]->setColor(endRed);
    m_quest[1]->show();
    RoomForm::leave(2);
}

void TFBio::roomClosing()
{
    // The rooms and corridors after this one take letters unless they say otherwise.
    gameState().lettersAllowed = 1;
    m_busy = true;
    setFocusProxy(nullptr);
    ESvar->hide();
    EReturn->hide();
    LNext->hide();
}

QList<core::PlayStep> TFBio::nextSteps(core::Aim aim)
{
    if (finished() || m_busy)
        return {};
    if (EReturn->isVisible() && EReturn->hasFocus())
        return {core::PlayStep::press(EReturn, Qt::Key_Space)};
    if (!ESvar->isVisible() || !ESvar->hasFocus() || !ESvar->text().isEmpty())
        return {};
    return {core::PlayStep::type(ESvar, m_rules.answerFor(aim == core::Aim::Solve)),
            core::PlayStep::press(ESvar, Qt::Key_Return)};
}

TFBio *OpenBioRoom(const QString &id)
{
    kit::RoomForm::showRoomRules(id);
    auto *room = new TFBio;
    room->setUp();
    room->showRoom();
    // From the event loop, so that the film and the first fade run on the screen and
    // not inside the opener.
    QTimer::singleShot(0, room, &TFBio::nextQuestion);
    return room;
}

} // namespace rooms
