#include "rooms/number/torn/unTorn.h"

#include "controls/GraphicControl.h"
#include "controls/LblEffct.h"
#include "platform/Controls.h"
#include "platform/Layout.h"
#include "platform/Time.h"
#include "rooms/number/torn/TornLook.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace rooms {

using namespace platform;
using core::gameState;
namespace look = tornlook;

namespace {
const QString casual = QStringLiteral("DomCasual BT");
const QString merlin = QStringLiteral("Merlin");
const QColor grey(128, 128, 128);
const QColor red(255, 0, 0);
const QColor gold(236, 190, 80);
const QColor sand(240, 224, 180);
const QColor maroon(128, 0, 0);

// Keys 1, 2 and 3 on the main keys or the numeric keypad name a peg; 0 for others.
int pegOfKey(int key)
{
    if (key >= '1' && key <= '3')
        return key - '0';
    if (key >= vk::Numpad0 + 1 && key <= vk::Numpad0 + 3)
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

// A glide moves the ring this far per step of 15 ms.
constexpr int glideStepPixels = 28;
constexpr int glideIntervalMs = 15;
} // namespace

TFTorn::TFTorn(int discs, bool tableMode) : RoomForm(QStringLiteral("TFTorn")), m_rules(discs), m_tableMode(tableMode)
{
    setCaption(QStringLiteral("Testa Tower i Hanoi"));
    const FontStyle caption{casual, 24};
    const FontStyle number{casual, 27, true};
    buildLayout(this, {
        {"Image1", Kind::Image, QRect(9, 56, 216, 153), QString(), {}, Qt::white, Qt::transparent, nullptr, Image1},
        // The pegs stand on three steps rising to the right: the tower climbs to the third.
        {"Torn1", Kind::Image, QRect(17, 303, look::towerWidth, look::towerHeight), QString(), {}, Qt::white,
         Qt::transparent, nullptr, m_pegs[0]},
        {"Torn2", Kind::Image, QRect(237, 165, look::towerWidth, look::towerHeight), QString(), {}, Qt::white,
         Qt::transparent, nullptr, m_pegs[1]},
        {"Torn3", Kind::Image, QRect(437, 71, look::towerWidth, look::towerHeight), QString(), {}, Qt::white,
         Qt::transparent, nullptr, m_pegs[2]},
        {"LRumsNamn", Kind::Custom, QRect(88, 2, 465, 43), QString(), {merlin, 27, true}, red, Qt::transparent,
         nullptr, LRumsNamn},
        // The captions end just before their numbers, whatever their length in a language.
        {"LDragSkylt", Kind::Custom, QRect(344, 323, 226, 32), QString(), caption, gold, Qt::transparent, nullptr,
         LDragSkylt},
        {"LDrag", Kind::Custom, QRect(578, 322, 58, 34), QString(), number, sand, Qt::transparent, nullptr, LDrag},
        {"LLowest", Kind::Custom, QRect(224, 353, 346, 32), QString(), caption, gold, Qt::transparent, nullptr,
         LLowest},
        {"LnLowest", Kind::Custom, QRect(578, 354, 58, 34), QString(), number, sand, Qt::transparent, nullptr,
         LnLowest},
        {"LQuest", Kind::Custom, QRect(260, 397, 370, 39), QString(), {casual, 22}, red, Qt::transparent, nullptr,
         LQuest},
        {"LnBricks", Kind::Custom, QRect(400, 105, 180, 32), QString(), caption, gold, Qt::transparent, nullptr,
         LnBricks},
        {"EBricks", Kind::Edit, QRect(585, 106, 30, 32), QString(), number, Qt::white, maroon, nullptr, EBricks},
        // Holds the keyboard focus for keys 1, 2 and 3; it has no width, so it is never seen.
        {"EFing", Kind::Edit, QRect(0, 0, 0, 20), QString(), {}, maroon, maroon, nullptr, EFing},
        {"IRing", Kind::Image, QRect(0, 0, look::ringWidth, look::ringHeight), QString(), {}, Qt::white,
         Qt::transparent, nullptr, IRing},
    });
    for (int p = 1; p <= 3; ++p)
        m_pegs[std::size_t(p - 1)]->setCenter(true);
    Image1->setStretch(true);
    Image1->hide();
    Image1->setCursor(Qt::PointingHandCursor);
    IRing->setTransparent(true);
    IRing->hide();
    IRing->raise();
    LRumsNamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LDragSkylt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LLowest->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LDrag->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LnLowest->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LQuest->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LnBricks->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EFing->setCursor(Qt::WaitCursor);
    EFing->setFrame(false);
    EBricks->setFrame(false);
    EBricks->setMaxLength(1);
    EBricks->setAlignment(Qt::AlignCenter);
    LnBricks->setVisible(m_tableMode);
    EBricks->setVisible(m_tableMode);

    m_glide = new Timer(this, glideIntervalMs, false);
    connect(m_glide, &Timer::timeout, this, &TFTorn::glideStep);
    connect(InputEvents::of(peg(1)), &InputEvents::mouseDown, this, &TFTorn::Torn1MouseDown);
    connect(InputEvents::of(peg(2)), &InputEvents::mouseDown, this, &TFTorn::Torn2MouseDown);
    connect(InputEvents::of(peg(3)), &InputEvents::mouseDown, this, &TFTorn::Torn3MouseDown);
    for (int p = 1; p <= 3; ++p) {
        InputEvents *events = InputEvents::of(peg(p));
        // A double click is a second press, as on the platform the room was made for:
        // the disc lifted by the first one is set down again, at no cost.
        connect(events, &InputEvents::dblClick, this, [this, p] { pegPressed(p, MouseButton::Left); });
        connect(events, &InputEvents::mouseMove, this,
                [this, p](ShiftState shift, int x, int y) { dragMoved(p, shift, x, y); });
        connect(events, &InputEvents::mouseUp, this,
                [this, p](MouseButton, ShiftState, int x, int y) { dragReleased(p, x, y); });
    }
    connect(InputEvents::of(peg(3)), &InputEvents::mouseMove, this, &TFTorn::Torn3MouseMove);
    // A press on the lifted disc itself sets it down where it came from.
    connect(IRing->events(), &InputEvents::mouseDown, this,
            [this](MouseButton button, ShiftState, int, int) {
                if (m_rules.lifted())
                    pegPressed(m_rules.source(), button);
            });
    connect(Image1->events(), &InputEvents::click, this, &TFTorn::Image1Click);
    connect(EFing->events(), &InputEvents::keyDown, this, &TFTorn::EFingKeyDown);
    // The box holds the focus only: nothing typed lands in it.
    connect(EFing->events(), &InputEvents::keyPress, this, [](QChar &key) { key = QChar(); });
    connect(EBricks->events(), &InputEvents::keyDown, this, &TFTorn::EBricksKeyDown);
    connect(EBricks->events(), &InputEvents::keyUp, this, &TFTorn::EBricksKeyUp);
    // Installed after the box's own input handling, so it sees the keys first.
    EFing->installEventFilter(this);
    buildTable();
}

bool TFTorn::eventFilter(QObject *watched, QEvent *event)
{
    // A peg key held down repeats: only the first press acts, so that a held key
    // does not lift and set down a disc over and over.
    if (watched == EFing && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->isAutoRepeat() && pegOfKey(virtualKey(key)) != 0)
            return true;
    }
    return RoomForm::eventFilter(watched, event);
}

