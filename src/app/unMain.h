#pragma once
#include "app/DataFolderSearch.h"
#include "platform/Form.h"

namespace app {

// The hidden main form. Each time it becomes active again (a room, corridor, start
// or intro screen has closed) it decides from the game state what comes next.
class TFMain : public platform::Form {
    Q_OBJECT
public:
    TFMain();

    // Finds the data folder, initialises the game state. False: no data folder was
    // found or confirmed, and the program must end.
    bool FormCreate(const DataFolderSearch &search, bool highColour);

    // The dispatcher: decides from the game state what comes next.
    void FormActivate();
    void rummen();
    void korridorer();

protected:
    void formActivate() override { FormActivate(); }
};

} // namespace app
