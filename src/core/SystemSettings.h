#pragma once
#include "core/ShortString.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFlags>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace core {

// What was wrong with a settings record that was read. The game says so once
// and goes on with what could be used.
enum class SettingsProblem {
    None = 0,
    TooShort = 0x01,          // fewer bytes than one record: nothing was used
    TooLong = 0x02,           // more bytes than one record: the first record was used
    TextCut = 0x04,           // a length byte claimed more than its slot holds
    UnknownLanguage = 0x08,   // not one of the seven codes: the default was used
    BadTimeLimit = 0x10,      // not 1..9 hours: the default was used
    CannotOpen = 0x20,        // the file is there but could not be read
};
Q_DECLARE_FLAGS(SettingsProblems, SettingsProblem)
Q_DECLARE_OPERATORS_FOR_FLAGS(SettingsProblems)

// The settings that persist between runs, kept on disk as one record of 265
// bytes. The byte layout is the file format; other copies of the game read the
// same files, so it must not change. Reserved bytes are carried through as
// they were read.
struct SystemSettings {
    static constexpr int recordSize = 265;
    static constexpr int slotSize = 51; // a length byte and 50 characters

    // Byte offsets in the record.
    enum Offset {
        LanguageAt = 0,
        TimeLimitHoursAt = 4,
        Reserved5At = 5,
        MusicAvailableAt = 6,
        SoundAvailableAt = 7,
        LocalPlayerFilesAt = 8,
        Reserved9At = 9,
        Reserved60At = 60,
        PlayerFileFolderAt = 111,
        Reserved162At = 162,
        SavedDataPathAt = 213,
        TestModeAt = 264,
    };

    ShortString<3> language = QStringLiteral("swe");
    quint8 timeLimitHours = 5;
    quint8 reserved5 = 1;
    quint8 musicAvailable = 1;
    quint8 soundAvailable = 1;
    quint8 localPlayerFiles = 1;
    QByteArray reserved9 = QByteArray(slotSize, '\0');
    QByteArray reserved60 = QByteArray(slotSize, '\0');
    ShortString<50> playerFileFolder;
    QByteArray reserved162 = QByteArray(slotSize, '\0');
    ShortString<50> savedDataPath;
    quint8 testMode = 0;

    // The seven language codes the game has texts for.
    static const QStringList &languages();
    static bool isKnownLanguage(const QString &code);

    // The record as stored. *exact (when given) is false when a text held a
    // character that Windows-1252 cannot store (it is stored as '?').
    QByteArray toRecord(bool *exact = nullptr) const;

    // Reads a record without trusting it: any length and any content give
    // usable settings, with defaults where the bytes could not be used, and
    // *problems (when given) says what was wrong.
    static SystemSettings fromRecord(QByteArrayView bytes, SettingsProblems *problems = nullptr);

    // One line for the player naming what was wrong with the file at path;
    // empty when nothing was.
    static QString describe(SettingsProblems problems, const QString &path);

    friend bool operator==(const SystemSettings &, const SystemSettings &) = default;
};

} // namespace core
