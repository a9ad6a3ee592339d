/*
 * A TFKorr is the riddle screen of one corridor, made by korr() for a corridor id whose row of
 * KorrRules decides how it is answered: typed into ESvar, a click on the picture (the square or
 * the chests), or arrows shot at the target in Image1. korr() loads the corridor's section of
 * "Korr.txt" before setUp, which reads ten lines from it, puts the accepted answers into the
 * shared game state, starts the sound and shows an animated picture strip or the target. Every way
 * of answering ends in verdict() and then leave(), which plays the corridor's closing effects, may
 * show a reward film, and closes the screen. formClose slides the screens in
 * gameState().exitDirection and sets the corridor flags for the room that follows. typedAnswer,
 * arrowSteps and nextSteps give the steps that solve or fail the open riddle.
 */
#include "shell/Unkorr.h"

#include "controls/CRunner.h"
#include "controls/LblEffct.h"
#include "controls/Mbox.h"
#include "core/AnswerBox.h"
#include "core/AnswerWords.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Layout.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/GoldLabels.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

namespace shell {

using namespace platform;
using core::gameState;

namespace {
// The fonts and colours of the layout below; verdict() gives LBetyg rightColour or wrongColour to
// match its word.
const QString casual = QStringLiteral("DomCasual BT");
const QString times = QStringLiteral("Times New Roman");
const QColor questColour(236, 216, 166);
const QColor answerColour(248, 220, 128);
const QColor rightColour(120, 220, 110);
const QColor wrongColour(230, 70, 50);

constexpr int lineCount = 10;     // entries of a corridor's section read at set-up
constexpr int verdictLength = 8;  // the verdict words are cut to this
constexpr int captionTop = 58;    // captions stand over the picture's sky

// The side panel's button stands from here to the right edge, below the first riddle line.
constexpr int buttonLeft = 575;
// In front of the target both riddle lines start here, and placeLines makes them 565 pixels wide,
// up to buttonLeft.
constexpr int linesLeftOnTarget = 10;

// The second picture of the star corridor: where it stands once the riddle is solved.
const QPoint starsSecondPlace(95, 10);

// Serves both as the folder prefix of spoken sounds in spoken() and as the language of the answer
// words in typedAnswer().
QString language() { return QString(core::systemSettings().language); }

// The videos that reward three of the riddles: name, title and the library tune.
struct Reward {
    const char *id;
    const char *movie;
    const char *title;
    const char *sound;
};
// Only these three ids get a film, and leave() shows it only after a solved riddle; RTpyrams and
// RTyear share the tune lib19.
constexpr Reward rewards[] = {
    {"RTpyrams", "pyrams", "The Giza Pyramids", "lib19"},
    {"RTriver", "nile", "The River", "lib27"},
    {"RTyear", "building", "Building the Great Pyramid", "lib19"},
};

// The first stored answer of an entry that the box can produce and that survives the cut.
QString typeableAnswer(const QStringList &answers, const QString &id)
{
    for (const QString &a : answers) {
        // ESvar turns typing into upper case, so a stored answer that is empty or has lower-case
        // letters cannot be typed and is passed over.
        if (a.isEmpty() || a != a.toUpper())
            continue;
        // An answer that judgedText changes for this id would not come out as typed, so only one
        // it returns unchanged is taken.
        if (KorrRules::judgedText(id, a) == a)
            return a;
    }
    // Empty when no answer qualifies; nextSteps then gives no steps for a typed riddle.
    return QString();
}
} // namespace

// An id that KorrRules does not know still gets a row, with only its id set and every other field
// at its default.
TFKorr::TFKorr(const QString &id) : Form(QStringLiteral("TFKorr")), m_id(id)
{
    if (const KorrRow *s = KorrRules::find(id))
        m_row = *s;
    else
        m_row.id = id;
    // prepareTarget sets the score afresh, so a target made ready again starts with no arrows
    // counted.
    m_arrows = ArrowScore(KorrRules::arrowTarget(id));
    setBounds(0, 0, 640, 480);
    setColor(Qt::black);
    setCloseAction(CloseAction::Free);

    // Image1 lies lowest: the arrow corridors spread it over the whole screen, under the lines.
    buildLayout(this, {
        {"Image1", Kind::Image, QRect(11, 52, 123, 300)},
        {"MB1", Kind::Custom, QRect(174, 48, 293, KorrRules::pictureHeight), QString(), {}, Qt::white,
         Qt::transparent, nullptr, MB1},
        {"LKorrNamn", Kind::Custom, QRect(88, 3, 465, 43), QString(), {casual, 37}, Qt::white, Qt::transparent,
         nullptr, LKorrNamn},
        {"LQuest", Kind::Label, QRect(5, 366, 630, 32), QString(), {times, 21}, questColour},
        {"LQuest2", Kind::Label, QRect(5, 402, 630, 30), QString(), {times, 21}, questColour},
        {"RunLabel1", Kind::Custom, QRect(5, 371, 640, 26), QString(), {times, 21, true}, Qt::white,
         Qt::transparent, nullptr, RunLabel1},
        {"RunLabel2", Kind::Custom, QRect(5, 395, 640, 26), QString(), {times, 21, true}, Qt::white,
         Qt::transparent, nullptr, RunLabel2},
        {"LSvar", Kind::Label, QRect(41, 432, 550, 34), QString(), {casual, 29}, answerColour},
        {"LBetyg", Kind::Label, QRect(25, 418, 180, 44), QString(), {casual, 32}, rightColour},
        {"ESvar", Kind::Custom, QRect(300, 464, 0, 0), QString(), {casual, 31}, Qt::white, Qt::transparent,
         nullptr, ESvar},
        {"EReturn", Kind::Edit, QRect(556, 430, 0, 20)},
        {"Memo1", Kind::Memo, QRect(4, 10, 180, 73), QString(), {times, 16, true}, QColor(40, 26, 16),
         QColor(238, 224, 184)},
    });
    Image1 = control<Image>(this, "Image1");
    LQuest = control<platform::Label>(this, "LQuest");
    LQuest2 = control<platform::Label>(this, "LQuest2");
    LSvar = control<platform::Label>(this, "LSvar");
    LBetyg = control<platform::Label>(this, "LBetyg");
    EReturn = control<Edit>(this, "EReturn");
    Memo1 = control<Memo>(this, "Memo1");

    MB1->setBevelWidth(0);
    MB1->setColor(Qt::black);
    LKorrNamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Clicks on the title go through to the picture behind it.
    LKorrNamn->setAttribute(Qt::WA_TransparentForMouseEvents);
    goldLook(LKorrNamn, true);
    for (platform::Label *l : {LQuest, LQuest2})
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The typed answer stands in the middle, clear of the verdict word at the left.
    LSvar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LBetyg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The two running lines scroll right to left, 2 pixels a step, and stay stopped and hidden
    // until leave() fills them for a solved RTzr.
    for (TRunLabel *r : {RunLabel1, RunLabel2}) {
        r->setFontColor(QColor(248, 220, 128));
        r->setDirection(rdRightToLeft);
        r->setSpeed(30);
        r->setPixelsPerStep(2);
        r->setActive(false);
        r->hide();
    }
    // Upper case, to match typeableAnswer, which offers only stored answers with no lower-case
    // letters.
    ESvar->setUpperCase(true);
    ESvar->setFrame(false);
    // EReturn takes the focus once the verdict is given; it is read-only and has no width, so it
    // only catches the key that closes the screen.
    EReturn->setReadOnly(true);
    EReturn->setFrame(false);
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Memo1->hide();
    Image1->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{LQuest, LQuest2, LSvar, LBetyg})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // What the keyboard does always goes to the answer box while the riddle is open.
    setFocusProxy(ESvar);

