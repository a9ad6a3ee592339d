#include "rooms/geometry/kkd/Unkkd.h"

#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Layout.h"
#include "rooms/geometry/kkd/KKDWidgets.h"

#include <QPainter>
#include <QPainterPath>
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

// The plane: a warm yellow sheet, its unit lines faint, the axes in red.
const QColor sheet(246, 226, 128);
const QColor unitLine(214, 184, 98);
const QColor axis(204, 20, 16);
const QColor silver(192, 192, 192);

// The paint box sits in its raised frame with this margin on every side.
constexpr int frameMargin = 6;
constexpr int arrowLength = 15;
constexpr int arrowHalfWidth = 6;
constexpr int tickHalf = 5;

// Characters a typed point is made of: digits and the signs below the colon come
// through anyway; these add the minus and the usual ways of parting two numbers.
const QString pointCharacters = QStringLiteral("-,.;:");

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

TFKKD::TFKKD(KKDKind kind)
    : RoomForm(QStringLiteral("TFKKD")), m_rules(kind), m_plane(421, 305)
{
    setCaption(QStringLiteral("KOORDINATRUMMET"));
    setFont(makeFont({casual, 27, true}));
    const QColor none = Qt::transparent;
    buildLayout(this, {
        {"IBild", Kind::Image, QRect(0, 0, 640, 480), QString(), {}, Qt::white, none, nullptr, IBild},
        {"LRumsnamn", Kind::Label, QRect(70, 10, 500, 31), QString(), {merlin, 27, true}, red, none, nullptr,
         LRumsnamn},
        {"PFunk", Kind::Panel, QRect(104, 52, 433, 317), QString(), {}, Qt::black, QColor(150, 108, 30), nullptr,
         PFunk},
        {"PB1", Kind::Custom, QRect(frameMargin, frameMargin, 421, 305), QString(), {casual, 20, true}, Qt::black,
         none, "PFunk", PB1},
        {"SVisaRett", Kind::Custom, QRect(0, 0, 17, 21), QString(), {}, Qt::black, none, "PFunk", SVisaRett},
        {"Sikte", Kind::Custom, QRect(0, 0, 17, 21), QString(), {}, Qt::black, none, "PFunk", Sikte},
        {"LQuest1", Kind::Label, QRect(84, 376, 472, 29), QString(), questionFont, grey, none, nullptr, LQuest1},
        {"LQuest2", Kind::Label, QRect(84, 406, 472, 29), QString(), questionFont, grey, none, nullptr, LQuest2},
        {"LSvar", Kind::Label, QRect(176, 438, 288, 32), QString(), {casual, 24, true}, red, none, nullptr, LSvar},
        {"LBetyg", Kind::Label, QRect(27, 411, 60, 30), QString(), questionFont, grey, none, nullptr, LBetyg},
        // The boxes take the keys but are never seen: a typed point shows in LSvar.
        {"ESvar", Kind::Custom, QRect(-400, 0, 200, 30), QString(), {casual, 24, true}, Qt::black, none, nullptr,
         ESvar},
        {"EReturn", Kind::Edit, QRect(-400, 40, 60, 30), QString(), {}, Qt::black, none, nullptr, EReturn},
        {"Panel", Kind::Panel, QRect(19, 52, 54, 54), QString(), {}, Qt::black, Qt::black, nullptr, m_verdictPanel,
         Rows{6, 0, 60}},
        {"PBStab", Kind::Button, QRect(544, 386, 0, 25), QString(), {}, Qt::black, none, nullptr, PBStab},
    });
    for (int q = 0; q < KKDRules::questionCount; ++q) {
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
    PFunk->setBevel(Bevel::Raised);
    LRumsnamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (Label *l : {LQuest1, LQuest2, LSvar})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Sikte->hide();
    SVisaRett->hide();
    LSvar->hide();
    ESvar->setUpperCase(true);
    ESvar->setExtraCharacters(pointCharacters);
    ESvar->setMaxLength(10);
    EReturn->setMaxLength(1);
    PBStab->setFocusPolicy(Qt::NoFocus);

    connect(PB1, &PaintBox::paint, this, &TFKKD::PB1Paint);
    connect(PB1, &PaintBox::pressed, this, [this](QPoint at) { PB1MouseDown(at.x(), at.y()); });
    connect(ESvar->events(), &InputEvents::keyDown, this, &TFKKD::ESvarKeyDown);
    connect(ESvar, &QLineEdit::textChanged, LSvar, &Label::setCaption);
    connect(EReturn->events(), &InputEvents::keyDown, this, &TFKKD::EReturnKeyDown);
    connect(EReturn->events(), &InputEvents::keyPress, this, &TFKKD::EReturnKeyPress);
    hideBarOnMouseOver(IBild);
    hideBarOnMouseOver(PB1);
}

void TFKKD::setUp()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    beginRoom(KKDRules::questionCount);
    IBild->loadPicture(usual.picturePath(QStringLiteral("zar514b")));
    m_right = kit::roomPicture(QStringLiteral("zar514"));
    m_wrong = kit::roomPicture(QStringLiteral("zar514g"));
    if (core::systemSettings().language == QLatin1String("fre"))
        LRumsnamn->setFont(makeFont({merlin, 16, true}));
    LRumsnamn->setCaption(gs.roomTitle);
    // A point is typed with its signs and parting character; letters only for the
    // test mode's one-letter code (its key lets them in).
    gs.lettersAllowed = 0;
    fraga();
}

