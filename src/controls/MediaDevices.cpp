/*
 * Emulates a small string-command media interface: command splits a line into words and, by its
 * verb, opens, closes, plays, stops, pauses, resumes, seeks or queries devices kept under
 * lower-cased aliases. Each MediaDevice wraps one file; video and wave files play through a
 * QMediaPlayer made on first need, while a MIDI file is parsed for its length and rendered to a
 * cached WAV by a fluidsynth process, which then plays the same way. A play asked for before the
 * media or the rendering is ready is held in m_pendingPlay and started from the status and process
 * handlers. When a play that asked for a notice ends or fails, the owner's notify signal is
 * emitted later from the event loop with the device's alias.
 */
#include "controls/MediaDevices.h"
#include "controls/VideoSurface.h"

#include "platform/DataFiles.h"
#include "platform/FileRead.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace controls {

// Chosen from the open command's type word, or from the file's extension when no type is given.
enum class DeviceType { Video, Sequencer, Wave };

// One opened media file.
class MediaDevice : public QObject {
public:
    MediaDevice(MediaDevices &owner, const QString &alias, const QString &file, DeviceType type)
        : m_owner(owner), m_alias(alias), m_file(file), m_type(type)
    {
        // A sequencer starts rendering at once, so the rendering runs while the caller goes on.
        if (m_type == DeviceType::Sequencer)
            startRender();
    }
    ~MediaDevice() override
    {
        if (m_render) {
            // Disconnected first so the finished handler, which uses this object, cannot run while
            // it is being destroyed.
            m_render->disconnect(this);
            m_render->kill();
            m_render->waitForFinished(2000);
        }
        // The surface may be parented to a display widget, so it is deleted here by hand; the
        // QPointer is null if that widget already deleted it.
        delete m_video.data();
    }

    QString mode() const
    {
        // A failed device reads stopped before anything else; a held play reads playing, so a
        // waiting play or a looping box does not take it for stopped before it has started.
        if (m_failed)
            return QStringLiteral("stopped");
        if (m_pendingPlay)
            return QStringLiteral("playing");
        if (!m_player)
            return QStringLiteral("stopped");
        switch (m_player->playbackState()) {
        case QMediaPlayer::PlayingState: return QStringLiteral("playing");
        case QMediaPlayer::PausedState: return QStringLiteral("paused");
        case QMediaPlayer::StoppedState: break;
        }
        return QStringLiteral("stopped");
    }

    qint64 length(bool wait)
    {
        // A sequencer answers with its parsed length at once, 0 when the file could not be parsed.
        if (m_type == DeviceType::Sequencer)
            return std::max<qint64>(0, m_midiLength);
        ensurePlayer();
        // With wait, the event loop runs up to 3 real seconds for the duration to become known; 0
        // comes back if the device was closed meanwhile or the duration is still unknown.
        if (!m_failed && m_player->duration() <= 0 && wait) {
            const bool alive = waitFor([this] {
                const auto status = m_player->mediaStatus();
                return m_failed || m_player->duration() > 0 || status == QMediaPlayer::LoadedMedia
                    || status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::EndOfMedia;
            }, 3000);
            if (!alive)
                return 0;
        }
        return std::max<qint64>(0, m_player->duration());
    }

    qint64 position() const { return m_player ? m_player->position() : 0; }
    // A sequencer is ready only once its WAV exists; other types are ready until they fail.
    bool ready() const
    {
        if (m_failed)
            return false;
        if (m_type == DeviceType::Sequencer)
            return !m_wavPath.isEmpty();
        return true;
    }
    QString renderedAudio() const { return m_wavPath; }

