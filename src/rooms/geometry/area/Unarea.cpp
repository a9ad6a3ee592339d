/*
 * Runs one visit to an area room: TFArea asks the questions that AreaRules gives, judges typed
 * answers, and after the last question plays the blast that opens the way out, while TFigureImage
 * paints each question's figure over the background picture. Keys are taken by boxes placed
 * off-stage, and the phase (Question, Answered, Ready, Burning, Leave) decides what each key does.
 * setUp must run before the room is shown: it draws the lengths and calls nextQuestion, which
 * loads the text, sets the accepted answer and shows lines, figure and labels. Each right answer
 * readies one powder column; in the ending the columns burn in turn, the sixth fires the cannon,
 * and a gap left by a wrong answer ends the burn early.
 */
#include "rooms/geometry/area/Unarea.h"

#include "controls/Anim32.h"
#include "controls/Mbox.h"
#include "core/AnswerBox.h"
#include "core/AnswerWords.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Layout.h"
#include "platform/Time.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {
const QString casual = QStringLiteral("DomCasual BT");
const QString merlin = QStringLiteral("Merlin");
const FontStyle roomFont{casual, 20, true};
const FontStyle questionFont{casual, 20, true};
const FontStyle labelFont{casual, 21, true};
const FontStyle answerFont{casual, 24, true};
const FontStyle endFont{casual, 24, true};
const QColor red(255, 0, 0);
const QColor silver(192, 192, 192);
const QColor rightColour(64, 200, 64);
const QColor wrongColour(255, 110, 90);

// The answer line under the questions, and where the end texts stand.
const QRect answerPlace(110, 442, 450, 35);
// Where LSvar goes once every question is answered, for the blast text and then the leave texts.
const QRect endTextPlace(40, 340, 560, 50);
// The boxes that take the keys stand outside the room: the answer line shows what is typed.
constexpr int offStage = 700;
// The longest answer a pupil needs is a name of 13 letters.
constexpr int answerLength = 20;
// A column burns down in ten frames; on the last the next one catches fire.
constexpr int columnLastFrame = 9;
constexpr int bombRuined = 3;        // the figure's picture is blown away
constexpr int bombLastFrame = 14;    // the smoke clears: the stone comes loose
constexpr int stoneLastFrame = 35;   // the stone lands

// One picture per column, by index from zero: index 0 appends 'a' and index 5 appends 'f'.
QString columnPicture(int column) { return QStringLiteral("zar406") + QChar(QLatin1Char('a' + column)); }
} // namespace

// ---------------------------------------------------------------------------------------
TFigureImage::TFigureImage(QWidget *parent) : platform::Image(parent) {}

// Keeps a copy of the question's drawing and asks for a repaint; the loaded background stays as it
// is.
void TFigureImage::setDrawing(const AreaDrawing &drawing)
{
    m_drawing = drawing;
    update();
}

