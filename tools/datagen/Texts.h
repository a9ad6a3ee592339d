#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace datagen {

class Builder;

// The seven language folders and the espeak-ng voice that speaks each.
const QStringList &languages();
QString voiceOf(const QString &language);

// UTF-8 source (one text a line) to the game's format: Windows-1252, CR LF after
// every line. A character Windows-1252 cannot hold, or bytes that are not UTF-8,
// are a BuildError naming the source file and line.
QByteArray convertText(const QByteArray &utf8, const QString &sourceName);

// text/<lang>/<file> for every data/text/<lang>/<file>.txt, and
// sound/<lang>/<name>.wav spoken from every data/text/<lang>/speech/<name>.txt.
void addTextJobs(Builder &builder, const QString &dataDir);
void addSpeechJobs(Builder &builder, const QString &dataDir);

} // namespace datagen
