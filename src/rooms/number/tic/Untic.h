#pragma once
#include "rooms/kit/RoomForm.h"
#include "rooms/number/tic/TicRules.h"

#include <QPixmap>
#include <QStringList>
#include <array>

namespace platform {
class Edit;
class Image;
class Label;
class Panel;
class Timer;
} // namespace platform

namespace rooms {

// Three in a row against the computer, with moving pieces: a won game leads up, a lost
// one down, and a game that runs out of moves is a draw: a fresh board at once, and the
// third draw leads up as well.
class TFTic : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFTic(int level);

    // The room's entry (the room table's opener; the room names its own rules): the
    // rules screen, a fresh room at the level, the first game. The room frees itself
    // when it closes.
    static TFTic *Rum(int level);

    TicRules &rules() { return m_rules; }
    const TicRules &rules() const { return m_rules; }
    int draws() const { return m_draws; }
    // The computer is thinking over its move: no click counts.
    bool thinking() const;
    // A drawn game's line is showing before the next game.
    bool betweenGames() const { return m_betweenGames; }
    platform::Panel *cellPanel(int c) const { return m_panels[std::size_t(c - 1)]; }
    platform::Image *cellImage(int c) const { return m_images[std::size_t(c - 1)]; }
    // The picture shown for each kind of cell (empty, computer, pupil, lifted).
    const QPixmap &pieceFor(int value) const;
    // Shows the board and the moves left as the rules object holds them.
    void showBoard();

    // Handlers, named after the events they serve.
    void ImageMouseDown(int c, platform::MouseButton button);
    void Image1MouseUp();
    void MESvarKeyDown(int &key, platform::ShiftState shift);
    void MESvarKeyPress(QChar &key);
    void TThinkTimer();
    void leave();

    // A pupil who weighs every move: never loses on Aim::Solve (three draws lead up too),
    // and hands the computer its line on Aim::Fail.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;

private:
    void setUp();
    void newGame();
    void startThinking();
    QString text(int k) const { return m_texts.value(k); }

    TicRules m_rules;
    int m_draws = 0;
    int m_game = 0; // counts the games, so that a pause knows whether its game is still on
    bool m_betweenGames = false;
    QStringList m_texts; // the room's lines of the games file, L0..L6
    std::array<QPixmap, 4> m_pieces; // empty, computer, pupil, lifted

    platform::Image *IBack = nullptr;
    platform::Label *LRumsnamn = nullptr;
    platform::Label *LGrad = nullptr;
    platform::Label *LnGrad = nullptr;
    platform::Label *LLika = nullptr;
    platform::Label *LnLika = nullptr;
    platform::Label *LDrag = nullptr;
    platform::Label *LnDrag = nullptr;
    platform::Panel *Panel10 = nullptr;
    std::array<platform::Panel *, 9> m_panels{};
    std::array<platform::Image *, 9> m_images{};
    platform::Label *LQuest = nullptr;
    platform::Edit *MESvar = nullptr;
    platform::Timer *TThink = nullptr;
};

} // namespace rooms
