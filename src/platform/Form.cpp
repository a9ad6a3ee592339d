/*
 * Implements the game's screens as child widgets of the stage, with hooks run at fixed points of
 * show(), close() and activate(). A hook or a signal handler may delete the form, so these methods
 * keep a QPointer and stop touching the form once it is gone. showModal() runs a nested event loop
 * that close() or the destructor exits.
 */
#include "platform/Form.h"

#include "platform/Stage.h"
#include "platform/Time.h"

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace platform {

Form::Form(const QString &name) : QWidget(&Stage::instance())
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_StyledBackground, false);
    QWidget::hide();
    InputEvents::of(this);
}

Form::~Form()
{
    // Ends a running modal loop, so that showModal() returns and pops the form from the stage.
    if (m_modalLoop)
        m_modalLoop->exit(0);
}

void Form::setBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

void Form::centre()
{
    const Stage &stage = Stage::instance();
    move((stage.screenWidth() - width()) / 2, (stage.screenHeight() - height()) / 2);
}

void Form::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void Form::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    p.fillRect(rect(), m_color);
}

// Seconds are rounded to the nearest millisecond, with halves away from zero: 0.0005 s waits 1 ms.
bool Form::wait(double seconds) { return waitMs(static_cast<qint64>(std::llround(seconds * 1000.0))); }

bool Form::waitMs(qint64 milliseconds)
{
    QPointer<Form> self(this);
    const int closes = m_closeCount;
    waitMilliseconds(milliseconds);
    // The close count is compared as well, so a close followed by a new show during the wait still
    // reports false.
    return self && m_closeCount == closes && !m_closing && !QCoreApplication::closingDown();
}

void Form::show()
{
    const bool wasVisible = isVisible();
    m_closed = false;
    QPointer<Form> self(this);
    if (!wasVisible)
        formShow();
    if (!self)
        return;
    QWidget::show();
    raise();
    Stage::instance().formShown(this);
    if (!wasVisible)
        emit shown();
    if (!self)
        return;
    // A form that was already visible gets neither formShow, shown() nor formActivate again.
    if (wasVisible) {
        setFocus(Qt::ActiveWindowFocusReason); // already in front: no new activation
        return;
    }
    activate();
    if (self)
        formActivate();
}

void Form::hide()
{
    if (!isVisible())
        return;
    QWidget::hide();
    Stage::instance().formHidden(this, m_modal);
}

void Form::runActivate()
{
    activate();
    formActivate();
}

void Form::activate()
{
    if (!isVisible())
        return;
    raise();
    Stage::instance().restack();
    if (!hasFocus() && !isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::ActiveWindowFocusReason);
}

bool Form::close()
{
    if (m_closing)
        return false;
    CloseAction action = m_closeAction;
    QPointer<Form> self(this);
    m_closing = true;
    formClose(action);
    if (!self)
        return true;
    m_closing = false;
    if (action == CloseAction::None)
        return false;
    m_closed = true;
    ++m_closeCount;
    const bool wasModal = m_modal;
    QWidget::hide();
    if (m_modalLoop)
        m_modalLoop->exit(m_modalResult);
    emit closed();
    if (!self)
        return true;
    // A modal form leaves the stage's bookkeeping through popModal() in showModal() instead.
    if (!wasModal)
        Stage::instance().formHidden(this, false);
    if (action == CloseAction::Free)
        deleteLater(); // runs once every handler on this form has returned
    if (this == Stage::instance().mainForm())
        Stage::endTheRun();
    return true;
}

int Form::showModal()
{
    if (m_modal)
        return m_modalResult;
    QPointer<Form> self(this);
    // me is kept only to identify the form to popModal() when the form is deleted while the loop
    // runs.
    Form *const me = this;
    m_modal = true;
    m_modalResult = 0;
    Stage::instance().pushModal(this);
    show();
    QEventLoop loop;
    if (self)
        m_modalLoop = &loop;
    // If formShow or a shown() handler has already closed or hidden the form, the loop is skipped.
    if (self && isVisible())
        loop.exec();
    if (!self) {
        // Freed while its loop still ran (a box closed by a key is freed at once):
        // its place among the modal forms goes all the same, and the keys go back.
        Stage::instance().popModal(me);
        return 0;
    }
    m_modalLoop = nullptr;
    m_modal = false;
    Stage::instance().popModal(this);
    return m_modalResult;
}

void Form::setModalResult(int result)
{
    m_modalResult = result;
    // A result of 0 is only stored; any other value closes a modal form, whose loop then ends with
    // that result.
    if (m_modal && result != 0)
        close();
}

} // namespace platform
