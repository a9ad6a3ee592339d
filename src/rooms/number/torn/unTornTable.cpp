// The table mode of the disc-tower room: beside the practice towers, a panel where the
// pupil writes the fewest moves for 1 to 10 discs, row by row.
#include "rooms/number/torn/unTorn.h"

#include "controls/Hemibtn.h"
#include "controls/LblEffct.h"
#include "controls/Mbox.h"
#include "core/GameState.h"
#include "core/SystemSettings.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Layout.h"

#include <QPointer>
#include <QTimer>

#include <utility>

namespace rooms {

using namespace platform;
using core::gameState;

namespace {
const QString casual = QStringLiteral("DomCasual BT");
const QColor ink(40, 26, 16);
const QColor inkRed(142, 27, 27);
const QColor cellPaper(250, 244, 226);
const QColor discPaper(226, 204, 150);
const QColor okGreen(0, 128, 0);
const QColor faultRed(255, 0, 0);
const QColor gold(236, 190, 80);
const QColor red(255, 0, 0);

// Where the panel stands on the stage (over the tower's counters, which rest while the
// table shows), and the grid inside it. The grid's columns are
// wider than on the small screens the room was first drawn for, so that a ten-year-old
// reads the numbers at a glance.
constexpr QRect tablePlace(232, 40, 408, 420);
constexpr int gridTop = 100;
constexpr int rowHeight = 26;
constexpr int discLeft = 50;
constexpr int discWidth = 80;
constexpr int cellLeft = discLeft + discWidth;
constexpr int cellWidth = 90;
// The marks stand 25 pixels right of the grid, 50 wide.
constexpr int markLeft = cellLeft + cellWidth + 25;
constexpr int markWidth = 50;

// The lines of the room's text block that the table uses.
constexpr int headingLine = 4;
constexpr int showTableLine = 5;
constexpr int backLine = 6;
constexpr int numberOfLine = 7;
constexpr int discsLine = 8;
constexpr int movesLine = 9;
constexpr int faultsLine = 10;
constexpr int allRightLine = 13;
constexpr int tooManyFaultsLine = 14;
} // namespace

void TFTorn::buildTable()
{
    const FontStyle heading{casual, 24, true};
    const FontStyle small{casual, 18};
    const FontStyle headings{casual, 16};
    const FontStyle cell{QStringLiteral("Arial"), 17, true};
    const FontStyle mark{QStringLiteral("Comic Sans MS"), 20, true};
    const QColor none = Qt::transparent;
    buildLayout(this, {
        {"LVisaTab", Kind::Custom, QRect(346, 170, 236, 32), QString(), {casual, 24}, gold, none, nullptr, LVisaTab},
        {"BTabell", Kind::Custom, QRect(590, 170, 36, 36), QString(), {}, Qt::white, none, nullptr, BTabell},
        {"PTabell", Kind::Panel, tablePlace, QString(), {}, ink, Qt::black, nullptr, PTabell},
        {"MBox", Kind::Custom, QRect(0, 0, tablePlace.width(), tablePlace.height()), QString(), {}, Qt::white, none,
         "PTabell", MBox},
        {"LMinsta", Kind::Label, QRect(16, 10, 376, 34), QString(), heading, inkRed, none, "PTabell", LMinsta},
        {"Lantal1", Kind::Label, QRect(discLeft - 5, 52, discWidth + 10, 22), QString(), headings, ink, none, "PTabell",
         Lantal1},
        {"LTabBrick", Kind::Label, QRect(discLeft - 5, 74, discWidth + 10, 22), QString(), headings, ink, none,
         "PTabell", LTabBrick},
        {"LAntal2", Kind::Label, QRect(cellLeft + 5, 52, cellWidth + 10, 22), QString(), headings, ink, none, "PTabell",
         LAntal2},
        {"LTabDrag", Kind::Label, QRect(cellLeft + 5, 74, cellWidth + 10, 22), QString(), headings, ink, none,
         "PTabell", LTabDrag},
        // The grid: the disc counts, the pupil's cells and the marks, a row of each for 1 to 10 discs.
        {"StringGrid1Discs", Kind::Edit, QRect(discLeft, gridTop, discWidth, rowHeight), QString(), cell, ink,
         discPaper, "PTabell", m_discCells, Rows{TornTable::rowCount, 0, rowHeight}},
        {"StringGrid1Cell", Kind::Edit, QRect(cellLeft, gridTop, cellWidth, rowHeight), QString(), cell, ink,
         cellPaper, "PTabell", m_cells, Rows{TornTable::rowCount, 0, rowHeight}},
        {"LMark", Kind::Label, QRect(markLeft, gridTop, markWidth, rowHeight), QString(), mark, faultRed, none,
         "PTabell", m_marks, Rows{TornTable::rowCount, 0, rowHeight}},
        {"LAntalFel", Kind::Label, QRect(16, 366, 220, 24), QString(), small, ink, none, "PTabell", LAntalFel},
        {"LnFel", Kind::Label, QRect(242, 366, 40, 24), QStringLiteral("0"), small, faultRed, none, "PTabell", LnFel},
        {"LResult", Kind::Label, QRect(16, 392, 320, 24), QString(), small, inkRed, none, "PTabell", LResult},
        {"BTorn", Kind::Custom, QRect(334, 130, 36, 36), QString(), {}, Qt::white, none, "PTabell", BTorn},
        {"LTestaTorn", Kind::Label, QRect(302, 170, 100, 90), QString(), small, ink, none, "PTabell", LTestaTorn},
    });
    LVisaTab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (THemisphereButton *b : {BTabell, BTorn}) {
        b->setFaceColor(gold);
        b->setCursor(Qt::PointingHandCursor);
    }
    LMinsta->setAlignment(Qt::AlignCenter);
    for (Label *l : {Lantal1, LTabBrick, LAntal2, LTabDrag})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    LAntalFel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LResult->setAlignment(Qt::AlignCenter);
    LTestaTorn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LTestaTorn->setWordWrap(true);
    for (int r = 0; r < TornTable::rowCount; ++r) {
        Edit *disc = m_discCells[std::size_t(r)];
        disc->setText(QString::number(r + 1));
        disc->setAlignment(Qt::AlignCenter);
        disc->setReadOnly(true);
        disc->setFocusPolicy(Qt::NoFocus);
        disc->setContextMenuPolicy(Qt::NoContextMenu);
        Edit *box = m_cells[std::size_t(r)];
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(4); // 1023 moves for ten discs
        box->setContextMenuPolicy(Qt::NoContextMenu);
        connect(box->events(), &InputEvents::keyDown, this,
                [this, r](int &key, ShiftState shift) { StringGrid1KeyDown(r, key, shift); });
        // Only digits go into a cell; letters only while a master answer stands (test mode).
        connect(box->events(), &InputEvents::keyPress, this, [](QChar &key) {
            const bool letter = key.isLetter() && !gameState().masterAnswer.isEmpty();
            if (!key.isNull() && !key.isDigit() && !letter)
                key = QChar();
        });
        connect(box->events(), &InputEvents::enter, this, [this, r] { StringGrid1SelectCell(r); });
        m_marks[std::size_t(r)]->setAlignment(Qt::AlignCenter);
    }
    MBox->setColor(Qt::black);
    MBox->setTransformType(ttFade);
    MBox->setSpeed(100);
    PTabell->hide();
    LVisaTab->setVisible(m_tableMode);
    BTabell->setVisible(m_tableMode);
    connect(BTabell, &THemisphereButton::mouseUp, this, [this] { BTabellMouseUp(); });
    connect(BTorn, &THemisphereButton::mouseUp, this, [this] { BTornMouseUp(); });
}

void TFTorn::placeTableTexts()
{
    LVisaTab->setCaption(m_lines[showTableLine]);
    LMinsta->setCaption(m_lines[headingLine]);
    Lantal1->setCaption(m_lines[numberOfLine]);
    LAntal2->setCaption(m_lines[numberOfLine]);
    LTabBrick->setCaption(m_lines[discsLine]);
    LTabDrag->setCaption(m_lines[movesLine]);
    LAntalFel->setCaption(m_lines[faultsLine]);
    LTestaTorn->setCaption(m_lines[backLine]);
    if (m_tableMode)
        MBox->loadPicture2(core::usual().picturePath(QStringLiteral("zartabell")));
}

bool TFTorn::tableShown() const { return PTabell->isVisible(); }

void TFTorn::BTabellMouseUp()
{
    if (!m_tableMode || finished() || tableShown())
        return;
    QPointer<TFTorn> self(this);
    // A disc in the air goes home before the tower is left for the table.
    settleRing();
    if (m_rules.lifted())
        aktiv(m_rules.source());
    m_dragging = false;
    EBricks->hide();
    LVisaTab->hide();
    BTabell->hide();
    for (QWidget *w : PTabell->findChildren<QWidget *>())
        if (w != MBox)
            w->hide();
    PTabell->show();
    PTabell->raise();
    if (MBox->imageShown() == 1)
        MBox->SwitchPicture();
    if (!self || isClosing())
        return;
    for (QWidget *w : PTabell->findChildren<QWidget *>())
        w->show();
    // The pupil goes on in the first row not yet judged.
    int row = 0;
    while (row < TornTable::rowCount - 1 && m_table.mark(row) == TornTable::Mark::Right)
        ++row;
    setFocusProxy(tableCell(row));
    tableCell(row)->setFocus();
}

void TFTorn::BTornMouseUp()
{
    if (!tableShown() || finished())
        return;
    PTabell->hide();
    LVisaTab->show();
    BTabell->show();
    EBricks->show();
    m_row = -1;
    setFocusProxy(EFing);
    EFing->setFocus();
}

void TFTorn::StringGrid1KeyDown(int row, int &key, ShiftState shift)
{
    QPointer<TFTorn> self(this);
    core::usual().globalKey(key, shift);
    if (!self || isClosing() || finished()) {
        key = 0;
        return;
    }
    switch (key) {
    case vk::Return:
        key = 0;
        judgeRow(row);
        // On to the next row once this one is right; a wrong row is written again.
        if (self && !finished() && row + 1 < TornTable::rowCount && m_table.mark(row) == TornTable::Mark::Right)
            tableCell(row + 1)->setFocus();
        break;
    case vk::Up:
    case vk::Down: {
        const int to = row + (key == vk::Up ? -1 : 1);
        key = 0;
        if (to >= 0 && to < TornTable::rowCount)
            tableCell(to)->setFocus();
        break;
    }
    default:
        break;
    }
}

void TFTorn::StringGrid1SelectCell(int row)
{
    // Leaving a row for another judges the row left behind.
    const int left = std::exchange(m_row, row);
    if (left >= 0 && left != row)
        judgeRow(left);
}

void TFTorn::judgeRow(int row)
{
    const QString typed = tableCell(row)->text().trimmed();
    if (finished() || m_table.mark(row) == TornTable::Mark::Right || typed.isEmpty())
        return;
    const TornTable::Mark mark = m_table.judge(row, typed.toUpper(), gameState().masterAnswer);
    core::usual().playEffect(QStringLiteral("next"));
    Label *label = tableMark(row);
    if (mark == TornTable::Mark::Right) {
        // A right row keeps what it was judged on.
        tableCell(row)->setReadOnly(true);
        label->setColor(okGreen);
        label->setCaption(QStringLiteral("ok"));
        gameState().correctCount = qint16(m_table.right());
        if (m_table.allRight())
            tableOver(m_lines[allRightLine]);
        return;
    }
    // The wrong number goes, so that leaving the row does not judge it twice.
    tableCell(row)->clear();
    label->setColor(faultRed);
    label->setCaption(QStringLiteral("-"));
    LnFel->setCaption(QString::number(m_table.faults()));
    if (m_table.tooManyFaults())
        tableOver(m_lines[tooManyFaultsLine]);
}

void TFTorn::tableOver(const QString &line)
{
    // The table is the end of the visit, right or wrong: the tower room cannot be failed.
    finish(QStringLiteral("up"));
    showQuest(line, red);
    LResult->setCaption(line);
    for (Edit *box : m_cells)
        box->setReadOnly(true);
    QPointer<TFTorn> self(this);
    QTimer::singleShot(0, this, [self] {
        if (kit::roomGone(self))
            return;
        if (!self->wait(1))
            return;
        self->leave();
    });
}

QList<core::PlayStep> TFTorn::tableSteps(core::Aim aim)
{
    if (!tableShown())
        return {core::PlayStep::click(BTabell, BTabell->rect().center())};
    for (int r = 0; r < TornTable::rowCount; ++r) {
        if (m_table.mark(r) == TornTable::Mark::Right)
            continue;
        const int value = aim == core::Aim::Solve ? TornTable::expected(r) : TornTable::expected(r) + 1;
        return {core::PlayStep::type(tableCell(r), QString::number(value)),
                core::PlayStep::press(tableCell(r), Qt::Key_Return)};
    }
    return {};
}

} // namespace rooms
