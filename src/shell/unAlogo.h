#pragma once
#include "platform/Form.h"

namespace platform {
class Panel;
class Timer;
} // namespace platform

namespace shell {

// The short logo film while the game starts. The program entry creates it after
// the other whole-run screens, runs showLogo() and frees it again.
class TFAlogo : public platform::Form {
    Q_OBJECT
public:
    TFAlogo();
    ~TFAlogo() override;

    static constexpr int filmWidth = 192;
    static constexpr int filmHeight = 144;
    // How long the logo stays (game milliseconds); the film itself runs a little longer.
    static constexpr int logoMilliseconds = 2500;

    // Shows the film and returns once it is over or the player ended it.
    void showLogo();

    // A click on the film or a key released on the screen ends the logo at once.
    void PMovieMouseUp();
    void FormKeyUp(int &key, platform::ShiftState shift);
    void Timer1Timer();

    bool aborted() const { return m_aborted; }
    bool filmRunning() const { return m_filmRunning; }

    platform::Panel *PMovie = nullptr;
    platform::Timer *Timer1 = nullptr;

protected:
    void formClose(platform::CloseAction &action) override;

private:
    void startFilm(const QString &path);
    void closeFilm();

    bool m_aborted = false;
    bool m_filmRunning = false;
    bool m_filmOpen = false;
};

} // namespace shell
