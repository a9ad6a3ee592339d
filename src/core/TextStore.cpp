#include "core/TextStore.h"

#include "platform/Cp1252.h"

#include <QFile>
#include <QFileInfo>

namespace core {

TextStore::LoadStatus TextStore::load(const QString &path)
{
    clear();
    QFile file(path);
    if (!QFileInfo::exists(path))
        return {LoadStatus::Missing, QStringLiteral("no such file")};
    if (QFileInfo(path).isDir())
        return {LoadStatus::Unreadable, QStringLiteral("it is a folder")};
    if (!file.open(QIODevice::ReadOnly))
        return {LoadStatus::Unreadable, file.errorString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {LoadStatus::Unreadable, file.errorString()};
    loadBytes(bytes);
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