void TFigureImage::paintEvent(QPaintEvent *event)
{
    // The base class paints the loaded background first, so the figure lands on top of it; an
    // empty drawing leaves the background alone.
    platform::Image::paintEvent(event);
    if (m_drawing.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A square cap and mitred joins keep the corners of the figures sharp.
    p.setPen(QPen(m_drawing.colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    if (!m_drawing.outline.isEmpty())
        p.drawPolygon(m_drawing.outline);
    if (!m_drawing.circle.isNull())
        p.drawEllipse(m_drawing.circle);
    for (const QLine &line : m_drawing.lines)
        p.drawLine(line);
    // The dot needs a circle to find its centre. QRect::center rounds down (a square at 0 of width
    // 100 gives 49), and the half-pixel shift puts the 7-pixel dot at 49.5.
    if (m_drawing.centreDot && !m_drawing.circle.isNull()) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_drawing.colour);
        p.drawEllipse(QPointF(m_drawing.circle.center()) + QPointF(0.5, 0.5), 3.5, 3.5);
    }
}

// ---------------------------------------------------------------------------------------
TFArea::TFArea(AreaFigure figure) : RoomForm(QStringLiteral("TFArea")), m_rules(figure, AreaLengths())
{
    // m_rules starts with all lengths zero; setUp draws the real lengths after the generator is
    // seeded for the visit.
    setCaption(QStringLiteral("AREARUMMET"));
    setFont(makeFont(roomFont));
    const QColor none = Qt::transparent;
    // Every control is placed on the 640×480 room. The three key boxes stand at x 700, outside it,
    // so they take keys unseen. LTriang is built as five labels and Animated as six columns.
    buildLayout(this, {
        {"PBack", Kind::Panel, QRect(0, 0, 640, 480), QString(), roomFont, Qt::white, Qt::black, nullptr, PBack},
        {"IBild", Kind::Custom, QRect(98, 0, 440, 350), QString(), roomFont, Qt::white, none, "PBack", IBild},
        // The cannon's frame reaches under the question lines and the answer line, whose
        // words must stay in front of it; the cannon itself keeps to the left of them.
        {"ABomb", Kind::Custom, QRect(68, 365, 150, 110), QString(), roomFont, Qt::white, none, "PBack", ABomb},
        {"LRumsNamn", Kind::Label, QRect(66, 10, 500, 31), QString(), {merlin, 27, true}, red, none, "PBack", LRumsNamn},
        {"LTriang", Kind::Label, QRect(0, 0, 60, 26), QString(), labelFont, red, none, "PBack", LTriang, Rows{5}},
        {"LQuest", Kind::Label, QRect(148, 361, 374, 26), QString(), questionFont, silver, none, "PBack", LQuest},
        {"LQuest2", Kind::Label, QRect(148, 388, 374, 26), QString(), questionFont, silver, none, "PBack", LQuest2},
        {"LQuest3", Kind::Label, QRect(148, 416, 374, 26), QString(), questionFont, silver, none, "PBack", LQuest3},
        {"LSvar", Kind::Label, answerPlace, QString(), answerFont, red, none, "PBack", LSvar},
        {"ESvar", Kind::Custom, QRect(offStage, 100, 120, 30), QString(), roomFont, Qt::white, none, "PBack", ESvar},
        {"EReturn", Kind::Edit, QRect(offStage, 140, 120, 30), QString(), roomFont, Qt::white, Qt::black, "PBack",
         EReturn},
        {"ELeave", Kind::Edit, QRect(offStage, 180, 120, 30), QString(), roomFont, Qt::white, Qt::black, "PBack",
         ELeave},
        {"EDoSten", Kind::Edit, QRect(offStage, 220, 120, 30), QString(), roomFont, Qt::white, Qt::black, "PBack",
         EDoSten},
        // The powder columns: two columns of three, 1..3 on the left, 4..6 on the right.
        {"Animated", Kind::Custom, QRect(10, 52, 31, 130), QString(), roomFont, Qt::white, none, "PBack", Animated,
         Rows{6, 0, 130, 3, 30, 0}},
        {"ASten", Kind::Custom, QRect(250, 60, 100, 345), QString(), roomFont, Qt::white, none, "PBack", ASten},
        {"MB1", Kind::Custom, QRect(110, 259, 420, 221), QString(), roomFont, Qt::white, none, "PBack", MB1},
        {"PBStab", Kind::Button, QRect(544, 386, 0, 25), QString(), roomFont, Qt::black, none, "PBack", PBStab},
    });
    Timer1 = new Timer(this, 10, false);

    LRumsNamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (Label *l : {LQuest, LQuest2, LQuest3})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The underlined LSvar stands in for the answer box, which has no visible caret.
    QFont underlined = LSvar->font();
    underlined.setUnderline(true);
    LSvar->setFont(underlined);
    LSvar->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    for (Label *l : LTriang) {
        l->setAlignment(Qt::AlignCenter);
        l->hide();
    }
    // IBild stays hidden until question 1 loads its background; turning off opaque painting lets
    // the panel show through wherever the picture leaves gaps.
    IBild->hide();
    IBild->setAttribute(Qt::WA_OpaquePaintEvent, false);

    // Upper case matches the capital letters the right answers are held in.
    ESvar->setUpperCase(true);
    ESvar->setMaxLength(answerLength);
    ESvar->setColors(Qt::white, Qt::black);
    EReturn->setReadOnly(true);
    ELeave->hide();
    // Click focus only, so Tab cannot wander between the hidden boxes, and neither drag nor a
    // context menu can put text in.
    for (QLineEdit *box : std::initializer_list<QLineEdit *>{ESvar, EReturn, ELeave, EDoSten}) {
        box->setFocusPolicy(Qt::ClickFocus);
        box->setAcceptDrops(false);
        box->setContextMenuPolicy(Qt::NoContextMenu);
    }
    PBStab->setFocusPolicy(Qt::NoFocus);

    // Each strip's step (DeltaX) equals the control's width; black is drawn transparent so the
    // columns, cannon and stone sit on the panel.
    for (TAnimate *column : Animated) {
        column->setDeltaX(30);
        column->setInterval(100);
        column->setTransparentColor(Qt::black);
        column->hide();
    }
    ABomb->setDeltaX(150);
    ABomb->setInterval(100);
    ABomb->setTransparentColor(Qt::black);
    ASten->setDeltaX(100);
    ASten->setTransparentColor(Qt::black);
    ASten->hide();
    MB1->hide();

    // textChanged keeps LSvar mirroring ESvar while a question is open.
    connect(ESvar->events(), &InputEvents::keyDown, this, &TFArea::ESvarKeyDown);
    connect(ESvar->events(), &InputEvents::keyPress, this, &TFArea::ESvarKeyPress);
    connect(ESvar, &QLineEdit::textChanged, this, [this] { showAnswerLine(); });
    connect(EReturn->events(), &InputEvents::keyDown, this, &TFArea::EReturnKeyDown);
    connect(ELeave->events(), &InputEvents::keyDown, this, &TFArea::ELeaveKeyDown);
    connect(ELeave->events(), &InputEvents::keyPress, this, &TFArea::ELeaveKeyPress);
    // EReturn and EDoSten swallow every character; EDoSten also drops each key once the global
    // keys have been handled.
    connect(EReturn->events(), &InputEvents::keyPress, this, [](QChar &key) { key = QChar(); });
    connect(EDoSten->events(), &InputEvents::keyDown, this, [](int &key, ShiftState shift) {
        core::usual().globalKey(key, shift);
        key = 0; // the stone falls by itself
    });
    connect(EDoSten->events(), &InputEvents::keyPress, this, [](QChar &key) { key = QChar(); });
    // Each column passes its own index so that columnFrame knows which column to follow.
    for (int i = 0; i < 6; ++i)
        connect(Animated[std::size_t(i)], &TAnimate::frameChange, this, [this, i] { columnFrame(i); });
    connect(ABomb, &TAnimate::frameChange, this, &TFArea::bombFrame);
    connect(ASten, &TAnimate::frameChange, this, &TFArea::stoneFrame);
    // A click on the passage picture, the stone or the figure picture leaves, but leaveClick acts
    // only in the Leave phase.
    connect(MB1, &GraphicControl::click, this, &TFArea::leaveClick);
    connect(ASten, &GraphicControl::click, this, &TFArea::leaveClick);
    connect(IBild->events(), &InputEvents::click, this, &TFArea::leaveClick);
    connect(IBild->events(), &InputEvents::mouseMove, this, &TFArea::IBildMouseMove);
}

void TFArea::setUp()
{
    core::GameState &gs = gameState();
    beginRoom(AreaRules::questionCount(m_rules.figure()));
    // The lengths come after the generator was seeded for this visit.
    m_rules = AreaRules(m_rules.figure());
    // French room titles get a smaller font.
    if (core::systemSettings().language == QLatin1String("fre"))
        LRumsNamn->setFont(makeFont({merlin, 16, true}));
    LRumsNamn->setCaption(gs.roomTitle);
    // Size, cannon place and picture are reset on each visit because the ending moves and hides
    // them.
    IBild->resize(440, 360);
    ABomb->setGeometry(68, 365, 150, 110);
    ABomb->loadBitmap(core::usual().picturePath(QStringLiteral("zar404")));
    ABomb->show();
    // m_question starts at 0, so the nextQuestion call shows question 1.
    m_fuseLit = false;
    m_question = 0;
    nextQuestion();
}

QStringList TFArea::labelTexts() const
{
    // Hidden labels give empty texts, so the list keeps one entry per label, in LTriang order, for
    // answerFromScreen.
    QStringList texts;
    for (const Label *l : LTriang)
        texts << (l->isVisibleTo(this) ? l->caption() : QString());
    return texts;
}

QStringList TFArea::questionTexts() const { return {LQuest->caption(), LQuest2->caption(), LQuest3->caption()}; }

void TFArea::nextQuestion()
{
    core::GameState &gs = gameState();
    ++m_question;
    // The room's text is reloaded for each question because showVerdict moves the text cursor to
    // other text, and the question lines are offsets from this cursor.
    core::usual().loadText(QStringLiteral("Geom.txt"), gs.ruleTextId);
    m_current = m_rules.question(m_question);

    // Names and letters are typed in letters; every other answer is a number. The
    // test mode keeps the first sum of the rectangle open to its one-letter code.
    const bool testRectangle = m_rules.figure() == AreaFigure::Rectangle && m_question == 2
                               && core::systemSettings().testMode == 1;
    // When the test case holds, lettersAllowed keeps whatever the previous question set.
    if (m_current.letters)
        gs.lettersAllowed = 1;
    else if (!testRectangle)
        gs.lettersAllowed = 0;

    // Name questions take their accepted words from the answer table by code; every other question
    // accepts only the rules' own answer text.
    if (m_current.answerCode != 0) {
        gs.riddleNumber = qint16(m_current.answerCode);
        core::loadAnswers(m_current.answerCode, m_current.answerQuestion);
    } else {
        gs.clearAcceptedAnswers();
        gs.acceptedAnswer1 = m_current.answer;
    }
    // The phase is set before ESvar is cleared, so the textChanged signal from clear empties LSvar
    // too.
    showQuestion();
    m_phase = Phase::Question;
    ESvar->clear();
    showAnswerLine();
    focusOn(ESvar);
}

void TFArea::showQuestion()
{
    core::TFUsual &usual = core::usual();
    const int cursor = gameState().textCursor;
    // Offset -1 gives an empty line; suffix2 is appended to the second line even when that line is
    // empty.
    const auto line = [&](int k) { return k < 0 ? QString() : usual.textLine(cursor + k); };
    std::array<Label *, 3> lines{LQuest, LQuest2, LQuest3};
    for (std::size_t i = 0; i < 3; ++i) {
        QString text = line(m_current.lines[i]);
        if (i == 1)
            text += m_current.suffix2;
        lines[i]->setColor(silver);
        lines[i]->setCaption(text);
    }

    // The background is loaded only for question 1 and later questions keep it; the rectangle's
    // picture sits at x 101 instead of the layout's 98.
    if (m_question == 1) {
        IBild->loadPicture(usual.picturePath(AreaRules::backgroundPicture(m_rules.figure())));
        if (m_rules.figure() == AreaFigure::Rectangle)
            IBild->move(101, IBild->y());
        IBild->show();
    }
    IBild->setDrawing(m_current.drawing);
    // Labels beyond the question's count are hidden and emptied, so labelTexts reports nothing
    // stale.
    for (std::size_t i = 0; i < LTriang.size(); ++i) {
        Label *l = LTriang[i];
        if (i < std::size_t(m_current.labels.size())) {
            l->setColor(m_current.labelColour);
            placeLabel(l, m_current.labels.at(qsizetype(i)));
            l->show();
            l->raise();
        } else {
            l->hide();
            l->setCaption(QString());
        }
    }
}

void TFArea::placeLabel(Label *label, const AreaLabel &place)
{
    label->setCaption(place.text);
    label->adjustSize();
    const QSizeF size = label->size();
    // Far enough along the edge's outer side that no corner of the text reaches the edge.
    const double reach = 5 + (std::abs(place.outward.x()) * size.width() + std::abs(place.outward.y()) * size.height()) / 2;
    // IBild->pos() turns the picture point into room coordinates. Example: a 40×26 label pushed
    // straight down by (0,1) gets reach 5 + 13 = 18, so its centre stands 18 pixels below the edge
    // point; a zero outward keeps it centred on the point.
    const QPointF centre = QPointF(IBild->pos() + place.at) + place.outward * reach;
    label->move(int(std::lround(centre.x() - size.width() / 2)), int(std::lround(centre.y() - size.height() / 2)));
}

void TFArea::showAnswerLine()
{
    // Outside Question the line holds the verdict or end texts, which typing must not overwrite.
    if (m_phase == Phase::Question)
        LSvar->setCaption(ESvar->text());
}

void TFArea::focusOn(QWidget *box)
{
    if (isClosing())
        return;
    box->show();
    box->setFocus();
    // Screens that give the focus back to the room (help, rules, map) reach the box.
    setFocusProxy(box);
}

bool TFArea::isGoOnKey(int key, ShiftState shift)
{
    // None, Alt or Ctrl chords, function keys, and modifier, Escape, Tab and Pause keys do not
    // move the room along; any other key does.
    if (key == 0 || (shift & Shift::Alt) || (shift & Shift::Ctrl))
        return false;
    if (key >= vk::F1 && key <= vk::F12)
        return false;
    switch (key) {
    case vk::Escape:
    case vk::Shift:
    case vk::Control:
    case vk::Menu:
    case vk::Capital:
    case vk::Tab:
    case vk::Pause:
        return false;
    default:
        return true;
    }
}

void TFArea::ESvarKeyDown(int &key, ShiftState shift)
{
    // globalKey may close and delete the room, so the QPointer confirms it still exists before any
    // member is used.
    QPointer<TFArea> self(this);
    core::usual().globalKey(key, shift);
    if (!self || isClosing())
        return;
    // The answer line shows no caret, so the caret stays at the end of the answer; no
    // shortcut may bring back an earlier answer or paste one in.
    if (key == vk::Tab || key == vk::Left || key == vk::Right || key == vk::Home || key == vk::End
        || key == vk::Up || key == vk::Down || key == vk::Delete || (shift & Shift::Ctrl)) {
        key = 0;
        return;
    }
    // Return judges only a non-empty box while the room is unfinished; in Ready any go-on key
    // lights the fuse; in the other phases go-on keys are swallowed.
    switch (m_phase) {
    case Phase::Question:
        if (key == vk::Return) {
            key = 0;
            if (!ESvar->text().isEmpty() && gameState().roomFinished == 0)
                answerTest();
        }
        break;
    case Phase::Ready:
        if (isGoOnKey(key, shift)) {
            key = 0;
            lightFuse();
        }
        break;
    default:
        if (isGoOnKey(key, shift))
            key = 0;
        break;
    }
}

void TFArea::ESvarKeyPress(QChar &key)
{
    // Outside the Question phase no character reaches ESvar, so the answer line stays fixed.
    if (m_phase != Phase::Question)
        key = QChar();
}

void TFArea::answerTest()
{
    core::GameState &gs = gameState();
    // A pupil who types "84 CM" is judged on "84".
    gs.answerText = areaAnswerText(ESvar->text());
    const bool right = core::AnswerBox::isRight(gs.answerText, core::AnswerWords::maxAnswers);
    if (right)
        rett();
    else
        core::usual().playEffect(QStringLiteral("nono"));
    showVerdict(right);
    // Once the last required question is answered, right or wrong, the room is marked finished, so
    // the next go-on key starts the ending.
    if (m_question >= gs.requiredCount)
        gs.roomFinished = 1;
    m_phase = Phase::Answered;
    focusOn(EReturn);
}

void TFArea::rett()
{
    core::GameState &gs = gameState();
    ++gs.correctCount;
    core::usual().playEffect(QStringLiteral("knapp"));
    // Maps the k-th right answer to a column so that the last possible one is column 6: with 4
    // required, right answers 1..4 ready columns 3..6.
    const int column = 6 - gs.requiredCount + gs.correctCount;
    // An out-of-range result, such as more right answers than required, readies no column.
    if (column < 1 || column > 6)
        return;
    TAnimate *a = Animated[std::size_t(column - 1)];
    a->loadBitmap(core::usual().picturePath(columnPicture(column - 1)));
    a->setFrame(0);
    a->show();
}

void TFArea::showVerdict(bool right)
{
    core::TFUsual &usual = core::usual();
    usual.loadText(QStringLiteral("Geom.txt"), QStringLiteral("RTareasvar"));
    const int cursor = gameState().textCursor;
    // Name questions hold no answer in the rules, so the accepted word from the table is shown
    // instead.
    QString answer = m_current.answer.isEmpty() ? QString(gameState().acceptedAnswer1) : m_current.answer;
    answer += m_current.unit;
    LQuest->setColor(right ? rightColour : wrongColour);
    // A right answer shows the first verdict line; a wrong one shows the second line followed by
    // the answer and its unit, such as "84 m".
    LQuest->setCaption(right ? usual.textLine(cursor) : usual.textLine(cursor + 1) + QLatin1Char(' ') + answer);
    LQuest2->setCaption(QString());
    LQuest3->setCaption(usual.textLine(cursor + 2));
    LSvar->setColor(right ? rightColour : red);
}

void TFArea::EReturnKeyDown(int &key, ShiftState shift)
{
    QPointer<TFArea> self(this);
    core::usual().globalKey(key, shift);
    if (!self || isClosing())
        return;
    // Only a go-on key in the Answered phase moves on; Tab is swallowed in every case here.
    if (m_phase != Phase::Answered || !isGoOnKey(key, shift)) {
        if (key == vk::Tab)
            key = 0;
        return;
    }
    key = 0;
    ESvar->clear();
    LSvar->setColor(red);
    // answerTest set roomFinished when the last question was answered.
    if (gameState().roomFinished == 0)
        nextQuestion();
    else
        startEnding();
}

void TFArea::startEnding()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    for (Label *l : {LQuest, LQuest2, LQuest3})
        l->setCaption(QString());
    for (Label *l : LTriang)
        l->hide();
    usual.loadText(QStringLiteral("Geom.txt"), QStringLiteral("RTspreng"));
    // LSvar becomes the larger end text and moves up to endTextPlace.
    LSvar->setGeometry(endTextPlace);
    QFont font = makeFont(endFont);
    font.setUnderline(true);
    LSvar->setFont(font);
    LSvar->setColor(red);
    LSvar->setCaption(usual.textLine(gs.textCursor));
    LSvar->show();

    // The passage behind the stone and the stone itself are made ready for every room
    // whose answers were all right, whatever its number of questions.
    MB1->setGeometry((640 - 420) / 2, 480 - 221, 420, 221);
    MB1->setSpeed(40);
    MB1->setTransformType(ttVertFrCenter);
    // openPassage later calls SwitchPicture to change from the first of these pictures to the
    // second.
    MB1->loadPicture1(usual.picturePath(QStringLiteral("mblack")));
    MB1->loadPicture2(usual.picturePath(QStringLiteral("zar308")));
    MB1->setImageShown(1);
    ASten->loadBitmap(usual.picturePath(QStringLiteral("zar307")));
    ASten->setInterval(80);

    usual.loadText(QStringLiteral("Geom.txt"), QStringLiteral("RTleave"));
    // Text offsets 3 and 4 are the two leave texts: one for a room with every answer right, one
    // for a room left short.
    m_leaveSolved = usual.textLine(gs.textCursor + 3);
    m_leaveShort = usual.textLine(gs.textCursor + 4);
    // From here on the cannon runs at 20 ms per frame.
    ABomb->setInterval(20);
    m_phase = Phase::Ready;
    focusOn(ESvar);
}