void TFTorn::setUp()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    const bool effects = gs.highColour != 0;
    if (effects) {
        Image1->loadPicture(usual.picturePath(QStringLiteral("zar214")));
        Image1->show();
    }
    effectLook(LRumsNamn, red, effects);
    for (TLabelEffect *l : {LDragSkylt, LLowest, LnBricks, LVisaTab})
        effectLook(l, gold, effects);
    for (TLabelEffect *l : {LDrag, LnLowest})
        effectLook(l, sand, effects);
    effectLook(LQuest, red, effects);

    beginRoom();
    LRumsNamn->setCaption(gs.roomTitle);
    m_complete = false;

    usual.loadText(QStringLiteral("games.txt"), gs.ruleTextId);
    for (int k = 0; k < 15; ++k)
        m_lines[k] = usual.textLine(gs.textCursor + k);
    usual.loadText(QStringLiteral("games.txt"), QStringLiteral("RTresult"));
    m_resultLine = usual.textLine(gs.textCursor);
    LDragSkylt->setCaption(m_lines[2]);
    LLowest->setCaption(m_lines[3]);
    // "Number of" and "discs" of the table's heading name the input; French sets its
    // colon apart.
    const bool french = core::systemSettings().language == QLatin1String("fre");
    LnBricks->setCaption(m_lines[7] + QLatin1Char(' ') + m_lines[8] + (french ? QStringLiteral(" :") : QStringLiteral(":")));
    placeTableTexts();
    reset();
    EFing->setFocus();
    setFocusProxy(EFing);
}

