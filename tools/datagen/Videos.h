#pragma once
#include <QImage>
#include <QString>

#include <functional>

namespace datagen {

class Builder;

// Frames drawn here, encoded by ffmpeg as Motion-JPEG in AVI: Qt Multimedia's
// GStreamer backend plays that with the stock plugins, and it stays small.
// A sound track (a WAV file) is muxed in as 16-bit PCM when one is given.
void encodeVideo(int frames, int fps, const std::function<QImage(int)> &frame, const QString &scratch,
                 const QString &out, const QString &soundTrack = QString());

// movie/alogo.avi: the logo film of the logo screen (192x144, three seconds).
QImage logoFilmFrame(int frame, int frames);
// movie/fires.avi: a brazier burning in a dark chamber (320x240, the video
// screen's frame), with the crackle of its fire as the sound track.
QImage fireFilmFrame(int frame, int fps);
// The crackle: a low roar with sparse pops, `seconds` long, written as a WAV file.
void writeCrackle(double seconds, const QString &scratch, const QString &out);
// A film of movie/: its name, a version text that changes when what it shows changes
// (beside the builder's own code), and the code that makes it into out.
struct FilmRecipe {
    QString name;
    QByteArray version;
    std::function<void(const QString &out, const QString &scratch)> make;
};
// Films made by a file of their own (a room kind's, under rooms/), registered once:
// static const VideoGroup cinemaFilms(&cinemaVideos);
class VideoGroup {
public:
    explicit VideoGroup(QList<FilmRecipe> (*make)());
    static QList<FilmRecipe> registered();
};

void addVideoJobs(Builder &builder, const QString &dataDir);

} // namespace datagen
