/*
 * Puts the diagram room on screen and runs it on DiagRules. The opener builds the room, setUp
 * draws the values and the graph while input is held, and the first question is posed on the next
 * turn of the event loop. Each question fills the fact box and the game state's accepted answers
 * and range. Enter judges the typed text and shows a verdict square, then the hint box waits for a
 * key that poses the next question, until leave ends the room. m_busy, set while input is held or
 * the room closes, makes every handler return at once.
 */
#include "rooms/geometry/diag/Undiag.h"

#include "controls/VexorGraph.h"
#include "core/AnswerBox.h"
#include "core/AnswerWords.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Layout.h"

#include <QApplication>
#include <QTimer>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {
const QString casual = QStringLiteral("DomCasual BT");
const QString merlin = QStringLiteral("Merlin");
const FontStyle factFont{casual, 17, false};
const FontStyle answerFont{casual, 22, true};
const FontStyle hintFont{casual, 17, false};
const QColor red(255, 0, 0);
const QColor silver(192, 192, 192);
const QColor grey(150, 150, 150);
const QColor factText(238, 224, 184);
const QColor boxGround(52, 38, 22);
const QColor frameGold(150, 108, 30);
const QColor sheet(248, 240, 218);

// The verdict squares down the left wall, one for each question.
constexpr int verdictLeft = 19;
constexpr int verdictTop = 64;
constexpr int verdictStep = 62;
constexpr int verdictSize = 54;

// The graph's panel and the graph in it; the pie's panel is lower, as its graph is.
const QRect graphPlace(83, 64, 320, 320);
constexpr int graphMargin = 4;
// setUp gives the pie's panel this height, and the graph that height minus both margins.
constexpr int pieHeight = 280;

// The answer and its echo stand under the graph; the hint for the next question below.
const QRect answerPlace(83, 394, 250, 34);
const QRect hintPlace(83, 438, 320, 30);
const QRect messagePlace(83, 438, 470, 30);

// The colours of the pie's four items, named by the colour words the room accepts
// (yellow, blue, red, green), in tones of the game's paint.
const QColor pieColours[4] = {QColor(236, 190, 30), QColor(36, 78, 190), QColor(200, 36, 28), QColor(34, 138, 58)};
const QColor barColour(214, 150, 40);
const QColor lineColour(200, 36, 28);

} // namespace

