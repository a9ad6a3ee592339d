#include "rooms/geometry/procen/Unprocen.h"

#include "controls/Mbox.h"
#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Layout.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {
const QString casual = QStringLiteral("DomCasual BT");
const QString merlin = QStringLiteral("Merlin");
const FontStyle questionFont{casual, 21, true};
const QColor grey(192, 192, 192);
const QColor red(255, 0, 0);

// The grid of tile places, 70 pixels apart from (152, 64), and the tile that stands
// at each, row by row: tiles 1..10 fill the two middle rows, 11..20 add the top and
// bottom rows, and 1..4 make a square of their own.
constexpr int tileAt[4][5] = {
    {17, 13, 14, 19, 20},
    {6, 1, 2, 5, 8},
    {7, 3, 4, 9, 10},
    {16, 11, 12, 18, 15},
};

// Keys that only change the shift state or open another screen: they do not move
// the room on to the next question.
bool commandKey(int key, ShiftState shift)
{
    if (key == vk::Shift || key == vk::Control || key == vk::Menu || key == vk::Capital)
        return true;
    if (key >= vk::F1 && key <= vk::F12)
        return true;
    return key == vk::Escape || (shift & Shift::Alt);
}

// While the room waits (after its last answer, or for the key that brings the next
// question) the keys still open the game's screens; none of them answers. The room may
// be closed and freed by one of them (the test mode's key that leaves it): nothing of
// it is touched afterwards.
void waitingKey(const Form *room, int &key, ShiftState shift)
{
    if (!room->isClosing())
        core::usual().globalKey(key, shift);
    key = 0;
}
} // namespace

ProcenTile::ProcenTile(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProcenTile::setRed(bool red)
{
    if (m_red == red)
        return;
    m_red = red;
    update();
}

void ProcenTile::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed();
}

// The second press of a double click comes as a press of its own; the double click
// that follows it must not count once more.
void ProcenTile::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

void ProcenTile::paintEvent(QPaintEvent *)
{
    // A raised tile: a light edge above and to the left, a dark one below and to the
    // right, so that black tiles stand out from each other and from the wall.
    QPainter p(this);
    const QRect r = rect();
    const QColor face = m_red ? QColor(255, 0, 0) : QColor(Qt::black);
    const QColor light = m_red ? QColor(255, 150, 130) : QColor(150, 150, 150);
    const QColor dark = m_red ? QColor(120, 0, 0) : QColor(60, 60, 60);
    p.fillRect(r, face);
    const int edge = 3;
    for (int i = 0; i < edge; ++i) {
        const QRect e = r.adjusted(i, i, -i - 1, -i - 1);
        p.setPen(light);
        p.drawLine(e.topLeft(), e.topRight());
        p.drawLine(e.topLeft(), e.bottomLeft());
        p.setPen(dark);
        p.drawLine(e.bottomLeft() + QPoint(1, 0), e.bottomRight());
        p.drawLine(e.topRight() + QPoint(0, 1), e.bottomRight());
    }
    // A black outline keeps neighbouring tiles apart.
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

TFProcen::TFProcen(int tiles) : RoomForm(QStringLiteral("TFProcen")), m_rules(tiles)
{
    setCaption(QStringLiteral("ETT PROCENTRUM"));
    setFont(makeFont({casual, 27, true}));

    const QColor none = Qt::transparent;
    std::array<ProcenTile *, 20> grid{};
    buildLayout(this, {
        {"IBild", Kind::Image, QRect(0, 0, 640, 480), QString(), {}, Qt::white, none, nullptr, IBild},
        {"LNamn", Kind::Label, QRect(70, 10, 500, 31), QString(), {merlin, 27, true}, red, none, nullptr, LNamn},
        // Five places to a row, four rows; each place is renamed after its tile below.
        {"Place", Kind::Custom, QRect(152, 64, 70, 70), QString(), {}, Qt::black, none, nullptr, grid,
         Rows{20, 70, 0, 5, 0, 70}},
        {"LQuest", Kind::Label, QRect(88, 372, 461, 29), QString(), questionFont, grey, none, nullptr, LQuest},
        {"LQuest2", Kind::Label, QRect(94, 402, 455, 29), QString(), questionFont, grey, none, nullptr, LQuest2},
        {"LSvar", Kind::Label, QRect(132, 432, 397, 32), QString(), {casual, 24, true}, red, none, nullptr, LSvar},
        {"LBetyg", Kind::Label, QRect(27, 411, 60, 30), QString(), questionFont, grey, none, nullptr, LBetyg},
        // The boxes take the keys but are never seen: the answer shows in LSvar.
        {"ESvar", Kind::Custom, QRect(-400, 0, 200, 30), QString(), {casual, 24, true}, Qt::black, none, nullptr,
         ESvar},
        {"EReturn", Kind::Edit, QRect(-400, 40, 60, 30), QString(), {}, Qt::black, none, nullptr, EReturn},
        {"P1", Kind::Panel, QRect(19, 52, 54, 54), QString(), {}, Qt::black, Qt::black, nullptr, m_verdictPanel,
         Rows{6, 0, 60, 0, 0, 0, 11}},
        {"MB1", Kind::Custom, QRect(105, 0, 430, 480), QString(), {}, Qt::black, none, nullptr, MB1},
        {"PBStab", Kind::Button, QRect(544, 386, 0, 25), QString(), {}, Qt::black, none, nullptr, PBStab},
    });
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            ProcenTile *t = grid[std::size_t(row * 5 + col)];
            const int n = tileAt[row][col];
            t->setObjectName(QStringLiteral("Panel%1").arg(n));
            m_tiles[std::size_t(n - 1)] = t;
            connect(t, &ProcenTile::pressed, this, [this, n] { PanelClick(n); });
            t->hide();
        }
    }
    for (int q = 0; q < ProcenRules::questionCount; ++q) {
        Panel *square = m_verdictPanel[std::size_t(q)];
        square->setBevel(Bevel::Lowered);
        auto *image = new Image(square);
        image->setObjectName(QStringLiteral("Image%1").arg(q + 1));
        image->setGeometry(1, 1, 52, 52);
        image->setStretch(true);
        m_verdictImage[std::size_t(q)] = image;
        square->hide();
    }
    IBild->setStretch(true);
    LNamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (Label *l : {LQuest, LQuest2, LSvar})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont underlined = LSvar->font();
    underlined.setUnderline(true);
    LSvar->setFont(underlined);
    LQuest2->hide();
    ESvar->setUpperCase(true);
    ESvar->setMaxLength(20);
    EReturn->setMaxLength(1);
    MB1->setBevelWidth(0);
    MB1->setTransformType(ttFade);
    MB1->hide();
    PBStab->setFocusPolicy(Qt::NoFocus);

    connect(ESvar->events(), &InputEvents::keyDown, this, &TFProcen::ESvarKeyDown);
    connect(ESvar->events(), &InputEvents::keyPress, this, &TFProcen::ESvarKeyPress);
    // What is typed shows below the question; a colouring question is answered on the
    // tiles, and its box's blank shows nothing.
    connect(ESvar, &QLineEdit::textChanged, this,
            [this](const QString &text) { LSvar->setCaption(m_rules.colouring() ? QString() : text); });
    connect(EReturn->events(), &InputEvents::keyDown, this, &TFProcen::EReturnKeyDown);
    connect(EReturn->events(), &InputEvents::keyPress, this, &TFProcen::EReturnKeyPress);
    hideBarOnMouseOver(IBild);
}

