#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QThread;

namespace platform {

struct SoundRequest {
    QString name;         // the file to play, or the name of a sound held in memory
    QByteArray image;     // the wave bytes, when the sound is held in memory
    bool fromMemory = false;
    bool loop = false;    // repeat until another sound starts or stop()
};

// The one sound output of the game. Sounds play asynchronously and starting one
// ends the one still playing. A sound that cannot be played (missing file, broken
// wave data, no audio device) is silence and play() returns false; the output
// never reports missing game content itself: the callers that know the sound's
// name (the shared sound services) do that through DataFiles::reportMissing.
class SoundOutput : public QObject {
    Q_OBJECT
public:
    // The real output unless a test has installed another.
    static SoundOutput &instance();
    // Installs output (not owned); nullptr brings the real output back.
    static void setInstance(SoundOutput *output);

    bool playFile(const QString &path, bool loop = false);
    bool playMemory(const QByteArray &wave, const QString &name = QString(), bool loop = false);

    // True when the output accepted the sound.
    virtual bool play(const SoundRequest &request) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

    // Returns when the current sound has ended, with events processed meanwhile.
    // A looping sound never ends by itself, so it does not wait for that.
    void waitForEnd();

signals:
    // The current sound has ended by itself, was stopped, or failed on the way.
    void finished();

protected:
    // The longest waitForEnd() may take for the current sound, in real milliseconds.
    virtual qint64 remainingMs() const { return 0; }
};

class SinkWorker;

// Plays through Qt Multimedia's audio output (PulseAudio on Debian). The audio
// sink lives in a thread of its own, so that a screen that freezes the user
// interface (a busy wait) does not starve the sound.
class AudioOutput : public SoundOutput {
    Q_OBJECT
public:
    AudioOutput();
    ~AudioOutput() override;

    bool play(const SoundRequest &request) override;
    void stop() override;
    bool isPlaying() const override;

    // Why the last play() returned false.
    QString lastError() const { return m_lastError; }
    static bool deviceAvailable();

protected:
    qint64 remainingMs() const override;

private:
    bool fail(const QString &why, const QString &name);
    void onEnded(quint64 id);

    QThread *m_thread = nullptr;
    SinkWorker *m_worker = nullptr;
    quint64 m_sounds = 0;   // sounds started, to tell one from the next
    quint64 m_current = 0;  // the sound playing now, 0 for none
    bool m_loop = false;
    qint64 m_durationMs = 0;
    QElapsedTimer m_started;
    QString m_lastError;
    QSet<QString> m_told; // problems already written to the log, said once each
};

// Records what would have been played, for tests of the screens.
class SoundRecorder : public SoundOutput {
    Q_OBJECT
public:
    bool play(const SoundRequest &request) override;
    void stop() override;
    bool isPlaying() const override { return m_looping; }

    // The names (file paths) of the sounds played, oldest first.
    QStringList played() const;
    const QList<SoundRequest> &requests() const { return m_requests; }
    int stops() const { return m_stops; }
    void clear();
    // false: play() refuses every sound, as the real output does without a device.
    void setAccepting(bool accepting) { m_accepting = accepting; }

private:
    QList<SoundRequest> m_requests;
    int m_stops = 0;
    bool m_looping = false;
    bool m_accepting = true;
};

} // namespace platform
