#pragma once
#include <QString>
#include <functional>

namespace platform {

enum class MessageKind { Information, Warning, Error };

struct Message {
    MessageKind kind;
    QString caption;
    QString text;
};

// Message boxes shown over the stage, modal, with an OK button. Tests replace the
// box with an interceptor that records what would have been shown.
class MessageBox {
public:
    using Interceptor = std::function<void(const Message &)>;

    static void show(const QString &text, const QString &caption = QString(),
                     MessageKind kind = MessageKind::Error);
    static void error(const QString &text) { show(text, QString(), MessageKind::Error); }
    static void information(const QString &text) { show(text, QString(), MessageKind::Information); }

    // Replaces the visible box (nullptr restores it).
    static void setInterceptor(Interceptor interceptor);
};

} // namespace platform
