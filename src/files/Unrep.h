#pragma once
#include "platform/Form.h"
#include "core/TextStore.h"

#include <array>

class TAnimate;

namespace platform {
class Image;
class Label;
class Timer;
} // namespace platform

namespace files {

// The reports: jokers that some rooms award and that the player can spend to
// leave the room in front as solved. The screen announces a new one, or shows
// how many the player holds and offers one: a click on the king's scroll opens
// it, the Up arrow spends it. Made for one showing and freed when it closes; the
// game clock stands still meanwhile.
class TFRep : public platform::Form {
    Q_OBJECT
public:
    static constexpr int maxReports = 5;

    TFRep();
    ~TFRep() override;

    // A room awards a report: announced, counted (never above five), shown modally.
    static void AwardReport();
    // The side panel and F3/Alt+P: the count, and the offer while there is a
    // report to spend and a room to leave.
    static void ShowReports();

    // Whether the screen in front is a room that a report can end: one of the 64
    // rooms, still undecided. Before the first room, in a corridor or while a room
    // is already on its way out there is nothing to leave.
    static bool roomToLeave();

    // The steps, in the order the screen takes them.
    void showCount();
    void showOffer();
    void announce();

    // Handlers, named after the events they serve.
    void TimerRepTimer();
    void animate1MouseDown();
    void FormKeyDown(int &key, platform::ShiftState shift);
    void FormMouseDown();
    // A picture or a label: while the scroll moves it ends the screen at once,
    // otherwise it counts as a press on the form.
    void controlMouseDown();

    bool newReportMode() const { return m_newReport; }
    bool screenEnabled() const { return m_enabled; }

    platform::Image *FXTak = nullptr;
    platform::Image *FXGolv = nullptr;
    TAnimate *animate1 = nullptr;
    platform::Label *Label1 = nullptr;
    platform::Label *Label2 = nullptr;
    platform::Label *Label3 = nullptr;
    platform::Label *Label4 = nullptr;
    platform::Timer *TimerRep = nullptr;

protected:
    void formClose(platform::CloseAction &action) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Made, its pictures loaded, after the pause the screen has always taken to
    // come up (with the hourglass pointer); nothing when the run ended meanwhile.
    static TFRep *create();
    // Shows the screen modally with the clock stopped, and gives the focus back
    // to the screen in front afterwards (if it is still there).
    void runModal();

    void loadTexts(const QString &key);
    QString entry(int k) const { return MFing.line(m_cursor + k); }
    void spendReport();
    void leaveScreen();
    void finish();
    static void redLine(platform::Label *label, int top = -1);

    core::TextStore MFing; // the screen's own line store
    int m_cursor = 0;
    std::array<platform::Label *, 3> m_lines{};
    bool m_newReport = false;
    bool m_enabled = true;
    bool m_finishing = false;
    bool m_spent = false;
};

} // namespace files
