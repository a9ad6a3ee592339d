/*
 * Holds a QString that is cut to Capacity UTF-16 code units on every construction and assignment.
 * Every way in goes through the one static cut(): a QString, a view, Latin-1 text, a UTF-8 C
 * string, or a ShortString of another capacity. Reads go through an implicit const QString&
 * conversion, toString() and a few QString-like accessors. The comparison and + operators work on
 * the held text directly, so callers can mix a ShortString freely with plain strings.
 */
#pragma once
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

namespace core {

// A text with a fixed capacity, as the game's records hold them (a length byte
// and at most Capacity characters). Every assignment cuts the value to the
// capacity, so a screen can never put more into a field than a record can
// store. Reads like a QString.
template <int Capacity>
class ShortString {
    // The upper bound is what a single length byte in a record can count.
    static_assert(Capacity > 0 && Capacity <= 255, "a length byte counts at most 255 characters");

public:
    // Exposed so record readers can ask a field for its slot size, as in
    // decltype(language)::capacity.
    static constexpr int capacity = Capacity;

    ShortString() = default;
    ShortString(const QString &text) : m_text(cut(text)) {}
    ShortString(QStringView text) : m_text(cut(text.toString())) {}
    ShortString(QLatin1StringView text) : m_text(cut(QString(text))) {}
    ShortString(const char *utf8) : m_text(cut(QString::fromUtf8(utf8))) {}

    // Converting between capacities cuts again: a ShortString<50> holding 20 characters becomes
    // its first 3 in a ShortString<3>.
    template <int Other>
    ShortString(const ShortString<Other> &other) : m_text(cut(other.toString())) {}

    ShortString &operator=(const QString &text)
    {
        m_text = cut(text);
        return *this;
    }
    template <int Other>
    ShortString &operator=(const ShortString<Other> &other)
    {
        // Goes through the QString assignment so cut() still applies.
        return *this = other.toString();
    }
    ShortString &operator=(QLatin1StringView text) { return *this = QString(text); }
    ShortString &operator=(const char *utf8) { return *this = QString::fromUtf8(utf8); }

    // Returns a reference to the stored text, valid only while this object lives and is unchanged.
    operator const QString &() const { return m_text; }
    const QString &toString() const { return m_text; }

    qsizetype size() const { return m_text.size(); }
    qsizetype length() const { return m_text.size(); }
    bool isEmpty() const { return m_text.isEmpty(); }
    QChar at(qsizetype i) const { return m_text.at(i); }
    void clear() { m_text.clear(); }

    // The value cut to the capacity. A character outside the basic plane is
    // never split in half.
    static QString cut(QString text)
    {
        // Size counts UTF-16 units, not characters. With Capacity 3, "ab" followed by a surrogate
        // pair is 4 units; at(2) is a high surrogate, so n becomes 2 and the result is "ab", one
        // unit under capacity.
        if (text.size() > Capacity) {
            qsizetype n = Capacity;
            if (text.at(n - 1).isHighSurrogate())
                --n;
            text.truncate(n);
        }
        return text;
    }

    // Equality compares the already cut text with the other side as given, so a ShortString<3>
    // holding "abc" is not equal to the QString "abcd".
    friend bool operator==(const ShortString &a, const ShortString &b) { return a.m_text == b.m_text; }
    friend bool operator==(const ShortString &a, const QString &b) { return a.m_text == b; }
    friend bool operator==(const ShortString &a, QStringView b) { return QStringView(a.m_text) == b; }
    friend bool operator==(const ShortString &a, QLatin1StringView b) { return a.m_text == b; }
    friend bool operator==(const ShortString &a, const char *utf8) { return a.m_text == QString::fromUtf8(utf8); }
    friend bool operator!=(const ShortString &a, const ShortString &b) { return !(a == b); }
    friend bool operator!=(const ShortString &a, const QString &b) { return !(a == b); }
    friend bool operator!=(const ShortString &a, QStringView b) { return !(a == b); }
    friend bool operator!=(const ShortString &a, QLatin1StringView b) { return !(a == b); }
    friend bool operator!=(const ShortString &a, const char *utf8) { return !(a == utf8); }
    friend bool operator==(const QString &a, const ShortString &b) { return b == a; }
    friend bool operator==(QLatin1StringView a, const ShortString &b) { return b == a; }
    friend bool operator==(const char *a, const ShortString &b) { return b == a; }
    friend bool operator!=(const QString &a, const ShortString &b) { return !(b == a); }
    friend bool operator!=(QLatin1StringView a, const ShortString &b) { return !(b == a); }
    friend bool operator!=(const char *a, const ShortString &b) { return !(b == a); }

    // The sum is a plain QString and is not cut.
    friend QString operator+(const ShortString &a, const QString &b) { return a.m_text + b; }
    friend QString operator+(const QString &a, const ShortString &b) { return a + b.m_text; }
    friend QString operator+(const ShortString &a, QLatin1StringView b) { return a.m_text + b; }
    friend QString operator+(QLatin1StringView a, const ShortString &b) { return a + b.m_text; }

private:
    QString m_text;
};

} // namespace core
