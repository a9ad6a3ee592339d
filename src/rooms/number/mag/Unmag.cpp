#include "rooms/number/mag/Unmag.h"

#include "controls/LblEffct.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Layout.h"

#include <QPointer>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {
const QString casual = QStringLiteral("DomCasual BT");
const QString merlin = QStringLiteral("Merlin");
const FontStyle digitFont{casual, 46, true};
const FontStyle poolFont{casual, 32, true};
const FontStyle infoFont{casual, 21, false};
const QColor red(255, 0, 0);
const QColor gold(248, 220, 128);
const QColor sand(236, 216, 166);
const QColor tray(34, 24, 14);

// The pool of free digits stands in a column beside the square.
constexpr int poolLeft = 520;
constexpr int poolTops[] = {58, 98, 140, 178, 218, 258, 298, 338, 378};
constexpr QSize poolSize(44, 38);
// The nine cells fill the square's frame in three rows, two pixels apart.
constexpr QSize cellSize(83, 79);

// A digit key 1..9 on the main keys or the numeric keypad; 0 for any other key.
int digitOfKey(int key)
{
    if (key >= '1' && key <= '9')
        return key - '0';
    if (key >= vk::Numpad0 + 1 && key <= vk::Numpad9)
        return key - vk::Numpad0;
    return 0;
}

// The labels of the room carry a light edge and a dark shadow; on a screen of few
// colours they are drawn plain.
void effectLook(TLabelEffect *label, const QColor &colour, bool effects)
{
    label->setColourScheme(csCustom);
    label->setFontColor(colour);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!effects) {
        label->setEffectStyle(esNone);
        return;
    }
    label->setEffectStyle(esCustom);
    label->setColourHighlight(colour.lighter(140));
    label->setDirectionHighlight(edUpLeft);
    label->setDepthHighlight(1);
    label->setColourShadow(QColor(20, 10, 0));
    label->setDirectionShadow(edDownRight);
    label->setDepthShadow(2);
}
} // namespace

QColor TFMag::selectedColour() { return QColor(64, 0, 64); }
QColor TFMag::unselectedColour() { return QColor(128, 0, 0); }
QColor TFMag::fixedColour() { return QColor(210, 180, 120); }

TFMag::TFMag(bool secondVariant) : RoomForm(QStringLiteral("TFMag")), m_rules(secondVariant)
{
    setCaption(QStringLiteral("Magiska kvadraten"));
    const QColor none = Qt::transparent;
    buildLayout(this, {
        {"Image1", Kind::Image, QRect(0, 0, 640, 480), QString(), {}, Qt::white, none, nullptr, Image1},
        {"LRumsNamn", Kind::Custom, QRect(66, 6, 500, 40), QString(), {merlin, 27, true}, red, none, nullptr,
         LRumsNamn},
        {"Panel10", Kind::Panel, QRect(188, 100, 253, 241), QString(), {}, Qt::white, tray, nullptr, Panel10},
        {"Panel", Kind::Panel, QRect(QPoint(0, 0), cellSize), QString(), digitFont, gold, unselectedColour(),
         "Panel10", m_cells, Rows{9, 85, 0, 3, 0, 81}},
        {"LNr", Kind::Label, QRect(QPoint(poolLeft, poolTops[0]), poolSize), QString(), poolFont, gold, none, nullptr,
         m_pool, Rows{9, 0, 40}},
        // Holds the keyboard focus for the digits and arrows; it has no width, so it is never seen.
        {"MESvar", Kind::Edit, QRect(240, 128, 0, 20), QString(), {}, Qt::black, Qt::black, nullptr, MESvar},
        {"LInfo", Kind::Label, QRect(40, 370, 470, 34), QString(), infoFont, sand, none, nullptr, LInfo},
        // The closing message stands left of the pool and the side panel's button.
        {"LQuest", Kind::Custom, QRect(40, 368, 470, 41), QString(), {casual, 26, true}, red, none, nullptr,
         LQuest},
    });
    Image1->setStretch(true);
    LRumsNamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (int n = 1; n <= MagRules::cellCount; ++n) {
        Panel *c = cell(n);
        c->setBevel(Bevel::Raised);
        c->setCursor(Qt::PointingHandCursor);
        connect(c->events(), &InputEvents::mouseDown, this, [this, n] { PanelMouseDown(n); });
        connect(c->events(), &InputEvents::mouseMove, this, &TFMag::Image1MouseMove);
    }
    for (int d = 1; d <= 9; ++d) {
        Label *l = poolLabel(d);
        l->move(poolLeft, poolTops[d - 1]);
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        connect(l->events(), &InputEvents::mouseDown, this, [this, d] { LNrMouseDown(d); });
        connect(l->events(), &InputEvents::mouseUp, this, &TFMag::LNr1MouseUp);
    }
    MESvar->setFrame(false);
    MESvar->setContextMenuPolicy(Qt::NoContextMenu);
    LInfo->setAlignment(Qt::AlignCenter);
    LInfo->setWordWrap(false);
    LQuest->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    LQuest->hide();

    connect(MESvar->events(), &InputEvents::keyDown, this, &TFMag::MESvarKeyDown);
    connect(MESvar->events(), &InputEvents::keyUp, this, &TFMag::MESvarKeyUp);
    connect(MESvar->events(), &InputEvents::keyPress, this, &TFMag::MESvarKeyPress);
    connect(Image1->events(), &InputEvents::mouseMove, this, &TFMag::Image1MouseMove);
}

