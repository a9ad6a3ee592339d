#include "helper_journey.h"

#include "TestSupport.h"
#include "core/GameState.h"
#include "core/RoomTable.h"
#include "core/ScreenDirectory.h"
#include "core/SystemSettings.h"
#include "core/Unusual.h"
#include "platform/Form.h"
#include "platform/Stage.h"
#include "rooms/kit/RoomForm.h"
#include "controls/Mbox.h"
#include "shell/unStart.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using core::gameState;
using core::RoomTable;

namespace {

// The panels that stay beside every room, and the main form between screens: they come
// and go with each room and are no screen of the journey.
const QSet<QString> &besideTheScreens()
{
    static const QSet<QString> names{"TFMain", "TFClock", "TFRumsNr", "TFButt", "TFButts", "TFBack"};
    return names;
}

QWidget *focusIn(QWidget *screen)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && screen->isAncestorOf(focus) ? focus : nullptr;
}

} // namespace

QMap<int, int> journeyDoors(bool otherDoor)
{
    QMap<int, int> doors{{14, 1}, {22, 2}, {40, 1}, {49, 2}, {54, 1}};
    if (otherDoor)
        for (int &door : doors)
            door = 3 - door;
    return doors;
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression line(QStringLiteral("^VmRSS:\\s+(\\d+)\\s+kB"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

Journey::Journey(JourneyPlan plan) : m_plan(std::move(plan))
{
    player.doors = m_plan.doors;
    player.doorsByPicture = true;
    player.other = [this](QWidget *front) { return act(front); };
}

int Journey::run()
{
    int code = -1;
    bool stuck = false;
    {
        GameUnderTest game;
        core::SystemSettings settings;
        settings.language = m_plan.language;
        settings.testMode = m_plan.passed.isEmpty() ? 0 : 1;
        // The longest game a teacher can set: game time runs fast here, and a slow build
        // (the sanitizers) must not see the play time run out on the way.
        settings.timeLimitHours = 9;
        game.setSettings(settings);
        if (!game.start()) {
            trouble << QStringLiteral("the game did not start");
            return -1;
        }
        qApp->installEventFilter(this);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [&stuck] {
            stuck = true;
            QCoreApplication::exit(1);
        });
        m_clock.start();
        watchdog.start(m_plan.timeoutMs);
        player.start();
        QTimer::singleShot(0, this, [&game] { game.game().begin(); });
        // As the program runs: the event loop until the game ends it, then the game's end.
        code = platform::Stage::runUntilTheEnd();
        realMs = m_clock.elapsed();
        player.stop();
        watchdog.stop();
        qApp->removeEventFilter(this);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    for (const platform::Message &m : testsupport::messages())
        trouble << QStringLiteral("message box: ") + m.text;
    // Once the game has ended, nothing of it is left: no screen, no window.
    for (QObject *child : platform::Stage::instance().children())
        if (auto *form = qobject_cast<platform::Form *>(child); form && !qobject_cast<core::TFUsual *>(form))
            trouble << QStringLiteral("left behind: ") + form->objectName();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != &platform::Stage::instance())
            trouble << QStringLiteral("window still open: ") + top->objectName() + QLatin1Char(' ') +
                           QString::fromLatin1(top->metaObject()->className());
    if (stuck)
        trouble << QStringLiteral("the journey did not end within %1 s").arg(m_plan.timeoutMs / 1000);
    return stuck ? -1 : code;
}

bool Journey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        if (auto *form = qobject_cast<platform::Form *>(watched))
            see(form);
    }
    return false;
}

void Journey::see(QWidget *form)
{
    const QString name = form->objectName();
    if (besideTheScreens().contains(name))
        return;
    const core::GameState &gs = gameState();
    Sighting s;
    s.screen = name;
    s.room = gs.roomNumber;
    s.id = gs.ruleTextId;
    s.atMs = m_clock.elapsed();
    if (qEnvironmentVariableIsSet("ZP_JOURNEY_TRACE"))
        qInfo("%6lld ms  %s room %d %s", s.atMs, qPrintable(name), s.room, qPrintable(s.id));
    if (core::isCorridor(form))
        s.kind = Sighting::Kind::Corridor;
    else if (qobject_cast<kit::RoomForm *>(form))
        s.kind = Sighting::Kind::Room;
    seen << s;
    if (!m_plan.reportMemory)
        return;
    const bool firstRoomOne = s.kind == Sighting::Kind::Room && s.room == 1 &&
                              std::count_if(seen.cbegin(), seen.cend(), [](const Sighting &x) {
                                  return x.kind == Sighting::Kind::Room;
                              }) == 1;
    if (firstRoomOne)
        qInfo("journey memory room1 %lld", residentKiB());
    if (name == QLatin1String("TFFinal"))
        qInfo("journey memory end %lld", residentKiB());
}

