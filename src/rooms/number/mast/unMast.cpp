#include "rooms/number/mast/unMast.h"

#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Layout.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextOption>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {

const QString casual = QStringLiteral("DomCasual BT");
const QString head = QStringLiteral("Head");
const QString merlin = QStringLiteral("Merlin");
const FontStyle numberFont{head, 22, true};
// The headings are two short lines each over narrow columns: the narrow face.
const FontStyle captionFont{head, 17, true};
const QColor ink(40, 26, 16);
const QColor silver(192, 192, 192);
const QColor fullInk(0, 110, 40);   // digits in the right place
const QColor digitInk(150, 40, 20); // digits only in the code
const QColor ochre(150, 60, 40);
const QColor green(0, 128, 0);
const QColor red(255, 0, 0);

// The rows of the fifteen guesses: the first box stands a little apart, the others
// follow 24 pixels apart, as the lines of the three lists do.
constexpr int lineHeight = 24;
constexpr int firstTop = 94;
int editTop(int i) { return i == 1 ? firstTop : 122 + (i - 2) * lineHeight; }

// The slab the guesses are written on, over the room's wall picture: a papyrus sheet
// framed in gold, its rows ruled, and a dark lintel for the room's name. It takes no
// mouse input, so the picture under it still sees the mouse.
class CodeTablet : public QWidget {
public:
    explicit CodeTablet(QWidget *parent = nullptr) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    static constexpr QRect sheet{84, 44, 522, 428};

protected:
    // Drawn once: the room slides away with a repaint at every step.
    void paintEvent(QPaintEvent *) override
    {
        if (m_drawn.size() != size()) {
            m_drawn = QPixmap(size());
            m_drawn.fill(Qt::transparent);
            QPainter p(&m_drawn);
            draw(p);
        }
        QPainter(this).drawPixmap(0, 0, m_drawn);
    }

private:
    void draw(QPainter &p)
    {
        p.setRenderHint(QPainter::Antialiasing);
        // The lintel with the room's name.
        QLinearGradient lintel(0, 0, 0, 44);
        lintel.setColorAt(0, QColor(14, 11, 9));
        lintel.setColorAt(1, QColor(30, 22, 15));
        p.fillRect(QRect(0, 0, 640, 44), lintel);
        p.fillRect(QRect(0, 41, 640, 2), QColor(150, 108, 30));
        p.fillRect(QRect(0, 43, 640, 1), QColor(224, 176, 64));
        // The sheet: papyrus with its fibres running across and down.
        const QRectF s(sheet);
        QLinearGradient paper(s.topLeft(), s.bottomRight());
        paper.setColorAt(0, QColor(242, 230, 194));
        paper.setColorAt(1, QColor(226, 208, 162));
        p.setPen(QPen(QColor(150, 108, 30), 3));
        p.setBrush(paper);
        p.drawRoundedRect(s.adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
        p.setPen(QPen(QColor(190, 160, 110, 60), 1));
        for (double y = s.top() + 7; y < s.bottom() - 4; y += 5)
            p.drawLine(QPointF(s.left() + 4, y), QPointF(s.right() - 4, y));
        p.setPen(QPen(QColor(190, 160, 110, 40), 1));
        for (double x = s.left() + 9; x < s.right() - 4; x += 11)
            p.drawLine(QPointF(x, s.top() + 4), QPointF(x, s.bottom() - 4));
        // The heading's register, ruled in red ochre, and a faint line under each row.
        p.setPen(QPen(QColor(150, 60, 40, 170), 1.5));
        p.drawLine(QPointF(s.left() + 8, 90), QPointF(s.right() - 8, 90));
        p.setPen(QPen(QColor(150, 60, 40, 55), 1));
        for (int i = 1; i < MastRules::maxGuesses; ++i) {
            const double y = editTop(i + 1) - 2.5;
            p.drawLine(QPointF(s.left() + 30, y), QPointF(s.right() - 30, y));
        }
        // The column of the secret: a cartouche round the boxes.
        p.setPen(QPen(QColor(150, 108, 30, 150), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(204, 58, 62, 406), 12, 12);
    }

    QPixmap m_drawn;
};

// A list of one number per row, each row exactly as high as a guess's row: the list
// lays its lines out by its font alone, so the font takes the size whose lines are
// 24 pixels high (the largest below, should no size give that).
void fitRows(Memo *memo)
{
    QFont font = memo->font();
    int best = font.pixelSize();
    for (int size = 30; size >= 12; --size) {
        font.setPixelSize(size);
        memo->setFont(font);
        memo->setPlainText(QStringLiteral("0"));
        const qreal height =
            memo->document()->documentLayout()->blockBoundingRect(memo->document()->firstBlock()).height();
        if (height <= lineHeight) {
            best = size;
            break;
        }
    }
    font.setPixelSize(best);
    memo->setFont(font);
    memo->clear();
    QTextOption centred = memo->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    memo->document()->setDefaultTextOption(centred);
}

} // namespace

TFMast::TFMast(int length) : RoomForm(QStringLiteral("TFMast")), m_rules(length)
{
    setCaption(QStringLiteral("Master Mind"));
    setFont(makeFont(numberFont));
    const QColor none = Qt::transparent;
    CodeTablet *tablet = nullptr;
    buildLayout(this, {
        {"Image1", Kind::Image, QRect(0, 0, 640, 480), QString(), numberFont, Qt::white, none, nullptr, Image1},
        {"Tablet", Kind::Custom, QRect(0, 0, 640, 480), QString(), numberFont, Qt::white, none, nullptr, tablet},
        {"LRumsnamn", Kind::Label, QRect(70, 4, 500, 36), QString(), {merlin, 27, true}, red, none, nullptr, LRumsnamn},
        {"LnGiss", Kind::Label, QRect(96, 50, 100, 38), QString(), captionFont, ink, none, nullptr, LnGiss},
        {"LX", Kind::Label, QRect(212, 62, 50, 26), QString(), numberFont, ochre, none, nullptr, LX},
        {"Lnhelt", Kind::Label, QRect(286, 48, 130, 38), QString(), captionFont, fullInk, none, nullptr, Lnhelt},
        {"LnSiff", Kind::Label, QRect(424, 48, 170, 38), QString(), captionFont, digitInk, none, nullptr, LnSiff},
        {"Memo1", Kind::Memo, QRect(124, firstTop, 45, 26), QString(), numberFont, ink, none, nullptr, Memo1},
        {"Memo2", Kind::Memo, QRect(338, firstTop + 1, 27, 26), QString(), numberFont, fullInk, none, nullptr, Memo2},
        {"Memo3", Kind::Memo, QRect(454, firstTop + 1, 110, 26), QString(), numberFont, digitInk, none, nullptr, Memo3},
        {"Edit", Kind::Edit, QRect(212, firstTop, 32, 23), QString(), numberFont, silver, Qt::black, nullptr, m_edits,
         Rows{15, 0, lineHeight}},
        {"LLast", Kind::Label, QRect(2, 434, 118, 28), QString(), {casual, 18, true}, QColor(248, 220, 128),
         QColor(142, 27, 27), nullptr, LLast},
        {"LLeave", Kind::Label, QRect(52, 52, 529, 41), QString(), {casual, 26, true}, green, none, nullptr, LLeave},
        {"ETest", Kind::Edit, QRect(28, 394, 40, 23), QString(), numberFont, Qt::black, Qt::white, nullptr, ETest},
        {"PBStab", Kind::Button, QRect(544, 386, 0, 25), QString(), numberFont, Qt::black, none, nullptr, PBStab},
    });
    Tablet = tablet;
    Image1->setStretch(true);
    LRumsnamn->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    for (Label *l : {LnGiss, Lnhelt, LnSiff}) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        l->setWordWrap(true);
    }
    LX->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    LLast->setAlignment(Qt::AlignCenter);
    LLast->hide();
    LLeave->setAlignment(Qt::AlignCenter);
    LLeave->hide();
    ETest->hide();
    ETest->setFocusPolicy(Qt::NoFocus);
    PBStab->setFocusPolicy(Qt::NoFocus);
    for (Memo *memo : {Memo1, Memo2, Memo3}) {
        memo->setFrameStyle(QFrame::NoFrame);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->document()->setDocumentMargin(0);
        memo->viewport()->setAutoFillBackground(false);
        memo->setAttribute(Qt::WA_TranslucentBackground);
        memo->setEnabled(false);
        fitRows(memo);
    }
    Memo1->setColors(ink, Qt::transparent);
    Memo2->setColors(fullInk, Qt::transparent);
    Memo3->setColors(digitInk, Qt::transparent);
    for (int i = 1; i <= MastRules::maxGuesses; ++i) {
        Edit *e = m_edits[std::size_t(i - 1)];
        e->move(212, editTop(i));
        e->setFrame(false);
        e->setAlignment(Qt::AlignCenter);
        e->hide();
        connect(e->events(), &InputEvents::keyDown, this, &TFMast::Edit1KeyDown);
        connect(e->events(), &InputEvents::keyPress, this, &TFMast::Edit1KeyPress);
    }
    connect(Image1->events(), &InputEvents::mouseMove, this, &TFMast::Image1MouseMove);
}