void TFTorn::reset()
{
    settleRing();
    m_rules.reset(m_rules.discs());
    m_dragging = false;
    LDrag->setCaption(QStringLiteral("0"));
    LnLowest->setCaption(QString::number(m_rules.minimalMoves()));
    // Every picture of this tower is read now, so that no move waits for the disc.
    for (unsigned set = 0; set < (1u << m_rules.discs()); ++set)
        picture(TornRules::towerPicture(set));
    for (int d = 1; d <= m_rules.discs(); ++d)
        picture(TornRules::ringPicture(d));
    m_shown.fill(QString());
    showQuest(m_lines[0], red);
    IRing->hide();
    for (int p = 1; p <= 3; ++p)
        showPeg(p);
}

QPixmap TFTorn::picture(const QString &name)
{
    auto found = m_pictures.constFind(name);
    if (found != m_pictures.constEnd())
        return *found;
    const QPixmap loaded = QPixmap::fromImage(controls::loadPicture(core::usual().picturePath(name)));
    m_pictures.insert(name, loaded);
    return loaded;
}

void TFTorn::showPeg(int p)
{
    const QString name = TornRules::towerPicture(m_rules.setOf(p));
    if (m_shown[std::size_t(p - 1)] == name)
        return;
    m_shown[std::size_t(p - 1)] = name;
    peg(p)->setPicture(picture(name));
}

void TFTorn::showQuest(const QString &text, const QColor &colour)
{
    LQuest->setFontColor(colour);
    LQuest->setCaption(text);
}

QPoint TFTorn::hoverPlace(int p) const { return peg(p)->pos() - QPoint(0, look::liftAbove); }

QPoint TFTorn::slotPlace(int p, int position) const
{
    return peg(p)->pos() + QPoint(0, look::discTop(position) - look::ringDiscTop);
}

int TFTorn::pegAt(QPoint formPoint) const
{
    for (int p = 1; p <= 3; ++p)
        if (peg(p)->geometry().contains(formPoint))
            return p;
    return 0;
}

void TFTorn::Torn1MouseDown(MouseButton button, ShiftState, int, int) { pegPressed(1, button); }
void TFTorn::Torn2MouseDown(MouseButton button, ShiftState, int, int) { pegPressed(2, button); }
void TFTorn::Torn3MouseDown(MouseButton button, ShiftState, int, int) { pegPressed(3, button); }

void TFTorn::Torn3MouseMove() { hideSidePanelBar(500); }

void TFTorn::pegPressed(int p, MouseButton button)
{
    const bool wasLifted = m_rules.lifted();
    aktiv(p);
    // A disc lifted by this press follows the mouse while the button is held.
    m_dragging = !wasLifted && m_rules.lifted() && button == MouseButton::Left;
}

