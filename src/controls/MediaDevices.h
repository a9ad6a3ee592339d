#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <map>
#include <memory>

class QWidget;

namespace controls {

class MediaDevice;

// The media devices that screens open under an alias ("AVI", "MIDI") and drive
// with command strings:
//   open <file> [type avivideo|sequencer|waveaudio] alias <name>
//   play <name> [from <ms>] [to <ms>] [notify] [wait]
//   stop | pause | resume | close <name>; close all; seek <name> to <ms>|start|end
//   status <name> mode | length | position | ready
// Times are milliseconds. Replies: "playing", "paused", "stopped", numbers,
// "true"/"false"; an unknown command or alias answers with an empty reply. A
// file that cannot be played reports "stopped" and the game goes on.
// MIDI files are rendered to a WAV file with FluidSynth and a General MIDI
// soundfont (once per file: the result is kept in the user's cache folder).
class MediaDevices : public QObject {
    Q_OBJECT
public:
    static MediaDevices &instance();
    ~MediaDevices() override;

    QString command(const QString &text);

    // The widget a video device shows its picture on.
    void setDisplay(const QString &alias, QWidget *surface);
    // The audio rendered from a MIDI device's file (empty until it is ready).
    QString renderedAudio(const QString &alias) const;
    bool isOpen(const QString &alias) const;

    static QString soundFont();
    static QString midiCacheFolder();
    // The playing time of a standard MIDI file in milliseconds (-1 when it is not one).
    static qint64 midiLength(const QByteArray &file);

signals:
    // A play command given with "notify" has ended by itself (or could not go on).
    void notify(const QString &alias);

private:
    friend class MediaDevice;
    MediaDevices();
    MediaDevice *device(const QString &alias) const;

    std::map<QString, std::unique_ptr<MediaDevice>> m_devices; // by lower-case alias
    int m_nextId = 1;
};

} // namespace controls
