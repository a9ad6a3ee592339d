#include "app/Game.h"
#include "platform/Painted.h"
#include "platform/SingleInstance.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QList>
#include <QPair>

#include <cstdio>
#include <cstdlib>

namespace {

const char *programPath = "zarethon-pyramid";

// Without a screen Qt would stop with a terse error (or abort); say how to play instead.
void sayNoScreen(const char *why)
{
    std::fprintf(stderr,
                 "Zarethon Pyramid needs a screen to play on, and %s.\n"
                 "Start it on a desktop, or inside a virtual screen:\n"
                 "  xvfb-run -a -s \"-screen 0 1024x768x24\" %s\n",
                 why, programPath);
    std::fflush(stderr);
}

// While the application is being made, Qt's own words about a screen it cannot
// reach are held back: if it then gives up, the player reads ours instead of an
// abort; if it does not, they are passed on as they came.
bool startingUp = true;
QtMessageHandler qtHandler = nullptr;
QList<QPair<QtMsgType, QString>> heldBack;

void startupMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (startingUp && type == QtFatalMsg) {
        sayNoScreen("the screen this session names does not answer");
        std::_Exit(2);
    }
    if (startingUp && context.category && QByteArray(context.category).startsWith("qt.qpa")) {
        heldBack.append({type, message});
        return;
    }
    if (qtHandler)
        qtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 0)
        programPath = argv[0];
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        sayNoScreen("this session has none");
        return 2;
    }
    qtHandler = qInstallMessageHandler(startupMessages);
    QApplication application(argc, argv);
    startingUp = false;
    qInstallMessageHandler(qtHandler);
    for (const auto &[type, message] : std::as_const(heldBack))
        startupMessages(type, QMessageLogContext(), message);
    heldBack.clear();
    QCoreApplication::setApplicationName(QStringLiteral("zarethon-pyramid"));
    platform::timing::watchFirstPaint();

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
    const int status = platform::Stage::runUntilTheEnd();
    game.finish();
    return status;
}