void TFArea::lightFuse()
{
    // Only the first go-on key lights the fuse; the Burning phase makes later keys get swallowed.
    if (m_fuseLit)
        return;
    m_fuseLit = true;
    m_phase = Phase::Burning;
    core::TFUsual &usual = core::usual();
    usual.playEffect(QStringLiteral("match"));
    // The sequence stops whenever wait returns false.
    if (!wait(3))
        return;
    LSvar->hide();
    setCursor(Qt::BlankCursor);
    usual.playEffect(QStringLiteral("match"));
    if (!wait(2))
        return;
    const core::GameState &gs = gameState();
    // With no right answer no column is ready, so the room goes straight to leaving.
    if (gs.correctCount <= 0) {
        ELeaveEnter();
        return;
    }
    usual.playEffect(QStringLiteral("stub"));
    // The first readied column: with 4 required, 7 − 4 = 3 starts Animated[2], the column readied
    // by the first right answer.
    const int first = 7 - gs.requiredCount;
    Animated[std::size_t(first - 1)]->Play();
}

void TFArea::columnFrame(int column)
{
    TAnimate *a = Animated[std::size_t(column)];
    // Frame changes from a stopped column are ignored.
    if (isClosing() || !a->active())
        return;
    if (a->frame() == 1)
        core::usual().playEffect(QStringLiteral("stub"));
    if (a->frame() != columnLastFrame)
        return;
    // The column has burnt away; the next one catches fire, or the last one the cannon.
    a->hide();
    // Index 5 is the sixth column, last in every chain. The clock is paused for the blast;
    // ELeaveEnter or roomClosing starts it again.
    if (column == 5) {
        gameState().clockRunning = 0;
        ABomb->Play();
    } else if (TAnimate *next = Animated[std::size_t(column + 1)]; next->isVisibleTo(this)) {
        next->Play();
    } else {
        ELeaveEnter();
    }
}

