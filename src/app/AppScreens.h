#pragma once
#include "shell/core/ScreenDirectory.h"

namespace app {

// The screen directory of the real game: each operation is wired to its screen as
// the screens come into being.
class AppScreens : public core::ScreenDirectory {
public:
    void endProgram() override;
};

} // namespace app
