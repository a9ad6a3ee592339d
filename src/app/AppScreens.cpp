#include "app/AppScreens.h"

#include "platform/Form.h"
#include "platform/Stage.h"

#include <QCoreApplication>

namespace app {

void AppScreens::endProgram()
{
    // Closing the main form ends the run; the fonts go with Game::finish().
    if (platform::Form *main = platform::Stage::instance().mainForm())
        main->close();
    else
        QCoreApplication::quit();
}

} // namespace app
