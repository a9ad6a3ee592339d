/*
 * Plays one sound through the shared sound output, from a file, a Qt resource or bytes held in
 * memory. Play fills a SoundRequest from the name, location and loop setting and reads resources
 * into memory first. It blocks until the output reports the end only for a sound that is neither
 * asynchronous nor looping. flags only reports the play-sound flags that the settings stand for,
 * and Play does not use it.
 */
#include "controls/WavePlay.h"

#include "platform/FileRead.h"
#include "platform/SoundOutput.h"

#include <QFile>
#include <QFileInfo>

TPlayerWave::TPlayerWave(QObject *parent) : QObject(parent) {}

unsigned TPlayerWave::flags() const
{
    unsigned f = 0;
    switch (m_where) {
    case wwInFile: f = SND_FILENAME; break;
    case wwInResource: f = SND_RESOURCE; break;
    case wwInRAM: f = SND_MEMORY; break;
    }
    if (m_loop)
        f |= SND_LOOP;
    if (m_async)
        f |= SND_ASYNC;
    return f;
}

QString TPlayerWave::resourcePath() const
{
    QString path = m_name.startsWith(QLatin1Char(':')) ? m_name : QStringLiteral(":/") + m_name;
    // A resource named without an extension falls back to that name plus .wav, and only when the
    // bare name does not exist: "ding" becomes ":/ding.wav".
    if (!QFileInfo::exists(path) && QFileInfo(path).suffix().isEmpty()
        && QFileInfo::exists(path + QStringLiteral(".wav")))
        path += QStringLiteral(".wav");
    return path;
}

bool TPlayerWave::Play()
{
    platform::SoundOutput &out = platform::SoundOutput::instance();
    platform::SoundRequest request;
    request.loop = m_loop;
    switch (m_where) {
    case wwInFile:
        request.name = m_name;
        break;
    case wwInResource: {
        request.name = resourcePath();
        request.fromMemory = true;
        request.image = platform::readWholeFile(request.name, platform::readLimit::sound).bytes;
        break;
    }
    case wwInRAM:
        request.name = m_name;
        request.image = m_image;
        request.fromMemory = true;
        break;
    }
    const bool accepted = out.play(request);
    if (accepted && !m_async && !m_loop)
        out.waitForEnd();
    return accepted;
}

void TPlayerWave::Stop() { platform::SoundOutput::instance().stop(); }