    // Steps the picture strip one frame a tick; showPicture starts it only for a strip of more
    // than one frame.
    m_frameTimer = new Timer(this, KorrRules::frameMilliseconds, false);
    connect(m_frameTimer, &Timer::timeout, this, &TFKorr::nextFrame);
    connect(ESvar->events(), &InputEvents::keyDown, this, &TFKorr::ESvarKeyDown);
    connect(ESvar->events(), &InputEvents::keyUp, this, &TFKorr::ESvarKeyUp);
    // LSvar follows each change of the text; ESvarKeyUp and judge set it again as well.
    connect(ESvar, &QLineEdit::textChanged, LSvar, &QLabel::setText);
    connect(MB1, &TMediaBox::mouseDown, this, &TFKorr::MB1MouseDown);
    connect(Image1->events(), &InputEvents::mouseDown, this, &TFKorr::Image1MouseDown);
    connect(RunLabel1, &TRunLabel::click, this, &TFKorr::RunLabel1Click);
    // Both running lines restart RunLabel1 only.
    connect(RunLabel2, &TRunLabel::click, this, &TFKorr::RunLabel1Click);
    connect(EReturn->events(), &InputEvents::keyDown, this, &TFKorr::EReturnKeyDown);
    centre();
}

// Also true while the form is closing, so input and play steps that come during the close do
// nothing.
bool TFKorr::finished() const { return m_finished || isClosing(); }

