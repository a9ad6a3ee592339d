#include "rooms/number/chiff/Unchiff.h"

#include "core/AnswerWords.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"
#include "platform/Layout.h"
#include "platform/Random.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {
const QString merlin = QStringLiteral("Merlin");
const QString times = QStringLiteral("Times New Roman");
const FontStyle titleFont{merlin, 32, true};
const FontStyle numbersFont{merlin, 35, true};
const FontStyle charFont{merlin, 32, true};
const FontStyle triesFont{times, 24, false};

QColor colourNumber(int value) { return windowsColor(unsigned(value)); }
// The placeholder line starts gold and moves on with every letter found (the step is
// added to the whole colour value, so green carries into blue).
constexpr int charColour = 4764897;
constexpr int hitStep = 13056;
constexpr int triesColour = 3832391;
const QColor endRed(255, 0, 0);
// The numbers stand on the unrolled part of the picture's scroll (x 114 to 618).
constexpr int numbersWidth = 488;

// Letters a pupil who wants to lose tries, the rare ones first.
const QString rareLetters = QStringLiteral("QXZJWVKYFBHPCDMGUTSNRLOIAE");

} // namespace

TFChiff::TFChiff(int level) : RoomForm(QStringLiteral("TFChiff")), m_level(level >= 2 ? 2 : 1)
{
    setCaption(QStringLiteral("Chiffer"));
    const QColor none = Qt::transparent;
    buildLayout(this, {
        {"FX1", Kind::Image, QRect(0, 0, 640, 480), QString(), {}, Qt::white, none, nullptr, FX1},
        {"LRumsNamn", Kind::Label, QRect(124, 232, 400, 37), QString(), titleFont, Qt::black, none, nullptr, LRumsNamn},
        {"LChiff", Kind::Label, QRect(100, 296, 540, 49), QString(), numbersFont, Qt::black, none, nullptr, LChiff},
        {"Panel1", Kind::Panel, QRect(161, 370, 369, 83), QString(), {}, Qt::white, Qt::black, nullptr, Panel1},
        {"LChar", Kind::Label, QRect(4, 4, 361, 42), QString(), charFont, colourNumber(charColour), none, "Panel1",
         LChar},
        {"LTrials", Kind::Label, QRect(4, 48, 262, 30), QString(), triesFont, colourNumber(triesColour), none, "Panel1",
         LTrials},
        {"LnTrials", Kind::Label, QRect(274, 48, 88, 30), QString(), triesFont, colourNumber(triesColour), none,
         "Panel1", LnTrials},
        {"Label1", Kind::Label, QRect(8, 8, 120, 20), QString(), {}, Qt::black, none, nullptr, Label1},
        {"ESvar", Kind::Edit, QRect(0, 0, 0, 0), QString(), {}, Qt::black, none, nullptr, ESvar},
    });
    FX1->setStretch(true);
    Panel1->setBevel(Bevel::Lowered);
    LRumsNamn->setAlignment(Qt::AlignCenter);
    LChiff->setAlignment(Qt::AlignCenter);
    LChar->setAlignment(Qt::AlignCenter);
    LTrials->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LnTrials->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->hide();
    for (Label *l : {LRumsNamn, LChiff, LChar, LTrials, LnTrials})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    LChiff->hide();
    LChar->hide();
    LTrials->hide();
    LnTrials->hide();

    // The box only catches keys: nothing ever stays in it, and it takes no paste.
    ESvar->setFrame(false);
    ESvar->setContextMenuPolicy(Qt::NoContextMenu);
    ESvar->setAttribute(Qt::WA_InputMethodEnabled, true);
    connect(ESvar->events(), &InputEvents::keyDown, this, &TFChiff::ESvarKeyDown);
    connect(ESvar->events(), &InputEvents::keyPress, this, &TFChiff::ESvarKeyPress);
    // Letters made with a dead key (the accents of Icelandic and French) come through
    // the input method, not as a key press.
    connect(ESvar, &QLineEdit::textEdited, this, &TFChiff::ESvarEdited);
    // Installed after the box's own key handling, so it sees the keys first.
    ESvar->installEventFilter(this);
    connect(FX1->events(), &InputEvents::click, this, &TFChiff::FX1Click);
    connect(FX1->events(), &InputEvents::mouseMove, this, &TFChiff::FX1MouseMove);
}

TFChiff *TFChiff::Rum(const QString &id, int level)
{
    kit::RoomForm::showRoomRules(id);
    auto *room = new TFChiff(level);
    room->setUp();
    room->showRoom();
    room->ESvar->setFocus();
    room->speakHint();
    return room;
}

void TFChiff::setUp()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    beginRoom();
    LRumsNamn->setCaption(gs.roomTitle);
    fitLine(LRumsNamn, titleFont.pixelSize, LRumsNamn->width() - 6);
    FX1->loadPicture(usual.picturePath(QStringLiteral("zar116")));
    if (usual.loadText(QStringLiteral("Geom.txt"), gs.ruleTextId.toString()))
        LTrials->setCaption(usual.textLine(gs.textCursor));
    gs.riddleNumber = qint16(ChiffRules::riddleFor(m_level));
    // A language that lacks words of its own plays the English ones rather than none.
    const QString language = core::systemSettings().language;
    const int variants = ChiffRules::variants(language, m_level);
    const int k = platform::Random::instance().between(1, std::max(1, variants));
    core::loadAnswers(gs.riddleNumber, k);
    QString word = gs.acceptedAnswer1.toString();
    if (variants == 0 || word != word.toUpper() || word.trimmed().isEmpty())
        word = core::AnswerWords::answers(QStringLiteral("eng"), gs.riddleNumber, k).value(0);
    poseWord(word);
    setFocusProxy(ESvar);
}