void TFArea::bombFrame()
{
    if (isClosing() || !ABomb->active())
        return;
    core::TFUsual &usual = core::usual();
    // Frame 3 removes the figure picture, and frames 5, 11 and 13 sound blasts.
    switch (ABomb->frame()) {
    case 1: usual.playEffect(QStringLiteral("stub")); break;
    case bombRuined: IBild->hide(); break;
    case 5:
    case 11:
    case 13: usual.playEffect(QStringLiteral("explode")); break;
    case bombLastFrame:
        // Posted: the stone's waits must not run inside the animation's own tick.
        QTimer::singleShot(0, this, &TFArea::EDoStenEnter);
        break;
    default: break;
    }
}

void TFArea::EDoStenEnter()
{
    // The bomb is replayed below and can reach its last frame again; the flag makes sure the stone
    // starts only once.
    if (m_stoneStarted || isClosing())
        return;
    m_stoneStarted = true;
    // EDoSten takes the keys during the fall and drops them all.
    focusOn(EDoSten);
    // A second cloud of smoke while the stone comes loose.
    ABomb->Stop();
    ABomb->Play();
    if (!wait(1))
        return;
    ABomb->Stop();
    ABomb->hide();
    if (!wait(1))
        return;
    ASten->move(250, 60);
    ASten->show();
    ASten->raise();
    // The music is looked up under the language's own folder.
    core::usual().playMusic(QString(core::systemSettings().language) + QStringLiteral("\\zare2d"));
    ASten->setInterval(80);
    ASten->Play();
}

