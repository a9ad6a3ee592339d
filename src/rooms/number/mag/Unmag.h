#pragma once
#include "rooms/kit/RoomForm.h"
#include "rooms/number/mag/MagRules.h"

#include <array>

class TLabelEffect;

namespace platform {
class Edit;
class Image;
class Label;
class Panel;
} // namespace platform

namespace rooms {

// The magic-square room: the digits 1 to 9 go into a 3 x 3 square, by keys or from the
// pool beside it, until every row, column and diagonal adds up to the target. It cannot
// be failed: the room stays open until the square is right, then the way leads up.
class TFMag : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFMag(bool secondVariant);

    // Entry after the form exists: picture, title, counters and the empty square.
    void setUp();

    const MagRules &rules() const { return m_rules; }
    platform::Panel *cell(int n) const { return m_cells[std::size_t(n - 1)]; }
    platform::Label *poolLabel(int d) const { return m_pool[std::size_t(d - 1)]; }
    platform::Edit *keyBox() const { return MESvar; }
    platform::Label *infoLabel() const { return LInfo; }
    TLabelEffect *questLabel() const { return LQuest; }

    // The colours of a cell: the selected one, the others, and the fixed one.
    static QColor selectedColour();
    static QColor unselectedColour();
    static QColor fixedColour();

    // Handlers, named after the events they serve.
    void MESvarKeyDown(int &key, platform::ShiftState shift);
    void MESvarKeyUp(int &key, platform::ShiftState shift);
    void MESvarKeyPress(QChar &key);
    void PanelMouseDown(int n);
    void LNrMouseDown(int d);
    void LNr1MouseUp();
    void Image1MouseMove();
    void leave();

    // What a pupil does next: select the cell that needs another digit, then type it.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;

private:
    void place(int digit);
    void check();
    void showCell(int n);
    void showPool();
    void showSelection();

    MagRules m_rules;

    platform::Image *Image1 = nullptr;
    TLabelEffect *LRumsNamn = nullptr;
    platform::Panel *Panel10 = nullptr;
    std::array<platform::Panel *, 9> m_cells{};
    std::array<platform::Label *, 9> m_pool{};
    platform::Edit *MESvar = nullptr;
    platform::Label *LInfo = nullptr;
    TLabelEffect *LQuest = nullptr;
};

// The room's entry operation: the rules, then the square of "RTmag1" (room 33) or of the
// second variant "RTmag2". Returns the room, which frees itself when it closes.
TFMag *OpenMagRoom(const QString &id);

} // namespace rooms