// With the language "eng" and the name "RTstars2" this gives "eng\RTstars2".
QString TFKorr::spoken(const QString &name) const { return language() + QLatin1Char('\\') + name; }

// Needs korr() to have loaded this id's section first: gs.textCursor points at its first line, and
// ten lines from there are read.
void TFKorr::setUp()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    const int cursor = gs.textCursor;
    m_lines.clear();
    for (int k = 0; k < lineCount; ++k)
        m_lines << usual.textLine(cursor + k);

    if (m_row.answer == KorrAnswer::Chests) {
        // Answers of an earlier riddle must not count here: only the chest with the gold does.
        gs.clearAcceptedAnswers();
        gs.riddleNumber = 613;
        // When next(2) gives 0 the gold is in C, otherwise in B; chestWords later reads
        // acceptedAnswer1 to choose what a chest says.
        gs.acceptedAnswer1 = Random::instance().next(2) == 0 ? QStringLiteral("C") : QStringLiteral("B");
    } else if (m_row.answer == KorrAnswer::Arrows) {
        // No typed answer is meant to match in front of the target.
        gs.clearAcceptedAnswers();
        gs.riddleNumber = 614;
        gs.acceptedAnswer1 = QStringLiteral("vadsomhelst");
    } else {
        // Every other corridor takes its riddle number from its row and loads the accepted answers
        // for it.
        gs.riddleNumber = qint16(m_row.riddle);
        core::loadAnswers(m_row.riddle, 1);
    }

    // Music starts before the captions and the picture; the other kinds of sound wait until the
    // screen is laid out, at the end of setUp.
    if (m_row.sound == KorrSound::Music)
        startSound();
    LKorrNamn->setCaption(entry(0));
    LQuest->setCaption(entry(1));
    LQuest2->setCaption(entry(2));
    LQuest2->show();

    if (m_row.answer == KorrAnswer::Arrows) {
        prepareTarget();
    } else {
        showPicture(m_row.picture);
    }
    // placeLines measures the captions set above, so it has to come after them.
    placeLines();
    if (m_row.sound != KorrSound::Music)
        startSound();
}

void TFKorr::startSound()
{
    core::TFUsual &usual = core::usual();
    switch (m_row.sound) {
    case KorrSound::Music: usual.playMusic(m_row.startSound); break;
    case KorrSound::Always: usual.playSound(m_row.startSound); break;
    case KorrSound::Spoken: usual.playEffect(spoken(m_row.startSound)); break;
    }
}

// Called by a click on the picture of a typed riddle other than RTmum.
void TFKorr::repeatRiddle()
{
    core::TFUsual &usual = core::usual();
    switch (m_row.sound) {
    case KorrSound::Spoken: usual.playEffect(spoken(m_row.startSound)); break;
    // The tune is the riddle: hearing it again is what helps.
    case KorrSound::Always: usual.playSound(m_row.startSound); break;
    // The corridor opened with music; its riddle is read out on a click.
    case KorrSound::Music: usual.playEffect(spoken(m_id)); break;
    }
}

// Fills m_cells with the frames of the strip, sizes MB1 to fit, and shows frame 0.
void TFKorr::showPicture(const QString &name)
{
    const QImage strip = controls::loadPicture(core::usual().picturePath(name));
    const int w = strip.width();
    // A width that pictureFrames divides exactly makes an animation; an empty picture or a width
    // that does not divide makes a single still frame of the whole width.
    m_frames = w > 0 && w % KorrRules::pictureFrames == 0 ? KorrRules::pictureFrames : 1;
    m_frameWidth = m_frames > 1 ? w / m_frames : w;
    m_cells.clear();
    for (int i = 0; i < m_frames; ++i)
        m_cells << (m_frames > 1 ? controls::stripCell(strip, m_frames, i) : strip);
    // Most pictures fill the wide box; a narrower one stands in the middle, as wide as it is.
    const int boxWidth = m_frameWidth > 0 ? std::min(KorrRules::pictureWidth, m_frameWidth) : KorrRules::pictureWidth;
    // zar609a is the second picture of RTstars, shown by verdict once the riddle is solved; every
    // other picture is centred, so a box 200 wide stands at x 220.
    if (name == QLatin1String("zar609a"))
        MB1->setGeometry(starsSecondPlace.x(), starsSecondPlace.y(), boxWidth, KorrRules::pictureHeight);
    else
        MB1->setGeometry((640 - boxWidth) / 2, MB1->y(), boxWidth, KorrRules::pictureHeight);
    showFrame(0);
    // Shows face 1, where showFrame puts each frame.
    MB1->setImageShown(1);
    MB1->show();
    if (m_frames > 1)
        m_frameTimer->start();
    else
        m_frameTimer->stop();
}

