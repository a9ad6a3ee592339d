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
    m_modal.append(form);
    restack();
}

void Stage::popModal(Form *form)
{
    m_modal.removeAll(form);
    m_modal.removeAll(nullptr);
    restack();
    if (Form *below = modalForm())
        below->activate();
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
    if (!m_mainForm || modalForm())
        return;
    for (Form *f : visibleForms())
        if (f != m_mainForm && !f->stayOnTop() && f->property("zpBackground").toBool() == false)
            return; // another screen is in front
    m_mainForm->runActivate();
}

bool Stage::eventFilter(QObject *watched, QEvent *event)
{
    if (!isInputEvent(event->type()))
        return false;
    Form *modal = modalForm();
    if (!modal)
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || !w->isWidgetType())
        return false;
    if (w == this && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return false;
    // Input for anything outside the modal form is dropped.
    if (w == modal || modal->isAncestorOf(w))
        return false;
    if (w->window() != window())
        return false; // a separate top-level window (a system dialog) handles its own input
    return true;
}

} // namespace platform
