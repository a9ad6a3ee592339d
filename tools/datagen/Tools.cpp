/*
 * Runs external programs for the build. runTool serves work whose failure must stop a job, and
 * toolVersion reads the version text folded into recipes. Both drive QProcess synchronously,
 * blocking the calling thread until the program ends or a wait runs out.
 */
#include "Tools.h"

#include "Builder.h"

#include <QMutex>
#include <QMutexLocker>
#include <QHash>
#include <QProcess>

namespace datagen {

QByteArray runTool(const QString &program, const QStringList &args, int timeoutSeconds)
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    p.start();
    const QString command = program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
    // A program that cannot be found fails here with QProcess's reason.
    if (!p.waitForStarted(10000))
        throw BuildError(QStringLiteral("cannot start %1 (is it installed? see scripts/packages.txt): %2")
                             .arg(program, p.errorString()));
    if (!p.waitForFinished(timeoutSeconds * 1000)) {
        // Killed and then waited for, so no running process is left behind when the error is
        // thrown.
        p.kill();
        p.waitForFinished();
        throw BuildError(QStringLiteral("%1: did not finish within %2 s").arg(command).arg(timeoutSeconds));
    }
    const QByteArray err = p.readAllStandardError();
    // A crash counts as a failure even if the exit code reads 0.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw BuildError(QStringLiteral("%1: failed (exit %2): %3")
                             .arg(command)
                             .arg(p.exitCode())
                             .arg(QString::fromLocal8Bit(err).trimmed()));
    return err;
}

QByteArray toolVersion(const QString &program, const QStringList &args)
{
    static QMutex mutex;
    static QHash<QString, QByteArray> cache;
    // The lock is held while the program runs, so concurrent calls for the same tool start it only
    // once.
    QMutexLocker lock(&mutex);
    const QString key = program + args.join(QLatin1Char(' '));
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    QProcess p;
    p.start(program, args);
    // A tool that cannot start, or does not finish within ten seconds, reads as "absent" instead
    // of throwing. Only the first line of stdout plus stderr is kept.
    QByteArray version = "absent";
    if (p.waitForStarted(10000) && p.waitForFinished(10000))
        version = (p.readAllStandardOutput() + p.readAllStandardError()).split('\n').value(0).trimmed();
    cache.insert(key, version);
    return version;
}

} // namespace datagen
