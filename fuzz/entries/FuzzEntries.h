#pragma once
// The checks that the fuzz targets run on every input. The regression test of
// past crash inputs runs the same functions, so a case kept under fuzz/cases
// fails the ordinary test run until it is fixed.
#include "platform/Cp1252.h"
#include "core/SystemSettings.h"
#include "core/TextStore.h"
#include "files/PlayerRecord.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace fuzzentries {

// Each function returns an empty text when every property held, otherwise
// what did not.

// Input: one byte with the key length (modulo 64), the key, then the file.
inline QString textStore(QByteArrayView data)
{
    using core::TextStore;
    QByteArrayView keyBytes;
    QByteArrayView file = data;
    if (!data.isEmpty()) {
        const qsizetype keyLength = std::min<qsizetype>(static_cast<unsigned char>(data[0]) % 64, data.size() - 1);
        keyBytes = data.sliced(1, keyLength);
        file = data.sliced(1 + keyLength);
    }
    const QString key = platform::fromCp1252(keyBytes);

    bool held = false;
    if (platform::toCp1252(platform::fromCp1252(file), &held) != file || !held)
        return QStringLiteral("Windows-1252 bytes do not read and write back unchanged");

    TextStore store;
    store.loadBytes(file);
    QByteArray withoutEndings;
    for (int k = 0; k < store.lineCount(); ++k) {
        const QString line = store.line(k);
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            return QStringLiteral("line %1 holds a line ending").arg(k);
        withoutEndings += platform::toCp1252(line);
    }
    QByteArray expected = file.toByteArray();
    expected.replace('\r', QByteArray()).replace('\n', QByteArray());
    if (withoutEndings != expected)
        return QStringLiteral("the lines do not hold the file's text");
    const qsizetype endings = file.count('\n') + file.count('\r');
    if (store.lineCount() > endings + 1 || (endings == 0 && store.lineCount() != (file.isEmpty() ? 0 : 1)))
        return QStringLiteral("%1 lines from %2 line endings").arg(store.lineCount()).arg(endings);
    if (!store.line(-1).isEmpty() || !store.line(store.lineCount()).isEmpty())
        return QStringLiteral("a line outside the file is not empty");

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
    return {};
}

// Input: the bytes of a settings file.
inline QString settingsRecord(QByteArrayView data)
{
    using core::SettingsProblem;
    using core::SettingsProblems;
    using core::SystemSettings;
    SettingsProblems problems;
    const SystemSettings s = SystemSettings::fromRecord(data, &problems);
    if (!SystemSettings::isKnownLanguage(s.language))
        return QStringLiteral("unknown language \"%1\" accepted").arg(QString(s.language));
    if (s.timeLimitHours < 1 || s.timeLimitHours > 9)
        return QStringLiteral("time limit of %1 hours accepted").arg(s.timeLimitHours);
    if (bool(problems & SettingsProblem::TooShort) != (data.size() < SystemSettings::recordSize))
        return QStringLiteral("a record of %1 bytes judged wrongly as too short or not").arg(data.size());
    if (bool(problems & SettingsProblem::TooLong) != (data.size() > SystemSettings::recordSize))
        return QStringLiteral("a record of %1 bytes judged wrongly as too long or not").arg(data.size());
    if (data.size() < SystemSettings::recordSize && !(s == SystemSettings()))
        return QStringLiteral("a short record changed the defaults");
    if (problems && SystemSettings::describe(problems, QStringLiteral("ZARETHN.SYS")).isEmpty())
        return QStringLiteral("a problem without a message");

    const QByteArray record = s.toRecord();
    if (record.size() != SystemSettings::recordSize)
        return QStringLiteral("a record of %1 bytes written").arg(record.size());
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
    if (!(SystemSettings::fromRecord(record, &again) == s) || again)
        return QStringLiteral("the record written does not read back the same");
    return {};
}

// Input: the bytes of a player file.
inline QString playerRecord(QByteArrayView data)
{
    using files::PlayerRecord;
    using files::RecordProblem;
    RecordProblem problem = RecordProblem::None;
    const std::optional<PlayerRecord> r = PlayerRecord::fromBytes(data, &problem);
    if (data.size() != PlayerRecord::recordSize && (r || problem != RecordProblem::WrongSize))
        return QStringLiteral("a file of %1 bytes not refused for its size").arg(data.size());
    if (!r) {
        if (problem == RecordProblem::None)
            return QStringLiteral("a refused record without a reason");
        return {};
    }
    if (problem != RecordProblem::None || r->check() != RecordProblem::None)
        return QStringLiteral("an accepted record with a problem");
    if (r->resumeRoom < 1 || r->resumeRoom > 64 || r->repCount < 0 || r->repCount > 5 || r->code.size() > 8)
        return QStringLiteral("a record out of range accepted");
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
    const std::optional<PlayerRecord> again = PlayerRecord::fromBytes(written);
    if (!again || !(*again == *r))
        return QStringLiteral("the record written does not read back the same");
    return {};
}

} // namespace fuzzentries