void TFKorr::showFrame(int frame)
{
    m_frame = frame;
    // value() gives an empty image for an index with no cell, as after stopPicture has cleared
    // m_cells.
    MB1->setPicture1(m_cells.value(frame));
}

void TFKorr::nextFrame()
{
    // Wraps round: with four frames, frame 3 is followed by frame 0.
    if (m_frames > 1)
        showFrame((m_frame + 1) % m_frames);
}

// Called by leave() before the reward film and the close, so that nothing animates behind them.
void TFKorr::stopPicture()
{
    m_frameTimer->stop();
    MB1->hide();
    MB1->setPicture1(QImage());
    m_cells.clear();
    Image1->hide();
    Image1->clearPicture();
}

// The target fills the screen; its centre lies 10 pixels up and left of the middle, (310, 230) for
// 640 by 480, and the arrows are scored against it.
void TFKorr::prepareTarget()
{
    MB1->hide();
    Image1->setGeometry(0, 0, 640, 480);
    Image1->loadPicture(core::usual().picturePath(m_row.picture));
    m_centre = QPoint(Image1->width() / 2 - 10, Image1->height() / 2 - 10);
    m_arrows = ArrowScore(KorrRules::arrowTarget(m_id));

    // The points of each ring are written on the target, up from the centre: one target
    // picture serves both sums.
    QPixmap target = Image1->picture();
    // Writes the points of each ring onto a copy of the picture and sets the copy back, so the
    // numbers fit whichever sum this corridor's target asks for.
    if (!target.isNull()) {
        QPainter p(&target);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(platform::font(QStringLiteral("Arial"), 12, true));
        int inner = 0;
        for (int ring = 1; ring <= int(KorrRules::rings().size()); ++ring) {
            const int outer = KorrRules::rings()[std::size_t(ring - 1)].below;
            const QString points = QString::number(KorrRules::ringPoints(ring, m_arrows.target()));
            // Ring 1's number stands on the centre; each outer ring's stands above the centre,
            // halfway between its inner and outer radius, so radii 20 and 40 put it 30 pixels up.
            const QPointF at(m_centre.x(), m_centre.y() - (ring == 1 ? 0 : (inner + outer) / 2.0));
            const QRectF box(at.x() - 14, at.y() - 8, 28, 16);
            QPainterPath text;
            text.addText(0, 0, p.font(), points);
            const QRectF r = text.boundingRect();
            text.translate(box.center() - r.center());
            // A dark outline first, then the light fill over it, keeps the digits readable on any
            // ring.
            p.setPen(QPen(QColor(20, 12, 4), 3));
            p.drawPath(text);
            p.fillPath(text, QColor(255, 246, 214));
            // A ring's outer radius is the inner radius of the next one.
            inner = outer;
        }
        p.end();
        Image1->setPicture(target);
    }
    Image1->show();
    // Lowest on the form, so the riddle lines and the sums stay in front of the full-screen
    // target.
    Image1->lower();
}

// Sizes each riddle line to its text, so it must run again whenever its caption changes, as
// verdict does for RTstars.
void TFKorr::placeLines()
{
    for (platform::Label *l : {LQuest, LQuest2}) {
        if (m_row.answer == KorrAnswer::Arrows) {
            // In front of the target the lines start at the left, as the design of that screen has it.
            l->setGeometry(linesLeftOnTarget, l->y(), buttonLeft - linesLeftOnTarget, l->height());
            continue;
        }
        // In the middle under the picture; the second line passes the side panel's button at
        // the bottom right, so a long one stands left of it instead.
        const int w = std::min(630, l->fontMetrics().horizontalAdvance(l->text()) + 4);
        int left = 320 - w / 2;
        if (l == LQuest2)
            left = std::min(left, buttonLeft - w);
        // A line never starts left of x 5.
        l->setGeometry(std::max(5, left), l->y(), w, l->height());
    }
}

