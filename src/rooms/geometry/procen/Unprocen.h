#pragma once
#include "rooms/geometry/procen/ProcenRules.h"
#include "rooms/kit/RoomForm.h"

#include <QPixmap>
#include <QWidget>
#include <array>

class TMediaBox;

namespace platform {
class Button;
class Edit;
class Image;
class Label;
class Panel;
} // namespace platform

namespace core {
class AnswerBox;
}

namespace rooms {

// One tile of the percent grid: a square with a raised edge, black or red.
class ProcenTile : public QWidget {
    Q_OBJECT
public:
    explicit ProcenTile(QWidget *parent = nullptr);
    void setRed(bool red);
    bool red() const { return m_red; }

signals:
    // Every press of the left button: a quick second click changes the tile back.
    void pressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_red = false;
};

// The percent room: a grid of tiles, some red, and six questions about the percent
// of red tiles, three answered by typing and two by colouring tiles.
class TFProcen : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFProcen(int tiles);

    const ProcenRules &rules() const { return m_rules; }
    // Tile n (1..20) of the grid.
    ProcenTile *tile(int n) const { return m_tiles[std::size_t(n - 1)]; }
    // The verdict square of question q (1..6).
    platform::Image *verdict(int q) const { return m_verdictImage[std::size_t(q - 1)]; }
    // Whether the current question has been answered and waits for a key to go on.
    bool answered() const { return m_answered; }

    // Initialisation and the first question, run by OpenProcenRoom.
    void setUp();

    // Handlers, named after the events they serve.
    void PanelClick(int n);
    void ESvarKeyDown(int &key, platform::ShiftState shift);
    void ESvarKeyPress(QChar &key);
    void EReturnKeyDown(int &key, platform::ShiftState shift);
    void EReturnKeyPress(QChar &key);
    // The next question; rett and fel mark the answer of the current one.
    void fraga();
    void rett();
    void fel();
    void leave();

    // A pupil's next step: the answer typed, or the tiles clicked, then Enter; after
    // the verdict, a key for the next question.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;

private:
    void svar();
    void showGrid();
    void showTiles();
    void setFocusTo(QWidget *box);

    ProcenRules m_rules;
    bool m_answered = false;
    QPixmap m_right;
    QPixmap m_wrong;

    std::array<ProcenTile *, ProcenRules::maxTiles> m_tiles{};
    std::array<platform::Panel *, ProcenRules::questionCount> m_verdictPanel{};
    std::array<platform::Image *, ProcenRules::questionCount> m_verdictImage{};
    platform::Image *IBild = nullptr;
    platform::Label *LNamn = nullptr;
    platform::Label *LQuest = nullptr;
    platform::Label *LQuest2 = nullptr;
    platform::Label *LSvar = nullptr;
    platform::Label *LBetyg = nullptr;
    core::AnswerBox *ESvar = nullptr;
    platform::Edit *EReturn = nullptr;
    TMediaBox *MB1 = nullptr;
    platform::Button *PBStab = nullptr;
};

// The way into the room (the room table's opener): tiles is the grid of the first
// three questions. The rule-text id is the room's own, "RTprocen". Returns the room,
// which frees itself when it closes.
TFProcen *OpenProcenRoom(int tiles);

} // namespace rooms
