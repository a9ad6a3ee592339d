/*
 * Shows a TicRules game as nine clickable cells and plays it in turns. A left click on a cell goes
 * to TicRules::click and the board is redrawn. When the button is let go and the computer is to
 * move, a one-second timer runs; then computerMove plays and the board is redrawn again. At a
 * game's end, leave shows the outcome's line: a computer's win, a pupil's win or a third draw
 * finishes the room, while an earlier draw starts the next game after a pause. The invisible
 * MESvar box holds the keyboard focus, so keys reach the global commands.
 */
#include "rooms/number/tic/Untic.h"

#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Layout.h"
#include "platform/Time.h"

#include <QPointer>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {

const QString casual = QStringLiteral("DomCasual BT");
const QString merlin = QStringLiteral("Merlin");
const FontStyle captionFont{casual, 20, true};
const FontStyle countFont{casual, 34, true};
const QColor red(255, 0, 0);
const QColor papyrus(238, 224, 184);
const QColor gold(248, 220, 128);
const QColor slab(150, 118, 70); // the cells' sandstone, as the board's picture has it

// The nine cells fill the board in three rows: 80 x 78 each, a pixel or two apart, and
// each holds its piece's picture in the middle.
constexpr QRect firstCell(2, 2, 80, 78);
constexpr Rows cellRows{9, 81, 0, 3, 0, 80};
constexpr QRect firstPiece(16, 8, 52, 65);

// Modifier keys alone do not end the pause after a draw.
bool isModifier(int key) { return key == vk::Shift || key == vk::Control || key == vk::Menu || key == vk::Capital; }

// The pictures of the cells: empty, the computer's piece, the pupil's, and the pupil's
// lifted for moving.
const char *const pieceNames[] = {"sBlack", "ttComp", "ttHum", "ttVald"};

} // namespace

TFTic::TFTic(int level) : RoomForm(QStringLiteral("TFTic")), m_rules(level)
{
    setCaption(QStringLiteral("Tre i rad"));
    const QColor none = Qt::transparent;
    buildLayout(this, {
        {"IBack", Kind::Image, QRect(0, 0, 640, 480), QString(), {}, Qt::white, none, nullptr, IBack},
        {"LRumsnamn", Kind::Label, QRect(90, 10, 460, 40), QString(), {merlin, 27, true}, red, none, nullptr,
         LRumsnamn},
        {"LGrad", Kind::Label, QRect(14, 116, 168, 28), QString(), captionFont, papyrus, none, nullptr, LGrad},
        {"LnGrad", Kind::Label, QRect(14, 144, 168, 40), QString(), countFont, gold, none, nullptr, LnGrad},
        {"LLika", Kind::Label, QRect(14, 196, 168, 28), QString(), captionFont, papyrus, none, nullptr, LLika},
        {"LnLika", Kind::Label, QRect(14, 224, 168, 40), QString(), countFont, gold, none, nullptr, LnLika},
        {"LDrag", Kind::Label, QRect(14, 276, 168, 28), QString(), captionFont, papyrus, none, nullptr, LDrag},
        {"LnDrag", Kind::Label, QRect(14, 304, 168, 40), QString(), countFont, gold, none, nullptr, LnDrag},
        {"Panel10", Kind::Panel, QRect(195, 105, 246, 242), QString(), {}, Qt::white, QColor(24, 17, 10), nullptr,
         Panel10},
        {"Panel", Kind::Panel, firstCell, QString(), {}, Qt::white, slab, "Panel10", m_panels, cellRows},
        {"Image", Kind::Image, firstPiece, QString(), {}, Qt::white, none, "Panel10", m_images, cellRows},
        {"LQuest", Kind::Label, QRect(44, 366, 550, 49), QString(), {casual, 28, true}, red, none, nullptr, LQuest},
        // Holds the keyboard focus for the game's commands; it has no width, so it is never seen.
        {"MESvar", Kind::Edit, QRect(238, 194, 0, 20), QString(), {}, Qt::black, Qt::black, nullptr, MESvar},
    });
    IBack->setStretch(true);
    LRumsnamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (Label *l : {LGrad, LnGrad, LLika, LnLika, LDrag, LnDrag})
        l->setAlignment(Qt::AlignCenter);
    LQuest->setAlignment(Qt::AlignCenter);
    // The line stands over the floor of the chamber: a dark band keeps it readable.
    LQuest->setTransparent(false);
    LQuest->setAttribute(Qt::WA_NoSystemBackground, false);
    LQuest->setBackground(QColor(20, 14, 10, 215));
    LQuest->hide();
    MESvar->setFrame(false);
    MESvar->setContextMenuPolicy(Qt::NoContextMenu);

    for (int c = 1; c <= TicRules::cellCount; ++c) {
        Panel *p = cellPanel(c);
        p->setBevel(Bevel::Raised);
        Image *i = cellImage(c);
        // The panel and the image on it both take clicks, so a click anywhere on a cell counts for
        // cell c.
        for (QWidget *w : {static_cast<QWidget *>(p), static_cast<QWidget *>(i)}) {
            w->setCursor(Qt::PointingHandCursor);
            InputEvents *e = InputEvents::of(w);
            connect(e, &InputEvents::mouseDown, this,
                    [this, c](MouseButton button, ShiftState, int, int) { ImageMouseDown(c, button); });
            // Letting go of the button on any cell is what starts the computer's turn.
            connect(e, &InputEvents::mouseUp, this, &TFTic::Image1MouseUp);
        }
    }
    // The computer's thinking time is this 1000 ms timer; thinking() reports whether it is
    // running.
    TThink = new Timer(this, 1000, false);
    connect(TThink, &Timer::timeout, this, &TFTic::TThinkTimer);
    connect(MESvar->events(), &InputEvents::keyDown, this, &TFTic::MESvarKeyDown);
    connect(MESvar->events(), &InputEvents::keyPress, this, &TFTic::MESvarKeyPress);
    hideBarOnMouseOver(IBack, 500);
}

