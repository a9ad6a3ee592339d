#include "rooms/number/mem/UnMem.h"

#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"
#include "platform/Layout.h"
#include "platform/Time.h"

#include <QFontMetrics>
#include <QPointer>

#include <iterator>
#include <utility>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {

const QString casual = QStringLiteral("DomCasual BT");
const QString merlin = QStringLiteral("Merlin");
const FontStyle cardFont{casual, 23, true};
const FontStyle captionFont{casual, 21, true};
const QColor ink(40, 26, 16);        // the card's text, written on papyrus
const QColor gold(248, 220, 128);    // the tries on the dark floor band
const QColor red(255, 0, 0);
const QColor leaveGold(248, 220, 128);

// Four rows of six cards, a little apart, the table in the middle of the room.
constexpr int cardW = 68;
constexpr int cardH = 84;
constexpr int faceWidth = cardW - 14; // inside the gold frame
constexpr int firstLeft = 61;
constexpr int firstTop = 50;
constexpr int stepX = 90;
constexpr int stepY = 90;

// A turn: the card narrows to its edge, shows its other side and widens again.
constexpr int flipFrames = 8;
constexpr int flipMs = 25;

QRect cardPlace(int p)
{
    const int i = p - 1;
    return {firstLeft + (i % 6) * stepX, firstTop + (i / 6) * stepY, cardW, cardH};
}

// A card's text as large as the card allows, within its frame: "7" stands big,
// "60+40" a little smaller.
void fitFace(Label *face, const QString &text)
{
    QFont font = face->font();
    for (int size = cardFont.pixelSize; size >= 12; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= faceWidth)
            break;
    }
    face->setFont(font);
    face->setCaption(text);
}

bool isModifier(int key) { return key == vk::Shift || key == vk::Control || key == vk::Menu || key == vk::Capital; }

} // namespace

TFMem::TFMem(int tries) : RoomForm(QStringLiteral("TFMem")), m_rules(tries)
{
    setCaption(QStringLiteral("Memory"));
    setFont(makeFont(captionFont));
    const QColor none = Qt::transparent;
    const Rows table{MemRules::places, stepX, 0, 6, 0, stepY};
    buildLayout(this, {
        {"IWall", Kind::Image, QRect(0, 0, 640, 480), QString(), captionFont, Qt::white, none, nullptr, IWall},
        {"LRumsNamn", Kind::Label, QRect(26, 8, 589, 36), QString(), {merlin, 27, true}, red, none, nullptr, LRumsNamn},
        {"Image", Kind::Image, QRect(firstLeft, firstTop, cardW, cardH), QString(), cardFont, Qt::white, none, nullptr,
         m_cards, table},
        {"Label", Kind::Label, QRect(firstLeft, firstTop, cardW, cardH), QString(), cardFont, ink, none, nullptr,
         m_faces, table},
        {"LTrials", Kind::Label, QRect(20, 433, 372, 34), QString(), captionFont, gold, none, nullptr, LTrials},
        {"LRTrials", Kind::Label, QRect(400, 430, 60, 38), QString(), {casual, 28, true}, gold, none, nullptr,
         LRTrials},
        {"LLeave", Kind::Label, QRect(14, 212, 612, 56), QString(), {casual, 28, true}, leaveGold,
         QColor(20, 14, 10, 225), nullptr, LLeave},
        {"EDrag", Kind::Edit, QRect(-999, 0, 0, 0), QString(), captionFont, Qt::white, Qt::black, nullptr, EDrag},
        {"PBStab", Kind::Button, QRect(-999, 0, 0, 0), QString(), captionFont, Qt::black, none, nullptr, PBStab},
    });
    IWall->setStretch(true);
    LRumsNamn->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    LTrials->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LRTrials->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LLeave->setAlignment(Qt::AlignCenter);
    // The line stands over the cards: a dark band behind it keeps it readable.
    LLeave->setTransparent(false);
    LLeave->setAttribute(Qt::WA_NoSystemBackground, false);
    LLeave->setBackground(QColor(20, 14, 10, 225));
    LLeave->setFrameStyle(QFrame::Box | QFrame::Plain);
    LLeave->setLineWidth(2);
    LLeave->hide();
    EDrag->setReadOnly(true);
    PBStab->setFocusPolicy(Qt::StrongFocus);

    for (int p = 1; p <= MemRules::places; ++p) {
        Image *c = card(p);
        Label *f = face(p);
        c->setStretch(true);
        c->setTransparent(true);
        c->setCursor(Qt::PointingHandCursor);
        // The text lies on the card; the card under it takes the mouse.
        f->setAlignment(Qt::AlignCenter);
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        f->hide();
        connect(c->events(), &InputEvents::mouseDown, this, [this, p](MouseButton button, ShiftState, int, int) {
            if (button == MouseButton::Left)
                ImageMouseDown(p);
        });
        connect(c->events(), &InputEvents::mouseUp, this, [this](MouseButton button, ShiftState, int, int) {
            if (button == MouseButton::Left)
                Image1MouseUp();
        });
    }
    connect(card(6)->events(), &InputEvents::mouseMove, this, &TFMem::Image6MouseMove);
    connect(IWall->events(), &InputEvents::mouseMove, this, &TFMem::Image6MouseMove);
    connect(EDrag->events(), &InputEvents::keyDown, this, &TFMem::EDragKeyDown);
    connect(EDrag->events(), &InputEvents::keyUp, this, &TFMem::EDragKeyUp);
    connect(EDrag->events(), &InputEvents::keyPress, this, [](QChar &key) { key = QChar(); });
    connect(PBStab->events(), &InputEvents::keyDown, this, &TFMem::PBStabKeyDown);
    connect(PBStab->events(), &InputEvents::keyUp, this, &TFMem::PBStabKeyUp);
    connect(PBStab->events(), &InputEvents::keyPress, this, [](QChar &key) { key = QChar(); });

    TFlip = new Timer(this, flipMs, false);
    connect(TFlip, &Timer::timeout, this, &TFMem::TFlipTimer);
}