    // False when the device cannot play (the command is refused: no notification).
    bool play(qint64 from, qint64 to, bool notify, bool wait)
    {
        if (m_failed)
            return false;
        m_notify = notify;
        m_from = std::max<qint64>(0, from);
        // -1 means play to the end; any other value is stopped at by the positionChanged handler.
        m_to = to;
        if (m_type == DeviceType::Sequencer && m_wavPath.isEmpty()) {
            m_pendingPlay = true; // starts when the rendering is done
        } else {
            startPlayer();
        }
        if (wait) {
            const qint64 len = std::max<qint64>(length(false), 0);
            // Waits for the rest of the media plus 10 seconds, capped at 10 minutes and at least
            // 10 seconds; example: a 60000 ms piece played from 15000 waits up to 55000 ms of real
            // time.
            const int bound = static_cast<int>(std::min<qint64>(len - m_from + 10000, 600000));
            // False means the device was closed during the wait, so it returns without touching
            // its members.
            if (!waitFor([this] { return mode() != QLatin1String("playing"); }, std::max(bound, 10000)))
                return true;
        }
        return true;
    }

    void stop()
    {
        m_pendingPlay = false;
        // Clearing m_notify keeps a stop on purpose from sending a notice.
        m_notify = false;
        if (m_player)
            m_player->stop();
    }
    void pause()
    {
        if (m_player && m_player->playbackState() == QMediaPlayer::PlayingState)
            m_player->pause();
    }
    void resume()
    {
        if (m_player && m_player->playbackState() == QMediaPlayer::PausedState)
            m_player->play();
    }
    void seek(qint64 to)
    {
        // Before its WAV exists a sequencer has nothing to seek in, so the seek is dropped.
        if (m_type == DeviceType::Sequencer && m_wavPath.isEmpty())
            return;
        ensurePlayer();
        m_player->setPosition(std::max<qint64>(0, to));
    }