// The rules screen comes first; the room is then built, begun, set up and shown before newGame
// focuses MESvar and starts play.
TFTic *TFTic::Rum(int level)
{
    kit::RoomForm::showRoomRules(QStringLiteral("RTtic"));
    auto *room = new TFTic(level);
    room->beginRoom();
    room->setUp();
    room->showRoom();
    room->newGame();
    return room;
}

void TFTic::setUp()
{
    core::TFUsual &usual = core::usual();
    IBack->loadPicture(usual.picturePath(QStringLiteral("zar401")));
    LRumsnamn->setCaption(gameState().roomTitle);
    // The lines are kept: the rules and help screens read the text files in between.
    if (usual.loadText(QStringLiteral("games.txt"), QStringLiteral("RTtic"))) {
        const int at = gameState().textCursor;
        // Seven lines from the text cursor: 0 to 2 are captions, 3 the pupil's win, 4 the
        // computer's, 5 a draw and 6 the third draw. If loading fails, m_texts stays empty.
        for (int k = 0; k <= 6; ++k)
            m_texts << usual.textLine(at + k);
    }
    for (std::size_t k = 0; k < m_pieces.size(); ++k) {
        // Each picture is loaded through cell 1's image and copied out so all nine cells can show
        // it; a picture that fails to load leaves its entry as it was.
        Image *probe = cellImage(1);
        if (probe->loadPicture(usual.picturePath(QString::fromLatin1(pieceNames[k]))))
            m_pieces[k] = probe->picture();
    }
    LDrag->setCaption(text(0));
    LGrad->setCaption(text(1));
    LLika->setCaption(text(2));
    LnGrad->setCaption(QString::number(m_rules.level()));
    m_draws = 0;
    LnLika->setCaption(QStringLiteral("0"));
}

// The index follows pieceNames: 0 empty, 1 computer, 2 pupil, 3 lifted; any other value shows the
// empty picture.
const QPixmap &TFTic::pieceFor(int value) const
{
    switch (value) {
    case TicRules::Computer: return m_pieces[1];
    case TicRules::Player: return m_pieces[2];
    case TicRules::Lifted: return m_pieces[3];
    default: return m_pieces[0];
    }
}

void TFTic::showBoard()
{
    for (int c = 1; c <= TicRules::cellCount; ++c)
        cellImage(c)->setPicture(pieceFor(m_rules.cell(c)));
    LnDrag->setCaption(QString::number(m_rules.movesLeft()));
}

void TFTic::newGame()
{
    // m_game numbers the games so the pause in leave can tell whether a key has already begun the
    // next one.
    ++m_game;
    m_betweenGames = false;
    core::usual().playEffect(QStringLiteral("git"));
    gameState().roomFinished = 0;
    // "x" marks a game in play; ImageMouseDown ignores clicks once leave writes a direction.
    gameState().exitDirection = QStringLiteral("x");
    m_rules.newGame();
    showBoard();
    LQuest->clear();
    LQuest->hide();
    setFocusProxy(MESvar);
    MESvar->setFocus();
}

bool TFTic::thinking() const { return TThink->enabled(); }

