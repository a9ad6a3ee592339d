/*
 * Feeds fuzzed bytes to three readers (the text store, the settings record and the player record)
 * and checks properties that must hold for any input, returning a message for the first that
 * fails, or an empty text. Each entry first checks the parse in memory: round trips, value ranges
 * and size judgements. For text and settings it then writes the same bytes into the shared Scratch
 * folder and checks that reading through the file gives the same result. Scratch is made once per
 * process on first use, and ready() must be checked before its paths are used; every call
 * overwrites the same files there.
 */
#pragma once
// The checks that the fuzz targets run on every input. The regression test of
// past crash inputs runs the same functions, so a case kept under fuzz/cases
// fails the ordinary test run until it is fixed.
#include "FileSizeLimit.h"
#include "platform/Cp1252.h"
#include "platform/FileRead.h"
#include "core/SettingsFile.h"
#include "core/SystemSettings.h"
#include "core/TextStore.h"
#include "files/PlayerRecord.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <optional>

namespace fuzzentries {

// The files the entries read and write, in one scratch folder for the whole run:
// the fuzzed bytes go through the same file paths as in play, beside files that
// can never be read whole (a link to an endless device, one far too large).
class Scratch {
public:
    // A function-local static, so the folder and its special files are made on the first call only
    // and kept until the process exits.
    static Scratch &instance()
    {
        static Scratch s;
        return s;
    }
    // Names may hold a sub-folder, as "program/" followed by the settings file's name.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    bool ready() const { return m_ready; }

    // Truncates, so a shorter input leaves nothing of the one before. True only when every byte
    // was written; an empty view gives an empty file and true.
    bool put(const QString &name, QByteArrayView bytes) const
    {
        QFile f(path(name));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes.data(), bytes.size()) == bytes.size();
    }

private:
    // The steps are chained with &&, so the first failure skips the rest and leaves m_ready false.
    // Both links lead to /dev/zero, so reading them never reaches an end; the one in "endless"
    // bears the settings file's name, so a SettingsFile given that folder finds an endless
    // settings file.
    Scratch()
    {
        m_ready = m_dir.isValid() && QDir(m_dir.path()).mkpath(QStringLiteral("program"))
            && QDir(m_dir.path()).mkpath(QStringLiteral("user")) && QDir(m_dir.path()).mkpath(QStringLiteral("endless"))
            && QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("endless.txt")))
            && QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("endless/") + core::SettingsFile::fileName()));
        // One byte past platform::readLimit::text, made by resize rather than by writing that many
        // bytes.
        QFile huge(path(QStringLiteral("huge.txt")));
        m_ready = m_ready && huge.open(QIODevice::WriteOnly) && huge.resize(platform::readLimit::text + 1);
    }
    QTemporaryDir m_dir;
    bool m_ready = false;
};

// Each function returns an empty text when every property held, otherwise
// what did not.

