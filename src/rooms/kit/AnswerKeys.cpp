/*
 * Turns raw key codes of a room's answer box into actions: down() eats the editing keys and
 * reports Enter, and altAlone() pairs an Alt release with the press that armed it.
 */
#include "rooms/kit/AnswerKeys.h"

#include "platform/Controls.h"
#include "platform/VirtualKeys.h"

namespace kit {

namespace vk = platform::vk;

bool AnswerKeys::down(int &key, platform::Edit *box)
{
    // Any other key going down, such as a letter after Alt, disarms the lone-Alt flag.
    m_altAlone = key == vk::Menu;
    switch (key) {
    case vk::Return:
        key = 0;
        return true;
    case vk::Left:
        key = 0;
        box->home(false);
        return false;
    case vk::Back:
        key = 0;
        box->clear();
        return false;
    default:
        return false;
    }
}

bool AnswerKeys::altAlone(int key)
{
    if (key != vk::Menu || !m_altAlone)
        return false;
    m_altAlone = false;
    return true;
}

bool AnswerKeys::commandKey(int key, platform::ShiftState shift)
{
    using platform::Shift;
    if (shift & (Shift::Alt | Shift::Ctrl))
        return true;
    if (key >= vk::F1 && key <= vk::F12)
        return true;
    return key == 0 || key == vk::Escape || key == vk::Shift || key == vk::Control || key == vk::Menu
        || key == vk::Capital || key == vk::Tab;
}

} // namespace kit
