#include "app/Game.h"
#include "platform/SingleInstance.h"
#include "platform/Stage.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zarethon-pyramid"));

    // A second copy only raises the first one and ends.
    platform::SingleInstance guard(QStringLiteral("zarethon-pyramid-2.1"));
    if (!guard.acquire())
        return 0;
    QObject::connect(&guard, &platform::SingleInstance::raiseRequested, [] {
        platform::Stage &stage = platform::Stage::instance();
        stage.showNormal();
        stage.showFullScreen();
        stage.raise();
        stage.activateWindow();
    });

    app::Game game(app::Game::defaultOptions());
    if (!game.start())
        return 0;
    game.begin();
    const int status = QApplication::exec();
    game.finish();
    return status;
}