// Input: one byte with the key length (modulo 64), the key, then the file.
inline QString textStore(QByteArrayView data)
{
    using core::TextStore;
    // Example: a first byte of 69 gives 69 % 64 = 5, so bytes 1 to 5 are the key and the file
    // starts at byte 6. With 3 bytes and a first byte of 10 the key is cut to the 2 bytes there
    // and the file is empty. Empty input leaves both key and file empty.
    QByteArrayView keyBytes;
    QByteArrayView file = data;
    if (!data.isEmpty()) {
        const qsizetype keyLength = std::min<qsizetype>(static_cast<unsigned char>(data[0]) % 64, data.size() - 1);
        keyBytes = data.sliced(1, keyLength);
        file = data.sliced(1 + keyLength);
    }
    // Every byte decodes under Windows-1252, so any byte sequence yields a key.
    const QString key = platform::fromCp1252(keyBytes);

    bool held = false;
    // Each byte must decode and encode back to itself, and the encoder must report through held
    // that nothing was lost.
    if (platform::toCp1252(platform::fromCp1252(file), &held) != file || !held)
        return QStringLiteral("Windows-1252 bytes do not read and write back unchanged");

    TextStore store;
    store.loadBytes(file);
    QByteArray withoutEndings;
    // No line may keep a CR or LF, and the lines' own encodings are joined to be checked against
    // the file below.
    for (int k = 0; k < store.lineCount(); ++k) {
        const QString line = store.line(k);
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            return QStringLiteral("line %1 holds a line ending").arg(k);
        withoutEndings += platform::toCp1252(line);
    }
    // The file with every CR and LF removed: the lines together must hold exactly these bytes, in
    // order.
    QByteArray expected = file.toByteArray();
    expected.replace('\r', QByteArray()).replace('\n', QByteArray());
    if (withoutEndings != expected)
        return QStringLiteral("the lines do not hold the file's text");
    const qsizetype endings = file.count('\n') + file.count('\r');
    // At most one line more than line-ending bytes, so a CRLF pair may count as one ending or two.
    // With no endings there are 0 lines for an empty file and 1 otherwise.
    if (store.lineCount() > endings + 1 || (endings == 0 && store.lineCount() != (file.isEmpty() ? 0 : 1)))
        return QStringLiteral("%1 lines from %2 line endings").arg(store.lineCount()).arg(endings);
    // Indexes just outside the file, -1 and lineCount(), must give empty lines rather than fail.
    if (!store.line(-1).isEmpty() || !store.line(store.lineCount()).isEmpty())
        return QStringLiteral("a line outside the file is not empty");

    // The expected result of find(): the key cut to keyCapacity, matched whole against the first
    // searchLimit lines. find() must return the first match plus one, or nothing. Example: key
    // "ab", lines "x", "ab", "ab" gives first = 1, so find() must give 2.
    const QString wanted = key.left(TextStore::keyCapacity);
    const std::optional<int> found = store.find(key);
    const int searched = std::min(store.lineCount(), TextStore::searchLimit);
    int first = -1;
    for (int k = 0; k < searched && first < 0; ++k) {
        if (store.line(k) == wanted)
            first = k;
    }
    if (found.has_value() != (first >= 0) || (found && *found != first + 1))
        return QStringLiteral("find() gave %1 where the key line is %2").arg(found ? *found : -1).arg(first);

    // The same bytes read from a file as the screens read them.
    const Scratch &scratch = Scratch::instance();
    if (!scratch.ready())
        return QStringLiteral("the scratch folder could not be made");
    if (!scratch.put(QStringLiteral("text.txt"), file))
        return QStringLiteral("the text could not be written to a file");
    TextStore fromFile;
    // The status converts to false on failure and carries its error text for the message.
    if (const TextStore::LoadStatus status = fromFile.load(scratch.path(QStringLiteral("text.txt"))); !status)
        return QStringLiteral("a text file of %1 bytes did not load: %2").arg(file.size()).arg(status.error);
    if (fromFile.lineCount() != store.lineCount())
        return QStringLiteral("the file gave %1 lines, the bytes %2").arg(fromFile.lineCount()).arg(store.lineCount());
    // Loading from the file must give the same lines as loadBytes() gave for the same bytes.
    for (int k = 0; k < store.lineCount(); ++k) {
        if (fromFile.line(k) != store.line(k))
            return QStringLiteral("line %1 of the file differs from the bytes").arg(k);
    }
    if (fromFile.find(key) != found)
        return QStringLiteral("find() in the file differs from find() in the bytes");
    // Files that never end, or end far beyond any text, are damaged: the store
    // stays empty and the old lines are gone.
    for (const QString &name : {QStringLiteral("endless.txt"), QStringLiteral("huge.txt")}) {
        // The store is reused, so after each refusal the lines it held from text.txt must be gone.
        const TextStore::LoadStatus status = fromFile.load(scratch.path(name));
        if (status.kind != TextStore::LoadStatus::Damaged || fromFile.lineCount() != 0)
            return QStringLiteral("%1 was not refused as damaged").arg(name);
    }
    // absent.txt is never created, so the load must report Missing rather than Damaged.
    if (fromFile.load(scratch.path(QStringLiteral("absent.txt"))).kind != TextStore::LoadStatus::Missing)
        return QStringLiteral("a missing file was not reported as missing");
    return {};
}

