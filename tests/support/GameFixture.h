#pragma once
#include "core/ScreenDirectory.h"
#include "platform/SoundOutput.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace testsupport {

// A screen directory that records every operation asked of it, one line each
// ("rules RTadd 1", "file E", "movie fires", "hourglass start" ...), and
// applies the outcome on showResult as the real one does without a screen.
// A test that needs one operation to do more sets the matching hook.
class RecordingScreens : public core::ScreenDirectory {
public:
    QStringList calls;
    // Called after each record, when set (a test can look at the game at that moment).
    std::function<void(const QString &call)> onCall;
    // Called after the record, when set.
    std::function<void(const QString &key, bool byRoom)> onRules;
    std::function<void()> onReport;
    std::function<void(char mode)> onPlayerFile;
    std::function<void()> onEnd;
    bool sidePanelIsShown = false;

    void showHelp(const QString &key) override;
    void showRules(const QString &key, bool openedByRoom) override;
    void showReport() override;
    void awardReport() override;
    void showMap() override;
    void showPlayerFile(char mode) override;
    void showInformation() override;
    void showAbout() override;
    void playMovie(const QString &name, const QString &title, const QString &sound, int size) override;
    void showStart() override;
    void showIntro() override;
    void openCorridor(const QString &corridorId) override;
    void showResult() override;
    void startClock() override;
    void setRoomNumberCaption(const QString &caption) override;
    void startHourglass() override;
    void setClockShown(bool shown) override;
    void stopHourglass() override;
    void setSidePanelMedia(int state) override;
    bool sidePanelShown() const override { return sidePanelIsShown; }
    void stepSidePanelHighlight() override;
    void placeSidePanel() override;
    void hideSidePanelBar(int top) override;
    void startFinal() override;
    void startMummy() override;
    void endProgram() override;
    void endGame() override;

    // The calls that start with prefix.
    QStringList callsStartingWith(const QString &prefix) const;

private:
    void record(const QString &call);
};

// What most screen tests set up: the stage at a fixed size, sounds recorded instead
// of played, the game state and settings at their defaults, and the recording screen
// directory in place. Undone when it goes.
class GameFixture {
public:
    explicit GameFixture(int stageWidth = 1024, int stageHeight = 768);
    ~GameFixture();

    RecordingScreens screens;
    platform::SoundRecorder sounds;

    // The sound names played (file names without the sound folder and ".wav",
    // "eng/remind" for a spoken one), oldest first.
    QStringList soundNames() const;
    // Game state and settings back to their defaults, the records emptied.
    void reset();
};

// The sound names a recorder heard, relative to a data folder.
QStringList soundNames(const platform::SoundRecorder &recorder, const QString &dataPath);

} // namespace testsupport