void TFKorr::formShow()
{
    goldLook(LKorrNamn, gameState().highColour != 0);
    // The French title is set in a smaller type, 17 instead of 37.
    if (core::systemSettings().language == QLatin1String("fre"))
        LKorrNamn->setFont(platform::font(casual, 17));
}

// Return, or Alt, judges the typed answer; any other key goes to ESvar.
void TFKorr::ESvarKeyDown(int &key, ShiftState shift)
{
    QPointer<TFKorr> self(this);
    core::usual().globalKey(key, shift);
    // globalKey may close and free this screen, and then nothing more may be touched here.
    if (!self)
        return;
    // The box is not seen: what is typed always goes on at its end.
    if (key == vk::Left || key == vk::Home) {
        key = 0;
        ESvar->end(false);
        return;
    }
    // Alt alone (the Menu key) counts as Return.
    if (key == vk::Menu)
        key = vk::Return;
    if (key != vk::Return)
        return;
    key = 0;
    // An empty answer is not judged, nor one given after the verdict or once the room is finished.
    if (!ESvar->text().isEmpty() && !finished() && gameState().roomFinished == 0)
        judge();
}

void TFKorr::ESvarKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    LSvar->setCaption(ESvar->text());
}

void TFKorr::judge()
{
    // ESvar compares what was typed with the accepted answers, cut as this corridor wants, over
    // the answer slots KorrRules gives.
    const bool right = ESvar->judge(KorrRules::cutFor(m_id), KorrRules::answerSlots);
    LSvar->setCaption(ESvar->text());
    verdict(right);
    if (!right && m_id == QLatin1String("RTpyrams")) {
        // A wrong pyramid is named where it stands, so the pupil learns which one it was.
        const QString answer = gameState().answerText;
        // answerText holds the wrong answer: A is named over the left of the picture and C 210
        // pixels further right, with the names read from entries 3 and 4; any other answer gets no
        // caption.
        if (answer == QLatin1String("A"))
            showCaption(entry(3) + QStringLiteral(" Pyramid"), MB1->x() + 10);
        else if (answer == QLatin1String("C"))
            showCaption(entry(4) + QStringLiteral(" Pyramid"), MB1->x() + 220);
    }
    leave();
}

// Writes the verdict word and sets exitDirection: "up" for a right answer and "down" for a wrong
// one.
void TFKorr::verdict(bool right)
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    m_finished = true;
    // The verdict words come from the second text store, so the corridor's lines read in the first
    // stay as they are.
    usual.loadText2(QStringLiteral("Korr.txt"), QStringLiteral("RTbetyg"));
    const int cursor = gs.textCursor2;
    if (right) {
        gs.exitDirection = QStringLiteral("up");
        // The first line of RTbetyg is the word for a right answer and the line after it the word
        // for a wrong one; each is cut to eight characters.
        LBetyg->setCaption(usual.textLine2(cursor).left(verdictLength));
        LBetyg->setColor(rightColour);
        // A solved RTstars turns into its second picture with two new lines before leave() goes
        // on.
        if (m_id == QLatin1String("RTstars")) {
            usual.playEffect(QStringLiteral("star"));
            LKorrNamn->hide();
            LSvar->hide();
            LBetyg->hide();
            LQuest->setCaption(entry(3));
            LQuest2->setCaption(entry(4));
            placeLines();
            showPicture(QStringLiteral("zar609a"));
            usual.playEffect(spoken(QStringLiteral("RTstars2")));
        }
    } else {
        gs.exitDirection = QStringLiteral("down");
        LBetyg->setCaption(usual.textLine2(cursor + 1).left(verdictLength));
        LBetyg->setColor(wrongColour);
        usual.playEffect(QStringLiteral("nono"));
    }
    LBetyg->adjustSize();
    // From now on any key hurries the corridor along.
    setFocusProxy(EReturn);
    EReturn->setFocus();
}

// Shows text in Memo1 at the given left edge, kept whole on the screen, and no taller than its
// wrapped lines need, up to 73 pixels.
void TFKorr::showCaption(const QString &text, int left)
{
    Memo1->setPlainText(text);
    // As tall as its lines, so that it covers no more of the picture than it must.
    const int margin = int(std::ceil(Memo1->document()->documentMargin()));
    const int textWidth = Memo1->width() - 2 * (Memo1->frameWidth() + margin);
    const QRect lines = Memo1->fontMetrics().boundingRect(QRect(0, 0, textWidth, 1000),
                                                          Qt::AlignHCenter | Qt::TextWordWrap, text);
    // The wrapped text's height plus the frame and document margin on both sides, and two pixels
    // more.
    const int height = lines.height() + 2 * (Memo1->frameWidth() + margin) + 2;
    Memo1->setGeometry(std::clamp(left, 0, 640 - Memo1->width()), captionTop, Memo1->width(), std::min(height, 73));
    Memo1->show();
    Memo1->raise();
}