void TFArea::stoneFrame()
{
    // Only the stone's last frame matters; like the stone's start, the passage opens from a posted
    // call, outside the animation's tick.
    if (isClosing() || !ASten->active() || ASten->frame() != stoneLastFrame)
        return;
    QTimer::singleShot(0, this, &TFArea::openPassage);
}

void TFArea::openPassage()
{
    // The flag makes a repeated last-frame event open the passage only once.
    if (m_passageOpen || isClosing())
        return;
    m_passageOpen = true;
    ASten->hide();
    core::usual().playEffect(QStringLiteral("kanon"));
    MB1->show();
    // SwitchPicture runs a transition during which the room may close, so the QPointer and
    // isClosing are checked before LSvar is touched.
    QPointer<TFArea> self(this);
    MB1->SwitchPicture();
    if (!self || isClosing())
        return;
    // The leave text moves up to y 200, above the passage picture, which starts at y 259.
    LSvar->move(LSvar->x(), 200);
    LSvar->setCaption(m_leaveSolved);
    ELeaveEnter();
}

void TFArea::ELeaveEnter()
{
    // Several paths lead here (no right answer, a gap in the columns, the open passage); the phase
    // check lets only the first one act.
    if (isClosing() || m_phase == Phase::Leave)
        return;
    core::GameState &gs = gameState();
    gs.clockRunning = 1;
    unsetCursor();
    QFont font = makeFont(endFont);
    font.setUnderline(true);
    LSvar->setFont(font);
    // All answers right gives the solved text; anything less gives the short one.
    LSvar->setCaption(gs.correctCount >= gs.requiredCount ? m_leaveSolved : m_leaveShort);
    LSvar->show();
    LSvar->raise();
    m_phase = Phase::Leave;
    focusOn(ELeave);
}