void TFTorn::dragMoved(int p, ShiftState shift, int x, int y)
{
    if (!m_dragging || !m_rules.lifted() || finished() || !(shift & Shift::Left))
        return;
    settleRing();
    const QPoint at = peg(p)->mapTo(this, QPoint(x, y));
    const QPoint grip(look::ringWidth / 2, look::ringDiscTop + look::discHeight / 2);
    QPoint place = at - grip;
    place.setX(std::clamp(place.x(), -look::ringWidth / 2, width() - look::ringWidth / 2));
    place.setY(std::clamp(place.y(), 0, height() - look::ringHeight));
    IRing->move(place);
}

void TFTorn::dragReleased(int p, int x, int y)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    if (!m_rules.lifted() || finished())
        return;
    const int target = pegAt(peg(p)->mapTo(this, QPoint(x, y)));
    if (target != 0 && target != m_rules.source()) {
        aktiv(target);
        return;
    }
    // Let go anywhere else: the disc waits above its own peg for the next press.
    glide({hoverPlace(m_rules.source())}, {});
}

void TFTorn::EFingKeyDown(int &key, ShiftState shift)
{
    QPointer<TFTorn> self(this);
    core::usual().globalKey(key, shift);
    if (!self || isClosing())
        return;
    // Alt turns a key into a command of the game, never a move.
    if (key == vk::Menu || (shift & Shift::Alt))
        key = vk::Space;
    // The keyboard stays with the tower: Tab does not wander off to other controls.
    if (key == vk::Tab) {
        key = 0;
        return;
    }
    const int p = pegOfKey(key);
    if (p != 0 && !(shift & Shift::Ctrl)) {
        aktiv(p);
        key = 0;
    }
}

void TFTorn::aktiv(int p)
{
    // The table lies over the pegs while it shows.
    if (finished() || m_complete || tableShown())
        return;
    settleRing();
    if (!m_rules.lifted()) {
        if (m_rules.act(p) == TornAct::Lifted)
            lyft();
        return;
    }
    const int from = m_rules.source();
    const QPoint start = IRing->pos();
    const TornAct act = m_rules.act(p);
    core::TFUsual &usual = core::usual();
    if (act == TornAct::PutBack) {
        const int home = m_rules.source();
        glide({hoverPlace(home), slotPlace(home, m_rules.height(home))}, [this, home] {
            IRing->hide();
            showPeg(home);
        });
        showQuest(m_lines[0], grey);
        usual.playEffect(QStringLiteral("dupp"));
        return;
    }
    if (act != TornAct::Dropped)
        return;
    QList<QPoint> path;
    if (p != from && start == hoverPlace(from))
        path << hoverPlace(p);
    else if (p != from)
        path << QPoint(hoverPlace(p).x(), std::min(start.y(), hoverPlace(p).y()));
    path << slotPlace(p, m_rules.height(p));
    LDrag->setCaption(QString::number(m_rules.moves()));
    showQuest(m_lines[0], red);
    usual.playEffect(QStringLiteral("drupp"));
    if (m_rules.complete()) {
        // The tower stands: nothing more to move, and (but for the table's practice
        // towers) the way leads up.
        m_complete = true;
        if (!m_tableMode)
            finish(QStringLiteral("up"));
    }
    glide(path, [this, p] {
        IRing->hide();
        showPeg(p);
        if (m_complete)
            QTimer::singleShot(0, this, &TFTorn::towerComplete);
    });
}

void TFTorn::lyft()
{
    const int p = m_rules.source();
    const int disc = m_rules.liftedDisc();
    IRing->setPicture(picture(TornRules::ringPicture(disc)));
    IRing->move(slotPlace(p, m_rules.height(p) + 1));
    IRing->show();
    IRing->raise();
    showPeg(p);
    glide({hoverPlace(p)}, {});
    showQuest(m_lines[1], grey);
    core::usual().playEffect(QStringLiteral("dupp"));
}

void TFTorn::glide(QList<QPoint> path, std::function<void()> arrived)
{
    m_path = std::move(path);
    m_arrived = std::move(arrived);
    m_glide->start();
}

bool TFTorn::gliding() const { return m_glide->enabled(); }