void TFProcen::setUp()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    beginRoom(ProcenRules::questionCount);
    IBild->loadPicture(usual.picturePath(QStringLiteral("zar505b")));
    m_right = kit::roomPicture(QStringLiteral("zar505"));
    m_wrong = kit::roomPicture(QStringLiteral("zar505g"));
    if (core::systemSettings().language == QLatin1String("fre"))
        LNamn->setFont(makeFont({merlin, 16, true}));
    LNamn->setCaption(gs.roomTitle);
    fraga();
}

void TFProcen::showGrid()
{
    for (int n = 1; n <= ProcenRules::maxTiles; ++n)
        tile(n)->setVisible(n <= m_rules.tiles());
    showTiles();
}

void TFProcen::showTiles()
{
    for (int n = 1; n <= ProcenRules::maxTiles; ++n)
        tile(n)->setRed(m_rules.isRed(n));
}

void TFProcen::setFocusTo(QWidget *box)
{
    // Screens that hand the focus back to the room (rules, help, map) reach the box.
    setFocusProxy(box);
    box->setFocus();
}

void TFProcen::fraga()
{
    if (finished() || !m_rules.nextQuestion())
        return;
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    usual.loadText(QStringLiteral("geom.txt"), QStringLiteral("RTprocen"));
    const int c = gs.textCursor;
    if (m_rules.newGrid())
        showGrid();
    if (m_rules.colouring()) {
        LQuest->setCaption(usual.textLine(c + 2) + QLatin1Char(' ') + QString::number(m_rules.askedPercent()) +
                           QStringLiteral("% ") + usual.textLine(c + 3));
        LQuest2->setCaption(usual.textLine(c + 4));
        LQuest2->show();
    } else {
        LQuest2->hide();
        LQuest->setCaption(usual.textLine(c + (m_rules.question() == 1 || m_rules.question() == 4 ? 0 : 1)));
    }
    gs.acceptedAnswer1 = m_rules.expected();
    m_answered = false;
    ESvar->clear();
    LSvar->clear();
    LBetyg->clear();
    setFocusTo(ESvar);
}

void TFProcen::PanelClick(int n)
{
    if (finished() || m_answered || !tile(n)->isVisible())
        return;
    if (m_rules.toggle(n))
        tile(n)->setRed(m_rules.isRed(n));
    if (ESvar->isVisible())
        ESvar->setFocus();
}

