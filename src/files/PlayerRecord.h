#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace files {

// How far ScrambleText moves each character code. Files written by every copy of
// the game hold codes moved by this amount, so it never changes.
inline constexpr int scrambleShift = 13;

// Each character code of text moved up by scrambleShift, modulo 256, in the
// Windows-1252 set the player files use; the result is cut to 50 characters.
// Nothing unscrambles a code: codes are only compared in this form.
QString ScrambleText(const QString &text);
// The same on the stored bytes.
QByteArray scrambleBytes(QByteArrayView bytes);

// What is wrong with the bytes of a player file.
enum class RecordProblem {
    None,
    WrongSize,        // not exactly one 32-byte record
    BadCodeLength,    // the code's length byte is over 8
    BadRoom,          // the resume room is not 1..64
    BadReportCount,   // not 0..5 reports
    BadTime,          // a time that is no date-time (not finite, or outside the calendar)
    SavedBeforeStart, // saved before the journey began: the play time would be negative
};

// One player file: 32 bytes, little-endian, nothing before or after it.
//   0  code length (0..8)      1  code, scrambled (8 bytes, the rest not significant)
//   9  resume room             10 padding (2)
//   12 start time (IEEE double, days since 30 December 1899)
//   20 saved at (IEEE double)  28 report count (signed)  29 padding (3)
struct PlayerRecord {
    static constexpr int recordSize = 32;
    static constexpr int codeCapacity = 8;
    static constexpr int lastRoom = 64;
    static constexpr int maxReports = 5;
    enum Offset { CodeLengthAt = 0, CodeAt = 1, ResumeRoomAt = 9, StartTimeAt = 12, SavedAtAt = 20, RepCountAt = 28 };

    QByteArray code;     // the scrambled code, at most codeCapacity bytes
    quint8 resumeRoom = 1;
    double startTime = 0;
    double savedAt = 0;
    qint8 repCount = 0;

    // The record as stored; padding and unused code bytes are zero.
    QByteArray toBytes() const;
    // Reads a record without trusting it; nothing when the bytes are not a sound
    // record (*problem, when given, says why).
    static std::optional<PlayerRecord> fromBytes(QByteArrayView bytes, RecordProblem *problem = nullptr);
    // What fromBytes() would say about these values.
    RecordProblem check() const;

    // The code the player typed, as the record keeps it: scrambled and cut to 8.
    static QByteArray storedCode(const QString &typed);
    // True when typed is this record's code (length and characters, case-sensitive).
    bool codeMatches(const QString &typed) const;

    // Play time when the record was saved, in days.
    double elapsed() const { return savedAt - startTime; }

    friend bool operator==(const PlayerRecord &, const PlayerRecord &) = default;
};

// A date-time the game can hold: finite and within the years 100 to 9999.
bool isDateTime(double days);

} // namespace files
