#pragma once
#include "platform/Form.h"

class TURLLabel;

namespace platform {
class Image;
class Label;
class Memo;
class Panel;
} // namespace platform

namespace files {

// About the game: its title, version line and web address above, and below a
// scrolling page of facts from the language folder ("info.txt": the whole file,
// its first line the title). Made for one showing and freed when it closes.
class TFInfo : public platform::Form {
    Q_OBJECT
public:
    TFInfo();

    // F10, Alt+I and the side panel: the screen modally, then the focus back to
    // the screen in front.
    static void ShowInfo();

    // Fills the facts and the title from the language's "info.txt".
    void loadFacts();

    void MFaktaKeyDown(int &key, platform::ShiftState shift);
    void IIconMouseDown();
    void IIconMouseUp();

    platform::Panel *Panel1 = nullptr;
    platform::Label *LProdName = nullptr;
    platform::Label *LVers = nullptr;
    platform::Label *LVer = nullptr;
    platform::Label *LInternet = nullptr;
    platform::Panel *PIcon = nullptr;
    platform::Image *IIcon = nullptr;
    platform::Panel *Panel6 = nullptr;
    platform::Memo *MFakta = nullptr;
    TURLLabel *link = nullptr; // the web-link label, put on Panel1 when the screen shows

protected:
    void formShow() override;
    void formActivate() override;
    void formClose(platform::CloseAction &action) override;

private:
    bool m_iconPressed = false;
};

} // namespace files
