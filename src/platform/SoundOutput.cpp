#include "platform/SoundOutput.h"

#include "platform/WaveFile.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <functional>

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

// Owns the audio sink of the sound playing now; lives in the output's thread.
class SinkWorker : public QObject {
public:
    std::function<void(quint64)> ended; // called in the worker's thread

    ~SinkWorker() override { release(); }

    bool start(quint64 id, const QAudioDevice &device, const QAudioFormat &format, const QByteArray &pcm, bool loop)
    {
        release();
        m_id = id;
        m_ended = false;
        m_source = new PcmSource(pcm, loop);
        m_source->open(QIODevice::ReadOnly);
        m_sink = new QAudioSink(device, format, this);
        m_source->setParent(m_sink);
        connect(m_sink, &QAudioSink::stateChanged, this, [this] { onState(); });
        m_sink->start(m_source);
        if (m_sink->error() == QAudio::OpenError || m_sink->error() == QAudio::FatalError) {
            release();
            return false;
        }
        return true;
    }

    void release()
    {
        if (!m_sink)
            return;
        QAudioSink *sink = m_sink;
        m_sink = nullptr;
        m_source = nullptr;
        sink->disconnect(this);
        sink->stop();
        sink->deleteLater(); // we may be inside one of its own signals
    }

private:
    void onState()
    {
        if (!m_sink || m_ended)
            return;
        const QAudio::State state = m_sink->state();
        const bool drained = state == QAudio::IdleState && m_source->atEnd();
        const bool broken = state == QAudio::StoppedState && m_sink->error() != QAudio::NoError;
        // Idle with data left is an underrun: the sink pulls again by itself.
        if (!drained && !broken)
            return;
        m_ended = true;
        // All data has gone to the output, whose buffer still sounds for a
        // moment: release the sink a second later (or at the next sound), not
        // now, so that the end of the sound is heard.
        const quint64 id = m_id;
        QTimer::singleShot(1000, this, [this, id] {
            if (m_id == id)
                release();
        });
        if (ended)
            ended(id);
    }

    QAudioSink *m_sink = nullptr;
    PcmSource *m_source = nullptr;
    quint64 m_id = 0;
    bool m_ended = false;
};

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput()
{
    if (!m_thread)
        return;
    QMetaObject::invokeMethod(m_worker, [w = m_worker] { w->release(); }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread; // the worker went with the thread's end
}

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
        parsed = WaveFile::load(request.name);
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

    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("sound"));
        m_worker = new SinkWorker;
        m_worker->moveToThread(m_thread);
        connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_worker->ended = [this](quint64 id) {
            QMetaObject::invokeMethod(this, [this, id] { onEnded(id); }, Qt::QueuedConnection);
        };
        m_thread->start();
    }
    const quint64 id = ++m_sounds;
    const bool loop = request.loop && !pcm.isEmpty();
    bool started = false;
    QMetaObject::invokeMethod(
        m_worker, [&] { return m_worker->start(id, device, format, pcm, loop); }, Qt::BlockingQueuedConnection,
        &started);
    if (!started)
        return fail(QStringLiteral("the audio output refused the sound"), request.name);
    m_current = id;
    m_loop = loop;
    m_durationMs = parsed.wave.durationMs();
    m_started.start();
    return true;
}

void AudioOutput::onEnded(quint64 id)
{
    if (id != m_current)
        return; // a sound that was replaced or stopped meanwhile
    m_current = 0;
    emit finished();
}

void AudioOutput::stop()
{
    if (!m_current)
        return;
    m_current = 0;
    QMetaObject::invokeMethod(m_worker, [w = m_worker] { w->release(); }, Qt::BlockingQueuedConnection);
    emit finished();
}

bool AudioOutput::isPlaying() const { return m_current != 0; }

qint64 AudioOutput::remainingMs() const
{
    if (!isPlaying() || m_loop)
        return 0;
    return std::max<qint64>(0, m_durationMs - m_started.elapsed()) + 2000;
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
