#include "rooms/number/gis/Ungis.h"

#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Layout.h"

#include <QPointer>
#include <QValidator>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {

const QString casual = QStringLiteral("DomCasual BT");
const QString head = QStringLiteral("Head");
const QString merlin = QStringLiteral("Merlin");
const QString arial = QStringLiteral("Arial");
const FontStyle numberFont{head, 21, true};
const FontStyle clueFont{head, 19, true};
const FontStyle captionFont{head, 14, true};
// The signs say it by their size too: "> X" large, "< X" small, "= X" between.
const FontStyle largerFont{arial, 17, true};
const FontStyle smallerFont{arial, 12, true};
const FontStyle sameFont{arial, 15, true};
const QColor ink(40, 26, 16);
const QColor silver(192, 192, 192);
const QColor red(255, 0, 0);
const QColor sameRed(200, 0, 0);
const QColor green(0, 128, 0);
const QColor lost(150, 40, 20);

// The twelve rows lie on the ruled registers of the wall picture: 29 pixels apart from
// y 116, the clue from x 28, the box at x 432, the sign at x 500; all of it left of the
// side panel's button, which stands over the picture's column from x 576.
constexpr int rowTop = 116;
constexpr int rowStep = 29;

// The guess boxes take digits only, however they are typed or pasted; with letters
// allowed (the test mode's one-letter code) anything.
class GuessValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        if (gameState().lettersAllowed != 0)
            return Acceptable;
        for (QChar c : input)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        return Acceptable;
    }
};

} // namespace

TFGis::TFGis(int upper) : RoomForm(QStringLiteral("TFGis")), m_rules(upper)
{
    setCaption(QStringLiteral("Gissa talet"));
    setFont(makeFont(clueFont));
    const QColor none = Qt::transparent;
    buildLayout(this, {
        {"Image1", Kind::Image, QRect(0, 0, 640, 480), QString(), clueFont, Qt::white, none, nullptr, Image1},
        {"LRumsnamn", Kind::Label, QRect(70, 4, 500, 36), QString(), {merlin, 27, true}, red, none, nullptr, LRumsnamn},
        {"LLeave", Kind::Label, QRect(14, 52, 556, 30), QString(), {casual, 20, true}, ink, none, nullptr, LLeave},
        {"LGiss", Kind::Label, QRect(422, 84, 78, 30), QString(), captionFont, ink, none, nullptr, LGiss},
        {"LStorlek", Kind::Label, QRect(496, 84, 80, 30), QString(), captionFont, ink, none, nullptr, LStorlek},
        {"Label", Kind::Label, QRect(28, rowTop, 396, 26), QString(), clueFont, ink, none, nullptr, m_labels,
         Rows{GisRules::maxGuesses, 0, rowStep}},
        {"Edit", Kind::Edit, QRect(432, rowTop + 1, 58, 24), QString(), numberFont, silver, Qt::black, nullptr,
         m_edits, Rows{GisRules::maxGuesses, 0, rowStep}},
        {"S", Kind::Label, QRect(500, rowTop, 72, 26), QString(), largerFont, ink, none, nullptr, m_signs,
         Rows{GisRules::maxGuesses, 0, rowStep}},
        {"ETest", Kind::Edit, QRect(28, 394, 40, 23), QString(), numberFont, Qt::black, Qt::white, nullptr, ETest},
        {"ETesta", Kind::Edit, QRect(76, 394, 40, 23), QString(), numberFont, Qt::black, Qt::white, nullptr, ETesta},
        {"PBStab", Kind::Button, QRect(544, 386, 0, 25), QString(), numberFont, Qt::black, none, nullptr, PBStab},
    });
    Image1->setStretch(true);
    LRumsnamn->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    LLeave->setAlignment(Qt::AlignCenter);
    for (Label *l : {LGiss, LStorlek}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
    }
    for (QWidget *w : {static_cast<QWidget *>(ETest), static_cast<QWidget *>(ETesta), static_cast<QWidget *>(PBStab)}) {
        w->hide();
        w->setFocusPolicy(Qt::NoFocus);
    }
    for (int i = 0; i < GisRules::maxGuesses; ++i) {
        Label *clue = m_labels[std::size_t(i)];
        Label *s = m_signs[std::size_t(i)];
        clue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        s->setAlignment(Qt::AlignCenter);
        s->hide();
        Edit *e = m_edits[std::size_t(i)];
        e->setFrame(false);
        e->setAlignment(Qt::AlignCenter);
        e->setValidator(new GuessValidator(e));
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->hide();
        connect(e->events(), &InputEvents::keyDown, this, &TFGis::Edit1KeyDown);
        connect(e->events(), &InputEvents::keyPress, this, &TFGis::Edit1KeyPress);
    }
    // The wall sees the mouse through the writing on it.
    for (QWidget *w : findChildren<Label *>())
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(Image1->events(), &InputEvents::mouseMove, this, &TFGis::Image1MouseMove);
}

