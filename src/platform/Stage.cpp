#include "platform/Stage.h"

#include "platform/Form.h"
#include "platform/StageView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPalette>
#include <QScreen>

namespace platform {

namespace {
QPointer<Stage> &stagePointer()
{
    static QPointer<Stage> s;
    return s;
}

bool isInputEvent(QEvent::Type t)
{
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}
} // namespace

Stage &Stage::instance()
{
    if (!stagePointer())
        stagePointer() = new Stage();
    return *stagePointer();
}

bool Stage::exists() { return !stagePointer().isNull(); }

Stage::Stage() : QWidget(nullptr)
{
    setWindowTitle(QStringLiteral("Zarethon Pyramid"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        resize(screen->size());
    else
        resize(640, 480);
    qApp->installEventFilter(this);
}

QPoint Stage::playOrigin() const { return QPoint(width() / 2 - 320, height() / 2 - 240); }

void Stage::showStage(bool fullScreen)
{
    resize(640, 480);
    if (!m_view)
        m_view = new StageView(this);
    m_view->setFullScreenMode(fullScreen);
}

void Stage::paintNow()
{
    if (m_view)
        m_view->paintNow();
    else
        repaint();
}

void Stage::bringToFront()
{
    if (m_view) {
        m_view->setFullScreenMode(m_view->fullScreenMode());
        return;
    }
    showNormal();
    raise();
    activateWindow();
}

void Stage::setStageSize(int w, int h)
{
    resize(w, h);
    QWidget::show();
}

void Stage::resizeEvent(QResizeEvent *event) { QWidget::resizeEvent(event); }

void Stage::closeEvent(QCloseEvent *event)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&Stage::closeRequested))) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    emit closeRequested();
}

namespace {
bool runLoopActive = false;
}

int Stage::runUntilTheEnd()
{
    runLoopActive = true;
    const int status = QApplication::exec();
    runLoopActive = false;
    return status;
}

void Stage::endTheRun(int status)
{
    // Not quit(): that asks every window first. exit() outside the run's own loop would
    // stop every nested loop still to come.
    if (runLoopActive)
        QCoreApplication::exit(status);
}

void Stage::setMainForm(Form *form) { m_mainForm = form; }

Form *Stage::mainForm() const { return m_mainForm; }

Form *Stage::modalForm() const
{
    for (int i = m_modal.size() - 1; i >= 0; --i)
        if (m_modal[i])
            return m_modal[i];
    return nullptr;
}

void Stage::pushModal(Form *form)
{
    m_focusBeforeModal.insert(form, QApplication::focusWidget());
    m_modal.append(form);
    restack();
}

void Stage::popModal(Form *form)
{
    // The form may be gone already (freed while its loop was still running): it is
    // then only a key here and is never touched.
    bool alive = false;
    for (const QPointer<Form> &f : std::as_const(m_modal))
        alive = alive || f.data() == form;
    const QPointer<QWidget> before = m_focusBeforeModal.take(form);
    m_modal.removeAll(nullptr);
    if (alive)
        m_modal.removeAll(form);
    restack();
    if (Form *below = modalForm()) {
        below->activate();
        return;
    }
    // The keys go back to where they were before the box came up, if that is
    // still on the screen; the screens that step aside for a modal one set the
    // focus again themselves afterwards.
    if (before && before->isVisible() && before->window() == window()
        && (!alive || (before != form && !form->isAncestorOf(before))))
        before->setFocus(Qt::ActiveWindowFocusReason);
}

QList<Form *> Stage::visibleForms() const
{
    QList<Form *> forms;
    for (QObject *child : children())
        if (auto *f = qobject_cast<Form *>(child); f && f->isVisible())
            forms.append(f);
    return forms;
}

void Stage::restack()
{
    // Normal forms keep their order; stay-on-top forms go above them, modal forms above all.
    for (Form *f : visibleForms())
        if (f->stayOnTop() && !m_modal.contains(f))
            f->raise();
    for (const QPointer<Form> &f : m_modal)
        if (f)
            f->raise();
}

void Stage::formShown(Form *form)
{
    Q_UNUSED(form);
    restack();
}

void Stage::formHidden(Form *form, bool wasModal)
{
    if (wasModal || form == m_mainForm || form->stayOnTop() || m_activationQueued)
        return;
    m_activationQueued = true;
    // After the closing handler has returned, the main form hears that it is in front again.
    QMetaObject::invokeMethod(this, &Stage::checkMainFormActive, Qt::QueuedConnection);
}

void Stage::checkMainFormActive()
{
    m_activationQueued = false;
    // A main form not yet shown is not in front again: it hears of the first
    // screen when it is shown (a logo closed early must not start the game twice).
    if (!m_mainForm || !m_mainForm->isVisible() || modalForm())
        return;
    for (Form *f : visibleForms())
        if (f != m_mainForm && !f->stayOnTop() && f->property("zpBackground").toBool() == false)
            return; // another screen is in front
    m_mainForm->runActivate();
}

namespace {
// The screen a widget of the stage belongs to (nothing for the stage itself).
Form *formOf(QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (auto *f = qobject_cast<Form *>(w))
            return f;
    }
    return nullptr;
}
} // namespace

bool Stage::releaseBelongsTo(int key, QWidget *widget) const
{
    const auto owner = m_keyOwners.constFind(key);
    return owner != m_keyOwners.constEnd() && owner->data() == formOf(widget);
}

bool Stage::eventFilter(QObject *watched, QEvent *event)
{
    if (!isInputEvent(event->type()))
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || !w->isWidgetType() || w->window() != window())
        return false; // a separate top-level window (a system dialog) handles its own input
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (w == this && key)
        return false;
    // Input for anything outside the modal form is dropped.
    if (Form *modal = modalForm(); modal && w != modal && !modal->isAncestorOf(w))
        return true;
    if (key) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->isAutoRepeat())
            return false;
        if (event->type() == QEvent::KeyPress)
            m_keyOwners.insert(ke->key(), formOf(w));
        else if (!releaseBelongsTo(ke->key(), w))
            return true;
    }
    return false;
}

} // namespace platform