    void setDisplay(QWidget *surface)
    {
        m_surface = surface;
        if (m_video && surface) {
            // An existing surface moves onto the new display and fills it; one made later in
            // ensurePlayer takes m_surface as its parent.
            m_video->setParent(surface);
            m_video->setGeometry(surface->rect());
        }
    }

private:
    // Runs the event loop until done() holds or realMs have passed (media play in
    // real time). False when the device was closed meanwhile.
    template <typename Done> bool waitFor(Done done, int realMs)
    {
        // Checked first so that no event loop runs when nothing needs waiting for.
        if (done())
            return true;
        // The loop runs any events, so a handler may delete this device; the QPointer tells the
        // check and the result.
        QPointer<MediaDevice> self(this);
        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (!self || done())
                loop.quit();
        });
        // The condition is polled every 20 ms of real time, and the bound timer ends the wait
        // regardless.
        check.start(20);
        bound.start(realMs);
        loop.exec();
        return !self.isNull();
    }

    // Told later, as the system posted its notices: a handler may close this device.
    void tellOwner()
    {
        MediaDevices *owner = &m_owner;
        const QString alias = m_alias;
        // The lambda holds only the owner and a copy of the alias, so it still runs when this
        // device has been closed by then.
        QTimer::singleShot(0, owner, [owner, alias] { emit owner->notify(alias); });
    }

    void ensurePlayer()
    {
        if (m_player)
            return;
        // Both are children of this device and are deleted with it.
        m_player = new QMediaPlayer(this);
        m_audio = new QAudioOutput(this);
        // Without a sound device there is nothing to play a film's sound track
        // into: the film plays silent.
        if (m_type != DeviceType::Video || !QMediaDevices::audioOutputs().isEmpty())
            m_player->setAudioOutput(m_audio);
        if (m_type == DeviceType::Video) {
            // The parent is null while no display is set; startPlayer then does not show the
            // surface.
            m_video = new VideoSurface(m_surface);
            if (m_surface)
                m_video->setGeometry(m_surface->rect());
            m_video->hide();
            m_player->setVideoSink(m_video->videoSink());
            // The screen that showed the video may close first.
            QObject::connect(m_video, &VideoSurface::surfaceGoing, this, [this] {
                if (m_player)
                    m_player->setVideoSink(nullptr);
            });
        }
        // Any error marks the device failed.
        QObject::connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString &) {
            if (error == QMediaPlayer::NoError)
                return;
            fail();
        });
        QObject::connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            // InvalidMedia fails the device, EndOfMedia ends the play, and any other status starts
            // a held play once the media counts as loaded.
            if (status == QMediaPlayer::InvalidMedia)
                fail();
            else if (status == QMediaPlayer::EndOfMedia)
                ended();
            else if (m_pendingPlay && loaded())
                startPlayer();
        });
        QObject::connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 pos) {
            // Reaching the play's upper bound ends it just as the end of the media would.
            if (m_to >= 0 && pos >= m_to && m_player->playbackState() == QMediaPlayer::PlayingState) {
                m_player->pause();
                ended();
            }
        });
        // A sequencer reaches this only once m_wavPath is set: play and seek check for it, length
        // returns before, and the render handler sets it first.
        const QString source = m_type == DeviceType::Sequencer ? m_wavPath : m_file;
        m_player->setSource(QUrl::fromLocalFile(source));
    }

    // Whether the player has its media ready to play.
    bool loaded() const
    {
        // EndOfMedia counts as loaded so that a finished file can be started again at once.
        switch (m_player ? m_player->mediaStatus() : QMediaPlayer::NoMedia) {
        case QMediaPlayer::LoadedMedia:
        case QMediaPlayer::BufferingMedia:
        case QMediaPlayer::BufferedMedia:
        case QMediaPlayer::StalledMedia:
        case QMediaPlayer::EndOfMedia:
            return true;
        default:
            return false;
        }
    }

    void startPlayer()
    {
        // Cleared first and set again below when the media is not loaded yet.
        m_pendingPlay = false;
        ensurePlayer();
        if (m_failed)
            return;
        // Told to play while its media still loads, the player now and then never
        // starts and shows nothing: it starts once the media is loaded.
        if (!loaded()) {
            m_pendingPlay = true;
            return;
        }
        if (m_video && m_video->parentWidget()) { // never a window of its own
            m_video->setGeometry(m_video->parentWidget()->rect());
            m_video->show();
            m_video->raise();
        }
        // The position is set before play so that a range starts at m_from.
        m_player->setPosition(m_from);
        m_player->play();
    }

    void ended()
    {
        if (m_player && m_player->playbackState() != QMediaPlayer::StoppedState)
            m_player->stop();
        // The video surface is hidden and cleared once the play is over.
        if (m_video) {
            m_video->hide();
            m_video->clear();
        }
        // A notice is sent at most once for each play that asked for one.
        if (m_notify) {
            m_notify = false;
            tellOwner();
        }
    }

    // The device cannot play: it says "stopped" from now on and refuses to play,
    // so that a box that loops its music does not try again and again.
    void fail()
    {
        // Runs only once; later failures change nothing.
        if (m_failed)
            return;
        m_failed = true;
        m_pendingPlay = false;
        if (m_video)
            m_video->hide();
        if (m_notify) {
            m_notify = false;
            tellOwner();
        }
    }

    void startRender()
    {
        // The whole file is read once, for both the length and the cache key.
        const QByteArray bytes = platform::readWholeFile(m_file, platform::readLimit::sound).bytes;
        m_midiLength = MediaDevices::midiLength(bytes);
        const QString font = MediaDevices::soundFont();
        // No playable length or no sound font marks the device failed, so it reads stopped and
        // refuses every play.
        if (m_midiLength <= 0 || font.isEmpty()) {
            m_failed = true;
            return;
        }
        // The cache name hashes the MIDI bytes together with the font path, so a different font
        // renders anew.
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(bytes);
        hash.addData(font.toUtf8());
        const QString folder = MediaDevices::midiCacheFolder();
        QDir().mkpath(folder);
        const QString wav = folder + QLatin1Char('/') + QString::fromLatin1(hash.result().toHex()) + QStringLiteral(".wav");
        // A cached WAV bigger than a bare 44-byte header is used without rendering.
        if (QFileInfo(wav).size() > 44) {
            m_wavPath = wav;
            return;
        }
        // Rendering goes to a .part file that is renamed only on success, so a broken render never
        // passes for a cached WAV.
        const QString partial = wav + QStringLiteral(".part");
        m_render = new QProcess(this);
        m_render->setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(m_render, &QProcess::finished, this, [this, wav, partial](int code, QProcess::ExitStatus status) {
            m_render->deleteLater();
            m_render = nullptr;
            if (status == QProcess::NormalExit && code == 0 && QFileInfo(partial).size() > 44) {
                QFile::remove(wav);
                QFile::rename(partial, wav);
                m_wavPath = wav;
                // A play asked for during rendering starts now.
                if (m_pendingPlay)
                    startPlayer();
            } else {
                QFile::remove(partial);
                fail();
            }
        });
        QObject::connect(m_render, &QProcess::errorOccurred, this, [this, partial](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return; // a crash also ends in finished()
            m_render->deleteLater();
            m_render = nullptr;
            QFile::remove(partial);
            fail();
        });
        // fluidsynth runs with no MIDI input or shell, quietly, at gain 0.8 and 44100 Hz,
        // fast-rendering the file as WAV into the .part file with the chosen font.
        m_render->start(QStringLiteral("fluidsynth"),
                        {QStringLiteral("-ni"), QStringLiteral("-q"), QStringLiteral("-g"), QStringLiteral("0.8"),
                         QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-T"), QStringLiteral("wav"),
                         QStringLiteral("-F"), partial, font, m_file});
    }

    MediaDevices &m_owner;
    QString m_alias;
    QString m_file;
    DeviceType m_type;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    QPointer<VideoSurface> m_video; // owned by the display surface once it has one
    QPointer<QWidget> m_surface;
    QProcess *m_render = nullptr;
    QString m_wavPath;
    // -1 when the file could not be parsed.
    qint64 m_midiLength = -1;
    qint64 m_from = 0;
    // -1 means no upper bound.
    qint64 m_to = -1;
    bool m_notify = false;
    // Set by a play asked for before the media or its rendering is ready.
    bool m_pendingPlay = false;
    bool m_failed = false;
};