QPoint TFKKD::inPanel(GridPoint p) const { return PB1->pos() + m_plane.pixelOf(p); }

void TFKKD::placeSight() { Sikte->centreOn(inPanel(m_rules.sight())); }

void TFKKD::setFocusTo(QWidget *box)
{
    setFocusProxy(box);
    box->setFocus();
}

void TFKKD::PB1Paint(QPainter &p)
{
    const int w = PB1->width();
    const int h = PB1->height();
    p.fillRect(PB1->rect(), sheet);
    // The unit lines, one pixel wide on whole pixels, so that they stay sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(unitLine);
    for (int x = KKDPlane::minX; x <= KKDPlane::maxX; ++x) {
        const int px = std::min(m_plane.pixelOf({x, 0}).x(), w - 1);
        p.drawLine(px, 0, px, h - 1);
    }
    for (int y = KKDPlane::minY; y <= KKDPlane::maxY; ++y) {
        const int py = std::min(m_plane.pixelOf({0, y}).y(), h - 1);
        p.drawLine(0, py, w - 1, py);
    }
    const QPoint o = m_plane.origin();
    // The axes: two pixels of red, across the whole sheet, with a tick at every unit.
    p.fillRect(QRect(0, o.y() - 1, w - arrowLength, 2), axis);
    p.fillRect(QRect(o.x() - 1, arrowLength, 2, h - arrowLength), axis);
    for (int x = KKDPlane::minX + 1; x <= KKDPlane::maxX - 1; ++x) {
        const int px = m_plane.pixelOf({x, 0}).x();
        p.fillRect(QRect(px - 1, o.y() - tickHalf, 2, 2 * tickHalf), axis);
    }
    for (int y = KKDPlane::minY + 1; y <= KKDPlane::maxY - 1; ++y) {
        const int py = m_plane.pixelOf({0, y}).y();
        p.fillRect(QRect(o.x() - tickHalf, py - 1, 2 * tickHalf, 2), axis);
    }
    // The arrowheads, 15 pixels long, at the right end and the top.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(axis);
    QPainterPath right;
    right.moveTo(w, o.y());
    right.lineTo(w - arrowLength, o.y() - arrowHalfWidth);
    right.lineTo(w - arrowLength, o.y() + arrowHalfWidth);
    right.closeSubpath();
    p.drawPath(right);
    QPainterPath up;
    up.moveTo(o.x(), 0);
    up.lineTo(o.x() - arrowHalfWidth, arrowLength);
    up.lineTo(o.x() + arrowHalfWidth, arrowLength);
    up.closeSubpath();
    p.drawPath(up);
    // The names of the axes and the unit, each on a small silver plate.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setFont(PB1->font());
    const QFontMetrics m(PB1->font());
    const auto plate = [&](QPoint centre, const QString &text) {
        const int tw = m.horizontalAdvance(text) + 8;
        const int th = m.height();
        const QRect r(centre.x() - tw / 2, centre.y() - th / 2, tw, th);
        p.fillRect(r, silver);
        p.setPen(QColor(90, 90, 90));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, text);
    };
    const int sx = m_plane.unitX();
    const int sy = m_plane.unitY();
    plate(QPoint(w - sx / 2, o.y() + sy / 2 + 2), QStringLiteral("x"));
    plate(QPoint(o.x() + sx / 2 + 2, sy / 2), QStringLiteral("y"));
    plate(m_plane.pixelOf({1, 0}) + QPoint(0, sy / 2), QStringLiteral("1"));
    plate(m_plane.pixelOf({0, 1}) - QPoint(sx / 2, 0), QStringLiteral("1"));
}