void TFProcen::ESvarKeyDown(int &key, ShiftState shift)
{
    if (finished() || m_answered) {
        waitingKey(this, key, shift);
        return;
    }
    QPointer<TFProcen> self(this);
    core::usual().globalKey(key, shift);
    if (!self || finished())
        return;
    if (key == vk::Left) {
        ESvar->home(false);
        key = 0;
        return;
    }
    // A colouring question is answered by the tiles: whatever is typed, the box holds
    // one blank, so that Enter is always taken.
    if (m_rules.colouring() && key != 0)
        ESvar->setText(QStringLiteral(" "));
    if (key == vk::Return) {
        key = 0;
        if (!ESvar->text().isEmpty())
            svar();
    }
}

void TFProcen::ESvarKeyPress(QChar &key)
{
    if (key == QChar(13) || key == QChar(10) || m_rules.colouring())
        key = QChar();
}

void TFProcen::svar()
{
    core::GameState &gs = gameState();
    core::usual().playEffect(QStringLiteral("next"));
    const QString typed = ESvar->text();
    gs.answerText = m_rules.given(typed);
    if (m_rules.judge(typed, gs.masterAnswer))
        rett();
    else
        fel();
    m_answered = true;
    m_verdictPanel[std::size_t(m_rules.question() - 1)]->show();
    if (gs.correctCount == gs.requiredCount || m_rules.question() == ProcenRules::questionCount) {
        leave();
        return;
    }
    setFocusTo(EReturn);
}

void TFProcen::rett()
{
    verdict(m_rules.question())->setPicture(m_right);
    ++gameState().correctCount;
}

void TFProcen::fel() { verdict(m_rules.question())->setPicture(m_wrong); }

void TFProcen::EReturnKeyDown(int &key, ShiftState shift)
{
    if (finished() || !m_answered) {
        waitingKey(this, key, shift);
        return;
    }
    QPointer<TFProcen> self(this);
    const int pressed = key;
    core::usual().globalKey(key, shift);
    if (!self || finished())
        return;
    key = 0;
    if (commandKey(pressed, shift))
        return;
    fraga();
}

void TFProcen::EReturnKeyPress(QChar &key) { key = QChar(); }

void TFProcen::leave()
{
    setFocusProxy(nullptr);
    finishByCount();
    QPointer<TFProcen> self(this);
    if (!wait(1))
        return;
    if (gameState().exitDirection == QLatin1String("up")) {
        // Solved: the tiles go, a knock, and a passage opens out of the dark.
        for (ProcenTile *t : m_tiles)
            t->hide();
        core::TFUsual &usual = core::usual();
        usual.playEffect(QStringLiteral("knock"));
        if (!wait(1))
            return;
        MB1->loadPicture1(usual.picturePath(QStringLiteral("bblack")));
        MB1->loadPicture2(usual.picturePath(QStringLiteral("zar217")));
        MB1->setImageShown(1);
        MB1->move((width() - MB1->width()) / 2, 0);
        // Slow enough to be seen, and over well within the wait that follows.
        MB1->setSpeed(120);
        MB1->show();
        MB1->raise();
        MB1->SwitchPicture();
        if (!self || isClosing())
            return;
        if (!wait(5))
            return;
    }
    close();
}

void TFProcen::roomClosing()
{
    setFocusProxy(nullptr);
    ESvar->hide();
    EReturn->hide();
}

QList<core::PlayStep> TFProcen::nextSteps(core::Aim aim)
{
    if (finished() || MB1->switching())
        return {};
    if (m_answered) {
        if (!EReturn->hasFocus())
            return {};
        return {core::PlayStep::press(EReturn, Qt::Key_Space)};
    }
    if (!ESvar->hasFocus())
        return {};
    const bool solve = aim == core::Aim::Solve;
    QList<core::PlayStep> steps;
    if (m_rules.colouring()) {
        // Make the asked number of tiles red; to fail, leave the grid as it stands
        // (never the asked percent).
        if (solve) {
            int red = m_rules.redOnGrid();
            for (int n = 1; n <= m_rules.tiles() && red != m_rules.askedRed(); ++n) {
                const bool isRed = m_rules.isRed(n);
                if (red < m_rules.askedRed() && !isRed) {
                    steps << core::PlayStep::click(tile(n), tile(n)->rect().center());
                    ++red;
                } else if (red > m_rules.askedRed() && isRed) {
                    steps << core::PlayStep::click(tile(n), tile(n)->rect().center());
                    --red;
                }
            }
        }
    } else {
        // Counted off the grid as the pupil sees it.
        int red = 0;
        int shown = 0;
        for (ProcenTile *t : m_tiles) {
            if (t->isVisible()) {
                ++shown;
                red += t->red() ? 1 : 0;
            }
        }
        const int part = m_rules.question() == 1 || m_rules.question() == 4 ? red : shown - red;
        int answer = ProcenRules::percentOf(part, shown);
        if (!solve)
            answer = answer == 50 ? 40 : 50;
        steps << core::PlayStep::type(ESvar, QString::number(answer) + QLatin1Char('%'));
    }
    steps << core::PlayStep::press(ESvar, Qt::Key_Return);
    return steps;
}

TFProcen *OpenProcenRoom(int tiles)
{
    kit::RoomForm::showRoomRules(QStringLiteral("RTprocen"));
    auto *room = new TFProcen(tiles);
    room->setUp();
    room->showRoom();
    return room;
}

} // namespace rooms
