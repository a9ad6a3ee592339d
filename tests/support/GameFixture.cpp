#include "GameFixture.h"

#include "core/GameState.h"
#include "platform/Stage.h"

namespace testsupport {

void RecordingScreens::showHelp(const QString &key) { calls << QStringLiteral("help ") + key; }

void RecordingScreens::showRules(const QString &key, bool openedByRoom)
{
    calls << QStringLiteral("rules %1 %2").arg(key).arg(openedByRoom ? 1 : 0);
    if (onRules)
        onRules(key, openedByRoom);
}

void RecordingScreens::showReport()
{
    calls << QStringLiteral("report clock %1").arg(int(core::gameState().clockRunning));
    if (onReport)
        onReport();
}

void RecordingScreens::awardReport() { calls << QStringLiteral("award report"); }

void RecordingScreens::showMap() { calls << QStringLiteral("map"); }

void RecordingScreens::showPlayerFile(char mode)
{
    calls << QStringLiteral("file ") + QLatin1Char(mode);
    if (onPlayerFile)
        onPlayerFile(mode);
}

void RecordingScreens::showInformation() { calls << QStringLiteral("information"); }
void RecordingScreens::showAbout() { calls << QStringLiteral("about"); }

void RecordingScreens::playMovie(const QString &name, const QString &title, const QString &sound, int size)
{
    calls << QStringLiteral("movie %1|%2|%3|%4").arg(name, title, sound).arg(size);
}

void RecordingScreens::showStart() { calls << QStringLiteral("start"); }
void RecordingScreens::showIntro() { calls << QStringLiteral("intro"); }
void RecordingScreens::openCorridor(const QString &corridorId) { calls << QStringLiteral("corridor ") + corridorId; }

void RecordingScreens::showResult()
{
    core::ScreenDirectory::showResult();
    calls << QStringLiteral("result");
}

void RecordingScreens::startClock()
{
    core::ScreenDirectory::startClock();
    calls << QStringLiteral("clock start");
}

void RecordingScreens::setRoomNumberCaption(const QString &caption) { calls << QStringLiteral("room number ") + caption; }
void RecordingScreens::startHourglass() { calls << QStringLiteral("hourglass start"); }
void RecordingScreens::stopHourglass() { calls << QStringLiteral("hourglass stop"); }
void RecordingScreens::setSidePanelMedia(int state) { calls << QStringLiteral("media %1").arg(state); }
void RecordingScreens::stepSidePanelHighlight() { calls << QStringLiteral("highlight step"); }
void RecordingScreens::placeSidePanel() { calls << QStringLiteral("place side panel"); }
void RecordingScreens::hideSidePanelBar(int top) { calls << QStringLiteral("side bar %1").arg(top); }
void RecordingScreens::startFinal() { calls << QStringLiteral("final"); }
void RecordingScreens::startMummy() { calls << QStringLiteral("mummy"); }

void RecordingScreens::endProgram()
{
    calls << QStringLiteral("end");
    if (onEnd)
        onEnd();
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
    for (QString n : recorder.played()) {
        if (!dataPath.isEmpty())
            n.remove(dataPath + QStringLiteral("sound/"));
        names << (n.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive) ? n.chopped(4) : n);
    }
    return names;
}

} // namespace testsupport
