#include "files/PlayerRecord.h"

#include "platform/Cp1252.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace files {

namespace {

// 1 January 100 and 31 December 9999 23:59:59, in days since 30 December 1899:
// the calendar a date-time of the game can stand for.
constexpr double firstDay = -657434.0;
constexpr double lastDay = 2958466.0;

void putDouble(QByteArray &record, int at, double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, record.data() + at);
}

double getDouble(QByteArrayView bytes, int at)
{
    const quint64 bits = qFromLittleEndian<quint64>(bytes.data() + at);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

QByteArray scrambleBytes(QByteArrayView bytes)
{
    QByteArray out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = char((static_cast<unsigned char>(bytes[i]) + scrambleShift) % 256);
    return out;
}

QString ScrambleText(const QString &text)
{
    // Every byte has a character of its own in the set, so the moved codes read
    // back as a text of the same length.
    return platform::fromCp1252(scrambleBytes(platform::toCp1252(text))).left(50);
}

bool isDateTime(double days) { return std::isfinite(days) && days >= firstDay && days < lastDay; }

QByteArray PlayerRecord::toBytes() const
{
    QByteArray record(recordSize, '\0');
    const QByteArray stored = code.left(codeCapacity);
    record[CodeLengthAt] = char(stored.size());
    std::memcpy(record.data() + CodeAt, stored.constData(), size_t(stored.size()));
    record[ResumeRoomAt] = char(resumeRoom);
    putDouble(record, StartTimeAt, startTime);
    putDouble(record, SavedAtAt, savedAt);
    record[RepCountAt] = char(repCount);
    return record;
}

RecordProblem PlayerRecord::check() const
{
    if (code.size() > codeCapacity)
        return RecordProblem::BadCodeLength;
    if (resumeRoom < 1 || resumeRoom > lastRoom)
        return RecordProblem::BadRoom;
    if (repCount < 0 || repCount > maxReports)
        return RecordProblem::BadReportCount;
    if (!isDateTime(startTime) || !isDateTime(savedAt))
        return RecordProblem::BadTime;
    // Both times come from the clock of the machine that saved, so the play time
    // is never negative in a sound file. A saved-at later than this machine's
    // clock is fine: another machine of the class may run a little ahead.
    if (savedAt < startTime)
        return RecordProblem::SavedBeforeStart;
    return RecordProblem::None;
}

std::optional<PlayerRecord> PlayerRecord::fromBytes(QByteArrayView bytes, RecordProblem *problem)
{
    const auto refuse = [problem](RecordProblem p) -> std::optional<PlayerRecord> {
        if (problem)
            *problem = p;
        return std::nullopt;
    };
    if (bytes.size() != recordSize)
        return refuse(RecordProblem::WrongSize);
    const int codeLength = static_cast<unsigned char>(bytes[CodeLengthAt]);
    if (codeLength > codeCapacity)
        return refuse(RecordProblem::BadCodeLength);
    PlayerRecord r;
    r.code = bytes.sliced(CodeAt, codeLength).toByteArray();
    r.resumeRoom = static_cast<quint8>(bytes[ResumeRoomAt]);
    r.startTime = getDouble(bytes, StartTimeAt);
    r.savedAt = getDouble(bytes, SavedAtAt);
    r.repCount = static_cast<qint8>(bytes[RepCountAt]);
    if (const RecordProblem p = r.check(); p != RecordProblem::None)
        return refuse(p);
    if (problem)
        *problem = RecordProblem::None;
    return r;
}

QByteArray PlayerRecord::storedCode(const QString &typed)
{
    return platform::toCp1252(ScrambleText(typed)).left(codeCapacity);
}

bool PlayerRecord::codeMatches(const QString &typed) const { return storedCode(typed) == code; }

} // namespace files