TFDiag::TFDiag(DiagKind kind) : RoomForm(QStringLiteral("TFDiag")), m_rules(kind)
{
    setCaption(QStringLiteral("DIAGRAMRUMMET"));
    setFocusPolicy(Qt::StrongFocus);
    const QColor none = Qt::transparent;
    // Every part is placed in the 640 by 480 room; MFakta, IBild and G1 sit inside their panels,
    // and the row of five verdict panels fills m_panel.
    buildLayout(this, {
        {"IBack", Kind::Image, QRect(0, 0, 640, 480), QString(), {}, Qt::white, none, nullptr, IBack},
        {"LRumsNamn", Kind::Label, QRect(70, 8, 500, 31), QStringLiteral("DIAGRAMRUMMET"), {merlin, 27, true}, red,
         none, nullptr, LRumsNamn},
        {"Panel9", Kind::Panel, graphPlace, QString(), {}, Qt::white, frameGold, nullptr, Panel9},
        {"G1", Kind::Custom, QRect(graphMargin, graphMargin, 312, 312), QString(), {}, Qt::black, none, "Panel9", G1},
        {"Panel6", Kind::Panel, QRect(411, 64, 223, 182), QString(), {}, Qt::white, frameGold, nullptr, Panel6},
        {"MFakta", Kind::Memo, QRect(3, 3, 217, 176), QString(), factFont, factText, Qt::black, "Panel6", MFakta},
        {"Panel7", Kind::Panel, QRect(414, 250, 219, 135), QString(), {}, Qt::white, frameGold, nullptr, Panel7},
        {"IBild", Kind::Image, QRect(2, 2, 215, 131), QString(), {}, Qt::white, none, "Panel7", IBild},
        {"LSvar", Kind::Label, answerPlace, QString(), answerFont, red, none, nullptr, LSvar},
        {"ESvar", Kind::Custom, answerPlace, QString(), answerFont, silver, none, nullptr, ESvar},
        {"EReturn", Kind::Edit, hintPlace, QString(), hintFont, grey, Qt::black, nullptr, EReturn},
        {"Panel", Kind::Panel, QRect(verdictLeft, verdictTop, verdictSize, verdictSize), QString(), {}, Qt::white,
         Qt::black, nullptr, m_panel, Rows{5, 0, verdictStep}},
    });
    LRumsNamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LSvar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LSvar->hide();

    Panel9->setBevel(Bevel::Raised);
    Panel6->setBevel(Bevel::Raised);
    Panel7->setBevel(Bevel::Raised);
    // The graph only shows: no click tells or changes a value, and it never takes the keys.
    G1->setColor(sheet);
    G1->setDefaultYLegends(10);
    G1->setAutoUpdateGraph(true);
    G1->setMouseInfo(false);
    G1->setMouseEdit(false);
    G1->setShowLegend(false);
    G1->setLegendWidth(60);
    G1->setThickLineWidth(2);
    G1->setAxisLineWidth(6);
    G1->setLegendFontSize(12);
    G1->setFocusPolicy(Qt::NoFocus);

    MFakta->setReadOnly(true);
    MFakta->setFocusPolicy(Qt::NoFocus);
    MFakta->setFrameShape(QFrame::NoFrame);
    MFakta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MFakta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MFakta->setTextInteractionFlags(Qt::NoTextInteraction);
    MFakta->setContextMenuPolicy(Qt::NoContextMenu);
    MFakta->setColors(factText, Qt::black);
    IBild->setStretch(true);

    ESvar->setColors(silver, boxGround);
    ESvar->setFrame(false);
    ESvar->setTextMargins(6, 0, 6, 0);
    // Answers arrive in capitals and no longer than the longest accepted word, matching how judge
    // compares them.
    ESvar->setUpperCase(true);
    ESvar->setMaxLength(DiagRules::answerLength);
    ESvar->setContextMenuPolicy(Qt::NoContextMenu);
    ESvar->hide();
    // The box that waits for a key after an answer; it only shows what to do.
    EReturn->setReadOnly(true);
    EReturn->setFrame(false);
    EReturn->setContextMenuPolicy(Qt::NoContextMenu);
    EReturn->hide();
    // answer shows the image of question q in slot q - 1, so there is one panel and one image for
    // each of the up to five questions. All stay hidden until their question is judged.
    for (std::size_t i = 0; i < m_panel.size(); ++i) {
        m_panel[i]->setBevel(Bevel::Lowered);
        m_image[i] = new Image(m_panel[i]);
        m_image[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        m_image[i]->setGeometry(1, 1, verdictSize - 2, verdictSize - 2);
        m_image[i]->setStretch(true);
        m_panel[i]->hide();
    }

    // The two boxes take the keys while they have focus; the form's own handler serves only while
    // it holds the focus itself.
    connect(ESvar->events(), &InputEvents::keyDown, this, &TFDiag::ESvarKeyDown);
    connect(ESvar->events(), &InputEvents::keyUp, this, &TFDiag::ESvarKeyUp);
    connect(EReturn->events(), &InputEvents::keyDown, this, &TFDiag::EReturnKeyDown);
    connect(events(), &InputEvents::keyDown, this, &TFDiag::FormKeyDown);
    hideBarOnMouseOver(IBack);
    hideBarOnMouseOver(G1);
}

// The values are drawn before the diagram so the graph shows them, and holdInput comes last so no
// key acts before the first question is posed.
void TFDiag::setUp()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    IBack->loadPicture(usual.picturePath(QStringLiteral("zardiag")));
    beginRoom(m_rules.questionCount());
    // No range until a question sets one.
    gs.scratchNumber = 0;
    // A low of 2 above a high of 1 is the empty range a DiagQuestion starts with.
    gs.scratchLow = 2;
    gs.scratchHigh = 1;
    // The French title is set in a smaller Merlin font than the layout's 27.
    if (core::systemSettings().language == QLatin1String("fre"))
        LRumsNamn->setFont(makeFont({merlin, 17, true}));
    if (!gs.roomTitle.isEmpty())
        LRumsNamn->setCaption(gs.roomTitle);
    m_rightPicture = kit::roomPicture(m_rules.rightPicture());
    m_wrongPicture = kit::roomPicture(m_rules.wrongPicture());
    IBild->loadPicture(usual.picturePath(m_rules.picture()));
    // Only the pie is drawn in the lower panel.
    if (m_rules.kind() == DiagKind::Pie) {
        Panel9->resize(graphPlace.width(), pieHeight);
        G1->resize(312, pieHeight - 2 * graphMargin);
    }
    m_rules.drawValues();
    drawDiagram();
    holdInput();
}

