#pragma once

#include "platform/VirtualKeys.h"

namespace platform {
class Edit;
}

namespace kit {

// The editing keys of a room's typed answer box, the same in every room: Enter hands the
// answer in, Left goes to the start of the box, Back clears it. Alt pressed and let go
// without another key counts as a key of its own (Enter in most rooms, a space where
// words are typed); Alt with a letter is a command of the game and must not count.
class AnswerKeys {
public:
    // A key went down in box. The editing keys act on the box and are eaten (key becomes
    // 0); returns true for Enter, which the room answers by judging the box.
    bool down(int &key, platform::Edit *box);
    // A key went up: true when it was Alt, let go with no other key since it went down.
    bool altAlone(int key);

    // Keys that are commands of the whole game (help, rules, the map, saving ...) or no
    // key of their own: they never count as the key that asks for the next question.
    static bool commandKey(int key, platform::ShiftState shift);

private:
    bool m_altAlone = false;
};

} // namespace kit
