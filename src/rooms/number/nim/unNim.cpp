#include "rooms/number/nim/unNim.h"

#include "controls/LblEffct.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Layout.h"
#include "platform/Time.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {

const QString casual = QStringLiteral("DomCasual BT");
const QString merlin = QStringLiteral("Merlin");
const FontStyle lineFont{casual, 22, true};
const FontStyle inputFont{casual, 27, true};
const FontStyle endFont{casual, 28, true};
const QColor lapisStone(0, 64, 128);
const QColor ink(250, 232, 184);      // the prompts: light papyrus on the dark floor
const QColor typed(120, 210, 230);    // what the pupil typed: turquoise
const QColor warning(255, 120, 90);   // the error line and the computer's words
const QColor plaqueInk(214, 182, 120); // the level plaque
const QColor red(255, 0, 0);

// A lapis block of the heaps: the blue of the stone with its gold flecks, bevelled
// like a dressed block, so that it reads as something to take away.
class NimStone : public Panel {
public:
    explicit NimStone(QWidget *parent = nullptr) : Panel(parent)
    {
        setColor(lapisStone);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Drawn once: the stones fly with a repaint at every step, and the room slides away.
    void paintEvent(QPaintEvent *) override
    {
        if (m_drawn.size() != size()) {
            m_drawn = QPixmap(size());
            m_drawn.fill(Qt::transparent);
            QPainter p(&m_drawn);
            draw(p, QRectF(rect()));
        }
        QPainter(this).drawPixmap(0, 0, m_drawn);
    }

private:
    static void draw(QPainter &p, const QRectF &area)
    {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = area.adjusted(1, 1, -1, -1);
        QLinearGradient face(r.topLeft(), r.bottomRight());
        face.setColorAt(0, lapisStone.lighter(170));
        face.setColorAt(0.45, lapisStone.lighter(115));
        face.setColorAt(1, lapisStone.darker(170));
        p.setPen(QPen(QColor(10, 20, 50), 1.2));
        p.setBrush(face);
        p.drawRoundedRect(r, 7, 7);
        // The top face catches the torchlight.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 46));
        p.drawRoundedRect(QRectF(r.left() + 4, r.top() + 3, r.width() - 10, r.height() * 0.32), 5, 5);
        // Pyrite flecks, the same on every stone (placed by the stone's size alone).
        p.setBrush(QColor(236, 196, 90, 210));
        const double w = r.width(), h = r.height();
        for (const QPointF &f : {QPointF(0.28, 0.55), QPointF(0.62, 0.36), QPointF(0.72, 0.7), QPointF(0.42, 0.78),
                                 QPointF(0.2, 0.3)})
            p.drawEllipse(QPointF(r.left() + f.x() * w, r.top() + f.y() * h), 1.3, 1.3);
    }

    QPixmap m_drawn;
};

// Where the stones of the three heaps stand: stone 1 first (it is taken last).
constexpr QPoint stoneA[] = {{140, 120}, {184, 134}, {124, 162}, {186, 176}, {126, 206}, {172, 216}, {150, 256}};
constexpr QPoint stoneB[] = {{302, 134}, {316, 178}, {260, 174}, {258, 126}, {266, 216}, {282, 254}, {310, 216}};
constexpr QPoint stoneC[] = {{390, 124}, {434, 130}, {388, 168}, {440, 170}, {422, 210}};
constexpr int firstStone[] = {0, 7, 14}; // index of stone 1 of each heap in the row of 19
constexpr int stonesShown[] = {7, 7, 5};

// Each tick a moving stone goes 80 pixels right, and on its heap's own way.
constexpr QPoint stoneStep[] = {{160, 0}, {80, -60}, {80, 40}};

// The heap letters in the gold of the game's lettering.
void goldLetter(TLabelEffect *label, bool effects)
{
    label->setColourScheme(csCustom);
    label->setFontColor(QColor(236, 190, 80));
    label->setAlignment(Qt::AlignCenter);
    if (!effects) {
        label->setEffectStyle(esNone);
        return;
    }
    label->setEffectStyle(esCustom);
    label->setColourHighlight(QColor(255, 236, 170));
    label->setDirectionHighlight(edUpLeft);
    label->setDepthHighlight(1);
    label->setColourShadow(QColor(20, 10, 0));
    label->setDirectionShadow(edDownRight);
    label->setDepthShadow(2);
}

bool isModifier(int key) { return key == vk::Shift || key == vk::Control || key == vk::Menu || key == vk::Capital; }

// The count box holds one character; a digit gives its value, anything else 0 (no count).
int countOf(const QString &text)
{
    return text.size() == 1 && text[0].isDigit() ? text[0].digitValue() : 0;
}

} // namespace

