/*
 * Shows a message in one of three ways, checked in order: through a process-wide interceptor when
 * one is set, as a warning log line when there is no GUI application, or as a modal MessageForm.
 * MessageForm sizes itself to the wrapped text and lays out a title panel, the text label and an
 * OK button with buildLayout. The OK button and a few keys set modal result 1.
 */
#include "platform/MessageBox.h"

#include "platform/Form.h"
#include "platform/Layout.h"
#include "platform/Stage.h"

#include <QFontMetrics>
#include <QGuiApplication>

namespace platform {

namespace {
MessageBox::Interceptor &interceptor()
{
    // A function-local static, so it exists on first use. It stays empty, and the real box shows,
    // until setInterceptor fills it.
    static MessageBox::Interceptor i;
    return i;
}

// The box itself: a small modal form over the stage with the text and an OK button.
class MessageForm : public Form {
public:
    MessageForm(const Message &m) : Form(QStringLiteral("MessageBox"))
    {
        setColor(QColor(0xd8, 0xc8, 0xa0));
        setStayOnTop(true);
        setCloseAction(CloseAction::Free);
        const QString title = m.caption.isEmpty() ? QStringLiteral("Zarethon Pyramid") : m.caption;
        const QFont font = makeFont({QStringLiteral("Arial"), 14});
        // The text is wrapped at 420 pixels. The box is 40 wider than the text but at least 260
        // wide, and 110 taller than it, which leaves room for the title and the button. For
        // example, text 300 by 50 gives a 340 by 160 box.
        const QRect textRect = QFontMetrics(font).boundingRect(QRect(0, 0, 420, 2000), Qt::TextWordWrap, m.text);
        const int w = std::max(260, textRect.width() + 40);
        const int h = textRect.height() + 110;
        resize(w, h);
        buildLayout(this, {
            {"PTitle", Kind::Panel, QRect(0, 0, w, 26), title, {QStringLiteral("Arial"), 13, true}, Qt::white, QColor(0x20, 0x30, 0x70)},
            {"LText", Kind::Label, QRect(20, 40, w - 40, textRect.height() + 4), m.text, {QStringLiteral("Arial"), 14}, Qt::black},
            {"BOK", Kind::Button, QRect(w / 2 - 45, h - 44, 90, 30), QStringLiteral("OK"), {QStringLiteral("Arial"), 14, true}},
        });
        control<Label>(this, "LText")->setWordWrap(true);
        auto *ok = control<Button>(this, "BOK");
        connect(ok, &QPushButton::clicked, this, [this] { setModalResult(1); });
        connect(events(), &InputEvents::keyDown, this, [this](int &key, ShiftState) {
            // Any of these three key codes closes the box the same way the button does.
            if (key == 13 || key == 27 || key == 32)
                setModalResult(1);
        });
        centre();
    }
};
} // namespace

void MessageBox::setInterceptor(Interceptor i) { interceptor() = std::move(i); }

void MessageBox::show(const QString &text, const QString &caption, MessageKind kind)
{
    const Message m{kind, caption, text};
    if (interceptor()) {
        interceptor()(m);
        return;
    }
    // Without a GUI application, such as a plain QCoreApplication or none at all, no form can be
    // made, so only the text is logged.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        qWarning().noquote() << text;
        return;
    }
    // The form is not deleted here; the close action set in its constructor governs its end.
    auto *box = new MessageForm(m);
    box->showModal();
}

} // namespace platform
