#pragma once
#include "rooms/kit/AnswerKeys.h"
#include "rooms/kit/RoomForm.h"
#include "rooms/number/bio/BioRules.h"

#include <QPointer>
#include <array>

class TMediaBox;

namespace core {
class AnswerBox;
}

namespace platform {
class Panel;
class Label;
class Edit;
class Image;
} // namespace platform

namespace rooms {

// The cinema room: the film "Camel Ride" first, then five questions about it, one at a
// time, each with a still from the film; a mark beside the screen for each answer, and
// the exit by the number right. A click on the picture shows the film again.
class TFBio : public kit::RoomForm {
    Q_OBJECT
public:
    TFBio();

    // Entry: the counters, the title, the screen's pictures; the film and the first
    // question follow once the room is shown.
    void setUp();

    const BioRules &rules() const { return m_rules; }
    BioRules &rules() { return m_rules; }
    TMediaBox *mediaBox() const { return MB1; }
    platform::Label *questionLabel(int i) const { return m_quest[std::size_t(i - 1)]; }
    platform::Label *answerLabel() const { return LSvar; }
    platform::Label *filmNotice() const { return LFilm; }
    core::AnswerBox *answerBox() const { return ESvar; }
    platform::Edit *returnBox() const { return EReturn; }
    platform::Label *nextHint() const { return LNext; }
    platform::Panel *markPanel(int i) const { return m_panel[std::size_t(i - 1)]; }
    platform::Image *markImage(int i) const { return m_image[std::size_t(i - 1)]; }
    // True while the film runs, a picture changes or the room waits: nothing to answer.
    bool busy() const { return m_busy; }
    // Whether the film could be shown the last time it was asked for.
    bool filmShown() const { return m_filmShown; }

    // Handlers, named after the events they serve.
    void ESvarKeyDown(int &key, platform::ShiftState shift);
    void ESvarKeyUp(int &key, platform::ShiftState shift);
    void EReturnKeyDown(int &key, platform::ShiftState shift);
    void FormKeyDown(int &key, platform::ShiftState shift);
    void MB1Click();
    void leave();

    // The next question: its lines, its accepted answers and its still (the film before
    // the first).
    void nextQuestion();

    // What a pupil types: the answer from the film's table (a wrong one to fail), then a
    // key for the next question.
    QList<core::PlayStep> nextSteps(core::Aim aim) override;

protected:
    void roomClosing() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer();
    void setUpQuestion();
    // Plays the film; false when the room was closed meanwhile.
    bool playFilm();
    // Fades the still out to black and the named one in; false when the room was
    // closed meanwhile.
    bool showPicture(const QString &name);
    void awaitAnswer();
    // While the film runs, a picture changes or the room waits, keys go to the room
    // itself: only the global commands act.
    void holdInput();

    BioRules m_rules;
    bool m_busy = false;
    kit::AnswerKeys m_answerKeys;
    bool m_filmShown = false;
    int m_cursor = 0; // the line after the key of the room's block in geom.txt
    QString m_rightMark;
    QString m_wrongMark;

    platform::Image *IBack = nullptr; // the cinema hall around the screen
    platform::Label *LNamn = nullptr;
    TMediaBox *MB1 = nullptr;
    platform::Label *LFilm = nullptr;
    std::array<platform::Panel *, 6> m_panel{};
    std::array<platform::Image *, 6> m_image{};
    std::array<platform::Label *, 3> m_quest{}; // LQuest, LQuest2, LQuest3
    platform::Label *LSvar = nullptr;
    core::AnswerBox *ESvar = nullptr;
    platform::Edit *EReturn = nullptr;
    platform::Label *LNext = nullptr;
};

// The room's entry operation (the room table's opener): the rules for id, the room, and
// the film once it is shown. Returns the room, which frees itself when it closes.
TFBio *OpenBioRoom(const QString &id);

} // namespace rooms
