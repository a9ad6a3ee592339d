/*
 * The screen of the figures, solids, cube and gold rooms, driving one visit through the questions
 * that RymdRules lists. OpenRymdRoom builds the form, setUp starts the visit and askQuestion poses
 * each question. askQuestion loads the rule text, fills the game state's accepted-answer slots,
 * shows the picture and the question lines, and gives the answer box the focus. Return in the box
 * runs answer, which judges the text, marks the question's verdict square and either leaves or
 * shows the hint box. A key in the hint box asks the next question. m_question, m_cursor and the
 * shared game state carry the visit between these steps.
 */
#include "rooms/geometry/rymd/Unrymd.h"

#include "controls/Mbox.h"
#include "core/AnswerBox.h"
#include "core/AnswerWords.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"
#include "platform/Layout.h"

#include <QPainter>
#include <QPointer>
#include <QTextOption>

namespace rooms {

using namespace platform;
using namespace rymd;
using core::gameState;

namespace {
const QString casual = QStringLiteral("DomCasual BT");
const QString merlin = QStringLiteral("Merlin");
const QString times = QStringLiteral("Times New Roman");
const QColor red(235, 48, 36);
const QColor boxText(248, 220, 128);
const QColor hintText(200, 176, 120);
const QColor papyrus(238, 224, 184);
const QColor ink(40, 26, 16);
// The plane figures' pen.
const QColor figureGreen(0, 128, 64);

// The media box's fixed place on the 640×480 form; the gold's facts panel and the cube's length
// labels are placed relative to it.
const QRect boxPlace(78, 46, boxSize.width(), boxSize.height());
constexpr int verdictLeft = 552;
constexpr int verdictTop = 52;
constexpr int verdictStep = 54;
constexpr int factLines = 13; // entries 9..21 of the gold's block
constexpr int firstFactLine = 9;

// The block of the room's own lines that tells a pupil to press a key for the next question.
const QString nextKey = QStringLiteral("RTrymdnext");

// vk::Menu is the Alt key, so Shift, Control or Alt pressed alone counts here.
bool isModifier(int key) { return key == vk::Shift || key == vk::Control || key == vk::Menu; }
// Keys that command the game (help, rules, map, files, sound): they never also move on.
bool isCommand(int key, ShiftState shift)
{
    // Alt or Ctrl held with any key also counts as a command.
    return (key >= vk::F1 && key <= vk::F12) || key == vk::Escape || (shift & Shift::Alt) || (shift & Shift::Ctrl);
}
} // namespace

// Draws on an RGB32 copy of the sheet, or on a papyrus-filled box-sized image when the sheet
// failed to load. Only the figures whose question number matches are drawn, so an unknown number
// returns the bare sheet.
QImage drawPlaneFigures(const QImage &sheet, int question)
{
    QImage img = sheet.isNull() ? QImage(boxSize, QImage::Format_RGB32) : sheet.convertToFormat(QImage::Format_RGB32);
    if (sheet.isNull())
        img.fill(papyrus);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(figureGreen, 3);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    for (const PlaneQuestion &q : planeQuestions()) {
        if (q.question != question)
            continue;
        for (const PlaneFigure &f : q.figures) {
            switch (f.kind) {
            case PlaneKind::Polygon:
                p.setBrush(Qt::NoBrush);
                p.drawPolygon(QPolygon(f.corners));
                break;
            case PlaneKind::Ellipse:
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(f.box);
                break;
            case PlaneKind::Sector:
                // The sector is the part the question asks about: filled, so it stands out.
                p.setBrush(QColor(0, 128, 64, 150));
                // QPainter takes sixteenths of a degree: question 3's sector (20, 100) becomes
                // start 320 and span 1600.
                p.drawPie(f.box, f.startDegrees * 16, f.spanDegrees * 16);
                break;
            }
        }
    }
    return img;
}

TFRymd::TFRymd(RymdRoom room) : RoomForm(QStringLiteral("TFRymd")), m_rules(room)
{
    setCaption(QStringLiteral("GEOMETRIRUMMET"));
    const QColor none = Qt::transparent;
    const FontStyle questFont{casual, 21, true};
    // Rows{6, 0, verdictStep} makes six verdict panels and six images stacked 54 px apart from y
    // 52. Each image sits 2 px inside its 52 px panel. PFakta is goldFactsPlace moved by the box's
    // top-left corner, which gives (270, 54, 240, 314).
    buildLayout(this, {
        {"IBack", Kind::Image, QRect(0, 0, 640, 480), QString(), {}, Qt::white, none, nullptr, IBack},
        {"LRumsNamn", Kind::Label, QRect(66, 10, 500, 31), QStringLiteral("GEOMETRIRUMMET"), {merlin, 27, true}, red,
         none, nullptr, LRumsNamn},
        {"MB1", Kind::Custom, boxPlace, QString(), {}, Qt::white, none, nullptr, MB1},
        {"PFakta", Kind::Panel, goldFactsPlace.translated(boxPlace.topLeft()), QString(), {}, Qt::white,
         QColor(150, 108, 30), nullptr, PFakta},
        {"MFakta", Kind::Memo, QRect(4, 4, goldFactsPlace.width() - 8, goldFactsPlace.height() - 8), QString(),
         {times, 16, true}, ink, papyrus, "PFakta", MFakta},
        {"LLengd1", Kind::Label, QRect(0, 0, 80, 24), QString(), {casual, 20, true}, red, none, nullptr, LLengd1},
        {"LLengd2", Kind::Label, QRect(0, 0, 80, 24), QString(), {casual, 20, true}, red, none, nullptr, LLengd2},
        {"Panel", Kind::Panel, QRect(verdictLeft, verdictTop, verdictSize + 4, verdictSize + 4), QString(), {},
         Qt::white, QColor(150, 108, 30), nullptr, m_panels, Rows{6, 0, verdictStep}},
        {"Image", Kind::Image, QRect(verdictLeft + 2, verdictTop + 2, verdictSize, verdictSize), QString(), {},
         Qt::white, none, nullptr, m_images, Rows{6, 0, verdictStep}},
        {"LQuest2", Kind::Label, QRect(22, 382, 571, 29), QString(), questFont, red, none, nullptr, LQuest2},
        {"LQuest", Kind::Label, QRect(48, 414, 523, 31), QString(), questFont, red, none, nullptr, LQuest},
        {"ESvar", Kind::Custom, QRect(48, 447, 340, 30), QString(), {casual, 21, true}, boxText, none, nullptr, ESvar},
        {"LSvar", Kind::Label, QRect(52, 448, 340, 30), QString(), {casual, 21, true}, red, none, nullptr, LSvar},
        {"EReturn", Kind::Edit, QRect(398, 450, 172, 26), QString(), {casual, 16, false}, hintText, Qt::black,
         nullptr, EReturn},
    });
    LRumsNamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (Label *l : {LQuest, LQuest2, LSvar, LLengd1, LLengd2}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The second question line, the echoed answer, the length labels, the media box, the facts,
    // the verdicts and the hint all start hidden; each question shows only what it needs.
    LQuest2->hide();
    LSvar->hide();
    LLengd1->hide();
    LLengd2->hide();
    IBack->setStretch(true);
    MB1->setBevelWidth(0);
    MB1->setColor(Qt::black);
    MB1->hide();
    PFakta->setBevel(Bevel::Raised);
    PFakta->hide();
    MFakta->setFrameStyle(QFrame::NoFrame);
    MFakta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MFakta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MFakta->setReadOnly(true);
    MFakta->setFocusPolicy(Qt::NoFocus);
    MFakta->setAttribute(Qt::WA_TransparentForMouseEvents);
    MFakta->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    for (Panel *p : m_panels) {
        p->setBevel(Bevel::Lowered);
        p->hide();
    }
    for (Image *i : m_images) {
        i->setStretch(true);
        i->hide();
    }
    // The box turns letters into capitals and takes at most answerLength characters, the room's
    // longest stored answer.
    ESvar->setUpperCase(true);
    ESvar->setMaxLength(RymdRules::answerLength);
    ESvar->setColors(boxText, QColor(12, 10, 8));
    ESvar->setFrame(false);
    ESvar->setTextMargins(4, 0, 4, 0);
    EReturn->setReadOnly(true);
    EReturn->setFrame(false);
    EReturn->setAlignment(Qt::AlignCenter);
    EReturn->hide();

    connect(ESvar->events(), &InputEvents::keyDown, this, &TFRymd::ESvarKeyDown);
    connect(EReturn->events(), &InputEvents::keyDown, this, &TFRymd::EReturnKeyDown);
    connect(events(), &InputEvents::keyDown, this, &TFRymd::FormKeyDown);
    connect(MB1, &TMediaBox::click, this, &TFRymd::MB1Click);
    hideBarOnMouseOver(IBack);
    hideBarOnMouseOver(MB1);
}

// Whichever of the media box's two pictures is showing; any value other than 2 means the first.
QImage TFRymd::shownPicture() const { return MB1->imageShown() == 2 ? MB1->picture2() : MB1->picture1(); }

QImage TFRymd::picture(const QString &name)
{
    return controls::loadPicture(core::usual().picturePath(name));
}

// beginRoom receives the visit's question count before the first question. The right and wrong
// verdict pictures are loaded once per visit. loadText2 of nextKey sets textCursor2, whose line
// becomes the hint text that waits after each answer.
void TFRymd::setUp()
{
    core::GameState &gs = gameState();
    beginRoom(m_rules.questionCount());
    m_question = 0;
    IBack->loadPicture(core::usual().picturePath(QStringLiteral("rymdwall")));
    if (core::systemSettings().language == QLatin1String("fre"))
        LRumsNamn->setFont(makeFont({merlin, 18, true}));
    if (!gs.roomTitle.isEmpty())
        LRumsNamn->setCaption(gs.roomTitle);
    m_right = picture(m_rules.rightPicture());
    m_wrong = picture(m_rules.wrongPicture());
    core::usual().loadText2(QStringLiteral("geom.txt"), nextKey);
    EReturn->setText(core::usual().textLine2(gs.textCursor2));
    askQuestion();
}

// A line of the room's rule-text block, counted from m_cursor, which askQuestion sets. It is
// meaningful only once a question has been asked.
QString TFRymd::line(int k) const { return core::usual().textLine(m_cursor + k); }

void TFRymd::askQuestion()
{
    // When every question has been asked, nothing changes and m_question stays at the count.
    if (m_question >= m_rules.questionCount())
        return;
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    // Questions are numbered from 1, so the first call asks question 1.
    ++m_question;
    const RymdQuestion &q = m_rules.question(m_question);
    gs.riddleNumber = qint16(m_rules.answerCode());
    usual.loadText(QStringLiteral("geom.txt"), m_rules.ruleTextId());
    // m_cursor is taken straight after loadText, so line() reads the block that was just loaded.
    m_cursor = gs.textCursor;
    setAccepted(q);
    // The gold's quantities are numbers; its last question takes words again.
    if (m_rules.room() == RymdRoom::Gold)
        gs.lettersAllowed = q.digitsOnly ? 0 : 1;
    showPicture(q);
    if (m_rules.room() == RymdRoom::Gold && m_question == 1)
        showFacts();
    showLines(q);
    LLengd1->setVisible(q.lengthLabels);
    LLengd2->setVisible(q.lengthLabels);
    // showPicture has already placed MB1, and the labels are positioned from its new place.
    if (q.lengthLabels)
        placeLengthLabels();

    LSvar->hide();
    EReturn->hide();
    ESvar->clear();
    ESvar->show();
    setFocusProxy(ESvar);
    ESvar->setFocus();
}

// Fills the game state's accepted-answer slots for one question. A nonzero answer code loads that
// question's entries from the answer-word table. Otherwise the slots are cleared and the fixed
// answers are copied into slots 1, 2, … up to acceptedAnswerCount.
void TFRymd::setAccepted(const RymdQuestion &q)
{
    core::GameState &gs = gameState();
    // A question's own answers only: a word that an earlier question accepted ("KUBEN")
    // must not count as the number of faces.
    if (q.answerCode != 0) {
        core::loadAnswers(q.answerCode, q.number);
        return;
    }
    gs.clearAcceptedAnswers();
    for (int n = 0; n < q.fixed.size() && n < core::GameState::acceptedAnswerCount; ++n)
        gs.acceptedAnswer(n + 1) = q.fixed[n];
}

// Collects slots 1 to 4 in order, skipping those that hold the kEmptyAnswer marker, for
// RymdRules::judge.
QStringList TFRymd::acceptedSlots() const
{
    const core::GameState &gs = gameState();
    QStringList out;
    for (int n = 1; n <= 4; ++n) {
        const QString a = gs.acceptedAnswer(n);
        if (a != QLatin1String(core::kEmptyAnswer))
            out << a;
    }
    return out;
}

void TFRymd::showPicture(const RymdQuestion &q)
{
    // A question without a picture outside the figures room leaves img null, and the box shows
    // that.
    QImage img;
    if (m_rules.room() == RymdRoom::Figures) {
        // A fresh sheet for every question, the figures drawn on it.
        m_figurePicture = drawPlaneFigures(picture(QStringLiteral("zar300")), q.number);
        img = m_figurePicture;
    } else if (!q.picture.isEmpty()) {
        img = picture(q.picture);
    }
    QRect place = boxPlace;
    if (m_rules.room() == RymdRoom::Cube && !img.isNull()) {
        // The cube's picture is narrower than the box: in the middle of it.
        const int w = std::min(img.width(), boxPlace.width());
        // Worked example: a 330 px cube picture gives w = min(330, 440) = 330 and left = 78 + (440
        // − 330) / 2 = 133.
        place = QRect(boxPlace.left() + (boxPlace.width() - w) / 2, boxPlace.top(), w, boxPlace.height());
    }
    MB1->setGeometry(place);
    MB1->setPicture1(img);
    MB1->setImageShown(1);
    MB1->show();
}

void TFRymd::showFacts()
{
    QStringList facts;
    for (int k = firstFactLine; k < firstFactLine + factLines; ++k)
        facts << line(k);
    MFakta->clear();
    MFakta->setLines(facts);
    PFakta->show();
    PFakta->raise();
}

void TFRymd::showLines(const RymdQuestion &q)
{
    LQuest->setCaption(line(q.lines.lower));
    LQuest->show();
    // RymdLines::keep leaves LQuest2's caption and visibility as the previous question left them.
    if (q.lines.upper == RymdLines::hidden) {
        LQuest2->hide();
    } else if (q.lines.upper != RymdLines::keep) {
        LQuest2->setCaption(line(q.lines.upper));
        LQuest2->show();
    }
}

void TFRymd::placeLengthLabels()
{
    // Under the front edge of the foot, and left of the upright edge at the left: the
    // length and the height, both three small squares long.
    const CubePuzzle &c = cubePuzzle();
    const QPoint at = MB1->pos();
    const QString text = c.lengthText();
    for (Label *l : {LLengd1, LLengd2}) {
        l->setCaption(text);
        l->adjustSize();
        l->raise();
    }
    // Corners 0 and 1 are the foot's front corners (z = +half edge) in Solid::polyhedron. Their
    // projected midpoint, shifted by MB1's top-left, puts the first label 6 px below that edge.
    const QPointF foot = (c.corner(0) + c.corner(1)) / 2;
    LLengd1->move(at + QPoint(int(foot.x()) - LLengd1->width() / 2 + 6, int(foot.y()) + 6));
    // Corners 3 and 7 are the foot and top of the upright edge at x = −half, z = −half; the second
    // label ends 6 px left of its midpoint.
    const QPointF side = (c.corner(3) + c.corner(7)) / 2;
    LLengd2->move(at + QPoint(int(side.x()) - LLengd2->width() - 6, int(side.y()) - LLengd2->height() / 2));
}

void TFRymd::ESvarKeyDown(int &key, ShiftState shift)
{
    QPointer<TFRymd> self(this);
    // globalKey can end or delete the form, which is why the QPointer is checked before anything
    // else is touched. Setting key to 0 keeps the key out of the box.
    core::usual().globalKey(key, shift);
    if (!self || finished()) {
        key = 0;
        return;
    }
    if (key == vk::Left) {
        // Left goes to the start of the answer, as Home does.
        key = 0;
        ESvar->home(false);
        return;
    }
    if (key == vk::Menu) {
        key = 0; // Alt alone is no answer
        return;
    }
    if (key != vk::Return)
        return;
    key = 0;
    // Each question is answered once: a key that still reaches the box after the
    // answer (it is hidden then) must not count it again.
    if (!ESvar->isVisible())
        return;
    // A box of blanks is as empty as an empty one: a stray space costs no question.
    if (!ESvar->text().trimmed().isEmpty() && gameState().roomFinished == 0)
        answer();
}

void TFRymd::answer()
{
    core::GameState &gs = gameState();
    const RymdQuestion &q = m_rules.question(m_question);
    core::usual().playEffect(QStringLiteral("next"));
    // The master answer is judged as right alongside the question's accepted slots.
    const RymdVerdict v = RymdRules::judge(ESvar->text(), acceptedSlots(), gs.masterAnswer, q.anyAnswer);
    // The pupil's own wish stands for the accepted answer of the gold's last question.
    gs.answerText = q.anyAnswer ? gs.acceptedAnswer1.toString() : v.judged;
    LSvar->setCaption(v.judged);
    ESvar->hide();
    LSvar->show();
    // The verdict square used is the one numbered m_question, so question 3 marks the third
    // square.
    if (v.right)
        rett();
    else
        fel();
    // The visit ends after the last question, or once the right answers reach the required count.
    // Otherwise the hint box takes the focus and waits for a key.
    if (gs.correctCount >= gs.requiredCount || m_question >= m_rules.questionCount()) {
        leave();
        return;
    }
    EReturn->show();
    setFocusProxy(EReturn);
    EReturn->setFocus();
}

void TFRymd::rett()
{
    core::GameState &gs = gameState();
    verdictImage(m_question)->setPicture(QPixmap::fromImage(m_right));
    verdictImage(m_question)->show();
    panel(m_question)->show();
    // correctCount later picks the exit direction and the fallback room in leave.
    ++gs.correctCount;
    if (m_rules.fizzOnRight())
        core::usual().playEffect(QStringLiteral("soda"));
}

void TFRymd::fel()
{
    verdictImage(m_question)->setPicture(QPixmap::fromImage(m_wrong));
    verdictImage(m_question)->show();
    panel(m_question)->show();
}

void TFRymd::EReturnKeyDown(int &key, ShiftState shift)
{
    // Releasing a modifier after the answer must not hurry on.
    if (isModifier(key))
        return;
    QPointer<TFRymd> self(this);
    // The key is saved before globalKey runs, since globalKey can change it. The command check
    // needs the key that was actually pressed.
    const int pressed = key;
    core::usual().globalKey(key, shift);
    key = 0;
    // Only while the hint shows: keys that still reach the hidden box once the next
    // question is up must not skip questions.
    if (!self || finished() || isCommand(pressed, shift) || !EReturn->isVisible())
        return;
    askQuestion();
}

void TFRymd::FormKeyDown(int &key, ShiftState shift)
{
    // While the room ends no box has the focus; the game's keys still work.
    QPointer<TFRymd> self(this);
    core::usual().globalKey(key, shift);
    // Once the form is gone, key is left untouched.
    if (self)
        key = 0;
}

void TFRymd::MB1Click()
{
    // Only the cube room's questions marked clickForHelp answer a click, and only while the visit
    // runs.
    if (m_rules.room() != RymdRoom::Cube || finished() || !m_rules.question(m_question).clickForHelp)
        return;
    core::GameState &gs = gameState();
    // The rules screen names the room after the block it shows: the room keeps its name.
    const QString title = gs.roomTitle;
    QPointer<TFRymd> self(this);
    // showRules returns only after the rules screen is done, and the room may have ended by then,
    // so self and finished() are checked afterwards.
    core::screens().showRules(QStringLiteral("RTrubkub"), true);
    if (!self)
        return; // the room ended meanwhile (the time ran out): the next one names itself
    gameState().roomTitle = title;
    if (finished())
        return;
    if (ESvar->isVisible())
        ESvar->setFocus();
}

// finish fixes the exit word from the count of right answers. A nonzero fallback room replaces the
// room number before the result screen. Each wait that returns false means the room has gone, and
// nothing further is touched.
void TFRymd::leave()
{
    core::GameState &gs = gameState();
    const int correct = gs.correctCount;
    finish(m_rules.exitDirection(correct));
    setFocusProxy(nullptr);
    setFocus();
    if (const int room = m_rules.fallbackRoom(correct))
        gs.roomNumber = room;
    if (!wait(3))
        return;
    const bool up = gs.exitDirection == QLatin1String("up");
    // Going up from the figure or solid rooms adds a second of pause, the drink sound and three
    // more seconds.
    if (up && m_rules.fizzOnRight()) {
        if (!wait(1))
            return;
        core::usual().playEffect(QStringLiteral("drick"));
        if (!wait(3))
            return;
    }
    roomClosing();
    // Going up from the cube room plays its film before the form closes; closing during the film
    // stops the rest.
    if (up && m_rules.room() == RymdRoom::Cube) {
        QPointer<TFRymd> self(this);
        core::screens().playMovie(QStringLiteral("kubrub"), QStringLiteral("Rubik\u00B4s Cube"), QStringLiteral("grek15"),
                                  1);
        if (!self || isClosing())
            return;
        if (!wait(1))
            return;
    }
    close();
}

// Hides every box and verdict, drops the verdict pictures and frees the drawn figure sheet. It can
// run before the closing film.
void TFRymd::roomClosing()
{
    setFocusProxy(nullptr);
    ESvar->hide();
    EReturn->hide();
    MB1->hide();
    PFakta->hide();
    for (Panel *p : m_panels)
        p->hide();
    for (Image *i : m_images) {
        i->clearPicture();
        i->hide();
    }
    LLengd1->hide();
    LLengd2->hide();
    m_figurePicture = QImage();
}

// Steps for automatic play. Space is pressed while the hint has the focus. A typed answer and
// Return are sent only into the focused, visible and still empty answer box, and the answer is
// right when the aim is Solve. An empty answerFor gives no step.
QList<core::PlayStep> TFRymd::nextSteps(core::Aim aim)
{
    if (finished() || gameState().roomFinished != 0 || !isVisible())
        return {};
    if (EReturn->isVisible() && EReturn->hasFocus())
        return {core::PlayStep::press(EReturn, Qt::Key_Space)};
    if (!ESvar->isVisible() || !ESvar->hasFocus() || !ESvar->text().isEmpty())
        return {};
    const QString typed =
        m_rules.answerFor(m_question, core::systemSettings().language, aim == core::Aim::Solve);
    if (typed.isEmpty())
        return {};
    return {core::PlayStep::type(ESvar, typed), core::PlayStep::press(ESvar, Qt::Key_Return)};
}

TFRymd *OpenRymdRoom(const QString &id)
{
    // An id that names none of the four rooms opens nothing and returns nullptr without showing
    // any rules.
    const std::optional<RymdRoom> room = RymdRules::roomOf(id);
    if (!room)
        return nullptr;
    kit::RoomForm::showRoomRules(id);
    auto *form = new TFRymd(*room);
    // setUp must run before showRoom so that the first question is already posed when the form
    // appears.
    form->setUp();
    form->showRoom();
    return form;
}

} // namespace rooms