void TFDiag::drawDiagram()
{
    core::TFUsual &usual = core::usual();
    // Loading the room's block sets gameState().textCursor, and every line below is read at cursor
    // plus its entry number.
    usual.loadText(QStringLiteral("geom.txt"), m_rules.ruleTextId());
    const int cursor = gameState().textCursor;
    const DiagData &d = m_rules.data();
    const QStringList names = m_rules.itemNames();

    G1->clear();
    G1->setHeader(usual.textLine(cursor + DiagRules::headerLine));
    G1->setDefaultYLegends(10);
    G1->setLegendWidth(60);
    for (int i = 1; i <= 4; ++i)
        G1->setColumnName(i, names.at(i - 1));
    switch (m_rules.kind()) {
    case DiagKind::Bars:
        G1->setLegendWidth(10);
        G1->setSeriesColor(G1->colorScheme(), 1, barColour);
        break;
    case DiagKind::Pie:
        G1->setLegendWidth(60);
        G1->setColorScheme(1);
        for (int i = 1; i <= 4; ++i)
            G1->setSeriesColor(1, i, pieColours[i - 1]);
        break;
    case DiagKind::Lines:
        G1->setLegendWidth(1);
        G1->setSeriesColor(G1->colorScheme(), 1, lineColour);
        break;
    }
    G1->setShowLegend(true);
    G1->transpose();
    for (int i = 1; i <= 4; ++i)
        G1->setValue(i, 1, d.values[std::size_t(i - 1)]);
    // Only the bars and the line get axis titles; the pie has no axes.
    if (m_rules.kind() != DiagKind::Pie)
        G1->setAxisTitles(usual.textLine(cursor + m_rules.itemAxisLine()), usual.textLine(cursor + m_rules.valueAxisLine()));
    G1->setGraphType(m_rules.kind() == DiagKind::Bars ? TVexorGraph::Bars
                     : m_rules.kind() == DiagKind::Pie ? TVexorGraph::Pie
                                                       : TVexorGraph::Lines);
    G1->paintGraph();
}

// With no focus proxy the form itself takes the focus, which is the case in which FormKeyDown
// passes keys to the game's commands.
void TFDiag::holdInput()
{
    m_busy = true;
    setFocusProxy(nullptr);
    setFocus();
}

void TFDiag::fillAnswerSlots()
{
    core::GameState &gs = gameState();
    gs.clearAcceptedAnswers();
    // A question without a word code leaves the previous riddleNumber in place. Accepted answers
    // past acceptedAnswerCount are not stored.
    if (m_current.answerCode != 0)
        gs.riddleNumber = qint16(m_current.answerCode);
    for (int i = 0; i < m_current.accepted.size() && i < core::GameState::acceptedAnswerCount; ++i)
        gs.acceptedAnswer(i + 1) = m_current.accepted.at(i);
    // A question without a range of its own clears the one before: the answer to an
    // earlier question must not count as right for this one.
    gs.scratchLow = m_current.rangeLow;
    gs.scratchHigh = m_current.rangeHigh;
}

void TFDiag::poseQuestion()
{
    // Nothing is posed once the room is finished or all its questions were asked.
    if (finished() || m_rules.lastQuestion())
        return;
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    // Input is held before the counter moves, so no key reaches the box while its question
    // changes.
    holdInput();
    m_rules.advance();
    // The block is loaded again so that textCursor points at this room's lines, whatever was
    // loaded since the diagram was drawn.
    usual.loadText(QStringLiteral("geom.txt"), m_rules.ruleTextId());
    const int cursor = gs.textCursor;
    const QString language = core::systemSettings().language;
    // Both lambdas hold references to locals; questionAt uses them only during this call.
    m_current = m_rules.questionAt(
        m_rules.question(), [&usual, cursor](int k) { return usual.textLine(cursor + k); },
        [&language](int code, int question) { return core::AnswerWords::answers(language, code, question); });
    MFakta->setLines(m_current.lines);
    EReturn->setText(usual.textLine(cursor + m_rules.pressKeyLine()));
    EReturn->hide();
    ESvar->clear();
    LSvar->clear();
    LSvar->hide();
    gs.lettersAllowed = m_current.letters ? 1 : 0;
    fillAnswerSlots();

    // Input is let in only after the box, the hint and the answer slots belong to the new
    // question.
    m_busy = false;
    ESvar->show();
    setFocusProxy(ESvar);
    ESvar->setFocus();
}

void TFDiag::ESvarKeyDown(int &key, ShiftState shift)
{
    // globalKey may close the room, so the guard is checked before any member is used, and a
    // swallowed key is set to 0.
    QPointer<TFDiag> self(this);
    core::usual().globalKey(key, shift);
    if (kit::roomGone(self) || finished() || m_busy) {
        key = 0;
        return;
    }
    // The typed text is judged when m_answerKeys.down reports the key as one that submits.
    if (m_answerKeys.down(key, ESvar))
        answer();
}

void TFDiag::ESvarKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    // A key release that m_answerKeys.altAlone accepts also submits the answer.
    if (!m_answerKeys.altAlone(key))
        return;
    if (!finished() && !m_busy)
        answer();
}

