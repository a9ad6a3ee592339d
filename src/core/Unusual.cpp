/*
 * Gathers the services the screens share: paths into the data folder and the chosen language's
 * texts, and two text stores, each paired with its own cursor in the game state. It also plays
 * sounds gated by the sound and music switches, shows or hides the panels around a screen, slides
 * screens, and handles the global keys. instance() reaches one shared object: the first TFUsual
 * constructed registers itself in a QPointer, which becomes null when that object is destroyed,
 * and a later instance() then builds a new one. The panel and slide methods skip panels that
 * setPanels() has not supplied.
 */
#include "core/Unusual.h"

#include "controls/WavePlay.h"
#include "platform/DataFiles.h"
#include "platform/MessageBox.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/TextStore.h"

#include <QCoreApplication>
#include <QPointer>

namespace core {

using platform::ShiftState;
using platform::Shift;
namespace vk = platform::vk;

namespace {
// A function-local static, so the pointer exists before any TFUsual is built.
QPointer<TFUsual> &usualPointer()
{
    static QPointer<TFUsual> p;
    return p;
}

// Names handed to the services are short strings.
QString cut(const QString &name) { return name.left(50); }
} // namespace

TFUsual::TFUsual()
    : Form(QStringLiteral("TFUsual")), MFing(std::make_unique<TextStore>()), MText(std::make_unique<TextStore>()),
      m_player(std::make_unique<TPlayerWave>())
{
    setBounds(0, 0, 632, 352);
    setColor(QColor(0x80, 0, 0));
    m_player->setAsync(true);
    m_player->setLoop(false);
    // The switches start from the stored settings; any nonzero byte counts as on.
    m_sound = systemSettings().soundAvailable != 0;
    m_music = systemSettings().musicAvailable != 0;
    // Only the first TFUsual registers itself; instance() keeps returning that one while it lives.
    if (!usualPointer())
        usualPointer() = this;
}

TFUsual::~TFUsual() = default;

TFUsual &TFUsual::instance()
{
    if (!usualPointer())
        usualPointer() = new TFUsual();
    return *usualPointer();
}

QString TFUsual::picturePath(const QString &name) const
{
    // Each path is dataPath, a backslash-separated subfolder, and the name cut to 50 characters;
    // "door" gives dataPath + "pic\door.bmp".
    return gameState().dataPath + QStringLiteral("pic\\") + cut(name) + QStringLiteral(".bmp");
}

QString TFUsual::soundPath(const QString &name) const
{
    return gameState().dataPath + QStringLiteral("sound\\") + cut(name) + QStringLiteral(".wav");
}

QString TFUsual::moviePath(const QString &name) const
{
    return gameState().dataPath + QStringLiteral("movie\\") + cut(name) + QStringLiteral(".avi");
}

QString TFUsual::textPath(const QString &fileName) const
{
    // Texts sit in one folder per language code: language "eng" and file "a.txt" give dataPath +
    // "text\eng\a.txt". Only the file name is cut.
    return gameState().dataPath + QStringLiteral("text\\") + QString(systemSettings().language) + QStringLiteral("\\")
        + cut(fileName);
}

void TFUsual::reportTextFailure(const QString &path, const TextStore::LoadStatus &status)
{
    const QString name = platform::DataFiles::normalise(path);
    platform::DataFiles::reportMissing(QStringLiteral("text file"), name);
    // Every failure is reported to DataFiles as missing, and the player also sees a message. A
    // damaged file's message gives the reason; any other failure says only that the file cannot be
    // opened.
    if (status.kind == TextStore::LoadStatus::Damaged)
        platform::MessageBox::show(QStringLiteral("The file \"%1\" is damaged: %2.").arg(name, status.error));
    else
        platform::MessageBox::show(QStringLiteral("Cannot open file \"%1\".").arg(name));
}

bool TFUsual::loadInto(TextStore &store, const QString &fileName, const QString &key, int &cursor)
{
    const QString path = textPath(fileName);
    // After a failed load the store is already empty and the cursor keeps its value.
    if (const TextStore::LoadStatus status = store.load(platform::DataFiles::resolve(path)); !status) {
        reportTextFailure(path, status);
        return false;
    }
    // A missing key is reported but the call still returns true: the text is loaded and the cursor
    // keeps its previous value.
    if (const auto at = store.find(key))
        cursor = *at;
    else
        platform::DataFiles::reportMissing(QStringLiteral("text key"), fileName + QStringLiteral(": ") + cut(key));
    return true;
}

bool TFUsual::loadText(const QString &fileName, const QString &key)
{
    // MFing goes with textCursor and MText with textCursor2, so two texts can be open at once.
    return loadInto(*MFing, fileName, key, gameState().textCursor);
}

bool TFUsual::loadText2(const QString &fileName, const QString &key)
{
    return loadInto(*MText, fileName, key, gameState().textCursor2);
}

QString TFUsual::textLine(int k) const { return MFing->line(k); }
QString TFUsual::textLine2(int k) const { return MText->line(k); }

void TFUsual::play(const QString &name)
{
    const QString path = soundPath(name);
    const QString real = platform::DataFiles::resolve(path);
    // Existence is checked on the resolved path, but the report names the normalised requested
    // path.
    if (!platform::DataFiles::exists(real)) {
        platform::DataFiles::reportMissing(QStringLiteral("sound"), platform::DataFiles::normalise(path));
        return;
    }
    m_player->setWaveName(real);
    m_player->Play();
}

void TFUsual::playEffect(const QString &name)
{
    // playEffect obeys the sound switch, playMusic the music switch, and playSound neither.
    if (m_sound)
        play(name);
}

void TFUsual::playMusic(const QString &name)
{
    if (m_music)
        play(name);
}

void TFUsual::playSound(const QString &name) { play(name); }

void TFUsual::setSoundSwitch(bool on)
{
    // The signal is emitted only on a real change; setting the same value stays silent.
    if (on == m_sound)
        return;
    m_sound = on;
    emit switchesChanged();
}

void TFUsual::setMusicSwitch(bool on)
{
    if (on == m_music)
        return;
    m_music = on;
    emit switchesChanged();
}

void TFUsual::setPanels(platform::Form *clock, platform::Form *roomNumber, platform::Form *sidePanel,
                        platform::Form *sideButton)
{
    m_clock = clock;
    m_roomNumber = roomNumber;
    m_sidePanel = sidePanel;
    m_sideButton = sideButton;
}

void TFUsual::showPanels()
{
    // The clock's visibility stands for all three panels, and with no clock nothing happens. The
    // side panel is never shown or hidden here.
    if (!m_clock || m_clock->isVisible())
        return;
    for (platform::Form *f : {m_clock.data(), m_roomNumber.data(), m_sideButton.data()})
        if (f)
            f->show();
}

void TFUsual::hidePanels()
{
    if (!m_clock || !m_clock->isVisible())
        return;
    for (platform::Form *f : {m_clock.data(), m_roomNumber.data(), m_sideButton.data()})
        if (f)
            f->hide();
}

void TFUsual::slideScreens(platform::Form *form, const QString &direction)
{
    QPointer<platform::Form> target(form);
    const auto shift = [](std::initializer_list<platform::Form *> forms, int dx, int dy) {
        for (platform::Form *f : forms)
            if (f)
                f->move(f->x() + dx, f->y() + dy);
    };
    // Zero when there is no clock, so both the up and the down limit then allow every move.
    const auto clockBottom = [this] { return m_clock ? m_clock->y() + m_clock->height() : 0; };
    // The walk takes the same time on any screen: a step that comes late (a large screen
    // paints slowly) is not painted, and an early one waits for its moment.
    constexpr int steps = 120;
    // 120 steps of 5 ms make the walk last at least 600 ms; each step moves 10 pixels, 1200 in
    // all.
    constexpr qint64 stepMilliseconds = 5;
    platform::TimeSource &time = platform::TimeSource::instance();
    const qint64 start = time.tickCount();
    const bool shown = platform::Stage::exists() && platform::Stage::instance().isVisible();
    for (int step = 0; step < steps; ++step) {
        // Up stops moving once the clock's bottom reaches 1200, and down once it falls to -1200.
        // Left and right move on every step, and any other direction moves nothing.
        if (direction == QLatin1String("up") || direction == QLatin1String("korrup")) {
            if (clockBottom() < 1200)
                shift({m_clock, m_roomNumber, m_sidePanel, m_sideButton, target}, 0, 10);
        } else if (direction == QLatin1String("left") || direction == QLatin1String("right")) {
            shift({target, m_roomNumber, m_sidePanel, m_sideButton, m_clock}, -10, 0);
        } else if (direction == QLatin1String("down")) {
            if (clockBottom() > -1200)
                shift({target, m_roomNumber, m_sidePanel, m_clock}, 0, -10);
        }
        // Each step is painted at once: the walk is seen without an event loop.
        const qint64 due = start + (step + 1) * stepMilliseconds;
        // A step is painted only while it is ahead of its due time, and the last step always, so
        // the final position is seen. If step 9 (due at 50 ms) finishes at 62 ms it is skipped; if
        // it finishes at 46 ms it is painted and the loop waits 4 ms.
        if (shown && (time.tickCount() < due || step == steps - 1))
            platform::Stage::instance().paintNow();
        if (const qint64 early = due - time.tickCount(); early > 0)
            platform::busyWaitSeconds(double(early) / 1000.0);
    }
    // Re-placed after the walk, because the walk moved the side panel along with the screens.
    if (m_sidePanel && m_sidePanel->isVisible()) {
        const bool sound = m_sound;
        m_sound = false; // re-placing the panel must not play its sound
        screens().placeSidePanel();
        m_sound = sound;
    }
}

void TFUsual::swallowEnterEscape(QChar &key)
{
    // Enter (13) and Escape (27) become a null character, so the caller no longer sees them.
    if (key == QChar(13) || key == QChar(27))
        key = QChar();
}

void TFUsual::globalKey(int &key, ShiftState shift)
{
    GameState &gs = gameState();
    // Global keys work only while clockRunning is 1.
    if (gs.clockRunning != 1)
        return;
    // Alt counts only when it is the sole modifier, so Ctrl+Alt+H does not open help.
    const bool alt = shift == ShiftState(Shift::Alt);
    if (systemSettings().testMode == 1) {
        const QString master = gs.masterAnswer;
        // In test mode, the first letter of the master answer, compared in upper case, sets
        // lettersAllowed.
        if (!master.isEmpty() && key == master.at(0).toUpper().unicode())
            gs.lettersAllowed = 1;
        if (alt && key == 'W') {
            gs.exitDirection = QStringLiteral("up");
            if (auto *screen = qobject_cast<platform::Form *>(gs.currentScreen.data()))
                screen->close();
            gs.roomVariant = 0;
            return;
        }
        if (alt && key == 'Q') {
            screens().endProgram();
            return;
        }
    }
    // In a corridor only the test-mode keys above take effect.
    if (isCorridor(gs.currentScreen))
        return;
    ScreenDirectory &dir = screens();
    if (key == vk::F1 || (alt && key == 'H')) {
        dir.showHelp(gs.ruleTextId);
    } else if (key == vk::F2 || (alt && key == 'R')) {
        playMusic(QStringLiteral("eeshort"));
        dir.showRules(gs.ruleTextId, false);
    } else if (key == vk::F3 || (alt && key == 'P')) {
        // The clock is stopped for the duration of the showReport call and set running again
        // afterwards.
        gs.clockRunning = 0;
        dir.showReport();
        gs.clockRunning = 1;
    } else if ((key == vk::F4 && !(shift & Shift::Alt)) || (alt && key == 'K')) {
        dir.showMap();
    } else if (key == vk::F5) {
        setSoundSwitch(!m_sound);
    } else if (key == vk::F6) {
        setMusicSwitch(!m_music);
    } else if (key == vk::F7 || (alt && key == 'S')) {
        dir.showPlayerFile('S');
    } else if (key == vk::F8 || (alt && key == 'M')) {
        dir.showPlayerFile('H');
    } else if (key == vk::F9 || (alt && key == 'B')) {
        dir.showPlayerFile('B');
    } else if (key == vk::F10 || (alt && key == 'I')) {
        dir.showInformation();
    } else if (key == vk::Escape || (alt && key == 'A') || (alt && key == vk::F4)) {
        dir.showPlayerFile('E');
    } else if (alt && key == 'Z') {
        // Passes 2 when the side panel is shown, otherwise 1.
        dir.setSidePanelMedia(dir.sidePanelShown() ? 2 : 1);
    }
}

} // namespace core