bool Journey::act(QWidget *front)
{
    const QString name = front->objectName();
    if (auto *start = qobject_cast<shell::TFStart *>(front)) {
        QTest::mouseClick(m_plan.story ? start->MBStory : start->MBFast, Qt::LeftButton);
        return true;
    }
    if (name == QLatin1String("TFIntro")) {
        // The next page of the story, once the story waits for one.
        QWidget *focus = focusIn(front);
        QTest::keyClick(focus ? focus : front, Qt::Key_Space);
        return true;
    }
    if (name == QLatin1String("TFKarta")) {
        QTest::keyClick(front, Qt::Key_Space); // any key puts the map away
        return true;
    }
    if (name == QLatin1String("TFRep")) {
        // A report won for a room played well: any key puts it away.
        QWidget *focus = focusIn(front);
        QTest::keyClick(focus ? focus : front, Qt::Key_Space);
        return true;
    }
    // The endings and the films run by themselves.
    if (name == QLatin1String("TFFinal") || name == QLatin1String("TFMM"))
        return true;
    if (!qobject_cast<kit::RoomForm *>(front))
        return false;
    const int room = gameState().roomNumber;
    QWidget *focus = focusIn(front);
    if (m_plan.passed.contains(room)) {
        // The test-mode key leaves the room as solved; pressed again if the room was
        // still busy opening when it came.
        if (focus && (m_passing != front || m_passedAt.elapsed() > 500)) {
            m_passing = front;
            m_passedAt.start();
            QTest::keyClick(focus, Qt::Key_W, Qt::AltModifier);
        }
        return true;
    }
    if (room == m_plan.mapInRoom && !m_mapShown && focus) {
        m_mapShown = true; // before the key: the map is shown modally inside it
        QTest::keyClick(focus, Qt::Key_F4);
        return true;
    }
    return false;
}

QStringList Journey::route() const
{
    QStringList r;
    for (const Sighting &s : seen) {
        QString step;
        if (s.kind == Sighting::Kind::Room)
            step = QStringLiteral("room %1 %2").arg(s.room).arg(s.screen);
        else if (s.kind == Sighting::Kind::Corridor)
            step = QStringLiteral("corridor %1").arg(s.id);
        else if (s.screen == QLatin1String("TFStart") || s.screen == QLatin1String("TFIntro") ||
                 s.screen == QLatin1String("TFFinal") || s.screen == QLatin1String("TFKarta"))
            step = s.screen;
        if (!step.isEmpty())
            r << step;
    }
    return r;
}

QStringList Journey::expectedRoute() const
{
    QStringList r{QStringLiteral("TFStart")};
    if (m_plan.story)
        r << QStringLiteral("TFIntro");
    for (int room = 1; room < RoomTable::finalRoom; ++room) {
        const int door = RoomTable::hasTwoDoors(room) ? m_plan.doors.value(room, 1) : 1;
        const core::RoomDoor *d = RoomTable::door(room, door);
        const QString screen = QString::fromLatin1(RoomTable::screenName(d ? d->screen : core::RoomScreen::None));
        r << QStringLiteral("room %1 %2").arg(room).arg(screen);
        // The units room ends in its lottery, a screen of its own in the same room; a
        // room left with the test-mode key ends before it.
        if (screen == QLatin1String("TFTerm") && !m_plan.passed.contains(room))
            r << QStringLiteral("room %1 TFLott").arg(room);
        if (room == m_plan.mapInRoom)
            r << QStringLiteral("TFKarta");
        const QString corridor = RoomTable::corridorId(room);
        if (!corridor.isEmpty())
            r << QStringLiteral("corridor ") + corridor;
    }
    r << QStringLiteral("TFFinal");
    return r;
}

QString Journey::trail() const
{
    QStringList last;
    for (qsizetype i = std::max<qsizetype>(0, seen.size() - 12); i < seen.size(); ++i)
        last << QStringLiteral("%1@%2").arg(seen[i].screen).arg(seen[i].room);
    return m_plan.language + QStringLiteral(": ... ") + last.join(QStringLiteral(" > ")) + QLatin1Char('\n') +
           QStringLiteral("player: ... ") + player.log.mid(std::max<qsizetype>(0, player.log.size() - 20)).join(QLatin1Char('|')) +
           QLatin1Char('\n') + trouble.join(QLatin1Char('\n'));
}

void verifyJourney(const Journey &journey, int exitCode)
{
    QVERIFY2(journey.trouble.isEmpty(), qPrintable(journey.trail()));
    QVERIFY2(exitCode == 0, qPrintable(journey.trail()));
    // Every room and corridor in order, each once: no room was failed, left or skipped.
    const QStringList route = journey.route();
    const QStringList expected = journey.expectedRoute();
    qsizetype at = 0;
    while (at < route.size() && at < expected.size() && route[at] == expected[at])
        ++at;
    QVERIFY2(route == expected,
             qPrintable(QStringLiteral("the route parts at step %1: seen \"%2\" where \"%3\" was due, after %4\n%5")
                            .arg(at)
                            .arg(route.value(at, QStringLiteral("(the end)")), expected.value(at, QStringLiteral("(the end)")),
                                 route.mid(std::max<qsizetype>(0, at - 4), 4).join(QStringLiteral(", ")), journey.trail())));
    QCOMPARE(gameState().roomNumber, RoomTable::finalRoom);
}