TFNim::TFNim(int level) : RoomForm(QStringLiteral("TFNim")), m_rules(level)
{
    setCaption(QStringLiteral("Nim"));
    setFont(makeFont(inputFont));
    const QColor none = Qt::transparent;
    std::array<NimStone *, 19> stones{};
    buildLayout(this, {
        {"Image1", Kind::Image, QRect(0, 0, 640, 480), QString(), inputFont, Qt::white, none, nullptr, Image1},
        {"LRumsNamn", Kind::Label, QRect(26, 26, 589, 36), QString(), {merlin, 27, true}, red, none, nullptr, LRumsNamn},
        {"LabelEffect", Kind::Custom, QRect(162, 66, 44, 44), QString(), {merlin, 36, true}, Qt::white, none, nullptr,
         m_letters, Rows{3, 0, 0, 0, 0, 0}},
        {"B", Kind::Custom, QRect(0, 0, 35, 35), QString(), inputFont, Qt::white, none, nullptr, stones, Rows{19, 0, 0}},
        {"LQuest1", Kind::Label, QRect(96, 313, 428, 33), QString(), lineFont, ink, none, nullptr, LQuest1},
        {"LQuest2", Kind::Label, QRect(96, 354, 428, 33), QString(), lineFont, ink, none, nullptr, LQuest2},
        {"LFel", Kind::Label, QRect(131, 396, 370, 33), QString(), lineFont, warning, none, nullptr, LFel},
        {"LHog", Kind::Label, QRect(424, 306, 36, 38), QString(), inputFont, typed, none, nullptr, LHog},
        {"LAntal", Kind::Label, QRect(472, 351, 36, 38), QString(), inputFont, typed, none, nullptr, LAntal},
        {"LGradText", Kind::Label, QRect(440, 259, 190, 30), QString(), {casual, 20, true}, plaqueInk, none, nullptr,
         LGradText},
        {"LGrad", Kind::Label, QRect(520, 287, 30, 36), QString(), inputFont, ink, none, nullptr, LGrad},
        {"EFing1", Kind::Edit, QRect(424, 309, 0, 33), QString(), inputFont, Qt::white, Qt::black, nullptr, EFing1},
        {"EFing2", Kind::Edit, QRect(472, 354, 0, 33), QString(), inputFont, Qt::white, Qt::black, nullptr, EFing2},
        {"EPaus", Kind::Edit, QRect(-999, 0, 20, 20), QString(), inputFont, Qt::white, Qt::black, nullptr, EPaus},
        {"PBStab", Kind::Button, QRect(544, 386, 0, 25), QString(), inputFont, Qt::black, none, nullptr, PBStab},
    });
    for (std::size_t i = 0; i < m_stones.size(); ++i)
        m_stones[i] = stones[i];
    // The letters stand over their heaps, each where its heap's stones leave room.
    const QPoint letterAt[] = {{176, 72}, {296, 88}, {424, 80}};
    for (int h = 0; h < NimRules::heapCount; ++h) {
        TLabelEffect *l = m_letters[std::size_t(h)];
        l->move(letterAt[h] - QPoint(12, 8));
        l->setCaption(QString(NimRules::letter(h)));
        goldLetter(l, gameState().highColour != 0);
        l->setCursor(Qt::PointingHandCursor);
        connect(l, &TLabelEffect::click, this, [this, h] { Click(NimRules::letter(h)); });
    }
    for (int h = 0; h < NimRules::heapCount; ++h) {
        const QPoint *places = h == 0 ? stoneA : h == 1 ? stoneB : stoneC;
        for (int k = 0; k < stonesShown[h]; ++k) {
            Panel *s = m_stones[std::size_t(firstStone[h] + k)];
            s->move(places[k]);
            s->hide();
            void (TFNim::*handler)() = h == 0 ? &TFNim::B1Click : h == 1 ? &TFNim::B8Click : &TFNim::B15Click;
            connect(s->events(), &InputEvents::click, this, handler);
        }
    }
    Image1->setStretch(true);
    LRumsNamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (Label *l : {LQuest1, LQuest2, LFel})
        l->setAlignment(Qt::AlignCenter);
    LHog->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LAntal->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LGradText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LGrad->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PBStab->setFocusPolicy(Qt::NoFocus);
    for (Edit *e : {EFing1, EFing2}) {
        e->setMaxLength(1);
        e->setFrame(false);
        e->hide();
    }
    EPaus->setReadOnly(true);

    TMove = new Timer(this, 10, false);
    Timer1 = new Timer(this, 4000, false);
    connect(TMove, &Timer::timeout, this, &TFNim::TMoveTimer);
    connect(Timer1, &Timer::timeout, this, &TFNim::Timer1Timer);
    connect(EFing1->events(), &InputEvents::keyDown, this, &TFNim::EFing1KeyDown);
    connect(EFing1->events(), &InputEvents::keyUp, this, &TFNim::EFing1KeyUp);
    connect(EFing1->events(), &InputEvents::keyPress, this, &TFNim::EFing1KeyPress);
    connect(EFing1->events(), &InputEvents::enter, this, &TFNim::EFing1Enter);
    connect(EFing2->events(), &InputEvents::keyDown, this, &TFNim::EFing2KeyDown);
    connect(EFing2->events(), &InputEvents::keyUp, this, &TFNim::EFing2KeyUp);
    connect(EFing2->events(), &InputEvents::keyPress, this, &TFNim::EFing2KeyPress);
    // While the computer thinks or the stones move, keys still reach the global commands
    // (help, rules, the map ...), and nothing is typed.
    connect(EPaus->events(), &InputEvents::keyDown, this, [this](int &key, ShiftState shift) {
        if (finished()) {
            key = 0;
            return;
        }
        core::usual().globalKey(key, shift);
    });
    connect(EPaus->events(), &InputEvents::keyPress, this, [](QChar &key) { key = QChar(); });
    connect(Image1->events(), &InputEvents::mouseMove, this, &TFNim::Image1MouseMove);
    FormCreate();
}

