#pragma once
#include <array>

// "Camel Ride", the film of the cinema room, as data: what it shows and when. The data
// builder draws the film from this table and the room takes its answers from it, so a
// question can never ask about something the film does not show.
namespace rooms::bio {

// What the film shows that the questions ask about.
struct FilmFacts {
    int camels;    // walk past one after the other in the caravan scene, each with a rider
    int palms;     // stand round the pool of the oasis
    int fallen;    // riders who fall off when their camel kneels at the pool
    int signKm;    // on the signpost to the pyramids at the village gate at sunrise
    int dayKm;     // on the milestone the caravan reaches at sunset, one day's ride from the gate
};

inline constexpr FilmFacts facts{6, 5, 1, 400, 20};

inline constexpr int filmFps = 12;
inline constexpr int filmWidth = 320;
inline constexpr int filmHeight = 240;

enum class Shot {
    Dawn,    // the village gate at sunrise: milestone 0 km, the signpost to the pyramids
    Caravan, // the camels file past from left to right, one after the other
    Oasis,   // the palms round the pool; the camels drink
    Fall,    // a camel kneels at the pool and its rider falls into the water
    Sunset,  // the caravan reaches the milestone of the day's ride and makes camp
};

struct Scene {
    Shot shot;
    int first;  // its first frame
    int frames; // how many frames it lasts
};

// The caravan scene: the camels walk in from the left one after the other, a gap
// between each two, so that a pupil can count them as they pass.
inline constexpr int framesPerCamel = 14; // between one camel and the next
inline constexpr int walkPixels = 10;     // per frame, in the film's 320 px
inline constexpr int camelReach = 48;     // from a camel's middle to its nose or tail
// Where camel i (0 = the leader) of the caravan scene stands at frame f of the scene.
constexpr int caravanCamelX(int i, int f) { return -camelReach + walkPixels * (f - framesPerCamel * i); }
// Long enough for the last camel to walk out at the right.
inline constexpr int caravanFrames = framesPerCamel * (facts.camels - 1) + (filmWidth + 2 * camelReach) / walkPixels + 2;

inline constexpr std::array<Scene, 5> scenes{{
    {Shot::Dawn, 0, 40},
    {Shot::Caravan, 40, caravanFrames},
    {Shot::Oasis, 40 + caravanFrames, 40},
    {Shot::Fall, 80 + caravanFrames, 42},
    {Shot::Sunset, 122 + caravanFrames, 44},
}};

inline constexpr int filmFrames = scenes.back().first + scenes.back().frames;

// The scene a frame belongs to.
constexpr const Scene &sceneAt(int frame)
{
    for (const Scene &s : scenes)
        if (frame < s.first + s.frames)
            return s;
    return scenes.back();
}

constexpr const Scene &scene(Shot shot)
{
    for (const Scene &s : scenes)
        if (s.shot == shot)
            return s;
    return scenes.front();
}

} // namespace rooms::bio