void TFMag::setUp()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    const bool effects = gs.highColour != 0;
    Image1->loadPicture(usual.picturePath(QStringLiteral("zar403")));
    effectLook(LRumsNamn, red, effects);
    effectLook(LQuest, red, effects);
    beginRoom();
    LRumsNamn->setCaption(gs.roomTitle);
    usual.loadText(QStringLiteral("geom.txt"), gs.ruleTextId);
    LInfo->setCaption(usual.textLine(gs.textCursor));
    for (int n = 1; n <= MagRules::cellCount; ++n)
        showCell(n);
    showPool();
    MESvar->setFocus();
    setFocusProxy(MESvar);
}

void TFMag::showCell(int n)
{
    Panel *c = cell(n);
    const int v = m_rules.value(n);
    c->setCaption(v ? QString::number(v) : QString());
    if (n == m_rules.fixedCell()) {
        // Set in stone: the cell that no press and no key can change.
        c->setColor(fixedColour());
        c->setCaptionColor(red);
        c->setCursor(Qt::ArrowCursor);
        return;
    }
    c->setColor(n == m_rules.selected() ? selectedColour() : unselectedColour());
    c->setCaptionColor(gold);
}

void TFMag::showPool()
{
    for (int d = 1; d <= 9; ++d)
        poolLabel(d)->setCaption(m_rules.inPool(d) ? QString::number(d) : QString());
}

void TFMag::showSelection()
{
    for (int n = 1; n <= MagRules::cellCount; ++n)
        showCell(n);
}

void TFMag::MESvarKeyDown(int &key, ShiftState shift)
{
    QPointer<TFMag> self(this);
    core::usual().globalKey(key, shift);
    if (!self || isClosing())
        return;
    if (finished()) {
        key = 0;
        return;
    }
    // The keyboard stays with the square: Tab does not wander off to other controls.
    if (key == vk::Tab) {
        key = 0;
        return;
    }
    if (shift & (Shift::Alt | Shift::Ctrl))
        return;
    std::optional<MagMove> move;
    switch (key) {
    case vk::Left: move = MagMove::Left; break;
    case vk::Right: move = MagMove::Right; break;
    case vk::Up: move = MagMove::Up; break;
    case vk::Down: move = MagMove::Down; break;
    default: break;
    }
    if (move) {
        m_rules.move(*move);
        showSelection();
        key = 0;
    }
}

void TFMag::MESvarKeyPress(QChar &key)
{
    // Nothing is typed into the box: the digits go into the square when their key is let go.
    key = QChar();
}

void TFMag::MESvarKeyUp(int &key, ShiftState shift)
{
    if (finished())
        return;
    if (const int d = digitOfKey(key); d != 0 && !(shift & (Shift::Alt | Shift::Ctrl)))
        place(d);
    check();
}

void TFMag::PanelMouseDown(int n)
{
    if (finished())
        return;
    const MagPress pressed = m_rules.press(n);
    if (!pressed.selected)
        return;
    if (pressed.cleared)
        core::usual().playEffect(QStringLiteral("plupp"));
    showSelection();
    showPool();
    MESvar->setFocus();
}

void TFMag::LNrMouseDown(int d)
{
    // An empty place in the pool holds nothing to take.
    if (finished() || !m_rules.inPool(d))
        return;
    place(d);
    MESvar->setFocus();
}

void TFMag::LNr1MouseUp() { check(); }

void TFMag::place(int digit)
{
    const MagPlace placed = m_rules.place(digit);
    if (!placed.placed)
        return;
    core::usual().playEffect(QStringLiteral("plupp"));
    showCell(m_rules.selected());
    if (placed.movedFrom)
        showCell(placed.movedFrom);
    showPool();
}

void TFMag::check()
{
    if (finished() || gameState().roomFinished != 0)
        return;
    if (m_rules.solved(core::systemSettings().testMode == 1))
        leave();
}

void TFMag::Image1MouseMove() { hideSidePanelBar(-500); }

void TFMag::leave()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    finish(QStringLiteral("up"));
    usual.playEffect(QStringLiteral("knock"));
    if (!wait(3))
        return;
    usual.loadText(QStringLiteral("geom.txt"), QStringLiteral("RTleave"));
    LInfo->hide();
    LQuest->setCaption(usual.textLine(gs.textCursor));
    LQuest->show();
    if (!wait(3))
        return;
    close();
}

void TFMag::roomClosing() { setFocusProxy(nullptr); }

QList<core::PlayStep> TFMag::nextSteps(core::Aim aim)
{
    Q_UNUSED(aim); // the square cannot be failed: the player finishes it either way
    if (finished() || !isVisible())
        return {};
    const std::optional<MagStep> step = m_rules.nextStep();
    if (!step)
        return {};
    QList<core::PlayStep> steps;
    if (m_rules.selected() != step->cell)
        steps << core::PlayStep::click(cell(step->cell), cell(step->cell)->rect().center());
    // A free digit is taken from the pool; one standing elsewhere is moved by its key.
    if (m_rules.inPool(step->digit))
        steps << core::PlayStep::click(poolLabel(step->digit), poolLabel(step->digit)->rect().center());
    else
        steps << core::PlayStep::press(MESvar, Qt::Key_0 + step->digit);
    return steps;
}

TFMag *OpenMagRoom(const QString &id)
{
    // The rules the pupil reads must be those of the square in front: the second
    // variant asks for another sum.
    kit::RoomForm::showRoomRules(id);
    auto *room = new TFMag(MagRules::isSecondVariant(id));
    room->setUp();
    room->showRoom();
    return room;
}

} // namespace rooms