void TFArea::ELeaveKeyDown(int &key, ShiftState shift)
{
    QPointer<TFArea> self(this);
    core::usual().globalKey(key, shift);
    if (!self || isClosing())
        return;
    // Only in Leave does a go-on key leave; Tab never moves the focus.
    if (m_phase == Phase::Leave && isGoOnKey(key, shift)) {
        key = 0;
        leave();
    } else if (key == vk::Tab) {
        key = 0;
    }
}

void TFArea::ELeaveKeyPress(QChar &key) { key = QChar(); }

void TFArea::leaveClick()
{
    // Clicks before the Leave phase, or after leave has hidden ELeave, do nothing.
    if (m_phase == Phase::Leave && ELeave->isVisibleTo(this))
        leave();
}

void TFArea::leave()
{
    if (m_phase != Phase::Leave || isClosing())
        return;
    ELeave->hide();
    // roomFinished is set before finishByCount and close run.
    gameState().roomFinished = 1;
    finishByCount();
    close();
}

void TFArea::IBildMouseMove() { hideSidePanelBar(500); }

void TFArea::roomClosing()
{
    // Dropping the focus proxy keeps other screens from handing focus to a box of a closing room;
    // stopping every animation keeps frame handlers from running late.
    setFocusProxy(nullptr);
    for (TAnimate *column : Animated)
        column->Stop();
    ABomb->Stop();
    ASten->Stop();
    unsetCursor();
    // Number questions set lettersAllowed to 0, so it goes back to 1 for what follows.
    gameState().lettersAllowed = 1;
    // A room closed during the blast (the time ran out) gives the clock back its keys.
    if (m_fuseLit && m_phase != Phase::Leave)
        gameState().clockRunning = 1;
}