TFGis *OpenGisRoom(const QString &id, int upper)
{
    kit::RoomForm::showRoomRules(id);
    auto *room = new TFGis(upper);
    room->setUp();
    room->showRoom();
    room->ChangeAktEdit();
    return room;
}

void TFGis::setUp()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    beginRoom();
    Image1->loadPicture(usual.picturePath(QStringLiteral("zar304")));
    k = 0;
    if (core::systemSettings().language == QLatin1String("fre"))
        LRumsnamn->setFont(makeFont({merlin, 16, true}));
    LRumsnamn->setCaption(gs.roomTitle);
    // The lines are kept: the rules and help screens read the text files in between.
    QStringList lines;
    if (usual.loadText(QStringLiteral("games.txt"), gs.ruleTextId.toString())) {
        for (int i = 0; i <= 14; ++i)
            lines << usual.textLine(gs.textCursor + i);
    }
    if (usual.loadText(QStringLiteral("geom.txt"), QStringLiteral("RTleave"))) {
        for (int i = 0; i <= 2; ++i)
            m_leave << usual.textLine(gs.textCursor + i);
    }
    LLeave->setCaption(lines.value(0));
    LGiss->setCaption(lines.value(1));
    LStorlek->setCaption(lines.value(2));
    m_words.below = lines.value(3);
    m_words.above = lines.value(4);
    m_words.square = lines.value(5);
    m_words.cube = lines.value(6);
    m_words.root = lines.value(7);
    for (int j = 8; j <= 14; ++j)
        m_words.quantities << lines.value(j);
    // Guesses are digits; the test mode's one-letter code opens the boxes to letters.
    gs.lettersAllowed = 0;
    m_rules.start();
    ETest->setText(QString::number(m_rules.secret()));
    ChangeAktLabel();
    ChangeAktSkylt();
    aktSkylt->show();
    placeClue();
}

Label *TFGis::clueLabel(int i) const
{
    return i >= 1 && i <= GisRules::maxGuesses ? m_labels[std::size_t(i - 1)] : nullptr;
}

Edit *TFGis::edit(int i) const
{
    return i >= 1 && i <= GisRules::maxGuesses ? m_edits[std::size_t(i - 1)] : nullptr;
}

Label *TFGis::sign(int i) const
{
    return i >= 1 && i <= GisRules::maxGuesses ? m_signs[std::size_t(i - 1)] : nullptr;
}

void TFGis::ChangeAktEdit()
{
    // An earlier guess stays as it was judged: it can no longer be edited.
    if (aktEdit && aktEdit != m_edits[std::size_t(k)]) {
        aktEdit->setReadOnly(true);
        aktEdit->setFocusPolicy(Qt::NoFocus);
    }
    aktEdit = m_edits[std::size_t(k)];
    // No more digits than the largest number the secret can be.
    aktEdit->setMaxLength(int(QString::number(std::max(0, m_rules.startUpper() - 1)).size()));
    aktEdit->show();
    // Screens that give the focus back to the room (rules, help, map) reach the open box.
    setFocusProxy(aktEdit);
    aktEdit->setFocus();
}

void TFGis::ChangeAktLabel() { aktLabel = m_labels[std::size_t(k)]; }

void TFGis::ChangeAktSkylt() { aktSkylt = m_signs[std::size_t(k)]; }

