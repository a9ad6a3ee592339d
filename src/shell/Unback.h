#pragma once
#include "platform/Form.h"

namespace shell {

// The black background behind every screen, over the whole stage. A click on it
// brings the screen in front back to the front and gives it the keyboard again.
// The stage does not count it as a screen in front of the main form.
class TFBack : public platform::Form {
    Q_OBJECT
public:
    TFBack();

    // Shows the background at the bottom of the stage, over all of it.
    void showBehind();

    // Handlers, named after the events they serve.
    void FormMouseDown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace shell
