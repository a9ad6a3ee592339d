#pragma once
#include "platform/Form.h"

namespace platform {
class Label;
class Panel;
class Timer;
} // namespace platform

namespace files {

// How a clip ended; the rooms do not care, the tests do.
enum class MovieEnd {
    NotFound, // no such file: nothing was shown
    Finished, // played to its end
    Failed,   // the player could not play it
    TimedOut, // it did not end within its own length and a margin
};

// Shows the clip "movie\<name>.avi" in the cinema screen with its title and an
// accompanying sound. size 1 is the normal picture, 2 the small one. The game
// clock stands still meanwhile. A missing clip shows nothing at all.
MovieEnd PlayMovie(const QString &name, const QString &title, const QString &sound, int size);

// The cinema: a heading in the player's language, the clip in a frame, its
// title below. Made by PlayMovie for one clip and freed when it closes.
class TFMM : public platform::Form {
    Q_OBJECT
public:
    TFMM();

    // Time allowed for a clip beyond its own length, and for one whose length
    // never becomes known (in game milliseconds).
    static constexpr int endMarginMs = 3000;
    static constexpr int unknownLengthMs = 10000;

    void setMovie(const QString &path, const QString &sound) { m_path = path; m_sound = sound; }
    void setTitle(const QString &title);
    void setSmall();
    MovieEnd ending() const { return m_ending; }

    void TFilmTimer();

    platform::Label *LNamn = nullptr;
    platform::Panel *PDuk = nullptr;
    platform::Label *LTitle = nullptr;
    platform::Timer *TFilm = nullptr;

protected:
    void formClose(platform::CloseAction &action) override;

private:
    MovieEnd playClip();

    QString m_path;
    QString m_sound;
    MovieEnd m_ending = MovieEnd::NotFound;
};

// The cinema's heading for a language.
QString cinemaHeading(const QString &language);

} // namespace files