void TFNim::FormCreate()
{
    m_playersTurn = true;
    core::TFUsual &usual = core::usual();
    // The lines are kept: the rules and help screens read the text files in between.
    if (usual.loadText(QStringLiteral("games.txt"), QStringLiteral("RTnim"))) {
        const int at = gameState().textCursor;
        for (int k = 0; k <= 8; ++k)
            m_texts << usual.textLine(at + k);
    }
    // The count has its own prompt (L1) beside the heap's (L0).
    LQuest2->setCaption(text(1));
    LQuest2->hide();
    LFel->setCaption(QString());
}

TFNim *TFNim::Rum(const QString &id, int level)
{
    kit::RoomForm::showRoomRules(id);
    auto *room = new TFNim(level);
    room->beginRoom();
    room->dealHeaps();
    room->showRoom();
    room->playerToMove();
    return room;
}

void TFNim::dealHeaps()
{
    LRumsNamn->setCaption(gameState().roomTitle);
    Image1->loadPicture(core::usual().picturePath(QStringLiteral("zar420")));
    m_rules.deal();
    LGradText->setCaption(text(6));
    LGrad->setCaption(QString::number(m_rules.level()));
    showHeaps();
}

void TFNim::showHeaps()
{
    for (int h = 0; h < NimRules::heapCount; ++h) {
        const QPoint *places = h == 0 ? stoneA : h == 1 ? stoneB : stoneC;
        for (int k = 1; k <= stonesShown[h]; ++k) {
            Panel *s = stone(h, k);
            s->move(places[k - 1]);
            s->setVisible(k <= m_rules.heap(h));
        }
    }
}

Panel *TFNim::stone(int heap, int k) const
{
    if (heap < 0 || heap >= NimRules::heapCount || k < 1 || k > stonesShown[heap])
        return nullptr;
    return m_stones[std::size_t(firstStone[heap] + k - 1)];
}

bool TFNim::thinking() const { return Timer1->enabled(); }

