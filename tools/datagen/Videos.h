#pragma once
#include <QImage>
#include <QString>

#include <functional>

namespace datagen {

class Builder;

// Frames drawn here, encoded by ffmpeg as Motion-JPEG in AVI: Qt Multimedia's
// GStreamer backend plays that with the stock plugins, and it stays small.
void encodeVideo(int frames, int fps, const std::function<QImage(int)> &frame, const QString &scratch,
                 const QString &out);

// movie/alogo.avi: the logo film of the logo screen (192x144, three seconds).
QImage logoFilmFrame(int frame, int frames);
void addVideoJobs(Builder &builder, const QString &dataDir);

} // namespace datagen
