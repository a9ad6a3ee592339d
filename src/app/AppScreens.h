/*
 * Declares the game's real screen directory, which joins core::ScreenDirectory to the screens. The
 * whole-run screens are held in QPointer fields, so a field becomes null once its screen is
 * deleted, and the methods in AppScreens.cpp test each field before use. The fields are public and
 * are set from outside the class. Nothing in the class creates or deletes these screens.
 */
#pragma once
#include "core/ScreenDirectory.h"

#include <QPointer>

namespace files {
// Only declared here; the fields hold pointers, and AppScreens.cpp includes the full headers.
class TFRules;
class TFHelp;
} // namespace files
namespace shell {
class TFClock;
class TFResult;
class TFRumsNr;
class TFButt;
class TFButts;
class TFBack;
} // namespace shell

namespace app {

// The screen directory of the real game: each operation is wired to its screen as
// the screens come into being.
class AppScreens : public core::ScreenDirectory {
public:
    // The whole-run screens, once created.
    QPointer<files::TFRules> rules;
    QPointer<files::TFHelp> help;
    QPointer<shell::TFClock> clock;
    QPointer<shell::TFResult> result;
    QPointer<shell::TFRumsNr> roomNumber;
    // sideButton carries the media state and says whether the side panel is shown; sidePanel
    // places the panel and moves its highlight.
    QPointer<shell::TFButt> sideButton;
    QPointer<shell::TFButts> sidePanel;
    QPointer<shell::TFBack> back;

    // Each override is defined in AppScreens.cpp.
    void showHelp(const QString &key) override;
    void showRules(const QString &key, bool openedByRoom) override;
    void showReport() override;
    void awardReport() override;
    void showInformation() override;
    void showAbout() override;
    void playMovie(const QString &name, const QString &title, const QString &sound, int size) override;
    void showStart() override;
    void showIntro() override;
    void openCorridor(const QString &corridorId) override;
    void showMap() override;
    void showPlayerFile(char mode) override;
    void showResult() override;
    void setRoomNumberCaption(const QString &caption) override;
    void setSidePanelMedia(int state) override;
    bool sidePanelShown() const override;
    void placeSidePanel() override;
    void stepSidePanelHighlight() override;
    void hideSidePanelBar(int top) override;
    void startFinal() override;
    void startHourglass() override;
    void stopHourglass() override;
    void startClock() override;
    void setClockShown(bool shown) override;
    void startMummy() override;
    void endProgram() override;
    void endGame() override;
};

} // namespace app
