#pragma once
#include "core/Solvable.h"
#include "platform/Form.h"
#include "shell/KorrRules.h"

#include <QImage>
#include <QStringList>

class TLabelEffect;
class TMediaBox;
class TRunLabel;

namespace core {
class AnswerBox;
}
namespace platform {
class Edit;
class Image;
class Label;
class Memo;
class Timer;
} // namespace platform

namespace shell {

// The corridor between a solved room and the next one: a picture and a riddle that
// takes one answer, typed or clicked on the picture. A right answer lets the player
// on ("up"), a wrong one keeps the player in the room just solved ("down"); either
// way the corridor closes and the dispatcher shows the result screen.
class TFKorr : public platform::Form, public core::Solvable {
    Q_OBJECT
public:
    explicit TFKorr(const QString &id);

    QString id() const { return m_id; }
    const KorrRow &row() const { return m_row; }
    // Entry k of the corridor's section of "Korr.txt", read at set-up.
    QString entry(int k) const { return m_lines.value(k); }
    // Whether the riddle is answered (or the corridor is closing): input is over.
    bool finished() const;
    // The arrow corridors' round so far and the target's centre on Image1.
    const ArrowScore &arrows() const { return m_arrows; }
    QPoint targetCentre() const { return m_centre; }
    // The frame of the picture strip shown now, and how many the strip has.
    int frame() const { return m_frame; }
    int frameCount() const { return m_frames; }

    // Set-up of the corridor from its section of "Korr.txt" (loaded by korr()).
    void setUp();

    // Handlers, named after the events they serve.
    void ESvarKeyDown(int &key, platform::ShiftState shift);
    void ESvarKeyUp(int &key, platform::ShiftState shift);
    void MB1MouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void Image1MouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void RunLabel1Click();
    void EReturnKeyDown(int &key, platform::ShiftState shift);

    // What a pupil does next: the answer worked out from the riddle's words or what
    // the chests say, the click on the thing the riddle asks for, or the next arrow.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

    TLabelEffect *LKorrNamn = nullptr;
    TMediaBox *MB1 = nullptr;
    platform::Image *Image1 = nullptr;
    platform::Label *LQuest = nullptr;
    platform::Label *LQuest2 = nullptr;
    TRunLabel *RunLabel1 = nullptr;
    TRunLabel *RunLabel2 = nullptr;
    core::AnswerBox *ESvar = nullptr;
    platform::Label *LSvar = nullptr;
    platform::Label *LBetyg = nullptr;
    platform::Edit *EReturn = nullptr;
    platform::Memo *Memo1 = nullptr;

protected:
    void formShow() override;
    void formClose(platform::CloseAction &action) override;

private:
    void judge();
    void verdict(bool right);
    void leave();
    void startSound();
    void repeatRiddle();
    void placeLines();
    void showPicture(const QString &name);
    void showFrame(int frame);
    void nextFrame();
    void stopPicture();
    void prepareTarget();
    void showChestWords(int chest, const QString &words);
    void showCaption(const QString &text, int left);
    QString spoken(const QString &name) const;
    QList<core::PlayStep> arrowSteps(core::Aim aim);
    QString typedAnswer(core::Aim aim) const;

    QString m_id;
    KorrRow m_row;
    QStringList m_lines;
    bool m_finished = false;
    ArrowScore m_arrows;
    QPoint m_centre;
    QList<QImage> m_cells; // the picture's frames
    int m_frameWidth = 0;
    int m_frames = 1;
    int m_frame = 0;
    platform::Timer *m_frameTimer = nullptr;
};

// Opens the corridor with the given id (after its room was solved): the screen in
// front, its riddle posed. Returns the screen, which frees itself when it closes.
TFKorr *korr(const QString &id);

} // namespace shell