void TFTic::ImageMouseDown(int c, MouseButton button)
{
    // Clicks are ignored while the computer thinks, between games and after the room is finished.
    if (button != MouseButton::Left || finished() || m_betweenGames || thinking())
        return;
    if (gameState().exitDirection != QLatin1String("x"))
        return;
    const TicClick done = m_rules.click(c);
    if (done == TicClick::Nothing)
        return;
    showBoard();
    // The pupil's own move can end the game, with a line or with the twelfth move.
    if (m_rules.over())
        leave();
    // Otherwise the computer moves when the button is let go.
}

void TFTic::Image1MouseUp()
{
    if (m_rules.computerToMove() && !thinking() && !finished() && !m_betweenGames)
        startThinking();
}

void TFTic::startThinking()
{
    core::usual().playEffect(QStringLiteral("tic"));
    // The pointer is away while the computer thinks; the screen goes on (the clock, the
    // keys), only the board takes no clicks.
    setCursor(Qt::BlankCursor);
    TThink->start();
}

void TFTic::TThinkTimer()
{
    // The timer stops first so that thinking() is false again before the board takes clicks.
    TThink->stop();
    unsetCursor();
    if (finished() || !m_rules.computerToMove())
        return;
    core::usual().playEffect(QStringLiteral("tac"));
    m_rules.computerMove();
    showBoard();
    if (m_rules.over()) {
        leave();
        return;
    }
    MESvar->setFocus();
}

void TFTic::MESvarKeyDown(int &key, ShiftState shift)
{
    if (finished()) {
        key = 0; // the room is over: its last seconds only wait
        return;
    }
    QPointer<TFTic> self(this);
    // globalKey may close the room; the QPointer and isClosing check keep the object from being
    // used after that.
    core::usual().globalKey(key, shift);
    if (!self || self->isClosing())
        return;
    // A key cuts the pause after a draw short.
    if (m_betweenGames && key != 0 && !isModifier(key))
        newGame();
}

void TFTic::MESvarKeyPress(QChar &key)
{
    key = QChar(); // the box only holds the focus: nothing is typed
}

void TFTic::leave()
{
    TThink->stop();
    unsetCursor();
    core::usual().playEffect(QStringLiteral("tictac"));
    QString line;
    QString direction;
    if (m_rules.outcome() == TicOutcome::ComputerWon) {
        line = text(4);
        direction = QStringLiteral("down");
    } else if (m_rules.outcome() == TicOutcome::Draw) {
        ++m_draws;
        LnLika->setCaption(QString::number(m_draws));
        line = text(m_draws >= 3 ? 6 : 5);
        direction = m_draws >= 3 ? QStringLiteral("up") : QStringLiteral("left");
    } else {
        line = text(3);
        direction = QStringLiteral("up");
    }
    LQuest->setCaption(line);
    LQuest->show();
    LQuest->raise();
    // "up" and "down" end the room after a 3-second stay; "left" keeps it for another game.
    if (direction != QLatin1String("left")) {
        finish(direction);
        RoomForm::leave(3);
        return;
    }
    // Any direction other than "x" also blocks clicks until newGame.
    gameState().exitDirection = direction;
    m_betweenGames = true;
    const int game = m_game;
    QPointer<TFTic> self(this);
    // When wait(3) returns false, nothing more is done.
    if (!wait(3))
        return;
    // A key may have started the next game during the pause: that one goes on.
    if (!self || self->m_game != game)
        return;
    newGame();
}

void TFTic::roomClosing()
{
    // Stops a pending computer move and brings the pointer back before the room goes.
    TThink->stop();
    unsetCursor();
    setFocusProxy(nullptr);
}

QList<core::PlayStep> TFTic::nextSteps(core::Aim aim)
{
    if (!isVisible() || finished() || m_betweenGames || thinking() || m_rules.computerToMove() || m_rules.over())
        return {};
    // The scripted pupil plays bestMove; a move whose to is below 1 means there is none.
    const TicMove move = m_rules.bestMove(aim == core::Aim::Solve);
    if (move.to < 1)
        return {};
    // Clicks aim at the middle of the piece's picture.
    const QPoint middle(firstPiece.width() / 2, firstPiece.height() / 2);
    QList<core::PlayStep> steps;
    const int lifted = m_rules.liftedCell();
    // Example: with 4 lifted and the move 7 to 5, the steps click 4 (set down), 7 (lift) and 5;
    // with 7 already lifted, only 5 is clicked.
    if (lifted && lifted != move.from)
        steps << core::PlayStep::click(cellImage(lifted), middle); // set it down again
    if (move.from && lifted != move.from)
        steps << core::PlayStep::click(cellImage(move.from), middle);
    steps << core::PlayStep::click(cellImage(move.to), middle);
    return steps;
}

} // namespace rooms