void TFChiff::poseWord(const QString &word)
{
    m_rules.start(word, m_level);
    m_hits = 0;
    Label1->setCaption(word);
    ESvar->clear();
    showTask();
}

void TFChiff::showTask()
{
    LChiff->setCaption(ChiffRules::numbersText(m_rules.word(), m_level));
    fitLine(LChiff, numbersFont.pixelSize, numbersWidth);
    LChar->setCaption(m_rules.placeholders());
    fitLine(LChar, charFont.pixelSize, LChar->width() - 6);
    LChar->setColor(colourNumber(charColour));
    LnTrials->setCaption(QString::number(m_rules.triesLeft()));
    for (Label *l : {LChiff, LChar, LTrials, LnTrials})
        l->show();
}

// A long word at level 2 writes three digits per letter: the line shrinks to fit rather than
// lose its ends or run onto the scroll's rolled ends.
void TFChiff::fitLine(Label *label, int pixels, int width)
{
    QFont f = label->font();
    f.setPixelSize(pixels);
    while (f.pixelSize() > 12 && QFontMetrics(f).horizontalAdvance(label->caption().trimmed()) > width)
        f.setPixelSize(f.pixelSize() - 1);
    label->setFont(f);
}

void TFChiff::speakHint()
{
    core::usual().playEffect(QString(core::systemSettings().language) + QStringLiteral("\\chiff")
                             + QString::number(m_level));
}

bool TFChiff::eventFilter(QObject *watched, QEvent *event)
{
    // A key held down is one guess, not a guess for every repeat.
    if (watched == ESvar && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && static_cast<QKeyEvent *>(event)->isAutoRepeat())
        return true;
    return RoomForm::eventFilter(watched, event);
}

void TFChiff::ESvarKeyDown(int &key, ShiftState shift)
{
    if (finished()) {
        key = 0; // the room is over: its last seconds only wait
        return;
    }
    QPointer<TFChiff> self(this);
    core::usual().globalKey(key, shift);
    if (kit::roomGone(self))
        return;
    ESvar->clear();
}

void TFChiff::ESvarKeyPress(QChar &key)
{
    const QChar typed = key;
    // Nothing stays in the box: each key is a guess of its own or nothing at all.
    key = QChar();
    if (finished() || !ChiffRules::takes(typed))
        return;
    guess(typed);
}

void TFChiff::ESvarEdited(const QString &text)
{
    ESvar->clear();
    if (text.size() != 1 || finished() || !ChiffRules::takes(text.at(0)))
        return;
    guess(text.at(0));
}

void TFChiff::guess(QChar typed)
{
    core::GameState &gs = gameState();
    if (gs.roomFinished != 0 || m_rules.over())
        return;
    const QChar letter = ChiffRules::guessOf(typed);
    gs.answerText = QString(letter);
    const bool master = !gs.masterAnswer.isEmpty() && gs.answerText.toString() == gs.masterAnswer.toString();
    const ChiffGuess g = m_rules.guess(letter, master);
    if (g.hits > 0) {
        core::usual().playEffect(QStringLiteral("efast2"));
        m_hits += g.hits;
        LChar->setColor(colourNumber(charColour + m_hits * hitStep));
    } else {
        core::usual().playEffect(QStringLiteral("nonono"));
    }
    LChar->setCaption(m_rules.placeholders());
    LnTrials->setCaption(QString::number(m_rules.triesLeft()));
    gs.exitDirection = g.solved ? QStringLiteral("up") : QStringLiteral("down");
    if (g.over)
        endGame();
}

void TFChiff::endGame()
{
    const bool won = m_rules.solved();
    finish(won ? QStringLiteral("up") : QStringLiteral("down"));
    // A pupil who did not find the word wants to know what it was.
    if (!won)
        LChar->setCaption(m_rules.wholeLine());
    LChar->setColor(endRed);
    QPointer<TFChiff> self(this);
    if (!wait(2) || kit::roomGone(self))
        return;
    if (won) {
        core::screens().playMovie(QStringLiteral("chiff"), QStringLiteral("Ciphers"), QStringLiteral("zare2c"), 1);
        if (kit::roomGone(self))
            return;
        leave(1);
        return;
    }
    close();
}

void TFChiff::FX1Click()
{
    if (!finished())
        speakHint();
}

void TFChiff::FX1MouseMove()
{
    // The side panel's highlight bar goes out of sight while the mouse is over the room.
    hideSidePanelBar(500);
}

void TFChiff::roomClosing()
{
    setFocusProxy(nullptr);
    ESvar->setReadOnly(true);
}

QList<core::PlayStep> TFChiff::nextSteps(core::Aim aim)
{
    if (finished() || m_rules.over() || !ESvar->hasFocus())
        return {};
    const QString &word = m_rules.word();
    QChar letter;
    if (aim == core::Aim::Solve) {
        // The letter of the first place still hidden, as a pupil who has cracked the code
        // reads it from its number.
        for (int i = 0; i < word.size() && letter.isNull(); ++i)
            if (!m_rules.shown(i))
                letter = word.at(i);
    } else {
        for (QChar c : rareLetters)
            if (!word.contains(c)) {
                letter = c;
                break;
            }
    }
    if (letter.isNull())
        return {};
    return {core::PlayStep::type(ESvar, QString(letter))};
}

} // namespace rooms
