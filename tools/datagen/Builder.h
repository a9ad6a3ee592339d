#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace datagen {

// A build step that cannot go on; the message names the file (and line) at fault.
class BuildError : public std::runtime_error {
public:
    explicit BuildError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// One output file of the data folder and how to make it.
struct Job {
    QString output;       // relative to the data folder, '/' separated, e.g. "pic/zar211.bmp"
    QByteArray recipe;    // everything the output depends on; a change remakes it
    // Writes the output to the given absolute path (its folder exists). A scratch
    // folder of its own is given for intermediate files.
    std::function<void(const QString &outPath, const QString &scratch)> make;
};

struct BuildReport {
    QStringList built;
    QStringList upToDate;
    QStringList removed;
    QStringList errors;
};

// Collects jobs and runs the ones whose recipe changed since the last run, in
// parallel. A job's recipe is hashed into a stamp file of its own, so changing
// one source remakes only the outputs that read it.
class Builder {
public:
    Builder(QString outDir, QString stampDir, QString workDir);

    void add(Job job);
    const QList<Job> &jobs() const { return m_jobs; }

    // The folders below the output folder that the builder owns: a file in them
    // that no job makes is stale and removed.
    void setOwnedFolders(const QStringList &folders) { m_owned = folders; }

    BuildReport run(int threads);

private:
    QString stampPath(const QString &output) const;
    bool upToDate(const Job &job, const QByteArray &hash) const;
    void removeStale(BuildReport &report) const;

    QString m_out;
    QString m_stamps;
    QString m_work;
    QStringList m_owned;
    QList<Job> m_jobs;
};

// Hash helpers for recipes.
QByteArray hashBytes(const QByteArray &bytes);
// The contents of a file; a BuildError names a file that cannot be read.
QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace datagen
