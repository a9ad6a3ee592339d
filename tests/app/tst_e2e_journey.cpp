#include "TestSupport.h"
#include "helper_journey.h"

#include "core/GameState.h"
#include "platform/Stage.h"

#include <QTest>

// The whole journey in Swedish as a pupil plays it: from the logo and the story through
// every room and every corridor to the final chamber, whose end ends the program.
class TestE2eJourney : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }

    void everyRoomAndCorridorToTheFinalChamber()
    {
        JourneyPlan plan;
        plan.language = QStringLiteral("swe");
        plan.doors = journeyDoors(false);
        plan.mapInRoom = 30;
        // For the game benchmark: the memory at room 1 and after room 64.
        plan.reportMemory = qEnvironmentVariableIsSet("ZP_JOURNEY_MEMORY");
        plan.timeoutMs = 270000;
        Journey journey(plan);
        const int code = journey.run();
        verifyJourney(journey, code);
        qInfo("the journey took %lld s", journey.realMs / 1000);
    }
};

QTEST_MAIN(TestE2eJourney)
#include "tst_e2e_journey.moc"
