/*
 * RecordingScreens turns each screen-directory operation into one text line that record appends to
 * calls before running onCall. Rules, report, player file and end also run their own hook after
 * the line is stored, while showResult and startClock do the base directory's work first and
 * record afterwards. GameFixture installs the stage size, its sound recorder and its recording
 * directory in its constructor, so it must outlive any code that plays sounds or opens screens.
 * Its destructor takes the two global pointers back.
 */
#include "GameFixture.h"

#include "core/GameState.h"
#include "platform/Stage.h"

namespace testsupport {

void RecordingScreens::showHelp(const QString &key) { record(QStringLiteral("help ") + key); }

void RecordingScreens::showRules(const QString &key, bool openedByRoom)
{
    // The flag is written as a digit: showRules("RTadd", true) records "rules RTadd 1".
    record(QStringLiteral("rules %1 %2").arg(key).arg(openedByRoom ? 1 : 0));
    // The line is already in calls when the hook runs, so a hook that reads calls sees its own
    // operation.
    if (onRules)
        onRules(key, openedByRoom);
}

void RecordingScreens::showReport()
{
    // The clock flag is stored as 0 or 1, so a test can tell whether the report opened while the
    // clock was running.
    record(QStringLiteral("report clock %1").arg(int(core::gameState().clockRunning)));
    if (onReport)
        onReport();
}

void RecordingScreens::awardReport() { record(QStringLiteral("award report")); }

void RecordingScreens::showMap() { record(QStringLiteral("map")); }

void RecordingScreens::showPlayerFile(char mode)
{
    record(QStringLiteral("file ") + QLatin1Char(mode));
    if (onPlayerFile)
        onPlayerFile(mode);
}

void RecordingScreens::showInformation() { record(QStringLiteral("information")); }
void RecordingScreens::showAbout() { record(QStringLiteral("about")); }

void RecordingScreens::playMovie(const QString &name, const QString &title, const QString &sound, int size)
{
    // The three strings fill %1 to %3 in one pass and the size then fills %4, giving for example
    // "movie fires|Fires|boom|2".
    record(QStringLiteral("movie %1|%2|%3|%4").arg(name, title, sound).arg(size));
}

void RecordingScreens::showStart() { record(QStringLiteral("start")); }
void RecordingScreens::showIntro() { record(QStringLiteral("intro")); }
void RecordingScreens::openCorridor(const QString &corridorId) { record(QStringLiteral("corridor ") + corridorId); }

void RecordingScreens::showResult()
{
    // The base outcome is applied before the record, so an onCall hook already sees the game after
    // the result.
    core::ScreenDirectory::showResult();
    record(QStringLiteral("result"));
}

void RecordingScreens::startClock()
{
    core::ScreenDirectory::startClock();
    record(QStringLiteral("clock start"));
}

void RecordingScreens::setRoomNumberCaption(const QString &caption) { record(QStringLiteral("room number ") + caption); }
void RecordingScreens::startHourglass() { record(QStringLiteral("hourglass start")); }
void RecordingScreens::setClockShown(bool shown) { record(shown ? QStringLiteral("clock shown") : QStringLiteral("clock hidden")); }
void RecordingScreens::stopHourglass() { record(QStringLiteral("hourglass stop")); }
void RecordingScreens::setSidePanelMedia(int state) { record(QStringLiteral("media %1").arg(state)); }
void RecordingScreens::stepSidePanelHighlight() { record(QStringLiteral("highlight step")); }
void RecordingScreens::placeSidePanel() { record(QStringLiteral("place side panel")); }
void RecordingScreens::hideSidePanelBar(int top) { record(QStringLiteral("side bar %1").arg(top)); }
void RecordingScreens::startFinal() { record(QStringLiteral("final")); }
void RecordingScreens::startMummy() { record(QStringLiteral("mummy")); }

void RecordingScreens::endProgram()
{
    record(QStringLiteral("end"));
    if (onEnd)
        onEnd();
}

void RecordingScreens::endGame() { record(QStringLiteral("end game")); }

void RecordingScreens::record(const QString &call)
{
    calls << call;
    if (onCall)
        onCall(call);
}

QStringList RecordingScreens::callsStartingWith(const QString &prefix) const
{
    QStringList out;
    for (const QString &c : calls)
        if (c.startsWith(prefix))
            out << c;
    return out;
}

GameFixture::GameFixture(int stageWidth, int stageHeight)
{
    platform::Stage::instance().setStageSize(stageWidth, stageHeight);
    platform::SoundOutput::setInstance(&sounds);
    core::setScreens(&screens);
    reset();
}

GameFixture::~GameFixture()
{
    core::setScreens(nullptr);
    platform::SoundOutput::setInstance(nullptr);
}

// Hooks and sidePanelIsShown stay as they are; only the game state and the two records are
// cleared.
void GameFixture::reset()
{
    core::resetGameState();
    screens.calls.clear();
    sounds.clear();
}

QStringList GameFixture::soundNames() const { return testsupport::soundNames(sounds, core::gameState().dataPath); }

QStringList soundNames(const platform::SoundRecorder &recorder, const QString &dataPath)
{
    QStringList names;
    // Each path is a copy, so the recorder's list is unchanged. With dataPath "/d/",
    // "/d/sound/eng/remind.wav" becomes "eng/remind", and ".WAV" is dropped too because the check
    // ignores case. With an empty dataPath the full path is kept and only the extension is
    // dropped.
    for (QString n : recorder.played()) {
        if (!dataPath.isEmpty())
            n.remove(dataPath + QStringLiteral("sound/"));
        names << (n.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive) ? n.chopped(4) : n);
    }
    return names;
}

} // namespace testsupport
