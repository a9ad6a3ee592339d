#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

namespace shell {

// How a corridor starts its sound: a spoken riddle in the player's language, a tune
// behind the music switch, or a tune that always plays.
enum class KorrSound { Spoken, Music, Always };

// How a corridor's riddle is answered.
enum class KorrAnswer { Typed, ClickSquare, Chests, Arrows };

// One corridor: its id, the room it follows, the answer code of its riddle (0 when
// the corridor sets the accepted answers itself), its picture and the sound it
// starts with.
struct KorrRow {
    QString id;
    int afterRoom = 0;
    int riddle = 0;
    QString picture;
    QString startSound;
    KorrSound sound = KorrSound::Spoken;
    KorrAnswer answer = KorrAnswer::Typed;
};

// The rules of the corridors, without a screen: which corridor asks what, how a
// typed answer is cut before it is judged, where the clickable things of the
// pictures are and what the arrows score.
class KorrRules {
public:
    // A typed answer counts by its first four characters.
    static constexpr int answerCut = 4;
    // Only the first four accepted-answer slots take part.
    static constexpr int answerSlots = 4;
    // Frames of a corridor picture and the pace they are shown at.
    static constexpr int pictureFrames = 17;
    static constexpr int frameMilliseconds = 250;
    // The picture box after the widening most corridors do.
    static constexpr int pictureWidth = 457;
    static constexpr int pictureHeight = 300;

    // The sixteen corridors in the order of their rooms, then the arrow corridor's
    // variant with a target of 100 that no room opens.
    static const QList<KorrRow> &corridors();
    static const KorrRow *find(const QString &id);

    // The characters of a typed answer that are judged (leading blanks gone, cut to
    // four unless the id is one of the two that judge the whole answer).
    static int cutFor(const QString &id);
    static QString judgedText(const QString &id, const QString &typed);

    // The square of "zar615" whose click is the right answer, in picture coordinates.
    static QRect romSquare() { return QRect(QPoint(231, 171), QPoint(259, 199)); }
    static bool romHit(QPoint picturePoint) { return romSquare().contains(picturePoint); }

    // The three chests of "zar613" in form coordinates: 1 the left, 2 the middle,
    // 3 the right one; 0 beside them.
    static QRect chestRegion(int chest);
    static int chestAt(QPoint formPoint);
    // The spoken words of a chest ("RTchest1".."RTchest3") when goldChest ("B" or
    // "C") holds the gold; empty beside the chests. The chest with the gold and the
    // empty one of the two swap their words, the left one always says the same.
    static QString chestWords(int chest, const QString &goldChest);

    // The arrow corridors: their target sum (45 or 100; 0 for any other id).
    static int arrowTarget(const QString &id);
    struct Ring {
        int below;     // distance from the centre below which a shot is in the ring
        int points45;
        int points100;
    };
    // From the centre outwards.
    static const std::array<Ring, 6> &rings();
    // Farther than this from the centre across or down scores nothing.
    static constexpr int outOfReach = 120;
    static constexpr int shotsPerRound = 5;
    static int arrowPoints(QPoint shot, QPoint centre, int target);
    // The points a ring is worth for a target; ring 1 is the centre.
    static int ringPoints(int ring, int target);
};

// The running score of the arrow corridor: five shots, their points added up.
class ArrowScore {
public:
    explicit ArrowScore(int target = 45) : m_target(target) {}
    int target() const { return m_target; }
    int shots() const { return m_shots; }
    int total() const { return m_total; }
    // The points of each shot joined by "+", as the answer line shows them.
    QString sums() const { return m_sums; }
    bool roundOver() const { return m_shots >= KorrRules::shotsPerRound; }
    bool onTarget() const { return m_total == m_target; }
    // One shot; returns its points. Shots after the round is over are not counted.
    int shoot(QPoint shot, QPoint centre);

private:
    int m_target;
    int m_shots = 0;
    int m_total = 0;
    QString m_sums;
};

} // namespace shell