QList<core::PlayStep> TFArea::nextSteps(core::Aim aim)
{
    if (isClosing())
        return {};
    switch (m_phase) {
    // Steps come only for an empty box, with the answer worked out from the screen texts as a
    // pupil would. The Fail aim types a wrong answer: "X" for letters, otherwise "7", or "8" when
    // the right answer is 7.
    case Phase::Question: {
        if (!ESvar->text().isEmpty())
            return {};
        const QString right = AreaRules::answerFromScreen(m_rules.figure(), m_question, labelTexts(), questionTexts(),
                                                          core::systemSettings().language);
        if (right.isEmpty())
            return {};
        QString answer = right;
        if (aim == core::Aim::Fail)
            answer = m_current.letters ? QStringLiteral("X") : right == QLatin1String("7") ? QStringLiteral("8")
                                                                                          : QStringLiteral("7");
        return {core::PlayStep::type(ESvar, answer), core::PlayStep::press(ESvar, Qt::Key_Return)};
    }
    // Space is a go-on key in each waiting phase; Burning has no step because its animations run
    // by themselves.
    case Phase::Answered: return {core::PlayStep::press(EReturn, Qt::Key_Space)};
    case Phase::Ready: return {core::PlayStep::press(ESvar, Qt::Key_Space)};
    case Phase::Leave: return {core::PlayStep::press(ELeave, Qt::Key_Space)};
    case Phase::Burning: break;
    }
    return {};
}

TFArea *OpenAreaRoom(const QString &id)
{
    // The room's rules are shown first. The figure comes from the game state's rule-text id, and
    // setUp runs before the room is shown.
    kit::RoomForm::showRoomRules(id);
    auto *room = new TFArea(areaFigure(gameState().ruleTextId));
    room->setUp();
    room->showRoom();
    return room;
}

} // namespace rooms