void TFGis::placeClue()
{
    const GisClue clue = m_rules.nextClue(m_words);
    ETesta->setText(clue.kind >= 0 ? QString::number(clue.value) : QString());
    aktLabel->setCaption(clue.text);
}

void TFGis::Edit1KeyPress(QChar &key)
{
    if (key == QChar(13) || key == QChar(10) || finished()) {
        key = QChar();
        return;
    }
    // Control characters are commands (Backspace, the clipboard's keys), not text.
    const bool command = key.unicode() < 0x20;
    const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    if (!digit && !command && gameState().lettersAllowed == 0)
        key = QChar();
}

void TFGis::Edit1KeyDown(int &key, ShiftState shift)
{
    if (finished()) {
        key = 0; // the room is over: its last seconds only wait
        return;
    }
    QPointer<TFGis> self(this);
    core::usual().globalKey(key, shift);
    if (kit::roomGone(self) || finished())
        return;
    if (key != vk::Return)
        return;
    key = 0;
    // Only the open box judges, and only a guess that holds a number.
    const auto *from = qobject_cast<const InputEvents *>(sender());
    if ((from && from->widget() != aktEdit) || aktEdit->text().isEmpty() || gameState().roomFinished != 0)
        return;
    guess();
}

void TFGis::guess()
{
    int value = 0;
    if (!GisRules::readGuess(aktEdit->text(), gameState().masterAnswer, m_rules.secret(), &value))
        return;
    const GisVerdict verdict = m_rules.guess(value);
    aktSkylt->setCaption(GisRules::signText(verdict));
    if (verdict == GisVerdict::Right) {
        aktSkylt->setFont(makeFont(sameFont));
        aktSkylt->setColor(sameRed);
    } else {
        aktSkylt->setFont(makeFont(verdict == GisVerdict::Larger ? largerFont : smallerFont));
        aktSkylt->setColor(ink);
    }
    aktEdit->setReadOnly(true);
    if (m_rules.over()) {
        endGame();
        return;
    }
    core::usual().playEffect(QStringLiteral("next"));
    ++k;
    ChangeAktLabel();
    ChangeAktSkylt();
    aktSkylt->show();
    placeClue();
    ChangeAktEdit();
}

void TFGis::endGame()
{
    aktEdit->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(nullptr);
    const bool won = m_rules.won();
    finish(won ? QStringLiteral("up") : QStringLiteral("down"));
    // A pupil who did not find X wants to know what it was.
    LLeave->setCaption(won ? m_leave.value(0)
                           : m_leave.value(2) + QStringLiteral("   X = ") + QString::number(m_rules.secret()));
    LLeave->setColor(won ? green : lost);
    LLeave->show();
    if (won) {
        core::usual().playEffect(QStringLiteral("applad"));
        QPointer<TFGis> self(this);
        if (!wait(4) || kit::roomGone(self))
            return;
    }
    leave(4);
}

void TFGis::roomClosing()
{
    setFocusProxy(nullptr);
    for (Edit *e : m_edits)
        e->setReadOnly(true);
}

void TFGis::Image1MouseMove()
{
    // The side panel's highlight bar goes out of sight while the mouse is over the room.
    hideSidePanelBar(500);
}

QList<core::PlayStep> TFGis::nextSteps(core::Aim aim)
{
    if (finished() || !aktEdit || !aktEdit->isVisible() || !aktEdit->hasFocus() || !aktEdit->text().isEmpty())
        return {};
    const int largest = m_rules.startUpper() - 1;
    int g = 0;
    if (aim == core::Aim::Solve) {
        // X lies between the limits the clues and the signs have given (the lower one
        // itself only for 0), so halving finds it within ten guesses.
        g = (m_rules.lower() + m_rules.upper()) / 2;
    } else {
        // Always a number already known to be too large, or its neighbour.
        g = std::min(m_rules.upper(), largest);
        if (g == m_rules.secret())
            g = g > 0 ? g - 1 : g + 1;
    }
    return {core::PlayStep::type(aktEdit, QString::number(std::clamp(g, 0, largest))),
            core::PlayStep::press(aktEdit, Qt::Key_Return)};
}

} // namespace rooms
