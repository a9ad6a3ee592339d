#pragma once
#include "rooms/geometry/kkd/KKDRules.h"
#include "rooms/kit/RoomForm.h"

#include <QPixmap>
#include <array>

class QPainter;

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

class PaintBox;
class KKDSight;
class KKDMarker;

// The coordinate room: a coordinate system with whole-numbered grid points and six
// questions, either placing the sight on a named point (room 13) or typing the
// coordinates of a marked point (room 28).
class TFKKD : public kit::RoomForm {
    Q_OBJECT
public:
    explicit TFKKD(KKDKind kind);

    const KKDRules &rules() const { return m_rules; }
    const KKDPlane &plane() const { return m_plane; }
    PaintBox *paintBox() const { return PB1; }
    KKDSight *sight() const { return Sikte; }
    KKDMarker *marker() const { return SVisaRett; }
    platform::Image *verdict(int q) const { return m_verdictImage[std::size_t(q - 1)]; }
    bool answered() const { return m_answered; }
    // Where a grid point is drawn, in the paint box's own pixels.
    QPoint pixelOf(GridPoint p) const { return m_plane.pixelOf(p); }

    // Initialisation and the first question, run by OpenKKDRoom.
    void setUp();

    // Handlers, named after the events they serve.
    void PB1Paint(QPainter &p);
    void PB1MouseDown(int x, int y);
    void ESvarKeyDown(int &key, platform::ShiftState shift);
    void EReturnKeyDown(int &key, platform::ShiftState shift);
    void EReturnKeyPress(QChar &key);
    void fraga();
    void rett();
    void fel();
    void leave();

    // A pupil's next step: the point clicked or its coordinates typed, then Enter;
    // after the verdict, a key for the next question.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;

private:
    void svar();
    void placeSight();
    QPoint inPanel(GridPoint p) const;
    void setFocusTo(QWidget *box);

    KKDRules m_rules;
    KKDPlane m_plane;
    bool m_answered = false;
    QString m_line0;
    QString m_line1;
    QPixmap m_right;
    QPixmap m_wrong;

    std::array<platform::Panel *, KKDRules::questionCount> m_verdictPanel{};
    std::array<platform::Image *, KKDRules::questionCount> m_verdictImage{};
    platform::Image *IBild = nullptr;
    platform::Label *LRumsnamn = nullptr;
    platform::Panel *PFunk = nullptr;
    PaintBox *PB1 = nullptr;
    KKDSight *Sikte = nullptr;
    KKDMarker *SVisaRett = nullptr;
    platform::Label *LQuest1 = nullptr;
    platform::Label *LQuest2 = nullptr;
    platform::Label *LSvar = nullptr;
    platform::Label *LBetyg = nullptr;
    core::AnswerBox *ESvar = nullptr;
    platform::Edit *EReturn = nullptr;
    platform::Button *PBStab = nullptr;
};

// The way into the room (the room table's opener): id is "RTkoord1" (place the sight)
// or "RTkoord2" (read the point). Returns the room, which frees itself when it closes.
TFKKD *OpenKKDRoom(const QString &id);

} // namespace rooms