void TFKorr::showChestWords(int chest, const QString &words)
{
    // Chest 1 is A, 2 is B and 3 is C; nextSteps looks for the "B:" this gives to know the middle
    // chest has spoken.
    const QString letter = QString(QChar(u'A' + (chest - 1)));
    const int index = words.right(1).toInt(); // RTchest1..3 are entries 3..5
    // Above the middle chest, between the two tall ones, whichever chest spoke.
    showCaption(letter + QStringLiteral(": ") + entry(2 + index), 320 - Memo1->width() / 2);
}

// x and y are relative to MB1; clicks after the verdict or in a finished room do nothing.
void TFKorr::MB1MouseDown(MouseButton button, ShiftState shift, int x, int y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    if (finished() || gameState().roomFinished != 0)
        return;
    core::TFUsual &usual = core::usual();
    switch (m_row.answer) {
    // A click on the square riddle is judged at once: inside the square is right, anywhere else is
    // wrong.
    case KorrAnswer::ClickSquare:
        verdict(KorrRules::romHit(QPoint(x, y)));
        leave();
        return;
    case KorrAnswer::Chests: {
        // chestAt works in form coordinates, so MB1's own offset is added.
        const QPoint onForm(x + MB1->x(), y + MB1->y());
        const int chest = KorrRules::chestAt(onForm);
        const QString words = KorrRules::chestWords(chest, gameState().acceptedAnswer1);
        // A click outside every chest gives no words and does nothing; a chest's words never end
        // the riddle, the letter is still typed.
        if (!words.isEmpty()) {
            showChestWords(chest, words);
            usual.playSound(spoken(words));
        }
        return;
    }
    // Arrows are shot at Image1, which handles its own clicks.
    case KorrAnswer::Arrows:
        return;
    case KorrAnswer::Typed:
        break;
    }
    // A typed riddle repeats itself on a click, except RTmum, which only laughs.
    if (m_id == QLatin1String("RTmum"))
        usual.playEffect(QStringLiteral("haha"));
    else
        repeatRiddle();
}

// Each click is one arrow: it marks the target, adds the arrow to the sums and, once the round is
// over, gives the verdict.
void TFKorr::Image1MouseDown(MouseButton button, ShiftState shift, int x, int y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    if (m_row.answer != KorrAnswer::Arrows || finished() || gameState().roomFinished != 0 || m_arrows.roundOver())
        return;
    core::GameState &gs = gameState();
    core::usual().playEffect(QStringLiteral("swisch"));
    // The mark is drawn on a copy that is set back, so the marks of all arrows stay on the target.
    QPixmap target = Image1->picture();
    if (!target.isNull()) {
        QPainter p(&target);
        p.setRenderHint(QPainter::Antialiasing);
        // Black, with a thin light rim so that it shows on the dark rings too.
        p.setPen(QPen(QColor(255, 246, 214), 1));
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(x, y), 4, 4);
        p.end();
        Image1->setPicture(target);
    }
    m_arrows.shoot(QPoint(x, y), m_centre);
    LSvar->setCaption(m_arrows.sums());
    // Updated after each arrow, so the direction always follows the sum reached so far.
    gs.exitDirection = m_arrows.onTarget() ? QStringLiteral("up") : QStringLiteral("down");
    if (m_arrows.roundOver()) {
        const bool right = m_arrows.onTarget();
        verdict(right);
        leave();
    }
}

void TFKorr::RunLabel1Click()
{
    RunLabel1->restart();
}

// Any key but a modifier closes the screen once the verdict is given.
void TFKorr::EReturnKeyDown(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    // A modifier alone is no key: releasing Alt after the answer must not hurry on.
    if (key == vk::Shift || key == vk::Control || key == vk::Menu)
        return;
    key = 0;
    close();
}

