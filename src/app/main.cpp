#include "app/Game.h"
#include "platform/SingleInstance.h"
#include "platform/Stage.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    // Without a screen Qt would stop with a terse error; say how to play instead.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "Zarethon Pyramid needs a screen to play on, and this session has none.\n"
                     "Start it on a desktop, or inside a virtual screen:\n"
                     "  xvfb-run -a -s \"-screen 0 1024x768x24\" %s\n",
                     argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zarethon-pyramid"));

    // A second copy only raises the first one and ends.
    platform::SingleInstance guard(QStringLiteral("zarethon-pyramid-2.1"));
    if (!guard.acquire())
        return 0;
    QObject::connect(&guard, &platform::SingleInstance::raiseRequested,
                     [] { platform::Stage::instance().bringToFront(); });

    app::Game game(app::Game::defaultOptions());
    if (!game.start())
        return 0;
    game.begin();
    const int status = QApplication::exec();
    game.finish();
    return status;
}
