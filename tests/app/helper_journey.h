#pragma once
#include "helper_player.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

// A whole journey through the pyramid: from the logo through the rooms and corridors to
// the final chamber, and the program's end, in one language.
struct JourneyPlan {
    QString language = QStringLiteral("swe");
    bool story = true;           // the story before room 1; else the fast start
    QSet<int> passed;            // rooms left at once with the test-mode key instead of played
    QMap<int, int> doors;        // the door taken before a room with two (1 when not named)
    int mapInRoom = 0;           // the room where the pupil looks at the map once; 0: nowhere
    bool reportMemory = false;   // the resident memory at room 1 and at the end, for the benchmark
    int timeoutMs = 240000;      // real time the journey may take before it counts as stuck
};

// One screen that came in front, with the room the game stood in.
struct Sighting {
    enum class Kind { Room, Corridor, Other };
    Kind kind = Kind::Other;
    QString screen; // its object name: TFHead, TFKorr, TFResult ...
    int room = 0;
    QString id;     // the rule-text id: a corridor's id, a room's rules
    qint64 atMs = 0; // real time since the journey began
};

class Journey : public QObject {
public:
    explicit Journey(JourneyPlan plan);

    // Starts the game and runs the event loop as the program does, until the game ends
    // it. Returns the loop's exit code, or -1 when the journey did not end in time.
    int run();

    // What the player saw in front: the rooms and corridors as "room 12 TFMast" and
    // "corridor RTland", and the start, intro and final screens by name.
    QStringList route() const;
    // The route a pupil passing every room of the plan sees.
    QStringList expectedRoute() const;
    // Message boxes, warnings and windows left shown when the loop ended.
    QStringList trouble;
    QList<Sighting> seen;
    // The last screens seen, to tell where a journey stopped.
    QString trail() const;
    qint64 realMs = 0;
    Player player;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool act(QWidget *front);
    void see(QWidget *form);

    JourneyPlan m_plan;
    QPointer<QWidget> m_passing;
    QElapsedTimer m_clock;
    QElapsedTimer m_passedAt;
    bool m_mapShown = false;
};

// The checks every journey makes: the route in order, no message box, no warning, nothing
// left on the stage. Fails the current test.
void verifyJourney(const Journey &journey, int exitCode);

// The doors taken before the five rooms with two: the Swedish journey takes these, the
// journeys in the other languages the other door of each, so both doors are played.
QMap<int, int> journeyDoors(bool otherDoor);

// The resident memory of this process in KiB (0 where it cannot be read).
qint64 residentKiB();
