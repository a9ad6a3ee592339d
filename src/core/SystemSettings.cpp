/*
 * Turns SystemSettings into the 265-byte record and back, and words the problems found while
 * reading. Writing starts from a zero-filled record and places each field at its fixed offset:
 * texts as a length byte plus Windows-1252 bytes, reserved slots copied raw. Reading checks the
 * length first, then takes each field from its offset. Only the language and the time limit fall
 * back to defaults when out of range, and every problem is collected as a flag. describe() turns
 * those flags into one sentence naming the file.
 */
#include "core/SystemSettings.h"

#include "platform/Cp1252.h"

namespace core {

namespace {

// The cast to unsigned makes bytes above 127 read as 128..255 instead of negative numbers.
quint8 byteAt(QByteArrayView bytes, int offset) { return static_cast<quint8>(bytes[offset]); }

// A length byte and the characters after it; a length beyond the slot's
// capacity is cut to the capacity (and reported).
QString readText(QByteArrayView bytes, int offset, int capacity, SettingsProblems &problems)
{
    // A slot of capacity 50 with length byte 60 yields 50 characters and sets TextCut, so reading
    // never runs past the slot.
    int length = byteAt(bytes, offset);
    if (length > capacity) {
        length = capacity;
        problems |= SettingsProblem::TextCut;
    }
    return platform::fromCp1252(bytes.sliced(offset + 1, length));
}

void writeText(QByteArray &record, int offset, const QString &text, bool &exact)
{
    bool held = true;
    const QByteArray bytes = platform::toCp1252(text, &held);
    // Accumulates across calls: once any text fails to encode, the flag stays false for the whole
    // record.
    exact = exact && held;
    // The length byte is the count of encoded bytes.
    record[offset] = char(bytes.size());
    for (int i = 0; i < bytes.size(); ++i)
        record[offset + 1 + i] = bytes[i];
}

void writeRaw(QByteArray &record, int offset, const QByteArray &slot)
{
    // At most slotSize bytes are copied; a shorter array leaves the rest of the slot at the
    // record's initial zeros, and a longer one is cut.
    for (int i = 0; i < SystemSettings::slotSize && i < slot.size(); ++i)
        record[offset + i] = slot[i];
}

} // namespace

const QStringList &SystemSettings::languages()
{
    static const QStringList codes = {QStringLiteral("swe"), QStringLiteral("dan"), QStringLiteral("nor"),
                                      QStringLiteral("eng"), QStringLiteral("ger"), QStringLiteral("fre"),
                                      QStringLiteral("isl")};
    return codes;
}

// The match is exact and case-sensitive, which is why fromRecord lowercases the code before
// asking.
bool SystemSettings::isKnownLanguage(const QString &code) { return languages().contains(code); }

QByteArray SystemSettings::toRecord(bool *exact) const
{
    // Zero-filled, so the unused tail of each text slot and any short reserved slot come out as
    // zero bytes.
    QByteArray record(recordSize, '\0');
    bool allHeld = true;
    writeText(record, LanguageAt, language, allHeld);
    record[TimeLimitHoursAt] = char(timeLimitHours);
    record[Reserved5At] = char(reserved5);
    record[MusicAvailableAt] = char(musicAvailable);
    record[SoundAvailableAt] = char(soundAvailable);
    record[LocalPlayerFilesAt] = char(localPlayerFiles);
    writeRaw(record, Reserved9At, reserved9);
    writeRaw(record, Reserved60At, reserved60);
    writeText(record, PlayerFileFolderAt, playerFileFolder, allHeld);
    writeRaw(record, Reserved162At, reserved162);
    writeText(record, SavedDataPathAt, savedDataPath, allHeld);
    record[TestModeAt] = char(testMode);
    if (exact)
        *exact = allHeld;
    return record;
}

SystemSettings SystemSettings::fromRecord(QByteArrayView bytes, SettingsProblems *problems)
{
    SettingsProblems found;
    SystemSettings s;
    // With too few bytes nothing is decoded and every field keeps its default.
    if (bytes.size() < recordSize) {
        found |= SettingsProblem::TooShort;
    } else {
        if (bytes.size() > recordSize) {
            found |= SettingsProblem::TooLong;
            // For example, 300 bytes flag TooLong, the first 265 are decoded and the other 35 are
            // ignored.
            bytes = bytes.first(recordSize);
        }
        // Older copies of the game may have written the code in capitals.
        const QString code = readText(bytes, LanguageAt, decltype(language)::capacity, found).toLower();
        // "ENG" is lowered to "eng" and accepted; an unknown code sets the flag and the default
        // language stays.
        if (isKnownLanguage(code))
            s.language = code;
        else
            found |= SettingsProblem::UnknownLanguage;
        // The clock compares the hour digit with this number: 0 would end every
        // game at once and 10 or more would never end one.
        const quint8 hours = byteAt(bytes, TimeLimitHoursAt);
        if (hours >= 1 && hours <= 9)
            s.timeLimitHours = hours;
        else
            found |= SettingsProblem::BadTimeLimit;
        // These flag bytes are taken as they are, any value 0..255, with no check.
        s.reserved5 = byteAt(bytes, Reserved5At);
        s.musicAvailable = byteAt(bytes, MusicAvailableAt);
        s.soundAvailable = byteAt(bytes, SoundAvailableAt);
        s.localPlayerFiles = byteAt(bytes, LocalPlayerFilesAt);
        // Reserved slots are kept byte for byte so toRecord writes them back unchanged.
        s.reserved9 = bytes.sliced(Reserved9At, slotSize).toByteArray();
        s.reserved60 = bytes.sliced(Reserved60At, slotSize).toByteArray();
        s.playerFileFolder = readText(bytes, PlayerFileFolderAt, decltype(playerFileFolder)::capacity, found);
        s.reserved162 = bytes.sliced(Reserved162At, slotSize).toByteArray();
        s.savedDataPath = readText(bytes, SavedDataPathAt, decltype(savedDataPath)::capacity, found);
        s.testMode = byteAt(bytes, TestModeAt);
    }
    if (problems)
        *problems = found;
    return s;
}

QString SystemSettings::describe(SettingsProblems problems, const QString &path)
{
    // No problems give an empty text, so callers can show the message only when it is non-empty.
    if (!problems)
        return {};
    QStringList what;
    if (problems & SettingsProblem::CannotOpen)
        what << QStringLiteral("it cannot be read; the standard settings are used");
    if (problems & SettingsProblem::TooShort)
        what << QStringLiteral("it is shorter than %1 bytes; the standard settings are used").arg(recordSize);
    if (problems & SettingsProblem::TooLong)
        what << QStringLiteral("it is longer than %1 bytes; only the first %1 were read").arg(recordSize);
    if (problems & SettingsProblem::TextCut)
        what << QStringLiteral("a text in it is too long and was cut");
    // The defaults are read from a fresh SystemSettings, so the message names the same values
    // fromRecord kept.
    if (problems & SettingsProblem::UnknownLanguage)
        what << QStringLiteral("its language code is unknown; \"%1\" is used").arg(SystemSettings().language);
    if (problems & SettingsProblem::BadTimeLimit)
        what << QStringLiteral("its time limit is not 1 to 9 hours; %1 hours are used").arg(SystemSettings().timeLimitHours);
    // TooLong together with BadTimeLimit, for example, gives two clauses joined by "; " in one
    // sentence.
    return QStringLiteral("The settings file \"%1\" is damaged: %2.").arg(path, what.join(QStringLiteral("; ")));
}

} // namespace core