// Plays the corridor's closing, which may wait with events running, then stops the picture, shows
// a reward film if one is due, and closes.
void TFKorr::leave()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    // The screen is freed when it closes, so after each wait it may be gone.
    QPointer<TFKorr> self(this);
    m_finished = true;
    gs.roomFinished = 1;
    // Read from exitDirection, which verdict or the last arrow has set.
    const bool solved = gs.exitDirection == QLatin1String("up");

    if (m_id == QLatin1String("RTrom")) {
        usual.playEffect(QStringLiteral("cuco"));
        // RTrom waits its two seconds with busyWaitSeconds, not with wait.
        busyWaitSeconds(2);
    } else if (m_id == QLatin1String("RTzr") && solved) {
        usual.playMusic(QStringLiteral("kingsong"));
        LQuest->hide();
        LQuest2->hide();
        // Entries 3 to 6 become two running lines, started 3 and 12 seconds after the song begins;
        // 22 more seconds follow.
        RunLabel1->setCaption(entry(3) + QLatin1Char(' ') + entry(4));
        RunLabel2->setCaption(entry(5) + QLatin1Char(' ') + entry(6));
        if (!wait(3))
            return;
        RunLabel1->show();
        RunLabel1->restart();
        if (!wait(9))
            return;
        RunLabel2->show();
        RunLabel2->restart();
        if (!wait(22))
            return;
    } else if (m_id == QLatin1String("RTchest") || m_id == QLatin1String("RTmum")) {
        usual.playEffect(solved ? QStringLiteral("zarehaha") : QStringLiteral("haha"));
        if (!wait(2))
            return;
    } else if (m_id == QLatin1String("RTstars") && solved) {
        if (!wait(6))
            return;
    } else if (m_id == QLatin1String("RTpyrams")) {
        usual.playEffect(QStringLiteral("knock"));
    } else if ((m_id == QLatin1String("RTstone") || m_id == QLatin1String("RTtower")) && solved) {
        usual.playEffect(QStringLiteral("fanfar"));
    } else if (m_id == QLatin1String("RTsquare") || m_id == QLatin1String("RTstatue")) {
        usual.playEffect(QStringLiteral("arab"));
    } else if (m_id == QLatin1String("RTzare")) {
        usual.playEffect(QStringLiteral("star"));
    }
    // A false result from wait() above has already left leave(); this catches a close during the
    // effects that do not wait.
    if (!self || isClosing())
        return;
    if (!wait(3))
        return;
    if (m_id == QLatin1String("RTstars")) {
        usual.playEffect(QStringLiteral("star"));
        if (!wait(1))
            return;
    }
    // The picture is stopped before a film plays over the screen.
    stopPicture();
    if (solved) {
        for (const Reward &r : rewards) {
            if (m_id == QLatin1String(r.id)) {
                core::screens().playMovie(QLatin1String(r.movie), QLatin1String(r.title), QLatin1String(r.sound), 1);
                break;
            }
        }
    }
    // The film may run with events, and the screen may have closed meanwhile.
    if (!self || isClosing())
        return;
    close();
}

// Slides the screens away in exitDirection, up after a right answer and down otherwise, and sets
// fromCorridor and clears corridorPending for the room that comes next.
void TFKorr::formClose(CloseAction &action)
{
    Q_UNUSED(action);
    core::GameState &gs = gameState();
    m_finished = true;
    m_frameTimer->stop();
    for (TRunLabel *r : {RunLabel1, RunLabel2})
        r->setActive(false);
    // Lets the focus proxy go before the screen is freed.
    setFocusProxy(nullptr);
    core::usual().slideScreens(this, gs.exitDirection);
    gs.lettersAllowed = 1;
    unsetCursor();
    gs.corridorPending = 0;
    gs.fromCorridor = 1;
}

// For Solve, the right answer: for the chests it is worked out from the caption, for typed riddles
// it is the first stored answer that can be typed. For any other aim, the first of three fixed
// strings that AnswerBox does not count as right, or an empty one when all three count.
QString TFKorr::typedAnswer(core::Aim aim) const
{
    QString right;
    if (m_row.answer == KorrAnswer::Chests) {
        // The middle chest said its words: the one that names chest A lies about the
        // gold, so the gold lies in the other chest of the two.
        const bool middleIsEmpty = Memo1->toPlainText().endsWith(entry(4));
        right = middleIsEmpty ? QStringLiteral("C") : QStringLiteral("B");
    } else {
        right = typeableAnswer(core::AnswerWords::answers(language(), m_row.riddle, 1), m_id);
    }
    if (aim == core::Aim::Solve)
        return right;
    for (const QString &wrong : {QStringLiteral("QQ"), QStringLiteral("ZZ"), QStringLiteral("77")})
        if (!core::AnswerBox::isRight(wrong, KorrRules::answerSlots))
            return wrong;
    return QString();
}