void TFKKD::fraga()
{
    if (finished() || !m_rules.nextQuestion())
        return;
    core::TFUsual &usual = core::usual();
    const bool place = m_rules.kind() == KKDKind::Place;
    if (m_rules.question() == 1) {
        // The lines are kept: the help and rules screens use the same loader meanwhile.
        usual.loadText(QStringLiteral("geom.txt"), place ? QStringLiteral("RTkoord1") : QStringLiteral("RTkoord2"));
        const int c = gameState().textCursor;
        m_line0 = usual.textLine(c);
        m_line1 = usual.textLine(c + 1);
        if (place) {
            m_rules.setSight({0, 0});
            placeSight();
            Sikte->show();
        } else {
            LSvar->show();
        }
    }
    if (place) {
        SVisaRett->hide();
        LQuest1->setCaption(m_line0 + KKDRules::pointText(m_rules.target()));
    } else {
        SVisaRett->centreOn(inPanel(m_rules.target()));
        SVisaRett->show();
        LQuest1->setCaption(m_line0);
    }
    LQuest2->setCaption(m_line1);
    m_answered = false;
    ESvar->clear();
    LSvar->clear();
    LBetyg->clear();
    setFocusTo(ESvar);
}

void TFKKD::PB1MouseDown(int x, int y)
{
    if (m_rules.kind() != KKDKind::Place || finished() || m_answered || !m_plane.onPlane({x, y}))
        return;
    m_rules.setSight(m_plane.nearest({x, y}));
    placeSight();
    if (ESvar->isVisible())
        ESvar->setFocus();
}

void TFKKD::ESvarKeyDown(int &key, ShiftState shift)
{
    if (finished() || m_answered) {
        waitingKey(this, key, shift);
        return;
    }
    QPointer<TFKKD> self(this);
    core::usual().globalKey(key, shift);
    if (!self || finished())
        return;
    if (m_rules.kind() == KKDKind::Place) {
        int dx = 0;
        int dy = 0;
        switch (key) {
        case vk::Left: dx = -1; break;
        case vk::Right: dx = 1; break;
        case vk::Up: dy = 1; break;
        case vk::Down: dy = -1; break;
        default: break;
        }
        if (dx != 0 || dy != 0) {
            m_rules.moveSight(dx, dy);
            placeSight();
            key = 0;
            return;
        }
    } else if (key == vk::Left) {
        ESvar->home(false);
        key = 0;
        return;
    }
    if (key == vk::Return) {
        key = 0;
        if (m_rules.kind() == KKDKind::Place || !ESvar->text().isEmpty())
            svar();
    }
}