bool TFNim::busy() const { return TMove->enabled() || Timer1->enabled() || finished(); }

void TFNim::useFocus(QWidget *box)
{
    // Screens that give the focus back to the room (rules, help, map) reach this box.
    setFocusProxy(box);
    if (box && box->isVisible())
        box->setFocus();
}

void TFNim::resetInputs()
{
    m_heap = -1;
    EFing1->clear();
    EFing2->clear();
    EFing2->hide();
    LHog->clear();
    LAntal->clear();
    LAntal->hide();
    LQuest2->hide();
}

void TFNim::playerToMove()
{
    resetInputs();
    m_playersTurn = true;
    LQuest1->setCaption(text(0));
    EFing1->show();
    useFocus(EFing1);
}

void TFNim::EFing1KeyDown(int &key, ShiftState shift)
{
    if (finished()) {
        key = 0; // the room is over: its last seconds only wait
        return;
    }
    QPointer<TFNim> self(this);
    core::usual().globalKey(key, shift);
    if (!self || finished())
        return;
    LFel->clear();
}

void TFNim::EFing1KeyPress(QChar &key)
{
    if (key == QChar(13) || key == QChar(10)) {
        key = QChar();
        return;
    }
    if (busy() || !m_playersTurn) {
        key = QChar();
        return;
    }
    key = key.toUpper();
}

void TFNim::EFing1KeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    // Only what was typed here counts: a key that types nothing (an arrow, a command
    // key) and a key held down from the screen before leave the box empty.
    if (busy() || !m_playersTurn || key == vk::Return || isModifier(key))
        return;
    const QString typedText = EFing1->text();
    if (typedText.isEmpty())
        return;
    LHog->setCaption(typedText);
    const int heap = NimRules::heapOfLetter(typedText[0]);
    if (heap >= 0 && m_rules.heap(heap) > 0)
        chooseHeap(heap);
    else
        badInput();
}

void TFNim::chooseHeap(int heap)
{
    m_heap = heap;
    core::usual().playEffect(QStringLiteral("next"));
    EFing1->setText(QString(NimRules::letter(heap)));
    LHog->setCaption(QString(NimRules::letter(heap)));
    EFing2->clear();
    LAntal->clear();
    LQuest2->show();
    LAntal->show();
    EFing2->show();
    useFocus(EFing2);
}

void TFNim::EFing1Enter()
{
    // The box only takes the focus on the player's turn; should it get it while the
    // computer is thinking, the computer moves at once (never during its own stones).
    if (!m_playersTurn && Timer1->enabled() && !finished())
        Timer1Timer();
}

void TFNim::EFing2KeyDown(int &key, ShiftState shift)
{
    if (finished()) {
        key = 0;
        return;
    }
    QPointer<TFNim> self(this);
    core::usual().globalKey(key, shift);
    if (!self || finished())
        return;
    LFel->clear();
}

void TFNim::EFing2KeyPress(QChar &key)
{
    if (key == QChar(13) || key == QChar(10) || busy() || !m_playersTurn || m_heap < 0) {
        key = QChar();
        return;
    }
    key = key.toUpper();
}

void TFNim::EFing2KeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    if (busy() || !m_playersTurn || m_heap < 0 || key == vk::Return || isModifier(key))
        return;
    const QString typedText = EFing2->text();
    LAntal->setCaption(typedText);
    if (typedText.isEmpty())
        return;
    core::usual().playEffect(QStringLiteral("next"));
    const NimMove move{m_heap, countOf(typedText)};
    if (m_rules.valid(move))
        startMove(move);
    else
        badInput();
}

void TFNim::badInput()
{
    core::usual().playEffect(QStringLiteral("nono"));
    LFel->setCaption(text(4));
    resetInputs();
    LQuest1->setCaption(text(0));
    EFing1->show();
    useFocus(EFing1);
}

void TFNim::Click(QChar letter)
{
    if (busy() || !m_playersTurn)
        return;
    const int heap = NimRules::heapOfLetter(letter);
    if (heap < 0)
        return;
    LFel->clear();
    if (m_rules.heap(heap) > 0) {
        chooseHeap(heap);
    } else {
        LHog->setCaption(QString(letter));
        badInput();
    }
}

