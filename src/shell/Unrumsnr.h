#pragma once
#include "platform/Form.h"

#include <functional>

namespace platform {
class Image;
class Label;
class Panel;
} // namespace platform

namespace shell {

// The room word and number in the top-right corner of the play area. A click on
// it opens the about box. Lives for the whole run.
class TFRumsNr : public platform::Form {
    Q_OBJECT
public:
    TFRumsNr();

    // The caption the dispatcher sets before each room (" Rum 12").
    void setRoomCaption(const QString &caption);
    QString roomCaption() const;

    void PRumsnrMouseDown();

    platform::Image *Image1 = nullptr;   // the plaque, on screens with many colours
    platform::Panel *PRumsnr = nullptr;  // the grey caption, on 256-colour screens
    platform::Label *LRumsnr = nullptr;
};

} // namespace shell
