#include "TestSupport.h"
#include "helper_journey.h"

#include "core/GameState.h"
#include "core/RoomTable.h"
#include "platform/Stage.h"

#include <QTest>

// The journey in each language but Swedish, on a shorter route: room 1 and every sixth
// room are played, the rooms between are left at once with the test-mode key, and every
// corridor's riddle is answered in the language. The six routes together play every room
// and the other door of each room with two; each ends in the final chamber.
class TestE2eJourneyLangs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }

    void aShorterRouteToTheFinalChamber_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("share"); // the rooms played: room % 6 == share
        const QStringList languages{"dan", "nor", "eng", "ger", "fre", "isl"};
        for (int i = 0; i < languages.size(); ++i)
            QTest::newRow(qPrintable(languages[i])) << languages[i] << i;
    }
    void aShorterRouteToTheFinalChamber()
    {
        QFETCH(QString, language);
        QFETCH(int, share);
        JourneyPlan plan;
        plan.language = language;
        plan.doors = journeyDoors(true);
        for (int room = 2; room < core::RoomTable::finalRoom; ++room)
            if (room % 6 != share)
                plan.passed << room;
        plan.mapInRoom = 6 + share;
        plan.timeoutMs = 120000;
        Journey journey(plan);
        const int code = journey.run();
        verifyJourney(journey, code);
        qInfo("%s took %lld s", qPrintable(language), journey.realMs / 1000);
    }
};

QTEST_MAIN(TestE2eJourneyLangs)
#include "tst_e2e_journey_langs.moc"
