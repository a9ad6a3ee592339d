#include "app/Game.h"

#include "app/AppScreens.h"
#include "app/RoomWiring.h"
#include "app/unMain.h"
#include "files/PlayerFiles.h"
#include "files/Unrules.h"
#include "files/unHelp.h"
#include "shell/UnClock.h"
#include "shell/Unresult.h"
#include "shell/Unback.h"
#include "shell/unAlogo.h"
#include "shell/Unrumsnr.h"
#include "shell/unButt.h"
#include "shell/unButts.h"
#include "platform/Drives.h"
#include "platform/Fonts.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/Painted.h"
#include "platform/Stage.h"
#include "core/GameState.h"
#include "core/SettingsFile.h"
#include "core/Unusual.h"
#include "controls/WavePlay.h"
#include "shell/unPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace app {

struct Game::Parts {
    core::SettingsFile settingsFile;
    AppScreens screens;
    platform::Fonts fonts;
    core::SystemSettings settingsAtStart;
    QObject closeListener;
    explicit Parts(const Options &o) : settingsFile(o.programFolder, o.userFolder) {}
};

Game::Options Game::defaultOptions()
{
    Options o;
    o.programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // A system-wide install keeps the program in .../games or .../bin and the data in .../share.
    const QDir up(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    o.installFolders << up.absoluteFilePath(QStringLiteral("share/games/zarethon-pyramid"))
                     << up.absoluteFilePath(QStringLiteral("share/zarethon-pyramid"));
    o.userFolder = core::SettingsFile::defaultUserFolder();
    return o;
}

Game::Game(Options options) : m_options(std::move(options)), m_parts(std::make_unique<Parts>(m_options)) {}

Game::~Game()
{
    // The whole-run screens go with the run (a test may start another one).
    AppScreens &screens = m_parts->screens;
    for (QWidget *w : std::initializer_list<QWidget *>{screens.roomNumber, screens.rules, screens.help, screens.result,
                                                       screens.clock, screens.sideButton, screens.sidePanel,
                                                       screens.back, m_main})
        delete w;
    core::usual().setPanels(nullptr, nullptr, nullptr, nullptr);
    core::setScreens(nullptr);
}

bool Game::start()
{
    platform::Stage &stage = platform::Stage::instance();
    if (m_options.fullScreen) {
        showStage();
        // The black screen goes up before the fonts and screens are read (the
        // logo's first picture is that black screen), so that starting looks instant.
        platform::waitUntilPainted(stage.view() ? stage.view()->viewport() : static_cast<QWidget *>(&stage), 300);
    }
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zarethon Pyramid"));
    core::setScreens(&m_parts->screens);
    registerRoomScreens();
    files::PlayerFolders::setDefaultFolder(m_options.playerFolder);
    files::PlayerFolders::setLastChosen(QString());
    QObject::connect(&stage, &platform::Stage::closeRequested, &m_parts->closeListener,
                     [this] { closeRequested(); }, Qt::QueuedConnection);

    // The settings: defaults, then the file over them. A file that cannot be used is
    // said once; a missing one is not.
    m_parts->settingsFile.removeLeftovers();
    const core::SettingsFile::ReadResult read = m_parts->settingsFile.read();
    core::systemSettings() = read.settings;
    if (read.problems)
        platform::MessageBox::show(read.message(), QStringLiteral("Zarethon Pyramid"), platform::MessageKind::Warning);

    m_main = new TFMain;
    DataFolderSearch search;
    search.savedDataPath = read.savedDataPath;
    search.programFolder = m_options.programFolder;
    search.installFolders = m_options.installFolders;
    search.firstCdRom = [] { return platform::Drives::firstCdRomRoot(); };
    search.askPlayer = [this](const QString &failing) {
        auto *path = new shell::TFPath(failing, [this](const QString &folder) {
            core::systemSettings().savedDataPath = folder;
            // Said once; the folder serves this run whether or not it is remembered.
            const auto written = m_parts->settingsFile.write(core::systemSettings(), folder);
            if (!written.error.isEmpty())
                platform::MessageBox::show(written.error, QStringLiteral("Zarethon Pyramid"));
            if (!written)
                return false;
            core::systemSettings() = m_parts->settingsFile.read().settings;
            return true;
        });
        path->setCloseAction(platform::CloseAction::Free);
        path->showModal();
        return path->pathConfirmed() ? path->confirmedPath() : QString();
    };
    const QScreen *screen = QGuiApplication::primaryScreen();
    const bool highColour = !screen || screen->depth() > 8;
    if (!m_main->FormCreate(search, highColour))
        return false;

    m_parts->fonts.install(core::gameState().dataPath);
    createWholeRunScreens();
    m_parts->settingsAtStart = core::systemSettings();
    return true;
}

void Game::showStage()
{
    // Full screen unless the player chose a window (F11) last time; the choice is kept
    // beside the settings record, in the player's own configuration folder.
    platform::Stage &stage = platform::Stage::instance();
    auto display = std::make_shared<platform::IniFile>(m_options.userFolder + QStringLiteral("ZARETHON.INI"));
    stage.showStage(display->ReadInteger(QStringLiteral("Display"), QStringLiteral("FullScreen"), 1) != 0);
    platform::StageView *view = stage.view();
    QObject::connect(view, &platform::StageView::fullScreenChanged, view, [display](bool on) {
        display->WriteInteger(QStringLiteral("Display"), QStringLiteral("FullScreen"), on ? 1 : 0);
    });
    // The window's close button asks as the quit command does, once the close event
    // has been answered.
    QObject::connect(view, &platform::StageView::closeRequested, &m_parts->closeListener,
                     [this] { closeRequested(); }, Qt::QueuedConnection);
}

void Game::closeRequested()
{
    // A screen in front asks its own question first (the end-of-game one among them);
    // before the journey has begun there is nothing to keep, and the program ends.
    if (platform::Stage::instance().modalForm())
        return;
    if (core::gameState().clockRunning == 1)
        m_parts->screens.showPlayerFile('E');
    else
        m_parts->screens.endProgram();
}

void Game::createWholeRunScreens()
{
    // In this order: each reads its texts and chooses its pictures when it is made,
    // so after the data folder, the language and the colour depth are known.
    core::usual();
    AppScreens &screens = m_parts->screens;
    screens.roomNumber = new shell::TFRumsNr;
    screens.rules = new files::TFRules;
    screens.help = new files::TFHelp;
    screens.result = new shell::TFResult;
    screens.clock = new shell::TFClock;
    screens.sideButton = new shell::TFButt;
    screens.sidePanel = new shell::TFButts;
    screens.back = new shell::TFBack;
    screens.back->showBehind();
    core::usual().setPanels(screens.clock, screens.roomNumber, screens.sidePanel, screens.sideButton);
}

void Game::begin()
{
    showLogo();
    m_main->show();
}

void Game::showLogo()
{
    auto *logo = new shell::TFAlogo;
    QPointer<shell::TFAlogo> alive(logo);
    logo->showLogo();
    delete alive.data();
}

void Game::finish()
{
    QObject::disconnect(nullptr, nullptr, &m_parts->closeListener, nullptr);
    core::usual().player().Stop();
    if (!(core::systemSettings() == m_parts->settingsAtStart)) {
        const auto written = m_parts->settingsFile.write(core::systemSettings());
        if (written)
            m_parts->settingsAtStart = core::systemSettings();
    }
    // Rooms and endings still open when the program ends go with it; the whole-run
    // screens go with the game.
    const AppScreens &screens = m_parts->screens;
    const QList<QWidget *> wholeRun{screens.roomNumber, screens.rules, screens.help, screens.result, screens.clock,
                                    screens.sideButton, screens.sidePanel, screens.back, m_main};
    QList<QPointer<platform::Form>> leftovers;
    for (QObject *child : platform::Stage::instance().children())
        if (auto *form = qobject_cast<platform::Form *>(child))
            if (!wholeRun.contains(form) && !qobject_cast<core::TFUsual *>(form))
                leftovers << form;
    for (const QPointer<platform::Form> &form : leftovers)
        delete form.data();
    m_parts->fonts.removeAll();
}

} // namespace app