void TFKKD::svar()
{
    core::GameState &gs = gameState();
    core::usual().playEffect(QStringLiteral("knapp"));
    const QString typed = ESvar->text();
    gs.answerText = typed;
    bool right = false;
    if (m_rules.kind() == KKDKind::Place) {
        right = m_rules.sightRight();
    } else {
        gs.acceptedAnswer1 = QString::number(m_rules.target().x);
        gs.acceptedAnswer2 = QString::number(m_rules.target().y);
        right = m_rules.readRight(typed);
    }
    // The test mode's one-letter code, typed as the first character.
    if (!typed.isEmpty() && !gs.masterAnswer.isEmpty() && QString(typed.at(0).toUpper()) == gs.masterAnswer)
        right = true;
    m_answered = true;
    if (right)
        rett();
    else
        fel();
    m_verdictPanel[std::size_t(m_rules.question() - 1)]->show();
    if (gs.correctCount == gs.requiredCount || m_rules.question() == KKDRules::questionCount) {
        leave();
        return;
    }
    setFocusTo(EReturn);
}

void TFKKD::rett()
{
    verdict(m_rules.question())->setPicture(m_right);
    ++gameState().correctCount;
}

void TFKKD::fel()
{
    verdict(m_rules.question())->setPicture(m_wrong);
    core::usual().playEffect(QStringLiteral("nono"));
    if (m_rules.kind() == KKDKind::Place) {
        SVisaRett->centreOn(inPanel(m_rules.target()));
        SVisaRett->show();
        // The sight stays above the square, so that both are seen when they are near.
        Sikte->raise();
    } else {
        LSvar->setCaption(ESvar->text() + QStringLiteral("     ") + KKDRules::pointText(m_rules.target()));
    }
}

void TFKKD::EReturnKeyDown(int &key, ShiftState shift)
{
    if (finished() || !m_answered) {
        waitingKey(this, key, shift);
        return;
    }
    QPointer<TFKKD> self(this);
    const int pressed = key;
    core::usual().globalKey(key, shift);
    if (!self || finished())
        return;
    key = 0;
    if (commandKey(pressed, shift))
        return;
    fraga();
}

void TFKKD::EReturnKeyPress(QChar &key) { key = QChar(); }

void TFKKD::leave()
{
    setFocusProxy(nullptr);
    // Even with no right answer the pupil goes one room down, as from any other room:
    // the journey goes on.
    finishByCount();
    RoomForm::leave(1);
}

void TFKKD::roomClosing()
{
    setFocusProxy(nullptr);
    ESvar->hide();
    EReturn->hide();
}

QList<core::PlayStep> TFKKD::nextSteps(core::Aim aim)
{
    if (finished())
        return {};
    if (m_answered)
        return EReturn->hasFocus() ? QList<core::PlayStep>{core::PlayStep::press(EReturn, Qt::Key_Space)}
                                   : QList<core::PlayStep>{};
    if (!ESvar->hasFocus() || !ESvar->text().isEmpty())
        return {};
    GridPoint point = m_rules.target();
    if (aim == core::Aim::Fail)
        point.x = point.x == KKDPlane::maxX ? point.x - 1 : point.x + 1;
    QList<core::PlayStep> steps;
    if (m_rules.kind() == KKDKind::Place) {
        // A pixel beside the point's own, still nearest to it: a click at (0, 0) would be
        // read by the player as a click in the middle.
        const QPoint beside(point.x == KKDPlane::maxX ? -2 : 2, point.y == KKDPlane::minY ? -2 : 2);
        steps << core::PlayStep::click(PB1, m_plane.pixelOf(point) + beside);
    }
    else
        steps << core::PlayStep::type(ESvar, KKDRules::pointText(point));
    steps << core::PlayStep::press(ESvar, Qt::Key_Return);
    return steps;
}

TFKKD *OpenKKDRoom(const QString &id)
{
    kit::RoomForm::showRoomRules(id);
    auto *room = new TFKKD(kkdKind(gameState().ruleTextId));
    room->setUp();
    room->showRoom();
    return room;
}

} // namespace rooms