TFMem *TFMem::Rum(int tries)
{
    kit::RoomForm::showRoomRules(QStringLiteral("RTmem"));
    auto *room = new TFMem(tries);
    room->setUp();
    room->showRoom();
    // Screens that give the focus back to the room (rules, help, map) reach EDrag.
    room->setFocusProxy(room->EDrag);
    room->EDrag->setFocus();
    return room;
}

void TFMem::setUp()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    beginRoom();
    LRumsNamn->setCaption(gs.roomTitle);
    IWall->loadPicture(usual.picturePath(QStringLiteral("zar410b")));
    // The two sides of a card, read once: every turn shows one of them.
    card(1)->loadPicture(usual.picturePath(QStringLiteral("zar410")));
    m_back = card(1)->picture();
    card(1)->loadPicture(usual.picturePath(QStringLiteral("zar410a")));
    m_turned = card(1)->picture();
    // The lines are kept: the rules and help screens read the text files in between.
    if (usual.loadText(QStringLiteral("games.txt"), QStringLiteral("RTmem"))) {
        for (int k = 0; k <= 2; ++k)
            m_texts << usual.textLine(gs.textCursor + k);
    }
    LTrials->setCaption(text(0));
    m_rules.deal();
    showTable();
}

Image *TFMem::card(int p) const
{
    return p >= 1 && p <= MemRules::places ? m_cards[std::size_t(p - 1)] : nullptr;
}

Label *TFMem::face(int p) const
{
    return p >= 1 && p <= MemRules::places ? m_faces[std::size_t(p - 1)] : nullptr;
}

bool TFMem::turning() const { return TFlip->enabled(); }