void TFDiag::answer()
{
    core::GameState &gs = gameState();
    const QString typed = ESvar->text();
    // Empty text and a key before the first question are ignored.
    if (finished() || m_busy || typed.isEmpty() || m_rules.question() < 1)
        return;
    core::TFUsual &usual = core::usual();
    usual.playEffect(QStringLiteral("next"));
    const DiagVerdict verdict = DiagRules::judge(typed, m_current, gs.masterAnswer);
    gs.answerText = verdict.judged;
    // The leading number of the cut text goes to scratchNumber, 0 when the cut starts with no
    // digit.
    gs.scratchNumber = DiagRules::leadingNumber(DiagRules::cutAnswer(typed)).value_or(0);
    ESvar->hide();
    LSvar->setGeometry(answerPlace);
    LSvar->setCaption(verdict.judged);
    LSvar->show();

    const int q = m_rules.question();
    m_image[std::size_t(q - 1)]->setPicture(verdict.right ? m_rightPicture : m_wrongPicture);
    m_panel[std::size_t(q - 1)]->show();
    if (verdict.right)
        ++gs.correctCount;
    // The room leaves once enough answers are right or after question requiredCount, whichever
    // comes first; otherwise the hint box takes the focus and waits.
    if (gs.correctCount >= gs.requiredCount || q >= gs.requiredCount) {
        leave();
        return;
    }
    EReturn->show();
    setFocusProxy(EReturn);
    EReturn->setFocus();
}

void TFDiag::EReturnKeyDown(int &key, ShiftState shift)
{
    QPointer<TFDiag> self(this);
    core::usual().globalKey(key, shift);
    // The game's command keys pass on untouched; any other key is swallowed and brings the next
    // question.
    if (kit::roomGone(self) || finished() || m_busy || kit::AnswerKeys::commandKey(key, shift))
        return;
    key = 0;
    ESvar->clear();
    LSvar->clear();
    poseQuestion();
}

void TFDiag::FormKeyDown(int &key, ShiftState shift)
{
    // Only the commands of the whole game act while the room waits; the room may be
    // closed by one of them (test mode), and nothing here touches it after. A key the
    // answer boxes did not take comes up here as well: they have passed it on.
    if (QApplication::focusWidget() != this)
        return;
    core::usual().globalKey(key, shift);
}

void TFDiag::leave()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    // Input is held at once, so no key acts during the waits.
    finishByCount();
    holdInput();
    EReturn->hide();
    usual.playEffect(m_rules.endSound(gs.exitDirection));
    // When wait reports false nothing further is done, and the room is not touched again.
    if (!wait(1.5))
        return;
    usual.loadText(QStringLiteral("geom.txt"), QStringLiteral("RTleave"));
    const QString &dir = gs.exitDirection;
    // Entry 0 of RTleave is for "up", 1 for "left", and 2 for any other exit.
    const int line = dir == QLatin1String("up") ? 0 : dir == QLatin1String("left") ? 1 : 2;
    LSvar->setGeometry(messagePlace);
    LSvar->setCaption(usual.textLine(gs.textCursor + line));
    LSvar->show();
    if (!wait(2.5))
        return;
    close();
}

void TFDiag::roomClosing()
{
    // Holding input as it closes makes any late key or step return without acting.
    m_busy = true;
    setFocusProxy(nullptr);
    ESvar->hide();
    EReturn->hide();
}

QList<core::PlayStep> TFDiag::nextSteps(core::Aim aim)
{
    if (finished() || m_busy)
        return {};
    // While the hint box waits, a space goes on to the next question.
    if (EReturn->isVisible() && EReturn->hasFocus())
        return {core::PlayStep::press(EReturn, Qt::Key_Space)};
    // An answer is typed only into the shown, focused and still empty answer box; in any other
    // state no step is given.
    if (!ESvar->isVisible() || !ESvar->hasFocus() || !ESvar->text().isEmpty())
        return {};
    // A right answer is typed only for the Solve aim, then Return submits it.
    const QString typed = DiagRules::answerFor(m_current, aim == core::Aim::Solve);
    return {core::PlayStep::type(ESvar, typed), core::PlayStep::press(ESvar, Qt::Key_Return)};
}

TFDiag *OpenDiagRoom(const QString &id)
{
    const std::optional<DiagKind> kind = DiagRules::kindOf(id);
    // An id that names no diagram opens nothing and returns null.
    if (!kind)
        return nullptr;
    kit::RoomForm::showRoomRules(id);
    auto *form = new TFDiag(*kind);
    form->setUp();
    form->showRoom();
    // The first question is posed on a later turn of the event loop, after the room is shown; with
    // the form as context it is not called if the form is destroyed first.
    QTimer::singleShot(0, form, &TFDiag::poseQuestion);
    return form;
}

} // namespace rooms
