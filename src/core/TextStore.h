#pragma once
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace core {

// The lines of one text file of the data folder, and the search for a section's
// key line. The file is Windows-1252; a line ends with CR LF, a lone CR or a
// lone LF, and a last line without an ending still counts. Files are read anew
// for every text that a screen loads, so loading and searching stay cheap: one
// pass over the bytes, no copies per line.
class TextStore {
public:
    // Only the lines 0..666 are searched for a key; entries may lie further down.
    static constexpr int searchLimit = 667;
    // A key longer than this is cut before it is compared.
    static constexpr int keyCapacity = 50;

    struct LoadStatus {
        // Damaged: there, but no text file of the game (far too large, or a device).
        enum Kind { Loaded, Missing, Unreadable, Damaged };
        Kind kind = Loaded;
        QString error; // why the file could not be read (empty when loaded)
        explicit operator bool() const { return kind == Loaded; }
    };

    // Reads the whole file at path (the caller has resolved it in the data
    // folder, e.g. with platform::DataFiles::resolve), up to a sane size. On
    // failure the store is empty and the status says whether the file is
    // missing, unreadable or damaged.
    LoadStatus load(const QString &path);
    // The same from bytes already in memory.
    void loadBytes(QByteArrayView bytes);
    void clear();

    // The index of the line after the first line among 0..666 that equals the
    // key exactly (whole line, case-sensitive, no trimming); nothing when no
    // such line exists.
    std::optional<int> find(const QString &key) const;

    // Line k, or an empty text when k is outside the file.
    QString line(int k) const;
    int lineCount() const { return int(m_lines.size()); }

private:
    QString m_text;                          // the whole file, decoded
    std::vector<std::pair<qsizetype, qsizetype>> m_lines; // start and length in m_text
};

} // namespace core