void TFMem::showTable()
{
    TFlip->stop();
    m_flips.clear();
    m_released = true;
    m_seen.clear();
    for (int p = 1; p <= MemRules::places; ++p) {
        Image *c = card(p);
        Label *f = face(p);
        c->setGeometry(cardPlace(p));
        f->setGeometry(cardPlace(p));
        const bool up = m_rules.turned(p);
        c->setPicture(up ? m_turned : m_back);
        c->setVisible(m_rules.onTable(p) || up);
        fitFace(f, m_rules.card(p).text);
        f->setVisible(up);
        f->raise();
    }
    LRTrials->setCaption(QString::number(m_rules.triesLeft()));
}

void TFMem::ImageMouseDown(int p)
{
    // A card that is turning lies still first; an open card takes no press (nor the
    // second press of a double click); after the outcome nothing is turned.
    if (finished() || turning() || !m_rules.onTable(p) || m_rules.turned(p))
        return;
    const int triesBefore = m_rules.triesLeft();
    bool turnedNow = false;
    const MemSettled settled = m_rules.press(p, &turnedNow);
    if (settled.any) {
        if (settled.matched) {
            core::usual().playEffect(QStringLiteral("kortsnd"));
            for (int q : {settled.first, settled.second}) {
                card(q)->hide();
                face(q)->hide();
            }
        } else {
            core::usual().playEffect(QStringLiteral("plupp"));
            startFlip(settled.first, false);
            startFlip(settled.second, false);
        }
    }
    // A pair whose release never came was judged as it was settled.
    if (m_rules.triesLeft() != triesBefore) {
        QPointer<TFMem> self(this);
        afterJudging();
        if (!self || finished())
            return;
    }
    if (turnedNow)
        vend(p);
}

void TFMem::vend(int p)
{
    if (m_rules.second() == p)
        m_released = false; // judged when the press is let go
    startFlip(p, true);
}

void TFMem::Image1MouseUp()
{
    m_released = true;
    // A pair is judged once both cards lie face up.
    if (!turning())
        retta();
}

void TFMem::retta()
{
    if (finished() || !m_released || m_rules.second() == 0 || m_rules.judged())
        return;
    if (m_rules.judge())
        afterJudging();
}

void TFMem::afterJudging()
{
    LRTrials->setCaption(QString::number(m_rules.triesLeft()));
    if (!m_rules.over())
        return;
    if (m_rules.won()) {
        // Decided before the praise, so that time running out meanwhile cannot undo it.
        finish(QStringLiteral("up"));
        if (m_rules.triesBeforeLast() > 5) {
            QPointer<TFMem> self(this);
            core::screens().awardReport();
            if (!self || isClosing())
                return;
        }
    } else {
        finish(QStringLiteral("down"));
    }
    leave();
}

void TFMem::leave()
{
    TFlip->stop();
    m_flips.clear();
    if (!finished())
        finish(m_rules.won() ? QStringLiteral("up") : QStringLiteral("down"));
    // Cards that were turning lie as they end: the last pair stays in sight.
    for (int p = 1; p <= MemRules::places; ++p)
        card(p)->setGeometry(cardPlace(p));
    LLeave->setCaption(text(m_rules.won() ? 1 : 2));
    LLeave->raise();
    LLeave->show();
    if (m_rules.won())
        core::usual().playEffect(QStringLiteral("knock"));
    RoomForm::leave(3);
}

void TFMem::startFlip(int p, bool toFace)
{
    face(p)->hide();
    m_flips.append({p, toFace});
    m_flipFrame = 0;
    if (!TFlip->enabled())
        TFlip->start();
}

void TFMem::TFlipTimer()
{
    ++m_flipFrame;
    const int half = flipFrames / 2;
    for (const auto &[p, toFace] : std::as_const(m_flips)) {
        Image *c = card(p);
        const QRect place = cardPlace(p);
        const int step = m_flipFrame <= half ? half - m_flipFrame : m_flipFrame - half;
        const int w = std::max(2, cardW * step / half);
        c->setGeometry(place.x() + (cardW - w) / 2, place.y(), w, cardH);
        if (m_flipFrame == half)
            c->setPicture(toFace ? m_turned : m_back);
    }
    if (m_flipFrame < flipFrames)
        return;
    TFlip->stop();
    const auto done = std::exchange(m_flips, {});
    for (const auto &[p, toFace] : done) {
        card(p)->setGeometry(cardPlace(p));
        face(p)->setVisible(toFace);
        face(p)->raise();
    }
    // The second card's press was let go while it turned: it is judged now.
    retta();
}