// Gives one click for the next arrow, chosen by the number of arrows already shot.
QList<core::PlayStep> TFKorr::arrowSteps(core::Aim aim)
{
    // Five arrows whose rings add up to the target, or five that miss it all.
    static const QList<int> rings45{1, 3, 4, 4, 5};
    static const QList<int> rings100{5, 5, 5, 4, 3};
    const int shot = m_arrows.shots();
    // Failing shots go along the top left, 20 pixels apart: the first at (30, 30), the third at
    // (70, 30).
    if (aim == core::Aim::Fail)
        return {core::PlayStep::click(Image1, QPoint(30 + 20 * shot, 30))};
    // A target of 100 takes the second plan; every other target takes the plan that adds up to 45.
    const QList<int> &plan = m_arrows.target() == 100 ? rings100 : rings45;
    // A shot beyond the plan's five aims at ring 6.
    const int ring = plan.value(shot, 6);
    // Aims at the middle of the ring: the inner radius is the previous ring's, or 0 for ring 1.
    const int inner = ring == 1 ? 0 : KorrRules::rings()[std::size_t(ring - 2)].below;
    const int outer = KorrRules::rings()[std::size_t(ring - 1)].below;
    const double d = (inner + outer) / 2.0;
    // Round the ring, so that no two arrows land on one spot.
    const double angle = 0.4 + shot * 1.3;
    // Shot 0 aims at 0.4 radians from the centre, shot 1 at 1.7 and shot 2 at 3.0.
    const QPoint at = m_centre + QPoint(int(std::lround(d * std::cos(angle))), int(std::lround(d * std::sin(angle))));
    return {core::PlayStep::click(Image1, at)};
}

// The steps that play the open riddle one move at a time; none once the riddle is finished or the
// screen is hidden.
QList<core::PlayStep> TFKorr::nextSteps(core::Aim aim)
{
    if (finished() || gameState().roomFinished != 0 || !isVisible())
        return {};
    switch (m_row.answer) {
    case KorrAnswer::Arrows:
        return arrowSteps(aim);
    case KorrAnswer::ClickSquare: {
        // Solve clicks the middle of the square; every other aim clicks (20, 20) in MB1.
        const QPoint inside = KorrRules::romSquare().center();
        return {core::PlayStep::click(MB1, aim == core::Aim::Solve ? inside : QPoint(20, 20))};
    }
    case KorrAnswer::Chests:
        // First hear what the middle chest says.
        if (!Memo1->isVisible() || !Memo1->toPlainText().startsWith(QLatin1String("B:"))) {
            // chestRegion is in form coordinates; MB1's position is taken off, the reverse of
            // MB1MouseDown.
            const QPoint middle = KorrRules::chestRegion(2).center() - MB1->pos();
            return {core::PlayStep::click(MB1, middle)};
        }
        break;
    case KorrAnswer::Typed:
        break;
    }
    // Nothing is typed over an answer already in the box.
    if (!ESvar->text().isEmpty())
        return {};
    const QString answer = typedAnswer(aim);
    if (answer.isEmpty())
        return {};
    // The answer is typed and then Return pressed, which ESvarKeyDown turns into judge().
    return {core::PlayStep::type(ESvar, answer), core::PlayStep::press(ESvar, Qt::Key_Return)};
}

// Makes the screen for a corridor id, lays it out and shows it; gives nullptr when the screen is
// gone after the text is loaded.
TFKorr *korr(const QString &id)
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    gs.ruleTextId = id;
    auto *screen = new TFKorr(id);
    usual.showPanels();
    gs.currentScreen = screen;
    core::markCorridor(screen);
    screen->LSvar->setCaption(QString());
    gs.roomFinished = 0;
    // "down" until the riddle is solved, so a screen closed with no verdict leaves downwards.
    gs.exitDirection = QStringLiteral("down");
    // The room before may have taken digits only; the riddles want words.
    gs.lettersAllowed = 1;
    // A black face first, before setUp shows the corridor's picture.
    screen->MB1->loadPicture1(usual.picturePath(QStringLiteral("bblack")));
    QPointer<TFKorr> alive(screen);
    // This sets gs.textCursor to the section of this id that setUp reads; the screen may be freed
    // meanwhile, which the check below catches.
    usual.loadText(QStringLiteral("Korr.txt"), id);
    if (!alive)
        return nullptr;
    screen->setUp();
    screen->show();
    return screen;
}

} // namespace shell