// Input: the bytes of a settings file.
inline QString settingsRecord(QByteArrayView data)
{
    using core::SettingsProblem;
    using core::SettingsProblems;
    using core::SystemSettings;
    SettingsProblems problems;
    // problems collects every flag the parse raises; the settings it returns must be usable
    // whatever the bytes were.
    const SystemSettings s = SystemSettings::fromRecord(data, &problems);
    if (!SystemSettings::isKnownLanguage(s.language))
        return QStringLiteral("unknown language \"%1\" accepted").arg(QString(s.language));
    if (s.timeLimitHours < 1 || s.timeLimitHours > 9)
        return QStringLiteral("time limit of %1 hours accepted").arg(s.timeLimitHours);
    // TooShort must be raised exactly when the input is shorter than a record, and TooLong exactly
    // when it is longer.
    if (bool(problems & SettingsProblem::TooShort) != (data.size() < SystemSettings::recordSize))
        return QStringLiteral("a record of %1 bytes judged wrongly as too short or not").arg(data.size());
    if (bool(problems & SettingsProblem::TooLong) != (data.size() > SystemSettings::recordSize))
        return QStringLiteral("a record of %1 bytes judged wrongly as too long or not").arg(data.size());
    // A short record is ignored as a whole: every field keeps its default.
    if (data.size() < SystemSettings::recordSize && !(s == SystemSettings()))
        return QStringLiteral("a short record changed the defaults");
    // Each problem flag needs a message; the file name is only the one quoted in it.
    if (problems && SystemSettings::describe(problems, QStringLiteral("ZARETHN.SYS")).isEmpty())
        return QStringLiteral("a problem without a message");

    const QByteArray record = s.toRecord();
    if (record.size() != SystemSettings::recordSize)
        return QStringLiteral("a record of %1 bytes written").arg(record.size());
    // With at least a whole record, these single bytes and the reserved slots of slotSize bytes
    // must come back unchanged. For a longer input only the bytes at these offsets are compared.
    if (data.size() >= SystemSettings::recordSize) {
        for (int at : {int(SystemSettings::Reserved5At), int(SystemSettings::MusicAvailableAt),
                       int(SystemSettings::SoundAvailableAt), int(SystemSettings::LocalPlayerFilesAt),
                       int(SystemSettings::TestModeAt)}) {
            if (record[at] != data[at])
                return QStringLiteral("byte %1 not carried through").arg(at);
        }
        for (int at : {int(SystemSettings::Reserved9At), int(SystemSettings::Reserved60At),
                       int(SystemSettings::Reserved162At)}) {
            if (QByteArrayView(record).sliced(at, SystemSettings::slotSize)
                != data.sliced(at, SystemSettings::slotSize))
                return QStringLiteral("reserved slot at %1 not carried through").arg(at);
        }
    }
    SettingsProblems again;
    // The written record must read back equal and raise no problem.
    if (!(SystemSettings::fromRecord(record, &again) == s) || again)
        return QStringLiteral("the record written does not read back the same");

    // The same bytes as the settings file beside the program, read and written
    // as the game does it.
    const Scratch &scratch = Scratch::instance();
    if (!scratch.ready())
        return QStringLiteral("the scratch folder could not be made");
    const QString program = scratch.path(QStringLiteral("program"));
    // The third argument is given a function that answers true for every path.
    const core::SettingsFile settingsFile(program, scratch.path(QStringLiteral("user")),
                                          [](const QString &) { return true; });
    const QString name = program + QLatin1Char('/') + core::SettingsFile::fileName();
    if (!scratch.put(QStringLiteral("program/") + core::SettingsFile::fileName(), data))
        return QStringLiteral("the settings could not be written to a file");
    const core::SettingsFile::ReadResult read = settingsFile.read();
    // Reading through the file must agree with fromRecord() on the same bytes: found, same
    // settings, same problem flags.
    if (!read.found || !(read.settings == s) || read.problems != problems)
        return QStringLiteral("the file of %1 bytes reads otherwise than its bytes").arg(data.size());
    if (!settingsFile.write(s))
        return QStringLiteral("the settings could not be saved");
    QFile saved(name);
    // After the save, the file must be exactly the record toRecord() gives.
    if (!saved.open(QIODevice::ReadOnly) || saved.readAll() != record)
        return QStringLiteral("the file saved is not the record");
    saved.close();
    {
        // A disk that takes no more: the save fails, says so, and the file saved
        // before stays whole.
        FileSizeLimit full(SystemSettings::recordSize / 2);
        SystemSettings other = s;
        // A time limit one higher, with 9 wrapping to 1, so the save has different bytes to write.
        other.timeLimitHours = s.timeLimitHours == 9 ? 1 : s.timeLimitHours + 1;
        const core::SettingsFile::WriteResult failed = settingsFile.write(other);
        // Checked only when the limit was set; the write must then report failure and give a
        // message.
        if (full.active() && (failed.written || failed.error.isEmpty()))
            return QStringLiteral("a save onto a full disk was reported as done");
    }
    // The limit is lifted at the end of the block above; the file saved earlier must still hold
    // the whole record.
    if (!saved.open(QIODevice::ReadOnly) || saved.readAll() != record)
        return QStringLiteral("a failed save spoilt the file saved before");
    saved.close();
    // A non-empty list means a temporary file from the failed save was left in the program folder.
    if (!settingsFile.removeLeftovers().isEmpty())
        return QStringLiteral("a save left a temporary file behind");
    // A settings file that is a link to an endless device is not read.
    const core::SettingsFile endless(scratch.path(QStringLiteral("endless")), QString(),
                                     [](const QString &) { return true; });
    const core::SettingsFile::ReadResult never = endless.read();
    // The problem flags must be exactly CannotOpen, and the settings the defaults.
    if (never.problems != SettingsProblems(SettingsProblem::CannotOpen) || !(never.settings == SystemSettings()))
        return QStringLiteral("a settings file that never ends was read");
    return {};
}