TFMast *TFMast::OpenMastRoom(const QString &id, int length)
{
    kit::RoomForm::showRoomRules(id);
    auto *room = new TFMast(length);
    room->setUp();
    room->showRoom();
    room->ChangeAktEdit();
    return room;
}

void TFMast::setUp()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    beginRoom();
    Image1->loadPicture(usual.picturePath(QStringLiteral("zar305")));
    g = 0;
    LRumsnamn->setCaption(gs.roomTitle);
    // The lines are kept: the rules and help screens read the text files in between.
    if (usual.loadText(QStringLiteral("games.txt"), QStringLiteral("RTmast"))) {
        for (int k = 0; k <= 3; ++k)
            m_texts << usual.textLine(gs.textCursor + k);
    }
    if (usual.loadText(QStringLiteral("geom.txt"), QStringLiteral("RTleave"))) {
        for (int k = 0; k <= 2; ++k)
            m_leave << usual.textLine(gs.textCursor + k);
    }
    LnGiss->setCaption(m_texts.value(0));
    Lnhelt->setCaption(m_texts.value(1));
    LnSiff->setCaption(m_texts.value(2));
    LLast->setCaption(m_texts.value(3));
    addLine(Memo1, 0, QStringLiteral("1"));
    LX->setCaption(QString(m_rules.length(), QLatin1Char('X')));
    // Guesses are digits; the test mode's one-letter code opens the boxes to letters.
    gs.lettersAllowed = 0;
    m_rules.draw();
    ETest->setText(m_rules.code());
}

