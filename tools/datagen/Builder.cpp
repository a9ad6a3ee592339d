/*
 * Collects jobs and, in run, rejects any output claimed by two jobs. It then skips each job whose
 * output exists and whose stamp holds the SHA-1 of its recipe, and queues the rest on a thread
 * pool. Each task makes its output in a scratch folder of its own, removes the old stamp first,
 * writes the new stamp only on success, and adds its result to the shared report under a mutex.
 * After the pool drains, files in owned folders that no job makes are deleted.
 */
#include "Builder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRunnable>
#include <QSaveFile>
#include <QSet>
#include <QThreadPool>

#include <atomic>

namespace datagen {

QByteArray hashBytes(const QByteArray &bytes)
{
    // A stamp file holds exactly this hex text, so upToDate compares bytes.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw BuildError(QStringLiteral("%1: cannot read (%2)").arg(path, f.errorString()));
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile replaces the target only on commit, so a failed or short write leaves any old file
    // whole.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw BuildError(QStringLiteral("%1: cannot write (%2)").arg(path, f.errorString()));
}

Builder::Builder(QString outDir, QString stampDir, QString workDir)
    : m_out(std::move(outDir)), m_stamps(std::move(stampDir)), m_work(std::move(workDir))
{
}

void Builder::add(Job job)
{
    m_jobs.append(std::move(job));
}

QString Builder::stampPath(const QString &output) const
{
    return m_stamps + QLatin1Char('/') + output + QStringLiteral(".stamp");
}

bool Builder::upToDate(const Job &job, const QByteArray &hash) const
{
    // A missing output is remade even when its stamp matches; a missing or unreadable stamp also
    // counts as out of date.
    if (!QFileInfo::exists(m_out + QLatin1Char('/') + job.output))
        return false;
    QFile f(stampPath(job.output));
    return f.open(QIODevice::ReadOnly) && f.readAll() == hash;
}

namespace {
class JobTask : public QRunnable {
public:
    JobTask(std::function<void()> fn) : m_fn(std::move(fn)) {}
    void run() override { m_fn(); }

private:
    std::function<void()> m_fn;
};
} // namespace

BuildReport Builder::run(int threads)
{
    BuildReport report;
    QMutex mutex;
    QSet<QString> outputs;
    for (const Job &job : m_jobs) {
        // Each repeated output is reported once per extra recipe, and nothing at all is built
        // while any is reported.
        if (outputs.contains(job.output))
            report.errors << QStringLiteral("%1: made by two recipes").arg(job.output);
        outputs.insert(job.output);
    }
    if (!report.errors.isEmpty())
        return report;

    QThreadPool pool;
    pool.setMaxThreadCount(std::max(1, threads));
    std::atomic<int> serial{0};
    for (const Job &job : m_jobs) {
        const QByteArray hash = hashBytes(job.recipe);
        if (upToDate(job, hash)) {
            report.upToDate << job.output;
            continue;
        }
        // The task captures job, report, mutex and serial by reference; they stay valid because
        // waitForDone runs before run returns and m_jobs is not changed meanwhile.
        pool.start(new JobTask([this, &job, hash, &report, &mutex, &serial] {
            const QString out = m_out + QLatin1Char('/') + job.output;
            // serial is atomic, so every task gets a distinct scratch number; the folder is
            // emptied first in case an earlier run left one behind.
            const QString scratch = m_work + QStringLiteral("/job%1").arg(serial++);
            QDir(scratch).removeRecursively();
            QDir().mkpath(scratch);
            QDir().mkpath(QFileInfo(out).absolutePath());
            QString error;
            try {
                // A half-written output must not survive a failed step with an old stamp.
                QFile::remove(stampPath(job.output));
                job.make(out, scratch);
                if (!QFileInfo::exists(out))
                    throw BuildError(QStringLiteral("%1: the recipe wrote nothing").arg(job.output));
                writeFile(stampPath(job.output), hash);
            } catch (const BuildError &e) {
                error = e.message();
                // On failure the output is removed and its stamp is already gone, so the next run
                // remakes it.
                QFile::remove(out);
            } catch (const std::exception &e) {
                error = QStringLiteral("%1: %2").arg(job.output, QString::fromLocal8Bit(e.what()));
                QFile::remove(out);
            }
            QDir(scratch).removeRecursively();
            QMutexLocker lock(&mutex);
            if (error.isEmpty())
                report.built << job.output;
            else
                report.errors << error;
        }));
    }
    pool.waitForDone();
    // Tasks finish in any order; sorting keeps the report the same from run to run.
    report.built.sort();
    report.errors.sort();
    removeStale(report);
    return report;
}

void Builder::removeStale(BuildReport &report) const
{
    QSet<QString> outputs;
    for (const Job &job : m_jobs)
        outputs.insert(job.output);
    const QDir out(m_out);
    for (const QString &folder : m_owned) {
        QDirIterator it(m_out + QLatin1Char('/') + folder, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = out.relativeFilePath(path);
            if (outputs.contains(rel))
                continue;
            if (QFile::remove(path)) {
                // A stale file loses its stamp too; a file that cannot be removed keeps both and
                // is not reported.
                QFile::remove(stampPath(rel));
                report.removed << rel;
            }
        }
    }
    report.removed.sort();
}

} // namespace datagen