void TFMem::EDragKeyDown(int &key, ShiftState shift)
{
    if (finished()) {
        key = 0; // the room is over: its last seconds only wait
        return;
    }
    core::usual().globalKey(key, shift);
}

void TFMem::EDragKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    // Once the room is over, the next key pressed may end its last pause.
    if (finished() && !isClosing() && PBStab->isVisible())
        PBStab->setFocus();
}

void TFMem::PBStabKeyDown(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    if (!isModifier(key))
        m_stabPressed = finished();
    key = 0;
}

void TFMem::PBStabKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    // Only a key pressed here after the end counts: one held from before does not.
    if (!m_stabPressed || isModifier(key) || !finished() || isClosing())
        return;
    m_stabPressed = false;
    close();
}

void TFMem::Image6MouseMove()
{
    // The side panel's highlight bar goes out of sight while the mouse is over the room.
    hideSidePanelBar(500);
}

void TFMem::roomClosing()
{
    TFlip->stop();
    setFocusProxy(nullptr);
}

void TFMem::lookAtTable()
{
    for (auto it = m_seen.begin(); it != m_seen.end();) {
        if (!card(it.key())->isVisible())
            it = m_seen.erase(it);
        else
            ++it;
    }
    for (int p = 1; p <= MemRules::places; ++p) {
        const Label *f = face(p);
        if (card(p)->isVisible() && f->isVisible())
            if (const auto v = MemRules::valueOf(f->text()))
                m_seen[p] = *v;
    }
}

int TFMem::pickForSolve() const
{
    const int open = m_rules.second() == 0 ? m_rules.first() : 0;
    auto faceDown = [this](int p) { return card(p)->isVisible() && !face(p)->isVisible(); };
    if (open != 0) {
        // The partner of the card lying open, if it has been seen, else a new card.
        const int wanted = m_seen.value(open, -1);
        for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it)
            if (it.key() != open && it.value() == wanted && faceDown(it.key()))
                return it.key();
    } else {
        // A pair already seen, both cards face down.
        for (auto a = m_seen.cbegin(); a != m_seen.cend(); ++a)
            for (auto b = std::next(a); b != m_seen.cend(); ++b)
                if (a.value() == b.value() && faceDown(a.key()) && faceDown(b.key()))
                    return a.key();
    }
    for (int p = 1; p <= MemRules::places; ++p)
        if (faceDown(p) && !m_seen.contains(p))
            return p;
    for (int p = 1; p <= MemRules::places; ++p)
        if (faceDown(p) && p != open)
            return p;
    return 0;
}

int TFMem::pickForFail() const
{
    const int open = m_rules.second() == 0 ? m_rules.first() : 0;
    auto faceDown = [this](int p) { return card(p)->isVisible() && !face(p)->isVisible(); };
    if (open != 0) {
        // A card known to differ from the open one; else one never seen.
        const int shown = m_seen.value(open, -1);
        for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it)
            if (it.key() != open && it.value() != shown && faceDown(it.key()))
                return it.key();
    }
    for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it)
        if (faceDown(it.key()))
            return it.key();
    for (int p = 1; p <= MemRules::places; ++p)
        if (faceDown(p))
            return p;
    return 0;
}

QList<core::PlayStep> TFMem::nextSteps(core::Aim aim)
{
    if (finished() || turning() || !isVisible())
        return {};
    lookAtTable();
    const int p = aim == core::Aim::Solve ? pickForSolve() : pickForFail();
    if (p == 0)
        return {};
    return {core::PlayStep::click(card(p), QPoint(cardW / 2, cardH / 2))};
}

} // namespace rooms
