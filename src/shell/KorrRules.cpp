/*
 * Holds the fixed rules of the corridor riddles: a static table of corridor rows looked up by id,
 * how much of a typed answer is judged, the three chest regions and the words each chest speaks,
 * and the archery scoring. arrowPoints turns a shot's offset from the target centre into a ring
 * and that ring's points for the 45 or 100 target. ArrowScore::shoot adds each shot to a running
 * total and to a written sum.
 */
#include "shell/KorrRules.h"

#include "core/AnswerBox.h"

#include <cstdlib>

namespace shell {

namespace {
// Most rows use spoken sound and a typed answer, so those are the defaults.
KorrRow row(const char *id, int room, int riddle, const char *picture, const char *sound,
              KorrSound how = KorrSound::Spoken, KorrAnswer answer = KorrAnswer::Typed)
{
    return KorrRow{QString::fromLatin1(id), room, riddle, QString::fromLatin1(picture), QString::fromLatin1(sound),
                    how, answer};
}
} // namespace

const QList<KorrRow> &KorrRules::corridors()
{
    // Built once, on first use; the pointers that find returns stay valid for the rest of the
    // program.
    static const QList<KorrRow> table{
        row("RTland", 4, 601, "zar601", "egypt", KorrSound::Music),
        row("RTmum", 8, 602, "zar602", "RTmum"),
        row("RTpyrams", 11, 603, "zar603", "RTpyrams"),
        row("RTstone", 17, 605, "zar605", "RTstone"),
        row("RTyear", 19, 604, "zar604", "RTyear"),
        row("RTzr", 25, 608, "zar608", "RTzr"),
        row("RTriver", 29, 606, "zar606", "RTriver"),
        row("RTrom", 31, 615, "zar615", "RTrom", KorrSound::Spoken, KorrAnswer::ClickSquare),
        row("RTsquare", 35, 607, "zar607", "RTsquare"),
        row("RTstars", 38, 609, "zar609", "RTstars1"),
        row("RTstatue", 42, 610, "zar610", "RTstatue"),
        row("RTelise", 47, 611, "zar611", "elise", KorrSound::Always),
        row("RTtower", 51, 612, "zar612", "RTtower"),
        row("RTchest", 56, 0, "zar613", "RTchest", KorrSound::Spoken, KorrAnswer::Chests),
        row("RTpil45", 61, 0, "zar614", "RTpil45", KorrSound::Spoken, KorrAnswer::Arrows),
        row("RTzare", 64, 616, "zar616", "RTzare"),
        row("RTpil100", 0, 0, "zar614", "RTpil100", KorrSound::Spoken, KorrAnswer::Arrows),
    };
    return table;
}

const KorrRow *KorrRules::find(const QString &id)
{
    // Linear search: the first row with the id wins, and an unknown id gives null.
    for (const KorrRow &s : corridors())
        if (s.id == id)
            return &s;
    return nullptr;
}

int KorrRules::cutFor(const QString &id)
{
    // The two "RTschiff" riddles judge the whole answer.
    if (id == QLatin1String("RTschiff1") || id == QLatin1String("RTschiff2"))
        return 0;
    // Every other id, corridor or not, gets the common cut.
    return answerCut;
}

QString KorrRules::judgedText(const QString &id, const QString &typed)
{
    return core::AnswerBox::judgedText(typed, cutFor(id));
}

QRect KorrRules::chestRegion(int chest)
{
    switch (chest) {
    // Both corners are inclusive, so a point on a region's edge counts as inside; chestAt tries
    // chests 1 to 3 in that order.
    case 1: return QRect(QPoint(91, 71), QPoint(174, 319));
    case 2: return QRect(QPoint(201, 131), QPoint(399, 229));
    case 3: return QRect(QPoint(441, 71), QPoint(509, 319));
    default: return QRect();
    }
}

int KorrRules::chestAt(QPoint formPoint)
{
    for (int chest = 1; chest <= 3; ++chest)
        if (chestRegion(chest).contains(formPoint))
            return chest;
    return 0;
}

QString KorrRules::chestWords(int chest, const QString &goldChest)
{
    // Chest 1 always speaks the same words; chests 2 and 3 swap theirs by the gold chest, e.g.
    // chest 2 gives "RTchest2" when gold is "C" and "RTchest3" for any other value.
    const bool goldRight = goldChest == QLatin1String("C");
    switch (chest) {
    case 1: return QStringLiteral("RTchest1");
    case 2: return goldRight ? QStringLiteral("RTchest2") : QStringLiteral("RTchest3");
    case 3: return goldRight ? QStringLiteral("RTchest3") : QStringLiteral("RTchest2");
    default: return QString();
    }
}

int KorrRules::arrowTarget(const QString &id)
{
    if (id == QLatin1String("RTpil45"))
        return 45;
    if (id == QLatin1String("RTpil100"))
        return 100;
    return 0;
}

const std::array<KorrRules::Ring, 6> &KorrRules::rings()
{
    static const std::array<Ring, 6> table{{
        {16, 17, 40},
        {32, 13, 39},
        {51, 11, 26},
        {68, 7, 23},
        {85, 3, 17},
        {102, 1, 16},
    }};
    return table;
}

int KorrRules::ringPoints(int ring, int target)
{
    // Rings are numbered from 1; a number outside the table scores nothing.
    if (ring < 1 || ring > int(rings().size()))
        return 0;
    const Ring &r = rings()[std::size_t(ring - 1)];
    return target == 100 ? r.points100 : r.points45;
}

int KorrRules::arrowPoints(QPoint shot, QPoint centre, int target)
{
    const int dx = shot.x() - centre.x();
    const int dy = shot.y() - centre.y();
    // A cheap square test comes first: a shot more than outOfReach away on either axis misses
    // before anything is squared.
    if (std::abs(dx) > outOfReach || std::abs(dy) > outOfReach)
        return 0;
    // Squared distances: a shot exactly on a ring's edge belongs to the ring outside it.
    const int d2 = dx * dx + dy * dy;
    // The first ring in table order whose bound, squared, exceeds d2 scores. For example, dx 3 and
    // dy 4 give 25, so a bound of 6 (36) takes the shot and a bound of 5 (25) does not.
    for (int ring = 1; ring <= int(rings().size()); ++ring) {
        const int below = rings()[std::size_t(ring - 1)].below;
        if (d2 < below * below)
            return ringPoints(ring, target);
    }
    return 0;
}

int ArrowScore::shoot(QPoint shot, QPoint centre)
{
    // Once the round is over, a shot neither counts nor scores.
    if (roundOver())
        return 0;
    const int points = KorrRules::arrowPoints(shot, centre, m_target);
    // A miss still counts as a shot and adds "0" to the sum, e.g. shots of 5 then 0 give "5+0".
    ++m_shots;
    m_total += points;
    if (!m_sums.isEmpty())
        m_sums += QLatin1Char('+');
    m_sums += QString::number(points);
    return points;
}

} // namespace shell