void TFNim::startMove(NimMove move)
{
    m_heap = move.heap;
    m_remaining = move.count;
    m_playerMoving = m_playersTurn;
    // Nothing typed counts while the stones go.
    useFocus(EPaus);
    EFing1->hide();
    EFing2->hide();
    TMove->start();
}

void TFNim::TMoveTimer()
{
    if (m_remaining <= 0 || m_heap < 0) {
        TMove->stop();
        return;
    }
    Panel *s = stone(m_heap, m_rules.heap(m_heap));
    if (!s) {
        TMove->stop();
        return;
    }
    s->move(s->pos() + stoneStep[m_heap]);
    if (s->x() <= 640)
        return;
    core::usual().playEffect(QStringLiteral("nimmark"));
    s->hide();
    m_rules.removeStone(m_heap);
    if (--m_remaining > 0)
        return;

    TMove->stop();
    m_playerTookLast = m_playerMoving;
    m_playersTurn = !m_playerMoving;
    if (m_rules.over()) {
        leave();
        return;
    }
    if (m_playersTurn) {
        playerToMove();
    } else {
        resetInputs();
        LQuest1->setCaption(text(5));
        EFing1->hide();
        useFocus(EPaus);
        Timer1->start();
    }
}

void TFNim::Timer1Timer()
{
    Timer1->stop();
    if (finished() || m_playersTurn)
        return;
    const NimMove move = m_rules.computerMove();
    if (!m_rules.valid(move))
        return;
    // "I take" 3 "from heap" A: the words around the count and before the letter.
    LFel->setCaption(QStringLiteral("%1 %2 %3 %4")
                         .arg(text(2).trimmed())
                         .arg(move.count)
                         .arg(text(3).trimmed(), QString(NimRules::letter(move.heap))));
    LQuest1->clear();
    startMove(move);
}

void TFNim::leave()
{
    TMove->stop();
    Timer1->stop();
    useFocus(nullptr);
    EFing1->hide();
    EFing2->hide();
    LHog->clear();
    LAntal->clear();
    LFel->clear();
    LQuest2->clear();
    LQuest1->setGeometry(LQuest1->x(), 155, LQuest1->width(), 40);
    LQuest1->setFont(makeFont(endFont));
    LQuest1->setColor(red);
    // The line now stands over the tables: a dark band behind it keeps it readable.
    LQuest1->setTransparent(false);
    LQuest1->setAttribute(Qt::WA_NoSystemBackground, false);
    LQuest1->setBackground(QColor(20, 14, 10, 215));
    LQuest1->setCaption(text(m_playerTookLast ? 8 : 7));
    finish(m_playerTookLast ? QStringLiteral("up") : QStringLiteral("down"));
    core::usual().playEffect(QStringLiteral("knock"));
    RoomForm::leave(3);
}

void TFNim::roomClosing()
{
    TMove->stop();
    Timer1->stop();
    setFocusProxy(nullptr);
    EFing1->hide();
    EFing2->hide();
}

void TFNim::Image1MouseMove()
{
    // The side panel's highlight bar goes out of sight while the mouse is over the room.
    hideSidePanelBar(-500);
}

QList<core::PlayStep> TFNim::nextSteps(core::Aim aim)
{
    if (busy() || !m_playersTurn || !isVisible())
        return {};
    const NimMove move = aim == core::Aim::Solve ? NimRules::perfectMove(m_rules.heaps())
                                                 : NimRules::losingMove(m_rules.heaps());
    if (!m_rules.valid(move))
        return {};
    const QString letter(NimRules::letter(move.heap));
    const QString count = QString::number(move.count);
    if (m_heap < 0 && EFing1->hasFocus())
        return {core::PlayStep::type(EFing1, letter), core::PlayStep::type(EFing2, count)};
    if (m_heap == move.heap && EFing2->hasFocus())
        return {core::PlayStep::type(EFing2, count)};
    if (m_heap >= 0) {
        // Another heap is chosen: a click on a stone of the right one changes it.
        Panel *s = stone(move.heap, m_rules.heap(move.heap));
        return {core::PlayStep::click(s, QPoint(17, 17)), core::PlayStep::type(EFing2, count)};
    }
    return {};
}

} // namespace rooms