void TFTorn::glideStep()
{
    while (!m_path.isEmpty() && IRing->pos() == m_path.first())
        m_path.removeFirst();
    if (m_path.isEmpty()) {
        m_glide->stop();
        if (auto arrived = std::exchange(m_arrived, {}))
            arrived();
        return;
    }
    const QPoint to = m_path.first();
    const QPoint d = to - IRing->pos();
    const double length = std::hypot(double(d.x()), double(d.y()));
    if (length <= glideStepPixels)
        IRing->move(to);
    else
        IRing->move(IRing->pos() + QPoint(int(d.x() * glideStepPixels / length), int(d.y() * glideStepPixels / length)));
}

void TFTorn::settleRing()
{
    // The next press does not wait for the last glide: the disc is where it was going.
    if (!m_glide->enabled() && !m_arrived)
        return;
    m_glide->stop();
    if (!m_path.isEmpty())
        IRing->move(m_path.last());
    m_path.clear();
    if (auto arrived = std::exchange(m_arrived, {}))
        arrived();
}

void TFTorn::towerComplete()
{
    QPointer<TFTorn> self(this);
    if (m_tableMode) {
        // A practice tower: the room stays open for the next one (or the table).
        showQuest(m_lines[11], red);
        if (!wait(1) || !m_complete)
            return;
        showQuest(m_lines[12], red);
        return;
    }
    if (m_rules.minimal()) {
        core::screens().awardReport();
        if (!self || isClosing())
            return;
    }
    showQuest(m_resultLine, red);
    if (!wait(2))
        return;
    leave();
}

void TFTorn::leave()
{
    QPointer<TFTorn> self(this);
    finish(QStringLiteral("up"));
    if (!wait(1))
        return;
    if (gameState().roomNumber > 10) {
        core::screens().playMovie(QStringLiteral("monks"), QStringLiteral("Monks in Hanoi"), QString(), 2);
        if (!self || isClosing())
            return;
    }
    close();
}

void TFTorn::Image1Click()
{
    if (m_complete || finished())
        return;
    core::screens().playMovie(QStringLiteral("monks"), QStringLiteral("Monks in Hanoi"), QString(), 2);
}

void TFTorn::EBricksKeyDown(int &key, ShiftState shift)
{
    QPointer<TFTorn> self(this);
    core::usual().globalKey(key, shift);
    if (!self || finished())
        return;
    // A disc in the air goes home before the tower may change.
    if (m_rules.lifted())
        aktiv(m_rules.source());
    EBricks->clear();
}

void TFTorn::EBricksKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    if (finished())
        return;
    bool number = false;
    const int n = EBricks->text().toInt(&number);
    if (!number || n < 1 || n > TornRules::maxDiscs)
        return;
    m_complete = false;
    m_rules.reset(n);
    reset();
}

QList<core::PlayStep> TFTorn::nextSteps(core::Aim aim)
{
    // The tower cannot be failed: the player builds it whatever the aim; only the table can go wrong.
    if (finished() || !isVisible())
        return {};
    // In table mode the towers are practice: the player goes to the table.
    if (m_tableMode)
        return gliding() ? QList<core::PlayStep>{} : tableSteps(aim);
    if (m_complete)
        return {};
    const std::optional<TornMove> next = m_rules.nextMove();
    const auto press = [this](int p) { return core::PlayStep::click(peg(p), peg(p)->rect().center()); };
    // A disc in the air goes where the next move takes it, or home.
    if (m_rules.lifted())
        return {press(next && next->from == m_rules.source() ? next->to : m_rules.source())};
    if (!next)
        return {};
    return {press(next->from), press(next->to)};
}

void TFTorn::roomClosing()
{
    m_glide->stop();
    m_arrived = {};
    m_dragging = false;
    setFocusProxy(nullptr);
}

TFTorn *TFTorn::Rum(const QString &id, int n, int tableMode)
{
    kit::RoomForm::showRoomRules(id);
    auto *room = new TFTorn(n, tableMode != 0);
    room->setUp();
    room->showRoom();
    room->EFing->setFocus();
    return room;
}

} // namespace rooms
