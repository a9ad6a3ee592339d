#pragma once
#include "rooms/kit/RoomForm.h"
#include "rooms/number/torn/TornRules.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <array>
#include <functional>

class TLabelEffect;
class THemisphereButton;
class TMediaBox;

namespace platform {
class Edit;
class Image;
class Label;
class Panel;
class Timer;
} // namespace platform

namespace rooms {

// The disc-tower room: the tower is rebuilt on the third peg by pressing pegs (or
// dragging a disc from one to another, or keys 1, 2 and 3); the room counts the
// moves, shows the fewest possible and praises a tower built in that many with a
// report. It cannot be failed: once the tower stands, the way leads up.
class TFTorn : public kit::RoomForm {
    Q_OBJECT
public:
    TFTorn(int discs, bool tableMode);

    // The only way in (the room table's opener): the rules for id, then the tower of
    // n discs; tableMode adds the input for the number of discs.
    static TFTorn *Rum(const QString &id, int n, int tableMode);

    const TornRules &rules() const { return m_rules; }
    bool tableMode() const { return m_tableMode; }
    platform::Image *peg(int p) const { return m_pegs[std::size_t(p - 1)]; }
    platform::Image *ring() const { return IRing; }
    // The tower picture a peg shows now.
    QString shownPicture(int p) const { return m_shown[std::size_t(p - 1)]; }
    // True while a disc glides between pegs.
    bool gliding() const;

    // Handlers, named after the events they serve.
    void Torn1MouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void Torn2MouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void Torn3MouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void Torn3MouseMove();
    void EFingKeyDown(int &key, platform::ShiftState shift);
    void EBricksKeyDown(int &key, platform::ShiftState shift);
    void EBricksKeyUp(int &key, platform::ShiftState shift);
    void Image1Click();
    // Acts on peg p: lifts its top disc, or drops the lifted one there.
    void aktiv(int p);
    void leave();

    // Table mode: a panel where the pupil writes the fewest moves for 1 to 10 discs.
    void BTabellMouseUp();
    void BTornMouseUp();
    void StringGrid1KeyDown(int row, int &key, platform::ShiftState shift);
    void StringGrid1SelectCell(int row);
    const TornTable &table() const { return m_table; }
    bool tableShown() const;
    // The answer cell of a table row (0..9) and the mark beside it ("ok", "-" or empty).
    platform::Edit *tableCell(int row) const { return m_cells[std::size_t(row)]; }
    platform::Label *tableMark(int row) const { return m_marks[std::size_t(row)]; }

    // Set-up and reset of the entry.
    void setUp();
    void reset();

    // What a pupil presses next: the pegs of the next move of the shortest way.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lyft();
    void pegPressed(int p, platform::MouseButton button);
    void dragMoved(int p, platform::ShiftState shift, int x, int y);
    void dragReleased(int p, int x, int y);
    int pegAt(QPoint formPoint) const;
    QPixmap picture(const QString &name);
    void showPeg(int p);
    void showQuest(const QString &text, const QColor &colour);
    void towerComplete();
    QPoint hoverPlace(int p) const;
    QPoint slotPlace(int p, int position) const;
    void glide(QList<QPoint> path, std::function<void()> arrived);
    void glideStep();
    void settleRing();
    void buildTable();
    void placeTableTexts();
    void judgeRow(int row);
    void tableOver(const QString &line);
    QList<core::PlayStep> tableSteps(core::Aim aim);

    TornRules m_rules;
    bool m_tableMode;
    bool m_complete = false;
    bool m_dragging = false;
    std::array<QString, 3> m_shown;
    QHash<QString, QPixmap> m_pictures;
    QString m_lines[15];
    QString m_resultLine;

    QList<QPoint> m_path;
    std::function<void()> m_arrived;
    platform::Timer *m_glide = nullptr;

    std::array<platform::Image *, 3> m_pegs{};
    platform::Image *IRing = nullptr;
    platform::Image *Image1 = nullptr;
    TLabelEffect *LRumsNamn = nullptr;
    TLabelEffect *LDragSkylt = nullptr;
    TLabelEffect *LDrag = nullptr;
    TLabelEffect *LLowest = nullptr;
    TLabelEffect *LnLowest = nullptr;
    TLabelEffect *LQuest = nullptr;
    TLabelEffect *LnBricks = nullptr;
    platform::Edit *EFing = nullptr;
    platform::Edit *EBricks = nullptr;

    TornTable m_table;
    int m_row = -1; // the table row being written in
    TLabelEffect *LVisaTab = nullptr;
    THemisphereButton *BTabell = nullptr;
    platform::Panel *PTabell = nullptr;
    TMediaBox *MBox = nullptr;
    platform::Label *LMinsta = nullptr;
    platform::Label *Lantal1 = nullptr;
    platform::Label *LTabBrick = nullptr;
    platform::Label *LAntal2 = nullptr;
    platform::Label *LTabDrag = nullptr;
    platform::Label *LAntalFel = nullptr;
    platform::Label *LnFel = nullptr;
    platform::Label *LResult = nullptr;
    platform::Label *LTestaTorn = nullptr;
    THemisphereButton *BTorn = nullptr;
    std::array<platform::Edit *, TornTable::rowCount> m_discCells{};
    std::array<platform::Edit *, TornTable::rowCount> m_cells{};
    std::array<platform::Label *, TornTable::rowCount> m_marks{};
};

} // namespace rooms
