/*
 * Reads a Windows-1252 text file whole, decodes it once, and records each line as a start and a
 * length into the decoded text. line() and find() then slice from that one string instead of
 * keeping a copy per line.
 */
#include "core/TextStore.h"

#include "platform/Cp1252.h"
#include "platform/FileRead.h"

namespace core {

TextStore::LoadStatus TextStore::load(const QString &path)
{
    // Cleared first, so any failure below leaves an empty store.
    clear();
    const platform::FileBytes file = platform::readWholeFile(path, platform::readLimit::text);
    switch (file.status) {
    case platform::FileBytes::Ok:
        break;
    case platform::FileBytes::Missing:
        return {LoadStatus::Missing, file.error};
    case platform::FileBytes::NotAFile:
    case platform::FileBytes::TooLarge:
        return {LoadStatus::Damaged, file.error};
    case platform::FileBytes::Unreadable:
        return {LoadStatus::Unreadable, file.error};
    }
    loadBytes(file.bytes);
    return {};
}

void TextStore::loadBytes(QByteArrayView bytes)
{
    clear();
    m_text = platform::fromCp1252(bytes);
    const QChar *text = m_text.constData();
    const qsizetype size = m_text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < size) {
        const char16_t c = text[i].unicode();
        // CR LF counts as one ending: "a\r\nb\rc\n" gives "a", "b" and "c", and the final ending
        // adds no empty line. "a\n\nb" keeps its empty middle line.
        if (c == u'\r' || c == u'\n') {
            m_lines.emplace_back(start, i - start);
            ++i;
            if (c == u'\r' && i < size && text[i] == u'\n')
                ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < size)
        m_lines.emplace_back(start, size - start);
}

void TextStore::clear()
{
    m_text.clear();
    m_lines.clear();
}

std::optional<int> TextStore::find(const QString &key) const
{
    const QStringView wanted = QStringView(key).left(keyCapacity);
    const int last = std::min(lineCount(), searchLimit);
    for (int k = 0; k < last; ++k) {
        const auto [start, length] = m_lines[size_t(k)];
        // Returns k + 1, the line after the key, so a cursor set from it lands on the section's
        // first line.
        if (length == wanted.size() && QStringView(m_text).sliced(start, length) == wanted)
            return k + 1;
    }
    return std::nullopt;
}

QString TextStore::line(int k) const
{
    if (k < 0 || k >= lineCount())
        return {};
    const auto [start, length] = m_lines[size_t(k)];
    return m_text.sliced(start, length);
}

} // namespace core
