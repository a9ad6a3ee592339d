#include "platform/SoundOutput.h"

#include "platform/WaveFile.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Feeds the decoded sound to the audio sink, over and over when it loops.
class PcmSource : public QIODevice {
public:
    PcmSource(QByteArray pcm, bool loop) : m_pcm(std::move(pcm)), m_loop(loop && !m_pcm.isEmpty()) {}

    bool isSequential() const override { return true; }
    bool atEnd() const override { return !m_loop && m_pos >= m_pcm.size(); }
    qint64 bytesAvailable() const override
    {
        return (m_loop ? m_pcm.size() : m_pcm.size() - m_pos) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        qint64 done = 0;
        while (done < max && !m_pcm.isEmpty()) {
            if (m_pos >= m_pcm.size()) {
                if (!m_loop)
                    break;
                m_pos = 0;
            }
            const qint64 n = std::min(max - done, m_pcm.size() - m_pos);
            std::memcpy(data + done, m_pcm.constData() + m_pos, size_t(n));
            done += n;
            m_pos += n;
        }
        return done;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_pcm;
    bool m_loop;
    qint64 m_pos = 0;
};

SoundOutput *&installed()
{
    static SoundOutput *output = nullptr;
    return output;
}

AudioOutput *&realOutput()
{
    static AudioOutput *output = nullptr;
    return output;
}

} // namespace

// ---- SoundOutput

SoundOutput &SoundOutput::instance()
{
    if (installed())
        return *installed();
    if (!realOutput()) {
        realOutput() = new AudioOutput;
        // The audio sink must go before the application object it lives under.
        qAddPostRoutine([] {
            delete realOutput();
            realOutput() = nullptr;
        });
    }
    return *realOutput();
}

void SoundOutput::setInstance(SoundOutput *output) { installed() = output; }

bool SoundOutput::playFile(const QString &path, bool loop)
{
    SoundRequest r;
    r.name = path;
    r.loop = loop;
    return play(r);
}

bool SoundOutput::playMemory(const QByteArray &wave, const QString &name, bool loop)
{
    SoundRequest r;
    r.name = name;
    r.image = wave;
    r.fromMemory = true;
    r.loop = loop;
    return play(r);
}

void SoundOutput::waitForEnd()
{
    if (!isPlaying())
        return;
    const qint64 bound = remainingMs();
    if (bound <= 0)
        return;
    QEventLoop loop;
    connect(this, &SoundOutput::finished, &loop, &QEventLoop::quit);
    // A sound is real audio time; the bound only guards against an output that
    // never reports its end.
    QTimer::singleShot(std::chrono::milliseconds(bound), &loop, &QEventLoop::quit);
    loop.exec();
}

// ---- AudioOutput

struct AudioOutput::Playing {
    QAudioSink *sink = nullptr;
    PcmSource *source = nullptr;
    QElapsedTimer started;
    qint64 durationMs = 0;
    bool loop = false;
    bool ended = false;
    quint64 id = 0;
};

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() { release(); }

bool AudioOutput::deviceAvailable() { return !QMediaDevices::audioOutputs().isEmpty(); }

bool AudioOutput::fail(const QString &why, const QString &name)
{
    m_lastError = name.isEmpty() ? why : name + QStringLiteral(": ") + why;
    // Said once per sound and problem, so that a broken sound in a loop of play
    // does not flood the log.
    if (!m_told.contains(m_lastError)) {
        m_told.insert(m_lastError);
        qInfo().noquote() << "sound not played:" << m_lastError;
    }
    return false;
}

bool AudioOutput::play(const SoundRequest &request)
{
    stop(); // a new sound ends the one still playing, even when it cannot play itself
    m_lastError.clear();

    WaveParse parsed;
    if (request.fromMemory) {
        parsed = WaveFile::parse(request.image);
    } else {
        QFile f(request.name);
        if (!f.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot open the file"), request.name);
        parsed = WaveFile::parse(f.readAll());
    }
    if (!parsed.ok)
        return fail(parsed.error, request.name);

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return fail(QStringLiteral("no audio output"), QString());

    QAudioFormat format = parsed.wave.audioFormat();
    QByteArray pcm = parsed.wave.pcm;
    if (!device.isFormatSupported(format)) {
        format = device.preferredFormat();
        pcm = WaveFile::convert(parsed.wave, format);
        if (pcm.isEmpty() && !parsed.wave.pcm.isEmpty())
            return fail(QStringLiteral("the audio output takes no format this sound converts to"), request.name);
    }

    auto p = std::make_unique<Playing>();
    p->id = ++m_sounds;
    p->loop = request.loop && !pcm.isEmpty();
    p->durationMs = parsed.wave.durationMs();
    p->source = new PcmSource(std::move(pcm), p->loop);
    p->source->open(QIODevice::ReadOnly);
    p->sink = new QAudioSink(device, format);
    connect(p->sink, &QAudioSink::stateChanged, this, &AudioOutput::onStateChanged);
    m_playing = std::move(p);
    m_playing->started.start();
    m_playing->sink->start(m_playing->source);
    if (m_playing->sink->error() == QAudio::OpenError || m_playing->sink->error() == QAudio::FatalError) {
        release();
        return fail(QStringLiteral("the audio output refused the sound"), request.name);
    }
    return true;
}

void AudioOutput::onStateChanged()
{
    if (!m_playing || m_playing->ended)
        return;
    const QAudio::State state = m_playing->sink->state();
    if (state == QAudio::IdleState || state == QAudio::StoppedState) {
        // Idle: all data has gone to the output, whose buffer still sounds for a
        // moment; the sink is released a second later (or at the next sound),
        // not now, so that the end of the sound is heard.
        m_playing->ended = true;
        const quint64 id = m_playing->id;
        QTimer::singleShot(1000, this, [this, id] {
            if (m_playing && m_playing->id == id)
                release();
        });
        emit finished();
    }
}

void AudioOutput::release()
{
    if (!m_playing)
        return;
    std::unique_ptr<Playing> p = std::move(m_playing);
    p->sink->disconnect(this);
    p->sink->stop();
    // The sink may be inside one of its own callbacks: delete both later.
    p->source->setParent(p->sink);
    p->sink->deleteLater();
}

void AudioOutput::stop()
{
    const bool wasPlaying = isPlaying();
    release();
    if (wasPlaying)
        emit finished();
}

bool AudioOutput::isPlaying() const { return m_playing && !m_playing->ended; }

qint64 AudioOutput::remainingMs() const
{
    if (!isPlaying() || m_playing->loop)
        return 0;
    return std::max<qint64>(0, m_playing->durationMs - m_playing->started.elapsed()) + 2000;
}

// ---- SoundRecorder

bool SoundRecorder::play(const SoundRequest &request)
{
    m_requests.append(request);
    m_looping = m_accepting && request.loop;
    return m_accepting;
}

void SoundRecorder::stop()
{
    ++m_stops;
    const bool was = m_looping;
    m_looping = false;
    if (was)
        emit finished();
}

QStringList SoundRecorder::played() const
{
    QStringList names;
    for (const SoundRequest &r : m_requests)
        names << r.name;
    return names;
}

void SoundRecorder::clear()
{
    m_requests.clear();
    m_stops = 0;
    m_looping = false;
}

} // namespace platform
