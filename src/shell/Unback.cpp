/*
 * A black form that covers the whole stage and follows every stage resize through an event filter.
 * showBehind puts it beneath all screens, and a mouse-down on it raises the current screen, or the
 * main form when there is none, restacks the stage and hands the keyboard back.
 */
#include "shell/Unback.h"

#include "platform/Stage.h"
#include "core/GameState.h"
#include "shell/unButts.h"

#include <QEvent>

namespace shell {

using namespace platform;

TFBack::TFBack() : Form(QStringLiteral("TFBack"))
{
    setColor(Qt::black);
    setFocusPolicy(Qt::NoFocus);
    setProperty("zpBackground", true);
    // FormCreate: maximised, and kept so when the stage changes its size.
    setGeometry(Stage::instance().rect());
    Stage::instance().installEventFilter(this);
    connect(events(), &InputEvents::mouseDown, this, &TFBack::FormMouseDown);
}

void TFBack::showBehind()
{
    setGeometry(Stage::instance().rect());
    show();
    // Lowered after showing, so it stays under every screen.
    lower();
    focusCurrentScreen();
}

bool TFBack::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &Stage::instance() && event->type() == QEvent::Resize)
        setGeometry(Stage::instance().rect());
    return Form::eventFilter(watched, event);
}

void TFBack::FormMouseDown()
{
    QWidget *screen = core::gameState().currentScreen;
    // With no current screen, the click brings the main form forward instead.
    if (!screen)
        screen = Stage::instance().mainForm();
    if (!screen || !screen->isVisible())
        return;
    screen->raise();
    Stage::instance().restack();
    focusCurrentScreen();
    // Without a current screen, the main form is given the keyboard directly.
    if (!core::gameState().currentScreen)
        screen->setFocus(Qt::MouseFocusReason);
}

} // namespace shell
