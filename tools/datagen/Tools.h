#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace datagen {

// Runs an external tool (sox, espeak-ng, ffmpeg) and waits for it. A tool that is
// missing, fails or runs too long is a BuildError that shows its command and output.
// Returns what the tool wrote to standard error (sox prints its statistics there).
QByteArray runTool(const QString &program, const QStringList &args, int timeoutSeconds = 120);

// The version line of a tool, part of the recipes of its outputs.
QByteArray toolVersion(const QString &program, const QStringList &args = {QStringLiteral("--version")});

} // namespace datagen