// Input: the bytes of a player file.
inline QString playerRecord(QByteArrayView data)
{
    using files::PlayerRecord;
    using files::RecordProblem;
    RecordProblem problem = RecordProblem::None;
    const std::optional<PlayerRecord> r = PlayerRecord::fromBytes(data, &problem);
    // Any input that is not exactly one record long must be refused, with WrongSize as the reason.
    if (data.size() != PlayerRecord::recordSize && (r || problem != RecordProblem::WrongSize))
        return QStringLiteral("a file of %1 bytes not refused for its size").arg(data.size());
    // A refusal is an allowed outcome, but it must name a reason; refused inputs end here.
    if (!r) {
        if (problem == RecordProblem::None)
            return QStringLiteral("a refused record without a reason");
        return {};
    }
    if (problem != RecordProblem::None || r->check() != RecordProblem::None)
        return QStringLiteral("an accepted record with a problem");
    // An accepted record must be in range: room 1 to 64, repCount 0 to 5, a code of at most 8
    // characters.
    if (r->resumeRoom < 1 || r->resumeRoom > 64 || r->repCount < 0 || r->repCount > 5 || r->code.size() > 8)
        return QStringLiteral("a record out of range accepted");
    // Written as !(x >= 0) so that a NaN play time fails this check as well.
    if (!(r->elapsed() >= 0) || !std::isfinite(r->elapsed()))
        return QStringLiteral("a play time of %1 days accepted").arg(r->elapsed());
    const QByteArray written = r->toBytes();
    if (written.size() != PlayerRecord::recordSize)
        return QStringLiteral("a record of %1 bytes written").arg(written.size());
    // Every significant byte comes back as it was read.
    const int codeEnd = PlayerRecord::CodeAt + r->code.size();
    for (int at = 0; at < PlayerRecord::recordSize; ++at) {
        const bool significant = at < codeEnd || at == PlayerRecord::ResumeRoomAt
            || (at >= PlayerRecord::StartTimeAt && at <= PlayerRecord::RepCountAt);
        if (significant && written[at] != data[at])
            return QStringLiteral("byte %1 not written back as read").arg(at);
    }
    // The written bytes must parse again to an equal record.
    const std::optional<PlayerRecord> again = PlayerRecord::fromBytes(written);
    if (!again || !(*again == *r))
        return QStringLiteral("the record written does not read back the same");
    return {};
}

} // namespace fuzzentries
