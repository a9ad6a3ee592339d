#pragma once
#include "platform/Form.h"

#include <QPointer>

class TMediaBox;

namespace shell {

// The small button in the bottom-right corner of the play area that slides the
// command column (the side panel) out and away. Lives for the whole run.
class TFButt : public platform::Form {
    Q_OBJECT
public:
    TFButt();

    static constexpr int buttonWidth = 52;
    static constexpr int buttonHeight = 70;

    // The column this button shows and hides (the side panel of the services).
    platform::Form *sidePanel() const;

    // Whether the player has slid the column out. The column goes away with the
    // button (a screen that hides the side panels) and comes back with it.
    bool sidePanelShown() const { return m_sidePanelShown; }
    // The face of the button: 1 while the column is out, 2 while it is away.
    int media() const;
    void setMedia(int state);

    // Handlers, named after the events they serve.
    void MB1MouseMove();
    void MB1MouseDown();

    TMediaBox *MB1 = nullptr;

protected:
    void formShow() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool m_sidePanelShown = false;
};

} // namespace shell
