#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

// Where a TPlayerWave finds its sound.
enum TWhereWave { wwInFile, wwInResource, wwInRAM };

// The wave player: a component without a face that hands one sound at a time to
// the game's sound output. Every effect, tune and spoken sound goes through it.
class TPlayerWave : public QObject {
    Q_OBJECT
public:
    // The call flags of the classic play-sound service that each setting stands for.
    static constexpr unsigned SND_ASYNC = 0x1;
    static constexpr unsigned SND_MEMORY = 0x4;
    static constexpr unsigned SND_LOOP = 0x8;
    static constexpr unsigned SND_FILENAME = 0x20000;
    static constexpr unsigned SND_RESOURCE = 0x40004;

    explicit TPlayerWave(QObject *parent = nullptr);

    // A file path for wwInFile; a Qt resource (":/name" or just "name") for
    // wwInResource; only a label for wwInRAM, whose bytes come from setImage().
    QString WaveName() const { return m_name; }
    void setWaveName(const QString &name) { m_name = name; }
    TWhereWave WhereWave() const { return m_where; }
    void setWhereWave(TWhereWave where) { m_where = where; }
    bool Loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    bool Async() const { return m_async; }
    void setAsync(bool async) { m_async = async; }
    // The wave image that wwInRAM plays.
    QByteArray image() const { return m_image; }
    void setImage(const QByteArray &wave) { m_image = wave; }

    unsigned flags() const;

    // Starts the sound, ending the one still playing. True when the output
    // accepted it. Without Async it returns when the sound has ended; a looping
    // sound is always played asynchronously, as it would never end.
    bool Play();
    // Ends the sound still playing.
    void Stop();

private:
    QString resourcePath() const;

    QString m_name;
    TWhereWave m_where = wwInFile;
    bool m_loop = false;
    bool m_async = false;
    QByteArray m_image;
};
