#pragma once
#include "rooms/kit/RoomForm.h"
#include "rooms/number/mem/MemRules.h"

#include <QMap>
#include <QPixmap>
#include <QStringList>
#include <array>

namespace platform {
class Button;
class Edit;
class Image;
class Label;
class Timer;
} // namespace platform

namespace rooms {

// The pairs game of sums and numbers: 24 cards face down, two turned at a time; a
// pair of equal value leaves the table. All pairs cleared within the tries goes up,
// the tries spent first goes down.
class TFMem : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFMem(int tries);

    // The room's entry (the room table's opener): the rules, a fresh room with its
    // tries, the cards dealt. The room frees itself when it closes.
    static TFMem *Rum(int tries);

    MemRules &rules() { return m_rules; }
    const MemRules &rules() const { return m_rules; }
    // Place p (1..24): its card picture and its face label.
    platform::Image *card(int p) const;
    platform::Label *face(int p) const;
    // A card is turning over (or back): presses wait until it lies still.
    bool turning() const;
    // Shows the table as the rules object holds it (after the deal, or a test's cards).
    void showTable();

    // Handlers, named after the events they serve.
    void ImageMouseDown(int p); // Image1MouseDown .. Image24MouseDown
    void Image1MouseUp();       // shared by all 24 places
    void vend(int p);
    void retta();
    void leave();
    void EDragKeyDown(int &key, platform::ShiftState shift);
    void EDragKeyUp(int &key, platform::ShiftState shift);
    void PBStabKeyDown(int &key, platform::ShiftState shift);
    void PBStabKeyUp(int &key, platform::ShiftState shift);
    void Image6MouseMove();
    void TFlipTimer();

    // A pupil who remembers every card seen and takes a known pair whenever there is
    // one on Aim::Solve; on Aim::Fail one who spends tries on cards known to differ.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;

private:
    void setUp();
    void afterJudging();
    void startFlip(int p, bool toFace);
    void lookAtTable();
    int pickForSolve() const;
    int pickForFail() const;
    QString text(int k) const { return m_texts.value(k); }

    MemRules m_rules;
    QStringList m_texts; // L0 the tries caption, L1 won, L2 lost
    QPixmap m_back;      // the card back, and the turned card under its text
    QPixmap m_turned;
    bool m_released = true;    // the press of the second card has been let go
    bool m_stabPressed = false; // a key went down on PBStab after the room was over

    // The cards turning: place and whether it turns face up; the frame of the turn.
    QList<QPair<int, bool>> m_flips;
    int m_flipFrame = 0;

    // The end-to-end player's memory: the value it worked out for each place seen.
    QMap<int, int> m_seen;

    std::array<platform::Image *, MemRules::places> m_cards{};
    std::array<platform::Label *, MemRules::places> m_faces{};
    platform::Image *IWall = nullptr;
    platform::Label *LRumsNamn = nullptr;
    platform::Label *LTrials = nullptr;
    platform::Label *LRTrials = nullptr;
    platform::Label *LLeave = nullptr;
    platform::Edit *EDrag = nullptr;
    platform::Button *PBStab = nullptr;
    platform::Timer *TFlip = nullptr;
};

} // namespace rooms