Edit *TFMast::edit(int i) const
{
    return i >= 1 && i <= MastRules::maxGuesses ? m_edits[std::size_t(i - 1)] : nullptr;
}

void TFMast::ChangeAktEdit()
{
    // An earlier guess stays on the sheet as it was scored: it can no longer be edited.
    if (aktEdit) {
        aktEdit->setReadOnly(true);
        aktEdit->setFocusPolicy(Qt::NoFocus);
    }
    aktEdit = m_edits[std::size_t(g)];
    aktEdit->setMaxLength(m_rules.length());
    aktEdit->resize(14 * m_rules.length() + 4, aktEdit->height());
    aktEdit->show();
    // Screens that give the focus back to the room (rules, help, map) reach the open box.
    setFocusProxy(aktEdit);
    aktEdit->setFocus();
}

void TFMast::Edit1KeyPress(QChar &key)
{
    if (key == QChar(13) || key == QChar(10)) {
        key = QChar();
        return;
    }
    if (finished()) {
        key = QChar();
        return;
    }
    if (!MastRules::charAllowed(key, gameState().lettersAllowed != 0))
        key = QChar();
    else
        key = key.toLower();
}

void TFMast::Edit1KeyDown(int &key, ShiftState shift)
{
    if (finished()) {
        key = 0; // the room is over: its last seconds only wait
        return;
    }
    QPointer<TFMast> self(this);
    core::usual().globalKey(key, shift);
    if (!self || finished())
        return;
    if (key != vk::Return)
        return;
    key = 0;
    // Only the open box scores, and only a whole guess.
    const auto *from = qobject_cast<const InputEvents *>(sender());
    if ((from && from->widget() != aktEdit) || aktEdit->text().size() != m_rules.length() || gameState().roomFinished != 0)
        return;
    core::usual().playEffect(QStringLiteral("next"));
    scoreGuess();
}