MediaDevices &MediaDevices::instance()
{
    static MediaDevices *devices = new MediaDevices; // lives as long as the program
    return *devices;
}

MediaDevices::MediaDevices() = default;
MediaDevices::~MediaDevices() = default;

MediaDevice *MediaDevices::device(const QString &alias) const
{
    // Aliases are stored lower-cased, so every lookup ignores case.
    const auto it = m_devices.find(alias.toLower());
    return it == m_devices.end() ? nullptr : it->second.get();
}

bool MediaDevices::isOpen(const QString &alias) const { return device(alias) != nullptr; }

QString MediaDevices::renderedAudio(const QString &alias) const
{
    const MediaDevice *d = device(alias);
    return d ? d->renderedAudio() : QString();
}

void MediaDevices::setDisplay(const QString &alias, QWidget *surface)
{
    if (MediaDevice *d = device(alias))
        d->setDisplay(surface);
}

QString MediaDevices::soundFont()
{
    // The first of these fixed paths that exists is used; none found makes every MIDI device fail.
    for (const char *path : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                             "/usr/share/sounds/sf3/default-GM.sf3"})
        if (QFileInfo::exists(QString::fromLatin1(path)))
            return QString::fromLatin1(path);
    return QString();
}

QString MediaDevices::midiCacheFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Falls back to the temp folder when the platform gives no cache location.
    if (base.isEmpty())
        base = QDir::tempPath() + QStringLiteral("/zarethon-pyramid");
    return base + QStringLiteral("/midi");
}

namespace {

// Splits a command line into words; double quotes keep a file name with spaces together.
QStringList words(const QString &text)
{
    QStringList out;
    // Each match is either a quoted run, taken without its quotes, or a run of non-space
    // characters; an unclosed quote falls to the second branch and keeps its quote.
    static const QRegularExpression re(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    }
    return out;
}

// Reads a MIDI variable-length number, seven bits per byte with the high bit marking more, at most
// four bytes; false when it runs past end or needs a fifth byte. Example: bytes 0x81 0x00 give
// 128.
bool readVarLen(const QByteArray &d, int &pos, int end, quint32 &value)
{
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (pos >= end)
            return false;
        const quint8 b = static_cast<quint8>(d[pos++]);
        value = (value << 7) | (b & 0x7f);
        if (!(b & 0x80))
            return true;
    }
    return false;
}

// Big-endian unsigned value of n bytes at pos; every caller here checks that the bytes exist
// first.
quint32 be(const QByteArray &d, int pos, int n)
{
    quint32 v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | static_cast<quint8>(d[pos + i]);
    return v;
}

} // namespace

