/*
 * Forwards each operation of the screen directory to the screen or screen code that carries it
 * out. Operations that belong to a whole-run screen go through its QPointer field and do nothing
 * while the field is null, whether because the screen was never set or because it has been
 * deleted. showResult and startClock instead fall back to the base class, and sidePanelShown
 * answers false. The other operations call static or free functions of the screen code, so they
 * work without any field set.
 */
#include "app/AppScreens.h"

#include "files/Uninfo.h"
#include "files/Unmm.h"
#include "files/Unrep.h"
#include "files/unAbout.h"
#include "files/Unrules.h"
#include "files/unFil.h"
#include "files/unHelp.h"
#include "platform/Form.h"
#include "platform/Stage.h"
#include "shell/UnClock.h"
#include "shell/Unkarta.h"
#include "shell/Unresult.h"
#include "shell/Unfinal.h"
#include "shell/Unintro.h"
#include "shell/Unkorr.h"
#include "shell/Unrumsnr.h"
#include "shell/unButt.h"
#include "shell/unButts.h"
#include "shell/unStart.h"


namespace app {

void AppScreens::showHelp(const QString &key)
{
    if (help)
        help->ShowHelp(key);
}

void AppScreens::showRules(const QString &key, bool openedByRoom)
{
    if (rules)
        rules->ShowRules(key, openedByRoom);
}

// Needs no field: the report screen is reached through its static entry.
void AppScreens::showReport() { files::TFRep::ShowReports(); }

void AppScreens::awardReport() { files::TFRep::AwardReport(); }

void AppScreens::showInformation() { files::TFInfo::ShowInfo(); }

void AppScreens::showAbout() { files::TFAbout::ShowAbout(); }

void AppScreens::playMovie(const QString &name, const QString &title, const QString &sound, int size)
{
    files::PlayMovie(name, title, sound, size);
}

void AppScreens::showStart() { shell::showStart(); }

void AppScreens::showIntro() { shell::showIntro(); }

void AppScreens::openCorridor(const QString &corridorId) { shell::korr(corridorId); }

void AppScreens::showMap() { shell::TFKarta::showMap(); }

void AppScreens::showPlayerFile(char mode) { files::TFFil::OpenFileScreen(mode); }

// With no result screen set, the base class's showResult() runs instead.
void AppScreens::showResult()
{
    if (result)
        result->showResult();
    else
        core::ScreenDirectory::showResult();
}

void AppScreens::setRoomNumberCaption(const QString &caption)
{
    if (roomNumber)
        roomNumber->setRoomCaption(caption);
}

void AppScreens::setSidePanelMedia(int state)
{
    if (sideButton)
        sideButton->setMedia(state);
}

// False with no side button, rather than asking the base class.
bool AppScreens::sidePanelShown() const { return sideButton && sideButton->sidePanelShown(); }

void AppScreens::placeSidePanel()
{
    if (sidePanel)
        sidePanel->placePanel();
}

// Passes to the panel's releaseHighlight(); nothing happens without a side panel.
void AppScreens::stepSidePanelHighlight()
{
    if (sidePanel)
        sidePanel->releaseHighlight();
}

// top is handed to the panel's moveHighlight().
void AppScreens::hideSidePanelBar(int top)
{
    if (sidePanel)
        sidePanel->moveHighlight(top);
}

void AppScreens::startFinal() { shell::TFFinal::finalChamber(); }

void AppScreens::startHourglass()
{
    if (clock)
        clock->startHourglass();
}

void AppScreens::stopHourglass()
{
    if (clock)
        clock->stopHourglass();
}

// Like showResult, it falls back to the base class when no clock screen is set.
void AppScreens::startClock()
{
    if (clock)
        clock->startClock();
    else
        core::ScreenDirectory::startClock();
}

// Only the clock's visibility changes; whether it is running is left as it was.
void AppScreens::setClockShown(bool shown)
{
    if (clock)
        clock->setVisible(shown);
}

void AppScreens::startMummy() { shell::TFFinal::mummyScene(); }

void AppScreens::endGame() { shell::TFFinal::farewell(); }

// With no main form, the run is ended through the stage directly.
void AppScreens::endProgram()
{
    // Closing the main form ends the run; the fonts go with Game::finish().
    if (platform::Form *main = platform::Stage::instance().mainForm())
        main->close();
    else
        platform::Stage::endTheRun();
}

} // namespace app