void TFMast::scoreGuess()
{
    const MastScore score = m_rules.guess(aktEdit->text());
    addLine(Memo2, g, QString::number(score.full));
    addLine(Memo3, g, QString::number(score.digitOnly));
    if (m_rules.over()) {
        endGame();
        return;
    }
    ++g;
    for (Memo *memo : {Memo1, Memo2, Memo3})
        memo->resize(memo->width(), Memo1->height() + (memo == Memo1 ? lineHeight : 0));
    addLine(Memo1, g, QString::number(g + 1));
    ChangeAktEdit();
    if (g == MastRules::maxGuesses - 1)
        LLast->show();
}

void TFMast::addLine(Memo *memo, int line, const QString &text)
{
    QStringList lines = memo->lines();
    while (lines.size() <= line)
        lines << QString();
    lines[line] = text;
    memo->setLines(lines);
}

void TFMast::endGame()
{
    aktEdit->setReadOnly(true);
    setFocusProxy(nullptr);
    LLast->hide();
    for (QWidget *w : {static_cast<QWidget *>(LnGiss), static_cast<QWidget *>(LX), static_cast<QWidget *>(Lnhelt),
                       static_cast<QWidget *>(LnSiff)})
        w->hide();
    const QString exit = m_rules.exitWord();
    finish(exit);
    if (exit == QLatin1String("up")) {
        LLeave->setCaption(m_leave.value(0));
        core::usual().playEffect(QStringLiteral("knock"));
    } else if (exit == QLatin1String("left")) {
        LLeave->setCaption(m_leave.value(1));
    } else {
        LLeave->setCaption(m_leave.value(2));
    }
    LLeave->show();
    leave(2);
}

void TFMast::roomClosing()
{
    setFocusProxy(nullptr);
    for (Edit *e : m_edits)
        e->setReadOnly(true);
}

void TFMast::Image1MouseMove()
{
    // The side panel's highlight bar goes out of sight while the mouse is over the room.
    hideSidePanelBar(500);
}

QList<MastGuess> TFMast::shownGuesses() const
{
    QList<MastGuess> shown;
    const QStringList full = Memo2->lines();
    const QStringList only = Memo3->lines();
    for (int i = 0; i < std::min<qsizetype>(full.size(), only.size()); ++i) {
        const Edit *e = m_edits[std::size_t(i)];
        if (full[i].isEmpty())
            continue;
        shown.append({e->text(), {full[i].toInt(), only[i].toInt()}});
    }
    return shown;
}

QList<core::PlayStep> TFMast::nextSteps(core::Aim aim)
{
    if (finished() || !aktEdit || !aktEdit->isVisible() || !aktEdit->hasFocus() || !aktEdit->text().isEmpty())
        return {};
    QString guess;
    if (aim == core::Aim::Solve) {
        guess = MastRules::consistentGuess(m_rules.length(), shownGuesses());
    } else {
        // Every digit where it cannot be: never broken, never one short.
        const QString &code = m_rules.code();
        for (int i = 0; i < code.size(); ++i)
            guess += QChar(char('0' + (code[i].digitValue() + 1 + (g + i) % 9) % 10));
    }
    if (guess.isEmpty())
        return {};
    return {core::PlayStep::type(aktEdit, guess), core::PlayStep::press(aktEdit, Qt::Key_Return)};
}

} // namespace rooms