// Playing time of a standard MIDI file in milliseconds, or -1 when its structure cannot be
// followed; the longest track sets the end tick, and tempo changes from all tracks are merged.
qint64 MediaDevices::midiLength(const QByteArray &d)
{
    // A header chunk of at least 6 bytes holds the track count and division at offsets 10 and 12.
    if (d.size() < 14 || !d.startsWith("MThd") || be(d, 4, 4) < 6)
        return -1;
    const int tracks = static_cast<int>(be(d, 10, 2));
    const quint16 division = static_cast<quint16>(be(d, 12, 2));
    std::vector<std::pair<quint64, quint32>> tempos; // tick, microseconds per quarter note
    quint64 lastTick = 0;
    // The first track follows the header chunk, whose length may be more than 6.
    int pos = 8 + static_cast<int>(be(d, 4, 4));
    // A file holding fewer tracks than its header says is read as far as it goes.
    for (int t = 0; t < tracks && pos + 8 <= d.size(); ++t) {
        if (d.mid(pos, 4) != "MTrk")
            return -1;
        const quint32 len = be(d, pos + 4, 4);
        const int start = pos + 8;
        const qint64 endL = static_cast<qint64>(start) + len;
        if (endL > d.size())
            return -1;
        const int end = static_cast<int>(endL);
        int p = start;
        quint64 tick = 0;
        quint8 running = 0;
        while (p < end) {
            quint32 delta;
            // p at end after the delta means the event itself is missing.
            if (!readVarLen(d, p, end, delta) || p >= end)
                return -1;
            tick += delta;
            quint8 status = static_cast<quint8>(d[p]);
            // A byte without its high bit is data under running status and reuses the last channel
            // status; with none yet the file is rejected.
            if (status & 0x80)
                ++p;
            else if (running)
                status = running;
            else
                return -1;
            if (status == 0xff) {
                if (p >= end)
                    return -1;
                const quint8 type = static_cast<quint8>(d[p++]);
                quint32 n;
                if (!readVarLen(d, p, end, n) || p + static_cast<qint64>(n) > end)
                    return -1;
                // A three-byte tempo meta event holds microseconds per quarter note; the 0x2f meta
                // event ends the track.
                if (type == 0x51 && n == 3)
                    tempos.emplace_back(tick, be(d, p, 3));
                p += static_cast<int>(n);
                if (type == 0x2f)
                    break;
            } else if (status == 0xf0 || status == 0xf7) {
                quint32 n;
                if (!readVarLen(d, p, end, n) || p + static_cast<qint64>(n) > end)
                    return -1;
                p += static_cast<int>(n);
            } else {
                // Only channel messages set running status; 0xC0 and 0xD0 messages carry one data
                // byte, the others two.
                running = status;
                const int kind = status & 0xf0;
                p += (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
                if (p > end)
                    return -1;
            }
        }
        lastTick = std::max(lastTick, tick);
        pos = end;
    }
    if (division & 0x8000) {
        // A set high bit means SMPTE timing; example: division 0xE728 gives 25 frames a second and
        // 40 ticks a frame, so 1000 ticks last 1000 × 1000 / (25 × 40) = 1000 ms.
        const int fps = -static_cast<qint8>(division >> 8);
        const int perFrame = division & 0xff;
        if (fps <= 0 || perFrame <= 0)
            return -1;
        return static_cast<qint64>(lastTick * 1000 / (static_cast<quint64>(fps) * perFrame));
    }
    if (division == 0)
        return -1;
    // A stable sort keeps tempos at the same tick in the order read, so the last one read wins.
    std::stable_sort(tempos.begin(), tempos.end(), [](auto &a, auto &b) { return a.first < b.first; });
    double micros = 0;
    quint64 at = 0;
    quint32 tempo = 500000; // 120 beats a minute until told otherwise
    // Each span between tempo changes counts at the tempo in force; example: division 480 and 960
    // ticks at the default 500000 µs give 1000000 µs, so 1000 ms.
    for (const auto &[tick, value] : tempos) {
        // Tempo changes at or after the end tick add nothing.
        if (tick >= lastTick)
            break;
        micros += double(tick - at) * tempo / division;
        at = tick;
        tempo = value;
    }
    micros += double(lastTick - at) * tempo / division;
    // Rounded to the nearest millisecond.
    return static_cast<qint64>(micros / 1000.0 + 0.5);
}

QString MediaDevices::command(const QString &text)
{
    // Fewer than two words is no command; word 1 is the file or alias, and options are searched
    // from word 2 on.
    const QStringList w = words(text);
    if (w.size() < 2)
        return QString();
    const QString verb = w[0].toLower();
    auto has = [&](const char *word) {
        return std::any_of(w.begin() + 2, w.end(), [&](const QString &x) { return x.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; });
    };
    auto after = [&](const char *word) -> QString {
        for (int i = 2; i + 1 < w.size(); ++i)
            if (w[i].compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
                return w[i + 1];
        return QString();
    };

    if (verb == QLatin1String("open")) {
        const QString alias = after("alias");
        // A missing alias or a file that does not exist opens nothing and returns an empty string.
        const QString file = platform::DataFiles::resolve(w[1]);
        if (alias.isEmpty() || !QFileInfo(file).isFile())
            return QString();
        QString type = after("type").toLower();
        // Example: a .rmi file opens as a sequencer, and any unknown extension as video.
        if (type.isEmpty()) {
            const QString ext = QFileInfo(file).suffix().toLower();
            type = (ext == QLatin1String("mid") || ext == QLatin1String("midi") || ext == QLatin1String("rmi")) ? QStringLiteral("sequencer")
                   : ext == QLatin1String("wav") ? QStringLiteral("waveaudio")
                                                 : QStringLiteral("avivideo");
        }
        // Any unknown type word also opens a video device.
        const DeviceType kind = type == QLatin1String("sequencer")   ? DeviceType::Sequencer
                                : type == QLatin1String("waveaudio") ? DeviceType::Wave
                                                                     : DeviceType::Video;
        // The old device is erased first, so its destructor stops its rendering and player before
        // the new one takes the alias.
        m_devices.erase(alias.toLower()); // opening an alias again replaces its file
        m_devices[alias.toLower()] = std::make_unique<MediaDevice>(*this, alias, file, kind);
        // Success returns a running number as text; an empty result means the open failed.
        return QString::number(m_nextId++);
    }
    if (verb == QLatin1String("close")) {
        if (w[1].compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
            m_devices.clear();
        else
            m_devices.erase(w[1].toLower());
        return QString();
    }
    // A command for an unknown alias is ignored with an empty result.
    MediaDevice *d = device(w[1]);
    if (!d)
        return QString();
    if (verb == QLatin1String("play")) {
        bool okFrom = true, okTo = true;
        const QString from = after("from"), to = after("to");
        // An unparsable from or to refuses the play; a missing to becomes -1, play to the end.
        const qint64 f = from.isEmpty() ? 0 : from.toLongLong(&okFrom);
        const qint64 t = to.isEmpty() ? -1 : to.toLongLong(&okTo);
        if (!okFrom || !okTo)
            return QString();
        d->play(f, t, has("notify"), has("wait"));
        return QString();
    }
    if (verb == QLatin1String("stop"))
        d->stop();
    else if (verb == QLatin1String("pause"))
        d->pause();
    else if (verb == QLatin1String("resume"))
        d->resume();
    else if (verb == QLatin1String("seek")) {
        const QString to = after("to").toLower();
        // Accepts end (waiting for the length), start or a number; any other word parses as 0.
        d->seek(to == QLatin1String("end") ? d->length(true) : to == QLatin1String("start") ? 0 : to.toLongLong());
    } else if (verb == QLatin1String("status") && w.size() >= 3) {
        const QString what = w[2].toLower();
        if (what == QLatin1String("mode"))
            return d->mode();
        if (what == QLatin1String("length"))
            return QString::number(d->length(has("wait")));
        if (what == QLatin1String("position"))
            return QString::number(d->position());
        if (what == QLatin1String("ready"))
            return d->ready() ? QStringLiteral("true") : QStringLiteral("false");
    }
    // Only open and status give back anything but an empty string.
    return QString();
}

} // namespace controls
